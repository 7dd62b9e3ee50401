# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader announces as the focus moves: prints "ready" once it listens, then for
# each object of the program that gains the focus a line "ROLE<TAB>NAME", until stdin closes.
#   atspi_focus.py PROGRAM
import sys
import threading

import pyatspi
from gi.repository import GLib

program = sys.argv[1]


def focused(event):
    if event.detail1 != 1:
        return
    try:
        if event.host_application is None or event.host_application.name != program:
            return
        print(f"{event.source.getRoleName()}\t{event.source.name}", flush=True)
    except Exception as error:  # an object gone before it was asked is no announcement
        print(f"error\t{error}", flush=True)


def stop_when_stdin_closes():
    sys.stdin.read()
    GLib.idle_add(pyatspi.Registry.stop)


pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
threading.Thread(target=stop_when_stdin_closes, daemon=True).start()
GLib.idle_add(lambda: print("ready", flush=True) and False)
pyatspi.Registry.start()
