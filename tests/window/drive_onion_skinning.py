#!/usr/bin/env python3
""""Onion Skinning Properties" on a real X server, used as a user uses it.

`pellwick dialog 355 --show` opens with onion skinning on and two frames
each way. Each count has its spin: a click on the upper arrow of the first
adds one frame (3), on the lower arrow of the second takes one (1). "-4"
typed over the first count leaves "0" with the caret after it, so a typed
"7" gives "07"; 300 typed into the second stays 300 past the spin's range.
A click on "Onion Skinning" turns the counts and their spins off.

Then the program on five key frames of a red square, 100 pixels apart:
Options > Onion Skinning... on, three frames before and none after; from
the fourth key frame the stage shows the three before ever paler the
farther back they are, and not the fifth. File > Trace Image > Display
Image... lays a blue picture over the stage at half strength.

Usage: drive_onion_skinning.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)
ON, BEFORE, AFTER, BEFORE_SPIN, AFTER_SPIN = 1251, 1252, 1253, 1254, 1255

shown = ShownDialog(355, "Onion Skinning Properties")
for spin, edit in ((BEFORE_SPIN, BEFORE), (AFTER_SPIN, AFTER)):
    check(spin in shown.controls, f"the dialog has spin {spin} beside count {edit}")
    if spin in shown.controls:
        left, top, right, bottom = shown.controls[spin]["rect"]
        check(left >= shown.controls[edit]["rect"][2] - 2, f"spin {spin} stands right of its count")


def spin_arrow(spin, up):
    left, top, right, bottom = shown.controls[spin]["rect"]
    shown.click(spin, (right - left) // 2, (bottom - top) // 4 if up else 3 * (bottom - top) // 4)


def type_over(edit, text):
    """A double click on the count chooses it, then the keys replace it."""
    left, top, right, bottom = shown.controls[edit]["rect"]
    x, y = shown.offset[0] + (left + right) // 2, shown.offset[1] + (top + bottom) // 2
    xdotool("mousemove", "--window", shown.window, str(x), str(y), "click", "--repeat", "2", "1")
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "60", "--", text)
    settle()


if BEFORE_SPIN in shown.controls and AFTER_SPIN in shown.controls:
    spin_arrow(BEFORE_SPIN, True)
    spin_arrow(AFTER_SPIN, False)
    screenshot(shown.window, "onion-spins")
controls = shown.end()
check(controls.get(BEFORE, {}).get("text") == "3", f"the upper arrow adds a frame before ({controls.get(BEFORE)})")
check(controls.get(AFTER, {}).get("text") == "1", f"the lower arrow takes a frame after ({controls.get(AFTER)})")

shown = ShownDialog(355, "Onion Skinning Properties")
type_over(AFTER, "300")
type_over(BEFORE, "-4")
tree = tree_window("Onion Skinning Properties", 10)
before = find_node(tree, id=BEFORE) if tree else None
check(before is not None and before.get("text") == "0", f"-4 leaves 0, not 40 ({before and before.get('text')})")
xdotool("type", "--delay", "60", "7")
settle()
shown.click(ON, 5)
controls = shown.end()
check(controls.get(BEFORE, {}).get("text") == "07", f"the caret stood after the 0 ({controls.get(BEFORE)})")
check(controls.get(AFTER, {}).get("text") == "300", f"300 stays past the spin's range ({controls.get(AFTER)})")
for id in (BEFORE, AFTER, BEFORE_SPIN, AFTER_SPIN):
    check(controls.get(id, {}).get("enabled") is False, f"control {id} is off with onion skinning off")

# On the stage: five key frames of a red square, 100 pixels apart, with
# three frames before and none after, seen from the fourth. The three
# before show ever paler the farther back they are; the fifth is not drawn.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "window", "moving-square.zev"),
          encoding="latin-1", newline="") as f:
    square = f.read()
head, rest = square.split("$kf$", 1)
frame = "$kf$" + rest.split("$kf$", 1)[0]
frame = frame.replace("$t$\n-1\n", "$t$\n0\n", 1)
frames = [frame.replace("$gp$\n-1\n$x$\n0\n", f"$gp$\n-1\n$x$\n{100 * i}\n", 1) for i in range(5)]
check(frames[1] != frames[0], "the document's key frames stand 100 pixels apart")
squares = os.path.join(WORK, "squares.zev")
with open(squares, "w", encoding="latin-1", newline="") as f:
    f.write(head + "".join(frames) + "$end$\n")
program, window = open_document(squares)
menu_by_clicks("Options", "Onion Skinning...")
if tree_window("Onion Skinning Properties", 20, "Options > Onion Skinning... opens its window"):
    settle()
    # Off at first: the box turns it on, and the counts with it.
    click_node(find_node(tree_window("Onion Skinning Properties", 5), id=ON))
    settle()
    for edit, text in ((BEFORE, "3"), (AFTER, "0")):
        node = find_node(tree_window("Onion Skinning Properties", 5), id=edit)
        x, y, w, h = node["rect"]
        xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "--repeat", "2", "1")
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "60", text)
        settle()
    click_node(find_node(tree_window("Onion Skinning Properties", 5), id=1))
    check(window_gone("Onion Skinning Properties"), "OK closes Onion Skinning Properties")
    xdotool("mousemove", "--window", window, "300", "300", "click", "1")
    settle()
    menu_command("Play", "Single Step")
    for _ in range(3):
        xdotool("key", "greater")
        settle()
    xdotool("mousemove", "1279", "1023")
    settle()
    import numpy
    width, height, data = read_ppm(screenshot(window, "onion-stage"))
    pixels = numpy.frombuffer(data, numpy.uint8, width * height * 3).reshape(height, width, 3).astype(int)
    reds = (pixels[:, :, 0] == 255) & (pixels[:, :, 1] == pixels[:, :, 2]) & (pixels[:, :, 1] < 255)
    shades = {}
    for y, x in zip(*numpy.nonzero(reds)):
        shades.setdefault(int(pixels[y, x, 1]), []).append(int(x))
    # Each square's inside, in one shade: (paleness, its left edge).
    seen = sorted((g, min(xs)) for g, xs in shades.items() if len(xs) > 500)
    lefts = [left for _, left in seen]
    check(len(seen) == 4 and lefts == sorted(lefts, reverse=True) and seen[0][0] == 0 and
          all(b - a == 100 for a, b in zip(sorted(lefts), sorted(lefts)[1:])),
          f"the fourth frame's square, then the three before ever paler and nothing after ({seen})")
    # File > Trace Image > Display Image...: a blue 100 x 60 picture lies
    # over the stage at half strength, on white (128, 128, 255).
    blue = os.path.join(WORK, "blue.png")
    subprocess.run(["convert", "-size", "100x60", "xc:#0000ff", "PNG24:" + blue], check=True, timeout=30)
    plain = pixels
    menu_by_clicks("File", "Trace Image", "Display Image...")
    if type_into_prompt("Import Image for Tracing", blue, "Display Image... asks for the picture"):
        settle()
        xdotool("mousemove", "1279", "1023")
        settle()
        _, _, data = read_ppm(screenshot(window, "trace-image"))
        traced = numpy.frombuffer(data, numpy.uint8, width * height * 3).reshape(height, width, 3).astype(int)
        # On the white stage; the status bar's texts change besides.
        changed = numpy.nonzero((traced != plain).any(axis=2) & (plain == 255).all(axis=2))
        colours = {tuple(c) for c in traced[changed].tolist()}
        check(len(changed[0]) == 100 * 60 and all(abs(r - 128) <= 1 and abs(g - 128) <= 1 and b == 255
                                                  for r, g, b in colours),
              f"the picture shows at half strength over the stage ({len(changed[0])} pixels, {sorted(colours)[:4]})")
close_without_saving(program, window)

finish()
