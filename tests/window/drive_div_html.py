#!/usr/bin/env python3
"""A div element's own HTML, edited in "Html Content for Div Element".

In the HTML5 key-frame style, Objects > Add Component > Div Element with
Custom Html and a drag on the stage place a div, which shows its window, "Div"
and its name in the caption, five rows on All and none on Behavior; the
"Html inside Div" row's "..." opens the editor, made larger (the text
stretches, OK and Cancel keep to the corner), where two lines are typed
and OK is clicked. The editor opened again, at that size, scrolls sideways
for a long line (its bar dragged and clicked) and down for many, and cancelled after typing keeps them.
Ctrl+S saves; the page the program exports from the saved file shows
both lines in Chromium. A second div placed the same way is div2. Last, the div made a button (Objects > Convert to
Button) with the property window closed opens it for the button, and the div
selected in the button's Up state shows its CSS3 animation row off.

Usage: drive_div_html.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev CLIENTS_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
from window_driver import popups  # noqa: E402

PELLWICK, XVFB_DIR, WORK, STEPS, CLIENTS = sys.argv[1:6]
start(PELLWICK, XVFB_DIR, WORK)
EDITOR = "Html Content for Div Element"


def window_of(tree, title=None):
    return next((w for w in tree["windows"] if w["class"] == "PellwickProperties" and w["visible"]
                 and (title is None or w["title"].startswith(title))), None)


def rows_of(panel):
    lists = [n for n in find_nodes(panel, **{"class": "PellwickPropertyList"}) if n.get("visible")] if panel else []
    return {r["label"].strip(): r for r in lists[0].get("rows", [])} if lists else {}


def open_editor():
    """The property window's "Html inside Div" row, then its "...": the editor's node, or None."""
    panel = wait_for(lambda t: window_of(t), what="the div's property window shows")
    row = rows_of(panel).get("Html inside Div") if panel else None
    if not check(row is not None, f"the div's window has its Html row ({list(rows_of(panel))})"):
        return None
    click_node(row)
    settle()
    dots = wait_for(lambda t: find_node(window_of(t), **{"class": "Button", "text": "...", "visible": True}),
                    what="the Html row shows its ... button")
    if dots is None:
        return None
    click_node(dots)
    return tree_window(EDITOR, timeout=20, what="... opens the div's editor")


def editor_scroll(tree):
    """The editor's text scrolled: [pixels across, first line shown], or None."""
    shown = next((w for w in tree["windows"] if w["title"] == EDITOR and w["visible"]), None)
    text = find_node(shown, id=30186) if shown else None
    return text.get("scroll") if text else None


def menu_keys_to(*path):
    """The menu bar's entry by keys: F10, Right to the first name, then Down
    to each next name, Right into its submenu, Return on the last."""
    tree = read_tree()
    bar = [w for w in find_nodes(tree) if "menu" in w]
    items = bar[0]["menu"] if bar else []
    tops = [i["text"] for i in items]
    if not check(path[0] in tops, f"the menu bar has {path[0]} ({tops})"):
        return False
    xdotool("key", "F10")
    settle()
    for _ in range(tops.index(path[0])):
        xdotool("key", "Right")
        settle()
    items = items[tops.index(path[0])]["items"]
    for depth, name in enumerate(path[1:]):
        texts = [i["text"] for i in items]
        if not check(name in texts, f"the menu has {name} ({texts})"):
            xdotool("key", "Escape", "Escape", "Escape")
            return False
        for _ in range(len(texts) + 2):
            menu = next((p for p in popups() if menu_labels(p) == [t for t in texts if t]), None)
            if menu and any(r["label"] == name and r["selected"] for r in menu["rows"]):
                break
            xdotool("key", "Down")
            settle()
        last = depth == len(path) - 2
        xdotool("key", "Return" if last else "Right")
        settle()
        items = items[texts.index(name)].get("items", [])
    return True


document = os.path.join(WORK, "div.zev")
shutil.copy(STEPS, document)
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
settle()

check(menu_keys_to("Objects", "Add Component", "Div Element with Custom Html"), "the menu places a div")
left, top = drag_on_stage((60, 60), (15, 8))
# Its window opens by itself: "Div" and its name in the caption; each tab's
# rows, none on Behavior.
panel = wait_for(lambda t: window_of(t), what="the div's property window shows")
title = panel["title"] if panel else ""
check(title == "Div div1", f"the caption is Div and the div's name ({title!r})")
pages = {}
for name in ("Look", "Effects", "Behavior", "All"):
    tabs = find_node(window_of(read_tree()), **{"class": "SysTabControl32"})
    row = next((r for r in (tabs or {}).get("rows", []) if r["label"] == name), None)
    if check(row is not None, f"the window has the {name} tab"):
        click_node(row)
        settle()
    pages[name] = list(rows_of(window_of(read_tree())))
check(pages == {"Look": ["Position/size", "Html inside Div"], "Effects": ["CSS3 animation"], "Behavior": [],
                "All": ["Look", "Position/size", "Html inside Div", "Effects", "CSS3 animation"]},
      f"the div's tabs hold its rows ({pages})")
editor = open_editor()
size = None
if editor:
    settle()
    # Made larger by the window manager's way: the text stretches, OK and
    # Cancel keep to the bottom right; the next opening has that size.
    before = {i: find_node(editor, id=i)["rect"] for i in (30186, 1, 2)}
    found = find_window(EDITOR, 5)
    if found:
        xdotool("windowsize", found, str(editor["rect"][2] + 120), str(editor["rect"][3] + 80))
    grown = wait_for(lambda t: (lambda w: w if w and w["rect"][2] >= editor["rect"][2] + 100 else None)(
        next((w for w in t["windows"] if w["title"] == EDITOR and w["visible"]), None)), what="the editor grows")
    if grown:
        size = grown["rect"][2:]
        after = {i: find_node(grown, id=i)["rect"] for i in (30186, 1, 2)}
        dw, dh = size[0] - editor["rect"][2], size[1] - editor["rect"][3]
        check(after[30186][2:] == [before[30186][2] + dw, before[30186][3] + dh],
              f"the text stretches with the editor ({before[30186]} -> {after[30186]}, by {dw} x {dh})")
        check(all(after[i][2:] == before[i][2:] and after[i][0] - grown["rect"][0] == before[i][0] - editor["rect"][0] + dw
                  and after[i][1] - grown["rect"][1] == before[i][1] - editor["rect"][1] + dh for i in (1, 2)),
              f"OK and Cancel keep to the bottom right ({before[1]}, {before[2]} -> {after[1]}, {after[2]})")
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "10", "<p id=\"one\">One</p>")
    xdotool("key", "Return")
    xdotool("type", "--delay", "10", "<p id=\"two\">Two</p>")
    settle()
    click_node(find_node(tree_window(EDITOR), id=1))
    window_gone(EDITOR)
    settle()
# Typed and cancelled: the text stays as it was.
editor = open_editor()
if editor and size:
    check(editor["rect"][2:] == size, f"the editor opens again at the size it was left ({editor['rect']}, {size})")
if editor:
    node = find_node(editor, id=30186)
    shown = node.get("text", "") if node else ""
    check(shown.replace("\r\n", "\n") == "<p id=\"one\">One</p>\n<p id=\"two\">Two</p>",
          f"the editor opens on the two lines ({shown!r})")
    # A long line scrolls the text sideways, many lines scroll it down;
    # Ctrl+Home brings back the start.
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "2", "gone " + "<b>long</b> " * 30)
    scrolled = wait_for(lambda t: (lambda s: s if s and s[0] > 0 else None)(editor_scroll(t)),
                        what="a long line scrolls the editor sideways")
    check(scrolled is not None and scrolled[1] == 0, f"a long line scrolls sideways only ({scrolled})")
    # The long line shows a bar below the text, its thumb moved on with the
    # caret; the thumb dragged to the left end shows the line's start, a
    # click on the right arrow moves on again.
    bar = (find_node(tree_window(EDITOR), id=30186) or {}).get("hbar")
    if check(bar is not None and bar.get("thumb"), f"the long line shows a horizontal scroll bar ({bar})"):
        box, thumb = bar["rect"], bar["thumb"]
        check(thumb[0] > box[0] + box[3], f"its thumb has moved on with the caret ({bar})")
        y = box[1] + box[3] // 2
        xdotool("mousemove", str(thumb[0] + thumb[2] // 2), str(y), "mousedown", "1")
        for x in (thumb[0] // 2 + box[0] // 2, box[0]):
            xdotool("mousemove", str(x), str(y))
        xdotool("mouseup", "1")
        dragged = wait_for(lambda t: (lambda s: s if s and s[0] == 0 else None)(editor_scroll(t)),
                           what="dragging the thumb scrolls the editor back")
        check(dragged == [0, 0], f"the thumb dragged left shows the line's start ({dragged})")
        xdotool("mousemove", str(box[0] + box[2] - box[3] // 2), str(y), "click", "1")
        stepped = wait_for(lambda t: (lambda s: s if s and s[0] > 0 else None)(editor_scroll(t)),
                           what="the right arrow scrolls the editor on")
        check(stepped is not None and stepped[1] == 0, f"a click on the right arrow scrolls sideways ({stepped})")
    xdotool("key", *["Return"] * 40)
    scrolled = wait_for(lambda t: (lambda s: s if s and s[1] > 0 else None)(editor_scroll(t)),
                        what="many lines scroll the editor down")
    check(scrolled is not None and scrolled[0] == 0, f"at a line's start the editor is back at the left ({scrolled})")
    xdotool("key", "ctrl+Home")
    scrolled = wait_for(lambda t: (lambda s: s if s == [0, 0] else None)(editor_scroll(t)),
                        what="Ctrl+Home scrolls the editor back")
    check(scrolled == [0, 0], f"Ctrl+Home shows the start again ({scrolled})")
    click_node(find_node(tree_window(EDITOR), id=2))
    window_gone(EDITOR)
    settle()
xdotool("mousemove", "--window", window, "200", "700", "click", "1")
settle()
check(save_by_keys(document), "Ctrl+S saves the document")
saved = open(document, encoding="latin-1").read().replace("\r\n", "\n")
check("<p id=\"two\">Two</p>" in saved and "gone" not in saved, "the saved file holds the div's HTML, not the cancelled text")

# The page exported from the saved file shows both lines.
site = os.path.join(WORK, "site")
os.makedirs(site, exist_ok=True)
run = subprocess.run([PELLWICK, "export", document, "--html5", "-o", os.path.join(site, "div.html")], env=ENV,
                     capture_output=True, text=True, timeout=300, check=False)
check(run.returncode == 0, f"the saved document exports ({run.stderr.strip()})")
batch = os.path.join(WORK, "pages.json")
with open(batch, "w", encoding="utf-8") as f:
    json.dump({"root": site, "pages": [{"page": "div.html", "ready": "document.readyState == 'complete'",
                                          "steps": [{"eval": "[document.getElementById('one') && "
                                                     "document.getElementById('one').textContent, "
                                                     "document.getElementById('two') && "
                                                     "document.getElementById('two').textContent]"}]}]}, f)
played = subprocess.run(["node", os.path.join(CLIENTS, "html5-run.mjs"), "--batch", batch, "--timeout", "60000"],
                        env=ENV, capture_output=True, text=True, timeout=200, check=False)
try:
    report = json.loads(played.stdout)
except ValueError:
    report = {"pages": [{"results": [], "errors": [played.stderr.strip()[-400:]]}]}
results = report["pages"][0].get("results", []) if report.get("pages") else []
check(results == [["One", "Two"]], f"Chromium shows both lines of the div ({results} {report.get('pages')})")

# A second div takes the next free div name.
if check(menu_keys_to("Objects", "Add Component", "Div Element with Custom Html"), "the menu places a second div"):
    drag_on_stage((-200, -140), (10, 5))
    second = wait_for(lambda t: (window_of(t) or {}).get("title") == "Div div2", 10)
    check(second is not None, f"the second div is div2 ({(window_of(read_tree()) or {}).get('title')!r})")

# The div made a button and selected in the button's Up state: its CSS3
# animation rows are off there, a button's movie playing no CSS3 effects.
xdotool("mousemove", str(left + 60), str(top + 32), "click", "1")
settle()
# Closed first: the new button opens the window by itself.
xdotool("key", "p")
wait_for(lambda t: window_of(t) is None, what="P closes the property window")
if check(menu_keys_to("Objects", "Convert to Button"), "Objects > Convert to Button makes the div a button"):
    made = wait_for(lambda t: (window_of(t) or {}).get("title"), what="the new button shows its property window")
    check(made is not None and "btn1" in made, f"the window shows the new button ({made!r})")
    xdotool("mousemove", str(left + 60), str(top + 32), "click", "1")
    settle()
    if check(menu_keys_to("Objects", "Edit Button States..."), "Objects > Edit Button States... opens its states"):
        xdotool("key", "ctrl+a")
        settle()
        # The property window, open since the conversion, follows the selection.
        panel = wait_for(lambda t: window_of(t, "Div"), what="the div's window in the button's Up state")
        css = rows_of(panel).get("CSS3 animation") if panel else None
        check(css is not None and css.get("disabled"), f"its CSS3 animation row is off ({css})")
close_without_saving(program, window)
finish()
