/*
 * Exercises start-up and close of the application object: a test queues message box answers, runs
 * InitInstance or OnFrameClose, then reads back settings, document fields and the main frame's log
 * of call strings. Stored settings and window placement outlive one CZevApp, so a second CZevApp
 * in the same test plays the part of the next start. Answers and stored numbers have to be in
 * place before the call that consumes them. The close tests begin with an application that is
 * already initialised and has empty logs.
 */
#include "AppTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "document/ZevDoc.h"
#include "platform/FileSystem.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "resource.h"

namespace {

// Base for the start-up tests and, through CloseTest, for the close tests; it adds a document and
// two ways to search what was logged.
class StartUpTest : public AppTest {
protected:
    // The document is attached before a test body runs, because InitInstance writes the movie
    // size, frame rate and other settings into it.
    StartUpTest() { app.SetDocument(&doc); }

    // Counts boxes whose text equals the given one exactly. The log also covers a second CZevApp,
    // so a question repeated at the next start would raise the count from 1 to 2.
    long CountMessages(const std::string& text) const
    {
        return std::count_if(messages.shown.begin(), messages.shown.end(),
                             [&](const platform::MessageRequest& m) { return m.text == text; });
    }
    // Returns the position of the first logged call that begins with the prefix, or -1. Positions
    // let a test compare the order of two calls. rfind with start 0 can match at position 0 alone,
    // so this is a "starts with" test: "ShowWindow 3" would also accept "ShowWindow 30".
    long IndexOfCall(const std::string& prefix) const
    {
        const auto& calls = app.MainFrame().m_Calls;
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].rfind(prefix, 0) == 0)
                return static_cast<long>(i);
        return -1;
    }

    CZevDoc doc;
};

TEST_F(StartUpTest, FirstRunAsksOnceAndOpensMaximised)
{
    // The question is asked inside InitInstance, so its answer has to be waiting beforehand.
    messages.Answer(platform::IDYES);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.Settings().nSkillLevel, 6196);
    EXPECT_EQ(doc.m_MovieWidth, 550u);
    EXPECT_EQ(doc.m_MovieHeight, 300u);
    EXPECT_EQ(doc.m_FrameRate, 16u);
    EXPECT_EQ(doc.m_DefaultTweens, 6);
    EXPECT_GE(IndexOfCall("ShowWindow 3"), 0);
    const std::string question = platform::LoadString(IDS_GETTING_STARTED);
    EXPECT_EQ(CountMessages(question), 1);
    const long intro = IndexOfCall("ShowIntro");
    // Guards the next comparison: a missing ShowIntro would give -1, and a command posted at any
    // position would then count as coming after it.
    ASSERT_GE(intro, 0);
    EXPECT_GT(IndexOfCall("PostCommand 33220"), intro);
    // Comparing the whole vector also proves that the command was posted once and that no other
    // command was posted.
    EXPECT_EQ(app.MainFrame().m_PostedCommands, std::vector<int>{33220});
    EXPECT_EQ(app.Settings().bDontAskGuideWizard, 1);
    EXPECT_FALSE(app.m_TempFolder.empty());
    EXPECT_TRUE(doc.m_Settings.m_WorkingFolder.empty());
    EXPECT_EQ(app.m_bStartingUp, 0);
    // Changes to a drawing that symbol instances share ask nothing unless
    // the user turned the question on.
    EXPECT_EQ(GetMainFrameState().m_AskChangeAllInstances, 0);

    // The close keeps the answer: the next start does not ask again.
    ASSERT_TRUE(app.OnFrameClose());
    // The second application gets its own document but reads the settings stored by the close
    // above; no new answer is queued, because no question should come.
    CZevApp next;
    CZevDoc nextDoc;
    next.SetDocument(&nextDoc);
    ASSERT_TRUE(next.InitInstance());
    EXPECT_EQ(CountMessages(question), 1);
    EXPECT_TRUE(next.MainFrame().m_PostedCommands.empty());
}

TEST_F(StartUpTest, NoAnswersTheQuestionWithoutTheTutorial)
{
    // No and Yes both set bDontAskGuideWizard to 1; the difference is that No leaves the list of
    // posted commands empty.
    messages.Answer(platform::IDNO);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.MainFrame().m_PostedCommands.empty());
    EXPECT_EQ(app.Settings().bDontAskGuideWizard, 1);
}

TEST_F(StartUpTest, StoredLevelsAndSettingsReachTheDocument)
{
    // The stored 773 does not survive the start: both the settings and the frame state read 6196
    // afterwards. The other stored numbers are carried through, such as width 640 and undo depth
    // 9.
    SetNumber("nSkillLevel", 773);
    SetNumber("nMovieWidth", 640);
    // With this set the start asks nothing, which is why no answer is queued and the message log
    // must stay empty.
    SetNumber("bDontAskGuideWizard", 1);
    SetNumber("nLocalUndos", 9);
    SetNumber("cCanvasColor", 0x112233);
    SetNumber("bChangeAllInstances", 1);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(GetMainFrameState().m_AskChangeAllInstances, 1);
    EXPECT_EQ(app.Settings().nSkillLevel, 6196);
    EXPECT_EQ(GetMainFrameState().m_SkillLevel, 6196);
    EXPECT_EQ(doc.m_MovieWidth, 640u);
    EXPECT_EQ(doc.m_SingleFrameUndoDepth, 9);
    EXPECT_EQ(doc.m_Settings.m_CanvasColor, 0x112233u);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_GE(IndexOfCall("DeleteMenuCommand 33300"), 0);
}

// One row: the rectangle and show value written to the profile, and what RestoreWindowPlacement
// must make of them.
struct PlacementCase {
    const char* name;
    platform::RECT stored;
    int show;
    platform::RECT expected;
    uint32_t expectedShow;
};

// Derives from AppTest directly, since restoring a placement needs neither a document nor a full
// InitInstance.
class PlacementTest : public AppTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, StoredPlacementIsFittedToTheWorkArea)
{
    const platform::RECT work{0, 0, 1920, 1040};
    platform::SetWorkArea(&work);
    const PlacementCase& c = GetParam();
    app.WriteProfileInt("MainWinPos", "saved", 1);
    app.WriteProfileInt("MainWinPos", "show", c.show);
    app.WriteProfileInt("MainWinPos", "left", c.stored.left);
    app.WriteProfileInt("MainWinPos", "top", c.stored.top);
    app.WriteProfileInt("MainWinPos", "right", c.stored.right);
    app.WriteProfileInt("MainWinPos", "bottom", c.stored.bottom);
    // The frame's own current placement is the fallback: the OffScreen row expects exactly this
    // rectangle in place of the stored one.
    app.MainFrame().m_Placement.normalPosition = platform::RECT{10, 20, 810, 620};
    ASSERT_TRUE(app.RestoreWindowPlacement());
    EXPECT_EQ(app.m_WindowPlacement.normalPosition, c.expected);
    EXPECT_EQ(app.m_WindowPlacement.showCmd, c.expectedShow);
}

// A partly visible window is moved, not resized. PartlyRight is 400 wide and ends at 2200, 280
// past the right edge at 1920, so 1800 becomes 1520. PartlyAbove moves down by 50, turning
// -50..300 into 0..350. OffScreen begins at 3000, wholly outside, and takes the frame's rectangle.
// Minimised keeps its place, but show value 2 becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Placements, PlacementTest,
    ::testing::Values(PlacementCase{"PartlyRight", {1800, 100, 2200, 500}, 1, {1520, 100, 1920, 500}, 1},
                      PlacementCase{"Inside", {100, 100, 500, 500}, 1, {100, 100, 500, 500}, 1},
                      PlacementCase{"PartlyAbove", {100, -50, 500, 300}, 1, {100, 0, 500, 350}, 1},
                      PlacementCase{"OffScreen", {3000, 100, 3400, 500}, 1, {10, 20, 810, 620}, 1},
                      PlacementCase{"Minimised", {100, 100, 500, 500}, 2, {100, 100, 500, 500}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, NothingStoredMeansNoPlacement)
{
    // Has to run before the save below: with no values in the profile the call reports false
    // instead of producing a placement.
    EXPECT_FALSE(app.RestoreWindowPlacement());
    // Storing sets the placement in this application and saving writes it to the profile; both are
    // needed before another CZevApp can restore it.
    app.StoreWindowPlacement(WindowPlacement{0, 0, 1, {1, 2}, {3, 4}, {5, 6, 7, 8}});
    app.SaveWindowPlacement();
    CZevApp next;
    EXPECT_TRUE(next.RestoreWindowPlacement());
    EXPECT_EQ(next.m_WindowPlacement.normalPosition, (platform::RECT{5, 6, 7, 8}));
    // The length passed in was 0, so 44 is filled in by the code: three 4-byte numbers, two points
    // of 8 bytes and one rectangle of 16.
    EXPECT_EQ(next.m_WindowPlacement.length, 44u);
}

TEST_F(StartUpTest, TipIsOfferedUnlessStartedForAutomationOrEmbedding)
{
    struct Case {
        std::vector<std::string> arguments;
        bool offered;
    };
    // A switch may begin with "/" or "-" and must match as a whole word: "/Embeddingx" does not
    // count as "/Embedding", so the tip is still offered. A file name alone does not suppress the
    // tip either.
    const Case cases[] = {{{}, true},
                          {{"movie.zev"}, true},
                          {{"/Embedding"}, false},
                          {{"-automation", "movie.zev"}, false},
                          {{"/Embeddingx"}, true}};
    for (const Case& c : cases) {
        // The log is emptied for each row, otherwise the tip offered in the first row would be
        // found again in the later ones.
        app.MainFrame().m_Calls.clear();
        app.m_CommandLine = c.arguments;
        app.OfferTipOfTheDay();
        EXPECT_EQ(IndexOfCall("ShowTipOfTheDay") >= 0, c.offered) << ::testing::PrintToString(c.arguments);
    }
    // The switch is passed over and the first plain argument becomes the file name; the second one
    // does not replace it.
    EXPECT_EQ(ParseCommandLine({"-Automation", "a.zev", "b.zev"}).m_FileName, "a.zev");
}

// Close tests start after a finished InitInstance, so the temp folder is known and the logs hold
// nothing but what the close adds.
class CloseTest : public StartUpTest {
protected:
    CloseTest()
    {
        // EXPECT is used because the ASSERT macros contain a return statement that a constructor
        // cannot have; a failed start is reported but the test body still runs.
        EXPECT_TRUE(app.InitInstance());
        messages.shown.clear();
        app.MainFrame().m_Calls.clear();
    }
    // Builds the name in the stored form, with a backslash, and lets MapPath turn it into a path
    // the file system functions accept. It needs m_TempFolder, which InitInstance fills in.
    std::filesystem::path TempFile(const char* name) const
    {
        return platform::MapPath(app.m_TempFolder + "\\" + name);
    }
};

TEST_F(CloseTest, WritesTheSettingsDeletesTheFilesAndClosesLater)
{
    // Created before the close, so that the delayed CloseFrame runs on this clock and the test
    // decides when time passes.
    platform::VirtualClock clock;
    const char* files[] = {"~tempbuf.zev", "~tempbuf.txt", "~temp.bmp", "~player.swf", "~test.html"};
    for (const char* name : files)
        std::ofstream(TempFile(name)) << "x";
    // A preview's page and movie beside the document, its play folder.
    const std::filesystem::path played =
        std::filesystem::temp_directory_path() / ("close-play-" + std::to_string(::getpid()));
    // The process id in the folder name keeps test runs that happen at the same time from removing
    // each other's files.
    std::filesystem::create_directories(played);
    doc.m_Settings.m_WorkingFolder = platform::StoredPathOf(played);
    // Two of these names belong to the preview and must go; movie.zev stands for the user's own
    // file in the same folder and must stay.
    for (const char* name : {"~player.swf", "~test.html", "movie.zev"})
        std::ofstream(played / name) << "x";
    app.LoadTransitionIds();
    ASSERT_TRUE(app.OnFrameClose());
    for (const char* name : files)
        EXPECT_FALSE(std::filesystem::exists(TempFile(name))) << name;
    EXPECT_FALSE(std::filesystem::exists(played / "~player.swf"));
    EXPECT_FALSE(std::filesystem::exists(played / "~test.html"));
    EXPECT_TRUE(std::filesystem::exists(played / "movie.zev"));
    std::filesystem::remove_all(played);
    // An exact comparison: a setting missing from the store fails here just as an unexpected extra
    // one does.
    EXPECT_EQ(StoredNames(), CZevApp::SavedSettingNames());
    EXPECT_EQ(app.MainFrame().State().m_bAutoSaveAllowed, 0);
    // This is a reference, not a copy, so calls logged while the clock advances show up in the
    // counts below.
    const auto& calls = app.MainFrame().m_Calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CloseFrame"), 0);
    // The frame is closed when the clock reaches 500: nothing has happened at 499, and one further
    // step brings exactly one CloseFrame.
    clock.Advance(499);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CloseFrame"), 0);
    clock.Advance(1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CloseFrame"), 1);
}

TEST_F(CloseTest, CancelledPromptWritesNothingAndKeepsAutoSave)
{
    doc.SetModifiedFlag(1);
    app.MainFrame().m_bEditingSymbol = true;
    // Replaces the save question with one that is cancelled, so no message box has to be answered
    // here.
    app.m_SaveModified = [] { return false; };
    app.LoadTransitionIds();
    const int transitions = app.GetTransitionCount();
    // A cancelled close must leave the session usable: no settings are written, auto save stays
    // allowed, the loaded transitions remain and the document is still modified. Command 959 has
    // been run by then all the same.
    EXPECT_FALSE(app.OnFrameClose());
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_EQ(app.MainFrame().State().m_bAutoSaveAllowed, 1);
    EXPECT_EQ(app.GetTransitionCount(), transitions);
    EXPECT_GE(IndexOfCall("RunCommand 959"), 0);
    EXPECT_EQ(doc.IsModified(), 1);
}

TEST_F(CloseTest, SaveChangesAnswers)
{
    const std::filesystem::path target = TempFile("closing.zev");
    // Each row gives the user's answers and the expected outcome. The unmodified row queues
    // IDCANCEL on purpose: if the question were asked after all, the close would be refused and
    // the row would fail.
    struct Case {
        const char* name;
        bool modified;
        int answer;
        std::string saveAs;
        bool closes;
        bool asksPath;
        bool written;
    } cases[] = {
        {"unmodified asks nothing", false, platform::IDCANCEL, "", true, false, false},
        {"no closes without saving", true, platform::IDNO, "", true, false, false},
        {"cancel keeps it open", true, platform::IDCANCEL, "", false, false, false},
        {"yes, Save As cancelled, stays open", true, platform::IDYES, "", false, true, false},
        {"yes, failed save, stays open", true, platform::IDYES, "/nonexistent-dir/x.zev", false, true, false},
        {"yes saves where the user says", true, platform::IDYES, target.string(), true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file a former row may have written, so that its existence below speaks for
        // this row alone.
        std::filesystem::remove(target);
        messages.shown.clear();
        // assign replaces the queue, which drops an answer left unused by a row that asked
        // nothing.
        messages.answers.assign({c.answer});
        app.MainFrame().m_Calls.clear();
        app.MainFrame().m_SaveAsAnswer = c.saveAs;
        doc.SetModifiedFlag(c.modified ? 1 : 0);
        // The question names the document as its window does.
        const std::string title =
            doc.m_SavePath.empty() ? "Untitled" : std::filesystem::path(doc.m_SavePath).filename().string();
        EXPECT_EQ(app.OnFrameClose(), c.closes);
        EXPECT_EQ(IndexOfCall("AskSaveAsPath") >= 0, c.asksPath);
        EXPECT_EQ(std::filesystem::exists(target), c.written);
        const bool asked = std::any_of(messages.shown.begin(), messages.shown.end(), [&](const auto& m) {
            return m.text == "Save changes to " + title + "?";
        });
        EXPECT_EQ(asked, c.modified);
        // Whenever the close is refused, the document must still count as modified; otherwise the
        // next close would not ask about the unsaved changes.
        if (!c.closes) {
            EXPECT_EQ(doc.IsModified(), 1);
        }
    }
}

TEST_F(CloseTest, WhilePlayingItStopsThenClosesAgain)
{
    app.MainFrame().m_bPlayerRunning = true;
    // The first close is refused because the player is running, but it is remembered in
    // m_bClosePending until the second call goes through and clears it.
    EXPECT_FALSE(app.OnFrameClose());
    // The player stops first; the close then comes again as File > Exit.
    EXPECT_EQ(app.MainFrame().m_Calls, (std::vector<std::string>{"EndPlayState", "PostCommand 57665"}));
    EXPECT_EQ(app.m_bClosePending, 1);
    EXPECT_TRUE(app.OnFrameClose());
    EXPECT_EQ(app.m_bClosePending, 0);
}

TEST_F(CloseTest, NoTimerSaysSo)
{
    // Makes timer creation fail. The close must still report success and tell the user, rather
    // than leave the window refusing to close.
    platform::SetTimerFailure(true);
    EXPECT_TRUE(app.OnFrameClose());
    // back() on an empty vector is undefined behaviour, so the test stops here if no box was
    // shown.
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text, "Unable to obtain timer");
    EXPECT_EQ(messages.shown.back().caption, "IDT_TIMER_1");
}

TEST_F(CloseTest, TheTrailOutlivesNewAndOpen)
{
    // Recorded before the new document is made; finding it at index 0 afterwards shows that
    // OnNewDocument keeps the earlier entries.
    doc.AddAuditAction("Draw");
    ASSERT_TRUE(doc.OnNewDocument());
    std::string first;
    ASSERT_TRUE(doc.m_AuditTrail.GetAction(0, first));
    EXPECT_EQ(first, "Draw");
}

}  // namespace
