// The user's settings that live on the application object, one member per
// value of the settings key, named as the value is. The table below gives
// each number its default and whether the close sequence writes it back;
// rules that depend on other values are applied by CZevApp::ReadSettings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// X(name, default, saved) for every number, flag and colour of the
// application, in reading order.
#define PELLWICK_APP_NUMBERS(X)          \
    X(bViewToolbar, 1, true)             \
    X(bLargeIconToolbar, 1, false)       \
    X(bStatusBarOn, 1, false)            \
    X(bDrawModeAfter, 0, true)           \
    X(bScenesIconPref, 1, true)          \
    X(bRetainSelection, 1, true)         \
    X(bGridOnTop, 0, false)              \
    X(bMFCYieldExtra, 1, false)          \
    X(bMarkOfWeb, 1, true)               \
    X(bEnableOpenGL, 1, true)            \
    X(bDrawSymbolsPref, 1, true)         \
    X(bDontAskSkillLevel, 0, true)       \
    X(bDontAskGuideWizard, 0, true)      \
    X(bDontAskSuggestions, 0, true)      \
    X(bDontShowHtml5Video, 0, true)      \
    X(bDontShowCSS3Compat, 0, true)      \
    X(bDontAskLocalHttp, 0, true)        \
    X(bDontSurveyAgain, 0, true)         \
    X(bDontSlideshowAgain, 0, true)      \
    X(bDontShowTextLibAgain, 0, false)   \
    X(bDontShowClipLibAgain, 0, false)   \
    X(bDontResponsiveAgain, 0, false)    \
    X(bDontResponsive2Again, 0, false)   \
    X(bDontImportSwfAgain, 0, false)     \
    X(bDont3dHtml5Again, 0, false)       \
    X(bDontAskSaveClass, 0, true)        \
    X(bNotifySwfHtmlExport, 1, true)     \
    X(bChangeAllInstances, 0, false)     \
    X(bAddToMovieMsg, 1, false)          \
    X(bHideClipartInfo, 0, true)         \
    X(bShowScore, 1, true)               \
    X(bShowShapes, 0, true)              \
    X(bShowFrames, 0, true)              \
    X(bShowExplorer, 0, true)            \
    X(bPreviewEntireMovie, 0, false)     \
    X(bLimitCheckPopups, 1, true)        \
    X(bAddToSymbolLibrary, 0, true)      \
    X(bLargeIcons1, 1, false)            \
    X(bLargeIcons2, 1, false)            \
    X(bDragResizingMovieFrame, 1, false) \
    X(bViewSounds, 0, false)             \
    X(bViewActions, 0, false)            \
    X(bViewSprites, 0, false)            \
    X(bDefaultAS3, 0, false)             \
    X(bDefaultAS3v10, 0, false)          \
    X(bVerticalScroll, 0, false)         \
    X(bHorizontalScroll, 0, false)       \
    X(nIconSpacing, 1, true)             \
    X(nIconSize, 1, true)                \
    X(nIconColumns, 0, true)             \
    X(nIconSubmenu, 0, true)             \
    X(nMouseWheel, 0, true)              \
    X(nTweenUnit, 1, true)               \
    X(nSkillLevel, 6196, true)           \
    X(nBrowser, 0, true)                 \
    X(nMovieWidth, 550, false)           \
    X(nMovieHeight, 300, false)          \
    X(nFrameRate, 16, false)             \
    X(nDefaultTweens, 6, true)           \
    X(nFontSize, 8, false)               \
    X(cBonesColor, 0x30009F, false)      \
    X(cGridColor, 0xC8C8C8, false)       \
    X(cCanvasColor, 0x969696, false)     \
    X(nNavToolBarPos, 33280, true)       \
    X(nGridTrans, 0, false)              \
    X(nMaxHScroll, 3000, false)          \
    X(nMaxVScroll, 3000, false)          \
    X(nScriptFontWeight, 500, false)     \
    X(nScriptFontSize, 10, false)        \
    X(nScriptCharSet, 0, false)          \
    X(bScriptItalic, 0, false)           \
    X(nPrevFontSize, 24, false)          \
    X(nPrevFontCharSet, 0, false)        \
    X(nPrevFontSizeUnit, 0, false)       \
    X(nViewSpriteParentTrans, 210, false)

// X(window, x default, y default) of the eleven floating windows; W and H
// stand for the full-screen client width and height.
#define PELLWICK_PALETTE_POSITIONS(X)    \
    X(PropertyDlg, W - 280, 70)          \
    X(FramesDlg, W - 150, 70)            \
    X(ScenesDlg, W - 250, 70)            \
    X(SymbolsDlg, 150, 70)               \
    X(ShapesDlg, W - 250, 70)            \
    X(ScoreDlg, 120, H - 185)            \
    X(ExplorerDlg, W - 200, 70)          \
    X(ExplorerFindDlg, W - 300, 270)     \
    X(FillDlg, 60, 15)                   \
    X(NumericDlg, W - 300, 70)           \
    X(ToolsDlg, 15, 90)

// X(member, value name, default) of the text values.
#define PELLWICK_APP_STRINGS(X)                               \
    X(LastVersion, "Last Version", "")                        \
    X(ClipArtPath, "Clip Art Path", "")                       \
    X(TextEffectsPath, "Text Effects Path", "")               \
    X(ButtonPath, "Button Path", "")                          \
    X(AnimatedArtPath, "Animated Art Path", "")               \
    X(WebInterfacesPath, "Web Interfaces Path", "")           \
    X(InsertMoviePath, "Insert Movie Path", "")               \
    X(ScriptFontName, "ScriptFontName", "Arial")              \
    X(PrevFontName, "PrevFontName", "Arial")

// The switches of the program folder's ini file, all 0 unless set.
#define PELLWICK_INI_SWITCHES(X) \
    X(TraceTimelineResize)       \
    X(TraceExit)                 \
    X(TraceWebBrowser)           \
    X(TraceExportSwf)            \
    X(MakeAsciiZev)              \
    X(LoadStylesOnExport)        \
    X(LoadAS3SkinsOnExport)

struct AppSettings {
#define PELLWICK_NUMBER_MEMBER(name, value, saved) int32_t name = value;
    PELLWICK_APP_NUMBERS(PELLWICK_NUMBER_MEMBER)
#undef PELLWICK_NUMBER_MEMBER
#define PELLWICK_PALETTE_MEMBER(window, x, y) int32_t nX##window = 0, nY##window = 0;
    PELLWICK_PALETTE_POSITIONS(PELLWICK_PALETTE_MEMBER)
#undef PELLWICK_PALETTE_MEMBER
#define PELLWICK_STRING_MEMBER(member, name, value) std::string member = value;
    PELLWICK_APP_STRINGS(PELLWICK_STRING_MEMBER)
#undef PELLWICK_STRING_MEMBER
#define PELLWICK_INI_MEMBER(name) int32_t name = 0;
    PELLWICK_INI_SWITCHES(PELLWICK_INI_MEMBER)
#undef PELLWICK_INI_MEMBER
};

// The settings key below HKEY_CURRENT_USER and the ini file's name.
inline constexpr const char* kSettingsKey = "Software\\Pellwick";
inline constexpr const char* kIniFileName = "tarviston.ini";
