/*
 * Builds named controls that polohy::umistit places in twips, and fits a finished window's texts
 * to their places. vejitSeDoMist walks every label and button under a window, nested ones
 * included. Each control whose text textSeVejde finds cut is shrunk a quarter point at a time. A
 * wrapped label that is still cut at the smallest size may then grow downwards into free space of
 * its parent.
 */
#include "ovladace.h"

#include "platform/polohy.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// Shared by both line builders, which differ only in shape and height. The frame is sunken and
// placed in twips.
QFrame *vodorovna(QWidget *parent, const QString &name, QFrame::Shape tvar, int left, int top, int width, int height)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(tvar);
    f->setFrameShadow(QFrame::Sunken);
    polohy::umistit(f, left, top, width, height);
    return f;
}

} // namespace

QLabel *popisek(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel *popisek(QWidget *parent, const QString &name, const QString &text, int left, int top, int width, int height)
{
    QLabel *l = popisek(parent, name, text);
    polohy::umistit(l, left, top, width, height);
    return l;
}

QPushButton *tlacitko(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                      int height)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Without this, a button that took the focus would become the default one and take Enter.
    b->setAutoDefault(false);
    polohy::umistit(b, left, top, width, height);
    return b;
}

QFrame *cara(QWidget *parent, const QString &name, int left, int top, int width)
{
    return vodorovna(parent, name, QFrame::HLine, left, top, width, 30);
}

QFrame *dvojitaCara(QWidget *parent, const QString &name, int left, int top, int width)
{
    return vodorovna(parent, name, QFrame::Box, left, top, width, 60);
}

void pozadi(QWidget *w, const QColor &barva)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, barva);
    w->setPalette(p);
    // Without auto-fill the palette's Window colour would not be painted behind the widget.
    w->setAutoFillBackground(true);
}

bool textSeVejde(const QLabel *popisek)
{
    const QFontMetrics fm(popisek->font());
    const QRect misto = popisek->contentsRect();
    // A wrapping label is measured by the height its wrapped text needs inside the contents
    // rectangle. Any other label is measured by the width of its text on one line.
    if (popisek->wordWrap())
        return fm.boundingRect(misto, int(popisek->alignment()) | Qt::TextWordWrap, popisek->text()).height()
            <= misto.height();
    return fm.horizontalAdvance(popisek->text()) <= misto.width();
}

bool textSeVejde(const QAbstractButton *tlacitko)
{
    // The size hint includes the button's frame, or its box for a check box, so it is compared
    // with the full width.
    return tlacitko->sizeHint().width() <= tlacitko->width();
}

namespace {

// Steps of 0.25 point down to 7 points; qMax makes the last step land on 7 exactly. Example: 8 pt
// that never fits goes 7.75, 7.5, 7.25, 7.0 and stops there.
template <typename T> void zmensitDoMista(T *ovladac)
{
    constexpr double kNejmensi = 7.0;
    if (ovladac->text().isEmpty())
        return;
    QFont pismo = ovladac->font();
    // A font sized in pixels reports no point size, so there is nothing to shrink.
    if (pismo.pointSizeF() <= 0)
        return;
    while (!textSeVejde(ovladac) && pismo.pointSizeF() > kNejmensi) {
        pismo.setPointSizeF(qMax(kNejmensi, pismo.pointSizeF() - 0.25));
        ovladac->setFont(pismo);
    }
}

} // namespace

// A wrapped caption that is still cut at the smallest size takes the lines it
// needs, when nothing of its window lies below it there.
static void prodlouzitDoVolna(QLabel *popisek)
{
    if (!popisek->wordWrap() || textSeVejde(popisek) || !popisek->parentWidget())
        return;
    const QFontMetrics fm(popisek->font());
    const QRect misto = popisek->contentsRect();
    // The widget's height minus its contents height adds back the frame and margins. The new
    // height is therefore a widget height, not a contents height.
    const int potreba = fm.boundingRect(misto, int(popisek->alignment()) | Qt::TextWordWrap, popisek->text()).height()
        + (popisek->height() - misto.height());
    const QRect nove(popisek->x(), popisek->y(), popisek->width(), potreba);
    // Only the strip below the present bottom edge has to be free; the label's own area is already
    // its own.
    const QRect pridane(nove.left(), popisek->geometry().bottom() + 1, nove.width(), potreba - popisek->height());
    for (const QWidget *soused : popisek->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (soused != popisek && soused->geometry().intersects(pridane))
            return;
    // The lengthened label must still lie wholly inside its parent, or it stays as it was.
    if (!popisek->parentWidget()->rect().contains(nove))
        return;
    popisek->setGeometry(nove);
}

void vejitSeDoMist(QWidget *okno)
{
    // Shrinking comes first, so a label is lengthened only when even the smallest size could not
    // fit it.
    for (QLabel *popisek : okno->findChildren<QLabel *>()) {
        zmensitDoMista(popisek);
        prodlouzitDoVolna(popisek);
    }
    for (QAbstractButton *tlacitko : okno->findChildren<QAbstractButton *>())
        zmensitDoMista(tlacitko);
}
