// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>
#include <functional>

// The player's choices, kept in the settings. A choice is written at once, so that a settings
// file that cannot be written is found while the player is there, not silently at the end.
namespace Remembered {
// Stores the choice; where the settings file cannot be written, the handler hears of it with
// the file's path, once a run.
void store(const QString& key, const QVariant& value);
void onUnwritable(std::function<void(const QString& file)> handler);
}
