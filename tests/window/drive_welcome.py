#!/usr/bin/env python3
"""The welcome window the start-up shows, on a real X server: its web view
loads "intro.html" at the page's size with the buttons lined up under it,
the "Animation missing?" hint stays hidden, the help button opens the
browser note in the Help window, and Close leaves the main window usable.
Started again with the main window's saved place at the screen's right
edge, narrower than the welcome window: the welcome window stands in the
middle of the screen, and a dialog centred on the main window stays whole
on the screen too.

Usage: drive_welcome.py PELLWICK XVFB_DIR WORK_DIR DOCUMENT.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_driver  # noqa: E402
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, DOCUMENT = sys.argv[1:5]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
window_driver.CLOSE_WELCOME = False

document = os.path.join(WORK, "welcome.zev")
shutil.copy(DOCUMENT, document)
program = Program(document)
welcome = tree_window("Welcome", timeout=30, what="the start-up shows the welcome window")


def page(tree):
    window = next((w for w in tree["windows"] if w["title"] == "Welcome"), None)
    view = next((n for n in find_nodes(window) if "page" in n), None) if window else None
    return (view, window) if view and not view["page"]["loading"] and view["page"]["contentSize"][1] > 0 else None


loaded = wait_for(page, timeout=30, what="the welcome window's web view loads its page") if welcome else None
if loaded:
    view, welcome = loaded
    check(view["page"]["url"].endswith("/intro.html"), f"the page is the program's intro.html ({view['page']['url']})")
    vx, vy, vw, vh = view["rect"]
    check((vw, vh) == (636 + 22, 222 + 3), f"the web view takes the page's size and a margin ({vw}x{vh})")
    close = find_node(welcome, id=1)
    replay = find_node(welcome, id=1596)
    tutorials = find_node(welcome, id=30230)
    hint = find_node(welcome, id=158)
    helper = find_node(welcome, id=1674)
    cx, cy, cw, ch = close["rect"]
    check(abs(cx + cw - (vx + vw)) <= 8 and 0 < cy - (vy + vh) <= 12,
          f"Close sits under the web view's right edge ({close['rect']} under {view['rect']})")
    check(replay["rect"][1] == cy and tutorials["rect"][1] == cy and tutorials["rect"][0] < replay["rect"][0] < cx,
          "Tutorials, Replay and Close stand in one row")
    check(helper["rect"][0] < vx + 10 and helper["rect"][1] >= vy + vh, "the help button stays at the left, below")
    check(hint is None or not hint["visible"], "the Animation missing? hint is hidden at start-up")
    # A page loaded may paint a moment later.
    painted = None
    for attempt in range(40):
        shot = screenshot(find_window("Welcome", 5), "welcome")
        if where(shot, bytes((0xDF, 0xE8, 0xF4))):
            painted = shot
            break
        time.sleep(0.3)
    check(painted is not None, "the page's animation area is drawn")
    if painted:
        time.sleep(0.7)
        later = screenshot(find_window("Welcome", 5), "welcome-later")
        check(read_ppm(later)[2] != read_ppm(painted)[2], "the page's ball moves")
    click_node(replay)
    check(wait_for(page, timeout=30) is not None, "Replay loads the page again")
    click_node(helper)
    helped = tree_window("Help", timeout=20, what="the help button opens the Help window")
    if helped:
        def help_page(tree):
            window = next((w for w in tree["windows"] if w["title"] == "Help"), None)
            node = next((n for n in find_nodes(window) if "page" in n), None) if window else None
            return node["page"] if node and not node["page"]["loading"] and node["page"]["contentSize"][1] > 0 else None
        shown = wait_for(help_page, timeout=30, what="the Help window loads its page")
        if shown:
            # A first start's level is the HTML5 one: its note.
            check(shown["url"].replace("%20", " ").endswith("/Browser Issues/windowssecurity_html5.htm"),
                  f"the help is the HTML5 browser note ({shown['url']})")
        xdotool("key", "Escape")
        check(wait_for(lambda tree: all(w["title"] != "Help" for w in tree["windows"])) is not None,
              "Escape closes the Help window")
    click_node(find_node(tree_window("Welcome"), id=1))
    check(window_gone("Welcome", 15), "Close ends the welcome window")
window = program.wait_window("welcome.zev - Pellwick", timeout=20)
if check(window is not None, "the main window is there"):
    chord(window, "ctrl+d")
    check(tree_window("Dependencies", timeout=20) is not None, "the main window takes commands after the welcome")
    xdotool("key", "Escape")
    window_gone("Dependencies")
    close_without_saving(program, window)
else:
    program.process.kill()
    print(program.end()[1])


def inside_screen(rect, what):
    x, y, w, h = rect
    return check(x >= 0 and y >= 0 and x + w <= SCREEN[0] and y + h <= SCREEN[1],
                 f"{what} lies whole on the {SCREEN[0]} x {SCREEN[1]} screen ({rect})")


# The main window's place saved at the right edge of the screen.
SCREEN = (1280, 1024)
with open(os.path.join(CONFIG, "pellwick", "registry.reg"), "a") as f:
    f.write('\n[HKEY_CURRENT_USER\\Software\\HarrowfieldDesigns\\Pellwick\\MainWinPos]\n'
            + "".join(f'"{name}"=dword:{value:08x}\n'
                      for name, value in (("saved", 1), ("show", 1), ("left", 680), ("top", 100),
                                          ("right", 1280), ("bottom", 700))))
program = Program(document)
welcome = tree_window("Welcome", timeout=30, what="the start-up shows the welcome window again")
if welcome:
    x, y, w, h = welcome["rect"]
    inside_screen(welcome["rect"], "the welcome window")
    check(abs(x + w / 2 - SCREEN[0] / 2) <= 1, f"the welcome window stands in the middle of the screen ({x}, {w})")
    click_node(find_node(welcome, id=1))
    check(window_gone("Welcome", 15), "Close ends the welcome window")
window = program.wait_window("welcome.zev - Pellwick", timeout=20)
if check(window is not None, "the main window is there"):
    frame = tree_window("welcome.zev - Pellwick", timeout=10)
    check(frame is not None and frame["rect"][0] == 680, f"the main window keeps its place ({frame and frame['rect']})")
    check(menu_command("File", "Object/Script Library..."), "the File menu opens the object library")
    browse = tree_window("Personal Object/Script Library", timeout=20, what="the browse window opens")
    if browse:
        inside_screen(browse["rect"], "the browse window, wider than the main window")
        xdotool("key", "Escape")
        window_gone("Personal Object/Script Library")
    close_without_saving(program, window)
else:
    program.process.kill()
    print(program.end()[1])
finish()
