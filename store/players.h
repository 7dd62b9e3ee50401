// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// The players who share a score file, each with a history of their own; the table of the best
// 17 stays one for everybody.
namespace Players {
struct Player {
    qint64 id = 0;
    QString name;
    bool operator==(const Player&) const = default;
};

// The name of the first player, whom a file from before players and a fresh file start with.
QString firstName();

// Told how far a long change or read has come: steps done of all.
using StepsDone = std::function<void(int done, int total)>;

enum class NameCheck { Accepted,
                       Empty,
                       Taken,
                       ControlCharacter,
                       DirectionChange,
                       ShowsNothing };
struct Named {
    NameCheck check = NameCheck::Accepted;
    qint64 id = 0; // of the player added
};
// Whether a name, without the spaces at its ends, shows as typed wherever it stands: refused
// when empty, with a control character, with a character that turns the text's direction (so
// that "Anna\u202egnp.exe" reads "Annaexe.png"), or of nothing but blanks and invisible marks.
NameCheck checkName(const QString& kept);
}
