#pragma once
// Small pieces the main window's panels are built from: besides the common
// controls (captions, solid backgrounds), painted colour areas. The areas
// paint themselves, so the window needs no style sheets.

#include "platform/ovladace.h"

#include <QColor>
#include <QGradientStops>
#include <QWidget>

// An area filled with a colour gradient (one stop for a solid colour), and an
// optional frame of `sirkaOkraje` pixels; with no stops only the frame is drawn.
class Prechod : public QWidget {
    Q_OBJECT
public:
    Prechod(QWidget *parent, const QString &name, QGradientStops stops, Qt::Orientation smer = Qt::Vertical,
            const QColor &okraj = QColor(), int sirkaOkraje = 1);

    // The border's colour and width, drawn again at once.
    void nastavitOkraj(const QColor &okraj, int sirkaOkraje);
    QColor okraj() const { return m_okraj; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QGradientStops m_stops;
    Qt::Orientation m_smer;
    QColor m_okraj;
    int m_sirkaOkraje;
};

// A gradient from `a` at the top (or left) to `b` at the bottom (or right).
QGradientStops prechod(const QColor &a, const QColor &b);
