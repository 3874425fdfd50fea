#!/usr/bin/env python3
"""Draws the small pictures the object trees show after an item's label and
writes them as 24-bit BMP files into resources/images:
tree_lock.bmp (locked), tree_masked.bmp (masked by a mask above it),
tree_mask.bmp (a mask), tree_tick.bmp (selected on the stage).
Each is 11 x 11 pixels on white; run again after changing a picture."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "images")

PICTURES = {
    # '#': dark ink, 'o': accent, '.': white
    "tree_lock.bmp": [
        "...........",
        "...#####...",
        "..#.....#..",
        "..#.....#..",
        "..#.....#..",
        ".#########.",
        ".#ooooooo#.",
        ".#ooo#ooo#.",
        ".#ooo#ooo#.",
        ".#ooooooo#.",
        ".#########.",
    ],
    "tree_masked.bmp": [
        "...........",
        ".#########.",
        ".#.......#.",
        ".#.ooooo.#.",
        ".#.ooooo.#.",
        ".#.ooooo.#.",
        ".#.ooooo.#.",
        ".#.ooooo.#.",
        ".#.......#.",
        ".#########.",
        "...........",
    ],
    "tree_mask.bmp": [
        "...........",
        ".#########.",
        ".#########.",
        ".###...###.",
        ".##.....##.",
        ".##.....##.",
        ".##.....##.",
        ".###...###.",
        ".#########.",
        ".#########.",
        "...........",
    ],
    "tree_tick.bmp": [
        "...........",
        ".........#.",
        "........##.",
        ".......##..",
        "......##...",
        ".#...##....",
        ".##.##.....",
        "..###......",
        "...#.......",
        "...........",
        "...........",
    ],
}
COLOURS = {"#": (0x20, 0x20, 0x20), "o": (0x30, 0x80, 0xE0), ".": (0xFF, 0xFF, 0xFF)}


def write_bmp(path, rows):
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for ch in row:
            r, g, b = COLOURS[ch]
            line += bytes((b, g, r))
        pixels += line + b"\0" * (stride - len(line))
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", 14 + len(header) + len(pixels), 0, 0, 14 + len(header)))
        f.write(header + pixels)


for name, rows in PICTURES.items():
    write_bmp(os.path.join(OUT, name), rows)
