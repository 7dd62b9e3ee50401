// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/zoom.h"

#include "game/twips.h"

#include <QtMath>
#include <algorithm>

int Zoom::toPixels(double twips, double scale)
{
    return qRound(twips * scale / Twips::perPixel);
}

QRect Zoom::rect(double left, double top, double width, double height, double scale)
{
    const int x = toPixels(left, scale);
    const int y = toPixels(top, scale);
    return {x, y, toPixels(left + width, scale) - x, toPixels(top + height, scale) - y};
}

double Zoom::fontPoints(double designPoints, double scale)
{
    return designPoints * scale;
}

double Zoom::fitScale(QSize clientArea, QSizeF board)
{
    return std::max(smallestFit, std::min(clientArea.width() * Twips::perPixel / board.width(),
                                          clientArea.height() * Twips::perPixel / board.height()));
}

double Zoom::stepIn(double scale)
{
    for (int percent : steps)
        if (percent / 100.0 > scale)
            return percent / 100.0;
    return scale;
}

double Zoom::stepOut(double scale)
{
    for (auto percent = steps.rbegin(); percent != steps.rend(); ++percent)
        if (*percent / 100.0 < scale)
            return *percent / 100.0;
    return scale;
}
