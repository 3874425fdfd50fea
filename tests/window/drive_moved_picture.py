#!/usr/bin/env python3
"""A document whose picture was moved, opened in the real program on an X
server: "Cannot Find File" asks for it, naming it as the file system has it,
"..." points it at the new place, OK opens the document with the picture
drawn (a second picture moved to the same folder is looked for there and
found without a question), Ctrl+S saves the new path in the document's own form, and the
document opened again lists it in its dependencies (Ctrl+D). On the way
the picture-filled shape is moved (by keys, and by a drag of eight pointer
moves that lands where the pointer did), turned, pasted and stretched, and its
picture shifted, stretched and turned alone, each checked in the saved
picture matrix.

Usage: drive_moved_picture.py PELLWICK XVFB_DIR WORK_DIR PICTURE_FILL.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, PICTURE_FILL = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

RED = (255, 0, 0)  # the picture-filled shape drawn without its picture
document = os.path.join(WORK, "moved.zev")
# A second picture, filling a copy S2 of the shape on a second key frame,
# moved to the same folder: once the first is found there, the open looks
# for the second there without asking.
text = open(PICTURE_FILL, encoding="latin-1", newline="").read()
picture = text[text.index("$dvb$"):text.index("$np$")]
shape = text[text.index("$np$"):text.index("$kf$")]
frame = text[text.index("$kf$"):text.index("$end$")]
placed = frame.index("$p$", frame.index("$ns$"))
frame = frame[:placed] + re.sub(r"\$p\$(\r?\n)0", r"$p$\g<1>1", frame[placed:], count=1)
text = (text.replace(picture, picture + picture.replace("picture-fill.png", "second.png"), 1)
        .replace(shape, shape + re.sub(r"\$bm\$(\r?\n)0", r"$bm$\g<1>1", shape.replace("S1", "S2", 1), count=1), 1)
        .replace("$end$", frame + "$end$", 1))
for count in ("$nbi$", "$nsp$", "$nfr$"):
    text = text.replace(f"{count}\n1\n", f"{count}\n2\n", 1)
with open(document, "w", encoding="latin-1", newline="") as f:
    f.write(text)
moved = os.path.join(WORK, "pictures", "picture-fill.png")
os.makedirs(os.path.dirname(moved))
shutil.copy(os.path.join(os.path.dirname(PICTURE_FILL), "picture-fill.png"), moved)
shutil.copy(moved, os.path.join(WORK, "pictures", "second.png"))
check(not os.path.exists(os.path.join(WORK, "picture-fill.png")), "the picture is not beside the document")



def fill_matrix(path, shape=0):
    """The saved picture matrix of the document's drawn shape (the first
    unless told): $bsx$, $bsy$, $bco$, $bsi$, $btx$, $bty$; () when there
    is no such shape."""
    lines = open(path, encoding="latin-1").read().replace("\r", "").split("\n")
    starts = [i for i, line in enumerate(lines) if line == "$ns$"]
    if shape >= len(starts):
        return ()
    return tuple(float(lines[starts[shape] + 2 + 2 * i]) for i in range(6))


def without_fill(path):
    """The saved document without its picture matrix."""
    lines = open(path, encoding="latin-1").read().replace("\r", "").split("\n")
    at = lines.index("$ns$")
    return lines[:at] + lines[at + 13:]


def corners(path):
    """The saved points (x, y) of the document's first drawn shape."""
    lines = open(path, encoding="latin-1").read().replace("\r", "").split("\n")
    at = lines.index("$ns$")
    # Up to the next shape (the second picture's copy) or the end.
    ends = [i for i in range(at + 1, len(lines)) if lines[i] in ("$ns$", "$end$")]
    end = ends[0] if ends else len(lines)
    return [(float(lines[i + 4]), float(lines[i + 6])) for i in range(at, end) if lines[i] == "$pl$"]


def drag(origin, start, end):
    """A press at the stage point `start`, moves to `end`, a release."""
    def move(x, y):
        xdotool("mousemove", str(origin[0] + x), str(origin[1] + y))
    move(*start)
    settle(0.2)
    xdotool("mousedown", "1")
    settle(0.2)
    for i in range(1, 9):
        move(start[0] + (end[0] - start[0]) * i // 8, start[1] + (end[1] - start[1]) * i // 8)
        time.sleep(0.05)  # pointer moves a drag is made of, not a wait on the program
    settle(0.3)
    xdotool("mouseup", "1")
    settle(0.5)


def near(values, expected):
    return len(values) == len(expected) and all(abs(v - e) < 1e-3 for v, e in zip(values, expected))


program = Program(document)
asking = tree_window("Cannot Find File", timeout=30, what="the open asks for the moved picture")
if asking:
    told = (find_node(asking, id=1633) or {}).get("text")
    gone = os.path.join(WORK, "picture-fill.png")
    check(told == "Can't find image file  " + gone, f"the message names the picture as the file system has it ({told!r})")
    click_node(find_node(asking, id=1635))
    chooser = wait_for(lambda tree: next((w for w in tree["windows"] if w["title"].startswith("Locate File")
                                          and w["visible"]), None), what="... opens the Locate File chooser")
    if chooser:
        check(chooser["title"] == "Locate File " + gone, f"the chooser's title names it too ({chooser['title']!r})")
        settle(0.5)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "5", moved)
        xdotool("key", "Return")
        shown = wait_for(lambda tree: next((n for w in tree["windows"] if w["title"] == "Cannot Find File"
                                            for n in find_nodes(w, id=1634) if n["text"]), None),
                         what="the chosen file shows in the dialog")
        check(shown is not None and shown["text"] == "pictures/picture-fill.png",
              f"the path box names the new place, relative to the document ({shown and shown['text']})")
        click_node(find_node(tree_window("Cannot Find File"), id=1))
window = program.wait_window("moved.zev - Pellwick", timeout=30)
if check(window is not None, "OK opens the document"):
    check(not tree_window("Cannot Find File", timeout=2), "nothing more is asked")
    shot = screenshot(window, "opened")
    check(not where(shot, bytes(RED)), "the shape is drawn with its picture, not without it")
    check(save_by_keys(document), "Ctrl+S saves")
    text = open(document, encoding="latin-1").read().replace("\r", "")
    check("\n$fi$\npictures\\picture-fill.png\n" in text,
          "the saved document names the picture at its new place, in its own form")
    check("\n$fi$\npictures\\second.png\n" in text,
          "the second picture, found in the folder the first was picked from, is saved at its new place too")
    check(stage_shows(window, render(document, 1, "render"), "stage"),
          "the stage equals pellwick render of the saved document (its picture drawn)")
    # The picture goes with its shape: three steps right by the arrow key,
    # then Rotate Right 90 about the shape's middle (287, 188); Ctrl+Z takes
    # the turn back.
    chord(window, "ctrl+a")
    settle()
    for _ in range(3):
        xdotool("key", "Right")
        settle(0.1)
    check(save_by_keys(document) and fill_matrix(document) == (1, 1, 0, 0, 237, 148),
          f"the moved shape's picture moved with it ({fill_matrix(document)})")
    if menu_by_clicks("Objects", "Transforms", "Rotate Right 90\xb0"):
        check(save_by_keys(document) and near(fill_matrix(document), (0, 0, 1, -1, 327, 138)),
              f"the turned shape's picture turned with it about the middle (287, 188) ({fill_matrix(document)})")
        check(stage_shows(window, render(document, 1, "turned"), "turned-stage"),
              "the stage shows the turned picture as pellwick render does")
        chord(window, "ctrl+z")
        settle()
        check(save_by_keys(document) and fill_matrix(document) == (1, 1, 0, 0, 237, 148),
              f"Ctrl+Z puts the picture back ({fill_matrix(document)})")
    # Shift Image Fill moves the picture alone: two steps down by the key,
    # then a drag of (20, 10) on the stage; Scale Image Fill's right handle
    # dragged by half the shape's width of 100 stretches it across by 1.5.
    # (Points of the drags are in the movie frame, where the shape spans
    # (33, 20)-(133, 100).)
    outline = without_fill(document)
    origin = first_frame_origin(program, window, document)
    # The shape dragged by its middle by (20, 10), in eight pointer moves:
    # each move places it from where the drag began, so it lands 20 right
    # and 10 down, not the sum of the steps; Ctrl+Z takes the move back.
    drag(origin, (83, 60), (103, 70))
    check(save_by_keys(document) and fill_matrix(document) == (1, 1, 0, 0, 257, 158),
          f"the drag moves the shape and its picture by (20, 10) ({fill_matrix(document)})")
    chord(window, "ctrl+z")
    settle()
    check(save_by_keys(document) and fill_matrix(document) == (1, 1, 0, 0, 237, 148),
          f"Ctrl+Z puts the dragged shape back ({fill_matrix(document)})")
    if menu_by_clicks("Objects", "Transforms", "Shift Image Fill"):
        for _ in range(2):
            xdotool("key", "Down")
            settle(0.1)
        check(save_by_keys(document) and fill_matrix(document) == (1, 1, 0, 0, 237, 150),
              f"the key shifts the picture ({fill_matrix(document)})")
        drag(origin, (83, 60), (103, 70))
        check(save_by_keys(document) and fill_matrix(document) == (1, 1, 0, 0, 257, 160),
              f"the drag shifts the picture ({fill_matrix(document)})")
        check(without_fill(document) == outline, "the shape itself stays where it was")
    if menu_by_clicks("Objects", "Transforms", "Scale Image Fill"):
        drag(origin, (133, 60), (183, 60))
        check(save_by_keys(document) and near(fill_matrix(document), (1.5, 1, 0, 0, 267, 160)),
              f"the right handle stretches the picture from the shape's left edge ({fill_matrix(document)})")
        check(without_fill(document) == outline, "the shape itself keeps its size")
        # Inside the fill tool's dashed outline and handles.
        inside = (40, 28, 80, 64)
        shot = screenshot(window, "stretched-stage")
        check(crop(shot, origin[0] + inside[0], origin[1] + inside[1], *inside[2:])
              == crop(render(document, 1, "stretched"), *inside),
              "the stage shows the stretched picture as pellwick render does")
    # Rotate Image Fill: a drag from right of the middle to below it turns the
    # picture a quarter clockwise about the middle; Ctrl+Z takes it back.
    if menu_by_clicks("Objects", "Transforms", "Rotate Image Fill"):
        drag(origin, (123, 60), (83, 100))
        check(save_by_keys(document) and near(fill_matrix(document), (0, 0, 1.5, -1, 315, 168)),
              f"the drag turns the picture about the shape's middle ({fill_matrix(document)})")
        check(without_fill(document) == outline, "the shape itself does not turn")
        chord(window, "ctrl+z")
        settle()
        check(save_by_keys(document) and near(fill_matrix(document), (1.5, 1, 0, 0, 267, 160)),
              f"Ctrl+Z takes the turn back ({fill_matrix(document)})")
    # A pasted copy stands 3 pixels right and down, its picture with it;
    # Ctrl+Z takes the copy away.
    chord(window, "ctrl+c")
    settle()
    chord(window, "ctrl+v")
    settle()
    check(save_by_keys(document) and near(fill_matrix(document, 1), (1.5, 1, 0, 0, 270, 163)),
          f"the pasted copy's picture moved with it ({fill_matrix(document, 1)})")
    chord(window, "ctrl+z")
    settle()
    # What stands second now is the second key frame's S2.
    check(save_by_keys(document) and fill_matrix(document, 1) == (1, 1, 0, 0, 234, 148),
          f"Ctrl+Z takes the pasted copy away ({fill_matrix(document, 1)})")
    # Scale/Resize: the shape's right handle dragged by half its width
    # stretches shape and picture alike from the left edge.
    chord(window, "ctrl+a")
    settle()
    if menu_by_clicks("Objects", "Transforms", "Scale/Resize"):
        drag(origin, (133, 60), (183, 60))
        check(save_by_keys(document) and near(fill_matrix(document), (2.25, 1, 0, 0, 282, 160)),
              f"the stretched shape's picture stretched with it ({fill_matrix(document)})")
        check(without_fill(document) != outline, "the drag stretches the shape")
    # The point transforms on the shape, now (33, 20)-(183, 100) in the frame
    # and (234, 148)-(384, 228) on the stage, each dragged by its top handle
    # and taken back by Ctrl+Z. Slant 20 pixels right leans the top by
    # 1.2 * 20 / 150 of the height, the bottom stays, no point moves up or
    # down. Perspective 10 pixels down tilts about the middle (309, 188):
    # with g the top's share of the half height, each corner (x, y) goes to
    # (x - (x - 309) * g * (188 - y) / 80, y + (188 - y) * g).
    stretched = corners(document)
    lean = 1.2 * 20 / 150 * 80
    transforms = [
        ("Slant", (128, 20), lambda placed: 0,
         lambda x, y, g: (x + (lean if y == 148 else 0), y), f"the slanted shape's top moves {lean:.1f} right"),
        ("Perspective", (108, 30), lambda placed: (placed[0][1] - 148) / 40,
         lambda x, y, g: (x - (x - 309) * g * (188 - y) / 80, y + (188 - y) * g), "the tilted shape's corners tilt")]
    for name, end, share, rule, what in transforms:
        if not (stretched and menu_by_clicks("Objects", "Transforms", name)):
            continue
        drag(origin, (108, 20), end)
        placed = corners(document) if save_by_keys(document) else []
        g = share(placed) if placed else None
        check(len(placed) == 4 and g is not None and placed != stretched
              and all(abs(x - rule(sx, sy, g)[0]) < 0.01 and abs(y - rule(sx, sy, g)[1]) < 0.01
                      for (x, y), (sx, sy) in zip(placed, stretched)),
              f"{what} (g = {g}: {stretched} -> {placed})")
        chord(window, "ctrl+z")
        settle()
        check(save_by_keys(document) and corners(document) == stretched,
              f"Ctrl+Z takes the {name} back ({corners(document)})")
    close_without_saving(program, window)
    # Opened again, the saved path is found without asking, and the movie's
    # dependency list (Ctrl+D) names the picture at its new place.
    program, window = open_document(document)
    check(not tree_window("Cannot Find File", timeout=2), "the reopened document asks for nothing")
    chord(window, "ctrl+d")
    listed = tree_window("Dependencies", timeout=20, what="Ctrl+D opens the dependency list")
    table = find_node(listed, id=1427) if listed else None
    rows = [(r["label"], *r["value"].split("\t")) for r in (table or {}).get("rows", [])]
    # Rows of one type keep no order of their own.
    check(sorted(rows) == [("image", "pictures/picture-fill.png", "S1", ""), ("image", "pictures/second.png", "S2", "")],
          f"the list names the pictures at their new place, with their shapes ({rows})")
    if listed:
        xdotool("key", "Escape")
        check(window_gone("Dependencies"), "Esc closes the list")
    # The picture changed by another program while the document is open is
    # read again when the window changes its size (as when it comes back
    # from the other program): the stage then shows the new picture.
    subprocess.run(["convert", "-size", "40x30", "xc:#0000FF", moved], check=True, timeout=30)
    os.utime(moved, (time.time() + 2, time.time() + 2))
    subprocess.run(["xdotool", "windowsize", "--sync", window, "1200", "900"], env=ENV, timeout=20,
                   capture_output=True)
    settle()
    check(stage_shows(window, render(document, 1, "changed"), "changed-stage"),
          "after a change of the window's size the stage shows the picture another program changed")
    close_without_saving(program, window)
else:
    program.process.kill()
    print(program.end()[1])
finish()
