// SPDX-License-Identifier: GPL-3.0-or-later
#include "classdb/classstore.h"

#include "learn/learncatalogue.h"
#include "learn/schedule.h"
#include "store/sectiontimes.h"
#include "store/storeerror.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace {
QDate dayOf(const History::GameSummary& summary)
{
    return QDateTime::fromString(summary.finished, Qt::ISODate).date();
}

History::TimePoint pointOf(const History::GameSummary& summary)
{
    return {QDateTime::fromString(summary.finished, Qt::ISODate), summary.seconds};
}

// The latest `points` games of any of the ranges, in the order of their finishes.
QList<History::TimePoint> latestOfRanges(const QList<const History::PlayedGame*>& games, const QList<Practice::Range>& ranges, int points)
{
    QList<History::TimePoint> latest;
    for (auto game = games.crbegin(); game != games.crend() && latest.size() < points; ++game)
        if (ranges.contains((*game)->summary.range))
            latest.append(pointOf((*game)->summary));
    std::stable_sort(latest.begin(), latest.end(), [](const History::TimePoint& a, const History::TimePoint& b) { return a.finished < b.finished; });
    return latest;
}

// The best seconds of each section over the games given that played all of it; 0: none.
std::array<float, Sections::count> sectionBests(const QList<const History::PlayedGame*>& games, qsizetype upTo, const Catalogue& catalogue)
{
    std::array<float, Sections::count> bests{};
    for (qsizetype n = 0; n <= upTo && n < games.size(); ++n)
        for (const auto& [section, seconds] : sectionTimes(games.at(n)->clicks, games.at(n)->summary.range, catalogue))
            if (bests[section] == 0 || seconds < bests[section])
                bests[section] = seconds;
    return bests;
}
}

ClassStore::ClassStore(ClassDb::Connection& teacher, qint64 pupil_)
    : ClassStore(pupil_, ClassDb::pupilGames(teacher, pupil_).value(pupil_), teacher.server) {}

ClassStore::ClassStore(qint64 pupil_, QList<ClassDb::PupilGame> games, QString server_)
    : pupil(pupil_), played(std::move(games)), server(std::move(server_)) {}

QList<const History::PlayedGame*> ClassStore::of(const History::Scope& scope) const
{
    QList<const History::PlayedGame*> games;
    if (scope.player != pupil)
        return games;
    for (const ClassDb::PupilGame& game : played)
        if (game.bible == scope.bible)
            games.append(&game.played);
    return games;
}

QList<History::GameSummary> ClassStore::games(const History::Scope& scope, std::optional<qint64> before, int limit) const
{
    const QList<const History::PlayedGame*> games = of(scope);
    QList<History::GameSummary> page;
    for (auto game = games.crbegin(); game != games.crend() && page.size() < limit; ++game)
        if (!before || (*game)->summary.id < *before)
            page.append((*game)->summary);
    return page;
}

History::StoredGame ClassStore::storedGame(const QList<const History::PlayedGame*>& games, qsizetype index, const Catalogue& catalogue)
{
    const History::PlayedGame& played = *games.at(index);
    History::StoredGame game{played.summary, played.clicks, played.summary.seconds, {}, sectionBests(games, index, catalogue), {}};
    for (qsizetype n = index; n >= 0; --n) {
        const History::GameSummary& other = games.at(n)->summary;
        if (other.range != played.summary.range)
            continue;
        game.best = std::min(game.best, other.seconds);
        if (game.recent.size() < 10)
            game.recent.append(other.seconds);
    }
    QList<Click> wrong;
    for (qsizetype n = std::max<qsizetype>(0, index + 1 - History::mixUpGames); n <= index; ++n)
        for (const Click& click : games.at(n)->clicks)
            if (click.due != click.clicked)
                wrong.append(click);
    game.frequentMixUps = GameFigures::frequentMixUps(wrong, History::frequentMixUpsShown);
    return game;
}

std::optional<History::StoredGame> ClassStore::latest(const History::Scope& scope) const
{
    const QList<const History::PlayedGame*> games = of(scope);
    if (games.isEmpty())
        return std::nullopt;
    return storedGame(games, games.size() - 1, Learn::catalogue(scope.bible));
}

History::StoredGame ClassStore::game(const History::Scope& scope, qint64 id) const
{
    const QList<const History::PlayedGame*> games = of(scope);
    const auto found = std::find_if(games.begin(), games.end(), [&](const History::PlayedGame* game) { return game->summary.id == id; });
    if (found == games.end())
        throw StoreError(QCoreApplication::translate("ClassDb", "Reading a pupil's games"), server,
                         QCoreApplication::translate("ClassDb", "The pupil has no game %1.").arg(id));
    return storedGame(games, found - games.begin(), Learn::catalogue(scope.bible));
}

bool ClassStore::isStored(const History::Scope& scope, qint64 id) const
{
    const QList<const History::PlayedGame*> games = of(scope);
    return std::any_of(games.begin(), games.end(), [&](const History::PlayedGame* game) { return game->summary.id == id; });
}

QList<History::PlayedGame> ClassStore::gamesBefore(const History::Scope& scope, qint64 id, int n) const
{
    const QList<const History::PlayedGame*> games = of(scope);
    QList<History::PlayedGame> before;
    for (auto game = games.crbegin(); game != games.crend() && before.size() < n; ++game)
        if ((*game)->summary.id < id)
            before.append(**game);
    return before;
}

QList<QList<Click>> ClassStore::recentClicks(const History::Scope& scope, int n) const
{
    const QList<const History::PlayedGame*> games = of(scope);
    QList<QList<Click>> recent;
    for (auto game = games.crbegin(); game != games.crend() && recent.size() < n; ++game)
        recent.append((*game)->clicks);
    return recent;
}

History::Progress ClassStore::progress(const History::Scope& scope, int points) const
{
    const QList<const History::PlayedGame*> games = of(scope);
    const Catalogue& catalogue = Learn::catalogue(scope.bible);
    History::Progress progress;
    // The schedule is not sent with the games: it is the one the pupil's games make, as each
    // finish moved it on the pupil's computer.
    Schedule::Entries entries{};
    for (const History::PlayedGame* game : games)
        entries = Schedule::afterGame(entries, game->summary.range, game->clicks, dayOf(game->summary), catalogue);
    for (int section = 0; section < Sections::count; ++section)
        progress.sections[section].entry = entries[section];

    progress.wholeGames = latestOfRanges(games, {catalogue.whole()}, points);
    for (const History::TimePoint& point : std::as_const(progress.wholeGames)) {
        float best = point.seconds;
        for (const History::PlayedGame* game : games)
            if (game->summary.range == catalogue.whole() && pointOf(game->summary).finished <= point.finished)
                best = std::min(best, game->summary.seconds);
        progress.bestSoFar.append(best);
    }
    const std::array<float, Sections::count> bests = sectionBests(games, games.size() - 1, catalogue);
    for (int section = 0; section < Sections::count; ++section) {
        // The drills from the book before the section, and those of the section alone.
        const Practice::Range drill = catalogue.drillOfSection(section);
        const Practice::Range alone = catalogue.ofSection(section);
        progress.sections[section].drills = latestOfRanges(games, drill == alone ? QList{drill} : QList{drill, alone}, points);
        progress.sections[section].best = bests[section];
    }
    for (qsizetype n = std::max<qsizetype>(0, games.size() - History::mixUpGames); n < games.size(); ++n) {
        for (const Click& click : games.at(n)->clicks) {
            History::SectionProgress& section = progress.sections[catalogue.section(click.due)];
            section.recentWrong += click.due != click.clicked;
            ++section.recentClicks;
        }
    }
    return progress;
}

qint64 ClassStore::wholeGameCount(const History::Scope& scope) const
{
    const QList<const History::PlayedGame*> games = of(scope);
    const Practice::Range whole = Learn::catalogue(scope.bible).whole();
    return std::count_if(games.begin(), games.end(), [&](const History::PlayedGame* game) { return game->summary.range == whole; });
}

StepMemory::Steps ClassStore::steps(const History::Scope& scope) const
{
    StepMemory::Steps steps = StepMemory::fresh(Learn::catalogue(scope.bible).count());
    for (const History::PlayedGame* game : of(scope))
        StepMemory::review(steps, game->summary.range, game->clicks, dayOf(game->summary));
    return steps;
}
