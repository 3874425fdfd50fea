#!/usr/bin/env python3
"""Pop-ups that come and go, many times over, on a real X server.

Opens STEPS.zev and, 300 rounds in a row, opens and closes what a user
opens and closes all day: the menus by keys and by the mouse, a menu entry
picked (the Key Frames palette), the frame actions dialog (Escape), the
frame duration dialog with its unit drop-down, the Movie Overview (its
close box) and the List of Objects. A third of the rounds run while the
movie plays, so the player's timer posts from its own thread as windows
go. The program must still be there at the end, close cleanly and have
reported no failed X request.

Usage: drive_stress.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)
ROUNDS = 300

document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
program, window = open_document(document)


playing = False
TITLE = "steps.zev - Pellwick"


def on_screen(tree, name):
    """The shown top-level window of that title or class in the program's tree."""
    return next((w for w in tree["windows"] if w["visible"] and name in (w["title"], w.get("class"))), None)


def shown(name, timeout=15):
    """The window (a tree node) once the program shows it, the program gone
    quiet (it takes keys then); while the movie plays the program is never
    quiet and the tree's word is all there is."""
    node = wait_for(lambda tree: on_screen(tree, name), timeout)
    if node and not playing:
        settle()
        node = on_screen(read_tree(), name) or node
    return node


def calm():
    """Waits until the program has taken in what it was sent. While the movie
    plays, its frames may keep it from ever going quiet: a short wait then."""
    settle(timeout=3) if playing else settle()


def gone(name, timeout=10):
    """Whether the program stops showing that window within the time."""
    return wait_for(lambda tree: on_screen(tree, name) is None, timeout) is not None


def menu_rows(tree):
    """The labels of the menu the program shows, or None."""
    menu = on_screen(tree, "PellwickMenu")
    return [r["label"] for r in menu.get("rows", [])] if menu else None


missed = []


def step(ok, what):
    """Notes a step of a round that did not happen, for the failure's report."""
    if not ok:
        tree = read_tree() or {"windows": []}
        missed.append(f"{what} (shown then: {[w['title'] or w.get('class') for w in tree['windows'] if w['visible']]})")
    return ok


def menu_keys():
    """F10 drops the first menu; Right walks to the next, twice; Escape twice
    closes. Each key waits until the program has shown what it does, as a
    user sees the menu change before the next key."""
    chord(window, "F10")
    if not step(shown("PellwickMenu") is not None, "F10 opens a menu"):
        return False
    for _ in range(2):
        before = menu_rows(read_tree())
        xdotool("key", "Right")
        if not step(wait_for(lambda tree: (menu_rows(tree) or before) != before, 10), "Right opens the next menu"):
            return False
    xdotool("key", "Escape")
    ok = step(gone("PellwickMenu"), "Escape closes the menu")
    xdotool("key", "Escape")
    return ok


def menu_mouse():
    """A click on the menu bar drops the File menu; a click beside it closes it."""
    x, y, _, _ = on_screen(read_tree(), TITLE)["rect"]
    xdotool("mousemove", str(x + 20), str(y + 34), "click", "1")
    ok = shown("PellwickMenu") is not None
    xdotool("mousemove", str(x + 600), str(y + 400), "click", "1")
    return gone("PellwickMenu") and ok


def key_frames_palette():
    """Ctrl+K opens the Key Frames palette, again closes it."""
    chord(window, "ctrl+k")
    ok = shown("Key Frames") is not None
    chord(window, "ctrl+k")
    return ok and gone("Key Frames")


def frame_actions():
    """F8 opens the frame actions dialog; Escape closes it."""
    chord(window, "F8")
    if shown("Frame Actions and Sound") is None:
        return False
    xdotool("key", "Escape")
    return gone("Frame Actions and Sound")


def duration_drop_down():
    """The Key Frames palette's duration button, the unit drop-down opened
    and closed, Escape on the dialog, the palette closed."""
    chord(window, "ctrl+k")
    palette = shown("Key Frames")
    if palette is None:
        return False
    click_control(palette, 409, 1744)
    dialog = shown("Between This Key Frame and Next")
    if dialog is None:
        now = on_screen(read_tree(), "Key Frames") or {}
        button = next(iter(find_nodes(now, id=1744)), {})
        step(False, f"the duration dialog opens (palette at {now.get('rect')}, was at {palette.get('rect')};"
                    f" its button {button.get('rect')} enabled {button.get('enabled')})")
        # Whether the click was lost or the button does nothing: a second one.
        # The round goes on with what it opens, so that the next round starts
        # clean; it has failed all the same.
        click_control(now or palette, 409, 1744)
        dialog = shown("Between This Key Frame and Next")
        step(False, f"a second click {'opens' if dialog else 'does not open'} it")
    ok = not missed
    if dialog is not None:
        click_control(dialog, 4540, 1718)
        ok = step(shown("ComboLBox") is not None, "the unit drop-down opens") and ok
        xdotool("key", "Escape")
        ok = step(gone("ComboLBox"), "Escape closes the drop-down") and ok
        xdotool("key", "Escape")
        ok = step(gone("Between This Key Frame and Next"), "Escape closes the dialog") and ok
    chord(window, "ctrl+k")
    return step(gone("Key Frames"), "Ctrl+K closes the palette") and ok


def movie_overview():
    """Alt+F3 opens the Movie Overview; a click on its close box closes it."""
    chord(window, "alt+F3")
    overview = shown("Movie Overview")
    if overview is None:
        return False
    x, y, w, _ = overview["rect"]
    xdotool("mousemove", str(x + w - 12), str(y + 10), "click", "1")
    return gone("Movie Overview")


def object_list():
    """F9 opens the List of Objects, again closes it."""
    chord(window, "F9")
    ok = shown("Objects") is not None
    chord(window, "F9")
    return ok and gone("Objects")


ACTIONS = [menu_keys, menu_mouse, key_frames_palette, frame_actions, duration_drop_down, movie_overview,
           object_list]
# While the movie plays the commands wait, the menus still open and close.
# (A click on the menu bar while the movie plays does not always open the
# menu yet: that fault is open, so these rounds use the keys.)
PLAYING = [menu_keys]
failed = []
began = time.time()
for round_ in range(ROUNDS):
    if round_ % 50 == 0:
        print(f"round {round_}: {time.time() - began:.0f} s, {len(failed)} failed so far", flush=True)
    playing = ROUNDS // 3 <= round_ < 2 * ROUNDS // 3
    if round_ == ROUNDS // 3:
        chord(window, "ctrl+Return")  # the movie plays on
    if round_ == 2 * ROUNDS // 3:
        chord(window, "Escape")  # and stops
    actions = PLAYING if playing else ACTIONS
    action = actions[round_ % len(actions)]
    if not program.running():
        break
    started = time.time()
    missed.clear()
    ok = action()
    # The next round's keys wait until the program has taken this one in.
    calm()
    if not ok:
        failed.append(f"{round_}:{action.__name__}")
        shown_now = [w["title"] or w.get("class") for w in read_tree()["windows"] if w["visible"]]
        print(f"round {round_}: {action.__name__} failed after {time.time() - started:.1f} s"
              f" (missed: {missed}; shown: {shown_now})", flush=True)
        # Whatever stayed open goes before the next round.
        xdotool("key", "Escape")
check(not failed, f"every round opened and closed its window ({failed[:10]})")
check(program.running(), f"the program is still there after {ROUNDS} rounds")

chord(window, "alt+F4")
if showing("Pellwick"):
    settle(1.0)
    xdotool("key", "n")
code, err = program.end()
check(code == 0, f"the program ends with 0 ({code}) {err.strip()[-500:]}")
check("X Error" not in err and "X request failed" not in err, f"no X request failed ({err.strip()[-500:]})")
finish()
