// SPDX-License-Identifier: GPL-3.0-or-later
// bench_start APPDIR: starts the program as main.cpp does and reports, for this one start,
// the time from exec to the main window's first frame less the splash wait, the CPU used
// during that wait, the resident memory at the first frame, and the resident memory once the
// high-score window and 10 book viewers are open.
#include "bench/benchsupport.h"

#include "app/form1.h"
#include "bookinfo/form3.h"
#include "game/books.h"
#include "game/clock.h"
#include "scores/highscores.h"
#include "ui/fonts.h"

#include "game/language.h"

#include <QApplication>
#include <QSet>
#include <QTime>
#include <QWindow>
#include <cstdio>

namespace {
// The wait reads the clock from its first to its last reading; the source below reads the
// real clock as the program does and notes when and at what CPU each reading was taken.
struct WaitSpan {
    bool recording = false;
    qint64 firstNs = -1;
    qint64 firstCpuNs = 0;
    qint64 lastNs = -1;
    qint64 lastCpuNs = 0;
};

bool allPainted(const QList<QWidget*>& windows, const QSet<QWidget*>& painted)
{
    for (QWidget* window : windows) {
        if (!painted.contains(window))
            return false;
    }
    return true;
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillery"));
    Fonts::installSubstitutes();
    // The desktop's language is installed once, by the start-up, and never again on the way
    // to the first frame.
    int translationsInstalled = 0;
    QObject::connect(&Language::instance(), &Language::changed, [&translationsInstalled] { ++translationsInstalled; });
    Language::instance().startUp();
    const qint64 launched = Bench::launchNs();
    if (argc < 2 || launched < 0)
        Bench::fail("usage: bench_launch bench_start APPDIR");
    // Where the start-up time goes, for the raw results; not figures of their own.
    const auto phase = [launched](const char* name) {
        Bench::report(name, double(Bench::monotonicNs() - launched) / 1e6);
    };
    phase("phase_application_ms");
    const QString appDir = QString::fromLocal8Bit(argv[1]);

    WaitSpan span;
    Clock::setSource([&span] {
        if (span.recording) {
            const qint64 now = Bench::monotonicNs();
            const qint64 cpu = Bench::processCpuNs();
            if (span.firstNs < 0) {
                span.firstNs = now;
                span.firstCpuNs = cpu;
            }
            span.lastNs = now;
            span.lastCpuNs = cpu;
        }
        return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    });

    auto* form1 = new Form1(appDir);
    phase("phase_form1_ms");
    Bench::FirstFrame firstFrame(form1, [&](qint64 ns) {
        const qint64 wait = span.lastNs - span.firstNs;
        Bench::report("start_ms", double(ns - launched - wait) / 1e6);
        Bench::report("wait_ms", double(wait) / 1e6);
        Bench::report("phase_wait_start_ms", double(span.firstNs - launched) / 1e6);
        Bench::report("phase_wait_end_ms", double(span.lastNs - launched) / 1e6);
        Bench::report("wait_cpu_pct", 100.0 * double(span.lastCpuNs - span.firstCpuNs) / double(wait));
        Bench::report("start_rss_kb", double(Bench::residentKb()));
        Bench::report("start_translations_installed", translationsInstalled);
        if (Bench::verbose())
            Bench::printResidentBreakdown("at the first frame");
    });
    span.recording = true;
    form1->Form_Load();
    span.recording = false;
    phase("phase_loaded_ms");
    form1->showMaximized();
    if (!Bench::waitUntil([&] { return firstFrame.done(); }, 10000))
        Bench::fail("the main window showed no frame");
    if (span.firstNs < 0)
        Bench::fail("the splash wait read no clock");

    // The high-score window and 10 viewers, each counted once it has painted.
    QSet<QWidget*> painted;
    QList<QWidget*> windows;
    QList<Bench::FirstFrame*> watches;
    const auto watch = [&](QWidget* window) {
        windows.append(window);
        watches.append(new Bench::FirstFrame(window, [&painted, window](qint64) { painted.insert(window); }));
    };
    HighScores::showWindow(appDir, Bible::Protestant);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<HighScores*>(window))
            watch(window);
    }
    for (int v = 0; v < 10; ++v) {
        auto* viewer = new Form3(appDir, Books::name(v * 6));
        watch(viewer);
        viewer->show();
    }
    if (windows.size() != 11 || !Bench::waitUntil([&] { return allPainted(windows, painted); }, 10000))
        Bench::fail("the high-score window and the viewers did not all paint");
    Bench::settle(200);
    Bench::report("full_rss_kb", double(Bench::residentKb()));
    if (Bench::verbose()) {
        Bench::printResidentBreakdown("with the high-score window and 10 viewers");
        for (QWidget* window : windows)
            std::fprintf(stderr, "%s %dx%d\n", qPrintable(window->objectName()), window->width(), window->height());
    }
    qDeleteAll(watches);
    return 0;
}
