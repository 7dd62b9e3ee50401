// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/weakspots.h"

#include <algorithm>
#include <array>

std::optional<WeakSpots::Choice> WeakSpots::choose(const QList<QList<Click>>& games)
{
    std::array<int, Books::count> wrong{};
    std::array<double, Books::count> seconds{};
    std::array<int, Books::count> found{};
    for (const QList<Click>& clicks : games) {
        // A game's or drill's first step counts from its start.
        float previous = 0;
        for (const Click& click : clicks) {
            if (click.due != click.clicked) {
                ++wrong[click.due];
                continue;
            }
            seconds[click.due] += click.seconds - previous;
            ++found[click.due];
            previous = click.seconds;
        }
    }
    if (std::all_of(found.begin(), found.end(), [](int n) { return n == 0; }))
        return std::nullopt;
    const auto mean = [&](int book) { return found[book] ? seconds[book] / found[book] : 0.0; };
    double allSeconds = 0;
    int allFound = 0;
    for (int book = 0; book < Books::count; ++book) {
        allSeconds += seconds[book];
        allFound += found[book];
    }
    const double usualStep = allSeconds / allFound;
    std::array<int, Books::count> worst{};
    for (int book = 0; book < Books::count; ++book)
        worst[book] = book;
    std::stable_sort(worst.begin(), worst.end(), [&](int a, int b) {
        return wrong[a] != wrong[b] ? wrong[a] > wrong[b] : mean(a) > mean(b);
    });

    // The worst step and the next two worst that fit with it, padded on both sides.
    Choice choice{{worst[0], worst[0]}, {{worst[0], wrong[worst[0]], mean(worst[0])}}, int(games.size())};
    Practice::Range& range = choice.range;
    for (int n = 1; n < 3; ++n) {
        const Practice::Range wider{std::min(range.first, worst[n]), std::max(range.last, worst[n])};
        if (wider.size() > longest)
            continue;
        range = wider;
        // A book found as fast as most widens the range but is no reason for it.
        if (wrong[worst[n]] > 0 || mean(worst[n]) > usualStep)
            choice.steps.append({worst[n], wrong[worst[n]], mean(worst[n])});
    }
    bool below = true;
    while (range.size() < shortest) {
        if ((below && range.first > 0) || range.last == Books::count - 1)
            --range.first;
        else
            ++range.last;
        below = !below;
    }
    return choice;
}

std::optional<Practice::Range> WeakSpots::range(const QList<QList<Click>>& games)
{
    const std::optional<Choice> choice = choose(games);
    return choice ? std::optional(choice->range) : std::nullopt;
}

QString WeakSpots::reason(const Choice& choice, const GameFigures::BookText& bookText, const QLocale& locale)
{
    QStringList parts;
    for (const Step& step : choice.steps) {
        if (step.wrong == 0)
            parts.append(QStringLiteral("%1 took you %2 to find on average").arg(bookText(step.book), GameFigures::secondsText(float(step.meanSeconds), locale)));
        else if (step.wrong == 1)
            parts.append(QStringLiteral("when %1 was due, you clicked a wrong book once").arg(bookText(step.book)));
        else
            parts.append(QStringLiteral("when %1 was due, you clicked a wrong book %2 times").arg(bookText(step.book), locale.toString(step.wrong)));
    }
    QString list = parts.takeLast();
    if (!parts.isEmpty())
        list = QStringLiteral("%1 and %2").arg(parts.join(QStringLiteral(", ")), list);
    const QString from = choice.games == 1 ? QStringLiteral("Chosen from your last game")
                                           : QStringLiteral("Chosen from your last %1 games and drills").arg(locale.toString(choice.games));
    return QStringLiteral("%1: %2.").arg(from, list);
}
