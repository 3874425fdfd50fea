#!/usr/bin/env python3
"""Lists the functions of C++ sources longer than a limit.

A function counts from the line of its opening brace to the line of its
closing brace, and is named at the first line of its header. One whose comment right above it says "Kept long:" and why is
listed as allowed; any other over the limit fails the run.

Usage: function_lengths.py [--max LINES] [--all] PATH...
  PATH     files or folders (searched for .cpp, .cc, .h, .hpp, .inl)
  --max    the limit (300)
  --all    list every function over the limit, allowed ones too, longest first
Exit 0 when every function over the limit gives its reason, 1 otherwise.
"""
import os
import re
import sys

SOURCE_ENDINGS = (".cpp", ".cc", ".h", ".hpp", ".inl")
REASON = "Kept long:"
# A brace that opens a scope holding functions, not a body.
SCOPE = re.compile(r"\b(namespace|class|struct|union|enum)\b[^;{}()]*$|\bextern\s+\"C\\?\"\s*$")
NAME = re.compile(r"([~\w:<>,\s*&=!\[\]+\-/%|^]+?)\s*\($")


def blank(text):
    """Comments, string and character literals blanked, lines and columns kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + re.sub(r"[^\n]", " ", text[i + 2:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def function_name(header):
    """The name a function header declares, or None when it is no function."""
    header = re.sub(r"\s+", " ", header).strip()
    if "(" not in header or header.startswith("#"):
        return None
    # Parameters, then qualifiers, an initializer list or a trailing type.
    depth, start = 0, None
    for k, ch in enumerate(header):
        if ch == "(":
            if depth == 0 and start is None:
                start = k
            depth += 1
        elif ch == ")":
            depth -= 1
    if start is None:
        return None
    before = header[:start].strip()
    if not before or before.endswith(("=", "return", "if", "for", "while", "switch", "catch")):
        return None
    if re.search(r"(^|[^=!<>])=([^=]|$)", before) and "operator" not in before:
        return None  # an initializer: a lambda or a braced value
    word = re.search(r"((?:[\w~]+::)*(?:operator\s*[^\s(]+|~?\w+))\s*$", before)
    return word.group(1) if word else None


def functions(path):
    """(name, first line, line count) of each function body in the file."""
    with open(path, encoding="utf-8", errors="replace") as f:
        raw = f.read()
    text = blank(raw)
    text = re.sub(r"^[ \t]*#[^\n]*(\\\n[^\n]*)*", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.M)
    found = []
    scopes = []  # for each open brace: "scope", "body" or "inner"
    last = 0  # where the text since the last ; { } begins
    body_start = None
    # A member's braced initializer ("m_x{1}") read as a body: the real body
    # follows after a comma or at once.
    pending = None
    for i, ch in enumerate(text):
        if ch == ";":
            last = i + 1
        elif ch == "{":
            header = text[last:i]
            if scopes and scopes[-1] != "scope":
                scopes.append("inner")
            elif pending and re.fullmatch(r"[\s,\w:<>()]*", header):
                scopes.append("body")
                body_start, pending = pending, None
            elif SCOPE.search(header.strip()):
                scopes.append("scope")
            else:
                name = function_name(header)
                scopes.append("body" if name else "inner")
                if name:
                    body_start = (name, text.count("\n", 0, i) + 1, last)
            last = i + 1
        elif ch == "}":
            kind = scopes.pop() if scopes else "scope"
            if kind == "body" and body_start:
                follows = re.match(r"\s*(.)", text[i + 1:i + 200], re.S)
                if follows and follows.group(1) in ",{" and ")" in text[body_start[2]:i]:
                    pending = body_start
                else:
                    name, first, header_at = body_start
                    end = text.count("\n", 0, i) + 1
                    found.append((name, first, end - first + 1, header_at))
                    pending = None
                body_start = None
            last = i + 1
    result = []
    lines = raw.splitlines()
    for name, first, count, header_at in found:
        # The comment lines right above the header.
        # The header's first line: the first text after header_at that is
        # no comment (comments are blank in `text`).
        m = re.compile(r"\S").search(text, header_at)
        k = text.count("\n", 0, m.start() if m else header_at)
        above = []
        j = k - 1
        while j >= 0 and lines[j].strip().startswith("//"):
            above.append(lines[j])
            j -= 1
        result.append((name, k + 1, count, any(REASON in line for line in above)))
    return result


def sources(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for folder, dirs, files in os.walk(path):
            dirs.sort()
            for file in sorted(files):
                if file.endswith(SOURCE_ENDINGS):
                    yield os.path.join(folder, file)


def main(argv):
    limit, every, paths = 300, False, []
    args = iter(argv)
    for arg in args:
        if arg == "--max":
            limit = int(next(args))
        elif arg == "--all":
            every = True
        elif arg.startswith("-"):
            print(__doc__.strip(), file=sys.stderr)
            return 2
        else:
            paths.append(arg)
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    long_ones = []
    for path in sources(paths):
        for name, line, count, reason in functions(path):
            if count > limit:
                long_ones.append((count, path, line, name, reason))
    long_ones.sort(key=lambda f: (-f[0], f[1], f[2]))
    unexplained = [f for f in long_ones if not f[4]]
    for count, path, line, name, reason in long_ones if every else unexplained:
        print(f"{path}:{line}: {name}: {count} lines{' (' + REASON[:-1].lower() + ')' if reason else ''}")
    if unexplained:
        print(f"{len(unexplained)} function(s) over {limit} lines without a \"{REASON}\" comment", file=sys.stderr)
        return 1
    print(f"every function over {limit} lines says why it is long ({len(long_ones)})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
