#pragma once
// The "Klávesnice" page of the detailed evaluation: one test's keystrokes as
// a heat map of the keyboard, by error rate or by speed. A test without a
// keystroke log (written before the program kept one) says so instead.

#include "training/hodnotyklaves.h"
#include "training/zaznamyklaves.h"

#include <QWidget>

class MapaKlaves;
class QLabel;
class QRadioButton;

class MapaTestu : public QWidget {
    Q_OBJECT
public:
    // The keystrokes `uhozy` of one test, speeds against `cil`.
    MapaTestu(const QList<UlozenyUhoz> &uhozy, double cil, QWidget *parent = nullptr);

    void zvolitMeritko(MeritkoMapy meritko);

private:
    QMap<int, Cetnosti> m_klavesy;
    double m_cil;
    QRadioButton *optChybovostTestu = nullptr;
    QRadioButton *optRychlostTestu = nullptr;
    MapaKlaves *mapaTestu = nullptr;
    QLabel *lblBezUhozu = nullptr;
};
