#!/usr/bin/env python3
"""Effects > Fade/Size... on a real X server, in the HTML5 style a new user
starts in.

On the moving red square the dialog opens with no box ticked and every
edit button disabled. "Initial fade in" asks for its key frames ("Initial
Fade In", "x2-" typed, of which the field takes the digit; Up and Down
step it), is ticked and
its edit button enabled; "Initial zoom in" beside "Initial grow" is
refused with its message. OK, saved: the
document holds the fade-in over 2 key frames, which `pellwick render`
draws fainter in the first frame and Ruffle plays fainter in the exported
movie. Reopened, the box is ticked; its edit button asks for the key
frames again without "Add frames if needed"; Final fade out, Final shrink
and Final zoom out ask under their own titles (the zoom from 500) and
Escape leaves each unticked; cleared, then Cancel: the
saved document still has its fade-in. On the score's effects page the fade
in's span, held by its inner edge, shows the drag window over it; dragged
back into the first key frame and let go, the window goes and the saved
fade in lasts 1 key frame.
Selected, the square's Fade/size row on the Effects tab reads "multiple";
with the grow cleared it reads "Initial fade in over 1 key frames".
Last, Effects > Spin/Rotate... asks to remove the fade in (an object
takes one family of animation), Yes; "Rotate" asks for its direction and
degrees ("Rotation Effect", 45 typed), OK, saved: the document holds a
rotation of 45 degrees per key frame, which `pellwick render` draws turned
in the eighth frame. Made a symbol by its Is a symbol row, the square keeps
the rotation and, unturned at the first frame, stands where it stood; Points
> Delete on its corner asks whether every instance changes: No keeps the
corner, Yes after the tool is chosen again takes it. Copied and pasted,
the symbol has two instances: both selected, Transparent Fill asks once and
Yes unfills the drawing they share.

Usage: drive_fade_size.py PELLWICK XVFB_DIR WORK_DIR FIXTURE RUFFLE_RUN
"""
import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
import numpy  # noqa: E402  (after the driver, which finds the interpreter that has it)

PELLWICK, XVFB_DIR, WORK, FIXTURE, RUFFLE_RUN = sys.argv[1:6]
# The preference that asks before a change reaches every instance of a symbol.
start(PELLWICK, XVFB_DIR, WORK, tools=[("node", "nodejs")], settings={"bChangeAllInstances": 1})
TITLE = "Fade and Size Transitions"
FADE_IN, GROW, ZOOM_IN, FADE_OUT, SHRINK, ZOOM_OUT = 1702, 1703, 1704, 1705, 1706, 1707
ZOOM_PERCENT = 1504
EDIT_FADE_IN, EDIT_GROW = 1708, 1709
FRAMES, ADD_FRAMES = 1385, 1387
document = os.path.join(WORK, "fade.zev")
shutil.copy(FIXTURE, document)


def control(tree, title, id):
    shown = next((w for w in tree["windows"] if w["title"] == title and w["visible"]), None)
    return find_node(shown, id=id) if shown else None


def ticked(id):
    return bool((control(read_tree(), TITLE, id) or {}).get("checked"))


def enabled(id):
    return bool((control(read_tree(), TITLE, id) or {}).get("enabled"))


def fade_ins():
    """The frame counts of the saved document's fade-ins."""
    with open(document, encoding="latin-1") as f:
        return [int(n) for n in re.findall(r"\n\$fai\$\n\$[a-z]+\$\n(\d+)", f.read())]


def marker_pixels(picture):
    """The pixels of the green frame the stage draws round an object with a transition or a turn."""
    width, height, data = read_ppm(picture)
    pixels = numpy.frombuffer(data, numpy.uint8, width * height * 3).reshape(-1, 3)
    return int(numpy.all(pixels == (0, 155, 70), axis=1).sum())


def ruffle_first_frames(movies):
    """Ruffle's first frame of each document's exported SWF, as PNG bytes (None where it failed)."""
    batch, runs, shots = os.path.join(WORK, "ruffle.json"), [], []
    for name, zev in movies:
        swf, shot = os.path.join(WORK, name + ".swf"), os.path.join(WORK, f"ruffle-{name}.png")
        subprocess.run([PELLWICK, "export", zev, "--swf", "-o", swf], env=ENV, check=True, timeout=60,
                       capture_output=True)
        runs.append({"swf": swf, "frames": 1, "screenshot": shot})
        shots.append(shot)
    with open(batch, "w") as f:
        json.dump(runs, f)
    result = subprocess.run([shutil.which("node"), RUFFLE_RUN, "--batch", batch], capture_output=True, text=True,
                            timeout=120)
    played = json.loads(result.stdout or "{}").get("movies", [])
    check(len(played) == len(runs), f"Ruffle played the movies ({result.stderr[-300:]})")
    return [open(s, "rb").read() if os.path.exists(s) else None for s in shots]


DRAG_POPUP = 733


def drag_fade_in_span():
    """On the score's effects page the square's fade-in span (key frames 0
    to 2) is held by its inner edge: the drag window shows over it, the
    edge follows the pointer back into key frame 1 and, let go, the window
    goes and the saved fade in lasts 1 key frame."""
    xdotool("key", "shift+F3")
    score = tree_window("Score/Timeline", 15, "Shift+F3 shows the score")
    collapse = find_node(score, id=1626) if score else None
    if not check(collapse is not None, "the score shows its collapse button"):
        return
    # The collapse button stands 4 pixels below the client's top, its right
    # 4 pixels inside the client's right; the frame is as wide on both sides.
    x, y, w, h = score["rect"]
    border = x + w - (collapse["rect"][0] + 18)
    left, top = x + border, collapse["rect"][1] - 4
    xdotool("mousemove", str(left + 2 + 122 + 60), str(top + 10), "click", "1")
    tree_window("Effects", 10, "the second tab shows Effects")
    # The square's row: its span from x(0) - 2 = 151 to x(2) - 4 = 165, 8 pixels a key frame.
    row = top + 42 + 9
    xdotool("mousemove", str(left + 158), str(row), "mousedown", "1")
    shown = wait_for(lambda t: next((n for n in find_nodes(t, id=DRAG_POPUP) if n["visible"]), None), 10)
    check(shown is not None and shown["rect"][0] == left + 149 and shown["rect"][2] == 16,
          f"the held span shows the drag window over it, widened 2 pixels left ({(shown or {}).get('rect')})")
    for step in (163, 159, 161):
        xdotool("mousemove", str(left + step), str(row))
    settle()
    xdotool("mouseup", "1")
    check(wait_for(lambda t: not any(n["visible"] for n in find_nodes(t, id=DRAG_POPUP)), 10) is not None,
          "let go, the drag window goes")
    check(save_by_keys(document), "Ctrl+S saves the dragged span")
    # 151 to 161: (10 + 3.2) / 8 gives 1 key frame; 159 would have left it none.
    check(fade_ins() == [1], f"the dragged fade in lasts 1 key frame ({fade_ins()})")


def open_dialog(window):
    # The square's middle, (36, 52) in the movie.
    xdotool("mousemove", "--window", window, str(stage[0] + 36), str(stage[1] + 52), "click", "1")
    settle()
    menu_command("Effects", "Fade/Size...")
    return tree_window(TITLE, 20, "Effects > Fade/Size... opens the dialog")


plain = render(document, 1, "plain")
program, window = open_document(document)
xdotool("mousemove", "1279", "1023")
check(stage_shows(window, plain, "stage"), "the stage shows the document")
stage = stage_position(os.path.join(WORK, "stage.png"), plain)
if not check(stage is not None, "the movie frame is found on the stage"):
    close_without_saving(program, window)
    finish()

if open_dialog(window):
    check(not any(ticked(i) for i in (FADE_IN, GROW, ZOOM_IN)), "no transition is ticked")
    check(not enabled(EDIT_FADE_IN) and not enabled(EDIT_GROW), "the edit buttons are disabled")
    click_node(control(read_tree(), TITLE, FADE_IN))
    frames = wait_for(lambda t: control(t, "Initial Fade In", FRAMES), 10, "the fade in asks for its key frames")
    if frames:
        click_node(frames)
        xdotool("key", "ctrl+a", "BackSpace")
        # The field takes digits only: the letters typed around the 2 are not taken.
        xdotool("type", "x2-")
        settle()
        typed = (control(read_tree(), "Initial Fade In", FRAMES) or {}).get("text")
        check(typed == "2", f"the key frames field takes the digit only ({typed!r})")
        # The arrow keys in the field step it as the arrows beside it do.
        for key, expected in (("Up", "3"), ("Down", "2")):
            xdotool("key", key)
            settle()
            stepped = (control(read_tree(), "Initial Fade In", FRAMES) or {}).get("text")
            check(stepped == expected, f"{key} in the key frames field makes it {expected} ({stepped!r})")
        xdotool("key", "Return")
        check(window_gone("Initial Fade In"), "OK takes the key frames")
    settle()
    check(ticked(FADE_IN), "Initial fade in is ticked")
    check(wait_for(lambda t: (control(t, TITLE, EDIT_FADE_IN) or {}).get("enabled"), 10) is not None,
          "its edit button is enabled")
    # Grow, then zoom in: refused.
    click_node(control(read_tree(), TITLE, GROW))
    if wait_for(lambda t: control(t, "Initial Grow", FRAMES) or control(t, "Initial Expand from Nothing", FRAMES),
                10, "the grow asks for its key frames"):
        xdotool("key", "Return")
        settle()
    click_node(control(read_tree(), TITLE, ZOOM_IN))
    message = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and
                                       find_node(w, text="Not compatible with other size transition.")), None),
                       10, "zoom in beside grow is refused with its message")
    if message:
        xdotool("key", "Return")
        settle()
    check(not ticked(ZOOM_IN), "Initial zoom in stays clear")
    click_node(control(read_tree(), TITLE, 1))
    check(window_gone(TITLE), "OK closes the dialog")
    check(save_by_keys(document), "Ctrl+S saves the transitions")
    check(fade_ins() == [2], f"the saved square fades in over 2 key frames ({fade_ins()})")
    faded = render(document, 1, "faded")
    check(read_ppm(faded) != read_ppm(plain), "the first frame draws the square fading in")
    framed = marker_pixels(faded)
    check(marker_pixels(plain) == 0 and framed > 40, f"the fading square has its green frame ({framed} pixels)")
    still, fading = ruffle_first_frames([("plain", FIXTURE), ("faded", document)])
    check(still is not None and fading is not None and still != fading, "Ruffle plays the square fading in")
close_without_saving(program, window)

program, window = open_document(document)
stage_shows(window, render(document, 1, "reopened"), "reopened")
if open_dialog(window):
    check(ticked(FADE_IN), "the reopened square's fade in is ticked")
    # The end transitions ask under their own titles, the zoom from 500;
    # Escape leaves each unticked.
    for box, title in ((FADE_OUT, "Final Fade Out"), (SHRINK, "Final Shrink to Nothing"),
                       (ZOOM_OUT, "Final Zoom Out")):
        click_node(control(read_tree(), TITLE, box))
        frames = wait_for(lambda t: control(t, title, FRAMES), 10, f"{title} asks for its key frames")
        if frames and box == ZOOM_OUT:
            zoom = control(read_tree(), title, ZOOM_PERCENT) or {}
            check(zoom.get("text") == "500", f"the zoom starts at 500 ({zoom.get('text')!r})")
        xdotool("key", "Escape")
        check(window_gone(title), f"Escape closes {title}")
        settle()
        check(not ticked(box), f"{title} stays clear after Escape")
    click_node(control(read_tree(), TITLE, EDIT_FADE_IN))
    frames = wait_for(lambda t: control(t, "Initial Fade In", FRAMES), 10, "the edit button asks for the key frames")
    if frames:
        check(frames.get("text") == "2", f"it shows the saved 2 key frames ({frames.get('text')})")
        box = control(read_tree(), "Initial Fade In", ADD_FRAMES)
        check(not (box or {}).get("visible", False), "an existing fade in does not offer to add frames")
        xdotool("key", "Escape")
        check(window_gone("Initial Fade In"), "Esc closes the key-frame dialog")
    click_node(control(read_tree(), TITLE, FADE_IN))
    settle()
    check(not ticked(FADE_IN), "a click clears it")
    click_node(control(read_tree(), TITLE, 2))
    check(window_gone(TITLE), "Cancel closes the dialog")
    check(save_by_keys(document), "Ctrl+S saves after Cancel")
    check(fade_ins() == [2], f"Cancel gave the fade in back ({fade_ins()})")
    drag_fade_in_span()
close_without_saving(program, window)


def rotations():
    """The degrees per key frame of the saved document's rotations."""
    with open(document, encoding="latin-1") as f:
        return [int(n) for n in re.findall(r"\n\$re\$\n\$di\$\n-?\d+\n\$de\$\n(\d+)", f.read())]


def rows_of(tree):
    panel = property_window(tree)
    lists = [n for n in find_nodes(panel, **{"class": "PellwickPropertyList"}) if n.get("visible")] if panel else []
    return {r["label"].strip(): r for r in lists[0].get("rows", [])} if lists else {}


def made_symbol(unturned):
    """The turning square made a symbol by its Is a symbol row: it keeps the
    rotation and, not yet turned at the first frame, stands where the shape
    stood, on the stage as in the render."""
    xdotool("mousemove", "--window", window, str(stage[0] + 36), str(stage[1] + 52), "click", "1")
    settle()
    if not property_window(read_tree()):
        xdotool("key", "p")
    wait_for(lambda t: "Is a symbol" in rows_of(t), 10, "the square's properties show Is a symbol")
    # The row lies below the window's first rows: tall, a click reaches it.
    put_back = tall_property_window()
    chosen = choose_in_row(rows_of, "Is a symbol", "yes", shown=False)
    if put_back:
        put_back()
    if not chosen:
        return
    asked = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and find_node(
        w, text="Do you want to make all occurrences of this shape a symbol?\r\n\r\nNote that there is no undo for "
                "this conversion and changes in shape points frame to frame are ignored.")), None), 10,
        "Is a symbol asks to convert every occurrence")
    if asked:
        xdotool("key", "y")
        check(window_gone("Pellwick"), "Yes converts them")
    check(save_by_keys(document), "Ctrl+S saves the symbol")
    symbol = render(document, 1, "rotating-symbol")
    check(stage_shows(window, symbol, "rotating-symbol-stage"), "the stage shows the symbol as the render draws it")
    _, _, a = read_ppm(unturned)
    _, _, b = read_ppm(symbol)
    moved = sum(1 for i in range(0, min(len(a), len(b)), 3) if a[i:i + 3] != b[i:i + 3])
    # The symbol takes copies of the shape's effects.
    check(len(rotations()) > 1 and set(rotations()) == {45} and moved < 40,
          f"the symbol keeps its rotation ({rotations()}) and stands where the shape stood ({moved} pixels differ)")


def symbol_corner_question():
    """Points > Delete on a corner of the symbol's drawing asks once whether
    every instance is to change: No keeps the drawing's four points; the
    tool chosen again asks again, and Yes takes the corner."""
    width, _, data = read_ppm(render(document, 1, "symbol-corner"))
    reds = [(i // 3 % width, i // 3 // width) for i in range(0, len(data), 3)
            if data[i] > 150 and data[i + 1] < 100 and data[i + 2] < 100]
    if not check(reds, "the render shows the red square"):
        return
    corner = (min(x for x, _ in reds), min(y for _, y in reds))
    for answer, points in (("n", "4"), ("y", "3")):
        menu_command("Points", "Delete")
        xdotool("mousemove", "--window", window, str(stage[0] + corner[0]), str(stage[1] + corner[1]), "click", "1")
        asked = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and any(
            n.get("text", "").startswith("This will change all instances of this symbol.")
            for n in find_nodes(w))), None), 10, "a point of the symbol's drawing asks about every instance")
        if asked:
            xdotool("key", answer)
            window_gone("Pellwick")
        save_by_keys(document)
        kept = re.findall(r"\$nv\$\r?\n(\d+)", open(document, encoding="latin-1").read())
        check(kept == [points], f"{answer.upper()}: the drawing keeps {points} points ({kept})")


def two_instances_question():
    """The symbol copied and pasted is a second instance of one drawing:
    both selected, Transparent Fill asks once whether every instance is to
    change, and Yes unfills the drawing they share."""
    xdotool("mousemove", "--window", window, "600", "150", "click", "1")
    settle()
    for key in ("Escape", "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+a"):
        chord(window, key)
        settle()
    # The paste lands 3 pixels right and down: the selection spans both.
    both = re.search(r"W=43\.0,\s+H=33\.0", status_text() or "")
    check(both is not None, f"Ctrl+A selects the symbol and its pasted copy ({status_text()})")
    menu_by_clicks("Objects", "Fill and Border", "Transparent Fill")

    def question(t):
        return next((w for w in t["windows"] if w["visible"] and any(
            n.get("text", "").startswith("This will change all instances of this symbol.") for n in find_nodes(w))), None)
    asked = 0
    while asked < 3 and (wait_for(question, 10) if asked == 0 else settled_find(question)):
        asked += 1
        settle()
        xdotool("key", "y")
        window_gone("Pellwick")
    check(asked == 1, f"Transparent Fill over two instances asks once ({asked})")
    save_by_keys(document)
    text = open(document, encoding="latin-1").read().replace("\r", "")
    holders = re.findall(r"\n\$ntp\$\n(?:.*\n)*?\$gh\$\n(-?\d+)\n", text)
    drawing = re.search(r"\n\$ntgp\$\n(?:.*\n)*?\$fc\$\n(\d+)\n", text)
    check(holders == ["0", "0"] and drawing and drawing[1] == "0",
          f"the two instances share one drawing and Yes unfills it ({holders}, {drawing and drawing[1]})")


def fade_size_row_reads(expected):
    """The selected square's Fade/size row, on the property window's Effects
    tab, names its transition; the tab shown before is chosen again."""
    if not property_window(read_tree()):
        xdotool("key", "p")
    tabs = (wait_for(lambda t: find_node(property_window(t) or {}, **{"class": "SysTabControl32"}), 10,
                     "the property window shows its tabs") or {}).get("rows", [])
    before = next((r["label"] for r in tabs if r.get("selected")), None)
    effects = next((r for r in tabs if r["label"] == "Effects"), None)
    if not check(effects is not None, f"the square's properties have an Effects tab ({[r['label'] for r in tabs]})"):
        return
    click_node(effects)
    row = wait_for(lambda t: rows_of(t).get("Fade/size"), 10, "the Effects tab shows the Fade/size row")
    check((row or {}).get("value") == expected, f"the Fade/size row reads {expected!r} ({(row or {}).get('value')!r})")
    back = next((r for r in (find_node(property_window(read_tree()) or {}, **{"class": "SysTabControl32"}) or {})
                 .get("rows", []) if r["label"] == before), None)
    if back:
        click_node(back)
        settle()


SPIN_TITLE = "Rotate and Spin Effects"
ROTATE, EDIT_ROTATE, DEGREES = 1702, 1708, 1529
before = render(document, 8, "unturned")
program, window = open_document(document)
stage_shows(window, render(document, 1, "before-rotate"), "before-rotate")
xdotool("mousemove", "--window", window, str(stage[0] + 36), str(stage[1] + 52), "click", "1")
settle()
# Two transitions read "multiple"; with the grow cleared the row names the
# fade in and its key frames.
fade_size_row_reads("multiple")
if open_dialog(window):
    click_node(control(read_tree(), TITLE, GROW))
    settle()
    check(not ticked(GROW), "a click clears the grow")
    click_node(control(read_tree(), TITLE, 1))
    check(window_gone(TITLE), "OK takes the grow away")
fade_size_row_reads("Initial fade in over 1 key frames")
menu_command("Effects", "Spin/Rotate...")
# The square fades in: one family of animation at a time, so the rotation
# asks to take the fade away first.
question = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and find_node(
    w, text="Spin/rotate effects cannot be applied to the selected object because it already has an effect.\r\n\r\n"
            "Would you like the other effect removed?")), None), 10, "Spin/Rotate... asks to remove the fade in")
if question:
    settle(1.0)
    xdotool("key", "y")
if tree_window(SPIN_TITLE, 20, "Effects > Spin/Rotate... opens the dialog"):
    check(not (control(read_tree(), SPIN_TITLE, EDIT_ROTATE) or {}).get("enabled"), "its edit button starts disabled")
    click_node(control(read_tree(), SPIN_TITLE, ROTATE))
    degrees = wait_for(lambda t: control(t, "Rotation Effect", DEGREES), 10, "Rotate asks for its degrees")
    if degrees:
        click_node(degrees)
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", "45")
        xdotool("key", "Return")
        check(window_gone("Rotation Effect"), "OK takes the degrees")
    settle()
    check(wait_for(lambda t: (control(t, SPIN_TITLE, EDIT_ROTATE) or {}).get("enabled"), 10) is not None,
          "Rotate is on and its edit button enabled")
    click_node(control(read_tree(), SPIN_TITLE, 1))
    check(window_gone(SPIN_TITLE), "OK closes the dialog")
    check(save_by_keys(document), "Ctrl+S saves the rotation")
    check(rotations() == [45], f"the saved square turns 45 degrees a key frame ({rotations()})")
    turned = render(document, 8, "turned")
    check(read_ppm(turned) != read_ppm(before), "the eighth frame draws the square turned")
    made_symbol(render(document, 1, "rotating-shape"))
    symbol_corner_question()
    two_instances_question()
close_without_saving(program, window)
finish()
