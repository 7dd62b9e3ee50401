// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Asks whether to erase all high scores and, on Yes, deletes them one at a time.
void clearScoreboard(const QString& appDir, QWidget* parent);
