#!/usr/bin/env python3
"""The motion-path dialog ("Motion Path") on a real X server.

A red square sits in three key frames, eight in-betweens apart: left, low
in the middle, right. Selected in its first key frame, its property row
"Motion path" opens the dialog from the row's "..." button: None is
chosen and the view offers the first and the last frame. Linear draws the
red line between the square's first and last places over the preview;
Cancel leaves the square without a path (the saved document has no path
record). Linear then OK gives it the path: the middle key frame of the
saved document, as `pellwick render` draws it, puts the square's centre on
the straight line from its first centre to its last, within a pixel; the
document opened again shows the path in the property row ("linear"). A
tween frame lies where its plain progress puts it; with an easing written
on the tween, where the easing puts it, as without the path. There
the View box's "last frame" shows the square at the line's right end, and
None then OK takes the path away: the row reads "none", the saved document
has no path record. With key frames 2 and 3 deleted the square lies in one
key frame, and the row's "..." says the object must occupy more than one.

Usage: drive_motion_path.py PELLWICK XVFB_DIR WORK_DIR FIXTURE
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, FIXTURE = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)
document = os.path.join(WORK, "bent.zev")
shutil.copy(FIXTURE, document)
TITLE = "Motion Path"


def centre(frame, name, path=None):
    """The centre of the square in a frame of the saved document's render."""
    png = render(path or document, frame, name)
    out = subprocess.run(["convert", png, "-fill", "black", "+opaque", "#FF0000", "-fill", "white", "-opaque",
                          "#FF0000", "-trim", "-format", "%X %Y %w %h", "info:"], capture_output=True, text=True,
                         check=True)
    x, y, w, h = (int(v) for v in out.stdout.split())
    return x + w / 2.0, y + h / 2.0


def saved_paths():
    with open(document, encoding="latin-1") as f:
        return f.read().count("\n$lmp$\n")


def panel_list(tree):
    panel = find_node(tree, **{"class": "PellwickProperties", "visible": True})
    lists = [n for n in find_nodes(panel, **{"class": "PellwickPropertyList"}) if n.get("visible")] if panel else []
    return lists[0] if lists else None


def path_row(tree):
    """The Motion path row once scrolled inside its list."""
    shown = panel_list(tree)
    rows = {r["label"].strip(): r for r in (shown or {}).get("rows", [])}
    row = rows.get("Motion path")
    if not shown or not row:
        return None
    top, bottom = shown["rect"][1], shown["rect"][1] + shown["rect"][3]
    return row if top <= row["rect"][1] and row["rect"][1] + row["rect"][3] <= bottom else None


def open_dialog():
    """The property window made tall enough for every row; a click on the
    Motion path row shows its "..." button, which opens the dialog."""
    if not press_path_button():
        return None
    return tree_window(TITLE, what="the ... button opens Motion Path")


def press_path_button():
    """The Motion path row's "..." button pressed; whether it showed."""
    if wait_for(panel_list, what="the property window shows its rows") is None:
        return None
    panel = find_node(read_tree(), **{"class": "PellwickProperties", "visible": True})
    found = find_window(panel["title"], 5) if panel else None
    if found:
        xdotool("windowsize", found, str(panel["rect"][2]), "760")
        settle()
    row = wait_for(path_row, what="the property window shows Motion path")
    if row is None:
        return False
    click_node(row)
    settle()
    button = wait_for(lambda t: find_node(panel_list(t), **{"class": "Button", "text": "...", "visible": True}),
                      what="Motion path shows its ... button")
    if button is None:
        return False
    click_node(button)
    return True


def kinds(tree=None):
    dialog = next((w for w in (tree or read_tree())["windows"] if w["title"] == TITLE and w["visible"]), None)
    return (find_node(dialog, id=1698) or {}).get("rows", []) if dialog else []


def chosen():
    return [r["label"] for r in kinds() if r["selected"]]


def pick(label):
    row = next((r for r in kinds(wait_for(lambda t: kinds(t) and t)) if r["label"] == label), None)
    if check(row is not None, f"the list offers {label}"):
        click_node(row)
        settle()
        check(wait_for(lambda t: any(r["selected"] and r["label"] == label for r in kinds(t))) is not None,
              f"{label} is chosen")


def red_pixels(dialog):
    """Red pixels inside the preview canvas (the square, and the path's line
    when one is drawn): their count and their mean x."""
    shot = screenshot(find_window(TITLE, 5), "preview")
    canvas = find_node(dialog, id=1988)
    x, y, w, h = canvas["rect"]
    px, py = dialog["rect"][0], dialog["rect"][1]
    sw, _, pixels = read_ppm(shot)
    red, across = 0, 0
    for row in range(y - py, y - py + h):
        for col in range(x - px, x - px + w):
            i = (row * sw + col) * 3
            if pixels[i] > 200 and pixels[i + 1] < 80 and pixels[i + 2] < 80:
                red += 1
                across += col
    return red, (across / red if red else 0.0)


def preview_until(test):
    """The preview's red pixels once `test` holds for them, else None."""
    return wait_for(lambda t: (lambda seen: seen if test(*seen) else None)(red_pixels(tree_window(TITLE))),
                    timeout=10)


def view_last_frame():
    """The View box dropped by a click and "last frame" clicked in its list."""
    combo = find_node(tree_window(TITLE), id=30029)
    x, y, w, h = combo["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
    settle()
    entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                     for r in n.get("rows", []) if r["label"] == "last frame"), None),
                     what="the View box lists last frame")
    if entry is not None:
        click_node(entry)
        settle()
    return (find_node(tree_window(TITLE), id=30029) or {}).get("text")


def row_value():
    row = wait_for(path_row, what="the property window shows Motion path")
    return (row or {}).get("value")


first, last = centre(1, "first"), centre(19, "last")
bent = centre(10, "bent")
check(abs(bent[1] - first[1]) > 20, f"without a path the middle key frame is off the line ({bent} from {first})")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
expected = render(document, 1, "frame1")
check(stage_shows(window, expected, "stage"), "the stage shows the document")
stage = stage_position(os.path.join(WORK, "stage.png"), expected)
if not check(stage is not None, "the movie frame is found on the stage"):
    close_without_saving(program, window)
    finish()

xdotool("mousemove", "--window", window, str(stage[0] + 36), str(stage[1] + 52), "click", "1")
settle()
xdotool("key", "p")
dialog = open_dialog()
if dialog is not None:
    check([r["label"] for r in kinds()] == ["None", "Linear"], f"the kinds are None and Linear ({kinds()})")
    check(chosen() == ["None"], f"a square without a path has None chosen ({chosen()})")
    view = find_node(tree_window(TITLE), id=30029) or {}
    check(view.get("text") == "first frame", f"the view shows the first frame ({view.get('text')})")
    tip = (find_node(tree_window(TITLE), id=1674) or {}).get("tip")
    check(tip == "Help", f"the help button's tip ({tip})")
    # The button shows the strip's question mark, not a word.
    check(picture_pixels(screenshot("root", "motion-path-help"), find_node(tree_window(TITLE), id=1674), HELP_MARK)
          >= 12, "the help button shows its question mark")
    title = press_help(tree_window(TITLE), ("help",))
    check(title == "Motion Path", f"help shows the dialog's page ({title})")
    square = preview_until(lambda red, _: red > 0)
    check(square is not None, "the preview shows the square")
    # Made larger by its frame, the dialog draws the preview again at the
    # canvas's new size: the square grows.
    shown = tree_window(TITLE)
    xdotool("windowsize", find_window(TITLE, 5), str(shown["rect"][2] + 160), str(shown["rect"][3] + 120))
    grown = preview_until(lambda red, _: red > (square or (0,))[0] * 1.2)
    check(grown is not None, f"a resize draws the preview again at the new size ({square} -> {red_pixels(tree_window(TITLE))})")
    square = grown or square
    pick("Linear")
    # The preview is drawn a quarter second after the pick: wait on the picture.
    drawn = preview_until(lambda red, _: red > (square or (0,))[0] + 50)
    check(drawn is not None, "Linear draws the path over the preview")
    click_node(find_node(tree_window(TITLE), id=2))
    check(window_gone(TITLE), "Cancel closes the dialog")
    check(save_by_keys(document), "Ctrl+S saves after Cancel")
    check(saved_paths() == 0, "after Cancel the square has no path")
    dialog = open_dialog()
if dialog is not None:
    check(chosen() == ["None"], f"after Cancel None is chosen again ({chosen()})")
    # The close box is Cancel too.
    pick("Linear")
    check(close_by_caption(TITLE), "the close box closes the dialog")
    check(save_by_keys(document), "Ctrl+S saves after the close box")
    check(saved_paths() == 0, f"after the close box the square has no path ({saved_paths()})")
    dialog = open_dialog()
if dialog is not None:
    check(chosen() == ["None"], f"after the close box None is chosen again ({chosen()})")
    pick("Linear")
    click_node(find_node(tree_window(TITLE), id=1))
    check(window_gone(TITLE), "OK closes the dialog")
    check(save_by_keys(document), "Ctrl+S saves the path")
    check(saved_paths() == 1, f"the saved square has its path ({saved_paths()})")
    middle = centre(10, "path")
    on = ((first[0] + last[0]) / 2.0, (first[1] + last[1]) / 2.0)
    check(abs(middle[0] - on[0]) <= 1 and abs(middle[1] - on[1]) <= 1,
          f"the middle frame puts the square on the path at {on}: {middle}")
    check(centre(1, "first-after") == first and centre(19, "last-after") == last, "the end points stay")
    # Without an easing the tween keeps its progress: the fifth frame lies
    # 4/9 of the way to the middle key frame. An easing chosen on the tween
    # wins over the path: the frame is where the same document without the
    # path draws it.
    between = centre(5, "between")
    linear = tuple(a + (b - a) * 4 / 9 for a, b in zip(first, middle))
    check(all(abs(a - b) <= 1 for a, b in zip(between, linear)), f"the fifth frame is at {linear}: {between}")
    text = open(document, encoding="latin-1").read()
    eased = os.path.join(WORK, "eased.zev")
    with open(eased, "w", encoding="latin-1", newline="") as f:
        f.write(re.sub(r"\n\$ea\$\r?\n0\r?\n", lambda m: m.group(0).replace("0", "23"), text, count=1))
    plain = os.path.join(WORK, "eased-no-path.zev")
    with open(plain, "w", encoding="latin-1", newline="") as f:
        f.write(re.sub(r"\n\$lmp\$\r?\n", "\n", open(eased, encoding="latin-1", newline="").read()))
    with_path, without = centre(5, "eased", eased), centre(5, "eased-plain", plain)
    check(with_path == without and abs(with_path[0] - between[0]) > 2,
          f"an easing wins over the path ({with_path}, without the path {without}, linear {between})")
    # A complete copy (Ctrl+C, Ctrl+W) is a new object with a path of its
    # own; Ctrl+Z takes the copy back.
    xdotool("mousemove", "--window", window, str(stage[0] + 36), str(stage[1] + 52), "click", "1")
    for key in ("ctrl+c", "ctrl+w"):
        settle()
        xdotool("key", key)
    settle()
    check(save_by_keys(document) and saved_paths() == 2, f"the complete copy has its own path ({saved_paths()})")
    xdotool("key", "ctrl+z")
    settle()
    check(save_by_keys(document) and saved_paths() == 1, f"Ctrl+Z takes the copy back ({saved_paths()})")
close_without_saving(program, window)

# Opened again, the square still has its path.
program, window = open_document(document)
xdotool("mousemove", "--window", window, str(stage[0] + 36), str(stage[1] + 52), "click", "1")
settle()
xdotool("key", "p")
dialog = open_dialog()
check(row_value() == "linear", f"the reopened document's row shows linear ({row_value()})")
if dialog is not None:
    check(chosen() == ["Linear"], f"the reopened document's square has Linear chosen ({chosen()})")
    at_first = preview_until(lambda red, _: red > 0)
    check(view_last_frame() == "last frame", "the View box shows the last frame")
    # The square moves from the line's left end to its right end.
    at_last = preview_until(lambda red, x: at_first and x > at_first[1] + 20)
    check(at_last is not None, f"the last frame's preview shows the square at the right ({at_first})")
    pick("None")
    check(preview_until(lambda red, _: at_last and red < at_last[0] - 50) is not None,
          "None takes the path's line off the preview")
    click_node(find_node(tree_window(TITLE), id=1))
    check(window_gone(TITLE), "OK closes the dialog")
    check(wait_for(lambda t: (path_row(t) or {}).get("value") == "none") is not None,
          f"the row shows none after None and OK ({row_value()})")
    check(save_by_keys(document), "Ctrl+S saves without the path")
    check(saved_paths() == 0, f"None and OK take the saved path away ({saved_paths()})")
# Key frames 2 and 3 deleted, the square lies in one key frame: the row
# refuses a path.
for _ in range(2):
    xdotool("mousemove", "--window", window, "5", "300", "click", "1")
    settle()
    if "Key frame 1" in status_text():
        xdotool("key", "Next")
        settle()
    if menu_command("Frames", "Delete Frame"):
        answer_message("Are you sure you want to delete frame(s)?", "Delete Frame asks first", "y")
check(save_by_keys(document) and open(document, encoding="latin-1").read().count("\n$kf$\n") == 1,
      "Delete Frame twice leaves the first key frame alone")
xdotool("mousemove", "--window", window, str(stage[0] + 36), str(stage[1] + 52), "click", "1")
settle()
if press_path_button():
    check(answer_message("The object must occupy more than a single frame.", "the row refuses a path") is not None,
          "in one key frame the square takes no path")
    check(not any(w["title"] == TITLE and w["visible"] for w in read_tree()["windows"]),
          "and Motion Path does not open")
close_without_saving(program, window)
finish()
