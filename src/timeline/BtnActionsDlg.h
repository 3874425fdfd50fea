// The "Button Actions" dialog: one button's actions, added, edited, deleted
// and reordered on the actions page. Every change goes into the button at
// once; closing the dialog undoes nothing.
#pragma once

#include "timeline/FrameEvents.h"

class CBtnActionsDlg : public TStackedDialog {
public:
    // `context.button` is the button edited.
    explicit CBtnActionsDlg(FrameEventsContext context, ui::CWnd* parent = nullptr);
    CFrameActionsPage* GetActionsPage() const { return m_pActionsPage; }

protected:
    bool OnInitDialog() override;
    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT, bool) override {}
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    FrameEventsContext m_Context;
    CFrameActionsPage* m_pActionsPage = nullptr;
};
