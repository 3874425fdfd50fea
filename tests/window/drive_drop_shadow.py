#!/usr/bin/env python3
"""The effects drawer's Drop Shadow... on a real X server, in the HTML5 style
a new user starts in.

With every object of a document selected (Ctrl+A), the drawer entry opens
"Add Drop Shadow" beside the stage; "Drop Shadow " ticked and OK give the
objects their shadow, which the saved document draws (its render changes);
Ctrl+Z takes the shadow back (the render is the original's again).

Usage: drive_drop_shadow.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)
EFFECTS_TIP = "Effects: CSS3 animation, Motion scripts, Spin/Rotate, Fade/Size, Drop shadow"
SHADOW_ON = 1323

document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
original = read_ppm(render(document, 1, "original"))
program, window = open_document(document)
xdotool("key", "ctrl+a")
settle()


def palette_button(tip):
    def find(tree):
        palette = next((w for w in tree["windows"] if w["title"] == "Tools" and w["visible"]), None)
        return find_node(palette, tip=tip) if palette else None
    return wait_for(find, 10, f"the Tools palette has the button \"{tip}\"")


button = palette_button(EFFECTS_TIP)
if button:
    x, y, w, h = button["rect"]
    xdotool("mousemove", str(x + w - 4), str(y + h - 4))
    settle(0.2)
    xdotool("click", "1")
    menu = wait_for(lambda t: next((w for w in t["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                    and w.get("rows")), None), 8, "the effects drawer opens")
    row = next((r for r in menu["rows"] if r["label"] == "Drop Shadow..."), None) if menu else None
    if check(row is not None, "the drawer lists Drop Shadow..."):
        click_node(row)
        dialog = tree_window("Add Drop Shadow", 15)
        if check(dialog is not None, "Drop Shadow... opens Add Drop Shadow beside the stage"):
            switch = find_node(dialog, id=SHADOW_ON)
            if check(switch is not None, "the dialog has its Drop Shadow switch"):
                click_node(switch)
                settle()
                xdotool("key", "Return")
                check(window_gone("Add Drop Shadow", 10), "OK closes the dialog")
                check(save_by_keys(document), "Ctrl+S saves the shadows")
                check(read_ppm(render(document, 1, "shadowed")) != original, "the saved document draws the shadows")
                xdotool("key", "ctrl+z")
                settle()
                check(save_by_keys(document), "Ctrl+S saves after the undo")
                check(read_ppm(render(document, 1, "undone")) == original, "Ctrl+Z took the shadows back")

close_without_saving(program, find_window("steps.zev - Pellwick", 10))
finish()
