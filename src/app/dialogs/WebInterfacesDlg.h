// "Web Interfaces": the interface documents of a folder, each with a SWF
// movie of the same name beside it; a selection plays that movie in the
// dialog's web view, and the document's web-interface path names it.
#pragma once

#include <string>

#include "ui/Wnd.h"

class CMainFrame;
class CZevApp;
class CZevDoc;

class CWebInterfacesDlg : public ui::CDialog {
public:
    CWebInterfacesDlg(CZevApp& app, CZevDoc& doc, CMainFrame* frame, ui::CWnd* parent = nullptr);

    // The page that shows "~temp.swf" at the size text (" width=W height=H")
    // on `face`, the movie's background `movie` (six hex digits each).
    static std::string PreviewPage(const std::string& face, const std::string& movie, const std::string& size,
                                   int swfVersion, bool markOfWeb);
    // The empty page shown before any selection.
    static std::string BlankPage(bool markOfWeb);
    // " width=W height=H" of a stage fitted into an area, proportions kept.
    static std::string FitSize(int stageWidth, int stageHeight, int areaWidth, int areaHeight);
    // Red, green and blue of a COLORREF as six lower-case hex digits.
    static std::string ColourText(std::uint32_t colour);

    std::string m_strSelected;
    std::string m_strUsage;
    std::string m_strFolder;

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void OnOK() override;
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    void FillList();
    void OnSelChange();
    void OnBrowse();
    void ShowBlankPage();
    // The play folder, or the temporary folder without one.
    std::string OutputFolder() const;

    CZevApp& m_App;
    CZevDoc& m_Doc;
    CMainFrame* m_pFrame;
    ui::CToolTipCtrl m_ToolTip;
};
