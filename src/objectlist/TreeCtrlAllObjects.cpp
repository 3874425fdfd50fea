/*
 * Drives a tree whose rows carry the addresses of the CMovieItem objects held in m_ItemObjects.
 * The search walks the objects and gets from a match to its row through GetTreeHandle; selection
 * and painting walk the rows and get to the object through the row's data. An address read from a
 * row goes through IsLive here before the object behind it is used, because a row does not notice
 * when its object is deleted. Selection lives in the rows' state bits, so a bit has to be changed
 * before OnSelectItem is called, which reads it back and spreads it through container rows.
 */
#include "objectlist/TreeCtrlAllObjects.h"

#include <algorithm>
#include <cctype>

#include "common/TextUtils.h"
#include "document/ZevDoc.h"
#include "model/movie/VKeyFrame.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "ui/Paint.h"

namespace ui {

using namespace platform;

namespace {

constexpr COLORREF kDimmedText = RGB(191, 191, 191);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Where a row whose object is gone is reported.
constexpr const char* kSupportAddress = "support@pellwick.org";
// Longer lines keep the control's own drawing past this many words.
constexpr int kMaxHighlights = 101;

// Draws `text` on `background` and answers its width.
int DrawOn(CDC& dc, int x, int y, const std::string& text, COLORREF background, COLORREF color) {
    // Fills just the extent of the text, which covers what the control drew there before. The
    // width returned lets PaintActionText set the next piece flush against this one.
    const SIZE extent = dc.GetTextExtent(text);
    dc.FillSolidRect(x, y, extent.cx, extent.cy, background);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(color);
    dc.TextOut(x, y, text);
    return extent.cx;
}

}  // namespace

std::string LowerMultibyte(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Made unsigned first, as std::tolower is undefined for negative values and bytes from
        // 0x80 up may be negative in a plain char.
        const auto byte = static_cast<unsigned char>(out[i]);
        // Where 0x83 is a lead byte, the pair 0x83 0x41 stays as it is; lowering its second byte
        // to 0x61 would make another character. A lead byte that ends the text has no trail byte
        // and takes the other branch. The length never changes, so offsets in the copy fit the
        // original too.
        if (IsLeadByte(byte) && i + 1 < out.size())
            ++i;  // the trail byte may look like a capital
        else
            out[i] = static_cast<char>(std::tolower(byte));
    }
    return out;
}

CTreeCtrlAllObjects::~CTreeCtrlAllObjects() {
    // Each pointer is released before CheckedDelete gets it; otherwise the unique_ptr would delete
    // the object a second time.
    for (auto& object : m_ItemObjects)
        CMovieItem::CheckedDelete(object.release());
}

void CTreeCtrlAllObjects::AddItemObject(std::unique_ptr<CMovieItem> object) {
    // Null is dropped here, which lets the loops over m_ItemObjects dereference every entry
    // without a test.
    if (object)
        m_ItemObjects.push_back(std::move(object));
}

CMovieItem* CTreeCtrlAllObjects::ObjectOf(TreeHandle item) const {
    // Same address as the CTreeItem the row was given; not read here.
    return item ? reinterpret_cast<CMovieItem*>(TreeGetItemData(m_hWnd, item)) : nullptr;
}

bool CTreeCtrlAllObjects::CheckValid(TreeHandle item, CMovieItem* object) {
    // A row without an object passes as valid, so a true answer does not mean the pointer is
    // non-null; callers test that themselves.
    if (!object || CMovieItem::IsLive(object))
        return true;
    AfxMessageBox(TreeGetItemText(m_hWnd, item) + " has CMovieItem pointer which was previously deleted. Report this to " +
                  kSupportAddress + ".");
    return false;
}

CMovieItem* CTreeCtrlAllObjects::GetLiveObject(TreeHandle item) {
    CMovieItem* object = ObjectOf(item);
    return CheckValid(item, object) ? object : nullptr;
}

// --- search

int CTreeCtrlAllObjects::MarkMatches(const std::string& text, bool shapes, bool frames, bool actions, int current) {
    // An empty text returns before the loop and leaves the marks of the last search as they are.
    if (text.empty())
        return 0;
    const std::string lowered = LowerMultibyte(text);
    // Matches are numbered from 1, so `current` 2 marks the second match as the current one and 0
    // marks none. `walked` counts every object, matching or not.
    int counter = 1, walked = 0;
    for (const auto& owned : m_ItemObjects) {
        CMovieItem& object = *owned;
        ++walked;
        // Cleared before the kind is tested, so that objects of a kind no longer searched lose
        // their old mark as well.
        object.ClearMatch();
        const bool searched = (frames && object.IsFrameItem()) || (shapes && object.IsShapeItem()) ||
                              (actions && (object.IsFrameActionBlock() || object.IsButtonActionBlock()));
        if (!searched || !object.MatchesSearch(lowered))
            continue;
        object.MarkMatch();
        if (counter == current)
            object.MarkCurrentMatch();
        ++counter;
    }
    return walked;
}

TreeHandle CTreeCtrlAllObjects::FindMatch(const std::string& text, bool shapes, bool frames, bool actions, int n) {
    // `n` counts from 1, and anything lower finds nothing.
    if (text.empty() || n < 1)
        return 0;
    const std::string lowered = LowerMultibyte(text);
    int seen = 0;
    for (const auto& owned : m_ItemObjects) {
        const CMovieItem& object = *owned;
        const bool searched = (frames && object.IsFrameItem()) || (shapes && object.IsShapeItem()) ||
                              (actions && object.IsActionText());
        // `seen` only rises when both tests before it hold, so it numbers the matches and not the
        // objects. No marks are touched on the way.
        if (searched && object.MatchesSearch(lowered) && ++seen == n)
            return FromRow(object.GetTreeHandle());
    }
    return 0;
}

bool CTreeCtrlAllObjects::ShowMatch(const std::string& text, bool shapes, bool frames, bool actions, int n) {
    const TreeHandle item = FindMatch(text, shapes, frames, actions, n);
    if (!item)
        return false;
    // The row is brought into view first, since only a row that is shown can then become the top
    // one.
    TreeEnsureVisible(m_hWnd, item);
    TreeSetFirstVisible(m_hWnd, item);
    Invalidate();
    return true;
}

void CTreeCtrlAllObjects::RunSearch() {
    // The marks have to be fresh before the loop looks for the current one. With m_nCurrentMatch
    // at 0 MarkMatches names no current match.
    MarkMatches(m_strSearch, m_bSearchShapes, m_bSearchFrames, m_bSearchActions, m_nCurrentMatch);
    for (const auto& owned : m_ItemObjects) {
        CMovieItem& object = *owned;
        if (!object.TakeCurrentMatch())
            continue;
        const TreeHandle item = FromRow(object.GetTreeHandle());
        TreeEnsureVisible(m_hWnd, item);
        // An action block is opened as well, so that the rows below it show.
        if (object.IsFrameActionBlock() || object.IsButtonActionBlock())
            TreeExpand(m_hWnd, item, TVE_EXPAND);
        // MarkMatches gives the current mark to one object at most, so the walk ends with the
        // first one found.
        break;
    }
    Invalidate();
}

// --- markers

void CTreeCtrlAllObjects::SetFrameMarker(HBITMAP bitmap) {
    // Only the handle is kept and nothing here frees it, so the bitmap has to last as long as the
    // tree paints with it. The size is taken now, and is 0 by 0 for a bitmap without a surface.
    m_hFrameMarker = bitmap;
    const CDibSurface* surface = BitmapSurface(bitmap);
    m_szFrameMarker = surface ? SIZE{surface->GetWidth(), surface->GetHeight()} : SIZE{};
}

void CTreeCtrlAllObjects::SetSelectionMarker(HBITMAP bitmap) {
    m_hSelectionMarker = bitmap;
    const CDibSurface* surface = BitmapSurface(bitmap);
    m_szSelectionMarker = surface ? SIZE{surface->GetWidth(), surface->GetHeight()} : SIZE{};
}

// --- selection

void CTreeCtrlAllObjects::OnSelectItem(TreeHandle item, bool) {
    // The bool parameter is ignored: whether the row was selected or deselected is read from its
    // state, which must be up to date by now. The root neither spreads its selection nor reports
    // it to the list.
    const TreeHandle root = GetRootItem();
    if (!item || item == root)
        return;
    if (IsSelected(item)) {
        const TreeHandle parent = TreeGetParent(m_hWnd, item);
        if (parent && parent != root) {
            // The parent follows only when its last unselected child has been selected, and only
            // if its object is a container. With two of three children selected it stays as it is.
            bool all = true;
            for (TreeHandle sibling : TreeGetChildren(m_hWnd, parent))
                all = all && IsSelected(sibling);
            CMovieItem* object = all ? GetLiveObject(parent) : nullptr;
            if (object && object->m_bContainer && !IsSelected(parent))
                SetCaretItem(parent, true, true);
        }
        const auto children = TreeGetChildren(m_hWnd, item);
        if (!children.empty()) {
            CMovieItem* object = GetLiveObject(item);
            // A container takes its children along. Those already selected are skipped, because
            // there is nothing left to change on them.
            if (object && object->m_bContainer)
                for (TreeHandle child : children)
                    if (!IsSelected(child))
                        SetCaretItem(child, true, true);
        }
    } else {
        // A container cannot stay selected once a row under it is not, so the climb goes all the
        // way up and does not stop at an unselected ancestor. SetBit alone is used, which leaves
        // the siblings selected.
        for (TreeHandle up = TreeGetParent(m_hWnd, item); up; up = TreeGetParent(m_hWnd, up)) {
            if (!IsSelected(up))
                continue;
            CMovieItem* object = GetLiveObject(up);
            if (object && object->m_bContainer)
                SetBit(up, false);
        }
    }
    NotifyListOfSelection(item);
}

// Answers for the first selected row in tree order, including rows in closed branches. A selected
// row whose object is dead is reported and gives null; the search does not go on to the next
// selected row.
CMovieItem* CTreeCtrlAllObjects::GetSelectedObject() {
    const TreeHandle root = GetRootItem();
    if (root && IsSelected(root) && ObjectOf(root))
        return GetLiveObject(root);
    for (TreeHandle at = root; at; at = GetNextItemInOrder(at))
        if (IsSelected(at))
            return GetLiveObject(at);
    return nullptr;
}

void CTreeCtrlAllObjects::SelectStageSelection() {
    const TreeHandle root = GetRootItem();
    bool keep = false;
    for (TreeHandle at = root ? GetNextItemInOrder(root) : 0; at; at = GetNextItemInOrder(at)) {
        CMovieItem* object = ObjectOf(at);
        if (!object)
            continue;
        // One dead object ends the whole walk, which also keeps the user from getting a message
        // box for each further dead row.
        if (!CheckValid(at, object))
            return;
        if (!object->IsShapeItem() || !object->IsShapeSelected())
            continue;
        // The first shape is set with `keep` false and later ones with true, which makes
        // SetCaretItem select the previous caret again as the caret moves on.
        SetCaretItem(at, keep, true);
        keep = true;
    }
}

void CTreeCtrlAllObjects::DeselectAllExcept(TreeHandle item) {
    ResetClickState();
    const TreeHandle root = GetRootItem();
    // The walk starts below the root, so the root's own selection is not touched. With `item` 0
    // every other row is deselected.
    for (TreeHandle at = root ? GetNextItemInOrder(root) : 0; at; at = GetNextItemInOrder(at))
        if (at != item && IsSelected(at)) {
            // The bit goes first: OnSelectItem would otherwise still find the row selected and
            // spread that instead of clearing the containers above.
            SetBit(at, false);
            OnSelectItem(at, false);
        }
}

void CTreeCtrlAllObjects::ClearSelectionQuietly() {
    ResetClickState();
    // Unlike the base class's version, which takes its rows from the visible ones, this walk
    // reaches rows in closed branches too. No OnSelectItem is called, so neither parents nor the
    // list hear of it.
    const TreeHandle root = GetRootItem();
    for (TreeHandle at = root ? GetNextItemInOrder(root) : 0; at; at = GetNextItemInOrder(at))
        SetBit(at, false);
}

void CTreeCtrlAllObjects::SaveExpansionAndFree() {
    const TreeHandle root = GetRootItem();
    for (TreeHandle at = root ? GetNextItemInOrder(root) : 0; at; at = GetNextItemInOrder(at)) {
        CMovieItem* object = ObjectOf(at);
        if (!object)
            continue;
        if (!CheckValid(at, object))
            return;  // nothing freed: the tree still names these objects
        CVKeyFrame* key = object->GetKeyFrame();
        if (!key)
            continue;
        // 1 for an open branch and 0 for a closed one. Shapes, actions and sounds of a key frame
        // each have an attribute of their own, so the three branches are remembered separately.
        // This has to come before the objects are freed, as the key frame is reached through them.
        const int expanded = (TreeGetItemState(m_hWnd, at) & TVIS_EXPANDED) ? 1 : 0;
        if (object->IsShapeBlock())
            key->SetAttr4(expanded);
        else if (object->IsFrameActionBlock())
            key->SetAttr2(expanded);
        else if (object->IsFrameSoundBlock())
            key->SetAttr3(expanded);
    }
    // The rows still hold the old addresses after this loop, so the tree must be emptied or
    // refilled before its objects are asked for again.
    while (!m_ItemObjects.empty()) {
        CMovieItem::CheckedDelete(m_ItemObjects.back().release());
        m_ItemObjects.pop_back();
    }
}

int CTreeCtrlAllObjects::GetItemValue(TreeHandle item) {
    CMovieItem* object = GetLiveObject(item);
    // 0 also stands for a row without an object or with a dead one.
    return object ? object->GetItemValue() : 0;
}

// --- input

void CTreeCtrlAllObjects::OnRButtonDownTree(UINT flags, POINT p) {
    // The right button selects just as the left one does, so the menu opens for a row that has
    // been pressed. A press that started a label edit shows no menu.
    PressItem(flags, p);
    if (IsEditingLabel() || !m_pOwnerDlg)
        return;
    unsigned where = 0;
    const TreeHandle item = TreeHitTest(m_hWnd, p, &where);
    if (item && (where & TVHT_ONITEM))
        m_pOwnerDlg->ShowItemMenu(item, p);
}

LRESULT CTreeCtrlAllObjects::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Returning here keeps the message from the control's own right button handling.
    if (message == WM_RBUTTONDOWN) {
        OnRButtonDownTree(static_cast<UINT>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    }
    return CTreeCtrlEx::WindowProc(message, wParam, lParam);
}

// --- painting

void CTreeCtrlAllObjects::PaintActionText(CDC& dc, const std::string& text, const std::string& lowered,
                                          const RECT& label) {
    // Positions are found in the lowered copy and used on the original, which works because both
    // have the same length. The caller makes sure the search is not empty; an empty one would
    // never move `position` on.
    const std::string loweredText = LowerMultibyte(text);
    const int y = label.top + 1;
    int x = label.left + 2;
    int position = 0;
    for (int round = 0; round < kMaxHighlights; ++round) {
        // With "a = foo + 1;" and the search "foo" the word is found at 4: "a = " is drawn on
        // white, the word on the match colour, `position` becomes 7, and the next round draws " +
        // 1;" and returns.
        const int found = FindWholeWord(loweredText, lowered, position);
        if (found < 0) {
            DrawOn(dc, x, y, text.substr(static_cast<std::size_t>(position)), kWhite, RGB(0, 0, 0));
            return;
        }
        if (found > position)
            x += DrawOn(dc, x, y, text.substr(static_cast<std::size_t>(position), static_cast<std::size_t>(found - position)),
                        kWhite, RGB(0, 0, 0));
        x += DrawOn(dc, x, y, m_strSearch, kMatchColor, RGB(0, 0, 0));
        position = found + static_cast<int>(m_strSearch.size());
    }
}

void CTreeCtrlAllObjects::PaintTree(CDC& dc) {
    RECT client;
    GetClientRect(&client);
    dc.FillRect(client, kWhite);
    // The control paints first, with its lines and pictures; the loop below then only draws over
    // the labels and adds the markers.
    PaintDefault(dc, m_hWnd);
    const std::string lowered = LowerMultibyte(m_strSearch);
    const TreeHandle root = GetRootItem();
    CVKeyFrame* currentKey = m_pDocument ? m_pDocument->GetCurrentKeyFrame() : nullptr;
    const auto rows = TreeVisibleRows(m_hWnd);
    const int first = TreeGetTopRow(m_hWnd);
    // A height of 200 with rows of 16 gives 13, one more than fit in full, so a row cut off at the
    // bottom is drawn too. The max keeps a row height of 0 from dividing.
    const int count = client.Height() / std::max(1, TreeGetRowHeight(m_hWnd)) + 1;
    for (int i = first; i < static_cast<int>(rows.size()) && i <= first + count; ++i) {
        const TreeHandle item = rows[static_cast<std::size_t>(i)].item;
        const RECT label = TreeGetItemRect(m_hWnd, item, true);
        CMovieItem* object = ObjectOf(item);
        // Tested before any call on the object. The first dead one is reported and ends the
        // painting of the remaining rows.
        if (object && !CMovieItem::IsLive(object)) {
            CheckValid(item, object);
            return;
        }
        // Selected rows and drop targets keep the control's highlighted label; drawing on white
        // would wipe it out.
        if (!(TreeGetItemState(m_hWnd, item) & (TVIS_SELECTED | TVIS_DROPHILITED))) {
            COLORREF color = RGB(0, 0, 0);
            if (item != root && object && (!object->IsActive() || object->IsDimmed()))
                color = kDimmedText;
            const std::string text = TreeGetItemText(m_hWnd, item);
            // In action texts just the matching words are coloured, in other rows the whole label.
            if (object && object->IsActionText() && !lowered.empty())
                PaintActionText(dc, text, lowered, label);
            else
                DrawOn(dc, label.left + 2, label.top + 1, text,
                       !lowered.empty() && object && object->MatchesSearch(lowered) ? kMatchColor : kWhite, color);
        }
        if (item == root || !object)
            continue;
        // Needs a current key frame: without a document `currentKey` is null and no row gets the
        // frame marker.
        if ((object->IsFrameItem() || object->IsButtonStateItem()) && m_hFrameMarker && currentKey &&
            object->GetKeyFrame() == currentKey)
            DrawMarker(dc, m_hFrameMarker, m_szFrameMarker, label.right + 2, label);
        if (object->IsShapeItem() && object->IsShapeSelected() && m_hSelectionMarker)
            DrawMarker(dc, m_hSelectionMarker, m_szSelectionMarker, label.right + 1, label);
    }
}

}  // namespace ui
