// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/bible.h"

#include <QString>

// The Bible a player chose, remembered between runs under the settings key "bible".
namespace BibleSetting {
QString valueOf(Bible bible);
// A value that names no order (an old or hand-edited settings file) means the designed 66.
Bible fromValue(const QString& value);

Bible stored();
void store(Bible bible);
}
