// SPDX-License-Identifier: GPL-3.0-or-later
// bench_drill APPDIR [RUNS] [BIBLE]: on the maximized board of the designed 66 or of the order
// BIBLE names ("orthodox"), Start and a drill of Paul's Letters in turns, each from a Reset
// board; a sample is the command and its board painted at the X server.
#include "bench/benchsupport.h"
#include "bench/board.h"

#include "app/form1.h"
#include "game/biblesetting.h"
#include "ui/fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillery"));
    Fonts::installSubstitutes();
    if (argc < 2)
        Bench::fail("usage: bench_drill APPDIR [RUNS] [BIBLE]");
    const QString appDir = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 20;
    const Bible bible = BibleSetting::fromValue(argc > 3 ? QString::fromLatin1(argv[3]) : QString());

    Form1 form(appDir);
    Bench::openBoard(form);
    form.mnuBible_Click(bible);
    Bench::settle(300);

    const auto sample = [&form](const char* name, auto&& command) {
        form.mnurestart_Click();
        form.centralWidget()->repaint();
        Bench::settle(30);
        const qint64 start = Bench::monotonicNs();
        command();
        form.centralWidget()->repaint();
        Bench::syncWithServer();
        Bench::report(name, double(Bench::monotonicNs() - start) / 1e6);
    };
    for (int run = 0; run < runs; ++run) {
        sample("game_start_ms", [&form] { form.mnustart_Click(); });
        sample("drill_start_ms", [&form] { form.mnuPractiseSection_Click(7); });
    }
    return 0;
}
