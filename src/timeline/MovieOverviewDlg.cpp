/*
 * Shows a movie's contents as a tree in a tool window and lets the user search it, edit or rename
 * what a row stands for, and move the stage by selecting rows. Refresh turns the document into
 * m_Rows and gives the tree one COverviewItem per row, whose m_nRow leads back to the row, so
 * menus, edits and selection all work on row indices. Nothing pushes model changes in: OnFrameIdle
 * rebuilds the rows, compares them with m_Rows and refreshes on a difference. Indices and record
 * pointers hold only until the next Refresh, and m_bFilling keeps the tree's own notifications
 * from acting as user clicks while it runs.
 */
#include "timeline/MovieOverviewDlg.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "platform/Messages.h"
#include "model/movie/ZevMovie.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "model/movie/VKeyFrame.h"
#include "model/scene/Scene.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/tree/MovieItems.h"
#include "model/action/Action.h"
#include "timeline/FrameTreeCtrl.h"
#include "timeline/KeyFrameCommands.h"
#include "timeline/SceneDialogs.h"
#include "timeline/ScoreRows.h"
#include "ui/Menu.h"
#include "ui/UiHost.h"
#include "contexthelp.h"

using namespace platform;

namespace {

constexpr int kButtonWidth = 48, kButtonHeight = 22, kGap = 4;
constexpr unsigned kFrameActionsAndSound = 752;
// The movie menu's entries this window has no handler for: shown greyed.
constexpr unsigned kGreyed = 0xF000;
// Has to stay the index of the load order text in kGreyedTexts, which is the last of its eight
// entries (index 7).
constexpr unsigned kLoadOrder = kGreyed + 7;

// The kind matters for the edit entry alone, whose wording follows what EditRow does for such a
// row; the other ids have one text whatever the row.
const char* ItemMenuText(OverviewKind kind, unsigned id)
{
    switch (id) {
    case CAllObjectsDlg::kMovieSize:
        return "Movie Width/Height...";
    case CAllObjectsDlg::kBackgroundColour:
        return "Background Color...";
    case CAllObjectsDlg::kMovieSpeed:
        return "Movie Speed...";
    case CAllObjectsDlg::kRenameItem:
        return "&Rename...";
    case CAllObjectsDlg::kEditItem:
        switch (kind) {
        case OverviewKind::Action:
            return "&Edit...";
        case OverviewKind::KeyFrame:
        case OverviewKind::ActionsGroup:
        case OverviewKind::SoundsGroup:
            return "&Actions and Sound...";
        case OverviewKind::Movie:
            return "&List of Frames...";
        case OverviewKind::ObjectsGroup:
            return "&List of Shapes...";
        default:
            return "&Properties...";
        }
    default:
        break;
    }
    static const char* const kGreyedTexts[] = {"Background Image...",         "Loop Movie",
                                               "Loading Message...",          "SWF File Statistics...",
                                               "Movie Dependencies...\tCtrl+D", "Quality of Shape Images...",
                                               "Wav Sound Compression...",    "Order for Loading Resources..."};
    // The subtraction is unsigned, so an id below kGreyed wraps to a huge value; the two tests on
    // the next line keep it from indexing the table. For example 0xF001 gives 1, \"Loop Movie\",
    // while 0xF008 gives 8, past the end, and so an empty text.
    const unsigned greyed = id - kGreyed;
    return id >= kGreyed && greyed < std::size(kGreyedTexts) ? kGreyedTexts[greyed] : "";
}

}  // namespace

// ---- Find

CAllObjectsFindDlg::CAllObjectsFindDlg(std::string text, int objectNames, int keyFrameLabels, int scriptVariables,
                                       int occurrence, ui::CWnd* parent)
    : CDialog(IDD_OVERVIEW_FIND, parent), m_strText(std::move(text)), m_bObjectNames(objectNames),
      m_bKeyFrameLabels(keyFrameLabels), m_bScriptVariables(scriptVariables), m_nOccurrence(occurrence)
{
}

// Ties the text and the three search switches to their controls. m_nOccurrence has no control and
// is changed by the buttons in OnCommand.
void CAllObjectsFindDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_Text(dx, IDC_FIND_TEXT, m_strText);
    ui::DDX_Check(dx, IDC_FIND_OBJECT_NAMES, m_bObjectNames);
    ui::DDX_Check(dx, IDC_FIND_KEY_FRAME_LABELS, m_bKeyFrameLabels);
    ui::DDX_Check(dx, IDC_FIND_SCRIPT_VARIABLES, m_bScriptVariables);
}

bool CAllObjectsFindDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The occurrence is the match reached by the last search, counted from 1. At 0 there is
    // nothing to go on from, so both buttons are off; at 1 there is a next match to try but none
    // before it.
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_FIND_NEXT), m_nOccurrence > 0);
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_FIND_PREVIOUS), m_nOccurrence > 1);
    if (m_bPlaced)
        SetWindowPos(nullptr, m_Position.x, m_Position.y, 0, 0,
                     platform::SWP_NOSIZE | platform::SWP_NOZORDER | platform::SWP_NOACTIVATE);
    // Set only after the window has been placed, so that the moves made while it is created and
    // positioned are not taken for the user's in WindowProc.
    m_bInitialised = true;
    return true;
}

LRESULT CAllObjectsFindDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Remembers the top left corner in screen coordinates, ready for OnInitDialog's SetWindowPos
    // when the dialog is next opened. OnFind carries it to the host and back, as the dialog object
    // itself lives for one search.
    if (message == WM_MOVE && m_bInitialised) {
        RECT r{};
        platform::GetWindowRect(m_hWnd, &r);
        m_Position = POINT{r.left, r.top};
        m_bPlaced = true;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

bool CAllObjectsFindDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case ui::IDOK:
        // The default button starts the search over at the first match, then goes on to the base
        // class, which closes the dialog. From occurrence 3, OK asks for 1, the next button for 4
        // and the previous button for 2.
        m_nOccurrence = 1;
        break;
    case IDC_FIND_NEXT:
        if (m_nOccurrence > 0)
            ++m_nOccurrence;
        // Next and previous end the dialog through OnOK, so OnFind sees the same answer as for the
        // default button and tells them apart only by the occurrence.
        OnOK();
        return true;
    case IDC_FIND_PREVIOUS:
        if (m_nOccurrence > 1)
            --m_nOccurrence;
        OnOK();
        return true;
    default:
        break;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// ---- the window

CAllObjectsDlg::~CAllObjectsDlg()
{
    // Has to come before DestroyWindow: the expansion is read from the tree's items, which go with
    // the window.
    m_Tree.SaveExpansionAndFree();
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
}

bool CAllObjectsDlg::Create(ui::CWnd* owner, const std::string& title)
{
    if (!IsWindowClassRegistered("PellwickOverview"))
        RegisterWindowClass("PellwickOverview", platform::DefWindowProc);
    // Without a saved position the window is 280 wide and 500 high near the top right of the work
    // area. With a work area from 0 to 1920 it spans 1620 to 1900, and 60 to 560 from the top.
    const RECT work = GetWorkArea();
    RECT r{std::max<int>(work.left, work.right - 300), work.top + 60, work.right - 20, work.top + 560};
    if (POINT at{}; m_Host.OverviewPosition(at)) {
        // Where the user left it, as far as the whole window fits the screen.
        const int width = r.right - r.left, height = r.bottom - r.top;
        // The inner max keeps the upper bound from falling below the lower one when the window is
        // larger than the work area, which std::clamp does not allow. With a work area of 0 to
        // 1920 and a width of 280, a saved x of 1800 becomes 1640.
        const int left = std::clamp<int>(at.x, work.left, std::max<int>(work.left, work.right - width));
        const int top = std::clamp<int>(at.y, work.top, std::max<int>(work.top, work.bottom - height));
        r = RECT{left, top, left + width, top + height};
    }
    if (!CreateEx(0, "PellwickOverview", "Movie Overview", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, r,
                  owner, 0))
        return false;
    CreateParams tree;
    tree.className = "SysTreeView32";
    tree.style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
    tree.parent = m_hWnd;
    tree.id = kTreeId;
    m_Tree.SubclassWindow(CreateWindowEx(std::move(tree)));
    m_FrameMarker.LoadBitmap(kFrameMarkerBitmap);
    m_SelectionMarker.LoadBitmap(IDB_TREE_TICK);
    m_Tree.SetFrameMarker(m_FrameMarker.GetSafeHandle());
    m_Tree.SetSelectionMarker(m_SelectionMarker.GetSafeHandle());
    m_Tree.UseRowImages(m_RowImages);
    // The tree gets its owner, markers and search switches before Refresh fills it, since Refresh
    // ends with a search over the new items.
    m_Tree.m_pOwnerDlg = this;
    m_Tree.m_bSearchShapes = m_bObjectNames;
    m_Tree.m_bSearchFrames = m_bKeyFrameLabels;
    m_Tree.m_bSearchActions = m_bScriptVariables;
    const auto pushButton = [this](const char* text, int id) {
        CreateParams button;
        button.className = "Button";
        button.text = text;
        button.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        button.parent = m_hWnd;
        button.id = id;
        return CreateWindowEx(std::move(button));
    };
    m_hFind = pushButton("find", kFindButtonId);
    m_hHelp = pushButton("help", kHelpButtonId);
    m_hCollapse = CreateCollapseButton(m_hWnd);
    // Fetched before ShowViewStates and Refresh below, which both read m_Views.
    m_Views = m_Host.GetOverviewViews();
    const std::pair<int, const char*> buttons[] = {
        {kShowPropertiesId, "edit"}, {kViewActionsId, "act"}, {kViewSoundsId, "sou"}, {kAllClipsId, "all"}};
    // The first button only triggers an action and is a plain push button; the other three are
    // check boxes because they show a state that stays on.
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        CreateParams button;
        button.className = "Button";
        button.text = buttons[i].second;
        button.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? 0u : static_cast<unsigned>(BS_AUTOCHECKBOX));
        button.parent = m_hWnd;
        button.id = buttons[i].first;
        m_hViewButtons[i] = CreateWindowEx(std::move(button));
    }
    ShowViewStates();
    if (m_ToolTips.Create(this)) {
        const std::pair<HWND, const char*> tips[] = {
            {m_hViewButtons[0], "Show Properties of Selected Item"}, {m_hViewButtons[1], "View All Actions"},
            {m_hViewButtons[2], "View All Sounds"},                  {m_hViewButtons[3], "Display All Movie Clips"},
            {m_hFind, "Find"},                                       {m_hCollapse, "Collapse to Title Bar"},
            {m_hHelp, "Help"}};
        for (const auto& [button, tip] : tips)
            if (button)
                m_ToolTips.m_Tools.emplace_back(button, tip);
        m_ToolTips.Activate(true);
    }
    Layout();
    Refresh(title);
    platform::ShowWindow(m_hWnd, SW_SHOWNORMAL);
    // From here on WM_MOVE stores the position with the host. Earlier moves come from creating and
    // showing the window and would overwrite the saved place.
    m_bTracking = true;
    return m_Tree.m_hWnd != nullptr;
}

// Puts the buttons in a column at the right and gives the tree the rest. Each child is tested
// first because WM_SIZE can arrive while Create is still making them. In a client area 280 wide
// the tree ends at 224 and the buttons start at 228.
void CAllObjectsDlg::Layout()
{
    RECT client;
    GetClientRect(&client);
    if (m_Tree.m_hWnd)
        platform::MoveWindow(m_Tree.m_hWnd, 2, 2, std::max(1, client.right - kButtonWidth - 2 * kGap - 2), std::max(1, client.bottom - 4));
    if (m_hFind)
        platform::MoveWindow(m_hFind, client.right - kButtonWidth - kGap, kGap, kButtonWidth, kButtonHeight);
    if (m_hCollapse)
        platform::MoveWindow(m_hCollapse, client.right - kGap - 16, 2 * kGap + kButtonHeight, 16, 14);
    // The column goes on below the find button and the 14 high collapse button: 12 + 22 + 14 = 48.
    // With all four view buttons there, they sit at 48, 74, 100 and 126, and help follows at 152.
    int y = 3 * kGap + kButtonHeight + 14;
    for (HWND button : m_hViewButtons)
        if (button) {
            platform::MoveWindow(button, client.right - kButtonWidth - kGap, y, kButtonWidth, kButtonHeight);
            y += kButtonHeight + kGap;
        }
    if (m_hHelp)
        platform::MoveWindow(m_hHelp, client.right - kButtonWidth - kGap, y, kButtonWidth, kButtonHeight);
}

// Sets the check marks from m_Views, so the buttons agree with the views however these were
// changed. Index 0 is the push button and is skipped; the order of the array has to match that of
// the buttons in Create.
void CAllObjectsDlg::ShowViewStates()
{
    const bool pressed[] = {false, m_Views.actions, m_Views.sounds, m_Views.allClips};
    for (std::size_t i = 1; i < std::size(m_hViewButtons); ++i)
        if (m_hViewButtons[i])
            platform::SendMessage(m_hViewButtons[i], BM_SETCHECK, pressed[i] ? 1 : 0, 0);
}

// The host is given the new views so that the next Create finds them again, and the rows are
// rebuilt because the views decide both which rows exist and which groups open.
void CAllObjectsDlg::ToggleView(int buttonId)
{
    switch (buttonId) {
    case kViewActionsId: m_Views.actions = !m_Views.actions; break;
    case kViewSoundsId: m_Views.sounds = !m_Views.sounds; break;
    case kAllClipsId:
        ClearHighlight();
        m_Views.allClips = !m_Views.allClips;
        break;
    default: return;
    }
    m_Host.SetOverviewViews(m_Views);
    ShowViewStates();
    Refresh(m_strTitle);
}

// Acts on the first selected row only. EditRow says whether the rows may have changed, and only
// then is the tree rebuilt.
void CAllObjectsDlg::ShowSelectedProperties()
{
    const std::vector<platform::HTREEITEM> selected = m_Tree.GetSelectedItems();
    const int row = selected.empty() ? -1 : RowOf(selected.front());
    if (row >= 0 && EditRow(row))
        Refresh(m_strTitle);
}

// Rebuilds rows and tree from the document, or empties them when there is none. The order matters:
// save the expansion, replace m_Rows, clear and refill the tree, open the groups, then restore
// selection, search and markers, which need the finished items.
void CAllObjectsDlg::Refresh(const std::string& title)
{
    m_strTitle = title;
    CZevDoc* doc = m_Host.GetScoreDocument();
    const HWND tree = m_Tree.m_hWnd;
    if (tree)
        m_Tree.SaveExpansionAndFree();  // before the rows that name the objects go
    m_Rows = doc ? BuildMovieOverview(*doc, title, m_Views) : std::vector<OverviewRow>{};
    // Kept so that OnFrameIdle can tell when another timeline is being edited, even if the rows
    // come out the same.
    m_pBuiltFor = doc ? doc->GetCurrentMovieHolder() : nullptr;
    if (!tree)
        return;
    // Clearing and filling the tree can change its selection; while this is set OnNotify ignores
    // that, so a rebuild does not move the stage or switch timelines.
    m_bFilling = true;
    m_Tree.m_pDocument = doc;
    TreeDeleteAllItems(tree);
    m_Tree.ResetClickState();
    // Runs parallel to m_Rows, so a parent's index finds its item. This relies on a parent row
    // coming before its children: its item and handle must exist when the child is inserted.
    std::vector<COverviewItem*> items(m_Rows.size(), nullptr);
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        const OverviewRow& row = m_Rows[i];
        // A key frame index counts within the row's own timeline, so it is looked up only when
        // that is the timeline being edited. Index 2 of another clip would otherwise name an
        // unrelated key frame here; such rows get null.
        CVKeyFrame* key = doc && row.holder == doc->GetCurrentMovieHolder() && row.keyFrame >= 0 &&
                                  row.keyFrame < doc->CurrentMovie().GetKeyFrameCount()
                              ? doc->CurrentMovie().m_KeyFrames.GetAt(row.keyFrame)
                              : nullptr;
        auto owned = std::make_unique<COverviewItem>(row, static_cast<int>(i), key);
        COverviewItem* item = owned.get();
        // Looks the index up afresh at each call, as key frames may have gone since the tree was
        // built. It captures this window, so the item must not be asked for its key frame after
        // the window is gone.
        item->m_FindKey = [this](int index) -> CVKeyFrame* {
            CZevDoc* now = m_Host.GetScoreDocument();
            if (!now || index < 0 || index >= now->CurrentMovie().GetKeyFrameCount())
                return nullptr;
            return now->CurrentMovie().m_KeyFrames.GetAt(index);
        };
        // The tree takes ownership here; the plain pointer in item is used from now on and is good
        // until the tree frees its objects at the next rebuild.
        m_Tree.AddItemObject(std::move(owned));
        const platform::HTREEITEM parent =
            row.parent < 0 ? TVI_ROOT : ui::CTreeCtrlEx::FromRow(items[static_cast<std::size_t>(row.parent)]->GetTreeHandle());
        // The item is cast to its CTreeItem base before it becomes a number, because whoever reads
        // the LPARAM back can only know that base type, and a base's address may differ from the
        // object's.
        const platform::HTREEITEM handle = TreeInsertItem(tree, parent, row.label, reinterpret_cast<LPARAM>(static_cast<CTreeItem*>(item)));
        m_Tree.SetItemImage(handle, row.image, row.image);
        item->SetTreeHandle(ui::CTreeCtrlEx::ToRow(handle));
        items[i] = item;
        // The action's text is also kept at its parent row, so a search can find it there while
        // the group is closed.
        if (row.kind == OverviewKind::Action && row.parent >= 0)
            items[static_cast<std::size_t>(row.parent)]->m_ActionTexts.push_back(row.label);
    }
    // Everything down to the key frames shows; a frame's groups open as they
    // were left, and the objects of the current key frame always.
    const int current = m_Host.GetScoreFrameState().m_CurrentFrame;
    // A second pass, since a tree item can only be expanded once it has children.
    for (COverviewItem* item : items) {
        const CVKeyFrame* key = item->GetKeyFrame();
        bool open = false;
        switch (item->m_Kind) {
        case OverviewKind::Document:
        case OverviewKind::Movie:
        case OverviewKind::Scene:
        case OverviewKind::KeyFrame:
        case OverviewKind::Buttons:
        case OverviewKind::Button:
        case OverviewKind::ButtonState:
            open = true;
            break;
        case OverviewKind::ObjectsGroup:
            // The key is tested along with the index because rows of other timelines carry indices
            // too, and one equal to the current frame's would say nothing about the stage.
            open = (key && m_Rows[static_cast<std::size_t>(item->m_nRow)].keyFrame == current) ||
                   (key && key->GetAttr4());
            break;
        case OverviewKind::ActionsGroup:
            open = m_Views.actions || (key && key->GetAttr2());
            break;
        case OverviewKind::SoundsGroup:
            open = m_Views.sounds || (key && key->GetAttr3());
            break;
        case OverviewKind::ButtonActions:
            open = m_Views.actions;
            break;
        case OverviewKind::ButtonSounds:
            open = m_Views.sounds;
            break;
        default:
            break;
        }
        // What the paste buffer holds stays closed.
        const OverviewRow& row = m_Rows[static_cast<std::size_t>(item->m_nRow)];
        if (row.clipboard && (row.kind == OverviewKind::KeyFrame || row.kind == OverviewKind::PasteClipboard))
            open = false;
        if (open)
            TreeExpand(tree, ui::CTreeCtrlEx::FromRow(item->GetTreeHandle()), TVE_EXPAND);
    }
    // Still under m_bFilling, so showing the stage's selection in the tree is not sent back to the
    // stage.
    m_Tree.SelectStageSelection();
    // A switch into another timeline brings that timeline's row into view.
    if (CZevMovieHolder* reveal = std::exchange(m_pRevealHolder, nullptr))
        for (COverviewItem* item : items)
            if (item->m_Kind == OverviewKind::Movie && m_Rows[static_cast<std::size_t>(item->m_nRow)].holder == reveal) {
                // OnSelectRow set the timeline to reveal before switching. It has been taken out
                // and cleared, so this scroll happens once and later refreshes leave the view
                // alone.
                TreeEnsureVisible(tree, ui::CTreeCtrlEx::FromRow(item->GetTreeHandle()));
                break;
            }
    m_Tree.RunSearch();
    // Records what the tree now shows, so the next idle pass does not repaint it for nothing.
    m_MarkerState = MarkerState();
    m_bFilling = false;
}

// Returns the ids in menu order, with 0 for a separator; an empty list means the row has no menu.
// Ids from kGreyed up are entries shown greyed, and kGreyed + 0 is still not 0, so it is not
// mistaken for a separator.
std::vector<unsigned> CAllObjectsDlg::ItemMenuCommands(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_Rows.size()))
        return {};
    const OverviewRow& r = m_Rows[static_cast<std::size_t>(row)];
    if (r.clipboard)
        return {};
    switch (r.kind) {
    case OverviewKind::Button:
    case OverviewKind::ButtonActions:
    case OverviewKind::ButtonSounds:
        // These rows carry a button too, so they have to be answered before the test below, which
        // turns away everything that has one.
        return {kEditItem};
    default:
        break;
    }
    // The rows inside a button's states have no commands here, nor do
    // headings, states and sounds.
    if (r.button || r.kind == OverviewKind::Buttons)
        return {};
    switch (r.kind) {
    case OverviewKind::Document:
        return {kMovieSize, kBackgroundColour, kGreyed + 0, 0, kGreyed + 1, kMovieSpeed, kGreyed + 2, 0,
                kGreyed + 3, kGreyed + 4, 0, kGreyed + 5, kGreyed + 6, 0, kLoadOrder};
    case OverviewKind::Scene:
        return {kRenameItem};
    case OverviewKind::KeyFrame:
    case OverviewKind::Object:
        return {kEditItem, kRenameItem};
    case OverviewKind::Sound:
        return {};
    default:
        return {kEditItem};
    }
}

bool CAllObjectsDlg::DocumentMenuEnabled()
{
    // The movie's settings change on the main timeline only, not while
    // playing and not while bones are edited.
    return !m_Host.ScoreDocumentCommandsBlocked();
}

// The first selected row wins over the one under the pointer, which counts only when no selected
// item leads to a row. The point is in the tree's client coordinates and is turned into screen
// coordinates for the menu.
void CAllObjectsDlg::ShowItemMenu(ui::TreeHandle under, POINT point)
{
    ClearHighlight();
    const std::vector<platform::HTREEITEM> selected = m_Tree.GetSelectedItems();
    int row = selected.empty() ? -1 : RowOf(selected.front());
    if (row < 0)
        row = RowOf(under);
    if (row < 0)
        return;
    TrackRowMenu(row, platform::ClientToScreen(m_Tree.m_hWnd, point));
}

void CAllObjectsDlg::TrackRowMenu(int row, POINT screen)
{
    // RunItemCommand takes its row from here, so it must be set before the menu is shown.
    m_nTargetRow = row;
    const OverviewKind kind = m_Rows[static_cast<std::size_t>(row)].kind;
    const std::vector<unsigned> commands = ItemMenuCommands(row);
    if (commands.empty())
        return;
    ui::CMenu menu;
    for (const unsigned id : commands) {
        if (id == 0) {
            menu.AppendMenu(ui::MF_SEPARATOR);
            continue;
        }
        // Ids from kGreyed up have no handler and stay grey. The three movie settings depend on
        // the host's state instead and are decided next.
        bool enabled = id < kGreyed;
        if (id == kMovieSize || id == kMovieSpeed || id == kBackgroundColour)
            enabled = DocumentMenuEnabled();
        // The load order is an advanced setting, in a submenu of its own
        // (greyed as its entry is).
        ui::CMenu& into = id == kLoadOrder ? menu.AppendPopup("Advanced", ui::MF_GRAYED) : menu;
        into.AppendMenu(enabled ? ui::MF_ENABLED : ui::MF_GRAYED, id, ItemMenuText(kind, id));
    }
    // The menu returns the chosen id instead of sending a command, and 0 when it is dismissed, so
    // nothing runs in that case.
    const int chosen = ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, screen, m_hWnd);
    if (chosen > 0)
        RunItemCommand(static_cast<unsigned>(chosen));
}

// Gives the row's key frame only if it can still be trusted: the row must belong to the edited
// timeline, its index must be in range, and an object row's record must still be there. Otherwise
// null, which callers take as a reason to do nothing.
CVKeyFrame* CAllObjectsDlg::KeyFrameOfRow(int row) const
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    if (!doc || row < 0 || row >= static_cast<int>(m_Rows.size()))
        return nullptr;
    const OverviewRow& r = m_Rows[static_cast<std::size_t>(row)];
    const CZevMovie& movie = doc->CurrentMovie();
    // Rows of other timelines name key frames of their own movies.
    if (r.holder != doc->GetCurrentMovieHolder() || r.keyFrame < 0 || r.keyFrame >= movie.GetKeyFrameCount())
        return nullptr;
    CVKeyFrame* key = movie.m_KeyFrames.GetAt(r.keyFrame);
    // An object row's record must still be in that key frame.
    if (key && r.record) {
        // Only the addresses are compared; the record itself is not touched, because it may be
        // gone by now.
        const auto records = key->CurrentShapes();
        if (std::find(records.begin(), records.end(), r.record) == records.end())
            return nullptr;
    }
    return key;
}

void CAllObjectsDlg::RunItemCommand(unsigned id)
{
    const int row = m_nTargetRow;
    if (row < 0 || row >= static_cast<int>(m_Rows.size()))
        return;
    switch (id) {
    case kEditItem:
        if (EditRow(row))
            Refresh(m_strTitle);
        break;
    case kRenameItem:
        RenameRow(row);
        break;
    case kMovieSize:
    case kMovieSpeed:
    case kBackgroundColour:
        // Asked again although the menu greyed the entry, so the command does not depend on how
        // the menu looked when it was opened.
        if (DocumentMenuEnabled())
            m_Host.ScoreCommand(id);
        break;
    default:
        break;
    }
}

// Opens whatever edits the row and returns true when the caller should refresh the tree
// afterwards. The row must be a valid index: there is no range check here, so callers make it
// first.
bool CAllObjectsDlg::EditRow(int row)
{
    const OverviewRow& r = m_Rows[static_cast<std::size_t>(row)];
    if (r.clipboard)
        return false;
    switch (r.kind) {
    case OverviewKind::Document:
        // The movie's menu, at its own place rather than at the pointer.
        TrackRowMenu(row, POINT{250, 100});
        return false;
    case OverviewKind::Movie:
        m_Host.ShowFramesList();
        return true;
    case OverviewKind::KeyFrame:
    case OverviewKind::ActionsGroup:
    case OverviewKind::SoundsGroup:
        // The dialog edits the current key frame: the row's.
        if (KeyFrameOfRow(row)) {
            // The command below works on the current key frame, so the row's is made current
            // first; when it already is, the jump is left out.
            if (m_Host.GetScoreFrameState().m_CurrentFrame != r.keyFrame)
                m_Host.ScoreGoToFrame(r.keyFrame);
            m_Host.ScoreCommand(kFrameActionsAndSound);
        }
        return false;
    case OverviewKind::ObjectsGroup:
        m_Host.ShowObjectList();
        return false;
    case OverviewKind::Button:
    case OverviewKind::ButtonActions:
    case OverviewKind::ButtonSounds:
        if (r.button)
            m_Host.EditButtonEvents(*r.button);
        return false;
    case OverviewKind::Object:
        if (KeyFrameOfRow(row))
            m_Host.OpenPropertiesPanel();
        return false;
    case OverviewKind::Action: {
        const auto* text = dynamic_cast<const CMovieActionText*>(r.item.get());
        CZevDoc* doc = m_Host.GetScoreDocument();
        // Refused or cancelled parameters leave the document unmodified and the tree as it is. The
        // row's shared pointer keeps the action's item alive while its parameters are edited.
        if (!text || !text->GetAction() || !doc || !text->GetAction()->EditParameters(false))
            return false;
        doc->SetModifiedFlag(1);
        return true;
    }
    default:
        return false;
    }
}

// Key frames and scenes share the steps at the end: mark the document modified, announce the
// names, rebuild. Objects return before that, since RenameDefinition is the host's and only the
// tree is left to refresh.
void CAllObjectsDlg::RenameRow(int row)
{
    const OverviewRow& r = m_Rows[static_cast<std::size_t>(row)];
    CZevDoc* doc = m_Host.GetScoreDocument();
    if (!doc || r.clipboard)
        return;
    switch (r.kind) {
    case OverviewKind::Object: {
        CShapeParent* shape = KeyFrameOfRow(row) ? r.record->GetShape() : nullptr;
        if (shape && m_Host.RenameDefinition(*shape))
            Refresh(m_strTitle);
        return;
    }
    case OverviewKind::KeyFrame: {
        CVKeyFrame* key = KeyFrameOfRow(row);
        if (!key)
            return;
        std::string before;
        // The old name is read before the dialog and the rename, because the host is told of it
        // afterwards and the key frame no longer has it by then.
        key->GetName(before);
        CRenameFrameDlg dialog(*key, this);
        if (dialog.DoModal() != ui::IDOK || !RenameKeyFrame(*key, dialog.m_strName))
            return;
        doc->CurrentMovie().LabelKeyFrames();
        m_Host.KeyFrameRenamed(*key, before);
        break;
    }
    case OverviewKind::Scene: {
        // The index was taken when the rows were built, so it is checked against the scenes there
        // are now.
        CScene* scene = r.scene >= 0 && r.scene < doc->GetSceneCount() ? doc->GetScene(r.scene) : nullptr;
        if (!scene)
            return;
        std::string old;
        scene->GetName(old);
        CRenameScene dialog(old, this);
        // A scene keeps a name: a blank one is no rename.
        if (dialog.DoModal() != ui::IDOK || dialog.m_strName.empty() || dialog.m_strName == old)
            return;
        scene->SetName(dialog.m_strName);
        m_Host.SceneRenamed(r.scene, old, dialog.m_strName);
        break;
    }
    default:
        return;
    }
    doc->SetModifiedFlag(1);
    m_Host.FrameNamesChanged();
    // Comes last, as it replaces m_Rows and r refers into the old ones.
    Refresh(m_strTitle);
}

// Goes from a tree handle to an index in m_Rows. A null handle, an item without a live object or
// one of another class gives -1, which callers must test for.
int CAllObjectsDlg::RowOf(platform::HTREEITEM item)
{
    CMovieItem* object = item ? m_Tree.GetLiveObject(item) : nullptr;
    const auto* row = dynamic_cast<COverviewItem*>(object);
    return row ? row->m_nRow : -1;
}

// A snapshot of what the markers depend on: the current key frame first, then the selected records
// in row order. The pointers serve only to be compared. It does read the records in m_Rows, so
// call it when the rows are known to match the model, as after Refresh or OnFrameIdle's
// comparison.
std::vector<const void*> CAllObjectsDlg::MarkerState()
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    std::vector<const void*> state{doc ? doc->GetCurrentKeyFrame() : nullptr};
    for (const OverviewRow& row : m_Rows)
        if (row.kind == OverviewKind::Object && row.record && row.record->IsSelected())
            state.push_back(row.record);
    return state;
}

void CAllObjectsDlg::OnSelectRow(int index)
{
    if (index < 0 || index >= static_cast<int>(m_Rows.size()))
        return;
    const OverviewRow& row = m_Rows[static_cast<std::size_t>(index)];
    CZevDoc* doc = m_Host.GetScoreDocument();
    if (!doc)
        return;
    // A row of another timeline takes editing there, and nothing more.
    if (row.holder && row.holder != doc->GetCurrentMovieHolder()) {
        // Set before EditTimeline, since the refresh that follows the switch uses it to bring the
        // timeline's row into view.
        m_pRevealHolder = row.holder;
        m_Host.EditTimeline(row.holder, row.keyFrame);
        return;
    }
    // Rows without a timeline, such as the document's, pass the test above because their holder is
    // null, and are turned away here with rows that have no key frame.
    if (row.keyFrame < 0 || row.holder != doc->GetCurrentMovieHolder())
        return;
    if (row.kind == OverviewKind::Object) {
        // The stage selects exactly the objects whose rows are selected in this key frame.
        SelectObjectInKeyFrame(doc->CurrentMovie(), m_Host.GetScoreFrameState(), row.keyFrame, row.record, false);
        for (platform::HTREEITEM item : m_Tree.GetSelectedItems()) {
            // The clicked row is already selected, having replaced the old selection; the other
            // selected rows are added to it. Objects of other key frames are skipped, as the stage
            // shows one key frame at a time.
            const int other = RowOf(item);
            if (other < 0 || other == index)
                continue;
            const OverviewRow& more = m_Rows[static_cast<std::size_t>(other)];
            if (more.kind == OverviewKind::Object && more.keyFrame == row.keyFrame)
                SelectObjectInKeyFrame(doc->CurrentMovie(), m_Host.GetScoreFrameState(), row.keyFrame, more.record, true);
        }
        m_Host.ScoreGoToFrame(row.keyFrame);
        m_Host.ScoreSelectionChanged();
        return;
    }
    if (row.kind == OverviewKind::Action || row.kind == OverviewKind::Sound ||
        m_Host.GetScoreFrameState().m_CurrentFrame == row.keyFrame)
        return;
    // In a button's timeline the state commands show a state (and offer to
    // fill an empty one).
    constexpr unsigned kUpState = 504;
    // The state commands are numbered in a row, so key frames 0, 1 and 2 give 504, 505 and 506.
    // Later key frames have no such command and are reached by a plain jump.
    if (m_Host.GetScoreFrameState().m_EditingButtonState && row.keyFrame <= 2)
        m_Host.ScoreCommand(kUpState + static_cast<unsigned>(row.keyFrame));
    else
        m_Host.ScoreGoToFrame(row.keyFrame);
}

// Meant to be called again and again while idle. It builds a full set of rows each time, so a
// hidden window returns early, and the tree, which is costlier to fill and would flicker, is
// touched only on a difference.
void CAllObjectsDlg::OnFrameIdle(const std::string& title)
{
    if (!m_hWnd || !platform::IsWindowVisible(m_hWnd))
        return;
    CZevDoc* doc = m_Host.GetScoreDocument();
    const std::vector<OverviewRow> rows = doc ? BuildMovieOverview(*doc, title, m_Views) : std::vector<OverviewRow>{};
    // The sizes are compared first because std::equal is given no end for m_Rows and would read
    // past it if there were fewer rows there.
    const bool same = rows.size() == m_Rows.size() &&
                      std::equal(rows.begin(), rows.end(), m_Rows.begin(), [](const OverviewRow& a, const OverviewRow& b) {
                          return a.kind == b.kind && a.label == b.label && a.parent == b.parent &&
                                 a.record == b.record && a.holder == b.holder;
                      });
    // The rows name the edited timeline's key frames: a switch rebuilds too.
    if (!same || (doc && doc->GetCurrentMovieHolder() != m_pBuiltFor)) {
        Refresh(title);
        return;
    }
    // The markers follow the stage.
    std::vector<const void*> markers = MarkerState();
    // The rows are the same at this point, so a changed selection or current key frame needs only
    // a repaint, which keeps scrolling and open branches as they are.
    if (markers != m_MarkerState) {
        m_MarkerState = std::move(markers);
        m_Tree.Invalidate();
    }
}

// Gives the tree the search text and switches for highlighting, then selects the occurrence-th
// match. It returns false when there is no window or no such match; the text stays set then, and
// OnFind clears it.
bool CAllObjectsDlg::Find(const std::string& text, int occurrence)
{
    if (!m_Tree.m_hWnd)
        return false;
    m_Tree.m_strSearch = text;
    m_Tree.m_bSearchShapes = m_bObjectNames;
    m_Tree.m_bSearchFrames = m_bKeyFrameLabels;
    m_Tree.m_bSearchActions = m_bScriptVariables;
    m_Tree.m_nCurrentMatch = occurrence;
    const platform::HTREEITEM item =
        m_Tree.FindMatch(text, m_bObjectNames != 0, m_bKeyFrameLabels != 0, m_bScriptVariables != 0, occurrence);
    m_Tree.RunSearch();
    if (!item)
        return false;
    // Selecting the match moves the stage to it.
    TreeEnsureVisible(m_Tree.m_hWnd, item);
    // The old selection goes without a notification, so the stage hears only of the match:
    // TreeSelectItem sends TVN_SELCHANGED, and OnNotify passes it to OnSelectRow.
    m_Tree.ClearSelectionQuietly(false);
    TreeSelectItem(m_Tree.m_hWnd, item);
    return true;
}

void CAllObjectsDlg::OnFind()
{
    CAllObjectsFindDlg dialog(m_strFindText, m_bObjectNames, m_bKeyFrameLabels, m_bScriptVariables, m_nOccurrence,
                              this);
    // The flag says whether there is a saved position. It may also be set by a move while the
    // dialog is open, and then the new place is saved below, even if the search is cancelled.
    dialog.m_bPlaced = m_Host.FindPosition(dialog.m_Position);
    const int answer = static_cast<int>(dialog.DoModal());
    if (dialog.m_bPlaced)
        m_Host.SaveFindPosition(dialog.m_Position);
    if (answer != ui::IDOK) {
        ClearHighlight();
        return;
    }
    // With an empty text the earlier search settings stay as they were, because they are copied
    // from the dialog only after this.
    if (dialog.m_strText.empty())
        return;
    m_nOccurrence = dialog.m_nOccurrence;
    m_bObjectNames = dialog.m_bObjectNames;
    m_bKeyFrameLabels = dialog.m_bKeyFrameLabels;
    m_bScriptVariables = dialog.m_bScriptVariables;
    m_strFindText = dialog.m_strText;
    if (!m_bObjectNames && !m_bKeyFrameLabels && !m_bScriptVariables)
        return;
    if (!Find(m_strFindText, m_nOccurrence)) {
        ClearHighlight();
        MessageBox("Not found", "Find", MB_OK);
    }
}

// An empty search text is what no highlight means, so when it is empty already the repaint is
// spared.
void CAllObjectsDlg::ClearHighlight()
{
    if (m_Tree.m_strSearch.empty())
        return;
    m_Tree.m_strSearch.clear();
    m_Tree.Invalidate();
}

bool CAllObjectsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case kFindButtonId:
        OnFind();
        return true;
    case kShowPropertiesId:
        ShowSelectedProperties();
        return true;
    case kHelpButtonId:
        ClearHighlight();
        ui::UiHost().ShowContextHelp(IDS_MOVIE_OVERVIEW_HELP);
        return true;
    case kViewActionsId:
    case kViewSoundsId:
    case kAllClipsId:
        ToggleView(LOWORD(wParam));
        return true;
    default:
        break;
    }
    return CWnd::OnCommand(wParam, lParam);
}

bool CAllObjectsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only the tree's selection changes are taken, and they count as handled even while the tree
    // is being filled, when they are not acted on. An item that leads to no row gives -1, which
    // OnSelectRow ignores.
    if (header && header->hwndFrom == m_Tree.m_hWnd && header->code == TVN_SELCHANGED) {
        const auto* change = reinterpret_cast<const NMTREEVIEW*>(lParam);
        if (!m_bFilling && change->itemNew)
            OnSelectRow(RowOf(change->itemNew));
        *result = 0;
        return true;
    }
    return CWnd::OnNotify(wParam, lParam, result);
}

bool CAllObjectsDlg::PreTranslateMessage(MSG* msg)
{
    m_ToolTips.RelayEvent(msg);
    // The host's keys come before the window's own handling; a message it takes is not passed on.
    return m_Host.TranslateScoreKey(msg) || CWnd::PreTranslateMessage(msg);
}

LRESULT CAllObjectsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // Returning 0 keeps the default handling from destroying the window here; what closing
        // means is left to the host.
        m_Host.OverviewClosed();
        return 0;
    case WM_SIZE:
        Layout();
        break;
    case WM_MOVE:
        if (m_bTracking) {
            RECT r{};
            platform::GetWindowRect(m_hWnd, &r);
            m_Host.SaveOverviewPosition(POINT{r.left, r.top});
        }
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
