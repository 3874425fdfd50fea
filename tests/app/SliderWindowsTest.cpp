// The slider's slides window keeps the slides where the user put them, and
// its transition dialog writes the scripts the slider library runs.
#include "AppTestSupport.h"

#include <cstdlib>

#include "app/dialogs/SliderDialogs.h"
#include "common/Path.h"
#include "document/JssorSlider.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/ListView.h"
#include "html5export.h"
#include "slider.h"

namespace {

using platform::DialogDriver;
using platform::HWND;

// The fixture holds a slides window open over a real main frame and document, with four pictures
// ready on disk. Tests drive the window through its controls and then read the document, so both
// sides of a change are checked.
class SliderWindowsTest : public AppTest {
protected:
    SliderWindowsTest()
    {
        // The setting goes in before the frame opens the document, so it is already in force while
        // the frame starts up.
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        // ImageMagick's convert makes the pictures, so it has to be on the path of the machine
        // running the tests. They are 40 pixels wide, which a test later finds in the slide's
        // m_nWidth. The single quotes keep a path with spaces in one piece for the shell.
        for (const char* name : {"A", "B", "C", "D"}) {
            const std::string path = (scratch.Path() / (std::string(name) + ".png")).string();
            const std::string command = "convert -size 40x30 xc:red '" + path + "'";
            EXPECT_EQ(std::system(command.c_str()), 0);
        }
        window = std::make_unique<CThumbnailDlg>(frame, doc, &frame);
        // EXPECT is used here because googletest's ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(window->Create(IDD_SLIDE_IMAGES, &frame));
    }
    ~SliderWindowsTest() override
    {
        // The window goes first, while the frame and document it was given still exist. The
        // application's pointer to the frame is cleared before the frame member itself is
        // destroyed after this body.
        window->DestroyWindow();
        window.reset();
        app.SetMainFrame(nullptr);
    }
    // ASSERT inside a helper leaves just the helper, so after a refused picture the test goes on
    // and its later checks fail too.
    void Add(const char* name) { ASSERT_TRUE(window->AddSlide((scratch.Path() / (std::string(name) + ".png")).string())); }
    // The slides by the first letter of their file names.
    std::string Order()
    {
        // The order is read from the document and not from the list control, so it shows what
        // would be kept. Slides A.png, D.png and B.png give "ADB".
        std::string order;
        for (const auto& item : doc.m_JssorSlider->m_Items)
            order += CPath(item->m_sImageFile).GetFileTitle();
        return order;
    }
    HWND Item(int id) const { return platform::GetDlgItem(window->m_hWnd, id); }
    // As a click does: the one item selected.
    void Select(int index)
    {
        // The old selection is cleared before the new one is set, since setting an item's state
        // does not by itself deselect the others. The mask limits both calls to the selected bit.
        const HWND list = Item(IDC_SLIDE_LIST);
        for (int i = 0; i < platform::ListViewGetItemCount(list); ++i)
            platform::ListViewSetItemState(list, i, 0, platform::LVIS_SELECTED);
        platform::ListViewSetItemState(list, index, platform::LVIS_SELECTED, platform::LVIS_SELECTED);
    }
    void Click(int id) { platform::ClickButton(Item(id)); }

    // Members are destroyed in reverse order, so the document outlives the frame and the frame
    // outlives the window. Keep this order when adding members.
    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
    std::unique_ptr<CThumbnailDlg> window;
};

TEST_F(SliderWindowsTest, SlidesAreAddedBeforeTheCurrentOneUnlessItIsTheLast)
{
    // With no slides the current index is -1 and there is nothing for Delete to act on.
    EXPECT_EQ(window->GetCurrent(), -1);
    EXPECT_FALSE(platform::IsWindowEnabled(Item(IDC_SLIDE_DELETE)));
    // After each of these adds the new slide is current and last, so the next one goes to the end.
    // Three adds give ABC with index 2 current.
    Add("A");
    Add("B");
    Add("C");
    EXPECT_EQ(Order(), "ABC");
    EXPECT_EQ(window->GetCurrent(), 2);
    // The width comes from the picture file. The script is the one a new slide starts with, the
    // same text the generator gives for kind 0 at 1200.
    EXPECT_EQ(doc.m_JssorSlider->GetItem(0)->m_nWidth, 40);
    EXPECT_EQ(doc.m_JssorSlider->GetItem(0)->m_sTransitionCode, "{$Duration:1200,$Opacity:2}");
    // B at index 1 is not the last slide, so D takes index 1 and B is pushed to 2. The current
    // index changes from 1 to 2 although the current slide does not.
    Select(1);
    Add("D");
    EXPECT_EQ(Order(), "ADBC");
    EXPECT_EQ(window->GetCurrent(), 2) << "B stays current";
    // The list's rows have to follow the document's order, as an insertion in the middle would
    // otherwise show the wrong file beside a slide.
    EXPECT_EQ(platform::ListViewGetItemText(Item(IDC_SLIDE_LIST), 1), "D.png");

    // Moving: the current slide goes with its place.
    Click(IDC_SLIDE_UP);
    // Up swaps B at 2 with D at 1, turning ADBC into ABDC.
    EXPECT_EQ(Order(), "ABDC");
    EXPECT_EQ(window->GetCurrent(), 1);
    // Two steps down take B from 1 to 3: ABDC, then ADBC, then ADCB. At the last place the Down
    // button has to be disabled.
    Click(IDC_SLIDE_DOWN);
    Click(IDC_SLIDE_DOWN);
    EXPECT_EQ(Order(), "ADCB");
    EXPECT_FALSE(platform::IsWindowEnabled(Item(IDC_SLIDE_DOWN)));

    // Deleting the first leaves the next one current at 0; the only one, none.
    Select(0);
    Click(IDC_SLIDE_DELETE);
    EXPECT_EQ(Order(), "DCB");
    EXPECT_EQ(window->GetCurrent(), 0);
    // The current index stays at 0 while D, C and B go in turn, and drops to -1 with the last of
    // them.
    Click(IDC_SLIDE_DELETE);
    Click(IDC_SLIDE_DELETE);
    Click(IDC_SLIDE_DELETE);
    EXPECT_EQ(Order(), "");
    EXPECT_EQ(window->GetCurrent(), -1);

    // A file that is no picture is refused and adds nothing.
    std::ofstream(scratch.Path() / "bad.png") << "not a picture";
    // The expected message is registered before the call, because the box appears and must be
    // answered while AddSlide is still running.
    driver.ExpectMessage("There is a problem with the file path", platform::IDOK);
    EXPECT_FALSE(window->AddSlide((scratch.Path() / "bad.png").string()));
    EXPECT_EQ(Order(), "");
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(SliderWindowsTest, ALinkTypedForOneSlideStaysWithItWhenAnotherIsChosen)
{
    Add("A");
    Add("B");
    // Adding B made it current, so A has to be selected before its link can be typed.
    Select(0);
    // The text is put in the field and nothing else is pressed. It is the change of slide that
    // must carry it into the slide being left.
    platform::SetWindowText(Item(IDC_SLIDE_LINK), "https://example.org/a");
    Select(1);
    // B has no link, so the field must be emptied and not go on showing A's address.
    EXPECT_EQ(platform::GetWindowText(Item(IDC_SLIDE_LINK)), "");
    EXPECT_EQ(doc.m_JssorSlider->GetItem(0)->m_sHyperlink, "https://example.org/a");
    // Down in the list steps to the next slide as well.
    Select(0);
    platform::SetWindowText(Item(IDC_SLIDE_LINK), "https://example.org/changed");
    // The key goes to the list control itself, which moves the selection from 0 to 1. This path
    // must store the typed link just as a click does.
    platform::SendMessage(Item(IDC_SLIDE_LIST), platform::WM_KEYDOWN, platform::VK_DOWN, 0);
    EXPECT_EQ(window->GetCurrent(), 1);
    EXPECT_EQ(doc.m_JssorSlider->GetItem(0)->m_sHyperlink, "https://example.org/changed");
    EXPECT_TRUE(doc.IsModified());
    // A slide the document keeps by its address shows that address.
    auto remote = std::make_unique<CJssorSlideItem>();
    // This item is added straight to the document, behind the window's back, so row 2 exists in
    // the list only after Reload.
    remote->m_sImageFile = "http://example.com/b.jpg";
    doc.m_JssorSlider->AddItem(std::move(remote));
    window->Reload();
    Select(2);
    EXPECT_EQ(platform::GetWindowText(Item(IDC_SLIDE_FILE)), "http://example.com/b.jpg");
}

TEST_F(SliderWindowsTest, TheTransitionDialogGeneratesItsScriptsAndAnEmptyOneIsNone)
{
    // For kind 1, directions 0 and 1 move along x and 2 and 3 along y, with the sign telling the
    // two ends apart. Direction 9 is outside that range and gives the same script as 3. Kind 2
    // yields "{}" whatever duration came with it.
    const struct {
        int kind, direction, duration;
        const char* script;
    } scripts[] = {
        {0, 3, 1200, "{$Duration:1200,$Opacity:2}"},
        {1, 0, 700, "{$Duration:700,x:1,$Easing:$JssorEasing$.$EaseInQuad}"},
        {1, 1, 700, "{$Duration:700,x:-1,$Easing:$JssorEasing$.$EaseInQuad}"},
        {1, 2, 500, "{$Duration:500,y:1,$Easing:$JssorEasing$.$EaseInQuad}"},
        {1, 3, 500, "{$Duration:500,y:-1,$Easing:$JssorEasing$.$EaseInQuad}"},
        {1, 9, 500, "{$Duration:500,y:-1,$Easing:$JssorEasing$.$EaseInQuad}"},
        {2, 0, 500, "{}"},
    };
    // The script comes from a plain function, so the table is checked without opening a dialog.
    // Kind and direction are printed to tell which row failed.
    for (const auto& s : scripts)
        EXPECT_EQ(SlideTransitionScript(s.kind, s.direction, s.duration), s.script) << s.kind << " " << s.direction;

    Add("A");
    // Opened on a slide-in script: Fade in is chosen, the script shown as it
    // is; a duration out of range generates nothing; Slide in from the top.
    doc.m_JssorSlider->GetItem(0)->m_sTransitionCode = "{$Duration:300,x:1}";
    // The script was changed directly in the document, so the window must read it again before the
    // dialog is opened from it.
    window->Reload();
    // This script is stored now and runs later, inside the click that opens the dialog. Its checks
    // therefore follow the message expectation registered below it.
    driver.ExpectDialog(IDD_SLIDE_TRANSITION, [](HWND d) {
        EXPECT_EQ(platform::SendMessage(platform::GetDlgItem(d, IDC_SLIDE_FADE), platform::BM_GETCHECK, 0, 0), 1);
        EXPECT_FALSE(platform::IsWindowEnabled(platform::GetDlgItem(d, IDC_SLIDE_DIRECTION)));
        EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(d, IDC_SLIDE_SCRIPT)), "{$Duration:300,x:1}");
        platform::ClickButton(platform::GetDlgItem(d, IDC_SLIDE_SLIDE_IN));
        EXPECT_TRUE(platform::IsWindowEnabled(platform::GetDlgItem(d, IDC_SLIDE_DIRECTION)));
        // A duration of 5 is under the limit of 10, so Generate brings up the message and must
        // leave the script text alone.
        platform::SetWindowText(platform::GetDlgItem(d, IDC_SLIDE_SLIDE_DURATION), "5");
        platform::ClickButton(platform::GetDlgItem(d, IDC_SLIDE_GENERATE));
        EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(d, IDC_SLIDE_SCRIPT)), "{$Duration:300,x:1}");
        platform::SetWindowText(platform::GetDlgItem(d, IDC_SLIDE_SLIDE_DURATION), "500");
        // CB_SETCURSEL sends the dialog no change notice, so Generate has to read the direction
        // from the combo box when it is clicked. Index 2 is the y:1 row of the table above.
        platform::SendMessage(platform::GetDlgItem(d, IDC_SLIDE_DIRECTION), platform::CB_SETCURSEL, 2, 0);
        platform::ClickButton(platform::GetDlgItem(d, IDC_SLIDE_GENERATE));
        EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(d, IDC_SLIDE_SCRIPT)),
                  "{$Duration:500,y:1,$Easing:$JssorEasing$.$EaseInQuad}");
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    driver.ExpectMessage("Enter an integer between 10 and 100000.", platform::IDOK);
    Click(IDC_SLIDE_SCRIPT_EDIT);
    // OK has to reach two places: the slide in the document and the script field of the window
    // beneath.
    EXPECT_EQ(doc.m_JssorSlider->GetItem(0)->m_sTransitionCode, "{$Duration:500,y:1,$Easing:$JssorEasing$.$EaseInQuad}");
    EXPECT_EQ(platform::GetWindowText(Item(IDC_SLIDE_SCRIPT)), "{$Duration:500,y:1,$Easing:$JssorEasing$.$EaseInQuad}");

    // OK on an empty script: no transition.
    driver.ExpectDialog(IDD_SLIDE_TRANSITION, [](HWND d) {
        platform::SetWindowText(platform::GetDlgItem(d, IDC_SLIDE_SCRIPT), "");
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    Click(IDC_SLIDE_SCRIPT_EDIT);
    // The empty text is stored as "{}", the same script kind 2 generates.
    EXPECT_EQ(doc.m_JssorSlider->GetItem(0)->m_sTransitionCode, "{}");
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

}  // namespace

namespace {

// The same frame and document as above, but without a slides window or pictures. The test makes
// the settings window itself.
class SliderSettingsTest : public AppTest {
protected:
    SliderSettingsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
    }
    ~SliderSettingsTest() override { app.SetMainFrame(nullptr); }
    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
};

TEST_F(SliderSettingsTest, TheSubfolderNameIsKeptAcrossTheFolderChoiceAndTheValuesReachTheDocument)
{
    // The document's own folder name is emptied so that the default name is what turns up when the
    // subfolder is chosen.
    doc.m_Settings.m_sHtml5Subdir.clear();
    CJssorSettings settings(frame, doc, &frame);
    // The window is modeless, so the test goes on while it is open and can press its controls
    // directly.
    ASSERT_TRUE(settings.Create(IDD_SLIDER_SETTINGS, &frame));
    const HWND w = settings.m_hWnd;
    auto item = [w](int id) { return platform::GetDlgItem(w, id); };
    EXPECT_EQ(platform::GetWindowText(item(IDC_SLIDER_INTERVAL)), "3000");
    EXPECT_EQ(platform::SendMessage(item(IDC_SLIDER_RESPONSIVE), platform::BM_GETCHECK, 0, 0), 1);
    // No name anywhere: "js".
    platform::ClickButton(item(IDC_SLIDER_SUBFOLDER));
    EXPECT_EQ(platform::GetWindowText(item(IDC_SLIDER_SUBFOLDER_NAME)), "js");
    // The name is typed, hidden by the same-folder choice and then expected back. The field is
    // blank in between, so the window must remember the name somewhere other than in the field.
    platform::SetWindowText(item(IDC_SLIDER_SUBFOLDER_NAME), "scripts");
    platform::ClickButton(item(IDC_SLIDER_SAME_FOLDER));
    EXPECT_EQ(platform::GetWindowText(item(IDC_SLIDER_SUBFOLDER_NAME)), "");
    platform::ClickButton(item(IDC_SLIDER_SUBFOLDER));
    EXPECT_EQ(platform::GetWindowText(item(IDC_SLIDER_SUBFOLDER_NAME)), "scripts");

    // Change names the subfolder in the subdirectory dialog; Cancel keeps it.
    EXPECT_TRUE(platform::IsWindowEnabled(item(IDC_SLIDER_CHANGE)));
    // The dialog must open with the name now in the field. Cancelling it leaves "scripts" in
    // place.
    driver.ExpectDialog(IDD_JAVASCRIPT_SUBDIRECTORY, [](HWND d) {
        EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(d, IDC_JS_SUBDIRECTORY)), "scripts");
        platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    platform::ClickButton(item(IDC_SLIDER_CHANGE));
    EXPECT_EQ(platform::GetWindowText(item(IDC_SLIDER_SUBFOLDER_NAME)), "scripts");
    driver.ExpectDialog(IDD_JAVASCRIPT_SUBDIRECTORY, [](HWND d) {
        // The result is "lib" and not "scriptslib", so the typed text has to replace what the
        // field held.
        platform::TypeIntoEdit(platform::GetDlgItem(d, IDC_JS_SUBDIRECTORY), "lib");
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    platform::ClickButton(item(IDC_SLIDER_CHANGE));
    EXPECT_EQ(platform::GetWindowText(item(IDC_SLIDER_SUBFOLDER_NAME)), "lib");
    platform::ClickButton(item(IDC_SLIDER_SAME_FOLDER));
    // Change names a subfolder, so it is disabled while the same folder is chosen. The name given
    // through it must survive that choice as well.
    EXPECT_FALSE(platform::IsWindowEnabled(item(IDC_SLIDER_CHANGE)));
    platform::ClickButton(item(IDC_SLIDER_SUBFOLDER));
    EXPECT_EQ(platform::GetWindowText(item(IDC_SLIDER_SUBFOLDER_NAME)), "lib");

    platform::SetWindowText(item(IDC_SLIDER_INTERVAL), "1500");
    platform::SendMessage(item(IDC_SLIDER_SCRIPT_EXPORT), platform::CB_SETCURSEL, 1, 0);
    platform::ClickButton(item(IDC_SLIDER_JQUERY));
    // Nothing above has been checked in the document yet; SaveToDocument carries the values over
    // together. The interval and the jQuery choice land in the slider's record as text, the folder
    // in the document's settings as a number and a name.
    ASSERT_TRUE(settings.SaveToDocument());
    EXPECT_EQ(*doc.m_JssorSlider->m_Record.Find("$du$"), "1500");
    EXPECT_EQ(*doc.m_JssorSlider->m_Record.Find("$ju$"), "1");
    EXPECT_EQ(doc.m_Settings.m_nHtml5UseSubdir, 1);
    EXPECT_EQ(doc.m_Settings.m_sHtml5Subdir, "lib");
    EXPECT_EQ(doc.m_Settings.m_bLoadJavascript, 0);

    // Out of range: the message, the interval kept.
    platform::SetWindowText(item(IDC_SLIDER_INTERVAL), "5");
    driver.ExpectMessage("Enter an integer between 10 and 20000.", platform::IDOK);
    // An interval of 5 is refused, and the false result tells the caller that nothing was
    // accepted. The record must still hold 1500 from the earlier save.
    EXPECT_FALSE(settings.SaveToDocument());
    EXPECT_EQ(*doc.m_JssorSlider->m_Record.Find("$du$"), "1500");
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    settings.DestroyWindow();
}

}  // namespace
