// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/benchsupport.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <xcb/xcb.h>

qint64 Bench::monotonicNs()
{
    // The steady clock is CLOCK_MONOTONIC, the clock bench_launch reads too.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

qint64 Bench::processCpuNs()
{
    // std::clock is the CPU time of the whole process, to the microsecond.
    return qint64(double(std::clock()) * (1e9 / CLOCKS_PER_SEC));
}

qint64 Bench::residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        fail("cannot read /proc/self/status");
    // Read in one piece: the file is generated and has no size.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    fail("no VmRSS in /proc/self/status");
}

bool Bench::verbose()
{
    return std::getenv("QUILLERY_BENCH_VERBOSE") != nullptr;
}

void Bench::printResidentBreakdown(const char* when)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        fail("cannot read /proc/self/smaps");
    QMap<QByteArray, qint64> kb;
    QByteArray kind;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':')) {
            const QByteArray name = fields.size() >= 6 ? fields[5] : QByteArray();
            kind = name.startsWith("/SYSV") || name.startsWith("/memfd:") ? "shared memory"
                   : name.isEmpty() || name == "[heap]"                   ? "heap and anonymous"
                   : name.contains(".so")                                 ? "libraries"
                                                                          : "other";
        } else if (fields.size() >= 2 && fields[0] == "Rss:") {
            kb[kind] += fields[1].toLongLong();
        }
    }
    std::fprintf(stderr, "resident memory %s:", when);
    for (auto it = kb.cbegin(); it != kb.cend(); ++it)
        std::fprintf(stderr, " %s %lld kB;", it.key().constData(), static_cast<long long>(it.value()));
    std::fprintf(stderr, "\n");
}

qint64 Bench::launchNs()
{
    const char* value = std::getenv("QUILLERY_BENCH_LAUNCH_NS");
    return value ? std::strtoll(value, nullptr, 10) : -1;
}

void Bench::syncWithServer()
{
    // The offscreen platform answers to the X11 interface too, without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

bool Bench::waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return done();
}

void Bench::settle(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, int(qMax<qint64>(1, deadline.remainingTime())));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Bench::fillsScreen(const QWidget* window)
{
    const QRect screen = window->screen()->availableGeometry();
    return window->width() >= screen.width() - 64 && window->height() >= screen.height() - 128;
}

void Bench::report(const char* name, double value)
{
    std::printf("%s %.6g\n", name, value);
    std::fflush(stdout);
}

void Bench::fail(const char* what)
{
    std::fprintf(stderr, "benchmark failed: %s\n", what);
    std::exit(2);
}

Bench::FirstFrame::FirstFrame(QWidget* window_, std::function<void(qint64)> painted_)
    : window(window_), painted(std::move(painted_))
{
    qApp->installEventFilter(this);
}

bool Bench::FirstFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (!seen && event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == window) {
        seen = true;
        // Flushing to the window follows the paint events of the same pass; a zero timer runs
        // after it.
        QTimer::singleShot(0, this, [this] {
            syncWithServer();
            const qint64 now = monotonicNs();
            fired = true;
            if (verbose())
                std::fprintf(stderr, "first frame of %s at %dx%d\n", qPrintable(window->objectName()),
                             window->width(), window->height());
            qApp->removeEventFilter(this);
            painted(now);
        });
    }
    return QObject::eventFilter(watched, event);
}
