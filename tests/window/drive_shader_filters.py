#!/usr/bin/env python3
"""The shader filter dialog on a real X server.

In the wizards style, a click on the movie clip that crosses CLIP.zev and
Effects > Flash 10 Filters... move the document to ActionScript 3 for player
10 and open "Flash 10 Filter Effects" on the clip with an empty list and the
movie playing in its web view. "add" offers the eleven kinds; Desaturation
is added with its strength row and the preview is built again with the
program's filter classes: it plays (two pictures a second apart differ,
each with the greys of a frame of the saved document as `pellwick render`
draws it). Its strength is typed as 0.5. OK keeps the filter; the clip
copied and pasted, the saved document holds it on both clips. The export then
writes a movie for player 10 with the script block that gives the clip its
filter, which swf-parser reads.

Usage: drive_shader_filters.py PELLWICK XVFB_DIR WORK_DIR CLIP.zev SWF_CHECK
"""
import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, CLIP, SWF_CHECK = sys.argv[1:6]
# The wizards style (779).
start(PELLWICK, XVFB_DIR, WORK, tools=[("node", "nodejs")], settings={"nSkillLevel": 0x30b})

TITLE = "Flash 10 Filter Effects"
LIST, ADD, GRID, BROWSER = 1235, 1237, 1645, 1024
KINDS = ["ChromaKey", "Desaturation", "Halftone", "Posterize", "Reflection", "Scanlines", "Sharpen", "Sketch",
         "Tritone", "Vignet", "Zoom"]
document = os.path.join(WORK, "shaders.zev")
shutil.copy(CLIP, document)


def control(tree, id):
    shown = next((w for w in tree["windows"] if w["title"] == TITLE and w["visible"]), None)
    return find_node(shown, id=id) if shown else None


def rows_of(id):
    return [r["label"] for r in (control(read_tree(), id) or {}).get("rows", [])]


def preview_builds(tree):
    view = control(tree, BROWSER)
    page = (view or {}).get("page", {})
    if page and page.get("url", "").endswith("preview/~test.html") and page.get("title") == "SWF preview playing":
        return view
    return None


first = render(document, 1, "frame1")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
check(stage_shows(window, first, "stage"), "the stage shows the document")
stage = stage_position(os.path.join(WORK, "stage.png"), first)
if not check(stage is not None, "the movie frame is found on the stage"):
    close_without_saving(program, window)
    finish()
# The clip's middle in the first frame.
xdotool("mousemove", "--window", window, str(stage[0] + 40), str(stage[1] + 100), "click", "1")
settle()
menu_command("Effects", "Flash 10 Filters...")
pictures = None
if tree_window(TITLE, 20, "Effects > Flash 10 Filters... opens the shader filter dialog"):
    check(rows_of(LIST) == [], f"the clip has no shader filter yet ({rows_of(LIST)})")
    shown = wait_for(preview_builds, 120, "the preview plays in the web view")
    check(shown is not None, "the movie previews")
    loads = ((shown or {}).get("page") or {}).get("loads", 0)
    click_node(control(read_tree(), ADD))
    menu = wait_for(lambda t: next((w for w in t["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                    and w.get("rows")), None), 10, "add shows the kinds")
    if menu:
        check(menu_labels(menu) == KINDS, f"add offers the eleven kinds in order ({menu_labels(menu)})")
        click_node(next(r for r in menu["rows"] if r["label"] == "Desaturation"))
        settle()
        check(wait_for(lambda t: any(r["label"] == "Desaturation" and r["selected"]
                                     for r in (control(t, LIST) or {}).get("rows", [])), 10) is not None,
              "Desaturation is added and chosen")
        check([r.strip() for r in rows_of(GRID)] == ["Strength"], f"its strength row shows ({rows_of(GRID)})")
        strength = next((r for r in (control(read_tree(), GRID) or {}).get("rows", []) if r["label"].strip() ==
                         "Strength"), None)
        # The movie with the filter plays in the view in its turn.
        pictures = web_view_moves(lambda t: (preview_builds(t) or {}).get("page", {}).get("loads", 0) > loads
                                  and preview_builds(t), "filtered")
        if pictures is None:
            print("the web view shows", (control(read_tree(), BROWSER) or {}).get("page"))
        # Half the strength, typed into its row.
        if strength:
            type_in_grid_row(strength, lambda t: control(t, GRID), "0.5", "a click on the strength opens its edit box")
    click_node(control(read_tree(), 1))
    check(window_gone(TITLE), "OK closes the dialog")
    # The filtered clip copied and pasted: the copy carries the same filter.
    xdotool("key", "ctrl+c")
    settle(0.4)
    xdotool("key", "ctrl+v")
    # A clip's copy asks whether it shares the clip's frames: OK, as it stands.
    answer_message("Do you want a complete copy of movie clip mc1?", "Ctrl+V asks how to copy the clip")
    check(save_by_keys(document), "Ctrl+S saves the filter")
    with open(document, encoding="latin-1") as f:
        text = f.read()
    held = re.findall(r"\n\$def\$\r?\n\$am\$\r?\n0\.5\r?\n", text)
    check(len(held) == 2, f"the saved clip and its pasted copy hold the desaturation of 0.5 ({len(held)})")
    if pictures:
        # The player in the view greys the clip, `render` draws it without
        # its filter: the same greys.
        shows_frames(pictures, movie_frames(document, "saved"), "the filtered preview", grey=True)
close_without_saving(program, window)

movie = os.path.join(WORK, "shaders.swf")
run = subprocess.run([PELLWICK, "export", document, "--swf", "-o", movie], env=ENV, capture_output=True, text=True,
                     timeout=120)
# The program's class folder holds the filter classes: the movie is written
# for player 10 with the script block that builds the clip's filter.
check(run.returncode == 0 and os.path.exists(movie), f"the export writes the movie ({(run.stdout + run.stderr)[-300:]})")
if os.path.exists(movie):
    parsed = subprocess.run(["node", SWF_CHECK, movie], capture_output=True, text=True, timeout=120)
    check(parsed.returncode == 0, f"swf-parser reads the movie ({parsed.stderr[-300:]})")
    if parsed.returncode == 0:
        swf = json.loads(parsed.stdout)
        check(swf.get("header", {}).get("swfVersion") == 10, "the movie is for player 10")
        check(any(t.get("type") == "DoAbc" for t in swf.get("tags", [])), "the movie carries its script block")
finish()
