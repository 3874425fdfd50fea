// The text and font dialogs of the text tools. "Text and Font" edits a
// static text and its font (face, style buttons, script, size and unit,
// letter spacing) with the text on a page below; with the template
// "Dynamic Text Type" it edits a text field's font. The plain dialog edits a
// short label and its font with a style list. Neither creates a shape: the
// caller reads the choice back after OK.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/font/FontName.h"
#include "platform/fonts/Fonts.h"
#include "ui/Wnd.h"
#include "ui/dialogs/StackedDialog.h"

namespace tools {
struct TextFontRequest;
}

namespace editing {

using FontNameList = std::vector<std::unique_ptr<CFontName>>;

// The label of `charSet` for the first entry shown as `face`: empty when the
// entry lacks the set; left alone when no entry is shown so.
void FindFontByFace(const FontNameList& fonts, const std::string& face, int charSet, std::string& label);
// The label of the keyboard's character set.
void FindFontByName(std::string& label);

// Style codes: the weight, with this bit for italic.
inline constexpr std::uint32_t kItalicStyle = 0x10000000;
// The styles a face has: those installed, then those of the four basic
// requests the face answers exactly. No repeats.
std::vector<std::uint32_t> CollectFaceStyles(const std::string& face);

// What both dialogs share: the face, script and size boxes and the font
// description kept in step with them.
class CTextFontFields {
public:
    CTextFontFields(const FontNameList& fonts, const std::string& text, const std::string& face, int size, int sizeUnit,
                    int letterSpacing, int charSet, platform::LOGFONT& logFont);
    virtual ~CTextFontFields() = default;

    void GetFontResult(std::string& face, int& weight, int& italic, int& size, int& letterSpacing, int& charSet) const;
    void GetText(std::string& text) const { text = m_Text; }
    void GetDisplayFontName(std::string& name) const { name = m_DisplayName; }

    const FontNameList& m_Fonts;
    std::string m_InitialFace;
    // The face the face box opened on: the initial one, or the face drawn
    // in its place when this system lacks it.
    std::string m_OpenedFace;
    std::string m_FaceName;
    std::string m_DisplayName;
    std::string m_Text;
    std::string m_SizeText;
    int m_LetterSpacing;
    int m_SizeUnit;
    platform::LOGFONT* m_pLogFont;
    std::uint8_t m_CharSet;
    int m_FontIndex = 0;
    int m_StyleIndex = 0;
    int m_ScriptIndex = 0;
    std::vector<std::uint32_t> m_Styles;
    ui::CFont m_PreviewFont;
    int m_EntriesFreed = 0;
    // The installed family a face name that is not listed is drawn with;
    // the system's match unless set otherwise.
    std::function<std::string(const std::string&)> m_MatchFace;

protected:
    // `owner` is the dialog whose boxes these are.
    void BindFields(ui::CWnd& owner) { m_pOwner = &owner; }
    // Every entry, and with `deviceFonts` the "_sans", "_serif" and
    // "_typewriter" copies, sorted by name.
    void FillFaceBox(bool deviceFonts);
    // Selects the first entry whose name starts with `prefix` (any case).
    int SelectFace(const std::string& prefix);
    // The initial face, else the family the system draws that name with;
    // -1 when neither is listed.
    int SelectInitialFace();
    const CFontName* SelectedEntry() const;
    // The face and display name of the selected entry ("arial" for none).
    void TakeSelectedFace();
    void FillScriptBox();
    void SelectScript();
    void ApplyScript();
    // The script box's choice; the boxes of a newly chosen face.
    void OnScriptChosen();
    void ScriptsForNewFace();
    void SelectUnit();
    // Size at least 6; the description's height follows the unit.
    int ApplyHeightRule(bool points);
    // The controls read back (or filled): face text, spacing, size.
    void ExchangeFontFields(ui::CDataExchange* dx, bool points);
    // The preview font made again from the description.
    void UpdatePreviewFont(ui::CWnd* edit);
    void FreeEntries();
    // Script and spacing are not offered in the HTML5 styles.
    void HideHtml5Controls();
    // The controls read back and the preview renewed.
    virtual void Refresh() = 0;

    ui::CWnd* m_pOwner = nullptr;
    FontNameList m_OwnEntries;
};

// The text page: one multi-line edit box.
class CRegTextPage : public TStackedPage {
public:
    explicit CRegTextPage(ui::CWnd* parent = nullptr);
    void DoDataExchange(ui::CDataExchange* dx) override;
    std::string m_Text;

protected:
    // The edit keeps Enter for new lines; Escape ends the dialog around it.
    void OnCancel() override;
};

class CAddTextDlg : public TStackedDialog, public CTextFontFields {
public:
    CAddTextDlg(platform::UINT templateId, const FontNameList& fonts, const std::string& text, const std::string& face,
                int weight, int italic, int size, int sizeUnit, int letterSpacing, int charSet,
                platform::LOGFONT& logFont, int dynamicMode, ui::CWnd* parent = nullptr);

    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT pageId, bool shown) override;

    int m_Weight;
    int m_Italic;
    int m_DynamicMode;
    std::uintptr_t m_FocusTimer = 0;
    CRegTextPage* m_pRegPage = nullptr;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(std::uintptr_t id) override;

private:
    void RebuildStyles();
    void SelectStyleFromButtons();
    void ApplyStyle();
    void EnableStyleButtons();
    void OnFaceChanged();
    void Refresh() override;
};

class CAddNonRichTextDlg : public ui::CDialog, public CTextFontFields {
public:
    CAddNonRichTextDlg(platform::UINT templateId, const FontNameList& fonts, const std::string& text,
                       const std::string& face, int weight, int italic, int size, int sizeUnit, int letterSpacing,
                       int charSet, platform::LOGFONT& logFont, ui::CWnd* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void RebuildStyles();
    void ApplyStyleBox();
    void Refresh() override;
};

// Runs the dialog the request's template names and, after OK, writes the
// choice back into the request. False when cancelled.
bool RunTextFontDialog(tools::TextFontRequest& request, ui::CWnd* parent);

}  // namespace editing
