#include "model/sound/FrameSounds.h"

#include <algorithm>

#include "model/DocumentHost.h"
#include "model/movie/StageFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/sound/SwfSound.h"
#include "platform/FileSystem.h"

std::vector<SoundStart> KeyFrameSoundStarts(const CVKeyFrame& key, const CDocumentHost& document)
{
    std::vector<SoundStart> starts;
    for (int i = 0; i < key.GetSoundCount(); ++i) {
        const CSwfSound* sound = key.GetSoundAt(i);
        if (sound && !sound->m_bMissing)
            starts.push_back({platform::MapPath(document.ResolvePath(sound->GetFileName())).string(),
                              std::max(1, key.GetSoundLoops())});
    }
    return starts;
}

std::vector<SoundStart> FrameSoundStarts(const CZevMovie& movie, long long frame, const CDocumentHost& document)
{
    int key = 0, step = 0;
    if (!LocateFrame(movie, frame, key, step) || step != 0)
        return {};
    const CVKeyFrame* keyFrame = movie.GetKeyFrame(key);
    return keyFrame ? KeyFrameSoundStarts(*keyFrame, document) : std::vector<SoundStart>{};
}

std::vector<SoundStart> MovieSoundStarts(const CZevMovie& movie, const CDocumentHost& document)
{
    std::vector<SoundStart> starts;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        if (const CVKeyFrame* key = movie.GetKeyFrame(i)) {
            std::vector<SoundStart> more = KeyFrameSoundStarts(*key, document);
            starts.insert(starts.end(), more.begin(), more.end());
        }
    return starts;
}
