// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learn/learnwindow.h"
#include "store/gamestore.h"
#include "store/history.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QScrollArea;
class QTableWidget;
class QVBoxLayout;

// The Review window: one stored game explained in a headline, a chart, a table of the
// sections and the mix-ups in words; every book it names opens its text viewer. One window
// at a time; showing it again brings it to the front with the chosen game.
// Opened on the latest game, it moves on to each game stored while it is open, and shows an
// empty state where another player has none;
// opened on a chosen game, it stays on it.
class Review : public QWidget, public LearnWindow {
    Q_OBJECT
public:
    // With no game stored yet, a message says so and no window opens (none is given back).
    static Review* showLatest(const QString& appDir, std::shared_ptr<const GameReads> store, const History::Scope& scope,
                              QWidget* parent = nullptr);
    static Review* showGame(const QString& appDir, std::shared_ptr<const GameReads> store, const History::Scope& scope, qint64 id);

    Review(const QString& appDir, std::shared_ptr<const GameReads> store, const History::Scope& scope);
    // Another player is current: a window on the latest game shows theirs; one opened on a
    // chosen game stays on it.
    void followScope(const History::Scope& scope) override;
    // The game stored may be another player's, who was current when it started: the window
    // shows the latest of its own player's.
    void followStored() override;
    // Fills the window with a game, or with its empty state for none.
    void setGame(const std::optional<History::StoredGame>& game);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The game shown again in the current language, its figures in the language's locale.
    void retranslate();
    // What the game is compared with: its kind's stored figures, or for a weak-spot drill the
    // same books in the games before it.
    struct Compared;
    static Compared comparedWith(const GameReads& store, const History::Scope& scope, const History::StoredGame& game);
    static Review* present(const QString& appDir, std::shared_ptr<const GameReads> store, const History::Scope& scope,
                           const std::optional<History::StoredGame>& game,
                           bool latest);
    QWidget* emptyState();
    QWidget* contentOf(const History::StoredGame& game);
    QLabel* headline(const History::StoredGame& game, const Compared& compared, QWidget* content);
    void addChart(const GameFigures::Figures& figures, QVBoxLayout* layout, QWidget* content) const;
    QTableWidget* sectionTable(const GameFigures::Figures& figures, const Compared& compared, QWidget* content);
    QVBoxLayout* words(const History::StoredGame& game, const GameFigures::Figures& figures,
                       const Compared& compared, QWidget* content);
    void addSentence(QVBoxLayout* words, const QString& marked, const QString& name, QWidget* content) const;
    void openBook(int book);

    const QString appDir;
    std::shared_ptr<const GameReads> store;
    History::Scope scope;
    QScrollArea* scroll = nullptr;
    bool followsLatest = false;
    std::optional<History::StoredGame> shownGame;
};
