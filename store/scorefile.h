// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// Where the program finds its files and keeps the player's score file, decided once at start-up
// from where it is installed: a program in PREFIX/games with PREFIX/share/games/quillery beside
// it is an installed one, which reads its files from there and keeps the score file in the
// player's data folder; any other keeps everything in its own folder, the application folder.
struct Folders {
    QString files;
    QString scores;
};
Folders foldersOf(const QString& programFolder);

// The score file, which the history shares: in the folder that keepScoresIn named, or else in
// the application folder appDir.
QString scoreFile(const QString& appDir);
void keepScoresIn(const QString& folder);

// A journal that an earlier score file left (the program killed during a store, the file deleted
// since) would be played back into a new file of that name at its first use and break it. Each
// side file of databasePath is renamed to NAME.stale (or .stale2, ...); aside is empty for one
// that could not be moved.
struct StaleJournal {
    QString path;
    QString aside;
};
QList<StaleJournal> moveStaleJournalsAside(const QString& databasePath);

// Run at start-up by an installed program: makes the player's data folder and copies the empty
// score file of the installed files into it when it has none, moving aside a journal that an
// earlier one left. Folder and file are kept the player's alone (no rights for group or others,
// also where an earlier build left them readable). A folder that cannot be made or
// written throws a StoreError, naming the folder, before any game is played.
void prepareDataFolder(const Folders& folders);

// Run at start-up, before any game is played: a score file that is there but could not keep a
// score (empty, without the table highscores and its fields, read-only, or in a folder where
// SQLite cannot make its journal) throws a StoreError, naming the file and
// what is wrong. A missing file is reported where it is first used, as before.
void checkScoreFile(const QString& path);
