/*
 * Adds multiple selection, cut and paste, label editing and markers to a tree control that knows a
 * single caret. MakeCaret moves the caret, SetBit changes one row's selected state, and
 * OnSelectItem then reads that state and spreads it to parents and children. Mouse input runs from
 * WindowProc through PressItem to SelectWithModifiers, which holds back the control's own
 * selection messages and sends the parent one of its own. Each row stores the address of its
 * CTreeItem, and the CTreeList that belongs to the tree is looked up through one finder shared by
 * all trees. Label editing ends in OnEndLabelEdit, which goes through a replaceable rename host.
 */
#include "objectlist/TreeCtrlEx.h"

#include <algorithm>
#include <cstdlib>

#include "model/tree/RowImages.h"
#include "model/tree/TreeList.h"
#include "platform/Messages.h"
#include "platform/ui/TreeImages.h"
#include "resource.h"
#include "ui/Paint.h"

namespace ui {

using namespace platform;

namespace {

// A static inside the function is built on first use, so the finder can be set or asked at any
// time during start-up. It is empty until SetTreeListFinder is called, and callers test for that.
std::function<CTreeList*(int)>& Finder() {
    static std::function<CTreeList*(int)> finder;
    return finder;
}

constexpr COLORREF kDimmedText = RGB(191, 191, 191);

}  // namespace

void CTreeCtrlEx::SetTreeListFinder(std::function<CTreeList*(int)> finder) { Finder() = std::move(finder); }

// --- the model's view

::HTREEITEM CTreeCtrlEx::InsertItem(const std::string& text, int image, int selectedImage, ::HTREEITEM parent,
                                     CTreeItem* data) {
    // A null parent puts the row at the top level. The row only stores the address of `data`, so
    // the object must outlive the row or be taken off it.
    const TreeHandle item = TreeInsertItem(m_hWnd, parent ? FromRow(parent) : TVI_ROOT, text, reinterpret_cast<LPARAM>(data));
    if (item)
        TreeSetItemImage(m_hWnd, item, image, selectedImage);
    return ToRow(item);
}

void CTreeCtrlEx::SetImageList(const CImageList* list) {
    std::vector<ListViewImage> images;
    // A null list leaves `images` empty, which replaces whatever pictures the tree had.
    for (int i = 0; list && i < list->GetImageCount(); ++i) {
        const CImageList::Image* image = list->GetImage(i);
        const CDibSurface& pixels = *image->pixels;
        ListViewImage picture{pixels.GetWidth(), pixels.GetHeight(), {}};
        picture.pixels.reserve(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                // The control wants pixels with alpha, row by row from the top. In a masked
                // picture a pixel of the key colour gets alpha 0; every other pixel is fully
                // opaque.
                const COLORREF c = pixels.GetPixel(x, y);
                // The key colour of a masked list shows what lies under the picture.
                const std::uint32_t alpha = image->masked && c == image->key ? 0u : 0xFF000000u;
                picture.pixels.push_back(alpha | render::PixelFromColorRef(c));
            }
        images.push_back(std::move(picture));
    }
    // The tree gets pixels of its own, so the image list need not be kept for it.
    TreeSetImageList(m_hWnd, std::move(images));
}

bool CTreeCtrlEx::UseRowImages(CImageList& list) {
    CBitmap strip;
    const CDibSurface* pixels = strip.LoadBitmap(rowimage::kStrip) ? BitmapSurface(strip) : nullptr;
    // The tests run in order: the list is created only once the strip has loaded, and filled only
    // once it exists. On any failure the tree keeps the pictures it had.
    if (!pixels || !list.Create(rowimage::kWidth, rowimage::kHeight, ILC_COLOR24, 0, 20) || list.Add(*pixels, nullptr) < 0)
        return false;
    SetImageList(&list);
    return true;
}

void CTreeCtrlEx::SetItemImage(TreeHandle item, int image, int selectedImage) {
    TreeSetItemImage(m_hWnd, item, image, selectedImage);
}

CTreeItem* CTreeCtrlEx::GetItemData(::HTREEITEM row) const { return GetItemObject(FromRow(row)); }

void CTreeCtrlEx::SelectItem(::HTREEITEM row, bool keepOthers) {
    // The others are cleared without OnSelectItem, so this deselecting does not reach parents,
    // children or the list.
    if (!keepOthers)
        ClearSelectionQuietly(true);
    SetCaretItem(FromRow(row), keepOthers, true);
}

bool CTreeCtrlEx::IsSelected(::HTREEITEM row) const { return IsSelected(FromRow(row)); }
void CTreeCtrlEx::ClearSelected(::HTREEITEM row) { SetBit(FromRow(row), false); }
void CTreeCtrlEx::Expand(::HTREEITEM row) { TreeExpand(m_hWnd, FromRow(row), TVE_EXPAND); }

// --- queries and walks

bool CTreeCtrlEx::IsSelected(TreeHandle item) const { return item && (TreeGetItemState(m_hWnd, item) & TVIS_SELECTED); }

std::vector<TreeHandle> CTreeCtrlEx::VisibleItems() const {
    std::vector<TreeHandle> out;
    for (const TreeRow& r : TreeVisibleRows(m_hWnd))
        out.push_back(r.item);
    return out;
}

std::vector<TreeHandle> CTreeCtrlEx::GetSelectedItems() const {
    std::vector<TreeHandle> out;
    // Only visible rows are looked at, in the order they are shown. A selected row inside a closed
    // branch is therefore missing here and in everything built on this, such as the count and
    // CutSelection.
    for (TreeHandle item : VisibleItems())
        if (IsSelected(item))
            out.push_back(item);
    return out;
}

int CTreeCtrlEx::GetSelectedCount() const { return static_cast<int>(GetSelectedItems().size()); }

TreeHandle CTreeCtrlEx::GetFirstSelectedItem() const {
    const auto selected = GetSelectedItems();
    return selected.empty() ? 0 : selected.front();
}

TreeHandle CTreeCtrlEx::GetNextSelectedItem(TreeHandle item) const {
    const auto items = VisibleItems();
    auto it = std::find(items.begin(), items.end(), item);
    // A row that is not visible has no place in the order, so there is nothing after it to find.
    if (it == items.end())
        return 0;
    for (++it; it != items.end(); ++it)
        if (IsSelected(*it))
            return *it;
    return 0;
}

TreeHandle CTreeCtrlEx::GetPrevSelectedItem(TreeHandle item) const {
    const auto items = VisibleItems();
    // The same search as GetNextSelectedItem, run over the reversed order.
    auto it = std::find(items.rbegin(), items.rend(), item);
    if (it == items.rend())
        return 0;
    for (++it; it != items.rend(); ++it)
        if (IsSelected(*it))
            return *it;
    return 0;
}

// Rows under a closed branch count too.
bool CTreeCtrlEx::HasDeletableSelection() const {
    // The root alone is not enough: there has to be at least one row below it.
    const TreeHandle root = GetRootItem();
    return root && GetNextItemInOrder(root) && HasSelection();
}

bool CTreeCtrlEx::IsSingleNonRootSelected() const {
    const auto selected = GetSelectedItems();
    return selected.size() == 1 && selected.front() != GetRootItem();
}

bool CTreeCtrlEx::IsSingleContainerSelected() const {
    if (!IsSingleNonRootSelected())
        return false;
    // Exactly one row is selected at this point, so the first selected item is that row.
    const CTreeItem* object = GetItemObject(GetFirstSelectedItem());
    return object && object->m_bContainer;
}

bool CTreeCtrlEx::IsSingleContainerOrRootSelected() const {
    const auto selected = GetSelectedItems();
    if (selected.size() != 1)
        return false;
    // The root qualifies even without an object, which is why it is tested before the object is
    // read.
    if (selected.front() == GetRootItem())
        return true;
    const CTreeItem* object = GetItemObject(selected.front());
    return object && object->m_bContainer;
}

bool CTreeCtrlEx::CanPaste() const {
    const auto selected = GetSelectedItems();
    // Cut items go in as siblings of the selected row, so that row needs a parent and cannot be
    // the root.
    return !m_CutItems.empty() && selected.size() == 1 && selected.front() != GetRootItem() &&
           TreeGetParent(m_hWnd, selected.front()) != 0;
}

TreeHandle CTreeCtrlEx::GetRootItem() const {
    // Where there are several top level rows, the first counts as the root.
    const auto roots = TreeGetChildren(m_hWnd, TVI_ROOT);
    return roots.empty() ? 0 : roots.front();
}

TreeHandle CTreeCtrlEx::GetNextItemInOrder(TreeHandle item) const {
    // Goes down first: a row with children is followed by its first child, even when the branch is
    // closed.
    const auto children = TreeGetChildren(m_hWnd, item);
    if (!children.empty())
        return children.front();
    // Otherwise climbs until some ancestor has a next sibling. In A(B(C), D) the step from C finds
    // no sibling for C, goes up to B and answers D; from D it climbs past A and ends with 0.
    for (TreeHandle at = item; at;) {
        const TreeHandle parent = TreeGetParent(m_hWnd, at);
        const auto siblings = TreeGetChildren(m_hWnd, parent ? parent : TVI_ROOT);
        auto it = std::find(siblings.begin(), siblings.end(), at);
        if (it != siblings.end() && ++it != siblings.end())
            return *it;
        at = parent;
    }
    return 0;
}

TreeHandle CTreeCtrlEx::GetLastDescendant(TreeHandle item) const {
    TreeHandle at = item;
    // Takes the last child again and again. A row without children is its own last descendant;
    // with `item` 0 the search starts at the top level and answers 0 for an empty tree.
    for (auto children = TreeGetChildren(m_hWnd, item ? item : TVI_ROOT); !children.empty();
         children = TreeGetChildren(m_hWnd, at))
        at = children.back();
    return at;
}

TreeHandle CTreeCtrlEx::GetPrevItemInOrder(TreeHandle item) const {
    const TreeHandle parent = TreeGetParent(m_hWnd, item);
    const auto siblings = TreeGetChildren(m_hWnd, parent ? parent : TVI_ROOT);
    auto it = std::find(siblings.begin(), siblings.end(), item);
    if (it == siblings.end())
        return 0;
    // A first child is preceded by its parent, which is 0 for the first top level row.
    if (it == siblings.begin())
        return parent;
    // The row just before is the deepest last one under the previous sibling. In A(B(C), D) the
    // one before D is C, not B, which makes this the reverse of GetNextItemInOrder.
    return GetLastDescendant(*std::prev(it));
}

TreeHandle CTreeCtrlEx::FindItemByData(const CTreeItem* object, TreeHandle start) const {
    // `start` itself is tested too, and the walk goes on to the end of the tree, not just to the
    // end of that branch.
    for (TreeHandle at = start ? start : GetRootItem(); at; at = GetNextItemInOrder(at))
        if (GetItemObject(at) == object)
            return at;
    return 0;
}

int CTreeCtrlEx::GetItemDepth(TreeHandle item) const {
    int depth = 0;
    // Counts the ancestors, so a top level row has depth 0 and its children have 1.
    for (TreeHandle at = TreeGetParent(m_hWnd, item); at; at = TreeGetParent(m_hWnd, at))
        ++depth;
    return depth;
}

CTreeItem* CTreeCtrlEx::GetItemObject(TreeHandle item) const {
    // The row holds a plain address, and this cast does not tell whether the object still exists.
    return item ? reinterpret_cast<CTreeItem*>(TreeGetItemData(m_hWnd, item)) : nullptr;
}

bool CTreeCtrlEx::IsValidItem(TreeHandle item) const {
    // The handle is only compared with those found on the walk and never passed to the control, so
    // any value can be asked about. A miss also shows a message box.
    for (TreeHandle at = GetRootItem(); at; at = GetNextItemInOrder(at))
        if (at == item)
            return true;
    AfxMessageBox("Not a valid htree", MB_OK);
    return false;
}

// --- selection

void CTreeCtrlEx::ResetClickState() {
    // Forgets a press that waits for its release as well as the anchor of a range, and lets
    // selection messages through again.
    m_bSelectPending = 0;
    m_hClickedItem = 0;
    m_hAnchorItem = 0;
    m_bNotifySelChange = 1;
}

bool CTreeCtrlEx::SetCaretItem(TreeHandle item, bool keep, bool reselect) {
    const TreeHandle caret = GetCaretItem();
    // Moving to another row makes it the new anchor. With `keep` the old caret row gets its bit
    // back, as it would otherwise lose its selection when the caret leaves it.
    if (item != caret) {
        MakeCaret(item);
        m_hAnchorItem = item;
        if (keep && caret)
            SetBit(caret, true);
        return true;
    }
    // The row has the caret already. `reselect` just makes sure its bit is set, and false tells
    // that the caret did not move; without `reselect` the call takes the caret away.
    if (reselect) {
        SetBit(item, true);
        return false;
    }
    MakeCaret(0);
    return true;
}

void CTreeCtrlEx::ClearSelection(bool keepCaret) {
    // The list is taken before the caret goes, since dropping the caret may change what counts as
    // selected.
    const auto selected = GetSelectedItems();
    if (!keepCaret)
        MakeCaret(0);
    for (TreeHandle item : selected) {
        // OnSelectItem reads the row's state, so the bit has to be cleared before the call.
        SetBit(item, false);
        OnSelectItem(item, false);
    }
}

void CTreeCtrlEx::ClearSelectionQuietly(bool keepCaret) {
    // The same as ClearSelection but without OnSelectItem, so containers and the list are not
    // told.
    const auto selected = GetSelectedItems();
    if (!keepCaret)
        MakeCaret(0);
    for (TreeHandle item : selected)
        SetBit(item, false);
}

void CTreeCtrlEx::NotifyListOfSelection(TreeHandle item) {
    // Without a finder, or when it knows no list for m_nListId, the selection stays the tree's own
    // business.
    if (!Finder())
        return;
    if (CTreeList* list = Finder()(m_nListId))
        list->SelectionChanged(GetItemObject(item));
}

void CTreeCtrlEx::OnSelectItem(TreeHandle item, bool) {
    // The bool parameter is ignored; the row's own state decides which way the change spreads.
    if (IsSelected(item)) {
        const TreeHandle parent = TreeGetParent(m_hWnd, item);
        // The root is left out here, so selecting all of its children does not select the root.
        bool allSiblings = parent && parent != GetRootItem();
        if (allSiblings)
            for (TreeHandle sibling : TreeGetChildren(m_hWnd, parent))
                allSiblings = allSiblings && IsSelected(sibling);
        // m_bNoPropagation turns off the spreading up to the parent and down to the children.
        // Deselecting, below, clears the ancestors all the same.
        if (allSiblings && !m_bNoPropagation && !IsSelected(parent))
            SetCaretItem(parent, true, true);
        if (!m_bNoPropagation)
            for (TreeHandle child : TreeGetChildren(m_hWnd, item))
                if (!IsSelected(child))
                    SetCaretItem(child, true, true);
    } else {
        // A parent counts as selected only while everything under it is, so each selected ancestor
        // loses its bit, the root included. The other children keep theirs.
        for (TreeHandle up = TreeGetParent(m_hWnd, item); up; up = TreeGetParent(m_hWnd, up))
            if (IsSelected(up))
                SetBit(up, false);
    }
    NotifyListOfSelection(item);
}

bool CTreeCtrlEx::SelectItems(TreeHandle from, TreeHandle to) {
    const auto items = VisibleItems();
    // Whichever end comes first in the visible order becomes `start`. Going from row 5 up to row 2
    // gives start 2 and end 5, so the loop below can run downwards in either case.
    auto first = std::find_if(items.begin(), items.end(), [&](TreeHandle h) { return h == from || h == to; });
    if (first == items.end())
        return false;
    const TreeHandle start = *first, end = start == from ? to : from;
    MakeCaret(to);
    OnSelectItem(to, true);
    bool inside = false, done = false;
    for (TreeHandle item : VisibleItems()) {
        if (!done && item == start)
            inside = true;
        const bool in = inside && !done;
        if (in && item == end)
            done = true;
        // Only rows whose state really changes are touched and reported. Rows outside the range
        // are deselected, so the range replaces the earlier selection and does not add to it.
        if (in && !IsSelected(item)) {
            SetBit(item, true);
            OnSelectItem(item, true);
        } else if (!in && IsSelected(item)) {
            SetBit(item, false);
            OnSelectItem(item, false);
        }
    }
    return true;
}

void CTreeCtrlEx::SelectWithModifiers(TreeHandle item, UINT keyFlags) {
    const TreeHandle before = GetCaretItem();
    const LPARAM beforeData = before ? TreeGetItemData(m_hWnd, before) : 0;
    // While this is 0, OnChildNotify swallows the selection messages that the caret moves below
    // set off. It has to be back at 1 at the end.
    m_bNotifySelChange = 0;
    if (keyFlags & MK_SHIFT) {
        // The anchor stays where it is over several shift clicks, so each one spans a new range
        // from the same row. Without an anchor the caret row serves as one.
        if (!m_hAnchorItem)
            m_hAnchorItem = before;
        SelectItems(m_hAnchorItem, item);
    } else if (keyFlags & MK_CONTROL) {
        const TreeHandle prev = before;
        // Both states are read before MakeCaret, which changes selection bits of its own.
        const bool wasSelected = IsSelected(item);
        const bool prevSelected = prev && IsSelected(prev);
        MakeCaret(item);
        OnSelectItem(item, true);
        // The previous caret row lost its bit to the move and gets it back, so that a control
        // click adds to the selection.
        if (prevSelected) {
            SetBit(prev, true);
            OnSelectItem(prev, true);
        }
        // The click toggles: a row selected before ends up deselected, and OnSelectItem then
        // clears its ancestors.
        SetBit(item, !wasSelected);
        OnSelectItem(item, !wasSelected);
        if (!m_hAnchorItem)
            m_hAnchorItem = item;
    } else {
        // A plain click starts afresh with this row as the only one chosen directly, and it
        // becomes the anchor for later shift clicks.
        ClearSelection(false);
        MakeCaret(item);
        OnSelectItem(item, true);
        if (m_hAnchorItem)
            OnSelectItem(m_hAnchorItem, false);
        SetBit(item, true);
        m_hAnchorItem = item;
    }
    // Set before the message below goes out; at 0 OnChildNotify would swallow that one too.
    m_bNotifySelChange = 1;
    HWND parent = platform::GetParent(m_hWnd);
    // Sent only while a mouse press is under way. The parent thus hears once of the finished
    // selection and not of every step towards it.
    if (parent && m_hClickedItem) {
        NMTREEVIEW nm;
        nm.hdr = NMHDR{m_hWnd, static_cast<std::uintptr_t>(GetDlgCtrlID()), TVN_SELCHANGED};
        nm.itemOld = before;
        nm.itemNew = m_hClickedItem;
        nm.newData = TreeGetItemData(m_hWnd, m_hClickedItem);
        (void)beforeData;
        platform::SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&nm));
    }
}

// --- structure

void CTreeCtrlEx::CutSelection() {
    const auto selected = GetSelectedItems();
    // The objects are collected before any row is deleted, because a row's data goes with it. Rows
    // without an object are deleted but cannot be pasted again.
    for (TreeHandle item : selected)
        if (CTreeItem* object = GetItemObject(item))
            m_CutItems.push_back(object);
    for (TreeHandle item : selected)
        TreeDeleteItem(m_hWnd, item);
}

void CTreeCtrlEx::PasteCut() {
    // The first selected row decides the place. With B selected and X and Y cut, the parent's
    // children become B, X, Y.
    const TreeHandle first = GetFirstSelectedItem();
    if (!first)
        return;
    const TreeHandle parent = TreeGetParent(m_hWnd, first);
    // The first after the selected item, each next after the one before.
    TreeHandle after = first;
    for (CTreeItem* object : m_CutItems) {
        after = TreeInsertItemAfter(m_hWnd, parent ? parent : TVI_ROOT, after, object->GetLabel(),
                                    reinterpret_cast<LPARAM>(object));
        // Deleting the row made the object's old handle worthless, so the object is given its new
        // one.
        object->SetTreeHandle(ToRow(after));
    }
}

void CTreeCtrlEx::InsertGroup(TreeHandle parent, TreeHandle after) {
    // Without a list there is no object, and the row is inserted with null data; code reading row
    // objects has to expect that.
    CTreeList* list = Finder() ? Finder()(m_nListId) : nullptr;
    CTreeItem* object = list ? list->CreateGroupItem() : nullptr;
    const TreeHandle item = TreeInsertItemAfter(m_hWnd, parent, after, "New Group", reinterpret_cast<LPARAM>(object));
    if (object && item)
        object->SetTreeHandle(ToRow(item));
}

void CTreeCtrlEx::InsertGroupAfter() {
    const auto selected = GetSelectedItems();
    // Needs exactly one selected row with a parent, so no group can be put beside the root.
    if (selected.size() != 1 || !TreeGetParent(m_hWnd, selected.front()))
        return;
    InsertGroup(TreeGetParent(m_hWnd, selected.front()), selected.front());
}

void CTreeCtrlEx::InsertGroupInside() {
    const auto selected = GetSelectedItems();
    if (selected.size() != 1 || !TreeGetParent(m_hWnd, selected.front()))
        return;
    // The new group becomes the first child of the selected row.
    InsertGroup(selected.front(), TVI_FIRST);
}

// --- input

void CTreeCtrlEx::OnLButtonDownTree(UINT flags, POINT p) {
    // Whatever PressItem does not take, such as a click on an expand button or beside the rows, is
    // left to the control.
    if (!PressItem(flags, p))
        Default();
}

bool CTreeCtrlEx::PressItem(UINT flags, POINT p) {
    unsigned where = 0;
    const TreeHandle item = TreeHitTest(m_hWnd, p, &where);
    const bool modifiers = flags & (MK_SHIFT | MK_CONTROL);
    // Editing starts when the label of the caret row is pressed again without Shift or Control,
    // and only if the tree has the TVS_EDITLABELS style. The first press on a row just moves the
    // caret there.
    if (!modifiers && item && (GetStyle() & TVS_EDITLABELS) && (where & TVHT_ONITEMLABEL) && item == GetCaretItem()) {
        ClearSelection(false);
        MakeCaret(item);
        OnSelectItem(item, true);
        EditLabel(item);
        return true;
    }
    if (item && (where & TVHT_ONITEM)) {
        if (platform::GetFocus() != m_hWnd)
            platform::SetFocus(m_hWnd);
        // Remembered until the button goes up; SelectWithModifiers notifies the parent only while
        // this is set.
        m_hClickedItem = item;
        // Pressing a selected row changes nothing until the release, so a drag of several rows
        // does not reduce them to one. WM_MOUSEMOVE cancels the waiting selection once the mouse
        // has gone far enough.
        if (IsSelected(item)) {
            m_bSelectPending = 1;
            m_ptClick = p;
        } else {
            SelectWithModifiers(item, flags);
            m_bSelectPending = 0;
        }
        return true;
    }
    return false;
}

bool CTreeCtrlEx::OnKeyDownTree(unsigned key) {
    if (key != VK_UP && key != VK_DOWN)
        return false;
    const TreeHandle caret = GetCaretItem();
    const auto items = VisibleItems();
    auto it = std::find(items.begin(), items.end(), caret);
    // Stays 0 at the first or last row in the direction of the key, and also when the caret is not
    // on a visible row.
    TreeHandle next = 0;
    if (it != items.end()) {
        if (key == VK_UP && it != items.begin())
            next = *std::prev(it);
        else if (key == VK_DOWN && std::next(it) != items.end())
            next = *std::next(it);
    }
    if (GetKeyState(VK_SHIFT) < 0) {
        if (next) {
            // Moving onto a row that is not selected extends the selection, so the row left behind
            // is selected again. Moving onto a selected one goes back over the range, and the row
            // left behind is not restored.
            const bool selectPrev = !IsSelected(next);
            MakeCaret(next);
            OnSelectItem(next, true);
            if (selectPrev && caret)
                SetBit(caret, true);
        }
        // The key is swallowed below, so the control will not report it; the parent is sent the
        // message from here.
        if (HWND parent = platform::GetParent(m_hWnd)) {
            NMTVKEYDOWN nm;
            nm.hdr = NMHDR{m_hWnd, static_cast<std::uintptr_t>(GetDlgCtrlID()), TVN_KEYDOWN};
            nm.wVKey = static_cast<unsigned short>(key);
            platform::SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&nm));
        }
        return true;
    }
    // Without Shift the selection shrinks to the caret, and returning false lets the control move
    // it.
    ClearSelection(true);
    if (!next)
        return true;  // swallowed at either end
    return false;
}

void CTreeCtrlEx::OnCollapse(TreeHandle item) {
    // The end of the branch is fixed before the walk. A row without children is its own last
    // descendant and has nothing to hide.
    const TreeHandle last = GetLastDescendant(item);
    if (last == item)
        return;
    for (TreeHandle at = GetNextItemInOrder(item); at; at = GetNextItemInOrder(at)) {
        // Rows about to disappear must not stay selected, as GetSelectedItems would no longer see
        // them. OnSelectItem also clears selected ancestors, so the closing row itself may lose
        // its selection.
        if (IsSelected(at)) {
            SetBit(at, false);
            OnSelectItem(at, false);
        }
        if (at == last)
            break;
    }
}

LRESULT CTreeCtrlEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_LBUTTONDOWN:
        OnLButtonDownTree(static_cast<UINT>(wParam), p);
        return 0;
    case WM_LBUTTONUP:
        // The selection put off by PressItem is made now, with the modifier keys held at the
        // release. m_hClickedItem is cleared only afterwards, since SelectWithModifiers needs it
        // for the message to the parent.
        if (m_bSelectPending) {
            SelectWithModifiers(m_hClickedItem, static_cast<UINT>(wParam));
            m_bSelectPending = 0;
        }
        m_hClickedItem = 0;
        return Default();
    case WM_MOUSEMOVE:
        // Beyond the system's drag distance the press is no longer a click: the release will
        // select nothing.
        if (m_hClickedItem && (std::abs(p.x - m_ptClick.x) > GetSystemMetrics(SM_CXDRAG) ||
                               std::abs(p.y - m_ptClick.y) > GetSystemMetrics(SM_CYDRAG))) {
            m_bSelectPending = 0;
            m_hClickedItem = 0;
        }
        return Default();
    case WM_KEYDOWN:
        if (OnKeyDownTree(static_cast<unsigned>(wParam)))
            return 0;
        return Default();
    case WM_PAINT:
        // The drawing context arrives as a pointer in wParam; without one there is nothing to
        // paint on.
        if (auto* dc = reinterpret_cast<CDC*>(wParam)) {
            PaintTree(*dc);
            return 1;
        }
        return 0;
    case WM_ERASEBKGND:
        // PaintTree fills the whole client area itself, so erasing first would only flicker.
        return 1;
    case WM_CONTEXTMENU:
        return 0;  // no default menu
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

bool CTreeCtrlEx::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    if (message != WM_NOTIFY)
        return false;
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr->code == TVN_ITEMEXPANDING) {
        const auto* nm = reinterpret_cast<const NMTREEVIEW*>(lParam);
        // For this message newData holds the action and not a row's data. It comes before the
        // branch closes, while the rows inside can still be walked and deselected.
        if (nm->newData == TVE_COLLAPSE)
            OnCollapse(nm->itemNew);
        return false;  // the parent hears it too
    }
    if (hdr->code == TVN_SELCHANGED) {
        if (result)
            *result = 0;
        // True keeps the message from the parent, which happens only during SelectWithModifiers.
        return m_bNotifySelChange == 0;
    }
    return false;
}

// --- painting

void CTreeCtrlEx::SetMarker(HBITMAP bitmap, HBITMAP* handle, SIZE* size) {
    *handle = bitmap;
    // The size is stored along with the handle so that painting need not look it up; a bitmap
    // without a surface gives 0 by 0.
    const CDibSurface* surface = BitmapSurface(bitmap);
    *size = surface ? SIZE{surface->GetWidth(), surface->GetHeight()} : SIZE{};
}

// Centres the marker on the label's height: 9 pixels in a label of 16 start 3 below its top. A
// taller marker starts above the label.
void CTreeCtrlEx::DrawMarker(CDC& dc, HBITMAP bitmap, SIZE size, int x, const RECT& label) const {
    if (const CDibSurface* surface = BitmapSurface(bitmap))
        dc.DrawSurface(*surface, x, label.top + static_cast<int>((label.Height() - size.cy) * 0.5));
}

void CTreeCtrlEx::PaintItemText(CDC& dc, TreeHandle item, const RECT& label) const {
    const CTreeItem* object = GetItemObject(item);
    COLORREF color = RGB(0, 0, 0);
    // Grey for inactive or dimmed objects. The root and rows without an object are black.
    if (item != GetRootItem() && object && (!object->IsActive() || object->IsDimmed()))
        color = kDimmedText;
    const std::string text = TreeGetItemText(m_hWnd, item);
    const SIZE extent = dc.GetTextExtent(text);
    // Only the extent of the text is filled, which covers the control's label and leaves the rest
    // of the row alone.
    dc.FillSolidRect(label.left + 2, label.top + 1, extent.cx, extent.cy, RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(color);
    dc.TextOut(label.left + 2, label.top + 1, text);
}

void CTreeCtrlEx::PaintMarkers(CDC& dc, TreeHandle item, const RECT& label, int base) const {
    const CTreeItem* object = GetItemObject(item);
    if (item == GetRootItem() || !object)
        return;
    // Markers 2 and 3 share one place and 2 wins when both apply. Marker 1 moves 13 to the right
    // of them: with the label ending at 100 and `base` 0 it is drawn at 115, or at 102 when it is
    // alone.
    int offset = 0;
    if (m_hMarker2 && object->HasMarker2()) {
        DrawMarker(dc, m_hMarker2, m_szMarker2, label.right + base + 2, label);
        offset = 13;
    } else if (m_hMarker3 && object->HasMarker3()) {
        DrawMarker(dc, m_hMarker3, m_szMarker3, label.right + base + 2, label);
        offset = 13;
    }
    if (m_hMarker1 && object->HasMarker1())
        DrawMarker(dc, m_hMarker1, m_szMarker1, label.right + base + offset + 2, label);
}

void CTreeCtrlEx::PaintTree(CDC& dc) {
    RECT client;
    GetClientRect(&client);
    dc.FillRect(client, RGB(255, 255, 255));
    // The control draws first, and the loop then paints over its labels, so the order cannot be
    // turned round.
    PaintDefault(dc, m_hWnd);
    const auto rows = TreeVisibleRows(m_hWnd);
    const int first = TreeGetTopRow(m_hWnd);
    // Rows that fit plus one, so that a row cut off at the bottom is painted too; the max avoids
    // dividing by a row height of 0.
    const int count = client.Height() / std::max(1, TreeGetRowHeight(m_hWnd)) + 1;
    for (int i = first; i < static_cast<int>(rows.size()) && i <= first + count; ++i) {
        const TreeHandle item = rows[static_cast<std::size_t>(i)].item;
        const RECT label = TreeGetItemRect(m_hWnd, item, true);
        if (!(TreeGetItemState(m_hWnd, item) & (TVIS_SELECTED | TVIS_DROPHILITED)))
            PaintItemText(dc, item, label);
        // What PaintAfterLabel answers becomes the `base` that moves the markers to the right.
        // Selected rows skip the text above but still get their markers.
        PaintMarkers(dc, item, label, PaintAfterLabel(dc, item, label));
    }
}

}  // namespace ui

namespace ui {

namespace {

CTreeRenameHost g_defaultRenameHost;
// Never null: it points to the default host until another is set, so callers use TreeRenameHost
// without a test.
CTreeRenameHost* g_renameHost = &g_defaultRenameHost;

// No blank (ASCII or the double-byte space) and an ASCII letter first.
bool IsInstanceName(const std::string& text) {
    // "Box1" passes, "1Box" and "Box 1" do not. Apart from blanks, the characters after the first
    // are not looked at.
    if (text.empty() || !((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z')))
        return false;
    return text.find(' ') == std::string::npos && text.find("\xE3\x80\x80") == std::string::npos &&
           text.find("\x81\x40") == std::string::npos;
}

}  // namespace

CTreeRenameHost& TreeRenameHost() { return *g_renameHost; }

CTreeRenameHost* SetTreeRenameHost(CTreeRenameHost* host) {
    // Null stands for the default host in both directions, so the answer can be handed back later
    // to restore the earlier state. The host is not owned and must stay alive while it is set.
    CTreeRenameHost* previous = g_renameHost == &g_defaultRenameHost ? nullptr : g_renameHost;
    g_renameHost = host ? host : &g_defaultRenameHost;
    return previous;
}

bool CTreeLabelEdit::PreTranslateMessage(MSG* msg) {
    // Caught before the message is dispatched, so that Enter and Escape end the edit and do not
    // act on the dialog around it. Enter accepts, Escape drops the text.
    if (msg->hwnd == m_hWnd && msg->message == platform::WM_KEYDOWN &&
        (msg->wParam == platform::VK_RETURN || msg->wParam == platform::VK_ESCAPE)) {
        End(msg->wParam == platform::VK_RETURN);
        return true;
    }
    return CEdit::PreTranslateMessage(msg);
}

LRESULT CTreeLabelEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The same two keys again, for when the message reaches the window without passing through
    // PreTranslateMessage.
    if (message == platform::WM_KEYDOWN && (wParam == platform::VK_RETURN || wParam == platform::VK_ESCAPE)) {
        End(wParam == platform::VK_RETURN);
        return 0;
    }
    // The characters that follow those two keys are dropped, so the edit control does not react to
    // them.
    if (message == platform::WM_CHAR && (wParam == '\r' || wParam == 27))
        return 0;
    if (message == platform::WM_GETDLGCODE)
        return platform::DLGC_WANTALLKEYS;
    if (message == platform::WM_KILLFOCUS) {
        // The base class finishes with the message first, because End destroys the window. Losing
        // the focus in any other way accepts the text.
        const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
        End(true);
        return result;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}

void CTreeLabelEdit::End(bool accepted) {
    // The callback is taken out before it runs. It destroys the window, which can take the focus
    // away and lead back here; the second call then finds nothing to run, so an edit ends only
    // once.
    auto onEnd = std::move(m_OnEnd);
    m_OnEnd = nullptr;
    if (onEnd)
        onEnd(accepted);
}

bool CTreeCtrlEx::EditLabel(TreeHandle item) {
    // One edit at a time, and OnBeginLabelEdit may refuse.
    if (!item || IsEditingLabel() || !OnBeginLabelEdit(item))
        return false;
    RECT r = platform::TreeGetItemRect(m_hWnd, item, true);
    RECT client;
    GetClientRect(&client);
    // Leaves room to type: a label from 20 to 60 in a client area 300 wide gets a box up to 140.
    // The box stops at the client's edge, unless the label plus 8 already goes further.
    r.right = std::max(r.right + 8, std::min(client.right, r.left + 120));
    r.top -= 1;
    r.bottom += 1;
    if (!m_LabelEdit.CreateEx(0, "Edit", platform::TreeGetItemText(m_hWnd, item),
                              WS_CHILD | WS_VISIBLE | WS_BORDER | platform::ES_AUTOHSCROLL, r, this, 1))
        return false;
    m_LabelEdit.SetFont(GetFont(), false);
    m_LabelEdit.LimitText(kMaxLabel);
    m_LabelEdit.SendMessage(platform::EM_SETSEL, 0, -1);
    m_hEditItem = item;
    // Runs once, from CTreeLabelEdit::End. m_hEditItem is cleared first so that no edit counts as
    // running, and the text is read before the window that holds it is destroyed.
    m_LabelEdit.m_OnEnd = [this](bool accepted) {
        const TreeHandle edited = m_hEditItem;
        m_hEditItem = 0;
        std::string text = m_LabelEdit.GetWindowText();
        const bool hadFocus = platform::GetFocus() == m_LabelEdit.m_hWnd;
        m_LabelEdit.DestroyWindow();
        // The tree takes the focus only if the edit still had it. When the user has clicked into
        // another window, that one keeps it.
        if (hadFocus)
            platform::SetFocus(m_hWnd);
        // Null tells OnEndLabelEdit that the edit was cancelled.
        OnEndLabelEdit(edited, accepted ? &text : nullptr);
        Invalidate();
    };
    m_LabelEdit.SetFocus();
    return true;
}

// Every row but the root can be renamed.
bool CTreeCtrlEx::OnBeginLabelEdit(TreeHandle item) { return item != GetRootItem(); }

bool CTreeCtrlEx::OnEndLabelEdit(TreeHandle item, const std::string* text) {
    // A cancelled or empty edit leaves the old label in place.
    if (!item || item == GetRootItem() || !text || text->empty())
        return false;
    CTreeItem* object = GetItemObject(item);
    CTreeRenameHost& host = TreeRenameHost();
    // Objects that the host knows by name have stricter rules, since other places refer to them by
    // it. When a check fails the label is unchanged and the edit is over.
    if (object && host.GetNamedObject(*object)) {
        if (host.IsInstanceNameUsed(*text)) {
            platform::AfxMessageBox(IDS_NAME_IN_USE);
            return false;
        }
        if (!IsInstanceName(*text)) {
            platform::AfxMessageBox(IDS_NAME_BAD);
            return false;
        }
        // Read before the label changes, so that the references can still be found under the old
        // name.
        std::string oldName;
        object->GetName(oldName);
        platform::TreeSetItemText(m_hWnd, item, *text);
        host.RenameInstanceReferences(oldName, *text);
        if (m_bRefreshAfterRename)
            host.RefreshAfterRename();
        host.RedrawStage();
        return true;
    }
    // Other rows are just labels: any text that is not empty will do, duplicates included.
    platform::TreeSetItemText(m_hWnd, item, *text);
    if (m_bRefreshAfterRename)
        host.RefreshAfterRename();
    return true;
}

}  // namespace ui
