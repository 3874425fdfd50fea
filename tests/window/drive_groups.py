#!/usr/bin/env python3
"""Grouping by clicks in the real program on an X server.

Opens a copy of a document of three shapes (a rectangle, a circle above it
and a triangle on top, in two key frames), clicks the rectangle, Shift+clicks
the triangle and presses Ctrl+G: the circle between them goes below the new
group (Ctrl+Alt+G before it finds no group and says so; after it, the group
alone greys Add to Group). Ctrl+A and Ctrl+Alt+G move the circle into the group as its lowest
member; Ctrl+Z takes that back and a second Ctrl+Alt+G is saved. (A click
cannot pick the circle: it lies inside the group's bounding rectangle, which
answers the click.)
On the score's effects page (Shift+F3) the new group's row has a grey box
with a grey minus and, closed, a black plus; a click on it lists the two
members, a second click closes it.
Each saved document must hold the group the step leaves, and the stage must
equal `pellwick render` of it. Last, P on the group asks which member to
select (the members listed topmost first): a click on a member's row leaves
that member selected and the property window shows it, smaller than the
group, in a drawn shape's window; Convert to Button refuses the member with
its message; Delete then leaves the group with the
other two. P then closes the window; asked again, Esc on the member
chooser opens the group's own window. While the movie plays the window is
away and P opens none; when play stops it opens again as P opens it (asking
for a member). A click beside the shapes gives the empty window, which P
closes and opens again. A copy of the group pasted beside it, Ctrl+A and
Ctrl+Alt+G ask which group: "Select Group" lists both and its picture
shows the group chosen fitted into the button on the movie's background;
Escape leaves both groups as they were.

Usage: drive_groups.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import re
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)

# The fill colours of the three shapes, as the render shows them.
RECTANGLE = (0x33, 0x66, 0xCC)
CIRCLE = (0xEE, 0x88, 0x33)
TRIANGLE = (0x33, 0xAA, 0x55)


def inside(png, colour):
    """A point of the render well inside the visible part of a colour: the
    one whose 7x7 neighbourhood is all that colour, nearest their centre."""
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


def click(point, shift=False):
    x, y = STAGE[0] + point[0], STAGE[1] + point[1]
    xdotool("mousemove", str(x), str(y))
    settle(0.3)
    if shift:
        xdotool("keydown", "shift")
    xdotool("click", "1")
    if shift:
        xdotool("keyup", "shift")
    settle(0.5)


def keys(*sequence):
    for key in sequence:
        xdotool("key", key)
        settle(0.5)
    xdotool("mousemove", "1279", "1023")


def groups(document):
    """Per key frame of the main movie: its number of objects and the member
    count of each group among them."""
    text = open(document, encoding="latin-1").read()
    out = []
    for part in text.split("\n$kf$\n")[1:]:
        shown = int(part.split("\n$nsh$\n", 1)[1].split("\n", 1)[0])
        members = [int(p.split("\n", 1)[0]) for p in part.split("\n$ngi$\n")[1:]]
        out.append((shown, members))
    return out


document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
original = render(document, 1, "original")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
check(stage_shows(window, original, "start"), "the stage shows the document's first frame")
STAGE = stage_position(os.path.join(WORK, "start.png"), original)
if STAGE is None:
    sys.exit(1)

# 1. The rectangle and the triangle by clicks, then Ctrl+G: the circle that
# lay between them goes below the group.
rectangle, triangle = inside(original, RECTANGLE), inside(original, TRIANGLE)
check(rectangle is not None and triangle is not None, f"the render shows the shapes ({rectangle}, {triangle})")
click(rectangle)
click(triangle, shift=True)
# Two shapes and no group among them: Add to Group refuses with its message.
keys("ctrl+alt+g")
check(answer_message("No group was selected. Select the group to be added to and all objects to add to the group.",
                     "Ctrl+Alt+G without a group") is not None, "Ctrl+Alt+G without a group says so")
keys("ctrl+g")
# The new group alone is too few for Add to Group.
entry = menu_entry(read_tree(), "Objects", "Add to Group") or {}
check(entry.get("enabled") is False, f"Add to Group is greyed with only the group selected ({entry})")
save_by_keys(document)
grouped_counts = groups(document)
check(grouped_counts == [(2, [2]), (2, [2])], f"Ctrl+G: the circle and a group of two in each key frame "
      f"({grouped_counts})")
grouped = render(document, 1, "grouped")
check(stage_shows(window, grouped, "grouped-stage"), "Ctrl+G: the stage equals its render")

# The score's effects page: the group's row carries a box, grey with a grey
# minus, a black plus while closed. A click on it lists the two members, a
# second click closes it again.
GREY = bytes((128, 128, 128))


def group_box(name):
    """The score's group box, the minus and plus drawn, and the rows that show a name."""
    w, h, p = read_ppm(screenshot(score, name))
    at = lambda x, y: p[(y * w + x) * 3:(y * w + x) * 3 + 3]
    box = next(((x, y) for y in range(h - 9) for x in range(w - 9)
                if all(at(x + i, y) == GREY and at(x + i, y + 8) == GREY and at(x, y + i) == GREY for i in range(9))),
               None)
    if box is None:
        return None, None, None, 0
    x, y = box
    # A row is drawn over the list's empty grey: its name cell is white or highlighted.
    empty = at(x + 100, h - 30)
    named = sum(1 for row in range(6) if at(x + 100, y - 5 + 19 * row + 9) != empty)
    return box, at(x + 3, y + 4), at(x + 4, y + 2), named


shown = score_effects_page()
score = find_window("Effects", timeout=5)
if check(shown is not None and score is not None, "Shift+F3 shows the score's effects page"):
    box, minus, plus, named = group_box("score-group")
    check(box is not None and minus == GREY and plus == b"\0\0\0" and named == 2,
          f"the closed group's row: a grey box, grey minus, black plus, 2 rows ({box}, {minus}, {plus}, {named})")
    for shown, rows in ((False, 4), (True, 2)):
        if box is None:
            break
        xdotool("mousemove", "--window", score, str(box[0] + 4), str(box[1] + 4), "click", "1")
        settle()
        box, minus, plus, named = group_box("score-group-open" if rows == 4 else "score-group-closed")
        check(box is not None and (plus == b"\0\0\0") == shown and named == rows,
              f"a click on the box {'closes' if shown else 'opens'} the group: {rows} rows ({plus}, {named})")
    chord(window, "shift+F3")
    window_gone("Effects")

# 2. A Shift+click on the circle, now below the group, then Ctrl+Alt+G and
# Ctrl+Z (a save drops the undo history, so it comes after).
circle = inside(grouped, CIRCLE)
check(circle is not None, f"the circle shows below the group ({circle})")
keys("ctrl+a", "ctrl+alt+g")
check(save_by_keys(document) and groups(document) == [(1, [3]), (1, [3])],
      f"Ctrl+Alt+G adds the circle to the group ({groups(document)})")
keys("ctrl+z")
# The save after Ctrl+G left nothing else to undo: a change to save shows
# that Ctrl+Z took back Add to Group.
check(save_by_keys(document), "Ctrl+Z after Ctrl+Alt+G leaves a change to save")
undone_counts = groups(document)
check(undone_counts == grouped_counts, f"Ctrl+Z takes Add to Group back ({undone_counts})")
check(stage_shows(window, grouped, "undone-stage"), "Ctrl+Z: the stage shows the grouped frame")

# 3. Again, after Ctrl+A, saved: the circle is the group's third member in
# both key frames.
keys("ctrl+a", "ctrl+alt+g")
save_by_keys(document)
added_counts = groups(document)
check(added_counts == [(1, [3]), (1, [3])], f"Ctrl+Alt+G: one group of three in each key frame ({added_counts})")
added = render(document, 1, "added")
check(stage_shows(window, added, "added-stage"), "Ctrl+Alt+G: the stage equals its render")

# 4. P with the group alone selected asks which member: a click on a member's
# row selects it in place of the group, and the property window, titled by
# the selection, names the member. The release of that click is no stage
# click: the member stays selected.
def properties_title(tree):
    node = find_node(tree, **{"class": "PellwickProperties", "visible": True})
    return node["title"] if node else None


keys("ctrl+a", "p")
chooser = tree_window("Select Which Shape ", what="P on a group asks which member to select")
if chooser is not None:
    member_rows = [r for n in find_nodes(chooser, **{"class": "SysTreeView32"}) for r in n.get("rows", [])]
    labels = [r["label"] for r in member_rows]
    # The first group of the movie is named G1; its members keep their
    # names, listed topmost first.
    check(labels == ["G1", "S3", "S1", "S2"], f"the tree holds the group G1 and its three members, topmost first ({labels})")
    if len(member_rows) == 4:
        group_name, member = labels[0], labels[1]
        click_node(member_rows[1])
        check(window_gone("Select Which Shape "), "a click on a member's row ends the choice")
        # The member's own window (a drawn shape's), not the group's.
        title = wait_for(lambda t: properties_title(t) == "Shape " + member, 10)
        check(title is not None, f"the property window opens for the member {member} ({properties_title(read_tree())})")
        settle()
        check((properties_title(read_tree()) or "").endswith(" " + member), "the member stays selected")
        # A member picked inside its group cannot become a button: said, and
        # nothing changes (the counts after Delete below show it).
        menu_command("Objects", "Convert to Button")
        check(answer_message("It is not possible to make this conversion to a button because the selection is inside "
                             "a group. The alternative is to ungroup, make the conversion, regroup.",
                             "Convert to Button on a member says why not") is not None,
              "Convert to Button on a group's member is refused with its message")
        # Copy refuses a member too.
        keys("ctrl+c")
        check(answer_message("Not yet working for group items.", "Ctrl+C on a member says why not") is not None,
              "Ctrl+C on a group's member is refused with its message")
        # Delete: in this key frame the group keeps the other two, and the
        # stage shows what was saved.
        chord(window, "Delete")
        settle()
        save_by_keys(document)
        deleted_counts = groups(document)
        check(deleted_counts == [(1, [2]), (1, [3])], f"Delete takes the member out of the group ({deleted_counts})")
        deleted = render(document, 1, "deleted")
        check(stage_shows(window, deleted, "deleted-stage"), "Delete: the stage equals its render")
        # A click on the group again: the window follows with the group.
        click(inside(deleted, RECTANGLE))
        title = wait_for(lambda t: (properties_title(t) or "").endswith(" " + group_name) and properties_title(t), 10)
        check(title is not None, f"a click on the group shows the group's properties ({properties_title(read_tree())})")

        # 5. P toggles: it closes the open window; asked again, Esc on the
        # member chooser keeps the group selected and opens the group's own.
        keys("p")
        check(wait_for(lambda t: properties_title(t) is None, 10) is not None, "P closes the open property window")
        keys("p")
        if check(find_window("Select Which Shape ") is not None, "P on the group asks again which member"):
            keys("Escape")
            check(window_gone("Select Which Shape "), "Esc ends the choice")
            title = wait_for(lambda t: properties_title(t) == "Group " + group_name, 10)
            check(title is not None, f"without a pick the group's own window opens ({properties_title(read_tree())})")
        # While the movie plays the window is away and P neither opens nor
        # closes it: when play stops it opens again as P opens it, asking
        # for a member of the group first. The stop keeps the frame the
        # player reached: only on the first key frame is the group still
        # selected.
        menu_command("Play", "Play in Internal Player")
        check(wait_for(lambda t: properties_title(t) is None, 10) is not None, "while playing the window is away")
        keys("p")
        check(properties_title(read_tree()) is None, "P while playing opens no property window")
        keys("Escape")
        settle()
        if re.search(r"Key frame 1(?![\d,])", status_text()):
            check(find_window("Select Which Shape ") is not None,
                  "after play the window opens again by asking for a member")
            keys("Escape")
            title = wait_for(lambda t: properties_title(t) == "Group " + group_name, 10)
            check(title is not None, f"after play the group's window is back ({properties_title(read_tree())})")
        else:
            print(f"the player stopped past the first key frame ({status_text()}): the reopening is not seen")
        # Nothing selected: the window follows to the empty one, which P
        # closes and opens again.
        click((4, 4))  # the frame's corner, away from every shape
        check(wait_for(lambda t: properties_title(t) == "Nothing Selected", 10) is not None,
              f"a click beside the shapes shows the empty window ({properties_title(read_tree())})")
        keys("p", "p")
        check(properties_title(read_tree()) == "Nothing Selected", "P twice with nothing selected: closed, then the empty window")


def group_picture(chooser):
    """The picture button's drawn part on its background colour: the
    background, and the drawn extent and start against the button's size."""
    node = find_node(chooser, id=1110)
    width, _, data = read_ppm(screenshot("root", "select-group"))
    x, y, w, h = node["rect"]
    pixel = lambda px, py: data[(py * width + px) * 3:(py * width + px) * 3 + 3]
    corner = pixel(x + 2, y + 2)
    ink = [(px - x, py - y) for py in range(y + 2, y + h - 2) for px in range(x + 2, x + w - 2)
           if pixel(px, py) != corner]
    if not ink:
        return corner, None
    left, top = min(p[0] for p in ink), min(p[1] for p in ink)
    wide, tall = max(p[0] for p in ink) + 1 - left, max(p[1] for p in ink) + 1 - top
    fits = lambda extent, start, size: abs(extent - 0.7 * size) <= 3 and abs(start - 0.225 * size) <= 3
    return corner, fits(wide, left, w) or fits(tall, top, h)


# 6. Two groups selected: Add to Group asks which one.
keys("ctrl+a", "ctrl+c", "ctrl+v", "ctrl+a", "ctrl+alt+g")
chooser = tree_window("Select Group", what="Ctrl+Alt+G on two groups asks which")
if chooser is not None:
    listed = [r["label"] for r in (find_node(chooser, id=1108) or {}).get("rows", [])]
    check(len(listed) == 2, f"Select Group lists both groups ({listed})")
    w, _, data = read_ppm(original)
    background = data[(2 * w + 2) * 3:(2 * w + 2) * 3 + 3]
    corner, fitted = group_picture(chooser)
    check(corner == background and fitted, f"its picture shows the group fitted on the movie's background "
          f"({corner.hex()}, {background.hex()}, {fitted})")
    keys("Escape")
    check(window_gone("Select Group"), "Escape ends the choice")
    save_by_keys(document)
    counts = groups(document)
    check(sorted(len(m) for _, m in counts) == [1, 2], f"Escape leaves the two groups apart ({counts})")

close_without_saving(program, window)
finish()
