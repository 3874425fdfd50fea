#!/usr/bin/env python3
"""The Effects menu's choosers and the File menu's imports on a real X
server, in the HTML5 style a new user starts in: each entry is enabled
exactly when its rule says, as the window tree's menus show them, and opens
its dialog.

With nothing selected Fade/Size... and Spin/Rotate... are greyed and the
imports enabled. A click selects the moving square: both choosers are
enabled and unmarked. While the internal player plays, every one of them
is greyed, and so are the Clip Art... and Buttons... galleries; Text Effects
Templates... and Insert Pellwick Movie... open nothing; Esc gives the imports back, and Step Backward to the first
frame, Esc and a click the choosers. Each opens its dialog (the choosers'
Cancel, the file dialogs' Escape). Fade/Size... with "Initial fade in"
ticked and OK: the entry is marked for the square, and still is for the
square of the document saved and opened again.

Usage: drive_effect_menu.py PELLWICK XVFB_DIR WORK_DIR FIXTURE
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, FIXTURE = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)
document = os.path.join(WORK, "effects.zev")
shutil.copy(FIXTURE, document)

CHOOSERS = {"Fade/Size...": "Fade and Size Transitions", "Spin/Rotate...": "Rotate and Spin Effects"}
IMPORTS = {"Import Image...": "Import Image Graphic", "Import SVG Graphic...": "Import Vector Graphic (Clip Art)",
           "Import Vector Graphic (Clip Art)...": "Import Vector Graphic (Clip Art)"}


def entries():
    """{(menu, entry): (enabled, checked)} of the choosers and imports, as the tree shows them."""
    tree = read_tree()
    found = {}
    for menu, names in (("Effects", CHOOSERS), ("File", IMPORTS)):
        for name in names:
            entry = menu_entry(tree, menu, name)
            found[(menu, name)] = (entry["enabled"], entry["checked"]) if entry else None
    return found


def expect(what, choosers, imports, marked=(), idle=True):
    """The choosers and imports enabled as told, and only `marked` checked;
    `idle` False while the player plays, when the program is never idle."""
    if idle:
        settle()
    want = {("Effects", n): (choosers, n in marked) for n in CHOOSERS}
    want.update({("File", n): (imports, False) for n in IMPORTS})
    shown = wait_for(lambda t: entries() == want and entries(), 10)
    check(shown is not None, f"{what}: {want if shown else entries()}")


def opens(menu, name, title, close):
    menu_command(menu, name)
    if check(tree_window(title, 20) is not None, f"{menu} > {name} opens {title}"):
        close(title)
        check(window_gone(title), f"{title} closes")
    settle()


def cancel(title):
    node = next(w for w in read_tree()["windows"] if w["title"] == title and w["visible"])
    click_node(find_node(node, id=2))


def escape(title):
    xdotool("key", "Escape")


plain = render(document, 1, "plain")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
stage_shows(window, plain, "stage")
stage = stage_position(os.path.join(WORK, "stage.png"), plain)
if not check(stage is not None, "the movie frame is found on the stage"):
    close_without_saving(program, window)
    finish()

expect("nothing selected", False, True)
# The square's middle, (36, 52) in the movie.
xdotool("mousemove", "--window", window, str(stage[0] + 36), str(stage[1] + 52), "click", "1")
expect("the square selected", True, True)



def configure_enabled():
    entry = menu_entry(read_tree(), "File", "Configure...")
    return entry["enabled"] if entry else None


def galleries_enabled():
    """Clip Art... and Buttons... of File > Insert from Animation Libraries, enabled or not."""
    tree = read_tree()
    return [(menu_entry(tree, "File", "Insert from Animation Libraries", e) or {}).get("enabled")
            for e in ("Clip Art...", "Buttons...")]


offered = galleries_enabled()
check(offered == [True, True], f"the clip-art and button galleries are offered ({offered})")
menu_command("Play", "Play in Internal Player")
expect("while the player plays", False, False, idle=False)
check(configure_enabled() is False, "File > Configure... is greyed while the player plays")
offered = galleries_enabled()
check(offered == [False, False], f"the galleries are greyed while the player plays ({offered})")
# The pickers still offered while it plays do nothing (all go through one
# guard): no note, no picker.
menu_by_clicks("File", "Insert from Animation Libraries", "Text Effects Templates...")
shown = settled_find(lambda t: [w["title"] for w in t["windows"] if w["visible"] and "Text Effects" in w["title"]])
check(shown is None, f"Text Effects Templates... does nothing while the player plays ({shown})")
# Insert Movie has a guard of its own; the galleries still greyed after it
# show the player was still playing.
# (menu_by_clicks has let the program handle the click.)
menu_by_clicks("File", "Insert Pellwick Movie...")
shown = [w["title"] for w in read_tree()["windows"] if w["visible"] and w["title"] == "Insert Movie"] or None
check(shown is None and galleries_enabled() == [False, False],
      f"Insert Pellwick Movie... does nothing while the player plays ({shown})")
xdotool("key", "Escape")
# The stop keeps the frame the player reached, which may be the second key
# frame, where nothing is selected: step back to the first and select again.
wait_for(lambda t: entries()[("File", "Import Image...")] == (True, False), 10)
menu_command("Play", "Single Step")
xdotool("key", "--delay", "20", *["less"] * 40)
check(stage_shows(window, plain, "back", marks=True), "Step Backward leads back to the first frame")
xdotool("key", "Escape")  # Esc ends single stepping there
xdotool("mousemove", "--window", window, str(stage[0] + 36), str(stage[1] + 52), "click", "1")
expect("the player stopped", True, True)
check(configure_enabled() is True, "File > Configure... is enabled once the player stopped")

for name, title in CHOOSERS.items():
    opens("Effects", name, title, cancel)
for name, title in IMPORTS.items():
    opens("File", name, title, escape)
expect("after the dialogs", True, True)


def effects_button():
    palette = next((w for w in read_tree()["windows"] if w["title"] == "Tools" and w["visible"]), None)
    return find_node(palette, id=PALETTE_IDS["effect"][0]) if palette else None


def button_picture(name):
    """The effects button as the screen shows it, a file."""
    x, y, w, h = effects_button()["rect"]
    path = os.path.join(WORK, name + ".png")
    subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", path], env=ENV, check=True,
                   timeout=30)
    return path


def refused(text, what, *menu):
    if menu:
        menu_command("Effects", *menu)
    check(answer_message(text, what) is not None, what)


# Refusals for a drawn square in the HTML5 style; the effects button takes
# the picture of the last effect command, and a click on it runs it again.
check(effects_button() is not None, "the Tools palette has its effects button")
first_picture = button_picture("button-first")
refused("Html5 3D effects can only be applied at this time to text", "3D refuses the square", "3D...")
three_d = button_picture("button-3d")
check(differing_pixels(first_picture, three_d) > 0, "the effects button shows the 3D picture")
click_node(effects_button())
refused("Html5 3D effects can only be applied at this time to text", "the effects button runs 3D again")
refused("For Html5 export, motion scripts can only be applied to images or text.",
        "Motion Script refuses the square", "Motion Script...")
check(differing_pixels(three_d, button_picture("button-motion")) > 0, "the effects button shows the motion script's")
refused("CSS3 animation cannot be applied to this object type.", "CSS3 Animation refuses the square",
        "CSS3 Animation...")
entry = menu_entry(read_tree(), "Effects", "CSS3 Animation (Text Character)...")
check(entry is not None and not entry["enabled"], f"the text animation is greyed for the square ({entry})")


def palette_click(name):
    x, y, w, h = palette_button_rect(name)
    xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
    settle()


# A text of two lines: the HTML5 3D takes single-line text only.
palette_click("addtext")
xdotool("mousemove", "--window", window, str(stage[0] + 150), str(stage[1] + 200), "click", "1")
if tree_window("Text and Font", 15, "the text tool asks for the text"):
    settle(1.0)
    xdotool("type", "--delay", "20", "ab")
    xdotool("key", "Return")
    xdotool("type", "--delay", "20", "cd")
    click_node(find_node(tree_window("Text and Font"), id=1))
    check(window_gone("Text and Font"), "OK places the text")
palette_click("select")
xdotool("mousemove", "--window", window, str(stage[0] + 155), str(stage[1] + 205), "click", "1")
entry = wait_for(lambda t: (menu_entry(t, "Effects", "CSS3 Animation (Text Character)...") or {}).get("enabled"), 10)
check(entry is not None, "the text animation is offered for the text")
refused("Html5 3D effects can only be applied at this time to single line text", "3D refuses two lines", "3D...")
xdotool("mousemove", "--window", window, str(stage[0] + 36), str(stage[1] + 52), "click", "1")
settle()
xdotool("keydown", "shift", "mousemove", "--window", window, str(stage[0] + 155), str(stage[1] + 205), "click", "1",
        "keyup", "shift")
refused("Effects can be viewed or edited for a single selected shape. Reduce the selections to one.",
        "3D asks for one object of two", "3D...")
xdotool("mousemove", "--window", window, str(stage[0] + 36), str(stage[1] + 52), "click", "1")
expect("the square selected again", True, True)

# A fade in marks Fade/Size...; undo takes both back.
menu_command("Effects", "Fade/Size...")
if tree_window(CHOOSERS["Fade/Size..."], 20, "Fade/Size... opens again"):
    node = next(w for w in read_tree()["windows"] if w["title"] == CHOOSERS["Fade/Size..."] and w["visible"])
    click_node(find_node(node, id=1702))
    if tree_window("Initial Fade In", 10, "the fade in asks for its key frames"):
        xdotool("key", "Return")
        window_gone("Initial Fade In")
    settle()
    node = next(w for w in read_tree()["windows"] if w["title"] == CHOOSERS["Fade/Size..."] and w["visible"])
    click_node(find_node(node, id=1))
    window_gone(CHOOSERS["Fade/Size..."])
expect("the square fades in", True, True, marked=("Fade/Size...",))
check(save_by_keys(document), "Ctrl+S saves the fade in")
close_without_saving(program, window)

# Opened again: the mark follows the square's saved fade in.
program, window = open_document(document)
stage_shows(window, render(document, 1, "reopened"), "reopened")
xdotool("mousemove", "--window", window, str(stage[0] + 36), str(stage[1] + 52), "click", "1")
expect("the reopened square", True, True, marked=("Fade/Size...",))
screenshot(window, "reopened-selected")

# Spin/Rotate on the faded square asks first: No keeps the fade; Yes lets it
# go before the chooser opens, and Cancel there keeps it gone until Ctrl+Z.
QUESTION = ("Spin/rotate effects cannot be applied to the selected object because it already has an effect.\r\n\r\n"
            "Would you like the other effect removed?")
menu_command("Effects", "Spin/Rotate...")
answer_message(QUESTION, "Spin/Rotate asks to remove the fade", key="n")
check(settled_find(lambda t: next((w for w in t["windows"] if w["title"] == CHOOSERS["Spin/Rotate..."]
                                   and w["visible"]), None)) is None, "No opens no chooser")
expect("No keeps the fade", True, True, marked=("Fade/Size...",))
menu_command("Effects", "Spin/Rotate...")
answer_message(QUESTION, "Spin/Rotate asks again", key="y")
if tree_window(CHOOSERS["Spin/Rotate..."], 20, "Yes opens the chooser"):
    cancel(CHOOSERS["Spin/Rotate..."])
    window_gone(CHOOSERS["Spin/Rotate..."])
expect("Yes took the fade", True, True)
xdotool("key", "ctrl+z")
expect("Ctrl+Z gives the fade back", True, True, marked=("Fade/Size...",))
# Nothing selected, the effects button's command is off: a click runs nothing.
xdotool("mousemove", "--window", window, str(stage[0] + 300), str(stage[1] + 300), "click", "1")
expect("the square let go", False, True, marked=("Fade/Size...",))
click_node(effects_button())
check(settled_find(lambda t: next((w for w in t["windows"] if w["visible"] and w["title"] in
                                   ("Pellwick", CHOOSERS["Spin/Rotate..."])), None)) is None,
      "the effects button opens nothing without a selection")
close_without_saving(program, window)
finish()
