// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/topwindow.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <map>

namespace {
class MinimizeRefuser : public QObject {
public:
    explicit MinimizeRefuser(QWidget* watchedWindow)
        : QObject(watchedWindow), window(watchedWindow) {}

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

void TopWindow::placeInScreen(QWidget* window)
{
    QMainWindow* main = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<QMainWindow*>(widget); found && found->isVisible())
            main = found;
    QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
    QRect area = screen->availableGeometry();
    if (main && main->menuWidget()) {
        const int belowMenus = main->menuWidget()->mapToGlobal(QPoint(0, main->menuWidget()->height())).y();
        if (belowMenus > area.top() && belowMenus < area.center().y())
            area.setTop(belowMenus);
    }
    // The frame is the window manager's and unknown before the first show: room is kept for a
    // title bar and a border of the usual size.
    const QMargins frame = window->isVisible() ? QMargins(window->geometry().left() - window->frameGeometry().left(),
                                                          window->geometry().top() - window->frameGeometry().top(),
                                                          window->frameGeometry().right() - window->geometry().right(),
                                                          window->frameGeometry().bottom() - window->geometry().bottom())
                                               : QMargins(8, 40, 8, 8);
    const QSize room = area.marginsRemoved(frame).size();
    window->setMinimumSize(window->minimumSize().boundedTo(room));
    window->resize(window->size().boundedTo(room));
    window->move(area.left() + std::max(0, (area.width() - window->width() - frame.left() - frame.right()) / 2), area.top());
}

void TopWindow::refuseMinimize(QWidget* window)
{
    window->installEventFilter(new MinimizeRefuser(window));
}
