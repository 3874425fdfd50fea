#include "model/movie/ModifiedFrame.h"

#include "model/ModelStrings.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/bones/SharedJoint.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/vertex/VertexByFrame.h"

common::CompactString CModifiedFrame::InitialLabel()
{
    thread_local common::CompactString shared;
    std::string text = ModelString(IDS_INITIAL_EMPTY_MOD);
    if (shared.str() != text)
        shared = std::move(text);
    return shared;
}

CModifiedFrame::~CModifiedFrame()
{
    if (m_OwnsShapes)
        m_Shapes.DeleteAll();
    else
        m_Shapes.RemoveAll();
}

void CModifiedFrame::CopyShapesInto(CModifiedFrame& target) const
{
    target.m_Shapes.SetSize(m_Shapes.GetSize());
    for (int i = 0; i < m_Shapes.GetSize(); ++i) {
        ShapeByFrame* record = m_Shapes.GetAt(i);
        target.m_Shapes.SetAt(i, record ? record->Clone() : nullptr);
    }
}

namespace {

bool Shows(const CModifiedFrame& state, const CShapeParent* definition)
{
    for (int i = 0; i < state.m_Shapes.GetSize(); ++i) {
        ShapeByFrame* record = state.m_Shapes.GetAt(i);
        if (record && record->FindByShape(definition))
            return true;
    }
    return false;
}

}  // namespace

void CModifiedFrame::MergeSelectedInto(CModifiedFrame& target) const
{
    for (int i = 0; i < m_Shapes.GetSize(); ++i) {
        ShapeByFrame* record = m_Shapes.GetAt(i);
        if (!record || !record->IsSelected() || !record->IsEditable() || Shows(target, record->GetShape()))
            continue;
        ShapeByFrame* clone = record->Clone();
        if (!clone)
            continue;
        int level = record->GetLevel();
        int at = -1;
        for (int j = 0; j < target.m_Shapes.GetSize(); ++j) {
            ShapeByFrame* other = target.m_Shapes.GetAt(j);
            if (other && other->GetLevel() > level) {
                at = j;
                break;
            }
        }
        if (at < 0)
            target.m_Shapes.Add(clone);
        else
            target.m_Shapes.InsertAt(at, clone);
    }
}

CModifiedBonesFrame::~CModifiedBonesFrame()
{
    m_Joints.DeleteAll();
}

void CModifiedBonesFrame::AddJoint(CSharedJoint* joint)
{
    m_Joints.Add(joint);
}

CSharedJoint* CModifiedBonesFrame::GetJointAt(int index) const
{
    return m_Joints.GetAt(index);
}

void CModifiedBonesFrame::RemoveJointAt(int index)
{
    CSharedJoint* joint = m_Joints.GetAt(index);
    m_Joints.RemoveAt(index);
    delete joint;
}

namespace {

// The copy's point of the same vertex definition (copies share them); the
// record's own answer first.
CVertexByFrame* PointOfSameParent(const ShapeByFrame& record, const CVertexByFrame* vertex)
{
    if (CVertexByFrame* own = record.GetPointOfSameParent(vertex))
        return own;
    const CVertexParent* parent = vertex ? vertex->GetParent() : nullptr;
    for (int k = 0; parent && k < record.GetVertexCount(); ++k)
        if (CVertexByFrame* v = record.GetVertexAt(k); v && v->GetParent() == parent)
            return v;
    return nullptr;
}

}  // namespace

void CModifiedBonesFrame::RebindJoints(ShapeByFrame* oldRecord, ShapeByFrame* newRecord)
{
    for (int j = 0; j < m_Joints.GetSize(); ++j) {
        CSharedJoint* joint = m_Joints.GetAt(j);
        if (!joint)
            continue;
        for (int p = 0; p < joint->GetPointCount(); ++p) {
            CBonesPoint* point = joint->GetPointAt(p);
            if (!point || point->m_Bone != oldRecord)
                continue;
            point->m_Vertex = newRecord ? PointOfSameParent(*newRecord, point->m_Vertex) : nullptr;
            point->m_Bone = newRecord;
        }
    }
}

void CModifiedBonesFrame::CopyShapesInto(CModifiedFrame& target) const
{
    for (int j = 0; j < m_Joints.GetSize(); ++j)
        if (CSharedJoint* joint = m_Joints.GetAt(j))
            target.AddJoint(joint->Clone());
    target.m_Shapes.SetSize(m_Shapes.GetSize());
    for (int i = 0; i < m_Shapes.GetSize(); ++i) {
        ShapeByFrame* record = m_Shapes.GetAt(i);
        ShapeByFrame* clone = record ? record->Clone() : nullptr;
        target.m_Shapes.SetAt(i, clone);
        if (record)
            target.RebindJoints(record, clone);
    }
}

namespace {

// The definitions a record shows: its own, its symbol's drawing and those of
// a group's children.
template <typename Visit> void EachDefinition(const ShapeByFrame& record, Visit&& visit)
{
    if (CShapeParent* definition = record.GetShape())
        visit(definition);
    if (const ShapeByFrame* drawing = record.GetSymbolDrawing(); drawing && drawing != &record)
        if (CShapeParent* drawn = drawing->GetShape())
            visit(drawn);
    for (int i = 0; i < record.GetChildCount(); ++i)
        if (const ShapeByFrame* child = record.GetChildAt(i))
            EachDefinition(*child, visit);
}

}  // namespace

void CModifiedFrame::TakeFillImages()
{
    m_FillImages.clear();
    for (int i = 0; i < m_Shapes.GetSize(); ++i)
        if (const ShapeByFrame* record = m_Shapes.GetAt(i))
            EachDefinition(*record, [this](CShapeParent* definition) {
                for (const FillImage& kept : m_FillImages)
                    if (kept.definition == definition)
                        return;
                m_FillImages.push_back({definition, definition->GetFillBitmap(), definition->HasShadow(),
                                        definition->GetShadowOffsetX(), definition->GetShadowOffsetY(),
                                        definition->GetShadowTransparency(), definition->GetShadowColor()});
            });
}

bool CModifiedFrame::RestoreFillImage(const FillImage& kept, const CTypedPtrArray<CShapeBitmap>& listed) const
{
    CShapeParent& d = *kept.definition;
    bool changed = false;
    if (d.HasShadow() != kept.shadow || d.GetShadowOffsetX() != kept.shadowX || d.GetShadowOffsetY() != kept.shadowY ||
        d.GetShadowTransparency() != kept.shadowTransparency || d.GetShadowColor() != kept.shadowColor) {
        d.SetShadow(kept.shadow);
        d.SetShadowOffsetX(kept.shadowX);
        d.SetShadowOffsetY(kept.shadowY);
        d.SetShadowTransparency(kept.shadowTransparency);
        d.SetShadowColor(kept.shadowColor);
        changed = true;
    }
    // The states take no use of an image: one the movie has let go since
    // cannot come back.
    if (d.GetFillBitmap() == kept.bitmap || (kept.bitmap && listed.ReverseFind(kept.bitmap) < 0))
        return changed;
    d.SetFillBitmap(kept.bitmap);
    return true;
}
