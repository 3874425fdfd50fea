#!/usr/bin/env python3
"""The stage as a user works on it, on a real X server.

Opens a document of a blue rectangle and an orange ellipse (imported from
SVG) and checks, with real clicks and keys and screenshots compared with
`pellwick render` plus the selection marks:
- a click on a shape shows its handles at its corners; an undo after a
  rotate leaves no overlay behind;
- a drag from an unselected shape is a band and moves nothing; a drag on
  the selected shape moves it in one undo step; Escape during a move puts
  it back, during a rubber band of the rectangle tool adds nothing;
- a click on a static text's glyph selects it;
- a drag on the movie frame's bottom edge resizes the movie, undone by Ctrl+Z;
- the status bar shows the mouse, the movie frame's size on its edge and the
  band's size while it is dragged;
- after a click on each palette, Ctrl+A and Ctrl+G group and Ctrl+S saves;
- Pan (H), the scroll bar, the wheel move the view at zoom 1 and 2, "+" and
  "-" zoom, Antialiased Rendering changes the stage's pixels;
- the stage's pop-up menu, from a right click and from the menu key, and,
  with a point tool, the points' menu;
- the rotate box dragged shows the turn in degrees in the status bar;
- a key frame added with K is taken back by Ctrl+Z.

Usage: drive_stage.py PELLWICK XVFB_DIR WORK_DIR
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

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
# The view's scroll bars, which a new user does not have, for the scrolling below.
start(PELLWICK, XVFB_DIR, WORK, settings={"bVerticalScroll": 1, "bHorizontalScroll": 1})

BLUE = (0x33, 0x66, 0xCC)
ORANGE = (0xEE, 0x88, 0x33)

svg = os.path.join(WORK, "stage.svg")
with open(svg, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="550" height="400" viewBox="0 0 550 400">'
            '<rect x="40" y="40" width="120" height="80" fill="#3366cc"/>'
            '<ellipse cx="400" cy="100" rx="60" ry="40" fill="#ee8833"/></svg>')
document = os.path.join(WORK, "stage.zev")
subprocess.run([PELLWICK, "import", svg, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
saved = [render(document, 1, "original")]


def origin_of(window):
    out = xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in out.split())
    return int(values["X"]), int(values["Y"])


def colour_box(png, colour):
    """Left, top, right, bottom of the pixels of a colour, or None."""
    w, h, data = read_ppm(png)
    xs, ys = [], []
    for y in range(h):
        row = data[y * w * 3:(y + 1) * w * 3]
        x = row.find(bytes(colour))
        while x >= 0:
            if x % 3 == 0:
                xs.append(x // 3)
                ys.append(y)
            x = row.find(bytes(colour), x + 1)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def marks_at(shot, at, points, reach=5):
    """Whether the screenshot has a mark's colour near each stage point."""
    w, h, data = read_ppm(shot)

    def is_mark(x, y):
        i = (y * w + x) * 3
        return 0 <= x < w and 0 <= y < h and tuple(data[i:i + 3]) in MARK_COLOURS

    return all(any(is_mark(at[0] + px + dx, at[1] + py + dy) for dx in range(-reach, reach + 1)
                   for dy in range(-reach, reach + 1)) for px, py in points)


def status_text():
    """The status bar's text from the window tree."""
    tree = read_tree()
    node = next((n for n in find_nodes(tree, **{"class": "Static"}) if "Zoom " in n.get("text", "")), None)
    return node["text"] if node else ""


def wait_status(part, what, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if part in status_text():
            return check(True, what)
        time.sleep(0.05)
    return check(False, f"{what} (status bar: {status_text()!r})")


def groups(path):
    """The number of groups the saved document's first key frame holds."""
    text = open(path, encoding="latin-1").read()
    first = text.split("\n$kf$\n")[1] if "\n$kf$\n" in text else ""
    return len(first.split("\n$ngi$\n")) - 1


program, window = open_document(document)
ORIGIN = origin_of(window)
xdotool("mousemove", "1279", "1023")
if not check(stage_shows(window, saved[0], "start"), "the stage shows the document"):
    print(program.end(5)[1][-3000:])
    sys.exit(1)
STAGE = stage_position(os.path.join(WORK, "start.png"), saved[0])


def screen(x, y):
    return ORIGIN[0] + STAGE[0] + x, ORIGIN[1] + STAGE[1] + y


def move(x, y):
    xdotool("mousemove", *map(str, screen(x, y)))


def click(x, y):
    move(x, y)
    settle(0.2)
    xdotool("click", "1")
    settle(0.4)


def press_drag(x1, y1, x2, y2, steps=8, before_release=None):
    move(x1, y1)
    settle(0.2)
    xdotool("mousedown", "1")
    # The select tool ignores the first 50 ms of a drag.
    settle(0.2)
    for i in range(1, steps + 1):
        move(x1 + (x2 - x1) * i // steps, y1 + (y2 - y1) * i // steps)
        time.sleep(0.05)
    settle(0.3)
    if before_release:
        before_release()
    xdotool("mouseup", "1")
    settle(0.5)


def save(name):
    """Ctrl+S, then the saved document's render under `name`."""
    check(save_by_keys(document), f"{name}: Ctrl+S saves")
    copy = os.path.join(WORK, name + ".zev")
    shutil.copy(document, copy)
    return render(copy, 1, name)


def shot(name):
    xdotool("mousemove", "1279", "1023")
    settle(0.5)
    return screenshot(window, name)


def palette_button(button):
    rect = palette_button_rect(button)
    if not rect:
        return False
    x, y, w, h = rect
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    settle(0.2)
    xdotool("click", "1")
    settle(0.5)
    return True


rect = colour_box(saved[0], BLUE)
check(rect is not None and abs(rect[0] - 40) <= 1 and abs(rect[1] - 40) <= 1, f"the rectangle renders at (40, 40): {rect}")
corners = [(rect[0], rect[1]), (rect[2] + 1, rect[1]), (rect[2] + 1, rect[3] + 1), (rect[0], rect[3] + 1)]

# 1. A click on the rectangle: the stage is its render plus marks at its
# four corners; a click on empty stage takes them away.
click(100, 80)
selected = shot("selected")
check(stage_position(selected, saved[0]) == STAGE and not stage_matches(selected, saved[0], marks=False) and
      marks_at(selected, STAGE, corners), "a click on the rectangle shows marks at its corners, nothing else changes")
click(300, 300)
check(stage_matches(shot("deselected"), saved[0], marks=False), "a click on empty stage leaves no mark")

# 2. A press on the unselected ellipse and a drag of (-100, 200) is a band
# that encloses nothing: nothing moves. Clicked first, the ellipse moves by
# the drag; one Ctrl+Z puts it back.
press_drag(400, 100, 300, 300)
check(read_ppm(save("band-from-ellipse")) == read_ppm(saved[0]), "a drag from the unselected ellipse moves nothing")
click(400, 100)
time.sleep(0.6)  # a press there sooner would be the click's second click
press_drag(400, 100, 300, 300)
moved_shot = shot("moved-stage")
check(marks_at(moved_shot, STAGE, [(300, 260)], reach=8) and not stage_matches(moved_shot, saved[0]),
      "the press and drag moved the ellipse, which shows its marks")
xdotool("key", "ctrl+z")
settle()
undone = save("drag-undone")
check(read_ppm(undone) == read_ppm(saved[0]), "one Ctrl+Z takes the move back")

def selection_readout():
    wait_status("Selection: (", "the status bar shows the selection while it is dragged")
    check("W=12" in status_text() and "H=8" in status_text(), f"the readout holds the ellipse's size ({status_text()!r})")


press_drag(400, 100, 300, 300, before_release=selection_readout)
moved = save("moved")
box = colour_box(moved, ORANGE)
check(box is not None and abs(box[0] - 240) <= 2 and abs(box[1] - 260) <= 2,
      f"the press and drag moved the ellipse by (-100, 200): {box}")
saved.append(moved)

# 3. Escape during a move: the ellipse goes back; nothing to save.
press_drag(300, 300, 420, 320, before_release=lambda: (xdotool("key", "Escape"), settle(0.3)))
check(read_ppm(save("escaped-move")) == read_ppm(moved), "Escape during a move puts the ellipse back")

# 4. No trace after an undo: the ellipse moved with the arrow keys, R shows
# the rotate box, Ctrl+Z: the stage is the render of before with marks only.
click(300, 300)
xdotool("key", "Right")
settle(0.3)
xdotool("key", "r")
settle(0.5)
xdotool("key", "ctrl+z")
settle(0.5)
check(stage_position(shot("rotate-undone"), moved) == STAGE, "after R and Ctrl+Z the stage shows no rotate box")

# 5. The rectangle tool: the status bar shows the band's size while it is
# dragged; Escape drops the band and nothing is added.
check(palette_drawer_pick("primitive", "Rectangle"), "the shapes drawer gives the rectangle tool")
move(100, 50)
wait_status("Mouse: (100, 50)", "the status bar shows the mouse position over the stage")


def band_readout():
    wait_status("Dragging: (300.0, 200.0) x (350.0, 240.0)  W=50.0,  H=40.0",
                "the status bar shows the band's corners and size while it is dragged")
    xdotool("key", "Escape")
    settle(0.3)


press_drag(300, 200, 350, 240, steps=5, before_release=band_readout)
check(read_ppm(save("escaped-band")) == read_ppm(moved), "Escape during a rubber band adds no shape")
xdotool("key", "space")
settle()

# 6. A static text by the text tool, then a click on one of its glyphs
# selects it: Delete takes it away.
palette_button("addtext")
click(420, 330)
dialog = find_window("Text and Font", 15)
if check(dialog is not None, "the text tool asks for the text"):
    settle(1.0)
    dialog = find_window("Text and Font", 5)
    xdotool("type", "--delay", "20", "HI")
    click_control(dialog, 208, 1)
    settle()
    with_text = save("text")
    click(300, 380)
    w, h, before = read_ppm(moved)
    _, _, after = read_ppm(with_text)
    glyph = [(i // 3 % w, i // 3 // w) for i in range(0, len(after), 3) if after[i:i + 3] != before[i:i + 3]
             and sum(after[i:i + 3]) < 200]
    if check(glyph, "the text is drawn"):
        gx = sorted(glyph)[len(glyph) // 2]
        click(*gx)
        # A text is a symbol: the readout adds its scale and rotate-skew terms.
        move(gx[0] + 1, gx[1])
        if wait_status("Scale/Rot: Sx=", "the status bar shows the selected text's Scale/Rot terms"):
            terms = status_text().split("Scale/Rot:")[1].split()[:4]
            check([t.split("=")[0] for t in terms] == ["Sx", "Sy", "Rb", "Rc"] and
                  all(re.fullmatch(r"-?\d*\.\d\d", t.split("=")[1]) for t in terms),
                  f"the terms read Sx, Sy, Rb and Rc to two places ({terms})")
        xdotool("key", "Delete")
        settle()
        check(read_ppm(save("text-deleted")) == read_ppm(moved), f"a click on a glyph at {gx} selects the text")

# 7. The movie frame's bottom edge dragged down 30 pixels: the movie grows
# by 60 (both edges move); Ctrl+Z gives the size back.
w, h, _ = read_ppm(moved)
move(w // 2, h)
wait_status(f"Movie Frame: {w} x {h}", "the status bar shows the movie's size over the frame's edge")
press_drag(w // 2, h, w // 2, h + 30)
xdotool("key", "ctrl+z")
settle()
size = read_ppm(save("resize-undone"))[:2]
check(size == (w, h), f"Ctrl+Z takes the edge drag back ({size})")
press_drag(w // 2, h, w // 2, h + 30)
size = read_ppm(save("resized"))[:2]
check(size == (w, h + 60), f"a drag of the bottom edge by 30 makes the movie {w} x {h + 60} ({size})")
xdotool("key", "ctrl+z")
settle()

# 8. After a click on each palette (the Tools palette, the List of Objects,
# the List of Key Frames, the List of Scenes), Ctrl+A and Ctrl+G group what
# the frame holds and Ctrl+S saves; Ctrl+Shift+G ungroups for the next one.
for key in ("F9", "ctrl+k", "shift+F2"):
    xdotool("key", key)
    settle(0.5)
tree = wait_for(lambda t: t if len([w for w in t["windows"] if w["visible"]]) >= 5 else None, 15)
palettes = [w for w in (tree or {}).get("windows", []) if w["visible"] and w["class"] != "PellwickFrame"]
check(len(palettes) == 4, f"four palettes are shown ({[(w['class'], w['rect']) for w in palettes]})")
# The List of Scenes opens at the run's one palette place, over the Tools
# palette; dragged by its caption out of the way, as a user would.
scenes = next((w for w in palettes if w["title"] == "Scenes"), None)
tools = next((w for w in palettes if w["class"] == "PellwickToolPalette"), None)
if check(scenes and tools and scenes["rect"][:2] == tools["rect"][:2],
         f"the List of Scenes opens at the Tools palette's place ({scenes and scenes['rect']}, {tools and tools['rect']})"):
    left, top = scenes["rect"][:2]
    xdotool("mousemove", str(left + 40), str(top + 10), "mousedown", "1")
    for step in range(1, 5):
        xdotool("mousemove", str(left + 40), str(top + 10 + 120 * step))
    xdotool("mouseup", "1")
    settle()
    tree = wait_for(lambda t: t if any(w["visible"] and w["title"] == "Scenes" and w["rect"][:2] == [left, top + 480]
                                       for w in t["windows"]) else None, 5)
    check(tree is not None, "the List of Scenes is dragged by its caption")
    palettes = [w for w in (tree or read_tree()).get("windows", []) if w["visible"] and w["class"] != "PellwickFrame"]
for node in palettes:
    name = f"{node['class']} at {node['rect'][:2]}"
    if node["class"] == "PellwickToolPalette":
        palette_button("select")
    else:
        # A list's middle, below the caption bar and left of the buttons.
        lists = [c for c in find_nodes(node) if c["class"] in ("ListBox", "SysTreeView32", "SysListView32")]
        target = lists[0] if lists else node
        x, y, width, height = target["rect"]
        xdotool("mousemove", str(x + width // 2), str(y + height * 2 // 3), "click", "1")
        settle(0.5)
    xdotool("key", "ctrl+a")
    settle(0.3)
    xdotool("key", "ctrl+g")
    settle(0.3)
    check(save_by_keys(document) and groups(document) == 1,
          f"after a click on the {name}, Ctrl+A, Ctrl+G and Ctrl+S save a group ({groups(document)})")
    xdotool("key", "ctrl+shift+g")
    settle(0.3)
    check(save_by_keys(document) and groups(document) == 0, f"{name}: Ctrl+Shift+G ungroups")
click(300, 380)

# 9. The view: Pan (H) and a drag, the scroll bar's down arrow, the wheel,
# at zoom 1 and 2; "+" and "-" choose the click-zoom tools.
current = render(document, 1, "view")


def frame_at(name):
    return stage_position(shot(name), current)


home = frame_at("view-home")
check(home == STAGE, f"the stage shows the document at its place ({home})")
# The stage's pop-up menu (nothing selected, the key-frame animation style):
# its last entry, Pan, by its first letter.
def stage_menu():
    return wait_for(lambda t: next((w for w in t["windows"] if w["class"] == "PellwickMenu" and w["visible"]), None),
                    5)


move(300, 300)
settle(0.2)
for attempt in range(2):
    xdotool("click", "3")
    if stage_menu():
        break
check(stage_menu() is not None, "a right click on the stage opens its pop-up menu")


def menu_labels():
    return [r["label"] for r in (stage_menu() or {}).get("rows", []) if r.get("label")]


check(menu_labels() == ["Show Properties...", "Rename Shape...", "Edit Frame Actions...", "Pan"],
      f"the stage's menu of this style ({menu_labels()})")


def menu_closed():
    xdotool("key", "Escape")
    wait_for(lambda t: not any(w["class"] == "PellwickMenu" and w["visible"] for w in t["windows"]), 5)


menu_closed()
# The menu key opens the same menu five pixels inside the view's corner.
stage_view = find_node(read_tree(), **{"class": "PellwickStage"})
xdotool("key", "Menu")
keyed = stage_menu()
if check(keyed is not None and stage_view is not None, "the menu key opens the stage's pop-up menu"):
    check(keyed["rect"][:2] == [stage_view["rect"][0] + 5, stage_view["rect"][1] + 5],
          f"the menu key's menu opens 5 pixels inside the view ({keyed['rect']} in {stage_view['rect']})")
    check(menu_labels() == ["Show Properties...", "Rename Shape...", "Edit Frame Actions...", "Pan"],
          f"the menu key's menu is the stage's menu ({menu_labels()})")
menu_closed()
# With a point tool current the menu is the points' menu (Move Point, from
# the Points menu: this style's palette has no button for it).
menu_command("Points", "Move Point")
move(300, 300)
settle(0.2)
xdotool("click", "3")
labels = wait_for(lambda t: menu_labels() or None, 5) or []
check(labels[:4] == ["Get Position...", "Set Position...", "Add Point", "Delete Point"],
      f"a right click with the Move Point tool opens the points' menu ({labels})")
menu_closed()
palette_button("select")
move(300, 300)
settle(0.2)
xdotool("click", "3")
check(stage_menu() is not None, "a right click with the select tool opens the stage's menu again")
xdotool("key", "p")
settle(0.3)
press_drag(300, 300, 360, 340)
check(frame_at("view-panned") == (STAGE[0] + 60, STAGE[1] + 40), "Pan from the stage's pop-up menu and a drag move the view at zoom 1")
xdotool("key", "F4")
settle()
view = find_node(read_tree(), **{"class": "PellwickStage"})
bars = [n for n in find_nodes(view, **{"class": "ScrollBar"}) if n["rect"][3] > n["rect"][2]]
if check(bars, "the view has a vertical scroll bar"):
    before = frame_at("view-before-scroll")
    x, y, width, height = bars[0]["rect"]
    xdotool("mousemove", str(x + width // 2), str(y + height - width // 2), "click", "1")
    settle()
    got = frame_at("view-scrolled")
    check(before is not None and got is not None and got[0] == before[0] and got[1] < before[1],
          f"the scroll bar's arrow scrolls down ({before} -> {got})")
xdotool("key", "F4")
settle()
before = frame_at("view-before-wheel")
move(300, 300)
xdotool("click", "5")
settle()
got = frame_at("view-wheel")
check(before is not None and got is not None and got[0] == before[0] and got[1] == before[1] - 48,
      f"a notch of the wheel scrolls down three lines of 16 ({before} -> {got})")
xdotool("key", "F4")
settle()
click(300, 300)
xdotool("key", "plus")
settle(0.3)
click(275, 200)
wait_status("Zoom 200%", "\"+\" and a click zoom in")
before = shot("zoomed")
xdotool("key", "h")
settle(0.3)
press_drag(200, 150, 240, 170)
after = shot("zoomed-panned")
# A piece of the stage from the middle of the view shows 40 right, 20 down.
bw, bh, _ = read_ppm(before)
piece = crop(before, bw // 2 - 60, bh // 2 - 60, 80, 80)
check(crop(after, bw // 2 - 20, bh // 2 - 40, 80, 80) == piece, "Pan moves the view at zoom 2")
xdotool("key", "minus")
settle(0.3)
click(100, 100)
wait_status("Zoom 100%", "\"-\" and a click zoom out")
xdotool("key", "space")
xdotool("key", "F4")
settle()

# Options > Antialiased Rendering (the eighth entry of Options, two menus
# left of File) changes the stage's pixels; again gives them back.
smooth = shot("antialiased")


def toggle_antialias():
    xdotool("mousemove", "1279", "1023")
    xdotool("key", "F10")
    settle(1.0)
    for key in ["Left"] * 2 + ["Down"] * 7 + ["Return"]:
        xdotool("key", key)
        settle(0.4)


toggle_antialias()
rough = shot("aliased")
check(read_ppm(rough) != read_ppm(smooth), "antialiasing off changes the stage's pixels")
toggle_antialias()
check(read_ppm(shot("antialiased-again")) == read_ppm(smooth), "antialiasing on again gives the pixels back")

# 10. R on the selected rectangle and a drag from right of its centre to
# below it: the status bar reads the turn while it is dragged; Ctrl+Z takes
# the turn back.
cx, cy = (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2
click(cx, cy)
xdotool("key", "r")
settle(0.5)


def rotation_readout():
    if wait_status("Rotation: ", "the status bar reads the turn while the rotate box is dragged"):
        words = status_text().split("Rotation: ")[1].split(" ")
        check(words[0].lstrip("-").isdigit() and int(words[0]) != 0 and words[1] == "degrees",
              f"the readout is the turn in whole degrees ({status_text()!r})")


press_drag(cx + 40, cy, cx, cy + 40, before_release=rotation_readout)
xdotool("key", "ctrl+z")
settle(0.5)

# 11. K adds a copy of the key frame; Ctrl+Z takes it back.
click(300, 380)
xdotool("key", "k")
wait_status("Key frame 2", "K adds a key frame")
xdotool("key", "ctrl+z")
wait_status("Key frame 1   Zoom", "Ctrl+Z takes the added key frame back")
# The movie's only key frame still steps into its in-between frames.
menu_command("Play", "Single Step")
xdotool("key", "greater")
wait_status("Key frame 1, step 1", "\">\" steps into the in-between frames of the only key frame")
xdotool("key", "Escape")

close_without_saving(program, window)
finish()
