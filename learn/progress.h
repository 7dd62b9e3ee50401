// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learn/learnwindow.h"
#include "store/gamestore.h"
#include "store/history.h"

#include <QWidget>
#include <memory>

class ProgressChart;
class QLabel;
class QPushButton;
class QTableWidget;

// The Progress window: what is due today, whole-game times by date with the best so far, the
// chosen section's drill times, and a table of the ten sections. One window at a time.
class Progress : public QWidget, public LearnWindow {
    Q_OBJECT
public:
    // Shows the scope's progress, in the window open already or a new one.
    static Progress* showWindow(const QString& appDir, std::shared_ptr<const GameReads> store, const History::Scope& scope);

    Progress(const QString& appDir, std::shared_ptr<const GameReads> store, const History::Scope& scope);
    // Another player's or Bible's progress.
    void followScope(const History::Scope& scope) override;
    // An open window reads the history again after every game or drill stored.
    void followStored() override { reload(); }
    void reload();
    // Someone else's progress, as a teacher sees a pupil's: the title names whose it is, and the
    // practice is not the viewer's to start, so the steps that hold the chance back are named in
    // words rather than offered as drills.
    void showSomeoneElses(const QString& name);

signals:
    // The player asked for a drill of the section.
    void practiseSection(int section);
    // The player asked for a drill of the run of one of the steps that hold the chance back.
    void practiseRun(const Practice::Range& range);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The words in the current language, and its locale for the figures.
    void retranslate();
    void showSection(int section);
    // The chance of a flawless game today and the steps that hold it back most.
    void showChance(const QDate& today);
    // The sections due by their steps: a section is due when a step into one of its books is.
    QList<int> dueSections(const QDate& today) const;
    // The first day a step of the section falls due; null: due today.
    QDate sectionDue(int section, const QDate& today) const;

    const QString appDir;
    const std::shared_ptr<const GameReads> store;
    History::Scope scope;
    History::Progress progress;
    QList<int> due;
    StepMemory::Steps steps;
    QList<int> weakest;
    QLabel* chanceToday = nullptr;
    QLabel* holdingBack = nullptr;
    QList<QPushButton*> weakSteps;
    // Whose progress it is when it is not the player's own; empty: the player's.
    QString whose;
    QLabel* dueToday = nullptr;
    QPushButton* practiseDue = nullptr;
    ProgressChart* chart = nullptr;
    QTableWidget* table = nullptr;
};
