// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The window icon at size x size logical pixels, drawn at scale device pixels each, on a
// transparent ground. Below 32 pixels the word is left out so that the cross stays clear.
QImage windowIcon(int size, int scale);
