#pragma once
// Colour values of the settings store as screen colours.

#include "platform/colors.h"

#include <QColor>

inline QColor toQColor(qint32 value)
{
    return QColor(QRgb(rgbOf(value)));
}
inline qint32 fromQColor(const QColor &color)
{
    return fromRgb(color.rgb() & 0xFFFFFFu);
}
