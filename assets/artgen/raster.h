// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>

// A colour with channels in [0, 1] (values outside are clipped when the picture is written).
struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

Rgb operator+(Rgb a, Rgb b);
Rgb operator*(Rgb a, double k);
Rgb operator*(Rgb a, Rgb b);
Rgb mix(Rgb a, Rgb b, double t);
// From 0xRRGGBB.
Rgb hex(std::uint32_t rgb);

// Runs row(y) for every y in [0, rows) on all cores; rows must be independent of each other.
void parallelRows(int rows, const std::function<void(int)>& row);

// An 8-bit pixel, dithered with a triangular hash noise of one step so that gradients show no bands.
QRgb quantise(Rgb c, int x, int y, std::uint32_t seed);

// Draws a picture of the given logical size at scale device pixels per logical pixel, averaging
// supersample x supersample samples of colourAt(x, y) (logical coordinates) in each pixel.
QImage rasterise(QSize logical, int scale, int supersample, std::uint32_t seed,
                 const std::function<Rgb(double, double)>& colourAt);
