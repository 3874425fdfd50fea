#!/usr/bin/env python3
"""The Scenes palette on a real X server, used as a user uses it.

Opens a document of three scenes (A with key frame A1, B with B1 and B2, C
with C1), shows the palette with Shift+F2, clicks scene C in its tree and
its Up button: Ctrl+S then saves C before B, its key frame with it. The
Delete button with every scene selected is refused. Then a scene D is added,
renamed to Dee in place, moved up and scene C deleted, each step saved in its
order; Ctrl+Z after each takes back just that step (the deletion is final)
and Ctrl+Y makes it again. Shift+F2 again closes the palette, and the
document opened again lists the scenes in the saved order. The navigation bar's scene button: hidden in the HTML5 style as
it starts, shown after Preferences' OK with "Include on Navigation Toolbar"
checked, hidden again once it is unchecked.

Usage: drive_scenes.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)


document = write_scenes_document(os.path.join(WORK, "scenes.zev"), [("A", 1), ("B", 2), ("C", 1)])


def save_and_read():
    """Ctrl+S, then the saved scenes (name, frame count) and key frame names."""
    save_by_keys(document)
    saved = open(document, "rb").read().replace(b"\r", b"").decode("latin-1")
    scenes = re.findall(r"\$sce\$\n\$n\$\n([^\n]*)\n\$s\$\n(\d+)\n", saved)
    frames = re.findall(r"\$kf\$\n\$n\$\n([^\n]*)\n", saved)
    return [(n, int(c)) for n, c in scenes], frames


def at(du_x, du_y):
    """A point of the palette given in dialog units (base units 7 by 15), below its 27-pixel caption."""
    return str(4 + du_x * 7 // 4), str(27 + du_y * 15 // 8)


def palette_node():
    settle()
    return next((w for w in (read_tree() or {"windows": []})["windows"] if w["title"] == "Scenes" and w["visible"]),
                None)


def tree_rows():
    """The scene rows of the palette's tree (the root left out)."""
    return [r for r in (find_node(palette_node(), id=1330) or {}).get("rows", []) if r["value"] != "0"]


def scene_rows():
    return [r["label"] for r in tree_rows()]


def click_row(label):
    """A plain click on a scene's label (the text starts about 40 pixels into the row)."""
    row = next(r for r in tree_rows() if r["label"] == label)
    x, y, w, h = row["rect"]
    xdotool("mousemove", str(x + 44), str(y + h // 2), "click", "1")
    settle()


def press(button):
    """A click on one of the palette's buttons."""
    click_node(find_node(palette_node(), id=button))
    settle()


def main_keys(*keys):
    xdotool("mousemove", "--window", window, "600", "150", "click", "1")
    settle()
    for key in keys:
        xdotool("key", key)
        settle()


def edit_scenes(palette):
    """Add, rename, move and delete through the palette, each step saved;
    Ctrl+Z after each takes back just that step and Ctrl+Y makes it again."""
    def step(what, expected, before):
        scenes, _ = save_and_read()
        check(scenes == expected, f"{what}: saved as {expected} ({scenes})")
        main_keys("ctrl+z")
        check(scene_rows() == [n for n, _ in before], f"Ctrl+Z takes back {what} ({scene_rows()})")
        main_keys("ctrl+y")
        scenes, _ = save_and_read()
        check(scenes == expected, f"Ctrl+Y makes {what} again ({scenes})")

    start = [("A", 1), ("C", 1), ("B", 2)]
    click_row("A")
    press(1769)  # add
    if check(tree_window("Add Scene", 15, "the add button asks for the scene's name") is not None,
             "the Add Scene window shows"):
        settle()
        xdotool("type", "D")
        xdotool("key", "Return")
        check(window_gone("Add Scene"), "Return closes the Add Scene window")
    added = start + [("D", 1)]
    step("adding D", added, start)

    # The new scene is the current one: a click on its label makes it the
    # only one selected and edits the name.
    click_row("D")
    screenshot(palette, "scenes-renaming")
    edit = find_node(palette_node(), **{"class": "Edit"})
    if check(edit is not None, "a click on the current scene's label opens an edit box over it"):
        xdotool("type", "Dee")
        xdotool("key", "Return")
        settle()
    renamed = start + [("Dee", 1)]
    step("renaming D to Dee", renamed, added)

    press(1328)  # Up
    moved = [("A", 1), ("C", 1), ("Dee", 1), ("B", 2)]
    step("moving Dee up", moved, renamed)

    # The rename and the move, one after the other: two Ctrl+Z take back
    # both, two Ctrl+Y make both again.
    main_keys("ctrl+z", "ctrl+z")
    check(scene_rows() == [n for n, _ in added], f"two Ctrl+Z take back the move and the rename ({scene_rows()})")
    main_keys("ctrl+y", "ctrl+y")
    scenes, _ = save_and_read()
    check(scenes == moved, f"two Ctrl+Y make the rename and the move again ({scenes})")

    click_row("C")
    press(1338)  # Delete
    if check(find_window("Pellwick", timeout=10) is not None, "Delete asks whether to delete the scene"):
        settle()
        tree = read_tree()
        question = next((w for w in tree["windows"] if w["title"] == "Pellwick" and w["visible"]), None)
        main = next((w for w in tree["windows"] if w["title"].endswith(" - Pellwick") and w["visible"]), None)
        if question and main:
            qx, qy, qw, qh = question["rect"]
            mx, my, mw, mh = main["rect"]
            check(abs(qx + qw // 2 - (mx + mw // 2)) <= 40 and abs(qy + qh // 2 - (my + mh // 2)) <= 40,
                  f"the question stands over the middle of the main window ({question['rect']} / {main['rect']})")
        xdotool("key", "y")
        settle()
    scenes, frames = save_and_read()
    check(scenes == [("A", 1), ("Dee", 1), ("B", 2)], f"deleting C: saved without it ({scenes})")
    check(len(frames) == 4 and frames[0] == "A1" and frames[2:] == ["B1", "B2"] and "C1" not in frames,
          f"C's key frame goes with it ({frames})")
    # A deletion is final: Ctrl+Z takes back neither it nor the move before it.
    main_keys("ctrl+z")
    check(scene_rows() == ["A", "Dee", "B"], f"Ctrl+Z after the deletion changes nothing ({scene_rows()})")


program, window = open_document(document)

# A click first, so the key goes to the main window even when it maps late.
xdotool("mousemove", "--window", window, "600", "150", "click", "1")
settle()
xdotool("key", "shift+F2")
palette = find_window("Scenes", timeout=15)
if check(palette is not None, "Shift+F2 shows the Scenes palette"):
    settle()
    palette = find_window("Scenes", timeout=5)
    screenshot(palette, "scenes")
    # The tree's rows (17 pixels each): the root, then A, B and C indented.
    xdotool("mousemove", "--window", palette, "50", str(40 + 3 * 17), "click", "1")
    settle()
    # Up: the button at 64,25 (18 by 13 units).
    xdotool("mousemove", "--window", palette, *at(64 + 9, 25 + 6), "click", "1")
    settle()
    screenshot(palette, "scenes-after-up")
    xdotool("mousemove", "--window", window, "600", "150", "click", "1")  # the main window's keys
    settle()
    scenes, frames = save_and_read()
    check(scenes == [("A", 1), ("C", 1), ("B", 2)], f"Up moves scene C before B ({scenes})")
    check(frames == ["A1", "C1", "B1", "B2"], f"C's key frame moves with it ({frames})")

    # Every scene selected (Ctrl+click adds B and A): Delete is refused.
    for row in (1, 3):
        xdotool("mousemove", "--window", palette, "50", str(40 + row * 17), "keydown", "ctrl", "click", "1",
                "keyup", "ctrl")
        settle()
    xdotool("mousemove", "--window", palette, *at(64 + 9, 95 + 6), "click", "1")
    refusal = find_window("Pellwick", timeout=10)
    if check(refusal is not None, "Delete with every scene selected shows a message"):
        settle()
        xdotool("key", "Return")
        settle()
    xdotool("mousemove", "--window", window, "600", "150", "click", "1")
    settle()
    scenes, frames = save_and_read()
    check(len(scenes) == 3 and len(frames) == 4, f"nothing was deleted ({scenes} {frames})")

    edit_scenes(palette)

    xdotool("key", "shift+F2")
    settle()
    check(window_gone("Scenes"), "Shift+F2 again closes it")

    # The order the palette made is the document's when it is opened again.
    close_without_saving(program, window)
    program, window = open_document(document)
    xdotool("mousemove", "--window", window, "600", "150", "click", "1")
    settle()
    xdotool("key", "shift+F2")
    if check(find_window("Scenes", timeout=15) is not None, "Shift+F2 shows the palette of the opened document"):
        check(scene_rows() == ["A", "Dee", "B"], f"the opened document lists A, Dee, B ({scene_rows()})")
        xdotool("key", "shift+F2")
        settle()
        window_gone("Scenes")



def scene_button_shown():
    """Whether the navigation bar's scene button (922) is shown, the program settled."""
    settle()
    main = next((w for w in read_tree()["windows"] if w["title"] == "scenes.zev - Pellwick"), None)
    return any(n["visible"] for n in find_nodes(main, id=922)) if main else None


def toolbars_ok(check_scenes):
    """File > Preferences..., the Toolbars page's scenes icon box set as asked, OK."""
    xdotool("mousemove", "--window", window, "600", "150", "click", "1")
    settle()
    xdotool("key", "F10")
    popup = wait_for(lambda t: next((w for w in t["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                     and any(r["label"] == "Preferences..." for r in w.get("rows", []))), None),
                     10, "F10 opens the File menu with Preferences...")
    if not popup:
        return
    click_node(next(r for r in popup["rows"] if r["label"] == "Preferences..."))
    prefs = tree_window("Preferences", 15, "File > Preferences... shows the Preferences window")
    row = next((r for r in (find_node(prefs, id=30310) or {}).get("rows", []) if r["label"] == "Toolbars"), None)
    if not check(row is not None, "the Preferences list names Toolbars"):
        return
    click_node(row)
    box = wait_for(lambda t: find_node(next((w for w in t["windows"] if w["title"] == "Preferences"), None),
                                       id=1822, visible=True), 10, "the Toolbars page shows its scenes icon box")
    if box and box["checked"] != check_scenes:
        click_node(box)
        wait_for(lambda t: (find_node(next((w for w in t["windows"] if w["title"] == "Preferences"), None),
                                      id=1822) or {}).get("checked") == check_scenes, 10)
    ok = find_node(tree_window("Preferences"), text="OK", **{"class": "Button"})
    if check(ok is not None, "the Preferences window has OK"):
        click_node(ok)
        window_gone("Preferences")


check(scene_button_shown() is False, "the HTML5 style starts without the scene button on the navigation bar")
toolbars_ok(True)
check(scene_button_shown() is True, "Preferences with the scenes icon checked shows the scene button")
toolbars_ok(False)
check(scene_button_shown() is False, "unchecking the scenes icon hides the scene button again")

close_without_saving(program, window)
finish()
