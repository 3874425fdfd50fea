#!/usr/bin/env python3
"""A walk over the menus of the styles a user can enter, entry by entry.

For each style named on the command line the program starts once, in it,
on the walk's document (tests/data/window/command-walk.zev): a bordered
rectangle, a smaller one of its colour, a text, a movie clip, a button and
a drawn ellipse, over two key frames; the first key frame current, the
rectangle selected. In the slide-show style, whose canvas shows its slides
alone, the objects are kept (No to its question) and nothing is selected.

Every entry that opens a window ("..." at its end) is chosen by clicks:
what it opens must show (past a note it shows first); a modal one holds the
program (every other window disabled, clicks on the stage and the Tools
palette open nothing); its Help button, where it has one, must bring up a
page with a title. Then the first change that changes the document is made
in it (the CHANGES table's, else the one a user makes first: dialog_change)
and it is cancelled: Ctrl+S must save the bytes of before. Opened again,
the same change and its OK (Apply, Add): the saved bytes must differ, or
NO_CHANGE says why the entry changes nothing; Ctrl+Z must give the bytes of
before and Ctrl+Y those of the OK, or NO_UNDO says why not. Where MARKS
names the entry, closing after its Cancel ends the program (started again)
and after its OK asks to save (Esc keeps it). An entry that
opens a window of the document which other walks go through (a palette,
the property window), an export or a question of its own is cancelled only
(OPENED_ONLY, with the reason). A greyed entry is right only where DISABLED
says why; where it works on something else than the rectangle it is walked
again where it is enabled (ENABLE: the text, the clip, the button, the
second key frame selected), and some in a state besides (EXTRA_STATES).
Faults found and not mended yet are rows of their own (KNOWN). A command
shared by the styles, by its id, is walked in the first style given that
has it; the later ones name that row. The entries that switch the style go
last, each in a program started in the style again, and must leave another
style's menus (or, switching to the style it is in, its own). In the HTML5
key-frame style the switch to the slide show deletes the objects after Yes:
Edit > Undo must be enabled and bring them back, and the switch back must
show the Tools palette.

With --run the plain commands (entries without "...") are run instead, by
clicks, on the same document, in a program of each style started once:
what a command needs is made first (Select All before Align and Space
Evenly, the edit buffer emptied before Copy, Single Step before Esc Stop
and Step Backward, a click zooming in before No Zoom, the first key frame
marked in the Key Frames palette before Cut Frames, the text clicked
before Break Apart Text). A command that enters a mode or hides objects is set back by its own
entry (Body after Create Bones, Show Objects after Hide Objects, Show
Points after Hide Selection) once what the user sees is read. It must
change the document by exactly one undo step (Ctrl+Z gives the saved bytes
before, Ctrl+Y those after, Ctrl+Z again to go on), or change what the user
sees as VIEW names it (a check mark, the pressed tool, a window, the status
bar; Antialiased Rendering the pixels of the ellipse's border), or show
disabled where DISABLED says why. A command that enters a new symbol is
brought back to the main movie (entering drops the history). A command
shared by the styles, by its id, runs in the first style given that has it
enabled; a later style runs only those its menus add or enable.

The walk prints its table (entry, style, opened, help, change, OK bytes,
undo bytes, redo bytes, Cancel bytes, result) and fails on any row that is
not right. PELLWICK_WALK_ONLY=REGEX walks only the entries it finds.

Usage: drive_command_walk.py PELLWICK XVFB_DIR WORK_DIR [--run] STYLE...
  STYLE: html5, jquery, slideshow or wizards.
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import difflib
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
from dialog_change import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
STYLES = {"html5": 6196, "jquery": 6213, "slideshow": 6268, "wizards": 779}
# What leaves the program or replaces its document is not walked.
LEFT_OUT = {"Exit", "New", "Open...", "Close", "Recent Files"}
# Entries that start a stage tool rather than open a window.
TOOLS = {"Reposition Movie Frame...", "Add Static Text..."}
# What a command needs first to have something to act on: entries by their
# texts, or a click on the rectangle.
STAGE_CLICK = "a click on the stage"
KEY_FRAME_MARK = "the first key frame marked in the Key Frames palette"
FIRST_FRAME = "the first key frame shown"
TEXT_CLICK = "a click on the text"
CLIP_CLICK = "a click on the movie clip"
PREPARE = {"Esc Stop": ("Single Step",), "No Zoom": ("Zoom In on Click", STAGE_CLICK),
           "Break into Text Characters": (TEXT_CLICK,), "Convert to a Shape with Points": (TEXT_CLICK,),
           "Send Backward": (TEXT_CLICK,), "Send to Back": (TEXT_CLICK,),
           "Convert to Button": ("Select/Move", STAGE_CLICK), "Convert to Movie Clip": ("Select/Move", STAGE_CLICK),
           "Edit Movie Clip Frames": ("Select/Move", CLIP_CLICK),
           # The player and its steps leave the stage on another frame; a
           # completed Play Once leaves the first key frame current.
           "Step Forward": ("Esc Stop", FIRST_FRAME, "Single Step"), "Step Backward": ("Single Step",),
           "Play Once": ("Next Frame",),
           "Antialiased Rendering": ("Esc Stop", FIRST_FRAME, STAGE_CLICK),
           "Copy Objects": ("Clear Edit Buffer",), "Cut Objects": ("Clear Edit Buffer",),
           "Copy Frames": ("Clear Edit Buffer",), "Cut Frames": ("Clear Edit Buffer", KEY_FRAME_MARK),
           "Last Selection": ("Unselect All",), "Group": ("Select All",), "Add to Group": ("Select All",),
           "Ungroup": ("Select All", "Group")}
for _side in ("Left", "Right", "Top", "Bottom", "Horizontal Center", "Vertical Center", "Horizontally", "Vertically"):
    PREPARE[_side] = ("Select All",)
# Plain commands that change nothing a user sees in a style, and why.
NOTHING = {"Tools#wizards": "the wizards palette shows only in one symbol-editing context, not by Views > Tools"}
# Commands run to no right result that are not mended yet, and why.
LEFT = {"Preview Slideshow": "hands its page to the user's browser, which window.slider reads"}
# Entries that set a command back, run once what it changed is read.
SET_BACK = {"Create Bones": "Body (Leave Bones)", "Hide Objects": "Show Objects", "Hide Selection": "Show Points"}
# The steps of those that are undo steps, taken back after the command.
UNDONE = {"Select All", "Group"}
# Entries that switch the program to a style (the style's name here).
SWITCHES = {"As Html5 Animation...": "html5", "Wizards (Effects, SlideShow)...": "wizards", "Wizards...": "wizards"}

# The buttons that take a dialog's change (its OK, by id 1, first).
OK_TEXTS = ("OK", "Apply", "Add", "Insert", "Open", "Done", "Finish", "Save")
# The change an entry's dialog takes where the first one a user makes
# (dialog_change) is not the one that changes the document: (control id,
# text typed; None: clicked; "choice:ROW": that row picked), ("add", id):
# the first thing that add button offers, ("file", path): a file of the
# test data named in a file dialog.
CHANGES = {"Default Tweens...": (1056, "9"), "Movie Speed...": (1053, "24"),
           "Insert Pellwick Movie...": (1765, "choice:groups.zev"),
           "Insert Custom Javascript...": (1356, "var walk = 1;"),
           "Edit Actions/Sounds...": ("add", 1237),
           "Import Image...": ("file", "window/import/yellow.png"),
           "Import SVG Graphic...": ("file", "window/import/purple.svg"),
           "Import Vector Graphic (Clip Art)...": ("file", "import/eps/boxes.eps"),
           "Display Image...": ("file", "window/import/yellow.png"),
           "Export Settings...@Html5 Export Settings": [(30139, "choice:Tarviston"), (30166, "choice:2 decimals")]}
# Entries whose OK changes nothing in the document, and why.
NO_CHANGE = {"Object/Script Library...": "the library is the user's own database, not the document",
             "Add to Object/Script Library...": "the library is the user's own database, not the document",
             "Configure...": "it sets the program's style and settings, not the document",
             "Preferences...": "the program's settings, not the document",
             "Default Text Color...": "the colour of the next new text, which the document file does not hold",
             "Custom...": "the colour of the stage's point marks, a setting of the program",
             "Onion Skinning...": "how the stage shows the frames around the current one, not in the file",
             "Scale/Translate Selected Frames...": "it changes the key frames selected in the Key Frames palette, "
                                                   "none here",
             "Absolute Frames...": "it plays a part of the movie",
             "Relative Frames...": "it plays a part of the movie",
             "Set Play Directory...": "the folder the program plays in, a setting of the program",
             "Display Image...": "the picture to trace over shows on the stage, the document does not keep it",
             "Add Scene...": "scenes are added only in the retired Flash styles; this one keeps the document's own",
             "SWF File Statistics...": "it reports on the movie written out",
             "Movie Dependencies...": "it lists the files the movie needs",
             # The slide show's canvas shows its slides: nothing there is selected.
             "Numeric...#slideshow": "nothing is selected on the slide show's canvas",
             "Line Color...#slideshow": "nothing is selected on the slide show's canvas",
             "Border Thickness...#slideshow": "nothing is selected on the slide show's canvas",
             "Add Blank Frames...#slideshow": "the slide show's frames are its slides, which its Slides window makes"}
# Entries whose change is made without an undo step, and why.
NO_UNDO = {"Flash 10 Filters...": "a Flash 10 filter moves the whole movie to player 10, which Ctrl+Z leaves (a "
                                 "setting of the movie)",
           "Background Color...": "the background colour changes without an undo step, as its window's rules say",
           "Export Settings...": "the SWF export settings are the movie's player and its options, which Ctrl+Z "
                                "leaves, as a filter's change of player",
           "Insert Pellwick Movie...": "the movie read brings its swatches, frame groups and library items into the "
                                      "document, as every reading does; Ctrl+Z takes back the inserted frames"}
# Entries whose dialog makes its changes at once and has no Cancel (its
# close box keeps them), and why.
AT_ONCE = {"Edit Actions/Sounds...": "its pages change the key frame's actions and sound as they are made"}
# Entries whose Cancel keeps part of a change, as their own rules say.
CANCEL_KEEPS = {"Fade/Size...": "the key frames a fade-in inserted (the shape gets its transitions back)",
                "Text Effects Templates...": "the font and the glyphs the template builder made for the preview"}
# Faults the walk finds that are not mended yet: the row says so.
KNOWN = {}
# Entries whose OK marks the document changed and whose Cancel leaves it
# unmarked, read from the close's question: after Cancel closing must end
# the program (started again), after OK it must ask (Esc keeps it).
MARKS = {"Export Settings...#wizards": "the SWF export settings",
         "Export Settings...#html5": "the HTML5 export settings"}
# Entries whose dialog is opened, changed and cancelled only, and why.
EXPORTS = "it writes the movie out, the document stays as it is (the export walks check the files)"
OPENED_ONLY = {"Save As...": "it saves under another name, where the walk's own saves would follow",
               "Import...": "it chooses the kind of file, each kind's file dialog is walked as its own entry",
               "Integrate with Web Page Editor...": EXPORTS, "As Html5 Code...": EXPORTS,
               "As Html5 Web Page...": EXPORTS, "List Files to Upload...": EXPORTS,
               "As SVG (Scalable Vector Graphics)...": EXPORTS, "As AVI/MP4 Movie...": EXPORTS,
               "As Animated GIF...": EXPORTS, "Diagnose Html5 Problems...": EXPORTS,
               "Install ImageMagick...": "it names the converter's package pages, nothing of the document",
               "Add Html5 to WordPress Page...": "a help page, nothing of the document",
               "Create Mobile App...": "a help page, nothing of the document",
               "Diagnose Web Page Problems...": EXPORTS, "Confirm Required Files on Internet...": EXPORTS,
               "As SWF (Flash Movie)...": EXPORTS, "As SWF (Flash Movie) and HTML Page...": EXPORTS,
               "Save as Generator Template...": EXPORTS, "As Frame Captures...": EXPORTS, "Add Flash Movie to Web Page (Wizard)...": EXPORTS,
               "Add Flash Movie to Web Page (Expert Mode)...": EXPORTS,
               "New Class...": "it asks first to move the movie to ActionScript 3 (No leaves it); the class "
                               "editors are walked by the classes walk",
               "Open Class...": "it asks first to move the movie to ActionScript 3 (No leaves it)",
               "Document Class...": "it asks first to move the movie to ActionScript 3 (No leaves it)",
               "Root Paths for Classes...": "it asks first to move the movie to ActionScript 3 (No leaves it)",
               "Score/Timeline...": "its rows are walked by the palette walk",
               "Movie Overview...": "its rows are walked by the palette walk",
               "List of Key Frames...": "its commands are walked by the property walk's frames part",
               "Actions and Sounds Overview...": "its rows are walked by the palette walk",
               "List of Objects...": "its rows are walked by the palette walk",
               "Story Board...": "its pages are walked by the palette walk",
               "Properties...": "the property window's rows are walked by the property walk",
               "Navigation Overview...": "an overview of the buttons' actions, which the button-actions walk edits",
               "CSS3 Animation...": "an effect is picked, then set on pages of its own: the CSS3 effects walk "
                                    "walks them",
               "CSS3 Animation (Text Character)...": "an effect is picked, then set on pages of its own: the CSS3 "
                                                     "effects walk walks them",
               "List of Scenes...": "its rows are walked by the palette walk"}
# Entries greyed with the rectangle selected in the first key frame, and why.
DISABLED = {"Undo History...": "there is nothing to undo yet", "Redo History...": "there is nothing to redo",
            "Edit Text...": "it edits a text", "Morph Source...": "the first key frame has none before it",
            "Edit Button States...": "it edits a button", "Send Backward Selection...": "nothing lies below",
            "CSS3 Animation (Text Character)...": "it animates a text's characters",
            "Clear Image": "no picture to trace over is shown", "Undo": "there is nothing to undo yet",
            "Redo": "there is nothing to redo",
            "Rotate/Shift Gradient Fill": "the selection has no gradient fill",
            "Scale Gradient Fill": "the selection has no gradient fill",
            "Scale Image Fill": "the selection has no image fill", "Rotate Image Fill": "the selection has no image fill",
            "Shift Image Fill": "the selection has no image fill",
            "Convert to Key": "only while in-between frames are stepped through", "Snap to Grid": "there is no grid",
            "Delete Scene": "the movie has one scene",
            "Scale/Translate Selected Shapes...#slideshow": "nothing is selected on the slide show's canvas",
            "Bring Forward Selection...#slideshow": "nothing is selected on the slide show's canvas",
            "Numeric...#slideshow": "nothing is selected on the slide show's canvas",
            "Set Position...": "it places a selected point (the point-mode walk selects one)",
            "Get Position...": "it reads a selected point (the point-mode walk selects one)",
            "Append to Line": "it extends a selected open line; the walk's outlines are closed",
            "Paste to File...": "the edit buffer is empty (the object list's to file button writes it)"}
# The states an entry is walked in besides the first (see `prepare`).
EXTRA_STATES = {"Color/Image Fill...": [("clip",)]}
# The messages an entry shows instead of its window in a state, by a part of their words.
SAYS = {("Color/Image Fill...", ("clip",)): "is not filled",
        "Color/Image Fill...#slideshow": "First select a shape.", "Rename Shape...#slideshow": "First select a shape."}
# What a plain command that leaves the document as it is changes of the
# view, as the walk reads it (what_differs): a part of its words, or the
# stage's pixels in a region (its name, then x, y, width, height from the
# movie's corner), which must change.
# (A tool's entry presses its button; a mode's or an option's shows its
# check mark; a selection command the status bar's object; a window's shows it.)
VIEW = {"Antialiased Rendering": ("ellipse's border", (300, 172, 92, 50)),
        # The slide show's canvas shows its slides alone.
        "Antialiased Rendering#slideshow": "its check mark",
        "Save": "writes the document", "Step 1: Copy Html5 Files to Internet": "shows Pellwick",
        "Step 2: Create Iframe Tag for Web Page": "shows Create Iframe", "As Flash Animation": "shows Pellwick",
        "Play in Web Browser": "shows Play", "Play in Stand-Alone Player": "shows Pellwick",
        "Unselect All": "status", "Select All": "status", "Invert Selection": "status", "Hide Objects": "status",
        "Select Same Color": "status", "Last Selection": "status", "Next Frame": "status",
        "Previous Frame": "status", "Copy Objects": "enables/disables", "Clear Edit Buffer": "enables/disables",
        "Hide Selection": "enables/disables", "Delete Frame": "enables/disables", "Copy Frames": "enables/disables",
        "Status Bar": "its check mark", "Tools": "hides Tools", "Star": "shows Star Shape",
        "Polygon": "shows Polygon Shape", "Add Page": "shows New Page", "List of Pages": "shows Pages",
        "Add to Group": "shows Pellwick", "All Frames": "its check mark",
        "This Frame to First Frame": "its check mark", "This Frame To Last Frame": "its check mark",
        "This Frame to Last Frame": "its check mark", "Media Player": "presses another tool",
        "Div Element with Custom Html": "presses another tool", "Slide Show/Rotating Images": "shows Dedicated Slideshow",
        "Small": "its check mark", "Big": "its check mark", "Default": "its check mark", "Light": "its check mark",
        "Dark": "its check mark", "Play in Internal Player": "its check mark", "Play Once": "its check mark|status",
        "Single Step": "its check mark", "Step Forward": "check marks of|status", "Step Backward": "status",
        "Esc Stop": "check marks of", "No Pan": "cursor", "Zoom Out on Click": "its check mark",
        "No Zoom": "check marks of", "Zoom Dragged Rectangle": "its check mark",
        "Wire Frame Rendering": "its check mark", "Show All Masking": "its check mark",
        "6 Pixel Grid": "its check mark", "10 Pixel Grid": "its check mark", "12 Pixel Grid": "its check mark",
        "18 Pixel Grid": "its check mark", "24 Pixel Grid": "its check mark", "Rectangle": "presses another tool",
        "Square": "presses another tool", "Rounded Rectangle": "presses another tool",
        "Ellipse": "presses another tool", "Circle with Line Segments": "presses another tool",
        "Circle with Curves": "presses another tool", "Point by Point": "presses another tool",
        "Point by Point, Open Border": "presses another tool", "Line": "presses another tool",
        "Freehand Shape": "presses another tool", "Freehand Line": "presses another tool",
        "Add Dynamic Text": "presses another tool", "Rotate": "presses another tool",
        "Scale/Resize": "presses another tool", "Slant": "presses another tool", "Squish": "presses another tool",
        "Perspective": "presses another tool", "This Frame": "presses another tool",
        "Move Point": "presses another tool", "Add": "presses another tool", "Add Curve": "presses another tool",
        "Delete": "presses another tool",
        "Pan": "presses another tool", "Zoom In on Click": "presses another tool", "Button": "presses another tool",
        "CheckBox": "presses another tool", "ControlGroup": "presses another tool",
        "ListView": "presses another tool", "RadioBox": "presses another tool", "TextInput": "presses another tool"}
# The wizards style keeps its palette hidden: a tool's entry checks itself.
VIEW.update({f"{entry}#wizards": "its check mark" for entry, view in list(VIEW.items())
             if view == "presses another tool"})
# The state an entry is walked in where the rectangle in the first key
# frame is not what it works on (see `prepare`).
ENABLE = {"Edit Text...": ("text",), "Morph Source...": ("frame 2", "rectangle"), "Edit Button States...": ("button",),
          "Send Backward Selection...": ("text",), "CSS3 Animation (Text Character)...": ("text",),
          "Motion Script...": ("text",), "3D...": ("text",), "CSS3 Animation...": ("text",),
          "Flash 8 Filters...": ("clip",), "Flash 10 Filters...": ("clip",)}


class Rows(list):
    def append(self, row):
        print("row: " + " | ".join(row[:10]), flush=True)
        super().append(row)


rows = Rows()  # (entry, style, opened, help, change, ok, undo, redo, cancel, result, right)


def rule(table, last, style):
    """A table's word on an entry: the style's own (ENTRY#STYLE) first."""
    return table.get(f"{last}#{style}", table.get(last))


def row(entry, style, result, right, opened="-", help="-", change="-", ok="-", undo="-", redo="-", cancel="-"):
    rows.append((entry, style, opened, help, change, ok, undo, redo, cancel, result, right))


def menu_opened():
    """F10, and again when no drop-down shows (keys sent elsewhere would
    reach the stage); whether one shows."""
    for _ in range(2):
        xdotool("key", "F10")
        settle()
        if settled_find(shown_menus):
            return True
    return False


def open_by_clicks(path):
    """F10, Right to the top entry, pointer over each submenu, a click on the last."""
    xdotool("mousemove", "1279", "1023")
    settle()
    if not menu_opened():
        return False
    for _ in range(12):
        if any(r["label"].strip() == path[1].strip() for m in shown_menus(read_tree()) for r in m["rows"]):
            break
        xdotool("key", "Right")
        settle()
    for depth, label in enumerate(path[1:]):
        label = label.strip()
        row = wait_for(lambda t: next((r for w in shown_menus(t) for r in w["rows"] if r["label"].strip() == label),
                                      None), 3)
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
        following = path[depth + 2].strip()
        if not wait_for(lambda t: any(r["label"].strip() == following for m in shown_menus(t) for r in m["rows"]),
                        3):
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


def run_by_clicks(path, tops):
    """As open_by_clicks, quicker: the Right keys to the top entry at once,
    each submenu's entry clicked rather than waited on."""
    xdotool("mousemove", "1279", "1023")
    if not menu_opened():
        return False
    # Right on a drop-down whose first entry has a submenu opens that
    # submenu first: one Right more for each such menu passed.
    rights = tops.index(path[0]) + sum(1 for first in FIRST_HAS_ITEMS[1:tops.index(path[0])] if first)
    if rights:
        xdotool("key", *["Right"] * rights)
        settle()
    for depth, label in enumerate(path[1:]):
        row = wait_for(lambda t: next((r for w in shown_menus(t) for r in w["rows"] if r["label"].strip() == label),
                                      None), 4)
        if not row:
            print(f"note: {' > '.join(path)}: no {label} in {[menu_labels(m) for m in shown_menus(read_tree())]}")
            xdotool("key", "Escape", "Escape", "Escape", "Escape")
            settle()
            return False
        # Rows come back at the same places: a click where the last one was
        # would wait out the double-click time, so every other one is moved.
        global _turn
        _turn = not _turn
        x, y, w, h = row["rect"]
        xdotool("mousemove", str(x + w * (3 if _turn else 5) // 8), str(y + h // 2), "click", "1")
        settle()
    return True


_turn = False
FIRST_HAS_ITEMS = []
SLIDES = "Slideshow Slide Images"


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
    if settled_find(gone):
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


# Where a click on the stage lands (the rectangle), once the stage is found.
STAGE_POINT = None


# The depth dialogs show the shape chosen on a picture button: the
# document's background, the shape scaled to 70 % of the button's tighter
# side and set a quarter of the room left over from the 15 % margin.
THUMBNAILS = {"Bring Shapes Forward": 1110, "Send Shapes Backward": 1112}


def thumbnail_drawn(name, style, shown):
    # Controls without an id of their own are -1: only the depth dialogs ask.
    if shown["title"] not in THUMBNAILS:
        return
    node = find_node(shown, id=THUMBNAILS[shown["title"]])
    if node is None:
        return
    width, _, data = read_ppm(screenshot("root", "thumbnail"))
    x, y, w, h = node["rect"]
    pixel = lambda px, py: data[(py * width + px) * 3:(py * width + px) * 3 + 3]
    corner = pixel(x + 2, y + 2)
    ink = [(px - x, py - y) for py in range(y + 2, y + h - 2) for px in range(x + 2, x + w - 2)
           if pixel(px, py) != corner]
    left, top = min(p[0] for p in ink) if ink else 0, min(p[1] for p in ink) if ink else 0
    wide, tall = (max(p[0] for p in ink) + 1 - left, max(p[1] for p in ink) + 1 - top) if ink else (0, 0)
    fits = lambda extent, start, size: abs(extent - 0.7 * size) <= 3 and abs(start - 0.225 * size) <= 3
    check(corner == bytes((255, 255, 255)) and (fits(wide, left, w) or fits(tall, top, h)),
          f"{name} ({style}): the picture button shows the shape on the white background ({corner.hex()}, "
          f"{wide} x {tall} at {left}, {top} in {w} x {h})")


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


class Walked:
    """The program a style's walk runs, its document and the bytes the
    document is to have before each entry (`base`)."""
    program = window = document = style = None
    base = b""
    # The windows the program shows between entries.
    shown = set()

    def saved(self):
        """Ctrl+S to the main window; the document's bytes as written."""
        chord(self.window, "ctrl+s")
        settle()
        with open(self.document, "rb") as f:
            return f.read()

    def keys(self, keys):
        chord(self.window, keys)
        settle()

    def go_on_from(self, saved, what, always=False):
        """The next entries start from the document as an entry left it (the
        entries that leave it otherwise go last, see walk_style)."""
        self.base = saved

    def asks_to_save(self):
        """Alt+F4: True when the close asks to save (Esc answers it), False
        when the program ends (it is started again on the document)."""
        chord(self.window, "alt+F4")
        deadline = time.time() + 15
        while time.time() < deadline and self.program.process.poll() is None:
            if find_window("Pellwick", timeout=0.2):
                settle(1.0)
                xdotool("key", "Escape")
                settle(1.0)
                return True
        self.program.end()
        self.program, self.window = open_walked(self.document, self.style)
        xdotool("mousemove", "--window", self.window, "5", "300")
        prepare(BASE_STATE, self)
        return False

    def restart(self, what):
        """The program started again on the base bytes (a fault left the
        document otherwise): the next entry starts where the others did."""
        print(f"note: {what}: the program starts again on the document as it was")
        for t, c in [(w["title"], w["class"]) for w in dialogs(read_tree(), set())
                     if not w["title"].endswith("- Pellwick")][:4]:
            close_window(t, c)
        close_without_saving(self.program, self.window)
        with open(self.document, "wb") as f:
            f.write(self.base)
        self.program, self.window = open_walked(self.document, self.style)
        xdotool("mousemove", "--window", self.window, "5", "300")
        prepare(BASE_STATE, self)


WALKED = Walked()
# The commands walked, by id, with the style they were walked in.
WALKED_IDS = {}


def clear_strays():
    """A window an entry left open (a question a busy machine answered late)
    closed, as the user would: the next entry starts from the main window."""
    for w in dialogs(read_tree(), WALKED.shown)[:4]:
        print(f"note: closing {w['title'] or w['class']}, left open")
        close_window(w["title"], w["class"])


def open_entry(path, before):
    """The entry chosen by clicks; what it shows (None when nothing), past a
    note it shows first."""
    if not open_by_clicks(path):
        return None
    return past_note(wait_for(lambda t: (dialogs(t, before) or [None])[0], 5), before)


def past_note(shown, before):
    """A note an entry shows before its dialog (a "Don't show again" box and
    Close) closed: the dialog after it, or the note when none follows."""
    buttons = [b["text"].replace("&", "") for b in find_nodes(shown, **{"class": "Button", "visible": True})
               if b["text"]] if shown else []
    if shown and shown["title"].startswith("Browser Support"):
        # A notice on the browsers that show the effect, closed by its close box.
        xdotool("key", "Escape")
        settle()
    elif "Close" not in buttons or "Don't show again" not in buttons or len(buttons) != 2:
        return shown
    else:
        press(shown, ("Close",))
    following = wait_for(lambda t: next((w for w in dialogs(t, before) if w["title"] != shown["title"]), None), 5)
    return following or shown


def set_control(shown, before, how):
    """The change a table names for an entry's dialog: (control id, text
    typed) types into that edit, (control id, None) clicks it, (control
    id, "choice:TEXT") picks that row of its list or drop-down. The change
    as the table shows it."""
    ident, value = how
    node = find_node(shown, id=ident, visible=True)
    if node is None:
        return f"no control {ident}"
    if value is None:
        click_node(node)
        settle()
        return f"clicks {(node['text'] or str(ident))[:12]}"
    if value.startswith("choice:"):
        wanted = value[len("choice:"):]
        # A drop-down's rows are picked in its list, dropped first.
        target = None if node["class"] == "ComboBox" else \
            next((r for r in node.get("rows", []) if r["label"] == wanted), None)
        if target is None and node["class"] == "ComboBox":
            x, y, w, h = node["rect"]
            xdotool("mousemove", str(x + w // 2), str(y + 9), "click", "1")
            settle()
            target = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                              for r in n.get("rows", []) if r["label"] == wanted), None), 5)
        if target is None:
            return f"no {wanted} in {ident}"
        click_node(target)
        settle()
        return wanted[:16]
    click_node(node)
    settle()
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "10", value)
    xdotool("key", "Tab")
    settle()
    return f"{node['text'][:6]}->{value}"


def change_entry(path, shown, before):
    """The first change that changes the document in the entry's dialog:
    the table's, else the one a user makes first (dialog_change); the
    change as the table shows it."""
    last = path[-1].strip()
    how = CHANGES.get(f"{last}@{shown['title']}") or CHANGES.get(last)
    if how and how[0] in ("add", "tick", "list", "swatch"):
        # One of the user's changes (dialog_change) on the control named.
        node = find_node(shown, id=how[1], visible=True)
        change = make_change("list" if how[0] == "list" else how[0], node, shown, before) if node else \
            f"no control {how[1]}"
    elif how and how[0] == "file":
        change = type_file_name(shown, how[1])
    elif how and isinstance(how, list):
        # The first of the controls the dialog has (a style's dialog may lack one).
        how = next((h for h in how if find_node(shown, id=h[0], visible=True)), how[0])
        change = set_control(shown, before, how)
    elif how:
        change = set_control(shown, before, how)
    else:
        kind, control = change_control(shown)
        change = "-" if kind is None else make_change(kind, control, shown, before)
    settle()
    # What the change opens of its own (an effect's settings) takes Enter.
    answer_new_windows(before, shown["title"])
    # A picker plays what was chosen in its view, and takes no Cancel meanwhile.
    view = find_node(shown, id=1024, visible=True)
    if view and change != "-":
        loads = (view.get("page") or {}).get("loads", 0)

        def played(t):
            page = (find_node(next((w for w in t["windows"] if w["title"] == shown["title"]), {}), id=1024) or
                    {}).get("page") or {}
            # The blank page shown while the preview is built has no title.
            return page.get("loads", 0) > loads and page.get("title") and not page.get("loading", True)
        wait_for(played, 15)
    return change


def type_file_name(shown, path):
    """A file dialog's name box: the path typed (the walk's data), Tab."""
    box = next((n for n in find_nodes(shown, **{"class": "Edit", "visible": True, "enabled": True})
                if not n.get("readOnly")), None)
    if box is None:
        return "no name box"
    click_node(box)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "5", os.path.join(DATA, path))
    settle()
    return os.path.basename(path)[:16]


def confirm(shown, before):
    """OK (or Apply, Add, Insert) of the dialog; a question it asks answered
    Yes, a notice by Enter; whether every window it opened went."""
    dialog = next((w for w in dialogs(read_tree(), before) if w["title"] == shown["title"]), None)
    buttons = find_nodes(dialog, **{"class": "Button", "visible": True, "enabled": True}) if dialog else []
    ok = next((b for b in buttons if b["id"] == 1 and b["text"].replace("&", "") in OK_TEXTS), None) or \
        next((b for b in buttons if b["text"].replace("&", "") in OK_TEXTS), None)
    if ok:
        click_node(ok)
    elif dialog:
        xdotool("key", "Return")
    settle()
    for _ in range(4):
        left = dialogs(read_tree(), before)
        asked = next((w for w in left if w["class"] == "#32770" and w["title"] != shown["title"]), None)
        if not asked:
            break
        print(f"note: {shown['title']}: OK asks: {' '.join(n['text'] for n in find_nodes(asked) if n.get('text'))[:120]}")
        press_answer(asked, ("Yes", "OK"))
    # A window of its own that stays after Apply closes as by Cancel.
    for w in dialogs(read_tree(), before)[:3]:
        close_window(w["title"], w["class"])
    return not dialogs(read_tree(), before)


def difference(a, b):
    """Where two saves differ, for the table: each changed value with the
    tag line above it, as "$tag$ old>new"."""
    import difflib
    x, y = a.decode("latin-1").splitlines(), b.decode("latin-1").splitlines()
    said = []
    for op, i1, i2, j1, j2 in difflib.SequenceMatcher(None, x, y, autojunk=False).get_opcodes():
        if op == "equal":
            continue
        tag = x[i1 - 1] if i1 > 0 else ""
        said.append(f"{tag} {'|'.join(x[i1:i2])[:24]}>{'|'.join(y[j1:j2])[:24]}")
        if len(said) == 4:
            break
    return "; ".join(said)


def walk_dialog(name, path, style, shown, before, page, holding):
    """The dialog's change, Cancel: the bytes of before; its change again
    and OK: other bytes (or the entry changes nothing, and why), Ctrl+Z the
    bytes of before, Ctrl+Y those of OK."""
    w = WALKED
    last = path[-1].strip()
    change = change_entry(path, shown, before)
    closed = close_window(shown["title"], shown["class"], path)
    for extra in dialogs(read_tree(), before)[:3]:
        closed = close_window(extra["title"], extra["class"]) and closed
    marks = rule(MARKS, last, style)
    marked_by_cancel = marks and closed and w.asks_to_save()
    cancelled = w.saved()
    cancel = "= before" if cancelled == w.base else "CHANGED"
    info = dict(opened=(shown["title"] or shown["class"])[:28], help="-" if page is None else page[:20] or "NONE",
                change=change[:18], cancel=cancel)
    if rule(AT_ONCE, last, style) and closed and cancelled != w.base:
        # No Cancel: the change made is the one undone.
        info["cancel"] = "-"
        undo_and_redo(name, last, style, cancelled, True, "made at once: " + rule(AT_ONCE, last, style), info)
        return
    # What a Cancel keeps by the entry's own rules (or a known fault) stays:
    # the next entries start from it.
    if rule(CANCEL_KEEPS, last, style) and closed and cancelled != w.base:
        row(name, style, "Cancel keeps: " + rule(CANCEL_KEEPS, last, style), True, **info)
        w.go_on_from(cancelled, name)
        return
    if rule(KNOWN, last, style) and closed and cancelled != w.base:
        row(name, style, f"KNOWN FAULT, not mended here: {rule(KNOWN, last, style)} "
                         f"({difference(w.base, cancelled)[:80]})", True, **info)
        w.go_on_from(cancelled, name)
        return
    problems = []
    if not closed:
        problems.append("does not close")
    if page == "":
        problems.append("its help shows no page with a title")
    if holding:
        problems.append(holding)
    if cancelled != w.base:
        problems.append("Cancel changed the document: " + difference(w.base, cancelled))
    if marked_by_cancel:
        problems.append("Cancel marked the document changed (closing asks to save)")
    if problems or not closed:
        row(name, style, ", ".join(problems), False, **info)
        w.restart(name)
        return
    if rule(OPENED_ONLY, last, style):
        row(name, style, "cancelled only: " + rule(OPENED_ONLY, last, style), True, **info)
        return
    again = open_entry(path, before)
    if again is None:
        row(name, style, "opens nothing the second time", False, **info)
        return
    change_entry(path, again, before)
    gone = confirm(again, before)
    if marks and gone and not w.asks_to_save():
        row(name, style, "OK left the document unmarked (closing did not ask to save)", False, **info)
        return
    after = w.saved()
    if after == w.base:
        reason = rule(NO_CHANGE, last, style)
        row(name, style, ("changes nothing: " + reason) if reason else "OK changes nothing", reason is not None and gone,
            ok="same", **info)
        return
    undo_and_redo(name, last, style, after, gone, "one undo step", info)


def undo_and_redo(name, last, style, after, gone, said, info):
    """Ctrl+Z after a change that saved as `after`: the bytes of before;
    Ctrl+Y: `after` again; then Ctrl+Z for the next entry."""
    w = WALKED
    w.keys("ctrl+z")
    undone = w.saved()
    w.keys("ctrl+y")
    redone = w.saved()
    info.update(ok="differ", undo="= before" if undone == w.base else "DIFFER",
                redo="= OK" if redone == after else "DIFFER")
    reason = rule(NO_UNDO, last, style)
    known = rule(KNOWN, last, style)
    if undone == w.base and redone == after:
        row(name, style, said if gone else said + ", a window stays", gone, **info)
        w.keys("ctrl+z")
        if w.saved() != w.base:
            w.restart(name)
    elif reason or known:
        row(name, style, f"no undo step: {reason}" if reason else
            f"KNOWN FAULT, not mended here: {known} ({difference(w.base, undone)[:80]})", True, **info)
        # What stays (a setting of the movie) would change the rows after.
        w.keys("ctrl+z")
        w.go_on_from(w.saved(), name, always=True)
    else:
        what = ("Ctrl+Z leaves " + difference(w.base, undone)) if undone != w.base else \
            ("Ctrl+Y gives " + difference(after, redone))
        row(name, style, what, False, **info)
        w.restart(name)


def walk_entry(path, item, style, switches=False, state=None):
    """One entry walked: its row added; False when what it opened stays.
    An entry that `switches` the style may open nothing; `state` names the
    objects it is walked on besides the rectangle."""
    name = " > ".join(path) + (f" ({', '.join(state)})" if state else "")
    # Plain commands are run by --run.
    if not path[-1].strip().endswith("..."):
        return True
    if not item["enabled"]:
        why = rule(DISABLED, path[-1].strip(), style)
        row(name, style, f"disabled: {why}" if why else "disabled", why is not None)
        return True
    clear_strays()
    tree = read_tree()
    before = {(w["title"], w["class"]) for w in tree["windows"] if w["visible"]}
    if not open_by_clicks(path):
        # Once more past what a busy machine left open, then from a new start.
        clear_strays()
        if not open_by_clicks(path):
            row(name, style, "not in the shown drop-down", False, opened="no")
            WALKED.restart(name)
            return True
    shown = past_note(settled_find(lambda t: (dialogs(t, before) or [None])[0]), before)
    if not shown and path[-1] in TOOLS:
        xdotool("key", "Escape")
        settle()
        row(name, style, "starts a stage tool", True, opened="a stage tool")
        return True
    # An entry that enters a timeline (a button's states): the bar's button
    # brings the stage back.
    back = None if shown else next((b for i in (703, 959) for b in find_nodes(read_tree(), id=i, visible=True)), None)
    if back:
        click_node(back)
        settle()
        same = WALKED.saved() == WALKED.base
        row(name, style, "enters its timeline" + ("" if same else ", CHANGES the document"), same, opened="timeline")
        if not same:
            WALKED.restart(name)
        return True
    if not shown:
        row(name, style, "switches the style" if switches else "nothing opened", switches, opened="no")
        return True
    buttons = [b["text"].replace("&", "") for b in find_nodes(shown, **{"class": "Button", "visible": True})]
    wanted = SAYS.get(f"{path[-1].strip()}#{style}") or SAYS.get((path[-1].strip(), state))
    if wanted and not (shown["title"] == "Pellwick" and buttons == ["OK"]):
        row(name, style, f"opens {shown['title'] or shown['class']}, where it is to say why not", False,
            opened=shown["title"][:28])
        close_window(shown["title"], shown["class"], path)
        return True
    if shown["title"] == "Pellwick" and buttons == ["OK"]:
        # A message instead of the window: right only where a table says so.
        said = " ".join(n["text"] for n in find_nodes(shown, **{"class": "Static"}) if n["text"]).replace("\n", " ")
        press(shown, ("OK",))
        then = ""
        if switches:
            # The switch goes on to its own window (the HTML5 export's), closed as by Cancel.
            for w in (wait_for(lambda t: dialogs(t, before), 5) or [])[:3]:
                then += f", then opens {w['title'] or w['class']}, cancelled"
                close_window(w["title"], w["class"])
        same = WALKED.saved() == WALKED.base
        right = same and (switches or (wanted is not None and wanted in said))
        row(name, style, f"says: {said[:70]}{then}" + ("" if same else ", CHANGES the document"), right,
            opened="message")
        return True
    thumbnail_drawn(name, style, shown)
    holding = held(shown, before)
    page = press_help(shown)
    if switches:
        closed = close_window(shown["title"], shown["class"], path)
        row(name, style, "ok" if closed else "does not close", closed, opened=shown["title"][:28],
            help="-" if page is None else page[:20] or "NONE")
        return closed
    walk_dialog(name, path, style, shown, before, page, holding)
    return True


# The program's own state a user sees besides the document: every entry's
# enabled and checked marks, the shown windows, the pressed tool, the cursor
# and the status bar.
# Entries whose marks follow the history and the edit buffer, which a
# command run and taken back leaves behind.
HISTORY = ("Undo", "Redo", "Undo History...", "Redo History...", "Clear Edit Buffer")


def kept(state):
    """A state without the history's and the edit buffer's marks."""
    return dict(state, marks={k: v for k, v in state["marks"].items()
                              if not (k.split(" > ")[-1] in HISTORY or k.split(" > ")[-1].startswith("Paste"))})


def seen(tree):
    # A menu entry can close with the pointer on a bar's button, whose prompt
    # then stands in for the readout: the pointer goes to the status bar.
    if not status_text(tree):
        pane = next(iter(find_nodes(tree, id=59393)), None)
        if pane:
            x, y, w, h = pane["rect"]
            xdotool("mousemove", str(x + w // 2), str(y + h // 2))
            tree = wait_for(lambda t: t if status_text(t) else None, 2) or read_tree()
    main = next((w for w in tree["windows"] if w["class"] == "PellwickFrame" and w["visible"]), None)
    marks = {" > ".join(p): (i["enabled"], i["checked"]) for p, i in entries(menu_of(main) if main else [])}
    shown = {(w["title"], w["class"]) for w in tree["windows"] if w["visible"]
             and w["class"] not in ("PellwickMenu", "tooltips_class32")}
    tools = next((w for w in tree["windows"] if w["title"] == "Tools" and w["visible"]), None)
    pressed = {b["id"] for b in find_nodes(tools, **{"class": "Button"}) if b.get("checked")} if tools else set()
    return {"marks": marks, "shown": shown, "pressed": pressed, "cursor": tree.get("cursor"),
            "status": re.sub(r"Mouse: \([^)]*\)", "", status_text(tree))}


def what_differs(a, b, name):
    """What a user sees changed between two states, in words ("" for nothing)."""
    said = []
    own = [k for k in a["marks"] if k == name and a["marks"][k][1] != b["marks"].get(k, (0, 0))[1]]
    if own:
        said.append("its check mark " + ("on" if b["marks"][name][1] else "off"))
    checks = [k.split(" > ")[-1] for k in a["marks"] if k != name and a["marks"][k][1] != b["marks"].get(k, (0, 0))[1]]
    if checks:
        said.append("check marks of " + ", ".join(checks[:3]))
    enabled = [k.split(" > ")[-1] for k in a["marks"] if a["marks"][k][0] != b["marks"].get(k, (0, 0))[0]]
    if enabled:
        said.append("enables/disables " + ", ".join(enabled[:3]) + (f" (+{len(enabled) - 3})" if len(enabled) > 3 else ""))
    for t, c in b["shown"] - a["shown"]:
        said.append(f"shows {t or c}")
    for t, c in a["shown"] - b["shown"]:
        said.append(f"hides {t or c}")
    if a["pressed"] != b["pressed"]:
        said.append("presses another tool")
    if a["cursor"] != b["cursor"]:
        said.append(f"cursor {b['cursor']}")
    if re.sub(r"Mouse: \([^)]*\)", "", a["status"]) != re.sub(r"Mouse: \([^)]*\)", "", b["status"]):
        said.append(f"status \"{b['status']}\"")
    return ", ".join(said)


def menu_of(window_node):
    return next((n["menu"] for n in find_nodes(window_node) if "menu" in n), [])


def texts(menu, top=True):
    """The entries of a menu, by their texts alone; the Help menu, whose
    entries a switch of style renames, left out."""
    return [(item["text"], texts(item.get("items", []), False)) for item in menu
            if not (top and item["text"].replace("&", "") == "Help")]


def main_window():
    return next((w for w in read_tree()["windows"] if w["title"].endswith("- Pellwick") and w["visible"]), None)


def open_walked(document, style):
    """The program on the document; in the slide-show style, which offers
    to delete what is not a slide, the objects kept (No)."""
    if style != "slideshow":
        return open_document(document)
    program = Program(document)
    asked = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and w["class"] == "#32770" and
                                     find_node(w, text="&No")), None), 60)
    if asked:
        press(asked, ("No",))
    name = os.path.basename(document)
    window = find_window(f"{name} - Pellwick", timeout=30)
    if not check(window is not None, f"pellwick {name} shows its window after No"):
        sys.exit(1)
    settle()
    return program, find_window(f"{name} - Pellwick", 5) or window


def start_style(style, folder):
    """The walk's document opened in the style: a bordered rectangle, a
    smaller one of its colour, a text, a movie clip and a button, over two
    key frames. The document, the program, its window and where the stage
    shows the document (None: not found)."""
    document = os.path.join(folder, f"{style}.zev")
    shutil.copy(DOCUMENT, document)
    # A movie with a frame group, for Insert Movie, which lists the folder.
    shutil.copy(os.path.join(DATA, "..", "..", "examples", "hello.zev"), os.path.join(folder, "groups.zev"))
    program, window = open_walked(document, style)
    xdotool("mousemove", "1279", "1023")
    stage = stage_position(screenshot(window, f"{style}-start"), render(document, 1, f"{style}-render"))
    return document, program, window, stage


# Where the walk's objects are on the stage, from the stage's corner (the
# document's rectangle, the small one beside it, its text, its movie clip
# and its button), and the states an entry may need to be enabled.
POINTS = {"rectangle": (160, 125), "small": (40, 215), "text": (250, 240), "clip": (325, 60), "button": (325, 140)}
STAGE_CORNER = None


def click_object(name):
    x, y = POINTS[name]
    xdotool("mousemove", str(STAGE_CORNER[0] + x), str(STAGE_CORNER[1] + y), "click", "1")
    settle()


def prepare(steps, walked):
    """The state an entry is walked in: each step an object clicked alone,
    "all" (Select All), "frame 2" (the second key frame current) or "home"
    (the first)."""
    for step in steps:
        if step in POINTS and STAGE_CORNER:
            xdotool("key", "Escape")
            click_object(step)
        elif step == "all":
            walked.keys("ctrl+a")
        elif step == "select":
            xdotool("key", "Escape")
            walked.keys("space")
        elif step == "frame 2":
            walked.keys("Home")
            walked.keys("Next")
        elif step == "home":
            walked.keys("Home")
        elif step == "point":
            # The rectangle's top left corner, chosen with the point tool.
            open_by_clicks(("Points", "Move Point"))
            xdotool("mousemove", str(STAGE_CORNER[0] + 100), str(STAGE_CORNER[1] + 80), "click", "1")
            settle()


# The state every entry starts from: the first key frame, the rectangle selected.
BASE_STATE = ("select", "home", "rectangle")


def without_slider(saved):
    """A save without the slide show's own record, which the switch to the
    slide-show style adds to the document (before its end)."""
    lines = saved.split(b"\r\n" if b"\r\n" in saved else b"\n")
    if b"$jssl$" not in lines:
        return saved
    at = lines.index(b"$jssl$")
    end = max(i for i, line in enumerate(lines) if line == b"$end$")
    return (b"\r\n" if b"\r\n" in saved else b"\n").join(lines[:at] + lines[end:])


def slideshow_switch(style, menu):
    """The switch to the slide show on a document with objects, Yes: Edit >
    Undo is enabled and brings them back, Edit > Redo deletes them again;
    the switch back to the key-frame style shows the Tools palette."""
    w = WALKED
    to_slides = ("File", "User Interface Style/Export Mode", "Html5 Slideshow Ad")
    back = ("File", "User Interface Style/Export Mode", "Html5 with Keyframe Animation")
    name = " > ".join(to_slides)
    if not open_by_clicks(to_slides):
        row(name, style, "not in the shown drop-down", False)
        return
    asked = wait_for(lambda t: next((x for x in t["windows"] if x["visible"] and x["class"] == "#32770"), None), 10)
    if not asked or not press(asked, ("Yes",)):
        row(name, style, "asks nothing before the objects go", False)
        return
    settle()
    deleted = w.saved()
    undo = next((i for p, i in entries(menu_of(main_window())) if p[:1] == ("Edit",) and p[-1].startswith("Undo")),
                None)
    w.keys("ctrl+z")
    # The slide show the style keeps stays: the objects come back.
    undone = without_slider(w.saved())
    w.keys("ctrl+y")
    redone = w.saved()
    right = deleted != w.base and undone == w.base and redone == deleted and bool(undo and undo["enabled"])
    row(name + " (Yes)", style, ("Edit > Undo " + ("enabled" if undo and undo["enabled"] else "GREYED") +
                                 (", brings the objects back" if undone == w.base else ", does not bring them back")),
        right, change="objects deleted" if deleted != w.base else "nothing deleted",
        ok="differ" if deleted != w.base else "same", undo="= before" if undone == w.base else "DIFFER",
        redo="= OK" if redone == deleted else "DIFFER")
    name = " > ".join(back)
    if not open_by_clicks(back):
        row(name, "slideshow", "not in the shown drop-down", False)
        return
    tools = tree_window("Tools", 10)
    row(name, "slideshow", "shows the Tools palette" if tools else "the Tools palette is gone", tools is not None)


def walk_style(style, folder):
    global STAGE_CORNER
    w = WALKED
    w.style = style
    w.document, w.program, w.window, stage = start_style(style, folder)
    main = main_window
    # The slide show's canvas shows its slides, not the objects kept: its
    # entries are walked with nothing selected.
    if style != "slideshow" and not check(stage is not None, f"{style}: the stage shows the document"):
        close_without_saving(w.program, w.window)
        return
    STAGE_CORNER = stage
    global STAGE_POINT
    STAGE_POINT = (stage[0] + POINTS["rectangle"][0], stage[1] + POINTS["rectangle"][1]) if stage else None
    prepare(BASE_STATE, w)
    w.shown = {(x["title"], x["class"]) for x in read_tree()["windows"] if x["visible"]}
    check(save_by_keys(w.document), f"{style}: Ctrl+S saves the walk's document")
    with open(w.document, "rb") as f:
        w.base = f.read()
    menu = menu_of(main())
    only = os.environ.get("PELLWICK_WALK_ONLY")
    # An entry that switches the style goes last: the menus after it are another style's.
    switching = []
    # What leaves the document otherwise by its own rules (or a known fault)
    # goes after the others, which then start from the document as it was.
    walk_order = [(path, item) for top in menu for path, item in entries(top.get("items", []), (top["text"],))]
    leaves = lambda path: any(rule(t, path[-1].strip(), style) for t in (NO_UNDO, KNOWN, CANCEL_KEEPS))
    walk_order = [e for e in walk_order if not leaves(e[0])] + [e for e in walk_order if leaves(e[0])]
    for path, item in walk_order:
        name = " > ".join(path)
        if path[-1] in LEFT_OUT or "User Interface Style" in name or path[0] == "Help":
            continue
        if only and not re.search(only, name):
            continue
        if path[-1] in SWITCHES and item["enabled"]:
            switching.append((path, item))
            continue
        # A window a style shares with one walked before, by its command,
        # is the same window: its row there holds.
        if path[-1].strip().endswith("...") and item["id"] in WALKED_IDS:
            row(name, style, f"the same command as in {WALKED_IDS[item['id']]}", True)
            continue
        if path[-1].strip().endswith("...") and (item["enabled"] or path[-1].strip() in ENABLE):
            WALKED_IDS[item["id"]] = style
        started = time.time()
        steps = ENABLE.get(path[-1].strip())
        if steps and path[-1].strip().endswith("..."):
            # Walked where it is enabled: greyed in the walk's first
            # state only where that state has nothing for it.
            if not item["enabled"] and not rule(DISABLED, path[-1].strip(), style):
                row(name, style, "disabled with the rectangle selected", False)
            prepare(steps, w)
            item = next((i for p, i in entries(menu_of(main())) if p == path), item)
            if not item["enabled"]:
                alone = STAGE_CORNER is None and any(step in POINTS for step in steps)
                row(f"{name} ({', '.join(steps)})", style, "disabled: the slide show's canvas shows no object "
                    "to select" if alone else "disabled", alone)
                prepare(BASE_STATE, w)
                continue
            w.base = w.saved()
            walk_entry(path, item, style, state=steps)
            prepare(BASE_STATE, w)
            w.base = w.saved()
        else:
            walk_entry(path, item, style)
        for state in EXTRA_STATES.get(path[-1].strip(), ()):
            prepare(state, w)
            item = next((i for p, i in entries(menu_of(main())) if p == path), item)
            w.base = w.saved()
            walk_entry(path, item, style, state=state)
            prepare(BASE_STATE, w)
            w.base = w.saved()
        print(f"note: {name} [{time.time() - started:.1f}s]")
        # Any other entry leaves the style's menus as they were.
        if item["enabled"] and texts(menu_of(main())) != texts(menu):
            row(f"{name} (menus after it)", style, "switched the style", False)
            break
    if style == "html5" and (not only or re.search(only, "Html5 Slideshow Ad")):
        slideshow_switch(style, menu)
    # Each is walked in a program of its own style, the last thing there.
    first = w.base
    with open(DOCUMENT, "rb") as f:
        pristine = f.read()
    for n, (path, item) in enumerate(switching):
        # Each switch in a program of its own on the walk's document.
        if n or first != pristine:
            close_without_saving(w.program, w.window)
            # The close kept the style switched to: the next start is in this one again.
            settings = os.path.join(ENV["XDG_CONFIG_HOME"], "pellwick", "registry.reg")
            with open(settings, encoding="utf-8") as f:
                text = f.read()
            with open(settings, "w", encoding="utf-8") as f:
                f.write(re.sub(r'"nSkillLevel"=dword:[0-9a-fA-F]+', f'"nSkillLevel"=dword:{STYLES[style]:08x}', text))
            with open(w.document, "wb") as f:
                f.write(pristine)
            w.program, w.window = open_walked(w.document, style)
            if not check(texts(menu_of(main())) == texts(menu), f"{style}: the program starts again in the style"):
                break
            w.base = w.saved()
        walk_entry(path, item, style, switches=True)
        switched = texts(menu_of(main())) != texts(menu)
        expected = SWITCHES[path[-1]] != style
        row(f"{' > '.join(path)} (menus after it)", style, "another style's" if switched else "the style's own",
            switched == expected)
    close_without_saving(w.program, w.window)


def stage_pixels(window, view, corner=None):
    """The stage's pixels of the region a VIEW entry names (x, y, width,
    height from the movie's corner, where the stage shows it now: the
    commands before may have scrolled it)."""
    _, (x, y, w, h) = view
    # A window of a command before (the Play window) may lie over the stage.
    xdotool("windowraise", window)
    settle()
    shot = screenshot(window, "view")
    corner = corner or stage_position(shot, render(DOCUMENT, 1, "view-render")) or STAGE_CORNER
    return (crop(shot, corner[0] + x, corner[1] + y, w, h) if corner else b""), corner


def run_style(style, folder, done):
    """Each enabled plain command of the style's menus run by clicks (those
    whose ids are in `done`, run in an earlier style, left out), on a
    document of a rectangle (selected), a text and a second key frame."""
    document, program, window, stage = start_style(style, folder)
    main = main_window
    # The slide show's canvas shows its slides: its commands run with nothing selected.
    if style != "slideshow" and not check(stage is not None, f"{style}: the stage shows the document"):
        close_without_saving(program, window)
        return
    # The slide show opens its Slides window, which has the keys (without a
    # window manager a click on the main window does not take them back):
    # closed, so that F10 reaches the main window's menus.
    if style == "slideshow" and showing(SLIDES):
        close_window(SLIDES, "#32770")
    point = (str(stage[0] + 160), str(stage[1] + 125)) if stage else None
    global STAGE_CORNER
    STAGE_CORNER = stage
    menu = menu_of(main())
    by_name = {path[-1]: path for path, _ in entries(menu)}

    def select():
        if point:
            xdotool("mousemove", *point, "click", "1")
            settle()

    def saved():
        xdotool("key", "ctrl+s")
        settle()
        return open(document, "rb").read()

    def keys(chord_keys):
        xdotool("key", chord_keys)
        settle()

    tops = [top["text"] for top in menu]
    FIRST_HAS_ITEMS[:] = [bool(next((i for i in top.get("items", []) if i["enabled"]), {}).get("items"))
                          for top in menu]

    def clicks(path):
        # Once more when a busy machine closed the menus under the clicks,
        # then the slower way, the pointer resting on each submenu.
        for _ in range(2):
            if run_by_clicks(path, tops):
                return True
            no_menus()
        return open_by_clicks(path)

    def enabled(path):
        return next((i["enabled"] for p, i in entries(menu_of(main())) if p == path), False)

    def mark_key_frame():
        xdotool("key", "ctrl+k")
        palette = tree_window("Key Frames", 15)
        lines = [r for r in ((find_node(palette, id=1330) or {}).get("rows", []) if palette else [])
                 if r["value"] != "0"]  # the root row left out
        # The list shows the current frame chosen: a click on another row
        # first, so that the first one is chosen (and marked) by a change.
        for line in lines[1::-1]:
            click_node(line)
            settle()
        xdotool("key", "ctrl+k")
        wait_for(lambda t: not any(w["visible"] and w["title"] == "Key Frames" for w in t["windows"]), 5)
        return len(lines) > 1

    def run(label):
        """An entry of the style's menus chosen by clicks, by its last text
        (one a command renamed, as shown now), when enabled; or the click on
        the stage, or the key frame marked."""
        if label == STAGE_CLICK:
            select()
            return True
        if label == FIRST_FRAME:
            # An in-between frame of the first key frame goes back to it too.
            chord(window, "Escape")
            chord(window, "Home")
            chord(window, "Prior")
            settle()
            return True
        if label in (TEXT_CLICK, CLIP_CLICK):
            if not stage:
                return False
            x, y = POINTS["text" if label == TEXT_CLICK else "clip"]
            xdotool("key", "Escape")
            xdotool("mousemove", str(stage[0] + x), str(stage[1] + y), "click", "1")
            settle()
            return True
        if label == KEY_FRAME_MARK:
            return mark_key_frame()
        path = by_name.get(label) or next((p for p, _ in entries(menu_of(main())) if p[-1] == label), None)
        return path is not None and enabled(path) and clicks(path)

    def no_menus():
        if shown_menus(read_tree()):
            xdotool("key", "Escape", "Escape", "Escape", "Escape")
            settle()

    def restore(base, name=""):
        """The command's own check mark, or the one it took from the entry
        beside it, set back by that entry; the Select tool taken again; the
        rectangle selected alone: whether the state is the base's."""
        # What it left open goes first: a window can hold the menus.
        for t, c in seen(read_tree())["shown"] - base["shown"]:
            close_window(t, c)
        now = seen(read_tree())
        check_of = lambda state, k: state["marks"].get(k, (0, 0))[1]
        parent = name.rsplit(" > ", 1)[0]
        siblings = [k for k in base["marks"] if k.rsplit(" > ", 1)[0] == parent and k != name
                    and check_of(base, k) and not check_of(now, k)]
        select_tool = next((k for k in base["marks"] if k.split(" > ")[-1] == "Select/Move"
                            and k.split(" > ")[0] == "Objects"), None)
        if siblings:
            clicks(tuple(siblings[0].split(" > ")))
        elif name and check_of(base, name) != check_of(now, name):
            clicks(tuple(name.split(" > ")))
        now = seen(read_tree())
        if select_tool and check_of(base, select_tool) and not check_of(now, select_tool):
            clicks(tuple(select_tool.split(" > ")))
        no_menus()
        now = seen(read_tree())
        for t, c in now["shown"] - base["shown"]:
            close_window(t, c)
        if kept(now) != kept(base):
            # Back to the first key frame (playing once ends on the last), the rectangle selected.
            xdotool("key", "Escape")
            keys("Home")
            select()
            now = seen(read_tree())
        return kept(now) == kept(base)

    xdotool("mousemove", "--window", window, "5", "300")
    select()
    original = saved()
    base = seen(read_tree())
    for path, item in entries(menu):
        name = " > ".join(path)
        if path[-1].endswith("...") or path[-1].endswith("... ") or path[-1] in LEFT_OUT \
                or "User Interface Style" in name or path[0] == "Help" or 57616 <= item["id"] <= 57631 \
                or item["id"] in done:
            continue
        if os.environ.get("PELLWICK_WALK_ONLY") and not re.search(os.environ["PELLWICK_WALK_ONLY"], name):
            continue
        if path[-1] in LEFT:
            row(name, style, f"left out: {LEFT[path[-1]]}", True)
            continue
        started = time.time()
        prepared = [step for step in PREPARE.get(path[-1], ()) if run(step)]
        before_bytes = saved() if prepared else original
        before = seen(read_tree())
        now = next((i for p, i in entries(menu_of(main())) if p == path), None)
        if prepared and now is not None and not now["enabled"]:
            # A prepared step (the player's) may take effect a moment later.
            now = wait_for(lambda _: next((i for p, i in entries(menu_of(main())) if p == path
                                           and i["enabled"]), None), timeout=5) or now
        if now is None or not now["enabled"]:
            why = rule(DISABLED, path[-1], style)
            row(name, style, f"disabled: {why}" if why else "disabled", why is not None)
            restore(base)
            continue
        done.add(item["id"])
        view = rule(VIEW, path[-1], style)
        pixels_before, corner = stage_pixels(window, view) if isinstance(view, tuple) else (None, None)
        written = os.stat(document).st_mtime_ns
        if not clicks(path):
            row(name, style, "not in the shown drop-down", False, opened="no")
            continue
        no_menus()
        after = seen(read_tree())
        # A new symbol is entered at once, and entering a timeline drops the
        # history: the walk goes on from the document with the symbol.
        back = next((b for i in (703, 959) for b in find_nodes(read_tree(), id=i, visible=True)), None)
        if back:
            click_node(back)
            settle()
            original = saved()
            row(name, style, "enters a new symbol", True, opened="ran")
            restore(base)
            base = seen(read_tree())
            continue
        # What it opened (a message, a window) is closed as a user would.
        said = []
        for t, c in sorted(after["shown"] - before["shown"]):
            node = next((w for w in read_tree()["windows"] if w["visible"] and (w["title"], w["class"]) == (t, c)),
                        None)
            said += [n["text"] for n in find_nodes(node, **{"class": "Static"}) if n.get("text")][:1]
            close_window(t, c)
        if os.stat(document).st_mtime_ns != written:
            after["shown"].add(("writes the document", ""))
        set_back = SET_BACK.get(path[-1])
        if set_back and not run(set_back):
            after["shown"].add((f"no {set_back} to set it back", ""))
        after_bytes = saved()
        what = what_differs(before, after, name)
        if path[-1] == "Play Once":
            # Playing once ends by itself, later on a loaded machine: the
            # entries after it start from the stopped player.
            def stopped(tree):
                frame = next((w for w in tree["windows"] if w["class"] == "PellwickFrame" and w["visible"]), None)
                return not any(i["checked"] for p, i in entries(menu_of(frame) if frame else []) if p == path) or None
            wait_for(stopped, 60, "playing once ends by itself")
        if after_bytes != before_bytes:
            keys("ctrl+z")
            undone = saved()
            keys("ctrl+y")
            redone = saved()
            keys("ctrl+z")
            result, right, ok = "one undo step", True, "differ"
            undo = "= before" if undone == before_bytes else "DIFFER"
            redo = "= after" if redone == after_bytes else "DIFFER"
            if undone != before_bytes:
                result, right = "Ctrl+Z does not give the bytes before", False
                print(f"{style}: {name}: undone:", "\n".join(list(difflib.unified_diff(
                    before_bytes.decode("latin-1").splitlines(), undone.decode("latin-1").splitlines(),
                    lineterm=""))[:30]))
            elif redone != after_bytes:
                result, right = "Ctrl+Y does not give the change", False
                print(f"{style}: {name}: redone:", "\n".join(list(difflib.unified_diff(
                    after_bytes.decode("latin-1").splitlines(), redone.decode("latin-1").splitlines(),
                    lineterm=""))[:30]))
            result = f"changes the document, {result}"
        elif not what and before["marks"].get(name, (0, 0))[1]:
            # A choice already made, made again.
            result, right, ok, undo, redo = "already checked, stays", True, "same", "-", "-"
        elif not what and rule(NOTHING, path[-1], style):
            result, right, ok, undo, redo = f"does nothing: {rule(NOTHING, path[-1], style)}", True, "same", "-", "-"
        else:
            result, right, ok, undo, redo = (what or "does nothing and says nothing"), bool(what), "same", "-", "-"
            # What it changes of the view is named, and shows.
            view = rule(VIEW, path[-1], style)
            if isinstance(view, tuple):
                changed = stage_pixels(window, view, corner)[0] != pixels_before
                result = (f"changes the stage's {view[0]}" if changed else f"changes NO pixel of the stage's {view[0]}")
                right = changed
            elif view is None and what:
                result, right = f"changes only what the user sees, which no table names: {what}", False
            elif view is not None and not any(one in what for one in view.split("|")):
                result, right = f"changes {what or 'nothing'}, not its {view}", False
            if said:
                result += f" (\"{said[0][:50]}\")"
            if set_back:
                result += f", set back by {set_back}"
        # The steps made ready for it taken back, then the state it started from.
        for step in prepared:
            if step in UNDONE:
                keys("ctrl+z")
        if saved() != original:
            # Whatever the fault left, the next command starts on the document as it was.
            right = False
            result += ", the document not restored"
            close_without_saving(program, window)
            with open(document, "wb") as f:
                f.write(original)
            program, window = open_walked(document, style)
            xdotool("mousemove", "--window", window, "5", "300")
            select()
        if not restore(base, name):
            result += ", leaves " + (what_differs(base, seen(read_tree()), "") or "its state")
            base = seen(read_tree())
        row(name, style, result + f" [{time.time() - started:.1f}s]", right, opened="ran", ok=ok, undo=undo,
            redo=redo)
    close_without_saving(program, window)


RUN = sys.argv[4:5] == ['--run']
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
DOCUMENT = os.path.join(DATA, "window", "command-walk.zev")
done = set()
for style in sys.argv[5 if RUN else 4:]:
    folder = os.path.join(WORK, style)
    start(PELLWICK, XVFB_DIR, folder, settings={"nSkillLevel": STYLES[style]})
    (run_style(style, folder, done) if RUN else walk_style(style, folder))

COLUMNS = ("entry", "style", "opened", "help", "change", "OK bytes", "undo bytes", "redo bytes", "Cancel bytes")
widths = [max([len(c)] + [len(r[i]) for r in rows]) for i, c in enumerate(COLUMNS)]
widths = [min(w, 60) for w in widths]
print("  ".join(f"{c:{w}}" for c, w in zip(COLUMNS, widths)) + "  result")
for r in rows:
    print("  ".join(f"{v[:w]:{w}}" for v, w in zip(r[:9], widths)) + "  " + r[9])
for r in rows:
    check(r[10], f"{r[1]}: {r[0]}: {r[9]}")
finish()
