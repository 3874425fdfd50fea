#!/usr/bin/env python3
"""The Numeric Transform window's fields on a real X server.

Opens a document and selects everything with Ctrl+A. The alignments, Space
Evenly, the flips, the quarter turns and Center each move the three objects
where the selection's box puts them (read from the saved document's SVG
export), and Ctrl+Z after each gives back the bytes the document saves as.
Then N opens the window. Scale shows the selection's size; "center" picked in the At list by the
mouse moves X and Y to the middle of the box (half the size on from the
upper left corner); an angle typed under Rotate goes back to 0 once
Position is clicked. In percent both sizes show 100, the height follows a
width typed, and Apply halves the selection about its middle (the saved
document's SVG export).

Usage: drive_numeric_transform.py PELLWICK XVFB_DIR WORK_DIR DOCUMENT
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, SOURCE = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

TITLE = "Numeric Transform"
POSITION, SCALE, ROTATE, X, Y, WIDTH, HEIGHT, ANGLE, AT = 1436, 1437, 1438, 1431, 1432, 1444, 1445, 1447, 1607
UNIT, APPLY = 1443, 1448


def dialog():
    return wait_for(lambda t: next((w for w in t["windows"] if w["title"] == TITLE and w["visible"]), None), 15,
                    "N opens the Numeric Transform window")


def control(ident):
    node = dialog()
    return find_node(node, id=ident) if node else None


def number(ident):
    node = control(ident)
    try:
        return float(node["text"]) if node else None
    except ValueError:
        return None


def boxes(svg):
    """Each object's (left, right, top, bottom) in the first key frame, in
    stacking order, from an SVG export of it."""
    out = []
    for d in re.findall(r'<path d="([^"]+)"', open(svg).read()):
        xy = [float(v) for v in re.findall(r"-?[\d.]+", d)]
        xs, ys = xy[0::2], xy[1::2]
        out.append(tuple(round(v, 1) for v in (min(xs), max(xs), min(ys), max(ys))))
    return out


# The ground band, the sun and the diamond, selected together: each command
# moves them as the selection's box says, and Ctrl+Z puts them back. Two
# commands along different axes are saved together.
BAND, SUN, DIAMOND = (0, 640, 380, 480), (50, 150, 90, 190), (475, 565, 285, 375)
SPACE_H, SPACE_V = ("Objects", "Space Evenly", "Horizontally"), ("Objects", "Space Evenly", "Vertically")
LEFT_90, RIGHT_90 = ("Objects", "Transforms", "Rotate Left 90\xb0"), ("Objects", "Transforms", "Rotate Right 90\xb0")
GEOMETRY = [
    # Pixels round half up toward zero: the band's left edge at stage -16
    # counts as -15, one pixel right of where it is drawn.
    (("ctrl+shift+l", "ctrl+shift+t"), "Align Left, Top", [(0, 640, 90, 190), (1, 101, 90, 190), (1, 91, 90, 180)]),
    (("ctrl+shift+r", "ctrl+shift+b"), "Align Right, Bottom",
     [BAND, (540, 640, 380, 480), (550, 640, 390, 480)]),
    # The moves are kept in halves; the export truncates them.
    (("ctrl+shift+h", "ctrl+shift+v"), "Align Horizontal, Vertical Center",
     [(0, 640, 235, 335), (270, 370, 235, 335), (276, 366, 240, 330)]),
    # Across, the band overlaps both: the gap is negative.
    ((SPACE_H, SPACE_V), "Space Evenly Horizontally, Vertically", [BAND, (507, 607, 90, 190), (475, 565, 240, 330)]),
    (("ctrl+alt+h", "ctrl+alt+v"), "Flip Horizontally, Vertically",
     [(0, 640, 90, 190), (490, 590, 380, 480), (75, 165, 195, 285)]),
    ((LEFT_90,), "Rotate Left 90", [(415, 515, -35, 605), (125, 225, 455, 555), (320, 410, 40, 130)]),
    ((RIGHT_90,), "Rotate Right 90", [(125, 225, -35, 605), (415, 515, 15, 115), (230, 320, 440, 530)]),
    (("ctrl+alt+c",), "Center", [(0, 640, 335, 435), (50, 150, 45, 145), (475, 565, 240, 330)]),
]


def near(got, want):
    return len(got) == len(want) and all(abs(a - b) <= 0.1 for g, w in zip(got, want) for a, b in zip(g, w))


def geometry_walk(document):
    saved = os.path.join(WORK, "saved.zev")
    subprocess.run([PELLWICK, "save", document, "-o", saved], check=True, capture_output=True, timeout=30)
    before = open(saved, "rb").read()
    # Each step's save is kept; their exports run together afterwards.
    exports = []
    for step, (routes, name, want) in enumerate(GEOMETRY):
        for route in routes:
            if isinstance(route, tuple):
                menu_by_clicks(*route)
            else:
                chord(window, route)
                settle()
        if check(save_by_keys(document), f"Ctrl+S saves after {name}"):
            kept = os.path.join(WORK, f"step{step}.zev")
            shutil.copy(document, kept)
            exports.append((name, want, kept + ".svg", subprocess.Popen(
                [PELLWICK, "export", kept, "--svg", "-o", kept + ".svg"], stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL)))
        for _ in routes:
            chord(window, "ctrl+z")
            settle()
    check(save_by_keys(document) and open(document, "rb").read() == before,
          "Ctrl+Z after each command gives back the bytes `pellwick save` writes of the document")
    for name, want, svg, export in exports:
        got = boxes(svg) if export.wait(timeout=60) == 0 else None
        check(got is not None and near(got, want), f"{name} moves the objects to {want} ({got})")


document = os.path.join(WORK, "shapes.zev")
shutil.copyfile(SOURCE, document)
program, window = open_document(document)
xdotool("mousemove", "--window", window, "600", "150", "click", "1")
settle()
chord(window, "ctrl+a")
settle()
geometry_walk(document)
chord(window, "n")
if check(dialog() is not None, "the window shows"):
    left, top = number(X), number(Y)
    click_node(control(SCALE))
    settle()
    width, height = number(WIDTH), number(HEIGHT)
    check(None not in (left, top, width, height) and width > 0 and height > 0,
          f"the fields show the selection's corner and size ({left}, {top}, {width} x {height})")
    click_node(control(POSITION))
    settle()
    click_node(control(AT))
    entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                     for r in n.get("rows", []) if r["label"] == "center"), None), 10,
                     "a click on At drops its list down")
    if entry is not None and None not in (left, top, width, height):
        click_node(entry)
        settle()
        at = control(AT)
        chosen = [r["label"] for r in (at or {}).get("rows", []) if r["selected"]]
        x, y = number(X), number(Y)
        check(chosen == ["center"] and x is not None and abs(x - (left + width / 2)) <= 0.11 and
              abs(y - (top + height / 2)) <= 0.11,
              f"with At at center, X and Y show the middle of the box ({chosen}, {x}, {y})")
    click_node(control(ROTATE))
    settle()
    retype(control(ANGLE), "45")
    check(control(ANGLE)["text"] == "45", "the angle typed shows")
    click_node(control(POSITION))
    settle()
    check(control(ANGLE)["text"] == "0", f"leaving Rotate puts the angle back to 0 ({control(ANGLE)['text']})")
    # Scale in percent: both sizes show 100; with proportions kept (the
    # default) a width typed is the height too; Apply halves the selection
    # about its middle.
    click_node(control(SCALE))
    settle()
    click_node(control(UNIT))
    entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                     for r in n.get("rows", []) if r["label"] == "percent"), None), 10,
                     "a click on Unit drops its list down")
    if entry is not None:
        click_node(entry)
        settle()
        check((control(WIDTH)["text"], control(HEIGHT)["text"]) == ("100", "100"),
              f"in percent both sizes show 100 ({control(WIDTH)['text']}, {control(HEIGHT)['text']})")
        retype(control(WIDTH), "50")
        check(control(HEIGHT)["text"] == "50", f"the height follows the width typed ({control(HEIGHT)['text']})")
        click_node(control(APPLY))
        settle()
        halved = os.path.join(WORK, "halved.zev")
        if check(save_by_keys(document), "Ctrl+S saves the scaled selection"):
            shutil.copy(document, halved)
            subprocess.run([PELLWICK, "export", halved, "--svg", "-o", halved + ".svg"], capture_output=True,
                           timeout=60)
            got = boxes(halved + ".svg") if os.path.exists(halved + ".svg") else []
            union = (min(b[0] for b in got), max(b[1] for b in got), min(b[2] for b in got),
                     max(b[3] for b in got)) if got else None
            # The box (0, 640, 90, 480) halved about (320, 285).
            check(union is not None and all(abs(a - b) <= 1 for a, b in zip(union, (160, 480, 187.5, 382.5))),
                  f"Apply halves the selection's box about its middle ({union})")
    screenshot("root", "numeric-transform")

# The rectangle tool's fill swatch mixes a half transparent black with the
# movie's grey background (#CCCCCC), not with white: (102, 102, 102).
rect = close_by_caption("Numeric Transform") and palette_button_rect("primitive")
if rect:
    x, y, w, h = rect
    xdotool("mousemove", str(x + w - 5), str(y + h - 5), "click", "1")
    settle(0.6)
    for key in ["Down"] * 4 + ["Return"]:
        xdotool("key", key)
        settle(0.3)
    swatch = wait_for(lambda t: find_node(t, id=1455, visible=True), 10, "the rectangle tool shows its fill swatch")
    if swatch:
        click_node(swatch)
        colours = tree_window("Fill Color", 20, "the fill swatch opens Fill Color")
        if colours:
            retype(find_node(colours, id=1696, visible=True), "#000000")
            retype(find_node(colours, id=400, visible=True), "50")
            click_node(find_node(colours, id=1, visible=True))
            check(window_gone("Fill Color", 10), "OK closes Fill Color")
            sw, _, rgb = read_ppm(screenshot("root", "tool-fill"))
            at = 3 * ((swatch["rect"][1] + swatch["rect"][3] // 2) * sw + swatch["rect"][0] + swatch["rect"][2] // 2)
            check(tuple(rgb[at:at + 3]) == (102, 102, 102),
                  f"the swatch shows black half way to the grey background ({tuple(rgb[at:at + 3])})")
# Scale/Translate Movie: the scale typed into its box stays while the other
# boxes are used; a Y offset beyond 400, or one that is not a number, is
# refused with the dialog left open.
SCALE_TITLE = "Scale/Translate Movie"
if menu_by_clicks("Objects", "Transforms", "Scale/Translate Movie..."):
    scale = tree_window(SCALE_TITLE, 10, "the menu opens Scale/Translate Movie")
    if scale:
        click_node(find_node(scale, id=1102))
        xdotool("key", "ctrl+a")
        xdotool("type", "55")
        for typed, told in (("500", "Enter an integer between -400 and 400."), ("abc", "Enter an integer.")):
            retype(find_node(tree_window(SCALE_TITLE, 5), id=1104), typed)
            click_node(find_node(tree_window(SCALE_TITLE, 5), id=1))
            check(answer_message(told, f"a Y of {typed} is refused") is not None and showing(SCALE_TITLE),
                  f"a Y of {typed} is refused with {told!r}, the dialog left open")
        retype(find_node(tree_window(SCALE_TITLE, 5), id=1104), "0")
        shown = find_node(tree_window(SCALE_TITLE, 5), id=1102)["text"]
        check(shown == "55", f"the scale typed stays while the other boxes are used ({shown})")
        click_node(find_node(tree_window(SCALE_TITLE, 5), id=1))
        check(window_gone(SCALE_TITLE), "OK ends Scale/Translate Movie")
# At zoom 2 a Position typed 10 further moves the selection 10 stage units,
# not 5 or 20: the move is in stage units, whatever the zoom.
chord(window, "plus")
settle()
xdotool("mousemove", "--window", window, "600", "150", "click", "1")
settle()
zoomed = re.search(r"Zoom ([0-9.]+)%", status_text())
if check(zoomed and float(zoomed.group(1)) == 200, f"+ and a click zoom to 200 % ({status_text()!r})"):
    chord(window, "ctrl+a")
    settle()
    chord(window, "n")
    if check(dialog() is not None, "N opens the window at zoom 2"):
        click_node(control(POSITION))
        settle()
        x = number(X)
        corner = lambda: re.search(r"Selection: \(([-0-9.]+), ([-0-9.]+)\)", status_text())  # noqa: E731
        before = corner()
        if check(x is not None and before, f"X shows a number ({x}), the status bar the selection ({status_text()!r})"):
            retype(control(X), f"{x + 10:g}")
            click_node(control(APPLY))
            settle()
            after = corner()
            moved = after and (float(after.group(1)) - float(before.group(1)), float(after.group(2)) - float(before.group(2)))
            check(moved == (10.0, 0.0), f"at zoom 2 X + 10 moves the selection 10 stage units right ({moved})")
close_without_saving(program, window)
finish()
