// Reading the user's settings at start-up and writing back the ones the
// close sequence keeps.
#include "app/ZevApp.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "common/Ini.h"
#include "common/Registry.h"
#include "common/WindowsVersion.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "platform/FileSystem.h"
#include "platform/Resources.h"
#include "platform/ui/Window.h"
#include "resource.h"

namespace {

struct NumberSetting {
    const char* name;
    // The pointer to member lets one loop read or write any number in m_Settings by its name, with
    // no branch for each setting.
    int32_t AppSettings::*member;
    int32_t defaultValue;
    bool saved;
};

const std::vector<NumberSetting>& NumberSettings()
{
// The row is built from a single identifier: nIconSize gives the text "nIconSize" and the member
// AppSettings::nIconSize. Renaming a member thus renames its registry value, and values stored
// under the old name are no longer found.
#define PELLWICK_NUMBER_ROW(name, value, saved) {#name, &AppSettings::name, value, saved},
    // Built at the first call and shared afterwards. The rows keep the order of the macro list,
    // and ReadSettings depends on that order.
    static const std::vector<NumberSetting> rows = {PELLWICK_APP_NUMBERS(PELLWICK_NUMBER_ROW)};
#undef PELLWICK_NUMBER_ROW
    return rows;
}

// Reads single values under kSettingsKey for the current user. Most callers put the default into
// the target first and ignore the result, so a missing value has to leave the target as it was.
class SettingsReader {
public:
    bool Number(const char* name, int32_t& out) const
    {
        uint32_t value = 0;
        if (!m_Registry.ReadDWord(kSettingsKey, name, value))
            return false;
        // The stored 32 bits are taken over unchanged: 0xFFFFFFFF comes back as -1, which is how
        // WriteSettings and SetNumberSetting store a negative number.
        out = static_cast<int32_t>(value);
        return true;
    }
    bool Number(const char* name, uint32_t& out) const { return m_Registry.ReadDWord(kSettingsKey, name, out); }
    bool Exists(const char* name) const
    {
        CRegistryValue value;
        return m_Registry.ReadValue(kSettingsKey, name, value);
    }
    bool Text(const char* name, std::string& out) const
    {
        CRegistryValue value;
        // A list is refused here, so a value of that type counts as missing for a text setting;
        // List is the way to read it.
        if (!m_Registry.ReadValue(kSettingsKey, name, value) || value.GetType() == platform::REG_MULTI_SZ)
            return false;
        return value.GetString(out);
    }
    bool List(const char* name, std::vector<std::string>& out) const
    {
        return m_Registry.ReadMultiString(kSettingsKey, name, out);
    }

private:
    CRegistry m_Registry{platform::HKEY_CURRENT_USER};
};

// The system is of the NT family at a major version above 4.
bool NtAboveVersion4()
{
    CWindowsVersion::Init();
    const OSVERSIONINFOEX& info = CWindowsVersion::GetInfo();
    return info.dwPlatformId == VER_PLATFORM_WIN32_NT && info.dwMajorVersion > 4;
}

// Despite the name, a value out of range does not go to the nearest bound but to the fallback:
// ClampOr(7, 0, 2, 1) gives 1, not 2.
int ClampOr(int value, int low, int high, int fallback) { return value < low || value > high ? fallback : value; }

}  // namespace

// The names WriteSettings stores at the close. A new name needs a row in NumberSettings or a
// branch of its own in WriteSettings; without either, 0 would be written for it.
const std::vector<std::string>& CZevApp::SavedSettingNames()
{
    static const std::vector<std::string> names = {
        "nNavToolBarPos", "nSkillLevel", "nBrowser", "bDontAskSkillLevel", "bDontAskGuideWizard",
        "bDontAskSuggestions", "bDontShowHtml5Video", "bDontShowCSS3Compat", "bDontAskLocalHttp",
        "bDontSurveyAgain", "bDontSlideshowAgain", "bDontAskSaveClass", "bNotifySwfHtmlExport", "bShowShapes",
        "bShowFrames", "bShowScore", "bShowExplorer", "bMarkOfWeb", "bEnableOpenGL", "bLimitCheckPopups",
        "bAddToSymbolLibrary", "nIconSpacing", "nIconSize", "nIconColumns", "nIconSubmenu", "nMouseWheel",
        "nTweenUnit", "bDrawModeAfter", "bScenesIconPref", "bViewToolbar", "bRetainSelection",
        "bDrawSymbolsPref", "nDefaultTweens"};
    return names;
}

// Walks the number rows in table order and, for each, sets a computed default where there is one,
// reads the registry over it, then corrects the result. Some rows use values of others, so moving
// a row in the table can change what is read.
void CZevApp::ReadSettings()
{
    using platform::GetSystemMetrics;
    SettingsReader in;
    AppSettings& s = m_Settings;
    const int W = GetSystemMetrics(platform::SM_CXFULLSCREEN);
    const int H = GetSystemMetrics(platform::SM_CYFULLSCREEN);

    // Set by the nIconSize row and used by the nIconColumns row, which therefore has to come
    // later. A user with a stored icon size but no stored column setting gets 1 instead of 0.
    bool iconColumnsDefaultOne = false;
    for (const NumberSetting& row : NumberSettings()) {
        const std::string name = row.name;
        int32_t& value = s.*row.member;
        // Defaults that depend on the screen or on values read before.
        if (name == "nIconSize")
            value = W < 1280 ? 0 : 1;
        else if (name == "nIconColumns")
            value = iconColumnsDefaultOne ? 1 : 0;
        else if (name == "nTweenUnit")
            value = in.Exists("bViewSprites") ? 0 : 1;
        else if (name == "nPrevFontCharSet")
            value = m_KeyboardCharSet;
        else if (name == "bEnableOpenGL")
            value = NtAboveVersion4() ? 1 : 0;
        // A missing value leaves the default set above, or else what m_Settings already held. The
        // result itself matters to the nIconSize row alone.
        const bool present = in.Number(row.name, value);

        if (name == "bChangeAllInstances") {
            // Only the presence of this value counts, whatever it holds.
            if (in.Exists("bAnimationMissing"))
                m_bAnimationMissingMsg = 0;
        } else if (name == "nIconSpacing") {
            value = ClampOr(value, 0, 2, 1);
        } else if (name == "nIconSize") {
            iconColumnsDefaultOne = present;
            value = ClampOr(value, 0, 1, 0);
        } else if (name == "nIconColumns") {
            value = ClampOr(value, 0, 1, 0);
            // Uses the icon size and spacing already corrected, so both rows must come before this
            // one. Size 1 with spacing 2 gives 160 + 10 = 170; size 0 with spacing 0 gives 130 -
            // 10 = 120.
            m_ToolPaletteSize = s.nIconSize == 1 ? 160.0f : 130.0f;
            if (s.nIconSpacing == 0)
                m_ToolPaletteSize -= 10.0f;
            else if (s.nIconSpacing == 2)
                m_ToolPaletteSize += 10.0f;
        } else if (name == "nIconSubmenu") {
            value = ClampOr(value, 0, 1, 0);
        } else if (name == "nSkillLevel") {
            // The two preferences used below must have been read by now, or their older values
            // would be applied. The lists of styles differ: 6196 and 6213 are in both, 33096 and
            // 773 only in the first, 779 and 33095 only in the second. For a style outside the
            // first, m_bDrawSymbols keeps its value.
            value = CurrentStyleOf(value);
            if (value == 33096 || value == 773 || value == 6196 || value == 6213)
                m_bDrawSymbols = s.bDrawSymbolsPref;
            m_bShowScenesIcons =
                (value == 779 || value == 33095 || value == 6196 || value == 6213) ? 0 : s.bScenesIconPref;
        } else if (name == "nScriptCharSet" || name == "nPrevFontCharSet") {
            // Keeps the low byte, as a character set is one byte wide: 0x180 becomes 0x80, which
            // is 128.
            value &= 0xFF;
        } else if (name == "cCanvasColor") {
            // The palettes are read in the middle of the loop, and ReadPalettePositions tests
            // bLimitCheckPopups, so the row of that switch has to come before this one.
            ReadPalettePositions(W, H);
        }
    }

    // Lists and strings.
    std::vector<std::string> names, paths;
    // Both lists must be readable before the present editors are deleted; with one missing, the
    // editors stay as they are.
    if (in.List("AudEditors", names) && in.List("AudEditorLocs", paths)) {
        DeleteAudioEditors();
        // Names and paths are paired by index, and a surplus on either side is dropped: three
        // names and two paths give two editors.
        for (size_t i = 0; i < std::min(names.size(), paths.size()); ++i)
            AddAudioEditor(std::make_unique<CAudioEditor>(names[i], paths[i]));
    }
    // The lists are used again for the image editors, so no audio entry may be left in them.
    names.clear();
    paths.clear();
    if (in.List("ImgEditors", names) && in.List("ImgEditorLocs", paths)) {
        DeleteImageEditors();
        for (size_t i = 0; i < std::min(names.size(), paths.size()); ++i)
            AddImageEditor(std::make_unique<CImageEditor>(names[i], paths[i]));
    }
    std::vector<std::string> shared;
    // These paths are added to the ones already present, not put in their place, so a second call
    // of ReadSettings would add them twice.
    if (in.List("SharedClassPaths", shared))
        m_SharedClassPaths.insert(m_SharedClassPaths.end(), shared.begin(), shared.end());
    s.PrevFontName = m_MessageFontName;
#define PELLWICK_READ_STRING(member, name, value) in.Text(name, s.member);
    PELLWICK_APP_STRINGS(PELLWICK_READ_STRING)
#undef PELLWICK_READ_STRING

    m_DefaultMovieWidth = s.nMovieWidth;
    m_DefaultMovieHeight = s.nMovieHeight;
    m_DefaultFrameRate = s.nFrameRate;
    m_DefaultTweens = s.nDefaultTweens;
}

void CZevApp::ReadPalettePositions(int W, int H)
{
    SettingsReader in;
    AppSettings& s = m_Settings;
// For the window ToolsDlg this sets s.nXToolsDlg and s.nYToolsDlg to the defaults and then reads
// "nXToolsDlg" and "nYToolsDlg" over them. Each coordinate falls back on its own.
#define PELLWICK_READ_PALETTE(window, x, y)            \
    s.nX##window = x;                                  \
    s.nY##window = y;                                  \
    in.Number("nX" #window, s.nX##window);             \
    in.Number("nY" #window, s.nY##window);
    PELLWICK_PALETTE_POSITIONS(PELLWICK_READ_PALETTE)
#undef PELLWICK_READ_PALETTE
    if (!s.bLimitCheckPopups)
        return;
// With a work area of 1280 by 720, ToolsDlg may start at x 1250 and the others at 1230; ScoreDlg
// may start at y 670 and the others at 630. The lower bound is applied last, so that a very small
// screen, where the upper limit turns negative, still gives 0.
#define PELLWICK_FIT_PALETTE(window, x, y)                                        \
    {                                                                             \
        const bool tools = std::string_view(#window) == "ToolsDlg";               \
        const bool score = std::string_view(#window) == "ScoreDlg";               \
        s.nX##window = std::min(s.nX##window, W - (tools ? 30 : 50));             \
        s.nY##window = std::min(s.nY##window, H - (score ? 50 : 90));             \
        s.nX##window = std::max(s.nX##window, 0);                                 \
        s.nY##window = std::max(s.nY##window, 0);                                 \
    }
    PELLWICK_PALETTE_POSITIONS(PELLWICK_FIT_PALETTE)
#undef PELLWICK_FIT_PALETTE
}

// Expects ReadSettings to have run, since it uses bLimitCheckPopups and bAddToMovieMsg from
// m_Settings. Values missing from the registry leave the frame's state as it is.
void CZevApp::ReadFrameSettings()
{
    SettingsReader in;
    CMainFrameState& f = MainFrame().State();
    // The grid size is a float in the frame but a whole number in the registry, so it goes through
    // a local and is copied only if it was found.
    int32_t gridSize = 0;
    if (in.Number("nGridSize", gridSize))
        f.m_GridSize = static_cast<float>(gridSize);
    in.Number("bGrid", f.m_bGrid);
    in.Number("bSnapToGrid", f.m_SnapToGrid);
    in.Number("nBorderThickDef", f.m_nBorderThickDef);
    in.Number("nFillTransDef", f.m_nFillTransDef);
    in.Number("nBorderTransDef", f.m_nBorderTransDef);
    in.Number("nFillColorDef", f.m_nFillColorDef);
    in.Number("nBorderColorDef", f.m_nBorderColorDef);
    in.Number("nUnselPointColorCustom", f.m_crUnselectedPoint);
    in.Number("nViewOffsetX", f.m_ptViewOffsetX);
    in.Number("nViewOffsetY", f.m_ptViewOffsetY);
    if (m_Settings.bLimitCheckPopups) {
        // An offset of 450 becomes 300 and one of -1000 becomes -300. With the limit switched off,
        // the stored offsets are used as they are.
        f.m_ptViewOffsetX = std::clamp(f.m_ptViewOffsetX, -300, 300);
        f.m_ptViewOffsetY = std::clamp(f.m_ptViewOffsetY, -300, 300);
    }
    in.Number("nAutoSaveMinutes", f.m_nAutoSaveMinutes);
    in.Number("bAutoSave", f.m_bAutoSave);
    // Whether a new object asks which key frames it goes into.
    f.m_AddToMovieMsg = m_Settings.bAddToMovieMsg;
}

void CZevApp::ReadDocumentSettings()
{
    if (!m_pDocument)
        return;
    SettingsReader in;
    CZevDoc& doc = *m_pDocument;
    CDocumentSettings& d = doc.m_Settings;
    in.Number("nLocalUndos", doc.m_SingleFrameUndoDepth);
    in.Number("nGlobalUndos", doc.m_AllFramesUndoDepth);
    // Set before the read so that a missing value means compressed, whatever the document held.
    // The other settings here keep the document's own value when nothing is stored.
    d.m_bSaveCompressed = 1;
    in.Number("bSaveCompressed", d.m_bSaveCompressed);
    in.Number("bTraceOutput", d.m_bTraceOutput);
    in.Number("nHtml5UseSubdir", d.m_nHtml5UseSubdir);
    in.Number("nHtml5Onload", d.m_nHtml5Onload);
    in.Number("nPrecision", d.m_nPrecision);
    in.Text("sHtml5Subdir", d.m_sHtml5Subdir);
    in.Number("bLoadJavascript", d.m_bLoadJavascript);
    in.Number("bPreloadHtml5Images", d.m_bPreloadHtml5Images);
    in.Number("bCenterDiv", d.m_bCenterDiv);
    in.Number("bCanvasAbsolute", d.m_bCanvasAbsolute);
    in.Number("bCanvasResponsive", d.m_bCanvasResponsive);
    in.Number("bCanvasInTable", d.m_bCanvasInTable);
}

void CZevApp::WriteSettings()
{
    CRegistry out(platform::HKEY_CURRENT_USER);
    AppSettings& s = m_Settings;
    CMainFrameHost& frame = MainFrame();
    for (const std::string& name : SavedSettingNames()) {
        // The four window switches are asked from the frame at this moment, because m_Settings may
        // still hold their state from the start. All others come from the table.
        int32_t value = 0;
        if (name == "bShowShapes")
            value = frame.IsObjectsListOpen();
        else if (name == "bShowFrames")
            value = frame.IsKeyFramesListOpen();
        else if (name == "bShowScore")
            value = frame.IsScoreOpen();
        else if (name == "bShowExplorer")
            value = frame.IsMovieOverviewOpen();
        else
            for (const NumberSetting& row : NumberSettings())
                if (name == row.name)
                    value = s.*row.member;
        // A failed write is not worth stopping the close for.
        out.WriteDWord(kSettingsKey, name.c_str(), static_cast<uint32_t>(value));
    }
}

int32_t CZevApp::GetNumberSetting(const char* name, int32_t fallback) const
{
    // The names are compared as text, not as pointers. The fallback is for a name that has no row;
    // a setting that is merely missing from the registry returns what m_Settings holds.
    for (const NumberSetting& row : NumberSettings())
        if (std::string_view(name) == row.name)
            return m_Settings.*row.member;
    return fallback;
}

// Changes the value in memory and in the registry at once, without waiting for the close. A name
// without a row is still written to the registry, but no member changes.
void CZevApp::SetNumberSetting(const char* name, int32_t value)
{
    for (const NumberSetting& row : NumberSettings())
        if (std::string_view(name) == row.name)
            m_Settings.*row.member = value;
    CRegistry out(platform::HKEY_CURRENT_USER);
    out.WriteDWord(kSettingsKey, name, static_cast<uint32_t>(value));
}

void CZevApp::SetTextSetting(const char* name, const std::string& value)
{
// The macro's parameter is called valueName because one called "name" would also replace the
// function's own argument in the comparison. The expansion is a run of separate tests, one for
// each text setting.
#define PELLWICK_SET_STRING(member, valueName, fallback) \
    if (std::string_view(name) == valueName)           \
        m_Settings.member = value;
    PELLWICK_APP_STRINGS(PELLWICK_SET_STRING)
#undef PELLWICK_SET_STRING
    CRegistry out(platform::HKEY_CURRENT_USER);
    out.WriteString(kSettingsKey, name, value.c_str());
}

void CZevApp::StoreEditorLists() const
{
    // Read back at the next start. A multi-string ends at an empty entry, so
    // an editor without a name or a program ends each list there.
    const auto store = [](const auto& editors, const char* namesValue, const char* locationsValue) {
        std::vector<std::string> names, locations;
        for (const auto& editor : editors) {
            // Both texts are tested before either is added, so the two lists have equal length and
            // ReadSettings pairs them correctly. With a nameless editor in second place, only the
            // first is stored.
            if (editor->m_Name.empty() || editor->m_Path.empty())
                break;
            names.push_back(editor->m_Name);
            locations.push_back(editor->m_Path);
        }
        CRegistry out(platform::HKEY_CURRENT_USER);
        out.WriteMultiString(kSettingsKey, namesValue, names);
        out.WriteMultiString(kSettingsKey, locationsValue, locations);
    };
    store(m_AudioEditors, "AudEditors", "AudEditorLocs");
    store(m_ImageEditors, "ImgEditors", "ImgEditorLocs");
}

void CZevApp::ReadIniSwitches()
{
    // The profile functions take the file system's path, not the stored one.
    const std::filesystem::path file = platform::MapPath(m_ProgramFolder + "\\" + kIniFileName);
    std::error_code error;
    // Without the file, the switches and the document keep the values they have.
    if (!std::filesystem::is_regular_file(file, error))
        return;
    CIni ini(file.c_str());
// The last argument is the default, so a switch that the file doesn't mention is set to 0, even if
// it was on before the call.
#define PELLWICK_READ_SWITCH(name) m_Settings.name = ini.GetInt("Settings", #name, 0);
    PELLWICK_INI_SWITCHES(PELLWICK_READ_SWITCH)
#undef PELLWICK_READ_SWITCH
    if (m_pDocument) {
        // The copy goes to the document open at this moment; one opened later gets nothing from
        // this call.
        m_pDocument->m_Settings.m_bMakeAsciiZev = m_Settings.MakeAsciiZev;
        m_pDocument->m_Settings.m_bReloadStylesOnExport = m_Settings.LoadStylesOnExport;
        m_pDocument->m_Settings.m_bReloadAS3SkinsOnExport = m_Settings.LoadAS3SkinsOnExport;
    }
}

void CZevApp::ApplyLibraryPathDefaults()
{
    AppSettings& s = m_Settings;
    // After a change of version the stored folders are dropped, and the fill below builds them
    // from the present program folder. Folders the user chose last only while the version stays
    // the same.
    if (s.LastVersion != m_CurrentVersion) {
        s.ClipArtPath.clear();
        s.TextEffectsPath.clear();
        s.ButtonPath.clear();
        s.AnimatedArtPath.clear();
        s.WebInterfacesPath.clear();
    }
    const auto fill = [&](std::string& path, unsigned id) {
        if (path.empty())
            path = m_ProgramFolder + "\\" + platform::LoadString(id);
    };
    fill(s.ClipArtPath, IDS_FOLDER_CLIP_ART);
    fill(s.TextEffectsPath, IDS_FOLDER_TEXT_EFFECTS);
    fill(s.ButtonPath, IDS_FOLDER_BUTTONS);
    fill(s.AnimatedArtPath, IDS_FOLDER_ANIMATED_CLIP_ART);
    fill(s.WebInterfacesPath, IDS_FOLDER_WEB_INTERFACES);
    // This path is not cleared on a change of version. A stored one loses each question mark:
    // "C:\a?b" becomes "C:\ab".
    if (s.InsertMoviePath.empty())
        s.InsertMoviePath = m_WorkingFolder;
    else
        std::erase(s.InsertMoviePath, '?');
}
