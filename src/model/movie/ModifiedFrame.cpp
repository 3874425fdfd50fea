#include "model/movie/ModifiedFrame.h"

#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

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
