// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/callsmenu.h"

#include "app/board.h"
#include "app/callsplay.h"
#include "app/gamepause.h"
#include "app/gamesession.h"
#include "app/learnactions.h"
#include "app/taketurns.h"
#include "game/remembered.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <algorithm>
#include <utility>

namespace {
const QString nextBookKey = QStringLiteral("nextBookSeconds");
}

CallsMenu::CallsMenu(QMenu* learn, std::shared_ptr<GameStore> store_, Board& board, const GameSession& session_, AccessOptions& access,
                     GamePause& pause, LearnActions& chosen_, std::function<void()> clearBoard_)
    : QObject(learn), store(std::move(store_)), session(session_), chosen(chosen_), clearBoard(std::move(clearBoard_)), window(board.window()),
      calls(new CallsPlay(store, board, session, access, window)), nextBook(nextBookChoices.front())
{
    const int remembered = QSettings().value(nextBookKey).toInt();
    if (std::find(nextBookChoices.begin(), nextBookChoices.end(), remembered) != nextBookChoices.end())
        nextBook = remembered;
    // A call is ten seconds: a paused round would only hold the board, so Pause ends it.
    connect(pause.item(), &QAction::triggered, this, [this] {
        if (running()) {
            calls->end();
            clearBoard();
        }
    });
    connect(calls, &CallsPlay::finished, this, [this] { clearBoard(); });

    QMenu* mnuCalls = captions.addMenu(learn, QStringLiteral("mnuCalls"), QT_TR_NOOP("&Calls"));
    connect(captions.addItem(mnuCalls, QStringLiteral("mnuWhereIsIt"), QT_TR_NOOP("&Where Is It?")), &QAction::triggered, this, [this] { play(Calls::Form::WhereIsIt); });
    connect(captions.addItem(mnuCalls, QStringLiteral("mnuBeforeAndAfter"), QT_TR_NOOP("&Before and After")), &QAction::triggered, this, [this] { play(Calls::Form::BeforeAndAfter); });
    connect(captions.addItem(mnuCalls, QStringLiteral("mnuNextBook"), QT_TR_NOOP("&Next Book")), &QAction::triggered, this, [this] { play(Calls::Form::NextBook); });
    QMenu* mnuNextBookTime = captions.addMenu(mnuCalls, QStringLiteral("mnuNextBookTime"), QT_TR_NOOP("Next Book's T&ime"));
    auto* times = new QActionGroup(this);
    for (const int seconds : nextBookChoices) {
        //: A choice of the time Next Book gives each call.
        QAction* item = captions.addItem(mnuNextBookTime, QStringLiteral("mnuNextBookTime(%1)").arg(seconds), [seconds] { return tr("%n seconds", nullptr, seconds); });
        item->setCheckable(true);
        item->setChecked(seconds == nextBook);
        item->setActionGroup(times);
        connect(item, &QAction::triggered, this, [this, seconds] {
            nextBook = seconds;
            Remembered::store(nextBookKey, seconds);
        });
    }
    mnuCalls->addSeparator();
    connect(captions.addItem(mnuCalls, QStringLiteral("mnuTakeTurns"), QT_TR_NOOP("Take &Turns...")), &QAction::triggered, this, &CallsMenu::mnuTakeTurns_Click);
    connect(captions.addItem(mnuCalls, QStringLiteral("mnuBestRounds"), QT_TR_NOOP("Best &Rounds...")), &QAction::triggered, this, [this] { chosen.mnuBestRounds_Click(lastForm); });
}

bool CallsMenu::running() const
{
    return calls->running();
}

void CallsMenu::play(Calls::Form form)
{
    const History::Scope current = chosen.current();
    const QList<Players::Player> players = store->players();
    const auto player = std::find_if(players.begin(), players.end(), [&](const Players::Player& p) { return p.id == current.player; });
    play(form, {player != players.end() ? *player : Players::Player{current.player, {}}});
}

void CallsMenu::play(Calls::Form form, const QList<Players::Player>& players)
{
    if (session.playing() && QMessageBox::question(window, tr("Quillery"), tr("A game is being played. Start the calls and reset the board?")) != QMessageBox::Yes)
        return;
    clearBoard();
    lastForm = form;
    calls->start(form, chosen.current().bible, players, form == Calls::Form::NextBook ? nextBookSeconds() : Calls::defaultSecondsPerCall);
}

void CallsMenu::mnuTakeTurns_Click()
{
    const QList<Players::Player> players = store->players();
    if (players.size() < TakeTurns::fewestPlayers) {
        QMessageBox::information(window, tr("Quillery"), tr("Taking turns needs two players or more. Add them under Learn > Player > New Player."));
        return;
    }
    if (const std::optional<TakeTurns::Choice> choice = TakeTurns::ask(players, window))
        play(choice->form, choice->players);
}
