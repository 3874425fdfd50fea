#!/usr/bin/env python3
"""The text tool's "Text and Font" dialog on a real X server.

Opens a document with one small red square, clicks the text tool on the
Tools palette and then the stage: the dialog asks for the text. Types a
word, keeps the face it starts on (DejaVu Sans, the system's match for the
missing message face) and types a size of 60 into the size box, presses OK, saves
with Ctrl+S and checks with `pellwick render` that the word is drawn at the
click and at that size (a 24-pixel text would be less than half as tall).
Edit > Edit Text... then opens the dialog on that text, without the script
and letter-spacing boxes, which the HTML5 style does not offer: another
face and size 40 show on the stage as `pellwick render` draws them, the
spacing stays as it was;
a second round of changes ended with Cancel leaves stage and file alone.
Everything copied and pasted, the text's copy is named T2.
Then starts the program again on a copy of the first document: the next
text starts on the edited face and size (DejaVu Serif 40), the settings
remembering the edit; set back to size 60, with a space typed in it, the saved movie plays
in Ruffle and its HTML5 page in Chromium as `pellwick render` draws it.

Usage: drive_textdialog.py PELLWICK XVFB_DIR WORK_DIR CLIENTS_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, CLIENTS = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)


def drawn_box(first, second):
    """The box of the pixels that differ between two renders."""
    w, h, a = read_ppm(first)
    _, _, b = read_ppm(second)
    xs, ys = [], []
    for row in range(h):
        for col in range(w):
            i = (row * w + col) * 3
            if a[i:i + 3] != b[i:i + 3]:
                xs.append(col)
                ys.append(row)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def check_text(box, click, what):
    """"Hill" at size 60 drawn from the click."""
    check(box is not None, f"the saved document draws the {what}")
    if box:
        # "Hill" has no descender: from the top of its "l" to the baseline,
        # about three quarters of the em, and in pixels the size is the
        # line's height (60 gives an em of 51 in DejaVu Sans; 24 would give
        # 16 pixels here).
        height = box[3] - box[1] + 1
        check(34 <= height <= 46, f"the {what} is drawn at size 60: {height} pixels tall ({box})")
        check(abs(box[0] - click[0]) <= 12 and box[1] < click[1] <= box[3] + 12,
              f"the {what} is drawn from the click {click}: {box}")


def place_text(window, shown, click):
    """The text tool from the palette, a click on the stage: the dialog."""
    # The text tool is the sixth button.
    rect = palette_button_rect("addtext")
    check(rect is not None, "the Tools palette shows")
    if rect:
        xdotool("mousemove", str(rect[0] + rect[2] // 2), str(rect[1] + rect[3] // 2), "click", "1")
    settle()
    out = xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in out.split())
    xdotool("mousemove", str(int(values["X"]) + shown[0] + click[0]), str(int(values["Y"]) + shown[1] + click[1]))
    settle(0.2)
    xdotool("click", "1")
    dialog = find_window("Text and Font", 15)
    if dialog is not None:
        # The text box takes the keys a moment after the dialog shows; the
        # window found first may be replaced as it settles.
        settle(1.0)
        dialog = find_window("Text and Font", 5)
    return dialog


def menu_keys(*sequence):
    """Keys for an open drop-down, at a user's pace: each is a window of its own."""
    for key in sequence:
        xdotool("key", key)
        settle(0.8)


def open_edit_text():
    """Edit > Edit Text... by keys (F10 opens File, Right moves to Edit)."""
    items = (menu_entry(read_tree(), "Edit") or {}).get("items", [])
    texts = [i["text"] for i in items]
    if not check("Edit Text..." in texts, f"the Edit menu offers Edit Text... ({texts})"):
        return None
    menu_keys("F10", "Right", *(["Up"] * (len(texts) - texts.index("Edit Text..."))), "Return")
    dialog = find_window("Text and Font", 15)
    if dialog is not None:
        settle(1.0)
        dialog = find_window("Text and Font", 5)
    return dialog


def control_node(control):
    """The tree node of a control of the shown Text and Font dialog."""
    return wait_for(lambda tree: next((find_node(w, id=control) for w in tree["windows"]
                                       if w["title"] == "Text and Font" and w["visible"]), None), 10)


def replace_box(dialog, control, value):
    """A click into an edit box, its text cleared, the value typed."""
    click_control(dialog, 208, control)
    xdotool("key", "End", *(["BackSpace"] * 4))
    xdotool("type", "--delay", "20", value)
    settle()


def pick_face(dialog, face):
    """The face box dropped by a click, the face's row clicked."""
    click_control(dialog, 208, 1071)
    row = wait_for(lambda tree: next((r for n in find_nodes(tree) for r in n.get("rows", [])
                                      if r["label"] == face and n.get("class") != "ComboBox"), None), 10)
    if not check(row is not None, f"the dropped face list shows {face}"):
        return
    x, y, w, h = row["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
    settle()


def text_box(path):
    """The box of the red-free dark pixels: the text, not the square."""
    w, h, a = read_ppm(path)
    xs, ys = [], []
    for row in range(h):
        for col in range(w):
            i = (row * w + col) * 3
            r, g, b = a[i], a[i + 1], a[i + 2]
            if r < 128 and g < 128 and b < 128:
                xs.append(col)
                ys.append(row)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def edit_placed_text(window, document, blank, first):
    """Edit Text on the placed text: face and size changed show on the stage
    and in the render; Cancel leaves everything as it was."""
    dialog = open_edit_text()
    if not check(dialog is not None, "Edit > Edit Text... opens Text and Font on the placed text"):
        return
    check(control_node(1073)["text"] == "60", f"the size box starts on the text's 60 ({control_node(1073)['text']})")
    # The starting style is an HTML5 one: no script and no letter spacing
    # (the tree lists only the controls that show).
    shown = [n.get("id") for n in find_nodes(tree_window("Text and Font", 10) or {})]
    check(1071 in shown and not {1637, 30142, 1119, 30143} & set(shown),
          f"the HTML5 style shows the face box but no script or spacing ({sorted(set(shown))})")
    pick_face(dialog, "DejaVu Serif")
    replace_box(dialog, 1073, "40")
    click_control(dialog, 208, 1)
    check(window_gone("Text and Font"), "OK closes the dialog")
    check(save_by_keys(document), "Ctrl+S saves the edited text")
    edited = render(document, None, "edited-render")
    check(stage_shows(window, edited, "edited"), "the stage shows the edited text as render draws it")
    with open(document, encoding="latin-1") as f:
        saved = f.read()
    check("DejaVu Serif" in saved, "the saved document uses DejaVu Serif")
    check("\n$sp$\n0\n" in saved, "the saved text keeps its letter spacing of 0")
    box, old = text_box(edited), text_box(first)
    if check(box is not None and old is not None, "the render draws the edited text"):
        height, old_height = box[3] - box[1] + 1, old[3] - old[1] + 1
        check(abs(height - old_height * 40 / 60) <= 4, f"size 40 draws two thirds of size 60's height: {height} of {old_height}")
    # The same text with a spacing and with twice the spacing: the word
    # widens by three even gaps, so twice the spacing widens it twice as much.
    def width_with(spacing):
        copy = os.path.join(WORK, f"spacing{spacing}.zev")
        with open(copy, "w", encoding="latin-1") as f:
            f.write(saved.replace("\n$sp$\n0\n", f"\n$sp$\n{spacing}\n"))
        drawn = text_box(render(copy, None, f"spacing{spacing}-render"))
        return drawn[2] - drawn[0] if drawn else None
    wide, double = width_with(20), width_with(40)
    if check(box is not None and wide and double, "the text draws with spacings 20 and 40"):
        narrow = box[2] - box[0]
        check(wide - narrow > 30 and abs((double - narrow) - 2 * (wide - narrow)) <= 3,
              f"the spacing widens the word evenly: {narrow}, {wide}, {double} pixels for spacings 0, 20, 40")

    # Changes then Cancel: nothing moves.
    dialog = open_edit_text()
    if not check(dialog is not None, "Edit Text opens again"):
        return
    check(control_node(1073)["text"] == "40", "the size box starts on the edited 40")
    check(control_node(1071)["text"] == "DejaVu Serif", "the face box starts on DejaVu Serif")
    pick_face(dialog, "DejaVu Sans Mono")
    replace_box(dialog, 1073, "90")
    click_control(dialog, 208, 2)
    check(window_gone("Text and Font"), "Cancel closes the dialog")
    check(stage_shows(window, edited, "cancelled"), "after Cancel the stage still shows the edited text")
    save_by_keys(document)
    check(same_picture(render(document, None, "cancelled-render"), edited), "after Cancel the saved text renders as before")

    # The text emptied and OK: refused after the dialog, the text kept.
    dialog = open_edit_text()
    if not check(dialog is not None, "Edit Text opens a third time"):
        return
    xdotool("key", "End", *(["BackSpace"] * 6))
    settle()
    click_control(dialog, 208, 1)
    check(answer_message("Text string cannot be empty.", "the emptied text is refused") is not None,
          "OK on an emptied text says \"Text string cannot be empty.\"")
    save_by_keys(document)
    check(same_picture(render(document, None, "emptied-render"), edited), "the refused empty text leaves the text as it was")


def same_picture(a, b):
    return read_ppm(a) == read_ppm(b)


svg = os.path.join(WORK, "square.svg")
with open(svg, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">'
            '<rect x="360" y="260" width="20" height="20" fill="#ff0000"/></svg>')
document = os.path.join(WORK, "square.zev")
again = os.path.join(WORK, "again.zev")
for path in (document, again):
    subprocess.run([PELLWICK, "import", svg, "-o", path], env=ENV, check=True, timeout=60, capture_output=True)
before = render(document, None, "before")
program, window = open_document(document)

deadline = time.time() + 15
shown = None
while shown is None and time.time() < deadline:
    shown = stage_position(screenshot(window, "start"), before)
if not check(shown is not None, "the movie frame is found on the stage"):
    close_without_saving(program, window)
    finish()

CLICK = (100, 150)
dialog = place_text(window, shown, CLICK)
if not check(dialog is not None, "a click on the stage opens Text and Font"):
    close_without_saving(program, window)
    finish()
xdotool("type", "--delay", "20", "Hill")
# The starting face, the system's message face, is not installed here: the
# dialog starts on the face the system draws it with, DejaVu Sans, which the
# text's height below shows.
# The size box holds at most three characters: cleared, then 60.
click_control(dialog, 208, 1073)
xdotool("key", "End", "BackSpace", "BackSpace", "BackSpace")
xdotool("type", "--delay", "20", "60")
settle()
click_control(dialog, 208, 1)
check(window_gone("Text and Font"), "OK closes the dialog")

check(save_by_keys(document), "Ctrl+S saves the document")
after = render(document, None, "after")
check_text(drawn_box(before, after), CLICK, "first text")
with open(document, "rb") as f:
    check(b"Hill" in f.read(), "the saved document holds the typed text")
with open(os.path.join(WORK, "config", "pellwick", "registry.reg"), encoding="utf-8", errors="replace") as f:
    stored = f.read()
check('"nPrevFontSize"=dword:0000003c' in stored, "the settings remember size 60")
edit_placed_text(window, document, before, after)
# Copied and pasted, the text takes the next "T" name after the one text
# the movie uses, the square the next shape name.
for key in ("Escape", "ctrl+a", "ctrl+c", "ctrl+v"):
    chord(window, key)
    settle()
save_by_keys(document)
names = re.findall(r"\n\$n\$\n([^\n]*)\n", open(document, encoding="latin-1").read().replace("\r", ""))
check(names[-4:-1] == ["Hill", "S2", "T2"], f"the pasted text is named T2, the pasted square S2 ({names})")
close_without_saving(program, window)

# A new session on a copy of the first document: the size box starts on 60.
program, window = open_document(again)
shown = None
deadline = time.time() + 15
while shown is None and time.time() < deadline:
    shown = stage_position(screenshot(window, "restart"), before)
check(shown is not None, "the movie frame is found on the stage again")
dialog = place_text(window, shown, CLICK) if shown else None
if check(dialog is not None, "the text tool asks again after a restart"):
    # The edit's face and size are where the next text starts; set back to
    # the first text's for the measures below.
    check(control_node(1073)["text"] == "40" and control_node(1071)["text"] == "DejaVu Serif",
          f"the next text starts on the edited DejaVu Serif 40 ({control_node(1071)['text']} "
          f"{control_node(1073)['text']})")
    # With a space: a blank has an advance but no outline and no height.
    xdotool("type", "--delay", "20", "Hi ll")
    settle()
    pick_face(dialog, "DejaVu Sans")
    replace_box(dialog, 1073, "60")
    click_control(dialog, 208, 1)
    check(window_gone("Text and Font"), "OK closes the dialog")
    check(save_by_keys(again), "Ctrl+S saves the second document")
    spaced = drawn_box(before, render(again, None, "second"))
    check_text(spaced, CLICK, "text of the second session")
    with open(again, encoding="latin-1") as f:
        blank = re.search(r"\$l\$\n32\n\$cp\$\n32\n\$w\$\n([^\n]+)\n\$y1\$\n5000\n\$y2\$\n-5000\n\$nv\$\n0\n", f.read())
    check(blank is not None, "the space is kept as an advance with an empty range and no points")
    first = drawn_box(before, after)
    if spaced and first:
        # DejaVu Sans's space is 0.318 of the em; at size 60 the em is 51 pixels.
        gap = (spaced[2] - spaced[0]) - (first[2] - first[0])
        check(10 <= gap <= 24, f"the space widens the word by its advance: {gap} pixels")
close_without_saving(program, window)


def players_show(document):
    """The saved text's movie in Ruffle and its HTML5 page in Chromium, each
    against the first frame as `pellwick render --movie` draws it."""
    player = movie_frame(document, 1)
    swf, site = os.path.join(WORK, "again.swf"), os.path.join(WORK, "site")
    os.makedirs(site, exist_ok=True)
    runs = [subprocess.run([PELLWICK, "export", document, *args], env=ENV, capture_output=True, text=True, timeout=120)
            for args in (["--swf", "-o", swf], ["--html5", "-o", os.path.join(site, "again.html")])]
    if not check(all(r.returncode == 0 for r in runs), f"the saved text exports ({[r.stderr[-200:] for r in runs]})"):
        return
    ruffle_shot, chromium_shot = os.path.join(WORK, "ruffle.png"), os.path.join(WORK, "chromium.png")
    batch = os.path.join(WORK, "ruffle.json")
    with open(batch, "w") as f:
        json.dump([{"swf": swf, "frames": 1, "screenshot": ruffle_shot}], f)
    ruffle = subprocess.Popen(["node", os.path.join(CLIENTS, "ruffle-run.mjs"), "--batch", batch],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    report = chromium_plays(CLIENTS, site, "again.html", "window.MC && MC.root() && MC.root().stage",
                            [{"frame": 1, "screenshot": chromium_shot, "canvas": "#canvas1"}])
    out, err = ruffle.communicate(timeout=120)
    for name, shot, error in (("Ruffle", ruffle_shot, err[-300:]), ("Chromium", chromium_shot, report.get("errors"))):
        if check(os.path.exists(shot), f"{name} plays the saved text ({error})"):
            # The text covers little of the frame: a frame without it still
            # scores above 20, so the bar is higher than for whole movies.
            psnr = picture_psnr(shot, player)
            check(psnr >= 35, f"{name} draws the text as render does (PSNR {psnr:.1f})")


players_show(again)
finish()
