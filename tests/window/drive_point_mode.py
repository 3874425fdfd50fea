#!/usr/bin/env python3
"""Working on points stays on points: with Points > Select/Move > This Frame
chosen, every corner of a rectangle shows the dots of an unpicked point,
red after Points > Color Unselected Points > Custom...; a corner taken in a band and removed with the
palette's delete-point button, the point tool is still the one checked in
the Points menu; Objects > Selection Scope > All Frames then chooses the
point tool of all frames; Objects > Select/Move goes back to objects.
Then, nothing selected, each tool of the Points menu on the saved outlines
and Ctrl+Z after it: Delete refuses a triangle's corner, Add drags the point
it puts in, Add Curve bends an edge and leaves nothing to undo, Move Point,
Append to Line disabled, Delete on a corner and on a control point;
Get Position then Set Position, neither with two points; Delete over a
corner of each outline keeps the triangle's and says so once, in All Frames
over a copied key frame too, and a flip in All Frames over one key frame is
listed as a step of all frames; Ctrl+A with the point tool of all frames
leaves the point tool of this frame; last, rectangles
dragged up-left, over one pixel, with Shift, a five-pointed star, and
Select Same Color and Ctrl+I over everything selected; Delete over
everything saves no definitions, Ctrl+Z brings them back; on a blank key
frame the point tool is not taken up, and Single Step there still labels
the step bar.

Usage: drive_point_mode.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)
DOCUMENT = write_scenes_document(os.path.join(WORK, "points.zev"), [("A", 1)])
TITLE = "points.zev - Pellwick"
PRIMITIVES, DELETE_POINT = "primitive", "delpoint"

program, window = open_document(DOCUMENT)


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
    """F10, then as many Rights as menus stand before `top` at once (a Right
    a time when that did not show it); its drop-down."""
    bar = [w for w in find_nodes(read_tree()) if "menu" in w]
    items = bar[0]["menu"] if bar else []
    tops = [m["text"] for m in items]
    if not check(top in tops, f"the menu bar has {top} ({tops})"):
        return None
    want = [i["text"] for i in items[tops.index(top)]["items"]]

    def shown(tree):
        return next((m for m in shown_menus(tree) if menu_labels(m) == want), None)
    xdotool("mousemove", "1279", "1023")
    settle()
    xdotool("key", "F10")
    settle()
    if tops.index(top):
        xdotool("key", *["Right"] * tops.index(top))
    menu = wait_for(shown, 1)
    for _ in range(len(tops) if menu is None else 0):
        xdotool("key", "Right")
        menu = wait_for(shown, 1)
        if menu:
            break
    check(menu is not None, f"the {top} menu opens")
    return menu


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
    # Resting there need not open it; a click does.
    if not submenu(read_tree()):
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


def outlines():
    """Ctrl+S; the saved outlines of the key frame, per shape its vertices
    as (kind, x, y, control x, control y): "$pl$" ends a straight segment,
    "$ps$" a curve."""
    check(save_by_keys(DOCUMENT), "Ctrl+S saves the document")
    with open(DOCUMENT) as f:
        words = f.read().split("\n")
    shapes = []
    for at, word in enumerate(words):
        if word != "$nv$":
            continue
        vertices, i = [], at + 2
        while len(vertices) < int(words[at + 1]) and i < len(words):
            tag, values, i = words[i], {}, i + 1
            while i + 1 < len(words) and words[i] not in values and words[i] in ("$p$", "$x$", "$y$", "$xc$", "$yc$"):
                values[words[i]], i = words[i + 1], i + 2
            vertices.append((tag, *(values.get(k) for k in ("$x$", "$y$", "$xc$", "$yc$"))))
        shapes.append(vertices)
    return shapes


def definitions():
    """The number of definitions the saved document lists."""
    with open(DOCUMENT) as f:
        return int(re.search(r"\n\$nsp\$\n(\d+)\n", f.read()).group(1))


def choose(top, label):
    """The entry `label` of the bar's menu `top`, clicked."""
    menu = open_menu(top)
    row = next((r for r in (menu or {}).get("rows", []) if r["label"].strip() == label), None)
    if check(row is not None, f"the {top} menu offers {label}"):
        click_node(row)
        settle()
    else:
        close_menus()


def undo_enabled():
    edit = menu_entry(read_tree(), "Edit") or {}
    return next((i["enabled"] for i in edit.get("items", []) if i["text"] == "Undo"), None)


def undone():
    """Ctrl+Z; the outlines saved after it."""
    xdotool("key", "ctrl+z")
    settle()
    return outlines()


def click(x, y):
    xdotool("mousemove", str(x), str(y), "click", "1")
    settle()


LINE, CURVE = "$pl$", "$ps$"


def edit_points(vx, vy):
    """The point tools of the Points menu with nothing selected: the saved
    outlines after each, and after Ctrl+Z."""
    click(vx + 800, vy + 150)
    before = outlines()
    square, triangle = before if len(before) == 2 else ([], [])
    if not check(len(square) == 4 and len(triangle) == 3, f"a square and a triangle are saved ({before})"):
        return
    choose("Points", "Delete")
    xdotool("mousemove", str(vx + 300), str(vy + 220), "click", "1")
    check(answer_message("Point cannot be deleted.", "Points > Delete on a triangle's corner says "
                         "\"Point cannot be deleted.\"") is not None, "a triangle keeps its corners")
    # The press that adds the point drags it.
    choose("Points", "Add")
    drag(vx + 500, vy + 120, vx + 500, vy + 100)
    added = outlines()
    check(added == [square[:1] + [(LINE, "50", "-21", None, None)] + square[1:], triangle],
          f"Points > Add puts a point in the top edge, dragged 20 px up ({added})")
    once = undone()
    check(once[0][1] == (LINE, "50", "-1", None, None), f"Ctrl+Z takes back the drag ({once})")
    check(undone() == before, "a second Ctrl+Z takes back the point")
    # A bend empties the history: nothing before it can be undone.
    choose("Points", "Add Curve")
    drag(vx + 550, vy + 170, vx + 580, vy + 170)
    curved = outlines()
    bent = [square[:2] + [(CURVE, "100", "99", "130", "49")] + square[3:], triangle]
    check(curved == bent, f"Points > Add Curve bends the right edge, its control point dragged 30 px ({curved})")
    check(undo_enabled() is False, "after Add Curve Edit > Undo is disabled")
    check(undone() == bent, "and Ctrl+Z leaves the curve")
    choose("Points", "Move Point")
    drag(vx + 450, vy + 220, vx + 440, vy + 230)
    moved = outlines()
    check(moved == [bent[0][:3] + [(LINE, "-10", "109", None, None)], triangle],
          f"Points > Move Point moves a corner 10 px left and down ({moved})")
    check(undone() == bent, "Ctrl+Z puts the moved corner back")
    # Only closed outlines: nothing for Append to Line to extend.
    append = menu_entry(read_tree(), "Points", "Append to Line") or {}
    check(append.get("enabled") is False, f"Points > Append to Line is disabled ({append})")
    # A square may lose one corner; a click on a control point straightens its curve.
    choose("Points", "Delete")
    click(vx + 450, vy + 120)
    check(outlines() == [bent[0][1:], triangle], "Points > Delete takes the square's corner")
    check(undone() == bent, "Ctrl+Z puts it back")
    click(vx + 580, vy + 170)
    check(outlines() == [square, triangle], "Points > Delete on the control point straightens the curve")
    check(undo_enabled() is False, "and empties the history")
    set_position(vx, vy, square, triangle)
    rectangles(vx, vy, [square, triangle])


def set_position(vx, vy, square, triangle):
    """Points > Set Position... on the square's lower left corner, taken in
    a band: 1201 refused, then the corner where the new numbers put it."""
    entry = open_submenu(open_menu("Points"), "Select/Move")
    row = next((r for r in (entry or {}).get("rows", []) if r["label"].strip() == "This Frame"), None)
    if not check(row is not None, "Points > Select/Move > This Frame again"):
        return close_menus()
    click_node(row)
    settle()
    # Get Position on the upper left corner: Set Position on the lower left
    # one then offers the corner read, once.
    drag(vx + 435, vy + 105, vx + 465, vy + 135)
    choose("Points", "Get Position...")
    got = tree_window("Get Point Position", what="Points > Get Position... shows the point")
    read = [(find_node(got or {}, id=i) or {}).get("text") for i in (1127, 1128)]
    click_node(find_node(got or {}, id=1))
    check(window_gone("Get Point Position"), "Close ends Get Point Position")
    drag(vx + 435, vy + 205, vx + 465, vy + 235)
    choose("Points", "Set Position...")
    dialog = tree_window("Set Point Position", what="Points > Set Position... opens its dialog")
    shown = [find_node(dialog or {}, id=i) for i in (1134, 1133, 1131, 1132)]
    if not check(all(shown) and [e["text"] for e in shown[2:]] == read and read[0] == shown[0]["text"] and
                 float(read[1]) == float(shown[1]["text"]) - 100,
                 f"Set Position offers the corner read 100 above ({read}, {[e and e['text'] for e in shown]})"):
        return
    x, y = (float(e["text"]) for e in shown[:2])
    retype(shown[2], "1201")
    click_node(find_node(dialog, id=1))
    check(answer_message("Enter a number between -500 and 1200.", "a new X of 1201 is refused") is not None,
          "a new X of 1201 is refused")
    dialog = tree_window("Set Point Position", what="the dialog stays open after the refusal")
    retype(find_node(dialog, id=1131), "10")
    retype(find_node(dialog, id=1132), "20")
    click_node(find_node(dialog, id=1))
    check(window_gone("Set Point Position"), "OK ends the dialog")
    corner = (LINE, f"{10 - x:g}", f"{99 + 20 - y:g}", None, None)
    placed = outlines()
    check(placed == [square[:3] + [corner], triangle], f"OK puts the corner at (10, 20) ({placed})")
    check(undone() == [square, triangle], "Ctrl+Z puts it back")
    choose("Points", "Set Position...")
    dialog = tree_window("Set Point Position", what="Set Position again")
    shown = [(find_node(dialog or {}, id=i) or {}).get("text") for i in (1134, 1133, 1131, 1132)]
    check(shown[:2] == shown[2:], f"after OK the point itself is offered again ({shown})")
    xdotool("key", "Escape")
    check(window_gone("Set Point Position"), "Esc ends the dialog")
    # With two points taken neither position command is offered.
    drag(vx + 435, vy + 105, vx + 565, vy + 135)
    tree = read_tree()
    offered = [(menu_entry(tree, "Points", e) or {}).get("enabled") for e in ("Get Position...", "Set Position...")]
    check(offered == [False, False], f"two points taken: Get Position and Set Position are disabled ({offered})")
    # Delete on a band over the triangle's top corner and the square's
    # upper left one: the square loses its corner, the triangle keeps all
    # three, and one message says so; Ctrl+Z puts the corner back.
    drag(vx + 290, vy + 110, vx + 460, vy + 135)
    xdotool("key", "Delete")
    refused = "One or more points could not be deleted."
    check(answer_message(refused, f"Delete says \"{refused}\"") is not None, "Delete refuses the triangle's corner")
    check(outlines() == [square[1:], triangle], "Delete takes the square's corner, the triangle keeps its own")
    check(not any(find_node(w, text=refused) for w in read_tree()["windows"] if w["visible"]), "the message shows once")
    check(undone() == [square, triangle], "Ctrl+Z puts the square's corner back")
    scoped_delete(vx, vy, square, triangle)


def scoped_delete(vx, vy, square, triangle):
    """The same band and Delete in All Frames over a copy of the key frame:
    both triangles keep their corners and the message still shows once."""
    choose("Frames", "Add Copy of Frame")
    if not check(outlines() == [square, triangle] and key_frames() == 2, "Add Copy of Frame: a second key frame"):
        return
    if not all_frames_scope():
        return
    check(select_move_rows().get("All Frames") is True, "the point tool of all frames is current")
    drag(vx + 290, vy + 110, vx + 460, vy + 135)
    xdotool("key", "Delete")
    # This frame is changed first, then the question; Yes goes on with the
    # other frame, whose triangle refuses too.
    refused = "One or more points could not be deleted."
    check(answer_message(refused, "Delete in all frames refuses the triangle's corner") is not None,
          f"Delete in all frames says \"{refused}\"")
    check(answer_message("Are you sure you want to change other frames?", "then asks about the other frame",
                         key="y") is not None, "Delete in all frames asks about the other frame")
    check(not any(find_node(w, text=refused) for w in read_tree()["windows"] if w["visible"]),
          "the message shows once for both key frames")
    check(outlines() == [square[1:], triangle], "the square loses the corner, the triangle keeps its own")
    check(undone() == [square, triangle], "one Ctrl+Z puts the corner back")
    choose("Frames", "Delete Frame")
    answer_message("Are you sure you want to delete frame(s)?", "Delete Frame asks first", key="y")
    check(outlines() == [square, triangle] and key_frames() == 1, "Delete Frame leaves the one key frame")
    # All Frames over the one key frame left: a flip there is listed as a
    # step of all frames, and its row takes it back.
    choose("Objects", "Select/Move")
    click(vx + 500, vy + 170)
    all_frames_scope()
    xdotool("key", "ctrl+alt+h")
    settle()
    menu_command("Edit", "Undo History...")
    history = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and find_node(w, id=476)), None), 10,
                       what="Edit > Undo History... opens")
    rows = (find_node(history, id=476) or {}).get("rows", []) if history else []
    check([r.get("label") for r in rows[:1]] == ["Flip (global)"],
          f"a flip in All Frames over one key frame is a step of all frames ({[r.get('label') for r in rows[:2]]})")
    if rows and rows[0].get("label", "").startswith("Flip"):
        click_node(rows[0])
        settle()
        check(outlines() == [square, triangle], "its history row takes the flip back")
    elif history:
        xdotool("key", "Escape")
        settle()
    # Ctrl+A with the point tool of all frames: the scope goes back to this
    # frame and the point tool of this frame is current after it.
    menu = open_submenu(open_menu("Points"), "Select/Move")
    row = next((r for r in (menu or {}).get("rows", []) if r["label"].strip() == "All Frames"), None)
    if check(row is not None, "Points > Select/Move offers All Frames"):
        click_node(row)
        settle()
        check(select_move_rows().get("All Frames") is True, "the point tool of all frames is chosen")
        xdotool("key", "ctrl+a")
        settle()
        rows = select_move_rows()
        check(rows.get("This Frame") is True and rows.get("All Frames") is False,
              f"after Ctrl+A the point tool of this frame is current ({rows})")
    else:
        close_menus()


def all_frames_scope():
    """Objects > Selection Scope > All Frames, clicked; whether it was offered."""
    scope = open_submenu(open_menu("Objects"), "Selection Scope")
    row = next((r for r in (scope or {}).get("rows", []) if r["label"].strip() == "All Frames"), None)
    if not check(row is not None, "Objects > Selection Scope offers All Frames"):
        close_menus()
        return False
    click_node(row)
    settle()
    return True


def key_frames():
    """Key frames in the document last saved."""
    with open(DOCUMENT) as f:
        return f.read().split("\n").count("$kf$")


def rectangles(vx, vy, shapes):
    """The rectangle tool once more: dragged up and to the left, over one
    pixel, and square with Shift held at the press."""
    def relative(outline):
        x0, y0 = float(outline[0][1]), float(outline[0][2])
        return [(float(v[1]) - x0, float(v[2]) - y0) for v in outline]

    check(palette_drawer_pick(PRIMITIVES, "Rectangle"), "the rectangle tool from the shapes drawer")
    drag(vx + 700, vy + 300, vx + 640, vy + 260)
    saved = outlines()
    check(len(saved) == 3 and relative(saved[2]) == [(0, 0), (-60, 0), (-60, -40), (0, -40)],
          f"a rectangle dragged up and left starts at the press, then the release's x ({saved[2:]})")
    check(palette_drawer_pick(PRIMITIVES, "Rectangle"), "the rectangle tool again")
    drag(vx + 800, vy + 300, vx + 801, vy + 301)
    check(len(outlines()) == 3, "a drag of one pixel each way draws nothing")
    check(palette_drawer_pick(PRIMITIVES, "Rectangle"), "the rectangle tool a third time")
    xdotool("keydown", "shift")
    drag(vx + 800, vy + 300, vx + 830, vy + 290)
    xdotool("keyup", "shift")
    settle()
    saved = outlines()
    check(len(saved) == 4 and relative(saved[3]) == [(0, 0), (30, 0), (30, -30), (0, -30)],
          f"Shift at the press makes it a square, its side the release's x ({saved[3:]})")
    # A five-pointed star over 100 x 100: ten points, the first two at about
    # (61.2, 34.5) and (97.6, 34.5) of the box, the last at its top middle.
    check(palette_drawer_pick(PRIMITIVES, "Star"), "the star tool from the shapes drawer")
    star = tree_window("Star Shape", what="the star tool asks for its points")
    check(find_node(star or {}, text="5") is not None, "the Star Shape dialog offers 5 points")
    xdotool("key", "Return")
    check(window_gone("Star Shape"), "Return takes the 5")
    drag(vx + 700, vy + 400, vx + 800, vy + 500)
    saved = outlines()
    points = relative(saved[4]) if len(saved) == 5 else []
    quoted = zip((points[1], points[9]), ((36.4, 0), (-11.2, -34.5))) if len(points) == 10 else None
    near = quoted is not None and all(abs(a - b) < 0.2 for p, q in quoted for a, b in zip(p, q))
    check(near, f"the star's points ({points})")
    check(objects_rows().get("Select/Move") is True, "after the star Objects > Select/Move is the tool again")
    # The star just drawn is selected; every shape has its colour.
    choose("Objects", "Select Same Color")
    same = re.search(r"Selection: .*H=[0-9.]+", status_text(read_tree()))
    xdotool("key", "ctrl+a")
    settle()
    every = re.search(r"Selection: .*H=[0-9.]+", status_text(read_tree()))
    check(same is not None and every is not None and same.group(0) == every.group(0),
          f"Select Same Color takes every shape of the star's colour ({same and same.group(0)})")
    # Everything selected, Ctrl+I leaves nothing selected and nothing to invert.
    xdotool("key", "ctrl+i")
    settle()
    tree = read_tree()
    invert = menu_entry(tree, "Objects", "Invert Selection") or {}
    check("Selection:" not in status_text(tree) and invert.get("enabled") is False,
          f"Ctrl+A then Ctrl+I selects nothing ({status_text(tree)!r}, {invert})")
    # Deleted, the shapes' definitions are used no more: the save drops them;
    # Ctrl+Z brings both back.
    drawn = outlines()
    xdotool("key", "ctrl+a", "Delete")
    settle()
    check(outlines() == [] and definitions() == 0, f"after Delete the save holds no definitions ({definitions()})")
    check(undone() == drawn and definitions() == len(drawn), f"Ctrl+Z brings back the shapes ({definitions()})")
    # On a blank key frame the point tool is not taken up.
    choose("Frames", "Add Blank Frame")
    entry = open_submenu(open_menu("Points"), "Select/Move")
    row = next((r for r in (entry or {}).get("rows", []) if r["label"].strip() == "This Frame"), None)
    if check(row is not None, "Points > Select/Move > This Frame on the blank frame"):
        click_node(row)
        settle()
    rows = select_move_rows()
    check(rows.get("This Frame") is False, f"on a blank key frame the point tool is not taken up ({rows})")
    # Stepping onto it: nothing to tween, the step bar still counts.
    choose("Play", "Single Step")
    bar = wait_for(lambda t: find_node(t, text=" Single Step") and find_node(t, text=" Key frame 2"), 10)
    check(bar is not None, "Single Step on the blank key frame: the step bar shows key frame 2")
    tween = wait_for(lambda t: (find_node(t, id=285) or {}).get("text") == " Tween  0", 10)
    check(tween is not None, f"the step bar reads tween 0 ({(find_node(read_tree(), id=285) or {}).get('text')!r})")
    xdotool("key", "Escape")
    check(wait_for(lambda t: not find_node(t, text=" Single Step"), 10) is not None, "Escape ends stepping")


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
    all_frames_scope()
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
    edit_points(vx, vy)
close_without_saving(program, find_window(TITLE, 10) or window)
finish()
