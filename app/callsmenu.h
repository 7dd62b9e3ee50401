// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/menucaptions.h"
#include "game/calls.h"
#include "store/gamestore.h"

#include <QList>
#include <array>
#include <QObject>
#include <functional>
#include <memory>

class AccessOptions;
class Board;
class CallsPlay;
class GamePause;
class GameSession;
class LearnActions;
class QMenu;
class QWidget;

// Learn > Calls: the three forms for the current player, Next Book's time (remembered), Take
// Turns for several players at one computer, Best Rounds. A round of calls takes the board as a game does:
// a game under way is reset first, after asking, and the board is reset again at the round's end;
// Pause ends the round unstored.
class CallsMenu : public QObject {
    Q_OBJECT

public:
    // The seconds Next Book offers, the class game's ten the first choice.
    static constexpr std::array<int, 5> nextBookChoices{10, 5, 15, 20, 30};

    // The round's player is the one the Learn windows show; clearBoard resets the board for a round.
    CallsMenu(QMenu* learn, std::shared_ptr<GameStore> store, Board& board, const GameSession& session, AccessOptions& access,
              GamePause& pause, LearnActions& chosen, std::function<void()> clearBoard);

    // A round of the form for the current player, or for players taking turns.
    void play(Calls::Form form);
    void play(Calls::Form form, const QList<Players::Player>& players);
    void mnuTakeTurns_Click();

    CallsPlay& round() const { return *calls; }
    // A round of calls holds the board.
    bool running() const;
    float nextBookSeconds() const { return float(nextBook); }

private:
    MenuCaptions captions{"CallsMenu"};
    const std::shared_ptr<GameStore> store;
    const GameSession& session;
    LearnActions& chosen;
    // The form played last, which Best Rounds lists first.
    Calls::Form lastForm = Calls::Form::WhereIsIt;
    std::function<void()> clearBoard;
    QWidget* window;
    CallsPlay* calls;
    int nextBook;
};
