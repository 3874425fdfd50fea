#!/usr/bin/env python3
"""The help ids the program's windows open, read from its sources.

Every call that opens a help page (ShowContextHelp, the help windows'
constructors, the floating hints, HelpPagePath) is found, and each argument is
followed back to numbers: through the constants it names, the members,
parameters, struct fields and functions that carry it, to the places that
give them a value. An argument that leads nowhere is an error, so that a new
way of passing a help id is seen rather than skipped.

Usage: help_ids.py SOURCE_DIR
Prints one line per help id: "ID FILE:LINE" (the first place that gives it).
"""
import os
import re
import sys

# The calls that open a help page, and which of their arguments is the id.
HELP_CALLS = {"ShowContextHelp": 0, "HelpPagePath": 0, "CContextHelpDlg": 0, "CFloatingHelpDlg": 0,
              "CHtml5VideoFloatingHelpDlg": 0, "ShowFloatingHelp": 0, "ShowHtml5VideoHelp": 0,
              "CHelpWithContinue": 1}
KEYWORDS = {"new", "return", "sizeof", "delete", "throw"}
IDENT = re.compile(r"[A-Za-z_]\w*")


LEXEMES = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def strip(text):
    """Comments and string literals blanked out, lines kept."""
    def blank(m):
        kept = "\n" * m.group(0).count("\n")
        return kept if m.group(0)[0] == "/" else '""' + kept
    return LEXEMES.sub(blank, text)


def closing(text, start):
    """The index of the bracket closing the one at `start`."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] in "([{":
            depth += 1
        elif text[i] in ")]}":
            depth -= 1
            if depth == 0:
                return i
    return len(text)


def split_top(text, seps=","):
    parts, depth, last = [], 0, 0
    for i, c in enumerate(text):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c in seps and depth == 0:
            parts.append(text[last:i])
            last = i + 1
    parts.append(text[last:])
    return [p.strip() for p in parts]


def typed(arg):
    """Whether an argument is a declared parameter ("int helpId", "ui::CWnd* parent")."""
    arg = arg.split("=")[0].strip()
    words = IDENT.findall(arg)
    return (len(words) >= 2 and words[0] not in KEYWORDS
            and re.fullmatch(r"[\w:<>,\s\*&]*[\s\*&]\w+", arg) is not None)


class Sources:
    def __init__(self, root):
        self.files = {}
        for folder in ("src", "resources"):
            for base, _, names in os.walk(os.path.join(root, folder)):
                for name in names:
                    if name.endswith((".cpp", ".h")):
                        path = os.path.join(base, name)
                        with open(path, encoding="utf-8", errors="replace") as f:
                            self.files[os.path.relpath(path, root)] = strip(f.read())
        self.defines = {}  # name -> [(file, value text)]
        for path, text in self.files.items():
            for m in re.finditer(r"^\s*#define\s+(\w+)\s+(\w+)\s*$", text, re.M):
                self.defines.setdefault(m.group(1), []).append((path, m.group(2)))
            for m in re.finditer(r"\b(k[A-Z]\w*)\s*=\s*(\w+)\s*[,;}]", text):
                self.defines.setdefault(m.group(1), []).append((path, m.group(2)))
        self.index()

    def line(self, path, pos):
        return f"{path}:{self.files[path].count(chr(10), 0, pos) + 1}"

    def index(self):
        """Every bracketed list after a name, by name: (file, position, arguments, whether declared)."""
        self.lists = {}
        for path, text in self.files.items():
            for m in re.finditer(r"\b(\w+)\s*\(", text):
                start = m.end() - 1
                args = split_top(text[start + 1:closing(text, start)])
                macro = re.search(r"#define\s+$", text[max(0, m.start() - 40):m.start()]) is not None
                declared = macro or (args != [""] and all(typed(a) for a in args))
                self.lists.setdefault(m.group(1), []).append((path, m.start(), args, declared))
                # "CContextHelpDlg help(...)": a call of the type's constructor.
                before = re.search(r"\b([A-Z]\w*)\s+$", text[max(0, m.start() - 80):m.start()])
                if before and not declared:
                    self.lists.setdefault(before.group(1), []).append((path, m.start(), args, False))

    def calls(self, name):
        """(file, position, arguments) of each call of `name` that is no declaration."""
        for path, pos, args, declared in self.lists.get(name, []):
            if not declared:
                yield path, pos, args

    def declarations(self):
        """(name, parameters) of every function and macro declared."""
        for name, entries in self.lists.items():
            for path, pos, args, declared in entries:
                if declared:
                    yield name, args

    def constant(self, name, path):
        found = self.defines.get(name, [])
        stem = os.path.splitext(path)[0]
        for order in (lambda p: p == path, lambda p: os.path.splitext(p)[0] == stem, lambda p: True):
            values = {v for p, v in found if order(p)}
            if len(values) == 1:
                return values.pop()
            if len(values) > 1:
                return None
        return None


class Collector:
    def __init__(self, sources):
        self.s = sources
        self.ids = {}
        self.errors = []
        self.seen = set()

    def value(self, expr, path, where):
        """Adds the ids an expression of `path` can give."""
        expr = expr.strip()
        while True:
            cast = re.fullmatch(r"(?:static_cast<[^>]*>|\(\s*\w+\s*\))\s*\((.*)\)", expr, re.S) or \
                re.fullmatch(r"\((.*)\)", expr, re.S)
            if not cast:
                break
            expr = cast.group(1).strip()
        branches = split_top(expr, "?")
        if len(branches) > 1:
            for branch in split_top("?".join(branches[1:]), ":"):
                self.value(branch, path, where)
            return
        if re.fullmatch(r"\d+", expr):
            if int(expr):
                self.ids.setdefault(int(expr), where)
            return
        m = re.fullmatch(r"(?:[\w:]*(?:\.|->|::))?(\w+)\s*(\(\s*\))?", expr)
        if not m:
            self.errors.append(f"{where}: cannot tell which help id \"{expr}\" is")
            return
        name, called = m.group(1), m.group(2) is not None
        if not called and self.s.constant(name, path) is not None:
            self.value(self.s.constant(name, path), path, where)
            return
        if name in self.seen:
            return
        self.seen.add(name)
        if not self.carried(name, called):
            self.errors.append(f"{where}: nothing gives \"{expr}\" a help id")

    def carried(self, name, called):
        """Follows what gives a member, parameter, field or function its value."""
        found = False
        # A name that says nothing of help is followed only as a parameter
        # of a function about help (a setter's "id").
        helpful = "help" in name.lower()
        for path, text in self.s.files.items() if helpful else ():
            if name not in text:
                continue
            if called:
                pattern = r"\b" + name + r"\s*\(\s*\)\s*const\s*(?:override\s*)?\{\s*return\s+([^;]+);"
                for m in re.finditer(pattern, text):
                    found = True
                    self.value(m.group(1), path, self.s.line(path, m.start()))
                continue
            # Assignments, default values and initialisers (not another object's field).
            given = r"(?<![\.>\w])" + name + r"\s*(?:=(?!=)\s*([^;{}]+);|[({]([^(){};]*)[)}]\s*[,{])"
            for m in re.finditer(given, text):
                found = True
                self.value(m.group(1) or m.group(2), path, self.s.line(path, m.start()))
            # Fields of a struct filled by tables of it.
            for m in re.finditer(r"\bstruct\s+(\w+)\s*\{([^{}]*)\}", text):
                fields = [IDENT.findall(d)[-1] for d in m.group(2).split(";") if IDENT.findall(d)]
                if name in fields:
                    found = True
                    self.table(m.group(1), fields.index(name), path)
        # Parameters: the matching argument of every call. A parameter whose
        # name says nothing of help counts only in a function about help.
        for callable_, params in self.s.declarations():
            hits = [i for i, p in enumerate(params) if IDENT.findall(p.split("=")[0])[-1:] == [name]]
            if not hits or not (helpful or "help" in callable_.lower()):
                continue
            found = True
            for call_path, pos, args in self.s.calls(callable_):
                if hits[0] < len(args):
                    self.value(args[hits[0]], call_path, self.s.line(call_path, pos))
        return found

    def table(self, struct, index, path):
        text = self.s.files[path]
        for m in re.finditer(r"\b" + struct + r"\s+\w+\s*\[\s*\]\s*=\s*\{", text):
            body = text[m.end():closing(text, m.end() - 1)]
            for row in re.finditer(r"\{([^{}]*)\}", body):
                cells = split_top(row.group(1))
                if index < len(cells):
                    self.value(cells[index], path, self.s.line(path, m.end() + row.start()))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sources = Sources(sys.argv[1])
    collector = Collector(sources)
    for name, index in HELP_CALLS.items():
        for path, pos, args in sources.calls(name):
            if index < len(args):
                collector.value(args[index], path, sources.line(path, pos))
    for error in collector.errors:
        print(error, file=sys.stderr)
    for id_, where in sorted(collector.ids.items()):
        print(id_, where)
    sys.exit(1 if collector.errors or not collector.ids else 0)


if __name__ == "__main__":
    main()
