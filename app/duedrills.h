// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/practice.h"
#include "store/gamestore.h"

#include <QList>
#include <QObject>
#include <memory>

class QWidget;

// Practise What Is Due: the shortest runs of consecutive books that hold every step due today,
// played one after the other in one drill.
class DueDrills : public QObject {
    Q_OBJECT

public:
    DueDrills(std::shared_ptr<GameStore> store, QWidget* window);

    // The runs due for the scope, the first of them told to play; with none due, a message says
    // when the next step falls due.
    void choose(const History::Scope& scope);
    // A run finished: the next, if one waits.
    void runFinished();
    // Nothing of a due drill waits any more: Reset, or another game.
    void clear() { waiting.clear(); }
    // Whether another run follows the one played, so that its review waits for the last.
    bool runsWaiting() const { return !waiting.isEmpty(); }

signals:
    void play(const Practice::Range& run);

private:
    // Tells the run to play; starting it resets the board, which must not lose the runs after it.
    void playFirstOf(QList<Practice::Range> runs);

    const std::shared_ptr<GameStore> store;
    QWidget* window;
    QList<Practice::Range> waiting;
};
