// File > Preferences...: the current values into the window, and after OK
// back into the application, the document and the main window, applying at
// once what must change now.
#include <algorithm>

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/ZevView.h"
#include "app/bars/MainBars.h"
#include "app/dialogs/ConfigureWizard.h"
#include "app/dialogs/PreferencesDlg.h"
#include "common/Registry.h"
#include "document/ZevDoc.h"
#include "editing/tools/ToolPalette.h"
#include "publish/SwfPublishing.h"
#include "platform/Resources.h"
#include "resource.h"
#include "ui/dialogs/FolderChoosers.h"

namespace {

// Compared with the bar's stored position in OnPreferences, where a position other than this one
// counts as top.
constexpr int kNavBarBottom = 33280;
constexpr platform::UINT kNavTop = 33015, kNavBottom = 33016;

// The two levels for which OnPreferences hides the script options and the mark-of-web row. They
// also take the symbol and scenes icon preferences at once.
bool IsHtml5Level(int level) { return level == 6196 || level == 6213; }

// The folder chooser titled "Select Folder", starting at `folder`.
bool ChooseFolder(ui::CWnd& owner, std::string& folder)
{
    CFolderDialog chooser(platform::LoadString(IDS_SELECT_FOLDER).c_str(), folder.c_str(), &owner, 0);
    if (chooser.DoModal() != platform::IDOK)
        return false;
    // Reached only after OK, so a cancelled chooser leaves the caller's text as it was.
    folder = chooser.GetFolderPath();
    return true;
}

}  // namespace

// Returns the folder the user accepted, or an empty string after Cancel. An empty folder accepted
// with OK looks the same to the caller.
std::string CMainFrame::AskPlayFolder(const std::string& current, const std::string& caption)
{
    CPlayerPath dialog(current, this);
    dialog.m_strCaption = caption;
    // The captured reference holds because the dialog is a local that outlives its own DoModal.
    // The dialog, not the main window, owns the nested chooser.
    dialog.m_ChooseFolder = [&dialog](std::string& folder) { return ChooseFolder(dialog, folder); };
    return dialog.DoModal() == ui::IDOK ? dialog.m_strFolder : std::string();
}

// Runs the wizard and hands its result on only after OK. It does nothing during playback or while
// a button state is being edited.
void CMainFrame::OnConfigure()
{
    if (m_bPlaying || State().m_EditingButtonState)
        return;
    CConfigureWizard wizard(this);
    if (wizard.DoModal() != ui::IDOK)
        return;
    ApplyConfiguration(wizard.m_Result);
}

// Takes over the wizard's choices in one pass. Style and score changes are only posted here, so
// the code below them still runs under the old style.
void CMainFrame::ApplyConfiguration(const ConfigureChoice& c)
{
    AppSettings& s = m_App.m_Settings;
    // Written at once: the next start reads them whatever ends this one.
    m_App.SetNumberSetting("bDrawModeAfter", c.drawModeAfter);
    m_App.SetNumberSetting("bRetainSelection", c.retainSelection);
    m_App.SetNumberSetting("bDrawSymbolsPref", c.drawSymbols);
    // Read before the new value is stored, because the test further down needs the old one to tell
    // whether the icon must be refreshed.
    const int scenesIconBefore = s.bScenesIconPref;
    m_App.SetNumberSetting("bScenesIconPref", c.scenesIcon);
    // A negative unit means no choice was made, and the stored unit stays.
    if (c.tweenUnit >= 0)
        m_App.SetNumberSetting("nTweenUnit", c.tweenUnit);
    // The style switch runs when its command arrives.
    const int level = ConfigureLevelOf(c.levelCode - 4);
    // A level number doubles as the command that switches to it, except 6268, which has a command
    // of its own. Choosing the current level posts nothing.
    if (level != s.nSkillLevel)
        PostCommand(level == 6268 ? int{ID_STYLE_SLIDESHOW} : level);
    constexpr int kViewScore = 638, kHideScore = 639;
    // Only a difference between the score's state and the choice posts a command, so a score
    // already as wanted is left alone.
    if (IsScoreOpen() && !c.timeline)
        PostCommand(kHideScore);
    else if (!IsScoreOpen() && c.timeline)
        PostCommand(kViewScore);
    // Since the switch is only posted, this tests the level in force before it. At other levels
    // the preferences are stored but the live flags stay unchanged.
    if (s.nSkillLevel == 33096 || s.nSkillLevel == 773) {
        m_App.m_bDrawSymbols = s.bDrawSymbolsPref;
        m_App.m_bShowScenesIcons = s.bScenesIconPref;
    }
    if (s.bScenesIconPref != scenesIconBefore)
        RefreshScenesIcon();
    if (CZevDoc* doc = GetZevDoc()) {
        // The comparison must come before the assignment, or the document would never be marked as
        // changed. With no document open, only the defaults stored below change.
        if (doc->m_DefaultTweens != c.defaultTweens)
            doc->SetModifiedFlag(1);
        doc->m_DefaultTweens = c.defaultTweens;
    }
    StoreDefaultTweens(c.defaultTweens);
    m_App.SetNumberSetting("nDefaultTweens", c.defaultTweens);
    // The navigation bar shows the frame's count in the unit chosen.
    TimelineChanged();
    UpdateTitle();
    InvalidateStage();
}

// Fills a set of values from the settings, the document and the window state, lets the dialog edit
// them, and writes them back after OK. It needs an open document and refuses to run during
// playback, symbol editing or bones mode.
void CMainFrame::OnPreferences()
{
    CZevDoc* doc = GetZevDoc();
    if (!doc || m_bPlaying || IsEditingSymbol() || IsBonesMode())
        return;
    // Any operation under way ends before the values are read, and stays ended even if the dialog
    // is cancelled.
    EndCurrentOperation(true, true);
    AppSettings& s = m_App.m_Settings;
    CMainFrameState& f = State();

    // Holds the state from before the dialog. Later tests compare the result with it where the
    // setting itself has been overwritten by then.
    PreferenceValues v;
    v.levelIndex = LevelIndexOf(s.nSkillLevel);
    v.gridOnTop = s.bGridOnTop;
    v.gridTransparency = doc->m_Settings.m_GridTransparency;
    v.gridColor = doc->m_Settings.m_GridColor;
    v.canvasColor = doc->m_Settings.m_CanvasColor;
    v.fontSize = s.nFontSize;
    v.verticalScroll = s.bVerticalScroll;
    v.horizontalScroll = s.bHorizontalScroll;
    v.maxVScroll = s.nMaxVScroll;
    v.maxHScroll = s.nMaxHScroll;
    v.mouseWheel = s.nMouseWheel;
    v.drawModeAfter = s.bDrawModeAfter;
    v.openGL = s.bEnableOpenGL;
    v.dragResizing = s.bDragResizingMovieFrame;
    v.drawSymbols = s.bDrawSymbolsPref;
    v.addToSymbolLibrary = s.bAddToSymbolLibrary;
    v.retainSelection = s.bRetainSelection;
    // Both undo depths are shown as one less than stored, and OK adds the one back: a stored 11
    // shows as 10 and returns as 11, so an untouched row counts as unchanged.
    v.localUndos = doc->m_SingleFrameUndoDepth - 1;
    v.globalUndos = doc->m_AllFramesUndoDepth - 1;
    // The row has the opposite sense to the setting, as has taskHints below. Both are turned round
    // again after OK.
    v.smallIcons = s.bLargeIconToolbar ? 0 : 1;
    v.statusBar = s.bStatusBarOn;
    v.palettesShown = IsAnyToolPaletteVisible() ? 1 : 0;
    v.navBarOnTop = m_pBars->m_NavBarPos != kNavBarBottom ? 1 : 0;
    v.iconSize = s.nIconSize;
    v.iconColumns = s.nIconColumns;
    v.iconSubmenu = s.nIconSubmenu;
    v.iconSpacing = s.nIconSpacing;
    v.scenesIcon = s.bScenesIconPref;
    v.limitPopups = s.bLimitCheckPopups;
    v.largeIcons1 = s.bLargeIcons1;
    v.largeIcons2 = s.bLargeIcons2;
    v.viewToolbar = s.bViewToolbar;
    v.changeAllInstances = s.bChangeAllInstances;
    v.addToMovieMessage = s.bAddToMovieMsg;
    v.animationMissing = m_App.m_bAnimationMissingMsg;
    v.taskHints = s.bDontAskSuggestions ? 0 : 1;
    v.notifySwfHtmlExport = s.bNotifySwfHtmlExport;
    v.browser = s.nBrowser;
    v.yieldExtra = s.bMFCYieldExtra;
    v.markOfWeb = s.bMarkOfWeb;
    v.playFolder = publish::PlayFolder(*doc);
    v.saveCompressed = doc->m_Settings.m_bSaveCompressed;
    v.autoSave = f.m_bAutoSave;
    // The list index is the number of minutes itself. Stored values outside 0 to 5 show as the
    // nearest end, so 8 selects index 5, and OK then stores 5.
    v.autoSaveIndex = std::clamp(f.m_nAutoSaveMinutes, 0, 5);
    v.scriptFontName = s.ScriptFontName;
    v.scriptFontSize = s.nScriptFontSize;
    v.scriptFontWeight = s.nScriptFontWeight;
    v.scriptItalic = s.bScriptItalic;
    v.scriptCharSet = s.nScriptCharSet;
    // The copy takes its length from the source and checks nothing at the target, so m_UsePackage
    // and imports must keep the same number of elements. The copy back after OK relies on this
    // too.
    std::copy(std::begin(doc->m_Settings.m_UsePackage), std::end(doc->m_Settings.m_UsePackage), v.imports);
    v.traceOutput = doc->m_Settings.m_bTraceOutput;
    v.scriptOptionsShown = doc->IsAS3() && !IsHtml5Level(s.nSkillLevel);
    v.markOfWebShown = !IsHtml5Level(s.nSkillLevel);

    CPreferencesDlg dialog(v, this);
    dialog.m_CloseColorWindows = [this] { CloseColorDialog(); };
    dialog.m_ChooseFolder = [&dialog](std::string& folder) { return ChooseFolder(dialog, folder); };
    for (int i = 0; i < m_App.GetAudioEditorCount(); ++i)
        dialog.m_AudioEditors.emplace_back(m_App.GetAudioEditorAt(i)->m_Name, m_App.GetAudioEditorAt(i)->m_Path);
    for (int i = 0; i < m_App.GetImageEditorCount(); ++i)
        dialog.m_ImageEditors.emplace_back(m_App.GetImageEditorAt(i)->m_Name, m_App.GetImageEditorAt(i)->m_Path);
    // Copies by value, taken before the dialog can change its lists, so that the end of this
    // method can tell whether the editors need storing.
    const auto audioEditors = dialog.m_AudioEditors, imageEditors = dialog.m_ImageEditors;
    if (dialog.DoModal() != ui::IDOK)
        return;
    // A reference into the dialog, which therefore has to live until the last use of r below.
    const PreferenceValues& r = dialog.m_Values;

    s.bDrawModeAfter = r.drawModeAfter;
    s.bRetainSelection = r.retainSelection;
    s.bGridOnTop = r.gridOnTop;
    doc->m_Settings.m_GridTransparency = r.gridTransparency;
    doc->m_Settings.m_GridColor = r.gridColor;
    doc->m_Settings.m_CanvasColor = r.canvasColor;
    // An empty folder is ignored, so clearing the row keeps the previous one.
    if (r.playFolder != v.playFolder && !r.playFolder.empty())
        publish::SetPlayFolder(*doc, r.playFolder);
    s.nFontSize = r.fontSize;
    s.bMFCYieldExtra = r.yieldExtra;
    s.bEnableOpenGL = r.openGL;
    s.bMarkOfWeb = r.markOfWeb;
    s.bDrawSymbolsPref = r.drawSymbols;
    s.bChangeAllInstances = r.changeAllInstances;
    f.m_AskChangeAllInstances = r.changeAllInstances ? 1 : 0;
    s.bAddToMovieMsg = r.addToMovieMessage;
    f.m_AddToMovieMsg = r.addToMovieMessage;
    m_App.m_bAnimationMissingMsg = r.animationMissing;
    s.bDontAskSuggestions = r.taskHints ? 0 : 1;
    s.bNotifySwfHtmlExport = r.notifySwfHtmlExport;
    s.bScenesIconPref = r.scenesIcon;
    s.bLimitCheckPopups = r.limitPopups;
    s.bAddToSymbolLibrary = r.addToSymbolLibrary;
    s.ScriptFontName = r.scriptFontName;
    s.nScriptFontSize = r.scriptFontSize;
    s.nScriptFontWeight = r.scriptFontWeight;
    // Only the low byte is kept: 300 would become 44.
    s.nScriptCharSet = r.scriptCharSet & 0xFF;
    s.bScriptItalic = r.scriptItalic;

    // The document's settings are read at the next start; the close writes none of them.
    const auto keep = [this](const char* name, int& setting, int value) {
        // An equal value returns early, so only real changes reach the stored settings. The
        // parameter is a reference, so the live value changes together with the stored one.
        if (setting == value)
            return;
        setting = value;
        m_App.SetNumberSetting(name, value);
    };
    keep("nGlobalUndos", doc->m_AllFramesUndoDepth, r.globalUndos + 1);
    keep("nLocalUndos", doc->m_SingleFrameUndoDepth, r.localUndos + 1);
    keep("bSaveCompressed", doc->m_Settings.m_bSaveCompressed, r.saveCompressed);
    std::copy(std::begin(r.imports), std::end(r.imports), doc->m_Settings.m_UsePackage);
    keep("bTraceOutput", doc->m_Settings.m_bTraceOutput, r.traceOutput);
    f.m_bAutoSave = r.autoSave;
    f.m_nAutoSaveMinutes = r.autoSaveIndex;
    s.bLargeIcons1 = r.largeIcons1;
    s.bLargeIcons2 = r.largeIcons2;
    s.bDragResizingMovieFrame = r.dragResizing;

    // Worked out before the four assignments below, after which old and new could no longer be
    // told apart.
    const bool scrollChanged = s.bVerticalScroll != r.verticalScroll || s.bHorizontalScroll != r.horizontalScroll ||
                               s.nMaxVScroll != r.maxVScroll || s.nMaxHScroll != r.maxHScroll;
    s.bVerticalScroll = r.verticalScroll;
    s.bHorizontalScroll = r.horizontalScroll;
    s.nMaxVScroll = r.maxVScroll;
    s.nMaxHScroll = r.maxHScroll;
    if (scrollChanged) {
        // Kept for the next start: the close writes none of them.
        m_App.SetNumberSetting("bVerticalScroll", s.bVerticalScroll);
        m_App.SetNumberSetting("bHorizontalScroll", s.bHorizontalScroll);
        m_App.SetNumberSetting("nMaxVScroll", s.nMaxVScroll);
        m_App.SetNumberSetting("nMaxHScroll", s.nMaxHScroll);
        // The view may be absent or have no window yet. The settings are stored either way.
        if (m_pView && m_pView->m_hWnd)
            m_pView->ResetScrollSizes();
    }
    s.nMouseWheel = r.mouseWheel;
    s.nBrowser = r.browser ? 1 : 0;

    // Unlike the wizard's path, the style is switched directly here, so the palette and symbol
    // code below works with the level that results.
    const int level = LevelCommandOf(r.levelIndex);
    if (level != s.nSkillLevel)
        SwitchStyle(level);

    if (r.viewToolbar != s.bViewToolbar) {
        s.bViewToolbar = r.viewToolbar;
        m_pBars->ShowRightDock(r.viewToolbar != 0);
        RecalcLayout();
    }
    if (r.iconSize != s.nIconSize || r.iconColumns != s.nIconColumns || r.iconSpacing != s.nIconSpacing) {
        s.nIconSize = r.iconSize;
        s.nIconColumns = r.iconColumns;
        s.nIconSpacing = r.iconSpacing;
        // Size 1 gives 160 and other sizes 130, then spacing 0 takes 10 off and spacing 2 adds 10.
        // Size 1 with spacing 2 comes to 170, size 0 with spacing 0 to 120.
        m_App.m_ToolPaletteSize = s.nIconSize == 1 ? 160.0f : 130.0f;
        if (s.nIconSpacing == 0)
            m_App.m_ToolPaletteSize -= 10.0f;
        else if (s.nIconSpacing == 2)
            m_App.m_ToolPaletteSize += 10.0f;
        // The palette is made again at its new size.
        const bool shown = IsAnyToolPaletteVisible();
        // Visibility is asked before this reset, while the old palette still exists. A palette
        // that was hidden is dropped and not shown again here.
        m_pToolPalette.reset();
        if (shown)
            ShowToolPalette(s.nSkillLevel);
    }
    // Not part of the test above, so a change of submenu alone does not rebuild the palette.
    s.nIconSubmenu = r.iconSubmenu;

    const int now = s.nSkillLevel;
    // This is the live flag, not the preference as in ApplyConfiguration. The preference was
    // overwritten above, and its old value survives in v.
    const int scenesIconBefore = m_App.m_bShowScenesIcons;
    if (now == 33096 || now == 773 || IsHtml5Level(now)) {
        m_App.m_bDrawSymbols = s.bDrawSymbolsPref;
        m_App.m_bShowScenesIcons = s.bScenesIconPref;
    }
    // The icon follows the flag it is shown by, not only a changed setting.
    if (s.bScenesIconPref != v.scenesIcon || m_App.m_bShowScenesIcons != scenesIconBefore)
        RefreshScenesIcon();
    s.bLargeIconToolbar = r.smallIcons ? 0 : 1;
    // Compared with v because the bar's position is not among the settings. The move itself
    // happens when the posted command arrives.
    if (r.navBarOnTop != v.navBarOnTop)
        PostCommand(static_cast<int>(r.navBarOnTop ? kNavTop : kNavBottom));

    // The lists are replaced whole on every OK. Without emptying them first, each editor would be
    // added a second time.
    m_App.DeleteAudioEditors();
    m_App.DeleteImageEditors();
    for (const auto& editor : dialog.m_AudioEditors)
        m_App.AddAudioEditor(std::make_unique<CAudioEditor>(editor.first, editor.second));
    for (const auto& editor : dialog.m_ImageEditors)
        m_App.AddImageEditor(std::make_unique<CImageEditor>(editor.first, editor.second));
    // Runs after the rebuild because StoreEditorLists is given no lists and depends on what the
    // application holds. Names, paths and order all count as a difference.
    if (dialog.m_AudioEditors != audioEditors || dialog.m_ImageEditors != imageEditors)
        m_App.StoreEditorLists();
    InvalidateStage();
}
