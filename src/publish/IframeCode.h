// The code that shows a published movie inside another page through an
// iframe, and the window that writes it, copies it and tries it.
#pragma once

#include <string>

#include "ui/Wnd.h"

class CZevDoc;

namespace publish {

// "URL for Swf File": the address of a published file and the frame's size.
class CSwfUrl : public ui::CDialog {
public:
    CSwfUrl(std::string caption, std::string url, int width, int height, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;

    std::string m_sCaption;
    std::string m_sUrl;
    int m_nWidth, m_nHeight;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

class CIframeCode : public ui::CDialog {
public:
    bool PreTranslateMessage(platform::MSG* msg) override;
    explicit CIframeCode(CZevDoc& doc, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;

    std::string BuildIframeTag() const;
    // The page around `frame` (the iframe tag unless told).
    std::string BuildFullHtmlExample() const;
    // Empty after its message for frames narrower than 600 pixels.
    std::string BuildResponsiveExample() const;
    // The code of the current kind into the code box.
    void ShowCode();
    // Writes "~test.html" in the play folder and opens it when `open`; the
    // written path, or empty after the message of what failed.
    std::string TestCode(bool open = true);

    CZevDoc& m_Doc;
    std::string m_sUrl;
    int m_nFrameWidth = 99, m_nFrameHeight = 99;
    std::string m_sCode;
    int m_nCodeKind = 0;  // 0 iframe only, 1 full HTML example, 2 responsive

protected:
    CIframeCode(CZevDoc& doc, unsigned templateId, ui::CWnd* parent);
    void DoDataExchange(ui::CDataExchange* dx) override;
    // What differs between the SWF and HTML5 forms.
    virtual std::string KindCode(int kind) const;
    virtual std::string TestContent();
    virtual const char* UrlCaption() const { return "Url for Swf File"; }
    virtual const char* BlankUrlMessage() const { return "Url for swf is blank."; }
    std::string PageAround(const std::string& frame) const;

private:
    void OnEditUrl();
    void ChooseKind(int kind);
    void UseCodeFont();
    ui::CToolTipCtrl m_HelpTip;
    ui::CFont m_CodeFont;
};

// "Create Iframe for Web Page": the same for a published HTML5 page, whose
// frame may be centred and responsive.
class CIframeCodeHtml5 : public CIframeCode {
public:
    explicit CIframeCodeHtml5(CZevDoc& doc, ui::CWnd* parent = nullptr);

    std::string BuildIframeCode() const;
    std::string BuildFullHtmlExample() const;

    int m_bCentered = 0;
    int m_bResponsive = 0;

protected:
    std::string KindCode(int kind) const override;
    std::string TestContent() override;
    const char* UrlCaption() const override { return "Url for Html5 page"; }
    const char* BlankUrlMessage() const override { return "Url for Html5 page is blank."; }
};

}  // namespace publish
