// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/bible.h"
#include "scores/form2.h"
#include "store/dao.h"
#include "store/scoretable.h"

#include <QList>
#include <QWidget>

class QLabel;

// The window of the best times: it ranks and stores a finished game's time and lists the
// table, or only lists it when the scores were asked for from the menu.
class HighScores : public QWidget {
    Q_OBJECT

public:
    // Shows the one high-score window of an order's table: created and loaded when closed,
    // else brought to the front.
    static void showWindow(const QString& appDir, Bible bible);
    // A finished game's time ranked in a new high-score window: a time among the best asks
    // for the name first, and the name stored becomes the one last confirmed.
    static void showFinished(const QString& appDir, Bible bible, float seconds, PlayerNames& names);
    // Closes the open high-score window, if there is one.
    static void closeWindow();

protected:
    void changeEvent(QEvent* event) override;

private:
    HighScores(const QString& appDir, Bible bible);
    // Ranks the finished time and stores it under the name entered.
    void rank(Database& db, float seconds, PlayerNames& names);
    // Lists the table.
    void Form_Load(Database& db);
    void retranslate();

    const QString appDir;
    const Bible bible;
    QLabel* Picture1 = nullptr;
    QList<QLabel*> Label1;
    QList<QLabel*> Label2;
    QString finishedTime; // the time of the game just finished; empty when only listing
    QList<ListedScore> rows;
};
