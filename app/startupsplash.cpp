// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startupsplash.h"

#include "app/frmsplash.h"
#include "game/clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>

void StartupSplash::hold(const QString& appDir, const std::function<void()>& meanwhile)
{
    frmSplash* splash = frmSplash::showWindow(appDir);
    // Let the window reach the screen before the wait holds the thread; input stays queued
    // until the splash is gone.
    const QDeadlineTimer exposeDeadline(2000);
    while (!(splash->windowHandle() && splash->windowHandle()->isExposed()) && !exposeDeadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 10);
    splash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    qCDebug(splashLog, "shown");

    // The splash must stay a second whatever happens; the board's window is made ready in
    // that time rather than before the splash or after it.
    double startTime = 0;
    double stopTime = 0;
    Clock::waitOneSecond(startTime, stopTime, meanwhile);

    splash->close();
    qCDebug(splashLog, "hidden");
}
