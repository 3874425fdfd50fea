/*
 * Edits a record's fill, effects and selection state, largely through the definition that m_Shape
 * points to. The effect removals and the fill edits do nothing unless the record is selected and
 * editable, and a fill on a symbol goes to the drawing inside it. Selection can pass between
 * records through m_ChangeMark on the definition: one pass sets it with MarkDefinitionIfSelected,
 * and a later pass reads it with SelectMarkedShape. The int& parameters gather a result over many
 * calls, so the caller has to give them their starting value.
 */
#include <ostream>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/edit/GlobalChange.h"
#include "model/effect/Effect.h"
#include "model/effect/HeldEffect.h"
#include "model/gradient/Gradient.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/vertex/VertexByFrame.h"

namespace {

// Removes the first effect of `list` that `accepts`, through the
// definition's removal for that list.
template <class Accepts>
int RemoveFirst(CShapeParent& definition, CTypedPtrArray<CEffect>& list, int (CShapeParent::*remove)(int),
    Accepts accepts)
{
    // The index found here is handed to the removal unchanged, so `list` and `remove` must belong
    // to the same list. Returning straight after the removal means the shifted indices are never
    // walked. A null entry or one that is not a CEffect is stepped over but still counts in the
    // index.
    for (int i = 0; i < list.GetSize(); ++i) {
        const CEffect* effect = dynamic_cast<const CEffect*>(list.RawAt(i));
        if (!effect || !accepts(*effect))
            continue;
        (definition.*remove)(i);
        // The document counts as modified only when an effect was really removed.
        GetDocumentHost().SetModifiedFlag();
        return 1;
    }
    return 0;
}

// An effect kept as read knows its list; any other belongs where it is.
auto OfRole(HeldRole role)
{
    // The role is captured by value because the lambda is used after OfRole has returned.
    return [role](const CEffect& effect) {
        const auto* held = dynamic_cast<const CHeldEffect*>(&effect);
        return !held || held->Kind().role == role;
    };
}

}  // namespace

// List and Remove must name the same effect list, since the position found in one is removed
// through the other. Each generated method returns 1 after a removal and 0 when the record is
// refused or nothing matches.
#define REMOVE_EFFECT(Operation, List, Remove, Accepts)                                 \
    int ShapeByFrame::Operation()                                                       \
    {                                                                                   \
        if (!IsSelectedAndEditable() || !m_Shape)                                       \
            return 0;                                                                   \
        return RemoveFirst(*m_Shape, m_Shape->List, &CShapeParent::Remove, Accepts);    \
    }
#define OF_KIND(Test) [](const CEffect& e) { return e.Test(); }
// Six removals share m_Transitions, so the test alone decides which entry goes. With a fade-out at
// 0 and a fade-in at 1, RemoveFadeIn removes index 1.
REMOVE_EFFECT(RemoveFadeIn, m_Transitions, RemoveTransitionAt, OF_KIND(IsFadeIn))
REMOVE_EFFECT(RemoveFadeOut, m_Transitions, RemoveTransitionAt, OF_KIND(IsFadeOut))
REMOVE_EFFECT(RemoveExpand, m_Transitions, RemoveTransitionAt, OF_KIND(IsExpand))
REMOVE_EFFECT(RemoveShrink, m_Transitions, RemoveTransitionAt, OF_KIND(IsShrink))
REMOVE_EFFECT(RemoveZoomIn, m_Transitions, RemoveTransitionAt, OF_KIND(IsZoomIn))
REMOVE_EFFECT(RemoveZoomOut, m_Transitions, RemoveTransitionAt, OF_KIND(IsZoomOut))
REMOVE_EFFECT(RemoveSpin, m_SpinRotateEffects, RemoveSpinRotateEffectAt, OF_KIND(IsSpin))
REMOVE_EFFECT(RemoveRotate, m_SpinRotateEffects, RemoveSpinRotateEffectAt, OF_KIND(IsRotate))
REMOVE_EFFECT(RemoveMotionScriptEffect, m_MotionScriptEffects, RemoveMotionScriptEffectAt, OfRole(HeldRole::MotionScript))
REMOVE_EFFECT(Remove3dEffect, m_3dEffects, Remove3dEffectAt, OfRole(HeldRole::Effect3d))
REMOVE_EFFECT(RemoveFilterV8, m_FilterEffectsV8, RemoveFilterEffectV8At, OfRole(HeldRole::FilterV8))
REMOVE_EFFECT(RemoveFilterV10, m_FilterEffectsV10, RemoveFilterEffectV10At, OfRole(HeldRole::FilterV10))
REMOVE_EFFECT(RemoveCssEffect, m_CssEffects, RemoveCssEffectAt, OfRole(HeldRole::Css))
REMOVE_EFFECT(RemoveTextillateEffect, m_TextillateEffects, RemoveTextillateEffectAt, OfRole(HeldRole::Textillate))
#undef OF_KIND
#undef REMOVE_EFFECT

void ShapeByFrame::ApplyOwnGradient(const CGradient* gradient)
{
    if (RefusedKind() || !IsSelectedAndEditable() || !gradient)
        return;
    // No target means the edit was declined, and it must end here, before the bitmap or gradient
    // has been touched.
    ShapeByFrame* target = StyleTarget(true);
    if (!target)
        return;
    CShapeParent* definition = target->GetShape();
    // The bitmap belongs to the definition and the gradient to the record, so setting the one does
    // not clear the other.
    if (definition)
        definition->SetFillBitmap(nullptr);
    CGradient* copy = gradient->Clone().release();
    target->SetGradient(copy);
    // SetGradient may decline the copy. Reading the gradient back shows whether the target holds
    // it; if it does not, the copy is still owned here and has to be freed.
    if (target->GetGradient() != copy)
        delete copy;
    SetBodyTransparency(0);
    if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie(); movie && definition)
        movie->PropagateDefinitionChange(definition);
}

void ShapeByFrame::ApplyFillBitmap(CShapeBitmap* bitmap, float scaleX, float scaleY, float rotate0, float rotate1,
    float x, float y)
{
    if (RefusedKind() || !IsSelectedAndEditable() || !m_Shape)
        return;
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    const auto propagate = [movie](CShapeParent* definition) {
        if (movie && definition)
            movie->PropagateDefinitionChange(definition);
    };
    // The terms, and the offset from the top-left of the target's bounds.
    const auto place = [&](ShapeByFrame& target) {
        target.SetBsx(scaleX);
        target.SetBsy(scaleY);
        target.SetBco(rotate0);
        target.SetBsi(rotate1);
        float left = 0, top = 0, right = 0, bottom = 0;
        // The bounds are taken at zoom 1 from a zero origin, so the stored offset does not depend
        // on the view. With x = 10 and a left edge of -50, the stored value is -40.
        target.GetBounds(left, top, right, bottom, CPoint{}, 1.0f);
        target.SetFillBitmapX(x + left);
        target.SetFillBitmapY(y + top);
    };
    const int transparency = GetMainFrameState().m_Transparency;
    // A text record is filled directly, while any other goes on to the drawing that its symbol
    // holds.
    if (!IsNonText()) {
        if (!m_Shape->GetFillBitmap())
            propagate(m_Shape);
        m_Shape->SetFillBitmap(bitmap);
        place(*this);
        SetBodyTransparency(transparency);
        SetGradient(nullptr);
        return;
    }
    ShapeByFrame* drawing = GetSymbolDrawing();
    CShapeParent* drawn = drawing ? drawing->GetShape() : nullptr;
    if (!drawn)
        return;
    // Refilling with the same bitmap changes no instance's look: no question.
    if (drawn->GetFillBitmap() != bitmap && !StyleTarget(true))
        return;
    drawn->SetFillBitmap(bitmap);
    SetBodyTransparency(transparency);
    drawing->SetGradient(nullptr);
    if (!drawn->GetFillBitmap())
        propagate(m_Shape);
    place(*drawing);
}

CShapeParent* ShapeByFrame::PrepareGradientEdit(int& found)
{
    if (!m_Shape)
        return nullptr;
    // The marks are cleared before the tests, so a record that fails them does not leave a mark
    // from an earlier edit on its definition or holder.
    m_Shape->m_ChangeMark = 0;
    CGlyphHolder* holder = GetSymbolHolder();
    if (!holder)
        return nullptr;
    holder->m_EditMark = 0;
    if (!IsSelectedAndEditable() || (!GetGradient() && !m_Shape->GetFillBitmap()))
        return nullptr;
    m_Shape->m_ChangeMark = 1;
    // `found` is only raised here, so one hit survives later calls that find nothing.
    found = 1;
    return m_Shape;
}

void ShapeByFrame::DeselectWithBones(int keep)
{
    // The selection has to be read before Deselect clears it.
    const bool kept = keep && IsSelected();
    Deselect();
    if (kept && m_Shape)
        m_Shape->m_SelectedInAllFrames = 1;
    // The bones lose their selection whatever `keep` says.
    if (const CSkeleton* skeleton = GetSkeleton())
        for (int i = 0; i < skeleton->GetBoneCount(); ++i)
            if (ShapeByFrame* bone = skeleton->GetBoneAt(i))
                bone->Deselect();
}

void ShapeByFrame::DeselectOutline()
{
    if (!IsNonText()) {
        Deselect();
        return;
    }
    // A holder with its edit mark set keeps the selection of its drawing.
    CGlyphHolder* holder = GetSymbolHolder();
    if (holder && !holder->m_EditMark)
        if (ShapeByFrame* drawing = holder->GetCurrentShape())
            drawing->Deselect();
}

CShapeParent* ShapeByFrame::MarkDefinitionIfSelected()
{
    if (!IsSelected() || !m_Shape)
        return nullptr;
    // The mark sits on the definition, so SelectMarkedShape also selects other records that share
    // it, such as those in other frames.
    m_Shape->m_ChangeMark = 1;
    return m_Shape;
}

void ShapeByFrame::SelectMarkedShape()
{
    if (m_Shape && m_Shape->m_ChangeMark)
        Select();
}

void ShapeByFrame::PropagateSelection(CMainFrameState& mainFrame)
{
    if (!IsSelectedAndEditable())
        return;
    CGlobalSelectShape select(mainFrame, this);
    select.Execute();
}

void ShapeByFrame::HideDefinition(const CShapeParent* definition)
{
    // Definitions are compared by address, so a null argument matches a record that has no
    // definition.
    if (definition == m_Shape)
        SetShown(0);
}

void ShapeByFrame::ShowDefinition()
{
    SetShown(1);
}

void ShapeByFrame::FindDefinitionUse(const CShapeParent* definition, int& found) const
{
    if (definition == m_Shape && !found)
        found = 1;
}

// Keeps in `flag` whether an odd number of hits was met, and stops at the hit that turns 1 back to
// 0. Starting from 0, a selected first point gives 1 and a selected last point then gives 0. A
// closed shape has no ends and leaves the flag alone.
void ShapeByFrame::ToggleOpenShapeCount(int& flag) const
{
    if (IsClosed())
        return;
    // Answers whether the walk ends: a 1 turned back to 0.
    auto toggle = [&flag] {
        if (flag == 1) {
            flag = 0;
            return true;
        }
        flag = 1;
        return false;
    };
    if (IsSelectedAndEditable() && toggle())
        return;
    if (!GetMainFrameState().m_EndPointSwitch || !IsEditable())
        return;
    const int count = GetVertexCount();
    if (const CVertexByFrame* first = GetVertexAt(0); first && first->IsSelected() && toggle())
        return;
    // In a record with one point the first and the last are the same, so selecting it toggles
    // twice and leaves a starting 0 at 0.
    if (const CVertexByFrame* last = GetVertexAt(count - 1); last && last->IsSelected())
        toggle();
}

void ShapeByFrame::TraceVertexUse(std::ostream& out, int frame, const CVertexParent* vertexParent) const
{
    // Writes one line for each matching point, so a vertex definition used twice in the record is
    // listed twice.
    for (int i = 0; i < GetVertexCount(); ++i)
        if (const CVertexByFrame* vertex = GetVertexAt(i); vertex && vertex->GetParent() == vertexParent)
            out << "      ModFrame " << frame << " -- 1\n";
}

void ShapeByFrame::TraceShapeUse(std::ostream& out, int frame, const CShapeParent* definition, int buffer) const
{
    if (definition != m_Shape)
        return;
    // A buffered shape belongs to no listed frame, so `frame` is ignored for it.
    if (buffer)
        out << "      BufferShape  -- 1\n";
    else
        out << "      ModFrame " << frame << " -- 1\n";
}
