// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/textcolour.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace {
double luminance(const QColor& colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QPixmap& ground, const QColor& desktop, const QColor& design)
{
    const QColor mean = ground.toImage().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    // 3 to 1: what the guidelines ask of large or bold words, as the program's are.
    return contrastRatio(desktop, mean) >= 3 ? desktop : design;
}
