// The application object: start-up in its fixed order, the close sequence,
// and the main window's stored placement.
#include "app/ZevApp.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "actions/InstalledActionDialogs.h"
#include "app/dialogs/PlayIntervalDlg.h"
#include "common/Registry.h"
#include "common/WindowsVersion.h"
#include "document/DocumentMessages.h"
#include "document/ZevDoc.h"
#include "app/DataTables.h"
#include "effects/FilterEffects.h"
#include "effects/LibrarySets.h"
#include "model/MainFrameState.h"
#include "model/shape/text/ShapeText.h"
#include "platform/Ascii.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Window.h"
#include "ui/dialogs/CantFindFile.h"
#include "resource.h"

namespace {

// Not owned. InitInstance sets it, and the destructor clears it only while it still points to that
// object.
CZevApp* g_App = nullptr;

constexpr std::uintptr_t kCloseTimerId = 1227;
constexpr int kCommandMainTimeline = 959;
constexpr int kCommandLeaveButtonStates = 531;
constexpr int kCommandExit = 57665;  // File > Exit
constexpr int kCommandInteractiveTutorial = 33220;

// A folder's stored form without its trailing separator.
std::string StoredFolderText(const std::filesystem::path& folder)
{
    // Without the separator, callers can append "\\name" directly, and two folders can be compared
    // as plain strings, as InitInstance does with the working and program folders.
    std::string text = platform::StoredFolderOf(folder);
    if (!text.empty() && text.back() == '\\')
        text.pop_back();
    return text;
}

// The font character set of a code page's keyboard.
uint8_t CharSetOfCodePage(int codePage)
{
    // The results are the Windows character set constants: 1251 (Cyrillic) gives 204,
    // RUSSIAN_CHARSET. A code page not listed, such as 1252, gives 0, ANSI_CHARSET.
    switch (codePage) {
    case 1250: return 238;
    case 1251: return 204;
    case 1253: return 161;
    case 1254: return 162;
    case 1255: return 177;
    case 1256: return 178;
    case 1257: return 186;
    case 932: return 128;
    case 936: return 134;
    case 949: return 129;
    case 950: return 136;
    default: return 0;
    }
}

// Lets waiting window messages run between the steps of a long sequence.
void PumpWaitingMessages() { platform::PumpPostedMessages(); }

// The error code overload keeps a missing or locked file from throwing; the outcome is ignored.
// The folder must not be empty, or the name would be looked for at the root, which is why the
// callers test it.
void RemoveFile(const std::string& folder, const char* name)
{
    std::error_code error;
    std::filesystem::remove(platform::MapPath(folder + "\\" + name), error);
}

}  // namespace

void RemoveWorkingFiles(const std::string& tempFolder, const std::vector<std::string>& playFolders)
{
    // The flag marks the files that are also written to the play folders; the others are removed
    // from the temporary folder alone.
    const std::pair<const char*, bool> workingFiles[] = {{"~tempbuf.zev", false}, {"~tempbuf.txt", true},
        {"~temp.bmp", false}, {"~player.swf", true}, {"~test.html", true}};
    for (const auto& [name, alsoPlayed] : workingFiles) {
        PumpWaitingMessages();
        if (!tempFolder.empty())
            RemoveFile(tempFolder, name);
        if (alsoPlayed)
            for (const std::string& folder : playFolders)
                if (!folder.empty())
                    RemoveFile(folder, name);
    }
}

CZevApp* GetZevApp() { return g_App; }
void SetZevApp(CZevApp* app) { g_App = app; }

// The default host stands in until a real frame is attached, so MainFrame can return a reference
// at any time.
CZevApp::CZevApp() : m_DefaultFrame(std::make_unique<CMainFrameHost>())
{
    // Text fields take the characters they embed from the tables of this
    // program's folder.
    SetCharacterSetBuilder([this](int flags, int charSet, const std::string& custom, std::string& out) {
        BuildCharacterSet(flags, charSet, custom, out);
    });
}

CZevApp::~CZevApp()
{
    // The builder captured this object, so it has to go before the object does.
    SetCharacterSetBuilder(nullptr);
    if (g_App == this)
        g_App = nullptr;
    // The previous host comes back only if this object is still the current one; a host installed
    // later is left in place.
    if (m_bUiHostInstalled && &ui::UiHost() == this)
        ui::SetUiHost(m_PreviousUiHost);
}

CMainFrameHost& CZevApp::MainFrame() const { return m_pMainFrame ? *m_pMainFrame : *m_DefaultFrame; }

CAudioEditor* CZevApp::GetAudioEditorAt(int index) const
{
    // The range test comes before the cast, which would turn -1 into a huge index. The editor
    // stays owned by the application.
    return index >= 0 && index < GetAudioEditorCount() ? m_AudioEditors[static_cast<size_t>(index)].get() : nullptr;
}

CImageEditor* CZevApp::GetImageEditorAt(int index) const
{
    return index >= 0 && index < GetImageEditorCount() ? m_ImageEditors[static_cast<size_t>(index)].get() : nullptr;
}

int CZevApp::GetOsMajorVersion() const
{
    // Init has to run before GetInfo is read. Callers compare with 6, the major version of Windows
    // Vista.
    CWindowsVersion::Init();
    return static_cast<int>(CWindowsVersion::GetInfo().dwMajorVersion);
}

ui::CUiHost::StageLook CZevApp::PreviewLook() const
{
    StageLook look;
    look.bonesColor = m_Settings.cBonesColor;
    // Without a main frame, the smoothing and wire frame fields keep the defaults of StageLook.
    if (m_pMainFrame) {
        look.antiAlias = m_pMainFrame->IsAntiAliased() ? 1 : 0;
        look.wireFrame = m_pMainFrame->IsWireFrame() ? 1 : 0;
    }
    return look;
}

void CZevApp::ReplaceProductNames(std::string& text)
{
    static const std::string from = "Tarviston";
    static const std::string to = "Pellwick";
    // The search goes on behind the inserted text, so a replacement is never scanned again and the
    // loop ends. Nine characters become eight: after a match at 0 it resumes at 8.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Both start-up paths call this before InitTempFolder and ReadSettings, so the folders, the
// message font and the character set are in place when the settings are read.
void CZevApp::FindFolders()
{
    m_ProgramFolder = StoredFolderText(platform::ProgramFolder());
    m_bAppDataUsable = 0;
    const std::filesystem::path appData = platform::AppDataFolder();
    if (!appData.empty()) {
        m_AppDataFolder = StoredFolderText(appData);
        std::error_code error;
        // An error counts as not usable. InitInstance tells the user about it at its very end.
        m_bAppDataUsable = std::filesystem::is_directory(appData, error) ? 1 : 0;
    }
    m_BuiltInClassPath = m_ProgramFolder + "\\Bin\\AS3\\Classes";
    m_MessageFontName = ui::CUiHost::MessageFace();
    m_KeyboardCharSet = CharSetOfCodePage(platform::GetCodePage());
    m_Settings.PrevFontName = m_MessageFontName;
    m_Settings.nPrevFontCharSet = m_KeyboardCharSet;
}

// The order matters: the hooks and settings come before the document, the document before its own
// settings and StartUp, and the window is shown after that. False means that start-up failed and
// the program should not run.
bool CZevApp::InitInstance(const std::string& commandLineDocument)
{
    // First of all, because the preset source below finds the application through GetZevApp.
    SetZevApp(this);
    // Documents opened from here on make the library effects as objects.
    effects::RegisterEffectKinds();
    // The convolution filter offers the kernels of the preset table.
    SetConvolutionPresetSource([]() -> const std::vector<ConvolutionPreset>& {
        // The list is static because a reference to it is returned. It is rebuilt on each call, so
        // it follows changes to the table, and a caller must not keep references to its elements
        // across calls.
        static std::vector<ConvolutionPreset> presets;
        presets.clear();
        if (CZevApp* app = GetZevApp())
            for (int i = 0; i < app->GetConvolutionMatrixCount(); ++i)
                if (const CConvolutionMatrix* m = app->GetConvolutionMatrixAt(i)) {
                    ConvolutionPreset preset{m->m_First, m->m_Second, {}, m->m_Name};
                    // A kernel has nine factors, copied in the order they are stored.
                    std::copy(m->m_Factors, m->m_Factors + 9, preset.kernel);
                    presets.push_back(std::move(preset));
                }
        return presets;
    });
    // The action kinds edit their parameters in these dialogs.
    actions::RegisterActionDialogs(ViewKeyFrameOfDocument);
    // The dialogs read the palette size, fonts and profile from here on.
    if (!m_bUiHostInstalled) {
        // The flag guards against a second run, which would record this object as its own
        // predecessor and leave the destructor nothing else to restore.
        m_PreviousUiHost = ui::SetUiHost(this);
        m_bUiHostInstalled = true;
    }
    CMainFrameHost& frame = MainFrame();
    FindFolders();
    LoadRecentFileList();
    InitTempFolder();
    ReadSettings();
    // The model reads the interface style too, already while the first
    // document opens (slide-show skins, inserted frames).
    frame.State().m_SkillLevel = m_Settings.nSkillLevel;
    // Whether a change to a drawing every instance of a symbol shares asks
    // first; off unless the user turned the question on.
    frame.State().m_AskChangeAllInstances = m_Settings.bChangeAllInstances != 0 ? 1 : 0;
    // The model's questions are the user's to answer.
    frame.State().m_AskUser = platform::AskYesNo;
    frame.State().m_PumpMessages = platform::PumpPostedMessages;

    // The document and the window exist from here on.
    if (!m_pDocument) {
        // A document attached beforehand is used as it is and stays its owner's; only one made
        // here belongs to the application.
        m_OwnedDocument = std::make_unique<CZevDoc>();
        m_pDocument = m_OwnedDocument.get();
    }
    CZevDoc& doc = *m_pDocument;
    // A user is here to say where a moved file went.
    doc.m_MissingFileDialog = [&doc](const std::string& message, const std::string& path, std::string& chosen,
                                     CDocumentHost::MissingFileKind kind) {
        // The document is captured by reference, which holds because the callback is stored in
        // that same document.
        CCantFindFile dialog({doc.m_AlternateFolder, doc.m_LookInAlternateFirst,
                              [&doc](const std::string& full) { return doc.MakeRelativePath(full); }},
                             path, kind == CDocumentHost::MissingFileKind::Image,
                             kind == CDocumentHost::MissingFileKind::Sound, message, doc.m_LookInAlternateFirst);
        // On Cancel, `chosen` is left untouched and false tells the document that no file was
        // picked.
        if (dialog.DoModal() != platform::IDOK)
            return false;
        chosen = dialog.m_strPathText;
        return true;
    };
    // ... and whether to read on past a record this version does not know.
    doc.m_UnknownTagAnswer = [](const std::string& tag) {
        return platform::AskYesNo(document::UnknownTagQuestion(tag));
    };
    // Set before the document is opened or created below, so that the defaults are there when it
    // is made.
    doc.m_Defaults.m_MovieWidth = static_cast<uint32_t>(m_DefaultMovieWidth);
    doc.m_Defaults.m_MovieHeight = static_cast<uint32_t>(m_DefaultMovieHeight);
    doc.m_Defaults.m_FrameRate = static_cast<uint32_t>(m_DefaultFrameRate);
    doc.m_Defaults.m_DefaultTweens = m_DefaultTweens;
    // A document that cannot be opened has said why; the program starts
    // with an empty one instead.
    bool opened = !commandLineDocument.empty() && doc.OnOpenDocument(platform::MapPath(commandLineDocument));
    // An empty document is tried when none was named or the named one failed. If that fails too,
    // there is nothing to work on and start-up ends.
    if (!opened && !doc.OnNewDocument())
        return false;
    m_HelpPath = m_ProgramFolder + "\\pellwick.chm";

    ReadFrameSettings();
    ReadDocumentSettings();
    m_SystemLangId = 0x0409;
    // The user's canvas and grid settings go into the document after the settings are read and
    // before StartUp runs.
    doc.m_Settings.m_CanvasColor = static_cast<uint32_t>(m_Settings.cCanvasColor);
    doc.m_Settings.m_GridColor = static_cast<uint32_t>(m_Settings.cGridColor);
    doc.m_Settings.m_GridTransparency = m_Settings.nGridTrans;
    doc.StartUp();
    frame.State().m_FillColor = frame.State().m_nFillColorDef;

    // Without a stored placement, as on a first run, the window opens maximised. A hidden start
    // still takes over the stored placement but shows nothing.
    if (RestoreWindowPlacement()) {
        frame.SetPlacement(m_WindowPlacement);
        if (!m_bStartHidden)
            frame.ShowWindow(platform::SW_SHOW);
    } else if (!m_bStartHidden) {
        frame.ShowWindow(static_cast<int>(kShowMaximized));
    }
    if (!m_bStartHidden) {
        frame.UpdateWindow();
        frame.ShowToolPalette(m_Settings.nSkillLevel);
    }
    if (!m_Settings.bScenesIconPref)
        frame.UpdateScenesBar();

    frame.DeleteMenuCommand(33117);
    frame.SetMenuText(32922, "Pellwick Website...");
    frame.SetMenuText(57664, "About Pellwick...");
    if (IsHtml5Style(m_Settings.nSkillLevel))
        frame.DeleteMenuCommand(33300);
    frame.ResetStageScrollSizes();
    frame.InvalidateStage();
    frame.FocusStage();

    std::error_code error;
    // The working folder comes from the current directory, so start-up ends if that can't be
    // determined.
    const std::filesystem::path cwd = std::filesystem::current_path(error);
    if (error) {
        platform::AfxMessageBox("_getcwd error");
        return false;
    }
    m_WorkingFolder = StoredFolderText(cwd);
    // Started from the program's own folder, the working folder becomes the temporary one, unless
    // the document is still in its initial state. Both sides of the comparison come from
    // StoredFolderText, so they have the same form.
    if (m_WorkingFolder == m_ProgramFolder && !doc.m_Settings.m_bInitialState)
        m_WorkingFolder = m_TempFolder;
    m_bStartingUp = 0;
    // The document keeps its own play folder: the one it was opened from, or
    // none, so that a new document does not write its test files wherever
    // the program happened to be started.
    ApplyLibraryPathDefaults();

    if (!IsHtml5Style(m_Settings.nSkillLevel))
        frame.LoadPlayerCatalogues();
    ReadIniSwitches();
    // A hidden start ends here, before any window, intro or question. It sets the Windows flag
    // itself because the assignment further down is not reached.
    if (m_bStartHidden) {
        m_bOldWindows = GetOsMajorVersion() < 6;
        return true;
    }
    OpenStartupWindows();

    const int major = GetOsMajorVersion();
    m_bOldWindows = major < 6;
    bool introShown = false;
    if (major < 6 && IsHtml5Style(m_Settings.nSkillLevel))
        m_Settings.nBrowser = 1;
    if (major >= 6) {
        // The message flag is off only while the intro is shown. Its old value is put back, so the
        // user's setting survives.
        const int keep = m_bAnimationMissingMsg;
        m_bAnimationMissingMsg = 0;
        frame.ShowIntro(m_ProgramFolder + "\\intro.html", 636, 222, platform::LoadString(IDS_WELCOME));
        m_bAnimationMissingMsg = keep;
        introShown = true;
    }
    // The tip is offered only where no intro was shown, so on major versions below 6, and only
    // once both start-up questions have been turned off.
    if (!introShown && m_Settings.bDontAskSkillLevel && m_Settings.bDontAskGuideWizard)
        OfferTipOfTheDay();
    // A No counts as an answer too, so the flag is set either way. The tutorial command is posted
    // and so runs after start-up rather than inside it.
    if (m_Settings.nSkillLevel != 779 && !m_Settings.bDontAskGuideWizard) {
        if (platform::AfxMessageBox(IDS_GETTING_STARTED, platform::MB_ICONQUESTION | platform::MB_YESNO) ==
            platform::IDYES)
            frame.PostCommand(kCommandInteractiveTutorial);
        // Asked once per installation: the flag is kept at close.
        m_Settings.bDontAskGuideWizard = 1;
    }
    if (!m_bAppDataUsable)
        platform::AfxMessageBox(
            "There is a problem with the folder path to application data possibly due to unicode characters; the "
            "only functionality affected and consequently disabled is the Object Library capability involving a "
            "SQLite database.");
    return true;
}

void CZevApp::ReadSettingsAsStartUp()
{
    // Repeats the reading steps of InitInstance in the same order, without opening a document,
    // showing a window or asking anything. Unlike there, a failure to get the current directory
    // does not stop it, and the program folder is not swapped for the temporary one.
    FindFolders();
    InitTempFolder();
    ReadSettings();
    ReadFrameSettings();
    ReadDocumentSettings();
    std::error_code error;
    m_WorkingFolder = StoredFolderText(std::filesystem::current_path(error));
    ApplyLibraryPathDefaults();
    ReadIniSwitches();
}

int CZevApp::ExitInstance()
{
    // Writes the placement that OnFrameClose recorded while the window still existed; the window
    // itself is not asked again.
    SaveWindowPlacement();
    return 0;
}

void CZevApp::OpenStartupWindows()
{
    CMainFrameHost& frame = MainFrame();
    if (m_Settings.bShowScore)
        frame.OpenScoreWindow();
    if (m_Settings.bShowShapes)
        frame.OpenObjectsList();
    if (m_Settings.bShowFrames)
        frame.OpenKeyFramesList();
    if (m_Settings.bShowExplorer)
        frame.OpenMovieOverview();
    // Comes last, so the stage ends up with the focus whichever windows were opened.
    frame.FocusStage();
}

CommandLineInfo ParseCommandLine(const std::vector<std::string>& arguments)
{
    // The first argument that is not a switch becomes the document; later ones are ignored, as are
    // unknown switches. A slash switch must consist of letters alone, so "/home" is taken as a
    // switch, while the second slash or the dot makes "/home/a.zev" a file.
    CommandLineInfo info;
    for (const std::string& argument : arguments) {
        // "/embedding" is a switch, "/home/a.zev" a document.
        const bool slashSwitch = argument.size() > 1 && argument[0] == '/' &&
                                 std::all_of(argument.begin() + 1, argument.end(),
                                             [](unsigned char c) { return std::isalpha(c) != 0; });
        if (!argument.empty() && (slashSwitch || argument[0] == '-')) {
            // Lower case makes "/Embedding" and "-embedding" the same. Either one, or
            // "automation", turns off the splash flag, which OfferTipOfTheDay reads.
            const std::string flag = platform::AsciiLower(std::string_view(argument).substr(1));
            if (flag == "embedding" || flag == "automation")
                info.m_bShowSplash = false;
        } else if (info.m_FileName.empty()) {
            info.m_FileName = argument;
        }
    }
    return info;
}

void CZevApp::OfferTipOfTheDay()
{
    // The tip dialog itself decides whether it shows at start-up.
    if (ParseCommandLine(m_CommandLine).m_bShowSplash)
        MainFrame().ShowTipOfTheDay();
}

void CZevApp::LoadRecentFileList()
{
    m_RecentFiles.clear();
    for (int i = 1; i <= kRecentFileCount; ++i) {
        CRegistry profile(platform::HKEY_CURRENT_USER);
        std::string file;
        const std::string key = ProfileKey() + "\\Recent File List";
        // Empty slots are skipped, so the list closes up: with File2 blank, File3 becomes the
        // second entry.
        if (profile.ReadString(key.c_str(), ("File" + std::to_string(i)).c_str(), file) && !file.empty())
            m_RecentFiles.push_back(file);
    }
}

void CZevApp::SaveRecentFileList()
{
    CRegistry profile(platform::HKEY_CURRENT_USER);
    const std::string key = ProfileKey() + "\\Recent File List";
    for (int i = 1; i <= kRecentFileCount; ++i) {
        // Slots count from 1 and the list from 0. Every slot is written, with blanks past the end,
        // so that an entry dropped from the list does not come back at the next load: two files
        // fill File1 and File2 and clear the rest.
        const std::size_t at = static_cast<std::size_t>(i - 1);
        const std::string file = at < m_RecentFiles.size() ? m_RecentFiles[at] : std::string();
        profile.WriteString(key.c_str(), ("File" + std::to_string(i)).c_str(), file.c_str());
    }
}

// ---- placement ----

void CZevApp::StoreWindowPlacement(const WindowPlacement& placement)
{
    m_WindowPlacement = placement;
    // The size of the Win32 WINDOWPLACEMENT structure: three 4-byte fields, two points of 8 bytes
    // and a rectangle of 16 make 44.
    m_WindowPlacement.length = 44;
}

bool CZevApp::RestoreWindowPlacement()
{
    // The window's present positions serve as defaults for values that are not stored. The fields
    // are filled in before "saved" is tested, so m_WindowPlacement changes even when this returns
    // false.
    const WindowPlacement current = MainFrame().GetPlacement();
    static const std::string kSection = "MainWinPos";
    const int saved = GetProfileInt(kSection, "saved", -1);
    WindowPlacement& p = m_WindowPlacement;
    p.length = 44;
    p.showCmd = static_cast<uint32_t>(GetProfileInt(kSection, "show", -1));
    p.flags = static_cast<uint32_t>(GetProfileInt(kSection, "flags", -1));
    p.minPosition.x = GetProfileInt(kSection, "minposx", current.minPosition.x);
    p.minPosition.y = GetProfileInt(kSection, "minposy", current.minPosition.y);
    p.maxPosition.x = GetProfileInt(kSection, "maxposx", current.maxPosition.x);
    p.maxPosition.y = GetProfileInt(kSection, "maxposy", current.maxPosition.y);
    p.normalPosition.left = GetProfileInt(kSection, "left", current.normalPosition.left);
    p.normalPosition.top = GetProfileInt(kSection, "top", current.normalPosition.top);
    p.normalPosition.right = GetProfileInt(kSection, "right", current.normalPosition.right);
    p.normalPosition.bottom = GetProfileInt(kSection, "bottom", current.normalPosition.bottom);
    if (saved == -1)
        return false;

    const platform::RECT work = platform::GetWorkArea();
    platform::RECT& r = p.normalPosition;
    // Swapped edges are put in order first, since a rectangle with negative width would count as
    // empty in the intersection test.
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    platform::RECT common;
    // A window wholly outside the work area, for example on a monitor no longer there, falls back
    // to the current placement. `r` refers into `p`, so it sees the new values as well.
    if (!platform::IntersectRect(&common, r, work)) {
        p = current;
    } else if (!(common == r)) {
        // A partly visible window is moved, not resized. With a work area from 0 to 1920, a window
        // from 1800 to 2200 shifts by 280 to 1520 to 1920.
        if (r.left < work.left)
            r.Offset(work.left - r.left, 0);
        if (r.right > work.right)
            r.Offset(-(r.right - work.right), 0);
        // Too wide to fit, the window keeps its width and its left edge wins: 100 to 2300 is first
        // shifted to -280 to 1920, then set to 0 to 2200. The vertical direction works the same
        // way, with the top edge winning.
        if (r.left < work.left) {
            r.right += work.left - r.left;
            r.left = work.left;
        }
        if (r.top < work.top)
            r.Offset(0, work.top - r.top);
        if (r.bottom > work.bottom)
            r.Offset(0, -(r.bottom - work.bottom));
        if (r.top < work.top) {
            r.bottom += work.top - r.top;
            r.top = work.top;
        }
    }
    // Hidden or minimised states start as a normal window.
    if (p.showCmd == 0 || p.showCmd == 6 || p.showCmd == 2 || p.showCmd == 7)
        p.showCmd = platform::SW_SHOWNORMAL;
    else if (MainFrame().IsMaximized() && p.showCmd != kShowMaximized)
        p.showCmd = kShowMaximized;
    return true;
}

void CZevApp::SaveWindowPlacement()
{
    static const std::string kSection = "MainWinPos";
    const WindowPlacement& p = m_WindowPlacement;
    // Marks the section as filled; RestoreWindowPlacement ignores the rest without it. The key
    // names must match the ones read there.
    WriteProfileInt(kSection, "saved", 1);
    WriteProfileInt(kSection, "show", static_cast<int>(p.showCmd));
    WriteProfileInt(kSection, "flags", static_cast<int>(p.flags));
    WriteProfileInt(kSection, "minposx", p.minPosition.x);
    WriteProfileInt(kSection, "minposy", p.minPosition.y);
    WriteProfileInt(kSection, "maxposx", p.maxPosition.x);
    WriteProfileInt(kSection, "maxposy", p.maxPosition.y);
    WriteProfileInt(kSection, "left", p.normalPosition.left);
    WriteProfileInt(kSection, "top", p.normalPosition.top);
    WriteProfileInt(kSection, "right", p.normalPosition.right);
    WriteProfileInt(kSection, "bottom", p.normalPosition.bottom);
}

// ---- close ----

bool CZevApp::OnFrameClose()
{
    // Returns true once the close is under way, false if the program keeps running for now. Saving
    // comes before any teardown, so a cancelled close leaves the windows and bars standing.
    CMainFrameHost& frame = MainFrame();
    CMainFrameState& state = frame.State();
    // The close waits for the player to stop, then comes again; the windows
    // play closed stay closed.
    if (frame.IsPlayerRunning()) {
        // The exit command is posted again after play is ended, so this method runs a second time
        // from the start.
        m_bClosePending = 1;
        frame.EndPlayState();
        frame.PostCommand(kCommandExit);
        return false;
    }
    m_bClosePending = 0;
    // Automatic saving is off for the whole close, since messages are pumped between its steps.
    // The old value is kept for the case that the user cancels.
    const int autoSaveAllowed = state.m_bAutoSaveAllowed;
    state.m_bAutoSaveAllowed = 0;
    // Taken while the window is still intact; ExitInstance writes it out later.
    StoreWindowPlacement(frame.GetPlacement());
    frame.EndCurrentOperation(true, true);
    PumpWaitingMessages();

    if (m_pDocument && m_pDocument->IsModified()) {
        // Symbol or button state editing is left first, so the save question comes with the
        // document back on its main level.
        if (frame.IsEditingSymbol())
            frame.RunCommand(kCommandMainTimeline);
        else if (frame.IsEditingButtonStates())
            frame.RunCommand(kCommandLeaveButtonStates);
        if (!SaveModified()) {
            // The program keeps running, and keeps saving on its own.
            state.m_bAutoSaveAllowed = autoSaveAllowed;
            return false;
        }
        // Also reached when the user answered No, so the discarded changes are not asked about
        // again.
        m_pDocument->SetModifiedFlag(0);
    }
    PumpWaitingMessages();

    frame.DestroyBars();
    PumpWaitingMessages();
    // The settings are written before the editors and tables below are deleted.
    WriteSettings();
    PumpWaitingMessages();
    DeleteAudioEditors();
    DeleteImageEditors();
    DeleteTransitionIds();
    DeleteConvolutionMatrices();
    PumpWaitingMessages();

    RemoveWorkingFiles();

    frame.CloseAllWindows();
    frame.KillFrameTimers();
    frame.CloseRemainingPalettes();
    PumpWaitingMessages();

    // The timer runs for 500 ms on the frame's window. A failure is reported, but the close still
    // counts as accepted.
    m_CloseTimer = platform::SetTimer(frame.GetSafeHwnd(), kCloseTimerId, 500);
    if (!m_CloseTimer)
        platform::MessageBox("Unable to obtain timer", "IDT_TIMER_1", platform::MB_OK);
    return true;
}

// Collects the play folders and hands them to the free function of the same name; the leading ::
// is needed there, or the call would resolve to this member.
void CZevApp::RemoveWorkingFiles()
{
    // Most live in the private temporary folder, but the previews write
    // their page and movie into the play folder, the document's working folder.
    std::vector<std::string> playFolders;
    // The second pointer is null without a document. The temporary folder is left out because it
    // is cleaned anyway, and a folder shared by both is added once.
    for (const std::string* folder : {&m_WorkingFolder, m_pDocument ? &m_pDocument->m_Settings.m_WorkingFolder : nullptr})
        if (folder && !folder->empty() && *folder != m_TempFolder &&
            std::find(playFolders.begin(), playFolders.end(), *folder) == playFolders.end())
            playFolders.push_back(*folder);
    ::RemoveWorkingFiles(m_TempFolder, playFolders);
}

bool CZevApp::SaveModified()
{
    // An installed callback replaces the whole question, including the check for changes. True
    // means the close may go on, whether the changes were saved or given up.
    if (m_SaveModified)
        return m_SaveModified();
    if (!m_pDocument || !m_pDocument->IsModified())
        return true;
    // The document as its window names it: its file's name or "Untitled".
    const std::string& saved = m_pDocument->m_SavePath;
    // Both separators are accepted: "C:\\Films\\a.zev" gives "a.zev", and a path without a
    // separator is used whole.
    const std::size_t slash = saved.find_last_of("/\\");
    const std::string title = saved.empty() ? "Untitled" : slash == std::string::npos ? saved : saved.substr(slash + 1);
    const int answer = platform::AfxMessageBox("Save changes to " + title + "?",
                                               platform::MB_YESNOCANCEL | platform::MB_ICONEXCLAMATION);
    if (answer == platform::IDCANCEL)
        return false;
    if (answer == platform::IDNO)
        return true;
    // A document that was never saved has no path, so the user is asked for one; an empty answer
    // means cancelled.
    std::string path = m_pDocument->m_SavePath;
    if (path.empty())
        path = MainFrame().AskSaveAsPath(title);
    // A cancelled Save As or a failed save keeps the program open: closing
    // now would lose the changes the user just asked to keep.
    return !path.empty() && m_pDocument->OnSaveDocument(path) != 0;
}

bool CZevApp::ConfirmExportVersionChange(int previousIndex, int newIndex)
{
    // Without a document there is nothing to lose and the change is allowed; otherwise the
    // document decides, putting its questions through AskYesNo.
    return !m_pDocument || m_pDocument->ConfirmExportVersionChange(previousIndex, newIndex, platform::AskYesNo) != 0;
}
