// Per-frame records of groups: a record that owns the records of its
// children in one key frame (list order is stacking order, the first lies
// lowest) and answers most operations by asking them.
#pragma once

#include <algorithm>

#include "model/TypedPtrArray.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/group/ShapeGroupRules.h"

class CShapeGroupParent;

class CShapeGroup : public ShapeByFrame {
public:
    PELLWICK_RUNTIME_CLASS(CShapeGroup)
    CShapeGroup() { m_IsGroup = 1; }
    // Stores the definition and takes one use of it.
    explicit CShapeGroup(CShapeParent* definition);
    ~CShapeGroup() override;

    // "$sg$", the definition and group references and the child count; the
    // children follow as records of their own.
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    // The definition and group references and the child count, with the
    // messages naming `className`.
    int LoadReferences(CRecordReader& reader, const char* className);

    // ---- Children ----
    int GetChildCount() const override { return m_Children.GetSize(); }
    ShapeByFrame* GetChildAt(int index) const override
    {
        return m_Children.IsValidIndex(index) ? m_Children.GetAt(index) : nullptr;
    }
    void SwapChildren(int a, int b) override;
    // Links the child's definition to the group; at `index`, or the first
    // empty entry (else appended) for -1. The child's group reference is
    // left as it is.
    void InsertChildAt(ShapeByFrame* child, int index) override;
    void InsertChild(ShapeByFrame* child) override { InsertChildAt(child, -1); }
    void AddChild(ShapeByFrame* child) override;
    void AddChildFromFile(ShapeByFrame* child) override;
    // Unlinks the child and takes it out of the list; the caller owns it.
    void RemoveChild(ShapeByFrame* child) override;
    // Sets every nested definition's depth, children first; answers the
    // group's definition.
    CShapeParent* CountDefinitionChain();

    int GetGroupValue() const override { return m_GroupValue; }
    CShapeGroup* SetGroupValue(int value)
    {
        m_GroupValue = value;
        return this;
    }

    // ---- Copies ----
    ShapeByFrame* Clone() const override;
    // A group of this kind on `definition`, without children.
    CShapeGroup* CloneForShape(CShapeParent* definition) const override;
    // A duplicate with new definitions all the way down, named "G" and a
    // number, added to the current movie.
    CShapeGroup* DuplicateWithNewDefinition() const override;

    // ---- Look-ups ----
    // A child's answer first, then the group itself.
    ShapeByFrame* FindByShape(const CShapeParent* definition) override;
    // The group itself first, then its children; only groups are found.
    ShapeByFrame* FindGroupByShape(const CShapeParent* definition) override;

    // ---- Operations passed to the children (see ShapeGroupRules.h) ----
    ShapeByFrame* SetXTranslate(float x) override;
    ShapeByFrame* SetYTranslate(float y) override;
    ShapeByFrame* MoveBy(float dx, float dy) override;
    void SetBodyColor(uint32_t color) override;
    void SetBodyTransparency(int value) override;
    void SetBos(float style) override;
    void ApplyHitAreaValue(int value) override;
    void ApplyLineSpacing(int value) override;
    void ApplyTextAlignment(int value) override;
    int ApplyTextFieldSettings(const CScrollSpecValues& values) override;
    void DeselectAllPoints() override;
    void DeselectDrawingPoints() override;
    void DeselectPoints() override;
    void DeselectControlPoints() override;
    void PropagatePointSelection() override;
    void MarkSelectedPointParents() override;
    void RemoveAllVertices() override;
    void ReplaceVertexOfParent(const CShapeParent* definition, CVertexParent* vertexParent,
                               CVertexParent* newParent) override;
    int ClearHolderPointMark() override;
    int MarkHolderWithSelectedPoints() override;
    bool CheckSelectedAndEditable() const override;
    void Draw(const ShapeDrawRequest& request) override;
    // The group's row, then its members' rows under it, last member first.
    void AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                        int value) override;
    // The group's row (picture 34) with its members' rows under it,
    // topmost first; the selection walks reach every member.
    static constexpr int kGroupTreeImage = 34;
    void AddToShapeTree(CTreeCtrlEx& tree, HTREEITEM parent) override;
    void AddToGroupTree(CTreeCtrlEx& tree, HTREEITEM parent, int expand) override;
    int SelectTreeItem(CTreeCtrlEx& tree) override;
    void ClearTreeItemSelection(CTreeCtrlEx& tree) override;
    void SelectTreeItemFirst(CTreeCtrlEx& tree, int& first) override;
    void ApplyTreeSelection(CMainFrameState& mainFrame, CTreeCtrlEx& tree, CVKeyFrame* keyFrame) override;
    void ApplyParentTreeSelection(CMainFrameState& mainFrame, CTreeCtrlEx& tree, CVKeyFrame* keyFrame) override;
    ShapeByFrame* HitTestPoint(IntPoint point, int& index, int& kind, int vertexKind, int controlKind) override;
    // A group selected as a whole marks its box's corners; otherwise (or
    // when every point is shown) the children draw their own marks.
    void DrawHandles(CDibSurface& surface, int skip, int showUnselected, uint32_t color, uint32_t pointColor,
                     IntPoint origin, float zoom) const override;
    void DrawSkeletonHandles(CDibSurface& surface, int skip, int showUnselected, uint32_t color, uint32_t pointColor,
                             IntPoint origin, float zoom) const override;
    void DrawSkeletonBindingMarkers(CDibSurface& surface, IntPoint origin, float zoom) const override;
    void ExtendSelectedBounds(CRect& rect, CPoint origin, float zoom, int& right, int& left, int& bottom, int& top,
                              int& found) const override;
    void ExtendBoundsF(CPoint origin, float zoom, float& right, float& left, float& bottom, float& top,
                       int& found) const override;
    void ExtendSelectedPointBounds(CPoint origin, float zoom, int& maxX, int& minX, int& maxY, int& minY,
                                   int& found) const override;
    int CountSelected(int& count) const override;
    void ReportIfEmpty() override;
    ShapeByFrame* SetReferencePoint(float x, float y) override;
    void SetEasing(int easing) override;

    bool HasNoSelectedTextOrSymbol() const override;
    bool ClassifySelectedSymbols(int& buttonFound, int& otherFound) const override;
    bool AreSelectedAllButtons() const override;
    bool AreSelectedAllSprites() const override;
    bool AreSelectedAllTexts() const override;
    bool AreSelectedAllTextFields() const override;
    bool HasNoSelectedTextField() const override;
    bool CountSelectedWithGradient(int& count) const override;
    bool CountSelectedWithFillBitmap(int& count) const override;
    bool IsSingleSelectedSymbol(int& found) const override;
    bool IsSingleSelection(int& found) const override;
    bool IsSingleSelectedSprite(int& found) const override;
    bool IsSingleSelectedNonText(int& found) const override;
    bool IsSingleSelectedTextButton(int& found) const override;
    bool RememberSelectedButton() const override;
    bool RememberSelectedSprite() const override;
    bool MatchRotationCenter(float& x, float& y) const override;

    bool ContainsSymbol() const override;
    bool IsInstanceOfMovie(const CZevMovie* movie) const override;
    bool HasSelectedEditable() const override;
    bool IsAnySelected(int& found) const override;
    // A member's selected points are the group's: the point tools drag them.
    bool HasSelectedPoints() const override
    {
        for (int i = 0; i < GetChildCount(); ++i)
            if (const ShapeByFrame* child = GetChildAt(i); child && child->HasSelectedPoints())
                return true;
        return false;
    }
    bool GetSelectionKind(int& whole, int& points) const override;
    bool UsesSound(int& found, const CSwfSound* sound) const override;
    bool UsesBitmap(int& found, const CShapeBitmap* bitmap) const override;
    bool UsesFont(int& found, const CShapeFont* font) const override;
    bool IsSelectedTextOfKind(int kind, int& found) const override;
    bool IsSelectedEditable() const override;
    bool IsSelectedButton() const override;

    ShapeByFrame* FindSelected() override;
    ShapeByFrame* FindSelectedWithGradient() override;
    ShapeByFrame* FindSelectedWithFillBitmap() override;
    ShapeByFrame* FindSelectedText() override;
    CVertexParent* GetSingleSelectedPointParent() const override;

    bool IsSingleSelectedGroup(int& found) const override;

    ShapeByFrame* Select() override;
    ShapeByFrame* Deselect() override;
    ShapeByFrame* SelectInAllFrames() override;
    void SetLock(int value) override;
    void MarkSelectedBonePointParents() override;
    void UpdateMarkedBonePoints() override;

    int DeletePointAt(IntPoint point) override;
    int ConvertPointAt(IntPoint point) override;
    int InsertPointAt(IntPoint point, IntPoint origin, float zoom) override;
    int BendSegmentAt(IntPoint point) override;
    int CanExtendPath() const override;
    int ExtendPath(IntPoint point) override;
    int IsPointAt(IntPoint point) const override;
    int AddVertexIfDefinition(const CShapeParent* definition, CVertexParent* vertexParent) override;
    int IsSegmentAt(IntPoint point) const override;
    int IsStraightSegmentAt(IntPoint point) const override;
    bool GetSelectedPointPosition(int& found, float& x, float& y) const override;
    void SelectPointAt(int flags, IntPoint point, int& changed, int& taken) override;
    void SelectPointsInRect(int flags, const PixelRect& rect, int& changed, int& added) override;
    int BeginSymbolPointEdit(IntPoint point) override;
    int IsOverPoint() const override;
    // The topmost child first, then the group's own bones.
    int IsOverSkeletonPoint() const override;
    int PickColor(IntPoint point, CColorPickPage& page) const override;
    int PickGradient(IntPoint point, CGradientPickPage& page) const override;
    void SelectSkeletonPointAt(int flags, IntPoint point, int& changed, int& taken) override;
    void SelectSkeletonPointsInRect(int flags, const PixelRect& rect, int& changed, int& added) override;
    int ConvertSelectedControlPoints() override;
    void ExtendBounds(CRect& rect, CPoint origin, float zoom, int& right, int& left, int& bottom, int& top,
        int& found) const override;
    void ExtendMarkedBounds(CRect& rect, CPoint origin, float zoom, int& right, int& left, int& bottom, int& top,
        int& found) const override;
    void BindPointsToBones(CSkeleton* skeleton, const CShapeFootPrint& footprint, int offsetX, int offsetY) override;
    void TakeOverBindings(CSkeleton* skeleton, const ShapeByFrame* old) override;
    void MarkBoundBonePoints(CSkeleton* skeleton) const override;
    // The bone operations on the record's own skeleton reach the children
    // first.
    void MarkOwnBoundBonePoints() override;
    void ClearOwnBonePointMarks() override;
    void RemoveOwnBindingsOf(const ShapeByFrame* state) override;
    void RemoveOwnBindingsOfPoint(const CVertexByFrame* point) override;
    void BindPointsToOwnSkeleton(const CShapeFootPrint& footprint, int offsetX, int offsetY) override;
    void TakeOverOwnBindings(const ShapeByFrame* old) override;
    void ReplaceOwnBoundPoint(const CVertexByFrame* old, CVertexByFrame* replacement) override;
    // The drag transforms pair each child with the source group's child of
    // the same index; a group selected as a whole moves its own bones after
    // (bodies in ShapeGroupTransforms.cpp).
    void ScaleAboutPoint(const ShapeByFrame& twin, const CDragValues& drag) override;
    void Slant(const ShapeByFrame& twin, const CDragValues& drag) override;
    void RotateVertices(const ShapeByFrame& twin, float left, float right, float top, float bottom, double sine,
        double cosine, float relX, float relY) override;
    int Perspective(const ShapeByFrame& twin, const CPerspectiveValues& drag) override;
    int MoveRelativeTo(CVKeyFrame* keyFrame, const ShapeByFrame& reference, float dx, float dy) override;
    int MoveByIfEditable(float dx, float dy) override;
    void FlipVertical(float y) override;
    void FlipHorizontal(float x) override;
    void ScaleByFactorAbout(float factor, float x, float y) override;
    int ApplyToSelectedSkeleton(const std::function<void(CSkeleton&)>& apply) override;
    void ScaleGradient(const ShapeByFrame& twin, const CDragValues& drag) override;
    void ScaleBitmapFill(const ShapeByFrame& twin, const CDragValues& drag) override;
    void ReshapeGradient(const ShapeByFrame& twin, float left, float right, float top, float bottom, double sine,
        double cosine, float relX, float relY) override;
    void RotateBitmapFill(const ShapeByFrame& twin, float left, float right, float top, float bottom, double sine,
        double cosine, float relX, float relY) override;
    void ShiftBitmapFill(const ShapeByFrame& twin, float dx, float dy) override;
    int MoveSelectedPoints(const ShapeByFrame& reference, float dx, float dy) override;
    int MoveSelectedBonePoints(const ShapeByFrame& reference, float dx, float dy) override;
    int MatchPlacement(const ShapeByFrame& other, float dx, float dy) override;
    // A button group tweens as one object; any other group's children
    // tween one by one.
    void CountTweenShapes(int& counter) const override;
    int BuildTweens(const TweenBuildContext& context) override;
    // The group stands for a button (turned into one as a whole).
    bool IsButtonGroup() const;
    // The group's own transitions and turns at its frame and the next, put
    // into the context for its members' tweens (where an enclosing group
    // imposed none), with the group's box as the centre.
    void AddEffectFactors(TweenBuildContext& context) const;
    // Paired with the children of the source group by index.
    int MovePointBy(const ShapeByFrame& start, int index, float dx, float dy, float zoom) override;
    int MoveControlPointBy(const ShapeByFrame& start, int index, float dx, float dy, float zoom) override;
    void CopyBindings(const CSkeleton* source, CSkeleton* target, const ShapeByFrame& sourceState) override;
    void TakeOverPointBindings(CSkeleton* skeleton, const ShapeByFrame* old) override;
    void ScheduleEffects(CFrameSoundSchedule& schedule, int startRow, float frameRate) override;
    void AppendConversionScript(std::string& script, int keyFramePosition, int& appended) override;
    int RemoveMotionScriptEffect() override;
    int Remove3dEffect() override;
    int RemoveFilterV8() override;
    int RemoveFilterV10() override;
    int RemoveCssEffect() override;
    int RemoveTextillateEffect() override;
    void DeleteSelectedPoints(int& ok) override;
    void DeleteSelectedControlPoints(int& ok) override;
    int MoveSelectedPointTo(float x, float y) override;
    void SetBoneMarks(int all) override;
    void ReplaceDefinition(const CShapeParent* old, CShapeParent* replacement) override;
    void ResetJQueryOnSelected() override;
    int SetComponentDsOnSelected(long long value) override;
    int SetUfOnSelected(long long value) override;
    int SetComponentVersionOnSelected(int version) override;
    int SetAutoHideOnSelected(long long value) override;
    int SetSlideShowNaOnSelected(long long value) override;
    int SetSlideShowLOnSelected(long long value) override;
    int SetMediaPlayerSbOnSelected(long long value) override;
    int SetMediaPlayerSmOnSelected(long long value) override;
    int SetMediaPlayerValueOnSelected(long long value) override;
    int SetMediaPlayerSdOnSelected(long long value) override;
    int SetMediaPlayerFtOnSelected(long long value) override;
    int SetMediaPlayerAvOnSelected(long long value) override;
    int SetPlayerColorsOnSelected(const uint32_t (&colors)[6]) override;
    int SetComponentBoOnSelected(long long value) override;
    int SetMenuIhOnSelected(long long value) override;
    int SetGroupChildValueOnSelected(long long value) override;
    int SetScrollPaneMpOnSelected(long long value) override;
    int SetScrollPaneTextOnSelected(const std::string& text) override;
    int SetScrollPaneBtOnSelected(long long value) override;
    int SetMultipleSelectionOnSelected(long long value) override;
    int SetTbgOnSelected(long long value) override;
    int SetSliderHorizontalOnSelected(int horizontal) override;
    int SetSliderRangeOnSelected(int minimum, int maximum, int start) override;
    int SetScrollPanePcOnSelected(uint32_t colour) override;
    int SetStyleGradientOnSelected(long long value) override;
    int SetStyleLiquidOnSelected(long long value) override;
    int SetStyleShadedOnSelected(long long value) override;
    int SetStyleArkOnSelected(long long value) override;
    int SetStyleBgkOnSelected(long long value) override;
    int SetStyleBrkOnSelected(long long value) override;
    int SetStyleChkOnSelected(long long value) override;
    int SetStyleFakOnSelected(long long value) override;
    int SetStyleSbkOnSelected(long long value) override;
    int SetStyleStkOnSelected(long long value) override;
    int SetStyleSekOnSelected(long long value) override;
    int SetStyleTckOnSelected(long long value) override;
    int SetStyleTskOnSelected(long long value) override;
    int SetComponentBanBthOnSelected(int angle, int thickness) override;
    int SetSlideShowSsOnSelected(long long value) override;
    int SetTextAttributesOnSelected(const std::string& face, const std::string& text, int italic, int weight, int size,
                                    int charSet) override;
    int SetFontAliasOnSelected(const std::string& alias) override;
    int SetWidgetValueAOnSelected(long long value) override;
    int SetWidgetValueBOnSelected(long long value) override;
    int SetHorizontalAOnSelected(long long value) override;
    int SetHorizontalBOnSelected(long long value) override;
    int ResetComponentOnSelected() override;
    int Set3DValue1OnSelected(long long value) override;
    int Set3DValue2OnSelected(long long value) override;
    int Set3DValue3OnSelected(long long value) override;
    int Set3DValue4OnSelected(long long value) override;
    int Set3DValue5OnSelected(long long value) override;
    int Set3DValue6OnSelected(long long value) override;
    int Set3DValue7OnSelected(long long value) override;
    int Set3DValue8OnSelected(long long value) override;
    int SetTextFieldValueAOnSelected(long long value) override;
    int SetTextFieldValueBOnSelected(long long value) override;
    int SetTextFieldValueCOnSelected(long long value) override;
    int SetSwfValueAOnSelected(long long value) override;
    int SetSwfValueBOnSelected(long long value) override;
    void SelectPointsOfSelectedParents() override;
    void SelectControlPointsOfSelectedParents() override;
    void DeselectSkeletonPoints() override;
    void NotifyPoints() override;
    void NotifyMarkedPoints() override;
    void MarkSelectedControlParents() override;
    void SnapOwnJoints(bool selectedOnly) override;
    bool IsUnderCursor() const override;
    // The effect commands: the group as one object when selected as a whole
    // (its definition marked, for the IfMarked forms), else each child.
    int AddFadeIn(int frames, int addFrames, EffectGate gate = EffectGate::Selection) override;
    int AddFadeOut(int frames, int addFrames, EffectGate gate = EffectGate::Selection) override;
    int AddExpand(int frames, int addFrames, EffectGate gate = EffectGate::Selection) override;
    int AddShrink(int frames, int addFrames, EffectGate gate = EffectGate::Selection) override;
    int AddZoomIn(int frames, float factor, int addFrames, EffectGate gate = EffectGate::Selection) override;
    int AddZoomOut(int frames, float factor, int addFrames, EffectGate gate = EffectGate::Selection) override;
    int AddSpin(float turns, float degrees, EffectGate gate = EffectGate::Selection) override;
    int AddRotate(const CRotateSettings& settings, EffectGate gate = EffectGate::Selection) override;
    int SetFadeInTiming(int frames, int addFrames) override;
    int SetFadeOutTiming(int frames, int addFrames) override;
    int SetExpandTiming(int frames, int addFrames) override;
    int SetShrinkTiming(int frames, int addFrames) override;
    int SetZoomInTiming(int frames, float factor, int addFrames) override;
    int SetZoomOutTiming(int frames, float factor, int addFrames) override;
    int SetSpinTiming(float turns, float degrees) override;
    int SetRotateSettings(const CRotateSettings& settings) override;
    int AddNoEffect(EffectGate gate = EffectGate::Selection) override;

    int AddBodyColorToSwatches() override;
    ShapeByFrame* InvertBodyColor() override;
    int ReplaceSwatchColor(int index, uint32_t color, int transparency) override;
    int ReplaceSwatchColor2(int index, uint32_t color, int transparency) override;
    int OpenSelected() override;
    int CloseSelected() override;
    int ClearNmOnSelected() override;
    int SetNmOnSelected() override;
    int MakeMask() override;
    int Unmask() override;
    int SetSymbolFlagOn() override;
    int SetSymbolFlagOff() override;
    int SetMaskDepthOnSelected(int depth) override;
    int SetReadOnlyOnSelected(int value) override;
    int SetXsOnSelected(int value) override;
    int SetWordWrapOnSelected(int value) override;
    int SetHtmlOnSelected(int value) override;
    int SetMultilineOnSelected(int value) override;
    int SetBorderOnSelected(int value) override;
    int SetPasswordOnSelected(int value) override;
    int SetScrollBarOnSelected(int value) override;
    int SetBlendModeOnSelected(int mode) override;
    int ClearHolderStyleMarkFound(int& found) override;
    void ClearHolderStyleMark() override;
    int EndHolderPointEdit() override;
    int ClearSelectedHolderStyleMark() override;
    CModifiedGlyph* FindModifiedGlyph(const std::string& key) const override;
    void ApplyBorderColor() override;
    void ApplyBorder() override;
    void ApplyBorderStyle() override;
    void ApplyFillBitmap(CShapeBitmap* bitmap, float scaleX, float scaleY, float rotate0, float rotate1, float x, float y) override;
    void SetMarkFromSelection(int all) override;
    void SelectIfDefinitionMarked() override;
    void ScaleAndMoveMarked(int all, float factor, float cx, float cy, float dx, float dy) override;
    int FillOn() override;
    int FillOff() override;
    int FillChange(bool fill) const override;
    int BorderChange() const override;
    int ApplyFillDialog(const CFillDialogValues& dialog, int& textTarget) override;
    void SetDropShadow(int on, int dx, int dy, uint32_t color, int transparency) override;
    int ApplyShadowDialog(const CShadowDialogValues& dialog) override;
    int RevertFillDialog() override;
    int RevertShadowDialog() override;
    int RevertBorderDialog() override;
    int ApplyBorderDialog(const CBorderDialogValues& dialog) override;
    int ResetBitmapFill() override;
    int ResetBitmapFillOf(const CShapeParent* definition) override;
    int AlignLeft(float x) override;
    int AlignRight(float x) override;
    int AlignTop(float y) override;
    int AlignBottom(float y) override;
    int AlignHorizCenter(float x) override;
    int AlignVertCenter(float y) override;
    void SetMaskIfInRange(ShapeByFrame* mask, int top, int bottom) override;
    int RemoveDropShadow() override;
    ShapeByFrame* ClearMask() override;
    void AssignMaskToLayers(CVKeyFrame& keyFrame) override;
    void CountMaskLayer(int depth, int& count, int& level) const override;
    void SetEasingIfEditable(int easing) override;

    void WritePlacement(CExportSwf& writer, int flags) override;
    void DrawInContext(const CShapeParent* edited, const ShapeDrawRequest& request) override;
    int RemoveAllEffects(int& changed) override;
    void WriteDefinitionExtras(CDocumentHost& document, const CVKeyFrame* keyFrame) override;
    void AddToSelectionProperties(CSelectionProperties& properties) const override;

    // Editing the group and its children (bodies in ShapeGroupEditing.cpp).
    // The children draw with the group's effects; a marker shows effects a
    // plain drawing does not.
    void DrawWithMask(const ShapeDrawRequest& request) override;
    // A group selected as a whole becomes a button and its children stop
    // being buttons.
    int ToggleButton() override;
    void AddToWriteList() override;
    void AddToWriteListOnce() override;
    void SelectToFirstFrame() override;
    void SelectToLastFrame() override;
    ShapeByFrame* HideIfSelected() override;
    void CollectSelectedDefinition(int& count) override;
    void LowestMarkedLevel(int& level) const override;
    int* GetLevelValue(int* out) const override;
    void ToggleLock() override;
    CShapeParent* SetDefinitionMark() override;
    // The child showing `definition` (searched in nested groups that do not
    // show it themselves) gives way to `replacement`; the caller owns the
    // child answered.
    ShapeByFrame* ReplaceChild(CShapeParent* definition, ShapeByFrame* replacement) override;
    // Children converted, doomed or of `definition` go (topmost first), the
    // key frame's bindings of them with them; 1 once the group is empty, so
    // that its owner deletes it.
    int ConvertTextToOutline(CVKeyFrame& keyFrame) override;
    int BreakTextIntoLetters(CVKeyFrame& keyFrame) override;
    int RemoveSelectedChildren() override;
    int RemoveChildrenOfDefinition(const CShapeParent* definition) override;
    // Children whose definition belongs to `movie` go, unlinked, without
    // telling the key frame.
    void DeleteChildrenOfDefinition(const CZevMovie* movie) override;
    // `record` takes the place of the first plain child of its definition.
    int IsChildRedundant(ShapeByFrame* record) override;
    // Each child converted in its place; the group itself stays.
    ShapeByFrame* ConvertToSymbol(int& ask, int& answer) override;
    ShapeByFrame* ConvertFromSymbol() override;
    // A new movie clip whose one key frame borrows the children.
    CShapeParent* FindChildFor() override;

    int RemoveFadeIn() override;
    int RemoveFadeOut() override;
    int RemoveExpand() override;
    int RemoveShrink() override;
    int RemoveZoomIn() override;
    int RemoveZoomOut() override;
    int RemoveSpin() override;
    int AddQuickEffect(const QuickEffect& effect) override;
    int ModifyQuickEffect(const QuickEffect& effect) override;
    int RemoveRotate() override;
    void ApplyOwnGradient(const CGradient* gradient) override;
    CShapeParent* PrepareGradientEdit(int& found) override;
    void DeselectOutline() override;
    void FindDefinitionUse(const CShapeParent* definition, int& found) const override;
    void ToggleOpenShapeCount(int& flag) const override;
    void TraceVertexUse(std::ostream& out, int frame, const CVertexParent* vertexParent) const override;
    CShapeParent* MarkDefinitionIfSelected() override;
    void SelectMarkedShape() override;
    void PropagateSelection(CMainFrameState& mainFrame) override;
    void HideDefinition(const CShapeParent* definition) override;
    void ShowDefinition() override;
    void DeselectWithBones(int keep) override;
    void TraceShapeUse(std::ostream& out, int frame, const CShapeParent* definition, int buffer) const override;

    // Rules of their own.
    bool RememberButtonPosition() override;
    void MarkForWriting(int points) override;
    bool CanHaveBones() const override { return !ContainsSymbol(); }
    bool UsesGlyphHolder(int& found, const CGlyphHolder* holder) const override;
    bool GetHighestLevel(int& level) const override;
    bool DoesNotUseDefinition(const CShapeParent* definition) override;
    bool ContainsDefinition(const CShapeParent* definition) const override;
    void SelectMarkedPoints() override;
    bool IsSelectedInGroup() const override;

    // ---- Bounds and output ----
    // The union of the children's; an empty group measures (0, 0, 1, 1).
    void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const override;
    void GetPointBoundingRect(CRect& rect, CPoint origin, float zoom) const override;
    // Each child's SVG in order; no element of the group's own.
    int WriteSvg(std::ostream& out, int writeAll, int offsetX, int offsetY) const override;

    // Selected here or in every frame, and editable.
    bool IsSelectedAsWhole() const { return IsSelected() && IsEditable(); }

    // The colour of the group's selection handles.
    virtual int GetHandleRed() const { return 255; }
    virtual int GetHandleGreen() const { return 255; }
    virtual int GetHandleBlue() const { return 255; }
    virtual int GetHandleAlpha() const { return 170; }

    // ---- Bones ----
    // The group owns its skeleton; the record writes it after the child
    // count, before the children.
    CSkeleton* GetSkeleton() const override { return m_pSkeleton; }
    void SetSkeleton(CSkeleton* skeleton) override;
    bool HasSkeleton() const override { return m_pSkeleton != nullptr; }
    int CreateSkeleton() override;
    int DeleteSkeleton() override;

    CTypedPtrArray<ShapeByFrame> m_Children;
    int m_GroupValue = 0;
    CSkeleton* m_pSkeleton = nullptr;

protected:
    // A new empty group of the same kind.
    virtual CShapeGroup* MakeEmpty() const { return new CShapeGroup; }
    void LinkChild(ShapeByFrame& child) const;
    // The lines after the class tag: references, child count, skeleton and
    // children.
    int SaveGroupLines(CRecordWriter& writer, int wholeDocument);
};

// A group made from a text; copies stay text groups.
class CTextGroup : public CShapeGroup {
public:
    PELLWICK_RUNTIME_CLASS(CTextGroup)
    using CShapeGroup::CShapeGroup;

protected:
    CShapeGroup* MakeEmpty() const override { return new CTextGroup; }
};

class CJQueryShapeGroup : public CShapeGroup {
public:
    PELLWICK_RUNTIME_CLASS(CJQueryShapeGroup)
    // A group widget is no group to the group commands (open, ungroup, add
    // to group): it keeps its members.
    CJQueryShapeGroup() { m_IsGroup = 0; }
    explicit CJQueryShapeGroup(CShapeParent* definition) : CShapeGroup(definition) { m_IsGroup = 0; }
    bool IsJQuery() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    // Until a widget kind lays it out, a widget group shows nothing and
    // makes no copies; the kinds give their own row.
    void Draw(const ShapeDrawRequest&) override {}
    // The kind's tag, the size and place, then the group's lines and its
    // children; no per-frame block.
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    ShapeByFrame* CopyTo(ShapeByFrame& target) const override;
    void AddToMovieTree(CMovieTree&, HTREEITEM, CObject*, CZevMovieHolder*, int) override {}
    // The kind's size; the stored size is what is saved and copied.
    float GetBoxWidth() const override { return GetLayoutWidth(); }
    float GetBoxHeight() const override { return GetLayoutHeight(); }
    void SetBoxWidth(float width) override { m_Width = width; }
    void SetBoxHeight(float height) override { m_Height = height; }
    int GetVerticalOffset() const override { return m_LabelOffset; }
    // The group widget is one object: selecting, moving or placing it
    // leaves its children as they are (a container or list view lays them
    // out again when drawn).
    ShapeByFrame* Select() override { return ShapeByFrame::Select(); }
    ShapeByFrame* Deselect() override { return ShapeByFrame::Deselect(); }
    void SelectMarkedShape() override { ShapeByFrame::SelectMarkedShape(); }
    ShapeByFrame* SetXTranslate(float x) override { return ShapeByFrame::SetXTranslate(x); }
    ShapeByFrame* SetYTranslate(float y) override { return ShapeByFrame::SetYTranslate(y); }
    ShapeByFrame* MoveBy(float dx, float dy) override { return ShapeByFrame::MoveBy(dx, dy); }
    // Selected as one object, it answers for the selection's box with its
    // own box, as drawn: its members' boxes are not where it lays them out.
    void ExtendBoundsF(CPoint origin, float zoom, float& right, float& left, float& bottom, float& top,
                       int& found) const override
    {
        if (!IsSelected() || !IsEditable())
            return;
        CRect box;
        GetBoundingRect(box, origin, zoom);
        found = 1;
        left = std::min(left, static_cast<float>(box.left));
        right = std::max(right, static_cast<float>(box.right));
        top = std::min(top, static_cast<float>(box.top));
        bottom = std::max(bottom, static_cast<float>(box.bottom));
    }
    void ExtendSelectedBounds(CRect& rect, CPoint origin, float zoom, int& right, int& left, int& bottom, int& top,
                              int& found) const override
    {
        ShapeByFrame::ExtendSelectedBounds(rect, origin, zoom, right, left, bottom, top, found);
    }
    int CountSelected(int& count) const override { return ShapeByFrame::CountSelected(count); }
    bool IsSelectedEditable() const override { return ShapeByFrame::IsSelectedEditable(); }
    bool IsAnySelected(int& found) const override { return ShapeByFrame::IsAnySelected(found); }
    bool HasSelectedEditable() const override { return ShapeByFrame::HasSelectedEditable(); }
    bool CheckSelectedAndEditable() const override { return ShapeByFrame::CheckSelectedAndEditable(); }
    ShapeByFrame* FindSelected() override { return ShapeByFrame::FindSelected(); }
    void SetMarkFromSelection(int all) override { ShapeByFrame::SetMarkFromSelection(all); }
    void SelectIfDefinitionMarked() override { ShapeByFrame::SelectIfDefinitionMarked(); }
    // Selected and editable, the group goes with all its children, selected
    // or not (answers 1: the caller deletes the group); otherwise nothing
    // inside it goes.
    int RemoveSelectedChildren() override;
    // A drag or a nudge moves the group's own place only.
    int MoveRelativeTo(CVKeyFrame* keyFrame, const ShapeByFrame& reference, float dx, float dy) override
    {
        return ShapeByFrame::MoveRelativeTo(keyFrame, reference, dx, dy);
    }
    int MatchPlacement(const ShapeByFrame& other, float dx, float dy) override
    {
        return ShapeByFrame::MatchPlacement(other, dx, dy);
    }
    int MoveByIfEditable(float dx, float dy) override { return ShapeByFrame::MoveByIfEditable(dx, dy); }
    // Widgets are neither turned, scaled, slanted nor flipped.
    void ScaleAboutPoint(const ShapeByFrame&, const CDragValues&) override {}
    void Slant(const ShapeByFrame&, const CDragValues&) override {}
    void RotateVertices(const ShapeByFrame&, float, float, float, float, double, double, float, float) override {}
    int Perspective(const ShapeByFrame&, const CPerspectiveValues&) override { return 0; }
    void FlipVertical(float) override {}
    void FlipHorizontal(float) override {}
    // The group's own sketch, without mask or effects.
    void DrawWithMask(const ShapeDrawRequest& request) override { Draw(request); }
    void DrawInContext(const CShapeParent* edited, const ShapeDrawRequest& request) override
    {
        ShapeByFrame::DrawInContext(edited, request);
    }
    // The plain group's extent: the union of the children's boxes, (0, 0,
    // 1, 1) without children; the widget's own box is GetBoundingRect's.
    void GetBounds(float& left, float& top, float& right, float& bottom, CPoint origin, float zoom) const override;
    // New definitions for the group and every child, the group's named by
    // its kind ("tbar", "nbar", "contain", "listv").
    CShapeGroup* DuplicateWithNewDefinition() const override;
    // The widget's own box (not its children's), its size the kind's.
    void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const override;
    // The definition's name over the box, as a single widget shows it.
    void DrawNameLabel(CDibSurface& surface, int left, int right, int top, int size) const;
    // The size the kind lays out: bars span the movie, a list view or
    // control group holds its children.
    virtual float GetLayoutWidth() const { return m_Width; }
    virtual float GetLayoutHeight() const { return m_Height; }
    // Where the kind stands: its own place, or for a bar, docked to the
    // movie's top or bottom edge (and stored there).
    virtual float GetLayoutX() { return m_X; }
    virtual float GetLayoutY() { return m_Y; }

    float m_Width = 0.0f;
    float m_Height = 0.0f;
    // Room above the box for the name label.
    int m_LabelOffset = 0;

protected:
    CShapeGroup* MakeEmpty() const override { return nullptr; }
};

class CJQueryToolbarShapeGroup : public CJQueryShapeGroup {
public:
    PELLWICK_RUNTIME_CLASS(CJQueryToolbarShapeGroup)
    using CJQueryShapeGroup::CJQueryShapeGroup;
    void Draw(const ShapeDrawRequest& request) override;
    float GetLayoutWidth() const override;
    float GetLayoutX() override;
    float GetLayoutY() override;

protected:
    CShapeGroup* MakeEmpty() const override { return new CJQueryToolbarShapeGroup; }
};

class CJQueryContainerShapeGroup : public CJQueryShapeGroup {
public:
    PELLWICK_RUNTIME_CLASS(CJQueryContainerShapeGroup)
    CJQueryContainerShapeGroup() { m_LabelOffset = 8; }
    explicit CJQueryContainerShapeGroup(CShapeParent* definition) : CJQueryShapeGroup(definition)
    {
        m_LabelOffset = 8;
    }
    void Draw(const ShapeDrawRequest& request) override;
    float GetLayoutWidth() const override;
    float GetLayoutHeight() const override;

    // Before a text (or a later text input) in a column; between neighbours
    // in a row.
    int m_ChildGap = 12;
    int m_ChildSpacing = 20;

protected:
    CShapeGroup* MakeEmpty() const override { return new CJQueryContainerShapeGroup; }
};

class CJQueryListViewShapeGroup : public CJQueryShapeGroup {
public:
    PELLWICK_RUNTIME_CLASS(CJQueryListViewShapeGroup)
    using CJQueryShapeGroup::CJQueryShapeGroup;
    void Draw(const ShapeDrawRequest& request) override;
    float GetLayoutWidth() const override;
    float GetLayoutHeight() const override;

    int m_MarginX = 17;
    int m_MarginY = 15;
    int m_RowGap = 26;

protected:
    CShapeGroup* MakeEmpty() const override { return new CJQueryListViewShapeGroup; }
};

class CJQueryNavbarShapeGroup : public CJQueryShapeGroup {
public:
    PELLWICK_RUNTIME_CLASS(CJQueryNavbarShapeGroup)
    using CJQueryShapeGroup::CJQueryShapeGroup;
    void Draw(const ShapeDrawRequest& request) override;
    float GetLayoutWidth() const override;
    float GetLayoutX() override;
    float GetLayoutY() override;

protected:
    CShapeGroup* MakeEmpty() const override { return new CJQueryNavbarShapeGroup; }
};
