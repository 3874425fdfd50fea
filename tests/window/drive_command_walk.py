#!/usr/bin/env python3
"""A walk over the menus of the styles a user can enter, entry by entry.

For each style named on the command line the program starts in it on a
document of a rectangle, selected, and a text. Every menu entry that opens
a window ("..." at its end) is chosen by clicks: what it opens must show;
a modal one holds the program (every other window disabled, clicks on the
stage and the Tools palette open nothing);
its Help button, where it has one, must bring up the Help window with a
page that has a title; Escape (or its Cancel or Close button) must close
it again; after each menu the saved document equals the one saved before
it, and the menus are still the style's own. The entries that switch the
style go last, each in a program started in the style again, and must
leave another style's menus (or, switching to the style it is in, its
own). Disabled entries and plain commands are listed as such; an entry
the shown drop-down lacks is a fault.

With --run the plain commands (entries without "...") are run instead, by
clicks, on a document of a bordered rectangle (selected), a smaller one of
its colour, a text and a second key frame, in a program of each style
started once: what a command needs is made first (Select All before Align
and Space Evenly, the edit buffer emptied before Copy, Single Step before
Esc Stop, a click zooming in before No Zoom, the first key frame marked in
the Key Frames palette before Cut Frames). A command that enters a mode or
hides objects is set back by its own entry (Body after Create Bones, Show
Objects after Hide Objects, Show Points after Hide Selection) once what the
user sees is read. It must change the document by exactly one undo step
(Ctrl+Z gives the saved bytes before, Ctrl+Y those after, Ctrl+Z again to
go on), or change what the user sees (a check mark, an entry
enabled or disabled, a window shown or hidden, the pressed tool, the
cursor, the status bar: the row says which; a toggle is set back by its
entry, a choice by the one it replaced), or show disabled. A command that
enters a new symbol is brought back to the main movie (entering drops the
history). A command shared by the styles, by its id, runs in the first
style given that has it enabled; a later style runs only those its menus
add or enable. A few known faults are left out with the reason printed.

The walk prints its table (entry, style, opened, help, cancel, undo,
result) and fails on any row that is not right.

Usage: drive_command_walk.py PELLWICK XVFB_DIR WORK_DIR [--run] STYLE...
  STYLE: html5, jquery, slideshow or wizards.
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import difflib
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
STYLES = {"html5": 6196, "jquery": 6213, "slideshow": 33375, "wizards": 779}
# What leaves the program or replaces its document is not walked.
LEFT_OUT = {"Exit", "New", "Open...", "Close", "Recent Files"}
# Entries that start a stage tool rather than open a window.
TOOLS = {"Reposition Movie Frame...", "Add Static Text..."}
# What a command needs first to have something to act on: entries by their
# texts, or a click on the rectangle.
STAGE_CLICK = "a click on the stage"
KEY_FRAME_MARK = "the first key frame marked in the Key Frames palette"
PREPARE = {"Esc Stop": ("Single Step",), "No Zoom": ("Zoom In on Click", STAGE_CLICK),
           "Copy Objects": ("Clear Edit Buffer",), "Cut Objects": ("Clear Edit Buffer",),
           "Copy Frames": ("Clear Edit Buffer",), "Cut Frames": ("Clear Edit Buffer", KEY_FRAME_MARK),
           "Last Selection": ("Unselect All",), "Group": ("Select All",), "Add to Group": ("Select All",),
           "Ungroup": ("Select All", "Group")}
for _side in ("Left", "Right", "Top", "Bottom", "Horizontal Center", "Vertical Center", "Horizontally", "Vertically"):
    PREPARE[_side] = ("Select All",)
# Commands run to no right result that are not mended yet, and why.
LEFT = {}
# Entries that set a command back, run once what it changed is read.
SET_BACK = {"Create Bones": "Body (Leave Bones)", "Hide Objects": "Show Objects", "Hide Selection": "Show Points"}
# The steps of those that are undo steps, taken back after the command.
UNDONE = {"Select All", "Group"}
# Entries that switch the program to a style (the style's name here).
SWITCHES = {"As Html5 Animation...": "html5", "Wizards (Effects, SlideShow)...": "wizards", "Wizards...": "wizards"}

class Rows(list):
    def append(self, row):
        print("row: " + " | ".join(row[:7]), flush=True)
        super().append(row)


rows = Rows()  # (entry, style, opened, help, cancel, undo, result, right)


def dialogs(tree, before):
    """The visible top-level windows that were not there before (menus left out)."""
    return [w for w in tree["windows"] if w["visible"] and w["class"] not in ("PellwickMenu", "tooltips_class32")
            and (w["title"], w["class"]) not in before]


def menu_opened():
    """F10, and again when no drop-down shows (keys sent elsewhere would
    reach the stage); whether one shows."""
    for _ in range(2):
        xdotool("key", "F10")
        settle()
        if wait_for(shown_menus, 1):
            return True
    return False


def open_by_clicks(path):
    """F10, Right to the top entry, pointer over each submenu, a click on the last."""
    xdotool("mousemove", "1279", "1023")
    settle()
    if not menu_opened():
        return False
    for _ in range(12):
        if any(r["label"].strip() == path[1] for m in shown_menus(read_tree()) for r in m["rows"]):
            break
        xdotool("key", "Right")
        settle()
    for depth, label in enumerate(path[1:]):
        row = wait_for(lambda t: next((r for w in shown_menus(t) for r in w["rows"] if r["label"].strip() == label),
                                      None), 3)
        if not row:
            xdotool("key", "Escape", "Escape", "Escape", "Escape")
            settle()
            return False
        if depth + 2 == len(path):
            click_node(row)
            settle()
            return True
        x, y, w, h = row["rect"]
        xdotool("mousemove", str(x + w // 2), str(y + h // 2))
        settle()
        following = path[depth + 2]
        if not wait_for(lambda t: any(r["label"].strip() == following for m in shown_menus(t) for r in m["rows"]),
                        3):
            click_node(row)
            settle()
    return True


def press(window, texts):
    """A click on the window's first button with one of the texts (mnemonics aside); whether there was one."""
    for text in texts:
        button = next((b for b in find_nodes(window, **{"class": "Button", "visible": True})
                       if b["text"].replace("&", "") == text), None)
        if button:
            click_node(button)
            settle()
            return True
    return False


def run_by_clicks(path, tops):
    """As open_by_clicks, quicker: the Right keys to the top entry at once,
    each submenu's entry clicked rather than waited on."""
    xdotool("mousemove", "1279", "1023")
    if not menu_opened():
        return False
    # Right on a drop-down whose first entry has a submenu opens that
    # submenu first: one Right more for each such menu passed.
    rights = tops.index(path[0]) + sum(1 for first in FIRST_HAS_ITEMS[1:tops.index(path[0])] if first)
    if rights:
        xdotool("key", *["Right"] * rights)
        settle()
    for depth, label in enumerate(path[1:]):
        row = wait_for(lambda t: next((r for w in shown_menus(t) for r in w["rows"] if r["label"].strip() == label),
                                      None), 4)
        if not row:
            print(f"note: {' > '.join(path)}: no {label} in {[menu_labels(m) for m in shown_menus(read_tree())]}")
            xdotool("key", "Escape", "Escape", "Escape", "Escape")
            settle()
            return False
        # Rows come back at the same places: a click where the last one was
        # would wait out the double-click time, so every other one is moved.
        global _turn
        _turn = not _turn
        x, y, w, h = row["rect"]
        xdotool("mousemove", str(x + w * (3 if _turn else 5) // 8), str(y + h // 2), "click", "1")
        settle()
    return True


_turn = False
FIRST_HAS_ITEMS = []


def close_window(title, cls, path=None):
    """Escape, then its Cancel or Close button, then (a window the entry
    shows and hides) the entry again; whether it went."""
    gone = lambda t: not any(w["visible"] and w["title"] == title and w["class"] == cls for w in t["windows"])

    def answer_messages():
        # A cancel may say what it left undone: the message is answered, by
        # No or Cancel where it asks.
        for _ in range(3):
            message = next((w for w in read_tree()["windows"] if w["visible"] and w["title"] == "Pellwick"
                            and w["class"] == "#32770" and title != "Pellwick"), None)
            if not message:
                return
            if not press(message, ("Cancel", "No")):
                xdotool("key", "Return")
            settle()

    xdotool("key", "Escape")
    settle()
    answer_messages()
    if wait_for(gone, 2):
        return True
    node = next((w for w in read_tree()["windows"] if w["visible"] and w["title"] == title and w["class"] == cls),
                None)
    buttons = [b["text"].replace("&", "") for b in find_nodes(node, **{"class": "Button", "visible": True})
               if b["text"]] if node else []
    # A window that only tells something has OK alone.
    closers = ("Cancel", "Close", "No") + (("OK",) if buttons == ["OK"] else ())
    if node and press(node, closers):
        answer_messages()
        return wait_for(gone, 3) is not None
    if path and open_by_clicks(path) and wait_for(gone, 3):
        return True
    # Its close box, at the right of its caption.
    node = next((w for w in read_tree()["windows"] if w["visible"] and w["title"] == title and w["class"] == cls),
                None)
    if node and cls != "PellwickFrame":
        x, y, w, h = node["rect"]
        xdotool("mousemove", str(x + w - 16), str(y + 13), "click", "1")
        settle()
        return wait_for(gone, 3) is not None
    return False


def entries(items, path=()):
    for item in items:
        if item.get("items"):
            yield from entries(item["items"], path + (item["text"],))
        else:
            yield path + (item["text"],), item


# Where a click on the stage lands (the rectangle), once the stage is found.
STAGE_POINT = None


def held(shown, before):
    """With a modal dialog shown (its main window disabled), every other
    window of the program must be disabled, and clicks on the stage and the
    Tools palette open nothing: "" when so, what was wrong otherwise, None
    for a window that holds nothing."""
    tree = read_tree()
    main = next((w for w in tree["windows"] if w["title"].endswith("- Pellwick") and w["visible"]), None)
    if main is None or main["enabled"]:
        return None
    mine = (shown["title"], shown["class"])
    live = [w["title"] or w["class"] for w in tree["windows"] if w["visible"] and w["enabled"]
            and (w["title"], w["class"]) != mine and w["class"] not in ("PellwickMenu", "tooltips_class32")]
    if live:
        return f"{live[:3]} take clicks under it"
    x, y, w, h = shown["rect"]
    tools = next((t for t in tree["windows"] if t["title"] == "Tools" and t["visible"]), None)
    points = [STAGE_POINT] if STAGE_POINT else []
    if tools:
        points.append((tools["rect"][0] + tools["rect"][2] // 2, tools["rect"][1] + tools["rect"][3] // 2))
    for px, py in points:
        if not (x <= px < x + w and y <= py < y + h):
            xdotool("mousemove", str(px), str(py), "click", "1")
            settle()
    more = [d["title"] or d["class"] for d in dialogs(read_tree(), before | {mine})]
    return f"a click under it opened {more[:3]}" if more else ""


def walk_entry(path, item, style, switches=False):
    """One entry walked: its row added; False when what it opened stays.
    An entry that `switches` the style may open nothing."""
    name = " > ".join(path)
    if not item["enabled"]:
        rows.append((name, style, "-", "-", "-", "-", "disabled", True))
        return True
    if not path[-1].endswith("..."):
        rows.append((name, style, "-", "-", "-", "-", "plain command (run by --run)", True))
        return True
    tree = read_tree()
    before = {(w["title"], w["class"]) for w in tree["windows"] if w["visible"]}
    if not open_by_clicks(path):
        rows.append((name, style, "no", "-", "-", "-", "not in the shown drop-down", False))
        return True
    shown = wait_for(lambda t: (dialogs(t, before) or [None])[0], 5)
    if not shown and path[-1] in TOOLS:
        xdotool("key", "Escape")
        settle()
        rows.append((name, style, "a stage tool", "-", "-", "-", "ok", True))
        return True
    if not shown:
        rows.append((name, style, "no", "-", "-", "-", "switches the style" if switches else "nothing opened",
                     switches))
        return True
    holding = held(shown, before)
    page = press_help(shown)
    buttons = [b["text"] for b in find_nodes(shown, **{"class": "Button", "visible": True}) if b["text"]]
    closed = close_window(shown["title"], shown["class"], path)
    # Whatever else it left (a message after it) goes the same way.
    for extra in dialogs(read_tree(), before)[:3]:
        closed = close_window(extra["title"], extra["class"]) and closed
    result = "ok" if closed else f"does not close {buttons[:6]}"
    if page == "":
        result = "its help shows no page with a title"
    if holding:
        result = holding
    rows.append((name, style, shown["title"] or shown["class"], "-" if page is None else page[:20] or "NONE",
                 "closed" if closed else "stays", "-", result + ("" if holding is None else ", holds"),
                 closed and page != "" and not holding))
    return closed


# The program's own state a user sees besides the document: every entry's
# enabled and checked marks, the shown windows, the pressed tool, the cursor
# and the status bar.
# Entries whose marks follow the history and the edit buffer, which a
# command run and taken back leaves behind.
HISTORY = ("Undo", "Redo", "Undo History...", "Redo History...", "Clear Edit Buffer")


def kept(state):
    """A state without the history's and the edit buffer's marks."""
    return dict(state, marks={k: v for k, v in state["marks"].items()
                              if not (k.split(" > ")[-1] in HISTORY or k.split(" > ")[-1].startswith("Paste"))})


def seen(tree):
    main = next((w for w in tree["windows"] if w["class"] == "PellwickFrame" and w["visible"]), None)
    marks = {" > ".join(p): (i["enabled"], i["checked"]) for p, i in entries(menu_of(main) if main else [])}
    shown = {(w["title"], w["class"]) for w in tree["windows"] if w["visible"]
             and w["class"] not in ("PellwickMenu", "tooltips_class32")}
    tools = next((w for w in tree["windows"] if w["title"] == "Tools" and w["visible"]), None)
    pressed = {b["id"] for b in find_nodes(tools, **{"class": "Button"}) if b.get("checked")} if tools else set()
    return {"marks": marks, "shown": shown, "pressed": pressed, "cursor": tree.get("cursor"),
            "status": re.sub(r"Mouse: \([^)]*\)", "", status_text(tree))}


def what_differs(a, b, name):
    """What a user sees changed between two states, in words ("" for nothing)."""
    said = []
    own = [k for k in a["marks"] if k == name and a["marks"][k][1] != b["marks"].get(k, (0, 0))[1]]
    if own:
        said.append("its check mark " + ("on" if b["marks"][name][1] else "off"))
    checks = [k.split(" > ")[-1] for k in a["marks"] if k != name and a["marks"][k][1] != b["marks"].get(k, (0, 0))[1]]
    if checks:
        said.append("check marks of " + ", ".join(checks[:3]))
    enabled = [k.split(" > ")[-1] for k in a["marks"] if a["marks"][k][0] != b["marks"].get(k, (0, 0))[0]]
    if enabled:
        said.append("enables/disables " + ", ".join(enabled[:3]) + (f" (+{len(enabled) - 3})" if len(enabled) > 3 else ""))
    for t, c in b["shown"] - a["shown"]:
        said.append(f"shows {t or c}")
    for t, c in a["shown"] - b["shown"]:
        said.append(f"hides {t or c}")
    if a["pressed"] != b["pressed"]:
        said.append("presses another tool")
    if a["cursor"] != b["cursor"]:
        said.append(f"cursor {b['cursor']}")
    if re.sub(r"Mouse: \([^)]*\)", "", a["status"]) != re.sub(r"Mouse: \([^)]*\)", "", b["status"]):
        said.append(f"status \"{b['status']}\"")
    return ", ".join(said)


def menu_of(window_node):
    return next((n["menu"] for n in find_nodes(window_node) if "menu" in n), [])


def texts(menu, top=True):
    """The entries of a menu, by their texts alone; the Help menu, whose
    entries a switch of style renames, left out."""
    return [(item["text"], texts(item.get("items", []), False)) for item in menu
            if not (top and item["text"].replace("&", "") == "Help")]


def main_window():
    return next((w for w in read_tree()["windows"] if w["title"].endswith("- Pellwick") and w["visible"]), None)


def start_style(style, folder):
    """The walk's document made and opened in the style: the document, the
    program, its window and where the stage shows the document (None: not found)."""
    document = os.path.join(folder, f"{style}.zev")
    subprocess.run([PELLWICK, "import", SVG, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
    program, window = open_document(document)
    xdotool("mousemove", "1279", "1023")
    stage = stage_position(screenshot(window, f"{style}-start"), render(document, 1, f"{style}-render"))
    return document, program, window, stage


def walk_style(style, folder):
    document, program, window, stage = start_style(style, folder)
    main = main_window
    # The rectangle selected: the commands on a selection are enabled.
    global STAGE_POINT
    if check(stage is not None, f"{style}: the stage shows the document"):
        STAGE_POINT = (stage[0] + 160, stage[1] + 125)
        xdotool("mousemove", *map(str, STAGE_POINT), "click", "1")
        settle()
    check(save_by_keys(document), f"{style}: Ctrl+S saves the walk's document")
    original = open(document, "rb").read()
    menu = menu_of(main())
    # An entry that switches the style goes last: the menus after it are another style's.
    switching = []
    for top in menu:
        walked = False
        for path, item in entries(top.get("items", []), (top["text"],)):
            name = " > ".join(path)
            if path[-1] in LEFT_OUT or "User Interface Style" in name or path[0] == "Help":
                continue
            if path[-1] in SWITCHES and item["enabled"]:
                switching.append((path, item))
                continue
            walked = walked or (item["enabled"] and path[-1].endswith("..."))
            if not walk_entry(path, item, style):
                break
            # Any other entry leaves the style's menus as they were.
            if item["enabled"] and texts(menu_of(main())) != texts(menu):
                rows.append((f"{name} (menus after it)", style, "-", "-", "-", "-", "switched the style", False))
                break
        if walked:
            xdotool("mousemove", "--window", window, "5", "300")
            save_by_keys(document)
            same = open(document, "rb").read() == original
            rows.append((f"{top['text']} (saved after its entries)", style, "-", "-", "unchanged" if same else
                         "CHANGED", "-", "ok" if same else "cancel changed the document", same))
    # Each is walked in a program of its own style, the last thing there.
    for n, (path, item) in enumerate(switching):
        if n:
            close_without_saving(program, window)
            # The close kept the style switched to: the next start is in this one again.
            settings = os.path.join(ENV["XDG_CONFIG_HOME"], "pellwick", "registry.reg")
            with open(settings, encoding="utf-8") as f:
                text = f.read()
            with open(settings, "w", encoding="utf-8") as f:
                f.write(re.sub(r'"nSkillLevel"=dword:[0-9a-fA-F]+', f'"nSkillLevel"=dword:{STYLES[style]:08x}', text))
            program, window = open_document(document)
            if not check(texts(menu_of(main())) == texts(menu), f"{style}: the program starts again in the style"):
                break
        walk_entry(path, item, style, switches=True)
        switched = texts(menu_of(main())) != texts(menu)
        expected = SWITCHES[path[-1]] != style
        rows.append((f"{' > '.join(path)} (menus after it)", style, "-", "-", "-", "-",
                     ("another style's" if switched else "the style's own"), switched == expected))
    close_without_saving(program, window)


def run_style(style, folder, done):
    """Each enabled plain command of the style's menus run by clicks (those
    whose ids are in `done`, run in an earlier style, left out), on a
    document of a rectangle (selected), a text and a second key frame."""
    document, program, window, stage = start_style(style, folder)
    main = main_window
    if not check(stage is not None, f"{style}: the stage shows the document"):
        close_without_saving(program, window)
        return
    point = (str(stage[0] + 160), str(stage[1] + 125))
    menu = menu_of(main())
    by_name = {path[-1]: path for path, _ in entries(menu)}

    def select():
        xdotool("mousemove", *point, "click", "1")
        settle()

    def saved():
        xdotool("key", "ctrl+s")
        settle()
        return open(document, "rb").read()

    def keys(chord_keys):
        xdotool("key", chord_keys)
        settle()

    tops = [top["text"] for top in menu]
    FIRST_HAS_ITEMS[:] = [bool(next((i for i in top.get("items", []) if i["enabled"]), {}).get("items"))
                          for top in menu]

    def clicks(path):
        # Once more when a busy machine closed the menus under the clicks,
        # then the slower way, the pointer resting on each submenu.
        for _ in range(2):
            if run_by_clicks(path, tops):
                return True
            no_menus()
        return open_by_clicks(path)

    def enabled(path):
        return next((i["enabled"] for p, i in entries(menu_of(main())) if p == path), False)

    def mark_key_frame():
        xdotool("key", "ctrl+k")
        palette = tree_window("Key Frames", 15)
        lines = (find_node(palette, id=1330) or {}).get("rows", []) if palette else []
        # The list shows the current frame chosen: a click on another row
        # first, so that the first one is chosen (and marked) by a change.
        for line in lines[1::-1]:
            click_node(line)
            settle()
        xdotool("key", "ctrl+k")
        wait_for(lambda t: not any(w["visible"] and w["title"] == "Key Frames" for w in t["windows"]), 5)
        return len(lines) > 1

    def run(label):
        """An entry of the style's menus chosen by clicks, by its last text
        (one a command renamed, as shown now), when enabled; or the click on
        the stage, or the key frame marked."""
        if label == STAGE_CLICK:
            select()
            return True
        if label == KEY_FRAME_MARK:
            return mark_key_frame()
        path = by_name.get(label) or next((p for p, _ in entries(menu_of(main())) if p[-1] == label), None)
        return path is not None and enabled(path) and clicks(path)

    def no_menus():
        if shown_menus(read_tree()):
            xdotool("key", "Escape", "Escape", "Escape", "Escape")
            settle()

    def restore(base, name=""):
        """The command's own check mark, or the one it took from the entry
        beside it, set back by that entry; the Select tool taken again; the
        rectangle selected alone: whether the state is the base's."""
        now = seen(read_tree())
        check_of = lambda state, k: state["marks"].get(k, (0, 0))[1]
        parent = name.rsplit(" > ", 1)[0]
        siblings = [k for k in base["marks"] if k.rsplit(" > ", 1)[0] == parent and k != name
                    and check_of(base, k) and not check_of(now, k)]
        select_tool = next((k for k in base["marks"] if k.split(" > ")[-1] == "Select/Move"
                            and k.split(" > ")[0] == "Objects"), None)
        if siblings:
            clicks(tuple(siblings[0].split(" > ")))
        elif name and check_of(base, name) != check_of(now, name):
            clicks(tuple(name.split(" > ")))
        now = seen(read_tree())
        if select_tool and check_of(base, select_tool) and not check_of(now, select_tool):
            clicks(tuple(select_tool.split(" > ")))
        no_menus()
        now = seen(read_tree())
        for t, c in now["shown"] - base["shown"]:
            close_window(t, c)
        if kept(now) != kept(base):
            xdotool("key", "Escape")
            select()
            now = seen(read_tree())
        return kept(now) == kept(base)

    # The second key frame, then back to the first, saved; the program
    # started again on it, with no history.
    xdotool("mousemove", "--window", window, "5", "300")
    run("Add Copy of Frame to End")
    keys("Home")
    saved()
    close_without_saving(program, window)
    program, window = open_document(document)
    xdotool("mousemove", "--window", window, "5", "300")
    select()
    original = saved()
    base = seen(read_tree())
    for path, item in entries(menu):
        name = " > ".join(path)
        if path[-1].endswith("...") or path[-1].endswith("... ") or path[-1] in LEFT_OUT \
                or "User Interface Style" in name or path[0] == "Help" or 57616 <= item["id"] <= 57631 \
                or item["id"] in done:
            continue
        if path[-1] in LEFT:
            rows.append((name, style, "-", "-", "-", "-", f"left out: {LEFT[path[-1]]}", True))
            continue
        started = time.time()
        prepared = [step for step in PREPARE.get(path[-1], ()) if run(step)]
        before_bytes = saved() if prepared else original
        before = seen(read_tree())
        now = next((i for p, i in entries(menu_of(main())) if p == path), None)
        if now is None or not now["enabled"]:
            rows.append((name, style, "-", "-", "-", "-", "disabled", True))
            restore(base)
            continue
        done.add(item["id"])
        written = os.stat(document).st_mtime_ns
        if not clicks(path):
            rows.append((name, style, "no", "-", "-", "-", "not in the shown drop-down", False))
            continue
        no_menus()
        after = seen(read_tree())
        # A new symbol is entered at once, and entering a timeline drops the
        # history: the walk goes on from the document with the symbol.
        back = next((b for i in (703, 959) for b in find_nodes(read_tree(), id=i, visible=True)), None)
        if back:
            click_node(back)
            settle()
            original = saved()
            rows.append((name, style, "ran", "-", "-", "-", "enters a new symbol", True))
            restore(base)
            base = seen(read_tree())
            continue
        # What it opened (a message, a window) is closed as a user would.
        said = []
        for t, c in sorted(after["shown"] - before["shown"]):
            node = next((w for w in read_tree()["windows"] if w["visible"] and (w["title"], w["class"]) == (t, c)),
                        None)
            said += [n["text"] for n in find_nodes(node, **{"class": "Static"}) if n.get("text")][:1]
            close_window(t, c)
        if os.stat(document).st_mtime_ns != written:
            after["shown"].add(("writes the document", ""))
        set_back = SET_BACK.get(path[-1])
        if set_back and not run(set_back):
            after["shown"].add((f"no {set_back} to set it back", ""))
        after_bytes = saved()
        what = what_differs(before, after, name)
        if after_bytes != before_bytes:
            keys("ctrl+z")
            undone = saved()
            keys("ctrl+y")
            redone = saved()
            keys("ctrl+z")
            result, right, undo = "one undo step", True, "one"
            if undone != before_bytes:
                result, right, undo = "Ctrl+Z does not give the bytes before", False, "NO"
                print(f"{style}: {name}: undone:", "\n".join(list(difflib.unified_diff(
                    before_bytes.decode("latin-1").splitlines(), undone.decode("latin-1").splitlines(),
                    lineterm=""))[:30]))
            elif redone != after_bytes:
                result, right, undo = "Ctrl+Y does not give the change", False, "NO"
                print(f"{style}: {name}: redone:", "\n".join(list(difflib.unified_diff(
                    after_bytes.decode("latin-1").splitlines(), redone.decode("latin-1").splitlines(),
                    lineterm=""))[:30]))
            result = f"changes the document, {result}"
        elif not what and before["marks"].get(name, (0, 0))[1]:
            # A choice already made, made again.
            result, right, undo = "already checked, stays", True, "-"
        else:
            result, right, undo = (what or "does nothing and says nothing"), bool(what), "-"
            if said:
                result += f" (\"{said[0][:50]}\")"
            if set_back:
                result += f", set back by {set_back}"
        # The steps made ready for it taken back, then the state it started from.
        for step in prepared:
            if step in UNDONE:
                keys("ctrl+z")
        if saved() != original:
            # Whatever the fault left, the next command starts on the document as it was.
            right = False
            result += ", the document not restored"
            close_without_saving(program, window)
            with open(document, "wb") as f:
                f.write(original)
            program, window = open_document(document)
            xdotool("mousemove", "--window", window, "5", "300")
            select()
        if not restore(base, name):
            result += ", leaves " + (what_differs(base, seen(read_tree()), "") or "its state")
            base = seen(read_tree())
        rows.append((name, style, "ran", "-", "-", undo, result + f" [{time.time() - started:.1f}s]", right))
    close_without_saving(program, window)


RUN = sys.argv[4:5] == ['--run']
done = set()
for style in sys.argv[5 if RUN else 4:]:
    folder = os.path.join(WORK, style)
    start(PELLWICK, XVFB_DIR, folder, settings={"nSkillLevel": STYLES[style]})
    SVG = os.path.join(folder, "walk.svg")
    with open(SVG, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">'
                '<rect x="100" y="80" width="120" height="90" fill="#3366cc" stroke="#000000" stroke-width="2"/>'
                '<rect x="20" y="200" width="40" height="30" fill="#3366cc"/>'
                '<text x="220" y="250" font-size="30" fill="#000000">Walk</text></svg>')
    (run_style(style, folder, done) if RUN else walk_style(style, folder))

width = max(len(r[0]) for r in rows) if rows else 10
print(f"{'entry':{width}}  {'style':9}  {'opened':28}  help  cancel     undo  result")
for entry, style, opened, has_help, cancel, undo, result, right in rows:
    print(f"{entry:{width}}  {style:9}  {opened[:28]:28}  {has_help:4}  {cancel:9}  {undo:4}  {result}")
for entry, style, *_rest, result, right in rows:
    check(right, f"{style}: {entry}: {result}")
finish()
