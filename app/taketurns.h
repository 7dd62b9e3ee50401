// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/calls.h"
#include "store/players.h"

#include <QDialog>
#include <QList>
#include <optional>

class QComboBox;
class QDialogButtonBox;
class QListWidget;

// Learn > Calls > Take Turns: two to six of the computer's players and the form they play,
// call by call in turn.
class TakeTurns : public QDialog {
    Q_OBJECT

public:
    static constexpr int fewestPlayers = 2;
    static constexpr int mostPlayers = 6;

    struct Choice {
        QList<Players::Player> players; // in the order they take their turns
        Calls::Form form = Calls::Form::WhereIsIt;
    };

    TakeTurns(const QList<Players::Player>& players, QWidget* parent);

    // The players checked, in the list's order, and the form.
    Choice choice() const;
    // Asks; none when cancelled.
    static std::optional<Choice> ask(const QList<Players::Player>& players, QWidget* parent);

private:
    void enableOk();

    QList<Players::Player> known;
    QListWidget* playerList;
    QComboBox* forms;
    QDialogButtonBox* buttons;
};
