#include "model/bones/SharedJoint.h"

#include "model/shape/ShapeByFrame.h"
#include "model/vertex/VertexByFrame.h"

void CSharedJoint::RemovePointAt(int index)
{
    CBonesPoint* point = m_Points.GetAt(index);
    m_Points.RemoveAt(index);
    delete point;
}

CSharedJoint* CSharedJoint::Clone() const
{
    auto* copy = new CSharedJoint;
    for (int i = 0; i < m_Points.GetSize(); ++i) {
        CBonesPoint* point = m_Points.GetAt(i);
        copy->m_Points.Add(point ? point->Clone() : nullptr);
    }
    return copy;
}

namespace {

bool IsComplete(const CBonesPoint* point)
{
    return point && point->m_Bone && point->m_Vertex;
}

}  // namespace

void CSharedJoint::AlignPoints(bool selectedOnly)
{
    const int n = GetPointCount();
    for (int a = 0; a < n; ++a) {
        const CBonesPoint* q = GetPointAt(a);
        if (!IsComplete(q) || (selectedOnly && !q->m_Vertex->IsSelected()))
            continue;
        const float x = q->m_Vertex->GetX() + q->m_Bone->GetXTranslate();
        const float y = q->m_Vertex->GetY() + q->m_Bone->GetYTranslate();
        for (int b = selectedOnly ? 0 : a + 1; b < n; ++b) {
            const CBonesPoint* r = GetPointAt(b);
            if (b == a || !IsComplete(r) || (selectedOnly && r->m_Vertex->IsSelected()))
                continue;
            r->m_Vertex->SetX(x - r->m_Bone->GetXTranslate());
            r->m_Vertex->SetY(y - r->m_Bone->GetYTranslate());
        }
    }
}

bool CSharedJoint::HoldsVertex(const CVertexByFrame* vertex) const
{
    for (int i = 0; i < GetPointCount(); ++i)
        if (const CBonesPoint* p = GetPointAt(i); p && p->m_Vertex == vertex)
            return true;
    return false;
}
