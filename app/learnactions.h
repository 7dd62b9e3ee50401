// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/calls.h"
#include "game/catalogue.h"
#include "game/practice.h"
#include "store/gamestore.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// What the Learn menu's items open: the Review, Review History, Progress and All Players
// windows of the player and the Bible chosen, and the range of a weak-spot drill.
class LearnActions : public QObject {
    Q_OBJECT

public:
    // Whose games the windows show.
    using Scope = std::function<History::Scope()>;
    LearnActions(const QString& appDir, std::shared_ptr<GameStore> store, Scope scope, QWidget* window);

    void mnuReviewLastGame_Click();
    void mnuReviewHistory_Click();
    void mnuProgress_Click();
    void mnuAllPlayers_Click();
    // Learn > Calls > Best Rounds, listing the form's rounds first.
    void mnuBestRounds_Click(Calls::Form form);
    // The books of the player's weak spots on the board's catalogue; none before a game or
    // drill is finished, which the player is told.
    std::optional<Practice::Range> weakSpots(const Catalogue& catalogue);
    // The player and the Bible chosen now.
    History::Scope current() const { return scope(); }

signals:
    // The Progress window's button asks for a drill of the section.
    void practiseSection(int section);
    // Its buttons of the steps holding the chance back ask for a drill of that step's run.
    void practiseRun(const Practice::Range& run);

private:
    const QString appDir;
    const std::shared_ptr<GameStore> store;
    Scope scope;
    QWidget* window;
};
