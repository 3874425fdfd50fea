"""The web view in the program's "Play" window (dialog 4395) on a real X
server: a page of our own moves, takes a click and typed keys; a document's
HTML5 preview plays, and so does its SWF through Ruffle; a still page looks
as Chromium draws it; without its engine the view says so and names the
command that opens the page.

usage: drive_webview.py PELLWICK XVFB_DIR WORK PAGE_DIR DOCUMENT HTML5_RUN
"""
import json
import math
import os
import shutil
import subprocess
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403
import window_driver  # noqa: E402

PLAY = 4395


def web_view(tree):
    """The web view node of the shown Play window, or None."""
    for w in find_nodes(tree, title="Play"):
        for node in find_nodes(w):
            if "page" in node:
                return node
    return None


def loaded(title):
    def ready(tree):
        node = web_view(tree)
        if node and not node["page"]["loading"] and node["page"]["title"] == title:
            return node
        return None
    return ready


def area(node, name):
    """The web view's rectangle of a screenshot of the whole screen."""
    x, y, w, h = node["rect"]
    shot = screenshot("root", name)
    return crop(shot, x, y, w, h), w, h


def likeness(picture, w, h, references):
    """The best PSNR of the picture against pictures (width, height, RGB
    bytes) of a page, each compared on the top-left area both cover."""
    best = 0.0
    for rw, rh, rp in references:
        size = min(rw, w), min(rh, h)
        mine = b"".join(picture[r * w * 3:r * w * 3 + size[0] * 3] for r in range(size[1]))
        theirs = b"".join(rp[r * rw * 3:r * rw * 3 + size[0] * 3] for r in range(size[1]))
        best = max(best, psnr(mine, theirs))
    return best


def showing_one_of(node, name, references, timeout=30):
    """The web view's picture once it shows one of the references (a page
    loaded may paint later, a player may start blank), with its PSNR; the
    last picture when none comes within the time."""
    deadline = time.time() + timeout
    while True:
        picture, w, h = area(node, name)
        quality = likeness(picture, w, h, references)
        if quality >= 25 or time.time() > deadline:
            return picture, quality
        time.sleep(0.3)


def playing(node, name, frames_of, drawn_by, seconds=4):
    """Checks that the view plays: pictures taken for a few seconds from the
    start show frames of the movie, and two of them a second apart differ.
    The frames are asked for afterwards, so that the movie is still playing
    while the pictures are taken."""
    pictures = []
    began = time.time()
    while time.time() - began < seconds or len(pictures) < 2:
        picture, w, h = area(node, f"{name}-{len(pictures) + 1}")
        pictures.append((time.time(), picture))
    frames = frames_of()
    scored = [(t, picture, likeness(picture, w, h, frames)) for t, picture in pictures]
    shown = [(t, picture) for t, picture, quality in scored if quality >= 25]
    best = max(quality for _, _, quality in scored)
    check(len(shown) > 0, f"the {name} view shows frames as {drawn_by} (best {best:.1f} dB,"
                          f" {len(shown)} of {len(scored)} pictures)")
    check(any(t2 - t1 >= 0.9 and p1 != p2 for t1, p1 in shown for t2, p2 in shown),
          f"two of those pictures of the {name} view a second apart differ")


def psnr(a, b):
    if len(a) != len(b) or not a:
        return 0.0
    err = sum((p - q) * (p - q) for p, q in zip(a, b)) / len(a)
    return 99.0 if err == 0 else 10 * math.log10(255 * 255 / err)


def show(*args):
    program = Program("dialog", str(PLAY), "--dpi", "96", "--show", *args)
    return program


def end(program):
    xdotool("key", "Escape")
    code, err = program.end()
    check(code == 0, f"the dialog ends with 0 ({code}) {err.strip()[-600:]}")


def main():
    pellwick, xvfb_dir, work, pages, document, html5_run = sys.argv[1:7]
    start(pellwick, xvfb_dir, work, tools=[("node", "nodejs")])
    page = os.path.join(pages, "page.html")
    # A document plays in its own folder: a copy keeps the preview's files
    # out of the sources.
    os.makedirs(os.path.join(work, "doc"), exist_ok=True)
    source, document = document, shutil.copy(document, os.path.join(work, "doc"))
    # The frames `pellwick render` draws, for the SWF preview below, from the
    # document as it stands, before any preview has used its folder.
    frames = os.path.join(work, "frames")
    shutil.rmtree(frames, ignore_errors=True)
    export = subprocess.run([pellwick, "export", source, "--frames", frames, "--format", "png"], env=ENV,
                            capture_output=True, text=True, timeout=120)
    check(export.returncode == 0, f"pellwick export writes the frames ({export.returncode}) {export.stderr[-600:]}")

    # A page of our own: it moves, a click and typed keys reach it.
    program = show("--page", page)
    node = wait_for(loaded("Web view test"), 60, "the page loads into the web view")
    if node is None:
        tree = read_tree()
        view = web_view(tree) if tree else None
        if view and "message" in view["page"]:
            print("the web view shows: " + view["page"]["message"])
        end(program)
        finish()
        return
    first, w, h = area(node, "page-1")
    time.sleep(1)  # the two pictures are one second apart
    second, _, _ = area(node, "page-2")
    check(first != second, "two pictures of the page one second apart differ")
    x, y, _, _ = node["rect"]
    # The button at (20, 80) 140 x 40 of the page.
    xdotool("mousemove", str(x + 90), str(y + 100), "click", "1")
    wait_for(loaded("pressed"), 20, "a click on the page's button reaches the page")
    xdotool("mousemove", str(x + 60), str(y + 150), "click", "1")
    xdotool("type", "--delay", "30", "Hi 5")
    wait_for(loaded("typed Hi 5"), 20, "keys typed into the page's field reach it")
    end(program)

    # A still page: as Chromium draws it (25 dB or more).
    still = os.path.join(pages, "still.html")
    batch = os.path.join(work, "chromium.json")
    expected = os.path.join(work, "still-chromium.png")
    with open(batch, "w") as f:
        json.dump({"root": pages, "pages": [{"page": "still.html", "ready": "document.title == 'Still'",
                                              "steps": [{"screenshot": expected, "selector": "#stage"}]}]}, f)
    run = subprocess.run(["node", html5_run, "--batch", batch], capture_output=True, text=True, timeout=120)
    check(run.returncode == 0 and os.path.exists(expected), f"Chromium draws the still page {run.stderr[-300:]}")
    program = show("--page", still)
    node = wait_for(loaded("Still"), 60, "the still page loads")
    if node and os.path.exists(expected):
        _, quality = showing_one_of(node, "still", [read_ppm(expected)])
        check(quality >= 25, f"the still page matches Chromium's picture ({quality:.1f} dB)")
    end(program)

    # A document's HTML5 preview plays in the view: two pictures a second
    # apart differ, each a frame as Chromium draws the same page.
    program = show("--preview", document)
    node = wait_for(lambda t: (lambda n: n if n and not n["page"]["loading"] and n["page"]["url"].endswith(
        "~test.html") else None)(web_view(t)), 60, "the document's preview page loads")
    if node:
        def chromium_frames():
            # Chromium's picture of each frame of the same page.
            url = urllib.parse.urlparse(node["page"]["url"])
            folder, name = os.path.split(urllib.parse.unquote(url.path))
            info = json.loads(subprocess.run([pellwick, "info", document], env=ENV, check=True, capture_output=True,
                                             text=True, timeout=60).stdout)
            count = sum(scene["frames"] for scene in info["scenes"])
            shots = [os.path.join(work, f"preview-chromium-{n}.png") for n in range(count)]
            batch = os.path.join(work, "preview-chromium.json")
            with open(batch, "w") as f:
                json.dump({"root": folder, "pages": [{"page": name, "ready": "window.MC && MC.root()",
                                                      "steps": [{"frame": n, "screenshot": shot}
                                                                for n, shot in enumerate(shots)]}]}, f)
            run = subprocess.run(["node", html5_run, "--batch", batch], capture_output=True, text=True, timeout=180)
            check(run.returncode == 0 and all(map(os.path.exists, shots)),
                  f"Chromium draws each frame of the preview page {run.stderr[-300:]}")
            return [read_ppm(shot) for shot in shots if os.path.exists(shot)]
        playing(node, "preview", chromium_frames, "Chromium draws the same page")
    end(program)

    # The document as SWF, played by Ruffle inside the view: it moves, and
    # what it shows is a frame of the movie as `pellwick render` draws it.
    program = show("--preview", document, "--swf")
    node = wait_for(loaded("SWF preview playing"), 60, "Ruffle plays the document's SWF in the view")
    if node:
        playing(node, "swf", lambda: [read_ppm(os.path.join(frames, name)) for name in
                                       (sorted(os.listdir(frames)) if os.path.isdir(frames) else [])],
                "pellwick render draws it")
    end(program)

    # Without the engine: the view says why and how to open the page.
    window_driver.ENV["PELLWICK_WEB_ENGINE"] = os.path.join(work, "no-such-engine.so")
    program = show("--page", page)
    node = wait_for(lambda t: (lambda n: n if n and "message" in n["page"] else None)(web_view(t)), 30,
                    "the view without its engine has a message")
    if node:
        message = node["page"]["message"]
        check("web engine" in message and "xdg-open '" + page + "'" in message,
              f"the message names the missing engine and the command: {message!r}")
    end(program)
    del window_driver.ENV["PELLWICK_WEB_ENGINE"]
    finish()


main()
