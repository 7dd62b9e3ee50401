// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/learnactions.h"

#include "learn/allplayers.h"
#include "learn/callrounds.h"
#include "learn/progress.h"
#include "learn/review.h"
#include "learn/reviewhistory.h"
#include "learn/weakspots.h"

#include <QMessageBox>
#include <utility>

LearnActions::LearnActions(const QString& appDir_, std::shared_ptr<GameStore> store_, Scope scope_, QWidget* window_)
    : QObject(window_), appDir(appDir_), store(std::move(store_)), scope(std::move(scope_)), window(window_)
{
}

void LearnActions::mnuReviewLastGame_Click()
{
    Review::showLatest(appDir, store, scope(), window);
}

void LearnActions::mnuReviewHistory_Click()
{
    ReviewHistory::showDialog(appDir, store, scope(), window);
}

void LearnActions::mnuBestRounds_Click(Calls::Form form)
{
    BestRounds::showForm(appDir, store, scope(), form);
}

void LearnActions::mnuProgress_Click()
{
    Progress* progress = Progress::showWindow(appDir, store, scope());
    connect(progress, &Progress::practiseSection, this, &LearnActions::practiseSection, Qt::UniqueConnection);
    connect(progress, &Progress::practiseRun, this, &LearnActions::practiseRun, Qt::UniqueConnection);
}

void LearnActions::mnuAllPlayers_Click()
{
    AllPlayers::showWindow(appDir, store, scope().bible);
}

std::optional<Practice::Range> LearnActions::weakSpots(const Catalogue& catalogue)
{
    const std::optional<Practice::Range> weak = WeakSpots::range(store->recentClicks(scope(), 20), catalogue);
    if (!weak)
        QMessageBox::information(window, tr("Quillery"),
                                 tr("Your weak spots are found in the games you finish. Finish a game or a "
                                    "drill first, then practise them."));
    return weak;
}
