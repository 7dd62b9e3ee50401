// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/practice.h"
#include "game/gamerecord.h"

#include <QList>
#include <optional>

// The range of a weak-spot drill: 8 to 14 consecutive books around the player's worst steps
// over recent games, the most wrong clicks first, then the slowest on average.
namespace WeakSpots {
constexpr int shortest = 8;
constexpr int longest = 14;

// The clicks of recent games, whole games and drills alike; none gives no range.
std::optional<Practice::Range> range(const QList<QList<Click>>& games);
}
