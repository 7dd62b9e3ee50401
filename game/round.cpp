// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/round.h"

#include "game/clock.h"

#include <utility>

Round::Round(const Catalogue& catalogue_)
    : catalogue(&catalogue_), books(catalogue_.whole()) {}

void Round::start(Kind kind, const Practice::Range& range, double startReading)
{
    roundKind = kind;
    books = range;
    nextBook = range.first;
    startTime = startReading;
    stopTime = 0;
    pausedAt.reset();
    finished.clear();
    record.begin();
}

void Round::reset()
{
    roundKind = Kind::WholeGame;
    books = catalogue->whole();
    nextBook = 0;
    startTime = 0;
    stopTime = 0;
    pausedAt.reset();
    finished.clear();
    record.drop();
}

Round::Answer Round::click(int book, float seconds)
{
    if (!record.recording() || paused())
        return Answer::Ignored;
    record.add(seconds, nextBook, book);
    if (book != nextBook)
        return Answer::Wrong;
    if (++nextBook <= books.last)
        return Answer::Correct;
    finished = record.finish();
    return Answer::Finished;
}

float Round::readClock(double reading)
{
    stopTime = reading;
    return secondsAt(reading);
}

float Round::secondsAt(double reading) const
{
    return Clock::elapsed(startTime, pausedAt.value_or(reading));
}

void Round::pause(double reading)
{
    if (playing() && !paused())
        pausedAt = reading;
}

void Round::resume(double reading)
{
    if (!paused())
        return;
    startTime += reading - *pausedAt;
    pausedAt.reset();
}

QList<Click> Round::takeClicks()
{
    return std::exchange(finished, {});
}
