// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/weakspots.h"

#include <algorithm>
#include <array>

std::optional<Practice::Range> WeakSpots::range(const QList<QList<Click>>& games)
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
    std::array<int, Books::count> worst{};
    for (int book = 0; book < Books::count; ++book)
        worst[book] = book;
    std::stable_sort(worst.begin(), worst.end(), [&](int a, int b) {
        return wrong[a] != wrong[b] ? wrong[a] > wrong[b] : mean(a) > mean(b);
    });

    // The worst step and the next two worst that fit with it, padded on both sides.
    Practice::Range range{worst[0], worst[0]};
    for (int n = 1; n < 3; ++n) {
        const Practice::Range wider{std::min(range.first, worst[n]), std::max(range.last, worst[n])};
        if (wider.size() <= longest)
            range = wider;
    }
    bool below = true;
    while (range.size() < shortest) {
        if ((below && range.first > 0) || range.last == Books::count - 1)
            --range.first;
        else
            ++range.last;
        below = !below;
    }
    return range;
}
