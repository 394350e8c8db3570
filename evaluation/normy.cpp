/*
 * Holds the four exam norms in one static table and judges a test's figures under them. Norms are
 * looked up by command-line key or by the copy's length in seconds. posouditNormou recomputes net
 * keystrokes with the norm's penalty and gives the verdict; the text functions turn a norm or a
 * verdict into sentences. Error percentages are kept throughout in ten-thousandths of a per cent.
 */
#include "normy.h"

#include "evaluation/vypocet.h"

#include <QLocale>
#include <algorithm>

const QList<PopisNormy> &tabulkaNorem()
{
    // Fields in PopisNormy order; 5000 is 0.50 %, and text processing asks a total of 6000 with no
    // error limit (-1).
    static const QList<PopisNormy> normy = {
        {Norma::Zakladni, QStringLiteral("zakladni"), QStringLiteral("Základní zkouška"), 10, 10, 200, 5000, 0, true,
         QStringLiteral("základní")},
        {Norma::Zvysena, QStringLiteral("zvysena"), QStringLiteral("Zkouška se zvýšenou rychlostí"), 10, 10, 300, 5000,
         0, false, QStringLiteral("se zvýšenou rychlostí")},
        {Norma::Mistrovska, QStringLiteral("mistrovska"), QStringLiteral("Mistrovská zkouška"), 20, 10, 400, 5000, 0,
         false, QStringLiteral("mistrovské")},
        {Norma::Zpracovani, QStringLiteral("zpracovani"), QStringLiteral("Zpracování textu"), 30, 50, 0, -1, 6000,
         false, QStringLiteral("zpracování textu")},
    };
    return normy;
}

std::optional<PopisNormy> normaPodleKlice(const QString &klic)
{
    for (const PopisNormy &n : tabulkaNorem())
        if (n.klic == klic)
            return n;
    return std::nullopt;
}

// Minutes are widened to 64 bits before being multiplied by 60; 600 seconds picks the basic and
// the higher-speed norm.
QList<PopisNormy> normyDelky(qint32 sekund)
{
    QList<PopisNormy> vybrane;
    for (const PopisNormy &n : tabulkaNorem())
        if (qint64(n.minut) * 60 == sekund)
            vybrane.append(n);
    return vybrane;
}

QString nazevZkousky(const PopisNormy &norma)
{
    return QStringLiteral("Zkouška: ") + norma.druh;
}

QString popisPozadavku(const PopisNormy &norma)
{
    QString text = QStringLiteral("Opis %1 minut, ztráta %2 úhozů za chybu; ").arg(norma.minut).arg(norma.ztrata);
    if (norma.minimumCelkem > 0)
        return text + QStringLiteral("prospěje nejméně %1 čistých úhozů za celý opis.").arg(norma.minimumCelkem);
    // Written as the norms publish it and as the grades below are ("0,50 %"),
    // whatever the system's number format.
    text += QStringLiteral("prospěje nejméně %1 čistých úhozů za minutu při nejvýše %2 % chyb.")
                .arg(norma.minimumZaMinutu)
                .arg(QLocale(QLocale::Czech).toString(double(norma.nejvicChyb) / 10000.0, 'f', 2));
    if (norma.znamky)
        text += QStringLiteral(" Známky: 1 od 240 úhozů/min a 0,15 % chyb, 2 od 220 úhozů/min a 0,30 % chyb, "
                               "3 od 200 úhozů/min a 0,50 % chyb.");
    return text;
}

Verdikt posouditNormou(const PopisNormy &norma, qint32 hrubeUhozy, qint32 chyby, qint32 sekund)
{
    Verdikt v;
    v.norma = norma;
    // Computed in 64 bits so that a large error count cannot overflow: 2100 gross keystrokes with
    // 3 errors at a penalty of 10 give 2070, which is 207 per minute over 600 seconds.
    const qint64 ciste = qint64(hrubeUhozy) - qint64(chyby) * norma.ztrata;
    // Only the stored total is clamped to the qint32 range; the judgement below uses the unclamped
    // value.
    v.cisteUhozy = qint32(std::clamp<qint64>(ciste, INT32_MIN, INT32_MAX));
    v.cisteZaMinutu = sekund > 0 ? delitDolu(ciste * 60, sekund) : 0;
    v.procentoChyb = procentoChyb(chyby, hrubeUhozy);
    // A norm based on a total passes on that total alone and returns before any grading.
    if (norma.minimumCelkem > 0) {
        v.splneno = ciste >= norma.minimumCelkem;
        return v;
    }
    const auto splnuje
        = [&](qint64 zaMinutu, qint64 chyb) { return v.cisteZaMinutu >= zaMinutu && v.procentoChyb <= chyb; };
    v.splneno = splnuje(norma.minimumZaMinutu, norma.nejvicChyb);
    if (norma.znamky)
        v.znamka = splnuje(240, 1500) ? 1 : splnuje(220, 3000) ? 2 : v.splneno ? 3 : 4;
    return v;
}

QString textProcentaNormy(qint64 desetitisiciny)
{
    // Hundredths, halves up: the verdict is read, not stored.
    const qint64 setiny = desetitisiciny >= 0 ? (desetitisiciny + 50) / 100 : -((-desetitisiciny + 50) / 100);
    return textPevneCarky(setiny * 100);
}

QString textVysledkuNormy(const Verdikt &v)
{
    // A grade takes precedence; with znamka 0 the pass or fail word is used.
    switch (v.znamka) {
    case 1:
        return QStringLiteral("1 – výborný");
    case 2:
        return QStringLiteral("2 – velmi dobrý");
    case 3:
        return QStringLiteral("3 – dobrý");
    case 4:
        return QStringLiteral("4 – neprospěl");
    default:
        return v.splneno ? QStringLiteral("splněno") : QStringLiteral("nesplněno");
    }
}

QString textVerdiktu(const Verdikt &v)
{
    const QString co = v.norma.minimumCelkem > 0
        ? QStringLiteral("%1 čistých úhozů").arg(textCisla(v.cisteUhozy))
        : QStringLiteral("%1 čistých úhozů/min, %2 % chyb")
              .arg(textCisla(v.cisteZaMinutu), textProcentaNormy(v.procentoChyb));
    return QStringLiteral("%1: %2 (%3)").arg(v.norma.nazev, textVysledkuNormy(v), co);
}
