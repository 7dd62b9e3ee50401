// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

// The start-up wait: the splash window on the screen for at least a second, while meanwhile
// makes the board's window ready; then the splash goes.
class StartupSplash {
public:
    static void hold(const QString& appDir, const std::function<void()>& meanwhile);
};
