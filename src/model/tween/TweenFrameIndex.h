// The frame numbers of a movie's key frames and, per definition, the frames
// that show it, found once for a run of frame builds over key frames that
// do not change meanwhile. An export builds every frame of a movie in turn;
// scanning the whole movie again for each frame made it quadratic.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/tween/FrameTweens.h"

class CDefinitionIndex;
class CShapeParent;
class CZevMovie;

class CTweenFrameIndex {
public:
    explicit CTweenFrameIndex(const CZevMovie& movie);
    ~CTweenFrameIndex();
    CTweenFrameIndex(const CTweenFrameIndex&) = delete;
    CTweenFrameIndex& operator=(const CTweenFrameIndex&) = delete;

    // Frames are the key frames that are not group headers.
    int GetFrameCount() const { return static_cast<int>(m_KeyIndex.size()); }
    // The key-frame index of frame number n (from 0), -1 outside.
    int GetKeyFrameOfFrameNumber(int n) const;
    // The frame number of key frame `index`, -1 for a group header or
    // outside the list.
    int GetFrameNumberOfKeyFrame(int index) const;
    // How many frames before frame number p show the definition.
    int CountFramesShowing(const CShapeParent* definition, int p) const;
    // True only the first time: the pivots of turning symbols are found
    // once per index.
    bool TakePivotsDue() const { return !std::exchange(m_PivotsFound, true); }

private:
    const CZevMovie& m_Movie;
    std::vector<int> m_KeyIndex;
    std::vector<int> m_FrameNumber;
    // The frame numbers showing a definition, found as far as it was asked
    // about: a build of an early frame reads none of the frames after it.
    struct Showing {
        std::vector<int> numbers;
        int scanned = 0;  // frames 0 .. scanned - 1 are in `numbers`
    };
    mutable std::unordered_map<const CShapeParent*, Showing> m_Showing;
    // Per frame number, its records by definition, made when first needed.
    mutable std::vector<std::unique_ptr<CDefinitionIndex>> m_Records;
    mutable std::vector<char> m_RecordsMade;
    mutable bool m_PivotsFound = false;
};

// The tweens of a timeline's key frames built in turn, every build with one
// frame index, made on the first build.
class CTimelineTweens {
public:
    explicit CTimelineTweens(const CZevMovie& movie) : m_Movie(movie) {}
    // The tweens after key frame `keyIndex` (an index of the key-frame list).
    CFrameTweens Build(int keyIndex);

private:
    const CZevMovie& m_Movie;
    std::unique_ptr<CTweenFrameIndex> m_Index;
};
