// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learn/schedule.h"
#include "store/history.h"
#include "store/sqlitesession.h"

#include <QList>
#include <array>
#include <optional>

// The reads that the history's queries and its migrations share, each value checked.
namespace SqliteHistory {
QList<Click> clicksOf(const Session& session, qint64 game);
History::GameSummary summaryById(const Session& session, const History::Scope& scope, qint64 id);
// A game's clicks, which must be the whole of a game of its range, ending at its time.
QList<Click> checkedClicks(const Session& session, const History::GameSummary& summary);
// The schedule as stored; rows of sections that do not exist are left alone.
Schedule::Entries scheduleOf(const Session& session, const History::Scope& scope);

using SectionBests = std::array<float, Sections::count>;
// The best seconds of each section over every game and drill up to `upTo` that played all of
// it; 0: none.
SectionBests sectionBests(const Session& session, const History::Scope& scope, qint64 upTo);
History::StoredGame storedGame(const Session& session, const History::Scope& scope, const History::GameSummary& summary);

// The latest `points` games of one range that a chart shows, in the order of their finishes.
struct Charted {
    QList<History::TimePoint> points;
    std::optional<qint64> oldestKey; // of the earliest stored among them; none: the range has no more
};
Charted latestOfRange(const Session& session, const History::Scope& scope, const Practice::Range& range, int points);
// The best time of every whole game finished up to each of the charted ones.
QList<float> bestSoFar(const Session& session, const History::Scope& scope, const Charted& whole);
}
