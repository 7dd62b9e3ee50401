// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/books.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

// The history's tables in the score file, in each version that builds wrote.
namespace SqliteHistory {
// The history's tables have a version in the file's user_version. Version 0 is the history
// as builds kept it before there was one: no tables, or games with four or seven columns and
// clicks in the order of their rowids. Version 2 adds the players and the Bible of each game,
// version 3 the books of the longer Bibles to the checks of the books, version 4 keys of games
// that are never given twice (AUTOINCREMENT), so that a list read before a player was removed
// can never open another player's game, version 5 the player's class and the games waiting to
// be sent to it, version 6 the memory of every step from one book to the next, version 7 the
// rounds of calls with their answers and the last round the steps' memory holds, version 8 a mark
// on a removed player whose games are still to be erased, so that a removal is quick and the
// erasing waits for the next start. Each step of migrations takes a file one version on.
constexpr int schemaVersion = 8;

// The last book of the designed 66, which the checks of versions 1 and 2 end at.
constexpr int designedLastBook = Books::count - 1;

// The last book of the longest Bible, which the checks of version 3 end at.
int longestLastBook();

struct Column {
    QString name;
    QString type;
};
using Columns = QList<Column>;

inline Columns columns(std::initializer_list<std::pair<const char*, const char*>> list)
{
    Columns found;
    for (const auto& [name, type] : list)
        found.append({QString::fromLatin1(name), QString::fromLatin1(type)});
    return found;
}

inline const Columns oldGameColumns = columns({{"id", "INTEGER"}, {"finished", "TEXT"}, {"seconds", "REAL"}, {"wrong_clicks", "INTEGER"}});
inline const Columns gameColumns = oldGameColumns + columns({{"kind", "INTEGER"}, {"first_book", "INTEGER"}, {"last_book", "INTEGER"}});
inline const Columns oldClickColumns = columns({{"game", "INTEGER"}, {"seconds", "REAL"}, {"due", "INTEGER"}, {"clicked", "INTEGER"}});
inline const Columns clickColumns = columns({{"game", "INTEGER"}, {"n", "INTEGER"}, {"seconds", "REAL"}, {"due", "INTEGER"}, {"clicked", "INTEGER"}});
inline const Columns sectionTimeColumns = columns({{"game", "INTEGER"}, {"section", "INTEGER"}, {"seconds", "REAL"}});
inline const Columns scheduleColumns = columns({{"section", "INTEGER"}, {"box", "INTEGER"}, {"practised", "TEXT"}});
inline const QString summaryColumns = QStringLiteral("id, finished, seconds, wrong_clicks, kind, first_book, last_book");
inline const Columns playerColumns = columns({{"id", "INTEGER"}, {"name", "TEXT"}});
inline const Columns removablePlayerColumns = playerColumns + columns({{"removed", "INTEGER"}});
inline const Columns scopedGameColumns = gameColumns + columns({{"player", "INTEGER"}, {"bible", "INTEGER"}});
inline const Columns scopedSectionTimeColumns =
    columns({{"game", "INTEGER"}, {"player", "INTEGER"}, {"bible", "INTEGER"}, {"section", "INTEGER"}, {"seconds", "REAL"}});
inline const Columns scopedScheduleColumns =
    columns({{"player", "INTEGER"}, {"bible", "INTEGER"}, {"section", "INTEGER"}, {"box", "INTEGER"}, {"practised", "TEXT"}});
inline const Columns stepColumns = columns({{"player", "INTEGER"}, {"bible", "INTEGER"}, {"step", "INTEGER"}, {"stability", "REAL"}, {"difficulty", "REAL"}, {"reviewed", "TEXT"}, {"lapsed", "INTEGER"}, {"usual_seconds", "REAL"}});
inline const Columns stepsThroughColumns = columns({{"player", "INTEGER"}, {"bible", "INTEGER"}, {"game", "INTEGER"}});
inline const Columns callRoundColumns = columns({{"id", "INTEGER"}, {"player", "INTEGER"}, {"bible", "INTEGER"}, {"form", "INTEGER"}, {"finished", "TEXT"}, {"seconds_per_call", "REAL"}, {"after_game", "INTEGER"}});
inline const Columns callAnswerColumns = columns({{"round", "INTEGER"}, {"n", "INTEGER"}, {"book", "INTEGER"}, {"seconds", "REAL"}, {"is_right", "INTEGER"}, {"wrong_clicks", "INTEGER"}, {"timed_out", "INTEGER"}});
inline const Columns callStepsThroughColumns = columns({{"player", "INTEGER"}, {"bible", "INTEGER"}, {"round", "INTEGER"}});

// "id, name" of the columns, for a message.
QString namesOf(const Columns& list);

// The tables of version 1, and of version 2 as its builds made them.
QStringList versionOneTables();
QStringList versionTwoTables();
// Pieces of version 2: the players, the schedule and the games tables (the last under the name
// given), and the indexes of the games and of the section times.
QString playersTable();
QString scopedScheduleTable();
QString scopedGamesTable(const QString& name);
QStringList gameIndexes();
QString sectionTimesIndex();
// The section times of version 2 as a file of version 1 takes them on in place: the player and
// the Bible given, added after the columns it had, and the key of the game they are of.
QString sectionTimesTakenOn(qint64 player, int bible);
// The games or clicks table of version 3, whose checks let in the books of every Bible, and the
// games table of version 4.
QString versionThreeTable(const QString& table);
QString versionFourGamesTable();
// A column of the books up to the last book given, and the column of the Bible.
QString bookColumn(const QString& name, int lastBook);
QString bibleColumn();
// The tables that version 5 adds: a player's class, and the games waiting to be sent there.
QStringList classQueueTables();
// The tables that version 6 adds: the memory of every step per player and Bible, and the last
// game it holds.
QStringList stepTables();
// The tables that version 7 adds: the rounds of calls, each call's answer, and the last round
// the steps' memory holds.
QStringList callTables();
// The longest time a call may be given, in seconds.
constexpr double longestCall = 3600;
// The players of version 8 under the name given, each marked while the games of a removed one
// are still to be erased, and the index that keeps the names of the others apart.
QString removablePlayersTable(const QString& name);
QString playerNamesIndex();
}
