#!/usr/bin/env python3
"""The main window as a frame on a real X server: its maximise box and a
double click on its caption, a resize made from outside (xdotool, as a window
manager would), a raise of the main window; the Tools palette stays above it
and its buttons carry tool tips. Messages: the close question names the
document by its title, a failed File > Open keeps the open document (and
does not tell its twin names again), Escape closes a one-button message box.
The right dock's tabs show their side windows and hide them again.

Usage: drive_frame.py PELLWICK XVFB_DIR WORK_DIR HELLO.zev TWINS.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa
import window_driver as wd  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, HELLO, TWINS = sys.argv[1:6]
TWINS_TEXT = ("A button, imported swf, video, or dynamic text object has a name that is not unique. This may cause "
              "problems in the exported swf. Use the Timeline to find the name duplication and rename objects. The "
              "name may be present in the cut/copy clipboard which can be cleared using Edit > Clear Edit Buffer.")
start(PELLWICK, XVFB_DIR, WORK, tools=[("xwininfo", "x11-utils")])
hello = os.path.join(WORK, "hello.zev")
shutil.copy(HELLO, hello)
TITLE = "hello.zev - Pellwick"
CAPTION, FRAME = 23, 4  # the frame's caption height and sizing border


def main_node(tree):
    return next((w for w in tree["windows"] if w["title"].endswith(" - Pellwick") and w["visible"]), None)


def rect_of(tree):
    node = main_node(tree) if tree else None
    return tuple(node["rect"]) if node else None


def palette_node(tree):
    return next((w for w in tree["windows"] if w["text"] == "Tools" and w["visible"]), None)


def stacking():
    """The X ids of the screen's windows, bottom to top (xwininfo lists the top first)."""
    out = subprocess.run(["xwininfo", "-root", "-children"], env=ENV, capture_output=True, text=True,
                         check=True).stdout
    return [int(line.split()[0], 16) for line in reversed(out.splitlines()) if line.strip().startswith("0x")]


def palette_above(main_window, what):
    palette = find_window("Tools", 10)
    order = stacking()
    ok = palette is not None and int(palette) in order and int(main_window) in order and \
        order.index(int(palette)) > order.index(int(main_window))
    return check(ok, what)


def twins_told(timeout):
    """The message box telling of twin names, when one shows within the time."""
    return wait_for(lambda t: next((w for w in t["windows"] if w["title"] == "Pellwick" and w["visible"]
                                    and find_node(w, text=TWINS_TEXT) is not None), None), timeout)


def focus_main():
    """A click on the main window's status bar: the keyboard is the main window's."""
    x, y, w, h = rect_of(read_tree())
    xdotool("mousemove", str(x + w // 2), str(y + h - FRAME - 6), "click", "1")
    settle(0.3)


def layout_follows(tree, what):
    """The menu bar spans the client area and the stage view ends at the status bar or the frame."""
    node = main_node(tree)
    x, y, w, h = node["rect"]
    bars = [c for c in node.get("children", []) if "menu" in c]
    check(bool(bars) and bars[0]["rect"][2] == w - 2 * FRAME, f"{what}: the menu bar is as wide as the window "
          f"({bars[0]['rect'][2] if bars else None} for {w})")
    # Every bar (the navigation bar at the bottom too) whole inside the frame.
    cut = [(c["class"], c["id"], c["rect"]) for c in node.get("children", []) if c["visible"] and not (
        c["rect"][0] >= x + FRAME and c["rect"][1] >= y + FRAME + CAPTION and
        c["rect"][0] + c["rect"][2] <= x + w - FRAME and c["rect"][1] + c["rect"][3] <= y + h - FRAME)]
    return check(not cut, f"{what}: no bar is cut by the frame ({cut})")


program = Program(hello)
window = program.wait_window(TITLE, timeout=30)
if not check(window is not None, "pellwick hello.zev shows its window"):
    program.process.kill()
    print(program.end()[1])
    sys.exit(1)
tree = wait_for(lambda t: main_node(t) and palette_node(t) and t, what="the tree holds the main window and the palette")
if not tree:
    program.process.kill()
    sys.exit(1)

# 1. The Tools palette: every button carries its tip.
palette = palette_node(tree)
buttons = [c for c in palette.get("children", []) if c["class"] == "Button"]
tips = [b.get("tip") for b in buttons]
check(len(buttons) >= 12 and all(tips[:6]), f"the Tools palette's buttons carry tool tips ({tips})")
check("Select/move objects" in tips and "Fill with solid color, gradient, or image" in tips,
      "the tips are the palette's texts")

# The main tool bar's buttons and list carry tips too; the dock's tabs show
# their captions and no tip.
def bar_buttons(bar_id):
    return [b for bar in main_node(tree).get("children", []) if bar["id"] == bar_id
            for b in bar.get("children", []) if b["class"] in ("PellwickBarButton", "ComboBox") and b["id"] != 772]
bare = [(b["class"], b["id"]) for b in bar_buttons(631) if not b.get("tip")]
check(bar_buttons(631) and not bare, f"every button of the tool bar carries a tip ({bare})")
tipped = [(b["id"], b.get("tip")) for b in bar_buttons(6258) if b.get("tip")]
check(bar_buttons(6258) and not tipped, f"the dock's tabs carry no tip ({tipped})")


def shown_titles():
    settle()
    return {w["title"] for w in read_tree()["windows"] if w["visible"]}


def click_tab(tab):
    click_node({b["id"]: b for b in bar_buttons(6258)}[tab])


# Each tab of the dock shows its side window and a second click hides it.
# The overview and the properties open over the tabs (their stored places'
# defaults), so their tab is clicked once, last.
tabs = sorted(b["id"] for b in bar_buttons(6258))
check(tabs == [6261, 6262, 6263, 6264, 6265], f"the dock has its five tabs ({tabs})")
for tab, twice in ((6262, True), (6263, True), (6265, True), (6264, False), (6261, False)):
    before = shown_titles()
    click_tab(tab)
    came = shown_titles() - before
    tree = read_tree()
    if twice:
        click_tab(tab)
        check(len(came) == 1 and not came & shown_titles(), f"tab {tab} shows {came} and hides it again")
    else:
        check(len(came) == 1, f"tab {tab} shows {came}")
    for title in came if not twice else ():
        check(close_by_caption(title), f"{title} closes by its caption")
tree = read_tree()

# 2. Started without a stored placement, the window is maximised: the work area.
full = rect_of(tree)
check(full[2] == 1280 and full[3] >= 1000, f"the first start is maximised ({full})")
palette_above(window, "the palette is above the maximised window")

# The maximise box (left of the close box) restores; a double click on the caption maximises again.
xdotool("mousemove", str(full[0] + full[2] - 40), str(full[1] + FRAME + CAPTION // 2), "click", "1")
restored = wait_for(lambda t: rect_of(t) if rect_of(t) and rect_of(t)[2] < 1280 else None,
                    what="the maximise box restores the window")
if restored:
    layout_follows(read_tree(), "restored")
    xdotool("mousemove", str(restored[0] + 200), str(restored[1] + FRAME + CAPTION // 2), "click", "--repeat", "2",
            "--delay", "80", "1")
    again = wait_for(lambda t: rect_of(t) if rect_of(t) and rect_of(t)[2] == 1280 else None,
                     what="a double click on the caption maximises the window")
    if again:
        layout_follows(read_tree(), "maximised")
        palette_above(window, "the palette stays above after the maximise")
    xdotool("mousemove", str(full[0] + full[2] - 40), str(full[1] + FRAME + CAPTION // 2), "click", "1")
    wait_for(lambda t: rect_of(t) if rect_of(t) and rect_of(t)[2] < 1280 else None,
             what="the maximise box restores it again")

# 3. A resize from outside: the window takes the size and lays its bars out again.
xdotool("windowsize", window, "900", "640")
sized = wait_for(lambda t: rect_of(t) if rect_of(t) and rect_of(t)[2:] == (900, 640) else None,
                 what="an outside resize gives the window its size")
if sized:
    layout_follows(read_tree(), "after the outside resize")
    settle(0.5)
    shot = screenshot(window, "outside-resize")
    w, h, pixels = read_ppm(shot)
    corner = crop(shot, w - 60, h - 40, 50, 30)
    check(corner != b"\0" * len(corner), "no black margin at the window's lower right after the resize")

# 4. A raise of the main window leaves the palette above it.
xdotool("windowraise", window)
settle(0.5)
wait_for(lambda t: t, timeout=5)
palette_above(window, "a raise of the main window leaves the palette above it")

# 5. A failed File > Open keeps the open document.
broken = os.path.join(WORK, "broken.zev")
with open(broken, "w") as f:
    f.write("this is not a document\n")
focus_main()
xdotool("key", "ctrl+o")
prompt = find_window("Open", timeout=15)
if check(prompt is not None, "Ctrl+O opens the file prompt"):
    settle()
    xdotool("type", "--delay", "5", broken)
    xdotool("key", "Return")
    message = find_window("Pellwick", timeout=15)
    if check(message is not None, "the failed open says so"):
        settle(1.0)
        # A message box with its one button: Escape closes it.
        xdotool("key", "Escape")
        check(window_gone("Pellwick", timeout=10), "Escape closes the one-button message")
    check(find_window(TITLE, timeout=10) is not None, "the document stays open after the failed open")

# 5b. A document whose twin names were told when it opened is kept after a
# failed File > Open without telling them again.
twins = os.path.join(WORK, "twins.zev")
shutil.copy(TWINS, twins)
focus_main()
xdotool("key", "ctrl+o")
if check(find_window("Open", timeout=15) is not None, "Ctrl+O opens the file prompt again"):
    settle()
    xdotool("type", "--delay", "5", twins)
    xdotool("key", "Return")
    if check(twins_told(15) is not None, "opening twins.zev tells its twin names"):
        xdotool("key", "Return")
        window_gone("Pellwick", timeout=10)
    check(find_window("twins.zev - Pellwick", timeout=15) is not None, "twins.zev is open")
    focus_main()
    xdotool("key", "ctrl+o")
    if check(find_window("Open", timeout=15) is not None, "Ctrl+O opens the file prompt over twins.zev"):
        settle()
        xdotool("type", "--delay", "5", broken)
        xdotool("key", "Return")
        if check(find_window("Pellwick", timeout=15) is not None, "the failed open over twins.zev says so"):
            xdotool("key", "Return")
            window_gone("Pellwick", timeout=10)
        again = twins_told(3)
        check(again is None, "the kept twins.zev does not tell its twin names again")
        if again is not None:
            xdotool("key", "Return")
            window_gone("Pellwick", timeout=10)
        check(find_window("twins.zev - Pellwick", timeout=10) is not None, "twins.zev stays open")
    # hello.zev again for the steps after.
    focus_main()
    xdotool("key", "ctrl+o")
    if find_window("Open", timeout=15) is not None:
        settle()
        xdotool("type", "--delay", "5", hello)
        xdotool("key", "Return")
        check(program.wait_window(TITLE, timeout=15) is not None, "hello.zev opens again")

# 6. Escape closes the Shape Fill window after a click inside its colour page.
focus_main()
xdotool("key", "ctrl+a")
settle(0.5)
xdotool("key", "f")
fill = wait_for(lambda t: next((w for w in t["windows"] if w["text"] == "Shape Fill" and w["visible"]), None),
                what="F opens the Shape Fill window for the selection")
if fill:
    settle(1.0)
    x, y, _, _ = fill["rect"]
    xdotool("mousemove", str(x + 60), str(y + 90), "click", "1")
    settle(0.5)
    screenshot(find_window("Shape Fill", 5) or "root", "shape-fill")
    xdotool("key", "Escape")
    check(window_gone("Shape Fill", timeout=10), "Escape after a click in its page closes the Shape Fill window")

# 6. The close question names the document by its title.
focus_main()
for key in ("ctrl+a", "Delete", "alt+F4"):
    xdotool("key", key)
    settle(0.5)
question = find_window("Pellwick", timeout=15)
if check(question is not None, "closing the changed document asks"):
    settle(1.0)
    texts = [n.get("text", "") for n in find_nodes(read_tree(), **{"class": "Static"})]
    check(any(t == "Save changes to hello.zev?" for t in texts), f"the question names hello.zev ({texts})")
    xdotool("key", "n")
code, err = program.end()
check(code == 0, f"the program ends with 0 ({code}) {err.strip()[-500:]}")

# 7. Opened again, the document comes up as the window was left (the size
# of the outside resize), its bars whole.
program = Program(hello)
tree = wait_for(lambda t: main_node(t) and t, timeout=30, what="the reopened document shows its window")
if tree:
    wd._close_welcome()
    tree = read_tree() or tree
    check(rect_of(tree)[2:] == (900, 640), f"the window comes back at the size it was left ({rect_of(tree)})")
    layout_follows(tree, "reopened")
    # Left maximised, it comes back maximised, and its maximise box gives
    # back the size it had before.
    r = rect_of(tree)
    xdotool("mousemove", str(r[0] + 200), str(r[1] + FRAME + CAPTION // 2), "click", "--repeat", "2",
            "--delay", "80", "1")
    wait_for(lambda t: rect_of(t) if rect_of(t) and rect_of(t)[2] == 1280 else None,
             what="a double click on the caption maximises the reopened window")
    xdotool("key", "alt+F4")
    code, err = program.end()
    check(code == 0, f"the reopened program ends with 0 ({code}) {err.strip()[-500:]}")
    program = Program(hello)
    tree = wait_for(lambda t: main_node(t) and t, timeout=30, what="the document opens a third time")
    if tree:
        wd._close_welcome()
        tree = read_tree() or tree
        full = rect_of(tree)
        check(full[2] == 1280 and full[3] >= 1000, f"left maximised, the window comes back maximised ({full})")
        layout_follows(tree, "reopened maximised")
        xdotool("mousemove", str(full[0] + full[2] - 40), str(full[1] + FRAME + CAPTION // 2), "click", "1")
        back = wait_for(lambda t: rect_of(t) if rect_of(t) and rect_of(t)[2] < 1280 else None,
                        what="the maximise box restores the reopened window")
        check(back is not None and back[2:] == (900, 640), f"restored, it has the size it had before ({back})")
        xdotool("key", "alt+F4")
    code, err = program.end()
    check(code == 0, f"the program opened a third time ends with 0 ({code}) {err.strip()[-500:]}")
else:
    program.process.kill()
    program.end()
finish()
