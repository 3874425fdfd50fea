// "Add Flash Movie to Web Page (Wizard)": the user's skills and tools decide
// the road to the movie's code, a tutorial for their editor, the pages that
// explain copying the files to the server, or the window that edits the
// user's page itself.
#pragma once

#include <string>
#include <vector>

#include "publish/AddMovieToPage.h"
#include "publish/PasteToPage.h"
#include "ui/dialogs/HyperlinkStatic.h"
#include "ui/dialogs/StackedDialog.h"

class CZevDoc;

namespace publish {

// The answers of the wizards' first pages, kept while the program runs so a
// second run offers them again.
struct WebWizardAnswers {
    int m_nWebEditorChoice = 0;
    int m_nWebFtpSkillChoice = 0;
    int m_nWebHtmlSkillChoice = 0;
};
WebWizardAnswers& RememberedWebAnswers();

class CAddToWebPageWizard;

// A page of the wizard. Back and Next answer 0 for the page before or after
// in the wizard's order, a page id for that page, or kStay.
class CWebWizardPage : public TStackedPage {
public:
    static constexpr int kStay = -1;
    CWebWizardPage(platform::UINT templateId, CAddToWebPageWizard* wizard);
    virtual int OnWizardBack() { return 0; }
    virtual int OnWizardNext() { return 0; }
    // Finish on this page; false keeps the wizard open.
    virtual bool OnWizardFinish() { return true; }

    CAddToWebPageWizard* m_pWizard;
};

class CAssessWebSkillsPage : public CWebWizardPage {
public:
    explicit CAssessWebSkillsPage(CAddToWebPageWizard* wizard);
    void OnSetActive() override;
    int OnWizardNext() override;
    bool OnWizardFinish() override;
    // The remembered answers, into the page and its radios.
    void TakeRememberedAnswers();

    int m_nHtmlSkill = 0;
    int m_nWebEditor = 0;
    int m_nFtpSkill = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// A link to a tutorial for the chosen editor.
class CGoToTutorial : public CWebWizardPage {
public:
    explicit CGoToTutorial(CAddToWebPageWizard* wizard);
    void OnSetActive() override;
    int OnWizardBack() override;
    int OnWizardNext() override;

    int m_nTutorialTextId = 0;
    int m_nTutorialUrlId = 0;
    CHyperlinkStatic m_Link;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    void ShowLink();
};

// The movie's code to paste, the panel the paste window shows.
class CAddCodePage : public CWebWizardPage, public CSwfCodePanel {
public:
    bool PreTranslateMessage(platform::MSG* msg) override;
    CAddCodePage(CAddToWebPageWizard* wizard, CZevDoc& doc);
    void OnSetActive() override;
    int OnWizardBack() override;
    int OnWizardNext() override;
    void OnTimer(std::uintptr_t id) override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    ui::CToolTipCtrl m_HelpTip;
};

class CFtpBasicsPage : public CWebWizardPage {
public:
    explicit CFtpBasicsPage(CAddToWebPageWizard* wizard);
    void OnSetActive() override;
    int OnWizardBack() override;
    int OnWizardNext() override;
};

class CFtpProgramsPage : public CWebWizardPage {
public:
    explicit CFtpProgramsPage(CAddToWebPageWizard* wizard);
    void OnSetActive() override;
    int OnWizardBack() override;
    int OnWizardNext() override;

    CHyperlinkStatic m_Links[3];

protected:
    bool OnInitDialog() override;
};

class CFtpProceduresPage : public CWebWizardPage {
public:
    explicit CFtpProceduresPage(CAddToWebPageWizard* wizard);
    void OnSetActive() override;
    int OnWizardBack() override;
};

// "Add Flash Movie to Web Page - Generic Approach": the window that edits
// the user's page, as a page of the wizard.
class CAddMovieToHTMLPage : public CWebWizardPage, public CAddMoviePanel {
public:
    bool PreTranslateMessage(platform::MSG* msg) override;
    CAddMovieToHTMLPage(CAddToWebPageWizard* wizard, CZevDoc& doc);
    void OnSetActive() override;
    int OnWizardBack() override;
    int OnWizardNext() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    ui::CToolTipCtrl m_HelpTip;
};

class CAddToWebPageWizard : public TStackedDialog {
public:
    explicit CAddToWebPageWizard(CZevDoc& doc, ui::CWnd* parent = nullptr);
    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT pageId, bool shown) override;
    // Which of Back, Next and Finish the active page offers.
    void SetWizardButtons(bool back, bool next, bool finish);
    void OnBack();
    void OnNext();
    void OnFinish();
    // The page id of the FTP page for the FTP answer.
    int FtpPageOfSkill() const;

    CZevDoc& m_Doc;
    int m_nHtmlSkill = 0;  // 0 poor to mediocre, 1 good to excellent
    int m_nWebEditor = 0;  // 0..6 in the first page's order, 6 none or other
    int m_nFtpSkill = 0;  // 0 unknown, 1 no program, 2 owns one

    CAssessWebSkillsPage* m_pAssessPage = nullptr;
    CGoToTutorial* m_pTutorialPage = nullptr;
    CAddCodePage* m_pCodePage = nullptr;
    CAddMovieToHTMLPage* m_pGenericPage = nullptr;

protected:
    bool OnInitDialog() override;
    // Enter presses Next >, not OK.
    void OnOK() override { OnNext(); }

private:
    void Go(int answer, int step);
};

}  // namespace publish
