#!/usr/bin/env python3
"""The property window's rows, tabs and column boundary, as a user works
them, on a document of two rectangles of different colours.

Both rectangles selected (a click, then a Shift+click) and P: the window
shows "mixed colors" for the fill. The Line width row by mouse (its drop-down,
then "4") gives both rectangles a border in one step: the saved document's
render has both outlined, and one Ctrl+Z takes both back; the list's
closing blank, picked by End, gives both a border of 9. The tabs show
their own rows; on Behavior, with one made a mask, a masking depth out of
its limits is corrected with the message, so is "5-" (no integer), and the column boundary drags;
before it is a mask its greyed Masking depth opens no edit box. "Position/size" opens the Numeric Transform window
from its "..." button; the Color/fill row, selected by a click, opens Shape
Fill with Enter, whose gradient page (Gradient color, Radial, Apply)
fills both rectangles with a radial gradient that the saved document keeps.
A list box's Items row opens "List Box Items"; an item added there by the
add button and typed keys is in the document saved and opened again. Enter
on its Arrow color row opens the colour chooser, whose colour the saved
document keeps; its Has gradient style row, reached by Down, chooses by
mouse and by keys, and Ctrl+Z takes the choice back. An imported model's
X rotation, Z camera position and Scaling past their limits, and a Scaling
of 1.5x, are told and held; its Sequence name typed into its edit box is
saved; Ctrl+Z gives the bytes back.

Usage: drive_properties_rows.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)

svg = os.path.join(WORK, "two.svg")
with open(svg, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">'
            '<rect x="40" y="60" width="120" height="100" fill="#cc3333"/>'
            '<rect x="220" y="60" width="120" height="100" fill="#3366cc"/></svg>')
document = os.path.join(WORK, "two.zev")
subprocess.run([PELLWICK, "import", svg, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
RED, BLUE = (100, 110), (280, 110)  # the rectangles' middles in the movie


def pixel(png, x, y):
    out = subprocess.run(["convert", png, "-format", f"%[fx:int(255*p{{{x},{y}}}.r)],%[fx:int(255*p{{{x},{y}}}.g)],"
                          f"%[fx:int(255*p{{{x},{y}}}.b)]", "info:"], capture_output=True, text=True, check=True)
    return tuple(int(v) for v in out.stdout.split(","))


def panel_list(tree):
    """The shown property list of the property window, or None."""
    panel = find_node(tree, **{"class": "PellwickProperties", "visible": True})
    lists = [n for n in find_nodes(panel, **{"class": "PellwickPropertyList"}) if n.get("visible")] if panel else []
    return lists[0] if lists else None


def rows_of(tree):
    shown = panel_list(tree)
    if not shown or not shown.get("rows"):
        return None
    return {r["label"].strip(): r for r in shown["rows"]}


def row_value(label, value):
    return lambda tree: (rows_of(tree) or {}).get(label, {}).get("value") == value


def list_edit(tree):
    shown = panel_list(tree)
    return find_node(shown, **{"class": "Edit", "visible": True}) if shown else None


def click_row(label):
    click_node(rows_of(read_tree())[label])
    settle()


def at_stage(point):
    return str(STAGE[0] + point[0]), str(STAGE[1] + point[1])


original = render(document, 1, "original")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
check(stage_shows(window, original, "start"), "the stage shows the document")
STAGE = stage_position(os.path.join(WORK, "start.png"), original)
if STAGE is None:
    sys.exit(1)

# Both rectangles selected, then P.
xdotool("mousemove", *at_stage(RED), "click", "1")
settle()
xdotool("mousemove", *at_stage(BLUE), "keydown", "shift", "click", "1", "keyup", "shift")
settle()
xdotool("key", "p")
rows = wait_for(rows_of, what="P shows the property window with rows") or {}
shown = {label: r["value"] for label, r in rows.items()}
print("rows:", shown)
check(shown.get("Color/fill") == "mixed colors", f"two fills that differ show so ({shown.get('Color/fill')!r})")
check(shown.get("Position/size") == "(40.0, 60.0)", f"the row gives the box of both ({shown.get('Position/size')!r})")

# The Line width row by mouse: a click opens its drop-down, a click on "4"
# gives both rectangles a 4-pixel border as one step.
click_row("Line width")
combo = wait_for(lambda t: next((c for c in find_nodes(t, **{"class": "ComboBox", "id": 1627, "visible": True})),
                                None), what="a click on Line width shows its drop-down")
if combo is not None:
    # The field at the combo's top; its rectangle reaches over the list it drops.
    x, y, w, h = combo["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + 9), "click", "1")
    settle()
    entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                     for r in n.get("rows", []) if r["label"] == "4"), None),
                     what="the drop-down lists the widths")
    if entry is not None:
        click_node(entry)
        settle()
    check(wait_for(row_value("Line width", "4")) is not None, "the Line width row shows 4")
    check(save_by_keys(document), "Ctrl+S writes the outlined rectangles")
    outlined = render(document, 1, "outlined")
    for name, (x, y) in (("red", RED), ("blue", BLUE)):
        edge = pixel(outlined, x, 61)
        inside = pixel(outlined, x, y)
        check(edge != inside and max(edge) < 90, f"the {name} rectangle has a dark border ({edge} over {inside})")
    # Is closed starts from the selected shapes, not from the last choice:
    # "no" opens both, Ctrl+Z closes them, and "no" opens them again.
    for turn in ("first", "after Ctrl+Z"):
        choose_in_row(rows_of, "Is closed", "no")
        check(wait_for(row_value("Is closed", "no"), 8) is not None, f"Is closed: no opens both outlines ({turn})")
        chord(window, "ctrl+z")
        settle()
        check(wait_for(row_value("Is closed", "yes")) is not None, f"Ctrl+Z closes them again ({turn})")
    chord(window, "ctrl+z")
    settle()
    check(stage_shows(window, original, "unoutlined"), "one Ctrl+Z takes both borders back")
    check(wait_for(row_value("Line width", "0")) is not None, "and the Line width row shows 0 again")
    # The list's closing blank (End in the open list) is a width too: 9.
    if choose_in_row(rows_of, "Line width", "", shown=False, key="End"):
        check(save_by_keys(document), "Ctrl+S writes the blank's width")
        with open(document, encoding="latin-1") as f:
            lines = f.read().splitlines()
        widths = [lines[i + 1] for i, line in enumerate(lines[:-1]) if line == "$ot$"]
        check(widths == ["9", "9"], f"the blank gives both rectangles a 9-pixel border ({widths})")
        chord(window, "ctrl+z")
        settle()
        check(wait_for(row_value("Line width", "0")) is not None, "and one Ctrl+Z takes it back")

# The tabs: Behavior shows its own rows, All all of them again. On Behavior
# the blue rectangle becomes a mask; a masking depth out of its limits is
# corrected with the message and undone, and the column boundary drags.
panel = find_node(read_tree(), **{"class": "PellwickProperties", "visible": True})
tabs = find_node(panel, **{"class": "SysTabControl32"})
tab = {r["label"]: r for r in (tabs or {}).get("rows", [])}
check(list(tab) == ["All", "Look", "Effects", "Behavior"], f"four tabs ({list(tab)})")
if "Behavior" in tab:
    click_node(tab["Behavior"])
    settle()
    behavior = wait_for(lambda t: (rows_of(t) or {}).get("Is a button") and rows_of(t),
                        what="the Behavior tab lists its rows") or {}
    check("Position/size" not in behavior and "Is a mask" in behavior, f"and only those ({list(behavior)})")
    # The blue rectangle alone becomes the mask.
    xdotool("mousemove", *at_stage(BLUE), "click", "1")
    settle()
    wait_for(lambda t: (rows_of(t) or {}).get("Is a mask", {}).get("value") == "no", what="the blue rectangle's rows")
    # Not a mask yet: its depth row is greyed and a click opens no editor.
    check((rows_of(read_tree()) or {}).get("Masking depth", {}).get("disabled") is True,
          "a shape that is no mask shows its Masking depth greyed")
    click_row("Masking depth")
    check(not (list_edit(read_tree()) or {}).get("focused"), "a click on the greyed Masking depth opens no edit box")
    if choose_in_row(rows_of, "Is a mask", "yes"):
        depth_before = (rows_of(read_tree()) or {}).get("Masking depth", {}).get("value")
        click_row("Masking depth")
        edit = wait_for(lambda t: (list_edit(t) or {}).get("focused") and list_edit(t),
                        what="the Masking depth row opens its edit box")
        if edit is not None:
            xdotool("type", "--", "-5")
            xdotool("key", "Return")
            answer_message("Value cannot be less than 0", "-5 is refused with its limit")
            check(wait_for(row_value("Masking depth", "0")) is not None,
                  f"the row takes the limit ({(rows_of(read_tree()) or {}).get('Masking depth')})")
            chord(window, "ctrl+z")
            settle()
            check(wait_for(row_value("Masking depth", depth_before)) is not None, "Ctrl+Z gives the depth back")
            # A sign after the digits is no integer: the row says so and takes 0.
            click_row("Masking depth")
            if wait_for(lambda t: (list_edit(t) or {}).get("focused"), what="the row opens its edit box again"):
                xdotool("type", "5-")
                xdotool("key", "Return")
                answer_message("Value is not an integer. Re-enter.", "5- is refused as no integer")
                check(wait_for(row_value("Masking depth", "0")) is not None, "the row takes 0 for 5-")
                chord(window, "ctrl+z")
                settle()
                check(wait_for(row_value("Masking depth", depth_before)) is not None, "Ctrl+Z gives the depth back")
            # An emptied field applies 0, with no message.
            for typed, shown in (("3", "3"), ("", "0")):
                click_row("Masking depth")
                if not wait_for(lambda t: (list_edit(t) or {}).get("focused"), what="the row opens its edit box"):
                    break
                xdotool("key", "ctrl+a", "BackSpace")
                if typed:
                    xdotool("type", typed)
                xdotool("key", "Return")
                said = [n["text"] for n in find_nodes(read_tree()) if n.get("visible", True)
                        and str(n.get("text", "")).startswith("Value ")]
                check(wait_for(row_value("Masking depth", shown)) is not None and not said,
                      f"{typed or 'an empty field'} gives the depth {shown} "
                      f"({(rows_of(read_tree()) or {}).get('Masking depth')}, {said})")
            chord(window, "ctrl+z")
            chord(window, "ctrl+z")
            settle()

        # The column boundary drags: the edit box opens at the new place.
        click_row("Masking depth")
        edit = wait_for(list_edit, what="the Masking depth row opens its edit box")
        if edit is not None:
            xdotool("key", "Escape")
            settle()
            boundary = edit["rect"][0]
            y = rows_of(read_tree())["Is a mask"]["rect"][1] + 9
            xdotool("mousemove", str(boundary), str(y), "mousedown", "1")
            xdotool("mousemove", str(boundary - 20), str(y))
            xdotool("mousemove", str(boundary - 30), str(y), "mouseup", "1")
            settle()
            click_row("Masking depth")
            moved = wait_for(list_edit, what="the Masking depth row opens its edit box again")
            if moved is not None:
                check(abs(moved["rect"][0] - (boundary - 30)) <= 1,
                      f"the value column starts where the boundary was dropped ({moved['rect'][0]} for {boundary - 30})")
                xdotool("key", "Escape")
                settle()
        chord(window, "ctrl+z")
        settle()
        check(wait_for(row_value("Is a mask", "no")) is not None, "Ctrl+Z takes both masks back")
        check(stage_shows(window, original, "unmasked"), "and the stage shows both rectangles as before")
    xdotool("mousemove", *at_stage(RED), "click", "1")
    settle()
    xdotool("mousemove", *at_stage(BLUE), "keydown", "shift", "click", "1", "keyup", "shift")
    settle()
    click_node(tab["All"])
    settle()
    wait_for(lambda t: "Is filled" in (rows_of(t) or {}), what="the All tab lists every row again")

# "Position/size" by mouse: its "..." opens the Numeric Transform window.
click_row("Position/size")
button = wait_for(lambda t: find_node(panel_list(t), **{"class": "Button", "text": "...", "visible": True}),
                  what="Position/size shows its ... button")
if button is not None:
    click_node(button)
    numeric = tree_window("Numeric Transform", what="the ... button opens the Numeric Transform window")
    if numeric is not None:
        chord(window, "n")
        settle()

# The Color/fill row by keyboard: selected by a click, Enter opens Shape
# Fill; its gradient page makes both rectangles radial gradients.
click_row("Color/fill")
check(wait_for(lambda t: (rows_of(t) or {}).get("Color/fill", {}).get("selected")) is not None,
      "a click selects the Color/fill row")
xdotool("key", "Return")
fill = tree_window("Shape Fill", what="Enter on Color/fill opens Shape Fill")
if fill is not None:
    click_node(find_node(fill, text="Gradient color"))
    settle()
    radial = wait_for(lambda t: find_node(tree_window("Shape Fill", 5), text="Radial", visible=True),
                      what="Gradient color shows the gradient page")
    if radial is not None:
        click_node(radial)
        settle()
        click_node(find_node(tree_window("Shape Fill"), text="Apply"))
        settle()
        check(wait_for(row_value("Color/fill", "gradient")) is not None,
              f"the Color/fill row shows gradient ({(rows_of(read_tree()) or {}).get('Color/fill')})")
        check(save_by_keys(document), "Ctrl+S writes the gradient fills")
        filled = render(document, 1, "gradient")
        for name, (x, y) in (("red", RED), ("blue", BLUE)):
            middle, corner = pixel(filled, x, y), pixel(filled, x - 55, y - 45)
            check(middle != corner, f"the {name} rectangle's fill changes from its middle outwards ({middle}, {corner})")
        reopened = subprocess.run([PELLWICK, "info", document], env=ENV, capture_output=True, text=True, timeout=60)
        check(reopened.returncode == 0, f"the saved document opens again ({reopened.stderr.strip()[-300:]})")

close_without_saving(program, window)

# A list box's items: its Items row opens "List Box Items", where the add
# button and typed keys add an item; saved, the document opened again lists it.
LIST_BOX = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "window", "properties",
                        "listbox.zev")
listed = os.path.join(WORK, "listbox.zev")
with open(LIST_BOX, "rb") as source, open(listed, "wb") as target:
    target.write(source.read())


def items_row(program_window):
    chord(program_window, "ctrl+a")
    settle()
    xdotool("key", "p")
    return wait_for(lambda t: (rows_of(t) or {}).get("Items"), what="P on the list box shows its Items row")


program, window = open_document(listed)
items = items_row(window)
if items is not None:
    check(items["value"] == "Pear", f"the Items row names the list's item ({items['value']!r})")
    click_node(items)
    settle()
    button = wait_for(lambda t: find_node(panel_list(t), **{"class": "Button", "text": "...", "visible": True}),
                      what="the Items row shows its ... button")
    if button is not None:
        click_node(button)
        dialog = tree_window("List Box Items", what="... opens List Box Items")
        if dialog is not None:
            add_list_item(dialog, "Plum")
    check(wait_for(row_value("Items", "Pear, Plum")) is not None, "the Items row lists the new item")
    check(save_by_keys(listed), "Ctrl+S writes the list box")
close_without_saving(program, window)

program, window = open_document(listed)
items = items_row(window)
check(items is not None and items["value"] == "Pear, Plum",
      f"opened again, the list box has both items ({items and items['value']!r})")


def saved_value(tag):
    """The value line after `tag` in the saved document."""
    with open(listed, encoding="latin-1") as f:
        lines = f.read().splitlines()
    return next((lines[i + 1] for i, line in enumerate(lines[:-1]) if line == tag), None)


def selected_row(tree):
    return next((label for label, r in (rows_of(tree) or {}).items() if r.get("selected")), None)


def down_to(label):
    """Down from the selected row until `label` is; its editor opens there."""
    for _ in range(16):
        if selected_row(read_tree()) == label:
            return True
        xdotool("key", "Down")
        settle(0.3)
    return check(selected_row(read_tree()) == label, f"Down reaches the {label} row")


def open_combo():
    return wait_for(lambda t: next((c for c in find_nodes(t, **{"class": "ComboBox", "id": 1627, "visible": True})),
                                   None), what="the choice row shows its drop-down")


# A colour row by keyboard: selected by a click, Enter opens the colour
# chooser; a colour typed and the close box keep the row's colour; the hex
# box's colour, with OK, is the list's arrow colour.
def chooser_takes(colour):
    chooser = tree_window("Color Option", what="Enter on Arrow color opens the colour chooser")
    box = find_node(chooser, id=1696, visible=True) if chooser else None
    if box is not None:
        click_node(box)
        settle()
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", colour)
        settle()
        wait_for(lambda t: (find_node(tree_window("Color Option", 5), id=1696) or {}).get("text", "").upper()
                 == colour, what=f"the hex box shows {colour}")
    return chooser is not None


click_row("Arrow color")
check(wait_for(lambda t: selected_row(t) == "Arrow color") is not None, "a click selects the Arrow color row")
arrow_before = (rows_of(read_tree()) or {}).get("Arrow color", {}).get("value")
xdotool("key", "Return")
if chooser_takes("#00FF00"):
    check(close_by_caption("Color Option"), "the close box ends the colour chooser")
    check(wait_for(row_value("Arrow color", arrow_before), 5) is not None,
          f"and the Arrow color row keeps {arrow_before} "
          f"({(rows_of(read_tree()) or {}).get('Arrow color', {}).get('value')!r})")
    click_row("Arrow color")
xdotool("key", "Return")
if chooser_takes("#FF0000"):
    click_node(find_node(tree_window("Color Option"), id=1))
    check(window_gone("Color Option"), "OK ends the colour chooser")
check(wait_for(row_value("Arrow color", "#4294901760")) is not None,
      f"the Arrow color row shows red ({(rows_of(read_tree()) or {}).get('Arrow color', {}).get('value')!r})")

# A choice row below the list's fold, reached by Down: by mouse in its
# drop-down, the list box gets the gradient style; Ctrl+Z takes the choice
# back, though the value lives in the component's definition. By keys (Down,
# Enter in the drop-down) it is taken again.
click_row("Arrow color")
if down_to("Has gradient style"):
    combo = open_combo()
    if combo is not None:
        x, y, w, h = combo["rect"]
        xdotool("mousemove", str(x + w // 2), str(y + 9), "click", "1")
        settle()
        entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                         for r in n.get("rows", []) if r["label"] == "yes"), None),
                         what="the drop-down lists yes")
        if entry is not None:
            click_node(entry)
            settle()
check(wait_for(row_value("Has gradient style", "yes")) is not None, "the Has gradient style row shows yes")
chord(window, "ctrl+z")
settle()
check(wait_for(row_value("Has gradient style", "no")) is not None, "Ctrl+Z gives the row no again")
check(wait_for(row_value("Arrow color", "#4294901760")) is not None, "and keeps the colour of the step before")
click_row("Arrow color")
if down_to("Has gradient style") and open_combo() is not None:
    xdotool("key", "Down")
    settle()
    xdotool("key", "Return")
    settle()
check(wait_for(row_value("Has gradient style", "yes")) is not None, "Down and Enter in the drop-down choose yes")
check(save_by_keys(listed), "Ctrl+S writes the list box's colour and style")
check(saved_value("$ark$") == str(0x0000FF), f"the saved list box has a red arrow ({saved_value('$ark$')!r})")
check(saved_value("$grk$") == "1", f"and the gradient style ({saved_value('$grk$')!r})")
close_without_saving(program, window)

program, window = open_document(listed)
items_row(window)
check(wait_for(row_value("Has gradient style", "yes")) is not None, "opened again, the row shows yes")
close_without_saving(program, window)

# An imported model's Sequence name, an edit-box row: the name typed and
# Return is saved with the model; Ctrl+Z gives the saved bytes back.
PROPERTIES_DATA = os.path.dirname(LIST_BOX)
modelled = os.path.join(WORK, "model3d.zev")
for name, target in (("model3d.zev", modelled), ("walker.md2", os.path.join(WORK, "walker.md2"))):
    with open(os.path.join(PROPERTIES_DATA, name), "rb") as source, open(target, "wb") as copy:
        copy.write(source.read())
with open(modelled, "rb") as f:
    unnamed = f.read()
program, window = open_document(modelled)
chord(window, "ctrl+a")
settle()
xdotool("key", "p")
MODEL_ROWS = ["Look", "Position/size", "X rotation", "Y rotation", "X camera position", "Y camera position",
              "Z camera position", "Scaling", "Effects", "Motion script", "Fade/size", "Spin/rotate",
              "Filters (Flash 10)", "Behavior", "Imported object", "Texture file", "Texture class", "Animation loops",
              "Sequence name"]


def typed_into_row(label, text):
    """The edit-box row's editor: the text typed over its value and Return."""
    click_row(label)
    if wait_for(lambda t: (list_edit(t) or {}).get("focused") and list_edit(t),
                what=f"the {label} row opens its edit box") is not None:
        xdotool("key", "ctrl+a")
        if text.startswith("-"):
            xdotool("key", "minus")
        xdotool("type", text.lstrip("-"))
        xdotool("key", "Return")
        settle()


if wait_for(lambda t: (rows_of(t) or {}).get("Sequence name"), what="P on the model shows its Sequence name row"):
    # The MD2 model's window: its rows in order, the three MD2 rows open; an
    # X rotation, a camera position and a Scaling past their limits are told
    # and held at them; a Scaling that is no number is told and held at 0.
    panel = find_node(read_tree(), **{"class": "PellwickProperties", "visible": True})
    shown = [r["label"].strip() for r in panel_list(read_tree())["rows"]]
    check(panel["title"].startswith("Imported 3D Object ") and shown == MODEL_ROWS,
          f"the model's window: {panel['title']!r}, rows {shown}")
    check(not any(rows_of(read_tree())[label].get("disabled") for label in ("Scaling", "Animation loops",
                                                                             "Sequence name")),
          "the MD2 model's Scaling, Animation loops and Sequence name rows are open")
    for label, typed, told, held in (
            ("X rotation", "-400", "Value cannot be less than -360", "-360"),
            ("Z camera position", "5000", "Value cannot be greater than 4000", "4000"),
            ("Scaling", "150", "Value cannot be greater than 100.000", "100.000"),
            # 0 committed, shown again in the row's own number form.
            ("Scaling", "1.5x", "Value is not a number. Re-enter.", "0.000")):
        typed_into_row(label, typed)
        check(answer_message(told, f"{typed} in {label} is told") is not None, f"{typed} in {label}: {told!r}")
        check(wait_for(row_value(label, held)) is not None,
              f"{typed} typed into {label} is held at {held} ({rows_of(read_tree())[label].get('value')!r})")
        chord(window, "ctrl+z")
        settle()
    # On the Behavior tab the row is above the list's fold.
    strip = find_node(find_node(read_tree(), **{"class": "PellwickProperties", "visible": True}),
                      **{"class": "SysTabControl32"})
    click_node(next(r for r in strip["rows"] if r["label"] == "Behavior"))
    wait_for(lambda t: "Position/size" not in (rows_of(t) or {"Position/size": 1}), what="the Behavior tab shows")
    click_row("Sequence name")
    if wait_for(lambda t: (list_edit(t) or {}).get("focused") and list_edit(t),
                what="the Sequence name row opens its edit box") is not None:
        xdotool("type", "run")
        xdotool("key", "Return")
        settle()
    check(wait_for(row_value("Sequence name", "run")) is not None, "the row shows the typed name")
    check(save_by_keys(modelled), "Ctrl+S writes the sequence name")
    with open(modelled, "rb") as f:
        named = f.read()
    check(b"\nrun\n" in named.replace(b"\r\n", b"\n"), "the saved model names its sequence run")
    chord(window, "ctrl+z")
    settle()
    check(wait_for(row_value("Sequence name", "")) is not None, "Ctrl+Z empties the row")
    check(save_by_keys(modelled), "Ctrl+S writes the step taken back")
    with open(modelled, "rb") as f:
        check(f.read() == unnamed, "Ctrl+Z gives the saved bytes back")
    # The model's effect rows open the effects' own windows (a motion script
    # is for pictures and text only in the HTML5 styles); Escape leaves the
    # model as it was.
    click_node(next(r for r in strip["rows"] if r["label"] == "Effects"))
    wait_for(lambda t: "Sequence name" not in (rows_of(t) or {"Sequence name": 1}), what="the Effects tab shows")
    for label, title, text in (
            ("Motion script", "Pellwick", "For Html5 export, motion scripts can only be applied to images or text."),
            ("Fade/size", "Fade and Size Transitions", ""), ("Spin/rotate", "Rotate and Spin Effects", "")):
        click_row(label)
        button = wait_for(lambda t: find_node(panel_list(t), **{"class": "Button", "text": "...", "visible": True}),
                          what=f"the model's {label} row shows its ... button")
        if button is None:
            continue
        before = {w["title"] for w in read_tree()["windows"] if w["visible"]}
        click_node(button)
        opened = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and w["class"] == "#32770" and
                                          w["title"] not in before), None),
                          what=f"the model's {label} ... opens its window")
        said = " ".join(n["text"] for n in find_nodes(opened or {}, **{"class": "Static"}) if n["text"])
        check(opened is not None and opened["title"] == title and (not text or said == text),
              f"{label}: {title!r} {text!r} ({opened and opened['title']!r} {said[:80]!r})")
        xdotool("key", "Escape")
        check(window_gone(title), f"Escape closes {title!r}")
    # Another kind replaces the property window, the same kind keeps it.
    def panel_now(title):
        return wait_for(lambda t: (lambda p: p if p and p["title"].startswith(title) else None)(
            find_node(t, **{"class": "PellwickProperties", "visible": True})), what=f"the window reads {title!r}")
    kept = panel_now("Imported 3D Object")
    xdotool("mousemove", *at_stage((8, 8)), "click", "1")
    settle()
    empty = panel_now("Nothing Selected")
    chord(window, "ctrl+a")
    settle()
    model_again = panel_now("Imported 3D Object")
    chord(window, "ctrl+a")
    settle()
    refreshed = panel_now("Imported 3D Object")
    handles = [p and p.get("handle") for p in (kept, empty, model_again, refreshed)]
    check(None not in handles and handles[0] != handles[1] != handles[2] == handles[3],
          f"nothing selected and the model again each replace the window; the model again refreshes it ({handles})")
    check(save_by_keys(modelled), "Ctrl+S after the effect windows")
    with open(modelled, "rb") as f:
        check(f.read() == unnamed, "the effect windows left alone change nothing")
close_without_saving(program, window)
finish()
