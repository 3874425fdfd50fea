#!/usr/bin/env python3
"""Play in Web Browser as a user meets it, on a real X server.

With the preference left at the program's own player, Ctrl+Space in a
document of SWF movies shows the "Play" window, whose web view plays the
test page through the program's SWF player; the user's browser is not
asked. With the animation-missing notice on (no "bAnimationMissing" stored
yet), the window shows its
"Animation missing?" hint, and its help button opens the browser-issues
page of the style in use. With "Play/Browser" set, the same keys hand the page to the user's
browser and no "Play" window shows.

Usage: drive_play_window.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
BROWSER = 1024
CONFIG = start(PELLWICK, XVFB_DIR, WORK, settings={"nSkillLevel": 779})
OPENED = record_opened()
DOCUMENT = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, DOCUMENT)


def opened():
    return open(OPENED).read().split() if os.path.exists(OPENED) else []


def playing(tree):
    shown = next((w for w in tree["windows"] if w["title"] == "Play" and w["visible"]), None)
    view = find_node(shown, id=BROWSER) if shown else None
    page = (view or {}).get("page", {})
    return view if page.get("url", "").endswith("/~test.html") and page.get("title") == "SWF preview playing" else None


program, window = open_document(DOCUMENT)
chord(window, "ctrl+space")
view = wait_for(playing, 60, "Ctrl+Space plays the movie in the Play window")
if view:
    screenshot(find_window("Play", 5), "play-window")
check(opened() == [], f"the user's browser is not asked ({opened()})")
shown = tree_window("Play", 5)
hint = find_node(shown, id=158) if shown else None
check(hint is not None and hint["text"] == "Animation missing?", f"the notice on shows the hint ({hint})")
if shown and check(find_node(shown, id=1674) is not None, "the Play window has its help button"):
    click_node(find_node(shown, id=1674))
    page = wait_for(lambda tree: (find_node(next((w for w in tree["windows"] if w["title"] == "Help"), None),
                                            id=BROWSER) or {}).get("page", {}).get("url"), 20, "help opens its page")
    check(page and page.replace("%20", " ").endswith("/Browser Issues/windowssecurity.htm"),
          f"the help is the browser-issues page of this style ({page})")
    close_by_caption("Help")
check(close_by_caption("Play"), "the Play window closes from its caption")
close_without_saving(program, find_window("steps.zev - Pellwick", 5) or window)

# The user's browser chosen in the preferences takes the page instead.
set_setting(CONFIG, "nBrowser", 1)
program, window = open_document(DOCUMENT)
chord(window, "ctrl+space")
wait_for(lambda tree: opened() or None, 60, "with the user's browser chosen, the page goes to it")
check(opened() and opened()[-1].endswith("~test.html"), f"the test page is what it opens ({opened()})")
check(not showing("Play"), "no Play window shows")
close_without_saving(program, window)
finish()
