#!/usr/bin/env python3
"""The "Tree Contents" dialog on a real X server, used as a user uses it.

`pellwick dialog 4769 --show` edits a Tree component's elements of its own:
Tree with Fruit (Apple, Pear) and Nuts. With the root selected, Del does
nothing; Down twice selects Nuts, "up" moves it before Fruit, "add" opens
"Tree Element" where the new element is named Seeds, which shows at once
under Nuts; Down (past Seeds) and Del remove Fruit with its elements. The JSON printed when the dialog is closed lists
the tree's items.

Usage: drive_controls_tree_contents.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)
shown = ShownDialog(4769, "Tree Contents")
click = shown.click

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
# Nuts opened to show the new Seeds.
click(TREE, 40, 10)  # the root
xdotool("key", "Down", "Down", "Down")  # Nuts, Seeds under it, then Fruit
settle()
click(DELETE)
controls = shown.end()  # no OK or Cancel: the dialog ends as cancelled
items = controls.get(TREE, {}).get("items")
check(items == ["Tree", "  Nuts", "    Seeds"],
      f"Nuts moved up, Seeds added under it, Fruit deleted with its elements ({items})")
finish()
