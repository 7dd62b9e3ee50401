// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/books.h"

#include <QList>
#include <QString>
#include <utility>

// Practice on part of the board: a range of consecutive books in canonical order, shuffled
// among its own canonical places while every other book keeps its own.
namespace Practice {
// Its books are always given, as a catalogue counts them (Catalogue::whole, ofSection); one
// made without them holds no book.
struct Range {
    int first = 0;
    int last = -1;
    bool contains(int book) const { return book >= first && book <= last; }
    int size() const { return last - first + 1; }
    friend bool operator==(const Range&, const Range&) = default;
};

// The places of all the books of the board for a drill of the range, each book's canonical
// place to begin with. The range's books are swapped with partners drawn among themselves as Start draws
// them; a book left on its own place by that is swapped once more with a drawn partner, so
// that a short range does not leave a third of its books where they belong.
template <typename NextReal>
QList<Books::Place> shuffledPlaces(const Range& range, NextReal&& nextReal, int books);
}

template <typename NextReal>
QList<Books::Place> Practice::shuffledPlaces(const Range& range, NextReal&& nextReal, int books)
{
    QList<Books::Place> places(books);
    for (int book = 0; book < books; ++book)
        places[book] = Books::canonicalPlace(book);
    const int n = range.size();
    if (n < 2)
        return places;
    const auto swapWithPartner = [&](int book) {
        const int partner = range.first + Books::drawPartner(book - range.first, nextReal, n);
        std::swap(places[book], places[partner]);
    };
    for (int book = range.first; book <= range.last; ++book)
        swapWithPartner(book);
    // A swap of a book on its own place never puts another book back on its own.
    for (int book = range.first; book <= range.last; ++book)
        if (places[book] == Books::canonicalPlace(book))
            swapWithPartner(book);
    return places;
}
