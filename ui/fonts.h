// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The design's fonts, resolved to metric-compatible free fonts.
namespace Fonts {
void installSubstitutes();

QFont timesNewRoman(double points, bool bold);
QFont msSansSerif(double points, bool bold);
}
