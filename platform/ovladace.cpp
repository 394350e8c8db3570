#include "ovladace.h"

#include "platform/polohy.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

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
    w->setAutoFillBackground(true);
}
