#include <ostream>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/edit/GlobalChange.h"
#include "model/effect/Effect.h"
#include "model/gradient/Gradient.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/vertex/VertexByFrame.h"

namespace {

// Removes the first effect of `list` that `is` accepts.
template <class Is>
int RemoveFirst(CShapeParent& definition, CTypedPtrArray<CEffect>& list, bool spinList, Is is)
{
    for (int i = 0; i < list.GetSize(); ++i) {
        const CEffect* effect = dynamic_cast<const CEffect*>(list.RawAt(i));
        if (!effect || !is(*effect))
            continue;
        if (spinList)
            definition.RemoveSpinRotateEffectAt(i);
        else
            definition.RemoveTransitionAt(i);
        GetDocumentHost().SetModifiedFlag();
        return 1;
    }
    return 0;
}

}  // namespace

#define REMOVE_EFFECT(Operation, List, Spin, Test)                                                     \
    int ShapeByFrame::Operation()                                                                      \
    {                                                                                                  \
        if (!IsSelectedAndEditable())                                                                  \
            return 0;                                                                                  \
        return RemoveFirst(*m_Shape, m_Shape->List, Spin, [](const CEffect& e) { return e.Test(); }); \
    }
REMOVE_EFFECT(RemoveFadeIn, m_Transitions, false, IsFadeIn)
REMOVE_EFFECT(RemoveFadeOut, m_Transitions, false, IsFadeOut)
REMOVE_EFFECT(RemoveExpand, m_Transitions, false, IsExpand)
REMOVE_EFFECT(RemoveShrink, m_Transitions, false, IsShrink)
REMOVE_EFFECT(RemoveZoomIn, m_Transitions, false, IsZoomIn)
REMOVE_EFFECT(RemoveZoomOut, m_Transitions, false, IsZoomOut)
REMOVE_EFFECT(RemoveSpin, m_SpinRotateEffects, true, IsSpin)
REMOVE_EFFECT(RemoveRotate, m_SpinRotateEffects, true, IsRotate)
#undef REMOVE_EFFECT

void ShapeByFrame::ApplyOwnGradient(const CGradient* gradient)
{
    if (RefusedKind() || !IsSelectedAndEditable() || !gradient)
        return;
    ShapeByFrame* target = StyleTarget(true);
    if (!target)
        return;
    CShapeParent* definition = target->GetShape();
    if (definition)
        definition->SetFillBitmap(nullptr);
    CGradient* copy = gradient->Clone().release();
    target->SetGradient(copy);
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
        target.GetBounds(left, top, right, bottom, CPoint{}, 1.0f);
        target.SetFillBitmapX(x + left);
        target.SetFillBitmapY(y + top);
    };
    const int transparency = GetMainFrameState().m_Transparency;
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
    m_Shape->m_ChangeMark = 0;
    CGlyphHolder* holder = GetSymbolHolder();
    if (!holder)
        return nullptr;
    holder->m_EditMark = 0;
    if (!IsSelectedAndEditable() || (!GetGradient() && !m_Shape->GetFillBitmap()))
        return nullptr;
    m_Shape->m_ChangeMark = 1;
    found = 1;
    return m_Shape;
}

void ShapeByFrame::DeselectWithBones(int keep)
{
    const bool kept = keep && IsSelected();
    Deselect();
    if (kept && m_Shape)
        m_Shape->m_SelectedInAllFrames = 1;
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
    CGlyphHolder* holder = GetSymbolHolder();
    if (holder && !holder->m_EditMark)
        if (ShapeByFrame* drawing = holder->GetCurrentShape())
            drawing->Deselect();
}

CShapeParent* ShapeByFrame::MarkDefinitionIfSelected()
{
    if (!IsSelected() || !m_Shape)
        return nullptr;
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
    if (const CVertexByFrame* last = GetVertexAt(count - 1); last && last->IsSelected())
        toggle();
}

void ShapeByFrame::TraceVertexUse(std::ostream& out, int frame, const CVertexParent* vertexParent) const
{
    for (int i = 0; i < GetVertexCount(); ++i)
        if (const CVertexByFrame* vertex = GetVertexAt(i); vertex && vertex->GetParent() == vertexParent)
            out << "      ModFrame " << frame << " -- 1\n";
}

void ShapeByFrame::TraceShapeUse(std::ostream& out, int frame, const CShapeParent* definition, int buffer) const
{
    if (definition != m_Shape)
        return;
    if (buffer)
        out << "      BufferShape  -- 1\n";
    else
        out << "      ModFrame " << frame << " -- 1\n";
}
