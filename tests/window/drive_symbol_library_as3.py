#!/usr/bin/env python3
"""The Symbol Library of an ActionScript 3 document on a real X server.

Everything on the stage is first converted to one movie clip, so the text
field "label" stands inside it. F11 lists the seven kinds and names the
script version in the caption; on the Bitmaps page New asks for a picture,
whose class is asked for next; on Movie clips New asks for the name, then
the class, whose base class list offers the four clip bases. Components
offers no Edit, Class Name, Delete or New; on Sounds, Binaries and Fonts New
asks for an MP3 file, any file and a font, then for the class, whose one
base class is the kind's and which has no export order; Delete takes the
binary out again. The Bitmaps page leaves the preview blank. Ctrl+S saves
them all, and the program started again on the file lists the picture and the
clip with their classes, the saved clip keeping the base class picked, and
the sound with its class.
There the clip's Linkage button refuses a class with a blank in it, an
empty one and "label" (a text field's name inside a nested clip), and a
base class with a blank, the dialog staying open each time, and Cancel
keeps the class it had; a base class typed as the start of a choice opens
next time on that choice, another one after the choices. A picture's class
has no export order.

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
LIST, LINKAGE, KINDS, NEW, CLOSE, CLASS_NAME, BASE_CLASS = 1815, 1816, 30310, 1902, 2, 30042, 30046
ADD_TO_MOVIE, EDIT, PLAY, DELETE = 1810, 1811, 1813, 1665
SPRITE_BACK = 703
EXPORT_ORDER, INCLUDE = 30060, 30044
INSTANCE_NAME = "Class name has already been used as an instance name for an object on the stage."
BASES = ["flash.display.MovieClip", "flash.display.Sprite", "zq.components.GUI_MovieObject",
         "zq.components.GUI_VideoObject"]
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
# The text field "label" goes inside a clip of its own, where a class name must not take its name either.
# F10 opens File, three Rights reach Objects, Up its last entry: Convert to Movie Clip.
chord(window, "ctrl+a")
for key in ["F10", "Right", "Right", "Right", "Up", "Return"]:
    settle()
    xdotool("key", key)
settle()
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
        check(find_node(details, id=EXPORT_ORDER, visible=True) is None
              and find_node(details, id=INCLUDE, visible=True) is not None,
              "a picture's class has no export order but keeps Include in export")
        click_node(find_node(details, id=CLASS_NAME))
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", "Pic")
        settle()
        press("Class Name", 1)
        check(window_gone("Class Name", 10), "OK closes the class dialog")
check(wait_for(lambda t: rows() == [("pic.png", "Pic")], 10) is not None,
      f"the Bitmaps page lists the picture with its class ({rows()})")
# Only clips and buttons are previewed: with the picture chosen, the preview is the stage's white.
preview = find_node(tree_window(PANE, 5) or {}, id=1225)
if check(preview is not None, "the pane has its preview"):
    pixels = crop(screenshot("root", "bitmap-preview"), *preview["rect"])
    shades = {pixels[i:i + 3] for i in range(0, len(pixels), 3)}
    check(shades == {bytes((255, 255, 255))}, f"the Bitmaps page leaves the preview blank ({len(shades)} colours)")


def enabled(id):
    return (find_node(tree_window(PANE, 5) or {}, id=id) or {}).get("enabled")


# The Components page offers no naming, deleting or new symbols.
kind_page("Components")
shown = {i: enabled(i) for i in (EDIT, LINKAGE, DELETE, NEW)}
check(shown == dict.fromkeys(shown, False), f"Components disables Edit, Class Name, Delete and New ({shown})")
check((find_node(tree_window(PANE, 5) or {}, id=LINKAGE) or {}).get("text") == "Class Name",
      "an ActionScript 3 library names its Linkage button Class Name")


def file_kind(kind, path, base, name):
    """New on a file kind: the file asked for, then its class with the kind's base."""
    kind_page(kind)
    shown = {i: enabled(i) for i in (ADD_TO_MOVIE, EDIT, PLAY, NEW)}
    check(shown == {ADD_TO_MOVIE: False, EDIT: False, PLAY: False, NEW: True},
          f"{kind} offers New but no Add to Movie, Edit or Play ({shown})")
    press(PANE, NEW)
    if path is None:
        if check(tree_window("Add Font", 15) is not None, "New on Fonts asks for a font"):
            press("Add Font", 1)
    elif check(tree_window("Open", 15) is not None, f"New on {kind} asks for a file"):
        settle()
        xdotool("type", "--delay", "5", path)
        xdotool("key", "Return")
    details = tree_window("Class Name", 20, f"the {kind} entry's class is asked for next")
    if not details:
        return
    combo = find_node(details, id=BASE_CLASS)
    check(find_node(details, id=EXPORT_ORDER, visible=True) is None and
          find_node(details, id=INCLUDE, visible=True) is not None and (combo or {}).get("text") == base and
          [r["label"] for r in (combo or {}).get("rows", [])] == [base],
          f"{kind}: base class {base} alone, no export order, Include in export kept ({(combo or {}).get('text')})")
    click_node(find_node(details, id=CLASS_NAME))
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", name)
    settle()
    press("Class Name", 1)
    check(window_gone("Class Name", 10), f"OK closes the {kind} class dialog")
    check(wait_for(lambda t: any(r[-1] == name for r in rows()), 10) is not None,
          f"the {kind} page lists the entry with its class ({rows()})")


tone = os.path.join(WORK, "tone.mp3")
shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "publish", "player", "tone.mp3"),
            tone)
blob = os.path.join(WORK, "blob.bin")
with open(blob, "wb") as f:
    f.write(bytes(range(64)))
file_kind("Sounds", tone, "flash.media.Sound", "Tone")
file_kind("Binaries", blob, "flash.utils.ByteArray", "Blob")
# Delete takes the chosen binary out again.
press(PANE, DELETE)
check(wait_for(lambda t: rows() == [], 10) is not None, f"Delete on Binaries takes the file out ({rows()})")
file_kind("Fonts", None, "flash.text.Font", "Face")
# A new movie clip asks for its class next, with the clip base classes.
kind_page("Movie clips")
press(PANE, NEW)
if check(tree_window("Description of Symbol", 20) is not None, "New on Movie clips asks for the symbol's name"):
    press("Description of Symbol", 1)
    details = tree_window("Class Name", 20, "the clip's class is asked for next")
    base = find_node(details, id=BASE_CLASS) if details else None
    offered = [r["label"] for r in (base or {}).get("rows", [])]
    check(base is not None and base.get("text") == BASES[0] and offered == BASES,
          f"the base class is a movie clip, one of the four clip bases ({base and base.get('text')}, {offered})")
    if base is not None:
        click_node(find_node(details, id=CLASS_NAME))
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", "Hero")
        # The base class box has an edit field: its arrow drops the list.
        x, y, w, h = base["rect"]
        xdotool("mousemove", str(x + w - 6), str(y + h // 2), "click", "1")
        settle()
        entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                         for r in n.get("rows", []) if r["label"] == BASES[1]), None), 10,
                         "a click on the base class list drops it down")
        if entry is not None:
            click_node(entry)
            settle()
        press("Class Name", 1)
        check(window_gone("Class Name", 10), "OK closes the clip's class dialog")
# The new clip is open on the stage: the sprite bar's Main movie button leaves.
back = wait_for(lambda t: find_node(next((w for w in t["windows"] if w["title"] == TITLE), None), id=SPRITE_BACK,
                                    visible=True), 20, "the new clip opens on the stage")
# While a clip of the library is open on the stage, nothing is made, edited or taken away.
if back and not showing(PANE):
    chord(find_window(TITLE, 10) or window, "F11")
shown = {i: enabled(i) for i in (EDIT, DELETE, NEW)} if tree_window(PANE, 20) else None
check(shown == dict.fromkeys((EDIT, DELETE, NEW), False),
      f"with a library clip open on the stage Edit, Delete and New are off ({shown})")
if back:
    click_node(back)
    settle()
window = find_window(TITLE, 10) or window
before = os.path.getmtime(document)
chord(window, "ctrl+s")
deadline = time.time() + 15
while time.time() < deadline and os.path.getmtime(document) == before:
    time.sleep(0.1)
check(os.path.getmtime(document) != before, "Ctrl+S saves the library picture")
if showing(PANE):
    press(PANE, CLOSE)
close_without_saving(program, find_window(TITLE, 10))

program, window = open_document(document)
chord(window, "F11")
kind_page("Bitmaps")
check(wait_for(lambda t: rows() == [("pic.png", "Pic")], 10) is not None,
      f"opened again, the Bitmaps page lists the picture with its class ({rows()})")
text = open(document, "rb").read().decode("latin-1")
check("Hero" in text and BASES[1] in text, "the saved document holds the clip's class and its base class")
kept = {name: name in text for name in ("Tone", "Blob", "Face")}
check(kept == {"Tone": True, "Blob": False, "Face": True},
      f"the saved document holds the sound's and the font's classes, not the deleted binary's ({kept})")
kind_page("Sounds")
check(wait_for(lambda t: rows() == [("tone.mp3", "Tone")], 10) is not None,
      f"opened again, the Sounds page lists the sound with its class ({rows()})")
check(text.split().count("$spp$") == 2, "the saved document holds the converted clip beside the ball it holds")
kind_page("Movie clips")
check(wait_for(lambda t: any("Hero" in r for r in rows()), 10) is not None,
      f"the Movie clips page's Class Name column names the clip's class ({rows()})")
# Opened again, "label" stands only inside the converted clip: its name is no class name either.
row = next((r for r in (find_node(tree_window(PANE, 5) or {}, id=LIST) or {}).get("rows", [])), None)
if row:
    click_node(row)
    settle()
press(PANE, LINKAGE)
details = tree_window("Class Name", 20, "the Linkage button opens the clip's class")
if details:
    # Each refusal keeps the dialog open with what was typed.
    for typed, message in [("Hero ", "There is a space in the class name."), ("", "Class name is blank."),
                           ("label", INSTANCE_NAME)]:
        click_node(find_node(details, id=CLASS_NAME))
        xdotool("key", "ctrl+a", "BackSpace")
        if typed:
            xdotool("type", typed)
        settle()
        press("Class Name", 1)
        check(answer_message(message, f"OK on {typed!r} is refused") is not None and showing("Class Name"),
              f"the refusal of {typed!r} keeps the class dialog open")
    press("Class Name", 2)
    check(window_gone("Class Name", 10) and any("Hero" in r for r in rows()), f"Cancel keeps the class ({rows()})")
# The base class typed: a name the start of a choice opens on that choice, any other is offered after them.
for typed, shown, offered in [("flash.display.Movie", None, None), ("my.Base", BASES[0], BASES),
                              (None, "my.Base", BASES + ["my.Base"])]:
    press(PANE, LINKAGE)
    base = find_node(tree_window("Class Name", 20, "the Linkage button opens the clip's class"), id=BASE_CLASS)
    if not base:
        break
    if shown:
        choices = [r["label"] for r in base.get("rows", [])]
        check(base.get("text") == shown and choices == offered,
              f"the base class opens as {shown} among {offered} ({base.get('text')}, {choices})")
    # A blank in the base class is refused like one in the class name.
    for text in ([typed.replace(".", " "), typed] if typed == "my.Base" else [typed] if typed else []):
        # A click on the box's text drops no list: the keys go to its text.
        click_node(base)
        settle()
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", text)
        settle()
        if " " in text:
            press("Class Name", 1)
            check(answer_message("There is a space in the class name.", "a blank in the base class is refused")
                  is not None and showing("Class Name"), "the refusal of a base class with a blank keeps the dialog")
    press("Class Name", 1 if typed else 2)
    check(window_gone("Class Name", 10), "the class dialog closes")
close_without_saving(program, find_window(TITLE, 10))
finish()
