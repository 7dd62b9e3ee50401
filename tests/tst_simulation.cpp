// SPDX-License-Identifier: GPL-3.0-or-later
// The learner simulation on a smaller fixed set of learners: the schedule of what is due holds
// what it was tuned to, and the section boxes alone show why it was needed.

#include "sim/simulation.h"
#include "tests/testsupport.h"

#include <QTest>

namespace {
Simulation::Settings smallSet()
{
    Simulation::Settings settings;
    settings.learners = 60;
    return settings;
}
}

class TestSimulation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void stepsDueBeatAWholeGameADay();
    void sectionBoxesAloneNeverGetThere();
    void sameSeedsSameCourse();
    void storedCourseIsTheCourseInMemory();

private:
    QHash<Simulation::Strategy, Simulation::Row> rows;
};

void TestSimulation::initTestCase()
{
    TestSupport::prepare();
    for (const Simulation::Strategy strategy :
         {Simulation::Strategy::WholeGameADay, Simulation::Strategy::SectionBoxesAlone, Simulation::Strategy::DueSteps})
        rows.insert(strategy, Simulation::row(strategy, smallSet()));
    qInfo().noquote() << Simulation::table(rows.values(), smallSet());
}

// The goal was a median no later than a whole game a day's with half its books, and every
// learner there within the course. No schedule reaches it, nor drills of the steps the learner
// itself recalls worst (docs/learning.md); the best found gets there sooner than a whole game a
// day, with no more books and fewer learners left behind.
void TestSimulation::stepsDueBeatAWholeGameADay()
{
    const Simulation::Row& whole = rows.value(Simulation::Strategy::WholeGameADay);
    const Simulation::Row& due = rows.value(Simulation::Strategy::DueSteps);
    QVERIFY(whole.medianDay50 > 0);
    QVERIFY(due.medianDay50 > 0);
    QVERIFY2(due.medianDay50 < whole.medianDay50, qPrintable(QStringLiteral("day %1 against %2").arg(due.medianDay50).arg(whole.medianDay50)));
    QVERIFY2(due.medianBooks50 <= whole.medianBooks50,
             qPrintable(QStringLiteral("%1 books against %2").arg(due.medianBooks50).arg(whole.medianBooks50)));
    QVERIFY2(due.neverShare50 < whole.neverShare50, qPrintable(QStringLiteral("%1 never against %2").arg(due.neverShare50).arg(whole.neverShare50)));
}

void TestSimulation::sectionBoxesAloneNeverGetThere()
{
    const Simulation::Row& boxes = rows.value(Simulation::Strategy::SectionBoxesAlone);
    QCOMPARE(boxes.neverShare50, 1.0);
    QCOMPARE(boxes.medianDay50, -1);
}

void TestSimulation::sameSeedsSameCourse()
{
    Simulation::Settings settings = smallSet();
    settings.days = 30;
    const Simulation::Course first = Simulation::course(Simulation::Strategy::DueSteps, 7, settings);
    const Simulation::Course again = Simulation::course(Simulation::Strategy::DueSteps, 7, settings);
    QCOMPARE(again.chanceByDay, first.chanceByDay);
    QCOMPARE(again.books, first.books);
    QVERIFY(first.chanceByDay.last() > first.chanceByDay.first());
}

// The same learner through the real score file: every round stored, the steps read back.
void TestSimulation::storedCourseIsTheCourseInMemory()
{
    TestSupport::AppFolder folder;
    QVERIFY(folder.isValid());
    Simulation::Settings settings = smallSet();
    settings.days = 20;
    const Simulation::Course inMemory = Simulation::course(Simulation::Strategy::DueStepsAndWholeGameEvery7Days, 3, settings);
    settings.scoreFile = folder.file(QStringLiteral("highscores.mdb"));
    const Simulation::Course stored = Simulation::course(Simulation::Strategy::DueStepsAndWholeGameEvery7Days, 3, settings);
    QCOMPARE(stored.books, inMemory.books);
    QCOMPARE(stored.chanceByDay, inMemory.chanceByDay);
    QVERIFY(stored.chanceByDay.last() > 0);
}

QTEST_MAIN(TestSimulation)
#include "tst_simulation.moc"
