// "Add Flash Movie to Existing Web Page": a page of the user's own is read,
// its body tag and the images it references are found, and a new page is
// written that shows a SWF movie at the top of the body or in place of one
// image. The page is read line by line and written with CR LF line ends;
// its lines outside the insertion are kept as they are.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "publish/EmbedCode.h"
#include "ui/Wnd.h"

class CZevDoc;

namespace publish {

// One image reference found in the page.
class CWebImage {
public:
    CWebImage(std::string fileName, int tagStart, int tagEnd)
        : m_sFileName(std::move(fileName)), m_nTagStart(tagStart), m_nTagEnd(tagEnd)
    {
    }
    std::string m_sFileName;  // lower case, ending in gif, jpg or png
    int m_nTagStart;  // the "<" of the tag holding the reference
    int m_nTagEnd;  // the first ">" after the reference; -1 when none
};

// The largest page read.
inline constexpr std::size_t kMaxWebPageBytes = std::size_t{64} << 20;

// What the dialog and the wizard page share: the state, the handlers of
// the controls of `window` (the dialog or the page) and the page writes.
class CAddMoviePanel {
public:
    CAddMoviePanel(CZevDoc& doc, ui::CDialog& window, bool wizardPage);
    virtual ~CAddMoviePanel();
    CAddMoviePanel(const CAddMoviePanel&) = delete;
    CAddMoviePanel& operator=(const CAddMoviePanel&) = delete;

    // The window's opening, after its data exchange.
    void InitPanel();
    void ExchangePanel(ui::CDataExchange* dx);

    // Reads the page, finds its insertion point and images; false after the
    // message of what is wrong.
    bool LoadWebPage(const std::string& path);
    // The next image reference at or after `start` in the lower-case text.
    bool FindNextWebImage(std::size_t start, int& tagStart, int& tagEnd, std::string& fileName) const;
    int GetWebImageCount() const { return static_cast<int>(m_WebImages.size()); }
    void AddWebImage(std::unique_ptr<CWebImage> image) { m_WebImages.push_back(std::move(image)); }
    CWebImage* GetWebImage(int index) const;
    void ClearWebImages();
    // Frame size, background and version of the SWF (the reader's initial
    // values when it cannot be read).
    void GetSwfDetails(const std::string& path, int& width, int& height, std::uint32_t& colour, int& version);
    // The page with the movie at the top of its body, or in place of the
    // chosen image, written to `path`; false (with the message, if any) when
    // nothing was written.
    bool WriteInsertAtTop(const std::string& path);
    bool WriteReplaceImage(const std::string& path);
    // The markup put at the insertion point, for the movie as the last
    // page write read it.
    void WriteMovieMarkup(std::string& out, bool centred);
    // "Save As...": asks for the output file, then SaveWebPageAs; the
    // dialog closes after it (a cancelled file dialog too), the page stays.
    void SaveWebPage();
    // The page written to `path` beside its support script; a page saved
    // over itself leaves its old content in "<path>.bak".
    bool SaveWebPageAs(const std::string& path);
    // "Test": the page written as "~test.html" in the page's folder and,
    // when `open`, shown in the program's own browser window or, by the
    // user's choice, in the system's browser.
    bool TestWebPage(bool open = true);
    // Exports the current animation as the SWF once a page is loaded, when
    // the user asked for it.
    void PromptCreateSwf();
    void UpdateUploadList(bool swfCreated);
    // A SWF chosen by the user.
    void ChooseSwf(const std::string& path);
    // Removes the preview file, if any.
    void DeleteTestFile();

    CZevDoc& m_Doc;
    std::string m_sPagePath;
    std::string m_sPageText;
    std::string m_sPageTextLower;
    int m_nInsertPos = 0;
    std::vector<std::unique_ptr<CWebImage>> m_WebImages;
    int m_nImage = -1;
    int m_nLayout = 0;  // 0 top of the body, 1 in place of the chosen image
    std::string m_sSwfPath;
    int m_nSwfLocation = 0;  // 0 same folder, 1 sub-folder
    std::string m_sSwfSubfolder;
    int m_bCreateSwf = 0;
    int m_bLoop = 0, m_bTransparent = 0, m_bAllowFullScreen = 0;
    int m_bHyperlink = 0;
    std::string m_sHyperlink;
    std::string m_sWorkingFolder;
    std::string m_sTestFile;
    bool m_bPageLoaded = false;
    bool m_bSwfCreated = false;
    // The names listed for upload: the page last chosen or saved, the SWF
    // last chosen or created.
    std::string m_sWebPageFileName;
    std::string m_sSwfFileName;
    // The upload list as shown.
    std::string m_sUploadList;

protected:
    ui::CDialog& m_Window;
    bool m_bWizardPage;

private:
    // The next place of each image extension at or after m_FoundFrom.
    mutable std::size_t m_Found[3] = {0, 0, 0};
    mutable std::size_t m_FoundFrom = std::size_t(-1);

    // The movie values of the page about to be written: the sub-folder from
    // its control, the SWF's details read once.
    void PrepareMovie();
    PageSettings m_MovieSettings;
    EmbedScriptArgs m_Movie;

    bool WritePage(const std::string& path, std::string text);
    // The edited head text and the markup: false when the movie values
    // cannot be made.
    std::string EditHead(std::string head);
    void TakeSubfolder();
    void SetCheck(int id, bool on);
    void ShowImages();
    void UpdateEnabling();
    void OnAdvanced();
    void OnBrowsePage();
    void OnBrowseSwf();
};

class CAddMovieToHTML : public ui::CDialog, public CAddMoviePanel {
public:
    bool PreTranslateMessage(platform::MSG* msg) override;
    CAddMovieToHTML(CZevDoc& doc, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    ui::CToolTipCtrl m_HelpTip;
};

}  // namespace publish
