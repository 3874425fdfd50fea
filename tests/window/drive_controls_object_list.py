#!/usr/bin/env python3
"""The List of Objects on a real X server, used as a user uses it.

Opens SCORE.zev (objects S1, S2, S3 in key frame 1) and F9 shows the list:
under the root "Objects" one row per object, and a tick beside each object
selected on the stage. A click on a row selects that object on the stage
(one tick), a Ctrl+click adds another (two ticks); a click on the empty work
area clears the stage's selection (no tick) and Ctrl+A there selects every
object (a tick beside each of the three rows); after five Shift+Down moves
of them a click on a row again selects that one object. Cut, Copy and Delete wait for
a selection, "to file" for a copy.

Usage: drive_controls_object_list.py PELLWICK XVFB_DIR WORK_DIR SCORE.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, SCORE = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)
TICK = bytes((32, 32, 32))
# The list's Cut, Copy, "to file" and Delete buttons.
BUTTONS = {"Cut": 1369, "Copy": 1370, "to file": 1372, "Delete": 1373}

# Where the tree's rows lie in the window, as the program lays the list out.
out = subprocess.run([PELLWICK, "dialog", "455", "--dpi", "96", "--layout", "-o", os.path.join(WORK, "layout.png")],
                     env=ENV, check=True, capture_output=True, text=True, timeout=60).stdout
layout = json.loads(out)
tree = next(c for c in layout["controls"] if c["class"] == "SysTreeView32")
ox, oy = layout["clientOffset"]
row_height = tree["rowHeight"]


def row_y(row):
    """The middle of a row (0: the root) in the window."""
    return oy + tree["rect"][1] + 1 + row * row_height + row_height // 2


def buttons_enabled(wanted, what):
    """Waits until the list's buttons are enabled as `wanted` says (name: bool)."""
    seen = {}

    def state(tree):
        node = next((w for w in tree["windows"] if w["title"] == "Objects" and w["visible"]), None)
        seen.update({name: (find_node(node, id=ident) or {}).get("enabled") for name, ident in BUTTONS.items()})
        return all(seen[name] == on for name, on in wanted.items()) or None
    got = wait_for(state, 10)
    check(got is not None, f"{what}: the list's buttons enabled as {wanted} ({seen})")


def ticks(objects, name, count, timeout=10):
    """The rows with a tick, waiting up to `timeout` for `count` of them."""
    deadline = time.time() + timeout
    while True:
        left, right = ox + tree["rect"][0], ox + tree["rect"][2]
        # Within the tree, and taller than the single-pixel lines of the window's frame.
        found = [b for b in bands([(x, y) for x, y in where(screenshot(objects, name), TICK) if left < x < right])
                 if b[1] - b[0] >= 4]
        if len(found) == count or time.time() > deadline:
            return found
        settle()


document = os.path.join(WORK, "score.zev")
shutil.copy(SCORE, document)
program, window = open_document(document)
work_area = ("mousemove", "--window", window, "600", "150", "click", "1")
xdotool(*work_area)
settle()
xdotool("key", "F9")
objects = find_window("Objects", timeout=15)
if objects is None:  # the key reached the window before it was ready for it
    xdotool(*work_area)
    settle()
    xdotool("key", "F9")
    objects = find_window("Objects", timeout=15)
if check(objects is not None, "F9 opens the List of Objects"):
    settle(1)
    check(ticks(objects, "none", 0) == [], "no tick before anything is selected")
    buttons_enabled({"Cut": False, "Copy": False, "Delete": False, "to file": False}, "nothing selected")
    label_x = str(ox + tree["rect"][0] + 34)
    xdotool("mousemove", "--window", objects, label_x, str(row_y(2)), "click", "1")
    settle(1)
    one = ticks(objects, "one", 1)
    check(len(one) == 1 and one[0][0] <= row_y(2) <= one[0][1] + 2,
          f"a click on the second object's row selects it on the stage: its tick ({one}, row at {row_y(2)})")
    buttons_enabled({"Cut": True, "Copy": True, "Delete": True, "to file": False}, "one object selected")
    xdotool("key", "ctrl+c")
    buttons_enabled({"Copy": True, "to file": True}, "after Ctrl+C")
    xdotool("mousemove", "--window", objects, label_x, str(row_y(3)))
    xdotool("keydown", "ctrl", "click", "1", "keyup", "ctrl")
    settle(1)
    two = ticks(objects, "two", 2)
    check(len(two) == 2, f"a Ctrl+click on the third row adds its object: two ticks ({two})")
    xdotool(*work_area)
    settle(1)
    check(ticks(objects, "cleared", 0) == [], "a click on the empty work area clears the ticks")
    xdotool("key", "ctrl+a")
    settle(1)
    three = ticks(objects, "all", 3)
    check(len(three) == 3, f"Ctrl+A on the stage ticks every object's row ({three})")
    # Shift+Down moves the selection 10 pixels as a step of its own: more
    # steps than the undo depth drop the oldest states and their records,
    # which the list then must no longer show.
    for _ in range(5):
        xdotool("key", "shift+Down")
        settle()
    xdotool("mousemove", "--window", objects, label_x, str(row_y(2)), "click", "1")
    settle(1)
    if check(program.running(), "the program still runs after a click on the list that follows five moves"):
        moved = ticks(objects, "after-moves", 1)
        check(len(moved) == 1, f"after five Shift+Down moves a click on the second row selects it alone ({moved})")
    close_without_saving(program, window)
else:
    program.process.kill()
    print(program.end()[1])

finish()
