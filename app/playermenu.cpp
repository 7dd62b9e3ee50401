// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/playermenu.h"

#include "app/gamesession.h"
#include "game/remembered.h"
#include "learn/playerdialogs.h"
#include "ui/plaintooltip.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <algorithm>
#include <utility>

PlayerMenu::PlayerMenu(QMenu* learn, std::shared_ptr<GameStore> store_, const GameSession& session_, QWidget* window_)
    : QObject(learn), store(std::move(store_)), session(session_), window(window_)
{
    learn->addSeparator();
    mnuPlayer = captions.addMenu(learn, QStringLiteral("mnuPlayer"), QT_TR_NOOP("Pl&ayer"));
    // A long name is elided in its item; the tool tip gives it whole.
    mnuPlayer->setToolTipsVisible(true);
    mnuPlayers = new QActionGroup(this);
    mnuPlayers->setExclusive(true);
    mnuPlayer->addSeparator();
    connect(captions.addItem(mnuPlayer, QStringLiteral("mnuNewPlayer"), QT_TR_NOOP("&New Player...")), &QAction::triggered, this,
            &PlayerMenu::mnuNewPlayer_Click);
    QAction* mnuRenamePlayer = captions.addItem(mnuPlayer, QStringLiteral("mnuRenamePlayer"), QT_TR_NOOP("&Rename Player..."));
    connect(mnuRenamePlayer, &QAction::triggered, this, &PlayerMenu::mnuRenamePlayer_Click);
    mnuRemovePlayer = captions.addItem(mnuPlayer, QStringLiteral("mnuRemovePlayer"), QT_TR_NOOP("Re&move Player..."));
    connect(mnuRemovePlayer, &QAction::triggered, this, &PlayerMenu::mnuRemovePlayer_Click);
    connect(&session, &GameSession::started, this, &PlayerMenu::enableRemovePlayer);
    connect(&session, &GameSession::ended, this, &PlayerMenu::enableRemovePlayer);
    connect(&session, &GameSession::stored, this, &PlayerMenu::enableRemovePlayer);
    connect(&session, &GameSession::notStored, this, &PlayerMenu::tellRemovedElsewhere);
}

void PlayerMenu::load()
{
    show(store->players());
}

void PlayerMenu::show(const QList<Players::Player>& found)
{
    known = found;
    const QVariant remembered = QSettings().value(QStringLiteral("player"));
    bool isNumber = false;
    const qint64 id = remembered.toLongLong(&isNumber);
    currentPlayer = Players::chosen(known, isNumber ? std::optional(id) : std::nullopt);

    for (QAction* item : mnuPlayers->actions())
        delete item;
    const QList<QAction*> items = mnuPlayer->actions();
    QAction* separator = *std::find_if(items.begin(), items.end(), [](const QAction* item) { return item->isSeparator(); });
    for (const Players::Player& player : std::as_const(known)) {
        auto* item = new QAction(PlayerDialogs::menuText(player.name, mnuPlayer->fontMetrics()), mnuPlayers);
        item->setObjectName(QStringLiteral("mnuPlayer(%1)").arg(player.id));
        item->setToolTip(plainToolTip(player.name));
        item->setCheckable(true);
        item->setChecked(player.id == currentPlayer.id);
        connect(item, &QAction::triggered, this, [this, id = player.id] { mnuPlayer_Click(id); });
        mnuPlayer->insertAction(separator, item);
    }
    enableRemovePlayer();
    emit changed();
}

void PlayerMenu::enableRemovePlayer()
{
    mnuRemovePlayer->setEnabled(known.size() > 1 && !(session.playing() && session.playedBy().player == currentPlayer.id));
}

void PlayerMenu::tellRemovedElsewhere(qint64 id)
{
    const auto player = std::find_if(known.cbegin(), known.cend(), [id](const Players::Player& p) { return p.id == id; });
    PlayerDialogs::tellPlayerRemovedElsewhere(player != known.cend() ? player->name : QString(), window);
    load();
}

void PlayerMenu::mnuPlayer_Click(qint64 id)
{
    Remembered::store(QStringLiteral("player"), id);
    load();
}

void PlayerMenu::mnuNewPlayer_Click()
{
    if (const std::optional<qint64> added = PlayerDialogs::newPlayer(*store, window))
        mnuPlayer_Click(*added);
}

void PlayerMenu::mnuRenamePlayer_Click()
{
    if (PlayerDialogs::renamePlayer(*store, currentPlayer, window))
        load();
}

void PlayerMenu::mnuRemovePlayer_Click()
{
    if (PlayerDialogs::removePlayer(*store, currentPlayer, window))
        load();
}
