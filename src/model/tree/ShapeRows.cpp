// The movie overview's rows of drawn shapes and groups.
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/tree/MovieTree.h"

// Adds the overview rows of drawn shapes and groups, where a shape's item class depends on whether
// its definition has a bitmap fill. A group adds its own row first, because its members need that
// row's handle as their parent.
void NSidedByFrame::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                                   int value)
{
    if (GetShape() && GetShape()->HasFillBitmap())
        AddMovieValueRow<CMovieShapeImage>(tree, *this, parent, owner, holder, value);
    else
        AddMovieValueRow<CMovieShapeNSided>(tree, *this, parent, owner, holder, value);
}

void CShapeGroup::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                                 int value)
{
    CMovieShapeGroup* item = AddMovieValueRow<CMovieShapeGroup>(tree, *this, parent, owner, holder, value);
    // Walks from the last member to the first while rows are appended, so members 0, 1, 2 appear
    // as 2, 1, 0.
    for (int i = GetChildCount(); i-- > 0;)
        if (ShapeByFrame* child = GetChildAt(i))
            child->AddToMovieTree(tree, item->GetTreeHandle(), owner, holder, 0);
    if (tree.ExpandsGroups())
        tree.Expand(item->GetTreeHandle());
}
