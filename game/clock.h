// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The clocks of the game. Everything that reads the time comes through here, so that a test can
// set it.
namespace Clock {
constexpr double secondsPerDay = 86400;

// Seconds from an arbitrary origin on a clock that only runs forward. A game's time and the
// start-up wait are measured on it, so that a change of the time of day (daylight saving time,
// a corrected system clock) never shows in them.
double reading();

// The local time of day in seconds since midnight, held in single precision: the seed of the
// shuffle, as the design takes it.
float timeOfDay();

// Replaces the clock (seconds); the time of day is then its reading modulo a day. An empty
// function restores the real clocks.
void setSource(std::function<double()> source);

// stop - start in seconds, held in single precision.
float elapsed(double start, double stop);

// Holds the thread until a reading lies at least one second after the first. It handles no
// event, and sleeps between readings so that it does not spin a core. meanwhile, if given,
// runs once right after the first reading; the wait still ends a second after that reading.
void waitOneSecond(double& startTime, double& stopTime, const std::function<void()>& meanwhile = {});
}
