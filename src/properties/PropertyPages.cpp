/*
 * Builds a tabbed sheet in which each page window may hold a property list, and keeps the tab
 * strip, the pages and the lists in step. Create makes all the windows up front, and switching
 * tabs afterwards only shows one page and hides the others. A tab click and a direct call both end
 * in SetActivePage, which has pending edits committed through EndEditAll before the active index
 * moves.
 */
#include "properties/PropertyPages.h"

#include "platform/ui/TabControl.h"
#include "platform/ui/Window.h"

namespace properties {

using namespace platform;

namespace {

constexpr const char* kPageClass = "PellwickPropertyPage";

}  // namespace

// Goes through the sheet, so leaving one page ends the edits in the lists of all pages, not just
// its own.
bool CPropertiesPropPage::OnKillActive()
{
    if (m_pSheet)
        m_pSheet->EndEditAll();
    return true;
}

CPropertiesPropSheet::~CPropertiesPropSheet() = default;

// Only stores the text: Create copies it to the tab and the page window, so a title has to be set
// before then.
void CPropertiesPropSheet::SetPageTitle(int page, const std::string& text)
{
    if (page >= 0 && page < kPageCount)
        m_Titles[static_cast<std::size_t>(page)] = text;
}

bool CPropertiesPropSheet::Create(ui::CWnd* parent, const RECT& rect)
{
    if (!IsWindowClassRegistered(kClassName)) {
        RegisterWindowClass(kClassName, platform::DefWindowProc);
        RegisterWindowClass(kPageClass, platform::DefWindowProc);
    }
    if (!CreateEx(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, 0))
        return false;
    const HFONT font = parent ? parent->GetFont() : nullptr;
    if (font)
        SetFont(font, false);
    if (!m_Tabs.CreateEx(0, WC_TABCONTROL, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, RECT{0, 0, 10, 10}, this,
                         kTabsId))
        return false;
    if (font)
        m_Tabs.SetFont(font, false);
    m_Tabs.SendMessage(TCM_SETMINTABWIDTH, 0, 45);
    // Every page and its list exist from the start, though one shows.
    for (int i = 0; i < kPageCount; ++i) {
        TabInsertItem(m_Tabs.m_hWnd, i, m_Titles[static_cast<std::size_t>(i)]);
        CPropertiesPropPage& page = Page(i);
        page.m_pSheet = this;
        if (!page.CreateEx(0, kPageClass, m_Titles[static_cast<std::size_t>(i)], WS_CHILD | WS_CLIPCHILDREN,
                           RECT{0, 0, 10, 10}, this, 0))
            return false;
        if (font)
            page.SetFont(font, false);
        if (CPropertyList* list = page.GetPropertyList()) {
            // Set before Create, since a null owner would make the list take its first label width
            // from the page, which is only 10 wide here.
            list->m_pOwner = parent;
            if (!list->Create(&page, RECT{0, 0, 10, 10}, kListId))
                return false;
        }
    }
    Layout();
    // The pages were created hidden; this shows the active one, and with an unchanged index no
    // edit is ended.
    SetActivePage(m_nActive);
    return true;
}

CPropertyList* CPropertiesPropSheet::ListOf(int page)
{
    return page >= 0 && page < kPageCount ? Page(page).GetPropertyList() : nullptr;
}

void CPropertiesPropSheet::SetActivePage(int page)
{
    if (page < 0 || page >= kPageCount)
        return;
    if (page != m_nActive && Page(m_nActive).m_hWnd)
        Page(m_nActive).OnKillActive();
    // Kept even without a window, so a page chosen before Create is the one it opens on.
    m_nActive = page;
    if (!m_hWnd)
        return;
    platform::SendMessage(m_Tabs.m_hWnd, TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
    for (int i = 0; i < kPageCount; ++i)
        Page(i).ShowWindow(i == page ? SW_SHOW : SW_HIDE);
}

void CPropertiesPropSheet::EndEditAll()
{
    for (int i = 0; i < kPageCount; ++i)
        if (CPropertyList* list = ListOf(i); list && list->m_hWnd)
            list->EndEdit();
}

void CPropertiesPropSheet::Layout()
{
    if (!m_hWnd || !m_Tabs.m_hWnd)
        return;
    RECT client;
    GetClientRect(&client);
    m_Tabs.MoveWindow(client);
    RECT area = client;
    // Only the top of the adjusted area is used: with a 300 by 400 client and a top of 24, the
    // strip gets 300 by 24 and each page 300 by 376.
    platform::SendMessage(m_Tabs.m_hWnd, TCM_ADJUSTRECT, 0, reinterpret_cast<LPARAM>(&area));
    // The strip keeps to its tabs, so that a click on a page reaches the page.
    m_Tabs.MoveWindow(RECT{client.left, client.top, client.right, area.top});
    area = RECT{client.left, area.top, client.right, client.bottom};
    for (int i = 0; i < kPageCount; ++i) {
        CPropertiesPropPage& page = Page(i);
        if (!page.m_hWnd)
            continue;
        page.MoveWindow(area);
        if (CPropertyList* list = page.GetPropertyList(); list && list->m_hWnd) {
            // A resize drops text typed but not committed.
            list->HideEditors();
            list->MoveWindow(RECT{0, 0, area.right - area.left, area.bottom - area.top});
        }
    }
}

void CPropertiesPropSheet::OnSize(UINT type, int cx, int cy)
{
    ui::CWnd::OnSize(type, cx, cy);
    Layout();
}

LRESULT CPropertiesPropSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && lParam) {
        const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
        if (hdr->hwndFrom == m_Tabs.m_hWnd && hdr->code == TCN_SELCHANGE) {
            // The control has already moved its selection, while m_nActive still names the page
            // being left. TCM_SETCURSEL sends no TCN_SELCHANGE, so this does not recurse.
            SetActivePage(TabGetCurSel(m_Tabs.m_hWnd));
            return 0;
        }
    }
    return ui::CWnd::WindowProc(message, wParam, lParam);
}

}  // namespace properties
