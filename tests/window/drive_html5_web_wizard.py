#!/usr/bin/env python3
"""File > Export/Publish Movie > Integrate with Web Page Editor... on a real
X server, in the HTML5 key-frame style, on a saved document opened again.

Kompozer is chosen on the first page; the name page proposes the document's
name, which is typed over; an empty name and one without a letter are
refused with their messages. The
code page shows the head code naming the animation's script and the body
code with its canvas; Next reads Finish on the folder page, where Finish
without a folder keeps the wizard open with its message. Back returns to
the code page and Next to the folder page again. "..." opens the folder
chooser, where a folder of the home folder with a name outside ASCII is
picked by clicks in the tree, which shows it in its own letters: the page
shows it as the user knows it and writes the animation's files there at
once, as its list says in this system's separators; the head and body code
pasted into a page there play in Chromium as the player draws the first
frame; Finish ends the wizard.

Then As Html5 Code...: "..." asks in the play folder's window; a base folder
where a file stands in the way of the scripts' subfolder says "Couldn't
create subdirectory" and keeps the code shown; the base folder picked in its
chooser shows in the dialog and becomes the play folder; nothing named after
it appears beside the document or in the program's working folder. Play > Set
Play Directory... shows the folder picked in its chooser in its own letters,
and As Html5 Code... opened again shows it as its base and writes its code
there as ~test.html.
The HTML5 iframe dialog builds its code from the address and size Edit
takes, the two boxes change it, and Test opens it in the play folder.
Confirm Required Files on Internet... refuses http:// alone, opens the page's
address and lists each file under its folder (once, however often asked), opens
the chosen file's address, and says so of an address without a slash; the
HTML5 files put into the js subfolder are listed in it, with the note to test
the animation's .js file.
After Ctrl+N the wizard's name page proposes no name for the untitled document.

Usage: drive_html5_web_wizard.py PELLWICK XVFB_DIR WORK_DIR HELLO.zev
Exit 77 (skipped) when the X server, xdotool or node is missing.
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F401,F403
from window_driver import popups  # noqa: E402

PELLWICK, XVFB_DIR, WORK, HELLO, BOUNCE = sys.argv[1:6]
# The HTML5 files go into the subfolder js (its default name), the script
# into a file of its own.
start(PELLWICK, XVFB_DIR, WORK, tools=[("node", "nodejs")], settings={"nHtml5UseSubdir": 1, "bLoadJavascript": 1})
CLIENTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "clients")

TITLE = "Wizard for Adding to Web Page"
NEXT, BACK = 30311, 30312
KOMPOZER, NAME, HEAD_CODE, BODY_CODE, HEAD_GROUP, FILE_LIST = 30147, 30155, 1613, 30156, 30151, 30049
FOLDER, BROWSE, BASE_FOLDER, SUBFOLDER = 1333, 1334, 30157, 1333
CHOOSER, CHOOSER_TREE = "Browse For Folder", 14145
PLAY_TITLE, PLAY_FOLDER, PLAY_BROWSE = "Select Directory for Playing the Animation", 1400, 1401
NO_FOLDER = "You didn't select/create a temporary folder."

document = os.path.join(WORK, "hello.zev")
shutil.copy(HELLO, document)
# The folder chooser's tree starts at the home folder.
home = os.path.join(WORK, "home")
site, base, blocked, sheet = (os.path.join(home, name) for name in ("my site \u00e9", "base", "blocked", "sheet"))
for folder in (site, base, blocked, os.path.join(sheet, "bounce.css")):
    os.makedirs(folder)
# A file where the scripts' subfolder would go.
open(os.path.join(blocked, "js"), "w").close()
bouncing = os.path.join(WORK, "bounce.zev")
shutil.copy(BOUNCE, bouncing)
# Its square is filled with this picture.
shutil.copy(os.path.join(os.path.dirname(BOUNCE), "bounce-fill.png"), WORK)
ENV["HOME"] = home
OPENED = record_opened()
program, window = open_document(document)


def wizard():
    return tree_window(TITLE, what="the wizard shows")


def node_text(ident):
    node = wizard()
    return (find_node(node, id=ident, visible=True) or {}).get("text", "") if node else ""


def message_showing(text):
    tree = read_tree() or {"windows": []}
    return any(w["visible"] and any(text in n.get("text", "") for n in find_nodes(w)) for w in tree["windows"]
               if w["title"] == "Pellwick")


def press(ident):
    click_node(find_node(wizard(), id=ident))
    settle()


def tree_row(label, depth):
    chooser = tree_window(CHOOSER, timeout=5)
    tree = find_node(chooser, id=CHOOSER_TREE) if chooser else None
    return next((r for r in (tree or {}).get("rows", []) if r["label"] == label and r["value"] == str(depth)), None)


def pick_in_home(name):
    """In the shown folder chooser: the home folder's row clicked and opened
    with "+", its folder `name` clicked, then OK."""
    if not check(tree_window(CHOOSER, timeout=20) is not None, "... opens the folder chooser"):
        return False
    row = tree_row(os.path.basename(home), 0)
    if not check(row is not None, "the chooser's tree starts with the home folder"):
        return False
    click_node(row)
    settle()
    xdotool("key", "plus")
    settle()
    row = wait_for(lambda t: tree_row(name, 1), timeout=10, what=f"the home folder opens on {name}")
    if not row:
        return False
    click_node(row)
    settle()
    shot = find_window(CHOOSER, 5)
    if shot:
        screenshot(shot, f"chooser-{name}")
    click_node(find_node(tree_window(CHOOSER), id=1))
    return check(window_gone(CHOOSER, timeout=15), "OK closes the chooser")


def odd_names(folder):
    """Entries named with a backslash: a stored path taken for a name."""
    return [n for n in os.listdir(folder) if "\\" in n]


def open_wizard():
    """File > Export/Publish Movie > Integrate with Web Page Editor... by keys: the wizard's node, or None."""
    check(menu_command("File", "Export/Publish Movie"), "File > Export/Publish Movie opens")
    entry = "Integrate with Web Page Editor..."
    submenu = next((p for p in popups() if entry in menu_labels(p)), None)
    if check(submenu is not None, f"Export/Publish Movie offers {entry}"):
        for _ in range(len(submenu["rows"]) + 2):
            menu = next((p for p in popups() if entry in menu_labels(p)), None)
            if menu and any(r["label"] == entry and r["selected"] for r in menu["rows"]):
                break
            xdotool("key", "Down")
            settle()
        xdotool("key", "Return")
    return tree_window(TITLE, timeout=60, what="the wizard opens")


def to_name_page():
    """The wizard opened, Kompozer chosen and Next: the name box, or None."""
    node = open_wizard()
    if node is None:
        return None
    click_node(find_node(node, id=KOMPOZER))
    settle()
    press(NEXT)
    return wait_for(lambda t: find_node(wizard(), id=NAME, visible=True), what="the name page shows")


def told_not_created(path, what):
    """A file that cannot be made: a box with its path and the reason, then
    one saying "Could not create the file", each answered."""
    said = wait_for(lambda t: next((n["text"] for w in t["windows"] if w["visible"] for n in find_nodes(w)
                                    if str(n.get("text", "")).startswith(path + ": ")), None), what=what)
    if said:
        xdotool("key", "Return")
        settle()
        check(answer_message("Could not create the file", "then that the file could not be made") is not None,
              "the second box says Could not create the file")


node = open_wizard()
if node is None:
    close_without_saving(program, window)
    finish()
check(not find_node(node, id=BACK)["enabled"], "the first page offers no Back")
click_node(find_node(node, id=KOMPOZER))
settle()
press(NEXT)
name = wait_for(lambda t: find_node(wizard(), id=NAME, visible=True), what="the name page shows")
check(name is not None and name.get("text") == "hello", f"the name page proposes the document's name ({name})")
click_node(name)
xdotool("key", "ctrl+a", "BackSpace")
press(NEXT)
check(wait_for(lambda t: message_showing("Missing name of animation."), timeout=20) is not None,
      "an empty name is refused")
xdotool("key", "Return")
settle()
# A digit alone keeps nothing and would name the files ".js" and ".css".
click_node(find_node(wizard(), id=NAME, visible=True))
xdotool("type", "--delay", "20", "7!")
press(NEXT)
check(wait_for(lambda t: message_showing("The name of the animation must contain a letter"), timeout=20) is not None,
      "a name that keeps no character is refused")
xdotool("key", "Return")
settle()
click_node(find_node(wizard(), id=NAME, visible=True))
xdotool("key", "ctrl+a", "BackSpace")
xdotool("type", "--delay", "20", "Site Banner")
# The scripts in a subfolder of the folder picked.
click_node(find_node(wizard(), id=SUBFOLDER, visible=True))
xdotool("key", "ctrl+a")
xdotool("type", "--delay", "20", "js")
press(NEXT)
head = wait_for(lambda t: "SiteBanner.js" in node_text(HEAD_CODE), timeout=30, what="the head code shows")
check(head is not None, f"the head code names the animation's script ({node_text(HEAD_CODE)!r})")
check("<canvas" in node_text(BODY_CODE), "the body code holds the canvas")
head_code, body_code = node_text(HEAD_CODE), node_text(BODY_CODE)
check(node_text(HEAD_GROUP) == "3. Copy and paste this code between <head> and </head> tags *",
      f"the head code's caption is the editor's ({node_text(HEAD_GROUP)!r})")
shot = find_window(TITLE, 5)
if shot:
    screenshot(shot, "html5-web-wizard-code")
help_button = find_node(wizard(), id=1674, visible=True)
check(picture_pixels(screenshot("root", "code-page"), help_button, HELP_MARK) >= 12 and
      (help_button or {}).get("tip") == "Help",
      f"the code page's help button shows the help picture and the tip Help ({help_button})")
press(NEXT)
check(wait_for(lambda t: (find_node(wizard(), id=NEXT) or {}).get("text") == "Finish", timeout=20) is not None,
      "Next reads Finish on the folder page")
press(NEXT)
check(wait_for(lambda t: message_showing(NO_FOLDER), timeout=20) is not None, "Finish asks for a folder first")
xdotool("key", "Return")
settle()
check(showing(TITLE), "the wizard stays open without a folder")
press(BACK)
check(wait_for(lambda t: "SiteBanner.js" in node_text(HEAD_CODE), timeout=20) is not None,
      "Back returns to the code page")
press(NEXT)
wait_for(lambda t: find_node(wizard(), id=BROWSE, visible=True), timeout=20, what="Next shows the folder page again")
press(BROWSE)
check(plain_chooser(tree_window(CHOOSER, timeout=20)), "the folder page's chooser opens with no title and no folder chosen")
if pick_in_home(os.path.basename(site)):
    listed = wait_for(lambda t: node_text(FILE_LIST), timeout=60, what="the page lists the files it wrote")
    check(node_text(FOLDER) == site, f"the folder box shows the folder in its own letters ({node_text(FOLDER)!r})")
    names = (listed or "").replace("\r", "").split("\n")
    check(names[:1] == ["js/SiteBanner.js"], f"the list starts with the animation's script ({names[:3]})")
    missing = [n for n in names if not os.path.isfile(os.path.join(site, n))]
    check(names and not missing, f"every file listed, as this system names it, is in the folder picked "
                                 f"(missing: {missing})")
    with open(os.path.join(site, "js", "SiteBanner.js"), encoding="utf-8", errors="replace") as f:
        check("canvas" in f.read(), "the animation's script draws on its canvas")
    # The two pieces of code pasted into a page of that folder: Chromium
    # plays the animation as the player draws it.
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8", newline="") as f:
        f.write("<!DOCTYPE html>\n<html><head><title>Site</title>\n" + head_code + "\n</head><body>\n" + body_code +
                "\n</body></html>\n")
    shot = os.path.join(WORK, "pasted.png")
    report = chromium_plays(CLIENTS, site, "index.html", "window.MC && MC.root() && MC.root().stage",
                            [{"frame": 1, "screenshot": shot, "canvas": "#canvas1"}])
    check(report.get("ok") and not report.get("errors") and report["pages"] and not report["pages"][0]["errors"],
          f"Chromium plays the page the code was pasted into ({report.get('errors')} {report.get('pages')})")
    # The code carries no body tag here, so the page's own white stands
    # where the player shows the movie's background.
    info = json.loads(subprocess.run([PELLWICK, "info", document], env=ENV, capture_output=True, text=True,
                                     timeout=60).stdout or "{}")
    colour = info.get("background", 0)
    background = "#%02x%02x%02x" % (colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF)
    best = 0.0
    # The runner's first frame may be the movie's second.
    for frame in (movie_frame(document, 1), movie_frame(document, 2)):
        white = frame[:-4] + "-white.png"
        subprocess.run(["convert", frame, "-fill", "white", "-opaque", background, white], check=True, timeout=60)
        best = max(best, picture_psnr(shot, white) if os.path.exists(shot) else 0.0)
    check(best >= MOVIE_PSNR, f"Chromium shows the first frame as the player draws it ({best:.1f} dB)")
press(NEXT)
check(wait_for(lambda t: not showing(TITLE), timeout=20) is not None, "Finish ends the wizard")

# As Html5 Code...: the base folder picked becomes the document's play folder.
CODE_TITLE = "Copy/Paste Html5 Code"


def code_box(ident):
    return (find_node(tree_window(CODE_TITLE, 1) or {}, id=ident) or {}).get("text")


def base_folder_by_clicks(name):
    """The code dialog's "..." asks in the play folder's own window, whose
    "..." has the chooser: `name` of the home folder picked, then OK."""
    click_node(find_node(tree_window(CODE_TITLE), id=BROWSE))
    settle()
    asked = tree_window(PLAY_TITLE, timeout=20, what="... asks for the base folder as the play folder")
    if not asked:
        return False
    click_node(find_node(asked, id=PLAY_BROWSE))
    settle()
    if not pick_in_home(name):
        return False
    click_node(find_node(tree_window(PLAY_TITLE), id=1))
    return check(window_gone(PLAY_TITLE, timeout=15), "OK closes the play folder's window")


if menu_by_clicks("File", "Export/Publish Movie", "As Html5 Code..."):
    code = tree_window(CODE_TITLE, timeout=30, what="As Html5 Code... opens its dialog")
    if code and wait_for(lambda t: code_box(HEAD_CODE), timeout=30, what="the dialog shows the code"):
        # A base folder where a file takes the script folder's name: the
        # message alone, and the code shown stays.
        shown_code = code_box(HEAD_CODE)
        if base_folder_by_clicks("blocked"):
            check(answer_message("Couldn't create subdirectory", "the script folder that cannot be made is told")
                  is not None, "a base folder where js cannot be made says Couldn't create subdirectory")
            check(code_box(BASE_FOLDER) == blocked and code_box(HEAD_CODE) == shown_code and
                  not os.path.exists(os.path.join(blocked, "~test.html")),
                  f"the dialog shows that folder and keeps the code shown, writing nothing ({code_box(BASE_FOLDER)!r})")
        if base_folder_by_clicks("base"):
            shown = wait_for(lambda t: code_box(BASE_FOLDER) == base or None, timeout=20)
            check(shown is not None, "the dialog shows the base folder picked")
            # The scripts go into the subfolder js, made below the base
            # folder, the animation's own script first in the list.
            listed = wait_for(lambda t: (code_box(FILE_LIST) or "").split("\r\n"), timeout=20)
            code_text = code_box(HEAD_CODE) or ""
            check(listed and listed[0] == "js/hello.js" and os.path.isfile(os.path.join(base, "js", "hello.js"))
                  and 'src="js/hello.js"' in code_text,
                  f"the script is written to js below the base folder, loaded and listed first ({listed})")
        xdotool("key", "Escape")
        check(window_gone(CODE_TITLE, timeout=15), "Esc closes the dialog")

# Play > Set Play Directory...: the folder picked shows in its own letters;
# OK makes it the play folder the iframe's Test below writes in.
if menu_by_clicks("Play", "Set Play Directory..."):
    play = tree_window(PLAY_TITLE, timeout=20, what="Set Play Directory... asks for the folder")
    if play:
        click_node(find_node(play, id=PLAY_BROWSE))
        settle()
        if pick_in_home(os.path.basename(site)):
            shown = wait_for(lambda t: (find_node(tree_window(PLAY_TITLE, 1), id=PLAY_FOLDER) or {}).get("text")
                             == site or None, timeout=20)
            check(shown is not None, "the play folder's box shows the folder in its own letters "
                                     f"({(find_node(tree_window(PLAY_TITLE, 1), id=PLAY_FOLDER) or {}).get('text')!r})")
        click_node(find_node(tree_window(PLAY_TITLE), id=1))
        check(window_gone(PLAY_TITLE, timeout=15), "OK closes the play folder's window")
# As Html5 Code... again: that folder is its base, in its own letters, and
# the code shown is its page "~test.html".
if menu_by_clicks("File", "Export/Publish Movie", "As Html5 Code..."):
    wait_for(lambda t: code_box(BASE_FOLDER) == site or None, timeout=20)
    check(code_box(BASE_FOLDER) == site, f"As Html5 Code... shows the play folder as its base ({code_box(BASE_FOLDER)!r})")
    written = wait_for(lambda t: os.path.isfile(os.path.join(site, "~test.html")) or None, timeout=20)
    check(written, "the code is written as ~test.html in that folder")
    # Each line ends in one CR LF, the file in the writer's closing one.
    page_bytes = open(os.path.join(site, "~test.html"), "rb").read() if written else b""
    check(page_bytes.count(b"\r\n") > 3 and b"\r\r" not in page_bytes
          and page_bytes.count(b"\n") == page_bytes.count(b"\r\n") and page_bytes.endswith(b"\r\n"),
          f"~test.html ends its lines in CR LF, none doubled ({page_bytes[-40:]!r})")
    xdotool("key", "Escape")
    check(window_gone(CODE_TITLE, timeout=15), "Esc closes the dialog")

# The HTML5 page's iframe: a kind picked before any address builds code with
# an empty one; Edit's blank address is refused; the two boxes change the
# frame; Test writes the full example in the play folder.
FRAME, URL = "Create Iframe for Web Page", "http://example.test/page.html"
if menu_by_clicks("File", "Export/Publish Movie", "Add Html5 to Web Page with Iframe...",
                  "Step 2: Create Iframe Tag for Web Page") and tree_window(FRAME, what="the HTML5 iframe dialog opens"):
    def frame_code(test, what):
        return text_becomes(FRAME, 1613, test, what)

    click_node(find_node(tree_window(FRAME), id=1758))
    frame_code(lambda c: '<iframe src="" width="640" height="480" scrolling="no"' in c and c.endswith("</html>\r\n"),
               "a kind picked first builds the movie's frame with an empty address")
    shown = frame_address(FRAME, "Url for Html5 page", "")
    check(shown == ("http://", "640", "480"), f"Edit proposes http:// and the movie's size ({shown})")
    check(answer_message("Url for Html5 page is blank.", "a blank address is refused") is not None,
          "a blank address says Url for Html5 page is blank.")
    frame_code(lambda c: c == "", "a blank address empties the code")
    frame_address(FRAME, "Url for Html5 page", URL, ("800", "450"))
    plain = f'<iframe src="{URL}" width="800" height="450" scrolling="no" frameborder="0"></iframe>'
    click_node(find_node(tree_window(FRAME), id=1757))
    frame_code(lambda c: c == plain, "Iframe only gives the one frame")
    click_node(find_node(tree_window(FRAME), id=30241))
    frame_code(lambda c: c.startswith("<style>\r\n") and "\r\n width: 800px;\r\n" in c and c.endswith(plain),
               "Centered horizontally puts the style before the frame")
    click_node(find_node(tree_window(FRAME), id=30242))
    frame_code(lambda c: "max-width: 800px" in c and "padding-bottom: 56%" in c and URL in c and "#" not in c,
               "Responsive design, centred, fills the template")
    framed = (find_node(tree_window(FRAME), id=1613) or {}).get("text", "")
    click_node(find_node(tree_window(FRAME), id=30219))
    page, text = opened_page(OPENED, 1)
    check(page == os.path.join(site, "~test.html") and text.startswith("<!DOCTYPE html>\r\n") and
          framed in text and text.endswith("</html>\r\n\r\n"),
          f"Test opens the full example in the play folder ({page}, {text[-30:]!r})")
    # A page that cannot be written (a folder stands in its place): the
    # reason with the page's path, then "Could not create the file", and
    # nothing opened.
    os.remove(page)
    os.mkdir(page)
    click_node(find_node(tree_window(FRAME), id=30219))
    told_not_created(page, "Test in a read-only play folder says why, naming the page")
    os.rmdir(page)
    check(len(open(OPENED).read().splitlines()) == 1, "nothing is opened after the failure")
    title = press_help(tree_window(FRAME))
    check(title == "Iframe for Html5", f"the help button shows the HTML5 iframe's page ({title!r})")
    close_by_caption(FRAME)
# Confirm Required Files on Internet...: the page's address opened first, then
# each file's under the page's folder; nothing opened before an address.
CONFIRM, CONFIRM_URL, CONFIRM_PAGE, CONFIRM_LIST, CONFIRM_FILE = "Confirm Required Files on Internet", 1978, 30233, 1765, 30235
if menu_by_clicks("File", "Export/Publish Movie", "Confirm Required Files on Internet...") and \
        tree_window(CONFIRM, what="the confirm dialog opens"):
    def confirm_rows():
        return [r["label"] for r in (find_node(tree_window(CONFIRM, 5) or {}, id=CONFIRM_LIST) or {}).get("rows", [])]

    def opened_count():
        return len(opened_lines(OPENED))

    runs = opened_count()
    check((find_node(tree_window(CONFIRM), id=CONFIRM_URL) or {}).get("text") == "http://", "the address starts as http://")
    click_node(find_node(tree_window(CONFIRM), id=CONFIRM_PAGE))
    check(answer_message("Missing url", "http:// alone is refused") is not None and opened_count() == runs,
          "http:// alone says Missing url and opens nothing")
    click_node(find_node(tree_window(CONFIRM), id=CONFIRM_FILE))
    settle()
    check(opened_count() == runs and not confirm_rows(), "the file's Test Url with no list opens nothing")
    for address, folder in (("http://example.test/anim/page.html", "http://example.test/anim/"),
                            ("http://example.test/anim/", "http://example.test/anim/")):
        retype(find_node(tree_window(CONFIRM), id=CONFIRM_URL), "")
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", "--delay", "20", address)
        settle()
        count = len(confirm_rows())
        click_node(find_node(tree_window(CONFIRM), id=CONFIRM_PAGE))
        settle()
        page, _ = opened_page(OPENED, runs + 1)
        runs += 1
        rows = confirm_rows()
        check(page == address and rows and all(r.startswith(folder) and "\\" not in r for r in rows) and
              (count == 0 or len(rows) == count),
              f"Test Url opens {address} and lists the files under {folder}, once ({page!r}, {rows[:3]})")
        check(any(r.startswith(folder + "js/") for r in rows), f"the runtime files lie in its js folder ({rows[:3]})")
        note = (find_node(tree_window(CONFIRM), id=30240) or {}).get("text")
        check(note == "Also, test .js file with the name of the animation.", f"the note names the .js file ({note!r})")
    listed = confirm_rows()
    click_node(find_node(tree_window(CONFIRM), id=CONFIRM_LIST))
    xdotool("key", "Home")
    settle()
    click_node(find_node(tree_window(CONFIRM), id=CONFIRM_FILE))
    page, _ = opened_page(OPENED, runs + 1)
    check(listed and page == listed[0], f"the file's Test Url opens the chosen file's address ({page!r})")
    runs += 1
    retype(find_node(tree_window(CONFIRM), id=CONFIRM_URL), "")
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", "--delay", "20", "nowhere")
    settle()
    click_node(find_node(tree_window(CONFIRM), id=CONFIRM_PAGE))
    # Neither an address nor a file here: the browser is not started, and says so first.
    check(answer_message("The web browser could not be started for nowhere", "the opener's refusal") is not None,
          "an address that names nothing is refused by the opener")
    check(answer_message("Error in find '/' in url", "an address without a slash is said") is not None,
          "an address without a slash says Error in find '/' in url")
    check(opened_count() == runs and confirm_rows() == listed, "nothing is opened and the list stays")
    xdotool("key", "Escape")
    check(window_gone(CONFIRM, timeout=15), "Esc closes the confirm dialog")
# A document never saved proposes no name.
xdotool("key", "ctrl+n")
first = wait_for(lambda t: next((w["title"] for w in t["windows"] if w["visible"]
                                 and w["title"] in ("Pellwick", "Untitled - Pellwick")), None), 15)
if first == "Pellwick":
    # The question takes the keyboard a moment after it shows.
    settle(1.0)
    xdotool("key", "n")
window = program.wait_window("Untitled - Pellwick", timeout=15) or window
name = to_name_page()
if name is not None:
    check(name.get("text") == "", f"an untitled document proposes no name ({name})")
    xdotool("key", "Escape")
    check(window_gone(TITLE, timeout=15), "Escape closes the wizard")
# A movie with a CSS animation needs its style sheet: where a folder has the
# sheet's name, the folder page tells the sheet's path with the reason, then
# "Could not create the file", and lists and leaves nothing.
if menu_by_clicks("File", "Open...") and check(find_window("Open", timeout=15) is not None,
                                                "File > Open... asks for a file"):
    settle()
    xdotool("type", "--delay", "20", bouncing)
    xdotool("key", "Return")
window = program.wait_window("bounce.zev - Pellwick", timeout=30) or window
name = to_name_page()
if name is not None:
    check(name.get("text") == "bounce", f"the name page proposes the document's name ({name.get('text')!r})")
    click_node(find_node(wizard(), id=SUBFOLDER, visible=True))
    xdotool("key", "ctrl+a", "BackSpace")
    press(NEXT)
    wait_for(lambda t: "bounce.js" in node_text(HEAD_CODE) or None, timeout=30, what="the code page shows")
    press(NEXT)
    wait_for(lambda t: find_node(wizard(), id=BROWSE, visible=True), timeout=20, what="the folder page shows")
    press(BROWSE)
    if pick_in_home("sheet"):
        told_not_created(os.path.join(sheet, "bounce.css"), "a style sheet that cannot be written is told with its path")
        left = [f for _, _, files in os.walk(sheet) for f in files
                if f.startswith(("~", "bounce")) or f == "animate.min.css"]
        check(node_text(FILE_LIST) == "" and left == [],
              "nothing is listed, and neither the script, a scratch file, the sheet's effect file nor the picture "
              f"is left ({node_text(FILE_LIST)!r}, {left})")
    xdotool("key", "Escape")
    check(window_gone(TITLE, timeout=15), "Escape closes the wizard")
close_without_saving(program, window)
with open(os.path.join(WORK, "config", "pellwick", "registry.reg"), encoding="latin-1") as f:
    settings = f.read()
check(f'"PlayFolder"="{base}"' not in settings, "the base folder picked is the document's play folder, no setting")
check(not odd_names(WORK) and not odd_names(os.getcwd()) and not odd_names(home),
      "no folder named after a stored path appears beside the document or in the working folder")
finish()
