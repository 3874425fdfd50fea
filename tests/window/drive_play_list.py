#!/usr/bin/env python3
"""A media player's play list edited as a user edits it, on a real X server.

In the HTML5 style a media player is placed from Objects > Add Component in
a saved document. Its "Video sources" row's "..." opens "Video Sources",
whose add button asks for the video with "Video Source" and its "...": the
chosen WebM beside the document is listed by its relative path, and the
empty add (Cancel) lists nothing. Saved with Ctrl+S and opened again, the
list still holds the video; the page the program exports from the saved
file plays it in Chromium.

Usage: drive_play_list.py PELLWICK XVFB_DIR WORK_DIR CLIENTS_DIR
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
import window_driver as wd  # noqa: E402

PELLWICK, XVFB_DIR, WORK, CLIENTS = sys.argv[1:5]
CONFIG = start(PELLWICK, XVFB_DIR, WORK, settings={"bVerticalScroll": 1, "bHorizontalScroll": 1})
# The program starts in the HTML5 style; the media player's video help has
# been declined before.
REGISTRY = os.path.join(CONFIG, "pellwick", "registry.reg")
with open(REGISTRY) as f:
    SETTINGS = f.read()
with open(REGISTRY, "w") as f:
    f.write(SETTINGS.replace('"bDontAskSkillLevel"=dword:00000001\n',
                             '"bDontAskSkillLevel"=dword:00000001\n"bDontShowHtml5Video"=dword:00000001\n'))

DOCUMENT = os.path.join(WORK, "playlist.zev")
VIDEO = os.path.join(WORK, "clips", "clip.webm")
os.makedirs(os.path.dirname(VIDEO), exist_ok=True)
subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10",
                "-t", "1", "-c:v", "libvpx", VIDEO], check=True, timeout=60)


def main_window(title):
    found = wait_for(lambda t: next((w for w in t["windows"] if w["title"] == title and w["visible"]), None), 30,
                     f"the window \"{title}\" shows")
    if found:
        wd._close_welcome()
    return found


def keys(*sequence):
    for key in sequence:
        xdotool("key", key)
        settle()


def panel_rows(tree):
    panel = find_node(tree, **{"class": "PellwickProperties", "visible": True})
    lists = [n for n in find_nodes(panel, **{"class": "PellwickPropertyList"}) if n.get("visible")] if panel else []
    if not lists or not lists[0].get("rows"):
        return None
    return {r["label"].strip(): r for r in lists[0]["rows"]}, lists[0]


def sources_row(window):
    chord(window, "ctrl+a")
    settle()
    if panel_rows(read_tree()) is None:
        xdotool("key", "p")
    shown = wait_for(lambda t: (lambda p: p if p and "Video sources" in p[0] else None)(panel_rows(t)),
                     what="P on the media player shows its Video sources row")
    return shown


def notice(tree):
    return next((w for w in tree["windows"] if w["visible"] and w["title"] == "Pellwick"), None)


def answer_notices():
    """OK to the notices about the player's library clip, which the log keeps."""
    while True:
        box = notice(read_tree())
        if box is None:
            return
        settle(1.0)
        print("note:", " ".join(n.get("text") or "" for n in find_nodes(box) if n.get("class") == "Static"))
        xdotool("key", "Return")
        settle()


def listed():
    dialog = tree_window("Video Sources", 5)
    node = find_node(dialog, id=1235) if dialog else None
    return [r["label"] for r in node.get("rows", [])] if node else None


def open_sources(window):
    shown = sources_row(window)
    if shown is None:
        return None
    click_node(shown[0]["Video sources"])
    settle()
    button = wait_for(lambda t: find_node(panel_rows(t)[1] if panel_rows(t) else None,
                                          **{"class": "Button", "text": "...", "visible": True}),
                      what="the Video sources row shows its ... button")
    if button is None:
        return None
    click_node(button)
    return tree_window("Video Sources", what="... opens Video Sources")


program = Program()
window = main_window("Untitled - Pellwick")
xdotool("key", "ctrl+s")
check(tree_window("Save As", 15) is not None, "Ctrl+S asks for a name")
settle()
xdotool("type", "--delay", "5", DOCUMENT)
xdotool("key", "Return")
main_window("playlist.zev - Pellwick")
handle = find_window("playlist.zev - Pellwick", 10)
stage = find_node(main_window("playlist.zev - Pellwick"), **{"class": "PellwickStage"})
x, y, w, h = stage["rect"]
CX, CY = x + w // 2, y + h // 2

objects = (menu_entry(read_tree(), "Objects") or {}).get("items", [])
texts = [i["text"] for i in objects]
kinds = [i["text"] for i in objects[texts.index("Add Component")].get("items", [])] if "Add Component" in texts else []
if not check("Media Player" in kinds, f"Objects > Add Component offers the media player ({kinds})"):
    finish()
xdotool("mousemove", "1279", "1023")
keys("F10", "Right", "Right", "Right", *["Up"] * (len(texts) - texts.index("Add Component")), "Right",
     *["Down"] * kinds.index("Media Player"), "Return")
xdotool("mousemove", str(CX - 100), str(CY - 80))
settle()
xdotool("mousedown", "1")
for i in range(1, 7):
    xdotool("mousemove", str(CX - 100 + 200 * i // 6), str(CY - 80 + 160 * i // 6))
    settle(0.1)
xdotool("mouseup", "1")
settle()
answer_notices()
screenshot(handle, "placed")
check(wait_for(lambda t: panel_rows(t), what="the placed media player shows its property window") is not None,
      "the placed media player opens the property window")

sources = open_sources(handle)
if sources is not None:
    check(listed() == [], f"a new media player lists no video ({listed()})")
    # Add, then Cancel: no file, no item.
    click_node(find_node(sources, id=1237))
    if check(tree_window("Video Source", 10) is not None, "add asks for the video"):
        xdotool("key", "Escape")
        check(window_gone("Video Source"), "Escape ends Video Source")
    check(listed() == [], f"the cancelled add lists nothing ({listed()})")
    click_node(find_node(tree_window("Video Sources"), id=1237))
    source = tree_window("Video Source", 10, what="add asks for the video again")
    if source is not None:
        click_node(find_node(source, id=1766))
        if check(tree_window("Open", 15) is not None, "\"...\" opens the file chooser"):
            settle()
            xdotool("type", "--delay", "5", VIDEO)
            xdotool("key", "Return")
            check(wait_for(lambda t: (find_node(tree_window("Video Source", 1), id=1634) or {}).get("text")
                           == "clips\\clip.webm", 15) is not None, "the video is shown relative to the document")
            click_node(find_node(tree_window("Video Source"), id=1))
            check(window_gone("Video Source"), "OK ends Video Source")
    check(wait_for(lambda t: listed() == ["clips\\clip.webm"], 10) is not None,
          f"Video Sources lists the video ({listed()})")
    screenshot(find_window("Video Sources", 5), "video-sources")
    xdotool("key", "Escape")
    check(window_gone("Video Sources"), "Escape closes Video Sources")
check(save_by_keys(DOCUMENT), "Ctrl+S saves the play list")
close_without_saving(program, handle)

with open(DOCUMENT, encoding="latin-1") as f:
    lines = f.read().splitlines()
files = [lines[i + 1] for i, line in enumerate(lines[:-1]) if line == "$fi$"]
check(files == ["clips\\clip.webm"], f"the saved media player holds the video ({files})")

program = Program(DOCUMENT)
wait_for(lambda t: next((w for w in t["windows"] if w["visible"] and (
    w["title"] == "playlist.zev - Pellwick" or notice(t))), None), 30, "the document or a notice shows")
answer_notices()
main_window("playlist.zev - Pellwick")
handle = find_window("playlist.zev - Pellwick", 10)
if open_sources(handle) is not None:
    check(listed() == ["clips\\clip.webm"], f"opened again, Video Sources lists the video ({listed()})")
    xdotool("key", "Escape")
    check(window_gone("Video Sources"), "Escape closes Video Sources")
close_without_saving(program, handle)

# The page exported from the saved file plays the video in Chromium.
page = os.path.join(WORK, "page", "playlist.html")
os.makedirs(os.path.dirname(page), exist_ok=True)
run = subprocess.run([PELLWICK, "export", DOCUMENT, "--html5", "-o", page], env=ENV, capture_output=True,
                     text=True, timeout=120)
check(run.returncode == 0, f"the document exports as a page {run.stdout[-400:]} {run.stderr[-400:]}")
PLAYED = ("new Promise(function(done){var v=document.querySelector('video');"
          "if(!v){done('no video');return;}v.muted=true;"
          "v.addEventListener('timeupdate',function(){if(v.currentTime>0)done([v.videoWidth,v.videoHeight,"
          "v.currentSrc.split('/').pop()]);});v.addEventListener('error',function(){done('error');});"
          "v.play().catch(function(e){done(String(e));});})")
batch = os.path.join(WORK, "chromium.json")
with open(batch, "w") as f:
    json.dump({"root": os.path.dirname(page), "pages": [{"page": "playlist.html", "ready": "document.readyState == "
                                                           "'complete'", "steps": [{"eval": PLAYED}]}]}, f)
run = subprocess.run(["node", os.path.join(CLIENTS, "html5-run.mjs"), "--batch", batch], capture_output=True,
                     text=True, timeout=180)
report = json.loads(run.stdout[run.stdout.find("{"):] or "{}") if "{" in run.stdout else {}
results = (report.get("pages") or [{}])[0].get("results")
check(results == [[160, 120, "clip.webm"]], f"Chromium plays the listed video ({results}; {run.stderr[-400:]})")
finish()
