/*
 * Painted colour areas: Prechod fills its rectangle from a list of gradient stops and then draws
 * an optional frame over that fill. prechod builds the two-stop list for a plain gradient from one
 * edge to the opposite one. The frame's colour and width can be changed after construction, and
 * the area repaints at once.
 */
#include "ovladace.h"

#include <QLinearGradient>
#include <QPainter>

QGradientStops prechod(const QColor &a, const QColor &b)
{
    return {{0.0, a}, {1.0, b}};
}

Prechod::Prechod(QWidget *parent, const QString &name, QGradientStops stops, Qt::Orientation smer, const QColor &okraj,
                 int sirkaOkraje)
    : QWidget(parent)
    , m_stops(std::move(stops))
    , m_smer(smer)
    , m_okraj(okraj)
    , m_sirkaOkraje(sirkaOkraje)
{
    setObjectName(name);
    // Nothing under the area shows through where it paints.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_stops.isEmpty());
}

void Prechod::nastavitOkraj(const QColor &okraj, int sirkaOkraje)
{
    m_okraj = okraj;
    m_sirkaOkraje = sirkaOkraje;
    update();
}

void Prechod::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    // One stop gives a solid fill. With no stops the background is not painted at all, which is
    // why the opaque attribute is off in that case.
    if (m_stops.size() == 1) {
        p.fillRect(r, m_stops.first().second);
    } else if (!m_stops.isEmpty()) {
        QLinearGradient g(r.topLeft(), m_smer == Qt::Vertical ? r.bottomLeft() : r.topRight());
        g.setStops(m_stops);
        p.fillRect(r, g);
    }
    // The frame is drawn only for a valid colour and a positive width. It is four strips w pixels
    // thick along the edges, inside the rectangle. For example, with w = 2 on an area 100 wide,
    // the right strip covers x 98 to 99.
    if (m_okraj.isValid() && m_sirkaOkraje > 0) {
        const int w = m_sirkaOkraje;
        p.fillRect(QRect(0, 0, r.width(), w), m_okraj);
        p.fillRect(QRect(0, r.height() - w, r.width(), w), m_okraj);
        p.fillRect(QRect(0, 0, w, r.height()), m_okraj);
        p.fillRect(QRect(r.width() - w, 0, w, r.height()), m_okraj);
    }
}
