// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/stepmemory.h"

#include <QDate>
#include <QList>
#include <functional>

// The calls of a Bible Drill and a Sunday school: the game names a book and the player answers
// on the board. These are the rules alone; the board shows them.
namespace Calls {
enum class Form {
    WhereIsIt = 0,      // the board in its order, captions hidden: click the place of the book
    BeforeAndAfter = 1, // a shuffled board: click the book before the one called, then the one after
    NextBook = 2,       // a shuffled board: click the book that follows the one shown
};
constexpr int callsPerRound = 10;
constexpr float defaultSecondsPerCall = 10;

// The steps (step s leads from book s to book s + 1) that an answer to a call of the book
// reviews in the schedule.
QList<int> stepsTested(Form form, int book, int books);

// The books of a round of calls: both ends of the weakest steps first (weakest first), then
// books drawn at random, none twice. Next Book never calls the last book, which has no next.
QList<int> draw(Form form, int books, const QList<int>& weakestSteps, const std::function<float()>& nextReal,
                int calls = callsPerRound);

// Whose turn a call is when several players take turns call by call.
inline int turnOf(int call, int players)
{
    return players > 0 ? call % players : 0;
}

// One answer to a call, as the round's table shows it.
struct Result {
    int book = 0;
    float seconds = 0;
    bool right = false; // answered within the time without a wrong click
    int wrongClicks = 0;
    bool timedOut = false;
};

// The answers of one of several players who took turns, in the order of their calls.
QList<Result> resultsOf(const QList<Result>& table, int player, int players);
// Calls answered right within the time.
int score(const QList<Result>& results);

// The steps after a finished round of the form on the date: every answer reviews the steps its
// call tests, in the order called; a right answer within the time recalls them, a wrong one or
// a timeout is a lapse.
void review(StepMemory::Steps& steps, Form form, const QList<Result>& table, const QDate& date);

// A round of calls in progress: the book called, the clicks that answer it and each call's clock.
// Times are readings of the game clock in seconds.
class CallRound {
public:
    enum class Answer {
        Ignored,  // nothing is called: before the start, between calls, after the last
        Wrong,    // not the answer; Where Is It? keeps the call, the other forms end it
        Partly,   // Before and After: the book before found, the one after still to find
        Right,    // the answer found: the call is over (right in the table only without a wrong click)
        TimedOut, // the call's seconds ran out
    };

    CallRound(Form form, int books, QList<int> called, float secondsPerCall = defaultSecondsPerCall);

    // The first call, its clock starting at the reading.
    void start(double reading);
    // A click on a book (for Where Is It? on a place, which is the same number on a board that
    // stands in its order).
    Answer click(int book, double reading);
    // The call's clock at a reading: TimedOut once when its seconds have run out.
    Answer tick(double reading);
    // After an answer that ended the call: the next call, its clock starting at the reading.
    void next(double reading);

    Form form() const { return callForm; }
    bool calling() const { return open; }
    bool finished() const { return results.size() == calls.size(); }
    // The book of the current (or just ended) call; -1 before the start and after the last.
    int called() const;
    // The books that answer the current call, in the order they must be clicked.
    QList<int> answers() const;
    float secondsLeft(double reading) const;
    float secondsPerCall() const { return limit; }
    const QList<Result>& table() const { return results; }
    // Calls answered right within the time.
    int score() const;

private:
    void end(bool right, double reading, bool timedOut);

    Form callForm;
    int bookCount;
    QList<int> calls;
    float limit;
    int current = -1;
    bool open = false;
    double callStart = 0;
    int found = 0; // Before and After: answers found of the current call
    int wrong = 0;
    QList<Result> results;
};
}
