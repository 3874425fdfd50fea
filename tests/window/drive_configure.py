#!/usr/bin/env python3
"""File > Configure... in the real program on an X server.

The survey answered three ways fills the recommendations page as the task
and skill decide; a tween count out of range keeps the page; Finish stores
the recommendations, which the next start reads; Cancel stores nothing. The
settings file starts in UTF-16, as the registry editor exports it, and its
values are read and kept.

Usage: drive_configure.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
config = start(PELLWICK, XVFB_DIR, WORK)
REGISTRY = os.path.join(config, "pellwick", "registry.reg")
# The settings as the system's registry editor exports them, in UTF-16 with
# CR LF lines: the program reads them (no first-start question shows) and
# keeps a value it never sets through the writes and the exit.
with open(REGISTRY, encoding="latin-1") as f:
    exported = f.read().replace('"bDontAskSkillLevel"=', '"nMovieWidth"=dword:00000321\n"bDontAskSkillLevel"=')
with open(REGISTRY, "wb") as f:
    f.write(b"\xff\xfe" + exported.replace("\n", "\r\n").encode("utf-16-le"))
document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
WIZARD = "Task/Skill Assessment to Configure User Interface"
NEXT, BACK = 30311, 30312
CHECKS = {"symbols": 1025, "drawing mode": 1521, "retain": 1346, "scenes icon": 1822, "timeline": 1847}


PROMPT = "Configure user interface and settings based on task assessment"


def status_bar(tree):
    return (find_node(tree, id=0xE801) or {}).get("text", "")


def configure(prompt=False):
    """The wizard's node, opened from the File menu; with `prompt`, the
    entry under the pointer first shows its prompt in the status bar."""
    xdotool("mousemove", "1279", "1023")
    xdotool("key", "F10")
    popup = wait_for(lambda tree: next((w for w in tree["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                        and any(r["label"] == "Configure..." for r in w.get("rows", []))), None),
                     what="F10 opens the File menu with Configure...")
    if not popup:
        return None
    entry = next(r for r in popup["rows"] if r["label"] == "Configure...")
    if prompt:
        x, y, w, h = entry["rect"]
        xdotool("mousemove", str(x + w // 2), str(y + h // 2))
        shown = wait_for(lambda tree: status_bar(tree) == PROMPT or None, 10)
        check(shown is not None, f"the highlighted entry's prompt shows in the status bar ({status_bar(read_tree())})")
    click_node(entry)
    return tree_window(WIZARD, what="File > Configure... shows the wizard")


def node(control_id, visible=True):
    window = tree_window(WIZARD, 10)
    found = [n for n in find_nodes(window, id=control_id) if n["visible"] or not visible]
    return found[0] if found else None


def click(control_id, what):
    found = node(control_id)
    if check(found is not None, what):
        click_node(found)
    settle()


def selected(control_id):
    rows = [r["label"] for r in (node(control_id) or {}).get("rows", []) if r["selected"]]
    return rows[0] if rows else None


def page_shows(expected, what):
    """The recommendations page's check boxes, level, unit and tweens as
    expected ({name: value}); waits for the page to show."""
    shown = wait_for(lambda tree: node(CHECKS["symbols"]), 10, f"{what}: the recommendations page shows")
    if not shown:
        return
    got = {name: node(i)["checked"] for name, i in CHECKS.items()}
    got["level"] = selected(1843)
    got["unit"] = selected(1845)
    got["tweens"] = (node(1846) or {}).get("text")
    got["enabled"] = node(1025)["enabled"] and node(1846)["enabled"]
    got["button"] = (node(NEXT) or {}).get("text")
    wrong = {k: (got[k], v) for k, v in expected.items() if got[k] != v}
    check(not wrong, f"{what} ({wrong})")


def stored(name):
    text = open(REGISTRY, encoding="utf-8", errors="replace").read()
    found = re.search(rf'"{name}"=dword:([0-9a-fA-F]+)', text)
    return int(found.group(1), 16) if found else None


program, window = open_document(document)

# 1. No answer: the "Other" row for a beginner.
if check(configure(prompt=True) is not None, "the wizard opens"):
    check(status_bar(read_tree()) != PROMPT, "the prompt goes with the menu")
    check(not node(BACK)["enabled"], "< Back is disabled on the first page")
    click(NEXT, "the wizard has Next >")
    page_shows({"symbols": True, "drawing mode": False, "retain": True, "scenes icon": True, "timeline": True,
                "level": "Html5 with Keyframe Animation", "unit": "Seconds", "tweens": "6", "enabled": True,
                "button": "Finish"}, "no answer recommends the keyframe level with every aid")
    check(node(BACK)["enabled"], "< Back is enabled on the recommendations page")

    # 2. A slideshow: its level, and every other control disabled.
    click(BACK, "< Back")
    click(1836, "the survey has Slideshow/slideshow ad")
    click(1840, "the survey has Advanced")
    click(NEXT, "Next >")
    page_shows({"level": "Html5 Slideshow Ad", "unit": "Seconds", "timeline": True, "retain": False,
                "enabled": False}, "a slideshow recommends its level and disables the rest")

    # 3. Text effects by an advanced user; the edits made on the page are
    # discarded when the answers change.
    click(BACK, "< Back")
    click(636, "the survey has Text/image effects")
    click(NEXT, "Next >")
    page_shows({"level": "Html5 with Keyframe Animation", "unit": "Tweens", "retain": True, "scenes icon": True,
                "timeline": True, "enabled": True}, "text effects for an advanced user keep the aids on")
    tweens = node(1846)
    click_node(tweens)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "30", "20000")
    click(NEXT, "Finish")
    refusal = tree_window("Pellwick", 10, "a tween count of 20000 is refused with a message")
    if refusal:
        check(find_node(refusal, text="Enter an integer between 0 and 10000.") is not None,
              "the message names the range")
        xdotool("key", "Return")
        settle()
    check(tree_window(WIZARD, 10) is not None and node(1846) is not None, "the wizard stays on the page")
    click_node(node(1846))
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "30", "12")
    click(1025, "Draw shapes as symbols")
    timeline_before = showing("Score/Timeline")
    click(NEXT, "Finish")
    check(window_gone(WIZARD), "Finish closes the wizard")
    check(not timeline_before and showing("Score/Timeline"),
          "Finish with Display timeline on shows the timeline window, hidden before")
    for name, value in [("bDrawSymbolsPref", 0), ("bRetainSelection", 1), ("bScenesIconPref", 1),
                        ("bDrawModeAfter", 0), ("nTweenUnit", 0), ("nDefaultTweens", 12)]:
        check(stored(name) == value, f"Finish stores {name} = {value} ({stored(name)})")

# 4. Cancel after changes stores nothing.
if check(configure() is not None, "the wizard opens again"):
    click(1837, "the survey has Simple banner")
    click(NEXT, "Next >")
    click(1025, "Draw shapes as symbols")
    click(2, "the wizard has Cancel")
    check(window_gone(WIZARD), "Cancel closes the wizard")
    check(stored("bDrawSymbolsPref") == 0 and stored("nTweenUnit") == 0, "Cancel stores nothing")

# 5. Display timeline turned off closes the timeline window; the rest as in 3.
if check(configure() is not None, "the wizard opens a third time"):
    click(636, "the survey has Text/image effects")
    click(1840, "the survey has Advanced")
    click(NEXT, "Next >")
    click_node(node(1846))
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "30", "12")
    click(1025, "Draw shapes as symbols")
    click(CHECKS["timeline"], "Display timeline")
    # Another level chosen in the list: Finish switches the window to it.
    click(1843, "the level list")
    xdotool("key", "Down")
    settle()
    xdotool("key", "Return")
    settle()
    check(selected(1843) == "Html5 with jQuery Mobile Pages", f"the list takes the jQuery level ({selected(1843)})")
    click(NEXT, "Finish")
    check(window_gone(WIZARD), "Finish closes the wizard")
    check(not showing("Score/Timeline"), "Finish with Display timeline off closes the timeline window")
    check(wait_for(lambda tree: [b["id"] for bar in find_nodes(tree, id=6258) for b in bar.get("children", [])
                                 if b["class"] == "PellwickBarButton"] == [6261, 6262, 6263], 15) is not None,
          "Finish with the jQuery level switches the window to it (the dock's three tabs)")

# The document's default tween count changed: it closes unsaved.
close_without_saving(program, window)

# 6. The next start reads them.
out = subprocess.run([PELLWICK, "settings"], env=ENV, capture_output=True, text=True, timeout=60)
numbers = json.loads(out.stdout).get("application", {}) if out.returncode == 0 else {}
for name, value in [("bDrawSymbolsPref", 0), ("nTweenUnit", 0), ("nDefaultTweens", 12), ("nMovieWidth", 801),
                    ("nSkillLevel", 6213)]:
    check(numbers.get(name) == value, f"the next start reads {name} = {value} ({numbers.get(name)})")
finish()
