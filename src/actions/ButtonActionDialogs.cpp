#include "actions/ButtonActionDialogs.h"

#include "actiondialogs.h"
#include "model/DocumentHost.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "buttonactions.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "ui/DataChecks.h"

namespace actions {

CAddGetUrlBtn::CAddGetUrlBtn(ui::CWnd* parent) : CDialog(IDD_ADD_GET_URL_BTN, parent) {}

void CAddGetUrlBtn::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Control(dx, IDC_ADD_URL_BUTTONS, m_cboButtons);
}

bool CAddGetUrlBtn::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Every button definition in the movie's order; two of one name are two entries.
    if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
        for (int i = 0; i < movie->GetShapeParentCount(); ++i)
            if (CShapeParent* shape = movie->GetShapeParent(i); shape && shape->IsButton()) {
                std::string name;
                shape->GetName(name);
                const int entry = m_cboButtons.AddString(name);
                m_cboButtons.SendMessage(platform::CB_SETITEMDATA, static_cast<platform::WPARAM>(entry),
                                         static_cast<platform::LPARAM>(m_Buttons.size()));
                m_Buttons.push_back(shape);
            }
    return true;
}

void CAddGetUrlBtn::OnOK()
{
    if (!UpdateData(true))
        return;
    const int sel = m_cboButtons.GetCurSel();
    if (sel >= 0) {
        const auto index = static_cast<std::size_t>(m_cboButtons.SendMessage(platform::CB_GETITEMDATA, static_cast<platform::WPARAM>(sel)));
        if (index < m_Buttons.size())
            m_pChosenButton = m_Buttons[index];
    }
    EndDialog(ui::IDOK);
}


namespace {

struct EventBox {
    int id;
    int MouseEvents::*flag;
    int CMouseEventFlags::*member;
    int tip;  // 0: none
};

const EventBox kEventBoxes[] = {
    {IDC_EVENT_DOUBLE_CLICK, &MouseEvents::doubleClick, &CMouseEventFlags::m_bDoubleClick, 6150},
    {IDC_EVENT_PRESS, &MouseEvents::press, &CMouseEventFlags::m_bPress, 4265},
    {IDC_EVENT_RELEASE, &MouseEvents::release, &CMouseEventFlags::m_bRelease, 4259},
    {IDC_EVENT_RELEASE_OUTSIDE, &MouseEvents::releaseOutside, &CMouseEventFlags::m_bReleaseOutside, 4260},
    {IDC_EVENT_ROLL_OVER, &MouseEvents::rollOver, &CMouseEventFlags::m_bRollOver, 4261},
    {IDC_EVENT_ROLL_OUT, &MouseEvents::rollOut, &CMouseEventFlags::m_bRollOut, 4262},
    {IDC_EVENT_DRAG_OVER, &MouseEvents::dragOver, &CMouseEventFlags::m_bDragOver, 4263},
    {IDC_EVENT_DRAG_OUT, &MouseEvents::dragOut, &CMouseEventFlags::m_bDragOut, 0},
};

}  // namespace

CMouseEventFlags::CMouseEventFlags(const MouseEvents& events, bool doubleClick) : m_bHasDoubleClick(doubleClick)
{
    for (const EventBox& box : kEventBoxes)
        this->*box.member = events.*box.flag;
}

MouseEvents CMouseEventFlags::GetEvents(const MouseEvents& before) const
{
    MouseEvents events = before;
    for (const EventBox& box : kEventBoxes)
        if (m_bHasDoubleClick || box.id != IDC_EVENT_DOUBLE_CLICK)
            events.*box.flag = this->*box.member;
    return events;
}

void CMouseEventFlags::ExchangeEvents(ui::CDataExchange* dx)
{
    for (const EventBox& box : kEventBoxes)
        if (m_bHasDoubleClick || box.id != IDC_EVENT_DOUBLE_CLICK)
            ui::DDX_Check(dx, box.id, this->*box.member);
}

void CMouseEventFlags::AddEventTips(ui::CWnd& dialog, ui::CToolTipCtrl& tips)
{
    for (const EventBox& box : kEventBoxes)
        if (box.tip && platform::GetDlgItem(dialog.m_hWnd, box.id))
            tips.AddTool(dialog.GetDlgItem(box.id), platform::LoadString(box.tip));
}

// ---- events only, tell target, e-mail, JavaScript

CBtnMouseEvents::CBtnMouseEvents(platform::UINT templateId, std::string caption, const MouseEvents& events)
    : CDialog(templateId, nullptr), CMouseEventFlags(events, templateId != IDD_BTN_TELL_TARGET),
      m_strCaption(std::move(caption))
{
}

void CBtnMouseEvents::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExchangeEvents(dx);
}

bool CBtnMouseEvents::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_strCaption.empty())
        platform::SetWindowText(m_hWnd, m_strCaption);
    if (m_toolTip.Create(this)) {
        AddEventTips(*this, m_toolTip);
        m_toolTip.Activate(true);
    }
    return true;
}

bool CBtnMouseEvents::PreTranslateMessage(platform::MSG* msg)
{
    m_toolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

CBtnTellTarget::CBtnTellTarget(std::string caption, std::string target, const MouseEvents& events)
    : CBtnMouseEvents(IDD_BTN_TELL_TARGET, std::move(caption), events), m_strTarget(std::move(target))
{
}

void CBtnTellTarget::DoDataExchange(ui::CDataExchange* dx)
{
    CBtnMouseEvents::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_BTN_TARGET, m_strTarget);
}

CBtnEmailDlg::CBtnEmailDlg(platform::UINT templateId, std::string mailTo, std::string subject,
                           const MouseEvents& events)
    : CBtnMouseEvents(templateId, "", events), m_strMailTo(std::move(mailTo)), m_strSubject(std::move(subject))
{
}

void CBtnEmailDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CBtnMouseEvents::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_BTN_TARGET, m_strMailTo);
    ui::DDX_Text(dx, IDC_BTN_SUBJECT, m_strSubject);
}

CBtnJavascriptDlg::CBtnJavascriptDlg(platform::UINT templateId, std::string code, const MouseEvents& events)
    : CBtnMouseEvents(templateId, "", events), m_strCode(std::move(code))
{
}

void CBtnJavascriptDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CBtnMouseEvents::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_ACTION_COMMAND, m_strCode);
}

bool CBtnJavascriptDlg::OnInitDialog()
{
    // A new action starts from the prefix the player answers to.
    if (m_strCode.empty())
        m_strCode = "Javascript:";
    CBtnMouseEvents::OnInitDialog();
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_ACTION_COMMAND), platform::EM_LIMITTEXT, 10000);
    return true;
}

// ---- go to frame

bool CBtnGoToFrameDlg::OnInitDialog()
{
    // Placed a little left of where it would open.
    const platform::POINT corner = platform::ClientToScreen(m_hWnd, {0, 0});
    SetWindowPos(nullptr, corner.x - 60, corner.y, 0, 0, platform::SWP_NOSIZE | platform::SWP_NOZORDER);
    return TButtonForm<CGoToFrameDlg>::OnInitDialog();
}

}  // namespace actions
