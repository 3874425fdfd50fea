#!/usr/bin/env python3
"""The property window as it follows the rest of the program, on SCORE.zev
(objects S1, S2, S3 in key frame 1), used as a user uses it.

Opened by Objects > Properties..., the window stays open when the Movie
Overview's Properties... of an object row is chosen (the command that P
gives toggles; the overview's only opens) and then shows that object. Its
list scrolls by the wheel and by the scroll bar's arrow, and scrolling drops
a number typed but not committed. A text field drawn opens the closed window
for itself, as a widget does; a rectangle drawn has the open one show it,
and a freehand line drawn leaves the closed one closed. A new user-interface style from the File
menu gives the open window the rows the new style opens it with. The fill
dialog's gradient page has its tool tips, its delete button disabled while
only two markers are left, its strip running from the left marker's colour
to the right one's through their mean, its marker swatch showing the marker
a click picks, and the placing cursor over the page after the add button.

Usage: drive_property_panel.py PELLWICK XVFB_DIR WORK_DIR SCORE.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
from window_driver import menu_labels, popups  # noqa: E402

PELLWICK, XVFB_DIR, WORK, SCORE = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

HAND_CURSOR = 32649  # the placing cursor, by its resource id


def panels(tree):
    return [w for w in tree["windows"] if w["class"] == "PellwickProperties" and w["visible"]]


def panel_list(tree):
    """The shown property list of the property window, or None."""
    shown = panels(tree)
    lists = [n for n in find_nodes(shown[0], **{"class": "PellwickPropertyList"}) if n.get("visible")] if shown else []
    return lists[0] if lists else None


def rows_of(tree):
    shown = panel_list(tree)
    return shown.get("rows") if shown else None


def labels(tree):
    return [r["label"].strip() for r in rows_of(tree) or []]


def top_row(tree):
    """The label of the row at the list's top, as drawn."""
    shown = panel_list(tree)
    if not shown:
        return None
    top = shown["rect"][1]
    return next((r["label"].strip() for r in shown.get("rows", []) if r["rect"][1] >= top - 3), None)


def overview_row(label):
    def find(tree):
        overview = next((w for w in tree["windows"] if w["title"] == "Movie Overview" and w["visible"]), None)
        for node in find_nodes(overview, **{"class": "SysTreeView32"}) if overview else []:
            for row in node.get("rows", []):
                if row["label"] == label:
                    return row
        return None
    return find


def strip_runs_between_its_markers(fill):
    """The gradient page's strip runs from the left marker's colour to the
    right one's through their mean, and the marker-shaped swatch shows the
    selected marker's colour; a click on the right marker selects it, one on
    the left marker gives the first back."""
    strip, swatch, slider = (find_node(fill, id=i) for i in (1193, 1192, 1191))
    if not check(None not in (strip, swatch, slider), "the gradient page has its strip, swatch and markers"):
        return

    def chosen():
        page = tree_window("Shape Fill", 5)
        return tuple(int((find_node(page, id=i) or {}).get("text") or -1) for i in (1080, 1081, 1082))

    def pick(at, before):
        gx, gy, gw, gh = slider["rect"]
        xdotool("mousemove", str(at), str(gy + gh // 2), "click", "1")
        return wait_for(lambda t: chosen() != before and chosen(), 10)

    near = lambda a, b: all(abs(p - q) <= 3 for p, q in zip(a, b))  # noqa: E731
    shot = screenshot("root", "gradient-strip")
    x, y, w, h = strip["rect"]
    row = crop(shot, x, y + h // 2, w, 1)
    columns = [tuple(row[i:i + 3]) for i in range(0, len(row), 3)]
    left = chosen()
    sx, sy, sw, sh = swatch["rect"]
    body = tuple(crop(shot, sx + sw // 2, sy + sh // 4, 1, 1))
    check(near(body, left), f"the swatch shows the selected marker's colour ({body}, {left})")
    # The markers stand over the strip's ends.
    right = pick(x + w - 2, left)
    check(right is not None, f"a click on the right end selects the other marker ({right})")
    if right:
        body = tuple(crop(screenshot("root", "gradient-right"), sx + sw // 2, sy + sh // 4, 1, 1))
        check(near(body, right), f"the swatch follows to the right marker's colour ({body})")
        check(near(columns[0], left) and near(columns[-1], right) and
              near(columns[w // 2], [(p + q) / 2 for p, q in zip(left, right)]),
              f"the strip runs from {left} to {right} through their mean ({columns[0]}, {columns[w // 2]}, "
              f"{columns[-1]})")
        check(pick(x + 1, right) == left, "a click on the left end selects the first again")


def free_spot_on_page(window, child_id):
    """A point on the page that holds the control, off every shown control of
    it, so the page itself takes the pointer."""
    page = next(n for n in find_nodes(window)
                if any(c.get("id") == child_id for c in n.get("children", [])))
    px, py, pw, ph = page["rect"]
    shown = [c["rect"] for c in page.get("children", []) if c.get("visible")]
    for y in range(py + 4, py + ph - 4, 3):
        for x in range(px + 4, px + pw - 4, 3):
            if all(not (cx - 3 <= x < cx + cw + 3 and cy - 3 <= y < cy + ch + 3) for cx, cy, cw, ch in shown):
                return x, y
    raise AssertionError("the page has no free spot")


def submenu_command(*path):
    """A menu command two submenus deep: the first two names by menu_command
    (which opens the submenu), then Down to the last name and Return."""
    if not menu_command(*path[:2]):
        return False
    for _ in range(12):
        shown = popups()
        menu = next((p for p in shown if path[2] in menu_labels(p)), None)
        if menu and any(r["label"] == path[2] and r["selected"] for r in menu["rows"]):
            xdotool("key", "Return")
            settle()
            return True
        xdotool("key", "Down")
        settle()
    check(False, f"the submenu offers {path[2]}")
    xdotool("key", "Escape", "Escape", "Escape")
    return False


document = os.path.join(WORK, "score.zev")
shutil.copy(SCORE, document)
program, window = open_document(document)
xdotool("mousemove", "--window", window, "600", "150", "click", "1")  # the work area: the main window's keys
settle()

# Objects > Properties... opens the window ("Nothing Selected").
menu_command("Objects", "Properties...")
check(wait_for(lambda t: panels(t), what="Objects > Properties... opens the property window") is not None,
      "the property window shows")

# The overview's Properties... on S2's row: the window stays, showing S2.
xdotool("key", "alt+F3")
overview = find_window("Movie Overview", timeout=15)
if overview is None:  # the keys reached the window before it was ready for them
    xdotool("mousemove", "--window", window, "600", "150", "click", "1")
    settle()
    xdotool("key", "alt+F3")
    overview = find_window("Movie Overview", timeout=15)
if overview:
    # Out from under the property window, which opens over the overview's place.
    # Dragged by its caption.
    ox, oy = tree_window("Movie Overview", what="the overview is in the window tree")["rect"][:2]
    xdotool("mousemove", str(ox + 60), str(oy + 10), "mousedown", "1")
    for step in range(1, 7):
        xdotool("mousemove", str(ox + 60 - 100 * step), str(oy + 10 + 15 * step))
    xdotool("mouseup", "1")
    settle()
    wait_for(lambda t: any(w["title"] == "Movie Overview" and w["rect"][0] < 600 for w in t["windows"]), timeout=10,
             what="the overview moves by its caption")
row = wait_for(overview_row("S2"), what="the Movie Overview lists S2") if overview else None
if check(row is not None, "the Movie Overview shows S2's row"):
    x, y, w, h = row["rect"]
    # On the label, right of the row's indent and picture (about 20 px a level).
    x += 20 * int(row["value"]) + 24
    xdotool("mousemove", str(x), str(y + h // 2), "click", "1")
    settle()
    xdotool("mousemove", str(x), str(y + h // 2), "click", "3")
    settle(1)
    xdotool("key", "p")  # the object's menu: Properties..., Rename...
    settle()
    settle()
    tree = read_tree()
    check(len(panels(tree)) == 1, f"the property window is still open ({len(panels(tree))} shown)")
    shown = wait_for(lambda t: rows_of(t) and "Is filled" in labels(t) and labels(t), timeout=10,
                     what="the window shows S2's rows")

    # Closed by its caption's button: the keys go to the main window again.
    ox, oy, ow, oh = next(w["rect"] for w in read_tree()["windows"] if w["title"] == "Movie Overview")
    xdotool("mousemove", str(ox + ow - 14), str(oy + 11), "click", "1")
    check(window_gone("Movie Overview"), "the overview closes by its caption's button")
    settle()

# The rows below the fold: the wheel and the scroll bar's arrow.
tree = read_tree()
shown = panel_list(tree)
if check(shown is not None, "the drawn shape's window has its list"):
    bar = next((n for n in shown.get("children", []) if n["class"] == "ScrollBar"), None)
    count, height = len(shown.get("rows", [])), shown["rect"][3]
    print("rows", count, "list height", height)
    if check(bar is not None and bar["visible"] == (count * 19 > height - 4),
             f"the scroll bar shows exactly when the rows do not fit ({count} rows, {height} px)"):
        if not bar["visible"]:
            # The window as opened: made lower, so that the rows overflow.
            panel = panels(tree)[0]
            px, py, pw, ph = panel["rect"]
            xdotool("mousemove", str(px + pw // 2), str(py + ph - 2))
            xdotool("mousedown", "1", "mousemove", str(px + pw // 2), str(py + ph // 2), "mouseup", "1")
            settle()
            shown = panel_list(read_tree())
            bar = next((n for n in shown.get("children", []) if n["class"] == "ScrollBar"), None)
        if check(bar is not None and bar["visible"], "the list shows its scroll bar"):
            first = top_row(read_tree())
            lx, ly, lw, lh = shown["rect"]
            xdotool("mousemove", str(lx + 20), str(ly + lh // 2), "click", "5")
            settle()
            after_wheel = top_row(read_tree())
            order = labels(read_tree())
            check(after_wheel != first and order.index(after_wheel) == min(3, len(order) - 1),
                  f"a turn of the wheel scrolls three rows ({first!r} to {after_wheel!r})")
            xdotool("mousemove", str(lx + 20), str(ly + lh // 2), "click", "4")
            settle()
            check(top_row(read_tree()) == first, "turned back, the first row is at the top again")
            # The bar's lower arrow: one row.
            bx, by, bw, bh = bar["rect"]
            xdotool("mousemove", str(bx + bw // 2), str(by + bh - 4), "click", "1")
            settle()
            check(top_row(read_tree()) == order[1], f"the lower arrow scrolls one row ({top_row(read_tree())!r})")
            xdotool("mousemove", str(bx + bw // 2), str(by + 4), "click", "1")
            settle()
            # A number typed into Masking depth (the shape made a mask for
            # it), then the wheel: dropped, not committed.
            def by_label(tree):
                return {r["label"].strip(): r for r in rows_of(tree) or []}

            def in_view(label):
                row = by_label(read_tree()).get(label)
                ly, lh = panel_list(read_tree())["rect"][1::2]
                return row is not None and ly <= row["rect"][1] and row["rect"][1] + row["rect"][3] <= ly + lh

            def scroll_to(label):
                for _ in range(12):
                    if in_view(label):
                        return True
                    xdotool("mousemove", str(lx + 20), str(ly + lh // 2), "click", "5")
                    settle()
                return in_view(label)

            if scroll_to("Is a mask") and choose_in_row(by_label, "Is a mask", "yes") and \
                    check(scroll_to("Masking depth"), "the list scrolls to Masking depth"):
                depth = by_label(read_tree())["Masking depth"]
                before = depth["value"]
                click_node(depth)
                settle()
                check(wait_for(lambda t: find_node(panel_list(t), **{"class": "Edit", "visible": True}), timeout=5),
                      "a click on Masking depth opens its edit box")
                # The edit box opens with its text selected: typing replaces it.
                xdotool("type", "--delay", "20", "321")
                settle()
                xdotool("mousemove", str(lx + 20), str(ly + lh // 2), "click", "4")
                settle()
                editing = find_node(panel_list(read_tree()), **{"class": "Edit", "visible": True})
                check(editing is None, "scrolling closes the edit box")
                scroll_to("Masking depth")
                depth = by_label(read_tree())["Masking depth"]
                check(depth["value"] == before, f"the typed depth is dropped ({depth['value']!r}, was {before!r})")
                chord(window, "ctrl+z")
                settle()
                check(wait_for(lambda t: by_label(t).get("Is a mask", {}).get("value") == "no") is not None,
                      "Ctrl+Z takes the mask back")
                for _ in range(8):
                    xdotool("mousemove", str(lx + 20), str(ly + lh // 2), "click", "4")
                settle()

# The gradient page of the fill dialog, from the Color/fill row.
color = next((r for r in rows_of(read_tree()) or [] if r["label"].strip() == "Color/fill"), None)
if check(color is not None, "the window has the Color/fill row"):
    def color_selected(tree):
        return next((r["selected"] for r in rows_of(tree) or [] if r["label"].strip() == "Color/fill"), False)
    click_node(color)
    settle()
    check(wait_for(color_selected, timeout=5), "a click selects the Color/fill row")
    xdotool("key", "Return")
    fill = tree_window("Shape Fill", what="Enter on Color/fill opens Shape Fill")
    if fill is not None:
        click_node(find_node(fill, text="Gradient color"))
        settle()
        page = wait_for(lambda t: find_node(tree_window("Shape Fill", 5), id=1195, visible=True),
                        what="Gradient color shows the gradient page")
        fill = tree_window("Shape Fill")
        tips = {n["id"]: n.get("tip") for n in find_nodes(fill) if n.get("id") in (1080, 1081, 1082, 400, 97, 1201,
                                                                                   1195, 1701)}
        check(tips == {1080: "Red (0 - 255)", 1081: "Green (0 - 255)", 1082: "Blue (0 - 255)",
                       400: "Transparency (0 - 100 %)", 97: "RGB and HSL Sliders", 1201: "Add New Color Pointer",
                       1195: "Delete Selected Color Pointer", 1701: "Gradient Pointer Position"},
              f"the gradient page's controls have their tool tips ({tips})")
        delete = find_node(fill, id=1195)
        check(delete is not None and not delete["enabled"], "delete is disabled with two markers")
        strip_runs_between_its_markers(fill)
        # Add, then the pointer over the page (off its controls).
        click_node(find_node(fill, id=1201))
        settle()
        fx, fy = free_spot_on_page(tree_window("Shape Fill"), 1192)
        xdotool("mousemove", str(fx - 2), str(fy - 2))
        settle()
        xdotool("mousemove", str(fx), str(fy))
        check(wait_for(lambda t: t.get("cursor") == HAND_CURSOR, timeout=5) is not None,
              f"after add the page shows the placing cursor ({read_tree().get('cursor')} at {fx}, {fy})")
        slider = find_node(tree_window("Shape Fill"), id=1191)
        gx, gy, gw, gh = slider["rect"]
        xdotool("mousemove", str(gx + gw // 2), str(gy + gh // 2), "click", "1")
        settle()
        check(wait_for(lambda t: (find_node(tree_window("Shape Fill", 5), id=1195) or {}).get("enabled"),
                       timeout=10) is not None, "a third marker placed, delete is enabled")
        screenshot(find_window("Shape Fill"), "gradient-page")
        # The sliders of "RGB and HSL Sliders", moved by keys, write the
        # page's edit boxes: each group follows the other.
        def channels(tree=None):
            fill = tree_window("Shape Fill", 5) if tree is None else \
                next((w for w in tree["windows"] if w["title"] == "Shape Fill"), None)
            return tuple((find_node(fill, id=i) or {}).get("text") for i in (1080, 1081, 1082))

        def slider_keys(slider_id, *keys):
            if slider_id:  # a click gives the slider the keys (and moves it a page)
                click_node(find_node(tree_window("RGB and HSL Sliders", 5), id=slider_id))
            xdotool("key", *keys)

        def shows(expected, what):
            got = wait_for(lambda t: channels(t) == expected and channels(t), timeout=10)
            check(got is not None, f"{what} {expected} (the page shows {channels()})")

        click_node(find_node(tree_window("Shape Fill"), id=97))
        if tree_window("RGB and HSL Sliders", what="the sliders button opens RGB and HSL Sliders"):
            _, green, blue = (int(c) for c in channels())
            low = min(green, blue)
            slider_keys(1095, "End")  # red to 255
            shows(("255", str(green), str(blue)), "red's End gives")
            slider_keys(1092, "End")  # hue 360: red at the value, the others at the smallest channel
            shows(("255", str(low), str(low)), "hue's End gives")
            slider_keys(None, "Left")  # hue 359: blue goes up by a sixtieth of the chroma, truncated
            shows(("255", str(low), str(low + (255 - low) // 60)), "one step of the hue back gives")
            slider_keys(1093, "Home")  # no saturation: the grey of the value
            shows(("255", "255", "255"), "saturation's Home gives")
            click_node(find_node(tree_window("Shape Fill"), id=97))
            check(wait_for(lambda t: not any(w["title"] == "RGB and HSL Sliders" and w["visible"]
                                             for w in t["windows"]), timeout=10) is not None,
                  "a second press of the sliders button closes them")
        xdotool("key", "Escape")
        settle()

# Drawn objects: a text field drawn with the window closed opens it for the
# field; a rectangle drawn with it open has it show the rectangle.
def draw_on_stage(button, label, x1, y1, x2, y2):
    if not palette_drawer_pick(button, label):
        return False
    xdotool("mousemove", "--window", window, str(x1), str(y1), "mousedown", "1")
    for step in range(1, 5):
        xdotool("mousemove", "--window", window, str(x1 + (x2 - x1) * step // 4), str(y1 + (y2 - y1) * step // 4))
    xdotool("mouseup", "1")
    settle()
    return True


chord(window, "p")
wait_for(lambda t: not panels(t), timeout=10, what="P closes the window")
if draw_on_stage("addtext", "Add Dynamic Text", 420, 300, 560, 340):
    field = wait_for(lambda t: panels(t) and labels(t), timeout=10, what="a text field drawn opens the property window")
    check(field and "Word wrap" in field, f"the window opened shows the text field's rows ({field})")
if draw_on_stage("primitive", "Rectangle", 420, 360, 520, 420):
    shape = wait_for(lambda t: "Is filled" in labels(t) and [w["title"] for w in panels(t)], timeout=10,
                     what="the open window follows to the drawn rectangle")
    check(shape == ["Shape S4"], f"the window shows the new rectangle ({shape})")
# A freehand line drawn, unlike a text field, leaves the closed window closed.
titles = lambda t: [w["title"] for w in panels(t)]
chord(window, "p")
wait_for(lambda t: not panels(t), timeout=10, what="P closes the window")
if draw_on_stage("freehand", "Freehand Line", 600, 400, 680, 460):
    # The window comes back 250 ms after a placing that asks for it.
    check(wait_for(panels, timeout=1) is None, "a freehand line drawn leaves the closed window closed")
chord(window, "p")
wait_for(panels, timeout=10, what="P opens the window again")

def frame_tabs(tree):
    """The shown tab rows of the main window's own bars."""
    frame = next((w for w in tree["windows"] if w["visible"] and w["title"].endswith(" - Pellwick")), None)
    return [[r["label"] for r in n.get("rows", [])] for n in (find_nodes(frame, visible=True) if frame else [])
            if n.get("class", "").lower() == "systabcontrol32"]


# A new style: the open window takes the rows of that style's window.
before = labels(read_tree())
tabs_before = frame_tabs(read_tree())
if submenu_command("File", "User Interface Style/Export Mode", "Html5 with jQuery Mobile Pages/Widgets"):
    if showing("Pellwick"):  # a question about the change of style
        xdotool("key", "Return")
        settle()
    settle()
    # The jQuery style shows the pages bar, a tab per scene, and checks its entry.
    switched = read_tree()
    tabs = frame_tabs(switched)
    check(tabs == [["Scene 1"]] and tabs_before == [], f"the pages bar shows one tab per scene ({tabs_before}, {tabs})")
    styles = {i["text"]: i["checked"] for i in
              (menu_entry(switched, "File", "User Interface Style/Export Mode") or {}).get("items", [])}
    check(styles.get("Html5 with jQuery Mobile Pages/Widgets") is True and list(styles.values()).count(True) == 1,
          f"the jQuery style's entry alone is checked ({styles})")
    followed = labels(read_tree())
    # The same selection opened afresh in the new style, for comparison.
    chord(window, "p")
    wait_for(lambda t: not panels(t), timeout=10, what="P closes the window")
    chord(window, "p")
    fresh = wait_for(lambda t: panels(t) and labels(t), timeout=10, what="P opens it again")
    print("old style:", before, "new style:", followed)
    check(followed == fresh, f"the open window has the new style's rows ({followed} / {fresh})")
    check(followed != before, "the new style's rows are not the old style's")
    # A widget, like a component, opens the closed window for itself.
    chord(window, "p")
    wait_for(lambda t: not panels(t), timeout=10, what="P closes the window")
    if draw_on_stage("widget", "TextInput", 420, 480, 560, 510) and tree_window("TextInput Text", 10,
                                                                                "the text input asks for its text"):
        xdotool("key", "Return")
        widget = wait_for(lambda t: titles(t), timeout=10, what="a widget drawn opens the closed window")
        check(widget and widget[0].startswith("JQuery TextInput"), f"the window shows the text input ({widget})")

close_without_saving(program, window)
finish()
