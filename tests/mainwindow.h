// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/form1.h"
#include "tests/testsupport.h"

#include <QPointer>

namespace TestSupport {
// A clock the test moves by hand; each reading also moves it on a little, so that the
// start-up second passes at once. It is the game's clock while it lives.
class SteppingClock {
public:
    explicit SteppingClock(double stepPerReading = 0.25);
    ~SteppingClock();
    SteppingClock(const SteppingClock&) = delete;
    SteppingClock& operator=(const SteppingClock&) = delete;

    double now = 36000;
    double stepPerReading;
};

// The main window of a test as the program opens it, after its start-up splash, over a
// private copy of the application folder, on a stepping clock. Going, it closes every window.
class MainWindow {
public:
    MainWindow() = default;
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // A new main window over the folder, shown (maximized, if asked) and exposed; nullptr
    // when it did not reach the screen.
    Form1* open(bool maximized = false);
    bool isValid() const { return folder.isValid(); }

    AppFolder folder;
    SteppingClock clock;
    QPointer<Form1> form;
};
}
