// The frame numbers of a movie's key frames and, per definition, the frames
// that show it, found once for a run of frame builds over key frames that
// do not change meanwhile. An export builds every frame of a movie in turn;
// scanning the whole movie again for each frame made it quadratic.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "model/tween/FrameTweens.h"

class CDefinitionIndex;
class CShapeParent;
class CVKeyFrame;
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
    // The frame's records by definition, valid until the next call: a build
    // looks up the records of the frame after its own.
    const CDefinitionIndex& RecordsOf(const CVKeyFrame& frame) const;
    // True only the first time: the pivots of turning symbols are found
    // once per index.
    bool TakePivotsDue() const { return !std::exchange(m_PivotsFound, true); }

private:
    const CZevMovie& m_Movie;
    std::vector<int> m_KeyIndex;
    std::vector<int> m_FrameNumber;
    // The frame numbers showing each definition, found as far as was asked:
    // frames 0 .. m_Scanned - 1 are read, each once for all definitions (a
    // build of an early frame reads none of the frames after it).
    // The definition's index in m_Numbers; FindShowing answers -1 for one
    // not seen yet, Showing adds it.
    int FindShowing(const CShapeParent* definition) const;
    int Showing(const CShapeParent* definition) const;
    // An open table by definition, at most half full, of indexes into
    // m_Numbers.
    mutable std::vector<std::pair<const CShapeParent*, int>> m_Slots;
    mutable std::vector<std::vector<int>> m_Numbers;
    mutable int m_Scanned = 0;
    // The definitions one frame shows, refilled for each frame read.
    mutable std::vector<const CShapeParent*> m_Shown;
    // The definitions the last frame read with another list showed, and
    // their indexes in m_Numbers.
    mutable std::vector<const CShapeParent*> m_ShownBefore;
    mutable std::vector<int> m_ShownLists;
    mutable std::unique_ptr<CDefinitionIndex> m_Records;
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
