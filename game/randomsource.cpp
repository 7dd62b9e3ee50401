// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/randomsource.h"

#include <bit>
#include <cstdint>
#include <random>

namespace {
std::mt19937& generator()
{
    static std::mt19937 engine;
    return engine;
}

std::function<float()>& fakeSource()
{
    static std::function<float()> fake;
    return fake;
}
}

void RandomSource::seed(float clockReading)
{
    generator().seed(std::bit_cast<std::uint32_t>(clockReading));
}

float RandomSource::next()
{
    if (fakeSource())
        return fakeSource()();
    // 24 random bits make every float in [0, 1) with a step of 2^-24; never 1.
    return float(generator()() >> 8) / float(1U << 24);
}

void RandomSource::setSource(std::function<float()> source)
{
    fakeSource() = std::move(source);
}
