#include "statistikauhozu.h"

#include "evaluation/hotovytest.h"
#include "evaluation/vypocet.h"
#include "identities/identity.h"
#include "keyboard/klavesy.h"

#include <QHash>

namespace {

// The longest run of letters taken for a word.
constexpr qsizetype kNejdelsiSlovo = 40;

struct KlavesyZnaku {
    QList<int> klavesy;
    int hlavni = 0;
};

// The hint of each character, worked out once: a hint makes its finger text
// each time it is asked.
KlavesyZnaku hint(char16_t znak)
{
    static QHash<char16_t, KlavesyZnaku> pamet;
    const auto it = pamet.constFind(znak);
    if (it != pamet.constEnd())
        return *it;
    KlavesyZnaku k;
    // The hint tables have Enter as a carriage return.
    const QChar c = znak == u'\n' ? QChar(u'\r') : QChar(znak);
    if (znak != 0) {
        if (const std::optional<Napoveda> n = napovedaZnaku(c)) {
            for (const int kod : n->klavesy)
                if (!k.klavesy.contains(kod))
                    k.klavesy.append(kod);
            k.hlavni = n->hlavni;
            // The key the hint is about comes last, after Shift and the dead key.
            if (k.klavesy.removeOne(k.hlavni))
                k.klavesy.append(k.hlavni);
        }
    }
    return *pamet.insert(znak, k);
}

bool pocitaSe(const UlozenyUhoz &u)
{
    return u.druh == UlozenyUhoz::Znak && !u.zablokovany && u.ocekavany != 0 && !hint(u.ocekavany).klavesy.isEmpty();
}

UlozenyUhoz ulozeny(const Uhoz &u)
{
    UlozenyUhoz z;
    z.ocekavany = u.ocekavany;
    z.napsany = u.druh == Uhoz::Znak ? u.napsany : char16_t(0);
    switch (u.druh) {
    case Uhoz::Znak:
        z.druh = UlozenyUhoz::Znak;
        break;
    case Uhoz::Backspace:
        z.druh = UlozenyUhoz::Backspace;
        break;
    case Uhoz::Delete:
        z.druh = UlozenyUhoz::Delete;
        break;
    case Uhoz::JinaUprava:
        z.druh = UlozenyUhoz::JinaUprava;
        break;
    }
    z.spravne = u.druh == Uhoz::Znak && u.spravne;
    z.zablokovany = u.zablokovany;
    z.ms = u.ms >= 0 && u.ms <= kNejdelsiInterval ? u.ms : -1;
    return z;
}

// One occurrence of a word typed wrong: its place in the text and the wrong
// characters by their offset in it.
struct VyskytSlova {
    qsizetype zacatek = 0;
    qsizetype delka = 0;
    QMap<qsizetype, QChar> chybne;
};

} // namespace

QList<int> klavesyZnaku(char16_t znak)
{
    return hint(znak).klavesy;
}

int klavesaZnaku(char16_t znak)
{
    return hint(znak).hlavni;
}

QList<UlozenyUhoz> ulozeneUhozy(const ZaznamUhozu &log)
{
    QList<UlozenyUhoz> out;
    out.reserve(log.size());
    for (const Uhoz &u : log.uhozy())
        out.append(ulozeny(u));
    return out;
}

SouhrnUhozu souhrnUhozu(const QList<UlozenyUhoz> &uhozy)
{
    SouhrnUhozu s;
    int predchozi = 0; // the key of the keystroke before, when it counted
    for (const UlozenyUhoz &u : uhozy) {
        if (!pocitaSe(u)) {
            predchozi = 0;
            continue;
        }
        const KlavesyZnaku k = hint(u.ocekavany);
        for (const int kod : k.klavesy)
            s.klavesy[kod].pridat(!u.spravne, u.ms);
        if (predchozi != 0 && k.hlavni != 0)
            s.dvojice[{predchozi, k.hlavni}].pridat(!u.spravne, u.ms);
        predchozi = k.hlavni;
    }
    return s;
}

double procentoChyb(const Cetnosti &c)
{
    return c.pokusy > 0 ? 100.0 * double(c.chyby) / double(c.pokusy) : 0.0;
}

std::optional<double> medianMs(const Cetnosti &c)
{
    quint64 celkem = 0;
    for (const quint32 n : c.intervaly)
        celkem += n;
    if (celkem == 0)
        return std::nullopt;
    // The middle of the counts, placed evenly within its bucket.
    const double pul = double(celkem) / 2.0;
    quint64 pred = 0;
    for (int k = 0; k < kPocetKosu; ++k) {
        const quint32 n = c.intervaly[size_t(k)];
        if (n > 0 && double(pred + n) >= pul)
            return zacatekKose(k) + (pul - double(pred)) / double(n) * sirkaKose(k);
        pred += n;
    }
    return double(kNejdelsiInterval);
}

std::optional<double> uhozuZaMinutu(const Cetnosti &c)
{
    const std::optional<double> m = medianMs(c);
    if (!m)
        return std::nullopt;
    // A median within the first millisecond stands for a millisecond.
    return 60000.0 / std::max(*m, 1.0);
}

QList<ChybaVeSlove> chybnaSlova(const HotovyTest &test)
{
    const QList<Uhoz> &log = test.uhozy.uhozy();
    // The text each keystroke was judged against, and its place there.
    QString text;
    QList<qsizetype> mista(log.size(), -1);
    if (test.vyuka()) {
        // Practice judges every character that is not lost against the next
        // place of the line: the judged characters' wanted ones are the text.
        for (qsizetype i = 0; i < log.size(); ++i) {
            const Uhoz &u = log[i];
            if (u.druh != Uhoz::Znak || u.zablokovany || u.ocekavany == 0)
                continue;
            mista[i] = text.size();
            text.append(QChar(u.ocekavany));
        }
    } else {
        text = test.stav.zadaniCil;
        for (qsizetype i = 0; i < log.size(); ++i)
            if (log[i].druh == Uhoz::Znak && log[i].cil >= 0 && log[i].cil < text.size())
                mista[i] = log[i].cil;
    }

    QMap<qsizetype, VyskytSlova> vyskyty;
    for (qsizetype i = 0; i < log.size(); ++i) {
        const Uhoz &u = log[i];
        const qsizetype p = mista[i];
        if (p < 0 || u.spravne || !text.at(p).isLetter())
            continue;
        // The word around it; a longer run than a word is passed over.
        qsizetype a = p, b = p + 1;
        while (a > 0 && text.at(a - 1).isLetter() && p - a <= kNejdelsiSlovo)
            --a;
        while (b < text.size() && text.at(b).isLetter() && b - a <= kNejdelsiSlovo)
            ++b;
        if (b - a > kNejdelsiSlovo)
            continue;
        VyskytSlova &v = vyskyty[a];
        v.zacatek = a;
        v.delka = b - a;
        // What was typed there first; Enter shows as a space.
        if (!v.chybne.contains(p - a))
            v.chybne.insert(p - a, u.napsany == u'\n' ? QChar(u' ') : QChar(u.napsany));
    }

    QMap<std::pair<QString, QString>, qint64> pocty;
    for (const VyskytSlova &v : std::as_const(vyskyty)) {
        const QString slovo = text.mid(v.zacatek, v.delka);
        QString napsano = slovo;
        for (auto it = v.chybne.cbegin(); it != v.chybne.cend(); ++it)
            napsano[it.key()] = it.value();
        if (napsano != slovo)
            ++pocty[{slovo, napsano}];
    }
    QList<ChybaVeSlove> out;
    for (auto it = pocty.cbegin(); it != pocty.cend(); ++it)
        out.append({it.key().first, it.key().second, it.value()});
    return out;
}

QDateTime zacatekTestu(const HotovyTest &test, const QDateTime &tedUtc, qint64 tedMs)
{
    const ZaznamUhozu &log = test.uhozy;
    if (log.size() == 0 || log.posledniMs() < 0)
        return tedUtc.addSecs(-qint64(dobaTestuSekund(test.stav.TestParameters)));
    qint64 prvni = log.posledniMs();
    for (const Uhoz &u : log.uhozy())
        if (u.ms > 0)
            prvni -= u.ms;
    return tedUtc.addMSecs(-std::max<qint64>(tedMs - prvni, 0));
}

qint64 denUtc(const QDateTime &kdy)
{
    const qint64 ms = kdy.toMSecsSinceEpoch();
    constexpr qint64 kDen = 86400000;
    return ms >= 0 ? ms / kDen : -((-ms + kDen - 1) / kDen);
}

ZapisSezeni zapisTestu(const QString &identita, const HotovyTest &test, const QString &datum, const QString &cas,
                       const QDateTime &zacatekUtc)
{
    ZapisSezeni z;
    z.klic = klicJmena(identita);
    SezeniKlaves &s = z.sezeni;
    s.identita = identita;
    s.zacatek = zacatekUtc.toUTC().toString(Qt::ISODateWithMs);
    s.den = denUtc(zacatekUtc);
    s.rezim = test.vyuka() ? kRezimVyuka : kRezimOpis;
    s.nazev = test.stav.nazevTestu;
    s.datum = datum;
    s.cas = cas;
    s.dobaSekund = dobaTestuSekund(test.stav.TestParameters);
    // As the history record has them: a net count below zero is written as 0.
    const TVysledky &v = test.vysledky;
    s.hrubeUhozy = v.hrubeUhozy;
    s.pocetChyb = v.chybyTestu;
    s.cisteUhozy = std::max<qint32>(v.cisteUhozy, 0);
    s.cisteUhozyMin = std::max<qint32>(v.cisteUhozyMin, 0);
    s.procentoChyb = v.procentoChyb;

    z.uhozy = ulozeneUhozy(test.uhozy);
    s.pocetUhozu = z.uhozy.size();
    const SouhrnUhozu souhrn = souhrnUhozu(z.uhozy);
    for (auto it = souhrn.klavesy.cbegin(); it != souhrn.klavesy.cend(); ++it)
        z.klavesy.append({it.key(), s.den, it.value()});
    for (auto it = souhrn.dvojice.cbegin(); it != souhrn.dvojice.cend(); ++it)
        z.dvojice.append({it.key().first, it.key().second, it.value()});
    z.slova = chybnaSlova(test);
    return z;
}

CasyTestu casyTestu(const QList<SezeniKlaves> &sezeni)
{
    CasyTestu casy;
    for (const SezeniKlaves &s : sezeni) {
        const QDateTime kdy = QDateTime::fromString(s.zacatek, Qt::ISODateWithMs);
        if (kdy.isValid())
            casy.insert(klicTestu(s.nazev, s.datum, s.cas), kdy.toLocalTime());
    }
    return casy;
}
