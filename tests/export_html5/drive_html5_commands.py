#!/usr/bin/env python3
"""The HTML5 style's exports on a real X server, by the menu's keys: File >
Export/Publish Movie > As Html5 Web Page... asks for the page's name and
writes the page that `pellwick export --html5` writes (the pointer resting
on the help buttons of the export window and of its settings shows the tip
Help); As Flash Animation warns what such an export loses, then names the
movie and the page in the SWF and HTML export dialog, writes both and says
where; the movie, preloader and all, is the one `pellwick export --swf` writes.

Usage: drive_html5_commands.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev WINDOW_DRIVER_DIR CLIENTS_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import filecmp
import json
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, sys.argv[5])
from window_driver import *  # noqa: E402,F401,F403
import window_driver as wd  # noqa: E402

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
CLIENTS = sys.argv[6]
READY = "window.MC && MC.root() && MC.root().stage && (!window._preloader || _preloader.loaded)"
_find_window = find_window


def find_window(title, timeout=10):  # noqa: F811
    """A window found is one whose program has gone quiet: boxes show
    before they take the keys this walk sends them at once."""
    window = _find_window(title, timeout)
    if window:
        settle()
    return window

start(PELLWICK, XVFB_DIR, WORK)


def menu_keys(*sequence):
    """Keys for an open drop-down, at a user's pace: each is a window of its own."""
    for key in sequence:
        xdotool("key", key)
        settle(0.8)


def export_entry(label):
    """Runs the entry of File > Export/Publish Movie of that label, by keys:
    F10 opens File, Down reaches the submenu, Return opens it, Down reaches
    the entry, Return runs it; the window tree tells which row is lit. A
    click on the empty stage first gives the main window the keys."""
    xdotool("mousemove", "--window", window, "200", "700", "click", "1")
    settle(0.8)
    xdotool("mousemove", "1279", "1023")
    settle(0.3)
    menu_keys("F10")
    for row in ("Export/Publish Movie", label):
        for _ in range(40):
            if any(r["label"] == row and r["selected"] for p in wd.popups() for r in p["rows"]):
                break
            menu_keys("Down")
        menu_keys("Return")


def click_id(title, control, what):
    """A click on a control of the shown window of that title, found in the tree."""
    node = tree_window(title, 20, f"the window {title} shows")
    target = find_node(node, id=control) if node else None
    if check(target is not None and target["visible"], what):
        click_node(target)
        settle()
    return target


def choose_item(title, combo, keys):
    """Opens a drop-down list by a click and moves its selection by keys."""
    if click_id(title, combo, f"{title} has the list {combo}"):
        menu_keys(*keys, "Return")


def list_text():
    node = find_node(tree_window("Export as Html5", 10), id=30049)
    return node.get("text", "") if node else ""


def help_tip(title):
    """The pointer rests on the help button of the shown window of that title
    until its tip shows "Help"; whether it did. The pointer leaves after."""
    node = find_node(tree_window(title, 10) or {}, id=1674)
    if not node:
        return False
    x, y, w, h = node["rect"]
    xdotool("mousemove", str(x + w // 2 - 1), str(y + h // 2))
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    tip = wait_for(lambda tree: next((t for t in tree["windows"] if t["class"].lower() == "tooltips_class32"
                                      and t["visible"] and t.get("text") == "Help"), None), 10)
    xdotool("mousemove", "1279", "1023")
    return tip is not None


def export_html5(page, settings=None):
    """File > Export/Publish Movie > As Html5 Web Page...: the export window,
    the settings changed through Options... when asked, the page chosen
    with "...", then OK and the report of what was written. On a loaded
    machine a menu key may go astray, so the menu is tried again."""
    shown = None
    for attempt in range(3):
        export_entry("As Html5 Web Page...")
        shown = tree_window("Export as Html5", 10)
        if shown:
            break
        menu_keys("Escape", "Escape", "Escape")
    if not check(shown is not None, "As Html5 Web Page... opens the export window"):
        return
    check(list_text() == "", "the upload list is empty until a page is chosen")
    if settings:
        check(help_tip("Export as Html5"), "the export window's help button has the tip Help")
        click_id("Export as Html5", 1746, "the export window has Options...")
        tree_window("Html5 Export Settings", 20, "Options... opens the settings")
        check(help_tip("Html5 Export Settings"), "the settings' help button has the tip Help")
        settings()
        click_id("Html5 Export Settings", 1, "the settings have OK")
    click_id("Export as Html5", 1334, "the export window has its browse button")
    click_id("Save As", 1152, "the file dialog has its name box")
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "5", page)
    xdotool("key", "Return")
    settle(1.0)
    check(list_text().startswith(os.path.basename(page) + "\r\n"),
          f"the upload list starts with the page ({list_text()[:80]!r})")
    listed = list_text()
    click_id("Export as Html5", 1, "the export window has OK")
    done = wait_for(lambda tree: next((w for w in tree["windows"] if w["title"] == "Pellwick" and w["visible"]), None),
                    60, "the export reports what it wrote")
    if done:
        settle()
        xdotool("key", "Return")
        settle()
    return listed


document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
program, window = open_document(document)

# With the settings as they start, the window writes what the command line
# writes.
web = os.path.join(WORK, "web")
os.makedirs(web)
export_html5(os.path.join(web, "steps.html"))
# The command line writes the same page from the same document.
cli = os.path.join(WORK, "cli")
os.makedirs(cli)
run = subprocess.run([PELLWICK, "export", STEPS, "--html5", "-o", os.path.join(cli, "steps.html")], env=ENV,
                     capture_output=True, text=True, timeout=300, check=False)
check(run.returncode == 0, f"pellwick export --html5 writes the page ({run.stderr.strip()})")
written = sorted(os.path.relpath(os.path.join(d, f), web) for d, _, fs in os.walk(web) for f in fs)
expected = sorted(os.path.relpath(os.path.join(d, f), cli) for d, _, fs in os.walk(cli) for f in fs)
check("steps.html" in written and written == expected,
      f"the window's export writes the files the command line writes ({written} / {expected})")
check(all(filecmp.cmp(os.path.join(web, f), os.path.join(cli, f), shallow=False) for f in expected if f in written),
      "each file the same as the command line's")


# Changed settings: the script on the page, the runtime in a subfolder, the
# responsive canvas (which clears absolute positioning, with its message),
# the body's onload, two decimals and no viewport tag.
def change_settings():
    title = "Html5 Export Settings"
    choose_item(title, 30145, ["Down"])
    choose_item(title, 30166, ["Down"])
    choose_item(title, 30158, ["Up"])
    click_id(title, 30032, "the settings offer the subfolder")
    click_id(title, 30221, "the settings offer the responsive canvas")
    if check(tree_window("Pellwick", 20) is not None, "the responsive canvas says what it unchecked"):
        xdotool("key", "Return")
        settle()
    click_id(title, 30190, "the settings offer the viewport tag")


site = os.path.join(WORK, "site5")
os.makedirs(site)
listed = export_html5(os.path.join(site, "steps.html"), change_settings) or ""
check("\r\njs/easeljs.min.js " in listed and "steps.js" not in listed,
      f"the list names the runtime in the subfolder and no script file ({listed[:160]!r})")
files = sorted(os.path.relpath(os.path.join(d, f), site) for d, _, fs in os.walk(site) for f in fs)
check("steps.html" in files and "js/easeljs.min.js" in files and not any(f.endswith("steps.js") for f in files),
      f"the page embeds its script and the runtime is in js/ ({files})")
markup = open(os.path.join(site, "steps.html"), encoding="latin-1").read() if "steps.html" in files else ""
check('src="js/easeljs.min.js"' in markup, "the page loads the runtime from the subfolder")
check('style="width:100%"' in markup and "position:absolute" not in markup, "the canvas is responsive")
check("onload=" in markup.split("<body", 1)[-1].split(">", 1)[0], "the body tag starts the movie")
check('name="viewport" content="width=device-width">' in markup and "initial-scale" not in markup,
      "the viewport tag has no initial scale")
# The page plays in Chromium: the canvas is drawn, and nothing fails.
shot = os.path.join(WORK, "site5-frame3.png")
report = chromium_plays(CLIENTS, site, "steps.html", READY, [{"frame": 3, "screenshot": shot, "canvas": "#canvas1"}])
check(report.get("ok") and not report.get("errors") and not report["pages"][0]["errors"],
      f"Chromium plays the page without an error ({report.get('errors')} {report.get('pages')})")
colours = subprocess.run(["convert", shot, "-format", "%k", "info:"], capture_output=True, text=True,
                         check=False).stdout.strip()
check(colours.isdigit() and int(colours) > 2, f"the canvas shows the movie ({colours} colours)")
# The library and viewport choices are the document's: saved with it.
save_by_keys(document)
saved = open(document, encoding="latin-1").read()
check("$mv$\n0" in saved.replace("\r\n", "\n"), "the saved document keeps the viewport choice")

# As Flash Animation, last of the submenu.
warning = None
for attempt in range(3):
    export_entry("As Flash Animation")
    warning = find_window("Pellwick", timeout=10)
    if warning:
        break
    menu_keys("Escape", "Escape", "Escape")
if check(warning is not None, "As Flash Animation warns first"):
    settle(1.0)
    xdotool("key", "Return")
swf, page = os.path.join(WORK, "site", "movie.swf"), os.path.join(WORK, "site", "movie.html")
os.makedirs(os.path.dirname(swf))
# The export dialog names both files through its file dialogs.
for button, path in ((1336, swf), (1334, page)):
    click_id("Export as SWF and HTML", button, f"the export dialog has the browse button {button}")
    click_id("Save As", 1152, "the file dialog has its name box")
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "5", path)
    xdotool("key", "Return")
    settle(1.0)
shown = tree_window("Export as SWF and HTML", 10)
names = [find_node(shown, id=i) if shown else None for i in (1340, 1333)]
check([n.get("text") if n else None for n in names] == [swf, page], "the export dialog shows both paths")
click_id("Export as SWF and HTML", 1, "the export dialog has OK")
deadline = time.time() + 20
while time.time() < deadline and not (os.path.exists(swf) and os.path.exists(page)):
    time.sleep(0.2)
check(os.path.exists(swf) and open(swf, "rb").read(3) in (b"FWS", b"CWS"), "the movie is written as a SWF file")
check(os.path.exists(page) and "movie.swf" in open(page, encoding="latin-1").read(), "its page embeds it")
# The document's preloader comes with the window's movie as with the command
# line's (whose preloaded movies play in Ruffle): the same bytes, two frames
# of the preloader before the movie's six, as an outside parser reads them.
alone = os.path.join(WORK, "cli", "movie.swf")
run = subprocess.run([PELLWICK, "export", document, "--swf", "-o", alone], env=ENV, capture_output=True, text=True,
                     timeout=300, check=False)
check(run.returncode == 0 and os.path.exists(swf) and filecmp.cmp(swf, alone, shallow=False),
      f"the window's movie is the command line's, byte for byte ({run.stderr.strip()})")
parsed = subprocess.run(["node", os.path.join(CLIENTS, "swf-parse.mjs"), swf], capture_output=True, text=True,
                        timeout=60, check=False)
header = json.loads(parsed.stdout).get("header", {}) if parsed.returncode == 0 else {}
check(header.get("frameCount") == 8, f"the movie carries its preloader's two frames ({header} {parsed.stderr[-300:]})")
told = tree_window("Pellwick", 20)
said = " ".join(n.get("text", "") for n in find_nodes(told)) if told else ""
check(swf in said and page in said, f"the export says where both went ({said!r})")
if told:
    settle()
    xdotool("key", "Return")
# The prompts took the keys: the stage gets them back before Alt+F4.
xdotool("mousemove", "--window", window, "200", "700", "click", "1")
settle(0.8)
close_without_saving(program, window)
finish()
