#!/usr/bin/env python3
"""Edit Button States on an existing button, on a real X server.

Makes a button of the three shapes of STEPS.zev (Ctrl+A, Objects > Convert
to Button by the menu's keys), saves it and opens the saved document again.
Then it reaches the button's Up, Over and Down states three ways, as a user
does: the Objects menu's Edit Button States... with the button clicked on
the stage, and the stage's pop-up menu on the button: each time the symbol
bar names the button and shows Up, Over and Down with the state shown
pressed, and the stage shows that state: the Up state the three shapes
(about where the main movie showed them; Delete Frame, the Add frame
entries, Default Tweens..., Hide Selection, List of Key Frames... and the
points' All Frames greyed there), the
Over state the copy of Up its question offers (asked only the first time),
the Down state (its question cancelled) nothing but the Up state faded under it. The Key Frames palette,
open before the first way, closes in the states and comes back out of
them. In the states the compact bar names the state shown in
place of the frame navigation. Then the Movie Overview
(Alt+F3): each of the button's state rows opens the states at its own state.
In the Up state the File menu offers Import Image and not the vector
imports, Import... only the picture kind, and Onion Skinning... is off; a
picture imported there shows in the state, and is one undo step. The bar's
Main movie button leaves the states. Last, the program closes without saving.

Usage: drive_button_states.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import subprocess
import sys
import time
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

STATES = {"Up": 504, "Over": 505, "Down": 506}
MAIN_MOVIE = 959  # the symbol bar's button back to the timeline holding the button
STAGE_ID = 59648
# File > Import...'s kinds: the picture first, then GIF, SWF, video, vector drawing, 3D model.
IMPORT_KINDS = (1757, 30087, 1758, 1300, 1805, 30088)


def main_window(tree):
    return next((w for w in tree["windows"] if w["title"].endswith(" - Pellwick") and w["visible"]), None)


def menu_keys(*sequence):
    """Keys for an open drop-down, at a user's pace: each is a window of its own."""
    for key in sequence:
        xdotool("key", key)
        settle()


def ups_to(menu, entry):
    """How many Up keys reach an entry of a drop-down from its bottom, by the menu bar in the window tree."""
    items = (menu_entry(read_tree(), menu) or {}).get("items", [])
    texts = [i["text"] for i in items]
    return len(texts) - texts.index(entry) if entry in texts else 0


def objects_menu(entry):
    """F10 opens File, three Rights reach Objects, Ups from its bottom the entry, Return picks it."""
    menu_keys("F10", "Right", "Right", "Right", *["Up"] * ups_to("Objects", entry), "Return")


def symbol_bar(tree):
    """The symbol bar's Up, Over and Down buttons by name, when all three show."""
    main = main_window(tree)
    buttons = {name: find_node(main, id=id) for name, id in STATES.items()} if main else {}
    return buttons if buttons and all(buttons.values()) else None


def pressed(name):
    """Waits until the symbol bar shows that state's button alone pressed; whether it did."""
    def alone(tree):
        bar = symbol_bar(tree)
        return bar and all(bar[n].get("checked") == (n == name) for n in STATES)
    return wait_for(alone, timeout=20) is not None


def stage_colours(name):
    """How many pixels of each of the three shapes' fill colours the stage shows."""
    stage = find_node(main_window(read_tree()), id=STAGE_ID)
    x, y, w, h = stage["rect"]
    picture = crop(screenshot(window, name), x, y, w, h)
    pixels = Counter(zip(picture[0::3], picture[1::3], picture[2::3]))
    return [pixels[tuple(colour)] for colour in FILLS]


def stage_shows_shapes(name, shown):
    """Whether the stage comes to show the three shapes whole (shown) or none of them."""
    deadline = time.time() + 15
    while True:
        counts = stage_colours(name)
        if (all(c >= need for c, need in zip(counts, FILL_PIXELS)) if shown else not any(counts)):
            return True
        if time.time() > deadline:
            print(f"note: the stage's fill pixels {counts}, the shapes have {FILL_PIXELS}")
            return False
        settle()


def faded_fills(name):
    """For each of the three fills, how many stage pixels show it faded: the
    commonest colour lying between the fill and the canvas, nearer the canvas."""
    stage = find_node(main_window(read_tree()), id=STAGE_ID)
    x, y, w, h = stage["rect"]
    picture = crop(screenshot(window, name), x, y, w, h)
    pixels = Counter(zip(picture[0::3], picture[1::3], picture[2::3]))
    canvas = pixels.most_common(1)[0][0]
    found = []
    for fill in FILLS:
        def paler(c):
            return (c != canvas and all(min(f, k) <= v <= max(f, k) for v, f, k in zip(c, fill, canvas)) and
                    sum(abs(v - k) for v, k in zip(c, canvas)) * 2 < sum(abs(f - k) for f, k in zip(fill, canvas)))
        found.append(max((n for c, n in pixels.items() if paler(c)), default=0))
    return found


# The question's choices: copy up, down, over; draw it.
COPY_UP, COPY_DOWN, COPY_OVER, DRAW_IT = 1272, 1273, 1274, 1275


def answer_empty_state(title, key, offered=None):
    """The question an empty state asks, answered by a key (Return copies Up, Escape leaves it empty).
    `offered`: the choices expected enabled ({id: enabled}); Copy up state is the one selected."""
    asked = tree_window(title, timeout=20)
    if check(asked is not None, f"the empty state asks {title}"):
        settle()
        if offered:
            asked = tree_window(title, timeout=5) or asked
            seen = {k: (find_node(asked, id=k) or {}).get("enabled") for k in offered}
            check(seen == offered, f"{title} offers the states that have shapes ({seen})")
            picked = [k for k in (COPY_UP, COPY_DOWN, COPY_OVER, DRAW_IT) if (find_node(asked, id=k) or {}).get("checked")]
            check(picked == [COPY_UP], f"{title} starts on Copy up state ({picked})")
            helper = find_node(asked, id=1674) or {}
            check(helper.get("tip") == "Help", f"{title}'s help button has its tip ({helper.get('tip')})")
        xdotool("key", key)
        check(wait_for(lambda tree: not any(w["title"] == title for w in tree["windows"]), timeout=20) is not None,
              f"{key} answers {title}")
        settle()


def key_frames_shown(tree):
    return any(w["title"] == "Key Frames" and w["visible"] for w in tree["windows"])


FRAME_LABEL = 177  # the navigation bar's frame name, or the compact bar's title in its place


def state_titled(name):
    """Waits until the compact bar names the state in place of the frame navigation; whether it did."""
    def titled(tree):
        label = find_node(main_window(tree), id=FRAME_LABEL) if main_window(tree) else None
        return label is not None and label["text"].strip() == f"{name} State"
    return wait_for(titled, timeout=20) is not None


def walk_states(how, over_question, key_frames=False):
    """In the button's states at Up: the symbol bar and the stage for Up, Over and Down, then back out.
    With key_frames, the Key Frames palette open before closes in the states and comes back after them."""
    bar = wait_for(symbol_bar, timeout=20, what=f"{how}: the symbol bar shows Up, Over and Down")
    if not bar:
        return
    if key_frames:
        check(wait_for(lambda tree: not key_frames_shown(tree), timeout=20) is not None,
              f"{how}: the Key Frames palette closes in the button's states")
    label = find_node(main_window(read_tree()), id=4270)
    check(label is not None and label["text"].strip() == "Button " + BUTTON,
          f"{how}: the bar names the button {BUTTON} ({label and label['text']!r})")
    main = main_window(read_tree())
    tips = {id: (find_node(main, id=id) or {}).get("tip") for id in (504, 959, 57643, 4133)}
    check(tips == {504: "Button's appearance when mouse pointer is not over button", 959: "Go To", 57643: "Undo",
                   4133: "Pan the View"}, f"{how}: the symbol bar's buttons carry their tips ({tips})")
    check(pressed("Up"), f"{how}: Up is pressed")
    check(state_titled("Up"), f"{how}: the compact bar names the Up State")
    check(stage_shows_shapes(f"{how}-up", True), f"{how}: the stage shows the Up state's shapes")
    # The states' origin lies where the main movie's frame has its middle:
    # the shapes stay about where they were clicked.
    # the shapes stay about where the main movie showed them (the bars
    # around the stage differ, so a few pixels may part them).
    corner = fill_corner(*read_ppm(os.path.join(WORK, f"{how}-up.png")), step=2)
    check(corner is not None and max(abs(corner[0] - MAIN_CORNER[0]), abs(corner[1] - MAIN_CORNER[1])) < 40,
          f"{how}: the Up state shows the largest shape where the main movie did ({corner}, {MAIN_CORNER})")
    # A button keeps its three states: no frame of them goes, and what
    # belongs to a timeline of frames is off.
    offered = {path[-1]: (menu_entry(read_tree(), *path) or {}).get("enabled")
               for path in (("Frames", "Delete Frame"), ("Frames", "Add Copy of Frame"), ("Frames", "Add Blank Frame"),
                            ("Frames", "Default Tweens..."), ("Objects", "Hide Selection"),
                            ("Views", "List of Key Frames..."), ("Points", "Select/Move", "All Frames"))}
    check(offered == dict.fromkeys(offered, False), f"{how}: in the states these are greyed ({offered})")
    styles = style_entries(read_tree())
    check(len(styles) == 3 and not any(enabled for enabled, _ in styles.values()),
          f"{how}: no style can be chosen in the states ({styles})")

    click_node(symbol_bar(read_tree())["Over"])
    settle()
    if over_question:
        # Down is empty: neither Down nor Over can be copied.
        answer_empty_state("No Over Button State", "Return", {COPY_DOWN: False, COPY_OVER: False, DRAW_IT: True})
    else:
        check(not showing("No Over Button State"), f"{how}: Over, filled before, asks nothing")
    check(pressed("Over"), f"{how}: a click on Over shows it pressed")
    check(state_titled("Over"), f"{how}: the compact bar names the Over State")
    check(stage_shows_shapes(f"{how}-over", True), f"{how}: the stage shows the Over state, a copy of Up")

    click_node(symbol_bar(read_tree())["Down"])
    settle()
    # Over holds the copy of Up: it can be copied into Down.
    answer_empty_state("No Down Button State", "Escape", {COPY_DOWN: False, COPY_OVER: True, DRAW_IT: True})
    check(pressed("Down"), f"{how}: a click on Down shows it pressed")
    check(state_titled("Down"), f"{how}: the compact bar names the Down State")
    check(stage_shows_shapes(f"{how}-down", False), f"{how}: the stage shows the Down state, empty")
    faded = faded_fills(f"{how}-down-faded")
    check(all(n >= need // 2 for n, need in zip(faded, FILL_PIXELS)),
          f"{how}: under the empty Down state the Up state shows faded ({faded}, of {FILL_PIXELS})")
    leave(how)
    label = find_node(main_window(read_tree()), id=FRAME_LABEL)
    check(label is None or not label["text"].strip().endswith("State"),
          f"{how}: out of the states the state's name goes ({label and label['text']!r})")
    if key_frames:
        check(wait_for(key_frames_shown, timeout=20) is not None,
              f"{how}: the Key Frames palette comes back out of the states")


def leave(how, stage=True):
    main = main_window(read_tree())
    back = find_node(main, id=MAIN_MOVIE)
    if check(back is not None, f"{how}: the symbol bar offers the way back"):
        click_node(back)
        settle()
        check(wait_for(lambda tree: symbol_bar(tree) is None, timeout=20) is not None,
              f"{how}: the Main movie button leaves the states")
        if stage:
            check(stage_shows_shapes(f"{how}-left", True), f"{how}: the stage shows the main movie's button again")


# A button made and saved: the three shapes converted, by the menu's keys.
document = os.path.join(WORK, "button.zev")
shutil.copy(STEPS, document)
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
settle()
xdotool("key", "ctrl+a")
settle()
objects_menu("Convert to Button")
check(save_by_keys(document), "Ctrl+S saves the converted document")
saved = open(document, encoding="latin-1").read().replace("\r", "")
check(saved.count("\n$sbu$\n") == 1, "the saved document holds one button definition")
xdotool("key", "alt+F4")
code, err = program.end()
check(code == 0, f"the first run ends with 0 ({code}) {err.strip()[-300:]}")

# The saved button, opened again. Its fill colours and where it is on the stage come from its render.
frame_render = render(document, 1, "button-render")
fw, fh, fp = read_ppm(frame_render)
counts = Counter(zip(fp[0::3], fp[1::3], fp[2::3]))
# The most frequent colour is the background, the next three the shapes' fills.
FILLS = [bytes(c) for c, _ in counts.most_common(4)[1:]]
# Drawn at 100 % in the main movie and in the states alike; the borders may hide a few.
FILL_PIXELS = [counts[tuple(c)] * 9 // 10 for c in FILLS]
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
settle()
origin = None
deadline = time.time() + 15
while origin is None and time.time() < deadline:
    origin = stage_position(screenshot(window, "reopened"), frame_render)
    if origin is None:
        settle()
if not check(origin is not None, "the reopened document's stage shows the button"):
    close_without_saving(program, window)
    finish()
# The definition's name follows its record's name field.
BUTTON = saved.split("\n$sbu$\n$n$\n", 1)[-1].split("\n", 1)[0]


def solid(x, y, colour):
    return all(fp[((y + dy) * fw + x + dx) * 3:((y + dy) * fw + x + dx) * 3 + 3] == colour
               for dx in range(-4, 5) for dy in range(-4, 5))


# A point well inside the largest shape.
inside = [(x, y) for y in range(5, fh - 5, 2) for x in range(5, fw - 5, 2) if solid(x, y, FILLS[0])]
BUTTON_AT = (origin[0] + inside[len(inside) // 2][0], origin[1] + inside[len(inside) // 2][1])


def fill_corner(width, height, pixels, step=1):
    """The top-left of where the largest shape's fill shows."""
    points = [(x, y) for y in range(0, height, step) for x in range(0, width, step)
              if pixels[(y * width + x) * 3:(y * width + x) * 3 + 3] == FILLS[0]]
    return (min(x for x, _ in points), min(y for _, y in points)) if points else None


MAIN_CORNER = tuple(o + c for o, c in zip(origin, fill_corner(fw, fh, fp)))


def click_button(button=1):
    xdotool("mousemove", str(BUTTON_AT[0]), str(BUTTON_AT[1]), "click", str(button))
    settle()


STYLES = ("Html5 with Keyframe Animation", "Html5 with jQuery Mobile Pages/Widgets", "Html5 Slideshow Ad")


def style_entries(tree):
    """The style submenu's entries: (enabled, checked) by text."""
    entries = (menu_entry(tree, "File", "User Interface Style/Export Mode") or {}).get("items", [])
    return {i["text"]: (i["enabled"], i["checked"]) for i in entries}


# The key-frame style's submenu offers the three HTML5 styles, its own
# checked; the Help menu names this program and has no partner entry.
styles = style_entries(read_tree())
check(styles == {STYLES[0]: (True, True), STYLES[1]: (True, False), STYLES[2]: (True, False)},
      f"the style submenu offers the three styles, the key-frame style checked ({styles})")
help_items = (menu_entry(read_tree(), "Help") or {}).get("items", [])
help_texts = [i["text"] for i in help_items]
check("About Pellwick..." in help_texts and "Pellwick Website..." in help_texts and
      all(i["id"] != 33300 for i in help_items), f"the Help menu names Pellwick, no partner support ({help_texts})")

# 1. The Objects menu, with the button clicked on the stage; the Key Frames palette is open.
chord(window, "ctrl+k")
check(tree_window("Key Frames", what="Ctrl+K opens the Key Frames palette") is not None, "the Key Frames palette shows")
listed = wait_for(lambda t: (menu_entry(t, "Views", "List of Key Frames...") or {}).get("checked"), timeout=10)
check(listed is True, "Views > List of Key Frames... is checked while the palette is open")
entry = menu_entry(read_tree(), "Objects", "Edit Button States...")
check(entry is not None and not entry["enabled"], "Edit Button States... is greyed with nothing selected")
click_button()
entry = wait_for(lambda tree: (menu_entry(tree, "Objects", "Edit Button States...") or {}).get("enabled"), timeout=20)
check(entry is not None, "a click on the button enables Objects > Edit Button States...")
objects_menu("Edit Button States...")
walk_states("menu", over_question=True, key_frames=True)
# Closed by its user, it stays closed.
chord(window, "ctrl+k")
check(wait_for(lambda tree: not key_frames_shown(tree), timeout=20) is not None, "Ctrl+K closes the Key Frames palette")

# 2. The stage's pop-up menu on the button.
click_button()
click_button(3)
popup = wait_for(lambda tree: next((w for w in tree["windows"] if w["class"] == "PellwickMenu" and w["visible"]), None),
                 timeout=20, what="a right click on the button opens the stage's pop-up menu")
if popup:
    row = next((r for r in popup.get("rows", []) if r["label"] == "Edit Button States..."), None)
    if check(row is not None and row["value"] == "enabled", "the pop-up offers Edit Button States..."):
        # Over the entry first: the pointer's move picks it, the click takes it.
        x, y, w, h = row["rect"]
        xdotool("mousemove", str(x + w // 2), str(y + h // 2))
        settle()
        xdotool("click", "1")
        settle()
        walk_states("pop-up", over_question=False)
    else:
        xdotool("key", "Escape")
        settle()

# 3. The Movie Overview's rows of the button's states.
xdotool("key", "alt+F3")
overview = tree_window("Movie Overview", timeout=20, what="Alt+F3 opens the Movie Overview")


def state_row(label):
    def found(tree):
        box = next((w for w in tree["windows"] if w["title"] == "Movie Overview" and w["visible"]), None)
        rows = [r for n in find_nodes(box) for r in n.get("rows", []) if r["label"] == label] if box else []
        return rows[0] if rows else None
    row = wait_for(found, timeout=20)
    if not row:
        box = next((w for w in read_tree()["windows"] if w["title"] == "Movie Overview"), None)
        check(False, f"the overview shows the button's {label} row "
                     f"({[r['label'] for n in find_nodes(box) for r in n.get('rows', [])]})")
    return row


if overview:
    settle()
    # Each state row of the main movie's button opens the states at that state.
    for name in ("Over", "Down", "Up"):
        row = state_row(f"{name} State")
        if not row:
            break
        click_node(row)
        settle()
        check(wait_for(symbol_bar, timeout=20) is not None and pressed(name),
              f"overview: a click on {name} State opens the button's states at {name}")
        if name == "Over":
            leave(f"overview {name}", stage=False)
        elif name == "Down":
            # The main movie's row is another timeline's: a click on it takes
            # editing back there before anything else.
            back = state_row("Main movie")
            if back:
                click_node(back)
                settle()
                check(wait_for(lambda tree: symbol_bar(tree) is None, timeout=20) is not None,
                      "overview: a click on the Main movie row leaves the button's states")
    # Its close box; the stage behind it shows the Up state.
    x, y, w, _ = tree_window("Movie Overview", timeout=5)["rect"]
    xdotool("mousemove", str(x + w - 12), str(y + 10), "click", "1")
    check(wait_for(lambda tree: not any(w["title"] == "Movie Overview" and w["visible"] for w in tree["windows"]),
                   timeout=20) is not None, "the Movie Overview closes")
    settle()
    check(stage_shows_shapes("overview-up", True), "overview: the stage shows the Up state's shapes")
    # In a state, pictures come in and vector drawings and movies do not.
    imports = {i["text"]: i["enabled"] for i in (menu_entry(read_tree(), "File") or {}).get("items", [])
               if i["text"].startswith("Import")}
    wanted = {"Import Image...": True, "Import...": True, "Import SVG Graphic...": False,
              "Import Vector Graphic (Clip Art)...": False}
    check(imports == wanted, f"in the Up state the File menu's imports are {wanted} ({imports})")
    onion = {i["text"]: i["enabled"] for i in (menu_entry(read_tree(), "Options") or {}).get("items", [])
             if i["text"].startswith("Onion")}
    check(onion == {"Onion Skinning...": False}, f"in the Up state Onion Skinning... is off ({onion})")
    # The page aids and the custom script work on the document whatever is
    # edited; the exports, the problem page and Configure wait for the main movie.
    aids = {p[-1]: (menu_entry(read_tree(), *p) or {}).get("enabled") for p in (
        ("Movie", "Insert Custom Javascript..."), ("File", "Configure..."),
        ("File", "Export/Publish Movie", "Confirm Required Files on Internet..."),
        ("File", "Export/Publish Movie", "Add Html5 to Web Page with Iframe...", "Step 2: Create Iframe Tag for Web Page"),
        ("File", "Export/Publish Movie", "As Html5 Web Page..."), ("File", "Export/Publish Movie", "Diagnose Html5 Problems..."))}
    check(aids == {"Insert Custom Javascript...": True, "Configure...": False, "Confirm Required Files on Internet...": True,
                   "Step 2: Create Iframe Tag for Web Page": True, "As Html5 Web Page...": False,
                   "Diagnose Html5 Problems...": False}, f"in the Up state the page aids alone are on ({aids})")
    # The libraries, the story board, the events overview and more frames
    # wait for the main movie too; a movie goes into it from the states (they
    # close first).
    timeline = {p[-1]: (menu_entry(read_tree(), *p) or {}).get("enabled") for p in (
        ("File", "Insert Pellwick Movie..."), ("Views", "Story Board..."), ("Views", "Actions and Sounds Overview..."),
        ("Frames", "Increase Movie Length", "Add Blank Frames..."),
        ("Frames", "Increase Movie Length", "Duplicate Last Frame..."),
        *[("File", "Insert from Animation Libraries", e) for e in (
            "Text Effects Templates...", "Clip Art...", "Animated Clip Art...", "Buttons...")])}
    check(timeline == {"Insert Pellwick Movie...": True, "Story Board...": False,
                       "Actions and Sounds Overview...": False, "Text Effects Templates...": False,
                       "Clip Art...": False, "Animated Clip Art...": False, "Buttons...": False,
                       "Add Blank Frames...": False, "Duplicate Last Frame...": False},
          f"in the Up state only Insert Pellwick Movie... of the timeline's inserts is on ({timeline})")
    # File > Import... there offers only the picture kind; Cancel leaves it.
    if menu_command("File", "Import...") and (chooser := tree_window("Import", what="Import... asks the kind")):
        kinds = {k: (find_node(chooser, id=k) or {}).get("enabled") for k in IMPORT_KINDS}
        check(kinds == {k: k == IMPORT_KINDS[0] for k in IMPORT_KINDS},
              f"in the Up state Import... offers the picture kind alone ({kinds})")
        click_node(find_node(chooser, id=2))
        check(window_gone("Import"), "Cancel closes the kinds")
        settle()
    picture = os.path.join(WORK, "state.png")
    subprocess.run(["convert", "-size", "40x30", "xc:#2060e0", picture], check=True, timeout=60)

    def blue_shown(name):
        """Whether the stage shows the picture's colour."""
        stage = find_node(main_window(read_tree()), id=STAGE_ID)
        x, y, w, h = stage["rect"]
        shot = crop(screenshot(window, name), x, y, w, h)
        return Counter(zip(shot[0::3], shot[1::3], shot[2::3]))[(0x20, 0x60, 0xE0)] > 40 * 30 // 2

    if menu_command("File", "Import Image...") and tree_window("Import Image Graphic", what="Import Image asks"):
        settle()
        xdotool("type", "--delay", "5", picture)
        xdotool("key", "Return")
        check(window_gone("Import Image Graphic"), "the picture's name ends the file dialog")
        settle()
        check(symbol_bar(read_tree()) is not None and pressed("Up"), "the import leaves the Up state shown")
        check(blue_shown("state-imported"), "the Up state shows the imported picture")
        chord(window, "ctrl+z")
        settle()
        check(not blue_shown("state-undone"), "Ctrl+Z takes the picture out of the Up state again")
        chord(window, "ctrl+y")
        settle()
        check(blue_shown("state-redone"), "Ctrl+Y brings it back")
    leave("overview")

close_without_saving(program, window)
finish()
