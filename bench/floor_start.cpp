// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up floor: the least a Qt Widgets program does to put a maximized main window on
// the screen. Reports the time from exec to its first frame and its resident memory then.
//   bench_floor_start [menu]    with "menu", the window has a menu bar with one menu, which
//                               starts the font system as every main window with a menu does
#include "bench/benchsupport.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const qint64 launched = Bench::launchNs();
    if (launched < 0)
        Bench::fail("start through bench_launch");
    Bench::report("phase_floor_application_ms", double(Bench::monotonicNs() - launched) / 1e6);

    QMainWindow window;
    if (argc > 1 && QByteArray(argv[1]) == "menu")
        window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&Start"));
    Bench::FirstFrame firstFrame(&window, [&](qint64 ns) {
        Bench::report("floor_start_ms", double(ns - launched) / 1e6);
        Bench::report("floor_rss_kb", double(Bench::residentKb()));
        if (Bench::verbose())
            Bench::printResidentBreakdown("of the floor at its first frame");
        QCoreApplication::quit();
    });
    window.showMaximized();
    return QApplication::exec();
}
