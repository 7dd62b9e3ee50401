// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// Gives a label its design's text colour. A palette rather than a style sheet: style sheets
// make every paint of the widget cost more, and the clock label is painted ten times a second.
inline void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The contrast of two colours as the Web Content Accessibility Guidelines 2.1 define it, from 1
// (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// Words on a ground the design fixes (a picture): the desktop's colour where it reads there, as
// the design asks, else the design's own, which a dark theme's light text would not be.
QColor readableOn(const QColor& ground, const QColor& desktop, const QColor& design);
