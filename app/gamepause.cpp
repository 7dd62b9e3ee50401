// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gamepause.h"

#include "app/board.h"
#include "game/clock.h"
#include "game/round.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTimer>

GamePause::GamePause(QMenu* menu, Round& round_, Board& board_, QTimer& clock_)
    : QObject(menu), round(round_), board(board_), clock(clock_)
{
    mnuPause = menu->addAction(QString());
    mnuPause->setObjectName(QStringLiteral("mnuPause"));
    mnuPause->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    connect(mnuPause, &QAction::triggered, this, &GamePause::mnuPause_Click);
    // Its caption follows the language as the window's other captions do.
    menu->installEventFilter(this);
    showCaption();
}

void GamePause::mnuPause_Click()
{
    if (round.paused()) {
        round.resume(Clock::reading());
        board.showBooks(true);
        clock.start();
    } else if (round.playing()) {
        round.pause(Clock::reading());
        clock.stop();
        board.showBooks(false);
    }
    showCaption();
}

void GamePause::end()
{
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
    mnuPause->setText(round.paused() ? tr("Res&ume") : tr("&Pause"));
}
