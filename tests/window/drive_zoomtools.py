#!/usr/bin/env python3
"""The click-zoom tools on a real X server, used as a user uses them.

Opens a document with one red rectangle, chooses Options > Zoom In on Click
with the menu's keys and clicks the rectangle: each click zooms one whole
step about the clicked point and the tool stays armed. Options > Zoom Out on
Click then steps back; at zoom 1 the canvas is centred again, so the movie
frame shows where it showed at the start; at 0.5 the entry is off. Pan and Zoom Dragged Rectangle
are one-shot and hand back the tool (and, for Pan, the scale handles) they
found; Reposition Movie Frame... moves the frame by the drag, changes the
document and hands over to the select tool; at zoom 2 the stage follows the
drag while the frame's place grows by half of it.

Usage: drive_zoomtools.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)

svg = os.path.join(WORK, "red.svg")
with open(svg, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">'
            '<rect x="240" y="160" width="60" height="40" fill="#ff0000"/></svg>')
document = os.path.join(WORK, "red.zev")
subprocess.run([PELLWICK, "import", svg, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
program = Program(document)
window = program.wait_window("red.zev - Pellwick", 30)
if not check(window is not None, "pellwick opens the document"):
    print(program.end(5)[1][-2000:])
    sys.exit(1)
expected = render(document, None, "red")


chrome = set()


def red_pixels(name):
    w, h, data = read_ppm(screenshot(window, name))
    found = set()
    for y in range(h):
        row = data[y * w * 3:(y + 1) * w * 3]
        for x in range(0, w * 3, 3):
            if row[x] > 200 and row[x + 1] < 60 and row[x + 2] < 60:
                found.add((x // 3, y))
    return found


def red_box(name):
    """Left, top, right, bottom of the red pixels the stage shows, or None."""
    found = red_pixels(name) - chrome
    if not found:
        return None
    xs, ys = [p[0] for p in found], [p[1] for p in found]
    return min(xs), min(ys), max(xs), max(ys)


def click_middle(box, times=1):
    """A click (or a double click) on the middle of a box of window pixels."""
    out = xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in out.split())
    x = int(values["X"]) + (box[0] + box[2]) // 2
    y = int(values["Y"]) + (box[1] + box[3]) // 2
    xdotool("mousemove", str(x), str(y))
    settle(0.2)
    if times == 1:
        xdotool("click", "1")
    else:
        xdotool("click", "--repeat", str(times), "--delay", "80", "1")
    settle(0.8)


def options(downs):
    """F10 opens File; Options is two menus to its left."""
    xdotool("mousemove", "1279", "1023")
    xdotool("key", "F10")
    settle(1.0)
    for key in ["Left"] * 2 + ["Down"] * downs + ["Return"]:
        xdotool("key", key)
        settle(0.5)


deadline = time.time() + 15
shown = None
while shown is None and time.time() < deadline:
    shown = stage_position(screenshot(window, "start"), expected)
check(shown is not None, "the movie frame is found on the stage")
# Red the window shows outside the movie frame (bar pictures) is not the
# rectangle.
if shown:
    chrome = {p for p in red_pixels("chrome")
              if not (shown[0] <= p[0] < shown[0] + 400 and shown[1] <= p[1] < shown[1] + 300)}
box1 = red_box("zoom1")
if not check(box1 is not None, "the red rectangle shows"):
    close_without_saving(program, window)
    finish()
width = lambda b: b[2] - b[0] + 1  # noqa: E731
check(abs(width(box1) - 60) <= 1, f"at zoom 1 the rectangle is 60 pixels wide ({box1})")



def drag_from(box, dx, dy):
    """A press on the middle of a box of window pixels, a drag by (dx, dy)
    in three moves and the release."""
    out = xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in out.split())
    x = int(values["X"]) + (box[0] + box[2]) // 2
    y = int(values["Y"]) + (box[1] + box[3]) // 2
    xdotool("mousemove", str(x), str(y))
    settle()
    xdotool("mousedown", "1")
    settle()
    for part in (1, 2, 3):
        xdotool("mousemove", str(x + dx * part // 3), str(y + dy * part // 3))
        settle()
    xdotool("mouseup", "1")
    settle()


def tool_checked(label):
    return (menu_entry(read_tree(), "Options", label) or {}).get("checked")


# Pan is one-shot: the stage follows the pointer by the whole drag, and the
# release gives the previous tool back.
if check(menu_command("Options", "Pan"), "Pan is chosen"):
    check(tool_checked("Pan") is True, "Pan is the current tool")
    drag_from(box1, 40, 25)
    panned = red_box("panned")
    check(panned == (box1[0] + 40, box1[1] + 25, box1[2] + 40, box1[3] + 25),
          f"a pan drag of (40, 25) moves the stage by (40, 25) ({box1} -> {panned})")
    check(tool_checked("Pan") is False, "the release ends Pan")
    # H a second time while Pan is current stops panning: the canvas is
    # centred again and Pan is off.
    chord(window, "h")
    if check(wait_for(lambda tree: tool_checked("Pan") or None, 5), "H chooses Pan"):
        chord(window, "h")
        check(wait_for(lambda tree: tool_checked("Pan") is False or None, 5) and red_box("pan-twice") == box1,
              f"H again centres the canvas and ends Pan ({box1} -> {red_box('pan-twice-b')})")
        check(tool_checked("No Pan") is True, "No Pan is checked then")
    else:
        box1 = panned or box1

# Zoom In on Click is the third entry of Options; two clicks, two steps.
options(2)
click_middle(box1)
box2 = red_box("zoom2")
check(box2 is not None and abs(width(box2) - 120) <= 2, f"a click zooms in to 2 ({box2})")
check((menu_entry(read_tree(), "Options", "No Zoom") or {}).get("checked") is False, "at zoom 2 No Zoom is not checked")


def view_middle():
    """The middle of the stage view's client area, in window pixels."""
    view = find_node(read_tree(), **{"class": "PellwickStage"})
    if not view:
        return None
    x, y, w, h = view["rect"]
    for bar in find_nodes(view, **{"class": "ScrollBar"}):
        if bar.get("visible", True):
            if bar["rect"][3] > bar["rect"][2]:
                w -= bar["rect"][2]
            else:
                h -= bar["rect"][3]
    out = xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in out.split())
    return x - int(values["X"]) + w // 2, y - int(values["Y"]) + h // 2


# The clicked stage point (the rectangle's middle) is now the view's middle.
middle = view_middle()
if box2 and middle:
    at = ((box2[0] + box2[2]) / 2, (box2[1] + box2[3]) / 2)
    check(abs(at[0] - middle[0]) <= 2 and abs(at[1] - middle[1]) <= 2,
          f"the clicked point lies in the middle of the view ({at}, {middle})")
if box2:
    click_middle(box2)
    box3 = red_box("zoom3")
    check(box3 is not None and abs(width(box3) - 180) <= 3, f"the tool stays armed: the next click gives 3 ({box3})")

# Zoom Out on Click is the fourth entry: 3 -> 2 -> 1, and at 1 the canvas is
# centred, so the frame shows where it showed first.
options(3)
box = red_box("out-a")
if box:
    click_middle(box)
box = red_box("out2")
check(box is not None and abs(width(box) - 120) <= 2, f"a click zooms out to 2 ({box})")
if box:
    click_middle(box)
check(stage_shows(window, expected, "out1") and stage_position(screenshot(window, "out1b"), expected) == shown,
      "zoom 1 centres the canvas: the movie frame is back where it started")
check((menu_entry(read_tree(), "Options", "No Zoom") or {}).get("checked") is True, "at zoom 1 No Zoom is checked")
box = red_box("out1c")
if box:
    click_middle(box)
box = red_box("half")
check(box is not None and abs(width(box) - 30) <= 1, f"one more click zooms out to 0.5 ({box})")
check((menu_entry(read_tree(), "Options", "Zoom Out on Click") or {}).get("enabled") is False,
      "below 0.6 Zoom Out on Click is off")
if box:
    click_middle(box)
box = red_box("half-again")
check(box is not None and abs(width(box) - 30) <= 1, f"zoom out at 0.5 stays at 0.5 ({box})")


def shown_zoom():
    """The zoom the status bar shows, in per cent, or None."""
    match = re.search(r"Zoom ([0-9.]+)%", status_text())
    return float(match.group(1)) if match else None


# Back in to 3 (0.5 -> 1 -> 2 -> 3), then a small zoom rectangle: the band
# counts as 60 by 40 pixels and the zoom grows past any fixed step list.
# The second click of a double click is no press: 0.5 -> 1 only.
options(2)
box = red_box("in-double")
if box:
    click_middle(box, times=2)
check(wait_for(lambda tree: shown_zoom() == 100, 10), f"a double click zooms in one step, to 100 % ({status_text()!r})")
for step in range(2):
    box = red_box(f"in-again{step}")
    if box:
        click_middle(box)
settle()
check(shown_zoom() == 300, f"two more clicks give 300 % ({status_text()!r})")
box = red_box("before-band")
if check(box is not None and menu_command("Options", "Zoom Dragged Rectangle"), "Zoom Dragged Rectangle is chosen"):
    drag_from(box, 30, 20)
    zoom = wait_for(lambda tree: shown_zoom() if shown_zoom() != 300 else None, 10)
    check(zoom is not None and zoom > 3200 and zoom % 300 == 0,
          f"a 30 x 20 band at 300 % zooms by whole steps past 3200 % ({status_text()!r})")
    check(tool_checked("Zoom In on Click") is True and tool_checked("Zoom Dragged Rectangle") is False,
          "after the band the click-zoom tool is current again")

# Reposition Movie Frame at zoom 1: the frame follows the whole drag, the
# document is changed, and the select tool takes over after one drag.
chord(window, "F4")
wait_for(lambda tree: shown_zoom() == 100, 10)
at = stage_position(screenshot(window, "before-move"), expected)
check(at == shown, f"No Zoom centres the frame where it started ({at}, {shown})")
if at and check(menu_command("Options", "Reposition Movie Frame..."), "Reposition Movie Frame... is chosen"):
    drag_from((at[0] + 50, at[1] + 50, at[0] + 50, at[1] + 50), 30, 20)
    moved = None
    deadline = time.time() + 10
    while moved is None and time.time() < deadline:
        moved = stage_position(screenshot(window, "moved"), expected)
    check(moved == (at[0] + 30, at[1] + 20), f"the movie frame moves by the drag (30, 20) ({at} -> {moved})")
    check(tool_checked("Reposition Movie Frame...") is False, "one drag ends the tool")
    # At zoom 2 the stage follows the whole drag, but the frame's offset
    # grows by half of it: back at zoom 1 the frame stands (15, 10) further.
    options(2)
    box = red_box("to-zoom2")
    if box:
        click_middle(box)
    box = red_box("zoom2-before-move")
    if check(box is not None and abs(width(box) - 120) <= 2 and menu_command("Options", "Reposition Movie Frame..."),
             f"Reposition Movie Frame... is chosen at zoom 2 ({box})"):
        drag_from(box, 30, 20)
        after = red_box("zoom2-moved")
        check(after == (box[0] + 30, box[1] + 20, box[2] + 30, box[3] + 20),
              f"at zoom 2 the stage follows the drag (30, 20) ({box} -> {after})")
        chord(window, "F4")
        wait_for(lambda tree: shown_zoom() == 100, 10)
        back = None
        deadline = time.time() + 10
        while back is None and time.time() < deadline:
            back = stage_position(screenshot(window, "zoom2-back"), expected)
        check(back == (at[0] + 45, at[1] + 30),
              f"the zoom-2 drag of (30, 20) added (15, 10) to the frame's place ({at} -> {back})")
    # Pan over the scale handles: the handles are back after the release.
    box = red_box("to-select")
    if box:
        click_middle(box)
        chord(window, "s")
        scaling = lambda: (menu_entry(read_tree(), "Objects", "Transforms", "Scale/Resize") or {}).get("checked")  # noqa: E731
        if check(wait_for(lambda tree: scaling(), 5), "S shows the scale handles on the picked rectangle"):
            before = red_box("scaling")
            menu_command("Options", "Pan")
            check(scaling() is False, "Pan sets the handles aside")
            drag_from(before, -20, 10)
            after = red_box("panned-scaling")
            check(after == (before[0] - 20, before[1] + 10, before[2] - 20, before[3] + 10),
                  f"the pan moves the stage by (-20, 10) ({before} -> {after})")
            check(wait_for(lambda tree: scaling(), 5), "after the pan the scale handles are back")
            # A double click with the zoom rectangle over the handles: the
            # first click is the band (at least 60 x 40, so the view's
            # width div 60 or height div 40), the tool hands back, and the
            # double click and its release go to the handles, which scale
            # nothing.
            view = find_node(read_tree(), **{"class": "PellwickStage"})
            if check(menu_command("Options", "Zoom Dragged Rectangle"), "Zoom Dragged Rectangle over the handles"):
                check(scaling() is True, "the zoom rectangle leaves the handles active")
                click_middle(after, times=2)
                want = max(view["rect"][2] // 60, view["rect"][3] // 40) * 100 if view else None
                zoom = wait_for(lambda tree: shown_zoom() if shown_zoom() != 100 else None, 10)
                check(zoom is not None and want is not None and abs(zoom - want) <= 100,
                      f"the double click's band zooms once, to about {want} % ({status_text()!r})")
                check(tool_checked("Zoom Dragged Rectangle") is False, "the band's release hands the tool back")
                check(wait_for(lambda tree: scaling(), 5), "the handles stay after the double click")
                chord(window, "F4")
                wait_for(lambda tree: shown_zoom() == 100, 10)
                doubled = red_box("after-double")
                size = lambda b: b and (b[2] - b[0], b[3] - b[1])  # noqa: E731
                check(size(doubled) == size(after), f"the double click on the handles scaled nothing ({after} -> {doubled})")
    # The move changed the document: closing asks to save it.
    chord(window, "alt+F4")
    check(answer_message("Save changes to red.zev?", "closing after the move asks to save", key="n") is not None,
          "the move marks the document changed")
    code, err = program.end()
    check(code == 0, f"the program ends with 0 ({code}) {err.strip()[-500:]}")
    finish()

close_without_saving(program, window)
finish()
