// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sqlitesteps.h"

#include "learn/learncatalogue.h"
#include "store/sqlitecalls.h"

#include <QCoreApplication>
#include <QStringList>

namespace SqliteHistory {
StoredSteps storedSteps(const Session& session, const History::Scope& scope)
{
    StoredSteps stored{StepMemory::fresh(session.catalogue.count()), 0, 0};
    if (!session.hasSteps)
        return stored;
    QSqlQuery through = session.prepared(QStringLiteral("SELECT game FROM steps_through WHERE player = ? AND bible = ?"));
    Session::bindScope(through, scope);
    session.run(through);
    if (!session.next(through))
        return stored;
    stored.through = through.value(0).toLongLong();
    through.finish();
    if (session.hasCalls) {
        QSqlQuery round = session.prepared(QStringLiteral("SELECT round FROM call_steps_through WHERE player = ? AND bible = ?"));
        Session::bindScope(round, scope);
        session.run(round);
        if (session.next(round))
            stored.throughRound = round.value(0).toLongLong();
    }
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT step, stability, difficulty, reviewed, lapsed, usual_seconds FROM steps WHERE player = ? AND bible = ?"));
    Session::bindScope(query, scope);
    session.run(query);
    while (session.next(query)) {
        const qint64 index = query.value(0).toLongLong();
        if (index < 0 || index >= stored.steps.size())
            session.fail(QCoreApplication::translate("History", "The memory of step %1 is stored, which the Bible does not have.").arg(index));
        const StepMemory::Step step{{query.value(1).toDouble(), query.value(2).toDouble()},
                                    QDate::fromString(query.value(3).toString(), Qt::ISODate),
                                    query.value(4).toLongLong() == 1,
                                    float(query.value(5).toDouble())};
        if (query.value(1).isNull() || query.value(2).isNull() || !step.known() || !StepMemory::plausible(step))
            session.fail(QCoreApplication::translate("History", "The memory of step %1 is damaged.").arg(index));
        stored.steps[index] = step;
    }
    return stored;
}

namespace {
// The stored games and rounds of calls after the last the memory holds, replayed onto it: one
// read of the games and their clicks in order, so that a long history is replayed at the cost of
// reading it once, and each round after the game it followed.
StoredSteps replayed(const Session& session, const History::Scope& scope, const Catalogue& books, StoredSteps current)
{
    const QList<StoredRound> rounds = roundsAfter(session, scope, books, current.throughRound);
    qsizetype nextRound = 0;
    // The rounds stored before the game of the key; none: every round left.
    const auto replayRounds = [&](std::optional<qint64> beforeGame) {
        for (; nextRound < rounds.size() && (!beforeGame || rounds.at(nextRound).afterGame < *beforeGame); ++nextRound) {
            const History::CallRoundDetail& round = rounds.at(nextRound).detail;
            Calls::review(current.steps, round.summary.form, round.table, QDateTime::fromString(round.summary.finished, Qt::ISODate).date());
            current.throughRound = round.summary.id;
        }
    };
    QStringList qualified;
    for (const QString& column : summaryColumns.split(QStringLiteral(", ")))
        qualified.append(QStringLiteral("games.") + column);
    QSqlQuery query = session.prepared(QStringLiteral("SELECT %1, clicks.seconds, clicks.due, clicks.clicked FROM %2 LEFT JOIN %3 ON "
                                                      "clicks.game = games.id WHERE games.player = ? AND games.bible = ? AND games.id > ? "
                                                      "ORDER BY games.id, clicks.n")
                                           .arg(qualified.join(QStringLiteral(", ")), session.games, session.clicks));
    Session::bindScope(query, scope);
    query.addBindValue(current.through);
    session.run(query);
    History::GameSummary game;
    QList<Click> clicks;
    const auto replay = [&] {
        if (game.id > current.through) {
            replayRounds(game.id);
            StepMemory::review(current.steps, game.range, clicks, QDateTime::fromString(game.finished, Qt::ISODate).date());
            current.through = game.id;
        }
        clicks.clear();
    };
    while (session.next(query)) {
        if (query.value(0).toLongLong() != game.id) {
            replay();
            game = session.summaryOf(query, &books);
        }
        if (!query.value(7).isNull())
            clicks.append(session.clickOf(query, 7, game.id, &books));
    }
    replay();
    replayRounds(std::nullopt);
    return current;
}
}

StoredSteps currentSteps(const Session& session, const History::Scope& scope)
{
    return replayed(session, scope, session.catalogue, storedSteps(session, scope));
}

void replayEveryScope(const Session& session)
{
    QSqlQuery scopes = session.prepared(session.hasCalls ? QStringLiteral("SELECT player, bible FROM %1 UNION SELECT player, bible FROM call_rounds").arg(session.games)
                                                         : QStringLiteral("SELECT DISTINCT player, bible FROM %1").arg(session.games));
    session.run(scopes);
    QList<History::Scope> found;
    while (session.next(scopes))
        found.append({scopes.value(0).toLongLong(), Bible(scopes.value(1).toInt())});
    for (const History::Scope& scope : found) {
        const Catalogue& books = Learn::catalogue(scope.bible);
        const StoredSteps none{StepMemory::fresh(books.count()), 0, 0};
        storeSteps(session, scope, none, replayed(session, scope, books, none));
    }
}

void storeSteps(const Session& session, const History::Scope& scope, const StoredSteps& before, const StoredSteps& after)
{
    QSqlQuery row = session.prepared(QStringLiteral("INSERT OR REPLACE INTO steps (player, bible, step, stability, difficulty, reviewed, "
                                                    "lapsed, usual_seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int index = 0; index < after.steps.size(); ++index) {
        const StepMemory::Step& step = after.steps.at(index);
        if (!step.known() || step == before.steps.at(index))
            continue;
        row.bindValue(0, scope.player);
        row.bindValue(1, int(scope.bible));
        row.bindValue(2, index);
        row.bindValue(3, step.memory.stability);
        row.bindValue(4, step.memory.difficulty);
        row.bindValue(5, step.reviewed.toString(Qt::ISODate));
        row.bindValue(6, int(step.lapsed));
        row.bindValue(7, double(step.usualSeconds));
        session.run(row);
    }
    QSqlQuery through = session.prepared(QStringLiteral("INSERT OR REPLACE INTO steps_through (player, bible, game) VALUES (?, ?, ?)"));
    Session::bindScope(through, scope);
    through.addBindValue(after.through);
    session.run(through);
    if (session.hasCalls) {
        QSqlQuery round = session.prepared(QStringLiteral("INSERT OR REPLACE INTO call_steps_through (player, bible, round) VALUES (?, ?, ?)"));
        Session::bindScope(round, scope);
        round.addBindValue(after.throughRound);
        session.run(round);
    }
}
}
