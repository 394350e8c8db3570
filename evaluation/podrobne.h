#pragma once
// What the detailed evaluation window shows, worked out without widgets: its
// tabs, the error and pause columns, the chart data, the widths of the charts
// and their scroll ranges, and the results it never shows below zero.

#include "app/promenne.h"
#include "app/vysledky.h"

#include <QList>
#include <QString>
#include <QStringList>

// The tabs the window keeps, in order, for the mode and the number of
// five-second samples.
QStringList zalozkyVyhodnoceni(bool vyuka, int pocetVzorku);

// One column of a list: three texts side by side, a line per entry.
struct TSloupecSeznamu {
    QString znaky;
    QString pomlcky;
    QString hodnoty;
    int radku = 0;
};

// Rows per column of the error and pause lists.
inline constexpr int kRadkuSloupce = 16;

// The erroneous characters and their counts: the first 16 in column 0, every
// later one in column 1. Stops at the first free slot.
QList<TSloupecSeznamu> sloupceChyb(const ModPromenne &stav);
// The typed characters with their average pause before them: columns of 16,
// three at most; later entries are not shown.
QList<TSloupecSeznamu> sloupceProdlev(const ModPromenne &stav);
// The average pause (fixed-point seconds over a count) in seconds with at most
// two decimals, the locale's decimal separator and no trailing zeros.
QString textPrumerneProdlevy(qint64 prodlevy, qint32 pocet);

// One bar of a chart.
struct TBodGrafu {
    QString popis; // "5 sec", "10 sec", ...
    qint32 hodnota = 0;
};
// The chart's table: one row per sample, labels and values as the clock took them.
QList<TBodGrafu> dataGrafu(const QList<QVariant> &popisy, const QList<QVariant> &hodnoty, int pocetVzorku);

// From this many samples on, the charts are wider than their box and scroll.
inline constexpr int kVzorkuProRozsireni = 11;
inline constexpr int kRozsireniNaVzorek = 50;
// The chart's full width in pixels: the designed width, widened by 50 per
// sample past the eighth when it scrolls. 32-bit: a 60-minute test's chart
// is 36,137 pixels wide.
qint32 plnaSirkaGrafu(qint32 navrzenaSirka, int pocetVzorku);
// The horizontal scroll bar's maximum: how far the chart reaches past its box.
qint32 maximumPosuvniku(qint32 sirkaGrafu, qint32 sirkaOkna);
// The vertical scroll bar's maximum for a scrolled panel and its page.
qint32 maximumSvislehoPosuvniku(qint32 vyskaPanelu, qint32 vyskaStranky);

// A value axis with whole numbers: its top and the step between its ticks,
// at most about ten ticks.
struct TOsaHodnot {
    qint32 maximum = 1;
    qint32 krok = 1;
};
TOsaHodnot osaHodnot(qint32 nejvyssiHodnota);

// Net keystrokes and net keystrokes per minute below zero become 0.
void orezatZaporneVysledky(TVysledky &vysledky);
