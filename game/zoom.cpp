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

bool Zoom::fits(double scale, QSize clientArea, QSizeF board)
{
    const QSize drawn = rect(0, 0, board.width(), board.height(), scale).size();
    return drawn.width() <= clientArea.width() && drawn.height() <= clientArea.height();
}

double Zoom::largestStep(QSize clientArea, QSizeF board)
{
    for (auto percent = steps.rbegin(); percent != steps.rend(); ++percent)
        if (fits(*percent / 100.0, clientArea, board))
            return *percent / 100.0;
    return steps.front() / 100.0;
}

double Zoom::refit(double scale, QSize clientArea, QSizeF board)
{
    return scale > steps.front() / 100.0 && !fits(scale, clientArea, board) ? largestStep(clientArea, board) : scale;
}

double Zoom::stepIn(double scale, double largest)
{
    for (int percent : steps)
        if (percent / 100.0 > scale)
            return percent / 100.0 <= largest ? percent / 100.0 : scale;
    return scale;
}

double Zoom::stepOut(double scale)
{
    for (auto percent = steps.rbegin(); percent != steps.rend(); ++percent)
        if (*percent / 100.0 < scale)
            return *percent / 100.0;
    return scale;
}
