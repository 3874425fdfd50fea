#!/usr/bin/env python3
"""The colour windows of the menus on a real X server, as a user drives them.

Line Color (Objects > Fill and Border) and Background Color (Movie), one
table: each opened from its menu entry with every object selected, a colour
typed into its hex box; Cancel leaves the saved document drawing as before,
OK changes it (the saved file's render shows the colour). Then the shape fill
window (F) keeps two swatches: Samples >>, Add twice (Ctrl+Z and Ctrl+Y with
the window open show the last one gone and back), its eye dropper takes the
circle's fill from the stage, Ctrl+S; its buttons' tips are read; moved, F
pressed again closes the window and once more opens it where it was moved,
and Apply with
nothing changed keeps the fills' transparency in the saved file; the program
started again on the file shows both swatches in a second fill window, the
red edit's arrows step the colour, Select takes the first swatch into the
hex box, a double click one pixel beside the second takes that one, the
hexagon, clicked, walks from cell to cell with the arrow keys, a click on the
colour page's bare corner takes the colour under the pointer, and the colour
and image pages' controls carry their tips. A transparency typed into the
gradient page (after the sliders window was closed) lightens its stop on the
strip. The collapse button shows a
picture; N typed on the hexagon opens Numeric Transform. A gradient applied
to every shape, then one stop of the circle's recoloured: the others keep
theirs; the gradient page's dropper brings the rectangle's gradient, then
the circle's, onto its strip. Apply on the image page with no picture leaves the document
changed: closing it asks to save.

Usage: drive_colour_dialogs.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
"""
import os
import re
import shutil
import struct
import sys
import time
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
# The wizards style, whose menus carry both colour windows.
registry = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(registry) as f:
    settings = f.read()
with open(registry, "w") as f:
    f.write(settings.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             '"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:0000030b\n'))

HEX, OK, CANCEL, RED_SPIN, HEXAGON, EYEDROPPER, TRANSPARENCY = 1696, 1, 1156, 1083, 6251, 4139, 400
# A point of the first key frame's circle (stage units) that no other shape
# covers and Shape Fill leaves in view, and the circle's fill.
CIRCLE, CIRCLE_FILL = (200, 80), "#EE8833"
SAMPLES_TOGGLE, SAMPLES_ADD, SAMPLES_SELECT, SAMPLES_GRID = 1688, 1769, 1770, 1666
TITLE = "steps.zev - Pellwick"
IMAGE_MODE, IMAGE_BROWSE, GRADIENT_MODE, GRADIENT_SWATCH = 1152, 1155, 1153, 1192
GRADIENT_STRIP, GRADIENT_SLIDER = 1193, 1191
SLIDERS = 97
# Red, green, blue, hue, saturation and lightness of #000001; the fills are 75 % transparent.
SLIDER_POSITIONS = {1095: 0, 1096: 0, 1097: 1, 1092: 240, 1093: 255, 1094: 1, 1100: 75}
PIPETTE, ARROW = 174, 32512  # cursors by their resource ids
SOLID_TIPS = {1080: "Red (0 - 255)", 1081: "Green (0 - 255)", 1082: "Blue (0 - 255)",
              TRANSPARENCY: "Transparency (0 - 100 %)", 97: "RGB and HSL Sliders", HEX: "HTML Hex Color"}
IMAGE_TIPS = {TRANSPARENCY: "Transparency (0 - 100 %)", IMAGE_BROWSE: "Select Image"}


def f32(value):
    """A number as a single-precision float holds it."""
    return struct.unpack("f", struct.pack("f", value))[0]


def strip_columns(bands, width):
    """The gradient strip's colour per column for (position, (r, g, b),
    alpha) stops: each stop lightened toward white by its alpha, runs between
    stops stepped in 8-bit fixed point, the ends filled by the outer stops."""
    def light(c, a):
        return tuple(((255 - v) * a + v * 256) >> 8 for v in c) if a > 0 else tuple(c)
    cols = [None] * width
    prev = None
    for i, (p, c, a) in enumerate(bands):
        end = int(f32(f32(width) * f32(p)))
        if i == 0 and p > 0:
            cols[:end] = [light(c, a)] * end
        if prev:
            start = int(f32(f32(width) * f32(prev[0])))
            if end > start:
                before, after = list(prev[1]) + [prev[2]], list(c) + [a]
                steps = [int(((n - o) << 8) / (end - start)) for o, n in zip(before, after)]
                for x in range(start, end):
                    v = [((st * (x - start)) >> 8) + o for st, o in zip(steps, before)]
                    cols[x] = light(v[:3], v[3])
        if i == len(bands) - 1 and p < 1:
            cols[end:] = [light(c, a)] * (width - end)
        prev = (p, c, a)
    return cols


def strip_row(title):
    """The colours along the middle row of the gradient page's strip."""
    strip = control(title, GRADIENT_STRIP)
    sw, _, rgb = read_ppm(screenshot("root", "gradient-strip"))
    x, y, w, h = strip["rect"]
    at = 3 * ((y + h // 2) * sw + x)
    return [tuple(rgb[at + 3 * i:at + 3 * i + 3]) for i in range(w)]


def popups():
    """The label lists of the open drop-downs."""
    tree = read_tree() or {"windows": []}
    return [w for w in tree["windows"] if w["class"] == "PellwickMenu" and w["visible"] and w.get("rows")]


def labels(popup):
    return [r["label"] for r in popup["rows"] if r["label"]]


def menu_command(*path):
    """A menu bar entry picked with the keys a user would press: F10, then
    Right until the drop-down of the first name shows, Down until each entry
    is the chosen one, Right into a submenu, Return on the last. Each key
    waits for the program; the drop-downs are read from the window tree."""
    tree = read_tree()
    bar = [w for w in find_nodes(tree) if "menu" in w]
    items = bar[0]["menu"] if bar else []
    tops = [i["text"] for i in items]
    if not check(path[0] in tops, f"the menu bar has {path[0]} ({tops})"):
        return False
    items = items[tops.index(path[0])]["items"]
    want = [i["text"] for i in items]
    xdotool("key", "F10")
    settle()
    for _ in range(2 * len(tops)):
        shown = popups()
        if len(shown) == 1 and labels(shown[0]) == want:
            break
        # Right on an entry with a submenu opens it; Right inside the
        # submenu goes on along the bar.
        xdotool("key", "Right")
        settle()
    for depth, text in enumerate(path[1:]):
        texts = [i["text"] for i in items]
        if not check(text in texts, f"{' > '.join(path[:depth + 1])} has {text}"):
            xdotool("key", "Escape", "Escape", "Escape")
            return False
        entry = items[texts.index(text)]
        for _ in range(len(texts) + 2):
            menu = next((p for p in popups() if labels(p) == texts), None)
            if menu and any(r["label"] == text and r["selected"] for r in menu["rows"]):
                break
            xdotool("key", "Down")
            settle()
        if "items" in entry:
            xdotool("key", "Right")
            settle()
            items = entry["items"]
        else:
            check(entry["enabled"], f"{text} is enabled")
            xdotool("key", "Return")
            settle()
    return True


def control(title, id):
    """A shown control of a top-level window, by its id, waited for."""
    return wait_for(lambda t: find_node(next((w for w in t["windows"] if w["title"] == title and w["visible"]),
                                             None), id=id, visible=True), 20, f"{title} shows control {id}")


def type_hex(title, colour):
    box = control(title, HEX)
    if box:
        click_node(box)
        settle()
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", colour)
        settle()
        wait_for(lambda t: (find_node(t, id=HEX, visible=True) or {}).get("text", "").upper() == colour.upper(), 10,
                 f"{title}'s hex box shows {colour}")


def press(title, id):
    button = control(title, id)
    if button:
        click_node(button)
        settle()


def colour_pixels(ppm, rgb):
    _, _, data = ppm
    colour = bytes(rgb)
    return sum(1 for i in range(0, len(data), 3) if data[i:i + 3] == colour)


document = os.path.join(WORK, "steps.zev")
# Fills three quarters transparent: 192 is 75 % in the windows, which turns back into 191.
with open(STEPS, encoding="latin-1") as f:
    steps = f.read()
with open(document, "w", encoding="latin-1") as f:
    f.write(steps.replace("$ba$\n0\n", "$ba$\n192\n"))
original = read_ppm(render(document, 1, "original"))
program, window = open_document(document)
geometry = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", window).split())
stage = first_frame_origin(program, window, document)
stage = (stage[0] + int(geometry["X"]), stage[1] + int(geometry["Y"]))

KINDS = [
    ("Line Color", ("Objects", "Fill and Border", "Line Color..."), "#FF0000", (255, 0, 0)),
    ("Background Color", ("Movie", "Background Color..."), "#00FF00", (0, 255, 0)),
]
before = original
for title, path, colour, rgb in KINDS:
    for button, name in [(CANCEL, "Cancel"), (OK, "OK")]:
        chord(window, "ctrl+a")
        settle()
        if not menu_command(*path):
            continue
        if not check(tree_window(title, 20) is not None, f"{' > '.join(path)} opens {title}"):
            continue
        type_hex(title, colour)
        press(title, button)
        check(window_gone(title, 10), f"{name} closes {title}")
        save_by_keys(document)
        after = read_ppm(render(document, 1, f"{title}-{name}".replace(" ", "-")))
        if button == CANCEL:
            check(after == before, f"{title}: Cancel leaves the saved document drawing as before")
        else:
            check(colour_pixels(after, rgb) > colour_pixels(before, rgb) + 50,
                  f"{title}: OK gives the saved document {colour}")
        before = after

# Swatches: two added in the shape fill window, kept by the document.
chord(window, "ctrl+a")
settle()
xdotool("key", "f")
if check(tree_window("Shape Fill", 20) is not None, "F opens Shape Fill"):
    press("Shape Fill", SAMPLES_TOGGLE)
    for colour in ["#0000FF", "#FFFF00"]:
        type_hex("Shape Fill", colour)
        press("Shape Fill", SAMPLES_ADD)
    # Ctrl+Z takes the yellow swatch back and Ctrl+Y brings it again: the
    # open window's swatch area shows the document's swatches each time.
    def yellow_shown(shown):
        fill = next((w for w in read_tree()["windows"] if w["title"] == "Shape Fill" and w["visible"]), None)
        grid = find_node(fill, id=SAMPLES_GRID, visible=True) if fill else None
        if not grid:
            return False
        shot = screenshot(find_window("Shape Fill", 5), "swatches-undo")
        x, y, w, h = grid["rect"]
        data = crop(shot, x - fill["rect"][0], y - fill["rect"][1], w, h)
        count = lambda rgb: sum(1 for i in range(0, len(data), 3) if data[i:i + 3] == bytes(rgb))
        return (count((255, 255, 0)) > 20) == shown and count((0, 0, 255)) > 20
    for keys, shown in [("ctrl+z", False), ("ctrl+y", True)]:
        chord(window, keys)
        settle()
        check(wait_for(lambda t: yellow_shown(shown), 10) is not None,
              f"{keys} in the main window: the open Shape Fill shows the swatches "
              + ("blue and yellow" if shown else "blue alone"))
    # The eye dropper, then a click on the circle: its fill and transparency
    # come into the window.
    press("Shape Fill", EYEDROPPER)
    xdotool("mousemove", str(stage[0] + CIRCLE[0]), str(stage[1] + CIRCLE[1]), "click", "1")
    settle()
    check(wait_for(lambda t: (find_node(t, id=HEX, visible=True) or {}).get("text", "").upper() == CIRCLE_FILL, 10)
          is not None, f"the eye dropper on the circle takes its fill {CIRCLE_FILL} into the hex box")
    shown = (find_node(read_tree(), id=TRANSPARENCY, visible=True) or {}).get("text")
    check(shown == "75", f"and its transparency, 75 percent ({shown})")
    press("Shape Fill", CANCEL)
    check(window_gone("Shape Fill", 10), "Cancel closes Shape Fill")
check(save_by_keys(document), "Ctrl+S saves the swatches")
text = open(document, encoding="latin-1").read()
records = re.findall(r"\$ssam\$\n\$c\$\n(\d+)\n\$t\$\n(\d+)\n", text)
check(records == [("65535", "192"), ("16711680", "192")], f"the file keeps both swatches, newest first ({records})")
# Apply with the transparency untouched keeps the fills' own.
chord(window, "ctrl+a")
settle()
xdotool("key", "f")
if check(tree_window("Shape Fill", 20) is not None, "F opens Shape Fill again"):
    # Its buttons say what they do.
    TIPS = {1626: "Collapse to Title Bar", 1688: "Expand or collapse dialog to show fill samples",
            1769: "Add current fill to samples", 1770: "Make current fill selected sample",
            1665: "Remove selected sample", 4139: "Grab color or gradient from shapes on the stage"}
    shown_tips = {i: (find_node(tree_window("Shape Fill", 5), id=i) or {}).get("tip") for i in TIPS}
    check(shown_tips == TIPS, f"Shape Fill's buttons carry their tips ({shown_tips})")
    # The collapse button shows a picture, not a word (the transform
    # buttons, hidden in this style, are walked in the tools walk).
    collapse = find_node(tree_window("Shape Fill", 5), id=1626) or {}
    check(collapse.get("picture", False), f"Shape Fill's collapse button shows a picture ({collapse.get('text')})")
    # Moved to the screen's lower left, off the movie; F in the main window
    # again closes it; a third F opens it anew where it was moved.
    xdotool("windowmove", find_window("Shape Fill", 5), "10", "640")
    moved = wait_for(lambda t: (lambda w: w if w and w["rect"][:2] == [10, 640] else None)(
        next((w for w in t["windows"] if w["title"] == "Shape Fill" and w["visible"]), None)), 10)
    chord(window, "f")
    check(window_gone("Shape Fill", 10), "F again closes Shape Fill")
    chord(window, "f")
    reopened = tree_window("Shape Fill", 20)
    check(reopened is not None, "and F opens it once more")
    # The place is kept as the client area's, less a caption of 24 pixels:
    # the frame's own border and caption shift it by a few pixels.
    check(moved is not None and reopened is not None and
          all(0 <= reopened["rect"][i] - [10, 640][i] <= 5 for i in (0, 1)),
          f"where it was moved to ({moved and moved['rect']}, {reopened and reopened['rect']})")
    press("Shape Fill", OK)
    check(window_gone("Shape Fill", 10), "Apply closes Shape Fill")
    save_by_keys(document)
    kept = re.findall(r"\$ba\$\r?\n(\d+)", open(document, encoding="latin-1").read())
    check(kept and set(kept) == {"192"}, f"Apply keeps the untouched transparency 192 ({kept})")
close_without_saving(program, find_window(TITLE, 10))

program, window = open_document(document)
chord(window, "ctrl+a")
settle()
xdotool("key", "f")
if check(tree_window("Shape Fill", 20) is not None, "F opens Shape Fill in the reopened document"):
    press("Shape Fill", SAMPLES_TOGGLE)
    grid = control("Shape Fill", SAMPLES_GRID)
    type_hex("Shape Fill", "#123456")
    # The arrows beside the red edit: two clicks on the upper one add two.
    arrow = control("Shape Fill", RED_SPIN)
    if arrow:
        x, y, w, h = arrow["rect"]
        for _ in range(2):
            xdotool("mousemove", str(x + w // 2), str(y + h // 4), "click", "1")
            settle()
        check(wait_for(lambda t: (find_node(t, id=HEX, visible=True) or {}).get("text", "").upper() == "#143456", 10)
              is not None, "two clicks on the red arrow take #123456 to #143456")
    if grid:
        shot = screenshot(find_window("Shape Fill", 5), "swatches")
        check(len(where(shot, bytes((255, 255, 0)))) > 20 and len(where(shot, bytes((0, 0, 255)))) > 20,
              "the second fill window shows both swatches")
    press("Shape Fill", SAMPLES_SELECT)
    check(wait_for(lambda t: (find_node(t, id=HEX, visible=True) or {}).get("text", "").upper() == "#FFFF00", 10)
          is not None, "Select takes the first swatch into the hex box")
    if grid:
        # A double click one pixel left of the second swatch picks it and takes it, as Select does.
        x, y, w, h = grid["rect"]
        cw, ch = int((w - 10) * 0.8 / 12), int((h - 10) * 0.8 / 3)
        gap_x, gap_y = (w - (cw * 12 + 10)) / 12, (h - (ch * 3 + 10)) / 3
        left, top = cw + 5 + int(gap_x * 0.5 + gap_x), 5 + int(gap_y * 0.5)
        xdotool("mousemove", str(x + left - 1), str(y + top + ch // 2), "click", "--repeat", "2", "--delay", "80", "1")
        check(wait_for(lambda t: (find_node(t, id=HEX, visible=True) or {}).get("text", "").upper() == "#0000FF", 10)
              is not None, "a double click just outside the second swatch takes it into the hex box")
    # The hexagon walked with the keys: a click picks a cell, each Left the one before it.
    hexagon = control("Shape Fill", HEXAGON)
    if hexagon:
        x, y, w, h = hexagon["rect"]
        xdotool("mousemove", str(x + w // 2), str(y + h * 4 // 10), "click", "1")
        settle()
        over_cell = read_tree().get("cursor")
        seen = [(find_node(read_tree(), id=HEX, visible=True) or {}).get("text")]
        for _ in range(2):
            xdotool("key", "Left")
            settle()
            seen.append((find_node(read_tree(), id=HEX, visible=True) or {}).get("text"))
        check(len(set(seen)) == 3, f"a click and two Lefts on the hexagon pick three colours ({seen})")
        # A plain key of the main window's table typed here is the main
        # window's: N opens Numeric Transform on the selection.
        xdotool("key", "n")
        check(tree_window("Numeric Transform", 10) is not None, "N typed on the hexagon opens Numeric Transform")
        check(close_by_caption("Numeric Transform"), "and its close button closes it")
    # The colour page's own controls say what they take; a click on the
    # page's bare corner takes the colour shown under the pointer.
    fill = tree_window("Shape Fill", 5)
    shown_tips = {i: (find_node(fill, id=i, visible=True) or {}).get("tip") for i in SOLID_TIPS}
    check(shown_tips == SOLID_TIPS, f"the colour page's controls carry their tips ({shown_tips})")
    page = next((n for n in find_nodes(fill, visible=True) if any(c.get("id") == HEX for c in n.get("children", []))),
                None)
    if check(page is not None, "the colour page is in the tree"):
        x, y, w, h = page["rect"]
        corner = (x + w - 3, y + h - 3)
        xdotool("mousemove", str(corner[0]), str(corner[1]), "click", "1")
        settle()
        cursors = (over_cell if hexagon else None, read_tree().get("cursor"))
        check(cursors == (PIPETTE, ARROW), f"the pipette over the hexagon's cells, the arrow over the page ({cursors})")
        sw, _, rgb = read_ppm(screenshot("root", "page-pick"))
        at = 3 * (corner[1] * sw + corner[0])
        under = "#%02X%02X%02X" % tuple(rgb[at:at + 3])
        picked = wait_for(lambda t: (find_node(t, id=HEX, visible=True) or {}).get("text", "").upper() == under, 10)
        check(picked is not None, f"a click on the page's corner takes {under}, the colour under the pointer "
                                  f"({(find_node(read_tree(), id=HEX, visible=True) or {}).get('text')})")
    # The hexagon's lowest cells are in reach on both pages: the last grey
    # cell of the second row, and the large black cell on the right.
    hexagon = control("Shape Fill", HEXAGON)
    if hexagon:
        x, y = hexagon["rect"][:2]
        xdotool("mousemove", str(x + 134), str(y + 199), "click", "1")
        check(wait_for(lambda t: (find_node(t, id=HEX, visible=True) or {}).get("text", "").upper() == "#111111", 10)
              is not None, "the colour page's hexagon shows its last grey cell, #111111")
    # The sliders window opens on the page's colour in both groups; its
    # close box ends it, and Sliders then opens it anew.
    type_hex("Shape Fill", "#000001")
    for round in ("opens", "opens again after its close box"):
        press("Shape Fill", SLIDERS)
        sliders = tree_window("RGB and HSL Sliders", 10)
        shown = {i: (find_node(sliders, id=i) or {}).get("pos") for i in SLIDER_POSITIONS} if sliders else None
        check(shown == SLIDER_POSITIONS, f"the sliders window {round} on #000001 ({shown})")
        close_by_caption("RGB and HSL Sliders")
        check(window_gone("RGB and HSL Sliders", 10), "its close box closes it")
    press("Shape Fill", GRADIENT_MODE)
    hexagon = control("Shape Fill", HEXAGON)
    if hexagon:
        x, y = hexagon["rect"][:2]
        xdotool("mousemove", str(x + 171), str(y + 186), "click", "1")
        settle()
        swatch = control("Shape Fill", GRADIENT_SWATCH)
        if swatch:
            sw, _, rgb = read_ppm(screenshot("root", "gradient-black"))
            at = 3 * ((swatch["rect"][1] + swatch["rect"][3] // 3) * sw + swatch["rect"][0] + swatch["rect"][2] // 2)
            check(tuple(rgb[at:at + 3]) == (0, 0, 0), "the gradient page's hexagon shows its large black cell, "
                                                      f"which colours the first stop black ({tuple(rgb[at:at + 3])})")
        # The last stop, picked by its thumb at the slider's right end, takes
        # a green cell of the hexagon.
        slider = control("Shape Fill", GRADIENT_SLIDER)
        if slider:
            sx, sy, sw_, sh_ = slider["rect"]
            # The stops at both ends stand on the track, the channel (8
            # pixels in from the slider's sides) narrowed by 2 pixels a side:
            # their 12 pixel thumbs are centred 10 pixels in.
            picture = crop(screenshot("root", "gradient-thumbs"), sx, sy, sw_, sh_)
            centres = None
            for row in range(sh_):
                line = [picture[3 * (row * sw_ + i):3 * (row * sw_ + i) + 3] for i in range(sw_)]
                inked = [i for i in range(sw_) if line[i] != line[0]]
                runs = [[inked[0], inked[0]]] if inked else []
                for i in inked[1:]:
                    if i == runs[-1][1] + 1:
                        runs[-1][1] = i
                    else:
                        runs.append([i, i])
                if len(runs) == 2 and all(11 <= b - a + 1 <= 13 for a, b in runs):
                    centres = [(a + b + 1) / 2 for a, b in runs]
                    break
            check(centres is not None and abs(centres[0] - 10) <= 1 and abs(centres[1] - (sw_ - 10)) <= 1,
                  f"the end stops' thumbs are centred 10 pixels in from the {sw_} pixel slider's sides ({centres})")
            xdotool("mousemove", str(sx + sw_ - 5), str(sy + sh_ // 2), "click", "1")
            settle()
        xdotool("mousemove", str(x + 65), str(y + 52), "click", "1")
        settle()
        # The first stop typed wholly transparent: the strip shows its black
        # lightened toward white, to (254, 254, 254).
        if slider:
            xdotool("mousemove", str(sx + 5), str(sy + sh_ // 2), "click", "1")
            settle()
        box = control("Shape Fill", TRANSPARENCY)
        if box:
            click_node(box)
            settle()
            xdotool("key", "End", "BackSpace", "BackSpace", "BackSpace")
            xdotool("type", "100")
            typed = wait_for(lambda t: (find_node(t, id=TRANSPARENCY, visible=True) or {}).get("text") == "100", 10)
            check(typed is not None, "the gradient page's transparency box takes 100 typed "
                                     f"({(control('Shape Fill', TRANSPARENCY) or {}).get('text')!r})")
            first = strip_row("Shape Fill")[0]
            check(first == (254, 254, 254), f"the transparent black stop shows lightened ({first})")
        # The gradient kept as a swatch; another cell recolours the stop,
        # and Select brings the swatch's gradient back to the strip.
        press("Shape Fill", SAMPLES_ADD)
        added = strip_row("Shape Fill")
        xdotool("mousemove", str(x + 134), str(y + 199), "click", "1")
        settle()
        changed = strip_row("Shape Fill")
        check(changed != added, "the grey cell recolours the strip")
        press("Shape Fill", SAMPLES_SELECT)
        settle()
        selected = strip_row("Shape Fill")
        check(selected == added, "Select takes the gradient swatch back into the strip "
                                 f"({selected[:1]}..{selected[-1:]}, kept {added[:1]}..{added[-1:]})")
    press("Shape Fill", IMAGE_MODE)
    control("Shape Fill", IMAGE_BROWSE)
    fill = tree_window("Shape Fill", 5)
    shown_tips = {i: (find_node(fill, id=i, visible=True) or {}).get("tip") for i in IMAGE_TIPS}
    check(shown_tips == IMAGE_TIPS, f"the image page's controls carry their tips ({shown_tips})")
    editor = find_node(fill, id=1402)
    check(editor is None or not (editor["visible"] or editor["enabled"]),
          f"the image page's Edit button is hidden and disabled ({editor})")
    press("Shape Fill", CANCEL)
    check(window_gone("Shape Fill", 10), "Cancel closes the second Shape Fill")
    # The strip drew the swatch's stops as the saved file has them.
    save_by_keys(document)
    text = open(document, encoding="latin-1").read()
    record = text[text.find("$gsam$"):]
    record = record[:record.find("$gsam$", 1)] if record.count("$gsam$") > 1 else record
    stops = [(float(p), (int(c) & 255, int(c) >> 8 & 255, int(c) >> 16 & 255), int(a))
             for c, p, a in re.findall(r"\$gbd\$\r?\n\$col\$\r?\n(\d+)\r?\n\$pos\$\r?\n([-\d.e]+)\r?\n"
                                       r"\$tra\$\r?\n(\d+)", record)]
    if check(len(stops) >= 2 and hexagon is not None, f"the saved gradient swatch has its stops ({stops})"):
        expected = strip_columns(stops, len(added))
        wrong = [(i, a, e) for i, (a, e) in enumerate(zip(added, expected)) if a != e]
        check(not wrong, f"the strip's columns are the stops' colours stepped between them ({wrong[:4]})")


def saved_bands():
    """The colours of every gradient stop of the saved file, counted."""
    save_by_keys(document)
    return Counter(re.findall(r"\$gbd\$\r?\n\$col\$\r?\n(\d+)", open(document, encoding="latin-1").read()))


def fill_with(mode, what, pick=None):
    """F on the selection, the page of `mode`, a hexagon cell when given, then Apply."""
    xdotool("key", "f")
    if not check(tree_window("Shape Fill", 20) is not None, f"F opens Shape Fill {what}"):
        return
    press("Shape Fill", mode)
    hexagon = control("Shape Fill", HEXAGON) if pick else None
    if hexagon:
        xdotool("mousemove", str(hexagon["rect"][0] + pick[0]), str(hexagon["rect"][1] + pick[1]), "click", "1")
        settle()
    press("Shape Fill", OK)
    check(window_gone("Shape Fill", 10), f"Apply closes Shape Fill {what}")


# A gradient applied to every shape gives each its own: the circle's,
# recoloured afterwards, changes alone.
before = saved_bands()
chord(window, "ctrl+a")
settle()
fill_with(GRADIENT_MODE, "on every shape")
applied = saved_bands()
xdotool("mousemove", str(stage[0] + CIRCLE[0]), str(stage[1] + CIRCLE[1]), "click", "1")
settle()
fill_with(GRADIENT_MODE, "on the circle", (134, 199))
recoloured = saved_bands()
check(sum((applied - before).values()) >= 4 and recoloured - applied == Counter({str(0x111111): 1})
      and sum((applied - recoloured).values()) == 1,
      f"one stop of the circle's gradient alone turns #111111 (applied {applied - before}, then {recoloured - applied} "
      f"in place of {applied - recoloured})")
# The gradient page's dropper takes a shape's own gradient onto the strip:
# the rectangle's starts white, the circle's at its #111111 stop.
xdotool("key", "f")
if check(tree_window("Shape Fill", 20) is not None, "F opens Shape Fill for the gradient dropper"):
    press("Shape Fill", GRADIENT_MODE)
    for at, first, what in (((80, 50), (255, 255, 255), "the rectangle"), (CIRCLE, (17, 17, 17), "the circle")):
        press("Shape Fill", EYEDROPPER)
        xdotool("mousemove", str(stage[0] + at[0]), str(stage[1] + at[1]), "click", "1")
        deadline = time.time() + 10
        while strip_row("Shape Fill")[0] != first and time.time() < deadline:
            settle(0.2)
        shown = strip_row("Shape Fill")[0]
        check(shown == first, f"the gradient dropper on {what} starts the strip at {first} ({shown})")
    press("Shape Fill", CANCEL)
    check(window_gone("Shape Fill", 10), "Cancel closes Shape Fill after the dropper")
# The image page's Apply with no picture changes no shape, yet the
# document counts as changed: closing it asks to save.
fill_with(IMAGE_MODE, "for the image page")
chord(find_window(TITLE, 10), "alt+F4")
asked = find_window("Pellwick", timeout=15)
check(asked is not None, "after Apply with no picture, closing asks whether to save")
if asked:
    settle(1.0)
    xdotool("key", "n")
code, err = program.end()
check(code == 0, f"the program ends with 0 ({code}) {err.strip()[-500:]}")
finish()
