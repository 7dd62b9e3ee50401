# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader sees of a program: finds the push button of a name in the program's
# AT-SPI tree and prints its place on the screen ("x y width height"), or presses it.
#   atspi_button.py PROGRAM BUTTON extents|press
import sys

import pyatspi


def find(node, name, depth=0):
    if node is None or depth > 60:
        return None
    if node.getRoleName() == "push button" and node.name == name:
        return node
    for child in node:
        found = find(child, name, depth + 1)
        if found is not None:
            return found
    return None


program, name, what = sys.argv[1:4]
apps = [app for app in pyatspi.Registry.getDesktop(0) if app is not None and app.name == program]
if not apps:
    sys.exit(f"no program {program} on the accessibility bus")
button = find(apps[0], name)
if button is None:
    sys.exit(f"no button {name} in {program}")
if what == "press":
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        sys.exit(f"the button {name} offers {names}")
    action.doAction(names.index("Press"))
else:
    extents = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(extents.x, extents.y, extents.width, extents.height)
