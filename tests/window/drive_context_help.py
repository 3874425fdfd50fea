#!/usr/bin/env python3
"""Help buttons on a real X server, with the program folder at a path that
holds a blank and an umlaut: "Load Movie" (as `pellwick dialog 348 --show`
runs it) opens the help window, whose web view shows the dialog's own page
with its title; closing it leaves the dialog usable. The Play window shows
its page and its help button the browser notes.

Usage: drive_context_help.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)
home = os.path.join(WORK, "Pellwick Grün")
os.symlink(os.path.abspath(os.environ["PELLWICK_HOME"]), home)
ENV["PELLWICK_HOME"] = home


def page_of(title):
    """The loaded page of the window called `title`, once it has its own title."""
    def shown(tree):
        window = next((w for w in tree["windows"] if w["title"] == title and w["visible"]), None)
        view = next((n for n in find_nodes(window) if "page" in n), None) if window else None
        page = view["page"] if view else None
        return page if page and not page["loading"] and page["title"] else None
    return wait_for(shown, timeout=30, what=f"the {title} window's web view loads its page")


def help_window(title):
    """The help button's Help window shows the page called `title`; Escape closes it."""
    page = page_of("Help")
    if page:
        check(page["title"] == title, f"the Help window shows \"{title}\" ({page['title']}, {page['url']})")
        check("/Pellwick%20Gr%C3%BCn/" in page["url"], f"from the program folder ({page['url']})")
    xdotool("key", "Escape")
    check(wait_for(lambda tree: all(w["title"] != "Help" for w in tree["windows"])) is not None,
          "Escape closes the help window")


dialog = ShownDialog(348, "Load Movie")
dialog.click(1674)
help_window("Load Movie")
check(find_window("Load Movie", 10) is not None, "the Load Movie dialog stays")
dialog.end()

play = ShownDialog(448, "Play")
page = page_of("Play")
check(page is not None and page["title"] == "Welcome", f"the Play window shows its page ({page})")
play.click(1674)
help_window("Animation Missing")
play.end()
finish()
