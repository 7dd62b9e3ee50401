// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/catalogue.h"
#include "game/gamerecord.h"
#include "game/practice.h"

#include <QList>
#include <optional>

// A game or drill in progress: which books it plays, the book due next, the clicks and the
// clock readings. It answers what a click on a book means; it shows nothing.
class Round {
public:
    // The history stores a kind by its number.
    enum class Kind { WholeGame = 0,
                      SectionDrill = 1,
                      WeakSpotDrill = 2 };
    enum class Answer {
        Ignored,  // nothing is being played: before Start, after Reset or after the finish
        Wrong,    // another book was due; the click is recorded
        Correct,  // the due book; the next one is due now
        Finished, // the last book of the range: the round is over
    };

    explicit Round(const Catalogue& catalogue);

    // Starts a round of the range, its clock at the reading given; the record starts empty.
    void start(Kind kind, const Practice::Range& range, double startReading);
    // Nothing is played any more and the record is thrown away: Reset.
    void reset();

    // A click on the book, seconds after the start.
    Answer click(int book, float seconds);

    // The seconds from the start to a reading of the clock, which becomes the last one read.
    float readClock(double reading);
    float secondsAt(double reading) const;
    // A pause: the seconds stand still from its reading, no click counts, and at the end the
    // start moves on by the pause, so the round is timed without it.
    void pause(double reading);
    void resume(double reading);
    bool paused() const { return pausedAt.has_value(); }

    bool playing() const { return record.recording(); }
    int due() const { return nextBook; }
    Kind kind() const { return roundKind; }
    const Practice::Range& range() const { return books; }
    double startReading() const { return startTime; }
    double lastReading() const { return stopTime; }
    // The clicks of the finished round, handed over once.
    QList<Click> takeClicks();

private:
    const Catalogue* catalogue; // a pointer, so that a round of another order can replace it
    Kind roundKind = Kind::WholeGame;
    Practice::Range books;
    int nextBook = 0;
    double startTime = 0;
    double stopTime = 0;
    std::optional<double> pausedAt;
    GameRecord record;
    QList<Click> finished;
};
