#!/usr/bin/env python3
"""The property window, as a user works it, on a document of one rectangle.

A click selects the rectangle and P opens the property window: its list shows
the rows of a drawn shape (position, fill, line) in the window tree. The
Position/size row's "..." opens Numeric Transform: a new X typed there and
Apply moves the rectangle on the stage and the row follows; Ctrl+Z puts it
back (stage and row); a typed X left without Apply moves nothing. Typed again and saved with Ctrl+S, the
move is in the saved document: its render has the rectangle at the new X, and
the stage equals that render. The headings (Look, Effects, Behavior) stand
above their rows, indented by two blanks, and a click on one opens no
editor. The rows follow the selection's clicks; the Is filled row
works by keyboard (the borderless rectangle refuses to lose its fill). Last, the
rectangle becomes a movie clip and Ctrl+F enters it: the window follows into
the clip's timeline, where Ctrl+A shows the rectangle again.

Usage: drive_properties.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)

# One blue rectangle at (100, 80), 120 by 90, as a document of its own.
svg = os.path.join(WORK, "rect.svg")
with open(svg, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">'
            '<rect x="100" y="80" width="120" height="90" fill="#3366cc"/></svg>')
document = os.path.join(WORK, "rect.zev")
subprocess.run([PELLWICK, "import", svg, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)


def box(png):
    """The drawn part of a render: (left, top, width, height)."""
    out = subprocess.run(["convert", png, "-format", "%@", "info:"], capture_output=True, text=True,
                         check=True).stdout
    size, x, y = out.split("+")
    w, h = size.split("x")
    return int(x), int(y), int(w), int(h)


def rows_of(tree):
    """The property list's rows by label (leading blanks dropped), or None."""
    lists = [n for n in find_nodes(tree, **{"class": "PellwickPropertyList"}) if n.get("visible")]
    if not lists or not lists[0].get("rows"):
        return None
    return {r["label"].strip(): r for r in lists[0]["rows"]}


def nothing_selected(tree):
    """The property window of nothing: its own caption, no rows."""
    return any(w["class"] == "PellwickProperties" and w["visible"] and w["title"] == "Nothing Selected"
               for w in tree["windows"]) and rows_of(tree) is None


def row_value(label, value):
    return lambda tree: (rows_of(tree) or {}).get(label, {}).get("value") == value


def position(x, y):
    return f"({x:.1f}, {y:.1f})"


def type_x(value, apply=True):
    """The Position/size row's "..." opens Numeric Transform; the value typed
    into its X field, then Apply or not; the window is closed again."""
    click_node(rows_of(read_tree())["Position/size"])
    settle()
    button = wait_for(lambda t: find_node(t, **{"class": "Button", "text": "...", "visible": True}),
                      what="Position/size shows its ... button")
    if button is None:
        return False
    click_node(button)
    numeric = tree_window("Numeric Transform", what="the ... button opens Numeric Transform")
    x_field = find_node(numeric, id=1431) if numeric else None
    if not check(x_field is not None, "Numeric Transform has its X field"):
        return False
    check(x_field.get("text") == "100.0", f"the X field starts from the rectangle's place ({x_field.get('text')!r})")
    retype(x_field, value)
    if apply:
        click_node(find_node(tree_window("Numeric Transform"), text="Apply"))
        settle()
    # Closed by its caption's button: its X field has the keys.
    check(close_by_caption("Numeric Transform"), "the caption's button closes Numeric Transform")
    settle()
    return True


original = render(document, 1, "original")
check(box(original) == (100, 80, 120, 90), f"the render shows the rectangle ({box(original)})")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
check(stage_shows(window, original, "start"), "the stage shows the document")
STAGE = stage_position(os.path.join(WORK, "start.png"), original)
if STAGE is None:
    sys.exit(1)

# A click on the rectangle, then P.
xdotool("mousemove", str(STAGE[0] + 160), str(STAGE[1] + 125), "click", "1")
settle()
xdotool("key", "p")
panel = wait_for(lambda t: find_node(t, **{"class": "PellwickProperties", "visible": True}),
                 what="P shows the property window")
settle()
rows = wait_for(rows_of, what="the property window lists rows") or {}
shown = {label: r["value"] for label, r in rows.items()}
print("rows:", shown)
for label, value in [("Position/size", position(100, 80)), ("Is filled", "yes")]:
    check(shown.get(label) == value, f"the {label} row shows {value} ({shown.get(label)!r})")
# The fill as a colour text: opacity 255 and the rectangle's blue.
fill = "#" + str(0xFF3366CC)
check(shown.get("Color/fill") == fill, f"the Color/fill row holds the rectangle's colour ({shown.get('Color/fill')!r})")
check("Line color" in shown, "a Line color row shows")
# What the tree says is what the screen shows: the fill row's swatch is the
# rectangle's blue, the Look heading's value column is white.
screen = os.path.join(WORK, "screen.png")
subprocess.run(["import", "-window", "root", screen], env=ENV, check=True, timeout=60)


def screen_pixel(x, y):
    out = subprocess.run(["convert", screen, "-format", f"%[fx:int(255*p{{{x},{y}}}.r)],"
                          f"%[fx:int(255*p{{{x},{y}}}.g)],%[fx:int(255*p{{{x},{y}}}.b)]", "info:"],
                         capture_output=True, text=True, check=True).stdout
    return tuple(int(v) for v in out.split(","))


for label, colour in (("Color/fill", (0x33, 0x66, 0xCC)), ("Look", (255, 255, 255))):
    x, y, w, h = rows[label]["rect"]
    # Within the value column, clear of the scroll bar a long list shows at its right.
    seen = screen_pixel(x + (w * 3) // 4, y + h // 2)
    check(seen == colour, f"the {label} row's value column shows {colour} on the screen ({seen})")

# The headings group the rows by the indent of those under them, and open
# no editor: after a click on Look the list shows no edit box, drop-down or
# "..." button.
shown_list = next(n for n in find_nodes(read_tree(), **{"class": "PellwickPropertyList"}) if n.get("visible"))
labels = [r["label"] for r in shown_list["rows"]]
headings = [label for label in labels if not label.startswith(" ")]
check(headings == ["Look", "Effects", "Behavior"] and all(label.startswith("  ") and label[2] != " "
                                                          for label in labels if label not in headings),
      f"the headings stand out, their rows indented by two blanks ({labels})")
click_node(rows["Look"])
settle()
editors = lambda t: [n for pl in find_nodes(t, **{"class": "PellwickPropertyList"}) if pl.get("visible")
                     for n in find_nodes(pl, visible=True) if n.get("class") in ("Edit", "ComboBox")
                     or (n.get("class") == "Button" and n.get("text") == "...")]
check(not editors(read_tree()), f"a click on the Look heading opens no editor ({editors(read_tree())})")

# A typed X left without Apply: the row and the stage keep the rectangle where it is.
if type_x("375", apply=False):
    check(row_value("Position/size", position(100, 80))(read_tree()), "without Apply the row keeps the place")
    check(stage_shows(window, original, "escaped-stage"), "without Apply the stage keeps the rectangle")

# X = 150 and Apply moves the rectangle; Ctrl+Z puts it back.
if type_x("150"):
    check(wait_for(row_value("Position/size", position(150, 80))) is not None, "Apply: the row shows x 150")
    moved_stage = screenshot(window, "moved-stage")
    check(not stage_matches(moved_stage, original), "Apply: the rectangle left its place on the stage")
    chord(window, "ctrl+z")
    settle()
    check(wait_for(row_value("Position/size", position(100, 80))) is not None, "Ctrl+Z: the row shows x 100 again")
    check(stage_shows(window, original, "undone-stage"), "Ctrl+Z: the stage shows the rectangle where it was")

# Again, then saved: the saved document has the rectangle at x = 150.
if type_x("150"):
    check(wait_for(row_value("Position/size", position(150, 80))) is not None, "the row shows x 150 again")
    check(save_by_keys(document), "Ctrl+S writes the moved document")
    moved = render(document, 1, "moved")
    check(box(moved) == (150, 80, 120, 90), f"the saved document has the rectangle at x 150 ({box(moved)})")
    check(stage_shows(window, moved, "saved-stage"), "the stage equals the saved document's render")

# The window follows the selection: a click on an empty place shows the
# window of nothing, a click on the rectangle the rectangle's rows again.
xdotool("mousemove", str(STAGE[0] + 350), str(STAGE[1] + 260), "click", "1")
settle()
check(wait_for(nothing_selected) is not None, "a click on an empty place shows the empty window")
xdotool("mousemove", str(STAGE[0] + 210), str(STAGE[1] + 125), "click", "1")
settle()
check(wait_for(row_value("Position/size", position(150, 80))) is not None,
      "a click on the rectangle shows its place again")
panels = lambda t: [w for w in t["windows"] if w["class"] == "PellwickProperties" and w["visible"]]

# A second key frame (Ctrl+B, a blank one) has nothing selected: the window
# stays open and empties; back on the first (Page Up) and a click, it shows
# the rectangle again.
chord(window, "ctrl+b")
settle()
check(wait_for(lambda t: len(panels(t)) == 1 and nothing_selected(t)) is not None,
      "on a new blank key frame the property window stays open, empty")
chord(window, "Prior")
settle()


def status_shows(text):
    """Some label of the main window (the status bar's) holds `text`."""
    def holds(node):
        return text in (node.get("text") or "") or any(holds(child) for child in node.get("children", []))
    return lambda tree: any(holds(w) for w in tree["windows"])


check(wait_for(status_shows("Key frame 1 ")) is not None, "Page Up goes back to the first key frame")
back = lambda t: len(panels(t)) == 1 and row_value("Position/size", position(150, 80))(t)
xdotool("mousemove", str(STAGE[0] + 210), str(STAGE[1] + 125), "click", "1")
settle()
# A click that comes while the frame is still being shown is sometimes not
# taken (noted for a later look); a user clicks again.
if wait_for(back, timeout=8) is None:
    xdotool("click", "1")
    settle()
check(wait_for(back) is not None, "back on the first key frame a click shows the rectangle's place")

# The "Is filled" row by keyboard: a click opens its drop-down on "yes", Up
# picks "no". The rectangle has no border, so the program refuses to leave it
# without fill; after the message the row shows "yes" again.
click_node(rows_of(read_tree())["Is filled"])
settle()
combo = wait_for(lambda t: next((c for c in find_nodes(t, **{"class": "ComboBox", "visible": True})
                                 if c.get("focused")), None), what="a click on Is filled opens its drop-down")
if combo is not None:
    xdotool("key", "Up")
    answer_message("No fill with no border is not allowed.",
                   "Up picks no: the program says a shape needs a fill or a border")
    check(wait_for(row_value("Is filled", "yes")) is not None, "after the refusal the Is filled row shows yes")
    check(stage_shows(window, moved, "refused-stage"), "the rectangle stays filled")

# Into a movie clip: the rectangle becomes a clip (the Objects menu's last
# entry) and the window shows the clip; Ctrl+F enters the clip's own
# timeline and the window, still open, leaves the clip for what the clip's
# timeline has; Ctrl+A there shows the rectangle inside.
xdotool("mousemove", str(STAGE[0] + 210), str(STAGE[1] + 125), "click", "1")
settle()
check(wait_for(row_value("Position/size", position(150, 80))) is not None,
      "the rectangle is selected before it becomes a clip")
for key in ("F10", "Right", "Right", "Right", "Up", "Return"):
    xdotool("key", key)
    settle(0.8)
clip_window = lambda t: len(panels(t)) == 1 and panels(t)[0]["title"].startswith("Movie Clip")
check(wait_for(clip_window) is not None, "the clip that replaced the rectangle shows in the window, still open")
chord(window, "ctrl+f")
settle()
check(wait_for(lambda t: len(panels(t)) == 1 and not clip_window(t)) is not None,
      "entering the clip: the window stays open and no longer shows the clip")
chord(window, "ctrl+a")
settle()
inside = wait_for(lambda t: len(panels(t)) == 1 and row_value("Is filled", "yes")(t) and t,
                  what="Ctrl+A inside the clip shows the rectangle's rows")
if inside is not None:
    shown = {label: r["value"] for label, r in rows_of(inside).items()}
    check(shown.get("Color/fill") == fill and shown.get("Name") != "mc1" and "Is closed" in shown,
          f"inside the clip the rows are the rectangle's ({shown})")

close_without_saving(program, window)
finish()
