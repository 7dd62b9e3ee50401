#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tools as gates: every C++ file of the tree in the layout of .clang-format, and clang-tidy's
# checks of .clang-tidy clean over every file of the project's own folders. Configures a build
# folder of its own (build-lint/) for the compile database, so that it runs beside the builds.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format-14 --dry-run --Werror "${sources[@]}"
echo "clang-format: ${#sources[@]} files in layout"

cmake -S . -B build-lint -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# The sources include what moc writes; nothing else needs building.
mapfile -t generated < <(ninja -C build-lint -t targets all | grep -oE '^[A-Za-z0-9_]+_autogen:' | tr -d :)
ninja -C build-lint "${generated[@]}" >/dev/null
folders='app|game|ui|scores|bookinfo|learn|store|classdb|classui|sim|tests|bench|assets'
run-clang-tidy-14 -p build-lint -j "$(nproc)" -quiet "$PWD/($folders)/.*\.cpp$" >build-lint/tidy.log 2>&1 || true
if grep -qE '(warning|error): ' build-lint/tidy.log; then
    grep -E -A3 '(warning|error): ' build-lint/tidy.log >&2
    echo "clang-tidy: the findings above" >&2
    exit 1
fi
echo "clang-tidy: no finding"
