// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/bible.h"
#include "store/scoretable.h"

#include <QList>
#include <QWidget>

class QLabel;

// The window of the best times. Its load handler ranks and stores a finished game's time, or
// only lists the table when the scores were asked for from the menu.
class HighScores : public QWidget {
    Q_OBJECT

public:
    // Shows the one high-score window of an order's table: created and loaded when closed,
    // else brought to the front.
    static void showWindow(const QString& appDir, Bible bible);
    // Closes the open high-score window, if there is one.
    static void closeWindow();

protected:
    void changeEvent(QEvent* event) override;

private:
    HighScores(const QString& appDir, Bible bible);
    void Form_Load();
    void retranslate();

    const QString appDir;
    const Bible bible;
    QLabel* Picture1 = nullptr;
    QList<QLabel*> Label1;
    QList<QLabel*> Label2;
    QString finishedTime;  // the time of the game just finished; empty when only listing
    QList<ListedScore> rows;
};
