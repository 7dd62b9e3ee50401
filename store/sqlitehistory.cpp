// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sqlitehistory.h"

#include "learn/schedule.h"
#include "store/historyreads.h"
#include "store/sectiontimes.h"
#include "store/sqliteclassqueue.h"
#include "store/sqlitemigrations.h"
#include "store/sqlitesession.h"
#include "store/sqlitesteps.h"

#include <QCoreApplication>

using namespace SqliteHistory;

namespace {
// Translated when they are shown, not at start-up, before a translation is installed.
QString storing()
{
    return QCoreApplication::translate("History", "Storing a finished game");
}
QString reading()
{
    return QCoreApplication::translate("History", "Reading the game history");
}
QString upgrading()
{
    return QCoreApplication::translate("History", "Upgrading the game history");
}
// The upgrade copies rows as they are: no book is read through the catalogue of an order.
constexpr Bible upgradedBible = Bible::Protestant;
}

std::optional<qint64> History::store(const QString& scoreFile, const Scope& scope, const QDateTime& finished, float seconds,
                                     const QList<Click>& clicks, Kind kind, const Practice::Range& range)
{
    Session session(scoreFile, storing(), scope.bible);
    beginChange(session);
    if (!session.hasPlayer(scope.player))
        return std::nullopt;
    int wrong = 0;
    for (const Click& click : clicks)
        wrong += click.due != click.clicked;

    QSqlQuery game = session.prepared(
        QStringLiteral("INSERT INTO games (%1, player, bible) VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)").arg(summaryColumns));
    const QDateTime kept = storedFinish(finished);
    game.addBindValue(finishText(kept));
    game.addBindValue(double(seconds));
    game.addBindValue(wrong);
    game.addBindValue(int(kind));
    game.addBindValue(range.first);
    game.addBindValue(range.last);
    Session::bindScope(game, scope);
    session.run(game);
    const qint64 id = game.lastInsertId().toLongLong();

    QSqlQuery click = session.prepared(QStringLiteral("INSERT INTO clicks (game, n, seconds, due, clicked) VALUES (?, ?, ?, ?, ?)"));
    for (qsizetype n = 0; n < clicks.size(); ++n) {
        click.bindValue(0, id);
        click.bindValue(1, n);
        click.bindValue(2, double(clicks.at(n).seconds));
        click.bindValue(3, int(clicks.at(n).due));
        click.bindValue(4, int(clicks.at(n).clicked));
        session.run(click);
    }
    QSqlQuery time = session.prepared(
        QStringLiteral("INSERT INTO section_times (game, player, bible, section, seconds) VALUES (?, ?, ?, ?, ?)"));
    for (const auto& [section, sectionSeconds] : sectionTimes(clicks, range, session.catalogue)) {
        time.bindValue(0, id);
        time.bindValue(1, scope.player);
        time.bindValue(2, int(scope.bible));
        time.bindValue(3, section);
        time.bindValue(4, double(sectionSeconds));
        session.run(time);
    }

    // The game just stored is replayed with any that the memory does not hold yet.
    storeSteps(session, scope, storedSteps(session, scope), currentSteps(session, scope));

    const Schedule::Entries before = scheduleOf(session, scope);
    const Schedule::Entries after = Schedule::afterGame(before, range, clicks, kept.date(), session.catalogue);
    QSqlQuery entry = session.prepared(
        QStringLiteral("INSERT OR REPLACE INTO schedule (player, bible, section, box, practised) VALUES (?, ?, ?, ?, ?)"));
    for (int section = 0; section < Sections::count; ++section) {
        if (after[section] == before[section])
            continue;
        entry.bindValue(0, scope.player);
        entry.bindValue(1, int(scope.bible));
        entry.bindValue(2, section);
        entry.bindValue(3, after[section].box);
        entry.bindValue(4, after[section].practised.toString(Qt::ISODate));
        session.run(entry);
    }
    queueForClass(session, scope, kept, seconds, clicks, kind, range);
    session.commit();
    return id;
}

QList<History::GameSummary> History::games(const QString& scoreFile, const Scope& scope, std::optional<qint64> before, int limit)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    QList<GameSummary> list;
    if (session.historyReady() == Layout::None)
        return list;
    QSqlQuery query = session.prepared(before
                                           ? QStringLiteral("SELECT %1 FROM %2 WHERE player = ? AND bible = ? AND id < ? ORDER BY id DESC LIMIT ?").arg(summaryColumns, session.games)
                                           : QStringLiteral("SELECT %1 FROM %2 WHERE player = ? AND bible = ? ORDER BY id DESC LIMIT ?").arg(summaryColumns, session.games));
    Session::bindScope(query, scope);
    if (before)
        query.addBindValue(*before);
    query.addBindValue(limit);
    session.run(query);
    // The pages rely on the keys falling; only a damaged tree hands them out otherwise.
    std::optional<qint64> above = before;
    while (session.next(query)) {
        const GameSummary summary = session.summaryOf(query);
        if (above && summary.id >= *above)
            session.fail(QCoreApplication::translate("History", "The games table is damaged: game %1 comes after game %2 in a list that falls.")
                             .arg(summary.id)
                             .arg(*above));
        above = summary.id;
        list.append(summary);
    }
    return list;
}

std::optional<History::StoredGame> History::latest(const QString& scoreFile, const Scope& scope)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    if (session.historyReady() == Layout::None)
        return std::nullopt;
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT %1 FROM %2 WHERE player = ? AND bible = ? ORDER BY id DESC LIMIT 1").arg(summaryColumns, session.games));
    Session::bindScope(query, scope);
    session.run(query);
    if (!session.next(query))
        return std::nullopt;
    const GameSummary summary = session.summaryOf(query);
    query.finish();
    return storedGame(session, scope, summary);
}

History::StoredGame History::game(const QString& scoreFile, const Scope& scope, qint64 id)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    if (session.historyReady() == Layout::None)
        session.fail(QCoreApplication::translate("History", "The file holds no game history."));
    return storedGame(session, scope, summaryById(session, scope, id));
}

bool History::isStored(const QString& scoreFile, const Scope& scope, qint64 id)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    if (session.historyReady() == Layout::None)
        return false;
    QSqlQuery query = session.prepared(QStringLiteral("SELECT count(*) FROM %1 WHERE player = ? AND bible = ? AND id = ?").arg(session.games));
    Session::bindScope(query, scope);
    query.addBindValue(id);
    session.run(query);
    return query.next() && query.value(0).toLongLong() > 0;
}

QList<History::PlayedGame> History::gamesBefore(const QString& scoreFile, const Scope& scope, qint64 id, int n)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    QList<PlayedGame> played;
    if (session.historyReady() == Layout::None)
        return played;
    QSqlQuery query = session.prepared(QStringLiteral("SELECT %1 FROM %2 WHERE player = ? AND bible = ? AND id < ? ORDER BY id DESC LIMIT ?")
                                           .arg(summaryColumns, session.games));
    Session::bindScope(query, scope);
    query.addBindValue(id);
    query.addBindValue(n);
    session.run(query);
    QList<GameSummary> summaries;
    while (session.next(query)) {
        const GameSummary summary = session.summaryOf(query);
        // Keys that do not fall are a damaged tree.
        if (summary.id >= (summaries.isEmpty() ? id : summaries.last().id))
            session.fail(QCoreApplication::translate("History", "The games table is damaged: game %1 comes after game %2 in a list that falls.")
                             .arg(summary.id)
                             .arg(summaries.isEmpty() ? id : summaries.last().id));
        summaries.append(summary);
    }
    query.finish();
    for (const GameSummary& summary : summaries)
        played.append({summary, checkedClicks(session, summary)});
    return played;
}

QList<QList<Click>> History::recentClicks(const QString& scoreFile, const Scope& scope, int n)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    QList<QList<Click>> games;
    if (session.historyReady() == Layout::None)
        return games;
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT id FROM %1 WHERE player = ? AND bible = ? ORDER BY id DESC LIMIT ?").arg(session.games));
    Session::bindScope(query, scope);
    query.addBindValue(n);
    session.run(query);
    QList<qint64> ids;
    while (session.next(query))
        ids.append(query.value(0).toLongLong());
    for (qint64 id : ids)
        games.append(clicksOf(session, id));
    return games;
}

History::Progress History::progress(const QString& scoreFile, const Scope& scope, int points)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    Progress progress;
    const Layout layout = session.historyReady();
    if (layout == Layout::None)
        return progress;
    const Schedule::Entries entries = scheduleOf(session, scope);
    for (int section = 0; section < Sections::count; ++section)
        progress.sections[section].entry = entries[section];

    const Charted whole = latestOfRanges(session, scope, {session.catalogue.whole()}, points);
    progress.wholeGames = whole.points;
    progress.bestSoFar = bestSoFar(session, scope, whole);
    for (int section = 0; section < Sections::count; ++section) {
        // The drills from the book before the section, and those of the section alone that
        // earlier builds played; the first section's are one range.
        const Practice::Range drill = session.catalogue.drillOfSection(section);
        const Practice::Range alone = session.catalogue.ofSection(section);
        progress.sections[section].drills =
            latestOfRanges(session, scope, drill == alone ? QList<Practice::Range>{drill} : QList<Practice::Range>{drill, alone}, points).points;
    }

    QSqlQuery newest = session.prepared(QStringLiteral("SELECT max(id) FROM %1 WHERE player = ? AND bible = ?").arg(session.games));
    Session::bindScope(newest, scope);
    session.run(newest);
    const qint64 newestKey = session.next(newest) ? newest.value(0).toLongLong() : 0;
    newest.finish();
    const SectionBests bests = sectionBests(session, scope, newestKey);
    for (int section = 0; section < Sections::count; ++section)
        progress.sections[section].best = bests[section];

    QSqlQuery errors = session.prepared(QStringLiteral(
                                            "SELECT game, seconds, due, clicked FROM %1 WHERE game IN "
                                            "(SELECT id FROM %2 WHERE player = ? AND bible = ? ORDER BY id DESC LIMIT 20)")
                                            .arg(session.clicks, session.games));
    Session::bindScope(errors, scope);
    session.run(errors);
    while (session.next(errors)) {
        const Click click = session.clickOf(errors, 1, errors.value(0).toLongLong());
        SectionProgress& s = progress.sections[session.catalogue.section(click.due)];
        s.recentWrong += click.due != click.clicked;
        ++s.recentClicks;
    }
    return progress;
}

bool History::needsUpgrade(const QString& scoreFile)
{
    Session session(scoreFile, upgrading(), upgradedBible);
    session.begin(false);
    return session.historyReady() != Layout::None && session.version < schemaVersion;
}

void History::upgrade(const QString& scoreFile, const Players::StepsDone& progress)
{
    Session session(scoreFile, upgrading(), upgradedBible);
    SqliteHistory::upgrade(session, progress);
}

qint64 History::wholeGameCount(const QString& scoreFile, const Scope& scope)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    if (session.historyReady() == Layout::None)
        return 0;
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT count(*) FROM %1 WHERE player = ? AND bible = ? AND first_book = ? AND last_book = ?").arg(session.games));
    Session::bindScope(query, scope);
    query.addBindValue(session.catalogue.whole().first);
    query.addBindValue(session.catalogue.whole().last);
    session.run(query);
    return session.next(query) ? query.value(0).toLongLong() : 0;
}

StepMemory::Steps History::steps(const QString& scoreFile, const Scope& scope)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    if (session.historyReady() == Layout::None)
        return StepMemory::fresh(session.catalogue.count());
    return currentSteps(session, scope).steps;
}
