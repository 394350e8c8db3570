#include "vyuka.h"

#include <QtMath>
#include <limits>

namespace {

const QChar kMezera = QLatin1Char(' ');
const QChar kCR = QLatin1Char('\r');
const QString kPodtrzitko = QStringLiteral("_");

// A space is written "_" in the tables and the records of wrong spaces.
QString zapis(QChar c)
{
    return c == kMezera ? kPodtrzitko : QString(c);
}

// The slot of `znaky` for c: the first that holds it, or the first free one.
// A slot matches c when it equals c (its trailing spaces aside), or holds "_"
// and c is a space. Returns the index and whether the slot is new.
std::pair<qsizetype, bool> slot(const QStringList &znaky, QChar c)
{
    // Views, not copies: a keystroke looks at every slot before its own.
    const QStringView znak(&c, 1);
    for (qsizetype k = 0; k < znaky.size(); ++k) {
        QStringView z(znaky[k]);
        while (z.endsWith(kMezera))
            z.chop(1);
        if (z.isEmpty())
            return {k, true};
        if (z == znak || (c == kMezera && z == kPodtrzitko))
            return {k, false};
    }
    return {znaky.size(), true};
}

qint16 na16(qsizetype n)
{
    return static_cast<qint16>(qMin<qsizetype>(n, std::numeric_limits<qint16>::max()));
}

qint16 pricist(qint16 n)
{
    return n < std::numeric_limits<qint16>::max() ? static_cast<qint16>(n + 1) : n;
}

// Tally of c in the error list; gives the slot (from 0) and whether it is new.
std::pair<int, bool> secistChybu(ModPromenne &s, QChar c)
{
    const auto [k, novy] = slot(s.chybneZnaky, c);
    if (k == s.chybneZnaky.size()) {
        s.chybneZnaky.append(QString());
        s.pocetChybnych.append(0);
    }
    if (novy) {
        s.chybneZnaky[k] = zapis(c);
        s.pocetChybnych[k] = 1;
    } else {
        s.pocetChybnych[k] = pricist(s.pocetChybnych[k]);
    }
    return {static_cast<int>(k), novy};
}

// Tally of c per character: its pause since the last keystroke, its count.
void secistZnak(ModPromenne &s, QChar c, qint64 ted)
{
    const auto [k, novy] = slot(s.psaneZnaky, c);
    if (k == s.psaneZnaky.size()) {
        s.psaneZnaky.append(QString());
        s.pocetPsanych.append(0);
        s.prodlevy.append(0);
    }
    if (novy)
        s.psaneZnaky[k] = zapis(c);
    if (s.casPoslednihoUhozu == 0)
        s.prodlevy[k] = 0;
    else
        s.prodlevy[k] += ted - s.casPoslednihoUhozu;
    s.pocetPsanych[k] = novy ? 1 : pricist(s.pocetPsanych[k]);
}

void pridatChybu(ModPromenne &s, const QString &znak)
{
    s.pocetChyb += 1;
    s.poziceChyb.resize(s.pocetChyb);
    s.znakyChyb.resize(s.pocetChyb);
    s.poziceChyb[s.pocetChyb - 1] = na16(s.zaznamVyuky.size());
    s.znakyChyb[s.pocetChyb - 1] = znak;
}

// Three errors at consecutive places of the record: the block starts.
bool triZaSebou(ModPromenne &s, double ted)
{
    const qsizetype k = s.pocetChyb;
    if (k <= 2 || s.poziceChyb.size() < k)
        return false;
    const auto &p = s.poziceChyb;
    if (p[k - 1] != p[k - 2] + 1 || p[k - 2] != p[k - 3] + 1)
        return false;
    s.blokovano = true;
    s.casBlokovani = ted;
    return true;
}

} // namespace

qint64 pevnaCarka(double sekundy)
{
    return qRound64(sekundy * 10000.0);
}

RadekVyuky radekTextu(const QStringList &radky, int hotove)
{
    RadekVyuky r;
    if (hotove >= 0 && hotove < radky.size())
        r.radek = radky[hotove];
    return r;
}

bool propustitBlokem(ModPromenne &s, double ted)
{
    if (!s.blokovano)
        return true;
    if (ted - s.casBlokovani < 1.0)
        return false;
    s.blokovano = false;
    s.casBlokovani = 0;
    return true;
}

UhozVyuky posouditZnak(ModPromenne &s, RadekVyuky &r, QChar c, double ted)
{
    UhozVyuky u;
    if (r.radek.isEmpty())
        return u;
    const qsizetype p = r.pozice();
    const QChar ocekavany = r.radek[qMin(p, r.radek.size() - 1)];

    if (p >= r.radek.size() - 1) {
        // The line's last character: a space or a carriage return at which the
        // line was cut, finished by a space (or Enter); or the text's own last
        // character, finished by itself.
        const bool konecSlova = ocekavany == kMezera || ocekavany == kCR;
        const bool spravne = konecSlova ? c == kMezera : c == ocekavany;
        s.hotoveRadky = pricist(s.hotoveRadky);
        if (spravne) {
            s.zaznamVyuky += c;
        } else {
            s.zaznamVyuky += zapis(c);
            pridatChybu(s, QString(c));
            std::tie(u.radekSeznamu, u.novyRadekSeznamu) = secistChybu(s, c);
            u.chyba = true;
            u.blokovano = triZaSebou(s, ted);
        }
        s.zaznamVyuky += QLatin1String("\r\n");
        r = radekTextu(s.radkyTextu, s.hotoveRadky);
        u.druh = r.radek.isEmpty() ? UhozVyuky::KonecTextu : UhozVyuky::KonecRadku;
        return u;
    }

    if (c == ocekavany) {
        s.zaznamVyuky += c;
        r.chyby += kMezera;
        u.druh = UhozVyuky::Spravne;
    } else {
        std::tie(u.radekSeznamu, u.novyRadekSeznamu) = secistChybu(s, c);
        s.zaznamVyuky += zapis(c);
        pridatChybu(s, ocekavany == kMezera ? kPodtrzitko : QString(c));
        r.chyby += zapis(c);
        u.druh = UhozVyuky::Chybne;
        u.chyba = true;
        u.blokovano = triZaSebou(s, ted);
    }
    const qint64 pevne = pevnaCarka(ted);
    secistZnak(s, c, pevne);
    s.casPoslednihoUhozu = pevne;
    return u;
}

QString radekSeznamuChyb(const ModPromenne &s, int k)
{
    if (k < 0 || k >= s.chybneZnaky.size() || k >= s.pocetChybnych.size())
        return QString();
    return s.chybneZnaky[k] + QString(9, kMezera) + QString::number(s.pocetChybnych[k]);
}
