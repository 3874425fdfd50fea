// Adding a movie to a web page of the user's own: the chooser between
// letting the program edit the page and pasting code by hand, and the
// window that gives the code to paste.
#pragma once

#include <string>

#include "ui/Wnd.h"

class CZevDoc;

namespace publish {

// "Add to Existing Web Page": after OK, m_nMethod is 0 to edit the page,
// 1 to paste code.
class CAddToPageMethods : public ui::CDialog {
public:
    explicit CAddToPageMethods(ui::CWnd* parent = nullptr);
    int m_nMethod = 0;
    bool PreTranslateMessage(platform::MSG* msg) override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    ui::CToolTipCtrl m_HelpTip;
};

// The code for a chosen or freshly exported SWF, of one of three kinds, with
// the files to upload: the panel of controls the paste window and the
// web-page wizard's code page share. `host` is the window holding the
// controls; only the check box that exports the movie differs in id.
class CSwfCodePanel {
public:
    // `createClearsBox`: the export box asks only when ticked and is cleared
    // after; otherwise every click asks and the box keeps its state.
    CSwfCodePanel(CZevDoc& doc, ui::CWnd& host, int createSwfId, bool createClearsBox = false);
    virtual ~CSwfCodePanel() = default;

    // The code of the current kind for the SWF in the path box.
    std::string BuildMovieCode(bool responsive);
    // Exports the current animation as the SWF at `path` and shows its code.
    void CreateSwf(const std::string& path);
    // Takes an existing SWF file.
    void ChooseSwf(const std::string& path);
    void UpdateUploadList(bool mediaKnown);
    // Writes "~test.html" beside the page and opens it when `open`; the
    // written path, or empty after the message of what failed.
    std::string TestInBrowser(bool open = true);

    CZevDoc& m_Doc;
    std::string m_sCode;
    int m_bCreateSwf = 0;
    std::string m_sSwfSubfolder;
    int m_nSwfLocation = 0;  // 0 beside the page, 1 in the subfolder
    int m_bFullHtml = 0;
    int m_bResponsive = 0;
    int m_nCodeKind = 0;  // 0 movie code only, 1 full HTML example, 2 responsive example
    int m_bMediaKnown = 0;
    std::uintptr_t m_nRefreshTimer = 0;
    std::string m_sSwfPath;
    std::string m_sUploadList;
    // The names the upload list gives the page and the movie.
    std::string m_sWebPageFileName, m_sSwfFileName;

protected:
    // The host's OnInitDialog, OnTimer and DoDataExchange pass these on.
    void InitPanel();
    // After it: the location radios and the first kind of code.
    void ShowPanelControls();
    void PanelTimer(std::uintptr_t id);
    void ExchangePanel(ui::CDataExchange* dx);

private:
    void ShowCode(bool responsive);
    void ChooseKind(int kind);
    void OnCreateSwf();
    void OnBrowse();
    void OnOptions();

    ui::CWnd& m_Host;
    int m_CreateSwfId;
    bool m_CreateClearsBox;
};

// "Copy and Paste to Existing Web Page": the panel in a window of its own.
class CPasteToHtmlDlg : public ui::CDialog, public CSwfCodePanel {
public:
    bool PreTranslateMessage(platform::MSG* msg) override;
    explicit CPasteToHtmlDlg(CZevDoc& doc, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnTimer(std::uintptr_t id) override;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    ui::CToolTipCtrl m_HelpTip;
};

}  // namespace publish
