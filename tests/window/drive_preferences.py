#!/usr/bin/env python3
"""File > Preferences... in the real program on an X server.

One change on each page that keeps a setting: OK stores it, the window opened
again shows it, and after the program was closed and started again the
settings file holds it and the window shows it once more. The auto-save
interval lives only while the program runs and shows again in the same run;
"Save .zev file compressed" and the undo levels are kept. Cancel after a change on every page
keeps everything as it was. On the View page a negative grid transparency
typed becomes 0, and the mouse wheel zooms until the vertical scroll bar is
switched on, then scrolls; the grid colour chooser's OK shows its colour on
the swatch, and the off-stage colour's chooser, cancelled, leaves its swatch
(with OK, it shows its colour).
An audio editor added on its page (its program chosen with "...") is listed
again after the restart. On the Image Editors page, holding six editors, Add...
refuses a seventh; Delete takes the last row and then the new last row, down
to none, which greys Edit... and Delete (Cancel brings all six back); Edit... renames the last one, a click picks the first for Delete, and OK keeps the rest.
The document sits in a folder named beyond ASCII, its play folder: the
Play/Browser page shows it in its own letters; its chooser's Esc keeps it, a
folder taken shows at once, and only OK gives it to the document. Controls a
page keeps hidden here are not shown.

Usage: drive_preferences.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
config = start(PELLWICK, XVFB_DIR, WORK)
REGISTRY = os.path.join(config, "pellwick", "registry.reg")
# The document's folder, which is its play folder, in letters beyond ASCII.
PLAY_FOLDER = os.path.join(WORK, "caf\u00e9")
os.makedirs(PLAY_FOLDER)
document = os.path.join(PLAY_FOLDER, "steps.zev")
shutil.copy(STEPS, document)
TITLE = "steps.zev - Pellwick"
RECORDER = os.path.join(WORK, "recorder")
# Six image editors, the most the page keeps, stored as two multi-strings.
IMAGE_EDITORS = [f"Editor {n}" for n in range(1, 7)]


def multi_string(texts):
    return "hex(7):" + ",".join(f"{b:02x}" for b in ("\0".join(texts) + "\0\0").encode())


with open(REGISTRY) as f:
    seeded = f.read().replace('"nIconSize"', f'"ImgEditors"={multi_string(IMAGE_EDITORS)}\n"ImgEditorLocs"='
                              f'{multi_string(["/usr/bin/" + n for n in IMAGE_EDITORS])}\n"nIconSize"', 1)
with open(REGISTRY, "w") as f:
    f.write(seeded)
with open(RECORDER, "w") as f:
    f.write("#!/bin/sh\n")
os.chmod(RECORDER, 0o755)

# (page, control clicked, the setting it keeps, its value afterwards, the
# control's check state afterwards). The first row switches the level.
SAVED = [
    ("View", 30183, "nSkillLevel", 6213, True),
    ("Drawing/Selection", 1521, "bDrawModeAfter", 1, True),
    # On for a new user; kept for the next start.
    ("Drawing/Selection", 1940, "bEnableOpenGL", 0, False),
    ("Toolbars", 1831, "bLimitCheckPopups", 0, False),
    ("Messages/Warnings", 1959, "bDontAskSuggestions", 0, True),
    ("Play/Browser", 1598, "nBrowser", 1, True),
    # The driver starts with compression off; a new user has it on.
    ("Save", 1989, "bSaveCompressed", 1, True),
    # The stage view's scroll bars, which a new user does not have.
    ("View", 30207, "bVerticalScroll", 1, True),
    ("View", 30208, "bHorizontalScroll", 1, True),
]

# The undo levels' lists, which the settings file keeps as the levels shown.
UNDO_LEVELS = [(1986, "6"), (1987, "1")]


def stage_bars(what):
    """Whether the stage view shows a horizontal and a vertical scroll bar."""
    def bars(tree):
        view = find_node(tree, **{"class": "PellwickStage"})
        shown = [n["rect"] for n in find_nodes(view, **{"class": "ScrollBar"})] if view else []
        wide = any(r[2] > r[3] for r in shown)
        tall = any(r[3] > r[2] for r in shown)
        return wide and tall
    return check(wait_for(bars, 10) is not None, what)


def preferences():
    """The Preferences window's node, after opening it from the File menu."""
    entry = file_menu_entry("Preferences...")
    if not entry:
        return None
    click_node(entry)
    return tree_window("Preferences", what="File > Preferences... shows the Preferences window")


def page(caption):
    """Shows a page by its entry in the list; the window's node once it shows."""
    window = tree_window("Preferences")
    pages = find_node(window, id=30310)
    row = next((r for r in (pages or {}).get("rows", []) if r["label"] == caption), None)
    if not check(row is not None, f"the list of pages names {caption}"):
        return None
    click_node(row)
    return wait_for(lambda tree: next((w for w in tree["windows"] if w["title"] == "Preferences"
                                       and any(r["label"] == caption and r["selected"]
                                               for n in find_nodes(w, id=30310) for r in n.get("rows", []))), None),
                    what=f"the {caption} page shows")


def control(caption, control_id):
    window = page(caption)
    return find_node(window, id=control_id) if window else None


def click_control_of(caption, control_id):
    node = control(caption, control_id)
    if check(node is not None, f"the {caption} page shows control {control_id}"):
        before = node.get("checked")
        click_node(node)
        wait_for(lambda tree: (find_node(next((w for w in tree["windows"] if w["title"] == "Preferences"), None),
                                         id=control_id) or {}).get("checked") != before,
                 what=f"a click on {control_id} changes it")


def choose(caption, control_id, item):
    """Picks an item of a drop-down list of a page."""
    node = control(caption, control_id)
    if not check(node is not None, f"the {caption} page shows the list {control_id}"):
        return
    click_node(node)
    drop = wait_for(lambda tree: next((w for w in tree["windows"] if w["class"].lower() == "combolbox"
                                       and w["visible"] and w.get("rows")), None),
                    what=f"the list {control_id} drops down")
    if drop:
        click_node(next(r for r in drop["rows"] if r["label"] == item))
        wait_for(lambda tree: (find_node(next((w for w in tree["windows"] if w["title"] == "Preferences"), None),
                                         id=control_id) or {}).get("text") == item,
                 what=f"the list {control_id} shows {item}")


def pick_font(face, size):
    """Scripting's "..." and the font chooser: a face and a size, OK."""
    node = control("Scripting", 1592)
    if not check(node is not None, "the Scripting page has the font's ... button"):
        return
    click_node(node)
    chooser = tree_window("Font", what="... opens the font chooser")
    if not chooser:
        return
    faces = find_node(chooser, id=1136)
    row = next((r for r in (faces or {}).get("rows", []) if r["label"] == face), None)
    if not check(row is not None, f"the chooser offers the fixed-pitch {face} "
                                  f"({[r['label'] for r in (faces or {}).get('rows', [])]})"):
        xdotool("key", "Escape")
        return
    proportional = [r["label"] for r in faces["rows"] if r["label"] in ("DejaVu Sans", "DejaVu Serif")]
    check(not proportional, f"and no proportional face ({proportional})")
    click_node(row)
    click_node(find_node(chooser, id=1138))
    drop = wait_for(lambda tree: next((w for w in tree["windows"] if w["class"].lower() == "combolbox"
                                       and w["visible"] and w.get("rows")), None), what="the sizes drop down")
    if drop:
        click_node(next(r for r in drop["rows"] if r["label"] == size))
        wait_for(lambda tree: (find_node(tree_window("Font"), id=1138) or {}).get("text") == size,
                 what=f"the size shows {size}")
    click_node(find_node(tree_window("Font"), id=1))
    check(window_gone("Font"), "OK closes the font chooser")


EDITOR_LIST, EDITOR_ADD, EDITOR_NAME, EDITOR_BROWSE, NAME_EDIT = 1296, 1297, 1308, 1310, 1152


def editor_rows():
    node = control("Audio Editors", EDITOR_LIST)
    return [r["label"] for r in (node or {}).get("rows", [])]


def add_audio_editor(name, program):
    """Audio Editors > Add...: a typed name, "..." and the program's path in
    the file chooser, then OK."""
    node = control("Audio Editors", EDITOR_ADD)
    if not check(node is not None, "the Audio Editors page has Add..."):
        return
    click_node(node)
    dialog = tree_window("Add Audio Editor", what="Add... opens Add Audio Editor")
    if not dialog:
        return
    click_node(find_node(dialog, id=EDITOR_NAME))
    xdotool("type", "--delay", "20", name)
    click_node(find_node(dialog, id=EDITOR_BROWSE))
    chooser = tree_window("Open", what="... opens the file chooser")
    if chooser:
        click_node(find_node(chooser, id=NAME_EDIT))
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "10", program)
        xdotool("key", "Return")
        check(window_gone("Open"), "Return in the chooser takes the program")
    shown = wait_for(lambda tree: (find_node(next((w for w in tree["windows"] if w["title"] == "Add Audio Editor"),
                                                  None), id=1309) or {}).get("text") == program, 10)
    check(shown is not None, f"the dialog shows the program")
    click_node(find_node(tree_window("Add Audio Editor"), id=1))
    check(window_gone("Add Audio Editor"), "OK closes Add Audio Editor")
    check(wait_for(lambda tree: name in editor_rows(), 10) is not None, f"the page lists {name} ({editor_rows()})")


IMAGE_LIST, IMAGE_EDIT, EDITOR_DELETE = 1394, 1395, 1298


def listed(tree):
    """The rows of the Image Editors page as the window shows them now."""
    window = next((w for w in tree["windows"] if w["title"] == "Preferences"), None)
    return [r["label"] for r in (find_node(window, id=IMAGE_LIST) or {}).get("rows", [])]


def image_rows():
    page("Image Editors")
    return listed(read_tree())


def image_button(node, rows_after, what):
    """A click on a button of the shown Image Editors page; waits for its rows."""
    click_node(node)
    check(wait_for(lambda tree: listed(tree) == rows_after, 10) is not None, f"{what} ({listed(read_tree())})")


def empty_image_editors():
    """Add... with six rows says so; Delete with the last row remembered
    takes it, then the new last row."""
    click_node(control("Image Editors", EDITOR_ADD))
    check(answer_message("A maximum of 6 Image editors can be listed", "Add... with six editors refuses a seventh")
          is not None and listed(read_tree()) == IMAGE_EDITORS, f"and the list is unchanged ({listed(read_tree())})")
    delete = find_node(tree_window("Preferences"), id=EDITOR_DELETE)
    for left in (5, 4, 3, 2, 1, 0):
        image_button(delete, IMAGE_EDITORS[:left], f"Delete leaves {left} rows")
    # The only row gone, nothing is selected: Edit... and Delete grey out.
    greyed = wait_for(lambda tree: all(not (find_node(tree_window("Preferences", 5), id=i) or {"enabled": True})
                                       ["enabled"] for i in (IMAGE_EDIT, EDITOR_DELETE)), 10)
    check(greyed is not None, "with the last row deleted, Edit... and Delete are greyed")


# Controls each page keeps hidden here (the tree lists shown windows only):
# the Messages page's two retired notes, the player-stability box, the
# mark-of-web box in an HTML5 style, and on a document for the older player
# every Scripting row but the font.
HIDDEN = [("Messages/Warnings", [30002, 1780], [1700, 1555]), ("Play/Browser", [1503, 1778], [1598]),
          ("Scripting", [30074, 1712, 30076, 30080, 30077, 30079, 30078, 30071, 30085], [1591, 1592])]


def check_hidden():
    for caption, hidden, kept in HIDDEN:
        window = page(caption)
        shown = [i for i in hidden + kept if find_node(window, id=i) is not None]
        check(window is not None and shown == kept, f"the {caption} page shows {kept} of {hidden + kept} ({shown})")
    window = page("Play/Browser")
    folder, browse = find_node(window, id=1400) or {}, find_node(window, id=1401) or {}
    check(folder.get("text") == PLAY_FOLDER, f"the page shows the play folder in its own letters ({folder.get('text')!r})")
    check(browse.get("tip") == "Select Path", f"the play folder's ... button is tipped Select Path ({browse.get('tip')})")
    # The chooser starts at the folder: Esc keeps it, Left and OK take its parent.
    for keys, folder in (["Escape"], PLAY_FOLDER), (["Left", "Return"], WORK):
        choose_play_folder(browse, keys, folder)


def choose_play_folder(browse, keys, folder):
    """... of the Play/Browser page, `keys` in the folder chooser; the page then shows `folder`."""
    click_node(browse)
    if not check(tree_window("Browse For Folder", 10) is not None, "... opens the folder chooser"):
        return
    settle()
    xdotool("key", *keys)
    check(window_gone("Browse For Folder", 10), f"{'+'.join(keys)} ends the chooser")
    shown = wait_for(lambda t: (find_node(tree_window("Preferences", 5), id=1400) or {}).get("text") == folder, 10)
    check(shown is not None, f"after {'+'.join(keys)} the page shows {folder} "
                             f"({(find_node(tree_window('Preferences', 5), id=1400) or {}).get('text')})")


def rename_and_pick_image_editors():
    """Edit... on the last row renames it; a click on the first row and
    Delete take that one."""
    click_node(control("Image Editors", IMAGE_EDIT))
    dialog = tree_window("Edit Image Editor", what="Edit... opens Edit Image Editor")
    if not dialog:
        return
    name = find_node(dialog, id=EDITOR_NAME)
    check(name["text"] == IMAGE_EDITORS[-1], f"it shows the last editor's name ({name['text']})")
    click_node(name)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", "Paint")
    click_node(find_node(dialog, id=1))
    check(window_gone("Edit Image Editor"), "OK closes Edit Image Editor")
    check(wait_for(lambda tree: listed(tree)[-1:] == ["Paint"], 10) is not None, f"the last row reads Paint ({image_rows()})")
    first = next(r for r in find_node(tree_window("Preferences"), id=IMAGE_LIST)["rows"] if r["label"] == "Editor 1")
    click_node(first)
    image_button(find_node(tree_window("Preferences"), id=EDITOR_DELETE), IMAGE_EDITORS[1:5] + ["Paint"],
                 "the clicked first row is the one deleted")


def button(text):
    window = tree_window("Preferences")
    node = find_node(window, text=text, **{"class": "Button"}) if window else None
    if check(node is not None, f"the Preferences window has {text}"):
        click_node(node)
        check(wait_for(lambda tree: all(w["title"] != "Preferences" for w in tree["windows"])) is not None,
              f"{text} closes the Preferences window")


def shows(what):
    """Opens the window and checks each page's control as the table expects;
    the Save page's list against `auto_save` when given."""
    if not check(preferences() is not None, f"Preferences opens {what}"):
        return
    for caption, control_id, _, _, checked in SAVED:
        node = control(caption, control_id)
        check(node is not None and node.get("checked") == checked,
              f"{what}: the {caption} page shows control {control_id} {'on' if checked else 'off'}")
    for control_id, levels in UNDO_LEVELS:
        node = control("Drawing/Selection", control_id)
        check(node is not None and node["text"] == levels, f"{what}: the list {control_id} shows {levels} undo levels")
    check(editor_rows() == ["Recorder"], f"{what}: the Audio Editors page lists Recorder ({editor_rows()})")
    check(image_rows() == IMAGE_EDITORS[1:5] + ["Paint"], f"{what}: the Image Editors page keeps five ({image_rows()})")
    button("Cancel")


def stored_list(name):
    """A multi-string of the settings file, as its texts."""
    text = open(REGISTRY, encoding="utf-8", errors="replace").read()
    found = re.search(rf'"{name}"=hex\(7\):([0-9a-fA-F,\\\s]*)', text)
    data = bytes.fromhex(re.sub(r"[^0-9a-fA-F]", "", found.group(1))) if found else b""
    return [t.decode() for t in data.split(b"\0") if t]


def stored(name):
    text = open(REGISTRY, encoding="utf-8", errors="replace").read()
    found = re.search(rf'"{name}"=dword:([0-9a-fA-F]+)', text)
    return int(found.group(1), 16) if found else None


program, window = open_document(document)
# The palette moved by its caption, before any change: the palette made
# again at OK (its spacing changed) opens where it was left.
start_place, moved_place = drag_palette(100, 80)
view = find_node(read_tree(), **{"class": "PellwickStage"})
check(view is not None and not find_nodes(view, **{"class": "ScrollBar"}),
      "a new user's stage view has no scroll bars")

# OK without a change stores the same values back: no style switch, and
# neither the palette nor the bars are made again.
def made_windows(tree):
    palette = next((w for w in tree["windows"] if w["title"] == "Tools" and w["visible"]), None)
    bars = [(find_node(tree, id=bar) or {}).get("handle") for bar in (4249, 631)]
    return [palette and palette.get("handle")] + bars


before_ok = made_windows(read_tree())
if check(preferences() is not None, "Preferences opens for an OK without a change"):
    button("OK")
    settle()
    after_ok = made_windows(read_tree())
    check(None not in before_ok and after_ok == before_ok,
          f"OK without a change leaves the palette and the bars as they were ({before_ok}, {after_ok})")

# 1. Cancel after a change on every page keeps everything.
if check(preferences() is not None, "Preferences opens"):
    font = control("Scripting", 1591)
    check(font is not None and font["text"] == "Arial, 10points",
          f"the Scripting page describes the script font ({font and font['text']})")
    # Without the vertical scroll bar the mouse wheel zooms; switched on, it scrolls.
    wheel = control("View", 30216)
    check(wheel is not None and wheel["text"] == "zooms", f"without the vertical bar the wheel zooms ({wheel and wheel['text']})")
    for caption, control_id, _, _, _ in SAVED:
        click_control_of(caption, control_id)
    wheel = control("View", 30216)
    check(wheel is not None and wheel["text"] == "scrolls", f"with the vertical bar the wheel scrolls ({wheel and wheel['text']})")
    choose("Save", 30111, "60")
    # The grid transparency is a per cent: 250 becomes 100 as it is typed.
    edit = control("View", 1413)
    if check(edit is not None, "the View page shows the grid transparency"):
        click_node(edit)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "30", "250")
        check(wait_for(lambda tree: (find_node(tree, id=1413) or {}).get("text") == "100") is not None,
              "typing 250 into the transparency leaves 100")
        # The spin's lower arrow steps it down by one, its upper one back up.
        spin = control("View", 1415)
        if check(spin is not None, "the View page shows the transparency's spin"):
            x, y, w, h = spin["rect"]
            xdotool("mousemove", str(x + w // 2), str(y + 3 * h // 4), "click", "1")
            check(wait_for(lambda tree: (find_node(tree, id=1413) or {}).get("text") == "99") is not None,
                  "the spin's lower arrow leaves 99")
            xdotool("mousemove", str(x + w // 2), str(y + h // 4), "click", "1")
            check(wait_for(lambda tree: (find_node(tree, id=1413) or {}).get("text") == "100") is not None,
                  "the upper arrow leaves 100 again")
        # A negative per cent becomes 0 as it is typed.
        click_node(control("View", 1413))
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "30", "--", "-5")
        check(wait_for(lambda tree: (find_node(tree, id=1413) or {}).get("text") == "0") is not None,
              "typing -5 into the transparency leaves 0")
    check(image_rows() == IMAGE_EDITORS, f"the Image Editors page lists the six stored ({image_rows()})")
    empty_image_editors()
    check_hidden()
    button("Cancel")
    if check(preferences() is not None, "Preferences opens again after Cancel"):
        for caption, control_id, _, _, checked in SAVED:
            node = control(caption, control_id)
            check(node is not None and node.get("checked") != checked,
                  f"after Cancel the {caption} page shows control {control_id} as before")
        node = control("Save", 30111)
        check(node is not None and node["text"] == "30", f"after Cancel auto-save is still every 30 minutes")
        check(image_rows() == IMAGE_EDITORS, f"after Cancel the six image editors are back ({image_rows()})")
        folder = control("Play/Browser", 1400)
        check(folder is not None and folder["text"] == PLAY_FOLDER, f"after Cancel the play folder is the document's "
                                                                    f"({folder and folder['text']})")
        choose_play_folder(control("Play/Browser", 1401), ["Left", "Return"], WORK)
        rename_and_pick_image_editors()
        # 2. The same changes, then OK.
        for caption, control_id, _, _, _ in SAVED:
            click_control_of(caption, control_id)
        choose("Save", 30111, "60")
        for control_id, levels in UNDO_LEVELS:
            choose("Drawing/Selection", control_id, levels)
        pick_font("DejaVu Sans Mono", "12")
        # The page takes the chosen face once the chooser has gone.
        font = control("Scripting", 1591)
        font = wait_for(lambda tree: (find_node(tree, id=1591) or {}).get("text") == "DejaVu Sans Mono, 12points"
                        and find_node(tree, id=1591), 10) or font
        check(font is not None and font["text"] == "DejaVu Sans Mono, 12points",
              f"the Scripting page describes the chosen font ({font and font['text']})")
        add_audio_editor("Recorder", RECORDER)
        choose("Toolbars", 30191, "Expanded")
        # The View page's grid colour by its chooser: OK shows it on the
        # swatch; the off-stage colour's chooser, cancelled, leaves its own,
        # and with OK shows its colour.
        for swatch_id, colour, end in ((1569, "#FF0000", 1), (1458, "#00FF00", 1156), (1458, "#0000FF", 1)):
            before = (control("View", swatch_id) or {}).get("colour")
            click_node(control("View", swatch_id))
            chooser = tree_window("Color Option", 10, f"swatch {swatch_id} opens the colour chooser")
            box = find_node(chooser, id=1696, visible=True) if chooser else None
            if box:
                click_node(box)
                xdotool("key", "ctrl+a", "BackSpace")
                xdotool("type", colour)
                wait_for(lambda t: (find_node(tree_window("Color Option", 5), id=1696) or {}).get("text", "").upper()
                         == colour, 10, f"the hex box shows {colour}")
                click_node(find_node(tree_window("Color Option", 5), id=end))
                window_gone("Color Option")
            expected = colour.lower() if end == 1 else before
            shown = wait_for(lambda t: (find_node(tree_window("Preferences", 5), id=swatch_id) or {}).get("colour")
                             == expected, 10)
            check(shown is not None and expected is not None,
                  f"swatch {swatch_id} shows {expected} ({(control('View', swatch_id) or {}).get('colour')})")
        button("OK")

# The level switched: the menus are those of the new level.
settle()
stage_bars("after OK the stage view shows both scroll bars")
remade = wait_for(lambda t: next((w for w in t["windows"] if w["title"] == "Tools" and w["visible"]), None), 10)
check(moved_place is not None and remade is not None and remade["rect"][:2] == moved_place[:2],
      f"the palette made again opens where it was moved ({moved_place} from {start_place}, now {remade and remade['rect']})")
if check(preferences() is not None, "Preferences opens after OK"):
    for caption, control_id, _, _, checked in SAVED:
        node = control(caption, control_id)
        check(node is not None and node.get("checked") == checked,
              f"after OK the {caption} page shows control {control_id} {'on' if checked else 'off'}")
    node = control("Save", 30111)
    check(node is not None and node["text"] == "60", "after OK auto-save is every 60 minutes")
    font = control("Scripting", 1591)
    check(font is not None and font["text"] == "DejaVu Sans Mono, 12points", "after OK the script font is kept")
    folder = control("Play/Browser", 1400)
    check(folder is not None and folder["text"] == WORK, f"after OK the document plays from the folder chosen "
                                                         f"({folder and folder['text']})")
    button("Cancel")

window = find_window(TITLE, 10) or window
close_without_saving(program, window)
for _, _, name, value, _ in SAVED:
    check(stored(name) == value, f"the settings file keeps {name} = {value} ({stored(name)})")
for name, (_, levels) in zip(("nLocalUndos", "nGlobalUndos"), UNDO_LEVELS):
    check(stored(name) == int(levels), f"the settings file keeps {name} = {levels} ({stored(name)})")
check(stored_list("ImgEditors") == IMAGE_EDITORS[1:5] + ["Paint"] and
      stored_list("ImgEditorLocs") == [f"/usr/bin/Editor {n}" for n in range(2, 7)],
      f"the settings file keeps the five image editors ({stored_list('ImgEditors')}, {stored_list('ImgEditorLocs')})")

# 3. Started again, the window shows what was kept; the palette's move was not kept.
program, window = open_document(document)
palette = wait_for(lambda t: next((w for w in t["windows"] if w["title"] == "Tools" and w["visible"]), None), 10)
check(start_place is not None and palette is not None and palette["rect"][:2] == start_place[:2],
      f"after a restart the palette opens at its first place ({palette and palette['rect']})")
stage_bars("after a restart the stage view shows both scroll bars")
shows("after a restart")
close_without_saving(program, find_window(TITLE, 10) or window)

# 4. In the slide-show style (the one a user can pick outside the two HTML5
# levels) a document for player 9 shows every Scripting row and the
# mark-of-web box; the trace box's change is kept.
with open(REGISTRY) as f:
    text = f.read()
with open(REGISTRY, "w") as f:
    f.write(re.sub(r'"nSkillLevel"=dword:[0-9a-fA-F]+', '"nSkillLevel"=dword:0000187c', text))
program = Program(copy_for_player(document, os.path.join(WORK, "player9.zev"), 9))
# The style's own question about the document's other objects: No keeps them.
answer_message("There are non-slideshow (Jssor slider) objects on the canvas. Do you want them deleted?",
               "the slide-show style asks about the other objects", key="n")
window = find_window("player9.zev - Pellwick", timeout=30)
check(window is not None, "the player 9 document opens in the slide-show style")
settle()
traced = None
if check(preferences() is not None, "Preferences opens in the slide-show style"):
    rows = [30074, 1712, 30076, 30080, 30077, 30079, 30078, 30071, 30085, 1591, 1592]
    scripting = page("Scripting")
    shown = [i for i in rows if find_node(scripting, id=i) is not None]
    check(shown == rows, f"for player 9 the Scripting page shows every row ({shown})")
    marked = find_node(page("Play/Browser"), id=1778)
    check(marked is not None, "the slide-show style shows the mark-of-web box")
    traced = 1 if (control("Scripting", 30085) or {}).get("checked") else 0
    click_control_of("Scripting", 30085)
    button("OK")
close_without_saving(program, find_window("player9.zev - Pellwick", 10) or window)
check(traced is not None and stored("bTraceOutput") == 1 - traced,
      f"the settings file keeps the trace box's change ({traced}, {stored('bTraceOutput')})")
finish()
