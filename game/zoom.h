// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/books.h"

#include <QRect>
#include <QSize>
#include <QSizeF>
#include <array>

// How the board's twips become pixels at a zoom. Twips stay the unit of the game; a zoom only
// scales the picture of the board, so that at a scale of 1 every pixel is where it always was.
namespace Zoom {
// The scales a player steps through, in percent.
constexpr std::array<int, 7> steps = {100, 125, 150, 200, 250, 300, 400};

// From these scales on the board draws its pictures from their @2x and @4x files.
constexpr double sharpPicturesFrom = 1.5;
constexpr double finestPicturesFrom = 3.0;

// The whole board in twips: the start grid, the clock label and the full answer area.
constexpr double boardWidth = Books::buttonWidth * (Books::count / Books::gridRows);
constexpr double boardHeight = Books::answerTop + Books::buttonHeight * Books::answerRows;

int toPixels(double twips, double scale);
// Both edges are rounded, so that neighbouring buttons still touch at any scale, without a
// gap or an overlap; the width and height may then differ by a pixel from place to place.
QRect rect(double left, double top, double width, double height, double scale);
double fontPoints(double designPoints, double scale);

// The largest scale at which the whole board (its size in twips) fits into a client area of
// this size, but no smaller than this: below it the captions are dots, and at none their font
// has no size.
constexpr double smallestFit = 0.25;
double fitScale(QSize clientArea, QSizeF board = {boardWidth, boardHeight});
// Whether the whole board, drawn at this scale, lies inside a client area of this size.
bool fits(double scale, QSize clientArea, QSizeF board = {boardWidth, boardHeight});
// The largest step at which the whole board fits, and never less than actual size: there a
// small window shows part of the board, as the design's restored window does.
double largestStep(QSize clientArea, QSizeF board = {boardWidth, boardHeight});
// The scale for a client area made smaller: a scale above actual size that no longer fits
// steps down to the largest step that does; any other scale stays.
double refit(double scale, QSize clientArea, QSizeF board = {boardWidth, boardHeight});
// The next step above a scale, up to the largest given; the scale itself when there is none.
double stepIn(double scale, double largest = steps.back() / 100.0);
// The next step below a scale; the scale itself when there is none.
double stepOut(double scale);
}
