#!/usr/bin/env python3
"""The Tools palette's drawers and the wizards palette's pop-up menus, used
with the mouse on a real X server (the styles a user can start in).

- HTML5 style: a press on the drawer mark of the effects, components, button
  and transform buttons opens a pop-up of that button's commands (the CSS3
  entries, the three HTML5 components); Escape closes it. A press held on
  the transform button opens its drawer as well. The div picked
  from its drawer is marked neither there nor in Objects > Add Component.
- jQuery Mobile style: the widgets button's drawer.
- Wizards style: no Tools palette shows, neither at the start nor after
  Views > Tools.
- A right click on the empty stage opens the style's own menu (jQuery
  Mobile, wizards, slideshow).
- HTML5 style: the select tool's scope page under the buttons; a pick there
  sets Objects > Selection Scope, the menu's scope shows there; the palette
  goes while the movie plays; the import button shows pressed while its
  file dialog is open; the shape and line tools' pages have their tips,
  shown under the pointer, and one button alone shows the chosen tool.
  Objects > Draw > Rectangle puts its picture on the shapes button, Circle
  with Line Segments leaves it there, Circle with Curves replaces it.
- The large icons in one column, then in two: the palette's buttons, larger
  than the small ones, stacked without the options area, or in two columns
  with it; compact and expanded spacing make them narrower or wider. A
  place of the palette in the settings is where it opens, fitted to the screen.
- With no icon size set, a screen narrower than 1280 pixels (an X server of
  its own at 1024x768) starts with the small icons, the lane's with the large.

Usage: drive_palette_drawers.py PELLWICK XVFB_DIR WORK_DIR
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
import numpy  # noqa: E402  (after the driver, which finds the interpreter that has it)
from window_driver import popups  # noqa: E402

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
CONFIG = start(PELLWICK, XVFB_DIR, WORK)
REGISTRY = os.path.join(CONFIG, "pellwick", "registry.reg")
XVFB_SH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "xvfb.sh")
with open(REGISTRY) as f:
    SETTINGS = f.read()

BUTTON = ["Add Button", "Convert to Button"]
TRANSFORMS = ["Scale/Resize", "Rotate", "Flip Horizontally", "Flip Vertically", "Squish", "Slant", "Perspective"]
HTML5_EFFECTS = ["CSS3 Animation...", "CSS3 Animation (Text Character)...", "Motion Script...", "3D...",
                 "Fade/Size...", "Spin/Rotate...", "Drop Shadow..."]
WIDGETS = ["Toolbar", "Navbar", "ListView", "ControlGroup", "Button", "CheckBox", "RadioBox", "TextInput"]
# The pop-up lists the div first; the drawer bar of the mini-toolbar setting the slide show.
HTML5_COMPONENTS = ["Div Element with Custom Html", "Media Player", "Slide Show/Rotating Images"]


def run_style(style):
    """The program started in an interface style (nSkillLevel), its window settled."""
    with open(REGISTRY, "w") as f:
        f.write(SETTINGS.replace('"bDontAskSkillLevel"=dword:00000001\n',
                                 f'"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:{style:08x}\n'))
    program = Program()
    if not check(program.wait_window("Untitled - Pellwick", 30) is not None, f"pellwick starts in style {style}"):
        program.process.kill()
        print(program.end()[1])
        sys.exit(1)
    return program


def palette_button(tip):
    """The Tools palette's button of that tool tip (its tree node)."""
    def find(tree):
        palette = next((w for w in tree["windows"] if w["title"] == "Tools" and w["visible"]), None)
        return find_node(palette, tip=tip) if palette else None
    return wait_for(find, 10, f"the Tools palette has the button \"{tip}\"")


def tools_palette(tree):
    return next((w for w in tree["windows"] if w["title"] == "Tools" and w["visible"]), None)


def palette_buttons(tree):
    palette = tools_palette(tree)
    return [b for b in find_nodes(palette, **{"class": "Button"}) if b.get("tip")] if palette else []


def popup():
    return wait_for(lambda t: next((w for w in t["windows"] if w["class"] == "PellwickMenu" and w["visible"]
                                    and w.get("rows")), None), 8)


def popup_gone():
    return wait_for(lambda t: not any(w["class"] == "PellwickMenu" and w["visible"] for w in t["windows"]), 8)


def press(button, mark):
    """A click on the button, or on its drawer mark in the lower right corner."""
    x, y, w, h = button["rect"]
    px, py = (x + w - 4, y + h - 4) if mark else (x + w // 2, y + h // 2)
    xdotool("mousemove", str(px), str(py))
    settle(0.2)
    xdotool("click", "1")
    settle()


def drawer_of(tip, expected, what):
    """The drawer the mark of the button opens lists `expected`; closed again by Escape."""
    button = palette_button(tip)
    if not button:
        return None
    press(button, mark=True)
    menu = popup()
    labels = [r["label"] for r in menu["rows"]] if menu else None
    check(labels == expected, f"{what}: the drawer lists {labels}")
    if menu:
        xdotool("key", "Escape")
        check(popup_gone(), f"{what}: Escape closes the drawer")
    return button


def stage_menu(expected, what):
    """A right click in the middle of the empty stage opens the style's menu."""
    view = wait_for(lambda t: find_node(t, **{"class": "PellwickStage"}), 10, "the stage view is in the tree")
    if not view:
        return
    x, y, w, h = view["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    settle(0.2)
    xdotool("click", "3")
    menu = popup()
    labels = [r["label"] for r in menu["rows"]] if menu else None
    check(labels == expected, f"{what}: the stage's menu lists {labels}")
    if menu:
        xdotool("key", "Escape")
        popup_gone()


# ---- HTML5 style (the style a new user starts in): its drawers
program = run_style(6196)
# First Alt+F4 on the palette, a button of it pressed: a palette cannot be
# closed, and the program goes on to open the drawers below (the close it
# would start ends the program within a second). After them the same keys
# on the main window end it.
select = palette_button("Select/move objects")
if select:
    press(select, mark=False)
    chord(find_window("Tools", 10), "alt+F4")
    check(settle(timeout=20) and program.running() and palette_button("Select/move objects") is not None,
          "Alt+F4 on the Tools palette leaves it and the program as they were")
drawer_of("Effects: CSS3 animation, Motion scripts, Spin/Rotate, Fade/Size, Drop shadow", HTML5_EFFECTS,
          "HTML5 effects")
components = drawer_of("Html5 Components: Slide Show, Video, Div with custom Html5", HTML5_COMPONENTS,
                       "HTML5 components")
# A kind picked from the drawer arms its tool; neither the drawer nor the menu marks it.
if components:
    press(components, mark=True)
    row = next((r for r in (popup() or {}).get("rows", []) if r["label"] == HTML5_COMPONENTS[0]), None)
    if check(row is not None, "the drawer offers the div"):
        click_node(row)
        check(popup_gone(), "a click on the div closes the drawer")
        press(components, mark=True)
        menu = popup()
        check(menu is not None and not [r["label"] for r in menu["rows"] if r.get("checked")],
              f"the drawer marks no kind ({[r['label'] for r in (menu or {}).get('rows', []) if r.get('checked')]})")
        xdotool("key", "Escape")
        popup_gone()
        main = next((w for w in read_tree()["windows"] if w["title"] == "Untitled - Pellwick"), None)
        entry = menu_entry(main, "Objects", "Add Component", HTML5_COMPONENTS[0]) if main else None
        check(entry is not None and entry["enabled"] and not entry["checked"],
              f"Objects > Add Component shows the div unmarked ({entry})")
drawer_of("Create empty button or convert selected objects to a button", BUTTON, "button")
transforms = drawer_of("Transforms: Scale, Rotate, Flip, Slant, Squish, Perspective", TRANSFORMS, "transforms")
# Held down away from the mark, the button opens its drawer too, while held;
# the release leaves the drawer open.
if transforms:
    x, y, w, h = transforms["rect"]
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    settle(0.2)
    xdotool("mousedown", "1")
    held = popup()
    xdotool("mouseup", "1")
    labels = [r["label"] for r in held["rows"]] if held else None
    check(labels == TRANSFORMS, f"a long press opens the transforms drawer ({labels})")
    if held:
        check(settle(timeout=20) and popup() is not None, "the release leaves the drawer open")
        xdotool("key", "Escape")
        popup_gone()
check(program.running(), "the program still runs after Alt+F4 on the palette and the drawers")
# The palette moves by its caption.
before, moved = drag_palette(100, 80)
check(before is not None and moved is not None and moved[:2] == [before[0] + 100, before[1] + 80],
      f"a drag of its caption moves the palette ({before} to {moved})")
close_without_saving(program, find_window("Untitled - Pellwick", 10))

SCOPE_TIP = "Selection scope (this frame, all frames, this frame to start, this frame to end)"
SCOPES = ["This Frame", "All Frames", "This Frame to First Frame", "This Frame To Last Frame"]


def scope_list(tree):
    palette = tools_palette(tree)
    return find_node(palette, id=1457, visible=True) if palette else None


def scope_shown(item):
    """Waits for the scope page to show the item and the menu to check the same scope."""
    def both(tree):
        node = scope_list(tree)
        main = next((w for w in tree["windows"] if w["title"] == "Untitled - Pellwick"), None)
        entry = menu_entry(main, "Objects", "Selection Scope", SCOPES[item]) if main else None
        return node if node and node.get("rows") and node["rows"][item]["selected"] and entry and entry["checked"] \
            else None
    return wait_for(both, 10)


def pixels_of(shot):
    w, h, p = read_ppm(shot)
    return numpy.frombuffer(p, numpy.uint8, w * h * 3).reshape(h, w, 3)


def row_picture(pixels, node):
    """The picture of a dropped row: the box round what is not white."""
    x, y, w, h = node["rect"]
    area = pixels[y:y + h, x:x + w]
    ys, xs = numpy.nonzero((area != 255).any(axis=2))
    return area[ys.min():ys.max() + 1, xs.min():xs.max() + 1] if len(ys) else None


def shows_picture(pixels, node, picture):
    """Whether the picture stands somewhere inside the node's rectangle."""
    x, y, w, h = node["rect"]
    ph, pw = picture.shape[:2]
    return any((pixels[top:top + ph, left:left + pw] == picture).all()
               for top in range(y, y + h - ph + 1) for left in range(x, x + w - pw + 1))


def scope_by_menu(item):
    """Objects > Selection Scope > the item, with the keys."""
    if not menu_command("Objects", "Selection Scope"):
        return
    sub = wait_for(lambda t: next((p for p in popups() if menu_labels(p) == SCOPES), None), 8,
                   "Selection Scope opens its submenu")
    for _ in range(len(SCOPES) + 1):
        sub = next((p for p in popups() if menu_labels(p) == SCOPES), None)
        if sub and any(r["label"] == SCOPES[item] and r["selected"] for r in sub["rows"]):
            break
        xdotool("key", "Down")
        settle()
    xdotool("key", "Return")
    settle()


program = run_style(6196)
select = palette_button("Select/move objects")
SMALL_BUTTON = (select["rect"][2], select["rect"][3]) if select else (0, 0)
if select:
    press(select, mark=False)
    shown = wait_for(scope_list, 10, "the select tool shows the scope list under the palette's buttons")
    if shown:
        check(len(shown.get("rows", [])) == 4 and shown["rows"][0]["selected"] and shown.get("tip") == SCOPE_TIP,
              f"the scope list holds four pictures, This Frame chosen, with its tip ({shown.get('tip')})")
        px, py, pw, ph = tools_palette(read_tree())["rect"]
        x, y, w, h = shown["rect"]
        check(px <= x and x + w <= px + pw and y + h <= py + ph,
              f"the palette holds the scope list whole ({shown['rect']} in {[px, py, pw, ph]})")
        click_node(shown)
        drop = wait_for(lambda t: next((w for w in t["windows"] if w["class"].lower() == "combolbox"
                                        and w["visible"] and w.get("rows")), None), 8, "the scope list drops down")
        if drop:
            heights = [r["rect"][3] for r in drop["rows"]]
            check(heights == [19] * 4, f"the dropped list's pictures are 19 pixels apart ({heights})")
            dropped = pixels_of(screenshot("root", "scope-drop"))
            pictures = [row_picture(dropped, r) for r in drop["rows"]]
            click_node(drop["rows"][1])
            check(scope_shown(1) is not None, "a click on the second picture makes the scope All Frames")
            face = pixels_of(screenshot("root", "scope-face"))
            matched = [i for i, p in enumerate(pictures) if p is not None and shows_picture(face, scope_list(read_tree()), p)]
            check(len({p.tobytes() for p in pictures if p is not None}) == 4 and matched == [1],
                  f"four different pictures; the list's face shows the picture of All Frames ({matched})")
        scope_by_menu(3)
        check(scope_shown(3) is not None, "Objects > Selection Scope > This Frame To Last Frame shows on the page")
        screenshot(find_window("Tools", 10), "palette-scope-page")
    # The palette makes room for the play bar while the movie plays, and is
    # back with its buttons on once it stops. A movie of one key frame has
    # nothing to loop over: a copy of the frame first.
    menu_command("Frames", "Add Copy of Frame")
    check(wait_for(lambda t: "Key frame 2" in status_text(t), 10) is not None, "Frames > Add Copy of Frame adds key frame 2")
    menu_command("Play", "Play in Internal Player")
    check(wait_for(lambda t: tools_palette(t) is None, 10) is not None, "the palette goes while the movie plays")
    # While it plays, About and Tip of the Day stay on; the document, link
    # and style commands are off.
    playing = read_tree()
    offered = {p[-1]: (menu_entry(playing, *p) or {}).get("enabled") for p in (
        ("Help", "About Pellwick..."), ("Help", "Tip of the Day..."), ("Help", "Pellwick Website..."),
        ("Help", "Email Us..."), ("Help", "Online Help", "Tutorials..."), ("File", "New"), ("File", "Open..."),
        ("File", "Save"), ("File", "Save As..."), ("File", "Object/Script Library..."),
        ("File", "User Interface Style/Export Mode", "Html5 with Keyframe Animation"),
        ("File", "User Interface Style/Export Mode", "Html5 Slideshow Ad"))}
    check(offered == {**dict.fromkeys(offered, False), "About Pellwick...": True, "Tip of the Day...": True},
          f"while the movie plays only About and Tip of the Day stay on ({offered})")
    xdotool("key", "Escape")
    check(wait_for(lambda t: (lambda b: b and all(x["enabled"] for x in b))(palette_buttons(t)), 10) is not None,
          "the palette's buttons are on again once the movie stops")
    # The import button stays pressed while the import's file dialog is open.
    image = palette_button("Add  image")
    if image:
        press(image, mark=False)
        if check(tree_window("Import Image Graphic", 15) is not None, "the image button opens the import's dialog"):
            pressed = wait_for(lambda t: (lambda b: b if b and [x["tip"] for x in b if x.get("checked")] == ["Add  image"]
                                          else None)(palette_buttons(t)), 10)
            check(pressed is not None, "the import button alone shows pressed while the import runs")
            xdotool("key", "Escape")
            check(wait_for(lambda t: (lambda b: b and [x["tip"] for x in b if x.get("checked")] == ["Select/move objects"])(
                palette_buttons(t)), 10) is not None, "after the import the select button shows pressed again")
    # The shape tools' page and the line tool's page under the buttons: each
    # control has its tip, shown when the pointer rests on it; one button
    # shows pressed for the tool chosen.
    LINE_TIP = "Draw line point by point -- double-click on last point"
    for tip, tips in [("Standard shapes -- click and drag mouse to size",
                       {1454: "Draw tool border thickness", 1455: "Draw tool fill color",
                        1456: "Draw tool border color"}),
                      (LINE_TIP, {1454: "draw tool line thickness", 1456: "draw tool line color"})]:
        button = palette_button(tip)
        if not button:
            continue
        press(button, mark=False)
        pressed = wait_for(lambda t: (lambda b: [x["tip"] for x in b if x.get("checked")] == [tip])(palette_buttons(t)),
                           10)
        check(pressed is not None, f"only the button \"{tip}\" shows pressed "
                                   f"({[x['tip'] for x in palette_buttons(read_tree()) if x.get('checked')]})")
        page = wait_for(lambda t: (lambda p: p if p and all(
            (find_node(p, id=c, visible=True) or {}).get("tip") == text for c, text in tips.items()) else None)(
            tools_palette(t)), 10)
        check(page is not None, f"the option page's controls have their tips {sorted(tips.values())}")
        if page:
            control = max(tips)
            click_free = find_node(page, id=control, visible=True)
            x, y, w, h = click_free["rect"]
            xdotool("mousemove", str(x + w // 2), str(y + h // 2 - 1))
            settle()
            xdotool("mousemove", str(x + w // 2), str(y + h // 2))
            shown = wait_for(lambda t: next((n for n in t["windows"] if n["class"].lower() == "tooltips_class32"
                                             and n["visible"] and n["text"] == tips[control]), None), 10)
            check(shown is not None, f"the pointer on control {control} shows its tip \"{tips[control]}\"")
            xdotool("mousemove", "1279", "1023")
            settle()
    # After Rectangle, Circle with Line Segments leaves the shapes button's
    # picture as it was; Circle with Curves puts its own there.
    shapes = palette_button("Standard shapes -- click and drag mouse to size")
    if shapes:
        def shapes_picture(name):
            shown = find_node(tools_palette(read_tree()), id=shapes["id"]) or shapes
            # Inside the edges that show it pressed or not.
            x, y, w, h = shown["rect"]
            path = os.path.join(WORK, name + ".png")
            subprocess.run(["import", "-window", "root", "-crop", f"{w - 8}x{h - 8}+{x + 4}+{y + 4}", "+repage", path], env=ENV,
                           check=True, timeout=30)
            return path

        check(menu_by_clicks("Objects", "Draw", "Rectangle"), "Objects > Draw has Rectangle")
        before = shapes_picture("shapes-before")
        check(menu_by_clicks("Objects", "Draw", "Circle with Line Segments"), "Objects > Draw has Circle with Line Segments")
        settle()
        kept = differing_pixels(before, shapes_picture("shapes-segments"))
        check(menu_by_clicks("Objects", "Draw", "Circle with Curves"), "Objects > Draw has Circle with Curves")
        settle()
        changed = differing_pixels(before, shapes_picture("shapes-curves"))
        check(kept == 0 and changed > 0, f"Circle with Line Segments keeps the shapes button's picture, Circle with "
                                         f"Curves changes it ({kept}, {changed} pixels differ)")
close_without_saving(program, find_window("Untitled - Pellwick", 10))

# ---- The large icons: one column without the options area, then two with it
# The scope list's width at each resolution of the palette: the options page
# is laid out in a font made for it.
scope_widths = {}
for columns in (0, 1):
    with open(REGISTRY, "w") as f:
        f.write(SETTINGS.replace('"nIconSize"=dword:00000000\n',
                                 f'"nIconSize"=dword:00000001\n"nIconColumns"=dword:{columns:08x}\n'))
    program = Program()
    if check(program.wait_window("Untitled - Pellwick", 30) is not None, f"pellwick starts with large icons ({columns})"):
        buttons = wait_for(lambda t: palette_buttons(t) if len(palette_buttons(t)) >= 12 else None, 10,
                           "the Tools palette shows its buttons")
        if buttons:
            sizes = {(b["rect"][2], b["rect"][3]) for b in buttons}
            lefts = sorted({b["rect"][0] for b in buttons})
            palette = tools_palette(read_tree())
            size = next(iter(sizes))
            check(len(sizes) == 1 and size[0] > SMALL_BUTTON[0] and size[1] > SMALL_BUTTON[1]
                  and len(lefts) == columns + 1,
                  f"large icons: buttons larger than the small {SMALL_BUTTON}, in {columns + 1} column(s) "
                  f"({sizes}, lefts {lefts})")
            # One column is as wide as its buttons; two also hold the
            # options page, laid out in the same font.
            width, frame = palette["rect"][2], 2 * (lefts[0] - palette["rect"][0])
            check(width == size[0] + frame if columns == 0 else width >= 2 * size[0] + frame,
                  f"the palette holds its columns ({palette['rect']})")
            press(buttons[0], mark=False)
            settle()
            has_page = scope_list(read_tree()) is not None
            check(has_page == (columns == 1), f"the scope page shows only in two columns ({has_page})")
            if has_page:
                scope_widths[160] = scope_list(read_tree())["rect"][2]
            screenshot(find_window("Tools", 10), f"palette-large-{columns + 1}")
    close_without_saving(program, find_window("Untitled - Pellwick", 10))

# ---- The spacing: compact and expanded small icons, narrower and wider
# than normal, the scope page still whole under the buttons. The compact
# run has a place of the palette stored, left of the screen: the palette
# opens there, moved onto the screen.
widths = {}
for spacing in (0, 2):
    place = '"nXToolsDlg"=dword:ffffffd8\n"nYToolsDlg"=dword:00000096\n' if spacing == 0 else ""
    with open(REGISTRY, "w") as f:
        f.write(SETTINGS.replace('"nIconSize"=dword:00000000\n',
                                 f'"nIconSize"=dword:00000000\n"nIconSpacing"=dword:{spacing:08x}\n{place}'))
    program = Program()
    if check(program.wait_window("Untitled - Pellwick", 30) is not None, f"pellwick starts with spacing {spacing}"):
        if place:
            opened = wait_for(tools_palette, 10, "the Tools palette shows")
            check(opened is not None and opened["rect"][:2] == [0, 150],
                  f"the palette opens at its stored place, x -40 taken as 0 ({opened and opened['rect']})")
        select = palette_button("Select/move objects")
        if select:
            widths[spacing] = select["rect"][2]
            press(select, mark=False)
            shown = wait_for(scope_list, 10, f"spacing {spacing}: the select tool shows the scope list")
            palette = tools_palette(read_tree())
            if shown and palette:
                px, py, pw, ph = palette["rect"]
                x, y, w, h = shown["rect"]
                below = y >= select["rect"][1] + select["rect"][3]
                scope_widths[120 if spacing == 0 else 140] = w
                check(px <= x and x + w <= px + pw and y + h <= py + ph and below,
                      f"spacing {spacing}: the palette holds the scope list whole below the buttons "
                      f"({shown['rect']} in {palette['rect']})")
            screenshot(find_window("Tools", 10), f"palette-spacing-{spacing}")
    close_without_saving(program, find_window("Untitled - Pellwick", 10))
check(widths.get(0, 1 << 20) < SMALL_BUTTON[0] < widths.get(2, 0),
      f"compact buttons are narrower than normal ones, expanded ones wider ({widths}, normal {SMALL_BUTTON})")
check(0 < scope_widths.get(120, 0) < scope_widths.get(140, 0) < scope_widths.get(160, 0),
      f"the options page grows with the palette's resolution (scope list widths {scope_widths})")

# ---- jQuery Mobile style: the widgets drawer
program = run_style(6213)
drawer_of("jQuery Mobile Widgets: Toolbar, Container, ListView, Button, Checkbox, Radiobox, Textinput", WIDGETS,
          "jQuery widgets")
stage_menu(["Show Properties...", "Rename Shape...", "Pan"], "jQuery Mobile")
close_without_saving(program, find_window("Untitled - Pellwick", 10))

# ---- Wizards style: its palette is made and kept hidden (it shows only in
# one symbol-editing context), and Views > Tools leaves it so
program = run_style(779)
stage_menu(["Show Properties...", "Rename Shape...", "Resize/Scale...", "Edit Text..."], "wizards")
check(not any(w["title"] == "Tools" and w["visible"] for w in read_tree()["windows"]),
      "the wizards style shows no Tools palette")
if menu_by_clicks("Views", "Tools"):
    settle()
    check(not any(w["title"] == "Tools" and w["visible"] for w in read_tree()["windows"]),
          "Views > Tools shows no palette in the wizards style")
close_without_saving(program, find_window("Untitled - Pellwick", 10))

# ---- Slideshow style: the stage's first menu (the advanced style starts
# as the HTML5 one)
program = run_style(6268)
# The style opens its Slides window once start-up is over; Escape closes it.
if tree_window("Slideshow Slide Images", 20, "the slideshow style opens its Slides window"):
    xdotool("key", "Escape")
    check(window_gone("Slideshow Slide Images"), "Escape closes the Slides window")
stage_menu(["Show Properties...", "Rename Shape...", "Edit Frame Action Script..."], "slideshow")
check(not any(w["title"] == "Tools" and w["visible"] for w in read_tree()["windows"]),
      "the slideshow style shows no Tools palette")
close_without_saving(program, find_window("Untitled - Pellwick", 10))

# ---- With no icon size set, a screen narrower than 1280 pixels starts
# with the small icons, a wider one with the large
def default_icons(xvfb=None):
    """The Tools palette's button sizes on a start with no icon setting, on
    the walk's display or on its own X server of the size `xvfb` names."""
    with open(REGISTRY, "w") as f:
        f.write(SETTINGS.replace('"nIconSize"=dword:00000000\n', ''))
    display = ENV["DISPLAY"]
    server = os.path.join(WORK, "narrow-xvfb")
    if xvfb:
        started = subprocess.run(["sh", XVFB_SH, "start", server, xvfb],
                                 capture_output=True, text=True, timeout=60)
        if not check(started.returncode == 0 and os.path.exists(os.path.join(server, "display")),
                     f"an X server of {xvfb} starts ({started.stdout.strip()})"):
            return set()
        ENV["DISPLAY"] = open(os.path.join(server, "display")).read().strip()
    try:
        program = Program()
        sizes = set()
        if check(program.wait_window("Untitled - Pellwick", 30) is not None, f"pellwick starts on {xvfb or 'the lane'}"):
            buttons = wait_for(lambda t: palette_buttons(t) if len(palette_buttons(t)) >= 12 else None, 10,
                               "the Tools palette shows its buttons")
            sizes = {(b["rect"][2], b["rect"][3]) for b in buttons or []}
        close_without_saving(program, find_window("Untitled - Pellwick", 10))
        return sizes
    finally:
        ENV["DISPLAY"] = display
        if xvfb:
            subprocess.run(["sh", XVFB_SH, "stop", server], timeout=60)


narrow = default_icons("1024x768")
check(narrow == {SMALL_BUTTON}, f"a 1024-pixel screen starts with the small icons {SMALL_BUTTON} ({narrow})")
wide = default_icons()
check(len(wide) == 1 and all(w > SMALL_BUTTON[0] and h > SMALL_BUTTON[1] for w, h in wide),
      f"a 1280-pixel screen starts with the large icons ({wide})")

finish()
