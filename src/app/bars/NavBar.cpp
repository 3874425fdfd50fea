/*
 * Builds the bar that steps through a document's frames, and a compact variant with a single
 * label. Creation turns entries of a button table into gaps and lays labels, buttons and a scroll
 * bar over them. That scroll bar itself stores the frame range and position, so the frame getters
 * and setters go straight to it and do nothing or report 0 while it does not exist. Its scroll
 * messages are turned into frame moves for the main window, and the scene controls trade places
 * with blank fillers over the same gaps.
 */
#include <algorithm>
#include <cstdio>

#include "app/MainFrame.h"
#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "document/ZevDoc.h"
#include "model/scene/Scene.h"
#include "platform/Resources.h"
#include "platform/ui/ScrollBar.h"
#include "ui/controls/ScrollBtn.h"

using namespace platform;

namespace {

// CreateControls converts every id here except 4136 with a ConvertSlot call of its own, so an id
// added or removed here needs the matching change there.
constexpr UINT kNavButtons[] = {4136, 4150, 283, 4136, 154, 4137, 155, 4136, 4174,
                                4136, 182,  4175, 4136, 4176, 670, 4136, 676, 921};

SIZE NavButtonSize(const ScreenClass& s) { return s.large ? SIZE{15, 27} : s.medium ? SIZE{11, 23} : SIZE{9, 21}; }

int ScreenWidthBasis(const CMainFrame& frame) {
    const int hint = const_cast<CMainFrame&>(frame).GetBars().m_nLayoutWidthHint;
    return hint > 0 ? hint : GetSystemMetrics(SM_CXFULLSCREEN);
}

// The labels write in the status bar's font, the default one without it.
HFONT LabelFont(CMainFrame* owner)
{
    const HFONT status = owner ? owner->GetBars().m_StatusFont : nullptr;
    return status ? status : GetDefaultGuiFont();
}

}  // namespace

// On a wide screen the scroller gets what a fixed allowance for the rest of the row leaves, but at
// least 100: a basis of 1920 on an enlarged screen gives 1220, 1024 on one not enlarged gives 444.
int CNavBar::ScrollerWidth(const ScreenClass& screen, int basis) {
    if (!screen.wide)
        return 125;
    return std::max(100, screen.enlarged() ? basis - 700 : basis - 580);
}

int CNavBar::CreateControls(CMainFrame* owner) {
    const int alignment = owner ? owner->GetBars().m_NavBarPos : kBarBottom;
    if (!CreateBar(owner, ID_BAR_NAV, alignment))
        return -1;
    SetSizes(NavButtonSize(m_Screen));
    // The entries must be in place before the first ConvertSlot, which looks its slot up among
    // them.
    SetButtons(std::vector<UINT>(std::begin(kNavButtons), std::end(kNavButtons)));
    const ScreenClass& s = m_Screen;
    const int basis = ScreenWidthBasis(*owner);
    const HFONT font = LabelFont(owner);
    // The chain runs left to right and stops at the first failure, so later slots stay unconverted
    // and controls already made are not taken down here.
    if (!AddLabel(ID_NAV_FRAME_LABEL, ConvertSlot(4150, s.enlarged() ? 130 : s.wide ? 110 : 100), font) ||
        !AddLabel(ID_NAV_TIME_LABEL, ConvertSlot(283, s.enlarged() ? 90 : s.wide ? 65 : 50), font) ||
        !AddOwnButton(std::make_unique<ui::CStartScrollBtn>(), ID_NAV_FIRST_FRAME, ConvertSlot(154, 13)))
        return 0;
    m_Scroller = AddScrollBar(ID_NAV_SCROLLER, ConvertSlot(4137, ScrollerWidth(s, basis)));
    if (!m_Scroller)
        return 0;
    // The scroller starts with nothing to scroll.
    SCROLLINFO page;
    page.fMask = SIF_PAGE;
    // A scroll bar's highest reachable position is its maximum less the page size plus one, so a
    // page of 1 lets the thumb reach the last frame.
    page.nPage = 1;
    SetScrollInfo(m_Scroller, page, false);
    platform::ShowWindow(m_Scroller, SW_SHOWNOACTIVATE);
    SetFrameRange(1, 1, 0);
    SetFramePos(1, 0);
    EnableFrameArrows(ESB_DISABLE_BOTH);
    if (!AddOwnButton(std::make_unique<ui::CEndScrollBtn>(), ID_NAV_LAST_FRAME, ConvertSlot(155, 13)) ||
        !AddButton(ID_NAV_PLAY, ConvertSlot(4174, 35), 0) ||
        !AddButton(ID_NAV_ADD_FRAME, ConvertSlot(182, 35), 1) || !AddButton(ID_NAV_DELETE_FRAME, ConvertSlot(4175, 35), 2) ||
        !AddLabel(ID_NAV_INTERVAL_LABEL, ConvertSlot(4176, s.enlarged() ? 100 : s.wide ? 86 : 70), font) ||
        !AddButton(ID_NAV_DURATION, ConvertSlot(670, 23), 3))
        return 0;
    // The rectangle is kept because filler and label share it; a second ConvertSlot would look for
    // another unconverted 676 entry.
    const RECT sceneSlot = ConvertSlot(676, s.enlarged() ? 95 : 80);
    m_Fillers[0] = AddFiller(sceneSlot, false);
    if (!m_Fillers[0] || !AddLabel(ID_NAV_SCENE_LABEL, sceneSlot, font))
        return 0;
    const RECT sceneButton = ConvertSlot(921, 23);
    m_Fillers[1] = AddFiller(sceneButton, false);
    if (!m_Fillers[1] || !AddButton(ID_NAV_SCENE, sceneButton, 4))
        return 0;
    ShowSceneControls(0);
    return 1;
}

COLORREF CNavBar::LabelColor() const { return m_pOwner ? m_pOwner->GetBars().m_StateColor : CTopToolBar::LabelColor(); }

int CNavBar::GetFramePos() { return m_Scroller ? GetScrollPos(m_Scroller) : 0; }

int CNavBar::GetFrameLimit() {
    int min = 0, max = 0;
    GetFrameRange(min, max);
    return max;
}

void CNavBar::SetFramePos(int pos, int redraw) {
    if (m_Scroller)
        SetScrollPos(m_Scroller, pos, redraw != 0);
}

void CNavBar::SetFrameRange(int min, int max, int redraw) {
    if (m_Scroller)
        SetScrollRange(m_Scroller, min, max, redraw != 0);
}

// Without a scroller, or when the query fails, both arguments keep their values, so callers set
// them beforehand.
void CNavBar::GetFrameRange(int& min, int& max) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    if (m_Scroller && GetScrollInfo(m_Scroller, &info)) {
        min = info.nMin;
        max = info.nMax;
    }
}

void CNavBar::EnableFrameArrows(int arrows) {
    if (m_Scroller)
        EnableScrollBar(m_Scroller, static_cast<unsigned>(arrows));
}

// With inSeconds zero the count is shown as it is; otherwise count + 1 frames are divided by the
// frame rate, so a count of 11 at 12 frames a second reads 1.000.
void CNavBar::ShowInterval(int count, int inSeconds) {
    std::string number;
    std::string unit;
    if (!inSeconds) {
        number = std::to_string(count);
        unit = LoadString(2884);
    } else {
        const CZevDoc* doc = m_pOwner ? m_pOwner->GetZevDoc() : nullptr;
        // The rate is cut to a whole number and held at 1 or more, which keeps the division below
        // defined; without a document it is 1.
        const int rate = doc ? std::max(1, static_cast<int>(doc->m_FrameRate)) : 1;
        char text[64];
        std::snprintf(text, sizeof text, "%#8.3f", static_cast<double>(static_cast<float>(count + 1) / static_cast<float>(rate)));
        number = text;
        // The format pads to eight characters, so the leading blanks go before the label adds its
        // single one.
        number.erase(0, number.find_first_not_of(' '));
        unit = LoadString(2885);
    }
    SetLabel(ID_NAV_INTERVAL_LABEL, " " + number + " " + unit);
}

// An index outside the scene list leaves the label's old text standing.
void CNavBar::ShowSceneName(const CZevDoc& doc) {
    const int index = doc.m_CurrentScene;
    if (index < 0 || index >= doc.GetSceneCount())
        return;
    std::string name;
    doc.GetScene(index)->GetName(name);
    SetLabel(ID_NAV_SCENE_LABEL, " " + name);
}

// Fillers and scene controls cover the same gaps, so exactly one of the two sets is meant to show;
// the button is also disabled while hidden.
void CNavBar::ShowSceneControls(int on) {
    HWND label = GetItem(ID_NAV_SCENE_LABEL);
    HWND button = GetItem(ID_NAV_SCENE);
    for (HWND filler : m_Fillers)
        if (filler)
            platform::ShowWindow(filler, on ? SW_HIDE : SW_SHOWNOACTIVATE);
    if (label)
        platform::ShowWindow(label, on ? SW_SHOWNOACTIVATE : SW_HIDE);
    if (button) {
        platform::ShowWindow(button, on ? SW_SHOWNOACTIVATE : SW_HIDE);
        platform::EnableWindow(button, on != 0);
    }
}

// Scroller positions count from 1 while the offset counts from 0 within the scene. At position 5,
// left gives offset 3 (position 4) and right gives offset 5 (position 6). Line and page requests
// both move one frame. An offset still at -1, at either end or for other requests, means no move.
void CNavBar::OnFrameScroll(unsigned request) {
    if (!m_pOwner || m_pOwner->IsPlayerRunning())
        return;
    int min = 0, max = 0;
    GetFrameRange(min, max);
    const int p = GetFramePos();
    const CZevDoc* doc = m_pOwner->GetZevDoc();
    // When the document counts frames by scene, the scroller's offset is relative to the current
    // scene and needs that scene's start added.
    const int sceneStart = doc && doc->UsesSceneFrames() ? doc->GetCurSceneStartFrame() : 0;
    int offset = -1;
    switch (request) {
    case SB_LINELEFT:
    case SB_PAGELEFT:
        if (p > 1)
            offset = p - 2;
        break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
        if (p < max)
            offset = p;
        break;
    case SB_THUMBTRACK: {
        SCROLLINFO info;
        // The tracking position is asked of the control because the scroll message carries only 16
        // bits of it.
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(m_Scroller, &info);
        offset = info.nTrackPos - 1;
        break;
    }
    default:
        break;
    }
    if (offset >= 0)
        m_pOwner->GoToFrame(sceneStart + offset, true);
}

LRESULT CNavBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A window's own scroll bar sends a null handle in lParam, so the second test keeps that from
    // matching a scroller not yet made.
    if (message == WM_HSCROLL && reinterpret_cast<HWND>(lParam) == m_Scroller && m_Scroller) {
        OnFrameScroll(LOWORD(static_cast<std::uintptr_t>(wParam)));
        return 0;
    }
    return CTopToolBar::WindowProc(message, wParam, lParam);
}

// Without a scroller of its own, this bar keeps the base class's empty frame position and range
// methods.
int CNavBarX::CreateControls(CMainFrame* owner) {
    const int alignment = owner ? owner->GetBars().m_NavBarPos : kBarBottom;
    if (!CreateBar(owner, ID_BAR_NAVX, alignment))
        return -1;
    SetSizes(NavButtonSize(m_Screen));
    SetButtons({4136, 4150});
    const ScreenClass& s = m_Screen;
    if (!AddLabel(ID_NAV_FRAME_LABEL, ConvertSlot(4150, s.enlarged() ? 130 : s.wide ? 110 : 100), LabelFont(owner)))
        return 0;
    return 1;
}

COLORREF CNavBarX::LabelColor() const { return m_pOwner ? m_pOwner->GetBars().m_StateColor : CTopToolBar::LabelColor(); }
