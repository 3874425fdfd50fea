#!/usr/bin/env python3
"""A dialog's help button on a real X server: "Load Movie" (as
`pellwick dialog 348 --show` runs it) opens the help window, whose web view
shows the dialog's own page; closing it leaves the dialog usable.

Usage: drive_context_help.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)

dialog = ShownDialog(348, "Load Movie")
dialog.click(1674)
helped = wait_for(lambda tree: next((w for w in tree["windows"] if w["title"] == "Help" and w["visible"]), None),
                  what="the help button opens the Help window")
if helped:
    def page(tree):
        window = next((w for w in tree["windows"] if w["title"] == "Help"), None)
        view = next((n for n in find_nodes(window) if "page" in n), None) if window else None
        return view["page"] if view and not view["page"]["loading"] and view["page"]["contentSize"][1] > 0 else None
    shown = wait_for(page, timeout=30, what="the help window's web view loads its page")
    if shown:
        check(shown["url"].replace("%20", " ").endswith("/Context Help/loadmovie.htm"),
              f"the page is the dialog's own ({shown['url']})")
    xdotool("key", "Escape")
    check(wait_for(lambda tree: all(w["title"] != "Help" for w in tree["windows"])) is not None,
          "Escape closes the help window")
check(find_window("Load Movie", 10) is not None, "the Load Movie dialog stays")
dialog.end()
finish()
