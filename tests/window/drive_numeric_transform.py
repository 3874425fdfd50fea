#!/usr/bin/env python3
"""The Numeric Transform window's fields on a real X server.

Opens a document, selects everything with Ctrl+A and opens the window with
N. Scale shows the selection's size; "center" picked in the At list by the
mouse moves X and Y to the middle of the box (half the size on from the
upper left corner); an angle typed under Rotate goes back to 0 once
Position is clicked.

Usage: drive_numeric_transform.py PELLWICK XVFB_DIR WORK_DIR DOCUMENT
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, SOURCE = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

TITLE = "Numeric Transform"
POSITION, SCALE, ROTATE, X, Y, WIDTH, HEIGHT, ANGLE, AT = 1436, 1437, 1438, 1431, 1432, 1444, 1445, 1447, 1607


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


document = os.path.join(WORK, "shapes.zev")
shutil.copyfile(SOURCE, document)
program, window = open_document(document)
xdotool("mousemove", "--window", window, "600", "150", "click", "1")
settle()
chord(window, "ctrl+a")
settle()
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
    screenshot("root", "numeric-transform")
close_without_saving(program, window)
finish()
