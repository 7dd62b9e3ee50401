// SPDX-License-Identifier: GPL-3.0-or-later
// bench_rebuild APPDIR [RUNS]: on the maximized board, Options > Bible between the designed 66
// and the Orthodox 76 in turns, at rest; a sample is the choice, the board rebuilt and painted
// at the X server.
#include "bench/benchsupport.h"
#include "bench/board.h"

#include "app/form1.h"
#include "ui/fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillery"));
    Fonts::installSubstitutes();
    if (argc < 2)
        Bench::fail("usage: bench_rebuild APPDIR [RUNS]");
    const QString appDir = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 20;

    Form1 form(appDir);
    Bench::openBoard(form);
    form.mnuBible_Click(Bible::Protestant);
    Bench::settle(300);

    const auto sample = [&form](const char* name, Bible bible) {
        const qint64 start = Bench::monotonicNs();
        form.mnuBible_Click(bible);
        form.centralWidget()->repaint();
        Bench::syncWithServer();
        Bench::report(name, double(Bench::monotonicNs() - start) / 1e6);
        Bench::settle(30);
    };
    for (int run = 0; run < runs; ++run) {
        sample("rebuild_76_ms", Bible::Orthodox);
        sample("rebuild_66_ms", Bible::Protestant);
    }
    return 0;
}
