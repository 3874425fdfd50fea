#!/usr/bin/env python3
"""The object library by clicks and keys in the real program on an X server.

A copy of STEPS.zev (a rectangle, a circle and a triangle): a click on the
rectangle and a Shift+click on the triangle select two shapes; Objects >
Add to Object/Script Library... files them under Objects > Shapes with a
title holding quotes and a semicolon, a description and a script. The
program ends. sqlite3 then shows the record in the data folder's
"library.db" with the title as typed, and the shapes' document lies beside
it. A second program on an empty document: File > Object/Script Library...
lists the record with empty pages; Category > Objects > Shapes lists it
again with its texts; Preview opens a page in the user's browser whose movie
Chromium plays: it shows the record's shapes as `pellwick render` draws the
document once "Add to canvas" has placed them; the saved document holds them
and its stage equals its render. All of it in the style of HTML5 animations;
then, with the library as it was, in the jQuery Mobile style "Add to canvas"
asks to add the item to the current page, the second of two chosen by its
tab, and places it in that page's first key frame.

Usage: drive_object_library.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev EMPTY.zev CLIENTS_DIR
Exit 77 (skipped) when the X server, xdotool, ImageMagick or sqlite3 is missing.
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
from window_driver import popups  # noqa: E402

PELLWICK, XVFB_DIR, WORK, STEPS, EMPTY, CLIENTS = sys.argv[1:7]
# HTML5 with key frame animation (6196).
CONFIG = start(PELLWICK, XVFB_DIR, WORK, tools=[("sqlite3", "sqlite3"), ("node", "nodejs")],
               settings={"nSkillLevel": 6196})
OPENED = record_opened()

RECTANGLE = (0x33, 0x66, 0xCC)
TRIANGLE = (0x33, 0xAA, 0x55)
ADD_TITLE = "Add to Object/Script Library"
BROWSE_TITLE = "Personal Object/Script Library"
TITLE = 'Two "shapes"; it\'s done'
DESCRIPTION = "A rectangle and a triangle"
SCRIPT = "stop();"
CATEGORY, CATEGORY_LABEL, TITLE_EDIT, PAGES, PAGE_TEXT, RECORDS = 30227, 30226, 30023, 30310, 30024, 30225
DATABASE = os.path.join(WORK, "data", "pellwick", "database", "library.db")


def inside(png, colour):
    """A point well inside a colour of the render, nearest its centre."""
    w, h, data = read_ppm(png)

    def at(x, y):
        i = (y * w + x) * 3
        return tuple(data[i:i + 3])

    points = [(x, y) for y in range(3, h - 3) for x in range(3, w - 3)
              if all(at(x + dx, y + dy) == colour for dx in (-3, 0, 3) for dy in (-3, 0, 3))]
    if not points:
        return None
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    return min(points, key=lambda p: (p[0] - cx) ** 2 + (p[1] - cy) ** 2)


def click(stage, point, shift=False):
    xdotool("mousemove", str(stage[0] + point[0]), str(stage[1] + point[1]))
    settle(0.3)
    if shift:
        xdotool("keydown", "shift")
    xdotool("click", "1")
    if shift:
        xdotool("keyup", "shift")
    settle(0.5)


def node(title, **criteria):
    return find_node(tree_window(title, timeout=5) or {}, **criteria)


def visible_page_text(title):
    """The text of the page shown in the window."""
    edits = [n for n in find_nodes(tree_window(title, timeout=5) or {}, id=PAGE_TEXT) if n.get("visible")]
    return edits[0].get("text", "") if edits else None


def type_into(found, text):
    click_node(found)
    settle()
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "15", text)
    settle()


def choose_page(title, label):
    rows = (node(title, id=PAGES) or {}).get("rows", [])
    row = next((r for r in rows if r["label"] == label), None)
    if check(row is not None, f"the page list has {label} ({[r['label'] for r in rows]})"):
        click_node(row)
        settle()


def answer_message(text):
    box = tree_window("Pellwick", timeout=20, what=f"the program says {text!r}")
    if box:
        check(find_node(box, text=text) is not None, f"the message reads {text!r}")
        settle()
        xdotool("key", "Return")
        settle()


def key_frame_shape_counts(document):
    text = open(document, encoding="latin-1").read()
    return [int(part.split("\n$nsh$\n", 1)[1].split("\n", 1)[0]) for part in text.split("\n$kf$\n")[1:]]


def open_submenu(row, label, what):
    """Clicks a pop-up menu's row until the submenu it opens lists `label`: on
    a busy machine a click can come before the new pop-up takes input."""
    for _ in range(3):
        click_node(row)
        found = wait_for(lambda t: next((r for p in popups() for r in p["rows"] if r["label"] == label), None), 10)
        if found:
            return found
    check(False, f"{what} (waited 30 s)")
    return None


def choose_shapes(title):
    click_node(node(title, id=CATEGORY))
    objects = wait_for(lambda t: next((r for p in popups() for r in p["rows"] if r["label"] == "Objects"), None), 10,
                       "Category shows the category menu")
    shapes = open_submenu(objects, "Shapes", "Objects opens its submenu") if objects else None
    if shapes:
        click_node(shapes)
        settle()


def record_rows():
    return [r for r in (node(BROWSE_TITLE, id=RECORDS) or {}).get("rows", [])]


def library_changes():
    """Add to library with nothing selected: Submit without a category is
    refused, an object category is warned of and saved without shapes; such
    a record has nothing to preview or place. Delete asks, then drops the
    record and its shapes; the last one gone leaves an empty list and pages."""
    title = press_help(tree_window(BROWSE_TITLE), ("help", "Help", "?"))
    check(title == BROWSE_TITLE, f"the browse window's help button shows its page ({title!r})")
    click_node(node(BROWSE_TITLE, text="Add to library"))
    if not tree_window(ADD_TITLE, timeout=20, what="Add to library opens the add dialog"):
        return
    settle()
    check((node(ADD_TITLE, id=831) or {}).get("enabled") is False, "Add selected object is off with nothing selected")
    title = press_help(tree_window(ADD_TITLE), ("help", "Help", "?"))
    check(title == ADD_TITLE, f"the add dialog's help button shows its page ({title!r})")
    click_node(node(ADD_TITLE, text="Submit"))
    answer_message("Missing category")
    check(tree_window(ADD_TITLE, timeout=5) is not None, "the add dialog stays open without a category")
    choose_shapes(ADD_TITLE)
    answer_message("You choose a category associated with saving an object, yet an object on the canvas wasn't "
                   "selected or the check box to add an object is not checked.")
    type_into(node(ADD_TITLE, id=TITLE_EDIT), "No shapes")
    click_node(node(ADD_TITLE, text="Submit"))
    answer_message("Record saved.")
    check(window_gone(ADD_TITLE, 20), "Submit closes the add dialog")
    labels = sorted(r["label"] for r in record_rows())
    check(labels == sorted([TITLE, "No shapes"]), f"the list is loaded again with the new record ({labels})")
    check(not os.path.exists(os.path.join(os.path.dirname(DATABASE), "2.zev")), "the record has no shapes file")
    click_node(next(r for r in record_rows() if r["label"] == "No shapes"))
    settle()
    click_node(node(BROWSE_TITLE, text="Preview"))
    answer_message("Nothing to preview.")
    click_node(node(BROWSE_TITLE, text="Add to canvas"))
    answer_message("Record doesn't contain an object.")
    for title in ("No shapes", TITLE):
        click_node(next(r for r in record_rows() if r["label"] == title))
        settle()
        click_node(node(BROWSE_TITLE, text="Delete"))
        answer_message("Are you sure you want to delete this record?")
        answer_message("Record deleted")
    check(record_rows() == [] and visible_page_text(BROWSE_TITLE) == "",
          f"deleting the last record leaves an empty list and pages ({record_rows()})")
    left = subprocess.run(["sqlite3", DATABASE, "select count(*) from items;"], capture_output=True, text=True,
                          timeout=30).stdout.strip()
    check(left == "0" and not os.path.exists(os.path.join(os.path.dirname(DATABASE), "1.zev")),
          f"the records and their shapes are gone ({left})")


# 1. Two shapes selected and filed under Objects > Shapes.
document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
original = render(document, 1, "original")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
check(stage_shows(window, original, "start"), "the stage shows the document's first frame")
STAGE = stage_position(os.path.join(WORK, "start.png"), original)
if STAGE is None:
    sys.exit(1)
rectangle, triangle = inside(original, RECTANGLE), inside(original, TRIANGLE)
click(STAGE, rectangle)
click(STAGE, triangle, shift=True)
check(menu_command("Objects", "Add to Object/Script Library..."), "the Objects menu offers the object library")
add = tree_window(ADD_TITLE, timeout=20, what="the add dialog opens")
if add:
    settle()
    check((find_node(add, id=831) or {}).get("checked") in (1, True, None), "Add selected object starts checked")
    click_node(node(ADD_TITLE, id=CATEGORY))
    objects = wait_for(lambda t: next((r for p in popups() for r in p["rows"] if r["label"] == "Objects"), None), 10,
                       "Category shows the category menu")
    labels = [label for p in popups() for label in menu_labels(p)]
    check("ActionScript 1/2 Scripts" not in labels and "All" not in labels,
          f"the add dialog's menu has neither the script categories in this style nor All ({labels})")
    if objects:
        shapes = open_submenu(objects, "Shapes", "Objects opens its submenu")
        if shapes:
            click_node(shapes)
            settle()
    check((node(ADD_TITLE, id=CATEGORY_LABEL) or {}).get("text") == "Shapes", "the chosen category shows")
    type_into(node(ADD_TITLE, id=TITLE_EDIT), TITLE)
    type_into(next(n for n in find_nodes(tree_window(ADD_TITLE, 5), id=PAGE_TEXT) if n.get("visible")), DESCRIPTION)
    choose_page(ADD_TITLE, "Script")
    type_into(next(n for n in find_nodes(tree_window(ADD_TITLE, 5), id=PAGE_TEXT) if n.get("visible")), SCRIPT)
    screenshot(find_window(ADD_TITLE, 5), "add-dialog")
    click_node(node(ADD_TITLE, text="Submit"))
    answer_message("Record saved.")
    check(window_gone(ADD_TITLE, 20), "Submit closes the add dialog")
close_without_saving(program, window)

# 2. The record in the database as typed, and its shapes beside it.
dump = subprocess.run(["sqlite3", DATABASE, ".dump"], capture_output=True, text=True, timeout=30)
check(dump.returncode == 0 and "INSERT INTO items VALUES(1,'ID_OBJECTS_SHAPES'," in dump.stdout,
      f"sqlite3 .dump shows the record ({dump.stdout[-600:]} {dump.stderr})")
title = subprocess.run(["sqlite3", DATABASE, "select title || '|' || description || '|' || code from items;"],
                       capture_output=True, text=True, timeout=30).stdout
check(title == f"{TITLE}|{DESCRIPTION}|{SCRIPT}\n", f"the texts are stored as typed ({title!r})")
integrity = subprocess.run(["sqlite3", DATABASE, "PRAGMA integrity_check;"], capture_output=True, text=True, timeout=30)
check(integrity.stdout.strip() == "ok", f"the database is sound ({integrity.stdout})")
fragment = os.path.join(os.path.dirname(DATABASE), "1.zev")
check(os.path.exists(fragment) and key_frame_shape_counts(fragment) == [2],
      f"the record's two shapes lie beside the database ({os.path.exists(fragment)})")

# 3. A document without shapes: the browse window lists the record and
# places its shapes.
empty = os.path.join(WORK, "empty.zev")
shutil.copy(EMPTY, empty)
program, window = open_document(empty)
check(menu_command("File", "Object/Script Library..."), "the File menu opens the object library")
browse = tree_window(BROWSE_TITLE, timeout=20, what="the browse window opens")
if browse:
    settle()
    rows = (node(BROWSE_TITLE, id=RECORDS) or {}).get("rows", [])
    check([r["label"] for r in rows] == [TITLE], f"the record is listed by its title ({rows})")
    check((node(BROWSE_TITLE, id=CATEGORY_LABEL) or {}).get("text") == "All", "the window starts on All")
    check(visible_page_text(BROWSE_TITLE) == "", "the pages stay empty until a record is clicked")
    # Category > Objects > Shapes lists the record again, its texts shown
    # now that the pages are there; this menu has every category.
    click_node(node(BROWSE_TITLE, id=CATEGORY))
    objects = wait_for(lambda t: next((r for p in popups() for r in p["rows"] if r["label"] == "Objects"), None), 10,
                       "Category shows the category menu")
    labels = [label for p in popups() for label in menu_labels(p)]
    check("All" in labels and "ActionScript 1/2 Scripts" in labels and "ActionScript 3 Scripts" in labels,
          f"the browse window's menu has All and the script categories ({labels})")
    if objects:
        shapes = open_submenu(objects, "Shapes", "Objects opens its submenu")
        if shapes:
            click_node(shapes)
            settle()
    check((node(BROWSE_TITLE, id=CATEGORY_LABEL) or {}).get("text") == "Shapes", "the chosen category shows")
    rows = (node(BROWSE_TITLE, id=RECORDS) or {}).get("rows", [])
    check([r["label"] for r in rows] == [TITLE], f"Shapes lists the record ({rows})")
    check(visible_page_text(BROWSE_TITLE) == DESCRIPTION, f"the record's description shows ({visible_page_text(BROWSE_TITLE)!r})")
    choose_page(BROWSE_TITLE, "Script")
    check(visible_page_text(BROWSE_TITLE) == SCRIPT, f"the Script page shows the script ({visible_page_text(BROWSE_TITLE)!r})")
    screenshot(find_window(BROWSE_TITLE, 5), "browse-window")
    click_node(node(BROWSE_TITLE, text="Preview"))
    page = wait_for(lambda t: os.path.exists(OPENED) and open(OPENED).read().strip(), 30,
                    "Preview opens a page in the user's browser")
    # The program deletes its preview page when it closes: a copy is played.
    if page and os.path.exists(page):
        kept = os.path.join(os.path.dirname(page), "previewed-page.html")
        shutil.copy(page, kept)
        page = kept
    click_node(node(BROWSE_TITLE, text="Add to canvas"))
    answer_message("Add selected item to current keyframe?")
    # The library as it stands, for the jQuery Mobile start below.
    kept_library = os.path.join(WORK, "kept-library")
    shutil.copytree(os.path.dirname(DATABASE), kept_library)
    library_changes()
    xdotool("key", "Escape")
    check(window_gone(BROWSE_TITLE, 20), "Escape closes the browse window")
check(save_by_keys(empty), "Ctrl+S saves the document with the placed shapes")
check(key_frame_shape_counts(empty) == [2], f"the key frame holds the two shapes ({key_frame_shape_counts(empty)})")
placed = render(empty, 1, "placed")
check(inside(placed, RECTANGLE) is not None and inside(placed, TRIANGLE) is not None,
      "the render shows the rectangle and the triangle")
check(stage_shows(window, placed, "placed-stage"), "the stage equals the render")
close_without_saving(program, window)

# In the jQuery Mobile style (6213) the record is added to the current page.
if browse:
    shutil.rmtree(os.path.dirname(DATABASE))
    shutil.copytree(kept_library, os.path.dirname(DATABASE))
    set_setting(CONFIG, "nSkillLevel", 6213)
    # Two pages; the second chosen by its tab takes the item in its first key frame.
    paged = write_scenes_document(os.path.join(WORK, "paged.zev"), [("One", 1), ("Two", 1)])
    program, window = open_document(paged)
    tabs = find_nodes(tree_window("paged.zev - Pellwick"), **{"class": "SysTabControl32", "visible": True})
    second = next((r for n in tabs for r in n.get("rows", []) if r["label"] == "Two"), None)
    if check(second is not None, f"the pages bar shows the two pages ({[n.get('rows') for n in tabs]})"):
        click_node(second)
        check(wait_for(lambda t: next((r["selected"] for n in find_nodes(t, **{"class": "SysTabControl32"})
                                       for r in n.get("rows", []) if r["label"] == "Two"), False), 10),
              "a click on its tab makes the second page current")
    check(menu_command("File", "Object/Script Library..."), "the jQuery Mobile style's File menu opens the library")
    if tree_window(BROWSE_TITLE, timeout=20, what="the browse window opens in the jQuery Mobile style"):
        settle()
        row = next((r for r in (node(BROWSE_TITLE, id=RECORDS) or {}).get("rows", []) if r["label"] == TITLE), None)
        if check(row is not None, "the record is listed in the jQuery Mobile style"):
            click_node(row)
            settle()
        click_node(node(BROWSE_TITLE, text="Add to canvas"))
        answer_message("Add selected item to current page?")
        xdotool("key", "Escape")
        check(window_gone(BROWSE_TITLE, 20), "Escape closes the browse window in the jQuery Mobile style")
    check(save_by_keys(paged), "Ctrl+S saves the page with the placed shapes")
    check(key_frame_shape_counts(paged) == [0, 2],
          f"the second page's key frame holds the two shapes, the first none ({key_frame_shape_counts(paged)})")
    close_without_saving(program, window)

# 4. The previewed page, played by Chromium, shows the record's shapes.
if page:
    shown = os.path.join(WORK, "previewed.png")
    batch = os.path.join(WORK, "pages.json")
    with open(batch, "w", encoding="utf-8") as f:
        json.dump({"root": os.path.dirname(page), "pages": [{
            "page": os.path.basename(page), "ready": "window._m && _m.stage",
            "steps": [{"frame": 0, "screenshot": shown, "canvas": "#canvas1"}]}]}, f)
    played = subprocess.run(["node", os.path.join(CLIENTS, "html5-run.mjs"), "--batch", batch], env=ENV,
                            capture_output=True, text=True, timeout=200, check=False)
    check(os.path.exists(shown), f"Chromium plays the previewed page ({played.stdout[-400:]} {played.stderr[-300:]})")
    if os.path.exists(shown):
        shows_frames([shown], [placed], "the previewed page")
finish()
