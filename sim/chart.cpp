// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/chart.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {
constexpr int width = 1000;
constexpr int height = 520;
constexpr QMargins margins(60, 20, 400, 50);
// Colours told apart also by readers who do not see red and green apart (Okabe and Ito).
constexpr std::array<QRgb, 7> colours = {0x000000, 0xe69f00, 0x56b4e9, 0x009e73, 0xd55e00, 0xcc79a7, 0x0072b2};
}

QImage Simulation::chart(const QList<Row>& rows)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect plot = image.rect().marginsRemoved(margins);
    const int days = rows.isEmpty() ? 1 : int(rows.first().medianChanceByDay.size());
    const auto at = [&](int day, double chance) {
        return QPointF(plot.left() + plot.width() * double(day) / std::max(days - 1, 1), plot.bottom() - plot.height() * chance);
    };
    painter.setPen(QColor(0xdddddd));
    for (int percent = 0; percent <= 100; percent += 10)
        painter.drawLine(at(0, percent / 100.0), at(days - 1, percent / 100.0));
    painter.setPen(Qt::black);
    painter.drawRect(plot);
    for (int percent = 0; percent <= 100; percent += 50)
        painter.drawText(QRectF(0, at(0, percent / 100.0).y() - 10, plot.left() - 6, 20), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 %").arg(percent));
    for (int day = 0; day < days; day += 20)
        painter.drawText(QRectF(at(day, 0).x() - 30, plot.bottom() + 4, 60, 20), Qt::AlignCenter, QString::number(day));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 24, plot.width(), 20), Qt::AlignCenter,
                     QStringLiteral("day; median chance of a game with no wrong click"));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QColor colour = QColor::fromRgb(colours.at(size_t(i) % colours.size()));
        QPainterPath line;
        for (int day = 0; day < days; ++day)
            day == 0 ? line.moveTo(at(day, rows.at(i).medianChanceByDay.at(day))) : line.lineTo(at(day, rows.at(i).medianChanceByDay.at(day)));
        painter.setPen(QPen(colour, 2));
        painter.drawPath(line);
        const double y = plot.top() + 20 + 24 * double(i);
        painter.drawLine(QPointF(plot.right() + 12, y), QPointF(plot.right() + 36, y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(plot.right() + 42, y - 10, margins.right() - 46, 20), Qt::AlignLeft | Qt::AlignVCenter, name(rows.at(i).strategy));
    }
    return image;
}
