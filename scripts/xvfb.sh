# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run windows under Xvfb.
# start_xvfb WxHxDEPTH: starts an X server on a display that the server finds free itself, so
# that no display in use on the machine is ever taken for ours; once it accepts connections,
# sets xvfb_display (":N") and xvfb_pid, or returns non-zero. Stop it by that pid.
start_xvfb() {
    local number_file number=""
    number_file=$(mktemp)
    # The server writes its display number to the descriptor when it is ready.
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$number_file" &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [ -s "$number_file" ] && read -r number <"$number_file" && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$number_file"
    xvfb_display=${number:+:$number}
    [ -n "$xvfb_display" ] || { kill "$xvfb_pid" 2>/dev/null; return 1; }
}
