// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/fsrs.h"

#include <algorithm>
#include <cmath>

namespace {
double decay()
{
    return -Fsrs::w[20];
}

double factor()
{
    return std::pow(0.9, 1 / decay()) - 1;
}

double value(Fsrs::Grade grade)
{
    return double(int(grade));
}

double initialDifficulty(Fsrs::Grade grade)
{
    return Fsrs::w[4] - std::exp(Fsrs::w[5] * (value(grade) - 1)) + 1;
}

double clampedDifficulty(double difficulty)
{
    return std::clamp(difficulty, 1.0, 10.0);
}

double nextDifficulty(double difficulty, Fsrs::Grade grade)
{
    using Fsrs::w;
    const double damped = difficulty - w[6] * (value(grade) - 3) * (10 - difficulty) / 9;
    // Mean reversion towards the first difficulty of an easy review, unclamped as py-fsrs has it.
    return clampedDifficulty(w[7] * initialDifficulty(Fsrs::Grade::Easy) + (1 - w[7]) * damped);
}

double recalledStability(const Fsrs::Memory& memory, Fsrs::Grade grade, double r)
{
    using Fsrs::w;
    const double hardPenalty = grade == Fsrs::Grade::Hard ? w[15] : 1;
    const double easyBonus = grade == Fsrs::Grade::Easy ? w[16] : 1;
    const double s = memory.stability;
    return s * (1 + std::exp(w[8]) * (11 - memory.difficulty) * std::pow(s, -w[9]) * (std::exp(w[10] * (1 - r)) - 1) * hardPenalty * easyBonus);
}

double forgottenStability(const Fsrs::Memory& memory, double r)
{
    using Fsrs::w;
    const double s = memory.stability;
    const double longTerm = w[11] * std::pow(memory.difficulty, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp(w[14] * (1 - r));
    return std::min(longTerm, s / std::exp(w[17] * w[18]));
}

double sameDayStability(const Fsrs::Memory& memory, Fsrs::Grade grade)
{
    using Fsrs::w;
    const double s = memory.stability;
    const double next = s * std::exp(w[17] * (value(grade) - 3 + w[18])) * std::pow(s, -w[19]);
    return grade >= Fsrs::Grade::Good ? std::max(next, s) : next;
}
}

double Fsrs::retrievability(double days, double stability)
{
    return std::pow(1 + factor() * std::max(days, 0.0) / stability, decay());
}

double Fsrs::interval(double stability, double retention)
{
    return stability / factor() * (std::pow(retention, 1 / decay()) - 1);
}

Fsrs::Memory Fsrs::first(Grade grade)
{
    return {std::max(w[size_t(int(grade) - 1)], leastStability), clampedDifficulty(initialDifficulty(grade))};
}

Fsrs::Memory Fsrs::next(const Memory& memory, Grade grade, double days)
{
    double stability = 0;
    if (days < 1) {
        stability = sameDayStability(memory, grade);
    } else {
        const double r = retrievability(days, memory.stability);
        stability = grade == Grade::Again ? forgottenStability(memory, r) : recalledStability(memory, grade, r);
    }
    return {std::max(stability, leastStability), nextDifficulty(memory.difficulty, grade)};
}
