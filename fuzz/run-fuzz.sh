#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the book line reader, the score-table layer and the game history's reader over their
# seed corpora. Built with clang and libFuzzer here, apart from the project's GCC build.
#
#   run-fuzz.sh            a fixed round: the same seed and number of inputs every time, so that
#                          a failure in the test command shows again on any machine
#   run-fuzz.sh SECONDS    a search of that many seconds per target from a new random seed
set -eu

seconds=${1:-}
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${FUZZ_BUILD_DIR:-"$root/build-fuzz"}
mkdir -p "$out"
flags="-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined"

# shellcheck disable=SC2046,SC2086 # pkg-config and the flags are several words on purpose
clang++ $flags -I"$root" "$here/fuzz_booklines.cpp" "$root/bookinfo/booklines.cpp" \
    $(pkg-config --cflags --libs Qt6Core) -o "$out/fuzz_booklines"

# The layer is linked with the target's own fatalError, which ends one input instead of the process.
# shellcheck disable=SC2046,SC2086
clang++ $flags -I"$root" "$here/fuzz_recordset.cpp" "$root/scores/dao.cpp" "$root/scores/scoretable.cpp" \
    $(pkg-config --cflags --libs Qt6Core Qt6Sql) -o "$out/fuzz_recordset"

# shellcheck disable=SC2046,SC2086
clang++ $flags -I"$root" "$here/fuzz_history.cpp" "$root/learn/history.cpp" "$root/learn/gamefigures.cpp" \
    "$root/game/gamerecord.cpp" "$root/learn/schedule.cpp" "$root/game/books.cpp" "$root/game/practice.cpp" \
    "$root/game/sections.cpp" "$root/game/timetext.cpp" \
    "$root/scores/dao.cpp" $(pkg-config --cflags --libs Qt6Core Qt6Gui Qt6Sql) -o "$out/fuzz_history"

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

# The seeds in the source tree stay as they are.
# shellcheck disable=SC2046 # budget gives one or two words
"$out/fuzz_booklines" $(budget 100000) -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/" "$found/corpus" "$here/corpus/booklines"
# shellcheck disable=SC2046
"$out/fuzz_recordset" $(budget 20000) -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/recordset-" "$found/corpus-recordset" "$here/corpus/recordset"
# shellcheck disable=SC2046
"$out/fuzz_history" $(budget 20000) -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/history-" "$found/corpus-history" "$here/corpus/history"
