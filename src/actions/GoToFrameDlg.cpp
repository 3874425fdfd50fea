/*
 * Lets the user choose where a go-to-frame action jumps and turns the choice back into the
 * action's flags. Two numberings meet here: positions in the visible list and key-frame indices in
 * the movie, with m_Entries mapping the first to the second. FillKeyFrames rebuilds list and map
 * together whenever the scene changes, and ChosenEntry is the way back from the selection to an
 * entry. While the dialog is open the radio buttons change only m_nTargetKind; OnOK derives the
 * flags from it.
 */
#include "actions/GoToFrameDlg.h"

#include <algorithm>

#include "actiondialogs.h"
#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"

namespace actions {

namespace {

constexpr int kHelpTip = 2793;  // "Help"

// The pointer form of the cast yields null when the host is some other kind of document, so
// callers test the result.
CZevDoc* Document() { return dynamic_cast<CZevDoc*>(&GetDocumentHost()); }

// Strips leading spaces only. For a text made of nothing but spaces the search returns npos, and
// erase then removes everything.
std::string Trimmed(std::string text)
{
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

void AddItem(platform::HWND combo, const std::string& text)
{
    platform::SendMessage(combo, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text.c_str()));
}

// The key frames scene `scene` spans: [first, end).
std::pair<int, int> SceneRange(int scene)
{
    CZevDoc* doc = Document();
    // Without a document or a movie the range is empty, which keeps FillKeyFrames from entering
    // its loop and using a null document.
    if (!doc || !doc->GetCurrentMovieHolder())
        return {0, 0};
    const int count = doc->CurrentMovie().GetKeyFrameCount();
    const int first = std::clamp(doc->GetSceneStartFrame(scene), 0, count);
    // The end is held between first and count, so the range never runs backwards or past the
    // movie. With 10 key frames, a scene given as 4 to 12 becomes [4, 10), and one given as 4 to 2
    // becomes the empty [4, 4).
    return {first, std::clamp(doc->GetSceneEndFrame(scene), first, count)};
}

}  // namespace

// The three incoming flags collapse into one kind: previous wins over next, and with neither set
// the kind is 0 whatever byKeyFrame says. Any nonzero stop selects play mode 0.
CGoToFrameDlg::CGoToFrameDlg(platform::UINT templateId, int byKeyFrame, int stop, int previous, int next, int keyFrame,
                             ui::CWnd* parent)
    : CDialog(templateId, parent),
      m_bStop(stop),
      m_bByKeyFrame(byKeyFrame),
      m_bPrevious(previous),
      m_bNext(next),
      m_nKeyFrame(keyFrame),
      m_nTargetKind(previous ? 1 : next ? 2 : 0),
      m_nPlayMode(stop ? 0 : 1)
{
    OnCommandId(IDC_GOTO_VIEW, [this] { OnViewFrame(); });
    OnCommandId(IDC_ACTION_HELP, [] { ui::UiHost().ShowContextHelp(IDS_GO_TO_FRAME_HELP); });
    // The position in this array is the value stored in m_nTargetKind, so the order has to agree
    // with the same array in OnInitDialog and with the tests in OnOK.
    const int kinds[] = {IDC_GOTO_BY_KEY_FRAME, IDC_GOTO_PREVIOUS, IDC_GOTO_NEXT};
    for (int kind = 0; kind < 3; ++kind)
        OnCommandId(static_cast<platform::UINT>(kinds[kind]), [this, kind] {
            m_nTargetKind = kind;
            UpdateTargetControls();
        });
    OnNotifyCode(IDC_GOTO_SCENES, platform::CBN_SELCHANGE, [this] { OnSceneChanged(); });
}

bool CGoToFrameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const int kinds[] = {IDC_GOTO_BY_KEY_FRAME, IDC_GOTO_PREVIOUS, IDC_GOTO_NEXT};
    // Each button is set explicitly, checked or cleared, so the template's own initial state
    // doesn't matter.
    for (int kind = 0; kind < 3; ++kind)
        platform::SendMessage(platform::GetDlgItem(m_hWnd, kinds[kind]), platform::BM_SETCHECK, kind == m_nTargetKind);
    const platform::HWND mode = platform::GetDlgItem(m_hWnd, IDC_GOTO_PLAY_MODE);
    // Stop goes in before play because the entry index is used directly as m_nPlayMode.
    AddItem(mode, Trimmed(platform::LoadString(IDS_AND_STOP)));
    AddItem(mode, Trimmed(platform::LoadString(IDS_AND_PLAY)));
    platform::SendMessage(mode, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(m_nPlayMode));
    CZevDoc* doc = Document();
    // A frame that belongs to no scene gives a negative answer, which falls back to scene 0.
    m_nScene = doc ? std::max(0, doc->FindSceneOfFrame(m_nKeyFrame)) : 0;
    const platform::HWND scenes = platform::GetDlgItem(m_hWnd, IDC_GOTO_SCENES);
    for (int i = 0; doc && i < doc->GetSceneCount(); ++i) {
        std::string name;
        if (const CScene* scene = doc->GetScene(i))
            scene->GetName(name);
        // A missing scene still gets an entry, with an empty name, so that list positions stay
        // equal to scene indices.
        AddItem(scenes, name);
    }
    platform::SendMessage(scenes, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(m_nScene));
    // Needs m_nScene to be settled. The -1 asks for the action's own key frame to be selected.
    FillKeyFrames(-1);
    UpdateTargetControls();
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_ACTION_HELP), ui::Glyph::Help);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_GOTO_VIEW), platform::LoadString(IDS_VIEW_SELECTED_KEY_FRAME));
        if (platform::GetDlgItem(m_hWnd, IDC_ACTION_HELP))
            m_ToolTip.AddTool(GetDlgItem(IDC_ACTION_HELP), platform::LoadString(kHelpTip));
        m_ToolTip.Activate(true);
    }
    return true;
}

// Lists the scene's key frames by name, the unnamed ones numbered among the
// entries; selects entry `position`, or with -1 the action's key frame.
void CGoToFrameDlg::FillKeyFrames(int position)
{
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_GOTO_KEY_FRAMES);
    platform::SendMessage(list, platform::CB_RESETCONTENT);
    // The map is emptied together with the list; an entry left in only one of them would shift
    // every later choice.
    m_Entries.clear();
    CZevDoc* doc = Document();
    const auto [first, end] = SceneRange(m_nScene);
    int selected = -1;
    for (int k = first; k < end; ++k) {
        const CVKeyFrame* frame = doc->CurrentMovie().GetKeyFrame(k);
        // A group uses up an index but gets no entry. With key frames 0 to 3 where 1 is a group,
        // m_Entries becomes {0, 2, 3}; key frame 2 is then entry 1 and, if unnamed, is labelled
        // with the number 2.
        if (!frame || frame->IsGroup())
            continue;
        std::string label;
        frame->GetName(label);
        if (label.empty())
            label = "Key Frame  " + std::to_string(m_Entries.size() + 1);
        AddItem(list, label);
        // Tested before the push, while the size of m_Entries is still the index this entry is
        // about to get.
        if (position < 0 && k == m_nKeyFrame)
            selected = static_cast<int>(m_Entries.size());
        m_Entries.push_back(k);
    }
    // A position kept from another scene is limited to the last entry: position 5 in a scene with
    // three entries selects entry 2.
    if (position >= 0 && !m_Entries.empty())
        selected = std::min(position, static_cast<int>(m_Entries.size()) - 1);
    platform::SendMessage(list, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(selected));
}

// The selection is checked against m_Entries, so any result other than -1 can index it directly.
int CGoToFrameDlg::ChosenEntry() const
{
    const int entry = platform::GetListSelection(platform::GetDlgItem(m_hWnd, IDC_GOTO_KEY_FRAMES));
    return entry >= 0 && entry < static_cast<int>(m_Entries.size()) ? entry : -1;
}

void CGoToFrameDlg::UpdateTargetControls()
{
    for (int id : {IDC_GOTO_KEY_FRAMES, IDC_GOTO_PLAY_MODE, IDC_GOTO_VIEW})
        platform::EnableWindow(platform::GetDlgItem(m_hWnd, id), m_nTargetKind == 0);
}

// The old position has to be read before FillKeyFrames clears the list. It is raised to 0 at
// least, since -1 would ask for the action's key frame.
void CGoToFrameDlg::OnSceneChanged()
{
    const int position = std::max(0, ChosenEntry());
    m_nScene = std::max(0, platform::GetListSelection(platform::GetDlgItem(m_hWnd, IDC_GOTO_SCENES)));
    FillKeyFrames(position);
}

void CGoToFrameDlg::OnViewFrame()
{
    // Calling an empty std::function would throw, so an unset viewer ends the method just as a
    // missing choice does.
    const int entry = ChosenEntry();
    if (entry < 0 || !m_ViewKeyFrame)
        return;
    platform::RECT at;
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, IDC_GOTO_VIEW), &at);
    const auto names = platform::GetListItems(platform::GetDlgItem(m_hWnd, IDC_GOTO_KEY_FRAMES));
    // The viewer gets the movie's key-frame index from the map, not the list position, along with
    // the label shown and the button's place on the screen.
    m_ViewKeyFrame(m_Entries[static_cast<std::size_t>(entry)], names[static_cast<std::size_t>(entry)], at);
}

// The results are written before the base call closes the dialog. Exactly one target flag ends up
// set when the kind is 0, 1 or 2, and no selected play mode counts as stop. The key frame is taken
// from the list even for previous or next, because disabling the list doesn't clear its selection.
void CGoToFrameDlg::OnOK()
{
    m_nPlayMode = std::max(0, platform::GetListSelection(platform::GetDlgItem(m_hWnd, IDC_GOTO_PLAY_MODE)));
    m_bStop = m_nPlayMode == 0;
    m_bByKeyFrame = m_nTargetKind == 0;
    m_bPrevious = m_nTargetKind == 1;
    m_bNext = m_nTargetKind == 2;
    // With no entry chosen (an empty scene) the target stays where it was.
    if (const int entry = ChosenEntry(); entry >= 0)
        m_nKeyFrame = m_Entries[static_cast<std::size_t>(entry)];
    CDialog::OnOK();
}

bool CGoToFrameDlg::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

// ---- the reduced form

CGoToFrameMobileBtn::CGoToFrameMobileBtn(int byKeyFrame, int stop, int keyFrame, ui::CWnd* parent)
    : CGoToFrameDlg(IDD_GO_TO_KEY_FRAME, byKeyFrame, stop, 0, 0, keyFrame, parent)
{
}

bool CGoToFrameMobileBtn::OnInitDialog()
{
    CGoToFrameDlg::OnInitDialog();
    // Placed a little left of where it would open.
    const platform::POINT corner = platform::ClientToScreen(m_hWnd, {0, 0});
    // Moves the window 60 pixels to the left of its client corner, from x 300 to 240 for instance.
    // The flags make the call ignore the zero size and the null insert-after window.
    SetWindowPos(nullptr, corner.x - 60, corner.y, 0, 0, platform::SWP_NOSIZE | platform::SWP_NOZORDER);
    return true;
}

}  // namespace actions
