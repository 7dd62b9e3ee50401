// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/storeerror.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <optional>

// The threads that talk to the class database. Each ends as soon as its task is done, rather than
// idling in Qt's shared pool until the program's exit: the database client's TLS library frees
// its per-thread state when the program ends, and a thread that outlives that frees it a second
// time. Never deleted, for the same reason: its threads must not be joined after that cleanup.
inline QThreadPool& classThreads()
{
    static QThreadPool* const pool = [] {
        auto* threads = new QThreadPool;
        threads->setObjectName(QStringLiteral("classThreads"));
        threads->setExpiryTimeout(0);
        return threads;
    }();
    return *pool;
}

// Runs a read of the class database on a thread of its own while the window's thread goes on
// handling events, behind a busy dialog with Cancel: a server that is slow or gone never holds
// a window. Cancel gives up at once and leaves the read to run out unheard. Gives what the read
// gave, or nothing when cancelled; a StoreError of the read is thrown again here.
template <typename Result, typename Read>
std::optional<Result> readCancellably(QWidget* parent, const QString& label, Read read)
{
    struct Outcome {
        std::optional<Result> result;
        std::optional<StoreError> error;
    };
    QProgressDialog busy(label, QCoreApplication::translate("ClassRead", "Cancel"), 0, 0, parent);
    busy.setObjectName(QStringLiteral("ClassReading"));
    busy.setWindowTitle(QCoreApplication::translate("ClassRead", "Class database"));
    busy.setWindowModality(Qt::WindowModal);
    busy.setCursor(Qt::BusyCursor);
    QFutureWatcher<Outcome> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &busy, &QDialog::accept);
    watcher.setFuture(QtConcurrent::run(&classThreads(), [read = std::move(read)]() -> Outcome {
        try {
            return {read(), std::nullopt};
        } catch (const StoreError& error) {
            return {std::nullopt, error};
        }
    }));
    if (busy.exec() != QDialog::Accepted || !watcher.isFinished())
        return std::nullopt;
    Outcome outcome = watcher.result();
    if (outcome.error)
        throw *outcome.error;
    return std::move(outcome.result);
}
