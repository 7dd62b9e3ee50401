// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/catalogue.h"
#include "game/gamerecord.h"
#include "game/practice.h"

#include <QList>
#include <utility>

// The seconds of each section that a game played whole, as the history keeps them.
QList<std::pair<int, float>> sectionTimes(const QList<Click>& clicks, const Practice::Range& range, const Catalogue& catalogue);
