#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test: the release build, the same suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the real-window tests under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
jobs=$(nproc)

for preset in release asan; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    echo "== $preset tests"
    ctest --preset "$preset" -j "$jobs"
done

echo "== real-window tests"
scripts/xvfb-tests.sh build

echo "== fuzzing the book line reader, the score table and the game history (a fixed round; set QUILLERY_FUZZ_SECONDS for a search)"
fuzz/run-fuzz.sh ${QUILLERY_FUZZ_SECONDS:+"$QUILLERY_FUZZ_SECONDS"}
