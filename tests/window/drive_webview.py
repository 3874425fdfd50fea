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
import subprocess
import sys
import time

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
    program = show("--page", still)
    node = wait_for(loaded("Still"), 60, "the still page loads")
    if node:
        ours, w, h = area(node, "still")
        batch = os.path.join(work, "chromium.json")
        expected = os.path.join(work, "still-chromium.png")
        with open(batch, "w") as f:
            json.dump({"root": pages, "pages": [{"page": "still.html", "ready": "document.title == 'Still'",
                                                  "steps": [{"screenshot": expected, "selector": "#stage"}]}]}, f)
        run = subprocess.run(["node", html5_run, "--batch", batch], capture_output=True, text=True, timeout=120)
        if check(run.returncode == 0 and os.path.exists(expected), f"Chromium draws the still page {run.stderr[-300:]}"):
            cw, ch, cp = read_ppm(expected)
            size = min(cw, w), min(ch, h)
            mine = b"".join(ours[r * w * 3:r * w * 3 + size[0] * 3] for r in range(size[1]))
            theirs = b"".join(cp[r * cw * 3:r * cw * 3 + size[0] * 3] for r in range(size[1]))
            quality = psnr(mine, theirs)
            check(quality >= 25, f"the still page matches Chromium's picture ({quality:.1f} dB)")
    end(program)

    # A document's HTML5 preview plays in the view.
    program = show("--preview", document)
    node = wait_for(lambda t: (lambda n: n if n and not n["page"]["loading"] and n["page"]["url"].endswith(
        "~test.html") else None)(web_view(t)), 60, "the document's preview page loads")
    if node:
        first, _, _ = area(node, "preview-1")
        time.sleep(1)
        second, _, _ = area(node, "preview-2")
        check(first != second, "two pictures of the preview one second apart differ")
    end(program)

    # The document as SWF, played by Ruffle inside the view: it moves, and
    # what it shows is a frame of the movie as `pellwick render` draws it.
    program = show("--preview", document, "--swf")
    node = wait_for(loaded("SWF preview playing"), 60, "Ruffle plays the document's SWF in the view")
    if node:
        first, w, h = area(node, "swf-1")
        time.sleep(1)
        second, _, _ = area(node, "swf-2")
        check(first != second, "two pictures of the SWF preview one second apart differ")
        frames = os.path.join(work, "frames")
        subprocess.run([pellwick, "export", document, "--frames", frames, "--format", "png"], env=ENV, check=True,
                       capture_output=True, timeout=120)
        best = 0.0
        for name in sorted(os.listdir(frames)):
            frame = os.path.join(frames, name)
            fw, fh, _ = read_ppm(frame)
            if fw >= w and fh >= h:
                best = max(best, psnr(first, crop(frame, 0, 0, w, h)), psnr(second, crop(frame, 0, 0, w, h)))
        check(best >= 25, f"the SWF preview shows a frame as pellwick render draws it ({best:.1f} dB)")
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
