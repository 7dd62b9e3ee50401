// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Deterministic noise. Only integer hashing and the basic IEEE operations are used (no library
// random source, no transcendental functions), so every machine draws the same pictures.
namespace Noise {
// A well-mixed number in [0, 1) for a lattice point: per-pixel grain and dither.
double unit(std::int32_t x, std::int32_t y, std::uint32_t seed);
// Fractal gradient noise over octaves, each half the size of the last, the first with features
// about one unit apart; roughly in [-1, 1].
double fbm(double x, double y, std::uint32_t seed, int octaves);
// 1 where a field crosses zero, falling off the faster the higher the sharpness: a vein line.
double ridge(double field, int sharpness);
// The sine of 2 pi t.
double wave(double t);
double smoothstep(double edge0, double edge1, double x);
double clamp01(double x);
// x to a non-negative integer power.
double power(double x, int n);
}
