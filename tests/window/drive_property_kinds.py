#!/usr/bin/env python3
"""The property window of each kind of object, as a user opens and works it.

A drawing of six rectangles and a text becomes, by the Objects menu's keys
and Ctrl+G, a document with a drawn shape, a button, a movie clip, a group
and a text. A click on each and P (or the open window following the click)
shows that kind's own window: its caption and the rows of its All tab are
compared with a table of the kind; a size given to one kind's window is the
next kind's. A click on a row shows its help below the
tabs (the text's and the group's own rows in their own words); the clip's and
the button's windows have their two buttons above the tabs. The group's tabs
hold no Look rows, its two effects and Is a button, which makes it a button (Ctrl+Z gives the group back); its help button shows
the shapes' help page, a component's the components' page, the menu's its
own; every tab is at least 45 pixels wide. On the Behavior tab the text's Is a button makes it a button (the
button's window follows) and Ctrl+Z a text again; the drawn shape's Is a
mask and the button's Hit area are changed by their drop-downs, and the
document saved and opened again shows both. The clip's Frames and the
button's States open their timelines (in the states the shape's effect
rows are locked), their bars' Main movie buttons come back. A rectangle saved with a
skeleton shows the bones window on Body; its Bones button starts editing the
bones with the bones palette "Tools": each button's tip, Join and Unjoin
greyed until the skeleton's bones and shared joints, the tool shown pressed,
dragged by its caption it opens there again; the orient step draws the bones
as kites; the joints of a skeleton added, parted by Unjoin, come back with
Ctrl+Z; the bones all selected show that window
on Bones with the shape's fill, line, button and transition rows locked
and the Objects menu's drawing tools off;
Shape body gives the shape back. Ctrl+X there and Ctrl+V after it leave the
bones in the skeleton: saved, the document opens again with its three bones;
nudged with an arrow key, the shape takes them along, and flipped it mirrors
them. A list box of the test data
shows the list box's own window with the rows of every version, and Flash 8
chosen on its Look page enables that version's rows there; the slide
show, media player, menu and tree of the components document their own
(the tree's Tree items row opening Tree Contents on its elements),
and the menu's item height typed into its row is undone, typed and kept
by a drag of the window, refused below 10, taken as 0 when emptied, typed again and
left open for the Look tab (which commits it), and saved. Opened again,
the plain push button made Flash 8 asks nothing and Ctrl+Z leaves it
Flash 8 (the saved bytes the same); made Flash 9 it asks to make the movie ActionScript 3:
Yes brings it to Flash 9, which Ctrl+Z does not take back, and Flash 6 then
asks to take the movie back to Flash 8 or earlier, where No keeps Flash 9.

Usage: drive_property_kinds.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)

svg = os.path.join(WORK, "kinds.svg")
with open(svg, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">'
            '<rect x="20" y="20" width="80" height="60" fill="#cc3333"/>'
            '<rect x="150" y="20" width="80" height="60" fill="#cc9933"/>'
            '<rect x="280" y="20" width="80" height="60" fill="#9933cc"/>'
            '<rect x="20" y="150" width="50" height="50" fill="#3366cc"/>'
            '<rect x="90" y="150" width="50" height="50" fill="#33cc66"/>'
            '<text x="220" y="200" font-size="36" fill="#000000">Hello</text>'
            '<rect x="330" y="150" width="50" height="50" fill="#cccc33"/></svg>')
document = os.path.join(WORK, "kinds.zev")
subprocess.run([PELLWICK, "import", svg, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
DRAWN, BUTTON, CLIP, GROUP_A, GROUP_B, TEXT = (60, 50), (190, 50), (320, 50), (45, 175), (115, 175), (230, 190)
BONED = (355, 175)
# The last rectangle gets a skeleton of no bones, as a document saved with
# bones holds it: after the shape's points.
with open(document, newline="") as f:
    lines = f.read().split("\r\n")
vertices = max(n for n, line in enumerate(lines) if line == "$nv$")
lines[vertices + 2 + 7 * int(lines[vertices + 1]):vertices + 2 + 7 * int(lines[vertices + 1])] = [
    "$sk$", "$nb$", "0", "$nj$", "0"]
with open(document, "w", newline="") as f:
    f.write("\r\n".join(lines))

# The All tab of each kind in the HTML5 key-frame style, the style a user
# starts in.
KINDS = {
    "drawn shape": ("Shape", ["Look", "Position/size", "Is filled", "Color/fill",
                              "Line width", "Line color", "Is closed", "Effects", "Motion script", "CSS3 animation",
                              "Fade/size", "Spin/rotate", "Drop shadow", "Behavior", "Is a button", "Is a symbol",
                              "Is a mask", "Masking depth", "Ease in/out", "Motion path"]),
    "button": ("Button", ["Look", "Position/size", "Effects", "Fade/size", "Spin/rotate", "Behavior", "Actions",
                          "Sound", "Hit area", "Ease in/out"]),
    "movie clip": ("Movie Clip", ["Look", "Position/size"]),
    "group": ("Group", ["Effects", "Fade/size", "Spin/rotate", "Behavior", "Is a button"]),
    "text": ("Text", ["Look", "Position/size", "Text", "Color", "Alignment", "Effects", "Motion script",
                      "CSS3 animation", "Letter animation", "3D", "Fade/size", "Spin/rotate", "Drop shadow",
                      "Behavior", "Is a button", "Ease in/out"]),
}
KINDS["shape with bones"] = KINDS["drawn shape"]
TOGGLES = {"button": ["Symbol", "States"], "movie clip": ["Symbol", "Frames"], "shape with bones": ["Body", "Bones"]}


def window_of(tree):
    return next((w for w in tree["windows"] if w["class"] == "PellwickProperties" and w["visible"]), None)


def shown_list(tree):
    panel = window_of(tree)
    lists = [n for n in find_nodes(panel, **{"class": "PellwickPropertyList"}) if n.get("visible")] if panel else []
    return lists[0] if lists else None


def labels_of(tree):
    shown = shown_list(tree)
    return [r["label"].strip() for r in shown.get("rows", [])] if shown else None


def rows_of(tree):
    shown = shown_list(tree)
    return {r["label"].strip(): r for r in shown.get("rows", [])} if shown else {}


def help_page(what):
    """The property window's help button: the page its help window shows; Escape closes it."""
    click_node(find_node(window_of(read_tree()), id=1674) or {"rect": [0, 0, 0, 0]})
    page = wait_for(lambda t: next((n["page"] for w in t["windows"] if w["title"] == "Help" and w["visible"]
                                    for n in find_nodes(w) if n.get("page") and n["page"]["title"]), None),
                    timeout=30, what=f"the {what}'s help button opens the help window")
    xdotool("key", "Escape")
    check(wait_for(lambda t: all(w["title"] != "Help" for w in t["windows"])) is not None, "Escape closes it")
    return os.path.basename(page["url"]) if page else None


def at_stage(point):
    return str(STAGE[0] + point[0]), str(STAGE[1] + point[1])


def click_stage(point, shift=False):
    if shift:
        xdotool("mousemove", *at_stage(point), "keydown", "shift", "click", "1", "keyup", "shift")
    else:
        xdotool("mousemove", *at_stage(point), "click", "1")
    settle()


def menu_keys(*sequence):
    for key in sequence:
        xdotool("key", key)
        settle()


def objects_menu(entry):
    """F10 opens File, three Rights reach Objects, Ups from its bottom the entry, Return picks it."""
    items = (menu_entry(read_tree(), "Objects") or {}).get("items", [])
    texts = [i["text"] for i in items]
    ups = len(texts) - texts.index(entry) if entry in texts else 0
    check(ups > 0, f"the Objects menu has {entry}")
    menu_keys("F10", "Right", "Right", "Right", *["Up"] * ups, "Return")


def tab(name):
    tabs = find_node(window_of(read_tree()), **{"class": "SysTabControl32"})
    row = next((r for r in (tabs or {}).get("rows", []) if r["label"] == name), None)
    if check(row is not None, f"the window has the {name} tab"):
        click_node(row)
        settle()


def choose(label, choice, shown=True):
    """The row's drop-down, then the choice; whether the row shows it (or,
    when the window may change, whether the choice was taken)."""
    return choose_in_row(rows_of, label, choice, shown)


def kind_window(kind, point):
    """A click on the object: its kind's window, caption and All rows as the table says."""
    word, expected = KINDS[kind]
    click_stage(point)
    if not window_of(read_tree()):
        xdotool("key", "p")
    shown = wait_for(lambda t: window_of(t) and window_of(t)["title"].startswith(word) and labels_of(t) == expected,
                     what=f"the {kind} shows its own window")
    tree = read_tree()
    check(shown is not None, f"the {kind}'s window: {window_of(tree) and window_of(tree)['title']!r}, "
                             f"rows {labels_of(tree)}")
    for toggle in TOGGLES.get(kind, []):
        check(find_node(window_of(tree), **{"class": "Button", "text": toggle}) is not None,
              f"the {kind}'s window has its {toggle} button")
    return shown is not None


original = render(document, 1, "original")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
STAGE = stage_position(screenshot(window, "start"), original)
if STAGE is None:
    sys.exit(1)

# The kinds, made as a user makes them.
click_stage(BUTTON)
objects_menu("Convert to Button")
click_stage(CLIP)
objects_menu("Convert to Movie Clip")
click_stage(GROUP_A)
click_stage(GROUP_B, shift=True)
chord(window, "ctrl+g")
settle()
check(save_by_keys(document), "Ctrl+S saves the document of every kind")



def opens_at(x, y, what):
    """The property window shows with its top-left corner at (x, y)."""
    panel = window_of(read_tree())
    check(panel is not None and panel["rect"][:2] == [x, y], f"{what}: {panel and panel['rect'][:2]}")


SCREEN_WIDTH = int(xdotool("getdisplaygeometry").split()[0])
for kind, point in (("drawn shape", DRAWN), ("button", BUTTON), ("movie clip", CLIP), ("group", GROUP_A),
                    ("text", TEXT)):
    kind_window(kind, point)
    if kind == "drawn shape":
        # The first window of a run stands where the settings' defaults put it.
        opens_at(SCREEN_WIDTH - 280, 70, "the first property window opens 280 from the screen's right, 70 down")


def moved_to(x, y):
    """The shown property window moved as a window manager moves it."""
    found = xdotool("search", "--onlyvisible", "--name", f"^{window_of(read_tree())['title']}$").split()
    xdotool("windowmove", found[-1], str(x), str(y))
    check(wait_for(lambda t: window_of(t) and window_of(t)["rect"][:2] == [x, y]) is not None,
          f"the window moved outside the program stands at ({x}, {y}) in its tree")


# The next kind's window opens where the user moved the last one.
moved_to(SCREEN_WIDTH - 280, 640)
kind_window("drawn shape", DRAWN)
opens_at(SCREEN_WIDTH - 280, 640, "the next property window opens where the last was moved")
moved_to(SCREEN_WIDTH - 280, 70)
# Made taller as a window manager does it: every kind opens at that size.
panel = window_of(read_tree())
found = xdotool("search", "--onlyvisible", "--name", f"^{panel['title']}$").split()
xdotool("windowsize", found[-1], str(panel["rect"][2]), str(panel["rect"][3] + 40))
sized = wait_for(lambda t: window_of(t) and window_of(t)["rect"][3] == panel["rect"][3] + 40 and window_of(t)["rect"],
                 what="the window takes the new size")
kind_window("text", TEXT)
check(sized is not None and window_of(read_tree())["rect"][2:] == sized[2:],
      f"the text's window opens at the size the shape's was given ({window_of(read_tree())['rect']}, {sized})")

# A row's help shows below the tabs.
click_node(rows_of(read_tree())["Position/size"])
help_box = wait_for(lambda t: (find_node(window_of(t), id=1250) or {}).get("text"), what="the help box fills")
check(help_box is not None and "position" in help_box.lower(), f"Position/size's help shows ({help_box!r})")

# The text's own rows word their help for a text; Is a button on the
# Behavior tab shares the shape's words.
BUTTON_HELP = (" is a button. A button can have actions like an URL Link, Stop Movie, etc. and sounds and can change "
               "appearance (button states) in reaction to mouse events like mouse over and mouse down.")
TEXT_HELP = [("All", "Text", "Text, type face, size, and spacing."),
             ("All", "Letter animation",
              "Animate text characters using textillate.js, lettering.js, jQuery.js, and animate.css"),
             ("All", "Is a button", "Indicates if the text" + BUTTON_HELP),
             ("Behavior", "Is a button", "Indicates if the shape" + BUTTON_HELP)]


def helps_shown(kind, helps):
    """Each (tab, row, help): a click on the row shows that help below the tabs."""
    for page, label, expected in helps:
        tab(page)
        click_node(rows_of(read_tree())[label])
        xdotool("key", "Escape")
        shown = wait_for(lambda t: (find_node(window_of(t), id=1250) or {}).get("text") == expected, 5)
        check(shown is not None, f"the {kind}'s {label} on its {page} tab shows its help "
                                 f"({(find_node(window_of(read_tree()), id=1250) or {}).get('text')!r})")
    tab("All")


put_back = tall_property_window()
helps_shown("text", TEXT_HELP)
if put_back:
    put_back()
# However short its title, each tab is wide enough to hit.
tabs = find_node(window_of(read_tree()), **{"class": "SysTabControl32"})
widths = [(r["label"], r["rect"][2]) for r in (tabs or {}).get("rows", [])]
check(len(widths) == 4 and all(w >= 45 for _, w in widths), f"every tab is at least 45 pixels wide ({widths})")

# The text made a button is a button's window; Ctrl+Z makes it a text again.
tab("Behavior")
if choose("Is a button", "yes", shown=False):
    check(wait_for(lambda t: window_of(t) and window_of(t)["title"].startswith("Button")) is not None,
          "the text made a button shows the button's window")
    chord(window, "ctrl+z")
    settle()
    word, expected = KINDS["text"]
    check(wait_for(lambda t: window_of(t) and window_of(t)["title"].startswith(word) and labels_of(t) == expected)
          is not None, "Ctrl+Z: the text's own window again")

# A group's tabs: no Look rows, its two effects, Is a button; made a button
# it shows the button's window, and Ctrl+Z gives the group back.
if kind_window("group", GROUP_A):
    check(window_of(read_tree())["title"] == "Group G1", f"the caption names the group "
                                                             f"({window_of(read_tree())['title']!r})")
    pages = {}
    for name in ("Look", "Effects", "Behavior"):
        tab(name)
        pages[name] = labels_of(read_tree())
    check(pages == {"Look": [], "Effects": ["Fade/size", "Spin/rotate"], "Behavior": ["Is a button"]},
          f"the group's tabs hold its rows ({pages})")
    helps_shown("group", [h for h in TEXT_HELP if h[1] == "Is a button"])
    shown = help_page("group")
    check(shown == "shapepro.htm", f"the group's help is the shapes' page ({shown})")
    if choose("Is a button", "yes", shown=False):
        check(wait_for(lambda t: window_of(t) and window_of(t)["title"].startswith("Button")) is not None,
              "the group made a button shows the button's window")
        chord(window, "ctrl+z")
        settle()
        check(wait_for(lambda t: window_of(t) and window_of(t)["title"].startswith("Group")
                       and labels_of(t) == KINDS["group"][1]) is not None,
              f"Ctrl+Z: the group's own window again ({(window_of(read_tree()) or {}).get('title')!r}, "
              f"{labels_of(read_tree())})")

# The drawn shape made a mask and the button's hit area, saved.
if kind_window("drawn shape", DRAWN):
    tab("Behavior")
    choose("Is a mask", "yes")
if kind_window("button", BUTTON):
    tab("Behavior")
    choose("Hit area", "150 %")


def pressed(label):
    toggle = find_node(window_of(read_tree()) or {}, **{"class": "Button", "text": label})
    return bool(toggle and toggle.get("checked"))


def disabled_rows():
    return {label for label, row in rows_of(read_tree()).items() if row.get("disabled")}


def frame_bar(tree, control):
    frame = next((w for w in tree["windows"] if w["class"] == "PellwickFrame" and w["visible"]), None)
    return find_node(frame, id=control, visible=True) if frame else None


def toggled_into(kind, point, toggle, bar):
    """The kind's second toggle opens its own timeline: the bar whose Main
    movie button (`bar`) leaves it shows; what the bar's tree shows, or None."""
    if not kind_window(kind, point):
        return None
    click_node(find_node(window_of(read_tree()), **{"class": "Button", "text": toggle}))
    shown = wait_for(lambda t: frame_bar(t, bar), what=f"the {kind}'s {toggle} button opens its timeline")
    check(shown is not None, f"the {kind}'s {toggle} button shows the Main movie bar")
    return shown and read_tree()


def main_movie(bar):
    click_node(frame_bar(read_tree(), bar) or {"rect": [0, 0, 0, 0]})
    check(wait_for(lambda t: frame_bar(t, bar) is None) is not None, "its Main movie button leaves it")


# Frames opens the clip's timeline; States the button's Up state, where its
# shape's effect, ease and path rows are locked and its mask row on the All
# tab too.
if toggled_into("movie clip", CLIP, "Frames", 703):
    main_movie(703)
states = toggled_into("button", BUTTON, "States", 959)
if states:
    check((frame_bar(states, 504) or {}).get("checked") is True, "the button's states open at Up")
    chord(window, "ctrl+a")
    settle()
    check(wait_for(lambda t: window_of(t) and window_of(t)["title"].startswith("Shape")
                   and disabled_rows() >= {"Motion script", "CSS3 animation", "Fade/size", "Spin/rotate",
                                           "Drop shadow", "Is a button", "Is a mask", "Ease in/out", "Motion path"}
                   and "Is a symbol" not in disabled_rows()) is not None,
          f"in the button's states its shape's window locks the effects, ease and path ({sorted(disabled_rows())})")
    main_movie(959)
check(save_by_keys(document), "Ctrl+S saves the changes")
close_without_saving(program, window)

# Opened again, the windows show what was saved; the window stands where
# the user's settings say.
REGISTRY = os.path.join(WORK, "config", "pellwick", "registry.reg")
with open(REGISTRY) as f:
    settings = f.read()
with open(REGISTRY, "w") as f:
    f.write(settings.replace("[HKEY_CURRENT_USER\\Software\\Pellwick]\n",
                             '[HKEY_CURRENT_USER\\Software\\Pellwick]\n"nXPropertyDlg"=dword:00000384\n'
                             '"nYPropertyDlg"=dword:000000c8\n', 1))
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
if kind_window("button", BUTTON):
    opens_at(900, 200, "the property window opens where the settings put it")
    tab("Behavior")
    check(rows_of(read_tree()).get("Hit area", {}).get("value") == "150 %", "the button keeps its hit area")
if kind_window("drawn shape", DRAWN):
    tab("Behavior")
    check(rows_of(read_tree()).get("Is a mask", {}).get("value") == "yes", "the drawn shape is still a mask")


# A shape with bones: Body pressed and its rows as a drawn shape's. Bones
# starts editing them: a skeleton added and every bone selected show the
# same window with Bones pressed and the fill, line, button and transition
# rows locked; Shape body ends the editing and gives the shape's window back.
if kind_window("shape with bones", BONED):
    check(pressed("Body") and not pressed("Bones") and "Is filled" not in disabled_rows(),
          f"the shape with bones opens on Body, its rows free ({disabled_rows()})")
    shown = help_page("shape with bones")
    check(shown == "bonespro.htm", f"its help is the bones page ({shown})")
    # Its layout: help, Body and Bones side by side along the top, the
    # collapse button at the right end, the pages below them and the
    # description under the pages.
    panel = window_of(read_tree())
    boxes = {name: (find_node(panel, id=id) or {}).get("rect") for name, id in
             (("help", 1674), ("body", 1320), ("bones", 1321), ("collapse", 1626), ("description", 1250))}
    pages = next((n.get("rect") for n in find_nodes(panel) if n.get("class") == "PellwickPropertyList"
                  and n.get("visible")), None)
    if check(None not in boxes.values() and pages is not None, f"the window's parts show ({boxes}, {pages})"):
        help_, body, bones, collapse, description = (boxes[k] for k in ("help", "body", "bones", "collapse",
                                                                         "description"))
        check(help_[0] + help_[2] <= body[0] and body[1] == bones[1] and body[2:] == bones[2:]
              and body[0] + body[2] <= bones[0] <= body[0] + body[2] + 2
              and collapse[0] >= bones[0] + bones[2] and pages[1] >= body[1] + body[3]
              and description[1] >= pages[1] + pages[3] and description[2] >= pages[2] * 0.8,
              f"help, Body, Bones in a row on top, collapse at the right, the description under the pages "
              f"({boxes}, pages {pages})")
        screenshot(find_window(panel["title"], 5) or window, "bones-window")
    style_palette = lambda t: next((w for w in t["windows"] if w["visible"] and w["class"] == "PellwickToolPalette"),
                                   None)
    palette_before = style_palette(read_tree()) is not None
    click_node(find_node(window_of(read_tree()), **{"class": "Button", "text": "Bones"}))
    bones_palette = lambda t: next((w for w in t["windows"] if w["visible"] and w["class"] == "PellwickBonesTools"),
                                   None)
    tools = wait_for(bones_palette, what="Bones shows the bones tools")
    # The bones palette is the working palette: the style's own steps aside.
    check(palette_before and tools and style_palette(read_tree()) is None,
          f"while bones are edited the style's tool palette is hidden (shown before: {palette_before}, "
          f"during: {style_palette(read_tree()) is not None})")
    if tools:
        # The bones palette: its caption, each button's tip; a skeleton of
        # no bones shares no joint, so Unjoin waits for the skeleton added.
        TIPS = {1449: "Select/move bones", 1460: "Select/move joints",
                1450: "Add a basic human skeleton (automatically scales and positions the skeleton)",
                1463: "Draw bones joint by joint -- double-click on last joint", 1467: "Add joint",
                1472: "Delete joint", 1451: "Share joints between bones by drawing a box around joints",
                1452: "Unjoin joints shared by different bones",
                1468: "Transforms: Scale, Rotate, Flip, Slant, Squish, Perspective"}
        tips = {i: (find_node(tools, id=i) or {}).get("tip") for i in TIPS}
        check(tools["title"] == "Tools" and tips == TIPS, f"the bones palette \"Tools\" tells each button "
                                                          f"({tools['title']!r}, {tips})")
        button_state = lambda i: (lambda n: n and (n.get("enabled"), n.get("checked")))(
            find_node(next((w for w in read_tree()["windows"] if w["visible"] and w["class"] == "PellwickBonesTools"),
                           None), id=i))
        # The frame holds the one shape: Join greyed; Select/move bones
        # pressed, the tool bones editing starts with.
        check(button_state(1452)[0] is False and button_state(1451)[0] is False and button_state(1449)[1] is True,
              f"no shared joint: Unjoin greyed ({button_state(1452)}); one shape: Join greyed "
              f"({button_state(1451)}); Select/move bones pressed ({button_state(1449)})")
        # Dragged by its caption, the palette opens there again next time.
        drag_palette(60, 40, cls="PellwickBonesTools")
        placed, moved = tools, bones_palette(read_tree())
        tools = moved or tools
        click_node(find_node(tools, id=1450))
        settle()
        check(button_state(1452)[0] is True and button_state(1451)[0] is True,
              f"the skeleton's bones and shared joints turn Join ({button_state(1451)}) and Unjoin on "
              f"({button_state(1452)})")
        # The skeleton's neck and hips are shared joints: Unjoin on a band
        # around the figure parts them, Ctrl+Z joins them again.
        click_node(find_node(tools, id=1460))
        settle()
        check(button_state(1460)[1] is True and button_state(1449)[1] is False and button_state(1450)[1] is False,
              f"Select/move joints shows pressed alone ({button_state(1460)}, {button_state(1449)}, "
              f"{button_state(1450)})")
        (x0, y0), (x1, y1) = (map(int, at_stage((BONED[0] + dx, BONED[1] + dy))) for dx, dy in ((-55, -40), (55, 40)))
        xdotool("mousemove", str(x0), str(y0), "mousedown", "1")
        for i in range(1, 5):
            xdotool("mousemove", str(x0 + (x1 - x0) * i // 4), str(y0 + (y1 - y0) * i // 4))
        xdotool("mouseup", "1")
        settle()
        palette = next((w for w in read_tree()["windows"] if w["visible"] and w["class"] == "PellwickBonesTools"), None)
        click_node(find_node(palette, id=1452))
        settle()
        chord(window, "ctrl+z")
        settle()
        chord(window, "ctrl+a")
        settle()
        LOCKED = {"Is filled", "Color/fill", "Line width", "Line color", "Is closed", "Fade/size", "Spin/rotate",
                  "Is a button"}
        locked = wait_for(lambda t: window_of(t) and window_of(t)["title"] == "Object Properties" and pressed("Bones")
                          and disabled_rows() == LOCKED | {"Masking depth"}, what="the bones show the bones window")
        check(locked is not None, f"the bones selected: Bones pressed ({pressed('Bones')}), locked "
                                  f"{sorted(disabled_rows())}")
        # Bones are drawn with the line tool: the drawing tools are off meanwhile.
        inside = read_tree()
        drawing = {p[-1]: (menu_entry(inside, *p) or {}).get("enabled") for p in (
            ("Objects", "Draw", "Rectangle"), ("Objects", "Draw", "Star"), ("Objects", "Draw", "Point by Point"),
            ("Objects", "Add Text", "Add Static Text..."))}
        check(drawing == dict.fromkeys(drawing, False), f"while bones are edited the drawing tools are off ({drawing})")
        # The orient step draws each segment of a bone as a kite of two
        # pale colours outlined in dark blue.
        bar_button = lambda label: next((n for w in read_tree()["windows"] if w["visible"]
                                         for n in find_nodes(w, **{"class": "Button"}) if n.get("text", "").strip() == label), None)
        click_node(bar_button("Orient"))
        settle()
        stage = screenshot(window, "bones-kites")
        kites = [len(where(stage, bytes(c))) for c in ((235, 255, 245), (235, 235, 255), (53, 53, 102))]
        check(kites[0] > 20 and kites[1] > 0 and kites[2] > 20,
              f"the orient step shows the bones as two-coloured kites ({kites} pixels)")
        click_node(bar_button("Draw"))
        settle()
        # Ctrl+X cuts no bone out of the frame: pasted on the stage after
        # Body it would lie outside any skeleton, which no document holds.
        chord(window, "ctrl+x")
        settle()
        bar = next(n for w in read_tree()["windows"] if w["visible"] for n in find_nodes(w, id=531))
        click_node(bar)
        check(wait_for(lambda t: window_of(t) and window_of(t)["title"].startswith("Shape") and pressed("Body")
                       and "Is filled" not in disabled_rows()) is not None,
              "Shape body: the shape's window again, on Body")
        check(wait_for(style_palette, 10) is not None, "and the style's tool palette again")
        # The skeleton keeps its bones: the document saves and opens again with them.
        chord(window, "ctrl+v")
        settle()
        check(save_by_keys(document), "Ctrl+S writes the document with the skeleton's bones")
        again_path = os.path.join(WORK, "boned-again.zev")
        opened = subprocess.run([PELLWICK, "save", document, "-o", again_path], env=ENV, timeout=60,
                                capture_output=True, text=True)
        lines = open(again_path, newline="").read().split("\r\n") if opened.returncode == 0 else []
        bones = lines.count("$bs$") if opened.returncode == 0 else None
        check(bones == 3, f"the saved document opens again with the skeleton's 3 bones ({opened.returncode}, "
                          f"{bones}) {opened.stderr.strip()[-300:]}")
        check(lines.count("$sj$") == 2, f"and with its 2 joints, parted and joined again ({lines.count('$sj$')})")
        # Nudged with an arrow key, the shape takes its skeleton along.
        bone_places = lambda saved: [(saved[i + 4], saved[i + 6]) for i, line in enumerate(saved) if line == "$bs$"]
        placed_bones = bone_places(lines)
        click_stage(BONED)
        xdotool("key", "Right")
        settle()
        check(save_by_keys(document), "Ctrl+S writes the nudged shape")
        nudged = bone_places(open(document, newline="").read().split("\r\n"))
        check(len(nudged) == 3 and nudged == [(str(float(x) + 1).removesuffix(".0"), y) for x, y in placed_bones],
              f"the nudged shape's bones move with it ({placed_bones} -> {nudged})")
        # Flipped, the shape mirrors its skeleton about its own middle.
        def stage_points(saved):
            """The shape's corners and its bones' points, on the stage."""
            skeleton = saved.index("$sk$")
            record = max(i for i in range(skeleton) if saved[i] == "$ns$")
            tx, ty = (float(saved[saved.index(tag, record) + 1]) for tag in ("$x$", "$y$"))
            at = lambda i, dx, dy: (float(saved[i + 4]) + dx, float(saved[i + 6]) + dy)
            corners = [at(i, tx, ty) for i in range(record, skeleton) if saved[i] == "$pl$"]
            bones = []
            for i in range(skeleton, len(saved)):
                if saved[i] == "$bs$":
                    bx, by = at(i, 0, 0)
                elif saved[i] == "$pl$":
                    bones.append(at(i, bx, by))
            return corners, bones
        corners, before = stage_points(open(document, newline="").read().split("\r\n"))
        menu_by_clicks("Objects", "Transforms", "Flip Horizontally")
        check(save_by_keys(document), "Ctrl+S writes the flipped shape")
        _, after = stage_points(open(document, newline="").read().split("\r\n"))
        middle = (min(x for x, _ in corners) + max(x for x, _ in corners)) / 2
        check(len(after) == len(before) > 0 and all(abs(a[0] - (2 * middle - b[0])) < 0.01 and a[1] == b[1]
                                                     for a, b in zip(after, before)),
              f"the flipped shape's bones are mirrored about its middle x = {middle} ({before[:2]} -> {after[:2]})")
        # Centred on the stage, it takes its skeleton the same step.
        corners, before = stage_points(open(document, newline="").read().split("\r\n"))
        menu_by_clicks("Objects", "Transforms", "Center")
        check(save_by_keys(document), "Ctrl+S writes the centred shape")
        moved_corners, after = stage_points(open(document, newline="").read().split("\r\n"))
        step = (moved_corners[0][0] - corners[0][0], moved_corners[0][1] - corners[0][1]) if moved_corners else None
        check(step and step != (0, 0) and len(after) == len(before) > 0
              and all(abs(a[0] - b[0] - step[0]) < 0.01 and abs(a[1] - b[1] - step[1]) < 0.01
                      for a, b in zip(after, before)),
              f"the centred shape's bones take its step {step} ({before[:2]} -> {after[:2]})")
        chord(window, "ctrl+z")
        settle()
        check(save_by_keys(document)
              and stage_points(open(document, newline="").read().split("\r\n")) == (corners, before),
              "Ctrl+Z puts the shape and its bones back where they were")
        click_node(find_node(window_of(read_tree()), **{"class": "Button", "text": "Bones"}))
        again = wait_for(bones_palette, what="Bones shows the bones tools again")
        check(again and moved and again["rect"] == moved["rect"] and moved["rect"] != placed["rect"],
              f"the bones palette opens where it was dragged ({placed['rect']} -> {moved and moved['rect']}, "
              f"again {again and again['rect']})")
        # The palette's line draws a bone joint by joint: saved after Shape
        # body, the document opens again with it beside the skeleton's three.
        if again:
            click_node(find_node(again, id=1463))
            settle()
            for dx, double in ((-30, False), (30, True)):
                x, y = map(int, at_stage((BONED[0] + dx, BONED[1] + 30)))
                xdotool("mousemove", str(x), str(y))
                settle(0.6)
                xdotool("click", "--repeat", "2", "--delay", "80", "1") if double else xdotool("click", "1")
                settle()
            click_node(next(n for w in read_tree()["windows"] if w["visible"] for n in find_nodes(w, id=531)))
            settle()
            check(save_by_keys(document), "Ctrl+S writes the document with the bone drawn")
            opened = subprocess.run([PELLWICK, "save", document, "-o", again_path], env=ENV, timeout=60,
                                    capture_output=True, text=True)
            lines = open(again_path, newline="").read().split("\r\n") if opened.returncode == 0 else []
            check(opened.returncode == 0 and lines.count("$bs$") == 4,
                  f"the document opens again with the bone drawn ({opened.returncode}, {lines.count('$bs$')}) "
                  f"{opened.stderr.strip()[-300:]}")
            # A copy pasted beside the boned shape lies 3 pixels off, and so
            # does each of its bones.
            def skeletons(saved):
                """Per skeleton, in the file's order: its owner's place and its bones' places."""
                found = []
                for s, line in enumerate(saved):
                    if line == "$sk$":
                        record = max(i for i in range(s) if saved[i] == "$ns$")
                        owner = tuple(float(saved[saved.index(tag, record) + 1]) for tag in ("$x$", "$y$"))
                        bones = [(float(saved[i + 4]), float(saved[i + 6])) for i in range(s, len(saved))
                                 if saved[i] == "$bs$"][:int(saved[s + 2])]
                        found.append((owner, bones))
                return sorted(found)
            click_stage(BONED)
            chord(window, "ctrl+c")
            settle()
            chord(window, "ctrl+v")
            settle()
            check(save_by_keys(document), "Ctrl+S writes the pasted copy")
            both = skeletons(open(document, newline="").read().split("\r\n"))
            off = lambda a, b: (round(b[0] - a[0], 3), round(b[1] - a[1], 3))
            check(len(both) == 2 and len(both[0][1]) == len(both[1][1]) == 4
                  and {off(both[0][0], both[1][0])} | {off(a, b) for a, b in zip(both[0][1], both[1][1])} == {(3, 3)},
                  f"the pasted copy and its bones lie (3, 3) off the shape and its bones ({both})")
            # Border Thickness opens on the selected shape's thickness, not on
            # the last one chosen: 4 given to the copy, the drawn shape shows
            # its own again.
            def thickness_shown(pick=None):
                """Border Thickness... opened: the thickness it shows; `pick` chosen and OK, else Escape."""
                if not menu_by_clicks("Objects", "Fill and Border", "Border Thickness..."):
                    return None
                dialog = tree_window("Line Thickness", 10, "Border Thickness... opens Line Thickness")
                combo = find_node(dialog or {}, **{"class": "ComboBox"})
                shown = next((r["label"] for r in (combo or {}).get("rows", []) if r.get("selected")), None)
                if pick is None or combo is None:
                    xdotool("key", "Escape")
                else:
                    click_node(combo)
                    settle()
                    xdotool("key", "Home", *["Down"] * pick, "Return")
                    settle()
                    click_node(find_node(tree_window("Line Thickness", 5) or {}, id=1) or {"rect": [0, 0, 0, 0]})
                window_gone("Line Thickness", 10)
                settle()
                return shown
            saved = open(document, newline="").read().split("\r\n")
            own = saved[saved.index("$ot$", saved.index("$ns$")) + 1]
            thickness_shown(4)
            click_stage(DRAWN)
            shown = thickness_shown()
            check(own != "4" and shown == own, f"Border Thickness opens on the drawn shape's {own}, not the 4 "
                                               f"last chosen ({shown})")
close_without_saving(program, window)

# A list box: the component's own window, its rows of every version.
LIST_BOX_ROWS = ["Look", "Position/size", "Items", "Version", "Skin", "Bevel settings", "Hide scrollbar",
                 "Multiple selection", "Font", "Arrow color", "Background color", "Button color", "Scroll bar color",
                 "Scroll track color", "Selection bar color", "Text color", "Selected text color",
                 "Text background color", "Border color", "Has gradient style", "Has liquid style",
                 "Has shaded style", "Behavior", "On change"]
listed = os.path.join(WORK, "listbox.zev")
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "window", "properties",
                       "listbox.zev"), "rb") as source, open(listed, "wb") as target:
    target.write(source.read())
program, window = open_document(listed)
chord(window, "ctrl+a")
settle()
xdotool("key", "p")
shown = wait_for(lambda t: window_of(t) and window_of(t)["title"].startswith(("List Box", "Object Properties"))
                 and labels_of(t) == LIST_BOX_ROWS, what="the list box shows its own window")
tree = read_tree()
check(shown is not None, f"the list box's window: {window_of(tree) and window_of(tree)['title']!r}, "
                         f"rows {labels_of(tree)}")
check((rows_of(tree).get("Items") or {}).get("value") == "Pear", "its Items row names the list's item")
shown = help_page("list box")
check(shown == "componentprop.htm", f"a component's help is the components' page ({shown})")
# On the Look page a version changed in place enables that version's rows there.
FLASH8_ROWS = ["Bevel settings", "Hide scrollbar", "Multiple selection", "Text background color"]
tabs = find_node(window_of(read_tree()), **{"class": "SysTabControl32"})
look = next((r for r in (tabs or {}).get("rows", []) if r["label"] == "Look"), None)
if check(look is not None, "the list box's window has the Look tab"):
    click_node(look)
    settle()
    before = {label: (rows_of(read_tree()).get(label) or {}).get("disabled") for label in FLASH8_ROWS + ["Skin"]}
    check(all(before.values()), f"Flash 6 on the Look page: the Flash 8 rows and Skin disabled ({before})")
    if choose_in_row(rows_of, "Version", "Flash 8", shown=False):
        after = wait_for(lambda t: (lambda r: r if r.get("Version", {}).get("value") == "Flash 8" else None)(
            rows_of(t)), 10, "the Look page shows Flash 8")
        enabled = {label: not (after or {}).get(label, {}).get("disabled") for label in FLASH8_ROWS + ["Skin"]}
        check(enabled == dict({label: True for label in FLASH8_ROWS}, Skin=False),
              f"Flash 8 on the Look page enables its rows there, Skin stays disabled ({enabled})")
close_without_saving(program, window)

# The components of the test data, one below the other: each its own
# window with the All rows of the HTML5 style. The menu's item height is
# typed, undone, typed again and saved.
COMPONENTS = {
    "slide show": ((96, 240), "Slide Show", ["Look", "Position/size", "Content", "Skin"]),
    "media player": ((96, 280), "Media Player", ["Look", "Position/size", "Video sources", "Effects",
                                                 "CSS3 animation"]),
    "menu": ((96, 320), "Menu", ["Look", "Position/size", "Menu items", "Version", "Skin", "Font",
                                 "Menu item height"]),
    "tree": ((96, 360), "Tree", ["Look", "Position/size", "Tree items", "Version", "Skin", "Font"]),
}
components = os.path.join(WORK, "components.zev")
fixtures = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "document")
with open(os.path.join(fixtures, "components.zev"), "rb") as source, open(components, "wb") as target:
    target.write(source.read())
# The play-list file and the slide picture the document names lie beside it.
for media in ("pics", "media"):
    shutil.copytree(os.path.join(fixtures, media), os.path.join(WORK, media), dirs_exist_ok=True)
placed = render(components, 1, "components")


def open_components():
    """The components document: in the HTML5 style the slide show takes the
    program's own player controls as it loads, with no notice."""
    started = Program(components)
    note = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and (
        w["title"] == "components.zev - Pellwick" or find_node(w, **{"class": "Static"}, text=SKIN_NOTE))), None),
        timeout=30, what="the document shows")
    check(note is None or note["title"] == "components.zev - Pellwick",
          "the slide show's skin is found as the document loads")
    shown = find_window("components.zev - Pellwick", timeout=30)
    if not check(shown is not None, "pellwick components.zev shows its window"):
        started.process.kill()
        print(started.end()[1])
        sys.exit(1)
    settle()
    return started, shown


SKIN_NOTE = "Html5 skin was not successfully attached to slideshow in loading file"
program, window = open_components()
xdotool("mousemove", "1279", "1023")
STAGE = stage_position(screenshot(window, "components-start"), placed)
if STAGE is None:
    sys.exit(1)


def component_window(kind):
    point, word, expected = COMPONENTS[kind]
    click_stage(point)
    if not window_of(read_tree()):
        xdotool("key", "p")
    shown = wait_for(lambda t: window_of(t) and window_of(t)["title"].startswith(word) and labels_of(t) == expected,
                     what=f"the {kind} shows its own window")
    tree = read_tree()
    check(shown is not None, f"the {kind}'s window: {window_of(tree) and window_of(tree)['title']!r}, "
                             f"rows {labels_of(tree)}")
    return shown is not None


def item_height(value):
    return lambda t: rows_of(t).get("Menu item height", {}).get("value") == value


def type_item_height(text, commit=True):
    """The text typed into the row's edit box, then Return unless `commit` is false."""
    click_node(rows_of(read_tree())["Menu item height"])
    settle()
    edit = wait_for(lambda t: find_node(shown_list(t), **{"class": "Edit", "visible": True, "focused": True}),
                    what="the Menu item height row opens its edit box")
    if edit is not None:
        xdotool("key", "ctrl+a")
        if text:
            xdotool("type", text)
        else:
            xdotool("key", "BackSpace")
        if commit:
            xdotool("key", "Return")
        settle()


for kind in COMPONENTS:
    if component_window(kind) and "Version" in COMPONENTS[kind][2]:
        # A kind of one version shows it, not the empty entry.
        version = rows_of(read_tree()).get("Version", {}).get("value")
        check(version == "Flash 9", f"the {kind}'s Version row shows Flash 9 ({version!r})")
        # The menu has a help page of its own; the tree the components' page. Their Version row's
        # empty entry asks nothing.
        if kind in ("menu", "tree"):
            choose("Version", "", shown=False)
            check(not showing("Pellwick"), f"the {kind}'s empty Version entry asks nothing")
            shown = help_page(kind)
            wanted = "menuprop.htm" if kind == "menu" else "componentprop.htm"
            check(shown == wanted, f"the {kind}'s help is {wanted} ({shown})")
# The tree's Tree items row: its "..." opens Tree Contents on the tree's own
# elements; Escape closes it.
if component_window("tree"):
    click_node(rows_of(read_tree())["Tree items"])
    settle()
    dots = wait_for(lambda t: find_node(shown_list(t), **{"class": "Button", "text": "...", "visible": True}),
                    what="Tree items shows its ... button")
    if dots:
        click_node(dots)
    contents = tree_window("Tree Contents", 20, "Tree items' ... opens Tree Contents")
    elements = [r["label"] for r in (find_node(contents, id=1366) or {}).get("rows", [])] if contents else []
    check(elements[:1] == ["root"], f"Tree Contents lists the tree's own elements ({elements})")
    if contents:
        xdotool("key", "Escape")
        check(window_gone("Tree Contents"), "Escape closes Tree Contents")
# The push button without a library clip is the oldest of its three
# versions, whose own border colour and styles can be changed.
click_stage((96, 80))
button = wait_for(lambda t: window_of(t) and window_of(t)["title"].startswith("Push Button") and rows_of(t),
                  what="the push button shows its own window")
button_rows = rows_of(read_tree()) if button else {}
check((button_rows.get("Version") or {}).get("value") == "Flash 6"
      and [label for label in ("Border color", "Has gradient style", "Has shaded style")
           if label in button_rows and not button_rows[label].get("disabled")] == ["Border color", "Has gradient style",
                                                                                    "Has shaded style"],
      f"the plain push button is Flash 6 with its border and style rows ({button_rows})")
if component_window("menu"):
    before = rows_of(read_tree()).get("Menu item height", {}).get("value")
    type_item_height("44")
    check(wait_for(item_height("44")) is not None, f"the menu's item height row shows 44 (was {before})")
    screenshot(find_window("Menu menu", 5) or window, "menu-window")
    # The collapse button leaves the window's title bar; its button brings the window back.
    collapse = find_node(window_of(read_tree()), id=1626)
    if check(collapse is not None, "the window has its collapse button"):
        click_node(collapse)
        bar = wait_for(lambda t: not window_of(t) and next((w for w in t["windows"] if w["visible"] and
                                                           w.get("title") == "Properties"), None),
                       what="the collapse button leaves the Properties title bar")
        expand = find_node(bar, **{"class": "Button"}) if bar else None
        if check(expand is not None, "the title bar has its button"):
            click_node(expand)
            check(wait_for(lambda t: window_of(t) and window_of(t)["title"].startswith("Menu")) is not None,
                  "the title bar's button shows the menu's window again")
    chord(window, "ctrl+z")
    settle()
    check(wait_for(item_height(before)) is not None, f"Ctrl+Z: the item height is {before} again")
    # Typed and left open, then the window dragged by its caption: the move commits the typed value.
    type_item_height("55", commit=False)
    px, py, pw, _ = window_of(read_tree())["rect"]
    xdotool("mousemove", str(px + pw // 2), str(py + 10), "mousedown", "1")
    for step in range(1, 5):
        xdotool("mousemove", str(px + pw // 2 - 15 * step), str(py + 10 + 10 * step))
    xdotool("mouseup", "1")
    settle()
    moved = wait_for(lambda t: window_of(t) and window_of(t)["rect"][:2] != [px, py] and window_of(t)["rect"][:2],
                     what="the caption drags the window")
    kept = wait_for(lambda t: item_height("55")(t) and
                    not find_node(shown_list(t), **{"class": "Edit", "visible": True}))
    check(kept is not None, f"the drag to {moved} closes the edit box and keeps 55 "
                            f"({rows_of(read_tree()).get('Menu item height')})")
    # Below the row's least height: told, and the least height committed.
    type_item_height("5")
    check(answer_message("Value cannot be less than 10", "5 typed as the item height is refused") is not None and
          wait_for(item_height("10")) is not None,
          f"the refused 5 commits the least height, 10 ({rows_of(read_tree()).get('Menu item height')})")
    # Emptied: taken without a word, as a height of 0.
    type_item_height("")
    emptied = wait_for(item_height("0"), 10)
    check(emptied is not None and not showing("Pellwick"),
          f"an emptied item height is taken as 0 ({rows_of(read_tree()).get('Menu item height')})")
    # Typed again and left open: the Look tab takes the typed value over.
    type_item_height("44", commit=False)
    tab("Look")
    check(wait_for(item_height("44")) is not None,
          f"typed again, a switch to the Look tab commits 44 ({rows_of(read_tree()).get('Menu item height')})")
    check(save_by_keys(components), "Ctrl+S writes the menu")
close_without_saving(program, window)
program, window = open_components()
xdotool("mousemove", "1279", "1023")
if component_window("menu"):
    check(wait_for(item_height("44")) is not None, "opened again, the menu's items are 44 pixels high")
# Flash 9 on the push button of this ActionScript 1 movie: Yes makes
# the whole movie ActionScript 3, which brings every component to its
# Flash 9 form; that conversion is no undo step. Flash 6 then asks to take
# the movie back, and No keeps it.
def answer_version_question(question, key):
    asked = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and any(
        question in (n.get("text") or "") for n in find_nodes(w))), None), what=f"the question {question!r}")
    if check(asked is not None, f"the Version row asks {question!r}"):
        settle()
        xdotool("key", key)
        settle()


def flash9(tree):
    return (rows_of(tree).get("Version") or {}).get("value") == "Flash 9"


def flash8(tree):
    return (rows_of(tree).get("Version") or {}).get("value") == "Flash 8"


# Flash 8 on the plain push button stays within ActionScript 1: no question,
# the button bound to its Flash 8 clip, which Ctrl+Z does not unbind.
click_stage((96, 80))
if wait_for(lambda t: window_of(t) and window_of(t)["title"].startswith("Push Button") and rows_of(t),
            what="the push button shows its window again") and choose_in_row(rows_of, "Version", "Flash 8"):
    check(save_by_keys(components), "Ctrl+S saves the Flash 8 push button")
    bound = open(components, "rb").read()
    chord(window, "ctrl+z")
    settle()
    check(flash8(read_tree()), f"Ctrl+Z takes no Version back ({rows_of(read_tree()).get('Version')})")
    os.utime(components, (0, 0))
    check(save_by_keys(components) and open(components, "rb").read() == bound,
          "after Ctrl+Z the saved push button is the Flash 8 one")
    # Flash 6 frees it from the clip again, still without a question.
    if choose_in_row(rows_of, "Version", "Flash 6"):
        check(not showing("Pellwick") and save_by_keys(components) and open(components, "rb").read() != bound,
              "Flash 6 makes the Flash 8 push button the plain one again, the saved bytes with it")
if choose_in_row(rows_of, "Version", "Flash 9", shown=False):
    answer_version_question("Change to a Flash version of 9 or later?", "y")
    check(wait_for(flash9) is not None, f"after Yes the push button is a Flash 9 one ({rows_of(read_tree())})")
    chord(window, "ctrl+z")
    settle()
    check(flash9(read_tree()), f"Ctrl+Z takes no conversion back ({rows_of(read_tree()).get('Version')})")
    if choose_in_row(rows_of, "Version", "Flash 6", shown=False):
        answer_version_question("Change to a Flash version of 8 or earlier?", "n")
        check(wait_for(flash9) is not None, f"No keeps the Flash 9 button ({rows_of(read_tree()).get('Version')})")
close_without_saving(program, window)
finish()
