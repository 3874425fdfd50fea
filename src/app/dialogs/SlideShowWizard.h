// The slide-show wizard: a folder of pictures turned into a slide show in
// the open document, either one slide-show component holding a slide per
// picture or a bitmap symbol per picture on key frames of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/ColorBtn.h"
#include "ui/controls/ProgressCtrlExx.h"
#include "ui/dialogs/StackedDialog.h"

class CZevDoc;
class CZevApp;
class CMainFrame;
class CWizardPropertySheet;
class CSlideShowWizardSheet;

// One picture of the list: its file name without the folder.
class CFrameItem {
public:
    explicit CFrameItem(std::string fileName) : m_sFileName(std::move(fileName)) {}
    int m_bSelected = 0;
    std::string m_sFileName;
};

// A page of a wizard sheet; Back and Next ask it first (false keeps it).
class CWizardPage : public TStackedPage {
public:
    CWizardPage(platform::UINT templateId, CWizardPropertySheet* sheet) : TStackedPage(templateId), m_pSheet(sheet) {}
    virtual bool OnWizardBack() { return true; }
    virtual bool OnWizardNext() { return true; }

protected:
    CWizardPropertySheet* m_pSheet;
};

// The wizard buttons a page asks for.
enum : unsigned { kWizardBack = 1, kWizardNext = 2, kWizardFinish = 4 };

// Pages in order with Back, Next (or Finish on the last) and Cancel; Finish
// and Cancel both end the sheet.
class CWizardPropertySheet : public TStackedDialog {
public:
    CWizardPropertySheet(platform::UINT templateId, platform::UINT placeholderId, ui::CWnd* parent);
    void SetWizardButtons(unsigned buttons);
    void OnBack();
    void OnNext();
    int ActiveIndex() const { return GetActivePageIndex(); }
    CWizardPage* PageAt(int index) const;

    std::string m_sImageFolder;
    std::string m_sTransitionId = "0x4013ff40";
    std::vector<std::unique_ptr<CFrameItem>> m_Items;

protected:
    void OnOK() override { OnNext(); }
    std::vector<platform::UINT> m_PageIds;
};

class CSlideFolderPage;
class CArrangeSlidesPage;
class CSlideDurationPage;
class CMovieSettingsPage;
class CFinishSlideWizardPage;

class CSlideShowWizardSheet : public CWizardPropertySheet {
public:
    CSlideShowWizardSheet(int captionId, int movieWidth, int movieHeight, platform::COLORREF background,
                          ui::CWnd* parent, int startPage, CZevDoc* doc, CZevApp* app, CMainFrame* frame);
    ~CSlideShowWizardSheet() override;
    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT pageId, bool shown) override;

    int m_nMovieHeight;
    int m_nMovieWidth;
    int m_nDurationIndex = 2;
    int m_nSizeMode = 0;
    int m_nKeyFrameTransition = 1;
    int m_nConstruction = 0;
    int m_nCropScale = 2;
    int m_nEmbedLoad = 0;
    platform::COLORREF m_crBackground;

    CZevDoc* m_pDoc;
    CZevApp* m_pApp;
    CMainFrame* m_pFrame;
    int m_nCaptionId;
    int m_nStartPage;

    CSlideFolderPage* m_pFolder = nullptr;
    CArrangeSlidesPage* m_pArrange = nullptr;
    CSlideDurationPage* m_pDuration = nullptr;
    CMovieSettingsPage* m_pSettings = nullptr;
    CFinishSlideWizardPage* m_pFinish = nullptr;

protected:
    bool OnInitDialog() override;
};

class CSlideFolderPage : public CWizardPage {
public:
    explicit CSlideFolderPage(CSlideShowWizardSheet* sheet);
    void OnSetActive() override;
    // The folder shown, as the file system has it.
    std::string m_sFolder;
    // Chooses a folder (the folder browser); tests answer here.
    std::function<bool(std::string&)> m_ChooseFolder;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    CSlideShowWizardSheet* Sheet() const { return static_cast<CSlideShowWizardSheet*>(m_pSheet); }
    ui::CToolTipCtrl m_ToolTip;
};

// Moves the selected items one place up or down as a block, keeping the
// order among them and among the others; false when nothing moves.
bool MoveSelectedFrameItems(std::vector<std::unique_ptr<CFrameItem>>& items, bool up);
// The picture files of `folder` (a stored folder) in the order the list
// shows them: by kind, then by name; BMP and TIFF only for key frames.
std::vector<std::string> FindSlideImages(const std::string& folder, bool keyFrames);
// A picture's name for its symbol: the file name without its last four
// characters, spaces as "_", at most 18 characters.
std::string SlideShortName(const std::string& fileName);

class CArrangeSlidesPage : public CWizardPage {
public:
    explicit CArrangeSlidesPage(CSlideShowWizardSheet* sheet);
    void OnSetActive() override;
    void Move(bool up);

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    void Refill();
    CSlideShowWizardSheet* Sheet() const { return static_cast<CSlideShowWizardSheet*>(m_pSheet); }
    ui::CToolTipCtrl m_ToolTip;
};

class CSlideDurationPage : public CWizardPage {
public:
    explicit CSlideDurationPage(CSlideShowWizardSheet* sheet);
    void OnSetActive() override;
    int m_nDurationIndex = 2;
    int m_nKeyFrameTransition = 1;
    std::string m_sTransitionId = "0x4013ff40";
    // "Examples...": the transition explorer page; tests answer here.
    std::function<void(const std::string& page)> m_ShowExamples;

protected:
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    CSlideShowWizardSheet* Sheet() const { return static_cast<CSlideShowWizardSheet*>(m_pSheet); }
};

class CMovieSettingsPage : public CWizardPage {
public:
    explicit CMovieSettingsPage(CWizardPropertySheet* sheet);
    void OnSetActive() override;
    bool OnWizardBack() override { return TakeValues(); }
    bool OnWizardNext() override { return TakeValues(); }

    int m_nWidth = 0;
    int m_nHeight = 0;
    platform::COLORREF m_crBackground = 0;
    int m_nSizeMode = 0;
    int m_nEmbedLoad = 0;
    int m_nCropScale = 2;
    // Hides the loading and scaling options (the key-frame construction).
    int m_bNoLoadingOptions = 0;
    std::function<bool(platform::COLORREF&)> m_ChooseColor;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    void ShowOptions();
    void EnableSize();
    // The controls' values to the sheet; false, after the range message,
    // while the size is outside 2..2880.
    bool TakeValues();
    ui::CColorBtn m_Swatch;
};

class CFinishSlideWizardPage : public CWizardPage {
public:
    explicit CFinishSlideWizardPage(CSlideShowWizardSheet* sheet);
    void OnSetActive() override;
    void BuildSlideShow();
    int m_nRuns = 0;
    int m_nProgress = 0;
    int m_nProgressRange = 1;

protected:
    bool OnInitDialog() override;
    void OnTimer(std::uintptr_t id) override;
    void OnDestroy() override;

private:
    // Laid over the template's bar 1740: a slide a step.
    ui::CProgressCtrlExx m_Progress;
    void BuildScriptBased();
    void BuildKeyFrameBased();
    void ShowProgress(int done, const std::string& name);
    CSlideShowWizardSheet* Sheet() const { return static_cast<CSlideShowWizardSheet*>(m_pSheet); }
};
