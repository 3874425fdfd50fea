// The button kinds' parameter dialogs: each is the frame kind's dialog on a
// template of its own with the mouse events that run the action. Made with
// copies of an action's fields; the members hold the user's values after OK.
#pragma once

#include <string>
#include <vector>

#include "actions/FrameActionDialogs.h"
#include "actions/GoToFrameDlg.h"
#include "model/action/ActionDialogs.h"

class CShapeParent;

namespace actions {

// Asks which button of the current movie a new get-URL action goes to; it
// changes nothing itself. After OK `m_pChosenButton` is the definition
// chosen, or null when no entry was.
class CAddGetUrlBtn : public ui::CDialog {
public:
    explicit CAddGetUrlBtn(ui::CWnd* parent = nullptr);
    ui::CComboBox m_cboButtons;
    CShapeParent* m_pChosenButton = nullptr;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    std::vector<CShapeParent*> m_Buttons;
};

// The event check boxes: the flags under the action's names, exchanged
// with the boxes (hidden ones too, so they give back what they were given).
class CMouseEventFlags {
public:
    explicit CMouseEventFlags(const MouseEvents& events, bool doubleClick = true);
    MouseEvents GetEvents(const MouseEvents& before) const;
    int m_bDoubleClick, m_bPress, m_bRelease, m_bReleaseOutside, m_bRollOver, m_bRollOut, m_bDragOver, m_bDragOut;

protected:
    void ExchangeEvents(ui::CDataExchange* dx);
    void AddEventTips(ui::CWnd& dialog, ui::CToolTipCtrl& tips);

private:
    bool m_bHasDoubleClick;
};

// Mouse events only, under the action's name.
class CBtnMouseEvents : public ui::CDialog, public CMouseEventFlags {
public:
    CBtnMouseEvents(platform::UINT templateId, std::string caption, const MouseEvents& events);
    std::string m_strCaption;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    ui::CToolTipCtrl m_toolTip;
};

// The path of the movie clip told; no double click.
class CBtnTellTarget : public CBtnMouseEvents {
public:
    CBtnTellTarget(std::string caption, std::string target, const MouseEvents& events);
    std::string m_strTarget;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

class CBtnEmailDlg : public CBtnMouseEvents {
public:
    CBtnEmailDlg(platform::UINT templateId, std::string mailTo, std::string subject, const MouseEvents& events);
    std::string m_strMailTo;
    std::string m_strSubject;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

class CBtnJavascriptDlg : public CBtnMouseEvents {
public:
    CBtnJavascriptDlg(platform::UINT templateId, std::string code, const MouseEvents& events);
    std::string m_strCode;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
};

// The frame kinds' dialogs with the events added: the template chosen by
// the caller, the event boxes exchanged after the dialog's own fields.
template <class Frame>
class TButtonForm : public Frame, public CMouseEventFlags {
public:
    template <class... Args>
    TButtonForm(const MouseEvents& events, bool doubleClick, Args&&... args)
        : Frame(std::forward<Args>(args)...), CMouseEventFlags(events, doubleClick)
    {
    }

protected:
    void DoDataExchange(ui::CDataExchange* dx) override
    {
        Frame::DoDataExchange(dx);
        if (!dx->m_bFailed)
            ExchangeEvents(dx);
    }
    bool OnInitDialog() override
    {
        Frame::OnInitDialog();
        if (m_EventTips.Create(this)) {
            AddEventTips(*this, m_EventTips);
            m_EventTips.Activate(true);
        }
        return true;
    }
    bool PreTranslateMessage(platform::MSG* msg) override
    {
        m_EventTips.RelayEvent(msg);
        return Frame::PreTranslateMessage(msg);
    }
    ui::CToolTipCtrl m_EventTips;
};

// Each kind a class of its own, named as the button action it edits.
class CBtnFSCommandDlg : public TButtonForm<CFSCommandDlg> {
public:
    using TButtonForm<CFSCommandDlg>::TButtonForm;
};
class CBtnGetURLDlg : public TButtonForm<CGetURLDlg> {
public:
    using TButtonForm<CGetURLDlg>::TButtonForm;
};
class CBtnLoadMovieDlg : public TButtonForm<CLoadMovieDlg> {
public:
    using TButtonForm<CLoadMovieDlg>::TButtonForm;
};
class CBtnLoadVariablesDlg : public TButtonForm<CLoadVariablesDlg> {
public:
    using TButtonForm<CLoadVariablesDlg>::TButtonForm;
};
class CBtnSendVariablesDlg : public TButtonForm<CSendVariablesDlg> {
public:
    using TButtonForm<CSendVariablesDlg>::TButtonForm;
};
class CBtnSetDynamicTextDlg : public TButtonForm<CSetDynamicTextDlg> {
public:
    using TButtonForm<CSetDynamicTextDlg>::TButtonForm;
};
class CBtnUnloadMovieDlg : public TButtonForm<CUnloadMovieDlg> {
public:
    using TButtonForm<CUnloadMovieDlg>::TButtonForm;
};

// Opens moved a little left of where it would; the events with the target.
class CBtnGoToFrameDlg : public TButtonForm<CGoToFrameDlg> {
public:
    using TButtonForm<CGoToFrameDlg>::TButtonForm;

protected:
    bool OnInitDialog() override;
};

}  // namespace actions
