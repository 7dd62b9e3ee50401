// SPDX-License-Identifier: GPL-3.0-or-later
#include "marble.h"

#include "noise.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

using Noise::fbm;
using Noise::ridge;

Rgb marbleAt(const MarbleStyle& s, double x, double y)
{
    // Work in a frame turned to the flow and stretched along it: marble is rock that flowed,
    // so its clouds and veins are drawn out in one direction.
    const double px = x / s.feature;
    const double py = y / s.feature;
    const double cosFlow = Noise::wave(s.flow + 0.25);
    const double sinFlow = Noise::wave(s.flow);
    double u = px * cosFlow + py * sinFlow;
    double v = py * cosFlow - px * sinFlow;
    u += 0.6 * fbm(u * 0.5, v * 0.5, s.seed + 1U, 3);
    v += 0.6 * fbm(u * 0.5, v * 0.5, s.seed + 2U, 3);

    // Soft clouds of a deeper tone, and paler patches between them.
    const double cloud = fbm(u * 0.5, v * 1.1, s.seed + 3U, 6);
    Rgb c = mix(s.ground, s.cloud, Noise::smoothstep(-0.2, 0.6, cloud) * s.cloudAmount);
    c = mix(c, s.calcite, Noise::smoothstep(-0.25, -0.7, cloud) * 0.35 * s.calciteAmount);

    // Main veins: the zero lines of a field stretched along the flow, a sharp core in a soft halo,
    // fading in and out along their length.
    const double field = fbm(u * 0.3, v * 0.9, s.seed + 4U, 7);
    const double fade = 0.3 + 0.7 * Noise::smoothstep(-0.3, 0.4, fbm(u * 0.4, v * 0.4, s.seed + 5U, 3));
    const double main = (ridge(field * 16.0, 3) + 0.35 * ridge(field * 5.0, 2)) * fade;
    // Thinner veins branch off near the main ones; hairlines cross the whole stone.
    const double near = Noise::smoothstep(0.3, 0.05, std::fabs(field));
    const double branch = 0.7 * near * ridge(fbm(u * 1.1, v * 2.0, s.seed + 6U, 5) * 14.0, 3);
    const double hair = 0.25 * ridge(fbm(u * 2.5, v * 3.5, s.seed + 7U, 4) * 18.0, 3);
    c = mix(c, s.vein, Noise::clamp01(main + branch + hair) * s.veinAmount);

    // Fine light veins of calcite, fading in and out too.
    const double light = ridge(fbm(u * 0.6 + 5.0, v * 1.4, s.seed + 8U, 6) * 22.0, 4) * (0.3 + 0.7 * Noise::smoothstep(-0.3, 0.3, fbm(u * 0.5, v * 0.5, s.seed + 9U, 3)));
    return mix(c, s.calcite, light * s.calciteAmount);
}

namespace {
QImage renderMarble(const MarbleStyle& style, QSize logical, int scale)
{
    // Thin veins need more samples per pixel when the pixels are large.
    return rasterise(logical, scale, scale == 1 ? 3 : 2, style.seed,
                     [&](double x, double y) { return marbleAt(style, x, y); });
}

// Ten stones, each its own colour, light enough under a black caption.
const std::array<MarbleStyle, 10> kButtonStones = {{
    // 1 Law: rose
    {hex(0xf0c4c8), hex(0xe0a0aa), hex(0xa8606c), hex(0xfff0f0), 0.85, 0.6, 0.5, 17.0, 0.08, 101U},
    // 2 History: sand
    {hex(0xdcc49a), hex(0xc8a878), hex(0x8a6a44), hex(0xfaf0dc), 0.85, 0.6, 0.5, 17.0, 0.92, 202U},
    // 3 Ezra to Esther: gold
    {hex(0xf2dc6a), hex(0xe4c440), hex(0xa88a2a), hex(0xfff8cc), 0.8, 0.55, 0.5, 17.0, 0.05, 303U},
    // 4 Poetry: lilac
    {hex(0xd2bce8), hex(0xbaa0da), hex(0x7a5aa0), hex(0xf6efff), 0.85, 0.6, 0.5, 17.0, 0.95, 404U},
    // 5 Major prophets: sky blue
    {hex(0xa8c0f2), hex(0x8aa6e6), hex(0x4a64a8), hex(0xeef2ff), 0.85, 0.6, 0.5, 17.0, 0.1, 505U},
    // 6 Minor prophets: green
    {hex(0xa4d48a), hex(0x84bc68), hex(0x3e7a34), hex(0xf0ffe4), 0.85, 0.6, 0.5, 17.0, 0.9, 606U},
    // 7 Gospels and Acts: white
    {hex(0xf4f2ee), hex(0xe6e4e0), hex(0x8c8c90), hex(0xffffff), 0.8, 0.6, 0.35, 17.0, 0.06, 707U},
    // 8 Paul's letters: aqua
    {hex(0x8edccc), hex(0x66c8b8), hex(0x2a8078), hex(0xeefffa), 0.85, 0.6, 0.5, 17.0, 0.94, 808U},
    // 9 General letters: slate grey
    {hex(0xb4b4b8), hex(0x9c9ca4), hex(0x5a5a62), hex(0xe8e8ec), 0.85, 0.6, 0.6, 17.0, 0.07, 909U},
    // 10 Revelation: red
    {hex(0xe88a7c), hex(0xd86a5c), hex(0x9a3a32), hex(0xffd8d0), 0.85, 0.6, 0.5, 17.0, 0.9, 1010U},
}};
}

QImage buttonMarble(int group, int scale)
{
    return renderMarble(kButtonStones.at(static_cast<std::size_t>(group - 1)), QSize(105, 17), scale);
}

QImage greyMarble(int scale)
{
    const MarbleStyle grey{hex(0xb8b8b8), hex(0x9c9ca0), hex(0x55555a), hex(0xf0f0f0),
                           0.8, 0.55, 0.6, 55.0, 0.1, 2001U};
    return renderMarble(grey, QSize(173, 166), scale);
}

QImage greenMarble(int scale)
{
    // Mid-light, so that the dark text over it stays clear.
    const MarbleStyle green{hex(0xa2d09c), hex(0x6eaa70), hex(0x2a6236), hex(0xeafae6),
                            0.85, 0.5, 0.55, 70.0, 0.9, 3001U};
    return renderMarble(green, QSize(295, 239), scale);
}

QImage scrollStrip(bool up, bool pressed, int scale)
{
    // The same stone for every strip, so that the pressed one differs only in its bevel.
    const MarbleStyle pale{hex(0xb8e0dc), hex(0xa0d2cc), hex(0x5c9a94), hex(0xf0fffc),
                           0.6, 0.4, 0.5, 30.0, 0.22, 4001U};
    QImage image = renderMarble(pale, QSize(17, 121), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    // The bevel: light from the top left when raised, from the bottom right when pressed.
    const QColor lit(255, 255, 255, 200);
    const QColor shaded(20, 50, 50, 170);
    const auto edge = [&](double inset, const QColor& topLeft, const QColor& bottomRight) {
        const double w = 17.0 - inset;
        const double h = 121.0 - inset;
        QPainterPath tl;
        tl.moveTo(inset, h);
        tl.lineTo(inset, inset);
        tl.lineTo(w, inset);
        QPainterPath br;
        br.moveTo(w, inset);
        br.lineTo(w, h);
        br.lineTo(inset, h);
        p.setPen(QPen(topLeft, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(tl);
        p.setPen(QPen(bottomRight, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(br);
    };
    const QColor softLit(255, 255, 255, 110);
    const QColor softShaded(20, 50, 50, 90);
    if (pressed) {
        edge(0.5, shaded, lit);
        edge(1.5, softShaded, softLit);
    } else {
        edge(0.5, lit, shaded);
        edge(1.5, softLit, softShaded);
    }

    // An outlined arrow in the middle; pressed, it sinks by one pixel.
    const double shift = pressed ? 1.0 : 0.0;
    const double cx = 8.5 + shift;
    const double cy = 60.5 + shift;
    const double dir = up ? -1.0 : 1.0;
    QPainterPath arrow;
    arrow.moveTo(cx, cy + dir * 10.0);
    arrow.lineTo(cx + 5.5, cy + dir * 3.0);
    arrow.lineTo(cx + 2.0, cy + dir * 3.0);
    arrow.lineTo(cx + 2.0, cy - dir * 9.0);
    arrow.lineTo(cx - 2.0, cy - dir * 9.0);
    arrow.lineTo(cx - 2.0, cy + dir * 3.0);
    arrow.lineTo(cx - 5.5, cy + dir * 3.0);
    arrow.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 70));
    p.setPen(QPen(QColor(16, 60, 58), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPath(arrow);
    return image;
}
