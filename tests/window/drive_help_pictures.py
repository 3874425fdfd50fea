#!/usr/bin/env python3
"""The help buttons of the Welcome, Blend Mode, Copy Movie Clip and Copy
Button windows on a real X server: each has one, showing its question mark,
not its template's word "help".

`pellwick dialog ID --show` opens each window; the button's rectangle in the
window tree, cut from a screenshot, holds the question mark's blue.

Usage: drive_help_pictures.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)
HELP, MARK = 1674, bytes((30, 60, 170))

for dialog_id, title, name in ((4891, "Welcome", "welcome"), (4655, "Blend Mode", "blend-mode"),
                               (4627, "Copy Movie Clip", "copy-clip"), (4640, "Copy Button", "copy-button")):
    shown = ShownDialog(dialog_id, title)
    window = tree_window(title, 20)
    button = find_node(window, id=HELP, visible=True) if window else None
    if check(button is not None, f"{title} has its help button"):
        x, y, w, h = button["rect"]
        picture = crop(screenshot("root", name), x, y, w, h)
        check(MARK in {picture[i:i + 3] for i in range(0, len(picture), 3)},
              f"the help button of {title} shows its question mark")
    shown.end()

finish()
