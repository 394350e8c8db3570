#include "mapaklaves.h"

#include "keyboard/obrazklavesnice.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace {
// The height of the colour scale below the keyboard, in pixels.
constexpr int kStupnice = 34;
} // namespace

// Paints the tints and figures over the keyboard picture; clicks go through.
class MapaKlaves::Vrstva : public QWidget {
public:
    explicit Vrstva(MapaKlaves *mapa)
        : QWidget(mapa)
        , m_mapa(mapa)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QFont f = font();
        f.setBold(true);
        for (auto it = m_mapa->m_hodnoty.cbegin(); it != m_mapa->m_hodnoty.cend(); ++it) {
            const QRect r = m_mapa->m_obraz->obdelnikKlavesy(it.key()).adjusted(2, 2, -2, -2);
            if (r.isEmpty())
                continue;
            QColor c = MapaKlaves::barvaMiry(it.value().mira);
            c.setAlpha(170);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawRoundedRect(r, 3, 3);
            if (it.value().text.isEmpty())
                continue;
            // The figure in the key's lower half, small enough to fit.
            f.setPixelSize(std::clamp(r.height() / 3, 7, 14));
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(r.adjusted(1, r.height() / 2, -1, 0), Qt::AlignCenter | Qt::TextDontClip, it.value().text);
        }
    }

private:
    MapaKlaves *m_mapa;
};

MapaKlaves::MapaKlaves(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mapaKlaves"));
    m_obraz = new ObrazKlavesnice(ObrazKlavesnice::Druh::Pruvodce, this);
    m_obraz->setObjectName(QStringLiteral("obrazMapy"));
    m_vrstva = new Vrstva(this);
}

void MapaKlaves::nastavit(const QMap<int, HodnotaKlavesy> &hodnoty, const QString &silna, const QString &slaba)
{
    m_hodnoty = hodnoty;
    m_silna = silna;
    m_slaba = slaba;
    m_vrstva->update();
    update();
}

QColor MapaKlaves::barvaMiry(double mira)
{
    const double m = std::clamp(std::isnan(mira) ? 0.0 : mira, 0.0, 1.0);
    // Green to yellow to red along the hue circle, kept light enough to read
    // the key's letter through it.
    return QColor::fromHsvF(float((1.0 - m) * 120.0 / 360.0), 0.85f, 0.95f);
}

QRect MapaKlaves::obdelnikKlavesy(int kod) const
{
    const QRect r = m_obraz->obdelnikKlavesy(kod);
    return r.isEmpty() ? r : r.translated(m_obraz->pos());
}

QSize MapaKlaves::sizeHint() const
{
    const QSize k = m_obraz->prirozenaVelikost();
    return {k.width(), k.height() + kStupnice};
}

void MapaKlaves::resizeEvent(QResizeEvent *event)
{
    const QSize k = m_obraz->prirozenaVelikost();
    // The keyboard keeps its proportions inside the room left above the scale.
    const QSize misto(event->size().width(), qMax(1, event->size().height() - kStupnice));
    const QSize velikost = k.scaled(misto, Qt::KeepAspectRatio);
    m_obraz->setGeometry((misto.width() - velikost.width()) / 2, 0, velikost.width(), velikost.height());
    m_vrstva->setGeometry(m_obraz->geometry());
    m_vrstva->raise();
}

void MapaKlaves::paintEvent(QPaintEvent *)
{
    // The scale: a bar of the colours, its two ends named below it.
    QPainter p(this);
    const int y = m_obraz->geometry().bottom() + 4;
    const QRect pruh(m_obraz->x() + 8, y, qMax(40, m_obraz->width() - 16), 10);
    QLinearGradient g(pruh.topLeft(), pruh.topRight());
    for (int i = 0; i <= 4; ++i)
        g.setColorAt(i / 4.0, barvaMiry(i / 4.0));
    p.fillRect(pruh, g);
    p.setPen(palette().color(QPalette::WindowText));
    const QRect popisky(pruh.left(), pruh.bottom() + 2, pruh.width(), kStupnice - 16);
    p.drawText(popisky, Qt::AlignLeft | Qt::AlignVCenter, m_silna);
    p.drawText(popisky, Qt::AlignRight | Qt::AlignVCenter, m_slaba);
}
