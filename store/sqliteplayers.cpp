// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sqlitehistory.h"

#include "store/sqlitemigrations.h"
#include "store/sqlitesession.h"

#include <QCoreApplication>
#include <array>

using namespace SqliteHistory;

namespace {

QString readingPlayers()
{
    return QCoreApplication::translate("History", "Reading the players");
}
QString changingPlayers()
{
    return QCoreApplication::translate("History", "Changing the players");
}
}

// The players live beside the history and are migrated with it: a file from before players has
// one, the first, who is created when the file is first written.

QList<Players::Player> Players::list(const QString& scoreFile)
{
    Session session(scoreFile, readingPlayers(), SqliteHistory::noBooks);
    session.begin(false);
    session.historyReady();
    if (session.version < 2)
        return {{History::firstPlayer, firstName()}};
    QSqlQuery query = session.prepared(QStringLiteral("SELECT id, name FROM %1 ORDER BY id").arg(session.players));
    session.run(query);
    QList<Player> players;
    while (session.next(query)) {
        const QVariant id = query.value(0);
        const QVariant name = query.value(1);
        if (id.typeId() != QMetaType::LongLong || id.toLongLong() <= 0 || name.typeId() != QMetaType::QString
            || name.toString().trimmed().isEmpty())
            session.fail(QCoreApplication::translate("History", "The players table is damaged: a player has the key %1 and the name \"%2\".")
                             .arg(id.toString(), name.toString()));
        players.append({id.toLongLong(), name.toString()});
    }
    if (players.isEmpty())
        session.fail(QCoreApplication::translate("History", "The players table is damaged: it holds no player."));
    return players;
}

namespace {
// Whether another player than `except` has the name, in a transaction begun for writing.
bool nameTaken(const Session& session, const QString& name, qint64 except)
{
    QSqlQuery query = session.prepared(QStringLiteral("SELECT count(*) FROM %1 WHERE name = ? AND id <> ?").arg(session.players));
    query.addBindValue(name);
    query.addBindValue(except);
    session.run(query);
    return session.next(query) && query.value(0).toLongLong() > 0;
}
}

Players::Named Players::add(const QString& scoreFile, const QString& name)
{
    const QString kept = name.trimmed();
    if (const NameCheck check = checkName(kept); check != NameCheck::Accepted)
        return {check, 0};
    Session session(scoreFile, changingPlayers(), SqliteHistory::noBooks);
    beginChange(session);
    session.checkTable(QStringLiteral("players"));
    if (nameTaken(session, kept, 0))
        return {NameCheck::Taken, 0};
    QSqlQuery query = session.prepared(QStringLiteral("INSERT INTO players (name) VALUES (?)"));
    query.addBindValue(kept);
    session.run(query);
    const qint64 id = query.lastInsertId().toLongLong();
    session.commit();
    return {NameCheck::Accepted, id};
}

Players::NameCheck Players::rename(const QString& scoreFile, qint64 id, const QString& name)
{
    const QString kept = name.trimmed();
    if (const NameCheck check = checkName(kept); check != NameCheck::Accepted)
        return check;
    Session session(scoreFile, changingPlayers(), SqliteHistory::noBooks);
    beginChange(session);
    session.checkTable(QStringLiteral("players"));
    if (nameTaken(session, kept, id))
        return NameCheck::Taken;
    QSqlQuery query = session.prepared(QStringLiteral("UPDATE players SET name = ? WHERE id = ? AND removed = 0"));
    query.addBindValue(kept);
    query.addBindValue(id);
    session.run(query);
    if (query.numRowsAffected() != 1)
        session.fail(QCoreApplication::translate("History", "Player %1 is not in the file.").arg(id));
    session.commit();
    return NameCheck::Accepted;
}

bool Players::remove(const QString& scoreFile, qint64 id, const StepsDone& progress)
{
    Session session(scoreFile, changingPlayers(), SqliteHistory::noBooks);
    beginChange(session);
    session.checkTable(QStringLiteral("players"));
    QSqlQuery others = session.prepared(QStringLiteral("SELECT count(*) FROM %1 WHERE id <> ?").arg(session.players));
    others.addBindValue(id);
    session.run(others);
    const qint64 left = session.next(others) ? others.value(0).toLongLong() : 0;
    others.finish();
    if (left == 0 || left == session.number(QStringLiteral("SELECT count(*) FROM %1").arg(session.players)))
        return false;
    // The player's few rows go now, their class's and their rounds of calls with them; their games, clicks and section
    // times, which take seconds to erase at tens of thousands of games, are only out of reach
    // of every read until the next start erases them. The score table has no player and is
    // never touched.
    const std::array<const char*, 8> steps{"DELETE FROM schedule WHERE player = ?", "DELETE FROM steps WHERE player = ?",
                                           "DELETE FROM steps_through WHERE player = ?", "DELETE FROM class_membership WHERE player = ?",
                                           "DELETE FROM call_answers WHERE round IN (SELECT id FROM call_rounds WHERE player = ?)",
                                           "DELETE FROM call_rounds WHERE player = ?", "DELETE FROM call_steps_through WHERE player = ?",
                                           "UPDATE players SET removed = 1 WHERE id = ?"};
    for (std::size_t step = 0; step < steps.size(); ++step) {
        QSqlQuery query = session.prepared(QString::fromLatin1(steps.at(step)));
        query.addBindValue(id);
        session.run(query);
        if (progress)
            progress(int(step) + 1, int(steps.size()));
    }
    session.commit();
    return true;
}

namespace {
// The games of a removed player that one transaction erases: about a tenth of a second's work,
// so that another copy waiting to store a game is kept no longer than that.
constexpr int erasedAtOnce = 1000;
}

void Players::eraseRemovedPlayers(const QString& scoreFile, const StepsDone& progress)
{
    // One transaction a slice, so that a kill keeps what was erased: the clicks and section
    // times first and the player last, so that no key is ever left without its row. SQLite's own
    // check of the keys is off (outside a transaction only): it would look each game's section
    // times up among all of its player's, by the index that leads with the player.
    const auto removedGames = [](const Session& session) {
        return session.number(QStringLiteral("SELECT count(*) FROM games WHERE player IN (SELECT id FROM players WHERE removed = 1)"));
    };
    qint64 total = -1;
    for (;;) {
        Session session(scoreFile, changingPlayers(), SqliteHistory::noBooks);
        session.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        beginChange(session);
        const qint64 left = removedGames(session);
        if (total < 0)
            total = left;
        if (progress && total > 0)
            progress(int(total - left), int(total));
        const qint64 player = session.number(QStringLiteral("SELECT coalesce(min(id), 0) FROM players WHERE removed = 1"));
        if (player == 0)
            return;
        const QString slice = QStringLiteral("(SELECT id FROM games WHERE player = ? ORDER BY player, bible, id LIMIT %1)").arg(erasedAtOnce);
        for (const QString& sql : {QStringLiteral("DELETE FROM clicks WHERE game IN %1").arg(slice),
                                   QStringLiteral("DELETE FROM section_times WHERE game IN %1").arg(slice),
                                   QStringLiteral("DELETE FROM games WHERE id IN %1").arg(slice)}) {
            QSqlQuery erase = session.prepared(sql);
            erase.addBindValue(player);
            session.run(erase);
        }
        QSqlQuery gone = session.prepared(
            QStringLiteral("DELETE FROM players WHERE id = ? AND NOT EXISTS (SELECT 1 FROM games WHERE player = players.id)"));
        gone.addBindValue(player);
        session.run(gone);
        session.commit();
    }
}
