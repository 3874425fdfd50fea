#!/usr/bin/env python3
"""File > Export/Publish Movie > Integrate with Web Page Editor... on a real
X server, in the HTML5 key-frame style, on a saved document opened again.

Kompozer is chosen on the first page; the name page proposes the document's
name, which is typed over; an empty name is refused with its message. The
code page shows the head code naming the animation's script and the body
code with its canvas; Next reads Finish on the folder page, where Finish
without a folder keeps the wizard open with its message. Back returns to
the code page, Cancel ends the wizard.

Usage: drive_html5_web_wizard.py PELLWICK XVFB_DIR WORK_DIR HELLO.zev
Exit 77 (skipped) when the X server or xdotool is missing.
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F401,F403
from window_driver import popups  # noqa: E402

PELLWICK, XVFB_DIR, WORK, HELLO = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

TITLE = "Wizard for Adding to Web Page"
NEXT, BACK = 30311, 30312
KOMPOZER, NAME, HEAD_CODE, BODY_CODE, HEAD_GROUP, FILE_LIST = 30147, 30155, 1613, 30156, 30151, 30049
NO_FOLDER = "You didn't select/create a temporary folder."

document = os.path.join(WORK, "hello.zev")
shutil.copy(HELLO, document)
program, window = open_document(document)


def wizard():
    return tree_window(TITLE, what="the wizard shows")


def node_text(ident):
    node = wizard()
    return (find_node(node, id=ident, visible=True) or {}).get("text", "") if node else ""


def message_showing(text):
    tree = read_tree() or {"windows": []}
    return any(w["visible"] and any(text in n.get("text", "") for n in find_nodes(w)) for w in tree["windows"]
               if w["title"] == "Pellwick")


def press(ident):
    click_node(find_node(wizard(), id=ident))
    settle()


check(menu_command("File", "Export/Publish Movie"), "File > Export/Publish Movie opens")
entry = "Integrate with Web Page Editor..."
submenu = next((p for p in popups() if entry in menu_labels(p)), None)
if check(submenu is not None, f"Export/Publish Movie offers {entry}"):
    for _ in range(len(submenu["rows"]) + 2):
        menu = next((p for p in popups() if entry in menu_labels(p)), None)
        if menu and any(r["label"] == entry and r["selected"] for r in menu["rows"]):
            break
        xdotool("key", "Down")
        settle()
    xdotool("key", "Return")
node = tree_window(TITLE, timeout=60, what="the wizard opens")
if node is None:
    close_without_saving(program, window)
    finish()
check(not find_node(node, id=BACK)["enabled"], "the first page offers no Back")
click_node(find_node(node, id=KOMPOZER))
settle()
press(NEXT)
name = wait_for(lambda t: find_node(wizard(), id=NAME, visible=True), what="the name page shows")
check(name is not None and name.get("text") == "hello", f"the name page proposes the document's name ({name})")
click_node(name)
xdotool("key", "ctrl+a", "BackSpace")
press(NEXT)
check(wait_for(lambda t: message_showing("Missing name of animation."), timeout=20) is not None,
      "an empty name is refused")
xdotool("key", "Return")
settle()
click_node(find_node(wizard(), id=NAME, visible=True))
xdotool("type", "--delay", "20", "Site Banner")
press(NEXT)
head = wait_for(lambda t: "SiteBanner.js" in node_text(HEAD_CODE), timeout=30, what="the head code shows")
check(head is not None, f"the head code names the animation's script ({node_text(HEAD_CODE)!r})")
check("<canvas" in node_text(BODY_CODE), "the body code holds the canvas")
check(node_text(HEAD_GROUP) == "3. Copy and paste this code between <head> and </head> tags *",
      f"the head code's caption is the editor's ({node_text(HEAD_GROUP)!r})")
shot = find_window(TITLE, 5)
if shot:
    screenshot(shot, "html5-web-wizard-code")
press(NEXT)
check(wait_for(lambda t: (find_node(wizard(), id=NEXT) or {}).get("text") == "Finish", timeout=20) is not None,
      "Next reads Finish on the folder page")
press(NEXT)
check(wait_for(lambda t: message_showing(NO_FOLDER), timeout=20) is not None, "Finish asks for a folder first")
xdotool("key", "Return")
settle()
check(showing(TITLE), "the wizard stays open without a folder")
press(BACK)
check(wait_for(lambda t: "SiteBanner.js" in node_text(HEAD_CODE), timeout=20) is not None,
      "Back returns to the code page")
click_node(find_node(wizard(), text="Cancel"))
check(wait_for(lambda t: not showing(TITLE), timeout=20) is not None, "Cancel ends the wizard")
close_without_saving(program, window)
finish()
