/*
 * Draws the program's pictures with QPainter instead of loading image files. rozlozeni describes
 * the keyboard as rows of keys whose widths are given in key units, and kreslitKlavesnici scales
 * those rows into any rectangle. Each picture is laid out for a fixed design width (400, 350 or
 * 32) and scaled by the real width over it. Obrazek holds one drawing function and calls it on
 * each paint.
 */
#include "obrazky.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace {

// One key cap: its label, its width in key units, and which colour family it takes.
struct Klavesa {
    QString popisek;
    double sirka; // in key units
    int druh = 0; // 0 plain, 1 home row, 2 F/J
};

// Every row adds up to 15 key units, which is what kreslitKlavesnici divides the width by. The top
// row is 13 + 2, the second 1.5 + 12 + 1.5, the third 1.75 + 10 + 2 + 1.25, the fourth 2.25 + 10 +
// 2.75, and the fifth 1.5 + 1.25 × 5 + 5.75 + 1.5.
std::vector<std::vector<Klavesa>> rozlozeni()
{
    auto rada = [](const QString &znaky, int druh = 0) {
        std::vector<Klavesa> r;
        for (const QChar c : znaky)
            r.push_back({QString(c), 1.0, druh});
        return r;
    };
    auto spojit = [](std::initializer_list<std::vector<Klavesa>> casti) {
        std::vector<Klavesa> r;
        for (const auto &c : casti)
            r.insert(r.end(), c.begin(), c.end());
        return r;
    };
    // Home-row keys get druh 1, F and J then become 2, and G and H drop back to 0, so only the
    // eight finger keys are marked.
    std::vector<Klavesa> domaci = rada(QStringLiteral("ASDFGHJKLŮ"), 1);
    for (Klavesa &k : domaci) {
        if (k.popisek == QLatin1String("F") || k.popisek == QLatin1String("J"))
            k.druh = 2;
        if (k.popisek == QLatin1String("G") || k.popisek == QLatin1String("H"))
            k.druh = 0;
    }
    return {
        spojit({rada(QStringLiteral(";+ěščřžýáíé=´")), {{QStringLiteral("⌫"), 2.0}}}),
        spojit({{{QStringLiteral("Tab"), 1.5}}, rada(QStringLiteral("QWERTZUIOPÚ)")), {{QStringLiteral("↵"), 1.5}}}),
        spojit({{{QStringLiteral("Caps"), 1.75}}, domaci, rada(QStringLiteral("§¨")), {{QString(), 1.25}}}),
        spojit({{{QStringLiteral("⇧"), 2.25}}, rada(QStringLiteral("YXCVBNM,.-")), {{QStringLiteral("⇧"), 2.75}}}),
        {{QStringLiteral("Ctrl"), 1.5},
         {QString(), 1.25},
         {QStringLiteral("Alt"), 1.25},
         {QString(), 5.75},
         {QStringLiteral("AltGr"), 1.25},
         {QString(), 1.25},
         {QString(), 1.25},
         {QStringLiteral("Ctrl"), 1.5}},
    };
}

// The pixel size is kept at least 1, because the scaled sizes below can round to 0 on a small
// picture.
QFont pismo(int pixels, bool tucne = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(1, pixels));
    f.setBold(tucne);
    return f;
}

const QColor kTmava(0x1c, 0x3f, 0x78);
const QColor kSvetla(0x3d, 0x6f, 0xb6);
const QColor kZlata(0xf2, 0xb6, 0x3c);

} // namespace

void kreslitKlavesnici(QPainter &p, const QRectF &r, const BarvyKlavesnice &barvy)
{
    const auto rady = rozlozeni();
    // One key unit is a fifteenth of the width, matching the row sums in rozlozeni, and each row
    // gets an equal share of the height.
    const double u = r.width() / 15.0;
    const double v = r.height() / rady.size();
    // Gap and corner radius scale with the key but never fall below one pixel.
    const double mezera = qMax(1.0, u * 0.08);
    const double zaobleni = qMax(1.0, u * 0.12);
    // Labels are drawn only when a row is at least 14 px tall. Example: the splash keyboard is 352
    // × 112 at s = 1, so rows are 22.4 px and a one-character label gets a 9 px font.
    const bool popisky = v >= 14.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < rady.size(); ++i) {
        double x = r.left();
        const double y = r.top() + i * v;
        for (const Klavesa &k : rady[i]) {
            // The cap is inset by half the gap on each side, while x still advances by the full
            // width, so neighbouring caps leave exactly one gap between them.
            const QRectF cap(x + mezera / 2, y + mezera / 2, k.sirka * u - mezera, v - mezera);
            x += k.sirka * u;
            const QColor plocha = k.druh == 2 ? barvy.vyznacena : k.druh == 1 ? barvy.zakladni : barvy.klavesa;
            // A shadow under the cap, then the cap with a light top.
            p.setPen(Qt::NoPen);
            p.setBrush(barvy.okraj);
            // The shadow is the cap shape moved down by 6 % of the row height, at least 1 px, and
            // drawn first so the cap covers all but its lower edge.
            p.drawRoundedRect(cap.translated(0, qMax(1.0, v * 0.06)), zaobleni, zaobleni);
            QLinearGradient g(cap.topLeft(), cap.bottomLeft());
            g.setColorAt(0, plocha.lighter(112));
            g.setColorAt(1, plocha);
            p.setBrush(g);
            p.setPen(QPen(barvy.okraj, 0.8));
            p.drawRoundedRect(cap, zaobleni, zaobleni);
            if (k.druh == 2) {
                // The bump the index fingers feel.
                p.setPen(QPen(barvy.popisek, qMax(1.0, v * 0.06), Qt::SolidLine, Qt::RoundCap));
                // The bar sits at 80 % of the cap's height and spans 30 % of its width, centred.
                const double by = cap.bottom() - cap.height() * 0.2;
                p.drawLine(QPointF(cap.center().x() - cap.width() * 0.15, by),
                           QPointF(cap.center().x() + cap.width() * 0.15, by));
            }
            if (popisky && !k.popisek.isEmpty()) {
                p.setPen(barvy.popisek);
                // Multi-character labels such as Ctrl get a smaller font than single characters,
                // and labels on home-row keys and F/J are bold.
                p.setFont(pismo(int(v * (k.popisek.size() > 1 ? 0.3 : 0.42)), k.druh != 0));
                p.drawText(cap.adjusted(0, 0, 0, -v * 0.08), Qt::AlignCenter, k.popisek);
            }
        }
    }
    p.restore();
}

void kreslitUvod(QPainter &p, const QRect &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient pozadi(r.topLeft(), r.bottomRight());
    pozadi.setColorAt(0, kTmava);
    pozadi.setColorAt(1, kSvetla);
    p.fillRect(r, pozadi);

    // Soft light behind the keyboard.
    QRadialGradient zare(QPointF(r.center().x(), r.bottom()), r.width() * 0.6);
    zare.setColorAt(0, QColor(255, 255, 255, 60));
    zare.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(r, zare);

    // Every length below is a length on a 400-px-wide design, multiplied by s.
    const double s = r.width() / 400.0;
    p.setPen(Qt::white);
    p.setFont(pismo(int(44 * s), true));
    const QRectF nazev(r.left() + 24 * s, r.top() + 14 * s, r.width() - 48 * s, 56 * s);
    p.drawText(nazev, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tastro"));
    p.fillRect(QRectF(r.left() + 26 * s, r.top() + 72 * s, 60 * s, 4 * s), kZlata);
    p.setPen(QColor(0xd6, 0xe4, 0xff));
    p.setFont(pismo(int(15 * s)));
    p.drawText(QRectF(r.left() + 24 * s, r.top() + 80 * s, r.width() - 48 * s, 22 * s),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("výuka psaní všemi deseti"));

    // The colours follow the order of BarvyKlavesnice: light caps, dark edges, dark labels, a pale
    // blue home row, and gold for F and J.
    kreslitKlavesnici(p, QRectF(r.left() + 24 * s, r.top() + 112 * s, r.width() - 48 * s, 112 * s),
                      {QColor(0xf4, 0xf6, 0xfa), QColor(0x12, 0x2a, 0x52), QColor(0x1c, 0x2c, 0x44),
                       QColor(0xc9, 0xdc, 0xf7), kZlata});

    p.setPen(QColor(0xd6, 0xe4, 0xff));
    p.setFont(pismo(int(10 * s)));
    p.drawText(QRectF(r.left(), r.bottom() - 22 * s, r.width() - 24 * s, 18 * s), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Verze 2.0"));
    p.restore();
}

void kreslitOAplikaci(QPainter &p, const QRect &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, Qt::white);
    // Laid out on a 350-px-wide design; the gradient band is 66 units tall, with a 3-unit gold
    // line under it.
    const double s = r.width() / 350.0;

    const QRectF pas(r.left(), r.top(), r.width(), 66 * s);
    QLinearGradient g(pas.topLeft(), pas.topRight());
    g.setColorAt(0, kTmava);
    g.setColorAt(1, kSvetla);
    p.fillRect(pas, g);
    p.fillRect(QRectF(pas.left(), pas.bottom(), pas.width(), 3 * s), kZlata);
    p.setPen(Qt::white);
    p.setFont(pismo(int(30 * s), true));
    p.drawText(QRectF(r.left() + 18 * s, r.top() + 6 * s, 200 * s, 38 * s), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Tastro"));
    p.setPen(QColor(0xd6, 0xe4, 0xff));
    p.setFont(pismo(int(12 * s)));
    p.drawText(QRectF(r.left() + 20 * s, r.top() + 42 * s, r.width() - 40 * s, 18 * s),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("výuka psaní na klávesnici"));

    kreslitKlavesnici(p, QRectF(r.left() + 40 * s, r.top() + 106 * s, r.width() - 80 * s, 88 * s),
                      {QColor(0xf3, 0xf5, 0xf8), QColor(0xb4, 0xbe, 0xcc), QColor(0x5a, 0x66, 0x78),
                       QColor(0xdd, 0xe8, 0xf8), QColor(0xfa, 0xdc, 0x9a)});

    p.setPen(QColor(0x6d, 0x6d, 0x6d));
    p.setFont(pismo(int(10 * s)));
    p.drawText(QRectF(r.left(), r.top() + 200 * s, r.width(), 16 * s), Qt::AlignCenter,
               QStringLiteral("Svobodný software pod licencí GNU GPL verze 3 nebo novější"));
    p.restore();
}

void kreslitMalyObrazek(QPainter &p, const QRect &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Scaled by the shorter side of a 32 × 32 design and anchored at the top left, so the picture
    // stays square in a rectangle of any shape.
    const double s = qMin(r.width(), r.height()) / 32.0;
    const QPointF o = r.topLeft();
    // The page.
    const QRectF list(o.x() + 3 * s, o.y() + 1 * s, 20 * s, 26 * s);
    p.setPen(QPen(QColor(0x8a, 0x9b, 0xb3), 1));
    p.setBrush(Qt::white);
    p.drawRect(list);
    p.setPen(QPen(QColor(0x3d, 0x6f, 0xb6), qMax(1.0, 1.2 * s)));
    for (int i = 0; i < 6; ++i) {
        const double y = list.top() + (5 + 3.5 * i) * s;
        // Odd lines stop 6 units from the right edge and even ones 3, so the six lines look like
        // ragged text.
        p.drawLine(QPointF(list.left() + 3 * s, y), QPointF(list.right() - (i % 2 ? 6 : 3) * s, y));
    }
    // The key in front of it.
    const QRectF klavesa(o.x() + 15 * s, o.y() + 15 * s, 16 * s, 16 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(kTmava);
    p.drawRoundedRect(klavesa.translated(0, 1.5 * s), 3 * s, 3 * s);
    QLinearGradient g(klavesa.topLeft(), klavesa.bottomLeft());
    g.setColorAt(0, QColor(0xfb, 0xe2, 0xa6));
    g.setColorAt(1, kZlata);
    p.setBrush(g);
    p.setPen(QPen(kTmava, 1));
    p.drawRoundedRect(klavesa, 3 * s, 3 * s);
    p.setPen(kTmava);
    p.setFont(pismo(int(10 * s), true));
    p.drawText(klavesa, Qt::AlignCenter, QStringLiteral("T"));
    p.restore();
}

Obrazek::Obrazek(Kresba kresba, QWidget *parent)
    : QWidget(parent)
    , m_kresba(std::move(kresba))
{
    // Left non-opaque, so the background shows wherever a drawing paints nothing, as around
    // kreslitMalyObrazek in a wider box.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Obrazek::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // An empty drawing function leaves the box unpainted.
    if (m_kresba)
        m_kresba(p, rect());
}
