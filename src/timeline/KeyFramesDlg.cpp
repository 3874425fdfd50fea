/*
 * Shows the current scene's key frames as a tree and turns clicks on it into selection changes and
 * stage moves. The document is the only source: Refresh rebuilds the tree from it, and Signature
 * sums up what the tree was built from, so that idle calls rebuild only after a change. Each row
 * carries its key frame's index as item data, which links a notification back to the movie. The
 * row of buttons sends commands through the host, while frame duration and scene choice are
 * handled here.
 */
#include "timeline/KeyFramesDlg.h"

#include <algorithm>
#include <set>

#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "timeline/FrameDurationDlg.h"
#include "timeline/FrameTreeCtrl.h"
#include "timeline/KeyFrameCommands.h"
#include "ui/ButtonGlyphs.h"

using namespace platform;

namespace {

// The root row's item data: no key frame.
constexpr LPARAM kRootRow = -1;

// The buttons and the main window's commands they post.
struct FrameButton {
    int id;
    unsigned command;
};
// OnCommand and UpdateButtons both go through this table. A button added here also needs its case
// in ButtonAllowed, or it is enabled whenever commands are not blocked.
constexpr FrameButton kButtons[] = {
    {IDC_KEY_FRAMES_UP, 550},       {IDC_KEY_FRAMES_DOWN, 551},     {IDC_KEY_FRAMES_CUT, 32936},
    {IDC_KEY_FRAMES_COPY, 32937},   {IDC_KEY_FRAMES_PASTE, 32938},  {IDC_KEY_FRAMES_DELETE, 4143},
    {IDC_KEY_FRAMES_REVERSE, 32864},
};

bool ButtonAllowed(int id, const KeyFrameCommandState& state)
{
    switch (id) {
    case IDC_KEY_FRAMES_UP:
        return state.canMoveUp;
    case IDC_KEY_FRAMES_DOWN:
        return state.canMoveDown;
    case IDC_KEY_FRAMES_CUT:
        return state.canCut;
    case IDC_KEY_FRAMES_COPY:
        return state.canCopy;
    case IDC_KEY_FRAMES_PASTE:
        return state.canPaste;
    case IDC_KEY_FRAMES_DELETE:
        return state.canDelete;
    case IDC_KEY_FRAMES_REVERSE:
        return state.canReverse;
    default:
        return true;
    }
}

}  // namespace

// The template is fixed when the dialog is made, so a document that starts or stops wanting scenes
// needs a new dialog. Without a document the plain list is made.
std::unique_ptr<CFramesDlg> MakeKeyFramesList(CScoreHost& host, const CZevDoc* doc)
{
    if (doc && CFramesDlg::WantsScenes(*doc))
        return std::make_unique<CFramesScenesDlg>(host);
    return std::make_unique<CFramesDlg>(host);
}

CFramesDlg::CFramesDlg(CScoreHost& host, bool scenes)
    : CDialog(scenes ? IDD_KEY_FRAMES_SCENES : IDD_KEY_FRAMES), m_Host(host), m_bScenes(scenes)
{
}

// The window goes while the tree, marker and tips still exist, since members are destroyed only
// after this body has run.
CFramesDlg::~CFramesDlg()
{
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
}

// Both must hold: a document that uses scene frames but has a single scene gets the plain list, as
// there is nothing to choose between.
bool CFramesDlg::WantsScenes(const CZevDoc& doc) { return doc.UsesSceneFrames() && doc.GetSceneCount() > 1; }

bool CFramesDlg::Create(ui::CWnd* owner)
{
    if (!CDialog::Create(m_nIDTemplate, owner))
        return false;
    platform::ShowWindow(m_hWnd, SW_SHOWNORMAL);
    return true;
}

bool CFramesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_hTree = platform::GetDlgItem(m_hWnd, IDC_KEY_FRAMES_TREE);
    if (m_hTree) {
        m_Tree.SubclassDlgItem(IDC_KEY_FRAMES_TREE, this);
        // The tree does not own the bitmap, so the dialog keeps it in a member as long as the tree
        // may draw it.
        m_Marker.LoadBitmap(kFrameMarkerBitmap);
        m_Tree.SetMarkerBitmap(m_Marker.GetSafeHandle());
        // A key frame's row takes the text typed over its label, until the
        // list is filled again; an empty text keeps the label.
        m_Tree.m_OnRename = [this](LPARAM row, const std::string& text) {
            if (text.empty())
                return false;
            // The row is looked up again by its data instead of keeping an item handle, which
            // would not outlast a refill. The edited row is on show, so the visible rows are
            // enough.
            for (const TreeRow& shown : TreeVisibleRows(m_hTree))
                if (TreeGetItemData(m_hTree, shown.item) == row)
                    return TreeSetItemText(m_hTree, shown.item, text);
            return false;
        };
    }
    for (auto [id, glyph] : {std::pair{IDC_KEY_FRAMES_UP, ui::Glyph::Up}, {IDC_KEY_FRAMES_DOWN, ui::Glyph::Down},
                             {IDC_KEY_FRAMES_CUT, ui::Glyph::Cut}, {IDC_KEY_FRAMES_COPY, ui::Glyph::Copy},
                             {IDC_KEY_FRAMES_PASTE, ui::Glyph::Paste}, {IDC_KEY_FRAMES_DELETE, ui::Glyph::Delete},
                             {IDC_KEY_FRAMES_REVERSE, ui::Glyph::Reverse},
                             {IDC_KEY_FRAMES_DURATION, ui::Glyph::Tween}})
        ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, id), glyph);
    // The buttons show pictures only: their tips name them.
    if (m_ToolTips.Create(this)) {
        const std::pair<int, const char*> tips[] = {
            {IDC_KEY_FRAMES_UP, "Move Up"},          {IDC_KEY_FRAMES_DOWN, "Move Down"},
            {IDC_KEY_FRAMES_CUT, "Cut"},             {IDC_KEY_FRAMES_COPY, "Copy"},
            {IDC_KEY_FRAMES_PASTE, "Paste before Selection"}, {IDC_KEY_FRAMES_DELETE, "Delete"},
            {IDC_KEY_FRAMES_REVERSE, "Reverse"},     {IDC_SHAPE_COLLAPSE, "Collapse to Title Bar"},
            {IDC_KEY_FRAMES_DURATION, "Frame Duration (Tweens or Sec)"}, {IDC_KEY_FRAMES_SCENE, "Scenes"}};
        // A control that the chosen template lacks gives no window and gets no tip.
        for (const auto& [id, tip] : tips)
            if (const HWND button = platform::GetDlgItem(m_hWnd, id))
                m_ToolTips.m_Tools.emplace_back(button, tip);
        m_ToolTips.Activate(true);
    }
    // The first fill shows the labels as they are now, without annotations.
    m_ShownLabels.clear();
    Refresh();
    const POINT at = m_Host.KeyFramesPosition();
    RECT r{};
    platform::GetWindowRect(m_hWnd, &r);
    // Only the place comes from the host; the size stays the one the template gave.
    platform::MoveWindow(m_hWnd, at.x, at.y, r.right - r.left, r.bottom - r.top);
    // Set after the move above, so that placing the window is not itself saved as a move by the
    // user.
    m_bTracking = true;
    return true;
}

// The text begins with scene, scene count and current frame, so scene 0 of 2 at frame 3 starts
// "0:2:3". After it come the labels of the movie's key frames, in order, with a star on the
// selected ones. A move, a rename or a new selection therefore changes it, also when it happens
// outside the current scene. Without a document it is empty.
std::string CFramesDlg::Signature() const
{
    const CZevDoc* doc = m_Host.GetScoreDocument();
    if (!doc)
        return {};
    const CZevMovie& movie = doc->CurrentMovie();
    std::string out = std::to_string(doc->m_CurrentScene) + ":" + std::to_string(doc->GetSceneCount()) + ":" +
                      std::to_string(m_Host.GetScoreFrameState().m_CurrentFrame);
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        if (const CVKeyFrame* key = movie.m_KeyFrames.GetAt(i))
            out += "|" + key->GetLabel() + (key->IsSelected() ? "*" : "");
    return out;
}

// Throws the tree away and builds it again, carrying over by hand what the user would miss: open
// groups, the scroll position and the selection. Item handles from before the call are invalid
// after it, so callers must read them again.
void CFramesDlg::Refresh()
{
    RefreshScenes();
    m_Signature = Signature();
    m_RowFrames.clear();
    if (!m_hTree)
        return;
    // Deleting and selecting rows can raise selection notices. OnNotify ignores them while this is
    // set; otherwise filling the list would change the selection it is showing and call Refresh
    // again from within.
    m_bFilling = true;
    // Filled again, the list stays where the user scrolled it.
    const int top = TreeGetTopRow(m_hTree);
    platform::HTREEITEM currentItem = 0;
    // A group the user opened stays open when the list is filled again.
    std::set<const CVKeyFrame*> open;
    // The open groups are read before the rows are deleted, as their handles end there. The group
    // pointers are only compared here, never followed, so one whose key frame is gone does no
    // harm.
    for (const auto& [group, item] : m_GroupItems)
        if (TreeIsExpanded(m_hTree, item))
            open.insert(group);
    m_GroupItems.clear();
    TreeDeleteAllItems(m_hTree);
    CZevDoc* doc = m_Host.GetScoreDocument();
    std::map<const CVKeyFrame*, std::string> shown;
    if (doc) {
        CZevMovie& movie = doc->CurrentMovie();
        // Numbers follow the frames as they are now (after a delete, a move).
        movie.LabelKeyFrames();
        // Renumbering may have changed labels since the signature was taken above. Without taking
        // it again the next idle call would see a difference and fill the list once more.
        m_Signature = Signature();
        const int count = movie.GetKeyFrameCount();
        // The scene's range is cut to the key frames that exist, with the end never before the
        // start. An empty movie gives 0 to 0 and shows just the root row.
        const int start = std::clamp(doc->GetCurSceneStartFrame(), 0, count);
        const int end = std::clamp(doc->GetCurSceneEndFrame(), start, count);
        const int current = m_Host.GetScoreFrameState().m_CurrentFrame;
        // The current key frame's row carries the marker.
        m_Tree.SetMarkedRow(current >= start && current < end ? current : -1);
        const platform::HTREEITEM root = TreeInsertItem(m_hTree, TVI_ROOT, "Key frames", kRootRow);
        // A chosen frame group is the selection: the current key frame's row is then not shown chosen too.
        bool groupChosen = false;
        for (int i = start; i < end; ++i)
            if (const CVKeyFrame* key = movie.m_KeyFrames.GetAt(i); key && key->IsGroup() && key->IsSelected())
                groupChosen = true;
        for (int i = start; i < end; ++i) {
            const CVKeyFrame* key = movie.m_KeyFrames.GetAt(i);
            if (!key)
                continue;
            const std::string& now = key->GetLabel();
            // A key frame whose label changed since the last fill shows both: "Frame 3" renumbered
            // to 2 reads "Frame 2 [Frame 3 last]". The new label is what gets stored, so the note
            // is gone after the next fill. A key frame not listed before gets no note.
            const auto before = m_ShownLabels.find(key);
            std::string label = now;
            if (before != m_ShownLabels.end() && before->second != now)
                label += " [" + before->second + " last]";
            shown[key] = now;
            // A group's row is found only if it was inserted already, so a group entry has to
            // stand before its members in the list. Members met earlier, and key frames with no
            // group, go under the root.
            const auto group = m_GroupItems.find(key->GetGroup());
            const platform::HTREEITEM item =
                TreeInsertItem(m_hTree, group != m_GroupItems.end() ? group->second : root, label, static_cast<LPARAM>(i));
            if (key->IsGroup())
                m_GroupItems[key] = item;
            m_RowFrames.push_back(i);
            // This marks the row as chosen without making it the caret, so several rows can be
            // shown chosen at once.
            if (key->IsSelected())
                TreeSetItemState(m_hTree, item, TVIS_SELECTED, TVIS_SELECTED);
            if (i == current) {
                if (!groupChosen || key->IsSelected())
                    TreeSelectItem(m_hTree, item);
                currentItem = item;
            }
        }
        // The root is opened before the groups, and both before the rows are counted below, since
        // the saved top row is a place among the visible rows.
        TreeExpand(m_hTree, root, TVE_EXPAND);
        for (const auto& [group, item] : m_GroupItems)
            if (open.count(group))
                TreeExpand(m_hTree, item, TVE_EXPAND);
        const std::vector<TreeRow> rows = TreeVisibleRows(m_hTree);
        // The place is a row number and not a key frame, so it is used only while the refilled
        // list is still long enough to have it.
        if (top > 0 && top < static_cast<int>(rows.size()))
            TreeSetFirstVisible(m_hTree, rows[static_cast<std::size_t>(top)].item);
        // Done after the scroll position is restored, so the current key frame comes into view
        // even if that position would hide it.
        if (currentItem)
            TreeEnsureVisible(m_hTree, currentItem);
    }
    // Labels of key frames no longer in the scene are dropped here, so on their return they show
    // no note.
    m_ShownLabels = std::move(shown);
    m_bFilling = false;
    platform::InvalidateRect(m_hTree, nullptr, false);
    UpdateButtons();
}

void CFramesDlg::RefreshScenes()
{
    const HWND combo = platform::GetDlgItem(m_hWnd, IDC_KEY_FRAMES_SCENE);
    CZevDoc* doc = m_Host.GetScoreDocument();
    if (!m_bScenes || !combo || !doc)
        return;
    platform::SendMessage(combo, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < doc->GetSceneCount(); ++i) {
        std::string name;
        // A missing scene still adds an entry, with an empty name. The place in the box must equal
        // the scene's number, because OnSceneChange uses it as such.
        if (const CScene* scene = doc->GetScene(i))
            scene->GetName(name);
        platform::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    platform::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(doc->m_CurrentScene), 0);
}

// The rows and the indexes built from them go together, as the group handles mean nothing without
// their rows. The signature and the remembered labels stay.
void CFramesDlg::ClearTree()
{
    if (m_hTree)
        TreeDeleteAllItems(m_hTree);
    m_RowFrames.clear();
    m_GroupItems.clear();
}

void CFramesDlg::UpdateButtons()
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    // Without a document the default state is used, in which every command is off.
    const KeyFrameCommandState state = doc ? GetKeyFrameCommandState(*doc) : KeyFrameCommandState{};
    const bool blocked = !doc || m_Host.ScoreFrameCommandsBlocked();
    for (const FrameButton& b : kButtons)
        platform::EnableWindow(platform::GetDlgItem(m_hWnd, b.id), !blocked && ButtonAllowed(b.id, state));
    // The duration button has no selection rule, since its command works on the current key frame
    // even when none is selected.
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_KEY_FRAMES_DURATION), !blocked);
}

void CFramesDlg::OnFrameIdle()
{
    // Filling the list again would take the row from under the edit box.
    if (!m_hWnd || !platform::IsWindowVisible(m_hWnd) || m_Tree.IsEditingLabel())
        return;
    // Comparing the text costs a walk over the key frames but spares the tree, which would
    // otherwise be rebuilt at each idle call.
    if (Signature() != m_Signature)
        Refresh();
    else
        UpdateButtons();
}

// Plain clicks choose one key frame; with Ctrl the row is added to or taken from the selection.
// The root row arrives as -1 and is turned away with the other indexes out of range.
void CFramesDlg::OnChooseRow(int frame)
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    if (!doc || frame < 0 || frame >= doc->CurrentMovie().GetKeyFrameCount())
        return;
    CZevMovie& movie = doc->CurrentMovie();
    const int count = movie.GetKeyFrameCount();
    const int first = std::clamp(doc->GetCurSceneStartFrame(), 0, count);
    const int end = std::clamp(doc->GetCurSceneEndFrame(), first, count);
    // A negative value means the key is down at the time of this message.
    if (GetKeyState(VK_CONTROL) < 0) {
        // With nothing chosen yet in this scene the current key frame's row is shown chosen: it stays in the
        // selection. Key frames left selected in another scene do not count.
        const int current = m_Host.GetScoreFrameState().m_CurrentFrame;
        bool chosen = false;
        for (int i = first; i < end && !chosen; ++i)
            chosen = movie.m_KeyFrames.GetAt(i) && !movie.m_KeyFrames.GetAt(i)->IsGroup() &&
                     movie.m_KeyFrames.GetAt(i)->IsSelected();
        // With key frame 2 current and nothing chosen, a Ctrl click on 5 leaves both 2 and 5
        // selected. If the click is on the current one itself, this step is skipped, as the toggle
        // below would switch it straight off again.
        if (!chosen)
            if (CVKeyFrame* shown = current >= 0 && current < movie.GetKeyFrameCount() ? movie.m_KeyFrames.GetAt(current)
                                                                                         : nullptr;
                shown && current != frame)
                shown->m_Selected = 1;
        CVKeyFrame* key = movie.m_KeyFrames.GetAt(frame);
        key->m_Selected = key->IsSelected() ? 0 : 1;
    } else {
        SelectOnlyKeyFrame(movie, frame);
    }
    // The stage follows the selection only while it is one key frame.
    int selected = 0, only = -1;
    for (int i = first; i < end; ++i)
        if (const CVKeyFrame* key = movie.m_KeyFrames.GetAt(i); key && key->IsSelected()) {
            ++selected;
            // A group counts towards the selection but has no picture of its own to go to, so it
            // leaves -1 and the stage stays where it is.
            only = key->IsGroup() ? -1 : i;
        }
    if (selected == 1 && only >= 0)
        m_Host.ScoreGoToFrame(only);
    // Comes after the stage has moved, so that the marker and the signature take in the new
    // current frame.
    Refresh();
}

// The dialog opens with the current key frame's duration, and the result goes to it and to the
// selected ordinary key frames of the scene. The current one is changed even if it is not
// selected.
void CFramesDlg::OnFrameDuration()
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    if (!doc || m_Host.ScoreFrameCommandsBlocked())
        return;
    CZevMovie& movie = doc->CurrentMovie();
    const int current = m_Host.GetScoreFrameState().m_CurrentFrame;
    CVKeyFrame* key = current >= 0 && current < movie.GetKeyFrameCount() ? movie.m_KeyFrames.GetAt(current) : nullptr;
    if (!key || key->IsGroup())
        return;
    CFrameDurationDlg dialog(key->GetTweens(), key->GetTweenUnit(), doc->m_FrameRate, this, m_Host.DurationDefaults());
    if (dialog.DoModal() != ui::IDOK)
        return;
    // One step for all of them, so one Ctrl+Z takes the change back.
    const int step = doc->NewObjectId();
    bool changed = SetFrameDurationAsStep(*key, dialog.m_nTweens, dialog.m_nUnit, step);
    const int end = std::min(doc->GetCurSceneEndFrame(), movie.GetKeyFrameCount());
    for (int i = doc->GetCurSceneStartFrame(); i < end; ++i) {
        CVKeyFrame* other = movie.m_KeyFrames.GetAt(i);
        // The current key frame was set above and is passed over here. The call stands to the left
        // of the || so that it runs for each key frame; the other way round it would stop after
        // the first change.
        if (other && other != key && other->IsSelected() && !other->IsGroup())
            changed = SetFrameDurationAsStep(*other, dialog.m_nTweens, dialog.m_nUnit, step) || changed;
    }
    // When no duration differs the document is not marked as modified and the stage is not redrawn
    // from here.
    if (!changed)
        return;
    doc->SetModifiedFlag(1);
    m_Host.ScoreGoToFrame(current);
    m_Host.ScoreSelectionChanged();
}

void CFramesDlg::OnSceneChange()
{
    const int chosen = static_cast<int>(platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_KEY_FRAMES_SCENE), CB_GETCURSEL, 0, 0));
    CZevDoc* doc = m_Host.GetScoreDocument();
    // No choice in the box comes back as a negative number. Choosing the scene already shown does
    // nothing, so the current frame is not thrown back to the scene's start.
    if (!doc || chosen < 0 || chosen >= doc->GetSceneCount() || chosen == doc->m_CurrentScene)
        return;
    doc->m_CurrentScene = chosen;
    // The cached indexes go before the start frame is asked for, so that the answer belongs to the
    // scene just set and not to the one left.
    doc->ClearCachedFrameIndexes();
    m_Host.ScoreGoToFrame(doc->GetCurSceneStartFrame());
    Refresh();
}

// A table button is reported as handled even while commands are blocked; the click is then dropped
// and does not reach the base class.
bool CFramesDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    for (const FrameButton& b : kButtons)
        if (b.id == id) {
            // Posted, so the command runs after this click is done.
            if (!m_Host.ScoreFrameCommandsBlocked())
                m_Host.ScoreCommand(b.command);
            return true;
        }
    if (id == IDC_KEY_FRAMES_DURATION) {
        OnFrameDuration();
        return true;
    }
    // The box sends other notices under the same id, for instance when it opens; only a changed
    // choice is taken here.
    if (id == IDC_KEY_FRAMES_SCENE && HIWORD(wParam) == CBN_SELCHANGE) {
        OnSceneChange();
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}

bool CFramesDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->hwndFrom == m_hTree && header->code == TVN_SELCHANGED) {
        const auto* change = reinterpret_cast<const NMTREEVIEW*>(lParam);
        // Rows chosen by Refresh itself are passed over, as is a notice without a new item. The
        // tree sends this same notice for a click on the row that already has the caret, so that
        // click makes the row the only one selected as well.
        if (!m_bFilling && change->itemNew)
            OnChooseRow(static_cast<int>(TreeGetItemData(m_hTree, change->itemNew)));
        *result = 0;
        return true;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

// The order decides who gets a key: the tips see each message first, then an open edit box, then
// the host's shortcuts, and the dialog's own handling comes last.
bool CFramesDlg::PreTranslateMessage(MSG* msg)
{
    m_ToolTips.RelayEvent(msg);
    // While a label is typed the keys are the edit box's, not shortcuts.
    if (m_Tree.IsEditingLabel())
        return m_Tree.PreTranslateEdit(msg) || CDialog::PreTranslateMessage(msg);
    return m_Host.TranslateScoreKey(msg) || CDialog::PreTranslateMessage(msg);
}

// The host is only told; the base class is not called, so whether the window goes away is the
// host's decision. The close message below does the same.
void CFramesDlg::OnCancel() { m_Host.KeyFramesClosed(); }

LRESULT CFramesDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        m_Host.KeyFramesClosed();
        return 0;
    case WM_MOVE:
        if (m_bTracking) {
            RECT r{};
            // The position is read from the window in screen coordinates, because the one in the
            // message is that of the client area and would shift the palette by its frame on each
            // return.
            platform::GetWindowRect(m_hWnd, &r);
            m_Host.SaveKeyFramesPosition(POINT{r.left, r.top});
        }
        break;
    // Only the buttons are brought up to date here; the list itself is checked in OnFrameIdle.
    case WM_KICKIDLE:
        UpdateButtons();
        return 0;
    default:
        break;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
