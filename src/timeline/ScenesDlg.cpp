/*
 * Shows the document's scenes, or pages, as a tree under one root row and turns clicks into scene
 * selection and posted commands. The buttons change nothing themselves: they post a command to the
 * host, and the result shows up at idle, when the signature of the scenes differs from the one
 * stored at the last fill. Choosing a row does write to the document at once, through the scenes'
 * selected flags, and then rebuilds the tree. Rebuilding raises selection notices of its own, so
 * m_bFilling must be set around it.
 */
#include "timeline/ScenesDlg.h"

#include <algorithm>

#include "document/ZevDoc.h"
#include "model/scene/Scene.h"
#include "objectlist/TreeCtrlEx.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "scenelists.h"

using namespace platform;

namespace {

// The buttons, the main window's command each posts and its tool tip.
struct SceneButton {
    int id;
    unsigned command;
    unsigned tip;
};
// Command 0 marks a button that posts nothing; OnCommand passes it on to the base class.
constexpr SceneButton kButtons[] = {
    {IDC_SCENES_ADD, kCmdAddScene, IDS_ADD_SCENE},       {IDC_SCENES_UP, kCmdScenesUp, IDS_MOVE_UP_TIP},
    {IDC_SCENES_DOWN, kCmdScenesDown, IDS_MOVE_DOWN_TIP}, {IDC_SCENES_CUT, kCmdScenesCut, IDS_CUT_TIP},
    {IDC_SCENES_COPY, kCmdScenesCopy, IDS_COPY_TIP},     {IDC_SCENES_PASTE, kCmdScenesPaste, IDS_PASTE_BEFORE},
    {IDC_SCENES_DELETE, kCmdScenesDelete, IDS_DELETE_TIP}, {IDC_SCENES_PLAY, kCmdScenesPlay, IDS_PLAY_SCENE},
    {IDC_SCENES_COLLAPSE, 0, IDS_COLLAPSE_TIP},
};

// The root row's data; scene rows carry their index.
constexpr LPARAM kRootRow = -1;

}  // namespace

// The mode is fixed here: it picks the template now and later the root's title, two of the tips
// and the commands posted.
CScenesDlg::CScenesDlg(CScenesHost& host, bool pages)
    : CDialog(pages ? IDD_PAGES : IDD_SCENES), m_Host(host), m_bPages(pages)
{
}

CScenesDlg::~CScenesDlg()
{
    // The window goes while this class's members and overrides still exist; IsWindow covers a
    // handle whose window is already gone.
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
}

bool CScenesDlg::Create(ui::CWnd* owner)
{
    if (!CDialog::Create(m_nIDTemplate, owner))
        return false;
    // Shown without activation, so the keyboard focus stays where it was.
    platform::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    return true;
}

CScenesDlg::ButtonRules CScenesDlg::RulesFor(const CZevDoc& doc)
{
    // With one scene there is nowhere to move, so both arrows stay off. In a row of three with the
    // first selected, up is off and down is on.
    ButtonRules rules;
    const bool several = doc.GetSceneCount() > 1;
    rules.up = several && !doc.IsFirstSceneSelected();
    rules.down = several && !doc.IsLastSceneSelected();
    rules.paste = doc.GetClipboardSceneCount() > 0;
    return rules;
}

bool CScenesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_hTree = platform::GetDlgItem(m_hWnd, IDC_SCENES_TREE);
    if (m_hTree) {
        m_Tree.SubclassDlgItem(IDC_SCENES_TREE, this);
        // The current scene's row carries the key frames' marker.
        m_Marker.LoadBitmap(kFrameMarkerBitmap);
        m_Tree.SetMarkerBitmap(m_Marker.GetSafeHandle());
        // Returning false refuses the new text: for the root row, for a blank name and when the
        // host declines.
        m_Tree.m_OnRename = [this](LPARAM row, const std::string& text) {
            if (row == kRootRow || text.empty() || !m_Host.RenameScene(static_cast<int>(row), text))
                return false;
            Refresh();
            return true;
        };
    }
    if (m_ToolTip.Create(this)) {
        for (const SceneButton& b : kButtons) {
            unsigned tip = b.tip;
            if (m_bPages && b.id == IDC_SCENES_ADD)
                tip = IDS_ADD_PAGE;
            else if (m_bPages && b.id == IDC_SCENES_PLAY)
                tip = IDS_PAGE_PROPERTIES_TIP;
            m_ToolTip.AddTool(GetDlgItem(b.id), LoadString(tip));
        }
        m_ToolTip.Activate(true);
    }
    Refresh();
    const POINT at = m_Host.ScenesPosition();
    RECT r{};
    // The size is kept; only the position comes from the host.
    platform::GetWindowRect(m_hWnd, &r);
    platform::MoveWindow(m_hWnd, at.x, at.y, r.right - r.left, r.bottom - r.top);
    // Set last, because the MoveWindow above itself sends WM_MOVE, which would otherwise be saved
    // as a move by the user.
    m_bTracking = true;
    return true;
}

std::string CScenesDlg::Signature() const
{
    const CZevDoc* doc = m_Host.GetScenesDocument();
    if (!doc)
        return {};
    // Scenes Intro and Menu with Menu current and selected give "1|Intro|Menu*". A change of name,
    // order, selection or current scene thus changes the text, and no document gives an empty one.
    std::string out = std::to_string(doc->m_CurrentScene);
    for (int i = 0; i < doc->GetSceneCount(); ++i)
        if (const CScene* scene = doc->GetScene(i))
            out += "|" + scene->m_Name + (scene->IsSelected() ? "*" : "");
    return out;
}

void CScenesDlg::Refresh()
{
    // Stored up front as well, so that the early return and the case without a document also leave
    // a matching signature and idle does not refill again and again.
    m_Signature = Signature();
    m_RowScenes.clear();
    if (!m_hTree)
        return;
    m_bFilling = true;
    TreeDeleteAllItems(m_hTree);
    if (CZevDoc* doc = m_Host.GetScenesDocument()) {
        // The current scene is always among the selected ones.
        if (doc->m_CurrentScene >= 0 && doc->m_CurrentScene < doc->GetSceneCount())
            doc->GetScene(doc->m_CurrentScene)->Select();
        const platform::HTREEITEM root = TreeInsertItem(m_hTree, TVI_ROOT, m_bPages ? "Pages" : "Scenes", kRootRow);
        platform::HTREEITEM current = 0;
        for (int i = 0; i < doc->GetSceneCount(); ++i) {
            const CScene* scene = doc->GetScene(i);
            const platform::HTREEITEM item = TreeInsertItem(m_hTree, root, scene->m_Name, static_cast<LPARAM>(i));
            m_RowScenes.push_back(i);
            // Other selected scenes just get the highlight; the tree's own selection is kept for
            // the current scene and set after the loop.
            if (i == doc->m_CurrentScene)
                current = item;
            else if (scene->IsSelected())
                TreeSetItemState(m_hTree, item, TVIS_SELECTED, TVIS_SELECTED);
        }
        // Comes after the rows are inserted, since a root without children has nothing to expand.
        TreeExpand(m_hTree, root, TVE_EXPAND);
        m_Tree.SetMarkedRow(doc->m_CurrentScene);
        if (current)
            TreeSelectItem(m_hTree, current);
        // Taken again because Select above may have added a "*"; with the older text the next idle
        // would rebuild once more.
        m_Signature = Signature();
    }
    m_bFilling = false;
    UpdateButtons();
}

void CScenesDlg::UpdateButtons()
{
    const CZevDoc* doc = m_Host.GetScenesDocument();
    // Without a document the host is not asked, and the default rules stand in for the missing
    // ones.
    const bool blocked = !doc || m_Host.ScenesCommandsBlocked();
    const ButtonRules rules = doc ? RulesFor(*doc) : ButtonRules{};
    auto enable = [this](int id, bool on) { platform::EnableWindow(platform::GetDlgItem(m_hWnd, id), on); };
    enable(IDC_SCENES_UP, !blocked && rules.up);
    enable(IDC_SCENES_DOWN, !blocked && rules.down);
    enable(IDC_SCENES_PASTE, !blocked && rules.paste);
    for (int id : {IDC_SCENES_ADD, IDC_SCENES_CUT, IDC_SCENES_COPY, IDC_SCENES_DELETE, IDC_SCENES_PLAY})
        enable(id, !blocked);
}

void CScenesDlg::OnIdle()
{
    if (!m_hWnd || !platform::IsWindowVisible(m_hWnd))
        return;
    // Refilling would take the row from under the edit box.
    if (m_Tree.IsEditingLabel())
        return;
    // Catches changes made elsewhere in the program. The clipboard and the host's blocked state
    // are not part of the signature, so the buttons are updated even when it matches.
    if (Signature() != m_Signature)
        Refresh();
    else
        UpdateButtons();
}

void CScenesDlg::OnChooseRow(int index)
{
    CZevDoc* doc = m_Host.GetScenesDocument();
    // The index comes from a row's data and may be older than the document's present scene list.
    if (!doc || index < 0 || index >= doc->GetSceneCount())
        return;
    CScene* scene = doc->GetScene(index);
    // A negative value means the key is down. With scene 0 current, Ctrl on 2 selects both, Ctrl
    // on 2 again leaves 0; the refresh puts the tree's selection back on the current scene.
    if (GetKeyState(VK_CONTROL) < 0) {
        // The current scene stays selected: it is the one the stage shows.
        if (scene->IsSelected() && index != doc->m_CurrentScene)
            scene->Deselect();
        else
            scene->Select();
        Refresh();
        return;
    }
    for (int i = 0; i < doc->GetSceneCount(); ++i)
        doc->GetScene(i)->Deselect();
    scene->Select();
    // The host is told before the refresh, which reads the current scene from the document to mark
    // its row.
    m_Host.SceneChosen(index);
    Refresh();
}

void CScenesDlg::OnChooseRoot()
{
    CZevDoc* doc = m_Host.GetScenesDocument();
    if (!doc || GetKeyState(VK_CONTROL) < 0)
        return;
    // Leaves no scene selected, not even the current one, until the next rebuild or choice.
    for (int i = 0; i < doc->GetSceneCount(); ++i)
        doc->GetScene(i)->Deselect();
    // Not rebuilt at idle: a rebuild selects the current scene again.
    m_Signature = Signature();
    UpdateButtons();
}

bool CScenesDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    for (const SceneButton& b : kButtons)
        if (b.id == id && b.command) {
            // Asked again here because the buttons are greyed at idle and may lag behind the
            // host's state. The click is swallowed.
            if (m_Host.ScenesCommandsBlocked())
                return true;
            unsigned command = b.command;
            if (m_bPages && id == IDC_SCENES_ADD)
                command = kCmdAddPage;
            else if (m_bPages && id == IDC_SCENES_PLAY)
                command = kCmdPageProperties;
            m_Host.PostScenesCommand(command);
            return true;
        }
    return CDialog::OnCommand(wParam, lParam);
}

bool CScenesDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->hwndFrom == m_hTree && header->code == TVN_SELCHANGED) {
        const auto* change = reinterpret_cast<const NMTREEVIEW*>(lParam);
        // Notices raised by a refill are dropped: acting on them would deselect the other scenes
        // and start a refill inside the refill. itemNew is null when the selection goes to no row.
        if (!m_bFilling && change->itemNew) {
            const LPARAM row = TreeGetItemData(m_hTree, change->itemNew);
            if (row != kRootRow)
                OnChooseRow(static_cast<int>(row));
            else
                OnChooseRoot();
        }
        *result = 0;
        return true;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

bool CScenesDlg::PreTranslateMessage(MSG* msg)
{
    // While a name is typed the keys are the edit box's, not shortcuts.
    if (m_Tree.IsEditingLabel())
        return m_Tree.PreTranslateEdit(msg) || CDialog::PreTranslateMessage(msg);
    // The host's shortcuts come before the dialog's own key handling.
    return m_Host.TranslateScenesKey(msg) || CDialog::PreTranslateMessage(msg);
}

// The base class would end the dialog, which suits a modal one; here the host is asked to close
// the list. WM_CLOSE takes the same way.
void CScenesDlg::OnCancel() { m_Host.PostScenesCommand(m_bPages ? kCmdClosePagesList : kCmdCloseScenesList); }

LRESULT CScenesDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        m_Host.PostScenesCommand(m_bPages ? kCmdClosePagesList : kCmdCloseScenesList);
        return 0;
    // Coordinates are signed, as a monitor may lie left of or above the main one: 0xFFF6 must read
    // as -10, not 65526.
    case WM_MOVE:
        // The move tells the window's corner, the place it opens at again.
        if (m_bTracking)
            m_Host.SaveScenesPosition(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        break;
    // Returning 0 asks for no further idle messages.
    case WM_KICKIDLE:
        UpdateButtons();
        return 0;
    default:
        break;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

// ---- page properties

namespace {
// A theme's place here is also its row in the combo box, so the order links both directions, and
// the bound 5 in the code below has to follow the length.
constexpr const char* kThemes[] = {"a", "b", "c", "d", "e"};
}

CPageOptions::CPageOptions(std::string theme, int dialog, ui::CWnd* parent)
    : CDialog(IDD_PAGE_OPTIONS, parent), m_Theme(std::move(theme)), m_IsDialog(dialog ? 1 : 0)
{
}

bool CPageOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    const HWND combo = platform::GetDlgItem(m_hWnd, IDC_PAGE_THEME);
    // A theme not in the list shows the first entry, and OK then stores that one.
    int chosen = 0;
    for (int i = 0; i < 5; ++i) {
        platform::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kThemes[i]));
        if (m_Theme == kThemes[i])
            chosen = i;
    }
    platform::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_PAGE_DIALOG), BM_SETCHECK, m_IsDialog ? 1 : 0, 0);
    return true;
}

void CPageOptions::OnOK()
{
    const int chosen =
        static_cast<int>(platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_PAGE_THEME), CB_GETCURSEL, 0, 0));
    // The combo box answers -1 when nothing is chosen; the old theme is kept then.
    if (chosen >= 0 && chosen < 5)
        m_Theme = kThemes[chosen];
    m_IsDialog = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_PAGE_DIALOG), BM_GETCHECK, 0, 0) ? 1 : 0;
    EndDialog(ui::IDOK);
}
