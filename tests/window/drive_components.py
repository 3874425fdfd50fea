#!/usr/bin/env python3
"""Components placed from Objects > Add Component by a drag on the stage, on
a real X server: the slide show's first choice names the dedicated
slide-show style until told not to; each stands on the stage as its render
draws it, Ctrl+Z
takes the last one back, and the saved document, opened again and saved,
is the same file byte for byte. A document holding every kind shows each
as its render draws it and saves the same bytes, and its List of Objects
shows each kind's own picture on its row; its colour picker, knob
and date chooser open their own windows, and their Version rows' empty
entry asks nothing while Flash 9 picked again asks about the movie's script;
their Skin and duotone rows tell their help and open the skin picker or the
colour dialog, which Escape leaves with the document unchanged. An entry
added in the menu's Menu items window is saved and Ctrl+Z takes it back;
the tree's Tree items button opens its elements.
Everything copied and pasted, the tree's copy holds the tree's elements.

Usage: drive_components.py PELLWICK XVFB_DIR WORK_DIR EVERY_KIND_DOCUMENT
"""
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa
import window_driver as wd  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, EVERY_KIND = sys.argv[1:5]
# The drags below are laid out from the stage's centre with both scroll bars shown.
CONFIG = start(PELLWICK, XVFB_DIR, WORK, settings={"bVerticalScroll": 1, "bHorizontalScroll": 1})
# The program starts in the HTML5 style (a stored Flash style is read as
# it), whose Add Component offers the slide show and the media player; the
# video help the media player offers there has been declined before.
REGISTRY = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(REGISTRY) as f:
    SETTINGS = f.read()
with open(REGISTRY, "w") as f:
    f.write(SETTINGS.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             '"bDontAskSkillLevel"=dword:00000001\n"bDontShowHtml5Video"=dword:00000001\n'))
DOCUMENT = os.path.join(WORK, "components.zev")
OFFER = "The Flash 9 version of this component is superior"

# The entry of Objects > Add Component, the drag (from the stage's centre)
# and the per-frame tag its record is saved under.
PLACED = [
    ("Slide Show/Rotating Images", (-250, -150, -50, 0), "$sss$"),
    ("Media Player", (0, -150, 200, 20), "$mps$"),
]
TAGS = ("$sss$", "$mps$")


def main_window(title):
    found = wait_for(lambda t: next((w for w in t["windows"] if w["title"] == title and w["visible"]), None), 30,
                     f"the window \"{title}\" shows")
    if found and title.endswith(" - Pellwick"):
        wd._close_welcome()
    return found


def stage_centre(window):
    stage = find_node(window, **{"class": "PellwickStage"})
    x, y, w, h = stage["rect"]
    return x + w // 2, y + h // 2


def keys(*sequence):
    """Keys for the menus, at a user's pace: each drop-down is a window of its own."""
    for key in sequence:
        xdotool("key", key)
        settle()


def add_component(entry):
    """F10 opens File, three Rights reach Objects; Ups from its bottom reach
    Add Component, Right opens it and Downs reach the entry."""
    objects = (menu_entry(read_tree(), "Objects") or {}).get("items", [])
    texts = [i["text"] for i in objects]
    if not check("Add Component" in texts, f"Objects has Add Component ({texts})"):
        return False
    kinds = [i["text"] for i in objects[texts.index("Add Component")].get("items", [])]
    if not check(entry in kinds, f"Add Component has {entry} ({kinds})"):
        return False
    xdotool("mousemove", "1279", "1023")
    keys("F10", "Right", "Right", "Right", *["Up"] * (len(texts) - texts.index("Add Component")), "Right",
         *["Down"] * kinds.index(entry), "Return")
    return True


def drag(box):
    x1, y1, x2, y2 = box
    xdotool("mousemove", str(CX + x1), str(CY + y1))
    settle()
    xdotool("mousedown", "1")
    settle()
    for i in range(1, 7):
        xdotool("mousemove", str(CX + x1 + (x2 - x1) * i // 6), str(CY + y1 + (y2 - y1) * i // 6))
        settle(0.1)
    xdotool("mouseup", "1")
    settle()


def message_box(tree):
    """A message box of the program over the main window: its node and text."""
    for w in tree["windows"]:
        if w["visible"] and w["title"] == "Pellwick":
            texts = [n.get("text") or "" for n in find_nodes(w) if n.get("class") == "Static"]
            return w, " ".join(texts)
    return None


def answer_messages():
    """No to the offer of the ActionScript 3 form (the movie stays as it is);
    OK to a notice, whose text the log keeps."""
    while True:
        tree = read_tree()
        shown = message_box(tree) if tree is not None else None
        if shown is None:
            return
        settle(1.0)
        if OFFER in shown[1]:
            xdotool("key", "n")
        else:
            print(f"note: {shown[1]}")
            xdotool("key", "Return")
        settle()


NOTICE = "Dedicated Slideshow User Interface"


def answer_slideshow_notice(first):
    """The slide-show tool of the HTML5 style first points to the dedicated
    slide-show style; its Don't show again box keeps the notice away."""
    if not first:
        check(not showing(NOTICE), "the slide-show notice stays away once told so")
        return
    silence_note(NOTICE, "the slide-show tool names the dedicated slide-show style")


def records(path):
    text = open(path, encoding="latin-1").read()
    return {tag: text.count(f"\n{tag}\n") for tag in TAGS}


program = Program()
window = main_window("Untitled - Pellwick")
CX, CY = stage_centre(window)
settle()
xdotool("key", "ctrl+s")
check(tree_window("Save As", 15) is not None, "Ctrl+S asks for a name")
settle()
xdotool("type", "--delay", "5", DOCUMENT)
xdotool("key", "Return")
main_window("components.zev - Pellwick")
handle = find_window("components.zev - Pellwick", 10)

for entry, box, _ in PLACED:
    if add_component(entry):
        if entry == "Slide Show/Rotating Images":
            answer_slideshow_notice(True)
        drag(box)
        answer_messages()

# One more slide show, taken back by Ctrl+Z.
if add_component("Slide Show/Rotating Images"):
    answer_slideshow_notice(False)
    drag((-250, 60, -100, 160))
    answer_messages()
    keys("ctrl+z")

check(save_by_keys(DOCUMENT), "Ctrl+S saves the components")
# The video help the settings decline stays shut after the player's drag.
check(not [w for w in read_tree()["windows"] if w["visible"] and w["title"] == "Hint"],
      "no video hint opens for the media player once declined")
check(records(DOCUMENT) == {"$sss$": 1, "$mps$": 1},
      f"both components are saved, the undone one not: {records(DOCUMENT)}")
names = re.findall(r"\n\$n\$\r?\n((?:slideshow|mediaplayer)\w*)\r?\n", open(DOCUMENT, encoding="latin-1").read())
check(names == ["slideshow1", "mediaplayer1"], f"each kind's first object is named by its kind ({names})")
first = open(DOCUMENT, "rb").read()
with open(os.path.join(WORK, "first.zev"), "wb") as f:
    f.write(first)
drawn = render(DOCUMENT, None, "components")
check(stage_shows(handle, drawn, "stage", marks=True), "the stage shows the components as their render draws them")
report = bug_report()
check(report == "", f"the save writes nothing into the bug report: {report[:600]}")
close_without_saving(program, handle)

# Opened again and saved: the same bytes.
# A component whose library clip the program lacks is named in a notice as
# the document opens.
program = Program(DOCUMENT)
shown = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and (
    w["title"] == "components.zev - Pellwick" or message_box(t))), None), 30, "the document or a notice shows")
answer_messages()
main_window("components.zev - Pellwick")
settle()
handle = find_window("components.zev - Pellwick", 10)
# An unchanged document saves as well; the old time tells the new write.
os.utime(DOCUMENT, (0, 0))
check(save_by_keys(DOCUMENT), "Ctrl+S saves the document opened again")
check(open(DOCUMENT, "rb").read() == first, "the document opened again saves the same bytes")
check(stage_shows(handle, drawn, "reopened", marks=True), "the components opened again show as before")
close_without_saving(program, handle)

# The kinds this style's menu does not offer come in a document: each is
# drawn as its frame, diagonals and name, and the document saves unchanged.
EVERY = os.path.join(WORK, "every.zev")
shutil.copy(EVERY_KIND, EVERY)
# The play-list file and the slide picture the document names lie beside it.
for media in ("pics", "media"):
    shutil.copytree(os.path.join(os.path.dirname(EVERY_KIND), media), os.path.join(WORK, media), dirs_exist_ok=True)
program = Program(EVERY)
wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and (
    w["title"] == "every.zev - Pellwick" or message_box(t))), None), 30, "the document or a notice shows")
answer_messages()
main_window("every.zev - Pellwick")
settle()
handle = find_window("every.zev - Pellwick", 10)
every = render(EVERY, None, "every")
check(stage_shows(handle, every, "every-stage", marks=True), "every kind shows on the stage as its render draws it")
os.utime(EVERY, (0, 0))
check(save_by_keys(EVERY), "Ctrl+S saves the document of every kind")
check(open(EVERY, "rb").read() == open(EVERY_KIND, "rb").read(), "the document of every kind saves the same bytes")

# The List of Objects (F9) shows each kind's own picture on its row.
ROW_PICTURE = {"okButton": 16, "fruit": 18, "volume": 21, "pane": 20, "show": 22, "player": 23, "menu": 31,
               "tree": 32, "panel": 32, "scroller": 15, "agree": 17, "colour": 19, "spectrum": 28, "notes": 27,
               "when": 25, "tint": 24, "dial": 26}


def object_rows(shown):
    tree = find_node(shown, id=1366) if shown else None
    rows = {r["label"]: r for r in (tree or {}).get("rows", [])}
    return (tree, rows) if set(ROW_PICTURE) <= set(rows) else None


def unseen_pictures(names, name):
    """Checks the pictures of the rows the list shows whole; the others."""
    tree, rows = wait_for(lambda t: object_rows(tree_window("Objects", 1)), 15)
    tx, ty, tw, th = tree["rect"]
    unseen = [label for label in names if rows[label]["rect"][1] < ty or sum(rows[label]["rect"][1::2]) > ty + th]
    seen = [label for label in names if label not in unseen]
    found = row_picture_places(screenshot("root", name), *{ROW_PICTURE[label] for label in seen},
                               region=(tx - 40, ty, tw + 40, th))
    for label in seen:
        x, y, w, h = rows[label]["rect"]
        places = [p for p in found[ROW_PICTURE[label]] if x - 40 <= p[0] < x + w and y - 8 <= p[1] <= y + h]
        check(places, f"the {label} row shows picture {ROW_PICTURE[label]} ({rows[label]['rect']})")
    return unseen


chord(handle, "F9")
shown = wait_for(lambda t: object_rows(tree_window("Objects", 1)), 15)
if check(shown is not None, "F9 lists every component in the List of Objects"):
    settle()
    unseen = unseen_pictures(ROW_PICTURE, "object-pictures")
    # The rows below the list's end, scrolled up by the wheel.
    tx, ty, tw, th = shown[0]["rect"]
    xdotool("mousemove", str(tx + tw // 2), str(ty + th // 2), "click", "--repeat", "6", "5")
    settle()
    check(not unseen_pictures(unseen, "object-pictures-end"), f"the wheel shows the rows below the end ({unseen})")
    chord(handle, "F9")
    check(window_gone("Objects"), "F9 again closes the List of Objects")

# A component has one place on the whole timeline: moved in a second key
# frame (K, Ctrl+A, five Shift+Right of 10 pixels each), it stands there in
# the first too, and Ctrl+Z takes the last step back in both.
KINDS = ("$pbs$", "$lbs$", "$sls$", "$scs$", "$sss$", "$mps$", "$mns$", "$trs$", "$wns$", "$sbs$", "$cbs$",
         "$obs$", "$szs$", "$rts$", "$dcs$", "$cps$", "$kns$")


def places(path):
    """Per key frame, the x of each component record: {(tag, definition): x}."""
    text = open(path, encoding="latin-1").read().replace("\r", "")
    return [{(tag, p): float(x) for tag, p, x in re.findall(r"\n(\$\w+\$)\n\$p\$\n(\d+)\n\$gp\$\n-?\d+\n\$x\$\n([-\d.]+)\n",
                                                           "\n" + frame) if tag in KINDS}
            for frame in text.split("\n$kf$\n")[1:]]


start_places = places(EVERY)[0]
keys("k", "ctrl+a", *["shift+Right"] * 5)
check(save_by_keys(EVERY), "Ctrl+S saves the moved components")
moved = places(EVERY)
check(len(moved) == 2 and len(start_places) == len(KINDS) and
      all(frame == {k: x + 50 for k, x in start_places.items()} for frame in moved),
      f"every component stands 50 pixels further right in both key frames: {moved}")
keys("ctrl+z")
check(save_by_keys(EVERY), "Ctrl+S saves after Ctrl+Z")
undone = places(EVERY)
check(len(undone) == 2 and all(frame == {k: x + 40 for k, x in start_places.items()} for frame in undone),
      f"Ctrl+Z takes the last 10 pixels back in both key frames: {undone}")
# Objects > Align > Left: the components' left edges meet in both key frames,
# and Ctrl+Z parts them again in both.
left = min(start_places.values()) + 40
if menu_by_clicks("Objects", "Align", "Left"):
    check(save_by_keys(EVERY), "Ctrl+S saves the aligned components")
    aligned = places(EVERY)
    check(len(aligned) == 2 and all(set(frame.values()) == {left} for frame in aligned),
          f"Align Left puts every component at x {left} in both key frames: {aligned}")
    keys("ctrl+z")
    check(save_by_keys(EVERY), "Ctrl+S saves after Ctrl+Z of the alignment")
    check(places(EVERY) == undone, f"Ctrl+Z of the alignment gives back both key frames: {places(EVERY)}")


def widths(path):
    """Per key frame, the widths of the component records, in file order."""
    text = open(path, encoding="latin-1").read().replace("\r", "")
    return [[float(w) for w in re.findall(r"\n\$wd\$\n([-\d.]+)\n", frame)] for frame in text.split("\n$kf$\n")[1:]]


# The Numeric Transform window (N) doubles the selection's width: the
# components widen alike in both key frames (a kind may keep a size of its
# own), and Ctrl+Z narrows both.
NUMERIC = "Numeric Transform"
narrow = widths(EVERY)
chord(handle, "n")
numeric = tree_window(NUMERIC, 15, what="N opens the Numeric Transform window")
if numeric:
    click_node(find_node(numeric, id=1437))  # Scale
    settle()
    width_box = find_node(tree_window(NUMERIC, 10), id=1444)
    retype(width_box, str(2 * float(width_box["text"])))
    click_node(find_node(tree_window(NUMERIC, 10), id=1448))  # Apply
    settle()
    check(save_by_keys(EVERY), "Ctrl+S saves the scaled components")
    wide = widths(EVERY)
    check(len(wide) == 2 and wide[0] == wide[1] and sum(wide[0]) > 1.5 * sum(narrow[0]),
          f"the components widen alike in both key frames: {narrow} to {wide}")
    chord(handle, "ctrl+z")
    check(save_by_keys(EVERY), "Ctrl+S saves after Ctrl+Z of the scaling")
    check(widths(EVERY) == narrow and places(EVERY) == undone,
          f"Ctrl+Z of the scaling gives back both key frames: {widths(EVERY)}")


def row_labels(tree):
    """The labels of the shown tab's rows, in order, or None."""
    return list(wd.property_rows(tree)) or None


def property_tab(name):
    tabs = find_node(property_window(read_tree()), **{"class": "SysTabControl32"})
    row = next((r for r in (tabs or {}).get("rows", []) if r["label"] == name), None)
    if check(row is not None, f"the property window has the {name} tab"):
        click_node(row)
        settle()


# The colour picker, the knob and the date chooser: each its own window,
# its All and Look tabs holding its own rows. Version's empty entry does
# nothing; Flash 9 asks to make the movie ActionScript 3 even though the
# component already is a Flash 9 one, and No leaves the document unchanged.
SCRIPT_QUESTION = "ActionScript"
# Each is clicked where the second key frame's render draws it alone: the
# date chooser keeps a size of its own and covers most of the other two.
OWN_ROWS = {"Color Picker": ((510, 232), ["Position/size", "Version", "Skin"]),
            "Knob": ((510, 320), ["Position/size", "Version", "Skin"]),
            "Date Chooser": ((600, 160), ["Position/size", "Version", "Duotone color 1", "Duotone color 2"])}
DUOTONE_HELP = ("The duotone property can be used to convert the colors of the component into duotone. The first "
                "color is the dark color; the second color is the light color.")
BROWSED = {"Skin": ("Skin for the component", "AS3 Component Skins for "),
           "Duotone color 1": (DUOTONE_HELP, "Color Option"), "Duotone color 2": (DUOTONE_HELP, "Color Option")}
if showing(NUMERIC):
    close_by_caption(NUMERIC)
# The walk stands in the second key frame, whose last frame is the tenth.
shown_frame = render(EVERY, 10, "every-frame10")
origin = wait_for(lambda t: stage_position(screenshot(handle, "every-versions"), shown_frame), 15,
                  "the stage shows the second key frame")
origin = origin or (0, 0)
before_versions = open(EVERY, "rb").read()
for word, ((x, y), look) in OWN_ROWS.items():
    xdotool("mousemove", str(origin[0] + x), str(origin[1] + y), "click", "1")
    settle()
    if not property_window(read_tree()):
        xdotool("key", "p")
    shown = wait_for(lambda t: property_window(t) and property_window(t)["title"].startswith(word + " ")
                     and row_labels(t) == ["Look"] + look, what=f"the {word} shows its own window")
    tree = read_tree()
    if not check(shown is not None, f"the {word}'s window: {property_window(tree) and property_window(tree)['title']!r},"
                                    f" All rows {row_labels(tree)}"):
        continue
    property_tab("Look")
    check(wait_for(lambda t: row_labels(t) == look) is not None,
          f"the {word}'s Look tab holds its rows alone ({row_labels(read_tree())})")
    check(wd.property_rows(read_tree()).get("Version", {}).get("value") == "Flash 9", f"the {word} is a Flash 9 one")
    choose_in_row(wd.property_rows, "Version", "", shown=False)
    settle()
    check(not message_box(read_tree()), f"the {word}'s empty Version entry asks nothing")
    if choose_in_row(wd.property_rows, "Version", "Flash 9", shown=False):
        asked = wait_for(lambda t: message_box(t) and SCRIPT_QUESTION in message_box(t)[1],
                         what=f"the {word}'s Flash 9 asks about the movie's script")
        check(asked is not None, f"Flash 9 on the {word} asks to make the movie ActionScript 3")
        if asked:
            xdotool("key", "n")
            settle()
    # Skin and the duotone colours: their help, and their button's window,
    # which Escape leaves (the bytes below show it changed nothing).
    for label in [name for name in look if name in BROWSED]:
        help_text, opened = BROWSED[label]
        click_node(wd.property_rows(read_tree())[label])
        settle()
        shown = (find_node(property_window(read_tree()), id=1250) or {}).get("text")
        check(shown == help_text, f"the {word}'s {label} row tells its help ({shown!r})")
        browse = find_node(property_window(read_tree()), **{"class": "Button", "id": 502})
        if check(browse is not None, f"the {word}'s {label} row has its button"):
            click_node(browse)
            title = opened + (word.replace(" ", "") if opened.endswith(" ") else "")
            check(tree_window(title, 10) is not None, f"the {word}'s {label} button opens {title}")
            xdotool("key", "Escape")
            check(window_gone(title), f"Escape closes {title}")
    property_tab("All")
os.utime(EVERY, (0, 0))
check(save_by_keys(EVERY), "Ctrl+S saves after the Version choices")
check(open(EVERY, "rb").read() == before_versions, "the refused Version choices leave the document as it was")


def popup_row(label):
    return wait_for(lambda t: next((r for w in t["windows"] if w["visible"] and w["class"] == "PellwickMenu"
                                    for r in w.get("rows", []) if r["label"] == label), None), 5, f"add offers {label}")


# The menu's entries: one added in its Menu items window is saved, and
# Ctrl+Z takes the whole change back.
MENU_CONTENTS, MENU_ITEM = "Menu Contents", "Menu Item"


def items_editor(y, title, row, kind):
    """A click on the component at `y` shows its window (`title`); the row's button; whether it was pressed."""
    xdotool("mousemove", str(origin[0] + 90), str(origin[1] + y), "click", "1")
    settle()
    if not property_window(read_tree()):
        xdotool("key", "p")
    shown = wait_for(lambda t: property_window(t) and property_window(t)["title"] == title
                     and wd.property_rows(t).get(row), what=f"the {kind} shows its window")
    if not check(shown is not None, f"a click on the {kind} shows its window"):
        return False
    click_node(wd.property_rows(read_tree())[row])
    browse = wait_for(lambda t: find_node(property_window(t), **{"class": "Button", "id": 502, "visible": True}), 5)
    if not check(browse is not None, f"the {row} row has its button"):
        return False
    click_node(browse)
    return True


if items_editor(318, "Menu menu", "Menu items", "menu"):
    contents = tree_window(MENU_CONTENTS, 10, "the Menu items button opens the menu's entries")
    click_node(find_node(contents, id=1237))  # add
    click_node(popup_row("Add Item"))
    item = tree_window(MENU_ITEM, 10, "Add Item asks for the entry")
    retype(find_node(item, id=30004), "Walk")
    click_node(find_node(tree_window(MENU_ITEM, 5), id=1))
    check(window_gone(MENU_ITEM), "OK closes the entry's window")
    check(close_by_caption(MENU_CONTENTS), "the close box ends the menu's entries")
    check(save_by_keys(EVERY), "Ctrl+S saves the menu's new entry")
    check("\n$mti$\n$n$\nWalk\n" in open(EVERY, encoding="latin-1").read().replace("\r", ""),
          "the saved menu holds the entry added")
    chord(handle, "ctrl+z")
    check(save_by_keys(EVERY), "Ctrl+S saves after Ctrl+Z of the menu's entries")
    check(open(EVERY, "rb").read() == before_versions, "Ctrl+Z takes the menu's new entry back")
# The tree's own window: its Tree items button opens the tree's elements.
if items_editor(358, "Tree tree", "Tree items", "tree"):
    check(tree_window("Tree Contents", 10, "the Tree items button opens the tree's elements") is not None and
          close_by_caption("Tree Contents"), "the close box ends the tree's elements")
xdotool("mousemove", str(origin[0] + 620), str(origin[1] + 20), "click", "1")
settle()
# Copied and pasted, the tree keeps its elements in the copy.
keys("ctrl+a", "ctrl+c", "ctrl+v")
check(save_by_keys(EVERY), "Ctrl+S saves the pasted copies")
trees = re.findall(r"\n\$trb\$\n(.*?)\n\$tre\$\n", open(EVERY, encoding="latin-1").read().replace("\r", ""), re.S)
check(len(trees) == 2 and trees[0] == trees[1] and "\nLeaf\n" in trees[0],
      f"the pasted tree holds the same elements as the first ({trees})")
close_without_saving(program, handle)
finish()
