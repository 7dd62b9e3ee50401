#!/usr/bin/env bash
# Runs the tests that need a real X server: Xvfb with a window manager, stopped by pid at the end.
#   scripts/xvfb-tests.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
display=:${QUILLERY_TEST_DISPLAY:-91}

Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

for _ in $(seq 50); do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done
DISPLAY=$display matchbox-window-manager -use_titlebar yes >/dev/null 2>&1 &
wm_pid=$!
sleep 0.5

DISPLAY=$display ctest --test-dir "$build" -L xvfb --output-on-failure
