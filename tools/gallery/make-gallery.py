#!/usr/bin/env python3
"""Makes the galleries' items with the program from the drawings here.

Each "GALLERY/CATEGORY/NAME.svg" is imported into resources/GALLERY/CATEGORY/
NAME.zev. A button's drawing is first marked as a drawn button, which the
program turns into a button symbol when it opens and saves the document
again; the button's SWF movie, which the gallery's Play shows, is exported
beside it as NAME-without-spaces.swf.

Usage: make-gallery.py PELLWICK
"""
import glob
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "..", "resources")


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def main(pellwick):
    for svg in sorted(glob.glob(os.path.join(HERE, "*", "*", "*.svg"))):
        relative = os.path.relpath(svg, HERE)
        gallery = relative.split(os.sep)[0]
        target = os.path.join(RESOURCES, os.path.splitext(relative)[0] + ".zev")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if gallery != "Buttons":
            run(pellwick, "import", svg, "-o", target)
            continue
        with tempfile.TemporaryDirectory() as work:
            drawn = os.path.join(work, "drawn.zev")
            run(pellwick, "import", svg, "-o", drawn)
            text = open(drawn, encoding="latin-1").read()
            # The drawing's definition becomes a drawn button.
            marked = text.replace("\n$bt$\n0\n", "\n$bt$\n1\n", 1)
            if marked == text:
                sys.exit(f"{svg}: no definition to mark as a button")
            open(drawn, "w", encoding="latin-1").write(marked)
            run(pellwick, "save", drawn, "-o", target)
        name = os.path.splitext(os.path.basename(svg))[0].replace(" ", "")
        run(pellwick, "export", target, "--swf", "-o", os.path.join(os.path.dirname(target), name + ".swf"))


if __name__ == "__main__":
    main(sys.argv[1])
