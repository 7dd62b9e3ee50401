// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/simulation.h"

#include <QImage>

namespace Simulation {
// The median chance of a flawless game by day, a line for each strategy.
QImage chart(const QList<Row>& rows);
}
