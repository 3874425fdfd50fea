#!/usr/bin/env python3
"""A selection kept across key frames, on a real X server.

Opens a document of two key frames holding the same three shapes, selects
the ellipse with a click in the first, steps (Play > Single Step, ">") to
the second key frame and presses Delete there: with "Retain selections on changing key
frames" on (the default) the ellipse is selected there, so Ctrl+S saves the
second key frame without it and the first with all three shapes.

Usage: drive_retain_selection.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
ELLIPSE = "3377390"  # the ellipse's border colour in the file


def key_frames(path):
    """Per key frame, the border colours of its shapes, in order."""
    text = open(path, "rb").read().replace(b"\r", b"").decode("latin-1")
    frames = []
    for part in text.split("$kf$\n")[1:]:
        lines = part.split("\n")
        frames.append([lines[i + 1] for i, line in enumerate(lines) if line == "$bc$"])
    return frames


before = key_frames(document)
check(len(before) == 2 and before[0] == before[1] and ELLIPSE in before[1], f"the document as expected ({before})")

program, window = open_document(document)
expected = render(document, 1, "render1")
origin, deadline = None, time.time() + 15
while origin is None and time.time() < deadline:
    origin = stage_position(screenshot(window, "frame1"), expected)
    time.sleep(0.3)
if not check(origin is not None, "the stage shows frame 1"):
    close_without_saving(program, window)
    finish()


def click(x, y):
    xdotool("mousemove", "--window", window, str(origin[0] + x), str(origin[1] + y))
    settle(0.15)
    xdotool("click", "1")
    settle(0.4)


click(5, 5)  # empty stage: the keys go to the main window
xdotool("key", "space")  # Select/Move
settle()
click(200, 120)  # inside the ellipse
menu_command("Play", "Single Step")
for _ in range(5):  # four in-between frames, then the second key frame
    xdotool("key", "greater")
    time.sleep(0.2)
settle()
xdotool("key", "Delete")
settle()
check(save_by_keys(document), "Ctrl+S saves")
after = key_frames(document)
check(len(after) == 2 and after[0] == before[0], f"the first key frame keeps its three shapes ({after})")
check(len(after) == 2 and ELLIPSE not in after[1] and len(after[1]) == len(before[1]) - 1,
      f"Delete in the second key frame removed the ellipse selected in the first ({after})")

close_without_saving(program, window)
finish()
