#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test: the release build (a warning is an
# error) with its tests, the same suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# a fixed fuzzing round, the layout and clang-tidy gates, and then the real-window tests under
# Xvfb. The first four parts run side by side, each writing its log to build-logs/; the log of a
# part that fails is shown.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
jobs=$(nproc)
logs=build-logs
rm -rf "$logs"
mkdir -p "$logs"
started=$SECONDS

# Each part notes in its log how far into the run each step ends.
step() {
    "$@" && echo "== $* done at $((SECONDS - started)) s"
}
release() {
    step cmake --preset ci
    step cmake --build --preset ci -j "$jobs"
    step ctest --preset ci -j "$jobs"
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
# clang-format and clang-tidy over the whole tree; a finding fails the run.
lint() {
    step scripts/lint.sh
}
# Last, on a machine the offscreen suites no longer load: a real window manager's timing is
# the player's, not a test's.
real_windows() {
    step scripts/xvfb-tests.sh build-ci
}

failed=""
# run_parts PART...: runs them side by side and waits for all.
run_parts() {
    local part
    declare -A pids
    for part in "$@"; do
        echo "== $part: started, log in $logs/$part.log"
        "$part" >"$logs/$part.log" 2>&1 &
        pids[$part]=$!
    done
    for part in "$@"; do
        if wait "${pids[$part]}"; then
            echo "== $part: passed ($((SECONDS - started)) s since the start)"
        else
            failed="$failed $part"
            echo "== $part: FAILED; the end of its log:" >&2
            tail -n 150 "$logs/$part.log" >&2
        fi
    done
}

run_parts release sanitizers fuzzing lint
# Without a release build there is nothing to run in a real window.
if [ -x build-ci/Quillery/quillery ]; then
    run_parts real_windows
fi
# The closing line of each suite, so that the run's own output says what was run.
grep -h "tests passed, .* tests failed out of" "$logs"/*.log || true
if [ -n "$failed" ]; then
    echo "== failed:$failed" >&2
    exit 1
fi
echo "== every test passed in $((SECONDS - started)) s"
