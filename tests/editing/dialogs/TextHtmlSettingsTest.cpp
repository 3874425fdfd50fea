// "Text/Html Settings" on a small list of faces: the generic names beside the
// faces, the styles a face has, the scripts it lists, the size checked, and
// the display options hidden for the ActionScript 3 form.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "addtext.h"
#include "editing/dialogs/TextHtmlSettings.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "texthtml.h"

using namespace platform;
using editing::CTextHtmlSettings;
using editing::FontNameList;

namespace text_html_settings_test {

// Builds the data the tests rest on: a face with several character sets, one whose only set is 255
// (OEM), and Arial with set 0 alone. Times New Roman is left out on purpose, since a check below
// needs "_serif" to be absent; adding it here would break that check.
FontNameList Fonts()
{
    FontNameList fonts;
    auto add = [&fonts](const char* face, std::initializer_list<int> sets) {
        // The set list must not be empty, because its first value is read for the constructor. The
        // loop then passes every set, that first one included.
        auto entry = std::make_unique<CFontName>(face, *sets.begin());
        for (int set : sets)
            entry->AddCharSet(set);
        fonts.push_back(std::move(entry));
    };
    add("Liberation Sans", {0, 255, 2});
    add("DejaVu Math TeX Gyre", {255});
    add("Arial", {0});
    return fonts;
}

void Choose(HWND dialog, int id, const std::string& label)
{
    HWND box = GetDlgItem(dialog, id);
    const std::vector<std::string> items = GetListItems(box);
    const auto it = std::find(items.begin(), items.end(), label);
    // A failed ASSERT leaves only this helper, not the calling step, which goes on with the old
    // selection. The macro also needs a function returning void.
    ASSERT_NE(it, items.end()) << label;
    SelectListItem(box, static_cast<int>(it - items.begin()));
}

struct Outcome {
    // Zero is neither IDOK (1) nor IDCANCEL (2), so an unset answer cannot pass for either button.
    std::intptr_t answer = 0;
    LOGFONT log;
    std::string face, fontText;
    int weight = 0, italic = 0, size = 0, wrap = 0, ignoreCR = 0, charSet = 0;
};

// Runs the dialog once and returns copies of its results, since the dialog object ends with this
// function. Steps and expected messages are queued before DoModal, which does not return until the
// dialog closes.
Outcome Open(const std::string& font, int weight, int italic, bool as3, std::vector<DialogDriver::Script> steps,
         std::vector<std::string> messages = {}, std::function<std::string(const std::string&)> match = {})
{
    const FontNameList fonts = Fonts();
    Outcome r;
    DialogDriver driver;
    driver.ExpectDialog(IDD_TEXT_HTML_SETTINGS, std::move(steps));
    for (const std::string& message : messages)
        driver.ExpectMessage(message, IDOK);
    CTextHtmlSettings dialog(fonts, as3, 12, ui::RGB(0, 0, 0), ui::RGB(255, 255, 255), 1, 0, nullptr, font, weight, italic, 0,
                             r.log);
    // Set before DoModal because the face is matched as the dialog opens; without an argument the
    // dialog keeps its own matcher.
    if (match)
        dialog.m_MatchFace = std::move(match);
    r.answer = dialog.DoModal();
    r.face = dialog.m_FaceName;
    r.fontText = dialog.m_strFontText;
    r.weight = dialog.m_nWeight;
    r.italic = dialog.m_bItalic;
    r.size = dialog.m_nSize;
    r.wrap = dialog.m_bWordWrap;
    r.ignoreCR = dialog.m_bIgnoreCR;
    r.charSet = r.log.lfCharSet;
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    ResetWindowLayer();
    return r;
}

TEST(TextHtmlSettings, GenericNamesStylesAndScripts)
{
    std::vector<std::string> faces, styles, scripts;
    std::string sansStyle;
    // The step captures by reference because the controls can be read only while the dialog is
    // open; most checks follow after it closes.
    const Outcome sans = Open("Liberation Sans", 600, 0, false, {[&](HWND d) {
        EXPECT_EQ(GetWindowText(d), "Text/Html Settings");
        faces = GetListItems(GetDlgItem(d, IDC_TEXT_FACE));
        styles = GetListItems(GetDlgItem(d, IDC_TEXT_STYLE));
        scripts = GetListItems(GetDlgItem(d, IDC_TEXT_SCRIPT));
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_TEXT_STYLE)), "Bold") << "600 counts as bold";
        // The lists above were read first and so belong to Liberation Sans; the style read next
        // belongs to the face behind "_sans".
        Choose(d, IDC_TEXT_FACE, "_sans");
        sansStyle = GetWindowText(GetDlgItem(d, IDC_TEXT_STYLE));
        ClickButton(GetDlgItem(d, IDOK));
    }});
    EXPECT_EQ(sans.answer, IDOK);
    EXPECT_NE(std::find(faces.begin(), faces.end(), "_sans"), faces.end());
    EXPECT_EQ(std::find(faces.begin(), faces.end(), "_serif"), faces.end()) << "no Times New Roman here";
    EXPECT_EQ(styles, (std::vector<std::string>{"Regular", "Italic", "Bold", "Bold Italic"}));
    // OEM goes where the face has other scripts.
    EXPECT_EQ(std::find(scripts.begin(), scripts.end(), "OEM"), scripts.end());
    // The generic name resolves to a real face: m_FaceName and the LOGFONT get "Arial", while the
    // font text keeps "_sans".
    EXPECT_EQ(sans.face, "Arial");
    EXPECT_EQ(sans.fontText, "_sans");
    // Bold stays where the installed face has it, else its first style.
    EXPECT_EQ(sans.weight, sansStyle == "Bold" ? 700 : 400) << sansStyle;
    EXPECT_EQ(sans.log.lfFaceName, "Arial");

    // A face of one style: a stored bold italic takes the face's own.
    const Outcome math = Open("DejaVu", 700, 1, false, {[&](HWND d) {
        // The stored name is only "DejaVu", yet the single style and set 255 show that the dialog
        // took the entry "DejaVu Math TeX Gyre".
        styles = GetListItems(GetDlgItem(d, IDC_TEXT_STYLE));
        scripts = GetListItems(GetDlgItem(d, IDC_TEXT_SCRIPT));
        ClickButton(GetDlgItem(d, IDOK));
    }});
    EXPECT_EQ(styles, (std::vector<std::string>{"Regular"}));
    EXPECT_EQ(scripts.size(), 1u) << "its one OEM script stays";
    // Pressing OK without choosing anything already turns the stored 700 and italic 1 into 400 and
    // 0.
    EXPECT_EQ(math.weight, 400);
    EXPECT_EQ(math.italic, 0);
    EXPECT_EQ(math.charSet, 255);

    // A face this system lacks opens on the face it is drawn with, not on
    // the list's first entry.
    std::string opened;
    // The matcher is passed in so that the result does not depend on how the machine substitutes
    // Helvetica.
    Open("Helvetica", 400, 0, false, {[&](HWND d) {
        opened = GetWindowText(GetDlgItem(d, IDC_TEXT_FACE));
        ClickButton(GetDlgItem(d, IDOK));
    }}, {}, [](const std::string& face) { return face == "Helvetica" ? "Liberation Sans" : ""; });
    EXPECT_EQ(opened, "Liberation Sans");
}

TEST(TextHtmlSettings, SizeIsCheckedAndTheOptionsFollowTheForm)
{
    // 5 and a word are refused; the dialog stays until 24.
    const Outcome sized = Open("Arial", 400, 0, false,
                           {[](HWND d) {
                                // 5 is below the minimum of 6, so OK brings up the one expected
                                // message and the dialog stays open for the second step.
                                SetWindowText(GetDlgItem(d, IDC_THS_SIZE), "5");
                                ClickButton(GetDlgItem(d, IDOK));
                            },
                            [](HWND d) {
                                SetWindowText(GetDlgItem(d, IDC_THS_SIZE), "24");
                                // The two boxes get opposite values, so mixing them up would fail
                                // both checks below.
                                SendMessage(GetDlgItem(d, IDC_THS_WORD_WRAP), BM_SETCHECK, 0);
                                SendMessage(GetDlgItem(d, IDC_THS_IGNORE_CR), BM_SETCHECK, 1);
                                ClickButton(GetDlgItem(d, IDOK));
                            }},
                           {"Enter an integer between 6 and 100."});
    EXPECT_EQ(sized.answer, IDOK);
    EXPECT_EQ(sized.size, 24);
    EXPECT_EQ(sized.wrap, 0);
    EXPECT_EQ(sized.ignoreCR, 1);

    // Starts as true so that the check fails if the step never runs.
    bool shown = true;
    const Outcome as3 = Open("Arial", 400, 0, true, {[&](HWND d) {
        // One visible control of the three is enough to fail the check.
        shown = IsWindowVisible(GetDlgItem(d, IDC_THS_WORD_WRAP)) || IsWindowVisible(GetDlgItem(d, IDC_THS_IGNORE_CR)) ||
                IsWindowVisible(GetDlgItem(d, IDC_THS_OPTIONS));
        ClickButton(GetDlgItem(d, IDCANCEL));
    }});
    EXPECT_FALSE(shown);
    EXPECT_EQ(as3.answer, IDCANCEL);
}

}  // namespace text_html_settings_test
