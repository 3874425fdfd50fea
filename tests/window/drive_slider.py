#!/usr/bin/env python3
"""The HTML5 slider of the slide-show style, built in the real program.

A document opened in the slide-show style shows "Slideshow Slide Images",
whose Preview without slides says what it needs, as the navigation window's
does (a second press of its button keeps the one window; its help shows its
page), and whose add refuses a file that is no picture.
Five pictures are added with "add" through the file dialog (the current one's
path shown in this system's separators); a link is typed
for the first and, through "...", "Slide Transition" generates a slide-in
script for the second; a sixth picture goes before the current slide, up, Del and
down move and drop slides, Down keeps the third slide's link and an emptied transition is
stored as {}; the slider bar's Settings puts the scripts in the subfolder "js" (the
same folder and back keeps the name), turns responsive scaling off, refuses 5 ms with its range
message and then sets 1.5 s between slides; the bar's section buttons show their captions and
pictures, the open section's pressed. File > Export/Publish Movie > As Html5 Web Page... writes
the page into the folder picked with its scripts in js, as its upload list says.
Preview > Preview Slideshow hands the user's browser "~test.html" beside the
document, showing the five slides.
Closing the windows and Ctrl+S save them; the program opened again lists
the slides in order; with its arrows' skin renamed in the file, the navigation
window offers the first skin, which Ctrl+S then stores. Started from a
copy of the program's folder whose second skin lacks its picture, choosing
that skin says "Missing thumbnail.png file -- " and its path, the preview
keeping the arrows it showed; from a copy
without skins the window offers none and its arrows' preview stays blank. The slides window's
preview shows the current picture at its size, one taller than the area to
the area's height; the navigation window's preview shows the first slide
under the skin's arrows, its border colour button takes a colour from
the colour chooser, which the save keeps, and its Preview hands the browser
the slider with the bullets' spacing just typed. `pellwick export --html5 --style slideshow` of the save
plays in Chromium: the slider shows the first picture at once and the second
after the interval chosen in Settings.

Usage: drive_slider.py PELLWICK XVFB_DIR WORK_DIR DOCUMENT.zev HTML5_RUN
Exit 77 (skipped) when the X server, xdotool, ImageMagick or node is missing.
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, DOCUMENT, HTML5_RUN = sys.argv[1:6]
# The slide-show style from the start.
start(PELLWICK, XVFB_DIR, WORK, tools=[("node", "nodejs")], settings={"nSkillLevel": 6268})
# What the preview hands the user's browser.
opened = record_opened()

COLOURS = ["#d02020", "#2040d0", "#20a040", "#e0c020", "#a020c0"]
pictures = os.path.join(WORK, "pics")
os.makedirs(pictures)
names = [f"slide{i + 1}.png" for i in range(len(COLOURS))]
for name, colour in zip(names, COLOURS):
    subprocess.run(["convert", "-size", "320x200", f"xc:{colour}", f"PNG24:{os.path.join(pictures, name)}"],
                   check=True, timeout=60)
document = os.path.join(WORK, "slides.zev")
shutil.copy(DOCUMENT, document)


def slides_window(timeout=20):
    return tree_window("Slideshow Slide Images", timeout, "the slide-show style opens the slides window")


def rows(window):
    node = find_node(window, id=1032)
    return node.get("rows", []) if node else []


def field(window, control):
    node = find_node(window, id=control)
    return node.get("text", "") if node else None


def file_name(window):
    """The name of the current slide's picture, without the folder it is stored under."""
    return (field(window, 1634) or "").replace("\\", "/").split("/")[-1]


def add_slide(path):
    window = slides_window()
    click_node(find_node(window, id=1237))
    if not check(find_window("Import Image Graphic", timeout=15) is not None, "add asks for a picture"):
        return
    settle()
    xdotool("type", "--delay", "5", path)
    xdotool("key", "Return")
    settle()


SECTIONS = {6271: "Slides", 6270: "Navigation", 6269: "Overlays", 6273: "Settings"}


def pressed_sections(expected, what):
    """Waits until the slider bar shows exactly the `expected` section buttons pressed."""
    def shown(tree):
        main_node = next((w for w in tree["windows"] if w["title"].endswith(" - Pellwick")), None)
        buttons = [find_node(main_node, id=i) for i in SECTIONS] if main_node else []
        pressed = [i for i, b in zip(SECTIONS, buttons) if b and b.get("checked")]
        return bool(buttons) and all(buttons) and pressed == expected
    got = wait_for(shown, 10)
    check(got is not None, f"{what}: the pressed section buttons are {expected}")


# The colour each button's picture is drawn in: the question mark's blue,
# the plus's navy, the cross's red, the arrows' ink.
PICTURES = {1674: HELP_MARK, 1237: (0, 0, 128), 1236: (200, 30, 30), 1238: (32, 32, 32), 1239: (32, 32, 32)}


def area_colours(window_node, name):
    """How many colours the window's preview area 1033 shows (every third
    pixel looked at); 0 without the area."""
    area = find_node(window_node, id=1033)
    ax, ay, aw, ah = area["rect"] if area else (0, 0, 0, 0)
    sw, _, sdata = read_ppm(screenshot("root", name))
    return len({sdata[((ay + py) * sw + ax + px) * 3:((ay + py) * sw + ax + px) * 3 + 3]
                for py in range(0, ah, 3) for px in range(0, aw, 3)})


def preview_pixels(window_node, name):
    """The screen's bytes under the window's preview area 1033."""
    area = find_node(window_node, id=1033)
    return crop(screenshot("root", name), *area["rect"]) if area else b""


def differing(a, b):
    return sum(1 for i in range(0, min(len(a), len(b)), 3) if a[i:i + 3] != b[i:i + 3]) + abs(len(a) - len(b)) // 3


def pictured(window_node, controls, name):
    """Whether each button shows its picture, not its template's word."""
    shot = screenshot("root", name)
    for control in controls:
        node = find_node(window_node, id=control)
        ink = picture_pixels(shot, node, PICTURES[control])
        check(ink >= 12, f"{name}: the button {node and node.get('text')!r} shows its picture ({ink} pixels)")


def preview_drawn(window, colour, width, height):
    """Whether the preview area shows the picture of `colour` at the top-left
    corner: at its own size when it fits, else to the area's height when it is
    taller, else to the area's width; what goes past the area is cut off."""
    node = find_node(window, id=1033)
    x, y, w, h = node["rect"] if node else (0, 0, 0, 0)
    if width <= w and height <= h:
        dw, dh = width, height
    elif height > h:
        dw, dh = width * h // height, h
    else:
        dw, dh = w, height * w // width
    dw, dh = min(dw, w), min(dh, h)
    ink = bytes(int(colour[i:i + 2], 16) for i in (1, 3, 5))
    inside = [(px - x, py - y) for px, py in where(screenshot("root", "slide-preview"), ink)
              if x <= px < x + w and y <= py < y + h]
    drawn = (max(p[0] for p in inside) + 1, max(p[1] for p in inside) + 1) if inside else (0, 0)
    return check(drawn == (dw, dh) and len(inside) == dw * dh and min(inside) == (0, 0),
                 f"{width} x {height} in the {w} x {h} preview is drawn {dw} x {dh} ({drawn}, {len(inside)} pixels)")


def arrows_previewed(navigation):
    """The arrows' preview: the first slide's picture at 1:1, its middle rows
    at the area's left, the rest of the area cleared, and the skin's 40 x 40
    picture 5 pixels from the left, centred from top to bottom."""
    node = find_node(navigation, id=1033)
    x, y, w, h = node["rect"] if node else (0, 0, 0, 0)
    width, _, data = read_ppm(screenshot("root", "arrow-preview"))
    pixel = lambda px, py: data[((y + py) * width + x + px) * 3:((y + py) * width + x + px) * 3 + 3]
    red, face = bytes((0xd0, 0x20, 0x20)), pixel(w - 2, h // 2)
    picture = all(pixel(px, py) == red for px, py in ((1, 0), (1, h - 1), (319, 0), (319, h - 1), (60, h // 2)))
    arrows = [(px, py) for py in range(h) for px in range(320) if pixel(px, py) != red]
    box = (min(p[0] for p in arrows), min(p[1] for p in arrows), max(p[0] for p in arrows) + 1,
           max(p[1] for p in arrows) + 1) if arrows else None
    check(w > 320 and picture and face != red and pixel(320, h // 2) == face and
          box and box[0] >= 5 and box[2] <= 45 and abs((box[1] + box[3]) / 2 - h / 2) <= 1,
          f"the arrows' preview shows the first slide and the skin's picture ({w} x {h}, {picture}, {box})")


program, main = open_document(document)
window = slides_window()
if window is None:
    close_without_saving(program, main)
    finish()
check(rows(window) == [], "a document without slides lists none")
# With no slide the preview area draws nothing: one colour throughout.
colours = area_colours(window, "empty-preview")
check(colours == 1, f"without slides the preview area stays blank ({colours} colours)")
pictured(window, (1674, 1237, 1236, 1238, 1239), "slides-buttons")
# Without slides only add, Preview and help do anything.
idle = {c: (find_node(window, id=c) or {}).get("enabled") for c in (1236, 1238, 1239, 30245)}
check(idle == dict.fromkeys(idle, False), f"Del, up, down and ... wait for a slide ({idle})")
click_node(find_node(window, id=30135))
answer_message("If you add at least one slide (using Slides button at top), the Preview will function.",
               "Preview without slides says what it needs")
# So does the navigation window's, which its button opens once however often
# it is pressed.
handles = []
for _ in range(2):
    click_node(find_node(tree_window(os.path.basename(document) + " - Pellwick"), id=6270))
    tree_window("Slideshow Navigation", 15, "the bar's Navigation opens the navigation window")
    settle()
    handles += [w.get("handle") for w in read_tree()["windows"] if w["visible"] and w["title"] == "Slideshow Navigation"]
check(len(handles) == 2 and handles[0] == handles[1], f"a second press keeps the one navigation window ({handles})")
title = press_help(tree_window("Slideshow Navigation"), ("help",))
check(title == "Slide Show Navigation", f"the navigation window's help shows its page ({title!r})")
click_node(find_node(tree_window("Slideshow Navigation"), id=30135))
answer_message("If you add at least one slide (using Slides button at top), the Preview will function.",
               "the navigation window's Preview without slides says what it needs")
xdotool("key", "Escape")
check(window_gone("Slideshow Navigation"), "Escape closes the navigation window")
settle()
# The section buttons: a caption each and a picture left of it; the open
# section's button shows pressed.
pressed_sections([6271], "the slides window is open")
bar = tree_window(os.path.basename(document) + " - Pellwick")
shot = screenshot("root", "slider-bar")
w, h, data = read_ppm(shot)
for control, caption in SECTIONS.items():
    node = find_node(bar, id=control)
    if not check(node is not None and node.get("text", "").strip() == caption and node.get("tip"),
                 f"the {caption} button shows its caption, its long text as the tip ({node and node.get('text')!r})"):
        continue
    x, y, bw, bh = node["rect"]
    # The picture stands in the left part, before the caption.
    colours = {data[(yy * w + xx) * 3:(yy * w + xx) * 3 + 3] for yy in range(y + 2, y + bh - 2)
               for xx in range(x + 2, x + 24)}
    check(len(colours) >= 3, f"the {caption} button shows a picture ({len(colours)} colours)")

# A file that only calls itself a picture is refused and not listed.
with open(os.path.join(pictures, "broken.png"), "w") as f:
    f.write("not a picture")
add_slide(os.path.join(pictures, "broken.png"))
answer_message("There is a problem with the file path", "a file that is no picture is refused")
check(rows(slides_window()) == [], "the refused file is not listed")
for name in names:
    add_slide(os.path.join(pictures, name))
window = slides_window()
check([r["label"] for r in rows(window)] == names, f"the five pictures are listed in order ({rows(window)})")
check(file_name(window) == names[-1], f"the last added is current ({field(window, 1634)})")
check(preview_drawn(window, COLOURS[-1], 320, 200), "the preview shows the current picture")
# Each 100 x 75 thumbnail has its own place, the next one 100 pixels on.
lefts = [r["rect"][0] for r in rows(window)]
check(len(lefts) == 5 and all(b - a == 100 for a, b in zip(lefts, lefts[1:])),
      f"the thumbnails stand 100 pixels apart ({lefts})")
# Kept relative to the document, shown as this system writes a path.
shown = field(window, 1634) or ""
check(shown.endswith("pics/" + names[-1]) and "\\" not in shown,
      f"the picture's path is shown in this system's separators ({shown!r})")

# The first slide: a link typed into its field.
click_node(rows(window)[0])
settle()
window = slides_window()
check(file_name(window) == names[0], f"a click on the first thumbnail makes it current ({field(window, 1634)})")
click_node(find_node(window, id=1351))
xdotool("type", "--delay", "5", "https://example.org/one")
settle()

# The second: a slide in from the top over 500 ms, generated.
click_node(rows(window)[1])
settle()
click_node(find_node(slides_window(), id=30245))
transition = tree_window("Slide Transition", 15, "... opens Slide Transition")
if transition:
    check(find_node(transition, id=30252).get("checked") is True, "Slide Transition opens on Fade in")
    pictured(transition, (1674,), "transition-help")
    click_node(find_node(transition, id=30254))
    settle()
    duration = find_node(tree_window("Slide Transition"), id=30257)
    click_node(duration)
    xdotool("key", "ctrl+a")
    xdotool("type", "500")
    direction = find_node(tree_window("Slide Transition"), id=1559)
    click_node(direction)
    settle()
    xdotool("key", "Down")
    xdotool("key", "Return")
    settle()
    click_node(find_node(tree_window("Slide Transition"), id=30248))
    settle()
    transition = tree_window("Slide Transition")
    check(find_node(transition, id=1356).get("text") == "{$Duration:500,y:1,$Easing:$JssorEasing$.$EaseInQuad}",
          f"Generate writes the slide-in script ({find_node(transition, id=1356).get('text')})")
    click_node(find_node(transition, id=1))
    check(window_gone("Slide Transition"), "OK closes Slide Transition")
    settle()
window = slides_window()
check(field(window, 1356) == "{$Duration:500,y:1,$Easing:$JssorEasing$.$EaseInQuad}",
      "the slide shows its new script")
screenshot(find_window("Slideshow Slide Images"), "slides-window")


def labels():
    return [r["label"] for r in rows(slides_window())]


# A picture added while the second is current goes before it, which stays
# current; up, Del and down move and drop slides, the current one followed.
# It is taller and wider than the preview: drawn to the area's height, the
# rest cut off at the area's right.
extra = os.path.join(pictures, "extra.png")
subprocess.run(["convert", "-size", "1400x400", "xc:#30c0c0", f"PNG24:{extra}"], check=True, timeout=60)
add_slide(extra)
check(labels() == [names[0], "extra.png", *names[1:]] and file_name(slides_window()) == names[1],
      f"the new picture goes before the current one, which stays current ({labels()})")
steps = ((1238, [names[0], names[1], "extra.png", *names[2:]], names[1]),
         (None, None, "extra.png"),
         (1236, names, names[1]),
         (1239, [names[0], names[2], names[1], *names[3:]], names[1]),
         (1238, names, names[1]))
for control, order, current in steps:
    if control is None:
        click_node(rows(slides_window())[2])
        settle()
        check(preview_drawn(slides_window(), "#30c0c0", 1400, 400), "the preview fits a large picture's height")
        # Its file gone, the slide's preview is the cleared area alone.
        os.remove(extra)
        for row in (1, 2):
            click_node(rows(slides_window())[row])
            settle()
        node = find_node(slides_window(), id=1033)
        x, y, w, h = node["rect"] if node else (0, 0, 0, 0)
        width, _, data = read_ppm(screenshot("root", "gone-preview"))
        colours = {data[((y + py) * width + x) * 3 + 3 * px:((y + py) * width + x) * 3 + 3 * px + 3]
                   for py in range(h) for px in range(w)}
        check(w and len(colours) == 1, f"a slide whose picture is gone previews as the cleared area ({len(colours)} colours)")
    else:
        click_node(find_node(slides_window(), id=control))
    settle()
    check((order is None or labels() == order) and file_name(slides_window()) == current,
          f"after {control or 'a click'} the slides are {order} with {current} current ({labels()}, "
          f"{file_name(slides_window())})")
# The third slide's link is kept when Down leaves it from the keyboard.
click_node(rows(slides_window())[2])
settle()
click_node(find_node(slides_window(), id=1351))
xdotool("type", "--delay", "5", "https://example.org/three")
click_node(rows(slides_window())[2])
xdotool("key", "Down")
settle()
check(file_name(slides_window()) == names[3], f"Down makes the fourth slide current ({field(slides_window(), 1634)})")
xdotool("key", "Up")
settle()
check(field(slides_window(), 1351) == "https://example.org/three", "Up shows the third slide's link kept")

# The third slide: no transition, its script emptied; OK stores {}.
click_node(find_node(slides_window(), id=30245))
transition = tree_window("Slide Transition", 15, "... opens Slide Transition on the third slide")
if transition:
    click_node(find_node(transition, id=30266))
    settle()
    transition = tree_window("Slide Transition")
    waiting = {c: find_node(transition, id=c).get("enabled") for c in (30253, 30257, 1559)}
    check(waiting == dict.fromkeys(waiting, False), f"No transition leaves nothing to set ({waiting})")
    click_node(find_node(transition, id=30248))
    settle()
    check(find_node(tree_window("Slide Transition"), id=1356).get("text") == "{}", "Generate writes {}")
    retype(find_node(tree_window("Slide Transition"), id=1356), "")
    click_node(find_node(tree_window("Slide Transition"), id=1))
    check(window_gone("Slide Transition"), "OK closes Slide Transition")
    settle()
check(field(slides_window(), 1356) == "{}", f"an empty script is stored as {{}} ({field(slides_window(), 1356)})")
# The second slide's script is shown as it stands, the fade chosen; a fade
# of 5 ms is refused and Cancel keeps the script.
click_node(rows(slides_window())[1])
settle()
click_node(find_node(slides_window(), id=30245))
transition = tree_window("Slide Transition", 15, "... opens Slide Transition on the second slide")
if transition:
    check(find_node(transition, id=30252).get("checked") is True and
          find_node(transition, id=1356).get("text") == "{$Duration:500,y:1,$Easing:$JssorEasing$.$EaseInQuad}",
          "a slide-in script opens on Fade in, the script unchanged")
    retype(find_node(transition, id=30253), "5")
    click_node(find_node(tree_window("Slide Transition"), id=30248))
    answer_message("Enter an integer between 10 and 100000.", "a fade of 5 ms is refused")
    check(find_node(tree_window("Slide Transition"), id=1356).get("text") ==
          "{$Duration:500,y:1,$Easing:$JssorEasing$.$EaseInQuad}", "nothing is generated after the refusal")
    xdotool("key", "Escape")
    check(window_gone("Slide Transition"), "Escape closes Slide Transition")
    settle()
tips = {control: (find_node(window, id=control) or {}).get("tip") for control in (1674, 1237, 1236, 1238, 1239)}
check(tips == {1674: "Help", 1237: "Add image", 1236: "Delete image", 1238: "Move image up", 1239: "Move image down"},
      f"the slides window's buttons carry their tips ({tips})")

# With the slides window open, Settings and Navigation open beside it and,
# closed, leave it as it was.
bar = tree_window(os.path.basename(document) + " - Pellwick")
for control, title in ((6273, "Settings"), (6270, "Slideshow Navigation")):
    click_node(find_node(bar, id=control))
    beside = tree_window(title, 15, f"{title} opens while the slides window is open")
    pressed_sections(sorted([6271, control], key=list(SECTIONS).index), f"{title} beside the slides window")
    if beside:
        check(close_by_caption(title), f"the caption's close button closes {title}")
        settle()
    window = slides_window(5)
    check(window is not None and [r["label"] for r in rows(window)] == names,
          f"the slides window stays open with its slides after {title} ({window and rows(window)})")
    pressed_sections([6271], f"after {title}, the slides window is still open")
click_node(find_node(slides_window(), id=1634))

# Closing the window; the slider bar's Settings: slides every 1.5 s.
xdotool("key", "Escape")
check(window_gone("Slideshow Slide Images"), "Escape closes the slides window")
settle()
pressed_sections([], "the slides window is closed")
bar_button = find_node(tree_window(os.path.basename(document) + " - Pellwick"), id=6273)
if check(bar_button is not None, "the slider bar has its Settings button"):
    click_node(bar_button)
    settings = tree_window("Settings", 15, "Settings opens")
    pressed_sections([6273], "Settings is open")
    if settings:
        check(find_node(settings, id=30292).get("text") == "3000", "a new slider changes slides every 3000 ms")
        pictured(settings, (1674,), "settings-help")
        check(find_node(settings, id=30242).get("checked") is True, "responsive scaling is on")
        check(find_node(settings, id=30031).get("checked") is True and
              find_node(settings, id=30030).get("enabled") is False and
              find_node(settings, id=30150).get("enabled") is False,
              "the scripts go beside the page: the subfolder's name and Change wait")
        # The subfolder with no name yet is "js"; the same folder empties
        # it, and the subfolder again brings the name back.
        for control, name, enabled in ((30032, "js", True), (30031, "", False), (30032, "js", True)):
            click_node(find_node(tree_window("Settings"), id=control))
            settle()
            settings = tree_window("Settings")
            edit = find_node(settings, id=30030)
            check(edit.get("text") == name and edit.get("enabled") is not False if enabled else
                  edit.get("text") == "" and edit.get("enabled") is False,
                  f"after {control} the subfolder reads {name!r} ({edit.get('text')!r}, {edit.get('enabled')})")
        # Change names the subfolder: a slash and a blank name are refused
        # with the name dialog still open; "scripts" is taken, then js again.
        for name, refusal in (("a/b", "Subdirectory name shouldn't contain a slash or backslash"),
                              ("", "Subdirectory name shouldn't be blank"), ("scripts", None), ("js", None)):
            if tree_window("Subdirectory", 1) is None:
                click_node(find_node(tree_window("Settings"), id=30150))
            asked = tree_window("Subdirectory", 15, "Change asks for the subfolder's name")
            if not asked:
                break
            retype(find_node(asked, id=1646), name)
            click_node(find_node(tree_window("Subdirectory"), id=1))
            if refusal:
                answer_message(refusal, f"the name {name!r} is refused")
                check(tree_window("Subdirectory", 5) is not None, f"after {name!r} the name dialog stays open")
            else:
                check(window_gone("Subdirectory"), f"OK takes {name!r}")
                settle()
                shown = find_node(tree_window("Settings"), id=30030).get("text")
                check(shown == name, f"Settings shows the subfolder {name!r} ({shown!r})")
        settings = tree_window("Settings")
        # An interval out of range is told when the window closes and is
        # not taken; the rest is.
        click_node(find_node(settings, id=30242))
        click_node(find_node(settings, id=30292))
        xdotool("key", "ctrl+a")
        xdotool("type", "5")
        settle()
        xdotool("key", "Escape")
        answer_message("Enter an integer between 10 and 20000.", "an interval of 5 ms is refused")
        check(window_gone("Settings"), "Escape closes Settings after the message")
        settle()
        click_node(bar_button)
        settings = tree_window("Settings", 15, "Settings opens again")
        if settings:
            check(find_node(settings, id=30292).get("text") == "3000", "the refused interval was not taken")
            check(find_node(settings, id=30242).get("checked") is not True, "responsive scaling stayed off")
            check(find_node(settings, id=30032).get("checked") is True and
                  find_node(settings, id=30030).get("text") == "js", "the scripts' subfolder js stayed chosen")
            click_node(find_node(settings, id=30292))
            xdotool("key", "ctrl+a")
            xdotool("type", "1500")
            settle()
            xdotool("key", "Escape")
            check(window_gone("Settings"), "Escape closes Settings")
            settle()
        pressed_sections([], "Settings is closed")
# Overlays only says it is to come, and leaves its button released.
overlays = find_node(tree_window(os.path.basename(document) + " - Pellwick"), id=6269)
if check(overlays is not None, "the slider bar has its Overlays button"):
    click_node(overlays)
    pressed_sections([6269], "while the Overlays message shows")
    answer_message("Animated text and image overlays will be added in the future.", "Overlays shows its message")
    pressed_sections([], "after the Overlays message")
# The slider bar's navigation window: arrows on, with the first skin.
nav_button = find_node(tree_window(os.path.basename(document) + " - Pellwick"), id=6270)
if check(nav_button is not None, "the slider bar has its navigation button"):
    click_node(nav_button)
    navigation = tree_window("Slideshow Navigation", 15, "the navigation window opens")
    if navigation:
        check(find_node(navigation, id=30270).get("checked") is True, "a new slider shows bullets")
        pictured(navigation, (1674,), "navigation-help")
        check(find_node(navigation, id=30289).get("checked") is not True, "a new slider shows no arrows")
        check(find_node(navigation, id=30291).get("enabled") is False, "the skins wait for the arrows")
        click_node(find_node(navigation, id=30289))
        settle()
        navigation = tree_window("Slideshow Navigation")
        check(find_node(navigation, id=30291).get("enabled") is not False, "the arrows' check box offers the skins")
        # Without bullets their controls wait; the placement and the colours do not.
        bullet_controls = (30271, 1444, 1445, 30273, 30285, 30286, 30274, 30282, 30275, 30276)
        for shown in (False, True):
            click_node(find_node(navigation, id=30270))
            settle()
            navigation = tree_window("Slideshow Navigation")
            waiting = [c for c in bullet_controls + (30306, 30277, 30281) if find_node(navigation, id=c).get("enabled")
                       is False]
            check(waiting == ([] if shown else list(bullet_controls)),
                  f"with bullets {'on' if shown else 'off'} the controls waiting are {waiting}")
        screenshot(find_window("Slideshow Navigation"), "navigation-window")
        arrows_previewed(navigation)
        # The border colour's button: the colour chooser's colour, shown on
        # the button and saved.
        click_node(find_node(navigation, id=30277))
        if tree_window("Color Option", 15, "the border colour's button opens the colour chooser"):
            take_colour("#123456")
            settle()
            ink = picture_pixels(screenshot("root", "border-colour"), find_node(tree_window("Slideshow Navigation"),
                                                                                id=30277), (0x12, 0x34, 0x56))
            check(ink >= 50, f"the border colour's button shows the colour chosen ({ink} pixels)")
        # Preview takes the window's values first: the page the browser is
        # handed spaces the bullets as typed.
        retype(find_node(tree_window("Slideshow Navigation"), id=30273), "17")
        click_node(find_node(tree_window("Slideshow Navigation"), id=30135))
        page = os.path.join(WORK, "~test.html")
        check(wait_for(lambda t: os.path.exists(opened) and page in open(opened).read().split(), 15) is not None
              and "$SpacingX: 17" in open(page, encoding="latin-1").read(),
              "the navigation window's Preview shows the slider with the spacing typed")
        navigation = tree_window("Slideshow Navigation")
        # Circle bullets have no height of their own; a width of 4 is
        # refused when the window closes.
        shape = find_node(navigation, id=30271)
        click_node(shape)
        settle()
        xdotool("key", "Down")
        xdotool("key", "Return")
        settle()
        check(find_node(tree_window("Slideshow Navigation"), id=1445).get("enabled") is False,
              "Circle leaves the height waiting")
        retype(find_node(tree_window("Slideshow Navigation"), id=1444), "4")
        xdotool("key", "Escape")
        answer_message("Enter an integer between 5 and 40.", "a bullet 4 pixels wide is refused")
        check(window_gone("Slideshow Navigation"), "Escape closes the navigation window")
        settle()
# The window's own export follows Settings: the scripts go into the
# subfolder js, which its upload list names.
site = os.path.join(WORK, "window-site")
os.makedirs(site)
exported = False
if check(menu_by_clicks("File", "Export/Publish Movie", "As Html5 Web Page..."), "the export entry is in the menu"):
    dialog = tree_window("Export Slideshow", 15, "As Html5 Web Page... opens Export Slideshow")
    if dialog:
        click_node(find_node(dialog, id=1334))
        name_box = find_node(tree_window("Save As", 15, "... asks for the page"), id=1152)
        if check(name_box is not None, "the file dialog has its name box"):
            click_node(name_box)
            xdotool("key", "ctrl+a")
            xdotool("type", "--delay", "5", os.path.join(site, "show.html"))
            xdotool("key", "Return")
            settle()
        listed = [line.strip().replace("\\", "/") for line in
                  (find_node(tree_window("Export Slideshow"), id=30049) or {}).get("text", "").split("\r\n")]
        check("js/show.js" in listed and "js/jssor.slider.min.js" in listed and "show.html" in listed,
              f"the upload list names the scripts in js ({listed})")
        click_node(find_node(tree_window("Export Slideshow"), id=1))
        exported = answer_message("Html5 and javascript files saved.", "the export says it saved the files")
written = sorted(os.path.relpath(os.path.join(d, f), site) for d, _, files in os.walk(site) for f in files)
check(exported and {"js/show.js", "js/jssor.slider.min.js", "show.html"} <= set(written),
      f"the page stands in the folder picked, its scripts in js ({written})")
# The style's Preview menu previews the slider: a page of its own beside the
# document, with the slides' pictures, in the user's browser.
preview = os.path.join(WORK, "~test.html")
shown_before = open(opened).read().split().count(preview) if os.path.exists(opened) else 0
if check(menu_by_clicks("Preview", "Preview Slideshow"), "the Preview menu offers Preview Slideshow"):
    check(wait_for(lambda t: os.path.exists(opened) and open(opened).read().split().count(preview) > shown_before,
                   15) is not None,
          f"Preview Slideshow opens {preview} in the browser")
    check(os.path.exists(preview) and all(name in open(preview, encoding="latin-1").read() for name in names),
          "the preview page shows the five slides")
check(save_by_keys(document), "Ctrl+S saves the document")
close_without_saving(program, main)
text = open(document, encoding="latin-1").read().replace("\r\n", "\n")
check(text.count("\n$jssi$\n") == 5, "the save holds five slides")
# A slide as the slides window adds it: its picture relative to the
# document, at the picture's size, the default transition until changed.
records = text.split("\n$jssi$\n")[1:]
check(all(r.startswith("$file$\npics\\slide") and "\n$w$\n320\n$h$\n200\n" in r for r in records),
      "each slide keeps its picture, relative, and its 320 x 200")
check(sum("\n$code$\n{$Duration:1200,$Opacity:2}\n" in r for r in records) == 3,
      "the three slides whose transition was left keep the default one")
check("$hyp$\nhttps://example.org/one\n" in text, "the first slide keeps its link")
check("$code$\n{$Duration:500,y:1,$Easing:$JssorEasing$.$EaseInQuad}\n" in text, "the second keeps its transition")
check("\n$du$\n1500\n" in text, "the slider keeps its interval")
check("\n$rj$\n0\n" in text, "the slider keeps responsive scaling off")
check("$hyp$\nhttps://example.org/three\n" in text, "the third slide keeps the link Down left")
check("\n$bsh$\n1\n" in text and "\n$bw$\n10\n" in text and "\n$bh$\n10\n" in text,
      "the bullets are circles, their refused width and their height as they were")
check("\n$ja$\n1\n" in text and ("\n$nf$\nRound\n" in text or "\n$nf$\nSquare\n" in text),
      "the slider keeps its arrows and their skin")
check("\n$bc$\n%d\n" % 0x563412 in text, "the slider keeps the border colour chosen")
check("\n$bs$\n17\n" in text, "the slider keeps the bullets' spacing")

# Opened again: the same slides in the same order. Its arrows name a skin
# no longer installed.
with open(document, "rb") as f:
    saved = f.read()
for skin in (b"Round", b"Square"):
    saved = saved.replace(b"\n$nf$\r\n" + skin + b"\r\n", b"\n$nf$\r\nGone\r\n")
check(b"\n$nf$\r\nGone\r\n" in saved, "the saved arrows now name a skin that is not installed")
with open(document, "wb") as f:
    f.write(saved)


def program_copy(bare_skin):
    """The program's folder made again of links to its files, its arrow
    skins as folders of their own; the second skin listed loses its
    "thumbnail.png" when `bare_skin`, else every skin is left out. The
    skins the program lists, in its order."""
    real, copy = os.environ["PELLWICK_HOME"], os.path.join(WORK, "program-" + ("bare" if bare_skin else "none"))
    inner = ("Bin", "Jssor", "arrow navigation")
    for depth in range(len(inner)):
        source, target = os.path.join(real, *inner[:depth]), os.path.join(copy, *inner[:depth])
        os.makedirs(target)
        for name in os.listdir(source):
            if name != inner[depth]:
                os.symlink(os.path.join(source, name), os.path.join(target, name))
    source, target = os.path.join(real, *inner), os.path.join(copy, *inner)
    os.makedirs(target)
    if bare_skin:
        for skin in sorted(os.listdir(source)):
            os.makedirs(os.path.join(target, skin))
            for name in os.listdir(os.path.join(source, skin)):
                os.symlink(os.path.join(source, skin, name), os.path.join(target, skin, name))
    skins = os.listdir(target)
    if len(skins) > 1:
        os.remove(os.path.join(target, skins[1], "thumbnail.png"))
    ENV["PELLWICK_HOME"] = copy
    return skins, os.path.join(target, skins[1]) if len(skins) > 1 else None


# The program started again from a copy of its folder whose second skin has
# lost its picture.
skins, bare = program_copy(True)
program, main = open_document(document)
window = slides_window()
check(window is not None and [r["label"] for r in rows(window)] == names, "the reopened document lists the slides")
check(window is not None and field(window, 1351) == "https://example.org/one", "the first slide's link came back")
# The stage shows the first slide at its corner, as `pellwick render` of
# the save draws it.
xdotool("key", "Escape")
check(window_gone("Slideshow Slide Images"), "Escape closes the slides window again")
settle()
drawn = render(document, 1, "slides-render")
corner = subprocess.run(["convert", drawn, "-crop", "1x1+20+20", "-depth", "8", "txt:-"], capture_output=True,
                        text=True, timeout=60).stdout
check(COLOURS[0][1:] in corner.lower(), f"pellwick render draws the first slide on the stage ({corner.strip()[-40:]})")
# In the slide-show style the work area's colour serves for the stage too:
# where the render shows the stage's white, the window shows the colour
# around the stage (read far from it).
width, height, pixels = read_ppm(screenshot(main, "slides-work-area"))
at = ((height - 60) * width + width - 40) * 3
area = tuple(pixels[at:at + 3])
expected = os.path.join(WORK, "slides-expected.png")
subprocess.run(["convert", drawn, "-fill", "rgb(%d,%d,%d)" % area, "-opaque", "white", expected], check=True,
               timeout=60)
check(area != (255, 255, 255) and stage_shows(main, expected, "slides-stage"),
      f"the stage shows the first slide as pellwick render draws it, on the work area's colour {area}")
# The skin gone, the navigation window offers the first one, which the
# save then names.
click_node(find_node(tree_window(os.path.basename(document) + " - Pellwick"), id=6270))
navigation = tree_window("Slideshow Navigation", 15, "the navigation window opens on the reopened document")
if navigation:
    skins = find_node(navigation, id=30291) or {}
    first = (skins.get("rows") or [{}])[0].get("label")
    check(first and skins.get("text") == first, f"a skin no longer there gives way to the first ({skins})")
    # A skin without its picture is said so when chosen, and the preview
    # keeps the first skin's arrows; the first is chosen back.
    if check(len(skins.get("rows") or []) > 1, "the copy offers two skins"):
        arrows_previewed(navigation)
        before = preview_pixels(navigation, "kept-preview-before")
        for wanted in (skins["rows"][1]["label"], first):
            x, y, w, h = skins["rect"]
            xdotool("mousemove", str(x + w // 2), str(y + 9), "click", "1")
            row = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                           for r in n.get("rows", []) if r["label"] == wanted), None), 5)
            if row:
                click_node(row)
            if wanted != first:
                said = wait_for(lambda t: next((n["text"] for w in t["windows"] if w["visible"] for n in find_nodes(w)
                                                if str(n.get("text", "")).startswith("Missing thumbnail.png file -- ")),
                                               None), 10, "the bare skin is said")
                check(said == "Missing thumbnail.png file -- " + os.path.join(bare, "thumbnail.png"),
                      f"choosing the skin without its picture says Missing thumbnail.png file -- and its path ({said!r})")
                if said:
                    xdotool("key", "Return")
                    wait_for(lambda t: not any(str(n.get("text", "")).startswith("Missing thumbnail.png")
                                               for w in t["windows"] if w["visible"] for n in find_nodes(w)), 10,
                             "the message closes")
                settle()
                after = preview_pixels(tree_window("Slideshow Navigation"), "kept-preview-after")
                check(before and after == before,
                      f"after the message the preview stays as it was ({differing(before, after)} pixels differ)")
            settle()
        check((find_node(tree_window("Slideshow Navigation"), id=30291) or {}).get("text") == first,
              "the first skin is chosen back")
    xdotool("key", "Escape")
    check(window_gone("Slideshow Navigation"), "Escape closes the navigation window")
    settle()
    check(save_by_keys(document), "Ctrl+S saves the reopened document")
    text = open(document, encoding="latin-1").read().replace("\r\n", "\n")
    check(f"\n$nf$\n{first}\n" in text, f"the save names the first skin ({first})")
close_without_saving(program, main)

# Started from a copy of the program without any arrow skin: the navigation
# window offers none, and its preview area draws nothing.
kept_home = ENV["PELLWICK_HOME"]
program_copy(False)
program, main = open_document(document)
if slides_window():
    xdotool("key", "Escape")
    check(window_gone("Slideshow Slide Images"), "Escape closes the slides window without skins")
click_node(find_node(tree_window(os.path.basename(document) + " - Pellwick"), id=6270))
navigation = tree_window("Slideshow Navigation", 15, "the navigation window opens without skins")
if navigation:
    skins = find_node(navigation, id=30291) or {}
    check(skins and not skins.get("rows"), f"without skins the list offers none ({skins.get('rows')})")
    colours = area_colours(navigation, "no-skin-preview")
    check(colours == 1, f"without skins the arrows' preview stays blank ({colours} colours)")
    xdotool("key", "Escape")
    check(window_gone("Slideshow Navigation"), "Escape closes the navigation window without skins")
close_without_saving(program, main)
ENV["PELLWICK_HOME"] = kept_home

# The exported page in Chromium: the first picture, and the second once its
# 1.5 s and the half second of its transition are over (the old interval of
# 3 s would still show the first).
out = os.path.join(WORK, "site")
os.makedirs(out)
export = subprocess.run([PELLWICK, "export", document, "--html5", "-o", os.path.join(out, "show.html"), "--style", "slideshow"],
                        env=ENV, capture_output=True, text=True, timeout=120)
check(export.returncode == 0, f"the slide show exports ({export.stderr.strip()[-400:]})")
shots = [os.path.join(WORK, f"played-{n}.png") for n in (1, 2)]
batch = os.path.join(WORK, "chromium.json")
with open(batch, "w") as f:
    json.dump({"root": out, "pages": [{
        "page": "show.html",
        "ready": "window.$JssorSlider$ && document.querySelector('#slider_1 img') && "
                 "document.querySelector('#slider_1 img').complete",
        "steps": [{"eval": "new Promise(function(r){setTimeout(r,300);})"},
                  {"screenshot": shots[0], "selector": "#slider_1"},
                  {"eval": "new Promise(function(r){setTimeout(r,2300);})"},
                  {"screenshot": shots[1], "selector": "#slider_1"}]}]}, f)
run = subprocess.run(["node", HTML5_RUN, "--batch", batch], capture_output=True, text=True, timeout=180)
try:
    played = json.loads(run.stdout)
except ValueError:
    played = {}
check(run.returncode == 0 and played.get("ok") and not played["pages"][0]["errors"],
      f"Chromium plays the page without errors ({run.stdout[-400:]} {run.stderr[-400:]})")


def shown_slide(path):
    """Which picture (its index in COLOURS) is nearest to the colour at the
    middle of a screenshot; the browser's colour handling moves the values a
    little."""
    if not os.path.exists(path):
        return None
    text = subprocess.run(["convert", path, "-gravity", "center", "-crop", "1x1+0+0", "-depth", "8", "txt:-"],
                          capture_output=True, text=True, timeout=60).stdout
    pixel = next((part for line in text.splitlines() if line.startswith("0,0:") for part in line.split()
                  if part.startswith("#")), None)
    if pixel is None:
        return None
    rgb = [int(pixel[i:i + 2], 16) for i in (1, 3, 5)]
    distance = [sum((a - int(c[i:i + 2], 16)) ** 2 for a, i in zip(rgb, (1, 3, 5))) for c in COLOURS]
    return distance.index(min(distance)) if min(distance) < 40 ** 2 else None


def pixel_at(path, x, y):
    if not os.path.exists(path):
        return None
    text = subprocess.run(["convert", path, "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-"],
                          capture_output=True, text=True, timeout=60).stdout
    return next((part for line in text.splitlines() if line.startswith("0,0:") for part in line.split()
                 if part.startswith("#")), None)


page_text = open(os.path.join(out, "show.html"), encoding="latin-1").read()
check('data-u="arrowleft"' in page_text and 'data-u="arrowright"' in page_text, "the page has its arrows")
pictures_out = [f for _, _, files in os.walk(out) for f in files if f.startswith("arrows")]
check(pictures_out == ["arrows.png"], f"the skin's picture stands beside the slides as arrows.png ({pictures_out})")
# The left arrow 5 pixels in from the edge, centred: its dark circle covers
# the first picture's red there.
arrow = pixel_at(shots[0], 25, 100)
check(arrow is not None and int(arrow[1:3], 16) < 0x90, f"the left arrow shows over the slide ({arrow})")
first, second = shown_slide(shots[0]), shown_slide(shots[1])
check(first == 0, f"at once the slider shows the first picture ({first})")
check(second == 1, f"after the interval it shows the second ({second})")
finish()
