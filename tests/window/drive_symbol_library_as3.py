#!/usr/bin/env python3
"""The Symbol Library of an ActionScript 3 document on a real X server.

F11 lists the seven kinds and names the script version in the caption; on
the Bitmaps page New asks for a picture, whose class is asked for next;
Ctrl+S saves it, and the program started again on the file lists the
picture with its class.

Usage: drive_symbol_library_as3.py PELLWICK XVFB_DIR WORK_DIR DOCUMENT.zev
"""
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, SOURCE = sys.argv[1:5]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
registry = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(registry) as f:
    settings = f.read()
with open(registry, "w") as f:
    f.write(settings.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             '"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:00008148\n'))

PANE = "Symbol Library (Action Script 3.0)"
LIST, KINDS, NEW, CLOSE, CLASS_NAME = 1815, 30310, 1902, 2, 30042
document = os.path.join(WORK, "library3.zev")
shutil.copy(SOURCE, document)
picture = os.path.join(WORK, "pic.png")
subprocess.run(["convert", "-size", "8x8", "xc:#3366cc", picture], check=True)
TITLE = "library3.zev - Pellwick"


def rows():
    pane = tree_window(PANE, 20)
    table = find_node(pane, id=LIST) if pane else None
    return [(r["label"], *r["value"].split("\t")) for r in (table or {}).get("rows", [])]


def press(title, id):
    node = wait_for(lambda t: find_node(next((w for w in t["windows"] if w["title"] == title and w["visible"]),
                                             None), id=id, visible=True), 20, f"{title} shows control {id}")
    if node:
        click_node(node)
        settle()


def kind_page(name):
    pane = tree_window(PANE, 20, "F11 opens the Symbol Library")
    kinds = find_node(pane, id=KINDS) if pane else None
    labels = [r["label"] for r in (kinds or {}).get("rows", [])]
    row = next((r for r in (kinds or {}).get("rows", []) if r["label"] == name), None)
    if row:
        click_node(row)
        settle()
    return labels


program, window = open_document(document)
chord(window, "F11")
labels = kind_page("Bitmaps")
check(labels == ["Movie clips", "Buttons", "Components", "Sounds", "Bitmaps", "Binaries", "Fonts"],
      f"an ActionScript 3 document's library has seven kinds ({labels})")
press(PANE, NEW)
if check(find_window("Import Image Graphic", timeout=15) is not None, "New on Bitmaps asks for a picture"):
    settle()
    xdotool("type", "--delay", "5", picture)
    xdotool("key", "Return")
    details = tree_window("Class Name", 20, "the picture's class is asked for next")
    if details:
        click_node(find_node(details, id=CLASS_NAME))
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", "Pic")
        settle()
        press("Class Name", 1)
        check(window_gone("Class Name", 10), "OK closes the class dialog")
check(wait_for(lambda t: rows() == [("pic.png", "Pic")], 10) is not None,
      f"the Bitmaps page lists the picture with its class ({rows()})")
before = os.path.getmtime(document)
chord(window, "ctrl+s")
deadline = time.time() + 15
while time.time() < deadline and os.path.getmtime(document) == before:
    time.sleep(0.1)
check(os.path.getmtime(document) != before, "Ctrl+S saves the library picture")
press(PANE, CLOSE)
close_without_saving(program, find_window(TITLE, 10))

program, window = open_document(document)
chord(window, "F11")
kind_page("Bitmaps")
check(wait_for(lambda t: rows() == [("pic.png", "Pic")], 10) is not None,
      f"opened again, the Bitmaps page lists the picture with its class ({rows()})")
close_without_saving(program, find_window(TITLE, 10))
finish()
