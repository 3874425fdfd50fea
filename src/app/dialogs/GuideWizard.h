// Help > Interactive Tutorial: a modeless wizard beside the stage that walks
// a new user through a first animation. The pages never touch the document:
// on Next some post one of the main window's ordinary commands, so the user
// sees the real dialogs and tools at work.
#pragma once

#include <string>

#include "ui/Wnd.h"
#include "ui/dialogs/StackedDialog.h"

class CMainFrame;
class CGuideWizard;

// The commands the pages post to the main window.
enum GuideCommand : int {
    kGuideInsertText = 952,
    kGuideImportImage = 32979,
    kGuideMotionScript = 731,
    kGuideAddFrameMenu = 860,
    kGuideClose = 953,
    kGuideToggle = 33220,
};

class CGuidePage : public TStackedPage {
public:
    CGuidePage(platform::UINT templateId, CGuideWizard* wizard) : TStackedPage(templateId), m_pWizard(wizard) {}
    // 0: the default neighbour page.
    virtual int OnWizardBack() { return 0; }
    virtual int OnWizardNext() { return 0; }
    // False keeps the sheet open.
    virtual bool OnWizardFinish() { return false; }
    void OnSetActive() override;

    CGuideWizard* m_pWizard;

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
    ui::CFont m_Font;
};

class CGuideIntroPage : public CGuidePage {
public:
    explicit CGuideIntroPage(CGuideWizard* wizard);
    int OnWizardNext() override;
    int m_nChoice = 0;  // 0 text, 1 image

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
};

class CGuideIntroAfter : public CGuidePage {
public:
    explicit CGuideIntroAfter(CGuideWizard* wizard);
};

class CGuideAddObjectPage : public CGuidePage {
public:
    explicit CGuideAddObjectPage(CGuideWizard* wizard);
};

class CGuideEffectPage : public CGuidePage {
public:
    explicit CGuideEffectPage(CGuideWizard* wizard);
    // The motion-script dialog for the first selected record that may be
    // arranged; nothing without one.
    int OnWizardNext() override;
};

class CGuideEffectAfterPage : public CGuidePage {
public:
    explicit CGuideEffectAfterPage(CGuideWizard* wizard);
};

class CGuideAddFramePage : public CGuidePage {
public:
    explicit CGuideAddFramePage(CGuideWizard* wizard);
    int OnWizardNext() override;
};

class CGuideAfterAddFramePage : public CGuidePage {
public:
    explicit CGuideAfterAddFramePage(CGuideWizard* wizard);
};

class CGuideFinish : public CGuidePage {
public:
    explicit CGuideFinish(CGuideWizard* wizard);
    bool OnWizardFinish() override;
};

class CGuideWizard : public TStackedDialog {
public:
    enum Buttons : int { kBack = 1, kNext = 2, kFinish = 4 };

    // The main window hands in an empty caption, no parent and page 0.
    CGuideWizard(CMainFrame* mainWnd, const std::string& caption, ui::CWnd* parent, int firstPage);
    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT pageId, bool shown) override;
    void SetWizardButtons(int buttons);
    void OnWizardBack();
    void OnWizardNext();
    void OnWizardFinish();
    // Posted: the main window acts once the page's handler has returned.
    void PostToMain(int command) const;

    CMainFrame* m_pMainWnd;
    CGuideIntroPage* m_pIntro = nullptr;
    CGuideIntroAfter* m_pIntroAfter = nullptr;
    CGuideAddObjectPage* m_pAddObject = nullptr;
    CGuideEffectPage* m_pEffect = nullptr;
    CGuideEffectAfterPage* m_pEffectAfter = nullptr;
    CGuideAddFramePage* m_pAddFrame = nullptr;
    CGuideAfterAddFramePage* m_pAfterAddFrame = nullptr;
    CGuideFinish* m_pFinish = nullptr;

protected:
    bool OnInitDialog() override;
    // Cancel, Escape and the close box leave the closing to the main window.
    void OnCancel() override { PostToMain(kGuideClose); }
    void OnOK() override;
    void PostNcDestroy() override;

private:
    CGuidePage* ActiveGuidePage() const;
    void MoveBy(int step);
    std::string m_strCaption;
    int m_nFirstPage;
};
