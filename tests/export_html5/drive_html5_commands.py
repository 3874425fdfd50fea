#!/usr/bin/env python3
"""The HTML5 style's way back to a Flash export, on a real X server: File >
Export/Publish Movie > As Flash Animation by the menu's keys warns what
such an export loses, then asks for the movie's and the page's names and
writes both.

Usage: drive_html5_commands.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev WINDOW_DRIVER_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import sys
import time

sys.path.insert(0, sys.argv[5])
from window_driver import *  # noqa: E402,F401,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
_find_window = find_window


def find_window(title, timeout=10):  # noqa: F811
    """A window found is one whose program has gone quiet: boxes show
    before they take the keys this walk sends them at once."""
    window = _find_window(title, timeout)
    if window:
        settle()
    return window

start(PELLWICK, XVFB_DIR, WORK)


def menu_keys(*sequence):
    """Keys for an open drop-down, at a user's pace: each is a window of its own."""
    for key in sequence:
        xdotool("key", key)
        settle(0.8)


def answer_prompt(title, path):
    """Types `path` into the file prompt of that title and presses Enter."""
    if not check(find_window(title, timeout=15) is not None, f"the prompt {title} shows"):
        return
    settle()
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "5", path)
    xdotool("key", "Return")
    settle(1.0)


document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
program, window = open_document(document)
# The HTML5 key-frame style's File menu opens on New; seven Downs pass Open,
# Save, Save As and the three imports to Export/Publish Movie, whose
# submenu opens on Return on its first entry; the fifth is the new one. A
# click on the empty stage first gives the main window the keys; on a
# loaded machine a key may still go astray, so the walk is tried again.
warning = None
for attempt in range(3):
    xdotool("mousemove", "--window", window, "200", "700", "click", "1")
    settle(0.8)
    xdotool("mousemove", "1279", "1023")
    settle(0.3)
    menu_keys("F10", *["Down"] * 7, "Return", *["Down"] * 4, "Return")
    warning = find_window("Pellwick", timeout=10)
    if warning:
        break
    menu_keys("Escape", "Escape", "Escape")
if check(warning is not None, "As Flash Animation warns first"):
    settle(1.0)
    xdotool("key", "Return")
swf, page = os.path.join(WORK, "site", "movie.swf"), os.path.join(WORK, "site", "movie.html")
os.makedirs(os.path.dirname(swf))
answer_prompt("Save swf file as", swf)
answer_prompt("Save web page as", page)
deadline = time.time() + 20
while time.time() < deadline and not (os.path.exists(swf) and os.path.exists(page)):
    time.sleep(0.2)
check(os.path.exists(swf) and open(swf, "rb").read(3) in (b"FWS", b"CWS"), "the movie is written as a SWF file")
check(os.path.exists(page) and "movie.swf" in open(page, encoding="latin-1").read(), "its page embeds it")
# The prompts took the keys: the stage gets them back before Alt+F4.
xdotool("mousemove", "--window", window, "200", "700", "click", "1")
settle(0.8)
close_without_saving(program, window)
finish()
