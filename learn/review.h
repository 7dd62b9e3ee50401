// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learn/history.h"

#include <QString>
#include <QWidget>
#include <optional>

class QScrollArea;

// The Review window: one stored game explained in a headline, a chart, a table of the
// sections and the mix-ups in words; every book it names opens its text viewer. One window
// at a time; showing it again brings it to the front with the chosen game.
class Review : public QWidget {
    Q_OBJECT
public:
    static Review* showLatest(const QString& appDir);
    static Review* showGame(const QString& appDir, qint64 id);

    explicit Review(const QString& appDir);
    // Fills the window with a game, or with its empty state for none.
    void setGame(const std::optional<History::StoredGame>& game);

private:
    static Review* present(const QString& appDir, const std::optional<History::StoredGame>& game);
    QWidget* emptyState();
    QWidget* contentOf(const History::StoredGame& game);
    void openBook(int book);

    const QString appDir;
    QScrollArea* scroll = nullptr;
};
