#pragma once
// The weak-key drill's logic: how sure the learner is of a key, which keys
// to train, which keys are open to a beginner, and the drill text itself,
// made of real words of the word list and, where too few fit, of
// pseudo-words from its letter pairs. Everything here is a function of its
// arguments: the same figures and the same seed give the same drill.

#include "sources/slova.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class Fso;

// A key's figures: how often it was typed, the share of those keystrokes
// that were wrong (0 to 1) and its speed in keystrokes per minute.
struct TUdajeKlavesy {
    int pokusu = 0;
    double chybovost = 0;
    double rychlost = 0;
};
// Figures by key (a lowercase letter).
using TUdajeKlaves = QHash<QChar, TUdajeKlavesy>;

// The target speed of a key unless the learner sets another.
inline constexpr double kCilovaRychlost = 200;
// A key has reached the target at this error rate or below.
inline constexpr double kNejvyssiChybovost = 0.03;
// So many keystrokes before a key's figures are trusted in full.
inline constexpr int kDostPokusu = 20;
// At this error rate a key is not trusted at all, however fast.
inline constexpr double kChybovostBezJistoty = 0.15;
// The most keys one drill trains.
inline constexpr int kNejviceFokusu = 3;

// How sure the learner is of a key, from 0 (not at all, or never typed):
//   jistota = min(rychlost / cil, 2) * max(0, 1 - chybovost / 0.15) * min(1, pokusu / 20)
// A key typed at the target speed without errors, 20 times or more, scores
// 1; 3 % errors take a fifth off, 15 % everything.
double jistotaKlavesy(const TUdajeKlavesy &udaje, double cil = kCilovaRychlost);

// The key is at the target: typed at least 20 times, at the target speed or
// faster, with at most 3 % errors.
bool dosahlaCile(const TUdajeKlavesy &udaje, double cil = kCilovaRychlost);

// The keys to train among `klavesy` (the open keys, in the lessons' order):
// the one with the lowest confidence, and the next two lowest as long as
// they are below 1 (below the target). Equal confidence: the higher error
// rate, then the earlier key in `klavesy`. A key without figures scores 0.
// Nothing for no keys.
QString nejslabsiKlavesy(const QString &klavesy, const TUdajeKlaves &udaje, double cil = kCilovaRychlost);

// The home row of the Czech keyboard: a beginner's first keys.
inline const QString kZakladniRada = QStringLiteral("asdfjklů");

// The lowercase letters in the order the lessons bring them: each letter
// where it first comes up in `textyLekci`, read in the lessons' order.
QString poradiKlaves(const QStringList &textyLekci);
// The same from the lesson texts of the program folder (those that cannot
// be read are passed over).
QString nacistPoradiKlaves(Fso &fso, const QString &slozkaProgramu);

struct TOtevreni {
    QString otevrene; // the open keys, in the lessons' order
    QChar dalsi;      // the key that opens next; null when all are open
};

// A beginner's keys. Open: the home row, and every key of `poradi` already
// typed 20 times or more (opened before, or typed elsewhere). The next key
// is the first of `poradi` not open; it opens as well when every open key
// is at the target (dosahlaCile), and the key after it is then the next.
TOtevreni otevreniKlaves(const QString &poradi, const TUdajeKlaves &udaje, double cil = kCilovaRychlost);

// What a drill is made of.
struct TZadaniDrilu {
    QString otevrene; // the keys the text may use (focus keys are added)
    QString fokus;    // the one to three keys it trains
    int delka = 0;    // at least so many characters (spaces included)
    quint64 seed = 0;
};

struct TDril {
    // The words with a space between them and CR LF after the last one, as
    // a practice file holds its text.
    QString text;
    // Its display lines, cut by the practice rule (radkyPisemnosti).
    QStringList radky;
    int slov = 0;       // real words of the list
    int pseudoslov = 0; // made from letter pairs
};

// The title of a drill of the keys `fokus`: "Trénink: ř ů č".
QString nazevTreninku(const QString &fokus);

// The share of the text's letters that are among `klavesy`.
double podilKlaves(const QString &text, const QString &klavesy);
// The share of the pairs of letters next to each other in a word that
// contain a key of `klavesy`.
double podilDvojic(const QString &text, const QString &klavesy);

// Makes drills from one word list; the list's letter pairs are counted once.
class GeneratorDrilu {
public:
    explicit GeneratorDrilu(const TSeznamSlov &seznam);

    // A drill of `zadani`'s keys. Every word slot trains the focus key that
    // has come up least so far: a word of the list made of open keys only and
    // holding that key, drawn with the weight
    //   (1 + log2(count)) * (share of its letters that are focus keys)^3,
    // never one of the last 12 words. Where fewer than 12 such words exist,
    // a slot takes a pseudo-word (with the chance 1 - words / 12): it grows
    // from the focus key to the left and right by the list's letter pairs
    // among the open keys, 2 to 7 letters long. Without focus keys the words
    // are drawn with the weight 1 + log2(count) alone. An empty drill for a
    // length of 0, or without focus keys when no word is made of open keys.
    TDril vytvorit(const TZadaniDrilu &zadani) const;

    // Letters of the list beyond this many are left out of the model.
    static constexpr int kNejvicePismen = 63;

private:
    struct Slovo {
        QString text;
        std::vector<quint8> pismena; // indexes into m_abeceda, from 1
        quint64 maska = 0;           // a bit per letter it has
        double vaha = 1;
    };

    int index(QChar c) const { return m_indexy.value(c, 0); }

    QString m_abeceda;          // the list's letters; letter i is m_abeceda[i - 1]
    QHash<QChar, int> m_indexy; // letter to its index, from 1
    std::vector<Slovo> m_slova;
    // Letter pairs: m_dvojice[a * sirka + b] is how much the list has `b`
    // after `a`, index 0 standing for the start or the end of a word.
    std::vector<double> m_dvojice;
    int m_sirka = 1;
};
