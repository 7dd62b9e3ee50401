// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/menucaptions.h"
#include "learn/players.h"

#include <QList>
#include <QObject>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

// Learn > Player: the players of the score file, the current one checked, and New, Rename
// and Remove Player. The current player is remembered in the settings.
class PlayerMenu : public QObject {
    Q_OBJECT

public:
    PlayerMenu(QMenu* learn, const QString& appDir, QWidget* window);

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

    MenuCaptions captions{"PlayerMenu"};
    const QString appDir;
    QWidget* window;
    QMenu* mnuPlayer = nullptr;
    QActionGroup* mnuPlayers = nullptr;
    QAction* mnuRemovePlayer = nullptr;
    QList<Players::Player> known;
    Players::Player currentPlayer;
};
