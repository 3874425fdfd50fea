#!/usr/bin/env python3
"""The easing picker ("Ease In/Out") on a real X server.

A red square moves 200 pixels right over eight in-betweens. Selected, its
property row "Ease in/out" opens the picker from the row's "..." button:
its tween eased by "Elastic ease out", which the style does not offer: the
list offers the style's equations with none chosen and no curve, Preview
all and Replay hidden, the preview showing the blank page (with its mark of
the web), help showing the picker's page. A pick draws its curve. Two
picks then Cancel leave the tween as it was (the picker opens with nothing
chosen again, after saying it could not write the blank page where a
folder stands in its place); "Quadratic ease in" then OK puts the easing
on the tween: the saved document's in-betweens, as `pellwick render` draws
them, lie where 200 * p * p puts them, the picker opens on it, and one
Ctrl+Z makes the tween elastic again, drawn as before.

Usage: drive_easing.py PELLWICK XVFB_DIR WORK_DIR FIXTURE
"""
import os
import re
import shutil
import subprocess
import sys
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, FIXTURE = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)
document = os.path.join(WORK, "square.zev")
# The tween eased by "Elastic ease out" (23), made in a style that offers
# it: the HTML5 style's list has no such entry.
with open(FIXTURE, encoding="latin-1") as f:
    text = f.read()
with open(document, "w", encoding="latin-1", newline="") as f:
    f.write(re.sub(r"\n\$ea\$\n0\n", "\n$ea$\n23\n", text, count=1))


def left_edge(frame, name):
    """The square's left edge in a frame of the saved document's render."""
    png = render(document, frame, name)
    out = subprocess.run(["convert", png, "-fill", "black", "+opaque", "#FF0000", "-fill", "white", "-opaque",
                          "#FF0000", "-trim", "-format", "%X", "info:"], capture_output=True, text=True, check=True)
    return int(out.stdout)


def easings():
    """The easing ids of the saved document's records, key frame by key frame."""
    with open(document, encoding="latin-1") as f:
        return [int(v) for v in re.findall(r"\n\$ea\$\n(-?\d+)", f.read())]


def panel_rows(tree):
    panel = find_node(tree, **{"class": "PellwickProperties", "visible": True})
    lists = [n for n in find_nodes(panel, **{"class": "PellwickPropertyList"}) if n.get("visible")] if panel else []
    if not lists or not lists[0].get("rows"):
        return None
    return {r["label"].strip(): r for r in lists[0]["rows"]}


def panel_list(tree):
    panel = find_node(tree, **{"class": "PellwickProperties", "visible": True})
    lists = [n for n in find_nodes(panel, **{"class": "PellwickPropertyList"}) if n.get("visible")] if panel else []
    return lists[0] if lists else None


def row_shown(tree):
    """The Ease in/out row once scrolled inside its list."""
    shown, row = panel_list(tree), (panel_rows(tree) or {}).get("Ease in/out")
    if not shown or not row:
        return None
    top, bottom = shown["rect"][1], shown["rect"][1] + shown["rect"][3]
    return row if top <= row["rect"][1] and row["rect"][1] + row["rect"][3] <= bottom else None


def open_picker():
    """The Ease in/out row, below the list's fold until the window is made
    taller: a click on it shows its "..." button, which opens the picker."""
    shown = wait_for(panel_list, what="the property window shows its rows")
    if shown is None or not check(wait_for(lambda t: (panel_rows(t) or {}).get("Ease in/out")) is not None,
                                  "the property window has Ease in/out"):
        return None
    # The window made taller by the window manager's way: its rows all show.
    panel = find_node(read_tree(), **{"class": "PellwickProperties", "visible": True})
    found = find_window(panel["title"], 5) if panel else None
    if found:
        xdotool("windowsize", found, str(panel["rect"][2]), "700")
        settle()
    row = wait_for(row_shown, what="the taller property window shows Ease in/out")
    if row is None:
        return None
    click_node(row)
    settle()
    button = wait_for(lambda t: find_node(panel_list(t), **{"class": "Button", "text": "...", "visible": True}),
                      what="Ease in/out shows its ... button")
    if button is None:
        return None
    click_node(button)
    return tree_window("Ease In/Out", what="the ... button opens Ease In/Out")


def picker_list(tree):
    return next((find_node(w, id=1698) for w in tree["windows"] if w["title"] == "Ease In/Out" and w["visible"]), None)


def pick(label):
    row = next((r for r in (wait_for(picker_list) or {}).get("rows", []) if r["label"] == label), None)
    if check(row is not None, f"the list offers {label}"):
        click_node(row)
        settle()
        check(wait_for(lambda t: any(r["selected"] and r["label"] == label
                                     for r in (picker_list(t) or {}).get("rows", []))) is not None,
              f"{label} is chosen")


def chosen():
    return [r["label"] for r in (wait_for(picker_list) or {}).get("rows", []) if r["selected"]]


BLANK_PAGE = ['<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN">', "<html>", "<head>", "<title></title>",
              "<!-- saved from url=(0013)about:internet -->", "</head>", '<BODY BGCOLOR="#ffffff">', "</BODY>",
              "</html>"]


def preview_page():
    """The page the picker's preview shows, once loaded."""
    def loaded(tree):
        view = find_node(next((w for w in tree["windows"] if w["title"] == "Ease In/Out" and w["visible"]), None),
                         id=1024)
        page = (view or {}).get("page")
        return page if page and not page["loading"] and page["loads"] and page["url"] else None
    return wait_for(loaded, what="the preview shows its page")


def html5_controls(picker):
    """The HTML5 style's picker: no Preview all or Replay, a blank white page
    (with the mark of the web a new user has on), the note and the help tip."""
    # The tree leaves hidden controls out.
    shown = [i for i in (1748, 1596) if (find_node(picker, id=i) or {}).get("visible")]
    check(not shown, f"Preview all and Replay are hidden ({shown})")
    note = (find_node(picker, id=1867) or {}).get("text")
    check(note == "* Requires many tweens for proper behavior", f"the note explains the asterisk ({note})")
    tip = (find_node(picker, id=1674) or {}).get("tip")
    check(tip == "Help", f"the help button's tip ({tip})")
    helper = find_node(picker, id=1674)
    check(picture_pixels(screenshot("root", "easing-help"), helper, HELP_MARK) >= 12,
          "the help button shows its question mark")
    if helper:
        x, y, w, h = helper["rect"]
        # 16 x 14 dialog units against OK's 50 x 14, at the top right corner.
        ok = find_node(picker, id=1) or {"rect": [0, 0, 0, 0]}
        check(h == ok["rect"][3] and abs(w - ok["rect"][2] * 16 / 50) <= 1 and x + w == ok["rect"][0] + ok["rect"][2],
              f"the help button is the picture's size, its right edge on OK's ({helper['rect']}, OK {ok['rect']})")
    page = preview_page()
    path = urllib.parse.unquote(urllib.parse.urlparse(page["url"]).path) if page else ""
    check(os.path.basename(path) == "~test.html", f"the preview shows the blank page ({page and page['url']})")
    lines = open(path, encoding="latin-1").read().splitlines() if os.path.isfile(path) else []
    check(lines == BLANK_PAGE, f"the blank page's lines ({lines})")
    click_node(find_node(picker, id=1674))
    help_title = (wait_for(lambda t: next((n["page"]["title"] for w in t["windows"] if w["title"] == "Help"
                                           for n in find_nodes(w) if n.get("page", {}).get("title")), None),
                           what="the help page loads") or "")
    check(help_title == "Ease In/Out", f"the help button shows the picker's help page ({help_title})")
    xdotool("key", "Escape")
    check(wait_for(lambda t: all(w["title"] != "Help" for w in t["windows"])) is not None, "Escape closes the help")
    return path


def curve_drawn(picker):
    """Red pixels of the curve inside the curve button."""
    shot = screenshot(find_window("Ease In/Out", 5), "curve")
    button = find_node(picker, id=1988)
    x, y, w, h = button["rect"]
    px, py = picker["rect"][0], picker["rect"][1]
    sw, _, pixels = read_ppm(shot)
    red = 0
    for row in range(y - py, y - py + h):
        for col in range(x - px, x - px + w):
            i = (row * sw + col) * 3
            if pixels[i] > 200 and pixels[i + 1] < 80 and pixels[i + 2] < 80:
                red += 1
    return red


start_edge = left_edge(1, "start")
elastic = read_ppm(render(document, 4, "elastic4"))
linear = render(document, 1, "frame1")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
check(stage_shows(window, linear, "stage"), "the stage shows the document")
stage = stage_position(os.path.join(WORK, "stage.png"), linear)
if not check(stage is not None, "the movie frame is found on the stage"):
    close_without_saving(program, window)
    finish()

# The square, then P.
# The square's middle, (36, 52) in the movie.
xdotool("mousemove", "--window", window, str(stage[0] + 36), str(stage[1] + 52), "click", "1")
settle()
xdotool("key", "p")
picker = open_picker()
if picker is not None:
    rows = (picker_list(read_tree()) or {}).get("rows", [])
    # The HTML5 style leaves out the exponential, overshooting and elastic ones.
    check(len(rows) == 22, f"the list offers the 22 equations of the HTML5 style ({len(rows)})")
    check(chosen() == [], f"no entry is chosen for the elastic tween ({chosen()})")
    check(curve_drawn(picker) == 0, "and no curve is drawn")
    blank = html5_controls(picker)
    # Made larger by its frame, the picker replays its preview once the
    # resizing stops: the page loads again.
    loads = (preview_page() or {}).get("loads", 0)
    xdotool("windowsize", find_window("Ease In/Out", 5), str(picker["rect"][2] + 40), str(picker["rect"][3] + 30))

    def reloaded(tree):
        view = find_node(next((w for w in tree["windows"] if w["title"] == "Ease In/Out" and w["visible"]), None),
                         id=1024)
        page = (view or {}).get("page") or {}
        return page if not page.get("loading") and page.get("loads", 0) > loads else None
    again = wait_for(reloaded, timeout=10)
    check(again is not None, f"resizing the picker replays its preview (loads {loads} -> {(again or {}).get('loads')})")
    pick("Quadratic ease in")
    check(curve_drawn(tree_window("Ease In/Out")) > 20, "the curve of the chosen equation is drawn")
    pick("Bounce ease out*")
    check(not any(r["label"].startswith("Elastic") for r in rows), "no elastic equation is offered")
    click_node(find_node(tree_window("Ease In/Out"), id=2))
    check(window_gone("Ease In/Out"), "Cancel closes the picker")
    # A folder where the blank page goes: the picker says so and goes on.
    taken = os.path.isfile(blank)
    if taken:
        os.remove(blank)
        os.mkdir(blank)
    picker = open_picker()
    if taken:
        answer_message("Could not create the file", "the picker names the blank page it cannot write")
        os.rmdir(blank)
if picker is not None:
    check(chosen() == [], f"after Cancel the tween is elastic still ({chosen()})")
    pick("Quadratic ease in")
    click_node(find_node(tree_window("Ease In/Out"), id=1))
    check(window_gone("Ease In/Out"), "OK closes the picker")
    check(save_by_keys(document), "Ctrl+S saves the eased tween")
    check(easings()[:1] == [1], f"the saved tween is eased by the quadratic ease in ({easings()})")
    for frame in (4, 8):
        p = (frame - 1) / 9.0
        edge = left_edge(frame, f"eased{frame}") - start_edge
        check(abs(edge - 200 * p * p) <= 2.5, f"frame {frame} puts the square at {200 * p * p:.1f}: {edge}")
    picker = open_picker()
    if picker is not None:
        check(chosen() == ["Quadratic ease in"], f"opened again, the quadratic ease in is chosen ({chosen()})")
        click_node(find_node(picker, id=2))
        check(window_gone("Ease In/Out"), "Cancel closes the picker")
    chord(window, "ctrl+z")
    settle()
    check(save_by_keys(document), "Ctrl+S saves after Ctrl+Z")
    check(easings()[:1] == [23], f"one Ctrl+Z makes the tween elastic again ({easings()})")
    check(read_ppm(render(document, 4, "undone4")) == elastic, "after Ctrl+Z frame 4 is drawn as before")
close_without_saving(program, window)
finish()
