#!/usr/bin/env python3
"""The program's main window on a real X server, used as a user uses it.

Starts `pellwick FILE.zev`, drives it with xdotool (keys, menus, the file
prompt), reads the stage back with ImageMagick `import` and compares it with
`pellwick render` of the same frame; checks what Ctrl+S writes, the
save-changes question on close, Ctrl+N and Ctrl+O, the List of Objects (F9)
and the tip of the day.

Usage: drive_main_window.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev HELLO.zev
(STEPS: two key frames of shapes with in-between frames; HELLO: any document)
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
import numpy  # noqa: E402  (the interpreter window_driver picks)

PELLWICK, XVFB_DIR, WORK, STEPS, HELLO = sys.argv[1:6]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)


document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
hello = os.path.join(WORK, "hello.zev")
shutil.copy(HELLO, hello)

# 1. The document's stage as the renderer draws it; stepping with ">" and "<".
started = time.time()
program = Program(document)
# How soon it shows is printed, not checked: a sanitizer build on a busy
# machine is no measure of speed.
window = program.wait_window("steps.zev - Pellwick", timeout=30)
print(f"   (the window showed after {time.time() - started:.1f} s)")
if not check(window is not None, "pellwick steps.zev shows a window titled with the document"):
    program.process.kill()
    print(program.end()[1])
    sys.exit(1)
# The window tree the program writes for tests: the main window by its
# document, its menu bar with the states the drop-downs would show.
main = tree_window("steps.zev - Pellwick", what="the window tree names the main window after its document")
if main:
    check(all(menu_entry(main, entry) for entry in ("File", "Edit", "Objects")),
          "the tree holds the menu bar's File, Edit and Objects")
    undo, save = menu_entry(main, "Edit", "Undo"), menu_entry(main, "File", "Save")
    check(undo is not None and not undo["enabled"] and save is not None and save["enabled"],
          "an unchanged document's Edit > Undo is greyed in the tree and File > Save is not")
    # The bar shows it too: Undo's picture in grey ink, New's beside it black.
    shot = screenshot(window, "bar-undo")
    inks = {}
    for button in (57643, 57600):
        node = find_node(main, id=button)
        if node:
            x, y, w, h = node["rect"]
            cell = numpy.frombuffer(crop(shot, x, y, w, h), numpy.uint8).reshape(-1, 3).astype(int)
            inks[button] = (int((cell.max(axis=1) < 60).sum()), int(((cell.max(axis=1) - cell.min(axis=1) < 8)
                                                                       & (cell.max(axis=1) > 90)
                                                                       & (cell.max(axis=1) < 200)).sum()))
    check(not find_node(main, id=57643)["enabled"] and inks.get(57643, (1, 0))[0] == 0
          and inks[57643][1] > 10 and inks.get(57600, (0, 0))[0] > 10,
          f"the bar's greyed Undo draws its picture grey, New's black (black, grey pixels: {inks})")
check(stage_shows(window, render(document, 1, "render1"), "frame1"),
      "the stage at zoom 1 equals pellwick render --frame 1")
# Outside single stepping ">" does nothing; Play > Single Step turns it on.
xdotool("key", "greater")
settle()
still = status_text()
check("Frame 1 of 6" in still and "Single Step" not in still,
      f"outside single stepping > stays on frame 1 ({still!r})")
menu_command("Play", "Single Step")
xdotool("key", "greater")
settle()
frame2_at = stage_position(screenshot(window, "frame2"), render(document, 2, "render2"))
check(frame2_at is not None, "after > the stage equals render --frame 2 (an in-between frame)")
xdotool("key", "less")
settle()
check(stage_matches(screenshot(window, "frame1-again"), os.path.join(WORK, "render1.png")),
      "< returns to frame 1")

# 2. Ctrl+S writes what pellwick save writes.
expected_save = os.path.join(WORK, "expected-save.zev")
subprocess.run([PELLWICK, "save", document, "-o", expected_save], env=ENV, check=True, timeout=60)
save_by_keys(document)
check(open(document, "rb").read() == open(expected_save, "rb").read(), "Ctrl+S writes the bytes of pellwick save")
saved = open(document, "rb").read()

# 3. A modified document: ">" to an in-between frame, Play > Convert to Key
# through the menu's keys (the new key frame shows that frame), then closing
# asks; Cancel keeps it, and the settings unwritten; No ends it.
xdotool("key", "greater")
settle()
# F10 opens the first menu; Left walks back round to Play (Help, Options,
# Play), where Convert to Key is the sixth entry. A user's pace between
# keys: each drop-down is a window of its own.
xdotool("mousemove", "1279", "1023")
xdotool("key", "F10")
settle(1.0)
for key in ["Left"] * 3 + ["Down"] * 5 + ["Return"]:
    if key == "Return":
        screenshot(window, "menu-before-return")
    xdotool("key", key)
    # Slow enough for a loaded machine: a key sent before its drop-down
    # shows goes astray.
    settle(0.6)
wait_for(lambda tree: not find_node(tree, **{"class": "PellwickMenu"}), what="Return closes the menu")
# A key frame's borders are smoothed as an in-between's are not.
check(frame2_at is not None and stage_nearly_shows(window, os.path.join(WORK, "render2.png"), frame2_at, "converted"),
      "the key frame Convert to Key made shows what the in-between frame showed")
settings_file = os.path.join(CONFIG, "pellwick", "registry.reg")
settings_before = open(settings_file, "rb").read()
xdotool("key", "alt+F4")
question = find_window("Pellwick", timeout=15)
check(question is not None, "closing a modified document asks to save it")
if question:
    xdotool("key", "Escape")
    settle(1.5)
    check(program.running() and find_window("steps.zev - Pellwick", 2) is not None, "Cancel keeps the program open")
    check(open(settings_file, "rb").read() == settings_before, "Cancel leaves the settings file as it was")
    xdotool("key", "alt+F4")
    question = find_window("Pellwick", timeout=15)
    if check(question is not None, "closing asks again"):
        # The question takes the keyboard a moment after it shows.
        settle(1.0)
        xdotool("key", "n")
code, err = program.end()
check(code == 0, f"No ends the program with exit code 0 ({code}) {err.strip()}")
check(open(document, "rb").read() == saved, "No writes nothing")


def shown_ticked_then_unticked(when):
    """The tip shown `when` (again, a third time) with its start-up box
    ticked, as OK last stored it; a click unticks it. Whether it did."""
    settle(1.0)
    open_tip(f"Help shows Tip of the Day... {when}")
    shown = tree_window("Tip of the Day", 15)
    box = find_node(shown, text="&Show tips on startup") if shown else None
    if not check(box is not None and box.get("checked") is True, f"shown {when}, the box is ticked"):
        return False
    click_node(box)
    return check(wait_for(lambda t: (find_node(tree_window("Tip of the Day", 5), text="&Show tips on startup")
                                     or {}).get("checked") is False, 10) is not None, f"a click unticks it ({when})")


def open_tip(what):
    """Help > Tip of the Day...: F10, Left to Help, a click on its entry."""
    for key in ["F10", "Left"]:
        xdotool("key", key)
        settle(0.6)
    entry = menu_row("Tip of the Day...", what)
    if entry:
        click_node(entry)
        settle()


# 4. Ctrl+N: an empty stage of the default size; Ctrl+O: a file typed in the prompt.
program = Program(hello)
window = program.wait_window("hello.zev - Pellwick", timeout=30)
check(window is not None, "pellwick hello.zev shows its title")
if window:
    # The objects copied before New are still there to paste after it.
    for keys in ["ctrl+a", "ctrl+c"]:
        xdotool("key", keys)
        settle()
    xdotool("key", "ctrl+n")
    window = program.wait_window("Untitled - Pellwick", timeout=15)
    if check(window is not None, "Ctrl+N gives an untitled document"):
        # Saved through the Save As prompt, the new document is an empty
        # stage of the default size, drawn as the renderer draws it.
        blank = os.path.join(WORK, "blank.zev")
        xdotool("key", "ctrl+s")
        if check(find_window("Save As", timeout=15) is not None, "Ctrl+S on an untitled document asks for a name"):
            settle()
            xdotool("type", "--delay", "5", blank)
            xdotool("key", "Return")
            window = program.wait_window("blank.zev - Pellwick", timeout=15)
            if check(window is not None and os.path.exists(blank), "the typed name is saved and titles the window"):
                info = json.loads(subprocess.run([PELLWICK, "info", blank], env=ENV, capture_output=True,
                                                 text=True, check=True).stdout)
                check((info["width"], info["height"], info["keyFrames"]) == (550, 300, 1),
                      f"the new document is 550 x 300 with one key frame ({info['width']} x {info['height']})")
                check(stage_shows(window, render(blank, 1, "render-blank"), "blank"),
                      "the empty stage equals its render")
                xdotool("key", "ctrl+v")
                settle()
                if check(save_by_keys(blank), "Ctrl+S saves the pasted objects"):
                    placed = re.findall(r"\$nsh\$\r?\n(\d+)", open(blank, encoding="latin-1").read())
                    check(placed and int(placed[0]) > 0, f"Ctrl+V after New pastes what was copied before it ({placed})")
    xdotool("key", "ctrl+o")
    prompt = find_window("Open", timeout=15)
    if check(prompt is not None, "Ctrl+O opens the file prompt"):
        settle()
        xdotool("type", "--delay", "5", document)
        xdotool("key", "Return")
        window = program.wait_window("steps.zev - Pellwick", timeout=15)
        check(window is not None, "the typed file opens")
        if window:
            check(stage_matches(screenshot(window, "opened"), os.path.join(WORK, "render1.png")),
                  "the opened document's stage equals its render")
    # 5. F9 opens the List of Objects beside the stage and closes it again;
    # Help > Tip of the Day... (F10, Left to Help, a click on its entry) shows a
    # tip, and its OK closes it.
    if window:
        xdotool("mousemove", "--window", window, "600", "300", "click", "1")
        settle()
        xdotool("key", "F9")
        check(find_window("Objects", timeout=15) is not None, "F9 opens the List of Objects")
        settle()
        # The list has the keyboard now: F9 goes to the main window again.
        xdotool("mousemove", "--window", window, "100", "300", "click", "1")
        settle()
        xdotool("key", "F9")
        check(window_gone("Objects"), "F9 again closes it")
        xdotool("mousemove", "1279", "1023")
        open_tip("Help shows Tip of the Day...")
        tip = find_window("Tip of the Day", timeout=15)
        if check(tip is not None, "Help > Tip of the Day... shows a tip"):
            settle()
            shot = screenshot(tip, "tip")
            # The painted area: a grey band down the left with the bulb's
            # yellow on it, and the tip in dark text on white beside it.
            width, height, data = read_ppm(shot)
            band = where(shot, bytes((160, 160, 160)))
            yellow = where(shot, bytes((255, 255, 0)))
            check(len(band) > 20 * 200 and yellow and all(x < 80 for x, _ in yellow),
                  f"the tip shows its grey band with the bulb ({len(band)} grey, {len(yellow)} yellow pixels)")
            text = [(x, y) for x, y in where(shot, bytes((0, 0, 0))) if 90 <= x <= 440 and 100 <= y <= 320]
            check(len(text) > 100, f"the tip's text is painted beside the band ({len(text)} dark pixels)")
            # "Next tip" shows the following tip; the box, unticked as the
            # walk's settings start, is ticked and OK keeps it for start-up.
            node = tree_window("Tip of the Day", 5)
            click_node(find_node(node, text="Next tip"))
            # Its text is painted, not a window of the tree: the picture is
            # taken again until the dark text pixels change.
            deadline, changed = time.time() + 10, []
            while not changed and time.time() < deadline:
                again = screenshot(tip, "tip-next")
                changed = [(x, y) for x, y in where(again, bytes((0, 0, 0))) if 90 <= x <= 440 and 100 <= y <= 320]
                changed = changed if changed and set(changed) != set(text) else []
            check(changed, f"Next tip paints another tip ({len(text)} then {len(changed)} dark pixels)")
            box = find_node(node, text="&Show tips on startup")
            check(box is not None and box.get("checked") is False, "Show tips on startup starts unticked, as the settings say")
            if box:
                click_node(box)
                settle()
            xdotool("key", "Return")
            check(window_gone("Tip of the Day"), "OK closes the tip")
            # Shown again, its box unticked and Escape pressed: the box
            # stays ticked for start-up, as only OK stores it.
            if shown_ticked_then_unticked("again"):
                xdotool("key", "Escape")
                check(window_gone("Tip of the Day"), "Escape closes the tip")
                # The caption's close box, too, leaves the box as OK last kept it.
                if shown_ticked_then_unticked("a third time"):
                    check(close_by_caption("Tip of the Day"), "the caption's close box closes the tip")
    # The main window takes the keyboard back a moment after the tip closes.
    settle(1.0)
    xdotool("key", "alt+F4")
    code, err = program.end()
    check(code == 0, f"Alt+F4 on an unmodified document ends with 0 ({code}) {err.strip()}")
    # The box ticked by OK (not unticked by Escape or the close box) and where the reading
    # stopped stay for the next start.
    with open(os.path.join(CONFIG, "pellwick", "registry.reg"), encoding="latin-1") as f:
        tips = f.read().partition("\\Pellwick\\Tip]")[2].partition("\n[")[0]
    check('"StartUp"=dword:00000000' in tips and re.search(r'"FilePos"=dword:0*[1-9a-f]', tips),
          f"the settings keep the ticked box and the tip position ({tips.strip()!r})")

if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
