#!/usr/bin/env python3
"""The clip-art and button galleries by clicks in the real program on an X server.

On an empty document: File > Insert from Animation Libraries > Clip Art...
tells about SVG import once ("Don't show again" keeps it away), lists the
gallery's categories, and a click on each category draws its items in the
grid, the first one framed; clicks move the frame to another item and
not onto an empty cell. Add puts the first item of each category on the
stage as a group. Buttons... does the same with buttons (from the user's
own buttons folder, which has a category whose item is a button beside
loose shapes): the button's events window comes first, and each one goes
in as a button, the loose shapes in its up state but for a wholly
transparent one. The saved document holds two groups and three buttons,
its render shows each item's colours, and the stage equals the render; the
undo history names the steps "Add Clip Art" and "Add Library Button", and the
buttons are named btn1 to btn3. All grouped, copied and pasted, the copy's
buttons take names of their own.

Usage: drive_galleries.py PELLWICK XVFB_DIR WORK_DIR EMPTY.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, EMPTY = sys.argv[1:5]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
# The buttons' folder is the user's own copy of the program's, with one
# more category whose first item is a button beside loose shapes: an
# orange square and a wholly transparent one.
BUTTONS = os.path.join(WORK, "Buttons")
shutil.copytree(os.path.join(os.environ["PELLWICK_HOME"], "Buttons"), BUTTONS)
os.makedirs(os.path.join(BUTTONS, "Loose"))
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "window")
shutil.copy(os.path.join(DATA, "gallery-loose-button.zev"), os.path.join(BUTTONS, "Loose", "Loose Go.zev"))
shutil.copy(os.path.join(BUTTONS, "Round", "Red Stop.zev"), os.path.join(BUTTONS, "Loose"))
with open(os.path.join(CONFIG, "pellwick", "registry.reg"), "a") as f:
    stored = BUTTONS.replace("/", "\\\\")
    f.write(f'\n[HKEY_CURRENT_USER\\Software\\Pellwick]\n"Last Version"="7.0"\n"Button Path"="{stored}"\n')
ORANGE = (0xFF, 0x80, 0x00)

CATEGORIES, GRID = 1765, 1408
SELECTION = bytes((228, 166, 139))
# The first item of each category, by file name order, and a colour of it.
FIRST_ITEMS = {
    ("Clipart Gallery", "Nature"): (0xE8, 0x5A, 0x9B),  # Flower
    ("Clipart Gallery", "Shapes"): (0x2F, 0x6F, 0xD6),  # Blue Arrow
    ("Button Gallery", "Loose"): ORANGE,  # Loose Go
    ("Button Gallery", "Round"): (0x2E, 0x9B, 0x46),  # Green Go
    ("Button Gallery", "Square"): (0x1E, 0x90, 0xC8),  # Blue Play
}
GALLERIES = {"Clipart Gallery": ("Clip Art...", ["Nature", "Shapes"]),
             "Button Gallery": ("Buttons...", ["Loose", "Round", "Square"])}


def undo_steps():
    """The rows of Edit > Undo History..., the newest first; Esc closes it."""
    menu_command("Edit", "Undo History...")
    history = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and find_node(w, id=476)), None), 10,
                       what="Edit > Undo History... lists the steps")
    if not history:
        return None
    steps = [r.get("label") for r in (find_node(history, id=476) or {}).get("rows", [])]
    xdotool("key", "Escape")
    check(wait_for(lambda t: not any(w["visible"] and find_node(w, id=476) for w in t["windows"]), 10) is not None,
          "Esc closes the undo history")
    return steps


def grid_cells(title, name):
    """The grid's twelve cells as RGB bytes, from a screenshot of the screen."""
    grid = find_node(tree_window(title, 5) or {}, id=GRID)
    if not check(grid is not None, f"{title} has its grid"):
        return grid, []
    shot = screenshot("root", name)
    x, y, w, h = grid["rect"]
    side = w // 4
    return grid, [crop(shot, x + side * (i % 4), y + side * (i // 4), side, side) for i in range(12)]


def holds(cell, colour):
    return any(cell[i:i + 3] == bytes(colour) for i in range(0, len(cell), 3))


def content_box(picture):
    """The box (left, top, width, height) of a render's pixels that are not its white background."""
    w, h, p = read_ppm(picture)
    inked = [i // 3 for i in range(0, len(p), 3) if p[i:i + 3] != b"\xff\xff\xff"]
    xs, ys = [i % w for i in inked], [i // w for i in inked]
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def cell_shows_render(shot, grid, item, colour):
    """Whether the grid's first cell shows the item file's render: its
    content's box fitted into four fifths of the square cell (never
    enlarged) and centred. Compared by the pixels of one of its colours."""
    cell = grid["rect"][2] // 4
    _, _, w, h = content_box(render(item, 1, "item-whole"))
    scale = min(int(cell * 0.8) / w, int(cell * 0.8) / h, 1.0)
    scaled = render(item, 1, "item-cell", scale)
    left, top, w, h = content_box(scaled)
    drawn, (dl, dt) = colour_patch(scaled, colour)
    shown, at = colour_patch(shot, colour, (grid["rect"][0], grid["rect"][1], cell, cell))
    expected = ((cell - w) // 2 + dl - left, (cell - h) // 2 + dt - top)
    share = shared(drawn, shown)
    print(f"     cell {cell}, scale {scale:.3f}: {share:.3f} of the pixels shared, at {at}, expected {expected}")
    return share > 0.95 and at is not None and all(abs(a - b) <= 1 for a, b in zip(at, expected))


def click_cell(grid, index):
    x, y, w, h = grid["rect"]
    side = w // 4
    xdotool("mousemove", str(x + side * (index % 4) + side // 2), str(y + side * (index // 4) + side // 2),
            "click", "1")
    settle()


def framed(cells):
    return [i for i, cell in enumerate(cells) if holds(cell, SELECTION)]


def dismiss_clipart_note(first):
    """The note about SVG import: shown the first time, then kept away by
    its Don't show again box."""
    if not first:
        check(not showing("Other Options for Clipart"), "the SVG note stays away once told so")
        return
    silence_note("Other Options for Clipart", "Clip Art... first tells about SVG import")


def green_in(shot, rect):
    """Whether the window's picture shows the round button's green inside the web view."""
    w, h, p = read_ppm(shot)
    root = next((w for w in read_tree()["windows"] if w["title"] == "Play" and w["visible"]), None)
    if root is None:
        return False
    ox, oy = root["rect"][0], root["rect"][1]
    x0, y0, vw, vh = rect[0] - ox, rect[1] - oy, rect[2], rect[3]
    for y in range(max(y0, 0), min(y0 + vh, h), 2):
        for x in range(max(x0, 0), min(x0 + vw, w), 2):
            r, g, b = p[(y * w + x) * 3:(y * w + x) * 3 + 3]
            if g > 120 and g > r + 50 and g > b + 50:
                return True
    return False


def play_button(title):
    """Play shows the framed button's own movie in a test page of the play
    folder, in the Play window."""
    click_node(find_node(tree_window(title, 5) or {}, text="Play") or {"rect": [0, 0, 0, 0]})
    player = tree_window("Play", timeout=30, what="Play shows the button's movie")
    if not player:
        shown = [(w["title"], [n.get("text") for n in find_nodes(w) if n.get("text")][:6])
                 for w in (read_tree() or {"windows": []})["windows"] if w["visible"]]
        print(f"     shown instead: {shown}")
    folder = os.path.join(WORK, "data", "pellwick", "play")
    movie = os.path.join(folder, "~temp.swf")
    twin = os.path.join(os.environ["PELLWICK_HOME"], "Buttons", "Round", "GreenGo.swf")
    check(os.path.exists(movie) and open(movie, "rb").read() == open(twin, "rb").read(),
          "the item's SWF movie, named without spaces, is copied beside the page")
    page = open(os.path.join(folder, "~test.html"), encoding="latin-1").read() if os.path.exists(
        os.path.join(folder, "~test.html")) else ""
    check('NAME=movie VALUE="~temp.swf"' in page and " width=80 height=80" in page,
          "the test page plays the copy at the movie's size")
    if player:
        # The page's movie object plays in the window, not its no-player text.
        view = wait_for(lambda t: next((n for w in t["windows"] if w["title"] == "Play" and w["visible"]
                                        for n in find_nodes(w) if n.get("page", {}).get("url", "").endswith("~test.html")
                                        and not n["page"]["loading"]), None), 30, "the Play window loads the test page")
        # The player starts late on a loaded machine: up to a minute.
        played, attempt, deadline = False, 0, time.time() + 60
        while not played and time.time() < deadline:
            shot = screenshot(find_window("Play", 5) or "root", f"play-{attempt}")
            played = bool(view) and green_in(shot, view["rect"])
            attempt += 1
            if not played:
                time.sleep(0.5)
        check(played, "the Play window shows the green button playing")
        xdotool("key", "Escape")
        check(window_gone("Play", 10), "Escape closes the Play window")


document = os.path.join(WORK, "gallery.zev")
shutil.copy(EMPTY, document)
program, window = open_document(document)
first_clipart = True
for title, (entry, categories) in GALLERIES.items():
    for category in categories:
        check(menu_by_clicks("File", "Insert from Animation Libraries", entry), f"File offers {entry}")
        if title == "Clipart Gallery":
            dismiss_clipart_note(first_clipart)
            first_clipart = False
        gallery = tree_window(title, what=f"{entry} opens the {title}")
        if not gallery:
            continue
        settle()
        listed = find_node(gallery, id=CATEGORIES) or {}
        rows = listed.get("rows", [])
        check((find_node(gallery, id=1674) or {}).get("tip") == "Help", f"the {title}'s help button names itself")
        check([r["label"] for r in rows] == categories, f"the categories are listed by name ({rows})")
        row = next((r for r in rows if r["label"] == category), None)
        if row:
            click_node(row)
            settle()
        grid, cells = grid_cells(title, f"{title}-{category}".replace(" ", "-"))
        colour = FIRST_ITEMS[(title, category)]
        if cells and category == "Nature":
            flower = os.path.join(os.environ["PELLWICK_HOME"], "Clip Art", "Nature", "Flower.zev")
            check(cell_shows_render(os.path.join(WORK, "Clipart-Gallery-Nature.png"), grid, flower, colour),
                  "the first cell shows the item's render fitted and centred")
        if cells:
            check(holds(cells[0], colour), f"{category}: the first cell shows the first item")
            drawn = [i for i, cell in enumerate(cells) if len(set(cell[j:j + 3] for j in range(0, len(cell), 3))) > 2]
            check(drawn == list(range(len(drawn))) and len(drawn) >= 2,
                  f"{category}: the items fill the first cells in order ({drawn})")
            check(framed(cells) == [0], f"{category}: the first item is framed ({framed(cells)})")
            # Another item takes the frame; an empty cell does not.
            click_cell(grid, 1)
            _, cells = grid_cells(title, "moved")
            check(framed(cells) == [1], f"a click frames the second item ({framed(cells)})")
            # The grid is no push button: a click leaves the keys with the categories.
            focus = [(n.get("id"), n.get("focused")) for n in (find_node(tree_window(title, 5) or {}, id=GRID),
                                                            find_node(tree_window(title, 5) or {}, id=CATEGORIES)) if n]
            check(focus == [(GRID, False), (CATEGORIES, True)], f"a click on the grid leaves the focus on the "
                  f"categories ({focus})")
            click_cell(grid, 11)
            _, cells = grid_cells(title, "empty")
            check(framed(cells) == [1], f"a click on an empty cell changes nothing ({framed(cells)})")
            click_cell(grid, 0)
        if category == "Round":
            play_button(title)
        click_node(find_node(tree_window(title, 5) or {}, text="Add") or gallery)
        if title == "Button Gallery":
            events = tree_window("Button Actions and Sounds", what="Add shows the button's events first")
            if events:
                settle()
                xdotool("key", "Return")
                check(window_gone("Button Actions and Sounds", 10), "OK closes the button's events")
        if not check(window_gone(title, 20), f"Add closes the {title}"):
            print(f"     shown: {[(w['title'], [n.get('text') for n in find_nodes(w) if n.get('text')][:4]) for w in (read_tree() or {'windows': []})['windows'] if w['visible']]}")
        settle()
        if category == "Shapes":
            steps = undo_steps()
            check(steps == ["Add Clip Art"] * 2, f"each clip-art item is one step so named ({steps})")

check(save_by_keys(document), "Ctrl+S saves the document with the five items")
# The three buttons are the frame's last three steps (its undo depth).
steps = undo_steps()
check(steps == ["Add Library Button"] * 3, f"the buttons' steps are named so ({steps})")
info = json.loads(subprocess.run([PELLWICK, "info", document], capture_output=True, text=True, timeout=60).stdout)
check(info["keyFrames"] == 1, f"the document keeps one key frame ({info['keyFrames']})")
text = open(document, encoding="latin-1").read()
# The main movie's key frame comes last, after the buttons' own.
last = text.split("\n$kf$\n")[-1]
shapes = int(last.split("\n$nsh$\n", 1)[1].split("\n", 1)[0])
check(shapes == 5, f"the key frame holds the five added items, the loose shapes not ({shapes})")
# Each button takes the next free "btn" name.
names = [n for n in re.findall(r"\n\$n\$\r?\n([^\r\n]*)", text) if n.startswith("btn")]
check(names == ["btn1", "btn2", "btn3"], f"the buttons are named btn1 to btn3 ({names})")
check(text.count("\n$sbu$\n") == 3, f"three button symbols were added ({text.count(chr(10) + '$sbu$' + chr(10))})")
# The loose button's up state holds its circle and the orange square,
# moved by the middle of the loose shapes' box (302, 235); the transparent
# square is left out.
loose = next((b for b in text.split("\n$sbu$\n")[1:] if "\n$bc$\n33023\n" in b), "")
up = loose.split("\n$kf$\n")[1] if "\n$kf$\n" in loose else ""
check(up.split("\n$nsh$\n", 1)[-1].split("\n", 1)[0] == "2" and "\n$x$\n13\n$y$\n-45\n$bc$\n33023\n" in up
      and "\n$ba$\n255\n" not in text, "the loose square goes into its button's up state, the transparent one nowhere")
placed = render(document, 1, "placed")
for (title, category), colour in FIRST_ITEMS.items():
    check(len(where(placed, bytes(colour))) > 100, f"the render shows the first item of {category} ({colour})")
check(stage_shows(window, placed, "placed-stage"), "the stage equals the render")
# All five grouped, copied and pasted: the copy's three buttons come out of
# the paste all named btn4 (the next name as each was made); the second and
# third are renamed above the six buttons now used.
for keys in ("ctrl+a", "ctrl+g", "ctrl+c", "ctrl+v"):
    xdotool("key", keys)
    settle()
check(save_by_keys(document), "Ctrl+S saves the pasted group")
names = [n for n in re.findall(r"\n\$n\$\r?\n([^\r\n]*)", open(document, encoding="latin-1").read())
         if n.startswith("btn")]
check(names == ["btn1", "btn2", "btn3", "btn4", "btn7", "btn8"], f"the pasted buttons are named anew ({names})")
close_without_saving(program, window)
finish()
