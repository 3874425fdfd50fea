// The definition of a drawn object, shared by every key frame that shows it:
// name, closed flag, stacking level, mask and drop-shadow settings, blend
// mode, eight owned effect lists, an owned motion path and the count of the
// per-frame records that point at it. Every kind of drawn object derives
// from it and answers its band of the wide interface below; every other kind
// keeps the default.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/CountedUse.h"
#include "model/Object.h"
#include "model/shape/ObjectKinds.h"
#include "model/TypedPtrArray.h"

class CAction;
class CDocumentHost;
class CExportSwf;
class CEffect;
class ShapeByFrame;
class CTweenShape;
class CGlyphHolder;
class CMotionPath;
class CRecordReader;
class CRecordWriter;
class CShapeBitmap;
class CShapeFont;
class CSwfSound;
class CVertexParent;
class CVKeyFrame;
class CZevMovie;
class CZevMovieHolder;

// Codes of the movie list a definition was last added to.
enum : int {
    kListShapeParents = 1,
    kListBonesParents = 2,
    kListCharGlyphParents = 3,
    kListSymbolGlyphParents = 4,
    kListSelectedShapeParents = 5,
    kListSelectedBonesParents = 6,
};

// One owned effect list and its operations; `Word` names the kind.
#define PELLWICK_EFFECT_LIST(Word, Words, list)                                                  \
    int Get##Word##Count() const { return list.GetSize(); }                                      \
    template <class E = CEffect>                                                                 \
    E* Get##Word##At(int index) const { return static_cast<E*>(list.RawAt(index)); }            \
    template <class E = CEffect>                                                                 \
    int Add##Word(E* effect) { return list.AddRaw(static_cast<CObject*>(effect)); }             \
    int Remove##Word##At(int index) { return RemoveEffectAt(list, index); }                      \
    template <class E = CEffect>                                                                 \
    int Remove##Word(E* effect) { return RemoveEffectAt(list, list.FindRaw(static_cast<CObject*>(effect))); } \
    void Delete##Words() { list.DeleteAll(); }

// The three tween creators a definition kind answers with its own classes.
#define PELLWICK_TWEEN_CREATORS                                                                                       \
    CTweenShape* CreateTween(CDocumentHost* document, int smoothing, uint32_t background, ShapeByFrame* start,         \
                             int count, ShapeByFrame* end, int value) override;                                      \
    CTweenShape* CreateCubicTween(CDocumentHost* document, int smoothing, uint32_t background, ShapeByFrame* start,    \
                                  int count, ShapeByFrame* end, int value) override;                                 \
    CTweenShape* CreateMaskTween(CDocumentHost* document, int smoothing, ShapeByFrame* start, int count,              \
                                 ShapeByFrame* end, int value) override;

class CShapeParent : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CShapeParent)
    CShapeParent();
    explicit CShapeParent(const std::string& name);
    ~CShapeParent() override;
    CShapeParent(const CShapeParent&) = delete;
    CShapeParent& operator=(const CShapeParent&) = delete;

    void InitDefaults();

    // Use count: the per-frame records pointing here. Never deletes.
    void AddRef() { m_UseCount.Take(); }
    void Release() { m_UseCount.Give(); }
    int GetUseCount() const { return m_UseCount; }

    // Effect lists 0 to 7.
    PELLWICK_EFFECT_LIST(Transition, Transitions, m_Transitions)
    PELLWICK_EFFECT_LIST(SpinRotateEffect, SpinRotateEffects, m_SpinRotateEffects)
    PELLWICK_EFFECT_LIST(MotionScriptEffect, MotionScriptEffects, m_MotionScriptEffects)
    PELLWICK_EFFECT_LIST(3dEffect, 3dEffects, m_3dEffects)
    PELLWICK_EFFECT_LIST(FilterEffectV8, FilterEffectsV8, m_FilterEffectsV8)
    PELLWICK_EFFECT_LIST(FilterEffectV10, FilterEffectsV10, m_FilterEffectsV10)
    PELLWICK_EFFECT_LIST(CssEffect, CssEffects, m_CssEffects)
    PELLWICK_EFFECT_LIST(TextillateEffect, TextillateEffects, m_TextillateEffects)
    void SwapTransitions(int i, int j) { m_Transitions.Swap(i, j); }
    void SwapSpinRotateEffects(int i, int j) { m_SpinRotateEffects.Swap(i, j); }
    void SwapMotionScriptEffects(int i, int j) { m_MotionScriptEffects.Swap(i, j); }
    void Swap3dEffects(int i, int j) { m_3dEffects.Swap(i, j); }
    bool Has3dEffect() const { return m_3dEffects.GetSize() > 0; }
    bool HasMotionScriptEffect() const { return m_MotionScriptEffects.GetSize() > 0; }
    bool HasFilterEffectV8() const { return m_FilterEffectsV8.GetSize() > 0; }
    bool HasFilterEffectV10() const { return m_FilterEffectsV10.GetSize() > 0; }
    bool HasCssEffect() const { return m_CssEffects.GetSize() > 0; }
    bool HasTextillateEffect() const { return m_TextillateEffects.GetSize() > 0; }
    bool HasSpinRotateEffect() const;
    bool HasTransition() const;
    bool HasRotateEffect() const;
    bool HasByCharEffect() const;
    // Motion scripts by kind: the ActionScript 3 sets, and those needing
    // player `kind` (-1: any).
    bool HasMotionScriptAS3Effect() const;
    bool HasMotionScriptAS3EffectKind9() const { return HasMotionScriptAS3EffectOfKind(9); }
    bool HasMotionScriptAS3EffectKind10() const { return HasMotionScriptAS3EffectOfKind(10); }
    bool HasMotionScriptEffectOfKind(int kind) const;
    // Frames the fades (in plus out) and the grow and shrink transitions
    // need, each side its longest.
    int GetFadeFramesNeeded() const;
    int GetExpandShrinkFramesNeeded() const;
    void SwapFilterEffectsV8(int i, int j) { m_FilterEffectsV8.Swap(i, j); }
    void SwapFilterEffectsV10(int i, int j) { m_FilterEffectsV10.Swap(i, j); }
    void SwapCssEffects(int i, int j) { m_CssEffects.Swap(i, j); }
    int DeleteMotionScriptEffectsIfAny() { return DeleteIfAny(m_MotionScriptEffects); }
    int Delete3dEffectsIfAny() { return DeleteIfAny(m_3dEffects); }
    int DeleteFilterEffectsV8IfAny() { return DeleteIfAny(m_FilterEffectsV8); }
    int DeleteFilterEffectsV10IfAny() { return DeleteIfAny(m_FilterEffectsV10); }
    void DetachMotionScriptEffects() { m_MotionScriptEffects.RemoveAll(); }
    void Detach3dEffects() { m_3dEffects.RemoveAll(); }
    void DetachFilterEffectsV8() { m_FilterEffectsV8.RemoveAll(); }
    void DetachFilterEffectsV10() { m_FilterEffectsV10.RemoveAll(); }
    void DetachCssEffects() { m_CssEffects.RemoveAll(); }
    void DetachTextillateEffects() { m_TextillateEffects.RemoveAll(); }
    // Lists 0, 1, 2, 3, 6 and 7; the filters stay.
    void DeleteAllEffectsButFilters();
    // The key frames the transitions and spin and rotate effects take at the
    // start (the longest of those that apply there) plus those at the end.
    int GetEffectFrameSpan() const;
    bool HasMotionScriptAS3EffectOfKind(int kind) const;
    // The effect list `index` (0 transitions .. 7 textillate).
    CTypedPtrArray<CEffect>& EffectList(int index);
    bool HasEffects() const;
    // Writes the effects of the lists whose bit is set in `lists` (bit 0 the
    // transitions), list by list, each its own record; 0 when one cannot.
    // The lists of `leftOut` are not part of the kind's record: skipped.
    int SaveEffects(CRecordWriter& writer, unsigned lists = 0xFF, unsigned leftOut = 0) const;
    static constexpr unsigned kTextillateEffects = 1u << 7;
    // True for the kinds whose record carries their effects: the others
    // cannot be saved with effects.
    virtual bool WritesEffects() const { return false; }

    // Motion path, owned.
    CMotionPath* GetMotionPath() const { return m_MotionPath; }
    void SetMotionPath(CMotionPath* path);

    // Plain field access.
    int GetBlendMode() const { return m_BlendMode; }
    // Only symbols keep a bitmap-cache setting.
    virtual int GetCacheAsBitmap() const { return 0; }
    void SetBlendMode(int mode) { m_BlendMode = mode; }
    int GetMaskDepth() const { return m_MaskDepth; }
    bool IsMask() const { return m_IsMask != 0; }
    // A definition shown under a mask layer draws no shadow; its own shadow
    // setting is kept, and saved, as it is.
    bool HasShadow() const { return m_HasShadow && !m_ShadowUnderMask; }
    bool IsShadowUnderMask() const { return m_ShadowUnderMask; }
    void SetShadowUnderMask(bool under)
    {
        // Written only when it changes: other threads may be drawing.
        if (m_ShadowUnderMask != under)
            m_ShadowUnderMask = under;
    }
    uint32_t GetShadowColor() const { return m_ShadowColor; }
    int GetShadowTransparency() const { return m_ShadowTransparency; }
    int GetShadowOffsetX() const { return m_ShadowOffsetX; }
    int GetShadowOffsetY() const { return m_ShadowOffsetY; }
    void SetShadowColor(uint32_t color) { m_ShadowColor = color; }
    void SetShadowTransparency(int value) { m_ShadowTransparency = value; }
    void SetShadowOffsetX(int value) { m_ShadowOffsetX = value; }
    void SetShadowOffsetY(int value) { m_ShadowOffsetY = value; }
    // Off also resets offsets 5, 5, colour 0 and transparency 75.
    void SetShadow(bool on);
    // Stored only when the definition is a mask.
    void SetMaskShown(int flag);
    int GetLevel() const { return m_Level; }
    void SetLevel(int level) { m_Level = level; }
    const std::string& Name() const { return m_Name; }
    bool IsInsideGroup(const CShapeParent* group) const;
    bool IsUnusedInMovie(const CZevMovie& movie) const;
    // True (after a notice, once per document) when the motion path places
    // the object in `keyFrame`: a frame strictly between its first and last.
    bool IsPositionSetByMotionPath(const CVKeyFrame* keyFrame);
    // "yes" when GetPu or GetNu answers non-null, else "none".
    void GetPuText(std::string& out) const;
    // A blend mode's name; -1 names the definition's own mode.
    void GetBlendModeName(std::string& out, int mode = -1) const;

    // ---- The definition interface, band by band ----

    // Counts and ids.
    virtual uint8_t GetCharSet() const { return 0; }
    virtual int GetActionCount() const { return m_Actions.GetSize(); }
    virtual int GetParameterCount() const { return 0; }
    virtual int GetAttributeCount() const { return 0; }
    virtual int GetPageCount() const { return 0; }
    virtual int GetSlideCount() const { return 0; }
    virtual int GetMenuItemCount() const { return 0; }
    virtual int GetSlideImageFileCount() const { return 0; }
    virtual int GetSlideSoundFileCount() const { return 0; }
    virtual int GetMediaItemCount() const { return 0; }
    virtual int GetTextAlignment() const { return 0; }
    virtual int GetCharacterId() const { return m_CharacterId; }
    virtual int GetPreviousCharacterId() const { return m_PreviousCharacterId; }

    // Kind tests.
    virtual bool IsVectorShape() const { return false; }
    virtual bool IsClosed() const { return false; }
    virtual void* GetAuxPointerA() const { return nullptr; }
    virtual void* GetAuxPointerB() const { return nullptr; }
    virtual bool IsText() const { return false; }
    virtual bool IsSymbolKind() const { return false; }
    // The pure kind questions are answered from the flags of the object's
    // row of the kind table.
    PELLWICK_KIND_QUESTIONS(PELLWICK_KIND_QUESTION)
    // A placed video (not the clip that wraps it).
    virtual bool IsFlv() const { return KindHasFlag(GetObjectKind(), kKindFlv); }
    virtual bool IsSpriteImport() const { return false; }
    virtual bool IsSprite() const { return false; }
    virtual bool IsGlyphParent() const { return false; }
    virtual bool IsComponent() const { return false; }
    virtual bool IsComponentUnattached() const { return false; }
    virtual bool IsComponentAS2() const { return false; }
    virtual bool IsComponentAS3() const { return false; }
    // A component shown through the script-3 or script-2 component clip
    // of the library; one that is neither is drawn by the program itself.
    virtual bool IsAttachedAS3Component() const { return false; }
    virtual bool IsAttachedAS2Component() const { return false; }
    bool IsBuiltInComponent() const { return IsComponent() && !IsAttachedAS3Component() && !IsAttachedAS2Component(); }
    bool IsMediaComponent() const { return IsSlideShow() || IsMediaPlayer(); }
    // The clip-event script an ActionScript 2 component clip is placed
    // with, for its size in whole pixels; other kinds leave `out` alone.
    virtual void BuildAS2ClipEventScript(std::string& /*out*/, int /*width*/, int /*height*/) const {}
    virtual bool IsReservedComponent() const { return false; }
    virtual bool IsJQuery() const { return false; }
    // A widget added to a toolbar, control group, list view or navbar;
    // marking sets the flag (nothing clears it) and answers the definition.
    virtual bool IsToolbarItem() const { return false; }
    virtual bool IsContainerItem() const { return false; }
    virtual bool IsListViewItem() const { return false; }
    virtual bool IsNavbarItem() const { return false; }
    bool IsInJQueryGroup() const { return IsToolbarItem() || IsContainerItem() || IsListViewItem() || IsNavbarItem(); }
    virtual CShapeParent* MarkToolbarItem() { return nullptr; }
    virtual CShapeParent* MarkContainerItem() { return nullptr; }
    virtual CShapeParent* MarkListViewItem() { return nullptr; }
    virtual CShapeParent* MarkNavbarItem() { return nullptr; }
    // A widget's attribute as its markup writes it (a choice's label);
    // `out` is emptied when the widget has no such attribute.
    virtual void GetAttribute(const std::string& /*name*/, std::string& /*out*/) {}
    // A widget's choice or Boolean attribute set from a property row's index.
    virtual void SetNumberAttribute(const std::string& /*name*/, int /*choice*/) {}
    // A widget's jQuery Mobile markup for `keyFrame` (a group's children are
    // its record's there); `page` is the index of the page being written.
    virtual void WriteJQueryHtml(const CVKeyFrame* /*keyFrame*/, std::string& out, int /*page*/ = 0) { out.clear(); }
    // A widget's one-line label in the group lists.
    virtual void GetListLabel(std::string& out) { out.clear(); }
    virtual bool IsHeaderToolbar() const { return false; }
    virtual bool IsFooterToolbar() const { return false; }
    virtual bool IsHeaderNavbar() const { return false; }
    virtual bool IsFooterNavbar() const { return false; }
    // The same four marks as numbers ("$ti$", "$ci$", "$li$", "$ni$").
    virtual int GetJQueryTi() const { return IsToolbarItem() ? 1 : 0; }
    virtual int GetJQueryCi() const { return IsContainerItem() ? 1 : 0; }
    virtual int GetJQueryLi() const { return IsListViewItem() ? 1 : 0; }
    virtual int GetJQueryNi() const { return IsNavbarItem() ? 1 : 0; }
    virtual bool HasButtonStates() const { return false; }
    // A widget's (widget group's) attribute pairs: the value of the first
    // pair named `name`, the pair at `index` (false, and the texts left
    // alone, when there is none), and the defaults of the widget's
    // definition file read again.
    virtual bool FindJQueryAttribute(const std::string& /*name*/, std::string& /*value*/) const { return false; }
    virtual bool GetJQueryAttribute(int /*index*/, std::string& /*name*/, std::string& /*value*/) const { return false; }
    virtual void InitJQueryAttributes() {}
    virtual void InitJQueryAttributesWith(const std::string& /*value*/) { InitJQueryAttributes(); }
    virtual void GetJQueryGroupTitle(std::string& /*out*/) const {}
    virtual bool AllowsMultipleSelection() const { return false; }
    virtual bool IsGroupParent() const { return false; }
    virtual bool IsGroupParentJQuery() const { return false; }
    virtual int GetSpriteGlyphValue() const { return 0; }
    virtual bool IsPlacedInstance() const { return false; }
    // A clip's "$kp$": its parameters are locked but for their values.
    virtual int GetSpriteKp() const { return 0; }
    virtual void SetSpriteKp(int /*flag*/) {}
    virtual void* GetPu() const { return nullptr; }
    virtual void* GetNu() const { return nullptr; }
    virtual int GetSymbolFlag() const { return 0; }
    virtual bool IsComponentSetA() const { return false; }
    virtual bool IsComponentSetB() const { return false; }
    virtual bool IsComponentSetC() const { return false; }

    // Records and list upkeep (defaults answer 1).
    // The common record, written after the kind's own class tag.
    virtual int Save(CRecordWriter& writer, int wholeDocument);
    virtual int Load(CRecordReader& reader);
    virtual int ReplaceFillBitmap(CShapeBitmap* /*old*/, CShapeBitmap* /*replacement*/) { return 1; }
    // The kinds that keep button actions remove and delete the entry (0 when
    // none matched); the others answer 1.
    virtual int RemoveAction(CAction* action);
    virtual int RemoveActionAt(int index);
    virtual int RemoveParameterAt(int /*index*/) { return 1; }
    virtual int RemovePageAt(int /*index*/) { return 1; }
    virtual int RemoveSlideAt(int /*index*/) { return 1; }
    virtual int RemoveMediaItemAt(int /*index*/) { return 1; }
    // Every entry of the family's list deleted, the last first; the other
    // kinds have no such list.
    virtual void DeleteParameters() {}
    virtual void DeletePages() {}
    virtual void DeleteSlides() {}
    virtual void DeleteMediaItems() {}
    // Kept in place; no kind answers them.
    virtual void ReservedOperation1() {}
    virtual void ReservedOperation2() {}
    virtual int AddButtonStates() { return 1; }
    virtual int RemoveButtonStates() { return 1; }

    // Family queries.
    virtual bool IsAlignedLeft() const { return true; }
    virtual bool IsAlignedCenter() const { return false; }
    virtual bool IsAlignedRight() const { return false; }
    virtual bool IsJustified() const { return false; }
    virtual bool HasSeveralLines() const { return false; }
    virtual int GetScrollPaneMp() const { return 0; }
    virtual int GetScrollPaneBt() const { return 0; }
    virtual int GetComponentBo() const { return 0; }
    virtual int GetSlideShowNa() const { return 0; }
    virtual int GetSlideShowL() const { return 0; }
    virtual bool IsReadOnly() const { return false; }
    virtual int GetTextFieldXs() const { return 0; }
    virtual bool HasBorder() const { return false; }
    virtual bool HasScrollBar() const { return false; }
    virtual int GetWordWrap() const { return 0; }
    virtual int GetScrollPaneCr() const { return 0; }
    virtual bool IsHorizontal() const { return false; }
    virtual bool IsMultiline() const { return false; }
    virtual bool IsPassword() const { return false; }
    virtual bool IsHtml() const { return false; }
    virtual int GetItemText() const { return 0; }
    virtual void SetItemText(int /*value*/) {}
    virtual int GetStyleGradient() const { return 0; }
    virtual int GetStyleLiquid() const { return 0; }
    virtual int GetStyleShaded() const { return 0; }
    virtual int GetMediaPlayerSb() const { return 0; }
    virtual int GetUf() const { return 0; }
    virtual int GetSpectrumSba() const { return 0; }
    virtual int GetSpectrumAgl() const { return 0; }
    virtual int GetSwfEm() const { return 0; }
    // The kinds the media player component plays (slide show, media player).
    virtual bool HasPlayerControls() const { return false; }
    virtual bool HasSlideShowControls() const { return false; }
    virtual bool HasFillBitmap() const { return false; }
    virtual int GetFontWeight() const { return 0; }
    virtual int GetVertexParentCount() const { return 0; }
    virtual bool AllowsComponentConversion() const { return true; }
    virtual int GetFallbackTarget() const { return 8; }
    virtual int GetSlideShowSs() const { return 0; }
    virtual int GetComponentBan() const { return 0; }
    virtual int GetComponentBth() const { return 0; }
    virtual int GetComponentDs() const { return 0; }
    virtual int GetSliderMin() const { return 0; }
    virtual int GetSliderMax() const { return 0; }
    virtual int GetSliderStep() const { return 0; }
    virtual int FindVertexParent(const CVertexParent* /*vertexParent*/) const { return -1; }
    virtual int GetFontSize() const { return 0; }
    // The height of the laid-out text block; 0 for what is no text.
    virtual int GetTextHeight() const { return 0; }
    virtual int GetLineCount() const { return 1; }
    virtual int GetLetterSpacing() const { return 0; }
    virtual int GetLineSpacing() const { return 100; }
    virtual int GetUpSoundLoops() const { return 0; }
    virtual int GetOverSoundLoops() const { return 0; }
    virtual int GetDownSoundLoops() const { return 0; }
    virtual int GetHitAreaValue() const { return 100; }
    virtual int GetAuxValue1() const { return 0; }
    virtual int GetAuxValue2() const { return 0; }
    virtual int GetAuxValue3() const { return 0; }
    virtual int GetAuxValue4() const { return 0; }
    virtual int GetAuxValue5() const { return 0; }
    virtual CShapeParent* SetAuxValue1(int /*value*/) { return this; }
    virtual CShapeParent* SetAuxValue2(int /*value*/) { return this; }
    virtual CShapeParent* SetAuxValue3(int /*value*/) { return this; }
    virtual CShapeParent* SetAuxValue4(int /*value*/) { return this; }
    virtual CShapeParent* SetAuxValue5(int /*value*/) { return this; }
    virtual CShapeParent* SetAuxPointerA(void* /*pointer*/) { return this; }
    virtual CShapeParent* SetAuxPointerB(void* /*pointer*/) { return this; }
    virtual int GetTextFieldValue1() const { return 0; }
    virtual int GetTextFieldValue2() const { return 0; }
    virtual int GetTextFieldValue3() const { return 0; }
    virtual int GetTextFieldValue4() const { return 0; }
    virtual void SetTextFieldValue1(int /*value*/) {}
    virtual void SetTextFieldValue2(int /*value*/) {}
    virtual void SetTextFieldValue3(int /*value*/) {}
    virtual void SetTextFieldValue4(int /*value*/) {}
    virtual int GetTextFieldSwd() const { return 0; }
    virtual int GetTextFieldFlags() const { return 0; }
    virtual int GetTextFieldLe() const { return 0; }
    // A text field's extra characters to embed ("$oc$").
    virtual void GetTextFieldString4(std::string& /*out*/) const {}
    virtual void SetTextFieldString4(const std::string& /*text*/) {}
    virtual int GetReservedValue1() const { return 0; }
    virtual int GetReservedValue2() const { return 0; }
    virtual int GetVideoWidth() const { return 0; }
    virtual int GetVideoHeight() const { return 0; }
    virtual int GetAutoHide() const { return 0; }
    virtual int GetMediaPlayerSm() const { return 0; }
    virtual int GetMediaPlayerValue() const { return 0; }
    virtual int GetMediaPlayerSd() const { return 0; }
    virtual int GetMediaPlayerFt() const { return 0; }
    virtual int GetMediaPlayerAv() const { return 0; }
    virtual int GetReservedValue3() const { return 0; }
    virtual int GetReservedValue4() const { return 0; }
    virtual int GetRotationX() const { return 0; }
    virtual int GetRotationY() const { return 0; }
    virtual int GetCenterX() const { return 0; }
    virtual int GetCenterY() const { return 0; }
    virtual int GetCenterZ() const { return 0; }
    virtual int GetImported3DLp() const { return 0; }
    virtual int GetMenuIh() const { return 0; }
    virtual double GetImported3DScale() const { return 0.0; }
    virtual double GetTextAscent() const { return 0.0; }

    // Definition-wide operations.
    virtual void AssignTopLevel(const CZevMovie& movie);
    virtual void AssignTopLevelInMovie();
    virtual CShapeParent* SetNm(int value);
    virtual CShapeParent* SetIsMask(int flag);
    virtual CShapeParent* SetSymbolFlag(int /*value*/) { return this; }
    virtual CShapeParent* SetMaskDepth(int depth);
    virtual void InsertVertexParentAt(CVertexParent* /*vertexParent*/, int /*index*/) {}
    virtual void AddVertexParent(CVertexParent* /*vertexParent*/) {}
    virtual void InsertVertexParentBefore(CVertexParent* /*vertexParent*/, CVertexParent* /*existing*/) {}
    virtual CShapeParent* DuplicateWithName(const std::string& /*name*/) const { return nullptr; }
    virtual CShapeParent* Duplicate() const { return nullptr; }
    virtual void CopyAttributesTo(CShapeParent& target) const;
    virtual void RemoveVertexParentAt(int /*index*/) {}
    virtual void GetName(std::string& out) const { out = m_Name; }
    virtual void SetName(const std::string& text) { m_Name = text; }
    virtual void ReplaceVertexParent(CVertexParent* /*old*/, CVertexParent* /*replacement*/) {}

    // Text.
    virtual void GetText(std::string& out) const { out.clear(); }
    virtual void GetEscapedText(std::string& out) const { out.clear(); }
    virtual void SetFillBitmap(CShapeBitmap* /*bitmap*/) {}
    virtual void ReplaceFont(CShapeFont* /*old*/, CShapeFont* /*replacement*/) {}
    virtual void SetFontSize(int /*size*/) {}
    virtual void SetLetterSpacing(int /*spacing*/) {}
    virtual void SetText(const std::string& /*text*/) {}
    virtual void SetFont(CShapeFont* /*font*/) {}
    virtual void SetTextAlignment(int /*alignment*/) {}
    virtual void SetLineSpacing(int /*spacing*/) {}
    // Text-field options ("$ro$", "$xs$", "$ww$", "$htm$", "$br$", "$pw$",
    // "$scb$", "$ml$"); the kinds without them ignore the values.
    virtual void SetReadOnly(int /*value*/) {}
    virtual void SetTextFieldXs(int /*value*/) {}
    virtual void SetWordWrap(int /*value*/) {}
    virtual void SetHtml(int /*value*/) {}
    virtual void SetBorder(int /*value*/) {}
    virtual void SetPassword(int /*value*/) {}
    virtual void SetScrollBar(int /*value*/) {}
    virtual void SetMultiline(int /*value*/) {}
    virtual void SetGlyphHolder(CGlyphHolder* /*holder*/) {}

    // Button states.
    virtual void SetHasButtonStates(int /*value*/) {}
    virtual void SetOverStateHolder(CGlyphHolder* /*holder*/) {}
    virtual void SetDownStateHolder(CGlyphHolder* /*holder*/) {}
    virtual void SetUpSound(CSwfSound* /*sound*/) {}
    virtual void SetOverSound(CSwfSound* /*sound*/) {}
    virtual void SetDownSound(CSwfSound* /*sound*/) {}
    virtual void SetUpSoundLoops(int /*loops*/) {}
    virtual void SetOverSoundLoops(int /*loops*/) {}
    virtual void SetDownSoundLoops(int /*loops*/) {}
    virtual void SetHitAreaValue(int /*value*/) {}
    // Appends an action when the kind keeps actions; false otherwise (the
    // caller still owns it).
    virtual bool AddAction(CAction* action);
    virtual void SwapActions(int i, int j) { m_Actions.Swap(i, j); }
    virtual void DeleteAllActions() { m_Actions.DeleteAll(); }
    // Symbols and groups keep actions; of those, the kinds whose record
    // writes them say so (the others cannot be saved with actions).
    virtual bool KeepsActions() const { return false; }
    virtual bool WritesActions() const { return false; }
    // Writes every action's record in order; 0 when one cannot.
    int SaveActions(CRecordWriter& writer) const;
    // Appends a copy of every action, in order, to the target's.
    void CloneActionsTo(CShapeParent& target) const;

    // Placed media and lookups.
    virtual void SetFilePath(const std::string& /*path*/) {}
    virtual void GetFilePath(std::string& /*out*/) const {}
    virtual void GetFontName(std::string& /*out*/) const {}
    virtual void GetFontAlias(std::string& /*out*/) const {}
    virtual void SetCharSet(uint8_t /*charSet*/) {}
    virtual CVertexParent* GetLastVertexParent() const;
    // The tween of a record towards its next state (the caller owns it);
    // null for kinds that do not change between key frames.
    virtual CTweenShape* CreateTween(CDocumentHost* /*document*/, int /*smoothing*/, uint32_t /*background*/,
                                     ShapeByFrame* /*start*/, int /*count*/, ShapeByFrame* /*end*/, int /*value*/)
    {
        return nullptr;
    }
    virtual CTweenShape* CreateCubicTween(CDocumentHost* /*document*/, int /*smoothing*/, uint32_t /*background*/,
                                          ShapeByFrame* /*start*/, int /*count*/, ShapeByFrame* /*end*/, int /*value*/)
    {
        return nullptr;
    }
    virtual CTweenShape* CreateMaskTween(CDocumentHost* /*document*/, int /*smoothing*/, ShapeByFrame* /*start*/,
                                         int /*count*/, ShapeByFrame* /*end*/, int /*value*/)
    {
        return nullptr;
    }
    virtual void SetCharacterId(int id) { m_CharacterId = id; }
    virtual void SetPreviousCharacterId(int id) { m_PreviousCharacterId = id; }
    virtual void DeleteVertexParents() {}

    // Further files of placed media and components: the imported 3D
    // sprite's second file, each slide's image and audio, each play-list
    // item's file (slide and item as counted by GetSlideCount and
    // GetMediaItemCount).
    virtual void GetSecondFilePath(std::string& out) const { out.clear(); }
    virtual void SetSecondFilePath(const std::string& /*path*/) {}
    virtual void GetSlideFiles(int /*slide*/, std::string& image, std::string& audio) const
    {
        image.clear();
        audio.clear();
    }
    virtual void SetSlideFiles(int /*slide*/, const std::string& /*image*/, const std::string& /*audio*/) {}
    virtual void GetMediaItemFile(int /*item*/, std::string& out) const { out.clear(); }
    virtual void SetMediaItemFile(int /*item*/, const std::string& /*path*/) {}
    // The text a media player shows its play list by; empty for others.
    virtual void GetMediaPlayerString(std::string& out) const { out.clear(); }
    // A slide's two flags: its image and its second file go with the
    // published page.
    virtual void GetSlideFlags(int /*slide*/, int& image, int& second) const { image = second = 0; }
    // A content pane page's kind (2 to 4 show a file) and its file.
    virtual int GetPageKind(int /*page*/) const { return 0; }
    virtual void GetPageFile(int /*page*/, std::string& out) const { out.clear(); }
    // Slides and play-list items read their media again.
    virtual void ReloadSlideImages(CDocumentHost& /*document*/) {}
    virtual void ReloadMediaItems(CDocumentHost& /*document*/) {}
    // A slide show's export resources: its images and sounds, the list the
    // movie's script reads them by, and whether a transition needs the
    // transition pictures (sets `flag`).
    virtual void WriteSlideImageAssets(CDocumentHost& /*document*/, int /*a*/, int /*b*/) {}
    virtual void WriteSlideSoundAssets(CDocumentHost& /*document*/, int /*a*/, int /*b*/) {}
    virtual void WriteSlideAssetList(CExportSwf& /*writer*/, std::string& /*out*/) {}
    virtual void NeedsTransitionImages(int& /*flag*/) const {}
    // A component's skin name and its second text (the skin's file).
    virtual void GetSkinName(std::string& out) const { out.clear(); }
    // The kind whose entry of the skin dresses the object: a script-3
    // component's own, "ScrollBar" for a text field's scroll bar; empty
    // for the rest.
    virtual std::string GetSkinKindName() const { return {}; }
    // The entry of a version 9 skin the kind draws from ("LabelButton",
    // "ScrollBar" for a text field's scroll bar); `out` is left alone for
    // kinds without one.
    virtual void GetComponentString6(std::string& /*out*/) const {}
    // A component's library identities: the script-2 clip, the script-3
    // class, the skin entry, the HTML5 skin gallery's kind and the id of an
    // HTML5 export.
    virtual void SetComponentString3(const std::string& /*name*/) {}
    virtual void SetComponentString4(const std::string& /*name*/) {}
    virtual void SetComponentString6(const std::string& /*name*/) {}
    virtual void GetComponentString7(std::string& /*out*/) const {}
    virtual void SetComponentString8(const std::string& /*id*/) {}
    virtual void GetComponentString8(std::string& /*out*/) const {}

    virtual CShapeFont* GetFont() const { return nullptr; }
    virtual CGlyphHolder* GetGlyphHolder() const { return nullptr; }
    virtual CGlyphHolder* GetOverStateHolder() const { return nullptr; }
    virtual CGlyphHolder* GetDownStateHolder() const { return nullptr; }
    virtual CVertexParent* GetVertexParentAt(int /*index*/) const { return nullptr; }
    virtual CShapeBitmap* GetFillBitmap() const { return nullptr; }
    virtual CAction* GetActionAt(int index) const;
    virtual CSwfSound* GetUpSound() const { return nullptr; }
    virtual CSwfSound* GetOverSound() const { return nullptr; }
    virtual CSwfSound* GetDownSound() const { return nullptr; }
    virtual CZevMovie* GetMovie() const { return nullptr; }
    virtual CZevMovieHolder* GetMovieHolder() const { return nullptr; }
    virtual void* ReservedQuery() const { return nullptr; }

    // Point upkeep and drawing: the kinds with vertex definitions, actions
    // or a nested timeline answer these.
    // The use count of the vertex definition at the index; the base has none.
    virtual int GetVertexParentUseCount(int /*index*/) const { return 1; }
    // Clears the marks of every vertex definition.
    virtual void ClearVertexParentMarks() {}
    // The definition's actions re-resolve their references in the movie.
    virtual void RelinkActions(CZevMovie& /*movie*/) {}
    // The definition's own actions (a button's), for passes over every action.
    virtual void CollectActions(std::vector<CObject*>& out) const
    {
        for (int i = 0; i < m_Actions.GetSize(); ++i)
            out.push_back(m_Actions.RawAt(i));
    }
    // Prepares the drawing state for the key frame (a nested clip's frame).
    virtual void PrepareForDraw(CVKeyFrame& /*keyFrame*/) {}
    // Places the object's records between its first and last key frame on
    // the motion path; with a key frame, only when it lies strictly between.
    void ApplyMotionPathInMovie(CZevMovie& movie, const CVKeyFrame* keyFrame);
    // The same in the document's current movie: over the whole path, or up
    // to `keyFrame` (nothing without a path).
    void ApplyMotionPath();
    void ApplyMotionPathUpTo(CDocumentHost& document, const CVKeyFrame* keyFrame);

    // Component style and colour queries.
    virtual int GetStyleArk() const { return 0; }
    virtual int GetStyleBgk() const { return 0; }
    virtual int GetStyleBrk() const { return 0; }
    virtual int GetStyleChk() const { return 0; }
    virtual int GetStyleFak() const { return 0; }
    virtual int GetStyleSbk() const { return 0; }
    virtual int GetStyleStk() const { return 0; }
    virtual int GetStyleSek() const { return 0; }
    virtual int GetStyleTck() const { return 0; }
    virtual int GetStyleTsk() const { return 0; }
    virtual int GetScrollPanePc() const { return 0; }
    virtual int GetTbg() const { return 0; }
    virtual uint32_t GetDc() const { return 0; }
    virtual uint32_t GetCb() const { return 0; }
    virtual uint32_t GetBc() const { return 0; }
    virtual uint32_t GetColor1() const { return 0; }
    virtual uint32_t GetColor2() const { return 0; }
    virtual uint32_t GetColor3() const { return 0; }
    virtual uint32_t GetColorCl1() const { return 0; }
    virtual uint32_t GetColorCl2() const { return 0; }

    // ---- Fields ----
    // Set by an HTML5 page's 3D text writer: "_" and the text's running
    // number, which names its 3D element and its "init3d" function. Never
    // saved.
    std::string m_s3dSuffix;
    int m_Closed;
    int m_LegacyButton;
    int m_NmFlag;
    int m_IsMask;
    bool m_HasShadow;
    // Derived by the mask links, never saved.
    bool m_ShadowUnderMask = false;
    // Set by the movie when every key-frame state of the symbol turns about
    // one stage point (the pivot); never saved.
    int m_bPivotRotation = 0;
    float m_fPivotX = 0.0f, m_fPivotY = 0.0f;
    float m_fPivotLocalX = 0.0f, m_fPivotLocalY = 0.0f;
    int m_ShadowTransparency;
    int m_CharacterId;
    int m_PreviousCharacterId;
    int m_MaskDepth;
    int m_BlendMode;
    CUseCount m_UseCount;
    int m_ShadowOffsetX;
    int m_ShadowOffsetY;
    uint32_t m_ShadowColor;
    std::string m_Name;
    CMotionPath* m_MotionPath = nullptr;
    CTypedPtrArray<CEffect> m_Transitions;
    CTypedPtrArray<CEffect> m_SpinRotateEffects;
    CTypedPtrArray<CEffect> m_MotionScriptEffects;
    CTypedPtrArray<CEffect> m_3dEffects;
    CTypedPtrArray<CEffect> m_FilterEffectsV8;
    CTypedPtrArray<CEffect> m_FilterEffectsV10;
    CTypedPtrArray<CEffect> m_CssEffects;
    CTypedPtrArray<CEffect> m_TextillateEffects;
    CTypedPtrArray<CAction> m_Actions;
    int m_Valid;
    // Set on a widget by the group writing it: the only button of its
    // toolbar, the item of its navbar for the page being written.
    int m_SoleToolbarButton = 0;
    int m_ActiveNavbarItem = 0;

    // Working fields named by the operations that use them.
    int m_SelectedInAllFrames;
    int m_Visible;
    // Set while the definition's own preview movie is written: it is never
    // taken off that movie's stage, so its effect plays to the end.
    int m_PreviewMark = 0;
    // Read by a reader that pastes another document's objects; the first
    // paste that shares the definition takes it off.
    int m_PastedMark = 0;
    int m_UsedMark;
    int m_MaskShown;
    int m_Locked;
    int m_MaskedMark;
    void* m_DepthDialogItem;  // while set the depth dialog leaves the definition out
    int m_ChangeMark;
    int m_PartlySelected;
    int m_RotationCenterFound;
    int m_SavedShadow;
    int m_ListMark;  // the movie list it was last added to (kList...)
    int m_NestingDepth;
    int m_DefinitionMark;  // set by SetDefinitionMark of a selected, editable record

    int m_Level;

    int m_SwfDepth;
    int m_SavedShadowOffsetX;
    int m_SavedShadowOffsetY;
    int m_SavedShadowTransparency;
    int m_AppearanceCount;
    int m_SecondAppearanceCount;
    // Set by CountEffectFrames for definitions with an ending effect: frames
    // of it played so far, and frames that show it.
    int m_EffectFramesPlayed;
    int m_EffectFramesShown;
    int m_FilterFrameSpan;
    float m_RotationCenterX, m_RotationCenterY;
    float m_StageRotationCenterX, m_StageRotationCenterY;

    float m_Rx;
    float m_Ry;

    uint16_t m_ShadowCharacterId;
    uint32_t m_SavedShadowColor;

    CShapeParent* m_GroupDefinition;
    // The fill dialog's picture to go back to. It holds a use of the
    // picture (KeepSavedFillBitmap), so no purge or save deletes it while
    // the dialog may still revert to it.
    TCountedUse<CShapeBitmap> m_SavedFillBitmap;
    void KeepSavedFillBitmap(CShapeBitmap* bitmap);

protected:
    static int RemoveEffectAt(CTypedPtrArray<CEffect>& list, int index);
    static int DeleteIfAny(CTypedPtrArray<CEffect>& list);
};

// The record's name text: every "\r\r\n" and then every "\r\n" removed.
std::string StripRecordLineBreaks(std::string text);
