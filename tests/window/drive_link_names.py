#!/usr/bin/env python3
"""The link-name table of the script editor's "links" button on a real X
server: each page is drawn inside the table over its tab control, so its
list and buttons show and answer clicks.

`pellwick dialog 4616 --show` opens the table in the form of the document's
script version: "Classes" for ActionScript 3. The first page's Add button must show in a screenshot (its
label's dark pixels, where before the tab control's empty page area was
drawn over it); the Fonts tab then brings the Fonts page up, as drawn. Its
Add takes the face Add Font shows and asks for the font's class (base class
flash.text.Font); a second face is refused that class with "Class name is
already used." and takes it in another case; Export takes the first out of
the movie and Delete the second, as the saved library shows. The table is shown on
a document whose library holds a clip and a button: the clip takes the class
HeroClip through "Class Name", which the button is then refused with "Class
name is already used."; the saved document names the class once. Enter
in a page's list closes the table. The
same library as an ActionScript 1/2 document shows the five tabs of "Link
Names", where "Linkage ID" names the clip and the button is refused that
name with "Linkage ID is already being used."; its Components page, whose few
rows leave no scroll bar, shows both column ends; Escape pressed in a page's
list closes the table.

Usage: drive_link_names.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)

TITLE = "Classes"
TABS, LIST, ADD = 1080, 1815, 1769


def dark_pixels(shot, rect, window_rect):
    """Pixels darker than mid-grey in `rect` (screen) of a window's shot."""
    x, y, w, h = rect
    crop = f"{w}x{h}+{x - window_rect[0]}+{y - window_rect[1]}"
    out = subprocess.run(["convert", shot, "-crop", crop, "-colorspace", "Gray", "-threshold", "40%", "-negate",
                          "-format", "%[fx:mean*w*h]", "info:"], capture_output=True, text=True, timeout=30).stdout
    return float(out or 0)


def page_shows(what, shot_name):
    """The shown page's Add button is drawn where the tree puts it."""
    table = tree_window(TITLE, timeout=10)
    add = next((n for n in find_nodes(table, id=ADD) if n.get("visible")), None) if table else None
    if not check(add is not None, f"{what}: the tree shows the page's Add button"):
        return
    shot = screenshot(find_window(TITLE, 5), shot_name)
    ink = dark_pixels(shot, add["rect"], table["rect"])
    check(ink > 15, f"{what}: the screenshot shows the Add button's label ({ink:.0f} dark pixels)")


def columns_drawn(shown, widths, what, shown_ends=None):
    """The list's header buttons end where its first layout put them: widths
    (on a 423-pixel list) scaled to the list's width, truncated. Each raised
    button ends in a dark rim, read on a screenshot along a header row above
    the labels, inside the list's one-pixel border; `shown_ends` of them
    when the rest lie under the scroll bar."""
    if not shown:
        return
    x, y, w, h = shown["rect"]
    sw, _, rgb = read_ppm(screenshot("root", "columns-" + what.split()[1]))
    at = 3 * ((y + 5) * sw + x)
    row = [sum(rgb[at + 3 * i:at + 3 * i + 3]) for i in range(w)]
    rims = [i for i in range(1, w - 1) if row[i] < 400]
    ends, total = [], 0
    for width in widths:
        total += int(width * w / 423.0)
        ends.append(total)
    ends = ends[:shown_ends]
    check(rims == ends, f"{what} draws its columns' ends at {ends} of its {w} pixels ({rims})")


def tab(label):
    """A click on the table's tab of that label; the page's list node."""
    tabs = find_node(tree_window(TITLE, timeout=5), id=TABS)
    click_node(next(r for r in tabs["rows"] if r["label"] == label))
    settle()
    return next((n for n in find_nodes(tree_window(TITLE, timeout=5), id=LIST) if n.get("visible")), None)


def class_name(row, name):
    """The row picked, "Class Name" pressed and `name` typed into its class box, OK."""
    click_node(row)
    settle()
    click_node(next(n for n in find_nodes(tree_window(TITLE, timeout=5), id=CLASS_BUTTON) if n.get("visible")))
    details = tree_window("Class Name", 10, "Class Name opens the class details")
    if details:
        click_node(find_node(details, id=CLASS_BOX))
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", name)
        click_node(find_node(details, id=1))
        settle()


def font_values():
    """The export columns of the Fonts page's rows."""
    fonts = tab("Fonts")
    return [r["value"] for r in (fonts or {}).get("rows", [])]


def font_row(test):
    """The Fonts page's row whose export columns pass `test`."""
    return next((r for r in (tab("Fonts") or {}).get("rows", []) if test(r["value"])), None)


def add_font(name):
    """Add on the Fonts page, OK in Add Font, `name` typed into the class box
    the new font asks in, its base class shown as the font class."""
    click_node(next(n for n in find_nodes(tree_window(TITLE, timeout=5), id=1769) if n.get("visible")))
    face = tree_window("Add Font", 20, "Add opens Add Font")
    if not check(face is not None, "Add on the Fonts page opens Add Font"):
        return
    click_node(find_node(face, id=1))
    details = tree_window("Class Name", 30, "the new font asks for its class")
    if check(details is not None, "OK in Add Font asks for the new font's class"):
        base = (find_node(details, id=30046) or {}).get("text")
        check(base == "flash.text.Font", f"its base class is the font class ({base!r})")
        click_node(find_node(details, id=CLASS_BOX))
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", name)
        click_node(find_node(details, id=1))
        settle()


# The library's clip and button of library.zev: the clip takes a class, the
# button is refused the same one; the saved document has the clip's alone.
CLASS_BUTTON, CLASS_BOX = 1816, 30042
LIBRARY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "window", "library.zev")
# The document made ActionScript 3 (player 9), whose symbols carry classes.
with open(LIBRARY, encoding="latin-1", newline="") as f:
    library = re.sub(r"\$fv\$(\r?\n)-?\d+", r"$fv$\g<1>9", f.read(), count=1)
as3 = os.path.join(WORK, "library9.zev")
with open(as3, "w", encoding="latin-1", newline="") as f:
    f.write(library)
saved = os.path.join(WORK, "classes.zev")
program = Program("dialog", "4616", "--show", "--doc", as3, "--save", saved)
if check(program.wait_window(TITLE, timeout=30) is not None, "pellwick dialog 4616 --show shows the table"):
    page_shows("the first page", "link-names-images")
    table = tree_window(TITLE, timeout=5)
    tabs = find_node(table, id=TABS)
    if check(tabs is not None, "the table has its tabs"):
        check([r["label"] for r in tabs["rows"]] == ["Images", "Sounds", "Binaries", "Fonts", "Movie Clips", "Buttons",
                                                     "Components"], f"its seven tabs in order ({tabs['rows']})")
        # The fourth of seven tabs, Fonts, about halfway along the first
        # third of the strip.
        x, y, w, h = tabs["rect"]
        xdotool("mousemove", str(x + 200), str(y + 10), "click", "1")
        settle()
        page_shows("the Fonts tab", "link-names-fonts")
        # Add takes the face Add Font shows and asks for its class next; a
        # second face is refused that class, then takes it in another case.
        add_font("Headline")
        fonts = font_values()
        check(fonts == ["Headline\tyes"], f"the Fonts page lists the new font by its class, exported ({fonts})")
        add_font("Headline")
        check(answer_message("Class name is already used.", "the first font's class is refused to the second")
              is not None, "the second font is refused the first one's class")
        fonts = font_values()
        check(sorted(fonts) == ["\tyes", "Headline\tyes"], f"the second font keeps no class ({fonts})")
        second = font_row(lambda value: not value.startswith("Headline"))
        if second:
            class_name(second, "headline")
        check(sorted(font_values()) == ["Headline\tyes", "headline\tyes"],
              f"a class differing in case is taken ({font_values()})")
        # A font's own class typed again is taken without a word.
        first = font_row(lambda value: value.startswith("Headline"))
        if first:
            class_name(first, "Headline")
            refused = next((w for w in read_tree()["windows"] if w["visible"]
                            and find_node(w, text="Class name is already used.")), None)
            if refused:
                xdotool("key", "Return")
                settle()
            check(refused is None and sorted(font_values()) == ["Headline\tyes", "headline\tyes"],
                  f"the first font takes its own class again ({refused is not None}, {font_values()})")
        # Export on the first font takes it out of the movie; Delete takes the second.
        first = font_row(lambda value: value.startswith("Headline"))
        if first:
            click_node(first)
            settle()
            click_node(next(n for n in find_nodes(tree_window(TITLE, timeout=5), id=30054) if n.get("visible")))
            box = tree_window("Export", 10, "Export asks whether the font goes into the movie")
            if box:
                click_node(find_node(box, id=30044))
                settle()
                click_node(find_node(box, id=1))
                settle()
        second = font_row(lambda value: value.startswith("headline"))
        if second:
            click_node(second)
            settle()
            click_node(next(n for n in find_nodes(tree_window(TITLE, timeout=5), id=1665) if n.get("visible")))
            settle()
        check(font_values() == ["Headline\tno"], f"Export and Delete leave the first font, not exported "
              f"({font_values()})")
        clips = tab("Movie Clips")
        columns_drawn(clips, (220, 150, 50), "the Movie Clips page")
        if check(clips is not None and [r["label"] for r in clips["rows"]] == ["Hero"], "Movie Clips lists Hero"):
            class_name(clips["rows"][0], "HeroClip")
            clips = tab("Movie Clips")
            check(clips["rows"][0]["value"] == "HeroClip\tyes", f"the row shows the class ({clips['rows'][0]})")
        buttons = tab("Buttons")
        columns_drawn(buttons, (220, 150, 50), "the Buttons page")
        if check(buttons is not None and [r["label"] for r in buttons["rows"]] == ["Press"], "Buttons lists Press"):
            class_name(buttons["rows"][0], "HeroClip")
            check(answer_message("Class name is already used.", "the clip's class is refused to the button")
                  is not None, "the button is refused the clip's class")
            check(tab("Buttons")["rows"][0]["value"] == "\tyes", "the button keeps no class")
        # The last column's end lies under the scroll bar of its many rows.
        columns_drawn(tab("Components"), (220, 200), "the Components page", shown_ends=1)
        # Enter with the focus in a page's list closes the table too.
        clips = tab("Movie Clips")
        if clips and clips["rows"]:
            click_node(clips["rows"][0])
            settle()
    chord(find_window(TITLE, 5), "Return")
    check(window_gone(TITLE, 10), "Enter in the page's list closes the table")
    code, err = program.end()
    check(code == 0, f"the table ends ({code}) {err.strip()[-300:]}")
    with open(saved, encoding="latin-1") as f:
        text = f.read()
    check(text.count("HeroClip") == 1, f"the saved document names one class HeroClip ({text.count('HeroClip')})")
    font = re.findall(r"\$cl\$\n(\w*)\n\$bc\$\nflash\.text\.Font\n\$ex\$\n(\d)\n", text)
    check(font == [("Headline", "0")], f"the saved library keeps the one font, class Headline, not exported ({font})")

# The same library in an ActionScript 1/2 document: "Linkage ID" names the
# clip, and the button is refused the clip's name.
LINK_BOX = 1646
TITLE = "Link Names"
as1 = os.path.join(WORK, "library8.zev")
with open(as1, "w", encoding="latin-1", newline="") as f:
    f.write(re.sub(r"\$fv\$(\r?\n)-?\d+", r"$fv$\g<1>8", library, count=1))
saved = os.path.join(WORK, "linkage.zev")
program = Program("dialog", "4616", "--show", "--doc", as1, "--save", saved)
if check(program.wait_window(TITLE, timeout=30) is not None, "an ActionScript 1/2 document shows the Link Names table"):
    tabs = find_node(tree_window(TITLE, timeout=5), id=TABS)
    check([r["label"] for r in tabs["rows"]] == ["Images", "Sounds", "Movie Clips", "Buttons", "Components"],
          f"its tabs are the five kinds in order ({[r['label'] for r in tabs['rows']]})")

    def linkage(row, name):
        click_node(row)
        settle()
        click_node(next(n for n in find_nodes(tree_window(TITLE, timeout=5), id=CLASS_BUTTON) if n.get("visible")))
        box = tree_window("Symbol Linkage ID", 10, "Linkage ID asks for the name")
        if box:
            click_node(find_node(box, id=LINK_BOX))
            xdotool("key", "ctrl+a", "BackSpace")
            xdotool("type", name)
            click_node(find_node(box, id=1))
            settle()

    clips = tab("Movie Clips")
    columns_drawn(clips, (235, 185), "the Movie Clips page")
    if check(clips is not None and [r["label"] for r in clips["rows"]] == ["Hero"], "Movie Clips lists Hero"):
        linkage(clips["rows"][0], "hero_link")
        check(tab("Movie Clips")["rows"][0]["value"] == "hero_link", "the row shows the linkage identifier")
    buttons = tab("Buttons")
    columns_drawn(buttons, (235, 185), "the Buttons page")
    if check(buttons is not None and [r["label"] for r in buttons["rows"]] == ["Press"], "Buttons lists Press"):
        linkage(buttons["rows"][0], "hero_link")
        check(answer_message("Linkage ID is already being used.", "the clip's name is refused to the button")
              is not None, "the button is refused the clip's linkage identifier")
        check(tab("Buttons")["rows"][0]["value"] == "", "the button keeps no linkage identifier")
        # The clip's own name typed again is taken without a word.
        linkage(tab("Movie Clips")["rows"][0], "hero_link")
        check(tab("Movie Clips")["rows"][0]["value"] == "hero_link", "the clip takes its own name again")
    # Components' few rows leave no scroll bar over its second column's end.
    columns_drawn(tab("Components"), (235, 185), "the Components page")
    # Escape with the focus in a page's list closes the table, as its Close does.
    clips = tab("Movie Clips")
    if clips and clips["rows"]:
        click_node(clips["rows"][0])
        settle()
    focused = [n.get("id") for n in find_nodes(tree_window(TITLE, timeout=5) or {}) if n.get("focused")]
    chord(find_window(TITLE, 5), "Escape")
    check(window_gone(TITLE, 10), f"Escape in the page's list (focus on {focused}) closes the table")
    code, err = program.end()
    check(code == 0, f"the table ends ({code}) {err.strip()[-300:]}")
    with open(saved, encoding="latin-1") as f:
        text = f.read()
    check(text.count("hero_link") == 1, f"the saved document names hero_link once ({text.count('hero_link')})")
finish()
