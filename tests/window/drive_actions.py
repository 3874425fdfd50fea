#!/usr/bin/env python3
"""A frame action's parameters asked for and edited, on a real X server.

F8 opens the frame's actions. Its edit button opens the document's FS
command: Ctrl+Enter breaks the command's line, Enter presses OK, and the
command is taken, saved and exported without the line break; so is a
line broken in the frame's JavaScript link. The add
button's "Go To URL (URL Link)..."
asks for the link in its own dialog: a URL typed there and OK add the
action, Ctrl+S saves it, and the saved document holds the URL. The edit
button opens the same dialog on the action: another URL typed there is
saved too (its row picked first). Three actions read from the document open
their dialogs on what they hold: a send-variables action by GET on "GET" and
its own target, a define-movie action on "Bottom" (Top picked and OK saves
layer 0), and a dynamic text whose object names no text field with nothing
chosen (OK saves an empty variable name). `pellwick export` writes the movie, and the independent SWF
parser reads a GetUrl action of that URL in the first frame.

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
start(PELLWICK, XVFB_DIR, WORK)

document = os.path.join(WORK, "actions.zev")
# The first key frame holds an FS command ahead of the actions added here.
FS_RECORD = [b"$fsc$", b"$url$", b"FScommand:quit", b"$win$", b"true",
             b"$js$", b"$url$", b"Javascript:go()", b"$win$", b"",
             # Sent by GET to a target of its own; a movie on the bottom layer;
             # a dynamic text whose object names no text field of the movie.
             b"$svr$", b"$url$", b"https://example.com/send", b"$win$", b"frame9", b"$su$", b"1",
             b"$dm$", b"$url$", b"clip.mov", b"$la$", b"1",
             b"$dyt$", b"$tx$", b"Hello", b"$obj$", b"Missing", b"$vn$", b"old"]
with open(SOURCE, "rb") as f:
    lines = f.read().split(b"\n")
second_key_frame = [i for i, line in enumerate(lines) if line == b"$kf$"][1]
lines[second_key_frame:second_key_frame] = FS_RECORD
with open(document, "wb") as f:
    f.write(b"\n".join(lines))
program, window = open_document(document)


def saved_text():
    return open(document, "rb").read().replace(b"\r", b"").decode("latin-1")


def open_actions():
    # The work area first: the main window's keys. A program just started
    # may not take the keyboard at once: try again.
    for _ in range(3):
        xdotool("mousemove", "--window", window, "600", "150", "click", "1")
        settle()
        xdotool("key", "F8")
        events = find_window("Frame Actions and Sound", timeout=10)
        if events:
            settle()
            return find_window("Frame Actions and Sound", timeout=5)  # the native window may be made again
    return None


def close_actions(events):
    # Back in the dialog (a click on its list's empty part), Escape closes it.
    xdotool("mousemove", "--window", events, "300", "150", "click", "1")
    settle()
    xdotool("key", "Escape")
    settle()
    return window_gone("Frame Actions and Sound")


def edit_row(events, row, found):
    """The row picked and the edit button pressed: the dialog `found` picks from the tree, waited for."""
    click_node(row)
    settle()
    xdotool("mousemove", "--window", events, "166", "42", "click", "1")
    return wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and found(w)), None), 10)


def frame_action_dialogs(events, rows):
    """The read send-variables, define-movie and dynamic-text actions, each in its dialog."""
    sent = edit_row(events, rows[2], lambda w: w["title"] == "Send Variables")
    if check(sent is not None, "the edit button opens Send Variables"):
        method, target = (find_node(sent, id=1406) or {}).get("text"), (find_node(sent, id=1194) or {}).get("text")
        check((method, target) == ("GET", "frame9"), f"a GET action opens on GET and its own target ({method}, {target})")
        xdotool("key", "Escape")
        check(window_gone("Send Variables"), "Escape closes Send Variables")
    # The define-movie dialog has no caption: found by its layer buttons.
    movie = edit_row(events, rows[3], lambda w: find_node(w, id=1363) is not None)
    if check(movie is not None, "the edit button opens the movie's dialog"):
        layers = [(find_node(movie, id=k) or {}).get("checked") for k in (1362, 1363)]
        check(layers == [False, True], f"a bottom-layer movie opens on Bottom ({layers})")
        click_node(find_node(movie, id=1362))
        settle()
        click_node(find_node(movie, id=1))
        check(wait_for(lambda t: not any(w["visible"] and find_node(w, id=1363) for w in t["windows"]), 10) is not None,
              "OK closes the movie's dialog")
    text = edit_row(events, rows[4], lambda w: w["title"] == "Set Dynamic Text")
    if check(text is not None, "the edit button opens Set Dynamic Text"):
        shown = (find_node(text, id=1404) or {}).get("text")
        check(not shown, f"an object that names no text field leaves the list unchosen ({shown!r})")
        click_node(find_node(text, id=1))
        check(window_gone("Set Dynamic Text"), "OK closes Set Dynamic Text")


FIRST, SECOND = "https://example.com/a.html", "https://example.com/b.html"
events = open_actions()
if check(events is not None, "F8 opens Frame Actions and Sound"):
    # The edit button opens the FS command: Ctrl+Enter breaks the command's
    # line, Enter presses OK, and the line break is not kept.
    xdotool("mousemove", "--window", events, "166", "42", "click", "1")
    command = tree_window("FS Command", timeout=10, what="the edit button opens the FS command")
    if command:
        settle()
        click_node(find_node(command, id=1349))
        xdotool("key", "ctrl+End")
        xdotool("type", "x")
        xdotool("key", "ctrl+Return")
        xdotool("type", "y")
        text_becomes("FS Command", 1349, lambda t: t.replace("\r", "") == "FScommand:quitx\ny",
                     "Ctrl+Enter breaks the command's line")
        xdotool("key", "Return")
        check(window_gone("FS Command"), "Enter presses OK in the command box")
    # The add button, then "Go To URL (URL Link)..." by its first letter.
    xdotool("mousemove", "--window", events, "138", "42", "click", "1")
    settle(1.0)
    xdotool("type", "g")
    link = find_window("Go to URL", timeout=10)
    if check(link is not None, "Go To URL asks for the link"):
        settle()
        xdotool("type", "--delay", "20", FIRST)
        xdotool("key", "Return")
        check(window_gone("Go to URL"), "OK closes the Go to URL dialog")
    check(close_actions(events), "Escape closes the actions dialog")
    check(save_by_keys(document), "Ctrl+S saves the document")
    check(f"$gur$\n$url$\n{FIRST}\n$win$\n\n" in saved_text(), "the saved document holds the new action's URL")
    check("$fsc$\n$url$\nFScommand:quitxy\n$win$\ntrue\n" in saved_text(),
          "the FS command is saved without its line break")

# The link's row picked, the edit button edits it.
events = open_actions()
if check(events is not None, "F8 opens the actions again"):
    # The command was taken without its line break on OK, not only when saved.
    xdotool("mousemove", "--window", events, "166", "42", "click", "1")
    if check(tree_window("FS Command", timeout=10) is not None, "the edit button opens the FS command again"):
        settle()
        text_becomes("FS Command", 1349, lambda t: t == "FScommand:quitxy", "OK took the command without its line break")
        xdotool("key", "Escape")
        check(window_gone("FS Command"), "Escape closes the FS command")
    rows = (find_node(tree_window("Frame Actions and Sound", 5), id=1235) or {}).get("rows", [])
    if check(len(rows) == 6, f"the actions list the FS command, the script, the three read and the link ({rows})"):
        # The script's line broken by Ctrl+Enter is taken whole on OK.
        click_node(rows[1])
        settle()
        xdotool("mousemove", "--window", events, "166", "42", "click", "1")
        script = tree_window("Javascript", timeout=10, what="the edit button opens the script")
        if script:
            settle()
            click_node(find_node(script, id=1349))
            xdotool("key", "ctrl+End")
            xdotool("type", "x")
            xdotool("key", "ctrl+Return")
            xdotool("type", "y")
            text_becomes("Javascript", 1349, lambda t: t.replace("\r", "") == "Javascript:go()x\ny",
                         "Ctrl+Enter breaks the script's line")
            click_node(find_node(tree_window("Javascript", 5), id=1))
            check(window_gone("Javascript"), "OK closes the script box")
        xdotool("mousemove", "--window", events, "166", "42", "click", "1")
        if check(tree_window("Javascript", timeout=10) is not None, "the edit button opens the script again"):
            settle()
            text_becomes("Javascript", 1349, lambda t: t == "Javascript:go()xy", "OK took the script without its line break")
            xdotool("key", "Escape")
            check(window_gone("Javascript"), "Escape closes the script box")
        frame_action_dialogs(events, rows)
        click_node(rows[5])
        settle()
    xdotool("mousemove", "--window", events, "166", "42", "click", "1")
    link = find_window("Go to URL", timeout=10)
    if check(link is not None, "the edit button opens the action's dialog"):
        settle()
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", "--delay", "20", SECOND)
        xdotool("key", "Return")
        check(window_gone("Go to URL"), "OK closes the dialog")
    check(close_actions(events), "Escape closes the actions dialog")
    check(save_by_keys(document), "Ctrl+S saves the edit")
    check(f"$gur$\n$url$\n{SECOND}\n" in saved_text(), "the saved document holds the edited URL")
    check("$js$\n$url$\nJavascript:go()xy\n" in saved_text(), "the script is saved without its line break")
    check("$dm$\n$url$\nclip.mov\n$la$\n0\n" in saved_text(), "Top picked saves the movie on layer 0")
    check("$dyt$\n$tx$\nHello\n$obj$\nMissing\n$vn$\n\n" in saved_text(),
          "OK on an object that names no text field saves an empty variable name")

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
    links = [a.get("url") for a in frame1 if a["action"] == "GetUrl"]
    check(links == ["FScommand:quitxy", "Javascript:go()xy", SECOND],
          f"the first frame sends the command, runs the script and opens the edited URL ({links})")

finish()
