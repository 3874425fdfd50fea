// What the movie's upkeep asks of objects whose classes live elsewhere. The
// glyph holder and the frame action implement these; the movie and its key
// frames reach them through their lists of root objects.
#pragma once

class CZevMovie;

class CGlyphHolderUpkeep {
public:
    virtual ~CGlyphHolderUpkeep() = default;
    // The mark a record sets when a point of the holder's outline is selected.
    virtual void ClearEditMark() = 0;
    // Drops every editing state but the current one.
    virtual void DeleteOtherStates() = 0;
};

class CActionRelink {
public:
    virtual ~CActionRelink() = default;
    // Re-resolves the action's references (target frames, clips) in `movie`.
    virtual void Relink(CZevMovie& movie) = 0;
};

// A "go to frame" action: the movie keeps its target on the same key frame
// when frames are inserted, removed or moved.
class CGoToFrameTarget {
public:
    virtual ~CGoToFrameTarget() = default;
    // After the list was rearranged: follow the key frame whose index before
    // the change (CVKeyFrame::m_Index, -1 for a new one) was the target.
    virtual void RemapTargetFrame(const CZevMovie& movie) = 0;
    // Before key frame `index` is deleted.
    virtual void OnFrameRemoved(int index) = 0;
};
