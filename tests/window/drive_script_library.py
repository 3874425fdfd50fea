#!/usr/bin/env python3
"""The script library, reached from the script editor on a real X server,
and the snippet it inserts run by the Ruffle player.

`pellwick dialog 445 --show` runs the editor for a frame script
("stop();"). Its "scripts" button opens "AS3 Script Library"; a click on a
folder opens it, a click on a file shows its description, one row per
parameter and its code. A message typed into the row shows in the preview
within its rebuild, and Insert puts the filled-in code at the editor's caret;
opened again, the library shows that file's folder open.
OK ends the editor; the text becomes the first key frame's script action of
SCRIPT.zev, `pellwick export` writes the movie, and in Ruffle the snippet
traces the message typed.

Usage: drive_script_library.py PELLWICK XVFB_DIR WORK_DIR SCRIPT.zev RUFFLE_RUN.mjs
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, SCRIPT, RUFFLE_RUN = sys.argv[1:6]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)

EDITOR = 9000
SCRIPTS_BUTTON = 30100
TREE, DESCRIPTION, PARAMETERS, PREVIEW = 1366, 1957, 1645, 30096
EDITOR_TITLE = "Action Script Editor"
LIBRARY_TITLE = "AS3 Script Library"
MESSAGE = "hello from the library"

document = os.path.join(WORK, "script.zev")
shutil.copy(SCRIPT, document)


def pause():
    check(settle(timeout=30), "the program goes idle")


def library_node(id):
    return find_node(tree_window(LIBRARY_TITLE, timeout=5) or {}, id=id) or {}


def tree_row(label):
    return next((r for r in library_node(TREE).get("rows", []) if r["label"] == label), None)


program = Program("dialog", str(445), "--show")
check(find_window(EDITOR_TITLE, timeout=30) is not None, "pellwick dialog 445 --show shows the script editor")
editor = tree_window(EDITOR_TITLE, timeout=20, what="the window tree shows the script editor")
if editor:
    pause()
    click_node(find_node(editor, id=SCRIPTS_BUTTON))
    library = tree_window(LIBRARY_TITLE, timeout=20, what="the scripts button opens the script library")
if editor and library:
    pause()
    rows = [r["label"] for r in library_node(TREE).get("rows", [])]
    check(rows[:1] == ["Script Library"] and "Debugging" in rows, f"the tree shows the library's folders ({rows})")
    # A click chooses the folder and Right opens it; a click on the file shows it.
    folder = tree_row("Debugging")
    if folder:
        click_node(folder)
        pause()
        xdotool("key", "Right")
        pause()
    file_row = wait_for(lambda t: tree_row("Trace a message"), timeout=10, what="the folder opens")
    # From here the preview is rebuilt every 200 ms while the file is shown:
    # the program is never idle, so the walk waits on what it shows.
    if file_row:
        click_node(file_row)
    check(wait_for(lambda t: "player's output" in library_node(DESCRIPTION).get("text", ""), timeout=10) is not None,
          f"the file's description shows ({library_node(DESCRIPTION).get('text')})")
    parameter_rows = library_node(PARAMETERS).get("rows", [])
    check([r["label"] for r in parameter_rows] == ["The message"], f"one row per parameter ({parameter_rows})")
    check(wait_for(lambda t: library_node(PREVIEW).get("text", "") == 'trace("MESSAGE");', timeout=10) is not None,
          f"the preview shows the code ({library_node(PREVIEW).get('text')})")
    if parameter_rows:
        x, y, w, h = parameter_rows[0]["rect"]
        xdotool("mousemove", str(x + w - 20), str(y + h // 2), "click", "1")
        check(wait_for(lambda t: find_node(library_node(PARAMETERS), id=1) is not None, timeout=10) is not None,
              "a click on the row opens its text box")
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "15", MESSAGE)
        xdotool("key", "Return")
    check(wait_for(lambda t: library_node(PREVIEW).get("text", "") == f'trace("{MESSAGE}");', timeout=10) is not None,
          f"the preview follows the value typed ({library_node(PREVIEW).get('text')})")
    # The chosen file carries the trees' marker after its label.
    tree = library_node(TREE)
    tx, ty, tw, th = tree.get("rect", (0, 0, 0, 0))
    points = [(x, y) for x, y in where(screenshot("root", "script-library"), FRAME_MARKER)
              if tx <= x < tx + tw and ty <= y < ty + th]
    marked = [r["label"] for top, bottom in bands(points) for r in tree.get("rows", [])
              if r["rect"][1] <= top and bottom < r["rect"][1] + r["rect"][3]]
    check(marked == ["Trace a message"], f"the chosen file's row carries the marker ({marked})")
    click_node(find_node(tree_window(LIBRARY_TITLE, 5), text="Insert"))
    check(window_gone(LIBRARY_TITLE, 20), "Insert closes the script library")
    pause()
    text = (find_node(tree_window(EDITOR_TITLE, 5) or {}, id=EDITOR) or {}).get("text", "")
    check(f'trace("{MESSAGE}");' in text and "stop();" in text, f"the snippet stands at the editor's caret ({text!r})")
    # Opened again, the library shows the chosen file's folder open.
    click_node(find_node(tree_window(EDITOR_TITLE, 5), id=SCRIPTS_BUTTON))
    if tree_window(LIBRARY_TITLE, timeout=20, what="the scripts button opens the library again"):
        pause()
        rows = [r["label"] for r in library_node(TREE).get("rows", [])]
        check("Trace a message" in rows, f"the chosen file's folder is open again ({rows})")
        click_node(find_node(tree_window(LIBRARY_TITLE, 5), text="Cancel"))
        check(window_gone(LIBRARY_TITLE, 20), "Cancel closes the script library")
        pause()
    click_node(find_node(tree_window(EDITOR_TITLE, 5), text="OK"))
    check(window_gone(EDITOR_TITLE, 20), "OK closes the editor")
code, err = program.end()
check(code == 0, f"the dialog command ends with 0 ({code}) {err[-500:]}")
shown = json.loads(program.out or "{}")
typed = next((c.get("text", "") for c in shown.get("controls", []) if c.get("id") == EDITOR), "")

# That script as the first key frame's script action; the movie in Ruffle.
with open(document, newline="") as f:
    text = f.read()
with open(document, "w", newline="") as f:
    f.write(text.replace("$cdm$\nstop();\n$cde$", "$cdm$\n" + typed.replace("\r\n", "\n") + "\n$cde$"))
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
check(traces == [MESSAGE], f"the inserted snippet traces in Ruffle ({traces} {result.stderr[-300:]})")
finish()
