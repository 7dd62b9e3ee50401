// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sqliteschema.h"

#include "game/fsrs.h"
#include "learn/learncatalogue.h"
#include "learn/schedule.h"
#include "store/history.h"

#include <QStringList>
#include <algorithm>

namespace SqliteHistory {
// The last book of the longest Bible, which the checks of version 3 end at.
int longestLastBook()
{
    int books = 0;
    for (const Bible bible : {Bible::Protestant, Bible::Luther, Bible::Catholic, Bible::Orthodox})
        books = std::max(books, Learn::catalogue(bible).count());
    return books - 1;
}

QString namesOf(const Columns& list)
{
    QStringList names;
    for (const Column& column : list)
        names.append(column.name);
    return names.join(QStringLiteral(", "));
}

// A finish as stored: the local date and time with its UTC offset.
QString finishedColumn()
{
    return QStringLiteral("finished TEXT NOT NULL CHECK (finished GLOB "
                          "'[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9][+-][0-9][0-9]:[0-9][0-9]')");
}

QString secondsColumn()
{
    return QStringLiteral("seconds REAL NOT NULL CHECK (seconds >= 0 AND seconds <= %1)").arg(History::longestGame);
}

QString bookColumn(const QString& name, int lastBook)
{
    return QStringLiteral("%1 INTEGER NOT NULL CHECK (%1 BETWEEN 0 AND %2)").arg(name).arg(lastBook);
}

// The games table, with the columns a version adds after the range and before the last check;
// a row that names no range is a whole game of the designed 66, as before there were ranges.
QString gamesTable(const QString& added, int lastBook, const QString& name = QStringLiteral("games"), const QString& key = QStringLiteral("PRIMARY KEY"))
{
    return QStringLiteral("CREATE TABLE %6 (id INTEGER %7 CHECK (id > 0), %8, "
                          "%1, wrong_clicks INTEGER NOT NULL CHECK (wrong_clicks >= 0), "
                          "kind INTEGER NOT NULL DEFAULT 0 CHECK (kind BETWEEN 0 AND 2), %2 DEFAULT 0, %3 DEFAULT %4, "
                          "%5CHECK (first_book <= last_book)) STRICT")
        .arg(secondsColumn(), bookColumn(QStringLiteral("first_book"), lastBook), bookColumn(QStringLiteral("last_book"), lastBook))
        .arg(designedLastBook)
        .arg(added, name, key, finishedColumn());
}

QString clicksTable(int lastBook)
{
    return QStringLiteral("CREATE TABLE clicks (game INTEGER NOT NULL REFERENCES games (id), n INTEGER NOT NULL CHECK (n >= 0), "
                          "%1, %2, %3, PRIMARY KEY (game, n)) STRICT, WITHOUT ROWID")
        .arg(secondsColumn(), bookColumn(QStringLiteral("due"), lastBook), bookColumn(QStringLiteral("clicked"), lastBook));
}

QString sectionColumn()
{
    return QStringLiteral("section INTEGER NOT NULL CHECK (section BETWEEN 0 AND %1)").arg(Sections::count - 1);
}

QString boxColumn()
{
    return QStringLiteral("box INTEGER NOT NULL CHECK (box BETWEEN 1 AND %1)").arg(Schedule::boxes);
}

// The tables of version 1. STRICT and the checks keep a wrong value out of the file; the
// foreign keys keep out a click or section time of a game that is not stored.
QStringList versionOneTables()
{
    return {
        gamesTable({}, designedLastBook),
        clicksTable(designedLastBook),
        QStringLiteral("CREATE TABLE section_times (game INTEGER NOT NULL REFERENCES games (id), %1, %2, PRIMARY KEY (game, section)) "
                       "STRICT, WITHOUT ROWID")
            .arg(sectionColumn(), secondsColumn()),
        QStringLiteral("CREATE TABLE schedule (section INTEGER PRIMARY KEY CHECK (section BETWEEN 0 AND %1), %2, practised TEXT) STRICT")
            .arg(Sections::count - 1)
            .arg(boxColumn()),
        // The best and the recent games of a range, and the best of a section, from an index.
        QStringLiteral("CREATE INDEX games_by_range ON games (first_book, last_book)"),
        QStringLiteral("CREATE INDEX games_by_range_seconds ON games (first_book, last_book, seconds)"),
        QStringLiteral("CREATE INDEX section_times_by_seconds ON section_times (section, seconds)"),
    };
}

QString bibleColumn()
{
    return QStringLiteral("bible INTEGER NOT NULL CHECK (bible BETWEEN 0 AND %1)").arg(int(Bible::Orthodox));
}

// The tables of the games, their clicks and section times with the books checked up to the
// last book given, and every index; versions 2 and 3 differ only in that book.
QString scopedGameColumnsAdded()
{
    return QStringLiteral("player INTEGER NOT NULL REFERENCES players (id), %1, ").arg(bibleColumn());
}

QStringList gameIndexes()
{
    return {
        QStringLiteral("CREATE UNIQUE INDEX games_by_player ON games (player, bible, id)"),
        QStringLiteral("CREATE INDEX games_by_range ON games (player, bible, first_book, last_book)"),
        QStringLiteral("CREATE INDEX games_by_range_seconds ON games (player, bible, first_book, last_book, seconds)"),
    };
}

QString scopedGamesTable(const QString& name)
{
    return gamesTable(scopedGameColumnsAdded(), designedLastBook, name);
}

QString versionThreeTable(const QString& table)
{
    return table == QLatin1String("clicks") ? clicksTable(longestLastBook()) : gamesTable(scopedGameColumnsAdded(), longestLastBook());
}

QString versionFourGamesTable()
{
    return gamesTable(scopedGameColumnsAdded(), longestLastBook(), QStringLiteral("games"), QStringLiteral("PRIMARY KEY AUTOINCREMENT"));
}

QString sectionTimesTakenOn(qint64 player, int bible)
{
    return QStringLiteral("CREATE TABLE section_times (game INTEGER NOT NULL, %1, %2, player INTEGER NOT NULL DEFAULT %4, %3 DEFAULT %5, "
                          "PRIMARY KEY (game, section), FOREIGN KEY (player, bible, game) REFERENCES games (player, bible, id)) "
                          "STRICT, WITHOUT ROWID")
        .arg(sectionColumn(), secondsColumn(), bibleColumn())
        .arg(player)
        .arg(bible);
}

QString sectionTimesIndex()
{
    return QStringLiteral("CREATE INDEX section_times_by_seconds ON section_times (player, bible, section, seconds)");
}

QString playersTable()
{
    return QStringLiteral("CREATE TABLE players (id INTEGER PRIMARY KEY AUTOINCREMENT CHECK (id > 0), "
                          "name TEXT NOT NULL UNIQUE CHECK (length(trim(name)) > 0)) STRICT");
}

QString scopedScheduleTable()
{
    return QStringLiteral("CREATE TABLE schedule (player INTEGER NOT NULL REFERENCES players (id), %1, %2, %3, practised TEXT, "
                          "PRIMARY KEY (player, bible, section)) STRICT, WITHOUT ROWID")
        .arg(bibleColumn(), sectionColumn(), boxColumn());
}

// The tables of version 2 as its builds made them: every game, section time and schedule row
// belongs to a player and a Bible, and every index leads with them, so that one player's reads
// cost what they cost when the file held only that player's games. A section time's player and
// Bible are its game's.
QStringList versionTwoTables()
{
    return QStringList{
               playersTable(),
               scopedScheduleTable(),
               scopedGamesTable(QStringLiteral("games")),
               clicksTable(designedLastBook),
               QStringLiteral("CREATE TABLE section_times (game INTEGER NOT NULL, player INTEGER NOT NULL, %1, %2, %3, "
                              "PRIMARY KEY (game, section), FOREIGN KEY (player, bible, game) REFERENCES games (player, bible, id)) "
                              "STRICT, WITHOUT ROWID")
                   .arg(bibleColumn(), sectionColumn(), secondsColumn()),
               sectionTimesIndex(),
           }
           + gameIndexes();
}

// A player who joined a class is its pupil; the class's code is the credential of its pupils'
// role, kept here in the player's own file rather than in the settings. A waiting game keeps
// what is sent (clicks as "seconds due clicked" triples), in the order of its rowid.
QStringList classQueueTables()
{
    return {
        QStringLiteral("CREATE TABLE class_membership (player INTEGER PRIMARY KEY REFERENCES players (id) ON DELETE CASCADE, "
                       "address TEXT NOT NULL, code TEXT NOT NULL, class_name TEXT NOT NULL, "
                       "pupil INTEGER NOT NULL, pupil_name TEXT NOT NULL) STRICT"),
        QStringLiteral("CREATE TABLE class_outbox (uuid TEXT NOT NULL UNIQUE CHECK (length(uuid) = 36), "
                       "player INTEGER NOT NULL REFERENCES class_membership (player) ON DELETE CASCADE, "
                       "finished TEXT NOT NULL, %1, %2, "
                       "kind INTEGER NOT NULL CHECK (kind BETWEEN 0 AND 2), first_book INTEGER NOT NULL, last_book INTEGER NOT NULL, "
                       "clicks TEXT NOT NULL) STRICT")
            .arg(bibleColumn(), secondsColumn()),
    };
}

// A step's memory holds only values that a review gives, so that a damaged one is refused
// rather than shown as a chance.
// The player and Bible that a row of the steps or the calls belongs to.
QString scopeColumns()
{
    return QStringLiteral("player INTEGER NOT NULL REFERENCES players (id), %1").arg(bibleColumn());
}

QStringList stepTables()
{
    const QString scope = scopeColumns();
    return {
        QStringLiteral("CREATE TABLE steps (%1, step INTEGER NOT NULL CHECK (step BETWEEN 0 AND %2), "
                       "stability REAL NOT NULL CHECK (stability >= %3), "
                       "difficulty REAL NOT NULL CHECK (difficulty BETWEEN 1 AND 10), "
                       "reviewed TEXT NOT NULL CHECK (reviewed GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'), "
                       "lapsed INTEGER NOT NULL CHECK (lapsed IN (0, 1)), usual_seconds REAL NOT NULL CHECK (usual_seconds >= 0), "
                       "PRIMARY KEY (player, bible, step)) STRICT, WITHOUT ROWID")
            .arg(scope)
            .arg(longestLastBook() - 1)
            .arg(Fsrs::leastStability),
        QStringLiteral("CREATE TABLE steps_through (%1, game INTEGER NOT NULL CHECK (game >= 0), PRIMARY KEY (player, bible)) "
                       "STRICT, WITHOUT ROWID")
            .arg(scope),
    };
}

// A round's answers are what its table showed; the order of a round among the games is the
// last game of its scope stored before it, which the replay of the steps follows.
QStringList callTables()
{
    const QString scope = scopeColumns();
    return {
        QStringLiteral("CREATE TABLE call_rounds (id INTEGER PRIMARY KEY AUTOINCREMENT CHECK (id > 0), %1, "
                       "form INTEGER NOT NULL CHECK (form BETWEEN 0 AND 2), %2, "
                       "seconds_per_call REAL NOT NULL CHECK (seconds_per_call > 0 AND seconds_per_call <= %3), "
                       "after_game INTEGER NOT NULL CHECK (after_game >= 0)) STRICT")
            .arg(scope, finishedColumn())
            .arg(longestCall),
        QStringLiteral("CREATE INDEX call_rounds_by_form ON call_rounds (player, bible, form)"),
        QStringLiteral("CREATE TABLE call_answers (round INTEGER NOT NULL REFERENCES call_rounds (id), n INTEGER NOT NULL CHECK (n >= 0), "
                       "%1, seconds REAL NOT NULL CHECK (seconds >= 0 AND seconds <= %2), "
                       "is_right INTEGER NOT NULL CHECK (is_right IN (0, 1)), wrong_clicks INTEGER NOT NULL CHECK (wrong_clicks >= 0), "
                       "timed_out INTEGER NOT NULL CHECK (timed_out IN (0, 1)), CHECK (NOT (is_right AND timed_out)), "
                       "PRIMARY KEY (round, n)) STRICT, WITHOUT ROWID")
            .arg(bookColumn(QStringLiteral("book"), longestLastBook()))
            .arg(longestCall),
        QStringLiteral("CREATE TABLE call_steps_through (%1, round INTEGER NOT NULL CHECK (round >= 0), PRIMARY KEY (player, bible)) "
                       "STRICT, WITHOUT ROWID")
            .arg(scope),
    };
}

QString removablePlayersTable(const QString& name)
{
    return QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY AUTOINCREMENT CHECK (id > 0), "
                          "name TEXT NOT NULL CHECK (length(trim(name)) > 0), removed INTEGER NOT NULL DEFAULT 0 CHECK (removed IN (0, 1))) STRICT")
        .arg(name);
}

// A removed player's name is free for a new one at once.
QString playerNamesIndex()
{
    return QStringLiteral("CREATE UNIQUE INDEX players_by_name ON players (name) WHERE removed = 0");
}
}
