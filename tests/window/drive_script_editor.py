#!/usr/bin/env python3
"""A frame script typed into the script editor on a real X server, and run
by the Ruffle player.

In the wizards style (a Flash movie), F8 gives the first key frame an
"Action Script" action: the script editor opens. A script with an error is
typed and OK shows the error with its line; Yes keeps the editor open.
Ctrl+A and the fixed script replace the text: its comment, string and
keyword show in their colours (a screenshot of the editor). Ctrl+H replaces
"6 * 7" by "7 * 6", Ctrl+Z takes it back and Ctrl+Y does it again; Ctrl+F
finds a word and puts the caret behind it. OK closes the editor, Ctrl+S
saves, `pellwick export` writes the movie, and in Ruffle the script traces.

Usage: drive_script_editor.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev RUFFLE_RUN.mjs
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS, RUFFLE_RUN = sys.argv[1:6]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
registry = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(registry) as f:
    settings = f.read()
with open(registry, "w") as f:
    f.write(settings.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             '"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:0000030b\n'))

ADD = 1237  # the actions page's add button
ACTION_LIST = 1235
EDITOR = 9000
STATUS = 1784
EDITOR_TITLE = "Action Script Editor"
FAULTY = ["var n = 6 *;", "trace(n);"]
FIXED = ["// the typed script", "var n = 6 * 7;", 'trace("typed " + n);', "stop();"]

document = os.path.join(WORK, "script.zev")
shutil.copy(STEPS, document)
program, window = open_document(document)


def gone(title):
    return wait_for(lambda tree: not any(w["title"] == title and w["visible"] for w in tree["windows"]),
                    timeout=20) is not None


def popup_row(prefix):
    return wait_for(lambda tree: next((r for w in tree["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                       for r in w.get("rows", []) if r["label"].startswith(prefix)), None),
                    timeout=20, what=f"the pop-up menu offers {prefix}")


def take_row(row):
    x, y, w, h = row["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    settle()
    xdotool("click", "1")
    settle()


def editor_text():
    node = find_node(tree_window(EDITOR_TITLE, timeout=5) or {}, id=EDITOR)
    return (node or {}).get("text", "")


def wait_text(predicate, what):
    return check(wait_for(lambda t: predicate(editor_text()), timeout=10) is not None, what)


def type_lines(lines):
    for i, line in enumerate(lines):
        if i:
            xdotool("key", "Return")
        xdotool("type", "--delay", "15", line)
    settle()


def answer(title_text, button):
    """The message box whose text holds `title_text`, answered by its button; whether it came."""
    box = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and w["title"] == "Pellwick"
                                   and find_node(w, text=button)
                                   and any(title_text in (n.get("text") or "") for n in find_nodes(w))), None),
                   timeout=20, what=f"a message says {title_text}")
    if box:
        settle()
        click_node(find_node(box, text=button))
        settle()
    return box is not None


def text_lines(shot, rect, origin):
    """The editor's rows of text in a screenshot: (top, bottom) bands of rows holding ink."""
    w, h, p = read_ppm(shot)
    x0, y0 = rect[0] - origin[0], rect[1] - origin[1]
    rows = []
    for y in range(max(0, y0 + 2), min(h, y0 + rect[3] - 2)):
        pixels = [tuple(p[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(max(0, x0 + 2), min(w, x0 + rect[2] - 20))]
        rows.append((y, [c for c in pixels if c != (255, 255, 255)]))
    bands, current = [], None
    for y, ink in rows:
        if ink:
            if current is None:
                current = [y, y, []]
            current[1] = y
            current[2].extend(ink)
        elif current is not None:
            bands.append(current)
            current = None
    if current is not None:
        bands.append(current)
    return bands


def reddish(c):
    return c[0] > 180 and c[1] < 90 and c[2] < 90


def bluish(c):
    return c[2] > 180 and c[0] < 90 and c[1] < 90


def dark(c):
    return max(c) < 70


def greyish(c):
    return abs(c[0] - c[1]) < 8 and abs(c[1] - c[2]) < 8 and 90 < c[0] < 200


# F8, add, the script action: the editor opens.
xdotool("key", "F8")
frame_actions = tree_window("Frame Actions and Sound", timeout=20, what="F8 opens Frame Actions and Sound")
editor = None
if frame_actions:
    settle()
    click_node(find_node(frame_actions, id=ADD))
    settle()
    row = popup_row("Action Script")
    if check(row is not None, "the frame's add menu offers the script action"):
        take_row(row)
        editor = tree_window(EDITOR_TITLE, timeout=20, what="the script action opens the script editor")
if editor:
    settle()
    view = find_node(editor, id=EDITOR)
    check(view is not None and view["class"] == "PellwickTextView", "the editor is the colouring view")
    undo = find_node(editor, id=1789)
    check(undo is not None and not undo.get("enabled", True), "undo is greyed while nothing was typed")
    click_node(view)
    settle()
    type_lines(FAULTY)
    wait_text(lambda t: t == "\r\n".join(FAULTY), "the typed lines are the editor's text")
    status = find_node(tree_window(EDITOR_TITLE, 5), id=STATUS)
    check(status is not None and status.get("text") == f"Ln 2, Col {len(FAULTY[1]) + 1}",
          f"the status line follows the caret ({(status or {}).get('text')})")
    click_node(find_node(tree_window(EDITOR_TITLE, 5), text="OK"))
    settle()
    check(answer("Line 1: var n = 6 *;", "OK"), "OK names the line of the error")
    check(answer("Errors were found", "&Yes"), "the editor asks whether to fix the errors")
    check(tree_window(EDITOR_TITLE, timeout=5) is not None, "Yes keeps the editor open")

    # The fixed script over the whole text.
    click_node(find_node(tree_window(EDITOR_TITLE, 5), id=EDITOR))
    settle()
    xdotool("key", "ctrl+a")
    type_lines(FIXED)
    wait_text(lambda t: t == "\r\n".join(FIXED), "Ctrl+A and typing replace the text")

    # The colours: the comment grey, the string red, the keyword blue.
    shot_window = find_window(EDITOR_TITLE, 5)
    shot = screenshot(shot_window, "script-editor-colours")
    editor = tree_window(EDITOR_TITLE, 5)
    view = find_node(editor, id=EDITOR)
    bands_found = text_lines(shot, view["rect"], editor["rect"][:2])
    if check(len(bands_found) == len(FIXED), f"the screenshot shows {len(FIXED)} lines ({len(bands_found)})"):
        comment, _, string_line, stop_line = (b[2] for b in bands_found)
        check(any(greyish(c) for c in comment) and not any(dark(c) or reddish(c) or bluish(c) for c in comment),
              "the comment line is grey")
        check(any(reddish(c) for c in string_line) and any(dark(c) for c in string_line),
              "the string is red beside black text")
        check(any(bluish(c) for c in stop_line), "the keyword stop is blue")

    # Replace by keys, then undo and redo.
    xdotool("key", "ctrl+h")
    replace = tree_window("Replace", timeout=20, what="Ctrl+H opens Replace")
    if replace:
        settle()
        xdotool("type", "--delay", "15", "6 * 7")
        xdotool("key", "Tab")
        xdotool("type", "--delay", "15", "7 * 6")
        settle()
        click_node(find_node(tree_window("Replace", 5), id=8710))
        check(gone("Replace"), "Replace All closes the dialog")
        wait_text(lambda t: "var n = 7 * 6;" in t, "Replace All changed the text")
        xdotool("key", "ctrl+z")
        wait_text(lambda t: "var n = 6 * 7;" in t, "Ctrl+Z takes the replacement back")
        xdotool("key", "ctrl+y")
        wait_text(lambda t: "var n = 7 * 6;" in t, "Ctrl+Y does it again")
    # Find by keys: the caret goes behind the word found.
    xdotool("key", "ctrl+f")
    find = tree_window("Find", timeout=20, what="Ctrl+F opens Find")
    if find:
        settle()
        xdotool("type", "--delay", "15", "typed")
        xdotool("key", "Return")
        check(gone("Find"), "Enter finds and closes Find")
        check(wait_for(lambda t: (find_node(tree_window(EDITOR_TITLE, 5) or {}, id=STATUS) or {}).get("text")
                       == "Ln 3, Col 13", timeout=10) is not None, "the caret stands behind the word found")
    screenshot(find_window(EDITOR_TITLE, 5), "script-editor-found")

    click_node(find_node(tree_window(EDITOR_TITLE, 5), text="OK"))
    check(gone(EDITOR_TITLE), "OK on the fixed script closes the editor")
    listed = wait_for(lambda t: (lambda l: l if l and l.get("rows") else None)(
        find_node(tree_window("Frame Actions and Sound", 5), id=ACTION_LIST)), timeout=20)
    check(listed is not None, "the frame's actions list the script")
    xdotool("key", "Escape")
    check(gone("Frame Actions and Sound"), "Escape closes the frame's actions")
check(save_by_keys(document), "Ctrl+S saves the document")
close_without_saving(program, window)

# The saved movie in Ruffle runs the script.
swf = os.path.join(WORK, "script.swf")
subprocess.run([PELLWICK, "export", document, "--swf", "-o", swf], env=ENV, check=True, timeout=60,
               capture_output=True)
check(shutil.which("node") is not None, "node runs the Ruffle player")
batch = os.path.join(WORK, "ruffle.json")
with open(batch, "w") as f:
    json.dump([{"swf": swf, "frames": 10, "traces": 1}], f)
result = subprocess.run(["node", RUFFLE_RUN, "--batch", batch], capture_output=True, text=True, timeout=300)
report = json.loads(result.stdout or "{}")
movies = report.get("movies", [])
traces = movies[0].get("traces", []) if movies else []
check(traces == ["typed 42"], f"the exported script traces in Ruffle ({traces} {result.stderr[-300:]})")
finish()
