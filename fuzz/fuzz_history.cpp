// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the game history's reader: the input is the score FILE, perhaps damaged,
// and the reads of the Review and Progress windows, of the weak-spot drill, of the steps'
// memory and of the best rounds of calls with their reviews run on it. Built by run-fuzz.sh with clang, never by the project's own build.
#include "fuzz/fuzzsupport.h"
#include "game/duedrill.h"
#include "learn/gamefigures.h"
#include "store/sqlitecalls.h"
#include "store/sqlitehistory.h"

#include <QFile>

#include <cmath>
#include <cstdint>

namespace {
// The games of a file with one player, of the designed 66.
const History::Scope firstScope{History::firstPlayer, Bible::Protestant};
using Fuzz::check;

QTemporaryDir* workDir = nullptr;

bool isTime(float seconds)
{
    return std::isfinite(seconds) && seconds >= 0 && seconds <= History::longestGame;
}

// A summary the reader hands out holds only values a finished game can have.
void checkSummary(const History::GameSummary& summary)
{
    check(summary.id > 0, "a game's key is positive");
    check(QDateTime::fromString(summary.finished, Qt::ISODate).isValid(), "a game's finish is a date");
    check(isTime(summary.seconds), "a game's time is a time");
    check(summary.wrongClicks >= 0, "no game has fewer than no wrong clicks");
}

// A game the reader hands out is one the Review window can show.
void checkGame(const History::StoredGame& game)
{
    checkSummary(game.summary);
    check(GameFigures::fault(game.clicks, game.summary.range, Catalogue::designed()).isEmpty(), "a read game has no fault");
    check(GameFigures::of(game.clicks, game.summary.range, Catalogue::designed()).wrongClicks == game.summary.wrongClicks,
          "its wrong clicks are counted right");
    check(game.summary.seconds >= game.clicks.last().seconds && game.summary.seconds <= game.clicks.last().seconds + 1,
          "its time is that of its last click");
    check(!game.recent.isEmpty() && game.recent.size() <= 10, "it is among the recent games");
    check(game.recent.first() == game.summary.seconds, "the recent games begin with it");
    for (float seconds : game.recent)
        check(isTime(seconds), "a recent game's time is a time");
    check(isTime(game.best) && game.best <= game.summary.seconds, "the best is a time no slower than the game");
    for (float best : game.sectionBests)
        check(isTime(best), "a section's best is a time");
    check(game.frequentMixUps.size() <= 3, "at most three frequent mix-ups");
    for (qsizetype i = 0; i < game.frequentMixUps.size(); ++i) {
        const GameFigures::MixUp& mixUp = game.frequentMixUps.at(i);
        check(mixUp.due >= 0 && mixUp.due < Books::count && mixUp.clicked >= 0 && mixUp.clicked < Books::count,
              "a mix-up names books of the catalogue");
        check(mixUp.due != mixUp.clicked && mixUp.times > 0, "a mix-up is a wrong click made");
        check(i == 0 || mixUp.times <= game.frequentMixUps.at(i - 1).times, "the most frequent mix-ups come first");
    }
}

// Points of a chart by date, in date order.
void checkPoints(const QList<History::TimePoint>& points)
{
    for (qsizetype i = 0; i < points.size(); ++i) {
        check(points.at(i).finished.isValid() && isTime(points.at(i).seconds), "a point is a date and a time");
        check(i == 0 || points.at(i - 1).finished <= points.at(i).finished, "the points run by date");
    }
}

void readHistory(const QString& path)
{
    if (const std::optional<History::StoredGame> latest = History::latest(path, firstScope))
        checkGame(*latest);
    const QList<History::GameSummary> page = History::games(path, firstScope, std::nullopt, 5);
    check(page.size() <= 5, "a page holds at most its limit");
    for (const History::GameSummary& summary : page)
        checkSummary(summary);
    for (qsizetype i = 1; i < page.size(); ++i)
        check(page.at(i).id < page.at(i - 1).id, "the list runs newest first");
    if (!page.isEmpty()) {
        for (const History::GameSummary& older : History::games(path, firstScope, page.last().id, 5))
            check(older.id < page.last().id, "the next page lies below the first");
        checkGame(History::game(path, firstScope, page.last().id));
        for (const History::PlayedGame& played : History::gamesBefore(path, firstScope, page.first().id, 3)) {
            checkSummary(played.summary);
            check(played.summary.id < page.first().id, "the games before a game lie below it");
            check(GameFigures::fault(played.clicks, played.summary.range, Catalogue::designed()).isEmpty(), "the games before a game are whole");
        }
    }
    // What the Progress window and the weak-spot drill read; with two points to a chart, the best
    // so far also comes from the games before the charted ones.
    for (const int points : {History::chartedGames, 2}) {
        const History::Progress progress = History::progress(path, firstScope, points);
        checkPoints(progress.wholeGames);
        check(progress.bestSoFar.size() == progress.wholeGames.size(), "a best so far at every whole game");
        for (qsizetype i = 0; i < progress.bestSoFar.size(); ++i)
            check(progress.bestSoFar.at(i) <= progress.wholeGames.at(i).seconds
                      && (i == 0 || progress.bestSoFar.at(i) <= progress.bestSoFar.at(i - 1)),
                  "the best so far never rises and is no slower than its game");
        for (const History::SectionProgress& section : progress.sections) {
            check(section.entry.box >= 1 && section.entry.box <= Schedule::boxes, "a box of the schedule");
            check(section.recentWrong >= 0 && section.recentWrong <= section.recentClicks, "no more wrong clicks than clicks");
            check(isTime(section.best), "a section's best is a time");
            checkPoints(section.drills);
            check(section.drills.size() <= points, "a chart of drills holds at most its points");
        }
        check(progress.wholeGames.size() <= points, "a chart holds at most its points");
    }
    // The memory of the steps, stored or replayed, and what Progress and the drill of what is due
    // make of it.
    const StepMemory::Steps steps = History::steps(path, firstScope);
    check(steps.size() == Books::count - 1, "a memory for every step of the order");
    for (const StepMemory::Step& step : steps)
        check(StepMemory::plausible(step), "a step's memory is one that reviews give");
    const QDate today = QDate::currentDate();
    const double chance = StepMemory::flawlessChance(steps, today);
    check(std::isfinite(chance) && chance >= 0 && chance <= 1, "the chance of a flawless game is a chance");
    int books = 0;
    const QList<Practice::Range> runs = DueDrill::runs(steps, today);
    for (qsizetype i = 0; i < runs.size(); ++i) {
        books += runs.at(i).size();
        check(runs.at(i).first >= 0 && runs.at(i).last < Books::count && runs.at(i).size() >= 2, "a run is two books or more of the order");
        check(i == 0 || runs.at(i - 1).last + 1 < runs.at(i).first, "the runs lie apart in the board's order");
    }
    check(books <= DueDrill::mostBooks, "a drill of what is due holds at most its books");
    // The best rounds of each form, in their order, each read again with its answers.
    for (const Calls::Form form : {Calls::Form::WhereIsIt, Calls::Form::BeforeAndAfter, Calls::Form::NextBook}) {
        const QList<History::CallRoundSummary> best = History::bestCallRounds(path, firstScope, form, 10);
        check(best.size() <= 10, "at most the rounds asked for");
        for (qsizetype i = 0; i < best.size(); ++i) {
            const History::CallRoundSummary& round = best.at(i);
            check(round.id > 0 && round.form == form, "a round of its form under a positive key");
            check(round.score >= 0 && round.score <= round.calls && isTime(round.seconds), "a round's score is of its calls");
            check(i == 0 || best.at(i - 1).score > round.score
                      || (best.at(i - 1).score == round.score && best.at(i - 1).seconds <= round.seconds),
                  "the best rounds come first");
            const History::CallRoundDetail detail = History::callRound(path, firstScope, round.id);
            check(detail.table.size() == round.calls && detail.summary.score == round.score, "a round reads as listed");
            for (const Calls::Result& result : detail.table)
                check(result.book >= 0 && result.book < Books::count && isTime(result.seconds) && result.seconds <= round.secondsPerCall
                          && !(result.right && result.timedOut),
                      "an answer is a book of the order within its call");
        }
    }
    const QList<QList<Click>> recent = History::recentClicks(path, firstScope, 20);
    check(recent.size() <= 20, "at most the last 20 games");
    for (const QList<Click>& clicks : recent)
        for (const Click& click : clicks)
            check(isTime(click.seconds) && click.due >= 0 && click.due < Books::count && click.clicked >= 0
                      && click.clicked < Books::count,
                  "a recent click is a time and two books");
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    workDir = Fuzz::start(argc, argv, QStringLiteral("fuzz_history"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = workDir->filePath(QStringLiteral("highscores.mdb"));
    Fuzz::writeFresh(path, data, size);
    try {
        readHistory(path);
    } catch (const StoreError&) {
    }
    return 0;
}
