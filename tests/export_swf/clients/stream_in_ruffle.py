#!/usr/bin/env python3
"""A streamed MP3 sound across a 100-frame movie, exported by the program:
swf-parser must read one SoundStreamHead and then one SoundStreamBlock in
every frame, and Ruffle must play the movie to its end without an error.

Usage: stream_in_ruffle.py PELLWICK SWF_PARSE RUFFLE_RUN WORK_DIR
Needs ffmpeg, node and the clients of tests/clients (the test setup
installs them): a missing one fails the test.
"""
import json
import os
import random
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "window"))
from sound_documents import make_mp3, write_document  # noqa: E402

PELLWICK, SWF_PARSE, RUFFLE_RUN, WORK = sys.argv[1:5]
for tool in ("ffmpeg", "node"):
    if not shutil.which(tool):
        sys.exit(f"FAIL {tool} is missing (scripts/packages.txt)")
shutil.rmtree(WORK, ignore_errors=True)
os.makedirs(WORK)
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


# 100 frames at 12 frames a second last 8.3 s; the sound is longer, so the
# movie's end cuts it.
mp3 = make_mp3(WORK, "stream.mp3", 5, 9)
# Key frame 1 and its 98 in-between frames, then the last key frame.
document = write_document(os.path.join(WORK, "stream.zev"), 12, [mp3], [(98, 0, 0, True), (-1, None, 0, False)])
movie = os.path.join(WORK, "stream.swf")
run = subprocess.run([PELLWICK, "export", document, "--swf", "-o", movie], capture_output=True, text=True, timeout=120)
check(run.returncode == 0, f"the export succeeds {run.stderr[-400:]}")

parsed = subprocess.run(["node", SWF_PARSE, movie], capture_output=True, text=True, timeout=120)
check(parsed.returncode == 0, f"swf-parser reads the movie {parsed.stderr[-400:]}")
tags = json.loads(parsed.stdout)["tags"] if parsed.returncode == 0 else []
blocks, frame, heads, head_first, counts = [0], 0, 0, True, []
for tag in tags:
    kind = tag.get("type")
    if kind == "SoundStreamHead":
        heads += 1
        head_first = head_first and blocks == [0]
        check((tag["streamFormat"], tag["streamSoundRate"], tag["streamSoundType"], tag["streamSampleCount"]) ==
              (2, 44000, 1, 44100 // 12), f"the head declares stereo MP3 at 44.1 kHz, 3675 samples a frame {tag}")
    elif kind == "SoundStreamBlock":
        blocks[-1] += 1
        data = bytes.fromhex(tag["data"])
        counts.append((int.from_bytes(data[0:2], "little"), int.from_bytes(data[2:4], "little", signed=True)))
    elif kind == "ShowFrame":
        blocks.append(0)
blocks = blocks[:-1]
check(heads == 1 and head_first, f"one SoundStreamHead, before the first block ({heads})")
check(len(blocks) == 100 and all(b == 1 for b in blocks), f"one block in each of the 100 frames ({blocks})")
# Each block carries the whole MP3 frames due by its frame's end and says how
# far the samples written so far lag behind its frame's start.
expected, due, written = [], 0, 0
for f in range(100):
    seek, due = due - written, due + 44100 // 12
    n = (due - written) // 1152
    expected.append((n * 1152, seek))
    written += n * 1152
check(counts == expected, f"sample counts and seeks follow the frames ({counts[:6]} ... against {expected[:6]} ...)")

played = subprocess.run(["node", RUFFLE_RUN, "--swf", movie, "--frames", "100"], capture_output=True, text=True,
                        timeout=300)
report = {}
try:
    report = json.loads(played.stdout)
except ValueError:
    pass
check(played.returncode == 0 and report.get("ok") is True and not report.get("errors"),
      f"Ruffle plays the 100 frames without an error {report.get('errors')} {played.stderr[-400:]}")

# Bytes named .mp3 that hold frame headers only by chance are no sound to
# stream: the export stops with the reason and leaves the movie as it was.
noise = os.path.join(WORK, "noise.mp3")
with open(noise, "wb") as f:
    f.write(random.Random(5).randbytes(200000))
document = write_document(os.path.join(WORK, "noise.zev"), 12, [noise], [(98, 0, 0, True), (-1, None, 0, False)])
with open(movie, "rb") as f:
    before = f.read()
run = subprocess.run([PELLWICK, "export", document, "--swf", "-o", movie], capture_output=True, text=True, timeout=120)
check(run.returncode == 1 and f"Can't read sound file {noise}: it holds no MP3 audio" in run.stderr,
      f"a stream of other bytes stops the export with its reason ({run.returncode}: {run.stderr[-400:]})")
with open(movie, "rb") as f:
    check(f.read() == before, "the movie written before is left as it was")
if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
