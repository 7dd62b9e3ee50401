// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/practice.h"

#include "game/sections.h"

Practice::Range Practice::ofSection(int section)
{
    return {Sections::firstBook(section), Sections::lastBook(section)};
}
