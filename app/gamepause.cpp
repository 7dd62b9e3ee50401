// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gamepause.h"

#include "app/board.h"
#include "app/gamesession.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

GamePause::GamePause(QMenu* menu, GameSession& session_, Board& board_)
    : QObject(menu), session(session_), board(board_)
{
    menu->addSeparator();
    mnuPause = menu->addAction(QString());
    mnuPause->setObjectName(QStringLiteral("mnuPause"));
    mnuPause->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    connect(mnuPause, &QAction::triggered, this, &GamePause::mnuPause_Click);
    // Reset ends the round and its pause, and the start grid shows the books: Pause again.
    connect(&session, &GameSession::ended, this, &GamePause::showCaption);
    // Its caption follows the language as the window's other captions do.
    menu->installEventFilter(this);
    showCaption();
}

void GamePause::mnuPause_Click()
{
    if (session.paused()) {
        session.resume();
        board.showBooks(true);
    } else if (session.playing()) {
        session.pause();
        board.showBooks(false);
    }
    showCaption();
}

bool GamePause::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        showCaption();
    return QObject::eventFilter(watched, event);
}

void GamePause::showCaption()
{
    mnuPause->setText(session.paused() ? tr("Res&ume") : tr("&Pause"));
}
