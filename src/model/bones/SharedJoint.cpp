#include "model/bones/SharedJoint.h"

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
