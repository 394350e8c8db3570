/*
 * Lays out and drives an on-screen keyboard: a keyboard picture centred in the panel, a framed
 * hint strip above it, and optional frames on either side. Hint calls light the Dalsi key set and
 * write the finger text, shrinking its font until it fits. Key events from the watched typing box
 * reach eventFilter and light or clear the Stisknute set. rozmistit recomputes every geometry on
 * construction, on resize and when side frames are set, then refits the hint font, so the strip's
 * height decides the text size.
 */
#include "panelklavesnice.h"

#include "keyboard/klavesy.h"
#include "platform/twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kVyskaPopisu = 360; // twips
constexpr int kMezera = 200;      // twips
} // namespace

PanelKlavesnice::PanelKlavesnice(QWidget *parent)
    : QWidget(parent)
    , imgKlavesnice(new ObrazKlavesnice(ObrazKlavesnice::Druh::Panel, this))
{
    setObjectName(QStringLiteral("picKlavesnice"));

    lblPopis1 = new QLabel(this);
    lblPopis1->setObjectName(QStringLiteral("lblPopis1"));
    lblPopis1->setFrameShape(QFrame::StyledPanel);
    lblPopis1->setAutoFillBackground(true);
    QPalette pal = lblPopis1->palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xfb, 0xeb));
    lblPopis1->setPalette(pal);

    // The text label is a child of the strip, not of the panel, so rozmistit places it at the
    // strip's contentsRect, inside the frame.
    lblPopis = new QLabel(lblPopis1);
    lblPopis->setObjectName(QStringLiteral("lblPopis"));
    lblPopis->setTextFormat(Qt::PlainText);
    lblPopis->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    lblPopis->setFont(f);
    pal = lblPopis->palette();
    pal.setColor(QPalette::WindowText, QColor(0x1c, 0x3f, 0x78));
    lblPopis->setPalette(pal);

    // Lays everything out once here; later layouts come from resizeEvent and umistitBocni.
    rozmistit();
}

int PanelKlavesnice::Klavesnice(const QString &radek, int napsano)
{
    // An index outside the line yields 0 without touching the pictures, e.g. napsano 5 on a
    // 5-character line that is fully typed.
    if (napsano < 0 || napsano >= radek.size())
        return 0;
    return ukazatNapovedu(radek.at(napsano));
}

int PanelKlavesnice::ukazatNapovedu(QChar znak)
{
    const std::optional<Napoveda> n = napovedaZnaku(znak);
    if (!n)
        return 0;
    imgKlavesnice->ukazatKlavesy(ObrazKlavesnice::Sada::Dalsi, n->klavesy);
    // Only a changed finger text is set and refitted, since refitting measures the text at each
    // candidate pixel size.
    if (lblPopis->text() != n->prst) {
        lblPopis->setText(n->prst);
        prizpusobitPopis();
    }
    return n->hlavni;
}

void PanelKlavesnice::skrytZvyrazneni()
{
    imgKlavesnice->skrytKlavesy(ObrazKlavesnice::Sada::Dalsi);
}

void PanelKlavesnice::zhasnout()
{
    imgKlavesnice->skrytKlavesy(ObrazKlavesnice::Sada::Dalsi);
    imgKlavesnice->skrytKlavesy(ObrazKlavesnice::Sada::Stisknute);
    lblPopis->clear();
}

void PanelKlavesnice::ukazatKlavesnici(bool ukazat)
{
    imgKlavesnice->setVisible(ukazat);
    lblPopis1->setVisible(ukazat);
}

void PanelKlavesnice::uvolnitKlavesy()
{
    imgKlavesnice->skrytKlavesy(ObrazKlavesnice::Sada::Stisknute);
}

void PanelKlavesnice::klavesaDolu(const QKeyEvent &event)
{
    imgKlavesnice->ukazatKlavesy(ObrazKlavesnice::Sada::Stisknute,
                                 stisknuteKlavesy(kodKlavesy(event), drziModifikator(event.modifiers())));
}

void PanelKlavesnice::klavesaNahoru(const QKeyEvent &event)
{
    // While a key is held, auto-repeat sends release and press pairs; skipping those releases
    // keeps the held key's picture lit.
    if (event.isAutoRepeat())
        return;
    imgKlavesnice->ukazatKlavesy(ObrazKlavesnice::Sada::Stisknute,
                                 uvolneneKlavesy(kodKlavesy(event), drziModifikator(event.modifiers())), false);
}

void PanelKlavesnice::sledovat(QWidget *pole)
{
    // The old box stops being filtered before the new one is watched, so only one box drives the
    // pictures; m_pole is a QPointer and becomes null once its box is destroyed, so the removal is
    // then skipped.
    if (m_pole)
        m_pole->removeEventFilter(this);
    m_pole = pole;
    if (pole)
        pole->installEventFilter(this);
}

bool PanelKlavesnice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pole) {
        switch (event->type()) {
        case QEvent::KeyPress:
            klavesaDolu(*static_cast<QKeyEvent *>(event));
            break;
        case QEvent::KeyRelease:
            klavesaNahoru(*static_cast<QKeyEvent *>(event));
            break;
        case QEvent::FocusOut:
            // Releases of keys held when focus leaves never reach the box, so every pressed
            // picture is cleared here.
            uvolnitKlavesy();
            break;
        default:
            break;
        }
    }
    // Events are only observed and the base filter's answer is returned, so the box still gets its
    // keys and focus changes.
    return QWidget::eventFilter(watched, event);
}

void PanelKlavesnice::umistitBocni(QWidget *vlevo, QWidget *vpravo)
{
    m_vlevo = vlevo;
    m_vpravo = vpravo;
    // Each frame is reparented so that move() in rozmistit works in panel coordinates; a null
    // frame is skipped.
    for (QWidget *w : {vlevo, vpravo})
        if (w && w->parentWidget() != this)
            w->setParent(this);
    rozmistit();
}

void PanelKlavesnice::resizeEvent(QResizeEvent *)
{
    rozmistit();
}

void PanelKlavesnice::prizpusobitPopis()
{
    // One line: a long hint (a capital with háček names four keys) gets a
    // smaller font rather than losing its ends.
    const int plne = qMax(8, lblPopis1->height() * 13 / 24);
    QFont f = lblPopis->font();
    int px = plne;
    const int misto = lblPopis->width() - 8;
    // Tries sizes downward from plne until the text fits the label's width less 8 px; e.g. a 48 px
    // strip gives plne 26, and if no size above 8 fits, the loop ends at 8.
    for (; px > 8; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(lblPopis->text()) <= misto)
            break;
    }
    f.setPixelSize(px);
    if (f != lblPopis->font())
        lblPopis->setFont(f);
}

void PanelKlavesnice::rozmistit()
{
    const int mezera = twipsToPx(kMezera);
    const int popis = twipsToPx(kVyskaPopisu);
    const QSize prirozena = imgKlavesnice->prirozenaVelikost();
    // The wider side frame plus one gap is reserved on both sides, so the keyboard stays centred.
    int bok = 0;
    for (QWidget *w : {m_vlevo.data(), m_vpravo.data()})
        if (w)
            bok = qMax(bok, w->width() + mezera);

    // The keyboard at its own size, smaller only when the panel is.
    const double s = qBound(0.25,
                            std::min({1.0, double(width() - 2 * bok) / prirozena.width(),
                                      double(height() - 2 * (popis + mezera)) / prirozena.height()}),
                            1.0);
    // s is the smallest of 1, the width between the side reserves, and the height left after a
    // strip and gap above and below, clamped to 0.25..1; e.g. a natural 800×300 keyboard in a 700
    // px wide panel with no frames and room in height gives s 0.875 and 700×263.
    const int kw = int(std::lround(prirozena.width() * s));
    const int kh = int(std::lround(prirozena.height() * s));
    const int kl = (width() - kw) / 2;
    const int kt = (height() - kh) / 2;
    imgKlavesnice->setGeometry(kl, kt, kw, kh);
    lblPopis1->setGeometry(kl, kt - popis - mezera, kw, popis);
    lblPopis->setGeometry(lblPopis1->contentsRect());
    prizpusobitPopis();

    // Side frames are centred on a line one gap above the panel's middle.
    const int stred = height() / 2 - mezera;
    if (m_vlevo)
        m_vlevo->move(kl - mezera - m_vlevo->width(), stred - m_vlevo->height() / 2);
    if (m_vpravo)
        m_vpravo->move(kl + kw + mezera, stred - m_vpravo->height() / 2);
}
