// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/timetext.h"

#include <cmath>

QString timeText(float seconds)
{
    const double duration = std::max(0.0, double(seconds));
    // Minutes in a wide integer: a game left running for days still has a time text.
    const auto minutes = static_cast<long long>(std::floor(duration / 60.0));
    const double rest = duration - double(minutes) * 60.0;
    const int wholeSeconds = int(std::floor(rest));
    const int hundredths = int(std::floor((rest - wholeSeconds) * 100.0));
    return QStringLiteral("%1:%2:%3")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(wholeSeconds, 2, 10, QLatin1Char('0'))
        .arg(hundredths, 2, 10, QLatin1Char('0'));
}
