// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/mainwindow.h"

#include "game/clock.h"

#include <QTest>

TestSupport::SteppingClock::SteppingClock(double step)
    : stepPerReading(step)
{
    Clock::setSource([this] {
        const double reading = now;
        now += stepPerReading;
        return reading;
    });
}

TestSupport::SteppingClock::~SteppingClock()
{
    Clock::setSource({});
}

TestSupport::MainWindow::~MainWindow()
{
    closeWindows(form);
}

Form1* TestSupport::MainWindow::open(bool maximized)
{
    form = new Form1(folder.path());
    form->Form_Load();
    if (maximized)
        form->showMaximized();
    else
        form->show();
    return QTest::qWaitForWindowExposed(form) ? form : nullptr;
}
