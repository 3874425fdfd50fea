"""The jQuery Mobile style's pages bar under a real X server: restored at a
saved 1000-pixel size it lays itself out for that width (its page buttons
inside the window), its tabs sit at the bottom of their strip, they scroll
when there are more than fit, and a tab can be dragged to another place.
Saved wider than the screen, the bar keeps to the window it gets."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB, WORK = sys.argv[1:4]
STRIP, PLAY, ADD_PAGE, DELETE_PAGE = 6215, 496, 6216, 6217
PAGES = [f"Page {i:02}" for i in range(1, 31)]

CONFIG = start(PELLWICK, XVFB, WORK, settings={"nSkillLevel": 6213})
REGISTRY = os.path.join(CONFIG, "pellwick", "registry.reg")
SECTION = "[HKEY_CURRENT_USER\\Software\\HarrowfieldDesigns\\Pellwick\\MainWinPos]"


def closed_at(right):
    """The window was last closed at its normal size, `right` pixels wide."""
    with open(REGISTRY) as f:
        text = f.read()
    text = re.sub(re.escape(SECTION) + r"[^[]*", "", text)
    with open(REGISTRY, "w") as f:
        f.write(text + f'\n{SECTION}\n"saved"=dword:00000001\n"show"=dword:00000001\n"left"=dword:00000000\n'
                f'"top"=dword:00000000\n"right"=dword:{right:08x}\n"bottom"=dword:000002e4\n')


def buttons_inside(main, what):
    for ident in (PLAY, ADD_PAGE, DELETE_PAGE):
        button = find_node(main, id=ident)
        check(button is not None and inside(button["rect"], main["rect"]),
              f"{what}: button {ident} lies inside the window ({button and button['rect']}, {main['rect']})")


closed_at(1000)
document = write_scenes_document(os.path.join(WORK, "pages.zev"), [(name, 1) for name in PAGES])
program, window = open_document(document)
TITLE = "pages.zev - Pellwick"


def strip():
    return find_node(tree_window(TITLE), id=STRIP) or {}


def labels():
    return [row["label"] for row in strip().get("rows", [])]


def tab(label):
    return next((row for row in strip().get("rows", []) if row["label"] == label), None)


def inside(rect, outer):
    return (outer[0] <= rect[0] and rect[0] + rect[2] <= outer[0] + outer[2]
            and outer[1] <= rect[1] and rect[1] + rect[3] <= outer[1] + outer[3])


main = tree_window(TITLE)
bar = strip()
x, y, w, h = bar.get("rect", [0, 0, 0, 0])
# The width basis is the saved width less the frame: 992, and the strip 155 less.
check(main["rect"][2] == 1000 and w == 837, f"the tab strip is laid out for the saved width ({main['rect']}, {w})")
buttons_inside(main, "at the saved width")

rows = bar.get("rows", [])
check(rows and all(r["rect"][1] + r["rect"][3] >= y + h - 3 and r["rect"][1] > y + 2 for r in rows),
      f"the tabs stand on the strip's bottom edge ({[r['rect'] for r in rows[:2]]}, strip {bar.get('rect')})")

# More tabs than fit: the arrows scroll them a tab a click, and the last one can be reached.
arrows = bar.get("arrows")
last = rows[-1]["rect"] if rows else [0, 0, 0, 0]
if check(arrows is not None and last[0] + last[2] > arrows[0][0],
         f"the tabs past the strip's end are hidden behind scroll arrows ({arrows}, last tab {last})"):
    for _ in range(len(PAGES)):
        if tab(PAGES[-1])["rect"][0] + tab(PAGES[-1])["rect"][2] <= arrows[0][0]:
            break
        before = tab(PAGES[0])["rect"][0]
        xdotool("mousemove", str(arrows[1][0] + arrows[1][2] // 2), str(arrows[1][1] + arrows[1][3] // 2))
        xdotool("click", "1")
        if not wait_for(lambda t: tab(PAGES[0])["rect"][0] < before, 10):
            break
    shown = tab(PAGES[-1])["rect"]
    check(shown[0] >= x and shown[0] + shown[2] <= arrows[0][0],
          f"the right arrow brings the last tab into the strip ({shown}, arrows at {arrows[0][0]})")
    click_node(tab(PAGES[-1]))
    check(wait_for(lambda t: tab(PAGES[-1])["selected"] and "Key frame 30 " in status_text(t), 10),
          f"a click on the last tab goes to its page ({status_text()!r})")
    # Back to the start with the left arrow.
    for _ in range(len(PAGES)):
        if tab(PAGES[0])["rect"][0] >= x:
            break
        before = tab(PAGES[0])["rect"][0]
        xdotool("mousemove", str(arrows[0][0] + arrows[0][2] // 2), str(arrows[0][1] + arrows[0][3] // 2))
        xdotool("click", "1")
        if not wait_for(lambda t: tab(PAGES[0])["rect"][0] > before, 10):
            break
    check(tab(PAGES[0])["rect"][0] >= x, f"the left arrow scrolls back to the first tab ({tab(PAGES[0])['rect']})")

# A drag of the third tab onto the first takes it to the front, still the chosen tab.
third, first = tab(PAGES[2]), tab(PAGES[0])
if check(third is not None and first is not None, f"the first and third tabs show ({labels()[:3]})"):
    fx, fy, _, _ = third["rect"]
    start_x, to_x, at_y = fx + third["rect"][2] // 2, first["rect"][0] + 4, fy + third["rect"][3] // 2
    xdotool("mousemove", str(start_x), str(at_y))
    xdotool("mousedown", "1")
    settle()
    for step in range(1, 11):
        xdotool("mousemove", str(start_x + (to_x - start_x) * step // 10), str(at_y))
    wait_for(lambda t: labels()[:1] == [PAGES[2]], 10)
    xdotool("mouseup", "1")
    settle()
    order = labels()
    check(order[:3] == [PAGES[2], PAGES[0], PAGES[1]] and tab(PAGES[2])["selected"],
          f"a dragged tab takes its new place and stays chosen ({order[:4]})")
    click_node(tab(PAGES[1]))
    wait_for(lambda t: tab(PAGES[1])["selected"], 10)
    click_node(tab(PAGES[2]))
    check(wait_for(lambda t: tab(PAGES[2])["selected"] and "Key frame 3 " in status_text(t), 10),
          f"the dragged tab still goes to its own page ({status_text()!r})")
close_without_saving(program, window)

# Saved on a screen wider than this one: the window keeps to the screen, and
# the bar lays itself out for the window it got.
closed_at(2400)
program, window = open_document(document)
main = tree_window(TITLE)
bar = strip()
check(bar and bar["rect"][0] + bar["rect"][2] <= main["rect"][0] + main["rect"][2],
      f"the tab strip ends inside the window ({bar.get('rect')}, {main['rect']})")
buttons_inside(main, "saved wider than the screen")
close_without_saving(program, window)
finish()
