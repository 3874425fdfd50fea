// What a scroll pane shows: one picture or movie file for the oldest form
// ("Content File for Scroll Pane"), or one content page - a file, a linked
// library clip or bitmap, or text - with the transition that brings it in
// ("Content"; "Content Pane" for ActionScript 3 panes, file or text only).
#pragma once

#include <string>
#include <vector>

#include "ui/Wnd.h"

class CContentPage;
class CZevDoc;

class CScrollPaneImageDlg : public ui::CDialog {
public:
    CScrollPaneImageDlg(std::string fileName, CZevDoc* doc, ui::CWnd* parent = nullptr);
    void OnBrowse();

    ui::CToolTipCtrl m_ToolTip;
    std::string m_FileName;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    CZevDoc* m_pDoc;
};

class CSetContentDlg : public ui::CDialog {
public:
    enum Source { kFile = 0, kLinkName = 1, kText = 2 };
    CSetContentDlg(platform::UINT templateId, int applyTransition, int transition, int duration, int source,
                   std::string content, int html, int swfWidth, int swfHeight, CZevDoc* doc,
                   ui::CWnd* parent = nullptr);

    void EnableForSource();
    void SetSource(int source);
    // The browse button's work once a file is chosen (full path).
    void TakeFile(const std::string& path);
    void OnBrowse();
    // The names the link list offers: exported clips, then exported bitmaps.
    static std::vector<std::string> LinkNames(const CZevDoc& doc, int* clipCount = nullptr);

    ui::CToolTipCtrl m_ToolTip;
    int m_nSwfWidth;
    int m_nSwfHeight;
    std::string m_Content;
    int m_nTransition;
    std::string m_Text;
    int m_bApplyTransition;
    int m_bHtml;
    int m_nDuration;
    std::string m_FileName;
    int m_nSource;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    void OnOK() override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    void EnableTransitionLists();
    CZevDoc* m_pDoc;
};

// Edits `page` in the content dialog of the pane's form (`as3`: "Content
// Pane") and stores what OK gives back; false after Cancel.
bool EditContentPageSource(CContentPage& page, CZevDoc& doc, bool as3, ui::CWnd* parent);
// The page's kind after OK: by the file's extension, by which library item
// has the linked name, or HTML or plain text; `kind` when nothing fits.
int ContentKindFor(const CZevDoc& doc, int source, const std::string& content, int html, int kind);
