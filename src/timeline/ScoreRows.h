// The rows of the score's selection list: one per object of the current
// scene, top-most first, with one state per frame of the scene (absent,
// present, present and selected). Rows are rebuilt from the movie at every
// refresh and never write to it.
#pragma once

#include <algorithm>
#include <array>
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
    virtual ~CScoreItem() { m_nValid = 0; }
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

    // 1 while the row is alive: a row destroyed with anything else was
    // overwritten or destroyed twice, and the user is told so.
    int m_nValid = 1;

protected:
    // Called by the destructor of each row class with its name; the most
    // derived class tells.
    void CheckValidity(const char* className);

private:
    std::string m_Name;
    int m_nFrameCount;
    bool m_bChecked = false;
};

class CSelectionScoreItem : public CScoreItem {
public:
    CSelectionScoreItem(CShapeParent* shape, std::string name, int frameCount)
        : CScoreItem(std::move(name), frameCount), m_pShape(shape), m_States(static_cast<std::size_t>(frameCount)) {}
    ~CSelectionScoreItem() override { CheckValidity("SelectionScoreItem"); }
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
    ~CGroupSelectionScoreItem() override { CheckValidity("GroupSelectionScoreItem"); }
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
    ~CActionScoreItem() override { CheckValidity("ActionScoreItem"); }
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
    ~CSoundScoreItem() override { CheckValidity("SoundScoreItem"); }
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

// An object's effects over the scene as the effects list draws them: the
// frames (within the scene) each span covers, first to end (exclusive); an
// empty span is first == end.
struct EffectSpans {
    int entranceFirst = 0, entranceEnd = 0;
    int exitFirst = 0, exitEnd = 0;
    int lifeFirst = 0, lifeEnd = 0;
    // Which kinds make them: fade, grow, zoom, rotate (entrance and exit);
    // spin, continuous rotation, motion script, 3D (whole life).
    std::string entranceKinds, exitKinds, lifeKinds;
};

// Where in the effect-icon strip each span's icon starts; -1 for no icon.
struct EffectIcons {
    int entrance = -1, exit = -1, life = -1;
};
inline constexpr int kEffectIconStrip = 4376;

// Where the object's icons start in the kind-icon strip (cells 10 wide): its
// kind's, and the mask's or the masked object's; -1 for none.
inline constexpr int kKindIconStrip = 4367;
int KindIconOffset(const CShapeParent& shape);
int MaskIconOffset(const CShapeParent& shape);

// One span per effect kind of the object, each -1 while the object has no
// such effect: start and length (in frames) of the entrance and exit kinds,
// first and last frame of spin and continuous rotation, and the first frame
// and the one after it of the motion-script and 3D marks.
class CEffectScoreItem : public CScoreItem {
public:
    enum Kind : int {
        kFadeIn, kFadeOut, kGrow, kShrink, kZoomIn, kZoomOut, kRotateIn, kRotateOut,
        kSpin, kRotation, kMotionScript, k3d, kKinds
    };
    CEffectScoreItem(CShapeParent* shape, std::string name, int frameCount)
        : CScoreItem(std::move(name), frameCount), m_pShape(shape)
    {
        m_Spans.fill(-1);
    }
    ~CEffectScoreItem() override { CheckValidity("EffectScoreItem"); }
    CShapeParent* GetShape() const override { return m_pShape; }

    // The span of a kind: start (first frame) and length (for spin, rotation
    // and the marks the second value is the last frame).
    int GetStart(Kind kind) const { return m_Spans[2 * kind]; }
    int GetSecond(Kind kind) const { return m_Spans[2 * kind + 1]; }
    bool Has(Kind kind) const { return GetStart(kind) >= 0; }
    int GetFadeInStart() const { return GetStart(kFadeIn); }
    int GetFadeInLength() const { return GetSecond(kFadeIn); }
    int GetFadeOutStart() const { return GetStart(kFadeOut); }
    int GetFadeOutLength() const { return GetSecond(kFadeOut); }
    int GetGrowStart() const { return GetStart(kGrow); }
    int GetGrowLength() const { return GetSecond(kGrow); }
    int GetShrinkStart() const { return GetStart(kShrink); }
    int GetShrinkLength() const { return GetSecond(kShrink); }
    int GetZoomInStart() const { return GetStart(kZoomIn); }
    int GetZoomInLength() const { return GetSecond(kZoomIn); }
    int GetZoomOutStart() const { return GetStart(kZoomOut); }
    int GetZoomOutLength() const { return GetSecond(kZoomOut); }
    int GetRotateInStart() const { return GetStart(kRotateIn); }
    int GetRotateInLength() const { return GetSecond(kRotateIn); }
    int GetRotateOutStart() const { return GetStart(kRotateOut); }
    int GetRotateOutLength() const { return GetSecond(kRotateOut); }
    int GetSpinFirstFrame() const { return GetStart(kSpin); }
    int GetSpinLastFrame() const { return GetSecond(kSpin); }
    int GetRotationFirstFrame() const { return GetStart(kRotation); }
    int GetRotationLastFrame() const { return GetSecond(kRotation); }
    int GetMotionScriptStart() const { return GetStart(kMotionScript); }
    int GetMotionScriptEnd() const { return GetSecond(kMotionScript); }
    int Get3dStart() const { return GetStart(k3d); }
    int Get3dEnd() const { return GetSecond(k3d); }

    void SetSpan(Kind kind, int start, int second)
    {
        m_Spans[2 * kind] = start;
        m_Spans[2 * kind + 1] = second;
    }
    void SetZoomIn(int start, int length) { SetSpan(kZoomIn, start, length); }
    void SetZoomOut(int start, int length) { SetSpan(kZoomOut, start, length); }
    void SetRotateIn(int start, int length) { SetSpan(kRotateIn, start, length); }
    void SetRotateOut(int start, int length) { SetSpan(kRotateOut, start, length); }
    void SetFadeIn(int start, int length) { SetSpan(kFadeIn, start, length); }
    void SetFadeOut(int start, int length) { SetSpan(kFadeOut, start, length); }
    void SetGrow(int start, int length) { SetSpan(kGrow, start, length); }
    void SetShrink(int start, int length) { SetSpan(kShrink, start, length); }
    void SetSpinFirstFrame(int frame) { m_Spans[2 * kSpin] = frame; }
    void SetSpinLastFrame(int frame) { m_Spans[2 * kSpin + 1] = frame; }
    void SetRotationFirstFrame(int frame) { m_Spans[2 * kRotation] = frame; }
    void SetRotationLastFrame(int frame) { m_Spans[2 * kRotation + 1] = frame; }
    void SetMotionScriptAt(int frame) { SetSpan(kMotionScript, frame, frame + 1); }
    void Set3dAt(int frame) { SetSpan(k3d, frame, frame + 1); }

    // The entrance, exit and whole-life spans the kinds make together.
    EffectSpans Spans() const;
    // The icons the spans show when the list starts at frame `first`: a
    // span's icon names the kinds in view where the span comes into view;
    // the whole life has one only while no entrance kind is in view.
    EffectIcons Icons(int first) const;

private:
    CShapeParent* m_pShape;
    std::array<int, 2 * kKinds> m_Spans{};
};

class CGroupEffectScoreItem : public CEffectScoreItem {
public:
    using CEffectScoreItem::CEffectScoreItem;
    ~CGroupEffectScoreItem() override { CheckValidity("GroupEffectScoreItem"); }
    bool IsGroup() const override { return true; }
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
    // The last frame a row draws: the first whose marker runs past the right
    // edge is drawn clipped and ends the row.
    int LastDrawnFrame(int frameCount, int right) const
    {
        int f = firstVisible;
        while (f + 1 < frameCount && CentreX(f) + 3 <= right)
            ++f;
        return std::min(f, frameCount - 1);
    }
    // The frame whose cell holds x (from x - 4 to x + 4), or -1 left of the area.
    int FrameAt(int x) const;
};
