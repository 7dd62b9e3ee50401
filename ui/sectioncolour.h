// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace Sections {
// The mean colour of the section's marble picture, in which the Learn windows draw it.
QColor colour(int section);
}
