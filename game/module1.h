// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The little state that the windows share; everything else lives in one window.
namespace Module1 {
inline float elapsedTime = 0;      // seconds of the running or finished game
inline QString playerName;         // the name last confirmed in the name entry dialog
inline QString currentPlayerName;  // the current player's among several: what the name dialog offers and its close box keeps
inline qint16 scoresViewOnly = 0;  // 1: the high-score window only lists
inline qint16 gameActive = 0;      // 1 from Start until Reset, also after the finish
inline QString selectedBook;       // the book a new viewer shows

// Every value as the program starts with it: a new main window begins here.
inline void reset()
{
    elapsedTime = 0;
    playerName.clear();
    currentPlayerName.clear();
    scoresViewOnly = 0;
    gameActive = 0;
    selectedBook.clear();
}
}
