/*
 * Loads, measures and assigns one sound, and keeps a dialog's controls in step with it. The
 * editing code reads and writes through the virtual Slot methods, so the same handlers serve a key
 * frame, where the base versions go to the shared context, and a button, where the overrides use
 * the page's own members. OnCommand passes control notifications to the handlers. Those that
 * replace or remove the sound store it first, then call UpdateControls, which reads the slot
 * again, and then mark the document and the page as changed.
 */
#include "timeline/FrameSoundPage.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "document/ZevDoc.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/sound/SwfSound.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Window.h"
#include "filenotices.h"
#include "resource.h"
#include "timeline/FrameEvents.h"
#include "ui/ScreenPrompts.h"
#include "ui/UiHost.h"

using namespace platform;

namespace {

constexpr int kStyleHtml5 = 6196, kStyleJQuery = 6213;

// Changes visibility and enabled state together, so a hidden control does not stay enabled.
void Show(HWND page, int id, bool on)
{
    const HWND control = platform::GetDlgItem(page, id);
    if (!control)
        return;  // the dialog has no player-controls box
    platform::ShowWindow(control, on ? SW_SHOW : SW_HIDE);
    platform::EnableWindow(control, on);
}

}  // namespace

CFrameSoundPage::CFrameSoundPage(FrameEventsContext& context, ui::CWnd* parent)
    : CFrameSoundPage(IDD_FRAME_SOUND, context, parent)
{
}

CFrameSoundPage::CFrameSoundPage(platform::UINT templateId, FrameEventsContext& context, ui::CWnd* parent)
    : TStackedPage(templateId, parent), m_Context(context)
{
}

CFrameSoundDlg::CFrameSoundDlg(FrameEventsContext& context, ui::CWnd* parent)
    : CFrameSoundPage(IDD_FRAME_SOUND_DLG, context, parent)
{
}

// This page is itself the dialog, so it ends its own modal loop where the base version posts a
// cancel to the parent window.
void CFrameSoundDlg::OnCancel() { EndDialog(platform::IDCANCEL); }

// Both styles get the same treatment: loop and stream controls are hidden, the player-controls box
// is shown, and ogg files are accepted.
bool CFrameSoundPage::Html5Style() const { return m_Context.style == kStyleHtml5 || m_Context.style == kStyleJQuery; }

// Only the key frame's first sound is ever shown or compared; null covers both no key frame and a
// key frame without sounds.
CSwfSound* CFrameSoundPage::SlotSound() const
{
    CVKeyFrame* key = m_Context.keyFrame;
    return key && key->GetSoundCount() > 0 ? key->GetSoundAt(0) : nullptr;
}

int CFrameSoundPage::SlotLoops() const { return m_Context.keyFrame ? m_Context.keyFrame->GetSoundLoops() : 0; }

// Needs a key frame and a document, which the callers check first. Every sound of the key frame is
// removed, not just the first, so at most one remains afterwards. Removing from the end keeps the
// index valid as the count shrinks.
void CFrameSoundPage::SetSlotSound(CSwfSound* sound)
{
    CVKeyFrame* key = m_Context.keyFrame;
    while (key->GetSoundCount() > 0)
        key->RemoveSoundAt(key->GetSoundCount() - 1, m_Context.doc->CurrentMovie());
    if (sound)
        key->AddSound(sound);
}

// Reached only from OnLoopsChanged, where a non-null SlotSound() has already shown that there is a
// key frame.
void CFrameSoundPage::SetSlotLoops(int loops) { m_Context.keyFrame->SetSoundLoops(loops); }

void CFrameSoundPage::MeasureSound()
{
    // A sample rate of 0 marks a sound that is not measured yet. Without this step the info text
    // would show 0.0 kHz for it.
    if (CSwfSound* sound = SlotSound(); sound && m_Context.doc && sound->m_nSampleRate == 0 && !sound->m_bMissing)
        sound->Play(*m_Context.doc, 1);
}

CButtonSoundPage::CButtonSoundPage(platform::UINT templateId, FrameEventsContext& context, CSwfSound* sound, int loops,
                                   ui::CWnd* parent)
    : CFrameSoundPage(templateId, context, parent), m_nLoops(loops)
{
    // Assigned in the body because a base class member cannot stand in this constructor's
    // initializer list. It must be set before OnInitDialog, which reads it through SlotSound().
    m_pSound = sound;
}

bool CButtonSoundPage::OnInitDialog()
{
    // The base goes first because in the HTML5 styles it shows the player-controls box, which is
    // hidden again below.
    CFrameSoundPage::OnInitDialog();
    Show(m_hWnd, IDC_SOUND_STREAM, false);  // a button's sound plays whole
    // The player's controls belong to a key frame's sound on the page.
    Show(m_hWnd, IDC_SOUND_PLAYER_CONTROLS, false);
    return true;
}

COverSoundPage::COverSoundPage(FrameEventsContext& context, CSwfSound* sound, int loops, ui::CWnd* parent)
    : CButtonSoundPage(IDD_FRAME_SOUND, context, sound, loops, parent)
{
}

CDownSoundPage::CDownSoundPage(FrameEventsContext& context, CSwfSound* sound, int loops, ui::CWnd* parent)
    : CButtonSoundPage(IDD_DOWN_SOUND, context, sound, loops, parent)
{
}

CBtnSoundDlg::CBtnSoundDlg(FrameEventsContext& context, CSwfSound* sound, int loops, ui::CWnd* parent)
    : CButtonSoundPage(IDD_BTN_SOUND, context, sound, loops, parent)
{
}

bool CFrameSoundPage::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    if (Html5Style()) {
        Show(m_hWnd, IDC_SOUND_LOOPS, false);
        Show(m_hWnd, IDC_SOUND_LOOPS_LABEL, false);
        Show(m_hWnd, IDC_SOUND_STREAM, false);
        Show(m_hWnd, IDC_SOUND_PLAYER_CONTROLS, true);
    }
    Show(m_hWnd, IDC_SOUND_EDIT, false);
    if (m_ToolTip.Create(this)) {
        const std::pair<int, UINT> tips[] = {{IDC_SOUND_SELECT, IDS_SOUND_SELECT_TIP},
                                             {IDC_SOUND_REMOVE, IDS_SOUND_REMOVE_TIP},
                                             {IDC_SOUND_PLAY, IDS_SOUND_PLAY_TIP},
                                             {IDC_SOUND_EDIT, IDS_SOUND_EDIT_TIP},
                                             {IDC_SOUND_HELP, IDS_IMPORT_SWF_HELP}};
        // The dialog templates differ, so a control that this one lacks is skipped.
        for (const auto& [id, tip] : tips)
            if (ui::CWnd* control = GetDlgItem(id))
                m_ToolTip.AddTool(control, platform::LoadString(tip));
        m_ToolTip.Activate(true);
    }
    MeasureSound();
    UpdateControls();
    return true;
}

bool CFrameSoundPage::PreTranslateMessage(platform::MSG* msg)
{
    // The tooltip control has to see mouse messages before they are dispatched, or it would not
    // know when to appear.
    m_ToolTip.RelayEvent(msg);
    return TStackedPage::PreTranslateMessage(msg);
}

int CFrameSoundPage::HelpPage() const { return IDS_SOUND_HELP_PAGE; }

int CButtonSoundPage::HelpPage() const { return IDS_BUTTON_SOUND_HELP_PAGE; }

void CFrameSoundPage::UpdateControls()
{
    CVKeyFrame* key = m_Context.keyFrame;
    m_pSound = SlotSound();
    // Setting the loop field's text sends EN_CHANGE just as typing does. While this flag is set
    // OnLoopsChanged ignores it, so filling the controls does not count as an edit.
    m_bFilling = true;
    const HWND stream = platform::GetDlgItem(m_hWnd, IDC_SOUND_STREAM);
    if (!m_pSound) {
        platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_SOUND_FILE), "");
        platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_SOUND_INFO), "");
        platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_SOUND_LOOPS), "0");
        platform::SendMessage(stream, BM_SETCHECK, 0, 0);
        platform::EnableWindow(stream, false);
    } else {
        if (m_pSound->m_bShowControls)
            platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_SOUND_PLAYER_CONTROLS), BM_SETCHECK, 1, 0);
        platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_SOUND_FILE), m_pSound->GetFileName());
        platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_SOUND_LOOPS), std::to_string(SlotLoops()));
        char info[64];
        // A duration of 2.5 and a rate of 44100 give "2.5 s, 44.1 kHz", with the first number
        // padded to five characters.
        std::snprintf(info, sizeof info, "%#5.1f s, %#4.1f kHz", static_cast<double>(m_pSound->m_fDuration),
                      m_pSound->m_nSampleRate / 1000.0);
        platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_SOUND_INFO), info);
        // The key test also guards the GetSoundStream() call below, which is reached only when
        // streams is true. A page that holds its own sound never streams.
        const bool streams = m_pSound->CanStream() && key && !HoldsOwnSound();
        platform::EnableWindow(stream, streams && !Html5Style());
        platform::SendMessage(stream, BM_SETCHECK, streams && key->GetSoundStream() ? 1 : 0, 0);
    }
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_SOUND_REMOVE), m_pSound != nullptr);
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_SOUND_PLAY), m_pSound && m_pSound->IsMP3());
    // In the HTML5 styles OnInitDialog hid and disabled this field, so it must not be enabled
    // again here.
    if (!Html5Style())
        platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_SOUND_LOOPS), m_pSound != nullptr);
    m_bFilling = false;
}

bool CFrameSoundPage::SelectSound(const std::string& chosen)
{
    CZevDoc* doc = m_Context.doc;
    if (!doc || (!m_Context.keyFrame && !HoldsOwnSound()) || chosen.empty())
        return false;
    // Kept relative to the document, so that the two move together.
    const std::string path = doc->MakeRelativePath(chosen);
    CZevMovie& movie = doc->CurrentMovie();
    // The lookup uses the relative path, the same form new sounds are created with. Choosing a
    // file the movie already has therefore yields the existing object instead of a duplicate.
    CSwfSound* sound = movie.FindSoundByFile(path);
    if (!sound) {
        if (CZevDoc::HasExtension(path, "wav"))
            sound = new CWavSound(path);
        else if (CZevDoc::HasExtension(path, "mp3"))
            sound = new CMP3Sound(path);
        else if (CZevDoc::HasExtension(path, "ogg") && Html5Style())
            sound = new COggSound(path);
        else
            return false;
        // Playing comes before AddSound, so a file that fails never enters the movie. Until then
        // the object belongs to this function, which has to delete it on failure.
        if (!sound->Play(*doc, 1)) {
            delete sound;
            return false;
        }
        movie.AddSound(sound);
    } else if (sound->m_nSampleRate == 0 && !sound->m_bMissing) {
        // A sound read with the document has not been measured yet.
        sound->Play(*doc, 1);
    }
    // Choosing the sound already in the slot succeeds without marking the document as modified.
    if (SlotSound() == sound)
        return true;
    SetSlotSound(sound);
    UpdateControls();
    doc->SetModifiedFlag(1);
    SetChanged();
    return true;
}

void CFrameSoundPage::OnSelectSound()
{
    const std::string path =
        ui::AskFilePath(m_hWnd, Html5Style() ? "Sound (mp3)" : "Sound (mp3, wav)", "",
                        platform::LoadString(Html5Style() ? IDS_HTML5_SOUND_FILE_FILTER : IDS_SOUND_FILE_FILTER));
    if (!path.empty())
        SelectSound(path);
}

void CFrameSoundPage::OnRemoveSound()
{
    if (!m_pSound || (!m_Context.keyFrame && !HoldsOwnSound()) || !m_Context.doc)
        return;
    if (AfxMessageBox("Are you sure you want to remove the sound?", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    SetSlotSound(nullptr);
    UpdateControls();
    m_Context.doc->SetModifiedFlag(1);
    SetChanged();
}

void CFrameSoundPage::OnLoopsChanged()
{
    if (m_bFilling || !SlotSound() || !m_Context.doc)
        return;
    std::string text = platform::GetWindowText(platform::GetDlgItem(m_hWnd, IDC_SOUND_LOOPS)).substr(0, 256);
    // Runs on each edit of the field, so typing 12 stores 1 and then 12. Text that does not start
    // with a number, an empty field included, counts as 0.
    const int loops = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    if (loops == SlotLoops())
        return;
    SetSlotLoops(loops);
    m_Context.doc->SetModifiedFlag(1);
    SetChanged();
}

void CFrameSoundPage::OnStreamClicked()
{
    CVKeyFrame* key = m_Context.keyFrame;
    if (HoldsOwnSound() || !key || key->GetSoundCount() == 0 || !m_Context.doc)
        return;
    // Reduced to 0 or 1 so that it can be compared with the key frame's stored value.
    const int on = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_SOUND_STREAM), BM_GETCHECK, 0, 0) ? 1 : 0;
    if (on == key->GetSoundStream())
        return;
    key->SetSoundStream(on);
    m_Context.doc->SetModifiedFlag(1);
}

void CFrameSoundPage::OnPlaySound()
{
    if (m_pSound && m_pSound->IsMP3() && m_Context.doc)
        m_pSound->Play(*m_Context.doc, 0);
}

void CFrameSoundPage::OnPlayerControlsClicked()
{
    // The flag lives on the sound object, not on the key frame, so it applies wherever the movie
    // uses that same sound.
    if (m_pSound)
        m_pSound->m_bShowControls =
            platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_SOUND_PLAYER_CONTROLS), BM_GETCHECK, 0, 0) ? 1 : 0;
}

bool CFrameSoundPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_SOUND_SELECT:
        OnSelectSound();
        return true;
    case IDC_SOUND_REMOVE:
        OnRemoveSound();
        return true;
    case IDC_SOUND_PLAY:
        OnPlaySound();
        return true;
    case IDC_SOUND_LOOPS:
        // Other notifications from the field, such as focus changes, are swallowed without reading
        // its text.
        if (HIWORD(wParam) == EN_CHANGE)
            OnLoopsChanged();
        return true;
    case IDC_SOUND_STREAM:
        OnStreamClicked();
        return true;
    case IDC_SOUND_PLAYER_CONTROLS:
        OnPlayerControlsClicked();
        return true;
    case IDC_SOUND_HELP:
        ui::UiHost().ShowContextHelp(HelpPage());
        return true;
    default:
        break;
    }
    return TStackedPage::OnCommand(wParam, lParam);
}

void CFrameSoundPage::OnCancel()
{
    // Posted rather than sent, so this handler returns before the surrounding dialog acts on the
    // cancel and closes.
    if (const HWND dialog = platform::GetParent(m_hWnd))
        platform::PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
}
