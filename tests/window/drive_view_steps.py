#!/usr/bin/env python3
"""The frame steps, the score's toggle and the Wizards style's banner on a
real X server, on the walks' two key frames.

On the first key frame the Frames menu has Next Frame enabled and Previous
Frame greyed; PgDn goes to the last, where it is the other way round.
Shift+F3 shows the score, checked in the Views menu, and a second Shift+F3
takes it away. Started again in the Wizards style, choosing "Banner" in the
wizard list opens "Movie Settings"; 468 x 60 typed and OK size the movie,
which Ctrl+S saves: `pellwick info` reads the saved size. Its Create step
shows the navigation bar, whose Play Movie button offers Play in Web
Browser, Set Play Directory... and SWF File Statistics.... The text effect
wizard, chosen next and cancelled, leaves the saved bytes as they were.
"Select a wizard..." chosen last shows no step current.

Usage: drive_view_steps.py PELLWICK XVFB_DIR WORK_DIR FIXTURE
"""
import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, FIXTURE = sys.argv[1:5]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
document = os.path.join(WORK, "steps.zev")
shutil.copy(FIXTURE, document)

WIZARD_LIST, SETTINGS = 788, "Movie Settings"
USER_DEFINED, WIDTH, HEIGHT = 1693, 1049, 1051


def frame_steps(tree):
    """(Next Frame enabled, Previous Frame enabled) as the Frames menu shows them."""
    nxt, prev = menu_entry(tree, "Frames", "Next Frame"), menu_entry(tree, "Frames", "Previous Frame")
    return (nxt["enabled"], prev["enabled"]) if nxt and prev else None


def steps_are(what, want):
    shown = wait_for(lambda t: frame_steps(t) == want, 10)
    check(shown is not None, f"{what}: Next, Previous enabled {want} ({frame_steps(read_tree())})")


def press(title, id):
    node = wait_for(lambda t: find_node(next((w for w in t["windows"] if w["title"] == title and w["visible"]),
                                             None), id=id, visible=True), 20, f"{title} shows control {id}")
    if node:
        click_node(node)
        settle()
    return node


def typed(title, id, text):
    if press(title, id):
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", text)
        settle()


program, window = open_document(document)
steps_are("the first key frame", (True, False))
xdotool("key", "Next")
settle()
steps_are("the last key frame", (False, True))

chord(window, "shift+F3")
check(find_window("Score/Timeline", timeout=15) is not None, "Shift+F3 shows the score")
checked = wait_for(lambda t: (e := menu_entry(t, "Views", "Score/Timeline...")) is not None and e["checked"], 10)
check(checked is not None, "Views > Score/Timeline... is checked while the score shows")
chord(window, "shift+F3")
check(window_gone("Score/Timeline", 15), "a second Shift+F3 takes the score away")
close_without_saving(program, window)

# The Wizards style at the next start.
registry = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(registry) as f:
    settings = f.read()
with open(registry, "w") as f:
    f.write(re.sub(r'"nSkillLevel"=dword:[0-9a-f]+\n', "", settings).replace(
        '"bDontAskSkillLevel"=dword:00000001\n', '"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:0000030b\n')
            .replace('"bDontAskGuideWizard"=dword:00000001\n', ''))
GUIDE = "Would you like some help in getting started? It will take just a few minutes of your time."
program, window = open_document(document)
combo = wait_for(lambda t: find_node(t, id=WIZARD_LIST, visible=True), 20, "the Wizards style shows its wizard list")
if combo:
    click_node(combo)
    settle()
    # The list's next row is the choice: the setup opens at once.
    xdotool("key", "Down")
    if tree_window(SETTINGS, 20, "choosing Banner opens Movie Settings"):
        press(SETTINGS, USER_DEFINED)
        typed(SETTINGS, WIDTH, "468")
        typed(SETTINGS, HEIGHT, "60")
        press(SETTINGS, 1)
        check(window_gone(SETTINGS, 10), "OK closes Movie Settings")
        # The banner's Create step asks the getting-started question once.
        asked = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and find_node(w, text=GUIDE)), None),
                         20, "the banner's Create step asks about getting started")
        if asked:
            click_node(find_node(asked, text="&No"))
            check(wait_for(lambda t: not any(find_node(w, text=GUIDE) for w in t["windows"] if w["visible"]), 10),
                  "No closes the question")
        # The Create step gives back the style's navigation bar: its Play
        # Movie button drops down the short play menu of this style.
        play = wait_for(lambda t: find_node(t, id=496, visible=True), 10)
        if check(play is not None, "the Create step shows the navigation bar's Play Movie button"):
            click_node(play)
            rows = wait_for(lambda t: next((m["rows"] for m in shown_menus(t)), None), 10, "Play Movie's menu") or []
            labels = [r["label"].strip() for r in rows if r["label"].strip()]
            check(labels == ["Play in Web Browser", "Set Play Directory...", "SWF File Statistics..."],
                  f"Play Movie offers the Wizards style's three entries ({labels})")
            xdotool("key", "Escape")
            settle()
    screenshot(window, "banner")
    check(save_by_keys(document), "Ctrl+S saves the banner")
    # The text effect wizard cancelled leaves the movie as the banner left it.
    banner = open(document, "rb").read()
    click_node(combo)
    settle()
    xdotool("key", "Down")
    wizard = tree_window("Text Effects Wizard", 20, "choosing New text effect opens the Text Effects Wizard")
    if wizard:
        settle()
        click_node(find_node(wizard, text="Cancel"))
        check(window_gone("Text Effects Wizard", 10), "Cancel closes the Text Effects Wizard")
    save_by_keys(document)
    check(open(document, "rb").read() == banner, "the cancelled wizard leaves the saved movie as it was")
    # The step picture's left edge is Set up: the text effect wizard again.
    steps = find_node(read_tree(), id=789, visible=True)
    if check(steps is not None, "the wizard bar shows its step picture"):
        xdotool("mousemove", str(steps["rect"][0] + 1), str(steps["rect"][1] + steps["rect"][3] // 2), "click", "1")
        wizard = tree_window("Text Effects Wizard", 20, "a click at the step picture's left edge sets up the wizard")
        if wizard:
            settle()
            click_node(find_node(wizard, text="Cancel"))
            check(window_gone("Text Effects Wizard", 10), "Cancel closes it again")
        # Its right part is Export: the Add Flash Movie to Web Page wizard.
        xdotool("mousemove", str(steps["rect"][0] + 200), str(steps["rect"][1] + steps["rect"][3] // 2), "click", "1")
        if tree_window("Add Flash Movie to Web Page", 20, "the step picture's Export part starts the web page wizard"):
            settle()
            xdotool("key", "Escape")
            check(window_gone("Add Flash Movie to Web Page", 10), "Escape closes the web page wizard")
        # "Select a wizard..." again: no step is current, and the "Wizard"
        # context stays in place of the navigation bar.
        click_node(combo)
        settle()
        xdotool("key", "Home")
        settle()
        x, y, w, h = steps["rect"]
        lit = where(screenshot("root", "no-step"), bytes((60, 120, 200)))
        check(not [p for p in lit if x <= p[0] < x + w and y <= p[1] < y + h]
              and find_node(read_tree(), id=496, visible=True) is None,
              f"Select a wizard... shows no step current, without the navigation bar ({len(lit)} lit)")
close_without_saving(program, window)
info = json.loads(subprocess.run([PELLWICK, "info", document], capture_output=True, text=True, timeout=60).stdout)
check((info["width"], info["height"]) == (468, 60), f"the saved movie is 468 x 60 ({info['width']} x {info['height']})")
finish()
