#!/usr/bin/env python3
"""Dialogs of the real program on a real X server, used as a user uses them.

Runs `pellwick dialog ID --show`, drives it with xdotool (clicks, keys,
typing), reads it back with ImageMagick `import` and checks the JSON the
program prints when the dialog ends. The mobile app's packaging dialog takes
its SDK folder from the folder chooser.

Usage: drive_dialogs.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server or xdotool is missing.
"""
import json
import os
import shutil
import subprocess
import sys
import time

PELLWICK, XVFB_DIR, WORK = sys.argv[1], sys.argv[2], sys.argv[3]
display_file = os.path.join(os.environ.get("PELLWICK_XVFB_DIR") or XVFB_DIR, "display")
if not os.path.exists(display_file):
    print("skipped: no X server for the window tests (Debian package xvfb)")
    sys.exit(77)
for tool, package in (("xdotool", "xdotool"), ("import", "imagemagick")):
    if not shutil.which(tool):
        print(f"skipped: {tool} is missing (Debian package {package})")
        sys.exit(77)
os.makedirs(WORK, exist_ok=True)
ENV = dict(os.environ, DISPLAY=open(display_file).read().strip())
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def xdotool(*args):
    subprocess.run(["xdotool", *args], env=ENV, check=True, timeout=20)


def layout(dialog_id):
    """Control rectangles and the client offset, as the program lays the dialog out at 96 dpi."""
    out = subprocess.run([PELLWICK, "dialog", str(dialog_id), "--dpi", "96", "--layout",
                          "-o", os.path.join(WORK, f"layout-{dialog_id}.png")],
                         env=ENV, check=True, capture_output=True, text=True, timeout=60)
    data = json.loads(out.stdout)
    return data, {c["id"]: c for c in data["controls"]}


class Shown:
    """A dialog shown by the program until it ends."""

    def __init__(self, dialog_id, title, env=ENV):
        self.process = subprocess.Popen([PELLWICK, "dialog", str(dialog_id), "--show"], env=env,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        values = None
        deadline = time.time() + 30
        # The window found must still be there when asked where it is.
        while time.time() < deadline and values is None and self.process.poll() is None:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], env=ENV,
                                   capture_output=True, text=True).stdout.split()
            geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", found[-1]], env=ENV,
                                      capture_output=True, text=True) if found else None
            if geometry and geometry.returncode == 0:
                values = dict(line.split("=") for line in geometry.stdout.split())
            else:
                time.sleep(0.1)
        if values is None:
            self.process.kill()
            out, err = self.process.communicate()
            raise SystemExit(f"dialog {dialog_id} did not show: {err}")
        self.x, self.y = int(values["X"]), int(values["Y"])
        self.settle()  # the first paint

    def point(self, data, control, dx=None, dy=None):
        left, top, right, bottom = control["rect"]
        ox, oy = data["clientOffset"]
        return (self.x + ox + left + (dx if dx is not None else (right - left) // 2),
                self.y + oy + top + (dy if dy is not None else (bottom - top) // 2))

    def picture(self):
        return grab(self.x - 10, self.y - 10, 600, 500)

    def settle(self, before=None):
        """Waits until the program has drawn what it was given.

        A loaded machine may take a while to start on an input, and the
        screen stays as it was meanwhile: with `before` (the picture taken
        before the input) the screen must first differ from it, for up to
        four seconds, which an input that changes nothing on screen waits
        out. Then three like pictures in a row, 120 ms apart, count as drawn.
        """
        deadline = time.time() + 4
        if before is not None:
            while time.time() < deadline and self.picture() == before:
                time.sleep(0.05)
        last, same = None, 0
        deadline = time.time() + 5
        while time.time() < deadline and same < 2:
            time.sleep(0.12)
            now = self.picture()
            same = same + 1 if now == last else 0
            last = now

    def click(self, x, y):
        before = self.picture()
        xdotool("mousemove", "--sync", str(x), str(y))
        xdotool("click", "1")
        self.settle(before)

    def keys(self, *names):
        for name in names:
            before = self.picture()
            xdotool("key", name)
            self.settle(before)

    def type(self, text):
        before = self.picture()
        xdotool("type", "--delay", "40", text)
        self.settle(before)

    def wait_for(self, name, present=True):
        """Waits until a window of that name is shown (or gone)."""
        deadline = time.time() + 10
        while time.time() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"], env=ENV,
                                   capture_output=True, text=True).stdout.split()
            if bool(found) == present:
                return
            time.sleep(0.05)
        raise SystemExit(f"window {name!r} {'never showed' if present else 'stayed'}")

    def result(self):
        out, err = self.process.communicate(timeout=30)
        if self.process.returncode != 0:
            raise SystemExit(f"pellwick dialog --show failed ({self.process.returncode}): {err}")
        data = json.loads(out)
        return data["result"], {c["id"]: c for c in data["controls"]}


def grab(x, y, w, h):
    """The screen's pixels in a rectangle, as RGB bytes."""
    return subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "-depth", "8", "rgb:-"],
                          env=ENV, capture_output=True, check=True, timeout=30).stdout


# --- the document class dialog: focus, caret, Shift selection, Enter, Shift+Tab, Escape
IDC_DOCUMENT_CLASS_NAME = 4751
data, controls = layout(4750)
edit_id = next(i for i, c in controls.items() if c["class"] == "Edit")

shown = Shown(4750, "Document Class")
# The dialog opened with the focus on its edit: typing goes there at once.
shown.type("Movie")
ex, ey = shown.point(data, controls[edit_id], dx=4)
shown.click(ex, ey)
shown.keys("Home")
shown.type("Intro")
# The edit on screen shows the inserted text (no call but the typing).
left, top, right, bottom = controls[edit_id]["rect"]
shown.keys("shift+End", "Delete", "Return")
result, final = shown.result()
check(result == 1, "Enter ends the dialog with IDOK")
check(final[edit_id]["text"] == "Intro",
      f"the edit holds what was typed at the caret, less the Shift+End selection: {final[edit_id]['text']!r}")

shown = Shown(4750, "Document Class")
shown.click(*shown.point(data, controls[edit_id]))
shown.keys("shift+Tab", "space")  # the previous tab stop of the edit is Cancel
result, _ = shown.result()
check(result == 2, f"Shift+Tab from the edit reaches Cancel (result {result})")

shown = Shown(4750, "Document Class")
shown.keys("Escape")
result, _ = shown.result()
check(result == 2, "Escape ends the dialog with IDCANCEL")

# --- screenshots follow changes: typing into the edit and ticking a check box
shown = Shown(4750, "Document Class")
ex, ey = shown.point(data, controls[edit_id], dx=0, dy=0)
before = grab(ex, ey, right - left, bottom - top)
shown.type("Stage")
after = grab(ex, ey, right - left, bottom - top)
check(before != after, "the edit on screen changes as text is typed")
shown.keys("Escape")
shown.result()

swf_data, swf_controls = layout(4565)
box_id = next(i for i, c in swf_controls.items() if c["class"] == "Button" and "SWF" in c["text"])
shown = Shown(4565, "Options for Import SWF as an Editable Movie")
bx, by = shown.point(swf_data, swf_controls[box_id], dx=0, dy=0)
box_rect = swf_controls[box_id]["rect"]
before = grab(bx, by, 16, box_rect[3] - box_rect[1])
shown.click(*shown.point(swf_data, swf_controls[box_id], dx=6))
after = grab(bx, by, 16, box_rect[3] - box_rect[1])
check(before != after, "the check box on screen shows its tick after a click")
shown.keys("Return")
result, final = shown.result()
check(result == 1 and final[box_id].get("check") == 1, "the click ticked the box")

# --- the combo box of the export version dialog: its list drops down, a click picks, arrows move
version_data, version_controls = layout(4415)
combo_id = next(i for i, c in version_controls.items() if c["class"] == "ComboBox")
combo = version_controls[combo_id]
shown = Shown(4415, "Flash Version")
cx, cy = shown.point(version_data, combo)
shown.click(cx, cy)
shown.wait_for("ComboLBox")
row = combo["rowHeight"]
combo_bottom = shown.point(version_data, combo, dy=combo["rect"][3] - combo["rect"][1])[1]
shown.click(cx, combo_bottom + 1 + 3 * row + row // 2)  # the fourth item of the dropped list
shown.wait_for("ComboLBox", present=False)
shown.keys("Down")
shown.keys("Return")
result, final = shown.result()
check(result == 1, "Enter ends the version dialog with IDOK")
check(final[combo_id]["selection"] == 4,
      f"a click on the dropped list's fourth item, then Down, selects the fifth: {final[combo_id]['selection']}")

# --- the folder browser's tree: a click selects, "+" expands, Down walks into it
home = os.path.join(WORK, "home")
for name in ("alpha", "beta"):
    os.makedirs(os.path.join(home, name), exist_ok=True)
browse_data, browse_controls = layout(14144)
tree_id = next(i for i, c in browse_controls.items() if c["class"] == "SysTreeView32")
tree = browse_controls[tree_id]
shown = Shown(14144, "Browse For Folder", env=dict(ENV, HOME=home))
trow = tree["rowHeight"]
shown.click(*shown.point(browse_data, tree, dx=40, dy=trow // 2))  # the first row: the home folder
shown.keys("plus", "Down")
shown.keys("Return")
result, final = shown.result()
check(result == 1, "Enter ends the folder browser with IDOK")
check(final[tree_id]["selectionText"] == "alpha",
      f"the home folder expanded by keyboard shows its first folder, chosen with Down: {final[tree_id]['selectionText']!r}")

# --- the file dialog of the main window: Save As by typed names, Open by the keyboard in its list
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_driver as wd  # noqa: E402

wd.start(PELLWICK, XVFB_DIR, os.path.join(WORK, "main"))
files = os.path.join(WORK, "main", "files")
os.makedirs(os.path.join(files, "docs", "inner"))
program = wd.watched(subprocess.Popen([PELLWICK], env=wd.ENV, cwd=files, stdout=subprocess.PIPE,
                                      stderr=subprocess.PIPE, text=True))


def save_as(typed, title):
    """Ctrl+S on an untitled document: the typed name, relative to the folder shown."""
    xdotool("key", "ctrl+s")
    if not wd.check(wd.find_window("Save As", 15) is not None, "Ctrl+S on an untitled document shows the Save As dialog"):
        return False
    wd.settle()
    xdotool("type", "--delay", "20", typed)
    xdotool("key", "Return")
    return wd.check(wd.find_window(title, 15) is not None, f"{typed!r} is saved and titles the window")


def in_dialog(*keys):
    for key in keys:
        xdotool("key", key)
        wd.settle(0.4)


if wd.check(wd.find_window("Untitled - Pellwick", 30) is not None, "pellwick shows an untitled document"):
    wd.settle()
    if save_as("docs/first", "first.zev - Pellwick"):
        wd.check(os.path.exists(os.path.join(files, "docs", "first.zev")), "the default extension is added")
    xdotool("key", "ctrl+n")
    if wd.check(wd.find_window("Untitled - Pellwick", 15) is not None, "Ctrl+N gives a new document"):
        save_as("docs/inner/second.zev", "second.zev - Pellwick")
    xdotool("key", "ctrl+o")
    if wd.check(wd.find_window("Open", 15) is not None, "Ctrl+O shows the Open dialog"):
        wd.settle()
        # A typed folder opens it; Shift+Tab reaches the list, where Enter on
        # the folder goes in, Backspace comes back and End picks the file.
        xdotool("type", "--delay", "20", "docs")
        in_dialog("Return", "shift+Tab", "Home", "Return", "BackSpace", "End", "Return")
        wd.check(wd.find_window("first.zev - Pellwick", 15) is not None, "the file picked in the list opens")
    xdotool("key", "alt+F4")
try:
    program.communicate(timeout=60)
except subprocess.TimeoutExpired:
    program.kill()
    program.communicate()
    wd.check(False, "pellwick ends after Alt+F4")

def finish(dialog):
    """Escape on a shown dialog: its controls as the user left them, by id, and its error output."""
    wd.xdotool("key", "Escape")
    code, told = dialog.program.end()
    wd.check(code == 0, f"the dialog command ends with 0 ({code}) {told.strip()[-300:]}")
    try:
        return {c["id"]: c for c in json.loads(dialog.program.out)["controls"]}, told
    except (ValueError, KeyError, TypeError):
        return {}, told


# --- before any SDK folder is chosen: the preview's Run still writes its
# files and leaves the empty command to the runner; the packaging dialog's
# Run asks for the folder; the two editors; a template gone from the program
opened = wd.record_opened()
document = os.path.join(WORK, "main", "app.zev")
shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "document", "minimal.zev"), document)
app_folder = os.path.dirname(document)
# A folder where the preview's descriptor goes: the copy cannot be made.
os.makedirs(os.path.join(app_folder, "descriptor-preview.xml"))
preview = wd.ShownDialog(4798, "Preview Mobile App", "--doc", document)
preview.click(30135)
wd.wait_for(lambda t: os.path.exists(os.path.join(app_folder, "~player.swf")) or None, timeout=30,
            what="Run without an SDK folder exports the movie")
told = finish(preview)[1]
wd.check("CopyFile" in told and "Could not create the file" in told,
         f"a descriptor that cannot be copied says CopyFile, then Could not create the file ({told[-300:]!r})")
wd.check("the program path is empty" in told and "No AIR SDK bin folder" not in told,
         f"without an SDK folder the runner tells it cannot start the empty command ({told[-300:]!r})")
os.rmdir(os.path.join(app_folder, "descriptor-preview.xml"))

package = wd.ShownDialog(4797, "Export as Android Mobile App", "--doc", document)
open(os.path.join(WORK, "main", "none.p12"), "w").close()
package.click(30199)
wd.type_into_prompt("Open", os.path.join(WORK, "main", "none.p12"), "the certificate's Browse... asks for the file")
wd.check(wd.window_gone("Open", 15), "a certificate typed is taken")
package.click(30135)
package.click(1624)
editor = wd.tree_window("Application Descriptor File", what="Edit... opens the descriptor editor")
text = wd.find_node(editor, id=30205) if editor else None
if wd.check(text is not None and "myApp.swf" in text.get("text", ""), "the editor holds the descriptor"):
    wd.click_node(text)
    wd.xdotool("key", "ctrl+a")
    wd.xdotool("type", "--delay", "5", "<application>edited</application>")
    wd.click_node(wd.find_node(wd.tree_window("Application Descriptor File"), id=1))
    wd.check(wd.window_gone("Application Descriptor File", 15), "OK closes the descriptor editor")
package.click(30204)
files = wd.tree_window("Files and Folders", what="Edit... opens the files editor")
box = wd.find_node(files, id=30049) if files else None
if wd.check(box is not None, "the files editor has its box"):
    wd.click_node(box)
    wd.xdotool("type", "--delay", "5", "icons extra")
    wd.click_node(wd.find_node(wd.tree_window("Files and Folders"), id=1))
    wd.check(wd.window_gone("Files and Folders", 15), "OK closes the files editor")
package.click(30202)
wd.check(wd.wait_for(lambda t: wd.opened_lines(opened) or None, timeout=20, what="Create... opens a page")
         == ["https://developer.android.com/studio/publish/app-signing"], "Create... opens the certificates' page")
descriptor = os.path.join(app_folder, "myApp-app.xml")
# (The writer ends the text with a line end.)
wd.check(open(descriptor, "rb").read() == b"<application>edited</application>\r\n",
         f"OK writes the edited descriptor back, the writer's line end after it ({open(descriptor, 'rb').read()[:80]!r})")
os.remove(descriptor)
package.click(1624)
left, told = finish(package)
wd.check("Missing AIR SDT bin folder" in told, f"Run without an SDK folder asks for it ({told[-300:]!r})")
wd.check("Can't find myApp-app.xml." in told, f"Edit... on a gone descriptor says so ({told[-300:]!r})")
wd.check(left.get(30126, {}).get("text") == "<application>edited</application>" and
         left.get(30049, {}).get("text") == "icons extra" and left.get(30134, {}).get("text") == "",
         f"the boxes show the edited descriptor and files, the line stays empty ({left.get(30126)}, {left.get(30049)},"
         f" {left.get(30134)})")

# A program folder whose "Bin" lacks the AIR templates.
home = os.path.join(WORK, "main", "home")
real = wd.ENV["PELLWICK_HOME"]
os.makedirs(os.path.join(home, "Bin"))
for entry in os.listdir(real):
    if entry != "Bin":
        os.symlink(os.path.join(real, entry), os.path.join(home, entry))
for entry in os.listdir(os.path.join(real, "Bin")):
    if entry != "AIR":
        os.symlink(os.path.join(real, "Bin", entry), os.path.join(home, "Bin", entry))
wd.ENV["PELLWICK_HOME"] = home
package = wd.ShownDialog(4797, "Export as Android Mobile App", "--doc", document)
left, told = finish(package)
wd.check("can't find descriptor-release.xml in Tarviston\\Bin\\AIR folder" in told and
         not os.path.exists(descriptor) and not left.get(30126, {}).get("text"),
         f"without the template the opening says so and no descriptor is shown ({told[-300:]!r})")
preview = wd.ShownDialog(4798, "Preview Mobile App", "--doc", document)
if os.path.exists(os.path.join(app_folder, "~player.swf")):
    os.remove(os.path.join(app_folder, "~player.swf"))
preview.click(30135)
wd.wait_for(lambda t: os.path.exists(os.path.join(app_folder, "~player.swf")) or None, timeout=30,
            what="Run without the preview descriptor still exports the movie")
told = finish(preview)[1]
wd.check("can't find sample file -- CPreviewMobileApp" in told and "the program path is empty" in told and
         not os.path.exists(os.path.join(app_folder, "descriptor-preview.xml")),
         f"without the preview descriptor Run says so, copies nothing and still runs ({told[-300:]!r})")
wd.ENV["PELLWICK_HOME"] = real
if os.path.exists(os.path.join(app_folder, "~player.swf")):
    os.remove(os.path.join(app_folder, "~player.swf"))

# --- the mobile app's SDK folder: Browse... takes a folder typed as the file
# system has it, the box and the command line show it, the setting keeps it
sdk = os.path.join(WORK, "main", "air sdk", "bin")
os.makedirs(sdk, exist_ok=True)
open(os.path.join(sdk, "adt"), "w").close()
app = wd.ShownDialog(4797, "Export as Android Mobile App")
app.click(1426)
chooser = wd.tree_window("Select Folder", what="Browse... opens the folder chooser")
edit = wd.find_node(chooser, id=14148) if chooser else None
if wd.check(edit is not None, "the chooser has its path box"):
    wd.click_node(edit)
    wd.xdotool("key", "ctrl+a")
    wd.xdotool("type", "--delay", "10", sdk)
    wd.click_node(wd.find_node(wd.tree_window("Select Folder"), id=1))
    wd.check(wd.window_gone("Select Folder", 15), "the typed folder is taken")
wd.settle()
left = app.end()
wd.check(left.get(1638, {}).get("text") == sdk, f"the SDK box shows the folder ({left.get(1638, {}).get('text')!r})")
line = left.get(30134, {}).get("text", "")
wd.check(line.startswith(f'"{sdk}/adt" -package'), f"the command line runs the packager there ({line[:100]!r})")
with open(os.path.join(WORK, "main", "config", "pellwick", "registry.reg"), encoding="latin-1") as f:
    wd.check(f'"AirSdkFolder"="{sdk}"' in f.read(), "the setting keeps the folder")

# --- the packager's and the launcher's runs: stand-in tools in the SDK folder
# tell the folder they ran in and their arguments; the app's files are found
# in that folder afterwards
runs = os.path.join(WORK, "main", "runs")
for tool in ("adt", "adl"):
    with open(os.path.join(sdk, tool), "w") as f:
        f.write(f'#!/bin/sh\n{{ pwd; for a in "$@"; do echo "$a"; done; }} > "{runs}-{tool}"\n')
    os.chmod(os.path.join(sdk, tool), 0o755)
document = os.path.join(WORK, "main", "app.zev")
shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "document", "minimal.zev"), document)
# The document's own folder is its play folder.
app_folder = os.path.dirname(document)


def tool_run(tool):
    """The folder and the arguments of the stand-in's last run, or None."""
    try:
        lines = open(f"{runs}-{tool}").read().splitlines()
    except OSError:
        return None
    os.remove(f"{runs}-{tool}")
    return lines[0], lines[1:]


certificate = os.path.join(WORK, "main", "my cert.p12")
open(certificate, "w").close()
package = wd.ShownDialog(4797, "Export as Android Mobile App", "--doc", document)
# (Shown on its own, the dialog tells its messages on the error output.)
package.click(30135)
package.click(30199)
wd.type_into_prompt("Open", certificate, "the certificate's Browse... asks for the file")
wd.check(wd.window_gone("Open", 15), "the certificate typed is taken")
wd.settle()
descriptor = os.path.join(app_folder, "myApp-app.xml")
wd.check(os.path.exists(descriptor), "the opening put the descriptor into the app folder")
package.click(30135)
ran = wd.wait_for(lambda t: tool_run("adt"), timeout=30, what="Run starts the packager")
wd.check(ran == (app_folder, ["-package", "-target", "apk", "-storetype", "pkcs12", "-keystore", certificate,
                              "myApp.apk", "myApp-app.xml", "myApp.swf"]),
         f"the packager runs in the app folder on the certificate, the descriptor and the movie ({ran})")
swf = os.path.join(app_folder, "myApp.swf")
wd.check(os.path.exists(swf) and open(swf, "rb").read(3) in (b"FWS", b"CWS"), "the movie is exported as myApp.swf")
wd.check(wd.window_gone("Export as Android Mobile App", 15), "Run closes the dialog")
code, told = package.program.end()
wd.check(code == 0 and "Missing code signing certificate file" in told,
         f"Run without a certificate was refused with Missing code signing certificate file ({code}, {told[-300:]!r})")

preview = wd.ShownDialog(4798, "Preview Mobile App", "--doc", document)
preview.click(30135)
ran = wd.wait_for(lambda t: tool_run("adl"), timeout=30, what="Run starts the launcher")
wd.check(ran == (app_folder, ["-profile", "mobileDevice", "-screensize", "iPhone", "descriptor-preview.xml"]),
         f"the launcher runs in the app folder on iPhone and the preview descriptor ({ran})")
player = os.path.join(app_folder, "~player.swf")
wd.check(os.path.exists(player) and os.path.exists(os.path.join(app_folder, "descriptor-preview.xml")),
         "the first Run writes ~player.swf and the preview descriptor")
os.remove(player)
preview.click(30132)
preview.click(30135)
ran = wd.wait_for(lambda t: tool_run("adl"), timeout=30, what="Run starts the launcher again")
wd.check(ran and ran[1][:1] == ["-nodebug"], f"Turn off debugging puts -nodebug first ({ran})")
wd.check(not os.path.exists(player), "a second Run writes no movie")
# A launcher that ends with one of its failure statuses is told by it.
with open(os.path.join(sdk, "adl"), "a") as f:
    f.write("exit 3\n")
preview.click(30135)
wd.check(wd.wait_for(lambda t: tool_run("adl"), timeout=30, what="Run starts the launcher a third time") is not None,
         "the third Run starts the launcher")
left, told = finish(preview)
wd.check("The runtime cannot be found." in told and "Successful launch" not in told,
         f"the launcher's status 3 is told, its successes are not ({told[-300:]!r})")
line = left.get(30134, {}).get("text", "")
wd.check(line == f'"{sdk}/adl" -nodebug -profile mobileDevice -screensize iPhone "descriptor-preview.xml"',
         f"the dialog stays open and shows the launcher's line ({line!r})")
failures.extend(wd.failures)

if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
