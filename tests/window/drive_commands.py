#!/usr/bin/env python3
"""The editing commands in the real program on an X server, by their keys.

Opens a copy of a document of three shapes in two key frames and drives it
with xdotool: Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+W, Ctrl+Z, Ctrl+Y, the
undo and redo histories (rows, " (global)", "Frame added", "Frame edit", the list under
its button) and the alignment keys, saving with Ctrl+S after each step. Each saved document must
hold the objects the step leaves, and the stage must equal `pellwick render`
of it. Then a copy pastes into another document after the program was
closed and started again, and text another program put on the clipboard is
refused with a message. Last, the objects become a movie clip and a button
through the Objects menu's keys, and Ctrl+F edits the clip's own frames
(its origin marked by a cross).
Then the grid and outline drawing from the Options menu, Ctrl+Enter twice,
Transparent Fill, the tool bar's Export for Web and style drop-downs, and F1.

Usage: drive_commands.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev HELLO.zev
Exit 77 (skipped) when the X server, xdotool, xclip or ImageMagick is missing.
"""
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS, HELLO = sys.argv[1:6]
_find_window = find_window


def find_window(title, timeout=10):  # noqa: F811
    """A window found is one whose program has gone quiet: boxes show
    before they take the keys this walk sends them at once."""
    window = _find_window(title, timeout)
    if window:
        settle()
    return window

CONFIG = start(PELLWICK, XVFB_DIR, WORK, tools=[("xclip", "xclip")])
OPENED = record_opened()


def records_per_key_frame(document):
    """How many objects each key frame of the main movie holds in a saved document."""
    text = open(document, encoding="latin-1").read()
    return [part.count("\n$ns$\n") for part in text.split("\n$kf$\n")[1:]]


def step(window, document, keys, expected, what, frame_name):
    for key in keys:
        xdotool("key", key)
        settle(0.4)
    save_by_keys(document)
    counts = records_per_key_frame(document)
    check(counts == expected, f"{what}: the saved key frames hold {expected} objects ({counts})")
    snapshot = os.path.join(WORK, frame_name + ".zev")
    shutil.copy(document, snapshot)
    check(stage_shows(window, render(snapshot, 1, frame_name), frame_name), f"{what}: the stage equals its render")


document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
original_render = render(document, 1, "original")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")

# 1. Copy and paste, undo and redo. A save keeps only the current state of
# each key frame, so the steps between saves are checked on the stage: each
# undo must show again what the stage showed before the step.
def showing_in(tree, title):
    """Whether a window of that title shows in the tree."""
    return any(w["title"] == title and w["visible"] for w in tree["windows"])


def keys(*sequence):
    for key in sequence:
        xdotool("key", key)
        settle(0.4)


def same_stage(name, earlier):
    """Whether the movie frame shows what it showed in an earlier screenshot
    (the bars around it show the commands' states, which the steps change)."""
    frame_width, frame_height, _ = read_ppm(original_render)
    left, top = STAGE
    wanted = crop(earlier, left, top, frame_width, frame_height)
    deadline = time.time() + 10
    while True:
        # The selection's marks may differ: the stage's pictures are compared.
        if same_but_marks(crop(screenshot(window, name), left, top, frame_width, frame_height), wanted, frame_width):
            return True
        if time.time() > deadline:
            return False
        time.sleep(0.3)


check(stage_shows(window, original_render, "start"), "the stage shows the document's first frame")
STAGE = stage_position(os.path.join(WORK, "start.png"), original_render)
if STAGE is None:
    sys.exit(1)


def surround(name, want):
    """The colour beside the movie frame, once it is `want` or after 10 s."""
    deadline = time.time() + 10
    while True:
        w, _, data = read_ppm(screenshot(window, name))
        at = ((STAGE[1] + 20) * w + STAGE[0] - 20) * 3
        seen = tuple(data[at:at + 3])
        if seen == want or time.time() > deadline:
            return seen
        time.sleep(0.3)


def origin_crosses(shot):
    """The centres of the symbol's origin cross in a screenshot: four black
    arms of four pixels, each two pixels off a centre left blank."""
    import numpy
    w, h, data = read_ppm(shot)
    black = numpy.frombuffer(data, numpy.uint8, w * h * 3).reshape(h, w, 3).max(axis=2) < 60
    found = []
    for y, x in zip(*numpy.nonzero(black[7:h - 7, 7:w - 7])):
        y, x = y + 7, x + 7 + 3  # taken as the left arm's last pixel, three left of the centre
        if x + 6 >= w:
            continue
        row, column = black[y, x - 6:x + 7], black[y - 6:y + 7, x]
        arms = [True] * 4 + [False] * 5 + [True] * 4
        if list(row) == arms and list(column) == arms:
            found.append((int(x), int(y)))
    return found


# The area around the movie frame shows the editing context: the main
# movie's, the playback colour while single stepping until Escape ends it.
MAIN_MOVIE_SURROUND, PLAYBACK_SURROUND = (230, 220, 220), (240, 230, 220)
around = surround("start-surround", MAIN_MOVIE_SURROUND)
check(around == MAIN_MOVIE_SURROUND, f"the main movie's surround is {MAIN_MOVIE_SURROUND} ({around})")
menu_by_clicks("Play", "Single Step")
xdotool("mousemove", "1279", "1023")
around = surround("stepping", PLAYBACK_SURROUND)
check(around == PLAYBACK_SURROUND, f"while stepping the surround is {PLAYBACK_SURROUND} ({around})")
keys("Escape")
around = surround("stepped", MAIN_MOVIE_SURROUND)
check(around == MAIN_MOVIE_SURROUND, f"after Escape the surround is the main movie's again ({around})")
# The start frame's view button beside its list: the frame's picture beside
# the button, titled by the list's text, taken away by Escape.
PORTION = "Play Portion of Movie (Absolute Frames)"
menu_by_clicks("Play", "Play Portion of Movie", "Absolute Frames...")
view_button = find_node(tree_window(PORTION, 15), id=1242)
if check(view_button is not None, "the Absolute Frames dialog has its start frame's view button"):
    click_node(view_button)
    viewer = tree_window("Key frame 1", 15, "the view button shows the key frame")
    check(viewer is not None and viewer["rect"][0] == view_button["rect"][0] + view_button["rect"][2],
          f"the key frame shows beside the button ({view_button['rect']}, {viewer and viewer['rect']})")
    shown = find_window("Key frame 1", 5)
    # The viewer is its template, 153 x 63 dialog units inside a caption and
    # a 3-pixel frame; the frame is fitted and centred in its 150 x 60
    # picture at (2, 2), the stage preview `pellwick render` draws.
    mw, mh, _ = read_ppm(original_render)
    vw, vh = (viewer["rect"][2] - 6, viewer["rect"][3] - 29) if viewer else (153, 63)
    bx, by = round(vw * 4 / 153), round(vh * 8 / 63)
    units = lambda v, base, per: (v * base + per // 2) // per  # noqa: E731
    area = (units(152, bx, 4) - units(2, bx, 4), units(62, by, 8) - units(2, by, 8))
    scale = min(area[0] / mw, area[1] / mh)
    view = screenshot(shown, "key-frame-view") if shown else None
    preview = preview_render(document, 1, int(mw * scale), int(mh * scale), "key-frame-preview")
    check(view is not None and stage_matches(view, preview, marks=False),
          "the picture is the key frame's stage preview, as `pellwick render` draws the frame")
    xdotool("key", "Escape")
    if not check(window_gone("Key frame 1"), "Escape takes the key frame's picture away") and viewer:
        click_node(viewer)
xdotool("key", "Escape")
check(window_gone(PORTION), "Escape closes the Absolute Frames dialog")
xdotool("mousemove", "1279", "1023")
keys("ctrl+a", "ctrl+c", "ctrl+v")
once = screenshot(window, "paste-once")
check(not stage_matches(once, original_render), "Ctrl+V shows a pasted copy")
keys("ctrl+v")
twice = screenshot(window, "paste-twice")
keys("ctrl+z")
check(same_stage("undo-once", once), "Ctrl+Z takes back the second paste")
keys("ctrl+z")
check(stage_shows(window, original_render, "undo-twice"), "a second Ctrl+Z shows the original frame")
keys("ctrl+y")
check(same_stage("redo-once", once), "Ctrl+Y brings back the first paste")
keys("ctrl+y")
check(same_stage("redo-twice", twice), "a second Ctrl+Y brings back the second paste")
# The undo history opens with its newest step chosen: a click on that row
# takes back that step alone.
def undo_history(what):
    menu_command("Edit", "Undo History...")
    return wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and find_node(w, id=476)), None), 10,
                    what=what)


history = undo_history("Edit > Undo History... opens the list of steps")
if history:
    # Chosen again while it is open, with the mouse (the list keeps the
    # keys): still one list. Edit is the menu bar's second entry.
    bar = find_node(read_tree(), **{"class": "PellwickMenuBar", "visible": True})
    x, y, w, h = bar["rect"]
    xdotool("mousemove", str(x + 50), str(y + h // 2), "click", "1")
    row = menu_row("Undo History...", "a click on Edit shows Undo History...")
    if row:
        click_node(row)
        settle()
    lists = [w for w in read_tree()["windows"] if w["visible"] and find_node(w, id=476)]
    # It is a fresh list: the open one closed first.
    check(len(lists) == 1 and lists[0].get("handle") != history.get("handle"),
          f"a second Undo History... shows one list, a fresh one ({len(lists)}, "
          f"{[w.get('handle') for w in lists]} after {history.get('handle')})")
    history = lists[0] if lists else None
if history:
    click_node(find_node(history, id=476)["rows"][0])
    settle()
    check(same_stage("history-undo", once), "a click on the history's first row takes back the second paste")
    keys("ctrl+y")

    # A click on its last row takes back every step down to it; the rows
    # name the steps, the newest first.
    again = undo_history("Edit > Undo History... opens again")
    rows = (find_node(again, id=476) or {}).get("rows", []) if again else []
    if check(len(rows) == 2, f"the undo history lists the two pastes ({[r.get('label') for r in rows]})"):
        click_node(rows[-1])
        settle()
        check(stage_shows(window, original_render, "history-undo-all"),
              "the undo history's last row takes back both pastes")
        # The redo list hangs under the Redo button, the next step first;
        # its last row brings back both.
        menu_command("Edit", "Redo History...")
        redo = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and find_node(w, id=476)), None), 10,
                        what="Edit > Redo History... opens the list of steps")
        bar = next((b for b in find_nodes(read_tree()) if any(c.get("id") == 57644 for c in b.get("children", []))),
                   None)
        button = find_node(bar, id=57644) if bar else None
        if redo and check(button is not None, "the Redo button is on a bar"):
            want = [button["rect"][0] + 6, bar["rect"][1] + bar["rect"][3] + 1]
            check(redo["rect"][:2] == want, f"the redo list opens under the Redo button ({redo['rect']}, {want})")
            rows = (find_node(redo, id=476) or {}).get("rows", [])
            if check(len(rows) == 2, f"the redo history lists the two pastes ({[r.get('label') for r in rows]})"):
                click_node(rows[-1])
                settle()
                check(same_stage("history-redo-all", twice), "the redo history's last row brings back both pastes")
        if not redo:
            keys("ctrl+y", "ctrl+y")
        # A change of the document after the shown frame's own steps is what
        # Undo takes first: its row comes before theirs and takes back it alone.
        def default_tweens(value=None):
            menu_command("Frames", "Default Tweens...")
            box = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and find_node(w, id=1056)), None),
                           10, what="Frames > Default Tweens... opens its window")
            if not box:
                return None
            shown = find_node(box, id=1056).get("text")
            if value is None:
                keys("Escape")
            else:
                click_node(find_node(box, id=1056))
                xdotool("key", "ctrl+a", "BackSpace")
                xdotool("type", value)
                keys("Return")
            wait_for(lambda t: not any(w["visible"] and find_node(w, id=1056) for w in t["windows"]) or None, 10,
                     what="the Default Tweens window closes")
            return shown

        def history_labels(what):
            listed = undo_history(what)
            labels = [r.get("label") for r in (find_node(listed, id=476) or {}).get("rows", [])] if listed else []
            return listed, labels

        _, steps = history_labels("Edit > Undo History... before Default Tweens...")
        keys("Escape")
        tweens = default_tweens("9")
        switched, labels = history_labels("Edit > Undo History... after Default Tweens...")
        check(steps and labels == ["Frame edit"] + steps,
              f"the changed setting is the first row, the frame's steps follow ({labels}, {steps})")
        if switched and labels:
            click_node(find_node(switched, id=476)["rows"][0])
            settle()
            _, left = history_labels("Edit > Undo History... after its row")
            check(left == steps, f"the row leaves the frame's own steps ({left})")
            keys("Escape")
            check(default_tweens() == tweens, f"the row puts the default back ({tweens})")
        # A frame just added (and shown, with no steps of its own) is the
        # undo list's row, which takes it back.
        keys("ctrl+b")
        added = undo_history("Edit > Undo History... after Ctrl+B")
        rows = (find_node(added, id=476) or {}).get("rows", []) if added else []
        check([r.get("label") for r in rows] == ["Frame added"],
              f"the undo history names the added frame ({[r.get('label') for r in rows]})")
        if rows:
            click_node(rows[0])
            # The frame goes; the one that took its place is shown.
            shown = wait_for(lambda t: "Key frame 2 " in status_text(t) or None, 10)
            check(shown is not None, f"the next key frame is shown after the undo ({status_text()})")
            click_node(find_node(read_tree(), id=111))
            settle()
        # A deleted frame waits in the buffer: the "Frame edit" row puts it back.
        menu_command("Frames", "Delete Frame")
        answer_message("Are you sure you want to delete frame(s)?", "Delete Frame asks first")
        edited = undo_history("Edit > Undo History... after Delete Frame")
        rows = (find_node(edited, id=476) or {}).get("rows", []) if edited else []
        check([r.get("label") for r in rows] == ["Frame edit"],
              f"the undo history names the frame edit ({[r.get('label') for r in rows]})")
        if rows:
            click_node(rows[0])
            settle()
            click_node(find_node(read_tree(), id=111))
            settle()
step(window, document, [], [9, 3], "two pastes of three objects", "pasted-twice")

# Cut and paste moves: the cut objects come back where they were.
step(window, document, ["ctrl+a", "ctrl+x"], [0, 3], "Ctrl+A, Ctrl+X", "cut")
step(window, document, ["ctrl+v"], [9, 3], "Ctrl+V after Ctrl+X", "moved")
# The screenshot of that name took the render's place: the render again.
check(stage_matches(screenshot(window, "moved-same"),
                    render(os.path.join(WORK, "pasted-twice.zev"), 1, "pasted-twice-render")),
      "the cut objects come back where they were")
step(window, document, ["ctrl+w"], [18, 3], "Ctrl+W pastes complete copies", "complete-copy")
# The range pastes of the nine cut objects: from the first key frame to the
# shown one, then from it to the last; one Ctrl+Z takes back a range paste
# in every frame.
for entry, expected in (("Paste Objects to Beginning", [27, 3]), ("Paste Objects to End", [36, 12])):
    menu_command("Edit", entry)
    save_by_keys(document)
    check(records_per_key_frame(document) == expected,
          f"Edit > {entry}: the saved key frames hold {expected} objects ({records_per_key_frame(document)})")
# A step over every frame is named so in the undo list; its row takes it back.
ranged = undo_history("Edit > Undo History... after the range pastes")
rows = (find_node(ranged, id=476) or {}).get("rows", []) if ranged else []
check(rows and rows[0].get("label", "").endswith(" (global)"),
      f"the range paste's row says it is global ({[r.get('label') for r in rows[:2]]})")
if rows:
    click_node(rows[0])
    settle()
else:
    keys("ctrl+z")
save_by_keys(document)
check(records_per_key_frame(document) == [27, 3],
      f"the history's row takes back the range paste ({records_per_key_frame(document)})")

# 2. Alignment: the left edges meet, and undo puts them back.
def open_original(window, path, expected, name):
    """Ctrl+O on a fresh copy of the three shapes, typed into the prompt."""
    shutil.copy(STEPS, path)
    xdotool("key", "ctrl+o")
    if check(find_window("Open", timeout=15) is not None, "Ctrl+O asks for a file"):
        settle()
        xdotool("type", "--delay", "5", path)
        xdotool("key", "Return")
        settle(1.5)
    check(stage_shows(window, expected, name), f"{name}: the original document is open again")


open_original(window, document, original_render, "reopened")
keys("ctrl+a", "ctrl+shift+l")
aligned = screenshot(window, "aligned")
check(not stage_matches(aligned, original_render), "Ctrl+Shift+L moves the objects")
keys("ctrl+z")
check(stage_shows(window, original_render, "align-undone"), "Ctrl+Z after aligning shows the original frame")
keys("ctrl+y")
step(window, document, [], [3, 3], "Ctrl+Y after aligning", "aligned-saved")
check(same_stage("aligned-again", aligned), "the saved alignment is what Ctrl+Shift+L showed")

# Grouping: Ctrl+G makes one group of the three, Ctrl+Shift+G restores them.
keys("ctrl+a", "ctrl+g")
save_by_keys(document)
check("\n$sg$\n" in open(document, encoding="latin-1").read(), "Ctrl+G saves a group record")
check(stage_shows(window, render(document, 1, "grouped"), "grouped"), "Ctrl+G: the stage equals its render")
step(window, document, ["ctrl+a", "ctrl+shift+g"], [3, 3], "Ctrl+Shift+G", "ungrouped")
check("\n$sg$\n" not in open(document, encoding="latin-1").read(), "Ctrl+Shift+G leaves no group record")
check(stage_matches(screenshot(window, "ungrouped-same"),
                    render(os.path.join(WORK, "aligned-saved.zev"), 1, "aligned-saved-render")),
      "ungrouping leaves the objects where they were")

# Ctrl+H hides the selected objects and a second Ctrl+H shows them again;
# Shift+Right nudges the selection ten pixels.
aligned_render = os.path.join(WORK, "aligned-saved-render.png")
keys("ctrl+a", "ctrl+h")
check(not stage_matches(screenshot(window, "hidden"), aligned_render), "Ctrl+H hides the selected objects")
keys("ctrl+h")
check(stage_shows(window, aligned_render, "shown-again"), "a second Ctrl+H shows them again")
step(window, document, ["ctrl+a", "shift+Right"], [3, 3], "Shift+Right", "nudged")
check(not stage_matches(screenshot(window, "nudged-moved"), aligned_render), "Shift+Right moves the selection")

# 3. A copy outlives the program: copied here, pasted into another
# document after a restart.
keys("ctrl+a", "ctrl+c")
save_by_keys(document)
xdotool("key", "alt+F4")
code, err = program.end()
check(code == 0, f"the program ends with 0 ({code}) {err.strip()[-300:]}")

other = os.path.join(WORK, "hello.zev")
shutil.copy(HELLO, other)
before = records_per_key_frame(other)
program = Program(other)
window = find_window("hello.zev - Pellwick", timeout=30)
if check(window is not None, "pellwick hello.zev shows its window"):
    # A loaded machine may still be laying the window out: a key sent now
    # would come late, after the save below.
    settle(2)
    # The objects go to the key frame the stage shows, which the render of
    # the saved document's first frame must show too.
    xdotool("key", "ctrl+v")
    settle(0.5)
    save_by_keys(other)
    pasted = records_per_key_frame(other)
    check(sum(pasted) == sum(before) + 3, f"Ctrl+V after a restart pastes three objects ({before} -> {pasted})")
    check(stage_shows(window, render(other, 1, "restart-paste"), "restart-paste"),
          "Ctrl+V after a restart: the stage equals its render")

    # 4. Text another program put on the clipboard is refused with a word.
    holder = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"], stdin=subprocess.PIPE, env=ENV,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
    holder.stdin.write("plain words")
    holder.stdin.close()
    settle(1.0)
    xdotool("key", "ctrl+v")
    message = find_window("Pellwick", timeout=10)
    check(message is not None, "Ctrl+V with another program's text shows a message")
    if message:
        # The box shows before it takes the keys.
        settle()
        xdotool("key", "Return")
        settle(0.5)
    save_by_keys(other)
    check(records_per_key_frame(other) == pasted, "the refused paste changed nothing")
    holder.kill()
    holder.wait()
    xdotool("key", "alt+F4")
code, err = program.end()
check(code == 0, f"the second run ends with 0 ({code}) {err.strip()[-300:]}")

# 5. Symbols from the Objects menu's keys: the selection becomes a movie
# clip (F10 opens File, three Rights reach Objects, Up its last entry,
# Convert to Movie Clip) and Ctrl+F edits the clip's own frames, which every
# instance shows.
def main_objects(document):
    """The objects of the main movie's two key frames (a clip's timeline is
    saved before them, and instances are records of their own kind)."""
    return [int(n) for n in re.findall(r"\n\$nsh\$\n(\d+)", open(document, encoding="latin-1").read())][-2:]


def menu_keys(*sequence):
    """Keys for an open drop-down, at a user's pace: each is a window of its own."""
    for key in sequence:
        xdotool("key", key)
        settle(0.8)


def ups_to(menu, entry):
    """How many Up keys reach an entry of a drop-down from its bottom, by the menu bar in the window tree."""
    items = (menu_entry(read_tree(), menu) or {}).get("items", [])
    texts = [i["text"] for i in items]
    return len(texts) - texts.index(entry) if entry in texts else 0


symbols = os.path.join(WORK, "symbols.zev")
shutil.copy(STEPS, symbols)
program = Program(symbols)
window = program.wait_window("symbols.zev - Pellwick", timeout=30)
if check(window is not None, "pellwick symbols.zev shows its window"):
    xdotool("mousemove", "1279", "1023")
    settle(1.5)
    # Where the users' guide puts the editing commands in the menus.
    main = read_tree()
    depth = [i["text"] for i in (menu_entry(main, "Objects", "Change Depth") or {}).get("items", [])]
    check(depth == ["Bring Forward", "Send Backward", "Bring to Front", "Send to Back", "Bring Forward Selection...",
                    "Send Backward Selection..."], f"Objects > Change Depth holds the six depth commands ({depth})")
    for path in [("Objects", "Color/Image Fill..."), ("Objects", "Draw", "Freehand Shape"), ("Points", "Delete"),
                 ("Effects", "Drop Shadow...")]:
        check(menu_entry(main, *path) is not None, " > ".join(path) + " is in the menus")
    keys("ctrl+a")
    menu_keys("F10", "Right", "Right", "Right", "Up", "Return")
    save_by_keys(symbols)
    text = open(symbols, encoding="latin-1").read()
    check(text.count("\n$spp$\n") == 1, "Convert to Movie Clip saves one clip definition")
    check("\n$spp$\n$n$\nmc1\n" in text, "the new clip is named mc1")
    check(main_objects(symbols) == [1, 3], f"the clip's instance replaces the three objects ({main_objects(symbols)})")
    check(stage_shows(window, render(symbols, 1, "clip"), "clip"), "Convert to Movie Clip: the stage equals its render")
    # A second instance of the same clip, 3 pixels on: the paste asks
    # whether it shares the clip's frames, the first choice.
    keys("ctrl+c", "ctrl+v")
    question = find_window("Copy Movie Clip", timeout=15)
    if check(question is not None, "Ctrl+V of a clip shown here asks Copy Movie Clip"):
        # The dialog takes the keyboard a moment after it shows.
        settle(1.0)
        xdotool("key", "Return")
        check(window_gone("Copy Movie Clip"), "Return shares the clip's frames")
        # The main window takes the keyboard back a moment later.
        settle(1.0)
    save_by_keys(symbols)
    text = open(symbols, encoding="latin-1").read()
    check(main_objects(symbols) == [2, 3], f"Ctrl+V pastes a second instance ({main_objects(symbols)})")
    check(text.count("\n$mc$\n") == 1 and text.count("\n$sps$\n") == 2, "both instances show one timeline")
    two = render(symbols, 1, "two-instances")
    check(stage_shows(window, two, "two-instances"), "the pasted instance shows on the stage")

    # Ctrl+F: the stage shows the clip's own frames; aligning its objects
    # there changes both instances. Saving is the main movie's, so the
    # close question saves the edit.
    # The copied instance shows the clip: it is not carried into the clip's
    # own timeline, where it would paste the clip into itself.
    pasting = (menu_entry(read_tree(), "Edit", "Paste Objects") or {}).get("enabled")
    # Shift+F2 shows the List of Scenes and a second Shift+F2 closes it
    # (this style's Views menu has no entry for it).
    chord(window, "shift+F2")
    check(wait_for(lambda tree: showing_in(tree, "Scenes") or None, 10), "Shift+F2 shows the List of Scenes")
    chord(window, "shift+F2")
    check(wait_for(lambda tree: not showing_in(tree, "Scenes") or None, 10), "Shift+F2 again closes it")
    keys("ctrl+f")
    inside_shot = screenshot(window, "inside-clip")
    check(not stage_matches(inside_shot, two), "Ctrl+F shows the clip's timeline")
    crosses = origin_crosses(inside_shot)
    check(len(crosses) == 1, f"the clip's origin shows one cross, its arms four pixels off a blank centre ({crosses})")
    inside = (menu_entry(read_tree(), "Edit", "Paste Objects") or {}).get("enabled")
    check(pasting is True and inside is False,
          f"the copied instance can be pasted beside the clip, not inside it ({pasting}, {inside})")
    around = surround("inside-clip-surround", (220, 230, 220))
    check(around == (220, 230, 220), f"the clip's canvas shows the movie clip colour (220, 230, 220) ({around})")
    # The clip's own frames have their actions and sounds: Ctrl+E lists them.
    overview = (menu_entry(read_tree(), "Views", "Actions and Sounds Overview...") or {}).get("enabled")
    check(overview is True, f"in the clip Views > Actions and Sounds Overview... is on ({overview})")
    keys("ctrl+e")
    if check(find_window("Actions and Sounds Overview", timeout=15) is not None,
             "in the clip Ctrl+E opens the overview"):
        xdotool("key", "Escape")
        check(window_gone("Actions and Sounds Overview"), "Escape closes the clip's overview")
    # The movie frame cannot move from inside a clip; Numeric... opens over
    # the clip's objects and the same command again closes it.
    reposition = (menu_entry(read_tree(), "Options", "Reposition Movie Frame...") or {}).get("enabled")
    check(reposition is False, f"in the clip Reposition Movie Frame... is off ({reposition})")
    chord(window, "ctrl+a")
    settle()
    chord(window, "n")
    if check(find_window("Numeric Transform", timeout=15), "in the clip N opens Numeric Transform"):
        chord(window, "n")
        check(window_gone("Numeric Transform"), "in the clip N again closes it")
    chord(window, "ctrl+shift+a")
    settle()
    numeric = (menu_entry(read_tree(), "Objects", "Transforms", "Numeric...") or {}).get("enabled")
    check(numeric is False, f"with nothing selected Numeric... is off ({numeric})")
    keys("ctrl+a", "ctrl+shift+l")
    xdotool("key", "alt+F4")
    question = find_window("Pellwick", timeout=15)
    if check(question is not None, "closing after the edit asks to save it"):
        xdotool("key", "Return")
    code, err = program.end()
    check(code == 0, f"the symbols run ends with 0 ({code}) {err.strip()[-300:]}")
    edited_text = open(symbols, encoding="latin-1").read()
    check(main_objects(symbols) == [2, 3], "the edit inside the clip leaves the main movie's objects")
    check(edited_text.count("\n$mc$\n") == 1, "the edited clip is still one timeline for both instances")
    edited = render(symbols, 1, "edited-clip")
    check(read_ppm(edited) != read_ppm(two), "the main movie shows the clip's edit")

    # Convert to Button is two entries above (Edit Button States... lies between).
    shutil.copy(STEPS, symbols)
    program = Program(symbols)
    window = program.wait_window("symbols.zev - Pellwick", timeout=30)
    if check(window is not None, "pellwick symbols.zev shows its window again"):
        xdotool("mousemove", "1279", "1023")
        settle(1.5)
        # The clip copied in the last run comes into this document without
        # a question; once pasted here it is shown, so the next paste asks.
        keys("ctrl+v")
        check(not find_window("Copy Movie Clip", timeout=1), "the first paste of a carried clip asks nothing")
        keys("ctrl+v")
        question = find_window("Copy Movie Clip", timeout=15)
        if check(question is not None, "the second paste of the carried clip asks Copy Movie Clip"):
            settle(1.0)
            xdotool("key", "Escape")
            check(window_gone("Copy Movie Clip"), "Escape leaves the second paste out")
            settle(1.0)
        save_by_keys(symbols)
        text = open(symbols, encoding="latin-1").read()
        check(main_objects(symbols) == [4, 3] and text.count("\n$spp$\n") == 1,
              f"one carried clip instance is pasted ({main_objects(symbols)})")
        keys("ctrl+z")
        keys("ctrl+a")
        menu_keys("F10", "Right", "Right", "Right", *["Up"] * ups_to("Objects", "Convert to Button"), "Return")
        save_by_keys(symbols)
        text = open(symbols, encoding="latin-1").read()
        check(text.count("\n$sbu$\n") == 1, "Convert to Button saves one button definition")
        check("\n$sbu$\n$n$\nbtn1\n" in text, "the new button is named btn1")
        # The same objects in the second key frame give way to it too.
        check(main_objects(symbols) == [1, 1],
              f"the button's instance replaces the objects in both key frames ({main_objects(symbols)})")
        check(stage_shows(window, render(symbols, 1, "button"), "button"),
              "Convert to Button: the stage equals its render")
        xdotool("key", "alt+F4")
code, err = program.end()
check(code == 0, f"the button run ends with 0 ({code}) {err.strip()[-300:]}")

# 6. What the stage shows, from the Options menu (F10, then Rights): a grid
# (behind the shapes, over them with "Draw grid on top") and outline drawing
# change the stage until they are switched off again; Ctrl+Enter plays the
# movie in a loop and a second Ctrl+Enter stops it, so editing works again.
# Last, Transparent Fill (Objects > Fill and Border) unfills the selection.
view = os.path.join(WORK, "view.zev")
# The triangle is a mask over the circle here: drawn as a shape until the
# masks are shown, so the renders are the three shapes'.
steps_text = open(STEPS, encoding="latin-1").read()
triangle = steps_text.index("\n$n$\nS3\n")
with open(view, "w", encoding="latin-1") as out:
    out.write(steps_text[:triangle] + steps_text[triangle:].replace("\n$md$\n-1\n", "\n$md$\n1\n", 1))
view_render = render(view, 1, "view")
program = Program(view)
window = program.wait_window("view.zev - Pellwick", timeout=30)
if check(window is not None, "pellwick view.zev shows its window"):
    xdotool("mousemove", "1279", "1023")
    settle(1.5)
    # A drop-down that opens on a submenu (Points on Select/Move) takes one
    # Right more; which ones do depends on the style's entries.
    bar = next((w["menu"] for w in find_nodes(read_tree()) if "menu" in w), [])
    texts = [m["text"] for m in bar]
    before = bar[:texts.index("Options")] if "Options" in texts else []
    options = ["F10"] + ["Right"] * sum(1 + bool(m.get("items") and m["items"][0].get("items")) for m in before)
    # From the bottom: Show All Masking, Snap to Grid, Grid.
    at = stage_position(screenshot(window, "before-grid"), view_render)
    menu_keys(*options, "Up", "Up", "Up", "Right", "Down", "Down", "Down", "Return")
    check(not stage_matches(screenshot(window, "grid"), view_render), "Options > Grid > 12 Pixel Grid draws a grid")
    if check(at is not None, "the stage shows the render before the grid"):
        # The grid lies behind the shapes: it shows on the white stage only.
        ew, eh, ep = read_ppm(view_render)
        shown = crop(screenshot(window, "grid-behind"), at[0], at[1], ew, eh)
        changed = [i for i in range(0, len(ep), 3) if shown[i:i + 3] != ep[i:i + 3]]

        def inside(i):
            """A shape's pixel whose neighbours have its colour (its smoothed edge lets the stage through)."""
            return ep[i:i + 3] != b"\xff\xff\xff" and all(
                0 <= j < len(ep) and ep[j:j + 3] == ep[i:i + 3] for j in (i - 3, i + 3, i - 3 * ew, i + 3 * ew))
        on_shapes = sum(1 for i in changed if inside(i))
        check(changed and on_shapes == 0,
              f"the grid is drawn on the stage around the shapes, not over them ({len(changed)}, {on_shapes})")
        # "Draw grid on top" (Preferences, View) puts it over the shapes.
        if menu_command("File", "Preferences...") and tree_window("Preferences", 15, "File > Preferences... opens"):
            row = next((r for r in (find_node(tree_window("Preferences"), id=30310) or {}).get("rows", [])
                        if r["label"] == "View"), None)
            if check(row is not None, "Preferences lists its View page"):
                click_node(row)
                on_top = wait_for(lambda t: find_node(next((w for w in t["windows"] if w["title"] == "Preferences"),
                                                           None) or {}, id=1294), 10, "the View page shows its box")
                if on_top:
                    click_node(on_top)
                    settle()
            click_node(find_node(tree_window("Preferences"), id=1))
            window_gone("Preferences")
            shown = crop(screenshot(window, "grid-on-top"), at[0], at[1], ew, eh)
            over = sum(1 for i in range(0, len(ep), 3) if shown[i:i + 3] != ep[i:i + 3] and inside(i))
            check(over > 0, f"Draw grid on top draws it over the shapes ({over})")
    menu_keys(*options, "Up", "Up", "Up", "Right", "Return")
    check(stage_shows(window, view_render, "no-grid"), "Options > Grid > No Grid takes it away")
    # Wire Frame Rendering is the entry above Grid's separator.
    menu_keys(*options, "Up", "Up", "Up", "Up", "Return")
    check(not stage_matches(screenshot(window, "wireframe"), view_render), "Wire Frame Rendering draws outlines")
    menu_keys(*options, "Up", "Up", "Up", "Up", "Return")
    check(stage_shows(window, view_render, "filled-again"), "a second Wire Frame Rendering fills the shapes again")
    # Ctrl+M shows the masks as masks: the stage cuts the circle by the
    # triangle as the player does; a second Ctrl+M draws the triangle again.
    keys("ctrl+m")
    check(stage_shows(window, movie_frame(view, 1), "masks-shown"), "Ctrl+M: the stage cuts as the movie does")
    keys("ctrl+m")
    check(stage_shows(window, view_render, "masks-drawn"), "a second Ctrl+M draws the mask as a shape")

    # While the movie plays the program is never quiet: the status bar is
    # watched instead. Stopped on an in-between frame, the loop leaves its
    # key frame current. The List of Objects, open before, is closed while
    # the movie plays and open again after; the Shape Fill window closes.
    keys("ctrl+a", "f")
    check(wait_for(lambda t: showing_in(t, "Shape Fill"), 10) is not None, "F opens the Shape Fill window")
    keys("F9")
    check(wait_for(lambda t: showing_in(t, "Objects"), 10) is not None, "F9 opens the List of Objects")
    xdotool("key", "ctrl+Return")
    wait_for(lambda t: re.search(r"Key frame \d+, step [12] ", status_text(t)), 10)
    playing = read_tree()
    check(not showing_in(playing, "Objects"), "while the movie plays the List of Objects is closed")
    check(not showing_in(playing, "Shape Fill"), "while the movie plays the Shape Fill window is closed")
    keys("ctrl+Return")
    settle(0.5)
    stopped = status_text()
    check(re.search(r"Key frame \d+ ", stopped) and ", step" not in stopped,
          f"a loop stopped between key frames leaves the key frame current ({stopped!r})")
    check(wait_for(lambda t: showing_in(t, "Objects"), 10) is not None, "the List of Objects is back after play")
    keys("F9")
    window_gone("Objects")
    # Play Once, the Play menu's second entry, ends on the first key frame.
    rights = sum(1 + bool(m.get("items") and m["items"][0].get("items")) for m in bar[:texts.index("Play")])
    for key in ["F10"] + ["Right"] * rights + ["Down"]:
        xdotool("key", key)
        settle()
    xdotool("key", "Return")
    check(wait_for(lambda t: "Playing" in status_text(t), 10) and
          wait_for(lambda t: "Playing" not in status_text(t), 15) and "Key frame 1 " in status_text(),
          f"Play Once played to its end leaves the first key frame current ({status_text()!r})")
    # The loop stops on whichever key frame it reached.
    keys("ctrl+a", "Delete")
    save_by_keys(view)
    counts = records_per_key_frame(view)
    check(sorted(counts) == [0, 3], f"after a second Ctrl+Enter, Delete empties the key frame shown ({counts})")
    open_original(window, view, view_render, "view-reopened")

    keys("ctrl+a")
    # Objects opens on Select/Move; six Downs pass Properties, Draw, Add
    # Text, Transforms and Selection Scope to Fill and Border, whose second
    # entry is Transparent Fill.
    menu_keys("F10", "Right", "Right", "Right", *["Down"] * 6, "Right", "Down", "Return")
    # The circle and the triangle have no border: each keeps its fill and
    # says so.
    refusals = 0
    while refusals < 3 and find_window("Pellwick", timeout=5) is not None:
        xdotool("key", "Return")
        settle(0.5)
        refusals += 1
    check(refusals == 2, f"the two objects without a border refuse with a message ({refusals})")
    save_by_keys(view)
    text = open(view, encoding="latin-1").read()
    fills = re.findall(r"\n\$fc\$\n(\d+)", text)
    check(fills[:3] == ["0", "1", "1"], f"Transparent Fill unfills the rectangle only ({fills})")
    check(stage_shows(window, render(view, 1, "unfilled"), "unfilled"), "Transparent Fill: the stage equals its render")

    # 7. The tool bar's Export for Web and style buttons drop their menus
    # below the button, extending to the left (held at the screen's edge);
    # F1 opens the help's topics. The walk's user works in the HTML5 style.
    main = tree_window("view.zev - Pellwick", 10)
    for button, first, last in [(632, "Integrate with Web Page Editor...", "List Files to Upload..."),
                                (6199, "Html5 with Keyframe Animation", "Html5 Slideshow Ad")]:
        node = find_node(main, id=button) if main else None
        if not check(node is not None, f"the tool bar has the button {button}"):
            continue
        click_node(node)
        menu = wait_for(lambda tree: next((w for w in shown_menus(tree) if first in menu_labels(w)), None), 15,
                        f"the button {button} drops its menu")
        if menu:
            labels = menu_labels(menu)
            check(labels[-1] == last, f"the button {button}'s menu ends with {last} ({labels})")
            x, y, w, h = node["rect"]
            mx, my, mw, mh = menu["rect"]
            check(abs(my - (y + h)) <= 2 and (abs(mx + mw - x) <= 2 or mx <= 0),
                  f"the menu opens below the button, to its left (button {node['rect']}, menu {menu['rect']})")
        xdotool("key", "Escape")
        check(wait_for(lambda tree: not any(first in menu_labels(w) for w in shown_menus(tree)), 10) is not None,
              "Escape closes the menu")
    # The navigation bar's Play Movie and Add Frame hang theirs from the
    # button's top right corner, extending to the left (above the button at
    # the screen's bottom).
    for button, first, last in [(496, "Play in Web Browser", "Play Single Step"),
                                (860, "Add Copy of Frame", "Add Blank Frame to End")]:
        node = find_node(main, id=button) if main else None
        if not check(node is not None, f"the navigation bar has the button {button}"):
            continue
        click_node(node)
        menu = wait_for(lambda tree: next((w for w in shown_menus(tree) if first in menu_labels(w)), None), 15,
                        f"the button {button} drops its menu")
        if menu:
            check(menu_labels(menu)[-1] == last, f"the button {button}'s menu ends with {last} ({menu_labels(menu)})")
            x, y, w, h = node["rect"]
            mx, my, mw, mh = menu["rect"]
            check(abs(mx + mw - (x + w)) <= 2 and (abs(my - y) <= 2 or abs(my + mh - y) <= 2),
                  f"the menu hangs from the button's top right corner (button {node['rect']}, menu {menu['rect']})")
        xdotool("key", "Escape")
        check(wait_for(lambda tree: not any(first in menu_labels(w) for w in shown_menus(tree)), 10) is not None,
              "Escape closes the menu")
    xdotool("mousemove", "1279", "1023")
    keys("F1")
    opened = wait_for(lambda tree: os.path.exists(OPENED) and open(OPENED).read().strip(), 15, "F1 opens a page")
    check(bool(opened) and opened.replace("%20", " ").endswith("/Context Help/helptopics.htm")
          and os.path.exists(opened), f"F1 opens the help's topics page ({opened})")
    # Closed while the movie plays, the window stops the movie and closes.
    xdotool("key", "ctrl+Return")
    wait_for(lambda t: "Playing" in status_text(t), 10)
    xdotool("key", "alt+F4")
    if not check(window_gone("view.zev - Pellwick", 15), "Alt+F4 while the movie plays closes the window"):
        xdotool("key", "alt+F4")
code, err = program.end()
check(code == 0, f"the view run ends with 0 ({code}) {err.strip()[-300:]}")

if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
