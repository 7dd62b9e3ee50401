#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the book line reader, the score-table layer and the game history's reader over their
# seed corpora, the three targets side by side. They are built with clang and libFuzzer by the
# CMake project in this folder, apart from the project's GCC build.
#
#   run-fuzz.sh            a fixed round: the same seed and number of inputs every time, so that
#                          a failure in the test command shows again on any machine
#   run-fuzz.sh SECONDS    a search of that many seconds per target from a new random seed
set -eu

seconds=${1:-}
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${FUZZ_BUILD_DIR:-"$root/build-fuzz"}

cmake -S "$here" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out"

# A search keeps what it finds in the build folder for the next search; a fixed round starts
# from the seeds alone and is budgeted in inputs (about 15 s per target on one core here).
if [ -n "$seconds" ]; then
    found="$out"
    budget() { echo "-max_total_time=$seconds"; }
else
    found="$out/round"
    rm -rf "$found"
    budget() { echo "-seed=1 -runs=$1"; }
fi
mkdir -p "$found/corpus" "$found/corpus-recordset" "$found/corpus-history"

# fuzz TARGET INPUTS MAX_LEN ARTIFACT_PREFIX CORPUS SEEDS: one target in the background, its
# report in its own log. The seeds in the source tree stay as they are.
pids=""
fuzz() {
    # shellcheck disable=SC2046 # budget gives one or two words
    "$out/$1" $(budget "$2") -max_len="$3" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$4" "$5" "$6" >"$out/$1.log" 2>&1 &
    pids="$pids $!:$1"
}
fuzz fuzz_booklines 100000 8192 "$out/" "$found/corpus" "$here/corpus/booklines"
fuzz fuzz_recordset 20000 16384 "$out/recordset-" "$found/corpus-recordset" "$here/corpus/recordset"
fuzz fuzz_history 20000 65536 "$out/history-" "$found/corpus-history" "$here/corpus/history"

failed=0
for entry in $pids; do
    target=${entry#*:}
    if wait "${entry%%:*}"; then
        echo "== $target: $(grep -E '^(Done|stat::number_of_executed_units)' "$out/$target.log" | tr '\n' ' ')"
    else
        echo "== $target failed:" >&2
        cat "$out/$target.log" >&2
        failed=1
    fi
done
exit "$failed"
