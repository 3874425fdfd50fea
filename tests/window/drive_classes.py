#!/usr/bin/env python3
"""File > Action Script Classes > Document Class... in the real program.

Opens a copy of a document set to player 8: the command first asks to
switch the export to ActionScript 3. No leaves the document as it was and
shows no dialog; Yes switches it to version 9 and shows the dialog, whose
Cancel keeps the switch; asked no more, the dialog's typed name becomes the
document class; Ctrl+S saves both. Root Paths
for Classes... then opens its dialog without asking: folders are added
through the folder chooser, moved up and deleted, the buttons greyed where
they cannot act; both orders "Search last" keep the dialog open with its
refusal, "Don't search" lets the close box end it, and the orders and the
folder hold when it opens again (for the run: the settings are not written).

New Class... shows the saving instructions ("Don't show again" ticked),
then the class editor: the typed class Main, saved as Other.as, is refused
for its name and the editor stays; saved as Main.as beside the document it
is written. Open Class... shows that file in the editor; New Class... again
opens the editor at once. While the movie plays the four commands are
greyed in their submenu. The document exported with Main as its class
runs the class in Ruffle (its trace); with folders in the settings the
project folder's class comes first, then the first folder's of the list.
On a version-10 document Open Class... asks nothing, and a class file
that cannot be read is told and opens no editor.

Usage: drive_classes.py PELLWICK XVFB_DIR WORK_DIR TIMELINE8.zev RUFFLE_RUN.mjs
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

PELLWICK, XVFB_DIR, WORK, SOURCE, RUFFLE_RUN = sys.argv[1:6]
start(PELLWICK, XVFB_DIR, WORK)


def saved_values(document):
    """The player version and the main timeline's class of a saved document."""
    lines = open(document, encoding="latin-1").read().splitlines()
    version = lines[lines.index("$fv$") + 1]
    return version, lines[lines.index("$cl$") + 1]


def classes_command(key):
    """F10 opens File, c its Action Script Classes submenu, `key` the command."""
    xdotool("mousemove", "1279", "1023")
    settle()
    for k in ["F10", "c", key]:
        xdotool("key", k)
        settle()


EDITOR_TITLE = "Action Script Class Editor"
EDITOR = 9000
CLASS = ["package {", "import flash.display.MovieClip;", "public class Main extends MovieClip {",
         "public function Main() {", 'trace("class made");', "}", "}", "}"]


def editor_text():
    node = find_node(tree_window(EDITOR_TITLE, timeout=5) or {}, id=EDITOR)
    return (node or {}).get("text", "")


def answer(text, button="OK"):
    """The message box holding `text`, answered by its button; whether it came."""
    box = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and w["title"] == "Pellwick"
                                   and any(text in (n.get("text") or "") for n in find_nodes(w))), None),
                   timeout=20, what=f"a message says {text}")
    if box:
        settle()
        click_node(find_node(box, text=button))
        settle()
    return box is not None


def save_class_as(path):
    """Save to File, the path typed into the Save As dialog."""
    click_node(find_node(tree_window(EDITOR_TITLE, 5), text="Save to File"))
    if check(tree_window("Save As", 15) is not None, "Save to File asks for a file"):
        settle()
        xdotool("type", "--delay", "5", path)
        xdotool("key", "Return")
        settle()


def document_class_command():
    # F10 opens File; c its Action Script Classes submenu, d the command.
    xdotool("mousemove", "1279", "1023")
    settle(1.5)
    xdotool("key", "Escape")
    settle(0.5)
    for key in ["F10", "c", "d"]:
        xdotool("key", key)
        settle(0.8)


document = os.path.join(WORK, "timeline8.zev")
shutil.copy(SOURCE, document)
program = Program(document)
window = program.wait_window("timeline8.zev - Pellwick", timeout=30)
if not check(window is not None, "pellwick timeline8.zev shows its window"):
    program.process.kill()
    print(program.end()[1])
    sys.exit(1)

# No: nothing changes and no dialog shows.
document_class_command()
question = find_window("Pellwick", timeout=15)
if check(question is not None, "Document Class... on a player-8 document asks to switch to ActionScript 3"):
    xdotool("key", "n")
    check(window_gone("Pellwick"), "No closes the question")
check(not showing("Document Class"), "after No no dialog shows")

# Yes: version 9 and the dialog; Escape cancels it, the switch stays.
document_class_command()
question = find_window("Pellwick", timeout=15)
if check(question is not None, "asked again"):
    xdotool("key", "y")
dialog = find_window("Document Class", timeout=15)
if check(dialog is not None, "after Yes the Document Class dialog shows"):
    settle()
    xdotool("type", "--delay", "60", "Other")
    xdotool("key", "Escape")
    check(window_gone("Document Class"), "Escape closes the dialog")
if not save_by_keys(document):
    save_by_keys(document)
version, class_name = saved_values(document)
check((version, class_name) == ("9", ""),
      f"the cancelled dialog leaves the class, the version stays 9 ({version}, {class_name!r})")

# Now ActionScript 3: no question; the typed name is the document class.
document_class_command()
dialog = tree_window("Document Class", 15)
if check(dialog is not None and not showing("Pellwick"), "on the player-9 document the dialog shows at once"):
    settle()
    xdotool("type", "--delay", "60", "  Main ")
    xdotool("key", "Return")
    check(window_gone("Document Class"), "Return closes the dialog")
# Under load the main window takes the keyboard back a moment after the
# dialog goes: a Ctrl+S that came too soon is pressed again.
if not save_by_keys(document):
    save_by_keys(document)
version, class_name = saved_values(document)
check(version == "9", f"the saved document is set to player 9 ({version})")
check(class_name == "Main", f"the saved document class is Main without blanks ({class_name!r})")

# While the movie plays (Ctrl+Enter loops it) the four commands are greyed
# in their submenu, and their letters run nothing; stopped, they are offered
# again. A playing program is never quiet: the tree is watched instead.
CLASS_ENTRIES = ["New Class...", "Open Class...", "Document Class...", "Root Paths for Classes..."]


def class_entry_states():
    """The shown Action Script Classes submenu's entries and their states."""
    def label(row):
        return row["label"].replace("&", "").split("\t")[0].strip()
    return wait_for(lambda t: next(({label(r): r["value"] for r in m["rows"] if label(r) in CLASS_ENTRIES}
                                    for m in shown_menus(t) if any(label(r) == "New Class..." for r in m["rows"])),
                                   None), 15) or {}


xdotool("mousemove", "1279", "1023")
settle()
xdotool("key", "ctrl+Return")
playing = wait_for(lambda t: re.search(r"Key frame \d+, step \d+ ", status_text(t)), 15)
if check(playing is not None, f"Ctrl+Enter plays the movie ({status_text()!r})"):
    xdotool("key", "F10")
    xdotool("key", "c")
    states = class_entry_states()
    check(states == {e: "grayed" for e in CLASS_ENTRIES}, f"while it plays the class commands are greyed ({states})")
    xdotool("key", "d")
    xdotool("key", "Escape")
    xdotool("key", "Escape")
    bar = wait_for(lambda t: menu_entry(t, "File", "Action Script Classes"), 10) or {}
    check([i["enabled"] for i in bar.get("items", [])] == [False] * 4,
          f"the menu bar's update handlers agree ({bar.get('items')})")
    # The menu is closed before the key goes: taken by a closing menu, the
    # key would leave the movie playing.
    settle()
    xdotool("key", "ctrl+Return")
    check(wait_for(lambda t: "Playing" not in status_text(t) or None, 15) is not None,
          f"a second Ctrl+Enter stops it ({status_text()!r})")
settle()
check(not showing("Document Class"), "the greyed Document Class... opened nothing")
xdotool("key", "F10")
settle()
xdotool("key", "c")
settle()
states = class_entry_states()
check(states == {e: "enabled" for e in CLASS_ENTRIES}, f"stopped, the class commands are offered ({states})")
xdotool("key", "Escape", "Escape")
settle()

# Root Paths for Classes... on the ActionScript 3 document: no question,
# its dialog at once.
PATHS = "Root Paths for Classes"
PROJECT, CORE, FOLDERS, ADD, DEL, UP, DOWN, HELP = 30039, 30040, 1235, 1237, 1236, 1238, 1239, 1674
ORDERS = ["Search first", "Search last", "Don't search"]


def root_paths_command():
    xdotool("mousemove", "1279", "1023")
    settle(1.5)
    for key in ["F10", "c", "r"]:
        xdotool("key", key)
        settle(0.8)
    return tree_window(PATHS, 15)


def paths_control(id):
    return find_node(tree_window(PATHS, 5) or {}, id=id) or {}


def folders():
    """The folder list's rows and its selected row (None when none)."""
    rows = paths_control(FOLDERS).get("rows", [])
    return [r["label"] for r in rows], next((i for i, r in enumerate(rows) if r["selected"]), None)


def order(id):
    return next((r["label"] for r in paths_control(id).get("rows", []) if r["selected"]), None)


def buttons_enabled():
    return [paths_control(id).get("enabled") for id in (DEL, UP, DOWN)]


def pick_order(id, label):
    click_node(paths_control(id))
    settle()
    entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                     for r in n.get("rows", []) if r["label"] == label), None),
                     what=f"the order list offers {label}")
    if entry:
        click_node(entry)
        settle()
    return check(wait_for(lambda t: order(id) == label or None, 10) is not None, f"the order shows {label}")


def add_folder(folder):
    click_node(paths_control(ADD))
    chooser = tree_window("Select Folder", 15, "add opens the folder chooser")
    edit = find_node(chooser, id=14148) if chooser else None
    if check(edit is not None, "the chooser has its path box"):
        click_node(edit)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "10", folder)
        click_node(find_node(tree_window("Select Folder"), id=1))
        check(window_gone("Select Folder", 15), "the typed folder is taken")
        settle()


lib_a, lib_b = os.path.join(WORK, "lib_a"), os.path.join(WORK, "lib_b")
for folder in (lib_a, lib_b):
    os.makedirs(folder, exist_ok=True)
if check(root_paths_command() is not None, "Root Paths for Classes... shows its dialog"):
    settle()
    tips = [paths_control(id).get("tip") for id in (ADD, DEL, UP, DOWN, HELP)]
    check(tips == ["Add Action", "Delete Action", "Move Action Up", "Move Action Down", "Help"],
          f"the buttons have their tips ({tips})")
    offered = [[r["label"] for r in paths_control(id).get("rows", [])] for id in (PROJECT, CORE)]
    check(offered == [ORDERS, ORDERS], f"both order lists offer the three orders ({offered})")
    check((order(PROJECT), order(CORE)) == ("Search first", "Search last"),
          f"the project folder is searched first, the core classes last ({order(PROJECT)}, {order(CORE)})")
    check(folders() == ([], None) and buttons_enabled() == [False, False, False],
          f"no folders at first, Del, up and down greyed ({folders()}, {buttons_enabled()})")
    click_node(paths_control(HELP))
    helped = wait_for(lambda t: next((n["page"] for w in t["windows"] if w["title"] == "Help" and w["visible"]
                                      for n in find_nodes(w) if n.get("page") and n["page"]["title"]), None),
                      timeout=30, what="the help button opens the help window")
    check(helped is not None and helped["url"].endswith("/classpaths.htm"),
          f"the help window shows the dialog's page ({helped})")
    xdotool("key", "Escape")
    check(wait_for(lambda t: all(w["title"] != "Help" for w in t["windows"])) is not None, "Escape closes it")
    add_folder(lib_a)
    add_folder(lib_b)
    check(folders() == ([lib_a, lib_b], 1) and buttons_enabled() == [True, True, False],
          f"each folder added goes last, selected; the last cannot go down ({folders()}, {buttons_enabled()})")
    click_node(paths_control(UP))
    settle()
    check(folders() == ([lib_b, lib_a], 0) and buttons_enabled() == [True, False, True],
          f"up moves the folder above, still selected; the first cannot go up ({folders()}, {buttons_enabled()})")
    click_node(paths_control(DEL))
    settle()
    check(folders() == ([lib_a], None) and buttons_enabled() == [False, False, False],
          f"Del of the first folder leaves nothing selected ({folders()}, {buttons_enabled()})")
    # Two equal orders keep the dialog open; "Don't search" lets it close.
    pick_order(PROJECT, "Search last")
    x, y, w, h = tree_window(PATHS, 5)["rect"]
    xdotool("mousemove", str(x + w - 14), str(y + 11), "click", "1")  # its close box
    check(answer_message("Search orders for current project and core classes are the same. Change one.",
                         "two orders both last are refused") is not None, "the close box shows the refusal")
    check(showing(PATHS), "and the dialog stays")
    pick_order(CORE, "Don't search")
    check(close_by_caption(PATHS), "with the core classes not searched the close box ends the dialog")
    # The orders hold for the rest of the run, the first folder is selected.
    if check(root_paths_command() is not None, "Root Paths for Classes... again"):
        settle()
        check((order(PROJECT), order(CORE)) == ("Search last", "Don't search"),
              f"the orders picked are kept ({order(PROJECT)}, {order(CORE)})")
        check(folders() == ([lib_a], 0), f"the folder is kept and selected ({folders()})")
        xdotool("key", "Escape")
        check(window_gone(PATHS), "Escape closes it")

# New Class...: the instructions first, then the class editor.
classes_command("n")
hint = tree_window("Instructions for Saving Class in Package", 15,
                   "New Class... shows the instructions for saving a class")
if hint:
    settle()
    click_node(find_node(hint, text="Don't show again"))
    settle()
    click_node(find_node(tree_window("Instructions for Saving Class in Package", 5), text="Continue"))
    check(window_gone("Instructions for Saving Class in Package"), "Continue closes the instructions")
editor = tree_window(EDITOR_TITLE, 20, "then the class editor shows")
if editor:
    settle()
    check(find_node(editor, text="Save to File") is not None, "its OK button is Save to File")
    check(not any((n.get("text") or "").startswith("ActionScript") for n in find_nodes(editor)),
          "it has no dialect list")
    click_node(find_node(editor, id=EDITOR))
    settle()
    for i, line in enumerate(CLASS):
        if i:
            xdotool("key", "Return")
        xdotool("type", "--delay", "10", line)
    settle()
    check(wait_for(lambda t: editor_text() == "\r\n".join(CLASS), 10) is not None,
          f"the class is typed ({editor_text()!r})")
    screenshot(find_window(EDITOR_TITLE, 5), "class-editor")
    save_class_as(os.path.join(WORK, "Other.as"))
    check(answer("Class name is different from file name."), "a file not named after the class is refused")
    check(tree_window(EDITOR_TITLE, 5) is not None and not os.path.exists(os.path.join(WORK, "Other.as")),
          "the editor stays open and nothing is written")
    save_class_as(os.path.join(WORK, "Main.as"))
    check(window_gone(EDITOR_TITLE, 20), "saved as Main.as the editor closes")
saved_class = os.path.join(WORK, "Main.as")
written = open(saved_class, newline="").read() if os.path.exists(saved_class) else ""
check(written == "\r\n".join(CLASS) + "\r\n", f"Main.as holds the class, lines ending in CR LF ({written!r})")

# Open Class...: the file in the editor again, its name typed without the
# extension the dialog adds.
classes_command("o")
if check(tree_window("Open", 15) is not None, "Open Class... asks for a file"):
    settle()
    xdotool("type", "--delay", "5", saved_class[:-len(".as")])
    xdotool("key", "Return")
    settle()
    check(wait_for(lambda t: editor_text() == "\r\n".join(CLASS), 20) is not None,
          f"the editor shows the opened class ({editor_text()!r})")
    click_node(find_node(tree_window(EDITOR_TITLE, 5), text="Cancel"))
    check(window_gone(EDITOR_TITLE, 20), "Cancel closes it")
# A file written elsewhere: its UTF-8 mark goes, its lines are joined by
# CR LF (the last line feed ends the last line) and a tab is three blanks.
written_elsewhere = os.path.join(WORK, "Tabbed.as")
with open(written_elsewhere, "wb") as f:
    f.write(b"\xef\xbb\xbfpackage {\n\tclass Tabbed {}\n}\n")
classes_command("o")
if check(tree_window("Open", 15) is not None, "Open Class... asks for a file again"):
    settle()
    xdotool("type", "--delay", "5", written_elsewhere)
    xdotool("key", "Return")
    settle()
    wanted = "package {\r\n   class Tabbed {}\r\n}"
    check(wait_for(lambda t: editor_text() == wanted, 20) is not None,
          f"the editor shows the file read as text ({editor_text()!r})")
    click_node(find_node(tree_window(EDITOR_TITLE, 5), text="Cancel"))
    check(window_gone(EDITOR_TITLE, 20), "Cancel closes it")
# "Don't show again" was kept: the editor comes at once.
classes_command("n")
check(tree_window(EDITOR_TITLE, 20) is not None and not showing("Instructions for Saving Class in Package"),
      "New Class... again opens the editor without the instructions")
if showing(EDITOR_TITLE):
    click_node(find_node(tree_window(EDITOR_TITLE, 5), text="Cancel"))
    check(window_gone(EDITOR_TITLE, 20), "Cancel closes the empty editor")

xdotool("key", "alt+F4")
code, err = program.end()
check(code == 0, f"Alt+F4 after the save ends with 0 ({code}) {err.strip()[-300:]}")
REGISTRY = os.path.join(WORK, "config", "pellwick", "registry.reg")
with open(REGISTRY, encoding="latin-1") as f:
    settings_text = f.read()
# The folders picked last for the run only: the settings keep the list read at start-up (none).
check('"SharedClassPaths"' not in settings_text,
      "the folder list picked in the dialog is not written to the settings")

# The saved document with Main as its class: the class file beside it runs in Ruffle.
swf = os.path.join(WORK, "classes.swf")
exported = subprocess.run([PELLWICK, "export", document, "--swf", "-o", swf], env=ENV, timeout=120,
                          capture_output=True, text=True)
check(exported.returncode == 0, f"the document exports ({exported.stderr[-300:]})")
check(shutil.which("node") is not None, "node runs the Ruffle player")
batch = os.path.join(WORK, "ruffle.json")
with open(batch, "w") as f:
    json.dump([{"swf": swf, "frames": 5, "traces": 1}], f)
result = subprocess.run(["node", RUFFLE_RUN, "--batch", batch], capture_output=True, text=True, timeout=300)
movies = json.loads(result.stdout or "{}").get("movies", [])
traces = movies[0].get("traces", []) if movies else []
# The class is made before the timeline's own frame scripts trace.
check(traces[:1] == ["class made"], f"the class saved by the editor runs in Ruffle ({traces} {result.stderr[-300:]})")

# The class found through the folders of the settings: the project folder
# first, then the folders in their order (lib_b before lib_a).
for folder in (lib_a, lib_b):
    with open(os.path.join(folder, "Main.as"), "w") as f:
        f.write("\r\n".join(CLASS).replace("class made", f"class of {os.path.basename(folder)}"))
listed = ",".join(f"{b:02x}" for b in ("\0".join([lib_b, lib_a]) + "\0\0").encode())
with open(REGISTRY, "w", encoding="latin-1") as f:
    f.write(settings_text.replace("[HKEY_CURRENT_USER\\Software\\Pellwick]\n",
                                  f'[HKEY_CURRENT_USER\\Software\\Pellwick]\n"SharedClassPaths"=hex(7):{listed}\n', 1))
found = []
for name, keep_project in (("project", True), ("folders", False)):
    if not keep_project:
        os.rename(saved_class, saved_class + ".away")
    out = os.path.join(WORK, f"classes-{name}.swf")
    exported = subprocess.run([PELLWICK, "export", document, "--swf", "-o", out], env=ENV, timeout=120,
                              capture_output=True, text=True)
    check(exported.returncode == 0, f"the document exports with the folders set ({exported.stderr[-300:]})")
    found.append({"swf": out, "frames": 5, "traces": 1})
with open(batch, "w") as f:
    json.dump(found, f)
result = subprocess.run(["node", RUFFLE_RUN, "--batch", batch], capture_output=True, text=True, timeout=300)
traces = [(m.get("traces") or [None])[0] for m in json.loads(result.stdout or "{}").get("movies", [])]
check(traces == ["class made", "class of lib_b"],
      f"the project folder's class comes first, then the first folder's of the list ({traces} {result.stderr[-300:]})")

# A version-10 document: Open Class... asks nothing and keeps the version;
# a class file that cannot be read is told and opens no editor.
document10 = os.path.join(WORK, "timeline10.zev")
with open(document, encoding="latin-1") as f:
    lines = f.read().split("\n")
lines[lines.index("$fv$") + 1] = "10"
with open(document10, "w", encoding="latin-1") as f:
    f.write("\n".join(lines))
unreadable = os.path.join(WORK, "Pipe.as")
os.mkfifo(unreadable)
program, _ = open_document(document10)
classes_command("o")
if check(tree_window("Open", 15) is not None and not showing("Pellwick"),
         "Open Class... on a player-10 document asks no question"):
    settle()
    xdotool("type", "--delay", "5", unreadable)
    xdotool("key", "Return")
    check(answer("Could not open the file"), "a class file that cannot be read is told")
    check(not showing(EDITOR_TITLE), "and opens no editor")
xdotool("key", "alt+F4")
code, err = program.end()
# Left unchanged (version 10 kept), the document closes without a question.
check(code == 0, f"Alt+F4 ends with 0 and no question ({code}) {err.strip()[-300:]}")

if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
