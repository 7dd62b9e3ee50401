// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/catalogue.h"
#include "game/practice.h"
#include "game/round.h"
#include "learn/history.h"
#include "scores/form2.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class QTimer;

// The game being played, apart from any window: its round, the clock and its tick, the seed of
// the shuffle and the store of a finished game. Windows follow it through its signals.
class GameSession : public QObject {
    Q_OBJECT

public:
    GameSession(const QString& appDir, const Catalogue& catalogue, QObject* parent);

    // The draw of the next shuffle, seeded from the time of day as the design seeds it.
    static void seed();
    // A round of the range, played by that player on that order, with the clock from a fresh
    // reading.
    void start(Round::Kind kind, const Practice::Range& range, const History::Scope& by);
    // Nothing is played any more: Reset. The clock keeps the time it shows.
    void reset();
    // Rounds of another order's books; nothing is played.
    void setCatalogue(const Catalogue& catalogue);
    // A click on the book, timed now; the last book stops the clock and tells finished.
    Round::Answer click(int book);
    // The clock read for its tick: seconds since the start.
    float tick();
    // The finished round in the history, under the date of its finish; tells stored and gives
    // the key it is stored under.
    qint64 store(const QDateTime& finished);

    // From Start until Reset, also after the finish.
    bool active() const { return isActive; }
    bool playing() const { return round.playing(); }
    // Seconds of the running or finished game.
    float elapsed() const { return seconds; }
    Round::Kind kind() const { return round.kind(); }
    const History::Scope& playedBy() const { return player; }
    // What the name dialog offers and keeps.
    PlayerNames& names() { return playerNames; }
    const PlayerNames& names() const { return playerNames; }
    // Timer1: ticks while a round is played.
    QTimer* clock() const { return Timer1; }

signals:
    void started();
    void finished(float seconds);
    void stored(qint64 id);

private:
    const QString appDir;
    Round round;
    QTimer* Timer1 = nullptr;
    bool isActive = false;
    float seconds = 0;
    PlayerNames playerNames;
    // A game is stored under the player current at its start.
    History::Scope player{History::firstPlayer, Bible::Protestant};
};
