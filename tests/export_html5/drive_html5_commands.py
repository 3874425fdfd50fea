#!/usr/bin/env python3
"""The HTML5 style's exports on a real X server, by the menu's keys: File >
Export/Publish Movie > As Html5 Web Page... asks for the page's name and
writes the page that `pellwick export --html5` writes; As Flash Animation
warns what such an export loses, then asks for the movie's and the page's
names and writes both.

Usage: drive_html5_commands.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev WINDOW_DRIVER_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import filecmp
import os
import shutil
import subprocess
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


def export_entry(downs):
    """Runs the entry of File > Export/Publish Movie that many Downs below
    the first. The HTML5 key-frame style's File menu opens on New; seven
    Downs pass Open, Save, Save As and the three imports to Export/Publish
    Movie, whose submenu opens on Return on its first entry. A click on the
    empty stage first gives the main window the keys."""
    xdotool("mousemove", "--window", window, "200", "700", "click", "1")
    settle(0.8)
    xdotool("mousemove", "1279", "1023")
    settle(0.3)
    menu_keys("F10", *["Down"] * 7, "Return", *["Down"] * downs, "Return")


document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
program, window = open_document(document)

# As Html5 Web Page..., the submenu's first entry; on a loaded machine a key
# may still go astray, so the walk is tried again.
web = os.path.join(WORK, "web")
os.makedirs(web)
page_prompt = None
for attempt in range(3):
    export_entry(0)
    page_prompt = find_window("Save Html5 file as", timeout=10)
    if page_prompt:
        break
    menu_keys("Escape", "Escape", "Escape")
check(page_prompt is not None, "As Html5 Web Page... asks for the page's name")
answer_prompt("Save Html5 file as", os.path.join(web, "steps.html"))
# The page is written, then the program says what to upload.
done = wait_for(lambda tree: next((w for w in tree["windows"] if w["title"] == "Pellwick" and w["visible"]), None),
                60, "the export reports what it wrote")
if done:
    settle()
    xdotool("key", "Return")
    settle()
# The command line writes the same page from the same document.
cli = os.path.join(WORK, "cli")
os.makedirs(cli)
run = subprocess.run([PELLWICK, "export", STEPS, "--html5", "-o", os.path.join(cli, "steps.html")], env=ENV,
                     capture_output=True, text=True, timeout=300, check=False)
check(run.returncode == 0, f"pellwick export --html5 writes the page ({run.stderr.strip()})")
written = sorted(os.path.relpath(os.path.join(d, f), web) for d, _, fs in os.walk(web) for f in fs)
expected = sorted(os.path.relpath(os.path.join(d, f), cli) for d, _, fs in os.walk(cli) for f in fs)
check("steps.html" in written and written == expected,
      f"the window's export writes the files the command line writes ({written} / {expected})")
check(all(filecmp.cmp(os.path.join(web, f), os.path.join(cli, f), shallow=False) for f in expected if f in written),
      "each file the same as the command line's")

# As Flash Animation, the seventh entry (after the iframe step).
warning = None
for attempt in range(3):
    export_entry(6)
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
