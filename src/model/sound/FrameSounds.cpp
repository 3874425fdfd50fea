/*
 * Turns the sounds of key frames into paths and play counts that a player can use. The movie-wide
 * and single-frame queries both go through KeyFrameSoundStarts, which passes each sound to
 * SoundStartOf, so the rule for skipping a sound stands in one place.
 */
#include "model/sound/FrameSounds.h"

#include <algorithm>

#include "model/DocumentHost.h"
#include "model/movie/StageFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/sound/SwfSound.h"
#include "platform/FileSystem.h"

std::optional<SoundStart> SoundStartOf(const CSwfSound* sound, int loops, const CDocumentHost& document)
{
    if (!sound || sound->m_bMissing)
        return std::nullopt;
    // Raises the count to at least 1: loops of 0 or -2 give 1 play, 3 gives 3.
    return SoundStart{platform::MapPath(document.ResolvePath(sound->GetFileName())).string(), std::max(1, loops)};
}

std::vector<SoundStart> KeyFrameSoundStarts(const CVKeyFrame& key, const CDocumentHost& document)
{
    std::vector<SoundStart> starts;
    // The key frame's one loop count serves all its sounds. Skipped sounds leave no gap, so
    // positions in the result need not match GetSoundAt indexes.
    for (int i = 0; i < key.GetSoundCount(); ++i)
        if (std::optional<SoundStart> start = SoundStartOf(key.GetSoundAt(i), key.GetSoundLoops(), document))
            starts.push_back(std::move(*start));
    return starts;
}

std::vector<SoundStart> FrameSoundStarts(const CZevMovie& movie, long long frame, const CDocumentHost& document)
{
    int key = 0, step = 0;
    // A nonzero step lies between key frames, where no sound begins.
    if (!LocateFrame(movie, frame, key, step) || step != 0)
        return {};
    const CVKeyFrame* keyFrame = movie.GetKeyFrame(key);
    return keyFrame ? KeyFrameSoundStarts(*keyFrame, document) : std::vector<SoundStart>{};
}

std::vector<SoundStart> MovieSoundStarts(const CZevMovie& movie, const CDocumentHost& document)
{
    std::vector<SoundStart> starts;
    // A sound used by two key frames is listed twice.
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        if (const CVKeyFrame* key = movie.GetKeyFrame(i)) {
            std::vector<SoundStart> more = KeyFrameSoundStarts(*key, document);
            starts.insert(starts.end(), more.begin(), more.end());
        }
    return starts;
}
