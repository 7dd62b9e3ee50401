// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProgressDialog>
#include <QString>
#include <QWidget>
#include <atomic>
#include <exception>
#include <functional>
#include <optional>

// How far a long task has come, written by its thread and read by the window's.
class TaskProgress {
public:
    void set(int done, int total)
    {
        totalSteps.store(total > 0 ? total : 1);
        doneSteps.store(done);
    }
    int percent() const { return int(qint64(doneSteps.load()) * 100 / totalSteps.load()); }

private:
    std::atomic<int> doneSteps{0};
    std::atomic<int> totalSteps{1};
};

// Runs work on a thread of its own while the window's thread goes on handling events, so no
// window freezes; a progress dialog with the percentage shows when the work takes longer than
// a moment. It has no Cancel: what the work writes is one transaction, whole or not at all.
// An exception of the work (a StoreError) is thrown again here, in the window's thread.
void runLongTask(QWidget* parent, const QString& label, const std::function<void(TaskProgress&)>& work);

template <typename Result>
Result runLongTask(QWidget* parent, const QString& label, const std::function<Result(TaskProgress&)>& work)
{
    std::optional<Result> result;
    runLongTask(parent, label, std::function<void(TaskProgress&)>([&](TaskProgress& progress) { result = work(progress); }));
    return std::move(*result);
}
