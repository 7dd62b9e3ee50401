#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the pictures in docs/ that the README and the AppStream data show: the board during a
# game, at actual size and fitted to the window, the high-score window, a book text viewer, the
# Review window after a whole game played with some wrong clicks, a drill in progress, and the
# Progress window after games and drills played on several days. Runs the built program under
# Xvfb with a window manager, in a private copy of its folder so that no real score file is
# touched.
#   scripts/screenshots.sh BUILD_DIR
# QUILLERY_SHOT_WM=openbox looks at the same windows under a desktop window manager, and
# QUILLERY_SHOT_DIR=DIR writes the pictures there instead of docs/.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
docs=${QUILLERY_SHOT_DIR:-$(cd "$(dirname "$0")/.." && pwd)/docs}
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/board.sh"
[ -x "$build/Quillery/quillery" ] || { echo "no program in $build/Quillery: build first" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid="" wm_pid="" app_pid=""
cleanup() {
    for pid in $app_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "screenshots: $*" >&2
    [ -s "$work/quillery.log" ] && sed 's/^/  quillery: /' "$work/quillery.log" >&2
    exit 1
}

cp -a "$build/Quillery" "$work/Quillery"
mkdir -m 700 "$work/xdg"
sqlite3 "$work/Quillery/highscores.mdb" "DELETE FROM highscores;
    INSERT INTO highscores (Name, score) VALUES
        ('Miriam', '01:12:40'), ('Jonathan', '01:25:07'), ('Priscilla', '01:31:66'),
        ('Barnabas', '01:48:02'), ('Lydia', '02:03:91'), ('Tabitha', '02:17:35'), ('Ezra', '02:44:18');"

start_xvfb 1280x800x24 >/dev/null 2>&1 || fail "Xvfb did not start"
export DISPLAY=$xvfb_display

# matchbox fills the screen with every ordinary window; the viewer is shown at its own size,
# as a desktop shows it, by treating the window of the book it opens as a dialog.
viewer_book=Genesis
if [ "${QUILLERY_SHOT_WM:-matchbox}" = openbox ]; then
    openbox >/dev/null 2>&1 &
else
    matchbox-window-manager -use_titlebar yes -force_dialogs "$viewer_book" >/dev/null 2>&1 &
fi
wm_pid=$!
sleep 0.5

# Starts the program from elsewhere (it finds its files beside itself) and waits for the main
# window, once the splash is gone and it is maximized. With an argument, "-9d", the program
# lives that many days back, so that a history of several days is played for real.
start_program() {
    cd "$work"
    # The library itself rather than the faketime command, which would stand between the
    # script and the program's process id.
    local clock=()
    [ $# -eq 0 ] || clock=(LD_PRELOAD="$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$')" FAKETIME="$1")
    env XDG_RUNTIME_DIR="$work/xdg" QT_QPA_PLATFORM=xcb "${clock[@]}" "$work/Quillery/quillery" >"$work/quillery.log" 2>&1 &
    app_pid=$!
    wait_for_board "$app_pid"
}
start_program
find_board

books_to_play=8
start_game
for book in $(seq 0 $((books_to_play - 1))); do
    click_book "$book"
    sleep 0.3
done
xdotool mousemove 1279 799
sleep 3
import -window root "$work/board.png"

# Options > Fit Board to Window (its access letter F), then back to actual size with Ctrl+0.
xdotool key alt+s
sleep 0.3
xdotool key Right
sleep 0.3
xdotool key f
xdotool mousemove 1279 799
sleep 1
import -window root "$work/zoom-fit.png"
xdotool key ctrl+0
sleep 0.3

# Back to the start grid, Options > Show Book Info (Alt+S opens Scores, Right moves on to
# Options), then a click on Genesis opens its viewer.
xdotool key F3
sleep 0.3
xdotool key alt+s
sleep 0.3
xdotool key Right
sleep 0.3
xdotool key Return
sleep 0.3
xdotool mousemove --window "$main" $((button_w / 2)) $((board_top + button_h / 2)) click 1
viewer=$(window "$viewer_book")
[ -n "$viewer" ] || fail "no viewer for $viewer_book"
xdotool mousemove 1279 799
sleep 0.7
import -frame -window "$viewer" "$work/viewer.png"

# Scores > Show HighScores, asked of the main window.
xdotool mousemove --window "$main" $((width - 20)) $((height - 20)) click 1
sleep 0.3
xdotool key alt+s
sleep 0.3
xdotool key Return
scores=$(window "High Scores")
[ -n "$scores" ] || fail "no high-score window"
xdotool mousemove 1279 799
sleep 0.7
import -frame -window "$scores" "$work/highscores.png"

# play_whole_game: a whole game with a few wrong clicks and slow steps (each pause is a player
# looking for the book): Jonah twice for Obadiah, Ezekiel for Lamentations, Hebrews for Romans,
# 3 John for 2 John; the name dialog of the new score answered, the high-score window closed.
# PACE stretches the pauses.
play_whole_game() {
    local pace=$1
    start_game
    declare -A wrong=([30]="31 31" [24]=25 [44]=57 [62]=63)
    declare -A pause=([14]=1.2 [22]=0.8 [30]=1.5 [44]=1.0 [49]=0.9 [57]=1.1)
    for book in $(seq 0 65); do
        for other in ${wrong[$book]:-}; do
            click_book "$other"
            sleep 0.2
        done
        sleep "$(awk -v p="${pause[$book]:-0.05}" -v f="$pace" 'BEGIN { print p * f }')"
        click_book "$book"
        sleep 0.12
    done
    for _ in $(seq 50); do
        name_dialog=$(xdotool search --onlyvisible --name '^Good score!$' 2>/dev/null | head -n 1 || true)
        [ -n "$name_dialog" ] && break
        sleep 0.1
    done
    [ -n "$name_dialog" ] || fail "no name dialog at the finish"
    xdotool type --delay 30 "Review"
    # Its Ok button, (840, 1080) twips and 57 x 17 pixels; Enter does not answer the dialog.
    xdotool mousemove --window "$name_dialog" $((840 / 15 + 28)) $((1080 / 15 + 8)) click 1
    scores=$(window "You completed the game in .*")
    [ -n "$scores" ] || fail "no high-score window at the finish"
    # Closed as a player closes it: by the close box that matchbox draws at the right end of the
    # title bar, or by openbox's Alt+F4.
    sleep 0.5
    if [ "${QUILLERY_SHOT_WM:-matchbox}" = openbox ]; then
        xdotool windowactivate --sync "$scores" key alt+F4
    else
        eval "$(xdotool getwindowgeometry --shell "$scores")"
        xdotool mousemove $((X + WIDTH - 13)) $((Y - 30)) click 1
    fi
    sleep 0.5
    [ -z "$(xdotool search --onlyvisible --name "^You completed the game in .*" 2>/dev/null)" ] || fail "the high-score window stayed open"
}

# drill_minor_prophets STOP [WRONG]: Learn > Practise Section > Minor Prophets by the menu's
# keys, then the section's books in order up to book STOP, WRONG clicked once before Amos.
drill_minor_prophets() {
    # Keys sent while the window manager still hands the focus over are lost: the menu is
    # tried again after Escape.
    local drill=""
    for _ in 1 2 3; do
        xdotool mousemove --window "$main" $((width - 20)) $((height - 20)) click 1
        sleep 0.3
        xdotool key alt+l
        sleep 0.4
        xdotool key s
        sleep 0.4
        xdotool key Down Down Down Down Down Return
        sleep 0.6
        drill=$(xdotool search --onlyvisible --name '^Quillery: practising Minor Prophets$' 2>/dev/null | head -n 1 || true)
        [ -n "$drill" ] && break
        xdotool key Escape Escape Escape
    done
    [ -n "$drill" ] || fail "no drill of the Minor Prophets"
    # The window so titled is the board beyond doubt; another window of the program may also
    # have been called Quillery while it started.
    main=$drill
    # The closed menus' area is painted again before the board is read.
    xdotool mousemove 1279 799
    sleep 1
    shot shuffled
    tiles shuffled shuffled-tiles > "$work/shuffled-hashes"
    for book in $(seq 27 "$1"); do
        if [ "$book" = 29 ] && [ $# -gt 1 ]; then
            click_book "$2"
            sleep 0.2
        fi
        sleep 0.3
        click_book "$book"
        sleep 0.12
    done
}

stop_program() {
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
}

# A history of days, played for real with the clock set back: whole games that get quicker,
# and drills of the Minor Prophets between them.
stop_program
for day in -11d:game:1.6 -9d:drill:34 -7d:game:1.2 -5d:drill:30 -4d:game:0.9 -3d:drill:31 -2d:drill:0; do
    IFS=: read -r offset what arg <<< "$day"
    start_program "$offset"
    if [ "$what" = game ]; then
        play_whole_game "$arg"
    elif [ "$arg" = 0 ]; then
        drill_minor_prophets 38
    else
        drill_minor_prophets 38 "$arg"
    fi
    sleep 0.5
    stop_program
done

# Yesterday's whole game, and its review today: its wrong clicks make their sections due.
start_program -1d
play_whole_game 0.7
stop_program
start_program
xdotool mousemove --window "$main" $((width - 20)) $((height - 20)) click 1
sleep 0.3
xdotool key ctrl+r
review=$(window "Review: .*")
[ -n "$review" ] || fail "no Review window"
xdotool mousemove 1279 799
sleep 1
import -frame -window "$review" "$work/review.png"

# A drill in progress, five books found and one wrong click, in a fresh run.
stop_program
start_program
drill_minor_prophets 31 33
xdotool mousemove 1279 799
sleep 1
import -window root "$work/drill.png"

# Learn > Progress, on the history of the days before.
stop_program
start_program
xdotool mousemove --window "$main" $((width - 20)) $((height - 20)) click 1
xdotool key alt+l
sleep 0.3
xdotool key p
progress=$(window "Progress")
[ -n "$progress" ] || fail "no Progress window"
# The Minor Prophets' row of the table, reached by Tab past the button and the chart, draws
# their drills.
sleep 0.5
xdotool key Tab Tab Tab ctrl+Home Down Down Down Down Down
xdotool mousemove 1279 799
sleep 1
import -frame -window "$progress" "$work/progress.png"

mkdir -p "$docs"
for name in board zoom-fit highscores viewer review drill progress; do
    # Without time stamps, an unchanged picture is an unchanged file.
    convert "$work/$name.png" -strip "$docs/$name.png"
    echo "$docs/$name.png: $(identify -format '%wx%h' "$docs/$name.png")"
done
