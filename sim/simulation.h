// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/duedrill.h"
#include "game/stepmemory.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// Simulated learners playing day by day through the program's own rounds, step memories, drill
// choice and section boxes, each strategy on the same learners. At the start of every day the
// learner's own chance of a whole game with no wrong click is measured (the product of its
// recall of every step); what the strategy plays that day follows.
namespace Simulation {
enum class Strategy {
    WholeGameADay,
    ThreeWholeGamesADay,
    SectionBoxesAndWholeGameEvery3Days,
    SectionBoxesAlone,
    DueSteps,
    DueStepsAndWholeGameEvery7Days,
    // Not a schedule: drills of the steps the learner itself recalls worst, read from its
    // memory, which no program can do. It bounds what any choice of steps could gain.
    LearnersWeakestSteps,
};
QList<Strategy> strategies();
QString name(Strategy strategy);

struct Settings {
    int learners = 300;
    int days = 120;
    quint64 seed = 20270103;
    // How many drills of what is due a learner of the new schedule plays a day at most: a lapse
    // makes its step due again the same day.
    int dueDrillsADay = 2;
    int drillBooks = DueDrill::mostBooks;
    double retention = StepMemory::targetRetention;
    // The bound: how many of the learner's weakest steps a drill holds, and how many drills a day.
    int weakestSteps = 45;
    int weakestDrillsADay = 2;
    // A score file to store every round in and read the steps back from, as the program does;
    // none: the same reviews in memory, which a test holds to the stored ones.
    QString scoreFile;
};

// One learner's course under one strategy: the first day its chance reached 50 % and 90 %
// (-1: never), the books it found before then, and its chance at the start of each day.
struct Course {
    int day50 = -1;
    int day90 = -1;
    qint64 books50 = 0;
    qint64 books90 = 0;
    qint64 books = 0;
    QList<double> chanceByDay;
};
Course course(Strategy strategy, int learner, const Settings& settings);

// The medians over the learners; a median that is never reached is -1.
struct Row {
    Strategy strategy = Strategy::WholeGameADay;
    int medianDay50 = -1;
    int medianDay90 = -1;
    qint64 medianBooks50 = -1;
    qint64 medianBooks90 = -1;
    double neverShare50 = 0;
    double neverShare90 = 0;
    qint64 medianBooks = 0; // over the whole course
    QList<double> medianChanceByDay;
};
Row row(Strategy strategy, const Settings& settings);

// The table as docs/learning.md shows it, in Markdown.
QString table(const QList<Row>& rows, const Settings& settings);
}
