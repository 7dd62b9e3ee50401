// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/catalogue.h"

#include <algorithm>
#include <utility>

namespace {
// The clock label's right edge: a board of few books is still as wide as its clock.
constexpr double clockRight = 4200 + 1935;

int columns(int books, int rows)
{
    return (books + rows - 1) / rows;
}
}

Catalogue::Catalogue(QList<Book> books_) : books(std::move(books_)) {}

const Catalogue& Catalogue::designed()
{
    static const Catalogue catalogue = [] {
        QList<Book> books;
        books.reserve(Books::count);
        for (int book = 0; book < Books::count; ++book)
            books.append({Books::name(book), Books::pictureFile(book)});
        return Catalogue(std::move(books));
    }();
    return catalogue;
}

QSizeF Catalogue::boardSize() const
{
    const int widest = std::max(columns(count(), Books::gridRows), columns(count(), Books::answerRows));
    return {std::max(Books::buttonWidth * widest, clockRight),
            Books::answerTop + Books::buttonHeight * Books::answerRows};
}
