#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the book line reader, the score-table layer and the game history's reader for the given number of seconds each
# (default 30) over their seed corpora. Built with clang and libFuzzer here, apart from the
# project's GCC build.
set -eu

seconds=${1:-30}
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${FUZZ_BUILD_DIR:-"$root/build-fuzz"}
mkdir -p "$out/corpus" "$out/corpus-recordset" "$out/corpus-history"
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
    "$root/learn/gamerecord.cpp" "$root/learn/schedule.cpp" "$root/game/books.cpp" "$root/game/practice.cpp" \
    "$root/game/sections.cpp" "$root/game/timetext.cpp" \
    "$root/scores/dao.cpp" $(pkg-config --cflags --libs Qt6Core Qt6Gui Qt6Sql) -o "$out/fuzz_history"

# New inputs go to a corpus in the build folder; the seeds in the source tree stay as they are.
"$out/fuzz_booklines" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/" "$out/corpus" "$here/corpus/booklines"
"$out/fuzz_recordset" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/recordset-" "$out/corpus-recordset" "$here/corpus/recordset"
"$out/fuzz_history" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/history-" "$out/corpus-history" "$here/corpus/history"
