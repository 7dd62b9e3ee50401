// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAction;

// The Options a player set, remembered through the settings like the Bible and the language.
namespace RememberedOptions {
// A checkable item checked as the settings left it (unchecked when never set), and each
// change of it remembered under the key.
void bind(QAction* item, const QString& key);
// The zoom the player chose last: one of the zoom steps; anything else is actual size.
double zoom();
void storeZoom(double scale);
}
