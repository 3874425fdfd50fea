#!/usr/bin/env python3
"""Which SWF definition a picture becomes, through `pellwick export --swf`:
a colour-mapped picture lossless whatever "$j32$" says, one with an alpha
channel lossless with alpha or, with "$j32$", a JPEG with an alpha plane,
any other a JPEG. A picture whose file is missing is left out but keeps its
character id: the shape that fills with it has the id it has otherwise.

Usage: export-pictures.py PROGRAM FIXTURE.zev WORKDIR
"""
import os
import shutil
import struct
import subprocess
import sys
import zlib

# SWF tag codes.
JPEG2, LOSSLESS, JPEG3, LOSSLESS2, SHAPE = 21, 20, 35, 36, 32
DEFINITIONS = {JPEG2, LOSSLESS, JPEG3, LOSSLESS2, SHAPE, 6, 2, 22, 83}


def definitions(path):
    """(tag code, character id) of each definition tag of a SWF file."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:3] == b"CWS":
        data = data[:8] + zlib.decompress(data[8:])
    at = 8 + (5 + 4 * (data[8] >> 3) + 7) // 8 + 4
    found = []
    while at + 2 <= len(data):
        head = struct.unpack_from("<H", data, at)[0]
        at += 2
        code, size = head >> 6, head & 63
        if size == 63:
            size = struct.unpack_from("<I", data, at)[0]
            at += 4
        if code in DEFINITIONS:
            found.append((code, struct.unpack_from("<H", data, at)[0]))
        at += size
        if code == 0:
            break
    return found


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    program, fixture, work = argv
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    data = os.path.dirname(fixture)
    picture = "picture-fill.png"
    # Saved again, the document has every header line, "$j32$" among them.
    full = os.path.join(work, "full.zev")
    shutil.copy(os.path.join(data, picture), work)
    subprocess.run([program, "save", fixture, "-o", full], check=True, capture_output=True)
    with open(full, "rb") as f:
        text = f.read()
    failures = []
    rows = [
        ("picture-fill.png", 0, [(JPEG2, 1), (SHAPE, 2)]),
        ("picture-fill.png", 1, [(JPEG2, 1), (SHAPE, 2)]),
        ("picture-palette.png", 0, [(LOSSLESS, 1), (SHAPE, 2)]),
        ("picture-palette.png", 1, [(LOSSLESS, 1), (SHAPE, 2)]),
        ("picture-alpha.png", 0, [(LOSSLESS2, 1), (SHAPE, 2)]),
        ("picture-alpha.png", 1, [(JPEG3, 1), (SHAPE, 2)]),
        ("missing.png", 0, [(SHAPE, 2)]),
    ]
    for name, j32, expected in rows:
        if name != "missing.png":
            shutil.copy(os.path.join(data, name), work)
        stem = f"{os.path.splitext(name)[0]}-{j32}"
        document = os.path.join(work, stem + ".zev")
        with open(document, "wb") as f:
            f.write(text.replace(picture.encode(), name.encode())
                    .replace(b"$j32$\r\n0\r\n", f"$j32$\r\n{j32}\r\n".encode()))
        movie = os.path.join(work, stem + ".swf")
        done = subprocess.run([program, "export", document, "--swf", "-o", movie], capture_output=True, text=True,
                              timeout=60)
        found = definitions(movie) if done.returncode == 0 else None
        if found != expected:
            failures.append(f"{name} with $j32$ {j32}: {found}, not {expected} ({done.stderr.strip()})")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
