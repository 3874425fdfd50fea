"""File > Import SVG Graphic as a user reaches it: the File menu by its keys,
the file typed into the import dialog, and the drawing on the stage. The
document is then saved through Save As, and both the stage and the saved
file are checked against `pellwick render` and `pellwick info`.

Arguments: pellwick, the X server's folder, a work folder, the window
tests' folder (for window_driver.py).
"""
import os
import re
import subprocess
import sys

PELLWICK, XVFB_DIR, WORK, WINDOW_TESTS = sys.argv[1:5]
sys.path.insert(0, WINDOW_TESTS)
import window_driver as wd  # noqa: E402
from window_driver import check, xdotool, find_window, settle  # noqa: E402

wd.start(PELLWICK, XVFB_DIR, WORK)
# Window titles are looked up as patterns: the caption's brackets are text.
CAPTION = re.escape("Import Vector Graphic (Clip Art)")
files = os.path.join(WORK, "files")
os.makedirs(files)
drawing = os.path.join(files, "square.svg")
with open(drawing, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="90">'
            '<rect x="0" y="0" width="120" height="90" fill="#e02010"/>'
            '<circle cx="60" cy="45" r="30" fill="#1040c0"/></svg>')
program = wd.Program()
window = program.wait_window("Untitled - Pellwick", 30)
if check(window is not None, "pellwick shows an untitled document"):
    # F10 opens File, whose sixth entry is Import SVG Graphic (New, Open,
    # Save, Save As, Import Image, Import SVG Graphic). A user's pace: each
    # drop-down is a window of its own.
    # The palettes come up after the main window; a menu opened before them
    # is closed when they show. Then the main window gets the keyboard.
    settle(3.0)
    xdotool("mousemove", "400", "12", "click", "1")
    settle()
    xdotool("mousemove", "1279", "1023")
    xdotool("key", "F10")
    settle(1.0)
    for key in ["Down"] * 5 + ["Return"]:
        if key == "Return":
            wd.screenshot(window, "menu-before-return")
        xdotool("key", key)
        settle(0.6)
    dialog = find_window(CAPTION, 15)
    if not dialog:
        print("windows shown:", subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], env=wd.ENV,
                                                capture_output=True, text=True).stdout.split())
        wd.screenshot("root", "no-dialog")
    if check(dialog is not None, "File > Import SVG Graphic shows the import file dialog"):
        settle()
        xdotool("type", "--delay", "20", drawing)
        xdotool("key", "Return")
        check(wd.window_gone(CAPTION, 15), "the typed path is taken")
        settle(1.0)
        saved = os.path.join(files, "imported.zev")
        xdotool("key", "ctrl+s")
        if check(find_window("Save As", 15) is not None, "Ctrl+S on the imported drawing asks for a name"):
            settle()
            xdotool("type", "--delay", "20", saved)
            xdotool("key", "Return")
            window = find_window("imported.zev - Pellwick", 15)
            if check(window is not None and os.path.exists(saved), "the document is saved under the typed name"):
                settle(1.0)
                info = subprocess.run([PELLWICK, "info", "--strict", saved], env=wd.ENV, capture_output=True,
                                      text=True, timeout=60)
                check(info.returncode == 0, f"pellwick info --strict reads the saved document {info.stderr}")
                # The saved file holds the drawing, centred on the stage: its
                # middle is the circle's blue, a point inside the square's
                # corner its red.
                picture = wd.render(saved, 1, "saved")
                width, height, pixels = wd.read_ppm(picture)

                def pixel(x, y):
                    at = (y * width + x) * 3
                    return tuple(pixels[at:at + 3])
                check(pixel(width // 2, height // 2) == (0x10, 0x40, 0xC0),
                      f"the circle is in the middle of the stage: {pixel(width // 2, height // 2)}")
                check(pixel(width // 2 - 55, height // 2 - 40) == (0xE0, 0x20, 0x10),
                      f"the square lies round it: {pixel(width // 2 - 55, height // 2 - 40)}")
                check(wd.stage_shows(window, picture, "stage"), "the stage shows what pellwick render draws")
    xdotool("key", "alt+F4")
code, err = program.end()
check(code == 0, f"pellwick ends after Alt+F4 (exit {code})")
if code != 0:
    print(err[-3000:])

if wd.failures:
    print(f"{len(wd.failures)} check(s) failed")
    sys.exit(1)
