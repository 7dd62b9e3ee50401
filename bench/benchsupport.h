// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtGlobal>
#include <functional>

class QWidget;

// What every benchmark program needs: clocks, memory, the X server round trip, and the
// result lines that bench/run.sh reads ("name value", one sample a line, on stdout).
namespace Bench {
qint64 monotonicNs();
// CPU time of all the process's threads, Qt's X event reader included.
qint64 processCpuNs();
qint64 residentKb();
// Where the resident memory lies: shared memory (the X backing stores), heap and anonymous
// mappings, libraries and other files. For diagnosis on stderr.
void printResidentBreakdown(const char* when);
bool verbose();
// CLOCK_MONOTONIC at the exec of the program, as bench_launch sets it; -1 without it.
qint64 launchNs();

// Returns once the X server has handled every request sent so far; does nothing on a
// platform without X, such as offscreen.
void syncWithServer();

// Handles events until done() holds or the time is up; returns done().
bool waitUntil(const std::function<bool()>& done, int timeoutMs);
// Handles events for a while, so that what was posted is done before the next sample.
void settle(int ms);
// The window manager has laid the window over the whole screen, its own frame aside.
bool fillsScreen(const QWidget* window);

void report(const char* name, double value);
// Ends the program with a message on stderr.
[[noreturn]] void fail(const char* what);

// Calls back once, with the time, when the first frame of a window has been painted and
// reached the X server. Paint events are watched application-wide, because a window whose
// children cover it gets none of its own.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget* window, std::function<void(qint64 ns)> painted);
    bool done() const { return fired; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window;
    std::function<void(qint64)> painted;
    bool seen = false;
    bool fired = false;
};
}
