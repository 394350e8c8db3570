#pragma once
// The program's own pictures, drawn rather than loaded: the splash picture, the
// about picture and the small picture of the exercise catalogue, all built
// around a stylised Czech keyboard.

#include <QColor>
#include <QWidget>
#include <functional>

class QPainter;

struct BarvyKlavesnice {
    QColor klavesa;   // key caps
    QColor okraj;     // cap edges and shadow
    QColor popisek;   // key labels
    QColor zakladni;  // the home row
    QColor vyznacena; // F and J, the keys the index fingers find
};

// Five rows of keys filling `r`; labels only when the keys are big enough.
void kreslitKlavesnici(QPainter &p, const QRectF &r, const BarvyKlavesnice &barvy);
// The splash picture.
void kreslitUvod(QPainter &p, const QRect &r);
// The about picture; it leaves the label and button places plain white.
void kreslitOAplikaci(QPainter &p, const QRect &r);
// The catalogue's small picture: a page of text with a key in front of it.
void kreslitMalyObrazek(QPainter &p, const QRect &r);

// A picture box that paints itself with one of the drawings above.
class Obrazek : public QWidget {
    Q_OBJECT
public:
    using Kresba = std::function<void(QPainter &, const QRect &)>;
    Obrazek(Kresba kresba, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kresba m_kresba;
};
