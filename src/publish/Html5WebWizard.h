// "Integrate with Web Page Editor...": the HTML editor, the animation's name
// and script folder, the head and body code to paste, and a folder with
// every file the animation needs on the server.
#pragma once

#include <string>
#include <vector>

#include "ui/dialogs/HyperlinkStatic.h"
#include "ui/dialogs/StackedDialog.h"

class CZevDoc;

namespace publish {

class CAddToWebPageHtml5Wizard;

// The identifier a name gives the script and style files: its letters, and
// its digits, "-" and "_" but for its first character.
std::string AnimationIdentifier(const std::string& name);
// Said when a name gives no identifier.
inline constexpr const char* kNameNeedsLetter =
    "The name of the animation must contain a letter (A to Z), or a digit after its first character: its script and "
    "style files are named after it.";

class CAssessWebSkills5Page : public TStackedPage {
public:
    explicit CAssessWebSkills5Page(CAddToWebPageHtml5Wizard* wizard);
    void OnSetActive() override;
    // Takes the editor and gives the later pages its links and captions.
    bool Validate();

    CAddToWebPageHtml5Wizard* m_pWizard;
    int m_nWebEditor = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// A page whose help button shows the help picture and the tip "Help", and
// opens the wizard's help page.
class CHelpedHtml5Page : public TStackedPage {
public:
    CHelpedHtml5Page(platform::UINT templateId, ui::CWnd* parent);
    bool PreTranslateMessage(platform::MSG* msg) override;

protected:
    bool OnInitDialog() override;

private:
    ui::CToolTipCtrl m_HelpTip;
};

class CAddNamesHtml5Page : public CHelpedHtml5Page {
public:
    explicit CAddNamesHtml5Page(CAddToWebPageHtml5Wizard* wizard);
    void OnSetActive() override;
    // False, after the message, for a missing name or a subfolder path.
    bool CheckNext();

    CAddToWebPageHtml5Wizard* m_pWizard;
    std::string m_sAnimationName, m_sScriptSubfolder;
    int m_nLinkTextId = 0, m_nLinkUrlId = 0;
    CHyperlinkStatic m_Link;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
};

class CAddCodeHtml5Page : public CHelpedHtml5Page {
public:
    explicit CAddCodeHtml5Page(CAddToWebPageHtml5Wizard* wizard);
    void OnSetActive() override;
    void OnTimer(std::uintptr_t id) override;
    // The file names from the wizard's name, then the two pieces of code.
    void RefreshCode();

    CAddToWebPageHtml5Wizard* m_pWizard;
    std::string m_sScriptFileName, m_sStyleFileName, m_sScriptSubfolder, m_sAnimationName;
    std::string m_sHeadCode, m_sBodyCode;
    int m_nLinkTextId = 0, m_nLinkUrlId = 0, m_nHeadCaptionId = 0, m_nBodyCaptionId = 0;
    std::uintptr_t m_nRefreshTimer = 0;
    CHyperlinkStatic m_Link;

protected:
    bool OnInitDialog() override;
};

class CAddFilesHtml5Page : public CHelpedHtml5Page {
public:
    explicit CAddFilesHtml5Page(CAddToWebPageHtml5Wizard* wizard);
    void OnSetActive() override;
    // Writes everything the animation needs into `folder` and lists it.
    void WriteAnimationFiles(const std::string& folder);
    // False, after the message, while no folder was chosen.
    bool CheckFinish();

    CAddToWebPageHtml5Wizard* m_pWizard;
    std::string m_sTempFolder;
    std::vector<std::string> m_Files;  // relative to the folder, "\" between parts
    int m_nLinkTextId = 0, m_nLinkUrlId = 0, m_nLinkCaptionId = 0;
    CHyperlinkStatic m_Link;

protected:
    bool OnInitDialog() override;
};

class CAddToWebPageHtml5Wizard : public TStackedDialog {
public:
    explicit CAddToWebPageHtml5Wizard(CZevDoc& doc, ui::CWnd* parent = nullptr);
    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT pageId, bool shown) override;
    void OnBack();
    void OnNext();
    void SetNextCaption(const char* text);

    CZevDoc& m_Doc;
    CAssessWebSkills5Page* m_pSkillsPage = nullptr;
    CAddNamesHtml5Page* m_pNamesPage = nullptr;
    CAddCodeHtml5Page* m_pCodePage = nullptr;
    CAddFilesHtml5Page* m_pFilesPage = nullptr;
    int m_nWebEditor = 0;  // 0..5, 3 the editor whose pages start the script themselves
    std::string m_sScriptFileName, m_sStyleFileName, m_sScriptSubfolder, m_sAnimationName;

protected:
    bool OnInitDialog() override;
    void OnOK() override { OnNext(); }
};

}  // namespace publish
