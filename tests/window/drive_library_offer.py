#!/usr/bin/env python3
"""With "add new symbols to the library" on, a new movie clip is offered to
the symbol library at once: the "Description of Symbol" window proposes
"Symbol 1", and once that is taken the next new clip is offered as "Symbol 2".
Cancel leaves the library as it was. The status bar, stored as off, stays
hidden from the start.

Usage: drive_library_offer.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK, settings={"bAddToSymbolLibrary": 1, "bStatusBarOn": 0})
document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
TITLE = "steps.zev - Pellwick"
NAME_EDIT = 1646

program, window = open_document(document)
main = tree_window(TITLE)
# The tree leaves hidden windows out.
status = find_node(main, id=0xE801) if main else None
check(main is not None and not (status or {}).get("visible") and
      menu_entry(main, "Views", "Status Bar") is not None and not menu_entry(main, "Views", "Status Bar").get("checked"),
      f"the status bar stored as off is hidden ({status and status['visible']})")


def offered(key):
    """Add Movie Clip; the name the library window proposes, answered by `key`."""
    if not menu_command("Objects", "Add Movie Clip"):
        return None
    dialog = tree_window("Description of Symbol", what="the new movie clip is offered to the library")
    name = (find_node(dialog, id=NAME_EDIT) or {}).get("text") if dialog else None
    xdotool("key", key)
    window_gone("Description of Symbol")
    # Taken with the class box ticked, as it comes: the class question
    # follows, and is left unanswered.
    if key == "Return" and tree_window("Class Name", what="the class question follows"):
        xdotool("key", "Escape")
        window_gone("Class Name")
    return name


check(offered("Return") == "Symbol 1", "the first clip is offered as Symbol 1")
check(offered("Escape") == "Symbol 2", "the next one counts the clip now in the library")
check(offered("Escape") == "Symbol 2", "a cancelled offer adds nothing to the library")
close_without_saving(program, find_window(TITLE, 10) or window)
finish()
