#!/usr/bin/env python3
"""Renaming an instance in the List of Objects, as a user does it.

Opens COMPONENTS.zev (placed components, each with an instance name; its
opening note is answered) and F9 shows the list. A click on the Tree component's row selects it; a second click
on its label opens the label editor; "9lives" and Enter is refused with the
naming message (the old name stays in the saved file); then "Hero" and Enter
renames the component. Ctrl+S writes a file that carries the new name and
no longer the old one.

Usage: drive_controls_rename.py PELLWICK XVFB_DIR WORK_DIR COMPONENTS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, COMPONENTS = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

out = subprocess.run([PELLWICK, "dialog", "455", "--dpi", "96", "--layout", "-o", os.path.join(WORK, "layout.png")],
                     env=ENV, check=True, capture_output=True, text=True, timeout=60).stdout
layout = json.loads(out)
tree = next(c for c in layout["controls"] if c["class"] == "SysTreeView32")
ox, oy = layout["clientOffset"]
row_height = tree["rowHeight"]
# A row of depth 1: its indent and button (32), its picture and gap (18), then the label.
label_x = str(ox + tree["rect"][0] + 32 + 18 + 2)
# The fourth row, "tree" (a Tree component): the group "bar" and its member come first.
row_y = str(oy + tree["rect"][1] + 1 + 3 * row_height + row_height // 2)

document = os.path.join(WORK, "components.zev")
shutil.copy(COMPONENTS, document)
# The play-list file and the slide picture the document names lie beside it.
for media in ("pics", "media"):
    shutil.copytree(os.path.join(os.path.dirname(COMPONENTS), media), os.path.join(WORK, media), dirs_exist_ok=True)
with open(document, "rb") as f:
    before = f.read()
# Opening this document first tells that a slide show has no HTML5 skin.
program = Program(document)
note = find_window("Pellwick", timeout=30)
if note is not None:
    settle(1)
    xdotool("key", "Return")
window = find_window("components.zev - Pellwick", timeout=30)
if not check(window is not None, "pellwick components.zev shows its window"):
    program.process.kill()
    print(program.end()[1])
    sys.exit(1)
settle()
work_area = ("mousemove", "--window", window, "600", "150", "click", "1")
xdotool(*work_area)
settle()
xdotool("key", "F9")
objects = find_window("Objects", timeout=15)
if objects is None:  # the key reached the window before it was ready for it
    xdotool(*work_area)
    settle()
    xdotool("key", "F9")
    objects = find_window("Objects", timeout=15)


def rename(text):
    """A click that selects the row, a later click on its label that opens
    the editor, the text and Enter."""
    xdotool("mousemove", "--window", objects, label_x, row_y, "click", "1")
    settle()
    # Past the double-click time (500 ms), so the second click is a click of its own.
    time.sleep(0.6)
    xdotool("mousemove", "--window", objects, label_x, row_y, "click", "1")
    settle(0.5)
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", text)
    xdotool("key", "Return")
    settle(1)



if check(objects is not None, "F9 opens the List of Objects"):
    settle(1)
    objects = find_window("Objects", timeout=5) or objects
    rename("9lives")
    refused = find_window("Pellwick", timeout=5)
    if check(refused is not None and refused != window, "a name starting with a digit is refused with a message"):
        settle(0.5)
        xdotool("key", "Return")
        settle(0.5)
    rename("Hero")
    # The keys go to the main window again.
    xdotool(*work_area)
    settle()
    check(save_by_keys(document), "Ctrl+S saves the document")
    with open(document, "rb") as f:
        after = f.read()
    check(b"Hero" not in before and b"Hero" in after, "the saved file carries the new name")
    check(b"9lives" not in after, "the refused name was not kept")
    close_without_saving(program, window)
else:
    program.process.kill()
    print(program.end()[1])

finish()
