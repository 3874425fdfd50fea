#!/usr/bin/env python3
"""The filter dialog on a real X server.

In the wizards style, whose Effects menu has Flash 8 Filters..., the dialog
opens on the movie clip that crosses CLIP.zev with an empty list and its web
view plays the movie (two pictures a second apart differ). "add" offers the
eight kinds; Blur is added, chosen and shown in the grid, and the preview
is built again with it; a wider blur typed into the grid rebuilds the
preview movie with it (the movie the view plays tells). OK keeps the
filter: the saved document holds it with the typed value, the exported
movie's placement carries the blur, and the dialog opened on the reopened
document lists it. "add" Glow then Cancel leaves the document as it was.
Last, the extent's "..." opens "Specify Value by Frame" on the schedule;
a middle point dragged past its neighbour and over the top, and the last
point dragged left and down below the plot: each stops at its limit with
the pointer held there. OK, then OK and saved: the document
holds the schedule, and the exported movie places the clip with the full
blur in its first frames and none in the last frame that shows it. The
clip carries two clip scripts: pasted sharing its frames, then as a
complete copy, every copy saves both in their order.

Usage: drive_filters.py PELLWICK XVFB_DIR WORK_DIR CLIP.zev SWF_CHECK
"""
import json
import os
import re
import shutil
import subprocess
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, FIXTURE, SWF_CHECK = sys.argv[1:6]
CONFIG = start(PELLWICK, XVFB_DIR, WORK, tools=[("node", "nodejs")])


def wizards_style():
    """The wizards style from the next start on (the program keeps its settings there on exit)."""
    set_setting(CONFIG, "nSkillLevel", 0x30B)


TITLE = "Flash 8 Filter Effects"
LIST, ADD, GRID, BROWSER = 1235, 1237, 1645, 1024
KINDS = ["Adjust Color", "Bevel", "Blur", "Convolution", "Drop Shadow", "Glow", "Gradient Bevel", "Gradient Glow"]
document = os.path.join(WORK, "filters.zev")
# The clip carries two clip scripts, which its copies must keep.
SCRIPTS = ["$sas$", "$bad$", "0", "$cdm$", "onClipEvent (enterFrame) {", "_rotation += 5;", "}", "$cde$",
           "$sas$", "$bad$", "0", "$cdm$", "onClipEvent (load) {", "_alpha = 50;", "}", "$cde$"]
with open(FIXTURE, encoding="latin-1") as f:
    lines = f.read().replace("\r\n", "\n").split("\n")
at = lines.index("$mci$", lines.index("mc1")) + 2
lines[at:at] = SCRIPTS
with open(document, "w", encoding="latin-1", newline="") as f:
    f.write("\r\n".join(lines))


def clip_scripts():
    """Per saved clip record, its script records."""
    with open(document, encoding="latin-1") as f:
        saved = f.read().replace("\r\n", "\n").split("\n")
    starts = [i for i, line in enumerate(saved) if line == "$spp$"] + [len(saved)]
    return [[saved[i:i + 8] for i in range(a, b) if saved[i] == "$sas$"] for a, b in zip(starts, starts[1:])]


def dialog(tree):
    return next((w for w in tree["windows"] if w["title"] == TITLE and w["visible"]), None)


def control(tree, id):
    shown = dialog(tree)
    return find_node(shown, id=id) if shown else None


def filter_rows():
    return [r["label"] for r in (control(read_tree(), LIST) or {}).get("rows", [])]


def grid_rows(tree):
    grid = control(tree, GRID)
    return {r["label"].strip(): r for r in grid.get("rows", [])} if grid else {}


def preview_loaded(tree):
    """The web view once the preview movie's page plays in it."""
    view = control(tree, BROWSER)
    page = (view or {}).get("page", {})
    # The player keeps the page loading while it plays; its title says it started.
    if page and page.get("url", "").endswith("preview/~test.html") and page.get("title") == "SWF preview playing":
        return view
    return None


def preview_moves(name):
    shown = web_view_moves(preview_loaded, name)
    if shown is None:
        print("the web view shows", (control(read_tree(), BROWSER) or {}).get("page"))
    return shown


def blurs_of(movie):
    """The blur FILTER records of the movie's placements, as swf-parser reads them."""
    if not os.path.exists(movie):
        return []
    run = subprocess.run(["node", SWF_CHECK, movie], capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        return []
    tags = json.loads(run.stdout).get("tags", [])
    return [f for t in tags if t.get("type") == "PlaceObject" for f in t.get("filters") or [] if f.get("filter") == 1]


def preview_blur(pixels):
    """Whether the preview movie the web view plays places the clip with a
    blur of that many pixels (16.16 fixed point)."""
    view = control(read_tree(), BROWSER)
    url = (view or {}).get("page", {}).get("url", "")
    movie = os.path.join(os.path.dirname(urllib.parse.unquote(urllib.parse.urlparse(url).path)), "~player.swf")
    blurs = blurs_of(movie)
    return bool(blurs) and all(str(pixels * 65536) in json.dumps(f["blurX"]) for f in blurs)


def add_kind(kind):
    click_node(control(read_tree(), ADD))
    menu = wait_for(lambda t: next((w for w in t["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                    and w.get("rows")), None), 10, "add shows the kinds")
    if menu is None:
        return False
    check(menu_labels(menu) == KINDS, f"add offers the eight kinds in order ({menu_labels(menu)})")
    click_node(next(r for r in menu["rows"] if r["label"] == kind))
    settle()
    return check(wait_for(lambda t: any(r["label"] == kind and r["selected"]
                                        for r in (control(t, LIST) or {}).get("rows", []))) is not None,
                 f"{kind} is added and chosen")


def saved_filters():
    with open(document, encoding="latin-1") as f:
        text = f.read()
    return re.findall(r"\n\$(blr|glf)\$\n\$bx\$\n(-?\d+)", text)


def open_dialog():
    menu_command("Effects", "Flash 8 Filters...")
    return tree_window(TITLE, 20, "Effects > Flash 8 Filters... opens the filter dialog")


def reopen(name):
    """The document opened again, its stage found anew (a style's bars move it)."""
    started, shown = open_document(document)
    expected = render(document, 1, name + "-render")
    stage_shows(shown, expected, name)
    return started, shown, stage_position(os.path.join(WORK, name + ".png"), expected) or stage


wizards_style()
linear = render(document, 1, "frame1")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
check(stage_shows(window, linear, "stage"), "the stage shows the document")
stage = stage_position(os.path.join(WORK, "stage.png"), linear)
if not check(stage is not None, "the movie frame is found on the stage"):
    close_without_saving(program, window)
    finish()

# The clip's middle in the first frame, (40, 100) in the movie.
xdotool("mousemove", "--window", window, str(stage[0] + 40), str(stage[1] + 100), "click", "1")
settle()
if open_dialog():
    check(filter_rows() == [], f"the clip has no filter yet ({filter_rows()})")
    plain = preview_moves("plain")
    if add_kind("Blur"):
        rows = wait_for(lambda t: grid_rows(t) or None, 10, "the grid shows Blur's rows")
        check(rows is not None and "Horizontal extent (pixels)" in rows, f"Blur's rows ({list(rows or {})})")
        preview_moves("blur")
        check(preview_blur(5), "the preview movie places the clip with Blur's 5 pixels")
        row = (rows or {}).get("Horizontal extent (pixels)")
        if row:
            # The schedule's "..." beside it takes the focus first.
            type_in_grid_row(row, lambda t: control(t, GRID), "40", "a click on the extent opens its edit box")
            check(wait_for(lambda t: grid_rows(t).get("Horizontal extent (pixels)", {}).get("value") == "40", 10)
                  is not None, "the grid shows the typed extent")
            preview_moves("wider")
            # The player in the view draws no filters: the movie it plays tells the change.
            check(wait_for(lambda t: preview_blur(40), 30) is not None, "the preview movie is built with the wider blur")
    click_node(control(read_tree(), 1))
    check(window_gone(TITLE), "OK closes the filter dialog")
    check(save_by_keys(document), "Ctrl+S saves the filter")
    check(saved_filters() == [("blr", "40")], f"the saved clip has the blur of 40 ({saved_filters()})")

    # The exported movie places the clip with a blur FILTER record.
    movie = os.path.join(WORK, "filters.swf")
    subprocess.run([PELLWICK, "export", document, "--swf", "-o", movie], env=ENV, capture_output=True, timeout=120)
    run = subprocess.run(["node", SWF_CHECK, movie], capture_output=True, text=True, timeout=120)
    check(run.returncode == 0, f"swf-parser reads the exported movie {run.stderr[-300:]}")
    blurs = blurs_of(movie)
    # 40 pixels as 16.16 fixed point.
    check(bool(blurs) and all(str(40 * 65536) in json.dumps(f["blurX"]) for f in blurs),
          f"the exported clip is placed with the blur of 40 ({blurs[:2]})")
close_without_saving(program, window)

# Reopened: the dialog lists the saved blur; Glow added then Cancel keeps
# the document as it was.
program, window, stage = reopen("reopened")
xdotool("mousemove", "--window", window, str(stage[0] + 40), str(stage[1] + 100), "click", "1")
settle()
if open_dialog():
    check(filter_rows() == ["Blur"], f"the reopened clip lists its blur ({filter_rows()})")
    if add_kind("Glow"):
        check(filter_rows() == ["Blur", "Glow"], f"the list has both ({filter_rows()})")
    # Bevel's rows overflow the grid: the schedule button of a row
    # stays left of the grid's scroll bar, where a click reaches it.
    if add_kind("Bevel"):
        row = wait_for(lambda t: grid_rows(t).get("Horizontal extent (pixels)"), 10, "the grid shows the extent")
        if row:
            click_node(row)
            settle()
            tree = read_tree()
            bar = find_node(control(tree, GRID), **{"class": "ScrollBar", "visible": True})
            button = find_node(control(tree, GRID), id=998, visible=True)
            check(bar is not None and button is not None and button["rect"][0] + button["rect"][2] <= bar["rect"][0],
                  f"the schedule button ends where the scroll bar begins ({button and button['rect']}, "
                  f"{bar and bar['rect']})")
    click_node(control(read_tree(), 2))
    check(window_gone(TITLE), "Cancel closes the filter dialog")
    check(save_by_keys(document), "Ctrl+S saves after Cancel")
    check(saved_filters() == [("blr", "40")], f"Cancel left the blur alone ({saved_filters()})")
close_without_saving(program, window)

# The extent's schedule: its last point dragged to 0% blurs the square at
# the start only.
SPREAD_TITLE, CANVAS, SPREAD_BUTTON = "Specify Value by Frame", 1946, 998


def spread_control(tree, id):
    shown = next((w for w in tree["windows"] if w["title"] == SPREAD_TITLE and w["visible"]), None)
    return find_node(shown, id=id) if shown else None


def pointer():
    out = xdotool("getmouselocation", "--shell")
    where_ = dict(line.split("=", 1) for line in out.split())
    return int(where_["X"]), int(where_["Y"])


def pointer_at(px, py, timeout=5):
    """Whether the pointer reaches (px, py) within the time (the program moves it)."""
    deadline = time.time() + timeout
    while pointer() != (px, py):
        if time.time() > deadline:
            return False
        time.sleep(0.02)
    return True


def saved_schedules():
    with open(document, encoding="latin-1") as f:
        return re.findall(r"(#-?\d+\|\d+(?:#-?\d+\|\d+)*)", f.read())


program, window, stage = reopen("scheduled-start")
xdotool("mousemove", "--window", window, str(stage[0] + 40), str(stage[1] + 100), "click", "1")
settle()
if open_dialog():
    blur = next((r for r in (control(read_tree(), LIST) or {}).get("rows", []) if r["label"] == "Blur"), None)
    if blur:
        click_node(blur)
        settle()
    row = wait_for(lambda t: grid_rows(t).get("Horizontal extent (pixels)"), 10, "the grid shows the extent")
    if row:
        click_node(row)
        settle()
        button = wait_for(lambda t: find_node(control(t, GRID), id=SPREAD_BUTTON, visible=True), 10,
                          "the extent's row shows its schedule button")
        if button:
            click_node(button)
            canvas = wait_for(lambda t: spread_control(t, CANVAS), 20, "the schedule button opens Specify Value by Frame")
            if canvas:
                settle()
                helper = spread_control(read_tree(), 1674) or {}
                check(helper.get("tip") == "Help", f"its help button's tip is Help ({helper.get('tip')!r})")
                x, y, w, h = canvas["rect"]
                shot = screenshot("root", "schedule")
                squares = [(px, py) for px, py in where(shot, bytes((0, 0, 0))) if x <= px < x + w and y <= py < y + h]
                check(len(squares) >= 6 * 40, f"the six points of the schedule show ({len(squares)} black pixels)")
                if squares:
                    right = max(px for px, _ in squares)
                    # The plot from the squares: each spans its point's x - 3 to x + 4.
                    left, top = min(px for px, _ in squares) + 3, min(py for _, py in squares) + 3
                    step = (right - 4 - left) // 10
                    grey = {}
                    for gx, gy in where(shot, bytes((127, 127, 127))):
                        if x <= gx < x + w and y <= gy < y + h:
                            grey[gy] = grey.get(gy, 0) + 1
                    bottom = max(gy for gy, n in grey.items() if n > 5 * step)
                    # The pointer: the arrow over a point, the points cursor beside them.
                    for px, py, cursor, what in ((left + 3 * step, top + 3 * step, 4341, "beside the points"),
                                                 (left + 2 * step, top, 32512, "over a point")):
                        xdotool("mousemove", str(px), str(py))
                        check(wait_for(lambda t: t.get("cursor") == cursor, 10) is not None,
                              f"the canvas shows cursor {cursor} {what} ({read_tree().get('cursor')})")
                    # The point at 40 % past its neighbour at 60 % and over the
                    # top: held at 59 % and 100 %, the pointer with it.
                    xdotool("mousemove", str(left + 4 * step), str(top), "mousedown", "1")
                    xdotool("mousemove", str(left + 8 * step), str(y - 30))
                    settle()
                    held = (left + int(59 * step * 0.1) + 1, top)
                    check(pointer_at(*held), f"a point dragged past its neighbour and over the top puts the pointer "
                          f"where it is held ({pointer()} against {held})")
                    xdotool("mouseup", "1")
                    last = [(px, py) for px, py in squares if px > right - 8]
                    lx, ly = sum(p[0] for p in last) // len(last), sum(p[1] for p in last) // len(last)
                    xdotool("mousemove", str(lx), str(ly), "mousedown", "1")
                    xdotool("mousemove", str(lx - 40), str(ly + 30))
                    settle()
                    check(pointer_at(right - 3, ly + 30),
                          f"the last point dragged sideways holds the pointer at 100 % ({pointer()})")
                    xdotool("mousemove", str(lx - 40), str(y + h + 40))
                    settle()
                    check(pointer_at(right - 3, bottom),
                          f"dragged below the plot, the pointer is held on its bottom line ({pointer()} against "
                          f"{(right - 3, bottom)})")
                    xdotool("mouseup", "1")
                    settle()
                    screenshot("root", "schedule-dragged")
                click_node(spread_control(read_tree(), 1))
                check(window_gone(SPREAD_TITLE), "OK closes Specify Value by Frame")
    click_node(control(read_tree(), 1))
    check(window_gone(TITLE), "OK closes the filter dialog")
    check(save_by_keys(document), "Ctrl+S saves the schedule")
    schedules = saved_schedules()
    check("#100|0#100|20#100|59#100|60#100|80#0|100" in schedules,
          f"the saved extent's schedule ends at 0% on the last frame ({schedules})")
exported = os.path.join(WORK, "scheduled.zev")
shutil.copy(document, exported)
# The clip pasted twice: sharing its frames, then as a complete copy; each
# copy saves the clip's two scripts in their order.
own = [SCRIPTS[:8], SCRIPTS[8:]]
xdotool("key", "ctrl+c")
settle(0.4)
for choice, count in (("Share movie clip frames", 2), ("Make a complete copy of movie clip frames", 3)):
    xdotool("key", "ctrl+v")
    asked = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and find_node(w, text=choice)), None),
                     what="Ctrl+V asks how to copy the clip")
    if asked:
        settle()
        click_node(find_node(asked, text=choice))
        settle()
        xdotool("key", "Return")
        check(window_gone(asked["title"] or "Pellwick"), f"Return takes the choice {choice!r}")
    check(save_by_keys(document), "Ctrl+S saves the copy")
    check(clip_scripts() == [own] * count, f"{choice!r}: every clip saves the two scripts ({clip_scripts()})")
close_without_saving(program, window)
scheduled = os.path.join(WORK, "scheduled.swf")
subprocess.run([PELLWICK, "export", exported, "--swf", "-o", scheduled], env=ENV, capture_output=True, timeout=120)
# One blur a frame, in the frames' order (16.16 fixed point).
extents = [f["blurX"]["epsilons"] if isinstance(f["blurX"], dict) else f["blurX"] for f in blurs_of(scheduled)]
check(len(extents) > 2 and extents[0] == 40 * 65536 and extents[-1] == 0 and sorted(extents, reverse=True) == extents,
      f"the exported clip's blur runs from 40 down to 0 over its frames ({extents})")
finish()
