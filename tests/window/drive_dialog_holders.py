#!/usr/bin/env python3
"""Dialogs that the program shows only inside another, or for a window that
serves them, run by `pellwick dialog ID --show` as the program runs them.

4330 (the empty option page) sits in a stand-in of the Tools palette:
Escape, which the page keeps to itself, ends the palette. 317 (the gradient
page) opens inside Shape Fill with "Gradient color" chosen: a click on the
page's Radial is kept, and Escape ends Shape Fill. 4596 (the Scenes palette)
lists the document's scene and ends on Escape as its close command. 208
(Text and Font) and its text page 4581 open with the keyboard in the page's
edit, which keeps Enter for new lines: Escape there ends the dialog. 384
(Add Drop Shadow) runs its own class: a click on "Drop Shadow " clears it
and Escape ends the dialog. 4659 (Preloader) on a document in a folder of its
own writes its preview page "~test.html" beside it; the page goes when the
command ends, as at the program's exit.

Usage: drive_dialog_holders.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import shutil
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

for dialog_id in (208, 4581):
    shown = ShownDialog(dialog_id, "Text and Font")
    xdotool("key", "Escape")
    check(window_gone("Text and Font", timeout=15), f"Escape in the text page ends dialog {dialog_id}")
    code, err = shown.program.end(timeout=20)
    result = json.loads(shown.program.out).get("result") if code == 0 else None
    check(result == 2, f"dialog {dialog_id} ends with IDCANCEL ({code}, {result}) {err.strip()[-300:]}")

shown = ShownDialog(384, "Add Drop Shadow")
SHADOW_ON = 1323
shown.click(SHADOW_ON, 5)
controls = shown.end()
check(controls.get(SHADOW_ON, {}).get("check") == 0, f"a click clears Drop Shadow ({controls.get(SHADOW_ON)})")

folder = os.path.join(WORK, "preloader")
os.makedirs(folder)
document = os.path.join(folder, "library.zev")
shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "window", "library.zev"), document)
preview = os.path.join(folder, "~test.html")
program = Program("dialog", "4659", "--show", "--doc", document)
if check(program.wait_window("Preloader", timeout=30) is not None, "pellwick dialog 4659 --show shows the chooser"):
    check(wait_for(lambda tree: os.path.exists(preview), 20) is not None, "its preview page is written beside the document")
    xdotool("key", "Escape")
code, err = program.end()
left = sorted(os.listdir(folder))
check(code == 0 and left == ["library.zev"], f"the command ends with 0 leaving only the document ({code}, {left})")

finish()
