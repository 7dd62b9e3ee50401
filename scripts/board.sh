# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that play the program under Xvfb with xdotool; they set work (a folder
# of their own) and define fail MESSAGE.
#   wait_for_board PID   sets main, width and height: the maximized main window, once the
#                        splash is gone
#   find_board           sets board_top and the start grid's tiles
#   start_game           Start, and the shuffled board's tiles
#   click_book N         a click on book N where the shuffle put it
#   window TITLE         a window by its exact title, once it is shown
wait_for_board() {
    local app_pid=$1 ids geometry
    main=""
    # Up to a minute: on two cores busy with the other parts of the test command, the window
    # manager can take that long to map a window that an idle core shows in a second.
    for _ in $(seq 600); do
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
        for id in $(xdotool search --onlyvisible --name '^Quillery$' 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$id")"
            [ "$WIDTH" -ge 1000 ] && main=$id && width=$WIDTH && height=$HEIGHT
        done
        [ -n "$main" ] && break
        sleep 0.1
    done
    [ -n "$main" ] || fail "no maximized main window"
    sleep 1
    # The splash is called Quillery too, and under matchbox it fills the screen as the board
    # does: the board is the one window of that name left once the splash is gone.
    for _ in $(seq 50); do
        ids=$(xdotool search --onlyvisible --name '^Quillery$' 2>/dev/null || true)
        if [ "$(echo "$ids" | wc -w)" = 1 ] && geometry=$(xdotool getwindowgeometry --shell "$ids" 2>/dev/null); then
            eval "$geometry"
            [ "$WIDTH" -ge 1000 ] && main=$ids && width=$WIDTH && height=$HEIGHT && break
        fi
        sleep 0.1
    done
}

shot() { import -window "$main" "$work/$1.png"; }
window() { timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true; }

# Book buttons are 105 x 17 pixels, in 6 columns of 11 rows. The shuffle is random, so each book
# is found again by the pixels of its button in the start grid, where the first column holds
# Genesis to 1 Kings.
columns=6 rows=11 button_w=105 button_h=17
tiles() {
    rm -rf "$work/$2" && mkdir "$work/$2"
    convert "$work/$1.png" -crop "$((columns * button_w))x$((rows * button_h))+0+$board_top" +repage \
        -crop "${button_w}x${button_h}" +repage "$work/$2/%02d.png"
    identify -format '%t %#\n' "$work/$2"/*.png
}
# The board starts below the menu bar: the first black row at the right edge of the window.
find_board() {
    shot start
    board_top=$(convert "$work/start.png" -crop "1x120+$((width - 10))+0" +repage -depth 8 txt:- \
        | awk -F'[,: ]+' '/#000000/ { print $2; exit }')
    [ -n "$board_top" ] || fail "cannot find the board in the main window"
    tiles start start-tiles > "$work/start-hashes"
}

# start_game: Start, and the shuffled board's tiles. click_book N: a click on book N where
# the shuffle put it; a book keeps its tile until it is found.
start_game() {
    xdotool mousemove --window "$main" $((width - 20)) $((height - 20)) click 1
    xdotool key F2
    sleep 0.5
    shot shuffled
    tiles shuffled shuffled-tiles > "$work/shuffled-hashes"
}
click_book() {
    # Start-grid tiles run row by row, so book n (column n / rows, row n % rows) is tile
    # n % rows * columns + n / rows.
    local hash tile
    hash=$(awk -v t="$(printf %02d $(($1 % rows * columns + $1 / rows)))" '$1 == t { print $2 }' "$work/start-hashes")
    tile=$(awk -v h="$hash" '$2 == h { print $1; exit }' "$work/shuffled-hashes")
    [ -n "$tile" ] || fail "book $1 is not on the shuffled board"
    tile=$((10#$tile))
    xdotool mousemove --window "$main" $((tile % columns * button_w + button_w / 2)) \
        $((board_top + tile / columns * button_h + button_h / 2)) click 1
}
