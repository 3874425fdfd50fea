#!/usr/bin/env python3
"""A jQuery Mobile list view's widgets edited in "Content of ...".

In the jQuery Mobile style a document holding a header toolbar and a list
view of one button ("Apple") is opened. The toolbar, clicked above the
movie, is selected at the movie's width and its own height, although the
copy stores it narrower. A click on the list view and P show
its window; the Content row's "..." opens the editor, whose add menu offers
only Button. Pear is added by the menu and its caption question, "up" moves
it first, Apple is selected and renamed Quince through its own window's
Label row; its Icon and Mini drop-downs go to Quince alone; its Action row
opens its Button Actions; its window's close box closes it, the editor staying.
A text input, a check box and a radio box placed
from the widgets drawer ask their captions when placed and again from their
rows; the text input's text may be emptied. A navbar placed from the
Objects menu takes buttons One and Two in its Content editor. Ctrl+S saves;
the page the program exports from the saved file holds the widgets in that
order, and its navbar marks One, the first page's item, active, as
Chromium shows it.
The copy's font lacks the "A" and the "l" of Apple, which the program makes
again when the document opens: a Ctrl+S straight after opening saves them as
they were (the "l", of one contour, without a closing point).
(While the editor's property window is open the program does not go idle,
so the waits after clicks in it are short; each step waits for the tree.)

Usage: drive_widget_groups.py PELLWICK XVFB_DIR WORK_DIR CLIENTS_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, CLIENTS = sys.argv[1:5]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
REGISTRY = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(REGISTRY) as f:
    settings = f.read()
with open(REGISTRY, "w") as f:
    f.write(settings.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             '"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:00001845\n'))

document = os.path.join(WORK, "groups.zev")
shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "window", "jquery-groups.zev"),
            document)
# The font of the copy lacks its "A" and its "l" (an outline of one
# contour): the program outlines them again as the document opens, before
# any window shows it, and the save must hold them as they were.
with open(document, encoding="latin-1") as f:
    lines = f.read().split("\n")


OUTLINE_TAGS = {"$p$", "$l$", "$cp$", "$w$", "$y1$", "$y2$", "$nv$", "$pl$", "$ps$", "$x$", "$y$", "$xc$", "$yc$"}


def glyph_at(lines, letter):
    """Where the font's outline of the letter starts and ends."""
    start = next(i for i, line in enumerate(lines) if line == "$gs$" and lines[i + 3:i + 5] == ["$l$", str(ord(letter))])
    return start, next(i for i in range(start + 1, len(lines)) if lines[i].startswith("$") and lines[i] not in OUTLINE_TAGS)


def glyph_lines(lines, letter):
    """The letter's outline, without the line of its place in the font."""
    start, end = glyph_at(lines, letter)
    return lines[start + 3:end]


OUTLINES = {letter: glyph_lines(lines, letter) for letter in "Al"}
for letter in OUTLINES:
    del lines[slice(*glyph_at(lines, letter))]
# The toolbar's stored width (300, the movie's) made narrower: it is drawn
# and measured across the movie all the same.
bar = lines.index("$jqt$")
assert lines[bar + 1:bar + 3] == ["$w$", "300"]
lines[bar + 2] = "120"
with open(document, "w", encoding="latin-1") as f:
    f.write("\n".join(lines))
ADD, DELETE, UP, DOWN, EDIT, LIST = 1237, 1236, 1238, 1239, 1240, 1235


def window_of(tree, title=None):
    return next((w for w in tree["windows"] if w["class"] == "PellwickProperties" and w["visible"]
                 and (title is None or w["title"].startswith(title))), None)


def rows_of(panel):
    lists = [n for n in find_nodes(panel, **{"class": "PellwickPropertyList"}) if n.get("visible")] if panel else []
    return {r["label"].strip(): r for r in lists[0].get("rows", [])} if lists else {}


def open_row_editor(title, label, opened):
    """The row of the window `title` clicked, then its "..." button: the window `opened`, or None."""
    panel = wait_for(lambda t: window_of(t, title), what=f"the window {title} shows")
    row = rows_of(panel).get(label) if panel else None
    if not check(row is not None, f"{title} has a {label} row ({list(rows_of(panel))})"):
        return None
    click_node(row)
    settle(timeout=5)
    dots = wait_for(lambda t: find_node(window_of(t, title), **{"class": "Button", "text": "...", "visible": True}),
                    what=f"{label} shows its ... button")
    if dots is None:
        return None
    click_node(dots)
    return tree_window(opened, timeout=20, what=f"{label}'s ... opens {opened}")


def choose(title, label, choice):
    """The row's drop-down in the window `title` opened by clicks, `choice` clicked; the row then shows it."""
    row = rows_of(window_of(read_tree(), title)).get(label)
    if not check(row is not None, f"{title} has a {label} row ({list(rows_of(window_of(read_tree(), title)))})"):
        return False
    click_node(row)
    settle(timeout=5)
    combo = wait_for(lambda t: find_node(t, **{"class": "ComboBox", "id": 1627, "visible": True}),
                     what=f"a click on {label} shows its drop-down")
    if combo is None:
        return False
    x, y, w, h = combo["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + 9), "click", "1")
    settle(timeout=5)
    entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                     for r in n.get("rows", []) if r["label"] == choice), None),
                     what=f"the drop-down lists {choice}")
    if entry is None:
        return False
    click_node(entry)
    settle(timeout=5)
    return wait_for(lambda t: rows_of(window_of(t, title)).get(label, {}).get("value") == choice,
                    what=f"the {label} row shows {choice}") is not None


def listed(title):
    box = find_node(tree_window(title, timeout=5), id=LIST)
    return [r["label"] for r in (box or {}).get("rows", [])]


def answer(question, text):
    """The caption question `question`: its text replaced by `text`, then Return."""
    prompt = tree_window(question, timeout=20, what=f"{question} is asked")
    if prompt is None:
        return False
    settle(timeout=5)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", text)
    xdotool("key", "Return")
    return window_gone(question)


def add(title, entry, offered, caption):
    """"add", the menu's entry (the menu must offer `offered`), the caption."""
    click_node(find_node(tree_window(title, timeout=10), id=ADD))
    menu = wait_for(lambda t: next((w for w in t["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                    and w.get("rows")), None), what="add shows its menu")
    labels = [r["label"] for r in menu["rows"] if r["label"]] if menu else None
    if not check(labels == offered, f"{title}'s add menu offers {offered} ({labels})"):
        xdotool("key", "Escape")
        return False
    click_node(next(r for r in menu["rows"] if r["label"] == entry))
    settle(timeout=5)
    if not check(answer("Button Label", caption), f"the new button is called {caption}"):
        return False
    return wait_for(lambda t: any(caption in label for label in listed(title)),
                    what=f"{title} lists {caption}") is not None


def click_in(title, control):
    click_node(find_node(tree_window(title, timeout=10), id=control))
    settle(timeout=5)


def editor_waits(busy):
    """While the window `busy` is open, the editor's delete, move and add do nothing."""
    before = listed(LIST_EDITOR)
    for control in (DELETE, DOWN, ADD):
        click_node(find_node(tree_window(LIST_EDITOR, timeout=5), id=control))
        settle(timeout=5)
    tree = read_tree()
    check(listed(LIST_EDITOR) == before and showing(busy)
          and not any(w["class"] == "PellwickMenu" and w["visible"] for w in tree["windows"]),
          f"the editor waits while {busy} is open ({before} -> {listed(LIST_EDITOR)})")


def stage_point(dx, dy):
    stage = find_node(read_tree(), **{"class": "PellwickStage"})
    x, y, w, h = stage["rect"]
    return str(x + w // 2 + dx), str(y + h // 2 + dy)


def select(dx, dy, title):
    """The property window opened (P, nothing selected), then a click on the stage that far from its middle:
    the window follows with `title`. (P with a group alone selected would ask for one of its members.)"""
    if not window_of(read_tree()):
        xdotool("key", "p")
        wait_for(lambda t: window_of(t), what="P shows the property window")
    xdotool("mousemove", *stage_point(dx, dy), "click", "1")
    settle()
    return check(wait_for(lambda t: window_of(t, title), what=f"{title} shows") is not None,
                 f"the click shows {title} ({[w['title'] for w in read_tree()['windows'] if w['visible']]})")


program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
if check(save_by_keys(document), "Ctrl+S saves the document as it opened, with the outlines made again"):
    with open(document, encoding="latin-1") as f:
        saved = f.read().split("\n")
    for letter, outline in OUTLINES.items():
        check(glyph_lines(saved, letter) == outline,
              f"the {letter} made again is the outline it was ({len(glyph_lines(saved, letter))} lines)")



def selection_status():
    """The status bar's "Selection: ..." text."""
    main = next((w for w in read_tree()["windows"] if w["title"].endswith(" - Pellwick")), None)
    return next((n["text"] for n in find_nodes(main or {}) if "Selection:" in (n.get("text") or "")), "")


# The header toolbar above the movie: selected, it measures the movie's width.
if select(0, -122, "JQuery Toolbar"):
    status = selection_status()
    check("Selection: (0.0, -45.0) x (300.0, 0.0)" in status and "W=300.0" in status and "H=45.0" in status,
          f"the toolbar spans the movie, 300 by 45 ({status.strip()})")

# The list view, left of the middle of the movie (it takes the width of its button).
LIST_WINDOW, LIST_EDITOR = "JQuery ListView", "Content of ListView fruit"
if select(-50, 12, LIST_WINDOW) and open_row_editor(LIST_WINDOW, "Content", LIST_EDITOR):
    add(LIST_EDITOR, "Button", ["Button"], "Pear")
    check(wait_for(lambda t: window_of(t, "JQuery Button"), what="the new button's window") is not None,
          "the added button's own window shows")
    click_in(LIST_EDITOR, UP)
    labels = listed(LIST_EDITOR)
    check(len(labels) == 2 and "Pear" in labels[0] and "Apple" in labels[1], f"up moves Pear first ({labels})")
    # Apple selected and its caption asked again through its own window.
    box = find_node(tree_window(LIST_EDITOR, timeout=5), id=LIST)
    click_node(box["rows"][1])
    settle(timeout=5)
    click_in(LIST_EDITOR, EDIT)
    if open_row_editor("JQuery Button", "Label", "Button Label"):
        # A label may not be blank: OK with an empty text keeps the question open.
        question = tree_window("Button Label", timeout=20)
        text = find_node(question, id=1076) if question else None
        check(text is not None and text.get("text") == "Apple", f"the question starts from the label ({text})")
        editor_waits("Button Label")
        settle(timeout=5)
        xdotool("key", "ctrl+a")
        xdotool("key", "BackSpace")
        ok = find_node(question, id=1) if question else None
        if check(ok is not None, "the question has OK"):
            click_node(ok)
        refused = tree_window("Pellwick", timeout=20, what="a blank label is refused")
        if refused and check(find_node(refused, text="Blank string is not allowed") is not None,
                             "the refusal says why"):
            xdotool("key", "Return")
            settle(timeout=5)
        check(showing("Button Label"), "the question stays open after the refusal")
        check(answer("Button Label", "Quince"), "the caption question closes")
    check(wait_for(lambda t: any("Quince" in label for label in listed(LIST_EDITOR)),
                   what="the list renames") is not None, f"the list shows Quince ({listed(LIST_EDITOR)})")
    # The member's own choice rows go to the editor, not the main window: the
    # icon and Mini land on Quince alone (checked in the page).
    check(choose("JQuery Button", "Icon", "arrow-r"), "Quince's Icon row takes arrow-r")
    check(choose("JQuery Button", "Mini", "true"), "Quince's Mini row takes true")
    # The button's Action row (its window's Behavior tab) opens its actions.
    child = window_of(read_tree(), "JQuery Button")
    tabs = find_node(child, **{"class": "SysTabControl32"}) if child else None
    tab = next((r for r in (tabs or {}).get("rows", []) if r["label"] == "Behavior"), None)
    if check(tab is not None, "the button's window has the Behavior tab"):
        click_node(tab)
        settle(timeout=5)
        if open_row_editor("JQuery Button", "Action", "Button Actions"):
            screenshot(window, "button-actions")
            editor_waits("Button Actions")
            xdotool("key", "Escape")
            check(window_gone("Button Actions"), "Escape closes the button's actions")
    # The member's window closes by its close box; the editor that owns it stays (the main
    # window's own property window still follows the stage below).
    child = window_of(read_tree(), "JQuery Button")
    if check(child is not None and close_by_caption(child["title"]), "the member's window closes by its close box"):
        check(showing(LIST_EDITOR), "the editor stays open")
    screenshot(window, "list-editor")
    # The keys go back to the editor: a click on its list.
    box = find_node(tree_window(LIST_EDITOR, timeout=5), id=LIST)
    click_node(box["rows"][0])
    settle(timeout=5)
    xdotool("key", "Escape")
    check(window_gone(LIST_EDITOR), "Escape closes the editor, keeping what it changed")

# A text input placed from the widgets drawer, then its text emptied through
# its Text row: unlike a button's label, a text input's may stay blank.
if check(palette_drawer_pick("widget", "TextInput"), "the widgets drawer picks TextInput"):
    x, y = stage_point(-80, 90)
    xdotool("mousemove", x, y, "mousedown", "1")
    xdotool("mousemove", str(int(x) + 60), str(int(y) + 20), "mouseup", "1")
    check(answer("TextInput Text", "Fig"), "the text input's question takes Fig")
    if select(-40, 108, "JQuery TextInput") and open_row_editor("JQuery TextInput", "Text", "TextInput Text"):
        question = tree_window("TextInput Text", timeout=20)
        text = find_node(question, id=1076) if question else None
        check(text is not None and text.get("text") == "Fig", f"the question starts from Fig ({text})")
        settle(timeout=5)
        xdotool("key", "ctrl+a")
        xdotool("key", "BackSpace")
        xdotool("key", "Return")
        check(window_gone("TextInput Text") and not showing("Pellwick"),
              "an emptied text input's text is taken without a refusal")
        check(wait_for(lambda t: rows_of(window_of(t, "JQuery TextInput")).get("Text", {}).get("value") == "",
                       what="the Text row empties") is not None,
              f"the Text row shows no text ({rows_of(window_of(read_tree(), 'JQuery TextInput')).get('Text')})")

# A check box and a radio box from the drawer: each asks for its label under
# its own caption, when placed and when its label row asks again.
for dy, kind, caption, label in ((150, "CheckBox", "Checkbox Label", "Kiwi"),
                                 (210, "RadioBox", "Radiobox Label", "Lime")):
    if not check(palette_drawer_pick("widget", kind), f"the widgets drawer picks {kind}"):
        continue
    x, y = stage_point(-80, dy)
    xdotool("mousemove", x, y, "mousedown", "1")
    xdotool("mousemove", str(int(x) + 60), str(int(y) + 20), "mouseup", "1")
    check(answer(caption, label), f"the {kind.lower()}'s question is {caption}")
    if select(-60, dy + 20, f"JQuery {kind}"):
        rows = rows_of(window_of(read_tree(), f"JQuery {kind}"))
        row = next((r for r in ("Label", "Text") if r in rows), "Label")
        if open_row_editor(f"JQuery {kind}", row, caption):
            check(answer(caption, label + "s"), f"the {kind.lower()}'s {row} row asks {caption} again")

# A navbar from the Objects menu stands above the page, at its top; its
# Content editor takes two buttons.
NAVBAR, NAVBAR_EDITOR = "JQuery Navbar nbar1", "Content of Navbar nbar1"
if check(menu_by_clicks("Objects", "Add jQuery Mobile Widget", "Navbar (Top or Bottom)"), "the menu places a navbar"):
    drag_on_stage((40, 150), (15, 5))
    # Saved, the stage is found by the file's render.
    save_by_keys(document)
    origin = first_frame_origin(program, window, document)
    frame = tree_window("groups.zev - Pellwick", 5)["rect"]
    if not window_of(read_tree()):
        xdotool("key", "p")
        wait_for(lambda t: window_of(t), what="P shows the property window")
    xdotool("mousemove", str(frame[0] + origin[0] + 250), str(frame[1] + origin[1] - 20), "click", "1")
    settle()
    if open_row_editor(NAVBAR, "Content", NAVBAR_EDITOR):
        add(NAVBAR_EDITOR, "Button", ["Button"], "One")
        add(NAVBAR_EDITOR, "Button", ["Button"], "Two")
        xdotool("key", "Escape")
        check(window_gone(NAVBAR_EDITOR), "Escape closes the navbar's editor")
check(save_by_keys(document), "Ctrl+S saves the groups' widgets")
close_without_saving(program, window)

page = os.path.join(WORK, "page", "index.html")
os.makedirs(os.path.dirname(page), exist_ok=True)
run = subprocess.run([PELLWICK, "export", document, "--html5", "--style", "pages", "-o", page], env=ENV,
                     timeout=120, capture_output=True, text=True)
check(run.returncode == 0, f"the saved document exports ({run.stderr.strip()[-300:]})")
html = open(page).read() if os.path.exists(page) else ""
order = [html.find(">" + word + "<") for word in ("Pear", "Quince")]
check(all(at >= 0 for at in order) and order == sorted(order), f"the page holds the widgets in order ({order})")

def tag_of(word):
    """The opening tag of the element whose text is `word`."""
    end = html.find(">" + word + "<")
    return html[html.rfind("<", 0, end):end] if end >= 0 else ""


quince, pear = tag_of("Quince"), tag_of("Pear")
check('data-icon="arrow-r"' in quince and 'data-mini="true"' in quince, f"Quince carries its choices ({quince!r})")
check("data-icon" not in pear and 'data-mini="true"' not in pear, f"Pear keeps its own ({pear!r})")
check('id="textin1" value=""' in html, "the page's text input is empty")
check('id="check1" data-iconpos="left" data-theme="inherit">Kiwis<' in html
      and 'id="radio1" data-iconpos="left" data-theme="inherit">Limes<' in html,
      "the page's check box and radio box carry the labels asked again")
# The navbar's first item is the first page's own: marked active, without
# an id; jQuery Mobile in Chromium shows it so.
check('<li><a href="#" class="ui-btn-active ui-state-persist">One</a></li>\n      <li><a href="#">Two</a></li>' in html,
      "the first page's navbar marks its first item active")
report = chromium_plays(CLIENTS, os.path.dirname(page), "index.html",
                        "window.jQuery && jQuery('#nbar1').hasClass('ui-navbar')",
                        [{"eval": "jQuery('.ui-page-active #nbar1 a.ui-btn-active').map(function () {"
                                  " return jQuery(this).text(); }).get().join(',')"}])
played = (report.get("pages") or [{}])[0].get("results")
check(played == ["One"], f"Chromium shows One as the active navbar item ({played}, {report.get('errors')})")
finish()
