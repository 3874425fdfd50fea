/*
 * Carries out the editing commands and dialogs on a record, most of them after testing that it is
 * selected and editable. Style commands on a symbol are redirected by StyleTarget to the drawing
 * in its glyph holder, which its instances share; the holder's m_EditMark keeps a second instance
 * from repeating the change until one of the clearing methods lowers it. Flags and shadows go to
 * the definition instead. A dialog's apply method saves the old values while m_AppliedOnce is
 * zero, and its revert method puts them back, so apply has to come first.
 */
#include <memory>

#include "common/Notices.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/gradient/Gradient.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/DialogValues.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

namespace {

// Limits the index into m_TemplateSlots in ReplaceSwatchPair, while AddBodyColorToSwatches walks
// the container itself; the two sizes have to agree.
constexpr int kSwatchCount = 12;
// Positions inside one swatch. It holds two pairs of colour and transparency, equal when the
// swatch is added; ReplaceSwatchColor compares with pair A, ReplaceSwatchColor2 with pair B.
enum SwatchField { kUsed = 0, kTransparencyA = 1, kTransparencyB = 2, kColorA = 3, kColorB = 4 };

// The record takes `gradient` (null clears its own); kinds without a
// gradient of their own do not keep it.
void GiveGradient(ShapeByFrame& record, CGradient* gradient)
{
    record.SetGradient(gradient);
    // A record that does not report this pointer back has not kept it. The caller gives up
    // ownership either way.
    if (gradient && record.GetGradient() != gradient)
        delete gradient;
}

CGradient* CopyOf(const CGradient* gradient)
{
    // The caller owns the copy and must delete it or hand it to GiveGradient.
    return gradient ? gradient->Clone().release() : nullptr;
}

// Every record of the current movie that shows the definition places its
// bitmap fill afresh.
void PropagateDefinition(const CShapeParent* definition)
{
    if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie(); movie && definition)
        movie->PropagateDefinitionChange(definition);
}

void ClearFillBitmap(CShapeParent* definition)
{
    // Without an image there is nothing to take away, and the records keep
    // their fill placement: a preview taken back leaves the bytes as they were.
    if (!definition || !definition->GetFillBitmap())
        return;
    definition->SetFillBitmap(nullptr);
    PropagateDefinition(definition);
}

void ShowNoFillNoBorder()
{
    common::Tell(ModelString(IDS_NO_FILL_NO_BORDER));
}

// A selected, editable record's definition takes the change.
template <class Change>
int ChangeDefinition(ShapeByFrame& record, Change change)
{
    if (!record.IsSelectedAndEditable())
        return 0;
    change(*record.GetShape());
    // 1 says that the change was run, even if the definition already had the value.
    return 1;
}

// "$nm$" of a drawn record (a symbol answers 1 and keeps it); turning it on
// drops the border style.
int SetNmOfDrawing(ShapeByFrame& record, int value)
{
    if (!record.IsSelectedAndEditable())
        return 0;
    // A refused kind answers 1, as a symbol does below, with nothing changed; callers can't read 1
    // as proof of a change.
    if (const int refused = record.RefusedKind())
        return refused;
    if (record.IsSymbol())
        return 1;
    record.GetShape()->SetNm(value);
    if (value)
        record.SetBos(0.0f);
    return 1;
}

// The drawing an open or close command changes; null, with the record's
// answer in `answer`, when there is none to change.
ShapeByFrame* OutlineTarget(ShapeByFrame& record, int& answer)
{
    answer = 0;
    if (!record.IsSelectedAndEditable())
        return nullptr;
    if ((answer = record.RefusedKind()) != 0)
        return nullptr;
    // Opening and closing neither test nor set the holder's mark. If this yields null, `answer` is
    // still 0.
    return record.StyleTarget(false);
}

// The record a border command changes, or null; a shape keeps a fill or a
// border.
ShapeByFrame* BorderTarget(ShapeByFrame& record)
{
    if (!record.IsSelectedAndEditable() || record.RefusedKind())
        return nullptr;
    ShapeByFrame* target = record.StyleTarget(true);
    // The holder is already marked when this test fails, so a second instance of the same symbol
    // is skipped without a second notice.
    if (target && !target->HasFill() && GetMainFrameState().m_BorderThickness == 0) {
        ShowNoFillNoBorder();
        return nullptr;
    }
    return target;
}

// The record takes the new pair when it shows the swatch's pair.
int ReplaceSwatchPair(ShapeByFrame& record, int index, int colorField, int transparencyField, uint32_t color,
    int transparency)
{
    if (index < 0 || index >= kSwatchCount)
        return 0;
    const auto& swatch = GetDocumentHost().m_TemplateSlots[index];
    // Colour and transparency must both match. The swatch itself keeps its old pair here, so
    // further records can still be compared with it.
    if (static_cast<int>(record.GetBodyColor()) != swatch[colorField]
        || record.GetBodyTransparency() != swatch[transparencyField])
        return 0;
    record.SetBodyColor(color);
    record.SetBodyTransparency(transparency);
    return 1;
}

}  // namespace

// ---- The instance question and the drawing a command changes ----

bool ShapeByFrame::ConfirmChangeAllInstances()
{
    CMainFrameState& main = GetMainFrameState();
    // A zero answer counts as a "no" already given, so m_ChangeAllAnswer must be non-zero
    // beforehand for the question to appear at all.
    if (!main.m_ChangeAllAnswer)
        return false;
    // Asked once; after that the stored answer holds for the following records until the flags are
    // set back. While a symbol is being edited the question is left out.
    if (!main.m_ChangeAllAsked && main.m_AskChangeAllInstances && !main.m_EditedSymbol) {
        main.m_ChangeAllAsked = 1;
        main.m_ChangeAllAnswer = main.AskUser(ModelString(IDS_CHANGE_ALL_INSTANCES)) ? 1 : 0;
    }
    return main.m_ChangeAllAnswer != 0;
}

int ShapeByFrame::PercentToTransparency(int percent)
{
    // Adding 0.5 before the cast rounds to nearest: 50 percent is 127.5 and becomes 128, 100
    // percent becomes 255. The result lies in 0 to 255 just for percentages from 0 to 100.
    return static_cast<int>(static_cast<double>(percent) * 255.0 / 100.0 + 0.5);
}

int ShapeByFrame::RefusedKind() const
{
    // An int rather than a bool, because several commands return it directly as their own answer.
    return IsSwf() || IsFlvSprite() || IsGifSprite() || IsImported3DSprite() || IsSprite() || IsComponent() ? 1 : 0;
}

CGlyphHolder* ShapeByFrame::GetSymbolHolder() const
{
    // Null both for a record that fails IsNonText and for one without a definition; the mark
    // methods below rely on this as their test for having a holder.
    return IsNonText() && m_Shape ? m_Shape->GetGlyphHolder() : nullptr;
}

ShapeByFrame* ShapeByFrame::GetSymbolDrawing() const
{
    const CGlyphHolder* holder = GetSymbolHolder();
    return holder ? holder->GetCurrentShape() : nullptr;
}

ShapeByFrame* ShapeByFrame::StyleTarget(bool useMark)
{
    // Such a record is its own target: no question is asked and no mark is set.
    if (!IsNonText())
        return this;
    if (!ConfirmChangeAllInstances())
        return nullptr;
    CGlyphHolder* holder = GetSymbolHolder();
    ShapeByFrame* drawing = holder ? holder->GetCurrentShape() : nullptr;
    if (!drawing)
        return nullptr;
    if (useMark) {
        // Another instance already changed the shared drawing.
        if (holder->m_EditMark)
            return nullptr;
        // With two selected instances of one symbol, the first sets the mark and gets the drawing,
        // the second gets null. The mark outlives the command, so it must be cleared before the
        // next one.
        holder->m_EditMark = 1;
    }
    return drawing;
}

// ---- Colours and swatches ----

int ShapeByFrame::AddBodyColorToSwatches()
{
    auto& swatches = GetDocumentHost().m_TemplateSlots;
    const int color = static_cast<int>(m_BodyColor);
    // Slots fill from the front, so the first unused one ends the search: an equal pair would have
    // been met before it. When all slots are taken by other pairs, nothing is added and the answer
    // is 0.
    for (auto& swatch : swatches) {
        if (!swatch[kUsed]) {
            swatch[kUsed] = 1;
            swatch[kTransparencyA] = swatch[kTransparencyB] = m_BodyTransparency;
            swatch[kColorA] = swatch[kColorB] = color;
            return 1;
        }
        if (swatch[kColorA] == color && swatch[kTransparencyA] == m_BodyTransparency)
            return 0;
    }
    return 0;
}

ShapeByFrame* ShapeByFrame::InvertBodyColor()
{
    // The mask keeps the inversion to the low 24 bits: 0x00FF8000 becomes 0x00007FFF. Without it
    // the top byte would turn to 0xFF.
    SetBodyColor(~m_BodyColor & 0x00FFFFFFu);
    return this;
}

int ShapeByFrame::ReplaceSwatchColor(int index, uint32_t color, int transparency)
{
    return ReplaceSwatchPair(*this, index, kColorA, kTransparencyA, color, transparency);
}

int ShapeByFrame::ReplaceSwatchColor2(int index, uint32_t color, int transparency)
{
    return ReplaceSwatchPair(*this, index, kColorB, kTransparencyB, color, transparency);
}

// ---- Definition flags from the selection ----

int ShapeByFrame::OpenSelected()
{
    int answer = 0;
    ShapeByFrame* target = OutlineTarget(*this, answer);
    if (!target)
        return answer;
    target->OpenShape();
    return 1;
}

int ShapeByFrame::CloseSelected()
{
    int answer = 0;
    ShapeByFrame* target = OutlineTarget(*this, answer);
    if (!target)
        return answer;
    // An outline of two points or fewer is not closed and keeps its border style.
    if (target->GetVertexCount() <= 2)
        return IsEditable() ? 1 : 0;
    target->CloseShape();
    target->SetBos(0.0f);
    return 1;
}

int ShapeByFrame::ClearNmOnSelected()
{
    return SetNmOfDrawing(*this, 0);
}

int ShapeByFrame::SetNmOnSelected()
{
    return SetNmOfDrawing(*this, 1);
}

int ShapeByFrame::MakeMask()
{
    if (!IsSelectedAndEditable())
        return 0;
    if (IsSwf() || IsComponent())
        return 1;
    // A record under a mask can't become a mask itself.
    if (IsMasked())
        return 0;
    m_Shape->SetIsMask(1);
    // Depth 1 lets the mask reach one layer below it, as CountMaskLayer stops counting at the
    // depth.
    m_Shape->SetMaskDepth(1);
    // The shadow setting is lost here; Unmask does not bring it back.
    m_Shape->SetShadow(false);
    return 1;
}

int ShapeByFrame::Unmask()
{
    return ChangeDefinition(*this, [](CShapeParent& d) {
        d.SetIsMask(0);
        // -1 is the depth of a definition that is no mask; SetMaskIfInRange writes the same value.
        d.SetMaskDepth(-1);
    });
}

int ShapeByFrame::SetSymbolFlagOn()
{
    return ChangeDefinition(*this, [](CShapeParent& d) { d.SetSymbolFlag(1); });
}

int ShapeByFrame::SetSymbolFlagOff()
{
    return ChangeDefinition(*this, [](CShapeParent& d) { d.SetSymbolFlag(0); });
}

// Each use below defines one method that passes its int to the named setter through
// ChangeDefinition. The value lands on the definition, so the other records showing it are
// affected too.
#define SET_ON_SELECTED(Operation, Setter)                                                  \
    int ShapeByFrame::Operation(int value)                                                  \
    {                                                                                       \
        return ChangeDefinition(*this, [value](CShapeParent& d) { d.Setter(value); });      \
    }
SET_ON_SELECTED(SetMaskDepthOnSelected, SetMaskDepth)
SET_ON_SELECTED(SetReadOnlyOnSelected, SetReadOnly)
SET_ON_SELECTED(SetXsOnSelected, SetTextFieldXs)
SET_ON_SELECTED(SetWordWrapOnSelected, SetWordWrap)
SET_ON_SELECTED(SetHtmlOnSelected, SetHtml)
SET_ON_SELECTED(SetBorderOnSelected, SetBorder)
SET_ON_SELECTED(SetPasswordOnSelected, SetPassword)
SET_ON_SELECTED(SetScrollBarOnSelected, SetScrollBar)
SET_ON_SELECTED(SetBlendModeOnSelected, SetBlendMode)
#undef SET_ON_SELECTED

int ShapeByFrame::SetMultilineOnSelected(int value)
{
    return ChangeDefinition(*this, [value](CShapeParent& d) {
        d.SetMultiline(value);
        // Password and multiline exclude each other. Scroll bar, word wrap and HTML go with
        // multiline; they are cleared with it and not restored when it is turned on again.
        if (value) {
            d.SetPassword(0);
        } else {
            d.SetScrollBar(0);
            d.SetWordWrap(0);
            d.SetHtml(0);
        }
    });
}

int ShapeByFrame::ToggleButton()
{
    if (!IsSelectedAndEditable() || !IsSymbol())
        return 0;
    // Turning a button back skips the test for button state editing, and effects deleted on the
    // way in stay deleted.
    if (IsButton()) {
        SetLegacyButton(0);
        return 1;
    }
    // Tested before anything is written, so a refusal leaves both the record and its effects as
    // they were.
    if (GetMainFrameState().m_EditingButtonState) {
        common::Tell(ModelString(IDS_BUTTON_IN_BUTTON_STATE));
        return 0;
    }
    SetLegacyButton(1);
    m_Shape->DeleteMotionScriptEffectsIfAny();
    m_Shape->Delete3dEffectsIfAny();
    return 1;
}

// ---- The holder's marks ----

int ShapeByFrame::ClearHolderStyleMarkFound(int& found)
{
    CGlyphHolder* holder = GetSymbolHolder();
    if (!holder)
        return 0;
    holder->m_EditMark = 0;
    // Raised but never lowered here, so the caller clears it before going through the records.
    found = 1;
    return 1;
}

void ShapeByFrame::ClearHolderStyleMark()
{
    if (CGlyphHolder* holder = GetSymbolHolder())
        holder->m_EditMark = 0;
}

int ShapeByFrame::ClearHolderPointMark()
{
    CGlyphHolder* holder = GetSymbolHolder();
    if (!holder)
        return 0;
    holder->m_PointMark = 0;
    return 1;
}

int ShapeByFrame::EndHolderPointEdit()
{
    CGlyphHolder* holder = GetSymbolHolder();
    if (!holder)
        return 0;
    holder->m_PointMark = 0;
    // Ending the edit also clears the record's own flag, which ClearHolderPointMark leaves
    // standing.
    m_SymbolPointEditing = 0;
    return 1;
}

int ShapeByFrame::ClearSelectedHolderStyleMark()
{
    CGlyphHolder* holder = GetSymbolHolder();
    // Unlike the clearing methods above, this leaves the mark alone for a record that is not
    // selected and editable.
    if (!holder || !IsSelectedAndEditable())
        return 0;
    holder->m_EditMark = 0;
    return 1;
}

int ShapeByFrame::MarkHolderWithSelectedPoints()
{
    CGlyphHolder* holder = GetSymbolHolder();
    const ShapeByFrame* drawing = holder ? holder->GetCurrentShape() : nullptr;
    if (!drawing)
        return 0;
    // The mark is only ever raised here: without selected points an existing mark stays, and the
    // answer is 1 all the same.
    if (drawing->HasSelectedPoints())
        holder->m_EditMark = 1;
    return 1;
}

CModifiedGlyph* ShapeByFrame::FindModifiedGlyph(const std::string& key) const
{
    const CGlyphHolder* holder = GetSymbolHolder();
    if (!holder)
        return nullptr;
    // Empty entries are passed over, and if two states share the name the first one is returned.
    for (int i = 0; i < holder->GetStateCount(); ++i)
        if (CModifiedGlyph* state = holder->GetStateAt(i); state && state->GetName() == key)
            return state;
    return nullptr;
}

// ---- Border and fill ----

void ShapeByFrame::ApplyBorderColor()
{
    if (!IsSelectedAndEditable() || RefusedKind())
        return;
    ShapeByFrame* target = StyleTarget(true);
    if (!target)
        return;
    const CMainFrameState& main = GetMainFrameState();
    // The colour is kept in two places, the outline and m_BorderColor, and both have to be written
    // together.
    target->SetOutlineColor(main.m_BorderColor);
    target->m_BorderColor = main.m_BorderColor;
    target->m_BorderTransparency = main.m_BorderTransparency;
}

void ShapeByFrame::ApplyBorder()
{
    if (ShapeByFrame* target = BorderTarget(*this)) {
        const CMainFrameState& main = GetMainFrameState();
        // BorderChange compares both copies of the thickness with the main frame's, so writing one
        // alone would make it report a pending change.
        target->SetOutlineThickness(main.m_BorderThickness);
        target->m_BorderThickness = main.m_BorderThickness;
        target->SetSu(main.m_BorderScale);
    }
}

void ShapeByFrame::ApplyBorderStyle()
{
    // A style change passes the same test as a thickness change: with an unfilled target and a
    // main frame thickness of 0 it ends in the notice.
    if (ShapeByFrame* target = BorderTarget(*this)) {
        const CMainFrameState& main = GetMainFrameState();
        target->SetBos(main.m_BorderStyle);
        target->SetT2(main.m_BorderT2);
    }
}

int ShapeByFrame::FillOn()
{
    // The kind is tested before the selection, so a refused kind answers 1 even when it is not
    // selected.
    if (const int refused = RefusedKind())
        return refused;
    if (!IsSelectedAndEditable())
        return 0;
    ShapeByFrame* target = StyleTarget(true);
    if (!target)
        return 0;
    target->SetFilled();
    return 1;
}

int ShapeByFrame::FillOff()
{
    if (const int refused = RefusedKind())
        return refused;
    if (!IsSelectedAndEditable())
        return 0;
    ShapeByFrame* target = StyleTarget(true);
    if (!target)
        return 0;
    // Taking the fill from a drawing with no outline would leave nothing visible. A target that is
    // itself a symbol is exempt from this.
    if (!target->IsSymbol() && target->GetOutlineThickness() == 0) {
        ShowNoFillNoBorder();
        return 0;
    }
    target->SetUnfilled();
    return 1;
}

namespace {

// The record a fill or border command would change, asking nothing; null
// when none would.
const ShapeByFrame* StyleTargetOf(const ShapeByFrame& record)
{
    if (!record.IsSelectedAndEditable() || record.RefusedKind())
        return nullptr;
    return record.IsNonText() ? record.GetSymbolDrawing() : &record;
}

}  // namespace

// Foretells FillOn and FillOff without changing anything: 0 for no change, 1 for a change, -1
// where FillOff would show its notice. A filled drawing with thickness 0 gives -1 when `fill` is
// false.
int ShapeByFrame::FillChange(bool fill) const
{
    const ShapeByFrame* target = StyleTargetOf(*this);
    if (!target || target->HasFill() == fill)
        return 0;
    return fill || target->IsSymbol() || target->GetOutlineThickness() != 0 ? 1 : -1;
}

int ShapeByFrame::BorderChange() const
{
    const ShapeByFrame* target = StyleTargetOf(*this);
    if (!target)
        return 0;
    const CMainFrameState& main = GetMainFrameState();
    // The same condition under which BorderTarget shows its notice and gives up.
    if (!target->HasFill() && main.m_BorderThickness == 0)
        return -1;
    return target->GetOutlineThickness() != main.m_BorderThickness
                   || target->m_BorderThickness != main.m_BorderThickness || target->GetSu() != main.m_BorderScale
               ? 1
               : 0;
}

// ---- Dialogs that apply often and revert once ----

int ShapeByFrame::ApplyFillDialog(const CFillDialogValues& dialog, int& textTarget)
{
    if (!IsSelectedAndEditable())
        return 0;
    ShapeByFrame* target = this;
    // The dialog reaches the symbol's drawing directly, with no question and no holder mark, since
    // it may be applied many times in a row. Without a drawing the record itself is the target.
    if (ShapeByFrame* drawing = GetSymbolDrawing())
        target = drawing;
    CShapeParent* definition = target->GetShape();
    // Saved on the first apply alone; a later save would store the dialog's own values and leave
    // nothing to revert to. Body colour is saved on the record, gradient and bitmap placement on
    // the target.
    if (!dialog.m_AppliedOnce) {
        m_SavedTransparency = m_BodyTransparency;
        m_SavedColor = m_BodyColor;
        if (definition)
            definition->KeepSavedFillBitmap(definition->GetFillBitmap());
        // The target owns its saved gradient, so one left from an earlier dialog is freed first. A
        // copy is stored because the live gradient is replaced below.
        delete target->m_SavedGradient;
        target->m_SavedGradient = CopyOf(target->GetGradient());
        target->SetSavedBitmapScaleX(target->GetBsx());
        target->SetSavedBitmapScaleY(target->GetBsy());
        target->SetSavedBitmapSkew0(target->GetBco());
        target->SetSavedBitmapSkew1(target->GetBsi());
        target->SetSavedBitmapX(target->GetFillBitmapX());
        target->SetSavedBitmapY(target->GetFillBitmapY());
    }
    const int transparency = PercentToTransparency(dialog.m_TransparencyPercent);
    switch (dialog.m_FillMode) {
    case 0:
        // The plain colour goes to the selected record, not to the drawing inside a symbol; bitmap
        // and gradient are taken from the target so that they do not cover it.
        SetBodyColor(dialog.m_Color);
        SetBodyTransparency(transparency);
        ClearFillBitmap(definition);
        GiveGradient(*target, nullptr);
        break;
    case 1: {
        if (target->IsText())
            textTarget = 1;
        ClearFillBitmap(definition);
        auto gradient = std::make_unique<CGradient>();
        gradient->m_Linear = dialog.m_Radial ? 0 : 1;
        for (const CFillDialogMarker& marker : dialog.m_Markers) {
            auto band = std::make_unique<CGradientBand>();
            band->m_Position = marker.m_Position;
            band->m_Color = marker.m_Color;
            band->m_Transparency = marker.m_Transparency;
            gradient->AddBand(std::move(band));
        }
        gradient->m_ScaleX = dialog.m_GradientMatrix[0];
        gradient->m_ScaleY = dialog.m_GradientMatrix[1];
        gradient->m_RotateSkew0 = dialog.m_GradientMatrix[2];
        gradient->m_RotateSkew1 = dialog.m_GradientMatrix[3];
        gradient->m_CenterX = dialog.m_GradientMatrix[4];
        gradient->m_CenterY = dialog.m_GradientMatrix[5];
        // From here on GiveGradient decides whether the target keeps the gradient or it is
        // deleted.
        GiveGradient(*target, gradient.release());
        break;
    }
    case 2: {
        // An empty file name, or a bitmap not found below, leaves the fill as it was, yet the
        // method answers 1.
        if (dialog.m_BitmapFile.empty())
            break;
        if (target->IsText())
            textTarget = 1;
        CShapeBitmap* bitmap = GetDocumentHost().FindBitmapForFile(dialog.m_BitmapFile);
        if (!bitmap || !definition)
            break;
        // The first image makes the movie place the fill of the definition's records afresh. This
        // comes before the dialog's matrix and position are written to the target, which therefore
        // stand.
        if (!definition->GetFillBitmap())
            PropagateDefinition(definition);
        definition->SetFillBitmap(bitmap);
        target->SetBsx(dialog.m_BitmapMatrix[0]);
        target->SetBsy(dialog.m_BitmapMatrix[1]);
        target->SetBco(dialog.m_BitmapMatrix[2]);
        target->SetBsi(dialog.m_BitmapMatrix[3]);
        float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
        if (IsVectorShape())
            target->GetBounds(left, top, right, bottom, CPoint{}, 1.0f);
        // For a vector shape the dialog's position counts from the top left of the target's
        // bounds: 10 with a left edge at 120 is stored as 130. For other records the offset is 0.
        target->SetFillBitmapX(dialog.m_BitmapX + left);
        target->SetFillBitmapY(dialog.m_BitmapY + top);
        GiveGradient(*target, nullptr);
        target->SetBodyTransparency(transparency);
        break;
    }
    default:
        break;
    }
    return 1;
}

int ShapeByFrame::RevertFillDialog()
{
    if (!IsSelectedAndEditable())
        return 0;
    ShapeByFrame* target = this;
    if (ShapeByFrame* drawing = GetSymbolDrawing())
        target = drawing;
    CShapeParent* definition = target->GetShape();
    SetBodyColor(m_SavedColor);
    SetBodyTransparency(m_SavedTransparency);
    if (definition) {
        // The image is put back first, because the test further down asks for it before restoring
        // the placement.
        definition->SetFillBitmap(definition->m_SavedFillBitmap);
        definition->KeepSavedFillBitmap(nullptr);
    }
    if (target->m_SavedGradient) {
        // GiveGradient takes ownership of what it gets, so it is given a copy and the saved one is
        // freed here.
        GiveGradient(*target, CopyOf(target->m_SavedGradient));
        delete target->m_SavedGradient;
        target->m_SavedGradient = nullptr;
    } else {
        GiveGradient(*target, nullptr);
    }
    // Without an image the saved placement has no use and is left unread.
    if (definition && definition->GetFillBitmap()) {
        target->SetBsx(target->GetSavedBitmapScaleX());
        target->SetBsy(target->GetSavedBitmapScaleY());
        target->SetBco(target->GetSavedBitmapSkew0());
        target->SetBsi(target->GetSavedBitmapSkew1());
        target->SetFillBitmapX(target->GetSavedBitmapX());
        target->SetFillBitmapY(target->GetSavedBitmapY());
    }
    return 1;
}

int ShapeByFrame::ApplyShadowDialog(const CShadowDialogValues& dialog)
{
    if (!IsSelectedAndEditable())
        return 0;
    // Shadow values and their saved counterparts live on the definition, so records sharing it
    // share one saved state.
    CShapeParent& d = *m_Shape;
    if (!dialog.m_AppliedOnce) {
        d.m_SavedShadow = HasDropShadow() ? 1 : 0;
        d.m_SavedShadowTransparency = d.GetShadowTransparency();
        d.m_SavedShadowOffsetX = d.GetShadowOffsetX();
        d.m_SavedShadowOffsetY = d.GetShadowOffsetY();
        d.m_SavedShadowColor = d.GetShadowColor();
    }
    int dx = 0;
    int dy = 0;
    // The direction gives the signs of the two distances: 5 and 3 become (5, 3), (-5, 3), (-5, -3)
    // and (5, -3) for 0 to 3. Another value gives no offset.
    switch (dialog.m_Direction) {
    case 0: dx = dialog.m_DistanceX; dy = dialog.m_DistanceY; break;
    case 1: dx = -dialog.m_DistanceX; dy = dialog.m_DistanceY; break;
    case 2: dx = -dialog.m_DistanceX; dy = -dialog.m_DistanceY; break;
    case 3: dx = dialog.m_DistanceX; dy = -dialog.m_DistanceY; break;
    default: break;
    }
    d.SetShadow(dialog.m_On != 0);
    d.SetShadowOffsetX(dx);
    d.SetShadowOffsetY(dy);
    d.SetShadowColor(dialog.m_Color);
    d.SetShadowTransparency(PercentToTransparency(dialog.m_TransparencyPercent));
    return 1;
}

int ShapeByFrame::RevertShadowDialog()
{
    if (!IsSelectedAndEditable())
        return 0;
    CShapeParent& d = *m_Shape;
    d.SetShadow(d.m_SavedShadow != 0);
    d.SetShadowOffsetX(d.m_SavedShadowOffsetX);
    d.SetShadowOffsetY(d.m_SavedShadowOffsetY);
    d.SetShadowColor(d.m_SavedShadowColor);
    d.SetShadowTransparency(d.m_SavedShadowTransparency);
    return 1;
}

int ShapeByFrame::ApplyBorderDialog(const CBorderDialogValues& dialog)
{
    if (!IsSelectedAndEditable())
        return 0;
    // Unlike the fill dialog, this does not fall back to the record when a symbol has no drawing;
    // it answers 0.
    ShapeByFrame* target = IsNonText() ? GetSymbolDrawing() : this;
    if (!target)
        return 0;
    if (!dialog.m_AppliedOnce) {
        // These are the same two fields the fill dialog uses for the body colour, so on one record
        // the two dialogs must not be open between apply and revert at the same time.
        target->m_SavedTransparency = target->GetOutlineTransparency();
        target->m_SavedColor = target->GetOutlineColor();
    }
    target->SetOutlineColor(dialog.m_Color);
    target->m_BorderTransparency = PercentToTransparency(dialog.m_TransparencyPercent);
    return 1;
}

int ShapeByFrame::RevertBorderDialog()
{
    if (!IsSelectedAndEditable())
        return 0;
    ShapeByFrame* target = IsNonText() ? GetSymbolDrawing() : this;
    if (!target)
        return 0;
    target->SetOutlineColor(target->m_SavedColor);
    target->m_BorderTransparency = target->m_SavedTransparency;
    return 1;
}

int ShapeByFrame::RemoveDropShadow()
{
    // A record without a shadow answers 0 before the document is marked as modified.
    if (!IsSelectedAndEditable() || !HasDropShadow())
        return 0;
    m_Shape->SetShadow(false);
    GetDocumentHost().SetModifiedFlag();
    return 1;
}
