#!/usr/bin/env python3
"""The movie previews inside dialogs, on a real X server.

Each picker that brings a movie in, on a small empty document: Text Effects
Templates, Animated Clip Art and Insert Movie (STEPS.zev beside the
document) in a style of SWF movies, and Text Effects Templates again in the
style of HTML5 animations, on a document larger than the dialog's view. Each
of the first three opens compact on "Advanced >>" with its lower controls
disabled; the button enlarges it ("Advanced <<", the controls enabled, the
focus on Add) and makes it compact again. A
click on an entry plays it in the dialog's web view: two pictures a second
apart differ. "Add" puts its frames into the document, which is saved; each
picture shows one of the saved document's frames as `pellwick render` draws
them (its middle, where the movie is larger than the view), and as much of
it as the render draws: a blank view, or one that shows part of the frame,
shows none. Insert Movie opens on a black stage: the saved movie has the
light STEPS.zev's colours turned, and the one of the first swatch, set to
red in Palette Color before Add, red. Opened again, library.zev (which has
library clips) played and Cancel: the saved document holds no library clip.

Blend Mode on the movie clip that crosses CLIP.zev: its preview plays the
clip alone in the same way; the list holds the 14 modes with the new clip's
Normal picked; Multiply is chosen and kept by OK, and the saved document's
frames are what the preview showed. Opened again it shows Multiply, and made
larger it loads its preview once more; Screen then Cancel leaves Multiply
saved.

Usage: drive_previews.py PELLWICK XVFB_DIR WORK_DIR MINIMAL.zev STEPS.zev CLIP.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, MINIMAL, STEPS, CLIP = sys.argv[1:7]
CONFIG = start(PELLWICK, XVFB_DIR, WORK, tools=[("compare", "imagemagick"), ("identify", "imagemagick")])
FILES, BROWSER, ADD, TEXT_SIZE, MODES, FONT, FONT_STYLE = 1765, 1024, 1217, 1073, 1698, 1071, 1072
FIRST_SWATCH, HEX = 1203, 1696
ADVANCED = 1688
SPEED, END = 1241, 1249
LIBRARIES = ("File", "Insert from Animation Libraries")
# The pickers in a style of SWF movies, whose File menu has every picker,
# and one in the style of HTML5 animations, whose previews are HTML5 pages.
SWF_STYLE, HTML5_STYLE = 33375, 6196
PICKERS = [
    (LIBRARIES + ("Text Effects Templates...",), "Text Effects Templates", "Drop and Bounce", SWF_STYLE),
    (LIBRARIES + ("Animated Clip Art...",), "Animated Clip Art", "Bouncing Heart", SWF_STYLE),
    (("File", "Insert Pellwick Movie..."), "Insert Movie", "steps.zev", SWF_STYLE),
    (LIBRARIES + ("Text Effects Templates...",), "Text Effects Templates", "Drop and Bounce", HTML5_STYLE),
]
# "Insert Movie" lists the folder of the document open. The copy carries
# a gradient-bar preloader with its bands: an inserted movie's preloader
# must not become the document's.
with open(STEPS, encoding="latin-1") as f:
    steps = f.read()
bar = "\n".join([
    "$wpr$", "$dx$", "0", "$dy$", "0", "$pt$", "0", "$lt$", "2", "$ts$", "11", "$tc$", "5592405", "$tb$", "1", "$ta$",
    "2", "$di$", "2", "$ip$", "0", "$ilc$", "10066329", "$ila$", "30", "$ift$", "1", "$ir$", "100", "$ow$", "100",
    "$oh$", "10", "$olc$", "10066329", "$ola$", "30", "$oft$", "1", "$or$", "100", "$ds$", "0"] +
    [part for tag in ("$fbi$", "$fbi$", "$fbo$") for part in (tag, "$col$", "255", "$pos$", "0.5", "$tra$", "0")])
with open(os.path.join(WORK, os.path.basename(STEPS)), "w", encoding="latin-1") as f:
    f.write(steps.replace("\n$fnm$\n", "\n" + bar + "\n$fnm$\n", 1))
# LIBRARY_MOVIE brings library clips with its preview.
LIBRARY_MOVIE = "library.zev"
shutil.copy(os.path.join(os.path.dirname(STEPS), LIBRARY_MOVIE), WORK)

with open(MINIMAL, encoding="latin-1", newline="") as f:
    minimal = f.read()
# The whole movie fits in the dialogs' web views; in the style of HTML5
# animations it is twice as wide and high, and the view opens on its middle.
empty = minimal.replace("$mw$\r\n900\r\n", "$mw$\r\n300\r\n").replace("$mh$\r\n600\r\n", "$mh$\r\n200\r\n")
wide = minimal.replace("$mw$\r\n900\r\n", "$mw$\r\n600\r\n").replace("$mh$\r\n600\r\n", "$mh$\r\n400\r\n")
# Insert Movie brings the light STEPS.zev onto a black stage: its colours are
# turned so that it shows, and its first swatch recolours what has its colour.
dark = empty.replace("$bgc$\r\n16777215\r\n", "$bgc$\r\n0\r\n")


def body_colours(path):
    with open(path, encoding="latin-1") as f:
        lines = f.read().replace("\r\n", "\n").split("\n")
    return {int(lines[i + 1]) for i, line in enumerate(lines[:-1]) if line == "$bc$" and lines[i + 1].isdigit()}


def use_style(style):
    """The user-interface style the next program starts in."""
    set_setting(CONFIG, "nSkillLevel", style)


def control(tree, title, id):
    shown = next((w for w in tree["windows"] if w["title"] == title and w["visible"]), None)
    return find_node(shown, id=id) if shown else None


def playing(title, html5=False):
    """The view once its test page plays: a SWF page says so, an HTML5 page
    shows the title every page starts with."""
    def found(tree):
        view = control(tree, title, BROWSER)
        page = (view or {}).get("page", {})
        if not page.get("url", "").endswith("/~test.html"):
            return None
        if html5:
            return view if page.get("title") == "put title here" else None
        return view if page.get("title") == "SWF preview playing" else None
    return found


def advanced_toggles(title, low=False):
    """The picker opens compact on "Advanced >>" with every control below
    its bottom disabled; the button shows them all enabled with the focus on
    Add ("Advanced <<"), and a second click makes it compact again. Moved
    `low` first, it grows within the screen."""
    def state(tree):
        shown = next((w for w in tree["windows"] if w["title"] == title and w["visible"]), None)
        toggle = find_node(shown, id=ADVANCED) if shown else None
        if toggle is None:
            return None
        bottom = shown["rect"][1] + shown["rect"][3]
        lower = [c for c in find_nodes(shown) if c is not shown and c["rect"][1] >= bottom]
        return shown, toggle, lower

    def place(window, c):
        return c["id"], c["rect"][0] - window["rect"][0], c["rect"][1] - window["rect"][1]

    def placed(window, places):
        """The window's controls at those places (id and offset from its corner)."""
        return [c for c in find_nodes(window) if c is not window and place(window, c) in places]

    def reads(text):
        return lambda tree: (state(tree) or (None, {}, []))[1].get("text") == text or None

    opened = state(read_tree())
    if not check(opened is not None, f"{title} has its Advanced button"):
        return
    shown, toggle, lower = opened
    if low:
        # Dragged by its caption until its bottom nearly meets the screen's.
        x, y, w, h = shown["rect"]
        screen = int(xdotool("getdisplaygeometry").split()[1])
        xdotool("mousemove", str(x + 60), str(y + 10), "mousedown", "1")
        for step in range(1, 5):
            xdotool("mousemove", str(x + 60), str(y + 10 + (screen - 10 - y - h) * step // 4))
        xdotool("mouseup", "1")
        top = screen - 10 - h
        moved = wait_for(lambda t: (found := state(t)) and found[0]["rect"][1] == top and found[0], 10)
        if not check(moved is not None, f"{title} is dragged near the screen's bottom, to {top} "
                     f"({(state(read_tree()) or [{}])[0].get('rect')})"):
            return
        opened = state(read_tree())
        shown, toggle, lower = opened
    check(toggle["text"] == "Advanced >>", f"{title} opens compact on 'Advanced >>' ({toggle['text']!r})")
    check(lower and not any(c["enabled"] for c in lower),
          f"the controls below the compact area are disabled ({[(c['id'], c['enabled']) for c in lower]})")
    click_node(toggle)
    if not check(wait_for(reads("Advanced <<"), 10) is not None, f"{title}'s button reads 'Advanced <<'"):
        return
    big = state(read_tree())[0]
    check(big["rect"][3] > shown["rect"][3] + 40, f"the dialog grows ({shown['rect']} -> {big['rect']})")
    if low:
        bottom = big["rect"][1] + big["rect"][3]
        check(bottom <= screen, f"grown near the bottom, it stays on the screen ({big['rect']}, {screen})")
    ids = {place(shown, c) for c in lower}
    again = placed(big, ids)
    check(again and all(c["enabled"] for c in again),
          f"they are enabled once expanded ({[(c['id'], c['enabled']) for c in again]})")
    focused = next((c["id"] for c in find_nodes(big) if c.get("focused")), None)
    check(focused == ADD, f"the focus goes to Add, after the button ({focused})")
    click_node(find_node(big, id=ADVANCED))
    if check(wait_for(reads("Advanced >>"), 10) is not None, f"{title} collapses again on a second click"):
        small = state(read_tree())[0]
        check(small["rect"][2:] == shown["rect"][2:], f"to its compact size ({small['rect']})")
        again = placed(small, ids)
        check(not any(c["enabled"] for c in again), "the lower controls are disabled again")


def preview_moves(title, name, html5=False):
    pictures = web_view_moves(playing(title, html5), name)
    page = os.path.join(WORK, "~test.html")
    if not html5 and os.path.exists(page):
        # A view larger than the movie is not scrolled past the page's end.
        with open(page, encoding="latin-1") as f:
            scrolls = [int(n) for n in re.findall(r"scroll(?:Top|Left)=(\d+)", f.read())]
        check(all(n < 2000 for n in scrolls), f"the preview page scrolls within the movie ({scrolls})")
    if pictures is None:
        print("the web view shows", (control(read_tree(), title, BROWSER) or {}).get("page"))
    return pictures


def recolour_first_swatch(title):
    """The first swatch, clicked, opens Palette Color; a red typed in its hex
    box and OK recolour the movie, which plays again."""
    def loads(tree):
        return ((playing(title)(tree) or {}).get("page") or {}).get("loads", 0)
    if not check(wait_for(playing(title), 60) is not None, f"{title} plays the movie"):
        return
    before = loads(read_tree())
    swatch = control(read_tree(), title, FIRST_SWATCH)
    if not check(swatch is not None and swatch.get("enabled"), f"{title}'s first swatch holds a colour ({swatch})"):
        return
    click_node(swatch)
    picker = tree_window("Palette Color", 20, "the swatch opens Palette Color")
    box = find_node(picker or {}, id=HEX)
    if not check(box is not None, "Palette Color has its hex box"):
        return
    click_node(box)
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", "#FF0000")
    wait_for(lambda t: (control(t, "Palette Color", HEX) or {}).get("text", "").upper() == "#FF0000", 10,
             "the hex box reads #FF0000")
    click_node(control(read_tree(), "Palette Color", 1) or {"rect": [0, 0, 0, 0]})
    check(window_gone("Palette Color", 20), "OK closes Palette Color")
    wait_for(lambda t: loads(t) > before, 60, "the recoloured movie plays")


def cancel_drops_library(path, title):
    """A movie with library clips picked and played, then Cancel: the clips
    its preview brought are not kept (the next save holds none)."""
    if not menu_by_clicks(*path):
        return
    dialog = tree_window(title, 20, f"{title} opens again")
    rows = (find_node(dialog or {}, id=FILES) or {}).get("rows", [])
    row = next((r for r in rows if r["label"] == LIBRARY_MOVIE), None)
    if not check(row is not None, f"{title} lists {LIBRARY_MOVIE}"):
        return
    click_node(row)
    check(wait_for(playing(title), 60) is not None, f"{title} plays {LIBRARY_MOVIE}")
    click_node(control(read_tree(), title, 2) or {"rect": [0, 0, 0, 0]})
    check(window_gone(title, 20), f"Cancel closes {title}")


for path, title, entry, style in PICKERS:
    name = title.lower().replace(" ", "-") + ("-html5" if style == HTML5_STYLE else "")
    use_style(style)
    document = os.path.join(WORK, name + ".zev")
    with open(document, "w", encoding="latin-1", newline="") as f:
        f.write(wide if style == HTML5_STYLE else dark if title == "Insert Movie" else empty)
    program, window = open_document(document)
    if not menu_by_clicks(*path):
        close_without_saving(program, window)
        continue
    # The note on the old text effects, shown once.
    if title == "Text Effects Templates" and tree_window("Text Effects Library Outdated", 10):
        xdotool("key", "Return")
        settle()
    dialog = tree_window(title, 20, f"{path[-1]} opens {title}")
    if style == SWF_STYLE:
        advanced_toggles(title, low=title == "Insert Movie")
        dialog = tree_window(title, 20)  # where it stands now
    row = next((r for r in (find_node(dialog or {}, id=FILES) or {}).get("rows", []) if r["label"] == entry), None)
    if not check(row is not None, f"{title} lists {entry}"):
        close_without_saving(program, window)
        continue
    click_node(row)
    settle()
    if title == "Text Effects Templates":
        # The default face is not installed here: the lists open on the face
        # the system draws it with, in a style it has.
        matched = subprocess.run(["fc-match", "-f", "%{family[0]}", "Segoe UI"], capture_output=True,
                                 text=True).stdout.strip()
        face = (control(read_tree(), title, FONT) or {}).get("text")
        check(face == matched, f"the Font list opens on {matched!r} ({face!r})")
        style_shown = (control(read_tree(), title, FONT_STYLE) or {}).get("text")
        check(style_shown == "Regular", f"in its Regular style ({style_shown!r})")
        # Text large enough to tell one frame from another: a new size
        # builds the preview again.
        html5 = style == HTML5_STYLE
        shown = wait_for(playing(title, html5), 60, "the template plays")
        click_node(control(read_tree(), title, TEXT_SIZE) or {"rect": [0, 0, 0, 0]})
        xdotool("key", "ctrl+a")
        xdotool("type", "120")
        # The preview is built again a second after the last key: the loads
        # counted from here (a page of the template's may still have come
        # in since it first played).
        loads = ((playing(title, html5)(read_tree()) or shown or {}).get("page") or {}).get("loads", 0)
        wait_for(lambda t: (playing(title, html5)(t) or {}).get("page", {}).get("loads", 0) > loads, 60,
                 "the new size plays")
    if title == "Insert Movie":
        recolour_first_swatch(title)
        # Fast (half the tweens) and an end one key frame on (a key frame
        # more in between): steps.zev's 4 tweens become 2 and 2, then 1 and 1.
        click_node(control(read_tree(), title, ADVANCED) or {"rect": [0, 0, 0, 0]})
        wait_for(lambda t: (control(t, title, ADVANCED) or {}).get("text") == "Advanced <<" or None, 10)
        loads = ((playing(title)(read_tree()) or {}).get("page") or {}).get("loads", 0)
        for ident, keys, shown in ((SPEED, ("Down",), "fast"), (END, ("Down",), None)):
            before = (control(read_tree(), title, ident) or {}).get("text")
            click_node(control(read_tree(), title, ident) or {"rect": [0, 0, 0, 0]})
            settle()
            # The keys go to the list once it has dropped down: before, Return
            # would press the dialog's Add.
            if wait_for(lambda t: find_nodes(t, **{"class": "ComboLBox", "visible": True}) or None, 10,
                        f"a click on the list {ident} drops it down"):
                xdotool("key", *keys, "Return")
            now = wait_for(lambda t: (text := (control(t, title, ident) or {}).get("text")) != before
                           and (shown is None or text == shown) and text, 10)
            check(now is not None, f"the list {ident} takes another entry ({before!r} -> {now!r})")
        wait_for(lambda t: (playing(title)(t) or {}).get("page", {}).get("loads", 0) > loads, 60,
                 "the new choices play")
    pictures = preview_moves(title, name, style == HTML5_STYLE)
    click_node(control(read_tree(), title, ADD) or {"rect": [0, 0, 0, 0]})
    check(window_gone(title, 20), f"Add closes {title}")
    if title == "Insert Movie":
        cancel_drops_library(path, title)
    check(save_by_keys(document), f"Ctrl+S saves what {title} added")
    renders = movie_frames(document, name)
    check(len(renders) > 1, f"the saved document plays {entry}'s frames ({len(renders)})")
    if title == "Insert Movie":
        # One of them, the first swatch's, then red (0x0000FF as the file keeps it).
        turned = {0xFFFFFF ^ c for c in body_colours(STEPS)}
        saved = body_colours(document)
        check(0x0000FF in saved and len(turned - saved) == 1 and saved - {0x0000FF} < turned,
              f"on the black stage the movie's colours are turned, the first swatch's made red ({saved}, {turned})")
        with open(document, encoding="latin-1") as f:
            text = f.read()
            tweens = re.findall(r"\n\$kf\$\r?\n\$n\$\r?\n[^\r\n]*\r?\n\$g\$\r?\n[^\r\n]*\r?\n\$t\$\r?\n(-?\d+)",
                                text)
        check(tweens == ["1", "1", "-1"], f"stretched and sped up, the tweens are saved, the last key frame's kept ({tweens})")
        check("\n$wpr$" not in text and "\n$fbi$" not in text, "the inserted movie's preloader is not the document's")
        clips = re.findall(r"^\$(?:mcl|btl)\$\r?$", text, re.M)
        check(not clips, f"the cancelled {LIBRARY_MOVIE} left no library clip ({len(clips)})")
    if pictures and len(renders) > 1:
        shows_frames(pictures, renders, f"{title}'s preview")
    close_without_saving(program, window)

BLEND_MODES = ["Normal", "Layer", "Multiply", "Screen", "Lighten", "Darken", "Difference", "Add", "Subtract",
               "Invert", "Alpha", "Erase", "Overlay", "Hardlight"]

# Blend Mode: the clip alone in its preview.
use_style(SWF_STYLE)
document = os.path.join(WORK, "clip.zev")
shutil.copy(CLIP, document)
first = render(document, 1, "clip-frame1")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
stage_shows(window, first, "clip-stage")
stage = stage_position(os.path.join(WORK, "clip-stage.png"), first)
if check(stage is not None, "the stage shows the clip"):
    # The clip's middle in the first frame.
    xdotool("mousemove", "--window", window, str(stage[0] + 40), str(stage[1] + 100), "click", "1")
    settle()
    menu_command("Effects", "Blend Mode...")
    if tree_window("Blend Mode", 20, "Effects > Blend Mode... opens the dialog"):
        pictures = preview_moves("Blend Mode", "blend")
        rows = (control(read_tree(), "Blend Mode", MODES) or {}).get("rows", [])
        check([r["label"] for r in rows] == BLEND_MODES, f"the dialog lists the 14 modes in order ({rows[:2]})")
        picked = [r["label"] for r in rows if r["selected"]]
        check(picked == ["Normal"], f"a new clip's mode is Normal ({picked})")
        row = next((r for r in rows if r["label"] == "Multiply"), None)
        if check(row is not None, "the dialog lists Multiply"):
            click_node(row)
            settle()
        click_node(control(read_tree(), "Blend Mode", 1) or {"rect": [0, 0, 0, 0]})
        check(window_gone("Blend Mode", 20), "OK closes Blend Mode")
        check(save_by_keys(document), "Ctrl+S saves the clip with its blend mode")
        with open(document, encoding="latin-1") as f:
            check("\n$bm$\n3\n" in f.read().replace("\r\n", "\n"), "the saved clip blends by Multiply (3)")
        # Opened again on Multiply; Screen picked, then Cancel puts Multiply back.
        menu_command("Effects", "Blend Mode...")
        if tree_window("Blend Mode", 20, "Blend Mode opens again"):
            chosen = lambda t: next((r["label"] for r in (control(t, "Blend Mode", MODES) or {}).get("rows", [])  # noqa: E731
                                     if r["selected"]), None)
            check(wait_for(lambda t: chosen(t) == "Multiply" or None, 10) is not None,
                  f"it opens on the stored Multiply ({chosen(read_tree())})")
            # Made larger, the preview plays again once the user has stopped.
            def page(tree):
                return (control(tree, "Blend Mode", BROWSER) or {}).get("page") or {}

            def loaded(tree):
                return page(tree).get("url", "").endswith("/~test.html") and not page(tree).get("loading", True)
            if wait_for(loaded, 30, "the preview loads"):
                loads = page(read_tree()).get("loads", 0)
                found = find_window("Blend Mode", 5)
                width, height = next(w["rect"][2:] for w in read_tree()["windows"] if w["title"] == "Blend Mode")
                # The first size the dialog takes after its layout replays
                # nothing; the next two come in one xdotool run, within the
                # replay's half second however loaded the machine is (the
                # program may take them as one size or as two).
                xdotool("windowsize", found, str(width + 20), str(height + 20))
                wait_for(lambda t: next((w["rect"][2] for w in t["windows"] if w["title"] == "Blend Mode"), 0)
                         == width + 20 or None, 10, "the dialog takes its first new size")
                xdotool(*[arg for grow in (40, 60) for arg in ("windowsize", found, str(width + grow),
                                                                 str(height + grow))])
                replayed = wait_for(lambda t: page(t).get("loads", 0) > loads and loaded(t), 30)
                # No second replay follows, the half second of its timer and
                # a load's time later.
                wait_for(lambda t: page(t).get("loads", 0) > loads + 1 or None, 3)
                check(replayed is not None and page(read_tree()).get("loads") == loads + 1,
                      f"resized, the preview plays again once ({loads} loads, then {page(read_tree()).get('loads')})")
            row = next((r for r in (control(read_tree(), "Blend Mode", MODES) or {}).get("rows", [])
                        if r["label"] == "Screen"), None)
            if check(row is not None, "the dialog lists Screen"):
                click_node(row)
                settle()
            click_node(control(read_tree(), "Blend Mode", 2) or {"rect": [0, 0, 0, 0]})
            check(window_gone("Blend Mode", 20), "Cancel closes Blend Mode")
            check(save_by_keys(document), "Ctrl+S saves after Cancel")
            with open(document, encoding="latin-1") as f:
                check("\n$bm$\n3\n" in f.read().replace("\r\n", "\n"), "Cancel put Multiply back")
        renders = movie_frames(document, "clip")
        if pictures and len(renders) > 1:
            shows_frames(pictures, renders, "Blend Mode's preview")
close_without_saving(program, window)
finish()
