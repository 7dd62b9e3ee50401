// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/books.h"

#include <cmath>

namespace {
constexpr std::array<const char*, Books::count> names = {
    "Genesis",
    "Exodus",
    "Leviticus",
    "Numbers",
    "Deuteronomy",
    "Joshua",
    "Judges",
    "Ruth",
    "1 Samuel",
    "2 Samuel",
    "1 Kings",
    "2 Kings",
    "1 Chronicles",
    "2 Chronicles",
    "Ezra",
    "Nehemiah",
    "Esther",
    "Job",
    "Psalms",
    "Proverbs",
    "Ecclesiastes",
    "S of Solomon",
    "Isaiah",
    "Jeremiah",
    "Lamentations",
    "Ezekiel",
    "Daniel",
    "Hosea",
    "Joel",
    "Amos",
    "Obadiah",
    "Jonah",
    "Micah",
    "Nahum",
    "Habakkuk",
    "Zephaniah",
    "Haggai",
    "Zechariah",
    "Malachi",
    "Matthew",
    "Mark",
    "Luke",
    "John",
    "Acts",
    "Romans",
    "1 Corinthians",
    "2 Corinthians",
    "Galatians",
    "Ephesians",
    "Phillipians",
    "Colossians",
    "1 Thessalon",
    "2 Thessalon",
    "1 Timothy",
    "2 Timothy",
    "Titus",
    "Philemon",
    "Hebrews",
    "James",
    "1 Peter",
    "2 Peter",
    "1 John",
    "2 John",
    "3 John",
    "Jude",
    "Revelations",
};

// The book names of the King James Version (the Authorized Version's table of contents), in
// the short forms in common use: "Song of Solomon" for "The Song of Solomon", "Revelation" for
// "The Revelation of St. John the Divine".
constexpr std::array<const char*, Books::count> fullNames = {
    "Genesis",
    "Exodus",
    "Leviticus",
    "Numbers",
    "Deuteronomy",
    "Joshua",
    "Judges",
    "Ruth",
    "1 Samuel",
    "2 Samuel",
    "1 Kings",
    "2 Kings",
    "1 Chronicles",
    "2 Chronicles",
    "Ezra",
    "Nehemiah",
    "Esther",
    "Job",
    "Psalms",
    "Proverbs",
    "Ecclesiastes",
    "Song of Solomon",
    "Isaiah",
    "Jeremiah",
    "Lamentations",
    "Ezekiel",
    "Daniel",
    "Hosea",
    "Joel",
    "Amos",
    "Obadiah",
    "Jonah",
    "Micah",
    "Nahum",
    "Habakkuk",
    "Zephaniah",
    "Haggai",
    "Zechariah",
    "Malachi",
    "Matthew",
    "Mark",
    "Luke",
    "John",
    "Acts",
    "Romans",
    "1 Corinthians",
    "2 Corinthians",
    "Galatians",
    "Ephesians",
    "Philippians",
    "Colossians",
    "1 Thessalonians",
    "2 Thessalonians",
    "1 Timothy",
    "2 Timothy",
    "Titus",
    "Philemon",
    "Hebrews",
    "James",
    "1 Peter",
    "2 Peter",
    "1 John",
    "2 John",
    "3 John",
    "Jude",
    "Revelation",
};

// First book index of each picture group; group 10 is Revelations alone.
constexpr std::array<int, 10> groupStarts = {0, 5, 14, 17, 22, 27, 39, 44, 57, 65};
}

QString Books::name(int book)
{
    return QString::fromLatin1(names.at(book));
}

QString Books::fullName(int book)
{
    return QString::fromLatin1(fullNames.at(book));
}

int Books::pictureGroup(int book)
{
    int group = 0;
    while (group + 1 < int(groupStarts.size()) && book >= groupStarts[group + 1])
        ++group;
    return group + 1;
}

Books::Place Books::canonicalPlace(int book)
{
    return {float(buttonWidth * (book / gridRows)), float(buttonHeight * (book % gridRows))};
}

Books::Place Books::answerSlot(int book)
{
    return {float(buttonWidth * (book / answerRows)),
            float(answerTop + buttonHeight * (book % answerRows))};
}

std::array<Books::Place, Books::slideSteps> Books::slide(Place from, int book)
{
    const Place target = answerSlot(book);
    const float dx = (target.left - from.left) / float(slideSteps);
    const float dy = (target.top - from.top) / float(slideSteps);
    float ox = 0;
    float oy = 0;
    std::array<Place, slideSteps> steps;
    for (Place& step : steps) {
        ox += dx;
        oy += dy;
        step = {from.left + ox, from.top + oy};
    }
    // Thirty single-precision additions can miss the slot by a fraction of a twip;
    // the last move lands the button exactly on it.
    steps.back() = target;
    return steps;
}

int Books::roundHalfEven(float value)
{
    // The default floating-point rounding mode takes halves to the even neighbour.
    return int(std::nearbyint(value));
}
