// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/weakspots.h"

#include "game/language.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>

namespace {
// Each book's wrong clicks while it was due, and the seconds and times it took to find.
struct Tally {
    explicit Tally(int books)
        : wrong(books), seconds(books), found(books) {}
    QList<int> wrong;
    QList<double> seconds;
    QList<int> found;

    double mean(int book) const { return found[book] ? seconds[book] / found[book] : 0.0; }
    // The mean step of every book found.
    double usualStep() const
    {
        const int all = std::accumulate(found.begin(), found.end(), 0);
        return all ? std::accumulate(seconds.begin(), seconds.end(), 0.0) / all : 0.0;
    }
};

Tally tally(const QList<QList<Click>>& games, int books)
{
    Tally t(books);
    for (const QList<Click>& clicks : games) {
        // A game's or drill's first step counts from its start.
        float previous = 0;
        for (const Click& click : clicks) {
            if (click.due != click.clicked) {
                ++t.wrong[click.due];
                continue;
            }
            t.seconds[click.due] += click.seconds - previous;
            ++t.found[click.due];
            previous = click.seconds;
        }
    }
    return t;
}
}

std::optional<WeakSpots::Choice> WeakSpots::choose(const QList<QList<Click>>& games, const Catalogue& catalogue)
{
    const Tally t = tally(games, catalogue.count());
    if (std::all_of(t.found.begin(), t.found.end(), [](int n) { return n == 0; }))
        return std::nullopt;
    QList<int> worst(catalogue.count());
    std::iota(worst.begin(), worst.end(), 0);
    std::stable_sort(worst.begin(), worst.end(), [&](int a, int b) {
        return t.wrong[a] != t.wrong[b] ? t.wrong[a] > t.wrong[b] : t.mean(a) > t.mean(b);
    });

    // The worst step and the next two worst that fit with it, padded on both sides.
    Choice choice{{worst[0], worst[0]}, {{worst[0], t.wrong[worst[0]], t.mean(worst[0])}}, int(games.size())};
    Practice::Range& range = choice.range;
    for (int n = 1; n < 3; ++n) {
        const Practice::Range wider{std::min(range.first, worst[n]), std::max(range.last, worst[n])};
        if (wider.size() > longest)
            continue;
        range = wider;
        // A book found as fast as most widens the range but is no reason for it.
        if (t.wrong[worst[n]] > 0 || t.mean(worst[n]) > t.usualStep())
            choice.steps.append({worst[n], t.wrong[worst[n]], t.mean(worst[n])});
    }
    bool below = true;
    while (range.size() < shortest) {
        if ((below && range.first > 0) || range.last == catalogue.count() - 1)
            --range.first;
        else
            ++range.last;
        below = !below;
    }
    return choice;
}

std::optional<Practice::Range> WeakSpots::range(const QList<QList<Click>>& games, const Catalogue& catalogue)
{
    const std::optional<Choice> choice = choose(games, catalogue);
    return choice ? std::optional(choice->range) : std::nullopt;
}

QString WeakSpots::reason(const Choice& choice, const GameFigures::BookText& bookText, const QLocale& locale)
{
    QStringList parts;
    for (const Step& step : choice.steps) {
        if (step.wrong == 0)
            parts.append(QCoreApplication::translate("WeakSpots", "%1 took you %2 to find on average").arg(bookText(step.book), GameFigures::secondsText(float(step.meanSeconds), locale)));
        else if (step.wrong == 1)
            parts.append(QCoreApplication::translate("WeakSpots", "when %1 was due, you clicked a wrong book once").arg(bookText(step.book)));
        else
            parts.append(QCoreApplication::translate("WeakSpots", "when %1 was due, you clicked a wrong book %2 times").arg(bookText(step.book), locale.toString(step.wrong)));
    }
    const QString list = Language::listed(parts, locale);
    //: %1 lists why the books were chosen; %n counts the games and drills they were chosen from.
    return QCoreApplication::translate("WeakSpots", "Chosen from your last %n game(s) and drills: %1.", nullptr, choice.games).arg(list);
}
