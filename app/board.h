// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/catalogue.h"
#include "game/practice.h"
#include "game/typeahead.h"

#include <QList>
#include <QWidget>

class BookButton;
class QInputMethodEvent;
class QKeyEvent;
class QLabel;

// The board: a button for each book of a catalogue on the design's grid, and the clock label.
// It shows the places, the slide and the time; what a click means is not its business, it
// only says which book was clicked.
class Board : public QWidget {
    Q_OBJECT

public:
    Board(const Catalogue& catalogue, const QString& appDir, QWidget* parent);

    // The book buttons, each on its canonical place with its picture.
    void build();
    // The buttons of another catalogue in place of the old ones, on the start grid at the
    // zoom the board has.
    void rebuild(const Catalogue& newCatalogue);
    // The same books named in another language: each button's caption, tool tip and
    // accessible name change; places, slides and what is enabled stay as they are.
    void rename(const Catalogue& renamed);
    // Every book on its canonical place and enabled, the keyboard on the board.
    void layOutStartGrid();
    // Start's shuffle: each book's place swapped with a drawn partner's.
    void shuffle();
    // A drill's board: the range shuffled among its own places, every other book disabled.
    void layOutDrill(const Practice::Range& range);
    // The keyboard on the board, Tab in the order of the places as they are now.
    void takeFocus();
    // Every book hidden during a pause, or shown again; the layouts show them too.
    void showBooks(bool shown);
    // A correctly clicked book travels to its answer slot.
    void slide(int book);
    // A wrong click on the book shown for a moment; the book stays where it is.
    void flashWrong(int book);
    void showTime(float seconds);
    // The clock without a time, as at start-up: a round of calls is over.
    void clearTime();
    // Calls: every caption hidden or shown again; hidden, a book is named by its place's number
    // for a screen reader, and typing finds places by their numbers, never books by their names.
    void hideCaptions(bool hidden);
    bool captionsHidden() const { return hiddenCaptions; }
    // The book's caption for a moment, a right or a wrong answer; one button is painted.
    void showAnswer(int book, bool right);
    // The call in the answer area and whose turn it is under the clock; empty texts clear them.
    void showCall(const QString& call, const QString& turn = {});
    // Black buttons with white captions, each with a wide edge in its section's colour, a thick
    // focus frame and a white clock; off, the design's look.
    void setHighContrast(bool on);
    bool highContrast() const { return contrast; }

    QString caption(int book) const;
    const Catalogue& books() const { return *catalogue; }
    double zoom() const { return scale; }
    void setZoom(double scale);
    // The largest scale at which the whole board fits the widget as it is now.
    double fitScale() const;
    // The next zoom step at which the whole board still fits; the zoom itself when there is none.
    double zoomInStep() const;
    // The zoom, or the largest step that fits when the zoom no longer does.
    double refitScale() const;

signals:
    void bookClicked(int book);
    // The books have their names in another language.
    void renamed();

protected:
    // The arrow keys on a book move the focus to the neighbouring place of the grid.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Typing on the board itself, before any book has the focus.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // The nearest book in the arrow's direction on the same row or column, if any.
    BookButton* neighbour(const BookButton* from, int key) const;
    void updateFocusOrder();
    // The buttons in the order of their places, column by column, as Tab goes.
    QList<BookButton*> byPlace() const;
    // Type-ahead: the typed text moves the focus to the first book still on the start grid
    // whose full name or caption begins with what has been typed. Whether the key was used.
    bool typeAhead(const QString& text);
    // Enter presses the focused book and ends the typed name. Whether the key was used.
    bool bookKey(BookButton* button, const QKeyEvent* key);
    // A letter, digit or mark typed; Space only while a name is being typed, else it presses
    // the focused book as always. Whether the key was used.
    bool typedKey(const QKeyEvent* key);
    // Whether the key is one the type-ahead takes: a character without Ctrl, Alt or Meta.
    bool isTyped(const QKeyEvent* key) const;
    void placeClockLabel();
    // The call's lines, made at the first call: a board that never shows one has no more widgets.
    void placeCallLines();
    void retranslate();
    // A button's caption, its accessible name, and its full name as a tool tip where that
    // differs from the caption.
    void name(BookButton* button, int book);

    const Catalogue* catalogue;
    const QString appDir;
    QList<BookButton*> Command1;
    QLabel* Label1 = nullptr;
    QLabel* callLine = nullptr;
    QLabel* turnLine = nullptr;
    double scale = 1.0; // pixels of the board per pixel of its design
    TypeAhead::Typed typed;
    bool contrast = false;
    bool hiddenCaptions = false;
};
