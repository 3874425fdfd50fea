#!/usr/bin/env python3
"""The recovery copy of unsaved work, on a real X server.

Opens STEPS.zev (three shapes in each of two key frames), deletes the
ellipse of the first key frame and steps to the next key frame, which
writes the recovery copy into the user's data folder (the document itself
stays as it was). The program is then killed. Started again, it offers the
copy; Yes opens it with the change, under the document's own name, so
Ctrl+S writes the document without the ellipse in its first key frame. A
clean exit leaves nothing in the recovery folder, and the next start asks
nothing. A program killed before it had anything to keep leaves only its
lock, which the next program takes away.

Usage: drive_recovery.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import glob
import os
import shutil
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa
import window_driver as wd  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
original = open(document, "rb").read()
ELLIPSE = "3377390"  # the ellipse's border colour in the file
RECOVERY = os.path.join(ENV["XDG_DATA_HOME"], "pellwick", "recovery")


def key_frames(path):
    """Per key frame, the border colours of its shapes, in order."""
    text = open(path, "rb").read().replace(b"\r", b"").decode("latin-1")
    frames = []
    for part in text.split("$kf$\n")[1:]:
        lines = part.split("\n")
        frames.append([lines[i + 1] for i, line in enumerate(lines) if line == "$bc$"])
    return frames


def copies():
    return glob.glob(os.path.join(RECOVERY, "recovery-*.zev"))


def left_in_recovery():
    return sorted(os.listdir(RECOVERY)) if os.path.isdir(RECOVERY) else []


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
xdotool("key", "Delete")
settle()
xdotool("key", "Next")  # the next key frame: the change goes into the copy
deadline = time.time() + 20
while not copies() and time.time() < deadline:
    time.sleep(0.1)
check(len(copies()) == 1, f"a changed document has its recovery copy ({copies()})")
check(open(document, "rb").read() == original, "the document itself is untouched")
program.process.send_signal(signal.SIGKILL)
program.end()
check(len(copies()) == 1, "the copy outlives the program")

# Started again: the copy is offered, Yes opens it.
program = Program()
wd._close_welcome()  # the start-up's welcome window comes before the offer
question = find_window("Pellwick", timeout=30)
if check(question is not None, "the next start offers the recovered copy"):
    settle(1.0)
    xdotool("key", "y")
window = find_window("steps.zev - Pellwick", timeout=30)
check(window is not None, "the copy opens under the document's own name")
if window:
    settle()
    check(save_by_keys(document), "Ctrl+S saves it to the document")
    frames = key_frames(document)
    check(len(frames) == 2 and ELLIPSE not in frames[0] and ELLIPSE in frames[1],
          f"the saved document holds the change ({frames})")
    close_without_saving(program, window)
check(not left_in_recovery(), f"a clean exit leaves nothing in the recovery folder ({left_in_recovery()})")

# Nothing left: the next start asks nothing. Killed with nothing changed,
# it leaves its lock alone.
program = Program(document)
window = find_window("steps.zev - Pellwick", timeout=30)
check(window is not None and not showing("Pellwick"), "no question without a copy")
program.process.send_signal(signal.SIGKILL)
program.end()
check(left_in_recovery() == [f"recovery-{program.process.pid}.lock"],
      f"a program killed unchanged leaves its lock ({left_in_recovery()})")
program = Program(document)
window = find_window("steps.zev - Pellwick", timeout=30)
check(window is not None and not showing("Pellwick"), "a lock alone is no copy to offer")
if window:
    close_without_saving(program, window)
check(not left_in_recovery(), f"the next program takes the lock away ({left_in_recovery()})")
finish()
