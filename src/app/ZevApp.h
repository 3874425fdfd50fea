// The one application object: the program-wide state that is not part of a
// document (folders, the user's settings, external editors, class paths, the
// program's data tables and the script library), start-up and close.
#pragma once

#include <atomic>
#include <functional>
#include <iosfwd>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

#include "app/AppSettings.h"
#include "app/DataTables.h"
#include "app/MainFrameHost.h"
#include "app/ScriptLibrary.h"
#include "script/as3/ClassPaths.h"
#include "ui/UiHost.h"

class CZevDoc;
class CSwfSound;

// An external audio or image editor: its display name and its program.
class CAudioEditor {
public:
    CAudioEditor(std::string name, std::string path) : m_Name(std::move(name)), m_Path(std::move(path)) {}
    virtual ~CAudioEditor() = default;
    std::unique_ptr<CAudioEditor> Clone() const { return std::make_unique<CAudioEditor>(m_Name, m_Path); }
    std::string m_Name;
    std::string m_Path;
};
class CImageEditor : public CAudioEditor {
public:
    using CAudioEditor::CAudioEditor;
    std::unique_ptr<CImageEditor> Clone() const { return std::make_unique<CImageEditor>(m_Name, m_Path); }
};

// What a command line asks of start-up: the document to open and whether
// the start-up windows (tip of the day) may show, which they may not when
// the program was started for automation or embedding.
struct CommandLineInfo {
    std::string m_FileName;
    bool m_bShowSplash = true;
};
CommandLineInfo ParseCommandLine(const std::vector<std::string>& arguments);

// A started external program, handed to the caller that waits on it.
struct ProcessRecord {
    pid_t pid = -1;
    int exitStatus = -1;
};

class CZevApp : public ui::CUiHost, public CClassPaths {
public:
    CZevApp();
    ~CZevApp() override;
    CZevApp(const CZevApp&) = delete;
    CZevApp& operator=(const CZevApp&) = delete;

    // ---- start-up and close ----
    // Brings the program up in its fixed order; false ends it before the
    // message loop. `commandLineDocument` is the document named on the
    // command line (empty: a new one).
    bool InitInstance(const std::string& commandLineDocument = {});
    int ExitInstance();
    // The main window's close request. False when the program keeps running
    // (player stopped, save prompt cancelled).
    bool OnFrameClose();
    // The save-changes question of a modified document before it is
    // replaced (New, Open): false when the user cancels.
    bool OnFrameSaveModified() { return SaveModified(); }
    // Writes the recent-file list back to the profile.
    void SaveRecentFileList();
    bool RestoreWindowPlacement();
    void SaveWindowPlacement();
    void StoreWindowPlacement(const WindowPlacement& placement);
    void OpenStartupWindows();
    void OfferTipOfTheDay();
    int GetOsMajorVersion() const;

    // ---- settings ----
    // What start-up reads, without a window: the folders, the settings of
    // the application, the main window and the document, the library
    // folders' defaults (the working folder is the current one) and the
    // ini switches.
    void ReadSettingsAsStartUp();
    // Reads every value of the settings key, with defaults, clamps and
    // presence rules; the frame and document values go to their holders
    // when they are set.
    void ReadSettings();
    // The values the close sequence keeps, in their fixed order.
    void WriteSettings();
    // The names written by WriteSettings, in order.
    static const std::vector<std::string>& SavedSettingNames();
    void ReadIniSwitches();
    // The five library folders fall back to the program folder's (all five
    // when the settings come from another version); the insert-movie folder
    // to the working folder.
    void ApplyLibraryPathDefaults();
    // The main window's and the document's values, once those objects exist.
    void ReadFrameSettings();
    void ReadDocumentSettings();
    AppSettings& Settings() { return m_Settings; }
    // A number setting by its value name (fallback when it has none), and
    // one set and written at once (a "don't show again" box).
    int32_t GetNumberSetting(const char* name, int32_t fallback) const;
    void SetNumberSetting(const char* name, int32_t value);
    void SetTextSetting(const char* name, const std::string& value);
    const AppSettings& Settings() const { return m_Settings; }

    // ---- external programs ----
    // The page or file in the user's program for it; false when that could
    // not be done, after saying why unless `tellFailure` is false.
    bool OpenUrl(const std::string& address, bool tellFailure = true);
    int GetAudioEditorCount() const { return static_cast<int>(m_AudioEditors.size()); }
    int GetImageEditorCount() const { return static_cast<int>(m_ImageEditors.size()); }
    CAudioEditor* GetAudioEditorAt(int index) const;
    CImageEditor* GetImageEditorAt(int index) const;
    void AddAudioEditor(std::unique_ptr<CAudioEditor> editor) { m_AudioEditors.push_back(std::move(editor)); }
    void AddImageEditor(std::unique_ptr<CImageEditor> editor) { m_ImageEditors.push_back(std::move(editor)); }
    void DeleteAudioEditors() { m_AudioEditors.clear(); }
    void DeleteImageEditors() { m_ImageEditors.clear(); }
    // Writes both editor lists to the settings.
    void StoreEditorLists() const;
    // Starts the editor on the sound's source file (null: no sound, an empty
    // text: a sound without one).
    bool LaunchAudioEditor(int index, ProcessRecord& process, const std::string* soundFile);
    bool LaunchImageEditor(int index, ProcessRecord& process, const std::string& file);
    // The AIR tools' runs: the caller's argument vector, waited for.
    bool RunAirLauncher(ProcessRecord& process, const std::vector<std::string>& arguments,
                        const std::string& folder = {});
    bool RunAirPackager(ProcessRecord& process, const std::vector<std::string>& arguments,
                        const std::string& folder = {});
    bool RunAirTool(bool packager, const std::vector<std::string>& arguments, const std::string& folder) override;
    bool OutsideProgramRunning() const override { return m_bEditorRunning != 0; }
    // "nBrowser" 1 leaves pages to the user's browser.
    bool ShowInOwnBrowser(const std::string& page) override;
    // Three converter runs over the "*.png" files of the current folder.
    bool MakeAnimatedGif(ProcessRecord& process, const std::string& converterFolder, int delay, int loop);
    void InitTempFolder();
    int GetScreenDpi() const;
    // The page that started an editor learns that it ended.
    void EditorEnded() { m_bEditorRunning = 0; }

    // ---- program data tables ----
    void LoadTransitionIds();
    int GetTransitionCount() const { return m_TransitionCount; }
    const CTransitionID* GetTransitionIdAt(int index) const;
    void DeleteTransitionIds();
    void LoadConvolutionMatrices();
    int GetConvolutionMatrixCount() const { return static_cast<int>(m_ConvolutionMatrices.size()); }
    const CConvolutionMatrix* GetConvolutionMatrixAt(int index) const;
    void DeleteConvolutionMatrices();
    void LoadJssorArrowSkins(int unused = 0);
    // Characters a font embeds for the flags (see kCharacterSet*).
    void BuildCharacterSet(int flags, int fontCharSet, const std::string& customCharacters, std::string& result);
    // The same service, under the name the text dialogs call it by.
    void BuildEmbedCharacters(int flags, int fontCharSet, const std::string& customCharacters, std::string& result)
    {
        BuildCharacterSet(flags, fontCharSet, customCharacters, result);
    }

    // ---- script library ----
    void LoadScriptLibrary();
    void LoadScriptLibraryFolder(const std::string& folder, CScriptLibraryTreeItem* parent);
    int GetScriptLibraryRootCount() const { return static_cast<int>(m_ScriptLibraryRoots.size()); }
    CScriptLibraryTreeItem* GetScriptLibraryRootAt(int index) const;

    // ---- commands ----
    // Routes an application command; false when the id is not the
    // application's.
    bool OnCommand(int id);
    // The enable rule of an application command; false for other ids.
    bool OnUpdateCommand(int id, bool& enabled) const;
    static void ReplaceProductNames(std::string& text);
    // The application-data folder was usable at start-up and is named.
    bool IsObjectLibraryUsable() const;

    // ---- class lookup ----
    std::string GetBuiltInClassPath() const { return m_BuiltInClassPath; }
    void AddSharedClassPath(const std::string& folder) { m_SharedClassPaths.push_back(folder); }
    void RemoveSharedClassPath(int index);
    void SwapSharedClassPaths(int a, int b);
    std::string GetSharedClassPath(int index) const;
    int GetSharedClassPathCount() const { return static_cast<int>(m_SharedClassPaths.size()); }
    bool FindClassFile(const ScriptDocument* document, const std::string& packagePath, const std::string& className,
                       std::string& path) const override;
    bool FindPackagePath(const ScriptDocument* document, const std::string& packagePath, std::string& path,
                         bool& libraryPackage) const override;
    std::vector<std::string> GetSharedClassPaths() const override { return m_SharedClassPaths; }
    // The search over this object's roots and switches.
    CClassPathSearch ClassSearch() const;
    std::string GetDocumentFolder() const override { return ProjectFolder(); }
    // The document's folder without its trailing separator; empty when unsaved.
    std::string ProjectFolder() const;

    // ---- CUiHost ----
    std::string ProfileKey() const override { return "Software\\HarrowfieldDesigns\\Pellwick"; }
    double PaletteDpi() const override { return m_ToolPaletteSize; }
    StageLook PreviewLook() const override;
    int FontSize() const override { return m_Settings.nFontSize; }
    int ScriptFontSize() const override { return m_Settings.nScriptFontSize; }
    int ScriptFontWeight() const override { return m_Settings.nScriptFontWeight; }
    std::string ScriptFontName() const override { return m_Settings.ScriptFontName; }
    void SetScriptFontName(const std::string& face) override { m_Settings.ScriptFontName = face; }
    int ScriptCharSet() const override { return m_Settings.nScriptCharSet; }
    std::string ChooseFromXmlMenu(platform::HWND owner, const std::string& file, const std::string& attribute, int x,
                                  int y, platform::UINT baseId) override;
    std::string ChooseFromScriptLibrary(platform::HWND owner) override;
    void ShowLinkNames(platform::HWND owner) override;
    // Noted only: the move may delete the action whose script the editor has
    // open, so ApplyScriptVersion carries it out at the main window's next
    // idle time, when the editor and the dialogs around it are closed.
    void ChangeScriptVersion(platform::HWND owner, int version) override;
    void ApplyScriptVersion();
    std::string MessageFace() const override { return m_MessageFontName; }
    int AnimationMissingNotice() const override { return m_bAnimationMissingMsg; }
    int SkillLevel() const override { return m_Settings.nSkillLevel; }
    // A dialog's help button: the help window on its page, modal.
    void ShowContextHelp(int helpId) override;
    // The export-settings dialogs' version list: the document says what the
    // change would convert and the user answers in a box.
    bool ConfirmExportVersionChange(int previousIndex, int newIndex) override;

    // ---- wiring ----
    void SetDocument(CZevDoc* document) { m_pDocument = document; }
    CZevDoc* GetDocument() const { return m_pDocument; }
    void SetMainFrame(CMainFrameHost* frame) { m_pMainFrame = frame; }
    CMainFrameHost& MainFrame() const;

    // ---- state ----
    WindowPlacement m_WindowPlacement;
    int m_TransitionCount = 0;
    std::string m_BuiltInClassPath;
    std::vector<std::string> m_SharedClassPaths;
    std::vector<std::unique_ptr<CAudioEditor>> m_AudioEditors;
    std::vector<std::unique_ptr<CImageEditor>> m_ImageEditors;
    std::vector<std::unique_ptr<CTransitionID>> m_TransitionIds;
    std::vector<std::unique_ptr<CConvolutionMatrix>> m_ConvolutionMatrices;
    std::vector<std::unique_ptr<CScriptLibraryTreeItem>> m_ScriptLibraryRoots;
    std::vector<CScriptLibraryIndex> m_ScriptLibraryIndex;
    std::vector<std::string> m_ArrowSkinFolders;
    std::vector<std::string> m_ArrowSkinNames;

    AppSettings m_Settings;
    // The "Don't show again" answers of the libraries' notes, kept with the
    // settings.
    int32_t& m_bHideTextEffectsInfo = m_Settings.bDontShowTextLibAgain;
    int32_t& m_bHideClipartInfo = m_Settings.bHideClipartInfo;
    int m_bShowScenesIcons = 0;
    int m_bDrawSymbols = 1;
    int m_bEditorRunning = 0;
    int m_bModalEditorOpen = 0;
    int m_bStartingUp = 1;
    int m_bAnimationMissingMsg = 1;
    int m_bAppDataUsable = 0;
    int m_bOldWindows = 0;
    uint8_t m_KeyboardCharSet = 0;
    int m_SystemLangId = 0;
    int m_DefaultMovieWidth = 550;
    int m_DefaultMovieHeight = 300;
    int m_DefaultFrameRate = 24;
    int m_DefaultTweens = 6;
    // The search orders of Root Paths for Classes (CClassPathSearch::Order);
    // they start the same in every run and are never stored.
    int m_nCoreClassesOrder = CClassPathSearch::SearchLast;
    int m_nProjectFolderOrder = CClassPathSearch::SearchFirst;
    float m_ToolPaletteSize = 130.0f;
    // The object library's three preference numbers, never stored.
    int m_PreferenceNumbers[3] = {66, 66, 66};

    // One loaded flag per loader: transitions, convolutions, script library,
    // arrow skins.
    enum { kTransitionTable, kConvolutionTable, kScriptLibraryTable, kArrowSkinTable };
    int m_bTableLoaded[4] = {0, 0, 0, 0};

    std::string m_CurrentVersion = "7.0";
    std::string m_MessageFontName = "Arial";
    std::string m_ProgramFolder;
    std::string m_AppDataFolder;
    std::string m_TempFolder;
    std::string m_WorkingFolder;
    std::string m_HelpPath;
    // Web addresses of the Help menu; the partner page is empty.
    std::string m_ProductSite = "https://pellwick.org/";
    std::string m_SupportPage = "https://pellwick.org/support/";
    std::string m_ExchangeSite = "https://pellwick.org/exchange/";
    std::string m_SupportMail = "mailto:support@pellwick.org";
    std::string m_PartnerPage;

    // The program's arguments after its name, as it was started.
    std::vector<std::string> m_CommandLine;
    // Set before InitInstance by a command that runs one of the main window's
    // commands on its own: the window stays hidden, opens no palette or
    // start-up window and offers no welcome, tip or guide.
    bool m_bStartHidden = false;
    // Deletes the working files ("~" names) the program and its previews
    // leave; the exit does it, and so does a dialog shown on its own.
    void RemoveWorkingFiles();

    // The profile's recent-file list.
    static constexpr int kRecentFileCount = 4;
    std::vector<std::string> m_RecentFiles;
    // The document's save-changes prompt: false when the user cancels. The
    // default asks and saves nothing; the document installs its own.
    std::function<bool()> m_SaveModified;

    // Close: a close request arrived while the player ran.
    int m_bClosePending = 0;
    std::uintptr_t m_CloseTimer = 0;

private:
    int m_nPendingScriptVersion = 0;
    // Opens a table of "Bin" the first time it is asked for; false (with the
    // message) when it is missing or unreadable, and on every later call.
    bool OpenTable(int table, const char* name, std::string& path, std::ifstream& in);
    // A code-point file of "Bin", read once per run.
    struct CodePointFile {
        bool readable = false;
        std::string text;
    };
    const CodePointFile& ReadCodePointFile(const std::string& name);
    std::map<std::string, CodePointFile> m_CodePointFiles;

    bool StartEditor(const std::string& program, const std::string* file, unsigned failureMessage,
                     ProcessRecord& process);
    // Starts the argument vector and waits: the exit status, or -1 (said
    // why) when it could not start.
    int RunAndWait(std::vector<std::string> argv, ProcessRecord& process, const std::string& folder = {});
    // Start-up steps: the program's folders, the keyboard's character set.
    void FindFolders();
    void LoadRecentFileList();
    bool SaveModified();
    void ReadPalettePositions(int W, int H);

    CZevDoc* m_pDocument = nullptr;
    CMainFrameHost* m_pMainFrame = nullptr;
    std::unique_ptr<CMainFrameHost> m_DefaultFrame;
    std::unique_ptr<CZevDoc> m_OwnedDocument;
    bool m_bUiHostInstalled = false;
    ui::CUiHost* m_PreviousUiHost = nullptr;
};

// The process's application object; null before one is made.
CZevApp* GetZevApp();
void SetZevApp(CZevApp* app);
// Deletes the working files ("~" names) from the temporary folder (none when
// empty) and the previews' ones from each play folder.
void RemoveWorkingFiles(const std::string& tempFolder, const std::vector<std::string>& playFolders);
