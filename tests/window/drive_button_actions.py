#!/usr/bin/env python3
"""A button's actions chosen in their dialogs, on a real X server, and run
by the Ruffle player.

In the wizards style (a Flash movie), the circle of STEPS.zev becomes a
button (its stage pop-up's Convert to Button); F8 gives the first key frame
a Stop Movie (its warning answered), so the movie holds there. The
button's pop-up menu opens Edit Button Actions/Sounds...; its add button's
"Go to Key Frame..." asks for the target in the button's go-to-frame
dialog, where "Key Frame  2" is picked from the dropped list, and "Go to
URL (URL Link)..." asks for a link and its window, typed in. The dialog
lists both, each "(on release)"; its help button opens the help. Opened again, the Over
Sound page takes a WAV file and a loop count, kept by the close box; Ctrl+Z
takes that sound back and leaves the actions. Both actions deleted on the
page, down to none, and the close box: saved without them, and one Ctrl+Z
brings them back. Ctrl+S saves, `pellwick
export` writes the movie; in Ruffle the
movie stands at its first key frame (the rectangle where it starts) until a
click on the button, after which the stage shows the second key frame (the
rectangle moved) and the player is asked for the URL in a new window.

Usage: drive_button_actions.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev RUFFLE_RUN.mjs
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import shutil
import subprocess
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS, RUFFLE_RUN = sys.argv[1:6]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
# The wizards style: Flash movies, whose button actions have their full
# dialogs (the advanced style starts as the HTML5 one).
registry = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(registry) as f:
    settings = f.read()
with open(registry, "w") as f:
    f.write(settings.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             '"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:0000030b\n'))

URL = "https://example.com/pellwick-button"
ADD = 1237  # the actions page's add button
ACTION_LIST = 1235
HELP = 1674  # the actions page's help button
PAGES = 30310  # the dialog's list of pages
CHOOSE_SOUND, SOUND_FILE, LOOPS = 1150, 401, 1265  # on a sound page
KEY_FRAMES = 1279
# A point of the orange circle, in both key frames; one the blue rectangle
# covers in the first key frame only.
CIRCLE = (200, 115)
BLUE_ONLY_FIRST = (24, 22)
TARGET = "Key Frame  2"

document = os.path.join(WORK, "buttons.zev")
shutil.copy(STEPS, document)
program, window = open_document(document)


def menu_keys(*sequence):
    for key in sequence:
        xdotool("key", key)
        settle()


def objects_menu(entry):
    """F10 opens File, three Rights reach Objects, Ups from its bottom the entry, Return picks it."""
    items = (menu_entry(read_tree(), "Objects") or {}).get("items", [])
    texts = [i["text"] for i in items]
    ups = len(texts) - texts.index(entry) if entry in texts else 0
    menu_keys("F10", "Right", "Right", "Right", *["Up"] * ups, "Return")


def gone(title):
    """Waits until the tree shows no window of that title; whether it came to."""
    return wait_for(lambda tree: not any(w["title"] == title and w["visible"] for w in tree["windows"]),
                    timeout=20) is not None


def popup_row(label):
    """The row of a shown pop-up menu with that label, waited for."""
    return wait_for(lambda tree: next((r for w in tree["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                       for r in w.get("rows", []) if r["label"] == label), None),
                    timeout=20, what=f"the pop-up menu offers {label}")


def take_row(row):
    """Over the row first: the pointer's move picks it, the click takes it."""
    x, y, w, h = row["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    settle()
    xdotool("click", "1")
    settle()


def escape_from(title):
    """Back in the dialog (a click on its list), Escape closes it; whether it did."""
    list_box = find_node(tree_window(title, timeout=5), id=ACTION_LIST)
    if list_box:
        x, y, w, h = list_box["rect"]
        xdotool("mousemove", str(x + w // 2), str(y + h - 4), "click", "1")
        settle()
    xdotool("key", "Escape")
    return gone(title)


def add_action(dialog_title, entry):
    dialog = tree_window(dialog_title, timeout=10)
    click_node(find_node(dialog, id=ADD))
    settle()
    row = popup_row(entry)
    if row:
        take_row(row)
    return row is not None


# Where the shapes are on the stage: the first key frame's render, found in a screenshot.
origin = first_frame_origin(program, window, document)
at = (origin[0] + CIRCLE[0], origin[1] + CIRCLE[1])


def stage_menu(entry):
    """A right click on the circle, then the stage's pop-up entry; whether it was offered."""
    xdotool("mousemove", str(at[0]), str(at[1]), "click", "3")
    settle()
    row = popup_row(entry)
    if row is None or row["value"] != "enabled":
        xdotool("key", "Escape")
        settle()
        return False
    take_row(row)
    return True


# The button: the circle alone, by its pop-up's Convert to Button; the
# rectangle keeps moving between the key frames.
xdotool("mousemove", str(at[0]), str(at[1]), "click", "1")
settle()
check(stage_menu("Convert to Button"), "the circle's pop-up menu converts it to a button")

# A stop in the first key frame: F8, add, "Stop Movie"; its warning answered.
xdotool("key", "F8")
if check(tree_window("Frame Actions and Sound", timeout=20) is not None, "F8 opens Frame Actions and Sound"):
    settle()
    if check(add_action("Frame Actions and Sound", "Stop Movie"), "the frame's add menu offers Stop Movie"):
        warning = tree_window("Pellwick", timeout=20, what="the first frame's stop is warned of")
        ok = find_node(warning, text="OK") if warning else None
        if ok:
            settle()
            click_node(ok)
            check(gone("Pellwick"), "OK answers the warning")
    check(escape_from("Frame Actions and Sound"), "Escape closes the frame's actions")

# The button's actions from its pop-up menu.
xdotool("mousemove", str(at[0]), str(at[1]), "click", "1")
settle()
check(stage_menu("Edit Button Actions/Sounds..."), "the button's pop-up menu offers Edit Button Actions/Sounds...")
events = tree_window("Button Actions and Sounds", timeout=20, what="the button's actions and sounds open")
if events:
    settle()
    # Go to Key Frame...: the button's go-to-frame dialog, the second key frame picked in its list.
    if check(add_action("Button Actions and Sounds", "Go to Key Frame..."), "add offers Go to Key Frame..."):
        goto = tree_window("Go To Frame", timeout=20, what="Go to Key Frame... asks for the target")
        if goto:
            settle()
            combo = find_node(goto, id=KEY_FRAMES)
            x, y, w, h = combo["rect"]
            xdotool("mousemove", str(x + w // 2), str(y + 9), "click", "1")
            settle()
            entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                             for r in n.get("rows", []) if r["label"] == TARGET), None),
                             what=f"the key-frame list drops down with {TARGET}")
            if entry:
                click_node(entry)
                settle()
            check(wait_for(lambda t: (find_node(tree_window("Go To Frame", 5), id=KEY_FRAMES) or {}).get("text")
                           == TARGET, timeout=10) is not None, f"the list shows {TARGET} chosen")
            xdotool("key", "Return")
            check(gone("Go To Frame"), "OK closes Go To Frame")
    # Go to URL: the button's link dialog, the URL typed.
    if check(add_action("Button Actions and Sounds", "Go to URL (URL Link)..."), "add offers Go to URL"):
        link = tree_window("Go to URL", timeout=20, what="Go to URL asks for the link")
        if link:
            settle()
            click_node(find_node(link, id=1189))
            settle()
            xdotool("type", "--delay", "20", URL)
            xdotool("key", "Tab")
            xdotool("type", "--delay", "20", "_blank")
            xdotool("key", "Return")
            check(gone("Go to URL"), "OK closes Go to URL")
    listed = wait_for(lambda t: (lambda l: l if l and len(l.get("rows", [])) == 2 else None)(
        find_node(tree_window("Button Actions and Sounds", 5), id=ACTION_LIST)), timeout=20)
    labels = [r["label"] for r in (listed or {}).get("rows", [])]
    check(len(labels) == 2 and TARGET.replace("  ", " ").lower() in labels[0].lower() and URL in labels[1],
          f"the dialog lists both actions ({labels})")
    # A new action runs on release, named so in a movie of the older script languages.
    check(all(label.endswith(" (on release)") for label in labels), f"both run on release ({labels})")
    # The buttons' tips; the new last row selected: up offered, down not.
    page = tree_window("Button Actions and Sounds", 5) or {}
    buttons = {k: find_node(page, id=k) or {} for k in (ADD, 1240, 1236, 1238, 1239)}
    tips = [buttons[k].get("tip") for k in (ADD, 1240, 1236, 1238, 1239)]
    check(tips == ["Add Action", "Edit Action", "Delete Action", "Move Action Up", "Move Action Down"],
          f"the actions page's buttons have their tips ({tips})")
    offered = [buttons[k].get("enabled") for k in (1240, 1236, 1238, 1239)]
    check(offered == [True, True, True, False], f"on the new last row edit, delete and up are offered ({offered})")
    screenshot(window, "button-actions")
    # The page's help button opens the actions' help page.
    helper = find_node(tree_window("Button Actions and Sounds", 5), id=HELP)
    if check(helper is not None and helper.get("tip") == "Help", f"the actions page has its help button ({helper})"):
        click_node(helper)
        if check(tree_window("Help", timeout=20, what="the help button opens the help") is not None,
                 "the help button opens the help"):
            settle()
            xdotool("key", "Escape")
            check(gone("Help"), "Escape closes the help")
    check(escape_from("Button Actions and Sounds"), "Escape closes the button's actions")
check(save_by_keys(document), "Ctrl+S saves the document")


def saved_lines():
    with open(document, encoding="latin-1") as f:
        return f.read().split("\n")


def over_sound(lines):
    """The button's over sound (its index in the movie's sounds) and loop count as saved."""
    at = lines.index("$os$")
    return lines[at + 1], lines[at + 3]


# An over sound chosen on its page, with three loops, kept by the close box:
# an undo step of its own, which Ctrl+Z takes back leaving the actions.
with wave.open(os.path.join(WORK, "over.wav"), "wb") as sound:
    sound.setnchannels(1), sound.setsampwidth(2), sound.setframerate(22050)
    sound.writeframes(bytes(2 * 22050 // 4))
xdotool("mousemove", str(at[0]), str(at[1]), "click", "1")
settle()
check(stage_menu("Edit Button Actions/Sounds..."), "the button's pop-up menu opens its actions and sounds again")
events = tree_window("Button Actions and Sounds", timeout=20, what="the button's actions and sounds open again")
if events:
    settle()
    page_row = next(r for r in find_node(events, id=PAGES)["rows"] if r["label"] == "Over Sound")
    click_node(page_row)
    settle()
    click_node(find_node(tree_window("Button Actions and Sounds", 5), id=CHOOSE_SOUND))
    chooser = tree_window("Sound (mp3, wav)", timeout=20, what="the page's ... button asks for the sound file")
    if chooser:
        settle()
        click_node(find_node(chooser, id=1152))
        settle()
        xdotool("type", "--delay", "20", "over.wav")
        xdotool("key", "Return")
        check(gone("Sound (mp3, wav)"), "Return takes the typed file")
    click_node(find_node(tree_window("Button Actions and Sounds", 5), id=LOOPS))
    settle()
    xdotool("key", "End", "BackSpace")
    xdotool("type", "3")
    settle()
    shown = find_node(tree_window("Button Actions and Sounds", 5), id=SOUND_FILE) or {}
    check(shown.get("text") == "over.wav", f"the page shows the chosen sound ({shown.get('text')})")
    check(close_by_caption("Button Actions and Sounds"), "the close box ends the dialog")
check(save_by_keys(document), "Ctrl+S saves the button's over sound")
lines = saved_lines()
check(over_sound(lines) == ("0", "3") and "over.wav" in lines, f"the over sound is saved ({over_sound(lines)})")
chord(window, "ctrl+z")
settle()
check(save_by_keys(document), "Ctrl+S saves after Ctrl+Z")
lines = saved_lines()
check(over_sound(lines) == ("-1", "0") and "over.wav" not in lines,
      f"Ctrl+Z takes the over sound back ({over_sound(lines)})")
check("$bgo$" in lines and "$bgur$" in lines, "Ctrl+Z leaves the actions of the dialog before")
# Both actions deleted through the page, down to none, and the close box:
# the button is changed though no sound was (saved without them, one undo
# step brings them back for the movie below).
xdotool("mousemove", str(at[0]), str(at[1]), "click", "1")
settle()
check(stage_menu("Edit Button Actions/Sounds..."), "the button's pop-up menu opens its actions a third time")
if tree_window("Button Actions and Sounds", timeout=20, what="the button's actions open a third time"):
    settle()
    for left in (1, 0):
        rows = (find_node(tree_window("Button Actions and Sounds", 5), id=ACTION_LIST) or {}).get("rows", [])
        if rows:
            click_node(rows[0])
            settle()
        click_node(find_node(tree_window("Button Actions and Sounds", 5), id=1236))
        check(wait_for(lambda t: next((len((find_node(w, id=ACTION_LIST) or {}).get("rows", [])) == left
                                       for w in t["windows"] if w["title"] == "Button Actions and Sounds"
                                       and w["visible"]), False), 10) is not None, f"Del leaves {left} action(s)")
    check(close_by_caption("Button Actions and Sounds"), "the close box ends the dialog with no action left")
check(save_by_keys(document), "Ctrl+S saves the button without actions")
lines = saved_lines()
check("$bgo$" not in lines and "$bgur$" not in lines, "the last action deleted is saved as deleted")
chord(window, "ctrl+z")
settle()
check(save_by_keys(document), "Ctrl+S saves after Ctrl+Z of the deletions")
lines = saved_lines()
check("$bgo$" in lines and "$bgur$" in lines, "Ctrl+Z brings the deleted actions back in one step")
# The score's Motion Script... on the button, chosen on the stage, says buttons take none.
xdotool("mousemove", str(at[0]), str(at[1]), "click", "1")
settle()
if check(score_effect_entry("Motion Script...", pick_top=False), "the score's add menu offers Motion Script..."):
    check(answer_message("At this time, motion scripts cannot be applied to buttons, interface components, dynamic "
                         "text, swf objects, or groups of shapes.", "Motion Script... on the button") is not None,
          "Motion Script... on a button is refused")
close_without_saving(program, window)

# The exported movie in Ruffle: held at the first key frame, then a click on the button.
swf = os.path.join(WORK, "buttons.swf")
subprocess.run([PELLWICK, "export", document, "--swf", "-o", swf], env=ENV, check=True, timeout=60,
               capture_output=True)
node = shutil.which("node")
check(node is not None, "node runs the Ruffle player")
before, after = os.path.join(WORK, "ruffle-before.png"), os.path.join(WORK, "ruffle-after.png")
batch = os.path.join(WORK, "ruffle.json")
with open(batch, "w") as f:
    json.dump([{"swf": swf, "frames": 20, "screenshot": before},
               {"swf": swf, "frames": 20, "clicks": [list(CIRCLE)], "navigation": True, "screenshot": after}], f)
result = subprocess.run([node, RUFFLE_RUN, "--batch", batch], capture_output=True, text=True, timeout=300)
report = json.loads(result.stdout or "{}")
movies = report.get("movies", [])
if check(len(movies) == 2, f"Ruffle played the movie twice ({result.stderr[-300:]})"):

    def pixel(path, x, y):
        out = subprocess.run(["convert", path, "-format", f"%[pixel:p{{{x},{y}}}]", "info:"],
                             capture_output=True, text=True).stdout
        return out.strip()

    def bluish(colour):
        nums = [float(n.rstrip("%")) for n in colour[colour.find("(") + 1:colour.find(")")].split(",")[:3]]
        return nums[2] > nums[0] + 30 and nums[2] > nums[1] + 30

    held, clicked = pixel(before, *BLUE_ONLY_FIRST), pixel(after, *BLUE_ONLY_FIRST)
    check(bluish(held), f"without a click the movie holds at the first key frame ({held})")
    check(not bluish(clicked), f"after the click the stage shows the second key frame ({clicked})")
    navigations = movies[1].get("navigations", [])
    check(navigations == [f"{URL} _blank"], f"the click asks the player for the URL in a new window ({navigations})")
    check(not movies[0].get("navigations"), "without a click no URL is asked for")
finish()
