"""What an audio device's output holds: where a sound starts in it, for the
walks that hear the internal player through SDL's disk audio driver."""
import subprocess

import numpy

from sound_documents import RATE
from window_driver import find_nodes


def decoded(path):
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-f", "s16le", "-ac", "2", "-ar", str(RATE), "-"],
                         check=True, capture_output=True, timeout=60).stdout
    return numpy.frombuffer(raw, dtype="<i2").reshape(-1, 2).astype(numpy.float64)


def offsets(output, sound, count):
    """Where the sound starts in the output, the `count` best matches as
    (sample offset, normalised correlation), earliest first."""
    a, b = output[:, 0], sound[:, 0]
    places = len(a) - len(b) + 1  # where the whole sound fits
    size = 1 << int(numpy.ceil(numpy.log2(len(a) + len(b))))
    corr = numpy.fft.irfft(numpy.fft.rfft(a, size) * numpy.conj(numpy.fft.rfft(b, size)), size)[:places]
    energy = numpy.concatenate(([0.0], numpy.cumsum(a * a)))
    # Near-silent stretches (and the rounding of the running sum) would
    # divide by almost nothing: a window has at least a hundredth of the
    # sound's energy.
    own = numpy.sum(b * b)
    norm = numpy.sqrt(own * numpy.maximum(energy[len(b):len(b) + places] - energy[:places], own / 100))
    score = corr / numpy.maximum(norm, 1e-9)
    found = []
    for i in numpy.argsort(-score):
        if all(abs(int(i) - j) > len(b) // 2 for j, _ in found):
            found.append((int(i), float(score[i])))
        if len(found) == count:
            break
    return sorted(found)


def playing(tree):
    """Whether the status bar says the player runs; None without it."""
    node = next((n for n in find_nodes(tree, **{"class": "Static"}) if "Zoom " in n.get("text", "")), None)
    return None if node is None else "Playing" in node["text"]
