#pragma once
// The dictaphone panel `picDiktafon`: the small player of a dictation,
// centred on the screen's width near the top, with the 100 ms position timer
// `tmrUkazatel`. While it is visible the typing starts no clock and clicks not.
//
// For now it holds the place and the timer; the player joins it here.

#include <QWidget>

class Casovac;

class PanelDiktafonu : public QWidget {
    Q_OBJECT
public:
    explicit PanelDiktafonu(QWidget *parent);

    // Centred on a screen `sirkaObrazovky` twips wide, top 200.
    void rozmistit(int sirkaObrazovky);

    Casovac *tmrUkazatel = nullptr;
};
