#!/usr/bin/env python3
"""File > Open of a document whose picture is gone, in the real program on an
X server.

While the "Cannot Find File" dialog asks for the picture, the stage behind it
shows the empty stage of the document being opened (its background colour, no
object drawn), not a half-loaded movie; once the dialog is skipped the movie
is drawn, and neither the saved file nor the dependency list (Ctrl+D) names
the picture any more. Then File > Open of a document with a tag this version
does not know: its question, and Yes reads on. Last, File > Open of a slider
whose first slide's picture is gone: skipped, the slide leaves the slider.

Usage: drive_missing_media.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev PICTURE_FILL.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS, PICTURE_FILL = sys.argv[1:6]
start(PELLWICK, XVFB_DIR, WORK)

WHITE = (255, 255, 255)
BLUE = (0x33, 0x66, 0xCC)
# The picture-filled shape drawn without its picture.
RED = (255, 0, 0)

steps = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, steps)
# The picture-filled shape's document on a stage larger than the dialog, so
# that most of the stage shows beside it, with a blue rectangle imported into
# it; then the picture goes.
text = open(PICTURE_FILL, encoding="latin-1").read()
text = text.replace("$mw$\n200\n", "$mw$\n900\n", 1).replace("$mh$\n150\n", "$mh$\n700\n", 1)
source = os.path.join(WORK, "source.zev")
with open(source, "w", encoding="latin-1", newline="") as f:
    f.write(text)
picture = os.path.join(WORK, "picture-fill.png")
shutil.copy(os.path.join(os.path.dirname(PICTURE_FILL), "picture-fill.png"), picture)
svg = os.path.join(WORK, "blue.svg")
with open(svg, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="900" height="700" viewBox="0 0 900 700">'
            '<rect x="20" y="20" width="860" height="660" fill="#3366cc"/></svg>')
missing = os.path.join(WORK, "missing.zev")
subprocess.run([PELLWICK, "import", svg, "--into", source, "-o", missing], env=ENV, check=True, timeout=60,
               capture_output=True)
os.remove(picture)

program, window = open_document(steps)
xdotool("key", "ctrl+o")
if check(find_window("Open", timeout=15) is not None, "Ctrl+O opens the file prompt"):
    settle()
    xdotool("type", "--delay", "5", missing)
    xdotool("key", "Return")
    asking = find_window("Cannot Find File", timeout=20)
    if check(asking is not None, "the open asks for the missing picture"):
        settle()
        behind = screenshot(window, "behind-dialog")
        check(len(where(behind, bytes(WHITE))) > 100000, "the stage of the opened document shows beside the dialog")
        check(not where(behind, bytes(BLUE)) and not where(behind, bytes(RED)),
              "no object is drawn while the dialog asks")
        xdotool("key", "Escape")
        window = program.wait_window("missing.zev - Pellwick", timeout=20)
        if check(window is not None, "skipping the picture opens the document"):
            shot = screenshot(window, "opened")
            check(len(where(shot, bytes(BLUE))) > 10000, "then the movie is drawn")
            # The skipped picture leaves the shape it filled: saved, the file names it no more.
            check(save_by_keys(missing) and b"picture-fill.png" not in open(missing, "rb").read(),
                  "saved, the shape no longer names the skipped picture")
            chord(window, "ctrl+d")
            listed = tree_window("Dependencies", timeout=20, what="Ctrl+D opens the dependency list")
            rows = [r["label"] for r in (find_node(listed, id=1427) if listed else {}).get("rows", [])]
            check(listed is not None and "image" not in rows, f"and the dependency list names no picture ({rows})")
            if listed:
                xdotool("key", "Escape")
                check(window_gone("Dependencies"), "Esc closes the list")
# A document with a tag this version does not know: the program lives on
# while the question is up (the stage and the tools meet a document with no
# frames read yet), and Yes reads on.
if window:
    text = open(STEPS, encoding="latin-1").read()
    unknown = os.path.join(WORK, "unknown.zev")
    with open(unknown, "w", encoding="latin-1", newline="") as f:
        f.write(text.replace("$fnm$\n", "$later$\n1\n$fnm$\n", 1))
    xdotool("key", "ctrl+o")
    if check(find_window("Open", timeout=15) is not None, "Ctrl+O opens the file prompt again"):
        settle()
        xdotool("type", "--delay", "5", unknown)
        xdotool("key", "Return")
        asking = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and
                                          find_node(w, text="Unknown tag encountered: $later$\r\n"
                                                    "Do you wish to continue reading the file?")), None),
                          what="the open asks whether to read past the unknown tag")
        if asking is not None:
            x, y, w, h = next(w for w in read_tree()["windows"] if w["title"].endswith(" - Pellwick"))["rect"]
            xdotool("mousemove", str(x + w // 3), str(y + h // 2))
            settle()
            screenshot(window, "behind-question")
            check(program.running(), "the program lives on while the question is up")
            xdotool("key", "Return")
            window = program.wait_window("unknown.zev - Pellwick", timeout=20)
            check(window is not None and "Frame 1 of 6" in status_text(), "Yes reads the rest of the document")
# A slider whose first slide's picture is gone (the second is a web address,
# never looked for): skipped, the slide leaves the slider, as the save shows.
if window:
    text = open(STEPS, encoding="latin-1").read().rstrip("\n")
    end = text.rfind("$end$")
    # The slider of the components' document: its settings, then the two slides.
    components = open(os.path.join(os.path.dirname(PICTURE_FILL), "components.zev"), encoding="latin-1").read()
    slider = components[components.index("$jssl$\n"):components.rstrip("\n").rfind("$end$")]
    slides = os.path.join(WORK, "slides.zev")
    with open(slides, "w", encoding="latin-1", newline="") as f:
        f.write(text[:end] + slider + "$end$\n")
    xdotool("key", "ctrl+o")
    if check(find_window("Open", timeout=15) is not None, "Ctrl+O opens the file prompt for the slides"):
        settle()
        xdotool("type", "--delay", "5", slides)
        xdotool("key", "Return")
        asking = find_window("Cannot Find File", timeout=20)
        if check(asking is not None, "the open asks for the slide's picture"):
            settle()
            xdotool("key", "Escape")
            window = program.wait_window("slides.zev - Pellwick", timeout=20)
            if check(window is not None, "skipping the slide's picture opens the document"):
                check(save_by_keys(slides), "Ctrl+S saves the slides' document")
                saved = open(slides, encoding="latin-1").read()
                check(saved.count("$jssi$") == 1 and "http://example.com/b.jpg" in saved and "slide.jpg" not in saved,
                      f"only the web slide stays ({saved.count('$jssi$')} slides)")
if window:
    close_without_saving(program, window)
else:
    program.process.kill()
    program.end()
finish()
