#!/usr/bin/env python3
"""A movie clip's Actions and Parameters rows on a real X server, as a user
works them.

On a player-8 document with one placed clip, Ctrl+A and P show the clip's
rows. The Actions row's "..." opens "Movie Clip Actions": the list is empty
and only add is enabled; add's "Action Script..." opens the script editor,
whose Cancel adds nothing and whose OK adds one row. The Parameters row's
"..." opens "Movie Clip Parameters": a Number and a Boolean are added by
the add menu and named in their name dialogs, the number's value typed in
place; OK while the value is still being typed keeps it. Ctrl+S saves; the
saved file holds the script and both parameters, and opened again the
dialog lists them. There Del, a new String and Cancel leave the clip as it
was, and the document unchanged.

Usage: drive_clip_dialogs.py PELLWICK XVFB_DIR WORK_DIR TIMELINE8.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, SOURCE = sys.argv[1:5]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
# The advanced style: the clip's Behavior rows show only there.
registry = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(registry) as f:
    settings = f.read()
with open(registry, "w") as f:
    f.write(settings.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             '"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:00008148\n'))

ACTIONS, PARAMETERS = "Movie Clip Actions", "Movie Clip Parameters"
ADD, DELETE, UP, DOWN, EDIT, LOCK = 1237, 1236, 1238, 1239, 1240, 1374
ACTION_LIST, PARAMETER_LIST, DESCRIPTION = 1235, 1645, 1250
EDITOR, SCRIPT_TEXT = "Action Script Editor", 1356
NAME, DESCRIBE = 30321, 30322
SCRIPT = "stop();"
document = os.path.join(WORK, "clip.zev")
shutil.copy(SOURCE, document)


def panel_list(tree):
    panel = find_node(tree, **{"class": "PellwickProperties", "visible": True})
    lists = [n for n in find_nodes(panel, **{"class": "PellwickPropertyList"}) if n.get("visible")] if panel else []
    return lists[0] if lists else None


def rows_of(tree):
    shown = panel_list(tree)
    return {r["label"].strip(): r for r in shown["rows"]} if shown and shown.get("rows") else None


def clip_row(program_window, label):
    chord(program_window, "ctrl+a")
    settle()
    xdotool("key", "p")
    return wait_for(lambda t: (rows_of(t) or {}).get(label), what=f"P on the clip shows its {label} row")


def open_from_row(program_window, label, title):
    row = clip_row(program_window, label)
    if row is None:
        return None
    click_node(row)
    settle()
    button = wait_for(lambda t: find_node(panel_list(t), **{"class": "Button", "text": "...", "visible": True}),
                      what=f"the {label} row shows its ... button")
    if button is None:
        return None
    click_node(button)
    return tree_window(title, what=f"... opens {title}")


def control(title, id):
    return find_node(tree_window(title, 5), id=id)


def enabled(title, id):
    node = control(title, id)
    return bool(node) and node.get("enabled", True)


def popup_row(label):
    return wait_for(lambda tree: next((r for w in tree["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                       for r in w.get("rows", []) if r["label"] == label), None),
                    timeout=20, what=f"the add menu offers {label}")


def take_row(row):
    x, y, w, h = row["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    settle()
    xdotool("click", "1")
    settle()


def add_from_menu(title, entry):
    click_node(control(title, ADD))
    settle()
    row = popup_row(entry)
    if row:
        take_row(row)
    return row is not None


def list_rows(title, id):
    return [r["label"] for r in (control(title, id) or {}).get("rows", [])]


def name_parameter(caption, name, description):
    dialog = tree_window(caption, what=f"the new parameter asks for its name in {caption}")
    if not dialog:
        return
    click_node(find_node(dialog, id=NAME))
    xdotool("type", "--delay", "20", name)
    click_node(find_node(dialog, id=DESCRIBE))
    xdotool("type", "--delay", "20", description)
    xdotool("key", "Return")
    check(window_gone(caption), f"OK ends {caption}")


def saved_text():
    with open(document, "rb") as f:
        return f.read().decode("latin-1")


program, window = open_document(document)

# ---- Movie Clip Actions
if open_from_row(window, "Actions", ACTIONS):
    settle()
    check(list_rows(ACTIONS, ACTION_LIST) == [], "a clip without actions opens with an empty list")
    check(enabled(ACTIONS, ADD) and not any(enabled(ACTIONS, i) for i in (EDIT, DELETE, UP, DOWN)),
          "only add is enabled on an empty list")
    # Cancel in the script editor of a new action adds nothing.
    if check(add_from_menu(ACTIONS, "Action Script..."), "add offers Action Script..."):
        if tree_window(EDITOR, what="Action Script... opens the script editor"):
            settle()
            xdotool("key", "Escape")
            check(window_gone(EDITOR), "Escape cancels the script editor")
    settle()
    check(list_rows(ACTIONS, ACTION_LIST) == [], "the cancelled action is not added")
    if add_from_menu(ACTIONS, "Action Script..."):
        editor = tree_window(EDITOR, what="Action Script... opens the script editor again")
        if editor:
            click_node(find_node(editor, id=SCRIPT_TEXT))
            xdotool("type", "--delay", "20", SCRIPT)
            settle()
            click_node(find_node(tree_window(EDITOR, 5), text="OK"))
            check(window_gone(EDITOR), "OK ends the script editor")
    listed = wait_for(lambda t: len(list_rows(ACTIONS, ACTION_LIST)) == 1 or None, 10)
    check(listed is not None, f"the action is listed ({list_rows(ACTIONS, ACTION_LIST)})")
    check(enabled(ACTIONS, DELETE) and not enabled(ACTIONS, UP) and not enabled(ACTIONS, DOWN),
          "the one row selected: Del on, up and down off")
    xdotool("key", "Escape")
    check(window_gone(ACTIONS), "Escape closes Movie Clip Actions")

# ---- Movie Clip Parameters
if open_from_row(window, "Parameters", PARAMETERS):
    settle()
    check(not any(enabled(PARAMETERS, i) for i in (EDIT, DELETE, UP, DOWN)), "nothing to edit, delete or move")
    if check(add_from_menu(PARAMETERS, "Number"), "add offers Number"):
        name_parameter("Number Parameter", "speed", "How fast")
    if check(add_from_menu(PARAMETERS, "Boolean"), "add offers Boolean"):
        name_parameter("Boolean Parameter", "visibleAtStart", "Shown first")
    shown = (control(PARAMETERS, PARAMETER_LIST) or {}).get("rows", [])
    labels = [r["label"].strip() for r in shown]
    check(labels == ["speed", "visibleAtStart"], f"both parameters are listed in order ({labels})")
    check(enabled(PARAMETERS, UP) and not enabled(PARAMETERS, DOWN), "the last row moves up, not down")
    # The lock keeps the list as it is; values stay editable.
    click_node(control(PARAMETERS, LOCK))
    settle()
    check(not any(enabled(PARAMETERS, i) for i in (ADD, EDIT, DELETE, UP)), "the lock disables add, edit, Del, up")
    click_node(control(PARAMETERS, LOCK))
    settle()
    # The number's value typed in place, OK pressed before Enter.
    speed = next((r for r in shown if r["label"].strip() == "speed"), None)
    if speed:
        click_node(speed)
        settle()
        click_node(speed)
        edit = wait_for(lambda t: find_node(find_node(tree_window(PARAMETERS, 5), id=PARAMETER_LIST),
                                            **{"class": "Edit", "visible": True}), what="the value opens its edit box")
        if edit:
            xdotool("key", "ctrl+a", "BackSpace")
            xdotool("type", "--delay", "20", "7")
            settle()
            check((control(PARAMETERS, DESCRIPTION) or {}).get("text") == "How fast",
                  "the description box shows the row's help")
    click_node(find_node(tree_window(PARAMETERS, 5), text="OK"))
    check(window_gone(PARAMETERS), "OK ends Movie Clip Parameters")
    check(wait_for(lambda t: (rows_of(t) or {}).get("Parameters", {}).get("value") not in (None, "", "none"), 10)
          is not None, "the Parameters row follows the clip")

check(save_by_keys(document), "Ctrl+S saves the clip")
text = saved_text()
check(SCRIPT in text, "the saved document holds the clip's script")
check("$npm$" in text and "speed" in text and "$bpm$" in text and "visibleAtStart" in text,
      "the saved document holds both parameters")
number = text[text.find("$npm$"):].split()
value = number[number.index("$v$") + 1] if "$v$" in number else None
check(value == "7", f"the number keeps the value typed before OK ({value!r})")
close_without_saving(program, window)

# ---- opened again: the list, and Cancel undoing a delete and an add
saved = saved_text()
program, window = open_document(document)
if open_from_row(window, "Parameters", PARAMETERS):
    settle()
    labels = [r["label"].strip() for r in (control(PARAMETERS, PARAMETER_LIST) or {}).get("rows", [])]
    check(labels == ["speed", "visibleAtStart"], f"opened again, the dialog lists both ({labels})")
    click_node(control(PARAMETERS, DELETE))
    settle()
    labels = [r["label"].strip() for r in (control(PARAMETERS, PARAMETER_LIST) or {}).get("rows", [])]
    check(labels == ["visibleAtStart"], f"Del on row 0 removes speed ({labels})")
    if add_from_menu(PARAMETERS, "String"):
        name_parameter("String Parameter", "title", "")
    click_node(find_node(tree_window(PARAMETERS, 5), text="Cancel"))
    check(window_gone(PARAMETERS), "Cancel ends Movie Clip Parameters")
    if open_from_row(window, "Parameters", PARAMETERS):
        settle()
        labels = [r["label"].strip() for r in (control(PARAMETERS, PARAMETER_LIST) or {}).get("rows", [])]
        check(labels == ["speed", "visibleAtStart"], f"after Cancel the clip has its two parameters ({labels})")
        xdotool("key", "Escape")
        check(window_gone(PARAMETERS), "Escape ends Movie Clip Parameters")
check(save_by_keys(document), "Ctrl+S saves again")
check(saved_text() == saved, "the document saved after Cancel is the same bytes")
close_without_saving(program, window)
finish()
