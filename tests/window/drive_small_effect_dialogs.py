#!/usr/bin/env python3
"""The small value dialogs of the effects, on a real X server in the HTML5
style a new user starts in, on a document of components and a rectangle with
a linear gradient.

Zoom: Effects > Fade/Size... on the rectangle, "Initial zoom in" asks in
"Initial Zoom In"; "200" chosen, OK, saved: the
rectangle zooms in from 200 percent. Its edit button asks again; "300"
chosen, Cancel, saved: the bytes are the same.
Slider settings: the unnamed slider's window is "Object Properties"; its
"Slider settings" row of the property window opens "Slider Settings"; 5,
50 and 20 typed, OK, saved: the slider has them.
Opened again, 1 typed, Cancel, saved: the bytes are the same.
Translate fill: the rectangle's "Color/fill" row opens Shape Fill, whose
"trans" button opens "Translate Fill"; 0.25 across, OK, OK, saved: the
gradient's centre moved a quarter across. Again with 0.1 and Cancel: the
saved bytes are the same.
Text scripts: Effects > Motion Script... on the text offers Letter Drop,
whose Order row lists the 15 orders, its defaults chosen; a text script of
a lent program folder lists its enumeration without the empty pieces and
one font per typeface file; Cancel, saved: the bytes are the same. The
score's Motion Script... on the text opens the same gallery.
3D: Effects > 3D... on the text gives its advice, whose "Don't show again"
is ticked; "Turn Around" chosen, its Colour row's "..." opens the colour
chooser on the row's #2E6BD1, blue taken there is written "0x0000ff", OK,
saved: the text carries the effect in blue;
opened again it shows it and no advice, "No effect" chosen, Cancel,
saved: the bytes are the same. The unnamed spectrum's window is "Object
Properties" with its seven look rows and empty Effects and Behavior pages.
Bar color: the spectrum's row opens the
colour chooser, which shows the bars' transparency 192 as 75 percent; OK,
saved: still 192. Its Afterglow effect "no" and Solid bars "yes" by their
drop-downs are saved, Ctrl+Z takes back Solid bars alone; the hex typed in
the chooser of Bar color and Peak color is saved, the transparency kept.
The window component shows its own window, "Window panel", with its look rows.
Last, the 3D effect taken off, the lent text script picked by OK is saved
with its two pairs; its definition then changed on disk (one entry gone,
one new), picked by OK again it saves the new entry's default and drops the
gone one's pair. The slider copied and pasted, both sliders selected, their
settings given to both by one OK and taken back from both by one Ctrl+Z.
The text alone under Shape Fill (F): the gradient page's Preview and OK
each tell that text takes no gradient, and the saved text is unchanged.
The document read and written again by `pellwick save` is byte-identical.

Usage: drive_small_effect_dialogs.py PELLWICK XVFB_DIR WORK_DIR FIXTURE MEDIA_DIR
(MEDIA_DIR: the folder of the pictures and videos the components name)
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, FIXTURE, MEDIA = sys.argv[1:6]
start(PELLWICK, XVFB_DIR, WORK)
# A lent program folder: the shipped one, with a text script of an
# enumeration with empty pieces and a list of the typeface fonts.
HOME, SHIPPED = os.path.join(WORK, "program"), os.environ["PELLWICK_HOME"]
shutil.rmtree(HOME, ignore_errors=True)
os.makedirs(HOME)
for name in os.listdir(SHIPPED):
    if name != "Motion Scripts Html5 Text":
        os.symlink(os.path.join(SHIPPED, name), os.path.join(HOME, name))
shutil.copytree(os.path.join(SHIPPED, "Motion Scripts Html5 Text"), os.path.join(HOME, "Motion Scripts Html5 Text"))
with open(os.path.join(HOME, "Motion Scripts Html5 Text", "Probe Letters.xml"), "w") as f:
    f.write('<motionscript id="pw-probe-letters">\n<parameters>\n'
            '<parameter title="Side" type="EnumeratedCombo" labels=",left,,right," default="1">#side</parameter>\n'
            '<parameter title="Font" type="TypefaceFontCombo" default="1">#typeface</parameter>\n'
            '</parameters>\n<code>\n</code>\n</motionscript>\n')
ENV["PELLWICK_HOME"] = HOME
document = os.path.join(WORK, "small-effects.zev")
# The spectrum's bars three quarters transparent: 192 shows as 75 percent.
with open(FIXTURE, "rb") as f:
    fixture = f.read()
with open(document, "wb") as f:
    # The slider saved without a name.
    fixture = re.sub(rb"(\$st\$\r?\n-?\d+\r?\n\$n\$(\r?\n))volume\r?\n", rb"\g<1>\g<2>", fixture, count=1)
    # And the spectrum.
    fixture = re.sub(rb"\$n\$(\r?\n)spectrum\r?\n", rb"$n$\g<1>\g<1>", fixture, count=1)
    f.write(re.sub(rb"\$bct\$(\r?\n)0\r?\n", rb"$bct$\g<1>192\g<1>", fixture, count=1))
for folder in ("pics", "media"):
    shutil.copytree(os.path.join(MEDIA, folder), os.path.join(WORK, folder))
# Middles of the shapes in the movie: the gradient rectangle, the slider and a text.
RECTANGLE, SLIDER, TEXT, SPECTRUM, PANEL = (510, 410), (96, 156), (102, 428), (290, 372), (290, 100)
SLIDER_CORNER = (37, 148)
FADE_SIZE, ZOOM_IN, EDIT_ZOOM_IN = "Fade and Size Transitions", 1704, 1710
ZOOM, PERCENT = "Initial Zoom In", 1504
SLIDER_DIALOG, MINIMUM, MAXIMUM, INITIAL = "Slider Settings", 1937, 1938, 1939
SHIFT, SHIFT_X, SHIFT_BUTTON = "Translate Fill", 1732, 1725
THREE_D, EFFECTS = "3D Effects", 1698
ADVICE, ADVICE_TEXT, DONT_SHOW_AGAIN = "3D Html5 Effects", 30192, 1518
CHOOSER, TRANSPARENCY = "Color Option", 400
OK, CANCEL = 1, 2
FILL_GRADIENT, FILL_PREVIEW = 1153, 94


def saved():
    with open(document, "rb") as f:
        return f.read()


def zooms():
    """The zoom percentages of the saved document's zoom-ins."""
    return [int(n) for n in re.findall(rb"\$zi\$\r?\n(?:.*\r?\n){0,12}?\$zf\$\r?\n(\d+)", saved())]


def slider_values():
    """The maximum, minimum and start the saved unnamed slider carries."""
    found = re.search(rb"\$sdr\$\r?\n\$hz\$\r?\n\d+\r?\n\$ma\$\r?\n(-?\d+)\r?\n\$mi\$\r?\n(-?\d+)\r?\n"
                      rb"\$st\$\r?\n(-?\d+)\r?\n\$n\$\r?\n\r?\n", saved())
    return tuple(int(n) for n in found.groups()) if found else None


def gradient_centre():
    found = re.search(rb"\$gxt\$\r?\n(-?[\d.]+)\r?\n\$gyt\$\r?\n(-?[\d.]+)", saved())
    return (float(found.group(1)), float(found.group(2))) if found else None


def control(title, id):
    shown = tree_window(title, 5)
    return find_node(shown, id=id) if shown else None


def select(point):
    xdotool("mousemove", str(stage[0] + point[0]), str(stage[1] + point[1]), "click", "1")
    settle()
    xdotool("mousemove", "1279", "1023")
    settle()


def choose_percent(text):
    """Opens the percentage list by a click and moves to the entry by the keys."""
    combo = control(ZOOM, PERCENT)
    click_node(combo)
    settle()
    xdotool("key", "Home")
    settle()
    for _ in range(30):
        if (control(ZOOM, PERCENT) or {}).get("text") == text:
            break
        xdotool("key", "Down")
        settle()
    xdotool("key", "Return")
    settle()
    return (control(ZOOM, PERCENT) or {}).get("text") == text


def type_into(title, id, text):
    click_node(control(title, id))
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", text)
    settle()


def panel_rows(tree):
    panel = find_node(tree, **{"class": "PellwickProperties", "visible": True})
    lists = [n for n in find_nodes(panel, **{"class": "PellwickPropertyList"}) if n.get("visible")] if panel else []
    return {r["label"].strip(): r for r in lists[0].get("rows", [])} if lists else {}


def open_row(label, title):
    """The property window's row by the mouse: its "..." button opens the dialog."""
    row = wait_for(lambda t: panel_rows(t).get(label), 10, f"the property window shows {label}")
    if not row:
        return None
    click_node(row)
    settle()
    panel = lambda t: find_node(t, **{"class": "PellwickProperties", "visible": True})
    button = wait_for(lambda t: find_node(panel(t), **{"class": "Button", "text": "...", "visible": True}), 10,
                      f"{label} shows its ... button")
    if not button:
        return None
    click_node(button)
    return tree_window(title, 15, f"{label} opens {title}")


plain = render(document, 1, "plain")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
check(stage_shows(window, plain, "stage"), "the stage shows the document")
stage = stage_position(os.path.join(WORK, "stage.png"), plain)
if not check(stage is not None, "the movie frame is found on the stage"):
    close_without_saving(program, window)
    finish()

# Zoom, from the effect's own edit in Fade/Size.
select(RECTANGLE)
menu_command("Effects", "Fade/Size...")
if tree_window(FADE_SIZE, 20, "Effects > Fade/Size... opens its dialog"):
    click_node(control(FADE_SIZE, ZOOM_IN))
    if tree_window(ZOOM, 10, "Initial zoom in asks in Initial Zoom In"):
        first = (control(ZOOM, PERCENT) or {}).get("text")
        check(first in ("500", "5000"), f"it starts at the new zoom's percentage ({first})")
        check(choose_percent("200"), "200 is chosen")
        click_node(control(ZOOM, OK))
        check(window_gone(ZOOM), "OK takes the zoom")
    settle()
    click_node(control(FADE_SIZE, OK))
    check(window_gone(FADE_SIZE), "OK closes Fade/Size")
check(save_by_keys(document), "Ctrl+S saves the zoom")
check(zooms() == [200], f"the saved rectangle zooms in from 200 percent ({zooms()})")
before = saved()
select(RECTANGLE)
menu_command("Effects", "Fade/Size...")
if tree_window(FADE_SIZE, 20, "Fade/Size... opens again"):
    click_node(control(FADE_SIZE, EDIT_ZOOM_IN))
    if tree_window(ZOOM, 10, "the edit button asks again"):
        check((control(ZOOM, PERCENT) or {}).get("text") == "200", "it shows the saved 200")
        check(choose_percent("300"), "300 is chosen")
        click_node(control(ZOOM, CANCEL))
        check(window_gone(ZOOM), "Cancel closes the zoom dialog")
    settle()
    click_node(control(FADE_SIZE, OK))
    check(window_gone(FADE_SIZE), "OK closes Fade/Size")
check(save_by_keys(document), "Ctrl+S saves after Cancel")
check(saved() == before, f"Cancel left the zoom as saved ({zooms()})")

# Slider settings, from the slider's row of the property window.
select(SLIDER)
xdotool("key", "p")
title = wait_for(lambda t: panel_rows(t).get("Slider settings") and property_window(t)["title"], 10,
                 "the slider shows its window")
check(title == "Object Properties", f"the unnamed slider's window is Object Properties ({title!r})")
if open_row("Slider settings", SLIDER_DIALOG):
    for id, value in ((MINIMUM, "5"), (MAXIMUM, "50"), (INITIAL, "20")):
        type_into(SLIDER_DIALOG, id, value)
    click_node(control(SLIDER_DIALOG, OK))
    check(window_gone(SLIDER_DIALOG), "OK takes the slider's values")
check(save_by_keys(document), "Ctrl+S saves the slider")
values = slider_values()
check(values == (50, 5, 20), f"the saved slider goes from 5 to 50, starting at 20 ({values})")
before = saved()
if open_row("Slider settings", SLIDER_DIALOG):
    check((control(SLIDER_DIALOG, MAXIMUM) or {}).get("text") == "50", "it opens with the saved maximum")
    type_into(SLIDER_DIALOG, MINIMUM, "1")
    click_node(control(SLIDER_DIALOG, CANCEL))
    check(window_gone(SLIDER_DIALOG), "Cancel closes Slider Settings")
check(save_by_keys(document), "Ctrl+S saves after Cancel")
check(saved() == before, "Cancel left the slider as saved")

# Translate fill, from the fill dialog's "trans" button.
select(RECTANGLE)
centre = gradient_centre()


def shift_fill(across, button):
    if not open_row("Color/fill", "Shape Fill"):
        return
    trans = wait_for(lambda t: find_node(tree_window("Shape Fill", 5), id=SHIFT_BUTTON, visible=True, enabled=True),
                     10, "Shape Fill offers its trans button")
    if trans:
        click_node(trans)
        if tree_window(SHIFT, 10, "trans opens Translate Fill"):
            type_into(SHIFT, SHIFT_X, across)
            click_node(control(SHIFT, button))
            check(window_gone(SHIFT), "Translate Fill closes")
    settle()
    click_node(control("Shape Fill", OK))
    check(window_gone("Shape Fill"), "OK ends Shape Fill")


shift_fill("0.25", OK)
check(save_by_keys(document), "Ctrl+S saves the moved fill")
moved = gradient_centre()
check(centre and moved and abs(moved[0] - centre[0] - 0.25) < 1e-4 and moved[1] == centre[1],
      f"the saved gradient moved a quarter across ({centre} -> {moved})")
before = saved()
shift_fill("0.1", CANCEL)
check(save_by_keys(document), "Ctrl+S saves after Cancel")
check(saved() == before, "Cancel left the fill as saved")


def effect_rows():
    return {r["label"]: r for r in (control(THREE_D, EFFECTS) or {}).get("rows", [])}


def three_d_colour(hex_text):
    """The chosen effect's Colour row: its "..." opens the colour chooser on
    the row's colour, which takes `hex_text`; the chooser's first hex box
    text and the row's text after."""
    grid = lambda t: find_node(tree_window(THREE_D, 1) or {}, id=1645)
    row = next((r for r in (grid(read_tree()) or {}).get("rows", []) if r["label"].strip() == "Colour"), None)
    if not check(row is not None, "the effect has a Colour row"):
        return None, None
    click_node(row)
    settle()
    button = wait_for(lambda t: find_node(grid(t), **{"class": "Button", "text": "...", "visible": True}), 10,
                      "the Colour row shows its ... button")
    if not button:
        return None, None
    click_node(button)
    chooser = tree_window("Color Option", 15, "the Colour row opens the colour chooser")
    shown = (find_node(chooser or {}, id=1696) or {}).get("text")
    if chooser:
        take_colour("#" + hex_text)
    row = next((r for r in (grid(read_tree()) or {}).get("rows", []) if r["label"].strip() == "Colour"), {})
    return shown, row.get("value")


def choose_3d(label, button, advice=None, colour=None):
    select(TEXT)
    menu_command("Effects", "3D...")
    if not tree_window(THREE_D, 20, "Effects > 3D... opens its dialog"):
        return None
    # The first opening gives its advice a moment later; "Don't show again"
    # ticked there, the next opening gives none.
    box = tree_window(ADVICE, 10 if advice else 1.5) if advice is not None else None
    if advice and check(box is not None, "the first opening gives its advice"):
        said = (find_node(box, id=ADVICE_TEXT) or {}).get("text")
        check(said == "It is recommended that you read the Context Help (upper, right -- white on blue question "
              "mark) if using this effect for the first time.", f"the advice's text ({said!r})")
        click_node(find_node(box, id=DONT_SHOW_AGAIN))
        settle()
        click_node(find_node(tree_window(ADVICE, 5) or {}, id=CANCEL))
        check(window_gone(ADVICE), "Close ends the advice")
    elif advice is False:
        check(box is None, "no advice after Don't show again")
    rows = effect_rows()
    chosen = next((name for name, r in rows.items() if r.get("selected")), None)
    if check(label in rows, f"its list offers {label} ({list(rows)})"):
        click_node(rows[label])
        settle()
        check(effect_rows()[label].get("selected"), f"a click chooses {label}")
    if colour:
        shown, written = three_d_colour(colour)
        check(shown == "#2E6BD1", f"the chooser shows the row's 0x2e6bd1 ({shown!r})")
        check(written == "0x" + colour, f"the row takes 0x{colour} ({written!r})")
    click_node(control(THREE_D, button))
    check(window_gone(THREE_D), "the 3D dialog closes")
    return chosen


def row_choices(rows_of, label):
    """The labels a grid row's drop-down lists, opened by clicks, closed by Escape."""
    row = rows_of(read_tree()).get(label)
    if row is None:
        return []
    click_node(row)
    settle()
    combo = wait_for(lambda t: next((c for c in find_nodes(t, **{"class": "ComboBox", "id": 1627, "visible": True})),
                                    None), 10, f"the {label} row's drop-down")
    if combo is None:
        return []
    x, y, w, h = combo["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + 9), "click", "1")
    settle()
    listed = wait_for(lambda t: next((n["rows"] for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                      if n.get("rows")), None), 10, f"the {label} choices are listed")
    xdotool("key", "Escape")
    settle()
    return [r["label"] for r in listed or []]


# The text scripts' gallery: Letter Drop's order and letters rows offer their
# choices, the defaults chosen; Cancel leaves the text as it was.
GALLERY, SCRIPTS, GRID = "Html5 Motion Script Effects", 1698, 1645


def grid_rows(tree):
    return {r["label"]: r for r in (find_node(tree_window(GALLERY, 1) or {}, id=GRID) or {}).get("rows", [])}


before = saved()
select(TEXT)
menu_command("Effects", "Motion Script...")
if tree_window(GALLERY, 20, "Effects > Motion Script... on the text opens the gallery"):
    drop = next((r for r in (control(GALLERY, SCRIPTS) or {}).get("rows", []) if r["label"] == "Letter Drop"), None)
    if check(drop is not None, "the text's gallery offers Letter Drop"):
        click_node(drop)
        settle()
        order = wait_for(lambda t: grid_rows(t).get("Order"), 10, "Letter Drop shows its Order row")
        letters = grid_rows(read_tree()).get("Letters", {})
        check(((order or {}).get("value"), letters.get("value")) == ("normal flow", "one at a time"),
              f"the order and letters defaults ({order}, {letters})")
        orders = row_choices(grid_rows, "Order") if order else []
        check(len(orders) == 15 and orders[:2] == ["normal flow", "reverse flow"] and orders[12:] ==
              ["clockwise", "counter clockwise", "random"], f"the 15 orders in order ({orders})")
        # The probe: empty pieces give no choice; a font per typeface file.
        probe = next((r for r in (control(GALLERY, SCRIPTS) or {}).get("rows", []) if r["label"] == "Probe Letters"),
                     None)
        if check(probe is not None, "the lent folder's text script is offered"):
            click_node(probe)
            settle()
            side = wait_for(lambda t: grid_rows(t).get("Side"), 10, "the probe shows its Side row")
            check(((side or {}).get("value"), grid_rows(read_tree()).get("Font", {}).get("value")) ==
                  ("right", "gentilis_regular"), f"the second side and font chosen ({side})")
            sides, fonts = row_choices(grid_rows, "Side"), row_choices(grid_rows, "Font")
            check((sides, fonts) == (["left", "right"], [f"{face}_{weight}" for face in ("gentilis", "helvetiker",
                  "optimer") for weight in ("bold", "regular")]),
                  f"the sides without empty pieces, the fonts by file ({sides}, {fonts})")
    click_node(control(GALLERY, CANCEL))
    check(window_gone(GALLERY), "Cancel closes the gallery")
    check(save_by_keys(document) and saved() == before, "Cancel left the text without a motion script")

# The score's Motion Script... on the text opens the text scripts' gallery too.
select(TEXT)
if check(score_effect_entry("Motion Script...", pick_top=False), "the score's add menu offers Motion Script..."):
    listed = wait_for(lambda t: [r["label"] for r in (control(GALLERY, SCRIPTS) or {}).get("rows", [])] or None, 20)
    check(listed is not None and "Letter Drop" in listed, f"the score opens the text scripts' gallery ({listed})")
    click_node(control(GALLERY, CANCEL))
    check(window_gone(GALLERY), "Cancel closes it")
check(close_by_caption("Effects"), "the score closes")

# The HTML5 3D effect on the text: OK keeps it, Cancel leaves it.
check(choose_3d("Turn Around", OK, advice=True, colour="0000ff") == "No effect", "the plain text starts with No effect")
check(save_by_keys(document), "Ctrl+S saves the 3D text")
check(re.search(rb"\$3dh\$\r?\n\$id\$\r?\n[^\r\n]+\r?\n\$n\$\r?\nTurn Around\r?\n", saved()) is not None,
      "the saved text carries its Turn Around effect")
check(b"0x0000ff" in saved(), "the saved effect has the blue chosen")
before = saved()
check(choose_3d("No effect", CANCEL, advice=False) == "Turn Around", "opened again it shows Turn Around")
check(save_by_keys(document), "Ctrl+S saves after Cancel")
check(saved() == before, "Cancel left the 3D effect as saved")

# As Html5 Code... of the movie with the 3D text: its canvas placed
# absolutely, not centred, not responsive; the document keeps its settings.
CODE_TITLE = "Copy/Paste Html5 Code"
if menu_by_clicks("File", "Export/Publish Movie", "As Html5 Code...") and \
        tree_window(CODE_TITLE, 30, "As Html5 Code... opens its dialog"):
    # The writer tells of the walk's transitions it cannot write for HTML5.
    def code_or_notice(tree):
        if any(w["visible"] and find_node(w, text="Error in exporting transition") for w in tree["windows"]):
            xdotool("key", "Return")
            return None
        return (control(CODE_TITLE, 1613) or {}).get("text")
    code = wait_for(code_or_notice, 60, "the dialog shows the code") or ""
    check('px; position: relative;">' in code and "margin: 0 auto" not in code and "max-width" not in code,
          f"the 3D movie's canvas is placed absolutely, neither centred nor responsive ({code[-400:]!r})")
    xdotool("key", "Escape")
    check(window_gone(CODE_TITLE), "Escape closes the code dialog")
    check(save_by_keys(document) and saved() == before, "the document's canvas settings are as before")

# The spectrum's bar colour: its chooser shows the transparency as a percent,
# and OK with nothing changed keeps the value it was opened with.
select(SPECTRUM)
if open_row("Bar color", CHOOSER):
    shown = (control(CHOOSER, TRANSPARENCY) or {}).get("text")
    check(shown == "75", f"the chooser shows the bars' 192 as 75 percent ({shown})")
    click_node(control(CHOOSER, OK))
    check(window_gone(CHOOSER), "OK closes the chooser")
check(save_by_keys(document), "Ctrl+S saves the bar colour")
kept = re.findall(rb"\$bct\$\r?\n(\d+)", saved())
check(kept == [b"192"], f"OK without a change keeps the bars' transparency 192 ({kept})")


def spectrum(tag):
    found = re.search(re.escape(tag) + rb"\r?\n(\d+)", saved())
    return int(found.group(1)) if found else None


# The spectrum's choice rows by their drop-downs, each saved; Ctrl+Z takes
# the afterglow back. Its colour rows take the hex typed in the chooser.
select(SPECTRUM)
# Unnamed, in a style without effect rows: its look rows alone, and its
# Effects and Behavior pages empty.
SPECTRUM_ROWS = ["Look", "Position/size", "Version", "Afterglow effect", "Solid bars", "Bar color", "Peak color"]
shown = wait_for(lambda t: property_window(t) and list(panel_rows(t)) == SPECTRUM_ROWS and property_window(t), 10)
check(shown is not None and shown["title"] == "Object Properties",
      f"the unnamed spectrum's window is Object Properties with its 7 look rows "
      f"({property_window(read_tree()) and property_window(read_tree())['title']!r}, {list(panel_rows(read_tree()))})")
for page in ("Effects", "Behavior", "All"):
    tabs = find_node(property_window(read_tree()) or {}, **{"class": "SysTabControl32"})
    row = next((r for r in (tabs or {}).get("rows", []) if r["label"] == page), None)
    if check(row is not None, f"the spectrum's window has its {page} page"):
        click_node(row)
        settle()
        if page != "All":
            check(wait_for(lambda t: not panel_rows(t), 10) is not None,
                  f"its {page} page holds no row ({list(panel_rows(read_tree()))})")
for label, choice, tag, value in (("Afterglow effect", "no", b"$agl$", 0), ("Solid bars", "yes", b"$sba$", 1)):
    choose_in_row(panel_rows, label, choice)
    check(save_by_keys(document), f"Ctrl+S saves {label} {choice}")
    check(spectrum(tag) == value, f"the saved spectrum's {label} is {value} ({spectrum(tag)})")
chord(window, "ctrl+z")
settle()
check(wait_for(lambda t: panel_rows(t).get("Solid bars", {}).get("value") == "no", 10) is not None,
      "Ctrl+Z shows Solid bars no again")
check(save_by_keys(document), "Ctrl+S saves after Ctrl+Z")
check((spectrum(b"$sba$"), spectrum(b"$agl$")) == (0, 0),
      f"Ctrl+Z takes back Solid bars alone ({spectrum(b'$sba$')}, {spectrum(b'$agl$')})")
for label, hex_text, tag in (("Bar color", "#FF0000", b"$cl1$"), ("Peak color", "#0000FF", b"$cl2$")):
    if open_row(label, CHOOSER):
        click_node(control(CHOOSER, 1696))
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", hex_text)
        settle()
        click_node(control(CHOOSER, OK))
        check(window_gone(CHOOSER), f"OK closes the {label} chooser")
    check(save_by_keys(document), f"Ctrl+S saves the {label}")
    check(spectrum(tag) is not None and spectrum(tag) != 8421504, f"the saved {label} changed ({spectrum(tag)})")
check((spectrum(b"$cl1$"), spectrum(b"$cl2$")) == (0xFF, 0xFF0000),
      f"bar red and peak blue as the colours are kept ({spectrum(b'$cl1$')}, {spectrum(b'$cl2$')})")
check(spectrum(b"$bct$") == 192, f"the bars keep their transparency 192 ({spectrum(b'$bct$')})")

# The window component's own property window: its caption and, in this style, its look rows only.
select(PANEL)
window_rows = wait_for(lambda t: (find_node(t, **{"class": "PellwickProperties", "visible": True}) or {}).get(
    "title") == "Window panel" and list(panel_rows(t)), 10)
check(window_rows == ["Look", "Position/size", "Version", "Skin", "Font"],
      f"the window component shows Window panel with its look rows ({window_rows})")


def probe_pairs():
    """The names and values of the saved text script's pairs."""
    found = re.search(rb"\$msht\$\r?\n\$id\$\r?\npw-probe-letters\r?\n\$n\$\r?\n[^\r\n]*\r?\n\$num\$\r?\n(\d+)\r?\n"
                      rb"((?:[^\r\n]*\r?\n)*)", saved())
    if not found:
        return None
    lines = found.group(2).decode().splitlines()[:2 * int(found.group(1))]
    return list(zip(lines[0::2], lines[1::2]))


def probe_by_ok(wanted_rows):
    """Effects > Motion Script... on the text, the probe picked, OK; saved."""
    select(TEXT)
    menu_command("Effects", "Motion Script...")
    if not tree_window(GALLERY, 20, "the gallery opens again"):
        return False
    probe = next((r for r in (control(GALLERY, SCRIPTS) or {}).get("rows", []) if r["label"] == "Probe Letters"),
                 None)
    if probe:
        click_node(probe)
        settle()
    rows = wait_for(lambda t: sorted(grid_rows(t)) == wanted_rows or None, 10, f"the probe shows {wanted_rows}")
    check(rows is not None, f"the probe's rows are {wanted_rows} ({sorted(grid_rows(read_tree()))})")
    click_node(control(GALLERY, OK))
    return check(window_gone(GALLERY), "OK closes the gallery") and save_by_keys(document)


# A text script whose definition changed since it was stored: opened again,
# its pair of a gone entry is dropped and a new entry brings its default.
# The text's 3D effect goes first: the two do not stand together.
check(choose_3d("No effect", OK) == "Turn Around", "the text's 3D effect is taken off")
if probe_by_ok(["Font", "Side"]):
    check(probe_pairs() == [("#side", "1"), ("#typeface", "1")], f"the probe is stored ({probe_pairs()})")
    with open(os.path.join(HOME, "Motion Scripts Html5 Text", "Probe Letters.xml"), "w") as f:
        f.write('<motionscript id="pw-probe-letters">\n<parameters>\n'
                '<parameter title="Pace" type="int" min="1" max="9" default="4">#pace</parameter>\n'
                '<parameter title="Side" type="EnumeratedCombo" labels=",left,,right," default="0">#side</parameter>\n'
                '</parameters>\n<code>\n</code>\n</motionscript>\n')
    if probe_by_ok(["Pace", "Side"]):
        check(probe_pairs() == [("#pace", "4"), ("#side", "1")],
              f"the gone entry's pair is dropped, the new one's default added, in the definition's order "
              f"({probe_pairs()})")

# Slider settings with two sliders selected, a pasted copy and the first:
# OK gives both the values, one Ctrl+Z takes them back from both.
def sliders():
    return [tuple(int(n) for n in m) for m in re.findall(
        rb"\$sdr\$\r?\n\$hz\$\r?\n\d+\r?\n\$ma\$\r?\n(-?\d+)\r?\n\$mi\$\r?\n(-?\d+)\r?\n\$st\$\r?\n(-?\d+)", saved())]


select(SLIDER)
chord(window, "ctrl+c")
settle()
chord(window, "ctrl+v")
settle()
# The copy lies 3 pixels down and right: the first slider's corner is its own.
xdotool("keydown", "shift")
xdotool("mousemove", str(stage[0] + SLIDER_CORNER[0]), str(stage[1] + SLIDER_CORNER[1]), "click", "1")
xdotool("keyup", "shift")
settle()
check("Selection: (36.0, 147.0) x (159.0, 169.0)" in status_text(), f"both sliders are selected ({status_text()})")
if open_row("Slider settings", SLIDER_DIALOG):
    for id, value in ((MINIMUM, "7"), (MAXIMUM, "70"), (INITIAL, "30")):
        type_into(SLIDER_DIALOG, id, value)
    click_node(control(SLIDER_DIALOG, OK))
    check(window_gone(SLIDER_DIALOG), "OK takes the values for both")
check(save_by_keys(document) and sliders() == [(70, 7, 30)] * 2, f"both saved sliders have them ({sliders()})")
chord(window, "ctrl+z")
settle()
check(save_by_keys(document) and sliders() == [(50, 5, 20)] * 2, f"one Ctrl+Z takes them back from both ({sliders()})")
# The text alone under Shape Fill: its gradient page's Preview and OK each
# say that text takes no gradient, and the saved text keeps its fill.
before = saved()
select(TEXT)
chord(window, "f")
if tree_window("Shape Fill", 20, "F on the text opens Shape Fill"):
    click_node(control("Shape Fill", FILL_GRADIENT))
    settle()
    click_node(control("Shape Fill", FILL_PREVIEW))
    check(answer_message("Unfortunately, text cannot be filled with gradient color or a bitmap. Convert text to a shape "
                         "with points using Transforms > Break Apart Text > Convert Text to a Shape with Points.",
                         "Preview on the text says it takes no gradient") is not None, "Preview tells its message")
    click_node(control("Shape Fill", OK))
    check(answer_message("Unfortunately, text cannot be filled with gradient color or an image.",
                         "OK on the text says it takes no gradient") is not None, "OK tells its message")
    check(window_gone("Shape Fill"), "OK ends Shape Fill")
    check(save_by_keys(document) and saved() == before, "the saved text keeps its fill")
# A picture on its image page is refused the same way.
select(TEXT)
chord(window, "f")
if tree_window("Shape Fill", 20, "F on the text opens Shape Fill again"):
    click_node(control("Shape Fill", 1152))
    settle()
    click_node(control("Shape Fill", 1155))
    if tree_window("Import Image Graphic", 20, "the image page's browse button asks for a picture"):
        settle()
        xdotool("type", "--delay", "5", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data",
                                                     "document", "picture-fill.png"))
        xdotool("key", "Return")
        check(window_gone("Import Image Graphic"), "the picture's name ends the file dialog")
        settle()
    click_node(control("Shape Fill", FILL_PREVIEW))
    check(answer_message("Unfortunately, text cannot be filled with gradient color or a bitmap. Convert text to a shape "
                         "with points using Transforms > Break Apart Text > Convert Text to a Shape with Points.",
                         "Preview of a picture on the text says it takes none") is not None,
          "Preview of the picture tells its message")
    click_node(control("Shape Fill", OK))
    check(answer_message("Unfortunately, text cannot be filled with gradient color or an image.",
                         "OK of a picture on the text says it takes none") is not None, "OK tells its message")
    check(window_gone("Shape Fill"), "OK ends Shape Fill")
    check(save_by_keys(document) and saved() == before, "the saved text keeps its fill, without the picture")
close_without_saving(program, window)

again = os.path.join(WORK, "again.zev")
subprocess.run([PELLWICK, "save", document, "-o", again], env=ENV, check=True, timeout=60, capture_output=True)
with open(again, "rb") as f:
    check(f.read() == saved(), "the document read and written again is byte-identical")

# A tapered line of 2,010 points flattens past the 4,000 points a drawing
# holds: "Too many points" is told once, and OK gives the stage back.
with open(os.path.join(MEDIA, "tapered-picture.zev"), newline="") as f:
    lines = f.read().split("\n")


def crowded_document(count, name, filled=False):
    """The tapered picture with `count` points in each outline, filled if told."""
    many, i = [], 0
    while i < len(lines):
        if filled and lines[i] == "$fc$":
            many += ["$fc$", "1"]
            i += 2
        elif lines[i] in ("$nvp$", "$nv$"):
            size = 5 if lines[i] == "$nvp$" else 7
            many += [lines[i], str(count)]
            for k in range(count):
                many += ["$lv$", "$rn$", "0", "$r$", "0"] if size == 5 else \
                    ["$pl$", "$p$", str(k), "$x$", str(10 + k * 7 % 180), "$y$", str(20 + k // 26)]
            i += 2 + size * int(lines[i + 1])
        else:
            many.append(lines[i])
            i += 1
    path = os.path.join(WORK, name)
    with open(path, "w", newline="") as f:
        f.write("\n".join(many))
    return path


crowded = crowded_document(2010, "many-points.zev")
shutil.copy(os.path.join(MEDIA, "picture-fill.png"), os.path.join(WORK, "picture-fill.png"))
told = lambda t: next((w for w in t["windows"] if w["visible"] and find_node(w, text="Too many points")), None)
program = Program(crowded)
if check(wait_for(told, 30, "the crowded line tells its points") is not None, "the line tells \"Too many points\""):
    xdotool("key", "Return")
    settle()
    check(wait_for(told, 5) is None, f"OK ends it: the stage drawn again does not tell it again "
                                     f"({sum(1 for w in read_tree()['windows'] if w['visible'] and told({'windows': [w]}))} shown)")
window = find_window("many-points.zev - Pellwick", 10)
if window and not told(read_tree()):
    close_without_saving(program, window)
else:
    program.process.kill()
    program.end()
# Filled, with 4,100 points, the hit test passes the limit too: a click
# inside tells it once more, and OK ends that as well.
crowded = crowded_document(4100, "more-points.zev", filled=True)
program = Program(crowded)
if check(wait_for(told, 30, "the longer line tells its points") is not None, "the longer line tells it when drawn"):
    xdotool("key", "Return")
    settle()
window = find_window("more-points.zev - Pellwick", 10)
origin = first_frame_origin(program, window, crowded) if window and not told(read_tree()) else None
if origin:
    xdotool("mousemove", str(origin[0] + 100), str(origin[1] + 60), "click", "1")
    shown = wait_for(told, 10, "a click inside the filled shape tells it")
    check(shown is not None, "a click inside tells \"Too many points\" from the hit test")
    for _ in range(5):
        if not told(read_tree()):
            break
        xdotool("key", "Return")
        settle()
    xdotool("mousemove", "1279", "1023")
    settle()
    check(wait_for(told, 3) is None, "OK ends it: the stage gives the pointer back")
if window and not told(read_tree()):
    close_without_saving(program, window)
else:
    program.process.kill()
    program.end()
finish()
