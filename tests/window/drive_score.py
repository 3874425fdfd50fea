#!/usr/bin/env python3
"""The score window on a real X server, used as a user uses it.

Opens SCORE.zev (three objects over four key frames without in-between
frames, placed as FRAMES below says) in `pellwick`, shows the score with Shift+F3 and reads the window
back: one row per object, top-most first, with a marker in every key frame
that holds the object, as the table below says. A click on a marker makes
that key frame current: the stage then equals `pellwick render` of it.
F8 on key frame 2, the add button and "Stop Movie" give that frame a stop
action; Ctrl+S saves it, and the movie `pellwick export` writes stays on
key frame 2 in the Ruffle player (tests/clients/ruffle-run.mjs).
Alt+F3 opens the movie overview; its find button finds S2 by name: the
stage goes to S2's first key frame, and Find Next to its second.
Back in the score: a marker dragged to another key frame moves its object
there and a double click on the ruler sets a key frame's duration; the
saved document shows each and Ctrl+Z takes each back. The actions and
sounds page shifts the stop action right through its context menu, whose
Edit... is greyed for it; on the last key frame Shift Right leaves it, so
does Delete... answered No, and Shift Left takes it back. A
click on a story board thumbnail makes that key frame current; the page's
size button's Large draws bigger thumbnails and its help button shows the
page's help. The ruler's
frame menu swaps two key frames and renames one; the Key Frames palette
(Ctrl+K) moves one back with its Up button, and the Story Board dialog
goes to the key frame clicked. Copy and "Paste to File..." of the ruler's
menu write the key frame as a document of its own: `pellwick info` reads
one key frame in it, and `pellwick render` draws it as the copied one.
The Key Frames row under the pointer is drawn hot, and none once it leaves;
its rows hang from the root by dotted lines.
The frame bar under the score scrolls one frame a step, never left of 0 nor
with its thumb to the bar's end; Right and a shifted wheel leave the frames.
Ctrl+E's Actions and Sounds Overview shows the stop action's icon, a double
click on it opens the frame's actions, and the row's "..." button opens its duration, with Default Settings.... The actions page's "+ event" adds
Play Movie to the current key frame.
In seconds, 0.25 pasted into the duration is shown 0.250, and "2..5" pasted
is refused. The duration's Default Settings... opens its own dialog without the help
and Default Settings... buttons; a key frame set to the document's default
follows a later default, and is saved so.
The score's size grip drags it no smaller than it was made; made larger, it
opens again at that size.
At the end S3 gets a fade in; its span's edge dragged on the effects page
keeps its length when let go unmoved, stops 5.6 pixels short of the frame
after the last, and keeps one frame. With 100 key frames more the list's
right edge cuts a frame: its grid line and marker show up to the edge, its
column is shaded only whole, and a fade-in edge stops short of it. On the
actions page Play Movie shifted left onto the first key frame stays there
when shifted left again, and a second one there shows in a second row. On
the story board page a click on the ruler centres the board on that frame.

Usage: drive_score.py PELLWICK XVFB_DIR WORK_DIR SCORE.zev RUFFLE_RUN.mjs
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
from window_driver import where as window_driver_where  # noqa: E402  (the name is taken below)

PELLWICK, XVFB_DIR, WORK, SCORE, RUFFLE_RUN = sys.argv[1:6]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)

# Which objects (definition indices; level = index) each key frame of SCORE.zev holds.
FRAMES = [[0, 1, 2], [0, 2], [1], [0, 1]]
MARKER_PEN = (102, 102, 102)
# A tree row under the pointer is drawn in this blue, underlined.
HOT_TEXT = (0, 102, 204)
GRID, CURRENT_COLUMN, ACTION_MARK = (224, 224, 224), (255, 224, 193), (160, 32, 32)


def row_pixels(shot, y):
    w, _, p = read_ppm(shot)
    return [tuple(p[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)]


def hot_pixels(shot):
    w, h, p = read_ppm(shot)
    colour = bytes(HOT_TEXT)
    return sum(1 for i in range(0, w * h * 3, 3) if p[i:i + 3] == colour)


def markers(shot):
    """The score's markers: (top, left) of each 5 by 5 ring drawn in the marker pen."""
    w, h, p = read_ppm(shot)
    pen = bytes(MARKER_PEN)
    found = []
    for y in range(h - 4):
        row = p[y * w * 3:(y + 1) * w * 3]
        x = row.find(pen)
        while x >= 0:
            if x % 3 == 0:
                px = x // 3
                # The top edge of a ring: three pen pixels with no pen pixel above the first.
                above = p[((y - 1) * w + px) * 3:((y - 1) * w + px) * 3 + 3] if y else b""
                left = p[(y * w + px - 1) * 3:(y * w + px) * 3]
                if (row[x:x + 9] == pen * 3 and above != pen and left != pen and
                        p[((y + 1) * w + px - 1) * 3:((y + 1) * w + px) * 3] == pen):
                    found.append((y, px - 1))
            x = row.find(pen, x + 1)
    return found


def grid(found):
    """Markers as rows of frame indices, top row first, frames counted from the left-most marker."""
    if not found:
        return [], {}, 0
    tops = sorted({y for y, _ in found})
    left = min(x for _, x in found)
    rows = [sorted((x - left) // 8 for y, x in found if y == top) for top in tops]
    return rows, {(i, (x - left) // 8): (y, x) for i, top in enumerate(tops) for y, x in found if y == top}, left


def client_origin(score):
    """Where the score's client area starts in its window: S3's marker in key
    frame 1 is centred at (153, 42 + 9) of the client area."""
    found = markers(screenshot(score, "origin"))
    top, left = min(found)
    return left + 2 - 153, top + 2 - (42 + 9)


ARROW_CURSOR, HAND_CURSOR = 32512, 32649


def cursor_over(window, x, y, cursor):
    """Whether the program shows `cursor` with the pointer at (x, y) of the window."""
    xdotool("mousemove", "--window", window, str(x), str(y))
    return wait_for(lambda t: t.get("cursor") == cursor, 5) is not None


def menu_of(button, what):
    """A click on a button: its menu's rows, once it shows."""
    click_node(button)
    return wait_for(lambda tree: next((m["rows"] for m in shown_menus(tree)), None), 10, what=what) or []


def effects_page(score, dx, dy):
    xdotool("mousemove", "--window", score, str(dx + 2 + 122 + 60), str(dy + 10), "click", "1")
    page = tree_window("Effects", what="the second tab shows Effects")
    shown = sorted((n for n in find_nodes(page, **{"class": "Button"}) if n["visible"]), key=lambda n: n["rect"][0])
    ids = [(n["id"], n.get("tip")) for n in shown]
    check(ids == [(1536, "Add Effect"), (1632, "Increase length of movie"),
                  (30217, "Cut/copy/paste and re-order key frames"), (1674, "Help"), (1626, "Collapse to Title Bar")],
          f"the page's buttons add, length, edit and help, then collapse, with their tips ({ids})")
    page_help("Effects", "Score: Effects")
    if len(shown) < 2:
        return
    rows = menu_of(shown[1], "the length button opens its menu")
    labels = [r["label"].strip() for r in rows]
    check(labels == ["Add Blank Frames...", "Duplicate Last Frame..."], f"the length menu ({labels})")
    if rows:
        click_node(rows[0])
        check(tree_window("Number of Frames", 10) is not None, "Add Blank Frames... asks for the number of frames")
        xdotool("key", "Escape")
        check(window_gone("Number of Frames"), "Escape closes it")
    # With no row selected add asks for one and opens no menu.
    click_node(find_node(tree_window("Effects"), id=1536))
    check(answer_message("First select an object from the list to the right.", "add with no row selected") is not None
          and not shown_menus(read_tree()), "add with no row selected asks for one, no menu")
    # S3's name selects it in its first key frame; add offers the effects of the HTML5 style.
    xdotool("mousemove", "--window", score, str(dx + 60), str(dy + 42 + 9), "click", "1")
    settle()
    rows = menu_of(find_node(tree_window("Effects"), id=1536), "the add button opens its menu")
    labels = [r["label"].strip() for r in rows]
    check(labels == ["CSS3 Animation...", "Motion Script...", "Fade/Size...", "Spin/Rotate..."],
          f"the add menu's effects ({labels})")
    fade = next((r for r in rows if r["label"].strip() == "Fade/Size..."), None)
    if fade:
        click_node(fade)
        check(tree_window("Fade and Size Transitions", 15) is not None, "Fade/Size... opens its dialog for S3")
        xdotool("key", "Escape")
        check(window_gone("Fade and Size Transitions"), "Escape closes it")
    else:
        xdotool("key", "Escape")
    # Motion Script... on S3, a drawn shape, in an HTML5 style: refused.
    rows = menu_of(find_node(tree_window("Effects"), id=1536), "the add button opens its menu again")
    script = next((r for r in rows if r["label"].strip() == "Motion Script..."), None)
    if check(script is not None, "the add menu offers Motion Script..."):
        click_node(script)
        check(answer_message("For Html5 export, motion scripts can only be applied to images or text.",
                             "Motion Script... on S3") is not None, "Motion Script... on a shape is refused")


def thumbnail_matches(shot, frame, scale, number):
    """Whether the thumbnail framed from (left, top) to right in the shot
    shows frame `number` rendered at `scale`, but for smoothing: at most
    one pixel in fifty inside the frame line differs by half a channel. The
    stage's corner may round a pixel outside the frame line."""
    w, h, p = shot
    left, top, right = frame
    bottom = top
    while bottom + 1 < h and p[((bottom + 1) * w + left) * 3:((bottom + 1) * w + left) * 3 + 3] == b"\0\0\0":
        bottom += 1
    ew, eh, ep = read_ppm(render(document, number, "render-thumbnail", scale))
    inside = [(x, y) for y in range(3, min(eh, bottom - top) - 3) for x in range(3, min(ew, right - left) - 3)]

    def differ(dx, dy):
        at = lambda x, y: ((top + dy + y) * w + left + dx + x) * 3
        return sum(1 for x, y in inside if max(abs(a - b) for a, b in zip(p[at(x, y):at(x, y) + 3],
                                                                         ep[(y * ew + x) * 3:(y * ew + x) * 3 + 3])) > 127)
    least = min(differ(dx, dy) for dx in (-1, 0) for dy in (-1, 0))
    print(f"thumbnail {right - left + 1} x {bottom - top + 1} at scale {scale:.3f}: {least} of {len(inside)} differ")
    return len(inside) > 100 and least * 50 <= len(inside)


def size_menu(button):
    """A click on the story board's size button: its menu's rows as (label, checked)."""
    click_node(button)
    rows = wait_for(lambda tree: next((m["rows"] for m in shown_menus(tree)), None), 10,
                    what="the size button opens its menu")
    return rows or [], [(r["label"].strip(), r.get("checked", False)) for r in rows or []]


def story_board_size_and_help(score, y, width):
    """The size button's Large makes the thumbnails (`width` wide, their top
    frame line at y) bigger; the help button shows the page's help."""
    page = tree_window("Story Board", what="the score shows the story board page")
    size = find_node(page, id=1671)
    if not check(size is not None and size["visible"], "the story board page shows its size button"):
        return
    check(size.get("tip") == "Resize thumbnails", f"the size button's tool tip ({size.get('tip')})")
    rows, entries = size_menu(size)
    check(entries == [("Small", True), ("Medium", False), ("Large", False)],
          f"the menu offers Small (checked), Medium and Large ({entries})")
    large = next((r for r in rows if r["label"].strip() == "Large"), None)
    if large is None:
        xdotool("key", "Escape")
        return
    click_node(large)
    settle()
    w, h, p = read_ppm(screenshot(score, "story-board-large"))
    row = [p[(y * w + x) * 3:(y * w + x) * 3 + 3] == b"\0\0\0" for x in range(w)]
    runs = [x for x in range(1, w) if row[x] and not row[x - 1]]
    ends = [x for x in range(w - 1) if row[x] and not row[x + 1]]
    larger = ends[0] - runs[0] if runs and ends else 0
    check(larger > width * 1.3, f"Large draws bigger thumbnails ({width} -> {larger} pixels wide)")
    _, entries = size_menu(find_node(tree_window("Story Board"), id=1671))
    check(entries == [("Small", False), ("Medium", False), ("Large", True)], f"Large is checked now ({entries})")
    xdotool("key", "Escape")
    settle()
    page_help("Story Board", "Score: Story Board")


def page_help(page, title):
    """The page's help button, its tip Help, shows the help page `title`."""
    helper = find_node(tree_window(page), id=1674)
    if check(helper is not None and helper.get("tip") == "Help", f"the {page} page's help button, its tip Help"):
        click_node(helper)
        shown = wait_for(lambda tree: next((n["page"] for w in tree["windows"] if w["title"] == "Help" and w["visible"]
                                            for n in find_nodes(w) if "page" in n and not n["page"]["loading"]
                                            and n["page"]["title"]), None), 30, what="the help button shows Help")
        check(shown is not None and shown["title"] == title, f"the {page} page's help ({shown})")
        xdotool("key", "Escape")
        check(wait_for(lambda tree: all(w["title"] != "Help" for w in tree["windows"])) is not None,
              "Escape closes the help window")


document = os.path.join(WORK, "score.zev")
# A pale yellow background: the story board page's area is white whatever
# the movie's background, which only its thumbnails show.
PAGE_BACKGROUND = 13434879
with open(SCORE) as f:
    text = f.read()
with open(document, "w") as f:
    f.write(text.replace("$bgc$\n16777215\n", f"$bgc$\n{PAGE_BACKGROUND}\n", 1))
program, window = open_document(document)
check(stage_shows(window, render(document, 1, "render1"), "frame1"), "the stage shows key frame 1")

# 1. Shift+F3: one row per object, top-most (highest level) first, with a
# marker in every key frame that holds it.
xdotool("key", "shift+F3")
score = find_window("Score/Timeline", timeout=15)
if check(score is not None, "Shift+F3 shows the window Score/Timeline"):
    settle()
    # The native window may be made again as it first shows: look once more.
    score = find_window("Score/Timeline", timeout=5)
    # On a loaded machine the first painting can come late: look until the markers show.
    for _ in range(20):
        rows, where, _ = grid(markers(screenshot(score, "score")))
        if rows:
            break
        settle()
    expected = [[f for f, held in enumerate(FRAMES) if obj in held] for obj in reversed(range(3))]
    check(rows == expected, f"the markers are the objects' key frames, top-most first ({rows} == {expected})")

    # 2. A click on the bottom row's (S1) marker in key frame 4: the hand
    # over the marker says it can be clicked, the arrow where S1 is absent.
    if (2, 3) in where:
        y, x = where[(2, 3)]
        check(cursor_over(score, x + 2, y + 2, HAND_CURSOR) and cursor_over(score, x + 2 - 8, y + 2, ARROW_CURSOR),
              f"the hand shows over a marker, not where the object is absent ({read_tree().get('cursor')})")
        xdotool("mousemove", "--window", score, str(x + 2), str(y + 2), "click", "1")
        settle()
        check(stage_shows(window, render(document, 4, "render4"), "after-click", timeout=5) or
              stage_shows(window, render(document, 4, "render4"), "after-click"),
              "a click on a marker makes that key frame current on the stage")
        rows_after, _, _ = grid(markers(screenshot(score, "score-after")))
        check(rows_after == expected, "the rows stay after the click")
    # A click on a name: the first key frame holding the object (S2, the middle row: key frame 1).
    if (1, 0) in where:
        y, _ = where[(1, 0)]
        xdotool("mousemove", "--window", score, "60", str(y + 2), "click", "1")
        settle()
        check(stage_shows(window, os.path.join(WORK, "render1.png"), "after-name-click"),
              "a click on a name goes to the first key frame that holds the object")

    # The frame bar under the frame area: one frame a click on an arrow or
    # beside the thumb, nothing left of 0, the thumb never to the bar's end.
    def frame_bar():
        return find_node(tree_window("Score/Timeline"), **{"class": "ScrollBar", "id": 1382})

    def marker_columns(name):
        return sorted({x for _, x in markers(screenshot(score, name))})

    bar = frame_bar()
    if check(bar is not None and bar["visible"] and bar["pos"] == 0 and bar["range"] == [0, 1600],
             f"the score shows its frame bar at 0 of 0..1600 ({bar and (bar['pos'], bar['range'])})"):
        bx, by, bw, bh = bar["rect"]
        columns = marker_columns("bar-0")
        xdotool("mousemove", str(bx + bh // 2), str(by + bh // 2), "click", "1")
        settle()
        check(frame_bar()["pos"] == 0 and marker_columns("bar-left") == columns,
              f"its left arrow at 0 changes nothing ({frame_bar()['pos']})")
        xdotool("mousemove", str(bx + bw - bh // 2), str(by + bh // 2), "click", "1")
        settle()
        later = marker_columns("bar-right")
        check(frame_bar()["pos"] == 1 and len(columns) == 4 and later == columns[:3],
              f"its right arrow shows one frame later ({frame_bar()['pos']}, marker columns {columns} -> {later})")
        # Only the bar moves the frames: Right and a shifted wheel over the rows leave them.
        xdotool("mousemove", str(bx + bw // 2), str(by - 20))
        xdotool("key", "Right", "Right")
        xdotool("keydown", "shift", "click", "5", "keyup", "shift")
        settle()
        check(frame_bar()["pos"] == 1 and marker_columns("bar-keys") == later,
              f"Right and Shift+wheel leave the frames ({frame_bar()['pos']})")
        # Dragged near the end, then past it: the thumb keeps the last place short of the end.
        tx, ty, tw, th = frame_bar()["thumb"]
        xdotool("mousemove", str(tx + tw // 2), str(ty + th // 2), "mousedown", "1")
        xdotool("mousemove", str(bx + bw - bh - tw // 2 - 6), str(ty + th // 2))
        xdotool("mousemove", str(bx + bw + 40), str(ty + th // 2))
        xdotool("mousemove", str(bx + bw + 60), str(ty + th // 2), "mouseup", "1")
        settle()
        end = frame_bar()["pos"]
        check(1500 < end < 1600, f"the thumb dragged past the end stops short of 1600 ({end})")
        tx, ty, tw, th = frame_bar()["thumb"]
        xdotool("mousemove", str(tx - 20), str(ty + th // 2), "click", "1")
        settle()
        check(frame_bar()["pos"] == end - 1, f"a click beside the thumb moves one frame ({end} -> {frame_bar()['pos']})")
        tx, ty, tw, th = frame_bar()["thumb"]
        xdotool("mousemove", str(tx + tw // 2), str(ty + th // 2), "mousedown", "1")
        xdotool("mousemove", str(bx - 40), str(ty + th // 2))
        xdotool("mousemove", str(bx - 60), str(ty + th // 2), "mouseup", "1")
        settle()
        check(frame_bar()["pos"] == 0 and marker_columns("bar-back") == columns,
              f"dragged back to the start the first frame shows again ({frame_bar()['pos']})")

# 3. F8 on key frame 2: add "Stop Movie", close, save.

def frame_menu(at):
    """A right click on a cell of the score's ruler; the frame menu's tree
    node once the program shows it, or None."""
    xdotool("mousemove", "--window", score, *at, "click", "3")
    return wait_for(lambda tree: next((w for w in tree["windows"] if w["visible"] and w.get("class") == "PellwickMenu"),
                                      None), 10)


def save_and_read():
    """Ctrl+S, then the saved document's key frames as their text."""
    save_by_keys(document)
    saved = open(document, "rb").read().replace(b"\r", b"").decode("latin-1")
    return saved.split("$kf$\n")[1:]


def objects_and_tweens(frames):
    """Per saved key frame: the object (definition) indices it holds and its own tween count."""
    out = []
    for frame in frames:
        records = frame.split("$ns$\n")
        tweens = int(re.search(r"\$t\$\n(-?\d+)", records[0]).group(1))
        out.append((sorted(int(re.search(r"\$p\$\n(\d+)", r).group(1)) for r in records[1:]), tweens))
    return out


DURATION = "Between This Key Frame and Next"


def duration_value(title=DURATION):
    node = find_node(tree_window(title, 5) or {}, id=1717) or {}
    edit = next((n for n in find_nodes(node) if n.get("class") == "Edit"), node)
    return (edit.get("text") or "").strip()


def duration_unit(label, title=DURATION):
    click_node(find_node(tree_window(title, 5) or {}, id=1718))
    row = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                   for r in n.get("rows", []) if r["label"] == label), None), 10,
                   f"the unit list offers {label}")
    if row:
        click_node(row)
        settle()


def duration_typed(text, title=DURATION):
    click_node(find_node(tree_window(title, 5) or {}, id=1717))
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", text)
    settle()


def duration_pasted(text, title=DURATION):
    """`text` put on the clipboard by xclip and pasted over the value box's
    text; False when xclip is missing."""
    if not shutil.which("xclip"):
        print("skipped: pasting needs xclip")
        return False
    holder = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"], stdin=subprocess.PIPE, env=ENV,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
    try:
        holder.stdin.write(text)
        holder.stdin.close()
        held = lambda _: subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=ENV, capture_output=True,
                                        text=True, timeout=10).stdout == text
        wait_for(held, 20, f"xclip holds {text}")
        click_node(find_node(tree_window(title, 5) or {}, id=1717))
        xdotool("key", "ctrl+a", "ctrl+v")
        settle()
    finally:
        holder.kill()
        holder.wait()
    return True


def duration_units(rate):
    """The duration dialog's units at `rate` frames per second: in seconds the
    tween count n reads (n + 1) / rate with three decimals; 1 typed there is
    rate - 1 tweens, shown at once as 1.000; back in tweens the count shows,
    and a point typed there falls back to it."""
    value, unit, typed = duration_value, duration_unit, duration_typed

    def presets():
        node = find_node(tree_window(DURATION, 5) or {}, id=1717) or {}
        return [r["label"].strip() for r in node.get("rows", [])]

    counts = list(range(19)) + [20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 160]
    tweens = value()
    if not check(tweens.isdigit(), f"the duration shows a tween count ({tweens!r})"):
        return
    check(presets() == [str(n) for n in counts], f"the value list offers the 30 presets in tweens ({presets()})")
    unit("sec")
    want = ("%#8.3f" % ((int(tweens) + 1) / rate)).strip()
    check(value() == want, f"in seconds {tweens} tweens read {want} ({value()!r})")
    seconds = [("%#8.3f" % ((n + 1) / rate)).strip() for n in counts]
    check(presets() == seconds, f"and the presets in seconds ({presets()[:4]}...)")
    # Pasted whole: 0.25 s is 3 tweens, shown 0.250; "2..5" fails at its second point.
    for text, want in (("0.25", "0.250"), ("2..5", "0.250")):
        if duration_pasted(text):
            check(value() == want, f"{text} pasted in seconds shows {want} ({value()!r})")
    typed("1")
    check(value() == "1.000", f"1 typed in seconds shows 1.000 at once ({value()!r})")
    unit("tweens")
    check(value() == str(rate - 1), f"back in tweens 1 second is {rate - 1} tweens ({value()!r})")
    for text, what in ((".", "a point"), ("-", "a minus sign"), (" ", "a blank")):
        typed(text)
        check(value() == str(rate - 1), f"{what} typed in tweens falls back to the count ({value()!r})")


def default_settings(tweens, expect_shown=None):
    """Default Settings... of the open duration dialog: its own template,
    without the help and Default Settings... buttons; `tweens` typed there
    and OK. The outer dialog keeps its value."""
    before = duration_value()
    click_node(find_node(tree_window(DURATION, 5) or {}, id=1719))
    shown = tree_window("Default Settings", 10, "Default Settings... opens Default Settings")
    if not shown:
        return False
    if expect_shown is not None:
        check(duration_value("Default Settings") == expect_shown,
              f"Default Settings shows the document's default, {expect_shown} ({duration_value('Default Settings')!r})")
    buttons = [n["id"] for n in find_nodes(shown) if n.get("id") in (1674, 1719) and n.get("visible")]
    check(buttons == [], f"Default Settings shows no help nor Default Settings... button ({buttons})")
    if duration_value("Default Settings") and "." in duration_value("Default Settings"):
        duration_unit("tweens", "Default Settings")
    duration_typed(str(tweens), "Default Settings")
    xdotool("key", "Return")
    check(window_gone("Default Settings"), "OK closes Default Settings")
    check(duration_value() == before, f"the key frame's own value stays as it was ({duration_value()!r}, {before!r})")
    return True


def pixels(path, points):
    return [subprocess.run(["convert", path, "-format", f"%[pixel:p{{{x},{y}}}]", "info:"], capture_output=True,
                           text=True, check=True).stdout for x, y in points]


# The name click left key frame 1 current; the score passes the main
# window's shortcuts on.
xdotool("key", "Next")
settle()
xdotool("key", "F8")
events = find_window("Frame Actions and Sound", timeout=15)
if check(events is not None, "F8 opens Frame Actions and Sound"):
    settle()
    events = find_window("Frame Actions and Sound", timeout=5)  # as for the score
    # The add button, then "Stop Movie" of its menu (the interface style's
    # menu: Go To URL, Go To Key Frame, -, Play Movie, Stop Movie, ...).
    xdotool("mousemove", "--window", events, "138", "42", "click", "1")
    settle(1.0)
    xdotool("mousemove", "--window", events, "182", "146", "click", "1")
    settle(1.0)
    # The page's player warns of a stop this early in the movie.
    warning = find_window("Pellwick", timeout=5)
    if check(warning is not None, "a stop this near the start is warned of"):
        # The warning comes before the stop is listed.
        listed = lambda: [r["label"] for r in (find_node(tree_window("Frame Actions and Sound", 5) or {}, id=1235) or {})
                          .get("rows", [])]
        check(listed() == [], f"behind the warning the list does not hold the stop yet ({listed()})")
        xdotool("key", "Return")
        settle()
        check(listed() == ["Stop movie"], f"after the warning the list holds the stop, selected ({listed()})")
    # Back in the dialog (a click on its empty list), Escape closes it.
    xdotool("mousemove", "--window", events, "300", "150", "click", "1")
    settle()
    xdotool("key", "Escape")
    settle()
    check(window_gone("Frame Actions and Sound"), "Escape closes the dialog")
    frames = save_and_read()
    check(len(frames) == 4 and "$stm$" in frames[1] and all("$stm$" not in f for f in frames[:1] + frames[2:]),
          "the saved document holds a stop action on key frame 2 only")
    node = shutil.which("node")
    if not node or not os.path.isdir(os.path.join(os.path.dirname(RUFFLE_RUN), "node_modules")):
        print("skipped: the Ruffle check needs node and tests/clients/node_modules")
    else:
        movie = os.path.join(WORK, "score.swf")
        subprocess.run([PELLWICK, "export", document, "--swf", "-o", movie], env=ENV, check=True, timeout=60,
                       capture_output=True)
        shot = os.path.join(WORK, "ruffle.png")
        run = subprocess.run([node, RUFFLE_RUN, "--swf", movie, "--frames", "30", "--screenshot", shot], env=ENV,
                             capture_output=True, text=True, timeout=180)
        if check(run.returncode == 0 and os.path.exists(shot), f"Ruffle plays the export {run.stderr[-300:]}"):
            # Inside the rectangle, the circle (key frames 1, 3 and 4 only) and the triangle.
            points = [(80, 60), (200, 120), (150, 160)]
            expected = pixels(render(document, 2, "render2"), points)
            got = pixels(shot, points)
            check(got == expected, f"30 frames on, Ruffle still shows key frame 2 ({got} == {expected})")

# 4. The movie overview finds an object by name and goes to its key frame.
xdotool("mousemove", "--window", window, "600", "150", "click", "1")  # the work area: the main window's keys
settle()
xdotool("key", "alt+F3")
overview = find_window("Movie Overview", timeout=15)
if check(overview is not None, "Alt+F3 opens the Movie Overview"):
    settle()
    overview = find_window("Movie Overview", timeout=5)
    width = int(xdotool("getwindowgeometry", "--shell", overview).split("WIDTH=")[1].split()[0])
    for occurrence, (button, frame) in enumerate([("Return", 1), ("alt+n", 3)], start=1):
        xdotool("mousemove", "--window", overview, str(width - 32), "42", "click", "1")
        found = find_window("Find", timeout=10)
        if not check(found is not None, "the find button opens Find"):
            break
        settle()
        if occurrence == 1:
            xdotool("type", "--delay", "20", "S2")
            xdotool("key", "Return")
        else:
            # Find Next: the button after Find in the dialog's tab order.
            xdotool("key", "Tab", "Tab", "Tab", "Tab", "Tab", "space")
        settle()
        check(stage_shows(window, render(document, frame, f"render-find{occurrence}"), f"find{occurrence}"),
              f"match {occurrence} of S2 makes key frame {frame} current")

    def under_actions():
        """The rows right under each Actions group of the overview's tree."""
        shown = tree_window("Movie Overview", 5)
        tree = next((n for n in find_nodes(shown) if n.get("rows")), None) if shown else None
        rows = [(r["label"], int(r["value"])) for r in tree["rows"]] if tree else []
        return [rows[i + 1] for i, (label, depth) in enumerate(rows[:-1])
                if label == "Actions" and rows[i + 1][1] == depth + 1]

    # Key frame 2's Actions group shows closed; View All Actions opens it on
    # the stop action.
    check(under_actions() == [], f"the Actions group shows closed ({under_actions()})")
    click_node(find_node(tree_window("Movie Overview"), id=1611))
    settle()
    check(under_actions() == [("Stop movie", 5)], f"View All Actions opens it on the stop ({under_actions()})")
    # A word of an action's text found: its row highlights that word alone.
    xdotool("mousemove", "--window", overview, str(width - 32), "42", "click", "1")
    asked = tree_window("Find", 10, "the find button asks again")
    if asked:
        click_node(find_node(asked, id=30120))
        settle()
        click_node(find_node(asked, id=30118) or find_node(asked, **{"class": "Edit"}))
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "20", "movie")
        xdotool("key", "Return")
        settle()
        # The match is selected, and a selected row shows no highlight: the
        # first row is clicked.
        shown = tree_window("Movie Overview", 5)
        tree = next((n for n in find_nodes(shown) if n.get("rows")), None) if shown else None
        rows_now = (tree or {}).get("rows", [])
        stop = next((r for r in rows_now if r["label"] == "Stop movie"), None)
        if rows_now and "rect" in rows_now[0]:
            click_node(rows_now[0])
            settle()
        lit = window_driver_where(screenshot("root", "action-word"), bytes((255, 225, 180)))
        if check(stop is not None and "rect" in stop, f"the stop's row is shown ({stop})"):
            rx, ry, rw, rh = stop["rect"]
            xs = sorted({x for x, y in lit if ry <= y < ry + rh})
            check(xs and xs[0] > rx + 20 and xs[-1] - xs[0] < 45,
                  f"only the word movie of Stop movie is highlighted (columns {xs[:1]}..{xs[-1:]}, row {stop['rect']})")

# 5. A marker dragged from key frame 4 to key frame 3 moves S1 there, and
# Ctrl+Z takes it back; a double click on key frame 2 of the ruler opens its
# duration, and Ctrl+Z takes the 5 tweens set there back. A save keeps only
# the present state (no undo past it), so each is saved after Ctrl+Z, then
# after Ctrl+Y brings it again.
rows_shown = [[f for f, held in enumerate(FRAMES) if obj in held] for obj in reversed(range(3))]
score = find_window("Score/Timeline", timeout=5)
if check(score is not None, "the score is still open"):
    rows, where, _ = grid(markers(screenshot(score, "score-before-drag")))
    if check((2, 3) in where, "S1 has a marker in key frame 4"):
        y, x = where[(2, 3)]
        xdotool("mousemove", "--window", score, str(x + 2), str(y + 2), "mousedown", "1")
        settle(0.3)
        xdotool("mousemove", "--window", score, str(x - 2), str(y + 2))
        settle(0.3)
        xdotool("mousemove", "--window", score, str(x - 6), str(y + 2), "mouseup", "1")
        settle()
        moved = [[0, 1, 2], [0, 2], [0, 1], [1]]
        rows_moved = [[f for f, held in enumerate(moved) if obj in held] for obj in reversed(range(3))]
        rows, _, _ = grid(markers(screenshot(score, "score-dragged")))
        check(rows == rows_moved, f"the dragged marker moved to key frame 3 ({rows} == {rows_moved})")
        xdotool("key", "ctrl+z")
        settle()
        rows, _, _ = grid(markers(screenshot(score, "score-undone")))
        check(rows == rows_shown, f"Ctrl+Z puts the marker back ({rows} == {rows_shown})")
        xdotool("key", "ctrl+y")
        settle()
        rows, _, _ = grid(markers(screenshot(score, "score-redone")))
        check(rows == rows_moved, f"Ctrl+Y moves it again ({rows} == {rows_moved})")
        saved = objects_and_tweens(save_and_read())
        check([objs for objs, _ in saved] == [sorted(f) for f in moved],
              f"the saved document has S1 in key frame 3, not 4 ({saved})")

    # The ruler's cell of key frame 2, 8 pixels after key frame 1's, 30 pixels down.
    dx, dy = client_origin(score)
    ruler = [str(dx + 153 + 8), str(dy + 30)]
    xdotool("mousemove", "--window", score, *ruler, "click", "--repeat", "2", "--delay", "80", "1")
    for attempt, keys in enumerate([["ctrl+z"], []]):
        duration = find_window("Between This Key Frame and Next", timeout=10)
        if not check(duration is not None, "a double click on the ruler opens the frame's duration"):
            break
        settle()
        duration = find_window("Between This Key Frame and Next", timeout=5)
        # The value box drops its list of counts; "5" picks 5, Return takes
        # it, Return again is OK. (6 is the document's default count, which
        # the file stores as -1.)
        xdotool("mousemove", "--window", duration, str(dx + 30), str(dy + 14), "click", "1")
        settle()
        xdotool("type", "5")
        settle(0.3)
        xdotool("key", "Return")
        settle(0.3)
        xdotool("key", "Return")
        settle()
        check(window_gone("Between This Key Frame and Next"), "Return closes it")
        xdotool("mousemove", "--window", score, str(dx + 300), str(dy + 180), "click", "1")  # the score has the keys
        settle()
        for key in keys:
            xdotool("key", key)
            settle()
        saved = objects_and_tweens(save_and_read())
        tweens = [0, 0, 0, 0] if keys else [0, 5, 0, 0]
        check([t for _, t in saved] == tweens, f"{'Ctrl+Z takes back' if keys else 'the saved document has'} "
              f"key frame 2's 5 tweens ({saved})")
        if keys:
            xdotool("mousemove", "--window", score, *ruler, "click", "--repeat", "2", "--delay", "80", "1")

    # 6. The actions and sounds page: key frame 2's stop action, shifted
    # right through its context menu, is saved on key frame 3.
    xdotool("mousemove", "--window", score, str(dx + 2 + 2 * 122 + 60), str(dy + 10), "click", "1")
    settle()
    check(find_window("Actions and Sounds", timeout=5) is not None, "the third tab shows Actions and Sounds")
    page_help("Actions and Sounds", "Score: Actions and Sounds")
    # Row 1, key frame 2: the mark's centre (the frames start right of the
    # 150-pixel name column, 8 pixels apart).
    check(cursor_over(score, dx + 153 + 8, dy + 42 + 9, HAND_CURSOR) and
          cursor_over(score, dx + 153, dy + 42 + 9, ARROW_CURSOR),
          f"the hand shows over the action's mark, not over an empty frame ({read_tree().get('cursor')})")
    xdotool("mousemove", "--window", score, str(dx + 153 + 8), str(dy + 42 + 9), "click", "3")
    settle(1.0)
    xdotool("key", "r")
    settle()
    saved = save_and_read()
    check(["$stm$" in f for f in saved] == [False, False, True, False],
          "Shift Right moves the stop action to key frame 3")

    def stop_menu(name):
        """The menu of the stop action's mark, found by its colour on row 1."""
        xs = [x for x, c in enumerate(row_pixels(screenshot(score, name), dy + 42 + 9)) if c == ACTION_MARK]
        if not check(xs != [], f"the stop action's mark shows ({name})"):
            return {}
        xdotool("mousemove", "--window", score, str((xs[0] + xs[-1]) // 2), str(dy + 42 + 9), "click", "3")
        rows = wait_for(lambda tree: next((m["rows"] for m in shown_menus(tree)), None), 10, "the mark's menu") or []
        return {r["label"].replace("&", "").strip(): r for r in rows if r["label"]}

    def stop_on(menu, label):
        """The entry chosen; the key frames that hold the stop, as saved."""
        if label in menu:
            click_node(menu[label])
            settle()
        elif menu:
            xdotool("key", "Escape")
        return [i for i, f in enumerate(save_and_read()) if "$stm$" in f]

    # Stop Movie has no parameters: Edit... greyed, the rest on. Shift Right
    # on the last key frame leaves it; Delete... answered No keeps it; Shift
    # Left takes it back to key frame 3.
    menu = stop_menu("stop-kf3")
    off = sorted(label for label, r in menu.items() if r["value"] != "enabled")
    check(sorted(menu) == ["Delete...", "Edit...", "Shift Left", "Shift Right"] and off == ["Edit..."],
          f"the stop's menu greys only Edit... ({sorted(menu)}, off {off})")
    check(stop_on(menu, "Shift Right") == [3], "Shift Right moves it on to the last key frame")
    held = stop_on(stop_menu("stop-kf4"), "Shift Right")
    check(held == [3], f"Shift Right on the last key frame leaves it there ({held})")
    menu = stop_menu("stop-kf4-delete")
    if "Delete..." in menu:
        click_node(menu["Delete..."])
        check(answer_message("Are you sure you want to remove the action?", "Delete... asks first", "n") is not None,
              "Delete... asks whether to remove the action")
    held = stop_on({}, None)
    check(held == [3], f"answered No, the stop stays on the last key frame ({held})")
    held = stop_on(stop_menu("stop-kf4-left"), "Shift Left")
    check(held == [2], f"Shift Left takes it back to key frame 3 ({held})")

    # 7. The story board page: a click on the third thumbnail makes key frame 3 current.
    xdotool("mousemove", "--window", score, str(dx + 2 + 3 * 122 + 60), str(dy + 10), "click", "1")
    settle()
    if check(find_window("Story Board", timeout=5) is not None, "the fourth tab shows the Story Board"):
        w, h, p = read_ppm(screenshot(score, "story-board"))
        # The thumbnails' top frame line, 5 pixels below the page's top but
        # for the rounding of the stage's corner at the thumbnails' scale.
        black = lambda y: sum(p[(y * w + x) * 3:(y * w + x) * 3 + 3] == b"\0\0\0" for x in range(w))
        y = next((y for y in range(dy + 42 + 3, dy + 42 + 8) if black(y) > 100), dy + 42 + 4)
        row = [p[(y * w + x) * 3:(y * w + x) * 3 + 3] == b"\0\0\0" for x in range(w)]
        runs = [x for x in range(1, w) if row[x] and not row[x - 1]]
        ends = [x for x in range(w - 1) if row[x] and not row[x + 1]]
        if check(len(runs) >= 4, f"a thumbnail for each key frame ({len(runs)} frames)"):
            above = p[((y - 3) * w + runs[0] + 5) * 3:((y - 3) * w + runs[0] + 5) * 3 + 3]
            inside = p[((y + 4) * w + runs[0] + 4) * 3:((y + 4) * w + runs[0] + 4) * 3 + 3]
            check(above == b"\xff\xff\xff" and inside != above,
                  f"the page's area is white above the thumbnails, which show the movie's background ({above}, {inside})")
            xdotool("mousemove", "--window", score, str((runs[2] + ends[2]) // 2), str(y + 10), "click", "1")
            settle()
            # Key frame 3's number among all frames, in-between ones counted.
            number = 1 + sum(1 + t for _, t in objects_and_tweens(save_and_read())[:2])
            whole = render(document, number, "render-kf3")
            check(stage_shows(window, whole, "story-board-click"),
                  "a click on the third thumbnail makes key frame 3 current")
            # Every cell has the scale read from the third one's frame line.
            scale = (ends[2] - runs[2] + 2) / read_ppm(whole)[0]
            check(thumbnail_matches((w, h, p), (runs[2], y, ends[2]), scale, number),
                  "the third thumbnail shows key frame 3 as `pellwick render` draws it at the thumbnail's scale")
            # Key frame 1's circle and triangle overlap: the triangle, a level up, lies on top.
            check(thumbnail_matches((w, h, p), (runs[0], y, ends[0]), scale, 1),
                  "the first thumbnail shows key frame 1 as `pellwick render` draws it at the thumbnail's scale")
            story_board_size_and_help(score, y, ends[0] - runs[0])

    # 7b. The effects page's buttons: length's Add Blank Frames... asks for
    # the number of frames; add's Fade/Size... on S3 opens its dialog.
    effects_page(score, dx, dy)

    # 8. The object list's context menu: S3 deleted in all frames, then back with Ctrl+Z.
    xdotool("mousemove", "--window", score, str(dx + 2 + 60), str(dy + 10), "click", "1")
    settle()
    page_help("Score/Timeline", "Score: Objects")
    xdotool("mousemove", "--window", score, str(dx + 60), str(dy + 42 + 9), "click", "1")
    settle()
    xdotool("click", "3")
    settle(1.0)
    rows = next((m["rows"] for m in shown_menus(read_tree())), [])
    labels = [r["label"].strip() for r in rows if r["value"] == "enabled"]
    shown = [r["label"].strip() for r in rows]
    # The symbol library belongs to the advanced styles: not offered here.
    check("Add to Object/Script Library..." in labels and "Add to Symbol Library..." not in shown,
          f"the row's menu offers the object library for one selected row, not the symbol library ({shown})")
    # The depth entries follow the main window's rule: the top object cannot go up.
    check("Move Down" in labels and "Move Up" in shown and "Move Up" not in labels,
          f"the top row's Move Up is greyed, Move Down on ({labels})")
    xdotool("key", "d")
    asked = "Are you sure you want to delete the selected object in all frames?"
    if check(answer_message(asked, "Delete in All Frames asks first", "n") is not None,
             "Delete in All Frames asks first"):
        kept, _, _ = grid(markers(screenshot(score, "score-kept")))
        check(len(kept) == 3, f"No keeps S3's row ({kept})")
        xdotool("click", "3")
        settle(1.0)
        xdotool("key", "d")
    question = find_window("Pellwick", timeout=5)
    if check(question is not None, "Delete in All Frames asks again"):
        xdotool("key", "y")
        settle()
        rows, _, _ = grid(markers(screenshot(score, "score-deleted")))
        check(len(rows) == 2, f"S3's row is gone ({rows})")
        xdotool("key", "ctrl+z")
        settle()
        rows, _, _ = grid(markers(screenshot(score, "score-restored")))
        check(len(rows) == 3 and rows[0] == [0, 1], f"Ctrl+Z brings S3 back in key frames 1 and 2 ({rows})")

    # 9. The ruler's frame menu: a right click on the current frame's cell,
    # "Swap with Frame to Right" (g) swaps key frames 2 and 3, and "Rename..."
    # (n) names the key frame. Then Ctrl+K's Key Frames palette: its Up button
    # moves the selected key frame back.
    xdotool("mousemove", "--window", score, str(dx + 2 + 60), str(dy + 10), "click", "1")  # the first tab
    settle()
    cell = [str(dx + 153 + 8), str(dy + 30)]
    xdotool("mousemove", "--window", score, *cell, "click", "1")
    settle()
    # The next frame's cell is not the current frame's: no menu there.
    xdotool("mousemove", "--window", score, str(dx + 153 + 16), str(dy + 30), "click", "3")
    settle()
    check(not any(w["visible"] and w.get("class") == "PellwickMenu" for w in read_tree()["windows"]),
          "a right click on another frame's cell of the ruler opens no menu")
    before = [objs for objs, _ in objects_and_tweens(save_and_read())]
    menu = frame_menu(cell)
    check(menu is not None, "a right click on the current frame's cell opens its menu")
    # Key frame 2 of 4 alone selected, the frame clipboard empty.
    off = {r["label"].replace("&", "") for r in (menu or {}).get("rows", []) if r["label"] and r["value"] != "enabled"}
    check(off == {"Paste Before Selection", "Reverse Frames", "Paste to File..."},
          f"on one key frame with nothing copied, Paste, Reverse and Paste to File are off ({off})")
    xdotool("key", "g")
    settle()
    swapped = before[:1] + [before[2], before[1]] + before[3:]
    after = [objs for objs, _ in objects_and_tweens(save_and_read())]
    check(after == swapped, f"Swap with Frame to Right swaps key frames 2 and 3 ({after} == {swapped})")
    # The current frame went with it: key frame 3's cell now.
    cell = [str(dx + 153 + 16), str(dy + 30)]
    check(frame_menu(cell) is not None, "the menu opens on key frame 3's cell")
    xdotool("key", "n")
    rename = find_window("Rename", timeout=10)
    if check(rename is not None, "Rename... opens Rename"):
        settle()
        xdotool("type", "--delay", "20", "Intro")
        xdotool("key", "Return")
        settle()
        frames = save_and_read()
        check(len(frames) == 4 and "Intro" in frames[2] and all("Intro" not in f for f in frames[:2] + frames[3:]),
              "the saved document names key frame 3 Intro")
    # Cop&y (y) puts the key frame on the frame clipboard, Paste to &File (f)
    # writes it as a document of its own. The menu opens above the pointer
    # here (the score is near the screen's foot): the release of the right
    # click must not choose the item the menu would otherwise put under it.
    check(frame_menu(cell) is not None, "after Rename the menu opens again")
    xdotool("key", "y")
    # A copied key frame with actions asks whether they go too. The question
    # can come after the program has once gone quiet, so the walk waits for
    # it a while rather than taking one settled look.
    if tree_window("Pellwick", timeout=5) is not None:
        xdotool("key", "n")
        check(window_gone("Pellwick"), "No answers the copy's question")
        settle()
    menu = frame_menu(cell)
    check(menu is not None, "after Copy the menu opens again")
    off = [r["label"].replace("&", "") for r in (menu or {}).get("rows", []) if r["label"] and r["value"] != "enabled"]
    check(off == ["Reverse Frames"], f"with a key frame copied, both pastes are on ({off})")
    xdotool("key", "f")
    if check(find_window("Save As", timeout=10) is not None, "Paste to File... asks for a file"):
        settle()
        pasted = os.path.join(WORK, "pasted.zev")
        xdotool("type", "--delay", "5", pasted)
        xdotool("key", "Return")
        deadline = time.time() + 15
        while time.time() < deadline and not os.path.exists(pasted):
            time.sleep(0.1)
        settle()
        info = subprocess.run([PELLWICK, "info", pasted], env=ENV, capture_output=True, text=True, timeout=60)
        frames = json.loads(info.stdout).get("keyFrames") if info.returncode == 0 else None
        check(frames == 1, f"the pasted file is a document of the one copied key frame ({frames} {info.stderr[-200:]})")
        pasted_text = open(pasted, "rb").read().replace(b"\r", b"").decode("latin-1")
        check("$n$\nIntro\n" in pasted_text, "the pasted key frame keeps its name Intro")
        if frames == 1:
            # Key frame 3's number among all frames, as saved after the rename.
            saved = open(document, "rb").read().replace(b"\r", b"").decode("latin-1").split("$kf$\n")[1:]
            number = 1 + sum(1 + t for _, t in objects_and_tweens(saved)[:2])
            check(read_ppm(render(pasted, 1, "render-pasted")) == read_ppm(render(document, number, "render-copied")),
                  "the pasted file draws the copied key frame")
    xdotool("mousemove", "--window", window, "600", "150", "click", "1")
    settle()
    xdotool("key", "ctrl+k")
    palette = find_window("Key Frames", timeout=15)
    if check(palette is not None, "Ctrl+K opens Key Frames"):
        settle()
        palette = find_window("Key Frames", timeout=5)

        def key_frame_rows():
            """The palette's key-frame rows, the root row ("Key frames") left out."""
            return [r for r in (find_node(tree_window("Key Frames"), id=1330) or {}).get("rows", [])
                    if r["value"] != "0"]

        def row_middle(index):
            x, y, w, h = key_frame_rows()[index]["rect"]
            return str(x + 30), str(y + h // 2)

        # Its third key frame is Intro, the key frame the menu acted on: a click chooses it.
        xdotool("mousemove", *row_middle(2), "click", "1")
        settle()
        screenshot(palette, "key-frames")
        # The Up button: 57,11 16x14 dialog units at base units 7x15, below a 27-pixel caption.
        xdotool("mousemove", "--window", palette, str(4 + 114), str(27 + 34), "click", "1")
        settle()
        xdotool("mousemove", "--window", window, "600", "150", "click", "1")  # the main window's keys
        settle()
        after = [objs for objs, _ in objects_and_tweens(save_and_read())]
        check(after == before, f"the palette's Up moves key frame 3 back before key frame 2 ({after} == {before})")
        # The key frame that moved from 2 to 3 shows its number of before.
        labels = [r["label"] for r in key_frame_rows()]
        check(labels == ["1", "Intro", "3 [2 last]", "4"], f"the moved key frame reads 3 [2 last] ({labels})")
        # A click on the label of the current key frame's row opens its edit
        # box: "P" and "h" typed there are the label's, not the shortcuts of
        # Properties and Pan, and Return puts "Ph" on the row.
        at = next((i for i, r in enumerate(key_frame_rows()) if r["label"].startswith("Intro")), None)
        if check(at is not None, "the palette lists Intro"):
            x, y, w, h = key_frame_rows()[at]["rect"]
            xdotool("mousemove", str(x + 44), str(y + h // 2), "click", "1")  # on the label's text
            edit = wait_for(lambda t: find_node(tree_window("Key Frames", 5) or {}, **{"class": "Edit"}), 10)
            if check(edit is not None, "a click on the current row's label opens its edit box "
                                       f"({[(r['label'], r['selected']) for r in key_frame_rows()]})"):
                xdotool("type", "Ph")
                xdotool("key", "Return")
                settle()
                labels = [r["label"] for r in key_frame_rows()]
                check(labels[at] == "Ph" and find_window("Properties", 1) is None,
                      f"the keys typed are the label's, not shortcuts ({labels})")
        # A Ctrl+click on the fourth row adds it to the selection: with two
        # key frames selected the stage stays on the current one.
        shown = re.search(r"Key frame \d+", status_text() or "")
        xdotool("mousemove", *row_middle(3))
        xdotool("keydown", "ctrl")
        settle()
        xdotool("click", "1")
        settle()
        xdotool("keyup", "ctrl")
        picked = [i for i, r in enumerate(key_frame_rows()) if r["selected"]]
        now = re.search(r"Key frame \d+", status_text() or "")
        check(len(picked) == 2 and 3 in picked and shown and now and now[0] == shown[0],
              f"a Ctrl+click adds a key frame to the selection and leaves the stage's frame ({picked}, "
              f"{shown and shown[0]} -> {now and now[0]})")
        # The pointer over the first key frame's label shows that row hot
        # (underlined in the hot blue), and away from the tree no row is.
        x, y, w, h = key_frame_rows()[0]["rect"]
        xdotool("mousemove", str(x + 40), str(y + h // 2))
        hot = wait_for(lambda t: [r["label"] for r in key_frame_rows() if r.get("hot")] == ["1"] or None, 10)
        underline = hot_pixels(screenshot(palette, "key-frames-hot"))
        check(hot and underline > 0, f"the row under the pointer is hot ({[r.get('hot') for r in key_frame_rows()]}, "
                                     f"{underline} hot pixels)")
        xdotool("mousemove", "--window", window, "600", "150")
        cold = wait_for(lambda t: not any(r.get("hot") for r in key_frame_rows()) or None, 10)
        shot = screenshot(palette, "key-frames-cold")
        underline = hot_pixels(shot)
        check(cold and underline == 0, f"with the pointer away no row is hot ({underline} hot pixels)")
        # The key frames hang from the root by dotted lines: a dot every
        # other pixel down their column, from the first row to the last.
        shown, tree = tree_window("Key Frames"), find_node(tree_window("Key Frames"), id=1330)
        rows = key_frame_rows()
        if tree and len(rows) == 4:
            w, h, p = read_ppm(shot)
            left = tree["rect"][0] - shown["rect"][0]
            top, bottom = rows[0]["rect"][1] - shown["rect"][1], rows[3]["rect"][1] - shown["rect"][1]
            dots = [sum(1 for x in range(left + 16, left + 32) if p[(y * w + x) * 3:(y * w + x) * 3 + 3] ==
                        bytes((160, 160, 160))) for y in range(top, bottom)]
            check(sum(1 for n in dots if n) >= (bottom - top) // 3,
                  f"the tree's lines join the key frames ({sum(1 for n in dots if n)} of {bottom - top} rows dotted)")
        xdotool("mousemove", "--window", window, "600", "150", "click", "1")
        settle()
        xdotool("key", "ctrl+k")
        settle()
        check(window_gone("Key Frames"), "Ctrl+K again closes it")
        # The objects page's edit button opens the same list.
        edit = find_node(tree_window("Score/Timeline"), id=30217)
        if check(edit is not None and edit["visible"], "the objects page shows its edit button"):
            click_node(edit)
            check(find_window("Key Frames", timeout=10) is not None, "the edit button opens Key Frames")
            xdotool("mousemove", "--window", window, "600", "150", "click", "1")
            settle()
            xdotool("key", "ctrl+k")
            check(window_gone("Key Frames"), "Ctrl+K closes it")

# 10. Views > Story Board... (F10, two Rights, b): a click on the second
# thumbnail and Go To make key frame 2 current.
save_and_read()  # for the thumbnails' render
xdotool("mousemove", "--window", window, "600", "150", "click", "1")
settle()
for key in ["F10", "Right", "Right", "b"]:
    xdotool("key", key)
    settle(0.8)
board = find_window("Story Board of Frames 1 to 4", timeout=15)
if check(board is not None, "Views > Story Board... shows the key frames 1 to 4"):
    settle()
    board = find_window("Story Board of Frames 1 to 4", timeout=5)
    # The thumbnails from (4, 30) of the client, 680 pixels wide: squares of 113.
    # Each fits the movie's frame into four fifths of its square, centred.
    mw, mh, _ = read_ppm(render(document, 1, "board-whole"))
    cell = 113
    scale = min(int(cell * 0.8) / mw, int(cell * 0.8) / mh)
    left, top = 304 - mw // 2, 203 - mh // 2
    at = (3 + 4 + int(-left * scale + (cell - mw * scale) / 2) + int(left * scale),
          26 + 30 + int(-top * scale + (cell - mh * scale) / 2) + int(top * scale))
    found = stage_position(screenshot(board, "story-board-thumbnails"), render(document, 1, "board-kf1", scale),
                           marks=False)
    check(found == at, f"the first square shows key frame 1 as `pellwick render` draws it, fitted and centred "
          f"({found} == {at})")
    xdotool("mousemove", "--window", board, str(3 + 4 + 113 + 56), str(26 + 30 + 56), "click", "1")
    settle()
    # The clicked square is outlined 2 pixels wide, 5 inside its edges: the
    # rings of 103 and 101 pixels a side.
    ring = window_driver_where(screenshot(board, "story-board-chosen"), bytes((228, 166, 139)))
    box = (min(x for x, _ in ring), min(y for _, y in ring), max(x for x, _ in ring),
           max(y for _, y in ring)) if ring else None
    check(box == (7 + 113 + 5, 56 + 5, 7 + 226 - 6, 56 + 113 - 6) and len(ring) == 408 + 400,
          f"the second square carries the outline ({box}, {len(ring)} pixels)")
    xdotool("mousemove", "--window", board, str(3 + 638), str(26 + 15), "click", "1")  # Go To
    settle()
    check(window_gone("Story Board of Frames 1 to 4"), "Go To closes it")
    number = 1 + sum(1 + t for _, t in objects_and_tweens(save_and_read())[:1])
    check(stage_shows(window, render(document, number, "render-board"), "story-board-dialog"),
          "the second thumbnail and Go To make key frame 2 current")

# 11. Ctrl+E: the Actions and Sounds Overview shows the stop action's icon,
# and the "..." button of its row opens the frame's duration.
xdotool("mousemove", "--window", window, "600", "150", "click", "1")
settle()
xdotool("key", "ctrl+e")
events_overview = find_window("Actions and Sounds Overview", timeout=15)
if check(events_overview is not None, "Ctrl+E opens the Actions and Sounds Overview"):
    settle()
    events_overview = find_window("Actions and Sounds Overview", timeout=5)
    icon = None
    for _ in range(10):
        w, h, p = read_ppm(screenshot(events_overview, "events-overview"))
        at = next((i // 3 for i in range(0, len(p) - 2, 3) if p[i:i + 3] == bytes((204, 0, 0))), None)
        if at is not None:
            icon = (at % w, at // w)
            break
        settle()
    if check(icon is not None, "the stop action shows as its icon"):
        x, y = icon
        # A double click on the icon opens the frame's actions and sounds.
        xdotool("mousemove", "--window", events_overview, str(x + 3), str(y + 3), "click", "--repeat", "2",
                "--delay", "80", "1")
        if check(find_window("Frame Actions and Sound", timeout=10) is not None,
                 "a double click on the icon opens Frame Actions and Sound"):
            settle()
            xdotool("key", "Escape")
            check(window_gone("Frame Actions and Sound"), "Escape closes it")
        # A click selects the row, which shows its "..." button.
        xdotool("mousemove", "--window", events_overview, str(x + 3), str(y + 3), "click", "1")
        settle()
        # The thumbnail shows the selected row's key frame, the one with the stop
        # action, as the stage preview draws it (the document as last saved, in step 10).
        thumb = find_node(tree_window("Actions and Sounds Overview", 5) or {}, id=1225)
        saved = open(document, "rb").read().replace(b"\r", b"").decode("latin-1").split("$kf$\n")[1:]
        row = next((i for i, f in enumerate(saved) if "$stm$" in f), None)
        if check(thumb is not None and row is not None, f"the overview has its thumbnail (stop on key frame {row})"):
            tx, ty, tw, th = thumb["rect"]
            shown = crop(screenshot("root", "events-thumbnail"), tx + 1, ty + 1, tw - 2, th - 2)
            number = 1 + sum(1 + t for _, t in objects_and_tweens(saved)[:row])
            _, _, expected = read_ppm(preview_render(document, number, tw - 2, th - 2, "events-preview"))
            check(shown == expected, f"the thumbnail is key frame {row + 1}'s stage preview, as `pellwick render` draws it")
        # The "..." button: the last 16 pixels of the duration column, which
        # ends 3 pixels before the icon.
        xdotool("mousemove", "--window", events_overview, str(x - 12), str(y + 6), "click", "1")
        duration = find_window("Between This Key Frame and Next", timeout=10)
        if check(duration is not None, "the row's ... button opens its duration"):
            settle()
            defaults = find_node(tree_window("Between This Key Frame and Next", 5) or {}, id=1719)
            check(defaults is not None and defaults["visible"], "with its Default Settings... button")
            duration_units(16)
            # The document's default made 7, and the key frame set to 7 too:
            # it follows the default, so a default of 9 is its duration next.
            if default_settings(7):
                duration_typed("7")
                xdotool("key", "Return")
                check(window_gone(DURATION), "OK closes the duration")
                for default, shown in ((9, "7"), (None, "9")):
                    xdotool("mousemove", "--window", events_overview, str(x - 12), str(y + 6), "click", "1")
                    if not check(find_window(DURATION, timeout=10) is not None, "the ... button opens it again"):
                        break
                    settle()
                    check(duration_value() == shown, f"the key frame's duration reads {shown} ({duration_value()!r})")
                    if default is not None:
                        default_settings(default, expect_shown="7")
                    xdotool("key", "Escape")
                    window_gone(DURATION)
            else:
                xdotool("key", "Escape")
            check(window_gone(DURATION), "Escape closes it")
    settle()
    xdotool("mousemove", "--window", events_overview, "300", "150", "click", "1")
    xdotool("key", "Escape")
    check(window_gone("Actions and Sounds Overview"), "Escape closes the overview")
    frames = save_and_read()
    whole = open(document, "rb").read().replace(b"\r", b"").decode("latin-1")
    default = re.search(r"\$dt\$\n(\d+)", whole)
    stop = next((t for f, (_, t) in zip(frames, objects_and_tweens(frames)) if "$stm$" in f), None)
    check(stop == -1 and default and default.group(1) == "9",
          f"saved, the key frame follows the document's default of 9 (own count {stop}, $dt$ {default and default.group(1)})")

# 12. The actions and sounds page's "+ event": the page's own short list,
# without the sound entries in the HTML5 style; Play Movie goes to the
# current key frame, 2.
if score is not None:
    xdotool("mousemove", "--window", score, str(dx + 2 + 2 * 122 + 60), str(dy + 10), "click", "1")
    add = find_node(tree_window("Actions and Sounds", what="the third tab shows Actions and Sounds"), id=1663)
    if check(add is not None and add.get("tip") == "Add Action or Sound", "the page's + event button, its tip"):
        rows = menu_of(add, "+ event opens its menu")
        labels = [r["label"].strip() for r in rows]
        check(labels == ["Go To URL (URL Link)...", "Go To Key Frame...", "Play Movie", "Stop Movie"],
              f"the + event menu ({labels})")
        play = next((r for r in rows if r["label"].strip() == "Play Movie"), None)
        if play:
            click_node(play)
            settle()
            saved = save_and_read()
            check(["$plm$" in f for f in saved] == [False, True, False, False],
                  f"Play Movie is saved on key frame 2 ({['$plm$' in f for f in saved]})")
        else:
            xdotool("key", "Escape")

# 13. The ruler's key-frame selection: a click on key frame 1, a Shift+click
# on key frame 3. The ruler shows both selected and the frames after the
# scene greyed; the frame menu's Delete then deletes both.
if score is not None:
    xdotool("mousemove", "--window", score, str(dx + 2 + 60), str(dy + 10), "click", "1")  # the first tab
    settle()
    xdotool("mousemove", "--window", score, str(dx + 153), str(dy + 30), "click", "1")
    settle()
    third = [str(dx + 153 + 16), str(dy + 30)]
    xdotool("mousemove", "--window", score, *third)
    xdotool("keydown", "shift", "click", "1", "keyup", "shift")
    settle()
    w, _, p = read_ppm(screenshot(score, "ruler-selection"))

    def ruler_cell(frame):
        """The colour in the ruler's cell of a frame, above its tick marks."""
        at = ((dy + 25) * w + dx + 153 + 8 * frame) * 3
        return tuple(p[at:at + 3])
    cells = [ruler_cell(f) for f in range(6)]
    orange, white, grey = (255, 224, 193), (255, 255, 255), (230, 230, 230)
    check(cells == [orange, white, orange, white, grey, grey],
          f"the ruler shows key frames 1 and 3 selected and the frames after the scene grey ({cells})")

    # The ruler is 20 pixels high: its white strip 16 rows inside the frame,
    # the numbers above the middle, long ticks 7 and short ones 4 below it.
    def colour(x, y):
        return tuple(p[(y * w + x) * 3:(y * w + x) * 3 + 3])
    strip = 0
    while strip < 30 and colour(dx + 153 + 8 + 2, dy + 24 + strip) == white:
        strip += 1
    ticks, label = set(), []
    for x in range(dx + 140, dx + 260):
        rows = [y - dy for y in range(dy + 18, dy + 44) if colour(x, y) == (0, 0, 0)]
        if rows and rows[0] > 26:
            ticks.add(rows[-1] - rows[0] + 1)
        else:
            label += [y - dy for y in range(dy + 18, dy + 44) if sum(colour(x, y)) < 384]
    check(strip == 16 and sorted(ticks) == [4, 7] and label and min(label) >= 20 and max(label) <= 31,
          f"the ruler is 20 pixels high with its numbers above the 7 and 4 pixel ticks "
          f"(white rows {strip}, tick lengths {sorted(ticks)}, number rows {sorted(set(label))})")
    delete = next((r for r in (frame_menu(third) or {}).get("rows", []) if r["label"] == "Delete"), None)
    if check(delete is not None, "the frame menu on key frame 3 has Delete"):
        click_node(delete)
        answer_message("Are you sure you want to delete frame(s)?", "Delete asks first", key="y")
        settle()
        left = [objs for objs, _ in objects_and_tweens(save_and_read())]
        check(len(left) == 2, f"Delete removes both key frames the ruler selected ({left})")

# 14. Frames copied here are carried into the next document opened: the
# pasted key frame brings its objects but not its name.
if score is not None:
    first = [str(dx + 153), str(dy + 30)]
    xdotool("mousemove", "--window", score, *first, "click", "1")
    settle()
    if check(frame_menu(first) is not None, "the frame menu opens on key frame 1"):
        xdotool("key", "y")
        if tree_window("Pellwick", timeout=5) is not None:
            xdotool("key", "n")
            settle()
    kept = save_and_read()
    name = re.search(r"\$n\$\n(.*)\n", kept[0]).group(1) if kept else None
    xdotool("key", "ctrl+o")
    if check(find_window("Open", timeout=15) is not None, "Ctrl+O asks for a file"):
        settle()
        xdotool("type", "--delay", "5", document)
        xdotool("key", "Return")
        settle(1.5)
        paste = next((r for r in (frame_menu(first) or {}).get("rows", []) if r["label"] == "Paste Before Selection"
                      and r["value"] == "enabled"), None)
        if check(paste is not None, "in the document opened, the carried frame can be pasted"):
            click_node(paste)
            settle()
            now = save_and_read()
            names = [re.search(r"\$n\$\n(.*)\n", f).group(1) for f in now]
            check(len(now) == 3 and names[0] == "" and names[1] == name != ""
                  and len(objects_and_tweens(now)[0][0]) == len(objects_and_tweens(kept)[0][0]),
                  f"the pasted key frame holds the copied objects under no name ({names}, "
                  f"{[o for o, _ in objects_and_tweens(now)]})")
            # A document for player 9 takes no frames copied in one for an
            # earlier player: the buffer stays behind.
            later = copy_for_player(document, os.path.join(WORK, "score-player9.zev"), 9)
            xdotool("key", "ctrl+o")
            if type_into_prompt("Open", later, "Ctrl+O asks for the player 9 document"):
                settle(1.5)
                rows = (frame_menu(first) or {}).get("rows", [])
                offered = [r["value"] for r in rows if r["label"] == "Paste Before Selection"]
                check(offered == ["grayed"], f"in the player 9 document nothing can be pasted ({offered})")
                xdotool("key", "Escape")
                settle()

# The score's size grip: never below the size it was made at; dragged
# larger, the score opens again at that size, kept in its template's
# profile section ("1da", 474).
def score_rect():
    shown = settled_find(lambda t: next((w for w in t["windows"] if w["title"] == "Score/Timeline" and w["visible"]),
                                        None))
    return shown and shown["rect"]


def grip_drag(dx, dy):
    x, y, w, h = score_rect()
    xdotool("mousemove", str(x + w - 8), str(y + h - 8), "mousedown", "1")
    for i in range(1, 5):
        xdotool("mousemove", str(x + w - 8 + dx * i // 4), str(y + h - 8 + dy * i // 4))
    xdotool("mouseup", "1")
    return score_rect()


if not showing("Score/Timeline"):
    chord(window, "shift+F3")
made = tree_window("Score/Timeline", 15, "the score shows for its size grip")
if made:
    made = made["rect"]
    smaller = grip_drag(-80, -60)
    check(smaller == made, f"the score's grip drags it no smaller than it was made ({made} -> {smaller})")
    grown = grip_drag(60, 40)
    check(grown[2] > made[2] and grown[3] > made[3], f"the score's grip makes it larger ({made} -> {grown})")
    chord(window, "shift+F3")
    window_gone("Score/Timeline")
    chord(window, "shift+F3")
    again = tree_window("Score/Timeline", 15, "Shift+F3 shows the score again")
    check(again is not None and again["rect"][2:] == grown[2:],
          f"the score opens again at the size it was left ({again and again['rect']}, {grown})")
    with open(os.path.join(CONFIG, "pellwick", "registry.reg"), encoding="utf-8", errors="replace") as f:
        section = re.search(r"\\1da\]\n((?:\"\w+\"=.*\n)*)", f.read())
    kept = dict(re.findall(r'"(\w+)"=dword:([0-9a-f]+)', section.group(1))) if section else {}
    check([int(kept.get(k, "0"), 16) for k in ("CX", "CY")] == grown[2:],
          f"the profile keeps the score's size ({kept}, {grown[2:]})")

# A scene wider than the list: Duplicate Last Frame... gives 100 more key
# frames holding S1 and S2. The frame the list's right edge cuts is drawn up
# to the edge, its grid line and its marker; the current frame's column is
# shaded only when it lies wholly inside. The actions page's grid likewise.
def list_right(line):
    """The last column of a row's line that the list draws (white or grid)."""
    return max(x for x, c in enumerate(line) if c in ((255, 255, 255), GRID))


def saved_fade_in(path, save=True):
    """S3's fade-in length as saved (Ctrl+S first unless `save` is false)."""
    if save:
        save_by_keys(path)
    found = re.search(r"\$fai\$\r?\n\$nk\$\r?\n(\d+)", open(path, "rb").read().decode("latin-1"))
    return found and int(found.group(1))


def span_drag(score, x, y, moves):
    """The left button down at (x, y) of the score, the pointer moved to each x of `moves`, let go."""
    xdotool("mousemove", "--window", score, str(x), str(y), "mousedown", "1")
    for to in moves:
        xdotool("mousemove", "--window", score, str(to), str(y))
        settle()
    xdotool("mouseup", "1")
    settle()


def span_drags(score, dx, dy, path, frames):
    """S3 given a fade in on the effects page; its span's right edge dragged:
    let go where it was pressed, it keeps its length; dragged past the
    movie's end it stops 5.6 pixels short of the frame after the last one;
    dragged to the left it keeps one frame. Each length as saved."""
    def fade_in(save=True):
        return saved_fade_in(path, save)

    xdotool("mousemove", "--window", score, str(dx + 2 + 122 + 60), str(dy + 10), "click", "1")
    tree_window("Effects", 10, "the effects page for S3's fade in")
    xdotool("mousemove", "--window", score, str(dx + 60), str(dy + 42 + 9), "click", "1")  # S3's name
    settle()
    rows = menu_of(find_node(tree_window("Effects") or {}, id=1536), "the add button opens its menu")
    fade = next((r for r in rows if r["label"].strip() == "Fade/Size..."), None)
    if not check(fade is not None, "the add menu offers Fade/Size..."):
        xdotool("key", "Escape")
        return
    click_node(fade)
    dialog = tree_window("Fade and Size Transitions", 15, "Fade/Size... opens for S3")
    if not dialog:
        return
    click_node(find_node(dialog, id=1702))
    if tree_window("Initial Fade In", 10, "the fade in asks for its key frames"):
        xdotool("key", "Return")
        window_gone("Initial Fade In")
    settle()
    click_node(find_node(tree_window("Fade and Size Transitions", 5) or {}, id=1))
    window_gone("Fade and Size Transitions")
    settle()
    made = fade_in()
    if not check(made, f"S3 is saved with a fade in ({made})"):
        return
    first = 153 - 2  # S3's span starts at its first key frame, the first
    top = dy + 42
    end = 153 + 8 * frames - 2  # x of the frame after the last, less 2
    highest = int(end - 5.6)
    # Moves of the pointer after the press (in the list); those past a limit
    # are ignored, so each case's last move lies just past it.
    cases = (([], made, "let go where it was pressed, it keeps its length"),
             ([highest, end - 1], int((highest - first + 3.2) // 8),
              "dragged past the movie's end, it stops 5.6 pixels short of the frame after it"),
             ([first + 8 + 1, first + 3], 1, "dragged to the left, it keeps one frame"))
    for moves, want, what in cases:
        right = first + 8 * (fade_in(save=False) or made) - 2
        span_drag(score, dx + right - 3, top + 9, [dx + to for to in moves])
        got = fade_in()
        check(got == want, f"S3's fade in, {what} ({got} frames, {want} wanted)")


score = find_window("Score/Timeline", timeout=10) if showing("Score/Timeline") else None
if score is not None:
    s1 = dy + 42 + 2 * 19  # the bottom row
    # The document open now (the player 9 copy): a line closes each row's grid
    # at the border after its last frame.
    opened = open(later if "later" in globals() else document, "rb").read().count(b"$kf$")
    xdotool("mousemove", "--window", score, str(dx + 2 + 60), str(dy + 10), "click", "1")
    settle()
    line = row_pixels(screenshot(score, "closing"), s1 + 1)
    closing = dx + 153 + 8 * (opened - 1) + 4
    check(line[closing] == GRID and line[closing + 1] != GRID,
          f"a grid line closes the row after its {opened} key frames ({line[closing - 1:closing + 2]})")
    effects_tab = (str(dx + 2 + 122 + 60), str(dy + 10))
    span_drags(score, dx, dy, later if "later" in globals() else document, opened)
    xdotool("mousemove", "--window", score, *effects_tab, "click", "1")
    length = find_node(tree_window("Effects", 10, "the effects page for its length button") or {}, id=1632)
    rows = menu_of(length, "the length button opens its menu") if length else []
    duplicate = next((r for r in rows if r["label"].strip() == "Duplicate Last Frame..."), None)
    if check(duplicate is not None, "the length menu offers Duplicate Last Frame..."):
        click_node(duplicate)
        if check(tree_window("Number of Frames", 10) is not None, "Duplicate Last Frame... asks for the number"):
            xdotool("key", "ctrl+a")
            xdotool("type", "--delay", "20", "100")
            xdotool("key", "Return")
            window_gone("Number of Frames")
    xdotool("mousemove", "--window", score, str(dx + 2 + 60), str(dy + 10), "click", "1")
    settle()
    right = list_right(row_pixels(screenshot(score, "wide"), s1 + 1))
    # Widen the score until the edge cuts a frame at its centre (any row's line shows the edge).
    grow = (dx + 153 - right) % 8
    if grow:
        grip_drag(grow, 0)
        settle()
    shot = screenshot(score, "wide-cut")
    right = list_right(row_pixels(shot, s1 + 1))
    # The row whose object the duplicated key frames hold: markers to the edge.
    s1 = max((dy + 42 + 19 * i for i in range(3)),
             key=lambda top: row_pixels(shot, top + 7)[right - 80:right].count(MARKER_PEN))
    check((right - dx - 153) % 8 == 0, f"the list's last column is a frame's centre ({right})")
    marker, line = row_pixels(shot, s1 + 7), row_pixels(shot, s1 + 1)
    check(marker[right] == MARKER_PEN and marker[right - 1] == MARKER_PEN,
          f"the frame the edge cuts shows its marker up to the edge ({marker[right - 2:right + 1]})")
    check(line[right - 4] == GRID, f"and its grid line ({line[right - 4]})")
    # S3's fade in (one frame now), without a fade out: its edge stops 5.6
    # pixels short of the frame the edge cuts, the one after the last in view.
    cut = (right - dx - 153) // 8
    path = later if "later" in globals() else document
    if saved_fade_in(path, save=False):
        xdotool("mousemove", "--window", score, *effects_tab, "click", "1")
        settle()
        span_drag(score, dx + 154, dy + 42 + 9, [right - 8, right])
        got = saved_fade_in(path)
        check(got == cut - 1, f"in the wide scene S3's fade in stops short of the frame the edge cuts ({got}, {cut - 1})")
        xdotool("mousemove", "--window", score, str(dx + 2 + 60), str(dy + 10), "click", "1")
        settle()
    # The cut frame made current: no column; the one before it: a whole column.
    for at, whole in ((right - 1, False), (right - 9, True)):
        xdotool("mousemove", "--window", score, str(at), str(s1 + 9), "click", "1")
        settle()
        line = row_pixels(screenshot(score, "wide-current"), s1 + 1)
        shaded = [x for x, c in enumerate(line) if c == CURRENT_COLUMN]
        edge = list_right(line)
        check(shaded == [] or (len(shaded) == 7 and shaded[-1] - shaded[0] == 6 and shaded[-1] < edge),
              f"the current frame's column is shaded only whole ({shaded[:1]}..{shaded[-1:]}, edge {edge})")
        if whole:
            check(len(shaded) == 7, f"the frame left of the cut one, current, is shaded ({len(shaded)} columns)")
    xdotool("mousemove", "--window", score, str(dx + 2 + 2 * 122 + 60), str(dy + 10), "click", "1")
    settle()
    line = row_pixels(screenshot(score, "wide-actions"), dy + 42 + 1)
    edge = list_right(line)
    check(line[edge - 4 - (edge - dx - 153) % 8] == GRID,
          f"the actions page's grid reaches the frame the edge cuts ({line[edge - 12:edge + 1]})")
    # Play Movie on key frame 2: Shift Left moves it to the first key frame,
    # and there Shift Left again does nothing (the action stays, once).
    path = later if "later" in globals() else document
    for frame in (1, 0):
        xdotool("mousemove", "--window", score, str(dx + 153 + 8 * frame), str(dy + 42 + 9), "click", "3")
        rows = wait_for(lambda tree: next((m["rows"] for m in shown_menus(tree)), None), 10, "the mark's menu") or []
        left = next((r for r in rows if r["label"].replace("&", "").strip() == "Shift Left"), None)
        if not check(left is not None, f"the menu of key frame {frame + 1}'s mark offers Shift Left"):
            xdotool("key", "Escape")
            break
        click_node(left)
        settle()
        save_by_keys(path)
        text = open(path, "rb").read().replace(b"\r", b"").decode("latin-1")
        held = ["$plm$" in f for f in text.split("$kf$\n")[1:]]
        check(held[:1] == [True] and held.count(True) == 1 and text.count("$plm$") == 1,
              f"Shift Left on key frame {frame + 1} leaves Play Movie on the first key frame, once "
              f"({[i for i, h in enumerate(held) if h]})")
    # A second Play Movie on the first key frame ("+ event" adds to the current
    # one): a second row of that kind, each row with its mark there.
    add = find_node(tree_window("Actions and Sounds", 5) or {}, id=1663)
    rows = menu_of(add, "+ event opens its menu") if add else []
    play = next((r for r in rows if r["label"].strip() == "Play Movie"), None)
    if check(play is not None, "+ event offers Play Movie"):
        click_node(play)
        settle()
        save_by_keys(path)
        first = open(path, "rb").read().replace(b"\r", b"").decode("latin-1").split("$kf$\n")[1]
        shot = screenshot(score, "two-actions")
        marks = [row_pixels(shot, dy + 42 + 19 * i + 9)[dx + 153] for i in range(3)]
        check(first.count("$plm$") == 2 and marks[:2] == [ACTION_MARK] * 2 and marks[2] != ACTION_MARK,
              f"two Play Movies on the first key frame show in two rows ({first.count('$plm$')} saved, marks {marks})")
    else:
        xdotool("key", "Escape")
    # On the story board page a click on the ruler centres the board on that
    # frame: the first frame shown is the frame less half the thumbnails.
    xdotool("mousemove", "--window", score, str(dx + 2 + 3 * 122 + 60), str(dy + 10), "click", "1")
    settle()

    def first_shown():
        # The window takes the page's title.
        bar = find_node(tree_window("Story Board", 5) or {}, **{"class": "ScrollBar", "id": 1382}) or {}
        return bar.get("pos", 0)

    start = first_shown()
    xdotool("mousemove", "--window", score, str(dx + 153 + 8 * (50 - start)), str(dy + 30), "click", "1")
    settle()
    centred = first_shown()
    half = 50 - centred if isinstance(centred, int) else 0
    check(0 < half < 50, f"a click on frame 51 of the ruler shows the board from frame {centred + 1 if centred else centred}")
    xdotool("mousemove", "--window", score, str(dx + 153 + 8 * (60 - centred)), str(dy + 30), "click", "1")
    settle()
    check(first_shown() == 60 - half, f"and one on frame 61 from frame {61 - half} ({first_shown()})")
    # The last key frame: the board ends with it, 2 * half + 1 thumbnails.
    last = opened + 100 - 1
    xdotool("mousemove", "--window", score, str(dx + 153 + 8 * (last - first_shown())), str(dy + 30), "click", "1")
    settle()
    check(first_shown() == last - 2 * half, f"and one on the last, frame {last + 1}, from frame {last - 2 * half + 1}, "
          f"no further ({first_shown()})")

close_without_saving(program, window)
finish()
