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
    virtual bool IsAction() const { return false; }
    virtual bool IsSound() const { return false; }
    virtual int GetActionKind() const { return 0; }
    // The index of the row's action in the frame's action list; -1 none.
    virtual int GetActionAt(int) const { return -1; }
    virtual void SetActionAt(int, int) {}
    // kSoundSilent, kSoundPlaysOn, kSoundStarts.
    virtual std::uint8_t GetSoundAt(int) const { return 0; }
    virtual void SetSoundAt(int, bool) {}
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

constexpr std::uint8_t kSoundSilent = 0, kSoundPlaysOn = 1, kSoundStarts = 2;

// A kind of frame action: in each frame, the index of its action there.
class CActionScoreItem : public CScoreItem {
public:
    CActionScoreItem(int kind, std::string name, int frameCount)
        : CScoreItem(std::move(name), frameCount), m_nKind(kind), m_Cells(static_cast<std::size_t>(frameCount), -1)
    {
    }
    bool IsAction() const override { return true; }
    int GetActionKind() const override { return m_nKind; }
    int GetActionAt(int frame) const override
    {
        return frame >= 0 && frame < FrameCount() ? m_Cells[static_cast<std::size_t>(frame)] : -1;
    }
    void SetActionAt(int frame, int index) override
    {
        if (frame >= 0 && frame < FrameCount())
            m_Cells[static_cast<std::size_t>(frame)] = index;
    }

private:
    int m_nKind;
    std::vector<int> m_Cells;
};

// A sound file: where it starts and where it plays on.
class CSoundScoreItem : public CScoreItem {
public:
    CSoundScoreItem(std::string name, int frameCount)
        : CScoreItem(std::move(name), frameCount), m_Cells(static_cast<std::size_t>(frameCount), kSoundSilent)
    {
    }
    bool IsSound() const override { return true; }
    std::uint8_t GetSoundAt(int frame) const override
    {
        return frame >= 0 && frame < FrameCount() ? m_Cells[static_cast<std::size_t>(frame)] : kSoundSilent;
    }
    void SetSoundAt(int frame, bool starts) override
    {
        if (frame >= 0 && frame < FrameCount())
            m_Cells[static_cast<std::size_t>(frame)] = starts ? kSoundStarts : kSoundPlaysOn;
    }

private:
    std::vector<std::uint8_t> m_Cells;
};

// An object's effects over the scene: the frames (within the scene) each
// span covers, first to end (exclusive); an empty span is first == end.
struct EffectSpans {
    int entranceFirst = 0, entranceEnd = 0;
    int exitFirst = 0, exitEnd = 0;
    int lifeFirst = 0, lifeEnd = 0;
    // Which kinds make them: fade, grow, zoom, rotate (entrance and exit);
    // spin, continuous rotation, motion script, 3D (whole life).
    std::string entranceKinds, exitKinds, lifeKinds;
};

class CEffectScoreItem : public CScoreItem {
public:
    CEffectScoreItem(CShapeParent* shape, std::string name, int frameCount, EffectSpans spans, bool group)
        : CScoreItem(std::move(name), frameCount), m_pShape(shape), m_Spans(std::move(spans)), m_bGroup(group)
    {
    }
    bool IsGroup() const override { return m_bGroup; }
    CShapeParent* GetShape() const override { return m_pShape; }
    const EffectSpans& Spans() const { return m_Spans; }

private:
    CShapeParent* m_pShape;
    EffectSpans m_Spans;
    bool m_bGroup;
};

using ScoreRows = std::vector<std::unique_ptr<CScoreItem>>;

// The effects list: the rows of BuildSelectionRows with, for each object,
// its entrance effects from its first frame in the scene, its exit effects
// up to its last, and its whole-life effects in between.
ScoreRows BuildEffectRows(const CZevMovie& movie, int sceneStart, int sceneEnd,
                          const std::set<const CShapeParent*>& expanded);

// The rows of the actions and sounds list for key frames [sceneStart,
// sceneEnd): a row per action kind (another of the same kind when a frame
// holds two) and a row per sound file, marked where it starts and where it
// still plays at `frameRate` frames a second, in the order first met.
ScoreRows BuildActionSoundRows(const CZevMovie& movie, int sceneStart, int sceneEnd, unsigned frameRate);

// What a click on the actions and sounds list chose: an action of a key
// frame or the key frame's first sound.
class CAction;
struct FrameEventChoice {
    int keyFrame = -1;
    CAction* action = nullptr;
    bool sound = false;
    bool Empty() const { return keyFrame < 0 || (!action && !sound); }
};
// Moves the chosen action or sound to the key frame `step` (+1 or -1) away,
// which must lie in [sceneStart, sceneEnd); false when it cannot.
bool ShiftFrameEvent(CZevMovie& movie, const FrameEventChoice& choice, int step, int sceneStart, int sceneEnd);
// Removes the chosen action or sound from its key frame.
bool DeleteFrameEvent(CZevMovie& movie, const FrameEventChoice& choice);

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
// Moves the object's record (not one inside a group) from key frame `from`
// to key frame `to` as one undo step `stepId` over both frames. False, with
// nothing changed, when a frame is missing or a frame group, `from` lacks
// the object or `to` shows it already.
bool MoveObjectToKeyFrame(CZevMovie& movie, const CShapeParent* shape, int from, int to, int stepId);
// Removes the objects (not ones inside a group) from every key frame that
// shows them, one undo step `stepId` over those frames; false when none did.
bool DeleteObjectsInAllFrames(CZevMovie& movie, const std::vector<const CShapeParent*>& shapes, int stepId);
// Moves each object one key frame later (`step` 1) or earlier (-1): from
// its first (last) key frame on to key frame `bound`, every frame takes the
// object's state of the frame before (after) it, so the frame the walk starts
// at loses the object and a state pushed past `bound` goes. Frame groups are
// passed over. Objects inside a group stay where they are and set
// `groupSkipped`. No undo step: the caller drops the frames' histories first.
// True when any frame changed.
bool ShiftObjectsOneFrame(CZevMovie& movie, const std::vector<const CShapeParent*>& shapes, int step, int bound,
                          bool& groupSkipped);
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
