// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The splash picture, 334 x 422: a white marble statue holding a cross, titled "Quillery".
QImage splash(int scale);
// The high-score window's background, 303 x 350: a marble group of three figures on black.
QImage sculpture(int scale);
