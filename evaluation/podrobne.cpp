/*
 * Prepares the detailed evaluation's content as plain data: the tabs to show, the columns of the
 * error and delay lists, the interval chart's points and widths, and the value axis scale. Each
 * list column is three strings, characters, dashes and values, kept in step line by line by
 * pridatRadek.
 */
#include "podrobne.h"

#include <QLocale>
#include <algorithm>

namespace {

// Appends one line to all three strings at once and counts it, so they always hold the same number
// of lines.
void pridatRadek(TSloupecSeznamu &sloupec, const QString &znak, const QString &hodnota)
{
    const QChar konec = QLatin1Char('\n');
    sloupec.znaky += znak + konec;
    sloupec.pomlcky += QLatin1Char('-') + QString(konec);
    sloupec.hodnoty += hodnota + konec;
    ++sloupec.radku;
}

} // namespace

QStringList zalozkyVyhodnoceni(bool vyuka, int pocetVzorku)
{
    QStringList zalozky{QStringLiteral("Protokol"), QStringLiteral("Graf Rychlosti"), QStringLiteral("Graf chyb"),
                        QStringLiteral("Přehled chyb")};
    // Indices shift as tabs are removed: with fewer than two samples the speed chart goes, and in
    // practice the error chart after it too; both cases end with Protocol and the error overview.
    if (!vyuka)
        zalozky.removeAt(2);
    if (pocetVzorku < 2) {
        zalozky.removeAt(1);
        if (vyuka)
            zalozky.removeAt(1);
    }
    return zalozky;
}

QList<TSloupecSeznamu> sloupceChyb(const ModPromenne &stav)
{
    QList<TSloupecSeznamu> sloupce(2);
    for (qsizetype k = 1; k <= stav.chybneZnaky.size(); ++k) {
        const QString &znak = stav.chybneZnaky.at(k - 1);
        // An empty character ends the list; any entries after it are ignored.
        if (znak.isEmpty())
            break;
        // The first kRadkuSloupce characters fill the first column and all the rest the second; a
        // missing count shows as 0.
        pridatRadek(sloupce[k <= kRadkuSloupce ? 0 : 1], znak, QString::number(stav.pocetChybnych.value(k - 1)));
    }
    return sloupce;
}

QList<TSloupecSeznamu> sloupceProdlev(const ModPromenne &stav)
{
    QList<TSloupecSeznamu> sloupce(3);
    const qsizetype nejvice = std::min<qsizetype>(stav.psaneZnaky.size(), 3 * kRadkuSloupce);
    for (qsizetype k = 1; k <= nejvice; ++k) {
        const QString &znak = stav.psaneZnaky.at(k - 1);
        if (znak.isEmpty())
            break;
        // Character number kRadkuSloupce + 1 starts the second column; beyond three columns'
        // worth, characters are dropped.
        pridatRadek(sloupce[(k - 1) / kRadkuSloupce], znak,
                    textPrumerneProdlevy(stav.prodlevy.value(k - 1), stav.pocetPsanych.value(k - 1)));
    }
    return sloupce;
}

QString textPrumerneProdlevy(qint64 prodlevy, qint32 pocet)
{
    if (pocet == 0)
        return QStringLiteral("0");
    // Delays are summed in ten-thousandths of a second: 25000 over 4 keystrokes is 0.625 s.
    const double sekundy = static_cast<double>(prodlevy) / 10000.0 / pocet;
    // At most two decimals, without trailing zeros: a whole column of long
    // fractions would run into the next one.
    return textDesetinne(sekundy, 2);
}

QList<TBodGrafu> dataGrafu(const QList<QVariant> &popisy, const QList<QVariant> &hodnoty, int pocetVzorku)
{
    QList<TBodGrafu> data;
    data.reserve(std::max(pocetVzorku, 0));
    for (int k = 1; k <= pocetVzorku; ++k) {
        TBodGrafu bod;
        bod.popis = popisy.value(k - 1).toString();
        // A missing or empty label becomes the sample's end in five-second steps, so the third
        // sample is "15 sec"; a missing value becomes 0.
        if (bod.popis.isEmpty())
            bod.popis = QString::number(5 * k) + QStringLiteral(" sec");
        bod.hodnota = hodnoty.value(k - 1).toInt();
        data.append(bod);
    }
    return data;
}

qint32 plnaSirkaGrafu(qint32 navrzenaSirka, int pocetVzorku)
{
    // From kVzorkuProRozsireni samples on, each sample beyond eight adds kRozsireniNaVzorek to the
    // designed width.
    if (pocetVzorku < kVzorkuProRozsireni)
        return navrzenaSirka;
    return navrzenaSirka + (static_cast<qint32>(pocetVzorku) - 8) * kRozsireniNaVzorek;
}

qint32 maximumPosuvniku(qint32 sirkaGrafu, qint32 sirkaOkna)
{
    return std::max<qint32>(sirkaGrafu - sirkaOkna, 0);
}

qint32 maximumSvislehoPosuvniku(qint32 vyskaPanelu, qint32 vyskaStranky)
{
    return std::max<qint32>(vyskaPanelu - vyskaStranky, 0);
}

TOsaHodnot osaHodnot(qint32 nejvyssiHodnota)
{
    TOsaHodnot osa;
    const qint32 nejvyssi = std::max<qint32>(nejvyssiHodnota, 1);
    // Steps of 1, 2 or 5 times a power of ten, the smallest with which ten
    // steps reach the highest value.
    qint64 krok = 0;
    // Tries 1, 2, 5, 10, 20, 50, … until ten steps cover the value: 150 gives step 20 and maximum
    // 160; a value of 0 or less is treated as 1.
    for (qint64 rad = 1; krok == 0; rad *= 10) {
        for (const int nasobek : {1, 2, 5}) {
            if (nejvyssi <= nasobek * rad * 10) {
                krok = nasobek * rad;
                break;
            }
        }
    }
    osa.krok = static_cast<qint32>(krok);
    osa.maximum = static_cast<qint32>(((nejvyssi + krok - 1) / krok) * krok);
    return osa;
}

void orezatZaporneVysledky(TVysledky &vysledky)
{
    if (vysledky.cisteUhozy < 0)
        vysledky.cisteUhozy = 0;
    if (vysledky.cisteUhozyMin < 0)
        vysledky.cisteUhozyMin = 0;
}
