#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program with the accessibility bus of a private session bus, as a desktop with a
# screen reader has it: started before the program, which looks for it only at its start.
#   dbus-run-session -- tests/a11y-session.sh PROGRAM
set -euo pipefail
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
    sleep 0.05
done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
