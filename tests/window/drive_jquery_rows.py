#!/usr/bin/env python3
"""A jQuery Mobile button's attributes in the property window, as a user works them.

The program folder is lent, its button definition given an easing entry
and one of a kind widgets do not know: neither shows a row, and a button
placed new saves both pairs at their defaults.
In the jQuery Mobile style a document holding one button is opened; Ctrl+A
selects the button and P shows its window, "JQuery Button go", with a row for
each choice of the kind. The Icon row's drop-down picks arrow-r (its help
from the definition file shows below the rows), Ctrl+Z puts
none back, the pick again and a Theme by keys. The Action row, scrolled
into view, opens "Button Actions" with its Actions page alone, add and help
the only buttons of the empty button; Go to Page... adds the action, a
second is refused with "The button can have only a single action.", Escape
closes; Ctrl+S saves the one action. A button placed
then by the Objects menu and a drag, its label typed, is named jbtn2 (the
number after the buttons already there); deleted, the next button is jbtn2. A rectangle drawn with
the standard shapes shows the drawn shape's rows of this style. The score's Motion
Script... on a widget is refused. Two containers placed so are contain1 and contain2, a list view
listv1, a tool bar (placed at the page's top at once) tbar1. The page the program
exports from the saved file carries both attributes on the button.

Usage: drive_jquery_rows.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
REGISTRY = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(REGISTRY) as f:
    settings = f.read()
with open(REGISTRY, "w") as f:
    f.write(settings.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             '"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:00001845\n'))

# A lent program folder whose button definition also lists an easing and a
# kind the widgets do not know: neither gets a row, each keeps its pair.
(widgets,) = program_copy_with("program", ("Bin", "Html5", "JQuery Mobile Widgets"))
os.remove(os.path.join(widgets, "button.xml"))
with open(os.path.join(os.environ["PELLWICK_HOME"], "Bin", "Html5", "JQuery Mobile Widgets", "button.xml")) as f:
    definition = f.read()
with open(os.path.join(widgets, "button.xml"), "w") as f:
    f.write(definition.replace('</parameters>',
                               '<parameter title="Ease" type="EasingCombo" default="3">data-ease</parameter>\n'
                               '<parameter title="Odd" type="Spinner" default="7">data-odd</parameter>\n'
                               '</parameters>', 1))

document = os.path.join(WORK, "widgets.zev")
shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "window", "jquery-button.zev"),
            document)
EXPECTED = ["Look", "Position/size", "Label", "Icon", "Icon position", "Inline", "Mini", "Rounded corners", "Shadow",
            "Theme", "Disabled", "Behavior", "Action"]


def window_of(tree):
    return next((w for w in tree["windows"] if w["class"] == "PellwickProperties" and w["visible"]), None)


def shown_list(tree):
    panel = window_of(tree)
    lists = [n for n in find_nodes(panel, **{"class": "PellwickPropertyList"}) if n.get("visible")] if panel else []
    return lists[0] if lists else None


def rows_of(tree):
    shown = shown_list(tree)
    return {r["label"].strip(): r for r in shown.get("rows", [])} if shown else {}


def shows(label, value):
    return wait_for(lambda t: rows_of(t).get(label, {}).get("value") == value,
                    what=f"the {label} row shows {value}") is not None


def open_drop_down(label):
    row = rows_of(read_tree()).get(label)
    if not check(row is not None, f"a {label} row shows"):
        return None
    click_node(row)
    settle()
    combo = wait_for(lambda t: next((c for c in find_nodes(t, **{"class": "ComboBox", "id": 1627, "visible": True})),
                                    None), what=f"a click on {label} shows its drop-down")
    return combo


def choose_by_mouse(label, choice):
    combo = open_drop_down(label)
    if combo is None:
        return False
    x, y, w, h = combo["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + 9), "click", "1")
    settle()
    entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                     for r in n.get("rows", []) if r["label"] == choice), None),
                     what=f"the drop-down lists {choice}")
    if entry is None:
        return False
    click_node(entry)
    settle()
    return shows(label, choice)


program, window = open_document(document)
# The jQuery Mobile style's dock has the first three tabs only.
dock = [b["id"] for bar in find_nodes(read_tree(), id=6258) for b in bar.get("children", [])
        if b["class"] == "PellwickBarButton"]
check(dock == [6261, 6262, 6263], f"the right dock bar's tabs are [6261, 6262, 6263] ({dock})")
chord(window, "ctrl+a")
settle()
xdotool("key", "p")
panel = wait_for(lambda t: window_of(t) and window_of(t)["title"] == "JQuery Button go"
                 and [r for r in rows_of(t)] == EXPECTED, what="P shows the button's own window")
tree = read_tree()
check(panel is not None, f"the button's window: {window_of(tree) and window_of(tree)['title']!r}, "
                         f"rows {list(rows_of(tree))}")
check(rows_of(tree).get("Icon", {}).get("value") == "none", "the Icon row starts at none")
check(rows_of(tree).get("Label", {}).get("value") == "Go", "the Label row shows the caption")
screenshot(find_window("JQuery Button go", 5) or window, "jquery-window")

# The Icon by its drop-down, taken back by Ctrl+Z and picked again.
check(choose_by_mouse("Icon", "arrow-r"), "the Icon row takes arrow-r")
# The picked row's help, from the widget's definition file, shows below the rows.
ICON_HELP = "The picture shown on the button."
described = wait_for(lambda t: find_node(window_of(t), text=ICON_HELP, visible=True), 10)
check(described is not None, f"the Icon row's help shows in the window "
                             f"({[n.get('text') for n in find_nodes(window_of(read_tree()), **{'class': 'Edit'})]})")
chord(window, "ctrl+z")
settle()
check(shows("Icon", "none"), "Ctrl+Z puts the icon back")
check(choose_by_mouse("Icon", "arrow-r"), "the Icon row takes arrow-r again")

# The Theme by keys: in its opened drop-down Down takes the next choice, a.
combo = open_drop_down("Theme")
if combo is not None:
    x, y, w, h = combo["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + 9), "click", "1")
    settle()
    if wait_for(lambda t: next((n for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})), None),
                what="the Theme drop-down opens") is not None:
        xdotool("key", "Down")
        settle()
check(shows("Theme", "a"), "Down in the drop-down picks the a theme")
check(shows("Icon", "arrow-r"), "the Icon row keeps arrow-r")
screenshot(window, "jquery-chosen")


# The Action row, scrolled into view by the wheel (it lies under the list's
# lower edge), opens "Button Actions" with its one page: the empty button
# offers add and help only; Go to Page... adds the action, a second is
# refused, Escape closes the dialog with the document changed.
ACTIONS, ADD, ACTION_LIST = "Button Actions", 1237, 1235


def action_buttons():
    dialog = tree_window(ACTIONS, 5) or {}
    return {n["text"]: n["enabled"] for n in find_nodes(dialog, **{"class": "Button"})}


def add_go_to_page():
    click_node(find_node(tree_window(ACTIONS, 5), id=ADD))
    menu = wait_for(lambda t: next((w for w in t["windows"] if w["class"] == "PellwickMenu" and w["visible"]), None),
                    what="add shows its menu")
    entry = next((r for r in (menu or {}).get("rows", []) if r["label"] == "Go to Page..."), None)
    if check(entry is not None, f"the add menu offers Go to Page... ({[r['label'] for r in (menu or {}).get('rows', [])]})"):
        click_node(entry)
        settle()


listed = shown_list(read_tree())
if listed:
    x, y, w, h = listed["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    for _ in range(5):
        xdotool("click", "5")
    row = wait_for(lambda t: next((r for r in [rows_of(t).get("Action")] if r and r["rect"][1] + r["rect"][3] <= y + h),
                                  None), what="the wheel scrolls the Action row into view")
    if row:
        click_node(row)
        settle()
        xdotool("key", "Return")
opened = tree_window(ACTIONS, 10, "Return on the Action row opens Button Actions")
if check(opened is not None, "the Action row opens Button Actions"):
    pages = [r["label"] for r in (find_node(opened, id=30310) or {}).get("rows", [])]
    check(pages == ["Actions"], f"the dialog has the Actions page alone ({pages})")
    enabled = sorted(t for t, on in action_buttons().items() if on)
    check(enabled == ["add", "help"], f"a button without actions offers add and help only ({enabled})")
    add_go_to_page()
    if check(tree_window("Go to Page", 10) is not None, "Go to Page... asks for the page"):
        click_node(find_node(tree_window("Go to Page", 5), id=1))
        settle()
    add_go_to_page()
    check(answer_message("The button can have only a single action.", "a second action on the button")
          is not None, "a second action is refused")
    actions = [r["label"] for r in (find_node(tree_window(ACTIONS, 5), id=ACTION_LIST) or {}).get("rows", [])]
    check(len(actions) == 1, f"the list keeps the one action ({actions})")
    chord(find_window(ACTIONS, 5), "Escape")
    check(window_gone(ACTIONS, 10), "Escape closes Button Actions")
    check(shows("Action", "yes"), "the Action row says the button has its action")
check(save_by_keys(document), "Ctrl+S saves the widget's attributes")
with open(document, encoding="latin-1") as f:
    saved = f.read()
check(saved.count("$jgp$\n$p$\n0\n") == 1, f"the saved button goes to the first page ({saved.count('$jgp$')})")

# A button placed beside "go" takes the kind's next number, jbtn2; deleted,
# it leaves the number to the next button.
def status(tree):
    return next((str(n.get("text", "")) for w in tree["windows"] if w["title"].endswith("Pellwick")
                 for n in find_nodes(w) if "Object: " in str(n.get("text", ""))), "")


def place_button(label):
    if not check(menu_by_clicks("Objects", "Add jQuery Mobile Widget", "Button"), "the menu places a jQuery button"):
        return ""
    drag_on_stage((40, 40), (12, 6))
    if tree_window("Button Label", timeout=10, what="the new button asks for its label"):
        xdotool("type", label)
        xdotool("key", "Return")
        settle()
    wait_for(lambda t: "Object: jbtn" in status(t), 10)
    return status(read_tree())


close_by_caption("JQuery Button go")
said = place_button("Next")
check("Object: jbtn2 " in said, f"the new button is jbtn2 ({said.strip()[:40]!r})")
xdotool("key", "Delete")
wait_for(lambda t: "Object: jbtn2 " not in status(t), 10)
said = place_button("Back")
check("Object: jbtn2 " in said, f"after its deletion the next button is jbtn2 again ({said.strip()[:40]!r})")
# Saved, the new button keeps the easing's and the odd kind's pairs.
check(save_by_keys(document), "Ctrl+S saves the new button")
with open(document, "rb") as f:
    pairs = re.findall(rb"(data-(?:ease|odd))\r?\n(\d+)\r?\n", f.read())
check(pairs == [(b"data-ease", b"3"), (b"data-odd", b"7")], f"the new button's pairs at their defaults ({pairs})")
# A rectangle drawn in this style shows the drawn shape's rows of the
# jQuery Mobile style: CSS3 animation, no fades, spins, easing, motion path,
# 3D, line style, morphing or bones.
SHAPE_ROWS = ["Look", "Position/size", "Is filled", "Color/fill", "Line width", "Line color", "Is closed", "Effects",
              "Motion script", "CSS3 animation", "Drop shadow", "Behavior", "Is a button", "Is a symbol", "Is a mask",
              "Masking depth"]
rect = palette_button_rect("primitive")
if check(rect is not None, "the Tools palette offers the standard shapes"):
    xdotool("mousemove", str(rect[0] + rect[2] // 2), str(rect[1] + rect[3] // 2), "click", "1")
    settle()
    drag_on_stage((-200, 60), (8, 5))
    # The window shown follows the selection: the new rectangle's.
    wait_for(lambda t: window_of(t) and window_of(t)["title"].startswith("Shape ") and list(rows_of(t)), 10,
             "the window shows the rectangle")
    check(list(rows_of(read_tree())) == SHAPE_ROWS, f"the rectangle's rows ({list(rows_of(read_tree()))})")
    close_by_caption(window_of(read_tree())["title"] if window_of(read_tree()) else "")
# Each kind counts its own the same way: the first container is contain1,
# the next contain2; the first list view listv1, the first tool bar tbar1
# (a bar takes the page's top at once, without a drag).
for entry, name, at in (("ControlGroup", "contain1", (40, 120)), ("ControlGroup", "contain2", (80, 120)),
                        ("ListView", "listv1", (120, 120)), ("Toolbar (Header or Footer)", "tbar1", None)):
    if not check(menu_by_clicks("Objects", "Add jQuery Mobile Widget", entry), f"the menu places a {entry}"):
        break
    if at:
        drag_on_stage(at, (20, 20))
    shown = wait_for(lambda t: f"Object: {name} " in status(t), 10)
    check(shown is not None, f"the new {entry} is {name} ({status(read_tree()).strip()[:40]!r})")
    panel = window_of(read_tree())
    close_by_caption(panel["title"] if panel else "")
# The score's Motion Script... on the widget (the top row) says it is not for widgets.
if check(score_effect_entry("Motion Script..."), "the score's add menu offers Motion Script... for the widget"):
    check(answer_message("Motion scripts can't be appled to jQuery Mobile widgets.", "Motion Script... on jbtn2")
          is not None, "Motion Script... on a jQuery widget is refused")
close_without_saving(program, window)

page = os.path.join(WORK, "page", "index.html")
os.makedirs(os.path.dirname(page), exist_ok=True)
run = subprocess.run([PELLWICK, "export", document, "--html5", "--style", "pages", "-o", page], env=ENV,
                     timeout=120, capture_output=True, text=True)
check(run.returncode == 0, f"the saved document exports ({run.stderr.strip()[-300:]})")
html = open(page).read() if os.path.exists(page) else ""
at = html.find('id="go"')
tag = html[at:html.find(">", at)] if at >= 0 else ""
check('data-icon="arrow-r"' in tag and 'data-theme="a"' in tag, f"the page's button carries both ({tag!r})")
finish()
