// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The clock of the time of day. Everything that reads the time comes through here, so that a
// test can set it.
namespace Clock {
constexpr double secondsPerDay = 86400;

// The local time of day in seconds since midnight, held in single precision.
float reading();

// Replaces the time source (seconds since midnight); an empty function restores the real clock.
void setSource(std::function<double()> source);

// stop - start in seconds, taken in double precision and held in single precision. A stop
// reading taken after midnight is one day later than it looks.
float elapsed(float start, float stop);

// Holds the thread until a reading lies at least one second after the first. It handles no
// event, and sleeps between readings so that it does not spin a core. meanwhile, if given,
// runs once right after the first reading; the wait still ends a second after that reading.
void waitOneSecond(float& startTime, float& stopTime, const std::function<void()>& meanwhile = {});
}
