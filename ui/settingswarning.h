// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Tells the player, in a plain box that lets the game go on, that the settings file cannot be
// written, so that the choices made now are forgotten when the program ends.
void warnSettingsUnwritable(const QString& file);
