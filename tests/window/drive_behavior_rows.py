#!/usr/bin/env python3
"""The Behavior rows of a movie clip's and a button's property windows open
their editors, on a real X server, and what they make is saved, opened again
and exported.

In the advanced style two rectangles become, by the Objects menu's keys, a
movie clip and a button. On the clip's Behavior tab the Actions row's "..."
opens Movie Clip Actions, whose add button's "Action Script..." takes a
typed load handler that traces; Parameters opens Movie Clip Parameters,
where a String parameter is named; Documentation opens its dialog, where a
note is typed. On the button's Behavior tab Actions opens Button Actions and
Sounds, where a Go to URL is added. Ctrl+S saves; the program started again
on the file shows the rows filled in, and the saved document holds them. In
Ruffle the exported clip traces as it loads, and a click on the button asks
the player for the URL.

Usage: drive_behavior_rows.py PELLWICK XVFB_DIR WORK_DIR RUFFLE_RUN.mjs
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
from window_driver import popups  # noqa: E402

PELLWICK, XVFB_DIR, WORK, RUFFLE_RUN = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

svg = os.path.join(WORK, "behavior.svg")
with open(svg, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">'
            '<rect x="40" y="40" width="100" height="80" fill="#cc3333"/>'
            '<rect x="220" y="40" width="100" height="80" fill="#3366cc"/></svg>')
document = os.path.join(WORK, "behavior.zev")
subprocess.run([PELLWICK, "import", svg, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
CLIP, BUTTON = (90, 80), (270, 80)
URL = "https://example.com/pellwick-behavior"
TRACE = "clip loaded"
SCRIPT = ["onClipEvent (load) {", f'trace("{TRACE}");', "}"]
PARAMETER = "greeting"
NOTE = "Says hello when it loads"
ADD = 1237  # the add button of the clip's and the button's action dialogs
ACTION_LIST = 1235
SCRIPT_VIEW = 9000
PARAMETER_NAME = 30321
DOCUMENTATION_TEXT = 1651


def window_of(tree):
    return next((w for w in tree["windows"] if w["class"] == "PellwickProperties" and w["visible"]), None)


def shown_list(tree):
    panel = window_of(tree)
    lists = [n for n in find_nodes(panel, **{"class": "PellwickPropertyList"}) if n.get("visible")] if panel else []
    return lists[0] if lists else None


def rows_of(tree):
    shown = shown_list(tree)
    return {r["label"].strip(): r for r in shown.get("rows", [])} if shown else {}


def at_stage(point):
    return str(STAGE[0] + point[0]), str(STAGE[1] + point[1])


def click_stage(point):
    xdotool("mousemove", *at_stage(point), "click", "1")
    settle()


def gone(title):
    return wait_for(lambda tree: not any(w["title"] == title and w["visible"] for w in tree["windows"]),
                    timeout=20) is not None


def objects_menu(entry):
    """F10 opens File, three Rights reach Objects, Ups from its bottom the entry, Return picks it."""
    items = (menu_entry(read_tree(), "Objects") or {}).get("items", [])
    texts = [i["text"] for i in items]
    ups = len(texts) - texts.index(entry) if entry in texts else 0
    check(ups > 0, f"the Objects menu has {entry}")
    for key in ("F10", "Right", "Right", "Right", *["Up"] * ups, "Return"):
        xdotool("key", key)
        settle()


def nested_command(*path):
    """A menu command submenus deep: the first two names by menu_command
    (which opens the submenu), then for each further name Down to it and
    Return (a submenu opens, the last runs)."""
    if not menu_command(*path[:2]):
        return False
    for name in path[2:]:
        for _ in range(12):
            menu = next((p for p in popups() if name in menu_labels(p)), None)
            if menu and any(r["label"] == name and r["selected"] for r in menu["rows"]):
                xdotool("key", "Return")
                settle()
                break
            xdotool("key", "Down")
            settle()
        else:
            check(False, f"the submenu offers {name}")
            xdotool("key", "Escape", "Escape", "Escape", "Escape")
            return False
    return True


def advanced_style():
    """Start-up keeps a Flash style as the HTML5 one: the user picks it."""
    return check(nested_command("File", "User Interface Style/Export Mode", "Flash Animation",
                                "Advanced Skill Level"), "File's style menu picks Advanced Skill Level")


def behavior_of(word, point):
    """A click on the object, its window (P when none shows) on its Behavior tab; whether it came."""
    click_stage(point)
    if not window_of(read_tree()):
        xdotool("key", "p")
    shown = wait_for(lambda t: window_of(t) and window_of(t)["title"].startswith(word),
                     what=f"the {word} shows its own window")
    if not check(shown is not None, f"a click on the {word} shows its window"):
        return False
    tabs = find_node(window_of(read_tree()), **{"class": "SysTabControl32"})
    row = next((r for r in (tabs or {}).get("rows", []) if r["label"] == "Behavior"), None)
    if not check(row is not None, f"the {word}'s window has the Behavior tab"):
        return False
    click_node(row)
    settle()
    return wait_for(lambda t: "Actions" in rows_of(t), what=f"the {word}'s Behavior tab lists Actions") is not None


def open_editor(label, title):
    """The row clicked, then its "..." button: the editor's window, or None."""
    row = rows_of(read_tree()).get(label)
    if not check(row is not None and row.get("enabled", True), f"the {label} row shows, enabled"):
        return None
    click_node(row)
    settle()
    dots = wait_for(lambda t: find_node(shown_list(t), **{"class": "Button", "text": "...", "visible": True}),
                    what=f"{label} shows its ... button")
    if dots is None:
        return None
    click_node(dots)
    return tree_window(title, timeout=20, what=f"{label}'s ... opens {title}")


def popup_row(label):
    return wait_for(lambda tree: next((r for w in tree["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                       for r in w.get("rows", []) if r["label"] == label), None),
                    timeout=20, what=f"the pop-up menu offers {label}")


def add_entry(title, entry):
    """The dialog's add button, then the entry of its menu; whether it was offered."""
    click_node(find_node(tree_window(title, timeout=10), id=ADD))
    settle()
    row = popup_row(entry)
    if row:
        x, y, w, h = row["rect"]
        xdotool("mousemove", str(x + w // 2), str(y + h // 2))
        settle()
        xdotool("click", "1")
        settle()
    return row is not None


def listed(title, count):
    rows = wait_for(lambda t: (lambda l: l.get("rows") if l and len(l.get("rows", [])) == count else None)(
        find_node(tree_window(title, 5), id=ACTION_LIST)), timeout=20)
    return [r["label"] for r in rows or []]


def escape_from(title):
    """A click on the dialog's list, then Escape; whether it closed."""
    list_box = find_node(tree_window(title, timeout=5), id=ACTION_LIST)
    if list_box:
        x, y, w, h = list_box["rect"]
        xdotool("mousemove", str(x + w // 2), str(y + h - 4), "click", "1")
        settle()
    xdotool("key", "Escape")
    return gone(title)


def type_into(title, control, lines):
    click_node(find_node(tree_window(title, timeout=10), id=control))
    settle()
    for i, line in enumerate(lines):
        if i:
            xdotool("key", "Return")
        xdotool("type", "--delay", "15", line)
    settle()


def press(title, text):
    click_node(find_node(tree_window(title, timeout=10), **{"class": "Button", "text": text}))
    return gone(title)


original = render(document, 1, "original")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
STAGE = stage_position(screenshot(window, "start"), original)
if STAGE is None:
    sys.exit(1)

advanced_style()
screenshot(window, "advanced")
click_stage(BUTTON)
objects_menu("Convert to Button")
click_stage(CLIP)
objects_menu("Convert to Movie Clip")

# The clip's actions: a load handler typed into the script editor.
if behavior_of("Movie Clip", CLIP):
    if open_editor("Actions", "Movie Clip Actions") and \
            check(add_entry("Movie Clip Actions", "Action Script..."), "add offers Action Script..."):
        if tree_window("Action Script Editor", timeout=20, what="Action Script... opens the script editor"):
            settle()
            type_into("Action Script Editor", SCRIPT_VIEW, SCRIPT)
            check(press("Action Script Editor", "OK"), "OK ends the script editor")
            labels = listed("Movie Clip Actions", 1)
            check(len(labels) == 1, f"Movie Clip Actions lists the script ({labels})")
        check(escape_from("Movie Clip Actions"), "Escape closes Movie Clip Actions")
    check(wait_for(lambda t: rows_of(t).get("Actions", {}).get("value") == "yes") is not None,
          "the clip's Actions row says yes")

    # A String parameter, named in its own dialog.
    if open_editor("Parameters", "Movie Clip Parameters") and \
            check(add_entry("Movie Clip Parameters", "String"), "add offers String"):
        if tree_window("Name of Parameter", timeout=20, what="String asks for the parameter's name"):
            settle()
            type_into("Name of Parameter", PARAMETER_NAME, [PARAMETER])
            check(press("Name of Parameter", "OK"), "OK names the parameter")
        screenshot(window, "parameters")
        check(press("Movie Clip Parameters", "OK"), "OK keeps the parameters")

    # The clip's documentation, typed.
    if open_editor("Documentation", "Documentation"):
        settle()
        type_into("Documentation", DOCUMENTATION_TEXT, [NOTE])
        check(press("Documentation", "OK"), "OK keeps the documentation")
    check(wait_for(lambda t: rows_of(t).get("Documentation", {}).get("value") == "yes") is not None,
          "the clip's Documentation row says yes")

# The button's actions: a Go to URL.
if behavior_of("Button", BUTTON):
    if open_editor("Actions", "Button Actions and Sounds") and \
            check(add_entry("Button Actions and Sounds", "Go to URL (URL Link)..."), "add offers Go to URL"):
        link = tree_window("Go to URL", timeout=20, what="Go to URL asks for the link")
        if link:
            settle()
            click_node(find_node(link, id=1189))
            settle()
            xdotool("type", "--delay", "20", URL)
            xdotool("key", "Tab")
            xdotool("type", "--delay", "20", "_blank")
            xdotool("key", "Return")
            check(gone("Go to URL"), "OK closes Go to URL")
        labels = listed("Button Actions and Sounds", 1)
        check(len(labels) == 1 and URL in labels[0], f"the button's dialog lists the URL ({labels})")
        check(escape_from("Button Actions and Sounds"), "Escape closes the button's actions")
    screenshot(window, "button-behavior")
check(save_by_keys(document), "Ctrl+S saves the document")
close_without_saving(program, window)

saved = open(document, "rb").read().replace(b"\r", b"").decode("latin-1")
check(f'trace("{TRACE}");' in saved, "the saved document holds the clip's script")
check(PARAMETER in saved and NOTE in saved, "the saved document holds the parameter and the documentation")
check(URL in saved, "the saved document holds the button's URL")

# Opened again, the rows show what was made.
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
advanced_style()
if behavior_of("Movie Clip", CLIP):
    rows = rows_of(read_tree())
    check(rows.get("Actions", {}).get("value") == "yes" and rows.get("Documentation", {}).get("value") == "yes",
          f"opened again, the clip's Actions and Documentation say yes ({rows.get('Actions')}, "
          f"{rows.get('Documentation')})")
    if open_editor("Parameters", "Movie Clip Parameters"):
        shown = tree_window("Movie Clip Parameters", timeout=5)
        check(any(PARAMETER in (n.get("label") or n.get("text") or "") for n in find_nodes(shown)
                  for n in [n, *n.get("rows", [])]), "opened again, Movie Clip Parameters lists the parameter")
        check(press("Movie Clip Parameters", "Cancel"), "Cancel closes Movie Clip Parameters")
close_without_saving(program, window)

# The exported movie in Ruffle: the clip traces as it loads; a click on the
# button asks for the URL.
swf = os.path.join(WORK, "behavior.swf")
subprocess.run([PELLWICK, "export", document, "--swf", "-o", swf], env=ENV, check=True, timeout=60,
               capture_output=True)
node = shutil.which("node")
check(node is not None, "node runs the Ruffle player")
batch = os.path.join(WORK, "ruffle.json")
with open(batch, "w") as f:
    json.dump([{"swf": swf, "frames": 20, "clicks": [list(BUTTON)], "navigation": True}], f)
result = subprocess.run([node, RUFFLE_RUN, "--batch", batch], capture_output=True, text=True, timeout=300)
movies = json.loads(result.stdout or "{}").get("movies", [])
if check(len(movies) == 1, f"Ruffle played the movie ({result.stderr[-300:]})"):
    traces = movies[0].get("traces", [])
    check(TRACE in traces, f"the clip's load handler traces in Ruffle ({traces})")
    navigations = movies[0].get("navigations", [])
    check(navigations == [f"{URL} _blank"], f"the click on the button asks for the URL ({navigations})")
finish()
