/*
 * Asks in one dialog how a movie should get into a web page, and in another gives the embed code
 * to paste and the list of files to upload. The second dialog's work sits in a panel that
 * registers its handlers on a host window. A click, or a pause after typing, changes the panel's
 * fields, and ShowCode and UpdateUploadList rebuild the two texts from them. A host calls
 * InitPanel before its data exchange and ShowPanelControls after it, and passes its timer messages
 * to PanelTimer. TestInBrowser writes the code to a page on disk beside which the movie is
 * expected, and opens it.
 */
#include "publish/PasteToPage.h"
#include "publish/HelpTip.h"

#include <filesystem>

#include "common/Registry.h"
#include "common/TextFile.h"
#include "document/ZevDoc.h"
#include "pastetopage.h"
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
#include "ui/dialogs/InfoAskAgain.h"

namespace fs = std::filesystem;

namespace publish {

namespace {

constexpr const char* kSwfFileFilter = "Flash Movie (*.swf)|*.swf||";
// "Context Help\addwebpa.htm" and "Context Help\addcodetopage.htm".
constexpr int kMethodsHelp = 4465, kPasteHelp = 4494;
constexpr std::uintptr_t kRefreshTimer = 1223;
constexpr unsigned kRefreshDelay = 1000;
constexpr int kResponsiveMinimumWidth = 600;

void Warn(const std::string& text) { platform::AfxMessageBox(text, platform::MB_OK | platform::MB_ICONEXCLAMATION); }

// BM_SETCHECK changes the mark without sending BN_CLICKED, so the click handlers can use this on
// each other's buttons without setting one another off. A control missing from the window is
// passed over.
void CheckBox(ui::CWnd& dialog, int id, bool on)
{
    if (ui::CWnd* box = dialog.GetDlgItem(id))
        box->SendMessage(platform::BM_SETCHECK, on ? 1 : 0);
}

bool HasSwfExtension(const std::string& path)
{
    // Keeps size() - 4 from wrapping round on a short path. "Intro.SWF" ends in ".SWF", which is
    // lowered and accepted; "a.as" is long enough but refused.
    if (path.size() < 4)
        return false;
    std::string end = path.substr(path.size() - 4);
    for (char& c : end)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return end == ".swf";
}

}  // namespace

CAddToPageMethods::CAddToPageMethods(ui::CWnd* parent) : CDialog(IDD_ADD_TO_PAGE_METHODS, parent)
{
    OnCommandId(IDC_ATP_HELP, [] { ui::UiHost().ShowContextHelp(kMethodsHelp); });
}

bool CAddToPageMethods::OnInitDialog()
{
    const bool result = CDialog::OnInitDialog();
    AttachHelpTip(m_HelpTip, *this);
    return result;
}

bool CAddToPageMethods::PreTranslateMessage(platform::MSG* msg)
{
    // The tip gets the message before the base class, which may consume it and end its way there.
    m_HelpTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CAddToPageMethods::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // The radio pair's index.
    const int ids[] = {IDC_ATP_EDIT_PAGE, IDC_ATP_PASTE_CODE};
    if (dx->m_bSaveAndValidate) {
        // The index of the checked button becomes m_nMethod. If neither is checked, the former
        // value stays, so the result is 0 or 1 as long as it started so.
        for (int i = 0; i < 2; ++i)
            if (ui::CWnd* radio = GetDlgItem(ids[i]); radio && radio->SendMessage(platform::BM_GETCHECK) != 0)
                m_nMethod = i;
    } else {
        for (int i = 0; i < 2; ++i)
            if (ui::CWnd* radio = GetDlgItem(ids[i]))
                radio->SendMessage(platform::BM_SETCHECK, i == m_nMethod ? 1 : 0);
    }
}

// The handlers capture `this` and are kept by the host, so the panel must live as long as the host
// can still deliver commands. Nothing here touches a control, so the host's window need not exist
// yet.
CSwfCodePanel::CSwfCodePanel(CZevDoc& doc, ui::CWnd& host, int createSwfId, bool createClearsBox)
    : m_Doc(doc), m_Host(host), m_CreateSwfId(createSwfId), m_CreateClearsBox(createClearsBox)
{
    ui::CWnd& w = m_Host;
    w.OnNotifyCode(createSwfId, platform::BN_CLICKED, [this] { OnCreateSwf(); });
    w.OnCommandId(IDC_PH_BROWSE, [this] { OnBrowse(); });
    w.OnNotifyCode(IDC_PH_SAME_FOLDER, platform::BN_CLICKED, [this] {
        CheckBox(m_Host, IDC_PH_SAME_FOLDER, 1);
        CheckBox(m_Host, IDC_PH_IN_SUBFOLDER, 0);
        // Set before the box is emptied: clearing the text can raise EN_CHANGE, and that handler
        // returns at once unless the location is 1. The other way round, emptying the box would
        // start a new refresh timer.
        m_nSwfLocation = 0;
        m_sSwfSubfolder.clear();
        m_Host.SetDlgItemText(IDC_PH_SUBFOLDER, {});
        if (m_nRefreshTimer) {
            m_Host.KillTimer(m_nRefreshTimer);  // the emptied box asks for no refresh
            m_nRefreshTimer = 0;
        }
        if (ui::CWnd* edit = m_Host.GetDlgItem(IDC_PH_SUBFOLDER))
            edit->EnableWindow(false);
        m_Doc.m_SwfSubfolder.clear();
        ShowCode(false);
        UpdateUploadList(m_bMediaKnown != 0);
    });
    w.OnNotifyCode(IDC_PH_IN_SUBFOLDER, platform::BN_CLICKED, [this] {
        CheckBox(m_Host, IDC_PH_SAME_FOLDER, 0);
        CheckBox(m_Host, IDC_PH_IN_SUBFOLDER, 1);
        m_nSwfLocation = 1;
        if (ui::CWnd* edit = m_Host.GetDlgItem(IDC_PH_SUBFOLDER))
            edit->EnableWindow(true);
    });
    // The code follows the subfolder once the typing has paused for a second.
    w.OnNotifyCode(IDC_PH_SUBFOLDER, platform::EN_CHANGE, [this] {
        if (m_nSwfLocation != 1)
            return;
        if (m_nRefreshTimer)
            m_Host.KillTimer(m_nRefreshTimer);
        // Each change drops the running timer and starts a fresh one, so only the last keystroke
        // counts: changes at 0, 400 and 900 ms give one refresh at about 1900 ms. The member is
        // nonzero exactly while a refresh is pending.
        m_nRefreshTimer = m_Host.SetTimer(kRefreshTimer, kRefreshDelay);
        if (!m_nRefreshTimer)
            platform::AfxMessageBox("Unable to obtain timer", platform::MB_OK | platform::MB_ICONEXCLAMATION);
    });
    w.OnCommandId(IDC_PH_CODE_ONLY, [this] { ChooseKind(0); });
    w.OnCommandId(IDC_PH_FULL_HTML, [this] { ChooseKind(1); });
    w.OnCommandId(IDC_PH_RESPONSIVE, [this] { ChooseKind(2); });
    w.OnNotifyCode(IDC_PH_FULL_HTML_FLAG, platform::BN_CLICKED, [this] {
        m_bFullHtml = !m_bFullHtml;
        ShowCode(false);
    });
    w.OnCommandId(IDC_PH_COPY_CODE,
                  [this] { CopyTextToClipboard(m_Host.m_hWnd, m_Host.GetDlgItemText(IDC_PH_CODE)); });
    w.OnCommandId(IDC_PH_COPY_LIST,
                  [this] { CopyTextToClipboard(m_Host.m_hWnd, m_Host.GetDlgItemText(IDC_PH_UPLOAD_LIST)); });
    w.OnCommandId(IDC_PH_OPTIONS, [this] { OnOptions(); });
    w.OnCommandId(IDC_PH_TEST, [this] { TestInBrowser(); });
    w.OnCommandId(IDC_PH_HELP, [] { ui::UiHost().ShowContextHelp(kPasteHelp); });
}

// The location and kind buttons are not exchanged here. Their state lives in m_nSwfLocation and
// m_nCodeKind, which the click handlers set, and ShowPanelControls marks the first choice once the
// exchange is over.
void CSwfCodePanel::ExchangePanel(ui::CDataExchange* dx)
{
    ui::DDX_Check(dx, m_CreateSwfId, m_bCreateSwf);
    ui::DDX_Text(dx, IDC_PH_SUBFOLDER, m_sSwfSubfolder);
    ui::DDX_Check(dx, IDC_PH_FULL_HTML_FLAG, m_bFullHtml);
    ui::DDX_Text(dx, IDC_PH_CODE, m_sCode);
    ui::DDV_MaxChars(dx, m_sCode, 5000);
}

// Before the host's data exchange fills the controls.
void CSwfCodePanel::InitPanel()
{
    m_sWebPageFileName.clear();
    m_sSwfFileName.clear();
    m_sSwfSubfolder = m_Doc.m_SwfSubfolder;
    // The location is not stored in the document but derived from the subfolder: "movies" gives 1,
    // an empty text gives 0.
    m_nSwfLocation = m_sSwfSubfolder.empty() ? 0 : 1;
}

void CSwfCodePanel::ShowPanelControls()
{
    CheckBox(m_Host, IDC_PH_SAME_FOLDER, m_nSwfLocation == 0);
    CheckBox(m_Host, IDC_PH_IN_SUBFOLDER, m_nSwfLocation == 1);
    if (ui::CWnd* edit = m_Host.GetDlgItem(IDC_PH_SUBFOLDER))
        edit->EnableWindow(m_nSwfLocation == 1);
    CheckBox(m_Host, IDC_PH_CODE_ONLY, 1);
    CheckBox(m_Host, IDC_PH_FULL_HTML, 0);
    CheckBox(m_Host, IDC_PH_RESPONSIVE, 0);
}

void CSwfCodePanel::PanelTimer(std::uintptr_t id)
{
    // The second test keeps an id of 0 from matching when no refresh is pending. The timer is
    // killed first because a window timer goes on firing until it is stopped. The box is read only
    // now, so code, list and document take the text as it stands after the pause.
    if (id == m_nRefreshTimer && m_nRefreshTimer) {
        m_Host.KillTimer(m_nRefreshTimer);
        m_nRefreshTimer = 0;
        m_sSwfSubfolder = m_Host.GetDlgItemText(IDC_PH_SUBFOLDER);
        m_Doc.m_SwfSubfolder = m_sSwfSubfolder;
        ShowCode(false);
        UpdateUploadList(m_bMediaKnown != 0);
    }
}

// CDialog is the first base, so it is already constructed when the panel's constructor registers
// its handlers on *this. Swapping the bases in the class would break that.
CPasteToHtmlDlg::CPasteToHtmlDlg(CZevDoc& doc, ui::CWnd* parent)
    : CDialog(IDD_PASTE_TO_HTML, parent), CSwfCodePanel(doc, *this, IDC_PH_CREATE_SWF)
{
}

void CPasteToHtmlDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExchangePanel(dx);
}

bool CPasteToHtmlDlg::PreTranslateMessage(platform::MSG* msg)
{
    m_HelpTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

bool CPasteToHtmlDlg::OnInitDialog()
{
    // InitPanel has to come first, since the base class runs the data exchange that copies
    // m_sSwfSubfolder into its box. ShowPanelControls needs the controls to exist and so comes
    // after.
    InitPanel();
    CDialog::OnInitDialog();
    AttachHelpTip(m_HelpTip, *this);
    ShowPanelControls();
    return true;
}

void CPasteToHtmlDlg::OnTimer(std::uintptr_t id)
{
    PanelTimer(id);
    CDialog::OnTimer(id);
}

std::string CSwfCodePanel::BuildMovieCode(bool responsive)
{
    // A width of 600 passes; 599 gives the message and an empty text, which callers show or write
    // like other code.
    if (responsive && m_Doc.m_MovieWidth < kResponsiveMinimumWidth) {
        Warn("The responsive example was designed for movies greater than 600 pixels wide. Sorry.");
        return {};
    }
    // A file that is no movie, or gone, is told by the reader; its code
    // still follows with the reader's first values.
    if (!m_sSwfPath.empty())
        CSwfFileDetails().ImportFile(m_sSwfPath);
    PageSettings settings = PageSettingsOf(m_Doc);
    // The panel's own choice overrides the folder taken from the document, so the code names a
    // subfolder just while the "in subfolder" button is on.
    settings.swfFolder = m_nSwfLocation == 1 ? m_sSwfSubfolder : std::string();
    return MakeSwfEmbedCode(m_sSwfPath, m_bFullHtml != 0, true, responsive, settings);
}

void CSwfCodePanel::ShowCode(bool responsive)
{
    // The movie's name in the code is read, and copied, in the windows' letters.
    m_sCode = platform::PathText(BuildMovieCode(responsive));
    // The text is kept in m_sCode in either case; the window test lets the panel build code before
    // its host has a window.
    if (m_Host.m_hWnd)
        m_Host.SetDlgItemText(IDC_PH_CODE, m_sCode);
}

void CSwfCodePanel::ChooseKind(int kind)
{
    // The full-page flag follows from the kind: 0 clears it, 1 and 2 set it. TestInBrowser reads
    // m_nCodeKind later to decide which code it writes.
    m_nCodeKind = kind;
    m_bFullHtml = kind != 0;
    m_bResponsive = kind == 2;
    CheckBox(m_Host, IDC_PH_CODE_ONLY, kind == 0);
    CheckBox(m_Host, IDC_PH_FULL_HTML, kind == 1);
    CheckBox(m_Host, IDC_PH_RESPONSIVE, kind == 2);
    ShowCode(kind == 2);
}

void CSwfCodePanel::CreateSwf(const std::string& path)
{
    m_sSwfFileName = FileNameOf(path);
    m_sSwfPath = path;
    if (m_Host.m_hWnd)
        m_Host.SetDlgItemText(IDC_PH_SWF_PATH, platform::PathText(path));
    const SwfExportResult exported = ExportSwf(m_Doc, path, 1, 1);
    // When problemTold is set the user has already seen a message, and a second one would repeat
    // it. After a failure neither the code nor the list is rebuilt.
    if (!exported.ok) {
        if (!exported.problemTold)
            Warn(exported.problem.empty() ? "The movie could not be exported to " + path : exported.problem);
        return;
    }
    ShowCode(false);
    // Set after a successful export and not cleared again here, so later updates of the upload
    // list go on without the reminder line.
    m_bMediaKnown = 1;
    UpdateUploadList(true);
}

void CSwfCodePanel::OnCreateSwf()
{
    // The member is flipped by hand to follow the check box, which toggles itself on a click. With
    // m_CreateClearsBox set, a click that unticks the box ends here without asking.
    m_bCreateSwf = !m_bCreateSwf;
    if (m_CreateClearsBox && !m_bCreateSwf)
        return;
    std::string proposed;
    const std::string& docPath = m_Doc.m_SavePath;
    if (const std::size_t cut = docPath.find_last_of('/'); cut != std::string::npos) {
        proposed = docPath.substr(cut + 1);
        // Drops a dot and three letters: "/work/Intro.zev" gives "Intro.zev", then "Intro". A name
        // below four characters gives an empty proposal, as does a document path without a slash.
        proposed = proposed.substr(0, proposed.size() >= 4 ? proposed.size() - 4 : 0);
    }
    ui::CFileDialog dialog(false, "swf", proposed,
                           ui::CFileDialog::OFN_OVERWRITEPROMPT, kSwfFileFilter,
                           m_Host.m_hWnd);
    if (dialog.DoModal() == platform::IDOK)
        CreateSwf(dialog.GetPathName());
    if (m_CreateClearsBox) {
        // Member and box are cleared together, also after Cancel. If just one were, the next click
        // would be taken for an untick and ask nothing.
        m_bCreateSwf = 0;
        CheckBox(m_Host, m_CreateSwfId, false);
    }
}

void CSwfCodePanel::ChooseSwf(const std::string& path)
{
    m_sSwfFileName = FileNameOf(path);
    if (!HasSwfExtension(path)) {
        // With the path emptied, TestInBrowser stops at its first check instead of using the movie
        // chosen before.
        m_sSwfPath.clear();
        if (m_Host.m_hWnd)
            m_Host.SetDlgItemText(IDC_PH_SWF_PATH, {});
        Warn("Not a swf file.");
        return;
    }
    m_sSwfPath = path;
    if (m_Host.m_hWnd)
        m_Host.SetDlgItemText(IDC_PH_SWF_PATH, platform::PathText(path));
    ShowCode(false);
    UpdateUploadList(m_bMediaKnown != 0);
}

void CSwfCodePanel::OnBrowse()
{
    ui::CFileDialog dialog(true, "swf", {},
                           ui::CFileDialog::OFN_FILEMUSTEXIST, kSwfFileFilter,
                           m_Host.m_hWnd);
    if (dialog.DoModal() == platform::IDOK)
        ChooseSwf(dialog.GetPathName());
}

void CSwfCodePanel::UpdateUploadList(bool mediaKnown)
{
    const std::string folder = m_nSwfLocation == 1 ? m_sSwfSubfolder : std::string();
    // Without the movie's media known, the list ends with the reminder line.
    std::vector<std::string> lines;
    ListSwfUploadFiles(m_Doc, folder, lines, mediaKnown, true, m_sWebPageFileName, m_sSwfFileName);
    m_sUploadList = JoinUploadList(lines);
    if (m_Host.m_hWnd)
        m_Host.SetDlgItemText(IDC_PH_UPLOAD_LIST, m_sUploadList);
}

void CSwfCodePanel::OnOptions()
{
    CHtmlSettingsDlg dialog(m_Doc.m_Loop, m_Doc.m_TransparentBackground, m_Doc.m_AllowFullScreen,
                            m_Doc.m_MetaViewport, m_Doc.m_FlashVars, m_Doc.m_SwfSubfolder, m_Doc.m_EmbedScript,
                            nullptr);
    if (dialog.DoModal() != platform::IDOK)
        return;
    StoreHtmlSettings(m_Doc, dialog);
    // The subfolder chosen there is the one the code names.
    m_sSwfSubfolder = m_Doc.m_SwfSubfolder;
    // The settings dialog can add or remove the subfolder, so the location is derived again before
    // the buttons, the list and the code use it.
    m_nSwfLocation = m_sSwfSubfolder.empty() ? 0 : 1;
    if (m_Host.m_hWnd) {
        CheckBox(m_Host, IDC_PH_SAME_FOLDER, m_nSwfLocation == 0);
        CheckBox(m_Host, IDC_PH_IN_SUBFOLDER, m_nSwfLocation == 1);
        m_Host.SetDlgItemText(IDC_PH_SUBFOLDER, m_sSwfSubfolder);
        if (ui::CWnd* edit = m_Host.GetDlgItem(IDC_PH_SUBFOLDER))
            edit->EnableWindow(m_nSwfLocation == 1);
    }
    UpdateUploadList(m_bMediaKnown != 0);
    ShowCode(false);
}

std::string CSwfCodePanel::TestInBrowser(bool open)
{
    if (m_sSwfPath.empty()) {
        Warn("Swf file is missing.");
        return {};
    }
    // The page belongs where the user's own page would be. For "/site/movies/a.swf" with subfolder
    // "movies" the folder starts as "/site/movies" and ends as "/site", so the page is
    // "/site/~test.html" and its relative address of the movie holds.
    fs::path folder = fs::path(m_sSwfPath).parent_path();
    if (!m_sSwfSubfolder.empty() && m_nSwfLocation == 1) {
        // Copies are lowered, so "Movies" and "movies" agree and the fields keep their spelling. A
        // mismatch brings a warning but does not stop the test: the page still goes one folder up.
        std::string last = folder.filename().string(), wanted = m_sSwfSubfolder;
        for (std::string* t : {&last, &wanted})
            for (char& c : *t)
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (last != wanted)
            Warn("There is an inconsistency which should be corrected. You indicated that the swf file is contained in "
                 "a sub-folder relative to the html file, yet that folder is not present in the path you selected for "
                 "the swf file.");
        folder = folder.parent_path();
    }
    std::string problem;
    // A bare file name has no parent folder and stands for the current one, hence ".". A failed
    // copy is reported and the page is written all the same.
    if (!CopyEmbedScriptFile(m_Doc.m_EmbedScript, folder.empty() ? std::string(".") : folder.string(), problem))
        Warn(problem);
    std::string content;
    if (m_nCodeKind == 2) {
        // The notice needs a window to belong to and is left out without one. Its answer is kept
        // outside the panel, so it outlasts this dialog.
        if (!ResponsiveNoticeAnswers().m_bDontResponsive2Again && m_Host.m_hWnd) {
            CInfoAskAgain notice("Responsive Flash Movie",
                                 "The following is one possible way to implement a responsive Flash movie. When the "
                                 "web browser appears, resize the browser window horizontally to see the Flash movie "
                                 "width change and then be replaced by non-Flash content.",
                                 &m_Host);
            notice.DoModal();
            ResponsiveNoticeAnswers().m_bDontResponsive2Again = notice.m_bDontShowAgain;
        }
        content = BuildMovieCode(true);
    } else {
        content = BuildMovieCode(false);
    }
    const fs::path page = folder / "~test.html";
    platform::ReplacingFile file;
    // The steps run in this order and the first failure skips the rest; file.Problem() then
    // supplies the reason for the message.
    if (!file.Open(page) || !file.Write(content + "\r\n") || !file.Commit()) {
        Warn(file.Problem() + "\n\nCould not create the file");
        return {};
    }
    PlayResult shown;
    shown.pagePath = page.string();
    // By now the page is on disk, so failing to open it gives a message but the path is still
    // returned.
    shown = OpenWrittenPage(std::move(shown), open);
    if (!shown.ok)
        Warn(shown.problem);
    return page.string();
}

}  // namespace publish
