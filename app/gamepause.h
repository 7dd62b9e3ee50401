// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class Board;
class QAction;
class QMenu;
class QTimer;
class Round;

// Game > Pause: the clock stops and the books are hidden, so that a paused game can neither run
// on nor be studied; Resume shows them and the clock goes on, the pause left out of the time.
class GamePause : public QObject {
    Q_OBJECT

public:
    // The item at the end of the menu; the clock is the window's tick of the running time.
    GamePause(QMenu* menu, Round& round, Board& board, QTimer& clock);

    // The item's handler: pauses a game being played, or resumes the paused one.
    void mnuPause_Click();
    // Reset has ended the round and its pause, and the start grid shows the books: the item
    // offers Pause again.
    void end();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCaption();

    QAction* mnuPause;
    Round& round;
    Board& board;
    QTimer& clock;
};
