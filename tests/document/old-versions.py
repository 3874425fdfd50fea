#!/usr/bin/env python3
"""Each reader's version gate seen from both sides through `pellwick save`:
the fixture written as the version before the gate reads with the line
left out (and keeps the default), and refuses it with the line kept; written
as the gate's version it refuses the document without the line and keeps
the line's value with it.

Usage: old-versions.py PROGRAM FIXTURE WORKDIR
"""
import concurrent.futures
import os
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOL = os.path.join(TOP, "tests", "tools", "old-version-doc.py")
sys.path.insert(0, os.path.dirname(TOOL))
tool = __import__("importlib").import_module("old-version-doc")

# (record, tag, first version with the line, value read there, value an
# older document keeps, message without the line, first version keeping the
# value when later than the line's).
GATES = [
    # A key frame's tween unit, sound loops and streaming.
    ("$kf$", "$tu$", 43, "1", "0", "expected $tu$ in CVKeyFrame", None),
    ("$kf$", "$sl$", 13, "2", "0", "expected $sl$ in CVKeyFrame", None),
    ("$kf$", "$ss$", 39, "1", "0", "expected $ss$ in CVKeyFrame", None),
    # Per-frame block of a drawn shape.
    ("$ns$", "$ba$", 3, "10", "0", "expected $bodytrans$ in ShapeByFrame", None),
    ("$ns$", "$oa$", 3, "20", "0", "expected $bordertrans$ in ShapeByFrame", None),
    ("$ns$", "$rx$", 84, "3", "-1", "expected $rx$ in ShapeByFrame", None),
    ("$ns$", "$ry$", 84, "4", "-1", "expected $ry$ in ShapeByFrame", None),
    ("$ns$", "$ea$", 85, "2", "0", "expected $ea$ in ShapeByFrame", None),
    # The drawn shape's definition and its fill matrix.
    ("$np$", "$bm$<^", 7, "-1", "-1", "expected $bm$ in NSidedShape", None),
    ("$np$", "$pu$", 55, "1", "0", "expected $pu$ in NSidedShape", None),
    ("$np$", "$nu$", 55, "1", "0", "expected $nu$ in NSidedShape", None),
    ("$ns$", "$bsx$", 18, "2", "1", "expected $bsx$ in NSidedByFrame", None),
    ("$ns$", "$bty$", 18, "9", "0", "expected $bty$ in NSidedByFrame", None),
    # A symbol's outline.
    ("$ntg$", "$bsx$", 18, "2", "1", "expected $bsx$ in NSidedByFrame", None),
    ("$ntg$", "$su$", 32, "2.5", "1", "expected $su$ in CNonTextGlyph", None),
    ("$ntg$", "$bos$", 52, "1", "0", "expected $bos$ in ShapeWVByFrame", None),
    ("$ntg$", "$t2$", 59, "4", "2", "expected $t2$ in ShapeWVByFrame", None),
    ("$ntg$", "$nv$", 35, "4", "4", "expected $nv$ in CNonTextGlyph", None),
    # A widget group.
    # Older documents place a child by its group parent's index.
    ("$jql$", "$ngi$", 35, "1", "1", "expected $ngi$ in CJQueryShapeGroup", None),
    # A text field's definition.
    ("$tfp$", "$htm$", 23, "1", "0", "expected $htm$ in CTextField", None),
    ("$tfp$", "$xs$", 33, "0", "1", "expected $xs$ in CTextField", None),
    ("$tfp$", "$cs$", 37, "3", "0", "expected $cs$ in CTextField", None),
    ("$tfp$", "$vn$", 52, "answer", "field1var", "expected $vn$ in CTextField", 53),
    ("$tfp$", "$ef$", 60, "1", "0", "expected $ef$ in CTextField", None),
    ("$tfp$", "$oc$", 60, "abc", "", "expected $oc$ in CTextField", None),
    ("$tfp$", "$le$", 62, "5", "2", "expected $le$ in CTextField", None),
    ("$tfp$", "$fan$", 86, "sans", "Arial", "expected $fan$ in CTextField", None),
    ("$tfp$", "$sk9$", 97, "Halo", "Azure", "expected $sk9$ in CTextField", None),
    # A button's definition ("$dcm$" opens its documentation's lines).
    ("$sbu$", "$id$", 36, "press", "", "expected $id$ in CShapeSprite", None),
    ("$sbu$", "$dcm$", 38, "notes", "$dce$", "expected $dcm$ in CSpriteShape", None),
    ("$sbu$", "$kp$", 38, "1", "0", "expected $kp$ in CShapeSprite", None),
    ("$sbu$", "$mci$", 52, "0", "0", "expected $mci$ in CShapeButton", None),
    ("$sbu$", "$os$", 70, "-1", "-1", "expected $os$ in CShapeButton", None),
    ("$sbu$", "$ol$", 70, "2", "0", "expected $ol$ in CShapeButton", None),
    ("$sbu$", "$dl$", 70, "3", "0", "expected $dl$ in CShapeButton", None),
    ("$sbu$", "$ha$", 70, "50", "100", "expected $ha$ in CShapeButton", None),
    ("$sbu$", "$bc$", 75, "1", "0", "expected $bc$ in CShapeButton", None),
]


def value_in(path, record, tag):
    """The value of the line `tag` ("T" or "T<P") of the first `record`."""
    with open(path, newline="") as f:
        lines = f.read().replace("\r\n", "\n").split("\n")
    tag, _, after = tag.partition("<")
    current, previous = None, None
    i = 0
    while i < len(lines):
        line = lines[i]
        if line in tool.RECORDS and (current, line) not in tool.FIELDS:
            current, previous = line, "^"
            i += 1
            continue
        if current == record and line == tag and (not after or after == previous):
            return lines[i + 1]
        previous = line
        i += 2 if tool.TAG.match(line) and line not in tool.VALUELESS else 1
    return None


class Run:
    def __init__(self, program, fixture, workdir):
        self.program, self.fixture, self.workdir = program, fixture, workdir
        self.failures = []

    def save(self, version, extra, name):
        source = os.path.join(self.workdir, name + ".zev")
        target = os.path.join(self.workdir, name + "-saved.zev")
        if os.path.exists(target):
            os.remove(target)
        subprocess.run([sys.executable, TOOL, self.fixture, source, str(version)] + extra, check=True)
        done = subprocess.run([self.program, "save", source, "-o", target], capture_output=True, text=True,
                              timeout=60)
        return done, target

    def fail(self, row, what):
        self.failures.append(f"{row[0]} {row[1]} (from {row[2]}): {what}")

    def check(self, row):
        record, tag, since, value, default, missing, keeps = row
        name = f"{record}:{tag}"
        stem = (record + tag).replace("$", "").replace("<", "-").replace("^", "first")
        # Before the gate: without the line the default, with it a refusal.
        done, saved = self.save(since - 1, [], stem + "-before")
        if done.returncode != 0:
            self.fail(row, f"version {since - 1} without the line: exit {done.returncode}: {done.stderr.strip()}")
        elif value_in(saved, record, tag) != default:
            self.fail(row, f"version {since - 1} keeps {value_in(saved, record, tag)!r}, not {default!r}")
        # The line where that version has none is refused or not taken.
        done, saved = self.save(since - 1, ["--keep", name], stem + "-before-kept")
        if done.returncode == 0 and value != default and value_in(saved, record, tag) != default:
            self.fail(row, f"version {since - 1} with the line takes {value_in(saved, record, tag)!r}")
        # At the gate: without the line the reader's message, with it the value.
        done, _ = self.save(since, ["--cut", name], stem + "-at-cut")
        if done.returncode == 0 or missing not in done.stderr:
            self.fail(row, f"version {since} without the line: exit {done.returncode}, "
                           f"{done.stderr.strip()!r} lacks {missing!r}")
        done, saved = self.save(since, [], stem + "-at")
        expected = default if keeps else value
        if done.returncode != 0:
            self.fail(row, f"version {since}: exit {done.returncode}: {done.stderr.strip()}")
        elif value_in(saved, record, tag) != expected:
            self.fail(row, f"version {since} keeps {value_in(saved, record, tag)!r}, not {expected!r}")
        if keeps:
            done, saved = self.save(keeps, [], stem + "-kept")
            if done.returncode != 0 or value_in(saved, record, tag) != value:
                self.fail(row, f"version {keeps} keeps {value_in(saved, record, tag)!r}, not {value!r}")


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    program, fixture, workdir = argv
    os.makedirs(workdir, exist_ok=True)
    run = Run(program, fixture, workdir)
    # The fixture itself reads and keeps every value.
    done, saved = run.save(113, [], "current")
    if done.returncode != 0:
        sys.exit(f"the fixture does not read: {done.stderr}")
    # Each row writes files of its own: two at a time.
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        list(pool.map(run.check, GATES))
    # A group counting more children than follow it counts those it holds.
    with open(fixture, newline="") as f:
        text = f.read()
    counted = os.path.join(workdir, "more-children.zev")
    with open(counted, "w", newline="") as f:
        f.write(text.replace("$ngi$\r\n1\r\n", "$ngi$\r\n3\r\n"))
    saved = os.path.join(workdir, "more-children-saved.zev")
    done = subprocess.run([program, "save", counted, "-o", saved], capture_output=True, text=True, timeout=60)
    if done.returncode != 0 or value_in(saved, "$jql$", "$ngi$") != "1":
        run.failures.append(f"a group read with $ngi$ 3 and one child saves {value_in(saved, '$jql$', '$ngi$')!r}"
                            f" children, not '1' ({done.stderr.strip()})")
    for failure in run.failures:
        print("FAIL", failure)
    return 1 if run.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
