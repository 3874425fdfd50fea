/*
 * Inserts the code that shows an SWF movie into an existing HTML page, either right after the body
 * tag or in place of an image. Loading a page keeps its text, a lower-case copy with the same
 * indexes, the insertion point and the image tags it finds. The movie is then chosen or exported,
 * and a save or a test cuts the text at those positions, adds the head scripts and markup, and
 * writes the result. The writing entry points refuse to work until a page has loaded completely.
 * The panel serves both its own dialog and a wizard page, so much of it also runs without a
 * window.
 */
#include "publish/AddMovieToPage.h"
#include "publish/HelpTip.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "addmovie.h"
#include "common/TextFile.h"
#include "document/ZevDoc.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"
#include "publish/EmbedCode.h"
#include "publish/ExportSettings.h"
#include "publish/PageText.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfPublishing.h"
#include "publish/UploadDialogs.h"
#include "ui/UiHost.h"
#include "ui/dialogs/FileDialog.h"

namespace fs = std::filesystem;

namespace publish {

namespace {

constexpr const char* kPageFilter = "*.html, *.htm|*.html;*.htm||";
constexpr const char* kSwfFilter = "Flash Movie (*.swf)|*.swf||";
constexpr int kHelpPage = 4477;
// Lower case, because they are searched for in the lower-case copy of the page. FindNextWebImage
// relies on there being three and on each starting with its dot.
constexpr const char* kImageExtensions[3] = {".gif", ".jpg", ".png"};

void Tell(const std::string& text) { platform::AfxMessageBox(text, platform::MB_OK | platform::MB_ICONEXCLAMATION); }

std::string Lower(std::string text)
{
    // ASCII only, so that every index of the copy is the index in the page.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// An empty result stands for failure; the error-code overload keeps current_path from throwing.
std::string CurrentFolder()
{
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    return ec ? std::string() : here.string();
}

// The page as its lines read it: each line's end (LF, or CR LF) becomes
// one LF between lines, none after the last, and empty lines before the
// first line with text are dropped.
std::string JoinPageLines(const std::string& bytes)
{
    std::string text;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos)
            end = bytes.size();
        // A CR is dropped only when an LF follows it, so "a\r\nb\r" becomes "a\nb\r" with its last
        // CR kept.
        if (end > at && bytes[end - 1] == '\r' && end < bytes.size())
            --end;
        // The separator goes in front of a line and only once there is text, so "\n\na\n\nb\n"
        // becomes "a\n\nb".
        if (!text.empty())
            text += '\n';
        text.append(bytes, at, end - at);
        at = next;
    }
    return text;
}

// Every LF of the text as a CR LF (a CR LF already there stays one).
std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The test for index 0 comes first, so the character before the text is never read.
        // "a\nb\r\n" becomes "a\r\nb\r\n".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

// The folder part of a path with its separator; empty when it has none.
std::string FolderOf(const std::string& path)
{
    // "site/a.html" gives "site/", and "a.html" gives an empty string.
    const std::size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// Two spellings of one path count as the same file. A comparison that fails, as with a target that
// does not exist yet, counts as different.
bool SameFile(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

}  // namespace

// Takes the starting options from the document and connects the controls. The handlers capture
// this, so the panel must stay at its address while the window can call them.
CAddMoviePanel::CAddMoviePanel(CZevDoc& doc, ui::CDialog& window, bool wizardPage)
    : m_Doc(doc),
      m_bLoop(doc.m_Loop),
      m_bTransparent(doc.m_TransparentBackground),
      m_bAllowFullScreen(doc.m_AllowFullScreen),
      m_Window(window),
      m_bWizardPage(wizardPage)
{
    m_Window.OnCommandId(IDC_AM_PAGE_BROWSE, [this] { OnBrowsePage(); });
    m_Window.OnCommandId(IDC_AM_SWF_BROWSE, [this] { OnBrowseSwf(); });
    // PromptCreateSwf tests the flag itself, so clearing the box asks nothing.
    m_Window.OnCommandId(IDC_AM_CREATE_SWF, [this] {
        m_bCreateSwf = !m_bCreateSwf;
        PromptCreateSwf();
    });
    m_Window.OnCommandId(IDC_AM_AT_TOP, [this] {
        m_nLayout = 0;
        UpdateEnabling();
    });
    // Layout 1 needs an image to replace. Without one the panel goes back to layout 0 and resets
    // both marks so that they agree with m_nLayout.
    m_Window.OnCommandId(IDC_AM_REPLACE_IMAGE, [this] {
        if (GetWebImageCount() > 0) {
            m_nLayout = 1;
        } else {
            m_nLayout = 0;
            SetCheck(IDC_AM_AT_TOP, true);
            SetCheck(IDC_AM_REPLACE_IMAGE, false);
        }
        UpdateEnabling();
    });
    m_Window.OnNotifyCode(IDC_AM_IMAGES, platform::CBN_SELCHANGE, [this] {
        // With nothing selected the combo box answers -1, which GetWebImage turns into a null
        // pointer.
        m_nImage = static_cast<int>(
            platform::SendMessage(platform::GetDlgItem(m_Window.m_hWnd, IDC_AM_IMAGES), platform::CB_GETCURSEL, 0, 0));
    });
    // These three handlers flip the field rather than read the box, so field and mark must start
    // out equal; ExchangePanel sees to that.
    m_Window.OnCommandId(IDC_AM_LOOP, [this] { m_bLoop = !m_bLoop; });
    m_Window.OnCommandId(IDC_AM_TRANSPARENT, [this] { m_bTransparent = !m_bTransparent; });
    m_Window.OnCommandId(IDC_AM_FULL_SCREEN, [this] { m_bAllowFullScreen = !m_bAllowFullScreen; });
    // The location is set to 0 before the edit box is emptied, so a change handler run by that
    // already builds the list without a folder. The document's subfolder is cleared as well.
    m_Window.OnCommandId(IDC_AM_SAME_FOLDER, [this] {
        SetCheck(IDC_AM_SAME_FOLDER, true);
        SetCheck(IDC_AM_SUBFOLDER_RADIO, false);
        m_nSwfLocation = 0;
        m_sSwfSubfolder.clear();
        if (m_Window.m_hWnd) {
            m_Window.SetDlgItemText(IDC_AM_SUBFOLDER, "");
            m_Window.GetDlgItem(IDC_AM_SUBFOLDER)->EnableWindow(false);
        }
        m_Doc.m_SwfSubfolder.clear();
        UpdateUploadList(m_bSwfCreated);
    });
    // Only opens the edit box; the upload list follows once a name is typed there.
    m_Window.OnCommandId(IDC_AM_SUBFOLDER_RADIO, [this] {
        SetCheck(IDC_AM_SAME_FOLDER, false);
        SetCheck(IDC_AM_SUBFOLDER_RADIO, true);
        m_nSwfLocation = 1;
        if (m_Window.m_hWnd)
            m_Window.GetDlgItem(IDC_AM_SUBFOLDER)->EnableWindow(true);
    });
    m_Window.OnNotifyCode(IDC_AM_SUBFOLDER, platform::EN_CHANGE, [this] {
        TakeSubfolder();
        UpdateUploadList(m_bSwfCreated);
    });
    m_Window.OnCommandId(IDC_AM_ADVANCED, [this] { OnAdvanced(); });
    // An empty list leaves the clipboard as it was.
    m_Window.OnCommandId(IDC_AM_COPY, [this] {
        if (!m_sUploadList.empty())
            CopyTextToClipboard(m_Window.m_hWnd, m_sUploadList);
    });
    m_Window.OnCommandId(IDC_AM_TEST, [this] { TestWebPage(); });
    m_Window.OnCommandId(IDC_AM_HELP, [] { ui::UiHost().ShowContextHelp(kHelpPage); });
}

// Removes a preview page that is still on disk when the panel goes away.
CAddMoviePanel::~CAddMoviePanel()
{
    DeleteTestFile();
    ClearWebImages();
}

void CAddMoviePanel::ExchangePanel(ui::CDataExchange* dx)
{
    // The boxes show the paths in the windows' letters.
    for (auto [id, path] : {std::pair{IDC_AM_PAGE_PATH, &m_sPagePath}, std::pair{IDC_AM_SWF_PATH, &m_sSwfPath}}) {
        std::string text = platform::PathText(*path);
        ui::DDX_Text(dx, id, text);
        // Only the saving direction converts back, so merely filling the window never sends a path
        // through its display form.
        if (dx->m_bSaveAndValidate)
            *path = platform::PathFromText(text).string();
    }
    ui::DDX_Check(dx, IDC_AM_CREATE_SWF, m_bCreateSwf);
    ui::DDX_Check(dx, IDC_AM_LOOP, m_bLoop);
    ui::DDX_Check(dx, IDC_AM_TRANSPARENT, m_bTransparent);
    ui::DDX_Check(dx, IDC_AM_FULL_SCREEN, m_bAllowFullScreen);
}

// Needs the window's controls to exist. If the current folder can't be read, m_sWorkingFolder
// stays empty and PromptCreateSwf does nothing until a page load fills it.
void CAddMoviePanel::InitPanel()
{
    m_sWorkingFolder = CurrentFolder();
    if (m_sWorkingFolder.empty()) {
        Tell("_getcwd error");
        return;
    }
    m_sWebPageFileName.clear();
    m_sSwfFileName.clear();
    m_sSwfSubfolder = m_Doc.m_SwfSubfolder;
    // The stored name alone decides the radio button: an empty one means the page's folder,
    // "movies" means a subfolder.
    m_nSwfLocation = m_sSwfSubfolder.empty() ? 0 : 1;
    SetCheck(IDC_AM_AT_TOP, m_nLayout == 0);
    SetCheck(IDC_AM_REPLACE_IMAGE, m_nLayout == 1);
    SetCheck(IDC_AM_SAME_FOLDER, m_nSwfLocation == 0);
    SetCheck(IDC_AM_SUBFOLDER_RADIO, m_nSwfLocation == 1);
    m_Window.GetDlgItem(IDC_AM_SUBFOLDER)->EnableWindow(m_nSwfLocation == 1);
    // Showing the sub-folder runs its change handler, which fills the list.
    if (m_nSwfLocation == 1)
        m_Window.SetDlgItemText(IDC_AM_SUBFOLDER, m_sSwfSubfolder);
    UpdateEnabling();
}

// The dialog is its own panel's window. The false marks it as no wizard page, which lets
// SaveWebPage close it.
CAddMovieToHTML::CAddMovieToHTML(CZevDoc& doc, ui::CWnd* parent)
    : ui::CDialog(IDD_ADD_MOVIE_TO_PAGE, parent), CAddMoviePanel(doc, *this, false)
{
}

void CAddMovieToHTML::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExchangePanel(dx);
}

bool CAddMovieToHTML::PreTranslateMessage(platform::MSG* msg)
{
    m_HelpTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

bool CAddMovieToHTML::OnInitDialog()
{
    // The base call comes first because the help tip and InitPanel work on the finished window.
    CDialog::OnInitDialog();
    AttachHelpTip(m_HelpTip, *this);
    InitPanel();
    return true;
}

// Changes the mark only. BM_SETCHECK sends no click, so the caller has to set the matching field
// itself.
void CAddMoviePanel::SetCheck(int id, bool on)
{
    if (m_Window.m_hWnd)
        platform::SendMessage(platform::GetDlgItem(m_Window.m_hWnd, id), platform::BM_SETCHECK, on ? 1 : 0, 0);
}

void CAddMoviePanel::UpdateEnabling()
{
    if (!m_Window.m_hWnd)
        return;
    // Both paths being set is enough to enable the buttons, even when the page failed to load;
    // m_bPageLoaded is tested later, when writing is asked for.
    const bool both = !m_sSwfPath.empty() && !m_sPagePath.empty();
    m_Window.GetDlgItem(IDC_AM_TEST)->EnableWindow(both);
    m_Window.GetDlgItem(platform::IDOK)->EnableWindow(both);
    m_Window.GetDlgItem(IDC_AM_IMAGES)->EnableWindow(m_nLayout == 1);
}

CWebImage* CAddMoviePanel::GetWebImage(int index) const
{
    return index >= 0 && index < GetWebImageCount() ? m_WebImages[static_cast<std::size_t>(index)].get() : nullptr;
}

void CAddMoviePanel::ClearWebImages()
{
    while (!m_WebImages.empty())
        m_WebImages.pop_back();
}

void CAddMoviePanel::DeleteTestFile()
{
    // The name is forgotten after one attempt, whether or not the removal worked, so repeated
    // calls are harmless.
    if (m_sTestFile.empty())
        return;
    std::error_code ec;
    fs::remove(m_sTestFile, ec);
    m_sTestFile.clear();
}

// Reads a page and works out where a movie can go. The path is stored before the read, so after a
// failure it names the new page while m_bPageLoaded stays false and blocks writing. The recorded
// positions are indexes into the joined text, not offsets in the file.
bool CAddMoviePanel::LoadWebPage(const std::string& path)
{
    DeleteTestFile();
    m_sPagePath = path;
    m_sWebPageFileName = FileNameOf(path);
    if (m_Window.m_hWnd)
        m_Window.SetDlgItemText(IDC_AM_PAGE_PATH, platform::PathText(path));
    UpdateEnabling();
    std::string text, problem;
    if (!platform::ReadRegularFile(path, text, kMaxWebPageBytes, problem)) {
        // Nothing of this page can be written: the earlier page's positions
        // do not describe it.
        m_bPageLoaded = false;
        Tell("Could not open the file " + path + "\n\n" + problem);
        return false;
    }
    m_sPageText = JoinPageLines(text);
    m_sPageTextLower = Lower(m_sPageText);
    // Discards the cached extension positions, which belong to the previous page's text.
    m_FoundFrom = std::string::npos;
    // Stays false until the last step, so each early return below leaves a page that can't be
    // written.
    m_bPageLoaded = false;
    std::size_t body = m_sPageTextLower.find("<body");
    if (body == std::string::npos)
        body = m_sPageTextLower.find("< body");
    if (body == std::string::npos) {
        Tell("Can't find BODY tag.");
        return false;
    }
    // In "<html><body bgcolor=red>Hi" the tag opens at 6 and closes at 23. The insertion point is
    // then 23, and the movie goes in before "Hi".
    const std::size_t close = m_sPageTextLower.find('>', body);
    if (close == std::string::npos)
        return false;
    m_nInsertPos = static_cast<int>(close);
    ClearWebImages();
    m_nImage = -1;
    int tagStart = 0, tagEnd = 0;
    std::string name;
    // The scan starts at the end of the body tag, so a background image named in that tag is not
    // listed. Resuming at each tag's end gives at most one entry per tag and always moves forward.
    for (std::size_t from = close; FindNextWebImage(from, tagStart, tagEnd, name);) {
        // An image with no ">" after it has no tag end to replace up to.
        if (tagEnd < 0)
            break;
        AddWebImage(std::make_unique<CWebImage>(name, tagStart, tagEnd));
        from = static_cast<std::size_t>(tagEnd);
    }
    if (GetWebImageCount() > 0) {
        m_nImage = 0;
    } else if (m_nLayout == 1) {
        m_nLayout = 0;
        SetCheck(IDC_AM_AT_TOP, true);
        SetCheck(IDC_AM_REPLACE_IMAGE, false);
    }
    ShowImages();
    m_sWorkingFolder = CurrentFolder();
    if (m_sWorkingFolder.empty()) {
        Tell("_getcwd error");
        return false;
    }
    // Must be set before PromptCreateSwf, which does nothing for a page that isn't loaded. What
    // happens in that prompt does not change the result of the load.
    m_bPageLoaded = true;
    UpdateEnabling();
    PromptCreateSwf();
    return true;
}

// Finds the first image extension at or after start and gives the bounds of the tag around it,
// with -1 for a missing bracket. Although const, it updates the search cache in m_Found and
// m_FoundFrom.
bool CAddMoviePanel::FindNextWebImage(std::size_t start, int& tagStart, int& tagEnd, std::string& fileName) const
{
    const std::string& lower = m_sPageTextLower;
    std::size_t dot = std::string::npos;
    int kind = 0;
    // The scans move forward: each extension's next place is searched
    // again only once the scan has passed it, so a long page is read once.
    constexpr std::size_t kUnknown = std::string::npos - 1;
    // Going backwards, or a new page, makes the cache useless. kUnknown means not searched yet,
    // while npos means searched and none left.
    if (m_FoundFrom == std::string::npos || start < m_FoundFrom)
        std::fill(std::begin(m_Found), std::end(m_Found), kUnknown);
    m_FoundFrom = start;
    for (int k = 0; k < 3; ++k) {
        std::size_t& found = m_Found[k];
        // With ".jpg" at 120 and ".gif" at 500, a scan from 100 returns 120, and the next one from
        // 130 searches again only for ".jpg".
        if (found == kUnknown || (found != std::string::npos && found < start))
            found = lower.find(kImageExtensions[k], start);
        // The nearest extension wins. One that is absent holds npos and can never be smaller.
        if (found < dot) {
            dot = found;
            kind = k;
        }
    }
    if (dot == std::string::npos)
        return false;
    const std::size_t open = lower.rfind('<', dot);
    tagStart = open == std::string::npos ? -1 : static_cast<int>(open);
    const std::size_t close = lower.find('>', dot + 1);
    tagEnd = close == std::string::npos ? -1 : static_cast<int>(close);
    // The name runs from the last "=" (or tag bracket) before the dot, so
    // that text between tags never becomes part of it.
    const std::size_t cut = lower.find_last_of("=<>", dot);
    // The piece ends with the dot, so the extension is added below without its own. <img
    // src="Pics/A.GIF"> gives "pics/a." and then "pics/a.gif"; the name is in lower case because
    // it comes from the copy.
    std::string name = lower.substr(cut == std::string::npos ? 0 : cut + 1,
                                    dot + 1 - (cut == std::string::npos ? 0 : cut + 1));
    std::erase_if(name, [](char c) { return c == '\r' || c == '\n' || c == '"'; });
    const auto space = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; };
    while (!name.empty() && space(static_cast<unsigned char>(name.front())))
        name.erase(name.begin());
    while (!name.empty() && space(static_cast<unsigned char>(name.back())))
        name.pop_back();
    fileName = name + (kImageExtensions[kind] + 1);
    return true;
}

// The order of the entries must match m_WebImages, because the selected row is used as an index
// into it. Selecting row 0 agrees with the m_nImage that LoadWebPage sets.
void CAddMoviePanel::ShowImages()
{
    if (!m_Window.m_hWnd)
        return;
    const platform::HWND list = platform::GetDlgItem(m_Window.m_hWnd, IDC_AM_IMAGES);
    platform::SendMessage(list, platform::CB_RESETCONTENT, 0, 0);
    for (const auto& image : m_WebImages)
        platform::SendMessage(list, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(image->m_sFileName.c_str()));
    if (!m_WebImages.empty())
        platform::SendMessage(list, platform::CB_SETCURSEL, 0, 0);
    platform::InvalidateRect(list, nullptr, true);
}

void CAddMoviePanel::GetSwfDetails(const std::string& path, int& width, int& height, std::uint32_t& colour,
                                    int& version)
{
    CSwfFileDetails details;
    details.ImportFile(path);
    width = details.m_nMovieWidth;
    height = details.m_nMovieHeight;
    colour = details.m_nBackgroundColor;
    version = details.m_nSwfVersion;
}

// Must run before EditHead and WriteMovieMarkup, which use m_Movie and m_MovieSettings. The SWF is
// read again for each write, so a file replaced since it was chosen is described as it is now.
void CAddMoviePanel::PrepareMovie()
{
    TakeSubfolder();
    int width = 0, height = 0, version = 4;
    std::uint32_t colour = 0;
    GetSwfDetails(m_sSwfPath, width, height, colour, version);
    m_MovieSettings = PageSettingsOf(m_Doc);
    m_MovieSettings.swfFolder = m_sSwfSubfolder;
    m_Movie = MovieEmbedArgs(m_sSwfPath, m_MovieSettings, width, height, colour, version);
}

// Without a window the field keeps its value and is still copied to the document.
void CAddMoviePanel::TakeSubfolder()
{
    if (m_Window.m_hWnd)
        m_sSwfSubfolder = m_Window.GetDlgItemText(IDC_AM_SUBFOLDER);
    m_Doc.m_SwfSubfolder = m_sSwfSubfolder;
}

// Takes the page's text up to the insertion point and adds the scripts before the closing head
// tag. Method 0 loads swfobject.js and puts the embedding code here too; method 1 loads
// AC_RunActiveContent.js and leaves the embedding code to the body. Other values return the text
// unchanged.
std::string CAddMoviePanel::EditHead(std::string head)
{
    const int method = m_Doc.m_EmbedScript;
    if (method != 0 && method != 1)
        return head;
    const std::string script = method == 1 ? "AC_RunActiveContent.js" : "swfobject.js";
    std::string insert;
    // A page that loads the script already (one saved here before) gets no
    // second reference to it.
    if (Lower(head).find(Lower(script)) == std::string::npos)
        insert = "<script src=\"" + script + "\" type=\"text/javascript\"></script>\r\n";
    if (method == 0)
        insert += MakeEmbedScript(m_Movie, m_MovieSettings) + "\r\n";
    // The closing tag in any letter case: a page closing its head as
    // "</Head>" would otherwise show no movie.
    const std::string lower = Lower(head);
    std::string edited;
    std::size_t from = 0;
    constexpr std::size_t kTag = 7;
    // Searching the lower-case copy but copying from the original keeps the page's spelling:
    // "<head></Head>" becomes "<head>", the insert, "</Head>". Text without a closing head tag
    // comes back as it was.
    for (std::size_t at; (at = lower.find("</head>", from)) != std::string::npos; from = at + kTag)
        edited.append(head, from, at - from).append(insert).append(head, at, kTag);
    return edited.append(head, from);
}

// The body's half of EditHead's work: method 0 leaves a placeholder div carrying the movie's id,
// method 1 writes the embedding code on the spot.
void CAddMoviePanel::WriteMovieMarkup(std::string& out, bool centred)
{
    const int method = m_Doc.m_EmbedScript;
    if (centred)
        out += "<CENTER>\r\n";
    if (method == 0 || method == 1)
        out += method == 0 ? AlternativeContentDiv(m_Movie.id) : MakeEmbedScript(m_Movie, m_MovieSettings);
    if (centred)
        out += "\r\n</CENTER>\r\n";
}

// The text mixes the page's LF with the CR LF of the inserted markup; WithCrLf evens them out
// without doubling a CR. The first step that fails ends the chain and its problem is shown.
bool CAddMoviePanel::WritePage(const std::string& path, std::string text)
{
    platform::ReplacingFile file;
    if (!file.Open(path) || !file.Write(WithCrLf(text)) || !file.Commit()) {
        Tell("Could not create the file " + path + "\n\n" + file.Problem());
        return false;
    }
    return true;
}

bool CAddMoviePanel::WriteInsertAtTop(const std::string& path)
{
    PrepareMovie();
    // One past the ">", so the whole body tag stays in front of the movie.
    const std::size_t cut = static_cast<std::size_t>(m_nInsertPos) + 1;
    std::string out = EditHead(m_sPageText.substr(0, cut)) + "\r\n";
    WriteMovieMarkup(out, true);
    out.append(m_sPageText, cut);
    out += "\r\n";
    return WritePage(path, std::move(out));
}

// The first check also covers m_nImage being -1, when there is no image to replace.
bool CAddMoviePanel::WriteReplaceImage(const std::string& path)
{
    const CWebImage* image = GetWebImage(m_nImage);
    if (!image || image->m_nTagStart < 0 || image->m_nTagEnd < image->m_nTagStart)
        return false;
    PrepareMovie();
    std::string out = EditHead(m_sPageText.substr(0, static_cast<std::size_t>(image->m_nTagStart)));
    WriteMovieMarkup(out, false);
    // For a tag from 40 to 75 the page keeps 0 to 39, gets the markup, and goes on at 76.
    out.append(m_sPageText, static_cast<std::size_t>(image->m_nTagEnd) + 1);
    out += "\r\n";
    return WritePage(path, std::move(out));
}

// The base class is not called, so a failed save leaves the window open; SaveWebPage ends the
// dialog itself.
void CAddMovieToHTML::OnOK() { SaveWebPage(); }

void CAddMovieToHTML::OnCancel()
{
    DeleteTestFile();
    CDialog::OnCancel();
}

void CAddMoviePanel::SaveWebPage()
{
    if (m_sPagePath.empty())
        return Tell("Web page file is missing.");
    if (m_sSwfPath.empty())
        return Tell("Swf file is missing.");
    DeleteTestFile();
    ui::CFileDialog dialog(false, "html", {}, ui::CFileDialog::OFN_OVERWRITEPROMPT, kPageFilter, m_Window.m_hWnd);
    if (dialog.DoModal() != platform::IDOK) {
        // Cancelling the file dialog closes the whole window too, except on the wizard page, which
        // stays.
        if (!m_bWizardPage)
            m_Window.EndDialog(platform::IDCANCEL);
        return;
    }
    if (SaveWebPageAs(dialog.GetPathName()) && !m_bWizardPage)
        m_Window.EndDialog(platform::IDOK);
}

// Does the saving without asking for a name, and repeats the path checks so that it can be called
// on its own.
bool CAddMoviePanel::SaveWebPageAs(const std::string& path)
{
    if (m_sPagePath.empty()) {
        Tell("Web page file is missing.");
        return false;
    }
    if (m_sSwfPath.empty()) {
        Tell("Swf file is missing.");
        return false;
    }
    if (!m_bPageLoaded) {
        Tell("Can't find BODY tag.");
        return false;
    }
    DeleteTestFile();
    m_sWebPageFileName = FileNameOf(path);
    std::string problem;
    // Without its script the page shows no movie; it is still written.
    if (!CopyEmbedScriptFile(m_Doc.m_EmbedScript, FolderOf(fs::absolute(path).string()), problem))
        Tell(problem);
    // Saving over the loaded page first copies it, "index.html" to "index.html.bak". If that fails
    // nothing is written and the page keeps its contents.
    if (SameFile(path, m_sPagePath) &&
        !platform::CopyFileReplacingName(m_sPagePath, m_sPagePath + ".bak", kMaxWebPageBytes, problem)) {
        Tell("Could not create the file " + m_sPagePath + ".bak\n\n" + problem);
        return false;
    }
    // The writers only read m_sPageText, so a second save starts again from the page as loaded and
    // does not add a second movie to the first result.
    const bool written = m_nLayout == 1 ? WriteReplaceImage(path) : WriteInsertAtTop(path);
    UpdateUploadList(m_bSwfCreated);
    return written;
}

bool CAddMoviePanel::TestWebPage(bool open)
{
    if (m_sPagePath.empty()) {
        Tell("Web page file is missing.");
        return false;
    }
    if (m_sSwfPath.empty()) {
        Tell("Swf file is missing.");
        return false;
    }
    if (!m_bPageLoaded) {
        Tell("Can't find BODY tag.");
        return false;
    }
    const std::string folder = FolderOf(m_sPagePath);
    // Written beside the page so that its relative links still lead to the same files. The fixed
    // name means each test replaces the one before.
    const std::string preview = folder + "~test.html";
    std::string problem;
    if (!CopyEmbedScriptFile(m_Doc.m_EmbedScript, folder.empty() ? std::string(".") : folder, problem))
        Tell(problem);
    if (!(m_nLayout == 1 ? WriteReplaceImage(preview) : WriteInsertAtTop(preview)))
        return false;
    // Remembered only after a successful write, so that DeleteTestFile can remove it later.
    m_sTestFile = preview;
    // The host's own browser is tried first. If it declines, or open is false, OpenWrittenPage
    // takes over and decides the result.
    if (open && ui::UiHost().ShowInOwnBrowser(preview))
        return true;
    PlayResult shown;
    shown.pagePath = preview;
    shown = OpenWrittenPage(std::move(shown), open);
    if (!shown.ok)
        Tell(shown.problem);
    return shown.ok;
}

// Called both when the box is ticked and when a page has loaded, so whichever happens second
// brings up the file dialog.
void CAddMoviePanel::PromptCreateSwf()
{
    if (!m_bCreateSwf || m_sWorkingFolder.empty() || !m_bPageLoaded)
        return;
    std::string proposed;
    const std::string docPath = m_Doc.m_SavePath;
    // Proposes the document's name without its last four characters: "/films/intro.abc" gives
    // "intro". A name shorter than four characters, or a path without a slash, proposes nothing.
    if (const std::size_t cut = docPath.find_last_of('/'); cut != std::string::npos) {
        proposed = docPath.substr(cut + 1);
        proposed = proposed.substr(0, proposed.size() >= 4 ? proposed.size() - 4 : 0);
    }
    ui::CFileDialog dialog(false, "swf", proposed, ui::CFileDialog::OFN_OVERWRITEPROMPT, kSwfFilter, m_Window.m_hWnd);
    if (dialog.DoModal() != platform::IDOK)
        return;
    const std::string path = dialog.GetPathName();
    m_sSwfFileName = FileNameOf(path);
    m_sSwfPath = path;
    if (m_Window.m_hWnd)
        m_Window.SetDlgItemText(IDC_AM_SWF_PATH, platform::PathText(path));
    const SwfExportResult exported = ExportSwf(m_Doc, path, 1, 1);
    if (!exported.ok && !UntoldProblem(exported).empty())
        Tell(exported.problem);
    m_bSwfCreated = true;
    UpdateUploadList(m_bSwfCreated);
    UpdateEnabling();
}

// The file name has to be stored before the list is rebuilt, since the list is made from it.
void CAddMoviePanel::ChooseSwf(const std::string& path)
{
    m_sSwfFileName = FileNameOf(path);
    m_sSwfPath = path;
    if (m_Window.m_hWnd)
        m_Window.SetDlgItemText(IDC_AM_SWF_PATH, platform::PathText(path));
    UpdateUploadList(m_bSwfCreated);
    UpdateEnabling();
}

// Rebuilds the whole list from the current fields. A subfolder name left in its field counts only
// while location 1 is chosen.
void CAddMoviePanel::UpdateUploadList(bool swfCreated)
{
    const std::string folder = m_nSwfLocation == 1 ? m_sSwfSubfolder : std::string();
    // The movie's media are known only for a movie exported here; a chosen
    // one may load files the list cannot name.
    std::vector<std::string> list;
    ListSwfUploadFiles(m_Doc, folder, list, swfCreated, true, m_sWebPageFileName, m_sSwfFileName);
    m_sUploadList = JoinUploadList(list);
    if (m_Window.m_hWnd)
        m_Window.SetDlgItemText(IDC_AM_UPLOAD_LIST, m_sUploadList);
}

void CAddMoviePanel::OnBrowsePage()
{
    ui::CFileDialog dialog(true, {}, {}, ui::CFileDialog::OFN_FILEMUSTEXIST, kPageFilter, m_Window.m_hWnd);
    if (dialog.DoModal() == platform::IDOK)
        LoadWebPage(dialog.GetPathName());
}

void CAddMoviePanel::OnBrowseSwf()
{
    ui::CFileDialog dialog(true, "swf", {}, ui::CFileDialog::OFN_PATHMUSTEXIST | ui::CFileDialog::OFN_FILEMUSTEXIST,
                           kSwfFilter, m_Window.m_hWnd);
    if (dialog.DoModal() == platform::IDOK)
        ChooseSwf(dialog.GetPathName());
}

void CAddMoviePanel::OnAdvanced()
{
    // The page settings the embedding code is made from, seeded with this
    // window's options; the wizard page's full screen is the document's.
    CHtmlSettingsDlg dialog(m_bLoop, m_bTransparent, m_bWizardPage ? m_Doc.m_AllowFullScreen : m_bAllowFullScreen,
                            m_Doc.m_MetaViewport, m_Doc.m_FlashVars,
                            m_Doc.m_SwfSubfolder, m_Doc.m_EmbedScript, nullptr);
    // Cancelling leaves the document and the panel as they were.
    if (dialog.DoModal() != platform::IDOK)
        return;
    StoreHtmlSettings(m_Doc, dialog);
    // The subfolder chosen there is the one the page names.
    m_sSwfSubfolder = m_Doc.m_SwfSubfolder;
    // Set before the text goes into the edit box, because that runs the change handler, which
    // builds the upload list from the location.
    m_nSwfLocation = m_sSwfSubfolder.empty() ? 0 : 1;
    if (m_Window.m_hWnd) {
        SetCheck(IDC_AM_SAME_FOLDER, m_nSwfLocation == 0);
        SetCheck(IDC_AM_SUBFOLDER_RADIO, m_nSwfLocation == 1);
        m_Window.SetDlgItemText(IDC_AM_SUBFOLDER, m_sSwfSubfolder);
        if (ui::CWnd* edit = m_Window.GetDlgItem(IDC_AM_SUBFOLDER))
            edit->EnableWindow(m_nSwfLocation == 1);
    }
    m_bLoop = dialog.m_bLoop;
    m_bTransparent = dialog.m_bTransparent;
    m_bAllowFullScreen = dialog.m_bAllowFullScreen;
    // The click handlers flip these fields, so a mark left out of step would show the opposite of
    // its field from then on.
    SetCheck(IDC_AM_LOOP, m_bLoop);
    SetCheck(IDC_AM_TRANSPARENT, m_bTransparent);
    SetCheck(IDC_AM_FULL_SCREEN, m_bAllowFullScreen);
    UpdateUploadList(m_bSwfCreated);
}

}  // namespace publish
