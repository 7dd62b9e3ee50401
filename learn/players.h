// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/bible.h"
#include "learn/history.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The players who share a score file, each with a history of their own; the table of the best
// 17 stays one for everybody. The reads and changes of the file live beside the history's in
// history.cpp, whose migration creates the players; the rest are plain rules.
namespace Players {
struct Player {
    qint64 id = 0;
    QString name;
    bool operator==(const Player&) const = default;
};

// The name of the first player, whom a file from before players and a fresh file start with.
QString firstName();

// The players in the order they were added; never empty. A damaged table is fatal.
QList<Player> list(const QString& scoreFile);
// The players as the program starts: without its score file it starts with the first player
// and says what is wrong when a game or a window first needs the file.
QList<Player> atStart(const QString& scoreFile);

enum class NameCheck { Accepted, Empty, Taken, ControlCharacter, DirectionChange, ShowsNothing };
struct Named {
    NameCheck check = NameCheck::Accepted;
    qint64 id = 0;  // of the player added
};
// Whether a name, without the spaces at its ends, shows as typed wherever it stands: refused
// when empty, with a control character, with a character that turns the text's direction (so
// that "Anna\u202egnp.exe" reads "Annaexe.png"), or of nothing but blanks and invisible marks.
NameCheck checkName(const QString& kept);
// A name is kept without the spaces at its ends; one that checkName refuses, or one that another
// player has, is refused and nothing is written.
Named add(const QString& scoreFile, const QString& name);
NameCheck rename(const QString& scoreFile, qint64 id, const QString& name);
// Forgets the player with their games, clicks, section times and schedule in one transaction,
// never a row of the score table. The last player stays: false, and nothing is written.
bool remove(const QString& scoreFile, qint64 id);

// The player remembered as current, or the first where none of that key is left.
Player chosen(const QList<Player>& players, std::optional<qint64> remembered);

// The main window's title: the player is named when the file has more than one.
QString windowTitle(const QList<Player>& players, const Player& current, const QString& practising = {});

// One row of All Players.
struct Overview {
    Player player;
    qint64 wholeGames = 0;
    float best = 0;            // the best whole game; 0: none
    int recentWrong = 0;       // over the last five games and drills
    int dueToday = 0;          // sections
    std::optional<int> weakestSection;  // the most wrong clicks in the last 20 games and drills; none: no wrong click
};
QList<Overview> overview(const QString& scoreFile, Bible bible, const QDate& today);

// One field of a CSV file as a spreadsheet reads it back: quoted where it holds a comma, a
// quote or a line break, its quotes doubled; one that begins as a formula does (=, +, -, @, a
// tab or a carriage return) gets a leading apostrophe and is quoted, so it is never run.
QString csvField(const QString& text);
// The overview and every player's games, as one CSV table with a header row, lines ended by
// CRLF: one row per game, each with its player's figures.
QString csv(const QString& scoreFile, Bible bible, const QDate& today);
}
