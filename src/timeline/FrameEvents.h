// The "Frame Actions and Sound" dialog: the ordered actions of the current
// key frame, with add (a menu of the action kinds of the interface style),
// edit, delete, up and down, and its sound. Modal; the caller reads
// Changed() afterwards.
#pragma once

#include <functional>
#include <vector>

#include "ui/controls/ButtonST.h"
#include "ui/dialogs/StackedDialog.h"

class CAction;
class CShapeParent;
class CVKeyFrame;
class CFrameSoundPage;
class CZevDoc;

// What the dialog needs of the main window.
struct FrameEventsContext {
    CZevDoc* doc = nullptr;
    CVKeyFrame* keyFrame = nullptr;
    // The interface style's command id (the "nSkillLevel" setting).
    int style = 0;
    // The key frame's index in the current movie.
    int keyFrameIndex = 0;
    // The score's action rows are rebuilt.
    std::function<void()> refreshScore;
    // Set when a button's actions and sounds are edited in place of the key frame's.
    CShapeParent* button = nullptr;
    // The button's actions in their own dialog rather than a page of the
    // actions and sounds one: no jQuery page action there.
    bool buttonDialog = false;
};

// The action a menu command of the add button makes; null for a command
// that names no action kind this program can add without parameters.
CAction* CreateFrameAction(unsigned command, int style = 0);
// Whether the add menu offers the frame action of `command`: a kind this
// program makes, and for the dynamic-text kinds a text field to write to.
bool OffersFrameAction(unsigned command, int style, const CZevDoc* doc);
// The same for a button: the kinds that run on its mouse events; the
// dynamic-text loader is the HTML5 text-area one in the HTML5 styles.
CAction* CreateButtonAction(unsigned command, int style = 0);
// Whether a button's add menu offers `command`: the dynamic-text kinds
// need a text field; the jQuery page action only on the page.
bool OffersButtonAction(unsigned command, const CZevDoc* doc, bool buttonDialog);

// The add button's menu of an interface style: command ids (0 for a
// separator) and texts.
struct FrameActionMenuEntry {
    unsigned id;
    const char* text;
};
std::vector<FrameActionMenuEntry> FrameActionMenu(int style, bool as3);
// The score's actions and sounds page's add menu: its own short list, the
// sound entries among the actions (command 1150 starts a sound).
std::vector<FrameActionMenuEntry> ScorePageEventMenu(int style, bool as3);
// The same for a button's actions; "Tell Target > ..." entries form a submenu.
std::vector<FrameActionMenuEntry> ButtonActionMenu(int style, bool as3);

// After `action` was added to the context's key frame: the warnings of a
// stop that comes too early for the movie to hold it.
void WarnOfEarlyStop(const FrameEventsContext& context, const CAction& action);
// Its two halves: a stop less than six frames in (the HTML5 style's), and
// a stop among the first key frame's actions.
void WarnOfStopTooSoon(const FrameEventsContext& context, const CAction& action);
void WarnOfStopInFirstFrame(const FrameEventsContext& context);

class CFrameActionsPage : public TStackedPage {
public:
    explicit CFrameActionsPage(FrameEventsContext& context, ui::CWnd* parent = nullptr);
    ~CFrameActionsPage() override;
    void FillActionList();
    // Adds the action (the page takes it) at the end of the key frame's list.
    void AddNewAction(CAction* action);
    bool Changed() const { return m_bChanged; }
    int GetSelection() const { return m_nSelection; }

    void OnAddAction();
    // Edits the selected action's parameters; `askHasParameters` leaves a
    // kind without parameters alone (the edit button, not a double click).
    void OnEditAction(bool askHasParameters = true);
    void OnDeleteAction();
    void OnMoveActionUp();
    void OnMoveActionDown();

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    // Escape in the page closes the dialog around it.
    void OnCancel() override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    // The action list edited: the button's when there is one, else the key frame's.
    int ActionCount() const;
    CAction* ActionAt(int index) const;
    bool AppendAction(CAction* action);
    void RemoveAction(int index);
    void SwapActions(int i, int j);
    CAction* CreateAction(unsigned command) const;
    void AfterChange(bool refreshScore);
    void UpdateButtons();

    FrameEventsContext& m_Context;
    int m_nSelection = -1;
    bool m_bChanged = false;
    // The five buttons show pictures: their words do not fit them.
    ui::CButtonST m_AddButton, m_EditButton, m_DeleteButton, m_UpButton, m_DownButton;
    ui::CToolTipCtrl m_ToolTips;
    // A button's rows are drawn in the application's list font.
    ui::CFont m_ListFont;
    platform::HBITMAP m_hStrip = nullptr, m_hDisabledStrip = nullptr;
};

class CFrameEvents : public TStackedDialog {
public:
    explicit CFrameEvents(FrameEventsContext context, ui::CWnd* parent = nullptr);
    bool Changed() const { return m_bChanged; }
    // Opens on the Sound page in place of Actions.
    void ShowSoundPageFirst() { m_bSoundFirst = true; }
    CFrameActionsPage* GetActionsPage() const { return m_pActionsPage; }
    CFrameSoundPage* GetSoundPage() const { return m_pSoundPage; }

protected:
    bool OnInitDialog() override;
    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT, bool) override {}
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnCancel() override;

private:
    FrameEventsContext m_Context;
    CFrameActionsPage* m_pActionsPage = nullptr;
    CFrameSoundPage* m_pSoundPage = nullptr;
    bool m_bChanged = false;
    bool m_bSoundFirst = false;
};
