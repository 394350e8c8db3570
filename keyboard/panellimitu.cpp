/*
 * Builds the limit-indicator group box from two matching halves, speed above and errors below, and
 * refreshes them from a 50 ms timer. Each half has a caption and a white field holding a coloured
 * box with a triangle mark over its middle. The box holds a full-width background label and a
 * bordered front bar whose width shows the value, and below sit a number and a percentage. On each
 * tick, tik asks the vstup callback for the practice state and passes it with the last shown state
 * to krokLimitu. It shows whatever comes back; zobrazit writes only the widths and texts that
 * differ and then stores the state.
 */
#include "panellimitu.h"

#include "platform/casovac.h"
#include "platform/ovladace.h"
#include "platform/polohy.h"

#include <QLabel>
#include <QPainter>

namespace {

// A plain child widget with the given object name, given its background colour by pozadi.
QWidget *pole(QWidget *rodic, const QString &jmeno, const QColor &barva)
{
    auto *w = new QWidget(rodic);
    w->setObjectName(jmeno);
    pozadi(w, barva);
    return w;
}

// A label with an opaque background of the given colour and black text; okraj adds a 1 px box
// frame, which only the front bars get.
QLabel *pruh(QWidget *rodic, const QString &jmeno, const QColor &barva, bool okraj)
{
    QLabel *l = popisek(rodic, jmeno);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, barva);
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    if (okraj) {
        l->setFrameShape(QFrame::Box);
        l->setLineWidth(1);
    }
    return l;
}

// The middle mark: a small dark triangle pointing at the middle of the box.
class Stred : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The triangle spans the widget's whole top edge and its tip sits at the middle of the bottom
    // edge, so the tip marks the widget's horizontal centre.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1c, 0x3f, 0x78));
        const QPointF body[3] = {{0, 0}, {qreal(width()), 0}, {width() / 2.0, qreal(height())}};
        p.drawPolygon(body, 3);
    }
};

const QColor kZelena(0, 192, 0);
const QColor kCervena(255, 0, 0);

} // namespace

using polohy::umistit;

PanelLimitu::PanelLimitu(QWidget *parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("frmLimity"));
    setFixedSize(twipsSize(2535, 4080));

    QFont cisla;
    cisla.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    cisla.setPointSizeF(9.75);

    // Two halves alike: caption, white panel with the box and its middle mark,
    // the number and the share of the limit.
    struct Polovina {
        // References to the panel's own pointer members: the lambda assigns through them, so each
        // half's widgets land in its named fields.
        QLabel *&titulek;
        QWidget *&box;
        QWidget *&stred;
        QLabel *&pozadi;
        QLabel *&pruhVpredu;
        QLabel *&cislo;
        QLabel *&procento;
    };
    // Vertical positions are offsets from the half's top; caption, white field, and number row
    // follow at 0, 300 and 990 below it.
    auto postavit = [&](int top, const QString &titulek, const QString &jmenoTitulku, const QString &jmenoBoxu,
                        const QString &jmenoStredu, const QString &jmenoPozadi, const QColor &barvaPozadi,
                        const QString &jmenoPruhu, const QColor &barvaPruhu, const QString &jmenoCisla,
                        const QString &jmenoProcenta, const Polovina &h) {
        h.titulek = popisek(this, jmenoTitulku, titulek);
        umistit(h.titulek, 120, top, 2295, 255);
        QWidget *bile = pole(this, jmenoBoxu + QStringLiteral("Pole"), Qt::white);
        umistit(bile, 120, top + 300, 2295, 615);
        h.box = pole(bile, jmenoBoxu, barvaPozadi);
        umistit(h.box, 300, 165, kSirkaBoxuLimitu, 375);
        h.stred = new Stred(bile);
        h.stred->setObjectName(jmenoStredu);
        // Centred over the box: the box starts at 300, so its middle minus half the mark's width
        // of 120 puts the tip over the box's middle.
        umistit(h.stred, 300 + kSirkaBoxuLimitu / 2 - 60, 30, 120, 105);
        h.pozadi = pruh(h.box, jmenoPozadi, barvaPozadi, false);
        umistit(h.pozadi, 0, 0, kSirkaBoxuLimitu, 375);
        // The front bar starts kPresahPruhu left of the box; the box clips its children, so that
        // part and its left border stay hidden. Later only its width changes.
        h.pruhVpredu = pruh(h.box, jmenoPruhu, barvaPruhu, true);
        umistit(h.pruhVpredu, -kPresahPruhu, 0, kSirkaPruhuVKlidu, 375);
        h.cislo = popisek(this, jmenoCisla, QStringLiteral("0"));
        h.cislo->setFont(cisla);
        umistit(h.cislo, 120, top + 990, 1095, 285);
        h.procento = popisek(this, jmenoProcenta, QStringLiteral("0 %"));
        h.procento->setFont(cisla);
        h.procento->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        umistit(h.procento, 1215, top + 990, 1200, 285);
    };
    // The colours swap between halves: speed draws a green bar over red, errors a red bar over
    // green, and zobrazit resizes lblZRychlost and lblCChyby to match.
    postavit(465, QStringLiteral("Limit rychlosti úhozů "), QStringLiteral("lblLimitRychlosti"),
             QStringLiteral("picLimitRychlosti"), QStringLiteral("picStred1"), QStringLiteral("lblCRychlost"), kCervena,
             QStringLiteral("lblZRychlost"), kZelena, QStringLiteral("lblRychlost"),
             QStringLiteral("lblProcentoRychlosti"),
             {lblLimitRychlosti, picLimitRychlosti, picStred1, lblCRychlost, lblZRychlost, lblRychlost,
              lblProcentoRychlosti});
    postavit(2325, QStringLiteral("Limit procenta chyb"), QStringLiteral("lblLimitChyb"),
             QStringLiteral("picLimitChyby"), QStringLiteral("picStred2"), QStringLiteral("lblZChyby"), kZelena,
             QStringLiteral("lblCChyby"), kCervena, QStringLiteral("lblChyby"), QStringLiteral("lblProcentoChyb"),
             {lblLimitChyb, picLimitChyby, picStred2, lblZChyby, lblCChyby, lblChyby, lblProcentoChyb});

    // What the shares of the limits mean, on every part of each half.
    const QString vyznamRychlosti = QStringLiteral(
        "Rychlost (úhozy za minutu) a o kolik procent je nad limitem (kladné číslo) nebo pod ním (záporné).\n"
        "0 % je přesně limit; zelený pruh dosahuje ke značce uprostřed právě na limitu.");
    const QString vyznamChyb = QStringLiteral(
        "Procento chyb a o kolik procent je nad limitem (kladné číslo) nebo pod ním (záporné).\n"
        "-100 % znamená žádnou chybu, 0 % právě limit; červený pruh dosahuje ke značce uprostřed na limitu.");
    // Every widget of a half carries the same tooltip, so hovering anywhere on that half explains
    // it.
    for (QWidget *w : std::initializer_list<QWidget *>{lblLimitRychlosti, picLimitRychlosti, picStred1, lblCRychlost,
                                                       lblZRychlost, lblRychlost, lblProcentoRychlosti})
        w->setToolTip(vyznamRychlosti);
    for (QWidget *w : std::initializer_list<QWidget *>{lblLimitChyb, picLimitChyby, picStred2, lblZChyby, lblCChyby,
                                                       lblChyby, lblProcentoChyb})
        w->setToolTip(vyznamChyb);

    // Ticks every 50 ms, about twenty times a second, but only once spustit has started it.
    tmrLimit = new Casovac(QStringLiteral("tmrLimit"), 50, this);
    tmrLimit->setHandler([this] { tik(); });
}

void PanelLimitu::spustit()
{
    // Starting only when off leaves a running timer alone, so calling this on every keystroke is
    // harmless.
    if (!tmrLimit->Enabled())
        tmrLimit->start();
}

void PanelLimitu::zastavit()
{
    tmrLimit->stop();
}

bool PanelLimitu::bezi() const
{
    return tmrLimit->Enabled();
}

void PanelLimitu::doKlidu()
{
    // A default-built UkazateleLimitu is the rest state; passing it through zobrazit also stores
    // it as the last shown state.
    zobrazit(UkazateleLimitu{});
}

void PanelLimitu::tik()
{
    // Without a vstup callback a tick does nothing.
    if (!vstup)
        return;
    // krokLimitu gets the previous state in m_stav; when it gives nothing back, the display stays
    // as it is.
    if (const std::optional<UkazateleLimitu> u = krokLimitu(vstup(), m_stav))
        zobrazit(*u);
}

void PanelLimitu::zobrazit(const UkazateleLimitu &u)
{
    auto sirka = [](QLabel *l, int twips) {
        // Bar widths come in twips; the resize is skipped when the pixel width already matches, as
        // setText is for an equal text, to avoid needless repaints.
        const int px = twipsToPx(twips);
        if (l->width() != px)
            l->resize(px, l->height());
    };
    auto text = [](QLabel *l, const QString &t) {
        if (l->text() != t)
            l->setText(t);
    };
    sirka(lblZRychlost, u.sirkaZRychlost);
    sirka(lblCChyby, u.sirkaCChyby);
    text(lblRychlost, u.rychlost);
    text(lblChyby, u.chyby);
    text(lblProcentoRychlosti, u.procentoRychlosti);
    text(lblProcentoChyb, u.procentoChyb);
    // Stored after the controls are updated; the next tick and zobrazeno read it.
    m_stav = u;
}
