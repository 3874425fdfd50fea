#!/usr/bin/env python3
"""The effects drawer's Drop Shadow... on a real X server, in the HTML5 style
a new user starts in.

With every object of a document selected (Ctrl+A), the drawer entry opens
"Add Drop Shadow" beside the stage; "Drop Shadow " ticked, two clicks on
the X offset's upper arrow (the number goes up by two), Down in the field
(one off) and OK give the
objects their shadow, which the saved document draws (its render changes),
with the untouched transparency saved as it was, and Ruffle plays in the
exported movie (its frame differs from the original's); Ctrl+Z takes the
shadow back (the render is the original's again).

Usage: drive_drop_shadow.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev RUFFLE_RUN
"""
import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS, RUFFLE_RUN = sys.argv[1:6]
start(PELLWICK, XVFB_DIR, WORK, tools=[("node", "nodejs")])
EFFECTS_TIP = "Effects: CSS3 animation, Motion scripts, Spin/Rotate, Fade/Size, Drop shadow"
SHADOW_ON, X_OFFSET, X_ARROWS = 1323, 1305, 475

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


def x_offset():
    shown = tree_window("Add Drop Shadow", 5)
    text = (find_node(shown, id=X_OFFSET) or {}).get("text", "") if shown else ""
    return int(text) if text.strip().isdigit() else None


def ruffle_frames(movies):
    """Ruffle's first frame of each SWF, as PNG bytes (None where it failed)."""
    batch = os.path.join(WORK, "ruffle.json")
    shots = [os.path.join(WORK, f"ruffle-{i}.png") for i in range(len(movies))]
    with open(batch, "w") as f:
        json.dump([{"swf": m, "frames": 1, "screenshot": s} for m, s in zip(movies, shots)], f)
    result = subprocess.run([shutil.which("node"), RUFFLE_RUN, "--batch", batch], capture_output=True, text=True,
                            timeout=120)
    played = json.loads(result.stdout or "{}").get("movies", [])
    check(len(played) == len(movies), f"Ruffle played the movies ({result.stderr[-300:]})")
    return [open(s, "rb").read() if os.path.exists(s) else None for s in shots]


def export_swf(name):
    path = os.path.join(WORK, name + ".swf")
    subprocess.run([PELLWICK, "export", document, "--swf", "-o", path], env=ENV, check=True, timeout=60,
                   capture_output=True)
    return path


plain_swf = export_swf("plain")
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
                before = x_offset()
                arrows = find_node(tree_window("Add Drop Shadow", 5), id=X_ARROWS)
                if check(arrows is not None and before is not None, "the X offset has its arrows"):
                    x, y, w, h = arrows["rect"]
                    for _ in range(2):
                        xdotool("mousemove", str(x + w // 2), str(y + h // 4), "click", "1")
                        settle()
                    after = x_offset()
                    check(after == min(before + 2, 50), f"two clicks on the upper arrow add two ({before} to {after})")
                    # The arrow keys in the field step it too.
                    click_node(find_node(tree_window("Add Drop Shadow", 5), id=X_OFFSET))
                    xdotool("key", "Down")
                    settle()
                    check(x_offset() == after - 1, f"Down in the X offset takes one off ({after} to {x_offset()})")
                xdotool("key", "Return")
                check(window_gone("Add Drop Shadow", 10), "OK closes the dialog")
                check(save_by_keys(document), "Ctrl+S saves the shadows")
                check(read_ppm(render(document, 1, "shadowed")) != original, "the saved document draws the shadows")
                # The transparency was shown as a percent and not touched: the saved value is the one it had.
                kept = re.findall(r"\n\$wt\$\n(\d+)", open(document, encoding="latin-1").read())
                check(kept and set(kept) == {"192"}, f"OK keeps the untouched transparency 192 ({kept})")
                plain, shadowed = ruffle_frames([plain_swf, export_swf("shadowed")])
                check(plain is not None and shadowed is not None and plain != shadowed,
                      "Ruffle plays the exported shadows")
                xdotool("key", "ctrl+z")
                settle()
                check(save_by_keys(document), "Ctrl+S saves after the undo")
                check(read_ppm(render(document, 1, "undone")) == original, "Ctrl+Z took the shadows back")

close_without_saving(program, find_window("steps.zev - Pellwick", 10))
finish()
