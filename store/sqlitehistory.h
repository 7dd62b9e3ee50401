// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/stepmemory.h"
#include "store/history.h"
#include "store/players.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The history and the players kept in the score file, in tables of their own beside the score
// table, which they never touch. The file's rules are the score table's: it is never created,
// values are bound, and any failure or damage throws a StoreError naming the file. Every value
// read is checked, so that a damaged row is an error rather than a wrong figure.
namespace History {
// Stores a finished game or drill and moves the schedule and the steps' memory on by it,
// creating or widening the tables where a file lacks them, all in one transaction. Gives the
// stored game's key; none when the player is no longer in the file (removed in another copy),
// and nothing is written.
std::optional<qint64> store(const QString& scoreFile, const Scope& scope, const QDateTime& finished, float seconds,
                            const QList<Click>& clicks, Kind kind, const Practice::Range& range);

// Stored games newest first: at most limit of them, each with a key below `before` (none:
// from the newest), so that a long history is read a page at a time.
QList<GameSummary> games(const QString& scoreFile, const Scope& scope, std::optional<qint64> before, int limit);

// The latest stored game, or none.
std::optional<StoredGame> latest(const QString& scoreFile, const Scope& scope);
// A stored game of the scope by its key; a key that is not stored there is an error.
StoredGame game(const QString& scoreFile, const Scope& scope, qint64 id);
// Whether the scope has a game of the key: one listed before its player was removed in another
// copy of the program is gone, and no other game ever takes its key.
bool isStored(const QString& scoreFile, const Scope& scope, qint64 id);

// The n stored games and drills before the one of key `id`, newest first: what a weak-spot
// drill is compared with. Read by the keys, at a cost that does not grow with the history.
QList<PlayedGame> gamesBefore(const QString& scoreFile, const Scope& scope, qint64 id, int n);

// The clicks of the last n stored games and drills, newest first.
QList<QList<Click>> recentClicks(const QString& scoreFile, const Scope& scope, int n);

// Everything the Progress window shows, with at most `points` whole games and as many drills
// of each section.
Progress progress(const QString& scoreFile, const Scope& scope, int points);

// How many whole games the scope has stored.
qint64 wholeGameCount(const QString& scoreFile, const Scope& scope);

// Whether the file holds a history of an earlier version, which the first change would
// upgrade, or the games of a removed player; a file without a history needs none (its tables
// come with its first game).
bool needsUpgrade(const QString& scoreFile);
// Brings such a history to this build's version in one transaction and erases the games of
// removed players, telling progress how far each has come; the program does it at start-up,
// before the board, so no game waits for it.
void upgrade(const QString& scoreFile, const Players::StepsDone& progress);
// The memory of every step of the scope's Bible, with any stored game it does not hold yet
// replayed: never reviewed where nothing is stored.
StepMemory::Steps steps(const QString& scoreFile, const Scope& scope);
}

namespace Players {
// The players in the order they were added; never empty. A damaged table is an error.
QList<Player> list(const QString& scoreFile);
// A name is kept without the spaces at its ends; one of nothing else, or one that another
// player has, is refused and nothing is written.
Named add(const QString& scoreFile, const QString& name);
NameCheck rename(const QString& scoreFile, qint64 id, const QString& name);
// Forgets the player in one transaction: their schedule, steps' memory, rounds of calls and class
// go, and their games, clicks and section times are out of every read until eraseRemovedPlayers
// erases them; never a row of the score table. The last player stays: false, and nothing is
// written. Each step is told to progress.
bool remove(const QString& scoreFile, qint64 id, const StepsDone& progress = {});
// Erases the games of removed players, a slice of games a transaction, each slice told to
// progress; the program does it at start-up, before the board (History::needsUpgrade says when).
void eraseRemovedPlayers(const QString& scoreFile, const StepsDone& progress);
}
