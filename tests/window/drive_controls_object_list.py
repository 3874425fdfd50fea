#!/usr/bin/env python3
"""The List of Objects on a real X server, used as a user uses it.

Opens SCORE.zev (objects S1, S2, S3 in key frame 1) and F9 shows the list:
under the root "Objects" one row per object, and a tick beside each object
selected on the stage. A click on a row selects that object on the stage
(one tick), a Ctrl+click adds another (two ticks); a click on the empty work
area clears the stage's selection (no tick) and Ctrl+A there selects every
object (a tick beside each of the three rows); after five Shift+Down moves
of them a click on a row again selects that one object. Cut, Copy and Delete wait for
a selection, "to file" for a copy. The buttons carry their tips; Down, Up,
Ctrl+Down and Ctrl+Up in the tree reorder (the saved levels follow); lock and lock all show their
marker at once (13 pixels further right beside a tick); Ctrl+H greys a
hidden object's row and gives it back; a locked object, still ticked,
leaves Cut, Copy and Delete greyed; keys typed into a row's label stay
there (Delete and P rename, not delete or open properties); a double click
opens the properties. Ctrl+O then opens SCORE with S3 a mask over S2: the
size grip drags the list no smaller than it was made and wider, the tree
widening with it; S3 shows the mask marker, the locked S2 the masked marker
and the lock marker after it; the Copy and Paste buttons add a copy, Delete and Cut
take S1 away (Ctrl+Z, Paste give it back), and "to file" writes the copy to the document named in its prompt. A list dragged
elsewhere opens there again after F9 twice, at the size it was given (kept in
the profile), and its collapse button leaves its title bar at its top right.

Usage: drive_controls_object_list.py PELLWICK XVFB_DIR WORK_DIR SCORE.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, SCORE = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)
TICK = bytes((32, 32, 32))
# The list's Cut, Copy, "to file" and Delete buttons.
BUTTONS = {"Cut": 1369, "Copy": 1370, "to file": 1372, "Delete": 1373, "lock": 1374, "lock all": 1375}

# Where the tree's rows lie in the window, as the program lays the list out.
out = subprocess.run([PELLWICK, "dialog", "455", "--dpi", "96", "--layout", "-o", os.path.join(WORK, "layout.png")],
                     env=ENV, check=True, capture_output=True, text=True, timeout=60).stdout
layout = json.loads(out)
tree = next(c for c in layout["controls"] if c["class"] == "SysTreeView32")
ox, oy = layout["clientOffset"]
row_height = tree["rowHeight"]


def row_y(row):
    """The middle of a row (0: the root) in the window."""
    return oy + tree["rect"][1] + 1 + row * row_height + row_height // 2


def buttons_enabled(wanted, what):
    """Waits until the list's buttons are enabled as `wanted` says (name: bool)."""
    seen = {}

    def state(tree):
        node = next((w for w in tree["windows"] if w["title"] == "Objects" and w["visible"]), None)
        seen.update({name: (find_node(node, id=ident) or {}).get("enabled") for name, ident in BUTTONS.items()})
        return all(seen[name] == on for name, on in wanted.items()) or None
    got = wait_for(state, 10)
    check(got is not None, f"{what}: the list's buttons enabled as {wanted} ({seen})")


def ticks(objects, name, count, timeout=10):
    """The rows with a tick, waiting up to `timeout` for `count` of them."""
    deadline = time.time() + timeout
    while True:
        left, right = ox + tree["rect"][0], ox + tree["rect"][2]
        # Within the tree, and taller than the single-pixel lines of the window's frame.
        found = [b for b in bands([(x, y) for x, y in where(screenshot(objects, name), TICK) if left < x < right])
                 if b[1] - b[0] >= 4]
        if len(found) == count or time.time() > deadline:
            return found
        settle()


TIPS = {1367: "Move Up", 1368: "Move Down", 1369: "Cut", 1370: "Copy", 1371: "Paste", 1372: "Paste to File",
        1373: "Delete", 1374: "Lock/Unlock", 1375: "Lock All/Unlock All", 1626: "Collapse to Title Bar"}
LOCK_BLUE = bytes((48, 128, 224))
# The handles of a locked object.
LOCKED_GREY = bytes((102, 102, 102))


def list_window(tree):
    """The shown list (its title bar, once collapsed, has the same title)."""
    return next((w for w in tree["windows"] if w["title"] == "Objects" and w["visible"] and find_node(w, id=1366)), None)


def labels(tree=None):
    """The tree's rows, top down, as they show."""
    node = find_node(list_window(tree or read_tree()) or {}, id=1366)
    return [r["label"] for r in (node or {}).get("rows", [])]


def rows_become(wanted, what):
    got = wait_for(lambda t: labels(t) == wanted or None, 10)
    check(got is not None, f"{what}: the rows read {wanted} ({labels()})")


def levels():
    """Each object's level in the saved document."""
    with open(document, encoding="latin-1") as f:
        return {n: int(v) for n, v in re.findall(r"\n\$n\$\n(S\d)\n(?:.*\n){1,6}?\$l\$\n(\d+)", f.read())}


def lock_marks(objects, name, rows, timeout=5):
    """The left edge of the lock marker in each row that shows one, by row
    (1: the first object), waiting up to `timeout` for those `rows`."""
    deadline = time.time() + timeout
    while True:
        found = {}
        for x, y in where(screenshot(objects, name), LOCK_BLUE):
            row = (y - oy - tree["rect"][1] - 1) // row_height
            found[row] = min(found.get(row, x), x)
        if sorted(found) == rows or time.time() > deadline:
            return found
        settle()


def press(ident):
    click_node(find_node(wait_for(list_window), id=ident))
    settle()


def more_of_the_list(objects):
    """Tips, the order and lock buttons and keys, a double click, the
    window's place kept over F9 twice, and the collapse button."""
    node = wait_for(list_window)
    tips = {i: (find_node(node, id=i) or {}).get("tip") for i in TIPS}
    check(tips == TIPS, f"the list's buttons carry their tips ({tips})")
    start_rows = labels()
    check(start_rows == ["Objects", "S3", "S2", "S1"], f"the top-most object first ({start_rows})")
    # The tool windows' list font: 8 points ("nFontSize"), weight 500.
    font = (find_node(node, id=1366) or {}).get("font") or {}
    check((font.get("height"), font.get("weight")) == (-11, 500), f"the tree is in the interface font ({font})")
    press(1368)
    rows_become(["Objects", "S3", "S1", "S2"], "Down sends the selected S2 backward")
    check(save_by_keys(document), "Ctrl+S from the list saves the document")
    check(levels() == {"S1": 1, "S2": 0, "S3": 2}, f"the saved levels follow ({levels()})")
    press(1367)
    rows_become(["Objects", "S3", "S2", "S1"], "Up brings S2 forward again")
    xdotool("mousemove", "--window", objects, label_x, str(row_y(2)), "click", "1")
    settle()
    xdotool("key", "ctrl+Down")
    settle()
    rows_become(["Objects", "S3", "S1", "S2"], "Ctrl+Down in the tree sends S2 backward")
    xdotool("key", "ctrl+Up")
    settle()
    rows_become(["Objects", "S3", "S2", "S1"], "Ctrl+Up in the tree brings it forward")
    handles_grey = len(where(screenshot(window, "unlocked-stage"), LOCKED_GREY))
    press(1374)
    locked = lock_marks(objects, "locked", [2])
    check(list(locked) == [2], f"lock marks the selected S2 alone ({locked})")
    # Still ticked, but a locked object is not one the commands act on.
    buttons_enabled({"Cut": False, "Copy": False, "Delete": False, "lock": True}, "the selected S2 locked")
    # The locked circle's eight point handles are drawn grey.
    locked_grey = len(where(screenshot(window, "locked-stage"), LOCKED_GREY))
    check(locked_grey - handles_grey >= 8 * 8, f"the locked S2's handles turn grey ({handles_grey} -> {locked_grey})")
    xdotool(*work_area)
    settle(1)
    unselected = lock_marks(objects, "locked-unselected", [2])
    check(list(unselected) == [2] and locked.get(2, 0) - unselected[2] == 13,
          f"without the tick the lock marker stands 13 pixels further left ({locked} -> {unselected})")
    buttons_enabled({"lock": False, "lock all": True}, "nothing selected")
    press(1375)
    all_locked = lock_marks(objects, "all-locked", [1, 2, 3])
    check(sorted(all_locked) == [1, 2, 3], f"lock all locks every object ({all_locked})")
    press(1375)
    unlocked = lock_marks(objects, "all-unlocked", [])
    check(unlocked == {}, f"lock all again unlocks every object ({unlocked})")
    hidden_grey(objects)
    renamed_by_keys(objects)
    shown = find_node(read_tree(), **{"class": "PellwickProperties", "visible": True})
    check(shown is None, "the property window is not shown before the double click")
    xdotool("mousemove", "--window", objects, label_x, str(row_y(2)), "click", "--repeat", "2", "1")
    panel = wait_for(lambda t: find_node(t, **{"class": "PellwickProperties", "visible": True}), 10)
    check(panel is not None, "a double click on a row opens the object's properties")
    if panel:  # it covers the list's caption
        check(close_by_caption(panel["title"]), "the properties close by their caption")
    masks_and_paste(objects)
    place_kept(objects)


MARKER_DARK = bytes((32, 32, 32))
SAVE_PROMPT = "Save As"


def marker_runs(objects, name, colour, rows=(1, 2, 3)):
    """By row, the x runs (first x, width) of `colour` right of the labels."""
    shot = screenshot(objects, name)
    xs = {}
    for x, y in where(shot, colour):
        row = (y - oy - tree["rect"][1] - 1) // row_height
        if row in rows and x > int(label_x) + 16:
            xs.setdefault(row, set()).add(x)
    runs = {}
    for row, seen in xs.items():
        found = []
        for x in sorted(seen):
            if found and x == found[-1][0] + found[-1][1]:
                found[-1][1] += 1
            else:
                found.append([x, 1])
        runs[row] = [tuple(r) for r in found]
    return runs


def open_masked():
    """Ctrl+O, No to saving the changes, and SCORE with S3 a mask over S2; whether it opened."""
    with open(SCORE, encoding="latin-1", newline="") as f:
        text = f.read()
    masked = os.path.join(WORK, "masked.zev")
    with open(masked, "w", encoding="latin-1", newline="") as f:
        f.write(re.sub(r"(\$n\$\r?\nS3\r?\n(?:.*\n)*?\$md\$\r?\n)-1", r"\g<1>1", text, count=1))
    chord(window, "ctrl+o")
    if answer_message("Save changes to score.zev?", "Ctrl+O asks about the changes", key="n") is None:
        return False
    if not check(find_window("Open", timeout=15) is not None, "then the file prompt shows"):
        return False
    settle()
    xdotool("type", "--delay", "5", masked)
    xdotool("key", "Return")
    return check(find_window("masked.zev - Pellwick", timeout=20) is not None, "the masked document opens")


def masks_and_paste(objects):
    """In a document whose S3 masks S2: the mask and masked markers, with
    the lock marker after them; then the Copy and Paste buttons."""
    if not open_masked():
        return
    rows_become(["Objects", "S3", "S2", "S1"], "the list shows the opened document")
    widened()
    xdotool("mousemove", "--window", objects, label_x, str(row_y(2)), "click", "1")
    settle()
    press(1374)
    blue = marker_runs(objects, "masked-selected", LOCK_BLUE)
    # The masked marker's blue starts 3 pixels into it, the lock marker's 2.
    masked_at = blue.get(2, [(0, 0)])[0][0] - 3
    check([w for _, w in blue.get(2, [])] == [5, 7] and blue[2][1][0] - 2 - masked_at == 13 and 1 not in blue
          and 3 not in blue, f"the selected, locked S2 shows the masked marker, the lock marker 13 pixels after it ({blue})")
    xdotool(*work_area)
    settle(1)
    plain = marker_runs(objects, "masked-unselected", LOCK_BLUE)
    check([w for _, w in plain.get(2, [])] == [5, 7] and blue.get(2, [(0, 0)])[0][0] - plain[2][0][0] == 13,
          f"without the tick both stand 13 pixels further left ({blue} -> {plain})")
    dark = marker_runs(objects, "mask", MARKER_DARK, rows=(1,))
    mask_left = plain.get(2, [(0, 0)])[0][0] - 2
    check((mask_left, 9) in dark.get(1, []),
          f"the mask S3 shows the mask marker where S2 shows the masked one ({dark}, {mask_left})")
    paste_rows(objects)


def grip_drag(dx, dy):
    """Drags the list's size grip (inside its bottom-right corner) by (dx, dy); the list's rectangle then."""
    x, y, w, h = wait_for(list_window)["rect"]
    xdotool("mousemove", str(x + w - 8), str(y + h - 8), "mousedown", "1")
    for step in range(1, 5):
        xdotool("mousemove", str(x + w - 8 + dx * step // 4), str(y + h - 8 + dy * step // 4))
    xdotool("mouseup", "1")
    settle()
    return wait_for(list_window)["rect"]


def widened():
    """The size grip: the list never gets smaller than it was made; dragged
    wider, the tree widens with it and the buttons keep to the right edge."""
    node = wait_for(list_window)
    made = node["rect"]
    parts = {i: find_node(node, id=i)["rect"] for i in (1366, 1367, 1375, 1626)}
    smaller = grip_drag(-60, -60)
    check(smaller == made, f"the grip drags the list no smaller than it was made ({made} -> {smaller})")
    wider = grip_drag(120, 0)
    grown = wider[2] - made[2]
    if not check(grown >= 60 and wider[3] == made[3], f"the grip drags the list wider ({made} -> {wider})"):
        return
    node = wait_for(list_window)
    moved = {i: (find_node(node, id=i)["rect"][0] - parts[i][0], find_node(node, id=i)["rect"][2] - parts[i][2])
             for i in parts}
    check(moved == {1366: (0, grown), 1367: (grown, 0), 1375: (grown, 0), 1626: (grown, 0)},
          f"the tree grows by {grown}, the buttons move with the edge ({moved})")


def paste_rows(objects):
    """Copy, then Paste from the list's buttons adds the copy; Ctrl+Z takes it away."""
    BUTTONS["Paste"] = 1371
    xdotool("mousemove", "--window", objects, label_x, str(row_y(3)), "click", "1")
    settle()
    press(1370)
    buttons_enabled({"Paste": True}, "after the Copy button")
    press(1371)
    got = wait_for(lambda t: len(labels(t)) == 5 or None, 10)
    check(got is not None, f"the Paste button adds the copied S1 to the list ({labels()})")
    chord(window, "ctrl+z")
    rows_become(["Objects", "S3", "S2", "S1"], "Ctrl+Z takes the pasted copy away")
    xdotool("mousemove", "--window", objects, label_x, str(row_y(3)), "click", "1")
    settle()
    press(1373)
    rows_become(["Objects", "S3", "S2"], "the Delete button deletes the selected S1")
    chord(window, "ctrl+z")
    rows_become(["Objects", "S3", "S2", "S1"], "Ctrl+Z brings it back")
    xdotool("mousemove", "--window", objects, label_x, str(row_y(3)), "click", "1")
    settle()
    press(1369)
    rows_become(["Objects", "S3", "S2"], "the Cut button cuts the selected S1")
    press(1371)
    got = wait_for(lambda t: sorted(labels(t)) == ["Objects", "S1", "S2", "S3"] or None, 10)
    check(got is not None, f"the Paste button puts the cut S1 back ({labels()})")
    to_file(objects)


def to_file(objects):
    """The "to file" button writes the copied S1 to the document named in
    its prompt (".zev" added), one that opens as any; Cancel writes none; a
    file that cannot be made is told."""
    for name, key in (("cancelled", "Escape"), ("copied", "Return")):
        press(1372)
        if not check(find_window(SAVE_PROMPT, timeout=15) is not None, f"to file asks for a file name ({name})"):
            return
        settle()
        xdotool("type", "--delay", "5", os.path.join(WORK, name))
        xdotool("key", key)
        check(window_gone(SAVE_PROMPT), f"{key} ends the prompt")
        settle()
    check(not os.path.exists(os.path.join(WORK, "cancelled.zev")), "the cancelled prompt writes nothing")
    copied = os.path.join(WORK, "copied.zev")
    deadline = time.time() + 15
    while time.time() < deadline and not os.path.exists(copied):
        time.sleep(0.1)
    text = open(copied, encoding="latin-1").read() if os.path.exists(copied) else ""
    names = re.findall(r"\n\$n\$\r?\n(S\d)\r?\n", text)
    check(names == ["S1"], f"the written document holds the copied S1 alone ({names})")
    shown = subprocess.run([PELLWICK, "info", copied], env=ENV, capture_output=True, text=True, timeout=60)
    check(shown.returncode == 0, f"and opens as any document ({shown.returncode} {shown.stderr.strip()[-300:]})")
    # A file that cannot be made (no file is made in /proc, not even by
    # root): the writer's two boxes name it, and nothing more follows.
    press(1372)
    if find_window(SAVE_PROMPT, timeout=15):
        settle()
        xdotool("type", "--delay", "5", "/proc/pellwick-cannot.zev")
        xdotool("key", "Return")
        window_gone(SAVE_PROMPT)
        told = []
        for _ in range(3):
            box = settled_find(lambda t: next((w for w in t["windows"] if w["visible"] and w["title"] == "Pellwick"),
                                              None))
            if not box:
                break
            told.append(" ".join(n.get("text", "") for n in find_nodes(box) if n.get("class") == "Static"))
            xdotool("key", "Return")
            settle()
        check(len(told) == 2 and told[0].startswith("/proc/pellwick-cannot.zev: ")
              and told[1] == "Could not create the file /proc/pellwick-cannot.zev",
              f"a file that cannot be made is told in the writer's two boxes alone ({told})")


def label_ink(objects, name):
    """The darkest grey of each object's label (rows 1 to 3): a hidden
    object's label is drawn in light grey, the others in black."""
    w, h, p = read_ppm(screenshot(objects, name))
    left, right = tree["rect"][0] + 44, tree["rect"][2] - 2
    darkest = {}
    for row in (1, 2, 3):
        top = tree["rect"][1] + 1 + row * row_height
        values = [p[i] for y in range(oy + top + 1, oy + top + row_height - 1) for x in range(ox + left, ox + right)
                  for i in [(y * w + x) * 3] if p[i] == p[i + 1] == p[i + 2]]
        darkest[row] = min(values, default=255)
    return darkest


def hidden_grey(objects):
    """Ctrl+H hides the selected S1: its row turns grey; again, it shows."""
    xdotool("mousemove", "--window", objects, label_x, str(row_y(3)), "click", "1")
    settle()
    chord(window, "ctrl+h")
    settle(1)
    grey = label_ink(objects, "hidden")
    chord(window, "ctrl+h")
    settle(1)
    shown = label_ink(objects, "shown-again")
    check(grey[3] >= 150 and max(grey[1], grey[2]) < 100, f"a hidden object's row is grey (darkest ink {grey})")
    check(shown[3] < 100, f"shown again, its row is black again (darkest ink {shown})")


def renamed_by_keys(objects):
    """A click on the selected S3's label edits it: Delete and P go to the
    editor, not to the main window's Delete Objects and Properties."""
    # On the text (label_x is on the row's picture), the second click 6
    # pixels aside, so that it is no double click.
    for x in (int(label_x) + 22, int(label_x) + 28):
        xdotool("mousemove", "--window", objects, str(x), str(row_y(1)), "click", "1")
        settle()
    editor = wait_for(lambda t: find_node(find_node(list_window(t) or {}, id=1366), **{"class": "Edit"}), 10)
    if not check(editor is not None, "a click on the selected row's label edits it"):
        return
    xdotool("key", "End", "Delete", "p", "Return")
    settle()
    rows_become(["Objects", "S3p", "S2", "S1"], "Delete and P typed into the label rename S3")


def place_kept(objects):
    """A moved list comes back where it was left; the collapse button leaves its title bar in its place."""
    x, y, _, _ = wait_for(list_window)["rect"]
    # Dragged by its caption, 200 pixels left and down.
    xdotool("mousemove", str(x + 40), str(y + 11), "mousedown", "1")
    for step in range(1, 5):
        xdotool("mousemove", str(x + 40 - 50 * step), str(y + 11 + 50 * step))
    xdotool("mouseup", "1")
    settle()
    before = wait_for(list_window)["rect"]
    check(before[:2] == [x - 200, y + 200], f"the caption drags the list ({[x, y]} -> {before})")
    LIST_SIZE[:] = before[2:]
    chord(window, "F9")
    check(window_gone("Objects"), "F9 closes the list")
    chord(window, "F9")
    again = wait_for(list_window, what="F9 opens the list again")
    check(again is not None and again["rect"] == before,
          f"the list opens where it was moved to ({before} -> {again and again['rect']})")
    check(close_by_caption("Objects"), "the close box closes the list")
    chord(window, "F9")
    again = wait_for(list_window, what="F9 opens the list after its close box")
    check(again is not None and again["rect"] == before, f"there too ({again and again['rect']})")
    if again:
        press(1626)
        check(wait_for(lambda t: list_window(t) is None, 10), "the collapse button hides the list")
        bar = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and w["title"] == "Objects"
                                       and not find_node(w, id=1366)), None), 10)
        check(bar is not None and bar["rect"][0] + bar["rect"][2] == before[0] + before[2]
              and bar["rect"][1] == before[1], f"its title bar takes its right top corner ({before} -> {bar and bar['rect']})")


LIST_SIZE = []


def size_in_profile():
    """The list's size as the profile keeps it: section "1c7" (its template, 455), "CX" and "CY"."""
    with open(os.path.join(WORK, "config", "pellwick", "registry.reg"), encoding="utf-8", errors="replace") as f:
        text = f.read()
    found = re.search(r"\\1c7\]\n((?:\"\w+\"=.*\n)*)", text)
    values = dict(re.findall(r'"(\w+)"=dword:([0-9a-f]+)', found.group(1))) if found else {}
    size = [int(values.get("CX", "0"), 16), int(values.get("CY", "0"), 16)]
    check(size == LIST_SIZE, f"the profile keeps the list's size ({size}, {LIST_SIZE})")


document = os.path.join(WORK, "score.zev")
shutil.copy(SCORE, document)
program, window = open_document(document)
work_area = ("mousemove", "--window", window, "600", "150", "click", "1")
xdotool(*work_area)
settle()
xdotool("key", "F9")
objects = find_window("Objects", timeout=15)
if objects is None:  # the key reached the window before it was ready for it
    xdotool(*work_area)
    settle()
    xdotool("key", "F9")
    objects = find_window("Objects", timeout=15)
if check(objects is not None, "F9 opens the List of Objects"):
    settle(1)
    check(ticks(objects, "none", 0) == [], "no tick before anything is selected")
    buttons_enabled({"Cut": False, "Copy": False, "Delete": False, "to file": False}, "nothing selected")
    label_x = str(ox + tree["rect"][0] + 34)
    xdotool("mousemove", "--window", objects, label_x, str(row_y(2)), "click", "1")
    settle(1)
    one = ticks(objects, "one", 1)
    check(len(one) == 1 and one[0][0] <= row_y(2) <= one[0][1] + 2,
          f"a click on the second object's row selects it on the stage: its tick ({one}, row at {row_y(2)})")
    buttons_enabled({"Cut": True, "Copy": True, "Delete": True, "to file": False}, "one object selected")
    xdotool("key", "ctrl+c")
    buttons_enabled({"Copy": True, "to file": True}, "after Ctrl+C")
    xdotool("mousemove", "--window", objects, label_x, str(row_y(3)))
    xdotool("keydown", "ctrl", "click", "1", "keyup", "ctrl")
    settle(1)
    two = ticks(objects, "two", 2)
    check(len(two) == 2, f"a Ctrl+click on the third row adds its object: two ticks ({two})")
    xdotool(*work_area)
    settle(1)
    check(ticks(objects, "cleared", 0) == [], "a click on the empty work area clears the ticks")
    xdotool("key", "ctrl+a")
    settle(1)
    three = ticks(objects, "all", 3)
    check(len(three) == 3, f"Ctrl+A on the stage ticks every object's row ({three})")
    # Shift+Down moves the selection 10 pixels as a step of its own: more
    # steps than the undo depth drop the oldest states and their records,
    # which the list then must no longer show.
    for _ in range(5):
        xdotool("key", "shift+Down")
        settle()
    xdotool("mousemove", "--window", objects, label_x, str(row_y(2)), "click", "1")
    settle(1)
    if check(program.running(), "the program still runs after a click on the list that follows five moves"):
        moved = ticks(objects, "after-moves", 1)
        check(len(moved) == 1, f"after five Shift+Down moves a click on the second row selects it alone ({moved})")
    more_of_the_list(objects)
    close_without_saving(program, window)
    size_in_profile()
else:
    program.process.kill()
    print(program.end()[1])

finish()
