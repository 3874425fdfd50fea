// The text and font dialogs on a small list of installed faces: the face,
// style, script and size choices they hand back, driven through their
// controls.
#include <gtest/gtest.h>

#include <functional>

#include "addtext.h"
#include "editing/dialogs/AddTextDlg.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"

using namespace platform;
using editing::CAddNonRichTextDlg;
using editing::CAddTextDlg;
using editing::FontNameList;

namespace {

// Faces this machine has: Liberation Sans in four styles, DejaVu Math in
// one, and a face named Arial that stands for the device font "_sans".
FontNameList Fonts()
{
    // A face's first character set goes to the constructor and is passed to AddCharSet again by
    // the loop, so each list needs at least one set: reading *sets.begin() of an empty list is
    // undefined.
    FontNameList fonts;
    auto add = [&fonts](const char* face, std::initializer_list<int> sets) {
        auto entry = std::make_unique<CFontName>(face, *sets.begin());
        for (int set : sets)
            entry->AddCharSet(set);
        fonts.push_back(std::move(entry));
    };
    // The Windows character sets for Western (0), Central European (238), Cyrillic (204) and OEM
    // (255). The dialog is expected to list the first three in alphabetical order and to leave OEM
    // out.
    add("Liberation Sans", {0, 238, 204, 255});
    // With OEM as its single set, this face is the one for which "OEM/DOS" must show up in the
    // script list.
    add("DejaVu Math TeX Gyre", {255});
    // Arial sorts first, which makes it the face a dialog falls back to when the requested one is
    // not found. Several expectations below depend on that.
    add("Arial", {0});
    return fonts;
}

// The text page's edit box (the page is a child dialog of its own).
HWND PageEdit(HWND dialog)
{
    // Looks one level down, through the direct children, and takes the first that owns the edit
    // control. The plain dialogs hold the edit box themselves, so their tests call GetDlgItem on
    // the dialog instead.
    for (HWND child : GetChildren(dialog))
        if (HWND edit = GetDlgItem(child, IDC_TEXT_EDIT))
            return edit;
    return nullptr;
}

// Picks an entry by its label, so tests do not depend on how a list is sorted. A label that is not
// there fails the test, but ASSERT_NE leaves just this function: the script that called it goes on
// with the old selection.
void Choose(HWND dialog, int id, const std::string& label)
{
    HWND box = GetDlgItem(dialog, id);
    const std::vector<std::string> items = GetListItems(box);
    const auto it = std::find(items.begin(), items.end(), label);
    ASSERT_NE(it, items.end()) << label;
    SelectListItem(box, static_cast<int>(it - items.begin()));
}

// What a finished dialog hands back, copied out so that it can be checked after the dialog object
// is gone. The starting answer 0 is neither IDOK nor IDCANCEL.
struct Result {
    std::intptr_t answer = 0;
    std::string face, text, display;
    int weight = 0, italic = 0, size = 0, spacing = 0, charSet = 0, unit = 0;
    // The dialog fills this through the reference given to its constructor, so the height and face
    // name can be read here once the run is over.
    LOGFONT log;
};

// The family the system would draw a face name with; none by default, so
// that no test depends on the fonts installed.
using DrawnWith = std::function<std::string(const std::string&)>;
// An empty name means no match, which leaves the choice to the list of faces itself.
std::string NoMatch(const std::string&) { return {}; }

// Runs the rich dialog once from start to end: the script is registered first, because DoModal
// does not return until the dialog is closed, and the script has to close it. The results are read
// through the getters afterwards. A non-zero `dynamic` should go with the dynamic text template,
// as the callers do it.
Result RunRich(int templateId, const std::string& face, int weight, int italic, int size, int unit,
               const DialogDriver::Script& script, int dynamic = 0, int charSet = 0, DrawnWith drawnWith = NoMatch)
{
    const FontNameList fonts = Fonts();
    Result r;
    DialogDriver driver;
    driver.ExpectDialog(templateId, script);
    CAddTextDlg dialog(templateId, fonts, "Hello", face, weight, italic, size, unit, 0, charSet, r.log, dynamic);
    // Has to be set between construction and DoModal, as the starting face is settled after the
    // constructor has run.
    dialog.m_MatchFace = std::move(drawnWith);
    r.answer = dialog.DoModal();
    dialog.GetFontResult(r.face, r.weight, r.italic, r.size, r.spacing, r.charSet);
    dialog.GetText(r.text);
    dialog.GetDisplayFontName(r.display);
    // GetFontResult does not report the unit, so it is read from the member: 0 for pixels-style
    // heights, 1 after "pt" was chosen.
    r.unit = dialog.m_SizeUnit;
    // The streamed part is evaluated just when the check fails, so front() is not reached while
    // the list is empty.
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    ResetWindowLayer();
    return r;
}

TEST(AddTextDlg, ReturnsTheTextFaceStyleSizeAndSpacingChosen)
{
    // Starts at weight 400, upright, size 24 and unit 0, and the script then changes each of
    // these, so no expected value below can be a starting value that slipped through.
    const Result r = RunRich(IDD_ADD_TEXT, "liberation", 400, 0, 24, 0, [](HWND dialog) {
        EXPECT_EQ(GetWindowText(dialog), "Text and Font");
        EXPECT_EQ(GetWindowText(PageEdit(dialog)), "Hello");
        // Sorted by name; the initial face matched by its start, any case.
        EXPECT_EQ(GetListItems(GetDlgItem(dialog, IDC_TEXT_FACE)),
                  (std::vector<std::string>{"Arial", "DejaVu Math TeX Gyre", "Liberation Sans"}));
        EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_TEXT_FACE)), "Liberation Sans");
        // Western and two others; OEM only for a face that has nothing else.
        EXPECT_EQ(GetListItems(GetDlgItem(dialog, IDC_TEXT_SCRIPT)),
                  (std::vector<std::string>{"Central European", "Cyrillic", "Western"}));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_TEXT_UNIT_LABEL)));
        // Typing replaces what the box held: "36" typed over the starting 24 gives 36, not 2436.
        TypeIntoEdit(PageEdit(dialog), "Two\r\nlines");
        TypeIntoEdit(GetDlgItem(dialog, IDC_TEXT_SIZE), "36");
        TypeIntoEdit(GetDlgItem(dialog, IDC_TEXT_SPACING), "-3");
        Choose(dialog, IDC_TEXT_SCRIPT, "Cyrillic");
        Choose(dialog, IDC_TEXT_UNIT, "pt");
        // The buttons toggle. One click each takes weight 400 to 700 and italic 0 to 1.
        ClickButton(GetDlgItem(dialog, IDC_TEXT_BOLD));
        ClickButton(GetDlgItem(dialog, IDC_TEXT_ITALIC));
        ClickButton(GetDlgItem(dialog, IDOK));
    });
    EXPECT_EQ(r.answer, IDOK);
    EXPECT_EQ(r.text, "Two\r\nlines");
    EXPECT_EQ(r.face, "Liberation Sans");
    EXPECT_EQ(r.weight, 700);
    EXPECT_EQ(r.italic, 1);
    EXPECT_EQ(r.size, 36);
    EXPECT_EQ(r.spacing, -3);
    EXPECT_EQ(r.charSet, 204);
    EXPECT_EQ(r.unit, 1);
    // Choosing "pt" made the unit 1, and the height is then the negated size: 36 becomes -36. In a
    // LOGFONT a negative height measures the characters, a positive one the whole cell.
    EXPECT_EQ(r.log.lfHeight, -36);
    EXPECT_EQ(r.log.lfFaceName, "Liberation Sans");
}

TEST(AddTextDlg, SizesHeightsAndMissingFaces)
{
    struct Case {
        const char* face;
        int size, unit, dynamic;
        const char* typed;  // the size typed, null for none
        const char* wantFace;
        int wantSize, wantHeight;
    };
    // The unknown face ends on Arial, the first in the list. Height equals size for unit 0 (20
    // gives 20) and is negated for unit 1 or dynamic text (20 gives -20). Sizes have a floor of 6:
    // both a starting size of 3 and an emptied size box come back as 6.
    for (const Case c : {Case{"Nowhere Sans", 20, 0, 0, nullptr, "Arial", 20, 20},
                         Case{"Liberation Sans", 20, 1, 0, nullptr, "Liberation Sans", 20, -20},
                         Case{"Liberation Sans", 20, 0, 1, nullptr, "Liberation Sans", 20, -20},
                         Case{"Liberation Sans", 3, 0, 0, nullptr, "Liberation Sans", 6, 6},
                         Case{"Liberation Sans", 24, 0, 0, "", "Liberation Sans", 6, 6}}) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.size));
        const Result r = RunRich(c.dynamic ? IDD_DYNAMIC_TEXT_TYPE : IDD_ADD_TEXT, c.face, 400, 0, c.size, c.unit,
                                 [c](HWND dialog) {
                                     // Null and "" differ here: null leaves the size box as it
                                     // started, while "" is a real string that empties it.
                                     if (c.typed)
                                         TypeIntoEdit(GetDlgItem(dialog, IDC_TEXT_SIZE), c.typed);
                                     ClickButton(GetDlgItem(dialog, IDOK));
                                 },
                                 c.dynamic);
        EXPECT_EQ(r.face, c.wantFace);
        EXPECT_EQ(r.size, c.wantSize);
        EXPECT_EQ(r.log.lfHeight, c.wantHeight);
    }
}

TEST(AddTextDlg, AMissingFaceStartsOnTheFaceTheSystemDrawsItWith)
{
    // The match is returned in lower case to show that it is looked up in the list regardless of
    // case. All other names map to a face that Fonts() does not contain.
    const DrawnWith drawnWith = [](const std::string& face) {
        return face == "Helvetica" ? std::string("liberation sans") : std::string("Nimbus Mono");
    };
    struct Case {
        const char* face;
        const char* want;
    };
    // A listed face wins over the match; a match that is not listed
    // leaves the first face.
    for (const Case c : {Case{"Helvetica", "Liberation Sans"}, Case{"Courier", "Arial"},
                         Case{"DejaVu", "DejaVu Math TeX Gyre"}}) {
        SCOPED_TRACE(c.face);
        // "DejaVu" is found by its start in the list, so the "Nimbus Mono" the matcher would give
        // for it is not used. The two zeros are the defaults of `dynamic` and `charSet`, spelled
        // out to reach the last parameter.
        const Result r = RunRich(IDD_ADD_TEXT, c.face, 400, 0, 20, 0,
                                 [](HWND dialog) { ClickButton(GetDlgItem(dialog, IDOK)); }, 0, 0, drawnWith);
        EXPECT_EQ(r.face, c.want);
    }
    // The plain text dialogs start the same way.
    const FontNameList fonts = Fonts();
    LOGFONT log;
    DialogDriver driver;
    driver.ExpectDialog(IDD_ADD_FONT, [](HWND dialog) {
        EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_TEXT_FACE)), "Liberation Sans");
        ClickButton(GetDlgItem(dialog, IDOK));
    });
    CAddNonRichTextDlg dialog(IDD_ADD_FONT, fonts, "Item 1", "Helvetica", 400, 0, 14, 1, 0, 0, log);
    // As in RunRich, the matcher is set before DoModal, so that "Helvetica" is already resolved
    // when the script reads the face box.
    dialog.m_MatchFace = drawnWith;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    std::string face;
    int weight, italic, size, spacing, charSet;
    dialog.GetFontResult(face, weight, italic, size, spacing, charSet);
    EXPECT_EQ(face, "Liberation Sans");
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    ResetWindowLayer();
}

TEST(AddTextDlg, DynamicModeOffersDeviceFontsAndHidesSpacing)
{
    const Result r = RunRich(IDD_DYNAMIC_TEXT_TYPE, "Arial", 400, 0, 12, 1, [](HWND dialog) {
        EXPECT_EQ(GetWindowText(dialog), "Dynamic Text Type");
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_TEXT_UNIT_LABEL)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_TEXT_SPACING)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_TEXT_UNIT)));
        // In this mode the entry for Arial is listed under its device name, so choosing by the
        // label "Arial" would fail.
        Choose(dialog, IDC_TEXT_FACE, "_sans");
        ClickButton(GetDlgItem(dialog, IDOK));
    }, 1);
    // The two getters differ on purpose: GetFontResult gives the real face name,
    // GetDisplayFontName the name the list showed.
    EXPECT_EQ(r.face, "Arial");
    EXPECT_EQ(r.display, "_sans");
}

TEST(AddTextDlg, StylesFollowWhatTheFaceHas)
{
    // One style only: neither button works, and bold italic asked for
    // becomes the face's own.
    const Result plain = RunRich(IDD_ADD_TEXT, "DejaVu Math", 700, 1, 24, 0, [](HWND dialog) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_TEXT_BOLD)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_TEXT_ITALIC)));
        // Bold was asked for with weight 700, yet the button starts unchecked: the request is
        // dropped because the face has no such style.
        EXPECT_EQ(SendMessage(GetDlgItem(dialog, IDC_TEXT_BOLD), BM_GETCHECK, 0, 0), BST_UNCHECKED);
        // Its only script is OEM.
        EXPECT_EQ(GetListItems(GetDlgItem(dialog, IDC_TEXT_SCRIPT)), std::vector<std::string>{"OEM/DOS"});
        ClickButton(GetDlgItem(dialog, IDOK));
    });
    EXPECT_EQ(plain.weight, 400);
    EXPECT_EQ(plain.italic, 0);
    EXPECT_EQ(plain.charSet, 255);

    // A face with a bold style lets the button choose it.
    const Result bold = RunRich(IDD_ADD_TEXT, "DejaVu Math", 700, 0, 24, 0, [](HWND dialog) {
        // Changing the face brings the style buttons back to life. The 700 asked for at the start
        // does not return with them: Bold is still off, and it takes the click below to check it.
        Choose(dialog, IDC_TEXT_FACE, "Liberation Sans");
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_TEXT_ITALIC)));
        ClickButton(GetDlgItem(dialog, IDC_TEXT_BOLD));
        EXPECT_EQ(SendMessage(GetDlgItem(dialog, IDC_TEXT_BOLD), BM_GETCHECK, 0, 0), BST_CHECKED);
        ClickButton(GetDlgItem(dialog, IDOK));
    });
    EXPECT_EQ(bold.face, "Liberation Sans");
    EXPECT_EQ(bold.weight, 700);
    // The script follows the face too. The first face had just OEM (255), and Liberation Sans does
    // not offer that, so the result is Western.
    EXPECT_EQ(bold.charSet, 0);
}

TEST(AddTextDlg, BadSpacingOrSizeKeepsTheDialogOpen)
{
    const FontNameList fonts = Fonts();
    LOGFONT log;
    DialogDriver driver;
    // The scripts are steps on the same dialog, run in order. The first OK is refused, so the
    // second step finds the window still open and can correct the value.
    driver.ExpectDialog(IDD_ADD_TEXT, std::vector<DialogDriver::Script>{
                                          [](HWND dialog) {
                                              // One above the limit; the second step types 50,
                                              // which shows that the limit itself is accepted.
                                              TypeIntoEdit(GetDlgItem(dialog, IDC_TEXT_SPACING), "51");
                                              ClickButton(GetDlgItem(dialog, IDOK));
                                          },
                                          [](HWND dialog) {
                                              ASSERT_TRUE(IsWindow(dialog));
                                              TypeIntoEdit(GetDlgItem(dialog, IDC_TEXT_SPACING), "50");
                                              ClickButton(GetDlgItem(dialog, IDOK));
                                          }});
    // The message box comes up inside DoModal, so its expected text and the answer to it must be
    // registered beforehand.
    driver.ExpectMessage("between -50 and 50", IDOK);
    CAddTextDlg dialog(IDD_ADD_TEXT, fonts, "x", "Liberation Sans", 400, 0, 24, 0, 0, 0, log, 0);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    std::string face;
    int weight, italic, size, spacing, charSet;
    dialog.GetFontResult(face, weight, italic, size, spacing, charSet);
    EXPECT_EQ(spacing, 50);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    ResetWindowLayer();
}

// The two HTML5 styles of the application offer neither script nor
// spacing, in both text dialogs; their values pass through as the caller
// gave them. The slide-show style offers both.
TEST(AddTextDlg, Html5StylesHideScriptAndSpacing)
{
    // The style is global state that other tests share. It is put back at the end of the body,
    // which is reached because the body uses EXPECT checks alone; an ASSERT added here would
    // return early and leave the changed style behind.
    const int before = GetMainFrameState().m_SkillLevel;
    for (const auto& [style, hidden] : {std::pair{kStyleHtml5KeyFrames, true}, std::pair{kStyleHtml5Pages, true},
                                       std::pair{kStyleSlideShow, false}}) {
        for (const bool rich : {true, false}) {
            SCOPED_TRACE(testing::Message() << "style " << style << (rich ? " rich" : " plain"));
            // Set before the dialog is built, since its controls are shown or hidden according to
            // this value.
            GetMainFrameState().m_SkillLevel = style;
            const int templateId = rich ? IDD_ADD_TEXT : IDD_SLIDE_SHOW_TEXT;
            const FontNameList fonts = Fonts();
            LOGFONT log;
            DialogDriver driver;
            // `hidden` is a structured binding, and capturing one in a lambda needs C++20.
            driver.ExpectDialog(templateId, [hidden, rich](HWND dialog) {
                // The plain dialog never offers a spacing.
                std::vector<int> offered{IDC_TEXT_SCRIPT, IDC_TEXT_SCRIPT_LABEL};
                if (rich)
                    offered.insert(offered.end(), {IDC_TEXT_SPACING, IDC_TEXT_SPACING_LABEL});
                // Hidden controls must be disabled as well, so each is checked for both, and its
                // label with it.
                for (int id : offered) {
                    EXPECT_EQ(IsWindowVisible(GetDlgItem(dialog, id)), !hidden) << id;
                    EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, id)), !hidden) << id;
                }
                ClickButton(GetDlgItem(dialog, IDOK));
            });
            std::string face;
            int weight, italic, size, spacing, charSet;
            if (rich) {
                // Spacing 7 and set 238 differ from the zeros used elsewhere, so a value that was
                // reset would be noticed. 238 is a set Liberation Sans has, which lets it survive
                // in the style that does show the script list.
                CAddTextDlg dialog(templateId, fonts, "x", "Liberation Sans", 400, 0, 24, 0, 7, 238, log, 0);
                EXPECT_EQ(dialog.DoModal(), IDOK);
                dialog.GetFontResult(face, weight, italic, size, spacing, charSet);
            } else {
                CAddNonRichTextDlg dialog(templateId, fonts, "x", "Liberation Sans", 400, 0, 24, 1, 7, 238, log);
                EXPECT_EQ(dialog.DoModal(), IDOK);
                dialog.GetFontResult(face, weight, italic, size, spacing, charSet);
            }
            // Holds for all six combinations: where the controls are shown nothing was typed into
            // them, and where they are hidden the caller's values come through.
            EXPECT_EQ(spacing, 7);
            EXPECT_EQ(charSet, 238);
            EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
            ResetWindowLayer();
        }
    }
    GetMainFrameState().m_SkillLevel = before;
}

TEST(AddNonRichTextDlg, StyleListOffersTheBasicStylesTheFaceHas)
{
    struct Case {
        int templateId;
        const char* face;
        int weight, italic;
        std::vector<std::string> styles;
        const char* chosen;  // chosen in the list before OK, null for none
        int wantWeight, wantItalic;
    };
    const std::vector<std::string> all{"Regular", "Italic", "Bold", "Bold Italic"};
    // Weights settle on the two the list knows: 600 selects "Bold" and comes back as 700. A bold
    // italic request on the face with one style falls back to "Regular", 400 and upright.
    for (const Case& c : {Case{IDD_LABEL_TEXT, "DejaVu Math", 700, 1, {"Regular"}, nullptr, 400, 0},
                          Case{IDD_LABEL_TEXT, "Liberation Sans", 600, 0, all, nullptr, 700, 0},
                          Case{IDD_RICH_TEXT_COMPONENT, "Liberation Sans", 400, 0, all, "Bold Italic", 700, 1},
                          Case{IDD_ADD_FONT, "Liberation Sans", 400, 1, all, nullptr, 400, 1}}) {
        SCOPED_TRACE(c.templateId);
        const FontNameList fonts = Fonts();
        LOGFONT log;
        DialogDriver driver;
        // Capturing the case by reference is enough, because the script runs inside DoModal,
        // before this pass of the loop ends.
        driver.ExpectDialog(c.templateId, [&c](HWND dialog) {
            EXPECT_EQ(GetListItems(GetDlgItem(dialog, IDC_TEXT_STYLE)), c.styles);
            // Every template offers the device fonts.
            const std::vector<std::string> faces = GetListItems(GetDlgItem(dialog, IDC_TEXT_FACE));
            EXPECT_EQ(faces.front(), "_sans");
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_TEXT_SPACING)));
            if (c.chosen)
                Choose(dialog, IDC_TEXT_STYLE, c.chosen);
            // Text is typed for this one template; the others must return the "Item 1" they were
            // given.
            if (c.templateId == IDD_LABEL_TEXT)
                TypeIntoEdit(GetDlgItem(dialog, IDC_TEXT_EDIT), "Go");
            ClickButton(GetDlgItem(dialog, IDOK));
        });
        CAddNonRichTextDlg dialog(c.templateId, fonts, "Item 1", c.face, c.weight, c.italic, 14, 1, 0, 0, log);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        std::string face, text;
        int weight, italic, size, spacing, charSet;
        dialog.GetFontResult(face, weight, italic, size, spacing, charSet);
        dialog.GetText(text);
        EXPECT_EQ(weight, c.wantWeight);
        EXPECT_EQ(italic, c.wantItalic);
        // "Add Font" hides the text and the size: both come back unchanged.
        EXPECT_EQ(text, c.templateId == IDD_LABEL_TEXT ? "Go" : "Item 1");
        EXPECT_EQ(size, 14);
        // The unit passed in is 1, so the plain dialog negates the height as the rich one does: 14
        // gives -14.
        EXPECT_EQ(log.lfHeight, -14);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        ResetWindowLayer();
    }
}

// The five plain templates: their captions and what their text box lets the
// user do; pasted text stops at 10,000 characters; Cancel ends the dialog.
TEST(AddNonRichTextDlg, EachTemplateShowsItsTextBoxAsItsCallerNeedsIt)
{
    // `shown` covers the text box and the size box together, as a template shows both or neither.
    // The style bits are checked for a hidden box too, since the control still exists.
    struct Case {
        int templateId;
        const char* caption;
        bool shown, readOnly, multiLine;
    };
    for (const Case& c : {Case{IDD_LABEL_TEXT, "Label Text", true, false, false},
                          Case{IDD_RICH_TEXT_COMPONENT, "Rich Text Component", true, false, true},
                          Case{IDD_LIST_BOX_TEXT, "List Box Text", true, true, false},
                          Case{IDD_SLIDE_SHOW_TEXT, "Font Details for Slide Show Captions", true, false, false},
                          Case{IDD_ADD_FONT, "Add Font", false, false, false}}) {
        SCOPED_TRACE(c.caption);
        const FontNameList fonts = Fonts();
        LOGFONT log;
        DialogDriver driver;
        driver.ExpectDialog(c.templateId, [&c](HWND dialog) {
            EXPECT_EQ(GetWindowText(dialog), c.caption);
            const HWND edit = GetDlgItem(dialog, IDC_TEXT_EDIT);
            EXPECT_EQ(IsWindowVisible(edit), c.shown);
            EXPECT_EQ(IsWindowVisible(GetDlgItem(dialog, IDC_TEXT_SIZE)), c.shown);
            EXPECT_EQ((GetStyle(edit) & ES_READONLY) != 0, c.readOnly);
            EXPECT_EQ((GetStyle(edit) & ES_MULTILINE) != 0, c.multiLine);
            // Pasting is tried just where the user can edit the text.
            if (c.shown && !c.readOnly) {
                // 0 to -1 selects the whole text, so the paste replaces "Item 1" instead of being
                // added to it.
                SendMessage(edit, EM_SETSEL, 0, -1);
                // Five characters over the limit: a length of exactly 10000 shows that the paste
                // is cut off, not turned down as a whole.
                const std::string pasted(10005, 'x');
                SendMessage(edit, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(pasted.c_str()));
                EXPECT_EQ(GetWindowText(edit).size(), 10000u);
            }
            ClickButton(GetDlgItem(dialog, IDCANCEL));
        });
        CAddNonRichTextDlg dialog(c.templateId, fonts, "Item 1", "Liberation Sans", 400, 0, 14, 1, 0, 0, log);
        // Cancel is reported as such even after the text was changed.
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        ResetWindowLayer();
    }
}

}  // namespace
