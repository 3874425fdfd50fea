#!/usr/bin/env python3
"""The text tool's "Text and Font" dialog on a real X server.

Opens a document with one small red square, clicks the text tool on the
Tools palette and then the stage: the dialog asks for the text. Types a
word, chooses DejaVu Sans and types a size of 60 into the size box, presses OK, saves with Ctrl+S
and checks with `pellwick render` that the word is drawn at the click and at
that size (a 24-pixel text would be less than half as tall).

Usage: drive_textdialog.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)

svg = os.path.join(WORK, "square.svg")
with open(svg, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">'
            '<rect x="360" y="260" width="20" height="20" fill="#ff0000"/></svg>')
document = os.path.join(WORK, "square.zev")
subprocess.run([PELLWICK, "import", svg, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
before = render(document, None, "before")
program, window = open_document(document)

deadline = time.time() + 15
shown = None
while shown is None and time.time() < deadline:
    shown = stage_position(screenshot(window, "start"), before)
if not check(shown is not None, "the movie frame is found on the stage"):
    close_without_saving(program, window)
    finish()

# The text tool is the sixth button of the palette (second column, third row).
palette = find_window("Tools", 10)
check(palette is not None, "the Tools palette shows")
xdotool("mousemove", "--window", palette, str(1 + 28 + 14), str(1 + 2 * 28 + 14), "click", "1")
settle()

CLICK = (100, 150)
out = xdotool("getwindowgeometry", "--shell", window)
values = dict(line.split("=", 1) for line in out.split())
x = int(values["X"]) + shown[0] + CLICK[0]
y = int(values["Y"]) + shown[1] + CLICK[1]
xdotool("mousemove", str(x), str(y))
settle(0.2)
xdotool("click", "1")

dialog = find_window("Text and Font", 15)
if not check(dialog is not None, "a click on the stage opens Text and Font"):
    close_without_saving(program, window)
    finish()
# The text box takes the keys a moment after the dialog shows; the window
# found first may be replaced as it settles.
settle(1.0)
dialog = find_window("Text and Font", 5)
xdotool("type", "--delay", "20", "Hill")
# The face list is sorted: DejaVu Sans follows the first face, DejaVu Math.
click_control(dialog, 208, 1071)
xdotool("key", "Down", "Return")
settle()
# The size box holds at most three characters: cleared, then 60.
click_control(dialog, 208, 1073)
xdotool("key", "End", "BackSpace", "BackSpace", "BackSpace")
xdotool("type", "--delay", "20", "60")
settle()
click_control(dialog, 208, 1)
check(window_gone("Text and Font"), "OK closes the dialog")

check(save_by_keys(document), "Ctrl+S saves the document")
after = render(document, None, "after")
w, h, a = read_ppm(before)
_, _, b = read_ppm(after)
xs, ys = [], []
for row in range(h):
    for col in range(w):
        i = (row * w + col) * 3
        if a[i:i + 3] != b[i:i + 3]:
            xs.append(col)
            ys.append(row)
box = (min(xs), min(ys), max(xs), max(ys)) if xs else None
check(box is not None, "the saved document draws a new text")
if box:
    # "Hill" has no descender: from the top of its "l" to the baseline, about
    # three quarters of the em, and in pixels the size is the line's height
    # (60 gives an em of 51 in DejaVu Sans; 24 would give 16 pixels here).
    height = box[3] - box[1] + 1
    check(34 <= height <= 46, f"the text is drawn at size 60: {height} pixels tall ({box})")
    check(abs(box[0] - CLICK[0]) <= 12 and box[1] < CLICK[1] <= box[3] + 12,
          f"the text is drawn from the click {CLICK}: {box}")
with open(document, "rb") as f:
    check(b"Hill" in f.read(), "the saved document holds the typed text")

close_without_saving(program, window)
finish()
