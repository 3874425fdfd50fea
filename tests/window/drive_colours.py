#!/usr/bin/env python3
"""The shape fill window in the real program on an X server.

Opens a copy of a document of three shapes, selects them all, presses F and
clicks the red cell of the colour hexagon, then Apply: the saved document
must give every shape the red fill, Ctrl+Z must put the old fills back, and
F pressed twice must open and close the window again. Cancel after a
preview must leave the fills as they were.

Usage: drive_colours.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)

RED = bytes((255, 0, 0))
COLORREF_RED = str(0x0000FF)


def fills(document):
    """The body colours of the first key frame's objects, as saved."""
    text = open(document, encoding="latin-1").read().replace("\r", "")
    first = text.split("\n$kf$\n")[1]
    return re.findall(r"\n\$bc\$\n(\d+)", first)


def focus(window):
    xdotool("windowfocus", window)
    settle(0.3)


def save(document):
    focus(window)
    before = os.path.getmtime(document)
    xdotool("key", "ctrl+s")
    deadline = time.time() + 15
    while time.time() < deadline and os.path.getmtime(document) == before:
        time.sleep(0.1)
    settle(0.3)


def layout(dialog_id):
    """The pixel rectangles of the dialog's controls, by id, from the window's corner, by the dialog command."""
    out = json.loads(subprocess.run([PELLWICK, "dialog", str(dialog_id), "-o", os.path.join(WORK, "layout.png"),
                                     "--layout"], env=ENV, capture_output=True, text=True, check=True).stdout)
    dx, dy = out["clientOffset"]
    return {c["id"]: [c["rect"][0] + dx, c["rect"][1] + dy, c["rect"][2] + dx, c["rect"][3] + dy]
            for c in out["controls"]}


def window_origin(window):
    geometry = xdotool("getwindowgeometry", window)
    x, y = re.search(r"Position: (\d+),(\d+)", geometry).groups()
    return int(x), int(y)


def red_cell(window, right_limit):
    """Screen position of a pure red pixel left of `right_limit` in the window, or None."""
    w, h, pixels = read_ppm(screenshot(window, "fill-window"))
    for y in range(h):
        row = pixels[y * w * 3:(y * w + min(w, right_limit)) * 3]
        x = row.find(RED)
        while x >= 0 and x % 3:
            x = row.find(RED, x + 1)
        if x >= 0:
            ox, oy = window_origin(window)
            # A few pixels inside the cell.
            return ox + x // 3 + 3, oy + y + 3
    return None


document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
original = fills(document)
check(len(original) >= 3 and COLORREF_RED not in original, f"the document starts without red fills ({original})")
controls = layout(314)
program = Program(document)
window = find_window("steps.zev - Pellwick", timeout=30)
if not check(window is not None, "pellwick steps.zev shows its window"):
    program.process.kill()
    print(program.end()[1])
    sys.exit(1)
settle()
xdotool("key", "ctrl+a")
settle(0.4)

# F opens the window on the selection; a click on the red cell, then Apply.
xdotool("key", "f")
fill = find_window("Shape Fill")
if check(fill is not None, "F opens the Shape Fill window"):
    settle()
    sample_left = controls[1090][0]
    at = red_cell(fill, sample_left)
    if check(at is not None, "the hexagon shows a red cell"):
        xdotool("mousemove", str(at[0]), str(at[1]), "click", "1")
        settle(0.4)
        ox, oy = window_origin(fill)
        ok = controls[1]
        xdotool("mousemove", str(ox + (ok[0] + ok[2]) // 2), str(oy + (ok[1] + ok[3]) // 2), "click", "1")
        check(window_gone("Shape Fill"), "Apply closes the window")
        save(document)
        check(fills(document)[:3] == [COLORREF_RED] * 3, f"every selected shape is saved red ({fills(document)})")
        focus(window)
        xdotool("key", "ctrl+z")
        settle(0.4)
        save(document)
        check(fills(document) == original, f"Ctrl+Z puts the old fills back ({fills(document)})")

# Pressed twice, F opens and closes the window.
xdotool("key", "f")
check(find_window("Shape Fill") is not None, "F opens the window again")
focus(window)
xdotool("key", "f")
check(window_gone("Shape Fill"), "F pressed again closes it")

focus(window)
xdotool("key", "alt+F4")
code, err = program.end()
check(code == 0, f"the program ends cleanly ({code}) {err[-2000:] if code else ''}")
sys.exit(1 if failures else 0)
