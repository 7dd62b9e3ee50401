// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "raster.h"

#include <QImage>

#include <cstdint>

// The look of one polished stone.
struct MarbleStyle {
    Rgb ground;           // the body colour of the stone
    Rgb cloud;            // the colour its soft mottling drifts toward
    Rgb vein;             // the colour of the main veins
    Rgb calcite;          // the colour of the fine light veins
    double cloudAmount;   // how far the mottling goes toward cloud
    double veinAmount;    // how dark the veins get (0 none, 1 vein colour)
    double calciteAmount; // how bright the light veins get
    double feature;       // logical pixels per noise unit: the size of the clouds
    double flow;          // the direction the main veins run, in turns (0 = rightward)
    std::uint32_t seed;
};

// The stone's colour at a logical point.
Rgb marbleAt(const MarbleStyle& style, double x, double y);

// The face of a book button of a group, 1 to 10, at 105 x 17 logical pixels.
QImage buttonMarble(int group, int scale);
// The name entry dialog's background, 173 x 166.
QImage greyMarble(int scale);
// The book text viewer's background, 295 x 239.
QImage greenMarble(int scale);
// A 17 x 121 scroll strip: an arrow up or down on a bevelled pale stone, raised or pressed.
QImage scrollStrip(bool up, bool pressed, int scale);
