// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Run at start-up, before any game is played: a score file that is there but could not keep a
// score (empty, without the table highscores and its fields, read-only, or in a folder where
// SQLite cannot make its journal) ends the program through fatalError, naming the file and
// what is wrong. A missing file is reported where it is first used, as before.
void checkScoreFile(const QString& path);
