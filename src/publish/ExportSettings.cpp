#include "publish/ExportSettings.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "common/Registry.h"
#include "document/ZevDoc.h"
#include "export/swf/SwfMovieExport.h"
#include "publish/ScriptVersion.h"
#include "exportsettings.h"
#include "platform/Messages.h"
#include "ui/UiHost.h"

namespace publish {

namespace {

constexpr int kVersions[] = {-1, 5, 6, 7, 8, 9, 10, 16};
constexpr int kVersion8Index = 4;
constexpr int kStyleBasic = 33095, kStyleWizards = 779;
// "Context Help\swfsettingsbasic.htm" and "Context Help\swfsettings.htm".
constexpr int kBasicSettingsHelp = 4490, kSettingsHelp = 4476;

// The boxes of the options that need version 6, and those hidden from the
// simpler styles.
constexpr int kVersion6Boxes[] = {IDC_ES_VAR_NAMES, IDC_ES_COMPONENTS6, IDC_ES_COMPONENTS8, IDC_ES_COMPRESS,
                                  IDC_ES_TRANSITIONS};
constexpr int kAdvancedBoxes[] = {IDC_ES_VAR_NAMES, IDC_ES_COMPONENTS6, IDC_ES_COMPONENTS8, IDC_ES_TRANSITIONS,
                                  IDC_ES_SKIN_QUALITY, IDC_ES_ALPHA, IDC_ES_HTML_TEXT8};

int IndexIn(const int* first, const int* last, int value, int fallback)
{
    const int* found = std::find(first, last, value);
    return found == last ? fallback : static_cast<int>(found - first);
}

void AddStrings(ui::CWnd* combo, std::initializer_list<const char*> texts)
{
    if (!combo)
        return;
    combo->SendMessage(platform::CB_RESETCONTENT);
    for (const char* text : texts)
        combo->SendMessage(platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text));
}

}  // namespace

int SuggestedMinimumVersion(CZevDoc& doc)
{
    InstallVersionProbes(doc);
    doc.m_VersionCheckReason.clear();
    if (doc.NeedsFlash10())
        return 10;
    if (doc.NeedsFlash9())
        return 9;
    if (doc.NeedsFlash8())
        return 8;
    if (doc.NeedsFlash7())
        return 7;
    if (doc.NeedsFlash6())
        return 6;
    return 5;
}

int ParseJpegQuality(const std::string& text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && (*first == ' ' || *first == '\t'))
        ++first;
    if (first < last && *first == '+')
        ++first;
    long long value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (end == first)
        return 0;
    if (ec == std::errc::result_out_of_range)
        return first < last && *first == '-' ? 0 : 100;
    return static_cast<int>(std::clamp<long long>(value, 0, 100));
}

int VersionOfIndex(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kVersions)) ? kVersions[index] : -1;
}

int IndexOfVersion(int version)
{
    return IndexIn(std::begin(kVersions), std::end(kVersions), version, 0);
}

ExportSettings ReadExportSettings(const CZevDoc& doc)
{
    ExportSettings s;
    s.jpegQuality = std::to_string(doc.m_JpegQuality);
    s.skinQualityIndex = IndexIn(std::begin(kSkinQualities), std::end(kSkinQualities), doc.m_AdvancedJpegQuality, 3);
    s.wavBitsIndex = std::clamp(doc.m_WavBits - 2, 0, 3);
    s.versionIndex = IndexOfVersion(doc.m_SwfVersion);
    s.placementIndex = doc.m_LoadFirst ? 0 : 1;
    s.loop = doc.m_Loop;
    s.varNameIsObjectName = doc.m_VarNameIsObjectName;
    s.components6 = doc.m_IncludeComponents6;
    s.components8 = doc.m_IncludeComponents8;
    s.transitionsImage = doc.m_AdvancedExportFlag;
    s.compress = doc.m_CompressSwf;
    s.localSecurityIndex = std::clamp(doc.m_LocalPlaybackSecurity, 0, 1);
    s.transparent = doc.m_TransparentBackground;
    s.alphaIndex = doc.m_AdvancedQualityFlag ? 1 : 0;
    s.htmlTextNeeds8 = doc.m_AdvancedVersionFlag;
    s.flashVars = doc.m_FlashVars;
    s.title = doc.m_MetadataTitle;
    s.description = doc.m_MetadataDescription;
    s.swfFolder = doc.m_SwfSubfolder;
    s.allowFullScreen = doc.m_AllowFullScreen;
    s.mobileViewport = doc.m_MetaViewport;
    s.embedIndex = doc.m_EmbedScript ? 1 : 0;
    std::uint32_t style = 0;
    CRegistry().ReadDWord("Software\\Pellwick", "nSkillLevel", style);
    s.interfaceStyle = static_cast<int>(style);
    return s;
}

bool ExportsForVersion6(const ExportSettings& s)
{
    if (s.versionIndex >= 2 && s.versionIndex <= 7)
        return true;
    return s.versionIndex == 0 && ((s.minimumVersion >= 6 && s.minimumVersion <= 10) || s.minimumVersion == 16);
}

std::string ChangeExportVersion(CZevDoc& doc, int chosen, bool* changed)
{
    const int old = doc.m_SwfVersion;
    // Automatic stays as the document had it, whichever automatic it was.
    const bool moved = !(chosen == -1 && old < 0) && chosen != old;
    if (changed)
        *changed = moved;
    if (!moved)
        return {};
    doc.m_SwfVersion = chosen;
    return ConvertScriptsForVersionChange(doc, old, chosen);
}

bool ApplyExportSettings(CZevDoc& doc, const ExportSettings& s, std::string* removedCode)
{
    doc.m_JpegQuality = ParseJpegQuality(s.jpegQuality);
    if (s.skinQualityIndex >= 0 && s.skinQualityIndex < static_cast<int>(std::size(kSkinQualities)))
        doc.m_AdvancedJpegQuality = kSkinQualities[s.skinQualityIndex];
    doc.m_WavBits = std::clamp(s.wavBitsIndex, 0, 3) + 2;
    bool changed = false;
    std::string report = ChangeExportVersion(doc, VersionOfIndex(s.versionIndex), &changed);
    if (removedCode)
        *removedCode = std::move(report);
    doc.m_LoadFirst = s.placementIndex == 0 ? 1 : 0;
    doc.m_Loop = s.loop;
    doc.m_VarNameIsObjectName = s.varNameIsObjectName;
    doc.m_IncludeComponents6 = s.components6;
    doc.m_IncludeComponents8 = s.components8;
    doc.m_AdvancedExportFlag = s.transitionsImage;
    doc.m_CompressSwf = s.compress;
    doc.m_LocalPlaybackSecurity = s.localSecurityIndex;
    doc.m_TransparentBackground = s.transparent;
    doc.m_AdvancedQualityFlag = s.alphaIndex;
    doc.m_AdvancedVersionFlag = s.htmlTextNeeds8;
    doc.m_FlashVars = s.flashVars;
    doc.m_MetadataTitle = s.title;
    doc.m_MetadataDescription = s.description;
    doc.m_SwfSubfolder = s.swfFolder;
    doc.m_AllowFullScreen = s.allowFullScreen;
    doc.m_MetaViewport = s.mobileViewport;
    doc.m_EmbedScript = s.embedIndex;
    doc.SetModifiedFlag(1);
    return changed;
}

CExportSettingsDlg::CExportSettingsDlg(ExportSettings settings, ui::CWnd* parent)
    : CDialog(IDD_EXPORT_SETTINGS, parent), m_Settings(std::move(settings)),
      m_MinimumText(std::to_string(m_Settings.minimumVersion)), m_ShownVersionIndex(m_Settings.versionIndex)
{
    OnCommandId(IDC_ES_REASON, [this] {
        const std::string text = m_Settings.minimumReason.empty()
                                     ? "Nothing in the movie needs more than version " + m_MinimumText + "."
                                     : m_Settings.minimumReason;
        platform::AfxMessageBox(text, platform::MB_OK | platform::MB_ICONINFORMATION);
    });
    OnCommandId(IDC_ES_HELP, [this] { ui::UiHost().ShowContextHelp(OptionsHidden() ? kBasicSettingsHelp : kSettingsHelp); });
    OnNotifyCode(IDC_ES_VERSION, platform::CBN_SELCHANGE, [this] { OnVersionChange(); });
    OnNotifyCode(IDC_ES_COMPONENTS8, platform::BN_CLICKED, [this] { OnComponents8(); });
}

bool CExportSettingsDlg::OptionsHidden() const
{
    return m_Settings.interfaceStyle == kStyleBasic || m_Settings.interfaceStyle == kStyleWizards;
}

void CExportSettingsDlg::ApplyVersionRules()
{
    const bool version6 = ExportsForVersion6(m_Settings);
    if (!version6) {
        ExportSettings& s = m_Settings;
        s.varNameIsObjectName = s.components6 = s.components8 = s.compress = 0;
        for (int id : {IDC_ES_VAR_NAMES, IDC_ES_COMPONENTS6, IDC_ES_COMPONENTS8, IDC_ES_COMPRESS})
            if (ui::CWnd* box = GetDlgItem(id))
                box->SendMessage(platform::BM_SETCHECK, 0);
    }
    for (int id : kVersion6Boxes)
        if (ui::CWnd* box = GetDlgItem(id))
            box->EnableWindow(version6);
}

void CExportSettingsDlg::OnVersionChange()
{
    ui::CWnd* list = GetDlgItem(IDC_ES_VERSION);
    if (!list)
        return;
    const int index = static_cast<int>(list->SendMessage(platform::CB_GETCURSEL));
    if (!ui::UiHost().ConfirmExportVersionChange(m_ShownVersionIndex, index)) {
        list->SendMessage(platform::CB_SETCURSEL, static_cast<platform::WPARAM>(m_ShownVersionIndex));
        return;
    }
    m_ShownVersionIndex = m_Settings.versionIndex = index;
    if (!OptionsHidden())
        ApplyVersionRules();
}

void CExportSettingsDlg::OnComponents8()
{
    ui::CWnd* box = GetDlgItem(IDC_ES_COMPONENTS8);
    m_Settings.components8 = box && box->SendMessage(platform::BM_GETCHECK) != 0;
    // The version 8/9 components play in version 8 only.
    if (m_Settings.components8 && m_Settings.versionIndex != kVersion8Index) {
        m_ShownVersionIndex = m_Settings.versionIndex = kVersion8Index;
        if (ui::CWnd* list = GetDlgItem(IDC_ES_VERSION))
            list->SendMessage(platform::CB_SETCURSEL, kVersion8Index);
    }
}

bool CExportSettingsDlg::OnInitDialog()
{
    // The lists are filled before the exchange selects their entries.
    AddStrings(GetDlgItem(IDC_ES_SKIN_QUALITY), {"80", "85", "90", "95"});
    AddStrings(GetDlgItem(IDC_ES_WAV_BITS), {"2 bits", "3 bits", "4 bits", "5 bits"});
    AddStrings(GetDlgItem(IDC_ES_VERSION), {"Automatic (minimum required)", "5 - ActionScript 1.0",
                                            "6 - ActionScript 1.0", "7 - ActionScript 1.0", "8 - ActionScript 1.0",
                                            "9 - ActionScript 3.0", "10 - ActionScript 3.0", "16 - ActionScript 3.0"});
    AddStrings(GetDlgItem(IDC_ES_PLACEMENT),
               {"Export images and sounds at beginning of swf", "Export images and sounds where first used"});
    AddStrings(GetDlgItem(IDC_ES_SECURITY), {"Local", "Network"});
    AddStrings(GetDlgItem(IDC_ES_ALPHA), {"zlib", "jpeg"});
    AddStrings(GetDlgItem(IDC_ES_EMBED), {"swfobject.js", "AC_RunActiveContent.js"});
    if (!OptionsHidden() && !ExportsForVersion6(m_Settings)) {
        ExportSettings& s = m_Settings;
        s.varNameIsObjectName = s.components6 = s.components8 = s.compress = 0;
    }
    CDialog::OnInitDialog();
    if (OptionsHidden()) {
        for (int id : kAdvancedBoxes)
            if (ui::CWnd* box = GetDlgItem(id)) {
                box->EnableWindow(false);
                box->ShowWindow(platform::SW_HIDE);
            }
    } else {
        ApplyVersionRules();
    }
    return true;
}

void CExportSettingsDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExportSettings& s = m_Settings;
    ui::DDX_Text(dx, IDC_ES_JPEG_QUALITY, s.jpegQuality);
    if (dx->m_bSaveAndValidate && ParseJpegQuality(s.jpegQuality) > kMaxJpegQuality)
        s.jpegQuality = std::to_string(kMaxJpegQuality);
    ui::DDX_CBIndex(dx, IDC_ES_SKIN_QUALITY, s.skinQualityIndex);
    ui::DDX_CBIndex(dx, IDC_ES_WAV_BITS, s.wavBitsIndex);
    ui::DDX_Text(dx, IDC_ES_MIN_VERSION, m_MinimumText);
    ui::DDX_CBIndex(dx, IDC_ES_VERSION, s.versionIndex);
    ui::DDX_CBIndex(dx, IDC_ES_PLACEMENT, s.placementIndex);
    ui::DDX_Check(dx, IDC_ES_LOOP, s.loop);
    ui::DDX_Check(dx, IDC_ES_VAR_NAMES, s.varNameIsObjectName);
    ui::DDX_Check(dx, IDC_ES_COMPONENTS6, s.components6);
    ui::DDX_Check(dx, IDC_ES_COMPONENTS8, s.components8);
    ui::DDX_Check(dx, IDC_ES_TRANSITIONS, s.transitionsImage);
    ui::DDX_Check(dx, IDC_ES_COMPRESS, s.compress);
    ui::DDX_CBIndex(dx, IDC_ES_SECURITY, s.localSecurityIndex);
    ui::DDX_Check(dx, IDC_ES_TRANSPARENT, s.transparent);
    ui::DDX_CBIndex(dx, IDC_ES_ALPHA, s.alphaIndex);
    ui::DDX_Check(dx, IDC_ES_HTML_TEXT8, s.htmlTextNeeds8);
    ui::DDX_Text(dx, IDC_ES_FLASHVARS, s.flashVars);
    ui::DDX_Text(dx, IDC_ES_TITLE, s.title);
    ui::DDX_Text(dx, IDC_ES_DESCRIPTION, s.description);
    ui::DDX_Text(dx, IDC_ES_SWF_FOLDER, s.swfFolder);
    ui::DDX_Check(dx, IDC_ES_FULL_SCREEN, s.allowFullScreen);
    ui::DDX_Check(dx, IDC_ES_VIEWPORT, s.mobileViewport);
    ui::DDX_CBIndex(dx, IDC_ES_EMBED, s.embedIndex);
}

}  // namespace publish
