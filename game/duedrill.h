// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/practice.h"
#include "game/stepmemory.h"

#include <QDate>
#include <QList>

// A drill of what is due: the shortest runs of consecutive books that hold the steps due today,
// each step played from the book before it, so that a run may cross from one section into the
// next. The most overdue steps are chosen first up to a number of books, the books left over go
// to the weakest steps not yet due; the runs are played in the board's order. With nothing due
// there is no drill.
namespace DueDrill {
// Sixty books cost simulated learners the fewest books for the same chance: drills of fewer
// books, of the due steps alone, or of the whole order all cost more (docs/learning.md).
constexpr int mostBooks = 60;

QList<Practice::Range> runs(const StepMemory::Steps& steps, const QDate& today, int books = mostBooks,
                            double retention = StepMemory::targetRetention);
// The run that practises one step: its two books.
Practice::Range runOf(int step);
// The runs that practise the steps, in the board's order. Steps that share a book or whose runs
// touch are one run: the same books, one round, and the step between them practised too.
QList<Practice::Range> runsOf(QList<int> steps);
// The earliest day a step falls due, for "nothing is due today"; null when none ever will.
QDate nextDue(const StepMemory::Steps& steps, double retention = StepMemory::targetRetention);
}
