// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/stepmemory.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
// The usual time follows the recent recalls: each new one weighs this much.
constexpr float usualWeight = 0.3f;

struct StepResult {
    bool wrong = false;
    float seconds = 0; // from finding the step's first book to finding its second
};

// What happened at each step the round reviewed, indexed by step.
QList<std::pair<int, StepResult>> stepResults(const Practice::Range& range, const QList<Click>& clicks)
{
    QList<std::pair<int, StepResult>> results;
    float previousFind = 0;
    bool wrong = false;
    for (const Click& click : clicks) {
        if (click.due != click.clicked) {
            wrong = true;
            continue;
        }
        // The first book of a round is where the player is told to start: no step leads to it.
        if (click.due > range.first)
            results.append({click.due - 1, {wrong, click.seconds - previousFind}});
        previousFind = click.seconds;
        wrong = false;
    }
    return results;
}

Fsrs::Grade gradeOf(const StepMemory::Step& step, const StepResult& result)
{
    if (result.wrong)
        return Fsrs::Grade::Again;
    const bool slow = step.usualSeconds > 0 && result.seconds > StepMemory::slowFactor * step.usualSeconds;
    return slow ? Fsrs::Grade::Hard : Fsrs::Grade::Good;
}

void graded(StepMemory::Step& step, Fsrs::Grade grade, const QDate& date)
{
    // A clock set back counts as the same day rather than as time running backwards.
    step.memory = step.known() ? Fsrs::next(step.memory, grade, double(std::max<qint64>(step.reviewed.daysTo(date), 0))) : Fsrs::first(grade);
    step.reviewed = date;
    step.lapsed = grade == Fsrs::Grade::Again;
}
}

StepMemory::Steps StepMemory::fresh(int books)
{
    return Steps(std::max(books - 1, 0));
}

void StepMemory::review(Steps& steps, const Practice::Range& range, const QList<Click>& clicks, const QDate& date)
{
    for (const auto& [index, result] : stepResults(range, clicks)) {
        if (index < 0 || index >= steps.size())
            continue;
        Step& step = steps[index];
        graded(step, gradeOf(step, result), date);
        if (!result.wrong)
            step.usualSeconds = step.usualSeconds > 0 ? (1 - usualWeight) * step.usualSeconds + usualWeight * result.seconds : result.seconds;
    }
}

void StepMemory::review(Step& step, bool recalled, const QDate& date)
{
    graded(step, recalled ? Fsrs::Grade::Good : Fsrs::Grade::Again, date);
}

double StepMemory::retrievability(const Step& step, const QDate& today)
{
    if (!step.known())
        return 0;
    return Fsrs::retrievability(double(std::max<qint64>(step.reviewed.daysTo(today), 1)), step.memory.stability);
}

QDate StepMemory::dueDate(const Step& step, double retention)
{
    if (!step.known() || step.lapsed)
        return step.reviewed;
    const double days = std::floor(Fsrs::interval(step.memory.stability, retention));
    return step.reviewed.addDays(std::max<qint64>(qint64(std::min(days, 36500.0)), 1));
}

bool StepMemory::isDue(const Step& step, const QDate& today, double retention)
{
    const QDate due = dueDate(step, retention);
    // A review dated after today is a clock set back: due, as the section boxes have it.
    return due.isNull() || due <= today || step.reviewed > today;
}

double StepMemory::flawlessChance(const Steps& steps, const QDate& today)
{
    return std::accumulate(steps.begin(), steps.end(), 1.0, [&](double chance, const Step& step) { return chance * retrievability(step, today); });
}

QList<int> StepMemory::weakest(const Steps& steps, const QDate& today, int n)
{
    QList<int> order(steps.size());
    std::iota(order.begin(), order.end(), 0);
    QList<double> r(steps.size());
    for (qsizetype i = 0; i < steps.size(); ++i)
        r[i] = retrievability(steps.at(i), today);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return r.at(a) < r.at(b); });
    order.resize(std::min<qsizetype>(n, order.size()));
    return order;
}

bool StepMemory::plausible(const Step& step)
{
    const bool timeOk = std::isfinite(step.usualSeconds) && step.usualSeconds >= 0;
    if (!step.known())
        return timeOk && step.memory == Fsrs::Memory{} && !step.lapsed;
    const Fsrs::Memory& m = step.memory;
    return timeOk && std::isfinite(m.stability) && m.stability >= Fsrs::leastStability && std::isfinite(m.difficulty) && m.difficulty >= 1 && m.difficulty <= 10;
}
