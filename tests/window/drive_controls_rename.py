#!/usr/bin/env python3
"""Renaming an instance in the List of Objects, as a user does it.

Opens COMPONENTS.zev (placed components, each with an instance name; its
opening note is answered) and F9 shows the list. A click on the Tree component's row selects it; a second click
on its label opens the label editor; "9lives" and Enter is refused with the
naming message (the old name stays in the saved file); then "Hero" and Enter
renames the component. Ctrl+S writes a file that carries the new name and
no longer the old one; Ctrl+Z gives the old name back and Ctrl+Y the new.
A name of 40 characters keeps its first 30, and another object's name is
refused with "Name is already in use.", the object keeping its own.
A video imported as an object is a clip around one video: renaming the clip
names the video too, while the clip has one key frame; after Ctrl+F and
Ctrl+B gave the clip a second key frame, the video keeps its name.

Usage: drive_controls_rename.py PELLWICK XVFB_DIR WORK_DIR COMPONENTS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, COMPONENTS = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

out = subprocess.run([PELLWICK, "dialog", "455", "--dpi", "96", "--layout", "-o", os.path.join(WORK, "layout.png")],
                     env=ENV, check=True, capture_output=True, text=True, timeout=60).stdout
layout = json.loads(out)
tree = next(c for c in layout["controls"] if c["class"] == "SysTreeView32")
ox, oy = layout["clientOffset"]
row_height = tree["rowHeight"]
# A row of depth 1: its indent and button (32), its picture and gap (18), then the label.
label_x = str(ox + tree["rect"][0] + 32 + 18 + 2)
# The fourth row, "tree" (a Tree component): the group "bar" and its member come first.
row_y = str(oy + tree["rect"][1] + 1 + 3 * row_height + row_height // 2)

document = os.path.join(WORK, "components.zev")
shutil.copy(COMPONENTS, document)
# The play-list file and the slide picture the document names lie beside it.
for media in ("pics", "media"):
    shutil.copytree(os.path.join(os.path.dirname(COMPONENTS), media), os.path.join(WORK, media), dirs_exist_ok=True)
with open(document, "rb") as f:
    before = f.read()
# Opening this document first tells that a slide show has no HTML5 skin.
program = Program(document)
note = find_window("Pellwick", timeout=30)
if note is not None:
    settle(1)
    xdotool("key", "Return")
window = find_window("components.zev - Pellwick", timeout=30)
if not check(window is not None, "pellwick components.zev shows its window"):
    program.process.kill()
    print(program.end()[1])
    sys.exit(1)
settle()
work_area = ("mousemove", "--window", window, "600", "150", "click", "1")
xdotool(*work_area)
settle()
xdotool("key", "F9")
objects = find_window("Objects", timeout=15)
if objects is None:  # the key reached the window before it was ready for it
    xdotool(*work_area)
    settle()
    xdotool("key", "F9")
    objects = find_window("Objects", timeout=15)


def rename(text, at=None):
    """A click that selects the row, a later click on its label that opens
    the editor, the text and Enter."""
    place = ("--window", objects, label_x, row_y) if at is None else at
    xdotool("mousemove", *place, "click", "1")
    settle()
    # Past the double-click time (500 ms), so the second click is a click of its own.
    time.sleep(0.6)
    xdotool("mousemove", *place, "click", "1")
    settle(0.5)
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", text)
    xdotool("key", "Return")
    settle(1)


def saved_names(document):
    """The definitions' names in the saved file, in its order."""
    text = open(document, encoding="latin-1").read().replace("\r\n", "\n")
    return re.findall(r"\n\$n\$\n([^\n]*)", text)


def clip_names(document):
    """The video clip's name and its video's."""
    text = open(document, encoding="latin-1").read().replace("\r\n", "\n")
    return tuple(re.findall(r"\n\$(?:sfv|flv)\$\n\$n\$\n([^\n]*)", text))


def label_of(name):
    """Where a row's label is, on the screen (indent 16 a level, button 16, picture 16)."""
    tree = wait_for(lambda t: next((n for n in find_nodes(next((w for w in t["windows"]
                                                                   if w["title"] == "Objects"), {}))
                                    if any(r["label"] == name for r in n.get("rows") or [])), None), 15,
                    f"the List of Objects shows {name}")
    row = next(r for r in (tree or {}).get("rows", []) if r["label"] == name) if tree else None
    if row is None:
        return None
    return (str(tree["rect"][0] + 1 + 16 * int(row["value"]) + 32 + 6), str(row["rect"][1] + row["rect"][3] // 2))


def rename_video(window):
    video = "Import Video as an Object"
    if not (choose_import_kind(1300) and tree_window(video, 20, "File > Import... asks for the video")):
        return
    retype(find_node(tree_window(video), id=1794), "media/intro.mp4")
    click_node(find_node(tree_window(video), id=1))
    check(window_gone(video), "OK imports the video")
    settle()
    save_by_keys(document)
    check(clip_names(document) == ("vid1", "vid1"), f"the clip and its video are vid1 ({clip_names(document)})")
    at = label_of("vid1")
    if at is None:
        return
    rename("film", at)
    save_by_keys(document)
    check(clip_names(document) == ("film", "film"), f"a clip of one key frame names its video too ({clip_names(document)})")
    chord(window, "ctrl+z")
    settle()
    save_by_keys(document)
    check(clip_names(document) == ("vid1", "vid1"), f"Ctrl+Z gives both the old name ({clip_names(document)})")
    chord(window, "ctrl+y")
    settle()
    # Into the clip, a second key frame, and back to the main movie.
    chord(window, "ctrl+f")
    settle()
    chord(window, "ctrl+b")
    settle()
    back = wait_for(lambda t: find_node(t, id=703, visible=True), 10, "the clip's bar has its way back")
    if back is None:
        return
    click_node(back)
    settle()
    at = label_of("film")
    if at is None:
        return
    rename("movie2", at)
    save_by_keys(document)
    check(clip_names(document) == ("movie2", "film"),
          f"a clip of two key frames leaves its video's name ({clip_names(document)})")
    chord(window, "ctrl+z")
    settle()
    save_by_keys(document)
    check(clip_names(document) == ("film", "film"), f"Ctrl+Z names the clip film again ({clip_names(document)})")


if check(objects is not None, "F9 opens the List of Objects"):
    settle(1)
    objects = find_window("Objects", timeout=5) or objects
    first_names = saved_names(document)
    rename("9lives")
    refused = find_window("Pellwick", timeout=5)
    if check(refused is not None and refused != window, "a name starting with a digit is refused with a message"):
        settle(0.5)
        xdotool("key", "Return")
        settle(0.5)
    rename("Hero")
    # The keys go to the main window again.
    xdotool(*work_area)
    settle()
    check(save_by_keys(document), "Ctrl+S saves the document")
    with open(document, "rb") as f:
        after = f.read()
    check(b"Hero" not in before and b"Hero" in after, "the saved file carries the new name")
    check(b"9lives" not in after, "the refused name was not kept")
    renamed = saved_names(document)
    chord(window, "ctrl+z")
    settle()
    save_by_keys(document)
    old_name = next(iter(set(first_names) - set(renamed)), None)
    check(saved_names(document) == [old_name if n == "Hero" else n for n in renamed],
          f"Ctrl+Z gives the old name {old_name} back ({saved_names(document)})")
    chord(window, "ctrl+y")
    settle()
    save_by_keys(document)
    check(saved_names(document) == renamed, f"Ctrl+Y renames again ({saved_names(document)})")
    # The label editor takes 30 characters; a name another object has is refused.
    rename("Abcdefghij" * 4)
    xdotool(*work_area)
    settle()
    save_by_keys(document)
    check("Abcdefghij" * 3 in saved_names(document) and "Abcdefghij" * 3 + "A" not in open(document, encoding="latin-1").read(),
          f"a 40-character name keeps its first 30 ({saved_names(document)})")
    taken = next((n for n in ("okButton", "player", "volume") if n in saved_names(document)), "okButton")
    rename(taken)
    box = tree_window("Pellwick", 5)
    told = [n.get("text") for n in find_nodes(box or {}) if n.get("class") == "Static" and n.get("text")]
    check("Name is already in use." in told, f"{taken}, another object's name, is refused ({told})")
    if box:
        xdotool("key", "Return")
        settle(0.5)
    xdotool(*work_area)
    settle()
    save_by_keys(document)
    check(saved_names(document).count(taken) == 1, f"and the name stays with its object ({saved_names(document)})")
    rename_video(window)
    close_without_saving(program, window)
else:
    program.process.kill()
    print(program.end()[1])

finish()
