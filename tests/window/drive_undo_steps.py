#!/usr/bin/env python3
"""One undo step for each change, and dialogs that hold the program.

A drawing of two rectangles and a text, one rectangle made a button. The
rows Is a mask, Masking depth, Hit area and Alignment each change the saved
document; one Ctrl+Z gives the saved bytes of before, Ctrl+Y those of the
change. The saves are gzip streams: "Save .zev file compressed" is on, as
it is for a new user. With the Fade/size dialog open from the property
window, clicks on the window's rows, on the stage and on the Tools palette
change nothing and open no second dialog, nor do clicks on the window's
tabs, the score or the menu bar; every window of the program is disabled
until the dialog goes. The Y row's edit box and Down keep the
keyboard in the list (the shape does not move), and so does a choice in a
drop-down, clicked or taken by an arrow. F opens Shape Fill beside
the stage and F again closes it. The dialogs a row opens (a button's
actions, a text's motion script, a group's fade, which makes the movie of
one key frame 16 long, or carries it into the blank key frames after it,
a list box's items) are one step each as well, and so is Break into Text
Characters, which leaves a letter object each and the object tool current.

Usage: drive_undo_steps.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import gzip
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK, settings={"bSaveCompressed": 1})

svg = os.path.join(WORK, "steps.svg")
with open(svg, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">'
            '<rect x="20" y="20" width="80" height="60" fill="#cc3333"/>'
            '<rect x="150" y="20" width="80" height="60" fill="#cc9933"/>'
            '<text x="220" y="200" font-size="36" fill="#000000">Hello</text></svg>')
document = os.path.join(WORK, "steps.zev")
subprocess.run([PELLWICK, "import", svg, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
DRAWN, BUTTON, TEXT = (60, 50), (190, 50), (230, 190)


window_of, rows_of = property_window, property_rows


def at_stage(point):
    return str(STAGE[0] + point[0]), str(STAGE[1] + point[1])


def click_stage(point):
    xdotool("mousemove", *at_stage(point), "click", "1")
    settle()


def saved():
    """Ctrl+S from the main window; the saved text (the file must be gzip)."""
    xdotool("mousemove", "--window", window, "5", "300")
    check(save_by_keys(document), "Ctrl+S writes the document")
    data = open(document, "rb").read()
    check(data[:2] == b"\x1f\x8b", "the saved document is compressed, as the Save page's box says")
    try:
        return gzip.decompress(data)
    except OSError:
        return data


def kind_window(point, word):
    click_stage(point)
    if not window_of(read_tree()):
        xdotool("key", "p")
    return wait_for(lambda t: window_of(t) and window_of(t)["title"].startswith(word) and rows_of(t),
                    what=f"a click shows the {word} window") is not None


def tab(name):
    tabs = find_node(window_of(read_tree()), **{"class": "SysTabControl32"})
    row = next((r for r in (tabs or {}).get("rows", []) if r["label"] == name), None)
    if check(row is not None, f"the window has the {name} tab"):
        click_node(row)
        settle()


def choose(label, choice):
    return choose_in_row(rows_of, label, choice)


def type_into(label, text):
    row = rows_of(read_tree()).get(label)
    if not check(row is not None, f"a {label} row shows"):
        return False
    click_node(row)
    settle()
    edit = wait_for(lambda t: find_node(window_of(t), **{"class": "Edit", "visible": True, "focused": True}),
                    what=f"a click on {label} opens its edit box")
    if edit is None:
        return False
    xdotool("key", "ctrl+a")
    xdotool("type", text)
    xdotool("key", "Return")
    settle()
    return True


def open_row(label):
    """A click on the row, then on its "..." button."""
    row = rows_of(read_tree()).get(label)
    if not check(row is not None, f"a {label} row shows"):
        return False
    click_node(row)
    settle()
    button = wait_for(lambda t: find_node(window_of(t), **{"class": "Button", "text": "...", "visible": True}),
                      what=f"{label} shows its ... button")
    if button:
        click_node(button)
    return button is not None


def shown_window(title):
    return next((w for w in read_tree()["windows"] if w["title"] == title and w["visible"]), None)


def button_action():
    """Actions "...": a Go to URL added on the actions page, the dialog closed."""
    if not open_row("Actions") or not tree_window("Button Actions and Sounds", what="... opens the button's actions"):
        return False
    settle()
    click_node(find_node(shown_window("Button Actions and Sounds"), id=1237))
    row = wait_for(lambda t: next((r for w in t["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                   for r in w.get("rows", []) if r["label"] == "Go to URL (URL Link)..."), None),
                   what="the add button offers Go to URL")
    if not row:
        return False
    x, y, w, h = row["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    settle()
    xdotool("click", "1")
    link = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and w["class"] == "#32770"
                                    and w["title"] != "Button Actions and Sounds"
                                    and find_node(w, **{"class": "Edit", "visible": True})), None),
                    what="Go to URL asks for the link")
    if not link:
        print("windows:", [(w["title"], w["class"]) for w in read_tree()["windows"] if w["visible"]])
        return False
    settle()
    click_node(find_node(link, **{"class": "Edit", "visible": True}))
    settle()
    xdotool("type", "--delay", "20", "https://example.com/step")
    xdotool("key", "Return")
    check(window_gone(link["title"]), "OK closes the link's dialog")
    settle()
    xdotool("key", "Escape")
    return window_gone("Button Actions and Sounds")


def text_motion_script():
    """Motion script "...": the gallery's second script, OK."""
    if not open_row("Motion script"):
        return False
    gallery = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and w["class"] == "#32770"
                                       and find_node(w, id=1698)), None), what="... opens the motion script gallery")
    if not gallery:
        return False
    rows = find_node(gallery, id=1698).get("rows", [])
    if not check(len(rows) > 1, f"the gallery lists scripts ({[r['label'] for r in rows]})"):
        return False
    click_node(rows[1])
    settle()
    click_node(find_node(shown_window(gallery["title"]), id=1))
    return window_gone(gallery["title"])


def fade_in(frames):
    """Fade/size "...": an initial fade in over `frames` key frames, OK."""
    title = "Fade and Size Transitions"
    if not open_row("Fade/size") or not tree_window(title, what="... opens Fade and Size Transitions"):
        return False
    click_node(find_node(shown_window(title), id=1702))
    edit = wait_for(lambda t: find_node(next((w for w in t["windows"] if w["title"] == "Initial Fade In"
                                               and w["visible"]), None), id=1385), what="the fade in asks its frames")
    if not edit:
        return False
    click_node(edit)
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", str(frames))
    xdotool("key", "Return")
    check(window_gone("Initial Fade In"), "OK takes the key frames")
    settle()
    click_node(find_node(shown_window(title), id=1))
    return window_gone(title)


def shape_row(page, label):
    """The drawn shape's window again (the save may have moved the keyboard), on a tab, and a row of it."""
    kind_window(DRAWN, "Shape")
    tab(page)
    row = rows_of(read_tree()).get(label)
    return row if check(row is not None, f"the shape's window has {label}") else None


def one_step(what, change):
    """The change saves new bytes; Ctrl+Z the bytes of before, Ctrl+Y the change's."""
    before = saved()
    if not change():
        check(False, f"{what}: the change could be made")
        return
    after = saved()
    check(after != before, f"{what}: the saved document changes")
    chord(window, "ctrl+z")
    settle()
    undone = saved()
    if not check(undone == before, f"{what}: one Ctrl+Z gives the saved bytes of before"):
        import difflib
        for name, data in (("before", before), ("after", after), ("undone", undone)):
            open(os.path.join(WORK, f"{what.split()[0]}-{name}.zev"), "wb").write(data)
        print("\n".join(list(difflib.unified_diff(before.decode("latin-1").splitlines(),
                                                  undone.decode("latin-1").splitlines(), lineterm="", n=2))[:40]))
    chord(window, "ctrl+y")
    settle()
    check(saved() == after, f"{what}: Ctrl+Y gives the change's bytes again")


original = render(document, 1, "original")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
STAGE = stage_position(screenshot(window, "start"), original)
if STAGE is None:
    sys.exit(1)

# The button, made by the Objects menu's keys.
click_stage(BUTTON)
convert_to_button_by_keys()


def nudge():
    click_stage(BUTTON)
    xdotool("mousemove", "1279", "1023")
    xdotool("key", "Right")
    settle()
    return True


# The first step after the conversion takes back that step only: the shape
# the button replaced stays out of the saved document.
one_step("Nudge of the new button", nudge)

if kind_window(DRAWN, "Shape"):
    tab("Behavior")
    one_step("Is a mask yes", lambda: choose("Is a mask", "yes"))
    kind_window(DRAWN, "Shape")
    tab("Behavior")
    one_step("Masking depth 3", lambda: type_into("Masking depth", "3") and wait_for(
        lambda t: rows_of(t).get("Masking depth", {}).get("value") == "3", what="the Masking depth row shows 3"))
if kind_window(BUTTON, "Button"):
    one_step("Hit area 150 %", lambda: choose("Hit area", "150 %"))
if kind_window(TEXT, "Text"):
    one_step("Alignment center", lambda: choose("Alignment", "center"))
# The dialogs a row opens change the object in place; what they changed is one step.
if kind_window(BUTTON, "Button"):
    one_step("Actions Go to URL", button_action)
if kind_window(TEXT, "Text"):
    one_step("Motion-script on the text", text_motion_script)


def break_text():
    """Break into Text Characters: one letter object each, and the object
    tool current again."""
    if not menu_by_clicks("Objects", "Transforms", "Break Apart Text", "Break into Text Characters"):
        return False
    tool = wait_for(lambda t: (menu_entry(t, "Objects", "Select/Move") or {}).get("checked"),
                    what="Select/Move is the tool after the break")
    return check(tool is not None, "after the break Objects > Select/Move is the tool")


if kind_window(TEXT, "Text"):
    one_step("Break into Text Characters", break_text)
    letters = saved().replace(b"\r", b"").count(b"\n$tx$\n")
    check(letters == 5, f"the text is five letter objects ({letters})")

# A modal dialog holds every window of the program, the score included.
chord(window, "shift+F3")
check(tree_window("Score/Timeline", what="Shift+F3 shows the score") is not None, "the score shows")
if kind_window(DRAWN, "Shape"):
    before = saved()
    row = shape_row("Effects", "Fade/size")
    if row:
        click_node(row)
        settle()
        browse = wait_for(lambda t: find_node(window_of(t), **{"class": "Button", "text": "...", "visible": True}),
                          what="Fade/size shows its ... button")
        if browse:
            click_node(browse)
        dialogs = lambda t: [w for w in t["windows"] if w["visible"] and w["class"] == "#32770"
                             and w["title"] not in ("Tools",) and w["enabled"]]
        shown = wait_for(lambda t: dialogs(t) and dialogs(t)[0], what="... opens the Fade/size dialog")
        if shown:
            tree = read_tree()
            others = [w["title"] or w["class"] for w in tree["windows"]
                      if w["visible"] and w["enabled"] and w["title"] != shown["title"]]
            check(not others, f"every other window of the program is disabled ({others})")
            spin = rows_of(tree).get("Spin/rotate")
            if spin:
                click_node(spin)
                settle()
                click_node(spin)
                settle()
            click_stage(BUTTON)
            tools = next((w for w in tree["windows"] if w["title"] == "Tools" and w["visible"]), None)
            if tools:
                click_node(tools)
                settle()
            # The property window's tabs, the score's cells, the main window's menu bar.
            tabs = find_node(window_of(tree), **{"class": "SysTabControl32"})
            look = next((r for r in (tabs or {}).get("rows", []) if r["label"] == "Look"), None)
            score = next((w for w in tree["windows"] if w["title"] == "Score/Timeline" and w["visible"]), None)
            menu_bar = find_node(next(w for w in tree["windows"] if w["class"] == "PellwickFrame"),
                                 **{"class": "PellwickMenuBar"})
            for node in (look, score, menu_bar):
                if check(node is not None, "the tab, the score and the menu bar show"):
                    x, y, w, h = node["rect"]
                    xdotool("mousemove", str(x + min(w // 2, 30)), str(y + h // 2), "click", "1")
                    settle()
            tree = read_tree()
            tabs = find_node(window_of(tree), **{"class": "SysTabControl32"})
            check(next((r["label"] for r in (tabs or {}).get("rows", []) if r["selected"]), None) == "Effects",
                  "a click on another tab under the dialog leaves the Effects tab shown")
            check(not shown_menus(tree), "a click on the menu bar under the dialog opens no menu")
            check(len(dialogs(tree)) == 1, "clicks on the rows, the tabs, the stage, the palette, the score and "
                  "the menu bar open nothing more")
            xdotool("key", "Escape")
            settle()
            check(wait_for(lambda t: not dialogs(t) and window_of(t) and window_of(t)["enabled"]) is not None,
                  "Escape closes the dialog and the property window takes clicks again")
    check(saved() == before, "the clicks under the dialog and its Cancel change nothing")

# The property list keeps the keys: Down from Motion script onto the rows
# below it and on does not reach the stage.
if kind_window(DRAWN, "Shape"):
    before = saved()
    row = shape_row("All", "Motion script")
    if row:
        click_node(row)
        settle()
        for key in ("Down", "Down", "Up", "Left", "Right"):
            xdotool("key", key)
            settle()
        focus = next((n for n in find_nodes(read_tree()) if n.get("focused")), None)
        panel = window_of(read_tree())
        check(focus is not None and panel is not None and any(n is focus or n == focus for n in find_nodes(panel)),
              f"the keyboard stays in the property window ({focus and focus['class']})")
    check(saved() == before, "the arrows moved nothing on the stage")

# A drop-down's choice, by a click or by an arrow on it, keeps the keys in the
# list too: the arrows after it walk the rows, and one Ctrl+Z takes back the
# choice alone (a nudge would have been a step of its own).
def arrow_on_choice(label):
    """A click on the row, then the arrow towards the other of yes and no."""
    row = rows_of(read_tree()).get(label)
    if not check(row is not None, f"a {label} row shows"):
        return False
    click_node(row)
    settle()
    if wait_for(lambda t: next(iter(find_nodes(t, **{"class": "ComboBox", "id": 1627, "focused": True})), None),
                what=f"a click on {label} gives its drop-down the keys") is None:
        return False
    xdotool("key", "Up" if row["value"] == "yes" else "Down")
    settle()
    return True


def other_of(label):
    return "no" if rows_of(read_tree()).get(label, {}).get("value") == "yes" else "yes"


for how, choice in (("a click on a choice", lambda: choose("Is a mask", other_of("Is a mask"))),
                    ("an arrow on the drop-down", lambda: arrow_on_choice("Is a mask"))):
    if not kind_window(DRAWN, "Shape"):
        continue
    before = saved()
    kind_window(DRAWN, "Shape")
    tab("Behavior")
    if not check(choice(), f"Is a mask by {how}"):
        continue
    for key in ("Down", "Left", "Right"):
        xdotool("key", key)
        settle()
    tree = read_tree()
    focus = next((n for n in find_nodes(tree) if n.get("focused")), None)
    panel = window_of(tree)
    check(focus is not None and panel is not None and any(n == focus for n in find_nodes(panel)),
          f"after {how} the keyboard stays in the property window ({focus and focus['class']})")
    after = saved()
    check(after != before, f"{how} changes the document")
    chord(window, "ctrl+z")
    settle()
    check(saved() == before, f"after {how} and the arrows one Ctrl+Z gives the bytes of before: nothing moved")

# F opens Shape Fill beside the stage; F again closes it.
click_stage(DRAWN)
xdotool("mousemove", *at_stage((5, 290)))
xdotool("key", "f")
fill = wait_for(lambda t: next((w for w in t["windows"] if w["title"] == "Shape Fill" and w["visible"]), None),
                what="F opens Shape Fill")
if fill:
    main = next(w for w in read_tree()["windows"] if w["title"].endswith("- Pellwick"))
    x, y, w, h = fill["rect"]
    sx, sy = STAGE[0], STAGE[1]
    overlaps = x < sx + 400 and sx < x + w and y < sy + 300 and sy < y + h
    check(not overlaps, f"Shape Fill opens beside the stage ({fill['rect']}, stage at {STAGE})")
    xdotool("key", "f")
    check(wait_for(lambda t: not any(w["title"] == "Shape Fill" and w["visible"] for w in t["windows"]), 10)
          is not None, "F again closes Shape Fill")

# Fade/size on a group, which makes the movie of one key frame 15 long:
# the frames come and go with the fade.
chord(window, "ctrl+a")
settle()
menu_command("Objects", "Group")
settle()
if kind_window(DRAWN, "Group"):
    tab("Effects")
    one_step("Fade-in on a group", lambda: fade_in(15))
    saved()
    info = subprocess.run([PELLWICK, "info", document], env=ENV, capture_output=True, text=True, timeout=60)
    frames = json.loads(info.stdout or "{}").get("keyFrames")
    check(frames == 16, f"the fade made the movie 16 key frames long, as Ctrl+Y makes it again ({frames})")
close_without_saving(program, window)

# Fade/size on an object whose movie goes on without it: the fade carries
# it into the blank key frames that follow, and those copies are part of
# the same step.
document = os.path.join(WORK, "later.zev")
subprocess.run([PELLWICK, "import", svg, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
program, window = open_document(document)
for keys in ("ctrl+b", "ctrl+b", "ctrl+b"):
    chord(window, keys)
    settle()
for _ in range(3):
    xdotool("key", "Prior")
    settle()
if kind_window(DRAWN, "Shape"):
    tab("Effects")
    one_step("Fade-in into later frames", lambda: fade_in(3))
    info = subprocess.run([PELLWICK, "info", document], env=ENV, capture_output=True, text=True, timeout=60)
    frames = json.loads(info.stdout or "{}").get("keyFrames")
    check(frames == 4, f"the fade kept to the four key frames there were ({frames})")
close_without_saving(program, window)

# A list box's Items "...": an item added in List Box Items.
document = os.path.join(WORK, "listbox.zev")
shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "window", "properties",
                         "listbox.zev"), document)


def list_item():
    chord(window, "ctrl+a")
    settle()
    if not window_of(read_tree()):
        xdotool("key", "p")
    if not wait_for(lambda t: rows_of(t).get("Items"), what="the list box's window shows Items") or \
            not open_row("Items") or not tree_window("List Box Items", what="... opens List Box Items"):
        return False
    return add_list_item(shown_window("List Box Items"), "Plum") and wait_for(
        lambda t: rows_of(t).get("Items", {}).get("value") == "Pear, Plum", what="the Items row lists Plum")


program, window = open_document(document)
one_step("Items Plum", list_item)
close_without_saving(program, window)
finish()
