// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/playermenu.h"

#include "learn/playerdialogs.h"
#include "scores/scorefile.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <algorithm>

PlayerMenu::PlayerMenu(QMenu* learn, const QString& appDir_, QWidget* window_)
    : QObject(learn), appDir(appDir_), window(window_)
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
}

void PlayerMenu::load()
{
    show(Players::list(scoreFile(appDir)));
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
        item->setToolTip(player.name);
        item->setCheckable(true);
        item->setChecked(player.id == currentPlayer.id);
        connect(item, &QAction::triggered, this, [this, id = player.id] { mnuPlayer_Click(id); });
        mnuPlayer->insertAction(separator, item);
    }
    mnuRemovePlayer->setEnabled(known.size() > 1);
    emit changed();
}

void PlayerMenu::mnuPlayer_Click(qint64 id)
{
    QSettings().setValue(QStringLiteral("player"), id);
    load();
}

void PlayerMenu::mnuNewPlayer_Click()
{
    if (const std::optional<qint64> added = PlayerDialogs::newPlayer(scoreFile(appDir), window))
        mnuPlayer_Click(*added);
}

void PlayerMenu::mnuRenamePlayer_Click()
{
    if (PlayerDialogs::renamePlayer(scoreFile(appDir), currentPlayer, window))
        load();
}

void PlayerMenu::mnuRemovePlayer_Click()
{
    if (PlayerDialogs::removePlayer(scoreFile(appDir), currentPlayer, window))
        load();
}
