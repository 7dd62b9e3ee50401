// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/catalogue.h"

#include <QPushButton>
#include <QString>
#include <QWidget>

// A book named in a sentence of a Learn window: a flat button that looks like a link, named by
// the name running text gives it, for a screen reader, reached by Tab and pressed by a click or Space.
class BookLink : public QPushButton {
    Q_OBJECT
public:
    BookLink(int book, const Catalogue& catalogue, QWidget* parent);
    int book() const { return linkedBook; }

private:
    const int linkedBook;
};

// A sentence of plain words and book links, in lines as wide as the window gives it. Its text is written with mark() in
// the place of every book it names; a screen reader reads the whole sentence as its name. The
// books are those of the catalogue given.
class BookSentence : public QWidget {
    Q_OBJECT
public:
    BookSentence(const QString& marked, QWidget* parent, const Catalogue& catalogue);

    // How a book is written into the text of a sentence, for GameFigures::BookText.
    static QString mark(int book);
    // The sentence as it reads, each book by its name in running text.
    static QString plainText(const QString& marked, const Catalogue& catalogue);
    // Opens the text viewer of a book, as a click on the board in book-information mode does.
    static void openText(const QString& appDir, int book, Bible bible);

signals:
    void bookActivated(int book);
};
