#!/usr/bin/env python3
"""A walk over the menus of the styles a user can enter, entry by entry.

For each style named on the command line the program starts in it on a
document of a rectangle, selected, and a text. Every menu entry that opens
a window ("..." at its end) is chosen by clicks: what it opens must show,
its Help button is noted, and Escape (or its Cancel or Close button) must
close it again; after each menu the saved document equals the one saved
before it. Entries that are disabled are noted as such, as are those the
shown drop-down leaves out; the others (plain commands) are listed as not
walked. The walk prints its table (entry,
style, opened, help, cancel, undo, result) and fails on any row that is not
right.

Usage: drive_command_walk.py PELLWICK XVFB_DIR WORK_DIR STYLE...
  STYLE: html5, jquery, slideshow or wizards.
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
STYLES = {"html5": 6196, "jquery": 6213, "slideshow": 33375, "wizards": 779}
# What leaves the program or replaces its document is not walked.
LEFT_OUT = {"Exit", "New", "Open...", "Close", "Recent Files"}
# Entries that start a stage tool rather than open a window.
TOOLS = {"Reposition Movie Frame...", "Add Static Text..."}

class Rows(list):
    def append(self, row):
        print("row: " + " | ".join(row[:7]), flush=True)
        super().append(row)


rows = Rows()  # (entry, style, opened, help, cancel, undo, result, right)


def dialogs(tree, before):
    """The visible top-level windows that were not there before (menus left out)."""
    return [w for w in tree["windows"] if w["visible"] and w["class"] not in ("PellwickMenu", "tooltips_class32")
            and (w["title"], w["class"]) not in before]


def open_by_clicks(path):
    """F10, Right to the top entry, pointer over each submenu, a click on the last."""
    xdotool("mousemove", "1279", "1023")
    settle()
    xdotool("key", "F10")
    settle()
    for _ in range(12):
        if any(r["label"].strip() == path[1] for m in shown_menus(read_tree()) for r in m["rows"]):
            break
        xdotool("key", "Right")
        settle()
    for depth, label in enumerate(path[1:]):
        row = wait_for(lambda t: next((r for w in shown_menus(t) for r in w["rows"] if r["label"].strip() == label),
                                      None), 1)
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
                        2):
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


def walk_style(style, folder):
    document = os.path.join(folder, f"{style}.zev")
    subprocess.run([PELLWICK, "import", SVG, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
    program, window = open_document(document)
    main = lambda: next((w for w in read_tree()["windows"] if w["title"].endswith("- Pellwick") and w["visible"]),
                        None)
    # The rectangle selected: the commands on a selection are enabled.
    xdotool("mousemove", "1279", "1023")
    stage = stage_position(screenshot(window, f"{style}-start"), render(document, 1, f"{style}-render"))
    if check(stage is not None, f"{style}: the stage shows the document"):
        xdotool("mousemove", str(stage[0] + 160), str(stage[1] + 125), "click", "1")
        settle()
    check(save_by_keys(document), f"{style}: Ctrl+S saves the walk's document")
    original = open(document, "rb").read()
    menu = next((n["menu"] for n in find_nodes(main()) if "menu" in n), [])
    for top in menu:
        walked = False
        for path, item in entries(top.get("items", []), (top["text"],)):
            name = " > ".join(path)
            if path[-1] in LEFT_OUT or "User Interface Style" in name or path[0] == "Help":
                continue
            if not item["enabled"]:
                rows.append((name, style, "-", "-", "-", "-", "disabled", True))
                continue
            if not path[-1].endswith("..."):
                rows.append((name, style, "-", "-", "-", "-", "not walked", True))
                continue
            tree = read_tree()
            before = {(w["title"], w["class"]) for w in tree["windows"] if w["visible"]}
            if not open_by_clicks(path):
                # Listed in the window tree's menu but not in the drop-down shown.
                rows.append((name, style, "no", "-", "-", "-", "not in the shown drop-down", True))
                continue
            walked = True
            shown = wait_for(lambda t: (dialogs(t, before) or [None])[0], 5)
            if not shown and path[-1] in TOOLS:
                xdotool("key", "Escape")
                settle()
                rows.append((name, style, "a stage tool", "-", "-", "-", "ok", True))
                continue
            if not shown:
                rows.append((name, style, "no", "-", "-", "-", "nothing opened", False))
                continue
            has_help = any(find_node(shown, text=text, **{"class": "Button"}) is not None for text in ("Help", "?"))
            buttons = [b["text"] for b in find_nodes(shown, **{"class": "Button", "visible": True}) if b["text"]]
            closed = close_window(shown["title"], shown["class"], path)
            # Whatever else it left (a message after it) goes the same way.
            for extra in dialogs(read_tree(), before)[:3]:
                closed = close_window(extra["title"], extra["class"]) and closed
            rows.append((name, style, shown["title"] or shown["class"], "yes" if has_help else "-",
                         "closed" if closed else "stays", "-", "ok" if closed else f"does not close {buttons[:6]}", closed))
            if not closed:
                break
        if walked:
            xdotool("mousemove", "--window", window, "5", "300")
            save_by_keys(document)
            same = open(document, "rb").read() == original
            rows.append((f"{top['text']} (saved after its entries)", style, "-", "-", "unchanged" if same else
                         "CHANGED", "-", "ok" if same else "cancel changed the document", same))
    close_without_saving(program, window)


for style in sys.argv[4:]:
    folder = os.path.join(WORK, style)
    start(PELLWICK, XVFB_DIR, folder, settings={"nSkillLevel": STYLES[style]})
    SVG = os.path.join(folder, "walk.svg")
    with open(SVG, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">'
                '<rect x="100" y="80" width="120" height="90" fill="#3366cc"/>'
                '<text x="220" y="250" font-size="30" fill="#000000">Walk</text></svg>')
    walk_style(style, folder)

width = max(len(r[0]) for r in rows) if rows else 10
print(f"{'entry':{width}}  {'style':9}  {'opened':28}  help  cancel     undo  result")
for entry, style, opened, has_help, cancel, undo, result, right in rows:
    print(f"{entry:{width}}  {style:9}  {opened[:28]:28}  {has_help:4}  {cancel:9}  {undo:4}  {result}")
for entry, style, *_rest, result, right in rows:
    check(right, f"{style}: {entry}: {result}")
finish()
