#!/usr/bin/env python3
"""File > Import of a picture, a drawing, a SWF movie and an animated GIF
into the second key frame, in the real program on an X server.

Opens a copy of a document of three shapes in two key frames and steps to
the second key frame with Play > Single Step and ">". File > Import Image... takes a yellow PNG,
File > Import SVG Graphic... a purple SVG, File > Import Vector Graphic
(Clip Art)... a green EPS after its note (Ctrl+Z takes it away, Ctrl+Y
brings it back), a red WMF after the point
reduction, two EMFs after the pictures' folder (their own folder first) and the point reduction (a
poly-polygon mapped through the window and viewport, a picture stretched
onto its destination), an SVG whose second element does not read (Import Warnings,
closed by Escape; the square before it stays), File > Import... with "Flash
Movie" and OK in "Import SWF Flash Movie" a 60 x 40 SWF (its note silenced,
so that the same SWF imported again comes without it; then a player 10 SWF,
whose ActionScript 3 question answered No brings nothing in), and File >
Import... with "Animated gif" (the movie turns ActionScript 3 first: Yes)
the 24 x 16 GIF of two frames (a PNG chosen there instead is refused, the
player classes' notice following all the same). Each arrives selected and centred on the
stage, in the List of Objects and in the status bar; the stage shows the
picture and the drawing in their colours, the SWF and the GIF as crossed
boxes of their sizes. Ctrl+S: the saved second key frame holds them all,
the first is as it was, and `pellwick render` of the saved file at that
frame is what the stage shows. Before the save the 3D model's and the
video's dialogs are walked and cancelled: their range and missing-file
messages, their browse buttons' kinds and names, the video's sizes (its
Custom Size too), tips and help; then a video taken at 128 x 96 is saved as a clip
in the second key frame, its video centred on the clip's origin.
Last, the picture is changed beside the document: the window, resized,
shows it anew.

Usage: drive_file_imports.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev PICTURE.png DRAWING.svg ANIMATION.gif
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS, PICTURE, DRAWING, ANIMATION = sys.argv[1:8]
start(PELLWICK, XVFB_DIR, WORK)

STAGE_CENTRE = (150, 100)  # of the 300 x 200 stage
YELLOW, PURPLE, GREEN, RED, BLUE = (240, 220, 0), (110, 0, 150), (0, 153, 0), (255, 0, 0), (0, 0, 255)
PURPLE_STORED = "9830510"  # the drawing's fill as the document keeps it (blue, green, red bytes)
# File > Import...'s kinds, and OK of its dialogs.
KIND_GIF, KIND_SWF, OK, YES, NO = 30087, 1758, 1, 6, 7
TWO_TO_ONE = 1224  # of "Reduction in Points"


def write_swf(path, width, height, version=8):
    """A SWF movie (version 8 unless told) of one frame, `width` x `height` pixels, on green."""
    bits = "".join(format(v, "016b") for v in (0, width * 20, 0, height * 20))
    bits = format(16, "05b") + bits
    bits += "0" * (-len(bits) % 8)
    body = int(bits, 2).to_bytes(len(bits) // 8, "big") + struct.pack("<HH", 12 << 8, 1)
    body += struct.pack("<H3B", (9 << 6) | 3, 0, 160, 60)  # SetBackgroundColor
    body += struct.pack("<HH", 1 << 6, 0)  # ShowFrame, End
    with open(path, "wb") as f:
        f.write(b"FWS" + bytes([version]) + struct.pack("<I", 8 + len(body)) + body)


def write_emf(path, records):
    """An EMF of bounds 0 0 100 100: its header, the records (type and
    32-bit values, or type and packed bytes), then EMR_EOF."""
    body = b"".join(struct.pack("<II", t, 8 + len(v)) + v if isinstance(v, bytes) else
                    struct.pack(f"<II{len(v)}i", t, 8 + 4 * len(v), *v) for t, v in records)
    eof = struct.pack("<5I", 14, 20, 0, 16, 20)
    header = struct.pack("<II4i4i2I", 1, 88, 0, 0, 100, 100, 0, 0, 0, 0, 0x464D4520, 0x10000)
    header += struct.pack("<IIHHI6I", 88 + len(body) + 20, len(records) + 2, 0, 0, 0, 0, 0, 0, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(header + body + eof)


def key_frames(document):
    """The main movie's key frames of a saved document (the last ones of the
    file: the clips' timelines come with their definitions before), each as
    its text."""
    text = open(document, encoding="latin-1").read().replace("\r", "")
    return text.split("\n$kf$\n")[-2:]


def records(frame):
    """The kinds of a key frame's objects, in stacking order."""
    return re.findall(r"^\$(ns|sws|fgs)\$$", frame, re.M)


def centred(width, height):
    left = STAGE_CENTRE[0] - width // 2
    top = STAGE_CENTRE[1] - height // 2
    return left, top, left + width, top + height


def status(tree):
    """The object and its selection rectangle the status bar names."""
    main = next((w for w in tree["windows"] if w["title"] == "steps.zev - Pellwick"), None)
    for node in find_nodes(main):
        found = re.search(r"Object: (\S+)\s+Selection: \(([-\d.]+), ([-\d.]+)\) x \(([-\d.]+), ([-\d.]+)\)",
                          node.get("text", ""))
        if found:
            return found.group(1), tuple(round(float(v)) for v in found.groups()[1:])
    return None


def object_rows(tree):
    """The labels of the List of Objects' rows."""
    objects = next((w for w in tree["windows"] if w["title"] == "Objects" and w["visible"]), None)
    return [r["label"] for node in find_nodes(objects) for r in node.get("rows", [])]


def near(pixel, colour, slack=12):
    return all(abs(a - b) <= slack for a, b in zip(pixel, colour))


def pixels(shot):
    width, _, data = read_ppm(shot)
    return lambda x, y: tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3])


def stage_origin(shot):
    """Where the stage's top left lies in the screenshot (the bars above it
    come and go): found by the stage's top rows, which no import covers."""
    return stage_position(shot, top_rows, marks=False)


def filled(shot, box, colour):
    """Every pixel of the box, 8 pixels in from its edges (the selection's
    handles lie on them), in the colour."""
    at = pixels(shot)
    origin = stage_origin(shot)
    if origin is None:
        return False
    left, top, right, bottom = box
    return all(near(at(origin[0] + x, origin[1] + y), colour)
               for y in range(top + 8, bottom - 8) for x in range(left + 8, right - 8))


def crossed(shot, box):
    """The box drawn as its four edges and two diagonals in black: a dark
    pixel within one of each point along them, the corners' handles left
    out."""
    at = pixels(shot)
    origin = stage_origin(shot)
    if origin is None:
        return False
    left, top, right, bottom = box

    def dark(x, y):
        return any(sum(at(origin[0] + x + dx, origin[1] + y + dy)) < 200 for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    edges = [(x, y) for x in range(left + 8, right - 8) for y in (top, bottom)]
    edges += [(x, y) for y in range(top + 8, bottom - 8) for x in (left, right)]
    diagonals = [(left + (right - left) * i // 10, top + (bottom - top) * i // 10) for i in range(3, 8)]
    diagonals += [(right - (right - left) * i // 10, top + (bottom - top) * i // 10) for i in range(3, 8)]
    return all(dark(x, y) for x, y in edges + diagonals)


def open_file(title, path):
    """Types the path into the file dialog of that title and takes it."""
    if not check(tree_window(title, 20) is not None, f"the import asks for the file in {title}"):
        return False
    settle()
    xdotool("type", "--delay", "5", path)
    xdotool("key", "Return")
    check(window_gone(title, 15), f"{title} takes the typed path")
    settle()
    return True


def answer(title, what, **button):
    """The window of that title, once it shows, closed by its button; None when it never shows."""
    node = tree_window(title, 20, what)
    if node:
        click_node(find_node(node, **button))
        window_gone(title, 10)
        settle()
    return node


def choose_kind(kind, name):
    """File > Import..., the kind's button and OK."""
    return check(choose_import_kind(kind), f"OK with {name} chosen closes the kinds")


def arrived(what, name, box, draws, shot_name):
    """The new object is selected with that rectangle, listed, and drawn."""
    got = wait_for(lambda tree: (lambda s: s if s and s[0] == name else None)(status(tree)), 15)
    check(got == (name, box), f"{what} arrives selected as {name} at {box} in stage pixels ({got})")
    check(draws(screenshot(window, shot_name)), f"the stage shows {what} there")
    # F9 shows the List of Objects of the current key frame, and F9 again
    # closes it.
    xdotool("key", "F9")
    rows = wait_for(lambda tree: (lambda r: r if name in r else None)(object_rows(tree)), 10)
    check(rows is not None and rows[1] == name,
          f"the List of Objects lists {name} at the top ({rows or object_rows(read_tree() or {'windows': []})})")
    xdotool("key", "F9")
    check(window_gone("Objects", 10), "F9 closes the List of Objects")
    settle()


document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
picture, drawing, animation = (os.path.join(WORK, os.path.basename(p)) for p in (PICTURE, DRAWING, ANIMATION))
for source, copy in ((PICTURE, picture), (DRAWING, drawing), (ANIMATION, animation)):
    shutil.copy(source, copy)
movie = os.path.join(WORK, "green.swf")
write_swf(movie, 60, 40)
newer = os.path.join(WORK, "newer.swf")
write_swf(newer, 30, 20, version=10)
# A placeable-less WMF in text mode: a red brush, a 50 x 20 rectangle.
wmf = os.path.join(WORK, "box.wmf")
wmf_records = [(0x103, 1), (0x2FC, 0, 0x00FF, 0), (0x12D, 0), (0x41B, 20, 50, 0, 0)]
body = b"".join(struct.pack("<I", len(r) + 2) + struct.pack(f"<{len(r)}H", *r) for r in wmf_records)
body += struct.pack("<IH", 3, 0)
with open(wmf, "wb") as f:
    f.write(struct.pack("<HHHIHIH", 1, 9, 0x300, 9 + len(body) // 2, 2, 7, 0) + body)
# An EMF of a blue poly-polygon (16-bit points) of 500 x 250 logical units,
# which its window (origin 200, 0; 1000 x 500) onto a 100 x 100 viewport
# makes a 50 x 50 square; and one of a 2 x 1 picture (blue, red) stretched
# onto its 60 x 40 destination.
NULL_PEN, BLUE_BRUSH = (37, [-0x80000000 + 8]), [(39, [1, 0, 0xFF0000, 0]), (37, [1])]
mapped = os.path.join(WORK, "mapped.emf")
square = [(200, 0), (700, 0), (700, 250), (200, 250)]
write_emf(mapped, [(17, [8]), (9, [1000, 500]), (11, [100, 100]), (10, [200, 0]), NULL_PEN] + BLUE_BRUSH +
          [(91, struct.pack("<4i3I8h", 0, 0, 100, 100, 1, 4, 4, *[c for p in square for c in p]))])
stretched = os.path.join(WORK, "stretched.emf")
write_emf(stretched, [NULL_PEN, (81, [0, 0, 0, 0, 10, 20, 0, 0, 2, 1, 80, 40, 120, 8, 0, 0xCC0020, 60, 40, 40, 2, 1,
                                      0x00180001, 0, 8, 0, 0, 0, 0, 0x000000FF, 0x0000FF00])])
broken = os.path.join(WORK, "broken.svg")
with open(broken, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200"><rect width="30" height="30" '
            'fill="blue"/><rect width="5" height="5" transform="translate(1,2,3)"/></svg>\n')
# A 40 x 30 path filled green: the comment line after the fill finishes it.
eps = os.path.join(WORK, "path.eps")
with open(eps, "w") as f:
    f.write("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 300 200\n0 0.6 0 setrgbcolor\nnewpath\n0 0 moveto\n"
            "40 0 lineto\n40 30 lineto\n0 30 lineto\nclosepath\nfill\n%%EOF\n")
before = key_frames(document)

program, window = open_document(document)
# A click on the empty work area gives the keys to the stage; five frames
# on is the second key frame.
xdotool("mousemove", "--window", window, "300", "300", "click", "1")
settle()
menu_command("Play", "Single Step")
for _ in range(5):
    xdotool("key", "greater")
    settle()
xdotool("mousemove", "1279", "1023")
settle()
expected = render(document, 6, "second-key-frame")
top_rows = os.path.join(WORK, "top-rows.png")
subprocess.run(["convert", expected, "-crop", "300x50+0+0", "+repage", top_rows], check=True, timeout=30)
if not check(stage_shows(window, expected, "before"), "the stage shows the second key frame"):
    close_without_saving(program, window)
    finish()

# A picture and a drawing in their colours.
menu_by_clicks("File", "Import Image...")
if open_file("Import Image Graphic", picture):
    box = centred(120, 80)
    arrived("the PNG", "S4", box, lambda shot: filled(shot, box, YELLOW), "picture")
menu_by_clicks("File", "Import SVG Graphic...")
if open_file("Import Vector Graphic (Clip Art)", drawing):
    box = centred(80, 50)
    arrived("the SVG", "S5", box, lambda shot: filled(shot, box, PURPLE), "drawing")

# An EPS drawing by Import Vector Graphic (Clip Art)...: the program says
# first that only paths come in; the filled path arrives in its colour.
menu_by_clicks("File", "Import Vector Graphic (Clip Art)...")
if open_file("Import Vector Graphic (Clip Art)", eps):
    check(answer_message("Importing eps files is under development. So far, only paths with vector data can be "
                         "imported.", "the EPS import says what it reads") is not None, "the EPS note is told")
    box = centred(40, 30)
    arrived("the EPS", "S6", box, lambda shot: filled(shot, box, GREEN), "eps")
    # The import is one step of its own: Ctrl+Z shows the SVG drawing under
    # the path again, Ctrl+Y brings the path back.
    for keys, colour, what in (("ctrl+z", PURPLE, "the SVG drawing under it"), ("ctrl+y", GREEN, "the EPS path")):
        chord(window, keys)
        check(wait_for(lambda t: filled(screenshot(window, "eps-" + keys), box, colour), 10) is not None,
              f"{keys}: the stage shows {what}")

def newest_step(what):
    """The label of the undo history's newest row; the list closed again."""
    menu_by_clicks("Edit", "Undo History...")
    history = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and find_node(w, id=476)), None), 10,
                       what=what)
    rows = (find_node(history, id=476) or {}).get("rows", []) if history else []
    xdotool("key", "Escape")
    wait_for(lambda t: not any(w["visible"] and find_node(w, id=476) for w in t["windows"]), 10)
    return rows[0].get("label") if rows else None


# A WMF drawing the same way: "Reduction in Points" asks first; Cancel there
# imports nothing and records no step; "2 to 1" chosen, its rectangle
# arrives in its brush's colour as the step "Import WMF".
menu_by_clicks("File", "Import Vector Graphic (Clip Art)...")
if open_file("Import Vector Graphic (Clip Art)", wmf) and tree_window("Reduction in Points", 20):
    click_node(find_node(tree_window("Reduction in Points"), id=2))
    check(window_gone("Reduction in Points"), "Cancel closes the point reduction")
    step = newest_step("the undo history opens after the cancelled WMF import")
    check(step == "Import EPS", f"the cancelled WMF import records no step ({step!r})")
menu_by_clicks("File", "Import Vector Graphic (Clip Art)...")
if open_file("Import Vector Graphic (Clip Art)", wmf):
    reduction = tree_window("Reduction in Points", 20, "the WMF import asks for the point reduction")
    if reduction:
        check((find_node(reduction, id=TWO_TO_ONE) or {}).get("checked") is True, "\"2 to 1\" is the first choice")
        click_node(find_node(reduction, id=OK))
        check(window_gone("Reduction in Points"), "OK takes the reduction")
    box = centred(50, 20)
    arrived("the WMF", "S7", box, lambda shot: filled(shot, box, RED), "wmf")
    step = newest_step("the undo history opens after the WMF import")
    check(step == "Import WMF", f"the WMF import is the step \"Import WMF\" ({step!r})")

# The EMFs the same way: the poly-polygon arrives through the mapping as a
# square, the picture at its destination's size, each half in its colour.
for emf, name, box, draws in (
        (mapped, "S8", centred(50, 50), lambda shot, box: filled(shot, box, BLUE)),
        (stretched, "S9", centred(60, 40),
         lambda shot, box: filled(shot, (box[0], box[1], box[0] + 30, box[3]), BLUE) and
         filled(shot, (box[0] + 30, box[1], box[2], box[3]), RED))):
    menu_by_clicks("File", "Import Vector Graphic (Clip Art)...")
    if open_file("Import Vector Graphic (Clip Art)", emf):
        # It asks where the pictures go (the import's folder first), then
        # for the point reduction.
        for title in ("Folder for Images", "Reduction in Points"):
            asked = tree_window(title, 20, f"the EMF import asks in {title}")
            if asked and title == "Folder for Images":
                shown = (find_node(asked, id=1400) or {}).get("text")
                check(shown == os.path.dirname(emf), f"the pictures' folder starts as the EMF's own ({shown!r})")
            if asked:
                click_node(find_node(asked, id=OK))
                window_gone(title)
        arrived(f"the EMF {os.path.basename(emf)}", name, box, lambda shot: draws(shot, box), os.path.basename(emf))

# An SVG whose second element does not read: Import Warnings names what
# went wrong, Escape closes it, and the square read before it stays, centred.
menu_by_clicks("File", "Import SVG Graphic...")
if open_file("Import Vector Graphic (Clip Art)", broken):
    warnings = tree_window("Import Warnings", 20, "the failed element is told in Import Warnings")
    told = " ".join(n.get("text", "") for n in find_nodes(warnings)) if warnings else ""
    check("too many arguments to translate" in told, f"the warning says what did not read ({told[:120]!r})")
    xdotool("key", "Escape")
    check(window_gone("Import Warnings"), "Escape closes Import Warnings")
    # Its middle: the selection's handles lie around it.
    check(filled(screenshot(window, "broken-svg"), centred(26, 26), BLUE),
          "the square read before the failure is on the stage, centred")

# The SWF comes in as an object, the dialog's first choice; its note is closed.
if choose_kind(KIND_SWF, "Flash Movie"):
    dialog = tree_window("Import SWF Flash Movie", 20, "Flash Movie asks how the movie comes in")
    if dialog:
        check((find_node(dialog, text="Import as an object") or {}).get("checked"), "as an object is the first choice")
        click_node(find_node(dialog, id=OK))
        if open_file("Import SWF as an Object", movie):
            # Its Don't show again box ticked: the next import comes without it.
            silence_note("Import SWF as Object", "the import's note on tweens follows")
            box = centred(60, 40)
            arrived("the SWF", "swf1", box, lambda shot: crossed(shot, box), "movie")
if choose_kind(KIND_SWF, "Flash Movie"):
    dialog = tree_window("Import SWF Flash Movie", 20, "Flash Movie asks how the movie comes in a second time")
    if dialog:
        click_node(find_node(dialog, id=OK))
        if open_file("Import SWF as an Object", movie):
            check(wait_for(lambda t: (status(t) or [None])[0] == "swf2", 15) is not None,
                  "the movie imported again arrives as swf2")
            check(not showing("Import SWF as Object"), "the silenced note stays away")

# A movie for player 10 runs ActionScript 3 only: No to the conversion
# keeps the movie as it is and brings nothing in (the saved key frame below
# holds the two of green.swf).
if choose_kind(KIND_SWF, "Flash Movie"):
    dialog = tree_window("Import SWF Flash Movie", 20, "Flash Movie asks how the movie comes in again")
    if dialog:
        click_node(find_node(dialog, id=OK))
        if open_file("Import SWF as an Object", newer):
            answer("Pellwick", "a player 10 movie asks to convert the movie to ActionScript 3", id=NO)
            check((status(read_tree()) or [None])[0] == "swf2", "the SWF before stays the selection")

# The GIF plays through ActionScript 3: the movie is converted first. The
# player's classes are not shipped, so their notice follows.
if choose_kind(KIND_GIF, "Animated gif"):
    question = tree_window("Pellwick", 20, "Animated gif asks to convert the movie to ActionScript 3")
    if question:
        click_node(find_node(question, id=YES))
        if open_file("Import Animated Gif", animation):
            answer("Install GIFPlayer classes", "the player classes' notice follows", text="Close")
            box = centred(24, 16)
            arrived("the GIF", "animatedgif1", box, lambda shot: crossed(shot, box), "animation")
    # A file that is no GIF is refused, and the notice follows all the same.
    if choose_kind(KIND_GIF, "Animated gif") and open_file("Import Animated Gif", picture):
        answer_message("Not a supported image format", "a picture chosen as a GIF is refused")
        answer("Install GIFPlayer classes", "the player classes' notice follows the refusal too", text="Close")


# The 3D model's dialog (the movie is ActionScript 3 by now): OK asks for
# the width in range and then for the model; its browse takes a model
# beside the document, in capitals, as its bare name, and turns down other
# kinds, as the texture's browse does. Cancel brings nothing in.
for name in ("MODEL.OBJ", "notes.txt", "skin.bmp", "clip.m4v", "clip.mp4"):
    open(os.path.join(WORK, name), "w").close()
MODEL, TEXTURE, MODEL_BROWSE, TEXTURE_BROWSE, WIDTH, CANCEL = 1794, 1634, 1155, 30091, 1444, 2


def typed(title, ident, text):
    """The edit's few characters replaced by `text`, in two calls of xdotool."""
    click_node(find_node(tree_window(title), id=ident))
    xdotool("key", "End", *["BackSpace"] * 4)
    xdotool("type", "--delay", "5", text)
    wait_for(lambda t: text_of(title, ident) == text, 5, f"the edit reads {text!r}")


def text_of(title, ident):
    return (find_node(tree_window(title, 10) or {}, id=ident) or {}).get("text")


def browse(title, button, chooser, name, message=None, kinds=None):
    """The dialog's browse button, the file typed into its chooser (whose
    file types are `kinds`, when given), and the message it answers with."""
    shown = tree_window(title, 10)
    if not check(shown is not None, f"{title} is open to browse for {name}"):
        return
    click_node(find_node(shown, id=button))
    if kinds:
        types = [r["label"] for r in (find_node(tree_window(chooser, 20) or {}, id=1136) or {}).get("rows", [])]
        check(types == kinds, f"{chooser} offers {kinds} ({types})")
    if open_file(chooser, os.path.join(WORK, name)) and message:
        check(answer_message(message, f"{name}: {message!r}") is not None, f"{name} is told {message!r}")


THREE_D = "Import 3D Model as an Object"
# The browse buttons show the folder picture, not "...".
FOLDER = (220, 180, 60)


def browse_pictures(title, buttons, shot_name):
    shot = screenshot("root", shot_name)
    for ident in buttons:
        node = find_node(tree_window(title), id=ident)
        check(picture_pixels(shot, node, FOLDER) >= 40,
              f"{title}: browse button {ident} shows the folder picture ({node and node.get('text')})")


if choose_kind(30088, "3D model") and tree_window(THREE_D, 20, "3D model asks for its files and size"):
    browse_pictures(THREE_D, (MODEL_BROWSE, TEXTURE_BROWSE), "import-3d")
    check((text_of(THREE_D, WIDTH), text_of(THREE_D, 1445)) == ("300", "300"), "the size is 300 x 300 at first")
    typed(THREE_D, TEXTURE, "skin.png")
    for width, message in (("0", "Enter an integer between 1 and 2000."), ("2000", "Missing 3D model file.")):
        typed(THREE_D, WIDTH, width)
        click_node(find_node(tree_window(THREE_D), id=OK))
        check(answer_message(message, f"OK at width {width}: {message!r}") is not None, f"width {width}: {message!r}")
        check(tree_window(THREE_D, 5) is not None, f"width {width}: the dialog stays open")
    browse(THREE_D, MODEL_BROWSE, "Open", "MODEL.OBJ", kinds=["All Formats", "3DS (3D Studio Max)",
           "ASE (ASCII Scene Export)", "MD2 (Quake II)", "OBJ (Object 3D Wavefront)"])
    check(text_of(THREE_D, MODEL) == "MODEL.OBJ", f"the model beside the document is its bare name "
          f"({text_of(THREE_D, MODEL)!r})")
    browse(THREE_D, MODEL_BROWSE, "Open", "notes.txt", "Not a supported 3D format")
    browse(THREE_D, TEXTURE_BROWSE, "Import Image Graphic", "skin.bmp", "Not a supported image format",
           ["All Formats", "GIF (Graphics Interchange Format)", "JPG (JPEG)", "PNG (Portable Network Graphics)"])
    check((text_of(THREE_D, MODEL), text_of(THREE_D, TEXTURE)) == ("MODEL.OBJ", "skin.png"),
          "the turned-down files change nothing")
    click_node(find_node(tree_window(THREE_D), id=CANCEL))
    check(window_gone(THREE_D), "Cancel closes the 3D model's dialog")

# The video's dialog: "Other..." shows the size in hand, a fixed size
# empties and disables it again; an .m4v comes without the H.264 note, an
# .mp4 with it, each as its bare name. Cancel brings nothing in.
VIDEO = "Import Video as an Object"
SIZE_OTHER, SIZE_128, CUSTOM_TEXT, CUSTOM_BUTTON, HELP = 1800, 1796, 1801, 1802, 1674
H264 = ("If this video doesn't display in the Flash player, it is probably because it's video format is not H.264 "
        "(the only codec supported by the Flash player). There are applications which can convert movies to different "
        "formats, e.g. AVS Video Converter. The minimum version of the Flash player to support H.264 encoded movies "
        "is 9.0.115.0.")
def custom_size(text, enabled, what):
    got = wait_for(lambda t: (lambda d: d if d and find_node(d, id=CUSTOM_TEXT).get("text") == text and
                              find_node(d, id=CUSTOM_BUTTON).get("enabled") is enabled else None)(
        next((w for w in t["windows"] if w["title"] == VIDEO), None)), 10)
    check(got is not None, f"{what}: the custom size reads {text!r}, its button enabled {enabled}")


if choose_kind(1300, "Video") and tree_window(VIDEO, 20, "Video asks for its file and size"):
    tips = [(find_node(tree_window(VIDEO), id=ident) or {}).get("tip") for ident in (HELP, MODEL_BROWSE)]
    check(tips == ["Help", "Select File"], f"the help and browse buttons have their tips ({tips})")
    help_button = find_node(tree_window(VIDEO), id=HELP)
    check(picture_pixels(screenshot("root", "import-video"), help_button, HELP_MARK) >= 12,
          f"the help button shows the help picture ({help_button and help_button.get('text')})")
    browse_pictures(VIDEO, (MODEL_BROWSE,), "import-video-browse")
    click_node(find_node(tree_window(VIDEO), id=HELP))
    page = wait_for(help_page, 30, "the help button shows its page")
    check(page is not None and page[1].endswith("/importflv.htm"), f"help shows the video import's page ({page})")
    xdotool("key", "Escape")
    check(window_gone("Help", 10), "Escape closes the help")
    click_node(find_node(tree_window(VIDEO), id=SIZE_OTHER))
    custom_size("320 x 240", True, "Other...")
    # Its "..." asks with the size in hand; OK there takes the new one.
    click_node(find_node(tree_window(VIDEO), id=CUSTOM_BUTTON))
    if tree_window("Custom Size", 10, "the custom size's button opens Custom Size"):
        check((text_of("Custom Size", 1444), text_of("Custom Size", 1445)) == ("320", "240"),
              "Custom Size starts from 320 x 240")
        typed("Custom Size", 1444, "400")
        typed("Custom Size", 1445, "300")
        click_node(find_node(tree_window("Custom Size"), id=OK))
        check(window_gone("Custom Size"), "OK closes Custom Size")
        custom_size("400 x 300", True, "Custom Size's OK")
    click_node(find_node(tree_window(VIDEO), id=SIZE_128))
    custom_size("", False, "128 x 96")
    browse(VIDEO, MODEL_BROWSE, "Open", "clip.m4v",
           kinds=["All Formats", "FLV (Flash Video)", "MPEG-4", "QuickTime Movie", "3GP"])
    check(text_of(VIDEO, MODEL) == "clip.m4v", f"the .m4v comes without a note, as its name ({text_of(VIDEO, MODEL)!r})")
    browse(VIDEO, MODEL_BROWSE, "Open", "clip.mp4", H264)
    check(text_of(VIDEO, MODEL) == "clip.mp4", f"the .mp4 after its note ({text_of(VIDEO, MODEL)!r})")
    click_node(find_node(tree_window(VIDEO), id=CANCEL))
    check(window_gone(VIDEO), "Cancel closes the video's dialog")
# A name typed with a four-letter extension is turned down at OK, and the
# tool goes back to Select/Move as after an import.
if choose_kind(1300, "Video") and tree_window(VIDEO, 20, "Video asks again"):
    typed(VIDEO, MODEL, "clip.mpeg")
    click_node(find_node(tree_window(VIDEO), id=OK))
    check(answer_message("Not a video file.", "OK with clip.mpeg") is not None, "clip.mpeg: 'Not a video file.'")
    check(window_gone(VIDEO), "the refusal closes the video's dialog")
# A video taken at 128 x 96 comes in as a clip of its own holding it,
# centred on the clip's origin.
if choose_kind(1300, "Video") and tree_window(VIDEO, 20, "Video asks once more"):
    click_node(find_node(tree_window(VIDEO), id=SIZE_128))
    typed(VIDEO, MODEL, "clip.m4v")
    click_node(find_node(tree_window(VIDEO), id=OK))
    check(window_gone(VIDEO), "OK closes the video's dialog")
    settle()

check(save_by_keys(document), "Ctrl+S saves")
after = key_frames(document)
check(after[0] == before[0], "the first key frame is saved as it was")
check(records(after[1]) == records(before[1]) + ["ns"] * 8 + ["sws", "sws", "fgs"],
      f"the second key frame holds the picture, the drawings (the broken one's two shapes), the EMFs, the two SWFs and "
      f"the GIF "
      f"on top ({records(after[1])})")
check(PURPLE_STORED in after[1] and PURPLE_STORED not in after[0], "the drawing's fill is saved in that key frame")
check(after[1].count("\n$fcs$\n") == 1 and "\n$fcs$\n" not in after[0], "the video's clip is saved in that key frame")
saved_text = open(document, encoding="latin-1").read().replace("\r", "")
video = re.search(r"^\$fls\$\n(?:(?!\$[a-z]+s\$\n).*\n)*?\$x\$\n(\S+)\n\$y\$\n(\S+)\n", saved_text, re.M)
check(video is not None and (float(video[1]), float(video[2])) == (-64, -48),
      f"the clip's video sits half its size left and up of the origin ({video and video.groups()})")
lines = open(document, encoding="latin-1").read().replace("\r", "").split("\n")
check(all(name in lines for name in ("yellow.png", "green.swf", "two-frames.gif")) and "newer.swf" not in lines,
      "the saved document names the picture, the SWF and the GIF beside it, and not the declined movie")
saved = os.path.join(WORK, "saved.zev")
shutil.copy(document, saved)
xdotool("mousemove", "1279", "1023")
check(stage_shows(window, render(saved, 6, "saved-second"), "after"),
      "the stage is the render of the saved second key frame")

# Another program changes the picture: the window, resized, reads it again
# and the stage shows the new colour where the yellow was.
CYAN = (0, 200, 200)


def colour_count(shot, colour):
    _, _, data = read_ppm(shot)
    return sum(1 for i in range(0, len(data), 3) if tuple(data[i:i + 3]) == colour)


before_change = colour_count(screenshot(window, "before-picture-change"), YELLOW)
width, height = (int(v) for v in subprocess.run(["identify", "-format", "%w %h", picture], capture_output=True,
                                                 text=True, check=True, timeout=30).stdout.split())
subprocess.run(["convert", "-size", f"{width}x{height}", "xc:rgb(0,200,200)", "PNG24:" + picture], check=True,
               timeout=30)
# Newer than the document's edit time, whatever the file times' grain.
os.utime(picture, (time.time() + 5, time.time() + 5))
geometry = xdotool("getwindowgeometry", "--shell", window)
size = dict(line.split("=") for line in geometry.split())
xdotool("windowsize", window, str(int(size["WIDTH"]) - 20), str(int(size["HEIGHT"]) - 20))
settle()
shot = screenshot(window, "after-picture-change")
after = (colour_count(shot, YELLOW), colour_count(shot, CYAN))
check(before_change > 0 and after[0] == 0 and after[1] >= before_change * 9 // 10,
      f"the resized window shows the changed picture (yellow {before_change} before; yellow, cyan {after} after)")
close_without_saving(program, window)
finish()
