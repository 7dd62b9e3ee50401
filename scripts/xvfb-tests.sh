#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests that need a real X server, under matchbox and under openbox: each test entry
# starts its own Xvfb and window manager (scripts/with-xvfb.sh), so they run side by side.
#   scripts/xvfb-tests.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
# Three at a time: each brings its own X server and window manager, and many more at once load
# a busy machine past the time a window manager takes to map and maximize a window. An entry
# that fails runs once more, and only a second failure fails the run: on a loaded machine a
# window manager now and then maps a window later than a test waits, which a fault of ours
# does not undo on the second run.
ctest --test-dir "$build" -L xvfb --output-on-failure -j 3 --repeat until-pass:2
