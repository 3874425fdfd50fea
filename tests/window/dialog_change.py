"""One change a user makes in a dialog, as the walks over the program's
rows and commands make it: another row of a list, a number moved, a box
ticked, a lone row deleted, a file named, the first thing an add button
offers, a word or a script line typed, another choice of a drop-down,
another colour of a swatch; then OK or Apply, a question it asks answered
Yes. A walk names the files its dialogs take in FILE_ANSWERS and FILE_NAMES.
"""
import difflib
import os
import re

import window_driver
from window_driver import *  # noqa: F403

def other_choice(combo, value):
    """Drops the list down (unless the click on the row did) and clicks the
    first choice that is not `value`; the choice, or None."""
    dropped = lambda t: next((n for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                              if n.get("rows")), None)
    drop = dropped(read_tree())
    if drop is None:
        x, y, w, h = combo["rect"]
        xdotool("mousemove", str(x + w // 2), str(y + 9), "click", "1")
        settle()
        drop = wait_for(dropped, 5)
    choice = next((r for r in (drop or {}).get("rows", []) if r["label"] != value), None)
    if choice is None:
        xdotool("key", "Escape")
        settle()
        return None
    click_node(choice)
    settle()
    return choice["label"]


def dialogs(tree, before):
    return [w for w in tree["windows"] if w["visible"] and w["class"] not in ("PellwickMenu", "tooltips_class32")
            and (w["title"], w["class"]) not in before]


def show_difference(what, wanted, got):
    """The first lines where two saves differ, for the log."""
    print(f"{what}:", "\n".join(list(difflib.unified_diff(wanted.decode("latin-1").splitlines(),
                                                          got.decode("latin-1").splitlines(), lineterm="", n=1))[:60]))


def close_left(shown_before):
    """What Escape leaves (a window of its own, a message) goes by its Cancel
    or Close button, or its close box; whether all went."""
    for extra in dialogs(read_tree(), shown_before)[:3]:
        closer = next((b for b in find_nodes(extra, **{"class": "Button", "visible": True})
                       if b["text"].replace("&", "") in ("Cancel", "No", "Close")), None)
        if closer:
            click_node(closer)
        else:
            x, y, w, h = extra["rect"]
            xdotool("mousemove", str(x + w - 16), str(y + 13), "click", "1")
        settle()
    return wait_for(lambda t: not dialogs(t, shown_before), 5) is not None


def change_control(dialog):
    """What a user changes first in a dialog: a list's other row, a number in
    an edit box, or a box to tick; (kind, node) or (None, None)."""
    lists = [n for n in find_nodes(dialog, **{"class": "ListBox", "enabled": True, "visible": True})
             if len(n.get("rows", [])) > 1]
    if lists:
        return "list", next(r for r in lists[0]["rows"] if not r["selected"])
    # A list of one row (a slide) beside its Del button: the row removed.
    single = [n for n in find_nodes(dialog, **{"class": "ListBox", "enabled": True, "visible": True})
              if len(n.get("rows", [])) == 1]
    remove = find_node(dialog, **{"class": "Button", "text": "Del", "enabled": True, "visible": True})
    if single and remove:
        return "delete", (single[0]["rows"][0], remove)
    edits = [n for n in find_nodes(dialog, **{"class": "Edit", "enabled": True, "visible": True})
             if not n.get("readOnly") and re.fullmatch(r"-?\d+(\.\d+)?", n["text"].strip())]
    if edits:
        return "edit", edits[0]
    # A file the dialog names in an empty box: the one the walk has for it.
    named = next((name for title, name in FILE_NAMES.items() if dialog["title"].startswith(title)), None)
    box = next((n for n in find_nodes(dialog, **{"class": "Edit", "enabled": True, "visible": True})
                if not n.get("readOnly") and not n["text"].strip()), None)
    if named and box:
        return "file", (box, named)
    boxes = [n for n in find_nodes(dialog, **{"class": "Button", "enabled": True, "visible": True})
             if n.get("checked") is False and n["text"].strip() and n["text"] not in ("help", "edit", "?")]
    if boxes:
        return "tick", boxes[0]
    # A list filled by its add button (a filter): the first thing it offers.
    add = find_node(dialog, **{"class": "Button", "id": 1237, "enabled": True, "visible": True})
    if add:
        return "add", add
    # Else its text, a caption or a name, retyped.
    words = [n for n in find_nodes(dialog, **{"class": "Edit", "enabled": True, "visible": True})
             if not n.get("readOnly") and n["text"].strip() and "\n" not in n["text"]]
    if words:
        return "words", words[0]
    # A script editor's text: a line typed at its end.
    view = find_node(dialog, **{"class": "PellwickTextView", "enabled": True, "visible": True})
    if view:
        return "script", view
    # A drop-down of choices (a bevel's angle): another of them.
    combos = [n for n in find_nodes(dialog, **{"class": "ComboBox", "enabled": True, "visible": True})
              if len(n.get("rows", [])) > 1]
    if combos:
        return "choice", combos[0]
    # A colour swatch: another colour in the chooser it opens.
    swatch = next((n for n in find_nodes(dialog, **{"class": "Button", "enabled": True, "visible": True})
                   if "colour" in n), None)
    if swatch:
        return "swatch", swatch
    return None, None


# The file a dialog's add button asks for, by the dialog's title.
FILE_ANSWERS = {"Video Sources": "media/intro.mp4"}
# The file a dialog's empty file box takes, by the start of its title.
FILE_NAMES = {"Content File": "pics/one.png"}


def answer_new_windows(shown_before, dialog_title):
    """What a change opens on its own (a step's settings, a question) is
    taken as it comes, by Enter; a file chooser takes the file named for
    the dialog first."""
    for _ in range(3):
        extra = [w for w in dialogs(read_tree(), shown_before) if w["title"] != dialog_title]
        if not extra:
            return
        if dialog_title in FILE_ANSWERS and find_node(extra[0], **{"class": "Edit", "focused": True}):
            xdotool("type", "--delay", "5", os.path.join(window_driver.WORK, FILE_ANSWERS[dialog_title]))
        xdotool("key", "Return")
        settle()


def add_link(dialog):
    """The actions page's add button, Go to URL, a link typed and Enter; whether the link's dialog went."""
    click_node(find_node(dialog, id=1237))
    entry = wait_for(lambda t: next((r for w in t["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                     for r in w.get("rows", []) if r["label"] == "Go to URL (URL Link)..."), None), 5)
    if not entry:
        return False
    x, y, w, h = entry["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    settle()
    xdotool("click", "1")
    link = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and w["class"] == "#32770"
                                    and w["title"] != dialog["title"]
                                    and find_node(w, **{"class": "Edit", "visible": True})), None), 5)
    if not link:
        return False
    settle()
    click_node(find_node(link, **{"class": "Edit", "visible": True}))
    settle()
    xdotool("type", "--delay", "20", "https://example.com/walk")
    xdotool("key", "Return")
    return window_gone(link["title"])


def change_and_ok(shown, shown_before):
    """One change in the dialog, what it opens answered, then its OK or Apply; (how, change)."""
    how, control = change_control(shown)
    change = "-"
    if shown["title"] in ("Button Actions and Sounds", "Button Actions"):
        # Its lists only pick what the add button acts on: the change is an action added.
        how, change = ("added", "Go to URL") if add_link(shown) else (None, "-")
    else:
        change = make_change(how, control, shown, shown_before)
    settle()
    answer_new_windows(shown_before, shown["title"])
    dialog = next((w for w in dialogs(read_tree(), shown_before) if w["title"] == shown["title"]), None)
    ok = next((b for b in find_nodes(dialog, **{"class": "Button", "visible": True, "enabled": True})
               if b["text"].replace("&", "") in ("OK", "Apply")), None) if dialog else None
    if ok:
        click_node(ok)
        settle()
        # A question the change asks at OK (a skin that needs a later
        # player) is answered Yes: the user asked for the change.
        asked = settled_find(lambda t: next((w for w in t["windows"] if w["visible"] and w["title"] == "Pellwick" and
                                             find_node(w, **{"class": "Button", "text": "&Yes"})), None))
        if asked:
            press_answer(asked, ("Yes",))
    return how, change


def make_change(how, control, shown, shown_before):
    """The change `change_control` found made; the change as the table shows it."""
    change = "-"
    if how == "list":
        click_node(control)
        change = control["label"][:16]
    elif how == "add":
        click_node(control)
        offered = wait_for(lambda t: next((r for w in t["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                           for r in w.get("rows", []) if r["label"].strip()), None), 3)
        if offered:
            rest_and_click(offered)
            change = "adds " + offered["label"].strip()[:11]
            # A kind that opens a submenu of its own: the first thing in it.
            inner = settled_find(lambda t: next((r for w in t["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                                 for r in w.get("rows", []) if r["label"].strip()
                                                 and r["rect"][0] > offered["rect"][0] + offered["rect"][2] // 2), None))
            if inner:
                rest_and_click(inner)
                change = "adds " + inner["label"].strip()[:11]
    elif how == "words":
        click_node(control)
        change = control["text"][:10] + "Walk"
        xdotool("key", "End")
        xdotool("type", "Walk")
        xdotool("key", "Tab")
    elif how == "file":
        click_node(control[0])
        xdotool("type", "--delay", "5", control[1])
        xdotool("key", "Tab")
        change = control[1][-16:]
    elif how == "delete":
        click_node(control[0])
        settle()
        click_node(control[1])
        change = "deletes " + control[0]["label"][:8]
    elif how == "edit":
        click_node(control)
        # Moved by 7, down where up could pass a colour's 255.
        value = int(float(control["text"]))
        change = str(value + 7 if value < 200 else value - 7)
        xdotool("key", "ctrl+a")
        xdotool("type", change)
        xdotool("key", "Tab")
    elif how == "tick":
        click_node(control)
        change = "ticks " + control["text"].strip()[:10]
    elif how == "script":
        click_node(control)
        xdotool("key", "ctrl+End")
        xdotool("type", "--delay", "5", "// walk")
        change = "types // walk"
    elif how == "choice":
        change = other_choice(control, control["text"]) or "-"
    elif how == "swatch":
        # The chooser the swatch opens takes a change of its own and OK.
        click_node(control)
        chooser = wait_for(lambda t: next((w for w in dialogs(t, shown_before) if w["title"] != shown["title"]), None),
                           5)
        if chooser:
            inner = make_change(*change_control(chooser), chooser, shown_before | {(shown["title"], shown["class"])})
            settle()
            ok = find_node(next((w for w in dialogs(read_tree(), shown_before) if w["title"] == chooser["title"]),
                                None), **{"class": "Button", "text": "OK", "visible": True})
            if ok:
                click_node(ok)
                settle()
            change = control["text"][:8] + " " + inner
    return change


def press_answer(message, answers):
    """The message's first button of `answers`, else Enter; whether it had one."""
    button = next((b for b in find_nodes(message, **{"class": "Button", "visible": True})
                   if b["text"].replace("&", "") in answers), None)
    if button:
        click_node(button)
    else:
        xdotool("key", "Return")
    settle()
    return button is not None
