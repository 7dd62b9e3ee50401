#!/bin/sh
# Fuzzes the book line reader for the given number of seconds (default 30) over the seed
# corpus. Built with clang and libFuzzer here, apart from the project's GCC build.
set -eu

seconds=${1:-30}
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${FUZZ_BUILD_DIR:-"$root/build-fuzz"}
mkdir -p "$out/corpus"

# shellcheck disable=SC2046 # pkg-config prints several words on purpose
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root" "$here/fuzz_booklines.cpp" "$root/bookinfo/booklines.cpp" \
    $(pkg-config --cflags --libs Qt6Core) -o "$out/fuzz_booklines"

# New inputs go to a corpus in the build folder; the seeds in the source tree stay as they are.
"$out/fuzz_booklines" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/" "$out/corpus" "$here/corpus/booklines"
