// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/duedrill.h"

#include <algorithm>
#include <numeric>

namespace {
int booksOf(const QList<Practice::Range>& runs)
{
    return std::accumulate(runs.begin(), runs.end(), 0, [](int sum, const Practice::Range& run) { return sum + run.size(); });
}
}

Practice::Range DueDrill::runOf(int step)
{
    return {step, step + 1};
}

QList<Practice::Range> DueDrill::runsOf(QList<int> steps)
{
    std::sort(steps.begin(), steps.end());
    QList<Practice::Range> runs;
    for (const int step : steps) {
        if (!runs.isEmpty() && step <= runs.last().last + 1)
            runs.last().last = step + 1;
        else
            runs.append(runOf(step));
    }
    return runs;
}

QList<Practice::Range> DueDrill::runs(const StepMemory::Steps& steps, const QDate& today, int books, double retention)
{
    QList<int> due, notDue;
    QList<double> r(steps.size());
    for (int step = 0; step < steps.size(); ++step) {
        (StepMemory::isDue(steps.at(step), today, retention) ? due : notDue).append(step);
        r[step] = StepMemory::retrievability(steps.at(step), today);
    }
    if (due.isEmpty())
        return {};
    // Most overdue first: the lowest chance of recall; among equals the board's order. The books
    // left over go to the weakest steps not yet due.
    const auto weakestFirst = [&](int a, int b) { return r.at(a) < r.at(b); };
    std::stable_sort(due.begin(), due.end(), weakestFirst);
    std::stable_sort(notDue.begin(), notDue.end(), weakestFirst);
    QList<int> chosen;
    for (const int step : due + notDue) {
        chosen.append(step);
        if (booksOf(runsOf(chosen)) > books)
            chosen.removeLast();
    }
    return runsOf(chosen);
}

QDate DueDrill::nextDue(const StepMemory::Steps& steps, double retention)
{
    QDate next;
    for (const StepMemory::Step& step : steps) {
        const QDate due = StepMemory::dueDate(step, retention);
        if (due.isNull())
            return due;
        if (next.isNull() || due < next)
            next = due;
    }
    return next;
}
