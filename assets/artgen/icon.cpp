// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
// A rectangle of the 32-unit design, its edges put on whole device pixels so that it stays crisp.
QRectF snapped(double left, double top, double right, double bottom, double unit)
{
    const auto at = [unit](double v) { return static_cast<double>(std::lround(v * unit)); };
    return QRectF(QPointF(at(left), at(top)), QPointF(at(right), at(bottom)));
}

void drawCross(QPainter& p, const QRectF& upright, const QRectF& bar, int pixels)
{
    QPainterPath cross;
    cross.addRect(upright);
    cross = cross.united([&] {
        QPainterPath b;
        b.addRect(bar);
        return b;
    }());
    const double shadow = std::max(1.0, static_cast<double>(std::lround(pixels / 21.0)));
    p.fillPath(cross.translated(shadow, shadow), Qt::black);
    // Grey stone lit from above; from 48 pixels up it gets a bevel: a light rim at the top and
    // left, a dark one at the bottom and right.
    QLinearGradient grey(0.0, upright.top(), 0.0, upright.bottom());
    grey.setColorAt(0.0, QColor(0xb8, 0xb8, 0xb8));
    grey.setColorAt(1.0, QColor(0x80, 0x80, 0x80));
    p.fillPath(cross, grey);
    if (pixels >= 48) {
        const double rim = std::max(1.0, std::floor(pixels / 40.0));
        p.fillPath(cross.subtracted(cross.translated(rim, rim)), QColor(0xe4, 0xe4, 0xe4));
        p.fillPath(cross.subtracted(cross.translated(-rim, -rim)), QColor(0x58, 0x58, 0x58));
    }
}
}

QImage windowIcon(int size, int scale)
{
    const int pixels = size * scale;
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const double unit = pixels / 32.0;
    if (size < 32) {
        drawCross(p, snapped(12.0, 1.0, 19.0, 29.0, unit), snapped(3.0, 8.0, 28.0, 14.0, unit), pixels);
        return image;
    }
    drawCross(p, snapped(13.0, 1.0, 19.0, 21.0, unit), snapped(6.0, 5.0, 26.0, 10.0, unit), pixels);

    // The word, as large as fits the width under the cross.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    const QString word = QStringLiteral("BIBLE");
    const int band = static_cast<int>(std::lround(22.0 * unit));
    for (int fontPixels = static_cast<int>(10.0 * unit); fontPixels > 6; --fontPixels) {
        font.setPixelSize(fontPixels);
        if (QFontMetrics(font).horizontalAdvance(word) <= static_cast<int>(31.0 * unit))
            break;
    }
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, band, pixels, pixels - band), Qt::AlignHCenter | Qt::AlignVCenter, word);
    return image;
}
