#include "model/tree/TreeItem.h"

void CTreeItem::CopyTreeItemTo(CTreeItem& target) const
{
    target.m_IsGroup = m_IsGroup;
    target.m_Label = m_Label;
    target.m_TreeHandle = nullptr;
    target.m_MovieItem = nullptr;
    target.m_OwnerItem = nullptr;
}
