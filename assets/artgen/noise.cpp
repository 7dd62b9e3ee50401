// SPDX-License-Identifier: GPL-3.0-or-later
#include "noise.h"

#include <cmath>

namespace {
std::uint32_t mix32(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = mix32(seed + 0x9e3779b9U);
    h = mix32(h ^ static_cast<std::uint32_t>(x));
    return mix32(h ^ static_cast<std::uint32_t>(y));
}

// Sixteen unit directions, 22.5 degrees apart.
constexpr double kGradients[16][2] = {
    {1.0, 0.0},
    {0.92388, 0.38268},
    {0.70711, 0.70711},
    {0.38268, 0.92388},
    {0.0, 1.0},
    {-0.38268, 0.92388},
    {-0.70711, 0.70711},
    {-0.92388, 0.38268},
    {-1.0, 0.0},
    {-0.92388, -0.38268},
    {-0.70711, -0.70711},
    {-0.38268, -0.92388},
    {0.0, -1.0},
    {0.38268, -0.92388},
    {0.70711, -0.70711},
    {0.92388, -0.38268},
};

double fade(double t)
{
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}
double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

// Smooth gradient noise, roughly in [-1, 1], with features about one unit apart.
double gradient(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const double tx = x - fx;
    const double ty = y - fy;
    const auto corner = [&](std::int32_t cx, std::int32_t cy, double dx, double dy) {
        const double* g = kGradients[hash(ix + cx, iy + cy, seed) & 15U];
        return g[0] * dx + g[1] * dy;
    };
    const double u = fade(tx);
    const double v = fade(ty);
    const double bottom = lerp(corner(0, 0, tx, ty), corner(1, 0, tx - 1.0, ty), u);
    const double top = lerp(corner(0, 1, tx, ty - 1.0), corner(1, 1, tx - 1.0, ty - 1.0), u);
    return 1.4 * lerp(bottom, top, v);
}
}

double Noise::unit(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    return static_cast<double>(hash(x, y, seed) >> 8) / 16777216.0;
}

double Noise::fbm(double x, double y, std::uint32_t seed, int octaves)
{
    double sum = 0.0;
    double amplitude = 1.0;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * gradient(x, y, seed + static_cast<std::uint32_t>(i) * 101U);
        total += amplitude;
        // Each octave is turned by about 37 degrees so that no lattice axis shows through.
        const double turnedX = 0.8 * x - 0.6 * y;
        const double turnedY = 0.6 * x + 0.8 * y;
        x = turnedX * 2.03 + 17.1;
        y = turnedY * 2.03 - 9.7;
        amplitude *= 0.5;
    }
    return sum / total;
}

double Noise::ridge(double field, int sharpness)
{
    return power(1.0 - clamp01(std::fabs(field)), sharpness);
}

double Noise::wave(double t)
{
    // Parabolic sine with one refinement step: error under 0.1 %, plain arithmetic only.
    double s = t - std::floor(t);          // [0, 1)
    s = s < 0.5 ? s * 2.0 : s * 2.0 - 2.0; // [-1, 1): one period
    const double y = 4.0 * s * (1.0 - std::fabs(s));
    return 0.225 * (y * std::fabs(y) - y) + y;
}

double Noise::smoothstep(double edge0, double edge1, double x)
{
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

double Noise::clamp01(double x)
{
    return x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x);
}

double Noise::power(double x, int n)
{
    double result = 1.0;
    for (; n > 0; n >>= 1) {
        if (n & 1)
            result *= x;
        x *= x;
    }
    return result;
}
