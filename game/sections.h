// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

// The ten sections of the Bible, one for each picture group of the board, as the Learn windows
// name and colour them.
namespace Sections {
constexpr int count = 10;

// Section 0 to 9 of a book; the picture group less one.
int ofBook(int book);
QString name(int section);
int firstBook(int section);
int lastBook(int section);
// The mean colour of the section's marble picture.
QColor colour(int section);
}
