// The windows of the HTML5 export: the export itself (the page's path and
// what to upload), its settings, and the script subfolder's name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Wnd.h"

class CZevDoc;
struct CDocumentSettings;

namespace publish {

// "Subdirectory": a folder name without slashes, never blank.
class CJavascriptSubdirectory : public ui::CDialog {
public:
    explicit CJavascriptSubdirectory(std::string name, ui::CWnd* parent = nullptr);
    void OnOK() override;

    std::string m_sSubdir;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// "Html5 Export Settings": works on copies of the document's settings; after
// IDOK the members hold the edited ones. `session` holds the subfolder name
// offered again and the page name of the export window, which change
// whatever button closes the window.
class Html5ExportSettings : public ui::CDialog {
public:
    Html5ExportSettings(int library, int center, int absolute, int responsive, int inTable, int separateScript,
                        int preloadImages, int onload, int subfolderChoice, int precision, std::string subfolder,
                        int viewport, CDocumentSettings& session, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;
    bool PreTranslateMessage(platform::MSG* msg) override;

    int m_nLibrary;
    int m_bCenterDiv, m_bCanvasAbsolute, m_bCanvasResponsive, m_bCanvasInTable;
    int m_nJavascriptExport;  // 0 a separate .js file, 1 embedded in the page
    int m_bPreloadImages;
    int m_nOnload;
    int m_nSubfolderChoice;  // 0 beside the page, 1 in m_sSubfolder
    int m_nPrecision;
    std::string m_sSubfolder;
    int m_bViewport;
    ui::CToolTipCtrl m_HelpTip;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    void OnSameFolder();
    void OnSubfolder();
    void OnChangeSubfolder();
    // A canvas box clicked: its member follows it, and when it was switched
    // on the options it cannot go with are cleared with `message`.
    void OnCanvasOption(int id, int& member, std::vector<std::pair<int, int*>> conflicts, const char* message);
    void EnableSubfolder(bool on);

    CDocumentSettings& m_Session;
    bool m_bMobile;
};

// Edits the document's HTML5 settings in the window; OK stores them (in the
// jQuery Mobile style the library is always the CreateJS-based one and the
// onload approach stays). The caller marks the document modified.
void EditHtml5ExportSettings(CZevDoc& doc, ui::CWnd* parent = nullptr);
// What the HTML5 export settings dialog sets in the document, to put back.
struct Html5ExportChoice {
    int library, libraryOn, viewport;
    int centerDiv, absolute, responsive, inTable, loadJavascript, preloadImages, onload, useSubdir, precision;
    std::string subdir;
    static Html5ExportChoice Of(const CZevDoc& doc);
    void PutInto(CZevDoc& doc) const;
    bool operator==(const Html5ExportChoice&) const = default;
};

// "Export as Html5": asks for the page's path and lists what must go to
// the server; OK hands the path to `m_Export`. The window writes nothing.
class CExportHtml5 : public ui::CDialog {
public:
    CExportHtml5(unsigned templateId, CZevDoc& doc, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool PreTranslateMessage(platform::MSG* msg) override;

    // Rebuilds the upload list from the path and the document's settings.
    void UpdateFileList();
    // The list as it would show for the current path.
    std::string BuildFileList() const;

    std::string m_HtmlPath;
    // Runs the export of the chosen page.
    std::function<void(const std::string& path)> m_Export;
    // "Options...": the settings window on the document.
    std::function<void()> m_Options;
    // The page's path from the save prompt, starting from a file name;
    // empty when cancelled. The file dialog unless set.
    std::function<std::string(const std::string& defaultName)> m_AskPath;
    ui::CToolTipCtrl m_HelpTip;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    void OnBrowse();
    CZevDoc& m_Doc;
};

}  // namespace publish
