// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/fsrs.h"
#include "game/gamerecord.h"
#include "game/practice.h"

#include <QDate>
#include <QList>

// A memory for every step from one book to the next of an order: step i leads from book i to
// book i + 1. A step is reviewed when its second book is due in a round that shows its first:
// found with no wrong click it is recalled (slow beyond the player's usual time for it: hard),
// any wrong click while it is due is a lapse. Days are the dates of the finishes.
namespace StepMemory {
struct Step {
    Fsrs::Memory memory;    // stability 0: never reviewed
    QDate reviewed;         // null: never reviewed
    bool lapsed = false;    // the last review was a lapse: due again the same day
    float usualSeconds = 0; // the player's usual time for the step when it was recalled
    bool known() const { return reviewed.isValid(); }
    friend bool operator==(const Step&, const Step&) = default;
};
using Steps = QList<Step>;

// A flawless game of n steps needs each held at p^(1/n): 0.99 gives about one chance in two for
// the 65 steps of the 66 books (0.99^65 = 0.52), 0.995 three in four (0.72); the learner
// simulation left fewer learners behind at 0.995 (docs/learning.md).
constexpr double targetRetention = 0.995;
// Slower than this many times the usual time for a step: hard.
constexpr double slowFactor = 2.0;

// The steps of an order of `books` books, none reviewed.
Steps fresh(int books);
// The steps after a finished round of the range on the date.
void review(Steps& steps, const Practice::Range& range, const QList<Click>& clicks, const QDate& date);
// The step after one review on the date that says no more than whether it was recalled (a call
// answered right in its time) or not: no time of the step's own, so the usual time stays.
void review(Step& step, bool recalled, const QDate& date);

// The chance of recalling the step on the date; never reviewed: 0. A same-day recall says little
// about the next game, so a step is judged at least a day after its review.
double retrievability(const Step& step, const QDate& today);
// The first day the step falls below the retention: the same day after a lapse, never before
// the next day otherwise; never reviewed: a null date (due at once).
QDate dueDate(const Step& step, double retention = targetRetention);
bool isDue(const Step& step, const QDate& today, double retention = targetRetention);
// The chance of a whole game with no wrong click on the date: the product of the steps'.
double flawlessChance(const Steps& steps, const QDate& today);
// The steps that hold that chance back most: the n of lowest retrievability, lowest first.
QList<int> weakest(const Steps& steps, const QDate& today, int n);

// Whether a stored state can be a step's: a finite stability above the floor and a difficulty
// of 1 to 10 when reviewed, nothing when not, a usual time that is a time.
bool plausible(const Step& step);
}
