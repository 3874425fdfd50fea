#!/usr/bin/env python3
"""Draws the pictures of the rows of the movie overview, the List of Objects
and the group chooser: one strip of 41 cells of 16 x 15 pixels on white,
written as a 24-bit BMP to resources/images/tree_rows.bmp. A cell's index is
what the trees ask for (0 a button, 3 a movie clip, 10 a key frame, 37 the
document, ...; see NAMES); indexes no row uses get a plain grey dot.
Run again after changing a picture; `--preview FILE.ppm` also writes the
strip eight times enlarged for looking at."""
import math
import os
import sys

from bmp24 import write_bmp, write_preview

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "images", "tree_rows.bmp")
W, H, COUNT = 16, 15, 41

INK = (48, 48, 64)
WHITE = (255, 255, 255)
BLUE = (40, 100, 210)
SKY = (150, 190, 240)
GREEN = (40, 150, 60)
LEAF = (170, 220, 160)
YELLOW = (240, 200, 40)
CREAM = (255, 240, 170)
ORANGE = (240, 140, 30)
RED = (210, 50, 50)
PURPLE = (140, 70, 180)
LILAC = (205, 180, 235)
GREY = (140, 140, 150)
SILVER = (215, 215, 222)
TEAL = (30, 150, 150)
BROWN = (150, 100, 50)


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

    def frame(self, x0, y0, x1, y1, c):
        self.line(x0, y0, x1, y0, c)
        self.line(x0, y1, x1, y1, c)
        self.line(x0, y0, x0, y1, c)
        self.line(x1, y0, x1, y1, c)

    def box(self, x0, y0, x1, y1, inside, edge=INK):
        self.fill(x0, y0, x1, y1, inside)
        self.frame(x0, y0, x1, y1, edge)

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.dot(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)

    def disc(self, cx, cy, r, c, edge=None):
        for y in range(H):
            for x in range(W):
                d = math.hypot(x - cx, y - cy)
                if d <= r + 0.3:
                    self.dot(x, y, edge if edge and d > r - 0.8 else c)

    def poly(self, points, c):
        """Fills a polygon by the even-odd rule at pixel centres."""
        for y in range(H):
            for x in range(W):
                inside = False
                px, py = x + 0.5, y + 0.5
                for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                    if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
                        inside = not inside
                if inside:
                    self.dot(x, y, c)

    def art(self, x0, y0, rows, colours):
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch in colours:
                    self.dot(x0 + dx, y0 + dy, colours[ch])


def neutral(c):
    c.disc(7.5, 7, 2.5, SILVER, GREY)


def button(c):  # 0: a button symbol, round and raised
    c.disc(7.5, 7, 6, ORANGE, INK)
    c.disc(6.5, 6, 2.5, CREAM)


def text(c):  # 1
    c.art(2, 1, [
        "....#####...",
        "...##...##..",
        "...##...##..",
        "...##...##..",
        "...#######..",
        "...##...##..",
        "...##...##..",
        "...##...##..",
    ], {"#": INK})
    c.line(2, 11, 13, 11, BLUE)
    c.line(2, 13, 10, 13, BLUE)


def image(c):  # 2
    c.box(1, 2, 14, 12, SKY)
    c.disc(10.5, 5, 1.6, YELLOW)
    c.poly([(2, 12), (6, 6), (10, 12)], GREEN)
    c.poly([(7, 12), (10, 8), (14, 12)], LEAF)
    c.frame(1, 2, 14, 12, INK)


def clip(c):  # 3: a piece of film
    c.fill(2, 1, 13, 13, INK)
    for y in (2, 5, 8, 11):
        c.dot(3, y, WHITE)
        c.dot(12, y, WHITE)
    c.fill(5, 2, 10, 6, SKY)
    c.fill(5, 8, 10, 12, SKY)


def swf(c):  # 4: a placed movie
    c.box(1, 1, 14, 13, PURPLE)
    c.poly([(5, 4), (5, 11), (11, 7.5)], WHITE)


def video(c):  # 5: a camera
    c.box(1, 4, 10, 11, GREY)
    c.poly([(10, 7.5), (15, 4), (15, 12)], INK)
    c.disc(4, 2, 1.5, INK)
    c.disc(8, 2, 1.5, INK)


def text_field(c):  # 6
    c.box(0, 3, 15, 11, WHITE)
    c.art(2, 5, ["#..#.", "#.#.#", "#..#."], {"#": BLUE})
    c.line(9, 5, 9, 9, INK)
    c.dot(8, 5, INK), c.dot(10, 5, INK), c.dot(8, 9, INK), c.dot(10, 9, INK)


def key_frame(c):  # 10
    c.box(3, 1, 12, 13, SILVER, GREY)
    c.disc(7.5, 7, 3, INK)


def sounds(c):  # 11: a speaker and its waves
    c.fill(1, 5, 3, 9, INK)
    c.poly([(3, 5), (7, 1), (7, 14), (3, 10)], INK)
    for r in (3, 6):
        for a in range(-50, 51, 5):
            c.dot(round(8 + r * math.cos(math.radians(a))), round(7.5 + r * math.sin(math.radians(a))), BLUE)


def actions(c):  # 12: a script page
    c.box(2, 1, 13, 13, CREAM, BROWN)
    for y, (x0, x1) in zip((3, 5, 7, 9, 11), ((4, 10), (6, 11), (6, 9), (6, 11), (4, 8))):
        c.line(x0, y, x1, y, BLUE)


def item(c):  # 14: one action, sound or plain shape
    c.poly([(7.5, 2), (13, 6), (11, 12.5), (4, 12.5), (2, 6)], BLUE)
    c.poly([(7.5, 4.5), (10.5, 6.8), (9.5, 10.5), (5.5, 10.5), (4.5, 6.8)], SKY)


def objects(c):  # 13: several shapes
    c.box(1, 1, 7, 7, SKY, BLUE)
    c.disc(10, 5, 3.5, LEAF, GREEN)
    c.poly([(3, 14), (8, 7), (13, 14)], ORANGE)


def scroll_bar(c):  # 15
    c.box(5, 0, 10, 14, SILVER)
    c.art(6, 1, ["..#.", ".###"], {"#": INK})
    c.art(6, 12, [".###", "..#."], {"#": INK})
    c.fill(6, 5, 9, 9, GREY)


def push_button(c):  # 16
    c.box(0, 3, 15, 11, SILVER)
    c.line(1, 4, 14, 4, WHITE)
    c.line(1, 10, 14, 10, GREY)
    c.line(4, 7, 11, 7, INK)


def check_box(c):  # 17
    c.box(2, 2, 12, 12, WHITE)
    c.line(4, 7, 6, 9, GREEN)
    c.line(4, 8, 6, 10, GREEN)
    c.line(7, 9, 11, 3, GREEN)
    c.line(7, 10, 11, 4, GREEN)


def list_box(c):  # 18
    c.box(1, 1, 14, 13, WHITE)
    c.fill(2, 5, 13, 7, BLUE)
    for y in (3, 6, 9, 11):
        c.line(3, y, 11, y, WHITE if y == 6 else INK)


def combo_box(c):  # 19
    c.box(0, 4, 15, 10, WHITE)
    c.line(2, 7, 8, 7, INK)
    c.fill(11, 5, 14, 9, SILVER)
    c.poly([(11, 6), (15, 6), (13, 9)], INK)


def scroll_pane(c):  # 20
    c.box(0, 1, 15, 13, WHITE)
    c.fill(12, 2, 14, 12, SILVER)
    c.fill(1, 10, 11, 12, SILVER)
    c.fill(13, 4, 13, 6, GREY)
    c.fill(3, 11, 6, 11, GREY)
    c.line(2, 3, 9, 3, BLUE)
    c.line(2, 5, 8, 5, BLUE)
    c.line(2, 7, 10, 7, BLUE)


def slider(c):  # 21
    c.line(1, 8, 14, 8, INK)
    for x in (1, 5, 10, 14):
        c.dot(x, 11, GREY)
    c.poly([(4, 3), (9, 3), (9, 9), (6.5, 11.5), (4, 9)], BLUE)


def screen_play(c):  # 22: a player's screen
    c.box(0, 1, 15, 11, INK)
    c.fill(1, 2, 14, 10, SKY)
    c.poly([(6, 3.5), (6, 9.5), (11, 6.5)], WHITE)
    c.line(4, 13, 11, 13, GREY)


def play(c):  # 23
    c.disc(7.5, 7, 6.5, GREEN, INK)
    c.poly([(6, 3.5), (6, 10.5), (11, 7)], WHITE)


def colour_picker(c):  # 24
    c.box(0, 0, 7, 6, RED)
    c.box(8, 0, 15, 6, YELLOW)
    c.box(0, 8, 7, 14, GREEN)
    c.box(8, 8, 15, 14, BLUE)


def date_chooser(c):  # 25
    c.box(1, 1, 14, 13, WHITE)
    c.fill(1, 1, 14, 4, RED)
    c.frame(1, 1, 14, 13, INK)
    for y in (6, 8, 10, 12):
        for x in (3, 5, 7, 9, 11):
            c.dot(x, y, INK)
    c.dot(9, 10, RED), c.dot(9, 8, RED)


def knob(c):  # 26
    c.disc(7.5, 7.5, 6.5, SILVER, INK)
    c.line(7, 7, 4, 3, INK)
    c.line(8, 7, 5, 3, INK)


def rich_text(c):  # 27
    c.box(1, 0, 14, 14, WHITE)
    c.art(3, 2, ["##..#", "#.#.#", "##..#", "#.#..", "##..#"], {"#": INK})
    c.line(3, 9, 12, 9, RED)
    c.line(3, 11, 10, 11, BLUE)
    c.line(3, 13, 12, 13, GREEN)


def spectrum(c):  # 28
    for i, h in enumerate((5, 9, 12, 7, 10, 4)):
        x = 1 + i * 2 + i // 1
        c.fill(x, 14 - h, x + 1, 14, GREEN if h < 8 else (ORANGE if h < 11 else RED))


def animated_gif(c):  # 29: pictures one behind the other
    c.box(5, 0, 15, 8, SILVER, GREY)
    c.box(3, 2, 13, 10, LILAC, GREY)
    c.box(0, 4, 10, 14, SKY)
    c.poly([(1, 14), (4, 8), (8, 14)], GREEN)
    c.disc(7.5, 7, 1.3, YELLOW)
    c.frame(0, 4, 10, 14, INK)


def cube(c):  # 30
    c.poly([(1, 5), (8, 2), (14, 5), (8, 8)], SKY)
    c.poly([(1, 5), (8, 8), (8, 14.5), (1, 11)], BLUE)
    c.poly([(8, 8), (14, 5), (14, 11), (8, 14.5)], INK)


def menu(c):  # 31
    c.box(0, 0, 15, 3, SILVER)
    c.line(2, 1, 5, 1, INK)
    c.line(8, 1, 11, 1, INK)
    c.box(1, 3, 10, 14, WHITE)
    c.fill(2, 7, 9, 9, BLUE)
    for y in (5, 8, 11):
        c.line(3, y, 8, y, WHITE if y == 8 else INK)


def window(c):  # 32
    c.box(0, 1, 15, 14, WHITE)
    c.fill(1, 2, 14, 4, BLUE)
    c.dot(13, 3, WHITE)
    c.line(3, 7, 12, 7, GREY)
    c.line(3, 9, 10, 9, GREY)
    c.line(3, 11, 11, 11, GREY)


def div(c):  # 33: an HTML block
    for x in range(0, 16, 2):
        c.dot(x, 1, TEAL), c.dot(x, 13, TEAL)
    for y in range(1, 14, 2):
        c.dot(0, y, TEAL), c.dot(15, y, TEAL)
    c.art(2, 5, ["..#......#..", ".#...#....#.", "#...#......#", ".#.#.....#..", "..#......#.."],
          {"#": INK})


def group(c):  # 34: shapes held together
    c.box(3, 3, 8, 8, SKY, BLUE)
    c.disc(10, 9.5, 3, LEAF, GREEN)
    for x in range(0, 16, 2):
        c.dot(x, 0, INK), c.dot(x, 14, INK)
    for y in range(0, 15, 2):
        c.dot(0, y, INK), c.dot(15, y, INK)


def main_movie(c):  # 35: a clapperboard
    c.fill(1, 1, 14, 4, INK)
    for x in (2, 6, 10):
        c.line(x, 4, x + 3, 1, WHITE)
    c.box(1, 6, 14, 14, INK)
    c.line(3, 9, 12, 9, WHITE)
    c.line(3, 12, 9, 12, SILVER)


def clipboard(c):  # 36: the paste clipboard
    c.box(2, 2, 13, 14, BROWN)
    c.fill(4, 4, 11, 13, WHITE)
    c.box(5, 1, 10, 3, SILVER)
    for y in (6, 8, 10):
        c.line(5, y, 10, y, GREY)


def document(c):  # 37
    c.poly([(2, 0), (10, 0), (14, 4), (14, 15), (2, 15)], WHITE)
    c.line(2, 0, 9, 0, INK)
    c.line(2, 0, 2, 14, INK)
    c.line(2, 14, 13, 14, INK)
    c.line(13, 4, 13, 14, INK)
    c.line(9, 0, 13, 4, INK)
    c.line(9, 0, 9, 4, INK)
    c.line(9, 4, 13, 4, INK)
    c.disc(7, 9, 2.5, ORANGE)
    c.fill(4, 5, 6, 7, BLUE)


def scene(c):  # 40: a stage between curtains
    c.fill(0, 10, 15, 14, BROWN)
    c.fill(0, 0, 15, 1, RED)
    c.poly([(0, 1), (5, 1), (2, 11), (0, 11)], RED)
    c.poly([(11, 1), (16, 1), (16, 11), (14, 11)], RED)
    c.disc(7.5, 6, 1.5, YELLOW)


NAMES = {
    0: button, 1: text, 2: image, 3: clip, 4: swf, 5: video, 6: text_field,
    10: key_frame, 11: sounds, 12: actions, 13: objects, 14: item,
    15: scroll_bar, 16: push_button, 17: check_box, 18: list_box, 19: combo_box, 20: scroll_pane,
    21: slider, 22: screen_play, 23: play, 24: colour_picker, 25: date_chooser, 26: knob,
    27: rich_text, 28: spectrum, 29: animated_gif, 30: cube, 31: menu, 32: window, 33: div,
    34: group, 35: main_movie, 36: clipboard, 37: document, 40: scene,
}


def strip():
    cells = []
    for i in range(COUNT):
        cell = Cell()
        NAMES.get(i, neutral)(cell)
        cells.append(cell)
    return [[cells[x // W].px[y][x % W] for x in range(W * COUNT)] for y in range(H)]


rows = strip()
write_bmp(OUT, rows)
if len(sys.argv) == 3 and sys.argv[1] == "--preview":
    write_preview(sys.argv[2], rows)
