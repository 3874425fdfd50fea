#!/usr/bin/env python3
"""Help > Interactive Tutorial on a real X server, from the first start.

A start that has not asked yet asks whether the user would like help; Yes
opens the guide beside the stage on its first page. The guide is walked page
by page with its buttons: Next on the first page starts adding a text (the
Text and Font dialog takes a word), Next on the effect page opens the motion
script chooser for the selected text, Next on the frame page drops the
add-frame menu, whose "Add Copy of Frame" makes the second key frame; Finish
closes the guide. Back to the first page with Image chosen opens the image
import instead. Saved and opened again: the text and the second key frame
are there, and the guide is not offered again. Each open first offers to
drop what is no slide; the default answer keeps it. The Help menu entry opens the
guide and, chosen again, closes it.

Usage: drive_guide.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
from window_driver import popups  # noqa: E402

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
# The slide-show style, which asks the question and offers the motion scripts
# of the Flash styles (the HTML5 styles keep theirs in a gallery).
config = start(PELLWICK, XVFB_DIR, WORK, settings={"nSkillLevel": 6268})
REGISTRY = os.path.join(config, "pellwick", "registry.reg")
with open(REGISTRY) as f:
    settings = f.read()
# A user who has not been asked for help yet.
with open(REGISTRY, "w") as f:
    f.write(settings.replace('"bDontAskGuideWizard"=dword:00000001\n', ""))
document = os.path.join(WORK, "first.zev")
shutil.copy(STEPS, document)


def close_slides_window():
    """The style opens its Slides window once start-up is over; Escape closes it."""
    slides = lambda tree: any(w["title"] == "Slideshow Slide Images" and w["visible"] for w in tree["windows"]) or None
    if wait_for(slides, 15) is not None:
        xdotool("key", "Escape")
        check(window_gone("Slideshow Slide Images"), "Escape closes the style's Slides window")
GUIDE = "Interactive Tutorial"
BACK, NEXT, FINISH, CANCEL = 12323, 12324, 12325, 2
# The caption of each page, in the order Next walks them.
CAPTIONS = ["Interactive Tutorial", "Import and Drawing Tools", "Adding Text and Images", "Apply Effect", "Effects",
            "Add Frame (Extend Movie)", "Second Frame Added", "Conclusion"]


def info(path):
    out = subprocess.run([PELLWICK, "info", path], env=ENV, check=True, capture_output=True, text=True,
                         timeout=60).stdout
    return json.loads(out)


def guide(tree=None):
    tree = tree or read_tree() or {"windows": []}
    return next((w for w in tree["windows"] if w["class"] == "#32770" and w["visible"] and w["title"] in CAPTIONS
                 and find_node(w, id=BACK)), None)


def button(control_id):
    shown = guide()
    found = [n for n in find_nodes(shown, id=control_id) if n["visible"]] if shown else []
    return found[0] if found else None


def on_page(caption, what):
    """Waits for the guide to show the page of that caption; its node."""
    found = wait_for(lambda tree: (lambda g: g if g and g["title"] == caption else None)(guide(tree)), 15,
                     f"{what}: the guide shows \"{caption}\"")
    return found


def press(control_id, what):
    found = button(control_id)
    if check(found is not None and found["enabled"], f"{what} is shown and enabled"):
        click_node(found)
    settle()


def close_chooser():
    """A note the chooser's preview may give (its player missing) is closed
    first, then the chooser's Cancel."""
    for _ in range(5):
        settle(1.0)
        tree = read_tree() or {"windows": []}
        box = next((w for w in tree["windows"] if w["title"] == "Pellwick" and w["visible"]), None)
        shown = next((w for w in tree["windows"] if w["title"] == "Motion Script Effects" and w["visible"]), None)
        if box:
            click_node(find_node(box, id=1) or find_node(box, id=2))
        elif shown:
            click_node(find_node(shown, id=2))
        else:
            break
    check(window_gone("Motion Script Effects", 15), "Cancel closes the chooser")


SLIDES_ONLY = "There are non-slideshow (Jssor slider) objects on the canvas. Do you want them deleted?"


def open_keeping_objects():
    """pellwick DOCUMENT: the slide-show style offers to drop what is no slide, and the default answer keeps it."""
    started = Program(document)
    check(answer_message(SLIDES_ONLY, "the slide-show style asks about what is no slide") is not None,
          "the document's objects are offered for deletion")
    return started, find_window("first.zev - Pellwick", 30)


program, window = open_keeping_objects()
if not check(window is not None, "pellwick first.zev shows its window"):
    program.process.kill()
    print(program.end()[1])
    sys.exit(1)
close_slides_window()
question = tree_window("Pellwick", 30, "the first start asks whether the user would like help")
if question:
    text = " ".join(n.get("text", "") for n in find_nodes(question))
    check("help in getting started" in text, f"the question offers help ({text[:120]})")
    click_node(find_node(question, id=6))
settle()

page = on_page(CAPTIONS[0], "Yes")
if page:
    texts = " ".join(n.get("text", "") for n in find_nodes(page))
    check("Which would you like to add first?" in texts, "the first page asks what to add first")
    radio = find_node(page, id=1880)
    check(radio is not None and radio.get("checked"), "Text is chosen at first")
    check(button(BACK) is not None and not button(BACK)["enabled"], "the first page has no Back")
    x, y, w, h = page["rect"]
    check(abs(x - 50) <= 12 and abs(y - 5) <= 40, f"the guide stands at the stage's top left ({x}, {y})")
    press(NEXT, "Next")
    # The text tool at the stage's centre: the text dialog asks for the words.
    dialog = tree_window("Text and Font", 20, "Next with Text starts adding a text")
    if dialog:
        settle(1.0)
        xdotool("type", "--delay", "30", "Hello")
        settle()
        click_node(find_node(tree_window("Text and Font", 10), id=1))
        check(window_gone("Text and Font", 15), "OK places the text")
    on_page(CAPTIONS[1], "Next on the first page")
    press(NEXT, "Next")
    on_page(CAPTIONS[2], "Next on the second page")
    press(NEXT, "Next")
    on_page(CAPTIONS[3], "Next on the third page")
    press(NEXT, "Next")
    chooser = tree_window("Motion Script Effects", 30, "Next on the effect page opens the motion scripts for the text")
    if chooser:
        close_chooser()
    on_page(CAPTIONS[4], "Next on the effect page")
    press(NEXT, "Next")
    on_page(CAPTIONS[5], "Next on the effects page")
    press(NEXT, "Next")
    menu = wait_for(lambda tree: next((w for w in popups() if "Add Copy of Frame" in menu_labels(w)), None), 15,
                    "Next on the frame page drops the add-frame menu")
    if menu:
        check(menu_labels(menu) == ["Add Copy of Frame", "Add Copy of Frame to End", "Add Blank Frame",
                                    "Add Blank Frame to End"], f"the add-frame menu ({menu_labels(menu)})")
        click_node(next(r for r in menu["rows"] if r["label"] == "Add Copy of Frame"))
        settle()
    page = on_page(CAPTIONS[6], "the frame menu")
    if page:
        texts = " ".join(n.get("text", "") for n in find_nodes(page))
        check("now are on Key Frame 2" in texts, "the page tells of the second key frame")
    press(NEXT, "Next")
    on_page(CAPTIONS[7], "Next on the second-frame page")
    check(button(NEXT) is None and button(FINISH) is not None, "the last page offers Finish in place of Next")
    # Back walks to the first page again; Image opens the image import.
    for caption in reversed(CAPTIONS[:-1]):
        press(BACK, "Back")
        on_page(caption, "Back")
    page = on_page(CAPTIONS[0], "Back to the first page")
    if page:
        click_node(find_node(page, id=1881))
        settle()
        press(NEXT, "Next")
        importer = tree_window("Import Image Graphic", 20, "Next with Image opens the image import")
        if importer:
            xdotool("key", "Escape")
            check(window_gone("Import Image Graphic", 15), "Escape closes the import")
        on_page(CAPTIONS[1], "Next with Image")
        for caption in CAPTIONS[2:]:
            press(NEXT, "Next")
            if caption == CAPTIONS[4]:
                # The text is still selected: the chooser comes again.
                check(tree_window("Motion Script Effects", 30) is not None, "the effect page opens the chooser again")
                close_chooser()
            if caption == CAPTIONS[6]:
                # The add-frame menu drops again; Escape leaves the movie as it is.
                wait_for(lambda tree: next((w for w in popups() if "Add Copy of Frame" in menu_labels(w)), None), 15,
                         "Next on the frame page drops the add-frame menu again")
                xdotool("key", "Escape")
                settle()
            on_page(caption, "Next")
    press(FINISH, "Finish")
    check(wait_for(lambda tree: guide(tree) is None or None, 15) is not None, "Finish closes the guide")

    # The keys go to the main window again, as after a click on it.
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=ENV, timeout=20, capture_output=True)
    settle()
    check(save_by_keys(document), "Ctrl+S saves the first animation")
close_without_saving(program, window)

saved = info(document)
check(saved["keyFrames"] == 3, f"the saved movie has the added key frame ({saved['keyFrames']})")
with open(document, "rb") as f:
    check(b"Hello" in f.read(), "the saved movie holds the text")
with open(REGISTRY, encoding="utf-8", errors="replace") as f:
    check(re.search(r'"bDontAskGuideWizard"=dword:0*1\b', f.read()) is not None, "the answer is remembered")

# Opened again (keeping the text, which is no slide), the guide is not
# offered again; the Help entry opens it and closes it.
program, window = open_keeping_objects()
check(window is not None, "the document opens after the answer")
settle()
close_slides_window()
check(not showing("Pellwick"), "the next start does not ask again")
check(info(document)["keyFrames"] == 3, "the reopened movie keeps its key frames")
menu_command("Help", "Interactive Tutorial...")
check(on_page(CAPTIONS[0], "Help > Interactive Tutorial...") is not None, "the Help menu opens the guide")
menu_command("Help", "Interactive Tutorial...")
check(wait_for(lambda tree: guide(tree) is None or None, 15) is not None, "chosen again, it closes the guide")
close_without_saving(program, window)
finish()
