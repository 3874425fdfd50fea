#!/usr/bin/env python3
"""Where the main window comes back at start-up, and in which style, on a
real X server. Last closed minimised from 800 x 600 and in the style kept by
an old version (33096): the window comes back at its normal place, in
"Html5 with Keyframe Animation". Closed at a place now wholly off the screen:
it opens where a new window would, on the screen. Closed half past the
screen's right edge: it is moved in, its size kept. A library path kept by
another version is set back to the program's own folder; by this one, kept.
The temporary folder the program makes goes with it at its close. With
nothing copied, a new document neither writes nor reads the buffer's file;
objects copied for player 8 come into a document for player 6 by Ctrl+O,
and are dropped at one for player 9.

Usage: drive_start_up.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
LEVEL_LABEL = 6197
# A document of three shapes.
STEPS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "window", "steps.zev")
CONFIG = start(PELLWICK, XVFB_DIR, WORK, settings={"nSkillLevel": 33096})
REGISTRY = os.path.join(CONFIG, "pellwick", "registry.reg")
SECTION = "[HKEY_CURRENT_USER\\Software\\HarrowfieldDesigns\\Pellwick\\MainWinPos]"
document = write_scenes_document(os.path.join(WORK, "start.zev"), [("A", 1)])
TITLE = "start.zev - Pellwick"


def closed_at(show, left, top, right, bottom):
    """The placement the last run saved."""
    with open(REGISTRY) as f:
        text = re.sub(re.escape(SECTION) + r"[^[]*", "", f.read())
    values = {"saved": 1, "show": show, "left": left, "top": top, "right": right, "bottom": bottom}
    with open(REGISTRY, "w") as f:
        f.write(text + f"\n{SECTION}\n" + "".join(f'"{k}"=dword:{v & 0xffffffff:08x}\n' for k, v in values.items()))


def started():
    """The program on the document: its main window's node and the program."""
    program, _ = open_document(document)
    return program, tree_window(TITLE) or {}




def library_path(version):
    """The Clip Art path the start-up reads when the settings were last
    written by `version` with a path of the user's own."""
    with open(REGISTRY) as f:
        kept = f.read()
    with open(REGISTRY, "a") as f:
        f.write(f'\n[HKEY_CURRENT_USER\\Software\\Pellwick]\n"Last Version"="{version}"\n"Clip Art Path"="/home/art"\n')
    read = subprocess.run([PELLWICK, "settings"], env=ENV, capture_output=True, text=True, timeout=60)
    with open(REGISTRY, "w") as f:
        f.write(kept)
    return json.loads(read.stdout)["application"]["Clip Art Path"] if read.returncode == 0 else read.stderr


for version, reset in (("6.0", True), ("", True), ("7.0", False)):
    path = library_path(version)
    check((path != "/home/art" and path.endswith("\\Clip Art")) if reset else path == "/home/art",
          f"a Clip Art path last saved by version {version!r} is {'reset' if reset else 'kept'} ({path!r})")

# The program's temporary files in a folder of the walk's own.
TEMP = os.path.join(WORK, "temp")
os.makedirs(TEMP)
ENV["TMPDIR"] = TEMP
closed_at(2, 100, 50, 900, 650)
program, main = started()
made = os.listdir(TEMP)
label = (find_node(main, id=LEVEL_LABEL) or {}).get("text")
check(main.get("visible") and main.get("rect") == [100, 50, 800, 600],
      f"closed minimised, the window comes back at its normal place ({main.get('rect')})")
check(label == " Html5 with Keyframe Animation", f"the old style 33096 starts as the keyframe style ({label!r})")
closing = TITLE
# Nothing copied: Ctrl+N carries no buffer into the new document, and the
# buffer's file in the program's temporary folder stays as it was, unread.
own = [os.path.join(TEMP, name) for name in os.listdir(TEMP)]
buffer = os.path.join(own[0], "~tempbuf.zev") if len(own) == 1 else None
if check(buffer is not None, f"the program has its one temporary folder ({own})"):
    # Objects a read would bring in: a document of three shapes.
    left = open(STEPS, "rb").read()
    with open(buffer, "wb") as f:
        f.write(left)
    before = os.stat(buffer).st_mtime_ns
    xdotool("key", "ctrl+n")
    untitled = program.wait_window("Untitled - Pellwick", timeout=15)
    if check(untitled is not None, "Ctrl+N gives an untitled document"):
        paste = (menu_entry(read_tree(), "Edit", "Paste Objects") or {}).get("enabled")
        shown = [w["title"] for w in read_tree()["windows"] if w["visible"]]
        check(open(buffer, "rb").read() == left and os.stat(buffer).st_mtime_ns == before
              and paste is False and "Pellwick" not in shown,
              f"an empty buffer is neither written nor read ({paste}, {shown})")
        closing = "Untitled - Pellwick"
close_without_saving(program, find_window(closing, 10))
check(made and not os.listdir(TEMP), f"the temporary folder the program made ({made}) goes at its close ({os.listdir(TEMP)})")

closed_at(1, 5000, 5000, 5800, 5600)
program, main = started()
x, y, w, h = main.get("rect", [0, 0, 0, 0])
check(w > 0 and h > 0 and x >= 0 and y >= 0 and x + w <= 1280 and y + h <= 1024 and [w, h] != [800, 600],
      f"closed off the screen, the window opens on it as a new one would, not at the saved size ({main.get('rect')})")


def opened(shown, version):
    """Ctrl+O in the window titled `shown` on a copy of three shapes made for
    the player `version`: its window and whether Paste Objects is on there."""
    name = f"player{version}.zev"
    copy_for_player(STEPS, os.path.join(WORK, name), version)
    chord(find_window(shown, 10), "ctrl+o")
    if type_into_prompt("Open", os.path.join(WORK, name), f"Ctrl+O asks for the {name}"):
        program.wait_window(f"{name} - Pellwick", timeout=15)
    return f"{name} - Pellwick", (menu_entry(read_tree(), "Edit", "Paste Objects") or {}).get("enabled")


# Objects copied for player 8 come into a document for player 6 and are
# dropped at one for player 9.
shown, _ = opened(TITLE, 8)
chord(find_window(shown, 10), "ctrl+a")
chord(find_window(shown, 10), "ctrl+c")
shown, into_six = opened(shown, 6)
shown, into_nine = opened(shown, 9)
check((into_six, into_nine) == (True, False),
      f"a copy is carried from player 8 to 6 and dropped at 9 ({into_six}, {into_nine})")
close_without_saving(program, find_window(shown, 10))

closed_at(1, 1000, 100, 1600, 500)
program, main = started()
check(main.get("rect") == [680, 100, 600, 400], f"closed half off the screen, it is moved in whole ({main.get('rect')})")
close_without_saving(program, find_window(TITLE, 10))
finish()
