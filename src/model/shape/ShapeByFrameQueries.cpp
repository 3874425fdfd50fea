// The selection questions a command asks every record of a key frame.
#include "model/MainFrameState.h"
#include "model/holder/GlyphHolder.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/vertex/VertexByFrame.h"

namespace {

// The single-selection family: a match when one was already found answers
// false.
bool Single(bool match, int& found)
{
    // A record that doesn't match passes with true and leaves found alone, so only a second match
    // turns the answer to false. Starting from 0, the sequence match, no match, match answers
    // true, true, false, and found stays 1. The caller has to set found to 0 before the walk, or
    // the first match is already refused.
    if (!match)
        return true;
    if (found)
        return false;
    found = 1;
    return true;
}

}  // namespace

bool ShapeByFrame::HasNoSelectedTextOrSymbol() const
{
    // Tests IsSelected alone, so a selected text or symbol that isn't editable still answers false
    // here, while the editable-only questions below would pass over it.
    return !(IsSelected() && (IsText() || IsSymbol()));
}

// The two outputs are flags, not counts: two buttons and one other symbol leave both at 1. A
// selected record that isn't a symbol answers false, but flags set by earlier records stay set, so
// the answer has to be read along with them.
bool ShapeByFrame::ClassifySelectedSymbols(int& buttonFound, int& otherFound) const
{
    if (!IsSelectedAndEditable())
        return true;
    if (!IsSymbol())
        return false;
    (IsButton() ? buttonFound : otherFound) = 1;
    return true;
}

// Records outside the editable selection answer true, so these five hold for an empty selection
// too. A caller that needs at least one selected object has to ask that separately.
bool ShapeByFrame::AreSelectedAllButtons() const { return !IsSelectedAndEditable() || IsButton(); }
bool ShapeByFrame::AreSelectedAllSprites() const { return !IsSelectedAndEditable() || IsSprite(); }
bool ShapeByFrame::AreSelectedAllTexts() const { return !IsSelectedAndEditable() || IsText(); }
bool ShapeByFrame::AreSelectedAllTextFields() const { return !IsSelectedAndEditable() || IsTextField(); }
bool ShapeByFrame::HasNoSelectedTextField() const { return !IsSelectedAndEditable() || !IsTextField(); }

bool ShapeByFrame::CountSelectedWithGradient(int& count) const
{
    if (!IsSelectedAndEditable())
        return true;
    // A selected record without a gradient answers false and isn't counted, so count then holds
    // only the records that passed. If every record answers true and count is still 0, nothing
    // editable was selected.
    if (!GetGradient())
        return false;
    ++count;
    return true;
}

bool ShapeByFrame::CountSelectedWithFillBitmap(int& count) const
{
    if (!IsSelectedAndEditable())
        return true;
    if (!m_Shape || !m_Shape->GetFillBitmap())
        return false;
    ++count;
    return true;
}

bool ShapeByFrame::IsSingleSelectedSymbol(int& found) const { return Single(IsSelectedAndEditable() && IsSymbol(), found); }
bool ShapeByFrame::IsSingleSelectedGroup(int& found) const { return Single(IsSelectedAndEditable() && IsGroup(), found); }
bool ShapeByFrame::IsSingleSelection(int& found) const { return Single(IsSelectedAndEditable(), found); }
bool ShapeByFrame::IsSingleSelectedSprite(int& found) const { return Single(IsSelectedAndEditable() && IsSprite(), found); }
bool ShapeByFrame::IsSingleSelectedNonText(int& found) const { return Single(IsSelectedAndEditable() && IsNonText(), found); }
bool ShapeByFrame::IsSingleSelectedTextButton(int& found) const
{
    return Single(IsSelectedAndEditable() && IsText() && HasButtonStates(), found);
}

namespace {

// The main window keeps the first definition of the kind a walk meets.
bool Remember(bool match, CShapeParent* definition)
{
    if (!match)
        return true;
    CMainFrameState& main = GetMainFrameState();
    // Works like Single, but the state lives in the main frame and has to be null before a walk
    // starts. Only its presence is checked, so two selected records sharing one definition also
    // count as a second match.
    if (main.m_RememberedDefinition)
        return false;
    main.m_RememberedDefinition = definition;
    return true;
}

}  // namespace

bool ShapeByFrame::RememberSelectedButton() const { return Remember(IsSelectedAndEditable() && IsButton(), m_Shape); }
bool ShapeByFrame::RememberSelectedSprite() const { return Remember(IsSelectedAndEditable() && IsSprite(), m_Shape); }

// Here true means a hit, whereas in the single-selection family an unselected record answers true.
bool ShapeByFrame::IsAnySelected(int& found) const
{
    if (!IsSelectedAndEditable())
        return false;
    found = 1;
    return true;
}

CVertexParent* ShapeByFrame::GetSingleSelectedPointParent() const
{
    const CVertexByFrame* single = nullptr;
    for (int i = 0; i < GetVertexCount(); ++i)
        if (const CVertexByFrame* v = GetVertexAt(i); v && v->IsSelected()) {
            // A second selected point gives nullptr, just as no selected point does, so the caller
            // can't tell the two cases apart.
            if (single)
                return nullptr;
            single = v;
        }
    return single ? single->GetParent() : nullptr;
}

bool ShapeByFrame::GetSelectionKind(int& whole, int& points) const
{
    // Whole selection is tested first, so a record that is selected and also has selected points
    // reports only whole.
    if (IsSelected()) {
        whole = 1;
        return true;
    }
    if (HasSelectedPoints()) {
        points = 1;
        return true;
    }
    return false;
}

bool ShapeByFrame::UsesSound(int& found, const CSwfSound* sound) const
{
    if (!m_Shape || !sound)
        return false;
    // Looks at the definition's own three sounds only; unlike the bitmap and font questions, it
    // doesn't go into the held drawings.
    if (m_Shape->GetUpSound() != sound && m_Shape->GetOverSound() != sound && m_Shape->GetDownSound() != sound)
        return false;
    found = 1;
    return true;
}

namespace {

// The definition, or the drawing one of its holders shows (over state, down
// state, glyph), answers `uses`: a copied symbol takes along what its state
// drawings need.
template <class Uses>
bool DefinitionOrHeldDrawingUses(const CShapeParent* definition, Uses uses)
{
    if (!definition)
        return false;
    if (uses(*definition))
        return true;
    for (const CGlyphHolder* holder :
         {definition->GetOverStateHolder(), definition->GetDownStateHolder(), definition->GetGlyphHolder()}) {
        // Goes one level down: the held drawing's own definition is asked, but not the holders of
        // that definition. A missing holder, or one that shows nothing, is skipped.
        const ShapeByFrame* drawing = holder ? holder->GetCurrentShape() : nullptr;
        if (drawing && drawing->GetShape() && uses(*drawing->GetShape()))
            return true;
    }
    return false;
}

}  // namespace

bool ShapeByFrame::UsesBitmap(int& found, const CShapeBitmap* bitmap) const
{
    // Without the null test, a null bitmap would equal the null fill of a definition that has none
    // and report a use. The font question guards against the same thing.
    if (!bitmap ||
        !DefinitionOrHeldDrawingUses(m_Shape, [bitmap](const CShapeParent& d) { return d.GetFillBitmap() == bitmap; }))
        return false;
    found = 1;
    return true;
}

bool ShapeByFrame::UsesFont(int& found, const CShapeFont* font) const
{
    if (!font || !DefinitionOrHeldDrawingUses(m_Shape, [font](const CShapeParent& d) { return d.GetFont() == font; }))
        return false;
    found = 1;
    return true;
}

bool ShapeByFrame::UsesGlyphHolder(int& found, const CGlyphHolder* holder) const
{
    if (!m_Shape || !holder)
        return false;
    if (m_Shape->GetGlyphHolder() != holder && m_Shape->GetOverStateHolder() != holder &&
        m_Shape->GetDownStateHolder() != holder)
        return false;
    found = 1;
    return true;
}

bool ShapeByFrame::IsSelectedTextOfKind(int kind, int& found) const
{
    if (!IsSelectedAndEditable() || !IsText() || (kind != 1 && kind != 2))
        return false;
    found = 1;
    return true;
}

bool ShapeByFrame::GetHighestLevel(int& level) const
{
    // The comparison is strict, so true means level was raised. Starting at 3, records at levels
    // 5, 4 and 5 answer true, false, false and leave level at 5.
    if (!m_Shape || m_Shape->m_Level <= level)
        return false;
    level = m_Shape->m_Level;
    return true;
}

bool ShapeByFrame::MatchRotationCenter(float& x, float& y) const
{
    if (!IsSelectedAndEditable() || !m_Shape)
        return true;
    // The pair -1, -1 stands for no centre taken yet, so the caller starts with it. The first
    // selected record stores its centre, say 10, 20, and later ones must equal it exactly, with no
    // tolerance.
    if (x == -1.0f && y == -1.0f) {
        x = m_Shape->m_Rx;
        y = m_Shape->m_Ry;
        return true;
    }
    return x == m_Shape->m_Rx && y == m_Shape->m_Ry;
}

int ShapeByFrame::CountSelected(int& count) const
{
    // The return value speaks for this record alone, while count keeps the running total across
    // the walk.
    if (!IsSelectedAndEditable())
        return 0;
    ++count;
    return 1;
}
