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
the shown drop-down lacks is a fault. The walk prints its table (entry,
style, opened, help, cancel, undo, result) and fails on any row that is
not right.

Usage: drive_command_walk.py PELLWICK XVFB_DIR WORK_DIR STYLE...
  STYLE: html5, jquery, slideshow or wizards.
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import re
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


def help_page(tree):
    """The page the Help window shows, once loaded: (title, url), or None."""
    window = next((w for w in tree["windows"] if w["title"] == "Help" and w["visible"]), None)
    view = next((n for n in find_nodes(window) if "page" in n), None) if window else None
    page = view["page"] if view else None
    return (page["title"], page["url"]) if page and not page["loading"] and page["url"] else None


def press_help(shown):
    """The dialog's help button pressed: the title of the page the Help
    window shows ("" for a page without one), None when it has no button;
    the Help window is closed again."""
    button = next((b for b in find_nodes(shown, **{"class": "Button", "visible": True})
                   if b["text"].replace("&", "") in ("Help", "?")), None)
    if button is None:
        return None
    click_node(button)
    settle()
    # The title may come a moment after the page has loaded.
    page = wait_for(lambda t: (help_page(t) or ("", ""))[0] and help_page(t), 20) or help_page(read_tree())
    title = page[0] if page else ""
    if page and not title:
        print(f"help of {shown['title']}: a page without a title ({page[1]})")
    gone = lambda t: not any(w["title"] == "Help" and w["visible"] for w in t["windows"])
    if not gone(read_tree()):
        xdotool("key", "Escape")
        settle()
        if not wait_for(gone, 3):
            node = next((w for w in read_tree()["windows"] if w["title"] == "Help" and w["visible"]), None)
            if node:
                x, y, w, h = node["rect"]
                xdotool("mousemove", str(x + w - 16), str(y + 13), "click", "1")
                settle()
                wait_for(gone, 3)
    return title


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
        rows.append((name, style, "-", "-", "-", "-", "plain command", True))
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


def menu_of(window_node):
    return next((n["menu"] for n in find_nodes(window_node) if "menu" in n), [])


def texts(menu, top=True):
    """The entries of a menu, by their texts alone; the Help menu, whose
    entries a switch of style renames, left out."""
    return [(item["text"], texts(item.get("items", []), False)) for item in menu
            if not (top and item["text"].replace("&", "") == "Help")]


def walk_style(style, folder):
    document = os.path.join(folder, f"{style}.zev")
    subprocess.run([PELLWICK, "import", SVG, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
    program, window = open_document(document)
    main = lambda: next((w for w in read_tree()["windows"] if w["title"].endswith("- Pellwick") and w["visible"]),
                        None)
    # The rectangle selected: the commands on a selection are enabled.
    xdotool("mousemove", "1279", "1023")
    stage = stage_position(screenshot(window, f"{style}-start"), render(document, 1, f"{style}-render"))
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
