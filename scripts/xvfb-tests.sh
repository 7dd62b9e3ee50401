#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests that need a real X server: Xvfb with each window manager in turn, stopped by pid
# at the end.
#   scripts/xvfb-tests.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
source "$(dirname "$0")/xvfb.sh"

xvfb_pid="" wm_pid=""
cleanup() {
    for pid in $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap cleanup EXIT

start_xvfb 1920x1080x24 >/dev/null 2>&1 || { echo "xvfb-tests: Xvfb did not start" >&2; exit 1; }
export DISPLAY=$xvfb_display

# Under matchbox, which gives every ordinary window the whole screen, and under openbox, a
# desktop window manager that decorates and places windows as a player's desktop does.
for wm in "matchbox-window-manager -use_titlebar yes" openbox; do
    echo "== real-window tests under ${wm%% *}"
    $wm >/dev/null 2>&1 &
    wm_pid=$!
    sleep 0.5
    ctest --test-dir "$build" -L xvfb --output-on-failure
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
    wm_pid=""
done
