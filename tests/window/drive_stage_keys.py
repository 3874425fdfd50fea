#!/usr/bin/env python3
"""The stage's bars, cursor and player keys as a new user meets them, on a
real X server.

- A new user's stage view has no scroll bars, so the wheel zooms.
- With the rectangle tool the drawing cross takes its light form over a dark
  shape and its own form again over the white stage.
- Plain Enter in the Tools palette and in the List of Key Frames starts the
  internal player on the movie, given a second key frame by K; the pointer over the playing stage says how to stop it;
  Escape stops it from the palette, Ctrl+Enter from the list; Alt+Enter in
  the palette plays in the stand-alone player (refused for an HTML5 style).

Usage: drive_stage_keys.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)

# Red, green and blue add up to 45: dark. The movie's white adds up to 765.
DARK = (10, 20, 15)
CURSOR_DRAW, CURSOR_DRAW_DARK = 377, 1031
HINT = "  To stop, press ESC."
# The Tools palette's buttons in their order.

svg = os.path.join(WORK, "dark.svg")
with open(svg, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="550" height="400" viewBox="0 0 550 400">'
            '<rect x="0" y="0" width="550" height="400" fill="#ffffff"/>'
            '<rect x="60" y="60" width="160" height="120" fill="#0a140f"/></svg>')
document = os.path.join(WORK, "dark.zev")
subprocess.run([PELLWICK, "import", svg, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)


def wait_status(test, what, timeout=15):
    """Waits until the status bar's text passes the test (a running player
    keeps the program from ever going idle, so no settle there)."""
    return check(wait_for(lambda t: test(status_text(t)), timeout) is not None,
                 f"{what} (status bar: {status_text()!r})")


def palette_button(name):
    rect = palette_button_rect(name)
    if rect:
        x, y, w, h = rect
        xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
        settle(0.3)
    return rect is not None


program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
settle(0.5)

# 1. No scroll bars for a new user: the wheel zooms in and out.
view = find_node(read_tree(), **{"class": "PellwickStage"})
check(view is not None and not find_nodes(view, **{"class": "ScrollBar"}),
      f"a new user's stage view shows no scroll bars ({[n['rect'] for n in find_nodes(view, **{'class': 'ScrollBar'})]})")
if view is not None:
    x, y, w, h = view["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    settle(0.2)
    xdotool("click", "4")
    wait_status(lambda s: "Zoom 200%" in s, "without a vertical bar the wheel zooms in")
    xdotool("click", "5")
    wait_status(lambda s: "Zoom 100%" in s, "and back out")

# 2. The rectangle tool's cross over the dark rectangle and over white.
check(palette_drawer_pick("primitive", "Rectangle"), "the shapes drawer gives the rectangle tool")
shot = screenshot(window, "stage")
dark = where(shot, bytes(DARK))
origin = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=ENV, capture_output=True,
                        text=True, timeout=20).stdout
geometry = dict(line.split("=", 1) for line in origin.split())
wx, wy = int(geometry["X"]), int(geometry["Y"])
if check(len(dark) > 1000, f"the stage shows the dark rectangle ({len(dark)} pixels)"):
    xs = sorted(p[0] for p in dark)
    ys = sorted(p[1] for p in dark)
    middle = (xs[len(xs) // 2], ys[len(ys) // 2])
    right = max(xs)
    for at, cursor, what in (((middle[0], middle[1]), CURSOR_DRAW_DARK, "over the dark rectangle the cross turns light"),
                             ((right + 60, middle[1]), CURSOR_DRAW, "over the white stage it is the cross again"),
                             ((middle[0] - 5, middle[1] + 5), CURSOR_DRAW_DARK, "and light again over the dark")):
        xdotool("mousemove", str(wx + at[0]), str(wy + at[1]))
        got = wait_for(lambda t: t.get("cursor") == cursor, 10)
        check(got is not None, f"{what} ({(read_tree() or {}).get('cursor')})")
    STAGE_POINT = (wx + right + 60, wy + middle[1])
else:
    STAGE_POINT = (wx + 300, wy + 300)


def playing(tree):
    return "Playing" in status_text(tree)


def stops_by_escape(what):
    """The pointer over the playing stage shows the hint; Escape stops."""
    xdotool("mousemove", str(STAGE_POINT[0]), str(STAGE_POINT[1]))
    time.sleep(0.1)
    xdotool("mousemove", str(STAGE_POINT[0] + 8), str(STAGE_POINT[1] + 4))
    wait_status(lambda s: s.startswith(HINT + " "), f"{what}: the pointer over the playing stage says how to stop")
    xdotool("key", "Escape")
    check(wait_for(lambda t: not playing(t), 15) is not None, f"{what}: Escape stops the player")
    settle(0.3)
    wait_status(lambda s: HINT not in s, f"{what}: and the hint goes with it")


# 3. Plain Enter in a floating window starts the internal player. A movie
# of one key frame has nothing to loop over: K adds a copy of it first.
xdotool("key", "k")
wait_status(lambda s: "Key frame 2" in s, "K adds a second key frame")
check(palette_button("select"), "the Tools palette shows its select button")
xdotool("key", "Return")
if check(wait_for(playing, 15) is not None, "Enter in the Tools palette starts the internal player"):
    stops_by_escape("the Tools palette")
# Alt+Enter there plays in the stand-alone player, which refuses an HTML5 style's movie.
check(palette_button("select"), "the Tools palette has the keyboard again")
xdotool("key", "alt+Return")
check(answer_message("Stand-alone Flash player can't display Html5 animation. Use Play in Web Browser.",
                     "Alt+Enter in the Tools palette asks for the stand-alone player") is not None and
      not playing(read_tree()), "Alt+Enter in the Tools palette plays in the stand-alone player, not the internal one")

def key_frames(tree):
    return next((w for w in tree["windows"] if w["visible"] and w["title"] == "Key Frames"), None)


def stops_by_keys(what):
    """The hint over the playing stage; Ctrl+Enter, which reaches the frame
    from every floating window, stops."""
    xdotool("mousemove", str(STAGE_POINT[0]), str(STAGE_POINT[1]))
    time.sleep(0.1)
    xdotool("mousemove", str(STAGE_POINT[0] + 8), str(STAGE_POINT[1] + 4))
    wait_status(lambda s: s.startswith(HINT + " "), f"{what}: the pointer over the playing stage says how to stop")
    xdotool("key", "ctrl+Return")
    check(wait_for(lambda t: not playing(t), 15) is not None, f"{what}: Ctrl+Enter stops the player")
    settle(0.3)


# The List of Key Frames opens with the keyboard on one of its buttons.
for keys, find, name in (("ctrl+k", key_frames, "the List of Key Frames"),):
    xdotool("mousemove", "1279", "1023")
    chord(window, keys)
    shown = wait_for(find, 10)
    if not check(shown is not None, f"{keys} shows {name}"):
        continue
    focus = find_node(read_tree(), focused=True)
    if not check(focus is not None and find_node(find(read_tree()), focused=True) is not None,
                 f"{name} has the keyboard ({focus and (focus['class'], focus.get('id'))})"):
        continue
    xdotool("key", "Return")
    if check(wait_for(playing, 15) is not None, f"Enter in {name} starts the internal player"):
        stops_by_keys(name)

close_without_saving(program, find_window("dark.zev - Pellwick", 10) or window)
finish()
