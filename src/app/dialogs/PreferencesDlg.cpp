#include "app/dialogs/PreferencesDlg.h"

#include "app/dialogs/EditorPages.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "model/font/FontName.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "platform/fonts/GlyphOutline.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Trackbar.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/Window.h"
#include "editors.h"
#include "preferences.h"
#include "resource.h"
#include "ui/UiHost.h"

namespace {

constexpr std::array<int, 7> kLevelCommands = {779, 33095, 33096, 773, 6196, 6213, 6268};
constexpr std::array<int, 7> kLevelRadios = {IDC_LEVEL_WIZARDS, IDC_LEVEL_BASIC,  IDC_LEVEL_ADVANCED,
                                             IDC_LEVEL_CARTOONING, IDC_LEVEL_HTML5, IDC_LEVEL_JQUERY,
                                             IDC_LEVEL_SLIDESHOW};
constexpr std::array<int, 6> kImportBoxes = {IDC_IMPORT_COMPONENTS, IDC_IMPORT_CORE,  IDC_IMPORT_MATH,
                                             IDC_IMPORT_DISPLAY,    IDC_IMPORT_SKINS, IDC_IMPORT_UI};

struct PageEntry {
    platform::UINT id;
    const char* caption;
};
constexpr PageEntry kPages[] = {{IDD_VIEW_OPTIONS, "View"},       {IDD_SELECTION_OPTIONS, "Drawing/Selection"},
                                {IDD_TOOLBAR_OPTIONS, "Toolbars"}, {IDD_WARNINGS_OPTIONS, "Messages/Warnings"},
                                {IDD_PLAYER_OPTIONS, "Play/Browser"}, {IDD_SAVE_OPTIONS, "Save"},
                                {IDD_SCRIPTING_OPTIONS, "Scripting"}, {IDD_AUDIO_EDITORS, "Audio Editors"},
                                {IDD_IMAGE_EDITORS, "Image Editors"}};

// The number a text starts with; 0 for none.
int NumberOf(const std::string& text) { return std::atoi(text.c_str()); }

std::string ListText(platform::HWND list, int index)
{
    std::string text;
    platform::SendMessage(list, platform::CB_GETLBTEXT, static_cast<platform::WPARAM>(index),
                          reinterpret_cast<platform::LPARAM>(&text));
    return text;
}

}  // namespace

int LevelIndexOf(int command)
{
    const auto at = std::find(kLevelCommands.begin(), kLevelCommands.end(), command);
    return at == kLevelCommands.end() ? 4 : static_cast<int>(at - kLevelCommands.begin());
}

int LevelCommandOf(int index) { return kLevelCommands[static_cast<std::size_t>(std::clamp(index, 0, 6))]; }

std::string ScriptFontDescription(const std::string& face, int size)
{
    return face + ", " + std::to_string(size) + "points";
}

// ---- pages

CPreferencesPage::CPreferencesPage(platform::UINT templateId, CPreferencesDlg* window)
    : TStackedPage(templateId, window), m_pWindow(window), m_Values(window->m_Values)
{
}

bool CPreferencesPage::Checked(int id) const
{
    return platform::SendMessage(platform::GetDlgItem(m_hWnd, id), platform::BM_GETCHECK, 0, 0) != 0;
}

void CPreferencesPage::Check(int id, int on)
{
    platform::SendMessage(platform::GetDlgItem(m_hWnd, id), platform::BM_SETCHECK, on ? 1 : 0, 0);
}

void CPreferencesPage::FillList(int id, std::initializer_list<const char*> items, int selected)
{
    const platform::HWND list = platform::GetDlgItem(m_hWnd, id);
    platform::SendMessage(list, platform::CB_RESETCONTENT, 0, 0);
    for (const char* item : items)
        platform::SendMessage(list, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(item));
    platform::SendMessage(list, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(selected), 0);
}

int CPreferencesPage::ListIndex(int id) const { return platform::GetListSelection(platform::GetDlgItem(m_hWnd, id)); }

void CPreferencesPage::ShowControl(int id, bool shown)
{
    const platform::HWND control = platform::GetDlgItem(m_hWnd, id);
    platform::ShowWindow(control, shown ? platform::SW_SHOW : platform::SW_HIDE);
    platform::EnableWindow(control, shown);
}

void CPreferencesPage::Picks(int id, int& value)
{
    OnNotifyCode(static_cast<platform::UINT>(id), platform::CBN_SELCHANGE, [this, id, &value] {
        const int index = ListIndex(id);
        if (index >= 0)
            value = index;
    });
}

bool CPreferencesPage::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    for (const auto& [id, value] : m_Toggles)
        Check(id, *value);
    return true;
}

void CPreferencesPage::Toggles(int id, int& value)
{
    m_Toggles.emplace_back(id, &value);
    OnNotifyCode(static_cast<platform::UINT>(id), platform::BN_CLICKED, [this, id, &value] {
        value = Checked(id) ? 1 : 0;
    });
}

// -- View

CViewOptionsPage::CViewOptionsPage(CPreferencesDlg* window) : CPreferencesPage(IDD_VIEW_OPTIONS, window)
{
    m_Slider.m_pOwner = this;
    for (std::size_t i = 0; i < kLevelRadios.size(); ++i)
        OnNotifyCode(static_cast<platform::UINT>(kLevelRadios[i]), platform::BN_CLICKED, [this, i] {
            m_Values.levelIndex = static_cast<int>(i);
            // "Draw shapes as symbols" follows the level.
            if (m_pWindow->m_pSelectionPage && m_pWindow->m_pSelectionPage->m_hWnd)
                m_pWindow->m_pSelectionPage->SendMessage(platform::WM_KICKIDLE, 0, 0);
        });
    OnNotifyCode(IDC_GRID_TRANS, platform::EN_CHANGE, [this] { TransparencyTyped(); });
    Toggles(IDC_GRID_ON_TOP, m_Values.gridOnTop);
    OnNotifyCode(IDC_GRID_COLOR, platform::BN_CLICKED, [this] { ChooseColor(true); });
    OnNotifyCode(IDC_CANVAS_COLOR, platform::BN_CLICKED, [this] { ChooseColor(false); });
    OnNotifyCode(IDC_UI_FONT_SIZE, platform::CBN_SELCHANGE, [this] {
        const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_UI_FONT_SIZE);
        const int index = platform::GetListSelection(list);
        if (index >= 0)
            m_Values.fontSize = NumberOf(ListText(list, index));
    });
    OnNotifyCode(IDC_SCROLL_VERTICAL, platform::BN_CLICKED, [this] {
        m_Values.verticalScroll = Checked(IDC_SCROLL_VERTICAL) ? 1 : 0;
        // Without the bar the wheel has nothing to scroll: it zooms.
        m_Values.mouseWheel = m_Values.verticalScroll ? 0 : 1;
        platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_MOUSE_WHEEL), platform::CB_SETCURSEL,
                              static_cast<platform::WPARAM>(m_Values.mouseWheel), 0);
    });
    Toggles(IDC_SCROLL_HORIZONTAL, m_Values.horizontalScroll);
    OnNotifyCode(IDC_SCROLL_VRANGE, platform::EN_CHANGE, [this] {
        m_Values.maxVScroll = NumberOf(platform::GetWindowText(platform::GetDlgItem(m_hWnd, IDC_SCROLL_VRANGE)));
    });
    OnNotifyCode(IDC_SCROLL_HRANGE, platform::EN_CHANGE, [this] {
        m_Values.maxHScroll = NumberOf(platform::GetWindowText(platform::GetDlgItem(m_hWnd, IDC_SCROLL_HRANGE)));
    });
    Picks(IDC_MOUSE_WHEEL, m_Values.mouseWheel);
}

bool CViewOptionsPage::OnInitDialog()
{
    CPreferencesPage::OnInitDialog();
    m_Slider.SubclassDlgItem(IDC_GRID_TRANS_SLIDER, this);
    m_Slider.SetRange(0, 100);
    m_Slider.SetPos(m_Values.gridTransparency);
    const platform::HWND spin = platform::GetDlgItem(m_hWnd, IDC_GRID_TRANS_SPIN);
    platform::SendMessage(spin, platform::UDM_SETRANGE32, 0, 100);
    platform::SendMessage(spin, platform::UDM_SETBUDDY,
                          reinterpret_cast<platform::WPARAM>(platform::GetDlgItem(m_hWnd, IDC_GRID_TRANS)), 0);
    MoveSpin(m_Values.gridTransparency);
    m_bWriting = true;
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_GRID_TRANS), std::to_string(m_Values.gridTransparency));
    m_GridSwatch.SubclassDlgItem(IDC_GRID_COLOR, this);
    m_CanvasSwatch.SubclassDlgItem(IDC_CANVAS_COLOR, this);
    m_GridSwatch.SetColor(m_Values.gridColor);
    m_CanvasSwatch.SetColor(m_Values.canvasColor);
    const std::string size = std::to_string(m_Values.fontSize);
    FillList(IDC_UI_FONT_SIZE, {"7", "8", "9", "10"}, -1);
    const platform::HWND sizes = platform::GetDlgItem(m_hWnd, IDC_UI_FONT_SIZE);
    for (int i = 0; i < 4; ++i)
        if (ListText(sizes, i) == size)
            platform::SendMessage(sizes, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(i), 0);
    for (std::size_t i = 0; i < kLevelRadios.size(); ++i)
        Check(kLevelRadios[i], static_cast<int>(i) == m_Values.levelIndex);
    for (int hidden : {IDC_LEVEL_WIZARDS, IDC_LEVEL_BASIC, IDC_LEVEL_ADVANCED, IDC_LEVEL_CARTOONING})
        ShowControl(hidden, false);
    Check(IDC_SCROLL_VERTICAL, m_Values.verticalScroll);
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_SCROLL_VRANGE), std::to_string(m_Values.maxVScroll));
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_SCROLL_HRANGE), std::to_string(m_Values.maxHScroll));
    if (!m_Values.verticalScroll)
        m_Values.mouseWheel = 1;
    FillList(IDC_MOUSE_WHEEL, {"scrolls", "zooms"}, std::clamp(m_Values.mouseWheel, 0, 1));
    m_bWriting = false;
    return true;
}

void CViewOptionsPage::TransparencyTyped()
{
    if (m_bWriting)
        return;
    const platform::HWND edit = platform::GetDlgItem(m_hWnd, IDC_GRID_TRANS);
    const std::string text = platform::GetWindowText(edit);
    int value = NumberOf(text);
    if (value > 100 || value < 0) {
        value = std::clamp(value, 0, 100);
        m_bWriting = true;
        platform::SetWindowText(edit, std::to_string(value));
        m_bWriting = false;
    }
    MoveSpin(value);
    m_Values.gridTransparency = value;
}

void CViewOptionsPage::MoveSpin(int position)
{
    m_nSpinPos = position;
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_GRID_TRANS_SPIN), platform::UDM_SETPOS32, 0, position);
}

void CViewOptionsPage::SliderMoved(int position)
{
    m_bWriting = true;
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_GRID_TRANS), std::to_string(position));
    m_bWriting = false;
    MoveSpin(position);
    m_Values.gridTransparency = position;
}

platform::LRESULT CViewOptionsPage::WindowProc(platform::UINT message, platform::WPARAM wParam,
                                               platform::LPARAM lParam)
{
    if (message == platform::WM_HSCROLL && m_Slider.m_hWnd &&
        reinterpret_cast<platform::HWND>(lParam) == m_Slider.m_hWnd) {
        SliderMoved(m_Slider.GetPos());
        return 0;
    }
    const platform::HWND spin = platform::GetDlgItem(m_hWnd, IDC_GRID_TRANS_SPIN);
    if (message == platform::WM_VSCROLL && spin && reinterpret_cast<platform::HWND>(lParam) == spin) {
        // The step goes onto the number typed; the edit's own clamp follows.
        const int step = static_cast<int>(platform::SendMessage(spin, platform::UDM_GETPOS32, 0, 0)) - m_nSpinPos;
        const platform::HWND edit = platform::GetDlgItem(m_hWnd, IDC_GRID_TRANS);
        platform::SetWindowText(edit, std::to_string(NumberOf(platform::GetWindowText(edit)) + step));
        return 0;
    }
    return CPreferencesPage::WindowProc(message, wParam, lParam);
}

void CViewOptionsPage::ChooseColor(bool grid)
{
    if (m_pWindow->m_CloseColorWindows)
        m_pWindow->m_CloseColorWindows();
    CGridColorDlg gridChooser(m_pWindow, m_Values.gridColor);
    COffstageColorDlg canvasChooser(m_pWindow, m_Values.canvasColor);
    editing::COptionsColorDlg& chooser = grid ? static_cast<editing::COptionsColorDlg&>(gridChooser) : canvasChooser;
    if (m_pWindow->m_RunColorChooser)
        m_pWindow->m_RunColorChooser(chooser);
    else
        chooser.DoModal();
}

void CViewOptionsPage::SetGridSwatch(std::uint32_t color)
{
    m_GridSwatch.SetColor(color);
    if (m_GridSwatch.m_hWnd)
        m_GridSwatch.Invalidate(false);
}

void CViewOptionsPage::SetCanvasSwatch(std::uint32_t color)
{
    m_CanvasSwatch.SetColor(color);
    if (m_CanvasSwatch.m_hWnd)
        m_CanvasSwatch.Invalidate(false);
}

// -- Drawing/Selection

CSelectionOptionsPage::CSelectionOptionsPage(CPreferencesDlg* window)
    : CPreferencesPage(IDD_SELECTION_OPTIONS, window)
{
    Toggles(IDC_PREF_DRAW_MODE_AFTER, m_Values.drawModeAfter);
    Toggles(IDC_PREF_OPENGL, m_Values.openGL);
    Toggles(IDC_PREF_DRAG_RESIZING, m_Values.dragResizing);
    Toggles(IDC_PREF_DRAW_SYMBOLS, m_Values.drawSymbols);
    Toggles(IDC_PREF_RETAIN_SELECTION, m_Values.retainSelection);
    Picks(IDC_PREF_LOCAL_UNDOS, m_Values.localUndos);
    Picks(IDC_PREF_GLOBAL_UNDOS, m_Values.globalUndos);
}

bool CSelectionOptionsPage::OnInitDialog()
{
    CPreferencesPage::OnInitDialog();
    Check(IDC_PREF_ADD_TO_LIBRARY, m_Values.addToSymbolLibrary);
    ShowControl(IDC_PREF_ADD_TO_LIBRARY, false);
    FillList(IDC_PREF_LOCAL_UNDOS, {"1", "2", "3", "4", "5", "6", "7", "8"}, m_Values.localUndos);
    FillList(IDC_PREF_GLOBAL_UNDOS, {"1", "2", "3", "4"}, m_Values.globalUndos);
    EnableDrawSymbols();
    return true;
}

void CSelectionOptionsPage::EnableDrawSymbols()
{
    // Not offered at the wizard and basic levels.
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_PREF_DRAW_SYMBOLS), m_Values.levelIndex >= 2);
}

platform::LRESULT CSelectionOptionsPage::WindowProc(platform::UINT message, platform::WPARAM wParam,
                                                    platform::LPARAM lParam)
{
    if (message == platform::WM_KICKIDLE) {
        EnableDrawSymbols();
        return 0;
    }
    return CPreferencesPage::WindowProc(message, wParam, lParam);
}

// -- Toolbars

CToolBarPage::CToolBarPage(CPreferencesDlg* window) : CPreferencesPage(IDD_TOOLBAR_OPTIONS, window)
{
    Picks(IDC_ICON_SUBMENU, m_Values.iconSubmenu);
    OnNotifyCode(IDC_ICON_SIZE, platform::CBN_SELCHANGE, [this] {
        m_Values.iconSize = std::max(0, ListIndex(IDC_ICON_SIZE));
        platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_ICON_COLUMNS), m_Values.iconSize != 0);
    });
    Picks(IDC_ICON_COLUMNS, m_Values.iconColumns);
    Picks(IDC_ICON_SPACING, m_Values.iconSpacing);
    Toggles(IDC_PREF_SCENES_ICON, m_Values.scenesIcon);
    Toggles(IDC_PREF_LIMIT_POPUPS, m_Values.limitPopups);
    Toggles(IDC_PREF_VIEW_TOOLBAR, m_Values.viewToolbar);
}

bool CToolBarPage::OnInitDialog()
{
    CPreferencesPage::OnInitDialog();
    FillList(IDC_ICON_SUBMENU, {"Popup menu", "Mini toolbar"}, m_Values.iconSubmenu);
    FillList(IDC_ICON_SIZE, {"16 x 16", "24 x 24"}, m_Values.iconSize);
    FillList(IDC_ICON_COLUMNS, {"Single", "Double"}, m_Values.iconColumns);
    FillList(IDC_ICON_SPACING, {"Compact", "Normal", "Expanded"}, m_Values.iconSpacing);
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_ICON_COLUMNS), m_Values.iconSize != 0);
    // Shown nowhere, carried through as they are.
    Check(IDC_PREF_TOOLS_TOOLBAR, m_Values.palettesShown);
    Check(IDC_PREF_STATUS_BAR, m_Values.statusBar);
    Check(IDC_PREF_LARGE_ICONS, m_Values.smallIcons ? 0 : 1);
    const std::string bottom = platform::LoadString(IDS_NAV_BAR_BOTTOM), top = platform::LoadString(IDS_NAV_BAR_TOP);
    FillList(IDC_PREF_NAV_POSITION, {bottom.c_str(), top.c_str()}, m_Values.navBarOnTop ? 1 : 0);
    for (int hidden : {IDC_PREF_TOOLS_TOOLBAR, IDC_PREF_STATUS_BAR, IDC_PREF_LARGE_ICONS, IDC_PREF_NAV_POSITION,
                       IDC_PREF_NAV_NOTE})
        ShowControl(hidden, false);
    return true;
}

// -- Messages/Warnings

CWarningsPage::CWarningsPage(CPreferencesDlg* window) : CPreferencesPage(IDD_WARNINGS_OPTIONS, window)
{
    Toggles(IDC_PREF_ADD_TO_MOVIE, m_Values.addToMovieMessage);
    Toggles(IDC_PREF_TASK_HINTS, m_Values.taskHints);
    Toggles(IDC_PREF_CHANGE_ALL, m_Values.changeAllInstances);
    Toggles(IDC_PREF_FTP_NOTICE, m_Values.notifySwfHtmlExport);
    Toggles(IDC_PREF_ANIMATION_MISSING, m_Values.animationMissing);
}

bool CWarningsPage::OnInitDialog()
{
    CPreferencesPage::OnInitDialog();
    ShowControl(IDC_PREF_FTP_NOTICE, false);
    ShowControl(IDC_PREF_ANIMATION_MISSING, false);
    return true;
}

// -- Play/Browser

CPlayerOptionPage::CPlayerOptionPage(CPreferencesDlg* window) : CPreferencesPage(IDD_PLAYER_OPTIONS, window)
{
    OnNotifyCode(IDC_PREF_BROWSER_NATIVE, platform::BN_CLICKED, [this] { m_Values.browser = 0; });
    OnNotifyCode(IDC_PREF_BROWSER_DEFAULT, platform::BN_CLICKED, [this] { m_Values.browser = 1; });
    Toggles(IDC_PREF_MARK_OF_WEB, m_Values.markOfWeb);
    Toggles(IDC_PREF_YIELD_EXTRA, m_Values.yieldExtra);
    OnNotifyCode(IDC_PLAY_FOLDER_BROWSE, platform::BN_CLICKED, [this] { ChooseFolder(); });
}

bool CPlayerOptionPage::OnInitDialog()
{
    CPreferencesPage::OnInitDialog();
    Check(m_Values.browser ? IDC_PREF_BROWSER_DEFAULT : IDC_PREF_BROWSER_NATIVE, 1);
    // The folder is a file-system name; the box shows it in its own letters.
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_PLAY_FOLDER), platform::PathText(m_Values.playFolder));
    ShowControl(IDC_PREF_YIELD_EXTRA, false);
    if (!m_Values.markOfWebShown)
        ShowControl(IDC_PREF_MARK_OF_WEB, false);
    if (m_Tips.Create(this)) {
        m_Tips.AddTool(GetDlgItem(IDC_PLAY_FOLDER_BROWSE), platform::LoadString(IDS_SELECT_PATH));
        m_Tips.Activate(true);
    }
    return true;
}

void CPlayerOptionPage::ChooseFolder()
{
    std::string folder = m_Values.playFolder;
    if (!m_pWindow->m_ChooseFolder || !m_pWindow->m_ChooseFolder(folder))
        return;
    m_Values.playFolder = folder;
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_PLAY_FOLDER), platform::PathText(folder));
}

// -- Save

CSaveOptions::CSaveOptions(CPreferencesDlg* window) : CPreferencesPage(IDD_SAVE_OPTIONS, window)
{
    Toggles(IDC_PREF_SAVE_COMPRESSED, m_Values.saveCompressed);
    Toggles(IDC_PREF_AUTO_SAVE, m_Values.autoSave);
    Picks(IDC_PREF_AUTO_SAVE_MINUTES, m_Values.autoSaveIndex);
}

bool CSaveOptions::OnInitDialog()
{
    CPreferencesPage::OnInitDialog();
    FillList(IDC_PREF_AUTO_SAVE_MINUTES, {"10", "20", "30", "40", "50", "60"}, m_Values.autoSaveIndex);
    return true;
}

// -- Scripting

CScriptingPage::CScriptingPage(CPreferencesDlg* window) : CPreferencesPage(IDD_SCRIPTING_OPTIONS, window)
{
    for (std::size_t i = 0; i < kImportBoxes.size(); ++i)
        Toggles(kImportBoxes[i], m_Values.imports[i]);
    Toggles(IDC_PREF_TRACE, m_Values.traceOutput);
    OnNotifyCode(IDC_SCRIPT_FONT_BROWSE, platform::BN_CLICKED, [this] {
        // A double-byte system starts the chooser from no font, and keeps no character set.
        const bool doubleByte = ui::UiHost().IsDoubleByteSystem();
        CScriptFontDlg chooser(doubleByte ? std::string() : m_Values.scriptFontName, m_Values.scriptFontSize,
                               m_Values.scriptFontWeight, m_Values.scriptItalic, this);
        if (chooser.DoModal() != ui::IDOK)
            return;
        m_Values.scriptFontName = chooser.m_Face;
        m_Values.scriptFontSize = chooser.m_Size;
        m_Values.scriptFontWeight = chooser.m_Weight;
        m_Values.scriptItalic = chooser.m_Italic;
        if (doubleByte)
            m_Values.scriptCharSet = 0;
        ShowFont();
    });
}

bool CScriptingPage::OnInitDialog()
{
    CPreferencesPage::OnInitDialog();
    ShowFont();
    if (!m_Values.scriptOptionsShown)
        for (int id : {IDC_IMPORTS_GROUP, IDC_IMPORT_COMPONENTS, IDC_IMPORT_CORE, IDC_IMPORT_MATH, IDC_IMPORT_DISPLAY,
                       IDC_IMPORT_SKINS, IDC_IMPORT_UI, IDC_OPTIONS_GROUP, IDC_PREF_TRACE})
            ShowControl(id, false);
    return true;
}

void CScriptingPage::ShowFont()
{
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_SCRIPT_FONT),
                            ScriptFontDescription(m_Values.scriptFontName, m_Values.scriptFontSize));
}

// ---- the script font

CScriptFontDlg::CScriptFontDlg(std::string face, int size, int weight, int italic, ui::CWnd* parent)
    : CDialog(IDD_SCRIPT_FONT, parent), m_Face(std::move(face)), m_Size(size), m_Weight(weight), m_Italic(italic)
{
}

bool CScriptFontDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    std::set<std::string> families;
    for (const platform::InstalledFace& face : platform::ListInstalledFaces())
        if (face.fixedPitch)
            families.insert(face.family);
    // The families the program folder excludes leave this list too.
    std::vector<std::unique_ptr<CFontName>> kept;
    for (const std::string& family : families)
        kept.push_back(std::make_unique<CFontName>(family, 0));
    RemoveExcludedFontNames(kept, ExcludedFontsFile());
    const platform::HWND faces = platform::GetDlgItem(m_hWnd, IDC_SCRIPT_FONT_FACES);
    int index = 0;
    for (const auto& name : kept) {
        const std::string& family = name->GetFaceName();
        platform::SendMessage(faces, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(family.c_str()));
        if (family == m_Face || family == platform::MatchFamily(m_Face))
            platform::SendMessage(faces, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(index), 0);
        ++index;
    }
    const platform::HWND sizes = platform::GetDlgItem(m_hWnd, IDC_SCRIPT_FONT_SIZE);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) {
        const std::string text = std::to_string(size);
        const auto at = platform::SendMessage(sizes, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text.c_str()));
        if (size == m_Size)
            platform::SendMessage(sizes, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(at), 0);
    }
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_SCRIPT_FONT_BOLD), platform::BM_SETCHECK, m_Weight >= 700, 0);
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_SCRIPT_FONT_ITALIC), platform::BM_SETCHECK, m_Italic != 0, 0);
    return true;
}

void CScriptFontDlg::OnOK()
{
    const platform::HWND faces = platform::GetDlgItem(m_hWnd, IDC_SCRIPT_FONT_FACES);
    const int face = platform::GetListSelection(faces);
    if (face >= 0) {
        std::string text;
        platform::SendMessage(faces, platform::LB_GETTEXT, static_cast<platform::WPARAM>(face),
                              reinterpret_cast<platform::LPARAM>(&text));
        m_Face = text;
    }
    const platform::HWND sizes = platform::GetDlgItem(m_hWnd, IDC_SCRIPT_FONT_SIZE);
    const int size = platform::GetListSelection(sizes);
    if (size >= 0)
        m_Size = NumberOf(ListText(sizes, size));
    m_Weight = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_SCRIPT_FONT_BOLD), platform::BM_GETCHECK, 0, 0)
                   ? 700
                   : 400;
    m_Italic = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_SCRIPT_FONT_ITALIC), platform::BM_GETCHECK, 0, 0)
                   ? 1
                   : 0;
    CDialog::OnOK();
}

// ---- the play folder

CPlayerPath::CPlayerPath(std::string folder, ui::CWnd* parent)
    : CDialog(IDD_PLAYER_PATH, parent), m_strFolder(std::move(folder))
{
    OnNotifyCode(IDC_PLAY_FOLDER_BROWSE, platform::BN_CLICKED, [this] {
        std::string folder = m_strFolder;
        if (!m_ChooseFolder || !m_ChooseFolder(folder))
            return;
        m_strFolder = folder;
        platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_PLAY_FOLDER), platform::PathText(folder));
    });
}

bool CPlayerPath::OnInitDialog()
{
    CDialog::OnInitDialog();
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_PLAY_FOLDER), platform::PathText(m_strFolder));
    if (m_Tips.Create(this)) {
        m_Tips.AddTool(GetDlgItem(IDC_PLAY_FOLDER_BROWSE), platform::LoadString(IDS_SELECT_PATH));
        m_Tips.Activate(true);
    }
    if (!m_strCaption.empty())
        SetWindowText(m_strCaption);
    return true;
}

// ---- the colour choosers

CGridColorDlg::CGridColorDlg(CPreferencesDlg* window, std::uint32_t color)
    : editing::COptionsColorDlg(window, color, nullptr, nullptr), m_pWindow(window)
{
}

void CGridColorDlg::TakeColor(platform::COLORREF color) { m_pWindow->SetGridColor(color); }

COffstageColorDlg::COffstageColorDlg(CPreferencesDlg* window, std::uint32_t color)
    : editing::COptionsColorDlg(window, color, nullptr, nullptr), m_pWindow(window)
{
}

void COffstageColorDlg::TakeColor(platform::COLORREF color) { m_pWindow->SetCanvasColor(color); }

// ---- the window

CPreferencesDlg::CPreferencesDlg(const PreferenceValues& values, ui::CWnd* parent)
    : TStackedDialog(IDC_PREF_PLACEHOLDER, IDD_PREFERENCES, parent), m_Values(values)
{
    m_Values.browser = m_Values.browser ? 1 : 0;
    OnNotifyCode(IDC_PREF_PAGES, platform::LBN_SELCHANGE, [this] {
        m_nSelection = platform::GetListSelection(platform::GetDlgItem(m_hWnd, IDC_PREF_PAGES));
        if (m_nSelection >= 0 && m_nSelection < static_cast<int>(m_PageIds.size()))
            SetPage(m_PageIds[static_cast<std::size_t>(m_nSelection)]);
    });
}

TStackedPage* CPreferencesDlg::CreatePage(platform::UINT pageId)
{
    switch (pageId) {
    case IDD_VIEW_OPTIONS: return m_pViewPage = new CViewOptionsPage(this);
    case IDD_SELECTION_OPTIONS: return m_pSelectionPage = new CSelectionOptionsPage(this);
    case IDD_TOOLBAR_OPTIONS: return m_pToolBarPage = new CToolBarPage(this);
    case IDD_WARNINGS_OPTIONS: return m_pWarningsPage = new CWarningsPage(this);
    case IDD_PLAYER_OPTIONS: return m_pPlayerPage = new CPlayerOptionPage(this);
    case IDD_SAVE_OPTIONS: return m_pSavePage = new CSaveOptions(this);
    case IDD_SCRIPTING_OPTIONS: return m_pScriptingPage = new CScriptingPage(this);
    case IDD_AUDIO_EDITORS: return m_pAudioEditorsPage = new CAudioEditorsPage(this);
    case IDD_IMAGE_EDITORS: return m_pImageEditorsPage = new CImageEditorsPage(this);
    default: return nullptr;
    }
}

bool CPreferencesDlg::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_PREF_PAGES);
    for (const PageEntry& page : kPages) {
        AddPage(page.id);
        platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(page.caption));
        m_PageIds.push_back(page.id);
    }
    SetPage(IDD_VIEW_OPTIONS);
    platform::SendMessage(list, platform::LB_SETCURSEL, 0, 0);
    m_nSelection = 0;
    return true;
}

void CPreferencesDlg::OnOK()
{
    if (m_CloseColorWindows)
        m_CloseColorWindows();
    TStackedDialog::OnOK();
}

void CPreferencesDlg::OnCancel()
{
    if (m_CloseColorWindows)
        m_CloseColorWindows();
    TStackedDialog::OnCancel();
}

void CPreferencesDlg::OnKickIdle()
{
    const TStackedPageHelper* shown = GetActivePage();
    if (shown && shown->GetPage() && shown->GetPage()->m_hWnd)
        shown->GetPage()->SendMessage(platform::WM_KICKIDLE, 0, 0);
}

void CPreferencesDlg::SetCanvasColor(std::uint32_t color)
{
    m_Values.canvasColor = color;
    if (m_pViewPage)
        m_pViewPage->SetCanvasSwatch(color);
}

void CPreferencesDlg::SetGridColor(std::uint32_t color)
{
    m_Values.gridColor = color;
    if (m_pViewPage)
        m_pViewPage->SetGridSwatch(color);
}
