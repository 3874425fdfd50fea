// The task choosers of "Simple Task Assistant...": one radio button per
// task; after OK the chosen index, -1 when none was chosen.
#pragma once

#include "ui/Wnd.h"

class CSimpleTasksDlg : public ui::CDialog {
public:
    explicit CSimpleTasksDlg(ui::CWnd* parent = nullptr);
    int m_nTask = -1;

protected:
    CSimpleTasksDlg(platform::UINT templateId, int taskCount, ui::CWnd* parent);
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    int m_nTaskCount;
};

// The Html5 jQuery Mobile style's shorter list.
class CSimpleTasksJQuery : public CSimpleTasksDlg {
public:
    explicit CSimpleTasksJQuery(ui::CWnd* parent = nullptr);
};
