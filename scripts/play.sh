#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and playing need, if missing, builds the application folder of a
# release and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "There is no display to show the game on: start it from a graphical session (DISPLAY or WAYLAND_DISPLAY is unset)." >&2
    exit 1
fi

scripts/install-deps.sh play
cmake --preset release >/dev/null
cmake --build --preset release --target quillery_folder
exec build/Quillery/quillery
