#!/usr/bin/env python3
"""File > Import... of a SWF movie as an editable movie, in the real program
on an X server: the "SWF Import Report" window follows the import.

Opens a copy of a document of three shapes, chooses "Flash Movie" in File >
Import..., "Import as an editable movie" and OK in "Import SWF Flash Movie" (whose
help button shows the page of the editable import),
and types the path of a 60 x 40 SWF that holds one tag the import cannot
carry (a free-character tag); the folder for its pictures and sounds is
offered as the movie's, "..." with its tip, and OK takes it. The report shows "Done", the button "Close",
the bar filled and "Missing free character" under Missing Elements; Close
lets the window go. A movie of 40,000 frames, its report closed by the
caption's button while it comes in: the import stops there, keeps the key
frames it wrote, and shows nothing more; its Stop button stops it too. A file of 20 bytes then brings only
the message "File size is too short", with OK.

Usage: drive_import_report.py PELLWICK XVFB_DIR WORK_DIR STEPS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, STEPS = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

KIND_SWF, OK, AS_EDITABLE = 1758, 1, 1722
STATUS, CLOSE, MISSING, BAR, HELP = 1633, 2, 1736, 1727, 1674
REPORT = "SWF Import Report"
FOLDER, FOLDER_EDIT, FOLDER_BROWSE = "Folder for Imported Images and Sounds", 1400, 1401
# Long enough that an optimised build is still importing when the walk has
# looked at the report and clicks (it takes 40,000 frames in well under a
# second); the header's count stops at 65,535, the frames go on to the end tag.
LONG_FRAMES = 400000
EVENTS, EVENTS_PAGES, SOUND_SELECT, SOUND_INFO = "Frame Actions and Sound", 30310, 1150, 1232


def signed(v, n):
    return format(v & ((1 << n) - 1), f"0{n}b")


def rectangle_shape(id, top=200, gradient=False):
    """DefineShape of a 20 x 10 pixel rectangle at (20, top / 20), filled red,
    or with a linear gradient from a darker red at its left to blue at its right."""
    bits = format(12, "05b") + "".join(signed(v, 12) for v in (400, 800, top, top + 200))
    bits += "0" * (-len(bits) % 8)
    head = struct.pack("<H", id) + int(bits, 2).to_bytes(len(bits) // 8, "big")
    if gradient:
        # The gradient square (32768 twips) scaled onto the rectangle.
        bits = "1" + format(12, "05b") + signed(800, 12) + signed(400, 12) + "0" + format(12, "05b")
        bits += signed(600, 12) + signed(top + 100, 12)
        bits += "0" * (-len(bits) % 8)
        head += bytes((1, 0x10)) + int(bits, 2).to_bytes(len(bits) // 8, "big")
        head += bytes((2, 0, 250, 0, 0, 255, 0, 0, 255, 0))  # two records, no lines
    else:
        head += bytes((1, 0x00, 255, 0, 0, 0))  # one solid fill, no lines
    bits = format(1, "04b") + format(0, "04b")
    bits += "0" + "00101" + format(12, "05b") + signed(400, 12) + signed(top, 12) + "1"
    for dx, dy in ((400, 0), (0, 200), (-400, 0), (0, -200)):
        bits += "11" + format(10, "04b") + "1" + signed(dx, 12) + signed(dy, 12)
    bits += "000000"
    bits += "0" * (-len(bits) % 8)
    tag = head + int(bits, 2).to_bytes(len(bits) // 8, "big")
    return struct.pack("<HI", (2 << 6) | 0x3F, len(tag)) + tag


def place_twice_as_wide(id, depth=1):
    """PlaceObject2 of the character at the depth, twice as wide as drawn."""
    bits = "1" + format(20, "05b") + format(0x20000, "020b") + format(0x10000, "020b") + "0" + format(0, "05b")
    bits += "0" * (-len(bits) % 8)
    matrix = int(bits, 2).to_bytes(len(bits) // 8, "big")
    return struct.pack("<HBHH", (26 << 6) | (5 + len(matrix)), 0x06, depth, id) + matrix


def write_swf(path, width, height):
    """A SWF 8 movie of one frame, `width` x `height` pixels, on green, with
    a free-character tag the import leaves out and an MP3 sound started in it."""
    bits = "".join(format(v, "016b") for v in (0, width * 20, 0, height * 20))
    bits = format(16, "05b") + bits
    bits += "0" * (-len(bits) % 8)
    body = int(bits, 2).to_bytes(len(bits) // 8, "big") + struct.pack("<HH", 12 << 8, 1)
    body += struct.pack("<H3B", (9 << 6) | 3, 0, 160, 60)  # SetBackgroundColor
    body += struct.pack("<HH", (3 << 6) | 2, 1)  # FreeCharacter 1
    body += rectangle_shape(3) + place_twice_as_wide(3)
    body += rectangle_shape(4, top=500, gradient=True) + place_twice_as_wide(4, depth=2)
    # 60 MPEG-1 Layer III frames of 128 kbit/s at 44.1 kHz (417 bytes each).
    frames = (b"\xff\xfb\x90\x64" + bytes(413)) * 60
    sound = struct.pack("<HBIh", 2, 0x2E, 60 * 1152, 0) + frames
    body += struct.pack("<HI", (14 << 6) | 0x3F, len(sound)) + sound  # DefineSound 2
    body += struct.pack("<HHB", (15 << 6) | 3, 2, 0)  # StartSound 2
    body += struct.pack("<HH", 1 << 6, 0)  # ShowFrame, End
    with open(path, "wb") as f:
        f.write(b"FWS\x08" + struct.pack("<I", 8 + len(body)) + body)


def write_long_swf(path, frames):
    """A movie of `frames` frames, each with a script of its own, so that
    each becomes a key frame; a free-character tag first."""
    bits = format(16, "05b") + "".join(format(v, "016b") for v in (0, 60 * 20, 0, 40 * 20))
    bits += "0" * (-len(bits) % 8)
    body = int(bits, 2).to_bytes(len(bits) // 8, "big") + struct.pack("<HH", 12 << 8, min(frames, 0xFFFF))
    body += struct.pack("<HH", (3 << 6) | 2, 1)  # FreeCharacter 1
    frame = struct.pack("<H2B", (12 << 6) | 2, 0x07, 0) + struct.pack("<H", 1 << 6)  # DoAction stop, ShowFrame
    body += frame * frames + struct.pack("<H", 0)
    with open(path, "wb") as f:
        f.write(b"FWS\x08" + struct.pack("<I", 8 + len(body)) + body)


def key_frames(path):
    """The key frames of a saved document, as `pellwick info` counts them."""
    import json
    out = subprocess.run([PELLWICK, "info", path], env=ENV, capture_output=True, text=True, timeout=60)
    try:
        return json.loads(out.stdout)["keyFrames"]
    except (ValueError, KeyError):
        return None


def running_report():
    """Where the X server shows the report of an import under way: x, y and
    width; None when it does not show."""
    running = find_window(REPORT, 30)
    if not check(running is not None, "the long import shows its report"):
        return None
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", running], env=ENV, capture_output=True,
                              text=True).stdout
    place = dict(line.split("=", 1) for line in geometry.split())
    return int(place["X"]), int(place["Y"]), int(place["WIDTH"])


document = os.path.join(WORK, "steps.zev")
shutil.copy(STEPS, document)
movie = os.path.join(WORK, "freed.swf")
write_swf(movie, 60, 40)

short = os.path.join(WORK, "short.swf")
with open(short, "wb") as f:
    f.write(b"FWS\x08" + struct.pack("<I", 20) + bytes(12))


def help_page():
    """The page the Help window's web view has loaded, once it has its title."""
    def shown(tree):
        window = next((w for w in tree["windows"] if w["title"] == "Help" and w["visible"]), None)
        view = next((n for n in find_nodes(window) if "page" in n), None) if window else None
        page = view["page"] if view else None
        return page if page and not page["loading"] and page["title"] else None
    return wait_for(shown, timeout=30, what="the Help window's web view loads its page")


def import_editable(path, first):
    """File > Import..., Flash Movie as an editable movie, `path` typed, the
    folder offered taken."""
    menu_by_clicks("File", "Import...")
    chooser = tree_window("Import", 20, "File > Import... shows its kinds")
    if chooser:
        click_node(find_node(chooser, id=KIND_SWF))
        settle()
        click_node(find_node(chooser, id=OK))
        check(window_gone("Import", 10), "OK with Flash Movie chosen closes the kinds")
    how = tree_window("Import SWF Flash Movie", 20, "Flash Movie asks how the movie comes in")
    if how:
        if first:
            check((find_node(how, id=HELP) or {}).get("tip") == "Help", "its help button has its tip")
            click_node(find_node(how, id=HELP))
            page = help_page()
            check(page is not None and page["title"] == "Import SWF" and page["url"].endswith("/importswfasshapes.htm"),
                  f"Help shows the page of the shapes import ({page and (page['title'], page['url'])})")
            xdotool("key", "Escape")
            check(window_gone("Help", 10), "Escape closes the help")
            how = tree_window("Import SWF Flash Movie", 20, "the mode dialog stays")
        click_node(find_node(how, id=AS_EDITABLE))
        settle()
        click_node(find_node(how, id=OK))
        if check(tree_window("Import SWF as an Editable Movie", 20) is not None, "the import asks for the movie"):
            settle()
            xdotool("type", "--delay", "5", path)
            xdotool("key", "Return")
        folder = tree_window(FOLDER, 20, "the import asks where the movie's pictures and sounds go")
        if folder:
            if first:
                offered = (find_node(folder, id=FOLDER_EDIT) or {}).get("text")
                check(offered == WORK, f"the folder offered is the movie's ({offered!r})")
                check((find_node(folder, id=FOLDER_BROWSE) or {}).get("tip") == "Select Path", "... has its tip")
            click_node(find_node(folder, id=OK))


program, window = open_document(document)
import_editable(movie, True)
report = wait_for(lambda tree: next((w for w in tree["windows"] if w["title"] == REPORT and w["visible"]
                                     and (find_node(w, id=STATUS) or {}).get("text") == "Done"), None),
                  30, "the import shows its report, done")
if report:
    check((find_node(report, id=CLOSE) or {}).get("text") == "Close", "the report's button says Close")
    rows = [r["label"] for r in (find_node(report, id=MISSING) or {}).get("rows", [])]
    check(rows == ["Missing free character"], f"Missing Elements lists the free character ({rows})")
    bar = find_node(report, id=BAR) or {}
    check(bar.get("class", "").lower() == "msctls_progress32", f"the bar is a progress bar ({bar.get('class')})")
    # Filled at Done, in the bar's own soft beige.
    w, _, p = read_ppm(screenshot("root", "report"))
    x, y, bw, bh = bar.get("rect", (0, 0, 0, 0))
    bar_place = (x - report["rect"][0], y - report["rect"][1], bw, bh)
    lx, ly, lw, lh = (find_node(report, id=MISSING) or {}).get("rect", (0, 0, 0, 0))
    list_place = (lx - report["rect"][0], ly - report["rect"][1], lw, lh)
    sx, sy, sw, sh = (find_node(report, id=CLOSE) or {}).get("rect", (0, 0, 0, 0))
    stop_place = (sx - report["rect"][0] + sw // 2, sy - report["rect"][1] + sh // 2)
    row = {p[((y + bh // 2) * w + px) * 3:((y + bh // 2) * w + px) * 3 + 3] for px in range(x + 2, x + bw - 2)}
    check(row == {bytes((240, 230, 220))}, f"the bar is filled in its beige ({sorted(row)[:3]})")
    click_node(find_node(report, id=CLOSE))
    check(window_gone(REPORT, 10), "Close lets the report go")
    # The sound's length counts the frames' bodies, not their headers:
    # 60 x 413 bytes at 128 kbit/s.
    xdotool("key", "F8")
    if check(tree_window(EVENTS, timeout=20) is not None, "F8 opens Frame Actions and Sound"):
        settle()
        x, y, _, _ = find_node(tree_window(EVENTS), id=EVENTS_PAGES)["rect"]
        xdotool("mousemove", str(x + 20), str(y + 5), "click", "1")
        settle()
        xdotool("key", "Down")
        page = wait_for(lambda tree: find_node(tree, id=SOUND_SELECT) and tree_window(EVENTS, 1), 20,
                        "the Sound row shows the sound page")
        info = (find_node(page, id=SOUND_INFO) or {}).get("text") if page else None
        check(info == "  1.5 s, 44.1 kHz", f"the imported sound's length and rate show ({info!r})")
        xdotool("key", "Escape")
        check(window_gone(EVENTS, 20), "Escape closes the dialog")
        settle()
# Closed by its caption's button while the import runs: the import stops
# there, the key frames it wrote stay, and nothing else shows. The window
# tree waits until the import ends, so the report is found and closed as
# the X server shows it.
save_by_keys(document)
# The movie's rectangle came in as a symbol and its instance.
with open(document, "rb") as f:
    saved = f.read()
check(b"$ntp$" in saved and b"$nts$" in saved, "the movie's shape is saved as a symbol and its instance")
# The Movie Overview lists the instance under the symbol's name.
symbol_name = saved.split(b"$ntp$\r\n$n$\r\n", 1)[-1].split(b"\r\n", 1)[0].decode("latin-1")
xdotool("key", "alt+F3")
if check(tree_window("Movie Overview", 20) is not None, "Alt+F3 opens the Movie Overview"):
    settle()
    rows = overview_rows()
    check(any(label == symbol_name for label, _ in rows), f"the overview lists {symbol_name} ({rows})")
    close_by_caption("Movie Overview")


def red_box(picture, inside=(0, 0, 1 << 16, 1 << 16)):
    """The box of the pure red pixels of a picture inside a rectangle, or None."""
    left, top, right, bottom = inside
    points = [(x, y) for x, y in where(picture, bytes((255, 0, 0))) if left <= x < right and top <= y < bottom]
    return (min(x for x, _ in points), min(y for _, y in points), max(x for x, _ in points),
            max(y for _, y in points)) if points else None


def made_plain_at(x, y, what):
    """A click at (x, y) chooses a symbol (its Is a symbol row shows yes),
    whose row is then set to no; the property window is closed again.
    Whether the symbol was chosen and made plain."""
    xdotool("mousemove", str(x), str(y), "click", "1")
    settle()
    if not property_window(read_tree()):
        xdotool("key", "p")
    chosen = check(wait_for(lambda t: property_rows(t).get("Is a symbol", {}).get("value") == "yes", 10) is not None,
                   what)
    put_back = tall_property_window()
    made_plain = chosen and choose_in_row(property_rows, "Is a symbol", "no", shown=False)
    if put_back:
        put_back()
    panel = property_window(read_tree())
    if panel:
        close_by_caption(panel["title"])
    return made_plain


# The instance is drawn twice as wide as its drawing. A click on its right
# half, where the drawing itself does not lie, chooses the symbol; Is a
# symbol -> no makes it a plain shape in the same place, and the symbol
# stays in the file.
window = find_window("steps.zev - Pellwick", 5)
STAGE_AREA = (0, 100, 1200, 900)
drawn = red_box(render(document, 1, "symbol"))
box = red_box(screenshot("root", "symbol-stage"), STAGE_AREA)
if check(drawn is not None and box is not None and box[2] - box[0] > 30,
         f"the stage shows the imported rectangle twice as wide ({box}; {drawn} in the render's stage)"):
    if made_plain_at(box[2] - 4, (box[1] + box[3]) // 2, "a click on the scaled half chooses the symbol"):
        check(save_by_keys(document), "Ctrl+S saves the plain shape")
        with open(document, "rb") as f:
            plain = f.read()
        check(plain.count(b"$nts$") == saved.count(b"$nts$") - 1 and plain.count(b"$ntp$") == saved.count(b"$ntp$"),
              "the instance is gone, the symbol stays in the file")
        after = red_box(screenshot("root", "plain-stage"), STAGE_AREA)
        check(after == box, f"the plain shape stands where the symbol stood ({after}, {box})")
        # The gradient-filled symbol below it, made plain the same way, shows
        # the same colours: its gradient's terms take the instance's.
        left, top = box[0] - 40, box[1] - 10
        # Inside its edges, where the selection's handles do not fall.
        inside = (left + 45, top + 27, left + 72, top + 33)

        def gradient_pixels(name):
            w, _, p = read_ppm(screenshot("root", name))
            return [p[(y * w + x) * 3:(y * w + x) * 3 + 3] for y in range(inside[1], inside[3])
                    for x in range(inside[0], inside[2])]
        colours = gradient_pixels("gradient-symbol")
        if made_plain_at(left + 75, top + 30, "a click on the gradient's widened half chooses its symbol"):
            shown = gradient_pixels("gradient-plain")
            differing = sum(1 for a, b in zip(colours, shown) if max(abs(x - y) for x, y in zip(a, b)) > 8)
            check(len(set(colours)) > 10 and differing == 0,
                  f"the plain shape's gradient shows as the symbol's did ({differing} of {len(colours)} pixels differ)")
before = key_frames(document)
long_movie = os.path.join(WORK, "long.swf")
write_long_swf(long_movie, LONG_FRAMES)
main = tree_window("steps.zev - Pellwick", 10)
import_editable(long_movie, False)
running = running_report()
if running:
    x, y, w = running
    # The main window's close button waits until the import has ended:
    # the document stays.
    if main:
        mx, my, mw, _ = main["rect"]
        xdotool("mousemove", str(mx + mw - 14), str(my + 11), "click", "1")
    # The bar is drawn as the movie comes in.
    if report:
        bx, by, bw, bh = bar_place
        sw, _, p = read_ppm(screenshot("root", "report-running"))
        at = ((y + by + bh // 2) * sw + x + bx + 2) * 3
        ahead = at + (bw - 6) * 3
        check(p[at:at + 3] == bytes((240, 230, 220)) and p[ahead:ahead + 3] != p[at:at + 3],
              f"the bar shows the import under way ({tuple(p[at:at + 3])}, {tuple(p[ahead:ahead + 3])})")
        # The free character, the movie's first tag, is listed at once: its
        # line is drawn in dark letters.
        lx, ly, lw, lh = list_place
        dark = sum(1 for row in range(y + ly + 2, y + ly + 20) for col in range(x + lx + 2, x + lx + lw - 2)
                   if max(p[(row * sw + col) * 3:(row * sw + col) * 3 + 3]) < 100)
        check(dark > 20, f"Missing Elements lists the free character while the import runs ({dark} dark pixels)")
    xdotool("mousemove", str(x + w - 14), str(y + 11), "click", "1")
    check(window_gone(REPORT, 30), "the caption's close button lets the report go")
    settle()
    check(not showing("Import Warnings"), "no other window lists the warnings of the stopped import")
    check(showing("steps.zev - Pellwick") and not showing("Pellwick"),
          "the main window's close button did nothing while the import ran")
    save_by_keys(document)
    after = key_frames(document)
    check(before is not None and after is not None and before < after < LONG_FRAMES,
          f"the import stopped where it was; the key frames written stay ({before} before, {after} after, "
          f"{LONG_FRAMES} in the movie)")
    # Its Stop button, while the import runs, stops it the same way.
    import_editable(long_movie, False)
    running = running_report()
    if running and report:
        x, y, _ = running
        xdotool("mousemove", str(x + stop_place[0]), str(y + stop_place[1]), "click", "1")
        check(window_gone(REPORT, 30), "Stop lets the report go")
        settle()
        save_by_keys(document)
        stopped = key_frames(document)
        check(stopped is not None and stopped < LONG_FRAMES,
              f"Stop ends the import where it was ({stopped} key frames, {LONG_FRAMES} in the movie)")
# A file too short to be a movie: its own message, no report.
import_editable(short, False)
told = answer_message("File size is too short", "a 20-byte movie is told in a message of its own")
if told:
    texts = sorted(n["text"] for n in find_nodes(told) if n.get("text") and n is not told)
    check(texts == ["File size is too short", "OK"],
          f"the message says only that, with OK ({texts})")
    check(not showing(REPORT), "no report follows a movie that could not be read")
close_without_saving(program, window)
finish()
