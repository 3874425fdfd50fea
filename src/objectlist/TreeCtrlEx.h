// The tree of the program's object lists: several items selected at once
// (click, Shift and Ctrl, Shift with the arrows), selection that follows the
// tree's structure, and a second painting pass that colours each item's
// text and draws up to three markers after it, as its object asks. It is
// the window the model's records fill through the narrow ::CTreeCtrlEx.
#pragma once

#include <functional>
#include <vector>

#include "model/tree/TreeCtrlEx.h"
#include "model/tree/TreeItem.h"
#include "ui/Wnd.h"
#include "ui/controls/AlphaImageList.h"

class CTreeList;

namespace ui {

using TreeHandle = platform::HTREEITEM;

// What renaming an item in a tree needs of the document and the main frame.
// The frame installs its own; the default knows no instance names.
class CTreeRenameHost {
public:
    virtual ~CTreeRenameHost() = default;
    // Whether the item's object carries a unique instance name.
    virtual bool GetNamedObject(CTreeItem& /*item*/) { return false; }
    virtual bool IsInstanceNameUsed(const std::string& /*name*/) { return false; }
    // Every object and reference with the old name takes the new one.
    virtual void RenameInstanceReferences(const std::string& /*oldName*/, const std::string& /*newName*/) {}
    // The score, the movie overview and the property panel show the new name.
    virtual void RefreshAfterRename() {}
    virtual void RedrawStage() {}
};
CTreeRenameHost& TreeRenameHost();
// Installs a host and returns the previous one; null restores the default.
CTreeRenameHost* SetTreeRenameHost(CTreeRenameHost* host);

// The edit box over an item's label while it is renamed: Enter or leaving
// it ends the edit with its text, Escape without.
class CTreeLabelEdit : public CEdit {
public:
    std::function<void(bool accepted)> m_OnEnd;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool PreTranslateMessage(MSG* msg) override;

private:
    void End(bool accepted);
};

class CTreeCtrlEx : public CWnd, public ::CTreeCtrlEx {
public:
    CTreeCtrlEx() = default;
    ~CTreeCtrlEx() override = default;

    // --- the model's view of the tree
    ::HTREEITEM InsertItem(const std::string& text, int image, int selectedImage, ::HTREEITEM parent,
                           CTreeItem* data) override;
    CTreeItem* GetItemData(::HTREEITEM row) const override;
    void SelectItem(::HTREEITEM row, bool keepOthers) override;
    bool IsSelected(::HTREEITEM row) const override;
    void ClearSelected(::HTREEITEM row) override;
    void Expand(::HTREEITEM row) override;
    static ::HTREEITEM ToRow(TreeHandle item) { return reinterpret_cast<::HTREEITEM>(item); }
    static TreeHandle FromRow(::HTREEITEM row) { return reinterpret_cast<TreeHandle>(row); }

    // --- selection
    void SelectWithModifiers(TreeHandle item, UINT keyFlags);
    bool SelectItems(TreeHandle from, TreeHandle to);
    bool SetCaretItem(TreeHandle item, bool keep, bool reselect);
    void ClearSelection(bool keepCaret);
    void ClearSelectionQuietly(bool keepCaret);
    virtual void OnSelectItem(TreeHandle item, bool select);

    bool IsSelected(TreeHandle item) const;
    int GetSelectedCount() const;
    TreeHandle GetFirstSelectedItem() const;
    TreeHandle GetNextSelectedItem(TreeHandle item) const;
    TreeHandle GetPrevSelectedItem(TreeHandle item) const;
    bool HasSelection() const { return GetFirstSelectedItem() != 0; }
    bool HasDeletableSelection() const;
    bool IsSingleNonRootSelected() const;
    bool IsSingleContainerSelected() const;
    bool IsSingleContainerOrRootSelected() const;
    bool CanPaste() const;
    std::vector<TreeHandle> GetSelectedItems() const;

    // --- walks
    TreeHandle GetRootItem() const;
    TreeHandle GetCaretItem() const { return platform::TreeGetSelection(m_hWnd); }
    TreeHandle GetNextItemInOrder(TreeHandle item) const;
    TreeHandle GetPrevItemInOrder(TreeHandle item) const;
    TreeHandle GetLastDescendant(TreeHandle item) const;
    TreeHandle FindItemByData(const CTreeItem* object, TreeHandle start) const;
    int GetItemDepth(TreeHandle item) const;
    CTreeItem* GetItemObject(TreeHandle item) const;
    bool IsValidItem(TreeHandle item) const;
    // The items shown, top to bottom.
    std::vector<TreeHandle> VisibleItems() const;

    // --- structure
    void CutSelection();
    void PasteCut();
    void InsertGroupAfter();
    void InsertGroupInside();

    // --- set-up
    void SetListId(int id) { m_nListId = id; }
    void SetMarkerBitmap1(platform::HBITMAP bitmap) { SetMarker(bitmap, &m_hMarker1, &m_szMarker1); }
    void SetMarkerBitmap2(platform::HBITMAP bitmap) { SetMarker(bitmap, &m_hMarker2, &m_szMarker2); }
    void SetMarkerBitmap3(platform::HBITMAP bitmap) { SetMarker(bitmap, &m_hMarker3, &m_szMarker3); }
    void ResetClickState();
    // The pictures of the rows (a copy of the list's images; null takes them
    // away). Each row shows the image InsertItem or SetItemImage gave it.
    void SetImageList(const CImageList* list);
    void SetItemImage(TreeHandle item, int image, int selectedImage);
    // Fills `list` with the object trees' row pictures and makes it this
    // tree's list; false when the strip cannot be loaded.
    bool UseRowImages(CImageList& list);
    // Where the tree finds its list (the main window's, by list id); none by default.
    static void SetTreeListFinder(std::function<CTreeList*(int)> finder);

    virtual void PaintTree(CDC& dc);

    // --- renaming
    static constexpr int kMaxLabel = 30;
    // Opens the edit box over the item's label; false when the item may not be renamed.
    bool EditLabel(TreeHandle item);
    bool IsEditingLabel() const { return m_LabelEdit.m_hWnd != nullptr; }
    platform::HWND GetEditControl() const { return m_LabelEdit.m_hWnd; }
    virtual bool OnBeginLabelEdit(TreeHandle item);
    // A null text is a cancelled edit; true when the item takes the text.
    virtual bool OnEndLabelEdit(TreeHandle item, const std::string* text);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    int m_bSelectPending = 0;
    int m_bNotifySelChange = 1;
    POINT m_ptClick;
    TreeHandle m_hClickedItem = 0;
    TreeHandle m_hAnchorItem = 0;
    std::vector<CTreeItem*> m_CutItems;
    int m_nListId = 0;
    SIZE m_szMarker1, m_szMarker2, m_szMarker3;
    platform::HBITMAP m_hMarker1 = nullptr, m_hMarker2 = nullptr, m_hMarker3 = nullptr;
    int m_bRefreshAfterRename = 0;
    int m_bNoPropagation = 0;

protected:
    void SetBit(TreeHandle item, bool on) {
        platform::TreeSetItemState(m_hWnd, item, on ? platform::TVIS_SELECTED : 0u, platform::TVIS_SELECTED);
    }
    void MakeCaret(TreeHandle item) { platform::TreeSelectItem(m_hWnd, item); }
    void NotifyListOfSelection(TreeHandle item);
    void DrawMarker(CDC& dc, platform::HBITMAP bitmap, SIZE size, int x, const RECT& label) const;
    // The text colour pass and the markers for one item; `offset` moves the markers right.
    void PaintItemText(CDC& dc, TreeHandle item, const RECT& label) const;
    void PaintMarkers(CDC& dc, TreeHandle item, const RECT& label, int offset) const;
    // Draws what a tree shows between an item's label and its markers and
    // says how far the markers move right; nothing by default.
    virtual int PaintAfterLabel(CDC& /*dc*/, TreeHandle /*item*/, const RECT& /*label*/) { return 0; }
    // A press of either button on an item: label editing on the caret, a
    // pending press on a selected item, otherwise a selection by the
    // modifiers. False when the press is on no item.
    bool PressItem(UINT flags, POINT p);

private:
    CTreeLabelEdit m_LabelEdit;
    TreeHandle m_hEditItem = 0;
    void SetMarker(platform::HBITMAP bitmap, platform::HBITMAP* handle, SIZE* size);
    void OnLButtonDownTree(UINT flags, POINT p);
    bool OnKeyDownTree(unsigned key);
    void OnCollapse(TreeHandle item);
    // A "New Group" row under `parent` after `after` (or TVI_FIRST), bound
    // to the object the tree's list makes for it.
    void InsertGroup(TreeHandle parent, TreeHandle after);
};

}  // namespace ui
