// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/catalogue.h"
#include "game/gamerecord.h"
#include "game/practice.h"
#include "game/sections.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <array>

// What is due: a Leitner schedule of the ten sections. A clean practice of a whole section that
// is due moves it up a box (one before its day leaves it as it is), a wrong click in it puts it
// back in the first at any time; box n waits 2^(n-1) days.
namespace Schedule {
constexpr int boxes = 5;

struct Entry {
    int box = 1;
    QDate practised; // null: never practised
    friend bool operator==(const Entry&, const Entry&) = default;
};
using Entries = std::array<Entry, Sections::count>;

int waitDays(int box);

enum class Outcome { Untouched,
                     Clean,
                     Wrong };
// What a finished game or drill over the range means for a section: a wrong click while one
// of its books was due, all of it found without one, or neither. Sections as the catalogue of
// the game's Bible has them.
Outcome outcome(int section, const Practice::Range& range, const QList<Click>& clicks, const Catalogue& catalogue);
Entry after(const Entry& entry, Outcome outcome, const QDate& date);
// Every section's entry after a finished game or drill on the date.
Entries afterGame(Entries entries, const Practice::Range& range, const QList<Click>& clicks, const QDate& date,
                  const Catalogue& catalogue);

// Never practised, waited long enough, or practised on a date still to come (a clock set
// back): due today.
bool isDue(const Entry& entry, const QDate& today);
QList<int> dueSections(const Entries& entries, const QDate& today);

// A stored row read sensibly: a box outside 1 to 5 is the first box, an unreadable date is
// never practised.
Entry fromStored(const QVariant& box, const QVariant& practised);

// "Minor Prophets and Paul's Letters are due today." for the due sections; past four of
// them, "Law, History, Poetry and Wisdom and 4 more sections are due today.", the list joined
// as the locale's language joins one.
QString dueSentence(const QList<int>& sections, const QLocale& locale);
// When a section is due, as the Progress window's table says it: "due", "tomorrow" or
// "in 4 days".
QString dueText(const Entry& entry, const QDate& today);
// The same of a day something falls due: a null one or one gone by is "due".
QString dueText(const QDate& due, const QDate& today);
}
