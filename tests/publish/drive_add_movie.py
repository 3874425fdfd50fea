#!/usr/bin/env python3
"""The "Add Flash Movie to Existing Web Page" window on a real X server, used
as a user uses it: the page and the movie chosen in the file dialogs, the
second picture chosen for the movie, Test in the program's own browser
window, the page saved under a new name, which Chromium (Ruffle web player)
plays with the movie in the second picture's place. The subfolder typed is
followed by the upload list at each key, the same folder again takes its
line away, Enter ends nothing, Advanced... turns the loop over for the box
and the page, and the help shows the window's page.

Usage: drive_add_movie.py PELLWICK XVFB_DIR WORK_DIR WINDOW_DRIVER_DIR SOURCE_DIR
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, sys.argv[4])
from window_driver import *  # noqa: E402,F401,F403

PELLWICK, XVFB_DIR, WORK, SOURCE = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[5]
start(PELLWICK, XVFB_DIR, WORK)
TITLE = "Add Flash Movie to Existing Web Page"
IDD = 410
PAGE_PATH, PAGE_BROWSE, SWF_PATH, SWF_BROWSE = 1333, 1334, 1340, 1336
AT_TOP, REPLACE, IMAGES, SAVE, TEST, UPLOAD = 1331, 1332, 1343, 1, 92, 30049
NAME_EDIT = 1152

site = os.path.join(WORK, "site")
shutil.rmtree(site, ignore_errors=True)
shutil.copytree(os.path.join(SOURCE, "tests", "data", "publish", "site"), site)
page = os.path.join(site, "three-images.html")
movie = os.path.join(site, "movie.swf")
out = os.path.join(site, "with-movie.html")
subprocess.run([PELLWICK, "export", os.path.join(SOURCE, "examples", "hello.zev"), "--swf", "-o", movie],
               env=ENV, check=True, capture_output=True, timeout=120)
with open(page, "rb") as f:
    original = f.read()

shown = watched(subprocess.Popen([PELLWICK, "dialog", str(IDD), "--show"], env=ENV,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True))


def window():
    return tree_window(TITLE, what="the window shows")


def control(node, ident):
    return find_node(node, id=ident)


node = window()
if node is None:
    shown.kill()
    shown.communicate()
    sys.exit(1)
check(not control(node, SAVE)["enabled"] and not control(node, TEST)["enabled"],
      "Save As and Test wait for a page and a movie")
help_button = control(node, 1674)
check(picture_pixels(screenshot("root", "add-movie"), help_button, HELP_MARK) >= 12 and
      (help_button or {}).get("tip") == "Help", f"the help button shows the help picture and the tip Help ({help_button})")
# Without a page there is no picture to replace.
click_control(node, IDD, REPLACE)
node = window()
check(control(node, AT_TOP).get("checked") and not control(node, REPLACE).get("checked"),
      "the movie stays at the top while the page has no pictures")


def choose_file(browse, title, path):
    click_control(window(), IDD, browse)
    dialog = tree_window(title, what=f"the {title} dialog shows")
    if dialog is None:
        return
    click_node(find_node(dialog, id=NAME_EDIT))
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", path)
    xdotool("key", "Return")
    settle()


choose_file(PAGE_BROWSE, "Open", page)
node = wait_for(lambda tree: next((w for w in tree["windows"] if w["title"] == TITLE and
                                   (find_node(w, id=PAGE_PATH) or {}).get("text") == page), None),
                what="the page's path shows")
images = control(node, IMAGES) if node else None
check(images is not None and [row["label"] for row in images.get("rows", [])] ==
      ["images/first.png", "images/second.png", "images/third.png"], "the page's pictures are offered in order")

choose_file(SWF_BROWSE, "Open", movie)
node = wait_for(lambda tree: next((w for w in tree["windows"] if w["title"] == TITLE and
                                   (find_node(w, id=SWF_PATH) or {}).get("text") == movie), None),
                what="the movie's path shows")
check(node is not None and control(node, SAVE)["enabled"], "Save As is offered once both are chosen")
check(node is not None and control(node, UPLOAD).get("text", "").endswith(
    "movie.swf [ftp as binary]\r\nany media files not embedded in the swf"),
    f"the movie chosen is listed for upload with the reminder of its media ({control(node, UPLOAD)!r})")

# The subfolder: the list follows each key typed; the same folder again
# takes its line away. Enter does nothing; the help shows the window's page.
click_control(window(), IDD, 30032)
click_node(control(window(), 30030))
for typed in ("g", "gr"):
    xdotool("type", typed[-1])
    check(wait_for(lambda t: f"into {typed} folder" in (control(window(), UPLOAD) or {}).get("text", ""), 10),
          f"the upload list follows the subfolder typed ({typed})")
click_control(window(), IDD, 30031)
check(wait_for(lambda t: "folder --" not in (control(window(), UPLOAD) or {}).get("text", "x folder --") and
               not control(window(), 30030).get("text"), 10),
      f"the same folder again empties the subfolder and its line ({control(window(), UPLOAD)!r})")
xdotool("key", "Return")
settle()
check(window() is not None and not os.path.exists(out), "Enter ends nothing and writes nothing")
# Advanced...: the loop turned over there shows in the window's own box and
# in the page saved.
loops = bool(control(window(), 1345).get("checked"))
click_control(window(), IDD, 30048)
if tree_window("Export Options -- HTML Settings", what="Advanced... opens the HTML settings"):
    click_node(find_node(tree_window("Export Options -- HTML Settings"), text="Movie loops"))
    settle()
    click_node(find_node(tree_window("Export Options -- HTML Settings"), id=1))
    check(window_gone("Export Options -- HTML Settings"), "OK closes the HTML settings")
check(wait_for(lambda t: bool(control(window(), 1345).get("checked")) != loops, 10),
      "the window's Movie loops box follows the settings")
title = press_help(window(), ("help", "Help", "?"))
check(title == "Add Flash Movie to Existing Web Page", f"the help button shows the window's page ({title!r})")

# Test shows the page in the program's own browser window (the user's
# settings keep the system's browser out), as the page will be saved.
preview = os.path.join(site, "~test.html")
click_control(window(), IDD, TEST)
play = tree_window("Play", timeout=30, what="Test shows the page in the Play window")
shown_page = ((find_node(play, id=1024) or {}).get("page") or {}).get("url", "") if play else ""
check(shown_page.endswith("/~test.html") and os.path.exists(preview), f"the Play window shows the preview ({shown_page})")
if play:
    xdotool("key", "Escape")
    check(window_gone("Play", timeout=15), "Esc closes the Play window")

click_control(window(), IDD, REPLACE)
node = window()
check(control(node, REPLACE).get("checked") and control(node, IMAGES)["enabled"], "the picture list is offered")
click_node(control(node, IMAGES))
settle()
xdotool("key", "Down")
xdotool("key", "Return")
settle()
node = wait_for(lambda tree: next((w for w in tree["windows"] if w["title"] == TITLE and
                                   (find_node(w, id=IMAGES) or {}).get("text") == "images/second.png"), None),
                what="the second picture is chosen")

choose_file(SAVE, "Save As", out)
try:
    _, err = shown.communicate(timeout=60)
except subprocess.TimeoutExpired:
    shown.kill()
    _, err = shown.communicate()
    check(False, "the window closes after saving")
check(shown.returncode == 0, f"the program ends cleanly ({shown.returncode}): {err[-400:]}")
with open(page, "rb") as f:
    check(f.read() == original, "the user's page is untouched")
written = open(out, "rb").read() if os.path.exists(out) else b""
check(b'<div id="movie">' in written and b"images/second.png" not in written and b"images/third.png" in written,
      "the saved page holds the movie in place of the second picture")
check(f'loop: "{"false" if loops else "true"}"'.encode() in written, "the saved page loops as Advanced... set it")
# Written line by line: each line ends with CR LF, the empty line above the
# page's first one is gone.
check(written.startswith(b"<!DOCTYPE html>\r\n") and written.endswith(b"</html>\r\n") and
      written.count(b"\n") == written.count(b"\r\n"), f"the saved page's lines end with CR LF ({written[:40]!r})")
check(not os.path.exists(preview), "Save As removes the preview")
check(os.path.exists(os.path.join(site, "swfobject.js")), "the embedding script is beside the saved page")
# The saved page in Chromium: the movie plays where the second picture was,
# the other two pictures still show.
clients = os.path.join(SOURCE, "tests", "clients")
result = subprocess.run(["node", os.path.join(clients, "ruffle-run.mjs"), "--page", out, "--frames", "4"],
                        capture_output=True, text=True, timeout=180)
report = json.loads(result.stdout or "{}")
check(report.get("ok") is True, f"Chromium plays the saved page ({result.stdout[-300:]} {result.stderr[-300:]})")
parsed = subprocess.run(["node", os.path.join(clients, "swf-parse.mjs"), movie], capture_output=True, text=True,
                        timeout=60)
frames = json.loads(parsed.stdout or "{}").get("header", {}).get("frameCount")
player = report.get("player") or {}
check(frames and player.get("metadata", {}).get("numFrames") == frames,
      f"the page plays the movie chosen ({player}, {frames})")
tops = {os.path.basename(i.get("src", "")): i.get("y") for i in report.get("images", [])}
check(set(tops) == {"first.png", "third.png"} and tops["first.png"] < player.get("y", -1) < tops["third.png"],
      f"the movie stands between the first and third pictures ({tops}, {player.get('y')})")
finish()
