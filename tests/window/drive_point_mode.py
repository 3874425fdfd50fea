#!/usr/bin/env python3
"""Working on points stays on points: with Points > Select/Move > This Frame
chosen, every corner of a rectangle shows the dots of an unpicked point,
red after Points > Color Unselected Points > Custom...; a corner taken in a band and removed with the
palette's delete-point button, the point tool is still the one checked in
the Points menu; Objects > Selection Scope > All Frames then chooses the
point tool of all frames; Objects > Select/Move goes back to objects.

Usage: drive_point_mode.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)
TITLE = "Untitled - Pellwick"
PRIMITIVES, DELETE_POINT = 2, 8

program = Program()
window = program.wait_window(TITLE, 30)
if not check(window is not None, "the program shows its window"):
    finish()


def drag(x1, y1, x2, y2):
    xdotool("mousemove", str(x1), str(y1))
    settle()
    xdotool("mousedown", "1")
    settle()
    for i in range(1, 7):
        xdotool("mousemove", str(x1 + (x2 - x1) * i // 6), str(y1 + (y2 - y1) * i // 6))
    settle()
    xdotool("mouseup", "1")
    settle()


def open_menu(top):
    """F10 and Right until the bar's menu `top` shows; its drop-down."""
    bar = [w for w in find_nodes(read_tree()) if "menu" in w]
    items = bar[0]["menu"] if bar else []
    want = next(([i["text"] for i in m["items"]] for m in items if m["text"] == top), None)
    xdotool("mousemove", "1279", "1023")
    settle()
    xdotool("key", "F10")
    for _ in range(2 * len(items)):
        settle()
        shown = next((m for m in shown_menus(read_tree()) if menu_labels(m) == want), None)
        if shown:
            return shown
        xdotool("key", "Right")
    check(False, f"the {top} menu opens")
    return None


def open_submenu(menu, label):
    """The pointer on the row `label` of a shown menu; the submenu it opens."""
    row = next((r for r in menu["rows"] if r["label"].strip() == label), None) if menu else None
    if not check(row is not None, f"the menu has {label}"):
        return None
    x, y, w, h = row["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    settle()
    def submenu(tree):
        return next((m for m in shown_menus(tree) if menu_labels(m) != menu_labels(menu)), None)
    # A click when resting there does not open it.
    if not wait_for(submenu, 3):
        click_node(row)
        settle()
    return wait_for(submenu, what=f"{label} opens its submenu")


def close_menus():
    xdotool("key", "Escape", "Escape", "Escape", "Escape")
    settle()


def checked(menu):
    return {r["label"].strip(): r.get("checked", False) for r in (menu or {}).get("rows", []) if r["label"]}


def select_move_rows():
    """{label: checked} of Points > Select/Move."""
    rows = checked(open_submenu(open_menu("Points"), "Select/Move"))
    close_menus()
    return rows


def objects_rows():
    rows = checked(open_menu("Objects"))
    close_menus()
    return rows


UNPICKED = bytes((51, 51, 51))


def unpicked_marks(points, name, colour=UNPICKED):
    """For each screen point, how many pixels within 4 of it have the colour
    of an unpicked point's dots."""
    found = where(screenshot("root", name), colour)
    return [sum(abs(x - px) <= 4 and abs(y - py) <= 4 for x, y in found) for px, py in points]


view = find_node(read_tree(), **{"class": "PellwickStage"})
if check(view is not None and palette_drawer_pick(PRIMITIVES, "Rectangle"), "a rectangle tool from the shapes drawer"):
    vx, vy = view["rect"][0], view["rect"][1]
    # A second rectangle first: the one drawn after it is the selection the
    # point tool takes, so only that one shows its points.
    drag(vx + 450, vy + 120, vx + 550, vy + 220)
    check(palette_drawer_pick(PRIMITIVES, "Rectangle"), "the rectangle tool again")
    drag(vx + 150, vy + 120, vx + 300, vy + 220)
    entry = open_submenu(open_menu("Points"), "Select/Move")
    row = next((r for r in (entry or {}).get("rows", []) if r["label"].strip() == "This Frame"), None)
    if check(row is not None, "Points > Select/Move offers This Frame"):
        click_node(row)
        settle()
    else:
        close_menus()
    check(select_move_rows().get("This Frame") is True, "the point tool is the one checked")
    # Every corner of the rectangle shows the dots of a point not picked, in
    # the default colour of such marks.
    corners = [(vx + 150, vy + 120), (vx + 300, vy + 120), (vx + 300, vy + 220), (vx + 150, vy + 220)]
    other = [(vx + 450, vy + 120), (vx + 550, vy + 220)]
    dotted = unpicked_marks(corners + other, "unpicked-points")
    check(all(n >= 6 for n in dotted[:4]), f"each corner shows the dots of an unpicked point ({dotted[:4]})")
    check(not any(dotted[4:]), f"the rectangle not selected shows none ({dotted[4:]})")
    # Points > Color Unselected Points > Custom...: red from the chooser's
    # hex box dots the corners red.
    custom = open_submenu(open_menu("Points"), "Color Unselected Points")
    row = next((r for r in (custom or {}).get("rows", []) if r["label"].strip() == "Custom..."), None)
    if check(row is not None, "Points > Color Unselected Points offers Custom..."):
        click_node(row)
        chooser = tree_window("Color Option", what="Custom... opens the colour chooser")
        box = find_node(chooser or {}, id=1696, visible=True)
        if check(box is not None, "the chooser has its hex box"):
            click_node(box)
            settle()
            xdotool("key", "ctrl+a", "BackSpace")
            xdotool("type", "#FF0000")
            settle()
            click_node(find_node(tree_window("Color Option"), id=1))
            check(window_gone("Color Option"), "OK ends the colour chooser")
            red = unpicked_marks(corners, "red-points", bytes((255, 0, 0)))
            check(all(n >= 6 for n in red), f"each corner's dots are red now ({red})")
    else:
        close_menus()
    # A band around the top-left corner takes that point; the palette's
    # button deletes it.
    drag(vx + 135, vy + 105, vx + 165, vy + 135)
    wait_for(lambda t: "Selection: (" in status_text(t), 10, "the status bar shows the selected point")
    rect = palette_button_rect(DELETE_POINT)
    if check(rect is not None, "the palette has its delete-point button"):
        x, y, w, h = rect
        xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
        settle()
    screenshot(window, "corner-deleted")
    # Had no point been taken the button would have made its own tool current.
    after = select_move_rows()
    check(after.get("This Frame") is True, f"after the delete the point tool is still current ({after})")
    points = checked(open_menu("Points"))
    close_menus()
    check(points.get("Delete") is False, "the point was deleted, Points > Delete is not the tool")
    # Objects > Selection Scope > All Frames with the point tool current
    # chooses the point tool of all frames.
    scope = open_submenu(open_menu("Objects"), "Selection Scope")
    row = next((r for r in (scope or {}).get("rows", []) if r["label"].strip() == "All Frames"), None)
    if check(row is not None, "Objects > Selection Scope offers All Frames"):
        click_node(row)
        settle()
    else:
        close_menus()
    rows = select_move_rows()
    check(rows.get("All Frames") is True and rows.get("This Frame") is False,
          f"Selection Scope > All Frames makes Points > Select/Move > All Frames the tool ({rows})")
    check(objects_rows().get("Select/Move") is False, "Objects > Select/Move is not checked")
    # Objects > Select/Move: objects again.
    menu = open_menu("Objects")
    row = next((r for r in (menu or {}).get("rows", []) if r["label"].strip() == "Select/Move"), None)
    if check(row is not None, "the Objects menu offers Select/Move"):
        click_node(row)
        settle()
    check(objects_rows().get("Select/Move") is True, "Objects > Select/Move makes the object tool current")
    dotted = unpicked_marks(corners[1:], "objects-again", bytes((255, 0, 0)))
    check(not any(dotted), f"with objects again no point shows its dots ({dotted})")
    check(select_move_rows().get("This Frame") is False, "and the point tool is no longer checked")
close_without_saving(program, find_window(TITLE, 10) or window)
finish()
