#!/usr/bin/env python3
"""Sounds chosen for key frames in their dialogs, on a real X server, in
the basic style.

F8 opens Frame Actions and Sound on key frame 1 of STEPS.zev; its Sound row
shows the sound page, whose "..." button asks for the file: an IMA ADPCM
WAV file is refused by its format's name, one of format 99 as unknown, then a PCM one is typed in and
its loop count set to 2. Ctrl+S saves; the program started
again on the saved document shows the same file and loop count. There the
Actions and Sounds Overview's "+ event" > Start Sound... on key frame 2's
row opens the Sound dialog, where an MP3 file is chosen to stream. The
saved document, exported, carries both: swf-parser reads the WAV sound's
DefineSound and a StartSound that loops twice in frame 1, and the MP3
sound's stream; ffprobe reads a sound track in the AVI and MP4 videos,
whose AVI samples are the WAV file's from the start. With the WAV file
gone, the document asks for it on opening; Cancel leaves key frame 1 silent.

Usage: drive_sound_dialogs.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev SWF_PARSE
Exit 77 (skipped) when the X server is missing; ffmpeg and node are needed.
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
from sound_documents import make_mp3, make_sound, make_wav  # noqa: E402

PELLWICK, XVFB_DIR, WORK, STEPS, SWF_PARSE = sys.argv[1:6]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
for tool in ("ffmpeg", "ffprobe", "node"):
    if not shutil.which(tool):
        sys.exit(f"FAIL {tool} is missing (scripts/packages.txt)")
BASIC = 0x30b  # a style with loop counts (the HTML5 ones have none)
settings = os.path.join(CONFIG, "pellwick", "registry.reg")
text = open(settings).read()
with open(settings, "w") as f:
    f.write(text.replace('"bDontAskSkillLevel"=dword:00000001\n',
                         f'"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:{BASIC:08x}\n'))

EVENTS_PAGES, SOUND_FILE, SOUND_SELECT, SOUND_LOOPS, SOUND_INFO = 30310, 401, 1150, 1265, 1232
wav = make_wav(WORK, "click.wav", 3, 0.5)
mp3 = make_mp3(WORK, "tune.mp3", 4, 1.0)
# MPEG audio of Layer II under an MP3 name: it holds no Layer III frame.
layer2 = make_sound(WORK, "layer2.mp3", 6, 0.3, ["-c:a", "mp2", "-f", "mp2"])
adpcm = make_sound(WORK, "packed.wav", 5, 0.2, ["-c:a", "adpcm_ima_wav"])
# The same file with format tag 99, which has no name.
unnamed = os.path.join(WORK, "unnamed.wav")
with open(adpcm, "rb") as f:
    data = bytearray(f.read())
data[20:22] = (99).to_bytes(2, "little")
with open(unnamed, "wb") as f:
    f.write(data)
document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
# A chosen sound is kept relative to the document: beside it, by its name.
WAV_NAME, MP3_NAME = os.path.basename(wav), os.path.basename(mp3)


def sound_page():
    """F8, then the dialog's Sound row (the row below Actions): the dialog's node once the page shows."""
    xdotool("key", "F8")
    if not check(tree_window("Frame Actions and Sound", timeout=20) is not None, "F8 opens Frame Actions and Sound"):
        return None
    settle()
    pages = find_node(tree_window("Frame Actions and Sound"), id=EVENTS_PAGES)
    x, y, _, _ = pages["rect"]
    xdotool("mousemove", str(x + 20), str(y + 5), "click", "1")
    settle()
    xdotool("key", "Down")
    return wait_for(lambda tree: find_node(tree, id=SOUND_SELECT) and tree_window("Frame Actions and Sound", 1),
                    timeout=20, what="the Sound row shows the sound page")


def field(node_id):
    return (find_node(tree_window("Frame Actions and Sound"), id=node_id) or {}).get("text")


def close_dialog():
    xdotool("key", "Escape")
    check(wait_for(lambda tree: not any(w["title"] == "Frame Actions and Sound" for w in tree["windows"]), 20)
          is not None, "Escape closes the dialog")
    settle()


program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
if sound_page():
    click_node(find_node(tree_window("Frame Actions and Sound"), id=SOUND_SELECT))
    if check(tree_window("Sound (mp3, wav)", timeout=20) is not None, "\"...\" asks for an MP3 or WAV file"):
        settle()
        # A WAVE file of another format than PCM is refused by its format's
        # name, or as unknown when the format has none.
        for refused, notice in ((adpcm, "Not a PCM file. Format is DVI_ADPCM."),
                                (unnamed, "Not a PCM file. Wave format unknown.")):
            xdotool("type", "--delay", "5", refused)
            xdotool("key", "Return")
            check(answer_message(notice, f"{os.path.basename(refused)}'s notice") is not None,
                  f"{os.path.basename(refused)} is refused: {notice}")
            check(field(SOUND_FILE) != os.path.basename(refused), "the refused file is not taken")
            click_node(find_node(tree_window("Frame Actions and Sound"), id=SOUND_SELECT))
            check(tree_window("Sound (mp3, wav)", timeout=20) is not None, "\"...\" asks again")
            settle()
        xdotool("type", "--delay", "5", wav)
        xdotool("key", "Return")
        check(wait_for(lambda tree: field(SOUND_FILE) == WAV_NAME, 20) is not None, "the page shows the chosen file")
        # Half a second of 44.1 kHz PCM, as the file measures.
        check(field(SOUND_INFO) == "  0.5 s, 44.1 kHz", f"the page shows its length and rate ({field(SOUND_INFO)!r})")
        click_node(find_node(tree_window("Frame Actions and Sound"), id=SOUND_LOOPS))
        xdotool("key", "ctrl+a")
        xdotool("type", "2")
        check(wait_for(lambda tree: field(SOUND_LOOPS) == "2", 20) is not None, "the loop count takes 2")
    close_dialog()
check(save_by_keys(document), "Ctrl+S saves the document")
close_without_saving(program, window)

saved = open(document, encoding="latin-1").read()
check(f"\n$s$\n" in saved and f"\n$fi$\n{WAV_NAME}\n" in saved, "the saved document holds the WAV sound's record")
program, window = open_document(document)
if sound_page():
    check(field(SOUND_FILE) == WAV_NAME and field(SOUND_LOOPS) == "2",
          f"opened again, key frame 1 plays the file twice ({field(SOUND_FILE)}, {field(SOUND_LOOPS)})")
    close_dialog()

# The overview's "+ event" on key frame 2's row: Start Sound... opens the
# Sound dialog, where an MP3 file is chosen and set to stream.
OVERVIEW, EVENT_LIST, ROW_BUTTON, ADD_EVENT, STREAM = "Actions and Sounds Overview", 1157, 502, 1663, 1675
xdotool("key", "ctrl+e")
if check(tree_window(OVERVIEW, timeout=20) is not None, "Ctrl+E opens the Actions and Sounds Overview"):
    settle()
    first = find_node(tree_window(OVERVIEW), id=ROW_BUTTON)["rect"]
    events = find_node(tree_window(OVERVIEW), id=EVENT_LIST)["rect"]
    # Key frame 1 lasts 5 frames at 16 a second, less than the half second of
    # its sound: key frame 2's frame-event cell shows the sound going on as a
    # black dot of 3 by 3 pixels, the column's only black.
    column = (events[0] + events[2] * 160 // 360, events[0] + events[2] * 225 // 360)
    black = {p for p in where(screenshot("root", "overview"), bytes((0, 0, 0)))
             if column[0] <= p[0] < column[1] and first[1] + first[3] <= p[1] < events[1] + events[3]}
    dots = [(x, y) for x, y in black if all((x + i, y + j) in black for i in range(3) for j in range(3))]
    check(len(black) == 9 and len(dots) == 1, f"key frame 2's row shows the sound going on as a dot ({sorted(black)})")
    if dots:
        # The dot is no icon: a double click on it opens nothing.
        xdotool("mousemove", str(dots[0][0] + 1), str(dots[0][1] + 1), "click", "--repeat", "2", "1")
        check(settled_find(lambda t: next((w for w in t["windows"] if w["visible"] and
                                           w["title"] == "Frame Actions and Sound"), None)) is None,
              "a double click on the dot opens nothing")
        xdotool("mousemove", str(events[0] + 40), str(first[1] + first[3] // 2), "click", "1")
    xdotool("mousemove", str(events[0] + 40), str(first[1] + first[3] // 2), "click", "1")
    settle()
    xdotool("key", "Down")
    check(wait_for(lambda tree: (find_node(tree_window(OVERVIEW, 1), id=ROW_BUTTON) or {"rect": first})["rect"][1] >
                   first[1], 20) is not None, "Down selects key frame 2's row")
    click_node(find_node(tree_window(OVERVIEW), id=ADD_EVENT))
    settle()
    xdotool("key", "Down")
    xdotool("key", "Return")
    if check(tree_window("Sound", timeout=20) is not None, "+ event's Start Sound... opens the Sound dialog"):
        settle()
        click_node(find_node(tree_window("Sound"), id=SOUND_SELECT))
        if check(tree_window("Sound (mp3, wav)", timeout=20) is not None, "its \"...\" asks for the file"):
            settle()
            xdotool("type", "--delay", "5", layer2)
            xdotool("key", "Return")
            wait_for(lambda tree: (find_node(tree_window("Sound", 1), id=SOUND_FILE) or {}).get("text") ==
                     os.path.basename(layer2), 20)
            info = (find_node(tree_window("Sound", 1), id=SOUND_INFO) or {}).get("text")
            check(info == "  0.0 s,  0.0 kHz", f"a Layer II file measures no length and no rate ({info!r})")
        click_node(find_node(tree_window("Sound"), id=SOUND_SELECT))
        if check(tree_window("Sound (mp3, wav)", timeout=20) is not None, "its \"...\" asks for the file"):
            settle()
            xdotool("type", "--delay", "5", mp3)
            xdotool("key", "Return")
            chosen = wait_for(lambda tree: (find_node(tree_window("Sound", 1), id=SOUND_FILE) or {}).get("text") == MP3_NAME
                              and find_node(tree_window("Sound", 1), id=STREAM).get("enabled"), 20)
            info = (find_node(tree_window("Sound", 1), id=SOUND_INFO) or {}).get("text")
            # 41 frames of 192 kbit/s (the encoder's Info frame counts too): 1.07 s.
            check(info == "  1.1 s, 44.1 kHz", f"the dialog shows the MP3 file's length and rate ({info!r})")
            if check(chosen is not None, "the dialog shows the MP3 file, which may stream"):
                click_node(find_node(tree_window("Sound"), id=STREAM))
                settle()
        click_node(find_node(tree_window("Sound"), id=2))
        check(wait_for(lambda tree: not any(w["title"] == "Sound" for w in tree["windows"]), 20) is not None,
              "OK closes the Sound dialog")
    xdotool("key", "Escape")
    check(wait_for(lambda tree: not any(w["title"] == OVERVIEW for w in tree["windows"]), 20) is not None,
          "Escape closes the overview")
check(save_by_keys(document), "Ctrl+S saves the overview's sound")


# The Movie Overview lists each key frame's Sounds group closed; View All
# Sounds opens them on the sound's name, and the groups keep that when it
# is pressed off again.
xdotool("key", "alt+F3")
if check(tree_window("Movie Overview", 20) is not None, "Alt+F3 opens the Movie Overview"):
    settle()
    closed = [("Key frame 1", "3"), ("Sounds", "4"), ("Objects", "4")]
    rows = overview_rows()
    check(rows[3:6] == closed and ("Sounds", "4") in rows[9:] and not any(d == "5" and "." in n for n, d in rows),
          f"the key frames' Sounds groups show closed ({rows})")
    opened = [("Key frame 1", "3"), ("Sounds", "4"), (WAV_NAME, "5"), ("Objects", "4")]
    for what in ("View All Sounds opens every Sounds group", "pressed off, the groups stay open"):
        click_node(find_node(tree_window("Movie Overview"), id=1612))
        settle()
        rows = overview_rows()
        check(rows[3:7] == opened and rows[-3:] == [("Sounds", "4"), (MP3_NAME, "5"), ("Objects", "4")],
              f"{what} ({rows})")
close_without_saving(program, window)
key_frames = open(document, encoding="latin-1").read().split("\n$kf$\n")[1:]
check(len(key_frames) >= 2 and "\n$ss$\n1\n" in key_frames[1] and "\n$fs$\n1\n" in key_frames[1],
      "key frame 2 streams the movie's second sound")

movie = os.path.join(WORK, "steps.swf")
run = subprocess.run([PELLWICK, "export", document, "--swf", "-o", movie], env=ENV, capture_output=True, text=True,
                     timeout=120)
check(run.returncode == 0, f"the SWF export succeeds {run.stderr[-300:]}")
parsed = subprocess.run(["node", SWF_PARSE, movie], capture_output=True, text=True, timeout=120)
tags = json.loads(parsed.stdout)["tags"] if parsed.returncode == 0 else []
defined = [t for t in tags if t["type"] == "DefineSound"]
starts = []
for tag in tags:
    if tag["type"] == "ShowFrame":
        break
    if tag["type"] == "StartSound":
        starts.append(tag)
print("sound tags:", [{k: v for k, v in t.items() if k != "data"} for t in defined + starts])
check(len(defined) == 1 and (defined[0].get("format"), defined[0].get("soundType"), defined[0].get("sampleCount")) ==
      (1, 1, 22050), "the movie defines the WAV sound as stereo ADPCM of its 22050 samples")
check(len(starts) == 1 and defined and starts[0].get("soundId") == defined[0].get("id") and
      starts[0].get("soundInfo", {}).get("loopCount") == 2, "frame 1 starts it to play twice")
check(sum(t["type"] == "SoundStreamHead" for t in tags) == 1 and sum(t["type"] == "SoundStreamBlock" for t in tags) > 0,
      "key frame 2's MP3 sound streams")

for kind in ("avi", "mp4"):
    video = os.path.join(WORK, "steps." + kind)
    run = subprocess.run([PELLWICK, "export", document, "--" + kind, video], env=ENV, capture_output=True, text=True,
                         timeout=300)
    check(run.returncode == 0, f"the {kind.upper()} export succeeds {run.stderr[-300:]}")
    probe = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "a", "-show_entries",
                            "stream=codec_type,sample_rate,channels", "-of", "json", video],
                           capture_output=True, text=True, timeout=60)
    streams = json.loads(probe.stdout or "{}").get("streams", [])
    check(streams == [{"codec_type": "audio", "sample_rate": "44100", "channels": 2}],
          f"ffprobe reads a stereo sound track in the {kind.upper()} file ({streams})")
track = subprocess.run(["ffmpeg", "-v", "error", "-i", os.path.join(WORK, "steps.avi"), "-map", "0:a", "-f", "s16le",
                        "-"], capture_output=True, timeout=60).stdout
source = subprocess.run(["ffmpeg", "-v", "error", "-i", wav, "-f", "s16le", "-"], capture_output=True,
                        timeout=60).stdout
# Key frame 2 (frame 6 at 16 frames a second) starts the MP3 sound.
before = 5 * 44100 // 16 * 4
check(len(track) > before and track[:before] == (source * 2)[:before],
      f"the AVI sound track plays the WAV file from the first frame ({len(track) // 4} samples)")

# Key frame 2 given the WAV sound as a second one: the Movie Overview
# lists only its first sound, the MP3.
text = open(document, encoding="latin-1").read()
head, _, rest = text.partition("\n$kf$\n")
second = rest.find("\n$kf$\n")
both = os.path.join(WORK, "two-sounds.zev")
with open(both, "w", encoding="latin-1", newline="") as out:
    out.write(head + "\n$kf$\n" + rest[:second] + rest[second:].replace("\n$fs$\n1\n", "\n$fs$\n1\n$fs$\n0\n", 1))
program = Program(both)
window = find_window("two-sounds.zev - Pellwick", timeout=30)
xdotool("key", "alt+F3")
if check(tree_window("Movie Overview", 20) is not None, "Alt+F3 opens the Movie Overview of two-sounds.zev"):
    click_node(find_node(tree_window("Movie Overview"), id=1612))
    rows = wait_for(lambda t: (lambda r: r if (WAV_NAME, "5") in r else None)(overview_rows()), 10)
    check(rows is not None and rows[-3:] == [("Sounds", "4"), (MP3_NAME, "5"), ("Objects", "4")] and
          rows.count((WAV_NAME, "5")) == 1, f"key frame 2 with two sounds lists its first only ({rows})")
close_without_saving(program, window)

# The WAV file gone: opening the document asks for it; Cancel leaves key
# frame 1 without its sound.
os.rename(wav, wav + ".gone")
program = Program(document)
asked = tree_window("Cannot Find File", timeout=30, what="the document asks for the missing sound")
check(asked is not None and any("Can't find sound file  " in (n.get("text") or "")
                                for n in find_nodes(asked)), "the missing sound file is asked for by name")
settle()
xdotool("key", "Escape")
window = find_window("steps.zev - Pellwick", timeout=30)
if check(window is not None, "Cancel opens the document") and sound_page():
    check(not field(SOUND_FILE), f"key frame 1 plays no sound ({field(SOUND_FILE)!r})")
    close_dialog()
close_without_saving(program, window)
finish()
