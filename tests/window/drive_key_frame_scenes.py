#!/usr/bin/env python3
"""The Key Frames palette's scene chooser on a real X server.

A document of three scenes (A with key frame A1, B with B1 and B2, C with
C1): Ctrl+K shows the palette with a scene list naming every scene, the
current one chosen, and, under the root "Key frames", the current scene's
key frames only, the frame
marker after A1's label. Scene C picked from the list by the mouse shows
C1 with the marker; closed and opened again, the palette still has C
chosen. A picture imported from A1 "to end of scene" lands in A alone
and one Ctrl+Z takes it out. A click on A1 in the Movie Overview, whose root is the document,
makes scene A current: the
palette shows A chosen and A1 marked. The navigation bar's First Key Frame
in scene C goes to C's first key frame, its Last Key Frame on A's only one
stays there. A document of one scene gets the palette without the list; Frames
> Next Frame, clicked in the menu, moves the marker to the second row.
Its 40 key frames do not fit the palette: scrolled down by the wheel, a
click on a row far down makes that key frame current and the list stays
where it was, the clicked row shown with the marker; K there adds a copy
after it, and A1's go-to A40, saved, names A40's new place. In a document with
frame groups, G (holding A2 and group H, which holds A3) is a closed row
under the root; opened by their boxes, H sits under G and A3 under H; a
plain click on G leaves it the only chosen row and, like a click on the
root, moves no frame; a click on A3 makes it current.

Usage: drive_key_frame_scenes.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
# Asked where a new object goes, as a new user is.
start(PELLWICK, XVFB_DIR, WORK, settings={"bAddToMovieMsg": 1})

PALETTE, CHOOSER, LIST = "Key Frames", 1807, 1330


def palette():
    return wait_for(lambda t: next((w for w in t["windows"] if w["title"] == PALETTE and w["visible"]), None), 20,
                    "Ctrl+K shows the Key Frames palette")


def chooser_rows(node):
    combo = find_node(node, id=CHOOSER) if node else None
    return combo, [(r["label"], r["selected"]) for r in (combo or {}).get("rows", [])]


def frame_labels(node):
    """The key frames' rows: the root row ("Key frames", depth 0) left out."""
    tree = find_node(node, id=LIST) if node else None
    return [r["label"] for r in (tree or {}).get("rows", []) if r["value"] != "0"]


def marked_rows(name):
    """The labels of the palette's rows with the frame marker drawn after them."""
    node = palette()
    tree = find_node(node, id=LIST) if node else None
    if not tree:
        return []
    tx, ty, tw, th = tree["rect"]
    points = [(x, y) for x, y in where(screenshot("root", name), FRAME_MARKER)
              if tx <= x < tx + tw and ty <= y < ty + th]
    out = []
    for top, bottom in bands(points):
        for r in tree.get("rows", []):
            x, y, w, h = r["rect"]
            if y <= top and bottom < y + h:
                out.append(r["label"])
    return out


def marked_once(name, label):
    """Waits for the marker on the row `label` alone (a loaded machine paints late)."""
    return wait_for(lambda t: marked_rows(name) == [label], 15) is not None


def toggle_palette(window):
    xdotool("mousemove", "--window", window, "600", "150", "click", "1")
    settle()
    chord(window, "ctrl+k")
    settle()


def shapes_per_key_frame(path):
    return [int(n) for n in re.findall(r"\n\$nsh\$\n(\d+)\n", open(path).read())]


def import_to_scene_end(path):
    """From A1, a picture imported to the end of the scene lands in scene A
    alone; one Ctrl+Z takes it out."""
    picture = os.path.join(WORK, "dot.png")
    subprocess.run(["convert", "-size", "4x4", "xc:#FF0000", picture], check=True, timeout=30)
    # The main window's menu, from a click on its stage.
    xdotool("mousemove", "--window", window, "600", "150", "click", "1")
    settle()
    menu_command("File", "Import Image...")
    if not (type_into_prompt("Import Image Graphic", picture, "File > Import Image... asks for a picture")
            and add_to_movie("Current frame to end of scene")):
        return
    save_by_keys(path)
    check(shapes_per_key_frame(path) == [1, 0, 0, 0],
          f"the picture lands in scene A's key frame only ({shapes_per_key_frame(path)})")
    chord(window, "ctrl+z")
    settle()
    save_by_keys(path)
    check(shapes_per_key_frame(path) == [0] * 4, f"one Ctrl+Z takes it out ({shapes_per_key_frame(path)})")


three = write_scenes_document(os.path.join(WORK, "three.zev"), [("A", 1), ("B", 2), ("C", 1)])
program, window = open_document(three)
toggle_palette(window)
node = palette()
combo, rows = chooser_rows(node)
check(rows == [("A", True), ("B", False), ("C", False)], f"the scene list names every scene, A chosen ({rows})")
shown = frame_labels(node)
roots = [r["label"] for r in (find_node(node, id=LIST) or {}).get("rows", []) if r["value"] == "0"]
check(roots == ["Key frames"], f"the list's root reads Key frames ({roots})")
check(any("A1" in r for r in shown) and not any("B1" in r or "C1" in r for r in shown),
      f"the palette lists scene A's key frames only ({shown})")
check(marked_once("marker-a1", shown[0] if shown else "A1"), f"A1's row carries the frame marker ({marked_rows('marker-a1')})")
import_to_scene_end(three)
if combo is not None:
    screenshot("root", "key-frame-scenes")
    x, y, w, h = combo["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
    settle()
    entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                     for r in n.get("rows", []) if r["label"] == "C"), None), 10,
                     "a click on the scene list drops it down")
    if entry is not None:
        click_node(entry)
        settle()
        node = palette()
        shown = frame_labels(node)
        check(chooser_rows(node)[1][2] == ("C", True) and any("C1" in r for r in shown) and
              not any("A1" in r for r in shown), f"picking C shows its key frame ({chooser_rows(node)[1]}, {shown})")
        check(shown and marked_once("marker-c1", shown[0]), f"the marker is after C1 ({marked_rows('marker-c1')})")
        # Add Copy of Frame to End grows the current scene, not the first.
        xdotool("mousemove", "--window", window, "600", "150", "click", "1")
        settle()
        chord(window, "ctrl+End")
        settle()
        save_by_keys(three)
        saved = open(three).read().split("\n")
        counts = [(saved[i + 2], saved[i + 4]) for i, tag in enumerate(saved) if tag == "$sce$"]
        names = [saved[i + 2] for i, tag in enumerate(saved) if tag == "$kf$"]
        check(counts == [("A", "1"), ("B", "2"), ("C", "2")] and names == ["A1", "B1", "B2", "C1", "C1"],
              f"Ctrl+End in scene C adds the copy of C1 at the end of C ({counts}, {names})")
        # The navigation bar's First Key Frame goes to C's first, not the movie's.
        click_node(find_node(read_tree(), id=111))
        settle()
        rows = chooser_rows(palette())[1]
        check(rows and rows[2] == ("C", True) and marked_once("marker-c-first", "C1"),
              f"First Key Frame in scene C stays in C ({rows}, {marked_rows('marker-c-first')})")
        toggle_palette(window)
        check(window_gone(PALETTE, 10), "Ctrl+K again closes the palette")
        toggle_palette(window)
        rows = chooser_rows(palette())[1]
        check(rows and rows[2] == ("C", True), f"opened again, the list has C chosen ({rows})")
        # A click on A1's row of the Movie Overview goes to a frame of
        # another scene: scene A becomes current and the palette follows.
        xdotool("mousemove", "--window", window, "600", "150", "click", "1")
        settle()
        chord(window, "alt+F3")
        overview = tree_window("Movie Overview", what="Alt+F3 opens the Movie Overview")
        row = overview and wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "SysTreeView32"})
                                                    for r in n.get("rows", []) if r["label"].strip() == "A1"), None),
                                    15, "the overview lists A1")
        if row:
            top = [r["label"] for n in find_nodes(tree_window("Movie Overview"), **{"class": "SysTreeView32"})
                   for r in n.get("rows", [])][:2]
            check(top == ["three.zev", "Main movie"], f"the overview's root is the document, then Main movie ({top})")
            click_node(row)
            settle()
            node = wait_for(lambda t: (lambda p: p if p and chooser_rows(p)[1][:1] == [("A", True)] else None)(
                next((w for w in t["windows"] if w["title"] == PALETTE and w["visible"]), None)), 15)
            check(node is not None and frame_labels(node) == ["A1"],
                  f"A1 chosen in the overview makes scene A current in the palette ({node and chooser_rows(node)[1]})")
            close_by_caption("Movie Overview")  # it lies over the palette
            check(marked_once("marker-a1-again", "A1"), f"and A1 carries the marker ({marked_rows('marker-a1-again')})")
            # Scene A's one key frame is its last: Last Key Frame stays there.
            click_node(find_node(read_tree(), id=112))
            settle()
            rows = chooser_rows(palette())[1]
            check(rows[:1] == [("A", True)] and marked_once("marker-a1-last", "A1"),
                  f"Last Key Frame in scene A of one key frame stays on A1 ({rows})")
close_without_saving(program, window)

one = write_scenes_document(os.path.join(WORK, "one.zev"), [("A", 40)])
# A1 holds a frame action that goes to the last key frame, A40.
GO_TO_LAST = "$go$\n$bf$\n1\n$st$\n1\n$bp$\n0\n$bn$\n0\n$kf$\n{}\n"
with open(one) as f:
    text = f.read()
with open(one, "w") as f:
    f.write(text.replace("$nsh$\n0\n", "$nsh$\n0\n" + GO_TO_LAST.format(39), 1))
program, window = open_document(one)
# The palette left open at the end comes back open at the start.
node = wait_for(lambda t: next((w for w in t["windows"] if w["title"] == PALETTE and w["visible"]), None), 5)
if node is None:
    toggle_palette(window)
    node = palette()
check(node is not None and chooser_rows(node)[0] is None and len(frame_labels(node)) == 40,
      f"with one scene the palette has no scene list ({node and frame_labels(node)})")
labels = frame_labels(node) if node else []
if len(labels) == 40:
    check(marked_once("marker-first", labels[0]), f"the first key frame's row carries the marker ({marked_rows('marker-first')})")
    # The main window takes the menu keys.
    xdotool("mousemove", "--window", window, "600", "150", "click", "1")
    settle()
    if check(menu_by_clicks("Frames", "Next Frame"), "Frames > Next Frame is clicked"):
        check(marked_once("marker-second", labels[1]),
              f"the marker moves to the second key frame's row ({marked_rows('marker-second')})")
        check(frame_labels(palette()) == labels, "the rows keep their labels, no mark in the text")

    def shown_rows():
        tree = find_node(palette(), id=LIST)
        x, y, w, h = tree["rect"]
        return [r for r in tree["rows"] if r["rect"][1] >= y and r["rect"][1] + r["rect"][3] <= y + h]

    x, y, w, h = find_node(palette(), id=LIST)["rect"]
    for _ in range(6):
        xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "5")
    scrolled = wait_for(lambda t: shown_rows()[0]["label"] != labels[0], 10)
    # The first step shows before the last: the rows once all six are taken.
    settle()
    rows = shown_rows()
    if check(scrolled is not None and len(rows) > 3, f"the wheel scrolls the palette ({[r['label'] for r in rows]})"):
        target = rows[-2]
        click_node(target)
        settle()
        check(marked_once("marker-far", target["label"]) and shown_rows()[0]["label"] == rows[0]["label"],
              f"a click on {target['label']} marks it and the list stays where it was "
              f"({[r['label'] for r in shown_rows()]}, marked {marked_rows('marker-far-shown')})")
        # With the keyboard still in the palette, F10 and Alt+F open the main window's menus.
        # Each key right after a click on a row the palette has not marked:
        # leaving the menus before may give the keyboard back to the main
        # window. The target is marked again after.
        for keys, first, row in (("F10", None, None), ("alt+f", "File", rows[-3]["label"]), (None, None, target["label"])):
            if row:
                click_node(next((r for r in shown_rows() if r["label"] == row), None) or {"rect": [0, 0, 0, 0]})
                settle()
            if not keys:
                break
            if first is None:
                xdotool("key", keys)
                shown = wait_for(lambda t: shown_menus(t), 10)
            else:
                # Alt held until the menu has shown, as a user holds it, and
                # let go: the menu stays open.
                xdotool("keydown", "alt")
                xdotool("key", keys.split("+")[1])
                wait_for(lambda t: shown_menus(t), 10)
                xdotool("keyup", "alt")
                shown = settled_find(shown_menus)
            tops = [i["text"] for w in find_nodes(read_tree()) if "menu" in w for i in w["menu"]]
            check(shown and (first is None or menu_labels(shown[0]) == [i["text"] for i in next(
                w for w in find_nodes(read_tree()) if "menu" in w)["menu"][tops.index(first)]["items"]]),
                  f"{keys} in the Key Frames palette opens the main window's menu ({shown and menu_labels(shown[0])})")
            for _ in range(3):
                if not shown_menus(read_tree()):
                    break
                xdotool("key", "Escape")
                settle()
        # K adds a copy of that key frame after it: A40 moves one on, and the
        # go-to follows it there.
        xdotool("mousemove", "--window", window, "600", "150", "click", "1")
        settle()
        chord(window, "k")
        settle()
        saved = open(one).read().replace("\r", "") if save_by_keys(one) else ""
        check(saved.count("$kf$\n$n$\n") == 41 and GO_TO_LAST.format(40) in saved,
              f"after K the saved go-to names A40's new place, key frame 41 ({saved.count('$kf$' + chr(10) + '$n$')} "
              f"key frames, {saved[saved.find('$go$'):saved.find('$go$') + 50]!r})")
close_without_saving(program, window)

def write_grouped_document(path):
    """One scene: A1, frame group G holding A2 and group H, H holding A3, then A4."""
    write_scenes_document(path, [("A", 6)])
    text = open(path).read()
    frames = ["A1", ("G", -1), ("A2", 1), ("H", 1), ("A3", 3), ("A4", -1)]
    records = "".join(
        f"$gf$\n$n$\n{f[0]}\n$g$\n{f[1]}\n" if f[0] in "GH" else
        f"$kf$\n$n$\n{f[0] if isinstance(f, tuple) else f}\n$g$\n{f[1] if isinstance(f, tuple) else -1}\n"
        "$t$\n-1\n$tu$\n0\n$sl$\n0\n$ss$\n0\n$nsh$\n0\n" for f in frames)
    head = text[:text.index("$kf$\n")]
    open(path, "w").write(head + records + "$end$\n")
    return path


def palette_rows():
    """(label, depth, selected) of the palette's rows shown, the root's too."""
    tree = find_node(palette(), id=LIST)
    return [(r["label"], int(r["value"]), r["selected"]) for r in (tree or {}).get("rows", [])]


def click_row(label, on_box=False):
    """A click on a row's label, or on its open/close box."""
    tree = find_node(palette(), id=LIST)
    row = next(r for r in tree["rows"] if r["label"] == label)
    x, y, w, h = row["rect"]
    left = x + int(row["value"]) * 16
    xdotool("mousemove", str(left + 8 if on_box else left + 30), str(y + h // 2), "click", "1")
    settle()


# Frame groups: their key frames hang under the group's row, a group within
# a group one level further in; a plain click on a group or on the root
# moves no frame, a click on a key frame deep inside makes it current.
program, window = open_document(write_grouped_document(os.path.join(WORK, "groups.zev")))
# Left open by the last document, the palette comes back with this one.
if wait_for(lambda t: next((w for w in t["windows"] if w["title"] == PALETTE and w["visible"]), None), 5) is None:
    toggle_palette(window)
rows = palette_rows()
check([(l, d) for l, d, _ in rows] == [("Key frames", 0), ("A1", 1), ("G", 1), ("A4", 1)],
      f"under the root: A1, the closed group G, A4 ({rows})")
if any(l == "G" for l, _, _ in rows):
    click_row("G", on_box=True)
    if any(l == "H" for l, _, _ in palette_rows()):
        click_row("H", on_box=True)
    rows = palette_rows()
    check([(l, d) for l, d, _ in rows] == [("Key frames", 0), ("A1", 1), ("G", 1), ("A2", 2), ("H", 2), ("A3", 3),
                                          ("A4", 1)], f"G opened holds A2 and H, H opened holds A3 ({rows})")
    before = re.search(r"Key frame \d+", status_text() or "")
    click_row("G")
    chosen = [l for l, _, s in palette_rows() if s]
    now = re.search(r"Key frame \d+", status_text() or "")
    check(chosen == ["G"] and before and now and now[0] == before[0],
          f"a plain click on G leaves it the only chosen row, the stage where it was ({chosen}, {now and now[0]})")
    click_row("Key frames")
    now = re.search(r"Key frame \d+", status_text() or "")
    check(now and before and now[0] == before[0], f"a click on the root moves no frame ({now and now[0]})")
    if any(l == "A3" for l, _, _ in palette_rows()):
        click_row("A3")
        chosen = [l for l, _, s in palette_rows() if s]
        check(chosen == ["A3"] and marked_once("marker-a3", "A3"),
              f"a click on A3 inside H makes it the chosen, current key frame ({chosen}, {marked_rows('marker-a3')})")
close_without_saving(program, window)
finish()
