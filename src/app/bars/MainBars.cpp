#include "app/bars/MainBars.h"

#include <algorithm>
#include <cstdio>

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "document/ZevDoc.h"
#include "model/movie/StageFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "platform/Resources.h"
#include "platform/ui/ScrollBar.h"

using namespace platform;

namespace {

// The label colours of the main window's modes: editing, and the player running.
constexpr COLORREF kEditingColor = 0xE1FFFF;
constexpr COLORREF kPlayingColor = 0xC8FFC8;

std::unique_ptr<CTopToolBar> MakeBar(UINT id) {
    switch (id) {
    case ID_BAR_NAV: return std::make_unique<CNavBar>();
    case ID_BAR_NAVX: return std::make_unique<CNavBarX>();
    case ID_BAR_LISTS: return std::make_unique<CListsBarA>();
    case ID_BAR_PAGES: return std::make_unique<CPagesBar>();
    case ID_BAR_SLIDER: return std::make_unique<CJssorBar>();
    default: return nullptr;
    }
}

}  // namespace

CMainBars::CMainBars(CMainFrame& frame) : m_StateColor(kEditingColor), m_Frame(frame) {}

CMainBars::~CMainBars() = default;

void CMainBars::BuildForLevel(int level) {
    m_Level = level;
    m_NavBarPos = m_Frame.GetApp().m_Settings.nNavToolBarPos == kBarTop ? kBarTop : kBarBottom;
    for (UINT id : {ID_BAR_NAV, ID_BAR_NAVX, ID_BAR_LISTS, ID_BAR_PAGES, ID_BAR_SLIDER})
        HideBar(id);
    if (level == 779) {
        if (CTopToolBar* bar = ShowBar(ID_BAR_NAVX))
            bar->SetFrameLabel(LoadString(2891));
    } else if (level == 6213) {
        ShowBar(ID_BAR_PAGES);
    } else if (level == 6268) {
        // The slide-show level has neither navigation nor lists: the slider bar, Slides first.
        if (ShowBar(ID_BAR_SLIDER))
            platform::PostMessage(m_Frame.m_hWnd, WM_COMMAND, CJssorBar::kSections[0], 0);
    } else {
        ShowBar(ID_BAR_NAV);
    }
    if (level != 779 && level != 6268)
        if (CTopToolBar* lists = ShowBar(ID_BAR_LISTS)) {
            lists->ShowInterfaceLevel(level);
            lists->SelectZoom(m_Frame.GetZoom());
        }
    FrameChanged();
}

CTopToolBar* CMainBars::ShowBar(UINT id) {
    if (CTopToolBar* bar = GetBar(id))
        return bar;
    auto bar = MakeBar(id);
    if (!bar)
        return nullptr;
    const int made = bar->CreateControls(&m_Frame);
    if (made < 0 || !bar->m_hWnd)
        return nullptr;
    CTopToolBar* shown = bar.get();
    m_Bars[id] = std::move(bar);
    return shown;
}

void CMainBars::HideBar(UINT id) {
    auto it = m_Bars.find(id);
    if (it == m_Bars.end())
        return;
    std::unique_ptr<CTopToolBar> bar = std::move(it->second);
    m_Bars.erase(it);
    if (bar->m_hWnd) {
        bar->ShowWindow(SW_HIDE);
        bar->DestroyWindow();
    }
}

CTopToolBar* CMainBars::GetBar(UINT id) const {
    auto it = m_Bars.find(id);
    return it == m_Bars.end() ? nullptr : it->second.get();
}

CNavBar* CMainBars::GetNavBar() const { return static_cast<CNavBar*>(GetBar(ID_BAR_NAV)); }

CTopToolBar* CMainBars::GetActiveToolBar() const {
    for (UINT id : {ID_BAR_SYMBOL, ID_BAR_BONES, ID_BAR_SPRITE, ID_BAR_LISTS, ID_BAR_SLIDER, ID_BAR_LISTS_WIZARD,
                    ID_BAR_SINGLE_STEP})
        if (CTopToolBar* bar = GetBar(id))
            return bar;
    return nullptr;
}

RECT CMainBars::Layout(const RECT& area) {
    RECT rest = area;
    // Top bars in the order of their ids' table (lists first), bottom bars likewise.
    for (UINT id : {ID_BAR_LISTS, ID_BAR_LISTS_WIZARD, ID_BAR_SPRITE, ID_BAR_SYMBOL, ID_BAR_BONES, ID_BAR_SINGLE_STEP,
                    ID_BAR_SLIDER, ID_BAR_NAV, ID_BAR_NAVX, ID_BAR_PAGES}) {
        CTopToolBar* bar = GetBar(id);
        if (!bar || !bar->m_hWnd)
            continue;
        const int h = std::min(bar->GetBarHeight(), std::max(0, rest.Height()));
        if (bar->GetAlignment() == kBarTop) {
            bar->MoveWindow(RECT{rest.left, rest.top, rest.right, rest.top + h});
            rest.top += h;
        } else {
            bar->MoveWindow(RECT{rest.left, rest.bottom - h, rest.right, rest.bottom});
            rest.bottom -= h;
        }
    }
    return rest;
}

void CMainBars::UpdateCommandUI() {
    for (auto& [id, bar] : m_Bars)
        bar->UpdateButtons();
}

void CMainBars::RelayEvent(const MSG* msg) {
    for (auto& [id, bar] : m_Bars)
        bar->RelayEvent(msg);
}

std::string CMainBars::ToolPrompt() const {
    for (auto& [id, bar] : m_Bars)
        if (HWND tool = bar->GetTipTool())
            return ToolText::Of(static_cast<UINT>(GetDlgCtrlID(tool))).prompt;
    return {};
}

int CMainBars::GetFramePos() const {
    CNavBar* nav = GetNavBar();
    return nav ? nav->GetFramePos() : 1;
}

int CMainBars::GetFrameLimit() const {
    CNavBar* nav = GetNavBar();
    return nav ? nav->GetFrameLimit() : 1;
}

void CMainBars::SetFramePos(int pos, int redraw) {
    if (CNavBar* nav = GetNavBar())
        nav->SetFramePos(pos, redraw);
}

void CMainBars::SetFrameRange(int min, int max, int redraw) {
    // The maximum is the current scene's frame count.
    if (CZevDoc* doc = m_Frame.GetZevDoc(); doc && doc->UsesSceneFrames() && doc->m_CurrentScene >= 0 &&
                                            doc->m_CurrentScene < doc->GetSceneCount()) {
        const int now = doc->GetSceneFrameCount(doc->m_CurrentScene);
        if (max != now)
            doc->AddFramesToScene(doc->m_CurrentScene, max - now);
    }
    if (CNavBar* nav = GetNavBar())
        nav->SetFrameRange(min, max, redraw);
}

void CMainBars::EnableFrameArrows(int arrows) {
    if (CNavBar* nav = GetNavBar())
        nav->EnableFrameArrows(arrows);
}

void CMainBars::FrameChanged() {
    CZevDoc* doc = m_Frame.GetZevDoc();
    if (!doc || !doc->GetCurrentMovieHolder())
        return;
    const CZevMovie& movie = doc->CurrentMovie();
    const int key = std::clamp(m_Frame.State().m_CurrentFrame, 0, std::max(0, movie.GetKeyFrameCount() - 1));
    const bool scenes = doc->UsesSceneFrames() && doc->m_CurrentScene >= 0 && doc->m_CurrentScene < doc->GetSceneCount();
    const int sceneStart = scenes ? doc->GetCurSceneStartFrame() : 0;
    const int count = scenes ? doc->GetCurSceneEndFrame() - sceneStart : movie.GetKeyFrameCount();
    const int max = std::max(1, count);
    const int pos = std::clamp(key - sceneStart + 1, 1, max);
    if (CNavBar* nav = GetNavBar()) {
        nav->SetFrameRange(1, max, 0);
        nav->SetFramePos(pos, 1);
        int arrows = ESB_ENABLE_BOTH;
        if (pos == max)
            arrows |= ESB_DISABLE_RTDN;
        if (pos == 1)
            arrows |= ESB_DISABLE_LTUP;
        nav->EnableFrameArrows(arrows);
        // The time before the frame shown.
        const int rate = std::max(1, static_cast<int>(doc->m_FrameRate));
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%#5.1f",
                      static_cast<double>(m_Frame.GetTimelineFrame() - 1) / static_cast<double>(rate));
        std::string time = seconds;
        time.erase(std::remove(time.begin(), time.end(), ' '), time.end());
        nav->SetTimeLabel(time + " " + LoadString(2885));
        nav->ShowSceneControls(scenes ? 1 : 0);
        if (scenes)
            nav->ShowSceneName(*doc);
    }
    if (auto* pages = static_cast<CPagesBar*>(GetBar(ID_BAR_PAGES)))
        pages->FillTabs();
    if (CVKeyFrame* frame = movie.GetKeyFrameCount() > 0 ? movie.GetKeyFrame(key) : nullptr) {
        std::string label;
        frame->GetNumberLabel(label, key + 1, true);
        if (CNavBar* nav = GetNavBar()) {
            nav->SetFrameLabel(label);
            nav->ShowInterval(std::max(0, frame->GetTweens()), frame->GetTweenUnit());
        }
    }
}

void CMainBars::PlayerModeChanged(bool playing, const std::string& title) {
    m_StateColor = playing ? kPlayingColor : kEditingColor;
    if (playing) {
        HideBar(ID_BAR_NAV);
        HideBar(ID_BAR_PAGES);
        if (CTopToolBar* bar = ShowBar(ID_BAR_NAVX))
            bar->SetFrameLabel(title);
    } else if (m_Level == 779) {
        if (CTopToolBar* bar = GetBar(ID_BAR_NAVX))
            bar->SetFrameLabel(LoadString(2891));
    } else {
        HideBar(ID_BAR_NAVX);
        if (m_Level == 6213) {
            ShowBar(ID_BAR_PAGES);
        } else if (m_Level != 6268) {
            ShowBar(ID_BAR_NAV);
            FrameChanged();
        }
    }
}

void CMainBars::ZoomChanged(float zoom) {
    if (CTopToolBar* bar = GetActiveToolBar())
        bar->SelectZoom(zoom);
}

void CMainBars::ApplyZoomIndex() {
    CTopToolBar* bar = GetActiveToolBar();
    if (!bar || m_ZoomIndex < 0)
        return;
    const float factor = bar->GetZoomFactor(m_ZoomIndex);
    if (factor > 0.0f)
        m_Frame.SetZoom(factor);
}

void MapBarCommands(CMainFrame& frame) {
    frame.OnCommandId(ID_ZOOM_LIST, [&frame] { frame.GetBars().ApplyZoomIndex(); });
    frame.OnCommandId(ID_NAV_FIRST_FRAME, [&frame] {
        if (!frame.IsPlayerRunning())
            frame.GoToFrame(0);
    });
    frame.OnCommandId(ID_NAV_LAST_FRAME, [&frame] {
        const CZevDoc* doc = frame.GetZevDoc();
        if (doc && !frame.IsPlayerRunning())
            frame.GoToFrame(doc->CurrentMovie().GetKeyFrameCount() - 1);
    });
    frame.OnCommandId(ID_NAV_POS_TOP, [&frame] { frame.GetApp().m_Settings.nNavToolBarPos = kBarTop; });
    frame.OnCommandId(ID_NAV_POS_BOTTOM, [&frame] { frame.GetApp().m_Settings.nNavToolBarPos = kBarBottom; });
    frame.OnUpdateId(ID_NAV_POS_TOP, [&frame](ui::CCmdUI* ui) { ui->SetCheck(frame.GetApp().m_Settings.nNavToolBarPos == kBarTop); });
    frame.OnUpdateId(ID_NAV_POS_BOTTOM, [&frame](ui::CCmdUI* ui) {
        ui->SetCheck(frame.GetApp().m_Settings.nNavToolBarPos != kBarTop);
    });
}
