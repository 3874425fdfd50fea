#!/usr/bin/env python3
"""A walk over the Tools palette and the Shape Fill window, style by style.

For each style named on the command line the program starts in it on a
document of a rectangle, selected. Every button of the Tools palette is
clicked: it must be disabled, or take the stage (the pressed button moves
to it), or open a window that Escape or its Cancel closes again with the
saved document unchanged, or make a new clip or button and enter it (the
document changes; File > Save shows disabled while the symbol is edited;
entering a timeline drops the history of the one left, so Ctrl+Z back in
the main movie changes nothing). A drawing tool then draws once on the stage: the
document changes by one undo step (Ctrl+Z gives the saved bytes before,
Ctrl+Y those after). Then F opens Shape Fill on the rectangle: each colour
control changed and applied is one undo step as well, and so are a gradient,
a colour taken by the eye dropper from the green square, an image chosen
through "..." and a swatch added under "Samples >>"; Preview shows a fill on
the stage that Cancel takes back; F again closes the window. The walk prints
its table (entry, style, result) and fails on any row that is not right.

Usage: drive_tools_walk.py PELLWICK XVFB_DIR WORK_DIR STYLE...
  STYLE: html5, jquery, slideshow or wizards.
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
STYLES = {"html5": 6196, "jquery": 6213, "slideshow": 33375, "wizards": 779}
SELECT = PALETTE_IDS["select"]  # the basic palette has its own
HTML5_PALETTES = {style: [1449, 1460, 1465, 1461, 1531, symbol, 1463, 1462, 1471, 1466, 1467, 1472, 1469, 1470, 1468,
                          1936] for style, symbol in (("html5", 1912), ("jquery", 30182))}
# The context bars' Main movie buttons: a clip's frames, a button's states.
SPRITE_BACK, SYMBOL_BACK = 703, 959
# Shape Fill's controls.
SOLID, GRADIENT, IMAGE, IMAGE_FILE, BROWSE, PREVIEW, CANCEL = 403, 1153, 1152, 1154, 1155, 94, 1156
SAMPLES, ADD_SAMPLE, EYE_DROPPER = 1688, 1769, 4139
# The tools a drag on the stage draws with, by the start of their tips.
DRAWING = ("Standard shapes", "Draw like you would with a pencil", "Ellipses and circles", "Draw an Ellipse",
           "Draw a Rectangle")

rows = []  # (entry, style, result, right)


def row(entry, style, result, right):
    print(f"row: {entry} | {style} | {result}", flush=True)
    rows.append((entry, style, result, right))


def shown(tree, before):
    return [w for w in tree["windows"] if w["visible"] and w["class"] not in ("PellwickMenu", "tooltips_class32")
            and (w["title"], w["class"]) not in before]


def close(node):
    """Escape, then its Cancel or Close button, then its close box; whether it went."""
    gone = lambda t: not any(w["visible"] and w["title"] == node["title"] and w["class"] == node["class"]
                             for w in t["windows"])
    xdotool("key", "Escape")
    settle()
    if wait_for(gone, 2):
        return True
    now = next((w for w in read_tree()["windows"] if w["visible"] and w["title"] == node["title"]), node)
    button = next((b for b in find_nodes(now, **{"class": "Button", "visible": True})
                   if b["text"].replace("&", "") in ("Cancel", "Close", "No")), None)
    if button:
        click_node(button)
        settle()
    else:
        x, y, w, h = now["rect"]
        xdotool("mousemove", str(x + w - 16), str(y + 13), "click", "1")
        settle()
    return wait_for(gone, 3) is not None


def drawers(tree):
    return [w for w in tree["windows"] if w["class"] == "PellwickMenu" and w["visible"] and w.get("rows")]


def pressed(tree):
    tools = next((w for w in tree["windows"] if w["title"] == "Tools" and w["visible"]), None)
    return {b["id"] for b in find_nodes(tools, **{"class": "Button"}) if b.get("checked")} if tools else set()


def palette_buttons(tree):
    tools = next((w for w in tree["windows"] if w["title"] == "Tools" and w["visible"]), None)
    ids = {i for each in PALETTE_IDS.values() for i in each}
    return [b for b in find_nodes(tools, **{"class": "Button"}) if b["id"] in ids] if tools else []


def context_back(tree):
    """The Main movie button of the bar shown while a clip or a button is edited."""
    frame = next((w for w in tree["windows"] if w["class"] == "PellwickFrame"), None)
    return next((b for b in (find_node(frame or {}, id=i, visible=True) for i in (SPRITE_BACK, SYMBOL_BACK)) if b),
                None)


def save_entry(tree):
    """File > Save of the main window's menu, as its update handlers show it."""
    frame = next((w for w in tree["windows"] if w["class"] == "PellwickFrame" and w["visible"]), None)
    menu = next((n["menu"] for n in find_nodes(frame) if "menu" in n), []) if frame else []
    entries = next((top.get("items", []) for top in menu if top["text"].replace("&", "") == "File"), [])
    return next((e for e in entries if e["text"].replace("&", "").split("\t")[0] == "Save"), None)


def show_difference(what, wanted, got):
    """The first lines where two saves differ, for the log."""
    import difflib
    print(f"{what}:", "\n".join(list(difflib.unified_diff(wanted.decode("latin-1").splitlines(),
                                                         got.decode("latin-1").splitlines(), lineterm=""))[:40]))


def walk_style(style, folder):
    document = os.path.join(folder, f"{style}.zev")
    subprocess.run([PELLWICK, "import", SVG, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
    program, window = open_document(document)

    def saved():
        xdotool("mousemove", "--window", window, "5", "300")
        save_by_keys(document)
        return open(document, "rb").read()

    def one_step(entry, before):
        """After a change: the bytes differ, Ctrl+Z gives before, Ctrl+Y the change; left undone."""
        after = saved()
        if after == before:
            return "changed nothing", False
        chord(window, "ctrl+z")
        settle()
        undone = saved()
        chord(window, "ctrl+y")
        settle()
        redone = saved()
        chord(window, "ctrl+z")
        settle()
        if undone != before:
            show_difference(f"{style}: {entry}: undone", before, undone)
            return "Ctrl+Z does not give the bytes before", False
        if redone != after:
            show_difference(f"{style}: {entry}: redone", after, redone)
            return "Ctrl+Y does not give the change", False
        return "one undo step", True

    xdotool("mousemove", "1279", "1023")
    stage = stage_position(screenshot(window, f"{style}-start"), render(document, 1, f"{style}-render"))
    if not check(stage is not None, f"{style}: the stage shows the document"):
        close_without_saving(program, window)
        return
    at = lambda x, y: (str(stage[0] + x), str(stage[1] + y))
    select_rectangle = lambda: (xdotool("mousemove", *at(160, 125), "click", "1"), settle())
    select_rectangle()
    original = saved()
    if style in HTML5_PALETTES:
        # Sixteen buttons, two to a row, in their templates' order.
        placed = [b["id"] for b in sorted(palette_buttons(read_tree()), key=lambda b: (b["rect"][1], b["rect"][0]))]
        check(placed == HTML5_PALETTES[style], f"{style}: the palette's buttons stand in order ({placed})")
    for button in palette_buttons(read_tree()):
        entry = f"Tools > {button.get('tip') or button['id']}"
        if not button["enabled"]:
            row(entry, style, "disabled", True)
            continue
        tree = read_tree()
        before = {(w["title"], w["class"]) for w in tree["windows"] if w["visible"]}
        was = pressed(tree)
        click_node(button)
        settle()
        opened = settled_find(lambda t: (shown(t, before) or drawers(t) or [None])[0])
        if opened and opened["class"] == "PellwickProperties":
            # An object placed at once shows its properties: closed, the
            # placing is judged as a command's.
            close(opened)
            opened = None
        if opened and opened["class"] == "PellwickMenu":
            xdotool("key", "Escape")
            closed = wait_for(lambda t: not drawers(t), 5) is not None
            row(entry, style, f"opens its drawer of {len(opened['rows'])}" + ("" if closed else ", stays"), closed)
        elif opened:
            closed = close(opened)
            for extra in shown(read_tree(), before)[:3]:
                closed = close(extra) and closed
            same = saved() == original
            # A message box says why the tool cannot run here.
            said = [n["text"] for n in find_nodes(opened, **{"class": "Static"}) if n.get("text")]
            what = (f"says \"{said[0]}\"" if opened["title"] == "Pellwick" and said
                    else f"opens {opened['title'] or opened['class']}")
            row(entry, style, what + ("" if closed else ", stays")
                + ("" if same else ", cancel CHANGED the document"), closed and same)
        elif pressed(read_tree()) != was or button["id"] in SELECT:
            result, right = "takes the stage", True
            if (button.get("tip") or "").startswith(DRAWING):
                xdotool("mousemove", *at(270, 30))
                settle()
                xdotool("mousedown", "1")
                for i in range(1, 7):
                    xdotool("mousemove", *at(270 + 15 * i, 30 + 7 * i))
                settle()
                xdotool("mouseup", "1")
                settle()
                xdotool("key", "Escape")
                settle()
                result, right = one_step(entry, original)
                result = "draws, " + result
            row(entry, style, result, right)
        elif back := context_back(read_tree()):
            # A new symbol is entered at once, and entering a timeline drops
            # the history of the one left: the change stays, with no step.
            # While a symbol is edited Save is off, and its entry shows it.
            save = save_entry(read_tree())
            save_off = save is not None and not save["enabled"]
            click_node(back)
            settle()
            left = wait_for(lambda t: context_back(t) is None, 10) is not None
            now = saved()
            chord(window, "ctrl+z")
            settle()
            kept = saved() == now
            right = left and now != original and kept and save_off
            row(entry, style, "enters a new symbol" + ("" if left else ", Main movie does not leave it")
                + (", File > Save disabled there" if save_off else ", File > Save NOT shown disabled there")
                + (", the document changed" if now != original else ", the document is unchanged")
                + ("" if kept else ", Ctrl+Z takes a step back in the main movie"), right)
            original = now
        else:
            now = saved()
            if now != original:
                result, right = one_step(entry, original)
                row(entry, style, "a command, " + result, right)
            else:
                row(entry, style, "does nothing", False)
        # Back to Select/move with the rectangle selected, the document as it was.
        select = next((b for b in palette_buttons(read_tree()) if b["id"] in SELECT), None)
        if select:
            click_node(select)
            settle()
        select_rectangle()
        now = saved()
        if now != original:
            # The next entries are walked from where this one left the document.
            row(f"{entry} (after it)", style, "the document stays changed", False)
            original = now

    # Shape Fill on the rectangle: each control changed and applied.
    fill_shown = lambda t: next((w for w in t["windows"] if w["title"] == "Shape Fill" and w["visible"]), None)
    control = lambda id: find_node(fill_shown(read_tree()) or {}, id=id, visible=True)

    def open_fill():
        if fill_shown(read_tree()):
            return True
        select_rectangle()
        xdotool("mousemove", *at(5, 290))
        xdotool("key", "f")
        return wait_for(fill_shown, 10) is not None

    def press(id):
        node = control(id)
        if node and node["enabled"]:
            click_node(node)
            settle()
        return node is not None and node["enabled"]

    def fill_change(entry, change, apply=True):
        """The change made in the window (false: it could not be), then Apply: one undo step."""
        nonlocal original
        if not open_fill():
            row(f"Shape Fill > {entry}", style, "F opens nothing", False)
            return
        if not change():
            row(f"Shape Fill > {entry}", style, "cannot be made", False)
            return
        if apply and not press(1):
            row(f"Shape Fill > {entry}", style, "no Apply after it", False)
            return
        result, right = one_step(entry, original)
        row(f"Shape Fill > {entry}", style, result, right)
        original = saved()

    def typed(id, value):
        def change():
            edit = control(id)
            if edit and edit["enabled"]:
                retype(edit, value)
                settle()
            return edit is not None and edit["enabled"]
        return change

    for entry, id, value in (("Red", 1080, "200"), ("Green", 1081, "10"), ("Blue", 1082, "30"),
                             ("Trans.", 400, "40"), ("Hex", 1696, "#22AA44")):
        fill_change(entry, typed(id, value))
    def gradient_page():
        if not press(GRADIENT):
            return False
        # Its rotate, scale and shift buttons show pictures where the style
        # offers them.
        pictures = {i: (control(i) or {}).get("picture", False) for i in (1723, 1724, 1725)}
        offered = style in ("html5", "jquery")
        row("Shape Fill > Gradient color: rotate, scale, shift", style, f"pictures {pictures}",
            all(pictures.values()) if offered else not any(pictures.values()))
        return True
    fill_change("Gradient color", gradient_page)

    def pick_green():
        # The colour page's dropper takes the green square's colour.
        if not (press(SOLID) and press(EYE_DROPPER)):
            return False
        xdotool("mousemove", *at(320, 215), "click", "1")
        settle()
        return wait_for(lambda t: (control(1696) or {}).get("text", "").upper() == "#00FF00", 10) is not None
    fill_change("Eye Dropper", pick_green)
    def choose_picture():
        if not (press(IMAGE) and press(BROWSE)):
            return False
        if not wait_for(lambda t: any(w["visible"] and w["title"] == "Import Image Graphic" for w in t["windows"]), 10):
            return False
        xdotool("type", "--delay", "5", PICTURE)
        xdotool("key", "Return")
        settle()
        return wait_for(lambda t: (control(IMAGE_FILE) or {}).get("text"), 10) is not None
    fill_change("Image", choose_picture)

    # Preview shows a colour on the stage that Cancel takes back.
    def rectangle_colour(shot):
        width, height, pixels = read_ppm(shot)
        i = ((stage[1] + 125) * width + stage[0] + 160) * 3
        return tuple(pixels[i:i + 3])

    if open_fill() and press(SOLID) and typed(400, "0")() and typed(1696, "#FF0000")() and press(PREVIEW):
        xdotool("mousemove", "1279", "1023")
        shown_red = rectangle_colour(screenshot(window, f"{style}-preview")) == (255, 0, 0)
        cancelled = press(CANCEL) and wait_for(lambda t: not fill_shown(t), 10) is not None
        back = rectangle_colour(screenshot(window, f"{style}-cancelled")) != (255, 0, 0)
        now = saved()
        same = now == original
        if not same:
            show_difference(f"{style}: Preview, Cancel", original, now)
        row("Shape Fill > Preview", style, ("shows the fill" if shown_red else "shows NOTHING")
            + (", Cancel takes it back" if cancelled and back and same else
               ", Cancel" + ("" if cancelled else " does not close it") + ("" if back else ", the stage keeps it")
               + ("" if same else ", the saved document keeps it")),
            shown_red and cancelled and back and same)
    else:
        row("Shape Fill > Preview", style, "cannot be pressed", False)
    # A swatch is the document's at once, with no Apply.
    fill_change("Samples >> Add", lambda: press(SAMPLES) and press(ADD_SAMPLE), apply=False)
    if open_fill():
        xdotool("mousemove", *at(5, 290))
        xdotool("key", "f")
        gone = wait_for(lambda t: not fill_shown(t), 10) is not None
        row("Shape Fill (F again)", style, "closes" if gone else "stays", gone)
    close_without_saving(program, window)


for style in sys.argv[4:]:
    folder = os.path.join(WORK, style)
    start(PELLWICK, XVFB_DIR, folder, settings={"nSkillLevel": STYLES[style]})
    SVG = os.path.join(folder, "walk.svg")
    with open(SVG, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">'
                '<rect x="100" y="80" width="120" height="90" fill="#3366cc"/>'
                '<rect x="290" y="190" width="60" height="50" fill="#00ff00"/></svg>')
    PICTURE = os.path.join(folder, "picture.png")
    subprocess.run(["convert", "-size", "16x16", "xc:#aa22cc", PICTURE], env=ENV, check=True, timeout=60)
    walk_style(style, folder)

width = max(len(r[0]) for r in rows) if rows else 10
print(f"{'entry':{width}}  {'style':9}  result")
for entry, style, result, right in rows:
    print(f"{entry:{width}}  {style:9}  {result}")
for entry, style, result, right in rows:
    check(right, f"{style}: {entry}: {result}")
finish()
