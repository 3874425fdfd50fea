// The movie overview's rows of drawn shapes and groups.
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/tree/MovieTree.h"

void NSidedByFrame::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                                   int value)
{
    if (GetShape() && GetShape()->HasFillBitmap())
        AddMovieShapeItem<CMovieShapeImage>(tree, *this, parent, owner, holder)->m_Value = value;
    else
        AddMovieShapeItem<CMovieShapeNSided>(tree, *this, parent, owner, holder)->m_Value = value;
}

void CShapeGroup::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                                 int value)
{
    CMovieShapeGroup* item = AddMovieShapeItem<CMovieShapeGroup>(tree, *this, parent, owner, holder);
    item->m_Value = value;
    for (int i = GetChildCount(); i-- > 0;)
        if (ShapeByFrame* child = GetChildAt(i))
            child->AddToMovieTree(tree, item->GetTreeHandle(), owner, holder, 0);
    if (tree.ExpandsGroups())
        tree.Expand(item->GetTreeHandle());
}
