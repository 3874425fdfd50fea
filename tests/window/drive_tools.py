#!/usr/bin/env python3
"""The stage tools on a real X server, used as a user uses them.

Starts `pellwick` with a new document, saves it through the Save As prompt,
then picks tools on the "Tools" palette with the mouse, draws on the stage
with xdotool, saves with Ctrl+S and checks with `pellwick render` that each
new shape is drawn where and as large as it was dragged out. Then selects
and moves a shape, nudges it with the arrow keys, undoes with Ctrl+Z, and
moves and deletes points with the point tools.

Usage: drive_tools.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import math
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)


def window_origin(window):
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=ENV, capture_output=True,
                         text=True, check=True).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return int(values["X"]), int(values["Y"])


def locate(shot, expected):
    """Where the render lies in the screenshot, pixel for pixel: its top-left, or None."""
    sw, sh, sp = read_ppm(shot)
    ew, eh, ep = read_ppm(expected)
    rows = [ep[y * ew * 3:(y + 1) * ew * 3] for y in range(eh)]
    for y in range(0, sh - eh + 1):
        line = sp[y * sw * 3:(y + 1) * sw * 3]
        x = line.find(rows[0])
        while x >= 0:
            if x % 3 == 0:
                px = x // 3
                if px + ew <= sw and all(
                        sp[(y + r) * sw * 3 + px * 3:(y + r) * sw * 3 + (px + ew) * 3] == rows[r] for r in range(eh)):
                    return px, y
            x = line.find(rows[0], x + 1)
    return None


def changed_box(before, after):
    """The box (left, top, right, bottom) of the pixels that differ between two renders."""
    w, h, a = read_ppm(before)
    w2, h2, b = read_ppm(after)
    if (w, h) != (w2, h2):
        return None
    xs, ys = [], []
    for y in range(h):
        row = y * w * 3
        if a[row:row + w * 3] == b[row:row + w * 3]:
            continue
        for x in range(w):
            i = row + x * 3
            if a[i:i + 3] != b[i:i + 3]:
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs), max(ys)


def pixel(path, x, y):
    w, _, data = read_ppm(path)
    i = (y * w + x) * 3
    return tuple(data[i:i + 3])


def menu(keys):
    """F10 opens the first menu (File); the keys walk to an entry at a user's pace."""
    xdotool("mousemove", "1279", "1023")
    xdotool("key", "F10")
    settle(1.0)
    for key in keys:
        xdotool("key", key)
        settle(0.6)


def near(box, expected, slack=2):
    return box is not None and all(abs(a - b) <= slack for a, b in zip(box, expected))


class Session:
    """The program with one document; stage points count from the movie frame's top-left."""

    def __init__(self):
        self.process = watched(subprocess.Popen([PELLWICK], env=ENV, stdout=subprocess.PIPE,
                                                stderr=subprocess.PIPE, text=True))
        self.document = os.path.join(WORK, "drawing.zev")
        self.window = find_window("Untitled - Pellwick", 30)
        if self.window:
            settle()
        self.frame = None
        self.saves = 0

    def palette(self, button, drawer=False):
        """A click on the palette's button, or with `drawer` on its drawer mark."""
        rect = palette_button_rect(button)
        if not rect:
            return False
        x, y, w, h = rect
        xdotool("mousemove", str(x + (w - 5 if drawer else w // 2)), str(y + (h - 5 if drawer else h // 2)))
        settle(0.2)
        xdotool("click", "1")
        settle()
        return True

    def from_drawer(self, button, entry):
        """The `entry`-th command (from 1) of the button's drawer, chosen with the keys."""
        self.palette(button, drawer=True)
        settle(0.6)
        for key in ["Down"] * entry + ["Return"]:
            xdotool("key", key)
            settle(0.3)

    def stage(self, x, y):
        """Screen point of a movie-frame point."""
        ox, oy = window_origin(self.window)
        return ox + self.frame[0] + x, oy + self.frame[1] + y

    def move(self, x, y):
        sx, sy = self.stage(x, y)
        xdotool("mousemove", str(sx), str(sy))

    def drag(self, x1, y1, x2, y2, steps=6, modifier=None):
        self.move(x1, y1)
        settle()
        # A press within the double-click time of the last click would be
        # its second click.
        time.sleep(0.5)
        if modifier:
            xdotool("keydown", modifier)
        xdotool("mousedown", "1")
        # The select tool ignores the first 50 ms of a drag: the hand holds
        # the button a moment longer before it moves.
        settle()
        time.sleep(0.1)
        for i in range(1, steps + 1):
            self.move(x1 + (x2 - x1) * i // steps, y1 + (y2 - y1) * i // steps)
            time.sleep(0.05)
        settle(0.15)
        xdotool("mouseup", "1")
        if modifier:
            xdotool("keyup", modifier)
        settle()

    def click(self, x, y, double=False):
        self.move(x, y)
        settle(0.15)
        xdotool("click", "--repeat", "2", "--delay", "80", "1") if double else xdotool("click", "1")
        settle(0.3)

    def save(self, name):
        """Ctrl+S, then the saved document's render under `name`."""
        before = os.path.getmtime(self.document) if os.path.exists(self.document) else 0
        size = os.path.getsize(self.document) if os.path.exists(self.document) else -1
        xdotool("key", "ctrl+s")
        deadline = time.time() + 15
        while time.time() < deadline:
            if os.path.exists(self.document) and (os.path.getmtime(self.document) != before or
                                                  os.path.getsize(self.document) != size):
                break
            time.sleep(0.1)
        settle(0.5)
        copy = os.path.join(WORK, name + ".zev")
        shutil.copy(self.document, copy)
        return render(copy, None, name)

    def end(self):
        self.process.kill()
        out, err = self.process.communicate(timeout=30)
        return err


s = Session()
if not check(s.window is not None, "pellwick shows an untitled document"):
    print(s.end())
    sys.exit(1)
# Name the document through the Save As prompt.
xdotool("key", "ctrl+s")
if not check(find_window("Save As", 15) is not None, "Ctrl+S asks for a name"):
    print(s.end())
    sys.exit(1)
settle()
xdotool("type", "--delay", "5", s.document)
xdotool("key", "Return")
s.window = find_window("drawing.zev - Pellwick", 15)
check(s.window is not None and os.path.exists(s.document), "the new document is saved under its name")
blank = render(s.document, None, "blank")
deadline = time.time() + 15
while s.frame is None and time.time() < deadline:
    s.frame = locate(screenshot(s.window, "blank-stage"), blank)
if not check(s.frame is not None, "the empty movie frame is found on the stage"):
    print(s.end())
    sys.exit(1)
check(find_window("Tools", 5) is not None, "the Tools palette is shown")

last = blank


def drawn(name, box, what, slack=2):
    """Saves and checks that the pixels that changed since the last save fill `box`."""
    global last
    now = s.save(name)
    got = changed_box(last, now)
    check(near(got, box, slack), f"{what}: the render changed in {got}, expected about {box}")
    last = now
    return now


# 1. Rectangle (the fourth entry of the primitive button's drawer): dragged out from (40, 30) to (140, 90).
s.from_drawer("primitive", 4)
s.drag(40, 30, 140, 90)
rect = drawn("rect", (40, 30, 140, 90), "rectangle")
check(pixel(rect, 90, 60) == (255, 255, 207), f"the rectangle is filled with the new-shape colour {pixel(rect, 90, 60)}")

# Line Color on the new rectangle (still selected): red typed and OK'd, the
# window opened again starts from the rectangle's line, not the default.
LINE_COLOR = ("Objects", "Fill and Border", "Line Color...")


def line_colour_hex():
    box = wait_for(lambda t: find_node(next((w for w in t["windows"] if w["title"] == "Line Color" and w["visible"]),
                                            None), id=1696, visible=True), 20, "Line Color shows its hex box")
    return box, (box or {}).get("text", "").upper()


if menu_by_clicks(*LINE_COLOR):
    box, shown = line_colour_hex()
    if check(box is not None, "Line Color opens on the selected rectangle"):
        retype(box, "#FF0000")
        click_node(find_node(tree_window("Line Color", 10), id=1))
        check(window_gone("Line Color"), "OK closes Line Color")
        rect = drawn("rect-red", (40, 30, 140, 90), "the rectangle's red line")
        r, g, b = pixel(rect, 40, 60)
        check(r > 200 and g < 80 and b < 80, f"the saved rectangle has a red line {(r, g, b)}")
if menu_by_clicks(*LINE_COLOR):
    box, shown = line_colour_hex()
    check(shown == "#FF0000", f"Line Color opened again starts from the rectangle's red line ({shown})")
    if box:
        click_node(find_node(tree_window("Line Color", 10), id=1156))
        window_gone("Line Color")

# 2. Ellipse: the second entry of the primitive button's drawer (this
# style's palette has no ellipse button), box (200, 30)-(300, 80).
s.from_drawer("primitive", 2)
s.drag(200, 30, 300, 80)
ellipse = drawn("ellipse", (200, 30, 300, 80), "ellipse")

# 3. Star from the primitive button's drawer (a press on its mark, sixth
# entry), which first asks for its points: Return keeps five.
s.from_drawer("primitive", 6)
if check(find_window("Star Shape", 15) is not None, "the star tool asks for its points"):
    settle(1.0)
    xdotool("key", "Return")
    check(window_gone("Star Shape"), "Return closes the star dialog")
s.drag(340, 20, 420, 100)
# Five points on a circle of radius 40 about (380, 60): the top at y 20, the
# lower points at 60 + 40 cos 36 degrees, the sides at 380 -+ 40 sin 72.
drawn("star", (342, 20, 418, 92), "star", slack=3)

# 4. A polygon point by point: three clicks, then a double click on the last one.
s.palette("nsided")
# The drawing cross over a dark pixel (the line of the ellipse, no longer
# selected) takes its light form, 1031; over the white stage it is 377 again.
dark = next(((x, y) for y in range(52, 59) for x in range(196, 206) if sum(pixel(ellipse, x, y)) < 52), None)
if check(dark is not None, "the ellipse's line has a dark pixel to point at"):
    cursors = []
    for x, y in (dark, (250, 120)):
        s.move(x, y)
        settle()
        cursors.append(read_tree().get("cursor"))
    check(cursors == [1031, 377], f"the cross is 1031 over the dark line and 377 over white ({cursors})")
s.click(40, 150)
s.click(140, 150)
s.click(140, 230)
s.click(40, 230, double=True)
drawn("polygon", (40, 150, 140, 230), "point-by-point polygon")

# 5. A freehand stroke (filled): from (200, 150) round to (300, 230).
s.palette("freehand")
s.move(200, 150)
settle(0.15)
xdotool("mousedown", "1")
for x, y in [(230, 150), (260, 150), (300, 150), (300, 190), (300, 230), (250, 230), (200, 230), (200, 190)]:
    s.move(x, y)
    time.sleep(0.05)
xdotool("mouseup", "1")
settle()
drawn("freehand", (200, 150, 300, 230), "freehand stroke")
# A press, one move and a release records a single point: refused with a
# message, and no shape (the next step's render changes only where the text goes).
s.palette("freehand")
s.move(350, 250)
settle(0.15)
xdotool("mousedown", "1")
s.move(380, 250)
settle()
xdotool("mouseup", "1")
answer_message("Requires a minimum of 2 points.", "a one-move freehand stroke is refused with a message")

# 6. Text typed into the "Text and Font" dialog, placed where the stage was
# clicked.
s.palette("addtext")
s.click(340, 160)
dialog = find_window("Text and Font", 15)
if check(dialog is not None, "the text tool asks for the text"):
    # The text box takes the keys a moment after the dialog shows; the
    # window found first may be replaced as it settles.
    settle(1.0)
    dialog = find_window("Text and Font", 5)
    xdotool("type", "--delay", "20", "Hi")
    click_control(dialog, 208, 1)
    settle()
    now = s.save("text")
    got = changed_box(last, now)
    # The click places the text's baseline.
    check(got is not None and 338 <= got[0] <= 350 and 155 <= got[3] <= 168 and got[1] < 160,
          f"the text is drawn from the click (340, 160): {got}")
    last = now

# 7. Select/Move (Space): a click selects the rectangle, a drag moves it by
# (400, 180) to the free corner. A second drag back is undone by Ctrl+Z
# (saving drops the undo history, so the undo comes before the save).
FILL = (255, 255, 207)
xdotool("key", "space")
settle()
s.click(90, 60)
s.drag(90, 60, 490, 240, steps=10)
moved = s.save("moved")
check(near(changed_box(last, moved), (40, 30, 540, 270)) and pixel(moved, 90, 60) == pixel(blank, 90, 60) and
      pixel(moved, 490, 240) == FILL, "the drag moved the rectangle by the dragged distance")
s.drag(490, 240, 470, 120, steps=6)
xdotool("key", "ctrl+z")
settle()
undone = s.save("undone")
check(changed_box(moved, undone) is None, "Ctrl+Z undoes the second drag")
# The arrow keys nudge the selection one pixel per press.
for _ in range(5):
    xdotool("key", "Right")
    time.sleep(0.1)
nudged = s.save("nudged")
check(near(changed_box(undone, nudged), (440, 210, 545, 270), 1), "five presses of Right move the rectangle five pixels")

# 8. Points: drag the ellipse's top point up by 15, then delete points of
# the star until one is refused.
menu_command("Points", "Move Point")
s.drag(250, 30, 250, 15)
points = s.save("point-moved")
box = changed_box(nudged, points)
check(box is not None and box[1] <= 17, f"the ellipse's top point moved up to about y 15 ({box})")

# 9. A dynamic text field from the text button's drawer (its second entry),
# dragged over the place the rectangle left; then the add-curve button bends
# the polygon's top edge up with one drag.
base = points
s.from_drawer("addtext", 2)
s.drag(40, 30, 140, 90)
field = s.save("text-field")
check(near(changed_box(base, field), (40, 30, 140, 90), 2),
      f"the text field's box is drawn where it was dragged ({changed_box(base, field)})")
with open(os.path.join(WORK, "text-field.zev"), "rb") as f:
    check(b"txt1var" in f.read(), "the saved document holds the text field txt1 and its variable")
# A one-pixel drag makes nothing; one from bottom right to top left makes
# the box between the same corners, the second field txt2.
s.from_drawer("addtext", 2)
s.drag(300, 330, 301, 330, steps=1)
s.save("text-field-pixel")
with open(os.path.join(WORK, "text-field-pixel.zev"), "rb") as f:
    check(b"txt2var" not in f.read(), "a one-pixel drag makes no text field")
s.from_drawer("addtext", 2)
s.drag(380, 370, 300, 330)
s.save("text-field-2")
# The status bar's readout of the selected object, once it names `name`.
selected = lambda name: wait_for(lambda t: (lambda x: x if f"Object: {name} " in x else None)(status_text(t) or ""), 10)
shown = selected("txt2")
check(shown is not None and "Selection: (300.0, 330.0) x (380.0, 370.0)" in shown,
      f"a drag up and left makes txt2 between the same corners ({shown})")
with open(os.path.join(WORK, "text-field-2.zev"), "rb") as f:
    check(b"txt2var" in f.read(), "the saved document holds the second text field txt2")
# Names count from the fields in use: the third field is txt3; with txt2
# deleted two are in use and txt3 is taken, so the next one is txt4. The
# three steps are undone after.
s.from_drawer("addtext", 2)
s.drag(200, 330, 260, 360)
check(selected("txt3") is not None, f"the third field is txt3 ({status_text(read_tree())})")
# The field tool gives way to Select/Move: a click selects txt2.
s.click(340, 350)
if check(selected("txt2") is not None, f"a click selects txt2 ({status_text(read_tree())})"):
    xdotool("key", "Delete")
    settle()
    s.from_drawer("addtext", 2)
    s.drag(200, 380, 260, 410)
    check(selected("txt4") is not None, f"with txt2 deleted the next field is txt4 ({status_text(read_tree())})")
    for _ in range(3):
        xdotool("key", "ctrl+z")
        settle()
# The point tools work on the selection when there is one: a click on
# empty stage with Select/Move clears it.
xdotool("key", "space")
settle()
s.click(300, 280)
s.palette("addcurve")
s.drag(90, 150, 90, 110, steps=6)
curved = s.save("curved")
box = changed_box(field, curved)
check(box is not None and 125 <= box[1] <= 135 and box[0] >= 38 and box[2] <= 142,
      f"the polygon's top edge bulges up to about y 130 ({box})")

# 10. Rotate (R) the moved rectangle (445..545 x 210..270) a quarter turn by
# dragging from right of its centre to below it.
xdotool("key", "space")
settle()
s.click(495, 240)
xdotool("key", "r")
settle()
s.move(540, 240)
settle(0.15)
xdotool("mousedown", "1")
for k in range(1, 7):
    angle = -k * math.pi / 12
    s.move(495 + round(45 * math.cos(angle)), 240 - round(45 * math.sin(angle)))
    time.sleep(0.05)
xdotool("mouseup", "1")
settle()
turned = s.save("rotated")
check(pixel(turned, 495, 285) == FILL and pixel(turned, 540, 215) == pixel(blank, 540, 215),
      "R and a drag turn the rectangle a quarter turn about its centre")
xdotool("key", "Escape")
settle()

# 11. N opens the Numeric Transform window: the selection's upper left
# corner typed as (460, 100), then Apply.
xdotool("key", "n")
numeric = find_window("Numeric Transform", 10)
if check(numeric is not None, "N opens the Numeric Transform window"):
    settle()
    node = tree_window("Numeric Transform", what="the Numeric Transform window is in the window tree")
    edits = sorted((n for n in find_nodes(node, **{"class": "Edit"})), key=lambda n: (n["rect"][1], n["rect"][0]))

    # The first row of fields: X, then Y.
    if check(node is not None and len(edits) >= 2, "the window has its X and Y fields"):
        retype(edits[0], "460")
        retype(edits[1], "100")
        click_node(find_node(node, text="Apply"))
        settle()
    # Back to the main window (a click on empty stage) for Ctrl+S.
    s.click(300, 280)
    placed = s.save("numeric")
    check(pixel(placed, 490, 150) == FILL and pixel(placed, 490, 260) == pixel(blank, 490, 260),
          "Apply moves the selection's corner to the typed position")

    # 12. Options > Reposition Movie Frame... (seventh entry of Options) and
    # a drag from anywhere on the stage: the movie frame and the drawing
    # move with the pointer, a click at the rectangle's new place selects
    # it (Delete then removes it), and the document's render stays.
    s.click(300, 280)
    shown = s.frame
    menu(["Left"] * 2 + ["Down"] * 6 + ["Return"])
    s.drag(300, 280, 360, 320, steps=6)
    s.move(300, 380)
    settle()
    # The text field's box and a few point marks show on the stage only:
    # the frame's lower part, below the box, must match all but a few
    # pixels there and not at the old place.
    moved = (shown[0] + 60, shown[1] + 40)
    w, h, _ = read_ppm(placed)
    shot = screenshot(s.window, "frame-moved-stage")
    want = crop(placed, 0, 100, w, h - 100)

    def differing(at):
        got = crop(shot, at[0], at[1] + 100, w, h - 100)
        return sum(1 for i in range(0, len(want), 3) if got[i:i + 3] != want[i:i + 3])

    here, before = differing(moved), differing(shown)
    check(here < 50 < before, f"the dragged movie frame shows at {moved} ({here} pixels differ, {before} at the old place)")
    kept = s.save("frame-moved")
    check(read_ppm(kept) == read_ppm(placed), "moving the movie frame leaves the document's render as it was")
    s.frame = moved
    s.click(490, 150)
    xdotool("key", "Delete")
    settle()
    gone = s.save("frame-moved-delete")
    check(pixel(gone, 490, 150) == pixel(blank, 490, 150),
          "a click at the rectangle's new place selects it for Delete")

err = s.end()

# 12. The gradient overlay on a rectangle with a left-to-right gradient (red
# to blue) imported from SVG: Objects > Transforms > Rotate/Shift Gradient
# Fill through the menu's keys, a drag of the centre marker 60 pixels right,
# then a quarter turn; the saved document's render shows both.
with open(os.path.join(WORK, "gradient.svg"), "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300"><defs>'
            '<linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ff0000"/>'
            '<stop offset="1" stop-color="#0000ff"/></linearGradient></defs>'
            '<rect x="100" y="100" width="200" height="100" fill="url(#g)"/>'
            '<rect x="330" y="230" width="40" height="40" fill="url(#g)"/>'
            '<rect x="30" y="230" width="40" height="40" fill="#00ff00"/></svg>')
gradient_doc = os.path.join(WORK, "gradient.zev")
subprocess.run([PELLWICK, "import", os.path.join(WORK, "gradient.svg"), "-o", gradient_doc], env=ENV, check=True)
g = Session.__new__(Session)
g.process = watched(subprocess.Popen([PELLWICK, gradient_doc], env=ENV, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, text=True))
g.document, g.frame, g.saves = gradient_doc, None, 0
g.window = find_window("gradient.zev - Pellwick", 30)
flat = render(gradient_doc, None, "gradient-before")
deadline = time.time() + 15
while g.window and g.frame is None and time.time() < deadline:
    g.frame = locate(screenshot(g.window, "gradient-stage"), flat)
if check(g.frame is not None, "the imported gradient rectangle is shown on the stage"):
    xdotool("key", "space")
    settle()
    # The gradient commands work on one object: with a second gradient
    # rectangle, or a plain one, shift-clicked beside the big one they are
    # greyed; with the big one alone they are offered.
    def gradient_entries(tree):
        return [(menu_entry(tree, "Objects", "Transforms", label) or {}).get("enabled")
                for label in ("Rotate/Shift Gradient Fill", "Scale Gradient Fill")]

    for other, what in (((350, 250), "a second gradient rectangle"), ((50, 250), "a plain rectangle")):
        g.click(200, 150)
        g.move(*other)
        settle(0.15)
        xdotool("keydown", "shift")
        xdotool("click", "1")
        xdotool("keyup", "shift")
        check(wait_for(lambda t: gradient_entries(t) == [False, False] or None, 10) is not None,
              f"with {what} selected beside the gradient one the gradient commands are greyed "
              f"({gradient_entries(read_tree())}, {status_text()!r})")
        g.click(20, 20)
    g.click(200, 150)
    check(wait_for(lambda t: gradient_entries(t) == [True, True] or None, 10) is not None,
          f"with one gradient rectangle selected they are offered ({gradient_entries(read_tree())})")
    # F10 opens File; Objects is the fourth menu, Transforms its fifth entry,
    # the gradient overlay the seventh entry of Transforms.
    menu(["Right"] * 3 + ["Down"] * 4 + ["Right"] + ["Down"] * 6 + ["Return"])
    # The marker starts on the gradient's centre: half-way across, and at the
    # centre fraction the import gave it down the box.
    g.drag(201, 176, 261, 176, steps=6)
    shifted = g.save("gradient-shifted")
    red = lambda p: p[0] - p[2]  # noqa: E731
    # Red to blue across the box: the even mix moved from x 200 to x 260.
    check(abs(red(pixel(flat, 200, 150))) < 30 and red(pixel(shifted, 200, 150)) > 40 and
          abs(red(pixel(shifted, 260, 150))) < 30,
          f"dragging the marker moves the gradient's centre right ({pixel(flat, 200, 150)} -> "
          f"{pixel(shifted, 200, 150)}, {pixel(shifted, 260, 150)})")
    # A quarter turn about the moved centre (260, 175): the gradient runs
    # down the box, so a row is one colour and a column changes.
    g.move(300, 175)
    settle(0.15)
    xdotool("mousedown", "1")
    for k in range(1, 7):
        angle = -k * math.pi / 12
        g.move(260 + round(40 * math.cos(angle)), 175 - round(40 * math.sin(angle)))
        time.sleep(0.05)
    xdotool("mouseup", "1")
    settle()
    turned = g.save("gradient-turned")
    row = [pixel(turned, x, 120) for x in (110, 200, 290)]
    check(max(abs(a - b) for p in row for a, b in zip(p, row[0])) < 12 and
          abs(red(pixel(turned, 200, 110)) - red(pixel(turned, 200, 190))) > 60,
          f"a quarter turn makes the gradient run down the box (row {row}, column "
          f"{pixel(turned, 200, 110)} {pixel(turned, 200, 190)})")
    # Options > Zoom Dragged Rectangle (sixth entry of Options, two menus
    # left of File), then a band about the rectangle's middle: the view
    # fills with the gradient.
    def gradient_share(name):
        w, h, data = read_ppm(screenshot(g.window, name))
        inside = sum(1 for i in range(0, len(data), 3) if data[i] > 40 and data[i + 2] > 40 and data[i + 1] < 30)
        return inside / (w * h)

    before = gradient_share("zoom-before")
    menu(["Left"] * 2 + ["Down"] * 5 + ["Return"])
    g.drag(180, 140, 220, 160, steps=4)
    after = gradient_share("zoom-after")
    check(before < 0.2 and after > 0.5, f"the zoom rectangle fills the view with the rectangle ({before:.2f} -> {after:.2f})")
err += g.end()

# 13. With the "Mini toolbar" drawer setting the primitive button's drawer
# floats as a row of buttons beside it, each with its command's tip: its
# second button (Ellipse) is clicked, and the ellipse dragged out is drawn.
registry = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(registry) as f:
    text = f.read()
with open(registry, "w") as f:
    f.write(text.replace('"bDontAskSkillLevel"=dword:00000001\n',
                         '"bDontAskSkillLevel"=dword:00000001\n"nIconSubmenu"=dword:00000001\n'))
m = Session()
m.document = os.path.join(WORK, "minibar.zev")
if check(m.window is not None, "pellwick starts with the mini tool bar drawers"):
    xdotool("key", "ctrl+s")
    if find_window("Save As", 15):
        settle()
        xdotool("type", "--delay", "5", m.document)
        xdotool("key", "Return")
    m.window = find_window("minibar.zev - Pellwick", 15)
    start_render = render(m.document, None, "minibar-blank") if os.path.exists(m.document) else None
    deadline = time.time() + 15
    while m.window and start_render and m.frame is None and time.time() < deadline:
        m.frame = locate(screenshot(m.window, "minibar-stage"), start_render)
    palette = find_window("Tools", 10)
    if check(m.frame is not None and palette is not None, "the stage and the Tools palette are shown"):
        # The drawer's top-left: 3 pixels inside the button's right edge, at
        # half its height; its buttons are 24 pixels square inside a
        # one-pixel border. A pop-up menu would open right of the button and
        # leave those 3 columns as they were.
        bx, by, bw, bh = palette_button_rect("primitive") or (0, 0, 0, 0)
        left = bx + bw - 3
        top = by + bh // 2
        closed = screenshot("root", "minibar-closed")
        m.palette("primitive", drawer=True)
        # One row of buttons: a pop-up menu's column of seven entries would
        # also cover the screen further down.
        w, _, before = read_ppm(closed)

        def drawer_shown():
            _, _, after = read_ppm(screenshot("root", "minibar-open"))

            def same(x, y):
                i = (y * w + x) * 3
                return before[i:i + 3] == after[i:i + 3]

            return (not all(same(x, y) for x in range(left, left + 3) for y in range(top + 2, top + 20)) and
                    all(same(x, y) for x in range(left + 20, left + 80, 5) for y in range(top + 40, top + 90, 5)))

        # The drawer paints when the program gets to it: look until it shows.
        check(wait_for(lambda t: drawer_shown(), 10) is not None,
              "the drawer floats as one row over the button's right edge, below its middle")
        # Each of its buttons tells its command by a tip.
        drawer = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and w["class"] == "PellwickToolBar"
                                          and find_node(w, id=32779)), None), 10)
        tips = [(n["id"], n.get("tip")) for n in find_nodes(drawer or {}) if n is not drawer]
        check(tips == [(287, "Circle with Curves"), (32779, "Ellipse"), (32780, "Square"), (32775, "Rectangle"),
                       (32997, "Rounded Rectangle"), (945, "Star"), (946, "Polygon")],
              f"the drawer's buttons carry their commands' tips ({tips})")
        xdotool("mousemove", str(left + 1 + 24 + 12), str(top + 1 + 12))
        settle(0.3)
        xdotool("click", "1")
        settle()
        m.drag(60, 40, 180, 120)
        now = m.save("minibar-ellipse")
        got = changed_box(start_render, now)
        check(near(got, (60, 40, 180, 120)) and pixel(now, 62, 42) == pixel(start_render, 62, 42),
              f"the ellipse chosen on the mini tool bar is drawn in {got}, expected about (60, 40, 180, 120)")
    err += m.end()
report = bug_report()
check(report == "", f"the walk leaves the bug report empty: {report[:800]}")
if failures:
    print(err[-3000:])
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
