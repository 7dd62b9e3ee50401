// SPDX-License-Identifier: GPL-3.0-or-later
// bench_floor_repaint [SAMPLES [PERCENT]]: the slide's floor, 30 synchronous repaints of one
// button-sized area (105 x 17 px, or that scaled to PERCENT) of a maximized window, and the
// round trip that tells they have reached the X server.
#include "bench/benchsupport.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int samples = argc > 1 ? QByteArray(argv[1]).toInt() : 65;
    const double scale = argc > 2 ? QByteArray(argv[2]).toInt() / 100.0 : 1.0;

    QMainWindow window;
    auto* board = new QWidget(&window);
    board->setAutoFillBackground(true);
    board->setPalette(QPalette(Qt::black, Qt::black));
    window.setCentralWidget(board);
    auto* button = new QPushButton(QStringLiteral("Genesis"), board);
    button->setGeometry(300, 200, qRound(105 * scale), qRound(17 * scale));
    QFont font = button->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    button->setFont(font);

    Bench::FirstFrame firstFrame(&window, [](qint64) {});
    window.showMaximized();
    if (!Bench::waitUntil([&] { return firstFrame.done() && Bench::fillsScreen(&window); }, 5000))
        Bench::fail("the floor window was not maximized");
    Bench::settle(300);

    for (int s = 0; s < samples; ++s) {
        const qint64 start = Bench::monotonicNs();
        for (int step = 0; step < 30; ++step)
            board->repaint(button->geometry());
        Bench::syncWithServer();
        Bench::report("floor_repaint_ms", double(Bench::monotonicNs() - start) / 1e6);
        Bench::settle(20);
    }
    return 0;
}
