// Items of the movie overview tree: each stands for one object of the
// document and gives the tree its picture.
#pragma once

#include "model/tree/TreeItem.h"

class CZevMovieHolder;
class ShapeByFrame;

class CMovieItem : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CMovieItem)
    int GetImageIndex() const { return m_ImageIndex; }
    HTREEITEM GetTreeHandle() const { return m_TreeHandle; }
    void SetTreeHandle(HTREEITEM handle) { m_TreeHandle = handle; }

    int m_ImageIndex = 14;
    HTREEITEM m_TreeHandle = nullptr;
    int m_Value = 0;
};

// One per-frame record under its owner.
class CMovieShape : public CMovieItem {
public:
    PELLWICK_RUNTIME_CLASS(CMovieShape)
    CMovieShape(ShapeByFrame* shape, CObject* owner, CZevMovieHolder* holder)
        : m_Shape(shape), m_Owner(owner), m_Holder(holder)
    {
    }
    ShapeByFrame* GetShape() const { return m_Shape; }

    ShapeByFrame* m_Shape;
    ShapeByFrame* m_SecondShape = nullptr;
    CObject* m_Owner;
    CZevMovieHolder* m_Holder;
    int m_Flag = 0;
};

class CMovieShapeGroup : public CMovieShape {
public:
    PELLWICK_RUNTIME_CLASS(CMovieShapeGroup)
    CMovieShapeGroup(ShapeByFrame* group, CObject* owner, CZevMovieHolder* holder) : CMovieShape(group, owner, holder)
    {
        m_ImageIndex = 34;
    }
};

// A shape filled with a bitmap.
class CMovieShapeImage : public CMovieShape {
public:
    PELLWICK_RUNTIME_CLASS(CMovieShapeImage)
    CMovieShapeImage(ShapeByFrame* shape, CObject* owner, CZevMovieHolder* holder) : CMovieShape(shape, owner, holder)
    {
        m_ImageIndex = 2;
    }
};

// A drawn shape; keeps the item's own picture.
class CMovieShapeNSided : public CMovieShape {
public:
    PELLWICK_RUNTIME_CLASS(CMovieShapeNSided)
    using CMovieShape::CMovieShape;
};

// The symbol kinds' items, each with its picture.
#define PELLWICK_MOVIE_SHAPE_ITEM(name, image)                                               \
    class name : public CMovieShape {                                                        \
    public:                                                                                  \
        PELLWICK_RUNTIME_CLASS(name)                                                         \
        name(ShapeByFrame* shape, CObject* owner, CZevMovieHolder* holder)                   \
            : CMovieShape(shape, owner, holder)                                              \
        {                                                                                    \
            m_ImageIndex = image;                                                            \
        }                                                                                    \
    };

PELLWICK_MOVIE_SHAPE_ITEM(CMovieShapeButton, 0)
PELLWICK_MOVIE_SHAPE_ITEM(CMovieShapeText, 1)
PELLWICK_MOVIE_SHAPE_ITEM(CMovieShapeNonTextImage, 2)
PELLWICK_MOVIE_SHAPE_ITEM(CMovieShapeSprite, 3)
PELLWICK_MOVIE_SHAPE_ITEM(CMovieShapeSwf, 4)
PELLWICK_MOVIE_SHAPE_ITEM(CMovieShapeFlvSprite, 5)
PELLWICK_MOVIE_SHAPE_ITEM(CMovieShapeTextField, 6)
PELLWICK_MOVIE_SHAPE_ITEM(CMovieShapeGifSprite, 29)
PELLWICK_MOVIE_SHAPE_ITEM(CMovieShapeImported3DSprite, 30)
PELLWICK_MOVIE_SHAPE_ITEM(CMovieShapeDiv, 33)
// Other non-text symbols keep the item's own picture.
PELLWICK_MOVIE_SHAPE_ITEM(CMovieShapeNonText, 14)

#undef PELLWICK_MOVIE_SHAPE_ITEM
