// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QAction;
class QWindow;

// The Options a player set, remembered through the settings like the Bible and the language.
namespace RememberedOptions {
// A checkable item checked as the settings left it (unchecked when never set), and each
// change of it remembered under the key.
void bind(QAction* item, const QString& key);
// The zoom the player chose last: one of the zoom steps; anything else is actual size.
double zoom();
void storeZoom(double scale);
// Calls back with the remembered zoom when the window is first on the screen: until then its
// sizes are the restored window's, before the window manager has maximized it, and a zoom that
// fits only the maximized one would be stepped down.
void applyZoomWhenShown(QWindow* window, std::function<void(double scale)> apply);
}
