// Naming a SWF and its page before they are written, copying a SWF to the
// internet for an iframe, and checking by hand that an HTML5 animation's
// files are on the web server. None of these sends anything anywhere.
#pragma once

#include <string>
#include <vector>

#include "ui/Wnd.h"

class CZevDoc;

namespace publish {

// The files the user must upload for the current export, one an entry. In
// the SWF styles: the embedding script and the page (with `scriptAndPage`),
// the subfolder line, the movie, then its media (with `media`) or the
// reminder line. In the HTML5 styles the animation's runtime, library and
// media files, each under the subfolder when one is given.
void ListUploadFiles(CZevDoc& doc, const std::string& subfolder, std::vector<std::string>& list, bool media,
                     bool scriptAndPage, const std::string& pageName, const std::string& swfName);
// The SWF styles' list, whatever the style: what a SWF movie and its page need.
void ListSwfUploadFiles(CZevDoc& doc, const std::string& subfolder, std::vector<std::string>& list, bool media,
                        bool scriptAndPage, const std::string& pageName, const std::string& swfName);

// The entries in this system's separators and the windows' letters, joined
// by CR LF.
std::string JoinUploadList(const std::vector<std::string>& list);

// "Export as SWF and HTML": where the movie and its page go, the page's
// options and the files to upload. After OK the paths and the subfolder
// are set; the caller writes the files.
class CExportSwfHtmlDlg : public ui::CDialog {
public:
    bool PreTranslateMessage(platform::MSG* msg) override;
    CExportSwfHtmlDlg(CZevDoc& doc, std::string initialLocation, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;

    // What the "..." buttons do with the file dialog's answer (empty:
    // cancelled).
    void TakeSwfPath(const std::string& path);
    void TakePagePath(const std::string& path);
    // The folder offered for the page: the SWF's folder, or the one above it
    // when the movie goes into a subfolder; warns when that folder is not
    // the subfolder named.
    std::string PageLocation();
    void UpdateUploadList();

    CZevDoc& m_Doc;
    std::string m_sInitialLocation;
    std::string m_sPagePath, m_sSwfPath;
    std::string m_sSubfolder;
    int m_nSubfolderChoice = 0;  // 0 beside the page, 1 in the subfolder
    // The names the upload list gives the page and the movie.
    std::string m_sWebPageFileName, m_sSwfFileName;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    void OnSwfBrowse();
    void OnPageBrowse();
    void OnSameFolder();
    void OnInSubfolder();
    void OnOptions();
    ui::CToolTipCtrl m_HelpTip;
};

// "Copy SWF File to Internet": the SWF an iframe is to show, made from the
// animation or picked, and the files to upload with it.
class CHostSwfFile : public ui::CDialog {
public:
    bool PreTranslateMessage(platform::MSG* msg) override;
    explicit CHostSwfFile(CZevDoc& doc, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;

    // Exports the animation to `path` (from the check box's file dialog).
    void CreateSwf(const std::string& path);
    // Takes an existing SWF file (from the "..." button's file dialog).
    void ChooseSwf(const std::string& path);
    void UpdateUploadList();

    CZevDoc& m_Doc;
    int m_bCreatedFromAnimation = 0;
    int m_bCheckState = 0;
    std::string m_sSwfPath;
    std::string m_sSwfFileName;

private:
    void OnCreateSwf();
    void OnBrowse();
    ui::CToolTipCtrl m_HelpTip;
};

// "Confirm Required Files on Internet": opens the page's address, then
// each required file's address, in the user's web browser.
class CConfirmFiles : public ui::CDialog {
public:
    explicit CConfirmFiles(CZevDoc& doc, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;

    // Test Url of the page: opens it and lists the file addresses.
    void TestPageUrl();
    // Test Url of the file list: opens the selected address.
    void TestFileUrl();

    CZevDoc& m_Doc;
    std::vector<std::string> m_Addresses;
    std::string m_sNote;
};

}  // namespace publish
