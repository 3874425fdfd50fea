/*
 * Turns the movie into a mobile app with the AIR SDK: one dialog links to the SDK's download page,
 * one previews the app with adl and one builds the Android package with adt. The two tool dialogs
 * keep the SDK folder in the same registry value and build an argument list from their fields; the
 * command line on screen is a readable copy of that list. Run exports the swf into the app folder
 * if that is still due, then hands the list and the folder to the UI host. Methods that take over
 * a new value also refresh the command line.
 */
#include "publish/MobileApp.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>

#include "common/Registry.h"
#include "common/StandardMessages.h"
#include "common/TextFile.h"
#include "document/ZevDoc.h"
#include "mobileapp.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "platform/process/Process.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfPublishing.h"
#include "resource.h"
#include "ui/UiHost.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/dialogs/FolderChoosers.h"

namespace fs = std::filesystem;

namespace publish {

const char* const kAirPackagerName = "adt";
const char* const kAirLauncherName = "adl";
const char* const CMobileApp1::kDownloadUrl = "https://airsdk.harman.com/download";
const char* const CMobileApp2::kCertificateUrl = "https://developer.android.com/studio/publish/app-signing";

namespace {

constexpr const char* kSettingsKey = "Software\\Pellwick";
constexpr const char* kSdkFolderValue = "AirSdkFolder";
constexpr const char* kDescriptorName = "myApp-app.xml";
constexpr const char* kSupportAddress = "support@pellwick.example";
constexpr const char* kScreens[] = {"Droid", "iPad", "iPhone", "iPhoneRetina", "iPod", "iPodRetina", "NexusOne"};
// An index into kScreens, so 2 is iPhone. The combo is filled in the order of that array, and
// ScreenText uses the selection as an index into it, so the order must stay the same in both.
constexpr int kDefaultScreen = 2;

void Say(const std::string& text)
{
    // An empty text shows no box, so callers can pass on a problem text without testing it first.
    if (!text.empty())
        platform::AfxMessageBox(text, platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

std::string ReadSdkFolder()
{
    std::string folder;
    CRegistry().ReadString(kSettingsKey, kSdkFolderValue, folder);
    return folder;
}

void WriteSdkFolder(const std::string& folder)
{
    CRegistry().WriteString(kSettingsKey, kSdkFolderValue, folder.c_str());
}

bool FolderHolds(const std::string& folder, const char* tool)
{
    std::error_code ec;
    // An empty folder has to be refused here, as the bare tool name would otherwise be looked up
    // in the current directory. With the error code, a path that cannot be examined counts as not
    // holding the tool instead of throwing.
    return !folder.empty() && fs::is_regular_file(fs::path(folder) / tool, ec);
}

std::string ToolPath(const std::string& folder, const char* tool) { return (fs::path(folder) / tool).string(); }

std::string AirTemplate(const char* name) { return (platform::ProgramFolder() / "Bin" / "AIR" / name).string(); }

// Copies a template of the program's "Bin/AIR" folder; false after the
// messages when the copy fails.
bool CopyTemplate(const std::string& source, const std::string& target)
{
    // An existing target is replaced, so a caller that wants to keep the user's file must test for
    // it first, as CMobileApp2::OnInitDialog does.
    std::error_code ec;
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    if (!ec)
        return true;
    ShowErrorMessage("CopyFile", ec.value());
    platform::AfxMessageBox(platform::LoadString(IDS_COULD_NOT_CREATE_FILE));
    return false;
}

// The SDK folder's picker; true with the folder when one was accepted.
bool PickFolder(const std::string& current, ui::CWnd* parent, std::string& chosen)
{
    const std::string caption = platform::LoadString(IDS_SELECT_FOLDER);
    CPathDialog chooser(caption.c_str(), "", current.c_str(), parent);
    // On cancel the caller's string is left untouched.
    if (chooser.DoModal() != platform::IDOK)
        return false;
    chosen = chooser.GetPathName();
    return true;
}

int Selection(ui::CWnd& dialog, int id)
{
    ui::CWnd* combo = dialog.GetDlgItem(id);
    // A missing combo gives -1, the same value CB_GETCURSEL returns when nothing is selected, so
    // callers have one case to handle.
    return combo ? static_cast<int>(combo->SendMessage(platform::CB_GETCURSEL)) : -1;
}

void FillCombo(ui::CWnd& dialog, int id, std::initializer_list<const char*> items, int selected)
{
    ui::CWnd* combo = dialog.GetDlgItem(id);
    if (!combo)
        return;
    for (const char* item : items)
        combo->SendMessage(platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(item));
    // The selection is set after the items are in, since an index without an item would select
    // nothing. The position of an item is its meaning: SetTarget and SetArchitecture test the
    // index, not the text.
    combo->SendMessage(platform::CB_SETCURSEL, static_cast<platform::WPARAM>(selected));
}

// The line a user would type for the arguments: each quoted where the
// tool's own line quotes it (the tool, the certificate, the descriptor of
// the preview), the rest as they stand.
std::string CommandText(const std::vector<std::string>& argv, const std::vector<std::size_t>& quoted)
{
    // The indexes in quoted refer to argv. For /sdk/adl, -nodebug and app.xml with indexes 0 and 2
    // the line is "/sdk/adl" -nodebug "app.xml". The result is for display; the tools are started
    // from the list itself, where a path with spaces needs no quotes.
    std::string line;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const bool quote = std::find(quoted.begin(), quoted.end(), i) != quoted.end();
        line += (i ? " " : "") + (quote ? "\"" + argv[i] + "\"" : argv[i]);
    }
    return line;
}

std::vector<std::string> SplitFiles(const std::string& text)
{
    std::vector<std::string> files;
    // Any run of spaces, tabs or line ends separates two entries, so empty entries cannot occur
    // and CheckFiles may look at the first character of each. A name containing a space is read as
    // two entries.
    std::istringstream in(text);
    for (std::string file; in >> file;)
        files.push_back(file);
    return files;
}

}  // namespace

std::string MobileAppFolder(const CZevDoc& doc)
{
    std::string problem;
    std::string folder = PlayFolder(doc, &problem);
    // An empty result means that the user has already been told the problem, so callers just stop.
    if (folder.empty()) {
        // The path in the windows' letters.
        Say(platform::PathText(problem));
        return {};
    }
    // Trailing separators go, so /work/app// becomes /work/app, but the last remaining character
    // stays and a root of / does not turn into the empty string that stands for failure.
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    return folder;
}

// ---- Step 1: the SDK's download page ----

CMobileApp1::CMobileApp1(ui::CWnd* parent) : CDialog(IDD_MOBILE_APP_DOWNLOAD, parent) {}

void CMobileApp1::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Control(dx, IDC_MA1_LINK, m_Link);
}

bool CMobileApp1::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The first eight characters are the https scheme with its slashes, so the link shows host and
    // path while the full address is what it opens. An address with a shorter scheme would need
    // another count.
    m_Link.SetLinkText(std::string(kDownloadUrl).substr(8));
    m_Link.SetLinkUrl(kDownloadUrl);
    return true;
}

// ---- Step 3: the Android package ----

CMobileApp2::CMobileApp2(CZevDoc& doc, SwfExportOptions options, ui::CWnd* parent)
    : CDialog(IDD_MOBILE_APP_PACKAGE, parent), m_Doc(doc), m_Options(std::move(options))
{
    // The handlers only fetch a choice from a control or chooser and pass it on; the methods they
    // call hold the state and can be used without the window's controls.
    OnCommandId(IDC_MA2_SDK_BROWSE, [this] { OnBrowseSdk(); });
    OnCommandId(IDC_MA2_CERTIFICATE_BROWSE, [this] { OnBrowseCertificate(); });
    OnCommandId(IDC_MA2_CERTIFICATE_CREATE, [] { platform::ShellOpen(kCertificateUrl); });
    OnCommandId(IDC_MA2_DESCRIPTOR_EDIT, [this] { OnEditDescriptor(); });
    OnCommandId(IDC_MA2_FILES_EDIT, [this] { OnEditFiles(); });
    OnNotifyCode(IDC_MA2_TARGET, platform::CBN_SELCHANGE, [this] { SetTarget(Selection(*this, IDC_MA2_TARGET)); });
    OnNotifyCode(IDC_MA2_ARCH, platform::CBN_SELCHANGE,
                 [this] { SetArchitecture(Selection(*this, IDC_MA2_ARCH)); });
    OnCommandId(IDC_MA2_RUN, [this] { Run(); });
    OnCommandId(IDC_MA2_HELP, [] { ui::UiHost().ShowContextHelp(IDS_MOBILE_APP_STEP3_HELP); });
}

bool CMobileApp2::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillCombo(*this, IDC_MA2_TARGET, {"Android release build", "Android release build for running on an emulator"},
              m_nTarget);
    FillCombo(*this, IDC_MA2_ARCH, {"Android armv7", "Android x86"}, m_nArchitecture);
    const std::string folder = GetAppFolder();
    if (!folder.empty()) {
        const std::string descriptor = (fs::path(folder) / kDescriptorName).string();
        std::error_code ec;
        bool readable = true;
        // The template is copied only when the app folder has no descriptor yet, because
        // CopyTemplate overwrites and would wipe out the user's earlier edits.
        if (!fs::exists(descriptor, ec)) {
            const std::string source = AirTemplate("descriptor-release.xml");
            if (!fs::is_regular_file(source, ec)) {
                Say("can't find descriptor-release.xml in Tarviston\\Bin\\AIR folder");
                readable = false;
            } else {
                CopyTemplate(source, descriptor);
            }
        }
        std::string text;
        // The result of the copy is not tested above, as reading the file settles it: the
        // descriptor's name is set only when its text could be read, and Run refuses to start
        // while that name is empty.
        if (readable && ReadTextFile(descriptor, text)) {
            m_sDescriptorText = text;
            m_sDescriptorFile = kDescriptorName;
            SetDlgItemText(IDC_MA2_DESCRIPTOR, m_sDescriptorText);
        }
    }
    UpdateCommandLine();
    m_sSdkFolder = ReadSdkFolder();
    SetDlgItemText(IDC_MA2_SDK_FOLDER, m_sSdkFolder);
    UpdateCommandLine();
    return true;
}

std::vector<std::string> CMobileApp2::CommandArguments() const
{
    // Without an SDK folder there is no tool to name, and the empty list tells UpdateCommandLine
    // to leave the line as it is.
    if (m_sSdkFolder.empty())
        return {};
    // The order matters to the packager: options first, then the signing options, the output
    // package, the descriptor and the content. With target apk, armv7 and a certificate my.p12 the
    // list is adt -package -target apk -storetype pkcs12 -keystore my.p12 myApp.apk myApp-app.xml,
    // followed by the swf and the extra files.
    std::vector<std::string> argv{ToolPath(m_sSdkFolder, kAirPackagerName), "-package"};
    if (!m_sTarget.empty())
        argv.insert(argv.end(), {"-target", m_sTarget});
    if (!m_sArchitecture.empty() && m_sArchitecture != "armv7")
        argv.insert(argv.end(), {"-arch", m_sArchitecture});
    // No password: the packager asks for it itself.
    if (!m_sCertificate.empty())
        argv.insert(argv.end(), {"-storetype", "pkcs12", "-keystore", m_sCertificate});
    argv.push_back("myApp.apk");
    if (!m_sDescriptorFile.empty())
        argv.push_back(m_sDescriptorFile);
    argv.push_back(m_sSwfName);
    for (const std::string& file : SplitFiles(m_sFiles))
        argv.push_back(file);
    return argv;
}

void CMobileApp2::UpdateCommandLine()
{
    const std::vector<std::string> argv = CommandArguments();
    if (argv.empty())
        return;
    // The certificate's index depends on which options come before it, so it is found as the entry
    // after -keystore. With a target and armv7 it is 7; with x86 the two -arch entries move it to
    // 9.
    std::vector<std::size_t> quoted{0};
    if (!m_sCertificate.empty())
        quoted.push_back(std::find(argv.begin(), argv.end(), "-keystore") - argv.begin() + 1);
    m_sCommandLine = CommandText(argv, quoted);
    // The text is kept in the member even when the dialog has no window yet.
    if (m_hWnd)
        SetDlgItemText(IDC_MA2_COMMAND_LINE, m_sCommandLine);
}

bool CMobileApp2::ExportAppSwf()
{
    const std::string folder = GetAppFolder();
    // The folder lookup has shown its own message by now, so there is nothing more to say here.
    if (folder.empty())
        return false;
    const SwfExportResult result = ExportSwf(m_Doc, (fs::path(folder) / m_sSwfName).string(), 1, 1, m_Options);
    if (!result.ok)
        Say(UntoldProblem(result));
    return result.ok;
}

void CMobileApp2::TakeSdkFolder(const std::string* chosen)
{
    // A null pointer means the chooser was cancelled and keeps the current folder. A chosen folder
    // that does not hold the packager is replaced by an empty one, which is then also what gets
    // stored and what the preview dialog will read.
    if (chosen) {
        m_sSdkFolder = *chosen;
        if (!FolderHolds(m_sSdkFolder, kAirPackagerName))
            m_sSdkFolder.clear();
        SetDlgItemText(IDC_MA2_SDK_FOLDER, m_sSdkFolder);
    }
    // Written in every case: the folder shown now.
    WriteSdkFolder(m_sSdkFolder);
    UpdateCommandLine();
}

void CMobileApp2::OnBrowseSdk()
{
    std::string chosen;
    const bool accepted = PickFolder(m_sSdkFolder, this, chosen);
    TakeSdkFolder(accepted ? &chosen : nullptr);
}

void CMobileApp2::TakeCertificate(const std::string& path)
{
    // An empty path keeps the certificate chosen before.
    if (path.empty())
        return;
    m_sCertificate = path;
    SetDlgItemText(IDC_MA2_CERTIFICATE, m_sCertificate);
    UpdateCommandLine();
}

void CMobileApp2::OnBrowseCertificate()
{
    ui::CFileDialog dialog(true, {}, {}, ui::CFileDialog::OFN_FILEMUSTEXIST, "*.p12, *.pfx|*.p12;*.pfx||", m_hWnd);
    if (dialog.DoModal() == platform::IDOK)
        TakeCertificate(dialog.GetPathName());
}

void CMobileApp2::TakeDescriptor(const std::string& text)
{
    const std::string folder = GetAppFolder();
    // The folder is settled before any member changes, so a failure leaves the descriptor shown
    // and its name as they were.
    if (folder.empty())
        return;
    m_sDescriptorText = text;
    SetDlgItemText(IDC_MA2_DESCRIPTOR, m_sDescriptorText);
    m_sDescriptorFile = kDescriptorName;
    // The editor's lines end in CR LF, which the writer would double.
    std::string lines = m_sDescriptorText;
    // Only the copy meant for the file loses its carriage returns; m_sDescriptorText keeps them
    // for the edit control, which needs CR LF to break a line.
    lines.erase(std::remove(lines.begin(), lines.end(), '\r'), lines.end());
    WriteTextFile((fs::path(folder) / kDescriptorName).string(), lines);
    UpdateCommandLine();
}

void CMobileApp2::OnEditDescriptor()
{
    const std::string folder = GetAppFolder();
    if (folder.empty())
        return;
    const std::string path = (fs::path(folder) / kDescriptorName).string();
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        Say("Can't find myApp-app.xml.");
        return;
    }
    // The editor starts from the file, not from m_sDescriptorText, so changes made to it in
    // another program since the dialog opened are shown and not overwritten with older text.
    std::string text;
    if (!ReadTextFile(path, text))
        return;
    CAppDescriptorFile editor(text, this);
    if (editor.DoModal() == platform::IDOK)
        TakeDescriptor(editor.m_sText);
}

void CMobileApp2::TakeFiles(const std::string& text)
{
    // The entries are taken as typed; CheckFiles tests them when Run is called.
    m_sFiles = text;
    SetDlgItemText(IDC_MA2_FILES, m_sFiles);
    UpdateCommandLine();
}

void CMobileApp2::OnEditFiles()
{
    CAppFiles editor(m_sFiles, this);
    if (editor.DoModal() == platform::IDOK)
        TakeFiles(editor.m_sFiles);
}

void CMobileApp2::SetTarget(int index)
{
    m_nTarget = index;
    // Index 1 is the emulator build; every other index, including the -1 of an empty selection,
    // falls back to the plain package.
    m_sTarget = index == 1 ? "apk-emulator" : "apk";
    UpdateCommandLine();
}

void CMobileApp2::SetArchitecture(int index)
{
    m_nArchitecture = index;
    // armv7 is the fallback in the same way, and CommandArguments adds no -arch option for it.
    m_sArchitecture = index == 1 ? "x86" : "armv7";
    UpdateCommandLine();
}

bool CMobileApp2::CheckFiles(const std::string& folder) const
{
    const fs::path base = fs::weakly_canonical(folder);
    for (const std::string& file : SplitFiles(m_sFiles)) {
        // An entry must name something of the app folder, never an option
        // of the packager or a place outside that folder.
        std::error_code ec;
        // Resolving the path first removes dots and follows links, so a link in the app folder is
        // judged by where it leads. The error code keeps a path that cannot be resolved from
        // throwing; it is refused instead.
        const fs::path full = fs::weakly_canonical(base / file, ec);
        // The paths are compared component by component. With /w/app as base, icons/a.png uses up
        // the base and leaves icons, so it is inside. ../app2/x stops at app2 against app, which a
        // plain text comparison of the beginnings would let through. A lone dot leaves nothing
        // after the base and is refused too.
        const auto [end, rest] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
        const bool inside = !ec && fs::path(file).is_relative() && end == base.end() && rest != full.end();
        if (file.front() == '-' || !inside || !fs::exists(full, ec)) {
            Say("\"" + file + "\" is no file or folder of " + folder +
                ": the files and folders are given relative to the folder of the swf file.");
            return false;
        }
    }
    return true;
}

bool CMobileApp2::Run()
{
    // The fields are checked first, then the running program, the folder and the extra files, so
    // that the slow export starts only when nothing else stands in the way. Each false return
    // leaves the dialog open for another try.
    if (m_sCertificate.empty()) {
        Say("Missing code signing certificate file");
        return false;
    }
    if (m_sSdkFolder.empty()) {
        Say("Missing AIR SDT bin folder");
        return false;
    }
    if (m_sDescriptorFile.empty()) {
        Say(std::string("Missing application descriptor xml file -- email ") + kSupportAddress);
        return false;
    }
    UpdateCommandLine();
    if (ui::UiHost().OutsideProgramRunning())
        return false;
    const std::string folder = GetAppFolder();
    if (folder.empty() || !CheckFiles(folder))
        return false;
    // The flag is cleared only after a successful export. A failed one leaves it set, so the next
    // Run exports again.
    if (m_bExportPending) {
        if (!ExportAppSwf())
            return false;
        m_bExportPending = 0;
    }
    // The arguments are built afresh from the fields and passed as a list; the extra files in it
    // are relative names, which is why the app folder goes along.
    ui::UiHost().RunAirTool(true, CommandArguments(), folder);
    if (m_hWnd)
        EndDialog(platform::IDOK);
    return true;
}

// ---- The descriptor and extra-files editors ----

CAppDescriptorFile::CAppDescriptorFile(std::string text, ui::CWnd* parent)
    : CDialog(IDD_APP_DESCRIPTOR_FILE, parent), m_sText(std::move(text))
{
    OnCommandId(IDC_ADF_HELP, [] { ui::UiHost().ShowContextHelp(IDS_APP_DESCRIPTOR_HELP); });
}

std::string CAppDescriptorFile::Instructions()
{
    // The lines end in CR LF because a multi-line edit control does not break at a line feed
    // alone.
    return "Edit the following xml to suit your application.\r\n"
           "  a) Most important, edit xmlns=\"http://ns.adobe.com/air/application/17.0\" to reflect your current "
           "version of AIR SDK (see air-sdk-description.xml).\r\n"
           "  b) Equally important, if there are icons, uncomment the icon section and make sure all icon paths "
           "and sizes are correct; an incorrect path or icon size will cause the compile to fail.\r\n"
           "  c) Remove or add manifest additions as appropriate. Visit the links in the upper right context help "
           "to better understand all the application descriptor options.\r\n"
           "  d) The name of the swf file that is generated is myApp.swf so that shouldn't be changed.";
}

bool CAppDescriptorFile::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ADF_INSTRUCTIONS, Instructions());
    return true;
}

void CAppDescriptorFile::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // m_sText carries the text both ways: the caller fills it through the constructor and reads it
    // back after IDOK.
    ui::DDX_Text(dx, IDC_ADF_TEXT, m_sText);
}

CAppFiles::CAppFiles(std::string text, ui::CWnd* parent) : CDialog(IDD_APP_FILES, parent), m_sFiles(std::move(text))
{
}

void CAppFiles::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // The list travels as one unparsed string, so the user's line breaks are still there when the
    // editor is opened again.
    ui::DDX_Text(dx, IDC_AFF_FILES, m_sFiles);
}

// ---- Step 2: the preview ----

CPreviewMobileApp::CPreviewMobileApp(CZevDoc& doc, SwfExportOptions options, ui::CWnd* parent)
    : CDialog(IDD_MOBILE_APP_PREVIEW, parent), m_Doc(doc), m_Options(std::move(options))
{
    OnCommandId(IDC_MAP_SDK_BROWSE, [this] { OnBrowseSdk(); });
    // The check box is asked for its state on each click, and a missing box counts as unchecked.
    OnNotifyCode(IDC_MAP_NO_DEBUG, platform::BN_CLICKED, [this] {
        ui::CWnd* box = GetDlgItem(IDC_MAP_NO_DEBUG);
        SetNoDebugging(box && box->SendMessage(platform::BM_GETCHECK) == 1);
    });
    // The screen has no member of its own: ScreenText reads the combo whenever the arguments are
    // built, so refreshing the line is enough.
    OnNotifyCode(IDC_MAP_SCREEN, platform::CBN_SELCHANGE, [this] { UpdateCommandLine(); });
    OnCommandId(IDC_MAP_RUN, [this] { Run(); });
    OnCommandId(IDC_MAP_HELP, [] { ui::UiHost().ShowContextHelp(IDS_MOBILE_APP_STEP2_HELP); });
}

bool CPreviewMobileApp::OnInitDialog()
{
    CDialog::OnInitDialog();
    ui::CWnd* combo = GetDlgItem(IDC_MAP_SCREEN);
    for (const char* screen : kScreens)
        if (combo)
            combo->SendMessage(platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(screen));
    // The default is selected before the command line is built, since without a selection the line
    // would lack the profile and screen size.
    if (combo)
        combo->SendMessage(platform::CB_SETCURSEL, kDefaultScreen);
    UpdateCommandLine();
    m_sSdkFolder = ReadSdkFolder();
    SetDlgItemText(IDC_MAP_SDK_FOLDER, m_sSdkFolder);
    UpdateCommandLine();
    return true;
}

std::string CPreviewMobileApp::ScreenText() const
{
    // Without a window there is no combo to ask, so the arguments are built for the default
    // screen, iPhone.
    if (!m_hWnd)
        return kScreens[kDefaultScreen];
    // Selection takes a window that is not const, hence the cast; it only reads the combo. An
    // index outside the array gives an empty text, and CommandArguments then leaves out both the
    // profile and the screen size.
    const int index = Selection(*const_cast<CPreviewMobileApp*>(this), IDC_MAP_SCREEN);
    return index >= 0 && index < static_cast<int>(std::size(kScreens)) ? kScreens[index] : std::string();
}

std::vector<std::string> CPreviewMobileApp::CommandArguments() const
{
    if (m_sSdkFolder.empty())
        return {};
    std::vector<std::string> argv{ToolPath(m_sSdkFolder, kAirLauncherName)};
    if (m_bNoDebugging)
        argv.push_back("-nodebug");
    const std::string screen = ScreenText();
    if (!screen.empty())
        argv.insert(argv.end(), {"-profile", "mobileDevice", "-screensize", screen});
    // The descriptor must stay last, as UpdateCommandLine quotes the last entry as the descriptor.
    // Without -nodebug and with a screen there are six entries, and 0 and 5 are quoted.
    argv.push_back(m_sDescriptorName);
    return argv;
}

void CPreviewMobileApp::UpdateCommandLine()
{
    const std::vector<std::string> argv = CommandArguments();
    if (argv.empty())
        return;
    m_sCommandLine = CommandText(argv, {0, argv.size() - 1});
    if (m_hWnd)
        SetDlgItemText(IDC_MAP_COMMAND_LINE, m_sCommandLine);
}

void CPreviewMobileApp::TakeSdkFolder(const std::string* chosen)
{
    // This works as in the packaging dialog but looks for the launcher, and says so when it is not
    // there. The registry value is shared, so a folder accepted or emptied here is also what the
    // packaging dialog starts with.
    if (chosen) {
        m_sSdkFolder = *chosen;
        if (!FolderHolds(m_sSdkFolder, kAirLauncherName)) {
            Say(platform::LoadString(IDS_ADL_NOT_IN_FOLDER));
            m_sSdkFolder.clear();
        }
        SetDlgItemText(IDC_MAP_SDK_FOLDER, m_sSdkFolder);
    }
    WriteSdkFolder(m_sSdkFolder);
    UpdateCommandLine();
}

void CPreviewMobileApp::OnBrowseSdk()
{
    std::string chosen;
    const bool accepted = PickFolder(m_sSdkFolder, this, chosen);
    TakeSdkFolder(accepted ? &chosen : nullptr);
}

void CPreviewMobileApp::SetNoDebugging(bool on)
{
    m_bNoDebugging = on ? 1 : 0;
    UpdateCommandLine();
}

void CPreviewMobileApp::Run()
{
    UpdateCommandLine();
    if (ui::UiHost().OutsideProgramRunning())
        return;
    const std::string folder = MobileAppFolder(m_Doc);
    if (folder.empty())
        return;
    // The export and the descriptor copy belong to the first successful run; later runs of the
    // same dialog start the launcher on the files already in the folder. The copy replaces a
    // preview descriptor left from an earlier session.
    if (m_bFirstRun) {
        const SwfExportResult result = ExportSwf(m_Doc, (fs::path(folder) / m_sSwfName).string(), 1, 1, m_Options);
        if (!result.ok) {
            // Nothing to preview: the next Run tries again.
            Say(UntoldProblem(result));
            return;
        }
        const std::string source = AirTemplate("descriptor-preview.xml");
        std::error_code ec;
        if (!fs::is_regular_file(source, ec))
            Say("can't find sample file -- CPreviewMobileApp");
        else
            CopyTemplate(source, (fs::path(folder) / m_sDescriptorName).string());
        m_bFirstRun = 0;
    }
    // Without a usable SDK folder the runner tells what it could not start.
    ui::UiHost().RunAirTool(false, CommandArguments(), folder);
}

}  // namespace publish
