#!/usr/bin/env python3
"""A document with a record this version does not know, opened in the real
program on an X server: the window asks whether to read on, in its own
box; Yes passes the record over and opens the document, No leaves it
unopened.

Usage: drive_unknown_tag.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server or xdotool is missing.
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

QUESTION = "Unknown tag encountered: $zz$\r\nDo you wish to continue reading the file?"

text = open(STEPS, encoding="latin-1").read()
assert text.endswith("$end$\n")
document = os.path.join(WORK, "unknown.zev")


def write_document():
    with open(document, "w", encoding="latin-1", newline="") as f:
        f.write(text[:-len("$end$\n")] + "$zz$\n1\n$end$\n")


write_document()


def asked(tree):
    return next((w for w in tree["windows"] if w["visible"] and w["title"] == "Pellwick" and
                 (find_node(w, text=QUESTION) or find_node(w, text=QUESTION.replace("\r\n", "\n")))), None)


# A filter record cut short: the record's own message, then where the read
# stopped.
lines = text[:-len("$end$\n")].split("\n")
at = lines.index("$kf$")
lines[at:at] = ["$def$", "$xx$", "1"]
bad = os.path.join(WORK, "bad-filter.zev")
with open(bad, "w", encoding="latin-1", newline="") as f:
    f.write("\n".join(lines) + "$end$\n")
STOPPED = f"A problem was encountered in parsing the .zev file, near line {at + 2}, while loading class CDesaturationFilter"


def open_bad_record(program):
    xdotool("key", "ctrl+o")
    if not check(find_window("Open", timeout=15) is not None, "Ctrl+O opens the file prompt"):
        return
    settle()
    xdotool("type", "--delay", "5", bad)
    xdotool("key", "Return")
    check(answer_message("expected $am$ in CDesaturationFilter", "the filter names the tag it wanted") is not None,
          "the filter's own message")
    check(answer_message(STOPPED, "the open says where the read stopped") is not None, "the line and the class")
    # The read that failed has emptied the document to one key frame: nothing
    # of the bad file nor of the document before it, and no file of its own,
    # so Ctrl+S asks for a name and the document opened before stays as it was.
    before = open(document, "rb").read()
    check(program.wait_window("Untitled - Pellwick", timeout=15) is not None,
          "the emptied document has no file of its own")
    xdotool("key", "ctrl+s")
    if check(tree_window("Save As", 15) is not None, "Ctrl+S after the failed open asks for a name"):
        settle()
        emptied = os.path.join(WORK, "emptied.zev")
        xdotool("type", "--delay", "5", emptied)
        xdotool("key", "Return")
        if check(wait_for(lambda t: os.path.exists(emptied), timeout=15) is not None, "the emptied document is saved"):
            settle()
            info = json.loads(subprocess.run([PELLWICK, "info", emptied], env=ENV, capture_output=True, text=True,
                                             check=True).stdout)
            check(info["keyFrames"] == 1 and "$def$" not in open(emptied, encoding="latin-1").read(),
                  f"the document is emptied to one key frame, nothing of the bad file ({info['keyFrames']} key frames)")
    check(open(document, "rb").read() == before, "the document opened before is left as it was on disk")
    write_document()

for answer in ("y", "n"):
    program = Program(document)
    if check(wait_for(asked, timeout=60) is not None, f"the open asks about the unknown tag ({answer})"):
        settle()
        xdotool("key", answer)
    if answer == "y":
        window = program.wait_window("unknown.zev - Pellwick", timeout=30)
        check(window is not None, "Yes opens the document")
        if window:
            open_bad_record(program)
    else:
        problem = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and w["title"] == "Pellwick" and
                                           not asked(t)), None), timeout=30,
                           what="No stops the read, and the program says where")
        if problem is not None:
            settle()
            xdotool("key", "Return")
        window = program.wait_window("Untitled - Pellwick", timeout=30)
        check(window is not None, "No leaves the document unopened: the program starts with an empty one")
    if window:
        close_without_saving(program, window)
    else:
        program.process.kill()
        program.end()
finish()
