#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test: the release build (a warning is an
# error) with its tests, the real-window tests under Xvfb on that build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, a fixed fuzzing round, and the layout and
# clang-tidy gates. The parts run side by side, each writing its log to build-logs/; the log of
# a part that fails is shown.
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
# The parts that run on the release build start on it as soon as it is there, each told through
# a pipe of its own, which it reads before anything else.
on_release=(real_windows lint)
for part in "${on_release[@]}"; do
    mkfifo "$logs/$part.release"
done
tell_release() {
    local part
    for part in "${on_release[@]}"; do
        echo "$1" >"$logs/$part.release"
    done
}
wait_for_release() {
    local release
    read -r release <"$logs/$1.release"
    [ "$release" = built ] || { echo "no release build to run on"; return 1; }
}
release() {
    if step cmake --preset ci && step cmake --build --preset ci -j "$jobs"; then
        tell_release built
    else
        tell_release failed
        return 1
    fi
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
# clang-format and clang-tidy over the whole tree, with the release build's compile commands; a
# finding fails the run. The largest part of the run's work and the one that waits on nothing,
# it yields the cores to the parts whose tests wait on a clock or a window manager.
lint() {
    wait_for_release lint
    renice -n 10 -p "$BASHPID" >/dev/null
    step scripts/lint.sh build-ci
}
# Each of these waits for what the window manager has done, not for a time, so the other
# parts may load the machine meanwhile.
real_windows() {
    wait_for_release real_windows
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

run_parts release real_windows sanitizers fuzzing lint
# The closing line of each suite, so that the run's own output says what was run.
grep -h "tests passed, .* tests failed out of" "$logs"/*.log || true
if [ -n "$failed" ]; then
    echo "== failed:$failed" >&2
    exit 1
fi
echo "== every test passed in $((SECONDS - started)) s"
