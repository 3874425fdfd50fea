#!/usr/bin/env python3
"""The movie overview's tree on a real X server, used as a user uses it.

Opens SCORE.zev (objects S1, S2, S3 in key frame 1) and shows the overview
with Alt+F3. Each row shows its kind's picture; the current key frame's row
carries the frame marker. A shape filled with a picture shows the picture-fill picture on
its rows of the overview and of the List of Objects (and the colour page's
dropper over it takes the pixel shown, transparency 0), and a drawn shape, a
text, a movie clip, a button and a symbol their kinds' pictures there. The find
button with "S2" highlights S2's row and selects it, and S2 selected on the
stage shows the selection tick beside its row; a Ctrl+click on S3's row (the
row above) adds S3 on the stage, so both rows carry the tick. The edit
button on the document's row shows the movie's menu at the screen's
(250, 100), with only its size, colour and speed on. A name no row has
is "Not found". Frames > Next Frame, clicked in the menu, moves the frame
marker down a row.

Usage: drive_controls_overview.py PELLWICK XVFB_DIR WORK_DIR SCORE.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, SCORE = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

MATCH = bytes((255, 225, 180))
TICK = bytes((32, 32, 32))


# Rows of score.zev and their cells in the strip of row pictures.
PICTURES = {"document": 37, "main movie": 35, "key frame": 10, "objects": 13, "drawn shape": 14}


def ticks_right_of(shot, right):
    """Bands of tick pixels right of the labels (x past `right`)."""
    return bands([(x, y) for x, y in where(shot, TICK) if right < x <= right + 16])


def hidden_unticked(overview, right):
    """Ctrl+H hides the selected S3 and S2, which leaves nothing selected:
    the overview drops their ticks at once."""
    chord(window, "ctrl+h")
    settle(1)
    ticks = ticks_right_of(screenshot(overview, "hidden"), right)
    check(ticks == [], f"hidden, S3 and S2 lose their ticks ({ticks})")
    chord(window, "ctrl+h")
    settle()


document = os.path.join(WORK, "score.zev")
shutil.copy(SCORE, document)
program, window = open_document(document)
xdotool("mousemove", "--window", window, "600", "150", "click", "1")  # the work area: the main window's keys
settle()
xdotool("key", "alt+F3")
overview = find_window("Movie Overview", timeout=15)
if overview is None:  # the keys reached the window before it was ready for them
    xdotool("mousemove", "--window", window, "600", "150", "click", "1")
    settle()
    xdotool("key", "alt+F3")
    overview = find_window("Movie Overview", timeout=15)
if check(overview is not None, "Alt+F3 opens the Movie Overview"):
    settle()
    overview = find_window("Movie Overview", timeout=5)
    # A loaded machine paints late: wait for the tree's marker.
    deadline = time.time() + 15
    shot = screenshot(overview, "overview")
    while not where(shot, FRAME_MARKER) and time.time() < deadline:
        settle()
        shot = screenshot(overview, "overview")
    check(len(bands(where(shot, FRAME_MARKER))) == 1, "one row, the current key frame's, carries the frame marker")
    # Each row shows its kind's picture: the strip's cell, left of the label.
    places = row_picture_places(shot, *PICTURES.values())
    found = {name: places[index] for name, index in PICTURES.items()}
    for name, places in found.items():
        check(len(places) >= 1, f"the {name} row shows its picture ({places})")
    marker_rows = bands(where(shot, FRAME_MARKER))
    if marker_rows and found["key frame"]:
        top, bottom = marker_rows[0]
        check(any(y <= top and bottom <= y + 15 for _, y in found["key frame"]),
              "the current key frame's picture is on the marker's row")
    check(not where(shot, MATCH), "nothing is highlighted before a search")

    width = int(xdotool("getwindowgeometry", "--shell", overview).split("WIDTH=")[1].split()[0])
    xdotool("mousemove", "--window", overview, str(width - 32), "42", "click", "1")
    found = find_window("Find", timeout=10)
    if check(found is not None, "the find button opens Find"):
        settle()
        xdotool("type", "--delay", "20", "S2")
        xdotool("key", "Return")
        settle(1)
        # The match is selected, so drawn as the selection: a press on the
        # frame row shows it unselected, on the highlight.
        marker = bands(where(shot, FRAME_MARKER))[0]
        xdotool("mousemove", "--window", overview, "40", str((marker[0] + marker[1]) // 2), "click", "1")
        settle(1)
        shot = screenshot(overview, "highlighted")
        highlight = where(shot, MATCH)
        rows = bands(highlight)
        check(len(rows) >= 1, f"the search highlights S2's row ({rows})")
        if rows:
            top, bottom = rows[0]
            right = max(x for x, y in highlight if top <= y <= bottom)
            left = min(x for x, y in highlight if top <= y <= bottom)
            row_height = bottom - top + 3
            centre = (top + bottom) // 2
            # A click on S2's row, then Ctrl+click on S3's (the row above).
            xdotool("mousemove", "--window", overview, str(left + 4), str(centre), "click", "1")
            settle(1)
            xdotool("mousemove", "--window", overview, str(left + 4), str(centre - row_height))
            xdotool("keydown", "ctrl", "click", "1", "keyup", "ctrl")
            settle(1)
            shot = screenshot(overview, "two-selected")
            ticks = ticks_right_of(shot, right)
            check(len(ticks) == 2 and ticks[1][0] - ticks[0][0] in range(row_height - 2, row_height + 3),
                  f"S3 and S2 selected on the stage: ticks beside both rows ({ticks})")
            hidden_unticked(overview, right)

        # The current key frame's row: a click selects it alone, a right click
        # offers Rename, and the name typed reaches the saved document.
        points = where(screenshot(overview, "before-rename"), FRAME_MARKER)
        marker = bands(points)[0]
        # On the label, left of the marker (further left lies the row's expand button).
        row_x, row_y = str(min(x for x, _ in points) - 20), str((marker[0] + marker[1]) // 2)
        xdotool("mousemove", "--window", overview, row_x, row_y, "click", "1")
        settle(1)
        xdotool("mousemove", "--window", overview, row_x, row_y, "click", "3")
        settle(1)
        xdotool("key", "r")
        rename = find_window("Rename", timeout=10)
        if check(rename is not None, "the key frame's menu offers Rename..."):
            settle()
            xdotool("type", "--delay", "20", "Opening")
            xdotool("key", "Return")
            settle(1)
            save_by_keys(document)
            saved = open(document, "rb").read().replace(b"\r", b"").decode("latin-1")
            check("$kf$\n$n$\nOpening\n" in saved, "the saved document names the key frame Opening")

    # The edit button on the document's row: the movie's menu at its own place.
    tree = next((n for n in find_nodes(tree_window("Movie Overview", 5) or {}) if n.get("rows")), None)
    top = next((r for r in (tree or {}).get("rows", []) if r["label"] == "score.zev"), None)
    if check(top is not None, "the overview's first row names the document"):
        click_node(top)
        settle()
        click_node(find_node(tree_window("Movie Overview", 5), id=1636))
        menu = wait_for(lambda t: next((m for m in shown_menus(t)), None), 10)
        labels = [r["label"] for r in (menu or {}).get("rows", [])]
        check(menu is not None and menu["rect"][:2] == [250, 100] and "Movie Width/Height..." in labels,
              f"edit on the document's row shows the movie's menu at (250, 100) ({menu and menu['rect']}, {labels})")
        # Of its entries only the three this window serves are on.
        enabled = [r["label"] for r in (menu or {}).get("rows", []) if r.get("value") == "enabled"]
        check(enabled == ["Movie Width/Height...", "Background Color...", "Movie Speed..."],
              f"the movie's menu offers only its size, colour and speed ({enabled})")
        # The load order sits under Advanced, greyed as its entry is.
        advanced = next((r for r in (menu or {}).get("rows", []) if r["label"].strip() == "Advanced"), None)
        check("Order for Loading Resources..." not in labels and advanced is not None
              and advanced.get("value") != "enabled",
              f"Order for Loading Resources... stands under a greyed Advanced ({labels}, {advanced})")
        if menu:
            xdotool("key", "Escape")
            settle()

    # S2 found again and shown unselected, then Find and Escape: the highlight goes.
    def find_button():
        click_node(find_node(tree_window("Movie Overview", 5), id=30117))
        return check(find_window("Find", timeout=10) is not None, "the find button asks for the text")
    if find_button():
        settle()
        xdotool("type", "--delay", "20", "S2")
        xdotool("key", "Return")
        settle(1)
        marker = bands(where(screenshot(overview, "marker-again"), FRAME_MARKER))
        if marker:
            xdotool("mousemove", "--window", overview, "40", str((marker[0][0] + marker[0][1]) // 2), "click", "1")
            settle(1)
        if check(where(screenshot(overview, "before-escape"), MATCH), "the search highlights S2 again") and find_button():
            settle()
            xdotool("key", "Escape")
            # The list repaints after the dialog has gone: wait for it.
            gone = window_gone("Find")
            deadline = time.time() + 10
            while gone and where(screenshot(overview, "after-escape"), MATCH) and time.time() < deadline:
                settle(0.2)
            check(gone and not where(screenshot(overview, "after-escape"), MATCH),
                  "Escape in Find empties the highlight")

    # A name no row has: "Not found".
    click_node(find_node(tree_window("Movie Overview", 5), id=30117))
    if check(find_window("Find", timeout=10) is not None, "the find button asks for the text again"):
        settle()
        xdotool("type", "--delay", "20", "nowhere")
        xdotool("key", "Return")
        check(answer_message("Not found", "a name no row has is not found") is not None, "a name no row has: Not found")

    # Another key frame by a click in the Frames menu: the marker moves to a
    # row further down, still on one row only.
    before = bands(where(screenshot(overview, "marker-before"), FRAME_MARKER))
    xdotool("mousemove", "--window", window, "600", "150", "click", "1")
    settle()
    if check(menu_by_clicks("Frames", "Next Frame"), "Frames > Next Frame is clicked") and before:
        def moved(_):
            after = bands(where(screenshot(overview, "marker-after"), FRAME_MARKER))
            return after if len(after) == 1 and after[0][0] > before[0][1] else None
        check(wait_for(moved, 15) is not None,
              f"the frame marker moves down to the next key frame's row ({before} before)")

close_without_saving(program, window)

OBJECT_TREE = 1366


def object_row(label):
    shown = tree_window("Objects", 15)
    tree = find_node(shown, id=OBJECT_TREE) if shown else None
    return next((r for r in (tree or {}).get("rows", []) if r.get("label") == label), None)


# A drawn shape filled with a picture shows the picture-fill row's picture,
# in the overview and in the List of Objects (F9).
fixtures = os.path.join(os.path.dirname(SCORE), "..", "document")
for name in ("picture-fill.zev", "picture-fill.png"):
    shutil.copy(os.path.join(fixtures, name), os.path.join(WORK, name))
program, window = open_document(os.path.join(WORK, "picture-fill.zev"))
xdotool("mousemove", "--window", window, "600", "150", "click", "1")
settle()
xdotool("key", "alt+F3")


def overview_row(label):
    tree = next((n for n in find_nodes(tree_window("Movie Overview", 1) or {}) if n.get("rows")), None)
    return next((r for r in (tree or {}).get("rows", []) if r["label"] == label), None)


row = wait_for(lambda t: overview_row("S1"), 15)
if check(row is not None, "the overview lists the picture-filled shape S1"):
    settle()
    x, y, w, h = row["rect"]
    places = row_picture_places(screenshot("root", "picture-overview"), 2, region=(x - 40, y - 8, w + 40, h + 16))[2]
    check(places, f"S1's row shows the picture-fill picture ({row['rect']})")
chord(window, "F9")
row = wait_for(lambda t: object_row("S1"), 15)
if check(row is not None, "F9 lists S1 in the List of Objects"):
    settle()
    x, y, w, h = row["rect"]
    places = row_picture_places(screenshot("root", "picture-objects"), 2, region=(x - 40, y - 8, w + 40, h + 16))[2]
    check(places, f"S1's row in the List of Objects shows the picture-fill picture ({row['rect']})")
    # Closed again: the list's state outlasts the program.
    chord(window, "F9")
    check(window_gone("Objects"), "F9 again closes the List of Objects")
# The colour page's dropper over the picture takes the pixel shown there,
# fully opaque.
left, top = first_frame_origin(program, window, os.path.join(WORK, "picture-fill.zev"))
geometry = xdotool("getwindowgeometry", "--shell", window)
at = (left + int(geometry.split("X=")[1].split()[0]) + 45, top + int(geometry.split("Y=")[1].split()[0]) + 35)
xdotool("mousemove", str(at[0]), str(at[1]), "click", "1")
settle()
xdotool("key", "f")
solid = wait_for(lambda t: find_node(t, id=403, visible=True), 20)
if check(solid is not None, "F opens Shape Fill on the picture-filled S1"):
    click_node(solid)
    settle()
    click_node(wait_for(lambda t: find_node(t, id=4139, visible=True), 10))
    settle()
    width, _, rgb = read_ppm(screenshot("root", "picture-pixel"))
    wanted = "#%02X%02X%02X" % tuple(rgb[3 * (at[1] * width + at[0]):3 * (at[1] * width + at[0]) + 3])
    xdotool("mousemove", str(at[0]), str(at[1]), "click", "1")
    hex_box = wait_for(lambda t: (find_node(t, id=1696, visible=True) or {}).get("text", "").upper() == wanted or None,
                       10)
    shown = [(find_node(read_tree(), id=i, visible=True) or {}).get("text") for i in (1696, 400)]
    check(hex_box is not None and shown[1] == "0",
          f"the dropper over the picture takes its pixel {wanted}, transparency 0 ({shown})")
    click_node(wait_for(lambda t: find_node(t, id=1156, visible=True), 10))
    check(window_gone("Shape Fill", 10), "Cancel closes Shape Fill")
close_without_saving(program, window)

# A drawn shape, a text, a movie clip, a button and a symbol each show
# their kind's picture on their List of Objects rows.
KINDS = {"S1": 14, "Walk": 1, "mc1": 3, "btn1": 0, "S5": 14}
kinds = os.path.join(WORK, "kinds.zev")
shutil.copy(os.path.join(os.path.dirname(SCORE), "..", "window", "command-walk.zev"), kinds)
program, window = open_document(kinds)
chord(window, "F9")
if check(wait_for(lambda t: all(object_row(name) for name in KINDS), 15), "F9 lists the objects of every kind"):
    settle()
    rows = {name: object_row(name) for name in KINDS}
    found = row_picture_places(screenshot("root", "kind-objects"), *set(KINDS.values()))
    for name, index in KINDS.items():
        x, y, w, h = rows[name]["rect"]
        check([p for p in found[index] if x - 40 <= p[0] < x + w and y - 8 <= p[1] <= y + h],
              f"{name}'s row in the List of Objects shows picture {index} ({rows[name]['rect']})")
    chord(window, "F9")
    check(window_gone("Objects"), "F9 closes the List of Objects once more")
close_without_saving(program, window)

# A component's name is an instance name: renamed in the List of Objects
# (F9), a name with a blank is refused with the rule's message and the row
# keeps its name; a name that keeps the rule is taken and saved.
components = os.path.join(WORK, "components.zev")
shutil.copy(os.path.join(fixtures, "components.zev"), components)
# The play-list file and the slide picture the document names lie beside it.
for media in ("pics", "media"):
    shutil.copytree(os.path.join(fixtures, media), os.path.join(WORK, media), dirs_exist_ok=True)
program, window = open_document(components)
chord(window, "F9")
def rename_row(label, typed):
    """Two clicks on the row's label text, 6 pixels apart so that they are no
    double click (the second, on the chosen row, opens its editor), the text
    typed over and Return."""
    row = object_row(label)
    if not check(row is not None, f"the List of Objects lists {label}"):
        return False
    x, y, _, h = row["rect"]
    for dx in (56, 62):
        xdotool("mousemove", str(x + dx), str(y + h // 2), "click", "1")
        settle()
    editor = wait_for(lambda t: find_node(find_node(tree_window("Objects", 1) or {}, id=OBJECT_TREE) or {},
                                          **{"class": "Edit"}), 10)
    if not check(editor is not None, f"a click on the chosen {label} row's label edits it"):
        return False
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", "--delay", "20", typed)
    xdotool("key", "Return")
    settle()
    return True


if rename_row("okButton", "my button"):
    check(answer_message("Name must contain no spaces and begin with a character (a-z or A-Z).",
                         "a name with a blank is refused") is not None, "the component's new name keeps the rule")
    check(object_row("okButton") is not None and object_row("my button") is None,
          "the refused name leaves the row as it was")
    if rename_row("okButton", "okGo"):
        check(wait_for(lambda t: object_row("okGo"), 10) is not None, "a name that keeps the rule is taken")
        check(save_by_keys(components), "Ctrl+S saves the renamed component")
        with open(components, "rb") as f:
            check(b"$n$\r\nokGo\r\n" in f.read(), "the saved component carries its new name")
close_without_saving(program, window)
finish()
