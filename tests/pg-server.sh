#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A throw-away PostgreSQL server for the class tests: its own folder, its own port on
# 127.0.0.1 only, run as an unprivileged user (nobody when started by root), a superuser with
# a random password.
#   tests/pg-server.sh start STATE   starts one, writes its connection to STATE/conninfo
#   tests/pg-server.sh stop STATE    stops it and removes its folder and STATE
#   tests/pg-server.sh run COMMAND   starts one, runs COMMAND with QUILLERY_TEST_PG set to its
#                                    connection, then stops and removes it however COMMAND ends
#   tests/pg-server.sh pause STATE   stops the server's main process (SIGSTOP): it takes no new
#                                    connection and answers none
#   tests/pg-server.sh crash STATE   lets it go on and ends every process of it at once, as a
#                                    power cut does
#   tests/pg-server.sh restart STATE starts it again on its folder and port
set -euo pipefail

bin=$(ls -d /usr/lib/postgresql/15/bin 2>/dev/null || true)
[ -x "$bin/initdb" ] || { echo "$0: PostgreSQL 15 is not installed (scripts/install-deps.sh test)" >&2; exit 1; }

as_owner=()
if [ "$(id -u)" -eq 0 ]; then
    as_owner=(runuser -u nobody --)
fi

start() {
    local state=$1 folder port password
    mkdir -p "$state"
    folder=$(mktemp -d /tmp/quillery-pg.XXXXXX)
    echo "$folder" >"$state/folder"
    [ ${#as_owner[@]} -eq 0 ] || chown nobody "$folder"
    chmod 700 "$folder"
    password=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    (umask 077; echo "$password" >"$folder/password")
    [ ${#as_owner[@]} -eq 0 ] || chown nobody "$folder/password"
    "${as_owner[@]}" "$bin/initdb" -D "$folder/data" -U quillery_admin --pwfile="$folder/password" \
        --auth=scram-sha-256 --encoding=UTF8 --locale=C.UTF-8 >"$folder/initdb.log" 2>&1 \
        || { cat "$folder/initdb.log" >&2; return 1; }
    # Loopback only, and no socket in a shared folder.
    cat >"$folder/data/pg_hba.conf" <<HBA
host all all 127.0.0.1/32 scram-sha-256
HBA
    local tries
    for tries in 1 2 3 4 5 6 7 8 9 10; do
        port=$((20000 + RANDOM % 30000))
        if start_server "$folder" "$port"; then
            echo "host=127.0.0.1 port=$port dbname=postgres user=quillery_admin password=$password" >"$state/conninfo"
            return 0
        fi
    done
    cat "$folder/server.log" >&2
    return 1
}

server_pid() {
    head -n 1 "$(cat "$1/folder")/data/postmaster.pid"
}

# start_server FOLDER PORT
start_server() {
    "${as_owner[@]}" "$bin/pg_ctl" -D "$1/data" -l "$1/server.log" -w -t 30 \
        -o "-c listen_addresses=127.0.0.1 -c port=$2 -c unix_socket_directories=$1 -c max_connections=200 -c fsync=off" \
        start >/dev/null
}

stop() {
    local state=$1 folder
    [ -f "$state/folder" ] || return 0
    folder=$(cat "$state/folder")
    if [ -d "$folder/data" ]; then
        # A server left stopped by a test (SIGSTOP) must be let go on before it can end.
        if [ -f "$folder/data/postmaster.pid" ]; then
            kill -CONT "$(head -n 1 "$folder/data/postmaster.pid")" 2>/dev/null || true
        fi
        "${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$folder" "$state"
}

case ${1:-} in
    start)
        # A server the state still names (a run cut short, or ctest --repeat starting the
        # fixture again) goes first, so that no server or folder is left behind.
        stop "$2"
        # A start that fails half way leaves nothing behind.
        trap 'stop "$2"' ERR
        start "$2"
        ;;
    stop) stop "$2" ;;
    pause) kill -STOP "$(server_pid "$2")" ;;
    crash)
        kill -CONT "$(server_pid "$2")"
        "${as_owner[@]}" "$bin/pg_ctl" -D "$(cat "$2/folder")/data" -m immediate -w stop >/dev/null
        ;;
    restart)
        port=$(sed -n 's/.*port=\([0-9]*\).*/\1/p' "$2/conninfo")
        start_server "$(cat "$2/folder")" "$port"
        ;;
    run)
        shift
        state=$(mktemp -d /tmp/quillery-pg-state.XXXXXX)
        trap 'stop "$state"' EXIT
        start "$state"
        QUILLERY_TEST_PG=$(cat "$state/conninfo")
        export QUILLERY_TEST_PG
        "$@"
        ;;
    *) echo "usage: $0 start|stop|pause|crash|restart STATE | run COMMAND..." >&2; exit 2 ;;
esac
