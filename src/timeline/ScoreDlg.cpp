/*
 * Draws a tabbed palette that shows the current scene as a grid, objects down and frames across,
 * and turns clicks, drags and menu choices into changes of the document. RefreshAll builds the row
 * lists from the document and stores a text signature of its state; idle time and the mouse
 * handlers compare signatures and rebuild instead of acting on stale rows. Painting and hit
 * testing repeat the same offsets and share ScoreGeometry, so a change to one needs the same
 * change in the other. Columns count from the scene's first frame while key frames count through
 * the whole movie, and SceneStart() converts between them. Work that belongs to the main window
 * goes out through m_Host.
 */
#include "timeline/ScoreDlg.h"

#include <algorithm>
#include <vector>

#include "contexthelp.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Window.h"
#include "render/surface/DibSurface.h"
#include "timeline/KeyFrameCommands.h"
#include "ui/Dc.h"
#include "ui/Menu.h"
#include "ui/UiHost.h"

using namespace platform;

namespace {

struct Tab {
    int page;
    const char* caption;
};
// The order here is the order on screen: DrawTabs walks the array from left to right and
// OnLButtonDown turns an x position into an index into it.
constexpr Tab kTabs[] = {{CScoreDlg::kSelectionPage, "Score/Timeline"},
                         {CScoreDlg::kEffectsPage, "Effects"},
                         {CScoreDlg::kActionsSoundsPage, "Actions and Sounds"},
                         {CScoreDlg::kStoryBoardPage, "Story Board"}};
// With the 2 pixel gap the tabs repeat every 122 pixels from x = 2, so the four of them take the
// row up to x = 490. PlaceCollapseButton starts the page's buttons no further left than that.
constexpr int kTabWidth = 120;
constexpr int kRowHeight = ScoreGeometry::kRowHeight;
// Pixels per nesting level. A group's box column starts at 3 + 13 * depth and its name one step
// later: at depth 2 the box column is at 29 and the name at 42.
constexpr int kGroupIndent = 13;
constexpr int kKindIconWidth = 10;
// Command of the main window: the current key frame's duration dialog.
constexpr unsigned kCmdFrameDuration = 826;

constexpr COLORREF kCurrentColumn = ui::RGB(255, 224, 193);
constexpr COLORREF kSelectedMarker = ui::RGB(90, 172, 255);
constexpr COLORREF kGrid = ui::RGB(224, 224, 224);
constexpr COLORREF kMarkerPen = ui::RGB(102, 102, 102);
constexpr COLORREF kSeparator = ui::RGB(48, 55, 48);
constexpr COLORREF kMidGrey = ui::RGB(128, 128, 128);

// The pages' tool buttons, each page's in its order.
enum : unsigned { kOnObjects = 1, kOnEffects = 2, kOnEvents = 4, kOnStoryBoard = 8, kOnAll = 15 };
// `pages` is a mask of the kOn... bits, one for each page that shows the button. A button's index
// in kPageButtons is also its index in m_Buttons, so the two must keep the same order and length.
struct PageButton {
    int id;
    const char* text;
    const char* tip;
    unsigned pages;
};
constexpr PageButton kPageButtons[] = {
    {CScoreDlg::kAddEffectButtonId, "add", "Add Effect", kOnEffects},
    {CScoreDlg::kAddEventButtonId, "+ event", "Add Action or Sound", kOnEvents},
    {CScoreDlg::kCloneButtonId, "clone", "Copy selected objects to next frame", kOnObjects},
    {CScoreDlg::kShiftButtonId, "shift", "Shift selected objects right or left", kOnObjects},
    {CScoreDlg::kSizeButtonId, "size", "Resize thumbnails", kOnStoryBoard},
    {CScoreDlg::kLengthButtonId, "length", "Increase length of movie", kOnObjects | kOnEffects},
    {CScoreDlg::kEditButtonId, "edit", "Cut/copy/paste and re-order key frames", kOnObjects | kOnEffects | kOnEvents},
    {CScoreDlg::kHelpButtonId, "help", "Help", kOnAll},
};

// A page id that matches none of the first three tests counts as the story board, so a new page
// needs its own bit and its own test here.
bool OnPage(const PageButton& button, int page)
{
    const unsigned bit = page == CScoreDlg::kSelectionPage    ? kOnObjects
                         : page == CScoreDlg::kEffectsPage    ? kOnEffects
                         : page == CScoreDlg::kActionsSoundsPage ? kOnEvents
                                                              : kOnStoryBoard;
    return (button.pages & bit) != 0;
}

// An unknown page id gets the first tab's caption, so the window title is never null.
const char* CaptionOf(int page)
{
    for (const Tab& t : kTabs)
        if (t.page == page)
            return t.caption;
    return kTabs[0].caption;
}

// The marker's clickable rectangle: the drawn one grown by 1 across and 2 down.
bool OnMarker(int x, int y, int centre, int top)
{
    // The circle covers centre - 2 to centre + 2 and top + 7 to top + 11. With centre 100 and top
    // 50, this accepts x from 97 to 103 and y from 55 to 63.
    return x >= centre - 3 && x < centre + 4 && y >= top + 5 && y < top + 14;
}

// A group row's expand/collapse box, as drawn, for a row whose top is `top`.
bool OnGroupBox(const CScoreItem& row, POINT point, int top)
{
    // Must agree with the frame DrawGroupBox paints. At depth 1 the column starts at 16, so the
    // box takes x from 17 to 25, and y from top + 5 to top + 13.
    const int box = 3 + kGroupIndent * GroupDepth(row.GetShape());
    return row.IsGroup() && point.x >= box + 1 && point.x < box + 10 && point.y >= top + 5 && point.y < top + 14;
}

}  // namespace

// A stored handle can outlive its window, so IsWindow is asked as well before anything is
// destroyed.
CScoreDlg::~CScoreDlg()
{
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
}

// Returns null if the control could not be made. PlaceCollapseButton and the tooltip code test for
// that, so the palette still works without the button.
HWND CreateCollapseButton(HWND parent)
{
    CreateParams button;
    button.className = "Button";
    button.text = "-";
    button.style = WS_CHILD | WS_VISIBLE;
    button.parent = parent;
    button.id = kCollapseButtonId;
    const HWND made = CreateWindowEx(std::move(button));
    if (made)
        platform::SetWindowText(made, "-");
    return made;
}

// Builds the window hidden, adds the child controls, then restores the size, corrects the
// position, chooses the page and fills the rows before showing it. The later steps need the
// earlier ones: SetPage shows and places buttons that must already exist, and the name column is
// fitted to the client width. False means the main window itself could not be made; a child that
// fails is left null.
bool CScoreDlg::Create(ui::CWnd* owner)
{
    if (!IsWindowClassRegistered("PellwickScore"))
        RegisterWindowClass("PellwickScore", platform::DefWindowProc);
    // A double click on a frame of the ruler sets that frame's duration.
    SetClassDoubleClicks("PellwickScore", true);
    // Without a kept position the palette sits near the lower left corner of the work area. For a
    // work area from 0,0 to 1920,1040 the top is 1040 - 240 - 40 = 760, giving 40,760 to 780,1000.
    // If there is too little height, the top stops at the work area's own.
    const RECT work = GetWorkArea();
    const int width = std::min<int>(740, work.right - work.left);
    const int height = 240;
    RECT r{work.left + 40, std::max<int>(work.top, work.bottom - height - 40), work.left + 40 + width,
                 std::max<int>(work.top, work.bottom - height - 40) + height};
    // Read before CreateEx, because the window's first caption depends on the page.
    m_nCurrentPage = m_Host.LastScorePage();
    if (POINT at{}; m_Host.ScorePosition(at)) {
        // Where the user left it, as far as the whole window fits the screen.
        const int left = std::clamp<int>(at.x, work.left, std::max<int>(work.left, work.right - width));
        // The inner max keeps the upper bound from falling below work.top on a work area less than
        // 240 pixels high; std::clamp is undefined when its bounds are reversed.
        const int top = std::clamp<int>(at.y, work.top, std::max<int>(work.top, work.bottom - height));
        r = RECT{left, top, left + width, top + height};
    }
    if (!CreateEx(0, "PellwickScore", CaptionOf(m_nCurrentPage), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, r,
                  owner, 0))
        return false;
    m_hCollapse = CreateCollapseButton(m_hWnd);
    m_EffectIcons.LoadBitmap(kEffectIconStrip);
    m_KindIcons.LoadBitmap(kKindIconStrip);
    // The buttons are made without WS_VISIBLE, and SetPage later shows those of the current page.
    // A failed button is pushed as null too, which keeps the indexes in step with kPageButtons.
    for (const PageButton& b : kPageButtons) {
        CreateParams button;
        button.className = "Button";
        button.text = b.text;
        button.style = WS_CHILD;
        button.parent = m_hWnd;
        button.id = b.id;
        m_Buttons.push_back(CreateWindowEx(std::move(button)));
    }
    CreateParams bar;
    bar.className = SCROLLBAR_CLASS;
    bar.style = WS_CHILD | WS_VISIBLE | SBS_HORZ;
    bar.parent = m_hWnd;
    bar.id = kFrameBarId;
    m_hFrameBar = CreateWindowEx(std::move(bar));
    // The range is fixed and does not follow the scene's length, so scrolling can go past the last
    // frame into empty columns.
    if (m_hFrameBar)
        SetScrollRange(m_hFrameBar, 0, kFrameBarLast, false);
    m_hShift = platform::GetDlgItem(m_hWnd, kShiftButtonId);
    m_hSize = platform::GetDlgItem(m_hWnd, kSizeButtonId);
    if (m_ToolTips.Create(this)) {
        for (std::size_t i = 0; i < std::size(kPageButtons); ++i)
            if (m_Buttons[i])
                m_ToolTips.m_Tools.emplace_back(m_Buttons[i], kPageButtons[i].tip);
        if (m_hCollapse)
            m_ToolTips.m_Tools.emplace_back(m_hCollapse, "Collapse to Title Bar");
        m_ToolTips.Activate(true);
    }
    RestoreSize();
    // A size kept from an earlier run may not fit where the window was put.
    RECT placed{};
    // Measured again because RestoreSize may have changed the size that the position above was
    // worked out for. SWP_NOSIZE then moves the window and leaves the restored size alone.
    platform::GetWindowRect(m_hWnd, &placed);
    if (const RECT kept = KeepOnWorkArea(placed); kept.left != placed.left || kept.top != placed.top)
        SetWindowPos(nullptr, kept.left, kept.top, 0, 0, platform::SWP_NOSIZE | platform::SWP_NOZORDER);
    SetPage(m_nCurrentPage);
    PlaceCollapseButton();
    RefreshAll();
    platform::ShowWindow(m_hWnd, SW_SHOWNORMAL);
    // Set last: WM_MOVE passes the position to the host only while this is true, so the moves made
    // during set-up are not saved as if the user had made them.
    m_bTracking = true;
    return true;
}

// Also places the current page's tool buttons, so it has to run after a page change as well as
// after a resize.
void CScoreDlg::PlaceCollapseButton()
{
    // The right end of the tab row.
    RECT client;
    GetClientRect(&client);
    if (m_hCollapse)
        platform::MoveWindow(m_hCollapse, std::max<int>(0, client.right - 18), 4, 14, 14);
    // Left of it, past the tabs: the page's buttons.
    constexpr int kButtonWidth = 40;
    std::vector<HWND> shown;
    for (std::size_t i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i] && OnPage(kPageButtons[i], m_nCurrentPage))
            shown.push_back(m_Buttons[i]);
    // The group is right-aligned, but never starts over the tabs. In a client area 740 wide, five
    // buttons start at 740 - 22 - 5 * 42 = 508; in a narrow one they stay at 490 and run off the
    // right edge.
    int x = std::max<int>(4 * (kTabWidth + 2) + 2,
                          client.right - 22 - static_cast<int>(shown.size()) * (kButtonWidth + 2));
    for (HWND button : shown) {
        platform::MoveWindow(button, x, 3, kButtonWidth, 17);
        x += kButtonWidth + 2;
    }
}

// Runs after each resize and each new name column width, so the bar keeps starting where the frame
// columns do. Both ends are limited so that the width cannot become negative, even when the name
// column fills the window.
void CScoreDlg::PlaceFrameBar()
{
    if (!m_hFrameBar)
        return;
    RECT client;
    GetClientRect(&client);
    const int left = std::min<int>(FrameAreaLeft(), client.right);
    // The bar ends short of the size grip in the corner.
    const int right = std::max<int>(left, client.right - platform::GetSystemMetrics(platform::SM_CXHSCROLL));
    platform::MoveWindow(m_hFrameBar, left, std::max<int>(kListTop, client.bottom - kFrameBarHeight), right - left,
                         kFrameBarHeight);
}

// The y where rows stop, above the frame bar if there is one. It never lies above kListTop, so a
// very low window has an empty list and not a negative height.
int CScoreDlg::ListBottom() const
{
    RECT client;
    GetClientRect(&client);
    return std::max<int>(kListTop, client.bottom - (m_hFrameBar ? kFrameBarHeight : 0));
}

void CScoreDlg::ShowSizeMenu()
{
    if (!m_hSize)
        return;
    RECT r;
    platform::GetWindowRect(m_hSize, &r);
    // Pairs a menu id with the cell height it sets. `labels` below is matched to it by index, so
    // the two need the same order.
    constexpr std::pair<unsigned, int> kSizes[] = {
        {kSmallThumbnailsId, 75}, {kMediumThumbnailsId, 85}, {kLargeThumbnailsId, 95}};
    ui::CMenu menu;
    const char* labels[] = {"Small", "Medium", "Large"};
    for (std::size_t i = 0; i < std::size(kSizes); ++i)
        menu.AppendMenu(StoryBoardCellHeight() == kSizes[i].second ? ui::MF_CHECKED : 0u, kSizes[i].first, labels[i]);
    // TPM_RETURNCMD makes the call return the chosen id instead of posting a command, so the
    // choice is handled right here. The menu's right edge lines up with the button's.
    const unsigned chosen =
        static_cast<unsigned>(ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD | ui::TPM_RIGHTALIGN, POINT{r.right, r.top}, m_hWnd));
    for (const auto& [id, height] : kSizes)
        if (id == chosen && SetStoryBoardCellHeight(height) && m_hWnd)
            Invalidate(false);
}

// Unlike the size menu, which is handled here, the chosen id goes straight to the main window. A
// menu closed without a choice returns 0, and then no command is sent.
void CScoreDlg::ShowLengthMenu()
{
    const HWND button = platform::GetDlgItem(m_hWnd, kLengthButtonId);
    if (!button)
        return;
    RECT r;
    platform::GetWindowRect(button, &r);
    ui::CMenu menu;
    menu.AppendMenu(0, kAddBlankFramesId, "Add Blank Frames...");
    menu.AppendMenu(0, kDuplicateLastFrameId, "Duplicate Last Frame...");
    // The main window's Increase Movie Length commands.
    if (const int chosen = ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD | ui::TPM_RIGHTALIGN, POINT{r.right, r.top}, m_hWnd))
        m_Host.ScoreCommand(static_cast<unsigned>(chosen));
}

void CScoreDlg::ShowPageHelp()
{
    switch (m_nCurrentPage) {
    case kEffectsPage:
        ui::UiHost().ShowContextHelp(IDS_SCORE_EFFECTS_HELP);
        break;
    case kActionsSoundsPage:
        ui::UiHost().ShowContextHelp(IDS_SCORE_EVENTS_HELP);
        break;
    case kStoryBoardPage:
        ui::UiHost().ShowContextHelp(IDS_SCORE_STORY_BOARD_HELP);
        break;
    default:
        ui::UiHost().ShowContextHelp(IDS_SCORE_OBJECTS_HELP);
        break;
    }
}

// The palette carries out the shift itself: +1 moves the selected objects one way and -1 the
// other. A dismissed menu falls into the default case and changes nothing.
void CScoreDlg::ShowShiftMenu()
{
    if (!m_hShift)
        return;
    RECT r;
    platform::GetWindowRect(m_hShift, &r);
    ui::CMenu menu;
    menu.AppendMenu(0, kShiftRightId, "Shift &Right");
    menu.AppendMenu(0, kShiftLeftId, "Shift &Left");
    switch (ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD | ui::TPM_RIGHTALIGN, POINT{r.right, r.top}, m_hWnd)) {
    case kShiftRightId:
        ShiftSelectedObjects(1);
        break;
    case kShiftLeftId:
        ShiftSelectedObjects(-1);
        break;
    default:
        break;
    }
}

// Movie index of the scene's first frame. Without a document both this and SceneEnd() give 0, so
// the frame count is 0 and loops over the scene do not run.
int CScoreDlg::SceneStart() const
{
    const CZevDoc* doc = m_Host.GetScoreDocument();
    return doc ? doc->GetCurSceneStartFrame() : 0;
}

// One past the scene's last frame, as the loops here use it. A scene with start 10 and end 15 has
// the five frames 10 to 14, shown as columns 0 to 4.
int CScoreDlg::SceneEnd() const
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    return doc ? doc->GetCurSceneEndFrame() : 0;
}

// Turns the movie's current frame into a column: frame 12 in a scene that starts at 10 is column
// 2.
int CScoreDlg::CurrentSceneFrame() const { return m_Host.GetScoreFrameState().m_CurrentFrame - SceneStart(); }

// Replaces all the row lists, so a reference to a row must not be used after this call; the mouse
// handlers return right after it or after ToggleGroup. The movie's own passes run first, since the
// rows are built from the movie they update.
void CScoreDlg::RefreshAll()
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    if (doc) {
        // The stage marks the rotation centres the pages' changes leave.
        doc->CurrentMovie().FindRotationCentres(0);
        doc->CurrentMovie().CountEffectFrames(0);
        // For the masked objects' icon.
        doc->CurrentMovie().MarkMaskedLayers();
    }
    m_Rows = doc ? BuildSelectionRows(doc->CurrentMovie(), SceneStart(), SceneEnd(), m_Expanded) : ScoreRows{};
    m_EffectRows = doc ? BuildEffectRows(doc->CurrentMovie(), SceneStart(), SceneEnd(), m_Expanded) : ScoreRows{};
    m_ActionRows = doc ? BuildActionSoundRows(doc->CurrentMovie(), SceneStart(), SceneEnd(), doc->m_FrameRate)
                       : ScoreRows{};
    // Taken after the passes and the row building, so whatever they changed is already counted and
    // the next idle check does not start another rebuild.
    m_Signature = Signature();
    m_nTopRow = std::clamp(m_nTopRow, 0, std::max(0, static_cast<int>(m_Rows.size()) - 1));
    FitNameColumn();
    if (m_hWnd)
        Invalidate(false);
}

// Sizes the name column for the widest row of all three lists, so it does not jump when the user
// changes tabs. At depth 1 a 60 pixel name needs 3 + 13 * 2 + 60 = 89 pixels, plus the icon space
// and 3, or just 4 on the Actions and Sounds page, whose rows reserve no icon space.
void CScoreDlg::FitNameColumn()
{
    // Measured in the font the rows are drawn in: the left margin, a group
    // box's place per level and the box itself, and 4 pixels after.
    CDibSurface scratch;
    // Nothing is drawn on this surface; it gives the device context something to measure text
    // with, even before the window exists.
    scratch.Create(1, 1);
    ui::CDC dc(&scratch);
    int widest = 0;
    for (const ScoreRows* rows : {&m_Rows, &m_EffectRows, &m_ActionRows})
        for (const auto& row : *rows)
            if (row)
                widest = std::max(widest, 3 + kGroupIndent * (GroupDepth(row->GetShape()) + 1) +
                                              dc.GetTextExtent(row->Name()).cx +
                                              (rows == &m_ActionRows ? 4 : kKindIconsWidth + 3));
    // Names may take up to half the client width, 370 of 740 pixels, but the limit never drops
    // below the minimum. Without a window it equals the minimum, so the clamp below gives exactly
    // that width.
    int limit = kMinNameColumnWidth;
    if (m_hWnd) {
        RECT client;
        GetClientRect(&client);
        limit = std::max(limit, static_cast<int>(client.right) / 2);
    }
    m_nNameWidth = std::clamp(widest, static_cast<int>(kMinNameColumnWidth), limit);
    PlaceFrameBar();
}

// Updates the marks in the existing m_Rows through the free function of the same name, without
// building rows again. It leaves m_Signature alone, so a caller that changed the selection has to
// take a new signature itself.
void CScoreDlg::RefreshSelectionMarks()
{
    if (const CZevDoc* doc = m_Host.GetScoreDocument())
        ::RefreshSelectionMarks(m_Rows, doc->CurrentMovie(), SceneStart());
    if (m_hWnd)
        Invalidate(false);
}

// A rebuild from idle time or from a stale click happens only for changes that alter this text.
// Anything new that the rows come to show must be written into it too, or must call RefreshAll
// itself as ToggleGroup does.
std::string CScoreDlg::Signature() const
{
    // What the rows show: the frame, the scene's frames and every object's
    // record and selection in them. Cheap next to a repaint.
    const CZevDoc* doc = m_Host.GetScoreDocument();
    if (!doc)
        return {};
    const CZevMovie& movie = doc->CurrentMovie();
    std::string s = std::to_string(reinterpret_cast<std::uintptr_t>(&movie)) + ":" +
                    std::to_string(m_Host.GetScoreFrameState().m_CurrentFrame) + ":" +
                    std::to_string(SceneStart()) + "-" + std::to_string(SceneEnd()) + ":" +
                    std::to_string(movie.GetShapeParentCount()) + ":";
    // Each frame ends with '|', and a missing or group frame is just that mark, so the frames
    // after it keep their place. A frame with 2 actions, no sounds, 1 tween and two objects, the
    // first selected, reads like "2a0s1t4711*8250,|".
    for (int f = SceneStart(); f < SceneEnd(); ++f) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(f);
        if (!frame || frame->IsGroup()) {
            s += '|';
            continue;
        }
        s += std::to_string(frame->GetActionCount()) + "a" + std::to_string(frame->GetSoundCount()) + "s" +
             std::to_string(frame->GetTweens()) + "t";
        for (const ShapeByFrame* record : frame->CurrentShapes())
            if (record) {
                s += std::to_string(reinterpret_cast<std::uintptr_t>(record->GetShape()) % 100003);
                s += record->IsSelected() ? '*' : ',';
            }
        s += '|';
    }
    // The names make a renamed object show up, and the star marks one that is selected in all
    // frames.
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (const CShapeParent* shape = movie.GetShapeParent(i))
            s += shape->Name() + (shape->m_SelectedInAllFrames ? "*" : "") + "/";
    return s;
}

// A hidden palette does no work. It keeps its old signature, so the first idle call after it is
// visible again picks up every change made meanwhile.
void CScoreDlg::OnFrameIdle()
{
    if (!m_hWnd || !platform::IsWindowVisible(m_hWnd))
        return;
    if (Signature() != m_Signature)
        RefreshAll();
}

// Each page starts from its first row with no choice carried over, since a row number or choice of
// one page means nothing on another. The host is told the page so that Create can ask for it
// again. The row lists stay as they are, because they do not depend on the page.
void CScoreDlg::SetPage(int pageId)
{
    m_nCurrentPage = pageId;
    m_Host.SetLastScorePage(pageId);
    m_nTopRow = 0;
    m_Choice = {};
    for (std::size_t i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i])
            platform::ShowWindow(m_Buttons[i], OnPage(kPageButtons[i], pageId) ? SW_SHOW : SW_HIDE);
    if (m_hWnd) {
        PlaceCollapseButton();
        SetWindowText(CaptionOf(pageId));
        Invalidate(false);
    }
}

// Counts whole rows only, and at least 1 however low the window is.
int CScoreDlg::VisibleRows() const { return std::max(1, (ListBottom() - kListTop) / kRowHeight); }

// The paths here that scroll the frames end in this method, which keeps the bar's thumb and the
// drawn columns together. It does not limit `first`; the callers do that. An unchanged value
// returns early, which saves a repaint.
void CScoreDlg::SetFirstVisibleFrame(int first)
{
    if (first == m_nFirstVisible)
        return;
    m_nFirstVisible = first;
    if (m_hFrameBar)
        SetScrollPos(m_hFrameBar, first);
    Invalidate(false);
}

void CScoreDlg::OnFrameBarScroll(unsigned request, int track)
{
    if (!m_hFrameBar)
        return;
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_POS;
    GetScrollInfo(m_hFrameBar, &info);
    // The limits and the position come from the control, not from m_nFirstVisible, so they are
    // right for whatever range the bar was given.
    const int low = info.nMin, high = info.nMax, pos = info.nPos;
    switch (request) {
    case SB_LINELEFT:
    case SB_PAGELEFT:
        if (pos > low)
            SetFirstVisibleFrame(pos - 1);
        break;
    // A page step moves one frame, just as an arrow does.
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
        if (pos < high)
            SetFirstVisibleFrame(pos + 1);
        break;
    case SB_THUMBTRACK:
        if (track < high)
            SetFirstVisibleFrame(track);
        break;
    default:
        break;
    }
}

// ---- drawing

void CScoreDlg::DrawTabs(ui::CDC& dc, int width) const
{
    dc.FillSolidRect(0, 0, width, kTabHeight, ui::GetSysColor(ui::COLOR_BTNFACE));
    int x = 2;
    // The step of kTabWidth + 2 has to match the division in OnLButtonDown. The active tab is
    // white and starts 2 pixels higher than the others.
    for (const Tab& t : kTabs) {
        const bool active = t.page == m_nCurrentPage;
        RECT tab{x, active ? 1 : 3, x + kTabWidth, kTabHeight};
        dc.FillRect(tab, active ? ui::RGB(255, 255, 255) : ui::GetSysColor(ui::COLOR_BTNFACE));
        dc.FrameRect(tab, kMidGrey);
        dc.SetBkMode(ui::TRANSPARENT);
        dc.SetTextColor(ui::RGB(0, 0, 0));
        dc.DrawText(t.caption, &tab, ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX);
        x += kTabWidth + 2;
    }
    // Drawn after the tabs so that the line also runs across their lower edges.
    dc.FillSolidRect(0, kTabHeight - 1, width, 1, kMidGrey);
}

void CScoreDlg::DrawRuler(ui::CDC& dc, int width)
{
    constexpr int cell = ScoreGeometry::kCellWidth;
    const int top = kTabHeight;
    const int bottom = kListTop;
    dc.FillSolidRect(0, top, width, bottom - top, ui::GetSysColor(ui::COLOR_BTNFACE));
    // A sunken white strip from the first visible frame's tick: frame n (from
    // 1) has its tick at x0 + n * 8 and its cell in the 7 pixels after it.
    RECT ruler{FrameAreaLeft() - cell / 2, top, width, bottom};
    if (ruler.right - ruler.left < 8)
        return;
    dc.DrawFrameControl(&ruler, ui::DFC_BUTTON, ui::DFCS_BUTTONPUSH | ui::DFCS_PUSHED);
    dc.FillSolidRect(ruler.left + 2, top + 2, ruler.right - ruler.left - 4, bottom - top - 4, ui::RGB(255, 255, 255));
    // `first` is the 1-based number of the first visible frame and x0 the place where a tick 0
    // would be. With the ruler at 200, cells of 8 and 10 frames scrolled away, first is 11 and x0
    // is 112, so tick 11 falls at 200 and tick 20 at 272.
    const int first = m_nFirstVisible + 1;
    const int x0 = ruler.left - first * cell;
    const int midY = (top + bottom) / 2;
    const int frames = SceneEnd() - SceneStart();
    // Every selected key frame of the scene, where its cell fits.
    if (CZevDoc* doc = m_Host.GetScoreDocument()) {
        const CZevMovie& movie = doc->CurrentMovie();
        // Bounded by the key frame count as well as by the scene's end, so GetAt is not asked for
        // an index past the list.
        for (int g = SceneStart(); g < SceneEnd() && g < movie.GetKeyFrameCount(); ++g) {
            const CVKeyFrame* key = movie.m_KeyFrames.GetAt(g);
            const int left = x0 + (g - SceneStart() + 1) * cell + 1;
            if (key && key->IsSelected() && left >= ruler.left && left + cell - 1 < ruler.right)
                dc.FillSolidRect(left, top + 2, cell - 1, bottom - top - 4, kCurrentColumn);
        }
    }
    // Greys the ruler beyond the scene, starting one pixel before the tick of the frame after the
    // last: with 5 frames and x0 at 192 that is 192 + 48 - 1 = 239. The max keeps it inside the
    // border when the scene's end is scrolled out to the left.
    const int after = std::max<int>(ruler.left + 2, x0 + (frames + 1) * cell + 1 - 2);
    if (after < ruler.right - 2)
        dc.FillSolidRect(after, top + 2, ruler.right - 2 - after, bottom - top - 4, ui::RGB(230, 230, 230));
    // Numbers every tenth frame above the middle, long ticks every fifth below it.
    if (!m_RulerFont.GetSafeHandle())
        m_RulerFont.CreateFont(-(5 * platform::GetScreenDpi() / 72), 500, false, false, ui::UiHost().MessageFace());
    const HFONT before = m_RulerFont.GetSafeHandle() ? dc.SelectFont(m_RulerFont) : nullptr;
    dc.SetBkMode(ui::TRANSPARENT);
    dc.SetTextColor(ui::RGB(0, 0, 0));
    for (int n = first; x0 + n * cell <= ruler.right - 3; ++n) {
        const int x = x0 + n * cell;
        // A label reaches 14 pixels to each side of its tick. The first two visible frames get
        // none because it would cross the left border; two cells in, it starts at ruler.left + 2,
        // just inside.
        if (n % 10 == 0 && n > first + 1 && x - 9 < ruler.right - 10) {
            RECT label{x - 14, midY - 12, x + 14, midY - 2};
            dc.DrawText(std::to_string(n), &label, ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX);
        }
        if (n > first)
            dc.FillSolidRect(x, midY + 1, 1, std::min(n % 5 == 0 ? 7 : 4, bottom - 2 - midY - 1), ui::RGB(0, 0, 0));
    }
    // The old font goes back so that the caller's device context is not left holding m_RulerFont.
    if (before)
        dc.SelectFont(before);
}

void CScoreDlg::DrawSelectionRow(ui::CDC& dc, const CScoreItem& row, int top, int width) const
{
    const int bottom = top + kRowHeight;
    dc.FillSolidRect(0, top, width, kRowHeight, ui::RGB(255, 255, 255));
    // Every second pixel is set, which makes a dotted line between rows.
    for (int x = 0; x < width; x += 2)
        dc.SetPixel(x, bottom - 1, kSeparator);
    // The name column, highlighted while the object is selected in the current frame.
    const int current = CurrentSceneFrame();
    // Only the current frame counts here; an object selected in some other frame shows that by its
    // marker there, not by its name.
    const bool highlighted = row.GetPresence(current) == kScoreSelected;
    RECT name{0, top, NameColumnWidth() - kKindIconsWidth, bottom - 1};
    dc.FillRect(name, highlighted ? ui::GetSysColor(ui::COLOR_HIGHLIGHT) : ui::RGB(255, 255, 255));
    DrawGroupBox(dc, row, top, ui::RGB(0, 0, 0));
    // The name starts one indent past the box column whether or not the row has a box, so groups
    // and plain objects of the same depth line up.
    const int left = 3 + kGroupIndent * GroupDepth(row.GetShape()) + kGroupIndent;
    RECT text{left, top, NameColumnWidth() - kKindIconsWidth - 3, bottom - 1};
    dc.SetBkMode(ui::TRANSPARENT);
    dc.SetTextColor(highlighted ? ui::GetSysColor(ui::COLOR_HIGHLIGHTTEXT) : ui::RGB(0, 0, 0));
    dc.DrawText(row.Name(), &text, ui::DT_LEFT | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX);
    dc.SetTextColor(ui::RGB(0, 0, 0));
    DrawKindIcons(dc, row, top);
    // The frame cells: the current frame's column, the grid, the markers.
    // The frame the right edge cuts is drawn clipped; its column only whole.
    const ScoreGeometry g{FrameAreaLeft(), m_nFirstVisible};
    const int last = g.LastDrawnFrame(row.FrameCount(), width);
    for (int f = m_nFirstVisible; f <= last; ++f) {
        // The current column is filled from x - 3 to x + 3. Grid lines lie at x - 4, so the lines
        // of the current frame and of the one after it are left out: they are the two edges of the
        // coloured column.
        const int x = g.CentreX(f);
        if (f == current && x + 4 <= width)
            dc.FillSolidRect(x - 3, top, 7, kRowHeight - 1, kCurrentColumn);
        else if (f != current && f != current + 1)
            dc.FillSolidRect(x - 4, top, 1, kRowHeight - 1, kGrid);
        // While a marker is dragged, an outline shows the column it would land in. There is none
        // over the column it came from, where a drop changes nothing.
        if (m_Drag.shape == row.GetShape() && f == m_Drag.over && f != m_Drag.from)
            dc.FrameRect(RECT{x - 4, top + 4, x + 5, top + 15}, kSelectedMarker);
        const std::uint8_t state = row.GetPresence(f);
        if (state == kScoreAbsent)
            continue;
        // A small circle: the 5 by 5 square without its corners.
        for (int dy = 0; dy < 5; ++dy)
            for (int dx = 0; dx < 5; ++dx) {
                // Pixels on an edge but not in a corner make the 12 pixel outline; the inner 3 by
                // 3 pixels are filled for a selected object and otherwise show the column behind
                // them.
                const bool edgeX = dx == 0 || dx == 4, edgeY = dy == 0 || dy == 4;
                if (edgeX && edgeY)
                    continue;
                if (edgeX || edgeY)
                    dc.SetPixel(x - 2 + dx, top + 7 + dy, kMarkerPen);
                else if (state == kScoreSelected)
                    dc.SetPixel(x - 2 + dx, top + 7 + dy, kSelectedMarker);
            }
    }
    // The cell border after the row's last frame closes the grid.
    if (last >= m_nFirstVisible && g.CentreX(last) + 4 < width)
        dc.FillSolidRect(g.CentreX(last) + 4, top, 1, kRowHeight - 1, kGrid);
}

// The horizontal stroke is always drawn and the vertical one only while the group is collapsed,
// which gives a minus or a plus. The frame's place is repeated in OnGroupBox and must change
// together with it.
void CScoreDlg::DrawGroupBox(ui::CDC& dc, const CScoreItem& row, int top, COLORREF minusPen) const
{
    if (!row.IsGroup())
        return;
    const int left = 3 + kGroupIndent * GroupDepth(row.GetShape());
    dc.FrameRect(RECT{left + 1, top + 5, left + 10, top + 14}, kMidGrey);
    dc.FillSolidRect(left + 3, top + 9, 5, 1, minusPen);
    if (m_Expanded.count(row.GetShape()) == 0)
        dc.FillSolidRect(left + 5, top + 7, 1, 5, ui::RGB(0, 0, 0));
}

// Opens a closed group or closes an open one. With A holding B and B holding C, all open, closing
// A also forgets B and C, so opening A again shows B closed. The loop follows the stored pointers,
// so every shape in m_Expanded has to be alive.
void CScoreDlg::ToggleGroup(const CShapeParent* group)
{
    if (!m_Expanded.erase(group)) {
        m_Expanded.insert(group);
    } else {
        // Collapsing a group collapses every group inside it.
        for (auto it = m_Expanded.begin(); it != m_Expanded.end();) {
            bool inside = false;
            for (const CShapeParent* g = (*it)->m_GroupDefinition; g && !inside; g = g->m_GroupDefinition)
                inside = g == group;
            // erase hands back the next iterator; stepping on from an erased one would be
            // undefined.
            it = inside ? m_Expanded.erase(it) : std::next(it);
        }
    }
    // The expanded set is not part of Signature(), so idle time would not notice the change; the
    // rows have to be built here.
    RefreshAll();
}

void CScoreDlg::DrawKindIcons(ui::CDC& dc, const CScoreItem& row, int top) const
{
    const CDibSurface* strip = ui::BitmapSurface(m_KindIcons);
    if (!strip || !row.GetShape())
        return;
    const int left = NameColumnWidth() - kKindIconsWidth;
    // Two places side by side, the object's kind and its mask state. A negative offset means no
    // icon, and an offset whose icon would run past the strip is skipped, since DrawStripPart does
    // not check.
    const int icons[] = {KindIconOffset(*row.GetShape()), MaskIconOffset(*row.GetShape())};
    for (int i = 0; i < 2; ++i) {
        if (icons[i] >= 0 && icons[i] + kKindIconWidth <= strip->GetWidth())
            DrawStripPart(dc, *strip, icons[i], kKindIconWidth, left + 15 * i, top + 4);
    }
}

void CScoreDlg::DrawStripPart(ui::CDC& dc, const CDibSurface& strip, int from, int width, int x, int y)
{
    for (int row = 0; row < strip.GetHeight(); ++row)
        dc.DrawPixels(strip.GetBits() + static_cast<std::size_t>(row) * strip.GetWidth() + from, width, 1, x, y + row);
}

bool CScoreDlg::OnPaint(ui::CDC* dc)
{
    PaintPage(dc);
    // After the page, which fills the whole client area and would paint over the grip.
    PaintGrip(dc);
    return true;
}

void CScoreDlg::PaintPage(ui::CDC* dc)
{
    RECT client;
    GetClientRect(&client);
    dc->FillRect(client, ui::GetSysColor(ui::COLOR_BTNFACE));
    DrawTabs(*dc, client.right);
    DrawRuler(*dc, client.right);
    const int bottom = ListBottom();
    if (m_nCurrentPage == kStoryBoardPage) {
        DrawStoryBoard(*dc, RECT{0, kListTop, client.right, bottom});
        return;
    }
    const ScoreRows* rows = m_nCurrentPage == kEffectsPage         ? &m_EffectRows
                            : m_nCurrentPage == kActionsSoundsPage ? &m_ActionRows
                            : m_nCurrentPage == kSelectionPage     ? &m_Rows
                                                                   : nullptr;
    if (!rows)
        return;
    int top = kListTop;
    // Tests only the row's top against the bottom, so the last row may be drawn past the end of
    // the list; the fill after the loop covers what sticks out.
    for (std::size_t i = static_cast<std::size_t>(m_nTopRow); i < rows->size() && top < bottom; ++i) {
        // The cast is unchecked and relies on m_EffectRows holding nothing but CEffectScoreItem
        // rows.
        if (m_nCurrentPage == kEffectsPage)
            DrawEffectRow(*dc, static_cast<const CEffectScoreItem&>(*(*rows)[i]), top, client.right);
        else if (m_nCurrentPage == kActionsSoundsPage)
            DrawActionSoundRow(*dc, *(*rows)[i], top, client.right);
        else
            DrawSelectionRow(*dc, *(*rows)[i], top, client.right);
        top += kRowHeight;
    }
    // A row cut by the frame bar ends at the bar, under the names too.
    dc->FillRect(RECT{0, bottom, client.right, client.bottom}, ui::GetSysColor(ui::COLOR_BTNFACE));
}

// ---- mouse and keys

void CScoreDlg::SelectInFrame(const CScoreItem& row, int frame, bool add)
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    if (!doc || !row.GetShape())
        return;
    CZevMovie& movie = doc->CurrentMovie();
    // `frame` is a column of the scene and `index` the frame's place in the movie. A frame outside
    // the list, a group frame, or one without the object ends the call before anything has
    // changed.
    const int index = SceneStart() + frame;
    CVKeyFrame* key = index < movie.GetKeyFrameCount() ? movie.m_KeyFrames.GetAt(index) : nullptr;
    ShapeByFrame* record = key && !key->IsGroup() ? key->FindShapeByDefinition(row.GetShape()) : nullptr;
    if (!record)
        return;
    SelectObjectInKeyFrame(movie, m_Host.GetScoreFrameState(), index, record, add);
    m_Host.ScoreGoToFrame(index);
    RefreshSelectionMarks();
    // The selection and the current frame are both part of the signature. Taking it again here
    // keeps the next idle check from rebuilding rows whose marks were just brought up to date.
    m_Signature = Signature();
    m_Host.ScoreSelectionChanged();
}

void CScoreDlg::OnLButtonDown(UINT flags, POINT point)
{
    if (point.y < kTabHeight) {
        // x = 130 gives (130 - 2) / 122 = 1, the Effects tab. The separate test for x >= 2 is
        // needed because integer division rounds toward zero, which would turn x = 0 into tab 0.
        const int tab = (point.x - 2) / (kTabWidth + 2);
        if (point.x >= 2 && tab >= 0 && tab < static_cast<int>(std::size(kTabs)))
            SetPage(kTabs[tab].page);
        return;
    }
    if (point.y < kListTop) {
        // The ruler: the frame clicked becomes current.
        if (const int frame = RulerFrameAt(point.x); frame >= 0) {
            // The selection goes through three passes: note in m_bKeepSelected which key frames
            // were selected, go to the clicked one and select it alone, then select the noted ones
            // again. With 2 and 4 selected, a Shift+click on 7 ends with 2, 4 and 7; without Shift
            // every note is 0.
            CZevDoc* doc = m_Host.GetScoreDocument();
            // The clicked key frame becomes the selection; with Shift the
            // key frames selected before stay selected too.
            if (doc)
                for (int i = 0; i < doc->CurrentMovie().GetKeyFrameCount(); ++i)
                    if (CVKeyFrame* key = doc->CurrentMovie().m_KeyFrames.GetAt(i))
                        key->m_bKeepSelected = (flags & MK_SHIFT) && key->IsSelected() ? 1 : 0;
            CenterStoryBoardOn(frame);
            m_Host.ScoreGoToFrame(SceneStart() + frame, true);
            if (doc) {
                CZevMovie& movie = doc->CurrentMovie();
                if (SceneStart() + frame < movie.GetKeyFrameCount())
                    SelectOnlyKeyFrame(movie, SceneStart() + frame);
                for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
                    if (CVKeyFrame* key = movie.m_KeyFrames.GetAt(i); key && key->m_bKeepSelected)
                        key->m_Selected = 1;
            }
            Invalidate(false);
        }
        return;
    }
    if (point.y >= ListBottom())
        return;
    if (m_nCurrentPage == kStoryBoardPage) {
        // The board is drawn in a rectangle that starts at kListTop, so the point is moved up by
        // that much before the lookup.
        const int frame = m_StoryBoard.FrameAt(POINT{point.x, point.y - kListTop});
        if (frame >= 0 && m_Host.GetScoreDocument()) {
            m_Host.ScoreGoToFrame(frame);
            Invalidate(false);
        }
        return;
    }
    if (m_nCurrentPage == kActionsSoundsPage) {
        // Stale rows may no longer match the document, so the click only refreshes them and the
        // user clicks again on what is then shown.
        if (Signature() != m_Signature)
            RefreshAll();
        else
            ChooseEventAt(point);
        return;
    }
    if (m_nCurrentPage == kEffectsPage) {
        HideDragPopup();
        // A name selects the object in the first frame that holds it.
        const int index = m_nTopRow + (point.y - kListTop) / kRowHeight;
        if (Signature() != m_Signature || index < 0 || index >= static_cast<int>(m_EffectRows.size())) {
            if (Signature() != m_Signature)
                RefreshAll();
            return;
        }
        if (point.x >= NameColumnWidth()) {
            // Held on a span, its inner edge follows the pointer.
            const auto& row = static_cast<const CEffectScoreItem&>(*m_EffectRows[static_cast<std::size_t>(index)]);
            RECT client{};
            GetClientRect(&client);
            // The last frame in view bounds a span without an exit: the
            // last whose marker ends inside the list, or the row's last.
            const ScoreGeometry g{FrameAreaLeft(), m_nFirstVisible};
            int last = g.LastDrawnFrame(row.FrameCount(), client.right);
            if (g.CentreX(last) + 3 > client.right)
                --last;
            // The drag popup appears at the top of the pressed row, and only if Begin accepts the
            // position as the start of a span drag.
            if (m_SpanDrag.Begin(row.GetShape(), row.Spans(), g, last, client.right, point.x))
                ShowDragPopup(kListTop + (index - m_nTopRow) * kRowHeight);
            return;
        }
        const CScoreItem& effectRow = *m_EffectRows[static_cast<std::size_t>(index)];
        if (OnGroupBox(effectRow, point, kListTop + (index - m_nTopRow) * kRowHeight)) {
            // ToggleGroup rebuilds the lists, so effectRow must not be used after it.
            ToggleGroup(effectRow.GetShape());
            return;
        }
        // Presence in frames is looked up in the Selection page's row for the same object, and the
        // first frame found is selected as it would be there.
        for (const auto& row : m_Rows)
            if (row->GetShape() == effectRow.GetShape())
                for (int f = 0; f < row->FrameCount(); ++f)
                    if (row->GetPresence(f) != kScoreAbsent) {
                        SelectInFrame(*row, f, (flags & MK_SHIFT) != 0);
                        return;
                    }
        return;
    }
    if (m_nCurrentPage != kSelectionPage)
        return;
    // Rows older than the document: the click only brings them up to date.
    if (Signature() != m_Signature) {
        RefreshAll();
        return;
    }
    const int index = m_nTopRow + (point.y - kListTop) / kRowHeight;
    if (index < 0 || index >= static_cast<int>(m_Rows.size()))
        return;
    const CScoreItem& row = *m_Rows[static_cast<std::size_t>(index)];
    const int top = kListTop + (index - m_nTopRow) * kRowHeight;
    const bool add = (flags & MK_SHIFT) != 0;
    if (point.x >= NameColumnWidth()) {
        const ScoreGeometry g{FrameAreaLeft(), m_nFirstVisible};
        const int frame = g.FrameAt(point.x);
        if (frame >= 0 && row.GetPresence(frame) != kScoreAbsent && OnMarker(point.x, point.y, g.CentreX(frame), top)) {
            SelectInFrame(row, frame, add);
            // Held down, the marker can be dragged to another frame.
            if (!add && !row.GetShape()->m_GroupDefinition) {
                // Starts with source and target on the same column, so a plain click ends as no
                // move. Shift clicks and objects inside a group do not start a drag.
                m_Drag = {row.GetShape(), frame, frame};
                // With the mouse captured, the release reaches this window even outside it, and
                // the drag gets its end.
                platform::SetCapture(m_hWnd);
            }
        }
        return;
    }
    if (OnGroupBox(row, point, top)) {
        ToggleGroup(row.GetShape());
        return;
    }
    // The name: the first frame of the scene that holds the object.
    for (int f = 0; f < row.FrameCount(); ++f)
        if (row.GetPresence(f) != kScoreAbsent) {
            SelectInFrame(row, f, add);
            return;
        }
}

void CScoreDlg::OnMouseMove(UINT flags, POINT point)
{
    // A held span edge follows the pointer in the drag window.
    if (m_SpanDrag.Active())
        return;
    if (!m_Drag.shape) {
        // Rows older than the document: the move brings them up to date.
        if (Signature() != m_Signature) {
            RefreshAll();
            return;
        }
        const int cursor = CursorAt(point);
        // The arrow is put back only on the move that leaves a clickable spot; elsewhere the
        // cursor is not touched on each move.
        if (cursor || m_nHoverCursor)
            platform::SetCursor(platform::LoadCursor(cursor ? cursor : platform::IDC_ARROW));
        m_nHoverCursor = cursor;
        CWnd::OnMouseMove(flags, point);
        return;
    }
    const int frames = std::max(1, SceneEnd() - SceneStart());
    // The outline stays on the first or last column while the pointer is outside the grid.
    // `frames` is at least 1, which keeps the clamp's bounds in order for an empty scene.
    const int over = std::clamp(ScoreGeometry{FrameAreaLeft(), m_nFirstVisible}.FrameAt(point.x), 0, frames - 1);
    if (over != m_Drag.over) {
        m_Drag.over = over;
        Invalidate(false);
    }
}

// Uses the tests of OnLButtonDown so that the cursor shows where a click would act; 0 means
// nowhere. Stale rows give 0 as well, since a click on them would only refresh.
int CScoreDlg::CursorAt(POINT point) const
{
    constexpr int kResizeCursor = 32644;
    if (point.y < kListTop || Signature() != m_Signature)
        return 0;
    const int index = m_nTopRow + (point.y - kListTop) / kRowHeight;
    const int top = kListTop + (index - m_nTopRow) * kRowHeight;
    const ScoreGeometry g{FrameAreaLeft(), m_nFirstVisible};
    if (m_nCurrentPage == kActionsSoundsPage)
        return EventAt(point).Empty() ? 0 : platform::IDC_HAND;
    if (m_nCurrentPage == kEffectsPage) {
        if (index < 0 || index >= static_cast<int>(m_EffectRows.size()))
            return 0;
        const auto& row = static_cast<const CEffectScoreItem&>(*m_EffectRows[static_cast<std::size_t>(index)]);
        if (point.x < NameColumnWidth())
            return OnGroupBox(row, point, top) ? platform::IDC_HAND : 0;
        RECT client{};
        GetClientRect(&client);
        // A throwaway object: Begin tells whether a press here would catch a span, and the real
        // m_SpanDrag stays untouched.
        EffectSpanDrag probe;
        return probe.Begin(row.GetShape(), row.Spans(), g, row.FrameCount() - 1, client.right, point.x)
                   ? kResizeCursor
                   : 0;
    }
    if (m_nCurrentPage != kSelectionPage || index < 0 || index >= static_cast<int>(m_Rows.size()))
        return 0;
    const CScoreItem& row = *m_Rows[static_cast<std::size_t>(index)];
    if (point.x >= NameColumnWidth()) {
        const int frame = g.FrameAt(point.x);
        return frame >= 0 && row.GetPresence(frame) != kScoreAbsent && OnMarker(point.x, point.y, g.CentreX(frame), top)
                   ? platform::IDC_HAND
                   : 0;
    }
    return OnGroupBox(row, point, top) ? platform::IDC_HAND : 0;
}

bool CScoreDlg::OnSetCursor(ui::CWnd* wnd, UINT hitTest, UINT message)
{
    // Claims the message only over a clickable spot and outside a drag. Otherwise the default
    // handling would replace the cursor OnMouseMove had set.
    if (!m_nHoverCursor || m_Drag.shape || m_SpanDrag.Active())
        return CWnd::OnSetCursor(wnd, hitTest, message);
    platform::SetCursor(platform::LoadCursor(m_nHoverCursor));
    return true;
}

void CScoreDlg::OnLButtonUp(UINT flags, POINT point)
{
    if (m_Drag.shape)
        EndMarkerDrag(point);
    if (m_SpanDrag.Active())
        EndSpanDrag();
    CWnd::OnLButtonUp(flags, point);
}

void CScoreDlg::EndSpanDrag()
{
    // The drag is copied and cleared first, so any handler that runs during the calls below
    // already finds it over.
    const EffectSpanDrag drag = m_SpanDrag;
    m_SpanDrag = {};
    HideDragPopup();
    // Capture is released only if this window holds it, so another window's capture is not taken
    // away.
    if (platform::GetCapture() == m_hWnd)
        platform::ReleaseCapture();
    Invalidate(false);
    CZevDoc* doc = m_Host.GetScoreDocument();
    // If the length is not changed, the document is not marked modified and the rows are not
    // rebuilt.
    if (!doc || !drag.shape || !SetEffectSpanLength(*drag.shape, drag.entrance, drag.Length()))
        return;
    doc->SetModifiedFlag(1);
    RefreshAll();
    m_Host.ScoreSelectionChanged();
}

void CScoreDlg::EndMarkerDrag(POINT point)
{
    const MarkerDrag drag = m_Drag;
    m_Drag = {};
    if (platform::GetCapture() == m_hWnd)
        platform::ReleaseCapture();
    Invalidate(false);
    CZevDoc* doc = m_Host.GetScoreDocument();
    const int frames = SceneEnd() - SceneStart();
    // Not clamped as in OnMouseMove: a release outside the scene's columns, above the list or on
    // the starting column cancels the move.
    const int to = ScoreGeometry{FrameAreaLeft(), m_nFirstVisible}.FrameAt(point.x);
    if (!doc || to < 0 || to >= frames || to == drag.from || point.y < kListTop)
        return;
    CZevMovie& movie = doc->CurrentMovie();
    // The drag holds columns, the movie wants its own indexes: from column 2 to column 4 in a
    // scene that starts at 10 means from frame 12 to frame 14.
    if (!MoveObjectToKeyFrame(movie, drag.shape, SceneStart() + drag.from, SceneStart() + to, doc->NewObjectId()))
        return;
    doc->SetModifiedFlag(1);
    // The object stays selected where it went, and that frame is current.
    CVKeyFrame* key = movie.m_KeyFrames.GetAt(SceneStart() + to);
    if (ShapeByFrame* record = key->FindShapeByDefinition(drag.shape))
        SelectObjectInKeyFrame(movie, m_Host.GetScoreFrameState(), SceneStart() + to, record, false);
    m_Host.ScoreGoToFrame(SceneStart() + to);
    // A full rebuild and not just new marks, because the object is now present in different
    // frames.
    RefreshAll();
    m_Host.ScoreSelectionChanged();
}

void CScoreDlg::CenterStoryBoardOn(int frame)
{
    if (m_nCurrentPage != kStoryBoardPage)
        return;
    // At least 1, so the sums below also hold for a board that has no rows or columns yet.
    const int shown = std::max(1, m_StoryBoard.rows * m_StoryBoard.columns);
    const int frames = SceneEnd() - SceneStart();
    // Puts the frame in the middle but keeps the last screen full. With 12 cells and 30 frames,
    // frame 20 gives 20 - 6 = 14; frame 28 would give 22 but is held at 29 - 11 = 18. Early
    // frames, and scenes shorter than the board, come out negative and become 0.
    SetFirstVisibleFrame(std::max(0, std::min(frame - shown / 2, (frames - 1) - (shown - 1))));
}

// Gives -1 for a position outside the scene, so clicks on the grey end of the ruler do nothing.
int CScoreDlg::RulerFrameAt(int x) const
{
    const int frame = ScoreGeometry{FrameAreaLeft(), m_nFirstVisible}.FrameAt(x);
    return frame >= 0 && frame < SceneEnd() - SceneStart() ? frame : -1;
}

void CScoreDlg::OnRulerDoubleClick(POINT point)
{
    const int frame = RulerFrameAt(point.x);
    if (frame < 0 || !m_Host.GetScoreDocument())
        return;
    // The duration command works on the current key frame, so the clicked frame has to become
    // current before the command is sent.
    m_Host.ScoreGoToFrame(SceneStart() + frame);
    Invalidate(false);
    m_Host.ScoreCommand(kCmdFrameDuration);
}

bool CScoreDlg::PreTranslateMessage(MSG* msg)
{
    m_ToolTips.RelayEvent(msg);
    // The first handler that takes the message ends the chain: the menu key, then the host's keys,
    // then the base class. The tooltips have seen every message before that.
    return TranslateMenuKey(msg) || m_Host.TranslateScoreKey(msg) || CWnd::PreTranslateMessage(msg);
}

// Accepts the menu key, or F10 (VK_F1 + 9) with Shift held; the high bit of GetKeyState tells that
// a key is down.
bool CScoreDlg::TranslateMenuKey(const MSG* msg)
{
    constexpr WPARAM kMenuKey = 0x5D;
    if (msg->message != WM_KEYDOWN ||
        (msg->wParam != kMenuKey && (msg->wParam != VK_F1 + 9 || !(platform::GetKeyState(VK_SHIFT) & 0x8000))))
        return false;
    OpenMenuFromKey();
    return true;
}

LRESULT CScoreDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The base class is not called, so closing does not destroy the window here; what happens to
    // it is left to the host.
    case WM_CLOSE:
        m_Host.ScoreClosed();
        return 0;
    case WM_MOUSEWHEEL: {
        // The rows' list scrolls as a list box does; frames move only by the
        // frame scroll bar.
        const int delta = static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(wParam)));
        const ScoreRows& shown = m_nCurrentPage == kActionsSoundsPage ? m_ActionRows
                                 : m_nCurrentPage == kEffectsPage    ? m_EffectRows
                                                                     : m_Rows;
        const int rows = static_cast<int>(shown.size());
        // One row per message, whatever the amount. The upper limit keeps the last screen full: 20
        // rows with 8 visible let the first row go from 0 to 12.
        m_nTopRow = std::clamp(m_nTopRow + (delta > 0 ? -1 : 1), 0, std::max(0, rows - VisibleRows()));
        Invalidate(false);
        return 0;
    }
    case WM_HSCROLL:
        // lParam carries the handle of the scroll bar control, so messages from any other source
        // are ignored.
        if (reinterpret_cast<HWND>(lParam) == m_hFrameBar)
            OnFrameBarScroll(LOWORD(static_cast<std::uintptr_t>(wParam)), HIWORD(static_cast<std::uintptr_t>(wParam)));
        return 0;
    case WM_COMMAND:
        switch (LOWORD(static_cast<std::uintptr_t>(wParam))) {
        case kCloneButtonId:
            m_Host.ScoreCommand(kCopyToNextFrameId);
            return 0;
        case kShiftButtonId:
            ShowShiftMenu();
            return 0;
        case kEditButtonId:
            m_Host.ShowFramesList();
            return 0;
        case kSizeButtonId:
            ShowSizeMenu();
            return 0;
        case kLengthButtonId:
            ShowLengthMenu();
            return 0;
        case kAddEffectButtonId:
            ShowAddEffectMenu();
            return 0;
        case kAddEventButtonId:
            ShowAddEventMenu();
            return 0;
        case kHelpButtonId:
            ShowPageHelp();
            return 0;
        default:
            // Other ids are offered to the quick effects first; the base class gets them only if
            // they are not taken.
            if (RunQuickEffectCommand(LOWORD(static_cast<std::uintptr_t>(wParam))))
                return 0;
            break;
        }
        break;
    case WM_MOVE:
        if (m_bTracking) {
            RECT r{};
            // Saves the outer window corner, which is what Create later uses to build the window
            // rectangle; the position in the message itself is that of the client area.
            platform::GetWindowRect(m_hWnd, &r);
            m_Host.SaveScorePosition(POINT{r.left, r.top});
        }
        break;
    case WM_SIZE:
        PlaceCollapseButton();
        PlaceFrameBar();
        Invalidate(false);
        break;
    case WM_RBUTTONDOWN: {
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // A right click on the ruler opens the frame menu; anywhere else the point goes to the
        // general right click handler.
        if (point.y >= kTabHeight && point.y < kListTop)
            ShowFrameMenu(point);
        else
            OnRButtonDown(point);
        return 0;
    }
    // With double clicks enabled for the class, the second of two quick presses arrives only as
    // this message. Passing it on as a press keeps fast clicking on tabs, boxes and markers from
    // losing every other click.
    case WM_LBUTTONDBLCLK: {
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (point.y >= kTabHeight && point.y < kListTop) {
            OnRulerDoubleClick(point);
            return 0;
        }
        // Elsewhere the second click counts as a click.
        OnLButtonDown(static_cast<UINT>(wParam), point);
        return 0;
    }

    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
