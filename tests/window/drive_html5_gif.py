#!/usr/bin/env python3
"""File > Export/Publish Movie > As Animated GIF... in the HTML5 key-frame
style, on a real X server: the capture options offer the movie's duration
and a capture count for it, the folder is picked in the folder chooser (its
box takes no typing, and Next without a folder asks for one), the time
estimate and the GIF options' delay follow from them, and the GIF is
written where typed, its frames the movie's frames at the capture times
(ImageMagick reads frames, delays and loops). Cancel in the capture
options writes nothing. As AVI/MP4 Movie... to an AVI captures the page
playing the movie into the folder picked, then builds the video in the file
named after them in "Building AVI..." with the chosen compressor: ffprobe
reads its frames and rate; a different compression of the same captures
writes another file, and a cancelled one none.

Usage: drive_html5_gif.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool, ImageMagick or ffprobe is missing.
"""
import glob
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK, tools=(("identify", "imagemagick"), ("compare", "imagemagick"), ("ffprobe", "ffmpeg")),
      settings={"nSkillLevel": 6196})
ENV["HOME"] = WORK
document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
TITLE = "steps.zev - Pellwick"
OPTIONS = "Animated GIF Export Screen Capture Options"
DURATION, COUNT, FOLDER = 1760, 1761, 1333
NAME_EDIT = 1152
GIF_DELAY, GIF_LOOPS = 30210, 30211
GIF_PATH = ("File", "Export/Publish Movie", "As Animated GIF using ImageMagick", "As Animated GIF...")


def control(title, control_id):
    shown = tree_window(title, what=f"the {title} window shows")
    return find_node(shown, id=control_id) if shown else None


def click_id(title, control_id, what):
    node = control(title, control_id)
    if check(node is not None, what):
        click_node(node)
        settle()
    return node


def type_path(title, edit_id, text):
    edit = control(title, edit_id)
    if not check(edit is not None, f"{title} has its path box"):
        return False
    click_node(edit)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "10", text)
    settle()
    return True


def shown_text(start, what):
    """The node of a shown window whose text starts with `start`."""
    return wait_for(lambda t: next((n for w in t["windows"] if w["visible"] for n in find_nodes(w)
                                    if (n.get("text") or "").startswith(start)), None), what=what)


program, window = open_document(document)
captures = os.path.join(WORK, "my captures")
os.makedirs(captures)
avi_captures = os.path.join(WORK, "avi captures")
os.makedirs(avi_captures)
gif = os.path.join(WORK, "steps-anim.gif")

# The folder comes from "..." alone: a path typed into its box does not
# stand there, and Next asks for a folder. Cancel then: nothing is
# captured, no GIF.
if menu_by_clicks(*GIF_PATH):
    if type_path(OPTIONS, FOLDER, captures):
        typed = control(OPTIONS, FOLDER) or {}
        check(typed.get("text") == "" and typed.get("readOnly"), f"the folder box takes no typing ({typed.get('text')!r})")
        click_id(OPTIONS, 1, "the capture options have Next")
        told = shown_text("You didn't select/create a folder for the screen captures, located at the bottom of the "
                          "dialog window.", "Next without a folder asks for one")
        check(told is not None, "Next without a folder asks for one")
        xdotool("key", "Return")
        settle()
    click_id(OPTIONS, 2, "the capture options have Cancel")
    check(window_gone(OPTIONS), "Cancel closes them")
check(not os.listdir(captures) and not os.path.exists(gif), "Cancel writes nothing")

if menu_by_clicks(*GIF_PATH):
    # Six frames at 16 fps: 0.375 s, four captures 0.1 s apart.
    offered = {i: (control(OPTIONS, i) or {}).get("text") for i in (DURATION, COUNT)}
    check(offered == {DURATION: "0.375", COUNT: "4"},
          f"the options offer the movie's duration and four captures ({offered})")
    pick_capture_folder(OPTIONS, captures)
    # R = 16 / 4: trunc(100 ms x 0.001 x 4 x 4 + 0.5) + 4 = 6.
    estimate = shown_text("Screen captures will be taken", "the time estimate shows")
    check(estimate is not None and estimate["text"].endswith("It should take about 6 seconds."),
          f"the estimate says six seconds ({estimate and estimate['text']!r})")
    settle()
    xdotool("key", "Return")
    settle()
    # trunc(0.375 x 1000) / (4 - 1).
    delay = control("Run ImageMagick", GIF_DELAY)
    check(delay is not None and delay["text"] == "125", f"the delay spreads the duration ({delay and delay['text']})")
    click_id("Run ImageMagick", GIF_LOOPS, "the options have the loops")
    loops = wait_for(lambda tree: next((r for w in tree["windows"] if w["class"].lower() == "combolbox"
                                        and w["visible"] for r in w.get("rows", []) if r["label"] == "2"), None),
                     what="the loops drop down with 2")
    if loops:
        click_node(loops)
        settle()
    click_id("Run ImageMagick", 1, "the options have Run ImageMagick")
    if type_path("Animated GIF (*.gif)", NAME_EDIT, gif):
        xdotool("key", "Return")
        settle()

pictures = sorted(glob.glob(os.path.join(captures, "*")))
check([os.path.basename(p) for p in pictures] == [f"capture{n:05d}.png" for n in range(1, 5)],
      f"four captures in the folder picked ({[os.path.basename(p) for p in pictures]})")
check(wait_for(lambda t: os.path.exists(gif) or None, 30, "the GIF is written") is not None, "the GIF is written")
if os.path.exists(gif):
    delays = identify(gif, "%T ").split()
    check(len(delays) == 4 and set(delays) <= {"12", "13"}, f"four frames 125 ms apart ({delays})")
    check(identify(gif + "[0]", "%w %h") == "300 200", "the movie's size")
    verbose = subprocess.run(["identify", "-verbose", gif + "[0]"], capture_output=True, text=True).stdout
    check("Iterations: 2" in verbose, "it loops twice")
    # 0, 100, 200 and 300 ms at 16 fps: frames 1, 2, 4 and 5.
    for index, frame in enumerate((1, 2, 4, 5)):
        check(differing_pixels(f"{gif}[{index}]", movie_frame(document, frame)) == 0,
              f"GIF frame {index + 1} is movie frame {frame}")

# As AVI/MP4 Movie... to an AVI: the movie's time, then the captures of the
# page playing the test movie slowed down go to the folder picked, and
# "Building AVI..." makes the video of them in the file named afterwards,
# with the compressor chosen; again, into another file with another
# compressor, its frames the captures in order; and once more with the
# compressor's list cancelled, which writes nothing.
AVI_OPTIONS, COMPRESSION, BUILDING = "AVI Export Screen Capture Options", "Video Compression", "Building AVI..."
avi = os.path.join(WORK, "steps-video.avi")
again, refused = os.path.join(WORK, "steps-again.avi"), os.path.join(WORK, "steps-refused.avi")


def rmse(a, b):
    """How far apart two pictures are (ImageMagick's normalised RMSE); 1 when they cannot be compared."""
    run = subprocess.run(["compare", "-metric", "RMSE", a, b, "null:"], capture_output=True, text=True)
    try:
        return float(run.stderr.split("(")[1].split(")")[0])
    except (ValueError, IndexError):
        return 1.0


def probe(path, entries):
    """ffprobe's `entries` of the video stream of `path`, its frames counted, as CSV."""
    run = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                          "stream=" + entries, "-of", "csv=p=0", path], capture_output=True, text=True, timeout=60)
    return run.stdout + run.stderr


def selected_compressor():
    listed = control(COMPRESSION, 30180)
    return next((r for r in (listed or {}).get("rows", []) if r["selected"]), None)


if menu_by_clicks("File", "Export/Publish Movie", "As AVI/MP4 Movie..."):
    # The first key frame holds nearly all of the test movie's frames.
    timed = tree_window("Movie Duration", what="the movie's time is asked for")
    seconds = (find_node(timed, id=30210) or {}).get("text") if timed else None
    check(seconds == "0.375", f"the time is offered from the frames ({seconds})")
    click_id("Movie Duration", 1, "the time has Next")
    pick_capture_folder(AVI_OPTIONS, avi_captures)
    for start in ("Screen captures will be taken", "Finished captures.", "After selecting an AVI file path"):
        told = shown_text(start, f"\"{start}\" shows")
        if check(told is not None, f"\"{start}\" is told"):
            if start.startswith("Screen"):
                # 16 / 4 frames a second: trunc(0.1 x 4 x 4 + 0.5) + 4.
                check(told["text"].endswith("It should take about 6 seconds."),
                      f"the estimate counts the slowed movie ({told['text'][-40:]!r})")
            settle()
            xdotool("key", "Return")
            settle()
    if type_path("Save As", NAME_EDIT, avi):
        xdotool("key", "Return")
        settle()
    chosen = tree_window(COMPRESSION, 30, "the compressor chooser shows")
    building = tree_window(BUILDING, 5)
    status = (find_node(building, id=30171) or {}).get("text") if building else None
    check(status == "File 0 of 4 (0 %)", f"Building AVI... starts at the first of four files ({status!r})")
    if chosen:
        click_id(COMPRESSION, 1, "the chooser has OK")
    # Yes builds the same captures again into another file, with the
    # compressor picked in the list; then once more, with the list cancelled.
    for answer, path, codec in ((6, again, "mpeg4"), (6, refused, None), (7, None, None)):
        asked = shown_text("Do you want to try a different compression?", "the other compression is offered")
        if asked:
            settle()
            click_node(find_node(next(w for w in read_tree()["windows"] if find_node(w, text=asked["text"])),
                                 id=answer))
        if path is None:
            break
        if type_path("Save As", NAME_EDIT, path):
            xdotool("key", "Return")
            settle()
        if not tree_window(COMPRESSION, 30, "the compressor chooser shows again"):
            continue
        if codec:
            click_node(selected_compressor())
            for _ in range(12):
                row = selected_compressor()
                if row is None or row["label"].startswith(codec + " - "):
                    break
                xdotool("key", "Down")
                settle()
            check(row is not None and row["label"].startswith(codec + " - "), f"{codec} is picked in the list")
            click_id(COMPRESSION, 1, "the chooser has OK")
        else:
            click_id(COMPRESSION, 2, "the chooser has Cancel")
            check(answer_message("Error: AVISaveOptions", "a cancelled compressor is told") is not None,
                  "\"Error: AVISaveOptions\" is told")
    click_id("Add Audio to AVI", 1, "No ends with Add Audio to AVI")
    check(window_gone("Add Audio to AVI"), "its OK closes it")
check(sorted(os.listdir(avi_captures)) == [f"capture{n:05d}.png" for n in range(1, 5)],
      f"four captures for the AVI ({sorted(os.listdir(avi_captures))})")
shots = sorted(glob.glob(os.path.join(avi_captures, "*.png")))
if shots:
    matched = shows_frames(shots, [movie_frame(document, frame) for frame in range(1, 7)], "the AVI's captures")
    check(matched is not None and len(set(matched)) > 1, f"the movie plays on while it is captured ({matched})")

# .1 s between captures, "0%": 10 frames a second.
read = probe(avi, "nb_read_frames,width,height,r_frame_rate")
check(read == "300,200,10/1,4\n", f"ffprobe reads four frames at 10 a second ({read!r})")
read = probe(avi, "codec_name")
check(read == "mjpeg\n", f"the first video has the compressor offered ({read!r})")
read = probe(again, "codec_name,nb_read_frames,r_frame_rate")
check(read == "mpeg4,10/1,4\n", f"the second video has the same four frames in mpeg4 ({read!r})")
check(not os.path.exists(refused), "a cancelled compressor leaves no file")
# The frames in order: each the capture it was built from.
if shots and os.path.exists(again):
    for index in range(len(shots)):
        frame = os.path.join(WORK, f"again-{index + 1}.png")
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", again, "-vf", f"select=eq(n\\,{index})", "-frames:v", "1",
                        frame], capture_output=True, timeout=60)
        apart = [rmse(frame, capture) for capture in shots]
        check(apart[index] <= min(apart), f"video frame {index + 1} is capture {index + 1} ({apart})")

screenshot(window, "after-gif")
close_without_saving(program, find_window(TITLE, 10) or window)
finish()
