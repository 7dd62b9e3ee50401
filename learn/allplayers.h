// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/bible.h"
#include "learn/learnwindow.h"
#include "store/gamestore.h"

#include <QWidget>
#include <memory>

class QPushButton;
class QTableWidget;

// All Players: one row per player with their figures at a glance, and Export... of that table
// and every player's games as CSV. One window at a time.
class AllPlayers : public QWidget, public LearnWindow {
    Q_OBJECT
public:
    static AllPlayers* showWindow(const QString& appDir, std::shared_ptr<GameStore> store, Bible bible);

    AllPlayers(const QString& appDir, std::shared_ptr<GameStore> store, Bible bible);
    void reload();
    // Every player's figures on the Bible chosen.
    void followScope(const History::Scope& scope) override;
    void followStored() override { reload(); }
    // Writes the CSV to the file; a failure is said in a box naming the file.
    bool exportTo(const QString& path);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The words in the current language, and the figures again.
    void retranslate();
    void exportChosen();
    void fitToContents();

    const QString appDir;
    std::shared_ptr<GameStore> store;
    Bible bible;
    QTableWidget* table = nullptr;
    QPushButton* exportButton = nullptr;
};
