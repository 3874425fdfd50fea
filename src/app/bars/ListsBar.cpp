#include <algorithm>
#include <cstdio>

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "platform/Resources.h"

using namespace platform;

namespace {

constexpr int kDropHeight = 153;

SIZE ListButtonSize(const ScreenClass& s) { return s.large ? SIZE{36, 31} : s.medium ? SIZE{33, 31} : SIZE{31, 31}; }

// The level label's width: the longest level name and room around it.
int LevelLabelWidth(HFONT font) {
    const int text = GetTextExtent(font, LoadString(21192)).cx;
    return std::clamp(text + 40, 100, 380);
}

}  // namespace

int CListsBarBase::FindZoomIndex(float factor) {
    for (int i = 0; i < kZoomCount; ++i)
        if (m_Zoom[i] == factor)
            return i;
    return -1;
}

float CListsBarBase::GetZoomFactor(int index) {
    if (index < 0 || index >= kZoomCount)
        return 0.0f;
    return m_Zoom[index];
}

void CListsBarBase::SelectZoom(float factor) {
    if (HWND combo = GetItem(ID_ZOOM_LIST))
        platform::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(FindZoomIndex(factor)), 0);
}

void CListsBarBase::FillZoomList() {
    HWND combo = GetItem(ID_ZOOM_LIST);
    if (!combo)
        return;
    platform::SendMessage(combo, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < kZoomCount; ++i) {
        const std::string text = i == 0 ? ".5x" : std::to_string(static_cast<int>(m_Zoom[i])) + "x";
        platform::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

std::string CListsBarBase::LevelText(int level, bool atCreation) {
    UINT id;
    switch (level) {
    case 779: id = 3290; break;
    case 33095: id = 2778; break;
    case 33096: id = 2779; break;
    case 773: id = 3291; break;
    case 6196: id = 21103; break;
    case 6213: id = 21192; break;
    case 6268: id = 21211; break;
    default: id = atCreation ? 2778 : 3290; break;
    }
    return " " + LoadString(id);
}

void CListsBarBase::ShowInterfaceLevel(int level) { SetLabel(ID_LEVEL_LABEL, LevelText(level, false)); }

bool CListsBarBase::AddLevelLabel(int level) {
    const HFONT font = GetDefaultGuiFont();
    RECT r = ConvertSlot(671, LevelLabelWidth(font));
    r.top += 3;
    r.bottom -= 3;
    if (!AddLabel(ID_LEVEL_LABEL, r, font))
        return false;
    SetLabel(ID_LEVEL_LABEL, LevelText(level, true));
    return true;
}

bool CListsBarBase::OnBarCommand(UINT id, int code) {
    if (id != ID_ZOOM_LIST)
        return false;
    if (code == static_cast<int>(CBN_SELCHANGE) && m_pOwner) {
        const int index = static_cast<int>(platform::SendMessage(GetItem(ID_ZOOM_LIST), CB_GETCURSEL, 0, 0));
        m_pOwner->GetBars().m_ZoomIndex = index;
        platform::PostMessage(m_pOwner->m_hWnd, WM_COMMAND, ID_ZOOM_LIST, 0);
    }
    return true;
}

std::vector<UINT> CListsBarA::EntriesFor(int level, int screenWidth, bool largeIcons) {
    if (level == 6213)
        return {57600, 57601, 57603, 632, 0, 32952, 0, 57643, 57644, 0, 4133, 132, 4174, 0, 57670, 670, 671, 6199};
    if (screenWidth >= 901 && !largeIcons)
        return {57600, 57601, 57603, 632,   0,     32952, 638, 33150, 0,  32907, 4144, 4145,
                0,     57643, 57644, 0,     4133,  132,   4174, 0,   57670, 670, 671,  6199};
    return {57600, 57601, 57603, 632, 0, 32952, 638, 33150, 0, 57643, 57644, 0, 4133, 132, 4174, 0, 57670, 670, 671, 6199};
}

int CListsBarA::CreateControls(CMainFrame* owner) {
    if (!CreateBar(owner, ID_BAR_LISTS, kBarTop))
        return -1;
    const int width = GetSystemMetrics(SM_CXFULLSCREEN);
    const bool large = owner->GetApp().m_Settings.bLargeIconToolbar != 0;
    const int level = owner->GetSkillLevel();
    owner->GetBars().m_bWideLists = width >= 901 && !large;
    SetSizes(ListButtonSize(m_Screen));
    SetButtons(EntriesFor(level, width, large));
    const HFONT font = GetDefaultGuiFont();
    RECT zoom = ConvertSlot(4174, 65);
    zoom.bottom = zoom.top + kDropHeight;
    if (!AddCombo(ID_ZOOM_LIST, zoom, font))
        return 0;
    FillZoomList();
    platform::SendMessage(GetItem(ID_ZOOM_LIST), CB_SETCURSEL, 1, 0);
    if (!AddFiller(ConvertSlot(670, 45), true) || !AddLevelLabel(level))
        return 0;
    return 1;
}
