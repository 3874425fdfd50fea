"""Writes a 24-bit uncompressed BMP from rows of (r, g, b) pixels, top row
first: the form the program's resource loader reads; and a larger PPM of the
same rows for looking at the pictures."""
import struct


def write_bmp(path, rows):
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        pixels += line + b"\0" * (stride - len(line))
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", 14 + len(header) + len(pixels), 0, 0, 14 + len(header)))
        f.write(header + pixels)


def write_preview(path, rows, scale=8):
    height, width = len(rows), len(rows[0])
    with open(path, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (width * scale, height * scale))
        for row in rows:
            f.write(b"".join(bytes(p) * scale for p in row) * scale)
