"""Sound files made with ffmpeg and documents that use them, for the tests
that hear or export frame sounds."""
import os
import subprocess

RATE = 44100
_MINIMAL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "document", "minimal.zev")


def make_sound(folder, name, seed, seconds, extra):
    """White noise of that length as a stereo file; its path. `extra` picks the codec."""
    path = os.path.join(folder, name)
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                    f"anoisesrc=d={seconds}:c=white:seed={seed}:a=0.3:r={RATE}", "-ac", "2", *extra, path],
                   check=True, timeout=120)
    return path


def make_wav(folder, name, seed, seconds):
    return make_sound(folder, name, seed, seconds, ["-c:a", "pcm_s16le"])


def make_mp3(folder, name, seed, seconds):
    return make_sound(folder, name, seed, seconds, ["-c:a", "libmp3lame", "-b:a", "192k"])


def write_document(path, frame_rate, sounds, key_frames):
    """A document of empty key frames at `frame_rate`. `sounds` are file
    paths (".mp3" or ".wav"); each key frame is (in-between frames, index of
    its sound or None, loop count, stream flag)."""
    minimal = open(_MINIMAL, encoding="latin-1").read().split("\n")
    rate_at = minimal.index("$fr$") + 1
    lines = minimal[:rate_at] + [str(frame_rate)] + minimal[rate_at + 1:minimal.index("$nso$")]
    lines += ["$nso$", str(len(sounds))]
    for tag in ("$nbi$", "$ncp$", "$nfo$", "$ngp$", "$nho$", "$nbp$", "$nsp$"):
        lines += [tag, "0"]
    for sound in sounds:
        kind = "$mp3$" if sound.lower().endswith(".mp3") else "$s$"
        lines += [kind, "$n$", os.path.basename(sound), "$fi$", sound, "$lk$", "", "$cl$", "", "$bc$", "", "$ex$", "1",
                  "$auc$", "0"]
    lines += ["$nfr$", str(len(key_frames))]
    for tweens, sound, loops, stream in key_frames:
        lines += ["$kf$", "$n$", "", "$g$", "-1", "$t$", str(tweens), "$tu$", "0", "$sl$", str(loops), "$ss$",
                  "1" if stream else "0", "$nsh$", "0"]
        if sound is not None:
            lines += ["$fs$", str(sound)]
    with open(path, "w", encoding="latin-1") as f:
        f.write("\n".join(lines + ["$end$", ""]))
    return path
