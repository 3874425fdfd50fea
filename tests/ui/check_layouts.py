#!/usr/bin/env python3
"""The palettes' and list windows' dialogs laid out by `pellwick dialog ID
--layout`: no text a control draws is wider than the control, and no two
controls overlap (a group box or a frame may hold others; a picture button
shows no text).

Usage: check_layouts.py PELLWICK [--own-class] ID...
With --own-class it checks only that a class of the program's own runs each
dialog (the class `pellwick dialog ID --show` runs).
"""
import json
import subprocess
import sys
import tempfile

BS_TYPEMASK, BS_GROUPBOX, BS_OWNERDRAW, BS_BITMAP, BS_MULTILINE = 0x0F, 0x07, 0x0B, 0x80, 0x2000
BS_CHECKS = {0x02, 0x03, 0x04, 0x05, 0x06, 0x09}  # check boxes and radio buttons
SS_TYPEMASK, SS_LEFT_TYPES = 0x1F, {0x00, 0x01, 0x02, 0x0C}  # left, centre, right, left without wrap
SS_FRAMES = {0x07, 0x08, 0x09, 0x12}  # black, grey, white and etched frames
CHECK_BOX = 13 + 4  # the box and the gap before the text

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)
    return condition


def text_room(control):
    """The width a control gives its text, or None when it draws none."""
    left, top, right, bottom = control["rect"]
    style, cls, text = control["style"], control["class"], control["text"]
    if not control["visible"] or not text:
        return None
    if cls == "Button":
        kind = style & BS_TYPEMASK
        if kind == BS_OWNERDRAW or style & BS_BITMAP:
            return None
        if kind == BS_GROUPBOX:
            return right - left - 10
        if kind in BS_CHECKS:
            # A multi-line box wraps its text on the lines its height holds.
            lines = max(1, (bottom - top) // 13) if style & BS_MULTILINE else 1
            return (right - left - CHECK_BOX) * lines
        return right - left - 4
    if cls == "Static" and (style & SS_TYPEMASK) in SS_LEFT_TYPES:
        # A label that wraps has the lines its height holds.
        lines = max(1, (bottom - top) // 13) if (style & SS_TYPEMASK) != 0x0C else 1
        return (right - left) * lines
    return None


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def holds(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def holds_or_captions(group, other):
    g, o = group["rect"], other["rect"]
    if holds(g, o) and o[1] > g[1] + 6:
        return True
    caption = other["class"] == "Button" and other["style"] & BS_TYPEMASK in BS_CHECKS
    return caption and g[0] <= o[0] and o[2] <= g[2] and o[1] <= g[1] + 6 and o[3] <= g[3]


def is_group(control):
    return control["class"] == "Button" and control["style"] & BS_TYPEMASK == BS_GROUPBOX


def is_frame(control):
    return control["class"] == "Static" and control["style"] & SS_TYPEMASK in SS_FRAMES


pellwick, ids = sys.argv[1], sys.argv[2:]
own_class = "--own-class" in ids
ids = [i for i in ids if i != "--own-class"]
with tempfile.TemporaryDirectory() as folder:
    for dialog in ids:
        out = subprocess.run([pellwick, "dialog", dialog, "--dpi", "96", "--layout", "-o", f"{folder}/{dialog}.png"],
                             capture_output=True, text=True, timeout=60)
        if not check(out.returncode == 0, f"dialog {dialog} lays out ({out.stderr.strip()})"):
            continue
        layout = json.loads(out.stdout)
        if own_class:
            check(layout["ownClass"], f"dialog {dialog} runs its own class")
            continue
        controls = [c for c in layout["controls"] if c["visible"]]
        cut = []
        for c in controls:
            room = text_room(c)
            if room is not None and c["textWidth"] > room:
                cut.append(f'{c["id"]} "{c["text"]}" {c["textWidth"]} > {room}')
        check(not cut, f"dialog {dialog}: every text fits its control {cut}")
        crossed = []
        for i, a in enumerate(controls):
            for b in controls[i + 1:]:
                ra, rb = a["rect"], b["rect"]
                if not overlaps(ra, rb):
                    continue
                # A group box frames the controls inside it; on its caption line
                # only a check box standing for its caption (drawn over the line).
                if is_group(a) and holds_or_captions(a, b):
                    continue
                if is_group(b) and holds_or_captions(b, a):
                    continue
                # A frame drawn round a control.
                if (is_frame(a) and holds(ra, rb)) or (is_frame(b) and holds(rb, ra)):
                    continue
                crossed.append(f'{a["id"]} {ra} / {b["id"]} {rb}')
        check(not crossed, f"dialog {dialog}: no two controls overlap {crossed}")
if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
