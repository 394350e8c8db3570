#pragma once
// The records of the keystroke statistics: what a finished test leaves in the
// database and what the database gives back. The program and the database
// module (training/modulklaves.h) share them, so everything here is inline:
// the module is built from its own sources and refers to nothing of the
// program.
//
// Which key a character is comes from the finger hints (keyboard/klavesy.h):
// a character counts for every key its hint lights, so "Č" counts for the
// left Shift, the háček key and C, and "ť" for the left Shift, the háček key
// and T. Keys are the hint tables' key codes (65 'A', 160 the left Shift, 187
// the čárka/háček key, ...).

#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <limits>

// An interval longer than this is a pause: the keystroke after it is untimed.
inline constexpr int kNejdelsiInterval = 2000;

// The intervals of timed keystrokes as counts in buckets: 10 ms wide below
// 500 ms, 50 ms wide to 1 s, 250 ms wide to 2 s. A median read from them is
// within 5 ms at the speeds a learner practises at.
inline constexpr int kPocetKosu = 64;
using Intervaly = std::array<quint32, kPocetKosu>;

constexpr int kosIntervalu(int ms)
{
    if (ms < 500)
        return std::max(ms, 0) / 10;
    if (ms < 1000)
        return 50 + (ms - 500) / 50;
    return std::min(60 + (ms - 1000) / 250, kPocetKosu - 1);
}
// Where a bucket starts and how wide it is, in ms (the last reaches 2 s).
constexpr int zacatekKose(int kos)
{
    return kos < 50 ? kos * 10 : kos < 60 ? 500 + (kos - 50) * 50 : 1000 + (kos - 60) * 250;
}
constexpr int sirkaKose(int kos)
{
    return kos < 50 ? 10 : kos < 60 ? 50 : kos < kPocetKosu - 1 ? 250 : kNejdelsiInterval - zacatekKose(kos) + 1;
}

// Additions that stop at the largest value instead of overflowing: a damaged
// database may hold any number.
inline qint64 secistNasycene(qint64 a, qint64 b)
{
    qint64 soucet = 0;
    if (__builtin_add_overflow(a, b, &soucet))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return soucet;
}
inline quint32 secistNasycene(quint32 a, quint32 b)
{
    quint32 soucet = 0;
    return __builtin_add_overflow(a, b, &soucet) ? std::numeric_limits<quint32>::max() : soucet;
}

// The figures of a key or a key pair over some keystrokes: attempts (the
// characters that wanted it), errors among them, and the timed ones with
// their intervals.
struct Cetnosti {
    qint64 pokusy = 0;
    qint64 chyby = 0;
    qint64 casovane = 0;
    qint64 soucetMs = 0;
    Intervaly intervaly{};

    // One keystroke; `ms` < 0 or over kNejdelsiInterval is untimed.
    void pridat(bool chyba, int ms)
    {
        ++pokusy;
        if (chyba)
            ++chyby;
        if (ms >= 0 && ms <= kNejdelsiInterval) {
            ++casovane;
            soucetMs += ms;
            ++intervaly[size_t(kosIntervalu(ms))];
        }
    }
    void pricist(const Cetnosti &o)
    {
        pokusy = secistNasycene(pokusy, o.pokusy);
        chyby = secistNasycene(chyby, o.chyby);
        casovane = secistNasycene(casovane, o.casovane);
        soucetMs = secistNasycene(soucetMs, o.soucetMs);
        for (size_t k = 0; k < intervaly.size(); ++k)
            intervaly[k] = secistNasycene(intervaly[k], o.intervaly[k]);
    }
    bool operator==(const Cetnosti &) const = default;
};

// A key's figures on one day (UTC days since 1970-01-01, of the session's start).
struct DenKlavesy {
    int klavesa = 0;
    qint64 den = 0;
    Cetnosti c;
    bool operator==(const DenKlavesy &) const = default;
};

// A key pair: the key of a character and the key of the character typed
// right before it (each the key its hint is about, the letter of "Č").
struct DvojiceKlaves {
    int prvni = 0;
    int druha = 0;
    Cetnosti c;
    bool operator==(const DvojiceKlaves &) const = default;
};

// A word of the text typed wrong: the word as the text has it, what was typed
// in its place (the word with the wrong characters in place of the wanted
// ones), and how many times.
struct ChybaVeSlove {
    QString slovo;
    QString napsano;
    qint64 pocet = 0;
    bool operator==(const ChybaVeSlove &) const = default;
};

// One keystroke as it is stored.
struct UlozenyUhoz {
    enum Druh : quint8 { Znak, Backspace, Delete, JinaUprava };
    char16_t ocekavany = 0; // what the text wanted; 0 when not known
    char16_t napsany = 0;   // the character typed (Enter is '\n'); 0 for an editing key
    Druh druh = Znak;
    bool spravne = false;
    bool zablokovany = false; // lost to the block after three errors in a row
    qint32 ms = -1;           // since the previous keystroke; -1 untimed (the first, or after a pause)
    bool operator==(const UlozenyUhoz &) const = default;
};

// A stored session: one finished test.
struct SezeniKlaves {
    qint64 id = 0;
    QString identita; // the name as it was spelled when the test was written
    QString zacatek;  // the first keystroke, UTC ISO 8601 ("2026-12-14T09:31:05.120Z")
    qint64 den = 0;   // its UTC day
    QString rezim;    // kRezimOpis or kRezimVyuka
    QString nazev;    // the test's title
    QString datum;    // the date and time of its history record, as written there
    QString cas;
    qint32 dobaSekund = 0;
    // The six results of the result window (the duration is dobaSekund).
    qint32 hrubeUhozy = 0;
    qint32 pocetChyb = 0;
    qint32 cisteUhozy = 0;
    qint32 cisteUhozyMin = 0;
    qint64 procentoChyb = 0; // ten-thousandths
    qint64 pocetUhozu = 0;   // the keystrokes stored with it
    bool operator==(const SezeniKlaves &) const = default;
};
inline const QString kRezimOpis = QStringLiteral("opis");   // free copying and scored dictation
inline const QString kRezimVyuka = QStringLiteral("vyuka"); // line-by-line practice

// Everything one finished test writes, in one transaction: the session, its
// keystrokes and what they add to the identity's figures. `klic` is the
// identity's key (identities/identity.h, klicJmena).
struct ZapisSezeni {
    QString klic;
    SezeniKlaves sezeni;
    QList<UlozenyUhoz> uhozy;
    QList<DenKlavesy> klavesy;
    QList<DvojiceKlaves> dvojice;
    QList<ChybaVeSlove> slova;
};
