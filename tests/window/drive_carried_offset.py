#!/usr/bin/env python3
"""Objects copied in the main movie and pasted inside a clip keep their place
on the screen: the clip's timeline shows its origin at the centre of the
main movie's frame, so each pasted object's translation is its main movie
one less that centre. A copy whose definitions all carry one level comes
into the next run with the levels given again, strictly rising, and its
objects show the definitions it brought.

Usage: drive_carried_offset.py PELLWICK XVFB_DIR WORK_DIR
"""
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
STEPS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data", "window", "steps.zev")
CONFIG = start(PELLWICK, XVFB_DIR, WORK, tools=[("xclip", "xclip")])


def places(text):
    """The translation of each object record: the pair after its group parent."""
    return [(float(x), float(y)) for x, y in re.findall(r"\n\$gp\$\n\S+\n\$x\$\n(\S+)\n\$y\$\n(\S+)\n", text)]


def keys(*sequence):
    for key in sequence:
        xdotool("key", key)
        settle(0.6)


document = os.path.join(WORK, "offset.zev")
shutil.copy(STEPS, document)
first_frame = open(STEPS, encoding="latin-1").read().replace("\r\n", "\n").split("\n$kf$\n")[1]
copied = places(first_frame)
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
settle(1.5)
# The first key frame's objects are copied, then made a clip (Objects >
# Convert to Movie Clip, the menu's last entry) and Ctrl+F enters it.
keys("ctrl+a", "ctrl+c", "ctrl+a", "F10", "Right", "Right", "Right", "Up", "Return")
keys("ctrl+f")
pasting = (menu_entry(read_tree(), "Edit", "Paste Objects") or {}).get("enabled")
check(pasting is True, f"inside the clip the copied objects can be pasted ({pasting})")
keys("ctrl+v")
xdotool("key", "alt+F4")
if check(find_window("Pellwick", timeout=15) is not None, "closing after the paste asks to save it"):
    xdotool("key", "Return")
code, err = program.end()
check(code == 0, f"the run ends with 0 ({code}) {err.strip()[-300:]}")
text = open(document, encoding="latin-1").read().replace("\r\n", "\n")
clip = text[text.find("\n$mc$\n"):text.find("\n$mce$\n")]
pasted = places(clip)[len(copied):]
moved = [(x - 304, y - 203) for x, y in copied]
check(len(copied) == 3 and pasted == moved,
      f"each pasted object lies 304, 203 left of and above its copy ({moved}, {pasted})")

# The copy left for the next run, its three definitions made one level.
left = os.path.join(WORK, "data", "pellwick", "editbuffer.zev")
with open(left, newline="", encoding="latin-1") as f:
    copy = f.read()
with open(left, "w", newline="", encoding="latin-1") as f:
    f.write(re.sub(r"\r\n\$l\$\r\n\d+\r\n", "\r\n$l$\r\n5\r\n", copy))
shutil.copy(STEPS, document)
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
settle(1.5)
keys("ctrl+v")
check(save_by_keys(document), "Ctrl+S saves the pasted copy")
close_without_saving(program, window)
# The copy's own indexes count from the definitions it brought: its
# objects show those, not the document's.
text = open(document, encoding="latin-1").read().replace("\r\n", "\n")
shown = [int(n) for n in re.findall(r"\n\$p\$\n(-?\d+)\n\$gp\$\n", text.split("\n$kf$\n")[1])]
check(shown == list(range(6)), f"the first key frame's six objects show definitions 0 to 5 ({shown})")
levels = [int(n) for n in re.findall(r"\n\$l\$\n(-?\d+)\n", open(document, encoding="latin-1").read())]
check(levels == list(range(6)), f"the document's and the copy's definitions stand at levels 0 to 5 ({levels})")
finish()
