// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/historyreads.h"

#include "learn/gamefigures.h"
#include "store/sectiontimes.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace SqliteHistory {
QList<Click> clicksOf(const Session& session, qint64 game)
{
    QSqlQuery query = session.prepared(QStringLiteral("SELECT seconds, due, clicked FROM %1 WHERE game = ? ORDER BY n").arg(session.clicks));
    query.addBindValue(game);
    session.run(query);
    QList<Click> clicks;
    clicks.reserve(128);
    while (session.next(query))
        clicks.append(session.clickOf(query, 0, game));
    return clicks;
}

History::GameSummary summaryById(const Session& session, const History::Scope& scope, qint64 id)
{
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT %1 FROM %2 WHERE player = ? AND bible = ? AND id = ?").arg(summaryColumns, session.games));
    Session::bindScope(query, scope);
    query.addBindValue(id);
    session.run(query);
    if (!session.next(query)) {
        // A game that the index of the players lists, which the lists are read from, but that
        // the table does not find is a damaged tree, not a game that is gone.
        if (session.layout == Layout::Versioned) {
            QSqlQuery indexed = session.prepared(
                QStringLiteral("SELECT count(*) FROM games INDEXED BY games_by_player WHERE player = ? AND bible = ? AND id = ?"));
            Session::bindScope(indexed, scope);
            indexed.addBindValue(id);
            session.run(indexed);
            if (session.next(indexed) && indexed.value(0).toLongLong() > 0)
                session.fail(QCoreApplication::translate("History", "The games table is damaged: game %1 is in its index but not in the table.").arg(id));
        }
        session.fail(QCoreApplication::translate("History", "Game %1 is not stored.").arg(id));
    }
    return session.summaryOf(query);
}

// A game's clicks, which must be the whole of a game of its range, ending at its time.
QList<Click> checkedClicks(const Session& session, const History::GameSummary& summary)
{
    QList<Click> clicks = clicksOf(session, summary.id);
    if (const QString fault = GameFigures::fault(clicks, summary.range, session.catalogue); !fault.isEmpty())
        session.fail(QCoreApplication::translate("History", "Game %1 is damaged. %2").arg(summary.id).arg(fault));
    const int wrong = GameFigures::of(clicks, summary.range, session.catalogue).wrongClicks;
    if (wrong != summary.wrongClicks)
        session.fail(QCoreApplication::translate("History", "Game %1 counts %2 wrong clicks, its clicks hold %3.")
                         .arg(summary.id)
                         .arg(summary.wrongClicks)
                         .arg(wrong));
    // The finish reads the clock just after the last click.
    const float last = clicks.last().seconds;
    if (summary.seconds < last || summary.seconds > last + 1)
        session.fail(QCoreApplication::translate("History", "Game %1 lasts %2 s, but its last click came at %3 s.")
                         .arg(summary.id)
                         .arg(double(summary.seconds))
                         .arg(double(last)));
    return clicks;
}

// The schedule as stored, each row read sensibly; rows of sections that do not exist are left
// alone.
Schedule::Entries scheduleOf(const Session& session, const History::Scope& scope)
{
    Schedule::Entries entries{};
    if (!session.hasSchedule)
        return entries;
    // A row whose key a damaged page changed is read as no row: the schedule, a few rows a player,
    // is checked whole first, its keys' order and their players.
    if (session.hasChecks() && session.layout == Layout::Versioned)
        session.checkTable(QStringLiteral("schedule"));
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT section, box, practised FROM %1 WHERE player = ? AND bible = ?").arg(session.schedule));
    Session::bindScope(query, scope);
    session.run(query);
    while (session.next(query)) {
        if (!session.hasChecks()) {
            const qint64 section = query.value(0).toLongLong();
            if (section >= 0 && section < Sections::count)
                entries[section] = Schedule::fromStored(query.value(1), query.value(2));
            continue;
        }
        // The tables' checks keep every other value out: one that is there is a damaged file.
        const QVariant section = query.value(0);
        const QVariant box = query.value(1);
        const QVariant practised = query.value(2);
        const QDate date = practised.typeId() == QMetaType::QString ? QDate::fromString(practised.toString(), Qt::ISODate) : QDate();
        if (section.typeId() != QMetaType::LongLong || section.toLongLong() < 0 || section.toLongLong() >= Sections::count
            || box.typeId() != QMetaType::LongLong || box.toLongLong() < 1 || box.toLongLong() > Schedule::boxes
            || (!practised.isNull() && !date.isValid()))
            //: %1 is a section's number, %2 its box, %3 the day it was practised, as stored.
            session.fail(QCoreApplication::translate("History", "The schedule is damaged: section %1 is in box %2, practised on \"%3\".")
                             .arg(section.toString(), box.toString(), practised.toString()));
        entries[section.toLongLong()] = {int(box.toLongLong()), date};
    }
    return entries;
}

using SectionBests = std::array<float, Sections::count>;

// The bests of a file without a version, from every click of the games up to `upTo`.
// Its games are all the first player's, of the designed 66: another scope has none.
SectionBests bestsFromClicks(const Session& session, const History::Scope& scope, qint64 upTo)
{
    if (scope.player != History::firstPlayer || scope.bible != Bible::Protestant)
        return {};
    QHash<qint64, Practice::Range> ranges;
    QSqlQuery games = session.prepared(QStringLiteral("SELECT id, first_book, last_book FROM %1 WHERE id <= ?").arg(session.games));
    games.addBindValue(upTo);
    session.run(games);
    while (session.next(games))
        ranges.insert(games.value(0).toLongLong(), {games.value(1).toInt(), games.value(2).toInt()});
    SectionBests bests{};
    std::array<bool, Sections::count> seen{};
    const auto add = [&](qint64 game, const QList<Click>& clicks) {
        if (clicks.isEmpty())
            return;
        if (!ranges.contains(game))
            session.fail(QCoreApplication::translate("History", "The clicks of game %1 belong to no stored game.").arg(game));
        for (const auto& [section, seconds] : sectionTimes(clicks, ranges.value(game), session.catalogue)) {
            if (!seen[section] || seconds < bests[section])
                bests[section] = seconds;
            seen[section] = true;
        }
    };
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT game, seconds, due, clicked FROM %1 WHERE game <= ? ORDER BY game, n").arg(session.clicks));
    query.addBindValue(upTo);
    session.run(query);
    qint64 current = 0;
    QList<Click> clicks;
    while (session.next(query)) {
        const qint64 game = query.value(0).toLongLong();
        if (game != current) {
            add(current, clicks);
            clicks.clear();
            current = game;
        }
        clicks.append(session.clickOf(query, 1, game));
    }
    add(current, clicks);
    return bests;
}

// The best seconds of each section over every game and drill up to `upTo` that played all of
// it; 0: none. Each best is read from the index and checked against the clicks of its game.
SectionBests sectionBests(const Session& session, const History::Scope& scope, qint64 upTo)
{
    if (!session.hasSectionTimes())
        return bestsFromClicks(session, scope, upTo);
    SectionBests bests{};
    QSqlQuery best = session.prepared(QStringLiteral(
                                          "SELECT game, seconds FROM %1 WHERE player = ? AND bible = ? AND section = ? AND game <= ? ORDER BY seconds LIMIT 1")
                                          .arg(session.sectionTimes));
    for (int section = 0; section < Sections::count; ++section) {
        best.bindValue(0, scope.player);
        best.bindValue(1, int(scope.bible));
        best.bindValue(2, section);
        best.bindValue(3, upTo);
        session.run(best);
        if (!session.next(best))
            continue;
        const qint64 game = best.value(0).toLongLong();
        const float seconds = session.seconds(best.value(1), game, QT_TRANSLATE_NOOP("History", "Game %1 has a section time of %2, which no game has."));
        best.finish();
        const History::GameSummary summary = summaryById(session, scope, game);
        // Clicks are held in single precision; a millisecond is far below what the clock shows.
        const QList<std::pair<int, float>> times = sectionTimes(checkedClicks(session, summary), summary.range, session.catalogue);
        const bool made = std::any_of(times.begin(), times.end(), [&](const std::pair<int, float>& time) {
            return time.first == section && std::abs(time.second - seconds) < 1e-3f;
        });
        if (!made)
            session.fail(QCoreApplication::translate("History", "Game %1 holds %2 s for %3, which its clicks do not make.")
                             .arg(game)
                             .arg(double(seconds))
                             .arg(Sections::name(section)));
        bests[section] = seconds;
    }
    // The bests are read from the index of the sections' seconds, which must hold the times of
    // the game itself and of the latest whole game, none faster than the best: a damaged index
    // is a damaged file, not a slower best or none. Both are read by their keys.
    QSqlQuery whole = session.prepared(QStringLiteral("SELECT coalesce(max(id), 0) FROM %1 WHERE player = ? AND bible = ? AND first_book = ? "
                                                      "AND last_book = ? AND id <= ?")
                                           .arg(session.games));
    Session::bindScope(whole, scope);
    whole.addBindValue(session.catalogue.whole().first);
    whole.addBindValue(session.catalogue.whole().last);
    whole.addBindValue(upTo);
    session.run(whole);
    const qint64 latestWhole = session.next(whole) ? whole.value(0).toLongLong() : 0;
    whole.finish();
    QSqlQuery own = session.prepared(QStringLiteral("SELECT section, seconds FROM %1 WHERE game = ?").arg(session.sectionTimes));
    for (const qint64 game : {upTo, latestWhole}) {
        own.bindValue(0, game);
        session.run(own);
        while (session.next(own)) {
            const qint64 section = session.integer(own.value(0), 0, Sections::count - 1, game,
                                                   QT_TRANSLATE_NOOP("History", "Game %1 has a time of section %2, which no Bible has."));
            const float seconds = session.seconds(own.value(1), game, QT_TRANSLATE_NOOP("History", "Game %1 has a section time of %2, which no game has."));
            if (bests[section] > seconds || (bests[section] == 0 && seconds > 0))
                session.fail(QCoreApplication::translate("History", "The section times are damaged: the index of their seconds misses game %1.")
                                 .arg(game));
        }
        own.finish();
    }
    return bests;
}

History::StoredGame storedGame(const Session& session, const History::Scope& scope, const History::GameSummary& summary)
{
    History::StoredGame game;
    game.summary = summary;
    game.clicks = checkedClicks(session, summary);

    QSqlQuery best = session.prepared(QStringLiteral(
                                          "SELECT seconds FROM %1 WHERE player = ? AND bible = ? AND first_book = ? AND last_book = ? AND id <= ? "
                                          "ORDER BY seconds LIMIT 1")
                                          .arg(session.games));
    Session::bindScope(best, scope);
    best.addBindValue(summary.range.first);
    best.addBindValue(summary.range.last);
    best.addBindValue(summary.id);
    session.run(best);
    game.best = session.next(best) ? session.seconds(best.value(0), summary.id, QT_TRANSLATE_NOOP("History", "Game %1 has a best time of %2, which no game has.")) : summary.seconds;

    QSqlQuery recent = session.prepared(
        QStringLiteral("SELECT %1 FROM %2 WHERE player = ? AND bible = ? AND first_book = ? AND last_book = ? AND id <= ? "
                       "ORDER BY id DESC LIMIT 10")
            .arg(summaryColumns, session.games));
    Session::bindScope(recent, scope);
    recent.addBindValue(summary.range.first);
    recent.addBindValue(summary.range.last);
    recent.addBindValue(summary.id);
    session.run(recent);
    qint64 newestOfRange = 0;
    while (session.next(recent)) {
        const History::GameSummary other = session.summaryOf(recent);
        newestOfRange = game.recent.isEmpty() ? other.id : newestOfRange;
        game.recent.append(other.seconds);
    }
    // Read from the index of the books, which holds the game itself first, and its best no
    // slower than it: a damaged index is a damaged file, not a wrong comparison.
    if (newestOfRange != summary.id || game.best > summary.seconds)
        session.fail(QCoreApplication::translate("History", "The games table is damaged: the index of its books misses game %1.").arg(summary.id));

    game.sectionBests = sectionBests(session, scope, summary.id);

    // The wrong clicks of the last 20 games up to this one, in the order they were made; the
    // most frequent pairs first, ties by the first made.
    QSqlQuery wrong = session.prepared(QStringLiteral(
                                           "SELECT game, seconds, due, clicked FROM %1 WHERE game IN "
                                           "(SELECT id FROM %2 WHERE player = ? AND bible = ? AND id <= ? ORDER BY id DESC LIMIT 20) "
                                           "AND due <> clicked ORDER BY game, n")
                                           .arg(session.clicks, session.games));
    Session::bindScope(wrong, scope);
    wrong.addBindValue(summary.id);
    session.run(wrong);
    QList<Click> wrongClicks;
    QHash<qint64, int> wrongOfGame;
    while (session.next(wrong)) {
        const qint64 of = wrong.value(0).toLongLong();
        wrongClicks.append(session.clickOf(wrong, 1, of));
        ++wrongOfGame[of];
    }
    wrong.finish();
    // Each game's wrong clicks are its count of them: a click damaged into a wrong one, in a game
    // whose clicks are not read whole here, is a damaged file rather than a mix-up.
    QSqlQuery counts = session.prepared(QStringLiteral(
                                            "SELECT %1 FROM %2 WHERE player = ? AND bible = ? AND id <= ? ORDER BY id DESC LIMIT 20")
                                            .arg(summaryColumns, session.games));
    Session::bindScope(counts, scope);
    counts.addBindValue(summary.id);
    session.run(counts);
    while (session.next(counts)) {
        const History::GameSummary counted = session.summaryOf(counts);
        if (wrongOfGame.value(counted.id) != counted.wrongClicks)
            session.fail(QCoreApplication::translate("History", "Game %1 counts %2 wrong clicks, its clicks hold %3.")
                             .arg(counted.id)
                             .arg(counted.wrongClicks)
                             .arg(wrongOfGame.value(counted.id)));
    }
    game.frequentMixUps = GameFigures::frequentMixUps(wrongClicks, History::frequentMixUpsShown);
    return game;
}

Charted latestOfRanges(const Session& session, const History::Scope& scope, const QList<Practice::Range>& ranges, int points)
{
    // Each range's latest from its index, then the latest of them all by their keys.
    QList<std::pair<qint64, History::TimePoint>> latest;
    for (const Practice::Range& range : ranges) {
        QSqlQuery query = session.prepared(QStringLiteral(
                                               "SELECT %1 FROM %2 WHERE player = ? AND bible = ? AND first_book = ? AND last_book = ? ORDER BY id DESC LIMIT ?")
                                               .arg(summaryColumns, session.games));
        Session::bindScope(query, scope);
        query.addBindValue(range.first);
        query.addBindValue(range.last);
        query.addBindValue(points);
        session.run(query);
        while (session.next(query)) {
            const History::GameSummary summary = session.summaryOf(query);
            latest.append({summary.id, {QDateTime::fromString(summary.finished, Qt::ISODate), summary.seconds}});
        }
    }
    std::stable_sort(latest.begin(), latest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    Charted charted;
    for (const auto& [id, point] : latest.mid(0, points)) {
        charted.points.append(point);
        charted.oldestKey = id;
    }
    if (charted.points.size() < points)
        charted.oldestKey.reset();
    // A clock set back stores a later game under an earlier date: the chart runs by date.
    std::stable_sort(charted.points.begin(), charted.points.end(),
                     [](const History::TimePoint& a, const History::TimePoint& b) { return a.finished < b.finished; });
    return charted;
}

// The best time of every whole game finished up to each of the charted ones. Of the games
// stored before them, the fastest are read first from the index of the range's seconds ("+"
// keeps the key out of the index's choice, which would read every earlier game); the first
// that finished before every charted game is the last one needed.
QList<float> bestSoFar(const Session& session, const History::Scope& scope, const Charted& whole)
{
    QList<History::TimePoint> earlier;
    if (whole.oldestKey) {
        QSqlQuery query = session.prepared(QStringLiteral(
                                               "SELECT %1 FROM %2 WHERE player = ? AND bible = ? AND first_book = ? AND last_book = ? AND +id < ? ORDER BY seconds, id")
                                               .arg(summaryColumns, session.games));
        Session::bindScope(query, scope);
        query.addBindValue(session.catalogue.whole().first);
        query.addBindValue(session.catalogue.whole().last);
        query.addBindValue(*whole.oldestKey);
        session.run(query);
        while (session.next(query)) {
            const History::GameSummary summary = session.summaryOf(query);
            earlier.append({QDateTime::fromString(summary.finished, Qt::ISODate), summary.seconds});
            if (earlier.last().finished <= whole.points.first().finished)
                break;
        }
    }
    QList<float> bests;
    for (const History::TimePoint& point : whole.points) {
        float best = bests.isEmpty() ? point.seconds : std::min(bests.last(), point.seconds);
        for (const History::TimePoint& before : std::as_const(earlier))
            if (before.finished <= point.finished)
                best = std::min(best, before.seconds);
        bests.append(best);
    }
    return bests;
}
}
