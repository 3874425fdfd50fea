// The bars of an editing context: a movie clip's timeline, a button's
// states, a shape's bones, and the internal player.
#include "app/MainFrame.h"
#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "platform/Resources.h"
#include "ui/controls/ProgressCtrlExx.h"
#include "ui/controls/TextImageBtns.h"

using namespace platform;

namespace {

// Added to a combo's top to get its bottom: a drop-down combo box is created with the height of
// its open list included, not just that of the closed field.
constexpr int kDropHeight = 153;
constexpr UINT kSymbolLabel = 4270;
constexpr UINT kSpriteGoTo = 703;
constexpr UINT kButtonGoTo = 959;
constexpr UINT kShapeBody = 531;
constexpr UINT kDrawBones = 6064;
constexpr UINT kOrientBones = 6063;
constexpr UINT kStates[] = {504, 505, 506};
constexpr int kGoToIcon = 368;
constexpr int kStateIcons[] = {4636, 4637, 4638};

SIZE ButtonSize(const ScreenClass& s) { return s.large ? SIZE{36, 31} : s.medium ? SIZE{33, 31} : SIZE{31, 31}; }

// A null handle is ignored, so a bar whose button was not made can still be told its names.
void Caption(HWND button, const std::string& text) {
    if (!button)
        return;
    platform::SetWindowText(button, text);
    platform::InvalidateRect(button, nullptr, true);
}

}  // namespace

// ---- the sprite bar

int CSpriteBar::CreateControls(CMainFrame* owner) {
    // The two failure values differ for CMainBars::ShowBar: it drops the bar on a negative result,
    // while 0 from a failed control below keeps the bar, if it has a window, with the controls
    // added so far.
    if (!CreateBar(owner, ID_BAR_SPRITE, kBarTop))
        return -1;
    const CMainBars& bars = owner->GetBars();
    SetSizes(ButtonSize(m_Screen));
    // Ids 4136, 4150, 154 and 4174 reserve places in the row; the steps below turn them into the
    // filler, the symbol label, the text button and the zoom list, so they must stay in this list.
    SetButtons({4136, 4150, 0, 154, 0, 32952, 638, 0, 57643, 57644, 0, 4133, 132, 4174, 0, 33084, 0, 57670});
    LoadImageStrip(4338, 24);
    const bool wide = m_Screen.wide;
    if (!AddFiller(ConvertSlot(4136, 6), true))
        return 0;
    if (!AddLabel(kSymbolLabel, SplitSlot(4150, wide ? 175 : 120), bars.m_StatusFont))
        return 0;
    if (!AddTextButton(kSpriteGoTo, SplitSlot(154, wide ? 175 : 90), "", kGoToIcon, bars.m_StatusFont))
        return 0;
    RECT zoom = SplitSlot(4174, wide ? 65 : 44);
    zoom.bottom = zoom.top + kDropHeight;
    if (!AddCombo(ID_ZOOM_LIST, zoom, bars.m_MenuFont))
        return 0;
    FillZoomList();
    // A provisional choice, the second entry: SyncContextBars calls SelectZoom with the frame's
    // zoom once the bar is shown.
    platform::SendMessage(GetItem(ID_ZOOM_LIST), CB_SETCURSEL, 1, 0);
    return 1;
}

void CSpriteBar::SetSymbolName(const std::string& name) {
    // The bare name is kept apart from the decorated label because CMainBars::KeepNames reads it
    // back when the bar is hidden.
    m_SymbolName = name;
    SetLabel(kSymbolLabel, " " + LoadString(2559) + " " + name);
}

// The colour is looked up at each call, so CMainBars::SetContextColor need only store the new one
// and invalidate the bars.
COLORREF CSpriteBar::LabelColor() const { return m_pOwner ? m_pOwner->GetBars().m_StateColor : CTopToolBar::LabelColor(); }

void CSpriteBar::SetParentName(const std::string& text) {
    m_ParentName = text;
    Caption(GetItem(kSpriteGoTo), " " + text);
}

// ---- the zoom list of the symbol and bones bars

bool CContextZoomBar::AddZoomCombo() {
    RECT zoom = SplitSlot(4174, m_Screen.wide ? 65 : 44);
    // An empty slot counts as a failure, which makes the calling CreateControls return 0 instead
    // of placing a list without a position.
    if (zoom.IsEmpty())
        return false;
    zoom.bottom = zoom.top + kDropHeight;
    if (!AddCombo(ID_ZOOM_LIST, zoom, m_pOwner->GetBars().m_MenuFont))
        return false;
    FillZoomList();
    return true;
}

// ---- the symbol bar

int CSymbolBar::CreateControls(CMainFrame* owner) {
    if (!CreateBar(owner, ID_BAR_SYMBOL, kBarTop))
        return -1;
    const HFONT status = owner->GetBars().m_StatusFont;
    SetSizes(ButtonSize(m_Screen));
    SetButtons({4136, 4150, 0, 154, 0, 182, 4175, 4176, 0, 32952, 0, 57643, 57644, 0, 4133, 132, 4174, 0, 57670});
    LoadImageStrip(367, 24);
    const bool wide = m_Screen.wide;
    if (!AddFiller(ConvertSlot(4136, 6), true) ||
        !AddLabel(kSymbolLabel, SplitSlot(4150, wide ? 175 : 100), status) ||
        !AddTextButton(kButtonGoTo, SplitSlot(154, wide ? 175 : 100), "", kGoToIcon, status))
        return 0;
    // These arrays run parallel to kStates and kStateIcons: index i is the button state that
    // ShowState takes, so all four must keep the same order.
    const UINT slots[] = {182, 4175, 4176};
    const UINT names[] = {3345, 2439, 2440};
    for (int i = 0; i < 3; ++i)
        if (!AddTextButton(kStates[i], SplitSlot(slots[i], 110), "  " + LoadString(names[i]), kStateIcons[i], status))
            return 0;
    if (!AddZoomCombo())
        return 0;
    ShowState(0);
    return 1;
}

void CSymbolBar::SetSymbolName(const std::string& name) {
    m_SymbolName = name;
    SetLabel(kSymbolLabel, " " + LoadString(2560) + " " + name);
}

void CSymbolBar::SetParentName(const std::string& text) {
    m_ParentName = text;
    Caption(GetItem(kButtonGoTo), " " + text);
}

// Passes the change on in the form of the combo's own notification, so it takes the same path as
// any other bar command.
void CSymbolBar::OnZoomSelChange() { OnBarCommand(ID_ZOOM_LIST, CBN_SELCHANGE); }

// Checks the button of the given state and clears the other two: state 1 checks 505 and clears 504
// and 506. A state outside 0 to 2 clears all three, and a button that was not made is skipped by
// the cast.
void CSymbolBar::ShowState(int state) {
    for (int i = 0; i < 3; ++i)
        if (auto* button = dynamic_cast<ui::CTextBtn*>(ui::CWnd::FromHandle(GetItem(kStates[i]))))
            button->SetChecked(i == state);
}

COLORREF CSymbolBar::LabelColor() const { return m_pOwner ? m_pOwner->GetBars().m_StateColor : CTopToolBar::LabelColor(); }

// ---- the bones bar

int CBonesBar::CreateControls(CMainFrame* owner) {
    if (!CreateBar(owner, ID_BAR_BONES, kBarTop))
        return -1;
    const HFONT status = owner->GetBars().m_StatusFont;
    SetSizes(ButtonSize(m_Screen));
    SetButtons({4136, 4150, 0, 154, 0, 182, 4175, 0, 57643, 57644, 0, 4133, 132, 4174, 0, 57670});
    LoadImageStrip(544, 24);
    const bool wide = m_Screen.wide;
    if (!AddFiller(ConvertSlot(4136, 6), true) ||
        !AddLabel(kSymbolLabel, SplitSlot(4150, wide ? 175 : 100), status) ||
        !AddTextButton(kShapeBody, SplitSlot(154, wide ? 125 : 100), "", kGoToIcon, status))
        return 0;
    // The pointer is kept so that this button can be checked once its neighbour exists too; the
    // bar opens with drawing as the chosen mode.
    ui::CDibTextBtn* draw = AddTextButton(kDrawBones, SplitSlot(182, 110), "  " + LoadString(3738), 0, status);
    if (!draw || !AddTextButton(kOrientBones, SplitSlot(4175, 110), "  " + LoadString(3739), 0, status))
        return 0;
    draw->SetChecked(true);
    return AddZoomCombo() ? 1 : 0;
}

void CBonesBar::SetShapeName(const std::string& name) {
    m_ShapeName = name;
    SetLabel(kSymbolLabel, " " + LoadString(2561) + " " + name);
}

// The argument is ignored: the button has one fixed caption, which is why ShowBar can pass an
// empty string.
void CBonesBar::SetParentName(const std::string&) { Caption(GetItem(kShapeBody), " " + LoadString(2562)); }

COLORREF CBonesBar::LabelColor() const { return m_pOwner ? m_pOwner->GetBars().m_StateColor : CTopToolBar::LabelColor(); }

// ---- the single-step bar

int CSingleStepBar::CreateControls(CMainFrame* owner) {
    if (!CreateBar(owner, ID_BAR_SINGLE_STEP, kBarTop))
        return -1;
    const HFONT status = owner->GetBars().m_StatusFont;
    SetSizes(ButtonSize(m_Screen));
    SetButtons({4136, 182, 283, 4150, 4137, 173, 229, 32874, 32873, 116, 32872});
    LoadImageStrip(150, 24);
    const int names = m_Screen.wide ? 125 : 100;
    if (!AddFiller(ConvertSlot(4136, 6), true) ||
        !AddLabel(kFrameName, SplitSlot(182, names), status) ||
        !AddLabel(kTweenName, SplitSlot(283, names), status) ||
        !AddFiller(ConvertSlot(4150, 4), true))
        return 0;
    const RECT progress = SplitSlot(4137, 109);
    auto bar = std::make_unique<ui::CProgressCtrlExx>();
    // Until it is moved into m_Children the control belongs to the local pointer, so a failed
    // Create frees it on return.
    if (progress.IsEmpty() || !bar->Create(WS_CHILD | WS_VISIBLE, progress, this, static_cast<int>(kProgress)))
        return 0;
    // Starting values only; CMainBars::ShowPlayerFrame sets the real range and position from the
    // timeline.
    bar->SetRange(0, 16);
    bar->SetPos(0);
    // The tip needs the window handle, so it is added before the move below empties the pointer.
    AddTip(bar->m_hWnd, kProgress);
    m_Children.push_back(std::move(bar));
    return AddFiller(ConvertSlot(173, 4), true) ? 1 : 0;
}

void CSingleStepBar::SetTweenLabel(const std::string& text) { SetLabel(kTweenName, LoadString(2270) + " " + text); }

void CSingleStepBar::SetProgressPos(int pos) {
    // A bar without the progress control gives a failed cast, and the call then does nothing.
    if (auto* bar = dynamic_cast<ui::CProgressCtrlExx*>(ui::CWnd::FromHandle(GetItem(kProgress))))
        bar->SetPos(pos);
}

void CSingleStepBar::SetProgressRange(int lower, int upper) {
    if (auto* bar = dynamic_cast<ui::CProgressCtrlExx*>(ui::CWnd::FromHandle(GetItem(kProgress))))
        bar->SetRange(lower, upper);
}

// Used while the movie plays. Each button is both disabled and hidden, so ShowStepButtons has to
// reverse both; SyncContextBars calls one or the other on each change into playing or stepping.
void CSingleStepBar::HideStepButtons() {
    for (UINT id : kStepButtons)
        EnableButton(id, false);
    for (UINT id : kStepButtons)
        HideButton(id, true);
}

void CSingleStepBar::ShowStepButtons() {
    for (UINT id : kStepButtons)
        EnableButton(id, true);
    for (UINT id : kStepButtons)
        HideButton(id, false);
}

COLORREF CSingleStepBar::LabelColor() const {
    return m_pOwner ? m_pOwner->GetBars().m_StateColor : CTopToolBar::LabelColor();
}
