// The sounds a key frame starts, as the internal player and the video
// export hear them.
#pragma once

#include <optional>
#include <string>
#include <vector>

class CDocumentHost;
class CSwfSound;
class CVKeyFrame;
class CZevMovie;

struct SoundStart {
    std::string path;  // as the file system names it
    int plays = 1;
};

// How a sound is played `loops` times (0 plays it once); none for a
// missing sound.
std::optional<SoundStart> SoundStartOf(const CSwfSound* sound, int loops, const CDocumentHost& document);
// The key frame's sounds that are not missing; a loop count of 0 plays a
// sound once, as the exported movie does.
std::vector<SoundStart> KeyFrameSoundStarts(const CVKeyFrame& key, const CDocumentHost& document);
// Those of the key frame that timeline frame `frame` (from 1) begins;
// none for an in-between frame.
std::vector<SoundStart> FrameSoundStarts(const CZevMovie& movie, long long frame, const CDocumentHost& document);
// Those of every key frame of the movie, in order.
std::vector<SoundStart> MovieSoundStarts(const CZevMovie& movie, const CDocumentHost& document);
