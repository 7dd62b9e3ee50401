// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/menucaptions.h"
#include "learn/players.h"
#include "store/gamestore.h"

#include <QList>
#include <QObject>
#include <memory>

class GameSession;
class QAction;
class QActionGroup;
class QMenu;
class QWidget;

// Learn > Player: the players of the score file, the current one checked, and New, Rename
// and Remove Player, which waits while the current player's game or drill is played. The
// current player is remembered in the settings.
class PlayerMenu : public QObject {
    Q_OBJECT

public:
    PlayerMenu(QMenu* learn, std::shared_ptr<GameStore> store, const GameSession& session, QWidget* window);

    // The players found and the current one as remembered, in the menu; tells changed.
    void show(const QList<Players::Player>& found);
    const QList<Players::Player>& players() const { return known; }
    const Players::Player& current() const { return currentPlayer; }

    void mnuPlayer_Click(qint64 id);
    void mnuNewPlayer_Click();
    void mnuRenamePlayer_Click();
    void mnuRemovePlayer_Click();

signals:
    // Another player is current, or the players changed.
    void changed();

private:
    // The players as the file holds them now.
    void load();
    // Never the player of the game or drill under way: its finish would have nowhere to go.
    void enableRemovePlayer();
    // A finished game's player was removed in another copy: said plainly, and the players again.
    void tellRemovedElsewhere(qint64 id);

    MenuCaptions captions{"PlayerMenu"};
    const std::shared_ptr<GameStore> store;
    const GameSession& session;
    QWidget* window;
    QMenu* mnuPlayer = nullptr;
    QActionGroup* mnuPlayers = nullptr;
    QAction* mnuRemovePlayer = nullptr;
    QList<Players::Player> known;
    Players::Player currentPlayer;
};
