// The movie overview's rows of the symbol, clip and text kinds: each adds
// the item of its own kind, whose picture the tree shows.
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/TextByFrame.h"
#include "model/tree/MovieTree.h"

// The row type is chosen once, as the row is added, from the outline's fill at that moment; both
// branches pass the same arguments on.
void CNonTextByFrame::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                                     int value)
{
    const ShapeByFrame* outline = GetOutline();
    // The tests run left to right, so a record with no outline, or an outline with no shape, stops
    // before the bitmap question and gets the plain row.
    if (outline && outline->GetShape() && outline->GetShape()->HasFillBitmap())
        AddMovieValueRow<CMovieShapeNonTextImage>(tree, *this, parent, owner, holder, value);
    else
        AddMovieValueRow<CMovieShapeNonText>(tree, *this, parent, owner, holder, value);
}

void CSwfByFrame::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                                 int value)
{
    AddMovieValueRow<CMovieShapeSwf>(tree, *this, parent, owner, holder, value);
}

void CDivByFrame::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                                 int value)
{
    AddMovieValueRow<CMovieShapeDiv>(tree, *this, parent, owner, holder, value);
}

// Clip kinds that declare no override, such as CSpriteGlyph, land here and are listed with the
// plain clip's item.
void CSpriteByFrame::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                                    int value)
{
    AddMovieClipRow<CMovieShapeSprite>(tree, *this, parent, owner, holder, value);
}

// Without this override a button clip would take the row of its base, CSpriteByFrame.
void CButtonByFrame::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                                    int value)
{
    AddMovieClipRow<CMovieShapeButton>(tree, *this, parent, owner, holder, value);
}

void CFlvSpriteByFrame::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                                       int value)
{
    AddMovieClipRow<CMovieShapeFlvSprite>(tree, *this, parent, owner, holder, value);
}

// CSpriteImportByFrame adds no row of its own, so without this override the call would fall
// through to CSpriteByFrame's.
void CGifSpriteByFrame::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                                       int value)
{
    AddMovieClipRow<CMovieShapeGifSprite>(tree, *this, parent, owner, holder, value);
}

void CImported3DSpriteByFrame::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner,
                                              CZevMovieHolder* holder, int value)
{
    AddMovieClipRow<CMovieShapeImported3DSprite>(tree, *this, parent, owner, holder, value);
}

void CTextByFrame::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                                  int value)
{
    // A text record acting as a button shares the item type CMovieShapeButton with CButtonByFrame,
    // but goes through the value row helper, not the clip one. A CMovieShapeButton row therefore
    // does not prove that its record is a clip.
    if (IsButton())
        AddMovieValueRow<CMovieShapeButton>(tree, *this, parent, owner, holder, value);
    else
        AddMovieValueRow<CMovieShapeText>(tree, *this, parent, owner, holder, value);
}

// Unlike CTextByFrame's version, this one does not ask IsButton(): a text field gets the same item
// type whatever the answer would be.
void CTextFieldByFrame::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                                       int value)
{
    AddMovieValueRow<CMovieShapeTextField>(tree, *this, parent, owner, holder, value);
}
