#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The class database's figures against a throw-away loopback server, in milliseconds:
# a finish with the class joined (server up, and stopped), 1,000 waiting games sent, 40 copies
# of the storage child storing at once (each store's time), and Class Progress for 40 pupils of
# 1,000 games and for 1,000 pupils of 100 games, to its first frame and to its chances.
#   bench/classdb.sh [BUILD_DIR]        (default: build-ci beside this folder)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$repo/build-ci}")
cmake --build "$build" --target bench_classdb scorestress_child quillery_folder >/dev/null
work=$(mktemp -d /tmp/quillery-bench-classdb.XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -a "$build/Quillery" "$work/Quillery"
"$repo/tests/pg-server.sh" run "$build/bench/bench_classdb" "$work/Quillery"
