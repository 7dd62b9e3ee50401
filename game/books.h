// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

// The catalogue of books in canonical order, their places on the board and the moves of a game.
namespace Books {
constexpr int count = 66;

constexpr double buttonWidth = 1575; // twips; also the column pitch of both grids
constexpr double buttonHeight = 255; // twips; also the row pitch
constexpr int gridRows = 11;         // rows of a start-grid column
constexpr int answerRows = 12;       // rows of an answer-area column
constexpr double answerTop = 3100;   // twips

// Positions are single-precision twips, as the buttons keep them.
struct Place {
    float left = 0;
    float top = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

// The button caption of book i, which is also the base name of its text file.
QString name(int book);
// The full and correct name of book i, as the windows that teach write it: "Philippians" where
// the caption reads "Phillipians".
QString fullName(int book);

// The picture group of a book, 1 to 10.
int pictureGroup(int book);

Place canonicalPlace(int book);
Place answerSlot(int book);

constexpr int slideSteps = 30;
// The 30 positions a correctly clicked button passes through, the last one its answer slot.
std::array<Place, slideSteps> slide(Place from, int book);

// The shuffle partner of button i: a draw r in [0, 1) times 65, rounded half to even,
// drawn again while it equals i. nextReal supplies the draws. Among fewer books (a drill's
// range) the draw is scaled to their count less one, and i counts within them.
template <typename NextReal>
int drawPartner(int i, NextReal&& nextReal, int books);
int roundHalfEven(float value);
}

template <typename NextReal>
int Books::drawPartner(int i, NextReal&& nextReal, int books)
{
    int j = 0;
    do {
        j = roundHalfEven(nextReal() * float(books - 1));
    } while (j == i);
    return j;
}
