/*
 * Lets the user edit the scripts of a movie's key frames one after another without leaving the
 * editor. The editor keeps the index of the key frame being edited; its text passes from the
 * frame's script action into m_Script and the text buffer, and back again on OK or before moving
 * on. To move, it opens a modal picker that lists one scene's key frames and hands back a scene
 * start and a row, whose sum is the new index. Text must be read back and validated before it is
 * stored, because storing also records whether the script has errors.
 */
#include "timeline/ScriptEditorNavigation.h"

#include <algorithm>

#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "navigation.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Window.h"
#include "scripteditor.h"

using platform::HWND;
using platform::LPARAM;
using platform::RECT;
using platform::WPARAM;

namespace {

// True from the first script action found; null entries in the action list are passed over.
bool HoldsScript(const CVKeyFrame& keyFrame)
{
    for (int a = 0; a < keyFrame.GetActionCount(); ++a)
        if (CAction* action = keyFrame.GetActionAt(a); action && action->IsActionScripting())
            return true;
    return false;
}

}  // namespace

// ---- the key-frame picker

CScriptFramesDlg::CScriptFramesDlg(int x, int y, CZevDoc& doc, int currentFrame, platform::UINT templateId,
                                   ui::CWnd* parent)
    : CDialog(templateId, parent), m_nX(x), m_nY(y), m_Doc(doc)
{
    m_nShownScene = FindSceneOfFrame(currentFrame);
    m_nChosenRow = ToFrameInScene(currentFrame);
}

// Adds up the frame counts of the scenes before this one: with scenes of 10, 5 and 8 frames, scene
// 2 starts at 15. A scene past the last gives the total, a negative one 0. When the document does
// not use scene frames, the whole movie is one range from 0.
int CScriptFramesDlg::GetSceneStart(int scene) const
{
    if (!m_Doc.UsesSceneFrames())
        return 0;
    int start = 0;
    for (int s = 0; s < scene && s < m_Doc.GetSceneCount(); ++s)
        start += m_Doc.GetScene(s)->GetFrameCount();
    return start;
}

// The end is exclusive: with scenes of 10, 5 and 8 frames, scene 1 covers 10 to 14 and this gives
// 15. An unknown scene gives an empty range, its end equal to its start.
int CScriptFramesDlg::GetSceneEnd(int scene) const
{
    if (!m_Doc.UsesSceneFrames())
        return m_Doc.CurrentMovie().GetKeyFrameCount();
    return GetSceneStart(scene) +
           (scene >= 0 && scene < m_Doc.GetSceneCount() ? m_Doc.GetScene(scene)->GetFrameCount() : 0);
}

// Not a plain getter: when a document with a single scene has a frame count that differs from the
// movie's, the scene is corrected in the document. With 10 in the scene and 12 key frames in the
// movie, the scene is set to 12 and 12 is returned.
int CScriptFramesDlg::GetShownSceneEnd()
{
    const int keyFrames = m_Doc.CurrentMovie().GetKeyFrameCount();
    if (m_Doc.UsesSceneFrames() && m_Doc.GetSceneCount() == 1 && m_Doc.GetScene(0)->GetFrameCount() != keyFrames) {
        m_Doc.GetScene(0)->SetFrameCount(keyFrames);
        return keyFrames;
    }
    return GetSceneEnd(m_nShownScene);
}

// A scene without frames is never found, as its range is empty. A frame outside all the scenes
// falls back to scene 0.
int CScriptFramesDlg::FindSceneOfFrame(int frame) const
{
    if (!m_Doc.UsesSceneFrames())
        return 0;
    for (int s = 0; s < m_Doc.GetSceneCount(); ++s)
        if (GetSceneStart(s) <= frame && frame < GetSceneEnd(s))
            return s;
    return 0;
}

void CScriptFramesDlg::FillList()
{
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_SCRIPT_FRAMES_LIST);
    platform::SendMessage(list, platform::LB_RESETCONTENT);
    const int count = m_Doc.CurrentMovie().GetKeyFrameCount();
    // Scene counts can add up to more than the movie holds, so the end is cut at the last key
    // frame.
    const int end = std::min(GetShownSceneEnd(), count);
    int k = 0;
    for (int i = GetShownSceneStart(); i < end; ++i) {
        CVKeyFrame* keyFrame = m_Doc.CurrentMovie().GetKeyFrame(i);
        if (!keyFrame)
            continue;
        // Numbers start at 1 in each scene and count only key frames that exist.
        ++k;
        std::string text;
        keyFrame->GetDisplayName(text, k, true, false);
        if (HoldsScript(*keyFrame))
            text += " *";
        // The list box may place the line where it likes, so the index it returns is used to
        // attach the key frame. The pointer is only borrowed; the document's movie keeps the
        // frame.
        const auto line = platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        platform::SendMessage(list, platform::LB_SETITEMDATA, static_cast<WPARAM>(line),
                              reinterpret_cast<LPARAM>(keyFrame));
    }
    platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<WPARAM>(m_nChosenRow));
}

bool CScriptFramesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const HWND scenes = platform::GetDlgItem(m_hWnd, IDC_SCRIPT_FRAMES_SCENE);
    for (int s = 0; s < m_Doc.GetSceneCount(); ++s) {
        std::string name = m_Doc.GetSceneName(s);
        platform::SendMessage(scenes, platform::CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    // Setting the selection from code sends no CBN_SELCHANGE, so the list has to be filled by hand
    // afterwards.
    platform::SendMessage(scenes, platform::CB_SETCURSEL, static_cast<WPARAM>(m_nShownScene));
    FillList();
    // It opens upward from the caller's point.
    RECT window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // With y at 500 and a client height of 200 the top goes to 300.
    platform::SetWindowPos(m_hWnd, nullptr, m_nX, m_nY - client.Height(), 0, 0,
                           platform::SWP_NOSIZE | platform::SWP_NOZORDER);
    return true;
}

bool CScriptFramesDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = platform::LOWORD(wParam);
    const unsigned code = platform::HIWORD(wParam);
    if (id == IDC_SCRIPT_FRAMES_SCENE && code == platform::CBN_SELCHANGE) {
        const auto scene = platform::SendMessage(platform::GetDlgItem(m_hWnd, id), platform::CB_GETCURSEL);
        if (scene >= 0) {
            m_nShownScene = static_cast<int>(scene);
            FillList();
        }
        return true;
    }
    if (id == IDC_SCRIPT_FRAMES_LIST && code == platform::LBN_SELCHANGE) {
        const HWND list = platform::GetDlgItem(m_hWnd, id);
        const auto line = platform::SendMessage(list, platform::LB_GETCURSEL);
        if (line >= 0 && line < platform::SendMessage(list, platform::LB_GETCOUNT)) {
            m_nChosenRow = static_cast<int>(line);
            // A single selection both chooses and closes. The OK command is posted, not called, so
            // the list box finishes handling its own notification before the dialog ends.
            PostMessage(platform::WM_COMMAND, ui::IDOK);
        }
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// ---- the editor

CScriptEditorWithNavigationDlg::CScriptEditorWithNavigationDlg(std::string& text, bool as3, bool version10,
                                                               CZevDoc& doc, ui::CWnd* parent)
    : CScriptEditorDlg(IDD_SCRIPT_EDITOR, text, as3, version10, parent), m_Doc(doc)
{
    OnCommandId(IDC_SCRIPT_NAV, [this] { OnNavigate(); });
}

// Clamps the index into the movie, so with 12 key frames an index of 15 gives the last one, 11.
// Null comes back when the movie has no key frames, or has none at that place.
CVKeyFrame* CScriptEditorWithNavigationDlg::KeyFrameAt(int index) const
{
    const int count = m_Doc.CurrentMovie().GetKeyFrameCount();
    return count > 0 ? m_Doc.CurrentMovie().GetKeyFrame(std::clamp(index, 0, count - 1)) : nullptr;
}

// Takes the first script action only. m_Script is cleared first, so a key frame without a script
// leaves it empty and not holding the text of the frame before.
void CScriptEditorWithNavigationDlg::LoadKeyFrameScript(CVKeyFrame* keyFrame)
{
    m_Script.clear();
    if (!keyFrame)
        return;
    for (int a = 0; a < keyFrame->GetActionCount(); ++a)
        if (CAction* action = keyFrame->GetActionAt(a); action && action->IsActionScripting()) {
            action->GetText(m_Script);
            // A UTF-8 byte order mark would otherwise become part of the text being edited.
            if (m_Script.starts_with("\xEF\xBB\xBF"))
                m_Script.erase(0, 3);
            return;
        }
}

// The frame being edited and the main window's current frame differ once the user has navigated,
// which is why both are passed to the undo step.
void CScriptEditorWithNavigationDlg::StoreScriptInKeyFrame()
{
    CVKeyFrame* keyFrame = KeyFrameAt(m_nFrameIndex);
    if (!keyFrame)
        return;
    // Each store is one undo step, reached by Ctrl+Z on the key frame shown.
    keyFrame->ChangeActionsAsStepFrom(KeyFrameAt(GetMainFrameState().m_CurrentFrame), "Action Script",
                                      [this, keyFrame] { PutScriptInto(*keyFrame); }, m_Doc.NewObjectId());
}

// Brings the key frame's first script action in line with m_Script: an empty text removes the
// action, other text replaces its contents, and a frame without one gets a new action. No script
// before and none now changes nothing, and the document is not marked modified.
void CScriptEditorWithNavigationDlg::PutScriptInto(CVKeyFrame& keyFrame)
{
    for (int a = 0; a < keyFrame.GetActionCount(); ++a) {
        CAction* action = keyFrame.GetActionAt(a);
        if (!action || !action->IsActionScripting())
            continue;
        if (m_Script.empty()) {
            // Removal shifts the later actions down, which does no harm here because the loop is
            // left right after.
            keyFrame.RemoveActionAt(a);
        } else {
            action->SetText(m_Script);
            action->SetBad(m_bHasErrors != 0);
        }
        m_Doc.SetModifiedFlag(1);
        return;
    }
    if (m_Script.empty())
        return;
    auto* script = new CActionScripting;
    script->SetText(m_Script);
    script->SetBad(m_bHasErrors != 0);
    // On success the action is left to the key frame; when it is refused it still belongs to this
    // method and is deleted.
    if (!keyFrame.AddAction(script)) {
        delete script;
        return;
    }
    m_Doc.SetModifiedFlag(1);
}

// The number is the caller's, counted from 1 within the scene; m_nFrameIndex counts from 0 over
// the whole movie. Without a key frame the label is emptied.
void CScriptEditorWithNavigationDlg::ShowFrameLabel(int number)
{
    std::string label;
    if (CVKeyFrame* keyFrame = KeyFrameAt(m_nFrameIndex))
        keyFrame->GetNumberLabel(label, number, true);
    SetDlgItemText(IDC_SCRIPT_FRAME_LABEL, label);
}

bool CScriptEditorWithNavigationDlg::OnInitDialog()
{
    m_nFrameIndex = GetMainFrameState().m_CurrentFrame;
    // Done before the base class initialises, so that it finds this key frame's text in m_Script.
    LoadKeyFrameScript(KeyFrameAt(m_nFrameIndex));
    const bool focus = CScriptEditorDlg::OnInitDialog();
    for (int id : {IDC_SCRIPT_NAV, IDC_SCRIPT_FRAME_LABEL}) {
        platform::ShowWindow(platform::GetDlgItem(m_hWnd, id), platform::SW_SHOW);
        platform::EnableWindow(platform::GetDlgItem(m_hWnd, id), true);
    }
    ShowFrameLabel(m_Doc.GetFrameInCurScene() + 1);
    if (m_nTimer) {
        KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    return focus;
}

// Answering yes returns to the editor with nothing stored. Answering no stores the script all the
// same, with its action marked bad.
void CScriptEditorWithNavigationDlg::OnOK()
{
    ReadTextBack();
    ValidateScript(false);
    if (m_bHasErrors && platform::MessageBox(platform::LoadString(IDS_SCRIPT_ERRORS_FOUND), "", platform::MB_YESNO |
                                   platform::MB_ICONQUESTION) == platform::IDYES)
        return;
    StoreScriptInKeyFrame();
    EndDialog(ui::IDOK);
}

// Answering no to saving drops the edits, since the buffer is refilled below. Answering yes stores
// them in the old key frame, so this has to happen before m_nFrameIndex changes.
void CScriptEditorWithNavigationDlg::OnNavigate()
{
    if (m_TextBuffer.IsModified()) {
        if (platform::MessageBox(platform::LoadString(IDS_SCRIPT_CHANGED_SAVE), "",
                       platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES) {
            ReadTextBack();
            ValidateScript(false);
            if (m_bHasErrors && platform::MessageBox(platform::LoadString(IDS_SCRIPT_FIX_BEFORE_NAV), "",
                                           platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES)
                return;
            StoreScriptInKeyFrame();
        }
    }
    int x = 100, y = 100;
    if (const HWND nav = platform::GetDlgItem(m_hWnd, IDC_SCRIPT_NAV)) {
        RECT r;
        platform::GetWindowRect(nav, &r);
        x = r.left;
        y = r.bottom;
    }
    int scene = 0, row = 0;
    // The picker with a scene list is used only when there are at least two scenes to choose from.
    if (m_Doc.UsesSceneFrames() && m_Doc.GetSceneCount() >= 2) {
        CScriptFramesSceneDlg picker(x, y, m_Doc, m_nFrameIndex, IDD_SCRIPT_FRAMES_SCENES, this);
        picker.DoModal();
        scene = picker.GetShownSceneStart();
        row = picker.m_nChosenRow;
    } else {
        CScriptFramesDlg picker(x, y, m_Doc, m_nFrameIndex, IDD_SCRIPT_FRAMES, this);
        picker.DoModal();
        scene = picker.GetShownSceneStart();
        row = picker.m_nChosenRow;
    }
    // A scene starting at 15 and row 3 give key frame 18, labelled with number 4.
    m_nFrameIndex = scene + row;
    ShowFrameLabel(row + 1);
    const int lines = m_TextBuffer.GetLineCount();
    // An empty buffer or a single empty line has nothing to delete. Otherwise the range runs to
    // the end of the last line: three lines, the last of 7 characters, are deleted from (0, 0) to
    // (2, 7).
    if (lines > 1 || (lines == 1 && m_TextBuffer.GetLineLength(0) > 0))
        m_TextBuffer.DeleteText(nullptr, 0, 0, lines - 1, m_TextBuffer.GetLineLength(lines - 1));
    LoadKeyFrameScript(KeyFrameAt(m_nFrameIndex));
    int endLine = 0, endChar = 0;
    m_TextBuffer.InsertText(nullptr, 0, 0, m_Script, endLine, endChar);
    // Without this, undo could bring the previous key frame's script back into this one. The
    // modified flag is cleared last because filling the buffer is itself an edit, and the next
    // navigation would ask to save it.
    m_TextBuffer.ClearUndoHistory();
    m_TextBuffer.SetModified(false);
}
