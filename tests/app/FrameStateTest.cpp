// What the model asks of the running main window: its posted commands run,
// the add-options question and the "don't show again" note are real dialogs,
// and the switch to ActionScript 3 asks, converts and reports.
#include "AppTestSupport.h"

#include <filesystem>

#include "addoptions.h"
#include "exportnotices.h"
#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "format/swf/ExportSwf.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "publish/SwfExportDriver.h"
#include "removedcode.h"
#include "resource.h"
#include "scripteditor.h"

namespace {

using namespace platform;

// Exercises what the model and the application ask of a running main window through
// GetMainFrameState, RunCommand and the script version calls. Dialogs are real and modal: a test
// first registers with a DialogDriver which one to expect and how to answer it, then makes the
// call that opens it, then reads Failures. A driver without expectations, named quiet, covers
// calls that must open nothing. The tests set up doc and the frame's state directly, then check
// the document, the stored settings or the current tool.
class FrameStateTest : public AppTest {
protected:
    FrameStateTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
    }
    ~FrameStateTest() override { app.SetMainFrame(nullptr); }
    // Looked up anew on each call through the frame's current index, which has to name an existing
    // key frame because the result is dereferenced at once.
    CVKeyFrame& Frame() { return *doc.GetKeyFrame(frame.State().m_CurrentFrame); }
    static HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }
    // The removed code notice fills its box from a timer once it is shown;
    // its text goes to `shown`, then it is closed.
    static void ReadRemovedCodeNotice(DialogDriver& driver, VirtualClock& clock, std::string& shown)
    {
        // The clock is advanced in a step of its own, so the timer has filled the box before the
        // next step reads it.
        driver.ExpectDialog(IDD_REMOVED_AS1_CODE, std::vector<DialogDriver::Script>{
                                                      [&clock](HWND) { clock.Advance(100); },
                                                      [&shown](HWND dialog) {
                                                          shown = GetWindowText(Item(dialog, IDC_RC_TEXT));
                                                          SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
                                                      },
                                                  });
    }

    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(FrameStateTest, TheModelsStateIsTheWindowsAndItsPostedCommandsRun)
{
    // The rest goes through the global accessor and checks `frame`, which proves something just
    // because both are the same object.
    ASSERT_EQ(&GetMainFrameState(), &frame.State());
    ASSERT_EQ(frame.GetKeyFramesPalette(), nullptr);
    GetMainFrameState().PostCommand(4145);  // Views > Key Frames
    // PostCommand queues the command; it runs when the queue is pumped, and the palette that was
    // null above exists after that.
    PumpPostedMessages();
    EXPECT_NE(frame.GetKeyFramesPalette(), nullptr);

    // The selection kind follows the current key frame's records.
    ASSERT_GE(Frame().GetShapeCount(), 1);
    Frame().GetShapeAt(0)->Select();
    // Selecting the record is one step and working out the window's selection kind another, so
    // m_bShapesSelected is read after this call.
    GetMainFrameState().UpdateSelectionKind();
    EXPECT_EQ(frame.State().m_bShapesSelected, 1);
    Frame().GetShapeAt(0)->Deselect();
    GetMainFrameState().UpdateSelectionKind();
    EXPECT_EQ(frame.State().m_bShapesSelected, 0);
}

TEST_F(FrameStateTest, TheAddOptionsQuestionAnswersTheChosenFramesOrNothing)
{
    const struct {
        int templateId;
        int button;  // clicked before closing; 0 none
        int close;
        // The frames chosen as a number, or -1 when the dialog is cancelled, even if a choice was
        // clicked first as in the last case.
        int answer;
    } cases[] = {
        {IDD_ADD_OPTIONS, 0, IDOK, 2},  // "Current frame to last" is chosen at first
        {IDD_ADD_OPTIONS, IDC_ADD_ALL_FRAMES, IDOK, 1},
        {IDD_ADD_OPTIONS_SCENES, IDC_ADD_TO_SCENE_END, IDOK, 4},
        {IDD_ADD_OPTIONS, IDC_ADD_ALL_FRAMES, IDCANCEL, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.templateId) + " " + std::to_string(c.button));
        bool sceneEndShown = false;
        DialogDriver driver;
        driver.ExpectDialog(c.templateId, [&](HWND dialog) {
            // Read while the dialog is open, from the control's own style bit: both templates have
            // the control, but the scenes one alone shows it.
            sceneEndShown = (GetStyle(Item(dialog, IDC_ADD_TO_SCENE_END)) & WS_VISIBLE) != 0;
            if (c.button)
                ClickButton(Item(dialog, c.button));
            if (c.close == IDOK)
                ClickButton(Item(dialog, IDOK));
            else
                SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(GetMainFrameState().AskAddOptions(c.templateId, IDS_ADD_TO_MOVIE), c.answer);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        EXPECT_EQ(sceneEndShown, c.templateId == IDD_ADD_OPTIONS_SCENES);
    }
}

TEST_F(FrameStateTest, ANoteTheUserSilencedIsNotShownAgain)
{
    {
        // The block ends this driver before `quiet` is made below, so the two do not overlap.
        DialogDriver driver;
        driver.ExpectDialog(IDD_INFO_ASK_AGAIN, [](HWND dialog) {
            ClickButton(Item(dialog, IDC_DONT_SHOW_AGAIN));
            // The tick counts although the note is closed with IDCANCEL: the setting below is
            // stored as 1.
            SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        GetMainFrameState().ShowInfoAskAgain("bDontImportSwfAgain", "Import SWF as Object", "Mind the tweens.");
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    uint32_t stored = 0;
    EXPECT_TRUE(registry.ReadDWord(kSettingsKey, "bDontImportSwfAgain", stored));
    EXPECT_EQ(stored, 1u);
    DialogDriver quiet;  // any dialog now would be unexpected
    GetMainFrameState().ShowInfoAskAgain("bDontImportSwfAgain", "Import SWF as Object", "Mind the tweens.");
    EXPECT_TRUE(quiet.Failures().empty()) << quiet.Failures().front();
}

TEST_F(FrameStateTest, AFinalExportWithAWebLinkWarnsUntilTheUserSaysNotAgain)
{
    doc.GetKeyFrame(0)->AddAction(new CGetURL("http://example.com/", "_blank"));
    doc.m_SwfVersion = 8;
    doc.m_LocalPlaybackSecurity = 0;
    const std::string movie = (scratch.Path() / "links.swf").string();
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_HTTP_LOCAL, [](HWND dialog) {
            ClickButton(Item(dialog, IDC_DONT_DISPLAY_AGAIN));
            ClickButton(Item(dialog, IDOK));
        });
        // The notice warns and does not stop the export: it returns ok and writes a file that is
        // not empty.
        EXPECT_TRUE(publish::ExportSwf(doc, movie, 1, 1).ok);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    EXPECT_TRUE(std::filesystem::file_size(movie) > 0);
    EXPECT_EQ(app.GetNumberSetting("bDontAskLocalHttp", 0), 1);
    // Looked up in the registry as well as through the app, so a setting held in memory alone
    // would not pass.
    uint32_t stored = 0;
    EXPECT_TRUE(registry.ReadDWord(kSettingsKey, "bDontAskLocalHttp", stored));
    EXPECT_EQ(stored, 1u);
    DialogDriver quiet;  // the user said not again
    EXPECT_TRUE(publish::ExportSwf(doc, movie, 1, 1).ok);
    EXPECT_TRUE(quiet.Failures().empty()) << quiet.Failures().front();
}

// OK without the tick stores nothing, so both rounds have to show the notice once.
// WarnLocalHttpLinks is called directly, without an export around it.
TEST_F(FrameStateTest, TheWebLinkNoticeClosedWithoutTheBoxComesBack)
{
    doc.GetKeyFrame(0)->AddAction(new CGetURL("http://example.com/", "_blank"));
    doc.m_SwfVersion = 9;
    for (int round = 0; round < 2; ++round) {
        DialogDriver driver;
        int shown = 0;
        driver.ExpectDialog(IDD_HTTP_LOCAL, [&shown](HWND dialog) {
            ++shown;
            ClickButton(Item(dialog, IDOK));
        });
        doc.WarnLocalHttpLinks(doc.GetExportFlashVersion());
        EXPECT_EQ(shown, 1) << "round " << round;
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    EXPECT_EQ(app.GetNumberSetting("bDontAskLocalHttp", 0), 0);
}

// A No leaves version 8 and the script in place and answers false; a Yes gives version 9, empties
// the shape's actions and puts their text in the notice. The result says whether the movie is
// ActionScript 3 now, so asking again answers true without a question.
TEST_F(FrameStateTest, SwitchingToActionScript3AsksThenRemovesTheOldCodeAndShowsIt)
{
    doc.m_SwfVersion = 8;
    CShapeParent* definition = Frame().GetShapeAt(0)->GetShape();
    definition->m_Actions.Add(new CActionScripting("a = 1;"));
    // Cleared after the script is added, so IsModified at the end reports the conversion.
    doc.SetModifiedFlag(0);
    {
        DialogDriver driver;
        driver.ExpectMessage("converted to ActionScript 3", IDNO);
        EXPECT_FALSE(GetMainFrameState().ConvertMovieToAS3());
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    EXPECT_EQ(doc.m_SwfVersion, 8);
    EXPECT_EQ(definition->m_Actions.GetSize(), 1);

    std::string shown;
    {
        DialogDriver driver;
        driver.ExpectMessage("converted to ActionScript 3", IDYES);
        VirtualClock clock;
        ReadRemovedCodeNotice(driver, clock, shown);
        EXPECT_TRUE(GetMainFrameState().ConvertMovieToAS3());
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    EXPECT_EQ(doc.m_SwfVersion, 9);
    EXPECT_EQ(definition->m_Actions.GetSize(), 0);
    EXPECT_NE(shown.find("a = 1;"), std::string::npos);
    EXPECT_TRUE(doc.IsModified());
    // Already there: no question.
    DialogDriver quiet;
    EXPECT_TRUE(GetMainFrameState().ConvertMovieToAS3());
    EXPECT_TRUE(quiet.Failures().empty()) << quiet.Failures().front();
}

}  // namespace

namespace {

// A dialect that takes out the very script being edited: the editor closes
// on its action, which goes only afterwards, with the report.
TEST_F(FrameStateTest, ADialectThatTakesOutTheEditedScriptWaitsForItsEditorToClose)
{
    doc.m_SwfVersion = 8;
    CShapeParent* definition = Frame().GetShapeAt(0)->GetShape();
    auto* script = new CActionScripting("trace(1);");
    definition->m_Actions.Add(script);
    std::string shown;
    DialogDriver driver;
    driver.ExpectDialog(IDD_SCRIPT_EDITOR, [](HWND d) {
        const HWND dialect = GetDlgItem(d, IDC_SCRIPT_DIALECT);
        // CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE follows by hand. Entry 2 leads
        // to version 10, as checked below.
        SendMessage(dialect, CB_SETCURSEL, 2);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_SCRIPT_DIALECT, CBN_SELCHANGE), reinterpret_cast<LPARAM>(dialect));
        SendMessage(d, WM_COMMAND, IDOK, 0);
    });
    VirtualClock clock;
    ReadRemovedCodeNotice(driver, clock, shown);
    EXPECT_TRUE(script->EditParameters(true));
    std::string text;
    // The pointer is good up to here: ApplyScriptVersion below takes the action out of the shape,
    // so the text has to be read first.
    script->GetText(text);
    EXPECT_EQ(text, "trace(1);");
    EXPECT_EQ(definition->m_Actions.GetSize(), 1) << "kept while its editor was open";
    app.ApplyScriptVersion();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(doc.m_SwfVersion, 10);
    EXPECT_EQ(definition->m_Actions.GetSize(), 0);
    EXPECT_NE(shown.find("trace(1);"), std::string::npos);
}

// The script editor's dialect picks the player version, carried out at the
// main window's idle time: to ActionScript 3 the old code goes with its
// report; back again nothing is asked.
TEST_F(FrameStateTest, TheScriptDialectChangesThePlayerVersionAndItsCode)
{
    doc.m_SwfVersion = 8;
    CShapeParent* definition = Frame().GetShapeAt(0)->GetShape();
    definition->m_Actions.Add(new CActionScripting("b = 2;"));
    std::string shown;
    {
        DialogDriver driver;
        VirtualClock clock;
        ReadRemovedCodeNotice(driver, clock, shown);
        // This records the wish; ApplyScriptVersion carries it out. The document keeps version 8
        // between the two, which is what lets an open editor finish with its action.
        app.ChangeScriptVersion(nullptr, 10);
        EXPECT_EQ(doc.m_SwfVersion, 8) << "nothing changes while the editor is open";
        app.ApplyScriptVersion();
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    EXPECT_EQ(doc.m_SwfVersion, 10);
    EXPECT_EQ(doc.GetSwfWriter().m_Version, 10);
    EXPECT_EQ(definition->m_Actions.GetSize(), 0);
    EXPECT_NE(shown.find("b = 2;"), std::string::npos);
    // From here to the end of the test no dialog may open: repeating 10, going to 9 and going to 8
    // each pass in silence.
    DialogDriver quiet;
    app.ChangeScriptVersion(nullptr, 10);  // the same version: nothing happens
    app.ApplyScriptVersion();
    // Between the two ActionScript 3 players only the version changes.
    definition->m_Actions.Add(new CActionScripting("c = 3;"));
    app.ChangeScriptVersion(nullptr, 9);
    app.ApplyScriptVersion();
    EXPECT_EQ(doc.m_SwfVersion, 9);
    EXPECT_EQ(doc.GetSwfWriter().m_Version, 9);
    EXPECT_EQ(definition->m_Actions.GetSize(), 1);
    app.ChangeScriptVersion(nullptr, 8);
    app.ApplyScriptVersion();
    EXPECT_EQ(doc.m_SwfVersion, 8);
    EXPECT_FALSE(doc.IsAS3());
    EXPECT_EQ(definition->m_Actions.GetSize(), 1) << "going back to ActionScript 1 takes no code out";
    EXPECT_TRUE(quiet.Failures().empty()) << quiet.Failures().front();
}

// Declining the conversion also declines the tool: the current tool is not 33259 and the version
// stays 8. Accepting gives version 9 and arms the tool, whose number is that of the command.
TEST_F(FrameStateTest, AnActionScript3ComponentToolArmsOnlyInAnActionScript3Movie)
{
    doc.m_SwfVersion = 8;
    {
        DialogDriver driver;
        driver.ExpectMessage("converted to ActionScript 3", IDNO);
        frame.RunCommand(33259);  // Objects > Add Component > Knob
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    EXPECT_NE(frame.State().m_nCurrentTool, 33259);
    EXPECT_EQ(doc.m_SwfVersion, 8);
    {
        DialogDriver driver;
        driver.ExpectMessage("converted to ActionScript 3", IDYES);
        frame.RunCommand(33259);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    EXPECT_EQ(frame.State().m_nCurrentTool, 33259);
    EXPECT_EQ(doc.m_SwfVersion, 9);
}

// The slide-show tool in an HTML5 style points to the dedicated slide-show
// style until the user silences the notice; the tool arms either way.
TEST_F(FrameStateTest, TheSlideShowToolOfAnHtml5StyleNamesTheDedicatedStyleUntilSilenced)
{
    constexpr UINT kSlideShow = 33233;
    frame.State().m_SkillLevel = 33096;
    {
        DialogDriver quiet;
        frame.RunCommand(kSlideShow);
        EXPECT_TRUE(quiet.Failures().empty()) << quiet.Failures().front();
    }
    // The order of the styles matters: the second round ticks the box, and 6196 after it would
    // find the notice silenced.
    for (int style : {6196, 6213}) {
        SCOPED_TRACE(style);
        frame.State().m_SkillLevel = style;
        DialogDriver driver;
        driver.ExpectDialog(IDD_INFO_ASK_AGAIN, [](HWND dialog) {
            EXPECT_EQ(GetWindowText(dialog), "Dedicated Slideshow User Interface");
            if (GetMainFrameState().m_SkillLevel == 6213)
                ClickButton(Item(dialog, IDC_DONT_SHOW_AGAIN));
            SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        frame.RunCommand(kSlideShow);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        EXPECT_EQ(frame.State().m_nCurrentTool, static_cast<int>(kSlideShow));
    }
    // The style is still 6213 from the last round, so the silence here is due to the ticked box
    // and not to the style.
    DialogDriver quiet;
    frame.RunCommand(kSlideShow);
    EXPECT_TRUE(quiet.Failures().empty()) << quiet.Failures().front();
    EXPECT_EQ(frame.State().m_nCurrentTool, static_cast<int>(kSlideShow));
}

}  // namespace

namespace {

// With the one frame copied, two pastes bring count to count + 1 and then count + 2. After the
// flip the buffer is empty, so the third paste adds nothing and the number stays at count + 2.
TEST_F(FrameStateTest, CopiedKeyFramesPasteUntilTheNextRecordedChange)
{
    constexpr int kCopyFrames = 32937, kPasteFrames = 32938, kFlipHorizontally = 32811;
    CZevMovie& movie = doc.CurrentMovie();
    const int count = movie.GetKeyFrameCount();
    ASSERT_GE(count, 2);
    movie.GetKeyFrame(0)->m_Selected = 1;
    frame.RunCommand(kCopyFrames);
    ASSERT_EQ(movie.GetBufferKeyFrameCount(), 1);
    // Pasting records no change of its own: the same frames go in twice.
    frame.RunCommand(kPasteFrames);
    frame.RunCommand(kPasteFrames);
    EXPECT_EQ(movie.GetKeyFrameCount(), count + 2);
    // A flip records an undo step, which lets go of the copied frames.
    Frame().GetShapeAt(0)->Select();
    GetMainFrameState().UpdateSelectionKind();
    frame.RunCommand(kFlipHorizontally);
    EXPECT_EQ(movie.GetBufferKeyFrameCount(), 0);
    frame.RunCommand(kPasteFrames);
    EXPECT_EQ(movie.GetKeyFrameCount(), count + 2);
}

}  // namespace
