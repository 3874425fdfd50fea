#!/usr/bin/env python3
"""A walk over the property rows of every kind of object and the Key
Frames palette's commands, one by one, in each style a user can enter.

A drawing of two rectangles and a text, one rectangle made a button, and
a dynamic text field dragged out beside them. For each kind's window (a
drawn shape, a button, a text; the field's own choices) every row of its
All tab is clicked. A row with a drop-down takes another of its choices, a row
with an edit box a new value and Enter: the saved document changes, one
Ctrl+Z gives the saved bytes of before and Ctrl+Y those of the change. A
row with a "..." button opens its dialog, which Escape closes with the
saved bytes unchanged; opened again, the dialog takes one change a user
makes there (another row of its list, a number, a box ticked, a lone row
deleted, a file named, the first thing its add button offers, a caption
retyped, a script's line typed, another choice of a drop-down, another
colour of a swatch, and what that opens answered with Enter), then OK or
Apply: one step the same way; a question OK asks is answered Yes. Where
its help button is asked too, it shows a page with a title. A dialog that
is only a message saying why the row cannot be used is noted as such; a
question a row's choice asks is answered No and changes nothing. While a row's dialog is open the
property window is disabled and a click on its rows opens nothing (and
leaves the saved bytes unchanged). A row that shows no editor is
read-only; a greyed row opens nothing; a change the object refuses says so
in a message. The Key Frames palette's Up, Down, Delete, Cut and Reverse on
a movie of three key frames are each one step the same way.

The placed media are imported as a user does, each alone into a drawing:
an animated GIF, a video and a picture. Each comes in selected, as a click
leaves it: the property window shows it and Effects > Fade/Size... is
enabled. Then its rows (a picture's look rows only: its other rows are the
drawn shape's). The components of the test data: the list box's and the
scroll pane's own content rows, one colour and the handler scripts of the
list box and the push button (the other colours are the same colour
dialog; Version changes the whole movie's script version). The content
pane made Flash 8 and plain again by its Version row enables each
version's rows in the window as it stands.

How the styles are chosen: the three HTML5 styles share the rows' commands
(one test of the style decides them all), so the HTML5 key-frame style walks
every kind above, and each other style walks what it has of its own: the
jQuery Mobile button in that style, the slide show in the slide-show style,
and in the Wizards style the rows the Flash styles enable alone, a video's
filters and blend mode (greyed in the HTML5 styles) and the rows of the
media player of the Flash 8 components (its play list, play settings, skins,
colours and bevel), and its slide show's slides and overlays edited
by their Edit buttons and double clicks, before and after its Version
row makes it a Flash 9 component (before which Movie > SWF File
Statistics...'s version chooser, told No to player 9, keeps player 8);
the media player's skins window, left
larger, opens the ActionScript 3 skins window of the same template at
that size afterwards. Choosing a Flash 10
filter moves the whole movie to player 10, which Ctrl+Z leaves: the row
says so.

The walk prints its table (row, kind, editor, change, undo, redo, result)
and fails on any row that is not right.

Usage: drive_property_walk.py PELLWICK XVFB_DIR WORK_DIR [--style=STYLE] [PART...]
STYLE is html5 (the default), jquery, slideshow or wizards. PART is Shape,
Button, Text, Field (a dynamic text field), frames, Gif, Video, Image, a component (PushButton, ListBox,
Volume, Pane, SlideShow, MediaPlayer, Menu, Tree) or JQueryButton; the first
four when none is given.
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import wave
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
from dialog_change import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
STYLES = {"html5": 6196, "jquery": 6213, "slideshow": 33375, "wizards": 779}
STYLE = next((a.split("=", 1)[1] for a in sys.argv[4:] if a.startswith("--style=")), "html5")
# Which parts to walk: all of the first four when none is named.
PARTS = [a for a in sys.argv[4:] if not a.startswith("--")] or ["Shape", "Button", "Text", "frames"]
start(PELLWICK, XVFB_DIR, WORK, settings={"nSkillLevel": STYLES[STYLE]})

svg = os.path.join(WORK, "rows.svg")
with open(svg, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">'
            '<rect x="20" y="20" width="80" height="60" fill="#cc3333"/>'
            '<rect x="150" y="20" width="80" height="60" fill="#cc9933"/>'
            '<text x="220" y="200" font-size="36" fill="#000000">Hello</text></svg>')
document = os.path.join(WORK, "rows.zev")
subprocess.run([PELLWICK, "import", svg, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
KINDS = [("Shape", (60, 50)), ("Button", (190, 50)), ("Text", (230, 190)), ("Field", (100, 140))]
# A dynamic text field's own rows; its others open the dialogs the text's
# rows open.
FIELD_ROWS = {"Text", "Is read only", "Word wrap"}
# Rows whose change is not one undo step by design: the conversion to a
# symbol replaces the object's definition and starts the history anew.
NOT_UNDONE = {"Is a symbol": "the conversion starts the history anew"}
# Dialogs whose change is made on pages of their own (an effect picked, then
# its settings) that the walk's one change does not reach: opened and
# closed only.
OPENED_ONLY = {("Text", "CSS3 animation"), ("Text", "Letter animation")}
# Dialog changes that also move the whole movie to another player, a
# setting of the document that no key frame's undo takes back.
PLAYER_KEPT = {("Video", "Filters (Flash 10)")}
# The rows whose dialog's help button is pressed too: its page shows with
# a title. The button's text, as the tree gives it.
HELP_ASKED = {("MediaPlayer", "Playlist"), ("MediaPlayer", "Skin"), ("MediaPlayer", "Color options"),
              ("PushButton", "On click"), ("ListBox", "On change")}
HELP_TEXTS = ("Help", "help", "?")
# Dialogs whose preview is an export of the movie: its check of the
# library's component clips switches on their inclusion ("$lcp8$"), as
# every export, preview and publish does, Cancel or not.
EXPORT_KEPT = {("MediaPlayer", "Skin")}


class Rows(list):
    def append(self, row):
        print("row: " + " | ".join(row[:7]), flush=True)
        super().append(row)


rows = Rows()  # (row, kind, editor, change, undo, redo, result, right)


window_of, rows_of = property_window, property_rows


def click_stage(point):
    xdotool("mousemove", str(STAGE[0] + point[0]), str(STAGE[1] + point[1]), "click", "1")
    settle()


# The caption of a kind's window where it is not the kind's own word.
CAPTIONS = {"Image": "Shape", "Gif": "Animated Gif Object", "Video": "Video Object", "Field": "Dynamic Text"}


def kind_window(kind, point):
    """A click on the object, P when no property window shows; whether its window shows, on its All tab."""
    word = CAPTIONS.get(kind, kind)
    click_stage(point)
    if not window_of(read_tree()):
        xdotool("key", "p")
    if wait_for(lambda t: window_of(t) and window_of(t)["title"].startswith(word) and rows_of(t), 10) is None:
        return False
    tall_property_window()
    tabs = find_node(window_of(read_tree()), **{"class": "SysTabControl32"})
    row = next((r for r in (tabs or {}).get("rows", []) if r["label"] == "All"), None)
    if row and not row["selected"]:
        click_node(row)
        settle()
    return True


def saved():
    xdotool("mousemove", "--window", window, "5", "300")
    save_by_keys(document)
    return open(document, "rb").read()


def editor():
    """What a click on a row shows: its drop-down, its "..." button, its focused edit box, or None."""
    return settled_find(lambda t: shown_editor(t) if shown_editor(t)[0] else None) or (None, None)


def shown_editor(tree):
    panel = window_of(tree)
    combo = next(iter(find_nodes(tree, **{"class": "ComboBox", "id": 1627, "visible": True})), None)
    if combo:
        return "drop-down", combo
    button = find_node(panel, **{"class": "Button", "text": "...", "visible": True}) if panel else None
    if button:
        return "dialog", button
    edit = find_node(panel, **{"class": "Edit", "visible": True, "focused": True}) if panel else None
    if edit:
        return "edit", edit
    return None, None


def new_text(value):
    """Another value for an edit box: a number moved by 7, else a word."""
    number = re.fullmatch(r"-?\d+(\.\d+)?", value.strip())
    return str(int(float(value)) + 7) if number else "Walk"


def undone_and_redone():
    """Ctrl+Z, then Ctrl+Y: the saved bytes after each."""
    chord(window, "ctrl+z")
    settle()
    undone = saved()
    chord(window, "ctrl+y")
    settle()
    return undone, saved()


def only_option_differs(before, undone, tag="$fv$"):
    """Whether two saves differ in one setting of the movie alone (the player version, "$fv$")."""
    a, b = before.decode("latin-1").splitlines(), undone.decode("latin-1").splitlines()
    return len(a) == len(b) and all(x == y or (i > 0 and a[i - 1] == tag) for i, (x, y) in enumerate(zip(a, b)))


def held_under(shown, shown_before):
    """With a row's modal dialog open (the main window disabled) the
    property window is disabled too, and a click on one of its rows (one the
    dialog does not cover) opens nothing: "" when so, what was wrong
    otherwise, None for a window of its own that holds nothing."""
    tree = read_tree()
    main = next((w for w in tree["windows"] if w["title"].endswith("- Pellwick") and w["visible"]), None)
    if main is None or main["enabled"]:
        return None
    panel = window_of(tree)
    if panel is None:
        return ""
    if panel["enabled"]:
        return "the property window takes clicks under its dialog"
    x, y, w, h = shown["rect"]
    outside = [r for r in rows_of(tree).values()
               if not (x <= r["rect"][0] + r["rect"][2] // 2 < x + w and y <= r["rect"][1] + r["rect"][3] // 2 < y + h)]
    if not outside:
        return ""
    click_node(outside[-1])
    settle()
    more = [d["title"] or d["class"] for d in dialogs(read_tree(), shown_before) if d["title"] != shown["title"]]
    return f"a click on the property window under it opened {more[:2]}" if more else ""


def dialog_change(kind, point, label, before):
    """The row's dialog again: one change a user makes there, OK (or Apply);
    the saved bytes change, Ctrl+Z gives those of before, Ctrl+Y the change's."""
    kind_window(kind, point)
    row = rows_of(read_tree()).get(label)
    if row is None:
        return True
    click_node(row)
    settle()
    what, node = editor()
    if what != "dialog":
        return True
    shown_before = {(w["title"], w["class"]) for w in read_tree()["windows"] if w["visible"]}
    click_node(node)
    shown = wait_for(lambda t: (dialogs(t, shown_before) or [None])[0], 5)
    if shown is None:
        return True
    texts = [b["text"].replace("&", "") for b in find_nodes(shown, **{"class": "Button", "visible": True})]
    if shown["title"] == "Pellwick" and texts == ["OK"]:
        said = " ".join(n["text"] for n in find_nodes(shown, **{"class": "Static"}) if n["text"])
        xdotool("key", "Return")
        settle()
        rows.append((label, kind, "message", "-", "-", "-", f"says: {said[:50]}", saved() == before))
        return True
    how, change = change_and_ok(shown, shown_before)
    # A notice before the dialog itself (browser support): the change goes
    # into what follows it. The notice has no OK: its close box ends it.
    if shown["title"].startswith("Browser Support") and \
            any(w["title"] == shown["title"] for w in dialogs(read_tree(), shown_before)):
        xdotool("key", "Escape")
        settle()
    following = wait_for(lambda t: [w for w in dialogs(t, shown_before) if w["title"] != shown["title"]], 5) \
        if shown["title"].startswith("Browser Support") else None
    if following:
        how, change = change_and_ok(following[0], shown_before)
    # A window that stays after Apply (it has no OK) is closed as after Escape.
    if any(w["title"] == shown["title"] for w in dialogs(read_tree(), shown_before)):
        xdotool("key", "Escape")
        settle()
    gone = close_left(shown_before)
    after = saved()
    if (kind, label) in OPENED_ONLY and after == before:
        rows.append((label, kind, shown["title"][:24], change, "-", "-", "its change is on pages of its own", True))
        return gone
    # OK alone may make the change (the one skin listed taken).
    if after == before:
        print("unchanged by", how, change, "in", [(n["class"], n["id"], n["text"]) for n in find_nodes(shown, visible=True)
                                              if n["class"] in ("Edit", "Button", "ListBox")][:40])
        rows.append((label, kind, shown["title"][:24], change, "-", "-",
                     "no change a user can make" if how is None else "OK changes nothing", False))
        return gone
    undone, redone = undone_and_redone()
    right = undone == before and redone == after
    # Ctrl+Z gives the text back (not the step before it) and Ctrl+Y the edit.
    if not right and (kind, label) in EXPORT_KEPT and redone == after and only_option_differs(before, undone, "$lcp8$"):
        rows.append((label, kind, shown["title"][:24], change, "export", "same",
                     "its preview's export includes the component clips", True))
        chord(window, "ctrl+z")
        settle()
        return gone
    if not right and (kind, label) in PLAYER_KEPT and redone == after and only_option_differs(before, undone):
        rows.append((label, kind, shown["title"][:24], change, "player", "same",
                     "the movie stays at the player the change took", True))
        chord(window, "ctrl+z")
        settle()
        return gone
    if not right:
        show_difference(f"{kind} {label}", *((after, redone) if undone == before else (before, undone)))
        if undone != before and redone != after:
            show_difference(f"{kind} {label} redone", after, redone)
    rows.append((label, kind, shown["title"][:24], change, "same" if undone == before else "DIFFERS",
                 "same" if redone == after else "DIFFERS", "ok" if right else "not one undo step", right))
    chord(window, "ctrl+z")
    settle()
    return gone


def open_walked(document, name):
    """The program on the document, the stage found against its render (the
    walk ends when it is not); the program and its window."""
    global STAGE
    program, window = open_document(document)
    xdotool("mousemove", "1279", "1023")
    STAGE = stage_position(screenshot(window, f"{name}-start"), render(document, 1, name))
    if STAGE is None:
        sys.exit(1)
    return program, window


def walk_row(kind, point, label):
    """One row: its editor used, the change undone and made again; False when the walk cannot go on in the kind."""
    if not kind_window(kind, point):
        rows.append((label, kind, "-", "-", "-", "-", "the kind's window does not show", False))
        return False
    row = rows_of(read_tree()).get(label)
    if row is None:
        rows.append((label, kind, "-", "-", "-", "-", "the row is gone", False))
        return True
    # A row whose command cannot run here is shown greyed and opens nothing.
    if row.get("disabled"):
        click_node(row)
        settle()
        what, _ = editor()
        rows.append((label, kind, "disabled", "-", "-", "-", "ok" if what is None else f"opens its {what}",
                     what is None))
        return True
    before = saved()
    kind_window(kind, point)
    row = rows_of(read_tree()).get(label)
    click_node(row)
    settle()
    what, node = editor()
    if what is None:
        rows.append((label, kind, "read-only", "-", "-", "-", "ok", True))
        return True
    if what == "dialog":
        shown_before = {(w["title"], w["class"]) for w in read_tree()["windows"] if w["visible"]}
        click_node(node)
        shown = wait_for(lambda t: (dialogs(t, shown_before) or [None])[0], 5)
        if shown is None:
            rows.append((label, kind, "dialog", "-", "-", "-", "... opens nothing", False))
            return True
        holding = held_under(shown, shown_before)
        # Its help button, where it has one, shows a page with a title.
        page = press_help(shown, HELP_TEXTS) if (kind, label) in HELP_ASKED else None
        if page == "":
            holding = holding or "its help shows no page with a title"
        xdotool("key", "Escape")
        settle()
        gone = close_left(shown_before)
        if not gone:
            print("left open:", [(w["title"], w["class"], [b["text"] for b in find_nodes(w, **{"class": "Button"})])
                                 for w in dialogs(read_tree(), shown_before)])
        cancelled = saved()
        same = cancelled == before or ((kind, label) in EXPORT_KEPT and only_option_differs(before, cancelled, "$lcp8$"))
        if not same:
            show_difference(f"{kind} {label} cancelled", before, cancelled)
        rows.append((label, kind, shown["title"][:24], "cancelled" if page is None else "help: " + page[:10], "-", "-",
                     holding or ("ok" + ("" if holding is None else ", holds the property window") if gone and same
                                 else ("stays open" if not gone else "Escape changed the document")),
                     gone and same and not holding))
        return gone and dialog_change(kind, point, label, before)
    if what == "drop-down":
        change = other_choice(node, row["value"])
        if change is None:
            rows.append((label, kind, "drop-down", "-", "-", "-", "one choice only", True))
            return True
        # The choice may change the window (another kind's): it is taken when the row shows it or the row goes.
        wait_for(lambda t: (rows_of(t).get(label) or {}).get("value", change) == change, 5)
    else:
        change = new_text(row["value"])
        xdotool("key", "ctrl+a")
        xdotool("type", change)
        xdotool("key", "Return")
        settle()
    # A change the object cannot take is refused with a message, answered here.
    message = settled_find(lambda t: next((w for w in t["windows"] if w["visible"] and w["class"] == "#32770"
                                           and w["title"] == "Pellwick"), None))
    if message:
        said = " ".join(n["text"] for n in find_nodes(message, **{"class": "Static"}) if n["text"]).replace("\n", " ")
        # A question (the movie's script version changes with the choice) is answered No: nothing changes.
        no = press_answer(message, ("No", "Cancel"))
        gone = wait_for(lambda t: not any(w["visible"] and w["class"] == "#32770" and w["title"] == "Pellwick"
                                          for w in t["windows"]), 5) is not None
        same = saved() == before
        rows.append((label, kind, what, change[:16], "-", "-", f"{'asks, No' if no else 'refused'}: {said[:60]}",
                     gone and same))
        return gone
    after = saved()
    if after == before:
        rows.append((label, kind, what, change[:16], "-", "-", "the document stays the same", False))
        return True
    undone, redone = undone_and_redone()
    # What stays undone or not is put back by a second Ctrl+Z for the next row.
    if label in NOT_UNDONE:
        rows.append((label, kind, what, change[:16], "-", "-", NOT_UNDONE[label], True))
    else:
        rows.append((label, kind, what, change[:16], "same" if undone == before else "DIFFERS",
                     "same" if redone == after else "DIFFERS",
                     "ok" if undone == before and redone == after else "not one undo step",
                     undone == before and redone == after))
    chord(window, "ctrl+z")
    settle()
    return True


# The media player's number rows: a value past a limit is refused with the
# limit committed, a text that is no integer with 0, the limit itself taken.
MEDIA_NUMBERS = (("Stills duration (s)", b"$sd$", "1001", "Value cannot be greater than 1000", "1000"),
                 ("FLV/MP4 buffer time (s)", b"$ft$", "-1", "Value cannot be less than 0", "0"),
                 ("Starting volume", b"$av$", "101", "Value cannot be greater than 100", "100"),
                 ("Starting volume", b"$av$", "5x", "Value is not an integer. Re-enter.", "0"),
                 ("Starting volume", b"$av$", "100", None, "100"))


def media_number_rows(point):
    for label, tag, typed, said, kept in MEDIA_NUMBERS:
        if not kind_window("MediaPlayer", point):
            check(False, "the media player's window shows")
            return
        click_node(rows_of(read_tree()).get(label) or {"rect": [0, 0, 0, 0]})
        settle()
        if editor()[0] != "edit":
            check(False, f"the media player's {label} row opens its edit box")
            continue
        xdotool("key", "ctrl+a")
        xdotool("type", "--", typed)
        xdotool("key", "Return")
        settle()
        if said is not None:
            check(answer_message(said, f"{typed} in {label} says {said!r}") is not None,
                  f"{typed} in {label} says {said!r}")
        else:
            check(settled_find(lambda t: next((w for w in t["windows"] if w["visible"] and w["class"] == "#32770"
                                               and w["title"] == "Pellwick"), None)) is None,
                  f"{typed} in {label} is taken without a word")
        shown = wait_for(lambda t: (rows_of(t).get(label) or {}).get("value") == kept, 10)
        stored = saved()
        check(shown is not None and tag + b"\r\n" + kept.encode() + b"\r\n" in stored,
              f"{typed} in {label} commits {kept} (row {(rows_of(read_tree()).get(label) or {}).get('value')!r}, "
              f"saved {stored[stored.find(tag):stored.find(tag) + 12] if tag in stored else None!r})")


def walk_kind(kind, point, only=None):
    """Every row of the kind's window (those of `only` when given) in turn."""
    if not check(kind_window(kind, point), f"a click on the {kind.lower()} shows its window"):
        return
    # What is not undone goes last: the rows before it see the object as it was.
    labels = sorted(rows_of(read_tree()), key=lambda label: label in NOT_UNDONE)
    for label in labels:
        if only is not None and label not in only:
            continue
        if not walk_row(kind, point, label):
            break


if any(kind in PARTS for kind, _ in KINDS):
    program, window = open_walked(document, "original")
    # The button, made by the Objects menu's keys.
    click_stage(KINDS[1][1])
    convert_to_button_by_keys()
    if "Field" in PARTS:
        # The text field, dragged out with the second entry of the text
        # button's drawer on free stage; then Select/Move again.
        x, y, w, h = palette_button_rect("addtext")
        xdotool("mousemove", str(x + w - 5), str(y + h - 5), "click", "1")
        settle()
        for key in ("Down", "Down", "Return"):
            xdotool("key", key)
            settle()
        xdotool("mousemove", str(STAGE[0] + 40), str(STAGE[1] + 120), "mousedown", "1")
        for step in range(1, 11):
            xdotool("mousemove", str(STAGE[0] + 40 + 15 * step), str(STAGE[1] + 120 + 5 * step))
        xdotool("mouseup", "1")
        settle()
        xdotool("key", "space")
        settle()
    for kind, point in KINDS:
        if kind in PARTS:
            walk_kind(kind, point, FIELD_ROWS if kind == "Field" else None)
    close_without_saving(program, window)

# The placed media, each imported alone into a drawing of one small square
# and centred on its stage: a picture, an animated GIF and a video.
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
MEDIA = {"Gif": "import/gif/two-frames.gif", "Video": "document/media/intro.mp4", "Image": "window/import/yellow.png"}
# File > Import...'s kinds and the buttons of its questions.
KIND_GIF, KIND_VIDEO, OK, YES, VIDEO_FILE = 30087, 1300, 1, 6, 1794
CENTRE = (200, 150)
# A picture is a drawn shape filled with it: the rows of its look are its
# own, the others are the drawn shape's, walked on one above.
IMAGE_ROWS = {"Position/size", "Is filled", "Color/fill", "Line width", "Line color", "Is closed"}
# A style's own rows of a kind, where its other rows run the commands the
# HTML5 style's walk ran: the Flash filters and blend mode of a video, which
# the Flash styles enable.
STYLE_ROWS = {"wizards": {"Video": {"Filters (Flash 8)", "Filters (Flash 10)", "Blend mode"},
                          # The Flash 8 media player's play list, play settings, skins, colours and bevel,
                          # which the HTML5 styles do not offer.
                          "MediaPlayer": {"Playlist", "Repeat playlist", "Stills duration (s)", "Starting volume", "Skin",
                                          "Color options", "Bevel settings"},
                          # Its slide show's rows are the HTML5 styles'; its slides' own dialog is walked apart.
                          "SlideShow": set()},
              # The slide show's rows are the slide-show style's; its slides' HTML5 dialog is walked apart.
              "html5": {"SlideShow": set()}}


def type_file(title, path):
    """The path typed into the file dialog of that title and taken; whether it went."""
    if tree_window(title, 20, f"the import asks for the file in {title}") is None:
        return False
    settle()
    xdotool("type", "--delay", "5", path)
    xdotool("key", "Return")
    return window_gone(title, 15)


def import_media(kind, path):
    """The file brought in as a user does, each kind by its own dialogs."""
    if kind == "Image":
        menu_by_clicks("File", "Import Image...")
        return type_file("Import Image Graphic", path)
    if kind == "Gif":
        if not choose_import_kind(KIND_GIF):
            return False
        # The GIF plays through ActionScript 3: the movie turns so first.
        question = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and w["title"] == "Pellwick"), None), 5)
        if question:
            click_node(find_node(question, id=YES))
        if not type_file("Import Animated Gif", path):
            return False
        notice = tree_window("Install GIFPlayer classes", 15, "the player classes' notice follows")
        if notice:
            click_node(find_node(notice, text="Close"))
            window_gone("Install GIFPlayer classes", 10)
        settle()
        return True
    if not choose_import_kind(KIND_VIDEO):
        return False
    dialog = tree_window("Import Video as an Object", 20, "Video asks for its file and size")
    if dialog is None:
        return False
    click_node(find_node(dialog, id=VIDEO_FILE))
    xdotool("type", "--delay", "5", path)
    click_node(find_node(dialog, id=OK))
    return window_gone("Import Video as an Object", 10)


def just_imported(kind):
    """What an import brings in comes selected, as a click would leave it:
    the property window (open, or opened by P) shows it, and the Effects
    menu's commands on a selection are enabled; the row's result."""
    word = CAPTIONS.get(kind, kind)
    shows = lambda t: window_of(t) and window_of(t)["title"].startswith(word) and rows_of(t)
    if window_of(read_tree()) is None:
        xdotool("key", "p")
    shown = wait_for(shows, 5)
    tree = read_tree()
    fade = next((i for i in (menu_entry(tree, "Effects") or {}).get("items", []) if i["text"].startswith("Fade/Size")),
                {})
    wrong = [] if shown else [f"the property window shows {(window_of(tree) or {}).get('title')!r}"]
    if not fade.get("enabled"):
        wrong.append("Effects > Fade/Size... is disabled")
    rows.append(("(just imported)", kind, "import", "-", "-", "-", "; ".join(wrong) or "selected", not wrong))


if any(kind in PARTS for kind in MEDIA):
    svg = os.path.join(WORK, "media.svg")
    with open(svg, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">'
                '<rect x="10" y="250" width="30" height="30" fill="#3333cc"/></svg>')
    document = os.path.join(WORK, "media.zev")
    subprocess.run([PELLWICK, "import", svg, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
    program, window = open_walked(document, "media")
    for kind, source in MEDIA.items():
        if kind not in PARTS:
            continue
        path = os.path.join(WORK, os.path.basename(source))
        shutil.copy(os.path.join(DATA, source), path)
        if not check(import_media(kind, path), f"the {kind.lower()} is imported"):
            continue
        just_imported(kind)
        walk_kind(kind, CENTRE, STYLE_ROWS.get(STYLE, {}).get(kind, IMAGE_ROWS if kind == "Image" else None))
        # Taken away again: the next comes in alone.
        click_stage(CENTRE)
        xdotool("key", "Delete")
        settle()
    close_without_saving(program, window)

SLIDE_LIST, SLIDE_EDIT, SLIDE_DURATION, SLIDE_TONE, SLIDE_ADD = 1235, 1240, 1760, 1964, 1237
OVERLAY_DURATION, OVERLAY_FROM_BOTTOM = 30068, 1758
# The overlay's text, X, Y, height, corner radius and link.
OVERLAY_PLACE = [1979, 1980, 1445, 1982]
SOUND_FILE, SOUND_PICK, SOUND_LOAD, IMAGE_LOAD = 1965, 1966, 1973, 1975
TONE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "publish", "player", "tone.mp3")
AUDIO_WARNING = ("Including an audio file is incompatible with choosng to embed in the SWF. Change to Load "
                 "Dynamically and put both audio and image files in the same folder as the eventual swf.")


def selected_label(window, ident):
    """The chosen entry of a drop-down list of the window, or None."""
    rows = (find_node(window or {}, **{"class": "ComboBox", "id": ident}) or {}).get("rows", [])
    return next((r["label"] for r in rows if r.get("selected")), None)
OVERLAY_FIELDS = [(1957, "Walk"), (1979, "25"), (1980, "15"), (1445, "40"), (1982, "8"), (1978, "http://x.test/")]


def closed(title):
    """Whether the window of that title went, read once the program has
    settled: the server drops the window before the program has done what
    closing it does and written its tree again."""
    gone = window_gone(title)
    settle()
    return gone


def double_click(node):
    x, y, w, h = node["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "--repeat", "2", "1")
    settle()


def open_content(point):
    """The slide show's Content row's dialog, by its "..." button; its node or None."""
    kind_window("SlideShow", point)
    click_node(rows_of(read_tree())["Content"])
    settle()
    what, node = editor()
    if not check(what == "dialog", "the Content row has its dialog button"):
        return None
    click_node(node)
    return tree_window("Slide Show Content", 10, "Content... opens the slides")


SLIDE_TRANSITION, SLIDE_TRANSITION_PICK, SLIDE_TRANSITIONS = 30140, 1771, 1743
# The list of the HTML5 galleries, and of the preloaders.
GALLERY_LIST = 1698


def html5_transition_picked(slide):
    """The HTML5 slide's transition "...": another transition chosen in the
    gallery shows in the slide; the name shown before."""
    shown = find_node(slide, **{"class": "Edit", "id": SLIDE_TRANSITION})["text"]
    click_node(find_node(slide, **{"class": "Button", "id": SLIDE_TRANSITION_PICK}))
    gallery = tree_window("Slide Transition", 15, "the transition's ... opens the slide transitions")
    if gallery is None:
        return shown
    chosen = next(r for r in find_node(gallery, **{"class": "ListBox", "id": GALLERY_LIST})["rows"]
                  if not r["selected"])
    click_node(chosen)
    settle()
    click_node(find_node(tree_window("Slide Transition", 5), **{"class": "Button", "text": "OK"}))
    check(closed("Slide Transition"), "OK closes the slide transitions")
    now = find_node(tree_window("Slide", 5), **{"class": "Edit", "id": SLIDE_TRANSITION})["text"]
    check(now == chosen["label"] != shown, f"the slide shows the transition chosen ({shown!r}, {now!r})")
    return shown


def slide_edit_routes(point, as3=False):
    """A slide edited by its Edit button and by a double click on its line
    (in the Flash styles its overlay by a double click too): the show's own
    Slide dialog each time, in the Wizards style the one of its script
    version; Cancel keeps the slide; OK, OK is one step."""
    before = saved()
    content = open_content(point)
    lines = find_node(content, **{"class": "ListBox", "id": SLIDE_LIST})
    if content is None or not check(lines and lines.get("rows"), "the slides are listed"):
        return
    # A slide added and cancelled has no image: it is dropped.
    count = len(lines["rows"])
    click_node(find_node(content, **{"class": "Button", "id": SLIDE_ADD}))
    if tree_window("Slide", 10, "add opens a new slide"):
        xdotool("key", "Escape")
        check(window_gone("Slide"), "Escape closes the new slide")
    click_node(lines["rows"][0])
    settle()
    click_node(find_node(content, **{"class": "Button", "id": SLIDE_EDIT}))
    slide = tree_window("Slide", 10, "Edit opens the chosen slide")
    overlays = find_node(slide, **{"class": "ListBox", "id": SLIDE_LIST})
    if overlays is not None:
        # The transitions are the program's table, a line each: its name
        # starts two characters after the first blank.
        with open(os.path.join(os.environ["PELLWICK_HOME"], "Bin", "transition_id_table.txt"), encoding="latin-1") as f:
            table = [line[line.find(" ") + 2:] for line in f.read().splitlines()]
        listed = [r["label"] for r in (find_node(slide, **{"class": "ComboBox", "id": SLIDE_TRANSITIONS}) or {})
                  .get("rows", [])]
        check(listed == table and table, f"the slide lists the transition table ({listed}, {table})")
    overlay_duration = find_node(slide, id=OVERLAY_DURATION)
    tones = len((find_node(slide, **{"class": "ComboBox", "id": SLIDE_TONE}) or {}).get("rows", []))
    check(slide is not None and (overlays is None) == (STYLE == "html5")
          and bool((overlay_duration or {}).get("visible")) == as3
          and tones == (0 if overlays is None else 6 if as3 else 4),
          f"the HTML5 slide has no overlays, the ActionScript 3 one alone an overlay duration and six tones ({tones})")
    retype(find_node(slide, **{"class": "Edit", "id": SLIDE_DURATION}), "9")
    if overlays is None:
        transition = html5_transition_picked(slide)
    elif not as3 and selected_label(slide, SOUND_LOAD) == "load externally from same folder as swf":
        # A WAV sound cannot be loaded from outside the movie: refused.
        wav = os.path.join(WORK, "beep.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(22050)
            w.writeframes(b"\0\0" * 2205)
        click_node(find_node(slide, id=SOUND_PICK))
        type_into_prompt("Open", wav, "the sound's ... asks for a file")
        check(answer_message("Wav sound can't be externally loaded.", "a WAV to load externally is refused")
              is not None, "a WAV sound to load externally says Wav sound can't be externally loaded.")
        shown = (find_node(tree_window("Slide", 5), id=SOUND_FILE) or {}).get("text")
        check(shown == "", f"the refused WAV leaves no sound ({shown!r})")
    xdotool("key", "Escape")
    check(closed("Slide"), "Escape closes the slide")
    rows = find_node(read_tree(), **{"class": "ListBox", "id": SLIDE_LIST})["rows"]
    check(len(rows) == count, f"a cancelled new slide is not added ({len(rows)} lines, {count} before)")
    double_click(rows[0])
    slide = tree_window("Slide", 10, "a double click on the line opens the slide")
    duration = find_node(slide, **{"class": "Edit", "id": SLIDE_DURATION})
    check(duration and duration["text"] == "4", f"Cancel kept the slide's duration ({duration and duration['text']})")
    if overlays is None:
        kept = find_node(slide, **{"class": "Edit", "id": SLIDE_TRANSITION})["text"]
        check(kept == transition, f"Cancel gave the slide its transition back ({transition!r}, {kept!r})")
    retype(duration, "9")
    changed = [b"$it$\r\n9\r\n$to$"]
    if overlays is not None:
        double_click(find_node(slide, **{"class": "ListBox", "id": SLIDE_LIST})["rows"][0])
        overlay = tree_window("Text Overlay", 10, "a double click on the overlay's line opens it")
        model = [(find_node(overlay, **{"class": "Edit", "id": f}) or {}).get("text") for f in OVERLAY_PLACE]
        for field, text in OVERLAY_FIELDS:
            retype(find_node(overlay, **{"class": "Edit", "id": field}), text)
        click_node(find_node(overlay, id=OVERLAY_FROM_BOTTOM))
        settle()
        xdotool("key", "Return")
        check(window_gone("Text Overlay"), "Enter takes the overlay")
        # A new overlay takes its place and size from the slide's stored
        # first one, never its text or link; Cancel still adds it.
        count = len(find_node(tree_window("Slide", 5), **{"class": "ListBox", "id": SLIDE_LIST})["rows"])
        click_node(find_node(tree_window("Slide", 5), **{"class": "Button", "id": SLIDE_ADD}))
        added = tree_window("Text Overlay", 10, "add opens a new overlay")
        fields = [(find_node(added, **{"class": "Edit", "id": f}) or {}).get("text") for f in OVERLAY_PLACE + [1957, 1978]]
        check(fields == model + ["", ""], f"the new overlay copies the stored one's place, not its text ({fields}, {model})")
        xdotool("key", "Escape")
        check(closed("Text Overlay"), "Escape closes the new overlay")
        rows = find_node(tree_window("Slide", 5), **{"class": "ListBox", "id": SLIDE_LIST})["rows"]
        check(len(rows) == count + 1, f"the cancelled overlay is still added ({len(rows)} lines, {count} before)")
        changed.append(b"$toi$\r\n$l$\r\n25\r\n$t$\r\n15\r\n$r$\r\n8\r\n$h$\r\n40\r\n$ra$\r\n1\r\n"
                       b"$tx$\r\nWalk\r\n$ur$\r\nhttp://x.test/\r\n")
    warned = False
    if as3 and selected_label(tree_window("Slide", 5), IMAGE_LOAD) == "embed in swf file":
        # A sound with the picture embedded is warned of at OK, which closes anyway.
        click_node(find_node(tree_window("Slide", 5), id=SOUND_PICK))
        type_into_prompt("Open", TONE, "the sound's ... asks for a file")
        settle()
        shown = (find_node(tree_window("Slide", 5), id=SOUND_FILE) or {}).get("text", "")
        warned = check(shown.endswith("tone.mp3"), f"the chosen MP3 shows as the slide's sound ({shown!r})")
    for title in ("Slide", "Slide Show Content"):
        click_node(find_node(tree_window(title, 5), **{"class": "Button", "text": "OK"}))
        if warned and title == "Slide":
            check(answer_message(AUDIO_WARNING, "OK warns of the sound with an embedded picture") is not None,
                  "the ActionScript 3 slide warns that an audio file needs loading dynamically")
        check(window_gone(title), f"OK closes {title}")
    if STYLE == "html5":
        check(answer_message("At least one of the slides in the slide show has a different width/height than the "
                             "rest.", "slides of two sizes are told") is not None, "slides of two sizes are told")
    after = saved()
    check(all(part in after for part in changed), "the slide's duration (and the overlay's fields) are saved")
    chord(window, "ctrl+z")
    settle()
    check(saved() == before, "one Ctrl+Z gives the slides of before")


SLIDE_DELETE, SLIDE_UP, SLIDE_DOWN = 1236, 1238, 1239


def slide_order_routes(point):
    """Slide Show Content's up, down and Del: the chosen slide moves (and
    stays chosen), up is off on the first line and down on the last; Del
    chooses the line before, none after the first; OK saves the order, one
    Ctrl+Z gives it back."""
    before = saved()
    content = open_content(point)
    if content is None:
        return

    def lines():
        rows = find_node(tree_window("Slide Show Content", 5), **{"class": "ListBox", "id": SLIDE_LIST})["rows"]
        return [r["label"] for r in rows], next((i for i, r in enumerate(rows) if r["selected"]), None)

    def button(id):
        return find_node(tree_window("Slide Show Content", 5), **{"class": "Button", "id": id})

    def press(id):
        click_node(button(id))
        settle()
    first, chosen = lines()
    if not check(len(first) >= 3 and chosen == 0, f"the slides are listed, the first chosen ({first})"):
        xdotool("key", "Escape")
        window_gone("Slide Show Content")
        return
    check(not button(SLIDE_UP)["enabled"] and button(SLIDE_DOWN)["enabled"], "up is off on the first slide")
    click_node(find_node(content, **{"class": "ListBox", "id": SLIDE_LIST})["rows"][1])
    settle()
    press(SLIDE_UP)
    check(lines() == ([first[1], first[0]] + first[2:], 0), f"up moves the second slide first ({lines()})")
    press(SLIDE_DOWN)
    check(lines() == (first, 1), f"down moves it back ({lines()})")
    click_node(find_node(tree_window("Slide Show Content", 5), **{"class": "ListBox", "id": SLIDE_LIST})["rows"][-1])
    settle()
    check(not button(SLIDE_DOWN)["enabled"] and button(SLIDE_UP)["enabled"], "down is off on the last slide")
    press(SLIDE_DELETE)
    check(lines() == (first[:-1], len(first) - 2), f"Del drops the last slide, the one before chosen ({lines()})")
    click_node(find_node(tree_window("Slide Show Content", 5), **{"class": "ListBox", "id": SLIDE_LIST})["rows"][0])
    settle()
    press(SLIDE_DELETE)
    check(lines() == (first[1:-1], None) and not button(SLIDE_DELETE)["enabled"],
          f"Del on the first slide leaves none chosen, Del off ({lines()})")
    click_node(find_node(tree_window("Slide Show Content", 5), **{"class": "Button", "text": "OK"}))
    check(window_gone("Slide Show Content"), "OK closes Slide Show Content")
    after = saved()
    check(b"http://3.test/" in before and b"http://3.test/" not in after and b"http://2.test/" in after,
          "the slides are saved without the one deleted")
    chord(window, "ctrl+z")
    settle()
    check(saved() == before, "one Ctrl+Z gives the slides of before")


def open_skins(kind):
    """The kind's Skin row's dialog: its node (or None) and a closer that
    leaves it as Escape does."""
    kind_window(kind, COMPONENTS[kind])
    click_node(rows_of(read_tree())["Skin"])
    settle()
    what, node = editor()
    before = {(w["title"], w["class"]) for w in read_tree()["windows"] if w["visible"]}

    def close():
        xdotool("key", "Escape")
        settle()
        close_left(before)
    if what != "dialog":
        return None, close
    click_node(node)
    return wait_for(lambda t: (dialogs(t, before) or [None])[0], 10), close


VERSION_LIST = 1625
VERSION_QUESTION = ("The components of this movie will be replaced by ActionScript 3 components.\r\n\r\n"
                    "Change to a Flash version of 9 or later?")


def without_clip_marks(saved_bytes):
    """A save without the values of "$lcp$" and "$lcp8$", which every export
    (the statistics' too) switches on."""
    return re.sub(rb"(\$lcp8?\$\r?\n)[^\r\n]*", rb"\1", saved_bytes)


def version_refused():
    """Movie > SWF File Statistics...'s version Change: a choice across
    players 8 and 9 asks about the movie's components; No puts the earlier
    choice back in the list."""
    before = saved()
    if not check(menu_by_clicks("Movie", "SWF File Statistics..."), "the Movie menu has SWF File Statistics..."):
        return
    stats = tree_window("SWF File Statistics", 30, "SWF File Statistics... opens its window")
    click_node(find_node(stats, **{"class": "Button", "id": 1621}))
    chooser = tree_window("Flash Version", 10, "Change opens the Flash Version chooser")
    combo = find_node(chooser, **{"class": "ComboBox", "id": VERSION_LIST})
    if not combo:
        return
    chosen = lambda: [r["label"] for r in (find_node(tree_window("Flash Version", 5), id=VERSION_LIST) or {})
                      .get("rows", []) if r["selected"]]  # noqa: E731
    earlier = chosen()
    x, y, w, h = combo["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + 9), "click", "1")
    settle()
    entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                     for r in n.get("rows", []) if r["label"] == "9 - ActionScript 3.0"), None), 5,
                     "the chooser lists 9 - ActionScript 3.0")
    if not entry:
        return
    click_node(entry)
    settle()
    check(answer_message(VERSION_QUESTION, "9 asks about the movie's components", "n") is not None,
          "a choice across players 8 and 9 asks")
    check(chosen() == earlier == ["8 - ActionScript 1.0"], f"No puts the earlier choice back ({chosen()})")
    for _ in range(2):
        xdotool("key", "Escape")
        settle()
    check(without_clip_marks(saved()) == without_clip_marks(before), "Escape leaves the movie's version as it was")


def enlarged_skins():
    """The Flash 8 media player's skins window made 80 by 60 pixels larger,
    then closed; its new size."""
    shown, close = open_skins("MediaPlayer")
    if not check(shown is not None and shown["title"] == "Media Player Skins",
                 "the media player's Skin opens its skins"):
        close()
        return None
    found = xdotool("search", "--onlyvisible", "--name", "^" + re.escape(shown["title"]) + "$").split()
    xdotool("windowsize", found[-1], str(shown["rect"][2] + 80), str(shown["rect"][3] + 60))
    settle()
    enlarged = tree_window(shown["title"], 5)["rect"][2:]
    close()
    return enlarged


PRELOADER_LIST, PRELOADER_GRID, PRELOADER_VIEW, PRELOADER_SPEED = GALLERY_LIST, 1645, 1024, 1241
PRELOADERS_BEFORE_AS3 = ["No Preloader", "Gradient Bar", "Text Message", "Pellwick Movie (.zev)"]
# The classes the program ships in its preloader class folder, and one the
# user added there.
USER_PRELOADER = "ZigzagLoader"
PRELOADERS_AS3 = ["No Preloader", "Glow Bar", "Gradient Bar", "Moving Lines", "Text Message", USER_PRELOADER]


def preloader_shown(what):
    """Movie > Preloader... by clicks: the chooser's node once its preview page has loaded."""
    if not check(menu_by_clicks("Movie", "Preloader..."), "the Movie menu has Preloader..."):
        return None
    return wait_for(lambda t: (lambda w: w if w and (find_node(w, id=PRELOADER_VIEW) or {}).get("page", {}).get(
        "loads") else None)(next((w for w in t["windows"] if w["visible"] and w["title"] == "Preloader"), None)),
        20, what)


def preloader_view():
    return find_node(tree_window("Preloader", 5), id=PRELOADER_VIEW)["page"]


def preloader_pick(shown, text):
    """A click on a line of the chooser's list; the tree once the preview of the pick has loaded."""
    loads = preloader_view()["loads"]
    lines = find_node(shown, **{"class": "ListBox", "id": PRELOADER_LIST})
    click_node(next(r for r in lines["rows"] if r["label"] == text))
    settle()
    wait_for(lambda t: (lambda v: v["loads"] > loads and not v["loading"])(preloader_view()), 30,
             f"picking {text} shows its preview")
    return read_tree()


def preloader_kind(path):
    out = subprocess.run([PELLWICK, "info", path], capture_output=True, text=True, timeout=60)
    return (json.loads(out.stdout).get("preloader") or {}).get("kind") if out.returncode == 0 else "?"


def preloader_routes():
    """Movie > Preloader... in a movie before ActionScript 3: its list with
    "No Preloader" picked and a blank preview; a pick shows its settings and
    the movie's page; Cancel keeps the document; OK saves the pick, one
    Ctrl+Z takes it back."""
    before = saved()
    shown = preloader_shown("Movie > Preloader... opens the chooser with its preview")
    if shown is None:
        return
    lines = find_node(shown, **{"class": "ListBox", "id": PRELOADER_LIST})["rows"]
    speed = find_node(shown, **{"class": "ComboBox", "id": PRELOADER_SPEED})["rows"]
    check([r["label"] for r in lines] == PRELOADERS_BEFORE_AS3 and lines[0]["selected"],
          f"the preloaders of the movie, No Preloader picked ({[r['label'] for r in lines]})")
    check([(r["label"], r["selected"]) for r in speed] == [("Dial-up", False), ("DSL", True)],
          "the speeds, DSL picked")
    page = preloader_view()["url"]
    check(page.endswith("~test.html") and "<BODY BGCOLOR=\"#ffffff\">\n</BODY>" in open(page.replace(
        "file://", "")).read(), f"without a preloader the preview is the blank page ({page})")
    title = press_help(shown)
    check(bool(title), f"the help button shows the chooser's page ({title!r})")
    tree = preloader_pick(shown, "Text Message")
    grid = find_node(tree, id=PRELOADER_GRID) if tree else None
    check(grid and grid.get("rows"), "Text Message shows its settings")
    check("~player.swf" in open(preloader_view()["url"].replace("file://", "")).read(),
          "the preview plays the movie with its preloader")
    loads = preloader_view()["loads"]
    dsl = preview_movie()
    check(preloader_speed("Dial-up") != dsl and preloader_view()["loads"] > loads,
          "Dial-up builds the preview again, loading more slowly")
    # Resized, the chooser plays its preview again once the size stays.
    loads = preloader_view()["loads"]
    chooser = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Preloader$"], env=ENV,
                             capture_output=True, text=True).stdout.split()[-1]
    for width in (760, 780, 800):
        xdotool("windowsize", chooser, str(width), "560")
        settle()
    check(wait_for(lambda t: preloader_view()["loads"] > loads and not preloader_view()["loading"], 10),
          "resizing replays the preview")
    xdotool("key", "Escape")
    check(window_gone("Preloader"), "Escape closes the chooser")
    # The preview is an export: it switches on the library's component clips.
    check(without_clip_marks(saved()) == without_clip_marks(before), "Cancel leaves the movie without a preloader")
    shown = preloader_shown("the chooser opens again")
    if shown is None:
        return
    preloader_pick(shown, "Text Message")
    click_node(find_node(tree_window("Preloader", 5), **{"class": "Button", "text": "OK"}))
    check(window_gone("Preloader"), "OK closes the chooser")
    saved()
    check(preloader_kind(document) == "Text Message", f"OK saves the Text Message ({preloader_kind(document)})")
    shown = preloader_shown("the chooser opens on the saved pick")
    rows = find_node(shown, **{"class": "ListBox", "id": PRELOADER_LIST})["rows"] if shown else []
    check([r["label"] for r in rows if r["selected"]] == ["Text Message"], "the chooser shows the pick saved")
    xdotool("key", "Escape")
    window_gone("Preloader")
    chord(window, "ctrl+z")
    settle()
    check(without_clip_marks(saved()) == without_clip_marks(before), "one Ctrl+Z takes the preloader back")
    # Redone, the pick goes again by "No Preloader" and OK.
    chord(window, "ctrl+y")
    settle()
    shown = preloader_shown("the chooser opens on the redone pick")
    if shown is None:
        return
    rows = find_node(shown, **{"class": "ListBox", "id": PRELOADER_LIST})["rows"]
    check([r["label"] for r in rows if r["selected"]] == ["Text Message"], "Ctrl+Y brings the pick back")
    click_node(next(r for r in rows if r["label"] == "No Preloader"))
    settle()
    click_node(find_node(tree_window("Preloader", 5), **{"class": "Button", "text": "OK"}))
    check(window_gone("Preloader"), "OK closes the chooser on No Preloader")
    saved()
    check(preloader_kind(document) is None, f"No Preloader takes the saved one away ({preloader_kind(document)})")


GRADIENT_FIRST_FRAMES = {"plain": "frame1.as", "DSL": "frame1_dsl.as", "Dial-up": "frame1_dialup.as"}


def preloader_speed(label):
    """The chooser's speed picked by clicks; its preview movie's bytes once it has been built again."""
    loads = preloader_view()["loads"]
    click_node(find_node(tree_window("Preloader", 5), **{"class": "ComboBox", "id": PRELOADER_SPEED}))
    settle()
    row = wait_for(lambda t: next((r for r in find_node(t, **{"class": "ComboBox", "id": PRELOADER_SPEED})["rows"]
                                   if r["label"] == label and r["rect"][2]), None), 5, "the speeds drop down")
    if row:
        click_node(row)
        settle()
    wait_for(lambda t: preloader_view()["loads"] > loads and not preloader_view()["loading"], 30)
    return preview_movie()


def preview_movie():
    """The preview's movie, its body unpacked."""
    with open(os.path.join(os.path.dirname(preloader_view()["url"].replace("file://", "")), "~player.swf"), "rb") as f:
        data = f.read()
    return data[:8] + zlib.decompress(data[8:]) if data[:3] == b"CWS" else data


def first_frame_variant(movie):
    return [v for v in GRADIENT_FIRST_FRAMES if f"variant {v}".encode() in movie]


def as3_preloaders():
    """In an ActionScript 3 movie the chooser lists the preloader classes;
    the gradient bar's preview takes the first frame of the speed picked;
    the user's own class, picked, has no settings."""
    shown = preloader_shown("the chooser opens in the ActionScript 3 movie")
    rows = find_node(shown, **{"class": "ListBox", "id": PRELOADER_LIST})["rows"] if shown else []
    check([r["label"] for r in rows] == PRELOADERS_AS3 and rows[0]["selected"],
          f"the ActionScript 3 preloaders, No Preloader picked ({[r['label'] for r in rows]})")
    if rows:
        preloader_pick(shown, "Gradient Bar")
        check(find_node(tree_window("Preloader", 5), id=PRELOADER_GRID).get("rows"), "Gradient Bar shows its settings")
        variants = first_frame_variant(preview_movie())
        check(variants == ["DSL"], f"the preview's first frame is the DSL one ({variants})")
        variants = first_frame_variant(preloader_speed("Dial-up"))
        check(variants == ["Dial-up"], f"Dial-up plays the dial-up first frame ({variants})")
        tree = preloader_pick(tree_window("Preloader", 5), USER_PRELOADER)
        grid = find_node(tree, id=PRELOADER_GRID) if tree else None
        check(grid is not None and not grid.get("rows"),
              f"the user's own preloader shows no settings ({[r['label'] for r in (grid or {}).get('rows', [])]})")
    xdotool("key", "Escape")
    window_gone("Preloader")


def preloader_row_editor(label, opened):
    """The chooser's grid row clicked, then its "..." button: the window `opened`, or None."""
    grid = find_node(tree_window("Preloader", 5), id=PRELOADER_GRID)
    row = next((r for r in (grid or {}).get("rows", []) if r["label"].strip() == label), None)
    if not check(row is not None, f"the settings have a {label} row ({[r['label'] for r in (grid or {}).get('rows', [])]})"):
        return None
    click_node(row)
    settle()
    dots = wait_for(lambda t: find_node(tree_window("Preloader", 5), **{"class": "Button", "text": "...",
                                                                          "visible": True}), 5, f"{label} shows ...")
    if dots is None:
        return None
    click_node(dots)
    return tree_window(opened, 20, f"{label}'s ... opens {opened}")


def preloader_grid_value(label):
    grid = find_node(tree_window("Preloader", 5), id=PRELOADER_GRID)
    return next((r["value"] for r in (grid or {}).get("rows", []) if r["label"].strip() == label), None)


def preloader_editor_rows():
    """The Gradient Bar's colour and gradient rows open their choosers and
    show what was chosen in them; a new movie-file preloader has no progress
    bar, and its file row asks for the movie: another file is refused, a
    .zev is taken by its name."""
    shown = preloader_shown("the chooser opens for its rows' editors")
    if shown is None:
        return
    preloader_pick(shown, "Gradient Bar")
    before = preloader_grid_value("Text color")
    if preloader_row_editor("Text color", "Color Option") is not None:
        xdotool("key", "Escape")
        check(closed("Color Option"), "Escape closes the colour chooser")
        check(preloader_grid_value("Text color") == before, f"Escape keeps the colour ({before!r})")
    # A colour chosen is shown as "#" and the decimal of its opaque ARGB.
    if preloader_row_editor("Text color", "Color Option") is not None:
        take_colour("#123456")
        check(wait_for(lambda t: preloader_grid_value("Text color") == "#%d" % 0xFF123456, 5) is not None,
              f"the row shows the colour chosen ({before!r} -> {preloader_grid_value('Text color')!r})")
    # The last row, below the grid's fold: the wheel scrolls it into view.
    grid = find_node(tree_window("Preloader", 5), id=PRELOADER_GRID)
    x, y, w, h = grid["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "--repeat", "8", "5")
    settle()
    before = preloader_grid_value("Gradient fill bottom")
    editor = preloader_row_editor("Gradient fill bottom", "Color Option")
    if editor is not None:
        check(find_node(editor, **{"class": "Button", "text": "+", "visible": True}) is not None,
              "the gradient row opens the gradient editor, with its markers' buttons")
        click_node(find_node(editor, **{"class": "Button", "text": "OK"}))
        check(closed("Color Option"), "OK closes the gradient editor")
        check(preloader_grid_value("Gradient fill bottom") == before,
              f"OK without a change keeps the gradient ({before!r} -> {preloader_grid_value('Gradient fill bottom')!r})")
    # The first marker's red made 18: its stop is rewritten, "#" and the
    # opaque ARGB, "|" and the position in ten-thousandths.
    stops = [stop.split("|") for stop in (before or "").split("#")[1:]]
    if preloader_row_editor("Gradient fill bottom", "Color Option") is not None and len(stops) == 2:
        retype(find_node(tree_window("Color Option"), id=1080), "18")
        settle()
        click_node(find_node(tree_window("Color Option"), **{"class": "Button", "text": "OK"}))
        check(window_gone("Color Option"), "OK closes the gradient editor")
        red = (int(stops[0][0]) & 0xFF00FFFF) | (18 << 16)
        wanted = f"#{red}|{stops[0][1]}#{stops[1][0]}|{stops[1][1]}"
        check(wait_for(lambda t: preloader_grid_value("Gradient fill bottom") == wanted, 5) is not None,
              f"the row shows the changed gradient ({wanted!r}: {preloader_grid_value('Gradient fill bottom')!r})")
    preloader_pick(tree_window("Preloader", 5), "Pellwick Movie (.zev)")
    # Filled again, the grid shows its first rows (it kept the scroll once).
    check(preloader_grid_value("Has progress bar") == "no", "a new movie-file preloader has no progress bar "
                                                            f"({preloader_grid_value('Has progress bar')!r})")
    other = os.path.join(WORK, "notes.txt")
    open(other, "w").write("not a movie\n")
    shutil.copy(os.path.join(DATA, "document", "minimal.zev"), os.path.join(WORK, "intro.zev"))
    if preloader_row_editor("Pellwick .zev file", "Pellwick .zev file"):
        type_file("Pellwick .zev file", other)
        check(answer_message("Preloader file is not a .zev file.", "another file is refused") is not None,
              "another file is refused with the message")
    check(preloader_grid_value("Pellwick .zev file") == "", "the refused file leaves the row empty")
    if preloader_row_editor("Pellwick .zev file", "Pellwick .zev file"):
        type_file("Pellwick .zev file", os.path.join(WORK, "intro.zev"))
    check(wait_for(lambda t: preloader_grid_value("Pellwick .zev file") == "intro.zev", 5) is not None,
          f"the movie is taken by its name ({preloader_grid_value('Pellwick .zev file')!r})")
    click_node(find_node(tree_window("Preloader", 5), **{"class": "Button", "text": "Cancel"}))
    check(window_gone("Preloader"), "Cancel closes the chooser")


def add_movie_route():
    """File > Export/Publish Movie > Add Flash Movie to Web Page (Expert Mode)...: Enter takes the first method,
    which opens the page editor; Escape closes it and the document stays."""
    before = saved()
    if not check(menu_by_clicks("File", "Export/Publish Movie", "Add Flash Movie to Web Page (Expert Mode)..."),
                 "the menu has Add Flash Movie to Web Page (Expert Mode)..."):
        return
    if tree_window("Add to Existing Web Page", 20, "the expert mode asks for the method") is None:
        return
    settle()
    xdotool("key", "Return")
    check(window_gone("Add to Existing Web Page"), "Enter takes the first method")
    check(tree_window("Add Flash Movie to Existing Web Page", 20, "the first method opens the page editor")
          is not None, "the first method opens Add Flash Movie to Existing Web Page")
    settle()
    xdotool("key", "Escape")
    check(window_gone("Add Flash Movie to Existing Web Page"), "Escape closes the page editor")
    check(without_clip_marks(saved()) == without_clip_marks(before), "the document stays as it was")


def skin_hex_row():
    """The HTML5 slide show's Component Skin gallery: its hex colour row's "..."
    opens the colour chooser, and OK there keeps the row's hex text."""
    shown, close = open_skins("SlideShow")
    if not check(shown is not None and shown["title"] == "Component Skin",
                 f"the slide show's Skin row opens Component Skin ({shown and shown['title']})"):
        close()
        return
    grid = wait_for(lambda t: find_node(tree_window("Component Skin", 5), id=PRELOADER_GRID), 10)
    row = next((r for r in (grid or {}).get("rows", []) if r["label"].strip() == "Symbol colour"), None)
    if check(row is not None and row["value"] == "#FFFFFF", f"the skin has its Symbol colour row, white ({row})"):
        click_node(row)
        settle()
        dots = wait_for(lambda t: find_node(tree_window("Component Skin", 5), **{"class": "Button", "text": "...",
                                                                                   "visible": True}), 5)
        if check(dots is not None, "the hex row shows ..."):
            click_node(dots)
            chooser = tree_window("Color Option", 20, "the hex row's ... opens the colour chooser")
            if chooser is not None:
                click_node(find_node(chooser, **{"class": "Button", "text": "OK"}))
                check(closed("Color Option"), "OK closes the colour chooser")
            value = next((r["value"] for r in find_node(tree_window("Component Skin", 5), id=PRELOADER_GRID)["rows"]
                          if r["label"].strip() == "Symbol colour"), None)
            check(value == "#FFFFFF", f"OK keeps the hex text ({value!r})")
    close()


# The components of the test data, one below the other, with the slide
# show's pictures and the media player's play list beside them.
COMPONENTS = {"PushButton": (96, 80), "ListBox": (96, 120), "Volume": (96, 160), "Pane": (96, 200),
              "SlideShow": (96, 240), "MediaPlayer": (96, 280), "Menu": (96, 320), "Tree": (96, 360)}
# The rows of a component's own content, one of its colours and its
# handler script: the other colours are the same colour dialog, their
# drop-downs the same command as the list's, the other handlers the same
# script row; Version changes the whole movie's script version.
COMPONENT_ROWS = {"ListBox": {"Items", "Font", "Hide scrollbar", "Text color", "On change"}, "Pane": {"Content"},
                  "SlideShow": {"Content", "Skin"}, "PushButton": {"Bevel settings", "On click"}}
CAPTIONS.update({"PushButton": "Push Button", "ListBox": "List Box", "Volume": "S", "Pane": "Content Pane",
                 "SlideShow": "Slide Show", "MediaPlayer": "Media Player"})
# The content pane's rows each version enables, "Flash 9", "Flash 8", "Flash 6".
PANE_ENABLED = {"Skin": (True, False, False), "Multipage content": (False, True, False),
                "Text/html settings": (True, True, False), "Bevel settings": (True, True, False),
                "Border color": (False, False, True), "Hide scrollbars": (False, True, False),
                "Has gradient style": (False, False, True), "Has liquid style": (False, False, True),
                "Has shaded style": (False, False, True)}


def pane_versions_in_place(point):
    """The plain pane made Flash 8, then Flash 6 again, in the Version row:
    the window as it stands enables each version's own rows, on All, then
    on Look."""
    before = saved()
    if not check(kind_window("Pane", point), "the content pane's window shows"):
        return
    handle = window_of(read_tree()).get("handle")
    enabled = lambda t: {label: not rows_of(t).get(label, {}).get("disabled") for label in PANE_ENABLED}  # noqa
    for version, name in [(1, "Flash 8"), (2, "Flash 6")]:
        want = {label: versions[version] for label, versions in PANE_ENABLED.items()}
        if choose_in_row(rows_of, "Version", name):
            check(wait_for(lambda t: enabled(t) == want or None, 10) is not None,
                  f"{name} enables its own rows ({enabled(read_tree())})")
    tabs = find_node(window_of(read_tree()), **{"class": "SysTabControl32"})
    click_node(next(r for r in tabs["rows"] if r["label"] == "Look"))
    settle()
    check(wait_for(lambda t: enabled(t) == want or None, 10) is not None, f"and on Look ({enabled(read_tree())})")
    check(window_of(read_tree()).get("handle") == handle, "the window is refreshed, not replaced")
    # A clip bound or freed is no step undo takes back: the saved versions tell.
    clips = lambda data: re.findall(rb"\$cv\$\r?\n(\d+)", data)  # noqa: E731
    after = saved()
    check(clips(after) == clips(before), f"saved, the pane is a plain one again ({clips(before)}, {clips(after)})")


def pane_file_folder(point):
    """The plain pane's file browsed for in a folder of its own: the
    document's play folder, which Preferences shows, becomes that folder."""
    folder = os.path.join(WORK, "pane pictures")
    os.makedirs(folder, exist_ok=True)
    shutil.copy(os.path.join(DATA, "document", "pics", "slide.jpg"), os.path.join(folder, "Photo.JPG"))
    if not check(kind_window("Pane", point), "the content pane's window shows for its file"):
        return
    click_node(rows_of(read_tree()).get("Content") or {"rect": [0, 0, 0, 0]})
    settle()
    what, node = editor()
    if not check(what == "dialog", f"the pane's Content row offers its ... button ({what})"):
        return
    click_node(node)
    title = "Content File for Scroll Pane"
    if not check(tree_window(title, 20) is not None, f"... opens {title}"):
        return
    click_node(find_node(tree_window(title, 5), id=1155) or {"rect": [0, 0, 0, 0]})
    type_into_prompt("Content Pane Image", os.path.join(folder, "Photo.JPG"), "its browse button asks for the picture")
    check(window_gone("Content Pane Image", 10), "the typed picture is taken")
    click_node(find_node(tree_window(title, 5), id=1) or {"rect": [0, 0, 0, 0]})
    check(window_gone(title, 10), f"OK closes {title}")
    entry = file_menu_entry("Preferences...")
    if not entry:
        return
    click_node(entry)
    shown = tree_window("Preferences", what="File > Preferences... shows the Preferences window")
    row = next((r for r in (find_node(shown, id=30310) or {}).get("rows", []) if r["label"] == "Play/Browser"), None)
    if check(row is not None, "Preferences lists its Play/Browser page"):
        click_node(row)
        box = wait_for(lambda t: (lambda n: n if n and n.get("visible") else None)(
            find_node(tree_window("Preferences", 1) or {}, id=1400)), 10)
        check(box is not None and box.get("text") == folder,
              f"the play folder is the picture's folder ({box and box.get('text')!r})")
    xdotool("key", "Escape")
    check(window_gone("Preferences", 10), "Escape closes Preferences")


if any(kind in PARTS for kind in COMPONENTS):
    document = os.path.join(WORK, "components.zev")
    shutil.copy(os.path.join(DATA, "document", "components.zev"), document)
    for media in ("pics", "media"):
        shutil.copytree(os.path.join(DATA, "document", media), os.path.join(WORK, media), dirs_exist_ok=True)
    if STYLE == "html5":
        # A second slide whose picture is larger than the first's.
        shutil.copy(os.path.join(DATA, "window", "import", "yellow.png"), os.path.join(WORK, "pics", "two.png"))
        with open(document, "rb") as f:
            text = f.read()
        start, end = text.index(b"$shp$\r\n"), text.index(b"$smp$\r\n")
        text = text[:end] + text[start:end].replace(b"pics\\one.png", b"pics\\two.png") + text[end:]
        with open(document, "wb") as f:
            f.write(text)
    if STYLE == "wizards":
        # A preloader class of the user's own beside the shipped ones, with
        # frame scripts of its own.
        classes, frames, gradient = program_copy_with(
            "program", ("Bin", "AS3", "Classes", "zq", "preloaders"), ("Bin", "AS3", "Preloader frames"),
            ("Bin", "AS3", "Preloader frames", "GradientBarPreloader"))
        with open(os.path.join(classes, USER_PRELOADER + ".as"), "w") as f:
            f.write("package zq.preloaders {\n}\n")
        # The gradient bar's first-frame scripts, each naming itself.
        for variant, name in GRADIENT_FIRST_FRAMES.items():
            script = os.path.join(gradient, name)
            with open(script, encoding="utf-8") as f:
                text = f.read()
            os.remove(script)
            with open(script, "w", encoding="utf-8") as f:
                f.write(text + f"\nvar pl_variant:String = 'variant {variant}';\n")
        shutil.copytree(os.path.join(frames, "GlowBarPreloader"), os.path.join(frames, USER_PRELOADER))
        # The media player of the Flash 8 components, whose skins are the
        # media player's own ("Media Player Skins").
        with open(document, "rb") as f:
            text = f.read()
        # The slide show of those components too.
        for name in (b"player", b"show"):
            at = text.index(b"$cv$\r\n0\r\n", text.index(b"$tx$\r\n" + name + b"\r\n"))
            text = text[:at] + b"$cv$\r\n1\r\n" + text[at + 9:]
        # Two more slides, told apart by their links, for the order's buttons.
        start, end = text.index(b"$shp$\r\n"), text.index(b"$smp$\r\n")
        slide = text[start:end]
        text = text[:end] + b"".join(slide.replace(b"$hyp$\r\n\r\n", b"$hyp$\r\nhttp://%d.test/\r\n" % n)
                                     for n in (2, 3)) + text[end:]
        with open(document, "wb") as f:
            f.write(text)
    program, window = open_walked(document, "components")
    for kind, point in COMPONENTS.items():
        if kind in PARTS:
            walk_kind(kind, point, STYLE_ROWS.get(STYLE, {}).get(kind, COMPONENT_ROWS.get(kind)))
    if STYLE == "html5" and "Pane" in PARTS:
        pane_versions_in_place(COMPONENTS["Pane"])
    if STYLE in ("html5", "wizards") and "SlideShow" in PARTS:
        slide_edit_routes(COMPONENTS["SlideShow"])
    if STYLE == "html5" and "SlideShow" in PARTS:
        skin_hex_row()
    if STYLE == "html5" and "Pane" in PARTS:
        pane_file_folder(COMPONENTS["Pane"])
    if STYLE == "wizards" and "MediaPlayer" in PARTS:
        media_number_rows(COMPONENTS["MediaPlayer"])
    if STYLE == "wizards" and "SlideShow" in PARTS:
        slide_order_routes(COMPONENTS["SlideShow"])
        preloader_routes()
        preloader_editor_rows()
        add_movie_route()
        version_refused()
        enlarged = enlarged_skins()
        # Made a Flash 9 component (the movie ActionScript 3 with it), the
        # show's slides open in the ActionScript 3 Slide dialog.
        kind_window("SlideShow", COMPONENTS["SlideShow"])
        if choose_in_row(rows_of, "Version", "Flash 9", shown=False):
            answer_message("The movie will be converted to ActionScript 3.\r\n\r\nChange to a Flash version of 9 or "
                           "later?", "Flash 9 asks to make the movie ActionScript 3", "y")
            slide_edit_routes(COMPONENTS["SlideShow"], as3=True)
            shown, close = open_skins("MediaPlayer")
            check(shown is not None and shown["title"] == "AS3 Component Skins for MediaPlayer"
                  and shown["rect"][2:] == enlarged,
                  f"the ActionScript 3 skins, on the same template, open at the size the media player's were left at"
                  f" ({shown and shown['rect'][2:]}, {enlarged})")
            close()
            as3_preloaders()
    close_without_saving(program, window)

# Kinds of a style of their own, each in a document of the test data:
# the jQuery Mobile button (in that style).
OWN_KINDS = {"JQueryButton": ("window/jquery-button.zev", (62, 72))}
CAPTIONS["JQueryButton"] = "JQuery Button"
for kind, (source, point) in OWN_KINDS.items():
    if kind not in PARTS:
        continue
    document = os.path.join(WORK, os.path.basename(source))
    shutil.copy(os.path.join(DATA, source), document)
    program, window = open_walked(document, kind)
    walk_kind(kind, point)
    close_without_saving(program, window)

# The Key Frames palette's commands on a movie of three key frames, the
# second chosen (for Reverse the second and the third).
document = os.path.join(WORK, "frames.zev")
shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "window", "bent-path.zev"),
            document)
PALETTE = [("Up", 1328), ("Down", 1329), ("Delete", 1338), ("Cut", 1325), ("Reverse", 1327), ("Paste", 1326)]
COPY = 1324


def key_frames():
    return next((w for w in read_tree()["windows"] if w["visible"] and w["title"] == "Key Frames"), None)


def palette_step(name, button):
    before = saved()
    palette = key_frames()
    if palette is None:
        chord(window, "ctrl+k")
        palette = tree_window("Key Frames", 15)
    tree = find_node(palette, id=1330) if palette else None
    lines = [r for r in (tree or {}).get("rows", []) if r["value"] != "0"]  # the root row left out
    if len(lines) < 3:
        rows.append((name, "frames", "Key Frames", "-", "-", "-", f"the palette lists {len(lines)} key frames", False))
        return
    click_node(lines[1])
    settle()
    if name == "Reverse":
        xdotool("keydown", "ctrl")
        click_node(lines[2])
        xdotool("keyup", "ctrl")
        settle()
    # Paste puts back what Copy took of the chosen frame; Copy alone changes nothing.
    if name == "Paste":
        click_node(find_node(key_frames(), id=COPY))
        settle()
        if saved() != before:
            rows.append(("Copy", "frames", "Key Frames", "-", "-", "-", "Copy changed the document", False))
            return
    click_node(find_node(key_frames(), id=button))
    settle()
    # A question before the change (delete these frames?) is answered Yes.
    asked = settled_find(lambda t: next((w for w in t["windows"] if w["visible"] and w["class"] == "#32770"
                                         and w["title"] == "Pellwick"), None))
    if asked:
        press_answer(asked, ("Yes", "OK"))
    after = saved()
    if after == before:
        rows.append((name, "frames", "Key Frames", "-", "-", "-", "the document stays the same", False))
        return
    undone, redone = undone_and_redone()
    right = undone == before and redone == after
    rows.append((name, "frames", "Key Frames", "button", "same" if undone == before else "DIFFERS",
                 "same" if redone == after else "DIFFERS", "ok" if right else "not one undo step", right))
    chord(window, "ctrl+z")
    settle()


if "frames" in PARTS:
    program, window = open_document(document)
    for name, button in PALETTE:
        palette_step(name, button)
    close_without_saving(program, window)

width = max(len(r[0]) for r in rows) if rows else 10
print(f"{'row':{width}}  {'kind':6}  {'editor':24}  {'change':16}  {'undo':7}  {'redo':7}  result")
for label, kind, what, change, undo, redo, result, right in rows:
    print(f"{label:{width}}  {kind:6}  {what:24}  {change:16}  {undo:7}  {redo:7}  {result}")
for label, kind, *_rest, result, right in rows:
    check(right, f"{kind}: {label}: {result}")
finish()
