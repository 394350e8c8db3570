/*
 * Draws a Czech keyboard scaled to the widget from a fixed table of keys placed in guide window
 * twips, and keeps three drawn images of it in m_vrstvy: every key at rest, every picture key
 * pressed, and every picture key lit as next. The widget paints from the rest image, while each
 * ObrazekKlavesy child copies its own rectangle from the pressed or lit image, so showing or
 * hiding a child changes how one key looks. A resize drops the images and moves the children, and
 * a palette or style change drops the images. An image is drawn again only when a paint asks for
 * it, and m_pocetKresleni counts each such drawing.
 */
#include "obrazklavesnice.h"

#include "keyboard/klavesy.h"
#include "platform/twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

namespace {

// How a key's legend is written.
enum class Styl {
    Pismeno, // one capital letter, centred
    Znak,    // the shifted character above, the plain one below
    Slovo,   // a word (Enter, Shift, ...)
    Prazdna, // nothing (space bar and the like)
};

// For a picture key, poloha is polohaVPruvodci(kod), so the cap and its picture widget share one
// rectangle; for a key without a picture it is a 480-twip band centred on the row.
struct KreslenaKlavesa {
    int kod;       // 0 for keys without a picture
    QRectF poloha; // twips of the guide window
    int rada;      // 1-5 from the top
    Styl styl;
    QString dolni; // the plain character or the word
    QString horni; // the shifted character
};

// The common band of each row in twips of the guide window: the key caps of a
// row share one height and lie within every picture of the row.
constexpr double kVyskaKlavesy = 390;
constexpr double kSirkaKlavesy = 405;
// Indexed directly by rada (1-5); entry 0 is unused.
constexpr double kStredRady[6] = {0, 2310, 2910, 3502.5, 4110, 4725};

// Built by the lambda on the first call only; the order of entries is the order the caps are drawn
// in.
const std::vector<KreslenaKlavesa> &klavesy()
{
    static const std::vector<KreslenaKlavesa> seznam = [] {
        std::vector<KreslenaKlavesa> k;
        auto sObrazkem = [&k](int kod, int rada, Styl styl, const QString &dolni, const QString &horni = {}) {
            k.push_back({kod, QRectF(polohaVPruvodci(kod)), rada, styl, dolni, horni});
        };
        // Keys added here get code 0, so they are never drawn pressed or lit and are not clipped
        // to a picture.
        auto bez
            = [&k](double left, double right, int rada, Styl styl, const QString &dolni, const QString &horni = {}) {
                  k.push_back({0, QRectF(left, kStredRady[rada] - 240, right - left, 480), rada, styl, dolni, horni});
              };
        // Letters are paired with codes by position: the string needs at least as many characters
        // as there are codes.
        auto pismena = [&](const char *znaky, std::initializer_list<int> kody, int rada) {
            int i = 0;
            for (int kod : kody)
                sObrazkem(kod, rada, Styl::Pismeno, QString(QLatin1Char(znaky[i++])));
        };

        bez(330, 840, 1, Styl::Znak, QStringLiteral(";"), QStringLiteral("°"));
        const QString dolni1[]
            = {QStringLiteral("+"), QStringLiteral("ě"), QStringLiteral("š"), QStringLiteral("č"), QStringLiteral("ř"),
               QStringLiteral("ž"), QStringLiteral("ý"), QStringLiteral("á"), QStringLiteral("í"), QStringLiteral("é")};
        // Codes 49-57 carry '1'-'9' shifted, and i == 9 gives code 48 with '0'; for example, i = 2
        // gives code 51, "š" below and '3' above.
        for (int i = 0; i < 10; ++i)
            sObrazkem(i == 9 ? 48 : 49 + i, 1, Styl::Znak, dolni1[i], QString(QLatin1Char(i == 9 ? '0' : '1' + i)));
        sObrazkem(189, 1, Styl::Znak, QStringLiteral("="), QStringLiteral("%"));
        sObrazkem(187, 1, Styl::Znak, QStringLiteral("´"), QStringLiteral("ˇ"));
        sObrazkem(8, 1, Styl::Slovo, QStringLiteral("⟵ Backspace"));

        bez(345, 1110, 2, Styl::Slovo, QStringLiteral("Tab ⇥"));
        pismena("QWERTZUIOP", {81, 87, 69, 82, 84, 90, 85, 73, 79, 80}, 2);
        sObrazkem(219, 2, Styl::Znak, QStringLiteral("ú"), QStringLiteral("/"));
        sObrazkem(221, 2, Styl::Znak, QStringLiteral(")"), QStringLiteral("("));
        sObrazkem(220, 2, Styl::Znak, QStringLiteral("¨"), QStringLiteral("'"));

        bez(345, 1245, 3, Styl::Slovo, QStringLiteral("Caps Lock"));
        pismena("ASDFGHJKL", {65, 83, 68, 70, 71, 72, 74, 75, 76}, 3);
        sObrazkem(186, 3, Styl::Znak, QStringLiteral("ů"), QStringLiteral("\""));
        sObrazkem(222, 3, Styl::Znak, QStringLiteral("§"), QStringLiteral("!"));
        sObrazkem(13, 3, Styl::Slovo, QStringLiteral("Enter ↵"));

        sObrazkem(160, 4, Styl::Slovo, QStringLiteral("⇧ Shift"));
        pismena("YXCVBNM", {89, 88, 67, 86, 66, 78, 77}, 4);
        sObrazkem(188, 4, Styl::Znak, QStringLiteral(","), QStringLiteral("?"));
        sObrazkem(190, 4, Styl::Znak, QStringLiteral("."), QStringLiteral(":"));
        sObrazkem(191, 4, Styl::Znak, QStringLiteral("-"), QStringLiteral("_"));
        sObrazkem(161, 4, Styl::Slovo, QStringLiteral("⇧ Shift"));

        bez(345, 1050, 5, Styl::Slovo, QStringLiteral("Ctrl"));
        bez(1125, 1725, 5, Styl::Prazdna, QString());
        bez(1800, 2520, 5, Styl::Slovo, QStringLiteral("Alt"));
        sObrazkem(32, 5, Styl::Prazdna, QString());
        bez(5805, 6525, 5, Styl::Slovo, QStringLiteral("AltGr"));
        bez(6600, 7200, 5, Styl::Prazdna, QString());
        bez(7275, 7875, 5, Styl::Prazdna, QString());
        bez(7950, 8670, 5, Styl::Slovo, QStringLiteral("Ctrl"));
        return k;
    }();
    return seznam;
}

// The cap of a key in twips of the guide window: the row's band, a unit key
// centred in its place, a wider key its whole place less a margin.
QRectF cepicka(const KreslenaKlavesa &k)
{
    // A place narrower than 600 twips gets a 405-twip cap at its centre. For example, Tab from
    // bez(345, 1110) is 765 wide, so its cap is 735 wide, centred at 727.5, and spans 2715-3105
    // around row 2's centre of 2910.
    const double stred = kStredRady[k.rada];
    const bool jednotkova = k.poloha.width() < 600;
    const double sirka = jednotkova ? kSirkaKlavesy : k.poloha.width() - 30;
    return QRectF(k.poloha.center().x() - sirka / 2, stred - kVyskaKlavesy / 2, sirka, kVyskaKlavesy);
}

// The keyboard's case around all keys, in twips of the guide window.
const QRectF kSkrin(240, 1935, 8550, 3135);

// Colours of the case, plain and control caps, cap edges, legends, pressed keys and the lit next
// key.
const QColor kBarvaSkrine(0x3a, 0x41, 0x4c);
const QColor kBarvaKlavesy(0xf6, 0xf7, 0xf9);
const QColor kBarvaOvladaci(0xdc, 0xe0, 0xe6);
const QColor kBarvaStinu(0x9a, 0xa2, 0xae);
const QColor kBarvaPopisku(0x1d, 0x23, 0x2b);
const QColor kBarvaStisknute(0x2f, 0x62, 0xb0);
const QColor kBarvaStinuStisknute(0x1c, 0x3f, 0x78);
const QColor kBarvaDalsi(0xff, 0xc9, 0x3c);
const QColor kBarvaOkrajeDalsi(0xc2, 0x7c, 0x00);

// The pixel size is rounded and kept at 1 or more.
QFont pismo(double pixely, bool tucne)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(1, int(std::lround(pixely))));
    f.setBold(tucne);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The accents and quotes that are drawn larger in a Znak legend.
bool drobny(const QString &znak)
{
    return znak == QStringLiteral("´") || znak == QStringLiteral("ˇ") || znak == QStringLiteral("¨")
        || znak == QStringLiteral("'") || znak == QStringLiteral("°");
}

// A rectangle snapped to the device's pixels, so edges stay sharp.
QRectF naZarizeni(const QRectF &r, qreal dpr)
{
    // Each edge is rounded to the nearest device pixel. For example, with dpr 1.5, a left edge of
    // 10.2 becomes round(15.3) / 1.5 = 10.0.
    const double l = std::round(r.left() * dpr) / dpr;
    const double t = std::round(r.top() * dpr) / dpr;
    const double rr = std::round(r.right() * dpr) / dpr;
    const double b = std::round(r.bottom() * dpr) / dpr;
    return QRectF(l, t, rr - l, b - t);
}

} // namespace

// For the guide, m_posun moves the picture's top-left corner of the guide window to 0. The panel
// adds 15 and 60 twips and uses a fixed 8835 by 3480 frame.
ObrazKlavesnice::ObrazKlavesnice(Druh druh, QWidget *parent)
    : QWidget(parent)
    , m_druh(druh)
{
    setObjectName(QStringLiteral("imgKlavesnice"));
    // The guide's picture lies at (120, 1800) of its window; the practice
    // panel's picture is a little wider and lower, its keys 15 twips further
    // left and 60 higher.
    const QRect g = obrazKlavesnicePruvodce();
    if (druh == Druh::Pruvodce) {
        m_posun = QPointF(-g.left(), -g.top());
        m_ramec = QSizeF(g.width(), g.height());
    } else {
        m_posun = QPointF(-g.left() - 15, -g.top() - 60);
        m_ramec = QSizeF(8835, 3480);
    }
    // Each paint covers every exposed pixel from a cached image, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int kod : klavesySObrazkem()) {
        if (druh == Druh::Panel) {
            // Created before its img1 sibling, the lit picture lies below it, so a key both
            // pressed and next shows as pressed.
            auto *o = new ObrazekKlavesy(this, kod, Dalsi);
            o->setObjectName(QStringLiteral("img2_%1").arg(kod));
            img2.insert(kod, o);
        }
        auto *o = new ObrazekKlavesy(this, kod, Stisknuta);
        o->setObjectName(QStringLiteral("img1_%1").arg(kod));
        img1.insert(kod, o);
    }
    // The resize reaches resizeEvent, which places the key pictures.
    resize(prirozenaVelikost());
}

QSize ObrazKlavesnice::prirozenaVelikost() const
{
    // The frame's twips are converted to pixels by twipsSize.
    return twipsSize(int(m_ramec.width()), int(m_ramec.height()));
}

// value() yields null for a code not in the set, so such codes are passed over.
void ObrazKlavesnice::ukazat(const QMap<int, ObrazekKlavesy *> &sada, const QList<int> &kody, bool videt)
{
    for (int kod : kody)
        if (ObrazekKlavesy *o = sada.value(kod))
            o->setVisible(videt);
}

void ObrazKlavesnice::skrytVse(const QMap<int, ObrazekKlavesy *> &sada)
{
    for (ObrazekKlavesy *o : sada)
        if (!o->isHidden())
            o->hide();
}

// QMap iterates in key order, so the codes come out ascending.
QList<int> ObrazKlavesnice::viditelne(const QMap<int, ObrazekKlavesy *> &sada)
{
    QList<int> k;
    for (auto it = sada.cbegin(); it != sada.cend(); ++it)
        if (!it.value()->isHidden())
            k.append(it.key());
    return k;
}

void ObrazKlavesnice::ukazatKlavesy(Sada sada, const QList<int> &kody, bool videt)
{
    ukazat(obrazky(sada), kody, videt);
}

void ObrazKlavesnice::skrytKlavesy(Sada sada)
{
    skrytVse(obrazky(sada));
}

QList<int> ObrazKlavesnice::viditelneKlavesy(Sada sada) const
{
    return viditelne(obrazky(sada));
}

QRect ObrazKlavesnice::obdelnikKlavesy(int kod) const
{
    // maObrazek gates the lookup; a code without a picture gives a null, empty QRect.
    return maObrazek(kod) ? naCelePixely(polohaVPruvodci(kod)) : QRect();
}

// Shifts into this picture's twips first, then scales x and y separately, so a widget with other
// proportions than m_ramec stretches the drawing.
QRectF ObrazKlavesnice::naPixely(const QRectF &twips) const
{
    const double sx = width() / m_ramec.width();
    const double sy = height() / m_ramec.height();
    return QRectF((twips.left() + m_posun.x()) * sx, (twips.top() + m_posun.y()) * sy, twips.width() * sx,
                  twips.height() * sy);
}

// The edges are rounded rather than the position and size, so rectangles that touch in twips still
// touch in pixels.
QRect ObrazKlavesnice::naCelePixely(const QRect &twips) const
{
    const QRectF r = naPixely(QRectF(twips));
    const int l = int(std::lround(r.left()));
    const int t = int(std::lround(r.top()));
    return QRect(l, t, int(std::lround(r.right())) - l, int(std::lround(r.bottom())) - t);
}

// img2 is empty for the guide, so only img1 is placed there.
void ObrazKlavesnice::rozmistit()
{
    for (auto *sada : {&img1, &img2})
        for (ObrazekKlavesy *o : *sada)
            o->setGeometry(naCelePixely(polohaVPruvodci(o->kod())));
}

// A null pixmap makes the next vrstva() call draw that layer again.
void ObrazKlavesnice::zahoditVrstvy()
{
    for (QPixmap &p : m_vrstvy)
        p = QPixmap();
}

void ObrazKlavesnice::resizeEvent(QResizeEvent *)
{
    zahoditVrstvy();
    rozmistit();
}

void ObrazKlavesnice::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        zahoditVrstvy();
    QWidget::changeEvent(event);
}

// The layer is drawn again when it is null, or when the widget's size or the device pixel ratio
// differ from the cached one, as after moving to another screen. The returned reference lasts
// until the layer is dropped or drawn again.
const QPixmap &ObrazKlavesnice::vrstva(int v, qreal dpr)
{
    QPixmap &p = m_vrstvy[v];
    const QSize velikost = (QSizeF(size()) * dpr).toSize();
    if (p.isNull() || p.size() != velikost || p.devicePixelRatio() != dpr) {
        p = QPixmap(velikost);
        p.setDevicePixelRatio(dpr);
        QPainter painter(&p);
        vykreslit(painter, v);
        ++m_pocetKresleni;
    }
    return p;
}

// v picks the look: in Klid no key is pressed or lit, while in Stisknuta or Dalsi every key with a
// code is.
void ObrazKlavesnice::vykreslit(QPainter &p, int v) const
{
    const qreal dpr = p.device()->devicePixelRatioF();
    p.fillRect(QRectF(0, 0, width(), height()), palette().color(QPalette::Window));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The smaller of the two scales keeps corner radii and edges in proportion when the widget is
    // stretched.
    const double jednotka = qMin(width() / m_ramec.width(), height() / m_ramec.height()); // px per twip
    const QRectF skrin = naZarizeni(naPixely(kSkrin), dpr);
    p.setPen(Qt::NoPen);
    p.setBrush(kBarvaSkrine);
    p.drawRoundedRect(skrin, 120 * jednotka, 120 * jednotka);

    const double zaobleni = qMax(1.0, 45 * jednotka);
    // The lower edge is 30 twips, snapped to device pixels, and at least one device pixel tall.
    const double stin = qMax(1.0 / dpr, std::round(30 * jednotka * dpr) / dpr);
    for (const KreslenaKlavesa &k : klavesy()) {
        QRectF c = naPixely(cepicka(k));
        // A picture copies only its own rectangle: keep the cap a pixel inside it.
        if (k.kod != 0) {
            // Without this inset, a cap could reach past the integer rectangle its picture copies,
            // and the picture would cut it off.
            const QRectF obr = QRectF(naCelePixely(polohaVPruvodci(k.kod))).adjusted(1, 1, -1, -1);
            c = c.intersected(obr);
        }
        c = naZarizeni(c, dpr);
        const bool stisknuta = v == Stisknuta && k.kod != 0;
        const bool dalsi = v == Dalsi && k.kod != 0;

        // The face leaves the stin band at the bottom uncovered, where the darker edge shows.
        QRectF plocha = c.adjusted(0, 0, 0, -stin);
        if (stisknuta) {
            // Pressed: no edge below, the cap sunk to the bottom.
            plocha.translate(0, stin);
            p.setBrush(kBarvaStinuStisknute);
            p.drawRoundedRect(c, zaobleni, zaobleni);
            p.setBrush(kBarvaStisknute);
            p.drawRoundedRect(plocha, zaobleni, zaobleni);
        } else {
            p.setBrush(dalsi ? kBarvaOkrajeDalsi : kBarvaStinu);
            p.drawRoundedRect(c, zaobleni, zaobleni);
            // Word keys and blank keys other than the space bar take the control colour.
            p.setBrush(dalsi ? kBarvaDalsi
                           : k.styl == Styl::Slovo || (k.styl == Styl::Prazdna && k.kod != kKodMezernik)
                           ? kBarvaOvladaci
                           : kBarvaKlavesy);
            if (dalsi) {
                // The lit face is inset at the sides and top so the darker edge frames it.
                const double okraj = qMax(1.0 / dpr, std::round(22 * jednotka * dpr) / dpr);
                p.drawRoundedRect(plocha.adjusted(okraj, okraj, -okraj, 0), zaobleni, zaobleni);
            } else {
                p.drawRoundedRect(plocha, zaobleni, zaobleni);
            }
        }

        // The home keys F and J have a bump the index fingers find.
        if (k.kod == 70 || k.kod == 74) {
            const double w = plocha.width() * 0.28;
            const QRectF h(plocha.center().x() - w / 2, plocha.bottom() - plocha.height() * 0.2, w,
                           qMax(1.0 / dpr, plocha.height() * 0.06));
            p.setBrush(stisknuta ? QColor(0xd0, 0xdc, 0xf0) : kBarvaStinu);
            p.drawRoundedRect(naZarizeni(h, dpr), h.height() / 2, h.height() / 2);
        }

        const double vyska = plocha.height();
        // Below 9 pixels a face is too small for a legend.
        if (vyska < 9 || k.styl == Styl::Prazdna)
            continue;
        p.setPen(stisknuta ? Qt::white : kBarvaPopisku);
        const QRectF text = plocha.adjusted(vyska * 0.16, vyska * 0.06, -vyska * 0.12, -vyska * 0.04);
        switch (k.styl) {
        case Styl::Pismeno:
            p.setFont(pismo(vyska * 0.46, true));
            p.drawText(text, Qt::AlignCenter, k.dolni);
            break;
        case Styl::Znak:
            // Accents and quotes are small glyphs: they get a larger size.
            p.setFont(pismo(vyska * (drobny(k.horni) ? 0.5 : 0.36), false));
            p.drawText(text, Qt::AlignLeft | Qt::AlignTop, k.horni);
            p.setFont(pismo(vyska * (drobny(k.dolni) ? 0.62 : 0.42), true));
            p.drawText(text, Qt::AlignRight | Qt::AlignBottom, k.dolni);
            break;
        case Styl::Slovo: {
            const QFont f = pismo(vyska * 0.32, false);
            p.setFont(f);
            // A word too wide for the face is cut with an ellipsis at its right end.
            const QString s = QFontMetrics(f).elidedText(k.dolni, Qt::ElideRight, int(text.width()));
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, s);
            break;
        }
        case Styl::Prazdna:
            break;
        }
        p.setPen(Qt::NoPen);
    }
}

// Only the exposed rectangles are copied, each scaled by dpr to find its source in the rest layer.
void ObrazKlavesnice::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QPixmap &pm = vrstva(Klid, devicePixelRatioF());
    const qreal dpr = pm.devicePixelRatio();
    for (const QRect &r : event->region())
        p.drawPixmap(QRectF(r), pm, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
}

// Each picture starts hidden and lets mouse events pass through to the keyboard.
ObrazekKlavesy::ObrazekKlavesy(ObrazKlavesnice *obraz, int kod, int vrstva)
    : QWidget(obraz)
    , m_obraz(obraz)
    , m_kod(kod)
    , m_vrstva(vrstva)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ObrazekKlavesy::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    // The source is offset by the picture's own position, so it shows exactly the pixels of its
    // key in the chosen layer.
    const QPixmap &pm = m_obraz->vrstva(m_vrstva, devicePixelRatioF());
    const qreal dpr = pm.devicePixelRatio();
    const QPoint o = pos();
    for (const QRect &r : event->region())
        p.drawPixmap(QRectF(r), pm,
                     QRectF((o.x() + r.x()) * dpr, (o.y() + r.y()) * dpr, r.width() * dpr, r.height() * dpr));
}

int kodKlavesy(const QKeyEvent &event)
{
    return kodKlavesy(event.nativeScanCode(), event.key());
}

// Meta is not counted.
bool drziModifikator(Qt::KeyboardModifiers modifikatory)
{
    return modifikatory & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}
