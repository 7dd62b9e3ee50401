#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the program against Qt's own floor and prints one line per figure: the median of
# QUILLERY_BENCH_RUNS runs (20), the floor's median from the same run, their ratio, the goal,
# and the machine's core count. Needs a release build; configures and builds one if missing.
#   bench/run.sh [BUILD_DIR]        (default: build-bench beside this folder)
# QUILLERY_BENCH_BASELINE=DIR, a release build of an earlier version, adds its click benchmark to
# the same run, game for game beside this one's, and the ratio of the two medians.
# Exit status: 0 every goal met, 3 a goal missed, anything else a benchmark did not run.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$repo/build-bench}")
runs=${QUILLERY_BENCH_RUNS:-20}
cores=$(nproc)

work=$(mktemp -d /tmp/quillery-bench.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$repo/scripts/install-deps.sh" test
if ! { [ -f "$build/CMakeCache.txt" ] || cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release; } >"$work/build.log" 2>&1 \
    || ! cmake --build "$build" --target quillery_bench >>"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log" >&2
    exit 1
fi

bin=$build/bench
samples=$build/bench/samples.txt
log=$build/bench/stderr.txt
: >"$samples"
: >"$log"

# A private copy of the application folder: the benchmarks rewrite its score file.
cp -a "$build/Quillery" "$work/Quillery"
app=$work/Quillery
baseline=${QUILLERY_BENCH_BASELINE:-}
if [ -n "$baseline" ]; then
    [ -x "$baseline/bench/bench_click" ] || { echo "no bench/bench_click in $baseline" >&2; exit 1; }
    cp -a "$baseline/Quillery" "$work/Baseline"
fi
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
# The Bible the benchmarks choose is remembered here, not in the user's settings.
export XDG_CONFIG_HOME=$work/config
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# start_display WM ARGS...: an X server on a free display with the window manager WM; sets
# $display.
source "$repo/scripts/xvfb.sh"
start_display() {
    local wm_pid
    start_xvfb 1920x1080x24 >>"$log" 2>&1 || { echo "Xvfb did not start" >&2; exit 1; }
    pids+=("$xvfb_pid")
    display=$xvfb_display
    DISPLAY=$display "$@" >>"$log" 2>&1 &
    wm_pid=$!
    pids+=("$wm_pid")
    sleep 0.5
    kill -0 "$wm_pid" 2>/dev/null || { echo "the window manager $1 did not start" >&2; exit 1; }
}

# The guide's window manager gives every ordinary window the whole screen; a desktop window
# manager keeps the fixed size of the book viewers, as a family's desktop would.
start_display openbox
desktop_display=$display
start_display matchbox-window-manager -use_titlebar yes

# run PREFIX PROGRAM ARGS...: runs one benchmark program; PREFIX goes before the name of each
# figure it prints.
run() {
    local prefix=$1
    shift
    if ! timeout "$((runs * 15 + 120))" "$@" 2>>"$log" | sed "s/^/$prefix/" >>"$samples"; then
        echo "benchmark failed: $*" >&2
        tail -n 20 "$log" >&2
        exit 1
    fi
}
# on_x PREFIX DISPLAY PROGRAM ARGS...: runs one benchmark program on an X display.
on_x() {
    local prefix=$1 screen=$2
    shift 2
    run "$prefix" env DISPLAY="$screen" QT_QPA_PLATFORM=xcb "$@"
}
x11() { on_x "" "$display" "$@"; }
# On the desktop window manager; its figures are named desktop_*.
desktop() { on_x desktop_ "$desktop_display" "$@"; }

echo "Quillery benchmarks: $runs runs each, $cores cores, X displays $display (matchbox) and $desktop_display (openbox)" >&2
echo "  start-up, splash wait, memory" >&2
for _ in $(seq "$runs"); do
    # Alternated, so that a change in the machine's load meets all three alike.
    on_x menu_ "$display" "$bin/bench_launch" "$bin/bench_floor_start" menu
    x11 "$bin/bench_launch" "$bin/bench_start" "$app"
    x11 "$bin/bench_launch" "$bin/bench_floor_start"
done
echo "  start-up in German and in Korean, the desktop's language in LANG" >&2
for _ in $(seq "$runs"); do
    on_x menu_ "$display" "$bin/bench_launch" "$bin/bench_floor_start" menu
    on_x de_ "$display" env LANG=de_DE.UTF-8 "$bin/bench_launch" "$bin/bench_start" "$app"
    on_x ko_ "$display" env LANG=ko_KR.UTF-8 "$bin/bench_launch" "$bin/bench_start" "$app"
done
echo "  memory with 11 windows open, desktop window manager" >&2
for _ in $(seq "$runs"); do
    desktop "$bin/bench_launch" "$bin/bench_floor_start"
    desktop "$bin/bench_launch" "$bin/bench_start" "$app"
done
echo "  clicks" >&2
# Three games of 65 clicks, each beside a third as many floor samples, so that a change in the
# machine's speed meets both alike. Beside a baseline, eight games each, the two builds taking
# turns at going first: a difference of 2 % drowns in the load of a shared machine otherwise.
rounds=3
[ -z "$baseline" ] || rounds=8
for round in $(seq "$rounds"); do
    x11 "$bin/bench_floor_repaint" 22
    if [ -n "$baseline" ] && [ $((round % 2)) = 0 ]; then
        on_x baseline_ "$display" "$baseline/bench/bench_click" "$work/Baseline"
    fi
    x11 "$bin/bench_click" "$app"
    if [ -n "$baseline" ] && [ $((round % 2)) = 1 ]; then
        on_x baseline_ "$display" "$baseline/bench/bench_click" "$work/Baseline"
    fi
done
echo "  clicks at 200 %, zoom steps" >&2
for _ in 1 2 3; do
    on_x zoom200_ "$display" "$bin/bench_floor_repaint" 22 200
    on_x zoom200_ "$display" "$bin/bench_click" "$app" 200
    x11 "$bin/bench_zoom" "$app" 2
done
echo "  clicks with Speak and Sounds on, type-ahead" >&2
for _ in 1 2 3; do
    on_x access_ "$display" "$bin/bench_click" "$app" 100 protestant mnuSpeak,mnuSounds
done
x11 "$bin/bench_typeahead" "$app"
echo "  calls: an answer to the next call's board" >&2
x11 "$bin/bench_calls" "$app"
echo "  idle game with 5 viewers ($runs x 10 s)" >&2
x11 "$bin/bench_idle" "$app" "$runs"
echo "  high-score window" >&2
run "" env QT_QPA_PLATFORM=offscreen "$bin/bench_scores" "$app" "$runs"
echo "  game history, 10,000 and 1,000,000 games (the larger file is built in SQL, about 2.5 GB)" >&2
x11 "$bin/bench_history" "$app" "$runs"
echo "  switching players, 20 players of 10,000 games" >&2
x11 "$bin/bench_players" "$app" "$runs"
echo "  upgrades of histories of versions 1 and 2, 1,000,000 games (each built in SQL, about 2.5 GB)" >&2
run "" "$bin/bench_upgrade" "$app" 1
run "" "$bin/bench_upgrade" "$app" 2
echo "  a drill's start beside Start" >&2
x11 "$bin/bench_drill" "$app" "$runs"
echo "  76 books: clicks, Start and a drill's start; the board rebuilt for another order" >&2
for _ in 1 2 3; do
    on_x b76_ "$display" "$bin/bench_floor_repaint" 22
    on_x b76_ "$display" "$bin/bench_click" "$app" 100 orthodox
done
on_x b76_ "$display" "$bin/bench_drill" "$app" "$runs" orthodox
x11 "$bin/bench_rebuild" "$app" "$runs"

median() {
    awk -v name="$1" '$1 == name { print $2 }' "$samples" | sort -g \
        | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# figure LABEL UNIT VALUE FLOOR MAX_RATIO LIMIT: LIMIT is "<=N", "<N" or "-", as are FLOOR and
# MAX_RATIO.
missed=0
figure() {
    local line
    line=$(awk -v label="$1" -v unit="$2" -v v="$3" -v f="$4" -v r="$5" -v limit="$6" -v cores="$cores" 'BEGIN {
        ok = 1
        goal = ""
        if (f != "-" && r != "-") {
            if (v / f > r) ok = 0
            goal = "ratio <= " r
        }
        if (limit != "-") {
            inclusive = substr(limit, 2, 1) == "="
            m = substr(limit, inclusive ? 3 : 2) + 0
            if (inclusive ? v > m : v >= m) ok = 0
            goal = goal (goal == "" ? "" : ", ") limit " " unit
        }
        floor = f == "-" ? "-" : sprintf("%.3g %s", f, unit)
        ratio = f == "-" ? "-" : sprintf("%.2f", v / f)
        printf "%-62s %10s  floor %9s  ratio %5s  goal %-22s %-6s  cores %s\n", label, sprintf("%.3g %s", v, unit), floor, ratio, goal, goal == "" ? "-" : ok ? "met" : "MISSED", cores }')
    echo "$line"
    case $line in *MISSED*) missed=1 ;; esac
}

to_mb() { awk -v kb="$1" 'BEGIN { print kb / 1024 }'; }
# Against a main window with a menu bar, which pays for the font system's start as ours does.
figure "start-up to first frame (less the 1 s splash wait)" ms "$(median start_ms)" "$(median menu_floor_start_ms)" 1.5 -
figure "start-up to first frame, German (LANG=de_DE.UTF-8)" ms "$(median de_start_ms)" "$(median menu_floor_start_ms)" 1.5 -
figure "start-up to first frame, Korean (LANG=ko_KR.UTF-8)" ms "$(median ko_start_ms)" "$(median menu_floor_start_ms)" 1.5 -
# The translation is installed once on the way to the first frame: none for English.
figure "translations installed at a German start" "" "$(median de_start_translations_installed)" - - "<=1"
figure "translations installed at a Korean start" "" "$(median ko_start_translations_installed)" - - "<=1"
# Not a goal: a main window without a line of text, which never starts the font system.
figure "  the same, against a floor without text" ms "$(median start_ms)" "$(median floor_start_ms)" - -
figure "one correct click, 30 slide steps at the X server" ms "$(median click_ms)" "$(median floor_repaint_ms)" 2 "<8"
figure "one correct click at 200 %, 30 slide steps at the X server" ms "$(median zoom200_click_ms)" "$(median zoom200_floor_repaint_ms)" 2 "<8"
figure "one correct click with Speak and Sounds on, against both off" ms "$(median access_click_ms)" "$(median click_ms)" 1.2 -
figure "a letter typed on the board to the book focused, at the X server" ms "$(median typeahead_ms)" - - "<5"
figure "an answer to a call, to the next call's board at the X server" ms "$(median call_ms)" - - "<16"
# Not a goal: the last answer opens the round's table.
figure "  the last answer of a round, the table opened" ms "$(median call_finish_ms)" - - -
figure "a zoom step, game in progress, to the board painted" ms "$(median zoom_step_ms)" - - "<50"
[ -z "$baseline" ] || figure "  the same, recording the game, against the baseline build" ms "$(median click_ms)" "$(median baseline_click_ms)" 1.02 -
figure "CPU during the splash wait (% of one core)" % "$(median wait_cpu_pct)" - - "<=5"
figure "CPU, game running, 5 viewers, no clicks, 10 s (% of one core)" % "$(median idle_cpu_pct)" - - "<=1"
figure "resident memory after start-up" MB "$(to_mb "$(median start_rss_kb)")" "$(to_mb "$(median floor_rss_kb)")" 1.5 -
figure "resident memory, high-score window and 10 viewers open" MB "$(to_mb "$(median desktop_full_rss_kb)")" "$(to_mb "$(median desktop_floor_rss_kb)")" 2 -
# Not a goal: under matchbox each viewer fills the screen and carries a full-screen backing store.
figure "  the same, matchbox (every window full-screen)" MB "$(to_mb "$(median full_rss_kb)")" "$(to_mb "$(median floor_rss_kb)")" - -
figure "high-score window load, 17 rows" ms "$(median scores17_ms)" - - "<10"
figure "high-score window load, 100,000 rows" ms "$(median scores100k_ms)" - - "<200"
figure "store of a finished game, 10,000 games stored" ms "$(median history_store_ms)" - - "<10"
figure "Review Last Game to its first frame, 10,000 games of 80 clicks" ms "$(median review_last_ms)" - - "<100"
figure "Review History's list to its first frame, 10,000 games" ms "$(median review_history_ms)" - - "<150"
figure "Progress to its first frame, 10,000 games" ms "$(median progress_ms)" - - "<150"
# Against the same read with 10,000 games: the cost must not grow with the history.
figure "a finish's store, 1,000,000 games, against 10,000" ms "$(median finish_1m_ms)" "$(median finish_10k_ms)" 1.5 "<50"
figure "Review Last Game's read, 1,000,000 games, against 10,000" ms "$(median latest_1m_ms)" "$(median latest_10k_ms)" 1.5 "<150"
figure "Progress's read, 1,000,000 games, against 10,000" ms "$(median progress_read_1m_ms)" "$(median progress_read_10k_ms)" 1.5 "<150"
figure "Review History's first page, 1,000,000 games, against 10,000" ms "$(median first_page_1m_ms)" "$(median first_page_10k_ms)" 1.5 "<100"
figure "Review of a weak-spot drill to its first frame, 1,000,000 games, against 10,000" ms "$(median weakspot_review_1m_ms)" "$(median weakspot_review_10k_ms)" 1.5 "<150"
# Against one player's 10,000 games alone: the other 19 players' games must cost nothing.
figure "Review Last Game's read, 20 players of 10,000 games, against 10,000" ms "$(median latest_20_players_ms)" "$(median latest_10k_ms)" 1.5 "<150"
figure "Progress's read, 20 players of 10,000 games, against 10,000" ms "$(median progress_read_20_players_ms)" "$(median progress_read_10k_ms)" 1.5 "<150"
figure "switching players, board and open Progress, 20 players of 10,000 games" ms "$(median switch_player_ms)" - - "<150"
figure "Remove Player, 20 players of 10,000 games" ms "$(median remove_player_ms)" - - "<1000"
# Not a goal of its own: at the next start, before the board, with its progress shown.
figure "  the removed player's games erased at the next start" s "$(median erase_removed_player_s)" - - -
figure "upgrade of a history of version 1, 1,000,000 games" s "$(median upgrade_from_v1_s)" - - "<=10"
figure "upgrade of a history of version 2, 1,000,000 games" s "$(median upgrade_from_v2_s)" - - "<=10"
figure "a section drill's start, against Start" ms "$(median drill_start_ms)" "$(median game_start_ms)" 1 -
figure "76 books: one correct click, 30 slide steps at the X server" ms "$(median b76_click_ms)" "$(median b76_floor_repaint_ms)" 2 "<8"
figure "76 books: a section drill's start, against Start" ms "$(median b76_drill_start_ms)" "$(median b76_game_start_ms)" 1 -
# Not a goal of its own: Start of 76 books against Start of 66.
figure "  76 books: Start, against Start of 66" ms "$(median b76_game_start_ms)" "$(median game_start_ms)" - -
figure "the board rebuilt for the Orthodox 76, painted" ms "$(median rebuild_76_ms)" - - "<100"
figure "the board rebuilt for the designed 66, painted" ms "$(median rebuild_66_ms)" - - "<100"
echo "raw samples: $samples" >&2
[ "$missed" = 0 ] || exit 3
