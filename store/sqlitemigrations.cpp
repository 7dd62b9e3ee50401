// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sqlitemigrations.h"

#include "learn/learncatalogue.h"
#include "store/historyreads.h"
#include "store/players.h"
#include "store/sectiontimes.h"
#include "store/sqlitesteps.h"

#include <QCoreApplication>
#include <array>
#include <functional>

namespace SqliteHistory {
namespace {
// How much of a step is done, from 0 to 1, for a step long enough to tell.
using StepShare = std::function<void(double)>;

// Takes a file without a version to version 1: the same games, their clicks numbered in the
// order of their rowids, each game's section times, the schedule as it reads. Any row that
// the new tables refuse is a damaged file, and the transaction leaves the file as it was.
void toVersionOne(Session& session, const StepShare&)
{
    const Layout layout = session.layout;
    if (layout != Layout::None) {
        for (const QString& statement : {QStringLiteral("DROP INDEX IF EXISTS clicks_by_game"),
                                         QStringLiteral("DROP INDEX IF EXISTS clicks_section_ends"),
                                         QStringLiteral("ALTER TABLE games RENAME TO unversioned_games"),
                                         QStringLiteral("ALTER TABLE clicks RENAME TO unversioned_clicks")})
            session.exec(statement);
    }
    const Schedule::Entries schedule = scheduleOf(session, {History::firstPlayer, Bible::Protestant});
    const bool hadSchedule = session.hasSchedule;
    if (hadSchedule)
        session.exec(QStringLiteral("DROP TABLE schedule"));
    for (const QString& statement : versionOneTables())
        session.exec(statement);
    if (layout != Layout::None) {
        const QString kind = layout == Layout::Old ? QStringLiteral("0, 0, %1").arg(designedLastBook)
                                                   : QStringLiteral("kind, first_book, last_book");
        session.exec(QStringLiteral("INSERT INTO games (%1) SELECT id, finished, seconds, wrong_clicks, %2 FROM unversioned_games")
                         .arg(summaryColumns, kind));
        session.exec(QStringLiteral(
            "INSERT INTO clicks (game, n, seconds, due, clicked) SELECT game, "
            "row_number() OVER (PARTITION BY game ORDER BY rowid) - 1, seconds, due, clicked FROM unversioned_clicks"));
        session.exec(QStringLiteral("DROP TABLE unversioned_clicks"));
        session.exec(QStringLiteral("DROP TABLE unversioned_games"));
        QSqlQuery query = session.prepared(QStringLiteral(
            "SELECT c.game, c.seconds, c.due, c.clicked, g.first_book, g.last_book FROM clicks AS c "
            "JOIN games AS g ON g.id = c.game ORDER BY c.game, c.n"));
        session.run(query);
        QSqlQuery time = session.prepared(QStringLiteral("INSERT INTO section_times (game, section, seconds) VALUES (?, ?, ?)"));
        qint64 current = 0;
        Practice::Range range;
        QList<Click> clicks;
        const auto add = [&] {
            for (const auto& [section, seconds] : sectionTimes(clicks, range, Learn::catalogue(Bible::Protestant))) {
                time.bindValue(0, current);
                time.bindValue(1, section);
                time.bindValue(2, double(seconds));
                session.run(time);
            }
            clicks.clear();
        };
        while (session.next(query)) {
            const qint64 game = query.value(0).toLongLong();
            if (game != current) {
                add();
                current = game;
                range = {query.value(4).toInt(), query.value(5).toInt()};
            }
            clicks.append(session.clickOf(query, 1, game));
        }
        add();
    }
    if (hadSchedule) {
        QSqlQuery entry = session.prepared(QStringLiteral("INSERT INTO schedule (section, box, practised) VALUES (?, ?, ?)"));
        for (int section = 0; section < Sections::count; ++section) {
            if (schedule[section] == Schedule::Entry{})
                continue;
            entry.bindValue(0, section);
            entry.bindValue(1, schedule[section].box);
            entry.bindValue(2, schedule[section].practised.isNull() ? QVariant() : QVariant(schedule[section].practised.toString(Qt::ISODate)));
            session.run(entry);
        }
    }
    session.readVersionOne();
}

// The columns of a table as SQLite lays out its rows, and whether it is STRICT and WITHOUT ROWID.
QList<QVariantList> layoutOf(const Session& session, const QString& schema, const QString& table)
{
    QList<QVariantList> layout;
    QSqlQuery kind = session.prepared(QStringLiteral("SELECT wr, strict FROM pragma_table_list WHERE schema = ? AND name = ?"));
    kind.addBindValue(schema);
    kind.addBindValue(table);
    session.run(kind);
    while (session.next(kind))
        layout.append({kind.value(0), kind.value(1)});
    QSqlQuery columns = session.prepared(
        QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_xinfo(?, ?) ORDER BY cid"));
    columns.addBindValue(table);
    columns.addBindValue(schema);
    session.run(columns);
    while (session.next(columns))
        layout.append({columns.value(0), columns.value(1), columns.value(2), columns.value(3), columns.value(4)});
    return layout;
}

// Gives a table the statement of this version where the change leaves every stored row as it is
// (a check, a foreign key, a key made AUTOINCREMENT): SQLite's own way of such a change, which
// reads and copies no row. The statement must lay out the rows as the table does.
void rewriteTable(const Session& session, const QString& table, const QString& statement)
{
    const QString head = QStringLiteral("CREATE TABLE %1 ").arg(table);
    Q_ASSERT(statement.startsWith(head));
    session.exec(QStringLiteral("CREATE TEMP TABLE rewritten ") + statement.mid(head.size()));
    const bool same = layoutOf(session, QStringLiteral("temp"), QStringLiteral("rewritten")) == layoutOf(session, QStringLiteral("main"), table);
    session.exec(QStringLiteral("DROP TABLE temp.rewritten"));
    if (!same)
        //: %1 is a table of the score file.
        session.fail(QCoreApplication::translate("History", "The table %1 is not as the version before left it.").arg(table));
    session.database.changeSchema(session.operation, [&] {
        const qint64 schemaCookie = session.number(QStringLiteral("PRAGMA schema_version"));
        session.exec(QStringLiteral("PRAGMA writable_schema = ON"));
        QSqlQuery write = session.prepared(QStringLiteral("UPDATE sqlite_schema SET sql = ? WHERE type = 'table' AND name = ?"));
        write.addBindValue(statement);
        write.addBindValue(table);
        session.run(write);
        // A new cookie makes every connection read the changed schema.
        session.exec(QStringLiteral("PRAGMA schema_version = %1").arg(schemaCookie + 1));
        session.exec(QStringLiteral("PRAGMA writable_schema = OFF"));
    });
}

// Takes a file of version 1 to version 2: a table of players holding the first one, whose
// games are all those stored so far, of the designed 66; the schedule becomes theirs. The games
// and the schedule are built anew and filled from the old ones, whose every row the new checks
// see; the section times take the player and the Bible in place, and the clicks stay as they are.
void toVersionTwo(Session& session, const StepShare& share)
{
    for (const char* statement : {"DROP INDEX IF EXISTS games_by_range", "DROP INDEX IF EXISTS games_by_range_seconds",
                                  "DROP INDEX IF EXISTS section_times_by_seconds", "ALTER TABLE schedule RENAME TO v1_schedule"})
        session.exec(QString::fromLatin1(statement));
    for (const QString& statement : {playersTable(), scopedScheduleTable(), scopedGamesTable(QStringLiteral("v2_games"))})
        session.exec(statement);
    QSqlQuery first = session.prepared(QStringLiteral("INSERT INTO players (id, name) VALUES (?, ?)"));
    first.addBindValue(History::firstPlayer);
    first.addBindValue(Players::firstName());
    session.run(first);
    const History::Scope owner{History::firstPlayer, Bible::Protestant};
    for (const QString& sql : {QStringLiteral("INSERT INTO v2_games (%1, player, bible) SELECT %1, ?, ? FROM games").arg(summaryColumns),
                               QStringLiteral("INSERT INTO schedule (player, bible, section, box, practised) "
                                              "SELECT ?, ?, section, box, practised FROM v1_schedule")}) {
        QSqlQuery copy = session.prepared(sql);
        Session::bindScope(copy, owner);
        session.run(copy);
    }
    // The clicks refer to the games by the table's name, which the new table takes.
    for (const char* statement : {"DROP TABLE v1_schedule", "DROP TABLE games", "ALTER TABLE v2_games RENAME TO games"})
        session.exec(QString::fromLatin1(statement));
    share(0.25);
    session.exec(QStringLiteral("ALTER TABLE section_times ADD COLUMN player INTEGER NOT NULL DEFAULT %1").arg(owner.player));
    session.exec(QStringLiteral("ALTER TABLE section_times ADD COLUMN %1 DEFAULT %2").arg(bibleColumn()).arg(int(owner.bible)));
    rewriteTable(session, QStringLiteral("section_times"), sectionTimesTakenOn(owner.player, int(owner.bible)));
    const QStringList indexes = gameIndexes() + QStringList{sectionTimesIndex()};
    for (qsizetype index = 0; index < indexes.size(); ++index) {
        session.exec(indexes.at(index));
        share(0.25 + 0.75 * double(index + 1) / double(indexes.size()));
    }
    session.readVersionTwo();
}

// Takes a file of version 2 to version 3: the checks of the books of the games and their clicks
// let in the books of every Bible, in place. The players, the section times and the schedule
// stay as they are.
void toVersionThree(Session& session, const StepShare&)
{
    for (const QString& table : {QStringLiteral("games"), QStringLiteral("clicks")})
        rewriteTable(session, table, versionThreeTable(table));
    session.readVersionTwo();
}

// Takes a file of version 3 to version 4: the keys of games are never given twice, from the
// largest stored on (AUTOINCREMENT keeps it in sqlite_sequence, which the players' key made).
void toVersionFour(Session& session, const StepShare&)
{
    rewriteTable(session, QStringLiteral("games"), versionFourGamesTable());
    session.exec(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT 'games', coalesce(max(id), 0) FROM games"));
    session.readVersionTwo();
}

// Takes a file of version 4 to version 5: the tables of a player's class and of the games
// waiting to be sent there, empty.
void toVersionFive(Session& session, const StepShare&)
{
    for (const QString& statement : classQueueTables())
        session.exec(statement);
}

// Takes a file of version 5 to version 6: the memory of every step, per player and Bible, and
// the last game it holds, found from the stored games here, at the upgrade before the board,
// rather than at the first finish; the section boxes stay as they are.
void toVersionSix(Session& session, const StepShare&)
{
    for (const QString& statement : stepTables())
        session.exec(statement);
    session.hasSteps = true;
    replayEveryScope(session);
}

// Takes a file of version 6 to version 7: the rounds of calls and their answers, empty, and the
// last round the steps' memory holds: none, as no round is stored yet.
void toVersionSeven(Session& session, const StepShare&)
{
    for (const QString& statement : callTables())
        session.exec(statement);
    session.hasCalls = true;
}

// Takes a file of version 7 to version 8: the players, a few rows, in a table of their own
// again, with the mark of a removed player and their names kept apart only among the others.
// The games and the rest refer to the players by the table's name, which the new one takes;
// the keys go on from the largest ever given.
void toVersionEight(Session& session, const StepShare&)
{
    const qint64 given = session.number(QStringLiteral("SELECT coalesce(max(seq), 0) FROM sqlite_sequence WHERE name = 'players'"));
    session.exec(removablePlayersTable(QStringLiteral("removable_players")));
    for (const char* statement : {"INSERT INTO removable_players (id, name) SELECT id, name FROM players", "DROP TABLE players",
                                  "ALTER TABLE removable_players RENAME TO players"})
        session.exec(QString::fromLatin1(statement));
    session.exec(playerNamesIndex());
    QSqlQuery keys = session.prepared(QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = 'players'"));
    keys.addBindValue(given);
    session.run(keys);
    session.readVersionTwo();
}

// The migrations in order: the one at index v takes a file of version v to v + 1.
const std::array<void (*)(Session&, const StepShare&), schemaVersion> migrations = {
    toVersionOne, toVersionTwo, toVersionThree, toVersionFour, toVersionFive, toVersionSix, toVersionSeven, toVersionEight};
}

void beginChange(Session& session)
{
    if (session.number(QStringLiteral("PRAGMA user_version")) < schemaVersion)
        upgrade(session);
    session.begin(true);
    migrate(session);
}

void upgrade(Session& session, const Players::StepsDone& progress)
{
    // Off outside a transaction only.
    session.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    session.begin(true);
    const qint64 from = session.number(QStringLiteral("PRAGMA user_version"));
    migrate(session, progress);
    // The step from a file without a version copies the clicks and section times, which a damaged
    // file may hold of a game it has not; the later ones keep them in place.
    if (from < 1) {
        QSqlQuery orphans = session.prepared(QStringLiteral("SELECT \"table\" FROM pragma_foreign_key_check LIMIT 1"));
        session.run(orphans);
        if (orphans.next())
            session.fail(QCoreApplication::translate("History", "The table %1 is damaged: a row refers to one that is not stored.")
                             .arg(orphans.value(0).toString()));
    }
    session.commit();
    session.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
}

// Checks the history's tables and brings them to this build's version, inside a transaction
// begun for writing, so that no other copy changes them in between; a file of a later build
// keeps its version and its columns.
void migrate(Session& session, const Players::StepsDone& progress)
{
    session.historyReady();
    if (session.version < schemaVersion) {
        // Told in thousandths of the steps to take.
        const qint64 from = session.version;
        for (qint64 step = from; step < schemaVersion; ++step) {
            const StepShare share = [&](double done) {
                if (progress)
                    progress(int(1000 * (step - from) + qint64(1000 * done)), int(1000 * (schemaVersion - from)));
            };
            migrations.at(std::size_t(step))(session, share);
            share(1);
        }
        session.exec(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion));
        session.version = schemaVersion;
        session.readVersionTwo();
    }
}
}
