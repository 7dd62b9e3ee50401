// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/books.h"
#include "game/catalogue.h"
#include "game/gamerecord.h"
#include "game/practice.h"
#include "game/sections.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <array>
#include <functional>

// The rules that turn the clicks of a finished game into the figures and sentences of its
// review. No window here.
namespace GameFigures {
// What is wrong with a game's clicks, or an empty text: each click's books are books of the
// catalogue, the seconds never go back, each click is made while its due book is the next one
// to find, and every book of the range (all of them in a whole game) is found. The catalogue is
// the one of the game's Bible.
QString fault(const QList<Click>& clicks, const Practice::Range& range, const Catalogue& catalogue);

// Figures of a game or drill whose clicks have no fault; books off a drill's range have none.
struct Figures {
    Practice::Range range;
    // Per book in canonical order: seconds from the previous correct click (from Start for
    // the first book), and the books clicked wrongly while it was due.
    QList<float> bookSeconds;
    QList<QList<int>> wrongWhileDue;
    std::array<float, Sections::count> sectionSeconds{};
    std::array<int, Sections::count> sectionWrong{};
    int wrongClicks = 0;
};
// Sections as the catalogue has them.
Figures of(const QList<Click>& clicks, const Practice::Range& range, const Catalogue& catalogue);

struct MixUp {
    int due = 0;
    int clicked = 0;
    int times = 0;
    friend bool operator==(const MixUp&, const MixUp&) = default;
};
// The wrong clicks of a game, the same pair once with its count, in the order first made.
QList<MixUp> mixUps(const QList<Click>& clicks);
// The n pairs clicked wrongly most often, most frequent first, ties by the first made.
QList<MixUp> frequentMixUps(const QList<Click>& clicks, int n);

// What a drill played as the Learn windows name it: a section's name ("Minor Prophets"),
// otherwise its first and last book as running text names them ("Song of Solomon to Isaiah").
QString rangeName(const Practice::Range& range, const Catalogue& catalogue);
// The sections whose books a range holds, in the catalogue's order (the Orthodox one has the
// Minor Prophets before the Major).
QList<int> sectionsOf(const Practice::Range& range, const Catalogue& catalogue);
// The seconds that the books first to last took in a game's figures.
float secondsOf(const Figures& figures, const Practice::Range& books);

// How a book name is written into a sentence: its name in running text, or as a link in a window.
using BookText = std::function<QString(int book)>;
// The catalogue's books as running text names them.
BookText plainBooks(const Catalogue& catalogue);

// "When Obadiah was due, you clicked Jonah: Jonah comes 1 book later." with "3 times" after
// the clicked book when repeated.
QString mixUpSentence(const MixUp& mixUp, const BookText& bookText, const QLocale& locale = QLocale::c());

// The books whose finding took longest, slowest first, at most n; ties by canonical order.
QList<int> slowestBooks(const Figures& figures, int n);
// "Lamentations to Ezekiel: 6.4 s"; the range's first book counts from "Start".
QString stepSentence(const Figures& figures, int book, const BookText& bookText,
                     const QLocale& locale = QLocale::c());

// A time as the Learn windows write it, in seconds: "58.6 s", and past a minute "1 min 05.3 s".
QString secondsText(float seconds, const QLocale& locale = QLocale::c(), int decimals = 1);

// Median of a list of times; 0 for none.
float median(QList<float> seconds);

// How a game's time stands against the best stored time and the median of recent games,
// for example "1.2 s slower than your best (31.4 s); 0.4 s faster than your usual time
// (33.0 s), the middle of your last 10 games." recentGames counts the games of the median.
QString comparison(float seconds, float best, float recentMedian, int recentGames, const QLocale& locale = QLocale::c());

// A summary of the chart for a screen reader: the slowest section and the one with the most
// wrong clicks.
QString chartSummary(const Figures& figures, const QLocale& locale = QLocale::c());
}
