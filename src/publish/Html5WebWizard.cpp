/*
 * Runs a four-page wizard that hands the user head and body code for their own web page and writes
 * the files which that code needs. Next checks the page being left and copies its answers into the
 * wizard object, where the later pages read them; the editor page also pushes link and caption ids
 * straight into the other pages. The code page turns the animation's name into script and style
 * file names, and the files page takes its file stem from there, so the code has to be refreshed
 * before files are written. Both borrow the document's settings for the length of a build and put
 * them back.
 */
#include "publish/Html5WebWizard.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "common/TextFile.h"
#include "document/ZevDoc.h"
#include "export/html5/page/FolderExport.h"
#include "export/html5/page/MediaNames.h"
#include "html5webwizard.h"
#include "model/MainFrameState.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "publish/DocumentCommands.h"
#include "publish/HelpTip.h"
#include "publish/PageText.h"
#include "publish/WebPageWizard.h"
#include "resource.h"
#include "ui/UiHost.h"
#include "ui/dialogs/FolderChoosers.h"

namespace fs = std::filesystem;

namespace publish {

namespace {

// The position in this array is the editor number used throughout the wizard, in the remembered
// answer and in the string id arithmetic of Validate, so reordering it changes all of them.
constexpr std::array<int, 6> kHtml5EditorRadios = {IDC_H5W_DREAMWEAVER, IDC_H5W_EXPRESSION, IDC_H5W_KOMPOZER,
                                                   IDC_H5W_PAGEWRIGHT,  IDC_H5W_WORDPRESS,  IDC_H5W_OTHER};
// The editor whose pages start the script from the window's load event.
constexpr int kEditorPagewright = 3;
// "Context Help\integratehtml5webeditor.htm".
constexpr int kHtml5WizardHelp = 6212;
constexpr std::uintptr_t kCodeTimer = 1223;

void Html5WizardWarn(const std::string& text) { platform::AfxMessageBox(text, platform::MB_OK | platform::MB_ICONEXCLAMATION); }

// A file that cannot be made: its path with the reason, then the words of their own.
void TellNotCreated(const std::string& pathAndReason)
{
    Html5WizardWarn(pathAndReason);
    Html5WizardWarn(platform::LoadString(IDS_COULD_NOT_CREATE_FILE));
}

// Id 0 stands for "not set yet" and gives an empty text instead of a resource lookup.
std::string WizardStringOf(int id) { return id ? platform::LoadString(static_cast<unsigned>(id)) : std::string(); }

void ShowWizardLink(CHyperlinkStatic& link, int textId, int urlId)
{
    link.SetLinkText(WizardStringOf(textId));
    link.SetLinkUrl(WizardStringOf(urlId));
    // The page is already drawn when it is given its link.
    if (link.m_hWnd)
        link.Invalidate(true);
}

// The style comes from the main frame's current level, not from the document; any level but the
// pages one gives key frames.
html5::PageStyle StyleOfDocument()
{
    return GetMainFrameState().m_SkillLevel == kStyleHtml5Pages ? html5::PageStyle::MobilePages
                                                                : html5::PageStyle::KeyFrames;
}

// The document's start method for one writing: the window's load event for
// the editor that needs it, then the document's own again.
class StartMethodFor {
public:
    // The old value is saved in the initializer list, before the body can overwrite it. The
    // destructor puts it back on every way out of the scope, exceptions included.
    StartMethodFor(CZevDoc& doc, int editor) : m_Doc(doc), m_Saved(doc.m_Settings.m_nHtml5Onload)
    {
        if (editor == kEditorPagewright)
            doc.m_Settings.m_nHtml5Onload = 1;
    }
    // A copy would write the saved value back a second time, at the end of its own life.
    StartMethodFor(const StartMethodFor&) = delete;
    StartMethodFor& operator=(const StartMethodFor&) = delete;
    ~StartMethodFor() { m_Doc.m_Settings.m_nHtml5Onload = m_Saved; }

private:
    CZevDoc& m_Doc;
    int m_Saved;
};

// Edit controls break lines at CR LF only. A lone "\n" gains a "\r" and an existing pair stays as
// it is, so running the text through twice does no harm.
std::string WizardCrLf(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace

// Keeps ASCII letters anywhere, and digits, "-" and "_" only after the name's first character;
// everything else, spaces and accented letters included, is dropped. "2nd Film-3" gives
// "ndFilm-3". The result can be empty, which callers must check for.
std::string AnimationIdentifier(const std::string& name)
{
    // The name's first character may take several bytes.
    std::size_t first = name.empty() ? 0 : 1;
    // Steps over UTF-8 continuation bytes (binary 10xxxxxx), so `first` is the byte length of the
    // first character. The rule looks at the place in the name, not in the result: a two-byte
    // letter followed by "1" gives "1".
    while (first < name.size() && (static_cast<unsigned char>(name[first]) & 0xC0) == 0x80)
        ++first;
    std::string id;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool other = (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (letter || (other && i >= first))
            id += c;
    }
    return id;
}

// ---- the editor

CAssessWebSkills5Page::CAssessWebSkills5Page(CAddToWebPageHtml5Wizard* wizard)
    : TStackedPage(IDD_H5W_EDITOR, wizard), m_pWizard(wizard), m_nWebEditor(RememberedWebAnswers().m_nWebEditorChoice)
{
}

bool CAssessWebSkills5Page::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    // Read again here because the remembered answer may have changed since the page was
    // constructed.
    m_nWebEditor = RememberedWebAnswers().m_nWebEditorChoice;
    UpdateData(false);
    return true;
}

// Moves the choice both ways by hand, as a check message per radio button. When saving with no
// button checked, m_nWebEditor keeps its former value, which may lie outside the list; Validate
// deals with that.
void CAssessWebSkills5Page::DoDataExchange(ui::CDataExchange* dx)
{
    TStackedPage::DoDataExchange(dx);
    // A remembered answer beyond this list (the SWF wizard's) checks none.
    for (std::size_t i = 0; i < kHtml5EditorRadios.size(); ++i) {
        ui::CWnd* radio = GetDlgItem(kHtml5EditorRadios[i]);
        if (!radio)
            continue;
        if (!dx->m_bSaveAndValidate)
            radio->SendMessage(platform::BM_SETCHECK, static_cast<int>(i) == m_nWebEditor ? 1 : 0);
        else if (radio->SendMessage(platform::BM_GETCHECK) != 0)
            m_nWebEditor = static_cast<int>(i);
    }
}

void CAssessWebSkills5Page::OnSetActive() { m_pWizard->SetNextCaption("Next >"); }

// Runs each time the user leaves the editor page, so going back and choosing another editor
// updates every later page. It has no failing case.
bool CAssessWebSkills5Page::Validate()
{
    UpdateData(true);
    // With no radio checked the remembered number can be beyond the list; 7 becomes 5, and the
    // clamped number is what gets remembered.
    const int i = std::clamp(m_nWebEditor, 0, 5);
    m_pWizard->m_nWebEditor = i;
    RememberedWebAnswers().m_nWebEditorChoice = i;
    // Link strings are laid out with a stride of 2 per editor, so editor 3 uses both bases plus 6.
    // The ids in the resource header must keep that spacing.
    const int text = IDS_H5W_LINK_TEXT + 2 * i, url = IDS_H5W_LINK_URL + 2 * i;
    // The page pointers are null until CreatePage has made the page, hence the test before each
    // use.
    if (CAddNamesHtml5Page* names = m_pWizard->m_pNamesPage) {
        names->m_nLinkTextId = text;
        names->m_nLinkUrlId = url;
    }
    if (CAddCodeHtml5Page* code = m_pWizard->m_pCodePage) {
        code->m_nLinkTextId = text;
        code->m_nLinkUrlId = url;
        // Head and body captions have a stride of 3, while the files caption below has a stride of
        // 1: for editor 2 that is plus 6, plus 6 and plus 2.
        code->m_nHeadCaptionId = IDS_H5W_HEAD_CAPTION + 3 * i;
        code->m_nBodyCaptionId = IDS_H5W_BODY_CAPTION + 3 * i;
    }
    if (CAddFilesHtml5Page* files = m_pWizard->m_pFilesPage) {
        files->m_nLinkTextId = text;
        // One editor has its own address for the files page; the others reuse the link of the
        // earlier pages.
        files->m_nLinkUrlId = i == kEditorPagewright ? IDS_H5W_PAGEWRIGHT_FILES_URL : url;
        files->m_nLinkCaptionId = IDS_H5W_FILES_CAPTION + i;
    }
    return true;
}

// ---- the name

CAddNamesHtml5Page::CAddNamesHtml5Page(CAddToWebPageHtml5Wizard* wizard)
    : CHelpedHtml5Page(IDD_H5W_NAMES, wizard), m_pWizard(wizard)
{
}

void CAddNamesHtml5Page::DoDataExchange(ui::CDataExchange* dx)
{
    TStackedPage::DoDataExchange(dx);
    // The link is attached during the data exchange here; the code and files pages attach theirs
    // in OnInitDialog.
    ui::DDX_Control(dx, IDC_H5W_LINK, m_Link);
}

CHelpedHtml5Page::CHelpedHtml5Page(platform::UINT templateId, ui::CWnd* parent) : TStackedPage(templateId, parent)
{
    OnCommandId(IDC_H5W_HELP, [] { ui::UiHost().ShowContextHelp(kHtml5WizardHelp); });
}

bool CHelpedHtml5Page::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    AttachHelpTip(m_HelpTip, *this);
    return true;
}

bool CHelpedHtml5Page::PreTranslateMessage(platform::MSG* msg)
{
    // The tooltip sees the mouse messages before they are dispatched; without this relay it would
    // not know when to show.
    m_HelpTip.RelayEvent(msg);
    return TStackedPage::PreTranslateMessage(msg);
}

bool CAddNamesHtml5Page::OnInitDialog()
{
    CHelpedHtml5Page::OnInitDialog();
    // A saved document proposes its own name, in the windows' letters.
    if (!m_pWizard->m_Doc.m_SavePath.empty()) {
        // stem() drops the folder and the last extension, so "films/Intro.v2.ext" proposes
        // "Intro.v2". An unsaved document leaves the box as it is.
        m_sAnimationName = platform::PathText(fs::path(m_pWizard->m_Doc.m_SavePath).stem());
        SetDlgItemText(IDC_H5W_NAME, m_sAnimationName);
    }
    return true;
}

// The link is set on each activation, not once at creation, because Validate may have changed the
// ids since the last visit.
void CAddNamesHtml5Page::OnSetActive()
{
    ShowWizardLink(m_Link, m_nLinkTextId, m_nLinkUrlId);
    m_pWizard->SetNextCaption("Next >");
}

// The wizard receives the answers only after all checks pass. It gets the name as typed;
// RefreshCode reduces it to an identifier later.
bool CAddNamesHtml5Page::CheckNext()
{
    m_sAnimationName = GetDlgItemText(IDC_H5W_NAME);
    if (m_sAnimationName.empty()) {
        Html5WizardWarn("Missing name of animation.");
        return false;
    }
    // A name that keeps no character would name the files ".js" and ".css",
    // which the web folder hides.
    if (AnimationIdentifier(m_sAnimationName).empty()) {
        Html5WizardWarn(kNameNeedsLetter);
        return false;
    }
    m_sScriptSubfolder = GetDlgItemText(IDC_H5W_SUBFOLDER);
    // The name is joined to the chosen folder as a single level, so separators are refused. An
    // empty name is accepted and means that the script goes beside the page.
    if (m_sScriptSubfolder.find_first_of("\\/") != std::string::npos) {
        Html5WizardWarn("Folder name shouldn't contain a slash or backslash");
        return false;
    }
    m_pWizard->m_sScriptSubfolder = m_sScriptSubfolder;
    m_pWizard->m_sAnimationName = m_sAnimationName;
    return true;
}

// ---- the code

CAddCodeHtml5Page::CAddCodeHtml5Page(CAddToWebPageHtml5Wizard* wizard)
    : CHelpedHtml5Page(IDD_H5W_CODE, wizard), m_pWizard(wizard)
{
    // Copies from the edit boxes rather than from the members, so the clipboard gets what the user
    // sees there.
    OnCommandId(IDC_H5W_COPY_HEAD, [this] { CopyTextToClipboard(m_hWnd, GetDlgItemText(IDC_H5W_HEAD_CODE)); });
    OnCommandId(IDC_H5W_COPY_BODY, [this] { CopyTextToClipboard(m_hWnd, GetDlgItemText(IDC_H5W_BODY_CODE)); });
}

bool CAddCodeHtml5Page::OnInitDialog()
{
    CHelpedHtml5Page::OnInitDialog();
    m_Link.SubclassDlgItem(IDC_H5W_LINK, this);
    return true;
}

// Sets the texts at once and leaves the code to a 50 ms timer, so the page appears before the
// document is built twice.
void CAddCodeHtml5Page::OnSetActive()
{
    ShowWizardLink(m_Link, m_nLinkTextId, m_nLinkUrlId);
    SetDlgItemText(IDC_H5W_HEAD_GROUP, WizardStringOf(m_nHeadCaptionId));
    SetDlgItemText(IDC_H5W_BODY_GROUP, WizardStringOf(m_nBodyCaptionId));
    // The code follows once the page shows.
    if (m_nRefreshTimer)
        KillTimer(m_nRefreshTimer);
    // m_nRefreshTimer doubles as the "refresh pending" flag, with 0 for none. A timer still
    // pending from an earlier visit is stopped first, so one refresh runs per activation.
    m_nRefreshTimer = SetTimer(kCodeTimer, 50);
    if (!m_nRefreshTimer)
        Html5WizardWarn("Unable to obtain timer");
    m_pWizard->SetNextCaption("Next >");
}

void CAddCodeHtml5Page::OnTimer(std::uintptr_t id)
{
    if (id == m_nRefreshTimer && m_nRefreshTimer) {
        // Stopped and zeroed before the build, which makes the timer fire once; a slow build
        // cannot be started again by the next tick.
        KillTimer(m_nRefreshTimer);
        m_nRefreshTimer = 0;
        RefreshCode();
    }
    TStackedPage::OnTimer(id);
}

// Stores the file names both here and in the wizard, where WriteAnimationFiles picks them up: "My
// Film 2" gives MyFilm2.js and MyFilm2.css. Then it builds the same request twice, once for the
// head and once for the body.
void CAddCodeHtml5Page::RefreshCode()
{
    m_sAnimationName = m_pWizard->m_sAnimationName;
    m_sScriptSubfolder = m_pWizard->m_sScriptSubfolder;
    const std::string id = AnimationIdentifier(m_sAnimationName);
    m_pWizard->m_sScriptFileName = m_sScriptFileName = id + ".js";
    m_pWizard->m_sStyleFileName = m_sStyleFileName = id + ".css";
    CZevDoc& doc = m_pWizard->m_Doc;
    html5::PageRequest request;
    request.scriptFolder = m_sScriptSubfolder;
    request.scriptFileName = m_sScriptFileName;
    request.cssFileName = m_sStyleFileName;
    // With these off, the builder is asked for bare fragments to paste, not for a whole document
    // with notes and script.
    request.writeDocument = request.withPasteNotes = request.writeScriptCode = false;
    {
        // Both builds must lie inside this scope, since they need the same start method and the
        // same media names. The document's own setting is back before the boxes are filled.
        StartMethodFor start(doc, m_pWizard->m_nWebEditor);
        // The head and the body name the media alike.
        const html5::ScopedFlatMediaNames flatNames;
        request.writeHead = true;
        request.writeBody = false;
        m_sHeadCode = WizardCrLf(html5::BuildHtml5Page(doc, request, StyleOfDocument()).text);
        request.writeHead = false;
        request.writeBody = true;
        m_sBodyCode = WizardCrLf(html5::BuildHtml5Page(doc, request, StyleOfDocument()).text);
    }
    // Without a window the code is still built and kept in the members.
    if (m_hWnd) {
        SetDlgItemText(IDC_H5W_HEAD_CODE, m_sHeadCode);
        SetDlgItemText(IDC_H5W_BODY_CODE, m_sBodyCode);
    }
}

// ---- the folder

CAddFilesHtml5Page::CAddFilesHtml5Page(CAddToWebPageHtml5Wizard* wizard)
    : CHelpedHtml5Page(IDD_H5W_FILES, wizard), m_pWizard(wizard)
{
    OnCommandId(IDC_H5W_BROWSE, [this] {
        // Cancelling, or a chooser that returns no path, leaves the earlier folder and list
        // untouched.
        CFolderDialog chooser("", "", this, 0x41);
        if (chooser.DoModal() == platform::IDOK && !chooser.GetFolderPath().empty())
            WriteAnimationFiles(chooser.GetFolderPath());
    });
}

bool CAddFilesHtml5Page::OnInitDialog()
{
    CHelpedHtml5Page::OnInitDialog();
    m_Link.SubclassDlgItem(IDC_H5W_LINK, this);
    return true;
}

void CAddFilesHtml5Page::OnSetActive()
{
    ShowWizardLink(m_Link, m_nLinkTextId, m_nLinkUrlId);
    SetDlgItemText(IDC_H5W_LINK_CAPTION, WizardStringOf(m_nLinkCaptionId));
    m_pWizard->SetNextCaption("Finish");
}

// Exports into the folder under the wizard's file names, removes the helper page and shows what
// was written. A second call replaces the list of the first.
void CAddFilesHtml5Page::WriteAnimationFiles(const std::string& folder)
{
    m_sTempFolder = folder;
    // Trailing separators go, so "/out//" becomes "/out", but the last character stays and "/"
    // survives.
    while (m_sTempFolder.size() > 1 && (m_sTempFolder.back() == '/' || m_sTempFolder.back() == '\\'))
        m_sTempFolder.pop_back();
    if (m_hWnd)
        SetDlgItemText(IDC_H5W_FOLDER, platform::PathText(m_sTempFolder));
    CZevDoc& doc = m_pWizard->m_Doc;
    // "MyFilm2.js" gives the stem "MyFilm2" and the helper page "~MyFilm2.html". The stem is
    // passed on too, so that the files match the names in the pasted code.
    const std::string stem = fs::path(m_pWizard->m_sScriptFileName).stem().string();
    // The export writes a page beside what the animation needs; the user's
    // own page takes its place, so that one goes again.
    const fs::path page = fs::path(m_sTempFolder) / ("~" + stem + ".html");
    html5::FolderExportResult result;
    {
        // The wizard's answers reach the export through the document's settings. All of the
        // settings are copied and put back afterwards, so a further field changed here needs no
        // restore of its own.
        const CDocumentSettings saved = doc.m_Settings;
        CDocumentSettings& s = doc.m_Settings;
        s.m_bLoadJavascript = 1;
        s.m_nHtml5UseSubdir = m_pWizard->m_sScriptSubfolder.empty() ? 0 : 1;
        s.m_sHtml5Subdir = m_pWizard->m_sScriptSubfolder;
        if (m_pWizard->m_nWebEditor == kEditorPagewright)
            s.m_nHtml5Onload = 1;
        result = html5::ExportHtml5ToFolder(doc, page.string(), StyleOfDocument(), false, stem);
        doc.m_Settings = saved;
    }
    std::error_code ec;
    // The error_code overload does not throw, so a page that is missing after a failed export
    // causes no trouble.
    fs::remove(page, ec);
    // Cleared before the result is looked at, so a failed export shows an empty list, not the
    // previous one.
    m_Files.clear();
    const fs::path scriptDir =
        m_pWizard->m_sScriptSubfolder.empty() ? fs::path(m_sTempFolder) : fs::path(m_sTempFolder) / m_pWizard->m_sScriptSubfolder;
    if (!result.ok) {
        constexpr std::string_view kNotCreated = "\nCould not create the file";
        std::string problem = result.problem;
        // The page's own message for the subfolder; the export names other
        // paths as the file system spells them.
        if (result.noSubfolder) {
            Html5WizardWarn("Couldn't create subdirectory");
        } else if (problem.ends_with(kNotCreated)) {
            // Cuts the fixed ending off, leaving path and reason, because TellNotCreated says the
            // same in a second message of its own.
            problem.resize(problem.size() - kNotCreated.size());
            TellNotCreated(platform::PathText(problem));
        } else {
            Html5WizardWarn(platform::PathText(problem));
        }
    } else {
        // The script, then its sheet, then everything else.
        std::vector<std::string> first, rest;
        for (const std::string& path : result.written) {
            // The helper page was removed above, so it must not be listed for upload.
            if (fs::path(path) == page)
                continue;
            const std::string name = platform::PathText(fs::path(path).lexically_relative(m_sTempFolder).string());
            // Script goes to the front and sheet to the back of `first`, so the order holds
            // whichever was written first: sheet, picture, script is listed as script, sheet,
            // picture. The comparison is by path text, so scriptDir must be spelled as the export
            // spells it.
            if (fs::path(path) == scriptDir / (stem + ".js"))
                first.insert(first.begin(), name);
            else if (fs::path(path) == scriptDir / (stem + ".css"))
                first.push_back(name);
            else
                rest.push_back(name);
        }
        m_Files = first;
        m_Files.insert(m_Files.end(), rest.begin(), rest.end());
    }
    std::string text;
    for (const std::string& name : m_Files)
        text += (text.empty() ? "" : "\r\n") + name;
    if (m_hWnd)
        SetDlgItemText(IDC_H5W_FILE_LIST, text);
}

// Asks only whether a folder was picked; it does not look at how the export went.
bool CAddFilesHtml5Page::CheckFinish()
{
    if (m_sTempFolder.empty()) {
        Html5WizardWarn("You didn't select/create a temporary folder.");
        return false;
    }
    return true;
}

// ---- the wizard

CAddToWebPageHtml5Wizard::CAddToWebPageHtml5Wizard(CZevDoc& doc, ui::CWnd* parent)
    : TStackedDialog(IDC_H5W_PLACEHOLDER, IDD_HTML5_WEB_WIZARD, parent), m_Doc(doc)
{
    OnCommandId(IDC_H5W_BACK, [this] { OnBack(); });
    OnCommandId(IDC_H5W_NEXT, [this] { OnNext(); });
}

bool CAddToWebPageHtml5Wizard::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    // The order of adding gives the indexes 0 to 3 that OnBack and OnNext switch on, so a new page
    // means changes in both.
    for (platform::UINT page : {IDD_H5W_EDITOR, IDD_H5W_NAMES, IDD_H5W_CODE, IDD_H5W_FILES})
        AddPage(page);
    SetPage(IDD_H5W_EDITOR);
    return true;
}

// Keeps a typed pointer to each page, through which the pages reach one another. An id it does not
// know gives null.
TStackedPage* CAddToWebPageHtml5Wizard::CreatePage(platform::UINT pageId)
{
    switch (pageId) {
    case IDD_H5W_CODE:
        return m_pCodePage = new CAddCodeHtml5Page(this);
    case IDD_H5W_EDITOR:
        return m_pSkillsPage = new CAssessWebSkills5Page(this);
    case IDD_H5W_FILES:
        return m_pFilesPage = new CAddFilesHtml5Page(this);
    case IDD_H5W_NAMES:
        return m_pNamesPage = new CAddNamesHtml5Page(this);
    default:
        return nullptr;
    }
}

void CAddToWebPageHtml5Wizard::OnPageChanged(platform::UINT, bool shown)
{
    // The call for the page being hidden is ignored; Back is enabled from the second page on.
    if (!shown)
        return;
    if (ui::CWnd* back = GetDlgItem(IDC_H5W_BACK))
        back->EnableWindow(GetActivePageIndex() > 0);
}

void CAddToWebPageHtml5Wizard::SetNextCaption(const char* text) { SetDlgItemText(IDC_H5W_NEXT, text); }

// Goes back without checking or storing anything; answers are taken when the user moves forward
// again.
void CAddToWebPageHtml5Wizard::OnBack()
{
    switch (GetActivePageIndex()) {
    case 1:
        SetPage(IDD_H5W_EDITOR);
        break;
    case 2:
        SetPage(IDD_H5W_NAMES);
        break;
    case 3:
        SetPage(IDD_H5W_CODE);
        break;
    default:
        break;
    }
}

// Also reached from OnOK, so Enter acts like Next and does not close the wizard early. The code
// page has nothing to check; the last page ends the dialog.
void CAddToWebPageHtml5Wizard::OnNext()
{
    switch (GetActivePageIndex()) {
    case 0:
        if (m_pSkillsPage && m_pSkillsPage->Validate())
            SetPage(IDD_H5W_NAMES);
        break;
    case 1:
        if (m_pNamesPage && m_pNamesPage->CheckNext())
            SetPage(IDD_H5W_CODE);
        break;
    case 2:
        SetPage(IDD_H5W_FILES);
        break;
    case 3:
        if (m_pFilesPage && m_pFilesPage->CheckFinish())
            EndDialog(ui::IDOK);
        break;
    default:
        break;
    }
}

}  // namespace publish
