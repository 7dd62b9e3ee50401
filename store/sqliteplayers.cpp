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
    QSqlQuery query = session.prepared(QStringLiteral("SELECT id, name FROM players ORDER BY id"));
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
    QSqlQuery query = session.prepared(QStringLiteral("SELECT count(*) FROM players WHERE name = ? AND id <> ?"));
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
    QSqlQuery query = session.prepared(QStringLiteral("UPDATE players SET name = ? WHERE id = ?"));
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
    QSqlQuery others = session.prepared(QStringLiteral("SELECT count(*) FROM players WHERE id <> ?"));
    others.addBindValue(id);
    session.run(others);
    const qint64 left = session.next(others) ? others.value(0).toLongLong() : 0;
    others.finish();
    if (left == 0 || left == session.number(QStringLiteral("SELECT count(*) FROM players")))
        return false;
    // Children first: the foreign keys refuse a game whose clicks are still stored. The score
    // table has no player and is never touched.
    const std::array<const char*, 10> steps{"DELETE FROM clicks WHERE game IN (SELECT id FROM games WHERE player = ?)",
                                            "DELETE FROM section_times WHERE player = ?", "DELETE FROM games WHERE player = ?",
                                            "DELETE FROM schedule WHERE player = ?", "DELETE FROM steps WHERE player = ?",
                                            "DELETE FROM steps_through WHERE player = ?",
                                            "DELETE FROM call_answers WHERE round IN (SELECT id FROM call_rounds WHERE player = ?)",
                                            "DELETE FROM call_rounds WHERE player = ?", "DELETE FROM call_steps_through WHERE player = ?",
                                            "DELETE FROM players WHERE id = ?"};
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
