#!/usr/bin/env python3
"""The Button Actions Overview used as a user uses it, on a real X server,
and the movie it makes run by the Ruffle player.

In the wizards style (a Flash movie), the circle of STEPS.zev becomes a
button (its stage pop-up's Convert to Button). Views > Navigation
Overview... opens the dialog on its "Go to Frame" page. A click into the
first "From button" cell of the second key frame's row lays the picker
over the cell; the button is picked from its dropped list, and the row
names the button. The first row's "Stop movie action" cell is set to
"yes" the same way, and the second's; an arrow key in the open picker
commits at once. On the "Go to URL" page, add offers "Go To URL (URL
Link)...", which asks for the button and then for the link, typed in; the
page lists it. Close. F8's Go To Key Frame... opens Go To Frame, whose help
button shows its page; Cancel. Frames > Edit Action Script... opens the frame-script
editor on the first key frame; its dict button's Statements menu puts the
counted loop into the script as a script reads it, and it is deleted again; a trace is typed; Nav (the change
kept) picks the second key frame, where another is typed; OK. Ctrl+S; `pellwick export` writes the saved document's
movie. In Ruffle the movie holds at its first key frame until a click on
the button, which shows the second key frame and asks the player for the
URL in a new window.

Usage: drive_navigation.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev RUFFLE_RUN.mjs
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS, RUFFLE_RUN = sys.argv[1:6]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
registry = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(registry) as f:
    settings = f.read()
with open(registry, "w") as f:
    f.write(settings.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             '"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:0000030b\n'))

TITLE = "Button Actions Overview"
URL = "https://example.com/pellwick-overview"
FRAME_LIST, URL_LIST, PAGES, ADD, PICKER = 1157, 1762, 30310, 1237, 1627
THUMBNAIL = 1225
CIRCLE = (200, 115)
BLUE_ONLY_FIRST = (24, 22)

document = os.path.join(WORK, "navigation.zev")
shutil.copy(STEPS, document)
program, window = open_document(document)


def gone(title):
    return wait_for(lambda tree: not any(w["title"] == title and w["visible"] for w in tree["windows"]),
                    timeout=20) is not None


def popup_row(label):
    return wait_for(lambda tree: next((r for w in tree["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                       for r in w.get("rows", []) if r["label"] == label), None),
                    timeout=20, what=f"the pop-up menu offers {label}")


def take_row(row):
    x, y, w, h = row["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    settle()
    xdotool("click", "1")
    settle()


def list_rows(list_id):
    node = find_node(tree_window(TITLE, timeout=10) or {}, id=list_id)
    return (node or {}).get("rows", [])


def click_cell(list_id, row, quarter):
    """A click into a cell of the list: its column by the quarter (of 8ths) of the row's width."""
    rows = list_rows(list_id)
    x, y, w, h = rows[row]["rect"]
    xdotool("mousemove", str(x + w * quarter // 8), str(y + h // 2), "click", "1")
    settle()


def pick(label_test, what, preselected=None):
    """The shown picker dropped down, then the entry the test picks; the entry's label.
    `preselected`, a list, gets the label of the entry selected when the picker opened."""
    picker = wait_for(lambda t: next((n for n in find_nodes(t, id=PICKER) if n["visible"]), None),
                      timeout=10, what="the picker lies over the cell")
    if not picker:
        return None
    x, y, w, h = picker["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
    settle()
    entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                     for r in n.get("rows", []) if label_test(r["label"])), None), what=what)
    if preselected is not None:
        preselected += [r["label"] for n in find_nodes(read_tree(), **{"class": "ComboLBox", "visible": True})
                        for r in n.get("rows", []) if r["selected"]]
    if entry:
        take_row(entry)
    return entry and entry["label"]


preview = None
origin = first_frame_origin(program, window, document)
at = (origin[0] + CIRCLE[0], origin[1] + CIRCLE[1])

# The button: the circle, by its pop-up's Convert to Button.
xdotool("mousemove", str(at[0]), str(at[1]), "click", "1")
settle()
xdotool("mousemove", str(at[0]), str(at[1]), "click", "3")
settle()
convert = popup_row("Convert to Button")
if check(convert is not None and convert["value"] == "enabled", "the circle's pop-up menu converts it to a button"):
    take_row(convert)

check(menu_command("Views", "Navigation Overview..."), "Views offers Navigation Overview...")
if check(tree_window(TITLE, timeout=20) is not None, "the overview opens"):
    settle()
    rows = list_rows(FRAME_LIST)
    check(len(rows) >= 2 and rows[0]["selected"], f"the key frames are listed, the current one selected ({rows})")
    headers = (find_node(tree_window(TITLE, 5) or {}, id=FRAME_LIST) or {}).get("text")
    check(headers == "Key frames\tFrom button\tFrom button\tStop movie action", f"the key frame list's headers ({headers!r})")
    # The thumbnail draws the selected row's key frame: the second one (its
    # rectangle moved) looks different from the first.
    thumb = find_node(tree_window(TITLE, 5) or {}, id=THUMBNAIL)
    if check(thumb is not None and len(rows) >= 2, "the page has its thumbnail"):
        x, y, w, h = thumb["rect"]
        first = crop(screenshot("root", "nav-thumb-1"), x + 2, y + 2, w - 4, h - 4)
        # The client inside the one-pixel border, for the saved document's render below.
        preview = (crop(os.path.join(WORK, "nav-thumb-1.png"), x + 1, y + 1, w - 2, h - 2), w - 2, h - 2)
        check(len({first[i:i + 3] for i in range(0, len(first), 3)}) >= 3, "the thumbnail draws the first key frame")
        click_cell(FRAME_LIST, 1, 1)
        check(wait_for(lambda t: (lambda r: len(r) > 1 and r[1]["selected"] or None)(
            (find_node(t, id=FRAME_LIST) or {}).get("rows", [])), timeout=10), "a click on the label selects the row")
        second = crop(screenshot("root", "nav-thumb-2"), x + 2, y + 2, w - 4, h - 4)
        check(second != first, "the thumbnail follows the selected key frame")
        click_cell(FRAME_LIST, 0, 1)
    # The second key frame's first "From button" cell: the button picked.
    button = pick(lambda label: label != "", "the picker offers the button") if rows and (
        click_cell(FRAME_LIST, 1, 3) or True) else None
    check(button is not None, "a button is picked for the second key frame")
    named = wait_for(lambda t: (lambda r: r if len(r) > 1 and r[1]["value"].split("\t")[0] == button else None)(
        (find_node(tree_window(TITLE, 5) or {}, id=FRAME_LIST) or {}).get("rows", [])), timeout=10)
    check(named is not None, f"the second row names the button {button}")
    # The filled cell's picker shows its button; the empty entry takes the go-to away, and it is put back.
    for choice in ("", button):
        click_cell(FRAME_LIST, 1, 3)
        shown = []
        check(pick(lambda label: label == choice, f"the picker offers {choice!r}", shown) == choice,
              f"{choice!r} is picked for the second key frame")
        if choice == "":
            check(shown == [button], f"the filled cell's picker opens on its button ({shown})")
        cell = wait_for(lambda t: (lambda r: r if len(r) > 1 and r[1]["value"].split("\t")[0] == choice else None)(
            (find_node(tree_window(TITLE, 5) or {}, id=FRAME_LIST) or {}).get("rows", [])), timeout=10)
        check(cell is not None, f"the second row's first button cell reads {choice!r}")
    # Both key frames stop the movie (the button's go-to plays on from its target).
    for row in (0, 1):
        click_cell(FRAME_LIST, row, 7)
        check(pick(lambda label: label == "yes", "the stop picker offers yes") == "yes", f"yes is picked in row {row}")
        stopped = wait_for(lambda t: (lambda r: r if len(r) > row and r[row]["value"].endswith("\tyes") else None)(
            (find_node(tree_window(TITLE, 5) or {}, id=FRAME_LIST) or {}).get("rows", [])), timeout=10)
        check(stopped is not None, f"row {row} stops the movie")
    # "no" takes the first key frame's stop away, "yes" (shown as picked) puts it back.
    for choice in ("no", "yes"):
        click_cell(FRAME_LIST, 0, 7)
        shown = []
        check(pick(lambda label: label == choice, f"the stop picker offers {choice}", shown) == choice,
              f"{choice} is picked in row 0")
        check(shown == ["yes" if choice == "no" else "no"], f"the stop picker opens on the row's state ({shown})")
        stopped = wait_for(lambda t: (lambda r: r if r and r[0]["value"].endswith("\t" + choice) else None)(
            (find_node(tree_window(TITLE, 5) or {}, id=FRAME_LIST) or {}).get("rows", [])), timeout=10)
        check(stopped is not None, f"row 0 reads {choice}")
    # An arrow key in the open picker changes its choice and so commits at once.
    for key, choice in (("Up", "no"), ("Down", "yes")):
        click_cell(FRAME_LIST, 0, 7)
        wait_for(lambda t: next((n for n in find_nodes(t, id=PICKER) if n["visible"]), None), timeout=10,
                 what="the stop picker opens")
        xdotool("key", key)
        keyed = wait_for(lambda t: (lambda r: r if r and r[0]["value"].endswith("\t" + choice) else None)(
            (find_node(tree_window(TITLE, 5) or {}, id=FRAME_LIST) or {}).get("rows", [])), timeout=10)
        check(keyed is not None, f"{key} in the open picker makes row 0 read {choice}")
        check(wait_for(lambda t: not any(n["visible"] for n in find_nodes(t, id=PICKER)), timeout=10) is not None,
              f"the picker is hidden after {key}")
    helper = find_node(tree_window(TITLE, 5), id=1674)
    check(helper is not None and helper.get("tip") == "Help", f"the page's help button has its tip ({helper})")
    check(press_help(helper or {}, texts=("help",)) == "Go to Frame Overview",
          "the help button shows the page's help")
    screenshot(find_window(TITLE) or window, "go-to-frame-page")

    # The links' page: add, the button, the link typed.
    pages = find_node(tree_window(TITLE, 5), id=PAGES)
    url_row = next((r for r in (pages or {}).get("rows", []) if r["label"] == "Go to URL"), None)
    if check(url_row is not None, "the page list offers Go to URL"):
        take_row(url_row)
        page = tree_window(TITLE, 5)
        for button_id, tip in ((ADD, "Add Action"), (1240, "Edit Action"), (1236, "Delete Action")):
            node = find_node(page, id=button_id) or {}
            check(node.get("tip") == tip, f"the links page's button {button_id} has its tip {tip} ({node.get('tip')})")
        check(press_help(find_node(page, id=1674) or {}, texts=("help",)) == "Go to URL Overview",
              "the links page's help button shows its help")
        click_node(find_node(tree_window(TITLE, 5), id=ADD))
        settle()
        entry = popup_row("Go To URL (URL Link)...")
        if check(entry is not None and entry["value"] == "enabled", "add offers Go To URL (URL Link)..."):
            take_row(entry)
            chooser = tree_window("Add Get Url Action", timeout=20, what="the button is asked for")
            if chooser:
                settle()
                combo = find_node(chooser, id=1763)
                x, y, w, h = combo["rect"]
                xdotool("mousemove", str(x + w - 6), str(y + 9), "click", "1")
                settle()
                choice = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                                  for r in n.get("rows", []) if r["label"] == button), None),
                                  what="the chooser lists the button")
                if choice:
                    take_row(choice)
                xdotool("key", "Return")
                check(gone("Add Get Url Action"), "OK takes the button")
            link = tree_window("Go to URL", timeout=20, what="the link is asked for")
            if link:
                settle()
                click_node(find_node(link, id=1189))
                settle()
                xdotool("type", "--delay", "20", URL)
                xdotool("key", "Tab")
                xdotool("type", "--delay", "20", "_blank")
                xdotool("key", "Return")
                check(gone("Go to URL"), "OK closes Go to URL")
        listed = wait_for(lambda t: (lambda r: r if len(r) == 1 else None)(
            (find_node(tree_window(TITLE, 5) or {}, id=URL_LIST) or {}).get("rows", [])), timeout=10)
        check(listed is not None and listed[0]["label"] == f"{URL} (_blank)" and listed[0]["value"] == button,
              f"the page lists the link from the button ({listed})")
        headers = (find_node(tree_window(TITLE, 5) or {}, id=URL_LIST) or {}).get("text")
        check(headers == "Go to url\tFrom button", f"the link list's headers ({headers!r})")
        screenshot(find_window(TITLE) or window, "go-to-url-page")
    click_node(find_node(tree_window(TITLE, 5), text="Close"))
    check(gone(TITLE), "Close closes the overview")

# The frame's Go To Key Frame... opens the full form, whose help button
# shows its page; Cancel adds nothing.
FRAME_ACTIONS = "Frame Actions and Sound"
xdotool("mousemove", "--window", window, "600", "700", "click", "1")
settle()
chord(window, "F8")
if tree_window(FRAME_ACTIONS, 20, "F8 opens the frame's actions"):
    click_node(find_node(tree_window(FRAME_ACTIONS, 5), id=ADD))
    settle()
    entry = popup_row("Go To Key Frame...")
    if entry:
        take_row(entry)
        form = tree_window("Go To Frame", 20, "Go To Key Frame... opens Go To Frame")
        if form:
            check(press_help(find_node(form, id=1674) or {}, texts=("help",)) == "Go To Frame",
                  "its help button shows the go-to-frame page")
            click_node(find_node(tree_window("Go To Frame", 5), id=2))
            check(gone("Go To Frame"), "Cancel closes Go To Frame")
    check(close_by_caption(FRAME_ACTIONS), "the frame's actions close")

# The frame scripts: Frames > Edit Action Script... on the first key frame,
# then Nav (the change kept) to the second, each typed in.
EDITOR_TITLE = "Action Script Editor"


def answer(text, button):
    box = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and w["title"] == "Pellwick"
                                   and find_node(w, text=button)
                                   and any(text in (n.get("text") or "") for n in find_nodes(w))), None),
                   timeout=20, what=f"a message says {text}")
    if box:
        settle()
        click_node(find_node(box, text=button))
        settle()
    return box is not None


def type_script(line):
    view = find_node(tree_window(EDITOR_TITLE, 5), id=9000)
    click_node(view)
    settle()
    xdotool("type", "--delay", "15", line)
    settle()
    return wait_for(lambda t: (find_node(tree_window(EDITOR_TITLE, 5) or {}, id=9000) or {}).get("text") == line,
                    timeout=10) is not None


check(menu_command("Frames", "Edit Action Script..."), "Frames offers Edit Action Script...")
editor = tree_window(EDITOR_TITLE, timeout=20, what="the frame-script editor opens")
if editor:
    settle()
    check((find_node(editor, id=30082) or {}).get("text") == "Key frame 1", "the editor names the first key frame")
    # The dict button's menu puts its entry into the script as a script reads it.
    LOOP = "for (var i = 0; i != n; i++)"
    click_node(find_node(tree_window(EDITOR_TITLE, 5), id=1782))
    statements = menu_row("Statements", "dict shows its menu")
    loop = None
    if statements:
        x, y, w, h = statements["rect"]
        xdotool("mousemove", str(x + w // 2), str(y + h // 2))
        loop = menu_row(LOOP, "Statements offers the counted loop")
    if loop:
        click_node(loop)
        settle()
    else:
        xdotool("key", "Escape", "Escape")
    text = lambda t: (find_node(tree_window(EDITOR_TITLE, 5) or {}, id=9000) or {}).get("text")
    check(wait_for(lambda t: text(t) == LOOP, timeout=10) is not None,
          f"dict > Statements inserts the loop as it reads ({text(read_tree())!r})")
    xdotool("key", "ctrl+a", "Delete")
    check(wait_for(lambda t: text(t) == "", timeout=10) is not None, "Ctrl+A, Delete empties the script again")
    check(type_script('trace("first key frame");'), "the first key frame's script is typed")
    click_node(find_node(tree_window(EDITOR_TITLE, 5), id=30083))
    settle()
    check(answer("Current script has changed.", "&Yes"), "Nav asks to keep the changed script; Yes")
    picker = tree_window("Key Frames", timeout=20, what="Nav opens the key-frame picker")
    line = next((r for n in find_nodes(picker or {}, id=1698) for r in n.get("rows", [])
                 if r["label"] == "Key frame 2"), None)
    if check(line is not None, "the picker lists the second key frame"):
        click_node(line)
        settle()
        check(gone("Key Frames"), "a click on the line closes the picker")
    check(wait_for(lambda t: (find_node(tree_window(EDITOR_TITLE, 5) or {}, id=30082) or {}).get("text")
                   == "Key frame 2", timeout=10) is not None, "the editor moves to the second key frame")
    check(type_script('trace("second key frame");'), "the second key frame's script is typed")
    click_node(find_node(tree_window(EDITOR_TITLE, 5), text="OK"))
    check(gone(EDITOR_TITLE), "OK stores the script and closes the editor")
check(save_by_keys(document), "Ctrl+S saves the document")
close_without_saving(program, window)


if preview:
    # Pixel for pixel but one in 500: a button drawn in a different order differs in about 300.
    pixels, cw, ch = preview
    _, _, expected = read_ppm(preview_render(document, 1, cw, ch, "nav-preview-1"))
    off = sum(1 for i in range(0, len(expected), 3)
              if max(abs(a - b) for a, b in zip(pixels[i:i + 3], expected[i:i + 3])) > 127)
    check(off * 500 <= cw * ch, f"the go-to-frame page's thumbnail shows key frame 1 as `pellwick render` does "
          f"({off} of {cw * ch} pixels differ)")

# The saved document's movie in Ruffle: held at the first key frame, then a click on the button.
swf = os.path.join(WORK, "navigation.swf")
subprocess.run([PELLWICK, "export", document, "--swf", "-o", swf], env=ENV, check=True, timeout=60,
               capture_output=True)
node = shutil.which("node")
check(node is not None, "node runs the Ruffle player")
before, after = os.path.join(WORK, "ruffle-before.png"), os.path.join(WORK, "ruffle-after.png")
batch = os.path.join(WORK, "ruffle.json")
with open(batch, "w") as f:
    json.dump([{"swf": swf, "frames": 20, "screenshot": before},
               {"swf": swf, "frames": 20, "clicks": [list(CIRCLE)], "navigation": True, "screenshot": after,
                "traces": 2}], f)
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
    check(movies[0].get("traces") == ["first key frame"], f"the first key frame's script runs ({movies[0].get('traces')})")
    check(movies[1].get("traces") == ["first key frame", "second key frame"],
          f"the second key frame's script runs after the click ({movies[1].get('traces')})")
finish()
