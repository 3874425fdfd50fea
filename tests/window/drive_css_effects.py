#!/usr/bin/env python3
"""The CSS animation and letter effect choosers on a real X server, in the
HTML5 style a new user starts in.
Objects > Add Text > Default Text Color... takes a dark blue (#203040) for new texts.

A text is placed with the text tool. Effects > CSS3 Animation... shows the
browser-support note first: its link is blue and underlined, a click right
of its text opens nothing and one on it the support table's address (the
user's opener notes it); its "Don't show again" is ticked and the note
closed. In "CSS3 Animation Effects" a click on "add" opens the style
library's menu, whose "Attention" group gives "bounce" (with an empty list
only add is enabled); "flash" added after it is moved first by up (up off
there, down off on the last row) and taken away by Del; OK and Ctrl+S save
it, Ctrl+Z gives the saved text before it back and Ctrl+Y the animation.
Opened again without the note, Del empties the list and Cancel keeps the bounce.
Confirm Required Files on Internet... then notes the animation's .js and
.css files (the runtime library is off, the script saved apart), and after
Export Settings... embeds the script in the page, its .css file alone.
Effects > CSS3 Animation (Text Character)... then asks to remove the
animation (Yes), shows no note, and "add" on the In Effect page gives
"fadeIn"; Del while a value is typed drops it and its rows, fadeIn added
again takes a typed value on Enter and stays open; OK and Ctrl+S, and one Ctrl+Z gives the animation back, Ctrl+Y
the letters. The page `pellwick export --html5` writes from the saved
document runs the letters in by that effect. Opened again, the dialog
shows the saved effect, and Cancel keeps it.

Usage: drive_css_effects.py PELLWICK XVFB_DIR WORK_DIR
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
import window_driver as wd  # noqa: E402

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)
OPENED = record_opened()
SUPPORT_URL = "https://caniuse.com/css-animation"


def shown_window(title):
    return next((w for w in read_tree()["windows"] if w["title"] == title and w["visible"]), None)


def clicks_on_the_link_text_alone(link):
    """The link is painted blue and underlined; a click to the right of its
    text, inside the control, opens nothing, and one on the text opens the
    support table's address."""
    x, y, w, h = link["rect"]
    shot = screenshot("root", "css-note")
    rows = [crop(shot, x, y + r, w, 1) for r in range(h)]
    blue = [[i // 3 for i in range(0, len(row), 3) if row[i:i + 3] == bytes((0, 0, 255))] for row in rows]
    right = max((max(b) for b in blue if b), default=-1)
    check(right >= 0 and any(len(b) > right * 0.9 for b in blue),
          f"the link is blue with an underline as long as its text ({right}, {max(map(len, blue))})")
    if check(0 <= right < w - 8, f"the control is wider than its text ({right} of {w})"):
        xdotool("mousemove", str(x + right + 6), str(y + h // 2), "click", "1")
        settle()
    xdotool("mousemove", str(x + 3), str(y + h // 2), "click", "1")
    def opened_lines(tree):
        if not os.path.exists(OPENED):
            return None
        with open(OPENED) as f:
            return f.read().split()
    opened = wait_for(opened_lines, 10, "the link opens")
    check(opened == [SUPPORT_URL], f"only the click on the text opened the support table ({opened})")


def pick_from_menu(group, effect):
    """In the open pop-up, Down to the group, Right into its submenu, Down to
    the effect, Return; each key waits for the program."""
    def selected(label):
        return any(r["label"] == label and r["selected"] for p in wd.popups() for r in p["rows"])
    for label, opener in ((group, "Right"), (effect, "Return")):
        for _ in range(40):
            if selected(label):
                break
            xdotool("key", "Down")
            settle()
        if not check(selected(label), f"the menu reaches {label}"):
            xdotool("key", "Escape", "Escape")
            return False
        xdotool("key", opener)
        settle()
    return True


def list_rows(title, control):
    node = find_node(shown_window(title) or {}, id=control)
    return [r["label"] for r in (node or {}).get("rows", [])]


def list_buttons():
    """Whether the CSS3 dialog's add, Del, up and down buttons are enabled."""
    shown = shown_window("CSS3 Animation Effects") or {}
    return {n["text"]: n["enabled"] for n in find_nodes(shown, **{"class": "Button"})
            if n.get("text") in ("add", "Del", "up", "down")}


def letter_rows():
    """The shown Text Effects page's grid rows by label."""
    grid = find_node(shown_window("Text Effects") or {}, id=1645)
    return {r["label"].strip(): r for r in (grid or {}).get("rows", [])}


def edit_letter_row(text):
    """The grid's first number row clicked into and `text` typed; its label, or None."""
    rows = wait_for(lambda t: letter_rows() or None, 10, "the page's grid shows the effect's rows")
    row = next((r for r in (rows or {}).values() if r["value"].strip().replace(".", "", 1).isdigit()), None)
    if not check(row is not None, f"the grid has a number row ({rows})"):
        return None
    click_node(row)
    settle()
    edit = wait_for(lambda t: find_node(find_node(shown_window("Text Effects") or {}, id=1645),
                                        **{"class": "Edit", "visible": True}), 10, "a click opens the row's edit box")
    if not edit:
        return None
    click_node(edit)
    settle()
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", text)
    settle()
    return row["label"].strip()


def saved_text(path):
    with open(path, encoding="latin-1") as f:
        return f.read()


def one_undo_step(what, before):
    """Ctrl+Z gives the saved text of before the change, Ctrl+Y the change's; left made."""
    after = saved_text(document)
    chord(window, "ctrl+z")
    settle()
    save_by_keys(document)
    check(saved_text(document) == before, f"Ctrl+Z takes {what} back to the saved text before it")
    chord(window, "ctrl+y")
    settle()
    save_by_keys(document)
    check(saved_text(document) == after, f"Ctrl+Y makes {what} again")


svg = os.path.join(WORK, "blank.svg")
with open(svg, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">'
            '<rect x="360" y="260" width="20" height="20" fill="#ff0000"/></svg>')
document = os.path.join(WORK, "letters.zev")
subprocess.run([PELLWICK, "import", svg, "-o", document], env=ENV, check=True, timeout=60, capture_output=True)
before = render(document, None, "before")
program, window = open_document(document)
shown = wait_for(lambda t: stage_position(screenshot(window, "start"), before), 15, "the movie frame shows")
if not check(shown is not None, "the movie frame is found on the stage"):
    close_without_saving(program, window)
    finish()

# New texts take the colour chosen in Default Text Color....
if check(menu_by_clicks("Objects", "Add Text", "Default Text Color..."), "the menu opens Default Text Color..."):
    chooser = tree_window("Color Option", 20, "Default Text Color... shows its colour window")
    box = find_node(chooser, id=1696, visible=True) if chooser else None
    if check(box is not None, "the colour window has its hex box"):
        retype(box, "#203040")
        click_node(find_node(tree_window("Color Option"), id=1))
        check(window_gone("Color Option"), "OK closes the colour window")
# A text from the text tool (the palette's sixth button).
rect = palette_button_rect("addtext")
if rect:
    xdotool("mousemove", str(rect[0] + rect[2] // 2), str(rect[1] + rect[3] // 2), "click", "1")
settle()
geometry = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", window).split())
xdotool("mousemove", str(int(geometry["X"]) + shown[0] + 100), str(int(geometry["Y"]) + shown[1] + 150), "click", "1")
dialog = find_window("Text and Font", 15)
if not check(dialog is not None, "a click on the stage asks for the text"):
    close_without_saving(program, window)
    finish()
settle(1.0)
dialog = find_window("Text and Font", 5)
xdotool("type", "--delay", "20", "Hello")
settle()
click_control(dialog, 208, 1)
check(window_gone("Text and Font"), "OK places the text")
check(save_by_keys(document), "Ctrl+S saves the text")
plain = saved_text(document)
# #203040, blue in the high byte; dark enough for the render below to find its ink.
check("$bc$\n4206624\n" in plain, "the placed text has the default text colour chosen")
entry = wait_for(lambda t: (menu_entry(t, "Effects", "CSS3 Animation...") or {}).get("enabled") and
                 (menu_entry(t, "Effects", "CSS3 Animation (Text Character)...") or {}).get("enabled"), 10)
check(entry, "with the placed text selected both CSS entries are enabled")

# The note first; its box ticked and the note closed.
menu_command("Effects", "CSS3 Animation...")
note = tree_window("Browser Support for CSS3 Animation", 20)
if check(note is not None, "CSS3 Animation... shows the browser-support note first"):
    link = find_node(note, id=1865)
    if check(link is not None, "the note links to the support table"):
        clicks_on_the_link_text_alone(link)
    click_node(find_node(note, id=30173))
    settle()
    xdotool("key", "Escape")
    check(window_gone("Browser Support for CSS3 Animation"), "the note closes")
chooser = tree_window("CSS3 Animation Effects", 20)
if check(chooser is not None, "then the CSS3 Animation Effects dialog opens"):
    check(list_rows("CSS3 Animation Effects", 1235) == [], "its list starts empty")
    check(list_buttons() == {"add": True, "Del": False, "up": False, "down": False},
          f"with an empty list only add is enabled ({list_buttons()})")
    click_node(find_node(chooser, id=1237))
    check(pick_from_menu("Attention", "bounce"), "add offers Attention > bounce")
    rows = wait_for(lambda t: list_rows("CSS3 Animation Effects", 1235) == ["bounce"], 10)
    check(rows, f"bounce joins the list ({list_rows('CSS3 Animation Effects', 1235)})")
    # A second effect, chosen last: up moves it first, where up is off and
    # down on; Del then takes the chosen one away.
    click_node(find_node(shown_window("CSS3 Animation Effects"), id=1237))
    check(pick_from_menu("Attention", "flash"), "add offers Attention > flash")
    wait_for(lambda t: list_rows("CSS3 Animation Effects", 1235) == ["bounce", "flash"], 10, "flash joins the list")
    check(list_buttons() == {"add": True, "Del": True, "up": True, "down": False},
          f"on the last row down is off ({list_buttons()})")
    click_node(find_node(shown_window("CSS3 Animation Effects"), id=1238))
    settle()
    check(list_rows("CSS3 Animation Effects", 1235) == ["flash", "bounce"],
          f"up moves flash first ({list_rows('CSS3 Animation Effects', 1235)})")
    check(list_buttons() == {"add": True, "Del": True, "up": False, "down": True},
          f"on the first row up is off ({list_buttons()})")
    click_node(find_node(shown_window("CSS3 Animation Effects"), id=1236))
    settle()
    check(list_rows("CSS3 Animation Effects", 1235) == ["bounce"],
          f"Del takes the chosen flash away ({list_rows('CSS3 Animation Effects', 1235)})")
    grid = find_node(shown_window("CSS3 Animation Effects") or {}, id=1645)
    labels = [r["label"] for r in (grid or {}).get("rows", [])]
    check("Duration (s)" in labels, f"the grid shows the animation's settings ({labels})")
    click_node(find_node(shown_window("CSS3 Animation Effects"), id=1))
    check(window_gone("CSS3 Animation Effects"), "OK closes the dialog")
check(save_by_keys(document), "Ctrl+S saves the animation")
saved = saved_text(document)
check("$css$" in saved and "\nbounce\n" in saved, "the saved text carries the bounce animation")
one_undo_step("the animation", plain)
marked = wait_for(lambda t: (menu_entry(t, "Effects", "CSS3 Animation...") or {}).get("checked"), 10)
check(marked, "CSS3 Animation... is marked for the text")
# Opened again (the note turned off), the list loses bounce; Cancel gives
# the text its bounce back.
menu_command("Effects", "CSS3 Animation...")
if check(tree_window("CSS3 Animation Effects", 20) is not None, "CSS3 Animation... opens without the note"):
    click_node(find_node(shown_window("CSS3 Animation Effects"), id=1236))
    wait_for(lambda t: list_rows("CSS3 Animation Effects", 1235) == [], 10, "Del empties the list")
    click_node(find_node(shown_window("CSS3 Animation Effects"), id=2))
    check(window_gone("CSS3 Animation Effects"), "Cancel closes the dialog")
    check(save_by_keys(document) and "\nbounce\n" in saved_text(document), "after Cancel the text keeps its bounce")


def confirm_note():
    """Confirm Required Files on Internet... tests a page's address; the note
    line it shows then, the dialog closed by Esc."""
    title = "Confirm Required Files on Internet"
    if not menu_by_clicks("File", "Export/Publish Movie", "Confirm Required Files on Internet...") or \
            not tree_window(title, what="the confirm dialog opens"):
        return None
    retype(find_node(tree_window(title), id=1978), "")
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", "--delay", "20", "http://example.test/anim/page.html")
    settle()
    click_node(find_node(tree_window(title), id=30233))
    note = wait_for(lambda t: (find_node(tree_window(title, 5) or {}, id=30240) or {}).get("text") or None, 10)
    xdotool("key", "Escape")
    check(window_gone(title, timeout=15), "Esc closes the confirm dialog")
    return note


# The animation's style sheet without the runtime library, the script saved
# apart: the confirm dialog's note names both files, and with the script
# embedded in the page the .css file alone.
note = confirm_note()
check(note == "Also, test .js and .css files with the name of the animation.",
      f"the note names the .js and .css files ({note!r})")
SETTINGS = "Html5 Export Settings"
if check(menu_by_clicks("File", "Export/Publish Movie", "Export Settings...") and tree_window(SETTINGS),
         "Export Settings... opens the HTML5 export settings"):
    combo = find_node(tree_window(SETTINGS), id=30145)
    if combo:
        x, y, w, h = combo["rect"]
        xdotool("mousemove", str(x + w // 2), str(y + 9), "click", "1")
        settle()
    row = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                   for r in n.get("rows", []) if r["label"] == "Embed on web page"), None), 5)
    if check(row is not None, "the settings offer to embed the script in the page"):
        click_node(row)
        settle()
    click_node(find_node(tree_window(SETTINGS), id=1))
    check(window_gone(SETTINGS), "OK closes the HTML5 export settings")
note = confirm_note()
check(note == "Also, test .css file with the name of the animation.", f"the note names the .css file alone ({note!r})")
check(save_by_keys(document), "Ctrl+S saves the embedded script setting")
bounced = saved_text(document)

# The letter effect replaces it, after the question; the note stays away.
menu_command("Effects", "CSS3 Animation (Text Character)...")
question = tree_window("Pellwick", 15)
if check(question is not None, "the letter effect asks to remove the animation"):
    yes = find_node(question, text="&Yes") or find_node(question, text="Yes")
    click_node(yes)
    check(window_gone("Pellwick"), "Yes answers it")
letters = tree_window("Text Effects", 20)
check(shown_window("Browser Support for CSS3 Animation") is None, "the ticked note is not shown again")
if check(letters is not None, "CSS3 Animation (Text Character)... opens Text Effects"):
    check(list_rows("Text Effects", 30310) == ["In Effect", "Out Effect", "Options"], "with its three pages")
    name = find_node(letters, id=30187)
    check(name is not None and name.get("text") == "none", f"the In Effect page starts on none ({name})")
    click_node(find_node(letters, id=1237))
    check(pick_from_menu("Fade", "fadeIn"), "add offers Fade > fadeIn")
    name = wait_for(lambda t: (find_node(shown_window("Text Effects") or {}, id=30187) or {}).get("text") == "fadeIn",
                    10)
    check(name, "the In Effect page shows fadeIn")
    # Del while a value is being typed drops the effect and its rows.
    if edit_letter_row("7"):
        click_node(find_node(shown_window("Text Effects"), id=1236))
        dropped = wait_for(lambda t: (find_node(shown_window("Text Effects") or {}, id=30187) or {}).get("text")
                           == "none" and not letter_rows(), 10)
        check(dropped, f"Del during an edit shows none and empties the grid ({list(letter_rows())})")
    click_node(find_node(shown_window("Text Effects"), id=1237))
    check(pick_from_menu("Fade", "fadeIn"), "add offers fadeIn again")
    # Enter takes the typed value and keeps the dialog open.
    label = edit_letter_row("7")
    if label:
        xdotool("key", "Return")
        taken = wait_for(lambda t: letter_rows().get(label, {}).get("value", "").strip() == "7", 10)
        check(taken, f"Enter takes the typed {label} ({letter_rows().get(label)})")
        check(shown_window("Text Effects") is not None, "Enter leaves Text Effects open")
    click_node(find_node(shown_window("Text Effects"), id=1))
    check(window_gone("Text Effects"), "OK closes Text Effects")
check(save_by_keys(document), "Ctrl+S saves the letter effect")
saved = saved_text(document)
check("$till$" in saved and "\nfadeIn\n" in saved and "$css$" not in saved,
      "the saved text carries the letter effect in place of the animation")
# The animation's removal and the letter effect are one step.
one_undo_step("the letter effect", bounced)
close_without_saving(program, window)

# The page of the saved document brings the letters in by fadeIn.
page = os.path.join(WORK, "page", "letters.html")
os.makedirs(os.path.dirname(page), exist_ok=True)
run = subprocess.run([PELLWICK, "export", document, "--html5", "-o", page], env=ENV, capture_output=True, text=True,
                     timeout=300, check=False)
check(run.returncode == 0, f"pellwick export --html5 writes the page ({run.stderr.strip()})")
written = "".join(open(os.path.join(d, f), encoding="utf-8", errors="replace").read()
                  for d, _, fs in os.walk(os.path.dirname(page)) for f in fs if f.endswith((".html", ".js")))
check("textillate" in written and "fadeIn" in written, "the page runs the letters in by fadeIn")

# Opened again: the dialog shows the saved effect; Cancel keeps it.
program, window = open_document(document)
reopened = render(document, None, "reopened-render")
shown = wait_for(lambda t: stage_position(screenshot(window, "reopened"), reopened), 15)
if check(shown is not None, "the reopened movie shows"):
    # The select tool, then a click on a dark pixel of the text (the square
    # is red) selects it.
    def select_tool(tree):
        palette = next((w for w in tree["windows"] if w["title"] == "Tools" and w["visible"]), None)
        return find_node(palette, tip="Select/move objects") if palette else None
    button = wait_for(select_tool, 10, "the palette has the select tool")
    if button:
        click_node(button)
        settle()
    # The window may have settled since: the frame is found again.
    shown = wait_for(lambda t: stage_position(screenshot(window, "reopened-tool"), reopened), 15) or shown
    w, h, pixels = read_ppm(reopened)
    ink = next(((i // 3) % w, (i // 3) // w) for i in range(0, len(pixels), 3) if max(pixels[i:i + 3]) < 80)
    xdotool("mousemove", "--window", window, str(shown[0] + ink[0]), str(shown[1] + ink[1]), "click", "1")
    selected = wait_for(lambda t: (menu_entry(t, "Effects", "CSS3 Animation (Text Character)...") or {}).get("enabled"),
                        10)
    screenshot(window, "reopened-selected")
    check(selected, "a click selects the reopened text")
menu_command("Effects", "CSS3 Animation (Text Character)...")
letters = tree_window("Text Effects", 20)
if check(letters is not None, "the reopened text opens Text Effects"):
    name = find_node(letters, id=30187)
    check(name is not None and name.get("text") == "fadeIn", f"the In Effect page shows the saved fadeIn ({name})")
    click_node(find_node(letters, id=2))
    check(window_gone("Text Effects"), "Cancel closes Text Effects")
check("\nfadeIn\n" in saved_text(document), "Cancel keeps the saved effect")
close_without_saving(program, window)
finish()
