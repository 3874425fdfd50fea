// The main window without a screen: the menus of each interface style with
// their enable and check states for an empty document and for a document
// stepped to an in-between frame; frame navigation, single stepping and
// turning an in-between frame into a key frame.
#include "AppTestSupport.h"

#include <filesystem>
#include <map>

#include "app/MainFrame.h"
#include "app/MainMenus.h"
#include "model/movie/StageFrame.h"
#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"

namespace {

using platform::UINT;

class MainFrameTest : public AppTest {
protected:
    MainFrameTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        app.SetDocument(&doc);
        app.SetMainFrame(&frame);
        EXPECT_TRUE(frame.Create());
        EXPECT_TRUE(app.InitInstance());
    }
    ~MainFrameTest() override
    {
        app.SetMainFrame(nullptr);
        // Opening a document makes its folder the current one.
        std::filesystem::current_path(cwd_);
    }

    // "E" enabled, "-" disabled, "C" enabled and checked, "c" disabled and checked.
    std::string State(UINT id)
    {
        const ui::CCmdUI ui = frame.QueryCommand(id);
        if (ui.m_nCheck == 1)
            return ui.m_bEnabled ? "C" : "c";
        return ui.m_bEnabled ? "E" : "-";
    }
    bool OpenSteps()
    {
        return frame.OpenDocumentFile((std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/window/steps.zev").string());
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
};

// Every command of a menu, through its submenus.
void Collect(const ui::CMenu& menu, std::map<UINT, std::string>& out, const std::string& path = "")
{
    for (int k = 0; k < menu.GetMenuItemCount(); ++k) {
        const ui::CMenu::Item& item = menu.GetItem(k);
        const std::string name = path + ui::CMenu::PlainText(item.text);
        if (item.popup)
            Collect(*item.popup, out, name + " > ");
        else if (item.id)
            out[item.id] = name;
    }
}

TEST_F(MainFrameTest, EachStyleShowsItsMenuAndTheStyleEntriesItOffers)
{
    const struct {
        int style;
        int resource;
        std::vector<UINT> has;
        std::vector<UINT> lacks;
    } cases[] = {
        {6196, 4767, {ID_STYLE_HTML5, ID_STYLE_JQUERY, ID_STYLE_SLIDESHOW, 33221}, {ID_STYLE_BASIC, 33311, 33117, 33300}},
        {6213, 4790, {ID_STYLE_HTML5, 33311, 33320}, {ID_STYLE_WIZARDS, 33221, 33300}},
        {6268, 6239, {ID_STYLE_SLIDESHOW}, {ID_SCOPE_THIS_FRAME, 32881, 33300}},
        {779, 721, {ID_STYLE_WIZARDS, 637}, {ID_STYLE_HTML5, ID_STYLE_SLIDESHOW}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        frame.SwitchStyle(c.style == 6268 ? static_cast<int>(ID_STYLE_SLIDESHOW) : c.style);
        EXPECT_EQ(frame.GetSkillLevel(), c.style);
        EXPECT_EQ(MenuResourceOfStyle(c.style), c.resource);
        std::map<UINT, std::string> items;
        Collect(*frame.GetMenu(), items);
        for (UINT id : c.has)
            EXPECT_TRUE(items.count(id)) << id;
        for (UINT id : c.lacks)
            EXPECT_FALSE(items.count(id)) << id;
        EXPECT_EQ(frame.GetMenu()->GetMenuString(ID_APP_ABOUT, ui::MF_BYCOMMAND), "About Pellwick...");
        EXPECT_EQ(frame.GetMenuBar().GetMenu(), frame.GetMenu());
    }
    // Going back reuses the menu made before.
    frame.SwitchStyle(ID_STYLE_SLIDESHOW);
    const ui::CMenu* slideshow = frame.GetMenu();
    frame.SwitchStyle(ID_STYLE_HTML5);
    frame.SwitchStyle(ID_STYLE_SLIDESHOW);
    EXPECT_EQ(frame.GetMenu(), slideshow);
    // The three levels that cannot be entered change nothing.
    frame.SwitchStyle(ID_STYLE_ADVANCED);
    EXPECT_EQ(frame.GetSkillLevel(), 6268);
}

TEST_F(MainFrameTest, EnableStatesForAnEmptyAndASteppedDocument)
{
    // command, empty document, document on an in-between frame in single step
    const struct {
        UINT id;
        const char* empty;
        const char* stepped;
    } table[] = {
        {ID_FILE_NEW, "E", "E"},
        {ID_FILE_OPEN, "E", "E"},
        {ID_FILE_SAVE, "E", "E"},
        {ID_FILE_SAVE_AS, "E", "E"},
        {ID_FILE_MRU_FILE1, "-", "E"},
        {ID_APP_EXIT, "E", "E"},
        {ID_APP_ABOUT, "E", "E"},
        {ID_STYLE_HTML5, "C", "C"},
        {ID_STYLE_JQUERY, "E", "E"},
        {ID_STYLE_SLIDESHOW, "E", "E"},
        // Neither plays while single stepping; playing once needs two key
        // frames.
        {ID_PLAY_INTERNAL, "E", "-"},
        {ID_PLAY_ONCE, "-", "-"},
        {ID_PLAY_SINGLE_STEP, "E", "C"},
        {ID_PLAY_STEP_FORWARD, "-", "E"},
        {ID_PLAY_STEP_BACKWARD, "-", "E"},
        {ID_CONVERT_TO_KEY, "-", "E"},
        {ID_PLAY_ESC_STOP, "E", "E"},
        {ID_FRAME_NEXT, "-", "E"},
        {ID_FRAME_PREVIOUS, "-", "-"},
        {ID_SCOPE_THIS_FRAME, "C", "C"},
        {ID_SCOPE_ALL_FRAMES, "E", "E"},
        {ID_ZOOM_IN, "E", "E"},
        {ID_NO_ZOOM, "E", "E"},
        {ID_VIEW_STATUS_BAR, "C", "C"},
        // The document's export, play and movie commands.
        {4000, "E", "E"},
        {32948, "E", "E"},
        {6203, "E", "E"},
        {33102, "E", "E"},
        // Handlers of the editing and tools commands are not here yet.
        {ID_EDIT_UNDO, "-", "-"},
        {ID_EDIT_CUT, "-", "-"},
        {32952, "-", "-"},
        {637, "-", "-"},
    };
    for (const auto& row : table)
        EXPECT_EQ(State(row.id), row.empty) << "empty document, command " << row.id;
    ASSERT_TRUE(OpenSteps());
    frame.RunCommand(ID_PLAY_STEP_FORWARD);
    EXPECT_EQ(frame.GetTimelineFrame(), 2);
    for (const auto& row : table)
        EXPECT_EQ(State(row.id), row.stepped) << "stepped document, command " << row.id;
    // Esc ends single stepping; then the loop plays, and almost everything
    // waits. The loop's own command stays offered: a second one stops it.
    frame.RunCommand(ID_PLAY_ESC_STOP);
    EXPECT_EQ(State(ID_PLAY_SINGLE_STEP), "E");
    EXPECT_EQ(State(ID_PLAY_ONCE), "E");
    frame.RunCommand(ID_PLAY_INTERNAL);
    EXPECT_TRUE(frame.IsPlayerRunning());
    EXPECT_EQ(State(ID_PLAY_ESC_STOP), "E");
    EXPECT_EQ(State(ID_PLAY_INTERNAL), "C");
    for (UINT id : std::vector<UINT>{ID_FILE_NEW, ID_FILE_SAVE, ID_STYLE_JQUERY, ID_PLAY_STEP_FORWARD, ID_PLAY_ONCE, 4000, 6203})
        EXPECT_EQ(State(id), "-") << id;
    frame.RunCommand(ID_PLAY_INTERNAL);
    EXPECT_FALSE(frame.IsPlayerRunning());
    frame.RunCommand(ID_PLAY_INTERNAL);
    frame.RunCommand(ID_PLAY_ESC_STOP);
    EXPECT_FALSE(frame.IsPlayerRunning());
    // Movie > Loop Movie switches the document's loop and shows it checked.
    const int loop = doc.m_Loop;
    frame.RunCommand(33102);
    EXPECT_NE(doc.m_Loop, loop);
    EXPECT_EQ(State(33102), doc.m_Loop ? "C" : "E");
}

TEST_F(MainFrameTest, SteppingStopsAtTheLastKeyFrameAndTheStatusShowsTheFrame)
{
    ASSERT_TRUE(OpenSteps());
    EXPECT_EQ(frame.GetTimelineFrameCount(), 6);  // key frame, 4 in-between, key frame
    EXPECT_EQ(frame.GetLastSteppableFrame(), 6);
    for (int i = 0; i < 10; ++i)
        frame.RunCommand(ID_PLAY_STEP_FORWARD);
    EXPECT_EQ(frame.GetTimelineFrame(), 6);
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
    EXPECT_NE(frame.StatusText().find("Frame 6 of 6"), std::string::npos) << frame.StatusText();
    frame.RunCommand(ID_PLAY_STEP_BACKWARD);
    EXPECT_NE(frame.StatusText().find("Frame 5 of 6   Key frame 1, step 4"), std::string::npos) << frame.StatusText();
    frame.GoToTimelineFrame(-3);
    EXPECT_EQ(frame.GetTimelineFrame(), 1);
    frame.GoToFrame(99);
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
    EXPECT_EQ(frame.TitleText(), "steps.zev - Pellwick");
}

TEST_F(MainFrameTest, ConvertToKeyKeepsTheFrameCountAndMarksTheDocument)
{
    ASSERT_TRUE(OpenSteps());
    frame.RunCommand(ID_PLAY_STEP_FORWARD);
    frame.RunCommand(ID_PLAY_STEP_FORWARD);  // frame 3: step 2 of key frame 1
    ASSERT_FALSE(doc.IsModified());
    frame.RunCommand(ID_CONVERT_TO_KEY);
    EXPECT_TRUE(doc.IsModified());
    const CZevMovie& movie = doc.CurrentMovie();
    EXPECT_EQ(movie.GetKeyFrameCount(), 3);
    EXPECT_EQ(CountTimelineFrames(movie), 6);
    int key = -1, step = -1;
    ASSERT_TRUE(LocateFrame(movie, frame.GetTimelineFrame(), key, step));
    EXPECT_EQ(key, 1);
    EXPECT_EQ(step, 0);
    EXPECT_EQ(movie.m_KeyFrames.GetAt(0)->GetTweens(), 1);
    EXPECT_EQ(movie.m_KeyFrames.GetAt(1)->GetTweens(), 2);
    // On a key frame there is nothing to convert.
    EXPECT_EQ(State(ID_CONVERT_TO_KEY), "-");
}

TEST_F(MainFrameTest, AFileThatCannotBeOpenedLeavesAnEmptyDocument)
{
    ASSERT_TRUE(OpenSteps());
    EXPECT_FALSE(frame.OpenDocumentFile((scratch.Path() / "missing.zev").string()));
    EXPECT_FALSE(messages.shown.empty());
    EXPECT_EQ(frame.TitleText(), "Untitled - Pellwick");
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), 1);
    EXPECT_EQ(frame.GetTimelineFrame(), 1);
}

}  // namespace
