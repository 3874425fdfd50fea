#!/usr/bin/env python3
"""The Symbol Library window on a real X server, as a user drives it.

A document whose library holds one movie clip ("Hero"): F11 opens the
window listing it; Linkage ID opens "Symbol Linkage ID", where Cancel keeps
the clip unnamed and OK names it, the list showing the name at once; Ctrl+S
saves it; the window's three kinds and its Linkage ID button are read;
moved, it keeps its place for the next opening; its collapse button leaves
a title bar at its right edge and top, whose button brings it back; Cleanup
keeps a used clip; Close ends the window, and
so do its close box and Escape. The program started again on the file
lists the clip with its name. Edit on the clip ("Hero") and then on the
library's button ("Press") opens each on the stage, the window going: the
context bar names the symbol (the button at its Up state), and its Main
movie button leaves; in the clip's frames the File menu's document, style
and drawing imports are off, Import Image... on.

Then a press on the clip's row previews it, Add to Movie places the clip on the stage (its row counts it) and Play
shows the clip alone playing in the "Play" window (swf-parser reads it placed
once, as "test" at depth 1, unscaled at the 300 x 200 stage's centre); the instance stands with its
registration point half a unit right of the stage's centre; saved, the document
places the clip (`pellwick info`, the SWF export) and the program started again on it shows
its render on the stage. New makes a clip, where a small rectangle is drawn; its preview
shows it at its own size, never enlarged; Replace puts it in the placed one's stead, saved. Last, the clip added while a new button shows its
Over state lands in the Up state at its registration point, the stage staying in Over.

Usage: drive_symbol_library.py PELLWICK XVFB_DIR WORK_DIR LIBRARY.zev SWF-PARSE.mjs
"""
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, LIBRARY, SWF_CHECK = sys.argv[1:6]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
registry = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(registry) as f:
    settings = f.read()
with open(registry, "w") as f:
    f.write(settings.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             '"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:00008148\n'))

PANE = "Symbol Library (Action Script 1.0)"
NAMING = "Symbol Linkage ID"
LIST, LINKAGE, NAME_EDIT, CLOSE = 1815, 1816, 1646, 2
KINDS, EDIT = 30310, 1811
USAGE, USAGE_LIST, USAGE_TITLE, HELP = 1812, 1820, "Useage", 1674
ADD, PLAY, REPLACE, NEW, WEB_VIEW, PREVIEW = 1810, 1813, 1896, 1902, 1024, 1225
REPLACE_LIST, NAME_SYMBOL, CLASS_DETAILS = 1897, "Description of Symbol", "Class Name"
# The editing context bars' way back to the main movie, and the Up state.
SPRITE_BACK, SYMBOL_BACK, UP_STATE, OVER_STATE = 703, 959, 504, 505
HERO_ORANGE = (238, 136, 51)
document = os.path.join(WORK, "library.zev")
shutil.copy(LIBRARY, document)
TITLE = "library.zev - Pellwick"


def rows():
    """The pane's rows as (description, used, linkage), once it shows."""
    pane = tree_window(PANE, 20)
    table = find_node(pane, id=LIST) if pane else None
    return [(r["label"], *r["value"].split("\t")) for r in (table or {}).get("rows", [])]


def press(title, id):
    node = wait_for(lambda t: find_node(next((w for w in t["windows"] if w["title"] == title and w["visible"]),
                                             None), id=id, visible=True), 20, f"{title} shows control {id}")
    if node:
        click_node(node)
        settle()


def name_clip(text, button):
    press(PANE, LINKAGE)
    dialog = tree_window(NAMING, 20, "Linkage ID opens Symbol Linkage ID")
    if not dialog:
        return
    edit = find_node(dialog, id=NAME_EDIT)
    click_node(edit)
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", text)
    settle()
    press(NAMING, button)
    check(window_gone(NAMING, 10), f"{'OK' if button == 1 else 'Cancel'} closes {NAMING}")


program, window = open_document(document)
chord(window, "F11")
if check(tree_window(PANE, 20) is not None, "F11 opens the Symbol Library"):
    check(rows() == [("Hero", "0", "")], f"the pane lists the library clip, unnamed ({rows()})")
    pane = tree_window(PANE, 5)
    kinds = [r["label"] for r in (find_node(pane, id=KINDS) or {}).get("rows", [])]
    check(kinds == ["Movie clips", "Buttons", "Components"] and
          (find_node(pane, id=LINKAGE) or {}).get("text") == "Linkage ID",
          f"an ActionScript 1 library has three kinds and its Linkage ID button ({kinds})")
    name_clip("ignored", 2)
    check(rows() == [("Hero", "0", "")], "Cancel leaves the clip unnamed")
    name_clip("hero", 1)
    check(wait_for(lambda t: rows() == [("Hero", "0", "hero")], 10) is not None,
          f"OK shows the name in the list ({rows()})")
    before = os.path.getmtime(document)
    chord(window, "ctrl+s")
    deadline = time.time() + 15
    while time.time() < deadline and os.path.getmtime(document) == before:
        time.sleep(0.1)
    text = open(document, encoding="latin-1").read()
    check(re.search(r"\$des\$\nHero\n\$lnk\$\nhero\n", text) is not None, "Ctrl+S saves the clip's name")
    # Moved as a window manager moves it: the place is kept for the next opening.
    found = xdotool("search", "--onlyvisible", "--name", f"^{re.escape(PANE)}$").split()
    xdotool("windowmove", found[-1], "300", "200")
    check(wait_for(lambda t: tree_window(PANE, 5)["rect"][:2] == [300, 200], 10) is not None,
          "the Symbol Library moves to (300, 200)")
    # The collapse button leaves a title bar with the pane's caption, right edges and tops met; its button
    # brings the pane back.
    px, py, pw, _ = tree_window(PANE, 5)["rect"]
    click_node(find_node(tree_window(PANE, 5), id=1626))
    bar = wait_for(lambda t: not any(w["visible"] and find_node(w, id=LIST) for w in t["windows"]) and
                   next((w for w in t["windows"] if w["visible"] and w["title"] == PANE), None), 10,
                   "the collapse button leaves the pane's title bar")
    if bar:
        bx, by, bw, _ = bar["rect"]
        check((bx + bw, by) == (px + pw, py), f"the title bar's right edge and top are the pane's ({bar['rect']})")
        click_node(find_node(bar, **{"class": "Button"}))
        check(wait_for(lambda t: find_node(tree_window(PANE, 1) or {}, id=LIST) is not None, 10) is not None,
              "the title bar's button shows the pane again")
    press(PANE, CLOSE)
    check(window_gone(PANE, 10), "Close ends the Symbol Library")
close_without_saving(program, find_window(TITLE, 10))
with open(registry) as f:
    stored = dict(re.findall(r'"(n[XY]SymbolsDlg)"=dword:([0-9a-f]+)', f.read()))
stored = tuple(int(stored.get(k, "0"), 16) for k in ("nXSymbolsDlg", "nYSymbolsDlg"))

program, window = open_document(document)
chord(window, "F11")
check(tree_window(PANE, 20) is not None and rows() == [("Hero", "0", "hero")],
      f"opened again, the pane lists the clip with its name ({rows()})")
check(tree_window(PANE, 5)["rect"][:2] == list(stored), f"and stands where it was stored ({stored}, "
                                                        f"{tree_window(PANE, 5)['rect'][:2]})")
# The caption's close box and Escape end the window too; F11 brings it back.
check(close_by_caption(PANE), "the close box ends the Symbol Library")
chord(window, "F11")
kinds_list = find_node(tree_window(PANE, 20, "F11 opens it again") or {}, id=KINDS)
if kinds_list:
    click_node(kinds_list["rows"][0])
    settle()
    xdotool("key", "Escape")
    check(window_gone(PANE, 10), "Escape ends the Symbol Library")
chord(window, "F11")
check(tree_window(PANE, 20) is not None, "F11 opens it once more")


def main_window(tree):
    return next((w for w in tree["windows"] if w["title"] == TITLE and w["visible"]), None)


def context_bar(go_to, name):
    """The editing context's bar: its way back (by id) and the symbol's name, once both show."""
    def shown(tree):
        main = main_window(tree)
        back = find_node(main, id=go_to, visible=True) if main else None
        named = any(n["text"].strip().endswith(" " + name) for n in find_nodes(main, visible=True)) if main else False
        return back if back and named else None
    return shown


def edit_from_library(kind, name, go_to):
    """The kind's page, its row of the symbol, Edit: the stage opens the symbol and the pane goes."""
    pane = tree_window(PANE, 20, "F11 opens the Symbol Library")
    kinds = find_node(pane, id=KINDS) if pane else None
    row = next((r for r in (kinds or {}).get("rows", []) if r["label"] == kind), None)
    if not check(row is not None, f"the kinds list offers {kind}"):
        return None
    click_node(row)
    settle()
    check(wait_for(lambda t: [r[0] for r in rows()] == [name], 10) is not None, f"{kind} lists {name} ({rows()})")
    press(PANE, EDIT)
    check(window_gone(PANE, 10), f"Edit on {name} closes the Symbol Library")
    return wait_for(context_bar(go_to, name), 20, f"the stage edits {name}: its bar names it")


# A clip's frames: the sprite bar names it; its Main movie button leaves.
back = edit_from_library("Movie clips", "Hero", SPRITE_BACK)
if back:
    # The clip is not the main movie: the document and style commands are
    # off, and of the imports only pictures come in.
    inside = read_tree()
    offered = {p[-1]: (menu_entry(inside, *p) or {}).get("enabled") for p in (
        ("File", "New"), ("File", "Open..."), ("File", "Save"), ("File", "Save As..."),
        ("File", "Object/Script Library..."),
        ("File", "User Interface Style/Export Mode", "Html5 with Keyframe Animation"),
        ("File", "User Interface Style/Export Mode", "Html5 with jQuery Mobile Pages/Widgets"),
        ("File", "User Interface Style/Export Mode", "Html5 Slideshow Ad"), ("Help", "About Pellwick..."),
        ("File", "Import SVG Graphic..."), ("File", "Import Vector Graphic (Clip Art)..."), ("File", "Import Image..."))}
    check(offered == {**dict.fromkeys(offered, False), "About Pellwick...": True, "Import Image...": True},
          f"in the clip's frames the document, style and drawing import commands are off ({offered})")
    click_node(back)
    settle()
    check(wait_for(lambda t: find_node(main_window(t), id=SPRITE_BACK, visible=True) is None, 20) is not None,
          "the sprite bar's Main movie button brings the main movie back")
chord(window, "F11")
# A button's states: the symbol bar names it with its Up state pressed.
back = edit_from_library("Buttons", "Press", SYMBOL_BACK)
if back:
    up = find_node(main_window(read_tree()), id=UP_STATE)
    check(up is not None and up.get("checked") is True, "the button opens at its Up state")
    click_node(back)
    settle()
    check(wait_for(lambda t: find_node(main_window(t), id=SYMBOL_BACK, visible=True) is None, 20) is not None,
          "the symbol bar's Main movie button brings the main movie back")


def clip_uses(path):
    """`pellwick info` of a saved document: each library clip's linkage name with its placements."""
    import json
    out = subprocess.run([PELLWICK, "info", path], env=ENV, capture_output=True, text=True, timeout=60).stdout
    return [(c["name"], c["placements"]) for c in json.loads(out)["clipUses"]]


def save(what):
    """Ctrl+S in the main window, waiting until the file is written again."""
    before = os.path.getmtime(document)
    chord(window, "ctrl+s")
    deadline = time.time() + 15
    while time.time() < deadline and os.path.getmtime(document) == before:
        time.sleep(0.1)
    settle(0.3)
    check(os.path.getmtime(document) != before, what)


def movie_clips_page():
    pane = tree_window(PANE, 20, "F11 opens the Symbol Library")
    kinds = find_node(pane, id=KINDS) if pane else None
    row = next((r for r in (kinds or {}).get("rows", []) if r["label"] == "Movie clips"), None)
    if row:
        click_node(row)
        settle()


def used(name):
    return next((r[1] for r in rows() if r[0] == name), None)


# Add to Movie: an instance of the clip on the main movie's stage.
chord(window, "F11")
movie_clips_page()


def preview_colours(name):
    """The distinct colours of the window's preview of the selected symbol."""
    node = find_node(tree_window(PANE, 20), id=PREVIEW)
    x, y, w, h = node["rect"]
    picture = crop(screenshot("root", name), x + 2, y + 2, w - 4, h - 4)
    return {picture[i:i + 3] for i in range(0, len(picture), 3)}


# The help button shows its question mark, not the template's word.
help_button = find_node(tree_window(PANE, 20), id=HELP)
if check(help_button is not None, "the pane has its help button"):
    x, y, w, h = help_button["rect"]
    picture = crop(screenshot("root", "library-help"), x, y, w, h)
    check(bytes((30, 60, 170)) in {picture[i:i + 3] for i in range(0, len(picture), 3)},
          "the help button shows its question mark")

# A press on the clip's row draws its first key frame into the preview.
hero = next((r for r in (find_node(tree_window(PANE, 20), id=LIST) or {}).get("rows", []) if r["label"] == "Hero"), None)
if check(hero is not None, "the Movie clips page lists Hero"):
    click_node(hero)
    settle()
    check(wait_for(lambda t: len(preview_colours("preview")) > 3, 10) is not None,
          "the preview shows the pressed clip's shapes")
    # Hero holds the main movie's three shapes; its records lie where the
    # editing view puts the movie, (154, 103) from the origin, so they
    # reach 424 x 293 from it. The preview puts the origin in its middle and
    # fits 1.2 times twice that reach, never enlarging.
    x, y, w, h = find_node(tree_window(PANE, 20), id=PREVIEW)["rect"]
    scale = min(w / int(848 * 1.2), h / int(586 * 1.2), 1.0)
    drawn, (dl, dt) = colour_patch(render(LIBRARY, 1, "hero-scaled", scale), HERO_ORANGE)
    shown, at = colour_patch(os.path.join(WORK, "preview.png"), HERO_ORANGE, (x, y, w, h))
    share = shared(drawn, shown)
    expected = (w // 2 + int(154 * scale) + dl, h // 2 + int(103 * scale) + dt)
    check(share > 0.95 and at is not None and all(abs(a - b) <= 1 for a, b in zip(at, expected)),
          f"the preview is the render at scale {scale:.4f}, the clip's origin in its middle ({share:.3f} of the "
          f"pixels shared, at {at}, expected {expected})")
press(PANE, ADD)
check(wait_for(lambda t: used("Hero") == "1", 10) is not None, f"Add to Movie places Hero once ({rows()})")
# Cleanup asks first, and keeps a clip the movie uses.
press(PANE, 30073)
check(answer_message("Do you want to delete all library items which are no longer referenced in the movie?",
                     "Cleanup asks first") is not None and
      wait_for(lambda t: [r[:2] for r in rows()] == [("Hero", "1")], 10) is not None,
      f"Yes keeps the clip the movie uses ({rows()})")


def selection_box(tree):
    """The status bar's selection box (left, top, right, bottom) in stage units."""
    node = next((n for n in find_nodes(tree, **{"class": "Static"}) if "Zoom " in n.get("text", "")), None)
    found = re.search(r"Selection: \(([-\d.]+), ([-\d.]+)\) x \(([-\d.]+), ([-\d.]+)\)", node["text"] if node else "")
    return tuple(float(v) for v in found.groups()) if found else None


# The new instance's registration point goes where a new clip's does, half a
# unit right of the stage's centre; the clip's drawing keeps its offset from
# it (the status bar's box, from the stage's top-left corner, moves with it).
box = wait_for(selection_box, 10, "the status bar shows the new instance's box")
if box:
    check(box == (324.0, 223.0, 574.0, 393.0), f"the drawing stands off the registration point ({box})")


# Usage lists the placement in its own window, which takes the keys: Esc
# closes it and leaves the library open.
press(PANE, USAGE)
usage = tree_window(USAGE_TITLE, 20, "Usage opens the Useage window")
if usage:
    lines = [r["label"] for r in (find_node(usage, id=USAGE_LIST) or {}).get("rows", [])]
    check(len(lines) == 1 and lines[0].startswith("Main Movie"), f"the window lists the placement ({lines})")
    screenshot("root", "usage")
    xdotool("key", "Escape")
    check(window_gone(USAGE_TITLE, 10), "Esc closes the Useage window")
    settle()
    check(showing(PANE), "and the Symbol Library stays open")


def playing(tree):
    play = next((w for w in tree["windows"] if w["title"] == "Play" and w["visible"]), None)
    view = find_node(play, id=WEB_VIEW) if play else None
    page = (view or {}).get("page", {})
    return view if page.get("url", "").endswith("~library.html") and page.get("title") == "SWF preview playing" else None


# Play: the clip alone in the Play window's web view.
press(PANE, PLAY)
# The web engine and the player start with the page: slow on a loaded machine.
check(wait_for(playing, 120, "Play shows the clip playing") is not None, "Play plays the clip in the Play window")


def test_placements(movie):
    """The movie's placements as swf-parser reads them: (depth, name, matrix)."""
    import json
    run = subprocess.run(["node", SWF_CHECK, movie], capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        return run.stderr[-300:]
    def plain(matrix):
        return {k: v.get("epsilons") if isinstance(v, dict) else v for k, v in (matrix or {}).items()}
    return [(t.get("depth"), t.get("name"), plain(t.get("matrix"))) for t in json.loads(run.stdout).get("tags", [])
            if t.get("type") == "PlaceObject"]


placed = test_placements(os.path.join(WORK, "~player.swf"))
unscaled = {"scaleX": 65536, "scaleY": 65536, "rotateSkew0": 0, "rotateSkew1": 0, "translateX": 3000,
            "translateY": 2000}
check(isinstance(placed, list) and len(placed) == 1 and placed[0][:2] == (1, "test") and
      {k: placed[0][2].get(k) for k in unscaled} == unscaled,
      f"the played movie places the clip once as test at the stage's centre ({placed})")
play = find_window("Play", 10)
if play:
    chord(play, "Escape")
    check(window_gone("Play", 10), "Escape closes the Play window")
save("Ctrl+S saves the placed clip")


def instance_places(swf_name):
    """The saved document exported as SWF: the translations of the main timeline's and the buttons' placements."""
    import json
    movie = os.path.join(WORK, swf_name)
    subprocess.run([PELLWICK, "export", document, "--swf", "-o", movie], env=ENV, check=True, timeout=60,
                   capture_output=True)
    run = subprocess.run(["node", SWF_CHECK, movie], capture_output=True, text=True, timeout=120)
    tags = json.loads(run.stdout).get("tags", []) if run.returncode == 0 else []
    at = lambda m: ((m or {}).get("translateX", 0), (m or {}).get("translateY", 0))
    main = [at(t.get("matrix")) for t in tags if t.get("type") == "PlaceObject"]
    # A button state's clip, not its own shapes.
    sprites = {t.get("id") for t in tags if t.get("type") == "DefineSprite"}
    states = [at(r.get("matrix")) for t in tags if t.get("type") == "DefineButton" for r in t.get("records", [])
              if r.get("characterId") in sprites]
    return main, states


main_places, _ = instance_places("added.swf")
check((3010, 2000) in main_places, f"the exported movie has the clip's origin at (150.5, 100) ({main_places})")
added = render(document, 1, "added-render")
uses = clip_uses(document)
hero_uses = next((p for n, p in uses if n == "hero"), None)
check(hero_uses is not None and len(hero_uses) == 1 and hero_uses[0].startswith("Main Movie/"),
      f"the saved movie places Hero once in the main movie ({uses})")
press(PANE, CLOSE)
close_without_saving(program, find_window(TITLE, 10))

program, window = open_document(document)
check(stage_shows(window, added, "reopened-added"), "opened again, the stage shows the added clip as rendered")

# New: a clip opened on the stage, where a 20 x 10 rectangle is drawn about
# the stage's centre, the new clip's origin; the way back to the main movie.
stage_at = stage_position(os.path.join(WORK, "reopened-added.png"), added)
chord(window, "F11")
movie_clips_page()
press(PANE, NEW)
naming = tree_window(NAME_SYMBOL, 20, "New asks for the description")
if naming:
    check(find_node(naming, id=NAME_EDIT).get("text") == "Symbol 3", "New proposes Symbol 3")
    press(NAME_SYMBOL, 1)
    press(CLASS_DETAILS, 2)
    back = wait_for(context_bar(SPRITE_BACK, "Symbol 3"), 20, "the stage edits the new clip")
    if back and check(stage_at is not None and palette_drawer_pick("primitive", "Rectangle"),
                      "the shapes drawer gives the rectangle tool in the new clip"):
        cx, cy = stage_at[0] + 150, stage_at[1] + 100
        xdotool("mousemove", "--window", window, str(cx - 10), str(cy - 5))
        settle(0.2)
        xdotool("mousedown", "1")
        for i in range(1, 5):
            xdotool("mousemove", "--window", window, str(cx - 10 + 5 * i), str(cy - 5 + 2.5 * i))
        xdotool("mouseup", "1")
        settle()
    if back:
        click_node(back)
        settle()

# Replace: the empty clip in Hero's stead.
chord(window, "F11")
movie_clips_page()
check(wait_for(lambda t: [r[0] for r in rows()] == ["Hero", "Symbol 3"], 10) is not None,
      f"the new clip is listed ({rows()})")
# A small clip is previewed at its own size: the preview never enlarges.
small = next((r for r in (find_node(tree_window(PANE, 20), id=LIST) or {}).get("rows", [])
              if r["label"] == "Symbol 3"), None)
if small:
    click_node(small)
    settle()
    x, y, w, h = find_node(tree_window(PANE, 20), id=PREVIEW)["rect"]
    ink = wait_for(lambda t: [(i % (w - 4), i // (w - 4)) for i, c in enumerate(
        zip(*[iter(crop(screenshot("root", "small-preview"), x + 2, y + 2, w - 4, h - 4))] * 3)) if c != (255, 255, 255)]
                   or None, 10)
    size = (max(p[0] for p in ink) - min(p[0] for p in ink) + 1, max(p[1] for p in ink) - min(p[1] for p in ink) + 1) \
        if ink else None
    check(size is not None and abs(size[0] - 22) <= 1 and abs(size[1] - 12) <= 1,
          f"the 20 x 10 rectangle of the new clip shows at its own size in the {w} x {h} preview ({size})")
# Down moves the list's highlight, not the row the commands act on: that
# stays the row last clicked.
listed = (find_node(tree_window(PANE, 20), id=LIST) or {}).get("rows", [])
if listed:
    click_node(listed[0])
    settle()
    xdotool("key", "Down")
    settle()
    shown = [r["label"] for r in (find_node(tree_window(PANE, 20), id=LIST) or {}).get("rows", []) if r.get("selected")]
    check(shown == ["Symbol 3"], f"Down highlights the next row ({shown})")
press(PANE, REPLACE)
replace = tree_window("Replace Occurrences of Hero", 20, "Replace asks for the replacement")
if replace:
    combo = find_node(replace, id=REPLACE_LIST)
    click_node(combo)
    settle()
    xdotool("key", "Down", "Return")
    settle()
    press("Replace Occurrences of Hero", 1)
    check(wait_for(lambda t: used("Symbol 3") == "1" and used("Hero") == "0", 10) is not None,
          f"Replace moves the placement to the new clip ({rows()})")
save("Ctrl+S saves the replacement")
replaced = render(document, 1, "replaced-render")
after = clip_uses(document)
check(next((p for n, p in after if n == "hero"), None) == [] and
      sum(len(p) for _, p in after) == sum(len(p) for _, p in uses),
      f"the saved movie places the new clip where Hero was ({after})")
press(PANE, CLOSE)
check(window_gone(PANE, 10), "Close ends the Symbol Library")
check(stage_shows(window, replaced, "replaced"), "the stage shows the replacement as rendered")

# A library clip added while a new button shows its Over state lands in the
# Up state; the stage stays in Over.
state = lambda t, i: find_node(main_window(t), id=i, visible=True) or {}
menu_command("Objects", "Add Button")
if wait_for(lambda t: state(t, OVER_STATE), 20, "Add Button shows the button's states"):
    click_node(state(read_tree(), OVER_STATE))
    # The empty state asks what to fill it with: the user will draw it.
    empty = tree_window("No Over Button State", 20, "the empty Over state asks how to fill it")
    if empty:
        click_node(find_node(empty, text="I will draw it"))
        settle()
        click_node(find_node(empty, text="OK"))
        window_gone("No Over Button State", 10)
    check(wait_for(lambda t: state(t, OVER_STATE).get("checked"), 10) is not None, "the Over state is shown")
    chord(window, "F11")
    movie_clips_page()
    hero = next((r for r in (find_node(tree_window(PANE, 20), id=LIST) or {}).get("rows", [])
                 if r["label"] == "Hero"), None)
    if check(hero is not None, "the pane lists Hero again"):
        click_node(hero)
        settle()
        press(PANE, ADD)
        press(PANE, CLOSE)
        window_gone(PANE, 10)
        check(state(read_tree(), OVER_STATE).get("checked") is True, "after Add to Movie the stage is still in Over")
        # The property window, titled by the selection, tells what each state holds.
        titled = lambda t: (find_node(t, **{"class": "PellwickProperties", "visible": True}) or {}).get("title")
        chord(window, "ctrl+a")
        chord(window, "p")
        check(wait_for(lambda t: titled(t) == "Nothing Selected", 10) is not None,
              f"the Over state holds nothing ({titled(read_tree())!r})")
        click_node(state(read_tree(), UP_STATE))
        settle()
        chord(window, "ctrl+a")
        held = wait_for(lambda t: titled(t) not in (None, "Nothing Selected") and titled(t), 10)
        check(held is not None and held.startswith("Movie Clip "), f"the Up state holds the added clip ({held!r})")
        click_node(find_node(main_window(read_tree()), id=SYMBOL_BACK, visible=True))
        wait_for(lambda t: find_node(main_window(t), id=SYMBOL_BACK, visible=True) is None, 20, "back to the movie")
        save("Ctrl+S saves the button")
        _, state_places = instance_places("button.swf")
        check(state_places == [(0, 0)], f"the Up state holds the clip at its registration point ({state_places})")
close_without_saving(program, find_window(TITLE, 10))
finish()
