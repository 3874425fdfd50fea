/*
 * Shows a key frame's records in a tree, carries the selection between tree and records in both
 * directions, and puts the tree in a resizable window beside a column of buttons. Apart from
 * collapsing, the window runs no command itself: a button press, a double click or a close is
 * posted as WM_COMMAND to the main window. Rebuild ends in ShowModelSelection, which pushes the
 * records' state into the tree, while SelectionChanged takes the tree's state back to the records.
 * OnInitDialog needs the tree attached to its control before it can style it.
 */
#include "objectlist/ShapeTreeCtrl.h"

#include "ui/ButtonGlyphs.h"

#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/tree/RowImages.h"
#include "platform/Resources.h"
#include "resource.h"

namespace ui {

using namespace platform;

namespace {

// Commands the buttons post to the main window.
struct ButtonCommand {
    // The dialog's control id. OnCmdMsg stops at the first row that matches, so a second row for
    // the same button would have no effect.
    int button;
    UINT command;
    int tip;
};
// Each row drives three things: the button's enabled state, the command it posts and its tooltip.
// The collapse button has no row because the window handles it itself.
constexpr ButtonCommand kButtons[] = {
    {IDC_SHAPE_UP, 602, IDS_MOVE_UP_TIP},          {IDC_SHAPE_DOWN, 603, IDS_MOVE_DOWN_TIP},
    {IDC_SHAPE_CUT, 57635, IDS_CUT_TIP},           {IDC_SHAPE_COPY, 57634, IDS_COPY_TIP},
    {IDC_SHAPE_PASTE, 57637, IDS_PASTE_TIP},       {IDC_SHAPE_TO_FILE, 32975, IDS_PASTE_TO_FILE_TIP},
    {IDC_SHAPE_DELETE, 32796, IDS_DELETE_TIP},     {IDC_SHAPE_LOCK, 605, IDS_LOCK_TIP},
    {IDC_SHAPE_LOCK_ALL, 604, IDS_LOCK_ALL_TIP},
};
constexpr UINT kCloseListCommand = 601;
constexpr UINT kPropertiesCommand = 32952;
// Given both to the CShapeList base and to the tree control.
constexpr int kShapeListId = 4144;
constexpr int kObjectsRootLabel = IDS_OBJECTS_ROOT;

}  // namespace

// --- the tree

void CShapeTreeCtrl::SetCheckBitmap(HBITMAP bitmap) {
    // The handle is kept, so the bitmap has to stay alive as long as the tree can paint. The size
    // is cached for centring the tick; without a surface it is 0 by 0.
    m_hCheck = bitmap;
    const CDibSurface* surface = BitmapSurface(bitmap);
    m_szCheck = surface ? SIZE{surface->GetWidth(), surface->GetHeight()} : SIZE{};
}

// The tick after a record selected on the stage; the markers follow it.
int CShapeTreeCtrl::PaintAfterLabel(CDC& dc, TreeHandle item, const RECT& label) {
    // The cast gives null for a row whose object is of another kind, and such a row gets no tick.
    const auto* record = dynamic_cast<const ShapeByFrame*>(GetItemObject(item));
    if (item == GetRootItem() || !record || !record->IsSelected() || !m_hCheck)
        return 0;
    // Centres the tick on the label's height: a label 16 high with its top at 20 and a tick 10
    // high gives 20 + 3 = 23. Half pixels are cut off.
    if (const CDibSurface* tick = BitmapSurface(m_hCheck))
        dc.DrawSurface(*tick, label.right + 1, label.top + static_cast<int>((label.Height() - m_szCheck.cy) * 0.5));
    // A fixed number, not taken from m_szCheck.cx, so a bitmap of another width does not change
    // it.
    return 13;
}

// The properties command is posted, not sent, so the tree finishes handling the double click
// before the main window acts on it.
LRESULT CShapeTreeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDBLCLK && m_hMainWnd)
        platform::PostMessage(m_hMainWnd, WM_COMMAND, kPropertiesCommand, 0);
    return CTreeCtrlEx::WindowProc(message, wParam, lParam);
}

// --- the list that fills it

CShapeTreeList::CShapeTreeList(CMainFrameState* mainFrame, CTreeCtrlEx* tree)
    : CShapeList(kShapeListId, mainFrame), m_Tree(tree) {}

void CShapeTreeList::Rebuild(int) {
    if (!m_Tree || !m_Tree->m_hWnd)
        return;
    m_Tree->ResetClickState();
    TreeDeleteAllItems(m_Tree->m_hWnd);
    const TreeHandle root = TreeInsertItem(m_Tree->m_hWnd, TVI_ROOT, platform::LoadString(kObjectsRootLabel), 0);
    m_Tree->SetItemImage(root, rowimage::Objects, rowimage::Objects);
    // Without a key frame the tree still shows its root row, with nothing under it.
    if (!m_KeyFrame)
        return;
    m_CurrentItem = m_KeyFrame;
    // Runs from the last shape down to index 0, so three shapes are added in the order 2, 1, 0.
    for (int i = m_KeyFrame->GetShapeCount(); i-- > 0;)
        if (ShapeByFrame* record = m_KeyFrame->GetShapeAt(i))
            record->AddToShapeTree(*m_Tree, CTreeCtrlEx::ToRow(root));
    // Expanding comes after the inserts because a tree row without children cannot be expanded.
    TreeExpand(m_Tree->m_hWnd, root, TVE_EXPAND);
    ShowModelSelection();
}

// Works in two full passes: the clearing is finished for all records before the first one is
// selected, so no clear can undo a selection made in the same run.
void CShapeTreeList::ShowModelSelection() {
    if (!m_Tree || !m_KeyFrame)
        return;
    m_Tree->ClearSelectionQuietly(true);
    for (int i = m_KeyFrame->GetShapeCount(); i-- > 0;)
        if (ShapeByFrame* record = m_KeyFrame->GetShapeAt(i))
            record->ClearTreeItemSelection(*m_Tree);
    int first = 0;
    for (int i = m_KeyFrame->GetShapeCount(); i-- > 0;)
        if (ShapeByFrame* record = m_KeyFrame->GetShapeAt(i))
            record->SelectTreeItemFirst(*m_Tree, first);
}

// The row passed in is ignored. One action in a multi-selection tree can change several rows, so
// each record is asked to take its state from the tree, and the callback runs once at the end.
void CShapeTreeList::SelectionChanged(CTreeItem*) {
    if (!m_Tree || !m_KeyFrame || !m_MainFrame)
        return;
    for (int i = m_KeyFrame->GetShapeCount(); i-- > 0;)
        if (ShapeByFrame* record = m_KeyFrame->GetShapeAt(i))
            record->ApplyTreeSelection(*m_MainFrame, *m_Tree, m_KeyFrame);
    if (m_OnStageChanged)
        m_OnStageChanged();
}

// --- the window

CShapesDlg::CShapesDlg(CShapesDlgHost* host) : CResizingDialog(IDD_SHAPES), m_pMainFrame(host) {
    for (int id : {IDC_SHAPE_TO_FILE, IDC_SHAPE_PASTE, IDC_SHAPE_UP, IDC_SHAPE_DOWN, IDC_SHAPE_DELETE, IDC_SHAPE_CUT,
                   IDC_SHAPE_COPY, IDC_SHAPE_LOCK, IDC_SHAPE_LOCK_ALL, IDC_SHAPE_COLLAPSE})
        SetControlInfo(static_cast<UINT>(id), RSZ_MOVE_X);
    SetControlInfo(IDC_SHAPE_TREE, RSZ_SIZE_X | RSZ_SIZE_Y);
}

CShapesDlg::~CShapesDlg() = default;

void CShapesDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_SHAPE_TREE, m_Tree); }

bool CShapesDlg::OnInitDialog() {
    CResizingDialog::OnInitDialog();
    // Runs DoDataExchange, which ties m_Tree to its control; the style and font calls below need
    // that window.
    UpdateData(false);
    m_Marker1.LoadBitmap(IDB_TREE_LOCK);
    m_Marker2.LoadBitmap(IDB_TREE_MASKED);
    m_Marker3.LoadBitmap(IDB_TREE_MASK);
    m_Tree.SetMarkerBitmap1(m_Marker1);
    m_Tree.SetMarkerBitmap2(m_Marker2);
    m_Tree.SetMarkerBitmap3(m_Marker3);
    m_Check.LoadBitmap(IDB_TREE_TICK);
    m_Tree.SetCheckBitmap(m_Check);
    m_Tree.m_hMainWnd = m_pMainFrame ? m_pMainFrame->GetMainWindow() : nullptr;
    for (auto [id, glyph] : {std::pair{IDC_SHAPE_UP, ui::Glyph::Up}, {IDC_SHAPE_DOWN, ui::Glyph::Down},
                             {IDC_SHAPE_CUT, ui::Glyph::Cut}, {IDC_SHAPE_COPY, ui::Glyph::Copy},
                             {IDC_SHAPE_PASTE, ui::Glyph::Paste}, {IDC_SHAPE_TO_FILE, ui::Glyph::ToFile},
                             {IDC_SHAPE_DELETE, ui::Glyph::Delete}, {IDC_SHAPE_LOCK, ui::Glyph::Lock},
                             {IDC_SHAPE_LOCK_ALL, ui::Glyph::LockAll}})
        ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, id), glyph);
    if (m_ToolTips.Create(this)) {
        for (const ButtonCommand& b : kButtons)
            m_ToolTips.AddTool(GetDlgItem(b.button), platform::LoadString(static_cast<UINT>(b.tip)));
        m_ToolTips.AddTool(GetDlgItem(IDC_SHAPE_COLLAPSE), platform::LoadString(IDS_COLLAPSE_TIP));
        m_ToolTips.Activate(true);
    }
    // Taking the style off and putting it back makes a real change even when the dialog template
    // already sets it.
    m_Tree.ModifyStyle(TVS_HASLINES, 0);
    m_Tree.ModifyStyle(0, TVS_HASLINES);
    m_Tree.SetListId(kShapeListId);
    m_Tree.UseRowImages(m_RowImages);
    if (CreateListFont(m_TreeFont))
        m_Tree.SetFont(m_TreeFont);
    if (m_pMainFrame) {
        RECT r;
        GetWindowRect(&r);
        // With no saved position the present corner is the fallback, so the window stays put.
        // SWP_NOSIZE makes the two zero sizes irrelevant.
        SetWindowPos(nullptr, m_pMainFrame->GetSetting("nXShapesDlg", r.left),
                     m_pMainFrame->GetSetting("nYShapesDlg", r.top), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    // Set last, so that moves during creation and the restoring move above are not written back as
    // settings by WM_MOVE.
    m_bInitialized = 1;
    return true;
}

bool CShapesDlg::OnCmdMsg(UINT id, int code, CCmdUI* update) {
    for (const ButtonCommand& b : kButtons) {
        if (static_cast<UINT>(b.button) != id)
            continue;
        if (code == CN_UPDATE_COMMAND_UI && update) {
            // Command 604 is enabled without asking the host; the others are disabled when there
            // is no host.
            update->Enable(b.command == 604 || (m_pMainFrame && m_pMainFrame->IsCommandEnabled(b.command)));
            return true;
        }
        if (code == CN_COMMAND || code == static_cast<int>(BN_CLICKED)) {
            if (m_pMainFrame)
                platform::PostMessage(m_pMainFrame->GetMainWindow(), WM_COMMAND, b.command, 0);
            return true;
        }
    }
    if (id == IDC_SHAPE_COLLAPSE && code == CN_COMMAND) {
        OnCollapse();
        return true;
    }
    return CResizingDialog::OnCmdMsg(id, code, update);
}

// Sends an update query for the controls through OnCmdMsg. The false leaves controls without an
// update handler, such as the collapse button, as they are.
void CShapesDlg::OnKickIdle() { UpdateDialogControls(this, false); }

void CShapesDlg::OnCollapse() {
    HWND bar = m_pMainFrame ? m_pMainFrame->GetTitleBarWindow() : nullptr;
    // Without a title-bar window the list stays open, as nothing could stand in for it.
    if (!bar)
        return;
    RECT mine, theirs;
    GetWindowRect(&mine);
    platform::GetWindowRect(bar, &theirs);
    const std::string caption = GetWindowText();
    ShowWindow(SW_HIDE);
    platform::SetWindowText(bar, caption);
    // Lines up the right edges: with the list's right edge at 800 and a bar 120 wide, the bar
    // starts at 680. It is shown only after it has its text and place.
    platform::SetWindowPos(bar, nullptr, mine.right - theirs.Width(), mine.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    platform::ShowWindow(bar, SW_SHOW);
}

LRESULT CShapesDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOVE:
        // The window's own corner: the move reports that corner here, not
        // a client origin below the caption, so taking the caption's height
        // off would raise the list at every opening.
        if (m_bInitialized && m_pMainFrame) {
            RECT r;
            GetWindowRect(&r);
            m_pMainFrame->WriteSetting("nXShapesDlg", r.left);
            m_pMainFrame->WriteSetting("nYShapesDlg", r.top);
        }
        break;
    // Closing goes through OnCancel and stops here, so the base class does not handle it as well.
    case WM_CLOSE:
        OnCancel();
        return 0;
    default:
        break;
    }
    return CResizingDialog::WindowProc(message, wParam, lParam);
}

bool CShapesDlg::PreTranslateMessage(MSG* msg) {
    m_ToolTips.RelayEvent(msg);
    return CResizingDialog::PreTranslateMessage(msg);
}

void CShapesDlg::OnCancel() {
    // The main window owns the list: it closes it, so that its flag and
    // the next F9 know the list is gone; merely hiding it would not.
    if (m_pMainFrame) {
        platform::PostMessage(m_pMainFrame->GetMainWindow(), WM_COMMAND, kCloseListCommand, 0);
        return;
    }
    EndDialog(IDCANCEL);  // on its own (the dialog command)
}

// The host is told first, while the object still exists. After the delete no member may be
// touched, so it has to stay the last step, and m_bAutoDelete suits only an object made with new.
void CShapesDlg::PostNcDestroy() {
    if (m_pMainFrame)
        m_pMainFrame->ShapesDlgGone();
    if (m_bAutoDelete)
        delete this;
}

}  // namespace ui
