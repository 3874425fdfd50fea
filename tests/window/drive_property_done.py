#!/usr/bin/env python3
"""The property window's rows as a user works them, each by the mouse or the
keys the other walks leave out, on a document of one rectangle and on a list
box.

The rows the window tree gives are the rows the screen shows: each label and
value is drawn inside its own cell, and the values are the rectangle's. A
choice row's drop-down is a pop-up laid over the row's value: Escape closes
it unchanged, Down in it chooses at once. "Position/size" opens Numeric
Transform by the keys alone (Up to the row, Enter). On Behavior, with the
rectangle made a mask, a masking depth typed out of its limits is corrected
with its message; a depth typed and Down takes it and moves on to the next
row; Ctrl+Z undoes it all. The fill
row by the mouse ("...") opens Shape Fill, whose colour with OK is the
rectangle's, on the stage and in the saved document. Enter on the row opens
it again: Tab and the arrows choose a radial gradient, markers are added,
dragged and deleted by the mouse, and the saved document's SVG has the
stops. The list box's items are edited, deleted and moved up and down by
clicks in List Box Items; saved and opened again, the items keep that order.

Usage: drive_property_done.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)

svg = os.path.join(WORK, "rect.svg")
with open(svg, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">'
            '<rect x="100" y="80" width="120" height="90" fill="#3366cc"/></svg>')
document = os.path.join(WORK, "rect.zev")
subprocess.run([PELLWICK, "import", svg, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
PICKER = 1627
HEX, OK = 1696, 1
LABEL_FILL = (247, 242, 242)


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


def selected_row(tree):
    return next((label for label, r in (rows_of(tree) or {}).items() if r.get("selected")), None)


def picker(tree):
    """The shown drop-down of a choice row: (its pop-up window, its combo), or None."""
    for w in tree["windows"]:
        combo = find_node(w, **{"class": "ComboBox", "id": PICKER, "visible": True}) if w["visible"] else None
        if combo is not None:
            return w, combo
    return None


def click_row(label):
    click_node(rows_of(read_tree())[label])
    settle()


def message(text):
    return lambda t: next((w for w in t["windows"] if w["visible"] and find_node(w, text=text)), None)


def message_text(part):
    """A shown window with a text that holds `part`."""
    return lambda t: next((w for w in t["windows"] if w["visible"] and
                           any(part in (n.get("text") or "") for n in find_nodes(w))), None)


def pixel(png, x, y):
    out = subprocess.run(["convert", png, "-format", f"%[fx:int(255*p{{{x},{y}}}.r)],%[fx:int(255*p{{{x},{y}}}.g)],"
                          f"%[fx:int(255*p{{{x},{y}}}.b)]", "info:"], capture_output=True, text=True, check=True)
    return tuple(int(v) for v in out.stdout.split(","))


original = render(document, 1, "original")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
check(stage_shows(window, original, "start"), "the stage shows the document")
STAGE = stage_position(os.path.join(WORK, "start.png"), original)
if STAGE is None:
    sys.exit(1)
xdotool("mousemove", str(STAGE[0] + 160), str(STAGE[1] + 125), "click", "1")
settle()
xdotool("key", "p")
rows = wait_for(lambda t: (rows_of(t) or {}).get("Color/fill") and rows_of(t),
                what="P shows the rectangle's rows") or {}
xdotool("mousemove", "1279", "1023")
settle()

# The tree's texts are the document's: the rectangle's box as the svg gave it.
tree = read_tree()
rows = rows_of(tree) or {}
for label, value in (("Position/size", "(100.0, 80.0)"), ("Is filled", "yes")):
    check(rows.get(label, {}).get("value") == value,
          f"the tree's {label} row holds the rectangle's {value} ({rows.get(label, {}).get('value')!r})")

# And the screen shows them where the tree says: ink in the label cell of
# every row, ink in the value cell of every row with a value and none in a
# value cell the tree gives empty. The label cell is the row's tinted part.
screen = os.path.join(WORK, "screen.png")
subprocess.run(["import", "-window", "root", screen], env=ENV, check=True, timeout=60)
width, height, data = read_ppm(screen)


def at(x, y):
    i = (y * width + x) * 3
    return tuple(data[i:i + 3])


def ink(x0, x1, y0, y1, background):
    """The columns between x0 and x1 that hold a pixel far from the background."""
    found = []
    for x in range(x0, x1):
        if any(sum(abs(a - b) for a, b in zip(at(x, y), background)) > 150 for y in range(y0, y1)):
            found.append(x)
    return found


shown_list = panel_list(tree)
lx, ly, lw, lh = shown_list["rect"] if shown_list else (0, 0, 0, 0)
# A long list shows its scroll bar over the rows' right ends.
bar = next((n for n in (shown_list or {}).get("children", []) if n["class"] == "ScrollBar" and n["visible"]), None)
for row in (shown_list or {}).get("rows", []):
    x, y, w, h = row["rect"]
    if bar:
        w = min(w, bar["rect"][0] - x)
    if y < ly or y + h > ly + lh or row.get("selected"):
        continue  # below the fold, or drawn in the highlight
    # Above the text the label cell is all tint: where the tint ends, the value begins.
    boundary = next((bx for bx in range(x + 1, x + w) if at(bx, y + 1) != LABEL_FILL), None)
    name = row["label"].strip()
    if not check(boundary is not None and boundary > x + 20, f"the {name} row shows its tinted label cell"):
        continue
    label_ink = ink(x + 1, boundary, y + 1, y + h - 2, LABEL_FILL)
    check(bool(label_ink) == bool(name), f"the {name} label is drawn in its cell ({len(label_ink)} columns)")
    if name and label_ink:
        # Text of that length, indented as the label is: a few pixels a letter.
        span = label_ink[-1] - label_ink[0] + 1
        indent = len(row["label"]) - len(name)
        check(4 * len(name) <= span <= 11 * len(name) and abs(label_ink[0] - x - 3 - 4 * indent) <= 5,
              f"the {name} label's ink is as wide as its {len(name)} letters ({span} px from x+{label_ink[0] - x})")
    value = row["value"]
    if value.startswith("#"):
        # A colour row shows its colour, not its text.
        seen = at(x + w - 12, y + h // 2)
        rgb = int(value[1:]) & 0xFFFFFF
        check(seen == (rgb >> 16, (rgb >> 8) & 255, rgb & 255), f"the {name} swatch is {value} ({seen})")
        continue
    value_ink = ink(boundary + 1, x + w - 2, y + 1, y + h - 2, (255, 255, 255))
    check(bool(value_ink) == bool(value), f"the {name} value {value!r} is drawn in its cell ({len(value_ink)} columns)")
    if value and value_ink:
        span = value_ink[-1] - value_ink[0] + 1
        check(4 * len(value) <= span <= 11 * len(value) and value_ink[0] - boundary <= 8,
              f"the {name} value's ink is as wide as {value!r} ({span} px from the cell's left +{value_ink[0] - boundary})")

# A choice row's drop-down is a pop-up of its own laid over the row's value.
# Escape closes it and leaves the row; Down in it chooses at once, and
# Ctrl+Z takes the choice back.
click_row("Line width")
shown = wait_for(picker, what="a click on Line width lays its drop-down over the row")
if shown is not None:
    popup, combo = shown
    row = rows_of(read_tree())["Line width"]
    check(popup["class"] != "PellwickPropertyList" and abs(popup["rect"][1] - row["rect"][1]) <= 2 and
          row["rect"][0] + 20 < popup["rect"][0] < row["rect"][0] + row["rect"][2] and
          popup["rect"][0] + popup["rect"][2] <= row["rect"][0] + row["rect"][2] + 1,
          f"the drop-down lies on the row's value ({popup['rect']} over {row['rect']})")
    check(combo.get("focused"), "and has the keyboard")
    # With the keys (and the pointer) on it the box is drawn flat and raised:
    # the shadow at its top left, the highlight at its bottom right, a ring of
    # the face colour inside.
    cw, _, shot = read_ppm(screenshot("root", "picker"))
    x, y, w, h = combo["rect"]
    corners = [tuple(shot[(py * cw + px) * 3:(py * cw + px) * 3 + 3]) for px, py in ((x, y), (x + w - 1, y + h - 1), (x + 1, y + 1))]
    check(corners == [(160, 160, 160), (255, 255, 255), (240, 240, 240)],
          f"the focused drop-down shows its flat, raised border ({corners})")
    before = row["value"]
    xdotool("key", "Escape")
    check(wait_for(lambda t: picker(t) is None) is not None, "Escape closes the drop-down")
    check(row_value("Line width", before)(read_tree()), "and leaves the row as it was")
    check(wait_for(lambda t: (panel_list(t) or {}).get("focused")) is not None, "the list has the keys again")
    click_row("Line width")
    if wait_for(picker, what="a second click opens the drop-down again") is not None:
        xdotool("key", "Down")
        check(wait_for(lambda t: picker(t) is None and not row_value("Line width", before)(t)) is not None,
              "Down in the drop-down chooses the next width at once and closes it")
        chord(window, "ctrl+z")
        settle()
        check(wait_for(row_value("Line width", before)) is not None, "Ctrl+Z gives the row its width back")

# "Position/size" by keys: Up from Is filled (its drop-down closed by
# Escape) to its row, Enter opens Numeric Transform.
click_row("Is filled")
if wait_for(picker, what="the Is filled row opens its drop-down") is not None:
    xdotool("key", "Escape")
    check(wait_for(lambda t: picker(t) is None and (panel_list(t) or {}).get("focused")) is not None,
          "Escape closes it and leaves the keys in the list")
    # With no editor open Escape is still the list's: the window stays.
    xdotool("key", "Escape")
    settle()
    check(wait_for(lambda t: (panel_list(t) or {}).get("focused")) is not None,
          "a second Escape leaves the property window open, the keys in its list")
    xdotool("key", "Up")
    check(wait_for(lambda t: selected_row(t) == "Position/size") is not None, "Up selects Position/size")
    xdotool("key", "Return")
    if tree_window("Numeric Transform", what="Enter on Position/size opens Numeric Transform") is not None:
        # Its caption's button: the window may have taken the keys.
        check(close_by_caption("Numeric Transform"), "the caption's button closes Numeric Transform")
        settle()

# On the Behavior tab the rectangle becomes a mask. -20000 typed into its
# masking depth and Enter give the lower limit's message and the row takes
# the limit; 7 typed and Down take 7 and select the next row. Ctrl+Z takes
# it all back.
panel = find_node(read_tree(), **{"class": "PellwickProperties", "visible": True})
tabs = {r["label"]: r for r in (find_node(panel, **{"class": "SysTabControl32"}) or {}).get("rows", [])}
if check("Behavior" in tabs, "the window has its Behavior tab"):
    click_node(tabs["Behavior"])
    settle()
    behavior = wait_for(lambda t: (rows_of(t) or {}).get("Is a mask") and rows_of(t),
                        what="the Behavior tab lists its rows") or {}
    if choose_in_row(rows_of, "Is a mask", "yes"):
        click_row("Masking depth")
        if wait_for(lambda t: (list_edit(t) or {}).get("focused"), what="Masking depth opens its edit box") is not None:
            xdotool("type", "--", "-20000")
            xdotool("key", "Return")
            if wait_for(message("Value cannot be less than 0"), what="-20000 is refused with the lower limit") is not None:
                settle()
                xdotool("key", "Return")
                settle()
            check(wait_for(row_value("Masking depth", "0")) is not None, "the row takes the limit")
        click_row("Masking depth")
        if wait_for(lambda t: (list_edit(t) or {}).get("focused"), what="Masking depth opens its edit box again"):
            xdotool("type", "7")
            xdotool("key", "Down")
            settle()
            check(wait_for(lambda t: row_value("Masking depth", "7")(t) and selected_row(t) == "Ease in/out")
                  is not None,
                  f"Down takes 7 and selects Ease in/out ({selected_row(read_tree())!r}, "
                  f"{(rows_of(read_tree()) or {}).get('Masking depth', {}).get('value')!r})")
        for _ in range(4):
            if row_value("Is a mask", "no")(read_tree()):
                break
            chord(window, "ctrl+z")
            settle()
        check(wait_for(row_value("Is a mask", "no")) is not None, "Ctrl+Z takes the mask back")
        xdotool("mousemove", "1279", "1023")
        check(stage_shows(window, original, "back-stage"), "and the stage shows the rectangle as it was")
    click_node(tabs["All"])
    settle()
    wait_for(lambda t: "Color/fill" in (rows_of(t) or {}), what="the All tab lists every row again")

# The fill by the mouse: the row's "..." opens Shape Fill, a green typed into
# its hex box with OK fills the rectangle, on the stage and once saved.
click_row("Color/fill")
button = wait_for(lambda t: find_node(panel_list(t), **{"class": "Button", "text": "...", "visible": True}),
                  what="Color/fill shows its ... button")
if button is not None:
    click_node(button)
    fill = tree_window("Shape Fill", what="... opens Shape Fill")
    if fill is not None:
        click_node(find_node(fill, id=HEX, visible=True))
        settle()
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", "#00CC00")
        settle()
        wait_for(lambda t: (find_node(tree_window("Shape Fill", 5), id=HEX) or {}).get("text", "").upper() == "#00CC00",
                 what="the hex box shows #00CC00")
        click_node(find_node(tree_window("Shape Fill"), id=OK))
        check(window_gone("Shape Fill"), "OK ends Shape Fill")
        settle()
        xdotool("mousemove", "1279", "1023")
        settle()
        stage = screenshot(window, "green-stage")
        seen = pixel(stage, STAGE[0] + 160, STAGE[1] + 125)
        check(seen == (0, 0xCC, 0), f"the stage shows the rectangle green ({seen})")
        check(save_by_keys(document), "Ctrl+S writes the green rectangle")
        saved = render(document, 1, "green")
        check(pixel(saved, 160, 125) == (0, 0xCC, 0), f"the saved rectangle is green ({pixel(saved, 160, 125)})")


def focus_by_tab(dialog, text, tries=30):
    """Tab until the control of that text has the keys; whether it came."""
    for _ in range(tries):
        focused = find_node(tree_window(dialog, 5), focused=True)
        if focused is not None and focused.get("text") == text:
            return True
        xdotool("key", "Tab")
        settle()
    return check(False, f"Tab reaches {text} in {dialog}")


def control_node(dialog, control):
    return find_node(tree_window(dialog, 5), id=control, visible=True)


# The gradient page by keys, its markers by the mouse: Enter on the fill row
# opens Shape Fill; Tab and Down choose Gradient color and Radial; a marker
# added at the middle is dragged to a third and a second one added and
# deleted; Tab to Apply and Enter. The saved document's SVG has the three
# stops, its render a radial fill.
FILL_SOLID, FILL_GRADIENT, LINEAR, RADIAL, SLIDER, PLUS, MINUS = 403, 1153, 1196, 1197, 1191, 1201, 1195
click_row("Color/fill")
xdotool("key", "Return")
if tree_window("Shape Fill", what="Enter on Color/fill opens Shape Fill again") is not None:
    if focus_by_tab("Shape Fill", "Solid color"):
        xdotool("key", "Down")
        settle()
    if wait_for(lambda t: (control_node("Shape Fill", FILL_GRADIENT) or {}).get("checked") and
                control_node("Shape Fill", RADIAL), what="Down chooses Gradient color and shows its page") is not None:
        for _ in range(30):
            focused = find_node(tree_window("Shape Fill", 5), focused=True) or {}
            if focused.get("id") in (LINEAR, RADIAL):
                break
            xdotool("key", "Tab")
            settle()
        for _ in range(2):
            if (control_node("Shape Fill", RADIAL) or {}).get("checked"):
                break
            xdotool("key", "Down")
            settle()
        check((control_node("Shape Fill", RADIAL) or {}).get("checked"), "the keys choose Radial")
        bar = control_node("Shape Fill", SLIDER)
        if check(bar is not None, "the page shows its marker bar"):
            bx, by, bw, bh = bar["rect"]
            y = str(by + bh // 2)
            click_node(control_node("Shape Fill", PLUS))
            xdotool("mousemove", str(bx + bw // 2), y, "click", "1")
            settle()
            xdotool("mousemove", str(bx + bw // 2), y, "mousedown", "1")
            xdotool("mousemove", str(bx + bw * 2 // 5), y)
            xdotool("mousemove", str(bx + bw // 3), y, "mouseup", "1")
            settle()
            click_node(control_node("Shape Fill", PLUS))
            xdotool("mousemove", str(bx + bw * 4 // 5), y, "click", "1")
            settle()
            click_node(control_node("Shape Fill", MINUS))
            if wait_for(message_text("delete the selected color pointer"), 10,
                        what="- asks before it deletes the marker") is not None:
                settle()
                xdotool("key", "Return")
                settle()
        if focus_by_tab("Shape Fill", "Apply"):
            xdotool("key", "Return")
        check(window_gone("Shape Fill"), "Enter on Apply ends Shape Fill")
        check(wait_for(row_value("Color/fill", "gradient")) is not None, "the Color/fill row shows gradient")
        check(save_by_keys(document), "Ctrl+S writes the gradient")
        vector = os.path.join(WORK, "gradient.svg")
        exported = subprocess.run([PELLWICK, "export", document, "--svg", "-o", vector], env=ENV, capture_output=True,
                                  text=True, timeout=60)
        text = open(vector).read() if exported.returncode == 0 and os.path.exists(vector) else ""
        stops = [float(v) for v in re.findall(r'<stop offset="([0-9.]+)"', text)]
        check("<radialGradient" in text and len(stops) == 3 and stops[0] == 0 and stops[2] == 1 and
              0.2 <= stops[1] <= 0.45, f"the saved fill is radial with the moved middle stop ({stops})")
        radial = render(document, 1, "radial")
        middle, corner = pixel(radial, 160, 125), pixel(radial, 104, 84)
        check(middle != corner, f"its render changes from the middle outwards ({middle}, {corner})")
close_without_saving(program, window)

# The list box's items by clicks: two added, one edited, one deleted, one
# moved up and one down; saved and opened again, the items keep that order.
LIST_BOX = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "window", "properties",
                        "listbox.zev")
listed = os.path.join(WORK, "listbox.zev")
shutil.copy(LIST_BOX, listed)
ADD, EDIT, DELETE, UP, DOWN, ITEMS, NAME = 1237, 1240, 1236, 1238, 1239, 1716, 1646


def items_row(program_window):
    chord(program_window, "ctrl+a")
    settle()
    xdotool("key", "p")
    return wait_for(lambda t: (rows_of(t) or {}).get("Items"), what="P on the list box shows its Items row")


def items_dialog():
    return tree_window("List Box Items", 5)


def listed_items():
    items = find_node(items_dialog(), id=ITEMS)
    return [r["label"] for r in (items or {}).get("rows", [])]


def press(control):
    click_node(find_node(items_dialog(), id=control))
    settle()


def pick(name):
    items = find_node(items_dialog(), id=ITEMS)
    row = next((r for r in (items or {}).get("rows", []) if r["label"] == name), None)
    if check(row is not None, f"List Box Items lists {name}"):
        click_node(row)
        settle()


def name_item(text):
    item = tree_window("List Item", what="List Item asks for the item")
    if item is not None:
        click_node(find_node(item, id=NAME))
        settle()
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", text)
        xdotool("key", "Return")
        check(window_gone("List Item"), "Enter ends List Item")
        settle()


program, window = open_document(listed)
items = items_row(window)
if items is not None:
    click_node(items)
    settle()
    button = wait_for(lambda t: find_node(panel_list(t), **{"class": "Button", "text": "...", "visible": True}),
                      what="the Items row shows its ... button")
    if button is not None:
        click_node(button)
        if tree_window("List Box Items", what="... opens List Box Items") is not None:
            for name in ("Plum", "Fig"):
                press(ADD)
                name_item(name)
            check(listed_items() == ["Pear", "Plum", "Fig"], f"two items added ({listed_items()})")
            pick("Pear")
            press(EDIT)
            name_item("Pearl")
            check(listed_items() == ["Pearl", "Plum", "Fig"], f"Edit renames the first ({listed_items()})")
            pick("Fig")
            press(UP)
            check(listed_items() == ["Pearl", "Fig", "Plum"], f"Up moves Fig up ({listed_items()})")
            pick("Plum")
            press(DELETE)
            if showing("Pellwick"):
                xdotool("key", "Return")
                settle()
            check(wait_for(lambda t: listed_items() == ["Pearl", "Fig"], 10) is not None,
                  f"Delete takes Plum out ({listed_items()})")
            pick("Pearl")
            press(DOWN)
            check(listed_items() == ["Fig", "Pearl"], f"Down moves Pearl down ({listed_items()})")
            click_node(find_node(items_dialog(), id=OK))
            check(window_gone("List Box Items"), "OK ends List Box Items")
    check(wait_for(row_value("Items", "Fig, Pearl")) is not None, "the Items row lists the items in their order")
    check(save_by_keys(listed), "Ctrl+S writes the list box")
close_without_saving(program, window)

program, window = open_document(listed)
items = items_row(window)
check(items is not None and items["value"] == "Fig, Pearl",
      f"opened again, the list box keeps the items in order ({items and items['value']!r})")
close_without_saving(program, window)
finish()
