#!/usr/bin/env python3
"""The help buttons of the Welcome, Blend Mode, Copy Movie Clip, Copy
Button, Load Movie, Go to URL, AVI Export Screen Capture Options, Actions and
Sounds Overview, Personal Object/Script Library and Text and Font windows on
a real X server: each has one,
showing its question mark, not its template's word "help". And the
slide-show style's bar: its overlays
section button shows its caption whole.

`pellwick dialog ID --show` opens each window; the button's rectangle in the
window tree, cut from a screenshot, holds the question mark's blue. The
program started in the slide-show style shows the bar; the button's lowest
row of pixels inside its edge holds no ink.

Usage: drive_help_pictures.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK, settings={"nSkillLevel": 6268})
HELP, MARK = 1674, bytes((30, 60, 170))

for dialog_id, title, name in ((4891, "Welcome", "welcome"), (4655, "Blend Mode", "blend-mode"),
                               (4627, "Copy Movie Clip", "copy-clip"), (4640, "Copy Button", "copy-button"),
                               (348, "Load Movie", "load-movie"), (359, "Go to URL", "go-to-url"),
                               (4814, "AVI Export Screen Capture Options", "avi-capture"),
                               (396, "Actions and Sounds Overview", "actions-overview"),
                               (4885, "Personal Object/Script Library", "personal-library"),
                               (208, "Text and Font", "text-and-font")):
    shown = ShownDialog(dialog_id, title)
    window = tree_window(title, 20)
    button = find_node(window, id=HELP, visible=True) if window else None
    if check(button is not None, f"{title} has its help button"):
        x, y, w, h = button["rect"]
        picture = crop(screenshot("root", name), x, y, w, h)
        check(MARK in {picture[i:i + 3] for i in range(0, len(picture), 3)},
              f"the help button of {title} shows its question mark")
    shown.end()

program = Program()
OVERLAYS = 6269
button = wait_for(lambda t: find_node(t, id=OVERLAYS, visible=True), 30, "the slide-show bar shows its overlays button")
if button:
    settle()
    x, y, w, h = button["rect"]
    picture = crop(screenshot("root", "slide-show-bar"), x, y, w, h)
    # Inside the button's edge (its dark right column and bottom row).
    rows = [picture[r * w * 3:(r * w + w - 1) * 3] for r in range(h - 1)]
    inked = [r for r, row in enumerate(rows) if any(max(row[i:i + 3]) < 120 for i in range(0, len(row), 3))]
    check(inked and inked[-1] < h - 2, f"the words stop above the button's bottom (ink down to row {inked[-1:]} of {h})")
    check(len(inked) > 5, f"the caption is drawn ({len(inked)} rows of ink)")
# The program goes with the walk: its windows would stand in the next walk's way.
program.process.kill()
program.end()

finish()
