// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/timetext.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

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

QString spokenTime(float seconds)
{
    const auto whole = static_cast<long long>(std::floor(std::max(0.0, double(seconds))));
    const int minutes = int(std::min(whole / 60, static_cast<long long>(std::numeric_limits<int>::max())));
    const int rest = int(whole % 60);
    const QString secondsText = QCoreApplication::translate("TimeText", "%n second(s)", nullptr, rest);
    if (minutes == 0)
        return secondsText;
    //: A spoken game time: %1 is the minutes ("1 minute"), %2 the seconds ("5 seconds").
    return QCoreApplication::translate("TimeText", "%1 %2")
        .arg(QCoreApplication::translate("TimeText", "%n minute(s)", nullptr, minutes), secondsText);
}
