#!/usr/bin/env python3
"""Checks the one-way layers of src/.

Every area under src/ declares the areas it calls in its CMakeLists.txt
(`pellwick_library(name DEPS pellwick_x ...)`), and src/CMakeLists.txt lists
the areas bottom to top in PELLWICK_AREA_DIRS. This fails, naming the file and
the line, when
  - a source file includes a header of an area its own area does not declare,
  - an area declares an area that is not below it in that list,
  - the declared graph has a cycle,
  - a file of the model or the document (src/model, src/document) calls a
    message box or includes a window header: they hand what the user is to
    be told, and every question, to their caller (common/Notices.h,
    model/UserQuestion.h).
The command folder (src/cli) may include any area.

Usage: check_layers.py SOURCE_ROOT
"""
import os
import re
import sys

LIBRARY = re.compile(r"pellwick_library\(\s*(\w+)([^)]*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
AREA_DIRS = re.compile(r"set\(\s*PELLWICK_AREA_DIRS\s+([^)]*)\)", re.S)
FREE_FOLDERS = {"cli"}
# Areas that tell the user nothing themselves.
QUIET_AREAS = ("model/", "document/")
MESSAGE_BOX = re.compile(r"\b(AfxMessageBox|MessageBox|ShowDocString|ShowDocMessage|ShowErrnoMessage|"
                         r"ShowErrorMessage|ShowFileNotFound|DoModal|AskYesNo|CurrentMessageSink|SetMessageSink)\s*\(")
WINDOW_HEADER = re.compile(r"^(ui/dialogs/|ui/controls/|ui/Wnd\.h|ui/UiHost\.h|ui/Menu\.h|platform/ui/|display/)")


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def load_areas(src):
    """Maps each area folder (relative to src) to (name, declared deps)."""
    areas = {}
    for folder, _, files in os.walk(src):
        if "CMakeLists.txt" not in files:
            continue
        m = LIBRARY.search(read(os.path.join(folder, "CMakeLists.txt")))
        if not m:
            continue
        deps = {d[len("pellwick_"):] for d in m.group(2).split() if d.startswith("pellwick_")}
        areas[os.path.relpath(folder, src).replace(os.sep, "/")] = (m.group(1), deps)
    return areas


def area_of(path, folders):
    """The area folder a path (relative to src) lies in: the longest prefix."""
    best = None
    for folder in folders:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def find_cycle(graph):
    state = {}

    def visit(node, path):
        state[node] = 1
        for dep in sorted(graph.get(node, ())):
            if state.get(dep) == 1:
                return path + [node, dep]
            if dep not in state:
                cycle = visit(dep, path + [node])
                if cycle:
                    return cycle
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            cycle = visit(node, [])
            if cycle:
                return cycle[cycle.index(cycle[-1]):]
    return None


def check(root):
    src = os.path.join(root, "src")
    problems = []
    areas = load_areas(src)
    folders = list(areas)
    by_name = {name: folder for folder, (name, _) in areas.items()}

    order_match = AREA_DIRS.search(read(os.path.join(src, "CMakeLists.txt")))
    order = order_match.group(1).split() if order_match else []
    rank = {folder: i for i, folder in enumerate(order)}
    for folder, (name, deps) in sorted(areas.items()):
        if folder not in rank:
            problems.append(f"src/{folder}/CMakeLists.txt: area {name} is not listed in PELLWICK_AREA_DIRS "
                            f"of src/CMakeLists.txt")
            continue
        for dep in sorted(deps):
            dep_folder = by_name.get(dep)
            if dep_folder is None:
                continue  # a library of our own that is not an area (none today)
            if dep_folder not in rank or rank[dep_folder] >= rank[folder]:
                problems.append(f"src/{folder}/CMakeLists.txt: area {name} declares {dep}, "
                                f"which is not below it in PELLWICK_AREA_DIRS")

    cycle = find_cycle({name: {d for d in deps if d in by_name} for name, deps in areas.values()})
    if cycle:
        problems.append("the declared areas form a cycle: " + " -> ".join(cycle))

    for folder, _, files in os.walk(src):
        for file in sorted(files):
            if not file.endswith((".h", ".hpp", ".cpp", ".cc", ".inl")):
                continue
            path = os.path.relpath(os.path.join(folder, file), src).replace(os.sep, "/")
            if path.split("/")[0] in FREE_FOLDERS:
                continue
            own = area_of(path, folders)
            if own is None:
                problems.append(f"src/{path}: lies in no area")
                continue
            own_name, deps = areas[own]
            text = read(os.path.join(src, path))
            for m in INCLUDE.finditer(text):
                included = m.group(1)
                target = area_of(included, folders)
                if target is None or target == own:
                    continue
                target_name = areas[target][0]
                if target_name not in deps:
                    line = text.count("\n", 0, m.start()) + 1
                    problems.append(f"src/{path}:{line}: includes \"{included}\" of area {target_name}, "
                                    f"which area {own_name} does not declare")
    problems += check_quiet_areas(src)
    return problems


def code_only(text):
    """The text with comments and string literals blanked, lines kept."""
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"',
                  lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)


def check_quiet_areas(src):
    problems = []
    for area in QUIET_AREAS:
        for folder, _, files in os.walk(os.path.join(src, area)):
            for file in sorted(files):
                if not file.endswith((".h", ".hpp", ".cpp", ".cc", ".inl")):
                    continue
                path = os.path.join(folder, file)
                shown = "src/" + os.path.relpath(path, src).replace(os.sep, "/")
                text = read(path)
                found = []
                for m in INCLUDE.finditer(text):
                    if WINDOW_HEADER.match(m.group(1)):
                        found.append((text.count("\n", 0, m.start()) + 1, f"includes the window header \"{m.group(1)}\""))
                code = code_only(text)
                for m in MESSAGE_BOX.finditer(code):
                    found.append((code.count("\n", 0, m.start()) + 1, f"calls {m.group(1)}"))
                for line, what in sorted(found):
                    problems.append(f"{shown}:{line}: {what}; the model and the document hand messages and "
                                    f"questions to their caller")
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    problems = check(sys.argv[1])
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"{len(problems)} layering problem(s)", file=sys.stderr)
        return 1
    print("layers: every include and every declared area points down; the model and the document show nothing")
    return 0


if __name__ == "__main__":
    sys.exit(main())
