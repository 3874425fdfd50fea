#!/usr/bin/env python3
"""The score's object page on a real X server: Shift Right and Shift Left,
Rename... and the clone button.

Opens a copy of SCORE.zev (three objects over four key frames, as FRAMES
says) and shows the score with Shift+F3. A click on S1's name selects it;
the menu key and Shift+F10 open the row menu just inside the list's
corner, with the keys on the stage and again with a button of the score
focused; a right click and "Shift Right" (r) move each of its states one key frame
later: it reaches the last key frame, so the movie gains a fifth key frame,
a copy of the fourth. Ctrl+S saves; the program ends, opens the saved
document again and its score shows the five key frames. The objects page's
shift button and its "Shift Left" (l), on S2, then move it one key frame
earlier: its first key frame loses it. The row menu's "Rename..." (e)
renames S3; kept at the same
name, it leaves the saved document without the save question at the
close. On the last key frame, Ctrl+A and the clone button copy the
selection into a new sixth key frame, which Ctrl+Z takes back. Each saved
document holds the objects (and names) the step leaves, and the stage
equals `pellwick render` of the new fifth key frame.

Usage: drive_score_shift.py PELLWICK XVFB_DIR WORK_DIR SCORE.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import re
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, SCORE = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

# Which objects (definition indices; S1 is 0) each key frame holds.
FRAMES = [[0, 1, 2], [0, 2], [1], [0, 1]]
MARKER_PEN = (102, 102, 102)
ROW_HEIGHT = 19


def marker_tops(shot):
    """(top, left) of each 5 by 5 marker ring the score draws in its pen."""
    w, h, p = read_ppm(shot)
    pen = bytes(MARKER_PEN)
    found = []
    for y in range(1, h - 4):
        row = p[y * w * 3:(y + 1) * w * 3]
        x = row.find(pen)
        while x >= 0:
            if x % 3 == 0:
                px = x // 3
                above = p[((y - 1) * w + px) * 3:((y - 1) * w + px) * 3 + 3]
                left = p[(y * w + px - 1) * 3:(y * w + px) * 3]
                if (row[x:x + 9] == pen * 3 and above != pen and left != pen and
                        p[((y + 1) * w + px - 1) * 3:((y + 1) * w + px) * 3] == pen):
                    found.append((y, px - 1))
            x = row.find(pen, x + 1)
    return found


def show_score():
    """Shift+F3; the score window and the top of its first row, once markers show."""
    xdotool("key", "shift+F3")
    score = find_window("Score/Timeline", timeout=15)
    if not check(score is not None, "Shift+F3 shows the score"):
        return None, None
    settle()
    score = find_window("Score/Timeline", timeout=5)
    for _ in range(20):
        found = marker_tops(screenshot(score, "score"))
        if found:
            return score, min(y for y, _ in found) - 5
        settle()
    check(False, "the score shows markers")
    return score, None


def shift(score, first_row, row, key, name, button=False):
    """A click on a row's name, then a right click there (or a click on the
    shift button) and the menu's key."""
    y = str(first_row + row * ROW_HEIGHT + ROW_HEIGHT // 2)
    xdotool("mousemove", "--window", score, "60", y, "click", "1")
    settle()
    if button:
        node = find_node(tree_window("Score/Timeline"), id=1631)
        if not check(node is not None and node["visible"], "the objects page shows its shift button"):
            return
        check(node.get("tip") == "Shift selected objects right or left", f"the button's tool tip ({node.get('tip')})")
        click_node(node)
    else:
        xdotool("click", "3")
    how = "the shift button" if button else "a right click on the row"
    menu = wait_for(lambda tree: next((w for w in tree["windows"]
                                       if w["visible"] and w.get("class") == "PellwickMenu"), None), 10)
    if check(menu is not None, f"{name}: {how} opens its menu"):
        labels = [r["label"] for r in menu.get("rows", [])]
        check(any(label.replace("&", "") == name for label in labels), f"the menu offers {name} ({labels})")
        xdotool("key", key)
        settle()


def menu_by_keys(score, how):
    """The menu key and Shift+F10 after a click on a row's name: the row
    menu just inside the list's corner, as a right click there would."""
    frame = next(w for w in read_tree()["windows"] if w.get("title") == "Score/Timeline")["rect"]
    # S3's marker in the first frame is centred at (153, 51) of the client
    # area; the list starts 42 pixels down.
    ring_top, ring_left = min(marker_tops(screenshot(score, "corner")))
    corner = (frame[0] + ring_left + 2 - 153 + 5, frame[1] + ring_top + 2 - 51 + 42 + 5)
    for key in ("Menu", "shift+F10"):
        xdotool("key", key)
        menu = wait_for(lambda tree: next(iter(shown_menus(tree)), None), 10)
        labels = [r["label"] for r in menu["rows"]] if menu else []
        at = menu["rect"] if menu else [0, 0, 0, 0]
        check("Rename..." in labels and at[0] == corner[0] and corner[1] in (at[1], at[1] + at[3]),
              f"{key} {how} opens the row menu at the list's corner {corner} ({labels}, {at})")
        xdotool("key", "Escape")
        settle()


def saved_objects(document):
    """Per saved key frame: the definition indices of its objects."""
    text = open(document, "rb").read().replace(b"\r", b"").decode("latin-1")
    return [sorted(int(re.search(r"\$p\$\n(\d+)", r).group(1)) for r in frame.split("$ns$\n")[1:])
            for frame in text.split("$kf$\n")[1:]]


document = os.path.join(WORK, "score.zev")
shutil.copy(SCORE, document)
program, window = open_document(document)
score, first_row = show_score()
if first_row is not None:
    # Rows top-most first: S3, S2, S1. S1 is in key frames 1, 2 and 4.
    # After a click on its name the keys stay with the stage.
    xdotool("mousemove", "--window", score, "60", str(first_row + 2 * ROW_HEIGHT + ROW_HEIGHT // 2), "click", "1")
    settle()
    menu_by_keys(score, "after a click on a name")
    shift(score, first_row, 2, "r", "Shift Right")
    check(save_by_keys(document), "Ctrl+S saves the shifted movie")
    right = [[1, 2], [0, 2], [0, 1], [1], [0, 1]]
    check(saved_objects(document) == right,
          f"Shift Right: S1 one key frame later, a fifth key frame added ({saved_objects(document)} == {right})")
close_without_saving(program, window)

# The saved document, opened again: five key frames, and Shift Left on S2.
program, window = open_document(document)
fifth = render(document, 5, "render5")
for key in ["Next"] * 4:
    xdotool("key", key)
    settle()
check(stage_shows(window, fifth, "fifth"), "the reopened document goes to its fifth key frame, drawn as rendered")
for key in ["Prior"] * 4:
    xdotool("key", key)
    settle()
score, first_row = show_score()
if first_row is not None:
    shift(score, first_row, 1, "l", "Shift Left", button=True)
    check(save_by_keys(document), "Ctrl+S saves again")
    left = [[2], [0, 1, 2], [0, 1], [1], [0]]
    check(saved_objects(document) == left,
          f"Shift Left: S2 one key frame earlier, gone from the first ({saved_objects(document)} == {left})")
    # One undo step: Ctrl+Z gives back the five key frames as saved, Ctrl+Y the shift.
    for key, expected in (("ctrl+z", right), ("ctrl+y", left)):
        xdotool("key", key)
        settle()
        check(save_by_keys(document), f"Ctrl+S after {key}")
        check(saved_objects(document) == expected, f"{key} after Shift Left ({saved_objects(document)} == {expected})")

    # Rename... (e) of the row's menu names S3 anew. The keys are the
    # score's now (its shift button was pressed); the menu keys open the row
    # menu as on the stage's.
    y = str(first_row + ROW_HEIGHT // 2)
    xdotool("mousemove", "--window", score, "60", y, "click", "1")
    settle()
    menu_by_keys(score, "with a button of the score focused")
    xdotool("click", "3")
    settle()
    xdotool("key", "e")
    if check(tree_window("Rename", timeout=10) is not None, "Rename... opens Rename"):
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "20", "Top")
        xdotool("key", "Return")
        check(window_gone("Rename"), "Return closes Rename")
        settle()
        check(save_by_keys(document), "Ctrl+S saves the new name")
        text = open(document, "rb").read().replace(b"\r", b"").decode("latin-1")
        check("$n$\nTop\n" in text and "$n$\nS3\n" not in text, "the saved document names S3 Top")

    # The clone button on the last key frame's selection: a sixth key frame
    # holds the copy. Ctrl+Z takes the added key frame back.
    for _ in range(4):
        xdotool("key", "Next")
        settle()
    clone = find_node(tree_window("Score/Timeline"), id=1630)
    if check(clone is not None and clone["visible"], "the objects page shows its clone button"):
        # Nothing selected on the new key frame: the button asks for a selection.
        click_node(clone)
        check(answer_message("First select a shape.", "the clone button with nothing selected") is not None,
              "the clone button with nothing selected asks for a shape")
        xdotool("key", "ctrl+a")
        settle()
        check(clone.get("tip") == "Copy selected objects to next frame", f"the clone button's tip ({clone.get('tip')})")
        click_node(clone)
        settle()
        check(save_by_keys(document), "Ctrl+S saves the copy")
        cloned = left + [[0]]
        check(saved_objects(document) == cloned,
              f"the clone button copies S1 into a new sixth key frame ({saved_objects(document)} == {cloned})")
        xdotool("key", "ctrl+z")
        settle()
        check(save_by_keys(document), "Ctrl+S after Ctrl+Z")
        check(saved_objects(document) == left, f"Ctrl+Z takes the added key frame back ({saved_objects(document)})")

    # Rename... kept at the same name changes nothing, for the object and
    # for key frame 1 (from the ruler's frame menu): the saved document
    # then closes without the save question.
    tops = marker_tops(screenshot(score, "ruler"))
    cell = [str(min(x for _, x in tops) + 2), str(first_row - 10)]
    xdotool("mousemove", "--window", score, *cell, "click", "1")
    settle()
    xdotool("mousemove", "--window", score, *cell, "click", "3")
    settle()
    xdotool("key", "n")
    if check(tree_window("Rename", timeout=10) is not None, "the frame menu's Rename... opens Rename"):
        xdotool("key", "Return")
        check(window_gone("Rename"), "Return closes the key frame's Rename")
    xdotool("mousemove", "--window", score, "60", y, "click", "1")
    settle()
    xdotool("click", "3")
    settle()
    xdotool("key", "e")
    if check(tree_window("Rename", timeout=10) is not None, "Rename... opens Rename again"):
        xdotool("key", "Return")
        check(window_gone("Rename"), "Return closes Rename")
        settle()
        chord(window, "alt+F4")
        asked = False
        deadline = time.time() + 15
        while time.time() < deadline and program.process.poll() is None and not asked:
            asked = find_window("Pellwick", timeout=0.2) is not None
        if asked:
            settle(1.0)
            xdotool("key", "n")
        code, err = program.end()
        check(code == 0 and not asked, f"the same name leaves the document unchanged: no save question ({code})")
        finish()
close_without_saving(program, window)
finish()
