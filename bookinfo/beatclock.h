// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>

// The monotonic clock that the viewers' scroll ticks keep their beat by. The viewers read it
// only through here, so that a test can set it.
namespace BeatClock {
// Milliseconds since an arbitrary fixed point.
qint64 msecs();

// Replaces the time source; an empty function restores the real clock.
void setSource(std::function<qint64()> source);
}
