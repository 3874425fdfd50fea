// The HTML5 slider's windows: "Slideshow Slide Images", the modeless list of
// the document's slides, and "Slide Transition", a slide's transition script.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "render/image/Image.h"
#include "ui/Wnd.h"
#include "ui/controls/ColorBtn.h"
#include "ui/dialogs/HyperlinkStatic.h"

class CJssorSlider;
class CZevDoc;

// A slider window: its help button shows the help picture; it and the
// buttons given carry tool tips.
class CSliderWindow : public ui::CDialog {
public:
    using ui::CDialog::CDialog;
    bool PreTranslateMessage(platform::MSG* msg) override;

protected:
    // The help picture and "Help" on the help button, then `tips` (control,
    // string id).
    void AddTips(std::initializer_list<std::pair<int, unsigned>> tips = {});

private:
    ui::CToolTipCtrl m_ToolTip;
};

// The script of a generated transition: kind 0 fade in, 1 slide in from
// `direction` (0 left, 1 right, 2 top, 3 bottom), 2 none.
std::string SlideTransitionScript(int kind, int direction, int duration);

class CJssorTransitionDlg : public CSliderWindow {
public:
    explicit CJssorTransitionDlg(const std::string& script, ui::CWnd* parent = nullptr);

    // 10 to 100000 milliseconds.
    int m_nFadeDuration = 1200;
    int m_nSlideDuration = 1200;
    int m_nKind = 0;
    int m_nDirection = 1;
    // After OK: the script as the user left it.
    std::string m_sScript;
    CHyperlinkStatic m_Link;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    void ChooseKind(int kind);
    void Generate();
};

// The preview of the current slide: its picture at the top-left corner,
// to the area's height when taller, else to its width when wider.
class CImageArea : public ui::CColorBtn {
public:
    void DrawItem(ui::CDC& dc, const platform::RECT& rect, unsigned state) override;
    render::Image m_Image;
};

class CThumbnailDlg : public CSliderWindow {
public:
    static constexpr int kThumbWidth = 100, kThumbHeight = 75;
    // Works on the document's slider; closing posts its command to `owner`.
    CThumbnailDlg(ui::CWnd& owner, CZevDoc& doc, ui::CWnd* parent = nullptr);

    // The edits' texts into the current slide; nothing without one.
    void SaveCurrentItem();
    int GetCurrent() const { return m_nCurrent; }
    // The document's slider was replaced (a new or opened document).
    void Reload();
    // Adds the picture at `path` as the "add" button does after its file
    // dialog; false (after the message) when it cannot be read.
    bool AddSlide(const std::string& path);

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
    void OnOK() override {}
    bool OnNotify(platform::WPARAM wParam, platform::LPARAM lParam, platform::LRESULT* result) override;

private:
    CJssorSlider& Slider();
    void ShowCurrentFields();
    void Refill();
    void DrawPreview();
    void ChangeCurrent(int index);
    void OnListChanged(platform::LPARAM lParam);
    void OnAdd();
    void OnDelete();
    void OnMove(int by);
    void OnEditScript();
    void OnPreview();

    ui::CWnd* m_pMainFrame;
    CZevDoc* m_pDoc;
    CImageArea m_Preview;
    int m_nCurrent = -1;
    bool m_bRefilling = false;
};

// "Settings": where the slider page's script goes, the interval between
// slides and the page options. The values are the window's until it saves.
class CJssorSettings : public CSliderWindow {
public:
    CJssorSettings(ui::CWnd& owner, CZevDoc& doc, ui::CWnd* parent = nullptr);

    // The controls into the document; false (after the range message) when
    // the interval is out of range, the values read before it taken.
    bool SaveToDocument();

    int m_nInterval = 3000;
    int m_nExport = 0;  // 0 a separate file, 1 on the page
    int m_bSubfolder = 0;
    std::string m_sSubfolder;
    int m_bResponsive = 1;
    int m_bGoogleAd = 0;
    int m_bJQuery = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    void OnCancel() override;
    void OnOK() override {}

private:
    void ChooseSameFolder();
    void ChooseSubfolder();
    void ChangeSubfolder();

    ui::CWnd* m_pMainFrame;
    CZevDoc* m_pDoc;
};
