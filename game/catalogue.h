// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/bible.h"
#include "game/books.h"
#include "game/practice.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <algorithm>
#include <optional>

// The books of one Bible in canonical order, each with its key (the base name of its text
// file), the caption of its button, its full name and its section, laid out on the design's
// grids: start-grid columns of 11, answer columns of 12.
class Catalogue {
public:
    struct Book {
        QString key;
        QString caption;
        QString fullName;
        int section = 0;    // 0 to 9; the picture is the section's marble
        QString inSentence; // the name inside running text; the full name where empty
    };

    // With design names, the books are named as the 66 of the design name them.
    explicit Catalogue(QList<Book> books, bool designNames = false);
    // The 66 books of the design.
    static const Catalogue& designed();
    // The catalogue of an order named in a language (a code of Language::offered()); the
    // English Protestant one is the design's. An order the language does not offer is named
    // in English.
    static const Catalogue& of(Bible bible, const QString& language = QStringLiteral("en"));
    // Whether a language has names for an order: Protestant in every language, Luther's in
    // English and German, Catholic in all but Korean and Chinese, Orthodox in English.
    static bool offers(Bible bible, const QString& language);

    int count() const { return int(books.size()); }
    QString key(int book) const { return books.at(book).key; }
    QString caption(int book) const { return books.at(book).caption; }
    QString fullName(int book) const { return books.at(book).fullName; }
    // The name running text uses ("Als 3. Mose (Levitikus) dran war"); titles keep the full name.
    QString sentenceName(int book) const
    {
        return books.at(book).inSentence.isEmpty() ? fullName(book) : books.at(book).inSentence;
    }
    int section(int book) const { return books.at(book).section; }
    // The name a window's title and the board's tool tip give a book: the design's caption where
    // the order uses the design's names (the design shows no other), the full name elsewhere.
    // The viewer is titled by the caption, which its title bar holds whole.
    QString titleName(int book) const { return designNames ? caption(book) : fullName(book); }
    QString pictureFile(int book) const;
    // A section's books follow each other, but not every order puts the sections in the same
    // order (the Orthodox one has the twelve before Isaiah).
    int firstBook(int section) const;
    int lastBook(int section) const;
    Practice::Range ofSection(int section) const { return {firstBook(section), lastBook(section)}; }
    // What a drill of the section plays: the section from the book before it, so that the step
    // into it is practised as well; the board's first section starts at its first book.
    Practice::Range drillOfSection(int section) const { return {std::max(firstBook(section) - 1, 0), lastBook(section)}; }
    // The section that a range drills: one section, alone or from the book before it (as the
    // drills of earlier builds played it); none for any other range.
    std::optional<int> drilledSection(const Practice::Range& range) const;
    // The section's name for a range that drills one section ("Minor Prophets"), otherwise its
    // first and last book as the viewer names them ("Jonah to Zechariah").
    QString rangeName(const Practice::Range& range) const;
    // Every book: what a whole game plays.
    Practice::Range whole() const { return {0, count() - 1}; }
    // The whole board in twips: the start grid, the clock label and the full answer area.
    QSizeF boardSize() const;

private:
    QList<Book> books;
    bool designNames;
};
