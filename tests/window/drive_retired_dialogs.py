#!/usr/bin/env python3
"""The dialogs that only the interface styles retired at start-up reach,
opened on a document through `pellwick dialog ID --show --doc --save` and
used as a user uses them: the change each one makes, OK (or Close), and the
saved document read back (Movie > Background Image...: a picture chosen,
then cleared; a clip's notes and a text field's scroll bar width typed,
then shown again; a clip's number parameter stored past its maximum shown held to it, a new one with empty limits at 0; a clip's event scripts added, one cancelled and one deleted; a text field's characters to embed and its leading;
Send Variables: GET and a target of the user's own, cut at 500 characters;
Copy SWF File to Internet: a movie picked or made, its upload list read
back through the clipboard; a scroll pane's content file browsed for in each
version's content dialog, a new page's defaults, its HTML text and a movie's frame size; the menu's property window in the Advanced style,
with its effect and behaviour rows).

Usage: drive_retired_dialogs.py PELLWICK XVFB_DIR WORK_DIR SOURCE_DIR
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
import window_driver as wd  # noqa: E402

PELLWICK, XVFB_DIR, WORK, SOURCE = sys.argv[1:5]
CONFIG = start(PELLWICK, XVFB_DIR, WORK, tools=[("xclip", "xclip")])
DATA = os.path.join(SOURCE, "tests", "data")
# The pictures and media the component document names, beside its copies.
for folder in ("pics", "media"):
    shutil.copytree(os.path.join(DATA, "document", folder), os.path.join(WORK, folder))


def derived(source, name, versions=(), swf_version=None):
    """A copy of a fixture document with some components given another
    version ({definition name: $cv$ value}) and the movie another player
    version."""
    with open(source, encoding="latin-1", newline="") as f:
        text = f.read()
    for definition, version in versions:
        at = text.index(f"$n$\r\n{definition}\r\n")
        cv = text.index("$cv$\r\n", at)
        end = text.index("\r\n", cv + 6)
        text = text[:cv + 6] + str(version) + text[end:]
    if swf_version is not None:
        text = re.sub(r"\$fv\$\r\n-?\d+\r\n", f"$fv$\r\n{swf_version}\r\n", text, count=1)
    path = os.path.join(WORK, name)
    with open(path, "w", encoding="latin-1", newline="") as f:
        f.write(text)
    return path


def saved_text(path):
    with open(path, encoding="latin-1") as f:
        return f.read()


class Opened:
    """`pellwick dialog ID --show` on a document, saved to OUT when it ends."""

    def __init__(self, dialog, title, document, select=(), name=None, note=None):
        self.saved = os.path.join(WORK, f"{name or dialog}-saved.zev")
        if os.path.exists(self.saved):
            os.remove(self.saved)
        args = ["dialog", str(dialog), "--show", "--doc", document, "--save", self.saved]
        for each in select:
            args += ["--select", each]
        self.program = Program(*args)
        self.title = title
        if note:
            check(answer_message(note, f"dialog {dialog} first shows its note") is not None,
                  f"dialog {dialog} first shows {note[:40]!r}...")
        self.node = tree_window(title, 60, what=f"dialog {dialog} shows {title!r}")
        if self.node is None:
            self.program.process.kill()
            print(self.program.end()[1][-2000:])
            sys.exit(1)
        settle()

    def control(self, window_title=None, **criteria):
        node = tree_window(window_title or self.title, 20)
        return find_node(node, **criteria) if node else None

    def click(self, control, window_title=None):
        node = self.control(window_title, id=control)
        if check(node is not None, f"{window_title or self.title} has control {control}"):
            click_node(node)
            settle()

    def end(self):
        """The dialog's printed result, once the program has ended; the saved document's text."""
        import json
        code, err = self.program.end()
        check(code == 0, f"pellwick dialog ends with 0 ({code}) {err.strip()[-600:]}")
        try:
            result = json.loads(self.program.out)
        except ValueError:
            result = {}
        text = saved_text(self.saved) if os.path.exists(self.saved) else ""
        check(bool(text), f"the document is saved to {os.path.basename(self.saved)}")
        return result, text


def choose_list_row(window_title, list_id, label):
    """A click on the row of a list box (or list control) that reads `label`."""
    node = wd.wait_for(lambda tree: next((r for w in tree["windows"] if w["title"] == window_title
                                          for l in find_nodes(w, id=list_id) for r in l.get("rows", [])
                                          if r.get("label", "").strip() == label), None), 20,
                       what=f"{window_title} lists {label!r}")
    if node:
        click_node(node)
        settle()
    return node


def retype_control(window_title, control, text):
    node = find_node(tree_window(window_title, 20), id=control)
    if check(node is not None, f"{window_title} has the edit {control}"):
        retype(node, text)


def press(window_title, control):
    node = find_node(tree_window(window_title, 20), id=control)
    if check(node is not None, f"{window_title} has the button {control}"):
        click_node(node)
        settle()


def value_after(text, name, tag):
    """The value line of the first `tag` after the definition named `name`."""
    at = text.find(f"$n$\n{name}\n")
    at = text.find(f"{tag}\n", at) if at >= 0 else -1
    return text[at + len(tag) + 1:].split("\n", 1)[0] if at >= 0 else None


COMPONENTS = os.path.join(DATA, "document", "every-component.zev")
LIBRARY = os.path.join(DATA, "window", "library.zev")
PANE = "Symbol Library (Action Script 1.0)"
PANE_AS3 = "Symbol Library (Action Script 3.0)"

# --- 4294 Set Dynamic Text (a button's): the movie's text field offered and taken, the text typed.
FIELDS = os.path.join(DATA, "as3doc", "timeline8.zev")
settext = Opened(4294, "Set Dynamic Text", FIELDS)
objects = settext.control(id=1404) or {}
rows = [(r.get("label"), r.get("selected")) for r in objects.get("rows", [])]
check(rows == [("label", True)], f"the Object list offers the movie's text field, taken at once ({rows})")
retype_control("Set Dynamic Text", 1403, "Hello")
press("Set Dynamic Text", 1)
result, _ = settext.end()
texts = {c.get("id"): c.get("text") for c in result.get("controls", [])}
check(result.get("class") == "CBtnSetDynamicTextDlg" and result.get("result") == 1 and texts.get(1403) == "Hello",
      f"OK ends the dialog with the text typed ({result.get('class')}, {result.get('result')}, {texts.get(1403)!r})")

# --- 4297 Send Variables: "GET" picked and a target window of the user's
# own, typing stopped at 500 characters.
sendvars = Opened(4297, "Send Variables", FIELDS, name="4297")
node = tree_window("Send Variables", 5)
offered = [[r["label"] for r in (find_node(node, id=i) or {}).get("rows", [])] for i in (1194, 1406)]
check(offered == [["", "_self", "_blank", "_parent", "_top"], ["POST", "GET"]],
      f"the targets and the methods offered ({offered})")
sendvars.click(1406)
method = wd.wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                     for r in n.get("rows", []) if r["label"] == "GET"), None), 10,
                     what="Send using drops down with GET")
if method:
    click_node(method)
    settle()
target = "frame" * 101
click_node(sendvars.control(id=1194))
settle()
xdotool("key", "ctrl+a", "BackSpace")
xdotool("type", "--delay", "2", target)
settle()
typed = (sendvars.control(id=1194) or {}).get("text", "")
check(typed == target[:500], f"the target takes its first 500 characters ({len(typed)})")
sendvars.click(1)
result, _ = sendvars.end()
shown = {c.get("id"): c.get("text") for c in result.get("controls", [])}
check(result.get("class") == "CSendVariablesDlg" and result.get("result") == 1 and shown.get(1406) == "GET" and
      shown.get(1194) == target[:500],
      f"OK ends it with GET and the target typed ({result.get('class')}, {shown.get(1406)}, {len(shown.get(1194) or '')})")

# --- 4696 Media Player Skins: a version 8 media player takes the style chosen.
movie8 = derived(COMPONENTS, "player8.zev", [("player", 1)])
check("Graphite" not in saved_text(movie8), "the player starts with another style")
skins = Opened(4696, "Media Player Skins", movie8, ["player"])
choose_list_row("Media Player Skins", 1698, "Graphite")
skins.click(1)
result, text = skins.end()
check(result.get("class") == "CMediaPlayerSkinsDlg", f"the media player's style dialog ({result.get('class')})")
check("Graphite" in text, "the saved player has the style chosen")

# The ActionScript 3 movie: its push button and scroll pane of version 9.
movie9 = derived(COMPONENTS, "components9.zev", [("okButton", 2), ("pane", 2)], swf_version=9)

# --- 4536 Content File for Scroll Pane: the oldest scroll pane's one file, browsed for.
PANE_FILE = "Content File for Scroll Pane"
photo = os.path.join(WORK, "Photo.JPG")
shutil.copy(os.path.join(DATA, "document", "pics", "slide.jpg"), photo)


def pick_file(title, path, what):
    if check(tree_window(title, 20) is not None, what):
        settle()
        xdotool("type", "--delay", "5", path)
        xdotool("key", "Return")
        check(window_gone(title, 10), f"{title} takes the typed file")


def control_text(title, id, want):
    return wd.wait_for(lambda t: (find_node(tree_window(title, 1) or {}, id=id) or {}).get("text") == want, 10)


spf = Opened(4536, PANE_FILE, COMPONENTS, ["pane"])
check((spf.control(id=1155) or {}).get("tip") == "Select Image", "its browse button's tip is Select Image")
spf.click(1155)
chooser = tree_window("Content Pane Image", 20)
kinds = [r["label"] for n in find_nodes(chooser, **{"class": "ComboBox"}) for r in n.get("rows", [])] if chooser else []
check(kinds == ["JPG (JPEG)", "Flash Movie (*.swf)"], f"the picture's file kinds are JPG and SWF ({kinds})")
pick_file("Content Pane Image", photo, "the browse button asks for the picture, titled Content Pane Image")
check(control_text(PANE_FILE, 1154, "Photo.JPG") is not None,
      f"the file box shows the name without its folder ({(spf.control(id=1154) or {}).get('text')!r})")
spf.click(1)
result, text = spf.end()
check("$ip$\nPhoto.JPG\n" in text, "the saved pane shows Photo.JPG")

# --- 4641 Content: a version 8 scroll pane's first page, a file chosen for it.
movie8pane = derived(COMPONENTS, "pane8.zev", [("pane", 1)])
content = Opened(4641, "Content", movie8pane, ["pane"])
node = tree_window("Content", 5)
shown = [(find_node(node, id=i) or {}).get(k) for i, k in ((1925, "checked"), (1918, "text"), (1915, "checked"),
                                                           (1845, "text"), (1743, "enabled"), (1845, "enabled"))]
check(shown == [True, "Hello\r\nworld", False, "1", False, False],
      f"the page's text, 1 second, no transition: both lists off ({shown})")
offered = [[r["label"] for r in (find_node(node, id=i) or {}).get("rows", [])] for i in (1743, 1845)]
check(offered == [["Cross fade", "Dissolve", "left to right", "Top to bottom"], ["1", "2", "3", "4", "5"]],
      f"the transitions and the durations offered ({offered})")
# Its help button shows the content page's help.
content.click(1674)
page = wd.wait_for(lambda t: next((n["page"] for w in t["windows"] if w["title"] == "Help" and w["visible"]
                                   for n in find_nodes(w) if n.get("page") and n["page"]["title"]), None), 30,
                   "the help button opens the help window")
check(page is not None and os.path.basename(page["url"]) == "content.htm", f"its help is content.htm ({page})")
xdotool("key", "Escape")
check(window_gone("Help", 10), "Escape closes the help window")
content.click(1923)  # "File"
enabled = {i: (content.control(id=i) or {}).get("enabled") for i in (1766, 1919, 1918, 1922)}
check(enabled == {1766: True, 1919: False, 1918: False, 1922: False},
      f"File enables the browse button alone ({enabled})")
content.click(1766)
pick_file("Open", photo, "the browse button asks for the file")
check(control_text("Content", 1634, "Photo.JPG") is not None, "the file box shows the file's name")
content.click(1)
result, text = content.end()
kind = value_after(text, "pane", "$ct$")
size = (value_after(text, "pane", "$wd$"), value_after(text, "pane", "$ht$"))
check(kind == "4" and size == ("0", "0"),
      f"a picture's page is a graphic file, its extension in capitals, no movie size ({kind!r}, {size})")

# A new page: the pane's page taken away, the dialog opens on the page's
# defaults; HTML text typed is kept as an HTML page.
with open(movie8pane, encoding="latin-1", newline="") as f:
    paged = f.read()
at_page = paged.index("$cp$\r\n", paged.index("$n$\r\npane\r\n"))
blank = os.path.join(WORK, "pane8-new.zev")
with open(blank, "w", encoding="latin-1", newline="") as f:
    f.write(paged[:at_page] + paged[paged.index("$txe$\r\n", at_page) + 7:])
content = Opened(4641, "Content", blank, ["pane"], name="4641-new")
node = tree_window("Content", 5)
shown = [(find_node(node, id=i) or {}).get(k) for i, k in ((1925, "checked"), (1918, "text"), (1915, "checked"),
                                                           (1743, "text"), (1845, "text"))]
check(shown == [True, "", True, "Cross fade", "3"],
      f"a new page: its text, empty, with a cross fade of 3 seconds ({shown})")
content.click(1922)  # "Html"
retype_control("Content", 1918, "<b>Hi</b>")
content.click(1)
result, text = content.end()
check([value_after(text, "pane", tag) for tag in ("$ct$", "$txm$", "$du$")] == ["1", "<b>Hi</b>", "3"],
      f"the new page is HTML text of 3 seconds ({[value_after(text, 'pane', t) for t in ('$ct$', '$txm$', '$du$')]})")

# A movie chosen for the page gives it the movie's frame size.
movie = os.path.join(WORK, "Clip.swf")
shutil.copy(os.path.join(DATA, "as3doc", "timeline8.swf"), movie)
content = Opened(4641, "Content", movie8pane, ["pane"], name="4641-movie")
content.click(1923)  # "File"
content.click(1766)
pick_file("Open", movie, "the browse button asks for the movie")
check(control_text("Content", 1634, "Clip.swf") is not None, "the file box shows the movie's name")
content.click(1)
result, text = content.end()
page = [value_after(text, "pane", tag) for tag in ("$ct$", "$wd$", "$ht$")]
check(page == ["4", "550", "300"], f"a movie's page is a graphic file of the movie's 550 x 300 ({page})")

# --- 4741 Content Pane: an ActionScript 3 scroll pane shows the text typed.
content = Opened(4741, "Content Pane", movie9, ["pane"])
hidden = [i for i in (1924, 1919, 1915, 1743, 1845) if (content.control(id=i) or {}).get("visible", False)]
check(not hidden, f"Content Pane offers no link name and no transition ({hidden} shown)")
content.click(1925)  # "Text or html"
retype_control("Content Pane", 1918, "Hello pane")
content.click(1)
result, text = content.end()
check(result.get("class") == "CSetContentDlg", f"the content pane's dialog ({result.get('class')})")
check("Hello pane" in text, "the saved pane's page holds the text")

# --- 4791 Change Component Skins over Entire Movie: the push buttons take Slate.
CHANGE = "Change Component Skins over Entire Movie"
change = Opened(4791, CHANGE, movie9)
choose_list_row(CHANGE, 30115, "LabelButton")
change.click(1811)  # Edit
PICKER = "AS3 Component Skins for LabelButton"
if check(tree_window(PICKER, 20) is not None, "Edit opens the skin picker for the push buttons"):
    choose_list_row(PICKER, 1698, "Slate")
    press(PICKER, 1)
    # Slate needs a later player: Yes raises the movie's version.
    asked = wd.wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and any(
        n.get("text", "").startswith("The selected skin requires a higher Flash version") for n in find_nodes(w))),
                                       None), 20, what="the later player is asked for")
    if asked:
        click_node(find_node(asked, id=6))  # Yes
        settle()
    check(window_gone(PICKER, 10), "OK closes the picker")
check(close_by_caption(CHANGE), "the close box ends the movie-wide change")
result, text = change.end()
check(result.get("class") == "CChangeSkinDlg", f"the movie-wide skin dialog ({result.get('class')})")
check(value_after(text, "okButton", "$sk9$") == "Slate", "the saved push button has the Slate skin")

# --- 4383 Web Interfaces: Add inserts the chosen interface into the movie.
interfaces = os.path.join(WORK, "web interfaces")
os.makedirs(interfaces)
shutil.copy(os.path.join(DATA, "window", "middle-square.zev"), os.path.join(interfaces, "Menu.zev"))
shutil.copy(os.path.join(DATA, "as3doc", "timeline8.swf"), os.path.join(interfaces, "Menu.swf"))
registry = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(registry) as f:
    settings = f.read()
with open(registry, "w") as f:
    f.write(settings.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             '"bDontAskSkillLevel"=dword:00000001\n"Last Version"="7.0"\n'
                             f'"Web Interfaces Path"="{interfaces}"\n'))
# An ActionScript 3 document is first told that the interfaces' scripts are ActionScript 1.
as3 = os.path.join(DATA, "as3doc", "timeline9.zev")
check("Shape 1" not in saved_text(as3), "the movie starts without the interface's shape")
web = Opened(4383, "Web Interfaces", as3,
             note="The export setting is currently set for Flash 9. Most of the Web Interfaces have some action "
                  "scripting which is AS1 based. It may or may not work correctly when the movie is exported as "
                  "Flash 9. \r\nYou can either try to reduce the export to Flash 8 or modify the action scripting "
                  "in the web interface so it is AS3 compatible.")
choose_list_row("Web Interfaces", 1765, "Menu")
web.click(1217)  # Add
result, text = web.end()
check(result.get("class") == "CWebInterfacesDlg" and result.get("result") == 1217,
      f"the web interfaces dialog ends with Add ({result.get('class')}, {result.get('result')})")
check("Shape 1" in text, "the saved movie holds the interface's shape")


def key_frames(document):
    import json
    import subprocess
    run = subprocess.run([PELLWICK, "info", document], env=ENV, capture_output=True, text=True, timeout=60)
    return json.loads(run.stdout).get("keyFrames") if run.returncode == 0 else run.stderr[-300:]


# Add merges the interface's two key frames into the movie's three from the first on.
check(key_frames(web.saved) == key_frames(as3) == 3,
      f"Add merges the interface into the key frames the movie has ({key_frames(web.saved)})")


# --- the symbol library window and its pages.
def library_change(dialog, document, title, page_row, row, command, naming, name_edit, name, tag):
    """The library opened on a page, a row chosen, a naming command used,
    the window closed; the saved document's `tag` of the entry."""
    opened = Opened(dialog, title, document, name=f"{dialog}-{name}")
    if page_row is not None:
        choose_list_row(title, 30310, page_row)
    if row is not None:
        choose_list_row(title, 1815, row)
    opened.click(command)
    if check(tree_window(naming, 20) is not None, f"{command} opens {naming!r}"):
        retype_control(naming, name_edit, name)
        press(naming, 1)
        check(window_gone(naming, 10), f"OK closes {naming!r}")
    press(title, 2)  # Close
    result, text = opened.end()
    return result, text


result, text = library_change(4598, LIBRARY, PANE, None, "Hero", 1814, "Description of Symbol", 1646, "Hero two",
                              "$des$")
check(result.get("class") == "CSymbolLibraryAS1", f"the library window ({result.get('class')})")
check("Hero two" in text, "Describe renames the saved clip")
result, text = library_change(8603, LIBRARY, PANE, "Movie clips", "Hero", 1816, "Symbol Linkage ID", 1646, "heroLink",
                              "$lnk$")
check(result.get("class") == "CMovieClipsLibraryPage", f"the movie clips page ({result.get('class')})")
check("heroLink" in text, "Linkage ID names the saved clip")
result, text = library_change(8626, LIBRARY, PANE, "Buttons", "Press", 1816, "Symbol Linkage ID", 1646, "pressLink",
                              "$lnk$")
check(result.get("class") == "CButtonsLibraryPage", f"the buttons page ({result.get('class')})")
check("pressLink" in text, "Linkage ID names the saved button")


def placed(text):
    """How many records the key frames place, in all."""
    return sum(int(n) for n in re.findall(r"\$nsh\$\n(\d+)\n", text))


# --- 8627 the components page: Add to Movie places the component chosen.
opened = Opened(8627, PANE, movie8, name="8627-add")
choose_list_row(PANE, 30310, "Components")
rows = wd.wait_for(lambda t: next((l.get("rows") for w in t["windows"] if w["title"] == PANE
                                   for l in find_nodes(w, id=1815) if l.get("rows")), None), 20,
                   what="the components page lists the library's components")
if rows:
    click_node(rows[0])
    settle()
opened.click(1810)  # Add to Movie
press(PANE, 2)
result, text = opened.end()
check(result.get("class") == "CComponentsLibraryPage", f"the components page ({result.get('class')})")
check(placed(text) == placed(saved_text(movie8)) + 1, f"the saved movie places one more object ({placed(text)})")


def choose_file(title, path):
    """The file dialog of that title given a file by its name box and Open."""
    if check(tree_window(title, 20) is not None, f"{title!r} asks for a file"):
        retype_control(title, 1152, path)
        press(title, 1)
        check(window_gone(title, 10), f"Open takes {os.path.basename(path)}")


def name_class(name):
    """The class-details dialog the new library item asks in, given a class name."""
    if check(tree_window("Class Name", 20) is not None, "the new item asks for its class name"):
        retype_control("Class Name", 30042, name)
        press("Class Name", 1)
        check(window_gone("Class Name", 10), "OK closes the class details")


# --- 28633 the bitmaps page and 28631 the binaries page of an ActionScript 3
# movie: New takes a file into the library under a class name.
picture = os.path.join(DATA, "document", "picture-fill.png")
for dialog, kind, chooser, name in ((28633, "Bitmaps", "Import Image Graphic", "Backdrop"),
                                    (28631, "Binaries", "Open", "Blob")):
    opened = Opened(dialog, PANE_AS3, movie9, name=f"{dialog}-new")
    choose_list_row(PANE_AS3, 30310, kind)
    opened.click(1902)  # New
    choose_file(chooser, picture)
    name_class(name)
    press(PANE_AS3, 2)
    result, text = opened.end()
    check(result.get("class") == f"C{kind}LibraryPage", f"the {kind.lower()} page ({result.get('class')})")
    check(name in text and "picture-fill.png" in text, f"the saved library holds the file as class {name}")

# --- 28635 the fonts page: New adds the face chosen under a name.
opened = Opened(28635, PANE_AS3, movie9, name="28635-new")
choose_list_row(PANE_AS3, 30310, "Fonts")
opened.click(1902)  # New
ADD_FONT = "Add Font"
if check(tree_window(ADD_FONT, 20) is not None, "New on the fonts page opens Add Font"):
    press(ADD_FONT, 1)
    check(window_gone(ADD_FONT, 20), "OK takes the face shown")
name_class("Headline")
press(PANE_AS3, 2)
result, text = opened.end()
check(result.get("class") == "CFontsLibraryPage", f"the fonts page ({result.get('class')})")
check("Headline" in text, "the saved library holds the font under its name")

# --- 234 Movie > Background Image...: a picture chosen by "..." is
# centred on the stage and saved with the movie, a JPEG quality above 95
# kept as 95; Clear takes it away again.
def background(text, tags=("$jpeg$", "$xi$", "$yi$")):
    return {tag: text.split(f"{tag}\n", 1)[1].split("\n", 1)[0] if f"{tag}\n" in text else None
            for tag in tags}


backdrop = os.path.join(WORK, "backdrop.zev")
shutil.copy(os.path.join(DATA, "window", "steps.zev"), backdrop)
shutil.copy(picture, os.path.join(WORK, "picture-fill.png"))
opened = Opened(234, "Background Image", backdrop, name="234-chosen")
shown = [(opened.control(id=i) or {}).get("text") for i in (1125, 1126)]
check(shown == ["0", "0"], f"without a picture the positions show 0 and 0 ({shown})")
opened.click(1141)
choose_file("Import Image Graphic", os.path.join(WORK, "picture-fill.png"))
# The keyboard is back in the dialog: Tab walks on from "...".
xdotool("key", "Tab")
focused = wd.wait_for(lambda t: next((n.get("id") for n in find_nodes(tree_window("Background Image") or {})
                                      if n.get("focused")), None), 10)
check(focused not in (None, 1141), f"after the chooser Tab moves the dialog's focus on ({focused})")
quality = opened.control(id=1145)
if check(quality is not None, "the dialog has its JPEG quality box"):
    # A click on its text drops no list; its arrow drops it and folds it
    # again, the box keeping the focus.
    click_node(quality)
    settle()
    check(find_node(wd.read_tree(), **{"class": "ComboLBox", "visible": True}) is None,
          "a click on the quality box's text drops no list")
    x, y, w, h = quality["rect"]
    for _ in range(2):
        xdotool("mousemove", str(x + w - 6), str(y + h // 2), "click", "1")
        settle()
    xdotool("key", "ctrl+a")
    xdotool("type", "120")
    check(wd.wait_for(lambda t: (opened.control(id=1145) or {}).get("text") == "120", 10) is not None,
          f"the quality box takes 120 ({(opened.control(id=1145) or {}).get('text')})")
press("Background Image", 1)
result, text = opened.end()
check(background(text, ("$q$",)) == {"$q$": "95"}, f"a quality of 120 is kept as 95 ({background(text, ('$q$',))})")
# 40 by 30: (638 - 40) / 2 - 15 and (406 - 30) / 2 + 1, less the stage's line.
check(background(text) == {"$jpeg$": "picture-fill.png", "$xi$": "284", "$yi$": "189"},
      f"OK keeps the picture, relative and centred ({background(text)})")
opened = Opened(234, "Background Image", opened.saved, name="234-cleared")
check((opened.control(id=1140) or {}).get("text") == "picture-fill.png", "the dialog opens on the saved picture")
opened.click(101)
press("Background Image", 1)
result, text = opened.end()
check(background(text) == {"$jpeg$": "", "$xi$": "0", "$yi$": "-1"},
      f"Clear and OK take the picture away ({background(text)})")
# A picture whose header is sound and whose data is not is told as damaged
# and not kept.
damaged = os.path.join(WORK, "damaged.png")
with open(picture, "rb") as f:
    head = f.read()
junk = b"IDATgarbage!!"
with open(damaged, "wb") as f:
    f.write(head[:head.index(b"IDAT") - 4] + struct.pack(">I", 9) + junk + struct.pack(">I", zlib.crc32(junk))
            + bytes.fromhex("0000000049454e44ae426082"))
opened = Opened(234, "Background Image", backdrop, name="234-damaged")
opened.click(1141)
choose_file("Import Image Graphic", damaged)
check(answer_message("File is damaged. An identifiable header was encountered but the actual data does not match "
                     "the expected file structure for the format associated with that header.",
                     "the damaged picture is told") is not None, "a damaged picture is told as damaged")
press("Background Image", 1)
result, text = opened.end()
check(background(text, ("$jpeg$",)) == {"$jpeg$": ""}, f"the damaged picture is not kept ({background(text)})")

# --- 4441 a clip's notes: the lines typed are saved between "$dcm$" and
# "$dce$" (a line that reads "$dce$" itself with one "$" more) and the
# dialog opened on the saved document shows them again.
notes = os.path.join(WORK, "clip-notes.zev")
shutil.copy(os.path.join(DATA, "window", "moving-clip.zev"), notes)
opened = Opened(4441, "Documentation", notes, select=["mc1"], name="4441-typed")
edit = opened.control(**{"class": "Edit"})
if check(edit is not None, "the notes window has its edit box"):
    click_node(edit)
    settle()
    for i, line in enumerate(["first line", "$dce$", "last"]):
        if i:
            xdotool("key", "Return")
        xdotool("type", "--delay", "20", line)
    settle()
press("Documentation", 1)
result, text = opened.end()
check("$dcm$\nfirst line\n$$dce$\nlast\n$dce$\n$kp$\n" in text,
      f"OK saves the three lines as the clip's notes ({text[text.find('$dcm$'):][:50]!r})")
opened = Opened(4441, "Documentation", opened.saved, select=["mc1"], name="4441-again")
shown = (opened.control(**{"class": "Edit"}) or {}).get("text")
check(shown == "first line\r\n$dce$\r\nlast", f"the saved notes show again ({shown!r})")
press("Documentation", 2)
opened.end()

# --- 4436 a clip's parameters, by its Parameters row: a number stored
# beyond its maximum (150 over 100) shows the maximum.
beyond = os.path.join(WORK, "clip-parameters.zev")
with open(os.path.join(DATA, "window", "moving-clip.zev"), encoding="latin-1", newline="") as f:
    clip_text = f.read()
number = "\r\n".join(["$npm$", "$n$", "speed", "$h$", "", "$v$", "150", "$mn$", "", "$mx$", "100", ""])
with open(beyond, "w", encoding="latin-1", newline="") as f:
    f.write(clip_text.replace("$mci$\r\n0\r\n$mc$", "$mci$\r\n0\r\n" + number + "$mc$", 1))
opened = Opened(4436, "Movie Clip Parameters", beyond, select=["mc1"], name="4436-beyond")
rows = [(r["label"], r["value"]) for r in (opened.control(id=1645) or {}).get("rows", [])]
check(rows == [("speed", "100")], f"the stored 150 shows as the maximum 100 ({rows})")
# A new Number asks with empty limits and its row starts at 0.
press("Movie Clip Parameters", 1237)
kind = menu_row("Number", "add shows the kinds")
if kind:
    click_node(kind)
named = tree_window("Number Parameter", 10, "Number asks for its name and limits")
if named:
    limits = [(find_node(named, id=box) or {}).get("text") for box in (30323, 30324)]
    check(limits == ["", ""], f"the new number's limits are empty ({limits})")
    click_node(find_node(named, id=30321))
    xdotool("type", "size")
    click_node(find_node(named, id=1))
    window_gone("Number Parameter")
rows = [(r["label"], r["value"]) for r in (opened.control(id=1645) or {}).get("rows", [])]
check(rows == [("speed", "100"), ("size", "0")], f"the new number's row starts at 0 ({rows})")
press("Movie Clip Parameters", 2)
opened.end()

# --- 4349 a clip's event scripts: "add" offers "Action Script...", whose
# editor takes the script typed and adds it chosen; the editor cancelled
# adds nothing; "Del" on the first row leaves no row chosen. The clip
# keeps what is left, saved as its "$sas$" records.
ACTIONS, EDITOR = "Movie Clip Actions", "Action Script Editor"


def clip_scripts():
    rows = (find_node(tree_window(ACTIONS, 20) or {}, id=1235) or {}).get("rows", [])
    return [r["label"] for r in rows], [i for i, r in enumerate(rows) if r["selected"]]


def add_script(text):
    press(ACTIONS, 1237)
    entry = wd.menu_row("Action Script...", "add offers Action Script...")
    if not entry:
        return False
    click_node(entry)
    editor = tree_window(EDITOR, 20, "Action Script... opens the script editor")
    if editor is None:
        return False
    settle()
    if text is None:
        press(EDITOR, 2)
    else:
        xdotool("type", "--delay", "20", text)
        settle()
        press(EDITOR, 1)
    return window_gone(EDITOR, 10)


opened = Opened(4349, ACTIONS, os.path.join(DATA, "window", "moving-clip.zev"), select=["mc1"], name="4349-added")
before, chosen = clip_scripts()
check(before == [] and chosen == [] and not (opened.control(id=1236) or {}).get("enabled"),
      f"mc1 opens with no scripts, none chosen and Del off ({before}, {chosen})")
for text in ["onClipEvent(load) {trace(7);}", "onClipEvent(enterFrame) {stop();}"]:
    add_script(text)
rows, chosen = clip_scripts()
check(len(rows) == 2 and chosen == [1], f"two scripts added, the new one chosen ({rows}, {chosen})")
moves = [(opened.control(id=button) or {}).get("enabled") for button in (1238, 1239)]
check(moves == [True, False], f"on the last row up is on and down off ({moves})")
add_script(None)
check(clip_scripts()[0] == rows, f"the editor cancelled adds nothing ({clip_scripts()[0]})")
if rows:
    choose_list_row(ACTIONS, 1235, rows[0])
    press(ACTIONS, 1236)
rows, chosen = clip_scripts()
check(len(rows) == 1 and chosen == [], f"Del on the first row leaves one and none chosen ({rows}, {chosen})")
xdotool("key", "Escape")
result, text = opened.end()
scripts = re.findall(r"\$sas\$\n\$bad\$\n0\n\$cdm\$\n(.*?)\n\$cde\$", text)
check(scripts == ["onClipEvent(enterFrame) {stop();}"], f"the clip keeps the script left ({scripts})")

# --- 4305 a text field's scroll bar look: the slider width typed is saved
# in the field's "$swd$" line, and the dialog opened again shows it.
opened = Opened(4305, "Scroll Bar Details", FIELDS, select=["label"], name="4305-typed")
retype_control("Scroll Bar Details", 1418, "16")
press("Scroll Bar Details", 1)
result, text = opened.end()
check(value_after(text, "label", "$swd$") == "16", f"OK saves the slider width ({value_after(text, 'label', '$swd$')})")
opened = Opened(4305, "Scroll Bar Details", opened.saved, select=["label"], name="4305-again")
shown = (opened.control(id=1418) or {}).get("text")
check(shown == "16", f"the saved width shows again ({shown!r})")
press("Scroll Bar Details", 2)
opened.end()

# --- 4631 and 4632 a text field's embedded characters and leading: the
# digits chosen are saved as "$ef$" 8 (with the field's font), the leading
# picked as its "$le$".
opened = Opened(4631, "Embed Font Characters in SWF", FIELDS, select=["label"], name="4631-digits")
press("Embed Font Characters in SWF", 1300)
press("Embed Font Characters in SWF", 1905)
press("Embed Font Characters in SWF", 1)
result, text = opened.end()
check(value_after(text, "label", "$ef$") == "8" and value_after(text, "label", "$f$") == "0",
      f"OK saves the digits to embed and the font ({value_after(text, 'label', '$ef$')}, "
      f"{value_after(text, 'label', '$f$')})")
# The font keeps the outlines built for them: the blank and the ten digits.
check(text.count("\n$cp$\n") == 11, f"the font is saved with the 11 outlines embedded ({text.count(chr(10) + '$cp$' + chr(10))})")
opened = Opened(4632, "Dynamic Text Leading", FIELDS, select=["label"], name="4632-leading")
# The list has the focus: Down takes the next leading, 4.
xdotool("key", "Down")
settle()
press("Dynamic Text Leading", 1)
result, text = opened.end()
check(value_after(text, "label", "$le$") == "4", f"OK saves the leading ({value_after(text, 'label', '$le$')})")

# --- 4880 Copy SWF File to Internet: an existing movie (its extension in
# capitals) ends the upload list with the reminder of its media, a file of
# another kind is refused, each click of the box asks for the movie to write
# and exports it, Copy to Clipboard hands the list to another program, and
# the help shows its page.
HOST, HOST_TITLE = 4880, "Copy SWF File to Internet"
HSF_CREATE, HSF_PATH, HSF_BROWSE, HSF_LIST, HSF_COPY = 1342, 1333, 1334, 30049, 30050
hello = os.path.join(WORK, "hello.zev")
shutil.copy(os.path.join(SOURCE, "examples", "hello.zev"), hello)
opened = Opened(HOST, HOST_TITLE, hello, name="4880-host")
intro = (opened.control(id=30218) or {}).get("text", "")
check(intro.startswith("The first step is to create the swf file and copy the swf file and associated files to your "
                       "internet server. The iframe tag will point to the http address of this swf file (e.g., ") and
      intro.endswith("). In most cases, the domain where the swf file is hosted will be different than the domain of "
                     "the web page with the iframe. See Context Help (upper, right) for more explanation."),
      f"the instructions read as written ({intro[:50]!r}...)")


def host_field(ident):
    return (opened.control(id=ident) or {}).get("text", "")


existing = os.path.join(WORK, "Existing.SWF")
with open(existing, "wb") as f:
    f.write(b"FWS")
press(HOST_TITLE, HSF_BROWSE)
choose_file("Open", existing)
check(wd.wait_for(lambda t: host_field(HSF_PATH) == existing and host_field(HSF_LIST) ==
                  "Existing.SWF [ftp as binary]\r\nany media files not embedded in the swf", 10),
      f"a movie named in capitals is taken, its list ends with the reminder ({host_field(HSF_LIST)!r})")
press(HOST_TITLE, HSF_BROWSE)
choose_file("Open", hello)
check(answer_message("Not a swf file.", "a document is no movie") is not None and
      wd.wait_for(lambda t: host_field(HSF_PATH) == "", 10) is not None,
      "a file of another kind says so and empties the path")
made = os.path.join(WORK, "step1.swf")
for ticked, path in ((True, made), (False, None)):
    press(HOST_TITLE, HSF_CREATE)
    save = tree_window("Save As", 20, "the box asks where the movie goes")
    proposed = (find_node(save, id=1152) or {}).get("text") if save else None
    check(proposed == "hello", f"the box proposes the document's name ({proposed!r})")
    if path:
        retype_control("Save As", 1152, path)
        press("Save As", 1)
    else:
        press("Save As", 2)
    check(window_gone("Save As", 10), "the Save As dialog closes")
    check(bool((opened.control(id=HSF_CREATE) or {}).get("checked")) == ticked,
          f"the box shows {'ticked' if ticked else 'unticked'}")
with open(made, "rb") as f:
    head = f.read(3) if os.path.exists(made) else b""
listed = host_field(HSF_LIST)
check(head in (b"FWS", b"CWS") and host_field(HSF_PATH) == made and listed == "step1.swf [ftp as binary]\r\n  ",
      f"the movie is written and listed with its media, Cancel keeps it ({head!r}, {listed!r})")
press(HOST_TITLE, HSF_COPY)
check(answer_message("Copied to Windows clipboard successfully.", "Copy to Clipboard says so") is not None,
      "Copy to Clipboard tells that it copied")
read = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=ENV, capture_output=True,
                      timeout=20).stdout.decode("utf-8", "replace")
check(read == listed, f"xclip reads the upload list ({read!r})")
page = press_help(tree_window(HOST_TITLE), ("help", "Help", "?"))
check(page == "Copy and Paste to Existing Web Page", f"the help shows the page on adding code ({page!r})")
press(HOST_TITLE, 2)
check(window_gone(HOST_TITLE, 15), "Close ends the dialog")
opened.end()

# --- 328 in the Advanced style: the menu's window adds the Flash 10
# filters, and the ease and path rows, each also on its own page, enabled
# outside a button's timeline.
FULL_ROWS = {"All": ["Look", "Position/size", "Menu items", "Version", "Skin", "Font", "Menu item height", "Effects",
                     "Filters (Flash 10)", "Behavior", "Ease in/out", "Motion path"],
             "Effects": ["Filters (Flash 10)"], "Behavior": ["Ease in/out", "Motion path"]}
opened = Opened("properties-advanced", "Menu menu", COMPONENTS, ["menu"], name="menu-advanced")
for page, wanted in FULL_ROWS.items():
    tabs = find_node(property_window(read_tree()) or {}, **{"class": "SysTabControl32"})
    row = next((r for r in (tabs or {}).get("rows", []) if r["label"] == page), None)
    if check(row is not None, f"the menu's window has its {page} page"):
        click_node(row)
        settle()
    shown = wd.wait_for(lambda t: list(property_rows(t)) == wanted and not any(
        r.get("disabled") for r in property_rows(t).values()), 10)
    check(shown is not None, f"the menu's {page} page in the Advanced style: {wanted}, all enabled "
                             f"({[(k, bool(r.get('disabled'))) for k, r in property_rows(read_tree()).items()]})")
close_by_caption("Menu menu")
opened.end()

finish()
