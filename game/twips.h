// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>

// The design is laid out in twips; Qt places widgets in device-independent pixels.
// At 96 dpi a pixel is 15 twips, and Qt scales the pixels on high-density screens.
namespace Twips {
constexpr double perPixel = 15.0;

inline int toPixels(double twips)
{
    return qRound(twips / perPixel);
}
inline QPoint point(double left, double top)
{
    return {toPixels(left), toPixels(top)};
}
inline QSize size(double width, double height)
{
    return {toPixels(width), toPixels(height)};
}
inline QRect rect(double left, double top, double width, double height)
{
    return {point(left, top), size(width, height)};
}
}
