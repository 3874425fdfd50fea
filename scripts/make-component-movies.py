#!/usr/bin/env python3
"""Writes the built-in component movies resources/Bin/vcomponents6.swf and
vcomponents7.swf.

Each is a one-frame movie laid out so that the movie writer can copy the
action records of its one DoAction: bytes 32 up to FileLength - 5 are those
records, followed by the DoAction's end action, a ShowFrame and an End. The
records define the style-format class the component style scripts
construct ("myStyle = new VStyleFormat();")."""
import pathlib
import struct


def push_string(text):
    data = b"\x00" + text.encode("ascii") + b"\x00"
    return b"\x96" + struct.pack("<H", len(data)) + data


def records():
    # _global.VStyleFormat = function () {};
    out = push_string("_global") + b"\x1c"
    out += push_string("VStyleFormat")
    out += b"\x9b" + struct.pack("<H", 5) + b"\x00" + struct.pack("<HH", 0, 0)
    out += b"\x4f"
    return out


def tag(code, body, long=False):
    if long or len(body) >= 63:
        return struct.pack("<HI", (code << 6) | 0x3F, len(body)) + body
    return struct.pack("<H", (code << 6) | len(body)) + body


def movie(version):
    # 550 x 400 stage: Nbits 15, then 0, 11000, 0, 8000 (9 bytes).
    bits = "01111" + "".join(format(v & 0x7FFF, "015b") for v in (0, 11000, 0, 8000))
    bits += "0" * (-len(bits) % 8)
    rect = bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))
    header_rest = rect + struct.pack("<HH", 12 << 8, 1)
    body = tag(9, b"\xff\xff\xff")  # white background: 5 bytes
    body += tag(12, records() + b"\x00", long=True)
    body += tag(1, b"") + tag(0, b"")
    length = 8 + len(header_rest) + len(body)
    data = b"FWS" + bytes([version]) + struct.pack("<I", length) + header_rest + body
    assert data[26:32][:2] == struct.pack("<H", (12 << 6) | 0x3F), "the DoAction must open at byte 26"
    return data


root = pathlib.Path(__file__).resolve().parent.parent / "resources" / "Bin"
for name, version in (("vcomponents6.swf", 6), ("vcomponents7.swf", 7)):
    (root / name).write_bytes(movie(version))
    print(root / name)
