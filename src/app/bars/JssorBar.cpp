#include <algorithm>

#include "app/MainFrame.h"
#include "app/bars/ToolBars.h"
#include "platform/Resources.h"

using namespace platform;

int CJssorBar::CreateControls(CMainFrame* owner) {
    if (!CreateBar(owner, ID_BAR_SLIDER, kBarTop))
        return -1;
    const ScreenClass& s = m_Screen;
    SetSizes(s.large ? SIZE{36, 31} : s.medium ? SIZE{33, 31} : SIZE{31, 31});
    SetButtons({57600, 57601, 57603, 632, 33379, 4136, 182, 4175, 4176, 4174, 57670, 670, 671, 6199});
    LoadImageStrip(4928, 24);
    if (!AddFiller(ConvertSlot(4136, 20), true))
        return 0;
    // Each section button sits between two fillers three pixels high.
    const UINT slots[] = {182, 4175, 4176, 4174};
    // One line each: the sections' tips are too long for the bar's height.
    const char* captions[] = {"Slides", "Navigation", "Overlays", "Settings"};
    for (int i = 0; i < 4; ++i) {
        const RECT r = ConvertSlot(slots[i], 165);
        const int d = (r.Width() - 6) / 2;
        if (!AddFiller(RECT{r.left + d, r.top, r.right - d, r.top + 3}, true) ||
            !AddFiller(RECT{r.left + d, r.bottom - 3, r.right - d, r.bottom}, true))
            return 0;
        const HWND button = AddButton(kSections[i], RECT{r.left, r.top + 3, r.right, r.bottom - 3}, -1);
        if (!button)
            return 0;
        platform::SetWindowText(button, captions[i]);
    }
    if (!AddFiller(ConvertSlot(670, 30), true))
        return 0;
    const HFONT font = GetDefaultGuiFont();
    const int width = std::clamp(GetTextExtent(font, LoadString(21192)).cx + 40, 100, 380);
    RECT label = ConvertSlot(671, width);
    label.top += 3;
    label.bottom -= 3;
    if (!AddLabel(ID_LEVEL_LABEL, label, font))
        return 0;
    SetLabel(ID_LEVEL_LABEL, CListsBarBase::LevelText(owner->GetSkillLevel(), true));
    return 1;
}
