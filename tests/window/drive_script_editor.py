#!/usr/bin/env python3
"""A frame script typed into the script editor on a real X server, and run
by the Ruffle player.

`pellwick dialog 445 --show` runs the editor as the program makes it for a
frame script ("stop();"). A script with an error is typed over it and OK
shows the error with its line; Yes keeps the editor open. Ctrl+A and the
fixed script replace the text: its comment, string and keyword show in
their colours (a screenshot of the editor). Ctrl+H replaces "6 * 7" by
"7 * 6", Ctrl+Z takes it back and Ctrl+Y does it again; Ctrl+F finds a
word and puts the caret behind it; a double click on a word selects it,
and the word typed replaces it. The dictionary button's menu lists the
groups of the program's language file, and a word picked from it goes in
at the caret. Help > Syntax Assistance... shows the syntax tree's groups,
closed, and Escape closes it with the script unchanged. OK ends the editor with the text, which
becomes the script action of SCRIPT.zev's first key frame; `pellwick
export` writes the movie, and in Ruffle the script traces.

Usage: drive_script_editor.py PELLWICK XVFB_DIR WORK_DIR SCRIPT.zev RUFFLE_RUN.mjs
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import shutil
import subprocess
import sys
from xml.etree import ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, SCRIPT, RUFFLE_RUN = sys.argv[1:6]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)

EDITOR = 9000
STATUS = 1784
DICTIONARY = 1782
PRINT = 1380
HELP = 1364
DICTIONARY_GROUPS = ["Actions", "Array", "Color", "Control/Looping", "Date", "Functions", "Key", "Math", "Miscellaneous",
                     "Mouse", "MovieClip", "Object", "Operators", "Sound", "String", "XML", "Flash MX"]
EDITOR_TITLE = "Action Script Editor"
FAULTY = ["var n = 6 *;", "trace(n);"]
FIXED = ["// the typed script", "var n = 6 * 7;", 'trace("typed " + n);', "stop();"]

document = os.path.join(WORK, "script.zev")
shutil.copy(SCRIPT, document)


def pause():
    """The program has handled every key and click so far and rests: an open
    editor sends itself nothing while nobody types."""
    check(settle(timeout=30), "the program with the script editor open goes idle")


def gone(title):
    return wait_for(lambda tree: not any(w["title"] == title and w["visible"] for w in tree["windows"]),
                    timeout=20) is not None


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
    pause()


def answer(title_text, button):
    """The message box whose text holds `title_text`, answered by its button; whether it came."""
    box = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and w["title"] == "Pellwick"
                                   and find_node(w, text=button)
                                   and any(title_text in (n.get("text") or "") for n in find_nodes(w))), None),
                   timeout=20, what=f"a message says {title_text}")
    if box:
        pause()
        click_node(find_node(box, text=button))
        pause()
    return box is not None


def ink_left(shot, band, rect, origin):
    """The leftmost column holding ink inside the editor within a band of rows, in the shot."""
    w, _, p = read_ppm(shot)
    x0 = max(0, rect[0] - origin[0] + 2)
    for x in range(x0, min(w, rect[0] - origin[0] + rect[2] - 20)):
        if any(tuple(p[(y * w + x) * 3:(y * w + x) * 3 + 3]) != (255, 255, 255) for y in range(band[0], band[1] + 1)):
            return x
    return None


def reddish(c):
    return c[0] > 180 and c[1] < 90 and c[2] < 90


def greyish(c):
    return abs(c[0] - c[1]) < 8 and abs(c[1] - c[2]) < 8 and 90 < c[0] < 200


def pick_from_language_menu():
    """The dictionary button's menu is the program's language file: its groups
    (as an XML parser reads their "name") and their words; a word picked goes
    in at the caret, on a new last line."""
    groups = ElementTree.parse(os.path.join(os.environ["PELLWICK_HOME"], "Bin", "language.xml")).getroot()
    names = [g.get("name") for g in groups]
    words = [i.get("name") for i in groups[1]]
    xdotool("key", "ctrl+End", "Return")
    pause()
    click_node(find_node(tree_window(EDITOR_TITLE, 5), id=DICTIONARY))
    shown = wait_for(lambda t: next((m for m in shown_menus(t) if names[0] in menu_labels(m)), None), timeout=10)
    labels = [label.strip() for label in menu_labels(shown)] if shown else []
    check(labels == names, f"the dictionary menu lists the language file's groups ({labels})")
    row = menu_row(names[1], f"the menu shows {names[1]}")
    if not row:
        xdotool("key", "Escape")
        return
    x, y, w, h = row["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    word = menu_row(words[1], f"{names[1]} opens its words")
    if not word:
        click_node(row)
        word = menu_row(words[1], f"{names[1]} opens its words on a click")
    if word:
        click_node(word)
        wait_text(lambda t: t.endswith("stop();\r\n" + words[1]), f"the word picked goes in at the caret ({words[1]})")


def print_into(name):
    """The print button, the file named in its prompt; the file's bytes."""
    path = os.path.join(WORK, name)
    click_node(find_node(tree_window(EDITOR_TITLE, 5), id=PRINT))
    if not type_into_prompt("Print", path, "the print button asks for the file to print into"):
        return b""
    check(wait_for(lambda t: os.path.exists(path), timeout=20) is not None, f"the script is printed into {name}")
    pause()
    with open(path, "rb") as f:
        return f.read()


def read_the_dictionary():
    """Help > Syntax Assistance... shows the fixed syntax tree; closing it leaves the script as it was."""
    before = editor_text()
    click_node(find_node(tree_window(EDITOR_TITLE, 5), id=HELP))
    row = menu_row("Syntax Assistance...", "help offers Syntax Assistance...")
    if not row:
        xdotool("key", "Escape")
        return
    click_node(row)
    rows = lambda: (find_node(tree_window("Syntax", 10) or {}, id=1481) or {}).get("rows", [])
    shown = wait_for(lambda t: rows() or None, timeout=20, what="the Syntax tree shows")
    labels = [(r["label"], r["value"]) for r in shown or []]
    check(labels[:1] == [("Syntax", "0")] and [l for l, depth in labels[1:]] == DICTIONARY_GROUPS
          and all(depth == "1" for _, depth in labels[1:]), f"the root shows its groups, closed ({labels})")
    xml = next((r for r in rows() if r["label"] == "XML"), None)
    if xml:
        click_node(xml)
        settle()
        xdotool("key", "Right")
        settle()
        entries = [r["label"] for r in rows() if r["value"] == "2"]
        check(entries[:4] == ["= new XML();", "= new XML(source);", "appendChild(??);", "cloneNode(??);"],
              f"XML opens on its entries as written ({entries[:4]})")
    chord(find_window("Syntax", 5), "Escape")
    check(window_gone("Syntax", 10), "Escape closes the dictionary")
    check(editor_text() == before, "the script is as it was")


def print_to_files():
    """The text prints on one page; an empty text prints none; Ctrl+Z brings the text back."""
    before = editor_text()
    printed = print_into("script-print.pdf")
    check(printed.startswith(b"%PDF-") and b"/Count 1" in printed, "the script prints on one PDF page")
    click_node(find_node(tree_window(EDITOR_TITLE, 5), id=EDITOR))
    xdotool("key", "ctrl+a", "Delete")
    wait_text(lambda t: t == "", "Ctrl+A and Delete empty the editor")
    printed = print_into("script-empty.pdf")
    check(b"/Count 0" in printed and b"/Type /Page " not in printed, f"an empty script prints no page ({printed[:200]!r})")
    click_node(find_node(tree_window(EDITOR_TITLE, 5), id=EDITOR))
    xdotool("key", "ctrl+z")
    wait_text(lambda t: t == before, "Ctrl+Z brings the text back")


# The editor as the program makes it for a frame script, on the display.
program = Program("dialog", str(445), "--show")
check(find_window(EDITOR_TITLE, timeout=30) is not None, "pellwick dialog 445 --show shows the script editor")
editor = tree_window(EDITOR_TITLE, timeout=20, what="the window tree shows the script editor")
if editor:
    pause()
    view = find_node(editor, id=EDITOR)
    check(view is not None and view["class"] == "PellwickTextView", "the editor is the colouring view")
    undo = find_node(editor, id=1789)
    check(undo is not None and not undo.get("enabled", True), "undo is greyed while nothing was typed")
    check(view is not None and view.get("text") == "stop();", f"the editor shows the script ({(view or {}).get('text')})")
    click_node(view)
    pause()
    xdotool("key", "ctrl+a")
    type_lines(FAULTY)
    wait_text(lambda t: t == "\r\n".join(FAULTY), "the typed lines are the editor's text")
    status = find_node(tree_window(EDITOR_TITLE, 5), id=STATUS)
    check(status is not None and status.get("text") == f"Ln 2, Col {len(FAULTY[1]) + 1}",
          f"the status line follows the caret ({(status or {}).get('text')})")
    click_node(find_node(tree_window(EDITOR_TITLE, 5), text="OK"))
    pause()
    check(answer("Line 1: var n = 6 *;\r\n\r\nexpecting an expression", "OK"),
          "OK names the line of the error and what the compiler expected there")
    check(answer("Errors were found", "&Yes"), "the editor asks whether to fix the errors")
    check(tree_window(EDITOR_TITLE, timeout=5) is not None, "Yes keeps the editor open")

    # The fixed script over the whole text.
    click_node(find_node(tree_window(EDITOR_TITLE, 5), id=EDITOR))
    pause()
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
        pause()
        xdotool("type", "--delay", "15", "6 * 7")
        xdotool("key", "Tab")
        xdotool("type", "--delay", "15", "7 * 6")
        pause()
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
        pause()
        xdotool("type", "--delay", "15", "typed")
        xdotool("key", "Return")
        check(gone("Find"), "Enter finds and closes Find")
        check(wait_for(lambda t: (find_node(tree_window(EDITOR_TITLE, 5) or {}, id=STATUS) or {}).get("text")
                       == "Ln 3, Col 13", timeout=10) is not None, "the caret stands behind the word found")
    screenshot(find_window(EDITOR_TITLE, 5), "script-editor-found")
    # A double click on "trace" selects the word: typing it again leaves the text as it was.
    if len(bands_found) == len(FIXED):
        origin = editor["rect"][:2]
        left = ink_left(shot, bands_found[2], view["rect"], origin)
        x, y = origin[0] + left + 6, origin[1] + (bands_found[2][0] + bands_found[2][1]) // 2
        xdotool("mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "80", "1")
        pause()
        xdotool("type", "--delay", "15", "trace")
        pause()
        text = editor_text()
        check('\r\ntrace("typed " + n);\r\n' in text, f"a double click selects the word typed over ({text!r})")
        check((find_node(tree_window(EDITOR_TITLE, 5) or {}, id=STATUS) or {}).get("text") == "Ln 3, Col 6",
              "the caret stands behind the word typed")

    pick_from_language_menu()
    read_the_dictionary()
    print_to_files()

    click_node(find_node(tree_window(EDITOR_TITLE, 5), text="OK"))
    check(window_gone(EDITOR_TITLE, 20), "OK on the fixed script closes the editor")
code, err = program.end()
check(code == 0, f"the dialog command ends with 0 ({code}) {err[-500:]}")
shown = json.loads(program.out or "{}")
check(shown.get("result") == 1, f"the editor ended with OK ({shown.get('result')})")
typed = next((c.get("text", "") for c in shown.get("controls", []) if c.get("id") == EDITOR), "")
check("var n = 7 * 6;" in typed and typed.endswith("stop();"), f"OK gives back the edited script ({typed!r})")

# That script as the first key frame's script action of a movie.
with open(document, newline="") as f:
    text = f.read()
with open(document, "w", newline="") as f:
    f.write(text.replace("$cdm$\nstop();\n$cde$", "$cdm$\n" + typed.replace("\r\n", "\n") + "\n$cde$"))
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
