/*
 * Builds the widgets the identity windows share and the helpers they call around the identity list
 * and the wait state. ramecekNapovedy and oddelovac only create children of the given parent and
 * place them through polohy::umistit. vybiratPriZamereni attaches a focus filter owned by the box.
 * ukazatPraci pushes or pops the application's override cursor, so each call with true must be
 * matched by one with false. naplnitSeznamIdentit and vybranaVSeznamu write and read the selection
 * that the windows take as the chosen identity, and every store access goes through a fresh
 * UlozisteIdentit built from the application context.
 */
#include "dialogy.h"

#include "app/context.h"
#include "platform/fso.h"
#include "platform/store.h"

#include "identities/identity.h"
#include "platform/obrazky.h"
#include "platform/polohy.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

namespace {

// Event filter that makes a QLineEdit select its whole text when it receives the focus.
class VyberPriZamereni : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus, which places the cursor.
            if (auto *box = qobject_cast<QLineEdit *>(watched))
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
        // Returning false lets the focus event go on to the box, so the box still handles it as
        // usual.
        return false;
    }
};

} // namespace

QFrame *ramecekNapovedy(QWidget *parent, int left, int top, int width, int height, const QString &text)
{
    auto *ramecek = new QFrame(parent);
    ramecek->setObjectName(QStringLiteral("Picture1"));
    ramecek->setFrameShape(QFrame::Box);
    ramecek->setFrameShadow(QFrame::Sunken);
    polohy::umistit(ramecek, left, top, width, height);

    auto *obrazek = new Obrazek(
        [](QPainter &p, const QRect &r) {
            // The icon is drawn in the largest square that fits the picture's rectangle, centred
            // on both axes, so it keeps its proportions whatever size umistit gives.
            const int strana = qMin(r.width(), r.height());
            const QRect ctverec(r.left() + (r.width() - strana) / 2, r.top() + (r.height() - strana) / 2, strana,
                                strana);
            QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).paint(&p, ctverec);
        },
        ramecek);
    obrazek->setObjectName(QStringLiteral("imgInformace"));
    // The picture is centred vertically in the frame, with at least 60 above it. For a frame 945
    // high, (945 - 750) / 2 = 97 is the top; for 915 it is 82; for any height under 870 the top
    // stays 60.
    const int okraj = qMax(60, (height - 750) / 2);
    polohy::umistit(obrazek, 60, okraj, 855, 750);

    auto *napoveda = new QLabel(text, ramecek);
    napoveda->setObjectName(QStringLiteral("lblNapoveda"));
    // Shown as it is: never read as rich text.
    napoveda->setTextFormat(Qt::PlainText);
    napoveda->setWordWrap(true);
    napoveda->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The text fills the frame to the right of the picture, from 975 to 60 short of the right
    // edge, with 15 above and below. For a frame 4470 wide the label is 4470 - 975 - 60 = 3435
    // wide.
    polohy::umistit(napoveda, 975, 15, width - 975 - 60, height - 30);
    return ramecek;
}

QLabel *oddelovac(QWidget *parent, const QString &name, int left, int top, int width)
{
    auto *cara = new QLabel(parent);
    cara->setObjectName(name);
    cara->setFrameShape(QFrame::Box);
    cara->setLineWidth(1);
    polohy::umistit(cara, left, top, width, 60);
    return cara;
}

void vybiratPriZamereni(QLineEdit *box)
{
    // The filter is a child of the box, so it is deleted together with the box.
    box->installEventFilter(new VyberPriZamereni(box));
}

// Qt keeps override cursors on a stack, so the windows call this only when their m_cekani flag
// changes, which pairs each push with exactly one pop.
void ukazatPraci(bool pracuje, std::initializer_list<QWidget *> ovladace)
{
    if (pracuje)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    for (QWidget *w : ovladace)
        w->setEnabled(!pracuje);
}

UlozisteIdentit ulozisteIdentit()
{
    // A new store object on each call, built over the context's store and file service; nothing is
    // cached here.
    return UlozisteIdentit(*app().store, *app().fso);
}

void naplnitSeznamIdentit(QListWidget *seznam, const QString &vybrat)
{
    // Signals are blocked while the list is rebuilt, so clearing and selecting emit no
    // itemSelectionChanged and the windows' click handlers do not run.
    const QSignalBlocker blok(seznam);
    seznam->clear();
    for (const QString &jmeno : ulozisteIdentit().SeznamIdentit()) {
        seznam->addItem(jmeno);
        // The name is compared without regard to case, so asking for "petr" selects an entry spelt
        // "Petr".
        if (!vybrat.isEmpty() && QString::compare(jmeno, vybrat, Qt::CaseInsensitive) == 0)
            seznam->item(seznam->count() - 1)->setSelected(true);
    }
    // With nothing matched, the current row is cleared as well, so no item is current and
    // vybranaVSeznamu gives "".
    if (seznam->selectedItems().isEmpty())
        seznam->setCurrentRow(-1, QItemSelectionModel::Clear);
    else
        seznam->setCurrentItem(seznam->selectedItems().first());
}

QString vybranaVSeznamu(const QListWidget *seznam)
{
    const QList<QListWidgetItem *> vybrane = seznam->selectedItems();
    // The first selected item's text; the windows create these lists with single selection.
    return vybrane.isEmpty() ? QString() : vybrane.first()->text();
}
