#!/usr/bin/env python3
"""The Wizards style's text and image effect wizards on a real X server.

"New text effect" in the wizard list opens "Text Effects Wizard", which
places its text at once. The text typed replaces it, "Bounce" chosen
puts the kind on it, and the preview moves (two pictures a second apart
differ); one more letter typed, then OK at once, and Ctrl+S: the saved document holds the typed text with the
bounce, and Ruffle plays the exported movie without a script error. With
the hints off, OK goes on to the Create step and shows no hint.
"New image effect" then opens "Image Effects" with its rectangle placed;
a kind chosen and Cancel leave the document as it was saved; opened again,
a picture chosen and OK at once give the rectangle the picture's size.
"New slideshow" opens the slide-show wizard, whose folder chooser takes a
folder typed as the file system has it (with a blank in its name): the
first step shows it and the second lists its pictures; the second moved up
and Finish: the saved show holds it first, on a stage of the largest
picture's size. Built on key frames, the movie settings step takes the size
only with "User defined": a width of 1 is refused there, 300 is the stage's.

Usage: drive_effect_wizards.py PELLWICK XVFB_DIR WORK_DIR FIXTURE RUFFLE_RUN
"""
import json
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, FIXTURE, RUFFLE_RUN = sys.argv[1:6]
# The Wizards style (779).
start(PELLWICK, XVFB_DIR, WORK, tools=[("node", "nodejs")], settings={"nSkillLevel": 0x30b})

WIZARD_LIST, LIST, GRID, BROWSER, TEXT = 788, 1698, 1645, 1024, 1957
TEXT_TITLE, IMAGE_TITLE, SLIDES_TITLE = "Text Effects Wizard", "Image Effects", "Create Slide Show Wizard"
BOLD, ITALIC, COLOUR, FACE, BROWSE = 1773, 1774, 1458, 1071, 1155
SLIDE_FOLDER, SLIDE_BROWSE, SLIDE_LIST, SLIDE_NEXT, PATH_EDIT = 1400, 1401, 1741, 12324, 14148
BOUNCE_TAG = "$boms$"
document = os.path.join(WORK, "wizards.zev")
shutil.copy(FIXTURE, document)


def dialog(tree, title):
    return next((w for w in tree["windows"] if w["title"] == title and w["visible"]), None)


def control(tree, title, id):
    shown = dialog(tree, title)
    return find_node(shown, id=id) if shown else None


def chosen_row(tree, title):
    return next((r["label"] for r in (control(tree, title, LIST) or {}).get("rows", []) if r["selected"]), None)


def preview_moves(title, name):
    def loaded(tree):
        view = control(tree, title, BROWSER)
        page = (view or {}).get("page", {})
        return view if page.get("url", "").endswith("preview/~test.html") and \
            page.get("title") == "SWF preview playing" else None
    return web_view_moves(loaded, name)


def choose(title, label):
    """A click on the kind list's row of that label, scrolled to first when it is out of sight."""
    for _ in range(30):
        box = control(read_tree(), title, LIST)
        row = next((r for r in (box or {}).get("rows", []) if r["label"] == label), None)
        if not box or not row:
            return check(False, f"the list has a row {label}")
        top, bottom = box["rect"][1], box["rect"][1] + box["rect"][3]
        if top <= row["rect"][1] and row["rect"][1] + row["rect"][3] <= bottom:
            click_node(row)
            settle()
            return check(wait_for(lambda t: chosen_row(t, title) == label or None, 10) is not None,
                         f"{label} is chosen")
        click_node(box, 5)
        settle()
    return check(False, f"the row {label} comes into sight")


def start_wizard(label, title):
    """The wizard list's row chosen by the mouse opens that wizard's dialog."""
    combo = wait_for(lambda t: find_node(t, id=WIZARD_LIST, visible=True), 20, "the wizard list shows")
    if combo is None:
        return None
    click_node(combo)
    settle()
    entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                     for r in n.get("rows", []) if r["label"] == label), None),
                     10, f"the wizard list offers {label}")
    if entry is None:
        return None
    click_node(entry)
    return tree_window(title, 20, f"{label} opens {title}")


def saved():
    with open(document, "rb") as f:
        return f.read()


program, window = open_document(document)
if start_wizard("New text effect", TEXT_TITLE):
    # A face this system lacks opens as the face it is drawn with, not the
    # list's first (a math face of one style).
    face = (control(read_tree(), TEXT_TITLE, FACE) or {}).get("text", "")
    check(face and face != "DejaVu Math TeX Gyre", f"the face list opens on a matched face ({face!r})")
    # Bold and italic are picture toggles, the colour button its swatch.
    shot = screenshot("root", "text-wizard-buttons")
    for id, name in ((BOLD, "bold"), (ITALIC, "italic")):
        toggle = control(read_tree(), TEXT_TITLE, id)
        if check(toggle is not None and "checked" in toggle, f"the {name} button is a picture toggle ({toggle})"):
            x, y, w, h = toggle["rect"]
            picture = crop(shot, x + 3, y + 3, w - 6, h - 6)
            # A drawn picture: a few flat colours, where a word would bring
            # the shades of its smoothed letters.
            colours = {picture[i:i + 3] for i in range(0, len(picture), 3)}
            check(2 <= len(colours) <= 4, f"the {name} button shows a picture ({len(colours)} colours)")
    swatch = control(read_tree(), TEXT_TITLE, COLOUR)
    if check(swatch is not None, "the wizard has its colour button"):
        x, y, w, h = swatch["rect"]
        picture = crop(shot, x + 3, y + 3, w - 6, h - 6)
        pixels = [picture[i:i + 3] for i in range(0, len(picture), 3)]
        check(pixels and max(pixels.count(p) for p in set(pixels)) > 0.6 * len(pixels),
              "the colour button is filled with one colour")
    edit = control(read_tree(), TEXT_TITLE, TEXT)
    if check(edit is not None, "the wizard has its text box"):
        click_node(edit)
        settle()
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "40", "Wizard")
        check(wait_for(lambda t: (control(t, TEXT_TITLE, TEXT) or {}).get("text") == "Wizard" or None, 10)
              is not None, "the text box holds the typed text")
    if choose(TEXT_TITLE, "Bounce"):
        check(wait_for(lambda t: (control(t, TEXT_TITLE, GRID) or {}).get("rows") or None, 10) is not None,
              "the grid shows Bounce's settings")
        preview_moves(TEXT_TITLE, "text-bounce")
    # Typed just before OK, before a preview shows it: OK keeps it too.
    if edit:
        click_node(control(read_tree(), TEXT_TITLE, TEXT))
        xdotool("key", "End")
        xdotool("type", "!")
    click_node(control(read_tree(), TEXT_TITLE, 1))
    check(window_gone(TEXT_TITLE), "OK closes the text wizard")
    # The walk's hints are off: the Create step follows (the navigation bar
    # shows), with no hint on placing the text.
    created = wait_for(lambda t: find_node(t, id=496, visible=True), 10)
    hints = [w["title"] for w in read_tree()["windows"] if w["title"] == "Hint" and w["visible"]]
    check(created is not None and not hints, f"with hints off the wizard goes on to Create, no hint ({hints})")
    check(save_by_keys(document), "Ctrl+S saves the text effect")
    text = saved().decode("latin-1")
    check("\n$tx$\r\nWizard!\r\n" in text, "the saved document holds the text typed last")
    check(BOUNCE_TAG in text, "the saved text has the bounce")
after_text = saved()

if start_wizard("New image effect", IMAGE_TITLE):
    check(wait_for(lambda t: control(t, IMAGE_TITLE, LIST), 10) is not None, "the image wizard lists its kinds")
    choose(IMAGE_TITLE, "Bounce")
    click_node(control(read_tree(), IMAGE_TITLE, 2))
    check(window_gone(IMAGE_TITLE), "Cancel closes the image wizard")
    settle()
    save_by_keys(document)
    check(saved() == after_text, "Cancel leaves the document as it was saved")

# A picture chosen just before OK, before its preview is built, is the one
# the rectangle takes.
tall = os.path.join(WORK, "tall.png")
subprocess.run(["convert", "-size", "30x90", "xc:blue", tall], check=True)
# The list opens a wizard when its choice changes: the text wizard between.
if start_wizard("New text effect", TEXT_TITLE):
    click_node(control(read_tree(), TEXT_TITLE, 2))
    check(window_gone(TEXT_TITLE), "Cancel closes the text wizard")
if start_wizard("New image effect", IMAGE_TITLE):
    choose(IMAGE_TITLE, "Bounce")
    click_node(control(read_tree(), IMAGE_TITLE, BROWSE))
    if check(find_window("Import Image Graphic", timeout=15) is not None, "... asks for the picture"):
        settle()
        xdotool("type", "--delay", "5", tall)
        xdotool("key", "Return")
        check(window_gone("Import Image Graphic"), "the typed picture is taken")
    click_node(control(read_tree(), IMAGE_TITLE, 1))
    check(window_gone(IMAGE_TITLE), "OK closes the image wizard")
    save_by_keys(document)
    points = [(int(x), int(y)) for x, y in re.findall(r"\$x\$\r?\n(-?\d+)\r?\n\$y\$\r?\n(-?\d+)",
                                                      saved().decode("latin-1"))][-4:]
    xs, ys = [x for x, _ in points], [y for _, y in points]
    size = (max(xs) - min(xs), max(ys) - min(ys)) if points else None
    check(size == (30, 90), f"the rectangle takes the picture's size ({points})")

# The text effect alone is played in Ruffle at the end.
text_only = os.path.join(WORK, "text-effect.zev")
shutil.copy(document, text_only)
slides = os.path.join(WORK, "my slides")
os.makedirs(slides)
for name, colour in (("a.png", "red"), ("b.png", "blue")):
    subprocess.run(["convert", "-size", "40x30", f"xc:{colour}", os.path.join(slides, name)], check=True)


def choose_slide_folder():
    """The first step's "..." with the slides' folder typed into its chooser."""
    click_node(control(read_tree(), SLIDES_TITLE, SLIDE_BROWSE))
    chooser = tree_window("Select Folder", 20, "... opens the folder chooser")
    edit = find_node(chooser, id=PATH_EDIT) if chooser else None
    if check(edit is not None, "the chooser has its path box"):
        click_node(edit)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "10", slides)
        settle()
        screenshot(find_window("Select Folder", 5), "slide-folder-typed")
        click_node(find_node(tree_window("Select Folder"), id=1))
        check(window_gone("Select Folder", 15), "the typed folder is taken")


if start_wizard("New slideshow", SLIDES_TITLE):
    choose_slide_folder()
    check(wait_for(lambda t: (control(t, SLIDES_TITLE, SLIDE_FOLDER) or {}).get("text") == slides or None, 10)
          is not None, "the first step shows the folder as typed")
    check((control(read_tree(), SLIDES_TITLE, SLIDE_BROWSE) or {}).get("tip") == "Select Path", "... has its tip")
    click_node(control(read_tree(), SLIDES_TITLE, SLIDE_NEXT))
    listed = wait_for(lambda t: [r["label"] for r in (control(t, SLIDES_TITLE, SLIDE_LIST) or {}).get("rows", [])]
                      or None, 10)
    check(listed == ["a.png", "b.png"], f"the second step lists the folder's pictures ({listed})")
    tips = [(control(read_tree(), SLIDES_TITLE, button) or {}).get("tip") for button in (1328, 1329)]
    check(tips == ["Move Up", "Move Down"], f"Up and Down have their tips ({tips})")
    # b chosen and moved up: the show will open on it.
    row = next((r for r in (control(read_tree(), SLIDES_TITLE, SLIDE_LIST) or {}).get("rows", [])
                if r["label"] == "b.png"), None)
    if row:
        click_node(row)
        settle()
        click_node(control(read_tree(), SLIDES_TITLE, 1328))
    listed = wait_for(lambda t: [r["label"] for r in (control(t, SLIDES_TITLE, SLIDE_LIST) or {}).get("rows", [])]
                      == ["b.png", "a.png"] or None, 10)
    check(listed is not None, "Up moves b before a")
    # Step 3's Examples... shows the transition explorer page.
    click_node(control(read_tree(), SLIDES_TITLE, SLIDE_NEXT))
    examples = wait_for(lambda t: control(t, SLIDES_TITLE, 1548), 10, "the timing step shows Examples...")
    if examples:
        click_node(examples)
        page = wait_for(lambda t: next((n["page"] for w in t["windows"] if w["visible"] and w["title"] == "Play"
                                        for n in find_nodes(w) if n.get("page", {}).get("title")), None),
                        20, "Examples... shows a page")
        check((page or {}).get("title") == "Slide Transitions", f"the page is the transition explorer ({page})")
        close_by_caption("Play")
    # The movie settings, then the last step builds the show at once.
    click_node(control(read_tree(), SLIDES_TITLE, SLIDE_NEXT))
    settle()
    click_node(control(read_tree(), SLIDES_TITLE, SLIDE_NEXT))
    status = wait_for(lambda t: (control(t, SLIDES_TITLE, 1739) or {}).get("text") == "2 slides created" or None, 20)
    check(status is not None, f"the last step says what it made ({(control(read_tree(), SLIDES_TITLE, 1739) or {})})")
    # Its bar is full: both slides made, the bar's beige from end to end.
    bar = control(read_tree(), SLIDES_TITLE, 1740)
    if check(bar is not None, "the last step shows its progress bar"):
        w, _, p = read_ppm(screenshot("root", "slides-made"))
        x, y, bw, bh = bar["rect"]
        row = [p[((y + bh // 2) * w + px) * 3:((y + bh // 2) * w + px) * 3 + 3] for px in range(x + 2, x + bw - 2)]
        beige = sum(1 for c in row if c == bytes((240, 230, 220)))
        check(beige == len(row), f"the bar is full once both slides are made ({beige} of {len(row)} pixels)")
    click_node(control(read_tree(), SLIDES_TITLE, 12325))
    check(window_gone(SLIDES_TITLE), "Finish closes the slide-show wizard")
    settle()
    check(save_by_keys(document), "Ctrl+S saves the slide show")
    text = saved().decode("latin-1")
    b, a = text.find("my slides\\b.png"), text.find("my slides\\a.png")
    check(0 <= b < a, f"the show holds b, then a, beside the document ({b}, {a})")
    check("$mw$\r\n40\r\n$mh$\r\n30\r\n" in text, "the stage takes the size of the largest picture")
# Key frame based: each picture on key frames of its own, faded in and out
# (the wizard opens on the program's working folder again).
if start_wizard("New text effect", TEXT_TITLE):
    click_node(control(read_tree(), TEXT_TITLE, 2))
    window_gone(TEXT_TITLE)
if start_wizard("New slideshow", SLIDES_TITLE):
    click_node(control(read_tree(), SLIDES_TITLE, 1758))
    choose_slide_folder()
    for _ in range(3):
        click_node(control(read_tree(), SLIDES_TITLE, SLIDE_NEXT))
        settle()
    # The movie settings: the size is the user's only with "User defined";
    # a width out of range keeps the step, 300 becomes the stage's.
    width = wait_for(lambda t: control(t, SLIDES_TITLE, 1049), 10, "the movie settings step shows the width")
    check((width or {}).get("enabled") is False, f"with Fit to largest slide the width is off ({width})")
    click_node(control(read_tree(), SLIDES_TITLE, 1693))
    width = wait_for(lambda t: next((n for n in [control(t, SLIDES_TITLE, 1049)] if n and n["enabled"]), None), 10,
                     "User defined turns the width on")
    if width:
        retype(width, "1")
        click_node(control(read_tree(), SLIDES_TITLE, SLIDE_NEXT))
        check(answer_message("Enter an integer between 2 and 2880.", "a width of 1 is refused") is not None
              and control(read_tree(), SLIDES_TITLE, 1049) is not None, "a width of 1 keeps the movie settings step")
        retype(control(read_tree(), SLIDES_TITLE, 1049), "300")
    click_node(control(read_tree(), SLIDES_TITLE, SLIDE_NEXT))
    settle()
    status = wait_for(lambda t: (control(t, SLIDES_TITLE, 1739) or {}).get("text") == "2 slides created" or None, 20)
    check(status is not None, f"key frame based: {(control(read_tree(), SLIDES_TITLE, 1739) or {}).get('text')}")
    click_node(control(read_tree(), SLIDES_TITLE, 12325))
    check(window_gone(SLIDES_TITLE), "Finish closes the slide-show wizard")
    save_by_keys(document)
    check("$mw$\r\n300\r\n" in saved().decode("latin-1"), "the stage takes the width typed in the movie settings")
    # Per key frame: its name, tweens and their unit, and the transparency
    # of the slide, the last object added to it.
    frames = []
    for part in saved().decode("latin-1").replace("\r\n", "\n").split("\n$kf$\n")[1:]:
        head = re.match(r"\$n\$\n(.*)\n\$g\$\n.*\n\$t\$\n(\d+)\n\$tu\$\n(\d+)", part)
        frames.append((*(head.groups() if head else ()), (re.findall(r"\n\$ba\$\n(\d+)", part) or [None])[-1]))
    expected = [row for name in ("a", "b") for row in ((name, "6", "0", "255"), ("", "6", "0", "127"),
                                                        ("", "36", "1", "0"), ("", "6", "0", "127"), ("", "6", "0", "255"))]
    check(frames == expected,
          f"each picture fades in over 6 frames, shows 3 seconds and fades out on key frames of its own ({frames})")
# A picture wider than 2880 pixels: the script build fits the stage to the
# largest slide but no larger than 2880 both ways; the key-frame build does
# not clamp.
slides = os.path.join(WORK, "big slides")
os.makedirs(slides)
for name, size in (("wide.png", "3000x200"), ("tall.png", "400x300")):
    subprocess.run(["convert", "-size", size, "xc:green", os.path.join(slides, name)], check=True)
for build, expected in ((1757, (2880, 2880)), (1758, (3000, 300))):
    # Another entry first, so that the list's choice of the slide show is a change.
    if start_wizard("New text effect", TEXT_TITLE):
        click_node(control(read_tree(), TEXT_TITLE, 2))
        window_gone(TEXT_TITLE)
    if not start_wizard("New slideshow", SLIDES_TITLE):
        break
    click_node(control(read_tree(), SLIDES_TITLE, build))
    choose_slide_folder()
    for _ in range(4):
        click_node(control(read_tree(), SLIDES_TITLE, SLIDE_NEXT))
        settle()
    wait_for(lambda t: (control(t, SLIDES_TITLE, 1739) or {}).get("text") == "2 slides created" or None, 20,
             "the big pictures make two slides")
    click_node(control(read_tree(), SLIDES_TITLE, 12325))
    check(window_gone(SLIDES_TITLE), "Finish closes the slide-show wizard")
    save_by_keys(document)
    size = re.search(r"\$mw\$\r?\n(\d+)\r?\n\$mh\$\r?\n(\d+)", saved().decode("latin-1"))
    size = tuple(int(v) for v in size.groups()) if size else None
    check(size == expected, f"{'script' if build == 1757 else 'key frame'} build: the stage is {expected} ({size})")
close_without_saving(program, window)

# The saved text plays in Ruffle without a script error, and moves.
movie = os.path.join(WORK, "wizards.swf")
exported = subprocess.run([PELLWICK, "export", text_only, "--swf", "-o", movie], env=ENV, timeout=60,
                          capture_output=True, text=True)
if check(exported.returncode == 0, f"the document exports ({exported.stderr[-300:]})"):
    shots = [os.path.join(WORK, f"ruffle-{frames}.png") for frames in (6, 30)]
    batch = os.path.join(WORK, "ruffle.json")
    with open(batch, "w") as f:
        json.dump([{"swf": movie, "frames": frames, "screenshot": shot} for frames, shot in zip((6, 30), shots)], f)
    result = subprocess.run([shutil.which("node"), RUFFLE_RUN, "--batch", batch], capture_output=True, text=True,
                            timeout=300)
    movies = json.loads(result.stdout or "{}").get("movies", [])
    if check(len(movies) == 2, f"Ruffle played the movie ({result.stderr[-300:]})"):
        check(not any(m.get("errors") for m in movies), f"the script runs without an error ({movies[0].get('errors')})")
        with open(shots[0], "rb") as a, open(shots[1], "rb") as b:
            check(a.read() != b.read(), "the bouncing text moves between frames 6 and 30")
finish()
