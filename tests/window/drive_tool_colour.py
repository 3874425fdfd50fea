#!/usr/bin/env python3
"""A drawing tool's colour on a real X server, as a user sets it.

The rectangle tool's option page in the Tools palette opens its Fill Color
window: a colour typed there and left with Cancel, or with the window's
close box, leaves the tool as it was (the next rectangle, saved, renders
without it); OK gives the next rectangle that colour in the saved file.

Usage: drive_tool_colour.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
"""
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

HEX, OK, CANCEL, FILL_COLOR, PRIMITIVE = 1696, 1, 1156, 1455, "primitive"
TITLE, WINDOW = "steps.zev - Pellwick", "Fill Color"
MAGENTA = (255, 0, 255)


def window_origin(window):
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=ENV, capture_output=True,
                         text=True, check=True).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return int(values["X"]), int(values["Y"])


def locate(shot, expected):
    """Where the render lies in the screenshot, pixel for pixel: its top-left, or None."""
    sw, sh, sp = read_ppm(shot)
    ew, eh, ep = read_ppm(expected)
    rows = [ep[y * ew * 3:(y + 1) * ew * 3] for y in range(eh)]
    for y in range(0, sh - eh + 1):
        line = sp[y * sw * 3:(y + 1) * sw * 3]
        x = line.find(rows[0])
        while x >= 0:
            if x % 3 == 0:
                px = x // 3
                if px + ew <= sw and all(
                        sp[(y + r) * sw * 3 + px * 3:(y + r) * sw * 3 + (px + ew) * 3] == rows[r] for r in range(eh)):
                    return px, y
            x = line.find(rows[0], x + 1)
    return None


def colour_pixels(ppm, rgb):
    _, _, data = ppm
    colour = bytes(rgb)
    return sum(1 for i in range(0, len(data), 3) if data[i:i + 3] == colour)


def control(title, id):
    return wait_for(lambda t: find_node(next((w for w in t["windows"] if w["title"] == title and w["visible"]),
                                             None), id=id, visible=True), 20, f"{title} shows control {id}")


def open_fill_colour(colour):
    """The option page's Fill Color button, then `colour` typed into the window's hex box."""
    button = control("Tools", FILL_COLOR)
    if not button:
        return False
    click_node(button)
    settle()
    if not check(tree_window(WINDOW, 20) is not None, "the option page's Fill Color opens its colour window"):
        return False
    box = control(WINDOW, HEX)
    if box:
        click_node(box)
        settle()
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", colour)
        settle()
    return True


def drag(frame, x1, y1, x2, y2):
    ox, oy = window_origin(window)
    to = lambda x, y: (str(ox + frame[0] + x), str(oy + frame[1] + y))
    xdotool("mousemove", *to(x1, y1))
    settle()
    time.sleep(0.5)
    xdotool("mousedown", "1")
    settle()
    time.sleep(0.1)
    for i in range(1, 7):
        xdotool("mousemove", *to(x1 + (x2 - x1) * i // 6, y1 + (y2 - y1) * i // 6))
        time.sleep(0.05)
    settle(0.15)
    xdotool("mouseup", "1")
    settle()


document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
original = render(document, 1, "original")
program, window = open_document(document)
frame = None
deadline = time.time() + 15
while frame is None and time.time() < deadline:
    frame = locate(screenshot(window, "stage"), original)
if not check(frame is not None, "the movie frame is found on the stage"):
    close_without_saving(program, find_window(TITLE, 10))
    finish()



def rectangle_tool():
    """The rectangle tool (a drawn shape gives way to Select/Move)."""
    check(palette_drawer_pick(PRIMITIVE, "Rectangle"), "the shapes drawer gives the rectangle tool")


rectangle_tool()

# Cancel, then the close box: the tool keeps its colour.
if open_fill_colour("#FF00FF"):
    press = control(WINDOW, CANCEL)
    if press:
        click_node(press)
        settle()
    check(window_gone(WINDOW, 10), "Cancel closes Fill Color")
if open_fill_colour("#FF00FF"):
    # Its caption's close box.
    x, y, w, _ = tree_window(WINDOW, 5)["rect"]
    xdotool("mousemove", str(x + w - 12), str(y + 10), "click", "1")
    settle()
    check(window_gone(WINDOW, 10), "the close box closes Fill Color")
drag(frame, 240, 8, 290, 40)
check(save_by_keys(document), "Ctrl+S saves the first rectangle")
kept = read_ppm(render(document, 1, "kept"))
check(colour_pixels(kept, MAGENTA) == 0, "after Cancel and the close box the new rectangle is not magenta")
check(kept != read_ppm(original), "the first rectangle is drawn")

# OK: the next rectangle takes the colour.
rectangle_tool()
if open_fill_colour("#FF00FF"):
    press = control(WINDOW, OK)
    if press:
        click_node(press)
        settle()
    check(window_gone(WINDOW, 10), "OK closes Fill Color")
drag(frame, 4, 4, 36, 26)
check(save_by_keys(document), "Ctrl+S saves the second rectangle")
taken = read_ppm(render(document, 1, "taken"))
check(colour_pixels(taken, MAGENTA) > 300, f"OK gives the next saved rectangle magenta ({colour_pixels(taken, MAGENTA)})")
close_without_saving(program, find_window(TITLE, 10))
finish()
