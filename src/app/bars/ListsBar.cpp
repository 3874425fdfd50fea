/*
 * Builds the lists bars and holds the zoom table that bars share. The ordinary bar picks its
 * buttons by interface level and screen width; the wizard bar pairs a combo with a picture of
 * three steps. Wizard choices and step clicks are posted to the main window as commands, and
 * CMainBars::WizardCommand answers by calling ShowStep to mark the step. The index of a zoom entry
 * in a combo is also its index in the table.
 */
#include <algorithm>
#include <cstdio>

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "platform/Resources.h"
#include "ui/Bitmaps.h"
#include "ui/controls/TextImageBtns.h"

using namespace platform;

namespace {

constexpr int kDropHeight = 153;

SIZE ListButtonSize(const ScreenClass& s) { return s.large ? SIZE{36, 31} : s.medium ? SIZE{33, 31} : SIZE{31, 31}; }

// The level label's width: the longest level name and room around it.
int LevelLabelWidth(HFONT font) {
    // Measures one fixed string whatever the level, so the label keeps its width when the level's
    // name changes. A 200 pixel text gives 240.
    const int text = GetTextExtent(font, LoadString(21192)).cx;
    return std::clamp(text + 40, 100, 380);
}

}  // namespace

// The comparison is exact, so only a factor equal to a table entry is found; a zoom in between
// gives -1.
int CZoomTable::Find(float factor) const {
    for (int i = 0; i < kCount; ++i)
        if (m_Zoom[i] == factor)
            return i;
    return -1;
}

float CZoomTable::Factor(int index) const { return index >= 0 && index < kCount ? m_Zoom[index] : 0.0f; }

void CZoomTable::Select(HWND combo, float factor) const {
    // For a factor outside the table Find gives -1, and CB_SETCURSEL with -1 clears the selection.
    if (combo)
        platform::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(Find(factor)), 0);
}

void CZoomTable::Fill(HWND combo) const {
    if (!combo)
        return;
    platform::SendMessage(combo, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < kCount; ++i) {
        // The first entry has a fixed text because the others are cut to whole numbers: 2.0 reads
        // "2x", but a half would read "0x".
        const std::string text = i == 0 ? ".5x" : std::to_string(static_cast<int>(m_Zoom[i])) + "x";
        // The combo copies the string during the call, so the local text may end with the loop
        // pass.
        platform::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

// An unknown level gets string 2778 while a bar is being made and 3290 when the level is shown
// later.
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

bool CListsBarBase::AddLevelLabel(int level, HFONT font) {
    RECT r = ConvertSlot(671, LevelLabelWidth(font));
    r.top += 3;
    r.bottom -= 3;
    if (!AddLabel(ID_LEVEL_LABEL, r, font))
        return false;
    SetLabel(ID_LEVEL_LABEL, LevelText(level, true));
    return true;
}

// Level 6213 has one list for all widths. Otherwise a width of 901 or more with small icons adds
// 32907, 4144 and 4145; at 900, or with large icons, they are left out.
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
    // Must state the same rule as EntriesFor, because the image strip is chosen by this flag and
    // has to fit the buttons.
    owner->GetBars().m_bWideLists = width >= 901 && !large;
    SetSizes(ListButtonSize(m_Screen));
    SetButtons(EntriesFor(level, width, large));
    LoadImageStrip(level == 6213 ? 4840 : owner->GetBars().m_bWideLists ? 4545 : 467, 24);
    const HFONT font = owner->GetBars().m_MenuFont;
    RECT zoom = ConvertSlot(4174, 65);
    zoom.bottom = zoom.top + kDropHeight;
    if (!AddCombo(ID_ZOOM_LIST, zoom, font))
        return 0;
    FillZoomList();
    platform::SendMessage(GetItem(ID_ZOOM_LIST), CB_SETCURSEL, 1, 0);
    if (!AddFiller(ConvertSlot(670, 45), true) || !AddLevelLabel(level, font))
        return 0;
    return 1;
}

// ---- the wizard lists bar

namespace {

constexpr int kStepCell = 249;
constexpr int kStepHeight = 25;
// Command, first and last pixel of each step, both ends included. The picture is drawn from these
// zones and StepAt tests clicks against them, so a change moves both together.
constexpr ui::CStaticImageButton::Zone kStepZones[] = {{785, 0, 80}, {786, 90, 164}, {787, 174, 245}};

// The step picture: four cells (no step, then steps one to three marked),
// each three boxes "1 Set up", "2 Create", "3 Export" over the zones.
HBITMAP MakeStepStrip() {
    auto surface = std::make_unique<CDibSurface>();
    surface->Create(4 * kStepCell, kStepHeight);
    ui::CDC dc(surface.get());
    dc.FillRect(RECT{0, 0, 4 * kStepCell, kStepHeight}, ui::GetSysColor(ui::COLOR_BTNFACE));
    HFONT old = dc.SelectFont(GetDefaultGuiFont());
    dc.SetBkMode(ui::TRANSPARENT);
    const char* names[] = {"1  Set up", "2  Create", "3  Export"};
    for (int cell = 0; cell < 4; ++cell)
        for (int step = 0; step < 3; ++step) {
            const auto& z = kStepZones[step];
            // The right edge of a RECT is exclusive, hence the + 1. Step 0 in cell 2 spans 498 to
            // 579, covering pixels 498 to 578.
            RECT r{cell * kStepCell + z.from, 1, cell * kStepCell + z.to + 1, kStepHeight - 1};
            // Cell 0 marks nothing and cell n marks box n - 1, so the wizard step serves directly
            // as the image index.
            const bool marked = cell == step + 1;
            dc.FillRect(r, marked ? ui::RGB(60, 120, 200) : ui::RGB(255, 255, 255));
            dc.FrameRect(r, ui::RGB(110, 110, 110));
            dc.SetTextColor(marked ? ui::RGB(255, 255, 255) : ui::RGB(40, 40, 40));
            dc.DrawText(names[step], &r, ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE);
        }
    // The surface's own font goes back before the surface is handed over for the bitmap.
    dc.SelectFont(old);
    return ui::CreateBitmapFromSurface(std::move(surface));
}

// The step picture takes no clicks itself: they reach the bar.
class CStepPicture : public ui::CStaticImageButton {
protected:
    void OnLButtonDown(UINT flags, POINT point) override {
        const POINT p = platform::ClientToScreen(m_hWnd, point);
        // The bar compares clicks with m_StepRect in its own coordinates, so the point goes
        // through screen coordinates into the parent's.
        const POINT inBar = platform::ScreenToClient(platform::GetParent(m_hWnd), p);
        platform::SendMessage(platform::GetParent(m_hWnd), WM_LBUTTONDOWN, flags, MAKELPARAM(inBar.x, inBar.y));
    }
    void OnLButtonUp(UINT, POINT) override {}
};

}  // namespace

int CListsBarW::CreateControls(CMainFrame* owner) {
    if (!CreateBar(owner, ID_BAR_LISTS_WIZARD, kBarTop))
        return -1;
    CMainBars& bars = owner->GetBars();
    // A newly made bar shows no step and the first entry, so the shared step here and the index
    // below are reset to match it.
    bars.m_WizardStep = 0;
    SetSizes(ListButtonSize(m_Screen));
    SetButtons({4150, 4174, 154, 4175, 670, 671, 6199});
    LoadImageStrip(4509, 24);
    if (!AddFiller(ConvertSlot(4150, 8), true))
        return 0;
    RECT combo = ConvertSlot(4174, 165);
    combo.top += 3;
    // The bottom counts from the slot's original top: with a top of 2 the combo runs from 5 to
    // 155.
    combo.bottom = combo.top - 3 + kDropHeight;
    if (!AddCombo(kWizardList, combo, bars.m_MenuFont))
        return 0;
    FillWizardList();
    bars.m_WizardIndex = 0;
    if (!AddFiller(ConvertSlot(154, 8), true))
        return 0;
    m_StepRect = ConvertSlot(4175, kStepCell);
    m_StepRect.top += 3;
    // Counted from the original top again, which leaves 28 - 3 = 25 pixels, the height of the
    // strip made by MakeStepStrip.
    m_StepRect.bottom = m_StepRect.top - 3 + 28;
    auto picture = std::make_unique<CStepPicture>();
    if (!picture->CreateEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, m_StepRect, this,
                           static_cast<int>(kStepPicture)))
        return 0;
    // The bar owns the strip, so one from an earlier creation is freed before it is replaced.
    ui::DeleteBitmap(m_StepBitmap);
    m_StepBitmap = MakeStepStrip();
    picture->SetImageZones(m_StepBitmap, 0, kStepCell, kStepZones[0], kStepZones[1], kStepZones[2]);
    AddTip(picture->m_hWnd, kStepPicture);
    // A plain pointer for ShowStep; m_Children owns the picture from the next line on.
    m_pSteps = picture.get();
    m_Children.push_back(std::move(picture));
    if (!AddFiller(ConvertSlot(670, 45), true))
        return 0;
    const HFONT font = bars.m_MenuFont;
    RECT r = ConvertSlot(671, LevelLabelWidth(font));
    r.top += 3;
    r.bottom -= 3;
    if (!AddLabel(ID_LEVEL_LABEL, r, font))
        return 0;
    SetLabel(ID_LEVEL_LABEL, CListsBarBase::LevelText(owner->GetSkillLevel(), true));
    return 1;
}

CListsBarW::~CListsBarW() {
    // The window goes first, and its step picture with it, because the picture draws from the
    // bitmap deleted after it.
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
    ui::DeleteBitmap(m_StepBitmap);
}

void CListsBarW::ShowInterfaceLevel(int level) { SetLabel(ID_LEVEL_LABEL, CListsBarBase::LevelText(level, false)); }

void CListsBarW::FillWizardList() {
    HWND combo = GetItem(kWizardList);
    if (!combo)
        return;
    platform::SendMessage(combo, CB_RESETCONTENT, 0, 0);
    // The order gives the meaning of m_WizardIndex: entry 0 chooses no wizard, and the later ones
    // are passed by index to RunWizardStep.
    for (UINT id : {2805u, 2804u, 3537u, 3538u, 2946u}) {
        const std::string text = LoadString(id);
        platform::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    platform::SendMessage(combo, CB_SETCURSEL, 0, 0);
}

void CListsBarW::OnWizardSelChange() {
    if (!m_pOwner)
        return;
    // Stored before the post because WizardCommand reads it. With no selection this is -1, which
    // WizardCommand raises to 0.
    m_pOwner->GetBars().m_WizardIndex = static_cast<int>(platform::SendMessage(GetItem(kWizardList), CB_GETCURSEL, 0, 0));
    // Posted rather than sent, so the handler runs after the combo has finished its notification.
    platform::PostMessage(m_pOwner->m_hWnd, WM_COMMAND, kWizardList, 0);
}

bool CListsBarW::OnBarCommand(UINT id, int code) {
    if (id != kWizardList)
        return false;
    // Other notifications of the wizard list are taken as handled too, without any action.
    if (code == static_cast<int>(CBN_SELCHANGE))
        OnWizardSelChange();
    return true;
}

void CListsBarW::ShowStep(int step) {
    if (m_pSteps)
        m_pSteps->SetImageIndex(std::clamp(step, 0, 3));
}

// Takes x relative to the picture: 80 gives 785, 90 gives 786, and 85, between two boxes, gives 0.
UINT CListsBarW::StepAt(int x) {
    for (const auto& z : kStepZones)
        if (x >= z.from && x <= z.to)
            return static_cast<UINT>(z.command);
    return 0;
}

void CListsBarW::OnLButtonDown(UINT flags, POINT point) {
    // A click between the boxes or outside the picture goes on to the base class like any other
    // click on the bar.
    if (m_pSteps && m_StepRect.Contains(point) && m_pOwner)
        if (const UINT command = StepAt(point.x - m_StepRect.left)) {
            platform::PostMessage(m_pOwner->m_hWnd, WM_COMMAND, command, 0);
            return;
        }
    CTopToolBar::OnLButtonDown(flags, point);
}
