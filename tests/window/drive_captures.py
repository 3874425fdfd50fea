#!/usr/bin/env python3
"""The capture commands of File > Export/Publish Movie in the real program
on an X server, by clicks through the menus and dialogs.

As Frame Captures...: the internal player, PNG, all key frames and then
every frame, into numbered files named from the first one typed; each file
is the frame the movie shows there (ImageMagick against `pellwick render
--movie`). As Animated GIF...: the delay and loops chosen in "Run
ImageMagick" reach the three GIFs written into the folder given (ImageMagick
reads their frames, delays and loop count). Cancel in the options writes
nothing. From the web browser with the options as offered: four pictures,
each a frame of the movie as `render --movie` draws it.

Usage: drive_captures.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import glob
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
# The wizards style: its GIF command writes the three variants at once (the
# HTML5 style's timed captures are driven in drive_html5_gif.py).
start(PELLWICK, XVFB_DIR, WORK, tools=(("identify", "imagemagick"), ("compare", "imagemagick")),
      settings={"nSkillLevel": 779})
document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
TITLE = "steps.zev - Pellwick"
FROM_PLAYER, PNG, KEY_FRAMES, ALL_FRAMES = 1758, 1619, 589, 1616
GIF_DELAY, GIF_LOOPS = 30210, 30211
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


program, window = open_document(document)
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

# 3. The animated GIFs: Cancel writes nothing, OK the three variants.
gifs = os.path.join(WORK, "gifs")
os.makedirs(gifs)
GIF_PATH = ("File", "Export/Publish Movie", "As Animated GIF using ImageMagick", "As Animated GIF...")
if menu_by_clicks(*GIF_PATH):
    click_id(dialog("Run ImageMagick"), 2, "Run ImageMagick has Cancel")
    check(window_gone("Run ImageMagick"), "Cancel closes it")
check(not os.listdir(gifs), "Cancel writes no GIF")
if menu_by_clicks(*GIF_PATH):
    options = dialog("Run ImageMagick")
    delay = find_node(options, id=GIF_DELAY) if options else None
    check(delay is not None and delay["text"] == "62", f"the delay offered follows 16 fps ({delay and delay['text']})")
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
    answer_prompt("Folder for the animated GIFs", gifs)
made = sorted(os.listdir(gifs))
check(made == sorted(GIFS), f"the three GIFs are written ({made})")
for name in GIFS:
    path = os.path.join(gifs, name)
    if not os.path.exists(path):
        continue
    delays = identify(path, "%T ").split()
    check(len(delays) == 6 and set(delays) == {"25"}, f"{name} holds six frames 250 ms apart ({delays})")
    verbose = subprocess.run(["identify", "-verbose", path + "[0]"], capture_output=True, text=True).stdout
    check("Iterations: 3" in verbose, f"{name} loops three times")
check(differing_pixels(os.path.join(gifs, GIFS[2]) + "[0]", movie_frame(document, 1)) == 0,
      "the best-quality GIF's first frame is the movie's first")

# 4. From the web browser with the options as offered (0.1 s, four
# captures, PNG): once the page plays the movie, each picture is one of
# its frames.
if menu_by_clicks("File", "Export/Publish Movie", "As Frame Captures..."):
    click_id(dialog("Screen Capture Methods"), 1, "the methods have OK, the web browser chosen")
    check(window_gone("Screen Capture Methods"), "OK closes the methods")
    options = dialog("Capture Options")
    shown = {n["id"]: n.get("text") for n in find_nodes(options or {}) if n.get("id") in (1759, 1761)}
    check(shown == {1759: ".1", 1761: "4"}, f"the options offer captures 0.1 s apart, four of them ({shown})")
    click_id(options, 1, "the options have OK")
    answer_prompt("First picture", os.path.join(frames, "web.png"))
    tree_window("Capturing Frames -- please wait...", 20, "the capture window shows the page")
    check(window_gone("Capturing Frames -- please wait...", 120), "the capture window closes once it is done")
web = sorted(glob.glob(os.path.join(frames, "web*")))
check([os.path.basename(p) for p in web] == [f"web{n:05d}.png" for n in range(1, 5)],
      f"four pictures are written ({[os.path.basename(p) for p in web]})")
if web:
    check(all(identify(p, "%m %w %h") == "PNG 300 200" for p in web), "each is a PNG of the movie's size")
    matched = shows_frames(web, [movie_frame(document, frame) for frame in range(1, 7)], "the browser capture")
    check(matched is not None and len(set(matched)) > 1, f"the movie plays on while it is captured ({matched})")

shot = screenshot(window, "after-captures")
close_without_saving(program, find_window(TITLE, 10) or window)
finish()
