// Items of the movie overview tree: each stands for one object of the
// document and gives the tree its picture.
#pragma once

#include "model/tree/TreeItem.h"

class CZevMovieHolder;
class ShapeByFrame;

class CVKeyFrame;

// An overview tree row's object. The tree owns its objects; a row whose
// object is gone is recognised through the register of live objects, not
// by reading the freed object.
class CMovieItem : public CTreeItem {
public:
    PELLWICK_RUNTIME_CLASS(CMovieItem)
    CMovieItem();
    CMovieItem(const CMovieItem&) = delete;
    CMovieItem& operator=(const CMovieItem&) = delete;
    ~CMovieItem() override;
    // Whether `item` is a live object (its marker reads 1).
    static bool IsLive(const CMovieItem* item);
    // Run by the owner just before it frees the object: a marker that no
    // longer reads 1 is reported under the object's class ("Bad MovieFrameBlock
    // pointer"); an object row also goes into the problem report, since
    // what the rows point at can no longer be trusted.
    void CheckMarkerBeforeDelete() const;
    // Frees the object after that check.
    static void CheckedDelete(CMovieItem* item);

    int GetImageIndex() const { return m_ImageIndex; }

    // What the overview tree asks of its rows; all false by default.
    virtual bool IsFrameItem() const { return false; }
    virtual bool IsButtonStateItem() const { return false; }
    virtual bool IsShapeItem() const { return false; }
    virtual bool IsShapeBlock() const { return false; }
    virtual bool IsFrameSoundBlock() const { return false; }
    // `text` comes lowered.
    virtual bool MatchesSearch(const std::string& /*text*/) const { return false; }
    void MarkMatch() { m_bMatch = 1; }
    void MarkCurrentMatch() { m_bCurrentMatch = 1; }
    // The current-match mark, cleared by the question.
    bool TakeCurrentMatch()
    {
        const bool current = m_bCurrentMatch != 0;
        m_bCurrentMatch = 0;
        return current;
    }
    bool IsMarkedMatch() const { return m_bMatch != 0; }
    void ClearMatch() { m_bMatch = m_bCurrentMatch = 0; }
    virtual bool IsShapeSelected() const { return false; }
    virtual ShapeByFrame* GetShapeRecord() const { return nullptr; }
    virtual CVKeyFrame* GetKeyFrame() const { return nullptr; }
    int GetItemValue() const { return m_Value; }

    int m_nValid = 1;
    int m_ImageIndex = 14;
    int m_Value = 0;

private:
    int m_bMatch = 0;
    int m_bCurrentMatch = 0;
};

class CAction;

// The overview row of an action (or of one line of a script); the action
// belongs to its owner, not to the row.
class CMovieActionText : public CMovieItem {
public:
    PELLWICK_RUNTIME_CLASS(CMovieActionText)
    CMovieActionText(CAction* action, CZevMovieHolder* holder) : m_Action(action), m_Holder(holder)
    {
        m_Value = 2;
    }
    bool IsActionText() const override { return true; }
    CAction* GetAction() const { return m_Action; }

    CAction* m_Action;
    CZevMovieHolder* m_Holder;
    std::string m_Label;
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

// A component's item: a shape item under the class name and picture of its
// record's row of the kind table (`treeItemClass`, `treeImage`).
class CMovieKindItem final : public CMovieShape {
public:
    CMovieKindItem(ShapeByFrame* shape, CObject* owner, CZevMovieHolder* holder);
    const char* GetRuntimeClass() const override { return m_ClassName; }

private:
    const char* m_ClassName = "CMovieShape";
};
