// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

// The one look of the Learn windows' charts, taken from the palette so that a chart suits a
// light desktop theme as well as a dark one.
namespace ChartStyle {
struct Colours {
    QColor background;
    QColor grid;
    QColor text;
    QColor focus;      // the dashed frame round the point or bar the keys have chosen
    QColor wrongMark;  // a wrong click
    QColor games;      // the dots of whole games
    QColor best;       // the best-so-far line
    QColor outline;    // round a mark or a drill's dot, so that it stands off what is under it
};
Colours of(const QPalette& palette);

// A round step of 1, 2 or 5 times a power of ten that gives an axis up to `top` four to eight ticks.
double niceStep(double top);
}
