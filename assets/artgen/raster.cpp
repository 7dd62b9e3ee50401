// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster.h"

#include "noise.h"

#include <algorithm>
#include <thread>
#include <vector>

Rgb operator+(Rgb a, Rgb b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Rgb operator*(Rgb a, double k)
{
    return {a.r * k, a.g * k, a.b * k};
}
Rgb operator*(Rgb a, Rgb b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}
Rgb mix(Rgb a, Rgb b, double t)
{
    return a + (b + a * -1.0) * t;
}

Rgb hex(std::uint32_t rgb)
{
    return {static_cast<double>((rgb >> 16) & 0xffU) / 255.0, static_cast<double>((rgb >> 8) & 0xffU) / 255.0,
            static_cast<double>(rgb & 0xffU) / 255.0};
}

void parallelRows(int rows, const std::function<void(int)>& row)
{
    const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 16);
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w)
        threads.emplace_back([&, w] {
            for (int y = w; y < rows; y += workers)
                row(y);
        });
    for (std::thread& t : threads)
        t.join();
}

QRgb quantise(Rgb c, int x, int y, std::uint32_t seed)
{
    const auto channel = [&](double v, std::uint32_t salt) {
        const double dither = Noise::unit(x, y, seed + salt) + Noise::unit(x, y, seed + salt + 7U) - 1.0;
        return std::clamp(static_cast<int>(v * 255.0 + 0.5 + dither), 0, 255);
    };
    return qRgb(channel(c.r, 1U), channel(c.g, 2U), channel(c.b, 3U));
}

QImage rasterise(QSize logical, int scale, int supersample, std::uint32_t seed,
                 const std::function<Rgb(double, double)>& colourAt)
{
    QImage image(logical * scale, QImage::Format_RGB32);
    const double step = 1.0 / (scale * supersample);
    const double weight = 1.0 / (supersample * supersample);
    parallelRows(image.height(), [&](int y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            Rgb sum;
            for (int sy = 0; sy < supersample; ++sy)
                for (int sx = 0; sx < supersample; ++sx)
                    sum = sum + colourAt((x * supersample + sx + 0.5) * step, (y * supersample + sy + 0.5) * step);
            line[x] = quantise(sum * weight, x, y, seed);
        }
    });
    return image;
}
