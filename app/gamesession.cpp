// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gamesession.h"

#include "game/clock.h"
#include "game/randomsource.h"
#include "scores/scorefile.h"

#include <QTimer>

GameSession::GameSession(const QString& appDir_, const Catalogue& catalogue, QObject* parent)
    : QObject(parent), appDir(appDir_), round(catalogue)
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
}

void GameSession::setCatalogue(const Catalogue& catalogue)
{
    round = Round(catalogue);
}

Round::Answer GameSession::click(int book)
{
    const Round::Answer answer = round.click(book, round.secondsAt(Clock::reading()));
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

qint64 GameSession::store(const QDateTime& finished)
{
    const qint64 id = History::store(scoreFile(appDir), player, finished, seconds, round.takeClicks(), round.kind(), round.range());
    emit stored(id);
    return id;
}
