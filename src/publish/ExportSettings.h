// The document's SWF and HTML publishing settings as the export settings
// window edits them, and the window itself.
#pragma once

#include <string>

#include "ui/Wnd.h"

class CZevDoc;

namespace publish {

struct ExportSettings {
    std::string jpegQuality;  // the text typed; a number from 0 to 100
    int skinQualityIndex = 3;  // 80, 85, 90, 95
    int wavBitsIndex = 2;  // 2 to 5 bits
    int minimumVersion = 5;  // shown, not edited
    std::string minimumReason;  // what needs the minimum version
    int interfaceStyle = 0;  // the user-interface style's command id
    int versionIndex = 0;  // automatic, 5 to 10, 16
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
// The version-6 options (text names, components, compression) apply: the
// chosen version is 6 or later, or automatic with a minimum of 6 or later.
bool ExportsForVersion6(const ExportSettings& settings);
// Sets the document's player version (-1 automatic, 5 to 10): what depends
// on it is rebuilt and the scripts are converted when it crosses between
// ActionScript 1/2 and 3. Answers the report of removed code; `changed` says
// whether the version moved.
std::string ChangeExportVersion(CZevDoc& doc, int chosen, bool* changed = nullptr);

// Stores the window's choices in the document and marks it modified. A
// version change rebuilds what depends on it and converts the scripts when it
// crosses between ActionScript 1/2 and 3, leaving the report of removed code
// in `removedCode`; true when the version moved.
bool ApplyExportSettings(CZevDoc& doc, const ExportSettings& settings, std::string* removedCode = nullptr);

// The export settings window (OK stores nothing itself: the caller applies
// m_Settings).
class CExportSettingsDlg : public ui::CDialog {
public:
    explicit CExportSettingsDlg(ExportSettings settings, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;

    ExportSettings m_Settings;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    bool OptionsHidden() const;
    // Clears the version-6 options when the version has none, and enables
    // their boxes by it.
    void ApplyVersionRules();
    void OnVersionChange();
    void OnComponents8();

    std::string m_MinimumText;
    int m_ShownVersionIndex = 0;
};

}  // namespace publish
