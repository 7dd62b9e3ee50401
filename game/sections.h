// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

// The ten sections of the Bible, one for each picture group of the board, as the Learn windows
// name and colour them.
namespace Sections {
constexpr int count = 10;

QString name(int section);
// The mean colour of the section's marble picture.
QColor colour(int section);
}
