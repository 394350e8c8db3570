/*
 * Builds the modal keyboard guide: an information strip with a drawn icon and text, a boxed rule,
 * a description line and the keyboard picture. eventFilter catches key presses and releases that
 * reach the dialog or the picture box. It turns them into key codes, and stiskVPruvodci and
 * uvolneneKlavesy decide which pictures light or go out and what lblPopis says. ukazat builds the
 * dialog on the stack, focuses the picture box and blocks in exec.
 */
#include "frmklavesnice.h"

#include "app/context.h"
#include "keyboard/klavesy.h"
#include "keyboard/obrazklavesnice.h"
#include "platform/okna.h"
#include "platform/polohy.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

// The information picture: a blue disc with a white "i".
class Informace : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Scales with the widget. For 32×32, d is 30, so the disc sits one pixel in from each edge and
    // the outline is max(1, 30/24) = 1.25 px. The dot is 5.04 px wide, 5.4 px below the disc top,
    // and the stem is 4.2 px wide and 12.6 px tall, 12 px below it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double d = qMin(width(), height()) - 2;
        const QRectF kruh((width() - d) / 2, (height() - d) / 2, d, d);
        p.setPen(QPen(QColor(0x1c, 0x3f, 0x78), qMax(1.0, d / 24)));
        p.setBrush(QColor(0x3d, 0x6f, 0xb6));
        p.drawEllipse(kruh);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const double w = d * 0.14;
        p.drawEllipse(QRectF(kruh.center().x() - w * 0.6, kruh.top() + d * 0.18, w * 1.2, w * 1.2));
        p.drawRoundedRect(QRectF(kruh.center().x() - w / 2, kruh.top() + d * 0.40, w, d * 0.42), w / 3, w / 3);
    }
};

} // namespace

using polohy::umistit;

frmKlavesnice::frmKlavesnice(QWidget *parent)
    : QDialog(parent)
    , imgKlavesnice(new ObrazKlavesnice(ObrazKlavesnice::Druh::Pruvodce, this))
{
    setObjectName(QStringLiteral("frmKlavesnice"));
    setWindowTitle(QStringLiteral("Klávesnice ..."));
    pripravitDialog(this, 9000, 5535);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setFrameShadow(QFrame::Sunken);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->setAutoFillBackground(true);
    QPalette pal = Picture1->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(pal);
    // Picture1 is the only focusable widget, so the keys land on this frame and on its event
    // filter.
    umistit(Picture1, 90, 90, 8835, 780);

    auto *info = new Informace(Picture1);
    umistit(info, 105, 150, 480, 480);
    auto *text
        = new QLabel(QStringLiteral("Tady je pro Vás zobrazena česká klávesnice a její rozložení českých kláves. "
                                    "Stisknutím určité klávesy se zobrazí poloha tlačítka s příslušným dialektem. "
                                    "Takto zjistíte, kterým prstem, kterou klávesu stisknout."),
                     Picture1);
    text->setObjectName(QStringLiteral("lblInformace"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The icon and text are children of Picture1, so these positions are relative to the strip.
    // The width 8835 - 690 - 120 = 8025 stops the text 120 twips short of the strip's right edge.
    umistit(text, 690, 45, 8835 - 690 - 120, 690);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFrameShape(QFrame::Box);
    Label2->setLineWidth(1);
    // Label2 gets no text; its one-pixel box frame, 60 twips tall, is what shows.
    umistit(Label2, 105, 960, 8820, 60);

    lblPopis = new QLabel(this);
    lblPopis->setObjectName(QStringLiteral("lblPopis"));
    lblPopis->setTextFormat(Qt::PlainText);
    lblPopis->setAlignment(Qt::AlignCenter);
    lblPopis->setWordWrap(true);
    umistit(lblPopis, 120, 1200, 8805, 495);

    umistit(imgKlavesnice, obrazKlavesnicePruvodce());

    // Only the picture box takes the focus.
    for (QWidget *w : findChildren<QWidget *>())
        if (w != Picture1)
            w->setFocusPolicy(Qt::NoFocus);
    // The focus loop above must run after every child exists; a widget added later keeps its own
    // focus policy.
    installEventFilter(this);
    Picture1->installEventFilter(this);
}

bool frmKlavesnice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this && watched != Picture1)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *k = static_cast<QKeyEvent *>(event);
        // A key the guide does not describe gives an empty StiskVPruvodci, so the text clears and
        // nothing lights.
        const StiskVPruvodci s = stiskVPruvodci(kodKlavesy(*k), drziModifikator(k->modifiers()));
        lblPopis->setText(s.popis);
        imgKlavesnice->ukazatKlavesy(ObrazKlavesnice::Sada::Stisknute, s.rozsvitit);
        return true;
    }
    case QEvent::KeyRelease: {
        const auto *k = static_cast<QKeyEvent *>(event);
        // A held key repeats as release and press: only its last release counts.
        if (!k->isAutoRepeat()) {
            // The modifiers read at release decide whether the Shift pictures go out too:
            // releasing A while Ctrl is held puts out only A.
            imgKlavesnice->ukazatKlavesy(ObrazKlavesnice::Sada::Stisknute,
                                         uvolneneKlavesy(kodKlavesy(*k), drziModifikator(k->modifiers())), false);
            lblPopis->clear();
        }
        return true;
    }
    case QEvent::WindowDeactivate:
        // Keys released in another window never reach this one.
        if (watched == this) {
            imgKlavesnice->skrytKlavesy(ObrazKlavesnice::Sada::Stisknute);
            lblPopis->clear();
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmKlavesnice::ukazat(QWidget *parent)
{
    frmKlavesnice dlg(parent);
    vycentrovat(&dlg, *app().platform);
    // Focusing before exec makes the very first key reach Picture1's filter.
    dlg.Picture1->setFocus();
    dlg.exec();
}
