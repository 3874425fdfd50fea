#!/usr/bin/env python3
"""The pointer's hover after Hide/Show Objects, and the Key Frames palette's
delete question at the screen's edge, on a real X server.

A blue rectangle lies across the movie frame's top edge. With the pointer
resting on the edge over the rectangle the cursor is the arrow (the shape
stays selectable there); Ctrl+H hides the selected rectangle and, without a
move, the cursor becomes the edge's sizing cursor; Ctrl+H again shows it and
the arrow comes back. Then a second key frame (K); the pointer rests on a
tool bar button until its tip shows (the main window keeps the keyboard), Ctrl
goes down, the pointer leaves and the tip goes, then K: the Key Frames palette
opens (left at the screen's right edge last time); its Delete button: the
question stands whole on the screen; No answers it.

Usage: drive_hover_prompts.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
# The navigation bar docked at the top by the stored setting.
CONFIG = start(PELLWICK, XVFB_DIR, WORK, settings={"nNavToolBarPos": 10240})
# The Key Frames palette opens where it was left: at the screen's right edge.
EDGE_X = 1140
registry = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(registry) as f:
    settings = f.read()
with open(registry, "w") as f:
    f.write(settings.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             f'"bDontAskSkillLevel"=dword:00000001\n"nXFramesDlg"=dword:{EDGE_X:08x}\n'
                             '"nYFramesDlg"=dword:0000012c\n'))

ARROW, SIZE_NS = 32512, 32645
SCREEN = (1280, 1024)
PALETTE, DELETE = "Key Frames", 1338
QUESTION = "Are you sure you want to delete frame(s)?"

svg = os.path.join(WORK, "edge.svg")
with open(svg, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="550" height="400" viewBox="0 0 550 400">'
            '<rect x="200" y="-30" width="120" height="80" fill="#3366cc"/></svg>')
document = os.path.join(WORK, "edge.zev")
subprocess.run([PELLWICK, "import", svg, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
expected = render(document, 1, "original")

program, window = open_document(document)
geometry = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", window).split())
ORIGIN = int(geometry["X"]), int(geometry["Y"])
xdotool("mousemove", "1279", "1023")
if not check(stage_shows(window, expected, "start", marks=False), "the stage shows the document"):
    print(program.end(5)[1][-3000:])
    sys.exit(1)
STAGE = stage_position(os.path.join(WORK, "start.png"), expected, marks=False)


def move(x, y):
    xdotool("mousemove", str(ORIGIN[0] + STAGE[0] + x), str(ORIGIN[1] + STAGE[1] + y))
    settle(0.2)


def cursor_becomes(cursor, what):
    check(wait_for(lambda t: t.get("cursor") == cursor, 10) is not None, f"{what} ({read_tree().get('cursor')})")


# The rectangle's part of the top edge: the arrow, the shape stays selectable.
move(260, 30)
xdotool("click", "1")
settle()
move(260, 0)
cursor_becomes(ARROW, "over the rectangle on the edge the cursor is the arrow")
chord(window, "ctrl+h")
cursor_becomes(SIZE_NS, "Ctrl+H hides it: the resting pointer gets the edge's sizing cursor")
chord(window, "ctrl+h")
cursor_becomes(ARROW, "Ctrl+H shows it again: the arrow comes back without a move")

# A tip that comes and goes under the pointer leaves the keyboard with the
# main window: a Ctrl held as the tip goes and the next key still make Ctrl+K.
move(400, 300)
chord(window, "k")
main = tree_window("edge.zev - Pellwick", 10)
nav, stage = (find_node(main, id=i) for i in (4249, 59648)) if main else (None, None)
check(nav and stage and nav["rect"][1] < stage["rect"][1],
      f"the stored setting docks the navigation bar above the stage ({nav and nav['rect']})")


# The lists bar's Open button under the pointer shows its picture darkened:
# each channel of every inked pixel to the power 1.4, the face untouched.
def button_pixels(node, name):
    w, _, p = read_ppm(screenshot("root", name))
    x, y, bw, bh = node["rect"]
    return [tuple(p[((y + j) * w + x + i) * 3:((y + j) * w + x + i) * 3 + 3]) for j in range(bh) for i in range(bw)]


open_button = find_node(find_node(main, id=631) if main else None, id=57601, visible=True)
if check(open_button is not None, "the lists bar shows its Open button"):
    bx, by, bw, bh = open_button["rect"]
    plain = button_pixels(open_button, "open-plain")
    xdotool("mousemove", str(bx + bw // 2), str(by + bh // 2))
    settle()
    hot = button_pixels(open_button, "open-hot")
    face = max(set(plain), key=plain.count)
    darkened = [tuple(int((v / 255) ** 1.4 * 255) for v in c) for c in plain]
    changed = sum(a != b for a, b in zip(plain, hot))
    check(changed > 0 and all(h == (c if c == face else d) for c, h, d in zip(plain, hot, darkened)),
          f"under the pointer the Open button's yellow folder darkens ({changed} of {len(plain)} pixels changed)")
    move(400, 300)
    check(button_pixels(open_button, "open-left") == plain, "it shows its own picture again once the pointer leaves")
# Its Play button: the status bar shows the prompt as the tip shows the short name.
button = find_node(nav, id=496, visible=True)
PROMPT = "Play movie in web browser, stand-alone or internal player"
palette = None


def shown_tip(tree):
    return next((n for n in tree["windows"] if n["class"].lower() == "tooltips_class32" and n["visible"]), None)


if check(button is not None, "the tool bar shows a button with a tip"):
    x, y, w, h = button["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2 - 1))
    settle()
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    tip = wait_for(lambda t: (lambda n: n if n and n.get("text") == button["tip"] else None)(shown_tip(t)), 10)
    check(tip is not None, f"the pointer resting on a tool bar button shows its tip \"{button['tip']}\"")
    status = wait_for(lambda t: (lambda n: n and n.get("text") == PROMPT)(find_node(t, id=59393)), 10)
    check(status, f"the status bar shows the button's prompt ({find_node(read_tree(), id=59393).get('text')!r})")
    focus = xdotool("getwindowfocus", "-f").strip()
    check(focus == window, f"the main window keeps the keyboard while the tip shows ({focus}, main {window})")
    subprocess.run(["xdotool", "keydown", "ctrl"], env=ENV, timeout=20, capture_output=True)
    move(400, 300)
    check(wait_for(lambda t: not shown_tip(t), 10) is not None, "the tip goes when the pointer leaves the button")
    check(wait_for(lambda t: "Zoom " in (find_node(t, id=59393) or {}).get("text", ""), 10),
          "the status bar's readout comes back with the pointer on the stage")
    focus = xdotool("getwindowfocus", "-f").strip()
    check(focus == window, f"the main window keeps the keyboard as the tip goes ({focus}, main {window})")
    xdotool("key", "k")
    subprocess.run(["xdotool", "keyup", "ctrl"], env=ENV, timeout=20, capture_output=True)
    palette = tree_window(PALETTE, 20, "Ctrl held as the tip goes, then K, opens the Key Frames palette")
if not palette:
    chord(window, "ctrl+k")
    palette = tree_window(PALETTE, 20, "Ctrl+K opens the Key Frames palette")
if palette:
    check(palette["rect"][0] == EDGE_X, f"the palette stands at the screen's right edge ({palette['rect']})")
    delete = wait_for(lambda t: find_node(next((p for p in t["windows"] if p["title"] == PALETTE), None),
                                          id=DELETE, enabled=True), 10, "the palette's Delete is enabled")
    if delete:
        click_node(delete)
        box = wait_for(lambda t: next((b for b in t["windows"] if b["visible"] and
                                       find_node(b, text=QUESTION)), None), 20, "Delete asks its question")
        if box:
            bx, by, bw, bh = box["rect"]
            check(bx >= 0 and by >= 0 and bx + bw <= SCREEN[0] and by + bh <= SCREEN[1],
                  f"the question stands whole on the screen ({box['rect']})")
            settle()
            xdotool("key", "n")
            check(wait_for(lambda t: not any(find_node(b, text=QUESTION) for b in t["windows"]), 10) is not None,
                  "No answers the question")
# Moved by its caption, the palette opens again where it was left (the
# session's settings keep the place; the file never holds it).
if palette:
    _, moved = drag_palette(-300, 120, PALETTE)
    check(moved is not None and moved[0] == EDGE_X - 300, f"the palette follows its caption ({moved})")
    chord(window, "ctrl+k")
    check(window_gone(PALETTE), "Ctrl+K closes the palette")
    chord(window, "ctrl+k")
    again = tree_window(PALETTE, 20, "Ctrl+K opens it again")
    check(again is not None and moved is not None and again["rect"][:2] == moved[:2],
          f"the palette opens where it was left ({again and again['rect']}, left at {moved})")
close_without_saving(program, find_window("edge.zev - Pellwick", 10))
finish()
