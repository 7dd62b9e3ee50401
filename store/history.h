// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/bible.h"
#include "game/calls.h"
#include "game/gamerecord.h"
#include "game/round.h"
#include "game/sections.h"
#include "learn/gamefigures.h"
#include "learn/schedule.h"

#include <QLocale>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// What the history of finished games holds, whatever keeps it: each game, its clicks, what a
// review compares it with, and what Progress charts.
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
    QString finished; // local date and time of the finish, ISO 8601 with its UTC offset
    float seconds = 0;
    int wrongClicks = 0;
    Kind kind = Kind::WholeGame;
    Practice::Range range; // the books played; every book of its Bible in a whole game
};

// One stored game with what its review compares it with: what had been played up to it,
// itself included.
struct StoredGame {
    GameSummary summary;
    QList<Click> clicks;
    // Against games of the same books: whole games with whole games, a drill with drills of
    // its range.
    float best = 0;      // the best time of all of them
    QList<float> recent; // the times of the last ten up to this one, newest first
    // The best seconds of each section over every game and drill that played all of it; 0: none.
    std::array<float, Sections::count> sectionBests{};
    // The most frequent wrong clicks over the last 20 stored games, most frequent first.
    QList<GameFigures::MixUp> frequentMixUps;
};
// The stored games whose wrong clicks a review counts, and how many of their pairs it names.
constexpr int mixUpGames = 20;
constexpr int frequentMixUpsShown = 3;

// The longest time a stored game may take; a longer one is a damaged file.
constexpr double longestGame = 1e7;

// A stored game and its clicks, checked.
struct PlayedGame {
    GameSummary summary;
    QList<Click> clicks;
};
// A finish and its time, for a chart by date.
struct TimePoint {
    QDateTime finished;
    float seconds = 0;
};
struct SectionProgress {
    Schedule::Entry entry;
    float best = 0;       // over every game and drill that played all of it; 0: none
    int recentClicks = 0; // clicks while one of its books was due, in the last 20 games
    int recentWrong = 0;
    QList<TimePoint> drills; // the latest drills of the section stored, in the order of their finishes
};
struct Progress {
    QList<TimePoint> wholeGames; // the latest whole games stored, in the order of their finishes
    QList<float> bestSoFar;      // the best time of every whole game finished up to each of wholeGames
    std::array<SectionProgress, Sections::count> sections;
};
// The whole games and the drills of each section that Progress charts: the latest of them, so
// that the read does not grow with the history.
constexpr int chartedGames = 1000;
// A stored round of calls: what a list of the best rounds shows.
struct CallRoundSummary {
    qint64 id = 0;
    QString finished; // as a game's: local date and time of the finish with its UTC offset
    Calls::Form form = Calls::Form::WhereIsIt;
    float secondsPerCall = Calls::defaultSecondsPerCall;
    int calls = 0;
    int score = 0;     // calls answered right within the time
    float seconds = 0; // of every call together
};
// A stored round with each call's answer, in the order called.
struct CallRoundDetail {
    CallRoundSummary summary;
    QList<Calls::Result> table;
};

// The local date and time with its UTC offset, as stored: "2026-12-21T00:32:10+01:00".
QString finishText(const QDateTime& finished);
// The finish as it is stored: its year has four digits, so a clock set past 9999-12-31 (or
// before the year 1) stores the latest (or earliest) moment of that form, at its offset.
QDateTime storedFinish(const QDateTime& finished);
// "21 December 2026" of a stored finish, and of a date, as the locale's language writes it.
QString dateText(const QString& finished, const QLocale& locale = QLocale::c());
QString dateText(const QDate& date, const QLocale& locale);
}
