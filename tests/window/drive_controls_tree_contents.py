#!/usr/bin/env python3
"""The "Tree Contents" dialog on a real X server, used as a user uses it.

`pellwick dialog 4769 --show` edits a Tree component's elements of its own:
Tree with Fruit (Apple, Pear) and Nuts. The buttons carry their tips. With
the root selected only add and edit are enabled, and Del does nothing; Down
twice selects Nuts, "up" moves it before Fruit (then only down moves it),
"add" cancelled adds nothing, "add" again opens
"Tree Element" where the new element is named Seeds, which shows at once
under Nuts (an only child: neither up nor down); Down and Del remove Fruit with its elements. The JSON printed when the dialog is closed lists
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

TREE, ADD, DELETE, UP, EDIT, DOWN = 1366, 1237, 1236, 1238, 1240, 1239
TIPS = {ADD: "Add to tree list", EDIT: "Edit tree element", DELETE: "Delete tree element",
        UP: "Move tree element up", DOWN: "Move tree element down"}


def enabled(wanted, what):
    """Waits for the buttons enabled as `wanted` ({id: bool}) says."""
    seen = {}

    def state(tree):
        window = next((w for w in tree["windows"] if w["title"] == "Tree Contents" and w["visible"]), None)
        seen.update({i: (find_node(window, id=i) or {}).get("enabled") for i in wanted})
        return seen == wanted or None
    check(wait_for(state, 10) is not None, f"{what} ({seen})")


window = tree_window("Tree Contents")
tips = {i: (find_node(window, id=i) or {}).get("tip") for i in TIPS}
check(tips == TIPS, f"the buttons carry their tips ({tips})")
click(TREE, 40, 10)           # the root's label
enabled({ADD: True, EDIT: True, DELETE: False, UP: False, DOWN: False}, "the root can be edited, not moved or deleted")
click(DELETE)                 # disabled with the root selected
xdotool("key", "Down", "Down")  # Fruit (closed), then Nuts
settle()
click(UP)
enabled({UP: False, DOWN: True, DELETE: True}, "the first element moves down only")
click(ADD)
if check(find_window("Tree Element", timeout=10) is not None, "add opens Tree Element"):
    xdotool("key", "Escape")  # nothing added (the list at the end)
    check(window_gone("Tree Element"), "Escape cancels the new element")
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
xdotool("key", "Down", "Down")  # Nuts, Seeds under it
settle()
enabled({UP: False, DOWN: False, DELETE: True}, "an only child cannot move")
xdotool("key", "Down")  # Fruit
settle()
click(DELETE)
controls = shown.end()  # no OK or Cancel: the dialog ends as cancelled
items = controls.get(TREE, {}).get("items")
check(items == ["Tree", "  Nuts", "    Seeds"],
      f"Nuts moved up, Seeds added under it, Fruit deleted with its elements ({items})")
finish()
