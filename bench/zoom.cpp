// SPDX-License-Identifier: GPL-3.0-or-later
// bench_zoom APPDIR [CYCLES]: a game in progress on the maximized board, zoomed in step by step
// to the largest zoom that fits and out again; each sample is one step, from the command to the board
// painted and at the X server.
#include "bench/benchsupport.h"
#include "bench/board.h"

#include "app/form1.h"
#include "ui/fonts.h"

#include <QAction>
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillery"));
    Fonts::installSubstitutes();
    if (argc < 2)
        Bench::fail("usage: bench_zoom APPDIR [CYCLES]");
    const QString appDir = QString::fromLocal8Bit(argv[1]);
    const int cycles = argc > 2 ? QByteArray(argv[2]).toInt() : 5;

    Form1 form(appDir);
    Bench::openBoard(form);
    Bench::settle(300);
    form.mnustart_Click();
    for (int book = 0; book < 20; ++book)
        form.Command1_Click(book);
    Bench::settle(300);

    const auto step = [&form](QAction* command) {
        qint64 painted = -1;
        Bench::FirstFrame frame(&form, [&painted](qint64 ns) { painted = ns; });
        const qint64 start = Bench::monotonicNs();
        command->trigger();
        if (!Bench::waitUntil([&frame] { return frame.done(); }, 5000))
            Bench::fail("the zoomed board was not painted");
        Bench::report("zoom_step_ms", double(painted - start) / 1e6);
        Bench::settle(50);
    };
    // As far in as the whole board fits the maximized window, and back out as many steps.
    auto* zoomIn = form.findChild<QAction*>(QStringLiteral("mnuZoomIn"));
    auto* zoomOut = form.findChild<QAction*>(QStringLiteral("mnuZoomOut"));
    for (int cycle = 0; cycle < cycles; ++cycle) {
        int stepsIn = 0;
        for (; zoomIn->isEnabled(); ++stepsIn)
            step(zoomIn);
        for (int i = 0; i < stepsIn; ++i)
            step(zoomOut);
    }
    return 0;
}
