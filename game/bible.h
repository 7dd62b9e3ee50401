// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Bibles whose order a player can learn, the designed 66 first. The values are stored in
// the score file's history, so a Bible keeps its number.
enum class Bible { Protestant = 0,
                   Luther = 1,
                   Catholic = 2,
                   Orthodox = 3 };
