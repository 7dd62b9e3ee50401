// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <QPixmap>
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

// Words on a picture the design puts behind them: the desktop's colour where it reads on the
// picture's mean colour, as the design asks, else the design's own (a dark theme's light text
// on light marble).
QColor readableOn(const QPixmap& ground, const QColor& desktop, const QColor& design);
