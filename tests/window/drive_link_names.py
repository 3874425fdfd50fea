#!/usr/bin/env python3
"""The link-name table of the script editor's "links" button on a real X
server: each page is drawn inside the table over its tab control, so its
list and buttons show and answer clicks.

`pellwick dialog 4616 --show` opens the table of an ActionScript 3 document
("Classes"). The first page's Add button must show in a screenshot (its
label's dark pixels, where before the tab control's empty page area was
drawn over it); the Fonts tab then brings the Fonts page up, as drawn.

Usage: drive_link_names.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)

TITLE = "Classes"
TABS, LIST, ADD = 1080, 1815, 1769


def dark_pixels(shot, rect, window_rect):
    """Pixels darker than mid-grey in `rect` (screen) of a window's shot."""
    x, y, w, h = rect
    crop = f"{w}x{h}+{x - window_rect[0]}+{y - window_rect[1]}"
    out = subprocess.run(["convert", shot, "-crop", crop, "-colorspace", "Gray", "-threshold", "40%", "-negate",
                          "-format", "%[fx:mean*w*h]", "info:"], capture_output=True, text=True, timeout=30).stdout
    return float(out or 0)


def page_shows(what, shot_name):
    """The shown page's Add button is drawn where the tree puts it."""
    table = tree_window(TITLE, timeout=10)
    add = next((n for n in find_nodes(table, id=ADD) if n.get("visible")), None) if table else None
    if not check(add is not None, f"{what}: the tree shows the page's Add button"):
        return
    shot = screenshot(find_window(TITLE, 5), shot_name)
    ink = dark_pixels(shot, add["rect"], table["rect"])
    check(ink > 15, f"{what}: the screenshot shows the Add button's label ({ink:.0f} dark pixels)")


program = Program("dialog", "4616", "--show")
if check(program.wait_window(TITLE, timeout=30) is not None, "pellwick dialog 4616 --show shows the table"):
    page_shows("the first page", "link-names-images")
    table = tree_window(TITLE, timeout=5)
    tabs = find_node(table, id=TABS)
    if check(tabs is not None, "the table has its tabs"):
        # The fourth of seven tabs, Fonts, about halfway along the first
        # third of the strip.
        x, y, w, h = tabs["rect"]
        xdotool("mousemove", str(x + 200), str(y + 10), "click", "1")
        settle()
        page_shows("the Fonts tab", "link-names-fonts")
    chord(find_window(TITLE, 5), "Escape")
    code, err = program.end()
    check(code == 0, f"Escape closes the table ({code}) {err.strip()[-300:]}")
finish()
