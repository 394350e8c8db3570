#include "protokolview.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {

// Control characters from a file would move the text (a tab) or show as
// boxes: they take their cell as a space.
QChar kreslitelny(QChar c)
{
    if (c.isNull() || c.unicode() < 0x20 || c.unicode() == 0x7F)
        return QLatin1Char(' ');
    return c;
}

// True when the font has the character, so it takes its cell's advance.
bool vPismu(const QFontMetricsF &fm, QChar c)
{
    return c.unicode() < 0x80 || fm.inFont(c);
}

} // namespace

ProtokolView::ProtokolView(QWidget *parent)
    : QWidget(parent)
{
    setFont(pismo());
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    rozvrhnout();
}

QFont ProtokolView::pismo()
{
    QFont f;
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(9.75);
    f.setBold(true);
    f.setKerning(false);
    return f;
}

const QColor &ProtokolView::barvaSeda()
{
    static const QColor c(64, 64, 64);
    return c;
}

const QColor &ProtokolView::barvaCervena()
{
    static const QColor c(255, 0, 0);
    return c;
}

void ProtokolView::setVrstvy(const QString &cerveny, const QString &sedy)
{
    m_cerveny = cerveny;
    m_sedy = sedy;
    m_sirkaRozvrhu = -1;
    rozvrhnout();
}

void ProtokolView::rozvrhnout()
{
    const QFontMetricsF fm(font());
    m_sirkaZnaku = std::max<qreal>(fm.horizontalAdvance(QLatin1Char('M')), 1);
    m_vyskaRadku = std::max(1, static_cast<int>(std::ceil(fm.height())));
    m_ascent = static_cast<int>(std::ceil(fm.ascent()));
    m_sloupcu = std::max(1, static_cast<int>(std::floor(width() / m_sirkaZnaku)));
    m_sirkaRozvrhu = width();

    m_radky = rozvrhnoutProtokol(m_cerveny, m_sedy, m_sloupcu);
    m_sede.clear();
    m_cervene.clear();
    m_poBunkach.clear();
    m_sede.reserve(m_radky.size());
    m_cervene.reserve(m_radky.size());
    for (const TRadekProtokolu &radek : std::as_const(m_radky)) {
        QString sedy(radek.size(), QLatin1Char(' '));
        QString cerveny(radek.size(), QLatin1Char(' '));
        bool maCervenou = false;
        bool poBunkach = false;
        for (qsizetype k = 0; k < radek.size(); ++k) {
            const TBunkaProtokolu &b = radek.at(k);
            sedy[k] = kreslitelny(b.sedy);
            if (b.cervena()) {
                cerveny[k] = kreslitelny(b.cerveny);
                maCervenou = true;
            }
            poBunkach = poBunkach || !vPismu(fm, sedy.at(k)) || !vPismu(fm, cerveny.at(k));
        }
        m_sede.append(sedy);
        m_cervene.append(maCervenou ? cerveny : QString());
        m_poBunkach.append(poBunkach);
    }
    const int vyska = std::max<qsizetype>(m_radky.size(), 1) * m_vyskaRadku;
    if (height() != vyska)
        resize(width(), vyska);
    update();
}

QRectF ProtokolView::bunka(int radek, int sloupec) const
{
    return QRectF(sloupec * m_sirkaZnaku, radek * m_vyskaRadku, m_sirkaZnaku, m_vyskaRadku);
}

void ProtokolView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (width() != m_sirkaRozvrhu)
        rozvrhnout();
}

void ProtokolView::paintEvent(QPaintEvent *event)
{
    if (m_radky.isEmpty())
        return;
    QPainter p(this);
    p.setFont(font());
    const QRect r = event->rect();
    const int prvni = std::max(0, r.top() / m_vyskaRadku);
    const int posledni = std::min<int>(static_cast<int>(m_radky.size()) - 1, r.bottom() / m_vyskaRadku);
    // Both layers are whole lines of the same length in a fixed-pitch font,
    // so every character of one sits exactly over its cell in the other. Red
    // is drawn only where the grey layer does not hold the same character,
    // so no red fringe shows around correct text.
    for (int i = prvni; i <= posledni; ++i) {
        const int y = i * m_vyskaRadku + m_ascent;
        const QString &cerveny = m_cervene.at(i);
        const QString &sedy = m_sede.at(i);
        if (m_poBunkach.at(i)) {
            // A character from another font has its own advance: each cell
            // is drawn at its place.
            for (qsizetype k = 0; k < sedy.size(); ++k) {
                const QPointF bod(k * m_sirkaZnaku, y);
                if (!cerveny.isEmpty() && cerveny.at(k) != QLatin1Char(' ')) {
                    p.setPen(barvaCervena());
                    p.drawText(bod, QString(cerveny.at(k)));
                }
                p.setPen(barvaSeda());
                p.drawText(bod, QString(sedy.at(k)));
            }
            continue;
        }
        if (!cerveny.isEmpty()) {
            p.setPen(barvaCervena());
            p.drawText(QPointF(0, y), cerveny);
        }
        p.setPen(barvaSeda());
        p.drawText(QPointF(0, y), sedy);
    }
}
