"""What every driver of the program's windows shares: the X server and the
programs it needs, a user's settings folder, xdotool, screenshots through
ImageMagick and the comparison of a screenshot with `pellwick render`.

A driver calls `start` first; it exits 77 (skipped) when the X server or a
program is missing.
"""
import atexit
import math
import re
import os
import shutil
import signal
import subprocess
import sys
import time

try:
    import numpy
except ImportError:
    # NumPy comes from Debian's python3-numpy, which serves Debian's own
    # interpreter; another one first on the PATH goes without it.
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    raise

__all__ = ["start", "file_menu_entry", "drag_on_stage", "copy_for_player", "ENV", "failures", "check", "xdotool", "find_window", "window_gone", "settle", "read_ppm", "text_lines", "bluish", "dark", "screenshot",
           "render", "preview_render", "colour_patch", "shared", "stage_position", "stage_matches", "crop", "stage_shows", "stage_nearly_shows", "Program",
           "close_without_saving", "score_effect_entry", "score_effects_page",
           "finish", "open_document", "save_by_keys", "ShownDialog", "FRAME_MARKER", "row_picture_places", "where", "bands", "first_frame_origin",
           "click_control", "read_tree", "wait_for", "find_node", "find_nodes", "tree_window", "menu_entry",
           "click_node", "settled_find", "silence_note", "MARK_COLOURS", "same_but_marks", "watched", "showing", "chord", "bug_report",
           "menu_command", "menu_labels", "PALETTE_IDS", "palette_button_rect", "palette_drawer_pick", "menu_by_clicks", "menu_row",
           "shown_menus",
           "web_view_moves", "shows_frames", "picture_psnr", "MOVIE_PSNR", "movie_frames", "record_opened", "set_setting",
           "status_text", "chromium_plays", "choose_in_row", "type_in_grid_row", "add_list_item", "retype", "take_colour", "answer_message", "program_copy_with",
           "close_by_caption", "drag_palette", "property_window", "property_rows", "tall_property_window", "convert_to_button_by_keys", "movie_frame",
           "differing_pixels", "identify", "pick_capture_folder", "plain_chooser", "write_scenes_document", "choose_import_kind",
           "rest_and_click", "help_page", "press_help", "picture_pixels", "HELP_MARK", "frame_address", "text_becomes",
           "opened_page", "opened_lines", "type_into_prompt", "add_to_movie", "overview_rows"]

PELLWICK = None
WORK = None
ENV = {}
failures = []


def display_dir(xvfb_dir):
    """The X server's folder: the test's own lane when the suite runs walks on
    two displays at once (PELLWICK_XVFB_DIR), else the one given."""
    return os.environ.get("PELLWICK_XVFB_DIR") or xvfb_dir


def start(pellwick, xvfb_dir, work, tools=(), settings=None):
    """Checks the display and the programs, makes the work folder with the
    settings of a user who has answered the first-start questions, and the
    numbers of `settings` ({name: value}) besides."""
    global PELLWICK, WORK
    display_file = os.path.join(display_dir(xvfb_dir), "display")
    if not os.path.exists(display_file):
        print("skipped: no X server for the window tests (Debian package xvfb)")
        sys.exit(77)
    needed = [("xdotool", "xdotool"), ("import", "imagemagick"), ("convert", "imagemagick"), *tools]
    for tool, package in needed:
        if not shutil.which(tool):
            print(f"skipped: {tool} is missing (Debian package {package})")
            sys.exit(77)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    config = os.path.join(work, "config")
    os.makedirs(os.path.join(config, "pellwick"))
    with open(os.path.join(config, "pellwick", "registry.reg"), "w") as f:
        f.write('Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Pellwick]\n'
                '"bDontAskGuideWizard"=dword:00000001\n"bDontAskSkillLevel"=dword:00000001\n'
                # New objects go into the current key frame without asking.
                '"bAddToMovieMsg"=dword:00000000\n'
                # The floating hints after commands switched off.
                '"bDontAskSuggestions"=dword:00000001\n'
                # The small two-column Tools palette the walks click in.
                '"nIconSize"=dword:00000000\n'
                # Saved documents as plain text, which the walks read, unless asked.
                + ('' if 'bSaveCompressed' in (settings or {}) else '"bSaveCompressed"=dword:00000000\n')
                + ''.join(f'"{name}"=dword:{value:08x}\n' for name, value in (settings or {}).items()) +
                # Tips switched off at start-up, as after the first showing.
                '\n[HKEY_CURRENT_USER\\Software\\HarrowfieldDesigns\\Pellwick\\Tip]\n"StartUp"=dword:00000001\n')
    # The caches too are the walk's own: walks run two at a time, and the
    # libraries' caches in the user's folder (the web engine's, the media
    # framework's, the shader cache) are rewritten by every program.
    ENV.update(os.environ, DISPLAY=open(display_file).read().strip(), XDG_CONFIG_HOME=config,
               XDG_DATA_HOME=os.path.join(work, "data"), XDG_CACHE_HOME=os.path.join(work, "cache"),
               PELLWICK_UI_TREE=os.path.join(work, "ui-tree.json"))
    PELLWICK, WORK = pellwick, work
    # A walk killed before on this display (a time-out) may have left a
    # modifier held at the server: the next program would start with it.
    subprocess.run(["xdotool", "keyup", "ctrl", "alt", "shift", "super"], env=ENV, timeout=20, capture_output=True)
    return config


def set_setting(config, name, value):
    """The number `name` of the settings is `value` from the next start on
    (a program keeps its settings in the same file when it ends)."""
    registry = os.path.join(config, "pellwick", "registry.reg")
    with open(registry) as f:
        lines = [line for line in f.read().split("\n") if not line.startswith(f'"{name}"=')]
    at = next(i for i, line in enumerate(lines) if line.startswith('"bDontAskSkillLevel"='))
    lines.insert(at + 1, f'"{name}"=dword:{value:08x}')
    with open(registry, "w") as f:
        f.write("\n".join(lines))


def record_opened():
    """The user's opener for pages and files (xdg-open) becomes one that
    notes what it was asked to open, a line each, in the file answered."""
    opened = os.path.join(WORK, "opened.txt")
    opener = os.path.join(WORK, "bin", "xdg-open")
    os.makedirs(os.path.dirname(opener), exist_ok=True)
    with open(opener, "w") as f:
        f.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{opened}"\n')
    os.chmod(opener, 0o755)
    ENV["PATH"] = os.path.dirname(opener) + os.pathsep + ENV.get("PATH", "")
    return opened


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)
        print("     shown then: " + _shown_windows())
    return condition


def _shown_windows():
    """The visible top-level windows of the tree with the texts they hold:
    what a failed check met (a message it did not expect, a window left open)."""
    tree = read_tree()
    if not tree:
        return "(no window tree)"
    shown = []
    for w in tree.get("windows", []):
        if w.get("visible"):
            texts = [n["text"] for n in find_nodes(w) if n is not w and n.get("text")]
            shown.append(f"{w.get('title', '')!r} {texts[:6]}")
    return "; ".join(shown)[:700] or "(none)"


# The pointer's last move, and the place and time of the last single click.
_pointer = None
_last_click = (None, 0.0)


def _apart_from_last_click(args):
    """A click where the last one was, sooner than the double-click time
    (500 ms) after it, would be a double click to the program, as it would
    be for a user: such a click waits until that time is past."""
    global _pointer, _last_click
    at = args.index("click") if "click" in args else len(args)
    if args[:1] == ("mousemove",):
        _pointer = args[:at]
    if at == len(args):
        return
    if "--repeat" in args[at:]:
        _last_click = (None, 0.0)
        return
    place = (_pointer, args[-1])
    if place == _last_click[0]:
        wait = _last_click[1] + 0.55 - time.monotonic()
        if wait > 0:
            time.sleep(wait)
    _last_click = (place, time.monotonic())


def xdotool(*args):
    """Runs xdotool on the test display; its output."""
    _apart_from_last_click(args)
    return subprocess.run(["xdotool", *args], env=ENV, check=True, timeout=20, capture_output=True,
                          text=True).stdout


def chord(window, keys):
    """Keys with a modifier (ctrl+k, alt+F4) to the program: typed at the
    server, which gives the keyboard to `window` first. Sent to the window
    as events instead (key --window), a modifier's release can be taken for
    a repeat and lost, and the program would go on with it held."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=ENV, timeout=20, capture_output=True)
    xdotool("key", keys)


# The welcome window every start shows over the main window is closed, as a
# user would, the first time a walk finds that program's main window; a walk
# that looks at the welcome window itself sets this to False first.
CLOSE_WELCOME = True


def _close_welcome():
    program = next((p for p in reversed(_started) if p.running()), None)
    # Marked on the program itself: the id of an ended one comes back for a
    # new one.
    if not CLOSE_WELCOME or program is None or getattr(program, "welcome_closed", False):
        return
    program.welcome_closed = True
    # The welcome window comes with its web page: on a loaded machine it
    # has come after more than 30 s.
    welcome = tree_window("Welcome", timeout=60)
    close = find_node(welcome, id=1) if welcome else None
    if not check(close is not None, "the start-up shows the welcome window"):
        return
    click_node(close)
    check(window_gone("Welcome", timeout=15), "Close ends the welcome window")
    settle()


def find_window(title, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], env=ENV,
                               capture_output=True, text=True).stdout.split()
        if found:
            if title.endswith(" - Pellwick"):
                _close_welcome()
            return found[-1]
        time.sleep(0.1)
    return None


def window_gone(title, timeout=10):
    """Waits until no window of that title shows; False when one still does."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        if not subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], env=ENV,
                              capture_output=True, text=True).stdout.split():
            return True
        time.sleep(0.1)
    return False


def read_tree():
    """The window tree the program last wrote (PELLWICK_UI_TREE), or None."""
    import json
    try:
        with open(ENV["PELLWICK_UI_TREE"], encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError, KeyError):
        return None


def wait_for(predicate, timeout=20, what=None):
    """Waits until `predicate(tree)` gives something true for the program's
    window tree and returns it; None (a failed check when `what` is given)
    when the time runs out."""
    deadline = time.time() + timeout
    while True:
        tree = read_tree()
        found = predicate(tree) if tree is not None else None
        if found:
            return found
        if time.time() > deadline:
            if what:
                check(False, f"{what} (waited {timeout} s)")
            return None
        time.sleep(0.05)


def find_nodes(node, **criteria):
    """Every window below (and including) a tree node, or in every window of
    a whole tree, whose fields equal the criteria (title, class, id, text,
    tip, ...)."""
    if node is None:
        return []
    roots = node["windows"] if "windows" in node else [node]
    found = []
    stack = list(reversed(roots))
    while stack:
        w = stack.pop()
        if all(w.get(key) == value for key, value in criteria.items()):
            found.append(w)
        stack.extend(reversed(w.get("children", [])))
    return found


def find_node(node, **criteria):
    """The first window that matches (see find_nodes), or None."""
    found = find_nodes(node, **criteria)
    return found[0] if found else None


def tree_window(title, timeout=20, what=None):
    """Waits for a shown top-level window of that title in the tree; its node."""
    return wait_for(lambda tree: next((w for w in tree["windows"] if w["title"] == title and w["visible"]), None),
                    timeout, what)


def overview_rows():
    """The Movie Overview's rows as (label, value), or [] when it is not shown."""
    shown = tree_window("Movie Overview", 5)
    tree = next((n for n in find_nodes(shown) if n.get("rows")), None) if shown else None
    return [(r["label"], r["value"]) for r in tree["rows"]] if tree else []


def status_text(tree=None):
    """The main window's status bar text (the pane that shows the zoom), from the window tree."""
    tree = tree or read_tree()
    node = next((n for n in find_nodes(tree, **{"class": "Static"}) if "Zoom " in n.get("text", "")), None)
    return node["text"] if node else ""


def chromium_plays(clients, root, page, ready, steps):
    """An HTML5 page of the folder `root` played in headless Chromium by the
    clients' html5-run.mjs, with its steps (frames, screenshots); the
    report, or one whose "ok" is false with the runner's error."""
    import json
    batch = os.path.join(WORK, "pages.json")
    with open(batch, "w", encoding="utf-8") as f:
        json.dump({"root": root, "pages": [{"page": page, "ready": ready, "steps": steps}]}, f)
    played = subprocess.run(["node", os.path.join(clients, "html5-run.mjs"), "--batch", batch, "--timeout", "120000"],
                            env=ENV, capture_output=True, text=True, timeout=300, check=False)
    try:
        return json.loads(played.stdout)
    except ValueError:
        return {"ok": False, "errors": [played.stderr.strip()[-400:]], "pages": []}


def showing(title):
    """Whether the program, settled, shows a top-level window of that title:
    for a question that may or may not come, with no time to guess."""
    return settled_find(lambda t: any(w["title"] == title and w["visible"] for w in t["windows"])) is not None


def settled_find(predicate):
    """What `predicate(tree)` finds once the program has handled all it was
    sent (settle), or None: for what may or may not come, where a wait_for
    would run out its time to show that nothing came."""
    settle()
    tree = read_tree()
    return (predicate(tree) if tree is not None else None) or None


def menu_entry(node, *path):
    """A menu bar entry by its texts (mnemonics and shortcuts left out):
    menu_entry(main, "File", "Save")."""
    bars = [w for w in find_nodes(node) if "menu" in w]
    items = bars[0]["menu"] if bars else []
    entry = None
    for text in path:
        entry = next((i for i in items if i["text"] == text), None)
        if entry is None:
            return None
        items = entry.get("items", [])
    return entry


# The Tools palettes' buttons by name: their control ids (the basic
# palette's first where it has the button too).
PALETTE_IDS = {"select": (1449, 1506), "selectpoint": (1460,), "transform": (1468, 1513), "effect": (1936,),
               "addtext": (1465, 1512), "component": (1531,), "paintbucket": (1470, 1511), "line": (1463,),
               "import": (1461,), "makesprite": (1487,), "makebutton": (1912,), "libraries": (1486, 1520),
               "freehand": (1466,), "primitive": (1462,), "nsided": (1471,), "addpoint": (1467,),
               "delpoint": (1472,), "addcurve": (1469,), "widget": (30182,), "image": (1508,), "oval": (1510,), "rect": (1509,), "effects": (1514,)}


def palette_button_rect(name, timeout=10):
    """The screen rectangle [x, y, width, height] of the shown Tools
    palette's button `name` (a key of PALETTE_IDS), found by its control
    id, or None."""
    def find(tree):
        palette = next((w for w in tree["windows"] if w["title"] == "Tools" and w["visible"]), None)
        nodes = [find_node(palette, id=i) for i in PALETTE_IDS[name]] if palette else []
        node = next((n for n in nodes if n), None)
        return node["rect"] if node else None
    return wait_for(find, timeout, f"the Tools palette shows its button {name}")


def palette_drawer_pick(name, label):
    """A click on the drawer mark of the Tools palette's button `name`,
    then on the drawer's entry `label`; False when either is not shown."""
    rect = palette_button_rect(name)
    if not rect:
        return False
    x, y, w, h = rect
    xdotool("mousemove", str(x + w - 4), str(y + h - 4))
    settle(0.2)
    xdotool("click", "1")
    settle()
    row = menu_row(label, f"the drawer of button {name} lists {label}")
    if not row:
        xdotool("key", "Escape")
        return False
    click_node(row)
    settle()
    return True


def click_node(node, button=1):
    """A click on the middle of a window (or row) of the tree, in screen coordinates."""
    x, y, w, h = node["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", str(button))


def retype(edit, text):
    """A click into an edit box of the tree, its text cleared by keys and `text` typed."""
    click_node(edit)
    settle()
    xdotool("key", "End")
    for _ in range(12):
        xdotool("key", "BackSpace")
    xdotool("type", "--delay", "20", text)
    settle()


def frame_address(owner, caption, url, size=None):
    """The iframe dialog's Edit: the address dialog titled `caption` shows
    first, its fields (address, width, height) are read, `url` and `size` typed
    and OK pressed. The fields as shown, or None when no such dialog came."""
    click_node(find_node(tree_window(owner), id=1180))
    asked = tree_window(caption, what=f"Edit asks in {caption}")
    if not asked:
        return None
    shown = tuple((find_node(asked, id=i) or {}).get("text") for i in (1978, 1444, 1445))
    for ident, text in zip((1978, 1444, 1445), (url,) + tuple(size or ())):
        click_node(find_node(asked, id=ident))
        xdotool("key", "ctrl+a", "BackSpace")
        if text:
            xdotool("type", "--delay", "10", text)
    click_node(find_node(tree_window(caption), id=1))
    window_gone(caption)
    return shown


def text_becomes(title, ident, test, what):
    """Checks that the text of control `ident` in window `title` comes to pass `test`."""
    def text():
        node = tree_window(title, 5)
        return (find_node(node, id=ident) or {}).get("text", "") if node else ""
    return check(wait_for(lambda t: test(text()), timeout=10, what=what) is not None, f"{what} ({text()[:90]!r})")


def opened_lines(opened):
    """What the opener noted in `opened` so far, a line each."""
    return open(opened).read().splitlines() if os.path.exists(opened) else []


def opened_page(opened, runs):
    """The page the opener noted in `opened` was asked for the `runs`-th time: its path and text."""
    wait_for(lambda t: len(opened_lines(opened)) >= runs, timeout=20, what="the page is opened")
    lines = opened_lines(opened)
    page = lines[-1] if len(lines) >= runs else ""
    return page, (open(page, "rb").read().decode("latin-1") if os.path.isfile(page) else "")


def close_by_caption(title):
    """A click on the close button of a shown window's caption; whether the window went."""
    node = tree_window(title, 5)
    if node is None:
        return False
    x, y, w, h = node["rect"]
    xdotool("mousemove", str(x + w - 14), str(y + 11), "click", "1")
    return window_gone(title)


def drag_on_stage(offset, step):
    """A drag from `offset` (x, y) past the stage's centre, eight moves of
    `step` (x, y), as a tool that places an object by its rectangle wants;
    the point it started from."""
    x, y, w, h = find_node(read_tree(), **{"class": "PellwickStage"})["rect"]
    left, top = x + w // 2 + offset[0], y + h // 2 + offset[1]
    xdotool("mousemove", str(left), str(top), "mousedown", "1")
    for n in range(1, 9):
        xdotool("mousemove", str(left + step[0] * n), str(top + step[1] * n))
    xdotool("mouseup", "1")
    settle()
    return left, top


def drag_palette(dx, dy, title="Tools", cls=None):
    """The palette of that title (the Tools palette), or of that window
    class, dragged by its caption; its rectangle before and after (None
    when no palette shows)."""
    find = lambda t: next((w for w in t["windows"] if (w["class"] == cls if cls else w["title"] == title)
                           and w["visible"]), None)
    palette = wait_for(find, 10)
    if palette is None:
        return None, None
    x, y, w, h = palette["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + 8))
    settle(0.2)
    xdotool("mousedown", "1")
    for step in (1, 2):
        settle(0.2)
        xdotool("mousemove", str(x + w // 2 + dx * step // 2), str(y + 8 + dy * step // 2))
    settle(0.2)
    xdotool("mouseup", "1")
    settle()
    moved = find(read_tree())
    return palette["rect"], moved and moved["rect"]


def file_menu_entry(label):
    """F10 with the pointer off the window: the File menu's entry `label`, or None."""
    xdotool("mousemove", "1279", "1023")
    xdotool("key", "F10")
    popup = wait_for(lambda tree: next((w for w in tree["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                        and any(r["label"] == label for r in w.get("rows", []))), None),
                     what=f"F10 opens the File menu with {label}")
    return next(r for r in popup["rows"] if r["label"] == label) if popup else None


def type_into_prompt(title, path, what):
    """Waits for the file prompt `title`, types `path` into it and Return;
    whether the prompt showed."""
    if not check(find_window(title, timeout=15) is not None, what):
        return False
    settle()
    xdotool("type", "--delay", "5", path)
    xdotool("key", "Return")
    return True


def copy_for_player(source, target, version):
    """A copy of the saved document `source` at `target` whose target player
    ("$fv$") is `version`."""
    with open(source, "rb") as f:
        text = f.read().decode("latin-1")
    with open(target, "wb") as f:
        f.write(re.sub(r"\$fv\$(\r?\n)-?\d+", rf"$fv$\g<1>{version}", text, count=1).encode("latin-1"))
    return target


def add_to_movie(choice):
    """The "Add to Movie" question a new object asks: `choice` clicked, then
    Continue; whether the question went."""
    asked = tree_window("Add to Movie", what="the new object asks where it goes")
    button = find_node(asked or {}, text=choice)
    if not check(button is not None, f"Add to Movie offers {choice}"):
        return False
    click_node(button)
    settle()
    click_node(find_node(tree_window("Add to Movie"), id=1))
    return check(window_gone("Add to Movie"), "Continue ends the question")


def take_colour(hex_text):
    """The open colour chooser's hex box set to `hex_text` by keys, then OK;
    whether the chooser closed."""
    click_node(find_node(tree_window("Color Option"), id=1696))
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", hex_text)
    settle()
    click_node(find_node(tree_window("Color Option"), id=1))
    return check(window_gone("Color Option"), "OK closes the colour chooser")


def answer_message(text, what, key="Return"):
    """Waits for a shown window holding `text` and answers it with `key`; the window, or None."""
    found = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and find_node(w, text=text)), None),
                     what=what)
    if found is not None:
        settle()
        xdotool("key", key)
        settle()
    return found


def silence_note(title, what):
    """A note with a Don't show again box: the box ticked, then Close, which
    ends it."""
    note = tree_window(title, what=what)
    if not note:
        return
    box = find_node(note, text="Don't show again")
    if check(box is not None, "the note has its Don't show again box"):
        click_node(box)
        settle()
    close = find_node(note, text="Close")
    if check(close is not None, "the note has Close"):
        click_node(close)
    check(window_gone(title, 10), "Close ends the note")


_started = []  # the programs this driver started, newest last
_asked = 0


class _Started:
    def __init__(self, process):
        self.process = process

    def running(self):
        return self.process.poll() is None


def _end_started():
    """A walk that stops early (a failed check, an exception, a time-out's
    SIGTERM) leaves none of the programs it started running on the display."""
    for started in _started:
        if started.running():
            started.process.kill()
            started.process.wait()


atexit.register(_end_started)
signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(128 + number))


def watched(process):
    """A program a walk started itself (subprocess.Popen), for `settle` to wait on."""
    _started.append(_Started(process))
    return process


def settle(seconds=None, timeout=60):
    """Waits until the running program has handled everything sent to it so
    far and gone idle: it answers a token written beside its window tree.
    Without a running program, or without the tree, a short pause (seconds).
    False when the program did not answer in time."""
    global _asked
    program = next((p for p in reversed(_started) if p.running()), None)
    tree_file = ENV.get("PELLWICK_UI_TREE")
    if program is None or not tree_file:
        time.sleep(0.5 if seconds is None else seconds)
        return False
    _asked += 1
    token = f"{os.getpid()}-{_asked}"
    with open(tree_file + ".ask.part", "w") as f:
        f.write(token + "\n")
    os.replace(tree_file + ".ask.part", tree_file + ".ask")
    deadline = time.time() + timeout
    while time.time() < deadline and program.running():
        tree = read_tree()
        if tree is not None and tree.get("synced") == token:
            return True
        time.sleep(0.02)
    if program.running():
        print(f"note: the program did not go idle within {timeout} s")
    return False


def read_ppm(path):
    """Width, height and the RGB bytes of an image, through ImageMagick."""
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def text_lines(shot, rect, origin):
    """The editor's rows of text in a screenshot: (top, bottom) bands of rows holding ink."""
    w, h, p = read_ppm(shot)
    x0, y0 = rect[0] - origin[0], rect[1] - origin[1]
    rows = []
    for y in range(max(0, y0 + 2), min(h, y0 + rect[3] - 2)):
        pixels = [tuple(p[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(max(0, x0 + 2), min(w, x0 + rect[2] - 20))]
        rows.append((y, [c for c in pixels if c != (255, 255, 255)]))
    bands, current = [], None
    for y, ink in rows:
        if ink:
            if current is None:
                current = [y, y, []]
            current[1] = y
            current[2].extend(ink)
        elif current is not None:
            bands.append(current)
            current = None
    if current is not None:
        bands.append(current)
    return bands


def bluish(c):
    return c[2] > 180 and c[0] < 90 and c[1] < 90


def dark(c):
    return max(c) < 70


def screenshot(window, name):
    path = os.path.join(WORK, name + ".png")
    subprocess.run(["import", "-window", window, path], env=ENV, check=True, timeout=30)
    return path


# The strip of the trees' row pictures: cells of 16 x 15 pixels.
ROW_PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "images",
                            "tree_rows.bmp")


def row_picture_places(shot, *indexes, region=None):
    """Where the strip's cells appear whole in the shot (within the region
    (x, y, width, height) when one is given): for each index, the (x, y) of
    the cell's top left at each place."""
    sw, _, strip = read_ppm(ROW_PICTURES)
    w, h, p = read_ppm(shot)
    left, top = 0, 0
    if region:
        left, top = max(0, region[0]), max(0, region[1])
        right, bottom = min(w, region[0] + region[2]), min(h, region[1] + region[3])
        p = b"".join(p[(y * w + left) * 3:(y * w + right) * 3] for y in range(top, bottom))
        w, h = right - left, bottom - top
    found = {}
    for index in indexes:
        cell = [strip[(y * sw + index * 16) * 3:(y * sw + index * 16 + 16) * 3] for y in range(15)]
        places = found.setdefault(index, [])
        for y in range(h - 14):
            row = p[y * w * 3:(y + 1) * w * 3]
            x = row.find(cell[0])
            while x >= 0:
                if x % 3 == 0 and all(p[((y + k) * w) * 3 + x:((y + k) * w) * 3 + x + 48] == cell[k]
                                      for k in range(1, 15)):
                    places.append((x // 3 + left, y + top))
                x = row.find(cell[0], x + 1)
    return found


# The frame trees draw this red marker after the current row's label.
FRAME_MARKER = bytes((200, 0, 0))


def where(shot, colour):
    """Every (x, y) of the shot in the colour, row by row."""
    w, h, p = read_ppm(shot)
    pixels = numpy.frombuffer(p, numpy.uint8, w * h * 3).reshape(h, w, 3)
    ys, xs = numpy.nonzero((pixels == numpy.frombuffer(colour, numpy.uint8)).all(axis=2))
    return list(zip(xs.tolist(), ys.tolist()))


# The question mark of the help picture is drawn in this blue.
HELP_MARK = (30, 60, 170)


def picture_pixels(shot, node, colour):
    """How many pixels of a screenshot of the whole screen, inside the tree
    node's rectangle, are in the colour: whether a button shows its picture."""
    x, y, w, h = node["rect"] if node else (0, 0, 0, 0)
    return sum(1 for px, py in where(shot, bytes(colour)) if x <= px < x + w and y <= py < y + h)


def bands(points):
    """The runs of consecutive rows the points cover, as (top, bottom)."""
    ys = sorted({y for _, y in points})
    out = []
    for y in ys:
        if out and y == out[-1][1] + 1:
            out[-1] = (out[-1][0], y)
        else:
            out.append((y, y))
    return out


def render(document, frame, name, scale=None):
    """`pellwick render` of the document (of one frame unless `frame` is None) as a PNG in the work folder."""
    path = os.path.join(WORK, name + ".png")
    frame_args = [] if frame is None else ["--frame", str(frame)]
    if scale is not None:
        frame_args += ["--scale", str(scale)]
    subprocess.run([PELLWICK, "render", document, *frame_args, "-o", path], env=ENV, check=True, timeout=60,
                   capture_output=True)
    return path


def preview_render(document, frame, width, height, name):
    """`pellwick render` of a frame as a key frame's stage preview of width x
    height shows it, as a PNG in the work folder: at the scale that fits the
    movie, the stage's 638 x 406 reference box centred (the movie at
    (304 - W / 2, 203 - H / 2) in it), on the document's background."""
    mw, mh, _ = read_ppm(render(document, frame, name + "-whole"))
    scale = min(width / mw, height / mh)
    part = render(document, frame, name + "-scaled", scale)
    left = int((width - 638 * scale) / 2) + int((304 - mw // 2) * scale)
    top = int((height - 406 * scale) / 2) + int((203 - mh // 2) * scale)
    import json
    info = json.loads(subprocess.run([PELLWICK, "info", document], env=ENV, check=True, timeout=60,
                                     capture_output=True, text=True).stdout)
    colour = info["background"]
    rgb = f"rgb({colour & 255},{colour >> 8 & 255},{colour >> 16 & 255})"
    path = os.path.join(WORK, name + ".png")
    subprocess.run(["convert", "-size", f"{width}x{height}", f"xc:{rgb}", part, "-geometry", f"{left:+d}{top:+d}",
                    "-composite", path], check=True, timeout=60)
    return path


def colour_patch(picture, colour, rect=None):
    """The pixels of `colour` in the picture (within rect: x, y, w, h), as a
    set of offsets from their box's top-left corner, and that corner."""
    w, h, p = read_ppm(picture)
    pixels = _pixels(p, w, h)
    x, y, rw, rh = rect or (0, 0, w, h)
    ys, xs = numpy.nonzero((pixels[y:y + rh, x:x + rw] == numpy.array(colour, numpy.uint8)).all(axis=2))
    if not len(xs):
        return set(), None
    left, top = int(xs.min()), int(ys.min())
    return {(int(a) - left, int(b) - top) for a, b in zip(xs, ys)}, (left, top)


def shared(drawn, shown):
    """The share of two pixel sets (from `colour_patch`) that both hold."""
    return len(drawn & shown) / max(len(drawn | shown), 1)


def movie_frames(document, name):
    """`pellwick render --movie` of every frame of the document, as PNGs in
    the work folder: the movie as the player shows it."""
    frames = []
    for frame in range(1, 1000):
        path = os.path.join(WORK, f"{name}-frame{frame}.png")
        run = subprocess.run([PELLWICK, "render", document, "--movie", "--frame", str(frame), "-o", path], env=ENV,
                             capture_output=True, timeout=60)
        if run.returncode != 0:
            break
        frames.append(path)
    return frames


def movie_frame(document, frame):
    """`pellwick render --movie` of one frame of the document: the frame as the player shows it."""
    path = os.path.join(WORK, f"render-{frame}.png")
    subprocess.run([PELLWICK, "render", document, "--frame", str(frame), "--movie", "-o", path],
                   env=ENV, check=True, capture_output=True, timeout=60)
    return path


def differing_pixels(a, b):
    """How many pixels of two pictures differ (ImageMagick), -1 when they cannot be compared."""
    run = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    try:
        return int(float(run.stderr.split()[0]))
    except (ValueError, IndexError):
        return -1


def identify(path, fmt):
    """ImageMagick's description of a picture in `fmt`."""
    return subprocess.run(["identify", "-format", fmt, path], capture_output=True, text=True).stdout


# The colours of the selection's marks on the stage: the handles and point
# marks of the current frame's scope, and of the other scopes.
MARK_COLOURS = {(204, 51, 204), (255, 51, 51)}
MARK_REACH = 5


def _pixels(data, width, height):
    return numpy.frombuffer(data, numpy.uint8, width * height * 3).reshape(height, width, 3)


def _marks(pixels):
    """Where the pixels have a mark colour."""
    found = numpy.zeros(pixels.shape[:2], bool)
    for colour in MARK_COLOURS:
        found |= (pixels == numpy.array(colour, numpy.uint8)).all(axis=2)
    return found


def _near(mask, reach):
    """Where a true pixel of the mask lies within `reach` pixels across and
    down (a square around each place)."""
    h, w = mask.shape
    sums = numpy.zeros((h + 2 * reach + 1, w + 2 * reach + 1), numpy.int32)
    sums[reach + 1:h + reach + 1, reach + 1:w + reach + 1] = mask
    sums = sums.cumsum(axis=0).cumsum(axis=1)
    side = 2 * reach + 1
    return (sums[side:, side:] - sums[:-side, side:] - sums[side:, :-side] + sums[:-side, :-side]) > 0


def same_but_marks(a, b, width):
    """Whether two crops (RGB bytes, `width` pixels wide) are equal but for
    pixels within MARK_REACH of a selection mark in either of them."""
    if a == b:
        return True
    if len(a) != len(b):
        return False
    height = len(a) // (width * 3)
    pa, pb = _pixels(a, width, height), _pixels(b, width, height)
    differing = (pa != pb).any(axis=2)
    return not (differing & ~_near(_marks(pa) | _marks(pb), MARK_REACH)).any()


def stage_position(shot, expected, marks=True):
    """Where the render appears in the screenshot (left, top), or None: pixel
    for pixel, except, with `marks`, beside the selection's marks."""
    sw, sh, sp = read_ppm(shot)
    ew, eh, ep = read_ppm(expected)
    screen, frame = _pixels(sp, sw, sh), _pixels(ep, ew, eh)
    first = ep[:ew * 3]
    near_marks = None

    def fits(px, y, rows):
        differing = (screen[y:y + eh, px:px + ew][rows] != frame[rows]).any(axis=2)
        count = int(differing.sum())
        if count == 0:
            return True
        if not marks or count > 20000:
            return False
        nonlocal near_marks
        if near_marks is None:
            near_marks = _near(_marks(screen), MARK_REACH)
        return not (differing & ~near_marks[y:y + eh, px:px + ew][rows]).any()

    def matches(px, y):
        # Every eighth row first: most places where the first row fits are
        # told apart there, at an eighth of the cost.
        return fits(px, y, slice(None, None, 8)) and fits(px, y, slice(None))

    # Look for the movie frame's first row, then compare the rest.
    for y in range(0, sh - eh + 1):
        line = sp[y * sw * 3:(y + 1) * sw * 3]
        x = line.find(first)
        while x >= 0:
            if x % 3 == 0:
                px = x // 3
                if px + ew <= sw and matches(px, y):
                    return px, y
            x = line.find(first, x + 1)
    return None


def first_frame_origin(program, window, document):
    """Where the stage shows the document's first key frame in a screenshot
    (left, top), found by its render; the walk ends when it never shows."""
    first = render(document, 1, "first-frame")
    origin = None
    for _ in range(30):
        origin = stage_position(screenshot(window, "stage"), first)
        if origin:
            break
        settle()
    if not check(origin is not None, "the stage shows the first key frame"):
        close_without_saving(program, window)
        finish()
    return origin


def stage_matches(shot, expected, marks=True):
    """Whether the render appears in the screenshot: pixel for pixel, except,
    with `marks`, beside the selection's marks."""
    return stage_position(shot, expected, marks) is not None


def crop(shot, left, top, width, height):
    """The RGB bytes of a rectangle of a screenshot."""
    sw, _, sp = read_ppm(shot)
    return b"".join(sp[(top + r) * sw * 3 + left * 3:(top + r) * sw * 3 + (left + width) * 3] for r in range(height))


SCROLL_BAR = 16


def web_view_moves(find_view, name, tries=30):
    """Two pictures of a web view a second apart differ, within `tries`
    seconds: a loaded machine plays a preview late. `find_view` answers the
    view's node once it plays (a `wait_for` predicate). The two pictures as
    PNG files (the view's rectangle of the screen), or None when the view
    never played."""
    view = wait_for(find_view, 120, f"the preview plays in the web view ({name})")
    if view is None:
        return None
    x, y, w, h = view["rect"]
    # The page's scroll bars fade in and out: the pictures compared leave
    # their strips out.
    area = (x, y, max(w - SCROLL_BAR, 1), max(h - SCROLL_BAR, 1))
    # A page may say it plays a moment before its picture reaches the view:
    # the first picture is one that shows something (more than the view's
    # border), when one comes; a view that never does is a blank preview.
    deadline = time.time() + tries
    while True:
        first_shot = screenshot("root", f"{name}-1")
        first = crop(first_shot, *area)
        shown = _drawn(first)
        if shown > SHOWN_SLACK or time.time() > deadline:
            break
        time.sleep(0.2)
    check(shown > SHOWN_SLACK, f"the preview shows something within {tries} s ({name}: {shown} drawn pixels)")
    second, second_shot = first, first_shot
    for attempt in range(tries):
        time.sleep(1)
        second_shot = screenshot("root", f"{name}-{attempt + 2}")
        second = crop(second_shot, *area)
        if second != first:
            break
    check(first != second, f"two pictures of the preview a second apart differ ({name})")
    pictures = []
    for shot, which in ((first_shot, "first"), (second_shot, "second")):
        path = os.path.join(WORK, f"{name}-view-{which}.png")
        subprocess.run(["convert", shot, "-crop", f"{w}x{h}+{x}+{y}", "+repage", path], check=True, timeout=30)
        pictures.append(path)
    return pictures


# How close a player's picture of a movie frame comes to `pellwick render`
# of it (PSNR, dB, both at half size): edges are smoothed differently and a
# picture may sit half a pixel away; the next frame of a tween scores a few
# dB below, another picture or a blank page far below.
MOVIE_PSNR = 20.0


def _size(png):
    out = subprocess.run(["identify", "-format", "%w %h", png], capture_output=True, text=True, timeout=30).stdout
    width, height = out.split()
    return int(width), int(height)


def _halved(png, name, crop=None, grey=False):
    out = os.path.join(WORK, f"half-{name}-{os.path.basename(png)}")
    subprocess.run(["convert", png, *(["-crop", crop, "+repage"] if crop else []), "-filter", "box", "-resize", "50%",
                    *(["-colorspace", "Gray"] if grey else []), out], check=True, timeout=30)
    return out


def _middle(picture, expected, reach):
    """The crop of `expected` (a render) that is searched for in the
    picture: where the picture is narrower or lower (a page scrolled to the
    movie's middle), the render's middle, `reach` pixels each way smaller;
    None for the whole render, "" when the picture is too small."""
    pw, ph = _size(picture)
    ew, eh = _size(expected)
    if ew <= pw and eh <= ph:
        return None
    cw, ch = min(ew, pw - 2 * reach), min(eh, ph - 2 * reach)
    if cw <= 0 or ch <= 0:
        return ""
    return f"{cw}x{ch}+{(ew - cw) // 2}+{(eh - ch) // 2}"


def picture_psnr(picture, expected, reach=12, grey=False):
    """The PSNR of `expected` (a render) against the picture where it fits
    best, both at half size (and as grey, with `grey`): the render is
    searched for in the picture; where the picture is narrower or lower (a
    page scrolled to the movie's middle) the render's middle is, within
    `reach` pixels each way."""
    return _match(picture, expected, reach, grey)[0]


def _match(picture, expected, reach=12, grey=False):
    """picture_psnr, with the share of the render's drawn pixels that the
    picture has drawn where the render fits best (1.0 for a render that
    draws nothing): a view that shows another part of the movie, or a
    white one, has few of them however close its background comes."""
    crop = _middle(picture, expected, reach)
    if crop == "":
        return 0.0, 0.0
    half_picture, half_render = _halved(picture, "picture", grey=grey), _halved(expected, "render", crop, grey)
    run = subprocess.run(["compare", "-metric", "RMSE", "-dissimilarity-threshold", "1", "-subimage-search",
                          half_picture, half_render, "null:"], capture_output=True, text=True, timeout=120)
    try:
        error = float(run.stderr.split("(")[1].split(")")[0])
        x, y = (int(v) for v in run.stderr.split("@")[1].split()[0].split(","))
    except (IndexError, ValueError):
        return 0.0, 0.0
    psnr = 1000.0 if error == 0 else -20 * math.log10(error)
    drawn_render, drawn_picture = _drawn_mask(half_render), _drawn_mask(half_picture)
    h, w = drawn_render.shape
    under = drawn_picture[y:y + h, x:x + w]
    if under.shape != drawn_render.shape or drawn_render.sum() < 16:
        return psnr, 1.0
    # A pixel or two of edge each way: the players smooth them differently.
    near = under.copy()
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            near |= numpy.roll(numpy.roll(under, dy, axis=0), dx, axis=1)
    return psnr, float((drawn_render & near).sum()) / float(drawn_render.sum())


def _drawn_mask(png):
    """The pixels of a picture that stand out from its commonest grey."""
    w, h = _size(png)
    grey = subprocess.run(["convert", png, "-colorspace", "Gray", "-depth", "8", "gray:-"], capture_output=True,
                          timeout=30, check=True).stdout
    values = numpy.frombuffer(grey, dtype=numpy.uint8)[:w * h].astype(int).reshape(h, w)
    return numpy.abs(values - numpy.bincount(values.ravel()).argmax()) > 48


def _commonest_colours(png, count=6):
    """The picture's commonest colours with their pixel counts, and the box each row of them spans."""
    w, h = _size(png)
    rgb = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], capture_output=True, timeout=30, check=True).stdout
    pixels = numpy.frombuffer(rgb, numpy.uint8).reshape(h, w, 3).astype(int)
    packed = (pixels[:, :, 0] << 16) | (pixels[:, :, 1] << 8) | pixels[:, :, 2]
    values, counts = numpy.unique(packed, return_counts=True)
    told = []
    for value, n in sorted(zip(values.tolist(), counts.tolist()), key=lambda c: -c[1])[:count]:
        ys, xs = numpy.nonzero(packed == value)
        told.append(f"#{value:06x} {n} in ({xs.min()},{ys.min()})-({xs.max()},{ys.max()})")
    return ", ".join(told)


def _one_colour(png, strips=0):
    """Whether the picture, without `strips` pixels at its right and bottom, is all one colour."""
    w, h = _size(png)
    run = subprocess.run(["convert", png, "-crop", f"{max(w - strips, 1)}x{max(h - strips, 1)}+0+0", "+repage",
                          "-format", "%k", "info:"], capture_output=True, text=True, timeout=30)
    return run.stdout == "1"


def _drawn(rgb):
    """How many pixels of RGB bytes stand out from their commonest grey."""
    grey = numpy.frombuffer(rgb, numpy.uint8).reshape(-1, 3).astype(int).sum(axis=1) // 3
    return int((numpy.abs(grey - numpy.bincount(grey).argmax()) > 48).sum()) if grey.size else 0


def _ink(png, strips=0, crop=None):
    """How many pixels of the picture (without `strips` pixels at its right
    and bottom, or of the `crop` of it) stand out from its background, its
    commonest grey."""
    w, h = _size(png)
    area = crop or f"{max(w - strips, 1)}x{max(h - strips, 1)}+0+0"
    grey = subprocess.run(["convert", png, "-crop", area, "+repage", "-colorspace", "Gray", "-depth", "8", "gray:-"],
                          capture_output=True, timeout=30, check=True).stdout
    values = numpy.frombuffer(grey, dtype=numpy.uint8).astype(int)
    background = numpy.bincount(values).argmax()
    return int((numpy.abs(values - background) > 48).sum())


# A picture shows a frame only when it shows about as much as `render`
# draws of it, at most this factor more or less (edges and fonts differ):
# a white view or half a movie shows no frame, however close its background
# comes to a frame's.
SHOWN_FACTOR = 1.7
# Pixels a faint frame may draw more or less (a sun rising from a dot).
SHOWN_SLACK = 64
# The share of a frame's drawn pixels a picture of it has drawn there.
SHOWN_OVERLAP = 0.6


def shows_frames(pictures, renders, what, grey=False):
    """Each picture of a web view or a capture shows one of the movie's
    frames as `pellwick render` draws them (their greys, with `grey`): a
    blank one when the movie has a blank frame, else one with something on
    it, found in the picture, and about as much of it as the render draws
    there; not all of them blank where the movie draws something. The
    frames matched (from 1), or None."""
    blank = [_one_colour(frame) for frame in renders]
    matched = []
    for picture in pictures:
        name = os.path.basename(picture)
        if _one_colour(picture, SCROLL_BAR):
            if not check(any(blank), f"{what}: {name} is blank, as a frame of the movie is"):
                return None
            matched.append(blank.index(True) + 1)
            continue
        shown = _ink(picture, SCROLL_BAR)
        drawn = [0 if blank[i] else _ink(frame, crop=_middle(picture, frame, 12) or None)
                 for i, frame in enumerate(renders)]
        alike = [i for i in range(len(renders))
                 if drawn[i] / SHOWN_FACTOR - SHOWN_SLACK <= shown <= drawn[i] * SHOWN_FACTOR + SHOWN_SLACK]
        if not check(alike, f"{what}: {name} shows as much as a frame of the movie draws ({shown} drawn pixels; "
                            f"the frames draw {sorted(set(drawn))[:3]}..{max(drawn)})"):
            print(f"     its commonest colours: {_commonest_colours(picture)}")
            return None
        # A blank frame is what a view that shows next to nothing shows.
        matches = {i: (1000.0, 1.0) if blank[i] else _match(picture, renders[i], grey=grey) for i in alike}
        best = max(matches, key=lambda i: (matches[i][1] >= SHOWN_OVERLAP, matches[i][0]))
        psnr, overlap = matches[best]
        shown_frame = psnr >= MOVIE_PSNR and overlap >= SHOWN_OVERLAP
        # What a picture that shows no frame holds instead: the log is all a
        # failed run on another machine leaves.
        instead = "" if shown_frame else f"; its commonest colours: {_commonest_colours(picture)}"
        if not check(shown_frame,
                     f"{what}: {name} shows frame {best + 1} of the movie ({psnr:.1f} dB, at least {MOVIE_PSNR}; "
                     f"{overlap:.0%} of its drawn pixels where it draws them, at least {SHOWN_OVERLAP:.0%}{instead})"):
            return None
        matched.append(best + 1)
    # A view that shows nothing, or next to nothing, is no preview of a
    # movie that draws something, though a frame of it may be blank.
    if not all(blank) and all(blank[i - 1] for i in matched):
        check(False, f"{what}: every picture shows a blank frame ({matched}), the movie draws "
                     f"{sum(not b for b in blank)} frames that are not")
        return None
    return matched


def stage_shows(window, expected, name, timeout=15, marks=True):
    """Whether the window shows the render within the time (the first paint
    may still come); with `marks` the selection's marks may lie over it."""
    deadline = time.time() + timeout
    while True:
        if stage_matches(screenshot(window, name), expected, marks):
            return True
        if time.time() > deadline:
            return False
        time.sleep(0.3)


def stage_nearly_shows(window, expected, at, name, timeout=15):
    """Whether the window shows the render at `at` (left, top) within the
    time but for smoothing: the render's inside (3 pixels in from its edge)
    has at most 50 pixels that differ by more than half a channel's range."""
    ew, eh, ep = read_ppm(expected)
    want = _pixels(ep, ew, eh)[3:eh - 3, 3:ew - 3].astype(int)
    x, y = at
    deadline = time.time() + timeout
    while True:
        sw, sh, sp = read_ppm(screenshot(window, name))
        shown = _pixels(sp, sw, sh)[y + 3:y + eh - 3, x + 3:x + ew - 3].astype(int)
        if shown.shape == want.shape and int((abs(shown - want) > 127).any(axis=2).sum()) <= 50:
            return True
        if time.time() > deadline:
            return False
        time.sleep(0.3)


class Program:
    """The program started on the test display, with its output kept."""

    def __init__(self, *args):
        # The tree of the program that ran before is not this one's.
        if ENV.get("PELLWICK_UI_TREE"):
            for stale in (ENV["PELLWICK_UI_TREE"], ENV["PELLWICK_UI_TREE"] + ".part", ENV["PELLWICK_UI_TREE"] + ".ask"):
                if os.path.exists(stale):
                    os.remove(stale)
        self.process = subprocess.Popen([PELLWICK, *args], env=ENV, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        text=True)
        _started.append(self)
        self.out = ""  # what it printed, once ended

    def wait_window(self, title, timeout=10):
        window = find_window(title, timeout)
        if window:
            settle()
            # The window may have been shown anew as the start-up settled
            # (a placement restored): the one on the screen now.
            window = find_window(title, 5) or window
        return window

    def running(self):
        return self.process.poll() is None

    def end(self, timeout=60):
        """The exit code (None when it had to be killed) and the error output."""
        try:
            out, err = self.process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            print_stacks(self.process.pid)
            self.process.kill()
            self.out, err = self.process.communicate()
            return None, err
        self.out = out
        code = self.process.returncode
        # LeakSanitizer's own tracer now and then crashes at the exit; that
        # says nothing of the program: only its leak check did not run.
        if (code != 0 and "Tracer caught signal" in err and "LeakSanitizer has encountered a fatal error" in err
                and "ERROR: AddressSanitizer" not in err):
            print("note: LeakSanitizer's tracer crashed at the exit; no leak check this run")
            code = 0
        return code, err


def print_stacks(pid):
    """The threads' stacks of a program that stopped answering, when gdb is
    there: a walk that fails that way on a loaded machine says where."""
    if not shutil.which("gdb"):
        return
    try:
        out = subprocess.run(["gdb", "-p", str(pid), "-batch", "-nx", "-ex", "thread apply all bt 30"],
                             capture_output=True, text=True, timeout=90).stdout
    except subprocess.TimeoutExpired:
        return
    threads, current = [], None
    for line in out.splitlines():
        if line.startswith("Thread "):
            current = [line]
            threads.append(current)
        elif line.startswith("#") and current is not None:
            current.append(line)
    # gdb lists the main thread last; it comes first here, where a log cut
    # short keeps it, and the helper threads that only wait are counted.
    threads.reverse()
    print(f"the program {pid} did not end; its threads, the main one first:")
    idle = 0
    for thread in threads:
        if thread is not threads[0] and all("futex" in l or "poll" in l or "clone" in l or "start_thread" in l
                                            or "pthread_cond" in l or " in  () " in l for l in thread[1:]):
            idle += 1
            continue
        print("\n".join(thread))
    print(f"and {idle} waiting threads")


class ShownDialog:
    """`pellwick dialog ID --show` at 96 dpi (and the arguments `shown_with`,
    such as --doc), with its controls' rectangles from the same dialog laid
    out; exit 1 with the program's errors when it
    does not show."""

    def __init__(self, dialog_id, title, *shown_with):
        import json
        out = subprocess.run([PELLWICK, "dialog", str(dialog_id), "--dpi", "96", "--layout", "-o",
                              os.path.join(WORK, f"layout-{dialog_id}.png")],
                             env=ENV, check=True, capture_output=True, text=True, timeout=60).stdout
        layout = json.loads(out)
        self.controls = {c["id"]: c for c in layout["controls"]}
        self.offset = layout["clientOffset"]
        self.title = title
        self.program = Program("dialog", str(dialog_id), "--dpi", "96", "--show", *shown_with)
        if not check(find_window(title, timeout=30) is not None, f"pellwick dialog {dialog_id} --show shows {title}"):
            self.program.process.kill()
            print(self.program.end()[1])
            sys.exit(1)
        settle(1)
        self.window = find_window(title, timeout=5)

    def click(self, control, dx=None, dy=None):
        """A click on the control, at its middle or at (dx, dy) inside it."""
        left, top, right, bottom = self.controls[control]["rect"]
        x = left + (dx if dx is not None else (right - left) // 2)
        y = top + (dy if dy is not None else (bottom - top) // 2)
        xdotool("mousemove", "--window", self.window, str(self.offset[0] + x), str(self.offset[1] + y), "click", "1")
        settle()

    def end(self):
        """Escape, then the controls the program printed as the user left them, by id."""
        import json
        xdotool("key", "Escape")
        code, err = self.program.end()
        check(code == 0, f"the dialog command ends with 0 ({code}) {err.strip()[-400:]}")
        try:
            return {c["id"]: c for c in json.loads(self.program.out)["controls"]}
        except (ValueError, KeyError, TypeError):
            return {}


def write_scenes_document(path, scenes):
    """A document of empty scenes, [(name, key frames)], at `path`: the key
    frames of scene A are named A1, A2, ..."""
    def lines(items):
        return "".join(f"{item}\n" for item in items)

    names = [f"{name}{i + 1}" for name, count in scenes for i in range(count)]
    with open(path, "w") as f:
        f.write(lines(["$v$", 113, "$mw$", 320, "$mh$", 240, "$fr$", 12, "$bgc$", 16777215, "$jpeg$", "", "$xi$", 0,
                       "$yi$", 0, "$q$", 80, "$sq$", 70, "$sb$", 5, "$dt$", 8]) +
                "".join(lines(["$sce$", "$n$", name, "$s$", count, "$t$", "a", "$d$", "0"]) for name, count in scenes) +
                lines(["$fnm$", "$si$", 1, "$nr$", 1, "$des$", "", "$lnk$", "", "$cl$", "", "$bc$", "", "$ex$", 1,
                       "$nso$", 0, "$nbi$", 0, "$ncp$", 0, "$nfo$", 0, "$ngp$", 0, "$nho$", 0, "$nbp$", 0,
                       "$nsp$", 0, "$nfr$", len(names)]) +
                "".join(lines(["$kf$", "$n$", n, "$g$", -1, "$t$", -1, "$tu$", 0, "$sl$", 0, "$ss$", 0, "$nsh$", 0])
                        for n in names) + "$end$\n")
    return path


def program_copy_with(name, *inners):
    """A copy of the program's folder made of links to its files, but for
    the folders on each path of `inners`, each a folder of its own holding
    links: what a walk adds there stays its own. The programs started next
    run from the copy. The innermost folders."""
    real, copy = os.environ["PELLWICK_HOME"], os.path.join(WORK, name)

    def own(parts):
        target, source = os.path.join(copy, *parts), os.path.join(real, *parts)
        if os.path.islink(target):
            os.remove(target)
        if not os.path.isdir(target):
            os.makedirs(target)
            for entry in os.listdir(source):
                os.symlink(os.path.join(source, entry), os.path.join(target, entry))

    own(())
    for inner in inners:
        for depth in range(1, len(inner) + 1):
            own(inner[:depth])
    ENV["PELLWICK_HOME"] = copy
    return [os.path.join(copy, *inner) for inner in inners]


def open_document(document, timeout=30):
    """pellwick DOCUMENT and its window, settled; exit 1 with the program's errors when none shows."""
    name = os.path.basename(document)
    program = Program(document)
    window = find_window(f"{name} - Pellwick", timeout=timeout)
    if not check(window is not None, f"pellwick {name} shows its window"):
        program.process.kill()
        print(program.end()[1])
        sys.exit(1)
    settle()
    return program, find_window(f"{name} - Pellwick", 5) or window


def _written(path):
    """What changes whenever a file is written again, even with the same bytes."""
    try:
        info = os.stat(path)
    except OSError:
        return None
    return info.st_mtime_ns, info.st_ino, info.st_size


def save_by_keys(document):
    """Ctrl+S, waiting until the file is written again; whether it was."""
    before = _written(document)
    xdotool("key", "ctrl+s")
    settle()
    deadline = time.time() + 15
    while time.time() < deadline and _written(document) == before:
        time.sleep(0.1)
    settle()
    return _written(document) != before


def close_without_saving(program, window):
    """Alt+F4 and No to the save question when it comes: the program ends with 0."""
    chord(window, "alt+F4")
    # Only a changed document asks: whichever comes first, the question or the end.
    deadline = time.time() + 15
    while time.time() < deadline and program.process.poll() is None:
        if find_window("Pellwick", timeout=0.2):
            # The question takes the keyboard a moment after it shows.
            settle(1.0)
            xdotool("key", "n")
            break
    code, err = program.end()
    check(code == 0, f"the program ends with 0 ({code}) {err.strip()[-500:]}")


def bug_report():
    """What the programs of this walk wrote into the bug report ("" for nothing)."""
    path = os.path.join(WORK, "data", "pellwick", "bugreport.txt")
    if not os.path.exists(path):
        return ""
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read().strip()


def finish():
    """Exit 1 after naming how many checks failed, when any did; a line in
    the bug report is a failed check."""
    report = bug_report()
    check(report == "", f"the walk leaves the bug report empty: {report[:800]}")
    if failures:
        print(f"{len(failures)} check(s) failed")
        sys.exit(1)


_layouts = {}


def click_control(window, dialog_id, control):
    """A click on the middle of a control of a shown dialog (an X window or
    a node of the window tree), placed as
    `pellwick dialog ID --layout` lays the same template out at 96 dpi."""
    import json
    if dialog_id not in _layouts:
        out = subprocess.run([PELLWICK, "dialog", str(dialog_id), "--dpi", "96", "--layout", "-o",
                              os.path.join(WORK, f"layout-{dialog_id}.png")],
                             env=ENV, check=True, capture_output=True, text=True, timeout=60).stdout
        _layouts[dialog_id] = json.loads(out)
    layout = _layouts[dialog_id]
    rect = next(c["rect"] for c in layout["controls"] if c["id"] == control)
    x = layout["clientOffset"][0] + (rect[0] + rect[2]) // 2
    y = layout["clientOffset"][1] + (rect[1] + rect[3]) // 2
    # A click that closes the dialog may leave xdotool without its window.
    if isinstance(window, dict):  # a node of the window tree: its screen rectangle
        where = ["mousemove", str(window["rect"][0] + x), str(window["rect"][1] + y)]
    else:
        where = ["mousemove", "--window", window, str(x), str(y)]
    _apart_from_last_click((*where, "click", "1"))
    subprocess.run(["xdotool", *where, "click", "1"], env=ENV, timeout=20, capture_output=True)
    settle()


def popups():
    """The shown drop-down menus with rows."""
    return shown_menus(read_tree() or {"windows": []})


def menu_labels(popup):
    return [r["label"] for r in popup["rows"] if r["label"]]


def menu_command(*path):
    """F10, Right until the first name's drop-down shows, Down to the entry,
    Return; each key waits for the program."""
    tree = read_tree()
    bar = [w for w in find_nodes(tree) if "menu" in w]
    items = bar[0]["menu"] if bar else []
    tops = [i["text"] for i in items]
    if not check(path[0] in tops, f"the menu bar has {path[0]} ({tops})"):
        return False
    items = items[tops.index(path[0])]["items"]
    want = [i["text"] for i in items]
    xdotool("key", "F10")
    settle()
    for _ in range(2 * len(tops)):
        shown = popups()
        if len(shown) == 1 and menu_labels(shown[0]) == want:
            break
        xdotool("key", "Right")
        settle()
    texts = [i["text"] for i in items]
    if not check(path[1] in texts, f"{path[0]} has {path[1]} ({texts})"):
        xdotool("key", "Escape", "Escape")
        return False
    for _ in range(len(texts) + 2):
        menu = next((p for p in popups() if menu_labels(p) == texts), None)
        if menu and any(r["label"] == path[1] and r["selected"] for r in menu["rows"]):
            break
        xdotool("key", "Down")
        settle()
    check(items[texts.index(path[1])]["enabled"], f"{path[1]} is enabled")
    xdotool("key", "Return")
    settle()
    return True


def shown_menus(tree):
    """The drop-down menus with rows a tree shows."""
    return [w for w in tree["windows"] if w["class"] == "PellwickMenu" and w["visible"] and w.get("rows")]


def menu_row(label, what):
    """The row of a shown drop-down menu with that label."""
    # The menu's own text may end in a blank.
    return wait_for(lambda tree: next((r for w in shown_menus(tree) for r in w["rows"]
                                       if r["label"].strip() == label), None),
                    what=what)


def menu_by_clicks(*path):
    """F10 opens File, Right the menus after it up to the first name's; the
    pointer rests on each submenu's entry until the submenu shows (a click
    when it does not), and the last entry is clicked."""
    xdotool("mousemove", "1279", "1023")
    settle()
    xdotool("key", "F10")
    for _ in range(20 if path[0] != "File" else 0):
        settle()
        if any(r["label"].strip() == path[1] for m in shown_menus(read_tree()) for r in m["rows"]):
            break
        xdotool("key", "Right")
    for depth, label in enumerate(path[1:]):
        row = menu_row(label, f"{' > '.join(path[:depth + 1])} shows {label}")
        if not row:
            xdotool("key", "Escape", "Escape", "Escape", "Escape")
            return False
        if depth + 2 == len(path):
            click_node(row)
            settle()
            break
        x, y, w, h = row["rect"]
        xdotool("mousemove", str(x + w // 2), str(y + h // 2))
        settle()
        following = path[depth + 2]
        if not wait_for(lambda tree: any(r["label"].strip() == following for m in shown_menus(tree)
                                         for r in m["rows"]), 3):
            click_node(row)
            settle()
    return True


def type_in_grid_row(row, grid, text, what):
    """A click on a grid's number row, `text` typed into the edit box that
    opens (`grid(tree)` gives the grid's node) and Return. A button beside
    the box may take the focus first: a click puts it in the box."""
    click_node(row)
    settle()
    edit = wait_for(lambda t: find_node(grid(t), **{"class": "Edit", "visible": True}), 10, what)
    if edit:
        click_node(edit)
        settle()
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", "--", text)
    xdotool("key", "Return")
    settle()


def choose_in_row(rows_of, label, choice, shown=True, key=None):
    """A property row's drop-down, then the choice (`rows_of(tree)` gives the
    shown rows by label); whether the row then shows it, or, when the window
    may change (`shown` false), whether the choice was taken. With `key`
    (such as "End") the choice is that key pressed in the open list, which
    then closes as a pick with the mouse closes it."""
    row = rows_of(read_tree()).get(label)
    if not check(row is not None, f"a {label} row shows"):
        return False
    click_node(row)
    settle()
    combo = wait_for(lambda t: next((c for c in find_nodes(t, **{"class": "ComboBox", "id": 1627, "visible": True})),
                                    None), what=f"a click on {label} shows its drop-down")
    if combo is None:
        return False
    x, y, w, h = combo["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + 9), "click", "1")
    settle()
    entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                     for r in n.get("rows", []) if r["label"] == choice), None),
                     what=f"the drop-down lists {choice}")
    if entry is None:
        return False
    if key:
        xdotool("key", key)
    else:
        click_node(entry)
    settle()
    if not shown:
        return True
    taken = wait_for(lambda t: rows_of(t).get(label, {}).get("value") == choice,
                     what=f"the {label} row shows {choice}") is not None
    if key:
        dropped = lambda t: find_nodes(t, **{"class": "ComboLBox", "visible": True})  # noqa: E731
        taken = check(wait_for(lambda t: not dropped(t) or None, 10) is not None,
                      f"{key} in the drop-down of {label} closes it") and taken
    return taken


def add_list_item(dialog, name):
    """In List Box Items (its node `dialog`): the add button, `name` typed as
    the new item's name (its value stays empty), Enter in both windows;
    whether List Box Items closed."""
    click_node(find_node(dialog, id=1237))
    item = tree_window("List Item", what="the add button asks for the new item")
    if item is None:
        return False
    click_node(find_node(item, id=1646))
    settle()
    xdotool("type", name)
    xdotool("key", "Return")
    check(window_gone("List Item"), "Enter ends List Item")
    settle()
    xdotool("key", "Return")
    return check(window_gone("List Box Items"), "Enter ends List Box Items")


def property_window(tree):
    """The shown property window of the tree, or None."""
    return next((w for w in tree["windows"] if w["class"] == "PellwickProperties" and w["visible"]), None)


def tall_property_window():
    """The shown property window made tall enough for every row: a click
    reaches each without scrolling. What puts it back as it stood, or None."""
    panel = property_window(read_tree())
    if panel and panel["rect"][3] < 900:
        found = xdotool("search", "--onlyvisible", "--name", "^" + re.escape(panel["title"]) + "$").split()
        if found:
            x, y, width, height = panel["rect"]
            xdotool("windowsize", found[-1], str(width), "960")
            xdotool("windowmove", found[-1], str(x), "30")
            settle()
            return lambda: (xdotool("windowsize", found[-1], str(width), str(height)),
                            xdotool("windowmove", found[-1], str(x), str(y)), settle())
    return None


def property_rows(tree):
    """The rows of the property window's shown list, by their labels without indent."""
    panel = property_window(tree)
    lists = [n for n in find_nodes(panel, **{"class": "PellwickPropertyList"}) if n.get("visible")] if panel else []
    return {r["label"].strip(): r for r in lists[0].get("rows", [])} if lists else {}


def convert_to_button_by_keys():
    """Objects > Convert to Button by the menu's keys, on what is selected; whether the menu had it."""
    items = (menu_entry(read_tree(), "Objects") or {}).get("items", [])
    texts = [i["text"] for i in items]
    if not check("Convert to Button" in texts, "the Objects menu has Convert to Button"):
        return False
    for key in ["F10", "Right", "Right", "Right", *["Up"] * (len(texts) - texts.index("Convert to Button")), "Return"]:
        xdotool("key", key)
        settle()
    return True


def choose_import_kind(kind):
    """File > Import..., the kind's button (its control id) and OK; whether the kinds went."""
    menu_by_clicks("File", "Import...")
    chooser = tree_window("Import", 20, "File > Import... shows its kinds")
    if not chooser:
        return False
    click_node(find_node(chooser, id=kind))
    settle()
    click_node(find_node(chooser, id=1))
    return window_gone("Import", 10)


def rest_and_click(row):
    """The pointer rests on a menu's row until the program has seen it there, then clicks it."""
    x, y, w, h = row["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    settle()
    xdotool("click", "1")
    settle()


def help_page(tree):
    """The page the Help window shows, once loaded: (title, url), or None."""
    window = next((w for w in tree["windows"] if w["title"] == "Help" and w["visible"]), None)
    view = next((n for n in find_nodes(window) if "page" in n), None) if window else None
    page = view["page"] if view else None
    return (page["title"], page["url"]) if page and not page["loading"] and page["url"] else None


def press_help(shown, texts=("Help", "?")):
    """The dialog's help button (its text one of `texts`) pressed: the title
    of the page the Help window shows ("" for a page without one), None when
    it has no button; the Help window is closed again."""
    button = next((b for b in find_nodes(shown, **{"class": "Button", "visible": True})
                   if b["text"].replace("&", "") in texts), None)
    if button is None:
        return None
    click_node(button)
    settle()
    # A help button that offers its pages in a menu: its context help.
    entry = next((r for w in read_tree()["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                  for r in w.get("rows", []) if r["label"].startswith("Context Help")), None)
    if entry:
        rest_and_click(entry)
    # The title may come a moment after the page has loaded.
    page = wait_for(lambda t: (help_page(t) or ("", ""))[0] and help_page(t), 20) or help_page(read_tree())
    title = page[0] if page else ""
    if page and not title:
        print(f"help of {shown['title']}: a page without a title ({page[1]})")
    gone = lambda t: not any(w["title"] == "Help" and w["visible"] for w in t["windows"])
    if not gone(read_tree()):
        xdotool("key", "Escape")
        settle()
        if not wait_for(gone, 3):
            node = next((w for w in read_tree()["windows"] if w["title"] == "Help" and w["visible"]), None)
            if node:
                x, y, w, h = node["rect"]
                xdotool("mousemove", str(x + w - 16), str(y + 13), "click", "1")
                settle()
                wait_for(gone, 3)
    return title


def plain_chooser(shown):
    """Whether a folder chooser shows no text above its tree and no folder chosen."""
    tree = find_node(shown or {}, **{"class": "SysTreeView32"}) or {}
    texts = [n.get("text") for n in find_nodes(shown or {}, **{"class": "Static"}) if n.get("visible", True)]
    return all(not t for t in texts) and not any(r.get("selected") for r in tree.get("rows", []))


def pick_capture_folder(options, folder, chooser="Browse For Folder", again=False):
    """The capture options `options`: their folder's "..." and, in the
    chooser, home's `folder` taken (home is the work folder of the walks that
    call this); with `again`, "..." once more and Cancel keeps it; then Next."""
    def click(title, control_id, what):
        node = find_node(tree_window(title, what=f"the {title} window shows") or {}, id=control_id)
        if check(node is not None, what):
            click_node(node)
            settle()
    click(options, 1334, "the options have the folder's ... button")
    shown = tree_window(chooser, 20, "... opens the folder chooser")
    check(plain_chooser(shown), "the chooser opens with no title above its tree and no folder chosen")
    home = find_node(shown, **{"class": "SysTreeView32"}) if shown else None
    rows = (home or {}).get("rows", [])
    if check(bool(rows), f"the chooser lists its folders ({[r['label'] for r in rows]})"):
        # A double click opens home's branch.
        x, y, w, h = rows[0]["rect"]
        xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "--repeat", "2", "--delay", "80", "1")
        settle()
        picked = wait_for(lambda t: next((r for w in t["windows"] if w["title"] == chooser
                                          for n in find_nodes(w) for r in n.get("rows", [])
                                          if r["label"] == os.path.basename(folder)), None),
                          what="home opens on its folders")
        if picked:
            click_node(picked)
            settle()
        click(chooser, 1, "the chooser has OK")
        check(window_gone(chooser, 15), "the folder clicked is taken")
    taken = (find_node(tree_window(options) or {}, id=1333) or {}).get("text")
    check(taken == folder, f"the options show the folder picked ({taken!r})")
    if again:
        click(options, 1334, "the options still have the folder's ... button")
        check(plain_chooser(tree_window(chooser, 20, "... opens the chooser again")),
              "opened again, the chooser starts from no folder")
        click(chooser, 2, "the chooser has Cancel")
        check(window_gone(chooser, 15), "Cancel closes the chooser")
        taken = (find_node(tree_window(options) or {}, id=1333) or {}).get("text")
        check(taken == folder, f"Cancel keeps the folder picked ({taken!r})")
    click(options, 1, "the options have Next")
    check(window_gone(options), "Next closes the options")


def score_effects_page():
    """Shift+F3's score and its Effects tab: the screen point where the
    score's client area starts, or None. The client area's left edge is as
    far in from the window's edge as its right edge, 4 pixels right of the
    collapse button, is from the other; the collapse button sits 4 pixels
    below the client's top."""
    xdotool("key", "shift+F3")
    if not find_window("Score/Timeline", timeout=15):
        return None
    settle()
    shown = tree_window("Score/Timeline")
    collapse = find_node(shown, id=1626)
    if not collapse:
        return None
    x, _, w, _ = shown["rect"]
    left, top = x + (x + w - (collapse["rect"][0] + collapse["rect"][2] + 4)), collapse["rect"][1] - 4
    xdotool("mousemove", str(left + 2 + 122 + 60), str(top + 10), "click", "1")
    return (left, top) if tree_window("Effects", 10) else None


def score_effect_entry(label, pick_top=True):
    """Shift+F3's score, its Effects tab, a click on the top row's name (or
    the row of what the stage has selected) and the add button: clicks the
    add menu's entry with that label (False when the menu lacks it)."""
    at = score_effects_page()
    if not at:
        return False
    left, top = at
    if pick_top:
        xdotool("mousemove", str(left + 60), str(top + 42 + 9), "click", "1")
        settle()
    click_node(find_node(tree_window("Effects"), id=1536))
    entry = wait_for(lambda tree: next((r for m in shown_menus(tree) for r in m["rows"] if r["label"].strip() == label),
                                       None), 10)
    if entry:
        click_node(entry)
    else:
        xdotool("key", "Escape")
    return entry is not None
