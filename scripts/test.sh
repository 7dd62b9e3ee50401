#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test: the release build (a warning is an
# error) with its tests and the real-window tests under Xvfb, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a fixed fuzzing round. The three parts
# run side by side, each writing its log to build-logs/; the log of a part that fails is shown.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
jobs=$(nproc)
logs=build-logs
rm -rf "$logs"
mkdir -p "$logs"

# Each part notes in its log how far into the run each step ends.
step() {
    "$@" && echo "== $* done at $((SECONDS - started)) s"
}
release() {
    step cmake --preset ci
    step cmake --build --preset ci -j "$jobs"
    # The real-window tests run even when an offscreen one failed, so that one run tells all.
    local status=0
    step ctest --preset ci -j "$jobs" || status=1
    step scripts/xvfb-tests.sh build-ci || status=1
    return "$status"
}
sanitizers() {
    step cmake --preset asan
    step cmake --build --preset asan -j "$jobs"
    step ctest --preset asan -j "$jobs"
}
# A fixed round; set QUILLERY_FUZZ_SECONDS for a search.
fuzzing() {
    step fuzz/run-fuzz.sh ${QUILLERY_FUZZ_SECONDS:+"$QUILLERY_FUZZ_SECONDS"}
}

started=$SECONDS
declare -A pids
for part in release sanitizers fuzzing; do
    echo "== $part: started, log in $logs/$part.log"
    "$part" >"$logs/$part.log" 2>&1 &
    pids[$part]=$!
done

failed=""
for part in release sanitizers fuzzing; do
    if wait "${pids[$part]}"; then
        echo "== $part: passed ($((SECONDS - started)) s since the start)"
    else
        failed="$failed $part"
        echo "== $part: FAILED; the end of its log:" >&2
        tail -n 150 "$logs/$part.log" >&2
    fi
done
if [ -n "$failed" ]; then
    echo "== failed:$failed" >&2
    exit 1
fi
echo "== every test passed in $((SECONDS - started)) s"
