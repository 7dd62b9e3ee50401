// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulation.h"

#include "game/catalogue.h"
#include "game/duedrill.h"
#include "game/round.h"
#include "game/stepmemory.h"
#include "learn/schedule.h"
#include "sim/learner.h"
#include "store/sqlitestore.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

namespace {
using Simulation::Strategy;

// The first day of every course: any date will do, the same for every run.
const QDate firstDay(2027, 1, 4);
// Between two rounds of a day the learner pauses this long.
constexpr double pauseSeconds = 60;
// After a wrong click a learner who did not recall the book finds it with this chance at each
// further try; after three wrong clicks it is found on the board by looking.
constexpr double findAfterWrong = 0.5;
constexpr int mostWrongClicks = 3;

QList<bool> sectionStarts(const Catalogue& catalogue)
{
    QList<bool> starts(catalogue.count() - 1);
    for (int step = 0; step < starts.size(); ++step)
        starts[step] = catalogue.section(step + 1) != catalogue.section(step);
    return starts;
}

// One learner at the board: plays rounds through the program's Round, clicking as its memory
// says, and keeps the program's own schedules up to date from the clicks.
class Session {
public:
    Session(const Catalogue& catalogue_, Learner& learner_, quint64 seed, const QString& scoreFile_)
        : steps(StepMemory::fresh(catalogue_.count())), catalogue(catalogue_), learner(learner_), random(seed), round(catalogue_),
          store(scoreFile_.isEmpty() ? nullptr : std::make_unique<SqliteStore>(scoreFile_))
    {
    }

    void startDay(int dayNumber)
    {
        day = dayNumber;
        clock = 0;
        learner.setTime(day, clock);
    }
    QDate date() const { return firstDay.addDays(day); }

    void wholeGame()
    {
        const Practice::Range whole = catalogue.whole();
        const QList<Click> clicks = play(Round::Kind::WholeGame, whole);
        schedule(Round::Kind::WholeGame, whole, clicks);
        boxes = Schedule::afterGame(boxes, whole, clicks, date(), catalogue);
    }

    void dueSectionDrills()
    {
        for (const int section : Schedule::dueSections(boxes, date())) {
            // The section alone, as it was drilled before the steps had a memory: the schedule
            // the steps' one is measured against, which never practised the step into a section.
            const Practice::Range range = catalogue.ofSection(section);
            const QList<Click> clicks = play(Round::Kind::SectionDrill, range);
            schedule(Round::Kind::SectionDrill, range, clicks);
            boxes = Schedule::afterGame(boxes, range, clicks, date(), catalogue);
        }
    }

    void dueStepDrills(const Simulation::Settings& settings)
    {
        for (int drill = 0; drill < settings.dueDrillsADay; ++drill) {
            const QList<Practice::Range> runs = DueDrill::runs(steps, date(), settings.drillBooks, settings.retention);
            if (runs.isEmpty())
                return;
            for (const Practice::Range& run : runs)
                schedule(Round::Kind::SectionDrill, run, play(Round::Kind::SectionDrill, run));
        }
    }

    void learnersWeakestDrills(const Simulation::Settings& settings)
    {
        for (int drill = 0; drill < settings.weakestDrillsADay; ++drill) {
            learner.setTime(day, clock);
            QList<double> recall(steps.size());
            for (int step = 0; step < steps.size(); ++step)
                recall[step] = learner.recall(step);
            QList<int> order(steps.size());
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return recall.at(a) < recall.at(b); });
            order.resize(std::min<qsizetype>(settings.weakestSteps, order.size()));
            for (const Practice::Range& run : DueDrill::runsOf(order))
                schedule(Round::Kind::SectionDrill, run, play(Round::Kind::SectionDrill, run));
        }
    }

    qint64 booksFound = 0;
    StepMemory::Steps steps;
    Schedule::Entries boxes{};

private:
    // The steps after a round: stored in the score file and read back as the program does, or,
    // without one, moved on in memory by the same review.
    void schedule(Round::Kind kind, const Practice::Range& range, const QList<Click>& clicks)
    {
        if (!store) {
            StepMemory::review(steps, range, clicks, date());
            return;
        }
        const QDateTime finished(date(), QTime(17, 0).addSecs(qRound(clock)));
        const History::Scope scope{History::firstPlayer, Bible::Protestant};
        store->store(scope, finished, clicks.last().seconds, clicks, kind, range);
        steps = store->steps(scope);
    }

    QList<Click> play(Round::Kind kind, const Practice::Range& range)
    {
        std::uniform_real_distribution<double> chance(0, 1);
        QList<bool> found(catalogue.count(), false);
        round.start(kind, range, 0);
        float seconds = 0;
        while (round.playing()) {
            const int due = round.due();
            // The first book of a round is where the player is told to start.
            if (due > range.first) {
                learner.setTime(day, clock + seconds);
                const double recall = learner.recall(due - 1);
                bool recalled = chance(random) < recall;
                for (int wrong = 0; !recalled && wrong < mostWrongClicks; ++wrong) {
                    seconds += 1;
                    round.click(learner.wrongClick(due, catalogue.count(), found, random), seconds);
                    recalled = chance(random) < findAfterWrong;
                }
                learner.practise(due - 1);
                seconds += float(1.5 + 2 * (1 - recall));
            } else {
                seconds += 1;
            }
            found[due] = true;
            round.click(due, seconds);
        }
        clock += seconds + pauseSeconds;
        booksFound += range.size();
        return round.takeClicks();
    }

    const Catalogue& catalogue;
    Learner& learner;
    std::mt19937_64 random;
    Round round;
    int day = 0;
    double clock = 0;
    // The score file the rounds are stored in, as the program stores them; none: in memory only.
    const std::unique_ptr<GameStore> store;
};

void playDay(Session& session, Strategy strategy, int day, const Simulation::Settings& settings)
{
    switch (strategy) {
    case Strategy::WholeGameADay:
        session.wholeGame();
        break;
    case Strategy::ThreeWholeGamesADay:
        for (int game = 0; game < 3; ++game)
            session.wholeGame();
        break;
    case Strategy::SectionBoxesAndWholeGameEvery3Days:
        if (day % 3 == 0)
            session.wholeGame();
        session.dueSectionDrills();
        break;
    case Strategy::SectionBoxesAlone:
        session.dueSectionDrills();
        break;
    case Strategy::DueSteps:
        session.dueStepDrills(settings);
        break;
    case Strategy::DueStepsAndWholeGameEvery7Days:
        if (day % 7 == 6)
            session.wholeGame();
        session.dueStepDrills(settings);
        break;
    case Strategy::LearnersWeakestSteps:
        session.learnersWeakestDrills(settings);
        break;
    }
}

template <typename T>
T median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// A median where never counts as later than any day.
template <typename T>
T medianOrNever(const QList<T>& values, T never)
{
    QList<T> ordered = values;
    for (T& value : ordered)
        if (value < 0)
            value = std::numeric_limits<T>::max();
    const T found = median(ordered);
    return found == std::numeric_limits<T>::max() ? never : found;
}
}

QList<Strategy> Simulation::strategies()
{
    return {Strategy::WholeGameADay, Strategy::ThreeWholeGamesADay, Strategy::SectionBoxesAndWholeGameEvery3Days, Strategy::SectionBoxesAlone,
            Strategy::DueSteps, Strategy::DueStepsAndWholeGameEvery7Days, Strategy::LearnersWeakestSteps};
}

QString Simulation::name(Strategy strategy)
{
    switch (strategy) {
    case Strategy::WholeGameADay:
        return QStringLiteral("one whole game a day");
    case Strategy::ThreeWholeGamesADay:
        return QStringLiteral("three whole games a day");
    case Strategy::SectionBoxesAndWholeGameEvery3Days:
        return QStringLiteral("section boxes and a whole game every 3 days");
    case Strategy::SectionBoxesAlone:
        return QStringLiteral("section boxes alone");
    case Strategy::DueSteps:
        return QStringLiteral("steps due alone");
    case Strategy::DueStepsAndWholeGameEvery7Days:
        return QStringLiteral("steps due and a whole game every 7 days");
    case Strategy::LearnersWeakestSteps:
        return QStringLiteral("bound: the steps the learner recalls worst");
    }
    return {};
}

Simulation::Course Simulation::course(Strategy strategy, int learnerNumber, const Settings& settings)
{
    const Catalogue& catalogue = Catalogue::designed();
    // The same learner under every strategy: its parameters come from its own seed.
    std::mt19937_64 parameters(settings.seed + quint64(learnerNumber) * 2);
    Learner learner(Learner::draw(parameters), sectionStarts(catalogue));
    Session session(catalogue, learner, settings.seed + quint64(learnerNumber) * 2 + 1, settings.scoreFile);
    Course course;
    for (int day = 0; day < settings.days; ++day) {
        session.startDay(day);
        const double chance = learner.flawlessChance();
        course.chanceByDay.append(chance);
        if (course.day50 < 0 && chance >= 0.5) {
            course.day50 = day;
            course.books50 = session.booksFound;
        }
        if (course.day90 < 0 && chance >= 0.9) {
            course.day90 = day;
            course.books90 = session.booksFound;
        }
        playDay(session, strategy, day, settings);
    }
    course.books = session.booksFound;
    return course;
}

Simulation::Row Simulation::row(Strategy strategy, const Settings& settings)
{
    QList<Course> courses(settings.learners);
    // Each learner runs on its own seeds, so the threads change the time taken, never the table.
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::vector<std::thread> workers;
    for (int thread = 0; thread < threads; ++thread)
        workers.emplace_back(std::thread([&, thread] {
            for (int learner = thread; learner < settings.learners; learner += threads)
                courses[learner] = course(strategy, learner, settings);
        }));
    for (std::thread& worker : workers)
        worker.join();

    QList<int> day50, day90;
    QList<qint64> books50, books90, books;
    for (const Course& c : courses) {
        day50.append(c.day50);
        day90.append(c.day90);
        books50.append(c.day50 < 0 ? -1 : c.books50);
        books90.append(c.day90 < 0 ? -1 : c.books90);
        books.append(c.books);
    }
    Row result;
    result.strategy = strategy;
    result.medianDay50 = medianOrNever(day50, -1);
    result.medianDay90 = medianOrNever(day90, -1);
    result.medianBooks50 = medianOrNever<qint64>(books50, -1);
    result.medianBooks90 = medianOrNever<qint64>(books90, -1);
    result.neverShare50 = double(day50.count(-1)) / settings.learners;
    result.neverShare90 = double(day90.count(-1)) / settings.learners;
    result.medianBooks = median(books);
    for (int day = 0; day < settings.days; ++day) {
        QList<double> chances;
        for (const Course& c : courses)
            chances.append(c.chanceByDay.at(day));
        result.medianChanceByDay.append(median(chances));
    }
    return result;
}

QString Simulation::table(const QList<Row>& rows, const Settings& settings)
{
    const auto figure = [](qint64 value) { return value < 0 ? QStringLiteral("never") : QString::number(value); };
    const auto share = [](double value) { return QStringLiteral("%1 %").arg(qRound(value * 100)); };
    QStringList lines;
    lines << QStringLiteral("%1 learners, %2 days, seed %3.").arg(settings.learners).arg(settings.days).arg(settings.seed) << QString()
          << QStringLiteral("| strategy | median day 50 % | books found to 50 % | never 50 % | median day 90 % | books found to 90 % | never 90 % | books found in all |")
          << QStringLiteral("|---|---|---|---|---|---|---|---|");
    for (const Row& row : rows)
        lines << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 |")
                     .arg(name(row.strategy), figure(row.medianDay50), figure(row.medianBooks50), share(row.neverShare50), figure(row.medianDay90),
                          figure(row.medianBooks90), share(row.neverShare90), QString::number(row.medianBooks));
    return lines.join(QLatin1Char('\n'));
}
