// SPDX-License-Identifier: GPL-3.0-or-later
// The memory of every step from one book to the next, and the drill of what is due, without a
// window. The FSRS-6 figures are worked out by hand from the published formulas and weights.

#include "game/duedrill.h"
#include "game/fsrs.h"
#include "game/stepmemory.h"

#include <QTest>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(Fsrs::Grade)
Q_DECLARE_METATYPE(Practice::Range)

namespace {
using Ranges = QList<Practice::Range>;
const QDate day0(2027, 1, 4);

// The clicks of a round of the range found in order, one second a book, with wrong clicks (on
// the book after the due one) before the books listed.
QList<Click> playedClicks(const Practice::Range& range, const QList<int>& wrongBefore = {}, float secondsEach = 1)
{
    QList<Click> clicks;
    float seconds = 0;
    for (int book = range.first; book <= range.last; ++book) {
        seconds += secondsEach;
        if (wrongBefore.contains(book))
            clicks.append({seconds, qint8(book), qint8(book + 1)});
        clicks.append({seconds, qint8(book), qint8(book)});
    }
    return clicks;
}

// A step of the memory given, reviewed on the day.
StepMemory::Step stepOf(double stability, double difficulty, const QDate& reviewed, bool lapsed = false)
{
    return {{stability, difficulty}, reviewed, lapsed, 1.0f};
}
}

class TestStepMemory : public QObject {
    Q_OBJECT

private slots:
    void retrievability_data();
    void retrievability();
    void interval_data();
    void interval();
    void firstReview_data();
    void firstReview();
    void nextReview_data();
    void nextReview();
    void roundReviewsItsSteps_data();
    void roundReviewsItsSteps();
    void dueAndChance();
    void weakestSteps();
    void dueRuns_data();
    void dueRuns();
    void nextDue();
    void plausibleStates_data();
    void plausibleStates();
};

void TestStepMemory::retrievability_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("expected");
    QTest::newRow("at once") << 0.0 << 2.3065 << 1.0;
    QTest::newRow("after its stability: 90 %") << 7.0 << 7.0 << 0.9;
    QTest::newRow("ten days at the first good stability") << 10.0 << 2.3065 << 0.774367;
    QTest::newRow("a day at a hundred days") << 1.0 << 100.0 << 0.998497;
}

void TestStepMemory::retrievability()
{
    QFETCH(double, days);
    QFETCH(double, stability);
    QFETCH(double, expected);
    QVERIFY2(std::abs(Fsrs::retrievability(days, stability) - expected) < 1e-6, qPrintable(QString::number(Fsrs::retrievability(days, stability), 'g', 10)));
}

void TestStepMemory::interval_data()
{
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("retention");
    QTest::addColumn<double>("expected");
    QTest::newRow("90 %: the stability") << 12.0 << 0.9 << 12.0;
    QTest::newRow("99 %: 0.0687 of it") << 1.0 << 0.99 << 0.0686984;
    QTest::newRow("99 % at fifty days") << 50.0 << 0.99 << 3.434919;
}

void TestStepMemory::interval()
{
    QFETCH(double, stability);
    QFETCH(double, retention);
    QFETCH(double, expected);
    QVERIFY2(std::abs(Fsrs::interval(stability, retention) - expected) < 1e-5, qPrintable(QString::number(Fsrs::interval(stability, retention), 'g', 10)));
}

void TestStepMemory::firstReview_data()
{
    QTest::addColumn<Fsrs::Grade>("grade");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::newRow("again") << Fsrs::Grade::Again << 0.212 << 6.4133;
    QTest::newRow("hard") << Fsrs::Grade::Hard << 1.2931 << 5.112171;
    QTest::newRow("good") << Fsrs::Grade::Good << 2.3065 << 2.118104;
    QTest::newRow("easy: difficulty clamped to 1") << Fsrs::Grade::Easy << 8.2956 << 1.0;
}

void TestStepMemory::firstReview()
{
    QFETCH(Fsrs::Grade, grade);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    const Fsrs::Memory memory = Fsrs::first(grade);
    QVERIFY(std::abs(memory.stability - stability) < 1e-6);
    QVERIFY(std::abs(memory.difficulty - difficulty) < 1e-6);
}

void TestStepMemory::nextReview_data()
{
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<Fsrs::Grade>("grade");
    QTest::addColumn<double>("days");
    QTest::addColumn<double>("expectedStability");
    QTest::addColumn<double>("expectedDifficulty");
    const double goodS = 2.3065;
    const double goodD = 2.118104;
    QTest::newRow("good a day after a first good") << goodS << goodD << Fsrs::Grade::Good << 1.0 << 7.315301 << 2.111214;
    QTest::newRow("hard three days after") << goodS << goodD << Fsrs::Grade::Hard << 3.0 << 9.234871 << 4.752858;
    QTest::newRow("a lapse five days after") << goodS << goodD << Fsrs::Grade::Again << 5.0 << 0.682598 << 7.394503;
    QTest::newRow("good the same day keeps the stability") << goodS << goodD << Fsrs::Grade::Good << 0.0 << goodS << 2.111214;
    QTest::newRow("a lapse the same day") << goodS << goodD << Fsrs::Grade::Again << 0.0 << 0.775084 << 7.394503;
    QTest::newRow("a lapse a month after") << 20.0 << 5.0 << Fsrs::Grade::Again << 30.0 << 2.042693 << 8.341762;
    QTest::newRow("easy ten days after") << 10.0 << 3.0 << Fsrs::Grade::Easy << 10.0 << 65.005149 << 1.0;
}

void TestStepMemory::nextReview()
{
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(Fsrs::Grade, grade);
    QFETCH(double, days);
    QFETCH(double, expectedStability);
    QFETCH(double, expectedDifficulty);
    const Fsrs::Memory memory = Fsrs::next({stability, difficulty}, grade, days);
    QVERIFY2(std::abs(memory.stability - expectedStability) < 1e-5, qPrintable(QString::number(memory.stability, 'g', 10)));
    QVERIFY2(std::abs(memory.difficulty - expectedDifficulty) < 1e-5, qPrintable(QString::number(memory.difficulty, 'g', 10)));
}

void TestStepMemory::roundReviewsItsSteps_data()
{
    QTest::addColumn<Practice::Range>("range");
    QTest::addColumn<QList<int>>("wrongBefore");
    QTest::addColumn<QList<int>>("reviewed");
    QTest::addColumn<QList<int>>("lapsed");
    QTest::newRow("a whole game reviews every step") << Practice::Range{0, 65} << QList<int>{} << [] {
        QList<int> all;
        for (int step = 0; step < 65; ++step)
            all.append(step);
        return all;
    }() << QList<int>{};
    QTest::newRow("a drill of Malachi to Mark crosses into the Gospels") << Practice::Range{38, 40} << QList<int>{} << QList<int>{38, 39}
                                                                         << QList<int>{};
    QTest::newRow("a wrong click at Matthew is a lapse of Malachi to Matthew") << Practice::Range{38, 40} << QList<int>{39}
                                                                               << QList<int>{38, 39} << QList<int>{38};
    QTest::newRow("a wrong click at the first book reviews no step") << Practice::Range{38, 40} << QList<int>{38} << QList<int>{38, 39}
                                                                     << QList<int>{};
}

void TestStepMemory::roundReviewsItsSteps()
{
    QFETCH(Practice::Range, range);
    QFETCH(QList<int>, wrongBefore);
    QFETCH(QList<int>, reviewed);
    QFETCH(QList<int>, lapsed);
    StepMemory::Steps steps = StepMemory::fresh(66);
    QCOMPARE(steps.size(), 65);
    StepMemory::review(steps, range, playedClicks(range, wrongBefore), day0);
    for (int step = 0; step < steps.size(); ++step) {
        QCOMPARE(steps.at(step).known(), reviewed.contains(step));
        QCOMPARE(steps.at(step).lapsed, lapsed.contains(step));
        if (steps.at(step).known())
            QCOMPARE(steps.at(step).memory, Fsrs::first(lapsed.contains(step) ? Fsrs::Grade::Again : Fsrs::Grade::Good));
    }
}

void TestStepMemory::dueAndChance()
{
    StepMemory::Steps steps = StepMemory::fresh(66);
    const Practice::Range whole{0, 65};
    QCOMPARE(StepMemory::flawlessChance(steps, day0), 0.0);
    StepMemory::review(steps, whole, playedClicks(whole), day0);
    // Recalled: not due before the next day; the chance is the product of the 65 steps'.
    QVERIFY(!StepMemory::isDue(steps.at(10), day0));
    QVERIFY(StepMemory::isDue(steps.at(10), day0.addDays(1)));
    const double oneStep = Fsrs::retrievability(1, Fsrs::w[2]);
    QVERIFY(std::abs(StepMemory::flawlessChance(steps, day0) - std::pow(oneStep, 65)) < 1e-12);

    // A wrong click in a whole game makes its step due the same day.
    StepMemory::review(steps, whole, playedClicks(whole, {20}), day0.addDays(1));
    QVERIFY(StepMemory::isDue(steps.at(19), day0.addDays(1)));
    QVERIFY(!StepMemory::isDue(steps.at(18), day0.addDays(1)));

    // A slow step is hard: its stability grows less than a quick one's.
    StepMemory::Steps slow = StepMemory::fresh(3);
    StepMemory::review(slow, {0, 2}, playedClicks({0, 2}), day0);
    StepMemory::review(slow, {0, 2}, {{1, 0, 0}, {2, 1, 1}, {9, 2, 2}}, day0.addDays(2));
    QCOMPARE(slow.at(1).memory, Fsrs::next(Fsrs::first(Fsrs::Grade::Good), Fsrs::Grade::Hard, 2));
    QCOMPARE(slow.at(0).memory, Fsrs::next(Fsrs::first(Fsrs::Grade::Good), Fsrs::Grade::Good, 2));

    // A clock set back: the review is the same day's, and the step is due.
    StepMemory::Step future = stepOf(30, 5, day0.addDays(3));
    QVERIFY(StepMemory::isDue(future, day0));
}

void TestStepMemory::weakestSteps()
{
    StepMemory::Steps steps(6, stepOf(100, 5, day0));
    steps[4] = stepOf(2, 5, day0);
    steps[1] = stepOf(5, 5, day0);
    steps[3] = {};
    QCOMPARE(StepMemory::weakest(steps, day0.addDays(3), 3), (QList<int>{3, 4, 1}));
}

void TestStepMemory::dueRuns_data()
{
    QTest::addColumn<QList<int>>("dueSteps");
    QTest::addColumn<QList<int>>("weakerSteps");
    QTest::addColumn<int>("books");
    QTest::addColumn<Ranges>("expected");
    QTest::newRow("nothing due: no drill, however weak a step") << QList<int>{} << QList<int>{10} << 15 << Ranges{};
    QTest::newRow("one step: its two books") << QList<int>{38} << QList<int>{} << 2 << Ranges{{38, 39}};
    QTest::newRow("neighbouring steps share a run") << QList<int>{38, 39} << QList<int>{} << 3 << Ranges{{38, 40}};
    QTest::newRow("touching runs become one") << QList<int>{4, 6} << QList<int>{} << 4 << Ranges{{4, 7}};
    QTest::newRow("runs apart, in the board's order") << QList<int>{50, 4, 20} << QList<int>{} << 6 << Ranges{{4, 5}, {20, 21}, {50, 51}};
    QTest::newRow("at most the books allowed, the most overdue first") << QList<int>{1, 10, 20} << QList<int>{} << 4 << Ranges{{1, 2}, {10, 11}};
    QTest::newRow("due steps before weaker ones not due") << QList<int>{38} << QList<int>{10} << 2 << Ranges{{38, 39}};
    QTest::newRow("books left over: the weakest not due") << QList<int>{38} << QList<int>{60, 10} << 6 << Ranges{{10, 11}, {38, 39}, {60, 61}};
    QTest::newRow("books left over: among equals the board's order") << QList<int>{38} << QList<int>{} << 5 << Ranges{{0, 2}, {38, 39}};
}

void TestStepMemory::dueRuns()
{
    QFETCH(QList<int>, dueSteps);
    QFETCH(QList<int>, weakerSteps);
    QFETCH(int, books);
    QFETCH(Ranges, expected);
    const QDate today = day0.addDays(10);
    StepMemory::Steps steps(65, stepOf(1000, 5, today.addDays(-1)));
    // Three hundred days of stability hold 99.5 % for ten days: weaker, not due.
    for (const int step : weakerSteps)
        steps[step] = stepOf(300, 5, today.addDays(-1));
    // Each due step a little more overdue than the one listed after it.
    for (qsizetype i = 0; i < dueSteps.size(); ++i)
        steps[dueSteps.at(i)] = stepOf(1, 5, today.addDays(-1 - int(dueSteps.size() - i)));
    QCOMPARE(DueDrill::runs(steps, today, books), expected);
}

void TestStepMemory::nextDue()
{
    StepMemory::Steps steps(3, stepOf(1000, 5, day0));
    steps[1] = stepOf(50, 5, day0);
    // Fifty days of stability hold 99 % for 3.43 days.
    QCOMPARE(DueDrill::nextDue(steps, 0.99), day0.addDays(3));
    steps[2] = {};
    QCOMPARE(DueDrill::nextDue(steps, 0.99), QDate());
}

void TestStepMemory::plausibleStates_data()
{
    QTest::addColumn<StepMemory::Step>("step");
    QTest::addColumn<bool>("plausible");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("never reviewed") << StepMemory::Step{} << true;
    QTest::newRow("reviewed") << stepOf(3, 5, day0) << true;
    QTest::newRow("a stability that is not a number") << stepOf(nan, 5, day0) << false;
    QTest::newRow("a negative stability") << stepOf(-1, 5, day0) << false;
    QTest::newRow("a difficulty above 10") << stepOf(3, 11, day0) << false;
    QTest::newRow("a stability with no review") << stepOf(3, 5, QDate()) << false;
    QTest::newRow("an infinite usual time") << StepMemory::Step{{3, 5}, day0, false, std::numeric_limits<float>::infinity()} << false;
}

void TestStepMemory::plausibleStates()
{
    QFETCH(StepMemory::Step, step);
    QFETCH(bool, plausible);
    QCOMPARE(StepMemory::plausible(step), plausible);
}

QTEST_GUILESS_MAIN(TestStepMemory)
#include "tst_stepmemory.moc"
