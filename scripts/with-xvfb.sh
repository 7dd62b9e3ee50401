#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one command on an X server of its own (Xvfb, on a display that the server finds free)
# under a window manager, both stopped by pid when the command ends; exits with its status.
# The real-window tests run through this, so that they can run side by side.
#   scripts/with-xvfb.sh matchbox|openbox COMMAND...
# The screen is 1920x1080 unless QUILLERY_XVFB_SCREEN gives another WxHxDEPTH.
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"

case $1 in
    # Matchbox gives every ordinary window the whole screen; openbox decorates and places
    # windows as a player's desktop does.
    matchbox) wm=(matchbox-window-manager -use_titlebar yes) ;;
    openbox) wm=(openbox) ;;
    *) echo "with-xvfb: no window manager $1" >&2; exit 2 ;;
esac
shift

xvfb_pid="" wm_pid="" probe_pid=""
cleanup() {
    for pid in $probe_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap cleanup EXIT

# The window manager names itself on the root window once it is running (after seconds, on a
# loaded machine). With many servers starting side by side, now and then a new server's display
# cannot be reached, and the manager ends at once: it is started again on a new server.
named=""
for _ in 1 2 3; do
    start_xvfb "${QUILLERY_XVFB_SCREEN:-1920x1080x24}" >/dev/null 2>&1 || { echo "with-xvfb: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=$xvfb_display
    "${wm[@]}" >/dev/null 2>&1 &
    wm_pid=$!
    for _ in $(seq 1500); do
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)
        [[ $check == *"window id"* ]] && named=yes && break
        kill -0 "$wm_pid" 2>/dev/null || break
        sleep 0.02
    done
    [ -n "$named" ] && break
    cleanup
done
[ -n "$named" ] || { echo "with-xvfb: ${wm[0]} did not start" >&2; exit 1; }
# It has taken over once it manages a window mapped then: it gives that window its WM_STATE.
# A window mapped while it is still starting may never be managed: a probe that is not taken
# in within a second gives way to another.
managed=""
for _ in $(seq 30); do
    xmessage -name quillery-wm-probe probe >/dev/null 2>&1 &
    probe_pid=$!
    for _ in $(seq 50); do
        probe=$(xdotool search --classname quillery-wm-probe 2>/dev/null | head -n 1 || true)
        state=${probe:+$(xprop -id "$probe" WM_STATE 2>/dev/null || true)}
        [[ $state == *"window state: Normal"* ]] && managed=yes && break
        sleep 0.02
    done
    kill "$probe_pid"
    wait "$probe_pid" 2>/dev/null || true
    [ -n "$managed" ] && break
done
[ -n "$managed" ] || { echo "with-xvfb: ${wm[0]} manages no window" >&2; exit 1; }
"$@"
