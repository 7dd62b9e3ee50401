// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/bible.h"

#include <QString>

class QWidget;

// Asks whether to erase all high scores of the order and, on Yes, deletes them one at a time.
void clearScoreboard(const QString& appDir, QWidget* parent, Bible bible);
