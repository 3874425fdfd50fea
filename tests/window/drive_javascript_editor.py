#!/usr/bin/env python3
"""The JavaScript editor of an HTML5 frame action, on a real X server.

In the HTML5 key-frame style, F8 and the add button's "Custom Javascript..."
open the "Javascript Editor": the code typed there and OK add the action,
Ctrl+S saves it, and the saved document holds the code. The document
opened again shows the same code in the editor through the edit button,
and its check says "No errors."; lines typed below it colour Sprite as a
keyword and LoadVars as plain text, the check refuses a type annotation, and
Cancel there leaves the saved code, without an error mark, as it was.
Movie > Insert Custom Javascript... takes the page's own script over two
lines and the saved document keeps it; opened again it shows that script, and
Cancel after an edit keeps it; 40,000 characters pasted into it are all
kept and saved. The page exported from it holds that script
with its lines ended by line feeds alone.

Usage: drive_javascript_editor.py PELLWICK XVFB_DIR WORK_DIR DOCUMENT.zev
Exit 77 (skipped) when the X server, xdotool, xclip or ImageMagick is missing.
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, SOURCE = sys.argv[1:5]
# 6196: the HTML5 key-frame animation style.
start(PELLWICK, XVFB_DIR, WORK, tools=[("xclip", "xclip")], settings={"nSkillLevel": 6196})

EVENTS, EDITOR = "Frame Actions and Sound", "Javascript Editor"
CODE = "var seen = 1;"
document = os.path.join(WORK, "javascript.zev")
shutil.copy(SOURCE, document)


def saved_text():
    return open(document, "rb").read().replace(b"\r", b"").decode("latin-1")


def open_actions(window):
    for _ in range(3):
        xdotool("mousemove", "--window", window, "600", "150", "click", "1")
        settle()
        xdotool("key", "F8")
        if find_window(EVENTS, timeout=10):
            settle()
            return find_window(EVENTS, timeout=5)
    return None


def close_actions(events):
    xdotool("mousemove", "--window", events, "300", "150", "click", "1")
    settle()
    xdotool("key", "Escape")
    settle()
    return window_gone(EVENTS)


def editor_button(caption):
    editor = tree_window(EDITOR, 10)
    return find_node(editor, text=caption) if editor else None


def editor_text():
    editor = tree_window(EDITOR, 10)
    return " ".join(str(n.get("text", "")) for n in find_nodes(editor, visible=True)) if editor else ""


program, window = open_document(document)
events = open_actions(window)
if check(events is not None, "F8 opens the frame's actions"):
    xdotool("mousemove", "--window", events, "138", "42", "click", "1")
    settle(1.0)
    xdotool("type", "c")
    if check(find_window(EDITOR, timeout=10) is not None, "Custom Javascript... opens the Javascript Editor"):
        settle()
        xdotool("type", "--delay", "20", CODE)
        settle()
        ok = editor_button("OK")
        if check(ok is not None, "the editor has its OK button"):
            click_node(ok)
        check(window_gone(EDITOR), "OK closes the editor")
    check(close_actions(events), "Escape closes the actions dialog")
    check(save_by_keys(document), "Ctrl+S saves the document")
    check("$js5$" in saved_text() and CODE in saved_text(), "the saved document holds the typed code")
close_without_saving(program, window)

before = saved_text()
program, window = open_document(document)
events = open_actions(window)
if check(events is not None, "F8 opens the actions of the document opened again"):
    xdotool("mousemove", "--window", events, "166", "42", "click", "1")
    if check(find_window(EDITOR, timeout=10) is not None, "the edit button opens the Javascript Editor"):
        settle()
        screenshot("root", "javascript-editor")
        check(CODE in editor_text(), f"the editor shows the saved code ({editor_text()!r})")
        test = editor_button("test")
        if check(test is not None, "the editor has its check button"):
            click_node(test)
            check(answer_message("No errors.", "the check of the saved code says No errors.") is not None,
                  "the check of the saved code says No errors.")
        # The editor colours the newer script language's words (Sprite), not
        # the older one's (LoadVars). A type annotation is refused by the check.
        view = find_node(tree_window(EDITOR, 10), **{"class": "PellwickTextView"})
        if check(view is not None, "the editor has its text view"):
            click_node(view)
            settle()
            xdotool("key", "ctrl+End")
            for line in ("Sprite;", "LoadVars;", "var n:int = 1;"):
                xdotool("key", "Return")
                xdotool("type", "--delay", "20", line)
            settle()
            shot = screenshot(find_window(EDITOR, 5), "javascript-keywords")
            editor = tree_window(EDITOR, 5)
            view = find_node(editor, **{"class": "PellwickTextView"})
            lines = text_lines(shot, view["rect"], editor["rect"][:2])
            inks = [(top, bottom, sum(bluish(c) for c in ink), sum(dark(c) for c in ink)) for top, bottom, ink in lines]
            if check(len(lines) == 4, f"the screenshot shows the code and three lines typed ({inks})"):
                check(any(bluish(c) for c in lines[1][2]), "Sprite is coloured as a keyword")
                plain = (sum(bluish(c) for c in lines[2][2]), sum(dark(c) for c in lines[2][2]))
                check(plain[0] == 0 and plain[1] > 0, f"LoadVars is plain text (blue, dark pixels: {plain})")
            click_node(editor_button("test"))
            refusal = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and any(
                "variable types are not supported by javascript" in str(n.get("text", "")) for n in find_nodes(w))),
                                              None), what="the check refuses the type annotation")
            if check(refusal is not None, "the check refuses the type annotation"):
                settle()
                xdotool("key", "Return")
                settle()
        cancel = editor_button("Cancel")
        if check(cancel is not None, "the editor has its Cancel button"):
            click_node(cancel)
        check(window_gone(EDITOR), "Cancel closes the editor")
    check(close_actions(events), "Escape closes the actions dialog")
    # The check keeps nothing: after Cancel the action has neither the
    # edit nor an error mark.
    check(save_by_keys(document) and saved_text() == before, "the check and Cancel leave the saved action as it was")

# Movie > Insert Custom Javascript...: the page's own script, typed over two
# lines (Return adds a line), kept by OK and saved with the document.
INSERT = "Insert Custom Javascript"
if check(menu_by_clicks("Movie", "Insert Custom Javascript..."), "the Movie menu offers Insert Custom Javascript..."):
    insert = tree_window(INSERT, what="Insert Custom Javascript... opens its dialog")
    edit = find_node(insert, id=1356) if insert else None
    if check(edit is not None, "the dialog has its script box"):
        click_node(edit)
        settle()
        xdotool("type", "--delay", "20", "<script>var own = 1;")
        xdotool("key", "Return")
        xdotool("type", "--delay", "20", "</script>")
        settle()
        check(showing(INSERT), "Return adds a line and keeps the dialog open")
        click_node(find_node(tree_window(INSERT), id=1))
        check(window_gone(INSERT), "OK closes the dialog")
        check(save_by_keys(document), "Ctrl+S saves the page's own script")
        check("$jq5$\n$cdm$\n<script>var own = 1;\n</script>\n$cde$" in saved_text(),
              "the saved document holds the page's own script, line by line")
        before = saved_text()

# Opened again it shows the script and says where the page puts it; an edit
# given up with Cancel leaves the script as it was.
OWN = "<script>var own = 1;\r\n</script>"
LABEL = 'Insert the following text just after <script type="text/javascript" src="vornjs.min.js"></script> '
for attempt in ("edit", "see"):
    if not check(menu_by_clicks("Movie", "Insert Custom Javascript..."), f"Insert Custom Javascript... again ({attempt})"):
        break
    insert = tree_window(INSERT, what="the dialog opens again")
    edit = find_node(insert, id=1356) if insert else None
    shown = (edit or {}).get("text", "")
    check(shown == OWN, f"the dialog shows the script kept ({attempt}: {shown!r})")
    if attempt == "edit":
        check(find_node(insert, text=LABEL) is not None, "the label names the runtime script the text follows")
        click_node(edit)
        xdotool("key", "ctrl+End")
        xdotool("type", "--delay", "20", "gone")
        settle()
    click_node(find_node(tree_window(INSERT), id=2))
    check(window_gone(INSERT), f"Cancel closes the dialog ({attempt})")
check(save_by_keys(document) and saved_text() == before, "after Cancel the saved script is as it was")
# The script has no length limit: 40,000 characters pasted before it are kept
# in the box, by OK and in the saved document.
LONG = "abcde" * 8000
# xclip stays behind to serve the paste (until the X server goes): not on our pipes.
subprocess.run(["xclip", "-selection", "clipboard"], input=LONG, text=True, env=ENV, check=True, timeout=10,
               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
if check(menu_by_clicks("Movie", "Insert Custom Javascript..."), "Insert Custom Javascript... for a long script"):
    insert = tree_window(INSERT, what="the dialog opens for a long script")
    edit = find_node(insert, id=1356) if insert else None
    if check(edit is not None, "the dialog has its script box for the paste"):
        click_node(edit)
        xdotool("key", "ctrl+Home")
        xdotool("key", "ctrl+v")
        held = wait_for(lambda t: (find_node(tree_window(INSERT) or {}, id=1356) or {}).get("text") == LONG + OWN, 10,
                        "the pasted text is kept whole")
        check(held, "the box keeps all 40,000 pasted characters before the script")
        click_node(find_node(tree_window(INSERT), id=1))
        check(window_gone(INSERT), "OK closes the dialog with the long script")
        check(save_by_keys(document) and ("$cdm$\n" + LONG + "<script>var own = 1;\n</script>\n$cde$") in saved_text(),
              "the saved document holds the long script whole")
        before = saved_text()
close_without_saving(program, window)
check(saved_text() == before, "Cancel changed nothing saved")

# The exported page carries the page's own script with its lines ended by
# line feeds alone.
page = os.path.join(WORK, "javascript.html")
exported = subprocess.run([PELLWICK, "export", document, "--html5", "-o", page, "--style", "pages"], env=ENV,
                          capture_output=True, text=True, timeout=60)
if check(exported.returncode == 0, f"the document exports as a page ({exported.stderr[-300:]})"):
    with open(page, "rb") as f:
        written = f.read()
    check(b"<script>var own = 1;\n</script>\r\n" in written or b"<script>var own = 1;\n</script>\n" in written,
          f"the page holds its own script without carriage returns ({written[written.find(b'var own') - 20:][:60]!r})")
finish()
