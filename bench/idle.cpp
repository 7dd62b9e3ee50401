// SPDX-License-Identifier: GPL-3.0-or-later
// bench_idle APPDIR [RUNS [VIEWERS [GAME]]]: a game running on the maximized board with 5 book
// viewers open and nobody clicking; each sample is the CPU used over 10 s, in percent of one
// core. Fewer viewers, or GAME 0 (no game started), tell the shares apart.
#include "bench/benchsupport.h"
#include "bench/board.h"

#include "app/form1.h"
#include "bookinfo/form3.h"
#include "game/books.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QEventLoop>
#include <QTime>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillery"));
    Fonts::installSubstitutes();
    if (argc < 2)
        Bench::fail("usage: bench_idle APPDIR [RUNS [VIEWERS [GAME]]]");
    const QString appDir = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 20;
    const int viewers = argc > 3 ? QByteArray(argv[3]).toInt() : 5;
    const bool game = argc > 4 ? QByteArray(argv[4]).toInt() != 0 : true;

    Form1 form(appDir);
    Bench::openBoard(form);

    if (game)
        form.mnustart_Click();
    for (int v = 0; v < viewers; ++v) {
        (new Form3(appDir, Books::name(v * 13)))->show();
    }
    Bench::settle(1000);

    for (int run = 0; run < runs; ++run) {
        QEventLoop loop;
        QTimer::singleShot(10000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        const qint64 start = Bench::monotonicNs();
        const qint64 cpuStart = Bench::processCpuNs();
        loop.exec();
        const qint64 cpu = Bench::processCpuNs() - cpuStart;
        Bench::report("idle_cpu_pct", 100.0 * double(cpu) / double(Bench::monotonicNs() - start));
    }
    return 0;
}
