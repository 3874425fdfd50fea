#!/usr/bin/env python3
"""The export settings window on a real X server, used as a user uses it:
a quality typed, a box ticked, a list entry chosen with the keys, the
other page chosen and edited, OK.

Usage: drive_export_settings.py PELLWICK XVFB_DIR WORK_DIR WINDOW_DRIVER_DIR
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, sys.argv[4])
from window_driver import *  # noqa: E402,F401,F403
import window_driver as wd  # noqa: E402

PELLWICK, XVFB_DIR, WORK = sys.argv[1], sys.argv[2], sys.argv[3]
start(PELLWICK, XVFB_DIR, WORK)
IDD_EXPORT_SETTINGS = 4472
IDC_ES_PAGES, IDC_ES_JPEG_QUALITY, IDC_ES_VERSION, IDC_ES_COMPONENTS8 = 30310, 1145, 1625, 1935
IDC_ES_LOOP, IDC_ES_FLASHVARS, IDC_ES_SAME_FOLDER, IDC_ES_IN_SUBFOLDER, IDC_ES_SWF_FOLDER = 1676, 1985, 30031, 30032, 30030
TITLE = "Export Settings"

out = subprocess.run([PELLWICK, "dialog", str(IDD_EXPORT_SETTINGS), "--dpi", "96", "--layout", "-o",
                      f"{WORK}/layout.png"], env=ENV, check=True, capture_output=True, text=True, timeout=60)
layout = json.loads(out.stdout)
check(IDC_ES_PAGES in {c["id"] for c in layout["controls"]}, "the window lists its pages")


def node(control_id):
    return find_node(tree_window(TITLE, 10), id=control_id, visible=True)


def click(control_id, dx=None):
    found = node(control_id)
    if not check(found is not None, f"control {control_id} shows"):
        return
    x, y, w, h = found["rect"]
    xdotool("mousemove", "--sync", str(x + (dx if dx is not None else w // 2)), str(y + h // 2))
    xdotool("click", "1")
    settle(0.4)


def page(label):
    rows = (node(IDC_ES_PAGES) or {}).get("rows", [])
    row = next((r for r in rows if r["label"] == label), None)
    if check(row is not None, f"the list offers {label}"):
        click_node(row)
        settle(0.4)


def ended(process):
    """What the program printed once it ends, killed after a minute."""
    try:
        return process.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        process.kill()
        return process.communicate()


shown = watched(subprocess.Popen([PELLWICK, "dialog", str(IDD_EXPORT_SETTINGS), "--show"], env=ENV,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True))
if not check(tree_window(TITLE, timeout=30, what="the window shows") is not None, "the window shows"):
    shown.kill()
    shown.communicate()
    sys.exit(1)
settle()
tip = (node(1674) or {}).get("tip")
check(tip == "Help", f"the help button's tip says Help ({tip!r})")
# The quality box has an edit: a click drops its list, Escape folds it, and
# the old text goes by Backspace.
click(IDC_ES_JPEG_QUALITY, dx=8)
xdotool("key", "Escape")
xdotool("key", *["BackSpace"] * 4)
xdotool("type", "--delay", "40", "150")
click(IDC_ES_VERSION)
xdotool("key", "Down", "Down", "Down")  # from automatic to version 7
xdotool("key", "Return")  # closes the list
settle(0.4)
# The version 8/9 components play in version 8: ticking them chooses it.
click(IDC_ES_COMPONENTS8, dx=6)
page("HTML File")
click(IDC_ES_FLASHVARS)
xdotool("type", "--delay", "40", "a=1&b=2")
click(IDC_ES_LOOP, dx=6)
click(IDC_ES_IN_SUBFOLDER, dx=6)
click(IDC_ES_SWF_FOLDER)
xdotool("type", "--delay", "40", "graphics")
# Back on the SWF page, its edits are still there.
page("SWF File (Flash movie)")
tree = tree_window(TITLE, 10)
quality, version, components = (find_node(tree, id=i, visible=True) or {} for i in
                                (IDC_ES_JPEG_QUALITY, IDC_ES_VERSION, IDC_ES_COMPONENTS8))
check(quality.get("text") == "150", f"the quality typed stays: {quality.get('text')!r}")
check(components.get("checked") is True, "the click ticked the version 8/9 components")
check(version.get("text", "").startswith("8 "), f"the components chose version 8: {version.get('text')!r}")
# And the HTML page's, once it shows again.
page("HTML File")
tree = tree_window(TITLE, 10)
flash_vars, loop, folder = (find_node(tree, id=i, visible=True) or {} for i in
                            (IDC_ES_FLASHVARS, IDC_ES_LOOP, IDC_ES_SWF_FOLDER))
check(flash_vars.get("text") == "a=1&b=2", f"the parameters typed stay: {flash_vars.get('text')!r}")
check(loop.get("checked") is True, "the click ticked Movie loops")
check(folder.get("text") == "graphics" and folder.get("enabled"), f"the subfolder typed: {folder.get('text')!r}")
xdotool("key", "Return")  # OK
out, err = ended(shown)
check(shown.returncode == 0, f"the window ends cleanly ({shown.returncode}): {err[-300:]}")
if shown.returncode == 0:
    data = json.loads(out)
    check(data["result"] == 1, f"Return ends the window with OK ({data['result']})")

def focus(title):
    """Gives the keyboard to the window of that title; its id, or None."""
    found = find_window(title, timeout=30)
    if found:
        settle()
        try:
            xdotool("windowfocus", "--sync", found)
        except subprocess.CalledProcessError:
            pass
        settle(0.3)
    return found


# The notice that lists removed code: the text shows in its box once the
# window is up, and Esc (Continue is its cancel button) ends it.
IDD_REMOVED_AS1_CODE, IDC_RC_TEXT = 4742, 1613
notice = watched(subprocess.Popen([PELLWICK, "dialog", str(IDD_REMOVED_AS1_CODE), "--show"], env=ENV,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True))
if check(focus("Removed AS1 Code") is not None, "the removed-code notice shows"):
    xdotool("key", "Escape")
out, err = ended(notice)
check(notice.returncode == 0, f"the notice ends cleanly ({notice.returncode}): {err[-300:]}")
if notice.returncode == 0:
    data = json.loads(out)
    final = {c["id"]: c for c in data["controls"]}
    check(data["result"] == 2, f"Esc ends the notice with Continue ({data['result']})")
    check("stop();" in final[IDC_RC_TEXT]["text"], f"the box shows the code: {final[IDC_RC_TEXT]['text']!r}")


def copied_after_edit(dialog_id, title, box, copy):
    """The notice's box with a word typed at its end, Copy to Clipboard,
    then the box emptied and pasted into: what the box shows before and
    after the paste, and whether the copy reported its success."""
    shown = watched(subprocess.Popen([PELLWICK, "dialog", str(dialog_id), "--show"], env=ENV,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True))
    listed = pasted = None
    if check(focus(title) is not None, f"the {title} notice shows"):
        text = lambda: (find_node(tree_window(title, 1), id=box) or {}).get("text") or None
        listed = wait_for(lambda t: text(), 10, f"{title} fills its box")
        click_node(find_node(tree_window(title, 5), id=box))
        xdotool("key", "ctrl+End")
        xdotool("type", "edited")
        wait_for(lambda t: (text() or "").endswith("edited") or None, 10, "the word is typed into the box")
        click_node(find_node(tree_window(title, 5), id=copy))
        settle()
        click_node(find_node(tree_window(title, 5), id=box))
        xdotool("key", "ctrl+a", "Delete")
        wait_for(lambda t: text() is None or None, 10, "the box is emptied")
        xdotool("key", "ctrl+v")
        pasted = wait_for(lambda t: text(), 10, "the paste fills the box")
        xdotool("key", "Escape")
    err = ended(shown)[1]
    return listed, pasted, "Copied to Windows clipboard successfully." in err


# What the box shows is what "Removed AS1 Code" copies, the user's edits
# included; "Removed Motion Scripts" copies the list it was given.
listed, pasted, told = copied_after_edit(IDD_REMOVED_AS1_CODE, "Removed AS1 Code", IDC_RC_TEXT, 30050)
check(told and listed and pasted == listed + "edited", f"the removed code is copied as edited ({listed!r} -> {pasted!r})")
listed, pasted, told = copied_after_edit(4800, "Removed Motion Scripts", 30049, 30050)
check(told and listed and pasted == listed, f"the removed scripts are copied as listed ({listed!r} -> {pasted!r})")

# The movie speed window: a rate typed over the old one, OK; a rate above 60
# is refused and the window stays.
IDD_MOVIE_SPEED, IDC_MS_SPEED = 267, 1053
speed = watched(subprocess.Popen([PELLWICK, "dialog", str(IDD_MOVIE_SPEED), "--show"], env=ENV,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True))
if check(focus("Movie Speed") is not None, "the speed window shows"):
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "40", "75")
    xdotool("key", "Return")
    settle(0.6)
    check(speed.poll() is None, "a rate of 75 is refused")
    xdotool("key", "Return")  # the refusal's message
    settle(0.6)
    focus("Movie Speed")
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "40", "24")
    xdotool("key", "Return")
out, err = ended(speed)
check(speed.returncode == 0, f"the speed window ends cleanly ({speed.returncode}): {err[-300:]}")
if speed.returncode == 0:
    data = json.loads(out)
    final = {c["id"]: c for c in data["controls"]}
    check(data["result"] == 1, f"Return ends the speed window with OK ({data['result']})")
    check(final[IDC_MS_SPEED]["text"] == "24", f"the rate typed: {final[IDC_MS_SPEED]['text']!r}")

# On a document: the window opens with the document's settings (quality 90,
# no loop), and OK writes what was changed into the document saved.
source = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(sys.argv[4]))), "examples", "hello.zev")
saved = os.path.join(WORK, "settings.zev")
on_doc = watched(subprocess.Popen([PELLWICK, "dialog", str(IDD_EXPORT_SETTINGS), "--show", "--doc", source,
                                   "--save", saved], env=ENV, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  text=True))
if check(tree_window(TITLE, timeout=30, what="the window shows on the document") is not None,
         "the window shows on the document"):
    settle()
    quality = (node(IDC_ES_JPEG_QUALITY) or {}).get("text")
    check(quality == "90", f"the quality is the document's ({quality!r})")
    page("HTML File")
    click(IDC_ES_LOOP)
    click(1)
out, err = ended(on_doc)
text = open(saved, "rb").read().replace(b"\r", b"") if os.path.exists(saved) else b""
written = b"$loop$\n1\n" in text and b"$sq$\n90\n" in text
check(written, "OK writes the settings into the document" + ("" if written else f" ({err[-300:]})"))

# Cancel leaves the document as it was, whatever the pages were given.
kept = os.path.join(WORK, "cancelled.zev")
on_cancel = watched(subprocess.Popen([PELLWICK, "dialog", str(IDD_EXPORT_SETTINGS), "--show", "--doc", source,
                                      "--save", kept], env=ENV, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     text=True))
if check(tree_window(TITLE, timeout=30, what="the window shows again") is not None, "the window shows again"):
    settle()
    page("HTML File")
    click(IDC_ES_LOOP)
    click(2)
out, err = ended(on_cancel)
text = open(kept, "rb").read().replace(b"\r", b"") if os.path.exists(kept) else b""
check(b"$loop$\n0\n" in text, "Cancel leaves the document's settings" + ("" if text else f" ({err[-300:]})"))

# On a script-3 document: Reason tells in a box on the screen what needs the
# minimum version, and a change to version 8 asks the document first; No
# puts version 9 back.
as3_source = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(sys.argv[4]))), "tests", "data",
                          "as3doc", "timeline9.zev")
as3 = watched(subprocess.Popen([PELLWICK, "dialog", str(IDD_EXPORT_SETTINGS), "--show", "--doc", as3_source],
                               env=ENV, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True))
if check(tree_window(TITLE, timeout=30, what="the window shows on the script-3 document") is not None,
         "the window shows on the script-3 document"):
    settle()
    minimum = (node(1620) or {}).get("text")
    check(minimum == "9", f"the minimum version is measured on the document: {minimum!r}")
    click(1944)  # Reason
    told = answer_message("Flash 9 action script", "the reason shows in a box")
    check(told is not None, "Reason shows what needs version 9 in a box")
    click(IDC_ES_VERSION)
    entry = wait_for(lambda t: next((r for n in find_nodes(t, **{"class": "ComboLBox", "visible": True})
                                     for r in n.get("rows", []) if r["label"] == "8 - ActionScript 1.0"), None),
                     what="the version list drops")
    if entry is not None:
        click_node(entry)
    question = "Change to a Flash version of 8 or earlier?"
    asked = wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and any(
        question in (n.get("text") or "") for n in find_nodes(w))), None), what="the version question")
    if check(asked is not None, "choosing version 8 asks the document first"):
        settle()
        xdotool("key", "n")
        settle()
    shown_version = (node(IDC_ES_VERSION) or {}).get("text", "")
    check(shown_version.startswith("9 "), f"No keeps version 9: {shown_version!r}")
    click(2)
out, err = ended(as3)
check(as3.returncode == 0, f"the window on the script-3 document ends cleanly ({as3.returncode}): {err[-300:]}")

# SWF File Statistics on a document with a sound and a frame script shows
# the parts of the movie it exports, as swf-parser finds them in the file.
import math
import struct
import wave
import zlib
sound = os.path.join(WORK, "tone.wav")
with wave.open(sound, "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(22050)
    w.writeframes(b"".join(struct.pack("<h", int(9000 * math.sin(i / 9))) for i in range(40000)))
lines = open(source, encoding="latin-1").read().replace("\r", "").split("\n")
main = [i for i, line in enumerate(lines) if line == "$fnm$"][-1]
at = lines.index("$nso$", main) + 1
lines[at] = "1"
at = lines.index("$nfr$", at) + 2
lines[at:at] = ["$s$", "$n$", "tone", "$fi$", sound, "$lk$", "", "$cl$", "", "$bc$", "", "$ex$", "0", "$auc$", "0"]
at = lines.index("$nsh$", lines.index("$kf$", at)) + 2
script = [f'var v{i} = "a script line that weighs {i}";' for i in range(200)]
lines[at:at] = ["$fs$", "0", "$as$", "$bad$", "0", "$cdm$", *script, "$cde$"]
weighed = os.path.join(WORK, "weighed.zev")
open(weighed, "w", encoding="latin-1").write("\r\n".join(lines))
movie = os.path.join(WORK, "weighed.swf")
subprocess.run([PELLWICK, "export", weighed, "--swf", "-o", movie], env=ENV, check=True, capture_output=True,
               timeout=120)
clients = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(sys.argv[4]))), "tests", "clients")
tags = json.loads(subprocess.run(["node", os.path.join(clients, "swf-parse.mjs"), movie], check=True,
                                 capture_output=True, text=True, timeout=120).stdout)["tags"]
data = open(movie, "rb").read()
body = data[:8] + zlib.decompress(data[8:]) if data[:3] == b"CWS" else data
at = 8 + ((body[8] >> 3) * 4 + 5 + 7) // 8 + 4
parts = {"sound": 0, "scripts": 0}
for tag in tags:
    start, head = at, body[at] | body[at + 1] << 8
    length = head & 0x3F
    at += 2
    if length == 0x3F:
        length = int.from_bytes(body[at:at + 4], "little")
        at += 4
    at += length
    kind = {"DefineSound": "sound", "DoAction": "scripts"}.get(tag["type"])
    if kind:
        parts[kind] += at - start
ratio = len(data) / len(body)
expected = {1283: parts["sound"] * ratio / 1000, 1396: parts["scripts"] * ratio / 1000, 1285: len(data) / 1000}
after_stats = os.path.join(WORK, "after-stats.zev")
stats = watched(subprocess.Popen([PELLWICK, "dialog", "380", "--show", "--doc", weighed, "--save", after_stats],
                                 env=ENV, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True))
STAT_VERSION, STAT_CHANGE_VERSION, VERSION_LIST = 1620, 1621, 1625


def version_dialog(keys):
    """Change... beside the version, `keys` on its list, then Return (OK)
    or Escape; the list's text as it opened."""
    click_node(find_node(tree_window("SWF File Statistics", 10), id=STAT_CHANGE_VERSION))
    chooser = tree_window("Flash Version", 20, "the version button opens the player versions")
    opened = (find_node(chooser, id=VERSION_LIST) or {}).get("text")
    if keys:
        click_node(find_node(chooser, id=VERSION_LIST))
        settle(0.3)
        xdotool("key", *keys, "Return")
        settle(0.3)
    xdotool("key", "Return" if keys else "Escape")
    window_gone("Flash Version")
    return opened


if check(focus("SWF File Statistics") is not None, "the statistics show on the document"):
    # "Use above minimum version" on an automatic document: what the box
    # then names is what the export writes, and the next opening offers it.
    version_dialog(["Home"])
    minimum_shown = (find_node(tree_window("SWF File Statistics", 10), id=STAT_VERSION) or {}).get("text")
    reopened = version_dialog([])
    check(reopened == "Use above minimum version", f"the version list opens on the minimum chosen: {reopened!r}")
    focus("SWF File Statistics")
    xdotool("key", "Escape")
try:
    out, err = stats.communicate(timeout=120)
except subprocess.TimeoutExpired:
    stats.kill()
    out, err = stats.communicate()
if check(stats.returncode == 0, f"the statistics end cleanly ({stats.returncode}): {err[-300:]}"):
    shown = {c["id"]: c["text"] for c in json.loads(out)["controls"] if c["class"] == "Edit"}
    for control, kilobytes in expected.items():
        # The counters leave out tag headers; a part's kilobytes round.
        check(abs(int(shown[control]) - kilobytes) <= 1, f"statistics {control}: {shown[control]} KB, the file "
              f"{kilobytes:.1f} KB")
    check(int(shown[1283]) >= 3, f"the sound is measured ({shown[1283]} KB)")
    stored = open(after_stats, "rb").read().replace(b"\r", b"").split(b"\n") if os.path.exists(after_stats) else []
    setting = stored[stored.index(b"$fv$") + 1] if b"$fv$" in stored else None
    check(setting == b"-1", f"the minimum is stored as the automatic version: {setting!r}")
    written = os.path.join(WORK, "after-stats.swf")
    made = subprocess.run([PELLWICK, "export", after_stats, "--swf", "-o", written], env=ENV, capture_output=True,
                          text=True, timeout=120)
    check(made.stdout.strip() == f"player version {minimum_shown}",
          f"the version shown is the one exported: {minimum_shown!r} against {made.stdout.strip()!r}")
sys.exit(1 if wd.failures else 0)
