// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// The program's options: --help, --version and --create-class are done without a window and
// give the exit status; nothing (the game starts) for every other command line.
std::optional<int> runCommandLine(int argc, char* argv[]);
