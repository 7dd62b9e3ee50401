// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/bible.h"

#include <QString>
#include <QWidget>

// Help > How to Play: how a game goes, in plain words, with the books it names as links that
// open their texts. One window at a time; asked for again, it comes to the front.
class HowToPlay : public QWidget {
    Q_OBJECT
public:
    // Tells of the board of an order, named in the current language.
    static HowToPlay* showWindow(const QString& appDir, Bible bible);
    // An open window tells of another order.
    static void followBible(Bible bible);

    HowToPlay(const QString& appDir, Bible bible);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every paragraph again, for the order and the current language.
    void fill();

    const QString appDir;
    Bible bible;
};
