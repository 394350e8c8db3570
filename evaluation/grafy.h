#pragma once
// The program's charts. They are made here only, when a window first shows
// one; nothing else includes the chart library, so it stays out of start-up.

#include "evaluation/podrobne.h"
#include "evaluation/vyvoj.h"

class QWidget;

// A bar chart of one value per five-second interval, labelled "5 sec",
// "10 sec", ...: whole numbers on the value axis, no legend, no animation.
QWidget *vytvoritGrafIntervalu(const QList<TBodGrafu> &data, QWidget *parent);

// The progress chart: net keystrokes per minute (left axis) and the error
// percentage (right axis) over the dates of the tests, with a dashed level
// line at the best net keystrokes per minute so far.
QWidget *vytvoritGrafVyvoje(const TRadaVyvoje &rada, QWidget *parent);

// For tests: the values and labels of a chart made above, series by series.
struct TObsahGrafu {
    QStringList popisy;
    QList<QList<qreal>> rady;
    QStringList nazvyRad;
    bool legenda = false;
    bool animace = false;
    QString formatOsy;
};
TObsahGrafu obsahGrafu(const QWidget *graf);
