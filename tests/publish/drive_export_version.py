#!/usr/bin/env python3
"""The export settings of an opened movie on a real X server: a version 8
movie with ActionScript 1 frame scripts and a button action, version 9
chosen in the list. The program asks first whether to change; No puts the
list back on 8, Yes keeps 9; OK lists the button's action, taken off, in
the removed-code notice, and the saved document has 9 and no such action.
Then File > Export/Publish Movie > Add
Flash Movie to Web Page (Expert Mode)...: the method chooser's Cancel and
Enter, and the paste-code window's "Create Flash movie", Options... and
Close; after Ctrl+N, the untitled document's "Create Flash movie" proposes
no name.

Usage: drive_export_version.py PELLWICK XVFB_DIR WORK_DIR TIMELINE8.zev WINDOW_DRIVER_DIR
Exit 77 (skipped) when the X server or xdotool is missing.
"""
import os
import sys

sys.path.insert(0, sys.argv[5])
from window_driver import *  # noqa: E402,F401,F403

PELLWICK, XVFB_DIR, WORK, SCRIPTED = sys.argv[1:5]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
# The wizards style: its File menu carries Export Settings (the advanced
# style starts as the HTML5 one, which has none).
registry = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(registry) as f:
    settings = f.read()
with open(registry, "w") as f:
    f.write(settings.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             '"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:0000030b\n'))

IDC_ES_VERSION = 1625
QUESTION = "Change to a Flash version of 9 or later?"
SCRIPTS = "The ActionScript of this movie must be rewritten as ActionScript 3."
EIGHT, NINE = "8 - ActionScript 1.0", "9 - ActionScript 3.0"

document = os.path.join(WORK, "scripted.zev")
# The button "go" gets an ActionScript 1 action of its own, which the change
# to 9 takes off and lists (frame scripts stay, for the user to rewrite).
with open(SCRIPTED, newline="") as f:
    lines = f.read().split("\r\n")
at = lines.index("go")
at = next(i for i in range(at, len(lines) - 2) if lines[i] == "$mci$" and lines[i + 2] == "$mc$") + 2
lines[at:at] = ["$bas$", "$bad$", "0", "$cdm$", "on (release) {", "gotoAndPlay(1);", "}", "$cde$"]
with open(document, "w", newline="") as f:
    f.write("\r\n".join(lines))
REMOVED = ("The following AS1 code was removed from the movie because it will definitely not compile as AS3.\r\n"
           "It is possible there is other code which will need to be converted to AS3.\r\n\r\n"
           "Object go:\r\non (release) {\r\ngotoAndPlay(1);\r\n}")
IDC_RC_TEXT = 1613
program, window = open_document(document)
# The wizards style shows no right dock bar.
dock = [b["id"] for bar in find_nodes(read_tree(), id=6258) for b in bar.get("children", [])
        if b["class"] == "PellwickBarButton"]
check(dock == [], f"the right dock bar's tabs are [] ({dock})")


def menu_keys(*sequence):
    for key in sequence:
        xdotool("key", key)
        settle(0.8)


def downs_to(items, entry):
    texts = [i["text"] for i in items if i.get("text")]
    return texts.index(entry) if entry in texts else None


def open_export_settings():
    """File > Export/Publish Movie > Export Settings... by the menu's keys."""
    file_items = (menu_entry(read_tree(), "File") or {}).get("items", [])
    export = next((i for i in file_items if i.get("text") == "Export/Publish Movie"), {})
    first, second = downs_to(file_items, "Export/Publish Movie"), downs_to(export.get("items", []),
                                                                            "Export Settings...")
    if not check(first is not None and second is not None, "the File menu offers Export Settings..."):
        return None
    xdotool("mousemove", "--window", window, "200", "700", "click", "1")
    settle(0.8)
    xdotool("mousemove", "1279", "1023")
    menu_keys("F10", *["Down"] * first, "Return", *["Down"] * second, "Return")
    return tree_window("Export Settings", timeout=60, what="Export Settings opens")


def version_shown():
    dialog = tree_window("Export Settings", 5)
    return (find_node(dialog, id=IDC_ES_VERSION) or {}).get("text") if dialog else None


def choose(label):
    combo = find_node(tree_window("Export Settings", 5), id=IDC_ES_VERSION)
    x, y, w, h = combo["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + 9), "click", "1")
    settle()
    entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                     for r in n.get("rows", []) if r["label"] == label), None),
                     what=f"the version list drops down with {label}")
    if entry:
        click_node(entry)


def question_text(tree):
    for w in tree["windows"]:
        if w["visible"] and w["title"] == "Pellwick":
            for n in find_nodes(w):
                if QUESTION in n.get("text", "").replace("\r\n", "\n"):
                    return n["text"]
    return None


dialog = open_export_settings()
if dialog:
    settle()
    check(version_shown() == EIGHT, f"the list shows the movie's version ({version_shown()!r})")
    for answer, expected in (("n", EIGHT), ("y", NINE)):
        choose(NINE)
        asked = wait_for(question_text, timeout=30, what=f"choosing 9 asks first ({answer})")
        if check(asked is not None, f"choosing 9 asks whether to change ({answer})"):
            check(SCRIPTS in asked, f"the question says the scripts must be rewritten: {asked!r}")
            settle()
            xdotool("key", answer)
            settle()
        check(wait_for(lambda t: version_shown() == expected, timeout=20) is not None,
              f"{answer} leaves the list on {expected} ({version_shown()!r})")
    xdotool("key", "Return")
    notice = tree_window("Removed AS1 Code", timeout=30, what="OK lists the code taken off")
    if notice:
        # The box fills once the notice is up.
        told = wait_for(lambda t: (find_node(tree_window("Removed AS1 Code", 1), id=IDC_RC_TEXT) or {}).get("text"),
                        timeout=10) or ""
        check(told == REMOVED, f"the notice lists the button's action: {told!r}")
        xdotool("key", "Escape")
    check(wait_for(lambda t: not any(w["visible"] and w["title"] == "Export Settings" for w in t["windows"]),
                   timeout=20) is not None, "OK closes Export Settings")
    check(save_by_keys(document), "Ctrl+S saves the document")
    text = open(document, encoding="latin-1").read()
    check("\n$fv$\n9\n" in text, "the saved document exports as version 9")
    check("on (release)" not in text and 'trace("one");' in text,
          "the saved document keeps its frame scripts without the button's action")


def open_export_entry(entry, title):
    """File > Export/Publish Movie > the entry, by the menu's keys."""
    file_items = (menu_entry(read_tree(), "File") or {}).get("items", [])
    export = next((i for i in file_items if i.get("text") == "Export/Publish Movie"), {})
    first, second = downs_to(file_items, "Export/Publish Movie"), downs_to(export.get("items", []), entry)
    if not check(first is not None and second is not None, f"the File menu offers {entry}"):
        return None
    menu_keys("F10", *["Down"] * first, "Return", *["Down"] * second, "Return")
    return tree_window(title, timeout=60, what=f"{title} opens")


# Adding the movie to a page of one's own. The chooser starts on editing the
# page: Cancel opens nothing, Enter opens the page editor. With the paste
# choice, the paste-code window starts on the movie code only; "Create Flash
# movie" proposes the document's name, writes the movie where the user says
# and shows its code, and asks again at every click; Options... with the
# loop turned over changes the code at once; Close ends it.
IDC_ATP_EDIT_PAGE, IDC_ATP_PASTE_CODE, IDC_PH_CODE_ONLY = 1609, 1610, 1757
IDC_PH_CREATE_SWF, IDC_PH_SWF_PATH, IDC_PH_CODE, IDC_PH_UPLOAD_LIST, IDC_PH_OPTIONS = 1342, 1333, 1613, 30049, 1746
IDC_ES_LOOP, NAME_EDIT = 1676, 1152
CHOOSER, PASTE, EDITOR = "Add to Existing Web Page", "Copy and Paste to Existing Web Page", \
    "Add Flash Movie to Existing Web Page"
HTML_SETTINGS = "Export Options -- HTML Settings"
EXPERT = "Add Flash Movie to Web Page (Expert Mode)..."


def paste_window(what):
    return tree_window(PASTE, timeout=30, what=what)


def create_swf(path, proposed):
    """A click on "Create Flash movie": the Save As dialog proposes
    `proposed`; `path` typed there is written."""
    click_node(find_node(paste_window("the paste window shows"), id=IDC_PH_CREATE_SWF))
    save = tree_window("Save As", timeout=30, what="Create Flash movie asks where")
    if not save:
        return None
    name = (find_node(save, id=NAME_EDIT) or {}).get("text", "")
    check(os.path.basename(name) == proposed, f"the movie's name is proposed as {proposed!r} ({name!r})")
    click_node(find_node(save, id=NAME_EDIT))
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", path)
    xdotool("key", "Return")
    return wait_for(lambda t: next((w for w in t["windows"] if w["title"] == PASTE and
                                    os.path.basename(path) in (find_node(w, id=IDC_PH_CODE) or {}).get("text", "")),
                                   None), timeout=60, what=f"the code of {os.path.basename(path)} shows")


def loop_line(paste):
    code = (find_node(paste, id=IDC_PH_CODE) or {}).get("text", "") if paste else ""
    return next((line.strip() for line in code.splitlines() if "loop" in line), None)


chooser = open_export_entry(EXPERT, CHOOSER)
if chooser:
    check((find_node(chooser, id=IDC_ATP_EDIT_PAGE) or {}).get("checked") is True,
          "the chooser starts on editing the page")
    click_node(find_node(chooser, id=2))
    check(window_gone(CHOOSER), "Cancel closes the chooser")
# A command the chooser had posted would run before the menu opens again.
chooser = open_export_entry(EXPERT, CHOOSER)
check(not showing(PASTE) and not showing(EDITOR), "Cancel opened neither the paste window nor the page editor")
if chooser:
    xdotool("key", "Return")  # Next ... with the first method
    if tree_window(EDITOR, timeout=30, what="Enter opens the page editor"):
        check(not showing(PASTE), "the first method opens only the page editor")
        close_by_caption(EDITOR)
        check(window_gone(EDITOR), "the page editor closes")
chooser = open_export_entry(EXPERT, CHOOSER)
if chooser:
    paste_radio = find_node(chooser, id=IDC_ATP_PASTE_CODE)
    if check(paste_radio is not None, "the chooser offers to paste code"):
        click_node(paste_radio)
        settle()
        xdotool("key", "Return")  # Next ...
        paste = paste_window("Next opens the paste window")
        if paste:
            check((find_node(paste, id=IDC_PH_CODE_ONLY) or {}).get("checked") is True,
                  "the paste window starts on the movie code only")
            first, second = os.path.join(WORK, "first.swf"), os.path.join(WORK, "second.swf")
            for path in (first, second):
                if os.path.exists(path):
                    os.remove(path)
            shown = create_swf(first, "scripted")
            check(os.path.exists(first), "Create Flash movie writes the movie where typed")
            check(shown is not None and (find_node(shown, id=IDC_PH_SWF_PATH) or {}).get("text") == first,
                  "the movie's path shows")
            check(shown is not None and (find_node(shown, id=IDC_PH_CREATE_SWF) or {}).get("checked") is True,
                  "the box keeps its tick")
            listed = (find_node(shown, id=IDC_PH_UPLOAD_LIST) or {}).get("text", "") if shown else ""
            check("first.swf [ftp as binary]" in listed, f"the movie is listed for upload ({listed!r})")
            # The second click clears the box and still asks, and exports again.
            shown = create_swf(second, "scripted")
            check(os.path.exists(second), "the second click writes the movie again")
            check(shown is not None and not (find_node(shown, id=IDC_PH_CREATE_SWF) or {}).get("checked"),
                  "the second click clears the tick")
            looped = loop_line(shown) or ""
            loops = '"true"' in looped
            check(loops or '"false"' in looped, f"the code names the movie's loop ({looped!r})")
            click_node(find_node(paste_window("the paste window shows"), id=IDC_PH_OPTIONS))
            options = tree_window(HTML_SETTINGS, timeout=30, what="Options... opens the HTML settings")
            if options:
                check(bool((find_node(options, id=IDC_ES_LOOP) or {}).get("checked")) == loops,
                      "the settings show the movie's loop")
                click_node(find_node(options, id=IDC_ES_LOOP))
                settle()
                click_node(find_node(tree_window(HTML_SETTINGS), id=1))
                check(window_gone(HTML_SETTINGS), "OK closes the HTML settings")
            turned = looped.replace("true", "false") if loops else looped.replace("false", "true")
            changed = wait_for(lambda t: next((loop_line(w) for w in t["windows"] if w["title"] == PASTE and
                                               loop_line(w) == turned), None),
                               timeout=20, what="the code's loop changes")
            check(changed is not None, f"the code's loop follows the settings at once ({changed!r})")
            close = find_node(paste_window("the paste window shows"), text="Close")
            if check(close is not None, "the paste window has Close"):
                click_node(close)
            check(wait_for(lambda t: not showing(PASTE), timeout=20) is not None,
                  "Close ends the paste window")
# An untitled document has no name to propose for its movie.
xdotool("key", "ctrl+n")
if find_window("Pellwick", timeout=3):  # the opened movie's changes: not kept
    settle(1.0)
    xdotool("key", "n")
if check(program.wait_window("Untitled - Pellwick", timeout=30) is not None, "Ctrl+N gives an untitled document"):
    chooser = open_export_entry(EXPERT, CHOOSER)
    if chooser:
        click_node(find_node(chooser, id=IDC_ATP_PASTE_CODE))
        settle()
        xdotool("key", "Return")
        if paste_window("the untitled document's paste window shows"):
            click_node(find_node(paste_window("the paste window shows"), id=IDC_PH_CREATE_SWF))
            save = tree_window("Save As", timeout=30, what="Create Flash movie asks where")
            name = (find_node(save, id=NAME_EDIT) or {}).get("text") if save else None
            check(name == "", f"an untitled document proposes no name ({name!r})")
            xdotool("key", "Escape")
            check(window_gone("Save As"), "Escape closes Save As")
            close_by_caption(PASTE)
            check(wait_for(lambda t: not showing(PASTE), timeout=20) is not None, "the paste window closes")
close_without_saving(program, window)
finish()
