/*
 * Builds the slide-show style's bar: four section buttons that can be shown pressed, then a label
 * naming the interface level. CMainBars creates it for level 6268 and posts the first section's
 * command straight after, so a section is chosen from the start.
 */
#include <algorithm>

#include "app/MainFrame.h"
#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "platform/Resources.h"
#include "ui/controls/TextImageBtns.h"

using namespace platform;

int CJssorBar::CreateControls(CMainFrame* owner) {
    if (!CreateBar(owner, ID_BAR_SLIDER, kBarTop))
        return -1;
    // Large screens take precedence over medium ones.
    const ScreenClass& s = m_Screen;
    SetSizes(s.large ? SIZE{36, 31} : s.medium ? SIZE{33, 31} : SIZE{31, 31});
    SetButtons({57600, 57601, 57603, 632, 33379, 4136, 182, 4175, 4176, 4174, 57670, 670, 671, 6199});
    LoadImageStrip(4928, 24);
    if (!AddFiller(ConvertSlot(4136, 20), true))
        return 0;
    // Each section button sits between two fillers three pixels high: its
    // picture and caption in the status font.
    const UINT slots[] = {182, 4175, 4176, 4174};
    const char* captions[] = {"  Slides", "  Navigation", "  Overlays", "  Settings"};
    const int icons[] = {4947, 4948, 4949, 4950};
    // Slot, caption, icon and command are matched by index, so the four arrays must keep one
    // order.
    for (int i = 0; i < 4; ++i)
        if (!AddTextButton(kSections[i], SplitSlot(slots[i], 165), captions[i], icons[i], owner->GetBars().m_StatusFont))
            return 0;
    if (!AddFiller(ConvertSlot(670, 30), true))
        return 0;
    const HFONT font = owner->GetBars().m_MenuFont ? owner->GetBars().m_MenuFont : GetDefaultGuiFont();
    // Text width plus 40, held between 100 and 380: a 90 pixel text gives 130, a 30 pixel one 100.
    const int width = std::clamp(GetTextExtent(font, LoadString(21192)).cx + 40, 100, 380);
    RECT label = ConvertSlot(671, width);
    label.top += 3;
    label.bottom -= 3;
    if (!AddLabel(ID_LEVEL_LABEL, label, font))
        return 0;
    // With the creation flag set, an unknown level reads as string 2778 rather than 3290.
    SetLabel(ID_LEVEL_LABEL, CListsBarBase::LevelText(owner->GetSkillLevel(), true));
    return 1;
}

void CJssorBar::ShowSectionPressed(UINT command, bool pressed) {
    // If the section has no button yet, the cast gives null and nothing changes.
    if (auto* button = dynamic_cast<ui::CTextBtn*>(ui::CWnd::FromHandlePermanent(GetItem(command))))
        button->SetChecked(pressed);
}
