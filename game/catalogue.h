// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/books.h"
#include "game/practice.h"

#include <QList>
#include <QSizeF>
#include <QString>

// The books of one Bible in canonical order, each with the caption of its button and its
// picture, laid out on the design's grids: start-grid columns of 11, answer columns of 12.
class Catalogue {
public:
    struct Book {
        QString caption;
        QString pictureFile;
    };

    explicit Catalogue(QList<Book> books);
    // The 66 books of the design.
    static const Catalogue& designed();

    int count() const { return int(books.size()); }
    QString caption(int book) const { return books.at(book).caption; }
    QString pictureFile(int book) const { return books.at(book).pictureFile; }
    // Every book: what a whole game plays.
    Practice::Range whole() const { return {0, count() - 1}; }
    // The whole board in twips: the start grid, the clock label and the full answer area.
    QSizeF boardSize() const;

private:
    QList<Book> books;
};
