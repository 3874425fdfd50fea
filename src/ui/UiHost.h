// What the dialogs of the foundation need from the application: settings,
// fonts, flags and a few services. The application installs its own host;
// until then the defaults below answer.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/ui/WinTypes.h"

namespace ui {

class CUiHost {
public:
    virtual ~CUiHost() = default;

    // The application's registry key below HKEY_CURRENT_USER.
    virtual std::string ProfileKey() const { return "Software\\Pellwick\\Pellwick"; }
    // Profile integers: REG_DWORD values of the section's key below ProfileKey().
    virtual int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue);
    virtual bool WriteProfileInt(const std::string& section, const std::string& entry, int value);

    // Resolution the tool palette's option pages are laid out at.
    virtual double PaletteDpi() const { return 130.0; }
    // The interface font size (points) of the tool windows' lists and trees.
    virtual int FontSize() const { return 8; }
    // Script editors' font size (points) and weight.
    virtual int ScriptFontSize() const { return 10; }
    virtual int ScriptFontWeight() const { return 400; }
    // Script editors' face and character set; the editor may put another
    // face in the setting when the one named is not fixed-pitch.
    virtual std::string ScriptFontName() const { return m_strScriptFontName; }
    virtual void SetScriptFontName(const std::string& face) { m_strScriptFontName = face; }
    virtual int ScriptCharSet() const { return 0; }
    std::string m_strScriptFontName = "Arial";
    // A pop-up menu built from an XML file, each element labelled by its
    // `attribute`, at a screen point; the label chosen, empty for none.
    virtual std::string ChooseFromXmlMenu(platform::HWND /*owner*/, const std::string& /*file*/,
                                          const std::string& /*attribute*/, int /*x*/, int /*y*/,
                                          platform::UINT /*baseId*/) { return {}; }
    // The script library: the snippet the user filled in and inserted, or
    // empty when cancelled.
    virtual std::string ChooseFromScriptLibrary(platform::HWND /*owner*/) { return {}; }
    // The table of the names scripts reach the document's library items by.
    virtual void ShowLinkNames(platform::HWND /*owner*/) {}
    // The script editor's dialect chose the document's player version (8, 9
    // or 10): the movie's scripts and components follow it.
    virtual void ChangeScriptVersion(platform::HWND /*owner*/, int /*version*/) {}
    // Face of the system's message font.
    virtual std::string MessageFace() const { return "Segoe UI"; }
    // The page windows' "Animation missing?" notice and the user-interface
    // level their help page follows.
    virtual int AnimationMissingNotice() const { return 0; }
    virtual int SkillLevel() const { return 0; }
    // Whether an external editor's end is to be reported; written by the
    // interface thread, read by the waiters.
    std::atomic<int> m_bNotifyEditorEnd{0};
    // Opens the context-help window on a page and returns when it closes.
    virtual void ShowContextHelp(int helpId) { lastHelpId = helpId; }
    int lastHelpId = 0;
    // How the main window draws the stage, for the previews of a key frame:
    // antialiased, outlines only, and the bones colour.
    struct StageLook {
        int antiAlias = 1;
        int wireFrame = 0;
        platform::COLORREF bonesColor = 0x30009F;
    };
    virtual StageLook PreviewLook() const { return {}; }
    // Recolours a bitmap's background (the colour of the given corner) to the button face.
    virtual void BitmapBackgroundToFace(platform::HBITMAP bitmap, int corner);
    // The document's consent to change the export version between two list indexes.
    virtual bool ConfirmExportVersionChange(int previousIndex, int newIndex);
    // A system whose code page has double-byte characters.
    virtual bool IsDoubleByteSystem() const;
    // Runs a tool of the mobile app SDK (the packager, else the launcher)
    // from its argument vector in `folder` and returns once it has ended:
    // true when it succeeded; false after its message when it failed or
    // could not start, or without one while another outside program runs.
    virtual bool RunAirTool(bool packager, const std::vector<std::string>& arguments, const std::string& folder);
    // An outside program the application started still runs.
    virtual bool OutsideProgramRunning() const { return false; }
    // Shows a written page in the program's own web browser window and
    // returns once it closes; false, showing nothing, when the user's
    // choice of browser is the system's.
    virtual bool ShowInOwnBrowser(const std::string& /*page*/) { return false; }
};

CUiHost& UiHost();

class CFont;
// The interface font of the object lists: the message face at the interface
// size, weight 500, for the screen's resolution.
bool CreateListFont(CFont& font);
// Installs a host and returns the previous one; null restores the default.
CUiHost* SetUiHost(CUiHost* host);

}  // namespace ui
