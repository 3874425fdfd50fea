// The movie overview's rows of the components: each kind's item shows the
// picture of its row of the kind table.
#include "model/shape/ObjectKinds.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/tree/MovieTree.h"

CMovieKindItem::CMovieKindItem(ShapeByFrame* shape, CObject* owner, CZevMovieHolder* holder)
    : CMovieShape(shape, owner, holder)
{
    if (const CObjectKind* kind = shape ? shape->GetObjectKind() : nullptr; kind && kind->treeItemClass) {
        m_ClassName = kind->treeItemClass;
        m_ImageIndex = kind->treeImage;
    }
}

void CComponentByFrame::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                                       int value)
{
    if (const CObjectKind* kind = GetObjectKind(); kind && kind->treeItemClass) {
        AddMovieClipRow<CMovieKindItem>(tree, *this, parent, owner, holder, value);
        return;
    }
    CSpriteByFrame::AddToMovieTree(tree, parent, owner, holder, value);
}
