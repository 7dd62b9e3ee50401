// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The pseudo-random source of the shuffle, reached only here so that a test can set the draws.
namespace RandomSource {
// Seeds the generator from a clock reading.
void seed(float clockReading);

// The next draw, a real r with 0 <= r < 1.
float next();

// Replaces the draws; an empty function restores the seeded generator.
void setSource(std::function<float()> source);
}
