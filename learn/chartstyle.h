// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

class QPainter;
class QRectF;

// The one look of the Learn windows' charts, taken from the palette so that a chart suits a
// light desktop theme as well as a dark one.
namespace ChartStyle {
struct Colours {
    QColor background;
    QColor grid;
    QColor text;
    QColor focus;     // the dashed frame round the point or bar the keys have chosen
    QColor wrongMark; // a wrong click
    QColor games;     // the dots of whole games
    QColor best;      // the best-so-far line
    QColor outline;   // round a mark or a drill's dot, so that it stands off what is under it
    QColor edge;      // round a section's colour that is hardly apart from the ground
};
Colours of(const QPalette& palette);
// Whether a section's colour needs the edge to be seen on the chart's ground (the Gospels'
// near-white on a white one).
bool needsEdge(const QColor& colour, const Colours& colours);
// A bar or band in a section's colour, edged where the ground would swallow it.
void fill(QPainter& painter, const QRectF& area, const QColor& colour, const Colours& colours);

// A round step of 1, 2 or 5 times a power of ten that gives an axis up to `top` four to eight ticks.
double niceStep(double top);
}
