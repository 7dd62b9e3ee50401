// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/bible.h"
#include "game/gamerecord.h"
#include "game/round.h"
#include "game/sections.h"
#include "game/stepmemory.h"
#include "learn/gamefigures.h"
#include "learn/schedule.h"

#include <QLocale>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// The history of finished games in the score file, in its own tables beside the score table,
// which it never touches. The file's rules are the score table's: it is never created, values
// are bound, and any failure or damage ends the program naming the file. Every value read is
// checked, so that a damaged row ends the program rather than showing a wrong figure.
namespace History {
// Whose games of which Bible: every store and every read is of one player's games of one Bible.
struct Scope {
    qint64 player;
    Bible bible;
};

// The key of the player that a file's games from before players belong to, and that a fresh
// file starts with.
constexpr qint64 firstPlayer = 1;

// What was played: the whole board, a drill of one section, or a drill of the weak spots.
using Kind = Round::Kind;

struct GameSummary {
    qint64 id = 0;
    QString finished;  // local date and time of the finish, ISO 8601 with its UTC offset
    float seconds = 0;
    int wrongClicks = 0;
    Kind kind = Kind::WholeGame;
    Practice::Range range;  // the books played; all 66 in a whole game
};

// One stored game with what its review compares it with: what had been played up to it,
// itself included.
struct StoredGame {
    GameSummary summary;
    QList<Click> clicks;
    // Against games of the same books: whole games with whole games, a drill with drills of
    // its range.
    float best = 0;                // the best time of all of them
    QList<float> recent;           // the times of the last ten up to this one, newest first
    // The best seconds of each section over every game and drill that played all of it; 0: none.
    std::array<float, Sections::count> sectionBests{};
    // The most frequent wrong clicks over the last 20 stored games, most frequent first.
    QList<GameFigures::MixUp> frequentMixUps;
};

// The longest time a stored game may take; a longer one is a damaged file.
constexpr double longestGame = 1e7;

// Stores a finished game or drill and moves the schedule on by it, creating or widening the
// tables where a file lacks them, all in one transaction. Gives the stored game's key.
qint64 store(const QString& scoreFile, const Scope& scope, const QDateTime& finished, float seconds, const QList<Click>& clicks,
             Kind kind = Kind::WholeGame, const Practice::Range& range = {});

// Stored games newest first: at most limit of them, each with a key below `before` (none:
// from the newest), so that a long history is read a page at a time.
QList<GameSummary> games(const QString& scoreFile, const Scope& scope, std::optional<qint64> before, int limit);

// The latest stored game, or none.
std::optional<StoredGame> latest(const QString& scoreFile, const Scope& scope);
// A stored game of the scope by its key; a key that is not stored there is fatal.
StoredGame game(const QString& scoreFile, const Scope& scope, qint64 id);

// A stored game and its clicks, checked.
struct PlayedGame {
    GameSummary summary;
    QList<Click> clicks;
};
// The n stored games and drills before the one of key `id`, newest first: what a weak-spot
// drill is compared with. Read by the keys, at a cost that does not grow with the history.
QList<PlayedGame> gamesBefore(const QString& scoreFile, const Scope& scope, qint64 id, int n);

// The clicks of the last n stored games and drills, newest first.
QList<QList<Click>> recentClicks(const QString& scoreFile, const Scope& scope, int n);

// A finish and its time, for a chart by date.
struct TimePoint {
    QDateTime finished;
    float seconds = 0;
};
struct SectionProgress {
    Schedule::Entry entry;
    float best = 0;          // over every game and drill that played all of it; 0: none
    int recentClicks = 0;    // clicks while one of its books was due, in the last 20 games
    int recentWrong = 0;
    QList<TimePoint> drills; // the latest drills of the section stored, in the order of their finishes
};
struct Progress {
    QList<TimePoint> wholeGames;  // the latest whole games stored, in the order of their finishes
    QList<float> bestSoFar;       // the best time of every whole game finished up to each of wholeGames
    std::array<SectionProgress, Sections::count> sections;
};
// The whole games and the drills of each section that Progress charts: the latest of them, so
// that the read does not grow with the history.
constexpr int chartedGames = 1000;
// Everything the Progress window shows, with at most `points` whole games and as many drills
// of each section.
Progress progress(const QString& scoreFile, const Scope& scope, int points = chartedGames);

// The memory of every step of the scope's Bible, with any stored game it does not hold yet
// replayed: never reviewed where nothing is stored.
StepMemory::Steps steps(const QString& scoreFile, const Scope& scope);

// How many whole games the scope has stored.
qint64 wholeGameCount(const QString& scoreFile, const Scope& scope);

// The local date and time with its UTC offset, as stored: "2026-12-21T00:32:10+01:00".
QString finishText(const QDateTime& finished);
// "21 December 2026" of a stored finish, and of a date, as the locale's language writes it.
QString dateText(const QString& finished, const QLocale& locale = QLocale::c());
QString dateText(const QDate& date, const QLocale& locale);
}
