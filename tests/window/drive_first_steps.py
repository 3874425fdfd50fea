#!/usr/bin/env python3
"""What a new user meets first, in the default style, on a real X server.

- After a click on the Tools palette's Select button the stage's keys still
  work: Page Down and Page Up go to the next and previous key frame, F10
  opens the menu bar, and in Play > Single Step ">" steps.
- Single stepping says so on the status bar while it lasts, and on a key
  frame its bar reads tween 0; the Tools palette makes room for the play
  bar until it ends, and a right-click on
  the stage offers the stepping commands; Page Up from the last key frame
  goes to the one before; Escape ends it.
- The Movie Overview (Alt+F3) has a Help button with its tip; it opens the
  overview's help page. Help > Help Topics (F1), with no web browser set up,
  shows the help's contents in the program's own help window. The Key
  Frames palette's buttons have tips, whole on the screen beside its edge;
  its duration button's dialog offers Default Settings..., where OK keeps
  the document's new default count in the saved file; a key frame given the
  old default count follows the new one.
- Switching to the slide-show style asks before deleting the objects: Enter
  keeps them (No is the default); Yes deletes them, and one Edit > Undo
  brings them all back. The slider bar's section buttons fit their captions.

Usage: drive_first_steps.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

QUESTION = "Do you want them deleted?"


def wait_status(test, what, timeout=15):
    return check(wait_for(lambda t: test(status_text(t)), timeout) is not None,
                 f"{what} (status bar: {status_text()!r})")


def click_select_button():
    rect = palette_button_rect("select")
    if check(rect is not None, "the Tools palette shows its Select button"):
        x, y, w, h = rect
        xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
        settle()


def question(tree):
    return next((w for w in tree["windows"] if w["visible"] and
                 any(QUESTION in n.get("text", "") for n in find_nodes(w))), None)


def type_count(dialog, title, text):
    """The text typed over the whole of a duration dialog's value box."""
    # A click in the value box drops its list, which Escape closes.
    click_node(find_node(dialog, id=1717))
    settle()
    if find_window("ComboLBox", 2) is not None:
        xdotool("key", "Escape")
        window_gone("ComboLBox")
    xdotool("key", "ctrl+a")
    xdotool("type", text)
    settle()
    return (find_node(tree_window(title, 5) or {}, id=1717) or {}).get("text")


def saved_by_keys():
    """Ctrl+S at the main window; the saved text. After nested dialogs no
    control has the keyboard, and on a loaded server the first chord was
    seen lost once: a second one then."""
    before = os.stat(document).st_mtime_ns
    written = None
    for _ in range(2):
        chord(window, "ctrl+s")
        written = wait_for(lambda t: os.stat(document).st_mtime_ns != before, 15)
        if written is not None:
            break
    check(written is not None, "Ctrl+S saves the document")
    settle()
    return open(document, "rb").read().replace(b"\r", b"").decode("latin-1")


def first_count(saved):
    """The first key frame's own tween count in the saved text (-1: the default)."""
    found = re.search(r"\$t\$\n(-?\d+)", saved)
    return int(found.group(1)) if found else None


def duration_ok(duration, text, what):
    """The duration dialog with the text typed in its box (tweens) and OK."""
    click_node(duration)
    outer = tree_window(OUTER, 10, what)
    if outer is None:
        return False
    type_count(outer, OUTER, text)
    click_node(find_node(outer, id=1))
    return check(window_gone(OUTER), "OK closes the duration dialog")


OUTER = "Between This Key Frame and Next"


def default_settings(duration):
    """The duration button's dialog and its "Default Settings...": 9 seconds
    typed there and OK make the document's default count, saved as `$dt$`;
    the key frame's own duration stays (Escape on the outer dialog). A key
    frame given the default count (6) first follows the new default."""
    duration_ok(duration, "6", "the duration button opens the duration dialog")
    click_node(duration)
    outer = tree_window(OUTER, 10, "the duration button opens the duration dialog")
    button = find_node(outer or {}, id=1719)
    if not check(button is not None and button["visible"], "the duration dialog offers Default Settings..."):
        xdotool("key", "Escape")
        return
    click_node(button)
    inner = tree_window("Default Settings", 10, "Default Settings... opens its dialog")
    if inner is None:
        return
    shown = [i for i in (1674, 1719) if (find_node(inner, id=i) or {}).get("visible")]
    check(not shown, f"Default Settings shows neither help nor Default Settings... ({shown})")
    # The box shows seconds here and snaps each change to whole frames, so
    # 9 typed over its whole text reads 9.000 at once.
    shown = type_count(inner, "Default Settings", "9")
    check(shown == "9.000", f"9 s typed in the box reads 9.000 ({shown!r})")
    click_node(find_node(inner, id=1))
    check(window_gone("Default Settings"), "OK closes Default Settings")
    check(find_window(OUTER, 5) is not None, "and leaves the duration dialog open")
    xdotool("key", "Escape")
    check(window_gone(OUTER), "Escape closes the duration dialog")
    saved = saved_by_keys()
    found = re.search(r"\$dt\$\n(\d+)", saved)
    rate = int(re.search(r"\$fr\$\n(\d+)", saved).group(1))
    check(found and int(found.group(1)) == 9 * rate - 1,
          f"the saved document's default count is 9 s at {rate} frames a second ({found and found.group(1)})")
    check(first_count(saved) == -1, f"the first key frame follows the default, saved as -1 ({first_count(saved)})")
    # Opened again, its duration is the new default; its own 4 is put back.
    click_node(duration)
    outer = tree_window(OUTER, 10, "the duration dialog opens again")
    shown = (find_node(outer or {}, id=1717) or {}).get("text")
    check(found and shown == str(9 * rate - 1), f"the key frame's duration reads the new default ({shown!r})")
    xdotool("key", "Escape")
    window_gone(OUTER)
    duration_ok(duration, "4", "the duration dialog opens a third time")


document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
# No web browser is set up: the desktop's opener finds no program for a page.
opener = os.path.join(WORK, "bin", "xdg-open")
os.makedirs(os.path.dirname(opener))
with open(opener, "w") as f:
    f.write("#!/bin/sh\necho 'xdg-open: no method available for opening' \"$1\" >&2\nexit 4\n")
os.chmod(opener, 0o755)
ENV["PATH"] = os.path.dirname(opener) + os.pathsep + ENV.get("PATH", "")
program, window = open_document(document)
expected = render(document, 1, "frame1")
check(stage_shows(window, expected, "start"), "the stage shows the first key frame")

# 1. The stage's keys after a click on a palette button.
click_select_button()
xdotool("key", "Next")
wait_status(lambda s: "Key frame 2" in s, "Page Down from the Tools palette goes to the second key frame")
xdotool("key", "Prior")
wait_status(lambda s: "Frame 1 of" in s, "Page Up from the palette goes back to the first")
click_select_button()
xdotool("key", "F10")
check(wait_for(lambda t: shown_menus(t), 10) is not None, "F10 from the palette opens the File menu")
xdotool("key", "Escape", "Escape")
settle()

# 2. Single stepping is shown while it lasts.
click_select_button()
menu_command("Play", "Single Step")
xdotool("key", "greater")
wait_status(lambda s: "Frame 2 of" in s and "Single Step" in s, "in single stepping \">\" steps, and the status bar "
            "says single stepping is on")
# The step bar's progress: beige from the left over the frame's share of the
# width, whole pixels cut off (frame 2 of 6 in 109 pixels: 36).
bar = find_node(read_tree(), id=219)
shown = re.search(r"Frame (\d+) of (\d+)", status_text())
if check(bar is not None and shown is not None, "the step bar shows its progress"):
    bx, by, bw, bh = bar["rect"]
    line = crop(screenshot("root", "single-step"), bx, by + bh // 2, bw, 1)
    beige = [i // 3 for i in range(0, len(line), 3) if line[i:i + 3] == bytes((240, 230, 220))]
    frame, frames = int(shown[1]), int(shown[2])
    check(beige == list(range(bw * frame // frames)), f"frame {frame} of {frames} fills the progress bar from the "
          f"left ({len(beige)} of {bw} pixels)")
check(not showing("Tools"), "while stepping the Tools palette leaves the play bar free")
view = find_node(read_tree(), **{"class": "PellwickStage"})
if view:
    vx, vy, vw, vh = view["rect"]
    xdotool("mousemove", str(vx + vw // 2), str(vy + vh // 2), "click", "3")
    stepping = wait_for(lambda t: next((m for m in shown_menus(t) if "Step Forward" in menu_labels(m)), None), 10)
    check(stepping is not None, f"a right-click on the stage offers the stepping commands "
                                f"({[menu_labels(m) for m in shown_menus(read_tree())]})")
    xdotool("key", "Escape")
    settle()
for _ in range(4):
    xdotool("key", "greater")
wait_status(lambda s: "Key frame 2" in s and "step" not in s.split("Key frame 2")[1].split("Zoom")[0],
            "stepping reaches the last key frame")
# The step bar counts the key frame itself as tween step 0.
tween_label = wait_for(lambda t: (find_node(t, id=285) or {}).get("text") == " Tween  0", 10)
check(tween_label, f"on a key frame the step bar reads tween 0 ({(find_node(read_tree(), id=285) or {}).get('text')!r})")
xdotool("key", "Prior")
wait_status(lambda s: "Frame 1 of" in s, "Page Up from the last key frame goes to the one before while stepping")
xdotool("key", "Escape")
wait_status(lambda s: "Single Step" not in s, "Escape ends single stepping")
check(wait_for(lambda t: any(w["title"] == "Tools" and w["visible"] for w in t["windows"]), 10) is not None,
      "the Tools palette is back when stepping ends")

# 3. The Movie Overview's Help button.
xdotool("mousemove", "--window", window, "600", "150", "click", "1")
settle()
chord(window, "alt+F3")
overview = tree_window("Movie Overview", what="Alt+F3 opens the Movie Overview")
if check(overview is not None, "the Movie Overview shows"):
    shot = screenshot(window, "overview")
    help_button = find_node(overview, id=1674)
    if check(help_button is not None and help_button.get("text") == "help" and help_button.get("tip") == "Help",
             "the overview has its help button, with its tip"):
        click_node(help_button)
        def loaded(tree):
            w = next((w for w in tree["windows"] if w["title"] == "Help" and w["visible"]), None)
            view = next((n for n in find_nodes(w) if "page" in n), None) if w else None
            page = view["page"] if view else None
            return page if page and not page["loading"] and page["title"] else None
        page = wait_for(loaded, 30, "the help button opens the help window")
        if check(page is not None and page["title"] == "Movie Overview",
                 f"the Help window shows the overview's page ({page})"):
            screenshot("root", "overview-help")
            chord(window, "Escape")
            xdotool("key", "Escape")
            settle()
    chord(window, "alt+F3")
    settle()

# Help Topics without a browser: the contents in the help window.
xdotool("mousemove", "--window", window, "600", "150", "click", "1")
settle()
chord(window, "F1")
page = wait_for(help_page, 30, "F1 without a browser shows the help's contents in the help window")
check(page is not None and page[0] == "Pellwick Help Topics", f"the help window shows the help topics ({page})")
if page:
    screenshot("root", "help-topics")
    xdotool("key", "Escape")
    check(window_gone("Help", timeout=10), "Escape closes the help window")

# 4. The Key Frames palette's picture buttons have tips.
chord(window, "ctrl+k")
frames = tree_window("Key Frames", what="Ctrl+K opens the Key Frames palette")
if check(frames is not None, "the Key Frames palette shows"):
    tips = {n["id"]: n.get("tip") for n in find_nodes(frames, **{"class": "Button"}) if n["visible"]}
    check(tips.get(1328) == "Move Up" and tips.get(1329) == "Move Down" and tips.get(1744) ==
          "Frame Duration (Tweens or Sec)" and all(tips.values()), f"every button of the palette has its tip ({tips})")
    # The longest tip, of a button beside the screen's right edge.
    duration = find_node(frames, id=1744)
    if duration:
        x, y, w, h = duration["rect"]
        xdotool("mousemove", str(x + w // 2), str(y + h // 2))
        tip = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and w["class"] == "tooltips_class32"
                                       and w["title"] == "Frame Duration (Tweens or Sec)"), None), 10)
        screenshot("root", "key-frames")
        check(tip is not None and tip["rect"][0] >= 0 and tip["rect"][0] + tip["rect"][2] <= 1280,
              f"the tip shows whole on the screen ({tip and tip['rect']})")
        default_settings(duration)
    chord(window, "ctrl+k")
    settle()

# 5. The slide-show style asks first; Enter keeps everything, the List of
# Objects too; the switch then closes the list and brings it back in no style.
xdotool("mousemove", "--window", window, "600", "150", "click", "1")
settle()
objects_shown = lambda t: any(w["visible"] and w["title"] == "Objects" for w in t["windows"])  # noqa: E731
chord(window, "F9")
check(wait_for(lambda t: objects_shown(t) or None, 10) is not None, "F9 opens the List of Objects")
xdotool("mousemove", "--window", window, "600", "150", "click", "1")
settle()
if menu_by_clicks("File", "User Interface Style/Export Mode", "Html5 Slideshow Ad"):
    box = wait_for(question, 15, "the slide-show style asks before deleting the objects")
    if check(box is not None, "the question comes"):
        screenshot(window, "slideshow-question")
        xdotool("key", "Return")
        check(wait_for(lambda t: question(t) is None, 10) is not None, "Enter answers it")
        settle()
        check(stage_shows(window, expected, "kept"), "Enter is No: every object stays on the stage")
        check(objects_shown(read_tree()), "after No the List of Objects is still open")
if menu_by_clicks("File", "User Interface Style/Export Mode", "Html5 Slideshow Ad"):
    box = wait_for(question, 15, "asked again")
    if box is not None:
        yes = next((n for n in find_nodes(box) if n.get("text") == "&Yes"), None)
        if check(yes is not None, "the question has a Yes button"):
            click_node(yes)
            settle()
        main = wait_for(lambda t: menu_entry(t, "Edit", "Undo"), 10)
        check(main is not None and main.get("enabled"), "after the deletion Edit > Undo is enabled")
        check(not objects_shown(read_tree()), "the slide show closed the List of Objects")
        shot = screenshot(window, "deleted")
        # The slider bar's section buttons: a one-line caption each, the long text as the tip.
        overlays = find_node(read_tree(), id=6269)
        check(overlays is not None and overlays.get("text", "").strip() == "Overlays" and
              overlays.get("tip") == "Text and image animated overlays",
              f"the slider bar's Overlays button has a one-line caption ({overlays and overlays.get('text')!r})")
        # The slide show has no right-dock bar; the keyframe style shows it again.
        dock = lambda t: [b["id"] for bar in find_nodes(t, id=6258) if bar.get("visible")  # noqa: E731
                          for b in bar.get("children", []) if b["class"] == "PellwickBarButton"]
        check(dock(read_tree()) == [], f"the slide show shows no right-dock bar ({dock(read_tree())})")
        # The slide show opens its slides window: closed, the keys are the stage's again.
        slides = tree_window("Slideshow Slide Images", 10)
        if slides is not None:
            xdotool("key", "Escape")
            wait_for(lambda t: not any(w["visible"] and w["title"] == "Slideshow Slide Images"
                                       for w in t["windows"]), 10, "Escape closes the slides window")
        # The slide editor's stage has no pointer readout.
        readouts = []
        for x, y in (("500", "400"), ("640", "520")):
            xdotool("mousemove", "--window", window, x, y)
            settle()
            readouts.append(status_text())
        check(readouts[0] == readouts[1], f"the status bar does not follow the pointer over the stage ({readouts})")
        # The canvas is empty now: away and back to the slide show asks nothing.
        menu_by_clicks("File", "User Interface Style/Export Mode", "Html5 with Keyframe Animation")
        check(wait_for(lambda t: dock(t) == [6261, 6262, 6263, 6264, 6265] or None, 15) is not None,
              f"the keyframe style shows the right-dock bar's five tabs ({dock(read_tree())})")
        check(not objects_shown(read_tree()), "nor does the keyframe style bring it back")
        if menu_by_clicks("File", "User Interface Style/Export Mode", "Html5 Slideshow Ad"):
            shown = wait_for(lambda t: find_node(t, id=6269, visible=True), 15, "the slider bar shows again")
            check(shown is not None and question(read_tree()) is None, "on an empty canvas the slide show asks nothing")
            if tree_window("Slideshow Slide Images", 10) is not None:
                xdotool("key", "Escape")
                wait_for(lambda t: not any(w["visible"] and w["title"] == "Slideshow Slide Images"
                                           for w in t["windows"]), 10, "Escape closes the slides window")
        xdotool("mousemove", "--window", window, "600", "150", "click", "1")
        settle()
        chord(window, "ctrl+z")
        settle()
        menu_by_clicks("File", "User Interface Style/Export Mode", "Html5 with Keyframe Animation")
        settle()
        check(stage_shows(window, expected, "undone"), "one undo brings every object back")

close_without_saving(program, window)
finish()
