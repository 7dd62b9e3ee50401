// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

// One click on a book button during a game.
struct Click {
    float seconds = 0; // since Start, as the game clock reads them
    qint8 due = 0;     // the book that was to be found next, in canonical order
    qint8 clicked = 0; // the book whose button was clicked
    friend bool operator==(const Click&, const Click&) = default;
};

// The clicks of the game being played, kept in memory from Start to the finish. A game that
// is left unfinished is thrown away; only a finished one is handed on.
class GameRecord {
public:
    // Starts an empty record; room for a long game is taken now, so that a click never
    // allocates.
    void begin();
    // Throws the record away: Reset, a new Start, or the board closed.
    void drop();
    bool recording() const { return active; }

    // Adds a click while recording; otherwise does nothing.
    void add(float seconds, int due, int clicked)
    {
        if (active)
            clicks.append({seconds, qint8(due), qint8(clicked)});
    }

    // Ends the record at the finish and hands over its clicks.
    QList<Click> finish();

private:
    QList<Click> clicks;
    bool active = false;
};
