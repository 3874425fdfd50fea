/*
 * Runs three dialogs around putting a movie on a server: choosing where the SWF and its page are
 * exported, making or picking a single SWF to upload, and opening the uploaded files in the
 * browser one by one. The first two rebuild their list of needed files through ListSwfUploadFiles
 * and show it with JoinUploadList; the third goes through ListUploadFiles, which follows the
 * user-interface style. The export dialog only gathers paths and leaves the export to its caller,
 * while the second dialog exports by itself. Methods that touch controls mostly test m_hWnd first,
 * so the choices can also be set without a window.
 */
#include "publish/UploadDialogs.h"
#include "publish/HelpTip.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "common/Registry.h"
#include "common/TextFile.h"
#include "document/ZevDoc.h"
#include "export/html5/page/RequiredFiles.h"
#include "export/html5/script/ClipWalkers.h"
#include "model/MainFrameState.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"
#include "platform/process/Process.h"
#include "publish/EmbedCode.h"
#include "publish/ExportSettings.h"
#include "publish/PageText.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfPublishing.h"
#include "ui/UiHost.h"
#include "ui/dialogs/FileDialog.h"
#include "uploaddialogs.h"

namespace fs = std::filesystem;

namespace publish {

namespace {

constexpr const char* kSwfFileFilter = "Flash Movie (*.swf)|*.swf||";
constexpr const char* kPageFileFilter = "*.html, *.htm|*.html;*.htm||";
// "Context Help\exportswfhtml.htm" and "Context Help\addcodetopage.htm".
constexpr int kExportSwfHtmlHelp = 6146, kHostSwfHelp = 4494;

void Warn(const std::string& text) { platform::AfxMessageBox(text, platform::MB_OK | platform::MB_ICONEXCLAMATION); }

std::string Lower(std::string text)
{
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void Check(ui::CWnd& dialog, int id, bool on)
{
    if (ui::CWnd* box = dialog.GetDlgItem(id))
        box->SendMessage(platform::BM_SETCHECK, on ? 1 : 0);
}

bool HasSwfExtension(const std::string& path)
{
    // The length test comes first because size() - 4 would wrap around on a shorter path.
    // "Movie.SWF" passes, "movie.swf.txt" does not.
    return path.size() >= 4 && Lower(path.substr(path.size() - 4)) == ".swf";
}

std::string Trim(const std::string& text)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), blank);
    auto end = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    // For blank or empty text the first search stops at the end and the reverse one at the
    // beginning, so begin is not before end and the result is empty.
    return begin < end ? std::string(begin, end) : std::string();
}

}  // namespace

// Under an HTML5 style the list comes from the HTML5 export and depends only on the document, the
// subfolder and the page style; `media`, `scriptAndPage` and both names count for the SWF list
// alone.
void ListUploadFiles(CZevDoc& doc, const std::string& subfolder, std::vector<std::string>& list, bool media,
                     bool scriptAndPage, const std::string& pageName, const std::string& swfName)
{
    list.clear();
    if (Html5StyleSetting() || SlideshowStyleSetting()) {
        // Stays 0 when the setting cannot be read. The slideshow style is tested before the level,
        // so the level only decides between mobile pages and key frames.
        std::uint32_t level = 0;
        CRegistry().ReadDWord("Software\\Pellwick", "nSkillLevel", level);
        const html5::PageStyle style = SlideshowStyleSetting()          ? html5::PageStyle::Slideshow
                                       : level == kStyleHtml5Pages ? html5::PageStyle::MobilePages
                                                                        : html5::PageStyle::KeyFrames;
        list = html5::ListRequiredFiles(doc, subfolder, style);
        return;
    }
    ListSwfUploadFiles(doc, subfolder, list, media, scriptAndPage, pageName, swfName);
}

// Lists the files of the SWF export whatever the style is, which the two SWF dialogs rely on.
void ListSwfUploadFiles(CZevDoc& doc, const std::string& subfolder, std::vector<std::string>& list, bool media,
                        bool scriptAndPage, const std::string& pageName, const std::string& swfName)
{
    const int method = PageSettingsOf(doc).embedMethod;
    // Only the overload that takes the document can name the media files; the other one has just
    // the embed method to go by and leaves a reminder line. Both must put the script and the page
    // in the first two places, since the erase below drops entries by position.
    list = media ? ListRequiredFiles(doc, subfolder, pageName, swfName)
                 : ListRequiredFiles(method, subfolder, pageName, swfName);
    // The script and page lead the list.
    if (!scriptAndPage)
        list.erase(list.begin(), list.begin() + 2);
}

// Separates lines with CR LF, as multi-line edit controls expect, and puts none after the last:
// two entries "a" and "b" become "a\r\nb", an empty list an empty text.
std::string JoinUploadList(const std::vector<std::string>& list)
{
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Read by the user, so in this system's separators, whatever form
        // the document keeps a media file's path in, and the windows' letters.
        std::string line = platform::PathText(list[i]);
        std::replace(line.begin(), line.end(), '\\', '/');
        text += (i ? "\r\n" : "") + line;
    }
    return text;
}

// ---- Export as SWF and HTML ----

CExportSwfHtmlDlg::CExportSwfHtmlDlg(CZevDoc& doc, std::string initialLocation, ui::CWnd* parent)
    : CDialog(IDD_EXPORT_SWF_HTML, parent), m_Doc(doc), m_sInitialLocation(std::move(initialLocation))
{
    OnCommandId(IDC_ESH_SWF_BROWSE, [this] { OnSwfBrowse(); });
    OnCommandId(IDC_ESH_PAGE_BROWSE, [this] { OnPageBrowse(); });
    OnNotifyCode(IDC_ESH_SAME_FOLDER, platform::BN_CLICKED, [this] { OnSameFolder(); });
    OnNotifyCode(IDC_ESH_IN_SUBFOLDER, platform::BN_CLICKED, [this] { OnInSubfolder(); });
    OnCommandId(IDC_ESH_OPTIONS, [this] { OnOptions(); });
    // Copies the text the control shows rather than building the list anew.
    OnCommandId(IDC_ESH_COPY_LIST, [this] { CopyTextToClipboard(m_hWnd, GetDlgItemText(IDC_ESH_UPLOAD_LIST)); });
    OnCommandId(IDC_ESH_HELP, [] { ui::UiHost().ShowContextHelp(kExportSwfHtmlHelp); });
}

void CExportSwfHtmlDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_ESH_SUBFOLDER, m_sSubfolder);
}

bool CExportSwfHtmlDlg::PreTranslateMessage(platform::MSG* msg)
{
    // The tip sees each message before the dialog handles it; without this relay it would not
    // learn of the mouse moving over the controls.
    m_HelpTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

bool CExportSwfHtmlDlg::OnInitDialog()
{
    m_sWebPageFileName.clear();
    m_sSwfFileName.clear();
    // Set before the base class runs, so that the first data exchange finds the document's
    // subfolder in the member and not an old one. The controls are touched only after that call.
    m_sSubfolder = m_Doc.m_SwfSubfolder;
    m_nSubfolderChoice = m_sSubfolder.empty() ? 0 : 1;
    CDialog::OnInitDialog();
    AttachHelpTip(m_HelpTip, *this);
    Check(*this, IDC_ESH_SAME_FOLDER, m_nSubfolderChoice == 0);
    Check(*this, IDC_ESH_IN_SUBFOLDER, m_nSubfolderChoice == 1);
    if (ui::CWnd* edit = GetDlgItem(IDC_ESH_SUBFOLDER))
        edit->EnableWindow(m_nSubfolderChoice == 1);
    SetDlgItemText(IDC_ESH_UPLOAD_LIST, {});
    return true;
}

// An empty path, as after a cancelled browse, clears the stored path but keeps the last file name,
// so the upload list goes on showing that name. OnOK tests the path, not the name.
void CExportSwfHtmlDlg::TakeSwfPath(const std::string& path)
{
    m_sSwfPath = path;
    if (!path.empty())
        m_sSwfFileName = FileNameOf(path);
    if (m_hWnd)
        SetDlgItemText(IDC_ESH_SWF_PATH, platform::PathText(m_sSwfPath));
    UpdateUploadList();
}

// Works as TakeSwfPath does, for the page.
void CExportSwfHtmlDlg::TakePagePath(const std::string& path)
{
    m_sPagePath = path;
    if (!path.empty())
        m_sWebPageFileName = FileNameOf(path);
    if (m_hWnd)
        SetDlgItemText(IDC_ESH_PAGE_PATH, platform::PathText(m_sPagePath));
    UpdateUploadList();
}

void CExportSwfHtmlDlg::OnSwfBrowse()
{
    ui::CFileDialog dialog(false, "swf", m_sInitialLocation, ui::CFileDialog::OFN_OVERWRITEPROMPT, kSwfFileFilter,
                           m_hWnd);
    // Cancelling hands over an empty path, so an earlier choice is dropped as well and has to be
    // made again before OK.
    TakeSwfPath(dialog.DoModal() == platform::IDOK ? dialog.GetPathName() : std::string());
}

// Works out the folder to offer for the page from the movie's path. For "/site/media/movie.swf"
// the same-folder choice gives "/site/media/"; with the subfolder "media" the page belongs one
// level up, in "/site/".
std::string CExportSwfHtmlDlg::PageLocation()
{
    // Fetches the subfolder as typed so far, since the comparison below uses the member.
    if (m_hWnd)
        UpdateData(true);
    std::string folder = fs::path(m_sSwfPath).parent_path().string();
    if (m_nSubfolderChoice == 1 && !m_sSubfolder.empty()) {
        const fs::path swfFolder(folder);
        // Letter case is ignored, so "Media" matches "media". A mismatch only warns: the parent
        // folder is still offered.
        if (Lower(swfFolder.filename().string()) != Lower(m_sSubfolder))
            Warn("There is an inconsistency which should be corrected. You indicated that the swf file is contained "
                 "in a subdirectory, yet that folder is not present in the path you selected for the swf file.");
        folder = swfFolder.parent_path().string();
    }
    // An empty folder offers the file dialog's own.
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

void CExportSwfHtmlDlg::OnPageBrowse()
{
    // Kept in the member that OnSwfBrowse also hands to its dialog, so the next browse for the
    // movie starts from this location too.
    m_sInitialLocation = PageLocation();
    ui::CFileDialog dialog(false, "html", {}, ui::CFileDialog::OFN_OVERWRITEPROMPT, kPageFileFilter, m_hWnd);
    dialog.m_InitialFolder = m_sInitialLocation;
    TakePagePath(dialog.DoModal() == platform::IDOK ? dialog.GetPathName() : std::string());
}

// Takes effect on the document at once, without waiting for OK: its subfolder is cleared here
// along with the dialog's own.
void CExportSwfHtmlDlg::OnSameFolder()
{
    Check(*this, IDC_ESH_SAME_FOLDER, true);
    Check(*this, IDC_ESH_IN_SUBFOLDER, false);
    m_nSubfolderChoice = 0;
    m_sSubfolder.clear();
    // The control has to be emptied before UpdateUploadList, which reads it back into
    // m_sSubfolder.
    SetDlgItemText(IDC_ESH_SUBFOLDER, {});
    if (ui::CWnd* edit = GetDlgItem(IDC_ESH_SUBFOLDER))
        edit->EnableWindow(false);
    m_Doc.m_SwfSubfolder.clear();
    UpdateUploadList();
}

// Leaves the document's subfolder alone; the typed name stays in this dialog, where
// UpdateUploadList picks it up.
void CExportSwfHtmlDlg::OnInSubfolder()
{
    Check(*this, IDC_ESH_SAME_FOLDER, false);
    Check(*this, IDC_ESH_IN_SUBFOLDER, true);
    m_nSubfolderChoice = 1;
    if (ui::CWnd* edit = GetDlgItem(IDC_ESH_SUBFOLDER))
        edit->EnableWindow(true);
    UpdateUploadList();
}

void CExportSwfHtmlDlg::OnOptions()
{
    // The settings open on the subfolder typed here: taken back at OK, the
    // document's older one would drop what the user typed.
    if (m_hWnd)
        m_sSubfolder = GetDlgItemText(IDC_ESH_SUBFOLDER);
    // The subfolder is passed only when the subfolder choice is on, so text left in a disabled
    // field does not reach the settings.
    CHtmlSettingsDlg dialog(m_Doc.m_Loop, m_Doc.m_TransparentBackground, m_Doc.m_AllowFullScreen,
                            m_Doc.m_MetaViewport, m_Doc.m_FlashVars,
                            m_nSubfolderChoice == 1 ? m_sSubfolder : std::string(), m_Doc.m_EmbedScript, this);
    if (dialog.DoModal() != platform::IDOK)
        return;
    // Must come before the subfolder is read back from the document below; cancelling returned
    // above, with document and choice unchanged.
    StoreHtmlSettings(m_Doc, dialog);
    // The subfolder chosen there is the one this export uses.
    m_sSubfolder = m_Doc.m_SwfSubfolder;
    // The choice follows from the text alone: an empty subfolder means the same folder, any other
    // means a subfolder.
    m_nSubfolderChoice = m_sSubfolder.empty() ? 0 : 1;
    if (m_hWnd) {
        Check(*this, IDC_ESH_SAME_FOLDER, m_nSubfolderChoice == 0);
        Check(*this, IDC_ESH_IN_SUBFOLDER, m_nSubfolderChoice == 1);
        // Written before UpdateUploadList runs, which would otherwise read the old text from the
        // control and put it back in the member.
        SetDlgItemText(IDC_ESH_SUBFOLDER, m_sSubfolder);
        if (ui::CWnd* edit = GetDlgItem(IDC_ESH_SUBFOLDER))
            edit->EnableWindow(m_nSubfolderChoice == 1);
    }
    UpdateUploadList();
}

// Rebuilds the whole list from the current choices. The typed text is always fetched into the
// member but counts only while the subfolder choice is on.
void CExportSwfHtmlDlg::UpdateUploadList()
{
    if (m_hWnd)
        m_sSubfolder = GetDlgItemText(IDC_ESH_SUBFOLDER);
    const std::string subfolder = m_nSubfolderChoice == 1 ? m_sSubfolder : std::string();
    std::vector<std::string> list;
    ListSwfUploadFiles(m_Doc, subfolder, list, true, true, m_sWebPageFileName, m_sSwfFileName);
    if (m_hWnd)
        SetDlgItemText(IDC_ESH_UPLOAD_LIST, JoinUploadList(list));
}

// Closes the dialog only when both paths are set, and tests the page first, so with both missing
// the user hears about the page. Without a window the data exchange is skipped and the members are
// taken as they stand.
void CExportSwfHtmlDlg::OnOK()
{
    if (m_hWnd && !UpdateData(true))
        return;
    if (m_sPagePath.empty()) {
        Warn("Html file is blank.");
        return;
    }
    if (m_sSwfPath.empty()) {
        Warn("Swf file is blank.");
        return;
    }
    // Done after the data exchange, which may have filled the member again, so that a caller
    // reading m_sSubfolder finds it empty for the same-folder choice.
    if (m_nSubfolderChoice == 0)
        m_sSubfolder.clear();
    EndDialog(platform::IDOK);
}

// ---- Copy SWF File to Internet ----

CHostSwfFile::CHostSwfFile(CZevDoc& doc, ui::CWnd* parent) : CDialog(IDD_HOST_SWF_FILE, parent), m_Doc(doc)
{
    OnNotifyCode(IDC_HSF_CREATE_SWF, platform::BN_CLICKED, [this] { OnCreateSwf(); });
    OnCommandId(IDC_HSF_BROWSE, [this] { OnBrowse(); });
    OnCommandId(IDC_HSF_COPY_LIST, [this] { CopyTextToClipboard(m_hWnd, GetDlgItemText(IDC_HSF_UPLOAD_LIST)); });
    OnCommandId(IDC_HSF_HELP, [] { ui::UiHost().ShowContextHelp(kHostSwfHelp); });
}

bool CHostSwfFile::PreTranslateMessage(platform::MSG* msg)
{
    m_HelpTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

bool CHostSwfFile::OnInitDialog()
{
    m_sSwfFileName.clear();
    CDialog::OnInitDialog();
    AttachHelpTip(m_HelpTip, *this);
    return true;
}

void CHostSwfFile::OnCreateSwf()
{
    // Every click asks, whatever the box shows afterwards.
    m_bCheckState = !m_bCheckState;
    std::string proposed;
    if (!m_Doc.m_SavePath.empty()) {
        proposed = fs::path(m_Doc.m_SavePath).filename().string();
        // Drops the last four characters, a dot and three letters: "intro.abc" proposes "intro". A
        // name shorter than four gives an empty proposal instead of wrapping the length around.
        proposed = proposed.substr(0, proposed.size() >= 4 ? proposed.size() - 4 : 0);
    }
    ui::CFileDialog dialog(false, "swf", proposed, ui::CFileDialog::OFN_OVERWRITEPROMPT, kSwfFileFilter, m_hWnd);
    if (dialog.DoModal() == platform::IDOK)
        CreateSwf(dialog.GetPathName());
}

// Exports straight away to `path`. The path is shown before the export starts; the list and the
// created flag change only after it succeeds.
void CHostSwfFile::CreateSwf(const std::string& path)
{
    m_sSwfFileName = FileNameOf(path);
    m_sSwfPath = path;
    if (m_hWnd)
        SetDlgItemText(IDC_HSF_SWF_PATH, platform::PathText(path));
    const SwfExportResult exported = ExportSwf(m_Doc, path, 1, 1);
    // When the export has already told its problem, a second message is held back; otherwise its
    // text is shown, or a general one when it gave none.
    if (!exported.ok) {
        // Nothing was made: the list does not pretend otherwise.
        if (!exported.problemTold)
            Warn(exported.problem.empty() ? "The movie could not be exported to " + platform::PathText(path)
                                          : exported.problem);
        return;
    }
    // Set before the list is rebuilt: it makes UpdateUploadList name the media files of this
    // document, which have no bearing on a SWF made elsewhere.
    m_bCreatedFromAnimation = 1;
    UpdateUploadList();
}

void CHostSwfFile::OnBrowse()
{
    ui::CFileDialog dialog(true, "swf", {}, ui::CFileDialog::OFN_FILEMUSTEXIST, kSwfFileFilter, m_hWnd);
    if (dialog.DoModal() == platform::IDOK)
        ChooseSwf(dialog.GetPathName());
}

void CHostSwfFile::ChooseSwf(const std::string& path)
{
    m_sSwfFileName = FileNameOf(path);
    // A name can be typed into the file dialog past its filter, so the extension is tested here. A
    // refused file leaves the stored path and the list as they were.
    if (!HasSwfExtension(path)) {
        if (m_hWnd)
            SetDlgItemText(IDC_HSF_SWF_PATH, {});
        Warn("Not a swf file.");
        return;
    }
    m_sSwfPath = path;
    if (m_hWnd)
        SetDlgItemText(IDC_HSF_SWF_PATH, platform::PathText(path));
    UpdateUploadList();
}

void CHostSwfFile::UpdateUploadList()
{
    std::vector<std::string> list;
    // Without script and page the list begins with the movie itself. The subfolder and the page
    // name are empty because this dialog has neither.
    ListSwfUploadFiles(m_Doc, {}, list, m_bCreatedFromAnimation != 0, false, {}, m_sSwfFileName);
    if (m_hWnd)
        SetDlgItemText(IDC_HSF_UPLOAD_LIST, JoinUploadList(list));
}

// ---- Confirm Required Files on Internet ----

CConfirmFiles::CConfirmFiles(CZevDoc& doc, ui::CWnd* parent) : CDialog(IDD_CONFIRM_FILES, parent), m_Doc(doc)
{
    OnCommandId(IDC_CRF_TEST_PAGE, [this] { TestPageUrl(); });
    OnCommandId(IDC_CRF_TEST_FILE, [this] { TestFileUrl(); });
    // Enter lands on the hidden default button and does nothing.
    OnCommandId(IDC_CRF_ENTER, [] {});
}

bool CConfirmFiles::OnInitDialog()
{
    CDialog::OnInitDialog();
    // TestPageUrl treats this bare prefix, left as it is, like an empty field.
    SetDlgItemText(IDC_CRF_PAGE_URL, "http://");
    SetDlgItemText(IDC_CRF_NOTE, {});
    return true;
}

// Opens the page, then fills the file list with addresses beside it. The base is everything up to
// and including the last slash: for "site/page.html" the slash is at 4 and the base is "site/". A
// browser that does not start only brings a warning; the list is still filled.
void CConfirmFiles::TestPageUrl()
{
    const std::string address = GetDlgItemText(IDC_CRF_PAGE_URL);
    if (address.empty() || address == "http://") {
        Warn("Missing url");
        return;
    }
    if (!platform::ShellOpen(address))
        Warn("The web browser could not be started for " + address);
    const std::size_t slash = address.rfind('/');
    if (slash == std::string::npos) {
        Warn("Error in find '/' in url");
        return;
    }
    const std::string base = address.substr(0, slash + 1);
    const CDocumentSettings& s = m_Doc.m_Settings;
    // The folder typed in the HTML5 settings counts only while its switch is 1.
    const std::string subfolder = s.m_nHtml5UseSubdir == 1 ? s.m_sHtml5Subdir : std::string();
    std::vector<std::string> list;
    ListUploadFiles(m_Doc, subfolder, list, true, true, {}, {});

    const bool js = s.m_bLoadJavascript != 0;
    // The test of GetMovie stands before CurrentMovie is used, and && stops at the first false, so
    // a document without a movie gets no note about css.
    const bool css =
        !m_Doc.UsesOwnHtml5Runtime() && m_Doc.GetMovie() && html5::MovieUsesCssEffects(m_Doc.CurrentMovie());
    m_sNote = js && css ? "Also, test .js and .css files with the name of the animation."
              : js      ? "Also, test .js file with the name of the animation."
              : css     ? "Also, test .css file with the name of the animation."
                        : "";
    SetDlgItemText(IDC_CRF_NOTE, m_sNote);

    // Emptied together with the list box and refilled in the same order, because TestFileUrl uses
    // the selected row as an index into it.
    m_Addresses.clear();
    ui::CWnd* box = GetDlgItem(IDC_CRF_FILES);
    if (box)
        box->SendMessage(platform::LB_RESETCONTENT);
    for (const std::string& entry : list) {
        std::string file = Trim(entry);
        // Blank entries, such as the line of two blanks that closes the SWF list, would otherwise
        // become rows leading to the bare folder.
        if (file.empty())
            continue;
        // Entries may hold backslashes, while an address needs forward slashes.
        std::replace(file.begin(), file.end(), '\\', '/');
        m_Addresses.push_back(base + file);
        if (box)
            box->SendMessage(platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(m_Addresses.back().c_str()));
    }
}

void CConfirmFiles::TestFileUrl()
{
    ui::CWnd* box = GetDlgItem(IDC_CRF_FILES);
    // A missing box counts as no selection, and LB_GETCURSEL answers -1 when no row is selected;
    // both end at the range test below, as does a click before any page was tested.
    const auto selected = box ? static_cast<int>(box->SendMessage(platform::LB_GETCURSEL)) : -1;
    if (selected < 0 || selected >= static_cast<int>(m_Addresses.size()))
        return;
    if (!platform::ShellOpen(m_Addresses[static_cast<std::size_t>(selected)]))
        Warn("The web browser could not be started for " + m_Addresses[static_cast<std::size_t>(selected)]);
}

}  // namespace publish
