// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/books.h"
#include "game/gamerecord.h"
#include "game/practice.h"

#include <QList>
#include <utility>

namespace TestSupport {
// Wrong clicks made while a book was due: {due, clicked}.
using WrongClicks = QList<std::pair<int, int>>;

// The clicks of a whole game of that many books: book n is found at (n + 1) * step seconds,
// and each wrong click while it is due comes half a step before, in the order given.
inline QList<Click> playedGame(const WrongClicks& wrong = {}, float step = 1, int books = Books::count)
{
    QList<Click> clicks;
    for (int book = 0; book < books; ++book) {
        for (const auto& [due, clicked] : wrong) {
            if (due == book)
                clicks.append({(float(book) + 0.5f) * step, qint8(due), qint8(clicked)});
        }
        clicks.append({float(book + 1) * step, qint8(book), qint8(book)});
    }
    return clicks;
}

// The clicks of a drill of the range, without a wrong one: book n of it found at (n + 1) * step
// seconds.
inline QList<Click> drillOf(const Practice::Range& range, float step)
{
    QList<Click> clicks;
    for (int book = range.first; book <= range.last; ++book)
        clicks.append({float(book - range.first + 1) * step, qint8(book), qint8(book)});
    return clicks;
}
}
