#!/usr/bin/env python3
"""Writes the three code-point files of resources/Bin from Python's codecs.

ansicodepoints.txt  the printable characters of code page 1252 above ASCII
jpncodepoints.txt   every character of code page 932 outside ASCII
jpnpunccodes.txt    code page 932's punctuation: the symbol row (lead byte
                    0x81) and the half-width marks 0xA1-0xA5

Each file is a count, then one decimal code point a line, in byte order.
Run once when the files change; `--check` only compares (the test suite
runs it so).
"""
import sys
import unicodedata
from pathlib import Path


def printable(ch):
    return unicodedata.category(ch)[0] not in "C"


def single_bytes(codec, first, last):
    out = []
    for b in range(first, last + 1):
        try:
            ch = bytes([b]).decode(codec)
        except UnicodeDecodeError:
            continue
        if printable(ch):
            out.append(ord(ch))
    return out


def double_bytes(codec, leads):
    out = []
    for lead in leads:
        for trail in list(range(0x40, 0x7F)) + list(range(0x80, 0xFD)):
            try:
                ch = bytes([lead, trail]).decode(codec)
            except UnicodeDecodeError:
                continue
            if len(ch) == 1 and printable(ch) and ord(ch) <= 0xFFFF:
                out.append(ord(ch))
    return out


def unique(points):
    seen, out = set(), []
    for p in points:
        if p not in seen:
            seen.add(p)
            out.append(p)
    return out


def files():
    ansi = single_bytes("cp1252", 0x80, 0xFF)
    jpn_leads = list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD))
    jpn = unique(single_bytes("cp932", 0xA1, 0xDF) + double_bytes("cp932", jpn_leads))
    punct = unique(single_bytes("cp932", 0xA1, 0xA5) + double_bytes("cp932", [0x81]))
    return {
        "ansicodepoints.txt": ansi,
        "jpncodepoints.txt": jpn,
        "jpnpunccodes.txt": punct,
    }


def text(points):
    return "".join(f"{p}\r\n" for p in [len(points)] + points)


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    folder = Path(args[0]) if args else Path(__file__).resolve().parent.parent / "resources" / "Bin"
    stale = []
    for name, points in files().items():
        path = folder / name
        wanted = text(points).encode("ascii")
        if check:
            if not path.exists() or path.read_bytes() != wanted:
                stale.append(name)
        else:
            path.write_bytes(wanted)
    if stale:
        print("out of date: " + ", ".join(stale) + " (run scripts/make-codepoint-files.py)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
