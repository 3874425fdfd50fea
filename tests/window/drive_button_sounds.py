#!/usr/bin/env python3
"""A button's sounds heard from the internal player, through SDL's disk
audio driver (the device writes what it plays to a file).

SOUND_BUTTON.zev holds a circle made a button; the walk gives the button an
over sound and a down sound (two WAV files of noise). Ctrl+Enter plays the
movie in a loop; the pointer, away from the button at first, moves onto the
circle and about inside it, then, once the over sound has had its time,
presses there; then it leaves and play stops. Cross-correlation of the
device's output with each sound must find the over sound once, and the down
sound once after it: a move inside the button does not enter it again.

Usage: drive_button_sounds.py PELLWICK XVFB_DIR WORK_DIR SOUND_BUTTON.zev
Exit 77 (skipped) when the X server is missing; ffmpeg and NumPy are needed.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
import numpy  # noqa: E402  (window_driver has found it)

PELLWICK, XVFB_DIR, WORK, SOUND_BUTTON = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)
from heard_sounds import decoded, offsets, playing  # noqa: E402
from sound_documents import RATE, make_wav  # noqa: E402

CIRCLE = (200, 120)  # the button's middle on the stage
AWAY = (280, 30)  # a blank place of the stage

over = make_wav(WORK, "over.wav", 21, 0.3)
down = make_wav(WORK, "down.wav", 22, 0.3)
lines = open(SOUND_BUTTON, encoding="latin-1").read().split("\n")
# The main movie's sound list (its first), then the button's two slots.
at = lines.index("$nso$")
sounds = []
for path in (over, down):
    sounds += ["$s$", "$n$", os.path.basename(path), "$fi$", path, "$lk$", "", "$cl$", "", "$bc$", "", "$ex$", "1",
               "$auc$", "0"]
lines[at + 1] = "2"
# The sounds follow the other list counts of the movie record.
counts_end = lines.index("$nfr$", at)
lines[counts_end:counts_end] = sounds
slot = lines.index("$os$")
lines[slot + 1] = "0"
lines[lines.index("$ds$", slot) + 1] = "1"
document = os.path.join(WORK, "button-sounds.zev")
with open(document, "w", encoding="latin-1") as f:
    f.write("\n".join(lines))

out = os.path.join(WORK, "device.raw")
ENV.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=out)
program, window = open_document(document)

origin = first_frame_origin(program, window, document)


def point(stage, dx=0):
    return str(origin[0] + stage[0] + dx), str(origin[1] + stage[1])


def written():
    return os.path.getsize(out) if os.path.exists(out) else 0


def wait_heard(seconds):
    """Until the device has written `seconds` more of sound (it plays in real time)."""
    goal = written() + int(seconds * RATE) * 4
    deadline = time.time() + 30
    while time.time() < deadline and written() < goal:
        time.sleep(0.05)


xdotool("mousemove", *point(AWAY))
settle()
chord(window, "ctrl+Return")
wait_for(lambda tree: playing(tree), 30, "Ctrl+Enter plays")
wait_heard(0.3)
xdotool("mousemove", *point(CIRCLE))
wait_heard(0.1)
# Moves inside the button are no new entry.
for dx in (8, -8, 0):
    xdotool("mousemove", *point(CIRCLE, dx))
    wait_heard(0.05)
wait_heard(0.5)
xdotool("click", "1")
wait_heard(0.6)
xdotool("mousemove", *point(AWAY))
wait_heard(0.2)
chord(window, "ctrl+Return")
wait_for(lambda tree: playing(tree) is False, 30, "a second Ctrl+Enter stops the player")
settle()


# The Movie Overview: the button's Sounds group, then its three states, all
# under the button's row; View All Sounds opens the group on the sounds'
# file names, each with its state.
xdotool("key", "alt+F3")
if check(tree_window("Movie Overview", 20) is not None, "Alt+F3 opens the Movie Overview"):
    settle()
    rows = overview_rows()
    button = rows.index(("btn1", "3")) if ("btn1", "3") in rows else len(rows)
    check(rows[button + 1:button + 3] == [("Sounds", "4"), ("Up State", "4")],
          f"the button's Sounds group shows closed before its states ({rows})")
    click_node(find_node(tree_window("Movie Overview"), id=1612))
    settle()
    rows = overview_rows()
    check(rows[button + 1:button + 5] == [("Sounds", "4"), ("over.wav (over)", "5"), ("down.wav (down)", "5"),
                                          ("Up State", "4")],
          f"View All Sounds shows the button's sounds by name ({rows[button:]})")
# The dependency list (Ctrl+D) names each sound slot of the button: its
# name with " over" and " down".
chord(window, "ctrl+d")
listed = tree_window("Dependencies", timeout=20, what="Ctrl+D opens the dependency list")
table = find_node(listed, id=1427) if listed else None
rows = [(r["label"], *r["value"].split("\t")) for r in (table or {}).get("rows", [])]
check([r for r in rows if r[2].startswith("btn1")] == [("sound", "over.wav", "btn1 over", ""),
                                                       ("sound", "down.wav", "btn1 down", "")],
      f"the dependency list names the button's over and down sounds ({rows})")
if listed:
    xdotool("key", "Escape")
    window_gone("Dependencies")
close_without_saving(program, window)

output = numpy.fromfile(out, dtype="<i2")
output = output[:len(output) // 2 * 2].reshape(-1, 2).astype(numpy.float64)
found = {}
for name, path in (("over", over), ("down", down)):
    places = offsets(output, decoded(path), 2)
    print(name, "sound found at", [(round(i / RATE, 3), round(s, 3)) for i, s in places])
    heard = [i for i, s in places if s > 0.95]
    check(len(heard) == 1, f"the button's {name} sound plays once ({len(heard)})")
    found[name] = heard[0] if heard else None
if found["over"] is not None and found["down"] is not None:
    check(found["down"] - found["over"] > 0.4 * RATE,
          f"the down sound comes with the press, after the over sound "
          f"({(found['down'] - found['over']) / RATE:.3f} s later)")
finish()
