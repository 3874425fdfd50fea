#!/usr/bin/env python3
"""The Symbol Library window on a real X server, as a user drives it.

A document whose library holds one movie clip ("Hero"): F11 opens the
window listing it; Linkage ID opens "Symbol Linkage ID", where Cancel keeps
the clip unnamed and OK names it, the list showing the name at once; Ctrl+S
saves it; Close ends the window. The program started again on the file
lists the clip with its name. Edit on the clip ("Hero") and then on the
library's button ("Press") opens each on the stage, the window going: the
context bar names the symbol (the button at its Up state), and its Main
movie button leaves.

Usage: drive_symbol_library.py PELLWICK XVFB_DIR WORK_DIR LIBRARY.zev
"""
import os
import re
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, LIBRARY = sys.argv[1:5]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
registry = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(registry) as f:
    settings = f.read()
with open(registry, "w") as f:
    f.write(settings.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             '"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:00008148\n'))

PANE = "Symbol Library (Action Script 1.0)"
NAMING = "Symbol Linkage ID"
LIST, LINKAGE, NAME_EDIT, CLOSE = 1815, 1816, 1646, 2
KINDS, EDIT = 30310, 1811
# The editing context bars' way back to the main movie, and the Up state.
SPRITE_BACK, SYMBOL_BACK, UP_STATE = 703, 959, 504
document = os.path.join(WORK, "library.zev")
shutil.copy(LIBRARY, document)
TITLE = "library.zev - Pellwick"


def rows():
    """The pane's rows as (description, used, linkage), once it shows."""
    pane = tree_window(PANE, 20)
    table = find_node(pane, id=LIST) if pane else None
    return [(r["label"], *r["value"].split("\t")) for r in (table or {}).get("rows", [])]


def press(title, id):
    node = wait_for(lambda t: find_node(next((w for w in t["windows"] if w["title"] == title and w["visible"]),
                                             None), id=id, visible=True), 20, f"{title} shows control {id}")
    if node:
        click_node(node)
        settle()


def name_clip(text, button):
    press(PANE, LINKAGE)
    dialog = tree_window(NAMING, 20, "Linkage ID opens Symbol Linkage ID")
    if not dialog:
        return
    edit = find_node(dialog, id=NAME_EDIT)
    click_node(edit)
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", text)
    settle()
    press(NAMING, button)
    check(window_gone(NAMING, 10), f"{'OK' if button == 1 else 'Cancel'} closes {NAMING}")


program, window = open_document(document)
chord(window, "F11")
if check(tree_window(PANE, 20) is not None, "F11 opens the Symbol Library"):
    check(rows() == [("Hero", "0", "")], f"the pane lists the library clip, unnamed ({rows()})")
    name_clip("ignored", 2)
    check(rows() == [("Hero", "0", "")], "Cancel leaves the clip unnamed")
    name_clip("hero", 1)
    check(wait_for(lambda t: rows() == [("Hero", "0", "hero")], 10) is not None,
          f"OK shows the name in the list ({rows()})")
    before = os.path.getmtime(document)
    chord(window, "ctrl+s")
    deadline = time.time() + 15
    while time.time() < deadline and os.path.getmtime(document) == before:
        time.sleep(0.1)
    text = open(document, encoding="latin-1").read()
    check(re.search(r"\$des\$\nHero\n\$lnk\$\nhero\n", text) is not None, "Ctrl+S saves the clip's name")
    press(PANE, CLOSE)
    check(window_gone(PANE, 10), "Close ends the Symbol Library")
close_without_saving(program, find_window(TITLE, 10))

program, window = open_document(document)
chord(window, "F11")
check(tree_window(PANE, 20) is not None and rows() == [("Hero", "0", "hero")],
      f"opened again, the pane lists the clip with its name ({rows()})")


def main_window(tree):
    return next((w for w in tree["windows"] if w["title"] == TITLE and w["visible"]), None)


def context_bar(go_to, name):
    """The editing context's bar: its way back (by id) and the symbol's name, once both show."""
    def shown(tree):
        main = main_window(tree)
        back = find_node(main, id=go_to, visible=True) if main else None
        named = any(n["text"].strip().endswith(" " + name) for n in find_nodes(main, visible=True)) if main else False
        return back if back and named else None
    return shown


def edit_from_library(kind, name, go_to):
    """The kind's page, its row of the symbol, Edit: the stage opens the symbol and the pane goes."""
    pane = tree_window(PANE, 20, "F11 opens the Symbol Library")
    kinds = find_node(pane, id=KINDS) if pane else None
    row = next((r for r in (kinds or {}).get("rows", []) if r["label"] == kind), None)
    if not check(row is not None, f"the kinds list offers {kind}"):
        return None
    click_node(row)
    settle()
    check(wait_for(lambda t: [r[0] for r in rows()] == [name], 10) is not None, f"{kind} lists {name} ({rows()})")
    press(PANE, EDIT)
    check(window_gone(PANE, 10), f"Edit on {name} closes the Symbol Library")
    return wait_for(context_bar(go_to, name), 20, f"the stage edits {name}: its bar names it")


# A clip's frames: the sprite bar names it; its Main movie button leaves.
back = edit_from_library("Movie clips", "Hero", SPRITE_BACK)
if back:
    click_node(back)
    settle()
    check(wait_for(lambda t: find_node(main_window(t), id=SPRITE_BACK, visible=True) is None, 20) is not None,
          "the sprite bar's Main movie button brings the main movie back")
chord(window, "F11")
# A button's states: the symbol bar names it with its Up state pressed.
back = edit_from_library("Buttons", "Press", SYMBOL_BACK)
if back:
    up = find_node(main_window(read_tree()), id=UP_STATE)
    check(up is not None and up.get("checked") is True, "the button opens at its Up state")
    click_node(back)
    settle()
    check(wait_for(lambda t: find_node(main_window(t), id=SYMBOL_BACK, visible=True) is None, 20) is not None,
          "the symbol bar's Main movie button brings the main movie back")
close_without_saving(program, find_window(TITLE, 10))
finish()
