// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class Board;
class QAction;
class QMenu;
class GameSession;

// Game > Pause: the clock stops and the books are hidden, so that a paused game can neither run
// on nor be studied; Resume shows them and the clock goes on, the pause left out of the time.
class GamePause : public QObject {
    Q_OBJECT

public:
    // The item at the end of the menu, below a separator, pausing the session's round.
    GamePause(QMenu* menu, GameSession& session, Board& board);

    // The item's handler: pauses a game being played, or resumes the paused one.
    void mnuPause_Click();
    QAction* item() const { return mnuPause; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCaption();

    QAction* mnuPause;
    GameSession& session;
    Board& board;
};
