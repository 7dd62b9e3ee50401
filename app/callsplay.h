// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/bible.h"
#include "game/calls.h"
#include "store/gamestore.h"
#include "store/players.h"

#include <QList>
#include <QObject>
#include <memory>
#include <optional>

class AccessOptions;
class Board;
class GameSession;
class QTimer;
class QWidget;

// A round of calls on the board: the board laid out for its form, each call shown, spoken and
// counted down in the clock's face, the clicks answered, and at the end the round's table and
// each player's calls stored. A game or drill that starts, and Reset, end the round unstored.
class CallsPlay : public QObject {
    Q_OBJECT

public:
    CallsPlay(std::shared_ptr<GameStore> store, Board& board, const GameSession& session, AccessOptions& access, QWidget* window);

    // A round of the form on the Bible, the players taking turns call by call (one player: no
    // turns). The board must be free: no game or drill under way.
    void start(Calls::Form form, Bible bible, const QList<Players::Player>& players, float secondsPerCall);
    // The round ends where it stands; nothing is stored.
    void end();

    bool running() const { return round.has_value() && !round->finished(); }
    // The round being played or the last one played.
    const std::optional<Calls::CallRound>& current() const { return round; }
    const QList<Players::Player>& players() const { return turns; }
    // The player whose turn the current call is.
    const Players::Player& turn() const;
    QTimer* clock() const { return countdown; }

    // The call a book would answer.
    void click(int book);
    // The countdown of the call; a call out of time moves on.
    void tick();

    // The books the store's weakest steps of the players call first: each player's in turn.
    static QList<int> draw(const GameStore& store, Calls::Form form, Bible bible, const QList<Players::Player>& players, int books);

signals:
    void started();
    // The last call is answered; the table and the store follow.
    void finished();
    // Every player's calls are stored.
    void stored();

private:
    // The next call, or the round's end after the last.
    void moveOn(double now);
    void showCall(double now);
    // The answers of a call missed, shown on the board.
    void showAnswers();
    void finish();

    const std::shared_ptr<GameStore> store;
    Board& board;
    AccessOptions& access;
    QWidget* window;
    QTimer* countdown;
    std::optional<Calls::CallRound> round;
    Bible bible = Bible::Protestant;
    QList<Players::Player> turns;
};
