// The state of one drawn object in one key frame: where it stands, its
// colours, border and transparencies, and the definition it shows. Every
// per-frame kind derives from it and answers its band of the interface
// below; the others keep the default.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <unordered_map>

#include "model/CountedUse.h"
#include "model/Geometry.h"
#include "model/shape/ObjectKinds.h"
#include "model/shape/ShapeDraw.h"
#include "model/tree/TreeItem.h"

struct TweenBuildContext;
class CDibSurface;
class CEffect;
class CGradient;
class CMainFrameState;
class CMovieTree;
class CTreeCtrlEx;
class CZevMovieHolder;
class CModifiedGlyph;
class CExportSwf;
class CColorPickPage;
class CGradientPickPage;
struct CFrameSoundSchedule;
class CSelectionProperties;
struct CBorderDialogValues;
struct CFillDialogValues;
struct CShadowDialogValues;
class CShapeFootPrint;
class CShapeBitmap;
class CRecordReader;
class CRecordWriter;
class CGlyphHolder;
class CShapeBitmap;
class CShapeFont;
class CShapeParent;
class CSwfSound;
class CSkeleton;
class CVertexByFrame;
class CVertexParent;
class CVKeyFrame;
class CZevMovie;
class CDocumentHost;

// The values of one drag of the transform overlays, passed through the key
// frame unchanged: the overlay and the record kinds agree on their layout.
using CDragValues = std::array<float, 8>;
using CPerspectiveValues = std::array<float, 10>;
// A rotate effect's settings: turns, degrees, the start, end and
// add-frames switches, the start and end frame counts, add-frames.
using CRotateSettings = std::array<float, 8>;
// A text field's scroll bar: the slider's size, border width, colour and
// transparency, fill switch, colour and transparency, then the same seven
// of the track.
using CScrollSpecValues = std::array<int, 14>;

class ShapeByFrame : public CTreeItem {
public:
    PELLWICK_RUNTIME_CLASS(ShapeByFrame)
    ShapeByFrame();
    ~ShapeByFrame() override;
    ShapeByFrame(const ShapeByFrame&) = delete;
    ShapeByFrame& operator=(const ShapeByFrame&) = delete;

    // ---- Links and plain access ----
    CShapeParent* GetShape() const { return m_Shape; }
    CShapeParent* GetGroupParent() const { return m_GroupParent; }
    void SetGroupParent(CShapeParent* group) { m_GroupParent = group; }
    // Points the record at `definition`, moving its use.
    ShapeByFrame* SetShape(CShapeParent* definition);
    int GetLevel() const;
    bool HasDropShadow() const;
    float GetXTranslate() const { return m_X; }
    float GetYTranslate() const { return m_Y; }
    uint32_t GetBodyColor() const { return m_BodyColor; }
    int GetBodyTransparency() const { return m_BodyTransparency; }
    ShapeByFrame* SetBorderTransparency(int value)
    {
        m_BorderTransparency = value;
        return this;
    }
    // Selected here or in every frame.
    bool IsSelected() const;
    // Takes part in arranging: shown and not locked.
    bool CanBeArranged() const { return IsEditable(); }

    // ---- Tree item interface ----
    bool IsEditable() const override;
    bool IsLocked() const override;
    bool IsMasked() const override { return m_MaskRecord != nullptr; }
    bool IsMask() const override;
    bool IsShown() const override;
    bool IsMaskShown() const override;
    void SetName(const std::string& text) override;
    void GetName(std::string& out) const override;
    ShapeByFrame* Select() override;
    ShapeByFrame* Deselect() override;

    // ---- Kind tests ----
    // The pure kind questions are answered from the flags of the object's
    // row of the kind table.
    PELLWICK_KIND_QUESTIONS(PELLWICK_KIND_QUESTION)
    virtual bool IsNonTextGlyph() const { return false; }
    virtual bool IsTextGlyph() const { return false; }
    virtual bool IsSpriteGlyph() const { return false; }
    virtual bool IsSymbol() const { return false; }
    virtual int GetSpriteGlyphValue() const { return 0; }
    virtual bool ContainsSymbol() const { return IsSymbol(); }
    virtual bool IsInstanceOfMovie(const CZevMovie* movie) const;
    virtual bool IsSprite() const { return false; }
    virtual bool IsGlyphParent() const { return false; }
    virtual bool IsComponent() const { return false; }
    virtual bool IsKindReserved() const { return false; }
    virtual bool IsJQuery() const { return false; }
    virtual int GetGroupValue() const { return 0; }
    virtual bool HasButtonStates() const { return false; }
    virtual bool RememberButtonPosition();
    virtual bool HasFill() const { return m_HasFill != 0; }
    virtual bool IsVectorShape() const { return false; }
    virtual bool CanHaveBones() const { return false; }
    virtual bool HasVertices() const { return false; }
    virtual bool IsNSidedOnly() const { return false; }
    virtual bool IsClosed() const { return true; }
    // An outline of straight and curved sides the user draws point by point.
    virtual bool IsNSided() const { return false; }
    // The per-frame record; the kind's class tag is written before it.
    virtual int Save(CRecordWriter& writer, int wholeDocument);
    // Position, colours, fill, border and transparencies, in record order.
    void SavePositionAndStyle(CRecordWriter& writer) const;
    virtual int Load(CRecordReader& reader);
    virtual bool IsText() const { return false; }
    virtual bool IsCharGlyph() const { return false; }
    virtual ShapeByFrame* ReplaceChild(CShapeParent* /*definition*/, ShapeByFrame* /*replacement*/) { return nullptr; }
    // A group puts `record` in place of its first plain child of the same
    // definition; 1 when it did.
    virtual int IsChildRedundant(ShapeByFrame* /*record*/) { return 0; }
    virtual bool HasSkeleton() const { return false; }
    virtual bool IsBones() const { return KindHasFlag(GetObjectKind(), kKindBones); }
    virtual int CreateSkeleton() { return 0; }
    virtual int DeleteSkeleton() { return 0; }
    virtual int CountSpriteUsesA() const { return 0; }
    virtual int CountSpriteUsesB() const { return 0; }

    // ---- Values ----
    virtual int GetOutlineThickness() const { return 0; }
    virtual int GetT2() const { return 0; }
    virtual int GetBos() const { return 0; }
    virtual int GetVertexCount() const { return 0; }
    virtual int GetSecondVertexCount() const { return 0; }
    virtual int GetNSidedVertexCount() const { return 0; }
    virtual int GetChildCount() const { return 0; }
    virtual int GetOutlineTransparency() const { return 0; }
    virtual int GetEasing() const { return m_Easing; }
    virtual int GetJQueryValue() const { return 0; }
    virtual int FindVertex(const CVertexParent* /*vertexParent*/) const { return -1; }
    virtual int GetVectorValue() const { return 0; }
    virtual int GetTextWidth() const { return 0; }
    virtual int GetReservedValueA() const { return 0; }
    virtual int GetReservedValueB() const { return 0; }
    virtual float GetSu() const { return 1.0f; }
    virtual float GetScaledOutlineThickness() const { return 0.0f; }
    virtual float GetScaleX() const { return 1.0f; }
    virtual float GetScaleY() const { return 1.0f; }
    virtual float GetSkew0() const { return 0.0f; }
    virtual float GetSkew1() const { return 0.0f; }
    // A symbol's 2-by-2 terms (x' = sx·x + sin·y, y' = cos·x + sy·y); other
    // kinds answer the identity and ignore the setters.
    virtual float GetSymbolScaleX() const { return 1.0f; }
    virtual float GetSymbolScaleY() const { return 1.0f; }
    virtual float GetSymbolSkew0() const { return 0.0f; }
    virtual float GetSymbolSkew1() const { return 0.0f; }
    virtual void SetSymbolScaleX(float) {}
    virtual void SetSymbolScaleY(float) {}
    virtual void SetSymbolSkew0(float) {}
    virtual void SetSymbolSkew1(float) {}
    virtual float GetBsx() const { return 1.0f; }
    virtual float GetBsy() const { return 1.0f; }
    virtual float GetBco() const { return 0.0f; }
    virtual float GetBsi() const { return 0.0f; }
    virtual float GetFillBitmapX() const { return 0.0f; }
    virtual float GetFillBitmapY() const { return 0.0f; }
    virtual float GetNSidedParam1() const { return 1.0f; }
    virtual float GetNSidedParam2() const { return 1.0f; }
    virtual float GetNSidedParam3() const { return 0.0f; }
    virtual float GetNSidedParam4() const { return 0.0f; }
    virtual float GetNSidedParam5() const { return 0.0f; }
    virtual float GetNSidedParam6() const { return 0.0f; }
    virtual float GetWidgetOffsetX() const { return 0.0f; }
    virtual float GetWidgetOffsetY() const { return 0.0f; }
    virtual float GetRx() const { return m_Rx; }
    virtual float GetRy() const { return m_Ry; }
    virtual void SetBsx(float) {}
    virtual void SetBsy(float) {}
    virtual void SetBco(float) {}
    virtual void SetBsi(float) {}
    virtual void SetFillBitmapX(float) {}
    virtual void SetFillBitmapY(float) {}
    // The fill matrix as a fill dialog found it, put back when it is cancelled.
    float GetSavedBitmapScaleX() const { return m_SavedBitmapMatrix[0]; }
    float GetSavedBitmapScaleY() const { return m_SavedBitmapMatrix[1]; }
    float GetSavedBitmapSkew0() const { return m_SavedBitmapMatrix[2]; }
    float GetSavedBitmapSkew1() const { return m_SavedBitmapMatrix[3]; }
    float GetSavedBitmapX() const { return m_SavedBitmapMatrix[4]; }
    float GetSavedBitmapY() const { return m_SavedBitmapMatrix[5]; }
    void SetSavedBitmapScaleX(float value) { m_SavedBitmapMatrix[0] = value; }
    void SetSavedBitmapScaleY(float value) { m_SavedBitmapMatrix[1] = value; }
    void SetSavedBitmapSkew0(float value) { m_SavedBitmapMatrix[2] = value; }
    void SetSavedBitmapSkew1(float value) { m_SavedBitmapMatrix[3] = value; }
    void SetSavedBitmapX(float value) { m_SavedBitmapMatrix[4] = value; }
    void SetSavedBitmapY(float value) { m_SavedBitmapMatrix[5] = value; }
    virtual void SetNSidedParam0(float) {}
    virtual void SetNSidedParam1(float) {}
    virtual void SetNSidedParam2(float) {}
    virtual void SetNSidedParam3(float) {}
    virtual void SetNSidedParam4(float) {}
    virtual void SetNSidedParam5(float) {}
    virtual ShapeByFrame* SetXTranslate(float x);
    virtual ShapeByFrame* SetYTranslate(float y);
    virtual ShapeByFrame* MoveBy(float dx, float dy);
    // MoveBy, with the bones laid over the record and over its children.
    void MoveWithBones(float dx, float dy);
    virtual void SetSu(float) {}
    virtual void SetOutlineThickness(int) {}
    virtual void SetBos(float) {}
    virtual void SetBodyColor(uint32_t color) { m_BodyColor = color; }
    virtual void SetBodyTransparency(int value) { m_BodyTransparency = value; }
    // Sets the record from `reference` (its twin in the previous undo
    // state) moved by (dx, dy), when selected and editable.
    virtual int MoveRelativeTo(CVKeyFrame* keyFrame, const ShapeByFrame& reference, float dx, float dy);
    virtual void MarkForJQuery() {}

    // ---- Selection across frames ----
    virtual ShapeByFrame* SelectInAllFrames();
    virtual void SelectToFirstFrame();
    virtual void SelectToLastFrame();
    virtual void SwapChildren(int, int) {}
    virtual void InsertChild(ShapeByFrame*) {}
    virtual void AddChild(ShapeByFrame*) {}
    virtual void AddChildFromFile(ShapeByFrame*) {}
    virtual void InsertChildAt(ShapeByFrame*, int) {}
    virtual void RemoveChild(ShapeByFrame*) {}
    virtual void SetShown(int shown);
    // A plain flag of the record, handed on to each outline a text draws.
    virtual bool GetDrawStateFlag() const { return m_DrawStateFlag != 0; }
    void SetDrawStateFlag(int flag) { m_DrawStateFlag = flag; }
    virtual ShapeByFrame* HideIfSelected();
    virtual void SetT2(float) {}
    // Selects the record without the widget's refusal to select a group
    // member; only the single widgets answer.
    virtual ShapeByFrame* ForceSelect() { return nullptr; }

    // ---- The objects pane and the group selection dialog ----
    // A row last under `parent`; the objects pane's row is remembered, the
    // dialog's is not (a group opens its row there when `expand` is set).
    virtual void AddToShapeTree(CTreeCtrlEx& tree, HTREEITEM parent);
    virtual void AddToGroupTree(CTreeCtrlEx& tree, HTREEITEM parent, int expand);
    // Shows the stage's selection in the pane; 1 when the row was selected.
    virtual int SelectTreeItem(CTreeCtrlEx& tree);
    virtual void ClearTreeItemSelection(CTreeCtrlEx& tree);
    // Selects the row, dropping the pane's earlier selection while `first`
    // is 0; `first` is 1 afterwards.
    virtual void SelectTreeItemFirst(CTreeCtrlEx& tree, int& first);
    // Takes the pane's selection over to the stage; the parent form works
    // on the row of the group shown above the record.
    virtual void ApplyTreeSelection(CMainFrameState& mainFrame, CTreeCtrlEx& tree, CVKeyFrame* keyFrame);
    virtual void ApplyParentTreeSelection(CMainFrameState& mainFrame, CTreeCtrlEx& tree, CVKeyFrame* keyFrame);
    // The point or control point under `point` (window pixels at the main
    // window's view): its index and the kind given for it; null on a miss.
    virtual ShapeByFrame* HitTestPoint(IntPoint point, int& index, int& kind, int vertexKind, int controlKind);

    // ---- Boxed records (divs, text fields, widgets) ----
    // The box's size and a widget's vertical offset; 0 for other kinds.
    virtual float GetBoxWidth() const { return 0.0f; }
    virtual float GetBoxHeight() const { return 0.0f; }
    virtual void SetBoxWidth(float) {}
    virtual void SetBoxHeight(float) {}
    virtual int GetVerticalOffset() const { return 0; }

    // ---- Geometry defaults ----
    virtual void SetFilled() { m_HasFill = 1; }
    virtual void SetUnfilled() { m_HasFill = 0; }
    virtual void CloseShape() {}
    virtual void OpenShape() {}
    virtual void SetOutlineColor(uint32_t) {}
    virtual void DeleteVertices() {}
    virtual void DeleteSecondVertices() {}
    virtual void ClearVertexCache() {}
    virtual int MatchPlacement(const ShapeByFrame& other, float dx, float dy);
    virtual void SetScaleX(float) {}
    virtual void SetScaleY(float) {}
    virtual void SetSkew0(float) {}
    virtual void SetSkew1(float) {}
    virtual void SetGradient(CGradient*) {}
    virtual void SetSkeleton(CSkeleton*) {}

    // ---- Levels, marks and locks ----
    virtual int* GetLevelValue(int* out) const;
    virtual void CollectSelectedDefinition(int& count);
    virtual void LowestMarkedLevel(int& level) const;
    virtual void MoveDefinitionInList(CZevMovie& movie, CShapeParent* preceding);
    virtual void MoveDefinitionAfter(CZevMovie& movie, CShapeParent* preceding);
    virtual void RemoveAllVertices() {}
    virtual void ReportIfEmpty() {}
    virtual void ApplyHitAreaValue(int value);
    virtual void ApplyLineSpacing(int value);
    virtual void ApplyTextAlignment(int value);
    // A selected, editable text field takes the values; 1 when one did.
    virtual int ApplyTextFieldSettings(const CScrollSpecValues& values);
    virtual void MarkForWriting(int points);
    virtual void ToggleLock();
    virtual void SetLock(int value);
    virtual bool CheckSelectedAndEditable() const;
    virtual CShapeParent* SetDefinitionMark();
    virtual void SetEasing(int easing) { m_Easing = easing; }
    // Brings a record read from a file older than version 18 up to date.
    virtual void UpgradeOldFormat() {}
    // A selected widget lays itself out again; other kinds do nothing.
    virtual void ResetJQueryOnSelected() {}
    // Values of a selected, editable record's definition: components,
    // widgets, texts and placed media set their own and answer 1; every
    // other kind, and a kind that keeps no such value, changes nothing.
    virtual int SetComponentDsOnSelected(long long) { return 0; }
    virtual int SetColorCl1OnSelected(long long) { return 0; }
    virtual int SetColorCl2OnSelected(long long) { return 0; }
    virtual int SetSpectrumValue1OnSelected(long long) { return 0; }
    virtual int SetSpectrumValue2OnSelected(long long) { return 0; }
    virtual int SetSpectrumAglOnSelected(long long) { return 0; }
    virtual int SetSpectrumSbaOnSelected(long long) { return 0; }
    virtual int SetUfOnSelected(long long) { return 0; }
    virtual int SetComponentVersionOnSelected(int) { return 0; }
    virtual int SetAutoHideOnSelected(long long) { return 0; }
    virtual int SetSlideShowNaOnSelected(long long) { return 0; }
    virtual int SetSlideShowLOnSelected(long long) { return 0; }
    virtual int SetMediaPlayerSbOnSelected(long long) { return 0; }
    virtual int SetMediaPlayerSmOnSelected(long long) { return 0; }
    virtual int SetMediaPlayerValueOnSelected(long long) { return 0; }
    virtual int SetMediaPlayerSdOnSelected(long long) { return 0; }
    virtual int SetMediaPlayerFtOnSelected(long long) { return 0; }
    virtual int SetMediaPlayerAvOnSelected(long long) { return 0; }
    virtual int SetPlayerColorsOnSelected(const uint32_t (&)[6]) { return 0; }
    virtual int SetComponentBoOnSelected(long long) { return 0; }
    virtual int SetMenuIhOnSelected(long long) { return 0; }
    virtual int SetGroupChildValueOnSelected(long long) { return 0; }
    virtual int SetScrollPaneMpOnSelected(long long) { return 0; }
    virtual int SetScrollPaneTextOnSelected(const std::string&) { return 0; }
    virtual int SetScrollPaneBtOnSelected(long long) { return 0; }
    virtual int SetMultipleSelectionOnSelected(long long) { return 0; }
    virtual int SetTbgOnSelected(long long) { return 0; }
    virtual int SetSliderHorizontalOnSelected(int) { return 0; }
    virtual int SetSliderRangeOnSelected(int, int, int) { return 0; }
    virtual int SetScrollPanePcOnSelected(uint32_t) { return 0; }
    virtual int SetStyleGradientOnSelected(long long) { return 0; }
    virtual int SetStyleLiquidOnSelected(long long) { return 0; }
    virtual int SetStyleShadedOnSelected(long long) { return 0; }
    virtual int SetStyleArkOnSelected(long long) { return 0; }
    virtual int SetStyleBgkOnSelected(long long) { return 0; }
    virtual int SetStyleBrkOnSelected(long long) { return 0; }
    virtual int SetStyleChkOnSelected(long long) { return 0; }
    virtual int SetStyleFakOnSelected(long long) { return 0; }
    virtual int SetStyleSbkOnSelected(long long) { return 0; }
    virtual int SetStyleStkOnSelected(long long) { return 0; }
    virtual int SetStyleSekOnSelected(long long) { return 0; }
    virtual int SetStyleTckOnSelected(long long) { return 0; }
    virtual int SetStyleTskOnSelected(long long) { return 0; }
    virtual int SetComponentBanBthOnSelected(int, int) { return 0; }
    virtual int SetSlideShowSsOnSelected(long long) { return 0; }
    virtual int SetTextAttributesOnSelected(const std::string&, const std::string&, int, int, int, int) { return 0; }
    virtual int SetFontAliasOnSelected(const std::string&) { return 0; }
    virtual int SetWidgetValueAOnSelected(long long) { return 0; }
    virtual int SetWidgetValueBOnSelected(long long) { return 0; }
    virtual int SetHorizontalAOnSelected(long long) { return 0; }
    virtual int SetHorizontalBOnSelected(long long) { return 0; }
    virtual int ResetComponentOnSelected() { return 0; }
    virtual int Set3DValue1OnSelected(long long) { return 0; }
    virtual int Set3DValue2OnSelected(long long) { return 0; }
    virtual int Set3DValue3OnSelected(long long) { return 0; }
    virtual int Set3DValue4OnSelected(long long) { return 0; }
    virtual int Set3DValue5OnSelected(long long) { return 0; }
    virtual int Set3DValue6OnSelected(long long) { return 0; }
    virtual int Set3DValue7OnSelected(long long) { return 0; }
    virtual int Set3DValue8OnSelected(long long) { return 0; }
    virtual int SetTextFieldValueAOnSelected(long long) { return 0; }
    virtual int SetTextFieldValueBOnSelected(long long) { return 0; }
    virtual int SetTextFieldValueCOnSelected(long long) { return 0; }
    virtual int SetSwfValueAOnSelected(long long) { return 0; }
    virtual int SetSwfValueBOnSelected(long long) { return 0; }

    // ---- Hooks of the point, glyph and widget kinds ----
    // The vector kinds edit their own point list; every other kind has none
    // and ignores them. Insert puts a new point (and its vertex definition)
    // before `index`, at the end when the index is past it.
    virtual void InsertLineVertex(int /*index*/, float /*x*/, float /*y*/) {}
    virtual void InsertCurveVertex(int /*index*/, float /*x*/, float /*y*/, float /*cx*/, float /*cy*/) {}
    virtual void RemoveVertexAt(int /*index*/) {}
    // Deletes the points from `count` on.
    virtual void TruncateVertices(int /*count*/) {}
    virtual void SelectVertexAt(int /*index*/) {}
    // The index mark the point commands leave in the record (a non-text
    // symbol's drawing keeps it).
    virtual void SetWorkValue(int /*value*/) {}
    virtual CVertexByFrame* GetVertexAtA(int) const { return nullptr; }
    // Every point and control point through x' = a·x + c·y + tx,
    // y' = b·x + d·y + ty, in stage units.
    virtual void TransformVertices(float /*a*/, float /*b*/, float /*c*/, float /*d*/, float /*tx*/, float /*ty*/) {}
    // Every point at `t` of the way from `from`'s to `to`'s (records of the
    // same definition; points beyond the shorter list stay).
    virtual void InterpolateVertices(const ShapeByFrame& /*from*/, const ShapeByFrame& /*to*/, float /*t*/) {}
    virtual void UpdateVertexCache() {}
    virtual void ResetVectorValue() {}
    // The N-sided kinds: scaling and turning about a stage point, the band
    // of a tapered line (built again, dropped, read), and the gradient fill.
    virtual void ScaleNSided(float /*factor*/, float /*x*/, float /*y*/) {}
    virtual void RotateNSided(double /*sine*/, double /*cosine*/, float /*x*/, float /*y*/) {}
    virtual void ResetNSidedA() {}
    virtual void DeleteNSidedVertices() {}
    virtual CVertexByFrame* GetNSidedVertexAt(int) const { return nullptr; }
    virtual ShapeByFrame* CreateNSidedTween() const { return nullptr; }
    // An own copy of `other`'s gradient; its placement only; the placement
    // moved by a fraction of the filled box.
    virtual void CopyGradientFrom(const ShapeByFrame& /*other*/) {}
    virtual void CopyGradientTransform(const ShapeByFrame& /*other*/) {}
    virtual void MoveGradient(float /*dx*/, float /*dy*/) {}
    // Glyph outlines: the masked drawing flag, a character's half extents
    // measured again and read.
    virtual void SetGlyphValue(int /*value*/) {}
    virtual void ConvertNonTextGlyph() {}
    virtual void RebuildCharGlyph() {}
    virtual void GetCharGlyphPair(float& /*x*/, float& /*y*/) const {}
    virtual ShapeByFrame* GetNonTextBounds() const { return nullptr; }
    // A sprite glyph's "$sf$" for its definition and movie.
    virtual void SetSpriteGlyphValues(int /*value*/) {}
    // A selected widget's "data-theme" takes the choice.
    virtual void ApplyJQueryTheme(int /*choice*/) {}
    // `apply` runs on the skeleton of every selected, editable record that
    // holds one; 1 when it ran here (a group: its last child's answer).
    virtual int ApplyToSelectedSkeleton(const std::function<void(CSkeleton&)>& /*apply*/) { return 0; }

    // ---- Copies and look-ups ----
    virtual ShapeByFrame* Clone() const { return nullptr; }
    virtual ShapeByFrame* CopyTo(ShapeByFrame& target) const;
    virtual void* GetReservedPointerA() const { return nullptr; }
    virtual void* GetReservedPointerB() const { return nullptr; }
    virtual uint32_t GetOutlineColor() const { return 0; }
    virtual CGradient* GetGradient() const { return nullptr; }
    virtual CSkeleton* GetSkeleton() const { return nullptr; }
    virtual CVertexByFrame* GetVertexAt(int) const { return nullptr; }
    virtual ShapeByFrame* CloneOfSameKind() const { return Clone(); }
    // A clone showing `definition`; null for kinds that cannot.
    virtual ShapeByFrame* CloneForShape(CShapeParent* /*definition*/) const { return nullptr; }
    // A record of a copy of the definition under a fresh default name, the
    // copy placed on top and added to the current movie.
    virtual ShapeByFrame* DuplicateWithNewDefinition() const;
    // The fresh default name of a duplicate's definition, by the record's kind.
    std::string MakeDuplicateName() const;
    // Bones list their definition for a partial write of `movie`; other
    // kinds have nothing to add.
    virtual void CollectDefinition(CZevMovie& /*movie*/) const {}
    virtual void CollectDefinitionOnce(CZevMovie& /*movie*/) const {}
    virtual ShapeByFrame* GetChildAt(int) const { return nullptr; }
    virtual ShapeByFrame* FindByShape(const CShapeParent* definition);
    virtual ShapeByFrame* FindSelected();
    virtual ShapeByFrame* FindSelectedWithGradient();
    virtual ShapeByFrame* FindSelectedWithFillBitmap();
    virtual ShapeByFrame* FindSelectedText();
    virtual ShapeByFrame* FindGroupByShape(const CShapeParent*) { return nullptr; }
    // A group's button clip: a new movie clip borrowing the children.
    virtual CShapeParent* FindChildFor() { return nullptr; }
    // The definition of the record's only selected point; null when none or
    // several are selected.
    virtual CVertexParent* GetSingleSelectedPointParent() const;

    // ---- Points, bounds and holders ----
    // The walks over the record's own points (none for kinds without
    // vertices); groups pass them to their children.
    virtual void DeselectAllPoints();
    // The vertices only; the control points only.
    virtual void DeselectPoints();
    virtual void DeselectControlPoints();
    // Points (control points of curves) whose vertex definition is selected.
    virtual void SelectPointsOfSelectedParents();
    virtual void SelectControlPointsOfSelectedParents();
    // A glyph symbol's record deselects the outline its holder shows, unless
    // the holder is marked as holding the points in edit.
    virtual void DeselectDrawingPoints();
    // The points of the skeleton's bones.
    virtual void DeselectSkeletonPoints();
    // The control-point half of keeping a point selection in one frame:
    // every control point deselected, then those of marked definitions
    // selected again.
    virtual void NotifyPoints() { DeselectControlPoints(); }
    virtual void NotifyMarkedPoints();
    // Marks the vertex definitions of the selected points (control points;
    // the bones' selected points); the Marked ones select those points.
    virtual void MarkSelectedPointParents();
    virtual void MarkSelectedControlParents();
    virtual void MarkSelectedBonePointParents();
    virtual void MarkNotifiedPointParents() { MarkSelectedControlParents(); }
    virtual void SelectMarkedPoints();
    virtual void UpdateMarkedBonePoints();
    // Selects the selected points in the other frames of the selection scope.
    virtual void PropagatePointSelection();
    // Puts the points of every shared joint of the skeleton on one stage
    // position (only onto selected points with `selectedOnly`).
    static void SnapJointsOf(CSkeleton* skeleton, bool selectedOnly);
    virtual void SnapOwnJoints(bool selectedOnly) { SnapJointsOf(GetSkeleton(), selectedOnly); }
    // Drag moves of the selected points and bone points from the twin.
    virtual int MoveSelectedPoints(const ShapeByFrame& /*reference*/, float /*dx*/, float /*dy*/) { return 0; }
    // Drags the selected bone points of the skeleton from the reference's,
    // each keeping its bone's length; joined bones follow, bound points are
    // placed again between their anchors. 1 when a point moved.
    virtual int MoveSelectedBonePoints(const ShapeByFrame& reference, float dx, float dy);
    // Every other bone sharing a joint with `point` moves by (dx, dy).
    static void MoveJointPartners(CSkeleton* skeleton, const CVertexByFrame* point, float dx, float dy);
    // Selected, and the mouse point last seen over the stage lies in it.
    virtual bool IsUnderCursor() const;
    // Replaces the point of `vertexParent` by one of `newParent`'s kind in
    // the record of `definition`.
    virtual void ReplaceVertexOfParent(const CShapeParent* /*definition*/, CVertexParent* /*vertexParent*/,
        CVertexParent* /*newParent*/)
    {
    }
    // This record's point of the same vertex definition as `vertex` (a
    // point of another record), or null.
    virtual CVertexByFrame* GetPointOfSameParent(const CVertexByFrame* /*vertex*/) const { return nullptr; }
    // Glyph-symbol records: the holder's marks and editing states; 1 when
    // the record shows a holder's outline, else 0.
    virtual int ClearHolderPointMark();
    virtual int MarkHolderWithSelectedPoints();
    virtual int RecordHolderState(const std::string& /*label*/) { return 0; }
    // Adds the record to the main window's selection summary.
    virtual void AddToSelectionInfo(CMainFrameState& /*mainFrame*/) {}
    // The definition prepares its drawing state for the key frame.
    virtual void PrepareForDraw(CVKeyFrame& keyFrame);
    // Tweens: how many the record makes (one), and making them towards the
    // next key frame into the movie's table; answers how many it made.
    virtual void CountTweenShapes(int& counter) const { ++counter; }
    virtual int BuildTweens(const TweenBuildContext& context);
    // A selected, editable record and its definition take (x, y) as their
    // rotation centre.
    virtual ShapeByFrame* SetReferencePoint(float x, float y);
    // Measuring in window pixels for the view origin and zoom; the base
    // answers the rectangle 1, 1, 2, 2.
    virtual void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const;
    // The same at zoom 1 from the view's corner, where `request` draws the
    // record: at its look's translation when it gives one.
    virtual void GetDrawnBoundingRect(CRect& rect, const ShapeDrawRequest& request) const;
    virtual void GetPointBoundingRect(CRect& rect, CPoint origin, float zoom) const;
    virtual void GetBounds(float& left, float& top, float& right, float& bottom, CPoint origin, float zoom) const;
    // Grow the four extremes by the record (selected and editable only for
    // the Selected forms) and set `found`.
    virtual void ExtendSelectedBounds(CRect& rect, CPoint origin, float zoom, int& right, int& left, int& bottom,
        int& top, int& found) const;
    virtual void ExtendBoundsF(CPoint origin, float zoom, float& right, float& left, float& bottom, float& top,
        int& found) const;
    // The same for the selected points of an editable record, in whole
    // view pixels.
    virtual void ExtendSelectedPointBounds(CPoint origin, float zoom, int& maxX, int& minX, int& maxY, int& minY,
        int& found) const;

    // ---- Selection-wide edits a key frame applies to each record ----
    // (base bodies in ShapeByFrameEdits.cpp). The drag transforms take the
    // record's twin in the state the drag began from.
    virtual void ScaleAboutPoint(const ShapeByFrame& /*twin*/, const CDragValues& /*drag*/) {}
    // Scales the record about (x, y) by `factor`; a group scales each child.
    virtual void ScaleByFactorAbout(float /*factor*/, float /*x*/, float /*y*/) {}
    virtual void ScaleGradient(const ShapeByFrame& /*twin*/, const CDragValues& /*drag*/) {}
    virtual void ScaleBitmapFill(const ShapeByFrame& /*twin*/, const CDragValues& /*drag*/) {}
    virtual void Slant(const ShapeByFrame& /*twin*/, const CDragValues& /*drag*/) {}
    virtual void Squish(const ShapeByFrame& /*twin*/, const CDragValues& /*drag*/) {}
    // Turns the twin's points about the pivot (left + (right - left) * relX,
    // top + (bottom - top) * relY).
    virtual void RotateVertices(const ShapeByFrame& /*twin*/, float /*left*/, float /*right*/, float /*top*/,
        float /*bottom*/, double /*sine*/, double /*cosine*/, float /*relX*/, float /*relY*/)
    {
    }
    virtual void ReshapeGradient(const ShapeByFrame& /*twin*/, float /*left*/, float /*right*/, float /*top*/,
        float /*bottom*/, double /*sine*/, double /*cosine*/, float /*relX*/, float /*relY*/)
    {
    }
    virtual void RotateBitmapFill(const ShapeByFrame& /*twin*/, float /*left*/, float /*right*/, float /*top*/,
        float /*bottom*/, double /*sine*/, double /*cosine*/, float /*relX*/, float /*relY*/)
    {
    }
    virtual void ShiftBitmapFill(const ShapeByFrame& /*twin*/, float /*dx*/, float /*dy*/) {}
    virtual int Perspective(const ShapeByFrame& /*twin*/, const CPerspectiveValues& /*drag*/) { return 0; }
    // Lets a shared symbol drawing be changed once more in the next command.
    virtual void ClearHolderStyleMark();
    // Scales about (cx, cy) and moves by (dx, dy) when `all` is set or the
    // definition is marked.
    virtual void ScaleAndMoveMarked(int all, float factor, float cx, float cy, float dx, float dy);
    virtual void FlipVertical(float /*y*/) {}
    virtual void FlipHorizontal(float /*x*/) {}
    // Move a selected, editable record so that an edge or the centre of its
    // bounding rectangle lies on the value; 0 when the record does not move.
    virtual int AlignLeft(float x);
    virtual int AlignRight(float x);
    virtual int AlignTop(float y);
    virtual int AlignBottom(float y);
    virtual int AlignHorizCenter(float x);
    virtual int AlignVertCenter(float y);
    virtual int MoveByIfEditable(float dx, float dy);
    // Styles from the main window's current settings, for selected, editable
    // records.
    // A selected, editable record takes its own copy of the gradient (a
    // shape drawn as a symbol, its drawing).
    virtual void ApplyGradientFill(const CGradient* gradient) { ApplyOwnGradient(gradient); }
    // A bitmap fill placed by the four terms at (x, y) from the bounds'
    // top-left; a non-text symbol fills its drawing.
    virtual void ApplyFillBitmap(CShapeBitmap* bitmap, float scaleX, float scaleY, float rotate0, float rotate1,
        float x, float y);
    // The border colour, thickness (with "$su$") and style ("$bos$", "$t2$")
    // from the main window's current values; a shape may not lose both its
    // fill and its border.
    virtual void ApplyBorderColor();
    virtual void ApplyBorder();
    virtual void ApplyBorderStyle();
    virtual void SetDropShadow(int on, int dx, int dy, uint32_t color, int transparency);
    // The body colour in two passes sharing `flag`: marks, then applies.
    virtual void MarkForBodyColor(int& flag);
    virtual void ApplyBodyColor(int& flag);
    virtual void SetEasingIfEditable(int easing);
    // Deletes the selected points; clears `ok` when a shape would be left
    // with too few.
    virtual void DeleteSelectedPoints(int& /*ok*/) {}
    // Removes each point whose curve handle is selected, with its bone
    // bindings; a point an outline cannot lose stays and clears `ok`.
    virtual void DeleteSelectedControlPoints(int& /*ok*/) {}
    // Bones editing: the definition belongs to `owner`; groups drop such
    // children.
    virtual bool IsOwnedBy(const CShapeParent* /*owner*/) const { return false; }
    virtual void RemoveChildrenOwnedBy(const CShapeParent* /*owner*/) {}
    // Text conversion: a converting record adds its replacements to the key
    // frame and answers nonzero.
    virtual int BreakTextIntoLetters(CVKeyFrame& /*keyFrame*/) { return 0; }
    virtual int ConvertTextToOutline(CVKeyFrame& /*keyFrame*/) { return 0; }
    // Moves the first selected point (or handle) to the stage position; 1
    // when one moved.
    virtual int MoveSelectedPointTo(float /*x*/, float /*y*/) { return 0; }
    // The definition's mark: set when `all` or selected and editable.
    virtual void SetMarkFromSelection(int all);
    virtual void SetBoneMarks(int /*all*/) {}
    virtual void SelectIfDefinitionMarked();
    // The bone-binding operations on the record's own skeleton (a group
    // with bones); records without one do nothing.
    virtual void MarkOwnBoundBonePoints();
    virtual void ClearOwnBonePointMarks();
    virtual void RemoveOwnBindingsOf(const ShapeByFrame* state);
    virtual void RemoveOwnBindingsOfPoint(const CVertexByFrame* point);
    virtual void BindPointsToOwnSkeleton(const CShapeFootPrint& footprint, int offsetX, int offsetY);
    virtual void TakeOverOwnBindings(const ShapeByFrame* old);
    virtual void ReplaceOwnBoundPoint(const CVertexByFrame* old, CVertexByFrame* replacement);
    // The footprint grid: cells the record (its skeleton's bones) covers.
    virtual void DrawFootprint(CShapeFootPrint& /*grid*/, CPoint /*origin*/) {}
    virtual void DrawSkeletonFootprint(CShapeFootPrint& /*grid*/, CPoint /*origin*/) {}
    // Masks within a key frame. While a CMaskLinkBatch lives on this thread
    // the links wait in it and are stored when it ends, only where they
    // changed: another thread may be drawing the record meanwhile.
    virtual ShapeByFrame* ClearMask();
    void LinkMask(ShapeByFrame* mask);
    // Whether this mask was drawn in the current pass of this thread; the
    // pass is the thread's own, so two threads drawing one frame do not
    // skip each other's masks.
    bool IsMaskDrawn() const;
    void SetMaskDrawn(bool drawn) const;
    virtual void SetMaskIfInRange(ShapeByFrame* mask, int top, int bottom);
    virtual void AssignMaskToLayers(CVKeyFrame& keyFrame);
    virtual void CountMaskLayer(int depth, int& count, int& level) const;
    // Points the record (and its points) at `replacement` when it shows `old`.
    virtual void ReplaceDefinition(const CShapeParent* old, CShapeParent* replacement);
    // Uses by the record, its children and the bones of its own skeleton.
    virtual void CountDefinitionUses(const CShapeParent* definition, int& count) const;
    // A fill bitmap placed afresh: scale 1, no turn, at the bounds' top-left
    // (only for records of `definition` in the Of form).
    virtual int ResetBitmapFill();
    virtual int ResetBitmapFillOf(const CShapeParent* definition);
    virtual void CountVertexParentUses(const CVertexParent* vertexParent, int& count) const;
    // Consistency checks that change nothing: whether what the record (and
    // each child of a group) uses is in the movie's lists, and its points'
    // parents in its definition's.
    virtual bool CheckDefinitionListed(const CZevMovie& movie) const;
    virtual bool CheckVertexParentsListed() const;
    virtual bool CheckFillBitmapListed(const CZevMovie& movie) const;
    virtual bool CheckSoundsListed(const CZevMovie& movie) const;
    virtual bool CheckFontListed(const CZevMovie& movie) const;
    // Every point of the record has a parent.
    virtual bool CheckPoints() const;

    // ---- Commands on the selection (bodies in ShapeByFrameCommands.cpp) ----
    // Records that are not selected and editable answer 0 and keep their
    // values. Placed media, clips and components refuse the drawing commands
    // with their kind test's answer; a non-text symbol changes the drawing its
    // glyph holder shows, after the instance question.
    virtual int AddBodyColorToSwatches();
    virtual ShapeByFrame* InvertBodyColor();
    // When the body colour and transparency are the swatch's first (second)
    // pair, they become the given ones.
    virtual int ReplaceSwatchColor(int index, uint32_t color, int transparency);
    virtual int ReplaceSwatchColor2(int index, uint32_t color, int transparency);
    virtual int OpenSelected();
    virtual int CloseSelected();
    virtual int ClearNmOnSelected();
    virtual int SetNmOnSelected();
    virtual int MakeMask();
    virtual int Unmask();
    virtual int SetSymbolFlagOn();
    virtual int SetSymbolFlagOff();
    virtual int SetMaskDepthOnSelected(int depth);
    virtual int SetReadOnlyOnSelected(int value);
    virtual int SetXsOnSelected(int value);
    virtual int SetWordWrapOnSelected(int value);
    virtual int SetHtmlOnSelected(int value);
    virtual int SetMultilineOnSelected(int value);
    virtual int SetBorderOnSelected(int value);
    virtual int SetPasswordOnSelected(int value);
    virtual int SetScrollBarOnSelected(int value);
    virtual int SetBlendModeOnSelected(int mode);
    virtual int ToggleButton();
    // The per-command marks of a non-text symbol's holder; other records
    // answer 0.
    virtual int ClearHolderStyleMarkFound(int& found);
    // Before a new point selection: no instance of the holder's drawing is
    // the one its points are picked in.
    virtual int EndHolderPointEdit();
    virtual int ClearSelectedHolderStyleMark();
    virtual CModifiedGlyph* FindModifiedGlyph(const std::string& key) const;
    // Fill on and off; the shape must keep a fill or a border.
    virtual int FillOn();
    virtual int FillOff();
    // What FillOn (`fill`) or FillOff, and ApplyBorder with the main
    // window's border, would do, asking nothing: 1 a change, 0 none, -1
    // refused ("No fill with no border is not allowed.").
    virtual int FillChange(bool fill) const;
    virtual int BorderChange() const;
    // The dialogs apply many times and revert once: the first apply keeps
    // the values a revert restores.
    virtual int ApplyFillDialog(const CFillDialogValues& dialog, int& textTarget);
    virtual int RevertFillDialog();
    virtual int ApplyShadowDialog(const CShadowDialogValues& dialog);
    virtual int RevertShadowDialog();
    virtual int ApplyBorderDialog(const CBorderDialogValues& dialog);
    virtual int RevertBorderDialog();
    virtual int RemoveDropShadow();
    // Deletes every effect, the drop shadow, the actions and the mask of a
    // selected record's definition; `changed` is set when there was any.
    virtual int RemoveAllEffects(int& changed);
    // The definition's motion path laid over the key frames up to the one
    // given (all of them without one); a group passes it to each child.
    virtual void WriteDefinitionExtras(CDocumentHost& document, const CVKeyFrame* keyFrame);

    // The first effect of the kind in the definition's transitions (spin
    // and turn effects) goes; 1 when one went.
    virtual int RemoveFadeIn();
    virtual int RemoveFadeOut();
    virtual int RemoveExpand();
    virtual int RemoveShrink();
    virtual int RemoveZoomIn();
    virtual int RemoveZoomOut();
    virtual int RemoveSpin();
    virtual int RemoveRotate();

    // The quick effect commands' values, one set for every selected object.
    struct QuickEffect {
        enum Kind { FadeIn, FadeOut, Grow, Shrink, ZoomIn, ZoomOut, Spin, Rotate };
        Kind kind = FadeIn;
        int frames = 2, addFrames = 1, percent = 5000;
        int direction = 0, degrees = 90, initial = 0, final = 0, all = 1, initialCount = 4, finalCount = 4;
    };
    // A selected, editable record's definition gets the effect, and the
    // timeline the frames to show it, unless it has one of the kind (or a
    // transition the kind cannot be combined with). Modify overwrites the
    // values of every effect of the kind it has. 1 when the definition
    // changed (bodies in ShapeByFrameQuickEffects.cpp).
    virtual int AddQuickEffect(const QuickEffect& effect);
    virtual int ModifyQuickEffect(const QuickEffect& effect);
    // Whether `effect` is one of the kind.
    static bool IsOfQuickKind(const CEffect& effect, QuickEffect::Kind kind);
    // Whether a selected, editable record's definition would take an effect
    // of the kind by AddQuickEffect.
    bool CanTakeQuickEffect(QuickEffect::Kind kind) const;
    int AddInitialFadeIn(int frames, int addFrames) { return AddQuickEffect(Transition(QuickEffect::FadeIn, frames, addFrames)); }
    int AddFinalFadeOut(int frames, int addFrames) { return AddQuickEffect(Transition(QuickEffect::FadeOut, frames, addFrames)); }
    int AddInitialGrow(int frames, int addFrames) { return AddQuickEffect(Transition(QuickEffect::Grow, frames, addFrames)); }
    int AddFinalShrink(int frames, int addFrames) { return AddQuickEffect(Transition(QuickEffect::Shrink, frames, addFrames)); }
    int AddZoomIn(int frames, int percent, int addFrames) { return AddQuickEffect(Zoom(QuickEffect::ZoomIn, frames, percent, addFrames)); }
    int AddZoomOut(int frames, int percent, int addFrames) { return AddQuickEffect(Zoom(QuickEffect::ZoomOut, frames, percent, addFrames)); }
    int AddSpin(int direction, int degrees) { return AddQuickEffect(SpinOf(direction, degrees)); }
    int AddRotate(int direction, int degrees, int initial, int final, int all, int initialCount, int finalCount,
                  int addFrames)
    {
        return AddQuickEffect(RotateOf(direction, degrees, initial, final, all, initialCount, finalCount, addFrames));
    }
    int ModifyInitialFadeIn(int frames, int addFrames) { return ModifyQuickEffect(Transition(QuickEffect::FadeIn, frames, addFrames)); }
    int ModifyFinalFadeOut(int frames, int addFrames) { return ModifyQuickEffect(Transition(QuickEffect::FadeOut, frames, addFrames)); }
    int ModifyInitialGrow(int frames, int addFrames) { return ModifyQuickEffect(Transition(QuickEffect::Grow, frames, addFrames)); }
    int ModifyFinalShrink(int frames, int addFrames) { return ModifyQuickEffect(Transition(QuickEffect::Shrink, frames, addFrames)); }
    int ModifyZoomIn(int frames, int percent, int addFrames) { return ModifyQuickEffect(Zoom(QuickEffect::ZoomIn, frames, percent, addFrames)); }
    int ModifyZoomOut(int frames, int percent, int addFrames) { return ModifyQuickEffect(Zoom(QuickEffect::ZoomOut, frames, percent, addFrames)); }
    int ModifySpin(int direction, int degrees) { return ModifyQuickEffect(SpinOf(direction, degrees)); }
    int ModifyRotate(int direction, int degrees, int initial, int final, int all, int initialCount, int finalCount,
                     int addFrames)
    {
        return ModifyQuickEffect(RotateOf(direction, degrees, initial, final, all, initialCount, finalCount, addFrames));
    }
    static QuickEffect Transition(QuickEffect::Kind kind, int frames, int addFrames)
    {
        QuickEffect e;
        e.kind = kind, e.frames = frames, e.addFrames = addFrames;
        return e;
    }
    static QuickEffect Zoom(QuickEffect::Kind kind, int frames, int percent, int addFrames)
    {
        QuickEffect e = Transition(kind, frames, addFrames);
        e.percent = percent;
        return e;
    }
    static QuickEffect SpinOf(int direction, int degrees)
    {
        QuickEffect e;
        e.kind = QuickEffect::Spin, e.direction = direction, e.degrees = degrees;
        return e;
    }
    static QuickEffect RotateOf(int direction, int degrees, int initial, int final, int all, int initialCount,
                                int finalCount, int addFrames)
    {
        QuickEffect e = SpinOf(direction, degrees);
        e.kind = QuickEffect::Rotate, e.initial = initial, e.final = final, e.all = all;
        e.initialCount = initialCount, e.finalCount = finalCount, e.addFrames = addFrames;
        return e;
    }

    // ---- Selection upkeep (bodies in ShapeByFrameSelection.cpp) ----
    // A copy of `gradient` fills the record (a non-text symbol's drawing,
    // once per command); the definition loses its bitmap fill.
    virtual void ApplyOwnGradient(const CGradient* gradient);
    // Marks a non-text symbol whose selected record has a gradient or a
    // bitmap fill, for an edit of that fill; answers the definition.
    virtual CShapeParent* PrepareGradientEdit(int& found);
    // Deselects the record (keeping the every-frame selection with `keep`)
    // and its skeleton's bones.
    virtual void DeselectWithBones(int keep);
    // Deselects the record, or a non-text symbol's drawing unless another
    // instance changed it in this command.
    virtual void DeselectOutline();
    virtual CShapeParent* MarkDefinitionIfSelected();
    virtual void SelectMarkedShape();
    // Selects the record over the main window's selection scope.
    virtual void PropagateSelection(CMainFrameState& mainFrame);
    virtual void HideDefinition(const CShapeParent* definition);
    virtual void ShowDefinition();
    virtual void FindDefinitionUse(const CShapeParent* definition, int& found) const;
    // Toggles `flag` for a selected open shape (and, with the end-point
    // switch on, for its selected first and last points).
    virtual void ToggleOpenShapeCount(int& flag) const;
    // Lines naming the frames that use a vertex definition or a definition.
    virtual void TraceVertexUse(std::ostream& out, int frame, const CVertexParent* vertexParent) const;
    virtual void TraceShapeUse(std::ostream& out, int frame, const CShapeParent* definition, int buffer) const;

    // ---- Drawing with masks, export records, copy-buffer lists ----
    // Draws the mask over the record first (once per pass), then the record.
    virtual void DrawWithMask(const ShapeDrawRequest& request);
    // Records of `edited` draw as given, others dimmed to 210 when the
    // request's fade is -1.
    virtual void DrawInContext(const CShapeParent* edited, const ShapeDrawRequest& request);
    // Adds the record (and, once per pass, its mask) to the count of
    // placements; answers the count.
    virtual int CountPlacements(int& count);
    // The record as button records of an open DefineButton2 body: its drop
    // shadow first, then itself.
    virtual void WritePlacement(CExportSwf& writer, int flags);
    // Lists the definition for the copy buffer (every time, or once).
    virtual void AddToWriteList();
    virtual void AddToWriteListOnce();
    // Merges the record into the property panel's summary.
    virtual void AddToSelectionProperties(CSelectionProperties& properties) const;

    // The first non-zero answer of the kind tests of placed media, clips and
    // components, which the drawing commands leave alone.
    int RefusedKind() const;
    // A non-text symbol's holder and the drawing it shows; null otherwise.
    CGlyphHolder* GetSymbolHolder() const;
    ShapeByFrame* GetSymbolDrawing() const;
    // The record a style command changes: itself, or for a non-text symbol
    // the shared drawing after the instance question and, with `useMark`,
    // only for the first instance in the command. Null: change nothing.
    ShapeByFrame* StyleTarget(bool useMark);
    // The instance question, asked once per command: false when the user
    // declined (now or earlier in the command).
    static bool ConfirmChangeAllInstances();
    // A percentage 0..100 as a transparency 0..255, rounded.
    static int PercentToTransparency(int percent);
    // ---- Selection queries ----
    // "Selected editable": selected here or in every frame, and editable.
    // Each answers for this record alone; a group asks its children.
    virtual bool HasNoSelectedTextOrSymbol() const;
    virtual bool UsesDefinition(const CShapeParent* definition) const { return m_Shape == definition; }
    virtual bool IsSelectedAndEditable() const { return IsSelected() && IsEditable(); }
    virtual bool HasSelectedEditable() const { return IsSelected() && IsEditable(); }
    virtual bool ClassifySelectedSymbols(int& buttonFound, int& otherFound) const;
    virtual bool AreSelectedAllButtons() const;
    virtual bool AreSelectedAllSprites() const;
    virtual bool AreSelectedAllTexts() const;
    virtual bool AreSelectedAllTextFields() const;
    virtual bool HasNoSelectedTextField() const;
    virtual bool CountSelectedWithGradient(int& count) const;
    virtual bool CountSelectedWithFillBitmap(int& count) const;
    // The single-selection family: false at the second match.
    virtual bool IsSingleSelectedSymbol(int& found) const;
    virtual bool IsSingleSelectedGroup(int& found) const;
    virtual bool IsSingleSelection(int& found) const;
    virtual bool IsSingleSelectedSprite(int& found) const;
    virtual bool IsSingleSelectedNonText(int& found) const;
    virtual bool IsSingleSelectedTextButton(int& found) const;
    // Remember the definition in the main window; false when one is already.
    virtual bool RememberSelectedButton() const;
    virtual bool RememberSelectedSprite() const;
    virtual bool IsAnySelected(int& found) const;
    // Whole record selected, else any of its points.
    virtual bool GetSelectionKind(int& whole, int& points) const;
    virtual bool IsSelectedInGroup() const { return IsSelectedAndEditable() && m_GroupParent != nullptr; }
    virtual bool UsesSound(int& found, const CSwfSound* sound) const;
    virtual bool UsesBitmap(int& found, const CShapeBitmap* bitmap) const;
    virtual bool UsesFont(int& found, const CShapeFont* font) const;
    virtual bool UsesGlyphHolder(int& found, const CGlyphHolder* holder) const;
    virtual bool IsSelectedTextOfKind(int kind, int& found) const;
    virtual bool GetHighestLevel(int& level) const;
    virtual bool DoesNotUseDefinition(const CShapeParent* definition) { return m_Shape != definition; }
    virtual bool ContainsDefinition(const CShapeParent* /*definition*/) const { return false; }
    // The extents an effect's drawing asks of a vector record; a kind
    // without its own gives the unit placeholder (1, 1, 2, 2) and 0.
    static int UnitExtent(CRect& rect)
    {
        rect = CRect{1, 1, 2, 2};
        return 0;
    }
    virtual int GetExtentA(CRect& rect, CPoint /*origin*/, float /*zoom*/) const { return UnitExtent(rect); }
    virtual int GetExtentB(CRect& rect, CPoint /*origin*/, float /*zoom*/) const { return UnitExtent(rect); }
    virtual int GetExtentC(CRect& rect, CPoint /*origin*/, float /*zoom*/) const { return UnitExtent(rect); }
    virtual bool IsSelectedEditable() const { return IsSelected() && IsEditable(); }
    // The rotation centre shared by the selection; -1, -1 collects the first.
    virtual bool MatchRotationCenter(float& x, float& y) const;
    virtual bool IsSelectedButton() const { return IsSelectedAndEditable() && IsButton(); }
    virtual int CountSelected(int& count) const;
    // Any point of the record selected (vector kinds).
    virtual bool HasSelectedPoints() const { return false; }

    // ---- Point editing at a stage point ----
    // Hit tests in window pixels for a view origin and zoom: the first point
    // (control point, segment) under `point`, or -1.
    virtual int FindVertexAt(IntPoint /*point*/, IntPoint /*origin*/, float /*zoom*/) const { return -1; }
    virtual int FindControlPointAt(IntPoint /*point*/, IntPoint /*origin*/, float /*zoom*/) const { return -1; }
    virtual int FindSegmentAt(IntPoint /*point*/, IntPoint /*origin*/, float /*zoom*/) const { return -1; }
    // A window pixel in the coordinates the record's points are kept in; a
    // non-text symbol takes it back through its terms (then origin 0, no
    // translation).
    virtual IntPoint ToLocalPoint(IntPoint point, IntPoint /*origin*/, float /*zoom*/) const { return point; }
    // The record covers the window pixel: its bounding rectangle, unless the
    // kind tests its outline (vector shapes, drawn symbols).
    virtual bool ContainsPoint(IntPoint point, IntPoint origin, float zoom) const;
    // The one selected point's stage position; false when `found` was set
    // already (more than one point is selected).
    virtual bool GetSelectedPointPosition(int& found, float& x, float& y) const;
    // The point tools, on the main window's origin and zoom (bodies in
    // ShapeByFramePoints.cpp). A non-text symbol edits its shared drawing
    // after the instance question. DeletePointAt only selects the vertex
    // under the point by the selection scope (or refuses when the outline
    // would grow too short); the caller deletes the selection.
    virtual int DeletePointAt(IntPoint point);
    virtual int ConvertPointAt(IntPoint point);
    virtual int IsPointAt(IntPoint point) const;
    // A non-text symbol with a point of its drawing under `point` becomes
    // the instance whose points the selection takes (others refuse).
    virtual int BeginSymbolPointEdit(IntPoint point);
    virtual int IsOverPoint() const;
    virtual int IsOverSkeletonPoint() const;
    // Gives a record of `definition` its point for a vertex definition just
    // inserted through another record.
    virtual int AddVertexIfDefinition(const CShapeParent* definition, CVertexParent* vertexParent);
    virtual int InsertPointAt(IntPoint point, IntPoint origin, float zoom);
    virtual int BendSegmentAt(IntPoint point);
    virtual int CanExtendPath() const;
    virtual int ExtendPath(IntPoint point);
    virtual int IsSegmentAt(IntPoint point) const;
    virtual int IsStraightSegmentAt(IntPoint point) const;
    // One click (`flags` bit 4 is Shift) and one rectangle of the point
    // tool; `taken` is shared by the records of a frame for one click.
    virtual void SelectPointAt(int flags, IntPoint point, int& changed, int& taken);
    virtual void SelectPointsInRect(int flags, const PixelRect& rect, int& changed, int& added);
    virtual void SelectSkeletonPointAt(int flags, IntPoint point, int& changed, int& taken);
    virtual void SelectSkeletonPointsInRect(int flags, const PixelRect& rect, int& changed, int& added);
    // The pickers of the fill pages: the colour (or gradient) of the record
    // under `point` goes to the page; 0 when the record is not under it.
    virtual int PickColor(IntPoint point, CColorPickPage& page) const;
    virtual int PickGradient(IntPoint point, CGradientPickPage& page) const;

    // ---- Point and symbol edits with the drawing a command changes ----
    // (bodies in ShapeByFrameSymbolEdits.cpp)
    // Points whose control point is selected change kind in every frame.
    virtual int ConvertSelectedControlPoints();
    // Point `index` (its control point) set to the start state's moved by
    // (dx, dy) window pixels; a non-text symbol moves its drawing's point.
    virtual int MovePointBy(const ShapeByFrame& start, int index, float dx, float dy, float zoom);
    virtual int MoveControlPointBy(const ShapeByFrame& start, int index, float dx, float dy, float zoom);
    // A selected drawing becomes a symbol instance, a selected symbol a
    // drawing again; the new record (selected) or null. The caller puts it
    // in place of this one.
    virtual ShapeByFrame* ConvertToSymbol(int& ask, int& answer);
    virtual ShapeByFrame* ConvertFromSymbol();
    // Copies the record (the whole selection, with `wholeSelection`) into
    // the timeline of `symbolState`'s definition through the buffer file; 0
    // when it could not be written or read.
    virtual int MoveIntoSymbol(ShapeByFrame& symbolState, int wholeSelection);
    // The kinds' conversions behind the two above.
    virtual ShapeByFrame* BuildSymbolInstance(int& /*ask*/, int& /*answer*/) { return nullptr; }
    virtual ShapeByFrame* ConvertToPlainShape() const { return nullptr; }

    // ---- Bounds of the selection and bone bindings ----
    virtual void ExtendBounds(CRect& rect, CPoint origin, float zoom, int& right, int& left, int& bottom, int& top,
        int& found) const;
    virtual void ExtendMarkedBounds(CRect& rect, CPoint origin, float zoom, int& right, int& left, int& bottom,
        int& top, int& found) const;
    // Binds each point of the record to its two nearest reachable bone
    // points of `skeleton`; the footprint tells what is reachable.
    virtual void BindPointsToBones(CSkeleton* skeleton, const CShapeFootPrint& footprint, int offsetX, int offsetY);
    // Bindings naming `old` (as bone or bound shape) name this record and its
    // points of the same vertex definitions.
    virtual void TakeOverBindings(CSkeleton* skeleton, const ShapeByFrame* old);
    virtual void TakeOverPointBindings(CSkeleton* skeleton, const ShapeByFrame* old);
    // The bindings of a copy's skeleton re-pointed from the source's.
    virtual void CopyBindings(const CSkeleton* source, CSkeleton* target, const ShapeByFrame& sourceState);
    // Deletes the bindings of a bound shape (of one of its points).
    static void RemoveBindingsOf(CSkeleton* skeleton, const ShapeByFrame* state);
    static void RemoveBindingsOfPoint(CSkeleton* skeleton, const CVertexByFrame* point);
    // Bindings of `old` go to `replacement`, rebuilt when its kind differs.
    static void ReplaceBoundPoint(CSkeleton* skeleton, const CVertexByFrame* old, CVertexByFrame* replacement);
    // Flags the bone points bound to the record's selected points.
    virtual void MarkBoundBonePoints(CSkeleton* skeleton) const;
    static void ClearBonePointMarks(CSkeleton* skeleton);

    // ---- Frame sounds, conversion scripts and effect lists ----
    // Books the definition's button sound and actions into the schedule
    // from `startRow` on (once per pass, through the change mark).
    virtual void ScheduleEffects(CFrameSoundSchedule& schedule, int startRow, float frameRate);
    // A component's first-frame script, unless an earlier played key frame
    // holds the same definition.
    virtual void AppendConversionScript(std::string& script, int keyFramePosition, int& appended);
    virtual void GetComponentConversionScript(std::string& /*script*/) const {}
    // The first effect of the list's kind goes; 1 when one went.
    virtual int RemoveMotionScriptEffect();
    virtual int Remove3dEffect();
    virtual int RemoveFilterV8();
    virtual int RemoveFilterV10();
    virtual int RemoveCssEffect();
    virtual int RemoveTextillateEffect();

    // ---- The effect commands (bodies in ShapeByFrameEffectTable.cpp) ----
    // An effect added to the definition of a selected, editable record (the
    // IfMarked forms: of a definition whose change mark is set), the
    // timeline lengthened to show it; 1 when one was added.
    enum class EffectGate { Selection, ChangeMark };
    virtual int AddFadeIn(int frames, int addFrames, EffectGate gate = EffectGate::Selection);
    virtual int AddFadeOut(int frames, int addFrames, EffectGate gate = EffectGate::Selection);
    virtual int AddExpand(int frames, int addFrames, EffectGate gate = EffectGate::Selection);
    virtual int AddShrink(int frames, int addFrames, EffectGate gate = EffectGate::Selection);
    virtual int AddZoomIn(int frames, float factor, int addFrames, EffectGate gate = EffectGate::Selection);
    virtual int AddZoomOut(int frames, float factor, int addFrames, EffectGate gate = EffectGate::Selection);
    virtual int AddSpin(float turns, float degrees, EffectGate gate = EffectGate::Selection);
    virtual int AddRotate(const CRotateSettings& settings, EffectGate gate = EffectGate::Selection);
    virtual int AddNoEffect(EffectGate gate = EffectGate::Selection);
    int AddFadeInIfMarked(int f, int a) { return AddFadeIn(f, a, EffectGate::ChangeMark); }
    int AddFadeOutIfMarked(int f, int a) { return AddFadeOut(f, a, EffectGate::ChangeMark); }
    int AddExpandIfMarked(int f, int a) { return AddExpand(f, a, EffectGate::ChangeMark); }
    int AddShrinkIfMarked(int f, int a) { return AddShrink(f, a, EffectGate::ChangeMark); }
    int AddZoomInIfMarked(int f, float z, int a) { return AddZoomIn(f, z, a, EffectGate::ChangeMark); }
    int AddZoomOutIfMarked(int f, float z, int a) { return AddZoomOut(f, z, a, EffectGate::ChangeMark); }
    int AddSpinIfMarked(float turns, float degrees) { return AddSpin(turns, degrees, EffectGate::ChangeMark); }
    int AddRotateIfMarked(const CRotateSettings& s) { return AddRotate(s, EffectGate::ChangeMark); }
    int AddNoEffectIfMarked() { return AddNoEffect(EffectGate::ChangeMark); }
    // Every effect of the kind takes the values; answers how many did.
    virtual int SetFadeInTiming(int frames, int addFrames);
    virtual int SetFadeOutTiming(int frames, int addFrames);
    virtual int SetExpandTiming(int frames, int addFrames);
    virtual int SetShrinkTiming(int frames, int addFrames);
    virtual int SetZoomInTiming(int frames, float factor, int addFrames);
    virtual int SetZoomOutTiming(int frames, float factor, int addFrames);
    virtual int SetSpinTiming(float turns, float degrees);
    virtual int SetRotateSettings(const CRotateSettings& settings);

    // ---- Group children ----
    // A group drops the children the test names (deleting them) and answers
    // 1 once it has none left; other records answer the test.
    virtual int RemoveChildrenOfDefinition(const CShapeParent* definition) { return m_Shape == definition; }
    virtual int RemoveSelectedChildren() { return IsSelectedAndEditable(); }
    // A group deletes the members (at any depth) whose definition plays
    // `movie`, without telling the key frame; other records keep all.
    virtual void DeleteChildrenOfDefinition(const CZevMovie* /*movie*/) {}

    // ---- Drawing ----
    // Draws the record into the request's surface; the base draws nothing.
    virtual void Draw(const ShapeDrawRequest& /*request*/) {}
    // The marks of a selected record or its selected points: `skip` hides
    // them, `showUnselected` adds the other points' dots in `pointColor`.
    virtual void DrawHandles(CDibSurface& /*surface*/, int /*skip*/, int /*showUnselected*/, uint32_t /*color*/,
                             uint32_t /*pointColor*/, IntPoint /*origin*/, float /*zoom*/) const
    {
    }
    // Which bone points the selected points of the record follow.
    virtual void DrawBindingMarkers(CDibSurface& /*surface*/, IntPoint /*origin*/, float /*zoom*/) const {}
    // The same two for the bones of the record's skeleton, while the record
    // is editable.
    virtual void DrawSkeletonHandles(CDibSurface& surface, int skip, int showUnselected, uint32_t color,
                                     uint32_t pointColor, IntPoint origin, float zoom) const;
    virtual void DrawSkeletonBindingMarkers(CDibSurface& surface, IntPoint origin, float zoom) const;
    // Adds the record's row to the movie overview under `parent`, keeping
    // `value` in its item; kinds without a row add nothing.
    virtual void AddToMovieTree(CMovieTree& /*tree*/, HTREEITEM /*parent*/, CObject* /*owner*/,
                                CZevMovieHolder* /*holder*/, int /*value*/)
    {
    }
    // The record's SVG; the base writes nothing and succeeds.
    virtual int WriteSvg(std::ostream& /*out*/, int /*writeAll*/, int /*offsetX*/, int /*offsetY*/) const { return 1; }
    // The definition's effects at this record's frame, each factor replaced
    // by the request's override when one is given; moves the translation
    // about the effect centre when anything is not identity.
    EffectTransform ApplyEffectTransform(const ShapeDrawRequest& request) const;
    // The rectangle grown by `margin` on every side, as four lines.
    static void DrawRectOutline(CDibSurface& surface, const CRect& rect, int margin, uint32_t color);

    // ---- Tree images ----
    // The image pair that the objects pane shows for the record, and the
    // shorter choice of the group selection dialog.
    void GetShapeTreeImages(int& image, int& selectedImage) const;
    void GetGroupTreeImages(int& image, int& selectedImage) const;

    // ---- Non-virtual operations ----
    // The selection-handle size for the current zoom.
    int GetHandleSize() const;
    void MoveByScaled(float dx, float dy, float scale);
    void SetLegacyButton(int flag);
    void SetMaskShown(int flag);
    void DeselectEnclosingGroups(CVKeyFrame& keyFrame);
    // The outermost of the enclosing groups that rotate, each group up to it
    // rotating too; null when the enclosing group does not.
    CShapeParent* FindOutermostRotatingGroup() const;
    // The record's bounds in stage units (all four 1 when it has none).
    void GetDocumentBounds(float& left, float& right, float& top, float& bottom) const;
    // The "data-icon" value a jQuery widget's definition keeps (nothing for
    // other records).
    void GetJQueryIconAttribute(std::string& out) const;

    // ---- Fields ----
    int m_HasFill = 1;
    int m_Easing = 0;
    int m_WorkValue = -1;
    float m_X = 0.0f;
    float m_Y = 0.0f;
    float m_Rx = -1.0f;
    float m_Ry = -1.0f;
    uint32_t m_BodyColor = 0;
    int m_BodyTransparency = 0;
    int m_BorderThickness = 1;
    int m_BorderTransparency = 0;
    uint32_t m_BorderColor = 0;
    int m_Valid = 1;
    int m_Selected = 0;
    int m_DrawStateFlag = 0;
    int m_PointEditing = 1;
    int m_SymbolPointEditing = 0;
    int m_NoTween = 0;
    int m_ExportId = 0;
    int m_SavedTransparency = 0;
    int m_LastWorkValue = 0;
    int m_EffectFrame = 0;
    float m_SavedX = 0.0f;
    float m_SavedY = 0.0f;
    uint32_t m_SavedColor = 0;
    // The bitmap-fill matrix a fill-dialog cancel restores: the four terms,
    // then the offset.
    std::array<float, 6> m_SavedBitmapMatrix{1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    // The words after the 4-byte fields, so that none pads.
    // One counted use of the definition; the group parent is borrowed.
    TCountedUse<CShapeParent> m_Shape;
    CShapeParent* m_GroupParent = nullptr;
    CGradient* m_SavedGradient = nullptr;
    ShapeByFrame* m_MaskRecord = nullptr;
};

// The mask links one key frame works out, stored together at the end.
class CMaskLinkBatch {
public:
    CMaskLinkBatch();
    ~CMaskLinkBatch();
    CMaskLinkBatch(const CMaskLinkBatch&) = delete;
    CMaskLinkBatch& operator=(const CMaskLinkBatch&) = delete;
    // The batch of this thread, null when none.
    static CMaskLinkBatch* Current();
    void Add(ShapeByFrame* record, ShapeByFrame* mask) { m_Links[record] = mask; }

private:
    std::unordered_map<ShapeByFrame*, ShapeByFrame*> m_Links;
    CMaskLinkBatch* m_Outer;
};

// Declares a per-frame kind: its run-time class and a Clone that makes an
// object of the kind's own class filled by CopyTo.
#define PELLWICK_BYFRAME_KIND(name)                 \
    PELLWICK_RUNTIME_CLASS(name)                    \
    ShapeByFrame* Clone() const override            \
    {                                               \
        auto* copy = new name;                      \
        CopyTo(*copy);                              \
        return copy;                                \
    }
