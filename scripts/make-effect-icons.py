#!/usr/bin/env python3
"""Draws the icons of the effect spans of the score's effects page: one strip
of 24 cells of 12 x 11 pixels on white, written as a 24-bit BMP to
resources/images/score_effects.bmp. A cell's place is what the page asks for
(cell 0 fade in, 1 fade out, 2 grow, ...; see CELLS): a kind alone fills its
cell, two or three kinds share it side by side. A span narrower than 14
pixels shows only the first 4 columns of an entrance icon or the last 4 of
an exit icon, so each picture reads from that edge.
Run again after changing a picture; `--preview FILE.ppm` also writes the
strip eight times enlarged for looking at."""
import os
import sys

from bmp24 import write_bmp, write_preview

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "images", "score_effects.bmp")
W, H, COUNT = 12, 11, 24

WHITE = (255, 255, 255)
GREEN = (40, 150, 60)
BLUE = (40, 100, 210)
ORANGE = (230, 120, 20)
PURPLE = (140, 70, 180)


def fade_shade(t):
    v = round(215 - 175 * t)
    return (v, v, v)


def fade(px, x0, w, rising):
    """Grey bars that grow (fade in) or fall (fade out) across the box, darker as they grow."""
    for i in range(w):
        t = i / max(1, w - 1) if rising else 1 - i / max(1, w - 1)
        height = 1 + round(8 * t)
        for y in range(9 - height + 1, 10):
            px[y][x0 + i] = fade_shade(t)


def wedge(px, x0, w, opening):
    """A filled wedge from a point to the full height: grow opens to the right, shrink to the left."""
    for i in range(w):
        t = i / max(1, w - 1) if opening else 1 - i / max(1, w - 1)
        half = round(4 * t)
        for y in range(5 - half, 5 + half + 1):
            px[y][x0 + i] = GREEN


def zoom(px, x0, w, inward):
    """A square with a plus (zoom in) or a minus (zoom out) in it."""
    size = min(w, 9)
    left, top = x0 + (w - size) // 2, 5 - size // 2
    right, bottom = left + size - 1, top + size - 1
    for x in range(left, right + 1):
        px[top][x] = px[bottom][x] = BLUE
    for y in range(top, bottom + 1):
        px[y][left] = px[y][right] = BLUE
    cx, cy = (left + right) // 2, (top + bottom) // 2
    reach = max(0, size // 2 - 2)
    for d in range(-reach, reach + 1):
        px[cy][cx + d] = BLUE
        if inward:
            px[cy + d][cx] = BLUE


def circle_points(x0, w):
    r = min(w, 9) / 2 - 0.5
    cx, cy = x0 + (w - 1) / 2, 5
    out = []
    for y in range(H):
        for x in range(x0, x0 + w):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if abs(d - r) < 0.6:
                out.append((x, y))
    return out, cx, cy


def spin(px, x0, w):
    """A ring with its centre: turning all the time."""
    points, cx, cy = circle_points(x0, w)
    for x, y in points:
        px[y][x] = ORANGE
    px[round(cy)][round(cx)] = ORANGE


def rotate(px, x0, w):
    """A ring open at the top right, with an arrow head: a turn."""
    points, cx, cy = circle_points(x0, w)
    for x, y in points:
        if not (x > cx and y < cy):
            px[y][x] = ORANGE
    tip = (x0 + w - 1, 5)
    px[tip[1]][tip[0]] = ORANGE
    if w > 4:
        px[tip[1] - 1][tip[0] - 1] = px[tip[1] - 1][tip[0]] = ORANGE
        px[tip[1] - 2][tip[0] - 2] = ORANGE


def path(px, x0, w):
    """A wave: the object follows a script or turns in depth."""
    wave = [5, 3, 2, 3, 5, 7, 8, 7]
    for i in range(w):
        y = wave[i % len(wave)]
        px[y][x0 + i] = PURPLE
        px[y + 1][x0 + i] = PURPLE


DRAW = {
    "fade in": lambda px, x, w: fade(px, x, w, True), "fade out": lambda px, x, w: fade(px, x, w, False),
    "grow": lambda px, x, w: wedge(px, x, w, True), "shrink": lambda px, x, w: wedge(px, x, w, False),
    "zoom in": lambda px, x, w: zoom(px, x, w, True), "zoom out": lambda px, x, w: zoom(px, x, w, False),
    "rotate": rotate, "spin": spin, "path": path,
}

# The kinds each cell shows, left to right; an empty cell no span asks for.
CELLS = [
    ["fade in"], ["fade out"], ["grow"], ["shrink"], ["zoom in"], ["zoom out"], ["spin"], [], ["rotate"],
    ["fade in", "grow"], ["fade in", "zoom in"], ["fade out", "shrink"], ["fade out", "zoom out"],
    ["fade in", "rotate"], ["fade out", "rotate"], ["grow", "rotate"], ["shrink", "rotate"],
    ["zoom in", "rotate"], ["zoom out", "rotate"], ["fade in", "grow", "rotate"], ["fade in", "zoom in", "rotate"],
    ["fade out", "shrink", "rotate"], ["fade out", "zoom out", "rotate"], ["path"],
]


def cell(kinds):
    px = [[WHITE] * W for _ in range(H)]
    widths = {1: [12], 2: [6, 6], 3: [4, 4, 4]}.get(len(kinds), [])
    x = 0
    for kind, w in zip(kinds, widths):
        DRAW[kind](px, x, w)
        x += w
    return px


def strip():
    assert len(CELLS) == COUNT
    cells = [cell(kinds) for kinds in CELLS]
    return [[cells[x // W][y][x % W] for x in range(W * COUNT)] for y in range(H)]


rows = strip()
write_bmp(OUT, rows)
if len(sys.argv) == 3 and sys.argv[1] == "--preview":
    write_preview(sys.argv[2], rows)
