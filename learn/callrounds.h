// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/calls.h"
#include "learn/learnwindow.h"
#include "store/gamestore.h"
#include "store/history.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

// The name of a form of calls, as the menu and the windows call it.
QString callFormName(Calls::Form form);

// The Best Rounds window: the best stored rounds of calls of one form, of the current player and
// Bible, the highest score first; a round chosen opens its review. One window at a time; it
// follows every round stored, another player and another Bible.
class BestRounds : public QWidget, public LearnWindow {
    Q_OBJECT
public:
    // The best rounds of the form, in the window open already or a new one.
    static BestRounds* showForm(const QString& appDir, std::shared_ptr<GameStore> store, const History::Scope& scope, Calls::Form form);

    BestRounds(const QString& appDir, std::shared_ptr<GameStore> store, const History::Scope& scope);
    void followScope(const History::Scope& scope) override;
    void followStored() override { reload(); }
    void showRoundsOf(Calls::Form form);

    // How many rounds of a form the window lists.
    static constexpr int listed = 10;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void reload();
    void reviewChosen();

    const QString appDir;
    const std::shared_ptr<GameStore> store;
    History::Scope scope;
    Calls::Form form = Calls::Form::WhereIsIt;
    QList<History::CallRoundSummary> rounds;
    QLabel* formLabel = nullptr;
    QComboBox* forms = nullptr;
    QTableWidget* table = nullptr;
    QLabel* none = nullptr;
    QPushButton* review = nullptr;
};

// The review of one stored round of calls: each call with its book (a link to its text), its
// seconds and its answer, the slowest first, wrong and timed-out calls marked. One window at a
// time; it stays on its round, whoever plays next.
class RoundReview : public QWidget, public LearnWindow {
    Q_OBJECT
public:
    static RoundReview* showRound(const QString& appDir, std::shared_ptr<GameStore> store, const History::Scope& scope, qint64 id);

    RoundReview(const QString& appDir, std::shared_ptr<GameStore> store, const History::Scope& scope);
    // The round stays; a round whose player was removed meanwhile is gone, and the window says so.
    void followScope(const History::Scope&) override { checkStillStored(); }
    void followStored() override { checkStillStored(); }
    void setRound(const std::optional<History::CallRoundDetail>& round);

    // The calls marked among the slowest: the slowest of a round take longest to find again.
    static constexpr int slowestMarked = 3;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void checkStillStored();
    void fill();

    const QString appDir;
    std::shared_ptr<GameStore> store;
    History::Scope scope;
    std::optional<History::CallRoundDetail> shown;
    QLabel* headline = nullptr;
    QTableWidget* table = nullptr;
};
