// File > Preferences...: the user's settings that belong to no one object,
// on pages chosen from a list. The window edits a copy of the values;
// each page writes its changes straight into that copy, so they survive
// switching pages, and the caller stores them only after OK.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editing/dialogs/ColorDlgs.h"
#include "ui/Wnd.h"
#include "ui/controls/ColorBtn.h"
#include "ui/dialogs/StackedDialog.h"

// The working values of the window. Flags are 0 or 1.
struct PreferenceValues {
    // View
    int levelIndex = 4;  // 0..6, see LevelIndexOf
    int gridOnTop = 0;
    int gridTransparency = 0;  // per cent
    std::uint32_t gridColor = 0xC8C8C8;
    std::uint32_t canvasColor = 0x969696;
    int fontSize = 8;
    int verticalScroll = 0;
    int horizontalScroll = 0;
    int maxVScroll = 3000;
    int maxHScroll = 3000;
    int mouseWheel = 0;  // 0 scrolls, 1 zooms
    // Drawing/Selection
    int drawModeAfter = 0;
    int openGL = 1;
    int dragResizing = 1;
    int drawSymbols = 1;
    int addToSymbolLibrary = 0;
    int retainSelection = 1;
    int localUndos = 2;  // levels minus 1
    int globalUndos = 1;
    // Toolbars
    int smallIcons = 0;
    int statusBar = 1;
    int palettesShown = 1;
    int navBarOnTop = 0;
    int iconSize = 1, iconColumns = 0, iconSubmenu = 0, iconSpacing = 1;
    int scenesIcon = 1;
    int limitPopups = 1;
    int largeIcons1 = 1, largeIcons2 = 1;
    int viewToolbar = 1;
    // Messages/Warnings
    int changeAllInstances = 0;
    int addToMovieMessage = 1;
    int animationMissing = 1;
    int taskHints = 1;
    int notifySwfHtmlExport = 1;
    // Play/Browser
    int browser = 0;
    int yieldExtra = 1;
    int markOfWeb = 1;
    std::string playFolder;
    // Save
    int saveCompressed = 1;
    int autoSave = 0;
    int autoSaveIndex = 2;  // (n + 1) * 10 minutes
    // Scripting
    std::string scriptFontName = "Courier New";
    int scriptFontSize = 10;
    int scriptFontWeight = 500;
    int scriptItalic = 0;
    int scriptCharSet = 0;
    int imports[6] = {1, 1, 1, 1, 1, 1};
    int traceOutput = 1;
    // Whether the Scripting page offers the imports and the trace flag: a
    // document for ActionScript 3 outside the two HTML5 levels.
    bool scriptOptionsShown = false;
    // Whether the Play/Browser page offers the mark-of-the-web flag.
    bool markOfWebShown = true;
};

// The interface level as the window's index 0..6 and as its command id.
int LevelIndexOf(int command);
int LevelCommandOf(int index);
// The script font as the Scripting page shows it: "Courier New, 10points".
std::string ScriptFontDescription(const std::string& face, int size);

class CPreferencesDlg;

// A page with the window that holds it.
class CPreferencesPage : public TStackedPage {
public:
    CPreferencesPage(platform::UINT templateId, CPreferencesDlg* window);
    // Ticks every check box that toggles a value as its value says.
    bool OnInitDialog() override;

protected:
    bool Checked(int id) const;
    void Check(int id, int on);
    void FillList(int id, std::initializer_list<const char*> items, int selected);
    int ListIndex(int id) const;
    void ShowControl(int id, bool shown);
    // A new selection of a drop-down list stores its index in `value`.
    void Picks(int id, int& value);
    // A check box click toggles `value`; the box shows it when the page opens.
    void Toggles(int id, int& value);

    CPreferencesDlg* m_pWindow;
    PreferenceValues& m_Values;

private:
    std::vector<std::pair<int, int*>> m_Toggles;
};

class CViewOptionsPage;

class CGridTransSlider : public ui::CSliderCtrl {
public:
    CViewOptionsPage* m_pOwner = nullptr;
};

class CViewOptionsPage : public CPreferencesPage {
public:
    explicit CViewOptionsPage(CPreferencesDlg* window);
    void SetGridSwatch(std::uint32_t color);
    void SetCanvasSwatch(std::uint32_t color);
    void SliderMoved(int position);

protected:
    bool OnInitDialog() override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void TransparencyTyped();
    void MoveSpin(int position);
    void ChooseColor(bool grid);

    CGridTransSlider m_Slider;
    ui::CColorBtn m_GridSwatch, m_CanvasSwatch;
    bool m_bWriting = false;
    int m_nSpinPos = 0;
};

class CSelectionOptionsPage : public CPreferencesPage {
public:
    explicit CSelectionOptionsPage(CPreferencesDlg* window);

protected:
    bool OnInitDialog() override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void EnableDrawSymbols();
};

class CToolBarPage : public CPreferencesPage {
public:
    explicit CToolBarPage(CPreferencesDlg* window);

protected:
    bool OnInitDialog() override;
};

class CWarningsPage : public CPreferencesPage {
public:
    explicit CWarningsPage(CPreferencesDlg* window);

protected:
    bool OnInitDialog() override;
};

class CPlayerOptionPage : public CPreferencesPage {
public:
    explicit CPlayerOptionPage(CPreferencesDlg* window);

protected:
    bool OnInitDialog() override;

private:
    void ChooseFolder();
    ui::CToolTipCtrl m_Tips;
};

class CSaveOptions : public CPreferencesPage {
public:
    explicit CSaveOptions(CPreferencesDlg* window);

protected:
    bool OnInitDialog() override;
};

class CScriptingPage : public CPreferencesPage {
public:
    explicit CScriptingPage(CPreferencesDlg* window);

protected:
    bool OnInitDialog() override;

private:
    void ShowFont();
};

// The script editors' font: a fixed-pitch face of those installed, its
// size in points, bold and italic. After IDOK the caller takes the members.
class CScriptFontDlg : public ui::CDialog {
public:
    CScriptFontDlg(std::string face, int size, int weight, int italic, ui::CWnd* parent = nullptr);

    std::string m_Face;
    int m_Size, m_Weight, m_Italic;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};

// "Select Directory for Playing the Animation": the play folder outside
// the Preferences window. After IDOK the caller takes m_strFolder.
class CPlayerPath : public ui::CDialog {
public:
    CPlayerPath(std::string folder, ui::CWnd* parent = nullptr);

    std::string m_strFolder;
    // Replaces the window title when not empty.
    std::string m_strCaption;
    // Runs the folder chooser from `folder`; true with the chosen one after OK.
    std::function<bool(std::string& folder)> m_ChooseFolder;

protected:
    bool OnInitDialog() override;

private:
    ui::CToolTipCtrl m_Tips;
};

// The View page's two colour choosers: OK puts the colour into the window.
class CGridColorDlg : public editing::COptionsColorDlg {
public:
    CGridColorDlg(CPreferencesDlg* window, std::uint32_t color);
    void TakeColor(platform::COLORREF color) override;

private:
    CPreferencesDlg* m_pWindow;
};

class COffstageColorDlg : public editing::COptionsColorDlg {
public:
    COffstageColorDlg(CPreferencesDlg* window, std::uint32_t color);
    void TakeColor(platform::COLORREF color) override;

private:
    CPreferencesDlg* m_pWindow;
};

class CPreferencesDlg : public TStackedDialog {
public:
    explicit CPreferencesDlg(const PreferenceValues& values, ui::CWnd* parent = nullptr);

    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT, bool) override {}

    void SetCanvasColor(std::uint32_t color);
    void SetGridColor(std::uint32_t color);

    PreferenceValues m_Values;
    // Closes the main window's modeless colour dialogs before a chooser or the end.
    std::function<void()> m_CloseColorWindows;
    // Runs a colour chooser modally (tests answer it themselves).
    std::function<void(editing::COptionsColorDlg& chooser)> m_RunColorChooser;
    // Runs the folder chooser from `folder`; true with the chosen one after OK.
    std::function<bool(std::string& folder)> m_ChooseFolder;
    // The application's external audio and image editors (name, program):
    // the editor pages edit these copies; the caller puts them back after OK.
    std::vector<std::pair<std::string, std::string>> m_AudioEditors, m_ImageEditors;

    CViewOptionsPage* m_pViewPage = nullptr;
    CSelectionOptionsPage* m_pSelectionPage = nullptr;
    CToolBarPage* m_pToolBarPage = nullptr;
    CWarningsPage* m_pWarningsPage = nullptr;
    CPlayerOptionPage* m_pPlayerPage = nullptr;
    CSaveOptions* m_pSavePage = nullptr;
    CScriptingPage* m_pScriptingPage = nullptr;
    TStackedPage* m_pAudioEditorsPage = nullptr;
    TStackedPage* m_pImageEditorsPage = nullptr;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // The page shown refreshes its buttons.
    void OnKickIdle() override;

private:
    std::vector<platform::UINT> m_PageIds;
    int m_nSelection = 0;
};
