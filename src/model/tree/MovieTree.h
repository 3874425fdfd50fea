// What a per-frame record asks of the movie overview tree when it adds a
// row for itself: the tree keeps the row's item object and frees it with
// itself, and inserts a labelled row carrying the item.
#pragma once

#include <memory>
#include <string>

#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/tree/MovieItems.h"

class CMovieTree {
public:
    virtual ~CMovieTree() = default;
    virtual void AddItemObject(std::unique_ptr<CMovieItem> item) = 0;
    // A row after the last child of `parent`, with the text, the picture
    // (normal and selected) and the item as its data.
    virtual HTREEITEM InsertItem(const std::string& text, int image, HTREEITEM parent, CMovieItem* item) = 0;
    // Whether a group's row is shown open, and opening it.
    virtual bool ExpandsGroups() const { return false; }
    virtual void Expand(HTREEITEM /*row*/) {}
};

// The record's row: an item of class Item made for it, kept by the tree,
// inserted last under `parent` with the definition's name; the item learns
// its row and the record its item.
template <class Item>
Item* AddMovieShapeItem(CMovieTree& tree, ShapeByFrame& record, HTREEITEM parent, CObject* owner,
                        CZevMovieHolder* holder)
{
    auto owned = std::make_unique<Item>(&record, owner, holder);
    Item* item = owned.get();
    tree.AddItemObject(std::move(owned));
    const std::string name = record.GetShape() ? record.GetShape()->m_Name : std::string();
    item->SetTreeHandle(tree.InsertItem(name, item->GetImageIndex(), parent, item));
    record.SetMovieItem(item);
    return item;
}

// The row of most kinds: the item keeps the caller's value.
template <class Item>
Item* AddMovieValueRow(CMovieTree& tree, ShapeByFrame& record, HTREEITEM parent, CObject* owner,
                       CZevMovieHolder* holder, int value)
{
    Item* item = AddMovieShapeItem<Item>(tree, record, parent, owner, holder);
    item->m_Value = value;
    return item;
}

// A clip's row: the value is the item's flag, with no second state.
template <class Item>
void AddMovieClipRow(CMovieTree& tree, ShapeByFrame& record, HTREEITEM parent, CObject* owner,
                     CZevMovieHolder* holder, int value)
{
    Item* item = AddMovieShapeItem<Item>(tree, record, parent, owner, holder);
    item->m_SecondShape = nullptr;
    item->m_Flag = value;
}
