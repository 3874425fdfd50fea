#!/usr/bin/env python3
""""Onion Skinning Properties" on a real X server, used as a user uses it.

`pellwick dialog 355 --show` opens with onion skinning on and two frames
each way. Each count has its spin: a click on the upper arrow of the first
adds one frame (3), on the lower arrow of the second takes one (1). "-4"
typed over the first count leaves "0" with the caret after it, so a typed
"7" gives "07"; 300 typed into the second stays 300 past the spin's range.
A click on "Onion Skinning" turns the counts and their spins off.

Usage: drive_onion_skinning.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)
ON, BEFORE, AFTER, BEFORE_SPIN, AFTER_SPIN = 1251, 1252, 1253, 1254, 1255

shown = ShownDialog(355, "Onion Skinning Properties")
for spin, edit in ((BEFORE_SPIN, BEFORE), (AFTER_SPIN, AFTER)):
    check(spin in shown.controls, f"the dialog has spin {spin} beside count {edit}")
    if spin in shown.controls:
        left, top, right, bottom = shown.controls[spin]["rect"]
        check(left >= shown.controls[edit]["rect"][2] - 2, f"spin {spin} stands right of its count")


def spin_arrow(spin, up):
    left, top, right, bottom = shown.controls[spin]["rect"]
    shown.click(spin, (right - left) // 2, (bottom - top) // 4 if up else 3 * (bottom - top) // 4)


def type_over(edit, text):
    """A double click on the count chooses it, then the keys replace it."""
    left, top, right, bottom = shown.controls[edit]["rect"]
    x, y = shown.offset[0] + (left + right) // 2, shown.offset[1] + (top + bottom) // 2
    xdotool("mousemove", "--window", shown.window, str(x), str(y), "click", "--repeat", "2", "1")
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "60", "--", text)
    settle()


if BEFORE_SPIN in shown.controls and AFTER_SPIN in shown.controls:
    spin_arrow(BEFORE_SPIN, True)
    spin_arrow(AFTER_SPIN, False)
    screenshot(shown.window, "onion-spins")
controls = shown.end()
check(controls.get(BEFORE, {}).get("text") == "3", f"the upper arrow adds a frame before ({controls.get(BEFORE)})")
check(controls.get(AFTER, {}).get("text") == "1", f"the lower arrow takes a frame after ({controls.get(AFTER)})")

shown = ShownDialog(355, "Onion Skinning Properties")
type_over(AFTER, "300")
type_over(BEFORE, "-4")
tree = tree_window("Onion Skinning Properties", 10)
before = find_node(tree, id=BEFORE) if tree else None
check(before is not None and before.get("text") == "0", f"-4 leaves 0, not 40 ({before and before.get('text')})")
xdotool("type", "--delay", "60", "7")
settle()
shown.click(ON, 5)
controls = shown.end()
check(controls.get(BEFORE, {}).get("text") == "07", f"the caret stood after the 0 ({controls.get(BEFORE)})")
check(controls.get(AFTER, {}).get("text") == "300", f"300 stays past the spin's range ({controls.get(AFTER)})")
for id in (BEFORE, AFTER, BEFORE_SPIN, AFTER_SPIN):
    check(controls.get(id, {}).get("enabled") is False, f"control {id} is off with onion skinning off")

finish()
