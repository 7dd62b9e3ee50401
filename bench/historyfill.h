// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/gamerecord.h"
#include "game/practice.h"
#include "store/sqliteschema.h"

#include <QList>
#include <QString>

// Large histories for the benchmarks, built in SQL after the program's own first store has laid
// out the tables.
namespace BenchHistory {
// A game of the range: before book n, when n is a multiple of 5 below 70, a wrong click on book
// n + 1; 80 clicks a whole game of the 66.
QList<Click> game(float pace, const Practice::Range& range);

// Fills the score file with `games` whole games of each of `players` players (the first and
// those it adds, "Player 2" on), taking turns, one an hour, at a pace of 0.8 to 1.78 s a book,
// with their clicks and section times, and writes it to the disk. An older version of the
// history (1 or 2, the first player alone) is laid out as that version kept it.
void fill(const QString& path, int games, int players = 1, int version = SqliteHistory::schemaVersion);
}
