// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/bible.h"
#include "store/gamestore.h"
#include "store/history.h"
#include "store/players.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The rules of the players who share a score file: who is current, the title, All Players.
namespace Players {
// The players as the program starts: without its score file it starts with the first player
// and says what is wrong when a game or a window first needs the file.
QList<Player> atStart(const QString& scoreFile);

// The player remembered as current, or the first where none of that key is left.
Player chosen(const QList<Player>& players, std::optional<qint64> remembered);

// The main window's title: the player is named when the file has more than one.
QString windowTitle(const QList<Player>& players, const Player& current, const QString& practising = {});

// One row of All Players.
struct Overview {
    Player player;
    qint64 wholeGames = 0;
    float best = 0;                    // the best whole game; 0: none
    int recentWrong = 0;               // over the last five games and drills
    int dueToday = 0;                  // sections
    std::optional<int> weakestSection; // the most wrong clicks in the last 20 games and drills; none: no wrong click
};
QList<Overview> overview(const GameStore& store, Bible bible, const QDate& today);

// One field of a CSV file as a spreadsheet reads it back: quoted where it holds a comma, a
// quote or a line break, its quotes doubled; one that begins as a formula does (=, +, -, @, a
// tab or a carriage return) gets a leading apostrophe and is quoted, so it is never run.
QString csvField(const QString& text);
// The overview and every player's games, as one CSV table with a header row, lines ended by
// CRLF: one row per game, each with its player's figures.
// Each player written is a step told to progress.
QString csv(const GameStore& store, Bible bible, const QDate& today, const StepsDone& progress = {});
}
