#!/usr/bin/env python3
"""A justified three-line text exported as static text: Ruffle must show
each word where the program's own movie picture (`render --movie`) has it,
the first line spread to the widest line's end and the last one not. Each
further document is checked the same way, in the same browser.

Usage: justified_in_ruffle.py PELLWICK RUFFLE_RUN DOCUMENT WORK_DIR [DOCUMENT...]
Needs node, ImageMagick and the clients of tests/clients: a missing one
fails the test.
"""
import json
import os
import shutil
import subprocess
import sys

PELLWICK, RUFFLE_RUN, DOCUMENT, WORK = sys.argv[1:5]
DOCUMENTS = [DOCUMENT, *sys.argv[5:]]
for tool in ("node", "convert", "identify"):
    if not shutil.which(tool):
        sys.exit(f"FAIL {tool} is missing (scripts/packages.txt)")
shutil.rmtree(WORK, ignore_errors=True)
os.makedirs(WORK)


def words(picture):
    """The left ends of the words of each line of dark pixels, in pixels."""
    size = subprocess.run(["identify", "-format", "%w %h", picture], capture_output=True, text=True, check=True)
    width, height = map(int, size.stdout.split())
    grey = subprocess.run(["convert", picture, "-colorspace", "gray", "-depth", "8", "gray:-"],
                          capture_output=True, check=True).stdout
    dark = [[grey[y * width + x] < 128 for x in range(width)] for y in range(height)]
    lines, y = [], 0
    while y < height:
        if not any(dark[y]):
            y += 1
            continue
        top = y
        while y < height and any(dark[y]):
            y += 1
        columns = [x for x in range(width) if any(dark[r][x] for r in range(top, y))]
        # A gap of more than 6 pixels starts a word; the letters of a word stand closer.
        lines.append([x for i, x in enumerate(columns) if i == 0 or x - columns[i - 1] > 6])
    return lines


env = dict(os.environ)
entries = []
for n, document in enumerate(DOCUMENTS):
    stage = os.path.join(WORK, f"stage{n}.png")
    movie = os.path.join(WORK, f"justified{n}.swf")
    for args in (["render", document, "--movie", "-o", stage], ["export", document, "--swf", "-o", movie]):
        run = subprocess.run([PELLWICK, *args], capture_output=True, text=True, timeout=120, env=env)
        if run.returncode != 0:
            sys.exit(f"FAIL pellwick {args[0]} {document}: {run.stderr[-300:]}")
    entries.append((document, stage, movie, os.path.join(WORK, f"ruffle{n}.png")))
batch = os.path.join(WORK, "batch.json")
with open(batch, "w") as f:
    json.dump([{"swf": movie, "frames": 1, "screenshot": shot} for _, _, movie, shot in entries], f)
run = subprocess.run(["node", RUFFLE_RUN, "--batch", batch], capture_output=True, text=True, timeout=300)
failed = False
for document, stage, _, shot in entries:
    if not os.path.exists(shot):
        sys.exit(f"FAIL Ruffle made no picture of {document}: {run.stderr[-300:]}")
    ours, theirs = words(stage), words(shot)
    print(os.path.basename(document))
    print("stage ", ours)
    print("Ruffle", theirs)
    same = len(ours) == 3 and len(theirs) == 3 and all(
        len(a) == len(b) and all(abs(p - q) <= 2 for p, q in zip(a, b)) for a, b in zip(ours, theirs))
    print(("ok   " if same else "FAIL ") + "Ruffle shows every word where the stage's movie picture has it")
    failed = failed or not same
sys.exit(1 if failed else 0)
