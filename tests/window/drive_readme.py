#!/usr/bin/env python3
"""The README's first movie, walked as it says, in the style a new user
starts in, on a real X server, with the documents in two folders, one named
outside ASCII.

`pellwick` alone: Rectangle from the Tools palette's shapes drawer and a drag draw a
rectangle, Objects > Convert to Movie Clip makes it a clip, K adds a second
key frame and a drag there moves the clip (in Play > Single Step ">" steps through the tween).
Objects > Add Text > Add Static Text... adds a text, Objects > Convert to
Button makes it a button, and a right-click on it offers Edit Button
Actions..., which opens the button's actions with whole buttons. Ctrl+S
saves into "my site \u00e9"; the saved document holds the clip, the button and
two key frames, and after File > New (the zoom box says 1x, as the status
bar), File > Open opens it again: the stage shows what `pellwick render`
draws, also a step into the tween. File > Export/Publish Movie > As Html5
Web Page... offers the document's folder, so Enter writes the page there,
which Chromium plays; As Flash Animation (its submenu's entry clicked
opens the submenu) writes the SWF movie and its page beside the document
too, says so, and Ruffle plays the movie. A second new document, saved in
another folder (its save dialog offers the folder the program was started
in, not the first document's), exports its page beside itself. Every
chooser shows the folder's name in its own letters, and no message names a
path with a backslash.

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
# The program starts in a folder of its own; each document has another.
started_in, site, other = (os.path.join(WORK, name) for name in ("start", "my site \u00e9", "other place"))
for folder in (started_in, site, other):
    os.makedirs(folder)
os.chdir(started_in)
document = os.path.join(site, "first.zev")
FOLDER_LABEL, NAME_BOX = 1091, 1152
# The texts of every message box the walk met, for the backslash check.
told = []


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


def file_dialog(path, offered=None):
    """The save dialog: its folder is `offered` (when given), then `path`
    typed (a name alone lands in that folder) or, for None, Enter on what
    it proposes."""
    shown = tree_window("Save As", 20, "the file dialog shows")
    if offered is not None and shown:
        label = (find_node(shown, id=FOLDER_LABEL) or {}).get("text")
        check(label == offered, f"the save dialog opens in {offered!r}, in its own letters ({label!r})")
    if path is not None:
        click_node(find_node(shown, id=NAME_BOX))
        xdotool("key", "ctrl+a")
        type_text(path)
    xdotool("key", "Return")
    settle()


def type_text(text):
    """Typed as a user types it; a letter outside ASCII by its own key (xdotool's
    typing of one races its keyboard remapping)."""
    run = ""
    for c in text + "\0":
        if c != "\0" and ord(c) < 128:
            run += c
            continue
        if run:
            xdotool("type", "--delay", "5", run)
            run = ""
        if c != "\0":
            xdotool("key", "--delay", "100", {"\u00e9": "eacute"}[c])
            settle()


def message_text(timeout):
    """The text of the message box the program shows (noted for the
    backslash check), or None."""
    box = tree_window("Pellwick", timeout)
    if not box:
        return None
    text = " ".join(n.get("text", "") for n in find_nodes(box) if n.get("class") == "Static")
    told.append(text)
    return text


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
check(palette_drawer_pick("primitive", "Rectangle"), "the shapes drawer gives the rectangle tool")
drag((cx - 120, cy - 80), (cx - 40, cy - 20))
chord(window, "ctrl+a")
check(menu_by_clicks("Objects", "Convert to Movie Clip"), "Objects > Convert to Movie Clip")

# 2. A second key frame, the clip moved there.
xdotool("key", "k")
check(wait_for(lambda t: "Key frame 2" in status_text(t), 10) is not None,
      f"K adds a second key frame ({status_text()!r})")
palette("select")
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
    # The five list buttons show their pictures (the add button's in ink, the
    # others greyed while the list is empty), no words cut by their width.
    buttons = [n for n in find_nodes(actions) if n.get("text") in ("add", "edit", "Del", "up", "down")]
    shot = find_window("Button Actions and Sounds", 5)
    drawn = {}
    if shot and actions:
        picture = screenshot(shot, "button-actions")
        ax, ay = actions["rect"][:2]
        for n in buttons:
            x, y, w, h = n["rect"]
            pixels = crop(picture, x - ax, y - ay, w, h)
            colours = {pixels[i:i + 3] for i in range(0, len(pixels), 3)}
            drawn[n["text"]] = ("ink" if bytes((0, 0, 128)) in colours else
                                "grey" if bytes((160, 160, 160)) in colours else "none",
                                any(max(c) < 60 for c in colours))
    check(len(drawn) == 5 and drawn["add"][0] == "ink" and
          all(p != "none" and not words for p, words in drawn.values()),
          f"the action list's buttons show their pictures, no cut words ({drawn})")
    xdotool("key", "Escape")
    settle()

# 4. Saved, and opened again.
chord(window, "ctrl+s")
file_dialog(document, started_in)
check(wait_for(lambda t: os.path.exists(document), 20) is not None, "Ctrl+S saves the document")
summary = info(document)
check(summary.get("keyFrames") == 2 and summary.get("frames", 0) > 2 and summary.get("movies") == 2,
      f"the document holds two key frames with a tween, the clip and the button ({json.dumps(summary)[:300]})")
# File > New leaves it, File > Open opens it again; the stage zoomed out
# before starts the new document at 100%, the zoom box too.
xdotool("mousemove", str(cx), str(cy), "click", "5")
check(wait_for(lambda t: "Zoom 50%" in status_text(t), 10) is not None,
      f"the wheel zooms the stage out ({status_text()!r})")
check(menu_by_clicks("File", "New"), "File > New")
check(find_window("Untitled - Pellwick", 20) is not None, "File > New shows a new document")
# The status bar shows a bar's prompt while the pointer rests on the bar.
xdotool("mousemove", str(cx), str(cy))
wait_for(lambda t: "Zoom " in status_text(t), 10)
zoom_box = next((n for n in find_nodes(read_tree(), **{"class": "ComboBox"}) if n.get("text", "").endswith("x")), {})
check(zoom_box.get("text") == "1x" and "Zoom 100%" in status_text(),
      f"after File > New the zoom box and the status bar agree ({zoom_box.get('text')!r}, {status_text()!r})")
if menu_by_clicks("File", "Open..."):
    if check(find_window("Open", timeout=15) is not None, "File > Open... asks for a file"):
        settle()
        type_text(document)
        xdotool("key", "Return")
window = find_window("first.zev - Pellwick", 30) or window
settle()
check(not showing("Pellwick"), "a document the program saved opens without a message (no name twins)")
check(stage_shows(window, render(document, 1, "first-render"), "reopened"),
      "opened again, the stage shows what pellwick render draws")
menu_command("Play", "Single Step")
for _ in range(3):
    xdotool("key", "greater")
check(stage_shows(window, render(document, 4, "tween-render"), "stepped"),
      "\">\" steps into the tween: the stage shows its fourth frame as pellwick render draws it")
xdotool("key", "Escape")
settle()
player = movie_frames(document, "movie")[:1]

# 5. Published as an HTML5 page, played in Chromium: Enter in the save
# dialog, which offers the document's folder.
page = os.path.join(site, "first.html")


def export_html5(expected_folder):
    xdotool("mousemove", "--window", window, "200", "700", "click", "1")
    settle()
    if not menu_by_clicks("File", "Export/Publish Movie", "As Html5 Web Page..."):
        return
    exporter = tree_window("Export as Html5", 20, "As Html5 Web Page... opens the export window")
    if not exporter:
        return
    click_node(find_node(exporter, id=1334))
    settle()
    file_dialog(None, expected_folder)
    exporter = tree_window("Export as Html5", 10)
    box = (find_node(exporter, id=1333) or {}).get("text", "") if exporter else ""
    check(box.startswith(expected_folder + "/"), f"the export window names the page in its own letters ({box!r})")
    click_node(find_node(exporter, id=1))
    if message_text(60) is not None:
        settle()
        xdotool("key", "Return")
        settle()


export_html5(site)
check(os.path.exists(page), "the HTML5 page is written beside the document")
shot = os.path.join(WORK, "chromium.png")
report = chromium_plays(CLIENTS, site, "first.html", READY, [{"frame": 1, "screenshot": shot, "canvas": "#canvas1"}])
check(report.get("ok") and not report.get("errors") and report["pages"] and not report["pages"][0]["errors"],
      f"Chromium plays the page without an error ({report.get('errors')} {report.get('pages')})")
if os.path.exists(shot) and player:
    check(picture_psnr(shot, player[0]) >= MOVIE_PSNR, "Chromium shows the first frame as the player draws it")

# 6. As Flash Animation: the SWF movie and its page beside the document,
# played in Ruffle. A click on the submenu's entry shows the submenu.
swf, swf_page = os.path.join(site, "first.swf"), os.path.join(site, "first-flash.html")
xdotool("mousemove", "--window", window, "200", "700", "click", "1")
settle()
xdotool("mousemove", "1279", "1023")
settle()
xdotool("key", "F10")
entry = menu_row("Export/Publish Movie", "File shows Export/Publish Movie")
if entry:
    rest_and_click(entry)
    flash = wait_for(lambda t: menu_row("As Flash Animation", None), 5)
    check(flash is not None, "a click on File > Export/Publish Movie shows its submenu")
    screenshot(window, "submenu-clicked")
    if flash:
        click_node(flash)
    else:
        xdotool("key", "Escape", "Escape", "Escape")
if entry and flash:
    warning = message_text(20)
    check("style stays as it is" in (warning or ""), f"As Flash Animation warns first ({(warning or '')[:200]!r})")
    settle()
    xdotool("key", "Return")
    settle()
    shown = tree_window("Export as SWF and HTML", 20, "the SWF export dialog shows")
    if shown:
        help_button, ok = find_node(shown, id=1674), find_node(shown, id=1)
        x, y, w, h = shown["rect"]
        check(help_button and ok and help_button["rect"][0] >= ok["rect"][0] and help_button["rect"][1] < y + h // 4,
              f"the help button the upload list points to is at the upper right ({(help_button or {}).get('rect')})")
        screenshot(find_window("Export as SWF and HTML", 5) or window, "swf-export")
    for button, path in ((1336, None), (1334, os.path.basename(swf_page))):
        node = find_node(tree_window("Export as SWF and HTML", 20), id=button)
        if node:
            click_node(node)
            settle()
            file_dialog(path, site)
        if button == 1336:
            shown = tree_window("Export as SWF and HTML", 10)
            listed = (find_node(shown, id=30049) or {}).get("text", "") if shown else ""
            check("html/htm file" in listed and "\\" not in listed,
                  f"before a page is chosen the upload list names it in this system's separators ({listed[:160]!r})")
    shown = tree_window("Export as SWF and HTML", 10)
    listed = (find_node(shown, id=30049) or {}).get("text", "") if shown else ""
    check(listed.startswith("swfobject.js") and "first.swf [ftp as binary]" in listed and "easeljs" not in listed,
          f"the upload list names what the SWF page needs ({listed[:160]!r})")
    if shown:
        click_node(find_node(shown, id=1))
    said = message_text(60) or ""
    check(swf in said and swf_page in said, f"the export says where the movie and its page went ({said!r})")
    xdotool("key", "Return")
    settle()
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

# 7. A second document in another folder: its save dialog starts where the
# program was started, its page goes beside it.
check(menu_by_clicks("File", "New"), "File > New again")
window = find_window("Untitled - Pellwick", 20) or window
settle()
check(palette_drawer_pick("primitive", "Rectangle"), "the shapes drawer gives the rectangle tool again")
drag((cx - 60, cy - 60), (cx + 60, cy + 40))
# Its name has a letter outside ASCII, which the title bar shows as typed.
second = os.path.join(other, "second \u00e9.zev")
chord(window, "ctrl+s")
file_dialog(second, started_in)
check(wait_for(lambda t: os.path.exists(second), 20) is not None, "the second document is saved in its folder")
tree_window("second \u00e9.zev - Pellwick", 20, "the title bar names the second document in its own letters")
export_html5(other)
check(os.path.exists(os.path.join(other, "second \u00e9.html")), "the second page is written beside its document")
check(not any(os.path.exists(os.path.join(folder, "second \u00e9.html")) for folder in (site, started_in)),
      "nothing of the second document goes into the first one's folder or the starting one")
check(told and not [t for t in told if "\\" in t], f"no message names a path with a backslash ({told})")
xdotool("mousemove", "--window", window, "200", "700", "click", "1")
settle()
close_without_saving(program, window)
finish()
