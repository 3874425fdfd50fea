#!/usr/bin/env python3
"""The capture commands of File > Export/Publish Movie in the real program
on an X server, by clicks through the menus and dialogs.

As SVG...: Cancel in "SVG Export" writes nothing; with the rectangle
clicked on the stage, the selected shapes' scope (offered first) writes its
path alone, the whole frame's scope every shape's, into the file typed
(proposed as the document's name). As Frame Captures...: the internal player, PNG, all key frames and then
every frame, into numbered files named from the first one typed; each file
is the frame the movie shows there (ImageMagick against `pellwick render
--movie`). As Animated GIF...: the delay and loops chosen in "Run
ImageMagick" reach the three GIFs the converter makes of the captures of
the playing page in their folder (ImageMagick reads their frames, delays and
loop count). Cancel in the options writes nothing; their folder chooser opens
with no title above its tree and no folder chosen, also when opened again,
where Cancel keeps the folder picked. From the web browser
with the options as offered: four pictures, each a frame of the movie as
`render --movie` draws it. While the movie plays, As SVG... is greyed and
a click on it opens nothing; a new document, never saved, proposes no name
for its SVG file.

Usage: drive_captures.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import glob
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
# The wizards style: its GIF command captures the movie playing in the web
# view (the HTML5 style's timed captures are driven in drive_html5_gif.py).
start(PELLWICK, XVFB_DIR, WORK, tools=(("identify", "imagemagick"), ("compare", "imagemagick")),
      settings={"nSkillLevel": 779})
# The folder chooser starts at home.
ENV["HOME"] = WORK
document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
TITLE = "steps.zev - Pellwick"
FROM_PLAYER, PNG, KEY_FRAMES, ALL_FRAMES = 1758, 1619, 589, 1616
GIF_DELAY, GIF_LOOPS = 30210, 30211
MOVIE_SECONDS, CAPTURE_COUNT = 30210, 1761
NAME_EDIT = 1152
GIFS = ("animate_using_optimize.gif", "animate_using_optimizeplus.gif", "animate_bestquality.gif")


def dialog(title):
    return tree_window(title, what=f"the {title} dialog shows")


def click_id(window, control_id, what):
    node = find_node(window, id=control_id) if window else None
    if check(node is not None, what):
        click_node(node)
        settle()
    return node


def answer_prompt(title_start, text):
    """The program's path prompt: the typed path, then Return."""
    box = wait_for(lambda tree: next((w for w in tree["windows"] if w["visible"]
                                      and w["title"].startswith(title_start)), None),
                   what=f"the prompt {title_start}... shows")
    edit = find_node(box, id=NAME_EDIT) if box else None
    if not check(edit is not None, "the prompt has its path box"):
        return False
    click_node(edit)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "10", text)
    xdotool("key", "Return")
    settle()
    return True


def capture(scope_id, first, what):
    """As Frame Captures... from the internal player, PNG, the scope given."""
    if not menu_by_clicks("File", "Export/Publish Movie", "As Frame Captures..."):
        return
    methods = dialog("Screen Capture Methods")
    click_id(methods, FROM_PLAYER, "the methods offer the internal player")
    click_id(tree_window("Screen Capture Methods"), 1, "the methods have OK")
    check(window_gone("Screen Capture Methods"), "OK closes the methods")
    options = dialog("Screen Capture Options")
    click_id(options, PNG, "the options offer PNG")
    click_id(tree_window("Screen Capture Options"), scope_id, f"the options offer {what}")
    click_id(tree_window("Screen Capture Options"), 1, "the options have OK")
    answer_prompt("First picture", first)


SVG_PATH = ("File", "Export/Publish Movie", "As SVG (Scalable Vector Graphics)...")
SVG_SELECTED, SVG_ALL = 1694, 1615


def export_svg(scope_id, name):
    """As SVG...: the scope picked in "SVG Export", the path typed into the
    prompt; the path it proposed."""
    if not menu_by_clicks(*SVG_PATH):
        return None
    options = dialog("SVG Export")
    picked = {i: (find_node(options, id=i) or {}).get("checked") for i in (SVG_SELECTED, SVG_ALL)} if options else {}
    check(picked == {SVG_SELECTED: True, SVG_ALL: False}, f"the selected shapes are the scope offered ({picked})")
    click_id(options, scope_id, "the options offer the scope")
    click_id(tree_window("SVG Export"), 1, "the options have OK")
    box = wait_for(lambda tree: next((w for w in tree["windows"] if w["visible"]
                                      and w["title"].startswith("Scalable Vector Graphics")), None),
                   what="the SVG file is asked for")
    proposed = (find_node(box, id=NAME_EDIT) or {}).get("text", "") if box else ""
    answer_prompt("Scalable Vector Graphics", os.path.join(WORK, name))
    return proposed


def svg_paths(name):
    """The path data of the SVG file written, in order."""
    import xml.etree.ElementTree as ElementTree
    try:
        root = ElementTree.parse(os.path.join(WORK, name)).getroot()
    except (OSError, ElementTree.ParseError) as error:
        check(False, f"{name} is a well-formed SVG file ({error})")
        return None
    return [p.get("d").replace("\n", " ") for p in root.iter("{http://www.w3.org/2000/svg}path")]


def svg_export():
    """The rectangle clicked on the stage: the selected shapes' scope writes
    it alone, the whole frame's all three shapes; Cancel writes nothing."""
    if menu_by_clicks(*SVG_PATH):
        click_id(dialog("SVG Export"), 2, "the options have Cancel")
        check(window_gone("SVG Export"), "Cancel closes the SVG options")
    x, y = first_frame_origin(program, window, document)
    xdotool("mousemove", "--window", window, str(x + 80), str(y + 60), "click", "1")
    settle()
    proposed = export_svg(SVG_SELECTED, "selected")
    check(os.path.basename(proposed) == "steps.svg", f"the file proposed is named after the document ({proposed})")
    export_svg(SVG_ALL, "all")
    check(sorted(p for p in os.listdir(WORK) if p.endswith(".svg")) == ["all.svg", "selected.svg"],
          "the two exports are written, the cancelled one is not")
    subprocess.run([PELLWICK, "export", document, "--svg", "-o", os.path.join(WORK, "cli.svg")], env=ENV,
                   check=True, timeout=60, capture_output=True)
    every = svg_paths("cli.svg") or []
    check(len(every) == 3 and svg_paths("selected.svg") == every[:1], f"the selected scope writes the rectangle alone "
          f"({svg_paths('selected.svg')})")
    check(svg_paths("all.svg") == every, f"the whole frame's scope writes the three shapes ({svg_paths('all.svg')})")
    xdotool("mousemove", "--window", window, str(x + 200), str(y + 40), "click", "1")
    settle()
    # With nothing selected the selected shapes' scope writes the frame alone.
    export_svg(SVG_SELECTED, "none.svg")
    check(svg_paths("none.svg") == [], f"nothing selected writes no shape ({svg_paths('none.svg')})")


program, window = open_document(document)
svg_export()
frames = os.path.join(WORK, "frames")
os.makedirs(frames)

# 1. The two key frames (1 and 6), from the number typed on.
# The numbers are as wide as the count of pictures: one digit for two.
capture(KEY_FRAMES, os.path.join(frames, "key007.png"), "all key frames")
written = sorted(os.path.basename(p) for p in glob.glob(os.path.join(frames, "*")))
check(written == ["key7.png", "key8.png"], f"the key frames are captured as key7 and key8 ({written})")
for name, frame in zip(written, (1, 6)):
    path = os.path.join(frames, name)
    check(identify(path, "%m %w %h") == "PNG 300 200", f"{name} is a PNG of the movie's size "
                                                        f"({identify(path, '%m %w %h')})")
    check(differing_pixels(path, movie_frame(document, frame)) == 0,
          f"{name} shows frame {frame} as the player draws it")

# 2. Every frame, numbered from 1 when the name has no digits.
capture(ALL_FRAMES, os.path.join(frames, "all.png"), "all frames")
every = sorted(os.path.basename(p) for p in glob.glob(os.path.join(frames, "all*")))
check(every == [f"all{n}.png" for n in range(1, 7)], f"the six frames are captured ({every})")
if len(every) == 6:
    for frame, name in enumerate(every, 1):
        check(differing_pixels(os.path.join(frames, name), movie_frame(document, frame)) == 0,
              f"{name} shows frame {frame} as the player draws it")
    check(differing_pixels(os.path.join(frames, every[0]), os.path.join(frames, every[2])) > 0,
          "a tween's frame differs from the first")

# What the capture routes share before their options: the test movie at 4
# frames a second plays in the capture window; its first key frame holds
# nearly all of its frames, so the movie's time is asked for, offered as
# 6 frames at 16 a second.
def time_the_movie():
    timed = dialog("Movie Duration")
    seconds = find_node(timed, id=MOVIE_SECONDS) if timed else None
    check(seconds is not None and seconds["text"] == "0.375",
          f"the movie's time is offered from its frames ({seconds and seconds['text']})")
    click_id(timed, 1, "the time has Next")
    check(window_gone("Movie Duration"), "Next closes it")


def capture_window():
    # The page plays slowed down to 4 frames a second: 4 captures 0.1 s of
    # the movie apart take trunc(0.1 x 16 / 4 x 4 + 0.5) + 4 seconds.
    answer_message("Screen captures will be taken while the animation plays at a slower than normal speed. Please be "
                   "patient.\r\n\r\nIt should take about 6 seconds.", "the estimate counts the slowed movie")
    tree_window("Capturing Frames -- please wait...", 20, "the capture window shows the page")
    check(window_gone("Capturing Frames -- please wait...", 120), "the capture window closes once it is done")


# 3. The animated GIFs: the captures of the playing page into the folder
# given, then the converter run three times there. Cancel in the capture
# options writes nothing.
gifs = os.path.join(WORK, "gifs")
os.makedirs(gifs)
GIF_PATH = ("File", "Export/Publish Movie", "As Animated GIF using ImageMagick", "As Animated GIF...")
GIF_OPTIONS = "Animated GIF Export Screen Capture Options"
if menu_by_clicks(*GIF_PATH):
    time_the_movie()
    click_id(dialog(GIF_OPTIONS), 2, "the capture options have Cancel")
    check(window_gone(GIF_OPTIONS), "Cancel closes them")
check(not os.listdir(gifs), "Cancel writes nothing")
if menu_by_clicks(*GIF_PATH):
    time_the_movie()
    options = dialog(GIF_OPTIONS)
    offered = (find_node(options, id=CAPTURE_COUNT) or {}).get("text") if options else None
    check(offered == "4", f"the options offer four captures ({offered})")
    pick_capture_folder(GIF_OPTIONS, gifs, again=True)
    capture_window()
    options = dialog("Run ImageMagick")
    delay = find_node(options, id=GIF_DELAY) if options else None
    # trunc(0.375 x 1000) / (4 - 1).
    check(delay is not None and delay["text"] == "125", f"the delay offered spreads the time ({delay and delay['text']})")
    click_id(options, GIF_DELAY, "the options have the delay")
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", "250")
    click_id(tree_window("Run ImageMagick"), GIF_LOOPS, "the options have the loops")
    loops = wait_for(lambda tree: next((r for w in tree["windows"] if w["class"].lower() == "combolbox"
                                        and w["visible"] for r in w.get("rows", []) if r["label"] == "3"), None),
                     what="the loops drop down with 3")
    if loops:
        click_node(loops)
        settle()
    click_id(tree_window("Run ImageMagick"), 1, "the options have Run ImageMagick")
    check(window_gone("Run ImageMagick"), "Run ImageMagick closes")
shots = sorted(glob.glob(os.path.join(gifs, "*.png")))
check([os.path.basename(p) for p in shots] == [f"capture{n:05d}.png" for n in range(1, 5)],
      f"four captures in the folder given ({[os.path.basename(p) for p in shots]})")
made = sorted(p for p in os.listdir(gifs) if p.endswith(".gif"))
check(made == sorted(GIFS), f"the converter writes the three GIFs beside them ({made})")
for name in GIFS:
    path = os.path.join(gifs, name)
    if not os.path.exists(path):
        continue
    delays = identify(path, "%T ").split()
    check(len(delays) == 4 and set(delays) == {"25"}, f"{name} holds the four captures 250 ms apart ({delays})")
    verbose = subprocess.run(["identify", "-verbose", path + "[0]"], capture_output=True, text=True).stdout
    check("Iterations: 3" in verbose, f"{name} loops three times")
if shots:
    matched = shows_frames(shots, [movie_frame(document, frame) for frame in range(1, 7)], "the GIF's captures")
    check(matched is not None and len(set(matched)) > 1, f"the movie plays on while it is captured ({matched})")
    best = os.path.join(gifs, GIFS[2])
    if os.path.exists(best):
        # The GIF's palette may shift a few edge pixels (1 % of them at most).
        apart = differing_pixels(best + "[0]", shots[0])
        check(0 <= apart < 600, f"the best-quality GIF's first frame is the first capture ({apart} pixels apart)")

# 4. From the web browser with the options as offered (0.1 s, four
# captures, PNG), after the movie's time: the first file proposed as
# capture1, then, once the page plays the movie, each picture one of its
# frames, and the end told.
if menu_by_clicks("File", "Export/Publish Movie", "As Frame Captures..."):
    click_id(dialog("Screen Capture Methods"), 1, "the methods have OK, the web browser chosen")
    check(window_gone("Screen Capture Methods"), "OK closes the methods")
    time_the_movie()
    options = dialog("Capture Options")
    shown = {n["id"]: n.get("text") for n in find_nodes(options or {}) if n.get("id") in (1759, 1761)}
    check(shown == {1759: ".1", 1761: "4"}, f"the options offer captures 0.1 s apart, four of them ({shown})")
    click_id(options, 1, "the options have OK")
    prompt = tree_window("Save As", what="the first picture is asked for in the save dialog")
    proposed = (find_node(prompt, id=NAME_EDIT) or {}).get("text", "") if prompt else ""
    kind = (find_node(prompt, id=1136) or {}).get("text") if prompt else None
    check(proposed == "capture1.png" and kind == "*.png",
          f"the first picture is proposed as capture1.png, of the kind chosen ({proposed}, {kind})")
    answer_prompt("Save As", os.path.join(frames, "web.png"))
    capture_window()
    check(answer_message("Finished captures.", "the end of the captures is told") is not None,
          "\"Finished captures.\" is told")
web = sorted(glob.glob(os.path.join(frames, "web*")))
check([os.path.basename(p) for p in web] == [f"web{n:05d}.png" for n in range(1, 5)],
      f"four pictures are written ({[os.path.basename(p) for p in web]})")
if web:
    check(all(identify(p, "%m %w %h") == "PNG 300 200" for p in web), "each is a PNG of the movie's size")
    matched = shows_frames(web, [movie_frame(document, frame) for frame in range(1, 7)], "the browser capture")
    check(matched is not None and len(set(matched)) > 1, f"the movie plays on while it is captured ({matched})")



def svg_entry_offered():
    """While the movie plays: whether As SVG... is offered in its shown
    submenu and by the menu bar's update handler."""
    xdotool("key", "F10")
    row = wait_for(lambda t: next((r for m in shown_menus(t) for r in m["rows"]
                                   if r["label"].strip() == SVG_PATH[1]), None), 10)
    if not check(row is not None, "F10 shows File with Export/Publish Movie"):
        return None
    x, y, w, h = row["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    svg = wait_for(lambda t: next((r for m in shown_menus(t) for r in m["rows"]
                                   if r["label"].strip() == SVG_PATH[2]), None), 10)
    if not check(svg is not None, "the submenu shows As SVG..."):
        return None
    # A click on the entry: a greyed one runs nothing and the menu stays.
    click_node(svg)
    opened = tree_window("SVG Export", 3) is not None
    # Escape only while a menu shows: in the window it stops the movie.
    for _ in range(3):
        if not wait_for(lambda t: shown_menus(t) or None, 1):
            break
        xdotool("key", "Escape")
    bar = menu_entry(read_tree(), *SVG_PATH) or {}
    return svg["value"] != "grayed" or bar.get("enabled") is not False or opened


# 5. Nothing is exported while the movie plays (Ctrl+Enter loops it): As
# SVG... is greyed and a click on it opens no options; stopped, it is
# offered again.
xdotool("mousemove", "1279", "1023")
xdotool("key", "ctrl+Return")
if check(wait_for(lambda t: re.search(r"Key frame \d+, step \d+ ", status_text(t)), 15) is not None,
         f"Ctrl+Enter plays the movie ({status_text()!r})"):
    check(svg_entry_offered() is False, "while the movie plays As SVG... is greyed and opens nothing")
    check(not showing("SVG Export"), "no SVG options show while the movie plays")
    if "Playing" in status_text():
        xdotool("key", "ctrl+Return")
    check(wait_for(lambda t: "Playing" not in status_text(t) or None, 15) is not None,
          f"the movie stops ({status_text()!r})")
settle()
check((menu_entry(read_tree(), *SVG_PATH) or {}).get("enabled") is True, "stopped, As SVG... is offered again")

# 6. A new document, never saved, proposes no file name; Escape in the
# prompt writes nothing.
shot = screenshot(window, "after-captures")
if check(menu_by_clicks("File", "New"), "File > New"):
    # Only a changed document asks whether to save it first.
    shown = wait_for(lambda t: next((w["title"] for w in t["windows"] if w["visible"]
                                     and w["title"] in ("Pellwick", "Untitled - Pellwick")), None), 20)
    if shown == "Pellwick":
        xdotool("key", "n")
    check(find_window("Untitled - Pellwick", 20) is not None, "File > New shows an untitled document")
    settle()
    before = sorted(os.listdir(WORK))
    if menu_by_clicks(*SVG_PATH):
        click_id(dialog("SVG Export"), 1, "the options have OK")
        box = wait_for(lambda tree: next((w for w in tree["windows"] if w["visible"]
                                          and w["title"].startswith("Scalable Vector Graphics")), None),
                       what="the SVG file is asked for")
        proposed = (find_node(box, id=NAME_EDIT) or {}).get("text") if box else None
        check(proposed == "", f"an unsaved document proposes no file name ({proposed!r})")
        xdotool("key", "Escape")
        settle()
        check(sorted(os.listdir(WORK)) == before, "Escape in the prompt writes nothing")
close_without_saving(program, find_window("Untitled - Pellwick", 10) or window)
finish()
