// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/menucaptions.h"
#include "game/bible.h"

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

// Options > Bible: the four orders, the one played checked, those the current language does
// not offer disabled.
class BibleMenu : public QObject {
    Q_OBJECT

public:
    BibleMenu(QMenu* options, Bible current, QObject* parent);

    // Whether the board may change from the order played to another; while a game is played
    // the player is asked, and a No leaves the order played checked.
    bool mayChange(Bible played, bool playing, QWidget* window);
    void check(Bible bible);
    // The orders a language offers enabled.
    void enableFor(const QString& language);

signals:
    void chosen(Bible bible);

private:
    MenuCaptions captions{"BibleMenu"};
    QList<QAction*> mnuBible; // by the Bible's value
};
