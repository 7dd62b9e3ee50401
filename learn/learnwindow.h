// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/history.h"

// A Learn window while it is shown follows the games of the player and the Bible chosen, and
// every game or drill stored; the program tells them all through here.
class LearnWindow {
public:
    // Another player or Bible is chosen, or the players changed.
    virtual void followScope(const History::Scope& scope) = 0;
    // A game or drill is in the history.
    virtual void followStored() = 0;

    // Tells every shown Learn window.
    static void tellScope(const History::Scope& scope);
    static void tellStored();

protected:
    ~LearnWindow() = default;
};
