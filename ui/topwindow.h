// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Top-level windows that the program shows again while they are open.
namespace TopWindow {
// Shows the window and brings it to the front, restoring it first if it was minimized.
void bringToFront(QWidget* window);

// A window without a minimize box must not stay minimized: some window managers offer the
// button whatever the hints say, and a window without a task-bar button would then be lost.
// Such a minimize is undone at once.
void refuseMinimize(QWidget* window);
}
