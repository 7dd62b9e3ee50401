// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/storeerror.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QtConcurrent/QtConcurrentRun>
#include <optional>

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
    watcher.setFuture(QtConcurrent::run([read = std::move(read)]() -> Outcome {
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
