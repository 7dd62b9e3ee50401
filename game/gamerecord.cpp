// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamerecord.h"

#include <utility>

void GameRecord::begin()
{
    clicks.clear();
    clicks.reserve(1024);
    active = true;
}

void GameRecord::drop()
{
    clicks.clear();
    active = false;
}

QList<Click> GameRecord::finish()
{
    active = false;
    return std::exchange(clicks, {});
}
