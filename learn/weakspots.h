// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/gamerecord.h"
#include "game/practice.h"
#include "learn/gamefigures.h"

#include <QList>
#include <QLocale>
#include <optional>

// The range of a weak-spot drill: 8 to 14 consecutive books around the player's worst steps
// over recent games, the most wrong clicks first, then the slowest on average.
namespace WeakSpots {
constexpr int shortest = 8;
constexpr int longest = 14;

// A book whose step chose the drill: the wrong clicks made while it was due, and the mean
// seconds it took to find.
struct Step {
    int book = 0;
    int wrong = 0;
    double meanSeconds = 0;
    friend bool operator==(const Step&, const Step&) = default;
};
struct Choice {
    Practice::Range range;
    QList<Step> steps; // worst first
    int games = 0;     // the games and drills it was chosen from
};

// The clicks of recent games, whole games and drills alike, newest first; none gives no choice.
// The drill is chosen among the books of the catalogue of the games' Bible.
std::optional<Choice> choose(const QList<QList<Click>>& games, const Catalogue& catalogue);
std::optional<Practice::Range> range(const QList<QList<Click>>& games, const Catalogue& catalogue);

// Why the drill holds its books, in plain words: "Chosen from your last 20 games and drills:
// when Daniel was due, you clicked a wrong book 3 times and Nahum took you 6.2 s to find on
// average."
QString reason(const Choice& choice, const GameFigures::BookText& bookText,
               const QLocale& locale = QLocale::c());
}
