// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gameevents.h"

GameEvents& GameEvents::instance()
{
    static GameEvents events;
    return events;
}
