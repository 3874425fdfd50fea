#!/usr/bin/env python3
"""Effects > Motion Script... on a real X server, in the wizards style
(Flash movies, whose motion scripts are the letter-by-letter kinds).

On the moving red square the chooser opens in "Action script 1 based"
with "No effect" chosen and its web view playing the movie. A click on
"Bounce" puts the kind on the square: the grid shows its settings and the
preview, built again, moves. Its Speed, Gravity and Drag coefficient rows
take "very fast", "very high" (End in its open list, which closes it) and
"very high"; OK, saved: the document holds
the bounce with 70, 6 and 0.85, and reopened the rows show those choices.
Ruffle plays the exported movie with the square's clip running the
script: the square drops in and bounces (frames 12 and 30 differ, and
frame 12 differs from the movie without the script). Reopened, the
chooser shows "Bounce" chosen; "Blinds" then Cancel leaves the saved
document as it was. The score's Motion Script... opens the same chooser.
Then kinds whose rows change what they store, each chosen, edited, OK and
saved: Rainbow's spectrum size 10 lowers its start and speed to 9; Growing
Mask's rotation "yes" -90 stores -90, "no" stores 0; Elastic's "slow" is 12;
Cursor Write On's blinking speed 0 stores 21 and a loop taken as shown 18,
no blinking 0 and no loop -1;
Bar Slide In's and Explosion's Speed "very slow" taken as 30 frames;
Rising Water's fill speed 1.5 stores 1.5 and its water line
transparency 100 the opacity 0, its colours the low 24 bits shown; Jigsaw's transparency 30 keeps 70;
Opposing Motion's shadow transparency 80 keeps 20; Slide In/Out's 2.5
rotations keep 2.5, and a pasted copy of the square carries the same record.
Then the squares' record made a Rainbow started at 500 of 400: reopened,
the chooser shows the start as 399; Spin then shows its speed "medium",
and "fast" stores -0.7.
Then Fall Forward, Mouse Sensitivity, Scratchy Video and Cursor Write On, each
with a row edited, a new Moving Bars, and Drop in made "very fast" (1000),
pasted: each copy saves the same record under the kind's own tag; the Drop
in read back with speed 400 shows "fast". Then the squares are read back
as an Explosion ordered 20 (it shows "normal flow" and OK stores 0), as
Shapes of the shape "Star" with one glow band (it shows "star", and OK keeps
"star" and the one blue band half way), and as a Spiral in of speed 250
(it shows "medium"; "slow" stores 200). "No effect" then takes the chosen
square's record away and writes no line in its place.

Usage: drive_motion_script.py PELLWICK XVFB_DIR WORK_DIR FIXTURE RUFFLE_RUN
"""
import json
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, FIXTURE, RUFFLE_RUN = sys.argv[1:6]
CONFIG = start(PELLWICK, XVFB_DIR, WORK, tools=[("node", "nodejs")])
registry = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(registry) as f:
    settings = f.read()
with open(registry, "w") as f:
    f.write(settings.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             '"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:0000030b\n'))

TITLE = "Motion Script Effects"
KIND, LIST, GRID, BROWSER, REPLAY = 30035, 1698, 1645, 1024, 1596
BOUNCE_TAG = "$boms$"
document = os.path.join(WORK, "scripted.zev")
shutil.copy(FIXTURE, document)
plain = os.path.join(WORK, "plain.swf")
subprocess.run([PELLWICK, "export", FIXTURE, "--swf", "-o", plain], env=ENV, check=True, timeout=60,
               capture_output=True)


def dialog(tree):
    return next((w for w in tree["windows"] if w["title"] == TITLE and w["visible"]), None)


def control(tree, id):
    shown = dialog(tree)
    return find_node(shown, id=id) if shown else None


def chosen_row(tree):
    return next((r["label"] for r in (control(tree, LIST) or {}).get("rows", []) if r["selected"]), None)


def preview_loaded(tree):
    view = control(tree, BROWSER)
    page = (view or {}).get("page", {})
    if page and page.get("url", "").endswith("preview/~test.html") and page.get("title") == "SWF preview playing":
        return view
    return None


def preview_moves(name):
    return web_view_moves(preview_loaded, name)


def choose(label):
    """A click on the list's row of that label, scrolled to first when it is out of sight."""
    for _ in range(30):
        tree = read_tree()
        box = control(tree, LIST)
        row = next((r for r in (box or {}).get("rows", []) if r["label"] == label), None)
        if not box or not row:
            return check(False, f"the list has a row {label}")
        top, bottom = box["rect"][1], box["rect"][1] + box["rect"][3]
        if top <= row["rect"][1] and row["rect"][1] + row["rect"][3] <= bottom:
            click_node(row)
            settle()
            return check(wait_for(lambda t: chosen_row(t) == label or None, 10) is not None, f"{label} is chosen")
        # The wheel up or down, towards the row.
        click_node(box, 4 if row["rect"][1] < top else 5)
        settle()
    return check(False, f"the row {label} comes into sight")


PICKED = {"Speed": "very fast", "Gravity": "very high", "Drag coefficient": "very high"}


def grid_rows(tree):
    return {r["label"]: r for r in (control(tree, GRID) or {}).get("rows", [])}


def saved_tags():
    with open(document, encoding="latin-1") as f:
        text = f.read()
    return [tag for tag in (BOUNCE_TAG, "$bli$") if tag in text]


def open_dialog(window):
    xdotool("mousemove", "--window", window, str(stage[0] + 40), str(stage[1] + 100), "click", "1")
    settle()
    menu_command("Effects", "Motion Script...")
    return tree_window(TITLE, 20, "Effects > Motion Script... opens the chooser")


linear = render(document, 1, "frame1")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
check(stage_shows(window, linear, "stage"), "the stage shows the document")
stage = stage_position(os.path.join(WORK, "stage.png"), linear)
if not check(stage is not None, "the movie frame is found on the stage"):
    close_without_saving(program, window)
    finish()

if open_dialog(window):
    tree = read_tree()
    kinds = control(tree, KIND) or {}
    check(kinds.get("text") == "Action script 1 based" or
          any(r["selected"] and r["label"] == "Action script 1 based" for r in kinds.get("rows", [])),
          f"the chooser opens on the letter-by-letter kinds ({kinds.get('text')})")
    rows = [r["label"] for r in (control(tree, LIST) or {}).get("rows", [])]
    check(rows[:3] == ["No effect", "Alpha Bars", "Alpha Letters"] and len(rows) >= 72, f"the kinds ({rows[:4]})")
    check(chosen_row(tree) == "No effect", f"No effect is chosen ({chosen_row(tree)})")
    preview_moves("plain")
    if choose("Bounce"):
        grid = wait_for(lambda t: (control(t, GRID) or {}).get("rows") or None, 10, "the grid shows Bounce's settings")
        check(bool(grid), f"the grid has rows ({[r['label'] for r in grid or []][:3]})")
        preview_moves("bounce")
        # Replay loads the preview again, and it plays again.
        before = ((control(read_tree(), BROWSER) or {}).get("page") or {}).get("loads", 0)
        click_node(control(read_tree(), REPLAY))
        settle()
        again = wait_for(lambda t: preview_loaded(t) if (((control(t, BROWSER) or {}).get("page") or {}).get(
            "loads", 0) > before) else None, 30, "Replay loads the preview again")
        check(again is not None, f"Replay loads the preview again (after {before} loads)")
        preview_moves("replayed")
        # Each choice row keeps what it is given: the value it stands for is
        # saved, and read back it picks the same choice again.
        # Gravity is picked by the keys in its open list, the others by clicks.
        for label, choice in PICKED.items():
            choose_in_row(grid_rows, label, choice, key="End" if label == "Gravity" else None)
    click_node(control(read_tree(), 1))
    check(window_gone(TITLE), "OK closes the chooser")
    check(save_by_keys(document), "Ctrl+S saves the motion script")
    check(saved_tags() == [BOUNCE_TAG], f"the saved square has the bounce ({saved_tags()})")
    with open(document, encoding="latin-1") as f:
        lines = f.read().split(BOUNCE_TAG, 1)[-1].split()[:16]
    stored = {tag: lines[lines.index(tag) + 1] for tag in ("$sp$", "$gr$", "$dr$") if tag in lines}
    check(stored == {"$sp$": "70", "$gr$": "6", "$dr$": "0.85"}, f"the choices are saved as what they stand for ({stored})")
close_without_saving(program, window)

# Ruffle: the scripted square drops in and bounces, so the same frame
# differs from the movie without the script and two frames differ.
scripted = os.path.join(WORK, "scripted.swf")
subprocess.run([PELLWICK, "export", document, "--swf", "-o", scripted], env=ENV, check=True, timeout=60,
               capture_output=True)
shots = {name: os.path.join(WORK, f"ruffle-{name}.png") for name in ("plain", "scripted-12", "scripted-30")}
batch = os.path.join(WORK, "ruffle.json")
with open(batch, "w") as f:
    json.dump([{"swf": plain, "frames": 12, "screenshot": shots["plain"]},
               {"swf": scripted, "frames": 12, "screenshot": shots["scripted-12"]},
               {"swf": scripted, "frames": 30, "screenshot": shots["scripted-30"]}], f)
node = shutil.which("node")
result = subprocess.run([node, RUFFLE_RUN, "--batch", batch], capture_output=True, text=True, timeout=300)
movies = json.loads(result.stdout or "{}").get("movies", [])


def picture(name):
    with open(shots[name], "rb") as f:
        return f.read()


def shows_red(name):
    out = subprocess.run(["convert", shots[name], "-fuzz", "20%", "-fill", "black", "+opaque", "red", "-format",
                          "%[fx:mean>0]", "info:"], capture_output=True, text=True).stdout.strip()
    return out == "1"


if check(len(movies) == 3, f"Ruffle played the movies ({result.stderr[-300:]})"):
    check(picture("plain") != picture("scripted-12"), "the scripted square's frame differs from the plain one")
    check(picture("scripted-12") != picture("scripted-30"), "the scripted square moves between frames 12 and 30")
    # Each loop of the movie drops the square in from above the stage again.
    check(shows_red("scripted-12") or shows_red("scripted-30"), "the scripted movie shows the red square")
    check(not any(m.get("errors") for m in movies[1:]), f"the script runs without an error ({movies[1].get('errors')})")

# Reopened: Bounce is chosen; Blinds then Cancel keeps the saved bounce.
program, window = open_document(document)
stage_shows(window, render(document, 1, "reopened"), "reopened")
if open_dialog(window):
    check(chosen_row(read_tree()) == "Bounce", f"the reopened square's bounce is chosen ({chosen_row(read_tree())})")
    values = lambda t: {label: grid_rows(t).get(label, {}).get("value") for label in PICKED}  # noqa: E731
    shown_values = wait_for(lambda t: values(t) if values(t) == PICKED else None, 10) or values(read_tree())
    check(shown_values == PICKED, f"the reopened bounce shows the choices made ({shown_values})")
    choose("Blinds")
    click_node(control(read_tree(), 2))
    check(window_gone(TITLE), "Cancel closes the chooser")
    check(save_by_keys(document), "Ctrl+S saves after Cancel")
    check(saved_tags() == [BOUNCE_TAG], f"Cancel left the bounce alone ({saved_tags()})")
# The score's Motion Script... on the square opens the same chooser on its bounce.
if check(score_effect_entry("Motion Script..."), "the score's add menu offers Motion Script... for the square"):
    check(tree_window(TITLE, 20) is not None and chosen_row(read_tree()) == "Bounce",
          f"the score's Motion Script... opens the chooser on the square's bounce ({chosen_row(read_tree())})")
    click_node(control(read_tree(), 2))
    check(window_gone(TITLE), "Cancel closes it")


def type_in_row(label, text):
    """A number row of the grid given `text`."""
    row = grid_rows(read_tree()).get(label)
    if check(row is not None, f"a {label} row shows"):
        type_in_grid_row(row, lambda t: control(t, GRID), text, f"a click on {label} opens its edit box")


def saved_record(tag):
    """The saved square's record of that kind, tag and value lines."""
    with open(document, encoding="latin-1") as f:
        text = f.read()
    return text.split(tag + "\n", 1)[-1].split()[:70] if tag + "\n" in text else []


def value_of(record, tag, nth=1):
    """The value after the nth `tag` of a record."""
    at = [i for i, line in enumerate(record) if line == tag]
    return record[at[nth - 1] + 1] if len(at) >= nth else None


# Kinds whose rows change what they store: each chosen, its rows edited,
# OK and saved; the record holds what the rows stand for once applied.
EDITS = [
    # In the list's order: the list scrolls down to each in turn.
    # Speed shows "very slow" for its 24 frames and is taken as 30; its own
    # first pause stays.
    ("Bar Slide In **", "$bsl$", [], [("$pau$", 1, "10"), ("$lsf$", 1, "30")]),
    # A blinking cursor of speed 0 is the slowest blink; a loop taken with
    # its shown pause keeps that pause.
    ("Cursor Write On", "$cwo$", [("pick", "Cursor blinks", "yes"), ("type", "Blink speed (0 - 20)", "0"),
                                  ("pick", "Loop", "yes")], [("$bs$", 1, "21"), ("$ld$", 1, "18")]),
    # No blinking is 0 whatever speed shows; no loop is -1 whatever pause shows.
    ("Cursor Write On", "$cwo$", [("pick", "Cursor blinks", "no"), ("pick", "Loop", "no")],
     [("$bs$", 1, "0"), ("$ld$", 1, "-1")]),
    # Elastic's own speed form: "slow" is 12 frames, where Speed's would be 20.
    ("Elastic", "$ela$", [("pick", "Cycle speed", "slow")], [("$es$", 1, "12")]),
    ("Explosion", "$exl$", [], [("$lsf$", 1, "30"), ("$so$", 1, "14")]),
    # Turned back a quarter; the rows (the first $ro$) stay.
    ("Growing Mask", "$grm$", [("pick", "Rotate mask", "yes"), ("type", "Rotate (degrees)", "-90")],
     [("$ro$", 2, "-90")]),
    ("Growing Mask", "$grm$", [("type", "Rotate (degrees)", "45"), ("pick", "Rotate mask", "no")],
     [("$ro$", 2, "0")]),
    # The shadow's transparency is shown and typed as 100 less what is kept.
    ("Jigsaw", "$jsms$", [("type", "Initial transparency (%)", "30")], [("$ra$", 1, "1"), ("$al$", 1, "70")]),
    ("Opposing Motion", "$opm$", [("type", "Shadow transparency", "80")], [("$sal$", 1, "20")]),
    # Spectrum size 10 keeps the start and the speed below it.
    ("Rainbow", "$rai$", [("type", "Spectrum size", "10"), ("type", "Spectrum start", "10"),
                          ("type", "Cycle speed", "50")], [("$sz$", 1, "10"), ("$ss$", 1, "9"), ("$cs$", 1, "9")]),
    # Transparencies are typed as 100 less the opacity kept.
    ("Rising Water", "$riw$", [("type", "Fill speed", "1.5"), ("type", "Water line transparency", "100")],
     [("$oa$", 1, "50"), ("$fs$", 1, "1.5"), ("$la$", 1, "0"), ("$a1$", 1, "90"),
      # The colour rows keep the low 24 bits of what they show.
      ("$lc$", 1, "16777215"), ("$c1$", 1, "2121983")]),
    ("Slide In/Out", "$sli$", [("pick", "Number of rotations", "2.5")], [("$ro$", 1, "2.5")]),
]
# Kinds pasted at the end: list name, tag, the record's last tag, row edits,
# and a pair the edits leave in the record.
PASTED = [
    ("Fall Forward", "$faf$", "$ld$", [("type", "Shadow transparency", "80")], ("$sal$", "20")),
    ("Mouse Sensitivity", "$mse$", "$sa$", [("type", "Minimum amplitude (%)", "30")], ("$mi$", "30")),
    ("Scratchy Video", "$fli$", "$ra$", [("type", "Effect intensity", "40")], ("$st$", "40")),
    ("Cursor Write On", "$cwo$", "$ld$", [("pick", "Cursor blinks", "yes"), ("type", "Blink speed (0 - 20)", "0")],
     ("$bs$", "21")),
    ("Moving Bars", "$mvb$", "$ld$", [], ("$pau$", "10")),
    # A real: "very fast" is 1000, written as the document writes reals.
    ("Drop in", "$dims$", "$sc$", [("pick", "Speed", "very fast")], ("$sp$", "1000")),
]
# What a new kind's rows show before they are edited.
SHOWN = {"Bar Slide In **": {"Speed": "very slow"},
         "Explosion": {"Speed": "very slow", "Direction of effect": "random"},
         "Jigsaw": {"Initial transparency (%)": "0", "Direction of effect": "random"},
         "Rising Water": {"Transparency of object": "50", "Water transparency 1": "10", "Fill speed": "0.15"},
         "Opposing Motion": {"Shadow transparency": "65"},
         "Rainbow": {"Color due to effect (%)": "100", "Shadow transparency": "65"}}


# Records put in place of the Drop in squares' and read back: the tag, the
# record, the row, what it shows, the value in question, the rows then
# edited, and what OK stores (tag, which of its kind, value).
READ_BACK = [
    # An order past the list's end.
    ("$exl$", ["$exl$", "$pau$", "0", "$lsf$", "24", "$pa$", "9", "$di$", "70", "$ro$", "45", "$cr$", "1", "$os$",
               "100", "$so$", "20", "$sd$", "3", "$oe$", "1", "$ld$", "-1"],
     "Direction of effect", "normal flow", "$so$", [], [("$so$", 1, "0")]),
    # Shape names match exactly: "Star" names no shape. Its one glow band
    # (blue, half way, opaque) comes back alone through the row's text.
    ("$shs$", ["$shs$", "$pau$", "10", "$si$", "Star", "$sp$", "7", "$sn$", "70", "$sx$", "100", "$sb$", "2", "$va$",
               "1", "$bc$", "16777119", "$ga$", "100", "$go$", "0", "$md$", "10", "$fs$", "2", "$so$", "2", "$sd$",
               "3", "$lsf$", "30", "$oe$", "0", "$ld$", "-1", "$fbd$", "$col$", "16711680", "$pos$", "0.5", "$tra$",
               "0"],
     "Symbol library linkage ID", "star", "$si$",
     [], [("$si$", 1, "star"), ("$col$", 1, "16711680"), ("$pos$", 1, "0.5"), ("$tra$", 1, "0"), ("$fbd$", 2, None)]),
    # Spiral in's speed between two steps shows the nearer one; a step picked
    # is stored as its real.
    ("$sims$", ["$sims$", "$sp$", "250", "$ra$", "0", "$re$", "0", "$an$", "-360", "$al$", "0", "$de$", "400", "$lo$",
                "0", "$ld$", "0", "$wc$", "0", "$sc$", "3000"],
     "Speed", "medium", "$sp$", [("pick", "Speed", "slow")], [("$sp$", 1, "200")]),
]
current = (b"$dims$", 21)


def with_record(data, tag, length, record, end):
    """Every record of `tag` (its tag and `length` - 1 lines) replaced by `record`."""
    parts = data.split(tag + end)
    return parts[0] + b"".join(end.join(record) + end + end.join(part.split(end)[length - 1:]) for part in parts[1:])


def choose_and_edit(kind, steps):
    """The kind chosen in the open chooser (its new rows checked where SHOWN
    says), its rows typed into or picked, then OK."""
    if choose(kind) and wait_for(lambda t: grid_rows(t) or None, 10, f"the grid shows {kind}'s rows"):
        if kind in SHOWN:
            shown = {label: grid_rows(read_tree()).get(label, {}).get("value") for label in SHOWN[kind]}
            check(shown == SHOWN[kind], f"a new {kind} shows {shown}")
        for how, label, typed in steps:
            if how == "type":
                type_in_row(label, typed)
            else:
                choose_in_row(grid_rows, label, typed)
    click_node(control(read_tree(), 1))
    check(window_gone(TITLE), f"OK closes the chooser on {kind}")


for kind, tag, steps, expected in EDITS:
    if not open_dialog(window):
        break
    choose_and_edit(kind, steps)
    check(save_by_keys(document), f"Ctrl+S saves {kind}")
    record = saved_record(tag)
    stored = {(t, n): value_of(record, t, n) for t, n, _ in expected}
    check(stored == {(t, n): v for t, n, v in expected}, f"{kind} stores what its rows stand for ({stored})")
# The edited square copied and pasted: the copy's record is the same.
xdotool("key", "ctrl+c")
settle(0.4)
xdotool("key", "ctrl+v")
settle()
check(save_by_keys(document), "Ctrl+S saves the pasted copy")
with open(document, encoding="latin-1") as f:
    # Its ten settings, a tag and a value line each.
    records = [part.split("\n")[:20] for part in f.read().split("$sli$\n")[1:]]
check(len(records) == 2 and records[0] == records[1], f"the copy carries the same Slide In/Out record ({records})")
close_without_saving(program, window)

# A Rainbow read with its start past its spectrum shows the start lowered
# below it as soon as its rows are built.
with open(document, "rb") as f:
    data = f.read()
end = b"\r\n" if b"$sli$\r\n" in data else b"\n"
at = data.find(b"$sli$" + end)
if check(at >= 0, "the saved squares hold Slide In/Out"):
    old = end.join(data[at:].split(end)[:21]) + end
    rainbow = end.join(part.encode() for part in ["$rai$", "$sz$", "400", "$ss$", "500", "$rs$", "1", "$c1$",
                                                  "16711680", "$c2$", "14737408", "$ve$", "0", "$cs$", "6", "$ta$",
                                                  "0", "$sho$", "4", "$sdi$", "315", "$sal$", "35"]) + end
    with open(document, "wb") as f:
        f.write(data.replace(old, rainbow))
    program, window = open_document(document)
    if open_dialog(window):
        start = wait_for(lambda t: grid_rows(t).get("Spectrum start", {}).get("value"), 10,
                         "the grid shows the Rainbow's rows")
        check(start == "399", f"the start past the spectrum shows as 399 ({start})")
        click_node(control(read_tree(), 2))
        check(window_gone(TITLE), "Cancel closes the chooser")
    # Spin's speed is a turn per frame: "fast" is -0.7, its default -0.5 shows "medium".
    if open_dialog(window):
        if choose("Spin") and wait_for(lambda t: grid_rows(t) or None, 10, "the grid shows Spin's rows"):
            speed = grid_rows(read_tree()).get("Speed", {}).get("value")
            check(speed == "medium", f"a new Spin shows its speed as medium ({speed})")
            choose_in_row(grid_rows, "Speed", "fast")
        click_node(control(read_tree(), 1))
        check(window_gone(TITLE), "OK closes the chooser on Spin")
        check(save_by_keys(document), "Ctrl+S saves Spin")
        stored = value_of(saved_record("$spms$"), "$sp$")
        check(stored == "-0.7", f"Spin's fast is stored as -0.7 ({stored})")
    # Kinds whose copies are made by their own clone: each put on the square,
    # one row edited (Moving Bars left new), then the square copied and
    # pasted; both squares save the same record under the kind's own tag.
    for kind, tag, last, steps, (edited, value) in PASTED:
        if not open_dialog(window):
            break
        choose_and_edit(kind, steps)
        xdotool("key", "ctrl+c")
        settle(0.4)
        xdotool("key", "ctrl+v")
        settle()
        check(save_by_keys(document), f"Ctrl+S saves the pasted {kind}")
        with open(document, encoding="latin-1") as f:
            parts = f.read().split(tag + "\n")[1:]
        records = []
        for part in parts:
            lines = part.split("\n")
            stop = lines.index(last) if last in lines else len(lines) - 2
            records.append(lines[:stop + 2])
        check(len(records) == 2 and records[0] == records[1] and value_of(records[0], edited) == value,
              f"the pasted {kind} carries the same {tag} record ({records})")
    close_without_saving(program, window)
    # The Drop in squares read back with speed 400: the row shows "fast".
    with open(document, "rb") as f:
        data = f.read()
    with open(document, "wb") as f:
        f.write(data.replace(b"$dims$" + end + b"$sp$" + end + b"1000" + end, b"$dims$" + end + b"$sp$" + end +
                             b"400" + end))
    program, window = open_document(document)
    if open_dialog(window):
        speed = wait_for(lambda t: grid_rows(t).get("Speed", {}).get("value"), 10, "the grid shows Drop in's rows")
        check(speed == "fast", f"a Drop in read with speed 400 shows it as fast ({speed})")
        click_node(control(read_tree(), 2))
        check(window_gone(TITLE), "Cancel closes the chooser")
    close_without_saving(program, window)
    # Records read back with values the rows cannot show: each shows the
    # first choice and OK stores that choice.
    for tag, record, label, shown, key, steps, kept in READ_BACK:
        with open(document, "rb") as f:
            data = f.read()
        with open(document, "wb") as f:
            f.write(with_record(data, *current, [line.encode() for line in record], end))
        current = (record[0].encode(), len(record))
        program, window = open_document(document)
        if open_dialog(window):
            value = wait_for(lambda t: grid_rows(t).get(label, {}).get("value"), 10, f"the grid shows {tag}'s rows")
            check(value == shown, f"{tag} read with {key} {record[record.index(key) + 1]} shows {label} {value}")
            for _, row, choice in steps:
                choose_in_row(grid_rows, row, choice)
            click_node(control(read_tree(), 1))
            check(window_gone(TITLE), f"OK closes the chooser on the read {tag}")
            check(save_by_keys(document), f"Ctrl+S saves the read {tag}")
            # The square chosen takes the values; its copy keeps what it read.
            with open(document, encoding="latin-1") as f:
                saved = [part.split()[:60] for part in f.read().split(tag + "\n")[1:]]
            stored = [[value_of(r[:r.index("$lv$")] if "$lv$" in r else r, t, n) for t, n, _ in kept] for r in saved]
            check([v for _, _, v in kept] in stored, f"OK on the read {tag} stores {stored}")
        close_without_saving(program, window)
    # "No effect" on the chosen square takes its record away and writes
    # nothing in its place.
    with open(document, encoding="latin-1") as f:
        before = f.read().split("\n")
    program, window = open_document(document)
    if open_dialog(window):
        choose("No effect")
        click_node(control(read_tree(), 1))
        check(window_gone(TITLE), "OK closes the chooser on No effect")
        check(save_by_keys(document), "Ctrl+S saves No effect")
        with open(document, encoding="latin-1") as f:
            after = f.read().split("\n")
        check(after.count(current[0].decode()) == 1 and len(before) - len(after) == current[1],
              f"No effect leaves the copy's record alone and adds no line ({len(before)} lines, then {len(after)})")
    close_without_saving(program, window)
finish()
