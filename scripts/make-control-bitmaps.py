#!/usr/bin/env python3
"""Draws the small pictures the object trees show after an item's label and
writes them as 24-bit BMP files into resources/images:
tree_lock.bmp (locked), tree_masked.bmp (masked by a mask above it),
tree_mask.bmp (a mask), tree_tick.bmp (selected on the stage).
Each is 11 x 11 pixels on white; run again after changing a picture."""
import os

from bmp24 import write_bmp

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


for name, rows in PICTURES.items():
    write_bmp(os.path.join(OUT, name), [[COLOURS[ch] for ch in row] for row in rows])
