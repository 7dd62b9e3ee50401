// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/clock.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace {
std::function<double()>& source()
{
    static std::function<double()> fake;
    return fake;
}

// Started at the first reading; its origin is the program's, not the machine's, so that the
// seconds stay small enough for single precision to hold a game to the hundredth.
const QElapsedTimer& steadyClock()
{
    static const QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer;
}
}

double Clock::reading()
{
    if (source())
        return source()();
    return double(steadyClock().nsecsElapsed()) / 1e9;
}

float Clock::timeOfDay()
{
    if (source())
        return float(std::fmod(source()(), secondsPerDay));
    return float(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
}

void Clock::setSource(std::function<double()> newSource)
{
    source() = std::move(newSource);
}

float Clock::elapsed(double start, double stop)
{
    return float(stop - start);
}

void Clock::waitOneSecond(double& startTime, double& stopTime, const std::function<void()>& meanwhile)
{
    stopTime = 0;
    startTime = reading();
    if (meanwhile)
        meanwhile();
    for (;;) {
        stopTime = reading();
        const float waited = elapsed(startTime, stopTime);
        if (waited >= 1)
            return;
        // Sleep most of what is left, in slices short enough to end close to the second.
        const auto left = static_cast<unsigned long>((1 - waited) * 1000);
        QThread::msleep(std::clamp(left, 1UL, 10UL));
    }
}
