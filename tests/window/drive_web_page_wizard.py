#!/usr/bin/env python3
"""File > Export/Publish Movie > Add Flash Movie to Web Page (Wizard)... on a
real X server, used as a user uses it, on a saved document opened again.

In the wizards style the user says their HTML skills are good, their editor
is Dreamweaver and they own an FTP program: Next leads straight to the code
page (no tutorial). There "Create Flash movie" asks for the file in the Save
As dialog and shows the movie code; Back returns to the first page, where
poor skills with no editor lead to the generic page, and Next (good skills,
Dreamweaver) to the code page, which keeps the code; each FTP answer picks
the page after the code (FTP Basics, FTP Programs, the check-list). Expert Mode's chooser
opens the add-movie window on its first method. Next goes to the FTP check-list,
Finish ends the wizard. On the code page "..." refuses a file that is no
movie and takes the movie; the full and responsive kinds, the subfolder
typed, Test (with its note, and one folder up when the movie is not in the
subfolder named) and the page's help follow. The code page's Copy to Clipboard puts the code on
the desktop's clipboard; what another program (xclip) reads there, pasted
into the body of a blank page beside the movie and its embedding script,
plays the movie in Chromium (Ruffle web player). In the iframe tag dialog
Edit takes the movie's address and size (a blank one refused), each kind of
code follows them, a narrow frame gets no responsive example, and Test opens
~test.html with it after a note that "Don't show again" silences. Last, As
SWF (Flash Movie) and HTML Page... names both files, the movie in a
subfolder typed in other letters, copies its list, keeps the subfolder
typed through Options..., refuses OK without either, and exports.
Diagnose Web Page Problems... leads from each symptom to its advice, Back
keeping the choice. Made 500 pixels wide by Movie Width/Height..., the movie
gets no responsive example on the code page: the page says why and shows no
code.

Usage: drive_web_page_wizard.py PELLWICK XVFB_DIR WORK_DIR HELLO.zev RUFFLE_RUN.mjs SOURCE_DIR
Exit 77 (skipped) when the X server, xdotool or xclip is missing.
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F401,F403
from window_driver import popups  # noqa: E402

PELLWICK, XVFB_DIR, WORK, HELLO, RUFFLE_RUN, SOURCE = sys.argv[1:7]
CONFIG = start(PELLWICK, XVFB_DIR, WORK, tools=[("xclip", "xclip")])
# The wizards style, whose File menu offers the Flash movie's web pages.
registry = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(registry) as f:
    settings = f.read()
with open(registry, "w") as f:
    f.write(settings.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             '"bDontAskSkillLevel"=dword:00000001\n"nSkillLevel"=dword:0000030b\n'))

TITLE = "Add Flash Movie to Web Page"
CAPTION, BACK, NEXT, FINISH = 29466, 30312, 30311, 29468
HTML_GOOD, DREAMWEAVER, FTP_KNOWN = 1854, 1858, 1862
HTML_POOR, OTHER_EDITOR, PAGE_PATH, MOVIE_PATH = 1853, 1861, 1333, 1340
CREATE_SWF, SWF_PATH, CODE, UPLOAD, COPY_CODE = 1870, 1333, 1613, 30049, 1768
NAME_EDIT = 1152

site = os.path.join(WORK, "site")
shutil.rmtree(site, ignore_errors=True)
os.makedirs(site)
document = os.path.join(site, "hello.zev")
shutil.copy(HELLO, document)
movie = os.path.join(site, "movie.swf")
OPENED = record_opened()
program, window = open_document(document)


def wizard():
    return tree_window(TITLE, what="the wizard shows")


def caption():
    node = wizard()
    return (find_node(node, id=CAPTION) or {}).get("text") if node else None


def press(ident, expected):
    click_node(find_node(wizard(), id=ident))
    return wait_for(lambda t: caption() == expected, timeout=20, what=f"the wizard shows {expected}") is not None


def iframe_code():
    node = tree_window(IFRAME, 5)
    return (find_node(node, id=CODE) or {}).get("text", "") if node else ""


def code_becomes(test, what):
    return text_becomes(IFRAME, CODE, test, what)


def opens_so_far():
    return len(opened_lines(OPENED))


def page_code(test, what):
    return text_becomes(TITLE, CODE, test, what)


def browse_movie(path):
    """"..." and a file typed into the open dialog."""
    click_node(find_node(wizard(), id=1334))
    if tree_window("Open", what="... asks for a movie"):
        settle()
        xdotool("type", "--delay", "10", path)
        xdotool("key", "Return")
        settle()


def code_page_rows(code):
    """"..." with a file that is no movie and with the movie; the full and
    responsive kinds; the subfolder typed, followed a second later; Test
    with its note and the subfolder the movie is not in; the same folder
    again, which the code and the list follow; Options... with the loop on
    and off again; help. It ends on the movie code it started from."""
    notes = os.path.join(site, "notes.txt")
    with open(notes, "w") as f:
        f.write("no movie")
    browse_movie(notes)
    check(answer_message("Not a swf file.", "a file that is no movie is refused") is not None, "Not a swf file.")
    text_becomes(TITLE, SWF_PATH, lambda t: t == "", "the refused file empties the path")
    browse_movie(movie)
    text_becomes(TITLE, SWF_PATH, lambda t: t == movie, "... takes the movie picked")
    page_code(lambda c: c == code, "the movie picked gives the movie code again")
    click_node(find_node(wizard(), id=1758))
    page_code(lambda c: c.startswith("<!DOCTYPE html PUBLIC") and 'bgcolor="#cccccc"' in c and c.rstrip().endswith("</html>"),
              "Full HTML example gives the whole page on the movie's colour")
    click_node(find_node(wizard(), id=1300))
    page_code(lambda c: "exactFit" in c and "100%" in c and "max-width: 640px" in c and "(max-width: 390px)" in c,
              "Responsive design example scales the 640-pixel movie and gives way below 390 pixels")
    responsive = (find_node(wizard(), id=CODE) or {}).get("text", "")
    before = opens_so_far()
    click_node(find_node(wizard(), id=30219))
    note = tree_window("Responsive Flash Movie", what="Test of the responsive page explains it")
    check(note is not None and find_node(note, text="The following is one possible way to implement a responsive "
          "Flash movie. When the web browser appears, resize the browser window horizontally to see the Flash "
          "movie width change and then be replaced by non-Flash content.") is not None, "the note explains it")
    silence_note("Responsive Flash Movie", "the note shows")
    shown, text = opened_page(OPENED, before + 1)
    check(shown == os.path.join(site, "~test.html") and text == responsive + "\r\n" and
          os.path.exists(os.path.join(site, "swfobject.js")),
          f"Test opens ~test.html beside the movie with its script ({shown}, {text[-30:]!r})")
    # The movie in a subfolder it is not in: the code and list follow the
    # name typed; Test says so and writes the page one folder up.
    click_node(find_node(wizard(), id=30032))
    click_node(find_node(wizard(), id=30030))
    xdotool("type", "--delay", "30", "graphics")
    text_becomes(TITLE, UPLOAD, lambda t: "graphics" in t, "the upload list follows the subfolder typed")
    page_code(lambda c: "graphics/movie.swf" in c, "the code follows the subfolder typed")
    click_node(find_node(wizard(), id=30219))
    check(answer_message("There is an inconsistency which should be corrected. You indicated that the swf file is "
                         "contained in a sub-folder relative to the html file, yet that folder is not present in the "
                         "path you selected for the swf file.", "Test finds the movie outside its subfolder")
          is not None, "Test names the inconsistency")
    check(not showing("Responsive Flash Movie"), "the silenced note stays away")
    shown, _ = opened_page(OPENED, before + 2)
    check(shown == os.path.join(os.path.dirname(site), "~test.html"), f"the page goes one folder up ({shown})")
    listed = (find_node(wizard(), id=UPLOAD) or {}).get("text", "")
    click_node(find_node(wizard(), id=30031))
    page_code(lambda c: "graphics" not in c, "the same folder again rebuilds the code without the subfolder")
    # The list follows too, as the stand-alone dialog's does: left as it
    # was it would send the movie into a folder no longer used.
    after = (find_node(wizard(), id=30030).get("text"), (find_node(wizard(), id=UPLOAD) or {}).get("text", ""))
    check(after[0] == "" and "graphics" in listed and "graphics" not in after[1] and "movie.swf" in after[1],
          f"the subfolder is emptied and the upload list follows ({after})")
    click_node(find_node(wizard(), id=1757))
    page_code(lambda c: c == code, "Movie code only gives the movie code again")
    # Options...: the loop (off in this movie) turned on shows in the code at
    # once; off again it gives the code back.
    for loops in ("true", "false"):
        click_node(find_node(wizard(), id=1746))
        options = tree_window("Export Options -- HTML Settings", what="Options... opens the HTML settings")
        if not options:
            break
        click_node(find_node(options, text="Movie loops"))
        settle()
        click_node(find_node(tree_window("Export Options -- HTML Settings"), id=1))
        check(window_gone("Export Options -- HTML Settings"), "OK closes the HTML settings")
        page_code(lambda c: f'loop: "{loops}"' in c, f"the code follows the loop setting ({loops})")
    page_code(lambda c: c == code, "the loop off again gives the movie code again")
    # The list's own Copy to Clipboard; the code's, after it, puts the code back.
    for button, shown in ((30050, UPLOAD), (COPY_CODE, CODE)):
        click_node(find_node(wizard(), id=button))
        answer_message("Copied to Windows clipboard successfully.", f"Copy to Clipboard {button} says it copied")
        read = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=ENV, capture_output=True,
                              timeout=20).stdout.decode("utf-8", "replace")
        check(read and read == (find_node(wizard(), id=shown) or {}).get("text"),
              f"xclip reads what box {shown} shows ({read[:60]!r})")
    title = press_help(wizard(), ("help",))
    check(title == "Copy and Paste to Existing Web Page", f"the page's help button shows its page ({title!r})")


def save_as(path, what):
    """The Save As dialog: the name it proposes and the folder it looks in,
    then `path` typed (None: Cancel)."""
    save = tree_window("Save As", what=what)
    if not save:
        return None
    proposed = ((find_node(save, id=NAME_EDIT) or {}).get("text"), (find_node(save, id=1091) or {}).get("text"))
    if path is None:
        click_node(find_node(save, id=2))
    else:
        click_node(find_node(save, id=NAME_EDIT))
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "10", path)
        xdotool("key", "Return")
    window_gone("Save As")
    settle()
    return proposed


def export_swf_html_rows():
    """As SWF (Flash Movie) and HTML Page...: both files named, the movie in
    the subfolder typed in other letters, the list until both are known, a
    cancelled file dialog refused at OK, the export."""
    EXPORT = "Export as SWF and HTML"
    folder = os.path.join(WORK, "exported")
    os.makedirs(os.path.join(folder, "graphics"), exist_ok=True)
    swf, page = os.path.join(folder, "graphics", "anim.swf"), os.path.join(folder, "anim.html")
    if not menu_by_clicks("File", "Export/Publish Movie", "As SWF (Flash Movie) and HTML Page...") or \
            not tree_window(EXPORT, what="the export asks for its two files"):
        return
    shown = tree_window(EXPORT)
    check(find_node(shown, id=30031).get("checked") and not find_node(shown, id=30030).get("enabled") and
          not find_node(shown, id=30049).get("text"), "the dialog opens on the same folder with no list")
    click_node(find_node(shown, id=1))
    check(answer_message("Html file is blank.", "OK without files") is not None, "OK without a page says so")
    click_node(find_node(tree_window(EXPORT), id=1336))
    proposed = save_as(swf, "the movie's ... asks where")
    check(proposed and proposed[0] == "hello", f"the movie is proposed under the document's name ({proposed!r})")
    text_becomes(EXPORT, 30049, lambda t: "html/htm file\r\n" in t and "anim.swf [ftp as binary]" in t,
                 "the list names the page as html/htm file until it is chosen")
    click_node(find_node(tree_window(EXPORT), id=30032))
    click_node(find_node(tree_window(EXPORT), id=30030))
    xdotool("type", "--delay", "20", "Graphics")
    settle()
    click_node(find_node(tree_window(EXPORT), id=1334))
    tree_window("Save As", what="the page's ... asks where")
    check(not any(str(n.get("text", "")).startswith("There is an inconsistency") for w in read_tree()["windows"]
                  if w["visible"] for n in find_nodes(w)), "Graphics matches the folder graphics: no message")
    offered = save_as(page, "the page's ... asks where")
    check(offered is not None and offered[1] == folder and not offered[0],
          f"the page is offered the folder above the movie's ({offered!r})")
    text_becomes(EXPORT, 30049, lambda t: t == "swfobject.js [for explanation, see Context Help -- upper, right icon ]"
                 "\r\nanim.html\r\n-- ftp following files into Graphics folder --\r\nanim.swf [ftp as binary]\r\n  ",
                 "the list names both files and the subfolder")
    title = press_help(tree_window(EXPORT), ("help", "Help", "?"))
    check(title == "Export as SWF and HTML", f"the help button shows the export's page ({title!r})")
    listed = (find_node(tree_window(EXPORT), id=30049) or {}).get("text", "")
    click_node(find_node(tree_window(EXPORT), id=30050))
    answer_message("Copied to Windows clipboard successfully.", "the list's Copy to Clipboard says it copied")
    read = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=ENV, capture_output=True,
                          timeout=20).stdout.decode("utf-8", "replace")
    check(read == listed, f"xclip reads the export's upload list ({read[:60]!r})")
    # Options... keeps the list as the dialog shows it.
    click_node(find_node(tree_window(EXPORT), id=1746))
    if tree_window("Export Options -- HTML Settings", what="Options... opens the HTML settings"):
        click_node(find_node(tree_window("Export Options -- HTML Settings"), id=1))
        check(window_gone("Export Options -- HTML Settings"), "OK closes the HTML settings")
    text_becomes(EXPORT, 30049, lambda t: t == listed, "the list stays after Options...")
    # A cancelled movie dialog empties its path: OK refuses.
    click_node(find_node(tree_window(EXPORT), id=1336))
    save_as(None, "the movie's ... asks again")
    click_node(find_node(tree_window(EXPORT), id=1))
    check(answer_message("Swf file is blank.", "OK without a movie") is not None, "OK without a movie says so")
    click_node(find_node(tree_window(EXPORT), id=1336))
    save_as(swf, "the movie's ... a third time")
    click_node(find_node(tree_window(EXPORT), id=1))
    check(window_gone(EXPORT, 30), "OK exports")
    told = wait_for(lambda t: next((n["text"] for w in t["windows"] if w["visible"] for n in find_nodes(w)
                                    if str(n.get("text", "")).startswith("The swf file and the web page")), None),
                    what="the export says where the files went")
    check(told and swf in told and page in told, f"the export names both files ({told!r})")
    xdotool("key", "Return")
    settle()
    wait_for(lambda t: os.path.exists(page) and os.path.exists(swf), 30, "the files are written")
    with open(swf, "rb") if os.path.exists(swf) else open(os.devnull, "rb") as f:
        head = f.read(3)
    written = open(page, encoding="latin-1").read() if os.path.exists(page) else ""
    check(head in (b"FWS", b"CWS") and "graphics/anim.swf" in written.replace("Graphics/", "graphics/"),
          f"the movie lands in graphics and the page names it there ({head}, {len(written)} bytes)")
    # Opened again, the page chosen before the movie with the subfolder kept:
    # no movie's folder holds it, so the dialog says so and still asks.
    if not menu_by_clicks("File", "Export/Publish Movie", "As SWF (Flash Movie) and HTML Page...") or \
            not tree_window(EXPORT, what="the export opens again"):
        return
    shown = tree_window(EXPORT)
    check(find_node(shown, id=30032).get("checked") and find_node(shown, id=30030).get("text") == "Graphics",
          "it opens on the subfolder kept")
    click_node(find_node(shown, id=1334))
    check(answer_message("There is an inconsistency which should be corrected. You indicated that the swf file is "
                         "contained in a subdirectory, yet that folder is not present in the path you selected for "
                         "the swf file.", "the page before the movie is told the inconsistency") is not None,
          "the page chosen before the movie, with a subfolder: the inconsistency is told")
    save_as(None, "the page's ... asks all the same")
    click_node(find_node(tree_window(EXPORT), id=2))
    check(window_gone(EXPORT, 10), "Cancel closes the export")


def iframe_rows():
    """Edit's address and size, the three kinds of code and Test, with the
    responsive page's note and its "don't show again"."""
    url, asks = "http://example.test/movie.swf", "Url for Swf File"
    shown = frame_address(IFRAME, asks, "")
    check(shown == ("http://", "640", "480"), f"Edit proposes http:// and the movie's size ({shown})")
    check(answer_message("Url for swf is blank.", "a blank address is refused") is not None,
          "a blank address says Url for swf is blank.")
    code_becomes(lambda c: c == "", "a blank address empties the code")
    shown = frame_address(IFRAME, asks, url, ("550", "400"))
    check(shown == ("http://", "640", "480"), f"Edit proposes http:// again ({shown})")
    code_becomes(lambda c: c.count("\n") == 9 and c.endswith("</body>\r\n</html>") and
                 'width="550" height="400"' in c and '<body style="background-color:#cccccc">' in c,
                 "the full example is rebuilt for the address and size typed")
    click_node(find_node(tree_window(IFRAME), id=1757))
    code_becomes(lambda c: c == f'<iframe src="{url}" width="550" height="400" frameborder="0"></iframe>',
                 "Iframe only gives the one tag")
    click_node(find_node(tree_window(IFRAME), id=1300))
    check(answer_message("The responsive iframe example was designed for movies greater than 600 pixels wide. Sorry.",
                         "a narrow frame gets no responsive example") is not None, "a 550-pixel frame is refused")
    code_becomes(lambda c: c == "", "the refused example leaves no code")
    shown = frame_address(IFRAME, asks, url, ("800", "450"))
    check(shown == (url, "550", "400"), f"Edit shows the address and size taken ({shown})")
    code_becomes(lambda c: "max-width: 550px" in c and "padding-bottom: 56%" in c and url in c,
                 "the responsive example for 800 by 450")
    responsive = iframe_code()
    before = opens_so_far()
    for runs in (before + 1, before + 2):
        click_node(find_node(tree_window(IFRAME), id=30219))
        if runs == before + 1:
            note = tree_window("Responsive IFrame", what="Test of the responsive example explains it")
            check(note is not None and find_node(note, text="The following is one possible way to implement a "
                  "responsive iframe. When the web browser appears, resize the browser window horizontally to see "
                  "the iframe width change and then be replaced by non-Flash content.") is not None,
                  "the note explains the responsive example")
            silence_note("Responsive IFrame", "the note shows")
        page, text = opened_page(OPENED, runs)
        check(os.path.basename(page) == "~test.html" and text == responsive + "\r\n",
              f"Test {runs} opens ~test.html holding the responsive example ({page}, {text[-40:]!r})")
    check(not showing("Responsive IFrame"), "the note told not to show again stays away")
    title = press_help(tree_window(IFRAME))
    check(title == "Iframe Tag for SWF", f"the help button shows the SWF iframe's page ({title!r})")


check(menu_command("File", "Export/Publish Movie"), "File > Export/Publish Movie opens")
shown = popups()
entry = "Add Flash Movie to Web Page (Wizard)..."
submenu = next((p for p in shown if entry in menu_labels(p)), None)
if check(submenu is not None, f"Export/Publish Movie offers {entry}"):
    for _ in range(len(submenu["rows"]) + 2):
        menu = next((p for p in popups() if entry in menu_labels(p)), None)
        if menu and any(r["label"] == entry and r["selected"] for r in menu["rows"]):
            break
        xdotool("key", "Down")
        settle()
    xdotool("key", "Return")
node = tree_window(TITLE, timeout=60, what="the wizard opens")
if node is None:
    close_without_saving(program, window)
    finish()
check(caption() == "Assess Web Skills and Tools", f"the wizard starts with the assessment ({caption()!r})")
check(not find_node(node, id=BACK)["enabled"], "the first page offers no Back")
for ident in (HTML_GOOD, DREAMWEAVER, FTP_KNOWN):
    click_node(find_node(wizard(), id=ident))
    settle()
check(press(NEXT, "Display Web Page Code"), "good skills with Dreamweaver go straight to the code")
opening = wizard()
check(opening and find_node(opening, id=1757).get("checked") and not find_node(opening, id=CODE).get("text") and
      find_node(opening, id=30031).get("checked") and not find_node(opening, id=30030).get("enabled"),
      "the code page opens on Movie code only, no code, the movie beside the page")

click_node(find_node(wizard(), id=CREATE_SWF))
save = tree_window("Save As", what="Create Flash movie asks where")
if save:
    click_node(find_node(save, id=NAME_EDIT))
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", movie)
    xdotool("key", "Return")
    settle()
node = wait_for(lambda t: next((w for w in t["windows"] if w["title"] == TITLE and
                                "movie.swf" in (find_node(w, id=CODE) or {}).get("text", "")), None),
                timeout=60, what="the movie's code shows")
code = (find_node(node, id=CODE) or {}).get("text", "") if node else ""
check((find_node(node, id=SWF_PATH) or {}).get("text") == movie if node else False, "the movie's path shows")
check(node is not None and not find_node(node, id=CREATE_SWF).get("checked"), "the export box is cleared again")
listed = (find_node(node, id=UPLOAD) or {}).get("text", "") if node else ""
check("movie.swf [ftp as binary]" in listed, "the movie is listed for upload")
check("html/htm file" in listed and "\\" not in listed, f"the list is in this system's separators ({listed!r})")
shot = find_window(TITLE, 5)
if shot:
    screenshot(shot, "web-page-wizard-code")

# Copy to Clipboard: the code is what another program reads from the desktop's clipboard.
click_node(find_node(wizard(), id=COPY_CODE))
answer_message("Copied to Windows clipboard successfully.", "Copy to Clipboard says it copied the code")
pasted = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=ENV, capture_output=True,
                        timeout=20).stdout.decode("utf-8", "replace")
check(code != "" and pasted == code, f"xclip reads the code from the clipboard ({pasted[:80]!r})")

code_page_rows(code)
check(press(BACK, "Assess Web Skills and Tools"), "Back from the code returns to the assessment")
# Poor skills and no known editor: the generic page, the add-movie window's own.
for ident in (HTML_POOR, OTHER_EDITOR):
    click_node(find_node(wizard(), id=ident))
    settle()
if check(press(NEXT, "Add Flash Movie to Web Page - Generic Approach"), "poor skills with no editor go to the generic page"):
    check(find_node(wizard(), id=PAGE_PATH) is not None and find_node(wizard(), id=MOVIE_PATH) is not None,
          "the generic page asks for the page and the movie")
    check(press(BACK, "Assess Web Skills and Tools"), "Back from the generic page returns to the assessment")
for ident in (HTML_GOOD, DREAMWEAVER):
    click_node(find_node(wizard(), id=ident))
    settle()
check(press(NEXT, "Display Web Page Code"), "Next comes back to the code")
check((find_node(wizard(), id=CODE) or {}).get("text") == code, "the code page keeps its code")
# The FTP answer picks the page after the code; Back from it returns to the code.
for answer, page in ((1864, "FTP Basics"), (1863, "FTP Programs")):
    check(press(BACK, "Assess Web Skills and Tools"), f"Back to the assessment for the {page} answer")
    click_node(find_node(wizard(), id=answer))
    settle()
    check(press(NEXT, "Display Web Page Code") and press(NEXT, page) and press(BACK, "Display Web Page Code"),
          f"that answer goes from the code to {page} and back")
# Not knowing FTP: FTP Basics, FTP Programs and the check-list in turn, and
# Back the same way.
check(press(BACK, "Assess Web Skills and Tools"), "Back to the assessment for not knowing FTP")
click_node(find_node(wizard(), id=1864))
settle()
BASICS = ('Ftp is shorthand for "file transfer protocol" which is the method used to transfer files from your '
          'computer to internet file servers. There are many easy to use programs which provide this capability.')
if check(press(NEXT, "Display Web Page Code") and press(NEXT, "FTP Basics"), "not knowing FTP goes to FTP Basics"):
    check(find_node(wizard(), text=BASICS) is not None, "FTP Basics says what FTP is")
if check(press(NEXT, "FTP Programs"), "FTP Basics goes on to FTP Programs"):
    check(find_node(wizard(), text="These are links to popular and in many cases free ftp programs:") is not None,
          "FTP Programs introduces its links")
    for ident, name, address in ((1875, "FileZilla", "https://filezilla-project.org/"),
                                 (1876, "WS_FTP", "https://www.ipswitch.com/ftp-client"),
                                 (1877, "SnapFiles", "https://www.snapfiles.com/freeware/network/fwftp.html")):
        before = opens_so_far()
        link = find_node(wizard(), id=ident)
        check(link is not None and link.get("text") == name, f"FTP Programs links {name} ({link and link.get('text')!r})")
        if link:
            # On the link's word, at the left of its box.
            xdotool("mousemove", str(link["rect"][0] + 12), str(link["rect"][1] + link["rect"][3] // 2), "click", "1")
        opened = wait_for(lambda t: opened_lines(OPENED)[before:] or None, timeout=20, what=f"{name} opens a page")
        check(opened == [address], f"the {name} link opens its address ({opened})")
check(all(press(*step) for step in ((NEXT, "FTP Check-List"), (BACK, "FTP Programs"), (BACK, "FTP Basics"),
                                    (BACK, "Display Web Page Code"))),
      "the check-list follows, and Back retraces Programs and Basics to the code")
# FrontPage: its tutorial, then past the code to FTP Basics, whose Back is
# the assessment.
check(press(BACK, "Assess Web Skills and Tools"), "Back to the assessment for FrontPage")
click_node(find_node(wizard(), id=1855))
settle()
click_node(find_node(wizard(), id=NEXT))
tutorial = wait_for(lambda t: caption() not in (None, "Assess Web Skills and Tools") and caption(), timeout=20)
check(tutorial and press(NEXT, "FTP Basics") and press(BACK, "Assess Web Skills and Tools"),
      f"FrontPage goes from its tutorial ({tutorial}) to FTP Basics, and Back to the assessment")
click_node(find_node(wizard(), id=DREAMWEAVER))
settle()
check(press(NEXT, "Display Web Page Code"), "Dreamweaver goes to the code again")
check(press(BACK, "Assess Web Skills and Tools"), "Back to the assessment for the last answer")
click_node(find_node(wizard(), id=FTP_KNOWN))
settle()
check(press(NEXT, "Display Web Page Code"), "Next comes back to the code again")
check(press(NEXT, "FTP Check-List"), "an FTP user goes on to the check-list")
click_node(find_node(wizard(), id=FINISH))
check(wait_for(lambda t: not showing(TITLE), timeout=20) is not None, "Finish ends the wizard")

# Expert Mode's chooser: its first method opens the add-movie window.
ADD_MOVIE, EDIT_PAGE = "Add Flash Movie to Existing Web Page", 1609
check(menu_by_clicks("File", "Export/Publish Movie", "Add Flash Movie to Web Page (Expert Mode)..."),
      "Expert Mode is chosen")
chooser = tree_window("Add to Existing Web Page", timeout=30, what="the method chooser opens")
if chooser:
    check(find_node(chooser, id=EDIT_PAGE).get("checked"), "the chooser starts on replacing an image")
    title = press_help(chooser, ("help", "Help", "?"))
    check(title == "Add to Existing Web Page", f"the chooser's help button shows its page ({title!r})")
    click_node(find_node(tree_window("Add to Existing Web Page"), id=1))
    if check(tree_window(ADD_MOVIE, timeout=30, what="Next opens the add-movie window") is not None,
             "the first method opens the add-movie window"):
        xdotool("key", "Escape")
        check(window_gone(ADD_MOVIE, 20), "Escape closes the add-movie window")
# Cancel in the chooser opens neither way.
if menu_by_clicks("File", "Export/Publish Movie", "Add Flash Movie to Web Page (Expert Mode)...") and \
        tree_window("Add to Existing Web Page", timeout=30, what="the method chooser opens again"):
    click_node(find_node(tree_window("Add to Existing Web Page"), id=2))
    check(window_gone("Add to Existing Web Page", 15), "Cancel closes the chooser")
    settle(1.0)
    check(not showing(ADD_MOVIE) and not showing("Copy and Paste to Existing Web Page"), "and opens nothing after it")

# The iframe tag dialog's Copy to Clipboard: another program reads the code it shows.
IFRAME, FULL_EXAMPLE = "Create Iframe Tag for Web Page", 1758
check(menu_by_clicks("File", "Export/Publish Movie", "Add Flash Movie to Web Page with Iframe...",
                     "Step 2: Create Iframe Tag for Web Page"), "the iframe tag entry is chosen")
if tree_window(IFRAME, timeout=30, what="the iframe tag dialog opens"):
    # Before a kind is picked the code is empty: Copy says nothing and leaves the clipboard alone.
    click_node(find_node(tree_window(IFRAME), id=COPY_CODE))
    settle()
    check(not any(w["visible"] and find_node(w, text="Copied to Windows clipboard successfully.")
                  for w in read_tree()["windows"]), "Copy of no code says nothing")
    kept = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=ENV, capture_output=True,
                          timeout=20).stdout.decode("utf-8", "replace")
    check(kept == pasted, "Copy of no code leaves the clipboard as it was")
    click_node(find_node(tree_window(IFRAME), id=FULL_EXAMPLE))
    framed = wait_for(lambda t: next(((find_node(w, id=CODE) or {}).get("text") for w in t["windows"]
                                      if w["title"] == IFRAME and
                                      "<iframe" in (find_node(w, id=CODE) or {}).get("text", "")), None),
                      what="the full example shows")
    click_node(find_node(tree_window(IFRAME), id=COPY_CODE))
    answer_message("Copied to Windows clipboard successfully.", "the iframe tag's Copy to Clipboard says it copied")
    read = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=ENV, capture_output=True,
                          timeout=20).stdout.decode("utf-8", "replace")
    check(framed and read == framed, f"xclip reads the iframe code from the clipboard ({read[:80]!r})")
    iframe_rows()
    close_by_caption(IFRAME)
# Diagnose Web Page Problems...: each symptom's page of advice; Back keeps the choice.
SSW_CAPTION, SSW_BACK, SSW_NEXT, SSW_FINISH, SSW_MEDIA, SSW_SLOW = 29462, 12323, 12324, 12325, 30094, 1874
ADVICE = {None: ("FTP Check-List", ["1. Do you have the same html and swf files on your PC that you have on your "
                                    "internet server?", "7. The swf file must be uploaded as a binary file."]),
          SSW_SLOW: ("Animation Download is Slow", ["The swf file is too large in size which is usually a result of "
                                                    "the sound elements in the movie. Consider streaming the sound if "
                                                    "it is attached to a frame (check stream option under file path) "
                                                    "or resample it to a lower sampling rate."]),
          SSW_MEDIA: ("Media File Not Playing", ["3. It is best not to have spaces in the names of your media file "
                                                 "names. It can cause problems with some browsers and servers."])}


def symptoms(caption=None):
    tree = read_tree() or {"windows": []}
    return next((w for w in tree["windows"] if w["visible"] and find_node(w, id=SSW_CAPTION) and
                 (caption is None or find_node(w, id=SSW_CAPTION).get("text") == caption)), None)


def symptoms_show(caption, what):
    return wait_for(lambda t: symptoms(caption), timeout=20, what=what)


if check(menu_by_clicks("File", "Export/Publish Movie", "Diagnose Web Page Problems..."), "Diagnose is chosen") and \
        symptoms_show("Symptoms of Problem", "the symptoms page opens"):
    first = symptoms()
    check(not find_node(first, id=SSW_BACK)["enabled"] and find_node(first, id=SSW_NEXT)["enabled"],
          "the symptoms page offers Next only")
    for radio, (heading, lines) in ADVICE.items():
        if radio:
            click_node(find_node(symptoms(), id=radio))
            settle()
        click_node(find_node(symptoms(), id=SSW_NEXT))
        shown = symptoms_show(heading, f"Next leads to {heading}")
        texts = [n.get("text", "") for n in find_nodes(shown or {}) if n.get("visible", True)]
        check(shown and all(line in texts for line in lines) and find_node(shown, id=SSW_FINISH)["enabled"],
              f"{heading} shows its advice and Finish ({texts[:4]})")
        click_node(find_node(symptoms(), id=SSW_BACK))
        back = symptoms_show("Symptoms of Problem", "Back returns to the symptoms")
        check(back and (radio is None or find_node(back, id=radio).get("checked")), f"Back keeps the choice ({heading})")
    click_node(find_node(symptoms(), id=SSW_NEXT))
    symptoms_show("Media File Not Playing", "the kept choice leads on")
    click_node(find_node(symptoms(), id=SSW_FINISH))
    check(wait_for(lambda t: symptoms() is None, timeout=20) is not None, "Finish ends the problem wizard")
export_swf_html_rows()


def narrow_movie_rows():
    """The movie made 500 pixels wide: the code page's responsive example
    is refused with its message and no code."""
    if not menu_by_clicks("Movie", "Movie Width/Height...") or \
            not tree_window("Movie Size", what="Movie Width/Height... asks for the size"):
        return
    retype(find_node(tree_window("Movie Size"), id=IDC_MS_WIDTH), "500")
    click_node(find_node(tree_window("Movie Size"), id=1))
    check(window_gone("Movie Size"), "OK takes the narrower width")
    if not menu_by_clicks("File", "Export/Publish Movie", "Add Flash Movie to Web Page (Wizard)...") or \
            not tree_window(TITLE, timeout=30, what="the wizard opens again"):
        return
    for ident in (HTML_GOOD, DREAMWEAVER, FTP_KNOWN):
        click_node(find_node(wizard(), id=ident))
    if check(press(NEXT, "Display Web Page Code"), "Next goes to the code on the narrow movie"):
        browse_movie(movie)
        page_code(lambda c: "movie.swf" in c, "the movie picked gives its code")
        click_node(find_node(wizard(), id=1300))
        check(answer_message("The responsive example was designed for movies greater than 600 pixels wide. Sorry.",
                             "Responsive design example on a 500-pixel movie says why not") is not None,
              "the narrow movie gets the 600-pixel message")
        page_code(lambda c: c == "", "and empties the code")
    xdotool("key", "Escape")
    check(window_gone(TITLE, 20), "Escape ends the wizard")


IDC_MS_WIDTH = 1049
narrow_movie_rows()
close_without_saving(program, window)

# The code in a blank page beside the movie and its script, as the upload list says.
shutil.copy(os.path.join(SOURCE, "resources", "Javascripts for HTML", "swfobject.js"), site)
page = os.path.join(site, "blank.html")
with open(page, "w", newline="") as f:
    f.write("<!DOCTYPE html>\n<html><head><title>Blank</title></head><body>\n" + pasted + "\n</body></html>\n")
result = subprocess.run(["node", RUFFLE_RUN, "--page", page, "--frames", "4"], capture_output=True, text=True,
                        timeout=180)
report = json.loads(result.stdout or "{}")
check(report.get("ok") is True, f"Chromium plays the page ({result.stdout[-300:]} {result.stderr[-300:]})")
parsed = subprocess.run(["node", os.path.join(os.path.dirname(RUFFLE_RUN), "swf-parse.mjs"), movie],
                        capture_output=True, text=True, timeout=60)
header = json.loads(parsed.stdout or "{}").get("header", {})
player = report.get("player") or {}
check(header.get("frameCount") and player.get("metadata", {}).get("numFrames") == header.get("frameCount"),
      f"the movie the code names plays where the code put it ({player}, {header})")
finish()
