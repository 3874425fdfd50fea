#!/usr/bin/env python3
"""Draws the object-kind icons of the score's name column: one strip of 34
cells of 10 x 11 pixels on white, written as a 24-bit BMP to
resources/images/score_kinds.bmp. A cell's place is the one the score asks
for (see CELLS: cell 0 a button, 1 a text, ... 7 an object under a mask, 8 a
mask); the places no object asks for stay white.
Run again after changing a picture; `--preview FILE.ppm` also writes the
strip eight times enlarged for looking at."""
import os
import sys

from bmp24 import write_bmp, write_preview

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "images", "score_kinds.bmp")
W, H, COUNT = 10, 11, 34

WHITE = (255, 255, 255)
DARK = (60, 60, 60)
GREY = (150, 150, 150)
LIGHT = (210, 210, 210)
BLUE = (40, 100, 210)
GREEN = (40, 150, 60)
RED = (200, 50, 40)
ORANGE = (230, 120, 20)
PURPLE = (140, 70, 180)
YELLOW = (235, 190, 30)


class Cell:
    def __init__(self):
        self.px = [[WHITE] * W for _ in range(H)]

    def dot(self, x, y, c):
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = c

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)

    def box(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.dot(x, y0, c), self.dot(x, y1, c)
        for y in range(y0, y1 + 1):
            self.dot(x0, y, c), self.dot(x1, y, c)

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.dot(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)

    def ring(self, cx, cy, r, c):
        for y in range(H):
            for x in range(W):
                if abs(((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 - r) < 0.55:
                    self.dot(x, y, c)


def button(c):  # a raised key with its label line
    c.fill(1, 3, 8, 8, LIGHT); c.box(0, 2, 9, 9, DARK); c.line(1, 9, 9, 9, GREY); c.line(3, 5, 6, 5, DARK)


def text(c):  # a capital T
    c.line(1, 1, 8, 1, DARK); c.line(1, 2, 1, 2, DARK); c.line(8, 2, 8, 2, DARK); c.line(4, 1, 4, 9, DARK)
    c.line(5, 1, 5, 9, DARK); c.line(3, 9, 6, 9, DARK)


def picture(c):  # a framed landscape: a shape filled with an image
    c.box(0, 1, 9, 9, DARK); c.fill(1, 2, 8, 8, (180, 215, 245)); c.dot(6, 3, YELLOW); c.dot(7, 3, YELLOW)
    c.line(1, 8, 4, 5, GREEN); c.line(4, 5, 8, 8, GREEN); c.fill(2, 8, 7, 8, GREEN)


def film(c, mark=None):  # a strip of film with its holes
    c.fill(0, 1, 9, 9, DARK)
    for x in (1, 4, 7):
        c.fill(x, 2, x + 1, 2, WHITE); c.fill(x, 8, x + 1, 8, WHITE)
    c.fill(1, 4, 8, 6, LIGHT)
    if mark:
        mark(c)


def clip(c):
    film(c)


def swf(c):  # film with a play mark
    film(c, lambda c: (c.line(3, 4, 3, 6, RED), c.line(4, 4, 4, 6, RED), c.dot(5, 5, RED)))


def video(c):  # a camera
    c.fill(0, 3, 6, 8, DARK); c.line(7, 5, 9, 3, DARK); c.line(7, 6, 9, 8, DARK); c.line(9, 3, 9, 8, DARK)
    c.fill(8, 5, 8, 6, DARK); c.dot(2, 5, RED)


def text_field(c):  # a box with a typing cursor
    c.box(0, 2, 9, 9, DARK); c.line(4, 3, 4, 8, BLUE); c.dot(3, 3, BLUE); c.dot(5, 3, BLUE); c.dot(3, 8, BLUE)
    c.dot(5, 8, BLUE)


def under_mask(c):  # half covered by a dark sheet
    c.box(0, 1, 9, 9, GREY); c.fill(1, 2, 8, 8, (180, 215, 245)); c.fill(0, 1, 4, 9, DARK)


def mask(c):  # a dark sheet with a window cut in it
    c.fill(0, 1, 9, 9, DARK); c.fill(3, 4, 6, 6, WHITE)


def scroll_bar(c):
    c.box(3, 0, 6, 10, DARK); c.dot(4, 1, DARK); c.dot(5, 1, DARK); c.dot(4, 9, DARK); c.dot(5, 9, DARK)
    c.fill(4, 4, 5, 6, BLUE)


def push_button(c):  # a wide rounded key
    c.fill(1, 3, 8, 7, (200, 220, 250)); c.box(0, 2, 9, 8, BLUE); c.line(3, 5, 6, 5, BLUE)


def check_box(c):
    c.box(0, 1, 8, 9, DARK); c.line(2, 5, 3, 7, GREEN); c.line(3, 7, 7, 2, GREEN)


def list_box(c):
    c.box(0, 0, 9, 10, DARK)
    for y in (2, 5, 8):
        c.line(2, y, 7, y, GREY)
    c.fill(1, 4, 8, 6, (200, 220, 250)); c.line(2, 5, 7, 5, BLUE)


def combo_box(c):
    c.box(0, 3, 9, 8, DARK); c.line(2, 5, 4, 5, GREY); c.line(6, 5, 8, 5, DARK); c.dot(7, 6, DARK)


def scroll_pane(c):
    c.box(0, 0, 9, 10, DARK); c.line(7, 1, 7, 9, DARK); c.fill(8, 3, 8, 5, BLUE)
    for y in (3, 6):
        c.line(2, y, 5, y, GREY)


def slider(c):
    c.line(0, 6, 9, 6, DARK); c.fill(5, 3, 6, 9, BLUE); c.dot(1, 7, GREY); c.dot(8, 7, GREY)


def slide_show(c):  # three sheets one over another
    c.box(3, 0, 9, 5, GREY); c.box(1, 2, 7, 7, GREY); c.fill(0, 4, 6, 10, (180, 215, 245)); c.box(0, 4, 6, 10, DARK)


def media_player(c):  # a play mark over a progress bar
    c.line(2, 1, 2, 7, DARK); c.line(2, 1, 7, 4, DARK); c.line(2, 7, 7, 4, DARK); c.fill(3, 3, 4, 5, DARK)
    c.line(0, 9, 9, 9, GREY); c.line(0, 9, 4, 9, BLUE)


def colour_picker(c):  # four colour swatches
    c.fill(0, 1, 4, 5, RED); c.fill(5, 1, 9, 5, GREEN); c.fill(0, 6, 4, 10, BLUE); c.fill(5, 6, 9, 10, YELLOW)


def date_chooser(c):  # a calendar page
    c.box(0, 1, 9, 10, DARK); c.fill(1, 2, 8, 3, RED)
    for y in (5, 7, 9):
        for x in (2, 4, 6, 8):
            c.dot(x, y, GREY)
    c.dot(4, 7, DARK)


def knob(c):
    c.ring(4.5, 5.5, 4, DARK); c.line(5, 5, 7, 3, RED)


def rich_text(c):  # an A over lines of text
    c.line(0, 6, 2, 0, DARK); c.line(2, 0, 4, 6, DARK); c.line(1, 4, 3, 4, DARK)
    c.line(6, 2, 9, 2, GREY); c.line(6, 4, 9, 4, GREY); c.line(0, 8, 9, 8, GREY); c.line(0, 10, 6, 10, GREY)


def spectrum(c):  # bars of a level meter
    for x, top in ((0, 6), (2, 3), (4, 1), (6, 4), (8, 7)):
        c.fill(x, top, x, 10, GREEN if top > 3 else ORANGE)


def animated_gif(c):  # two frames, the second with a star
    c.box(0, 0, 6, 6, GREY); c.fill(3, 4, 9, 10, (255, 240, 200)); c.box(3, 4, 9, 10, DARK)
    c.line(6, 5, 6, 9, ORANGE); c.line(4, 7, 8, 7, ORANGE)


def cube(c):  # an object in depth
    c.box(0, 3, 6, 9, DARK); c.line(0, 3, 3, 0, DARK); c.line(3, 0, 9, 0, DARK); c.line(6, 3, 9, 0, DARK)
    c.line(9, 0, 9, 6, DARK); c.line(6, 9, 9, 6, DARK); c.fill(1, 4, 5, 8, (200, 220, 250))


def menu(c):  # a bar with a list hanging from it
    c.fill(0, 0, 9, 2, DARK); c.box(2, 3, 9, 10, GREY)
    for y in (5, 7, 9):
        c.line(3, y, 7, y, BLUE)


def tree_window(c):  # a window whose body holds a branching list
    c.box(0, 0, 9, 10, DARK); c.fill(1, 1, 8, 2, BLUE)
    c.line(2, 4, 2, 9, GREY); c.line(3, 6, 6, 6, GREY); c.line(3, 9, 6, 9, GREY); c.dot(2, 4, DARK)


def div(c):  # angle brackets
    c.line(3, 2, 0, 5, PURPLE); c.line(0, 5, 3, 8, PURPLE); c.line(6, 2, 9, 5, PURPLE); c.line(9, 5, 6, 8, PURPLE)


CELLS = {
    0: button, 1: text, 2: picture, 3: clip, 4: swf, 5: video, 6: text_field, 7: under_mask, 8: mask,
    15: scroll_bar, 16: push_button, 17: check_box, 18: list_box, 19: combo_box, 20: scroll_pane,
    21: slider, 22: slide_show, 23: media_player, 24: colour_picker, 25: date_chooser, 26: knob,
    27: rich_text, 28: spectrum, 29: animated_gif, 30: cube, 31: menu, 32: tree_window, 33: div,
}


def strip():
    cells = []
    for i in range(COUNT):
        c = Cell()
        if i in CELLS:
            CELLS[i](c)
        cells.append(c.px)
    return [[cells[x // W][y][x % W] for x in range(W * COUNT)] for y in range(H)]


rows = strip()
write_bmp(OUT, rows)
if len(sys.argv) == 3 and sys.argv[1] == "--preview":
    write_preview(sys.argv[2], rows)
