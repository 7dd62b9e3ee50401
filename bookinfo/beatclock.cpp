// SPDX-License-Identifier: GPL-3.0-or-later
#include "bookinfo/beatclock.h"

#include <QDeadlineTimer>

namespace {
std::function<qint64()>& source()
{
    static std::function<qint64()> fake;
    return fake;
}
}

qint64 BeatClock::msecs()
{
    if (source())
        return source()();
    return QDeadlineTimer::current().deadline();
}

void BeatClock::setSource(std::function<qint64()> newSource)
{
    source() = std::move(newSource);
}
