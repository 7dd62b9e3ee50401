// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/clock.h"

#include <QThread>
#include <QTime>
#include <algorithm>

namespace {
std::function<double()>& source()
{
    static std::function<double()> fake;
    return fake;
}
}

float Clock::reading()
{
    if (source())
        return float(source()());
    return float(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
}

void Clock::setSource(std::function<double()> newSource)
{
    source() = std::move(newSource);
}

float Clock::elapsed(float start, float stop)
{
    double difference = double(stop) - double(start);
    if (difference < 0)
        difference += secondsPerDay;
    return float(difference);
}

void Clock::waitOneSecond(float& startTime, float& stopTime, const std::function<void()>& meanwhile)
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
