#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by tests/package-check.sh as one player, on an X server of that player's own
# (scripts/with-xvfb.sh): starts the installed program and, with "play", finishes a whole game
# and enters NAME in the name dialog; with "look", only waits for the board and closes it.
#   package-play.sh PROGRAM play NAME | PROGRAM look
set -euo pipefail
source "$(dirname "$0")/board.sh"
program=$1 what=$2
work=$(mktemp -d)
app_pid=""
cleanup() {
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "package-play ($(id -un)): $*" >&2
    [ -s "$work/quillery.log" ] && sed 's/^/  quillery: /' "$work/quillery.log" >&2
    exit 1
}

cd "$work"
QT_QPA_PLATFORM=xcb "$program" >"$work/quillery.log" 2>&1 &
app_pid=$!
wait_for_board "$app_pid"
if [ "$what" = play ]; then
    find_board
    start_game
    for book in $(seq 0 65); do
        click_book "$book"
        sleep 0.05
    done
    name_dialog=$(window "Good score!")
    [ -n "$name_dialog" ] || fail "no name dialog at the finish"
    xdotool type --delay 20 "$3"
    # Its Ok button, (840, 1080) twips and 57 x 17 pixels.
    xdotool mousemove --window "$name_dialog" $((840 / 15 + 28)) $((1080 / 15 + 8)) click 1
    [ -n "$(window "You completed the game in .*")" ] || fail "no high-score window at the finish"
    # The history stores the game once the high-score window is shown.
    scores=${XDG_DATA_HOME:-$HOME/.local/share}/Quillery/highscores.mdb
    for _ in $(seq 100); do
        [ "$(sqlite3 "$scores" "SELECT count(*) FROM games" 2>/dev/null)" = 1 ] && break
        sleep 0.1
    done
fi
# Game > Exit; an open high-score window keeps the program, which is stopped by its pid.
xdotool mousemove --window "$main" $((width - 20)) $((height - 20)) click 1 key ctrl+x
sleep 0.5
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""
! grep -q "^Quillery:" "$work/quillery.log" || fail "the program reported a failure"
