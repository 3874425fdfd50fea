// The rows of the score's selection list: one per object of the current
// scene, top-most first, with one state per frame of the scene (absent,
// present, present and selected). Rows are rebuilt from the movie at every
// refresh and never write to it.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CShapeParent;
class CZevMovie;

constexpr std::uint8_t kScoreAbsent = 0, kScorePresent = 1, kScoreSelected = 2;

class CScoreItem {
public:
    CScoreItem(std::string name, int frameCount) : m_Name(std::move(name)), m_nFrameCount(frameCount) {}
    virtual ~CScoreItem() = default;
    CScoreItem(const CScoreItem&) = delete;
    CScoreItem& operator=(const CScoreItem&) = delete;

    virtual bool IsGroup() const { return false; }
    virtual CShapeParent* GetShape() const { return nullptr; }
    virtual void SetPresence(int, bool) {}
    virtual std::uint8_t GetPresence(int) const { return kScoreAbsent; }

    const std::string& Name() const { return m_Name; }
    int FrameCount() const { return m_nFrameCount; }

private:
    std::string m_Name;
    int m_nFrameCount;
};

class CSelectionScoreItem : public CScoreItem {
public:
    CSelectionScoreItem(CShapeParent* shape, std::string name, int frameCount)
        : CScoreItem(std::move(name), frameCount), m_pShape(shape), m_States(static_cast<std::size_t>(frameCount)) {}
    CShapeParent* GetShape() const override { return m_pShape; }
    void SetPresence(int frame, bool selected) override
    {
        if (frame >= 0 && frame < FrameCount())
            m_States[static_cast<std::size_t>(frame)] = selected ? kScoreSelected : kScorePresent;
    }
    std::uint8_t GetPresence(int frame) const override
    {
        return frame >= 0 && frame < FrameCount() ? m_States[static_cast<std::size_t>(frame)] : kScoreAbsent;
    }
    bool IsPresentAnywhere() const;

private:
    CShapeParent* m_pShape;
    std::vector<std::uint8_t> m_States;
};

class CGroupSelectionScoreItem : public CSelectionScoreItem {
public:
    using CSelectionScoreItem::CSelectionScoreItem;
    bool IsGroup() const override { return true; }
};

using ScoreRows = std::vector<std::unique_ptr<CScoreItem>>;

// The objects of key frames [sceneStart, sceneEnd) that are listed (not in a
// group, or in a group of `expanded` whose own groups are all expanded), the
// top-most level first; an object absent from every frame gets no row.
ScoreRows BuildSelectionRows(const CZevMovie& movie, int sceneStart, int sceneEnd,
                             const std::set<const CShapeParent*>& expanded);
// Updates the per-frame states of existing rows after a selection change;
// frames without the object keep their state.
void RefreshSelectionMarks(ScoreRows& rows, const CZevMovie& movie, int sceneStart);
// Selects `record` of key frame `index` over the selection scope; unless
// `add`, everything else selected goes first (in every other key frame too
// when the scope is this frame only).
class CMainFrameState;
class ShapeByFrame;
void SelectObjectInKeyFrame(CZevMovie& movie, CMainFrameState& state, int index, ShapeByFrame* record, bool add);
// How deep the definition sits in groups.
int GroupDepth(const CShapeParent* shape);

// Where the list draws frame cells: 8 pixels a frame, centred on
// x0 + 8 f with x0 = the frame area's left - 8 x the first visible frame.
struct ScoreGeometry {
    static constexpr int kRowHeight = 19;
    static constexpr int kCellWidth = 8;
    int frameAreaLeft = 0;
    int firstVisible = 0;

    int CentreX(int frame) const { return frameAreaLeft - kCellWidth * firstVisible + kCellWidth * frame; }
    // The frame whose cell holds x (from x - 4 to x + 4), or -1 left of the area.
    int FrameAt(int x) const;
};
