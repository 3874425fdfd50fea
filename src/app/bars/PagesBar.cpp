/*
 * Builds a bar with one tab per page of the document and three command buttons, and keeps tabs and
 * document in step. FillTabs copies page names and the current page from the document to the tab
 * control; a tab change comes back through WindowProc to OnTabSelected, which finds the page by
 * name, makes it current and sends the main window to its first frame.
 */
#include <algorithm>

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "document/ZevDoc.h"
#include "model/scene/Scene.h"
#include "platform/ui/TabControl.h"

using namespace platform;

namespace {

constexpr UINT kTabStripId = 6215;
constexpr UINT kAddPage = 6216;
constexpr UINT kDeletePage = 6217;

}  // namespace

// A wide screen with a basis of 1920 gives 1765 when enlarged, and 1024 gives 989 when not; the
// result never drops below 100.
int CPagesBar::TabStripWidth(const ScreenClass& screen, int basis) {
    if (!screen.wide)
        return 125;
    return std::max(100, screen.enlarged() ? basis - 155 : basis - 35);
}

int CPagesBar::CreateControls(CMainFrame* owner) {
    if (!CreateBar(owner, ID_BAR_PAGES, kBarBottom))
        return -1;
    // This bar itself docks at the bottom; the value stored here is the side CNavBar and CNavBarX
    // read when they are created. Any setting other than top becomes bottom.
    owner->GetBars().m_NavBarPos = owner->GetApp().m_Settings.nNavToolBarPos == kBarTop ? kBarTop : kBarBottom;
    const ScreenClass& s = m_Screen;
    SetSizes(s.large ? SIZE{15, 27} : s.medium ? SIZE{11, 23} : SIZE{9, 21});
    SetButtons({4136, 4137, 4174, 4136, 182, 4175});
    const int hint = owner->GetBars().m_nLayoutWidthHint;
    const int basis = hint > 0 ? hint : GetSystemMetrics(SM_CXFULLSCREEN);
    auto tabs = std::make_unique<ui::CWnd>();
    if (!tabs->CreateEx(0, WC_TABCONTROL, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | TCS_BOTTOM,
                        ConvertSlot(4137, TabStripWidth(s, basis)), this, kTabStripId))
        return 0;
    // Tabs keep their width and scroll when they do not fit; the user may drag them about.
    platform::SendMessage(tabs->m_hWnd, TCM_SETEXTENDEDSTYLE, 0, TCS_EX_SCROLL | TCS_EX_DRAGTABS);
    const HFONT status = owner->GetBars().m_StatusFont;
    tabs->SetFont(status ? status : GetDefaultGuiFont(), false);
    // The handle is copied before ownership moves to m_Children, since the local pointer is null
    // afterwards.
    m_Tabs = tabs->m_hWnd;
    m_Children.push_back(std::move(tabs));
    if (!AddButton(ID_NAV_PLAY, ConvertSlot(4174, 35), 0) || !AddButton(kAddPage, ConvertSlot(182, 35), 1) ||
        !AddButton(kDeletePage, ConvertSlot(4175, 35), 2))
        return 0;
    FillTabs();
    return 1;
}

// The strip is rebuilt from nothing, so call this again after pages change. Without a document the
// old tabs stay.
void CPagesBar::FillTabs() {
    const CZevDoc* doc = m_pOwner ? m_pOwner->GetZevDoc() : nullptr;
    if (!m_Tabs || !doc)
        return;
    platform::SendMessage(m_Tabs, TCM_DELETEALLITEMS, 0, 0);
    for (int i = 0; i < doc->GetSceneCount(); ++i) {
        std::string name;
        doc->GetScene(i)->GetName(name);
        TabInsertItem(m_Tabs, i, name);
    }
    // Selecting by message sends no TCN_SELCHANGE, so filling the strip does not trigger a jump to
    // a frame.
    if (doc->m_CurrentScene >= 0 && doc->m_CurrentScene < doc->GetSceneCount())
        platform::SendMessage(m_Tabs, TCM_SETCURSEL, static_cast<WPARAM>(doc->m_CurrentScene), 0);
}

// Tabs can be dragged into another order, so a tab's index need not be its page's index and the
// text is matched instead. With pages A, B, A, either A tab leads to the first page.
void CPagesBar::OnTabSelected() {
    CZevDoc* doc = m_pOwner ? m_pOwner->GetZevDoc() : nullptr;
    if (!doc)
        return;
    const std::string text = TabGetItemText(m_Tabs, TabGetCurSel(m_Tabs));
    // The first page of that name, compared exactly.
    for (int i = 0; i < doc->GetSceneCount(); ++i) {
        std::string name;
        doc->GetScene(i)->GetName(name);
        if (name == text) {
            doc->m_CurrentScene = i;
            m_pOwner->GoToFrame(doc->GetSceneStartFrame(i));
            return;
        }
    }
}

LRESULT CPagesBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && lParam) {
        const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
        // TCN_SELCHANGE arrives after the selection has changed, so OnTabSelected already reads
        // the new tab.
        if (hdr->hwndFrom == m_Tabs && hdr->code == TCN_SELCHANGE) {
            OnTabSelected();
            return 0;
        }
    }
    return CTopToolBar::WindowProc(message, wParam, lParam);
}
