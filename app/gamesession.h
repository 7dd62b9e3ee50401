// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/catalogue.h"
#include "game/practice.h"
#include "game/round.h"
#include "scores/form2.h"
#include "store/gamestore.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QTimer;

// The game being played, apart from any window: its round, the clock and its tick, the seed of
// the shuffle, its pause and the store of a finished game. Windows follow it through its signals.
class GameSession : public QObject {
    Q_OBJECT

public:
    GameSession(std::shared_ptr<GameStore> store, const Catalogue& catalogue, QObject* parent);

    // The draw of the next shuffle, seeded from the time of day as the design seeds it.
    static void seed();
    // A round of the range, played by that player on that order, with the clock from a fresh
    // reading.
    void start(Round::Kind kind, const Practice::Range& range, const History::Scope& by);
    // Nothing is played any more: Reset. The clock keeps the time it shows.
    void reset();
    // Rounds of another order's books; nothing is played.
    void setCatalogue(const Catalogue& catalogue);
    // The clock stands still and no click counts until the round resumes, timed without the pause.
    void pause();
    void resume();
    // A click on the book, timed now; the last book stops the clock and tells finished.
    Round::Answer click(int book);
    // The clock read for its tick: seconds since the start.
    float tick();
    // The finished round in the history, under the date of its finish; tells stored and gives
    // the key it is stored under. None when its player was removed in another copy meanwhile,
    // which tells notStored.
    std::optional<qint64> store(const QDateTime& finished);

    // From Start until Reset, also after the finish.
    bool active() const { return isActive; }
    bool playing() const { return round.playing(); }
    bool paused() const { return round.paused(); }
    // Seconds of the running or finished game.
    float elapsed() const { return seconds; }
    Round::Kind kind() const { return round.kind(); }
    const Round& current() const { return round; }
    const History::Scope& playedBy() const { return player; }
    // What the name dialog offers and keeps.
    PlayerNames& names() { return playerNames; }
    const PlayerNames& names() const { return playerNames; }
    // Timer1: ticks while a round is played.
    QTimer* clock() const { return Timer1; }

signals:
    void started();
    // The round's answer to a click, told before a finish.
    void answered(int book, Round::Answer answer);
    void finished(float seconds);
    // Reset: nothing is played, and no pause holds.
    void ended();
    void stored(qint64 id);
    // The finished round's player was gone from the store; nothing was written.
    void notStored(qint64 player);

private:
    const std::shared_ptr<GameStore> gameStore;
    Round round;
    QTimer* Timer1 = nullptr;
    bool isActive = false;
    float seconds = 0;
    PlayerNames playerNames;
    // A game is stored under the player current at its start.
    History::Scope player{History::firstPlayer, Bible::Protestant};
};
