#!/usr/bin/env python3
"""Writes resources/Bin/vc8.zev, the component file, from the header it has
and the ActionScript 2 component clips in resources/components/as2: one
library clip per file, named after it, whose one key frame holds the
file's script (its "#initclip" block registers the clip's class).

Usage: scripts/component-file.py [--check]
  --check: write nothing; fail when the file differs from what its sources give.
"""
import os
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TARGET = os.path.join(TOP, "resources", "Bin", "vc8.zev")
SOURCES = os.path.join(TOP, "resources", "components", "as2")
# The clips in the order the library lists them.
CLIPS = ["VC8_Button", "VC8_ComboBox", "VC8_Slider", "VC8_SlideShow", "VC8_MediaPlayer", "VC8_ContentPane"]


def clip(number, name, script):
    lines = ["$mcl$", "$fnm$", "$si$", str(number), "$nr$", "1", "$des$", "", "$lnk$", name, "$cl$", "", "$bc$", "",
             "$ex$", "1"]
    for tag in ("$nso$", "$nbi$", "$ncp$", "$nfo$", "$ngp$", "$nho$", "$nbp$", "$nsp$"):
        lines += [tag, "0"]
    lines += ["$nfr$", "1", "$kf$", "$n$", "", "$g$", "-1", "$t$", "0", "$tu$", "0", "$sl$", "0", "$ss$", "0",
              "$nsh$", "0", "$as$", "$bad$", "0", "$cdm$"]
    body = script.replace("\r\n", "\n").rstrip("\n").split("\n")
    for line in body:
        if line.startswith("$"):
            sys.exit(f"{name}: a script line may not start with '$': {line}")
    lines += body + ["$cde$", "$mcel$"]
    return lines


def main():
    text = open(TARGET, newline="").read()
    header = text[:text.index("$mcl$\r\n")].split("\r\n")[:-1]
    lines = list(header)
    for number, name in enumerate(CLIPS, 1):
        with open(os.path.join(SOURCES, name + ".as"), encoding="ascii") as f:
            lines += clip(number, name, f.read())
    lines += ["$end$", ""]
    made = "\r\n".join(lines)
    if "--check" in sys.argv[1:]:
        if made != text:
            sys.exit(f"{TARGET} is not what resources/components/as2 gives: run scripts/component-file.py")
        return
    with open(TARGET, "w", newline="") as f:
        f.write(made)


if __name__ == "__main__":
    main()
