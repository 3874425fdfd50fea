#!/usr/bin/env python3
"""A walk over the palettes beside the stage, entry by entry: the Scenes
palette, the List of Objects, the Movie Overview and the score (its objects
page, and on their own its effects, actions and sounds and story board
pages), and the Pages palette.

A document of two scenes (Intro and Main, two key frames each) whose first
key frame holds the objects S1, S2 and S3. Each button, context-menu entry
and key of the four windows is used as a user uses it, by clicks:
- an entry that opens a window must show it, and Escape (or its Cancel)
  closes it with the saved bytes unchanged; where the window takes a
  change, it is made again with a change and OK;
- an entry that changes the document is one undo step: the saved bytes
  after Ctrl+Z are those of before, after Ctrl+Y those of the change;
- an entry that only changes the view (a toggle, a collapse, a search)
  must show its change in the window tree and leave the saved bytes as
  they were;
- an entry that cannot run now shows disabled, and a click on it changes
  nothing.
A change the history does not take back yet (the table LEFT says why) must
still change the document; the scenes' Cut, Paste and Delete clear the
history, and Edit > Undo must then show disabled.
An entry that does nothing and says nothing is a fault. The walk prints its
table (entry, window, opened, cancel, undo, redo, result) and fails on any
row that is not right.

The walk runs in the HTML5 style the program starts in; the Pages palette,
the scenes' twin in the jQuery Mobile style, is walked in that style.

Usage: drive_palette_walk.py PELLWICK XVFB_DIR WORK_DIR SCORE.zev [PART...]
  PART: objects, overview, score, score-pages or scenes, those but
  score-pages when none is given; or pages alone, in the jQuery Mobile style.
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_driver  # noqa: E402
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, SCORE = sys.argv[1:5]
# Which windows to walk (objects, overview, score, scenes): all when none is named.
PARTS = sys.argv[5:] or ["objects", "overview", "score", "scenes"]
# The Pages palette belongs to the jQuery Mobile style: walked on its own there.
PAGES = PARTS == ["pages"]
start(PELLWICK, XVFB_DIR, WORK, settings={"nSkillLevel": 6213} if PAGES else None)

# Changes that are final by design: the scene commands that take key frames
# out of the movie or put copies in clear the history, and Edit > Undo
# must then show disabled.
FINAL = {(palette, entry): f"{done} scenes clears the history" for palette in ("Scenes", "Pages")
         for entry, done in (("Delete", "deleting"), ("Cut", "cutting"), ("Paste", "pasting"))}


class Rows(list):
    started = time.monotonic()

    def append(self, row):
        print(f"row ({time.monotonic() - self.started:.1f} s): " + " | ".join(row[:7]), flush=True)
        super().append(row)


rows = Rows()  # (entry, window, opened, cancel, undo, redo, result, right)

# The fixture: the score's document of three objects over four key frames,
# its frames parted into two scenes of two.
document = os.path.join(WORK, "palettes.zev")
with open(SCORE, "rb") as f:
    text = f.read().decode("latin-1")
one = "$sce$\n$n$\nScene 1\n$s$\n1\n$t$\na\n$d$\n0\n"
assert one in text, "the score's document has its one scene record"
two = "".join(f"$sce$\n$n$\n{name}\n$s$\n2\n$t$\na\n$d$\n0\n" for name in ("Intro", "Main"))
with open(document, "wb") as f:
    f.write(text.replace(one, two, 1).encode("latin-1"))


def saved():
    """Ctrl+S to the main window; the saved bytes once written."""
    before = window_driver._written(document)
    chord(window, "ctrl+s")
    settle()
    deadline = time.time() + 15
    while time.time() < deadline and window_driver._written(document) == before:
        time.sleep(0.05)
    settle()
    with open(document, "rb") as f:
        return f.read()


def show_difference(what, wanted, got):
    """The first lines where two saves differ, for the log."""
    import difflib
    lines = list(difflib.unified_diff(wanted.decode("latin-1").splitlines(), got.decode("latin-1").splitlines(),
                                      lineterm="", n=2))
    print(f"{what}: the saves differ:\n  " + "\n  ".join(lines[2:40]))


def keys(*pressed):
    for key in pressed:
        chord(window, key)
        settle()


def visible(title, tree=None):
    tree = tree or read_tree()
    return next((w for w in tree["windows"] if w["visible"] and w["title"] == title), None)


def new_windows(tree, before):
    """The visible top-level windows that were not there before (menus and tips left out)."""
    return [w for w in tree["windows"] if w["visible"] and w["class"] not in ("PellwickMenu", "tooltips_class32")
            and (w["title"], w["class"]) not in before]


def shown_now():
    return {(w["title"], w["class"]) for w in read_tree()["windows"] if w["visible"]}


def edit_entry(label, tree=None):
    tree = tree or read_tree()
    main = next((w for w in tree["windows"] if w["title"].endswith(" - Pellwick")), None) if tree else None
    return menu_entry(main, "Edit", label) if main else None


def edit_entry_enabled(label, tree=None):
    entry = edit_entry(label, tree)
    return bool(entry and entry["enabled"])


def undo_enabled():
    return edit_entry_enabled("Undo")


def undo_key():
    """Ctrl+Z, until Edit > Redo shows it taken: on a loaded server a chord
    typed as the keyboard moves between windows can be lost, and is typed
    again."""
    if edit_entry("Redo") is None:
        keys("ctrl+z")
        return
    for attempt in range(2):
        keys("ctrl+z")
        if wait_for(lambda t: edit_entry_enabled("Redo", t), 5):
            return
        print("note: ctrl+z was not taken (Edit > Redo disabled)" + (", typed again" if attempt == 0 else ""))


def opened_by(act, before, timeout=5):
    """What `act` opens: the first new window's node, or None."""
    act()
    found = wait_for(lambda t: (new_windows(t, before) or [None])[0], timeout)
    settle()
    return found


def close_opened(node):
    """Escape, then its Cancel or Close button, then its close box; whether it went."""
    title, cls = node["title"], node["class"]
    gone = lambda t: not any(w["visible"] and w["title"] == title and w["class"] == cls for w in t["windows"])
    xdotool("key", "Escape")
    settle()
    if wait_for(gone, 2):
        return True
    node = next((w for w in read_tree()["windows"] if w["visible"] and w["title"] == title), None)
    button = next((b for b in find_nodes(node, **{"class": "Button", "visible": True})
                   if b["text"].replace("&", "") in ("Cancel", "Close", "No")), None) if node else None
    if button:
        click_node(button)
        settle()
        if wait_for(gone, 2):
            return True
    if node:
        x, y, w, h = node["rect"]
        xdotool("mousemove", str(x + w - 16), str(y + 13), "click", "1")
        settle()
    return wait_for(gone, 3) is not None


state = {"bytes": None}


def undo_row(entry, where, opened, before, after):
    """Ctrl+Z and Ctrl+Y after a change: the row; the program is left at
    the bytes of before (one more Ctrl+Z)."""
    final = FINAL.get((where, entry))
    if final:
        keys("ctrl+z")
        undone = saved()
        right = undone == after and not undo_enabled()
        rows.append((entry, where, opened, "-", "final", "-", final if right else
                     "a final change left Edit > Undo enabled or was taken back", right))
        state["bytes"] = after
        return
    undo_key()
    undone = saved()
    keys("ctrl+y")
    redone = saved()
    right = undone == before and redone == after
    if undone != before:
        show_difference(f"{entry}: Ctrl+Z", before, undone)
    if redone != after:
        show_difference(f"{entry}: Ctrl+Y", after, redone)
    rows.append((entry, where, opened, "-", "same" if undone == before else "DIFFERS",
                 "same" if redone == after else "DIFFERS", "one undo step" if right else "not one undo step", right))
    keys("ctrl+z")
    state["bytes"] = undone


def used_and_answered(act, answer):
    """`act`, then `answer` for the window it opened (or Yes to a question
    it asks); whether a window to answer came."""
    shown = shown_now()
    act()
    settle()
    if not answer:
        answer_question(shown)
        return True
    node = wait_for(lambda t: (new_windows(t, shown) or [None])[0], 5)
    if node is None:
        return False
    answer(node)
    settle()
    return True


def change(entry, where, act, answer=None, opened="-"):
    """An entry that changes the document: `act` uses it, `answer` answers
    what it opened (or None); one undo step."""
    before = state["bytes"]
    if not used_and_answered(act, answer):
        rows.append((entry, where, opened, "-", "-", "-", "opened nothing to answer", False))
        return
    after = saved()
    if after == before:
        rows.append((entry, where, opened, "-", "-", "-", "did nothing and said nothing", False))
        return
    undo_row(entry, where, opened, before, after)


def opens(entry, where, act, answer=None, view=None):
    """An entry that opens a window: it shows and Escape closes it, the
    saved bytes unchanged; with `answer`, opened again, the change it makes
    there and OK is one undo step. `view` checks a window that is not a
    dialog (a palette, the property window) and closes it."""
    before = state["bytes"]
    shown = shown_now()
    node = opened_by(act, shown)
    if node is None:
        rows.append((entry, where, "nothing", "-", "-", "-", "opened nothing and said nothing", False))
        return
    title = node["title"]
    closed = view(node) if view else close_opened(node)
    if not closed:
        rows.append((entry, where, title, "stays", "-", "-", "the window does not close", False))
        return
    after = saved()
    cancel = "same" if after == before else "DIFFERS"
    if after != before or answer is None:
        rows.append((entry, where, title, cancel, "-", "-", "opened and closed" if after == before else
                     "closing it changed the document", after == before))
        state["bytes"] = after
        return
    change(entry, where, act, answer, opened=title)
    rows[-1] = rows[-1][:3] + (cancel,) + rows[-1][4:]


def answer_question(shown):
    """A question the change asks (a window of the program's name) answered Yes."""
    node = settled_find(lambda t: next((w for w in new_windows(t, shown) if w["title"] == "Pellwick"), None))
    if node:
        yes(node)


def used(entry, where, act, answer=None):
    """An entry whose outcome depends on the document: what it opens shows
    and closes, or what it changes is one undo step."""
    before = state["bytes"]
    shown = shown_now()
    act()
    settle()
    node = settled_find(lambda t: (new_windows(t, shown) or [None])[0])
    if node is not None and node["title"] != "Pellwick":
        title = node["title"]
        closed = close_opened(node)
        after = saved()
        rows.append((entry, where, title, "same" if after == before else "DIFFERS", "-", "-",
                     "opened and closed" if closed and after == before else "not closed, or closing it changed "
                     "the document", closed and after == before))
        state["bytes"] = after
        return
    if node is not None:
        (answer or yes)(node)
        settle()
    after = saved()
    if after == before:
        rows.append((entry, where, "-", "-", "-", "-", "did nothing and said nothing", False))
        return
    undo_row(entry, where, "-", before, after)


# Changes that are not one undo step yet, and why: each must still change
# the document; Ctrl+Z and Ctrl+Y are not asked of them.
LEFT = {}


def changes(entry, where, act, answer=None):
    """A change listed in LEFT: it must change the document; the history is
    left as it is."""
    before = state["bytes"]
    if not used_and_answered(act, answer):
        rows.append((entry, where, "-", "-", "-", "-", "opened nothing to answer", False))
        return
    after = saved()
    rows.append((entry, where, "-", "-", "left", "left", LEFT[entry] if after != before else
                 "did nothing and said nothing", after != before))
    state["bytes"] = after


def view_only(entry, where, act, shows):
    """An entry that changes only what a window shows: `shows(tree)` is true
    after it; the saved bytes are unchanged."""
    before = state["bytes"]
    act()
    settle()
    seen = wait_for(shows, 5)
    after = saved()
    right = bool(seen) and after == before
    if after != before:
        show_difference(entry, before, after)
    rows.append((entry, where, "-", "-", "-", "-", "shows its change" if right else
                 ("the document changed" if after != before else "did nothing and said nothing"), right))
    state["bytes"] = after


class repainted:
    """A check for view_only: the window's picture differs from the one
    taken when the check was made."""
    def __init__(self, title):
        self.title = title
        self.before = self.shot("before")

    def shot(self, name):
        found = xdotool("search", "--onlyvisible", "--name", f"^{self.title}$").split()
        return screenshot(found[-1], f"{self.title.replace(' ', '-').lower()}-{name}") if found else None

    def __call__(self, tree):
        now = self.shot("after")
        return bool(now and self.before) and differing_pixels(self.before, now) > 0


def disabled(entry, where, node, act):
    """An entry that cannot run now: shown disabled, and using it changes nothing."""
    before = state["bytes"]
    off = node is not None and not node.get("enabled", node.get("value") == "enabled")
    shown = shown_now()
    act()
    settle()
    stray = new_windows(read_tree(), shown)
    after = saved()
    right = off and after == before and not stray
    if after != before:
        show_difference(entry, before, after)
    rows.append((entry, where, "-", "-", "-", "-", "disabled" if right else
                 ("shown enabled" if not off else "a click on it changed the document"), right))
    state["bytes"] = after


def typed(text):
    """An answer: the text typed over what the window shows, then Return."""
    def answer(node):
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "20", text)
        xdotool("key", "Return")
        settle()
        window_gone(node["title"], 5)
    return answer


def yes(node):
    button = next((b for b in find_nodes(node, **{"class": "Button", "visible": True})
                   if b["text"].replace("&", "") in ("Yes", "OK")), None)
    if button:
        click_node(button)
    else:
        xdotool("key", "Return")
    settle()


def palette(title):
    return wait_for(lambda t: visible(title, t), 10)


def button(title, ident):
    return find_node(palette(title), id=ident)


def click_button(title, ident, enabled=False):
    """A click on a window's button; with `enabled`, once it shows enabled
    (a loaded machine updates the buttons a moment after a selection)."""
    def act():
        if enabled:
            wait_for(lambda t: (find_node(visible(title, t), id=ident) or {}).get("enabled"), 15)
        click_node(button(title, ident))
    return act


def tree_rows(title, ident):
    return (find_node(palette(title), id=ident) or {}).get("rows", [])


def click_row(title, ident, label, index=0, button=1):
    matching = [r for r in tree_rows(title, ident) if r["label"].strip() == label]
    if len(matching) > index:
        row = matching[index]
        x, y, w, h = row["rect"]
        # On the label, right of the row's expand button and picture: the
        # row's value is its depth, 16 pixels of indent each.
        depth = int(row["value"]) if row["value"].isdigit() else 0
        xdotool("mousemove", str(x + min(w - 4, 30 + 16 * depth)), str(y + h // 2), "click", str(button))
        settle()
    return len(matching) > index


def menu_rows(timeout=5):
    """The rows of every shown menu (a submenu's after its parent's)."""
    return wait_for(lambda t: [r for m in shown_menus(t) for r in m["rows"]] or None, timeout) or []


def menu_label(row):
    return row["label"].replace("&", "").split("\t")[0].strip()


def menu_entry_row(label, timeout=15):
    """The shown menus' row `label` once it shows: a submenu opened by a
    click may come after the program has gone idle."""
    return wait_for(lambda t: next((r for m in shown_menus(t) for r in m["rows"] if menu_label(r) == label), None),
                    timeout)


def menu_pick(label):
    """A click on the shown menu's entry `label` (its mnemonic and shortcut aside)."""
    def pick():
        row = menu_entry_row(label)
        if row:
            # Where the menu stands once the server has shown it.
            settle()
            row = menu_entry_row(label) or row
            click_node(row)
            settle()
        else:
            print(f"note: the menu lacks {label} ({[r['label'] for r in menu_rows(1)]})")
            xdotool("key", "Escape", "Escape")
    return pick


def submenu_pick(parent, label):
    """A click on the shown menu's entry `parent`, then on `label` in the
    submenu it opens. On a loaded machine the pointer's rest may open the
    submenu before the click comes, which shuts it: the parent is clicked
    again while the entry does not show."""
    def pick():
        for attempt in range(3):
            if attempt:
                print(f"note: {parent} shows no {label}; clicked again")
            row = menu_entry_row(parent, 15 if attempt == 0 else 5)
            if not row:
                break
            settle()
            click_node(menu_entry_row(parent, 5) or row)
            settle()
            if menu_entry_row(label, 5):
                break
        menu_pick(label)()
    return pick


def place(title, x, y):
    """The window dragged by its caption so that its top left is at x, y."""
    node = visible(title)
    if node is None:
        return
    left, top = node["rect"][:2]
    xdotool("mousemove", str(left + 40), str(top + 10), "mousedown", "1")
    xdotool("mousemove", str(left + 60), str(top + 20))
    xdotool("mousemove", str(x + 40), str(y + 10), "mouseup", "1")
    settle()
    wait_for(lambda t: (visible(title, t) or {}).get("rect", [0, 0])[:2] == [x, y], 5,
             f"{title} is dragged to {x}, {y}")


def close_palette(node):
    """A palette or property window a command showed: closed by its caption's box."""
    return close_by_caption(node["title"])


def collapse(title, ident):
    """The collapse button: the window hides and its title bar shows; the
    title bar's button brings it back."""
    def act():
        click_node(button(title, ident))
        settle()

    def shows(tree):
        bars = [w for w in tree["windows"] if w["visible"] and w["title"] == title and w["rect"][3] < 60]
        return bars and not any(w["visible"] and w["title"] == title and w["rect"][3] >= 60 for w in tree["windows"])
    view_only("Collapse", title, act, shows)
    bar = next((w for w in read_tree()["windows"] if w["visible"] and w["title"] == title), None)
    restore = next((b for b in find_nodes(bar, **{"class": "Button", "visible": True})), None) if bar else None
    if restore:
        click_node(restore)
        settle()
    check(wait_for(lambda t: any(w["visible"] and w["title"] == title and w["rect"][3] >= 60
                                 for w in t["windows"]), 5) is not None, f"the title bar brings {title} back")


# --- The List of Objects --------------------------------------------------------
def walk_objects():
    """The List of Objects' buttons and its double click on S2."""
    O = "Objects"
    OBJECTS = 1366


    def pick_object(label):
        """A click on the object's row, once the row shows selected."""
        def act():
            click_row(O, OBJECTS, label)
            wait_for(lambda t: any(r["label"].strip() == label and r["selected"]
                                   for r in (find_node(visible(O, t), id=OBJECTS) or {}).get("rows", [])), 5)
        return act


    xdotool("mousemove", "--window", window, "600", "150", "click", "1")  # nothing selected
    settle()
    for name, ident in (("Up", 1367), ("Down", 1368), ("Cut", 1369), ("Copy", 1370), ("Delete", 1373), ("lock", 1374)):
        disabled(f"{name} (nothing selected)", O, button(O, ident), click_button(O, ident))
    pick_object("S3")()
    disabled("Up (top object)", O, button(O, 1367), click_button(O, 1367))
    pick_object("S2")()
    change("Up", O, click_button(O, 1367, enabled=True))
    pick_object("S2")()
    change("Down", O, click_button(O, 1368, enabled=True))
    pick_object("S2")()
    change("Cut", O, click_button(O, 1369, enabled=True))
    pick_object("S2")()
    change("Delete", O, click_button(O, 1373, enabled=True))
    # A lock is kept for the editing, not in the document: the list marks
    # the locked rows, and the same button takes the lock off again.
    for name, ident in (("lock", 1374), ("lock all", 1375)):
        pick_object("S2")()
        view_only(name, O, click_button(O, ident), repainted(O))
        pick_object("S2")()
        view_only(f"{name} again", O, click_button(O, ident), repainted(O))
    pick_object("S2")()
    view_only("Copy", O, click_button(O, 1370), lambda t: (find_node(visible(O, t), id=1372) or {}).get("enabled"))
    change("Paste", O, click_button(O, 1371, enabled=True))
    opens("to file", O, click_button(O, 1372))


    def double_click_object():
        matching = [r for r in tree_rows(O, OBJECTS) if r["label"].strip() == "S2"]
        if matching:
            x, y, w, h = matching[0]["rect"]
            xdotool("mousemove", str(x + 44), str(y + h // 2), "click", "--repeat", "2", "--delay", "80", "1")
            settle()


    opens("Double click", O, double_click_object, view=close_palette)
    collapse(O, 1626)



# --- The Movie Overview ---------------------------------------------------------
def walk_overview():
    """The Movie Overview's buttons and each kind of row's menu."""
    M = "Movie Overview"
    OVERVIEW = 1595


    def row_menu(label, index=0):
        """A click on the row, then a right click: its menu."""
        def act():
            click_row(M, OVERVIEW, label, index)
            click_row(M, OVERVIEW, label, index, button=3)
        return act


    def from_menu(label, entry, index=0):
        def act():
            row_menu(label, index)()
            menu_pick(entry)()
        return act


    def checked_flips(ident):
        was = (button(M, ident) or {}).get("checked")
        return lambda t: (find_node(visible(M, t), id=ident) or {}).get("checked") == (not was)


    for name, ident in (("View All Actions", 1611), ("View All Sounds", 1612), ("Display All Movie Clips", 1677)):
        view_only(name, M, click_button(M, ident), checked_flips(ident))
        click_node(button(M, ident))  # back as it was
        settle()
    opens("Help", M, click_button(M, 1674))
    opens("Find", M, click_button(M, 30117))


    def find_s2():
        click_node(button(M, 30117))
        if tree_window("Find", 5):
            xdotool("type", "--delay", "20", "S2")
            xdotool("key", "Return")
            settle()


    view_only("Find S2", M, find_s2, lambda t: any(r["label"].strip() == "S2" and r["selected"]
                                                   for r in (find_node(visible(M, t), id=OVERVIEW) or {}).get("rows", [])))
    click_row(M, OVERVIEW, "S2")
    opens("Show Properties", M, click_button(M, 1636), view=close_palette)

    for entry in ("Movie Width/Height...", "Background Color...", "Movie Speed..."):
        opens(f"document: {entry}", M, from_menu("palettes.zev", entry))
    row_menu("palettes.zev")()
    for entry in ("Background Image...", "Loop Movie", "Loading Message...", "SWF File Statistics..."):
        found = menu_entry_row(entry)
        rows.append((f"document: {entry}", M, "-", "-", "-", "-", "disabled" if found and found["value"] != "enabled"
                     else f"shown enabled or missing ({found})", bool(found) and found["value"] != "enabled"))
    xdotool("key", "Escape")
    settle()
    opens("scene: Rename...", M, from_menu("Intro", "Rename..."), typed("Opening"))
    opens("key frame: Actions and Sound...", M, from_menu("Key frame 2", "Actions and Sound..."))
    opens("key frame: Rename...", M, from_menu("Key frame 2", "Rename..."), typed("Second"))
    opens("object: Properties...", M, from_menu("S2", "Properties..."), view=close_palette)
    opens("object: Rename...", M, from_menu("S2", "Rename..."), typed("Middle"))
    opens("timeline: List of Frames...", M, from_menu("Main movie", "List of Frames..."), view=close_palette)
    # It opens the List of Objects: closed first.
    close_by_caption("Objects")
    opens("Objects: List of Shapes...", M, from_menu("Objects", "List of Shapes..."), view=close_palette)
    collapse(M, 1626)


# --- The Scenes and Pages palettes ---------------------------------------------
def walk_scene_list(S, extra=lambda scene, renamed: None):
    """The Scenes palette's buttons (or the Pages palette's, titled `S`) and
    its rename in place; `extra(scene, renamed)` walks what the palette has
    of its own; the changes that clear the history last."""
    SCENES = 1330


    def scene(label):
        """Only `label` selected: a click on another scene first, since a
        click on the current scene's label edits its name."""
        def act():
            other = next((r["label"].strip() for r in tree_rows(S, SCENES)
                          if r["value"] != "0" and r["label"].strip() != label), None)
            if other:
                click_row(S, SCENES, other)
            click_row(S, SCENES, label)
        return act


    scene("Intro")()
    disabled("Up (first scene)", S, button(S, 1328), click_button(S, 1328))
    change("Down", S, click_button(S, 1329, enabled=True))
    scene("Main")()
    disabled("Down (last scene)", S, button(S, 1329), click_button(S, 1329))
    change("Up", S, click_button(S, 1328, enabled=True))
    opens("Add", S, click_button(S, 1769), typed("Extra"))
    scene("Main")()


    def renamed(open_box, name):
        """Main renamed `name` in the edit box `open_box` opens over its row."""
        def act():
            scene("Main")()
            open_box()
            # Typed only once the edit box has the keyboard: plain keys are
            # the stage's tools elsewhere.
            editing = lambda t: find_node(visible(S, t), **{"class": "Edit", "visible": True, "focused": True})
            if not wait_for(editing, 5):
                return
            xdotool("key", "ctrl+a")
            xdotool("type", name)
            xdotool("key", "Return")
            settle()
            wait_for(lambda t: not editing(t), 5)
        return act


    def click_on_label():
        settle(0.6)
        click_row(S, SCENES, "Main")


    change("Rename in place", S, renamed(click_on_label, "Finale"))
    extra(scene, renamed)
    scene("Main")()
    disabled("Paste (nothing copied)", S, button(S, 1326), click_button(S, 1326))
    view_only("Copy", S, click_button(S, 1324), lambda t: (find_node(visible(S, t), id=1326) or {}).get("enabled"))
    scene("Intro")()
    change("Paste", S, click_button(S, 1326, enabled=True))
    scene("Main")()
    change("Cut", S, click_button(S, 1325))
    scene(("Main"))()
    opens("Delete", S, click_button(S, 1338), yes)


    collapse(S, 1626)


def walk_scenes():
    walk_scene_list("Scenes")


def walk_pages():
    """The Pages palette of the jQuery Mobile style: the Scenes palette's
    buttons, its page properties and the dock's button that shows it."""
    P = "Pages"


    def pages_own(scene, renamed):
        """The page properties, the rename by F2 and Delete refused."""
        def other_theme(node):
            """The next colour theme and the dialog look switched, then OK."""
            combo = find_node(node, id=30179)
            if combo:
                click_node(combo)
                settle()
                xdotool("key", "Down", "Return")
                settle()
            check_box = find_node(node, id=30185)
            if check_box:
                click_node(check_box)
                settle()
            yes(node)
            window_gone(node["title"], 5)

        scene("Main")()
        opens("Page properties", P, click_button(P, 1813), other_theme)
        # The root chosen, no page is selected: the button says so.
        click_row(P, 1330, "Pages")
        settle()
        click_node(button(P, 1813))
        check(answer_message("No page has been selected", "page properties without a page selected") is not None,
              "Page properties without a page selected says \"No page has been selected\"")


        def every_page():
            scene("Intro")()
            xdotool("keydown", "ctrl")
            click_row(P, 1330, "Main")
            xdotool("keyup", "ctrl")
            settle()
            wait_for(lambda t: all(r["selected"] for r in (find_node(visible(P, t), id=1330) or {}).get("rows", [])
                                   if r["value"] != "0"), 5)
            click_node(button(P, 1338))

        change("F2 (rename)", P, renamed(lambda: xdotool("key", "F2"), "Last"))

        # Not every page may go: a refusal (no question to say Yes to), and
        # nothing deleted.
        before, shown = state["bytes"], shown_now()
        node = opened_by(every_page, shown)
        refused = node is not None and not any(b["text"].replace("&", "") == "Yes" for b in
                                               find_nodes(node, **{"class": "Button", "visible": True}))
        closed = node is not None and close_opened(node)
        same = saved() == before
        rows.append(("Delete (every page selected)", P, node["title"] if node else "nothing",
                     "same" if same else "DIFFERS", "-", "-", "refused" if refused and closed and same else
                     "not refused, or the document changed", refused and closed and same))


    def dock_button(tree=None):
        main = next((w for w in (tree or read_tree())["windows"] if w["title"].endswith(" - Pellwick")), None)
        return find_node(main, id=6263) if main else None


    def dock_click():
        click_node(dock_button())
        settle()


    # The dock's Pages button hides the palette and shows it again.
    view_only("dock: Pages (hide)", P, dock_click, lambda t: visible(P, t) is None)
    view_only("dock: Pages (show)", P, dock_click, lambda t: visible(P, t) is not None)
    walk_scene_list(P, pages_own)
    view_only("close box", P, lambda: close_by_caption(P), lambda t: visible(P, t) is None)


# --- The score ------------------------------------------------------------------
# Where the score draws (window pixels): its client area starts below the
# caption; the rows, 19 pixels each, start 42 pixels into it, the frames'
# cells 8 pixels wide from x 153, the ruler at y 30.
SCORE_CLIENT = (4, 27)
ROW_HEIGHT = 19


def score_at(x, y, button=1):
    def act():
        score = find_window("Score/Timeline", 5)
        if score:
            xdotool("mousemove", "--window", score, str(SCORE_CLIENT[0] + x), str(SCORE_CLIENT[1] + y),
                    "click", str(button))
            settle()
    return act


def score_row(row, button=1):
    """A click on the name of the score's row (0: the top one)."""
    return score_at(60, 42 + row * ROW_HEIGHT + ROW_HEIGHT // 2, button)


def score_cell(frame, button=1):
    """A click on the ruler's cell of a key frame of the scene (0: the first)."""
    return score_at(153 + 8 * frame, 30, button)


def then(*acts):
    def act():
        for each in acts:
            each()
    return act


def walk_score_pages():
    """The score's other pages: the effects page's buttons and rows' menu,
    the actions and sounds page's "+ event" and its rows' menu, and the
    story board's size menu; each page's edit and help buttons."""
    C, E, A, B = "Score/Timeline", "Effects", "Actions and Sounds", "Story Board"

    def page_at(title, x, y, button=1):
        """A click in the score window showing the page `title`."""
        def act():
            score = find_window(title, 5)
            if score:
                xdotool("mousemove", "--window", score, str(SCORE_CLIENT[0] + x), str(SCORE_CLIENT[1] + y),
                        "click", str(button))
                settle()
        return act

    def tab(shown, to, index):
        view_only(f"tab: {to}", shown, page_at(shown, 2 + index * 122 + 60, 10), lambda t: visible(to, t))

    def name_of_row(title, row, button=1):
        return page_at(title, 60, 42 + row * ROW_HEIGHT + ROW_HEIGHT // 2, button)

    def nothing_selected():
        xdotool("mousemove", "--window", window, "600", "150", "click", "1")
        settle()

    def escape_menus():
        xdotool("key", "Escape", "Escape", "Escape")
        settle()

    def checked_in_menu(act, entry):
        """Whether `entry` of the menu `act` opens shows checked; the menu closed."""
        act()
        row = menu_entry_row(entry)
        escape_menus()
        return bool(row and row.get("checked"))

    def fade_in(node):
        """Initial fade in over one key frame, then OK."""
        box = find_node(node, id=1702)
        if box:
            click_node(box)
            frames = wait_for(lambda t: find_node(visible("Initial Fade In", t), id=1385), 10)
            if frames:
                click_node(frames)
                xdotool("key", "ctrl+a", "BackSpace")
                xdotool("type", "1")
                xdotool("key", "Return")
                window_gone("Initial Fade In", 5)
        shown = visible(node["title"])
        if shown:
            yes(shown)
        window_gone(node["title"], 5)

    def acknowledged(node):
        """Each message the change shows in turn, answered with its OK."""
        while node:
            yes(node)
            node = settled_find(lambda t: next((w for w in t["windows"] if w["visible"] and w["title"] == "Pellwick"),
                                               None))

    # The effects page.
    tab(C, E, 1)
    s2 = name_of_row(E, 1)
    add = click_button(E, 1536)
    nothing_selected()
    opens("add (nothing selected)", E, add)
    for entry, answer in (("CSS3 Animation...", None), ("Motion Script...", None), ("Fade/Size...", fade_in),
                          ("Spin/Rotate...", None)):
        opens(f"add: {entry}", E, then(s2, add, menu_pick(entry)), answer)
    for entry in ("Add Blank Frames...", "Duplicate Last Frame..."):
        opens(f"length: {entry}", E, then(click_button(E, 1632), menu_pick(entry)))
    row_menu = then(s2, name_of_row(E, 1, 3))
    opens("row: Rename...", E, then(row_menu, menu_pick("Rename...")), typed("Centre"))
    opens("row: Spin/Rotate...", E, then(row_menu, menu_pick("Spin/Rotate...")))
    opens("edit", E, click_button(E, 30217), view=close_palette)
    opens("Help", E, click_button(E, 1674))

    # The actions and sounds page, on the first key frame (S2's first).
    s2()
    tab(E, A, 2)
    event = click_button(A, 1663)
    opens("+ event: Go To URL (URL Link)...", A, then(event, menu_pick("Go To URL (URL Link)...")),
          typed("https://example.com/a"))
    opens("+ event: Go To Key Frame...", A, then(event, menu_pick("Go To Key Frame...")))
    change("+ event: Play Movie", A, then(event, menu_pick("Play Movie")))
    # A stop in the first key frame is told to be unreliable, twice in this
    # style (the tweens before it too): each message answered.
    change("+ event: Stop Movie", A, then(event, menu_pick("Stop Movie")), acknowledged)
    # Play Movie on the first key frame again, for the rows' menu: its mark
    # is the first row's, in the first frame's cell.
    keys("Escape")
    then(event, menu_pick("Play Movie"))()
    state["bytes"] = saved()
    mark = page_at(A, 153, 42 + ROW_HEIGHT // 2)
    mark_menu = then(mark, page_at(A, 153, 42 + ROW_HEIGHT // 2, 3))
    mark_menu()
    disabled("row: Edit... (Play Movie asks nothing)", A, menu_entry_row("Edit..."),
             then(menu_pick("Edit..."), escape_menus))
    # A link's address is edited: in place of Play Movie, for its row.
    keys("ctrl+z")
    used_and_answered(then(event, menu_pick("Go To URL (URL Link)...")), typed("https://example.com/a"))
    state["bytes"] = saved()
    opens("row: Edit...", A, then(mark_menu, menu_pick("Edit...")), typed("https://example.com/b"))
    change("row: Shift Right", A, then(mark_menu, menu_pick("Shift Right")))
    then(mark_menu, menu_pick("Shift Right"))()
    state["bytes"] = saved()
    shifted = page_at(A, 153 + 8, 42 + ROW_HEIGHT // 2)
    change("row: Shift Left", A, then(shifted, page_at(A, 153 + 8, 42 + ROW_HEIGHT // 2, 3),
                                      menu_pick("Shift Left")))
    change("row: Delete...", A, then(shifted, page_at(A, 153 + 8, 42 + ROW_HEIGHT // 2, 3),
                                     menu_pick("Delete...")), yes)
    # F8 on the page: the key frame's actions in their dialog, which keeps
    # what is added there.
    def add_play_movie(node):
        add = find_node(node, id=1237)
        if add:
            click_node(add)
            menu_pick("Play Movie")()
        close_opened(visible(node["title"]) or node)

    opens("key: F8", A, then(mark, lambda: xdotool("key", "F8")), add_play_movie)

    # F8's Sound page: a sound chosen there by its file name.
    tone = os.path.join(os.path.dirname(SCORE), os.pardir, "publish", "player", "tone.mp3")

    def choose_sound(node):
        pages = find_node(node, id=30310) or {}
        row = next((r for r in pages.get("rows", []) if r["label"].replace("&", "").strip() == "Sound"), None)
        if row:
            click_node(row)
            settle()
        select = wait_for(lambda t: (lambda b: b if b and b.get("visible") else None)(
            find_node(visible(node["title"], t), id=1150)), 5)
        if select:
            shown = shown_now()
            click_node(select)
            prompt = wait_for(lambda t: (new_windows(t, shown) or [None])[0], 5)
            if prompt:
                typed(os.path.abspath(tone))(prompt)
        close_opened(visible(node["title"]) or node)

    change("key: F8, Sound: Select...", A, then(mark, lambda: xdotool("key", "F8")), choose_sound)
    opens("edit", A, click_button(A, 30217), view=close_palette)
    opens("Help", A, click_button(A, 1674))

    # The story board: the thumbnails' size is the view's alone.
    tab(A, B, 3)
    size = click_button(B, 1671)
    for entry in ("Large", "Medium", "Small"):
        view_only(f"size: {entry}", B, then(size, menu_pick(entry)),
                  lambda t, entry=entry: checked_in_menu(size, entry))
    opens("Help", B, click_button(B, 1674))
    tab(B, C, 0)


def walk_score():
    """The score's objects page: its buttons, its rows' menu and its ruler's frame menu."""
    C = "Score/Timeline"
    s2 = score_row(1)

    def row_entry(entry):
        return then(s2, score_row(1, 3), menu_pick(entry))

    def frame_entry(entry, cell=0):
        return then(score_cell(cell), score_cell(cell, 3), menu_pick(entry))

    def shown_state(entry, cell=0, submenu=None, on_row=False):
        """The menu row of `entry` (of the ruler's cell, or of S2's row menu
        and with `submenu` that submenu), the menu left open."""
        if on_row:
            then(s2, score_row(1, 3))()
        elif submenu:
            then(s2, score_row(1, 3), menu_pick(submenu))()
        else:
            then(score_cell(cell), score_cell(cell, 3))()
        return menu_entry_row(entry)

    def click_disabled(entry):
        def act():
            menu_pick(entry)()
            if shown_menus(read_tree()):
                xdotool("key", "Escape", "Escape", "Escape")
                settle()
        return act

    def escape_menus():
        xdotool("key", "Escape", "Escape", "Escape")
        settle()

    score_cell(0)()
    # The ruler's frame menu, on the first key frame's cell.
    for entry in ("Swap with Frame to Left", "Reverse Frames"):
        disabled(f"frame: {entry} (first key frame)", C, shown_state(entry), click_disabled(entry))
    change("frame: Swap with Frame to Right", C, frame_entry("Swap with Frame to Right"))
    view_only("frame: Copy", C, frame_entry("Copy"),
              lambda t: ((shown_state("Paste Before Selection") or {}).get("value") == "enabled",
                         escape_menus())[0])
    opens("frame: Paste to File...", C, frame_entry("Paste to File..."))
    used("frame: Paste Before Selection", C, frame_entry("Paste Before Selection", 1))
    used("frame: Cut", C, frame_entry("Cut"))
    used("frame: Delete", C, frame_entry("Delete"))
    opens("frame: Rename...", C, frame_entry("Rename..."), typed("Start"))
    row = shown_state("Sounds and Actions...")
    if row is not None and row["value"] != "enabled":
        disabled("frame: Sounds and Actions...", C, row, click_disabled("Sounds and Actions..."))
    else:
        escape_menus()
        opens("frame: Sounds and Actions...", C, frame_entry("Sounds and Actions..."))

    # The rows' menu, on S2's name (the middle row).
    score_cell(0)()
    used("row: Delete in All Frames...", C, row_entry("Delete in All Frames..."), yes)
    opens("row: Rename...", C, row_entry("Rename..."), typed("Centre"))
    change("row: Move Up", C, row_entry("Move Up"))
    change("row: Move Down", C, row_entry("Move Down"))
    # The symbol library is the advanced styles' (window.score checks it is not offered here).
    for entry in ("Add to Object/Script Library...",):
        row = shown_state(entry, submenu=None, on_row=True)
        if row is not None and row["value"] != "enabled":
            disabled(f"row: {entry}", C, row, click_disabled(entry))
        else:
            escape_menus()
            used(f"row: {entry}", C, row_entry(entry))
    for entry in ("All Frames", "This Frame to First Frame", "This Frame To Last Frame", "This Frame"):
        def scope_checked(tree, entry=entry):
            # The scope is the program's one, checked in Objects > Selection
            # Scope as well: read there, with no menu to open.
            main = next((w for w in tree["windows"] if w["title"].endswith(" - Pellwick")), None)
            bar = menu_entry(main, "Objects", "Selection Scope", entry) if main else None
            if bar is not None:
                return bar.get("checked")
            row = shown_state(entry, submenu="Selection Scope")
            escape_menus()
            return row is not None and row.get("checked")
        view_only(f"row: Selection Scope > {entry}", C,
                  then(s2, score_row(1, 3), submenu_pick("Selection Scope", entry)), scope_checked)
    opens("edit", C, click_button(C, 30217), view=close_palette)
    opens("Help", C, click_button(C, 1674))

    # The changes over several key frames, each one undo step whichever key
    # frame is current.
    score_cell(0)()
    s2()
    change("clone", C, click_button(C, 1630))
    for entry in ("Shift Right", "Shift Left"):
        s2()
        change(f"shift: {entry}", C, then(click_button(C, 1631), menu_pick(entry)))
    change("length: Add Blank Frames...", C, then(click_button(C, 1632), menu_pick("Add Blank Frames...")),
           typed("2"))
    change("length: Duplicate Last Frame...", C,
           then(click_button(C, 1632), menu_pick("Duplicate Last Frame...")), typed("1"))
    for entry in ("Copy to Next Frame", "Shift Right", "Shift Left"):
        change(f"row: {entry}", C, row_entry(entry))
    # Key frames added on the document as those changes left it: the first
    # one's scene is no longer the current scene.
    for entry in ("Add Copy of Frame", "Add Copy of Frame to End", "Add Blank Frame", "Add Blank Frame to End"):
        change(f"frame: {entry}", C, frame_entry(entry))


def tree_root(title):
    """The label of the first row of a palette's tree."""
    return next((r["label"] for n in find_nodes(palette(title) or {}, **{"class": "SysTreeView32"})
                 for r in n.get("rows", [])), None)


# --- The program, its four windows placed apart --------------------------------
program, window = open_document(document)
xdotool("mousemove", "--window", window, "600", "150", "click", "1")
settle()
if PAGES:
    main = next(w for w in read_tree()["windows"] if w["title"].endswith(" - Pellwick"))
    click_node(find_node(main, id=6263))
    check(palette("Pages") is not None, "the dock's Pages button shows the Pages palette")
    check(tree_root("Pages") == "Pages", f"the Pages palette's tree starts at Pages ({tree_root('Pages')})")
    state["bytes"] = saved()
    walk_pages()
else:
    for key, title in (("shift+F2", "Scenes"), ("alt+F3", "Movie Overview"), ("F9", "Objects"),
                       ("shift+F3", "Score/Timeline")):
        if visible(title) is None:
            chord(window, key)
            check(palette(title) is not None, f"{key} shows {title}")
    # The last shown lies on top: it moves first.
    place("Objects", 1120, 600)
    place("Movie Overview", 990, 40)
    place("Scenes", 100, 470)
    for title in ("Scenes", "Objects"):
        check(tree_root(title) == title, f"the {title} palette's tree starts at {title} ({tree_root(title)})")
    # The first key frame current, by its row in the overview.
    click_row("Movie Overview", 1595, "Key frame 1")
    state["bytes"] = saved()
    # The scenes' changes that clear the history go last.
    for part, walk in (("objects", walk_objects), ("overview", walk_overview), ("score", walk_score),
                       ("score-pages", walk_score_pages), ("scenes", walk_scenes)):
        if part in PARTS:
            walk()

width = max(len(r[0]) for r in rows) if rows else 10
print(f"{'entry':{width}}  {'window':14}  {'opened':24}  {'cancel':7}  {'undo':7}  {'redo':7}  result")
for entry, where, opened, cancel, undo, redo, result, right in rows:
    print(f"{entry:{width}}  {where:14}  {opened:24}  {cancel:7}  {undo:7}  {redo:7}  {result}")
for entry, where, *_rest, result, right in rows:
    check(right, f"{where}: {entry}: {result}")
close_without_saving(program, window)
finish()
