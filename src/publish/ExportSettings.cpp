/*
 * Carries the publish settings of a document to the export dialogs and back. ReadExportSettings
 * copies them into an ExportSettings, and ReadMeasuredExportSettings does so after a trial export
 * that also yields a minimum player version. CExportSettingsDlg works on its own copy of that
 * struct; its two pages write each change straight into it, and the document receives the result
 * through ApplyExportSettings, which also converts the scripts when the version moved. The
 * controls for the HTML part are shared by a page and a separate dialog, whose values
 * StoreHtmlSettings saves. Many choices travel as list indexes, so the order of the list entries
 * and of the tables must stay in step.
 */
#include "publish/ExportSettings.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "common/Registry.h"
#include "document/ZevDoc.h"
#include "export/swf/SwfMovieExport.h"
#include "publish/HelpTip.h"
#include "publish/ScriptVersion.h"
#include "publish/SwfExportDriver.h"
#include "exportsettings.h"
#include "platform/Messages.h"
#include "ui/UiHost.h"
#include "ui/ButtonGlyphs.h"
#include "ui/dialogs/SmallDialogs.h"

namespace publish {

namespace {

// Indexed by the entry of the version list, so the order must match the strings added in
// CSwfSettingsPage::OnInitDialog. Entry 0 holds -1, the automatic choice; entry 7 holds 16.
constexpr int kVersions[] = {-1, 5, 6, 7, 8, 9, 10, 16};
// The place of 8 in kVersions; it has to move with the table.
constexpr int kVersion8Index = 4;
constexpr int kStyleBasic = 33095, kStyleWizards = 779, kStyleAdvanced = 33096, kStyleBones = 773;
// "Context Help\swfsettingsbasic.htm" and "Context Help\swfsettings.htm".
constexpr int kBasicSettingsHelp = 4490, kSettingsHelp = 4476;
// "Context Help\htmlsettingsbasic.htm" and "Context Help\htmlsettings.htm".
constexpr int kBasicHtmlHelp = 6132, kHtmlHelp = 4475;

// The boxes of the options that need version 6, and those hidden from the
// simpler styles.
constexpr int kVersion6Boxes[] = {IDC_ES_VERSION6_GROUP, IDC_ES_VAR_NAMES, IDC_ES_COMPONENTS6, IDC_ES_COMPONENTS8,
                                  IDC_ES_COMPRESS, IDC_ES_COMPONENT_OPTIONS};
// IDC_ES_COMPRESS is absent here although it is one of the version 6 boxes, so the simpler styles
// still show it.
constexpr int kAdvancedBoxes[] = {IDC_ES_VAR_NAMES, IDC_ES_COMPONENTS6, IDC_ES_COMPONENTS8,
                                  IDC_ES_COMPONENT_OPTIONS, IDC_ES_IMAGE_OPTIONS, IDC_ES_VERSION_OPTIONS};
// The FlashVars and embedding parts of the HTML settings, shown in the
// advanced styles only.
constexpr int kHtmlAdvancedParts[] = {IDC_ES_FLASHVARS, IDC_ES_FLASHVARS_GROUP, IDC_ES_FLASHVARS_LABEL,
                                      IDC_ES_FLASHVARS_EXAMPLE, IDC_ES_EMBED_GROUP, IDC_ES_EMBED};

// Styles outside the four constants are not simple, yet InitHtmlControls does not count them as
// advanced either: they get the full SWF page but not the advanced HTML parts.
bool SimpleStyle(int style) { return style == kStyleBasic || style == kStyleWizards; }

// The style starts at 0, which equals none of the style constants above.
int StoredInterfaceStyle()
{
    std::uint32_t style = 0;
    CRegistry().ReadDWord("Software\\Pellwick", "nSkillLevel", style);
    return static_cast<int>(style);
}

// Hiding a control leaves it enabled, so both states are switched together and a control out of
// sight cannot take input. An id the dialog does not have is ignored.
void ShowAndEnable(ui::CWnd& dialog, int id, bool on)
{
    if (ui::CWnd* box = dialog.GetDlgItem(id)) {
        box->EnableWindow(on);
        box->ShowWindow(on ? platform::SW_SHOW : platform::SW_HIDE);
    }
}

// A control that is missing from the dialog counts as not ticked.
bool Checked(const ui::CWnd& dialog, int id)
{
    const ui::CWnd* box = dialog.GetDlgItem(id);
    return box && box->SendMessage(platform::BM_GETCHECK) != 0;
}

// BM_SETCHECK raises no BN_CLICKED, so click handlers can call this without being entered again.
void SetChecked(ui::CWnd& dialog, int id, bool on)
{
    if (ui::CWnd* box = dialog.GetDlgItem(id))
        box->SendMessage(platform::BM_SETCHECK, on ? 1 : 0);
}

// The result is -1 both for a missing box and for a box with nothing selected (CB_ERR). Callers
// that need a valid index raise it to 0.
int Selection(const ui::CWnd& dialog, int id)
{
    const ui::CWnd* list = dialog.GetDlgItem(id);
    return list ? static_cast<int>(list->SendMessage(platform::CB_GETCURSEL)) : -1;
}

// The title, or the description when the title is empty.
std::string MetaDataSummary(const ExportSettings& s) { return s.title.empty() ? s.description : s.title; }

int IndexIn(const int* first, const int* last, int value, int fallback)
{
    const int* found = std::find(first, last, value);
    return found == last ? fallback : static_cast<int>(found - first);
}

// The list is emptied first, so filling it a second time does not double the entries. A null box
// is accepted, which lets callers pass the result of GetDlgItem unchecked.
void AddStrings(ui::CWnd* combo, std::initializer_list<const char*> texts)
{
    if (!combo)
        return;
    combo->SendMessage(platform::CB_RESETCONTENT);
    for (const char* text : texts)
        combo->SendMessage(platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text));
}

}  // namespace

// The probes are asked from the highest version down and the first that says yes decides: a movie
// that needs both 8 and 6 gives 8. When none does the answer is 5. The reason is cleared
// beforehand so that text from an earlier check cannot be taken for this one's.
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

// Reads the leading number and ignores what follows it, then holds it to 0 to 100: " 85%" gives
// 85, "250" gives 100, "-3" gives 0. Text without a number, the empty text included, gives 0.
int ParseJpegQuality(const std::string& text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are stepped over
    // here.
    while (first < last && (*first == ' ' || *first == '\t'))
        ++first;
    if (first < last && *first == '+')
        ++first;
    long long value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (end == first)
        return 0;
    // On overflow from_chars leaves the value unchanged at 0, so the sign alone tells which end of
    // the range was passed.
    if (ec == std::errc::result_out_of_range)
        return first < last && *first == '-' ? 0 : 100;
    return static_cast<int>(std::clamp<long long>(value, 0, 100));
}

// An index outside the table, such as the -1 of an empty selection, gives -1 and so means
// automatic.
int VersionOfIndex(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kVersions)) ? kVersions[index] : -1;
}

// A version that is not in the table falls back to entry 0. That includes -2, which therefore
// looks the same as -1 here; ExportSettings::documentVersion keeps the difference.
int IndexOfVersion(int version)
{
    return IndexIn(std::begin(kVersions), std::end(kVersions), version, 0);
}

// Values kept as list entries are converted on the way: 2 to 5 WAV bits become entries 0 to 3, so
// 4 bits is entry 2, and a value outside that range goes to the nearest entry. ApplyExportSettings
// does the reverse and has to be changed together with this. The minimum version and its reason
// are not filled in here.
ExportSettings ReadExportSettings(const CZevDoc& doc)
{
    ExportSettings s;
    s.jpegQuality = std::to_string(doc.m_JpegQuality);
    s.skinQuality = doc.m_AdvancedJpegQuality;
    s.wavBitsIndex = std::clamp(doc.m_WavBits - 2, 0, 3);
    s.versionIndex = IndexOfVersion(doc.m_SwfVersion);
    s.documentVersion = doc.m_SwfVersion;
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
    s.interfaceStyle = StoredInterfaceStyle();
    return s;
}

// Runs a trial export before the version probes are asked, and adds their answer and its reason to
// the settings. The document is not const because its JPEG quality is changed for the duration of
// the export.
ExportSettings ReadMeasuredExportSettings(CZevDoc& doc, const SwfExportOptions& options)
{
    // Measured as a quick export would write it: images at quality 50.
    const int quality = doc.m_JpegQuality;
    doc.m_JpegQuality = 50;
    ExportSwf(doc, {}, 1, 0, options);
    // Put back before the settings are read; otherwise the dialog would show 50 instead of the
    // document's own quality.
    doc.m_JpegQuality = quality;
    ExportSettings settings = ReadExportSettings(doc);
    settings.minimumVersion = SuggestedMinimumVersion(doc);
    // Read after SuggestedMinimumVersion, which clears the reason at its start.
    settings.minimumReason = doc.m_VersionCheckReason;
    return settings;
}

// Entries 2 to 7 are the fixed versions 6 to 16. Entry 0 follows the minimum version, so automatic
// with a minimum of 5 is false and with 7 is true. Entry 1 (version 5) and an empty selection (-1)
// are false.
bool ExportsForVersion6(const ExportSettings& s)
{
    if (s.versionIndex >= 2 && s.versionIndex <= 7)
        return true;
    return s.versionIndex == 0 && ((s.minimumVersion >= 6 && s.minimumVersion <= 10) || s.minimumVersion == 16);
}

// Stores the new version and returns the report of the script conversion, which is empty when
// nothing moved. With keepAutomatic, a document at -2 for which -1 is chosen stays at -2 and its
// scripts are not touched; without it the same choice is a move from -2 to -1 and converts them.
std::string ChangeExportVersion(CZevDoc& doc, int chosen, bool* changed, bool keepAutomatic)
{
    const int old = doc.m_SwfVersion;
    // Automatic stays as the document had it, whichever automatic it was.
    const bool moved = !(keepAutomatic && chosen == -1 && old < 0) && chosen != old;
    if (changed)
        *changed = moved;
    if (!moved)
        return {};
    doc.m_SwfVersion = chosen;
    return ConvertScriptsForVersionChange(doc, old, chosen);
}

// Returns whether the export version moved, not whether some setting differs; the document is
// marked as modified in either case. The report of the script conversion goes to `removedCode`
// when the caller passes one and is dropped otherwise.
bool ApplyExportSettings(CZevDoc& doc, const ExportSettings& s, std::string* removedCode)
{
    // The text is turned into a number only here, so typed text without digits is stored as
    // quality 0.
    doc.m_JpegQuality = ParseJpegQuality(s.jpegQuality);
    doc.m_AdvancedJpegQuality = s.skinQuality;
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

// ---- the HTML settings

void CHtmlSettingsFields::WireHtmlControls()
{
    ui::CDialog& d = m_Dialog;
    // The handler is bound to the field itself, so this object has to outlive the dialog's
    // notifications. OnHtmlChanged follows each assignment, which is how a page passes its fields
    // on to the window.
    const auto flag = [this](int id, int& member) {
        m_Dialog.OnNotifyCode(id, platform::BN_CLICKED, [this, id, &member] {
            member = Checked(m_Dialog, id) ? 1 : 0;
            OnHtmlChanged();
        });
    };
    flag(IDC_ES_LOOP, m_bLoop);
    flag(IDC_ES_TRANSPARENT, m_bTransparent);
    flag(IDC_ES_FULL_SCREEN, m_bAllowFullScreen);
    flag(IDC_ES_VIEWPORT, m_bViewportMeta);
    d.OnNotifyCode(IDC_ES_FLASHVARS, platform::EN_CHANGE, [this] {
        m_sFlashVars = m_Dialog.GetDlgItemText(IDC_ES_FLASHVARS);
        OnHtmlChanged();
    });
    d.OnNotifyCode(IDC_ES_SWF_FOLDER, platform::EN_CHANGE, [this] {
        m_sSubfolder = m_Dialog.GetDlgItemText(IDC_ES_SWF_FOLDER);
        OnHtmlChanged();
    });
    d.OnNotifyCode(IDC_ES_SAME_FOLDER, platform::BN_CLICKED, [this] {
        // Both buttons are set in code, so exactly one of the pair is ticked after a click.
        SetChecked(m_Dialog, IDC_ES_SAME_FOLDER, true);
        SetChecked(m_Dialog, IDC_ES_IN_SUBFOLDER, false);
        // Set before the edit is emptied: the edit's change handler also calls OnHtmlChanged, and
        // with choice 0 the page stores an empty folder whatever the text is.
        m_nSubfolderChoice = 0;
        m_sSubfolder.clear();
        m_Dialog.SetDlgItemText(IDC_ES_SWF_FOLDER, {});
        m_sSubfolder.clear();  // the edit's change notice read it back
        if (ui::CWnd* edit = m_Dialog.GetDlgItem(IDC_ES_SWF_FOLDER))
            edit->EnableWindow(false);
        OnHtmlChanged();
    });
    d.OnNotifyCode(IDC_ES_IN_SUBFOLDER, platform::BN_CLICKED, [this] {
        SetChecked(m_Dialog, IDC_ES_SAME_FOLDER, false);
        SetChecked(m_Dialog, IDC_ES_IN_SUBFOLDER, true);
        m_nSubfolderChoice = 1;
        // Takes over what the edit holds. If it is left empty, the stored folder is empty too, and
        // the next opening shows the same-folder choice again.
        m_sSubfolder = m_Dialog.GetDlgItemText(IDC_ES_SWF_FOLDER);
        if (ui::CWnd* edit = m_Dialog.GetDlgItem(IDC_ES_SWF_FOLDER))
            edit->EnableWindow(true);
        OnHtmlChanged();
    });
    d.OnNotifyCode(IDC_ES_EMBED, platform::CBN_SELCHANGE, [this] {
        // An empty selection (-1) is stored as 0, the SWFObject script.
        m_nEmbedScript = std::max(0, Selection(m_Dialog, IDC_ES_EMBED));
        OnHtmlChanged();
    });
    d.OnCommandId(IDC_ES_HELP, [this] {
        ui::UiHost().ShowContextHelp(SimpleStyle(m_InterfaceStyle) ? kBasicHtmlHelp : kHtmlHelp);
    });
}

// The two folder buttons take no part in the exchange: InitHtmlControls sets them from
// m_nSubfolderChoice and their click handlers keep that field up to date.
void CHtmlSettingsFields::ExchangeHtml(ui::CDataExchange* dx)
{
    ui::DDX_Check(dx, IDC_ES_LOOP, m_bLoop);
    ui::DDX_Check(dx, IDC_ES_TRANSPARENT, m_bTransparent);
    ui::DDX_Text(dx, IDC_ES_FLASHVARS, m_sFlashVars);
    ui::DDX_Text(dx, IDC_ES_SWF_FOLDER, m_sSubfolder);
    ui::DDX_CBIndex(dx, IDC_ES_EMBED, m_nEmbedScript);
    ui::DDX_Check(dx, IDC_ES_FULL_SCREEN, m_bAllowFullScreen);
    ui::DDX_Check(dx, IDC_ES_VIEWPORT, m_bViewportMeta);
}

// Call it once the window and its controls exist, after the base class's OnInitDialog. It sets
// what ExchangeHtml does not cover: the visibility of the advanced parts, the folder buttons and
// whether the folder can be edited.
void CHtmlSettingsFields::InitHtmlControls(int interfaceStyle)
{
    m_InterfaceStyle = interfaceStyle;
    ui::PutGlyphOnButton(platform::GetDlgItem(m_Dialog.m_hWnd, IDC_ES_HELP), ui::Glyph::Help);
    const bool advanced = interfaceStyle == kStyleAdvanced || interfaceStyle == kStyleBones;
    for (int id : kHtmlAdvancedParts)
        ShowAndEnable(m_Dialog, id, advanced);
    SetChecked(m_Dialog, IDC_ES_SAME_FOLDER, m_nSubfolderChoice == 0);
    SetChecked(m_Dialog, IDC_ES_IN_SUBFOLDER, m_nSubfolderChoice == 1);
    if (ui::CWnd* edit = m_Dialog.GetDlgItem(IDC_ES_SWF_FOLDER))
        edit->EnableWindow(m_nSubfolderChoice == 1);
}

CHtmlSettingsDlg::CHtmlSettingsDlg(int loop, int transparent, int fullScreen, int viewport, std::string flashVars,
                                   std::string subfolder, int embedIndex, ui::CWnd* parent)
    : CDialog(IDD_HTML_SETTINGS, parent), CHtmlSettingsFields(static_cast<ui::CDialog&>(*this))
{
    m_bLoop = loop;
    m_bTransparent = transparent;
    m_bAllowFullScreen = fullScreen;
    m_bViewportMeta = viewport;
    m_sFlashVars = std::move(flashVars);
    m_sSubfolder = std::move(subfolder);
    // The choice is not stored on its own: a folder name that is not empty means the sub-folder
    // button.
    m_nSubfolderChoice = m_sSubfolder.empty() ? 0 : 1;
    m_nEmbedScript = embedIndex ? 1 : 0;
    WireHtmlControls();
}

bool CHtmlSettingsDlg::OnInitDialog()
{
    // Filled before the base call, whose data exchange selects an entry by index and would find
    // none in an empty list.
    AddStrings(GetDlgItem(IDC_ES_EMBED), {"swfobject.js", "AC_RunActiveContent.js"});
    CDialog::OnInitDialog();
    InitHtmlControls(StoredInterfaceStyle());
    AttachHelpTip(m_HelpTip, *this);
    return true;
}

bool CHtmlSettingsDlg::PreTranslateMessage(platform::MSG* msg)
{
    m_HelpTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CHtmlSettingsDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExchangeHtml(dx);
}

// The choice decides over the text: with the same-folder button the stored folder is empty even if
// the field still holds a name. The export version and scripts are not touched.
void StoreHtmlSettings(CZevDoc& doc, const CHtmlSettingsFields& h)
{
    doc.m_Loop = h.m_bLoop;
    doc.m_TransparentBackground = h.m_bTransparent;
    doc.m_AllowFullScreen = h.m_bAllowFullScreen;
    doc.m_MetaViewport = h.m_bViewportMeta;
    doc.m_FlashVars = h.m_sFlashVars;
    doc.m_SwfSubfolder = h.m_nSubfolderChoice ? h.m_sSubfolder : std::string();
    doc.m_EmbedScript = h.m_nEmbedScript;
    doc.SetModifiedFlag(1);
}

// Starts from the window's settings as they are when the page is created, so changes made earlier
// on the SWF page are already in them.
CHtmlSettingsPage::CHtmlSettingsPage(CExportSettingsDlg* owner)
    : TStackedPage(IDD_HTML_SETTINGS_PAGE), CHtmlSettingsFields(static_cast<ui::CDialog&>(*this)), m_pOwner(owner)
{
    const ExportSettings& s = owner->m_Settings;
    m_bLoop = s.loop;
    m_bTransparent = s.transparent;
    m_bAllowFullScreen = s.allowFullScreen;
    m_bViewportMeta = s.mobileViewport;
    m_nEmbedScript = s.embedIndex;
    m_sFlashVars = s.flashVars;
    m_sSubfolder = s.swfFolder;
    m_nSubfolderChoice = m_sSubfolder.empty() ? 0 : 1;
    WireHtmlControls();
}

bool CHtmlSettingsPage::OnInitDialog()
{
    AddStrings(GetDlgItem(IDC_ES_EMBED), {"swfobject.js", "AC_RunActiveContent.js"});
    TStackedPage::OnInitDialog();
    InitHtmlControls(m_pOwner->m_Settings.interfaceStyle);
    return true;
}

void CHtmlSettingsPage::DoDataExchange(ui::CDataExchange* dx)
{
    TStackedPage::DoDataExchange(dx);
    ExchangeHtml(dx);
}

// Copies all the fields back after any one change, so the window's settings are current without a
// data exchange when the dialog closes.
void CHtmlSettingsPage::OnHtmlChanged()
{
    ExportSettings& s = m_pOwner->m_Settings;
    s.loop = m_bLoop;
    s.transparent = m_bTransparent;
    s.allowFullScreen = m_bAllowFullScreen;
    s.mobileViewport = m_bViewportMeta;
    s.embedIndex = m_nEmbedScript;
    s.flashVars = m_sFlashVars;
    s.swfFolder = m_nSubfolderChoice ? m_sSubfolder : std::string();
}

// ---- the small dialogs behind the SWF page's buttons

CMetaData::CMetaData(std::string title, std::string description, ui::CWnd* parent)
    : CDialog(IDD_META_DATA, parent), m_Title(std::move(title)), m_Description(std::move(description))
{
}

void CMetaData::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_ES_TITLE, m_Title);
    ui::DDX_Text(dx, IDC_ES_DESCRIPTION, m_Description);
}

// Turns the quality into one of the four list entries: 90 gives (90 - 80) / 5 = 2. Values between
// entries go down, 87 to the entry "85", and values outside the list go to its first or last
// entry.
CJpeg32BitImages::CJpeg32BitImages(int jpegFlag, int skinQuality, ui::CWnd* parent)
    : CDialog(IDD_IMAGE_COMPRESSION, parent), m_nCompression(jpegFlag ? 1 : 0),
      m_nQualityIndex(std::clamp((skinQuality - 80) / 5, 0, 3))
{
}

bool CJpeg32BitImages::OnInitDialog()
{
    AddStrings(GetDlgItem(IDC_ES_ALPHA), {"zlib", "jpeg"});
    AddStrings(GetDlgItem(IDC_ES_SKIN_QUALITY), {"80", "85", "90", "95"});
    return CDialog::OnInitDialog();
}

void CJpeg32BitImages::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_CBIndex(dx, IDC_ES_SKIN_QUALITY, m_nQualityIndex);
    ui::DDX_CBIndex(dx, IDC_ES_ALPHA, m_nCompression);
}

CVersionOptions::CVersionOptions(int htmlTextNeeds8, ui::CWnd* parent)
    : CDialog(IDD_VERSION_OPTIONS, parent), m_bHtmlTextNeeds8(htmlTextNeeds8)
{
}

void CVersionOptions::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Check(dx, IDC_ES_HTML_TEXT8, m_bHtmlTextNeeds8);
}

// ---- the SWF page

CSwfSettingsPage::CSwfSettingsPage(CExportSettingsDlg* owner)
    : TStackedPage(IDD_SWF_SETTINGS_PAGE), m_pOwner(owner),
      m_MinimumText(std::to_string(owner->m_Settings.minimumVersion)),
      m_MetaDataText(MetaDataSummary(owner->m_Settings))
{
    OnNotifyCode(IDC_ES_JPEG_QUALITY, platform::CBN_EDITCHANGE, [this] { OnJpegTyped(); });
    OnNotifyCode(IDC_ES_JPEG_QUALITY, platform::CBN_SELCHANGE, [this] {
        // The entry chosen, which the box's edit may not show yet.
        const int chosen = Selection(*this, IDC_ES_JPEG_QUALITY);
        if (ui::CWnd* box = GetDlgItem(IDC_ES_JPEG_QUALITY); box && chosen >= 0)
            box->SendMessage(platform::CB_GETLBTEXT, static_cast<platform::WPARAM>(chosen),
                             reinterpret_cast<platform::LPARAM>(&Settings().jpegQuality));
    });
    OnNotifyCode(IDC_ES_WAV_BITS, platform::CBN_SELCHANGE, [this] {
        Settings().wavBitsIndex = std::max(0, Selection(*this, IDC_ES_WAV_BITS));
    });
    OnNotifyCode(IDC_ES_PLACEMENT, platform::CBN_SELCHANGE, [this] {
        Settings().placementIndex = std::max(0, Selection(*this, IDC_ES_PLACEMENT));
    });
    OnNotifyCode(IDC_ES_SECURITY, platform::CBN_SELCHANGE, [this] {
        Settings().localSecurityIndex = std::max(0, Selection(*this, IDC_ES_SECURITY));
    });
    OnNotifyCode(IDC_ES_VERSION, platform::CBN_SELCHANGE, [this] { OnVersionChange(); });
    // A pointer to member is kept instead of a field's address, so each click reaches the field
    // through Settings() in the owner window.
    const auto flag = [this](int id, int ExportSettings::*member) {
        OnNotifyCode(id, platform::BN_CLICKED, [this, id, member] { Settings().*member = Checked(*this, id) ? 1 : 0; });
    };
    flag(IDC_ES_VAR_NAMES, &ExportSettings::varNameIsObjectName);
    flag(IDC_ES_COMPONENTS6, &ExportSettings::components6);
    flag(IDC_ES_COMPRESS, &ExportSettings::compress);
    OnNotifyCode(IDC_ES_COMPONENTS8, platform::BN_CLICKED, [this] { OnComponents8(); });
    OnCommandId(IDC_ES_REASON, [this] {
        const std::string& reason = Settings().minimumReason;
        platform::AfxMessageBox(reason.empty() ? "Nothing in the movie needs more than version " + m_MinimumText + "."
                                               : reason,
                                platform::MB_OK | platform::MB_ICONINFORMATION);
    });
    OnCommandId(IDC_ES_COMPONENT_OPTIONS, [this] {
        CFlash8ComponentMoreDlg more(Settings().transitionsImage, this);
        if (more.DoModal() == platform::IDOK)
            Settings().transitionsImage = more.m_bExportTransitionsImage;
    });
    OnCommandId(IDC_ES_IMAGE_OPTIONS, [this] { OnImageOptions(); });
    OnCommandId(IDC_ES_VERSION_OPTIONS, [this] { OnVersionOptions(); });
    OnCommandId(IDC_ES_EDIT_META_DATA, [this] { OnMetaData(); });
    OnCommandId(IDC_ES_HELP, [this] {
        ui::UiHost().ShowContextHelp(OptionsHidden() ? kBasicSettingsHelp : kSettingsHelp);
    });
}

ExportSettings& CSwfSettingsPage::Settings() { return m_pOwner->m_Settings; }

bool CSwfSettingsPage::OptionsHidden() const { return SimpleStyle(m_pOwner->m_Settings.interfaceStyle); }

// Below version 6 the four options are cleared in the settings as well as on screen. Going back up
// only enables the boxes: after a change from 8 to 5 and back to 8 the ticks stay off.
void CSwfSettingsPage::ApplyVersionRules()
{
    const bool version6 = ExportsForVersion6(Settings());
    if (!version6) {
        ExportSettings& s = Settings();
        s.varNameIsObjectName = s.components6 = s.components8 = s.compress = 0;
        for (int id : {IDC_ES_VAR_NAMES, IDC_ES_COMPONENTS6, IDC_ES_COMPONENTS8, IDC_ES_COMPRESS})
            SetChecked(*this, id, false);
    }
    for (int id : kVersion6Boxes)
        if (ui::CWnd* box = GetDlgItem(id))
            box->EnableWindow(version6);
}

void CSwfSettingsPage::OnJpegTyped()
{
    std::string text = GetDlgItemText(IDC_ES_JPEG_QUALITY);
    // The box keeps what was typed; the setting is held to the highest quality.
    if (ParseJpegQuality(text) > kMaxJpegQuality)
        text = std::to_string(kMaxJpegQuality);
    Settings().jpegQuality = std::move(text);
}

void CSwfSettingsPage::OnVersionChange()
{
    ui::CWnd* list = GetDlgItem(IDC_ES_VERSION);
    if (!list)
        return;
    const int index = static_cast<int>(list->SendMessage(platform::CB_GETCURSEL));
    // Asked while the settings still hold the old index, which is needed to compare and to go back
    // to. On refusal CB_SETCURSEL restores the entry; it raises no CBN_SELCHANGE, so this handler
    // is not entered again.
    if (!ui::UiHost().ConfirmExportVersionChange(Settings().versionIndex, index)) {
        list->SendMessage(platform::CB_SETCURSEL, static_cast<platform::WPARAM>(Settings().versionIndex));
        return;
    }
    Settings().versionIndex = index;
    if (!OptionsHidden())
        ApplyVersionRules();
}

void CSwfSettingsPage::OnComponents8()
{
    ExportSettings& s = Settings();
    s.components8 = Checked(*this, IDC_ES_COMPONENTS8) ? 1 : 0;
    // The version 8/9 components play in version 8 only.
    if (s.components8 && s.versionIndex != kVersion8Index) {
        s.versionIndex = kVersion8Index;
        if (ui::CWnd* list = GetDlgItem(IDC_ES_VERSION))
            list->SendMessage(platform::CB_SETCURSEL, kVersion8Index);
    }
}

void CSwfSettingsPage::OnImageOptions()
{
    ExportSettings& s = Settings();
    CJpeg32BitImages options(s.alphaIndex, s.skinQuality, this);
    if (options.DoModal() != platform::IDOK)
        return;
    s.alphaIndex = options.m_nCompression;
    // The dialog returns a list entry; the clamp keeps an empty selection (-1) from indexing
    // before the table.
    s.skinQuality = kSkinQualities[std::clamp(options.m_nQualityIndex, 0, 3)];
}

void CSwfSettingsPage::OnVersionOptions()
{
    CVersionOptions options(Settings().htmlTextNeeds8, this);
    if (options.DoModal() == platform::IDOK)
        Settings().htmlTextNeeds8 = options.m_bHtmlTextNeeds8;
}

// The dialog edits copies, so cancelling leaves the title and description as they were.
void CSwfSettingsPage::OnMetaData()
{
    ExportSettings& s = Settings();
    CMetaData dialog(s.title, s.description, this);
    if (dialog.DoModal() != platform::IDOK)
        return;
    s.title = dialog.m_Title;
    s.description = dialog.m_Description;
    ShowMetaData();
}

void CSwfSettingsPage::ShowMetaData()
{
    m_MetaDataText = MetaDataSummary(Settings());
    SetDlgItemText(IDC_ES_META_DATA, m_MetaDataText);
}

bool CSwfSettingsPage::OnInitDialog()
{
    // The lists are filled before the exchange selects their entries.
    ui::CWnd* quality = GetDlgItem(IDC_ES_JPEG_QUALITY);
    if (quality)
        for (int q = 20; q <= 95; q += 5)
            quality->SendMessage(platform::CB_ADDSTRING, 0,
                                 reinterpret_cast<platform::LPARAM>(std::to_string(q).c_str()));
    AddStrings(GetDlgItem(IDC_ES_WAV_BITS), {"2 bits", "3 bits", "4 bits", "5 bits"});
    // Eight entries in the order of kVersions; the selected position is used directly as
    // versionIndex.
    AddStrings(GetDlgItem(IDC_ES_VERSION), {"Use above minimum version", "5 - ActionScript 1.0",
                                            "6 - ActionScript 1.0", "7 - ActionScript 1.0", "8 - ActionScript 1.0",
                                            "9 - ActionScript 3.0", "10 - ActionScript 3.0", "16 - ActionScript 3.0"});
    // The first entry corresponds to m_LoadFirst being set, as ReadExportSettings and
    // ApplyExportSettings translate it.
    AddStrings(GetDlgItem(IDC_ES_PLACEMENT),
               {"Export images and sounds at beginning of swf", "Export images and sounds as they are used"});
    AddStrings(GetDlgItem(IDC_ES_SECURITY), {"Access local files only", "Access network only"});
    TStackedPage::OnInitDialog();
    AttachHelpTip(m_HelpTip, *this);
    if (OptionsHidden()) {
        for (int id : kAdvancedBoxes)
            ShowAndEnable(*this, id, false);
    } else {
        ApplyVersionRules();
    }
    return true;
}

bool CSwfSettingsPage::PreTranslateMessage(platform::MSG* msg)
{
    m_HelpTip.RelayEvent(msg);
    return TStackedPage::PreTranslateMessage(msg);
}

// Exchanges directly with the owner's settings, so the page has no copies to merge later. The two
// texts are members of the page because they are derived for display and are not settings.
void CSwfSettingsPage::DoDataExchange(ui::CDataExchange* dx)
{
    TStackedPage::DoDataExchange(dx);
    ExportSettings& s = Settings();
    ui::DDX_Text(dx, IDC_ES_JPEG_QUALITY, s.jpegQuality);
    ui::DDX_CBIndex(dx, IDC_ES_WAV_BITS, s.wavBitsIndex);
    ui::DDX_CBIndex(dx, IDC_ES_PLACEMENT, s.placementIndex);
    ui::DDX_CBIndex(dx, IDC_ES_VERSION, s.versionIndex);
    ui::DDX_CBIndex(dx, IDC_ES_SECURITY, s.localSecurityIndex);
    ui::DDX_Text(dx, IDC_ES_MIN_VERSION, m_MinimumText);
    ui::DDX_Text(dx, IDC_ES_META_DATA, m_MetaDataText);
    ui::DDX_Check(dx, IDC_ES_VAR_NAMES, s.varNameIsObjectName);
    ui::DDX_Check(dx, IDC_ES_COMPONENTS6, s.components6);
    ui::DDX_Check(dx, IDC_ES_COMPONENTS8, s.components8);
    ui::DDX_Check(dx, IDC_ES_COMPRESS, s.compress);
}

// ---- the window

CExportSettingsDlg::CExportSettingsDlg(ExportSettings settings, ui::CWnd* parent)
    : TStackedDialog(IDC_ES_PLACEHOLDER, IDD_EXPORT_SETTINGS, parent), m_Settings(std::move(settings))
{
    ExportSettings& s = m_Settings;
    // A minimum raised by the version check shows as that version, six at least.
    if (s.documentVersion == -2) {
        const int minimum = s.minimumVersion;
        s.versionIndex = minimum <= 6 ? IndexOfVersion(6) : IndexOfVersion(minimum);
        if (VersionOfIndex(s.versionIndex) != std::max(minimum, 6))
            s.versionIndex = -1;
    }
    OnNotifyCode(IDC_ES_PAGES, platform::LBN_SELCHANGE, [this] {
        const int selection = platform::GetListSelection(platform::GetDlgItem(m_hWnd, IDC_ES_PAGES));
        if (selection < 0)
            return;
        m_nSelection = selection;
        // Row 0 is the SWF page and any other row the HTML page, so this depends on the order in
        // which OnInitDialog adds the rows.
        SetPage(selection == 0 ? IDD_SWF_SETTINGS_PAGE : IDD_HTML_SETTINGS_PAGE);
    });
}

// Builds the page for a dialog id and remembers it; an unknown id gives null. The options are
// cleared before the constructor runs, in the simpler styles too, where the page does not call
// ApplyVersionRules when it opens. Automatic is judged by the minimum version: with 5 they are
// cleared, with 7 they stay.
TStackedPage* CExportSettingsDlg::CreatePage(platform::UINT pageId)
{
    switch (pageId) {
    case IDD_SWF_SETTINGS_PAGE: {
        // Below version 6 the version-6 options are off before the page shows.
        const int version = m_Settings.versionIndex == 0 ? m_Settings.minimumVersion
                                                         : VersionOfIndex(m_Settings.versionIndex);
        if (m_Settings.versionIndex < 0 || version < 6) {
            ExportSettings& s = m_Settings;
            s.varNameIsObjectName = s.components6 = s.components8 = s.compress = 0;
        }
        return m_pSwfPage = new CSwfSettingsPage(this);
    }
    case IDD_HTML_SETTINGS_PAGE: return m_pHtmlPage = new CHtmlSettingsPage(this);
    default: return nullptr;
    }
}

bool CExportSettingsDlg::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_ES_PAGES);
    // Each page is added together with its row, which keeps the order of the list and of the pages
    // the same.
    for (const auto& [id, caption] : {std::pair<platform::UINT, const char*>{IDD_SWF_SETTINGS_PAGE, "SWF File (Flash movie)"},
                                      {IDD_HTML_SETTINGS_PAGE, "HTML File"}}) {
        AddPage(id);
        platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(caption));
    }
    SetPage(IDD_SWF_SETTINGS_PAGE);
    platform::SendMessage(list, platform::LB_SETCURSEL, 0, 0);
    // Set by hand because LB_SETCURSEL sends no LBN_SELCHANGE, so the handler that normally
    // records the row does not run.
    m_nSelection = 0;
    return true;
}

void CExportSettingsDlg::DoDataExchange(ui::CDataExchange* dx)
{
    TStackedDialog::DoDataExchange(dx);
    // The pages hold nothing of their own: each change is already here.
}

}  // namespace publish
