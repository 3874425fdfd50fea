#!/usr/bin/env python3
"""The README's first movie, walked as it says, in the style a new user
starts in, on a real X server.

`pellwick` alone: Rectangle from the Tools palette's shapes drawer and a drag draw a
rectangle, Objects > Convert to Movie Clip makes it a clip, K adds a second
key frame and a drag there moves the clip (">" steps through the tween).
Objects > Add Text > Add Static Text... adds a text, Objects > Convert to
Button makes it a button, and a right-click on it offers Edit Button
Actions..., which opens the button's actions. Ctrl+S saves; the saved
document holds the clip, the button and two key frames, and after File >
New, File > Open opens it again: the stage shows what `pellwick render`
draws, also a step into the tween. File > Export/Publish Movie >
As Html5 Web Page... writes the page, which Chromium plays; As Flash
Animation writes the SWF movie and its page, and Ruffle plays the movie.

Usage: drive_readme.py PELLWICK XVFB_DIR WORK_DIR CLIENTS_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
import window_driver as wd  # noqa: E402

PELLWICK, XVFB_DIR, WORK, CLIENTS = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)
READY = "window.MC && MC.root() && MC.root().stage && (!window._preloader || _preloader.loaded)"
document = os.path.join(WORK, "first.zev")


def palette(index):
    rect = palette_button_rect(index)
    if rect:
        x, y, w, h = rect
        xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
        settle()
    return rect is not None


def drag(a, b):
    xdotool("mousemove", str(a[0]), str(a[1]))
    settle(0.2)
    xdotool("mousedown", "1")
    time.sleep(0.1)
    for i in range(1, 7):
        xdotool("mousemove", str(a[0] + (b[0] - a[0]) * i // 6), str(a[1] + (b[1] - a[1]) * i // 6))
        time.sleep(0.05)
    xdotool("mouseup", "1")
    settle()


def popup_row(label):
    return wait_for(lambda tree: next((r for w in tree["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                       for r in w.get("rows", []) if r["label"] == label), None), 10)


def pop_up_labels(tree):
    return [r["label"] for w in tree["windows"] if w["class"] == "PellwickMenu" and w["visible"]
            for r in w.get("rows", [])]


def info(path):
    out = subprocess.run([PELLWICK, "info", path], env=ENV, capture_output=True, text=True, timeout=60)
    try:
        return json.loads(out.stdout)
    except ValueError:
        return {}


def file_dialog(path):
    click_node(find_node(tree_window("Save As", 20, "the file dialog shows"), id=1152))
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "5", path)
    xdotool("key", "Return")
    settle()


program = Program()
window = find_window("Untitled - Pellwick", 30)
if not check(window is not None, "pellwick alone opens a new document"):
    print(program.end(5)[1][-2000:])
    sys.exit(1)
settle()
view = find_node(read_tree(), **{"class": "PellwickStage"})
vx, vy, vw, vh = view["rect"]
cx, cy = vx + vw // 2, vy + vh // 2

# 1. A rectangle, made a movie clip.
check(palette_drawer_pick(2, "Rectangle"), "the shapes drawer gives the rectangle tool")
drag((cx - 120, cy - 80), (cx - 40, cy - 20))
chord(window, "ctrl+a")
check(menu_by_clicks("Objects", "Convert to Movie Clip"), "Objects > Convert to Movie Clip")

# 2. A second key frame, the clip moved there.
xdotool("key", "k")
check(wait_for(lambda t: "Key frame 2" in status_text(t), 10) is not None,
      f"K adds a second key frame ({status_text()!r})")
palette(0)
drag((cx - 80, cy - 50), (cx + 40, cy + 30))

# 3. A text made a button, and its actions from its pop-up menu.
xdotool("mousemove", str(vx + 20), str(vy + vh - 20), "click", "1")
settle()
before = screenshot(window, "before-text")
if menu_by_clicks("Objects", "Add Text", "Add Static Text..."):
    # The text tool: a click on the stage places the text and asks for it.
    xdotool("mousemove", str(cx + 60), str(cy - 90), "click", "1")
    dialog = find_window("Text and Font", 15)
    if check(dialog is not None, "Add Static Text... and a click on the stage ask for the text"):
        settle(1.0)
        xdotool("type", "--delay", "20", "Go")
        click_control(find_window("Text and Font", 5), 208, 1)
        check(window_gone("Text and Font"), "OK adds the text")
        settle()
after = screenshot(window, "text")
w, h, a = read_ppm(before)
_, _, b = read_ppm(after)
changed = [(i // 3 % w, i // 3 // w) for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3]
           and vy < i // 3 // w < vy + vh - 30]
check(bool(changed), "the text shows on the stage")
text_at = (sorted(p[0] for p in changed)[len(changed) // 2], sorted(p[1] for p in changed)[len(changed) // 2]) \
    if changed else (cx, cy)
check(menu_by_clicks("Objects", "Convert to Button"), "Objects > Convert to Button")
xdotool("mousemove", str(text_at[0]), str(text_at[1]), "click", "3")
settle()
row = popup_row("Edit Button Actions...")
if not check(row is not None, f"a right-click on the button offers Edit Button Actions... "
                              f"({pop_up_labels(read_tree())})"):
    xdotool("key", "Escape")
else:
    click_node(row)
    actions = tree_window("Button Actions and Sounds", 20, "Edit Button Actions... opens the button's actions")
    check(actions is not None, "the button's actions show")
    screenshot(window, "button-actions")
    xdotool("key", "Escape")
    settle()

# 4. Saved, and opened again.
chord(window, "ctrl+s")
file_dialog(document)
check(wait_for(lambda t: os.path.exists(document), 20) is not None, "Ctrl+S saves the document")
summary = info(document)
check(summary.get("keyFrames") == 2 and summary.get("frames", 0) > 2 and summary.get("movies") == 2,
      f"the document holds two key frames with a tween, the clip and the button ({json.dumps(summary)[:300]})")
# File > New leaves it, File > Open opens it again.
check(menu_by_clicks("File", "New"), "File > New")
check(find_window("Untitled - Pellwick", 20) is not None, "File > New shows a new document")
if menu_by_clicks("File", "Open..."):
    if check(find_window("Open", timeout=15) is not None, "File > Open... asks for a file"):
        settle()
        xdotool("type", "--delay", "5", document)
        xdotool("key", "Return")
window = find_window("first.zev - Pellwick", 30) or window
settle()
check(not showing("Pellwick"), "a document the program saved opens without a message (no name twins)")
check(stage_shows(window, render(document, 1, "first-render"), "reopened"),
      "opened again, the stage shows what pellwick render draws")
for _ in range(3):
    xdotool("key", "greater")
check(stage_shows(window, render(document, 4, "tween-render"), "stepped"),
      "\">\" steps into the tween: the stage shows its fourth frame as pellwick render draws it")
xdotool("key", "Escape")
settle()
player = movie_frames(document, "movie")[:1]

# 5. Published as an HTML5 page, played in Chromium.
site = os.path.join(WORK, "site")
os.makedirs(site)
page = os.path.join(site, "first.html")
xdotool("mousemove", "--window", window, "200", "700", "click", "1")
settle()
if menu_by_clicks("File", "Export/Publish Movie", "As Html5 Web Page..."):
    exporter = tree_window("Export as Html5", 20, "As Html5 Web Page... opens the export window")
    if exporter:
        click_node(find_node(exporter, id=1334))
        settle()
        file_dialog(page)
        click_node(find_node(tree_window("Export as Html5", 10), id=1))
        done = wait_for(lambda t: next((w for w in t["windows"] if w["title"] == "Pellwick" and w["visible"]), None),
                        60, "the export reports what it wrote")
        if done:
            settle()
            xdotool("key", "Return")
            settle()
check(os.path.exists(page), "the HTML5 page is written")
shot = os.path.join(WORK, "chromium.png")
report = chromium_plays(CLIENTS, site, "first.html", READY, [{"frame": 1, "screenshot": shot, "canvas": "#canvas1"}])
check(report.get("ok") and not report.get("errors") and report["pages"] and not report["pages"][0]["errors"],
      f"Chromium plays the page without an error ({report.get('errors')} {report.get('pages')})")
if os.path.exists(shot) and player:
    check(picture_psnr(shot, player[0]) >= MOVIE_PSNR, "Chromium shows the first frame as the player draws it")

# 6. As Flash Animation: the SWF movie and its page, played in Ruffle.
swf, swf_page = os.path.join(WORK, "flash", "first.swf"), os.path.join(WORK, "flash", "first.html")
os.makedirs(os.path.dirname(swf))
xdotool("mousemove", "--window", window, "200", "700", "click", "1")
settle()
if menu_by_clicks("File", "Export/Publish Movie", "As Flash Animation"):
    warning = tree_window("Pellwick", 20, "As Flash Animation warns first")
    text = " ".join(n.get("text", "") for n in find_nodes(warning)) if warning else ""
    check("style stays as it is" in text, f"the warning says the style stays ({text[:200]!r})")
    settle()
    xdotool("key", "Return")
    settle()
    for button, path in ((1336, swf), (1334, swf_page)):
        node = find_node(tree_window("Export as SWF and HTML", 20, "the SWF export dialog shows"), id=button)
        if node:
            click_node(node)
            settle()
            file_dialog(path)
    shown = tree_window("Export as SWF and HTML", 10)
    listed = (find_node(shown, id=30049) or {}).get("text", "") if shown else ""
    check(listed.startswith("swfobject.js") and "first.swf [ftp as binary]" in listed and "easeljs" not in listed,
          f"the upload list names what the SWF page needs ({listed[:160]!r})")
    if shown:
        click_node(find_node(shown, id=1))
    wait_for(lambda t: os.path.exists(swf) and os.path.exists(swf_page), 30)
check(os.path.exists(swf) and open(swf, "rb").read(3) in (b"FWS", b"CWS"), "the SWF movie is written")
check(os.path.exists(swf_page) and "first.swf" in open(swf_page, encoding="latin-1").read(), "its page embeds it")
ruffle_shot = os.path.join(WORK, "ruffle.png")
ruffle_batch = os.path.join(WORK, "ruffle.json")
with open(ruffle_batch, "w") as f:
    json.dump([{"swf": swf, "frames": 2, "screenshot": ruffle_shot}], f)
result = subprocess.run(["node", os.path.join(CLIENTS, "ruffle-run.mjs"), "--batch", ruffle_batch],
                        capture_output=True, text=True, timeout=300)
movies = json.loads(result.stdout or "{}").get("movies", [])
if check(len(movies) == 1 and os.path.exists(ruffle_shot), f"Ruffle plays the movie ({result.stderr[-300:]})") \
        and player:
    check(picture_psnr(ruffle_shot, player[0]) >= MOVIE_PSNR, "Ruffle shows the first frame as the player draws it")
xdotool("mousemove", "--window", window, "200", "700", "click", "1")
settle()
close_without_saving(program, window)
finish()
