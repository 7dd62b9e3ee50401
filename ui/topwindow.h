// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

// Top-level windows that the program shows again while they are open.
namespace TopWindow {
// Shows the window and brings it to the front, restoring it first if it was minimized.
void bringToFront(QWidget* window);

// The registry of the one window of each kind, by its class: the window last shown of it.
QPointer<QWidget>& oneOf(const QMetaObject& kind);
// Every window of the registry that is shown.
QList<QWidget*> shownOnes();

// The shown window of a kind, if any. A closed window lingers until its deferred deletion; it
// counts as closed already.
template <typename Window>
Window* shown()
{
    QWidget* window = oneOf(Window::staticMetaObject);
    return window && window->isVisible() ? static_cast<Window*>(window) : nullptr;
}

// The one window of a kind: the shown one, or a new one from make() when none is shown, given
// to prepare() and then brought to the front, from minimized too.
template <typename Window, typename Make, typename Prepare>
Window* showOne(Make&& make, Prepare&& prepare);
template <typename Window, typename Make>
Window* showOne(Make&& make)
{
    return showOne<Window>(make, [](Window*) {});
}

// Escape closes the window, as it closes a dialog: for the program's windows that are not
// dialogs (Review, Progress, How to Play).
void closeOnEscape(QWidget* window);

// A new window within the available area of its screen, and below the menu bar of the main
// window, which it never covers: shrunk where it is larger (its contents then scroll), and
// placed at the top of that area, centred across it.
void placeInScreen(QWidget* window);

// A window without a minimize box must not stay minimized: some window managers offer the
// button whatever the hints say, and a window without a task-bar button would then be lost.
// Such a minimize is undone at once.
void refuseMinimize(QWidget* window);
}

template <typename Window, typename Make, typename Prepare>
Window* TopWindow::showOne(Make&& make, Prepare&& prepare)
{
    Window* open = shown<Window>();
    if (!open) {
        open = make();
        oneOf(Window::staticMetaObject) = open;
    }
    std::invoke(prepare, open);
    bringToFront(open);
    return open;
}
