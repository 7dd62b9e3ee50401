// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/duedrills.h"

#include "game/duedrill.h"
#include "game/language.h"
#include "store/history.h"

#include <QDate>
#include <QMessageBox>
#include <QWidget>
#include <utility>

DueDrills::DueDrills(std::shared_ptr<GameStore> store_, QWidget* window_)
    : QObject(window_), store(std::move(store_)), window(window_)
{
}

void DueDrills::choose(const History::Scope& scope)
{
    const StepMemory::Steps steps = store->steps(scope);
    const QDate today = QDate::currentDate();
    QList<Practice::Range> runs = DueDrill::runs(steps, today);
    if (!runs.isEmpty()) {
        playFirstOf(std::move(runs));
        return;
    }
    const QDate next = DueDrill::nextDue(steps);
    //: %1 is a date, as "21 December 2026".
    QMessageBox::information(window, tr("Quillery"),
                             today.daysTo(next) == 1
                                 ? tr("Nothing is due today; the next step falls due tomorrow. A whole game keeps every step fresh.")
                                 : tr("Nothing is due today; the next step falls due on %1. A whole game keeps every step fresh.")
                                       .arg(History::dateText(next, Language::instance().locale())));
}

void DueDrills::runFinished()
{
    if (!waiting.isEmpty())
        playFirstOf(std::exchange(waiting, {}));
}

void DueDrills::playFirstOf(QList<Practice::Range> runs)
{
    const Practice::Range first = runs.takeFirst();
    emit play(first);
    waiting = std::move(runs);
}
