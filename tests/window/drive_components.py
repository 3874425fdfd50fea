#!/usr/bin/env python3
"""Components placed from Objects > Add Component by a drag on the stage, on
a real X server: each stands on the stage as its render draws it, Ctrl+Z
takes the last one back, and the saved document, opened again and saved,
is the same file byte for byte.

Usage: drive_components.py PELLWICK XVFB_DIR WORK_DIR
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)
DOCUMENT = os.path.join(WORK, "components.zev")
OFFER = "The Flash 9 version of this component is superior"

# The entry of Objects > Add Component, the drag (from the stage's centre)
# and the per-frame tag its record is saved under. The slider dragged taller
# than wide is the vertical bar the menu calls a scroll bar.
PLACED = [
    ("Push Button", (-250, -150, -170, -120), "$pbs$"),
    ("Check Box", (-120, -150, -40, -130), "$cbs$"),
    ("Slider/Scrollbar", (0, -150, 150, -130), "$sls$"),
    ("List Box", (-250, -60, -150, 80), "$lbs$"),
    ("Combo Box", (-100, -60, 20, -35), "$obs$"),
    ("Slider/Scrollbar", (80, -60, 100, 100), "$sls$"),
]


def main_window(title):
    return wait_for(lambda t: next((w for w in t["windows"] if w["title"] == title and w["visible"]), None), 30,
                    f"the window \"{title}\" shows")


def stage_centre(window):
    stage = find_node(window, **{"class": "PellwickStage"})
    x, y, w, h = stage["rect"]
    return x + w // 2, y + h // 2


def keys(*sequence):
    """Keys for the menus, at a user's pace: each drop-down is a window of its own."""
    for key in sequence:
        xdotool("key", key)
        settle()


def add_component(entry):
    """F10 opens File, three Rights reach Objects; Ups from its bottom reach
    Add Component, Right opens it and Downs reach the entry."""
    objects = (menu_entry(read_tree(), "Objects") or {}).get("items", [])
    texts = [i["text"] for i in objects]
    if not check("Add Component" in texts, f"Objects has Add Component ({texts})"):
        return False
    kinds = [i["text"] for i in objects[texts.index("Add Component")].get("items", [])]
    if not check(entry in kinds, f"Add Component has {entry} ({kinds})"):
        return False
    xdotool("mousemove", "1279", "1023")
    keys("F10", "Right", "Right", "Right", *["Up"] * (len(texts) - texts.index("Add Component")), "Right",
         *["Down"] * kinds.index(entry), "Return")
    return True


def drag(box):
    x1, y1, x2, y2 = box
    xdotool("mousemove", str(CX + x1), str(CY + y1))
    settle()
    xdotool("mousedown", "1")
    settle()
    for i in range(1, 7):
        xdotool("mousemove", str(CX + x1 + (x2 - x1) * i // 6), str(CY + y1 + (y2 - y1) * i // 6))
        settle(0.1)
    xdotool("mouseup", "1")
    settle()


def answer_offer():
    """The offer of the ActionScript 3 form, when the kind makes it: No keeps
    the movie as it is."""
    def question(tree):
        return next((w for w in tree["windows"] if w["visible"] and any(
            OFFER in (n.get("text") or "") for n in find_nodes(w))), None)
    tree = read_tree()
    if tree is not None and question(tree):
        settle(1.0)
        xdotool("key", "n")
        wait_for(lambda t: question(t) is None, 15, "the offer closes")


def records(path):
    text = open(path, encoding="latin-1").read()
    return {tag: text.count(f"\n{tag}\n") for tag in ("$pbs$", "$cbs$", "$sls$", "$lbs$", "$obs$")}


program = Program()
window = main_window("Untitled - Pellwick")
CX, CY = stage_centre(window)
settle()
xdotool("key", "ctrl+s")
check(tree_window("Save As", 15) is not None, "Ctrl+S asks for a name")
settle()
xdotool("type", "--delay", "5", DOCUMENT)
xdotool("key", "Return")
main_window("components.zev - Pellwick")
handle = find_window("components.zev - Pellwick", 10)

for entry, box, _ in PLACED:
    if add_component(entry):
        drag(box)
        answer_offer()

# One more push button, taken back by Ctrl+Z.
if add_component("Push Button"):
    drag((150, 60, 230, 90))
    answer_offer()
    keys("ctrl+z")

check(save_by_keys(DOCUMENT), "Ctrl+S saves the components")
expected = {"$pbs$": 1, "$cbs$": 1, "$sls$": 2, "$lbs$": 1, "$obs$": 1}
check(records(DOCUMENT) == expected, f"six components are saved, the undone one not: {records(DOCUMENT)}")
first = open(DOCUMENT, "rb").read()
drawn = render(DOCUMENT, None, "components")
check(stage_shows(handle, drawn, "stage", marks=True), "the stage shows the components as their render draws them")
report = bug_report()
check(report == "", f"the save writes nothing into the bug report: {report[:600]}")
close_without_saving(program, handle)

# Opened again and saved: the same bytes.
program, handle = open_document(DOCUMENT)
# An unchanged document saves as well; the old time tells the new write.
os.utime(DOCUMENT, (0, 0))
check(save_by_keys(DOCUMENT), "Ctrl+S saves the document opened again")
check(open(DOCUMENT, "rb").read() == first, "the document opened again saves the same bytes")
check(stage_shows(handle, drawn, "reopened", marks=True), "the components opened again show as before")
close_without_saving(program, handle)
finish()
