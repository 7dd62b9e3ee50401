// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/historyfill.h"

#include "bench/benchsupport.h"
#include "game/sections.h"
#include "store/sqlitehistory.h"
#include "learn/players.h"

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

void BenchHistory::fill(const QString& path, int games, int players)
{
    QFile::remove(path + QStringLiteral("-journal"));
    History::store(path, {History::firstPlayer, Bible::Protestant}, QDateTime::currentDateTime().addYears(-200), 66, game(1, Catalogue::designed().whole()), History::Kind::WholeGame, Catalogue::designed().whole());
    QList<qint64> keys{History::firstPlayer};
    for (int player = 2; player <= players; ++player)
        keys.append(Players::add(path, QStringLiteral("Player %1").arg(player)).id);
    if (keys.last() != players)
        Bench::fail("the players were not given the keys 1 to N");
    QStringList sections;
    for (int section = 0; section < Sections::count; ++section)
        sections.append(QStringLiteral("(%1, %2, %3)").arg(section).arg(Catalogue::designed().firstBook(section)).arg(Catalogue::designed().lastBook(section)));
    const QString pace = QStringLiteral("(0.8 + (g.id % 50) / 50.0)");
    const QString name = QStringLiteral("bench-fill");
    const qint64 all = qint64(games) * players;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            Bench::fail(qPrintable(db.lastError().text()));
        exec(db, QStringLiteral("PRAGMA cache_size = -1000000"));
        exec(db, QStringLiteral("BEGIN"));
        exec(db, QStringLiteral("WITH RECURSIVE g(id) AS (SELECT 2 UNION ALL SELECT id + 1 FROM g WHERE id < ?) "
                                "INSERT INTO games (id, finished, seconds, wrong_clicks, kind, first_book, last_book, player, bible) "
                                "SELECT id, strftime('%Y-%m-%dT%H:%M:%S+00:00', ? + id * 3600, 'unixepoch'), 66.0 * PACE, ?, 0, 0, 65, "
                                "1 + id % ?, 0 FROM g")
                     .replace(QStringLiteral("PACE"), pace),
             {all, QDateTime::currentDateTime().addSecs(-3600LL * (all + 2)).toSecsSinceEpoch(), wrongPerGame, players});
        exec(db, QStringLiteral("WITH RECURSIVE b(book) AS (SELECT 0 UNION ALL SELECT book + 1 FROM b WHERE book < 65), "
                                "p(step, due, clicked) AS (SELECT book + 1.0, book, book FROM b UNION ALL "
                                "SELECT book + 0.5, book, (book + 1) % 66 FROM b WHERE book % 5 = 0 AND book / 5 < ?), "
                                "pattern AS MATERIALIZED (SELECT row_number() OVER (ORDER BY step) - 1 AS n, step, due, clicked FROM p) "
                                "INSERT INTO clicks (game, n, seconds, due, clicked) "
                                "SELECT g.id, pattern.n, pattern.step * PACE, pattern.due, pattern.clicked FROM games AS g CROSS JOIN pattern "
                                "WHERE g.id > 1")
                     .replace(QStringLiteral("PACE"), pace),
             {wrongPerGame});
        exec(db, QStringLiteral(
                     "WITH s(section, first, last) AS MATERIALIZED (VALUES %1) "
                     "INSERT INTO section_times (game, player, bible, section, seconds) "
                     "SELECT g.id, g.player, g.bible, s.section, (s.last + 1.0) * PACE - CASE WHEN s.first = 0 THEN 0 ELSE s.first * PACE END "
                     "FROM games AS g CROSS JOIN s WHERE g.id > 1")
                     .arg(sections.join(QStringLiteral(", ")))
                     .replace(QStringLiteral("PACE"), pace));
        exec(db, QStringLiteral("COMMIT"));
    }
    QSqlDatabase::removeDatabase(name);
    // On the disk before anything is measured: a finish's commit would otherwise wait for the
    // kernel to write back the gigabytes the fill left in its cache.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || ::fsync(file.handle()) != 0)
        Bench::fail("cannot write the filled history to the disk");
}
