// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/history.h"

#include <QObject>
#include <QString>

class ClassSender;
class QAction;
class QMenu;
class QWidget;

// The Learn menu's class items: Join a Class... (which names the class and any games waiting to
// be sent once the player is a pupil), Leave Class and Class Progress...; and the sending of
// every finished game of a pupil to the class, on a thread of its own.
class ClassMenu : public QObject {
    Q_OBJECT
public:
    // The score file is the one of the application folder appDir.
    ClassMenu(QMenu* learn, const QString& appDir, QWidget* window);
    ~ClassMenu() override;

    // The current player, whose class the items show.
    void setPlayer(qint64 player);
    // A finished game or drill of the player is stored, and queued with it for the player's
    // class, if any: sent soon.
    void gameStored(qint64 pupil);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTexts();
    // The texts with the current player's class and waiting games.
    void showItems();
    // Sends what waits, starting the sending thread on first use.
    void sendSoon();
    void joinClass();
    void leaveClass();
    void classProgress();

    const QString appDir;
    const QString file;
    QWidget* window;
    qint64 player = History::firstPlayer;
    QAction* mnuClass;
    QAction* mnuLeaveClass;
    QAction* mnuClassProgress;
    // Made when a game waits to be sent, so that a player who joined no class runs no thread.
    ClassSender* sender = nullptr;
    // Why the last round left games waiting; empty when it sent them all.
    QString sendFailure;
};
