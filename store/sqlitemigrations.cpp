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

// Takes a file of version 1 to version 2: a table of players holding the first one, whose
// games are all those stored so far, of the designed 66; the schedule becomes theirs. The
// tables are built anew and filled from the old ones, whose every row the new checks see.
void toVersionTwo(Session& session, const StepShare&)
{
    for (const char* statement : {"DROP INDEX IF EXISTS games_by_range", "DROP INDEX IF EXISTS games_by_range_seconds",
                                  "DROP INDEX IF EXISTS section_times_by_seconds",
                                  "ALTER TABLE games RENAME TO v1_games", "ALTER TABLE clicks RENAME TO v1_clicks",
                                  "ALTER TABLE section_times RENAME TO v1_section_times",
                                  "ALTER TABLE schedule RENAME TO v1_schedule"})
        session.exec(QString::fromLatin1(statement));
    for (const QString& statement : versionTwoTables())
        session.exec(statement);
    QSqlQuery first = session.prepared(QStringLiteral("INSERT INTO players (id, name) VALUES (?, ?)"));
    first.addBindValue(History::firstPlayer);
    first.addBindValue(Players::firstName());
    session.run(first);
    const History::Scope owner{History::firstPlayer, Bible::Protestant};
    for (const QString& sql : {QStringLiteral("INSERT INTO games (%1, player, bible) SELECT %1, ?, ? FROM v1_games").arg(summaryColumns),
                               QStringLiteral("INSERT INTO section_times (game, player, bible, section, seconds) "
                                              "SELECT game, ?, ?, section, seconds FROM v1_section_times"),
                               QStringLiteral("INSERT INTO schedule (player, bible, section, box, practised) "
                                              "SELECT ?, ?, section, box, practised FROM v1_schedule")}) {
        QSqlQuery copy = session.prepared(sql);
        Session::bindScope(copy, owner);
        session.run(copy);
    }
    for (const char* statement : {"INSERT INTO clicks (game, n, seconds, due, clicked) SELECT game, n, seconds, due, clicked FROM v1_clicks",
                                  "DROP TABLE v1_section_times", "DROP TABLE v1_clicks", "DROP TABLE v1_games",
                                  "DROP TABLE v1_schedule"})
        session.exec(QString::fromLatin1(statement));
    session.readVersionTwo();
}

// Takes a file of version 2 to version 3: the games, their clicks and section times in tables
// whose checks let in the books of every Bible, filled from the old ones row for row. The
// players and the schedule stay as they are.
void toVersionThree(Session& session, const StepShare&)
{
    for (const char* statement : {"DROP INDEX games_by_player", "DROP INDEX games_by_range", "DROP INDEX games_by_range_seconds",
                                  "DROP INDEX section_times_by_seconds",
                                  "ALTER TABLE games RENAME TO v2_games", "ALTER TABLE clicks RENAME TO v2_clicks",
                                  "ALTER TABLE section_times RENAME TO v2_section_times"})
        session.exec(QString::fromLatin1(statement));
    for (const QString& statement : scopedGameTables(longestLastBook()))
        session.exec(statement);
    for (const QString& statement : {
             QStringLiteral("INSERT INTO games (%1, player, bible) SELECT %1, player, bible FROM v2_games").arg(summaryColumns),
             QStringLiteral("INSERT INTO clicks (game, n, seconds, due, clicked) SELECT game, n, seconds, due, clicked FROM v2_clicks"),
             QStringLiteral("INSERT INTO section_times (game, player, bible, section, seconds) "
                            "SELECT game, player, bible, section, seconds FROM v2_section_times"),
             QStringLiteral("DROP TABLE v2_section_times"), QStringLiteral("DROP TABLE v2_clicks"), QStringLiteral("DROP TABLE v2_games")})
        session.exec(statement);
    session.readVersionTwo();
}

// Takes a file of version 3 to version 4: the games in a table whose keys are never given
// twice, filled from the old one row for row. The clicks and section times refer to the games
// by the table's name, so they stay where they are; that is why the foreign keys are off while
// a file is brought on (SQLite's own way of rebuilding a table that others refer to).
void toVersionFour(Session& session, const StepShare& share)
{
    session.exec(versionFourGamesTable(QStringLiteral("v4_games")));
    // Copied a tenth of the keys at a time, so that the progress moves; the indexes, built
    // afterwards, take about as long as the copy.
    constexpr int slices = 10;
    const qint64 last = session.number(QStringLiteral("SELECT coalesce(max(id), 0) FROM games"));
    QSqlQuery copy = session.prepared(
        QStringLiteral("INSERT INTO v4_games (%1, player, bible) SELECT %1, player, bible FROM games WHERE id > ? AND id <= ?").arg(summaryColumns));
    for (int slice = 0; slice < slices; ++slice) {
        copy.bindValue(0, last * slice / slices);
        copy.bindValue(1, last * (slice + 1) / slices);
        session.run(copy);
        share(0.5 * (slice + 1) / slices);
    }
    session.exec(QStringLiteral("DROP TABLE games"));
    session.exec(QStringLiteral("ALTER TABLE v4_games RENAME TO games"));
    const QStringList indexes = gameIndexes();
    for (qsizetype index = 0; index < indexes.size(); ++index) {
        session.exec(indexes.at(index));
        share(0.5 + 0.5 * double(index + 1) / double(indexes.size()));
    }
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

// The migrations in order: the one at index v takes a file of version v to v + 1.
const std::array<void (*)(Session&, const StepShare&), schemaVersion> migrations = {
    toVersionOne, toVersionTwo, toVersionThree, toVersionFour, toVersionFive, toVersionSix, toVersionSeven};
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
    // The steps up to version 3 copy the clicks and section times, which a damaged file may
    // hold of a game it has not; the later ones copy games key for key.
    if (from < 3) {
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
    }
}
}
