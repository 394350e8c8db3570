#include "vypocet.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <limits>
#include <tuple>

namespace {

// A character position reads as this past either end; two of them are equal,
// as two empty texts are.
constexpr int kZaKoncem = -1;

// 1-based read-only view of a text.
struct Pohled {
    const QChar *d;
    int n;
    explicit Pohled(const QString &s)
        : d(s.constData())
        , n(static_cast<int>(std::min<qsizetype>(s.size(), std::numeric_limits<int>::max() / 4)))
    {
    }
    int at(int k) const { return (k >= 1 && k <= n) ? d[k - 1].unicode() : kZaKoncem; }
    // T[k..k+1] is CR LF.
    bool zlom(int k) const { return k >= 1 && k < n && d[k - 1] == QLatin1Char('\r') && d[k] == QLatin1Char('\n'); }
    QString znak(int k) const { return (k >= 1 && k <= n) ? QString(d[k - 1]) : QString(); }
};

qint16 na16(qint64 x)
{
    return static_cast<qint16>(
        std::clamp<qint64>(x, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

// Calls the events hook once per kKrokuMeziUdalostmi steps.
class Krokovani {
public:
    explicit Krokovani(const Udalosti &udalosti)
        : m_udalosti(udalosti)
    {
    }
    void krok()
    {
        if (++m_kroky >= kKrokuMeziUdalostmi) {
            m_kroky = 0;
            if (m_udalosti)
                m_udalosti();
        }
    }

private:
    const Udalosti &m_udalosti;
    int m_kroky = 0;
};

void pridatZaznam(ModPromenne &stav, int pozice, const QString &znak)
{
    ++stav.pocetChyb;
    stav.poziceChyb.resize(stav.pocetChyb);
    stav.znakyChyb.resize(stav.pocetChyb);
    // Positions are 16-bit in the record lists; a typed text is far shorter.
    stav.poziceChyb[stav.pocetChyb - 1] = static_cast<qint16>(pozice);
    stav.znakyChyb[stav.pocetChyb - 1] = znak;
}

// Replaces the character at p (from 1) by "_", or appends "_" past the end.
void podtrhnout(QString &text, int p)
{
    if (p < 1)
        return;
    if (p > text.size())
        text += QLatin1Char('_');
    else
        text[p - 1] = QLatin1Char('_');
}

} // namespace

qint64 delitDolu(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// --- the comparison ----------------------------------------------------------

void Oprava(ModPromenne &stav, const Udalosti &udalosti, QList<int> *zarovnani)
{
    const QString napsany = stav.napsanyText; // both stay fixed during the comparison
    const QString cil = stav.zadaniCil;
    const Pohled T(napsany);
    const Pohled Z(cil);
    Krokovani kroky(udalosti);
    if (zarovnani)
        zarovnani->fill(-1, T.n);
    // Typed position tp agrees with target position zp; a typed line break
    // standing for a space takes both its characters.
    const auto zarovnat = [&](int tp, int zp) {
        if (!zarovnani || tp < 1 || tp > T.n)
            return;
        (*zarovnani)[tp - 1] = zp;
        if (T.zlom(tp))
            (*zarovnani)[tp] = zp;
    };

    stav.znakyChyb = QStringList{QString()};

    // t typed position, z target position, s search position in T, b target
    // position where the current error run began, zb block base in Z, f mark of
    // a short resynchronisation, n consecutive matches, c offset from line breaks.
    int t = 1, z = 1, s = 1, b = 1, zb = 0, f = 0, n = 0, c = 0;
    bool novyBeh = true, novyBlok = true;

    // A space and a line break stand for each other.
    auto eqv = [&](int zp, int tp) {
        const int a = T.at(tp);
        const int y = Z.at(zp);
        return a == y || (a == ' ' && Z.zlom(zp)) || (T.zlom(tp) && y == ' ');
    };

    const int delkaT = T.n;
    while (t <= delkaT) {
        kroky.krok();
        const auto naZacatku = std::make_tuple(t, z, s, b, zb, f, n, c, novyBeh, novyBlok, stav.pocetChyb);

        // Scan ahead while the texts agree.
        if (T.at(t) == Z.at(z)) {
            zarovnat(t, z);
            int h = t, l = z;
            const int mez = delkaT - t + 1;
            bool neshoda = false;
            for (int i = 1; i <= mez; ++i) {
                kroky.krok();
                if (eqv(l + i, h + i)) {
                    zarovnat(h + i, l + i);
                    if (T.zlom(h + i)) {
                        ++h;
                        ++c;
                    }
                    if (Z.zlom(l + i)) {
                        ++l;
                        --c;
                    }
                    ++n;
                    if (n >= 3) {
                        z = l + i;
                        t = h + i;
                        if (f > l + i) {
                            pridatZaznam(stav, h, QStringLiteral(" "));
                            f = 0;
                        }
                    }
                } else {
                    if (n >= 3) {
                        n = 0;
                        ++t;
                        ++z;
                        novyBlok = true;
                    } else if (t <= 4) {
                        n = 0;
                        t = h + i;
                        z = l + i;
                    } else {
                        z = l + 1;
                    }
                    neshoda = true;
                    break;
                }
            }
            // The rest of the typed text agreed to its end (a short text keeps
            // fewer than three matches and would otherwise stay where it was).
            if (!neshoda)
                break;
            // Where both texts end together, the scan reads on past both ends
            // (two empty texts are equal) and overshoots by the line breaks it
            // stepped over; anything past the typed text is finished too.
            if (t >= delkaT + 1)
                break;
        }

        // Two swapped neighbours.
        if (T.at(t) == Z.at(z + 1) && T.at(t + 1) == Z.at(z)) {
            pridatZaznam(stav, t, T.znak(t));
            pridatZaznam(stav, t + 1, T.znak(t + 1));
            t += 2;
            z += 2;
        }

        // A mismatch: look up to 200 characters ahead in the target for a place
        // where at least three characters agree again.
        if (T.at(t) != Z.at(z)) {
            if (novyBlok) {
                novyBlok = false;
                zb = z;
            }
            if (novyBeh) {
                novyBeh = false;
                b = z;
                s = t;
            }
            bool znovu = false, hotovo = false;
            for (int i = 0; i <= 200; ++i) {
                kroky.krok();
                bool kontrola = true;
                if (eqv(zb + i, s)) {
                    zarovnat(s, zb + i);
                    if (T.zlom(s)) {
                        ++s;
                        ++c;
                    }
                    if (Z.zlom(zb + i)) {
                        ++zb;
                        --c;
                    }
                    kontrola = false;
                    const int mezJ = Z.n - b + i;
                    for (int j = 1; j <= mezJ; ++j) {
                        kroky.krok();
                        if (eqv(zb + i + j, s + j)) {
                            zarovnat(s + j, zb + i + j);
                            if (T.zlom(s + j)) {
                                ++s;
                                ++c;
                            }
                            if (Z.zlom(zb + i + j)) {
                                ++zb;
                                --c;
                            }
                            ++n;
                            if (n >= 3) {
                                z = zb + i + j;
                                t = s + j;
                                if (z > t + c) {
                                    c = z - t;
                                    pridatZaznam(stav, s, QStringLiteral(" "));
                                }
                            }
                        } else {
                            if (n >= 3) {
                                z = n <= 10 ? zb + j : zb + i + j;
                                t = s + j;
                                f = zb + i + j;
                                n = 0;
                                novyBeh = novyBlok = true;
                                kroky.krok();
                                znovu = true;
                            } else {
                                n = 0;
                                kontrola = true;
                            }
                            break;
                        }
                    }
                }
                if (znovu)
                    break;
                // Matches that ran on past the end of both texts can leave t
                // past the typed text; nothing is left there to record.
                if (kontrola && i == 200 && t > delkaT) {
                    hotovo = true;
                    break;
                }
                if (kontrola && i == 200) {
                    pridatZaznam(stav, t, T.znak(t));
                    ++t;
                    n = 0;
                    novyBeh = true;
                }
            }
            if (znovu)
                continue;
            if (hotovo || t == delkaT + 1)
                break;
        }

        kroky.krok();

        // A pass that moved nothing would repeat itself for ever (it needs a
        // typed text that runs far past the target). Count the typed character
        // as unmatched and go on.
        if (naZacatku == std::make_tuple(t, z, s, b, zb, f, n, c, novyBeh, novyBlok, stav.pocetChyb)) {
            pridatZaznam(stav, t, T.znak(t));
            ++t;
            n = 0;
            novyBeh = true;
        }
    }
}

// --- the figures ---------------------------------------------------------------

qint16 SpocitatHrubeUhozy(const QString &text, bool vyuka)
{
    static const QString kDiakritika = QStringLiteral("ťďňóĚŘŤŽŠĎČŇÉÚÍÓÁÝ");
    const int delka = static_cast<int>(std::min<qsizetype>(text.size(), std::numeric_limits<int>::max()));

    // p[i]: the first position at or after i that holds the capital of text[i].
    QList<int> prvni(delka);
    QHash<char16_t, int> dalsi;
    for (int i = delka; i >= 1; --i) {
        const QChar ch = text[i - 1];
        dalsi.insert(ch.unicode(), i);
        prvni[i - 1] = dalsi.value(ch.toUpper().unicode(), 0);
    }

    qint64 g = delka;
    int posledni = 0;
    for (int i = 1; i <= delka; ++i) {
        const QChar ch = text[i - 1];
        const int p = prvni[i - 1];
        if (p != posledni && p != 0 && (vyuka || ch != QLatin1Char(' '))) {
            ++g;
            posledni = p;
        }
        if (kDiakritika.contains(ch))
            ++g;
    }
    return na16(g);
}

void SecistChybneZnaky(ModPromenne &stav)
{
    const QString podtrzitko = QStringLiteral("_");
    for (const QString &x : std::as_const(stav.znakyChyb)) {
        // "_" is skipped; so is the empty entry the comparison starts with.
        if (x.isEmpty() || x == podtrzitko)
            continue;
        const bool mezera = x == QLatin1String(" ");
        bool nalezen = false;
        for (qsizetype k = 0; k < stav.chybneZnaky.size(); ++k) {
            const QString &slot = stav.chybneZnaky[k];
            if (slot.isEmpty())
                break; // a free slot ends the used part
            if (slot == x || (mezera && slot == podtrzitko)) {
                if (k >= stav.pocetChybnych.size())
                    stav.pocetChybnych.resize(k + 1);
                stav.pocetChybnych[k] = na16(qint64(stav.pocetChybnych[k]) + 1);
                nalezen = true;
                break;
            }
        }
        if (!nalezen) {
            // The first free slot, or a new one past the last.
            qsizetype k = stav.chybneZnaky.indexOf(QString());
            if (k < 0) {
                k = stav.chybneZnaky.size();
                stav.chybneZnaky.append(QString());
            }
            stav.chybneZnaky[k] = mezera ? podtrzitko : x;
            if (k >= stav.pocetChybnych.size())
                stav.pocetChybnych.resize(k + 1);
            stav.pocetChybnych[k] = 1;
        }
    }
}

void SeskupitChyby(const ModPromenne &stav, TVysledky &vysledky)
{
    const qint64 pocet = std::min<qint64>(stav.pocetChyb, stav.poziceChyb.size());
    if (pocet < 1)
        return; // no records: chybyTestu keeps its value
    qint64 chyby = vysledky.chybyTestu;
    qint64 delkaRady = 1;
    for (qint64 k = 1; k <= pocet; ++k) {
        if (k == 1)
            chyby = 1;
        if (delkaRady > 9) {
            delkaRady = 1;
            ++chyby;
        }
        if (k > 1) {
            if (qint32(stav.poziceChyb[k - 1]) - qint32(stav.poziceChyb[k - 2]) == 1) {
                ++delkaRady;
            } else {
                delkaRady = 1;
                ++chyby;
            }
        }
    }
    vysledky.chybyTestu = na16(chyby);
}

qint32 dobaTestuSekund(const TTestParameters &parametry)
{
    qint64 d = qint64(parametry.ukonceni) - qint64(parametry.zahajeni);
    if (d < 0)
        d += 86400;
    return static_cast<qint32>(std::clamp<qint64>(d, 0, std::numeric_limits<qint32>::max()));
}

QString textDobyTestu(qint32 d)
{
    if (d >= 60) {
        const qint64 m = d / 60;
        const qint64 sec = d - 60 * m;
        return textCisla(m) + (sec < 10 ? QStringLiteral(" : 0") : QStringLiteral(" : ")) + textCisla(sec);
    }
    return (d < 10 ? QStringLiteral("00 : 0") : QStringLiteral("00 : ")) + textCisla(d);
}

QString textCisla(qint64 cislo)
{
    return QString::number(cislo);
}

QString textDesetinne(double cislo, int mist)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(cislo, 'f', mist);
    const QString carka = locale.decimalPoint();
    if (text.contains(carka)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(carka))
            text.chop(carka.size());
    }
    return text;
}

QString textPevneCarky(qint64 x)
{
    const bool zaporne = x < 0;
    // Work on the magnitude without overflowing at the minimum.
    const quint64 velikost = zaporne ? quint64(0) - quint64(x) : quint64(x);
    QString text = QString::number(velikost / 10000);
    QString desetiny = QStringLiteral("%1").arg(velikost % 10000, 4, 10, QLatin1Char('0'));
    while (desetiny.endsWith(QLatin1Char('0')))
        desetiny.chop(1);
    if (!desetiny.isEmpty())
        text += QLocale().decimalPoint() + desetiny;
    return zaporne ? QLatin1Char('-') + text : text;
}

qint64 procentoChyb(qint32 chyby, qint32 hrube)
{
    if (hrube == 0)
        return 100 * 10000;
    // The exact quotient in ten-thousandths, rounded half to even.
    const qint64 citatel = qint64(chyby) * 100 * 10000;
    qint64 q = citatel / hrube;
    qint64 r = citatel % hrube;
    if (r != 0) {
        const bool zaporne = (citatel < 0) != (hrube < 0);
        const qint64 dvojnasobek = 2 * (r < 0 ? -r : r);
        const qint64 delitel = hrube < 0 ? -qint64(hrube) : qint64(hrube);
        if (dvojnasobek > delitel || (dvojnasobek == delitel && (q % 2 != 0)))
            q += zaporne ? -1 : 1;
    }
    return q;
}

QString datumTestu(const QString &datum, const QString &cas)
{
    return datum + QStringLiteral("   ") + cas;
}

void SpocitatVysledky(ModPromenne &stav, TVysledky &v, const QString &datum)
{
    const bool vyuka = stav.vyuka();
    v.hrubeUhozy = SpocitatHrubeUhozy(vyuka ? stav.zaznamVyuky : stav.napsanyText, vyuka);

    if (vyuka) {
        v.chybyTestu = na16(stav.pocetChyb);
    } else {
        SecistChybneZnaky(stav);
        SeskupitChyby(stav, v);
    }

    const qint32 d = dobaTestuSekund(stav.TestParameters);
    v.dobaTestuText = textDobyTestu(d);

    // Net keystrokes, in 32 bits in both modes (16 bits overflow with a large
    // loss per error).
    const qint64 chyby = vyuka ? qint64(stav.pocetChyb) : qint64(v.chybyTestu);
    const qint64 ciste = std::clamp<qint64>(qint64(v.hrubeUhozy) - chyby * stav.TestParameters.ztrataZaChybu,
                                            std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    v.cisteUhozy = na16(std::max<qint64>(ciste, 0));

    // Per minute: v / (d / 60), rounded toward minus infinity, computed exactly.
    qint64 zaMinutu = 0;
    if (d != 0) {
        zaMinutu = delitDolu(ciste * 60, d);
        if (zaMinutu < std::numeric_limits<qint16>::min() || zaMinutu > std::numeric_limits<qint16>::max())
            zaMinutu = 0;
    }
    v.cisteUhozyMin = static_cast<qint16>(zaMinutu);

    v.procentoChyb = procentoChyb(v.chybyTestu, v.hrubeUhozy);
    v.datumTestu = datum;
}

TPopisky popiskyVysledku(const TVysledky &v)
{
    TPopisky p;
    p.hrubeUhozy = textCisla(v.hrubeUhozy);
    p.pocetChyb = textCisla(v.chybyTestu);
    p.dobaTestu = v.dobaTestuText;
    p.cisteUhozy = v.cisteUhozy > 0 ? textCisla(v.cisteUhozy) : QStringLiteral("0");
    p.cisteUhozyMin = v.cisteUhozyMin > 0 ? textCisla(v.cisteUhozyMin) : QStringLiteral("0");
    p.procentoChyb = textPevneCarky(v.procentoChyb);
    return p;
}

QStringList udajeVysledku(const TVysledky &v)
{
    const TPopisky p = popiskyVysledku(v);
    return {p.hrubeUhozy, p.pocetChyb, p.dobaTestu, p.cisteUhozy, p.cisteUhozyMin, p.procentoChyb};
}

// --- marking -------------------------------------------------------------------

void ZnacitChyby(ModPromenne &stav, TVysledky &v)
{
    const bool vyuka = stav.vyuka();
    v.txtVysledek1 = vyuka ? stav.zaznamVyuky : stav.napsanyText;
    const qint64 pocet = std::min<qint64>(stav.pocetChyb, std::min(stav.poziceChyb.size(), stav.znakyChyb.size()));
    for (qint64 k = 0; k < pocet; ++k) {
        const int p = stav.poziceChyb[k];
        if (stav.znakyChyb[k] == QLatin1String(" ")) {
            // A missing character: the typed text is marked where it goes on.
            if (p >= 1 && p <= stav.napsanyText.size() && stav.napsanyText[p - 1] == QLatin1Char(' '))
                podtrhnout(v.txtVysledek1, p);
            podtrhnout(stav.napsanyText, p);
        } else {
            podtrhnout(v.txtVysledek1, p);
        }
    }
}

void ZnacitChybyProtokol(ModPromenne &stav, TVysledky &v)
{
    if (stav.vyuka()) {
        QString cerveny = stav.zaznamVyuky;
        const qsizetype mez = stav.zaznamVyuky.size();
        for (qsizetype k = 1; k <= mez; ++k) {
            if (k < cerveny.size() && cerveny[k - 1] == QLatin1Char('\n') && cerveny[k] == QLatin1Char(' '))
                cerveny.insert(k, QLatin1Char(' '));
        }
        v.txtVysledekCerveny = cerveny;
        v.textCerveny = cerveny;
        const qsizetype mez1 = v.txtVysledek1.size();
        for (qsizetype k = 1; k <= mez1; ++k) {
            if (k <= v.txtVysledek1.size() && v.txtVysledek1[k - 1] == QLatin1Char('\n'))
                v.txtVysledek1.insert(k, QLatin1Char(' '));
        }
        v.textProtokolu = v.txtVysledek1;
        return;
    }

    // A line break typed where the target has none was marked "__"; both
    // protocol layers show it as one space. `posun` counts the characters the
    // two copies have lost so far, so later positions still meet their
    // counterparts in the typed text.
    const QString box = stav.napsanyText;
    QString cerveny = box;
    QString &oznaceny = v.txtVysledek1;
    qsizetype posun = 0;
    for (qsizetype k = 1; k <= box.size(); ++k) {
        if (box[k - 1] != QLatin1Char('\n'))
            continue;
        const qsizetype q = k - posun; // position k in the shortened copies
        if (q >= 1 && q <= oznaceny.size() && oznaceny[q - 1] == QLatin1Char('\n'))
            continue;
        if (q < 2)
            continue; // no character before it to join
        cerveny.replace(q - 2, 2, QStringLiteral(" "));
        if (q - 2 < oznaceny.size())
            oznaceny.replace(q - 2, 2, QStringLiteral(" "));
        ++posun;
    }
    v.txtVysledekCerveny = cerveny;
    v.textCerveny = cerveny;
    v.textProtokolu = oznaceny;
}

void UkoncitVyhodnoceni(ModPromenne &stav, const TVysledky &v)
{
    stav.pocetChyb = v.chybyTestu;
    stav.napsanoNeco = false;
}

void Vyhodnotit(ModPromenne &stav, TVysledky &v, const QString &datum, const Udalosti &udalosti,
                QList<TZaznamChyby> *zaznamy, TTextyZaznamu *texty, QList<int> *zarovnani)
{
    if (!stav.vyuka())
        Oprava(stav, udalosti, zarovnani);
    if (zaznamy) {
        zaznamy->clear();
        const qint64 pocet = std::min<qint64>(stav.pocetChyb, std::min(stav.poziceChyb.size(), stav.znakyChyb.size()));
        for (qint64 k = 0; k < pocet; ++k)
            zaznamy->append({stav.poziceChyb[k], stav.znakyChyb[k]});
    }
    SpocitatVysledky(stav, v, datum);
    if (texty)
        texty->napsany = stav.vyuka() ? stav.zaznamVyuky : stav.napsanyText;
    ZnacitChyby(stav, v);
    if (texty)
        texty->oznaceny = v.txtVysledek1;
    ZnacitChybyProtokol(stav, v);
    UkoncitVyhodnoceni(stav, v);
}
