// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/chartstyle.h"

#include <QPainter>
#include <cmath>

namespace {
QColor mixed(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(float(a.redF() * share + b.redF() * (1 - share)), float(a.greenF() * share + b.greenF() * (1 - share)),
                            float(a.blueF() * share + b.blueF() * (1 - share)));
}
}

ChartStyle::Colours ChartStyle::of(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    // Red and gold read on a dark ground; on a light one they are taken darker.
    const bool dark = base.lightness() < 128;
    return {
        base,
        mixed(text, base, 0.3),
        text,
        text,
        dark ? QColor(0xff, 0x30, 0x30) : QColor(0xd0, 0x10, 0x10),
        mixed(text, base, 0.55),
        dark ? QColor(0xff, 0xd0, 0x40) : QColor(0xb0, 0x70, 0x00),
        base,
        mixed(text, base, 0.55),
    };
}

bool ChartStyle::needsEdge(const QColor& colour, const Colours& colours)
{
    return std::abs(colour.lightness() - colours.background.lightness()) < 40;
}

void ChartStyle::fill(QPainter& painter, const QRectF& area, const QColor& colour, const Colours& colours)
{
    painter.fillRect(area, colour);
    if (!needsEdge(colour, colours))
        return;
    painter.save();
    painter.setPen(QPen(colours.edge, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

double ChartStyle::niceStep(double top)
{
    const double raw = top / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw)
            return m * power;
    }
    return 10 * power;
}
