// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The ten sections of the Bible, one for each picture group of the board, as the Learn windows
// name them; ui/sectioncolour.h colours them.
namespace Sections {
constexpr int count = 10;

QString name(int section);
}
