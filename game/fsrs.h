// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The FSRS-6 memory model: a memory's stability S (the days until its retrievability falls to
// 90 %), its difficulty D (1 to 10) and its retrievability R after t days. Formulas and default
// weights as in the open-spaced-repetition project's reference implementation (py-fsrs,
// fsrs/scheduler.py, FSRS-6) and the "Default Parameters" of its srs-benchmark README.
namespace Fsrs {
// w0..w20, the FSRS-6 defaults of py-fsrs (DEFAULT_PARAMETERS) and srs-benchmark's README.
inline constexpr std::array<double, 21> w = {0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                             0.001, 1.8722, 0.1666, 0.796, 1.4835, 0.0614, 0.2629,
                                             1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
// py-fsrs keeps a stability above this floor.
constexpr double leastStability = 0.001;

enum class Grade { Again = 1,
                   Hard = 2,
                   Good = 3,
                   Easy = 4 };

struct Memory {
    double stability = 0;
    double difficulty = 0;
    friend bool operator==(const Memory&, const Memory&) = default;
};

// R = (1 + FACTOR t / S)^DECAY, DECAY = -w20, FACTOR = 0.9^(1 / DECAY) - 1: 0.9 at t = S.
double retrievability(double days, double stability);
// The days until R falls to the retention: S / FACTOR (r^(1 / DECAY) - 1).
double interval(double stability, double retention);
// The memory after its first review.
Memory first(Grade grade);
// The memory after a review `days` after the last one; under a day is a second review the same
// day, which follows the short-term formula.
Memory next(const Memory& memory, Grade grade, double days);
}
