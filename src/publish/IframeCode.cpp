/*
 * Builds the HTML text of an iframe around a published movie or page, shows it for copying and
 * tries it out in a browser. Picking a kind or editing the address ends in ShowCode, which asks
 * KindCode for the text and puts it in the code box; the builders read the address and frame size
 * held in members. Testing writes a whole page into the play folder and opens it. The HTML5 window
 * reuses this machinery and replaces the builders, the choice by kind and the test content.
 */
#include "publish/IframeCode.h"
#include "publish/HelpTip.h"

#include <algorithm>
#include <filesystem>

#include "common/TextFile.h"
#include "common/TextUtils.h"
#include "document/ZevDoc.h"
#include "effects/ScriptText.h"
#include "iframecode.h"
#include "resource.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "publish/PageText.h"
#include "publish/SwfPublishing.h"
#include "ui/UiHost.h"
#include "ui/dialogs/InfoAskAgain.h"

namespace fs = std::filesystem;

namespace publish {

namespace {

constexpr int kHelpPage = 6257, kHtml5HelpPage = 6256;

void Tell(const std::string& text) { platform::AfxMessageBox(text, platform::MB_OK | platform::MB_ICONEXCLAMATION); }

}  // namespace

CSwfUrl::CSwfUrl(std::string caption, std::string url, int width, int height, ui::CWnd* parent)
    : ui::CDialog(IDD_SWF_URL, parent),
      m_sCaption(std::move(caption)),
      m_sUrl(url.empty() ? "http://" : std::move(url)),
      m_nWidth(width),
      m_nHeight(height)
{
}

bool CSwfUrl::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_sCaption);
    return true;
}

void CSwfUrl::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_SU_URL, m_sUrl);
    ui::DDX_Text(dx, IDC_SU_WIDTH, m_nWidth);
    ui::DDX_Text(dx, IDC_SU_HEIGHT, m_nHeight);
}

CIframeCode::CIframeCode(CZevDoc& doc, ui::CWnd* parent) : CIframeCode(doc, IDD_IFRAME_CODE, parent) {}

// Shared by both windows, which differ in their template. The numbers given to ChooseKind are 0
// for the bare frame, 1 for a full page and 2 for the responsive example.
CIframeCode::CIframeCode(CZevDoc& doc, unsigned templateId, ui::CWnd* parent)
    : ui::CDialog(templateId, parent), m_Doc(doc)
{
    OnCommandId(IDC_IF_EDIT_URL, [this] { OnEditUrl(); });
    OnCommandId(IDC_IF_IFRAME_ONLY, [this] { ChooseKind(0); });
    OnCommandId(IDC_IF_FULL_EXAMPLE, [this] { ChooseKind(1); });
    OnCommandId(IDC_IF_RESPONSIVE, [this] { ChooseKind(2); });
    OnCommandId(IDC_IF_COPY, [this] { CopyTextToClipboard(m_hWnd, GetDlgItemText(IDC_IF_CODE)); });
    OnCommandId(IDC_IF_TEST, [this] { TestCode(); });
    OnCommandId(IDC_IF_HELP, [this] {
        // The template id tells at click time which of the two windows is open.
        ui::UiHost().ShowContextHelp(GetTemplateId() == IDD_IFRAME_CODE_HTML5 ? kHtml5HelpPage : kHelpPage);
    });
}

bool CIframeCode::PreTranslateMessage(platform::MSG* msg)
{
    m_HelpTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

bool CIframeCode::OnInitDialog()
{
    CDialog::OnInitDialog();
    AttachHelpTip(m_HelpTip, *this);
    // Checked by hand to match kind 0. The frame starts at the movie's size until the address
    // dialog changes it.
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_IF_IFRAME_ONLY), platform::BM_SETCHECK, 1, 0);
    m_nFrameWidth = static_cast<int>(m_Doc.m_MovieWidth);
    m_nFrameHeight = static_cast<int>(m_Doc.m_MovieHeight);
    UseCodeFont();
    return true;
}

// The code reads in the user's script face and size, a little heavier than
// the dialog's text.
void CIframeCode::UseCodeFont()
{
    const ui::CUiHost& host = ui::UiHost();
    platform::LOGFONT log;
    // A negative height asks for the character height without internal leading. Points become
    // pixels: 10 points at 96 dpi give 13.
    log.lfHeight = -platform::MulDiv(host.ScriptFontSize(), platform::GetScreenDpi(), 72);
    log.lfWeight = 500;
    log.lfCharSet = static_cast<std::uint8_t>(host.ScriptCharSet());
    log.lfFaceName = host.ScriptFontName();
    // The control uses the font handle without copying it, so the font is a member and must live
    // as long as the box. If creation fails, the box keeps the dialog's font.
    if (m_CodeFont.CreateFontIndirect(log))
        platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_IF_CODE), platform::WM_SETFONT,
                              reinterpret_cast<platform::WPARAM>(static_cast<platform::HFONT>(m_CodeFont)), 1);
}

void CIframeCode::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_IF_URL, m_sUrl);
    // Shortens the member itself, counted in bytes, before the exchange in either direction.
    // ShowCode writes to the box directly and does not pass through here.
    if (m_sCode.size() > 5000)
        m_sCode.resize(5000);
    ui::DDX_Text(dx, IDC_IF_CODE, m_sCode);
}

std::string CIframeCode::BuildIframeTag() const
{
    return "<iframe src=\"" + m_sUrl + "\" width=\"" + std::to_string(m_nFrameWidth) + "\" height=\"" +
           std::to_string(m_nFrameHeight) + "\" frameborder=\"0\"></iframe>";
}

std::string CIframeCode::BuildFullHtmlExample() const { return PageAround(BuildIframeTag()); }

// Wraps any frame code in a minimal page with the movie's background colour. An empty frame still
// gives a complete page with an empty body.
std::string CIframeCode::PageAround(const std::string& frame) const
{
    return "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title></title>\r\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n</head>\r\n"
           "<body style=\"background-color:#" +
           ColourHex(m_Doc.m_BackgroundColor) + "\">\r\n" + frame + "\r\n</body>\r\n</html>";
}

// Fills a template file with the address and sizes. It returns an empty text, which clears the
// code box, when the movie is too narrow or the template cannot be read. The narrow case also
// shows its message on each call.
std::string CIframeCode::BuildResponsiveExample() const
{
    if (m_nFrameWidth < 600) {
        Tell("The responsive iframe example was designed for movies greater than 600 pixels wide. Sorry.");
        return {};
    }
    const fs::path file = platform::ProgramFolder() / "Bin" / "Responsive" / "iframe_responsive.html";
    // Read as text: its lines end in CR LF as the code's own do.
    std::string text;
    if (!ReadTextFile(file.string(), text))
        return {};
    effects::ReplaceAll(text, "#flashswf", m_sUrl);
    // This does not touch "#switchwidth", because the "#" there is not directly before "width".
    effects::ReplaceAll(text, "#width", std::to_string(m_nFrameWidth));
    effects::ReplaceAll(text, "#height", std::to_string(m_nFrameHeight));
    // A frame of 800 switches at 550; 600, the narrowest let through, gives exactly the floor of
    // 350.
    effects::ReplaceAll(text, "#switchwidth", std::to_string(std::max(m_nFrameWidth - 250, 350)));
    // Height as a whole percentage of the width, rounded down: 800 by 450 gives 56. The test keeps
    // a zero width from dividing.
    effects::ReplaceAll(text, "#paddingbottom", std::to_string(m_nFrameWidth > 0 ? m_nFrameHeight * 100 / m_nFrameWidth : 0));
    return text;
}

std::string CIframeCode::KindCode(int kind) const
{
    return kind == 0 ? BuildIframeTag() : kind == 1 ? BuildFullHtmlExample() : BuildResponsiveExample();
}

// The member is set even without a window, so the text can be built and read without showing the
// dialog.
void CIframeCode::ShowCode()
{
    m_sCode = KindCode(m_nCodeKind);
    if (m_hWnd)
        SetDlgItemText(IDC_IF_CODE, m_sCode);
}

void CIframeCode::ChooseKind(int kind)
{
    static constexpr int kRadios[] = {IDC_IF_IFRAME_ONLY, IDC_IF_FULL_EXAMPLE, IDC_IF_RESPONSIVE};
    // Sets all three buttons explicitly, so they agree with the kind even when the call does not
    // come from a click.
    if (m_hWnd)
        for (int i = 0; i < 3; ++i)
            platform::SendMessage(platform::GetDlgItem(m_hWnd, kRadios[i]), platform::BM_SETCHECK, i == kind, 0);
    m_nCodeKind = kind;
    ShowCode();
}

void CIframeCode::OnEditUrl()
{
    // Starts from the text in the box, which may have been typed since m_sUrl was last set.
    CSwfUrl dialog(UrlCaption(), GetDlgItemText(IDC_IF_URL), m_nFrameWidth, m_nFrameHeight);
    if (dialog.DoModal() != platform::IDOK)
        return;
    SetDlgItemText(IDC_IF_URL, dialog.m_sUrl);
    m_sUrl = dialog.m_sUrl;
    m_nFrameWidth = dialog.m_nWidth;
    m_nFrameHeight = dialog.m_nHeight;
    // A cleared address empties the code too, so no code with a blank source is left to copy. The
    // new size is kept.
    if (m_sUrl.empty()) {
        Tell(BlankUrlMessage());
        m_sCode.clear();
        SetDlgItemText(IDC_IF_CODE, "");
        return;
    }
    ShowCode();
}

// The bare tag is no page by itself, so kinds 0 and 1 are both tested as the full example.
std::string CIframeCode::TestContent()
{
    if (m_nCodeKind == 2) {
        // The notice needs a window as its parent. The answer goes into a shared record, so it
        // also holds for dialogs opened later.
        if (!ResponsiveNoticeAnswers().m_bDontResponsiveAgain && m_hWnd) {
            CInfoAskAgain notice("Responsive IFrame",
                                 "The following is one possible way to implement a responsive iframe. When the web "
                                 "browser appears, resize the browser window horizontally to see the iframe width "
                                 "change and then be replaced by non-Flash content.",
                                 this);
            notice.DoModal();
            ResponsiveNoticeAnswers().m_bDontResponsiveAgain = notice.m_bDontShowAgain;
        }
        return BuildResponsiveExample();
    }
    return BuildFullHtmlExample();
}

// Returns the path of the page written, or an empty text when there is no folder or the file could
// not be made. A browser that fails to open is reported, but the path is still returned.
std::string CIframeCode::TestCode(bool open)
{
    std::string problem;
    // The document's own play folder when it has one.
    const std::string folder = PlayFolder(m_Doc, &problem);
    // The messages show paths in the windows' letters, not the file system's bytes.
    if (folder.empty()) {
        Tell(platform::PathText(problem));
        return {};
    }
    const std::string content = TestContent();
    const fs::path page = fs::path(folder) / "~test.html";
    platform::ReplacingFile file;
    // The steps stop at the first failure, so Commit is reached only after a complete write, and
    // Problem() is read right after the step that failed.
    if (!file.Open(page) || !file.Write(content + "\r\n") || !file.Commit()) {
        Tell(platform::PathText(page) + ": " + file.Problem());
        Tell(platform::LoadString(IDS_COULD_NOT_CREATE_FILE));
        return {};
    }
    PlayResult shown;
    shown.pagePath = page.string();
    shown = OpenWrittenPage(std::move(shown), open);
    if (!shown.ok)
        Tell(platform::PathText(shown.problem));
    return page.string();
}

// ---- the HTML5 page's frame

CIframeCodeHtml5::CIframeCodeHtml5(CZevDoc& doc, ui::CWnd* parent) : CIframeCode(doc, IDD_IFRAME_CODE_HTML5, parent)
{
    // The clicks flip the members without reading the boxes, so the members must start in the same
    // state as the boxes in the template.
    OnNotifyCode(IDC_IF_CENTERED, platform::BN_CLICKED, [this] {
        m_bCentered = !m_bCentered;
        ShowCode();
    });
    OnNotifyCode(IDC_IF_RESPONSIVE_HTML5, platform::BN_CLICKED, [this] {
        m_bResponsive = !m_bResponsive;
        ShowCode();
    });
}

// Covers four cases: fixed or responsive, each centred or not. The fixed ones are put together
// here, the responsive ones come from two template files, and an unreadable template gives an
// empty text.
std::string CIframeCodeHtml5::BuildIframeCode() const
{
    const std::string w = std::to_string(m_nFrameWidth), h = std::to_string(m_nFrameHeight);
    const std::string padding = std::to_string(m_nFrameWidth > 0 ? m_nFrameHeight * 100 / m_nFrameWidth : 0);
    if (!m_bResponsive) {
        const std::string frame = "<iframe src=\"" + m_sUrl + "\" width=\"" + w + "\" height=\"" + h +
                                  "\" scrolling=\"no\" frameborder=\"0\"></iframe>";
        if (!m_bCentered)
            return frame;
        // An iframe is inline by default, and automatic side margins centre only a block with a
        // width, so all three rules are needed.
        return "<style>\r\niframe {\r\n width: " + w + "px;\r\n display: block;\r\n margin: 0 auto;\r\n}\r\n</style>\r\n" +
               frame;
    }
    const fs::path file = platform::ProgramFolder() / "Bin" / "Responsive" /
                          (m_bCentered ? "iframe_responsive_centered_html5.html" : "iframe_responsive_html5.html");
    std::string text;
    if (!ReadTextFile(file.string(), text))
        return {};
    effects::ReplaceAll(text, "#iframeurl", m_sUrl);
    effects::ReplaceAll(text, "#paddingbottom", padding);
    // Only the centred template has its width filled in.
    if (m_bCentered)
        effects::ReplaceAll(text, "#width", w);
    return text;
}

std::string CIframeCodeHtml5::BuildFullHtmlExample() const { return PageAround(BuildIframeCode()) + "\r\n"; }

// Two kinds exist here, and any number but 0 gives the full page; the responsive choice is a
// separate box, not a kind.
std::string CIframeCodeHtml5::KindCode(int kind) const
{
    return kind == 0 ? BuildIframeCode() : BuildFullHtmlExample();
}

// Tests the full page whichever kind is shown, without the notice of the base window.
std::string CIframeCodeHtml5::TestContent() { return BuildFullHtmlExample(); }

}  // namespace publish
