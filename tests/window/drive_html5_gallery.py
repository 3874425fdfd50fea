#!/usr/bin/env python3
"""Effects > Motion Script... on a real X server, in the HTML5 key-frame
style: on the picture the HTML5 gallery opens with "No effect" chosen and
the program's motion scripts listed; a click on "Drift" shows its settings
in the grid with their defaults; a distance typed and a fade chosen there,
OK, saved: the document holds the drift with those values, in the order of
its definition; opened again, the gallery shows them. Exported as a Flash
animation, the drift is taken out and the Removed Motion Scripts notice
names it before the export goes on. The score's Motion Script... opens
the same gallery.

Usage: drive_html5_gallery.py PELLWICK XVFB_DIR WORK_DIR FIXTURE
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, FIXTURE = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK, settings={"nSkillLevel": 6196})

TITLE = "Html5 Motion Script Effects"
LIST, GRID = 1698, 1645
document = os.path.join(WORK, "gallery.zev")
shutil.copy(FIXTURE, document)
shutil.copy(os.path.join(os.path.dirname(FIXTURE), "picture-fill.png"), os.path.join(WORK, "picture-fill.png"))


def dialog(tree):
    return next((w for w in tree["windows"] if w["title"] == TITLE and w["visible"]), None)


def control(tree, id):
    shown = dialog(tree)
    return find_node(shown, id=id) if shown else None


def chosen_row(tree):
    return next((r["label"] for r in (control(tree, LIST) or {}).get("rows", []) if r["selected"]), None)


picture = render(document, 1, "gallery-frame1")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
check(stage_shows(window, picture, "gallery-stage"), "the stage shows the document")
stage = stage_position(os.path.join(WORK, "gallery-stage.png"), picture)
if not check(stage is not None, "the movie frame is found on the stage"):
    close_without_saving(program, window)
    finish()

# The middle of the picture.
xdotool("mousemove", "--window", window, str(stage[0] + 80), str(stage[1] + 60), "click", "1")
settle()
menu_command("Effects", "Motion Script...")
if tree_window(TITLE, 20, "Effects > Motion Script... opens the HTML5 gallery"):
    tree = read_tree()
    rows = [r["label"] for r in (control(tree, LIST) or {}).get("rows", [])]
    check(rows == ["No effect", "Drift", "Pulse"], f"the program's motion scripts ({rows})")
    check(chosen_row(tree) == "No effect", f"No effect is chosen ({chosen_row(tree)})")
    drift = next((r for r in (control(tree, LIST) or {}).get("rows", []) if r["label"] == "Drift"), None)
    if check(drift is not None, "the list has a row Drift"):
        click_node(drift)
        settle()
        check(wait_for(lambda t: chosen_row(t) == "Drift" or None, 10) is not None, "Drift is chosen")
        grid = wait_for(lambda t: (control(t, GRID) or {}).get("rows") or None, 10, "the grid shows Drift's settings")
        shown = [(r["label"], r["value"]) for r in grid or []]
        check(shown == [("Distance x", "120"), ("Distance y", "0"), ("Duration (ms)", "2000"), ("Fade out", "true"),
                        ("Label", "#336699")], f"Drift's five settings with their defaults ({shown})")
        screenshot("root", "gallery-drift")
        # Distance x typed, Fade out chosen: the values go back by position.
        grid_rows = lambda t: {r["label"]: r for r in (control(t, GRID) or {}).get("rows", [])}
        click_node(grid_rows(read_tree())["Distance x"])
        settle()
        edit = wait_for(lambda t: find_node(control(t, GRID), **{"class": "Edit", "visible": True}), 10,
                        "a click on Distance x opens its edit box")
        if edit is not None:
            xdotool("key", "ctrl+a")
            xdotool("type", "--delay", "20", "300")
            xdotool("key", "Return")
            settle()
            check(wait_for(lambda t: grid_rows(t).get("Distance x", {}).get("value") == "300" or None, 10)
                  is not None, "Distance x shows 300")
        choose_in_row(grid_rows, "Fade out", "false")
    click_node(control(read_tree(), 1))
    check(window_gone(TITLE), "OK closes the gallery")
    check(save_by_keys(document), "Ctrl+S saves the motion script")
    with open(document, encoding="latin-1") as f:
        saved = f.read()
    check("$msh$" in saved and "pw-msh-drift" in saved, "the saved picture has the drift")
    pairs = "\n".join(["$num$", "5", "#dx", "300", "#dy", "0", "#duration", "2000", "#fade", "false", "#tint", "#336699"])
    check(pairs in saved.replace("\r\n", "\n"), "with the typed distance and the chosen fade, in the definition's order")
    # Opened again, the gallery shows the picture's drift with its own values;
    # Pulse's easing lists its choices; Cancel leaves the picture as it was.
    menu_command("Effects", "Motion Script...")
    if tree_window(TITLE, 20, "Effects > Motion Script... opens the gallery again"):
        check(wait_for(lambda t: chosen_row(t) == "Drift" or None, 10) is not None, "the picture's Drift is chosen")
        grid = wait_for(lambda t: (control(t, GRID) or {}).get("rows") or None, 10, "the grid shows its settings")
        again = {r["label"]: r["value"] for r in grid or []}
        check((again.get("Distance x"), again.get("Fade out")) == ("300", "false"),
              f"the grid shows the stored distance and fade ({again})")
        # Pulse's easing row offers the 31 easings, "sinusoidal in out" its default.
        pulse = next((r for r in (control(read_tree(), LIST) or {}).get("rows", []) if r["label"] == "Pulse"), None)
        if check(pulse is not None, "the list has a row Pulse"):
            click_node(pulse)
            settle()
            grid_rows = lambda t: {r["label"]: r for r in (control(t, GRID) or {}).get("rows", [])}
            easing = wait_for(lambda t: grid_rows(t).get("Easing"), 10, "Pulse shows its Easing row")
            check((easing or {}).get("value") == "sinusoidal in out", f"the easing's default ({easing})")
            if easing:
                click_node(easing)
                settle()
                combo = wait_for(lambda t: next((c for c in find_nodes(t, **{"class": "ComboBox", "visible": True})
                                                 if c.get("id") == 1627), None), 10, "the Easing row's drop-down")
                if combo:
                    x, y, w, h = combo["rect"]
                    xdotool("mousemove", str(x + w // 2), str(y + 9), "click", "1")
                    settle()
                    listed = wait_for(lambda t: next((n["rows"] for n in find_nodes(t, **{"class": "ComboLBox",
                                                                                          "visible": True})
                                                      if n.get("rows")), None), 10, "the easings are listed")
                    labels = [r["label"] for r in listed or []]
                    check(len(labels) == 31 and labels[0] == "linear" and labels[15] == "sinusoidal in out"
                          and labels[-1] == "bounce in out", f"the 31 easings in order ({labels})")
                    xdotool("key", "Escape")
                    settle()
        click_node(control(read_tree(), 2))
        check(window_gone(TITLE), "Cancel closes the gallery")


def save_as(path, what):
    save = tree_window("Save As", what=what)
    if save:
        click_node(find_node(save, id=1152))
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "10", path)
        xdotool("key", "Return")
        window_gone("Save As")
        settle()


# A SWF cannot carry the drift: the export takes it out and says so first.
EXPORT, NOTICE = "Export as SWF and HTML", "Removed Motion Scripts"
swf, page = os.path.join(WORK, "drift.swf"), os.path.join(WORK, "drift.html")
if menu_by_clicks("File", "Export/Publish Movie", "As Flash Animation"):
    answer_message("Flash export from an Html5 project will most likely omit some of the project depending on the "
                   "use of components and effects.\n\nThe interface style stays as it is (the Flash styles are "
                   "retired): the SWF movie and its web page are written from this document.", "the export warns")
    if tree_window(EXPORT, what="the export asks for its two files"):
        click_node(find_node(tree_window(EXPORT), id=1336))
        save_as(swf, "the movie's ... asks where")
        click_node(find_node(tree_window(EXPORT), id=1334))
        save_as(page, "the page's ... asks where")
        click_node(find_node(tree_window(EXPORT), id=1))
        notice = tree_window(NOTICE, what="the export names the scripts it took out")
        listed = wait_for(lambda t: (find_node(tree_window(NOTICE, 1), id=30049) or {}).get("text") or None, 10)
        check(listed is not None and listed.endswith(' in Main movie, Html5 motion script "Drift" removed\r\n')
              and listed.count("\r\n") == 1, f"the notice lists the drift ({listed!r})")
        close_by_caption(NOTICE)
        told = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] for n in find_nodes(w)
                                        if str(n.get("text", "")).startswith("The swf file and the web page")), None),
                        what="the export goes on after the notice")
        if told:
            xdotool("key", "Return")
            settle()
        check(os.path.exists(swf) and open(swf, "rb").read(3) in (b"FWS", b"CWS"), "the movie is written")
# The score's Motion Script... on the picture opens the same gallery.
if check(score_effect_entry("Motion Script..."), "the score's add menu offers Motion Script... for the picture"):
    check(tree_window(TITLE, 20) is not None and control(read_tree(), LIST) is not None,
          "the score's Motion Script... opens the HTML5 gallery")
    click_node(control(read_tree(), 2))
    check(window_gone(TITLE), "Cancel closes it")
close_without_saving(program, window)
finish()
