/*
 * Lists the .zev files of a folder and previews the chosen one by playing the .swf of the same
 * name in a web view. Choosing an entry stores its path in the document, copies the .swf under a
 * fixed name into the output folder and writes a page beside it that refers to it by that name.
 * Add and Insert close the dialog with their own control id as the result, so the caller learns
 * from DoModal which was pressed and reads the path from the document. The folder is kept in the
 * application's settings.
 */
#include "app/dialogs/WebInterfacesDlg.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "app/ZevApp.h"
#include "common/StandardMessages.h"
#include "document/ZevDoc.h"
#include "galleries.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "publish/EmbedCode.h"
#include "publish/SwfPreviewPage.h"
#include "publish/SwfPublishing.h"
#include "resource.h"
#include "ui/ButtonGlyphs.h"
#include "ui/Dc.h"
#include "ui/UiHost.h"
#include "ui/dialogs/FolderChoosers.h"
#include "webinterfaces.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kVendorCabinet = "https://ruffle.rs/";
constexpr const char* kVendorDownload = "https://ruffle.rs/#downloads";
constexpr const char* kVendorHome = "https://ruffle.rs/";
constexpr int kAreaMargin = 20;

std::string JoinPath(const std::string& folder, const std::string& name)
{
    // An empty folder gives the bare name, and a folder that already ends in a separator gets no
    // second one.
    return folder.empty() || folder.back() == '\\' || folder.back() == '/' ? folder + name : folder + "\\" + name;
}

bool WriteFile(const std::string& path, const std::string& text)
{
    // Binary mode keeps the "\r\n" line ends as they are; text mode on Windows would turn each
    // into "\r\r\n".
    std::ofstream out(platform::MapPath(path), std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out << text;
    // Flushing before the check brings out errors that show up when the data is really written,
    // such as a full disk.
    return static_cast<bool>(out.flush());
}

void CannotCreate(const std::string& path)
{
    ShowErrnoMessage(path.c_str());
    platform::AfxMessageBox(IDS_COULD_NOT_CREATE_FILE);
}

}  // namespace

CWebInterfacesDlg::CWebInterfacesDlg(CZevApp& app, CZevDoc& doc, CMainFrame* frame, ui::CWnd* parent)
    : CDialog(IDD_WEB_INTERFACES, parent), m_App(app), m_Doc(doc), m_pFrame(frame)
{
    // A path left from an earlier showing would otherwise look like a choice made in this one.
    m_Doc.m_WebInterfacePath.clear();
    m_strUsage = platform::LoadString(IDS_WI_TERMS);
    CZevApp::ReplaceProductNames(m_strUsage);
    m_strFolder = app.Settings().WebInterfacesPath;
    OnNotifyCode(IDC_WI_LIST, platform::LBN_SELCHANGE, [this] { OnSelChange(); });
    OnCommandId(IDC_WI_REPLAY, [this] { platform::WebViewReload(platform::GetDlgItem(m_hWnd, IDC_WI_BROWSER)); });
    OnCommandId(IDC_WI_ADD, [this] { EndDialog(IDC_WI_ADD); });
    OnCommandId(IDC_WI_INSERT, [this] { EndDialog(IDC_WI_INSERT); });
    OnCommandId(IDC_WI_HELP, [] { ui::UiHost().ShowContextHelp(IDS_WI_HELP); });
    OnCommandId(IDC_WI_BROWSE, [this] { OnBrowse(); });
    // The hidden default button takes Enter: the dialog stays.
    OnCommandId(IDC_WI_DEFAULT, [] {});
}

void CWebInterfacesDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_WI_TERMS, m_strUsage);
    ui::DDX_Text(dx, IDC_WI_FOLDER, m_strFolder);
}

bool CWebInterfacesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_WI_HELP), ui::Glyph::Help);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_WI_BROWSE), platform::LoadString(IDS_SELECT_PATH));
        m_ToolTip.AddTool(GetDlgItem(IDC_WI_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_ToolTip.Activate(true);
    }
    // Both calls need the controls, so they come after the base class has set the dialog up. The
    // blank page fills the view until an entry is chosen.
    ShowBlankPage();
    FillList();
    return true;
}

// Enter never closes the picker; Add and Cancel do.
void CWebInterfacesDlg::OnOK() {}

bool CWebInterfacesDlg::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

// The pages and the copied .swf must share this folder, because the preview page names the movie
// without a path.
std::string CWebInterfacesDlg::OutputFolder() const
{
    const std::string play = publish::PlayFolder();
    return play.empty() ? m_App.m_TempFolder : play;
}

std::string CWebInterfacesDlg::BlankPage(bool markOfWeb) { return publish::BlankTestPage(markOfWeb); }

void CWebInterfacesDlg::ShowBlankPage()
{
    const std::string path = JoinPath(OutputFolder(), "~test.html");
    // When the page can't be written the user is told and the view is left alone; the dialog goes
    // on.
    if (!WriteFile(path, BlankPage(m_App.Settings().bMarkOfWeb != 0))) {
        CannotCreate(path);
        return;
    }
    platform::WebViewNavigate(platform::GetDlgItem(m_hWnd, IDC_WI_BROWSER), platform::MapPath(path).string());
}

void CWebInterfacesDlg::FillList()
{
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_WI_LIST);
    platform::SendMessage(list, platform::LB_RESETCONTENT);
    std::vector<std::string> names;
    std::error_code error;
    // Errors go into `error` instead of being thrown, so a folder that is missing or can't be read
    // just leaves the list empty.
    if (!m_strFolder.empty())
        for (fs::directory_iterator it(platform::MapPath(m_strFolder), error), end; !error && it != end;
             it.increment(error)) {
            const fs::path& file = it->path();
            if (it->is_regular_file(error) && CZevDoc::HasExtension(file.filename().string(), "zev"))
                names.push_back(file.stem().string());
        }
    // The list is a sorted one.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name.c_str()));
    // -1 means no selection. Setting it from code sends no LBN_SELCHANGE, so no preview starts.
    platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(-1));
    platform::InvalidateRect(list, nullptr, true);
}

std::string CWebInterfacesDlg::ColourText(std::uint32_t colour)
{
    char text[8];
    // A Windows colour has red in its lowest byte while HTML writes red first, so the bytes are
    // taken from the bottom up: 0x00CC8040 becomes "4080cc". Six digits and the closing zero fit
    // the buffer.
    std::snprintf(text, sizeof text, "%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    return text;
}

// Returns the size as tag attributes with a leading space, ready to be appended inside a tag. The
// smaller of the two scales keeps the proportions: a stage of 400 x 200 in an area of 300 x 300
// has scales 0.75 and 1.5 and gives " width=300 height=150". Movies smaller than the area are
// enlarged in the same way, and fractions are cut off.
std::string CWebInterfacesDlg::FitSize(int stageWidth, int stageHeight, int areaWidth, int areaHeight)
{
    // A header without a stage size shows the movie at the area's size; a
    // view too small for its margin shows it at the stage's.
    if (areaWidth <= 0 || areaHeight <= 0)
        return " width=" + std::to_string(std::max(stageWidth, 0)) + " height=" + std::to_string(std::max(stageHeight, 0));
    if (stageWidth <= 0 || stageHeight <= 0)
        return " width=" + std::to_string(areaWidth) + " height=" + std::to_string(areaHeight);
    const float scaleX = static_cast<float>(static_cast<double>(areaWidth) / stageWidth);
    const float scaleY = static_cast<float>(static_cast<double>(areaHeight) / stageHeight);
    const float scale = std::min(scaleX, scaleY);
    const int width = static_cast<int>(static_cast<float>(stageWidth) * scale);
    const int height = static_cast<int>(static_cast<float>(stageHeight) * scale);
    return " width=" + std::to_string(width) + " height=" + std::to_string(height);
}

// Builds the page as text and touches no file; the caller must save it next to "~temp.swf". `face`
// colours the page and `movie` the player, both as six hex digits without "#". The size is used
// twice, in the object tag and in the embed tag the script writes.
std::string CWebInterfacesDlg::PreviewPage(const std::string& face, const std::string& movie, const std::string& size,
                                           int swfVersion, bool markOfWeb)
{
    const std::string note = platform::LoadString(IDS_NO_FLASH_PLUGIN);
    const std::string home = kVendorHome;
    const std::string link = " <A HREF=\"" + home + "\">" + home + "</A>";
    std::string page;
    const auto line = [&page](const std::string& text) { page += text + "\r\n"; };
    page += publish::TestPageStart(markOfWeb);
    page += publish::SwfPlayerLoader();
    line("</head>");
    line("<BODY BGCOLOR=\"#" + face + "\" LEFTMARGIN=0 MARGINWIDTH=0 TOPMARGIN=0 MARGINHEIGHT=0>");
    page += " \t    <object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" id=webinterface" + size;
    page += std::string(" codebase=\"") + kVendorCabinet + (swfVersion == 5 ? "#version=5,0,0,0\">" : "#version=4,0,0,0\">");
    line(" <param name=\"movie\" value=\"~temp.swf\"> <param name=\"quality\" value=\"high\">");
    line(" <param name=\"play\" value=\"true\">");
    line(" <param name=\"loop\" value=\"false\">");
    line(" <param name=\"bgcolor\" value=\"#" + movie + "\">");
    line(" <SCRIPT LANGUAGE=JavaScript>");
    line(" <!--");
    line(" var ShockMode = 0;");
    line(" if (navigator.mimeTypes && navigator.mimeTypes[\"application/x-shockwave-flash\"] && "
         "navigator.mimeTypes[\"application/x-shockwave-flash\"].enabledPlugin) {");
    line(" \t if (navigator.plugins && navigator.plugins[\"Shockwave Flash\"])");
    line(" \t   ShockMode = 1;");
    line(" } if (ShockMode ) {");
    line("   document.write('<embed src=\"~temp.swf\"');");
    // The size and colour stand inside a single-quoted script string, as the note does further
    // down, so none of these texts may contain a single quote.
    line("   document.write('" + size + " bgcolor=\"#" + movie + "\" quality=\"high\" loop=\"false\"');");
    line(std::string("   document.write(' TYPE=\"application/x-shockwave-flash\" PLUGINSPAGE=\"") + kVendorDownload +
         "\">');");
    line(" document.write('</EMBED>');");
    line(" } else if (!(navigator.appName && navigator.appName.indexOf(\"Netscape\")>=0 && "
         "navigator.appVersion.indexOf(\"2.\")>=0)) {   document.write('<P>" +
         note + link + "</P>');");
    line("}");
    line(" //-->");
    line(" </SCRIPT><NOEMBED><P>" + note + link + "</P></NOEMBED>");
    line("<NOSCRIPT><P>" + note + link + "</P></NOSCRIPT>");
    line("</OBJECT>");
    line("</BODY>");
    line("</html>");
    return page;
}

void CWebInterfacesDlg::OnSelChange()
{
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_WI_LIST);
    const std::vector<std::string> items = platform::GetListItems(list);
    const int selection = platform::GetListSelection(list);
    // Covers the state without a selection, where the index is -1.
    if (selection < 0 || selection >= static_cast<int>(items.size()))
        return;
    const std::string path = JoinPath(m_strFolder, items[static_cast<std::size_t>(selection)] + ".zev");
    if (!CZevDoc::HasExtension(path, "zev"))
        return;
    m_strSelected = path;
    // Set before the preview is tried, so the choice stands even when the .swf is missing or the
    // preview can't be written.
    m_Doc.m_WebInterfacePath = path;

    const std::size_t slash = path.find_last_of("\\/");
    std::string folder, base;
    if (slash != std::string::npos) {
        folder = path.substr(0, slash);
        // The 4 is the length of ".zev", which the extension check above has made sure of. For
        // "C:\Web\menu.zev" the last separator is at 6 and the length is 15, so 15 - 6 - 1 - 4 = 4
        // characters, "menu", are kept.
        base = path.substr(slash + 1, path.size() - slash - 1 - 4);
    }
    const std::string swfName = base + ".swf";
    const std::string swfPath = folder + "\\" + swfName;
    std::error_code error;
    if (!fs::is_regular_file(platform::MapPath(swfPath), error)) {
        platform::AfxMessageBox(platform::LoadString(IDS_WI_NO_SWF) + " " + swfName + "\r\n\r\n" +
                                platform::LoadString(IDS_WI_FOLDER_ONLY));
        return;
    }
    publish::CSwfFileDetails details;
    details.ImportFile(platform::MapPath(swfPath).string());
    const std::string movieColour = ColourText(details.m_nBackgroundColor);
    const std::string faceColour = ColourText(ui::GetSysColor(ui::COLOR_BTNFACE));
    platform::RECT area{};
    platform::GetClientRect(platform::GetDlgItem(m_hWnd, IDC_WI_BROWSER), &area);
    // The margin comes off the view's width and height. In a very small view this can go to zero
    // or below, which FitSize answers with the stage's own size.
    const std::string size = FitSize(details.m_nMovieWidth, details.m_nMovieHeight,
                                     area.right - area.left - kAreaMargin, area.bottom - area.top - kAreaMargin);

    const std::string output = OutputFolder();
    // The fixed name makes each preview replace the last one. The copy comes before the page is
    // written and loaded, so the movie is in place when the view asks for it.
    fs::copy_file(platform::MapPath(swfPath), platform::MapPath(JoinPath(output, "~temp.swf")),
                  fs::copy_options::overwrite_existing, error);
    if (error) {
        platform::AfxMessageBox("CopyFile: " + error.message());
        platform::AfxMessageBox("Unable to copy web interface swf to temp or player directory");
        return;
    }
    const std::string page = JoinPath(output, "~temp.html");
    if (!WriteFile(page, PreviewPage(faceColour, movieColour, size, details.m_nSwfVersion,
                                     m_App.Settings().bMarkOfWeb != 0))) {
        CannotCreate(page);
        return;
    }
    platform::WebViewNavigate(platform::GetDlgItem(m_hWnd, IDC_WI_BROWSER), platform::MapPath(page).string());
    UpdateData(false);
}

void CWebInterfacesDlg::OnBrowse()
{
    const std::string title = platform::LoadString(IDS_SELECT_FOLDER);
    // The member and the settings hold the stored form of the path; the chooser and the edit box
    // get the shown form. Each crossing between the two needs its conversion.
    const std::string shown = platform::ShownPathOf(m_strFolder);
    CPathDialog chooser(title.c_str(), title.c_str(), shown.c_str(), this);
    if (chooser.DoModal() != platform::IDOK)
        return;
    m_strFolder = platform::StoredPathOf(chooser.GetPathName());
    SetDlgItemText(IDC_WI_FOLDER, platform::ShownPathOf(m_strFolder));
    m_App.Settings().WebInterfacesPath = m_strFolder;
    // Must come after m_strFolder is set, since the list is read from that folder.
    FillList();
}
