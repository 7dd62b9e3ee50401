// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gamesession.h"

#include "game/clock.h"
#include "game/randomsource.h"

#include <QTimer>
#include <utility>

GameSession::GameSession(std::shared_ptr<GameStore> store_, const Catalogue& catalogue, QObject* parent)
    : QObject(parent), gameStore(std::move(store_)), round(catalogue)
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
}

void GameSession::seed()
{
    RandomSource::seed(Clock::timeOfDay());
}

void GameSession::start(Round::Kind kind, const Practice::Range& range, const History::Scope& by)
{
    player = by;
    Timer1->start();
    round.start(kind, range, Clock::reading());
    isActive = true;
    emit started();
}

void GameSession::reset()
{
    isActive = false;
    Timer1->stop();
    round.reset();
    emit ended();
}

void GameSession::setCatalogue(const Catalogue& catalogue)
{
    round = Round(catalogue);
}

void GameSession::pause()
{
    round.pause(Clock::reading());
    Timer1->stop();
}

void GameSession::resume()
{
    round.resume(Clock::reading());
    Timer1->start();
}

Round::Answer GameSession::click(int book)
{
    const Round::Answer answer = round.click(book, round.secondsAt(Clock::reading()));
    emit answered(book, answer);
    if (answer == Round::Answer::Finished) {
        Timer1->stop();
        seconds = round.readClock(Clock::reading());
        emit finished(seconds);
    }
    return answer;
}

float GameSession::tick()
{
    seconds = round.readClock(Clock::reading());
    return seconds;
}

std::optional<qint64> GameSession::store(const QDateTime& finished)
{
    const std::optional<qint64> id = gameStore->store(player, finished, seconds, round.takeClicks(), round.kind(), round.range());
    if (id)
        emit stored(*id);
    else
        emit notStored(player.player);
    return id;
}
