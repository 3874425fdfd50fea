// A key frame of a movie. Its per-frame records live in the current state of
// its own undo history: every edit opens a modification step that clones the
// current records into a new state, and undo and redo only move the mark of
// the current state. Besides the records it keeps its sounds, actions, name,
// group link, tween count and tween unit, and writes itself as one record of
// the document file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/InlineString.h"
#include "model/TypedPtrArray.h"
#include "model/movie/FrameSoundList.h"
#include "model/movie/ModifiedFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/tree/TreeItem.h"

class CAction;
class CDibSurface;
class CStageView;
class CMainFrameState;
class CRecordReader;
class CRecordWriter;
class CShapeBitmap;
class CShapeFootPrint;
class CShapeParent;
class CSharedJoint;
class CSwfSound;
class CVertexParent;
class CZevMovie;
class ShapeByFrame;

// The transform of the one selected symbol, for the property panel.
struct CSymbolTransformInfo {
    int m_HasSymbol = 0;
    float m_ScaleX = 0.0f;
    float m_ScaleY = 0.0f;
    float m_Skew0 = 0.0f;
    float m_Skew1 = 0.0f;
};

class CVKeyFrame : public CTreeItem {
public:
    PELLWICK_RUNTIME_CLASS(CVKeyFrame)
    CVKeyFrame();
    ~CVKeyFrame() override;
    CVKeyFrame(const CVKeyFrame&) = delete;
    CVKeyFrame& operator=(const CVKeyFrame&) = delete;

    // ---- Tree item ----
    int GetGroupDepth() const override;
    void SetName(const std::string& text) override { m_Name = text; }
    void GetName(std::string& out) const override { out = m_Name; }
    CVKeyFrame* Select() override;
    CVKeyFrame* Deselect() override;
    bool IsSelected() const { return m_Selected != 0; }

    // ---- Records of the current state ----
    // The current state's list; empty slots may be null.
    CTypedPtrArray<ShapeByFrame>& Shapes();
    const CTypedPtrArray<ShapeByFrame>& Shapes() const
    {
        return m_CurrentModifiedFrame ? m_CurrentModifiedFrame->m_Shapes : s_NoShapes;
    }
    // The current records, for range-for loops (null slots included).
    std::vector<ShapeByFrame*> CurrentShapes() const;
    ShapeByFrame* GetShapeAt(int index) const;

    virtual bool IsShapeParentUnique(const CShapeParent* definition) const;
    virtual bool SnapshotButtonPositions();
    virtual bool RemoveActionAt(int index);
    // Removes the record from the current state without deleting it.
    virtual void RemoveShape(ShapeByFrame* record);
    virtual bool IsBelow(const CShapeParent* a, const CShapeParent* b) const;
    virtual bool IsAbove(const CShapeParent* a, const CShapeParent* b) const;
    // The frame record: "$kf$", its pairs, sounds, actions and records.
    virtual int Save(CRecordWriter& writer, int toDocument);
    // Reads the pairs after "$kf$".
    virtual int Load(CRecordReader& reader);
    virtual bool UsesDefinition(const CShapeParent* definition) const;
    virtual ShapeByFrame* ReplaceShapeOfDefinition(const CShapeParent* definition, ShapeByFrame* replacement);
    virtual bool ReplaceShape(ShapeByFrame* record);
    virtual bool HasSingleSelection() const;
    int GetAttr1() const { return m_Extras ? m_Extras->m_Attr1 : 1; }
    int GetAttr2() const { return m_Extras ? m_Extras->m_Attr2 : 0; }
    int GetAttr3() const { return m_Extras ? m_Extras->m_Attr3 : 0; }
    int GetAttr4() const { return m_Extras ? m_Extras->m_Attr4 : 0; }
    void SetAttr1(int v) { SetExtra(&Extra::m_Attr1, v); }
    void SetAttr2(int v) { SetExtra(&Extra::m_Attr2, v); }
    void SetAttr3(int v) { SetExtra(&Extra::m_Attr3, v); }
    void SetAttr4(int v) { SetExtra(&Extra::m_Attr4, v); }
    // Begins a "Draw" step, then adds the record.
    virtual bool AddShapeAsStep(ShapeByFrame* record);
    // Refuses a record whose definition the frame shows already; else fills
    // the first empty slot or appends.
    virtual bool AddShape(ShapeByFrame* record);
    // The same without the check, for a reader that has made sure no record
    // of the frame shows the definition.
    void AddCheckedShape(ShapeByFrame* record);
    virtual bool InsertShapeAt(ShapeByFrame* record, int index);
    // The tween count, the document's default when the frame's own is -1.
    virtual int GetTweens() const;
    virtual int GetTweenUnit() const { return m_TweenUnit; }
    virtual int GetShapeCount() const { return Shapes().GetSize(); }
    virtual int GetSoundCount() const { return Sounds().GetSize(); }
    virtual int GetActionCount() const { return Actions().GetSize(); }
    virtual int GetJointCount() const { return 0; }
    virtual int IndexOfShape(const ShapeByFrame* record) const { return Shapes().Find(record); }
    virtual int NextSerialNumber();
    // Makes the first history state.
    virtual void Init();
    virtual void GetDisplayName(std::string& out, int index, bool withPrefix, bool shortPrefix);
    virtual void GetNumberLabel(std::string& out, int index, bool withPrefix);
    // Stores -1 for the document's default, so a later change of the
    // default reaches this frame.
    virtual void SetTweens(int count);
    virtual void SetTweensRaw(int count) { m_Tweens = count; }
    virtual void SetTweenUnit(int unit) { m_TweenUnit = unit; }
    virtual void SelectOnly(ShapeByFrame* record);
    virtual void InsertShapeByLevel(ShapeByFrame* record);
    // A frame group plays nothing: the sound is not taken.
    template <class S = CSwfSound>
    void AddSound(S* sound)
    {
        if (IsGroup())
            return;
        Sounds().Add(sound);
    }
    virtual void SetShapeAt(ShapeByFrame* record, int index);
    // Drag moves: each selected, editable record is set from its twin in the
    // previous state, so repeated calls during one drag do not add up.
    virtual void MoveSelectionBy(float dx, float dy);
    virtual void MoveSelectionByScaled(float dx, float dy, float zoom);
    virtual void DeselectAll(int alsoDefinitions);
    virtual void DeselectShapes();
    virtual void DetachAllShapes();

    // ---- Drawing (bodies in VKeyFrameDraw.cpp) ----
    // The stage picture in the view's surface, copied to `dc` when given:
    // screen pixel = stage point x zoom + origin.
    void Draw(CStageView& view, CDibSurface* dc, IntPoint origin, float zoom);
    // The same without marks, handles or side effects on the main window.
    void DrawPlain(CStageView& view, CDibSurface* dc, IntPoint origin, float zoom);
    // The frame as the player shows it: masks cut out the layers under
    // them and are not drawn themselves, no editor marks, no trace image.
    void DrawMovie(CStageView& view, IntPoint origin, float zoom);
    // Where a thumbnail put the frame's origin and at what scale.
    struct ThumbnailFit {
        IntPoint origin;
        float scale = 1.0f;
    };
    ThumbnailFit DrawStagePreview(CStageView& wnd);
    ThumbnailFit DrawSymbolPreview(CStageView& wnd, int width, int height);
    ThumbnailFit DrawContentInCell(CStageView& wnd, int columns, int col, int row);
    ThumbnailFit DrawContentInRect(CStageView& wnd, int columns, int col, int row, CRect rect, CPoint offset);
    ThumbnailFit DrawThumbnailCell(CStageView& wnd, int columns, int col, int row, int gapX, int gapY, float scale,
                                   CRect stageRect, IntPoint canvas);
    // The fade of the nth onion-skin frame (1 nearest) of `frames` shown.
    static int OnionFade(int frames, int nth);

    // ---- Copies ----
    // A frame with one state holding clones of the current records.
    CVKeyFrame* Clone(bool withActions) const;
    void DetachContents();
    void CountSelectedShapes(int& count) const;
    // The first record that shows the definition (groups search inside).
    ShapeByFrame* FindShapeByDefinition(const CShapeParent* definition) const;
    // Adds every definition FindShapeByDefinition finds in the frame.
    void GatherShownDefinitions(std::unordered_set<const CShapeParent*>& shown) const;
    // The same, appended to a list (repeats kept).
    void GatherShownDefinitions(std::vector<const CShapeParent*>& shown) const;

    // ---- History ----
    bool CanUndo() const;
    bool CanUndoOrEmpty() const;
    bool CanRedo() const;
    // Moves the current mark `steps` states back or forward, stopping at the
    // first and at the newest state.
    bool Undo(int steps);
    bool Redo(int steps);
    void UndoToStep(int stepId);
    void RedoToStep(int stepId);
    // Before a step over several key frames: the current state keeps the
    // objects' own values now, before another frame of the step puts back
    // those of the definitions they share; the next move keeps them.
    void KeepValuesForStep();
    int GetCurrentAllFramesMark() const;
    void SetCurrentAllFramesMark(int value);
    int GetNextAllFramesMark() const;
    int GetCurrentStepId() const;
    void SetCurrentStepId(int value);
    int GetModifiedFrameCount() const { return m_ModifiedFrames.GetSize(); }
    int IndexOfCurrentModifiedFrame() const;
    int GetRedoCount() const;
    CModifiedFrame* GetCurrentModifiedFrame() const { return m_CurrentModifiedFrame; }
    CModifiedFrame* GetNewestModifiedFrame() const { return m_NewestModifiedFrame; }
    CModifiedFrame* GetPreviousModifiedFrame() const;
    CModifiedFrame* GetModifiedFrameAfterCurrent(int n) const;
    CModifiedFrame* GetModifiedFrameAfterIndex(int index) const;
    void DeleteOtherModifiedFrames();
    // Drops the states after the current one (nothing left to redo).
    void DeleteRedoStates();

    // ---- Steps ----
    CModifiedFrame* BeginModification(int allFrames, const std::string& label, int stepId);
    CModifiedFrame* BeginModificationCopy(int allFrames, const char* label, int stepId);
    // Runs `change` on the key frame's actions and sound: what it changed
    // becomes one step `label` of the key frame (none when they save the
    // same after it), with `allFrames` one of the step `stepId` other key
    // frames share. Whether anything changed.
    bool ChangeActionsAsStep(const std::string& label, const std::function<void()>& change, int stepId = 0,
                             int allFrames = 0);
    // The same for a key frame that need not be `current`, the one Ctrl+Z
    // takes back: when it is another, the step `stepId` is shared by both.
    bool ChangeActionsAsStepFrom(CVKeyFrame* current, const std::string& label, const std::function<void()>& change,
                                 int stepId);
    // Called by `BeginModification`: every glyph holder whose drawing a
    // record of the new state shows (symbols drawn as shapes, in groups
    // too) records a new editing state `label` for the step, once per step
    // however many frames and instances show it.
    void RecordNestedUndoSteps(const std::string& label, int stepId);
    void ClearAllFramesMarks();
    // Keeps at most `keep` states before the current one.
    void TrimHistory(int keep);
    // Deletes the states (none of them current), with the definitions only
    // they showed.
    void DeleteStates(const std::vector<CModifiedFrame*>& states);
    virtual CVKeyFrame* Duplicate() const;
    // A frame made for the copy is taken into step `stamp` (when not 0),
    // blank before it.
    virtual CVKeyFrame* CopySelectionToNextFrame(int stamp = 0);
    static CVKeyFrame* CreateEmpty();
    // The key frames before and after the navigation bar's position; null at
    // either end.
    static CVKeyFrame* GetPreviousKeyFrame();
    static CVKeyFrame* GetNextKeyFrame();
    // False when the action is not taken (a frame group keeps none): the
    // caller still owns it.
    template <class A = CAction>
    bool AddAction(A* action)
    {
        if (IsGroup())
            return false;
        Actions().AddRaw(static_cast<CObject*>(action));
        return true;
    }
    void SwapActions(int i, int j)
    {
        if (!IsGroup())
            Actions().Swap(i, j);
    }
    template <class A = CAction>
    A* GetActionAt(int i) const
    {
        return IsGroup() ? nullptr : static_cast<A*>(Actions().RawAt(i));
    }
    template <class S = CSwfSound>
    S* GetSoundAt(int i) const
    {
        return IsGroup() ? nullptr : static_cast<S*>(Sounds().RawAt(i));
    }
    template <class S = CSwfSound>
    void CountSoundUses(const S* sound, int& count) const
    {
        for (int i = 0; i < Sounds().GetSize(); ++i)
            if (Sounds().RawAt(i) == static_cast<const CObject*>(sound))
                ++count;
    }

    // ---- Points, bounds, moves and sounds (bodies in VKeyFrameSelection.cpp) ----
    virtual void DeselectPoints();
    virtual void DeselectBonePoints();
    virtual void DeselectOutlinePoints();
    virtual void DeselectPointsAgain();
    virtual void NotifyPoints();
    // Bounds of the selected, editable records in window pixels for the
    // origin and zoom; each answers whether any record took part (the box is
    // left inverted, from the int extremes, when none did).
    bool GetSelectionBounds(CRect& rect, CPoint origin, float zoom) const;
    bool GetSelectionBoundsF(float& left, float& top, float& right, float& bottom, CPoint origin, float zoom) const;
    // By the records' second measure; by the records whose definition has
    // its rotation centre marked.
    bool GetSelectedShapesRect(CRect& rect, CPoint origin, float zoom) const;
    bool GetRotateCenterRect(CRect& rect, CPoint origin, float zoom) const;
    bool GetSelectedPointsRect(CRect& rect, CPoint origin, float zoom) const;
    bool GetSelectedPointsBoundsF(float& left, float& top, float& right, float& bottom, CPoint origin,
        float zoom) const;
    // Drag moves to a position: the offset brings the selection's (or the
    // selected points') left and top from where they are to (left, top).
    void MoveSelectionTo(float x, float y, float left, float top);
    void MovePointsTo(float x, float y, float left, float top);
    void MovePointsBy(float dx, float dy);
    void MovePointsByScaled(float dx, float dy, float zoom);
    void MoveBonePointsByScaled(float dx, float dy, float zoom);
    // Each selected, editable record and its definition take (x, y) as their
    // rotation centre; (-1, -1) resets it.
    void SetSelectedPosition(float x, float y);
    void UpdateSelectionInfo(CMainFrameState& mainFrame);
    void PropagatePointSelection();
    // Which records show and edit their points: every one, or only those
    // selected and editable (a group's members with it).
    void SetPointEditing(bool all);
    void PrepareForDraw();
    // In every state, the record of `definition` replaces its point of
    // `vertexParent` by one of `newParent`'s kind.
    void ConvertVertexInAllStates(const CShapeParent* definition, CVertexParent* vertexParent,
        CVertexParent* newParent);
    // After a selection-wide step began: the holders whose outlines the
    // records show clear their pending marks, then record a state `label`.
    void RecordGlyphHolderStates(const std::string& label);
    // Removes the sound and gives back its use; a sound nobody uses any more
    // leaves the movie's list and is deleted. False when absent.
    template <class S = CSwfSound, class M>
    bool RemoveSoundAt(int index, M& movie)
    {
        if (!GetSoundList().IsValidIndex(index))
            return false;
        S* sound = static_cast<S*>(Sounds().RawAt(index));
        // Gives back the frame's use.
        Sounds().RemoveAt(index);
        MarkChanged();
        if (!sound)
            return true;
        if (sound->GetUseCount() <= 0) {
            const int listed = movie.m_Sounds.FindRaw(static_cast<CObject*>(sound));
            if (listed >= 0) {
                movie.m_Sounds.RemoveAt(listed);
                delete sound;
            }
        }
        return true;
    }
    template <class S = CSwfSound, class M>
    bool RemoveSound(S* sound, M& movie)
    {
        return RemoveSoundAt<S>(GetSoundList().FindRaw(static_cast<CObject*>(sound)), movie);
    }
    // Every slot holding `old` gets `replacement`, moving one use per slot.
    template <class S = CSwfSound>
    bool ReplaceSound(S* old, S* replacement)
    {
        bool replaced = false;
        for (int i = 0; i < GetSoundList().GetSize(); ++i)
            if (GetSoundList().RawAt(i) == static_cast<CObject*>(old)) {
                Sounds().SetAt(i, replacement);
                replaced = true;
            }
        return replaced;
    }

    // ---- Geometry of the selection (bodies in VKeyFrameGeometry.cpp) ----
    // Called inside an open step: the drag transforms set each record from
    // its twin in the state before the current one.
    virtual void Scale(const CDragValues& drag);
    virtual void ScaleGradient(const CDragValues& drag);
    virtual void ScaleBitmap(const CDragValues& drag);
    virtual void Slant(const CDragValues& drag);
    virtual void Squish(const CDragValues& drag);
    // Turns about (left + (right - left) * relX, top + (bottom - top) * relY).
    virtual void Rotate(float left, float right, float top, float bottom, double sine, double cosine, float relX,
        float relY);
    virtual void ReshapeGradient(float left, float right, float top, float bottom, double sine, double cosine,
        float relX, float relY);
    virtual void RotateBitmap(float left, float right, float top, float bottom, double sine, double cosine,
        float relX, float relY);
    virtual void ShiftBitmap(float dx, float dy);
    // The answer of the last record, 0 without records.
    int Perspective(const CPerspectiveValues& drag);
    // After a stage-size change: every record (or the marked ones) scaled
    // about the centre and moved; without `all` the centre is the marked
    // records' own.
    virtual void ScaleAndMove(int all, float factor, float cx, float cy, float dx, float dy);
    virtual void FlipVertical();
    virtual void FlipHorizontal();
    virtual void RotateLeft90();
    virtual void RotateRight90();
    // Spreads three or more selected records with equal gaps between the
    // outer two, which stay.
    virtual void SpaceHorizontally();
    virtual void SpaceVertically();
    virtual void SpaceBoth() {}
    virtual void AlignLeft();
    virtual void AlignRight();
    virtual void AlignTop();
    virtual void AlignBottom();
    virtual void AlignHorizCenter();
    virtual void AlignVertCenter();
    // The selection's centre to the stage centre, or to the clip's origin in
    // a nested timeline.
    virtual void CenterOnStage();

    // ---- Selection-wide edits and queries (bodies in VKeyFrameEdits.cpp) ----
    virtual void ApplyGradientFill(const CGradient* gradient);
    virtual void ApplyShapeBitmap(CShapeBitmap* bitmap, float scaleX, float scaleY, float rotate0, float rotate1,
        float x, float y);
    virtual void ApplyFillColor();
    virtual void ApplyFillTransparency();
    virtual void ApplyBorderColor();
    virtual void ApplyBorderThickness();
    virtual void ApplyBorderStyle();
    virtual void ApplyDropShadow(int on, int dx, int dy, uint32_t color, int transparency);
    virtual void ApplyBodyColor();
    virtual void ApplyEasing(int easing);
    // Removes and deletes the selected, editable records (those of the
    // definition), last first.
    virtual void DeleteSelectedShapes();
    virtual void DeleteShapesOfDefinition(const CShapeParent* definition);
    // `warned` lives for one command, so the refusal is told once.
    virtual void DeleteSelectedPoints(int& warned);
    virtual void RemoveShapesOwnedBy(const CShapeParent* owner);
    virtual void BreakIntoCharacters();
    virtual void ConvertTextToShapes();
    virtual void SetSelectedPointPosition(float x, float y);
    virtual void MarkSelectedShapes(int all);
    virtual void MarkSelectedBones(int all);
    virtual void SelectMarkedShapes();
    virtual void SelectMarkedPoints();
    virtual void NotifyMarkedPoints();
    virtual void MarkBoundBones();
    virtual void ClearBoundBoneMarks();
    virtual void UnbindBone(const ShapeByFrame* bone);
    virtual void UnbindPoint(const CVertexByFrame* point);
    // Bindings of the states' skeletons that name `old` name `replacement`.
    virtual void ReplaceMappedVertex(const CVertexByFrame* old, CVertexByFrame* replacement);
    virtual void BindSelectedPoints(int a, int b);
    // Sizes the grid to width x height, clears it and lets the records
    // (then their skeletons) mark the cells they cover.
    virtual void BuildFootprints(CShapeFootPrint& grid, int width, int height, CPoint origin);
    // Each record forgets its mask, then takes the mask covering it here.
    virtual void ResolveMasks(int skip);
    // In every state, records of `old` show `replacement`.
    virtual void ReplaceShapeDefinition(const CShapeParent* old, CShapeParent* replacement);
    // The record of the definition: at `hint` when it is there, else the
    // first found (groups searched).
    virtual ShapeByFrame* FindShapeOfDefinition(const CShapeParent* definition, int hint) const;
    ShapeByFrame* FindTopSelectedShape() const;
    ShapeByFrame* GetTopSelectedShape() const;
    // The one selected, editable symbol record; null for none or several.
    ShapeByFrame* GetSingleSelectedSymbol() const;
    void GetSingleSymbolTransform(CSymbolTransformInfo& info) const;
    // In point mode, the stage position of the one selected point; false
    // when none or more than one point is selected.
    bool GetSingleSelectedPoint(float& x, float& y) const;
    // True when exactly one open path is chosen: a selected editable open
    // path counts, and in point mode so do its selected first and last
    // points; a second hit takes the answer back.
    bool HasSingleOpenPathSelected() const;
    // The vertex definition of the one selected point, when points are
    // selected and a single record answers.
    CVertexParent* GetSingleSelectedVertexParent() const;
    virtual void CountDefinitionUses(const CShapeParent* definition, int& count) const;
    virtual void CountDefinitionUsesInAllStates(const CShapeParent* definition, int& count) const;
    virtual void CountVertexParentUsesInAllStates(const CVertexParent* vertexParent, int& count) const;

    // ---- Shared joints of a bones frame; nothing in other key frames ----
    virtual CSharedJoint* GetJointAt(int /*index*/) const { return nullptr; }
    virtual void AddJoint(CSharedJoint* /*joint*/) {}
    virtual void RemoveJointAt(int /*index*/) {}
    virtual void SyncJoints(int /*onlySelected*/) {}
    virtual void RemoveStaleJoints() {}
    virtual void SplitSelectedJoints() {}
    virtual void SelectJoinedPoints() {}

    // ---- Rarely set fields (in a block made on first write) ----
    // Reads of a frame without the block give the defaults.
    CFrameSoundList& Sounds() { return Extras().m_Sounds; }
    const CFrameSoundList& Sounds() const { return GetSoundList(); }
    // The sounds without making the block, for non-const callers that read.
    const CFrameSoundList& GetSoundList() const
    {
        return m_Extras ? m_Extras->m_Sounds : NoExtras().m_Sounds;
    }
    CTypedPtrArray<CAction>& Actions() { return Extras().m_Actions; }
    const CTypedPtrArray<CAction>& Actions() const { return GetActionList(); }
    const CTypedPtrArray<CAction>& GetActionList() const
    {
        return m_Extras ? m_Extras->m_Actions : NoExtras().m_Actions;
    }
    // The frame group that encloses the frame; null for none.
    CVKeyFrame* GetGroup() const { return m_Extras ? m_Extras->m_Group : nullptr; }
    void SetGroup(CVKeyFrame* group) { SetExtra(&Extra::m_Group, group); }
    int GetSoundLoops() const { return m_Extras ? m_Extras->m_SoundLoops : 0; }
    void SetSoundLoops(int loops) { SetExtra(&Extra::m_SoundLoops, loops); }
    int GetSoundStream() const { return m_Extras ? m_Extras->m_SoundStream : 0; }
    // The frame's sound streams with the timeline rather than playing as an event.
    bool IsStreamSound() const { return GetSoundStream() != 0; }
    void SetSoundStream(int stream) { SetExtra(&Extra::m_SoundStream, stream); }
    // The stamp of the multi-frame step that appended the frame (0: none);
    // undoing that step removes the frame again.
    int GetAddedByStep() const { return m_Extras ? m_Extras->m_AddedByStep : 0; }
    void SetAddedByStep(int stamp) { SetExtra(&Extra::m_AddedByStep, stamp); }

    // ---- Fields ----
    // An opened document holds one of these per key frame: the ints and
    // flags fill the base's last word, the rest is words.
    int m_Tweens = -1;
    int m_TweenUnit;
    int m_Index = -1;
    uint8_t m_Selected = 0;
    uint8_t m_NeedsRedraw = 1;
    uint8_t m_NeedsRebuild = 1;
    uint8_t m_OwnsContents = 1;
    uint8_t m_bKeepSelected = 0;
    uint8_t m_ExcludedFromPlay = 0;
    CModifiedFrame* m_CurrentModifiedFrame = nullptr;
    CModifiedFrame* m_NewestModifiedFrame = nullptr;
    CTypedPtrArray<CModifiedFrame> m_ModifiedFrames;
    common::InlineString m_Name;

private:
    struct Extra : common::PooledObject {
        CFrameSoundList m_Sounds;
        CTypedPtrArray<CAction> m_Actions;
        CVKeyFrame* m_Group = nullptr;
        int m_Attr1 = 1;
        int m_Attr2 = 0;
        int m_Attr3 = 0;
        int m_Attr4 = 0;
        int m_SoundLoops = 0;
        int m_SoundStream = 0;
        int m_AddedByStep = 0;
    };
    Extra& Extras()
    {
        if (!m_Extras)
            m_Extras.reset(new Extra);
        return *m_Extras;
    }
    // The records of a frame without a state: none.
    static const CTypedPtrArray<ShapeByFrame> s_NoShapes;
    static const Extra& NoExtras()
    {
        static const Extra none;
        return none;
    }
    // A default value written to a frame without the block leaves it unmade
    // (compared with the shared defaults: a block made to compare costs an
    // open two of them per key frame).
    template <class T>
    void SetExtra(T Extra::*field, T value)
    {
        if (m_Extras)
            m_Extras.get()->*field = value;
        else if (value != NoExtras().*field)
            Extras().*field = value;
    }

    std::unique_ptr<Extra> m_Extras;

    void DrawStage(CStageView& view, CDibSurface* dc, IntPoint origin, float zoom, bool plain);
    void DrawThumbnailRecords(CStageView& wnd, IntPoint origin, float scale, int antiAlias, int wireframe,
                              uint32_t bonesColor);
    ThumbnailFit DrawContentFit(CStageView& wnd, int columns, int col, int row, CRect content, bool limit);

    void MarkChanged() { m_NeedsRedraw = m_NeedsRebuild = 1; }
    // Drag moves: apply(record, twin) for each record that has its twin in
    // the state before the current one (the state the drag began from).
    template <class F>
    void ForEachTwin(F&& apply)
    {
        CModifiedFrame* previous = GetPreviousModifiedFrame();
        if (!previous)
            return;
        auto& list = Shapes();
        for (int i = 0; i < list.GetSize() && i < previous->m_Shapes.GetSize(); ++i) {
            ShapeByFrame* record = list.GetAt(i);
            ShapeByFrame* twin = previous->m_Shapes.GetAt(i);
            if (record && twin)
                apply(*record, *twin);
        }
        MarkChanged();
    }
    void MoveCurrentTo(int index);
    // The key frame's actions become clones of `actions`.
    void PutActions(const std::vector<std::shared_ptr<const CAction>>& actions);
    // The key frame's sound as it stands, holding a use of each sound; and
    // the slot put back.
    CModifiedFrame::SoundSlot TakeSoundSlot() const;
    void PutSoundSlot(const CModifiedFrame::SoundSlot& slot);
    bool m_ValuesKept = false;
    // The holders of a state crossed by undo (`back`) or redo.
    static void CrossHolderSteps(const CModifiedFrame& state, bool back);
    // The preparation pass: each shared symbol drawing changes once.
    void ClearHolderStyleMarks();
    // The selection's (or selected points') window rectangle, when it has an
    // area; the alignment box in stage units, never for points.
    bool GetFlipBox(CRect& box) const;
    bool GetAlignBox(CRect& box) const;
    void TurnQuarter(double sine);
    void Space(bool horizontal);
    template <class Align>
    void AlignAll(Align&& align);
    // Runs `edit` on every record in list order, after the preparation pass
    // when `prepare`; nothing without records.
    template <class Edit>
    void ApplyToRecords(bool prepare, Edit&& edit);
    // A text conversion step labelled with string `label`, last record first.
    template <class Convert>
    void ConvertRecords(int label, Convert&& convert);
    // Removes and deletes, last first, the records `doomed` answers for.
    template <class Doomed>
    void DeleteRecordsIf(Doomed&& doomed);
};

// The largest record count a key frame record may announce.
inline constexpr int kMaxRecordsPerKeyFrame = 1 << 20;
// The most in-between frames a key frame (or the document's default) may
// ask for: no movie holds more frames than this.
inline constexpr int kMaxTweenCount = 65535;
