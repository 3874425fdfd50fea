#!/usr/bin/env python3
"""File > Import Image... in the real program on an X server.

Opens a copy of a document of three shapes in two key frames, picks File >
Import Image... by its keys, types a PNG's path into the file dialog and
saves with Ctrl+S: the first key frame holds one object more, the saved file
names the picture, and the stage equals `pellwick render` of it. A ".jpeg"
name is refused with a message and changes nothing. Asked where it goes,
the picture goes into the current key frame only, or, from the first,
into both for All frames and for the next labelled frame (there is none),
one Ctrl+Z taking it out of both.

Usage: drive_import_image.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev PICTURE.png
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS, PICTURE = sys.argv[1:6]
# Asked where a new object goes, as a new user is.
start(PELLWICK, XVFB_DIR, WORK, settings={"bAddToMovieMsg": 1})


def records_per_key_frame(document):
    """How many objects each key frame of the main movie holds in a saved document."""
    text = open(document, encoding="latin-1").read()
    return [part.count("\n$ns$\n") for part in text.split("\n$kf$\n")[1:]]


def import_image(path):
    """File > Import Image... by its keys (F10 opens File on New; four Downs
    pass Open, Save and Save As), then the path typed into the file dialog;
    whether the dialog showed."""
    xdotool("key", "F10")
    settle(1.0)
    for key in ("Down", "Down", "Down", "Down", "Return"):
        xdotool("key", key)
        settle(0.6)
    if not type_into_prompt("Import Image Graphic", path, "File > Import Image... asks for a picture"):
        return False
    settle(1.5)
    return True


document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
picture = os.path.join(WORK, "picture.png")
shutil.copy(PICTURE, picture)
before = records_per_key_frame(document)
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
settle(1.5)

if import_image(picture) and add_to_movie("Current frame"):
    save_by_keys(document)
    after = records_per_key_frame(document)
    check(after == [before[0] + 1, *before[1:]], f"the picture is one more object in the current key frame ({after})")
    check("picture.png" in open(document, encoding="latin-1").read(), "the saved document names the picture")
    imported = os.path.join(WORK, "imported.zev")
    shutil.copy(document, imported)
    check(stage_shows(window, render(imported, 1, "imported"), "imported"), "the stage equals the render of the save")

# A four-letter extension is not a picture kind the command takes.
jpeg = os.path.join(WORK, "picture.jpeg")
shutil.copy(PICTURE, jpeg)
if import_image(jpeg):
    message = find_window("Pellwick", timeout=10)
    check(message is not None, "a .jpeg name is refused with a message")
    if message:
        xdotool("key", "Return")
        settle(0.5)
    save_by_keys(document)
    check(records_per_key_frame(document) == [before[0] + 1, *before[1:]], "the refused picture changed nothing")

# From the first of two key frames, with no label after it, All frames and
# "to the next labelled frame" put one more object in both, taken back by
# one Ctrl+Z.
for choice in ("All frames", "Current frame to next labelled frame"):
    if import_image(picture) and add_to_movie(choice):
        save_by_keys(document)
        after = records_per_key_frame(document)
        check(after == [before[0] + 2, before[1] + 1], f"{choice} puts the picture into both key frames ({after})")
        chord(window, "ctrl+z")
        settle()
        save_by_keys(document)
        after = records_per_key_frame(document)
        check(after == [before[0] + 1, before[1]], f"one Ctrl+Z takes it out of both ({after})")

close_without_saving(program, window)
finish()
