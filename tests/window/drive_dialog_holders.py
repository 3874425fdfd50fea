#!/usr/bin/env python3
"""Dialogs that the program shows only inside another, or for a window that
serves them, run by `pellwick dialog ID --show` as the program runs them.

4330 (the empty option page) sits in a stand-in of the Tools palette:
Escape, which the page keeps to itself, ends the palette. 317 (the gradient
page) opens inside Shape Fill with "Gradient color" chosen: a click on the
page's Radial is kept, and Escape ends Shape Fill. 4596 (the Scenes palette)
lists the document's scene and ends on Escape as its close command.

Usage: drive_dialog_holders.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)

shown = ShownDialog(4330, "Tools")
controls = shown.end()
check(controls == {}, f"the empty page ends with its holder and has no controls ({controls})")

shown = ShownDialog(317, "Shape Fill")
LINEAR, RADIAL = 1196, 1197
shown.click(RADIAL, 5)
controls = shown.end()
check(controls.get(RADIAL, {}).get("check") == 1, f"a click on the page's Radial checks it ({controls.get(RADIAL)})")
check(controls.get(LINEAR, {}).get("check") == 0, f"and clears Linear ({controls.get(LINEAR)})")

shown = ShownDialog(4596, "Scenes")
TREE = 1330
controls = shown.end()
items = controls.get(TREE, {}).get("items", [])
check(len(items) == 2 and items[1].startswith("  "), f"the tree holds the root and the one scene under it ({items})")

finish()
