#!/usr/bin/env python3
"""Frame sounds heard from the internal player, through SDL's disk audio
driver (the device writes what it plays to a file).

A document of four key frames at 10 frames a second: key frame 1 (frames
1-5) starts a WAV sound once, key frame 2 (frames 6-10) an MP3 sound with a
loop count of 2; the others (frames 11-21) keep quiet. Ctrl+Enter plays it; once the device has written enough,
a second Ctrl+Enter stops it (the walk waits on the status bar's "Playing":
a playing program is never idle). Cross-correlation of the device's output with
each file as FFmpeg decodes it must find the WAV sound where play began, the
MP3 sound half a second (five frames) later and once more right after its
own end. Without a device (an unknown driver) the program plays on and says
so once, on its terminal and in its window.

Usage: drive_sound_player.py PELLWICK XVFB_DIR WORK_DIR
Exit 77 (skipped) when the X server is missing; ffmpeg and NumPy are needed.
"""
import os
import subprocess
import sys
import time

try:
    import numpy
except ImportError:
    # NumPy comes from Debian's python3-numpy, which serves Debian's own
    # interpreter; another one first on the PATH goes without it.
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    raise

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK = sys.argv[1:4]
start(PELLWICK, XVFB_DIR, WORK)
from heard_sounds import decoded, offsets, playing  # noqa: E402
from sound_documents import RATE, make_mp3, make_wav, write_document  # noqa: E402


def play_stop(window, what):
    """Ctrl+Enter twice: the player runs, then stops. While it runs the
    program is never idle, so the walk waits on the status bar instead."""
    chord(window, "ctrl+Return")
    wait_for(lambda tree: playing(tree), 30, f"{what}: Ctrl+Enter plays")
    chord(window, "ctrl+Return")
    wait_for(lambda tree: playing(tree) is False, 30, f"{what}: a second Ctrl+Enter stops")
    settle()


wav = make_wav(WORK, "click.wav", 7, 0.3)
mp3 = make_mp3(WORK, "tune.mp3", 11, 0.4)
document = write_document(os.path.join(WORK, "sounds.zev"), 10, [wav, mp3],
                          [(4, 0, 0, False), (4, 1, 2, False), (9, None, 0, False), (-1, None, 0, False)])

out = os.path.join(WORK, "device.raw")
ENV.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=out)
program, window = open_document(document)
chord(window, "ctrl+Return")
# The device writes as it plays: 1.5 s take the play past both sounds.
needed = int(1.5 * RATE) * 4
deadline = time.time() + 60
while time.time() < deadline and (not os.path.exists(out) or os.path.getsize(out) < needed):
    time.sleep(0.1)
check(os.path.exists(out) and os.path.getsize(out) >= needed, "the player's sounds reach the audio device")
chord(window, "ctrl+Return")
wait_for(lambda tree: playing(tree) is False, 30, "a second Ctrl+Enter stops the player")
settle()
close_without_saving(program, window)

# Without a device the program plays on silently and says so once.
ENV.update(SDL_AUDIODRIVER="none-such")
program, window = open_document(document)
for attempt in range(2):
    play_stop(window, "without a device")
    if attempt == 0:
        # The window says it once play is over, not only the terminal.
        notice = tree_window("Pellwick", 20, "without a device the window says so")
        said = notice is not None and any("No audio device" in n.get("text", "") for n in find_nodes(notice))
        check(said, "the notice names the missing audio device")
        ok = find_node(notice, text="OK") if notice else None
        if ok:
            click_node(ok)
            settle()
check(not showing("Pellwick"), "a second play says nothing more")
chord(window, "alt+F4")
code, err = program.end()
check(code == 0 and err.count("no audio device") == 1,
      f"without a device the program plays silently and says so once ({code}) {err.strip()[-300:]}")

output = numpy.fromfile(out, dtype="<i2")
output = output[:len(output) // 2 * 2].reshape(-1, 2).astype(numpy.float64)
click, tune = decoded(wav), decoded(mp3)
[(at_click, score_click)] = offsets(output[:needed // 4], click, 1)
check(score_click > 0.95 and at_click < 0.1 * RATE,
      f"the WAV sound of key frame 1 starts as play begins (at {at_click / RATE:.3f} s, match {score_click:.3f})")
tunes = offsets(output[:needed // 4], tune, 2)
print("MP3 sound found at", [(round(i / RATE, 4), round(s, 3)) for i, s in tunes])
check(len(tunes) == 2 and all(s > 0.95 for _, s in tunes), "the MP3 sound of key frame 2 plays twice")
if len(tunes) == 2:
    check(abs(tunes[0][0] - at_click - RATE // 2) <= 2,
          f"it starts five frames (0.5 s) after the first ({(tunes[0][0] - at_click) / RATE:.4f} s)")
    check(tunes[1][0] - tunes[0][0] == len(tune), "its second play follows its end at once")
finish()
