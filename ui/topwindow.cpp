// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/topwindow.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <map>

namespace {
class MinimizeRefuser : public QObject {
public:
    explicit MinimizeRefuser(QWidget* watchedWindow) : QObject(watchedWindow), window(watchedWindow) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Restored from the event loop: inside the state change the window manager has not
        // finished minimizing yet.
        if (watched == window && event->type() == QEvent::WindowStateChange && window->isMinimized())
            QTimer::singleShot(0, window, [target = window] { TopWindow::bringToFront(target); });
        return false;
    }

private:
    QWidget* window;
};
}

QPointer<QWidget>& TopWindow::oneOf(const QMetaObject& kind)
{
    static std::map<const QMetaObject*, QPointer<QWidget>> ones;
    return ones[&kind];
}

QList<QWidget*> TopWindow::shownOnes()
{
    QList<QWidget*> shownWindows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && oneOf(*window->metaObject()) == window)
            shownWindows.append(window);
    return shownWindows;
}

void TopWindow::closeOnEscape(QWidget* window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

void TopWindow::bringToFront(QWidget* window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void TopWindow::refuseMinimize(QWidget* window)
{
    window->installEventFilter(new MinimizeRefuser(window));
}
