// What the per-frame records ask of the objects pane and the group
// selection dialog: a tree whose rows can be selected several at a time.
// The window layer implements it; tests record the calls.
#pragma once

#include <string>

#include "model/tree/TreeItem.h"

class CTreeCtrlEx {
public:
    virtual ~CTreeCtrlEx() = default;
    // A row after the last child of `parent` (null: at the top) with the
    // text, the two pictures and the object it stands for.
    virtual HTREEITEM InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent,
                                 CTreeItem* data) = 0;
    virtual CTreeItem* GetItemData(HTREEITEM row) const = 0;
    // Selects the row; the rows selected before stay so when `keepOthers`.
    virtual void SelectItem(HTREEITEM row, bool keepOthers) = 0;
    virtual bool IsSelected(HTREEITEM row) const = 0;
    // Clears the row's selected state and nothing else.
    virtual void ClearSelected(HTREEITEM row) = 0;
    virtual void Expand(HTREEITEM row) = 0;
};
