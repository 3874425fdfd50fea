#!/usr/bin/env python3
"""Writes a document as an older version of the program would have: the
"$v$" line names VERSION, the lines that came later are cut and the header
block that later versions dropped is put back.

Usage: tests/tools/old-version-doc.py IN OUT VERSION [--keep R:T]... [--cut R:T]...
  --keep R:T  keep the line T of record R although VERSION predates it
  --cut R:T   cut the line T of record R although VERSION has it
R is a record's class tag ("$ns$"), "def" for every definition's base block
or "head" for the header; T is a line's tag, "T<P" when it is the T that
follows the tag P.

It knows the records the tests write in old versions: the header, the movie
record, key frames, vector shapes and their outline parents, text fields,
non-text symbols with their glyphs, widget groups and buttons.
"""
import re
import sys

TAG = re.compile(r"^\$[a-z0-9]+\$$")

# Record class tags: a line's record is the last of these above it.
SCOPES = {
    # Every definition's base block.
    "def": {"$np$", "$ntgp$", "$jst$", "$jsl$", "$jsb$", "$tfp$", "$ntp$", "$sbu$"},
    # Definitions with the symbol block.
    "sym": {"$jsb$", "$tfp$", "$ntp$"},
    # Vector outline definitions.
    "outline": {"$np$", "$ntgp$"},
    # Per-frame records with the common per-frame block.
    "rec": {"$ns$", "$jqb$", "$tfs$", "$nts$", "$buf$"},
    # Per-frame symbol records: their transform.
    "xform": {"$jqb$", "$tfs$", "$nts$", "$buf$"},
    # Per-frame vector outlines.
    "vec": {"$ns$", "$ntg$"},
    # Widget groups.
    "group": {"$jqt$", "$jql$"},
}
RECORDS = set().union(*SCOPES.values()) | {"$fnm$", "$kf$", "$lv$", "$sv$", "$pl$", "$ps$", "$gh$", "$sam$",
                                          "$esa$", "$end$"}
# Record tags that are also a line of some record, with a value there.
FIELDS = {("$ntp$", "$gh$")}
# Lines of a record with no value line: a block's first line, with the
# line that ends it, and the bounds of a clip's timeline.
BLOCKS = {"$dcm$": "$dce$"}
VALUELESS = {"$dcm$", "$dce$", "$mc$", "$mce$"}

# (scope, tag, first version that writes it, tag it follows or None; "^"
# for the record's first line).
LINES = [
    ("head", "$jpeg$", 3, None), ("head", "$xi$", 4, None), ("head", "$yi$", 4, None),
    ("head", "$q$", 6, None), ("head", "$sq$", 8, None), ("head", "$sb$", 16, None),
    ("$fnm$", "$cl$", 96, None), ("$fnm$", "$bc$", 96, None), ("$fnm$", "$ex$", 96, None),
    ("$kf$", "$sl$", 13, None), ("$kf$", "$nsh$", 35, None), ("$kf$", "$ss$", 39, None),
    ("$kf$", "$tu$", 43, None),
    ("def", "$l$", 2, None), ("def", "$bt$", 11, None), ("def", "$nm$", 19, None), ("def", "$md$", 19, None),
    ("def", "$sw$", 20, None), ("def", "$wx$", 20, None), ("def", "$wy$", 20, None), ("def", "$wc$", 20, None),
    ("def", "$wt$", 20, None), ("def", "$bm$", 71, "$wt$"), ("def", "$rx$", 79, None), ("def", "$ry$", 79, None),
    ("sym", "$hs$", 14, None), ("sym", "$oh$", 14, None), ("sym", "$dh$", 14, None),
    ("sym", "$us$", 16, None), ("sym", "$ul$", 16, None), ("sym", "$os$", 16, None), ("sym", "$ol$", 16, None),
    ("sym", "$ds$", 16, None), ("sym", "$dl$", 16, None), ("sym", "$ha$", 17, None), ("sym", "$id$", 36, None),
    ("sym", "$pu$", 55, None), ("sym", "$nu$", 55, None),
    ("outline", "$bm$", 7, "^"), ("outline", "$pu$", 55, None), ("outline", "$nu$", 55, None),
    ("outline", "$nvp$", 35, None),
    ("$lv$", "$rn$", 87, None),
    ("$tfp$", "$f$", 60, None), ("$tfp$", "$ef$", 60, None), ("$tfp$", "$oc$", 60, None),
    ("$tfp$", "$le$", 62, None), ("$tfp$", "$vn$", 52, None), ("$tfp$", "$fan$", 86, None),
    ("$tfp$", "$cs$", 37, None), ("$tfp$", "$xs$", 33, None), ("$tfp$", "$htm$", 23, None),
    ("$tfp$", "$sk9$", 97, None),
    ("rec", "$ba$", 3, None), ("rec", "$oa$", 3, None), ("rec", "$rx$", 84, None), ("rec", "$ry$", 84, None),
    ("rec", "$ea$", 85, None),
    ("xform", "$sy$", 9, None), ("xform", "$cos$", 10, None), ("xform", "$sin$", 10, None),
    ("vec", "$bsx$", 18, None), ("vec", "$bsy$", 18, None), ("vec", "$bco$", 18, None),
    ("vec", "$bsi$", 18, None), ("vec", "$btx$", 18, None), ("vec", "$bty$", 18, None),
    ("vec", "$su$", 32, None), ("vec", "$bos$", 52, None), ("vec", "$t2$", 59, None), ("vec", "$nv$", 35, None),
    ("group", "$ngi$", 35, None),
    ("$sbu$", "$id$", 36, None), ("$sbu$", "$dcm$", 38, None), ("$sbu$", "$kp$", 38, None),
    ("$sbu$", "$mci$", 52, None), ("$sbu$", "$os$", 70, None), ("$sbu$", "$ol$", 70, None),
    ("$sbu$", "$ds$", 70, None), ("$sbu$", "$dl$", 70, None), ("$sbu$", "$ha$", 70, None),
    ("$sbu$", "$bc$", 75, None),
]

# The header's preloader block, which version 72 moved into an effect:
# (first version that writes the line, tag, value).
OLD_PRELOADER = [
    (10, "$ldp$", "0"), (17, "$sty$", "0"), (17, "$pf$", ""), (10, "$lds$", "Loading..."), (10, "$ldc$", "0"),
    (10, "$ldz$", "10"), (34, "$lcs$", "0"), (34, "$ltf$", "Arial"), (34, "$ltw$", "400"), (34, "$lti$", "0"),
    (24, "$pb$", "0"),
]
PRELOADER_GONE = 72


def parse_name(value):
    record, _, tag = value.partition(":")
    tag, _, after = tag.partition("<")
    rule = rule_for(record, tag, after or None)
    if not rule:
        sys.exit("no such line: " + value)
    return rule[0], tag, rule[2]


def rule_for(record, tag, after):
    scopes = {record} | {name for name, records in SCOPES.items() if record in records or record == name}
    for scope, line_tag, since, follows in LINES:
        if scope in scopes and line_tag == tag and (follows is None or follows == after):
            return scope, since, follows
    return None


def convert(lines, version, keep, cut):
    out = []
    record = "head"
    previous = None
    i = 0
    while i < len(lines):
        line = lines[i]
        if i == 0 and line == "$v$":
            out += ["$v$", str(version)]
            i += 2
            continue
        if not TAG.match(line):
            out.append(line)
            i += 1
            continue
        if line in RECORDS and (record, line) not in FIELDS:
            record = line
            previous = "^"
            out.append(line)
            i += 1
            continue
        rule = rule_for(record, line, previous)
        name = None
        if rule:
            scope, since, follows = rule
            name = (scope, line, follows)
        dropped = rule and ((version < rule[1] and name not in keep) or name in cut)
        previous = line
        span = 1 if line in VALUELESS or (line in RECORDS and (record, line) not in FIELDS) else 2
        if line in BLOCKS:
            span = lines.index(BLOCKS[line], i) + 1 - i if dropped else 1
        if not dropped:
            out += lines[i:i + span]
        if line == "$dt$" and record == "head" and version < PRELOADER_GONE:
            for since, tag, value in OLD_PRELOADER:
                if version >= since:
                    out += [tag, value]
        i += span
    return out


def main(argv):
    args = []
    keep, cut = [], []
    it = iter(argv)
    for arg in it:
        if arg == "--keep":
            keep.append(next(it))
        elif arg == "--cut":
            cut.append(next(it))
        else:
            args.append(arg)
    if len(args) != 3 or not args[2].isdigit():
        sys.exit(__doc__)
    source, target, version = args[0], args[1], int(args[2])
    # Latin-1 keeps every byte of a document's texts as it is.
    try:
        with open(source, newline="", encoding="latin-1") as f:
            lines = f.read().replace("\r\n", "\n").split("\n")
    except OSError as e:
        sys.exit(f"{source}: {e.strerror}")
    if lines[:1] != ["$v$"]:
        sys.exit(f"{source}: not a plain document (its first line is not $v$)")
    if lines[-1] == "":
        lines.pop()
    result = convert(lines, version, {parse_name(n) for n in keep}, {parse_name(n) for n in cut})
    with open(target, "w", newline="", encoding="latin-1") as f:
        f.write("\r\n".join(result) + "\r\n")


if __name__ == "__main__":
    main(sys.argv[1:])
