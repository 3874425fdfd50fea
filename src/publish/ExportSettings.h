// The document's SWF and HTML publishing settings as the export settings
// window edits them, and the window itself.
#pragma once

#include <string>

#include "ui/Wnd.h"
#include "ui/dialogs/StackedDialog.h"

class CZevDoc;
struct SwfExportOptions;

namespace publish {

struct ExportSettings {
    std::string jpegQuality;  // the text typed; a number from 0 to 100
    int skinQuality = 95;  // the document's own number; Advanced... offers 80, 85, 90, 95
    int wavBitsIndex = 2;  // 2 to 5 bits
    int minimumVersion = 5;  // shown, not edited
    std::string minimumReason;  // what needs the minimum version
    int interfaceStyle = 0;  // the user-interface style's command id
    int versionIndex = 0;  // automatic, 5 to 10, 16
    int documentVersion = -1;  // the document's own value (-2: a minimum raised by the check)
    int placementIndex = 0;  // 0: images and sounds at the beginning
    int loop = 0;
    int varNameIsObjectName = 0;
    int components6 = 0;
    int components8 = 0;
    int transitionsImage = 0;
    int compress = 1;
    int localSecurityIndex = 0;  // 0 local, 1 network
    int transparent = 0;
    int alphaIndex = 0;  // 0 zlib, 1 jpeg
    int htmlTextNeeds8 = 1;
    std::string flashVars, title, description, swfFolder;
    int allowFullScreen = 0;
    int mobileViewport = 1;
    int embedIndex = 0;  // 0 swfobject.js, 1 AC_RunActiveContent.js
};

// The skin qualities the window offers.
inline constexpr int kSkinQualities[] = {80, 85, 90, 95};

// The lowest player version the movie's features need (5 to 10); the
// feature that needs it is left in the document's m_VersionCheckReason.
int SuggestedMinimumVersion(CZevDoc& doc);
// The highest JPEG quality the window stores.
inline constexpr int kMaxJpegQuality = 95;
// The quality text as a number: unreadable text is 0, the rest is held to
// 0..100.
int ParseJpegQuality(const std::string& text);
// The player version of a version-list entry, and the entry of a version
// (the "recommended minimum" of older documents shows as automatic).
int VersionOfIndex(int index);
int IndexOfVersion(int version);

// The document's settings with the user-interface style of the settings
// store; the minimum version and its reason are the caller's.
ExportSettings ReadExportSettings(const CZevDoc& doc);
// The same with the minimum version and its reason that a measuring export
// of the document finds, as the window opens on them.
ExportSettings ReadMeasuredExportSettings(CZevDoc& doc, const SwfExportOptions& options);
// The version-6 options (text names, components, compression) apply: the
// chosen version is 6 or later, or automatic with a minimum of 6 or later.
bool ExportsForVersion6(const ExportSettings& settings);
// Sets the document's player version (-1 automatic, 5 to 10): what depends
// on it is rebuilt and the scripts are converted when it crosses between
// ActionScript 1/2 and 3. Answers the report of removed code; `changed` says
// whether the version moved. With `keepAutomatic`, -1 leaves either
// automatic setting (-1, or -2: at least 6) as it was.
std::string ChangeExportVersion(CZevDoc& doc, int chosen, bool* changed = nullptr, bool keepAutomatic = true);

// Stores the window's choices in the document and marks it modified. A
// version change rebuilds what depends on it and converts the scripts when it
// crosses between ActionScript 1/2 and 3, leaving the report of removed code
// in `removedCode`; true when the version moved.
bool ApplyExportSettings(CZevDoc& doc, const ExportSettings& settings, std::string* removedCode = nullptr);

// The page settings of a SWF export's web page, edited on the same controls
// by the modal dialog and by the export settings window's HTML page.
class CHtmlSettingsFields {
public:
    int m_bLoop = 0;
    int m_bTransparent = 0;
    std::string m_sFlashVars;
    int m_nSubfolderChoice = 0;  // 0 beside the page, 1 in m_sSubfolder
    std::string m_sSubfolder;
    int m_nEmbedScript = 0;  // 0 swfobject.js, 1 AC_RunActiveContent.js
    int m_bAllowFullScreen = 0;
    int m_bViewportMeta = 1;

    virtual ~CHtmlSettingsFields() = default;

protected:
    explicit CHtmlSettingsFields(ui::CDialog& dialog) : m_Dialog(dialog) {}
    // Hooks the shared controls' handlers; call from the constructor.
    void WireHtmlControls();
    void ExchangeHtml(ui::CDataExchange* dx);
    // After the exchange: the style's parts and the subfolder's edit.
    void InitHtmlControls(int interfaceStyle);
    // Runs after each change the user makes.
    virtual void OnHtmlChanged() {}

    ui::CDialog& m_Dialog;
    int m_InterfaceStyle = 0;
};

// "Export Options -- HTML Settings": works on copies; after IDOK the members
// hold the edited settings and the caller stores them.
class CHtmlSettingsDlg : public ui::CDialog, public CHtmlSettingsFields {
public:
    CHtmlSettingsDlg(int loop, int transparent, int fullScreen, int viewport, std::string flashVars,
                     std::string subfolder, int embedIndex, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    bool PreTranslateMessage(platform::MSG* msg) override;

    ui::CToolTipCtrl m_HelpTip;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// Stores the web page settings the dialog holds after OK in the document
// and marks it modified.
void StoreHtmlSettings(CZevDoc& doc, const CHtmlSettingsFields& settings);

class CExportSettingsDlg;

// The SWF page of the export settings window: every change goes into the
// window's settings at once.
class CSwfSettingsPage : public TStackedPage {
public:
    explicit CSwfSettingsPage(CExportSettingsDlg* owner);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    ExportSettings& Settings();
    bool OptionsHidden() const;
    // Clears the version-6 options when the version has none, and enables
    // their boxes by it.
    void ApplyVersionRules();
    void OnJpegTyped();
    void OnVersionChange();
    void OnComponents8();
    void OnImageOptions();
    void OnVersionOptions();
    void OnMetaData();
    void ShowMetaData();

    CExportSettingsDlg* m_pOwner;
    std::string m_MinimumText, m_MetaDataText;
    ui::CToolTipCtrl m_HelpTip;
};

// The HTML page of the export settings window.
class CHtmlSettingsPage : public TStackedPage, public CHtmlSettingsFields {
public:
    explicit CHtmlSettingsPage(CExportSettingsDlg* owner);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    void OnHtmlChanged() override;

private:
    CExportSettingsDlg* m_pOwner;
};

// "Meta Data": the title and description the SWF carries.
class CMetaData : public ui::CDialog {
public:
    CMetaData(std::string title, std::string description, ui::CWnd* parent = nullptr);
    std::string m_Title, m_Description;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// "Image Compression Options": 24-bit images with alpha as zlib or JPEG, and
// the media player skins' JPEG quality as a list index (80, 85, 90, 95).
class CJpeg32BitImages : public ui::CDialog {
public:
    CJpeg32BitImages(int jpegFlag, int skinQuality, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    int m_nCompression;
    int m_nQualityIndex;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// "Minimum Version Options".
class CVersionOptions : public ui::CDialog {
public:
    explicit CVersionOptions(int htmlTextNeeds8, ui::CWnd* parent = nullptr);
    int m_bHtmlTextNeeds8;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// The export settings window: a list of its SWF and HTML pages, which write
// into m_Settings as the user edits; OK stores nothing itself, the caller
// applies m_Settings.
class CExportSettingsDlg : public TStackedDialog {
public:
    explicit CExportSettingsDlg(ExportSettings settings, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT, bool) override {}

    ExportSettings m_Settings;
    CSwfSettingsPage* m_pSwfPage = nullptr;
    CHtmlSettingsPage* m_pHtmlPage = nullptr;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    int m_nSelection = 0;
};

}  // namespace publish
