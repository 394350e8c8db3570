#pragma once
// Geometry is given in twips; 15 twips are one pixel at 96 dpi. Qt scales
// logical pixels for high-DPI screens itself.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

constexpr int kTwipsPerPixel = 15;

inline int twipsToPx(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}
inline int pxToTwips(int px)
{
    return px * kTwipsPerPixel;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}
inline QSize twipsSize(int width, int height)
{
    return QSize(twipsToPx(width), twipsToPx(height));
}
