/*
 * Owns the main window's tool bars and decides which are shown for the interface level, the
 * editing context and the player. Bars live in a map by id; ShowBar makes one on demand and
 * HideBar destroys it, after saving the names it showed. SyncContextBars compares the frame's
 * state with the bars present, swaps what differs and calls Relayout, while FrameChanged refreshes
 * frame numbers, times and labels. The two call each other, so the remembered mode and title must
 * be updated before such a call. The last part builds the drop-down menus and ties the bar
 * commands to the frame.
 */
#include "app/bars/MainBars.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/ZevView.h"
#include "timeline/MovieOverviewDlg.h"
#include "document/ZevDoc.h"
#include "model/movie/StageFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/ScrollBar.h"

using namespace platform;

namespace {

// The label colours of the main window's modes: editing, and the player running.
constexpr UINT kStopPlay = 229;
constexpr UINT kCreateBones = 6064;
constexpr UINT kShapeBody = 531;

// An id without a bar class gives null, which ShowBar passes on to its caller. The pairs here are
// also what the static casts on GetBar results elsewhere rely on.
std::unique_ptr<CTopToolBar> MakeBar(UINT id) {
    switch (id) {
    case ID_BAR_NAV: return std::make_unique<CNavBar>();
    case ID_BAR_NAVX: return std::make_unique<CNavBarX>();
    case ID_BAR_LISTS: return std::make_unique<CListsBarA>();
    case ID_BAR_PAGES: return std::make_unique<CPagesBar>();
    case ID_BAR_SLIDER: return std::make_unique<CJssorBar>();
    case ID_BAR_LISTS_WIZARD: return std::make_unique<CListsBarW>();
    case ID_BAR_SPRITE: return std::make_unique<CSpriteBar>();
    case ID_BAR_SYMBOL: return std::make_unique<CSymbolBar>();
    case ID_BAR_BONES: return std::make_unique<CBonesBar>();
    case ID_BAR_SINGLE_STEP: return std::make_unique<CSingleStepBar>();
    default: return nullptr;
    }
}

}  // namespace

CMainBars::CMainBars(CMainFrame& frame) : m_StateColor(ContextColor(0)), m_Frame(frame) {}

CMainBars::~CMainBars() {
    // Bars and dock go before the fonts, since their controls were created with these font
    // handles.
    m_Bars.clear();
    m_pRightDock.reset();
    for (HFONT font : {m_MenuFont, m_StatusFont, m_VerticalFont})
        if (font)
            DeleteFont(font);
}

void CMainBars::CreateFonts() {
    // The fonts are made once and kept over later level changes.
    if (m_MenuFont)
        return;
    // The interface font at the screen class's height, never larger than
    // the default; the vertical one for the right dock bar's captions.
    LOGFONT font;
    if (!GetFontInfo(GetDefaultGuiFont(), &font)) {
        font.lfFaceName = "Segoe UI";
        font.lfWeight = 500;
        font.lfHeight = -14;
    }
    const int base = font.lfHeight;
    const ScreenClass screen = ScreenClass::Now();
    font.lfHeight = screen.large ? -17 : screen.medium ? -14 : -13;
    // Heights are negative, so the smaller number is the larger font. With a default of -12, a
    // medium screen's -14 is brought back to -12; a default that is not negative is left out of
    // the comparison.
    if (font.lfHeight < base && base < 0)
        font.lfHeight = base;
    m_MenuFont = CreateFontIndirect(font);
    m_StatusFont = CreateFontIndirect(font);
    // Angles are in tenths of a degree: -900 turns the text a quarter turn clockwise.
    font.lfEscapement = font.lfOrientation = -900;
    font.lfHeight = -19;
    m_VerticalFont = CreateFontIndirect(font);
    // A face the system lacks: the default font stands in.
    for (HFONT* f : {&m_MenuFont, &m_StatusFont, &m_VerticalFont})
        if (!*f)
            *f = CreateFontIndirect(LOGFONT{});
}

void CMainBars::BuildForLevel(int level) {
    CreateFonts();
    // Set before any bar is made, because ListsBarId, ShowRightDock and the bars' level display
    // depend on it.
    m_Level = level;
    // -1 means that the compact bar names no button state; SyncContextBars compares against it.
    m_StateTitle = -1;
    // Any stored value other than kBarTop counts as the bottom.
    m_NavBarPos = m_Frame.GetApp().m_Settings.nNavToolBarPos == kBarTop ? kBarTop : kBarBottom;
    // The bars of every style are removed first, so none of the former level's bars is left beside
    // the new ones.
    for (UINT id : {ID_BAR_NAV, ID_BAR_NAVX, ID_BAR_LISTS, ID_BAR_LISTS_WIZARD, ID_BAR_PAGES, ID_BAR_SLIDER})
        HideBar(id);
    // ShowRightDock(true) leaves an existing dock alone, so it has to be dropped here to be made
    // anew for the new level.
    ShowRightDock(false);
    if (level == 779) {
        if (CTopToolBar* bar = ShowBar(ID_BAR_NAVX))
            bar->SetFrameLabel(LoadString(2891));
    } else if (level == 6213) {
        ShowBar(ID_BAR_PAGES);
    } else if (level != 6268) {
        // The slide-show level has no navigation: its slider bar alone.
        ShowBar(ID_BAR_NAV);
    }
    ShowListsBar();
    ShowRightDock(true);
    // The new bars are still blank; this fills in the frame range, position and labels.
    FrameChanged();
}

void CMainBars::BuildForStart(int level) {
    // These two levels are built without a width hint.
    if (level != 6268 && level != 779) {
        const std::string section = "MainWinPos";
        ui::CUiHost& host = m_Frame.GetApp();
        if (host.GetProfileInt(section, "saved", -1) != -1 && host.GetProfileInt(section, "show", -1) == 1) {
            // A window saved on a wider screen is restored at most as wide as
            // this one's work area: the bars are laid out for that width.
            const int left = host.GetProfileInt(section, "left", 0);
            // For example, a window saved from 100 to 2000 on a work area 1600 wide: the right
            // edge becomes 1700 and the hint 1700 - 100 - 8 = 1592.
            const int right = std::min(host.GetProfileInt(section, "right", 0), left + GetWorkArea().Width());
            m_nLayoutWidthHint = right - left - 8;
        }
    }
    BuildForLevel(level);
}

bool CMainBars::NavBarMisplaced() const {
    const int stored = m_Frame.GetApp().m_Settings.nNavToolBarPos == kBarTop ? kBarTop : kBarBottom;
    // A position chosen from the menu in this session is not counted as misplaced, since it is
    // meant for the next start.
    return !m_bNavBarChosen && stored != m_NavBarPos;
}

UINT CMainBars::ListsBarId() const {
    return m_Level == 779 ? ID_BAR_LISTS_WIZARD : m_Level == 6268 ? ID_BAR_SLIDER : ID_BAR_LISTS;
}

void CMainBars::ShowListsBar() {
    const UINT id = ListsBarId();
    // Leaves an existing bar untouched, so its selections survive repeated calls.
    if (GetBar(id))
        return;
    CTopToolBar* bar = ShowBar(id);
    if (!bar)
        return;
    if (id == ID_BAR_SLIDER) {
        // Slides first.
        platform::PostMessage(m_Frame.m_hWnd, WM_COMMAND, CJssorBar::kSections[0], 0);
        return;
    }
    bar->ShowInterfaceLevel(m_Level);
    // The wizard bar has no zoom list, so only the ordinary lists bar is told the zoom.
    if (id == ID_BAR_LISTS)
        bar->SelectZoom(m_Frame.GetZoom());
}

void CMainBars::HideListsBar() {
    for (UINT id : {ID_BAR_LISTS, ID_BAR_LISTS_WIZARD, ID_BAR_SLIDER})
        HideBar(id);
}

// Returns the existing bar or makes one; null means that none could be made. It does not place the
// bar, so callers follow with Relayout where needed.
CTopToolBar* CMainBars::ShowBar(UINT id) {
    if (CTopToolBar* bar = GetBar(id))
        return bar;
    auto bar = MakeBar(id);
    if (!bar)
        return nullptr;
    const int made = bar->CreateControls(&m_Frame);
    // Only a negative result or a missing window discards the bar; a bar that returned 0 is kept
    // with the controls it has.
    if (made < 0 || !bar->m_hWnd)
        return nullptr;
    CTopToolBar* shown = bar.get();
    m_Bars[id] = std::move(bar);
    // Symbol, sprite and bones bars start with the names last stored, so a bar made again shows
    // what it showed before.
    if (id == ID_BAR_SYMBOL || id == ID_BAR_SPRITE) {
        shown->SetSymbolName(m_SymbolName);
        shown->SetParentName(m_ParentName);
        if (id == ID_BAR_SYMBOL)
            static_cast<CSymbolBar*>(shown)->ShowState(0);
    } else if (id == ID_BAR_BONES) {
        auto* bones = static_cast<CBonesBar*>(shown);
        bones->SetShapeName(m_ShapeName);
        bones->SetParentName({});
    }
    return shown;
}

// Copies the names out of a bar about to go. For a missing bar or one of another class every cast
// gives null and the stored names stay as they are.
void CMainBars::KeepNames(UINT id) {
    if (auto* sprite = dynamic_cast<CSpriteBar*>(GetBar(id))) {
        m_SymbolName = sprite->GetSymbolName();
        m_ParentName = sprite->GetParentName();
    } else if (auto* symbol = dynamic_cast<CSymbolBar*>(GetBar(id))) {
        m_SymbolName = symbol->GetSymbolName();
        m_ParentName = symbol->GetParentName();
    } else if (auto* bones = dynamic_cast<CBonesBar*>(GetBar(id))) {
        m_ShapeName = bones->GetShapeName();
    }
}

void CMainBars::HideBar(UINT id) {
    auto it = m_Bars.find(id);
    if (it == m_Bars.end())
        return;
    // Has to come before the erase, because KeepNames finds the bar by its id.
    KeepNames(id);
    // The bar is out of the map before its window is destroyed, so a GetBar during the destruction
    // no longer finds it.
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
    // The order is the precedence: context bars come before the lists bars, and the single-step
    // bar counts only when none of the others is there.
    for (UINT id : {ID_BAR_SYMBOL, ID_BAR_BONES, ID_BAR_SPRITE, ID_BAR_LISTS, ID_BAR_SLIDER, ID_BAR_LISTS_WIZARD,
                    ID_BAR_SINGLE_STEP})
        if (CTopToolBar* bar = GetBar(id))
            return bar;
    return nullptr;
}

RECT CMainBars::Layout(const RECT& area) {
    // The first layout never counts as a change of width, since there is nothing to compare it
    // with.
    const bool widthChanged = m_bLaidOut && area.Width() != m_LastArea.Width();
    m_LastArea = area;
    m_bLaidOut = true;
    // Resized remakes bars and can reach Relayout through FrameChanged; the flag makes Relayout
    // return at once instead of laying out again in the middle of it.
    if (widthChanged && !m_bResizing) {
        m_bResizing = true;
        Resized(area.Width());
        m_bResizing = false;
    }
    RECT rest = area;
    // Top bars in the order of their ids' table (lists first), bottom bars likewise.
    for (UINT id : {ID_BAR_LISTS, ID_BAR_LISTS_WIZARD, ID_BAR_SPRITE, ID_BAR_SYMBOL, ID_BAR_BONES, ID_BAR_SINGLE_STEP,
                    ID_BAR_SLIDER, ID_BAR_NAV, ID_BAR_NAVX, ID_BAR_PAGES}) {
        CTopToolBar* bar = GetBar(id);
        if (!bar || !bar->m_hWnd)
            continue;
        // Cut to the height still free, so bars in a very low window shrink to nothing instead of
        // overlapping.
        const int h = std::min(bar->GetBarHeight(), std::max(0, rest.Height()));
        // Each bar takes its strip from what is left: a top bar 31 high in 0 to 600 leaves 31 to
        // 600. Of several bottom bars the first one handled lies lowest.
        if (bar->GetAlignment() == kBarTop) {
            bar->MoveWindow(RECT{rest.left, rest.top, rest.right, rest.top + h});
            rest.top += h;
        } else {
            bar->MoveWindow(RECT{rest.left, rest.bottom - h, rest.right, rest.bottom});
            rest.bottom -= h;
        }
    }
    // Placed after the other bars, so the dock spans only the height between them. What remains is
    // returned as the room for the view.
    if (m_pRightDock && m_pRightDock->m_hWnd) {
        const int w = std::min(m_pRightDock->GetBarWidth(), std::max(0, rest.Width()));
        m_pRightDock->MoveWindow(RECT{rest.right - w, rest.top, rest.right, rest.bottom});
        rest.right -= w;
    }
    return rest;
}

void CMainBars::Resized(int width) {
    // The bars lay themselves out anew for the width: made again with it as their hint.
    m_nLayoutWidthHint = width;
    // One lists bar at most is made again; the loop ends with the first one found.
    for (UINT id : {ID_BAR_LISTS, ID_BAR_LISTS_WIZARD, ID_BAR_SLIDER})
        if (GetBar(id)) {
            HideBar(id);
            if (CTopToolBar* bar = ShowBar(id)) {
                bar->ShowInterfaceLevel(m_Level);
                bar->SelectZoom(m_Frame.GetZoom());
            }
            break;
        }
    if (GetBar(ID_BAR_NAV)) {
        HideBar(ID_BAR_NAV);
        ShowBar(ID_BAR_NAV);
    } else if (CTopToolBar* mode = GetBar(ID_BAR_NAVX)) {
        // The title is read from the label before HideBar destroys it, and its first character is
        // dropped before it is set again.
        std::string title = platform::GetWindowText(mode->GetItem(ID_NAV_FRAME_LABEL));
        if (!title.empty())
            title.erase(0, 1);
        HideBar(ID_BAR_NAVX);
        if (CTopToolBar* again = ShowBar(ID_BAR_NAVX))
            again->SetFrameLabel(title);
    } else if (GetBar(ID_BAR_PAGES)) {
        HideBar(ID_BAR_PAGES);
        ShowBar(ID_BAR_PAGES);
    }
    // Gives the bars just made their numbers and labels again.
    FrameChanged();
    if (m_pRightDock && (GetBar(ID_BAR_LISTS) || GetBar(ID_BAR_SPRITE))) {
        // Hidden and shown again because ShowRightDock keeps a dock that already exists.
        ShowRightDock(false);
        ShowRightDock(true);
    }
    m_nLayoutWidthHint = 0;
}

void CMainBars::Relayout() {
    // Nothing to place before the first Layout, and during Resized the Layout that called it
    // places the bars afterwards anyway.
    if (!m_bLaidOut || m_bResizing)
        return;
    const RECT rest = Layout(m_LastArea);
    if (CZevView* view = m_Frame.GetZevView(); view && view->m_hWnd)
        view->MoveWindow(rest);
}

void CMainBars::UpdateCommandUI() {
    // Must come before the loop: it can add and remove entries of m_Bars, which must not happen
    // while the map is being walked.
    SyncContextBars();
    for (auto& [id, bar] : m_Bars)
        bar->UpdateButtons();
    if (m_pRightDock)
        m_pRightDock->UpdateButtons();
}

void CMainBars::RelayEvent(const MSG* msg) {
    for (auto& [id, bar] : m_Bars)
        bar->RelayEvent(msg);
    if (m_pRightDock)
        m_pRightDock->RelayEvent(msg);
}

std::string CMainBars::ToolPrompt() const {
    // Fly-by: the prompt of the control under the pointer, before its tip shows.
    auto prompt = [](const CToolBar& bar) -> std::string {
        HWND tool = bar.GetPointedTool();
        return tool ? ToolText::Of(static_cast<UINT>(GetDlgCtrlID(tool))).prompt : std::string();
    };
    for (auto& [id, bar] : m_Bars)
        if (std::string text = prompt(*bar); !text.empty())
            return text;
    return m_pRightDock ? prompt(*m_pRightDock) : std::string();
}

void CMainBars::ShowRightDock(bool show) {
    if (!show) {
        m_pRightDock.reset();
        return;
    }
    // An existing dock is kept. Levels 779, 33095 and 6268 have none, nor does any level with the
    // tool bar setting off.
    if (m_pRightDock || m_Level == 779 || m_Level == 33095 || m_Level == 6268 ||
        !m_Frame.GetApp().m_Settings.bViewToolbar)
        return;
    auto bar = std::make_unique<CRightDockTBar>();
    // A dock that fails to get a window is dropped here, so m_pRightDock stays null.
    if (bar->CreateControls(&m_Frame) >= 0 && bar->m_hWnd)
        m_pRightDock = std::move(bar);
}

void CMainBars::ToggleDockWindow(int index) {
    if (index < 0 || index >= 5)
        return;
    // The state is flipped first, and the new value then decides between showing and hiding.
    const bool show = m_DockShown[index] = !m_DockShown[index];
    switch (index) {
    case 3:
        if (show)
            m_Frame.ShowMovieOverview();
        else if (CAllObjectsDlg* overview = m_Frame.GetMovieOverview())
            overview->ShowWindow(SW_HIDE);
        break;
    case 4:
        if (show)
            m_Frame.ShowScoreWindow();
        else
            m_Frame.HideScore();
        break;
    default: {
        // The properties window and the lists: their own commands show and hide them.
        const UINT commands[] = {32952, 4144, m_Level == 6213 ? 33317u : 4145u};
        m_Frame.RunCommand(static_cast<int>(commands[index]));
        break;
    }
    }
}

void CMainBars::SyncContextBars() {
    if (!m_Frame.m_hWnd || !m_Frame.GetZevDoc() || !m_Frame.GetZevDoc()->GetCurrentMovieHolder())
        return;
    // Collected over all steps so that the bars are laid out once at the end, and not at all when
    // nothing was swapped.
    bool changed = false;
    // The player's bar: while it plays, only Stop among its buttons.
    const bool playing = m_Frame.IsPlayerRunning();
    // Playing takes precedence over stepping: 1 is playing, 2 stepping, 0 neither.
    const int mode = playing ? 1 : m_Frame.IsSingleStep() ? 2 : 0;
    if (mode != m_StepMode) {
        // Read before the mode is overwritten: only the end of stepping restores the navigation
        // here, while the end of playback is left to PlayerModeChanged.
        const bool stepped = m_StepMode == 2;
        // Stored before the calls below, because FrameChanged enters this method again and must
        // then find the mode already settled.
        m_StepMode = mode;
        m_Frame.HideToolPaletteForPlay(mode != 0);
        // Stepping names its mode in the compact bar, as playing does.
        if (mode == 2)
            ShowEditingContextBar(LoadString(2895));
        else if (mode == 0 && stepped) {
            ShowNavigationBars();
            FrameChanged();
        }
        if (mode == 0) {
            HideBar(ID_BAR_SINGLE_STEP);
        } else if (auto* step = static_cast<CSingleStepBar*>(ShowBar(ID_BAR_SINGLE_STEP))) {
            // The bar can stay through a change between playing and stepping, so its buttons are
            // set each time.
            if (mode == 1)
                step->HideStepButtons();
            else
                step->ShowStepButtons();
            ShowPlayerFrame();
        }
        changed = true;
    }
    // The editing context's bar in place of the lists bar; a new context
    // takes its colour.
    const editing::CEditingContext context = m_Frame.SymbolContexts().Context();
    // While playing, the colour set by PlayerModeChanged is left alone.
    if (!playing && ContextKind() != m_ColorContext) {
        m_ColorContext = ContextKind();
        SetContextColor(m_ColorContext);
    }
    // 0 stands for no context bar, in which case the lists bar is shown.
    UINT want = 0;
    if (context.kind == editing::CEditingContext::MovieClip)
        want = GetBar(ID_BAR_BONES) ? ID_BAR_BONES : ID_BAR_SPRITE;
    else if (context.kind == editing::CEditingContext::ButtonStates)
        want = ID_BAR_SYMBOL;
    else if (GetBar(ID_BAR_BONES))
        want = ID_BAR_BONES;
    // The bones bar is not removed here; ShowBonesBar does that.
    for (UINT id : {ID_BAR_SPRITE, ID_BAR_SYMBOL})
        if (id != want && GetBar(id)) {
            HideBar(id);
            changed = true;
        }
    if (want && want != ID_BAR_BONES) {
        const std::string name = context.path.back();
        // A path of three names shows the second as parent; with two names or fewer the fixed
        // string 2557 stands there, and directly inside a button string 2558.
        const std::string parent = context.insideButton      ? LoadString(2558)
                                   : context.path.size() > 2 ? context.path[context.path.size() - 2]
                                                             : LoadString(2557);
        if (m_SymbolName != name || m_ParentName != parent || !GetBar(want)) {
            // The old bar must go before the new names are stored, because HideBar writes the old
            // bar's names into these same fields.
            HideBar(want);
            m_SymbolName = name;
            m_ParentName = parent;
            changed = true;
        }
    }
    if (want) {
        // The lists bar gives up its place to the context bar.
        if (GetBar(ListsBarId())) {
            HideListsBar();
            changed = true;
        }
        if (!GetBar(want)) {
            if (CTopToolBar* bar = ShowBar(want))
                bar->SelectZoom(m_Frame.GetZoom());
            changed = true;
        }
        if (auto* symbol = dynamic_cast<CSymbolBar*>(GetBar(ID_BAR_SYMBOL)))
            symbol->ShowState(context.buttonState);
        // A button's three states are no frames to scroll: the compact bar
        // names the state shown.
        if (want == ID_BAR_SYMBOL && !playing && context.buttonState != m_StateTitle) {
            m_StateTitle = context.buttonState;
            // State 0, 1 or 2 gives string 3347, 3348 or 3349; the clamp keeps other values within
            // these three.
            ShowEditingContextBar(LoadString(3347u + static_cast<unsigned>(std::clamp(m_StateTitle, 0, 2))));
            changed = true;
        }
    } else if (!GetBar(ListsBarId())) {
        ShowListsBar();
        changed = true;
    }
    // Nothing of a button's states is listed: the right dock bar goes with them.
    if (const bool docked = m_pRightDock != nullptr; docked != (want != ID_BAR_SYMBOL)) {
        ShowRightDock(want != ID_BAR_SYMBOL);
        // On a level without a dock ShowRightDock(true) leaves it null, so the result is compared
        // again; otherwise every update would cause a new layout.
        changed = changed || docked != (m_pRightDock != nullptr);
    }
    // The button's states were left. ShowNavigationBars sets m_StateTitle back to -1 before
    // FrameChanged enters this method again, which ends the recursion.
    if (m_StateTitle >= 0 && want != ID_BAR_SYMBOL && !playing) {
        ShowNavigationBars();
        FrameChanged();
        changed = true;
    }
    if (changed)
        Relayout();
}

void CMainBars::ShowBonesBar(bool show) {
    // Asking for the state already shown changes nothing.
    if (show == (GetBar(ID_BAR_BONES) != nullptr))
        return;
    // The compact bar names the context in place of the frames, which
    // bones mode sets aside; the style's own bars come back after it.
    if (show) {
        HideBar(ID_BAR_SPRITE);
        HideListsBar();
        if (CTopToolBar* bones = ShowBar(ID_BAR_BONES))
            bones->SelectZoom(m_Frame.GetZoom());
        ShowEditingContextBar(LoadString(2441));
    } else {
        HideBar(ID_BAR_BONES);
        ShowNavigationBars();
        FrameChanged();
    }
    // Finds the bar that belongs to the context now: after the bones bar goes, this brings back
    // the sprite, symbol or lists bar.
    SyncContextBars();
    Relayout();
}

void CMainBars::ShowPlayerFrame() {
    auto* step = static_cast<CSingleStepBar*>(GetBar(ID_BAR_SINGLE_STEP));
    const CZevDoc* doc = m_Frame.GetZevDoc();
    if (!step || !doc)
        return;
    const CZevMovie& movie = doc->CurrentMovie();
    int key = 0, tween = 0;
    // Splits the timeline position into a key frame index and a tween step; if it cannot be
    // placed, the bar keeps its former text.
    if (!LocateFrame(movie, m_Frame.GetTimelineFrame(), key, tween))
        return;
    if (CVKeyFrame* frame = movie.GetKeyFrame(key)) {
        std::string label;
        // The key index counts from 0, the label from 1.
        frame->GetNumberLabel(label, key + 1, true);
        step->SetFrameLabel(label);
    }
    // The key frame itself is tween step 0.
    step->SetTweenLabel(std::to_string(tween));
    // The upper end is at least 1, so an empty timeline still gives a usable range.
    step->SetProgressRange(0, static_cast<int>(std::max(1LL, m_Frame.GetTimelineFrameCount())));
    step->SetProgressPos(static_cast<int>(m_Frame.GetTimelineFrame()));
}

void CMainBars::WizardCommand(UINT id) {
    auto* wizard = static_cast<CListsBarW*>(GetBar(ID_BAR_LISTS_WIZARD));
    // Two kinds of command arrive here: the posted change of the wizard list, and a click on one
    // of the three steps.
    if (id == CListsBarW::kWizardList) {
        m_WizardIndex = std::max(0, m_WizardIndex);
        // A new choice starts at its setup; "Select a wizard..." at no step.
        if (m_WizardIndex > 0) {
            // Calls itself with the first step's command, so a new choice passes the same checks
            // as a click on that step.
            WizardCommand(785);
        } else if (wizard) {
            m_WizardStep = 0;
            wizard->ShowStep(0);
            ShowEditingContextBar(LoadString(2891));
        }
        return;
    }
    // Steps do nothing without the wizard bar, without a chosen wizard or while the frame does not
    // allow them.
    if (!wizard || m_WizardIndex <= 0 || !m_Frame.WizardStepsUsable())
        return;
    m_WizardStep = static_cast<int>(id) - 784;  // 785 .. 787: steps one to three
    wizard->ShowStep(m_WizardStep);
    // Creating works in the style's navigation bar; setting up and
    // exporting in the "Wizard" context.
    if (id == 786) {
        ShowNavigationBars();
        FrameChanged();
    } else {
        ShowEditingContextBar(LoadString(2891));
    }
    // Run last, so the step starts with its bars already in place.
    m_Frame.RunWizardStep(id, m_WizardIndex);
}

int CMainBars::GetFramePos() const {
    CNavBar* nav = GetNavBar();
    // Without a navigation bar both position and limit read 1, which leaves the first and last
    // frame commands disabled.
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
        // Sets the scene to the new length by the difference: from 10 frames, a maximum of 12 adds
        // 2 and one of 8 passes -2.
        const int now = doc->GetSceneFrameCount(doc->m_CurrentScene);
        if (max != now)
            doc->AddFramesToScene(doc->m_CurrentScene, max - now);
    }
    // FrameChanged calls the navigation bar's own SetFrameRange instead of this method, so a mere
    // refresh does not change the length of a scene.
    if (CNavBar* nav = GetNavBar())
        nav->SetFrameRange(min, max, redraw);
}

void CMainBars::EnableFrameArrows(int arrows) {
    if (CNavBar* nav = GetNavBar())
        nav->EnableFrameArrows(arrows);
}

// Called after the current frame or the set of bars changes. It does nothing until a document with
// a current movie exists.
void CMainBars::FrameChanged() {
    CZevDoc* doc = m_Frame.GetZevDoc();
    if (!doc || !doc->GetCurrentMovieHolder())
        return;
    const CZevMovie& movie = doc->CurrentMovie();
    // An empty movie gives key 0; the key frame itself is fetched further down only if there is
    // one.
    const int key = std::clamp(m_Frame.State().m_CurrentFrame, 0, std::max(0, movie.GetKeyFrameCount() - 1));
    const bool scenes = doc->UsesSceneFrames() && doc->m_CurrentScene >= 0 && doc->m_CurrentScene < doc->GetSceneCount();
    const int sceneStart = scenes ? doc->GetCurSceneStartFrame() : 0;
    // In a scene the numbers count from the scene's start, otherwise over the whole movie.
    const int count = scenes ? doc->GetCurSceneEndFrame() - sceneStart : movie.GetKeyFrameCount();
    const int max = std::max(1, count);
    // With a scene starting at key 10, key 12 shows as position 3. The clamp holds a key outside
    // the scene at its first or last position.
    const int pos = std::clamp(key - sceneStart + 1, 1, max);
    if (CNavBar* nav = GetNavBar()) {
        // The range comes first, so the position is set within the new limits; only the second
        // call asks for a redraw.
        nav->SetFrameRange(1, max, 0);
        nav->SetFramePos(pos, 1);
        // On a one-frame range the first frame's rule wins and the right
        // arrow stays enabled.
        int arrows = ESB_ENABLE_BOTH;
        if (pos == max)
            arrows = ESB_DISABLE_RTDN;
        if (pos == 1)
            arrows = ESB_DISABLE_LTUP;
        nav->EnableFrameArrows(arrows);
        // The time before the frame shown.
        const int rate = std::max(1, static_cast<int>(doc->m_FrameRate));
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%#5.1f",
                      static_cast<double>(m_Frame.GetTimelineFrame() - 1) / static_cast<double>(rate));
        std::string time = seconds;
        // The format pads to five characters and the padding is removed: frame 25 at rate 12 is 24
        // / 12, printed with two spaces in front and shown as "2.0".
        time.erase(std::remove(time.begin(), time.end(), ' '), time.end());
        nav->SetTimeLabel(time + " " + LoadString(2885));
        nav->ShowSceneControls(scenes && m_Frame.ShowsScenesIcon() ? 1 : 0);
        if (scenes)
            nav->ShowSceneName(*doc);
    }
    if (auto* pages = static_cast<CPagesBar*>(GetBar(ID_BAR_PAGES)))
        pages->FillTabs();
    // This can replace bars, the navigation bar among them, so the label step below fetches that
    // bar again instead of keeping the pointer.
    SyncContextBars();
    ShowPlayerFrame();
    if (CVKeyFrame* frame = movie.GetKeyFrameCount() > 0 ? movie.GetKeyFrame(key) : nullptr) {
        std::string label;
        frame->GetNumberLabel(label, key + 1, true);
        if (CNavBar* nav = GetNavBar()) {
            nav->SetFrameLabel(label);
            // A negative tween count is shown as 0.
            nav->ShowInterval(std::max(0, frame->GetTweens()), frame->GetTweenUnit());
        }
    }
}

// Kind 2 comes from ContextKind for the bones bar and 3 from PlayerModeChanged during playback;
// other kinds are those of the symbol context. A kind without a case gets the colour of kind 0.
COLORREF CMainBars::ContextColor(int kind) {
    switch (kind) {
    case 1: return ui::RGB(220, 230, 220);
    case 2: return ui::RGB(240, 220, 200);
    case 3: return ui::RGB(240, 230, 220);
    case 4: return ui::RGB(220, 220, 230);
    default: return ui::RGB(230, 220, 220);
    }
}

void CMainBars::SetContextColor(int kind) {
    const COLORREF before = m_StateColor;
    m_StateColor = ContextColor(kind);
    // The bars fetch the colour when they paint, so invalidating them is enough. The view is
    // repainted only if the colour really changed.
    for (auto& [id, bar] : m_Bars)
        if (bar && bar->m_hWnd)
            bar->Invalidate();
    // The stage's surround shows the context too.
    if (CZevView* view = m_Frame.GetZevView(); view && view->m_hWnd && before != m_StateColor)
        view->Invalidate();
}

void CMainFrame::SetContextColor(int kind) { m_pBars->SetContextColor(kind); }

int CMainBars::ContextKind() const {
    // The bones bar decides before the symbol context, so a shape edited inside a movie clip takes
    // the bones colour.
    if (GetBar(ID_BAR_BONES))
        return 2;
    return static_cast<int>(m_Frame.SymbolContexts().Context().kind);
}

void CMainBars::PlayerModeChanged(bool playing, const std::string& title) {
    if (playing) {
        SetContextColor(3);
    } else {
        // Back from playback: the main movie's colour there, the movie
        // clips' in any other timeline (a button's too).
        m_ColorContext = ContextKind();
        const CZevDoc* doc = m_Frame.GetZevDoc();
        SetContextColor(!doc || doc->CurrentMovie().m_IsMainMovie ? 0 : 1);
    }
    if (playing) {
        // Brings up the player's bar first; the compact bar then gets the given title.
        SyncContextBars();
        ShowEditingContextBar(title);
        return;
    }
    // Also sets m_StateTitle back to -1, which lets SyncContextBars see a button's state as not
    // yet named.
    ShowNavigationBars();
    // A button's states name their state there again.
    SyncContextBars();
    FrameChanged();
}

// Puts the compact bar in place of the navigation or pages bar. If it is there already only its
// title changes.
void CMainBars::ShowEditingContextBar(const std::string& title) {
    HideBar(ID_BAR_NAV);
    HideBar(ID_BAR_PAGES);
    if (CTopToolBar* bar = ShowBar(ID_BAR_NAVX))
        bar->SetFrameLabel(title);
    Relayout();
}

void CMainBars::ShowNavigationBars() {
    m_StateTitle = -1;
    // At the wizard level the compact bar stays for every step but the second, in which the movie
    // is created.
    if (m_Level == 779 && m_WizardStep != 2) {
        if (CTopToolBar* bar = ShowBar(ID_BAR_NAVX))
            bar->SetFrameLabel(LoadString(2891));
        return;
    }
    HideBar(ID_BAR_NAVX);
    if (m_Level == 6213)
        ShowBar(ID_BAR_PAGES);
    else if (m_Level != 6268)
        ShowBar(ID_BAR_NAV);
    Relayout();
}

void CMainBars::ShowZoomInToolBar(float zoom) {
    if (CTopToolBar* bar = GetActiveToolBar())
        bar->SelectZoom(zoom);
}

void CMainBars::ApplyZoomIndex() {
    CTopToolBar* bar = GetActiveToolBar();
    if (!bar || m_ZoomIndex < 0)
        return;
    // The index counts as in the zoom table; one outside it gives 0.0, which the test below takes
    // as no zoom.
    const float factor = bar->GetZoomFactor(m_ZoomIndex);
    if (factor > 0.0f)
        m_Frame.ZoomAboutSelection(factor);
}

namespace {

// One line of a drop-down. A " > " in the text puts the entry into a submenu of that name, and a
// tab parts the text from its shortcut.
struct DropEntry {
    platform::UINT id;  // 0: a separator
    const char* text;
};

// The drop-down of the Play Movie button by interface level, and of the
// Add Frame button.
std::vector<DropEntry> PlayMenuOf(int level)
{
    // Levels without a case of their own get the full list.
    switch (level) {
    case 33095:
    case 779:
        return {{32928, "Play in Web Browser"}, {33226, "Set Play Directory..."}, {0, ""},
                {32977, "SWF File Statistics..."}};
    case 6196:
        return {{33269, "Play in Web Browser"}, {33226, "Set Play Directory..."}, {0, ""}, {32871, "Play Single Step"}};
    case 6213: return {{33269, "Play in Web Browser"}, {33226, "Set Play Directory..."}};
    default:
        return {{32928, "Play in Web Browser"},
                {33185, "Play Portion of Movie > Absolute Frames..."},
                {33274, "Play Portion of Movie > Relative Frames..."},
                {4241, "Play in Stand-Alone Player"},
                {0, ""},
                {33226, "Set Play Directory..."},
                {0, ""},
                {32871, "Play Single Step"},
                {0, ""},
                {32977, "SWF File Statistics..."}};
    }
}

const std::vector<DropEntry> kAddFrameMenu = {
    {32825, "Add Copy of Frame\tK"}, {142, "Add Copy of Frame to End"}, {0, ""},
    {32826, "Add Blank Frame"},      {4001, "Add Blank Frame to End"},
};

// The drop-down's menu, each entry greyed as its command is.
void FillDropMenu(CMainFrame& frame, ui::CMenu& menu, const std::vector<DropEntry>& entries)
{
    for (const DropEntry& e : entries) {
        if (e.id == 0) {
            menu.AppendMenu(ui::MF_SEPARATOR);
            // Separators go into the top menu, so they cannot divide a submenu.
            continue;
        }
        std::string text = e.text;
        ui::CMenu* at = &menu;
        // "Play Portion of Movie > Absolute Frames..." becomes the entry "Absolute Frames..." in
        // the submenu "Play Portion of Movie". Only the first " > " is used, so there is one level
        // of nesting.
        if (const std::size_t cut = text.find(" > "); cut != std::string::npos) {
            const std::string name = text.substr(0, cut);
            text = text.substr(cut + 3);
            ui::CMenu* found = nullptr;
            // Looks for a submenu of that name first, so the entry for relative frames joins the
            // one for absolute frames instead of opening a second submenu.
            for (int k = 0; k < menu.GetMenuItemCount(); ++k)
                if (menu.GetItem(k).popup && menu.GetItem(k).text == name)
                    found = menu.GetSubMenu(k);
            at = found ? found : &menu.AppendPopup(name);
        }
        at->AppendMenu(frame.QueryCommand(e.id).m_bEnabled ? ui::MF_ENABLED : ui::MF_GRAYED, e.id, text);
    }
}

// Drops the menu down from the bar button `id`; the chosen command arrives
// as an ordinary one.
void DropDownFromButton(CMainFrame& frame, platform::UINT id, const std::vector<DropEntry>& entries)
{
    // Tested here as well as in the update rule, because a posted command does not depend on the
    // button being enabled.
    if (frame.IsPlayerRunning() || frame.IsEditingSymbol())
        return;
    // A running operation is ended before the menu opens, so the chosen command does not start in
    // the middle of it.
    frame.EndCurrentOperation(false, false);
    frame.State().m_nCurrentOverlay = 0;
    platform::HWND button = nullptr;
    for (CTopToolBar* bar : {frame.GetBars().GetBar(ID_BAR_PAGES), static_cast<CTopToolBar*>(frame.GetBars().GetNavBar())})
        if (!button && bar)
            button = bar->GetItem(id);
    ui::CMenu menu;
    FillDropMenu(frame, menu, entries);
    // Hung from its button's top right corner, extending to the left; where
    // a style's bars have none (a command posted by the guide, say), at the
    // pointer.
    POINT at = platform::GetCursorPos();
    if (button) {
        RECT r;
        platform::GetWindowRect(button, &r);
        at = POINT{r.right, r.top};
    }
    ui::TrackPopupMenu(menu, ui::TPM_RIGHTALIGN, at, frame.GetSafeHwnd());
}

// The tool bar's Export for Web button: the export commands of the style.
std::vector<DropEntry> ExportMenuOf(int level)
{
    switch (level) {
    // The two Html5 styles share one list; levels without a case get the Flash exports.
    case 6196:
    case 6213:
        return {{33294, "Integrate with Web Page Editor..."},
                {0, ""},
                {33270, "As Html5 Code..."},
                {33268, "As Html5 Web Page..."},
                {0, ""},
                {33293, "List Files to Upload..."}};
    case 6268:
        return {{33270, "As Html5 Code..."}, {33376, "As Html5 Web Page..."}, {0, ""}, {33293, "List Files to Upload..."}};
    default:
        return {{4000, "Export as SWF (Flash Movie)..."},
                {32948, "Export as SWF (Flash Movie) and New HTML Page..."},
                {0, ""},
                {33339, "Export as Animated GIF using ImageMagick > Install ImageMagick..."},
                {33337, "Export as Animated GIF using ImageMagick > As Animated GIF..."},
                {33303, "Export as AVI/MP4 movie..."},
                {33273, "Export as Html5 Animation..."},
                {0, ""},
                {33216, "Add Flash Movie to Web Page (Wizard)..."},
                {33149, "Add Flash Movie to Web Page (Expert Mode)..."},
                {0, ""},
                {33181, "Export Settings..."},
                {32872, "Capture Movie Frames..."}};
    }
}

const std::vector<DropEntry> kStyleMenu = {
    {6196, "Html5 with Keyframe Animation"},
    {6213, "Html5 with jQuery Mobile Pages/Widgets"},
    {33375, "Html5 Slideshow Ad"},
};

// Export for Web and the style chooser open below their button on the tool
// bar shown, extending to the left.
void DropLeftFromActiveBar(CMainFrame& frame, platform::UINT id, const std::vector<DropEntry>& entries)
{
    // Only playback stops these menus; unlike Play Movie and Add Frame they also open while a
    // symbol is edited.
    if (frame.IsPlayerRunning())
        return;
    frame.EndCurrentOperation(false, false);
    CTopToolBar* bar = frame.GetBars().GetActiveToolBar();
    const platform::HWND button = bar ? bar->GetItem(id) : nullptr;
    ui::CMenu menu;
    FillDropMenu(frame, menu, entries);
    POINT at = platform::GetCursorPos();
    if (button) {
        RECT r;
        platform::GetWindowRect(button, &r);
        // With right alignment this point is the menu's right corner, so the menu ends at the
        // button's left edge, just below it.
        at = POINT{r.left, r.bottom};
    }
    ui::TrackPopupMenu(menu, ui::TPM_RIGHTALIGN, at, frame.GetSafeHwnd());
}

// The zoom button of the tool bar shown drops down the Options menu's zoom
// commands, checked and greyed as the menu shows them, hanging to the left
// of the button; it serves in a symbol's timeline too.
constexpr platform::UINT kZoomMenu = 132;
constexpr platform::UINT kExportForWeb = 632;
const std::vector<DropEntry> kZoomEntries = {
    {ID_ZOOM_IN, "Zoom In on Click\t+"},
    {ID_ZOOM_OUT, "Zoom Out on Click\t-"},
    {ID_NO_ZOOM, "No Zoom\tF4"},
    {32949, "Zoom Dragged Rectangle"},
};

void DropZoomMenu(CMainFrame& frame)
{
    frame.EndCurrentOperation(false, false);
    CTopToolBar* bar = frame.GetBars().GetActiveToolBar();
    const platform::HWND button = bar ? bar->GetItem(kZoomMenu) : nullptr;
    // Without a button no menu opens, whereas the other drop-downs fall back to the pointer.
    if (!button)
        return;
    ui::CMenu menu;
    for (const DropEntry& e : kZoomEntries) {
        // The commands' own update rules supply both the greying and the check mark, so the menu
        // needs no state of its own.
        const ui::CCmdUI state = frame.QueryCommand(e.id);
        menu.AppendMenu((state.m_bEnabled ? ui::MF_ENABLED : ui::MF_GRAYED) | (state.m_nCheck > 0 ? static_cast<unsigned>(ui::MF_CHECKED) : 0u),
                        e.id, e.text);
    }
    RECT r;
    platform::GetWindowRect(button, &r);
    ui::TrackPopupMenu(menu, ui::TPM_RIGHTALIGN, POINT{r.left, r.bottom}, frame.GetSafeHwnd());
}

}  // namespace

// Registers handlers that hold the frame by reference, so the frame has to live as long as they
// can be called.
void MapBarCommands(CMainFrame& frame) {
    MapSceneButtonCommands(frame);
    // The level is read when the button is used, so the menu follows a later change of style.
    frame.OnCommandId(ID_NAV_PLAY, [&frame] { DropDownFromButton(frame, ID_NAV_PLAY, PlayMenuOf(frame.GetSkillLevel())); });
    frame.OnCommandId(ID_NAV_ADD_FRAME, [&frame] { DropDownFromButton(frame, ID_NAV_ADD_FRAME, kAddFrameMenu); });
    for (platform::UINT id : {ID_NAV_PLAY, ID_NAV_ADD_FRAME})
        frame.OnUpdateId(id, [&frame](ui::CCmdUI* ui) {
            ui->Enable(!frame.IsPlayerRunning() && !frame.IsEditingSymbol() && !frame.IsBonesMode());
        });
    frame.OnCommandId(kExportForWeb, [&frame] { DropLeftFromActiveBar(frame, kExportForWeb, ExportMenuOf(frame.GetSkillLevel())); });
    frame.OnCommandId(ID_LEVEL_BUTTON, [&frame] { DropLeftFromActiveBar(frame, ID_LEVEL_BUTTON, kStyleMenu); });
    for (platform::UINT id : {kExportForWeb, static_cast<platform::UINT>(ID_LEVEL_BUTTON)})
        frame.OnUpdateId(id, [&frame](ui::CCmdUI* ui) { ui->Enable(!frame.IsPlayerRunning()); });
    frame.OnCommandId(ID_ZOOM_LIST, [&frame] { frame.GetBars().ApplyZoomIndex(); });
    frame.OnCommandId(kZoomMenu, [&frame] { DropZoomMenu(frame); });
    frame.OnCommandId(kStopPlay, [&frame] {
        // One button stops both modes: it ends playback if the player runs, otherwise it sends the
        // single-step command again to leave stepping.
        if (frame.IsPlayerRunning())
            frame.EndPlayState();
        else if (frame.IsSingleStep())
            frame.RunCommand(ID_PLAY_SINGLE_STEP);
    });
    frame.OnUpdateId(kStopPlay, [&frame](ui::CCmdUI* ui) { ui->Enable(frame.IsPlayerRunning() || frame.IsSingleStep()); });
    frame.OnCommandId(kCreateBones, [&frame] { frame.GetBars().ShowBonesBar(true); });
    frame.OnCommandId(kShapeBody, [&frame] { frame.GetBars().ShowBonesBar(false); });
    for (int i = 0; i < 5; ++i) {
        const UINT id = CRightDockTBar::kFirstCommand + static_cast<UINT>(i);
        // The index is captured by value, since each handler needs its own and the loop variable
        // is gone by then.
        frame.OnCommandId(id, [&frame, i] { frame.GetBars().ToggleDockWindow(i); });
        frame.OnUpdateId(id, [&frame, i](ui::CCmdUI* ui) {
            ui->SetCheck(frame.GetBars().m_DockShown[i] ? 1 : 0);
            if (i == 0) {
                // Properties is offered only when its command would do something.
                ui::CCmdUI properties;
                properties.m_nID = 32952;
                // Asks the Properties command for its state through a separate object, so its
                // answer does not overwrite the check mark just set on this button.
                frame.OnCmdMsg(32952, ui::CN_UPDATE_COMMAND_UI, &properties);
                ui->Enable(frame.HasCommandHandler(32952) && properties.m_bEnabled);
            }
        });
    }
    for (UINT id : {785u, 786u, 787u, CListsBarW::kWizardList})
        frame.OnCommandId(id, [&frame, id] { frame.GetBars().WizardCommand(id); });
    // First and last key frame of what the bar shows: the current scene's
    // when the movie has several.
    for (const bool last : {false, true}) {
        const UINT id = last ? ID_NAV_LAST_FRAME : ID_NAV_FIRST_FRAME;
        frame.OnCommandId(id, [&frame, last] {
            const CZevDoc* doc = frame.GetZevDoc();
            if (!doc || frame.IsPlayerRunning())
                return;
            frame.EndCurrentOperation(true, true);
            // The limit counts from 1 and the target from 0: in a scene of 5 frames starting at
            // key 10, the last frame is 4 + 10 = 14.
            int target = last ? frame.GetBars().GetFrameLimit() - 1 : 0;
            // With a single scene the start is not added, so the target counts from the movie's
            // beginning.
            if (doc->UsesSceneFrames() && doc->GetSceneCount() > 1)
                target += doc->GetCurSceneStartFrame();
            frame.GoToFrame(target);
        });
        frame.OnUpdateId(id, [&frame, last](ui::CCmdUI* ui) {
            const CMainBars& bars = frame.GetBars();
            // Enabled only if there is somewhere to go: the last-frame button is off at the limit,
            // the first-frame button at position 1.
            const bool away = last ? bars.GetFramePos() < bars.GetFrameLimit() : bars.GetFramePos() >= 2;
            ui->Enable(frame.GetZevDoc() && !frame.IsPlayerRunning() && !frame.IsEditingSymbol() &&
                       !frame.IsBonesMode() && away);
        });
    }
    // The bar moves at the next start: the check marks show where it is now.
    auto placeNavBar = [&frame](int where) {
        // Only the setting changes; m_NavBarPos keeps the place where the bar was built.
        frame.GetApp().m_Settings.nNavToolBarPos = where;
        // Tells NavBarMisplaced that the difference between setting and bar is now intended.
        frame.GetBars().m_bNavBarChosen = true;
        std::string text = "Change will take effect next time Tarviston is opened.";
        CZevApp::ReplaceProductNames(text);
        platform::MessageBox(text, "", MB_OK);
    };
    auto navBarRule = [&frame](ui::CCmdUI* ui, bool top) {
        ui->Enable(!frame.IsPlayerRunning() && !frame.IsEditingSymbol() && !frame.IsBonesMode());
        // Compares two truth values so that one rule serves both entries: with the bar at the
        // bottom the first is false, which matches top == false and checks the bottom entry.
        ui->SetCheck((frame.GetBars().m_NavBarPos == kBarTop) == top ? 1 : 0);
    };
    // The helpers are captured by value, because they are locals of this function and the handlers
    // are called after it has returned.
    frame.OnCommandId(ID_NAV_POS_TOP, [placeNavBar] { placeNavBar(kBarTop); });
    frame.OnCommandId(ID_NAV_POS_BOTTOM, [placeNavBar] { placeNavBar(kBarBottom); });
    frame.OnUpdateId(ID_NAV_POS_TOP, [navBarRule](ui::CCmdUI* ui) { navBarRule(ui, true); });
    frame.OnUpdateId(ID_NAV_POS_BOTTOM, [navBarRule](ui::CCmdUI* ui) { navBarRule(ui, false); });
}
