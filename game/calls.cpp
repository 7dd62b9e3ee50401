// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/calls.h"

#include <QSet>
#include <algorithm>
#include <utility>

namespace Calls {

QList<int> stepsTested(Form form, int book, int books)
{
    QList<int> steps;
    if (form != Form::NextBook && book > 0)
        steps.append(book - 1); // into the book
    if (book < books - 1)
        steps.append(book); // out of it
    return steps;
}

QList<int> draw(Form form, int books, const QList<int>& weakestSteps, const std::function<float()>& nextReal, int calls)
{
    // Next Book shows a book and asks for the one after it: the last book cannot be called.
    const int callable = form == Form::NextBook ? books - 1 : books;
    calls = std::min(calls, callable);
    QList<int> drawn;
    QSet<int> taken;
    const auto take = [&](int book) {
        if (book >= 0 && book < callable && drawn.size() < calls && !taken.contains(book)) {
            drawn.append(book);
            taken.insert(book);
        }
    };
    for (const int step : weakestSteps) {
        // A weak step is called from its start in Next Book, and at both of its ends otherwise.
        take(step);
        if (form != Form::NextBook)
            take(step + 1);
    }
    // The rest among the books not yet called, each as likely as another.
    QList<int> rest;
    for (int book = 0; book < callable; ++book)
        if (!taken.contains(book))
            rest.append(book);
    while (drawn.size() < calls) {
        const int at = std::min(int(nextReal() * float(rest.size())), int(rest.size()) - 1);
        take(rest.takeAt(at));
    }
    return drawn;
}

void review(StepMemory::Steps& steps, Form form, const QList<Result>& table, const QDate& date)
{
    const int books = int(steps.size()) + 1;
    for (const Result& result : table)
        for (const int step : stepsTested(form, result.book, books))
            if (step >= 0 && step < steps.size())
                StepMemory::review(steps[step], result.right, date);
}

CallRound::CallRound(Form form, int books, QList<int> called, float secondsPerCall)
    : callForm(form), bookCount(books), calls(std::move(called)), limit(secondsPerCall)
{
}

void CallRound::start(double reading)
{
    results.clear();
    current = -1;
    if (calls.isEmpty())
        return;
    current = 0;
    next(reading);
}

void CallRound::next(double reading)
{
    if (open || finished())
        return;
    current = int(results.size());
    open = true;
    callStart = reading;
    found = 0;
    wrong = 0;
}

int CallRound::called() const
{
    return current >= 0 && current < calls.size() ? calls.at(current) : -1;
}

QList<int> CallRound::answers() const
{
    const int book = called();
    if (book < 0)
        return {};
    switch (callForm) {
    case Form::WhereIsIt: return {book};
    case Form::NextBook: return {book + 1};
    case Form::BeforeAndAfter: {
        QList<int> around;
        if (book > 0)
            around.append(book - 1);
        if (book < bookCount - 1)
            around.append(book + 1);
        return around;
    }
    }
    return {};
}

float CallRound::secondsLeft(double reading) const
{
    if (!open)
        return 0;
    return std::max(0.0f, limit - float(reading - callStart));
}

CallRound::Answer CallRound::tick(double reading)
{
    if (!open || reading - callStart < limit)
        return Answer::Ignored;
    end(false, reading, true);
    return Answer::TimedOut;
}

CallRound::Answer CallRound::click(int book, double reading)
{
    if (!open)
        return Answer::Ignored;
    // A click after the time is the timeout's, whatever it hit.
    if (const Answer late = tick(reading); late != Answer::Ignored)
        return late;
    const QList<int> wanted = answers();
    if (book == wanted.at(found)) {
        if (++found < wanted.size())
            return Answer::Partly;
        // Found: the call is over, right only if no wrong place came first.
        end(wrong == 0, reading, false);
        return Answer::Right;
    }
    ++wrong;
    // Where Is It? lets the child see what stands there and look again; the other forms are
    // missed at the first wrong book.
    if (callForm == Form::WhereIsIt)
        return Answer::Wrong;
    end(false, reading, false);
    return Answer::Wrong;
}

void CallRound::end(bool right, double reading, bool timedOut)
{
    open = false;
    results.append({called(), std::min(limit, float(reading - callStart)), right, wrong, timedOut});
}

int CallRound::score() const
{
    return Calls::score(results);
}

QList<Result> resultsOf(const QList<Result>& table, int player, int players)
{
    QList<Result> own;
    for (int call = 0; call < table.size(); ++call)
        if (turnOf(call, players) == player)
            own.append(table.at(call));
    return own;
}

int score(const QList<Result>& results)
{
    return int(std::count_if(results.begin(), results.end(), [](const Result& result) { return result.right; }));
}
}
