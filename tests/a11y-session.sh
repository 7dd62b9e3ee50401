#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on an X server of its own (scripts/with-xvfb.sh) with the accessibility
# bus of a private session bus, as a desktop with a screen reader has it: the bus is started
# before the program, which looks for it only at its start.
#   tests/a11y-session.sh matchbox|openbox PROGRAM [ARGUMENT...]
set -euo pipefail
if [ -z "${QUILLERY_A11Y_SESSION:-}" ]; then
    export QUILLERY_A11Y_SESSION=1
    exec "$(dirname "$0")/../scripts/with-xvfb.sh" "$1" dbus-run-session -- "$0" "$@"
fi
shift  # the window manager, already running
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
    sleep 0.05
done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
