// The "Button Actions and Sounds" dialog: one button's actions (run on its
// mouse events) and the sounds of its over and down states, each on a page
// chosen from the list at the left. Actions change the button at once; the
// sounds and their loop counts reach it when the dialog closes, whichever
// way. Modal; the caller reads Changed() afterwards.
#pragma once

#include <vector>

#include "timeline/FrameEvents.h"

class CButtonSoundPage;
class COverSoundPage;
class CDownSoundPage;

// The actions page of a button: the frame actions page on the button's list.
class CButtonActionsPage : public CFrameActionsPage {
public:
    using CFrameActionsPage::CFrameActionsPage;
    bool Modified() const { return Changed(); }
};

class CButtonEvents : public TStackedDialog {
public:
    // `context.button` is the button edited.
    explicit CButtonEvents(FrameEventsContext context, ui::CWnd* parent = nullptr);
    bool Changed() const { return m_bChanged; }
    // The page list's row: 0 Actions, 1 Over Sound, 2 Down Sound.
    void ShowRow(int row);
    CButtonActionsPage* GetActionsPage() const { return m_pActionsPage; }
    COverSoundPage* GetOverSoundPage() const { return m_pOverSoundPage; }
    CDownSoundPage* GetDownSoundPage() const { return m_pDownSoundPage; }

protected:
    bool OnInitDialog() override;
    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT, bool) override {}
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnCancel() override;

private:
    void AddRow(platform::UINT pageId, const char* name);

    FrameEventsContext m_Context;
    CButtonActionsPage* m_pActionsPage = nullptr;
    COverSoundPage* m_pOverSoundPage = nullptr;
    CDownSoundPage* m_pDownSoundPage = nullptr;
    std::vector<platform::UINT> m_pageIds;
    bool m_bChanged = false;
};

// "Button Actions" of a jQuery Mobile button: the actions page alone.
class CJQueryButtonEvents : public TStackedDialog {
public:
    explicit CJQueryButtonEvents(FrameEventsContext context, ui::CWnd* parent = nullptr);
    bool Changed() const { return m_bChanged; }
    CButtonActionsPage* GetActionsPage() const { return m_pActionsPage; }

protected:
    bool OnInitDialog() override;
    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT, bool) override {}
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnCancel() override;

private:
    FrameEventsContext m_Context;
    CButtonActionsPage* m_pActionsPage = nullptr;
    bool m_bChanged = false;
};
