#pragma once
// Placing widgets in twips: a control's left, top, width and height are given
// and read in twips, as every window of the program is laid out.

#include "platform/twips.h"

#include <QWidget>

namespace polohy {

inline void umistit(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twipsToPx(left), twipsToPx(top), qMax(0, twipsToPx(width)), qMax(0, twipsToPx(height)));
}
// A place given as a rectangle in twips.
inline void umistit(QWidget *w, const QRect &r)
{
    umistit(w, r.x(), r.y(), r.width(), r.height());
}
inline int leva(const QWidget *w)
{
    return pxToTwips(w->x());
}
inline int horni(const QWidget *w)
{
    return pxToTwips(w->y());
}
inline int sirka(const QWidget *w)
{
    return pxToTwips(w->width());
}
inline int vyska(const QWidget *w)
{
    return pxToTwips(w->height());
}

} // namespace polohy
