#!/usr/bin/env python3
"""A button's press-only action in an ActionScript 3 movie, on a real X
server.

SOUND-BUTTON.zev, made a player 9 movie whose button runs "Go to Key Frame"
on press alone and "Get URL" on click, and whose fourth key frame stops:
the list names the go-to-frame action "(on press)". ActionScript 3 movies know no press
event for a button action: its go-to-frame dialog opens with "Click"
ticked and keeps that even when cancelled. After Escape in that dialog the
list must read "(on click)", as the saved document (release only) does.
A third action stops a clip by tell-target. The button pasted beside
itself lists the same three rows (the target named) and saves the same
records.

Usage: drive_button_events_as3.py PELLWICK XVFB_DIR WORK_DIR SOUND-BUTTON.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, SOURCE = sys.argv[1:5]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
# The wizards style, whose buttons have their full action dialogs.
set_setting(CONFIG, "nSkillLevel", 0x30B)

TITLE = "Button Actions and Sounds"
ACTION_LIST, EDIT, CLICK_BOX = 1235, 1240, 1257
CIRCLE = (200, 115)  # a point of the button, in movie pixels

EVENTS = ["$ro$", "0", "$rv$", "0", "$ru$", "0", "$dv$", "0", "$du$", "0", "$dk$", "0"]
ACTIONS = ["$bgo$", "$bf$", "1", "$st$", "1", "$bp$", "0", "$bn$", "0", "$kf$", "1", "$pr$", "1", "$rl$", "0", *EVENTS,
           "$bgur$", "$url$", "https://example.com/pellwick-button", "$win$", "_blank", "$pr$", "0", "$rl$", "1",
           *EVENTS, "$bstmtt$", "$pr$", "0", "$rl$", "1", *EVENTS, "$tt$", "/clip1/inner"]
document = copy_for_player(SOURCE, os.path.join(WORK, "press.zev"), 9)
with open(document, encoding="latin-1") as f:
    lines = f.read().split("\n")
# A stop after the fourth key frame's shape flag; the button's actions
# before its clip record (the go-to-frame action writes a "$kf$" line too).
fourth = [i for i, line in enumerate(lines) if line == "$kf$"][3]
lines.insert(lines.index("$nsh$", fourth) + 2, "$stm$")
lines[lines.index("$mc$"):lines.index("$mc$")] = ACTIONS
with open(document, "w", encoding="latin-1", newline="") as f:
    f.write("\n".join(lines))
program, window = open_document(document)
origin = first_frame_origin(program, window, document)
at = (origin[0] + CIRCLE[0], origin[1] + CIRCLE[1])


def shown_rows():
    return [r["label"] for r in (find_node(tree_window(TITLE, 5) or {}, id=ACTION_LIST) or {}).get("rows", [])]


def open_actions(point):
    """The button's actions by its pop-up menu at `point`; whether they show."""
    xdotool("mousemove", str(point[0]), str(point[1]), "click", "1")
    settle()
    xdotool("click", "3")
    settle()
    entry = wait_for(lambda tree: next((r for w in tree["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                        for r in w.get("rows", []) if r["label"] == "Edit Button Actions/Sounds..."),
                                       None), timeout=20, what="the button's pop-up menu offers its actions")
    if entry:
        x, y, w, h = entry["rect"]
        xdotool("mousemove", str(x + w // 2), str(y + h // 2))
        settle()
        xdotool("click", "1")
    return check(tree_window(TITLE, 20) is not None, "the button's pop-up menu opens its actions")


kept = None
if open_actions(at):
    settle()
    rows = shown_rows()
    check(len(rows) == 3 and rows[0].endswith(" (on press)"), f"the first action runs on press ({rows})")
    click_node(find_node(tree_window(TITLE, 5), id=ACTION_LIST)["rows"][0])
    settle()
    click_node(find_node(tree_window(TITLE, 5), id=EDIT))
    goto = tree_window("Go To Frame", 20, what="edit opens the action's go-to-frame dialog")
    if goto:
        settle()
        box = find_node(goto, id=CLICK_BOX) or {}
        check(box.get("text") == "Click" and box.get("checked"), f"it opens with Click ticked ({box})")
        xdotool("key", "Escape")
        check(window_gone("Go To Frame", 10), "Escape cancels it")
    shown = wait_for(lambda t: (lambda r: r if r and r[0].endswith(" (on click)") else None)(shown_rows()), 10)
    check(shown is not None, f"after the cancelled edit the list names the click the action keeps ({shown_rows()})")
    kept = shown_rows()
    xdotool("key", "Escape")
    check(window_gone(TITLE, 10), "Escape closes the button's actions")
check(save_by_keys(document), "Ctrl+S saves the document")
with open(document, encoding="latin-1") as f:
    lines = f.read().split("\n")
at_action = lines.index("$bgo$")
flags = [lines[lines.index(tag, at_action) + 1] for tag in ("$pr$", "$rl$")]
check(flags == ["0", "1"], f"the saved action runs on release alone ({flags})")
# The button pasted beside itself: its copy lists the same actions, the
# tell-target one by its target, and saves the same records.
xdotool("key", "ctrl+c")
settle(0.4)
xdotool("key", "ctrl+v")
settle()
if open_actions((at[0] + 3, at[1] + 3)):
    settle()
    check(shown_rows() == kept, f"the copy lists the button's actions ({shown_rows()}, {kept})")
    xdotool("key", "Escape")
    check(window_gone(TITLE, 10), "Escape closes the copy's actions")
check(save_by_keys(document), "Ctrl+S saves the copy")
with open(document, encoding="latin-1") as f:
    lines = f.read().split("\n")
starts = [i for i, line in enumerate(lines) if line == "$sbu$"] + [len(lines)]
records = [(lambda own: own[own.index("$bgo$"):own.index("$tt$") + 2] if "$bgo$" in own and "$tt$" in own else own)
           (lines[a:b]) for a, b in zip(starts, starts[1:])]
check(len(records) == 2 and records[0] == records[1] and records[0][-1] == "/clip1/inner",
      f"both buttons save the same actions ({records})")
close_without_saving(program, window)
finish()
