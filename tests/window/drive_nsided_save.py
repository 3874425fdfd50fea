#!/usr/bin/env python3
"""Shapes drawn point by point, freehand and from the primitive drawer, saved
and opened again, on a real X server: the saves write no line into the bug
report, and the document opened again keeps every shape; its open line,
clicked, is closed by one choice of Last Segment Closed.

Usage: drive_nsided_save.py PELLWICK XVFB_DIR WORK_DIR
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
import window_driver as wd  # noqa: E402

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)
DOCUMENT = os.path.join(WORK, "nsided.zev")


def main_window(title):
    found = wait_for(lambda t: next((w for w in t["windows"] if w["title"] == title and w["visible"]), None), 30,
                     f"the window \"{title}\" shows")
    if found:
        wd._close_welcome()
    return found


def stage_centre(window):
    stage = find_node(window, **{"class": "PellwickStage"})
    x, y, w, h = stage["rect"]
    return x + w // 2, y + h // 2


def tool(tip, mark=False, entry=None):
    """A click on the palette's button (or its drawer mark, then the entry-th command by the keys)."""
    def find(tree):
        palette = next((w for w in tree["windows"] if w["title"] == "Tools" and w["visible"]), None)
        return find_node(palette, tip=tip) if palette else None
    button = wait_for(find, 10, f"the palette has \"{tip}\"")
    x, y, w, h = button["rect"]
    xdotool("mousemove", str(x + w - 4 if mark else x + w // 2), str(y + h - 4 if mark else y + h // 2))
    settle(0.2)
    xdotool("click", "1")
    settle()
    if entry:
        for key in ["Down"] * entry + ["Return"]:
            xdotool("key", key)
            settle(0.3)


def at(dx, dy):
    xdotool("mousemove", str(CX + dx), str(CY + dy))
    settle(0.1)


def points(corners):
    """Clicks at each corner, a double click on the last (the point tools' end)."""
    for dx, dy in corners[:-1]:
        at(dx, dy)
        xdotool("click", "1")
        settle(0.3)
        time.sleep(0.5)  # not a double click with the next
    at(*corners[-1])
    xdotool("click", "--repeat", "2", "--delay", "80", "1")
    settle()


def drag(x1, y1, x2, y2):
    at(x1, y1)
    time.sleep(0.5)
    xdotool("mousedown", "1")
    settle()
    for i in range(1, 7):
        at(x1 + (x2 - x1) * i // 6, y1 + (y2 - y1) * i // 6)
    xdotool("mouseup", "1")
    settle()


def polygon_sides(title="Polygon Shape"):
    """The number of sides (or points) the shown polygon (or star) dialog has selected."""
    def selected(tree):
        dialog = next((w for w in tree["windows"] if w["title"] == title and w["visible"]), None)
        combo = find_node(dialog, id=1848) if dialog else None
        rows = [r["label"] for r in (combo or {}).get("rows", []) if r["selected"]]
        return rows[0] if rows else None
    return wait_for(selected, 15, f"the {title} dialog shows a number")


program = Program()
window = main_window("Untitled - Pellwick")
CX, CY = stage_centre(window)
settle()
xdotool("key", "ctrl+s")
check(tree_window("Save As", 15) is not None, "Ctrl+S asks for a name")
settle()
xdotool("type", "--delay", "5", DOCUMENT)
xdotool("key", "Return")
main_window("nsided.zev - Pellwick")

# A closed shape point by point, an open one, a freehand shape, a star and a polygon.
tool("Draw point by point -- double-click on last point")
points([(-200, -150), (-120, -150), (-120, -80), (-190, -60)])
tool("Draw point by point -- double-click on last point", mark=True, entry=2)
points([(-60, -150), (0, -100), (40, -150)])
tool("Draw like you would with a pencil")
drag(80, -150, 180, -60)
tool("Standard shapes -- click and drag mouse to size", mark=True, entry=6)
check(polygon_sides("Star Shape") == "5", "the star tool first asks for 5 points")
for _ in range(5):
    xdotool("key", "Down")
    settle(0.1)
check(polygon_sides("Star Shape") == "10", "Down moves the choice to 10 points")
ok = find_node(tree_window("Star Shape", 5), text="OK", **{"class": "Button"})
if check(ok is not None, "the star dialog has OK"):
    click_node(ok)
check(window_gone("Star Shape"), "OK closes the star dialog")
drag(-200, 20, -120, 100)
tool("Standard shapes -- click and drag mouse to size", mark=True, entry=7)
check(polygon_sides() == "5", "the polygon tool first asks for 5 sides")
for _ in range(7):
    xdotool("key", "Down")
    settle(0.1)
check(polygon_sides() == "12", "Down moves the choice to 12 sides")
ok = find_node(tree_window("Polygon Shape", 5), text="OK", **{"class": "Button"})
if check(ok is not None, "the polygon dialog has OK"):
    click_node(ok)
check(window_gone("Polygon Shape"), "OK closes the polygon dialog")
drag(-60, 20, 20, 100)
# Chosen again, the tool offers the 12 sides; Escape keeps them.
tool("Standard shapes -- click and drag mouse to size", mark=True, entry=7)
check(polygon_sides() == "12", "the polygon dialog shows the sides chosen last")
xdotool("key", "Escape")
check(window_gone("Polygon Shape"), "Escape closes the polygon dialog")
check(save_by_keys(DOCUMENT), "Ctrl+S saves the drawing")
first = bug_report()
check(first == "", f"the save writes nothing into the bug report: {first[:600]}")
close_without_saving(program, find_window("nsided.zev - Pellwick", 10))
open_outlines = lambda: open(DOCUMENT).read().replace("\r", "").count("\n$c$\n0\n")
drawn_open = open_outlines()

# Opened again: every shape is there; moved and saved once more, still no report.
program, handle = open_document(DOCUMENT)
window = main_window("nsided.zev - Pellwick")
tool("Select/move objects")
# The open line clicked, Last Segment Closed closes it at once: the command
# starts from the clicked line's state, the property window closed or not.
at(-30, -125)
xdotool("click", "1")
settle()


def undo_steps():
    menu_command("Edit", "Undo History...")
    history = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and find_node(w, id=476)), None), 10,
                       what="Edit > Undo History... opens the list of steps")
    steps = [r.get("label") for r in (find_node(history, id=476) or {}).get("rows", [])] if history else []
    xdotool("key", "Escape")
    settle()
    return steps


# Each choice's undo step is named for what it did: closed, opened again,
# closed once more.
menu_by_clicks("Objects", "Fill and Border", "Last Segment Closed")
steps = undo_steps()
check(steps[:1] == ["Close border"], f"the undo history's newest step is Close border ({steps})")
menu_by_clicks("Objects", "Fill and Border", "Last Segment Closed")
menu_by_clicks("Objects", "Fill and Border", "Last Segment Closed")
steps = undo_steps()
check(steps[:3] == ["Close border", "Open border", "Close border"],
      f"chosen twice more, it opens and closes the line again ({steps})")
xdotool("key", "ctrl+a")
settle()
for _ in range(3):
    xdotool("key", "Right")
    settle(0.1)
check(save_by_keys(DOCUMENT), "Ctrl+S saves the document opened again")
second = bug_report()
check(second == "", f"the second save writes nothing into the bug report: {second[:600]}")
check(open_outlines() == drawn_open - 1, f"one choice of Last Segment Closed closes the clicked line "
                                         f"({drawn_open} open outlines, then {open_outlines()})")
close_without_saving(program, handle)
# The render of the saved document: the closed point-by-point shape, the
# ten-pointed star and the twelve-sided polygon filled in the new-shape
# colour (moved 3 pixels right).
picture = render(DOCUMENT, None, "saved")
width, height, data = read_ppm(picture)
# (276, 178) lies inside a twelve-sided polygon's corner but outside a
# pentagon's edge.
# (118, 240) lies in a ten-pointed star's lower point, below a five-pointed
# star's inner corner.
for what, (x, y) in [("the point-by-point shape", (120, 40)), ("the star", (118, 210)), ("the polygon", (258, 210)),
                     ("the polygon's twelve sides", (276, 178)), ("the star's ten points", (118, 240))]:
    i = (y * width + x) * 3
    check(tuple(data[i:i + 3]) == (255, 255, 207), f"{what} is saved and drawn at ({x}, {y}): {tuple(data[i:i + 3])}")
finish()
