#!/usr/bin/env python3
"""A frame action's parameters asked for and edited, on a real X server.

With the advanced interface style, F8 opens the frame's actions; the add
button's "Load Movie..." asks for the movie in its own dialog: a URL typed
there and OK add the action, Ctrl+S saves it, and the saved document holds
the URL. The edit button opens the same dialog on it: a new level typed
there is saved too. `pellwick export` writes the movie, and
the independent SWF parser reads a GetUrl action of that URL into
"_level4" in the first frame.

Usage: drive_actions.py PELLWICK XVFB_DIR WORK_DIR DOCUMENT.zev SWF_PARSE.mjs
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, SOURCE, SWF_PARSE = sys.argv[1:6]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
# The advanced style's add menu offers Load Movie.
registry = os.path.join(CONFIG, "pellwick", "registry.reg")
text = open(registry).read().replace('"bDontAskSkillLevel"=dword:00000001\n',
                                     '"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:%08x\n' % 33096)
open(registry, "w").write(text)

document = os.path.join(WORK, "actions.zev")
shutil.copy(SOURCE, document)
program, window = open_document(document)


def saved_text():
    return open(document, "rb").read().replace(b"\r", b"").decode("latin-1")


def open_actions():
    xdotool("key", "F8")
    events = find_window("Frame Actions and Sound", timeout=15)
    if events:
        settle()
        events = find_window("Frame Actions and Sound", timeout=5)  # the native window may be made again
    return events


def close_actions(events):
    # Back in the dialog (a click on its list's empty part), Escape closes it.
    xdotool("mousemove", "--window", events, "300", "150", "click", "1")
    settle()
    xdotool("key", "Escape")
    settle()
    return window_gone("Frame Actions and Sound")


URL = "clips/intro.swf"
events = open_actions()
if check(events is not None, "F8 opens Frame Actions and Sound"):
    # The add button, then "Load Movie..." by its first letter.
    xdotool("mousemove", "--window", events, "138", "42", "click", "1")
    settle(1.0)
    xdotool("type", "l")
    movie = find_window("Load Movie", timeout=10)
    if check(movie is not None, "Load Movie... asks for the movie"):
        settle()
        xdotool("type", "--delay", "20", URL)
        xdotool("key", "Return")
        check(window_gone("Load Movie"), "OK closes the Load Movie dialog")
    check(close_actions(events), "Escape closes the actions dialog")
    check(save_by_keys(document), "Ctrl+S saves the document")
    check(f"$lom$\n$url$\n{URL}\n$lev$\n1\n" in saved_text(), "the saved document holds the new action's URL")

# The edit button (the dialog opens on the first action) edits it: level 4.
events = open_actions()
if check(events is not None, "F8 opens the actions again"):
    xdotool("mousemove", "--window", events, "166", "42", "click", "1")
    movie = find_window("Load Movie", timeout=10)
    if check(movie is not None, "the edit button opens the action's dialog"):
        settle()
        xdotool("key", "Tab")  # URL, then the level
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", "4")
        xdotool("key", "Return")
        check(window_gone("Load Movie"), "OK closes the dialog")
    check(close_actions(events), "Escape closes the actions dialog")
    check(save_by_keys(document), "Ctrl+S saves the edit")
    check(f"$lom$\n$url$\n{URL}\n$lev$\n4\n" in saved_text(), "the saved document holds the new level")

close_without_saving(program, window)

# The export, read by the independent parser.
node = shutil.which("node")
if not node or not os.path.isdir(os.path.join(os.path.dirname(SWF_PARSE), "node_modules")):
    print("skipped: the SWF check needs node and tests/clients/node_modules")
else:
    swf = os.path.join(WORK, "actions.swf")
    subprocess.run([PELLWICK, "export", document, "--swf", "-o", swf], env=ENV, check=True, timeout=60,
                   capture_output=True)
    parsed = json.loads(subprocess.run([node, SWF_PARSE, swf], capture_output=True, text=True, timeout=60).stdout)
    frame1 = []
    for tag in parsed.get("tags", []):
        if tag["type"] == "ShowFrame":
            break
        if tag["type"] == "DoAction":
            frame1 += tag.get("decoded", [])
    loads = [(a.get("url"), a.get("target")) for a in frame1 if a["action"] == "GetUrl"]
    check(loads == [(URL, "_level4")], f"the first frame loads the movie into level 4 ({loads})")

finish()
