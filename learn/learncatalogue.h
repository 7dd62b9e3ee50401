// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/bible.h"
#include "game/catalogue.h"

// The books of a Bible as the history and the Learn windows count, name and section them: in
// the current language, as the board names them. Every look-up of the Learn part goes through
// here, so that a change of naming reaches all of them at once.
namespace Learn {
const Catalogue& catalogue(Bible bible);
}
