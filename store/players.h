// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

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

enum class NameCheck { Accepted,
                       Empty,
                       Taken };
struct Named {
    NameCheck check = NameCheck::Accepted;
    qint64 id = 0; // of the player added
};
}
