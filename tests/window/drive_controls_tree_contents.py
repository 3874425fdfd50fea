#!/usr/bin/env python3
"""The "Tree Contents" dialog on a real X server, used as a user uses it.

`pellwick dialog 4769 --show` edits a Tree component's elements of its own:
Tree with Fruit (Apple, Pear) and Nuts. With the root selected, Del does
nothing; Down twice selects Nuts, "up" moves it before Fruit, "add" opens
"Tree Element" where the new element is named Seeds, Down and Del remove
Fruit with its elements. The JSON printed when the dialog is closed lists
the tree's items.

Usage: drive_controls_tree_contents.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)

out = subprocess.run([PELLWICK, "dialog", "4769", "--dpi", "96", "--layout", "-o", os.path.join(WORK, "layout.png")],
                     env=ENV, check=True, capture_output=True, text=True, timeout=60).stdout
layout = json.loads(out)
rects = {c["id"]: c["rect"] for c in layout["controls"]}
ox, oy = layout["clientOffset"]

program = Program("dialog", "4769", "--dpi", "96", "--show")
dialog = find_window("Tree Contents", timeout=30)
if not check(dialog is not None, "pellwick dialog 4769 --show shows Tree Contents"):
    program.process.kill()
    print(program.end()[1])
    sys.exit(1)
settle(1)
dialog = find_window("Tree Contents", timeout=5)


def click(control, dx=None, dy=None):
    left, top, right, bottom = rects[control]
    x = left + (dx if dx is not None else (right - left) // 2)
    y = top + (dy if dy is not None else (bottom - top) // 2)
    xdotool("mousemove", "--window", dialog, str(ox + x), str(oy + y), "click", "1")
    settle()


TREE, ADD, DELETE, UP = 1366, 1237, 1236, 1238
click(TREE, 40, 10)           # the root's label
click(DELETE)                 # disabled with the root selected
xdotool("key", "Down", "Down")  # Fruit (closed), then Nuts
settle()
click(UP)
click(ADD)
element = find_window("Tree Element", timeout=10)
if check(element is not None, "add opens Tree Element"):
    settle()
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", "Seeds")
    xdotool("key", "Return")
    settle(1)
dialog = find_window("Tree Contents", timeout=5)
click(TREE, 40, 10)  # the root, so the keys go to the tree
xdotool("key", "Down", "Down")  # Nuts, then Fruit
settle()
click(DELETE)
xdotool("key", "Escape")  # no OK or Cancel: the dialog ends as cancelled
try:
    out, err = program.process.communicate(timeout=60)
except subprocess.TimeoutExpired:
    program.process.kill()
    out, err = program.process.communicate()
check(program.process.returncode == 0, f"the dialog command ends with 0 ({program.process.returncode}) {err.strip()[-400:]}")
try:
    controls = {c["id"]: c for c in json.loads(out)["controls"]}
except (ValueError, KeyError):
    controls = {}
items = controls.get(TREE, {}).get("items")
check(items == ["Tree", "  Nuts", "    Seeds"],
      f"Nuts moved up, Seeds added under it, Fruit deleted with its elements ({items})")

if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
