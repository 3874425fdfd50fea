#!/usr/bin/env python3
"""Two small dialogs on a real X server, used as a user uses them.

`pellwick dialog 4537 --show` edits a list box's items of its own: Red (r),
Green, Blue (b). A click on Blue and "up" put it before Green; "add" opens
"List Item" where Cyan with the value c is typed; "edit" on Green opens it
holding Green and no value, and g typed as its value is kept; a click on Red and "Del"
remove it and leave no row chosen, so a second "Del" does nothing. Blue
clicked and Down pressed, "up" does nothing; a click below the rows, "Del"
neither. The JSON
printed when the dialog is closed lists the rows.

`pellwick dialog 4883 --show` (the overlay of the movie around a clip) opens
at 50 %: the trackbar's thumb dragged to the right writes its position into
the box, Up and Down in the box step it, a click clears "Overlay movie", and OK ends the dialog with both.

`pellwick dialog 4619 --show --doc` on a document whose S1 is hinted
"Motion is not principally rotation", S1 selected: the box is ticked; a
click clears it and OK saves S1 without the hint.

`pellwick dialog 4436 --show` (Movie Clip Parameters) on a clip of its own
with a number, a colour and a font: a minimum of x1, then a maximum of y2
refused as its box is left and emptied (one click then moves the keys to
the box it is on), its maximum set to 10.1 and a description by
"edit", which shows below when its row is picked; 10.1 typed into its row
is taken and 12.5 refused with the maximum, which the row holds; a Boolean
added by "add" offers true and false, and Down takes false; with the lock
pressed "add" is disabled, yet a 7 typed is taken; an 8 typed is committed
by a click on the next row, whose "..." opens the colour chooser, and OK
there keeps its red; Escape then cancels the dialog. Shown again, the font
row's "..." opens nothing, and a 9 typed and OK at once closes with the 9
in its row.

`pellwick dialog 37100 --show --doc` on a placed SWF movie: "conf=conf.xml"
is refused with its message and the dialog stays; "?conf=conf.xml" is saved.

`pellwick dialog 4441 --show` (Documentation) on a clip shows its text in
the script font; 30,005 characters pasted from the clipboard are cut at 30,000, and OK
returns those.

`pellwick dialog 4439 --show` (the property list's edit strip): its picture
buttons carry their tips; made 50 pixels wider and 20 taller, the edit grows
with it and both buttons move right and grow as tall.

`pellwick dialog 4436 --show --doc` on the document's clip: a Boolean added
and Cancel leaves the saved clip without it; OK saves it.

Usage: drive_controls_small_dialogs.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import gzip
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)
shown = ShownDialog(4537, "List Box Items")
LIST, ADD, DELETE, UP, EDIT = 1716, 1237, 1236, 1238, 1240
ITEM_NAME, ITEM_VALUE = 1646, 1647
rows = shown.controls[LIST]


def click_row(row):
    """A click on a row's name, counted from the list's top edge below its header."""
    header_bottom = rows["header"][3]
    shown.click(LIST, 20, 1 + header_bottom + row * rows["rowHeight"] + rows["rowHeight"] // 2)
    settle(1)  # the buttons follow the chosen row when the dialog is next idle


click_row(2)      # Blue
shown.click(UP)
shown.click(ADD)
if check(find_window("List Item", timeout=10) is not None, "add opens List Item"):
    settle()
    xdotool("type", "--delay", "20", "Cyan")
    xdotool("key", "Tab")
    xdotool("type", "--delay", "20", "c")
    xdotool("key", "Return")
    settle(1)
# "edit" on Green opens List Item holding its name and its empty value.
click_row(2)      # Green
shown.click(EDIT)
item = tree_window("List Item", 10, "edit opens List Item")
if item:
    held = [(find_node(item, id=i) or {}).get("text") for i in (ITEM_NAME, ITEM_VALUE)]
    check(held == ["Green", ""], f"List Item shows the item's name and value ({held})")
    settle()
    xdotool("key", "Tab")
    xdotool("type", "--delay", "20", "g")
    xdotool("key", "Return")
    settle(1)
click_row(0)      # Red
shown.click(DELETE)
shown.click(DELETE)  # nothing chosen now: disabled
# The buttons act on the row last clicked: Down from the keyboard leaves
# Blue the target, so "up" stays disabled; a click below the rows chooses none.
click_row(0)
xdotool("key", "Down")
shown.click(UP)
click_row(4)
shown.click(DELETE)
controls = shown.end()  # Escape: the changes stay all the same
items = controls.get(LIST, {}).get("items")
check(items == ["Blue\tb", "Green\tg", "Cyan\tc"],
      f"Blue moved up, Green's value edited, Cyan added, Red deleted, the rest unchanged ({items})")
check(controls.get(DELETE, {}).get("enabled") is False, "Del is disabled with no row chosen")

shown = ShownDialog(4883, "View Semi-Transparently Movie Containing This Movie Clip")
OVERLAY, EDIT, SLIDER = 1294, 1413, 1414
left, top, right, bottom = shown.controls[SLIDER]["rect"]
x, y = shown.offset[0] + (left + right) // 2, shown.offset[1] + (top + bottom) // 2  # the thumb at 50
xdotool("mousemove", "--window", shown.window, str(x), str(y), "mousedown", "1")
xdotool("mousemove", "--window", shown.window, str(x + 30), str(y))
xdotool("mousemove", "--window", shown.window, str(x + 60), str(y), "mouseup", "1")
settle()
# Up and Down in the box step it as its arrows do.
shown.click(EDIT)
dragged = (find_node(tree_window(shown.title) or {}, id=EDIT) or {}).get("text", "")
xdotool("key", "Up")
settle()
stepped = (find_node(tree_window(shown.title) or {}, id=EDIT) or {}).get("text", "")
check(dragged.isdigit() and stepped == str(int(dragged) + 1), f"Up in the box adds one ({dragged} to {stepped})")
xdotool("key", "Down")
settle()
shown.click(OVERLAY, 5)
shown.click(1)  # OK
controls = shown.end()
pos = controls.get(SLIDER, {}).get("pos", 0)
check(pos > 60, f"the thumb dragged right moved the position past 60 ({pos})")
check(controls.get(EDIT, {}).get("text") == str(pos), f"the box shows the position ({controls.get(EDIT)})")
check(controls.get(OVERLAY, {}).get("check") == 0, "a click clears Overlay movie")

# The documentation editor (a clip's notes, so opened on a clip) writes in
# the program's script font (10 points, weight 500, in the message face) and
# keeps 30,000 of 30,005 characters pasted.
clip = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "window", "moving-clip.zev")
shown = ShownDialog(4441, "Documentation", "--doc", clip, "--select", "mc1")
TEXT = 1651
font = (find_node(tree_window(shown.title) or {}, id=TEXT) or {}).get("font")
check(font == {"face": "Segoe UI", "height": -13, "weight": 500}, f"the text is in the script font ({font})")
# xclip stays behind to serve the paste (until the X server goes): not on our pipes.
subprocess.run(["xclip", "-selection", "clipboard"], input="abcde" * 6001, text=True, env=ENV, check=True, timeout=10,
               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
shown.click(TEXT)
chord(shown.window, "ctrl+v")
held = wait_for(lambda t: len((find_node(tree_window(shown.title) or {}, id=TEXT) or {}).get("text", "")) == 30000,
                10, "the pasted text is cut at 30,000 characters")
shown.click(1)  # OK
controls = shown.end()
check(len(controls.get(TEXT, {}).get("text", "")) == 30000, "OK returns the 30,000 characters")

# The property list's edit strip, made wider and taller: its edit grows with
# it and both picture buttons keep to the right edge, as tall as the strip.
ACCEPT, CANCEL_CHANGE, VALUE = 1720, 1726, 1648
strip = Program("dialog", "4439", "--dpi", "96", "--show")
shown_strip = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and find_node(w, id=ACCEPT)), None), 30,
                       "pellwick dialog 4439 --show shows the edit strip")
if shown_strip:
    settle()
    rects = {i: find_node(shown_strip, id=i)["rect"] for i in (VALUE, ACCEPT, CANCEL_CHANGE)}
    check([find_node(shown_strip, id=i).get("tip") for i in (ACCEPT, CANCEL_CHANGE)] == ["OK", "Cancel change"] and
          all(find_node(shown_strip, id=i).get("picture") for i in (ACCEPT, CANCEL_CHANGE)),
          "the strip's buttons show their pictures and tips")
    x, y, w, h = shown_strip["rect"]
    window_id = xdotool("search", "--onlyvisible", "--pid", str(strip.process.pid)).split()[0]
    xdotool("windowsize", window_id, str(w + 50), str(h + 20))
    grown = wait_for(lambda t: next((n for n in t["windows"] if n["visible"] and find_node(n, id=ACCEPT) and
                                     n["rect"][2:] == [w + 50, h + 20]), None), 10, "the strip takes the new size")
    if grown:
        settle()
        now = {i: find_node(read_tree(), id=i)["rect"] for i in (VALUE, ACCEPT, CANCEL_CHANGE)}
        wanted = {VALUE: rects[VALUE][:2] + [rects[VALUE][2] + 50, rects[VALUE][3] + 20],
                  **{i: [rects[i][0] + 50, rects[i][1], rects[i][2], rects[i][3] + 20] for i in (ACCEPT, CANCEL_CHANGE)}}
        check(now == wanted, f"the edit grows, the buttons move right and grow taller ({now}, wanted {wanted})")
strip.process.kill()
strip.end()

# "Morphing Hints" as the main window's command opens it on a document
# whose S1 is hinted: the box shows the hint, cleared and OK it is saved.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "window", "steps.zev"),
          encoding="latin-1", newline="") as f:
    steps = f.read()
hinted, saved = os.path.join(WORK, "hinted.zev"), os.path.join(WORK, "unhinted.zev")
with open(hinted, "w", encoding="latin-1", newline="") as f:
    f.write(re.sub(r"(\$nu\$\r?\n)0(\r?\n\$n\$\r?\nS1\r?\n)", r"\g<1>1\2", steps, count=1))
HINT = 1830
shown = ShownDialog(4619, "Morphing Hints", "--doc", hinted, "--select", "S1", "--save", saved)
ticked = (find_node(tree_window("Morphing Hints") or {}, id=HINT) or {}).get("checked")
check(ticked is True, f"the box shows S1's hint ({ticked})")
shown.click(HINT)
shown.click(1)  # OK
controls = shown.end()
with gzip.open(saved, "rt", encoding="latin-1") if open(saved, "rb").read(2) == b"\x1f\x8b" else \
        open(saved, encoding="latin-1") as f:
    hints = dict((n, int(v)) for v, n in re.findall(r"\$nu\$\r?\n(\d+)\r?\n\$n\$\r?\n(S\d)", f.read()))
check(hints == {"S1": 0, "S2": 0, "S3": 0}, f"OK with the box cleared takes S1's hint away ({hints})")

shown = ShownDialog(4436, "Movie Clip Parameters")
PARAMETERS, LOCK, EDIT, MINIMUM, MAXIMUM, DESCRIPTION, HELP = 1645, 1374, 1240, 30323, 30324, 30322, 1250


def add_boolean(shown, name):
    """Adds a Boolean parameter by "add", named `name`; whether it was named."""
    shown.click(ADD)
    menu = wait_for(lambda t: next((w for w in t["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                    and w.get("rows")), None), 10, "add shows the kinds")
    if menu:
        click_node(next(r for r in menu["rows"] if r["label"] == "Boolean"))
    named = tree_window("Boolean Parameter", 10, "Boolean asks for its name")
    if named:
        click_node(find_node(named, id=30321))
        xdotool("type", name)
        click_node(find_node(named, id=1))
        window_gone("Boolean Parameter")
    return named is not None


def type_speed(text):
    """The speed row's value replaced by `text` and Return; the rows' (label, value)."""
    shown.click(PARAMETERS, shown.controls[PARAMETERS]["rect"][2] - shown.controls[PARAMETERS]["rect"][0] - 20, 9)
    xdotool("key", "End", *["BackSpace"] * 6)
    xdotool("type", text)
    xdotool("key", "Return")
    settle()
    return [(r["label"], r["value"]) for r in (find_node(tree_window("Movie Clip Parameters") or {}, id=PARAMETERS)
                                               or {}).get("rows", [])]


def refused(text):
    """A shown message beginning with `text`, once the program is idle; None when none shows."""
    return settled_find(lambda t: next((n for w in t["windows"] if w["visible"] for n in find_nodes(w)
                                        if n.get("text", "").startswith(text)), None))


# speed's maximum set to 10.1 by edit: the limit itself is taken, 12.5 is
# refused with it and the row holds it.
shown.click(PARAMETERS, 20, 9)
shown.click(EDIT)
number = tree_window("Number Parameter", 10, "edit opens the number's name dialog")
if number:
    # A minimum, then a maximum, that is no number is refused as its box
    # loses the keys, and emptied; the empty minimum is left without a word.
    for box, typed, leave_to, word in ((MINIMUM, "x1", MAXIMUM, "Minimum"), (MAXIMUM, "y2", DESCRIPTION, "Maximum")):
        click_node(find_node(number, id=box))
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", typed)
        click_node(find_node(number, id=leave_to))
        told = refused(word + " value is")
        check((told or {}).get("text") == word + " value is not a number. Re-enter.",
              f"a {word.lower()} of {typed} is refused as the box is left ({told})")
        if told:
            xdotool("key", "Return")
            settle()
        emptied = (find_node(tree_window("Number Parameter", 5) or {}, id=box) or {}).get("text")
        check(emptied == "" and refused("Minimum value is") is None, f"and its box is emptied ({emptied!r})")
    # The press on the description ended in the message: the next click
    # moves the keys to the box it is on.
    click_node(find_node(number, id=MAXIMUM))
    focused = settled_find(lambda t: next((n.get("id") for w in t["windows"] if w["visible"]
                                           and w["title"] == "Number Parameter" for n in find_nodes(w)
                                           if n.get("focused")), None))
    check(focused == MAXIMUM, f"after the message one click moves the keys to the maximum box ({focused})")
    for box, text in ((MAXIMUM, "10.1"), (DESCRIPTION, "How fast")):
        click_node(find_node(number, id=box))
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", text)
    click_node(find_node(number, id=1))
    check(window_gone("Number Parameter"), "OK closes the name dialog")
    values = type_speed("10.1")
    help_box = find_node(tree_window("Movie Clip Parameters") or {}, id=HELP)
    check((help_box or {}).get("text") == "How fast", f"the picked row's description shows below ({help_box})")
    check(refused("Value cannot be") is None and values[:1] == [("speed", "10.1")],
          f"the maximum itself is taken ({values})")
    if refused("Value cannot be"):
        xdotool("key", "Return")
        settle()
    type_speed("12.5")
    shown_message = refused("Value cannot be")
    check((shown_message or {}).get("text") == "Value cannot be greater than 10.1",
          f"12.5 is refused with the maximum ({shown_message})")
    xdotool("key", "Return")
    settle()
    values = [(r["label"], r["value"]) for r in (find_node(tree_window("Movie Clip Parameters") or {}, id=PARAMETERS)
                                                 or {}).get("rows", [])]
    check(values[:1] == [("speed", "10.1")], f"the row holds the maximum ({values})")
# A Boolean added by "add": its row offers true, then false; Down takes false.
named = add_boolean(shown, "loud")
if named:
    shown.click(PARAMETERS, shown.controls[PARAMETERS]["rect"][2] - shown.controls[PARAMETERS]["rect"][0] - 20, 66)
    choice = wait_for(lambda t: next((n for n in find_nodes(t, **{"class": "ComboBox", "visible": True})
                                      if n.get("id") == 1627), None), 10, "the Boolean row opens its choices")
    check([r["label"] for r in (choice or {}).get("rows", [])] == ["true", "false"],
          f"the choices are true and false ({choice and choice.get('rows')})")
    xdotool("key", "Down")
    settle()
rows = [(r["label"], r["value"]) for r in (find_node(tree_window("Movie Clip Parameters") or {}, id=PARAMETERS)
                                           or {}).get("rows", [])]
check(rows[3:] == [("loud", "false")], f"Down on the new Boolean row takes false ({rows})")
shown.click(LOCK)
values = type_speed("7")
check(values[:2] == [("speed", "7"), ("tint", "#4294901760")], f"the number typed is taken with the lock on ({values})")
check((find_node(tree_window("Movie Clip Parameters") or {}, id=ADD) or {}).get("enabled") is False,
      "the lock disables add")
# Typed without Return, a click on the next row commits it.
shown.click(PARAMETERS, shown.controls[PARAMETERS]["rect"][2] - shown.controls[PARAMETERS]["rect"][0] - 20, 9)
xdotool("key", "End", "BackSpace")
xdotool("type", "8")
shown.click(PARAMETERS, 20, 28)
values = [(r["label"], r["value"]) for r in (find_node(tree_window("Movie Clip Parameters") or {}, id=PARAMETERS)
                                             or {}).get("rows", [])]
check(values[:1] == [("speed", "8")], f"a click on the next row commits the typed number ({values})")
# The colour row's "..." opens the colour chooser on its colour; OK keeps it.
dots = wait_for(lambda t: find_node(tree_window("Movie Clip Parameters", 5), **{"class": "Button", "text": "...",
                                                                                  "visible": True}), 10,
                "the picked colour row shows ...")
if dots is not None:
    click_node(dots)
    chooser = tree_window("Color Option", 20, "... opens the colour chooser")
    if chooser is not None:
        click_node(find_node(chooser, **{"class": "Button", "text": "OK"}))
        check(window_gone("Color Option"), "OK closes the colour chooser")
    values = [(r["label"], r["value"]) for r in (find_node(tree_window("Movie Clip Parameters") or {}, id=PARAMETERS)
                                                 or {}).get("rows", [])]
    check(values[1:2] == [("tint", "#4294901760")], f"OK in the chooser keeps the pure red ({values})")
# No editor open, Escape is the dialog's: it cancels.
shown.end()
check('"result": 2' in shown.program.out,
      f"Escape with no editor open cancels the dialog ({shown.program.out[-80:]!r})")

# OK while a value is still being typed: the row takes it before the dialog closes.
shown = ShownDialog(4436, "Movie Clip Parameters")
# The font row's "..." asks nothing and leaves the rows as they were.
shown.click(PARAMETERS, shown.controls[PARAMETERS]["rect"][2] - shown.controls[PARAMETERS]["rect"][0] - 20, 47)
dots = wait_for(lambda t: find_node(tree_window("Movie Clip Parameters", 5), **{"class": "Button", "text": "...",
                                                                                  "visible": True}), 10,
                "the picked font row shows ...")
if dots is not None:
    click_node(dots)
    tops = settled_find(lambda t: [w["title"] for w in t["windows"] if w["visible"]])
    check(tops == ["Movie Clip Parameters"], f"... on the font row opens nothing ({tops})")
shown.click(PARAMETERS, shown.controls[PARAMETERS]["rect"][2] - shown.controls[PARAMETERS]["rect"][0] - 20, 9)
xdotool("key", "End", "BackSpace")
xdotool("type", "9")
shown.click(1)
code, err = shown.program.end()
closed = json.loads(shown.program.out) if code == 0 else {}
rows = [(r["label"], r["value"]) for c in closed.get("controls", []) if c.get("id") == PARAMETERS
        for r in c.get("rows", [])]
check(closed.get("result") == 1 and rows == [("speed", "9"), ("tint", "#4294901760"), ("face", "Verdana")],
      f"OK while typing closes with the typed value kept ({closed.get('result')}, {rows}) {err.strip()[-200:]}")

# As the main window's command on the document's clip: a Boolean added and
# Cancel leaves the clip's parameters as they were, OK keeps it.
for cancel in (True, False):
    kept = os.path.join(WORK, f"parameters-{'cancel' if cancel else 'ok'}.zev")
    shown = ShownDialog(4436, "Movie Clip Parameters", "--doc", clip, "--select", "mc1", "--save", kept)
    add_boolean(shown, "loud")
    if cancel:
        xdotool("key", "Escape")
    else:
        shown.click(1)
    code, err = shown.program.end()
    saved = open(kept, encoding="latin-1").read() if os.path.exists(kept) else ""
    check(code == 0 and saved and ("loud" in saved) != cancel,
          f"{'Cancel leaves the clip without' if cancel else 'OK saves the clip with'} the Boolean added "
          f"({code}, {'loud' in saved}) {err.strip()[-200:] if code else ''}")

# The text a placed SWF movie is loaded with, as the main window's command
# asks it for the selected movie: one without "?" is refused and the dialog
# stays; "?conf=conf.xml" is saved with the movie.
placed, passed = os.path.join(WORK, "swf.zev"), os.path.join(WORK, "swf-passed.zev")
subprocess.run([PELLWICK, "import", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "as3doc",
                                                 "timeline8.swf"), "--as-object", "-o", placed],
               check=True, capture_output=True, timeout=60)
PASSED_TEXT = 30320
shown = ShownDialog(37100, "Pass Parameters to SWF", "--doc", placed, "--select", "swf1", "--save", passed)
shown.click(PASSED_TEXT)
xdotool("type", "conf=conf.xml")
shown.click(1)  # OK
told = refused("List of parameters")
check((told or {}).get("text") == "List of parameters must start with a ?.",
      f"a text without ? is refused ({told})")
if told:
    xdotool("key", "Return")
    settle()
check(tree_window("Pass Parameters to SWF", 5) is not None, "the dialog stays for another text")
shown.click(PASSED_TEXT)
xdotool("key", "ctrl+a", "BackSpace")
xdotool("type", "?conf=conf.xml")
shown.click(1)  # OK
shown.end()
with open(passed, "rb") as f:
    text = f.read()
check(b"$parm$\r\n?conf=conf.xml\r\n" in text, "OK saves the text with the movie")

finish()
