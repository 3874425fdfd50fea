// The slider's navigation window: the values of a new document, the
// controls the check boxes and the bullet shape switch, the range checks,
// the arrow skins and what reaches the saved document.
#include "AppTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/dialogs/SliderDialogs.h"
#include "app/dialogs/SliderNavigation.h"
#include "document/JssorSlider.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "slider.h"

namespace {

using platform::DialogDriver;
using platform::HWND;

// Opens the navigation window on a document with slider data, works its controls as a user would
// and compares the controls with the document's record. Each test prepares skins and slider data
// first and then opens the window, because the window takes both up when it is created. Choose and
// the click helper make the window react at once, while SaveToDocument moves the edited values
// into the record that Field reads. Expected message boxes are queued with the driver before the
// action that raises them.
class SliderNavigationTest : public AppTest {
protected:
    SliderNavigationTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        // The skins of this test, not the ones the program ships.
        app.m_ProgramFolder = Stored(scratch.Path());
    }
    // The window was given the frame and the document, so it goes first, while both still exist.
    // The checks allow for a test that has closed it already or never got it created.
    ~SliderNavigationTest() override
    {
        if (window && window->m_hWnd)
            window->DestroyWindow();
        window.reset();
        app.SetMainFrame(nullptr);
    }
    // A skin folder under the program folder, with its thumbnail or without.
    void AddSkin(const char* name, bool thumbnail)
    {
        const auto folder = scratch.Path() / "bin" / "Jssor" / "arrow navigation" / name;
        std::filesystem::create_directories(folder);
        if (thumbnail) {
            // Draws the image with ImageMagick's convert, which has to be installed. The quotes
            // keep the path in one piece, as the folder "arrow navigation" has a space in it.
            const std::string command = "convert -size 60x20 xc:blue '" + (folder / "thumbnail.png").string() + "'";
            ASSERT_EQ(std::system(command.c_str()), 0);
        }
    }
    // Needs the document's slider data in place. A failed creation ends only this helper, not the
    // test that called it.
    void Open()
    {
        window = std::make_unique<CJssorNavigation>(frame, doc, &frame);
        ASSERT_TRUE(window->Create(IDD_SLIDER_NAVIGATION, &frame));
    }
    HWND Item(int id) const { return platform::GetDlgItem(window->m_hWnd, id); }
    std::string Text(int id) const { return platform::GetWindowText(Item(id)); }
    // Gives -1 when no row is selected.
    int Selection(int id) const
    {
        return static_cast<int>(platform::SendMessage(Item(id), platform::CB_GETCURSEL, 0, 0));
    }
    void Choose(int id, int index)
    {
        // CB_SETCURSEL does not notify the parent, so the change message a user's pick would cause
        // is sent by hand. Without it the window would not switch the controls that depend on the
        // choice.
        platform::SendMessage(Item(id), platform::CB_SETCURSEL, static_cast<platform::WPARAM>(index), 0);
        platform::SendMessage(window->m_hWnd, platform::WM_COMMAND,
                              platform::MAKEWPARAM(id, platform::CBN_SELCHANGE),
                              reinterpret_cast<platform::LPARAM>(Item(id)));
    }
    // A tag that is not in the record reads as "(none)", which keeps it apart from a tag stored
    // with an empty value. The document must have slider data.
    std::string Field(const CZevDoc& d, const char* tag) const
    {
        const std::string* value = d.m_JssorSlider->m_Record.Find(tag);
        return value ? *value : "(none)";
    }

    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
    std::unique_ptr<CJssorNavigation> window;
};

TEST_F(SliderNavigationTest, ANewDocumentShowsTheDefaultBulletsAndTheCheckBoxesSwitchTheirControls)
{
    // Fresh slider data with nothing assigned, so what the window shows are the defaults.
    doc.m_JssorSlider = std::make_unique<CJssorSlider>();
    Open();
    EXPECT_EQ(platform::SendMessage(Item(IDC_NAV_BULLETS), platform::BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(platform::SendMessage(Item(IDC_NAV_ARROWS), platform::BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(Selection(IDC_NAV_SHAPE), 0);
    EXPECT_EQ(Selection(IDC_NAV_PLACEMENT), 1) << "centred";
    EXPECT_EQ(Selection(IDC_NAV_Y_SIDE), 0) << "from bottom";
    const std::pair<int, const char*> shown[] = {{IDC_NAV_BULLET_WIDTH, "10"}, {IDC_NAV_BULLET_HEIGHT, "10"},
        {IDC_NAV_SPACING, "10"}, {IDC_NAV_Y, "20"}, {IDC_NAV_X, "40"}, {IDC_NAV_OPACITY, "0.6"},
        {IDC_NAV_BORDER, "1"}, {IDC_NAV_MARGIN, "5"}};
    for (const auto& [id, text] : shown)
        EXPECT_EQ(Text(id), text) << id;
    // Arrows off: their skin and margin are off too.
    EXPECT_FALSE(platform::IsWindowEnabled(Item(IDC_NAV_SKIN)));
    EXPECT_FALSE(platform::IsWindowEnabled(Item(IDC_NAV_MARGIN)));
    // Bullets start checked with the first shape, which has a height of its own.
    EXPECT_TRUE(platform::IsWindowEnabled(Item(IDC_NAV_BULLET_HEIGHT)));

    platform::ClickButton(Item(IDC_NAV_ARROWS));
    EXPECT_TRUE(platform::IsWindowEnabled(Item(IDC_NAV_MARGIN)));
    EXPECT_TRUE(platform::IsWindowEnabled(Item(IDC_NAV_MARGIN_LABEL)));
    // Row 1 is the circle. Its width alone gives the size, so the height and its label go off
    // while the rest of the bullet controls stay.
    Choose(IDC_NAV_SHAPE, 1);
    EXPECT_FALSE(platform::IsWindowEnabled(Item(IDC_NAV_BULLET_HEIGHT))) << "a circle has no height";
    EXPECT_FALSE(platform::IsWindowEnabled(Item(IDC_NAV_HEIGHT_LABEL)));
    // The bullets were on, so this click turns them off and takes all their controls along,
    // whatever the shape.
    platform::ClickButton(Item(IDC_NAV_BULLETS));
    for (const int id : {IDC_NAV_SHAPE, IDC_NAV_BULLET_WIDTH, IDC_NAV_SPACING, IDC_NAV_X, IDC_NAV_X_SIDE, IDC_NAV_Y,
                         IDC_NAV_Y_SIDE, IDC_NAV_OPACITY, IDC_NAV_BORDER, IDC_NAV_WIDTH_LABEL})
        EXPECT_FALSE(platform::IsWindowEnabled(Item(id))) << id;
    // These stay whatever the check boxes say.
    for (const int id : {IDC_NAV_PLACEMENT, IDC_NAV_BORDER_COLOR, IDC_NAV_DOWN_COLOR})
        EXPECT_TRUE(platform::IsWindowEnabled(Item(id))) << id;
    // The clicks and the choice are enough to mark the document; this test never calls
    // SaveToDocument.
    EXPECT_EQ(doc.IsModified(), 1);
    // The streamed text is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(SliderNavigationTest, TheValuesReachTheSavedDocumentAndAValueOutOfRangeIsRefused)
{
    AddSkin("round", true);
    AddSkin("square", true);
    doc.m_JssorSlider = std::make_unique<CJssorSlider>();
    // Names a skin that no folder matches, to bring out the fallback to the first row.
    doc.m_JssorSlider->m_Record.Assign("$nf$", "gone");
    Open();
    // A stored skin no longer installed selects the first one.
    ASSERT_EQ(platform::SendMessage(Item(IDC_NAV_SKIN), platform::CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(Selection(IDC_NAV_SKIN), 0);
    // Read from the window rather than written out, so the test does not depend on the order in
    // which the two folders are listed.
    const std::string first = platform::GetWindowText(Item(IDC_NAV_SKIN));

    platform::ClickButton(Item(IDC_NAV_ARROWS));
    platform::SetWindowText(Item(IDC_NAV_MARGIN), "12");
    // Choosing the circle switches the height off, which is why its stored 10 is expected to
    // survive the save below.
    Choose(IDC_NAV_SHAPE, 1);
    platform::SetWindowText(Item(IDC_NAV_BULLET_WIDTH), "16");
    platform::SetWindowText(Item(IDC_NAV_OPACITY), "0.25");
    Choose(IDC_NAV_PLACEMENT, 0);
    platform::SetWindowText(Item(IDC_NAV_X), "30");
    Choose(IDC_NAV_X_SIDE, 1);
    Choose(IDC_NAV_Y_SIDE, 1);
    // Setting an edit's text only changes the control; this call checks the values and writes them
    // to the record.
    ASSERT_TRUE(window->SaveToDocument());
    EXPECT_EQ(Field(doc, "$nf$"), first);
    EXPECT_EQ(Field(doc, "$ja$"), "1");
    EXPECT_EQ(Field(doc, "$mo$"), "12");
    EXPECT_EQ(Field(doc, "$bsh$"), "1");
    EXPECT_EQ(Field(doc, "$bw$"), "16");
    EXPECT_EQ(Field(doc, "$bh$"), "10") << "the circle keeps the stored height";
    EXPECT_EQ(Field(doc, "$bo$"), "0.25");
    // List choices are stored as row numbers: placement row 0 here, and row 1 for both sides
    // below.
    EXPECT_EQ(Field(doc, "$hp$"), "0");
    EXPECT_EQ(Field(doc, "$bxc$"), "1");
    EXPECT_EQ(Field(doc, "$byc$"), "1");

    // Width 4 is refused; what was read before it is taken.
    platform::SetWindowText(Item(IDC_NAV_MARGIN), "7");
    // One below the smallest width accepted, which is 5.
    platform::SetWindowText(Item(IDC_NAV_BULLET_WIDTH), "4");
    driver.ExpectMessage("Enter an integer between 5 and 40.", platform::IDOK);
    EXPECT_FALSE(window->SaveToDocument());
    EXPECT_EQ(Field(doc, "$mo$"), "7");
    EXPECT_EQ(Field(doc, "$bw$"), "16");
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();

    const std::string saved = (scratch.Path() / "navigation.zev").string();
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    // A second document reads the file, so its values can only come from what was saved. The
    // margin of 7 shows that the part taken by the refused save was written as well.
    CZevDoc again;
    ASSERT_TRUE(again.OnOpenDocument(saved));
    ASSERT_TRUE(again.m_JssorSlider);
    EXPECT_EQ(Field(again, "$nf$"), first);
    EXPECT_EQ(Field(again, "$bo$"), "0.25");
    EXPECT_EQ(Field(again, "$mo$"), "7");
    EXPECT_EQ(Field(again, "$bsh$"), "1");
}

TEST_F(SliderNavigationTest, ASkinWithoutItsThumbnailSaysSoAndCommand6270OpensOneWindow)
{
    AddSkin("a-good", true);
    AddSkin("b-bare", false);
    doc.m_JssorSlider = std::make_unique<CJssorSlider>();
    Open();
    platform::ClickButton(Item(IDC_NAV_ARROWS));
    // The skin's row is found by name, as the listing order is not assumed. A place in this list
    // of names is also the row in the window's skin list.
    const auto bare = std::find(app.m_ArrowSkinNames.begin(), app.m_ArrowSkinNames.end(), "b-bare");
    ASSERT_NE(bare, app.m_ArrowSkinNames.end());
    const auto at = static_cast<size_t>(bare - app.m_ArrowSkinNames.begin());
    const auto thumbnail = scratch.Path() / "bin" / "Jssor" / "arrow navigation" / "b-bare" / "thumbnail.png";
    // The message names the full path, so the expected text is built from the same folders AddSkin
    // uses.
    driver.ExpectMessage("Missing thumbnail.png file -- " + thumbnail.string(), platform::IDOK);
    Choose(IDC_NAV_SKIN, static_cast<int>(at));
    // Preview without slides: only the message.
    driver.ExpectMessage("If you add at least one slide (using Slides button at top), the Preview will function.",
                         platform::IDOK);
    platform::ClickButton(Item(IDC_SLIDE_PREVIEW_SHOW));
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    // Closed before the command is tried, so that the count at the end sees only windows the frame
    // opened.
    window->DestroyWindow();
    window.reset();

    platform::SendMessage(frame.m_hWnd, platform::WM_COMMAND, 6270, 0);
    // The second command has to make do with the window already open; a new one would make the
    // count 2.
    platform::SendMessage(frame.m_hWnd, platform::WM_COMMAND, 6270, 0);
    int open = 0;
    // Hidden windows and other titles add 0, so only visible navigation windows are counted.
    for (HWND w : platform::GetTopLevelWindows())
        open += platform::IsWindowVisible(w) && platform::GetWindowText(w) == "Slideshow Navigation";
    EXPECT_EQ(open, 1);
}

}  // namespace
