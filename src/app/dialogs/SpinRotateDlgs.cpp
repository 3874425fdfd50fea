/*
 * Runs the dialogs that switch an object's rotation and spin on or off and set their values. The
 * outer dialog works directly on the shape: each tick, untick or edit changes the shape's effect
 * list at once, and clones taken at opening are what Cancel puts back. EditSpinRotate stands
 * between an effect and its small dialog, copying values in, running it modally and writing them
 * back only after OK. The rotation dialog extends the spin dialog, sharing its direction, its
 * degrees and the list of arrow steppers. A new effect also goes through a frame count that can
 * lengthen the shape before appearances are renumbered.
 */
#include "app/dialogs/SpinRotateDlgs.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/MainFrame.h"
#include "app/dialogs/TransitionDlgs.h"
#include "document/ZevDoc.h"
#include "effectdialogs.h"
#include "model/MainFrameState.h"
#include "model/effect/SimpleTransforms.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/Window.h"
#include "ui/ButtonGlyphs.h"
#include "resource.h"
#include "ui/DataChecks.h"
#include "ui/UiHost.h"
#include "valuedialogs.h"

namespace {

// The arrows sit mid-range so that they step on at either end of the
// value's range; the value itself is checked at OK.
constexpr int kArrowMiddle = 500;

bool IsBoxChecked(platform::HWND dialog, int id)
{
    return platform::SendMessage(platform::GetDlgItem(dialog, id), platform::BM_GETCHECK, 0, 0) ==
           platform::BST_CHECKED;
}

void SetBoxCheck(platform::HWND dialog, int id, int on)
{
    platform::SendMessage(platform::GetDlgItem(dialog, id), platform::BM_SETCHECK,
                          on ? platform::BST_CHECKED : platform::BST_UNCHECKED, 0);
}

}  // namespace

CSpinEffectDlg::CSpinEffectDlg(int direction, int degrees, ui::CWnd* parent)
    : ui::CDialog(IDD_SPIN_EFFECT, parent), m_nDirection(direction), m_nDegrees(degrees)
{
}

// Ties one pair of arrows to its number field and to the member holding the value. The pointer is
// kept in m_Steppers for as long as the dialog lives, so it must point at something that lives as
// long, as the dialog's own members do.
void CSpinEffectDlg::AttachStepper(int spin, int edit, int* value)
{
    const platform::HWND arrows = platform::GetDlgItem(m_hWnd, spin);
    // The range goes in before the position, because an up-down control clamps a position to the
    // range it has at that moment.
    platform::SendMessage(arrows, platform::UDM_SETRANGE32, 0, 2 * kArrowMiddle);
    platform::SendMessage(arrows, platform::UDM_SETBUDDY,
                          reinterpret_cast<platform::WPARAM>(platform::GetDlgItem(m_hWnd, edit)), 0);
    platform::SendMessage(arrows, platform::UDM_SETPOS32, 0, kArrowMiddle);
    m_Steppers.push_back({spin, edit, value, kArrowMiddle});
}

bool CSpinEffectDlg::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    AttachStepper(IDC_EFFECT_DEGREES_SPIN, IDC_EFFECT_DEGREES, &m_nDegrees);
    return true;
}

// Only the second direction button is read when saving, so anything but a tick there gives
// direction 0. When loading, a direction other than 0 or 1 leaves both buttons clear.
void CSpinEffectDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::CDialog::DoDataExchange(dx);
    if (dx->m_bSaveAndValidate) {
        m_nDirection = IsBoxChecked(m_hWnd, IDC_EFFECT_DIRECTION_1) ? 1 : 0;
    } else {
        SetBoxCheck(m_hWnd, IDC_EFFECT_DIRECTION_0, m_nDirection == 0);
        SetBoxCheck(m_hWnd, IDC_EFFECT_DIRECTION_1, m_nDirection == 1);
    }
    ui::DDX_Text(dx, IDC_EFFECT_DEGREES, m_nDegrees);
    ui::DDV_MinMaxInt(dx, m_nDegrees, 1, 180);
}

// Turns a move of the arrows into a change of one in the field's number. The arrows' own position
// serves only to tell up from down; the number comes from the text in the field, so a typed 45
// steps to 46 or 44 whatever was stored before.
bool CSpinEffectDlg::Step(platform::HWND from)
{
    for (Stepper& stepper : m_Steppers) {
        const platform::HWND arrows = platform::GetDlgItem(m_hWnd, stepper.spin);
        // A scroll message that comes from no control carries a null handle. Without the null test
        // it would match a stepper whose arrows do not exist.
        if (!arrows || from != arrows)
            continue;
        const int position = static_cast<int>(platform::SendMessage(arrows, platform::UDM_GETPOS32, 0, 0));
        // With the arrows resting at 500, a reading of 501 gives +1 and a reading of 499 gives -1.
        const int step = position > stepper.position ? 1 : -1;
        const platform::HWND edit = platform::GetDlgItem(m_hWnd, stepper.edit);
        *stepper.value = LeadingNumber(platform::GetWindowText(edit)) + step;
        // The control and the remembered position go back to the middle together; if only one did,
        // the next comparison would give the wrong direction.
        platform::SendMessage(arrows, platform::UDM_SETPOS32, 0, kArrowMiddle);
        stepper.position = kArrowMiddle;
        // Setting an edit's text sends EN_CHANGE before the call returns. The flag keeps
        // WindowProc from reading the degrees back from the field during that write. The rotation
        // dialog's count fields do not look at it, so a stepped count still passes through
        // CountTyped.
        m_bWriting = true;
        platform::SetWindowText(edit, std::to_string(*stepper.value));
        m_bWriting = false;
        return true;
    }
    return false;
}

platform::LRESULT CSpinEffectDlg::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam)
{
    // For WM_VSCROLL, lParam is the handle of the control that scrolled. Scrolls from anything but
    // a known pair of arrows go on to the base class.
    if (message == platform::WM_VSCROLL && Step(reinterpret_cast<platform::HWND>(lParam)))
        return 0;
    // Keeps m_nDegrees in step with typing, without a range check. The message is not consumed and
    // still reaches the base class below.
    if (message == platform::WM_COMMAND && platform::LOWORD(wParam) == IDC_EFFECT_DEGREES &&
        platform::HIWORD(wParam) == platform::EN_CHANGE && !m_bWriting && m_hWnd)
        m_nDegrees = LeadingNumber(platform::GetWindowText(platform::GetDlgItem(m_hWnd, IDC_EFFECT_DEGREES)));
    return ui::CDialog::WindowProc(message, wParam, lParam);
}

// All the values are plain ints, so swapped arguments compile silently: the three flags come
// first, in the order initial, final, all, and then the two counts.
CRotateEffectDlg::CRotateEffectDlg(int direction, int degrees, int initialFrames, int finalFrames, int allFrames,
                                   int initialCount, int finalCount, int addFrames, int showAddFrames,
                                   ui::CWnd* parent)
    : CSpinEffectDlg(direction, degrees, parent),
      m_bInitialFrames(initialFrames),
      m_bFinalFrames(finalFrames),
      m_bAllFrames(allFrames),
      m_nInitialFrames(initialCount),
      m_nFinalFrames(finalCount),
      m_bAddFrames(addFrames),
      m_bShowAddFrames(showAddFrames)
{
    // The base constructor has already chosen the spin template, so it is replaced here, before
    // the window is created.
    m_nIDTemplate = IDD_ROTATE_EFFECT;
}

bool CRotateEffectDlg::OnInitDialog()
{
    // The base call attaches the degrees arrows; the two counts are then added to the same list,
    // and the inherited Step serves all three.
    CSpinEffectDlg::OnInitDialog();
    AttachStepper(IDC_ROTATE_INITIAL_SPIN, IDC_ROTATE_INITIAL_COUNT, &m_nInitialFrames);
    AttachStepper(IDC_ROTATE_FINAL_SPIN, IDC_ROTATE_FINAL_COUNT, &m_nFinalFrames);
    if (!m_bShowAddFrames)
        HideAddFramesBox(m_hWnd);
    // Comes last so that the count fields start out enabled or disabled according to the flags.
    ShowFrameChecks();
    return true;
}

// Both counts are held to 1 to 999 on saving, even when the box beside them is off and the field
// is disabled.
void CRotateEffectDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CSpinEffectDlg::DoDataExchange(dx);
    ui::DDX_Check(dx, IDC_ROTATE_ALL, m_bAllFrames);
    ui::DDX_Check(dx, IDC_ROTATE_INITIAL, m_bInitialFrames);
    ui::DDX_Check(dx, IDC_ROTATE_FINAL, m_bFinalFrames);
    ui::DDX_Text(dx, IDC_ROTATE_INITIAL_COUNT, m_nInitialFrames);
    ui::DDV_MinMaxInt(dx, m_nInitialFrames, 1, 999);
    ui::DDX_Text(dx, IDC_ROTATE_FINAL_COUNT, m_nFinalFrames);
    ui::DDV_MinMaxInt(dx, m_nFinalFrames, 1, 999);
    ui::DDX_Check(dx, IDC_TRANSITION_ADD_FRAMES, m_bAddFrames);
}

// The members are the truth and the boxes are drawn from them, so whatever a click did to a box is
// overwritten here. A disabled count keeps its number.
void CRotateEffectDlg::ShowFrameChecks()
{
    SetBoxCheck(m_hWnd, IDC_ROTATE_ALL, m_bAllFrames);
    SetBoxCheck(m_hWnd, IDC_ROTATE_INITIAL, m_bInitialFrames);
    SetBoxCheck(m_hWnd, IDC_ROTATE_FINAL, m_bFinalFrames);
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_ROTATE_INITIAL_COUNT), m_bInitialFrames != 0);
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_ROTATE_FINAL_COUNT), m_bFinalFrames != 0);
}

// "All frames" and the two ends exclude each other; unchecking leaves the
// others as they are, so all three may end unchecked.
void CRotateEffectDlg::ToggleFrames(int id)
{
    // With both ends on, a click on "All frames" leaves only that one on. A click on "Initial
    // frames" after that turns "All frames" off and the initial end on, while the final end stays
    // off.
    if (id == IDC_ROTATE_ALL) {
        m_bAllFrames = !m_bAllFrames;
        if (m_bAllFrames)
            m_bInitialFrames = m_bFinalFrames = 0;
    } else {
        int& flag = id == IDC_ROTATE_INITIAL ? m_bInitialFrames : m_bFinalFrames;
        flag = !flag;
        if (flag)
            m_bAllFrames = 0;
    }
    ShowFrameChecks();
}

// Any id other than the initial count's is stored as the final count, so callers must pass one of
// the two.
void CRotateEffectDlg::CountTyped(int edit)
{
    (edit == IDC_ROTATE_INITIAL_COUNT ? m_nInitialFrames : m_nFinalFrames) = KeepFrameCount(m_hWnd, edit);
}

// Box clicks and count edits end here and never reach the base classes. Degrees, arrows and
// everything else are left to CSpinEffectDlg.
platform::LRESULT CRotateEffectDlg::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (message == platform::WM_COMMAND && m_hWnd) {
        const int id = platform::LOWORD(wParam);
        const int code = platform::HIWORD(wParam);
        if ((id == IDC_ROTATE_ALL || id == IDC_ROTATE_INITIAL || id == IDC_ROTATE_FINAL) &&
            code == platform::BN_CLICKED) {
            ToggleFrames(id);
            return 0;
        }
        if ((id == IDC_ROTATE_INITIAL_COUNT || id == IDC_ROTATE_FINAL_COUNT) && code == platform::EN_CHANGE) {
            CountTyped(id);
            return 0;
        }
    }
    return CSpinEffectDlg::WindowProc(message, wParam, lParam);
}

// The old values are read before the dialog opens, because after OK the effect already holds the
// new ones and could not show what changed. Cancel returns before any setter runs. OK on an
// existing effect with nothing altered, say 90 degrees left at 90, also returns false.
bool EditSpinRotate(CEffect& effect, int isNew, ui::CWnd* parent)
{
    const int direction = effect.GetDirection();
    const int degrees = effect.GetDegrees();
    if (effect.IsSpin()) {
        CSpinEffectDlg dialog(direction, degrees, parent);
        if (dialog.DoModal() != platform::IDOK)
            return false;
        effect.SetDirection(dialog.m_nDirection);
        effect.SetDegrees(dialog.m_nDegrees);
        return isNew || dialog.m_nDirection != direction || dialog.m_nDegrees != degrees;
    }
    const int initial = effect.GetInitialFramesFlag(), final = effect.GetFinalFramesFlag();
    const int all = effect.GetAllFramesFlag(), add = effect.GetAddFramesIfNeeded();
    const int initialCount = effect.GetInitialFrameCount(), finalCount = effect.GetFinalFrameCount();
    // isNew is passed as showAddFrames too, so the box for adding frames is hidden when an
    // existing rotation is edited.
    CRotateEffectDlg dialog(direction, degrees, initial, final, all, initialCount, finalCount, add, isNew, parent);
    if (dialog.DoModal() != platform::IDOK)
        return false;
    effect.SetDirection(dialog.m_nDirection);
    effect.SetDegrees(dialog.m_nDegrees);
    effect.SetInitialFramesFlag(dialog.m_bInitialFrames);
    effect.SetFinalFramesFlag(dialog.m_bFinalFrames);
    effect.SetAllFramesFlag(dialog.m_bAllFrames);
    effect.SetInitialFrameCount(dialog.m_nInitialFrames);
    effect.SetFinalFrameCount(dialog.m_nFinalFrames);
    effect.SetAddFramesIfNeeded(dialog.m_bAddFrames);
    return isNew || dialog.m_nDirection != direction || dialog.m_nDegrees != degrees ||
           dialog.m_bInitialFrames != initial || dialog.m_bFinalFrames != final || dialog.m_bAllFrames != all ||
           dialog.m_nInitialFrames != initialCount || dialog.m_nFinalFrames != finalCount ||
           dialog.m_bAddFrames != add;
}

CRotateSpinEffectsDlg::CRotateSpinEffectsDlg(CShapeParent& shape, CZevDoc* doc, CMainFrameState* frameState,
                                             ui::CWnd* parent)
    : ui::CDialog(IDD_ROTATE_SPIN, parent), m_pShape(&shape), m_pDoc(doc), m_pFrameState(frameState)
{
    // These handlers take effect when UpdateDialogControls runs, so any code that changes
    // m_bRotate or m_bSpin has to call it afterwards.
    OnUpdateId(IDC_RS_EDIT_ROTATE, [this](ui::CCmdUI* cmd) { cmd->Enable(m_bRotate != 0); });
    OnUpdateId(IDC_RS_EDIT_SPIN, [this](ui::CCmdUI* cmd) { cmd->Enable(m_bSpin != 0); });
}

// Defined here because the header only declares CEffect, and destroying the unique_ptrs in
// m_backup needs the complete type.
CRotateSpinEffectsDlg::~CRotateSpinEffectsDlg() = default;

bool CRotateSpinEffectsDlg::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    // The edit and help pictures are the main window's button strip.
    if (auto* main = dynamic_cast<CMainFrame*>(m_pParentWnd)) {
        for (auto [button, id] : {std::pair{&m_btnEditRotate, IDC_RS_EDIT_ROTATE}, {&m_btnEditSpin, IDC_RS_EDIT_SPIN}})
            if (button->SubclassDlgItem(id, this)) {
                button->SetBitmapCell(main->ButtonStrip16(false), 0, 16, 0);
                button->SetDisabledBitmapCell(main->ButtonStrip16(true), 0, 16);
            }
        if (m_btnHelp.SubclassDlgItem(IDC_RS_HELP, this))
            m_btnHelp.SetBitmapCell(main->ButtonStrip16(false), 28, 16, 0);
    } else {
        // Without the main window's strip the help button still shows a picture.
        ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_RS_HELP), ui::Glyph::Help);
    }
    if (m_toolTip.Create(this)) {
        m_toolTip.AddTool(GetDlgItem(IDC_RS_EDIT_ROTATE), platform::LoadString(IDS_EDIT_EFFECT_TIP));
        m_toolTip.AddTool(GetDlgItem(IDC_RS_EDIT_SPIN), platform::LoadString(IDS_EDIT_EFFECT_TIP));
        m_toolTip.AddTool(GetDlgItem(IDC_RS_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_toolTip.Activate(true);
    }
    // Clones every effect before the user can change one, keeping the list's order for OnCancel.
    // Several effects of one kind simply set the same box again.
    for (int i = 0; i < m_pShape->GetSpinRotateEffectCount(); ++i) {
        const CEffect* effect = m_pShape->GetSpinRotateEffectAt(i);
        if (!effect)
            continue;
        m_backup.emplace_back(effect->Clone());
        if (effect->IsRotate())
            SetCheck(true, 1);
        else if (effect->IsSpin())
            SetCheck(false, 1);
    }
    // Runs after the loop, since the enabling of the edit buttons depends on the flags set there.
    UpdateDialogControls(this, false);
    return true;
}

void CRotateSpinEffectsDlg::SetCheck(bool rotate, int on)
{
    (rotate ? m_bRotate : m_bSpin) = on;
    SetBoxCheck(m_hWnd, rotate ? IDC_RS_ROTATE : IDC_RS_SPIN, on);
}

// Switches one kind off by removing an effect, or on by creating one and having the user set it
// up. The box ends up ticked only if an effect was really added.
void CRotateSpinEffectsDlg::Toggle(bool rotate)
{
    int& flag = rotate ? m_bRotate : m_bSpin;
    if (flag) {
        // Off: the first effect of the kind goes; added frames stay.
        for (int i = 0; i < m_pShape->GetSpinRotateEffectCount(); ++i)
            if (CEffect* e = m_pShape->GetSpinRotateEffectAt(i); e && (rotate ? e->IsRotate() : e->IsSpin())) {
                // The search stops right after the removal, because the list being walked has just
                // changed.
                m_pShape->RemoveSpinRotateEffectAt(i);
                break;
            }
        SetCheck(rotate, 0);
        UpdateDialogControls(this, false);
        return;
    }
    // Provisional: SetCheck below settles both flag and box, taking them back to off when the user
    // cancels or motion scripts rule the effect out.
    flag = 1;
    bool added = false;
    if (m_pShape->GetMotionScriptEffectCount() > 0)
        platform::AfxMessageBox(platform::LoadString(IDS_NOT_WITH_MOTION_SCRIPTS), platform::MB_OK);
    else
        added = AddEffectWithFrames(rotate ? static_cast<CEffect*>(new CRotateEffect) : new CSpinEffect);
    SetCheck(rotate, added ? 1 : 0);
    UpdateDialogControls(this, false);
}

void CRotateSpinEffectsDlg::RenumberEffectFrames()
{
    if (m_pDoc && m_pFrameState)
        m_pDoc->CurrentMovie().NumberAppearances(m_pFrameState->m_CurrentFrame, 0);
}

// Frames beyond the span of the other effects count as spare and reduce what is asked for. With 20
// shape frames, a span of 15 and a count of 10, 5 are spare and 10 + 1 - 5 = 6 is passed on. A
// shape shorter than the span has 0 spare, not a negative number. With plenty to spare the figure
// passed is zero or below. m_pDoc must not be null here; the callers test it.
void CRotateSpinEffectsDlg::NeedFrames(int spanBefore, int count, int addFrames)
{
    int shapeFrames = 0, first = -1, last = -1;
    m_pDoc->FindShapeFrameRange(m_pShape, shapeFrames, first, last);
    const int spare = std::max(0, shapeFrames - spanBefore);
    ExtendShapeForEffect(*m_pDoc, m_pFrameState, *m_pShape, count + 1 - spare, addFrames);
}

bool CRotateSpinEffectsDlg::AddEffectWithFrames(CEffect* effect)
{
    // Takes ownership at once, so a cancelled effect is deleted on return and the caller must not
    // use its pointer again.
    std::unique_ptr<CEffect> owned(effect);
    if (!EditSpinRotate(*effect, 1, this))
        return false;
    // Each end is counted against the spans of the effects already there.
    const int initial = effect->GetInitialFramesFlag();
    const int final = effect->GetFinalFramesFlag();
    // Both ends are switched off while the effect joins the shape and are then put back one at a
    // time. The second span is therefore read with the initial end on and the final end still off,
    // so the final frames are not counted against themselves.
    effect->SetInitialFramesFlag(0);
    effect->SetFinalFramesFlag(0);
    int span = m_pShape->GetEffectFrameSpan();
    // Ownership passes to the shape here; the raw pointer goes on being used to restore the flags.
    m_pShape->AddSpinRotateEffect(owned.release());
    effect->SetInitialFramesFlag(initial);
    // Without a document the flag is still restored and only the lengthening is skipped.
    if (m_pDoc && initial)
        NeedFrames(span, effect->GetInitialFrameCount(), effect->GetAddFramesIfNeeded());
    span = m_pShape->GetEffectFrameSpan();
    effect->SetFinalFramesFlag(final);
    if (m_pDoc && final)
        NeedFrames(span, effect->GetFinalFrameCount(), effect->GetAddFramesIfNeeded());
    RenumberEffectFrames();
    return true;
}

// Opens the first effect of the kind and stops there, even if the user cancels. Appearances are
// renumbered only when a value changed. Unlike adding, editing does not lengthen the shape.
void CRotateSpinEffectsDlg::EditFirst(bool rotate)
{
    for (int i = 0; i < m_pShape->GetSpinRotateEffectCount(); ++i)
        if (CEffect* e = m_pShape->GetSpinRotateEffectAt(i); e && (rotate ? e->IsRotate() : e->IsSpin())) {
            if (EditSpinRotate(*e, 0, this))
                RenumberEffectFrames();
            return;
        }
}

bool CRotateSpinEffectsDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const int id = platform::LOWORD(wParam);
    const bool clicked = platform::HIWORD(wParam) == platform::BN_CLICKED;
    switch (id) {
    case IDC_RS_ROTATE:
        if (clicked)
            OnRotate();
        return true;
    case IDC_RS_SPIN:
        if (clicked)
            OnSpin();
        return true;
    case IDC_RS_EDIT_ROTATE:
        // The flag is tested here as well as in the button's update handler, so a command arriving
        // with no such effect does nothing.
        if (m_bRotate)
            OnEditRotate();
        return true;
    case IDC_RS_EDIT_SPIN:
        if (m_bSpin)
            OnEditSpin();
        return true;
    case IDC_RS_HELP:
        ui::UiHost().ShowContextHelp(IDS_ROTATE_SPIN_HELP);
        return true;
    default:
        return ui::CDialog::OnCommand(wParam, lParam);
    }
}

bool CRotateSpinEffectsDlg::PreTranslateMessage(platform::MSG* msg)
{
    // The tooltip sees each message before the base class, which may consume it.
    m_toolTip.RelayEvent(msg);
    return ui::CDialog::PreTranslateMessage(msg);
}

// The shape already holds every change, so accepting only drops the clones. The document is marked
// modified even when nothing was altered.
void CRotateSpinEffectsDlg::OnOK()
{
    m_backup.clear();
    if (m_pDoc)
        m_pDoc->SetModifiedFlag(1);
    EndDialog(platform::IDOK);
}

void CRotateSpinEffectsDlg::OnCancel()
{
    // Clears the whole list first, including effects added in this session; otherwise the clones
    // would join the edited effects instead of replacing them. The shape ends up owning the
    // clones, which are different objects from the effects it had at opening, so older pointers to
    // those must not be reused.
    m_pShape->DeleteSpinRotateEffects();
    for (auto& saved : m_backup)
        m_pShape->AddSpinRotateEffect(saved.release());
    m_backup.clear();
    EndDialog(platform::IDCANCEL);
}
