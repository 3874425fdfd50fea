#!/usr/bin/env python3
"""The floating hint on a real X server: Objects > Add Movie Clip opens the
"Hint" window at (250, 5) over the main window with the movie-clip page, the
stage keeps the keyboard; the same command while it is open replaces it;
ticking and unticking "Don't show again" leaves the hints on; the close box
ends it and lets the next one open; the slide-show tool shows its
own hint after its notice, each time, the media player's tool and Add Button their own; "Don't show again" then turns the task
hints off at once (the Preferences window shows it).

Usage: drive_hints.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
config = start(PELLWICK, XVFB_DIR, WORK)
# A user who still sees the hints.
registry = os.path.join(config, "pellwick", "registry.reg")
text = open(registry).read().replace('"bDontAskSuggestions"=dword:00000001', '"bDontAskSuggestions"=dword:00000000')
open(registry, "w").write(text)
document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
TITLE = "steps.zev - Pellwick"


def click_file():
    """A click on File of the main window's menu bar; the File drop-down."""
    bar = next((n for n in find_nodes(tree_window(TITLE)) if "menu" in n), None)
    if not check(bar is not None, "the main window has its menu bar"):
        return None
    x, y, w, h = bar["rect"]
    # On a busy machine a click can come before the window takes input
    # again after the hint's: it is made again when no menu comes.
    for attempt in range(3):
        xdotool("mousemove", str(x + 12), str(y + h // 2), "click", "1")
        popup = wait_for(file_menu, 8)
        if popup:
            return popup
    return None


def file_menu(tree):
    return next((w for w in tree["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                 and any(r["label"] == "Preferences..." for r in w.get("rows", []))), None)


def menu_row(label, by_click=False):
    """F10 (or a click on File, when the hint has the keyboard), then Right
    until a drop-down offers `label`; clicks it."""
    if by_click:
        click_file()
    else:
        xdotool("mousemove", "1279", "1023")
        xdotool("key", "F10")
    for _ in range(12):
        popup = wait_for(lambda tree: next((w for w in tree["windows"] if w["class"] == "PellwickMenu"
                                            and w["visible"] and w.get("rows")), None), timeout=5)
        row = next((r for r in (popup or {}).get("rows", []) if r["label"] == label), None)
        if row:
            click_node(row)
            return True
        xdotool("key", "Right")
        settle(0.6)
    xdotool("key", "Escape")
    return False


def hint_page(tree):
    window = next((w for w in tree["windows"] if w["title"] == "Hint" and w["visible"]), None)
    view = next((n for n in find_nodes(window) if "page" in n), None) if window else None
    return view["page"] if view and not view["page"]["loading"] else None


program, window = open_document(document)
hints = lambda tree: [w for w in tree["windows"] if w["title"] == "Hint" and w["visible"]]
box = lambda: find_node(next(iter(hints(read_tree())), None), id=1518) or {}
if check(menu_row("Add Movie Clip"), "the Objects menu offers Add Movie Clip"):
    page = wait_for(hint_page, timeout=30, what="Add Movie Clip opens the Hint window")
    if page:
        check(page["url"].replace("%20", " ").endswith("/Context Help/moviecliphint.htm"),
              f"the hint shows the movie-clip page ({page['url']})")
        hint = hints(read_tree())[0]
        check(hint["rect"][:2] == [250, 5], f"the hint opens at (250, 5) ({hint['rect']})")
        check(not any(n.get("focused") for n in find_nodes(hint)), "the hint does not take the keyboard")
# The same command again while the hint is open: one hint, the new one.
if check(menu_row("Add Movie Clip"), "the Objects menu offers Add Movie Clip again"):
    page = wait_for(hint_page, timeout=30, what="the second Add Movie Clip shows a hint")
    settle()
    check(len(hints(read_tree())) == 1, f"the new hint replaces the open one ({len(hints(read_tree()))} shown)")
    click_node(box())
    check(wait_for(lambda tree: box().get("checked") is True), "Don't show again is ticked")
    click_node(box())
    check(wait_for(lambda tree: box().get("checked") is False), "and unticked again")
    check(close_by_caption("Hint"), "the hint's close box ends it")
# The slide-show tool earns its own hint once its notice is closed, each
# time; the media player's tool its own.
for kind, hint in [("Slide Show/Rotating Images", "slideshowhint.htm"), ("Media Player", "mediaplayerhint.htm"),
                   ("Slide Show/Rotating Images", "slideshowhint.htm")]:
    if not check(menu_by_clicks("Objects", "Add Component", kind), f"Objects > Add Component offers {kind}"):
        continue
    if kind.startswith("Slide"):
        note = tree_window("Dedicated Slideshow User Interface", what="the slide show names its own style first")
        if note:
            click_node(find_node(note, text="Close"))
    page = wait_for(hint_page, timeout=30, what=f"the {kind} tool opens the Hint window")
    check(page is not None and page["url"].replace("%20", " ").endswith("/Context Help/" + hint),
          f"the hint shows {hint} ({(page or {}).get('url')})")
    check(close_by_caption("Hint"), f"the close box ends the hint of {kind}")
# A new button earns the button hint.
if check(menu_row("Add Button", by_click=True), "the Objects menu offers Add Button"):
    page = wait_for(hint_page, timeout=30, what="Add Button opens the Hint window")
    check(page is not None and page["url"].replace("%20", " ").endswith("/Context Help/buttonhint.htm"),
          f"the hint shows the button page ({(page or {}).get('url')})")
    check(close_by_caption("Hint"), "the close box ends the button hint")
# Unticked again, the hints are still on: the next Add Movie Clip shows one,
# which the close box no longer blocks.
if check(menu_row("Add Movie Clip", by_click=True), "the Objects menu offers Add Movie Clip after the close"):
    if wait_for(hint_page, timeout=30, what="after the close box the next hint opens"):
        check(box().get("checked") is False, "the new hint's box starts unticked")
        click_node(box())
        check(wait_for(lambda tree: box().get("checked")) is not None, "Don't show again is ticked")

# The task hints are off now: the Preferences window says so. The hint
# has the keyboard since its click: File is clicked on the menu bar.
popup = click_file()
check(popup is not None, "a click on File opens the File menu")
if popup:
    click_node(next(r for r in popup["rows"] if r["label"] == "Preferences..."))
    prefs = tree_window("Preferences", what="Preferences opens")
    if prefs:
        row = next(r for r in find_node(prefs, id=30310)["rows"] if r["label"] == "Messages/Warnings")
        click_node(row)
        task = wait_for(lambda tree: find_node(next((w for w in tree["windows"] if w["title"] == "Preferences"),
                                                    None), id=1959), what="the Messages/Warnings page shows")
        check(task is not None and task.get("checked") is False, "Task specific hints is off")
        xdotool("key", "Escape")
        window_gone("Preferences")
close_without_saving(program, find_window(TITLE, 10) or window)
finish()
