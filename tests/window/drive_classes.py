#!/usr/bin/env python3
"""File > Action Script Classes > Document Class... in the real program.

Opens a copy of a document set to player 8: the command first asks to
switch the export to ActionScript 3. No leaves the document as it was and
shows no dialog; Yes switches it to version 9 and shows the dialog, where
the typed name becomes the document class; Ctrl+S saves both. Root Paths
for Classes... then opens its dialog without asking.

Usage: drive_classes.py PELLWICK XVFB_DIR WORK_DIR TIMELINE8.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, SOURCE = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)


def saved_values(document):
    """The player version and the main timeline's class of a saved document."""
    lines = open(document, encoding="latin-1").read().splitlines()
    version = lines[lines.index("$fv$") + 1]
    return version, lines[lines.index("$cl$") + 1]


def document_class_command():
    # F10 opens File; c its Action Script Classes submenu, d the command.
    xdotool("mousemove", "1279", "1023")
    settle(1.5)
    xdotool("key", "Escape")
    settle(0.5)
    for key in ["F10", "c", "d"]:
        xdotool("key", key)
        settle(0.8)


document = os.path.join(WORK, "timeline8.zev")
shutil.copy(SOURCE, document)
program = Program(document)
window = program.wait_window("timeline8.zev - Pellwick", timeout=30)
if not check(window is not None, "pellwick timeline8.zev shows its window"):
    program.process.kill()
    print(program.end()[1])
    sys.exit(1)

# No: nothing changes and no dialog shows.
document_class_command()
question = find_window("Pellwick", timeout=15)
if check(question is not None, "Document Class... on a player-8 document asks to switch to ActionScript 3"):
    xdotool("key", "n")
    check(window_gone("Pellwick"), "No closes the question")
check(not showing("Document Class"), "after No no dialog shows")

# Yes: version 9 and the dialog; the typed name is the document class.
document_class_command()
question = find_window("Pellwick", timeout=15)
if check(question is not None, "asked again"):
    xdotool("key", "y")
dialog = find_window("Document Class", timeout=15)
if check(dialog is not None, "after Yes the Document Class dialog shows"):
    settle()
    xdotool("type", "--delay", "60", "  Main ")
    xdotool("key", "Return")
    check(window_gone("Document Class"), "Return closes the dialog")
# Under load the main window takes the keyboard back a moment after the
# dialog goes: a Ctrl+S that came too soon is pressed again.
if not save_by_keys(document):
    save_by_keys(document)
version, class_name = saved_values(document)
check(version == "9", f"the saved document is set to player 9 ({version})")
check(class_name == "Main", f"the saved document class is Main without blanks ({class_name!r})")

# Root Paths for Classes... on the ActionScript 3 document: no question,
# its dialog at once; Escape leaves it.
xdotool("mousemove", "1279", "1023")
settle(1.5)
for key in ["F10", "c", "r"]:
    xdotool("key", key)
    settle(0.8)
paths = find_window("Root Paths for Classes", timeout=15)
if check(paths is not None, "Root Paths for Classes... shows its dialog"):
    settle()
    xdotool("key", "Escape")
    check(window_gone("Root Paths for Classes"), "Escape closes it")

xdotool("key", "alt+F4")
code, err = program.end()
check(code == 0, f"Alt+F4 after the save ends with 0 ({code}) {err.strip()[-300:]}")

if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
