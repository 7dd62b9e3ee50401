// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/historyfill.h"

#include "bench/benchsupport.h"
#include "game/sections.h"
#include "store/sqlitehistory.h"
#include "learn/players.h"
#include "store/sqliteschema.h"

#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <unistd.h>

namespace {
constexpr int wrongPerGame = 14;

void exec(QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        Bench::fail(qPrintable(query.lastError().text()));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        Bench::fail(qPrintable(query.lastError().text()));
}
}

QList<Click> BenchHistory::game(float pace, const Practice::Range& range)
{
    QList<Click> clicks;
    float seconds = 0;
    for (int book = range.first; book <= range.last; ++book) {
        seconds += pace;
        if (book % 5 == 0 && book / 5 < wrongPerGame)
            clicks.append({seconds - pace / 2, qint8(book), qint8((book + 1) % Books::count)});
        clicks.append({seconds, qint8(book), qint8(book)});
    }
    return clicks;
}

void BenchHistory::fill(const QString& path, int games, int players, int version)
{
    QFile::remove(path + QStringLiteral("-journal"));
    const QString name = QStringLiteral("bench-fill");
    // The program lays out its own version's tables with its first store; an older version's
    // are made from that version's statements, with its first player where it has players.
    qint64 first = 1;
    if (version == SqliteHistory::schemaVersion) {
        History::store(path, {History::firstPlayer, Bible::Protestant}, QDateTime::currentDateTime().addYears(-200), 66,
                       game(1, Catalogue::designed().whole()), History::Kind::WholeGame, Catalogue::designed().whole());
        QList<qint64> keys{History::firstPlayer};
        for (int player = 2; player <= players; ++player)
            keys.append(Players::add(path, QStringLiteral("Player %1").arg(player)).id);
        if (keys.last() != players)
            Bench::fail("the players were not given the keys 1 to N");
        first = 2;
    } else if (version != 1 && version != 2) {
        Bench::fail("only versions 1, 2 and this build's are filled");
    } else if (players != 1) {
        Bench::fail("a history of version 1 or 2 is filled with the first player alone");
    }
    QStringList sections;
    for (int section = 0; section < Sections::count; ++section)
        sections.append(QStringLiteral("(%1, %2, %3)").arg(section).arg(Catalogue::designed().firstBook(section)).arg(Catalogue::designed().lastBook(section)));
    const QString pace = QStringLiteral("(0.8 + (g.id % 50) / 50.0)");
    const qint64 all = qint64(games) * players;
    // Version 1 keeps neither the player nor the Bible of a game.
    const bool scoped = version >= 2;
    const QString gameScope = scoped ? QStringLiteral(", player, bible") : QString();
    const QString gameScopeValues = scoped ? QStringLiteral(", 1 + id % ?, 0") : QString();
    const QString timeScope = scoped ? QStringLiteral("player, bible, ") : QString();
    const QString timeScopeValues = scoped ? QStringLiteral("g.player, g.bible, ") : QString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            Bench::fail(qPrintable(db.lastError().text()));
        exec(db, QStringLiteral("PRAGMA cache_size = -1000000"));
        exec(db, QStringLiteral("BEGIN"));
        if (version != SqliteHistory::schemaVersion) {
            for (const QString& statement : version == 1 ? SqliteHistory::versionOneTables() : SqliteHistory::versionTwoTables())
                exec(db, statement);
            if (scoped)
                exec(db, QStringLiteral("INSERT INTO players (id, name) VALUES (?, ?)"), {History::firstPlayer, Players::firstName()});
            exec(db, QStringLiteral("PRAGMA user_version = %1").arg(version));
        }
        QVariantList gameValues{first, all + first - 1, QDateTime::currentDateTime().addSecs(-3600LL * (all + 2)).toSecsSinceEpoch(), wrongPerGame};
        if (scoped)
            gameValues.append(players);
        exec(db, QStringLiteral("WITH RECURSIVE g(id) AS (SELECT ? UNION ALL SELECT id + 1 FROM g WHERE id < ?) "
                                "INSERT INTO games (id, finished, seconds, wrong_clicks, kind, first_book, last_book%1) "
                                "SELECT id, strftime('%Y-%m-%dT%H:%M:%S+00:00', ? + id * 3600, 'unixepoch'), 66.0 * PACE, ?, 0, 0, 65%2 FROM g")
                     .arg(gameScope, gameScopeValues)
                     .replace(QStringLiteral("PACE"), pace),
             gameValues);
        exec(db, QStringLiteral("WITH RECURSIVE b(book) AS (SELECT 0 UNION ALL SELECT book + 1 FROM b WHERE book < 65), "
                                "p(step, due, clicked) AS (SELECT book + 1.0, book, book FROM b UNION ALL "
                                "SELECT book + 0.5, book, (book + 1) % 66 FROM b WHERE book % 5 = 0 AND book / 5 < ?), "
                                "pattern AS MATERIALIZED (SELECT row_number() OVER (ORDER BY step) - 1 AS n, step, due, clicked FROM p) "
                                "INSERT INTO clicks (game, n, seconds, due, clicked) "
                                "SELECT g.id, pattern.n, pattern.step * PACE, pattern.due, pattern.clicked FROM games AS g CROSS JOIN pattern "
                                "WHERE g.id >= ?")
                     .replace(QStringLiteral("PACE"), pace),
             {wrongPerGame, first});
        exec(db, QStringLiteral("WITH s(section, first, last) AS MATERIALIZED (VALUES %1) "
                                "INSERT INTO section_times (game, %2section, seconds) "
                                "SELECT g.id, %3s.section, (s.last + 1.0) * PACE - CASE WHEN s.first = 0 THEN 0 ELSE s.first * PACE END "
                                "FROM games AS g CROSS JOIN s WHERE g.id >= ?")
                     .arg(sections.join(QStringLiteral(", ")), timeScope, timeScopeValues)
                     .replace(QStringLiteral("PACE"), pace),
             {first});
        exec(db, QStringLiteral("COMMIT"));
    }
    QSqlDatabase::removeDatabase(name);
    // On the disk before anything is measured: a finish's commit would otherwise wait for the
    // kernel to write back the gigabytes the fill left in its cache.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || ::fsync(file.handle()) != 0)
        Bench::fail("cannot write the filled history to the disk");
}
