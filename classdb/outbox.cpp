// SPDX-License-Identifier: GPL-3.0-or-later
#include "classdb/outbox.h"

#include "store/sqliteclassqueue.h"
#include "store/sqlitemigrations.h"
#include "store/sqlitesession.h"

#include <QCoreApplication>

using SqliteHistory::Session;

namespace {
// Keys as one JSON array, bound as one value.
QString keysText(const QList<QUuid>& games)
{
    QStringList keys;
    for (const QUuid& game : games)
        keys.append(QLatin1Char('"') + game.toString(QUuid::WithoutBraces) + QLatin1Char('"'));
    return QLatin1Char('[') + keys.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString changing()
{
    return QCoreApplication::translate("Outbox", "Changing the player's class");
}
QString queueing()
{
    return QCoreApplication::translate("Outbox", "Keeping a game to send to the class");
}
QString reading()
{
    return QCoreApplication::translate("Outbox", "Reading the games waiting to be sent");
}

// Reads begin without writing: a file of an older version has no class and nothing waiting.
bool hasClassTables(Session& session)
{
    session.begin(false);
    session.historyReady();
    return session.version >= 4;
}

// A read error ends a loop of rows as its end would: told apart here.
void checkEnd(const Session& session, const QSqlQuery& query)
{
    if (query.lastError().isValid())
        session.fail(query.lastError().text());
}

using Statement = std::pair<QString, QVariantList>;
// Runs the statements with their values in one transaction, which first brings the file to
// this build's version.
void write(const QString& scoreFile, const QString& operation, const QList<Statement>& statements)
{
    Session session(scoreFile, operation, SqliteHistory::noBooks);
    session.begin(true);
    SqliteHistory::migrate(session);
    for (const auto& [sql, values] : statements) {
        QSqlQuery query = session.prepared(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        session.run(query);
    }
    session.commit();
}
}

void Outbox::join(const QString& scoreFile, qint64 player, const Membership& membership)
{
    write(scoreFile, changing(),
          {{QStringLiteral("DELETE FROM class_membership WHERE player = ?"), {player}},
           {QStringLiteral("INSERT INTO class_membership (player, address, code, class_name, pupil, pupil_name) VALUES (?, ?, ?, ?, ?, ?)"),
            {player, membership.address, membership.code, membership.className, membership.pupil, membership.pupilName}}});
}

void Outbox::leave(const QString& scoreFile, qint64 player)
{
    write(scoreFile, changing(), {{QStringLiteral("DELETE FROM class_membership WHERE player = ?"), {player}}});
}

std::optional<Outbox::Membership> Outbox::membership(const QString& scoreFile, qint64 player)
{
    Session session(scoreFile, reading(), SqliteHistory::noBooks);
    if (!hasClassTables(session))
        return std::nullopt;
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT address, code, class_name, pupil, pupil_name FROM class_membership WHERE player = ?"));
    query.addBindValue(player);
    session.run(query);
    if (!query.next()) {
        checkEnd(session, query);
        return std::nullopt;
    }
    return Membership{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(), query.value(3).toLongLong(),
                      query.value(4).toString()};
}

void Outbox::enqueue(const QString& scoreFile, qint64 player, const QDateTime& finished, float seconds, const QList<Click>& clicks,
                     History::Kind kind, Bible bible, const Practice::Range& range)
{
    Session session(scoreFile, queueing(), SqliteHistory::noBooks);
    session.begin(true);
    SqliteHistory::migrate(session);
    SqliteHistory::queueForClass(session, {player, bible}, finished, seconds, clicks, kind, range);
    session.commit();
}

std::optional<Outbox::Waiting> Outbox::oldest(const QString& scoreFile, int limit, const QList<QUuid>& setAside)
{
    Session session(scoreFile, reading(), SqliteHistory::noBooks);
    if (!hasClassTables(session))
        return std::nullopt;
    const QString passedOver = keysText(setAside);
    QSqlQuery first = session.prepared(QStringLiteral(
        "SELECT m.player, m.address, m.code, m.class_name, m.pupil, m.pupil_name FROM class_outbox o "
        "JOIN class_membership m ON m.player = o.player WHERE o.uuid NOT IN (SELECT value FROM json_each(?)) ORDER BY o.rowid LIMIT 1"));
    first.addBindValue(passedOver);
    session.run(first);
    if (!first.next()) {
        checkEnd(session, first);
        return std::nullopt;
    }
    const qint64 player = first.value(0).toLongLong();
    Waiting waiting{{first.value(1).toString(), first.value(2).toString(), first.value(3).toString(), first.value(4).toLongLong(),
                     first.value(5).toString()},
                    {}};
    first.finish();
    QSqlQuery games = session.prepared(QStringLiteral(
        "SELECT uuid, finished, seconds, kind, bible, first_book, last_book, clicks FROM class_outbox WHERE player = ? "
        "AND uuid NOT IN (SELECT value FROM json_each(?)) ORDER BY rowid LIMIT ?"));
    games.addBindValue(player);
    games.addBindValue(passedOver);
    games.addBindValue(limit);
    session.run(games);
    while (games.next()) {
        ClassDb::SentGame game;
        game.id = QUuid::fromString(games.value(0).toString());
        game.pupil = waiting.membership.pupil;
        game.finished = QDateTime::fromString(games.value(1).toString(), Qt::ISODate);
        game.seconds = games.value(2).toFloat();
        game.kind = History::Kind(games.value(3).toInt());
        game.bible = Bible(games.value(4).toInt());
        game.range = {games.value(5).toInt(), games.value(6).toInt()};
        if (game.id.isNull() || !game.finished.isValid() || game.range.first > game.range.last)
            session.fail(QCoreApplication::translate("Outbox", "A waiting game is damaged."));
        game.clicks = SqliteHistory::clicksOfQueued(session, games.value(7).toString(), game.range.last);
        waiting.games.append(game);
    }
    checkEnd(session, games);
    return waiting;
}

void Outbox::sent(const QString& scoreFile, const QList<QUuid>& games)
{
    // One statement for the whole round, the keys bound as one JSON array.
    write(scoreFile, queueing(), {{QStringLiteral("DELETE FROM class_outbox WHERE uuid IN (SELECT value FROM json_each(?))"), {keysText(games)}}});
}

int Outbox::waitingCount(const QString& scoreFile, qint64 player)
{
    Session session(scoreFile, reading(), SqliteHistory::noBooks);
    if (!hasClassTables(session))
        return 0;
    QSqlQuery count = session.prepared(QStringLiteral("SELECT count(*) FROM class_outbox WHERE player = ?"));
    count.addBindValue(player);
    session.run(count);
    count.next();
    return count.value(0).toInt();
}
