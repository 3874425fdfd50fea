/*
 * Runs the dialogs that switch an object's fade and size transitions on and off and set how many
 * key frames each one takes. CFadeSizeTransitionsDlg works straight on the shape: Toggle either
 * removes a transition or makes one from the Kinds table, lets EditTransition ask for its values
 * and appends it, after which ExtendShapeForEffect gives the object the key frames it lacks.
 * Clones taken in OnInitDialog are what Cancel puts back. CZoomEffectDlg builds on CFadeInDlg but
 * steps and limits its count through the free helpers StepTypedNumber and KeepFrameCount, which
 * rest the arrows at a fixed middle position.
 */
#include "app/dialogs/TransitionDlgs.h"

#include <algorithm>
#include <cstdlib>

#include "document/ZevDoc.h"
#include "effectdialogs.h"
#include "model/MainFrameState.h"
#include "model/effect/SimpleTransforms.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "ui/DataChecks.h"
#include "ui/UiHost.h"
#include "valuedialogs.h"

namespace {

// Gives the constructors of the six classes one function type, so that the Kinds table can hold
// them side by side. The caller owns the object returned.
template <class Transition>
CEffect* MakeTransition()
{
    return new Transition;
}

}  // namespace

// Nine digits at most keep the value inside an int: "1234567890" reads as 123456789. "12 frames"
// gives 12, and an empty text gives 0.
int LeadingNumber(const std::string& text) { return std::atoi(text.substr(0, 9).c_str()); }

// The arrows tell the direction alone; the number itself comes from the text. With 7 typed and the
// arrows gone from 500 to 501, the box gets 8 and the arrows return to 500. Nothing is limited
// here: 100 stepped up returns 101, and it is the box's change handler, through KeepFrameCount,
// that brings the text back to 100.
int StepTypedNumber(platform::HWND dialog, int spin, int edit, int& position)
{
    const platform::HWND arrows = platform::GetDlgItem(dialog, spin);
    const platform::HWND box = platform::GetDlgItem(dialog, edit);
    const int now = static_cast<int>(platform::SendMessage(arrows, platform::UDM_GETPOS32, 0, 0));
    const int value = LeadingNumber(platform::GetWindowText(box)) + (now > position ? 1 : -1);
    platform::SendMessage(arrows, platform::UDM_SETPOS32, 0, kStepArrowsMiddle);
    // The caller's position must follow the reset, or the next step would be compared with a stale
    // value and could go the wrong way.
    position = kStepArrowsMiddle;
    platform::SetWindowText(box, std::to_string(value));
    return value;
}

int KeepFrameCount(platform::HWND dialog, int edit)
{
    const platform::HWND box = platform::GetDlgItem(dialog, edit);
    const int typed = LeadingNumber(platform::GetWindowText(box));
    // Typing 150 leaves 100 in the box. An emptied box counts as 0 and stays empty, since 0 is
    // within the range, so the user can clear it and type anew.
    const int kept = std::clamp(typed, 0, 100);
    // Rewriting the text raises another change message. Writing just when the value differs ends
    // that after one round, because the second pass finds a number already in range.
    if (kept != typed)
        platform::SetWindowText(box, std::to_string(kept));
    return kept;
}

void HideAddFramesBox(platform::HWND dialog)
{
    const platform::HWND box = platform::GetDlgItem(dialog, IDC_TRANSITION_ADD_FRAMES);
    platform::ShowWindow(box, platform::SW_HIDE);
    // Hiding is not enough: a hidden control that is still enabled can be reached by its access
    // key. The box keeps its check state, so the data exchange hands back the value it was given.
    platform::EnableWindow(box, false);
}

// Splits `need` into key frames the movie already has after the object's last one and key frames
// past its end. With the last at index 9, need 3 and 11 key frames in the movie, 2 lie beyond the
// end and 1 within, so index 10 gets a copy and 2 frames are inserted after it. With 20 key
// frames, all 3 are copies at 10, 11 and 12.
void ExtendShapeForEffect(CZevDoc& doc, CMainFrameState* frameState, CShapeParent& shape, int need, int addFrames)
{
    int count = 0, first = -1, last = -1;
    doc.FindShapeFrameRange(&shape, count, first, last);
    // Nothing to do when the object already has room (`need` of 0 or less) or stands in no key
    // frame at all.
    if (need <= 0 || last < 0)
        return;
    CZevMovie& movie = doc.CurrentMovie();
    const int total = movie.GetKeyFrameCount();
    const int beyond = std::max(0, last + need - total + 1);
    const int within = std::max(0, need - beyond);
    // The object goes on into the key frames that follow its last one.
    if (within > 0)
        if (const CVKeyFrame* from = movie.GetKeyFrame(last))
            if (const ShapeByFrame* record = from->FindShapeByDefinition(&shape))
                for (int k = last + 1; k <= last + within; ++k)
                    if (CVKeyFrame* to = movie.GetKeyFrame(k); to && !to->FindShapeByDefinition(&shape))
                        if (ShapeByFrame* copy = record->Clone(); copy && !to->AddShape(copy))
                            delete copy;
    // When some frames lie beyond the end, last + within is the index of the movie's final key
    // frame, so the new ones go in there. Without `addFrames` or a frame state the object just
    // gets the copies made above.
    if (beyond > 0 && addFrames && frameState)
        frameState->InsertFrames(last + within, beyond);
}

CFadeInDlg::CFadeInDlg(std::string caption, int frames, int addFrames, int showAddFrames, ui::CWnd* parent)
    : ui::CDialog(IDD_FADE_IN, parent),
      m_bShowAddFrames(showAddFrames),
      m_strCaption(std::move(caption)),
      m_nFrames(frames),
      m_bAddFrames(addFrames)
{
}

bool CFadeInDlg::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    const platform::HWND spin = platform::GetDlgItem(m_hWnd, IDC_TRANSITION_SPIN);
    platform::SendMessage(spin, platform::UDM_SETRANGE32, 1, 999);
    platform::SendMessage(spin, platform::UDM_SETBUDDY,
                          reinterpret_cast<platform::WPARAM>(platform::GetDlgItem(m_hWnd, IDC_TRANSITION_FRAMES)), 0);
    // OnDeltaPosFramesSpin works with the difference from this position, so it must match what the
    // arrows are set to.
    m_nSpinPos = m_nFrames;
    platform::SendMessage(spin, platform::UDM_SETPOS32, 0, m_nFrames);
    if (!m_bShowAddFrames)
        HideAddFramesBox(m_hWnd);
    return true;
}

void CFadeInDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_TRANSITION_FRAMES, m_nFrames);
    // The zoom dialog's data passes through here too, so its count must also lie in 1..999 to be
    // accepted, although KeepFrameCount lets 0 stand while the user types.
    ui::DDV_MinMaxInt(dx, m_nFrames, 1, 999);
    ui::DDX_Check(dx, IDC_TRANSITION_ADD_FRAMES, m_bAddFrames);
}

platform::LRESULT CFadeInDlg::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam)
{
    // Arrow messages are matched by the sending control's handle and end here. Changes of the edit
    // still go on to the base class after they are handled, and those caused by the dialog's own
    // writing are skipped through m_bWriting.
    const platform::HWND spin = platform::GetDlgItem(m_hWnd, IDC_TRANSITION_SPIN);
    if (message == platform::WM_VSCROLL && spin && reinterpret_cast<platform::HWND>(lParam) == spin) {
        OnDeltaPosFramesSpin();
        return 0;
    }
    if (message == platform::WM_COMMAND && platform::LOWORD(wParam) == IDC_TRANSITION_FRAMES &&
        platform::HIWORD(wParam) == platform::EN_CHANGE && !m_bWriting && m_hWnd)
        OnUpdateFramesEdit();
    return ui::CDialog::WindowProc(message, wParam, lParam);
}

void CFadeInDlg::OnDeltaPosFramesSpin()
{
    // The step goes onto the number typed, unclamped.
    const platform::HWND spin = platform::GetDlgItem(m_hWnd, IDC_TRANSITION_SPIN);
    const platform::HWND edit = platform::GetDlgItem(m_hWnd, IDC_TRANSITION_FRAMES);
    const int position = static_cast<int>(platform::SendMessage(spin, platform::UDM_GETPOS32, 0, 0));
    // Adds how far the arrows moved since the last known position: with 12 typed and the arrows
    // gone from 12 to 13, the result is 13.
    m_nFrames = LeadingNumber(platform::GetWindowText(edit)) + position - m_nSpinPos;
    m_nSpinPos = position;
    // SetWindowText sends a change message at once. Without the flag, OnUpdateFramesEdit would run
    // in the middle of the step and set the arrows again.
    m_bWriting = true;
    platform::SetWindowText(edit, std::to_string(m_nFrames));
    m_bWriting = false;
}

// A typed number moves the arrows along, so that the next click steps from it and not from the
// number before.
void CFadeInDlg::OnUpdateFramesEdit()
{
    m_nFrames = LeadingNumber(platform::GetWindowText(platform::GetDlgItem(m_hWnd, IDC_TRANSITION_FRAMES)));
    m_nSpinPos = m_nFrames;
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_TRANSITION_SPIN), platform::UDM_SETPOS32, 0, m_nFrames);
}

CZoomEffectDlg::CZoomEffectDlg(std::string title, int frames, int percent, int addFrames, int showAddFrames,
                               ui::CWnd* parent)
    : CFadeInDlg(std::move(title), frames, addFrames, showAddFrames, parent), m_nPercent(percent)
{
    // Replaces the template the base constructor was given. It has to happen before DoModal
    // creates the window.
    m_nIDTemplate = IDD_ZOOM_EFFECT;
}

// OnInitDialog fills the box in this order and uses a value's place here as the entry to select
// (400 is at index 2), so the list and the box must keep the same order.
const std::vector<int>& CZoomEffectDlg::Percentages()
{
    static const std::vector<int> percentages = {200,  300,  400,  500,  600,  700,  800,  900,
                                                 1000, 1100, 1200, 1300, 1400, 1500, 2000, 3000,
                                                 4000, 5000, 6000, 7000, 8000, 9000, 10000, 20000};
    return percentages;
}

bool CZoomEffectDlg::OnInitDialog()
{
    m_cboPercent.SubclassDlgItem(IDC_ZOOM_PERCENT, this);
    for (const int p : Percentages())
        m_cboPercent.AddString(std::to_string(p));
    // The base sets the arrows to 1..999 at the frame count. The lines after it must follow,
    // because StepTypedNumber needs them resting at the middle with room on both sides.
    CFadeInDlg::OnInitDialog();
    const platform::HWND spin = platform::GetDlgItem(m_hWnd, IDC_TRANSITION_SPIN);
    platform::SendMessage(spin, platform::UDM_SETRANGE32, 0, 2 * kStepArrowsMiddle);
    platform::SendMessage(spin, platform::UDM_SETPOS32, 0, kStepArrowsMiddle);
    m_nSpinPos = kStepArrowsMiddle;
    const auto& all = Percentages();
    // A percentage that is not in the list leaves the box without a selection, and m_nPercent
    // keeps the value handed in until an entry is chosen.
    if (const auto at = std::find(all.begin(), all.end(), m_nPercent); at != all.end()) {
        m_cboPercent.SetCurSel(static_cast<int>(at - all.begin()));
        m_strPercent = std::to_string(*at);
    }
    return true;
}

void CZoomEffectDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CFadeInDlg::DoDataExchange(dx);
    if (dx->m_bSaveAndValidate && m_cboPercent.m_hWnd)
        if (const int at = m_cboPercent.GetCurSel(); at >= 0)
            m_strPercent = m_cboPercent.GetLBText(at);
}

platform::LRESULT CZoomEffectDlg::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam)
{
    const platform::HWND spin = m_hWnd ? platform::GetDlgItem(m_hWnd, IDC_TRANSITION_SPIN) : nullptr;
    if (message == platform::WM_VSCROLL && spin && reinterpret_cast<platform::HWND>(lParam) == spin) {
        StepTypedNumber(m_hWnd, IDC_TRANSITION_SPIN, IDC_TRANSITION_FRAMES, m_nSpinPos);
        return 0;
    }
    if (message == platform::WM_COMMAND && m_hWnd) {
        const int id = platform::LOWORD(wParam), code = platform::HIWORD(wParam);
        // Ends here without going to CFadeInDlg, whose handler would move the arrows to the typed
        // number and off their middle position.
        if (id == IDC_TRANSITION_FRAMES && code == platform::EN_CHANGE) {
            m_nFrames = KeepFrameCount(m_hWnd, IDC_TRANSITION_FRAMES);
            return 0;
        }
        if (id == IDC_ZOOM_PERCENT && code == platform::CBN_SELCHANGE) {
            if (const int at = m_cboPercent.GetCurSel(); at >= 0) {
                m_strPercent = m_cboPercent.GetLBText(at);
                m_nPercent = LeadingNumber(m_strPercent);
            }
            return 0;
        }
    }
    return CFadeInDlg::WindowProc(message, wParam, lParam);
}

// Values are written to the transition on OK alone. For an existing transition, OK with nothing
// changed still returns false, so false does not by itself mean Cancel; for a new one it does, and
// AddNewTransition relies on that.
bool EditTransition(CEffect& transition, int isNew, ui::CWnd* parent)
{
    const int frames = transition.GetKeyFrameCount();
    const int add = transition.GetAddFramesIfNeeded();
    if (transition.IsZoomIn() || transition.IsZoomOut()) {
        const int percent = transition.GetZoomPercent();
        CZoomEffectDlg dialog(transition.GetTitle(), frames, percent, add, isNew, parent);
        if (dialog.DoModal() != platform::IDOK)
            return false;
        transition.SetKeyFrameCount(dialog.m_nFrames);
        transition.SetAddFramesIfNeeded(dialog.m_bAddFrames);
        transition.SetZoomPercent(dialog.m_nPercent);
        return isNew || dialog.m_nFrames != frames || dialog.m_bAddFrames != add || dialog.m_nPercent != percent;
    }
    CFadeInDlg dialog(transition.GetTitle(), frames, add, isNew, parent);
    if (dialog.DoModal() != platform::IDOK)
        return false;
    transition.SetKeyFrameCount(dialog.m_nFrames);
    transition.SetAddFramesIfNeeded(dialog.m_bAddFrames);
    return isNew || dialog.m_nFrames != frames || dialog.m_bAddFrames != add;
}

const std::vector<CFadeSizeTransitionsDlg::Kind>& CFadeSizeTransitionsDlg::Kinds()
{
    // The position in this table is the index into m_bFlags and the number the OnFadeIn to
    // OnEditZoomOut handlers pass, so a row moved here must be moved there too. Growing and
    // zooming in exclude each other, as do shrinking and zooming out; the fades exclude nothing.
    static const std::vector<Kind> kinds = {
        {IDC_FS_FADE_IN, IDC_FS_EDIT_FADE_IN, false, &CEffect::IsFadeIn, &MakeTransition<CFadeIn>, nullptr},
        {IDC_FS_GROW, IDC_FS_EDIT_GROW, true, &CEffect::IsExpand, &MakeTransition<CExpand>, &CEffect::IsZoomIn},
        {IDC_FS_ZOOM_IN, IDC_FS_EDIT_ZOOM_IN, true, &CEffect::IsZoomIn, &MakeTransition<CZoomIn>, &CEffect::IsExpand},
        {IDC_FS_FADE_OUT, IDC_FS_EDIT_FADE_OUT, false, &CEffect::IsFadeOut, &MakeTransition<CFadeOut>, nullptr},
        {IDC_FS_SHRINK, IDC_FS_EDIT_SHRINK, true, &CEffect::IsShrink, &MakeTransition<CShrink>, &CEffect::IsZoomOut},
        {IDC_FS_ZOOM_OUT, IDC_FS_EDIT_ZOOM_OUT, true, &CEffect::IsZoomOut, &MakeTransition<CZoomOut>,
         &CEffect::IsShrink},
    };
    return kinds;
}

CFadeSizeTransitionsDlg::CFadeSizeTransitionsDlg(CShapeParent& shape, CZevDoc* doc, CMainFrameState* frameState,
                                                 ui::CWnd* parent)
    : ui::CDialog(IDD_FADE_SIZE, parent), m_pShape(&shape), m_pDoc(doc), m_pFrameState(frameState)
{
    for (int i = 0; i < static_cast<int>(Kinds().size()); ++i) {
        const Kind& kind = Kinds()[static_cast<size_t>(i)];
        // The state is read each time the controls are updated, so UpdateDialogControls has to
        // follow every change of a flag for the edit button to show it.
        OnUpdateId(static_cast<platform::UINT>(kind.edit), [this, i](ui::CCmdUI* cmd) { cmd->Enable(m_bFlags[i] != 0); });
    }
}

CFadeSizeTransitionsDlg::~CFadeSizeTransitionsDlg() = default;

bool CFadeSizeTransitionsDlg::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    if (m_toolTip.Create(this)) {
        for (const Kind& kind : Kinds())
            m_toolTip.AddTool(GetDlgItem(kind.edit), platform::LoadString(IDS_EDIT_EFFECT_TIP));
        m_toolTip.AddTool(GetDlgItem(IDC_FS_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_toolTip.Activate(true);
    }
    for (int i = 0; i < m_pShape->GetTransitionCount(); ++i) {
        const CEffect* transition = m_pShape->GetTransitionAt(i);
        if (!transition)
            continue;
        // The clones are taken before the user can change anything and in the shape's order, so
        // Cancel can rebuild the same sequence.
        m_savedTransitions.emplace_back(transition->Clone());
        for (int k = 0; k < static_cast<int>(Kinds().size()); ++k)
            if ((transition->*Kinds()[static_cast<size_t>(k)].is)())
                SetCheck(k, 1);
    }
    UpdateDialogControls(this, false);
    return true;
}

void CFadeSizeTransitionsDlg::SetCheck(int index, int on)
{
    m_bFlags[index] = on;
    platform::SendMessage(platform::GetDlgItem(m_hWnd, Kinds()[static_cast<size_t>(index)].check),
                          platform::BM_SETCHECK, on ? platform::BST_CHECKED : platform::BST_UNCHECKED, 0);
}

// The flag is turned over first, and the new value decides the path. Switching on can still fail,
// by a motion script, by the excluded kind or by Cancel in the edit dialog; each of these ends in
// SetCheck(index, 0), which takes back both flag and tick.
void CFadeSizeTransitionsDlg::Toggle(int index)
{
    const Kind& kind = Kinds()[static_cast<size_t>(index)];
    m_bFlags[index] = !m_bFlags[index];
    if (!m_bFlags[index]) {
        // Off: the first transition of the kind goes; added frames stay.
        for (int i = 0; i < m_pShape->GetTransitionCount(); ++i)
            if (CEffect* t = m_pShape->GetTransitionAt(i); t && (t->*kind.is)()) {
                m_pShape->RemoveTransitionAt(i);
                break;
            }
        SetCheck(index, 0);
        UpdateDialogControls(this, false);
        return;
    }
    bool refused = false;
    if (m_pShape->GetMotionScriptEffectCount() > 0) {
        platform::AfxMessageBox(platform::LoadString(IDS_NOT_WITH_MOTION_SCRIPTS), platform::MB_OK);
        refused = true;
    } else if (kind.refused) {
        for (int i = 0; i < m_pShape->GetTransitionCount() && !refused; ++i)
            if (const CEffect* t = m_pShape->GetTransitionAt(i); t && (t->*kind.refused)())
                refused = true;
        if (refused)
            platform::AfxMessageBox(platform::LoadString(IDS_NOT_WITH_SIZE_TRANSITION), platform::MB_OK);
    }
    if (!refused && AddNewTransition(kind.make())) {
        SetCheck(index, 1);
        UpdateDialogControls(this, false);
        return;
    }
    SetCheck(index, 0);
    UpdateDialogControls(this, false);
}

bool CFadeSizeTransitionsDlg::AddNewTransition(CEffect* transition)
{
    // Holds the new transition until the shape takes it, so cancelling the edit dialog deletes it.
    std::unique_ptr<CEffect> owned(transition);
    if (!EditTransition(*transition, 1, this))
        return false;
    const bool fades = transition->IsFadeIn() || transition->IsFadeOut();
    // Before the new one is added.
    const int used = fades ? m_pShape->GetFadeFramesNeeded() : m_pShape->GetExpandShrinkFramesNeeded();
    // Ownership goes to the shape here. The plain pointer is still used below, which relies on the
    // shape keeping the object alive.
    m_pShape->AddTransition(owned.release());
    if (!m_pDoc)
        return true;
    int count = 0, first = -1, last = -1;
    m_pDoc->FindShapeFrameRange(m_pShape, count, first, last);
    const int available = std::max(0, count - used);
    // An object with a count of 10 and 4 frames used has 6 available; a new transition over 8 then
    // needs 8 - 6 + 1 = 3 more. The added 1 leaves one key frame beyond the transitions
    // themselves. A result of 0 or less makes the call do nothing.
    ExtendShapeForEffect(*m_pDoc, m_pFrameState, *m_pShape, transition->GetKeyFrameCount() - available + 1,
                         transition->GetAddFramesIfNeeded());
    UpdateEffectFrameIndexes();
    m_pDoc->SetModifiedFlag(1);
    return true;
}

void CFadeSizeTransitionsDlg::UpdateEffectFrameIndexes()
{
    // The stage shows the current frame's step of each transition.
    if (m_pDoc)
        m_pDoc->CurrentMovie().NumberAppearances(m_pFrameState ? m_pFrameState->m_CurrentFrame : 0, 0);
}

// Edits the first transition of the kind in place. A larger count set here does not lengthen the
// object; that is done in AddNewTransition alone.
void CFadeSizeTransitionsDlg::EditKind(int index)
{
    const Kind& kind = Kinds()[static_cast<size_t>(index)];
    for (int i = 0; i < m_pShape->GetTransitionCount(); ++i)
        if (CEffect* t = m_pShape->GetTransitionAt(i); t && (t->*kind.is)()) {
            if (EditTransition(*t, 0, this))
                UpdateEffectFrameIndexes();
            return;
        }
}

bool CFadeSizeTransitionsDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const int id = platform::LOWORD(wParam);
    for (int k = 0; k < static_cast<int>(Kinds().size()); ++k) {
        const Kind& kind = Kinds()[static_cast<size_t>(k)];
        if (id == kind.check && platform::HIWORD(wParam) == platform::BN_CLICKED) {
            Toggle(k);
            return true;
        }
        // The edit button of a kind that is off is swallowed without opening anything.
        if (id == kind.edit) {
            if (m_bFlags[k])
                EditKind(k);
            return true;
        }
    }
    if (id == IDC_FS_HELP) {
        ui::UiHost().ShowContextHelp(IDS_FADE_SIZE_HELP);
        return true;
    }
    return ui::CDialog::OnCommand(wParam, lParam);
}

bool CFadeSizeTransitionsDlg::PreTranslateMessage(platform::MSG* msg)
{
    // The tooltip control learns of mouse moves over the buttons just through the messages passed
    // to it here.
    m_toolTip.RelayEvent(msg);
    return ui::CDialog::PreTranslateMessage(msg);
}

void CFadeSizeTransitionsDlg::OnOK()
{
    m_savedTransitions.clear();
    // Removing and editing do not mark the document themselves, so OK does it for them.
    if (m_pDoc)
        m_pDoc->SetModifiedFlag(1);
    EndDialog(platform::IDOK);
}

void CFadeSizeTransitionsDlg::OnCancel()
{
    // The present transitions must go before the clones are added, or the shape would hold both
    // sets. Each release hands a clone to the shape, and key frames added meanwhile stay.
    m_pShape->DeleteTransitions();
    for (auto& saved : m_savedTransitions)
        m_pShape->AddTransition(saved.release());
    m_savedTransitions.clear();
    EndDialog(platform::IDCANCEL);
}
