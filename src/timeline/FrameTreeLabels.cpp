// The palettes' trees renamed in place: the edit box over a row's label.
#include <algorithm>

#include "objectlist/TreeCtrlEx.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "timeline/FrameTreeCtrl.h"

using namespace platform;

namespace {

// The root row's item data in the palettes' trees: no key frame or scene.
constexpr LPARAM kRootRow = -1;

}  // namespace

CFrameTreeCtrl::CFrameTreeCtrl() : m_pEdit(std::make_unique<ui::CTreeLabelEdit>()) {}

CFrameTreeCtrl::~CFrameTreeCtrl() = default;

bool CFrameTreeCtrl::IsEditingLabel() const { return m_pEdit->m_hWnd != nullptr; }

HWND CFrameTreeCtrl::GetEditControl() const { return m_pEdit->m_hWnd; }

bool CFrameTreeCtrl::EditLabel(platform::HTREEITEM item)
{
    if (!m_OnRename || !item || IsEditingLabel() || TreeGetItemData(m_hWnd, item) == kRootRow)
        return false;
    RECT r = TreeGetItemRect(m_hWnd, item, true);
    RECT client;
    GetClientRect(&client);
    r.right = std::max(r.right + 8, std::min(client.right, r.left + 120));
    r.top -= 1;
    r.bottom += 1;
    if (!m_pEdit->CreateEx(0, "Edit", TreeGetItemText(m_hWnd, item),
                         WS_CHILD | WS_VISIBLE | WS_BORDER | platform::ES_AUTOHSCROLL, r, this, 1))
        return false;
    m_pEdit->SetFont(GetFont(), false);
    m_pEdit->LimitText(ui::CTreeCtrlEx::kMaxLabel);
    m_pEdit->SendMessage(EM_SETSEL, 0, -1);
    m_hEditItem = item;
    m_pEdit->m_OnEnd = [this](bool accepted) {
        const platform::HTREEITEM edited = m_hEditItem;
        m_hEditItem = 0;
        const std::string text = m_pEdit->GetWindowText();
        const bool hadFocus = platform::GetFocus() == m_pEdit->m_hWnd;
        m_pEdit->DestroyWindow();
        if (hadFocus)
            platform::SetFocus(m_hWnd);
        // The row's data first: a rename refills the tree.
        const LPARAM row = edited ? TreeGetItemData(m_hWnd, edited) : kRootRow;
        if (accepted && edited && m_OnRename)
            m_OnRename(row, text);
        Invalidate();
    };
    m_pEdit->SetFocus();
    return true;
}

bool CFrameTreeCtrl::PreTranslateEdit(MSG* msg)
{
    return IsEditingLabel() && m_pEdit->PreTranslateMessage(msg);
}

bool CFrameTreeCtrl::EditsOnClick(WPARAM keys, LPARAM at)
{
    if (!m_OnRename || (keys & (MK_SHIFT | MK_CONTROL)) || IsEditingLabel())
        return false;
    unsigned where = 0;
    const POINT p{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    const platform::HTREEITEM item = TreeHitTest(m_hWnd, p, &where);
    if (!item || !(where & TVHT_ONITEMLABEL) || item != TreeGetSelection(m_hWnd) ||
        TreeGetItemData(m_hWnd, item) == kRootRow)
        return false;
    // The row becomes the only one selected, as any plain click makes it;
    // the palette may refill the tree, so the caret is read again.
    if (const HWND parent = platform::GetParent(m_hWnd)) {
        NMTREEVIEW nm{};
        nm.hdr = NMHDR{m_hWnd, static_cast<std::uintptr_t>(GetDlgCtrlID()), TVN_SELCHANGED};
        nm.itemOld = item;
        nm.itemNew = item;
        platform::SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&nm));
    }
    return EditLabel(TreeGetSelection(m_hWnd));
}
