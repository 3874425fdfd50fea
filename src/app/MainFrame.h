// The program's one top-level window on the screen: the menu bar of the
// interface style, the stage view, the status bar; the file commands, frame
// navigation, single stepping, play and stop, zoom; the editing state the
// commands share. The application object reaches it through
// CMainFrameHost; the model through CMainFrameState.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameState.h"
#include "app/MainFrameHost.h"
#include "app/PropertiesDlg.h"
#include "editing/commands/EditCommands.h"
#include "editing/commands/PropertyCommands.h"
#include "editing/commands/SelectionCommands.h"
#include "editing/commands/MovieEdits.h"
#include "editing/commands/SymbolContexts.h"
#include "publish/DocumentCommands.h"
#include "ui/Menu.h"
#include "ui/Wnd.h"

class CZevApp;
struct CStageDrawSettings;
struct IntPoint;
class CZevDoc;
class CZevMovie;
class CZevView;
class CPropertiesDlg;
class CMultimediaTimer;
class CInternalPlayer;
class CScoreDlg;
class CAllObjectsDlg;
class CFramesDlg;
class CScenesDlg;
class CSymbolLibrary;
class CScenesHost;
struct ProcessRecord;
class CScoreHost;
class CShapeParent;
class CShapeComponent;
class ShapeByFrame;
class CDropShadowDlg;
class CSwfImportProgressDlg;
class CThumbnailDlg;
class CJssorSettings;
class CJssorNavigation;
class CFloatingHelpDlg;
class CGuideWizard;
class CMainFrameToolLink;
class CRecoveryCopy;
namespace tools {
class CToolRegistry;
class CToolFrame;
class CToolPalette;
class CBonesCommands;
class CBonesToolsDlg;
class CBonesUi;
}
class CMainBars;
class CSubMenuBar;
class CTitleBarDlg;
class CModHistoryDlg;
struct ConfigureChoice;
class CObjectListLink;
class CTreeList;
namespace ui {
class CShapesDlg;
class CTreeRenameHost;
}
namespace editing {
class CFillDlg;
}

// Command ids of the main window (the menu resources' values).
enum : platform::UINT {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_MRU_FILE1 = 57616,  // .. + 3
    ID_APP_EXIT = 57665,
    ID_APP_ABOUT = 57664,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_EDIT_CUT = 57635,
    ID_EDIT_COPY = 57634,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_CLEAR = 57632,
    ID_EDIT_SELECT_ALL = 57642,
    ID_VIEW_STATUS_BAR = 32930,
    ID_PLAY_INTERNAL = 32858,
    ID_PLAY_ONCE = 32877,
    ID_PLAY_SINGLE_STEP = 32871,
    ID_PLAY_STEP_FORWARD = 32873,
    ID_PLAY_STEP_BACKWARD = 32874,
    ID_PLAY_ESC_STOP = 247,
    ID_PLAY_FASTEST = 32879,
    ID_CONVERT_TO_KEY = 116,
    ID_FRAME_NEXT = 33211,
    ID_FRAME_PREVIOUS = 33212,
    ID_ZOOM_IN = 4149,
    ID_ZOOM_OUT = 108,
    ID_NO_ZOOM = 110,
    ID_ANTIALIAS = 32869,
    ID_STYLE_WIZARDS = 779,
    ID_STYLE_HTML5 = 6196,
    ID_STYLE_JQUERY = 6213,
    ID_STYLE_SLIDESHOW = 33375,
    ID_STYLE_BASIC = 33095,
    ID_STYLE_ADVANCED = 33096,
    ID_STYLE_BONES = 773,
    ID_SELECT_OBJECTS = 32882,
    ID_SCOPE_THIS_FRAME = 554,
    ID_SCOPE_ALL_FRAMES = 557,
    ID_SCOPE_TO_FIRST = 558,
    ID_SCOPE_TO_LAST = 559,
};

class CMainFrame : public CMainFrameHost, public ui::CWnd, public CEditingHost {
public:
    // Posted by a history list: wParam 1 undo, 0 redo; lParam the row.
    static constexpr platform::UINT kHistoryRowMessage = platform::WM_APP + 0x121;
    explicit CMainFrame(CZevApp& app);
    ~CMainFrame() override;

    // Makes the window (hidden until start-up shows it) with its menu, view
    // and status bar.
    bool Create();

    // ---- what the application object asks (CMainFrameHost)
    CMainFrameState& State() override { return m_FrameState; }
    bool IsPlayerRunning() const override { return m_bPlaying; }
    void EndPlayState() override;
    void EndCurrentOperation(bool endOverlay, bool endToolState) override;
    // The score's effects page runs the effect commands with its own
    // refusals: an effect command posted with PostScoreEffect knows it came
    // from there (FromScorePage answers once, for that command only).
    void PostScoreEffect(platform::UINT id);
    bool FromScorePage(platform::UINT id);
    // The tool bar's zoom list: the centre of the selected points, else of
    // the selected objects, comes to the middle of the stage at the new
    // zoom; without a selection the middle stays.
    void ZoomAboutSelection(float zoom);
    bool IsEditingSymbol() const override;
    bool IsEditingButtonStates() const override;
    bool IsCurrentMovieTopLevel() const override;
    // Objects may be drawn or added in every editing context; only playing
    // and the bones mode hold the commands that add them.
    bool CanAddObjects() const { return true; }
    // Non-zero when the key frame shown holds at least one object.
    int CurrentFrameHasObjects() const;
    void RunCommand(int id) override;
    void PostCommand(int id) override;
    void ShowToolPalette(int level) override;
    void UpdateScenesBar() override { RefreshScenesIcon(); }
    // The navigation bar's scene name and scene button: shown while the
    // document numbers its frames by scene and the scenes icon is wanted.
    void RefreshScenesIcon();
    bool ShowsScenesIcon() const;
    // The pop-up menus of the configured external editors (the first six of
    // each list) at a screen point; a pick goes to `window` as its command.
    void ShowAudioEditorMenu(ui::CWnd* window, int x, int y);
    void ShowImageEditorMenu(ui::CWnd* window, int x, int y);
    void FillAudioEditorMenu(ui::CMenu& menu) const;
    void FillImageEditorMenu(ui::CMenu& menu) const;
    // The editor a menu command starts, or -1; and the start itself, on
    // the media file (a sound's source file, an image's path).
    static int AudioEditorOfCommand(int command);
    static int ImageEditorOfCommand(int command);
    bool LaunchEditorOfCommand(int command, const std::string& file, ProcessRecord& process);
    void DeleteMenuCommand(int id) override;
    void SetMenuText(int id, const std::string& text) override;
    void DestroyBars() override {}
    void CloseAllWindows() override { HideAllPalettes(); }
    void KillFrameTimers() override;
    void CloseRemainingPalettes() override {}
    WindowPlacement GetPlacement() const override;
    void SetPlacement(const WindowPlacement& placement) override;
    void ShowWindow(int command) override;
    void UpdateWindow() override;
    bool IsMaximized() const override { return m_bMaximized; }
    // File > Object/Script Library...: the browse window, modally.
    void ShowObjectLibrary() override;
    void InvalidateStage() override;
    void FocusStage() override;
    void ResetStageScrollSizes() override;
    // The media-player styles and component skins of the program's folders.
    void LoadPlayerCatalogues() override;
    void ShowIntro(const std::string& page, int width, int height, const std::string& caption) override;
    // At start-up only when the user asked for tips; from the menu always.
    void ShowTipOfTheDay() override;
    platform::HWND GetSafeHwnd() override { return m_hWnd; }
    void CloseFrame() override;
    std::string AskSaveAsPath(const std::string& title) override;

    // ---- accessors
    CZevDoc* GetZevDoc() const;
    CZevView* GetZevView() const { return m_pView.get(); }
    ui::CMenu* GetMenu() const { return m_pMenu; }
    ui::CMenuBar& GetMenuBar() { return m_MenuBar; }
    const ui::CAcceleratorTable& GetAccelerators() const { return m_Accelerators; }
    float GetZoom() const { return m_FrameState.m_Zoom; }
    void SetZoom(float zoom);
    // One step of the zoom list up or down (Ctrl and the wheel); the click
    // commands arm the zoom tools instead.
    void StepZoom(bool in);

    // ---- frames: the timeline frame shown (from 1, in-between frames counted)
    long long GetTimelineFrame() const { return m_nTimelineFrame; }
    long long GetTimelineFrameCount() const;
    // The last frame single stepping reaches: the last key frame itself.
    long long GetLastSteppableFrame() const;
    // Shows timeline frame `number` (clamped to the movie). With
    // `carrySelection` (the user's own frame steps) a change of key frame
    // remembers the selection, and with "bRetainSelection" the same
    // definitions are selected in the new key frame.
    void GoToTimelineFrame(long long number, bool carrySelection = false);
    // Shows key frame `index` of the current movie (clamped).
    void GoToFrame(int index, bool carrySelection = false);
    // A key frame of another scene makes that scene current; true when it did.
    bool FollowSceneOfFrame(int key);
    // The remembered selection comes back on the current key frame (not in
    // the all-frames scope); with `clearAllFrames` every key frame gives up
    // its selection first.
    void RefreshFrameSelection(bool clearAllFrames);
    int m_bRememberedSelection = 0;
    // Set by every move to a frame (and at the start), for whoever asks
    // whether the shown frame changed since it last cleared it.
    int m_bFrameChanged = 1;
    void StepForward();
    void StepBackward();
    void StartPlaying(bool once);
    // Plays timeline frames `first` to `last` in the internal player.
    void PlayRange(long long first, long long last, bool once);
    // One tick of the internal player: the next frame, or the end.
    void PlayerTick();
    // The pointer moved over the stage (view pixels) or pressed there while
    // the player runs: the sounds of the buttons it meets.
    void PlayerPointer(IntPoint point, bool pressed);
    bool IsSingleStep() const { return m_bSingleStep; }

    // ---- the interface style
    int GetSkillLevel() const;
    // Frame commands run: no playing, no button timeline, no bones.
    bool FrameCommandsUsable() const;
    void SwitchStyle(int command);
    // File > Preferences...
    void OnPreferences();
    // File > Configure...: the survey wizard, and what its Finish takes.
    void OnConfigure();
    void ApplyConfiguration(const ConfigureChoice& choice);
    // The floating hint over the main window: one at most; opening one
    // while one shows, or while the movie plays, does nothing.
    void ShowFloatingHelp(int helpId, int x, int y);
    // The idle updates at once (the bars, panes and palettes show the
    // commands' states), as before a modeless window opens.
    void RunIdleUpdatesNow();
    void RefreshLibraryDialogs() override;
    void SymbolCreated(CShapeParent& symbol) override;
    // The dialogs' 16-pixel button strip (edit, help), made when first asked.
    platform::HBITMAP ButtonStrip16(bool disabled);
    void ShowHtml5VideoHelp(int helpId, int x, int y);
    void CloseFloatingHelp();
    CFloatingHelpDlg* GetFloatingHelp() const { return m_pFloatingHelp; }
    // Play > Set Play Directory...: the chosen folder, empty when cancelled.
    std::string AskPlayFolder(const std::string& current, const std::string& caption = std::string());
    // Where the document's outputs go unless the user says otherwise: the
    // folder it was opened from or saved to; a new document the folder the
    // program was started in (the user's home when that is the program's
    // own or the private temporary one).
    std::string OutputFolder() const;

    // ---- documents
    // Opens a file into the document; on failure (after its messages) the
    // document is an empty one. False when the file could not be opened.
    bool OpenDocumentFile(const std::string& path);
    void NewDocument();
    bool SaveDocument(bool askPath);
    // Start-up opened this file: it heads the recent-file list.
    void OpenedFromCommandLine(const std::string& path) { AddRecentFile(path); }
    // "NAME - Pellwick".
    std::string TitleText() const;
    void UpdateTitle();
    // Asks for the definition's new name; true when it changed.
    bool RenameDefinition(CShapeParent& shape);
    // The status bar's text now.
    std::string StatusText() const;
    // The pointer over the stage (view pixels): the status bar's readout of
    // the mouse, the band being dragged or the selection.
    void UpdateCursorReadout(int x, int y);
    // An overlay's own readout (two blanks, then the text); none while playing.
    void ShowOverlayStatus(const std::string& text);
    // The pointer over the stage while the internal player runs: how to stop it.
    void ShowPlaybackHint();
    static std::string PlaybackHint();
    // The status bar's text now: a tool prompt, else the readout and the
    // frame, key frame and zoom (the pointer's moves bring no idle time).
    void RefreshStatusBar();
    void OnMenuSelect(platform::WPARAM wParam, platform::LPARAM lParam);
    const std::string& CursorReadout() const { return m_CursorReadout; }

    // The program's loop asks: accelerators and Alt with a menu letter.
    bool PreTranslateMessage(platform::MSG* msg) override;
    // Idle time: the status readout, the title, and WM_KICKIDLE to the
    // modeless windows.
    bool OnIdle(long count);
    // The update query of a command: enabled and checked as the menu shows it.
    ui::CCmdUI QueryCommand(platform::UINT id);
    // The score window while it is open.
    CScoreDlg* GetScoreWindow() const { return m_pScore.get(); }
    // Shift+F3 and Alt+F3: the window is made, or brought up again.
    void ShowScoreWindow();
    void HideScore();
    // The movie overview while it is open.
    CAllObjectsDlg* GetMovieOverview() const { return m_pOverview.get(); }
    void ShowMovieOverview();
    // The Movie Overview reads the movie again, when it is open.
    void RefreshMovieOverview();
    // The Key Frames palette (Ctrl+K opens and closes it).
    CFramesDlg* GetKeyFramesPalette() const { return m_pKeyFrames.get(); }
    void ShowKeyFramesPalette();
    void OpenKeyFramesList() override { ShowKeyFramesPalette(); }
    // The stage tools (MainFrameTools.cpp).
    tools::CToolRegistry* GetTools() const { return m_pTools.get(); }
    tools::CToolPalette* GetToolPalette() const { return m_pToolPalette.get(); }

    // ---- what the editing commands ask (CEditingHost)
    CZevDoc* EditedDocument() const override { return GetZevDoc(); }
    CMainFrameState& EditingState() override { return State(); }
    bool IsPlaying() const override { return m_bPlaying; }
    void EndOperation(bool overlay, bool toolState) override { EndCurrentOperation(overlay, toolState); }
    void MovieSizeChanged(int oldWidth, int oldHeight, int shiftX, int shiftY) override;
    void SwatchesReplaced() override;
    void StageChanged() override { InvalidateStage(); }
    void RememberSelection() override;
    void TimelineChanged() override;
    CStageViewState GetStageViewState() const override;
    void SetStageViewState(const CStageViewState& view) override;
    // The movie frame back at its home place on the stage, centred where
    // the view is larger.
    void CenterCanvas();
    void SetCommandText(unsigned id, const std::string& text) override { SetMenuText(static_cast<int>(id), text); }
    // The current tool's hover state at the pointer's last place, and the
    // stage's cursor when the pointer rests on it (MainFrameTools.cpp).
    void FindHoverShape() override;
    void ObjectFlagsChanged() override;
    void StoreDefaultTweens(int tweens) override;
    void RememberActiveOverlay() override;
    void ClearPasteBuffer() override;
    editing::CPropertyCommands& PropertyCommands() { return *m_pPropertyCommands; }
    bool IsWireFrame() const override { return m_pPropertyCommands && m_pPropertyCommands->WireFrame(); }
    bool IsAntiAliased() const override { return m_bAntiAlias != 0; }
    editing::CEditCommands& EditCommands() { return *m_pEditCommands; }
    bool HasEditCommands() const { return m_pEditCommands != nullptr; }
    // Bones mode and the bones palette (MainFrameBones.cpp).
    bool IsBonesMode() const override;
    tools::CBonesCommands* GetBonesCommands() const { return m_pBones.get(); }
    tools::CBonesToolsDlg* GetBonesPalette() const { return m_pBonesPalette.get(); }
    void ShowBonesPalette(bool show);
    // The slide-show level works without tool palettes: every one is hidden.
    void CloseToolPalettes();
    // An import command made itself the current tool: the palette shows its
    // import button pressed while the import runs.
    void ShowImportToolActive();
    // A group selected alone: the member to select instead, by a dialog;
    // false when no group is selected.
    bool ChooseGroupMember();
    // (Re)starts the 500 ms timer whose end clears the group-member flag;
    // its id, 0 (after a message) when no timer could be had.
    std::uintptr_t StartEditEndTimer();
    // (Re)starts the 250 ms timer after a shape was drawn whose end shows
    // the property window again for the new selection; 0 as above.
    std::uintptr_t StartPlayTimer() override;
    // Each false when its timer was not running.
    bool StopEditEndTimer();
    bool StopPlayTimer();
    bool PropertiesWindowOpen() const { return m_pPropertiesDlg && m_bPropertiesOpen; }
    // The property window: opened by P for the selection, then kept in step.
    void OpenPropertiesPanel();
    void ClosePropertiesPanel();
    void UpdatePropertiesPanel();
    // A dialog that changes a definition's values or lists in place: what
    // it changed becomes one undo step of the key frame shown (none when it
    // changed nothing); whether it changed anything.
    bool RunAsDefinitionStep(CShapeParent& definition, const char* label, const std::function<void()>& run);
    // What an import placed comes in selected: the commands on a selection
    // and the property window take it as they do after a click.
    void FollowImportedSelection();
    bool TakesDrawingsAndMovies() const;
    // Whether the keyboard is in the shown property window's list.
    bool KeysInPropertyList() const;
    CPropertiesDlg* GetPropertiesPanel() const { return m_pPropertiesDlg.get(); }
    CSelectionValues SelectionValues();
    // The jQuery Mobile rows' part of the values: the widgets' attributes.
    void SelectedWidgetValues(const CVKeyFrame& frame, CSelectionValues& values);
    // What the property window shows of one record (selected by the caller).
    CSelectionValues RecordValues(ShapeByFrame& record);
    // The tools' view of this window: the document, the questions, messages.
    tools::CToolFrame* ToolFrame() const;
    void BuildPropertiesDialog(CSelectionValues values);
    // The style, the locks and the document the property window is built for.
    CPropertiesContext PropertiesContext();
    // Arms the auto-save timer by the user's settings (read after the window
    // is made).
    void StartAutoSaveTimer();
    // The recovery copy (MainFrameRecovery.cpp): kept from now on, written
    // on a timer and when the key frame changes while the document has
    // unsaved changes; one left by a program that ended without a clean
    // exit is offered; EndRecovery (a clean exit) removes this one.
    void StartRecovery();
    void OfferRecoveredCopy();
    void KeepRecoveryCopy();
    void EndRecovery();
    CRecoveryCopy* GetRecoveryCopy() const { return m_pRecovery.get(); }
    // The timeline the stage edits, for the editing-context bar.
    editing::CSymbolContexts& SymbolContexts() { return *m_pSymbolContexts; }

    // ---- floating windows, their caption bars and the palettes
    // (MainFrameWindows.cpp)
    ui::CShapesDlg* GetObjectList() const { return m_pObjectList.get(); }
    void OpenObjectsList() override;
    void CloseObjectList();
    void CloseKeyFrameList();
    // Refills the List of Objects from the current key frame; with
    // `withScore` the score too.
    void RefreshObjectList(bool withScore);
    // After the current frame changed: the key-frame list, the score and
    // the overview follow.
    void RefreshAfterFrameChange();
    // Shift Right's frame at the end of the current scene (or the movie): a
    // copy of its last frame; every key frame's undo history goes.
    void AppendFrameForShift(int stamp, const std::string& label);
    // The score's pages again, when it is open.
    void RefreshScore();
    void CloseMovieOverview();
    void CloseNumericTransform();
    // The list model of a list window by its id (4144: the List of
    // Objects); null when that window is not open.
    CTreeList* FindTreeList(int id);
    void RefreshListsAndPanel();
    bool IsObjectsListOpen() const override { return m_pObjectList != nullptr; }
    bool IsKeyFramesListOpen() const override { return m_pKeyFrames != nullptr; }
    bool IsScoreOpen() const override { return m_pScore != nullptr; }
    bool IsMovieOverviewOpen() const override { return m_pOverview != nullptr; }
    CTitleBarDlg* GetObjectListBar() const { return m_pObjectListBar.get(); }
    CTitleBarDlg* GetKeyFramesBar() const { return m_pKeyFramesBar.get(); }
    CTitleBarDlg* GetOverviewBar() const { return m_pOverviewBar.get(); }
    CTitleBarDlg* GetScoreBar() const { return m_pScoreBar.get(); }
    // Closes the lists, the score, the overview, the history lists and the
    // numeric transform, remembering which were open (before playing).
    void HideAllPalettes();
    // Palette drawers as floating mini tool bars (the "Mini toolbar"
    // setting); MainFrameDrawers.cpp.
    bool OpenDrawer(int drawerId, int bitmap, const std::vector<int>& commands, bool maskFromCorner);
    // Floats the drawer beside the palette button (screen coordinates) and shows it.
    void PlaceDrawer(int drawerId, const platform::RECT& button);
    void CloseDrawer(int drawerId);
    void InstallDrawerBars();
    // The basic palette's Libraries and Effects buttons: their pop-up menus.
    void MapPaletteMenuCommands();
    void TrackPaletteMenu(int buttonCommand);
    CSubMenuBar* GetDrawer() const { return m_pDrawer.get(); }
    int m_nOpenDrawer = 0;
    int m_nSubMenuButtonSize = 16;
    // Views > Tools: the palette of the style hides or shows.
    void ToggleToolPalettes();
    bool IsAnyToolPaletteVisible() const;
    // While the movie plays or steps the play bar shows and nothing is
    // drawn, and while bones are edited the bones palette is the working
    // one: the style's palette goes, and comes back when it ends.
    void HideToolPaletteForPlay(bool hide) { HideToolPalette(hide, m_bToolPaletteHiddenForPlay); }
    void HideToolPaletteForBones(bool hide) { HideToolPalette(hide, m_bToolPaletteHiddenForBones); }
    // The undo (or redo) history list under its tool-bar button.
    void OpenHistoryList(bool undo);
    void CloseUndoHistory();
    void CloseRedoHistory();
    // A row of the open history list was clicked (-1: the list is left).
    void PerformHistoryRow(bool undo, int row);
    CModHistoryDlg* GetHistoryList() const { return m_pHistory.get(); }
    // Where the history list opens: under the button of `command` on the
    // bars, or under the menu bar's left end.
    platform::POINT GetToolBarButtonPoint(platform::UINT command);
    // The few keys a floating window hands to the frame (Up and Down
    // released: depth; Enter: play; Alt with R, S, T released: transforms):
    // the command is posted and the message taken.
    bool TranslateShortcutKey(platform::MSG* msg);
    // The same for the tool palettes, the property window and the fill
    // window, whose messages reach the frame first.
    bool TranslatePaletteShortcut(platform::MSG* msg);
    bool ClosePaletteByKey(const platform::MSG& msg);
    // ---- the Scenes and Pages palettes (MainFrameScenes.cpp)
    CScenesDlg* GetScenesPalette() const { return m_pScenes.get(); }
    CScenesDlg* GetPagesPalette() const { return m_pPages.get(); }
    void OpenScenesList();
    void CloseScenesList();
    // Views > Symbol Library... (F11): the library window of the document's
    // script version, with its caption bar; closed by command 947.
    void OpenSymbolLibrary();
    void CloseSymbolLibrary();
    // The library's buttons follow the stage's timeline.
    void SymbolLibraryIdle();
    CSymbolLibrary* GetSymbolLibrary() const { return m_pSymbolLibrary.get(); }
    CTitleBarDlg* GetSymbolsBar() const { return m_pSymbolsBar.get(); }
    // ---- the object/script library (MainFrameObjectLibrary.cpp)
    // Objects > Add to Object/Script Library...: the add dialog, told
    // whether the current key frame has a selected shape; nothing when the
    // library is not available.
    void OpenAddToObjectLibrary();
    bool IsObjectLibraryAvailable() const;
    bool CurrentKeyFrameHasSelection() const;
    // The current key frame's selected shapes as a document at `path`
    // (stored form); the edit buffer stays as it is.
    bool WriteSelectionFragment(const std::string& path);
    // The output frames the library read go over the key frames from the
    // current one (the current page's first in the jQuery Mobile style),
    // after asking; none are left afterwards.
    void AddOutputFramesToCanvas();
    void OpenPagesList();
    void ClosePagesList();
    void RefreshScenesList(int mode);
    void RefreshPagesList(int mode);
    // ---- the colour windows (MainFrameColours.cpp): at most one open
    editing::CFillDlg* GetColorDialog() const { return m_pColorDialog; }
    void CloseColorDialog();
    void CloseColorAndShadowDialogs();
    CDropShadowDlg* GetDropShadowDialog() const { return m_pDropShadow.get(); }
    // The report of an import of a SWF movie as an editable movie, until the
    // user closes it.
    CSwfImportProgressDlg* GetSwfImportReport() const { return m_pSwfImportReport.get(); }
    // Takes a new colour window (made with new) as the one kept open: its
    // window is made from `templateId` and shown.
    void OpenColorDialog(editing::CFillDlg* dialog, platform::UINT templateId);
    CTitleBarDlg* GetColorBar() const { return m_pColorBar.get(); }

    // ---- instance names renamed in the object trees (MainFrameRename.cpp)
    void RenameInstanceReferences(const std::string& oldName, const std::string& newName);
    void RefreshAfterRename();
    // ---- the main movie behind an edited movie clip (MainFrameOverlay.cpp)
    bool m_bOverlayMainMovie = false;
    static int FadeToPercent(int fade);
    static int PercentToFade(int percent);
    // The view's settings for the parent layer; `origin` is where the
    // edited clip's origin lies in the view.
    void FillParentOverlay(CStageDrawSettings& settings, IntPoint origin, float zoom) const;

    // ---- the tool bars
    CMainBars& GetBars() { return *m_pBars; }
    // The editing context's marker colour (CMainBars::ContextColor kinds).
    void SetContextColor(int kind);
    CZevApp& GetApp() const { return m_App; }
    // The run's one palette place: the Tools, bones and scene palettes open
    // where the last of them was moved to. It is not written to the
    // settings file.
    platform::POINT PalettePlace() const;
    void KeepPalettePlace(platform::POINT at);
    // The guide's window is gone; it deletes itself.
    void GuideDestroyed(CGuideWizard* guide);
    CGuideWizard* GetGuide() const { return m_pGuide; }
    // Opens what HideAllPalettes closed.
    void ReopenHiddenPalettes();
    // Play closes the lists and panels that were open and opens them again
    // when it ends, unless the window is closing.
    void HideWindowsForPlay();
    void RestoreWindowsAfterPlay();
    // A switch to another style closes the same windows; every style but the
    // slide show opens them again, the slide show forgets them.
    void ForgetHiddenWindows();
    // The movie plays and steps at its own size, in the middle of the view.
    void ShowStageForPlay();

protected:
    int OnCreate(platform::CREATESTRUCT* cs) override;
    void OnSize(platform::UINT type, int cx, int cy) override;
    void OnTimer(std::uintptr_t id) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    // The style's palette hidden (shown again when `hidden` says it was).
    void HideToolPalette(bool hide, bool& hidden);
    void BuildMenus();
    void BuildAccelerators();
    // A shortcut typed in a palette this window owns, run as the main
    // window's accelerator; false when it is not one.
    // F10 or Alt with a menu's letter: opens the menu bar; whether it did.
    bool OpenMenuByKey(const platform::MSG& msg);
    bool TranslateFloatingAccelerator(platform::MSG* msg);
    void MapCommands();
    void MapPlayCommands();
    void MapScoreCommands();
    void MapHintCommands();
    void MapViewCommands();
    // The hint a command earns once it has run, unless hints are off.
    void PostHintAfter(platform::UINT command);
    void OpenFloatingHelp(CFloatingHelpDlg* hint);
    void MapKeyFrameCommands();
    void MapNavigationCommands();
    // After key frames were removed, reordered or added: relabel, go to
    // `index`, refresh the score and the stage.
    void AfterKeyFramesChanged(int index);
    std::string OverviewTitle() const;
    void TimelineWindowsIdle();
    void RecalcLayout();
    void AddRecentFile(const std::string& path);
    void RefreshRecentFileMenu();
    void OnClose();
    void AfterDocumentChanged();
    // Single stepping on or off; the view drops or brings back its bars.
    void SetSingleStep(bool on);
    bool Usable() const;
    void MapToolCommands();
    void MapBonesCommands();
    void MapShapeDialogCommands();
    void MapPropertiesCommands();
    // The component rows' choices, applied to the selected components.
    void MapComponentRowCommands();
    void MapMenuContentsCommands();
    void MapComponentSkinCommands();
    void MapSimpleTaskCommands();
    void MapWidgetGroupCommands();
    void ApplyToSelectedComponents(const char* label, bool redraw, const std::function<void(ShapeByFrame&)>& apply);
    // One undo step `label` on the shown key frame: `apply` on each record
    // and group member, then the title, the property window and the stage.
    void ApplyToShownRecords(CVKeyFrame& frame, const char* label, bool redraw,
                             const std::function<void(ShapeByFrame&)>& apply);
    // A line of the kind's record on the selected components `responds` takes.
    void ApplyKindValue(const char* label, const char* tag, bool (*responds)(const CShapeComponent&),
                        const std::string& value, bool redraw);
    // The colour rows' choosers (with a transparency when one is given);
    // false on Cancel.
    bool RunPropertyColourChooser(uint32_t& colour, int* transparency);
    // Starts from the topmost selected object's colour; OK gives every
    // selected component the chosen one.
    void ChooseComponentColour(const char* label, const std::function<uint32_t(const CShapeComponent&)>& read,
                               const std::function<void(CShapeComponent&, uint32_t)>& write);
    // The text of the property window's edit box, applied by `apply`.
    void ApplyTypedValue(platform::UINT id, const char* label, bool emptyIsZero,
                         const std::function<void(ShapeByFrame&, const std::string&)>& apply);
    // The component version rows: 9, 8 or 6.
    void ApplyComponentVersionChoice(int version);
    void FollowSelectedFill(const CSelectionValues& values);
    // The stage position that the dialogs count from: the movie frame's
    // corner while the main movie is edited, else the stage origin.
    void ShownOffset(float& ox, float& oy) const;
    void MapWindowCommands();
    // Help > Interactive Tutorial (MainFrameGuide.cpp): one guide at a time
    // beside the stage; the floating windows hide while it is open.
    void MapGuideCommands();
    void OpenGuide();
    void CloseGuide();
    // Routes a message of a floating window of this file; true when taken.
    bool PreTranslateFloating(platform::MSG* msg);
    void FloatingWindowsIdle();
    // File > Import of drawings (MainFrameImport.cpp).
    void MapImportCommands();
    void MapSceneListCommands();
    bool PreTranslateSceneLists(platform::MSG* msg);
    void MapLibraryCommands();
    void MapObjectLibraryCommands();
    // The slide-show style's slider windows (MainFrameSlider.cpp).
    void MapSliderCommands();
    // The slide-show bar's section button of a command pushed in or out.
    void ShowSliderSectionPressed(platform::UINT command, bool pressed);
    void CloseSlidesWindow();
    void CloseSliderSettings();
    void CloseSliderNavigation();
    // The Slides window asked for during start-up opens once the welcome
    // window is gone, not over it.
    void SliderIdle();
    bool m_bSlidesWhenIdle = false;
    // File > Insert from Animation Libraries and Insert Movie
    // (MainFrameGalleries.cpp).
    void MapGalleryCommands();
    // The galleries place the chosen art themselves.
    void InsertClipArt();
    void InsertButtonFromGallery();
    void GalleryClosed(int placed);
    // The movie pickers stage the chosen frames; Add merges them over the
    // chosen key frames, an append puts them at the end.
    void InsertTextEffectTemplate();
    void InsertAnimatedClipArt();
    void InsertMovieFile();
    // False while playing or making bones: the command does nothing. Else
    // the current operation ends, the libraries button takes the command
    // and the floating windows close until the dialog is done.
    bool BeginLibraryCommand(platform::UINT command);
    bool ApplyPickedFrames(std::intptr_t result, int first, int last, const std::string& label);
    void LibraryFramesInserted();
    // The content pane row's "Text/Html Settings", given to every selected pane.
    void EditTextHtmlSettings();
    // The web-interfaces picker; its answer waits in the document for 777.
    void InsertWebInterface();
    void SceneListsIdle();
public:
    // After the scene commands: the stage shows the current scene's first
    // frame and the lists follow.
    void AfterScenesChanged();
    // Imports a drawing into the current key frame as one undo step; false
    // when nothing came in.
    bool ImportVectorFile(const std::string& path, bool svgOnly);
private:
    // Import Animated GIF: a GIF clip in the current key frame.
    void MapGifImportCommand();
    void MapMediaImportCommands();
    // Import SWF and its two ways in (MainFrameImport.cpp); the choices of
    // its dialog are kept for the next import.
    void MapSwfImportCommands();
    void ImportSwfFile(const std::string& path, bool asShapes);
    int m_nSwfImportMode = 0;
    int m_bSwfUseSize = 1;
    int m_nSwfObjectOptions[3] = {1, 1, 2};
    void MapColourCommands();
    void MapOverlayCommands();
    void InstallRenameHost();
    std::unique_ptr<ui::CTreeRenameHost> m_pRenameHost;

    // First of the members: the others may read it while they are made.
    CFrameState m_FrameState{*this};
    CZevApp& m_App;
    std::unique_ptr<CZevView> m_pView;
    std::unique_ptr<CPropertiesDlg> m_pPropertiesDlg;
    std::unique_ptr<CTitleBarDlg> m_pPropertiesBar;
    int m_bPropertiesOpen = 0;       // the window counts as open only with a dialog and this set
    int m_bPropertiesRequested = 0;  // the user opened it (P)
    CSelectionValues m_ShownValues;
    int m_nShownCommits = 0;
    bool m_bPropertiesPlaced = false;
    std::unique_ptr<CMultimediaTimer> m_pPlayerTimer;
    ui::CMenuBar m_MenuBar;
    ui::CWnd m_StatusBar;
    // One menu per interface style, made when first needed.
    std::map<int, std::unique_ptr<ui::CMenu>> m_Menus;
    ui::CMenu* m_pMenu = nullptr;
    ui::CAcceleratorTable m_Accelerators;

    long long m_nTimelineFrame = 1;
    bool m_bPlaying = false;
    platform::UINT m_ScoreEffectPending = 0;
    bool m_bPlayOnce = false;
    bool m_bFastestSpeed = false;
    bool m_bSingleStep = false;
    // The view as it was when single stepping began, given back at its end.
    CStageViewState m_ViewBeforeStepping, m_ViewBeforePlay;
    bool m_bMaximized = false;
    bool m_bStatusBarOn = true;
    int m_bAntiAlias = 1;
    std::string m_LastStatus;
    // The highlighted menu entry's prompt while a menu is open.
    std::string m_MenuPrompt;
    std::string m_CursorReadout;
    WindowPlacement m_Placement;
    // Which frame play shows when the timer ticks.
    std::unique_ptr<CInternalPlayer> m_pPlayer;
    std::unique_ptr<CScoreHost> m_pScoreHost;
    std::unique_ptr<CScoreDlg> m_pScore;
    std::unique_ptr<CAllObjectsDlg> m_pOverview;
    std::unique_ptr<CFramesDlg> m_pKeyFrames;
    std::unique_ptr<CMainFrameToolLink> m_pToolLink;
    std::unique_ptr<tools::CToolRegistry> m_pTools;
    std::unique_ptr<tools::CToolPalette> m_pToolPalette;
    bool m_bToolPaletteHiddenForPlay = false;
    bool m_bToolPaletteHiddenForBones = false;
    std::unique_ptr<editing::CEditCommands> m_pEditCommands;
    std::unique_ptr<editing::CSymbolContexts> m_pSymbolContexts;
    std::unique_ptr<editing::CPropertyCommands> m_pPropertyCommands;
    std::unique_ptr<editing::CSelectionCommands> m_pSelectionCommands;
    std::unique_ptr<editing::CMovieEdits> m_pMovieEdits;
    // The stage position Get Position read, offered once by Set Position.
    float m_RememberedPoint[2] = {0, 0};
    bool m_PointRemembered = false;
    std::unique_ptr<publish::CDocumentCommands> m_pDocumentCommands;
    std::unique_ptr<CRecoveryCopy> m_pRecovery;
    static constexpr std::uintptr_t kRecoveryTimerId = 1230;
    static constexpr std::uintptr_t kEditEndTimerId = 1222;
    std::uintptr_t m_nEditEndTimer = 0;
    // The same id as the edit-end timer: while both run an expiry is the
    // edit-end timer's.
    std::uintptr_t m_nPlayTimer = 0;
    // The key frame the recovery copy was last kept at.
    int m_nRecoveryFrame = -1;
    std::unique_ptr<CMainBars> m_pBars;
    std::unique_ptr<tools::CBonesUi> m_pBonesUi;
    std::unique_ptr<tools::CBonesCommands> m_pBones;
    std::unique_ptr<tools::CBonesToolsDlg> m_pBonesPalette;
    std::unique_ptr<ui::CShapesDlg> m_pObjectList;
    std::unique_ptr<CObjectListLink> m_pObjectListLink;
    std::unique_ptr<CTitleBarDlg> m_pObjectListBar;
    std::unique_ptr<CTitleBarDlg> m_pKeyFramesBar;
    std::unique_ptr<CTitleBarDlg> m_pOverviewBar;
    std::unique_ptr<CTitleBarDlg> m_pScoreBar;
    std::unique_ptr<CModHistoryDlg> m_pHistory;
    std::unique_ptr<CSubMenuBar> m_pDrawer;
    std::unique_ptr<CScenesHost> m_pScenesLink;
    std::unique_ptr<CScenesDlg> m_pScenes, m_pPages;
    std::unique_ptr<CTitleBarDlg> m_pScenesBar, m_pPagesBar;
    std::unique_ptr<CSymbolLibrary> m_pSymbolLibrary;
    std::unique_ptr<CTitleBarDlg> m_pSymbolsBar;
    // The colour window's caption bar, made with the first colour window.
    std::unique_ptr<CTitleBarDlg> m_pColorBar;
    bool m_bReopenScenes = false, m_bReopenPages = false;
    // What HideAllPalettes closed.
    bool m_bReopenObjects = false, m_bReopenKeyFrames = false, m_bReopenScore = false;
    // What play closed besides.
    bool m_bHiddenForPlay = false, m_bReopenProperties = false, m_bReopenLibrary = false, m_bReopenOverview = false;
    // A button's states have no frames to list: the key-frame list, the
    // score and the scene and page lists close while they are edited, and
    // those that were open come back when the stage leaves them.
    void FollowButtonStates();
    bool m_bInButtonStates = false;
    struct {
        bool keyFrames = false, score = false, scenes = false, pages = false;
    } m_ReopenAfterButton;
    bool m_bStartUpDone = false;
    CGuideWizard* m_pGuide = nullptr;
    bool m_bGuideOpen = false;
    // The records the list of objects shows: a step of an edit gives the
    // frame new ones, and the undo depth deletes the old ones later.
    std::vector<const ShapeByFrame*> m_ObjectListRecords;
    int m_nObjectListSelected = 0;
    editing::CFillDlg* m_pColorDialog = nullptr;
    // The drop-shadow dialog beside the stage, while open.
    std::unique_ptr<CDropShadowDlg> m_pDropShadow;
    std::unique_ptr<CSwfImportProgressDlg> m_pSwfImportReport;
    // An import runs: a close asked of its report waits for its end.
    bool m_bImportingSwf = false, m_bSwfReportClosed = false;
    std::unique_ptr<CThumbnailDlg> m_pThumbnailDlg;
    std::unique_ptr<CJssorSettings> m_pJssorSettings;
    std::unique_ptr<CJssorNavigation> m_pJssorNavigation;
    // The open floating hint (it deletes itself) and whether one is open.
    CFloatingHelpDlg* m_pFloatingHelp = nullptr;
    bool m_bFloatingHelpOpen = false;
    platform::HBITMAP m_bmpButtons16 = nullptr;
    platform::HBITMAP m_bmpButtonsDisabled16 = nullptr;
    void OpenDropShadow(bool checks, platform::UINT paletteCommand = 0);
    // Effects > Blend Mode...: the one selected clip or button's blend mode.
    void OpenBlendMode();
    // The easing picker on the selection's topmost object.
    void OpenEaseInOut();
    // The motion path of the selected object's definition.
    void OpenMotionPath();
    // The one selected, editable object of the shown key frame, once the
    // current operation has ended, after the effect commands' messages for
    // none or several; none while playing or in bones mode (MainFrameEffects.cpp).
    // `paletteCommand`, when not 0, becomes the palette's effects button's.
    ShapeByFrame* SingleEffectTarget(platform::UINT paletteCommand = 0);
    // The first selected, editable record of the shown key frame, in its
    // order: the object an effect command's check mark is about.
    ShapeByFrame* FirstSelectedEditable();
    // Not playing, editing a button's timeline or bones, and something selected.
    bool EffectCommandUsable();
    // Enables an effect command and marks it when the first selected,
    // editable object's definition `holds` its effect.
    void UpdateEffectCommand(ui::CCmdUI* cmd, bool usable, bool (*holds)(const CShapeParent&));
    // After an effect chooser closed, whatever its answer: the title, the
    // panel, the score and the stage, with the select tool back.
    void EffectChosen();
    // Effects > CSS3 Animation...: the CSS animations of that object's
    // definition; and the letter effects of a text's.
    void OpenCssEffects();
    void OpenTextillate();
    // Effects > 3D...: the 3D effect of that object's definition (a text
    // or a shape with points; in the HTML5 styles a single-line text).
    void Open3dEffects();
    // Effects > Flash 8 Filters...: the filters of that object's definition.
    // The version-8 filters, or with `shaders` the shader filters (the
    // document moves to ActionScript 3 and player 10 first).
    void OpenFilterEffects(bool shaders = false);
    void MoveDocumentToShaderPlayer(CZevDoc& doc);
    // Effects > Fade/Size...: the transitions of that object's definition.
    // Runs an effect dialog that changes `definition`'s fades, sizes, spins
    // or motion scripts in place, and makes what it changed one undo step.
    void RunAsEffectStep(CShapeParent& definition, const char* label, const std::function<void()>& run);
    void OpenFadeSize();
    // Effects > Spin/Rotate...: the spin and rotation of that object's definition.
    void OpenSpinRotate();
    // Effects > Motion Script... and the modify command, which asks nothing
    // about the object's other effects.
    void OpenMotionScript(bool modify);
    // The tool bar's "Apply motion script to text": no exclusivity question.
    void ApplyMotionScriptToText();
    // The HTML5 styles' motion-script gallery for the definition: the text one for text.
    void RunHtml5MotionScriptGallery(CShapeParent& definition);
    // The kinds a motion script cannot go on, after their message.
    bool MotionScriptRefused(const ShapeByFrame& target, bool jQueryCheck);
    void MapEffectDialogCommands();
    // The quick effect commands: add, modify or remove one effect on every
    // selected object of the shown key frame (MainFrameQuickEffects.cpp).
    void MapQuickEffectCommands();
    // After a quick effect changed objects: the appearance numbers of the
    // shown key frame, the score, the panel and the stage.
    void RefreshAfterQuickEffect(bool renumber);
    // A button's and a jQuery Mobile button's actions, the clip rows'
    // enabling and Add to Symbol Library (MainFrameActionCommands.cpp).
    void MapActionCommands();
    void RunButtonEvents(CShapeParent& button);
    void EditSelectedButtonEvents();
    void EditJQueryButtonEvents();
    void AddSelectionToSymbolLibrary();
    void AddSymbolToLibrary(CShapeParent& definition);

public:
    // The wizard bar's steps: whether they run now, and what step 785 to 787
    // does for wizard `wizard` of the bar's list (MainFrameWizardSteps.cpp).
    bool WizardStepsUsable() const;
    void RunWizardStep(platform::UINT step, int wizard);
    // The text or image effect wizard of the Setup step; OK goes on to the
    // Create step, Cancel undoes what the wizard placed.
    void RunEffectWizard(bool text);
    // The slide-show wizard of the Setup step: the document takes the
    // movie size and colour it hands back, and the Create step follows.
    void RunSlideShowWizard();

private:
    bool m_bColorDialogOpen = false;
};
