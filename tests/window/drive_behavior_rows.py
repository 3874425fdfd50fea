#!/usr/bin/env python3
"""A button's Behavior row opens its editor, on a real X server, and what it
makes is saved, opened again and exported.

A rectangle becomes a button by the Objects menu's keys. On its window's
Behavior tab the Actions row's "..." opens Button Actions and Sounds, whose
add button's Go to URL takes a typed link. Ctrl+S saves; the program started
again on the file shows the row filled in and the dialog listing the link;
the window moved by its caption opens there again after P closed it.
The exported movie's button, read by the independent SWF parser, opens the
URL when it is released.

Usage: drive_behavior_rows.py PELLWICK XVFB_DIR WORK_DIR SWF_PARSE.mjs
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, SWF_PARSE = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

svg = os.path.join(WORK, "behavior.svg")
with open(svg, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">'
            '<rect x="220" y="40" width="100" height="80" fill="#3366cc"/></svg>')
document = os.path.join(WORK, "behavior.zev")
subprocess.run([PELLWICK, "import", svg, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
BUTTON = (270, 80)
URL = "https://example.com/pellwick-behavior"
ADD = 1237  # the action dialog's add button
ACTION_LIST = 1235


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
        rest_and_click(row)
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


original = render(document, 1, "original")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
STAGE = stage_position(screenshot(window, "start"), original)
if STAGE is None:
    sys.exit(1)

click_stage(BUTTON)
objects_menu("Convert to Button")

# The button's actions: a Go to URL.
if behavior_of("Button", BUTTON):
    if open_editor("Actions", "Button Actions and Sounds") and \
            check(add_entry("Button Actions and Sounds", "Go to URL (URL Link)..."), "add offers Go to URL"):
        link = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and
                                        w["title"] in ("Go to URL", "Go To URL")), None),
                        what="Go to URL asks for the link")
        if check(link is not None, "Go to URL asks for the link"):
            settle()
            click_node(find_node(link, id=1189))
            settle()
            xdotool("type", "--delay", "20", URL)
            if find_node(link, id=1194):
                xdotool("key", "Tab")
                xdotool("type", "--delay", "20", "_blank")
            xdotool("key", "Return")
            check(gone(link["title"]), "OK closes Go to URL")
        labels = listed("Button Actions and Sounds", 1)
        check(len(labels) == 1 and URL in labels[0], f"the button's dialog lists the URL ({labels})")
        check(escape_from("Button Actions and Sounds"), "Escape closes the button's actions")
    screenshot(window, "button-behavior")
check(save_by_keys(document), "Ctrl+S saves the document")
close_without_saving(program, window)

saved = open(document, "rb").read().replace(b"\r", b"").decode("latin-1")
check(URL in saved, "the saved document holds the button's URL")

# Opened again, the rows show what was made.
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
if behavior_of("Button", BUTTON):
    actions = rows_of(read_tree()).get("Actions", {}).get("value")
    check(actions == "yes", f"opened again, the button's Actions row says yes ({actions})")
    if open_editor("Actions", "Button Actions and Sounds"):
        labels = listed("Button Actions and Sounds", 1)
        check(len(labels) == 1 and URL in labels[0], f"opened again, the dialog lists the URL ({labels})")
        check(escape_from("Button Actions and Sounds"), "Escape closes the button's actions")
# Moved by its caption, the window opens there again after P closed it.
shown = window_of(read_tree())
if check(shown is not None, "the button's window shows"):
    x, y = shown["rect"][:2]
    xdotool("mousemove", str(x + 40), str(y + 10), "mousedown", "1")
    for step in range(1, 7):
        xdotool("mousemove", str(x + 40 - 50 * step), str(y + 10 + 30 * step))
    xdotool("mouseup", "1")
    settle()
    moved = wait_for(lambda t: window_of(t) and window_of(t)["rect"][:2] != [x, y] and window_of(t)["rect"][:2],
                     timeout=10, what="the window moves by its caption")
    xdotool("key", "p")
    check(wait_for(lambda t: not window_of(t), timeout=10) is not None, "P closes the window")
    click_stage(BUTTON)
    xdotool("key", "p")
    again = wait_for(lambda t: window_of(t) and window_of(t)["rect"][:2], what="P opens the window again")
    check(moved is not None and again == moved, f"the window opens where it was moved ({moved}, {again})")
close_without_saving(program, window)

# The export, read by the independent SWF parser: the button's release
# opens the URL.
swf = os.path.join(WORK, "behavior.swf")
subprocess.run([PELLWICK, "export", document, "--swf", "-o", swf], env=ENV, check=True, timeout=60,
               capture_output=True)
node = shutil.which("node")
if check(node is not None, "node runs the SWF parser"):
    parsed = json.loads(subprocess.run([node, SWF_PARSE, swf], capture_output=True, text=True, timeout=60).stdout
                        or "{}")
    released = [bytes.fromhex(record["actions"]) for tag in parsed.get("tags", []) if tag["type"] == "DefineButton"
                for record in tag.get("actions", []) if record["conditions"].get("overDownToOverUp")]
    # GetUrl (0x83): its length, then the URL and the window, each ending in a zero.
    links = [code[3:3 + int.from_bytes(code[1:3], "little")].split(b"\0")[0].decode() for code in released
             if code[:1] == b"\x83"]
    check(links == [URL], f"the exported button opens the URL on release ({links})")
finish()
