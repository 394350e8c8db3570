#pragma once
// The program's charts. They are made by the chart module (evaluation/
// modulgrafu.h), loaded when a window first shows one, so the chart library
// stays out of start-up. Where the module cannot be loaded, each chart is a
// label that says so, and the window goes on without it.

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

// Where the chart module is looked for: beside the program, then in the lib
// folder of an installed copy.
QStringList slozkyModuluGrafu();
// Tests: look in these folders instead (empty: the ones above again). The
// module is looked for anew at the next chart.
void nastavitSlozkyModuluGrafu(const QStringList &slozky);
// The text shown in place of a chart when the module cannot be loaded.
QString zpravaChybiModulGrafu();
