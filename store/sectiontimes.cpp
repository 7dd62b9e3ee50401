// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sectiontimes.h"

#include "game/sections.h"

#include <optional>

// The seconds of each section that a game played whole: from the end of the section before
// it (or from Start, where the section came first) to its own end. A section whose ends were
// not both found has none.
// Sections as the catalogue of the game's Bible has them.
QList<std::pair<int, float>> sectionTimes(const QList<Click>& clicks, const Practice::Range& range, const Catalogue& catalogue)
{
    QList<std::optional<double>> foundAt(catalogue.count());
    for (const Click& click : clicks)
        if (click.due == click.clicked && click.due >= 0 && click.due < catalogue.count())
            foundAt[click.due] = click.seconds;
    QList<std::pair<int, float>> times;
    for (int section = 0; section < Sections::count; ++section) {
        const int first = catalogue.firstBook(section);
        const int last = catalogue.lastBook(section);
        if (first < range.first || last > range.last)
            continue;
        const std::optional<double> start = first == range.first ? 0 : foundAt[first - 1];
        if (start && foundAt[last])
            times.append({section, float(*foundAt[last] - *start)});
    }
    return times;
}
