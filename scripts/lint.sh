#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tools as gates: every C++ file of the tree in the layout of .clang-format, and clang-tidy's
# checks of .clang-tidy clean over every C++ source file of the tree.
#   scripts/lint.sh BUILD_DIR
# BUILD_DIR is a finished build of the project: its compile database gives each file's flags and
# the sources include what its moc wrote. The fuzz targets, a project of their own, are only
# configured (in build-lint/fuzz) for theirs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:?usage: scripts/lint.sh BUILD_DIR}" && pwd)

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format-14 --dry-run --Werror "${sources[@]}"
echo "clang-format: ${#sources[@]} files in layout"

lint=build-lint
mkdir -p "$lint"
cmake -S fuzz -B "$lint/fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# One compile command for each source file of the tree: a file built into several programs is
# checked once, nothing that moc or rcc wrote is checked, and a file in neither database fails
# the gate. The longest files come first, so that none starts last while the other cores idle.
git ls-files -z '*.cpp' | python3 -c '
import json, os, sys
files = [os.path.abspath(name) for name in sys.stdin.read().split("\0") if name]
commands = {}
output, databases = sys.argv[1], sys.argv[2:]
for database in databases:
    for entry in json.load(open(database)):
        commands.setdefault(os.path.join(entry["directory"], entry["file"]), entry)
missing = [name for name in files if name not in commands]
if missing:
    sys.exit("clang-tidy: no compile command for " + ", ".join(missing))
files.sort(key=os.path.getsize, reverse=True)
json.dump([commands[name] for name in files], open(output, "w"), indent=1)
print("\n".join(files))
' "$lint/compile_commands.json" "$build/compile_commands.json" "$lint/fuzz/compile_commands.json" >"$lint/files"
xargs -P "$(nproc)" -n 1 clang-tidy-14 -p "$lint" --quiet <"$lint/files" >"$lint/tidy.log" 2>&1 || true
if grep -qE '(warning|error): ' "$lint/tidy.log"; then
    grep -E -A3 '(warning|error): ' "$lint/tidy.log" >&2
    echo "clang-tidy: the findings above" >&2
    exit 1
fi
echo "clang-tidy: no finding in $(wc -l <"$lint/files") files"
