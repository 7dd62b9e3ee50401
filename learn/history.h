// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/sections.h"
#include "learn/gamefigures.h"
#include "learn/gamerecord.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// The history of finished games in the score file, in the tables games and clicks beside the
// score table, which it never touches. The file's rules are the score table's: it is never
// created, values are bound, and any failure or damage ends the program naming the file.
namespace History {
struct GameSummary {
    qint64 id = 0;
    QString finished;  // local date and time of the finish, ISO 8601 with its UTC offset
    float seconds = 0;
    int wrongClicks = 0;
};

// One stored game with what its review compares it with.
struct StoredGame {
    GameSummary summary;
    QList<Click> clicks;
    float best = 0;                // the best time of all stored games
    QList<float> recent;           // the times of the last ten games up to this one, newest first
    // The best seconds in each section over all stored games.
    std::array<float, Sections::count> sectionBests{};
    // The most frequent wrong clicks over the last 20 stored games, most frequent first.
    QList<GameFigures::MixUp> frequentMixUps;
};

// Stores a finished game, creating the two tables if absent, all in one transaction.
void store(const QString& scoreFile, const QDateTime& finished, float seconds, const QList<Click>& clicks);

// Stored games newest first: at most limit of them, each with a key below `before`
// (0: from the newest), so that a long history is read a page at a time.
QList<GameSummary> games(const QString& scoreFile, qint64 before, int limit);

// The latest stored game, or none.
std::optional<StoredGame> latest(const QString& scoreFile);
// A stored game by its key; a key that is not stored is fatal.
StoredGame game(const QString& scoreFile, qint64 id);

// The local date and time with its UTC offset, as stored: "2026-12-21T00:32:10+01:00".
QString finishText(const QDateTime& finished);
// "21 December 2026" of a stored finish.
QString dateText(const QString& finished);
}
