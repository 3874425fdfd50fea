// Base of everything a tree control shows: key frames, scenes, per-frame
// records, overview items. Remembers where the object was last inserted and
// declares the small interface trees use to ask any object for its name,
// state and selection.
#pragma once

#include <string>

#include "common/CompactString.h"
#include "model/Object.h"

class CMovieItem;

// A tree control's item handle; null before insertion.
using HTREEITEM = struct TreeItemHandle*;

class CTreeItem : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CTreeItem)
    CTreeItem() = default;
    ~CTreeItem() override = default;

    HTREEITEM GetTreeHandle() const { return m_TreeHandle; }
    void SetTreeHandle(HTREEITEM handle) { m_TreeHandle = handle; }
    // The item shown above this one in the objects pane (a group's record).
    CTreeItem* GetOwnerItem() const { return m_OwnerItem; }
    void SetOwnerItem(CTreeItem* owner) { m_OwnerItem = owner; }
    CMovieItem* GetMovieItem() const { return m_MovieItem; }
    void SetMovieItem(CMovieItem* item) { m_MovieItem = item; }
    bool IsGroup() const { return m_IsGroup != 0; }
    void SetLabel(const std::string& text) { m_Label = text; }
    const std::string& GetLabel() const { return m_Label.str(); }
    // The target takes the group flag and the label; a copy is in no tree.
    void CopyTreeItemTo(CTreeItem& target) const;

    // The interface trees use, in its fixed order.
    virtual bool IsEditable() const { return true; }
    virtual bool IsLocked() const { return false; }
    virtual bool IsMasked() const { return false; }
    virtual bool IsMask() const { return false; }
    virtual bool IsShown() const { return true; }
    virtual bool TakeExpandRequest() { return false; }
    virtual bool IsMaskShown() const { return false; }
    virtual bool IsPlacedInstance() const { return false; }
    virtual bool IsFrameActionBlock() const { return false; }
    virtual bool IsButtonActionBlock() const { return false; }
    virtual bool IsActionText() const { return false; }
    virtual bool MatchesText(const std::string& /*text*/) const { return false; }
    virtual int GetGroupDepth() const { return 0; }
    virtual void TreeHook1(int /*value*/) {}
    virtual void SetName(const std::string& /*text*/) {}
    virtual void GetName(std::string& /*out*/) const {}
    virtual void TreeHook2(int /*value*/) {}
    virtual CTreeItem* Select() { return this; }
    virtual CTreeItem* Deselect() { return this; }

    // How a multi-selection tree draws the item: text colour and the three
    // markers after the label (lock, masked, mask), from the answers above.
    virtual bool IsActive() const { return IsShown(); }
    virtual bool IsDimmed() const { return !IsShown(); }
    virtual bool HasMarker1() const { return IsLocked(); }
    virtual bool HasMarker2() const { return IsMasked(); }
    virtual bool HasMarker3() const { return IsMask(); }
    // Selecting all of its children selects the item (trees that propagate
    // only through containers).
    int m_bContainer = 0;

protected:
    HTREEITEM m_TreeHandle = nullptr;
    CTreeItem* m_OwnerItem = nullptr;
    CMovieItem* m_MovieItem = nullptr;
    // Empty for most items: a word, not a string of its own.
    common::CompactString m_Label;
    int m_IsGroup = 0;
};
