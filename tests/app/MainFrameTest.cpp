// The main window without a screen: the menus of each interface style with
// their enable and check states for an empty document and for a document
// stepped to an in-between frame; frame navigation, single stepping and
// turning an in-between frame into a key frame.
#include "AppTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <map>

#include "app/MainFrame.h"
#include "app/MainMenus.h"
#include "platform/ui/Maximise.h"
#include "model/movie/StageFrame.h"
#include "../export_movie/StageDrawing.h"
#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/ui/DialogDriver.h"
#include "platform/process/Process.h"
#include "publish/DocumentCommands.h"
#include "model/action/ActionKinds.h"
#include "moviesettings.h"
#include "shapedialogs.h"
#include "platform/Resources.h"
#include "resource.h"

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
        {6196, 4767, {ID_STYLE_HTML5, ID_STYLE_JQUERY, ID_STYLE_SLIDESHOW, 33221}, {ID_STYLE_BASIC, 33311, 33117, 33300, 6216}},
        {6213, 4790, {ID_STYLE_HTML5, 33311, 33320, 6216, 33317}, {ID_STYLE_WIZARDS, 33221, 33300}},
        {6268, 6239, {ID_STYLE_SLIDESHOW}, {ID_SCOPE_THIS_FRAME, 32881, 33300}},
        {779, 721, {ID_STYLE_WIZARDS, 637}, {ID_STYLE_HTML5, ID_STYLE_SLIDESHOW}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        frame.SwitchStyle(c.style == 6268 ? static_cast<int>(ID_STYLE_SLIDESHOW) : c.style);
        EXPECT_EQ(frame.GetSkillLevel(), c.style);
        EXPECT_EQ(MenuResourceOfStyle(c.style), c.resource);
        EXPECT_EQ(std::string(MenuLoadFailureOfStyle(c.style)),
                  std::string("Could not load ") + (c.style == 6196 ? "mobile" : c.style == 6213 ? "jquery"
                                                    : c.style == 6268 ? "jssor" : "basic") + " skill menu.");
        std::map<UINT, std::string> items;
        Collect(*frame.GetMenu(), items);
        for (UINT id : c.has)
            EXPECT_TRUE(items.count(id)) << id;
        for (UINT id : c.lacks)
            EXPECT_FALSE(items.count(id)) << id;
        EXPECT_EQ(items[32975], "Edit > Paste to File...") << "the edit buffer written to a file of its own";
        if (c.style == 6213)
            EXPECT_EQ(items[33317], "Pages > List of Pages");
        EXPECT_EQ(frame.GetMenu()->GetMenuString(ID_APP_ABOUT, ui::MF_BYCOMMAND), "About Pellwick...");
        EXPECT_EQ(frame.GetMenuBar().GetMenu(), frame.GetMenu());
    }
    // The slider's preview has a menu entry of its own, with the key that runs it.
    frame.SwitchStyle(ID_STYLE_SLIDESHOW);
    EXPECT_EQ(frame.GetMenu()->GetMenuString(publish::kCmdPreviewSlideshow, ui::MF_BYCOMMAND),
              "Preview Slideshow\tCtrl+Space");
    std::map<UINT, std::string> previewItems;
    Collect(*frame.GetMenu(), previewItems);
    EXPECT_EQ(previewItems[publish::kCmdPreviewSlideshow], "Preview > Preview Slideshow");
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

// What each switch sets: the keyframe style turns "change all instances"
// and the scenes icon off, the jQuery style leaves both, every one draws
// shapes as symbols.
TEST_F(MainFrameTest, EachSwitchSetsItsOwnSettings)
{
    const struct {
        UINT command;
        int changeAll, scenesIcon;
    } cases[] = {{ID_STYLE_JQUERY, 1, 1}, {ID_STYLE_SLIDESHOW, 1, 1}, {ID_STYLE_HTML5, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        app.m_Settings.bChangeAllInstances = 1;
        app.m_bShowScenesIcons = 1;
        app.m_bDrawSymbols = 0;
        frame.SwitchStyle(static_cast<int>(c.command));
        EXPECT_EQ(app.m_Settings.bChangeAllInstances, c.changeAll);
        EXPECT_EQ(app.m_bShowScenesIcons, c.scenesIcon);
        EXPECT_EQ(app.m_bDrawSymbols, 1);
    }
}

// A switch of the interface style reads the component skins and the
// preloader classes again, as the start-up of a style with components does.
TEST_F(MainFrameTest, ASwitchOfStyleReadsTheComponentSkinsAgain)
{
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "pellwick-style-skins";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "Bin" / "AS3" / "Skins" / "Plain");
    const std::filesystem::path preloaders = home / "Bin" / "AS3" / "Classes" / "zq" / "preloaders";
    std::filesystem::create_directories(preloaders);
    std::ofstream(preloaders / "Bar.as") << "package zq.preloaders {}\n";
    frame.SwitchStyle(ID_STYLE_HTML5);
    const char* before = std::getenv("PELLWICK_HOME");
    const std::string kept = before ? before : "";
    setenv("PELLWICK_HOME", home.c_str(), 1);
    frame.SwitchStyle(ID_STYLE_WIZARDS);
    const int skins = doc.GetComponentSkinCount();
    const std::vector<std::string> names = doc.m_PreloaderClassNames;
    if (before)
        setenv("PELLWICK_HOME", kept.c_str(), 1);
    else
        unsetenv("PELLWICK_HOME");
    EXPECT_EQ(skins, 1);
    EXPECT_EQ(names, std::vector<std::string>{"Bar"});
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
        // Stepping waits for single stepping; then the new document's only
        // key frame has its in-between frames to step through.
        {ID_PLAY_STEP_FORWARD, "-", "E"},
        {ID_PLAY_STEP_BACKWARD, "-", "E"},
        {ID_CONVERT_TO_KEY, "-", "E"},
        {ID_PLAY_ESC_STOP, "E", "E"},
        {ID_FRAME_NEXT, "-", "E"},
        {ID_FRAME_PREVIOUS, "-", "-"},
        {ID_SCOPE_THIS_FRAME, "C", "C"},
        {ID_SCOPE_ALL_FRAMES, "E", "E"},
        {ID_ZOOM_IN, "E", "E"},
        {ID_NO_ZOOM, "C", "C"},  // checked at zoom 1
        {ID_VIEW_STATUS_BAR, "C", "C"},
        // The document's export, play and movie commands.
        {4000, "E", "E"},
        {32948, "E", "E"},
        {6203, "E", "E"},
        {33102, "E", "E"},
        // Nothing to undo yet; Cut stays offered with no selection, to say
        // what to select first.
        {ID_EDIT_UNDO, "-", "-"},
        {ID_EDIT_CUT, "E", "E"},
        {32952, "E", "E"},  // opens the property window, of the empty selection too
        {637, "-", "-"},
    };
    for (const auto& row : table)
        EXPECT_EQ(State(row.id), row.empty) << "empty document, command " << row.id;
    // Offered, but the one key frame gives the loop nothing to play.
    frame.RunCommand(ID_PLAY_INTERNAL);
    EXPECT_FALSE(frame.IsPlayerRunning());
    ASSERT_TRUE(OpenSteps());
    frame.RunCommand(ID_PLAY_SINGLE_STEP);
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

TEST_F(MainFrameTest, PlayAndSteppingShowTheMovieAtItsOwnSizeThenGiveTheZoomBack)
{
    ASSERT_TRUE(OpenSteps());
    // How a mode starts and how it ends.
    const std::pair<UINT, UINT> modes[] = {{ID_PLAY_SINGLE_STEP, ID_PLAY_ESC_STOP},
                                           {ID_PLAY_SINGLE_STEP, ID_PLAY_SINGLE_STEP},
                                           {ID_PLAY_INTERNAL, ID_PLAY_INTERNAL},
                                           {ID_PLAY_INTERNAL, ID_PLAY_ESC_STOP}};
    for (const auto& [begin, end] : modes) {
        frame.SetZoom(2.0f);
        frame.RunCommand(begin);
        EXPECT_FLOAT_EQ(frame.GetZoom(), 1.0f) << begin;
        frame.RunCommand(end);
        EXPECT_FALSE(frame.IsPlayerRunning() || frame.IsSingleStep()) << begin << " " << end;
        EXPECT_FLOAT_EQ(frame.GetZoom(), 2.0f) << begin << " " << end;
    }
}

TEST_F(MainFrameTest, SteppingStopsAtTheLastKeyFrameAndTheStatusShowsTheFrame)
{
    ASSERT_TRUE(OpenSteps());
    EXPECT_EQ(frame.GetTimelineFrameCount(), 6);  // key frame, 4 in-between, key frame
    EXPECT_EQ(frame.GetLastSteppableFrame(), 6);
    // Outside single stepping either step does nothing.
    for (UINT step : {ID_PLAY_STEP_FORWARD, ID_PLAY_STEP_BACKWARD}) {
        frame.GoToTimelineFrame(step == ID_PLAY_STEP_FORWARD ? 1 : 3);
        const long long before = frame.GetTimelineFrame();
        frame.RunCommand(step);
        EXPECT_EQ(frame.GetTimelineFrame(), before) << step;
        EXPECT_FALSE(frame.IsSingleStep()) << step;
    }
    frame.GoToTimelineFrame(1);
    frame.RunCommand(ID_PLAY_SINGLE_STEP);
    for (int i = 0; i < 10; ++i)
        frame.RunCommand(ID_PLAY_STEP_FORWARD);
    EXPECT_EQ(frame.GetTimelineFrame(), 6);
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
    EXPECT_NE(frame.StatusText().find("Frame 6 of 6"), std::string::npos) << frame.StatusText();
    // Stepping is a mode of its own: the status bar says so while it lasts.
    EXPECT_TRUE(frame.IsSingleStep());
    EXPECT_NE(frame.StatusText().find("Single Step"), std::string::npos) << frame.StatusText();
    // Page Up from the last key frame goes to the one before, also while stepping.
    frame.RunCommand(ID_FRAME_PREVIOUS);
    EXPECT_EQ(frame.State().m_CurrentFrame, 0);
    frame.RunCommand(ID_FRAME_NEXT);
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
    for (int i = 0; i < 10; ++i)
        frame.RunCommand(ID_PLAY_STEP_FORWARD);
    frame.RunCommand(ID_PLAY_STEP_BACKWARD);
    EXPECT_NE(frame.StatusText().find("Frame 5 of 6   Key frame 1, step 4"), std::string::npos) << frame.StatusText();
    frame.RunCommand(ID_PLAY_ESC_STOP);
    EXPECT_FALSE(frame.IsSingleStep());
    EXPECT_EQ(frame.StatusText().find("Single Step"), std::string::npos) << frame.StatusText();
    frame.GoToTimelineFrame(-3);
    EXPECT_EQ(frame.GetTimelineFrame(), 1);
    frame.GoToFrame(99);
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
    EXPECT_EQ(frame.TitleText(), "steps.zev - Pellwick");
}

// The only key frame still shows its in-between frames: stepping and play
// go through them, though they lead to no other key frame.
TEST_F(MainFrameTest, AOneKeyFrameMovieStepsThroughItsInBetweens)
{
    ASSERT_TRUE(OpenSteps());
    CZevMovie& movie = doc.CurrentMovie();
    ASSERT_EQ(movie.GetKeyFrameCount(), 2);
    CVKeyFrame* second = movie.m_KeyFrames.GetAt(1);
    movie.RemoveKeyFrame(second);
    delete second;
    frame.GoToFrame(0);
    EXPECT_EQ(frame.GetTimelineFrameCount(), 5);  // the key frame and its 4 in-betweens
    EXPECT_EQ(frame.GetLastSteppableFrame(), 5);
    frame.RunCommand(ID_PLAY_SINGLE_STEP);
    for (int i = 0; i < 10; ++i)
        frame.RunCommand(ID_PLAY_STEP_FORWARD);
    EXPECT_EQ(frame.GetTimelineFrame(), 5);
    EXPECT_NE(frame.StatusText().find("Frame 5 of 5   Key frame 1, step 4"), std::string::npos) << frame.StatusText();
}

// Single stepping starts from the movie as it stands: the key frames' undo
// states before it are dropped.
TEST_F(MainFrameTest, SingleSteppingDropsTheUndoStatesBeforeIt)
{
    ASSERT_TRUE(OpenSteps());
    CZevMovie& movie = doc.CurrentMovie();
    const int stamp = movie.BeginStepInEveryFrame("colour");
    ASSERT_NE(stamp, 0);
    ASSERT_EQ(State(ID_EDIT_UNDO), "E");
    frame.RunCommand(ID_PLAY_SINGLE_STEP);
    frame.RunCommand(ID_PLAY_ESC_STOP);
    ASSERT_FALSE(frame.IsSingleStep());
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        EXPECT_FALSE(movie.GetKeyFrame(k)->CanUndo()) << "key frame " << k;
    EXPECT_EQ(State(ID_EDIT_UNDO), "-");
}

TEST_F(MainFrameTest, ConvertToKeyKeepsTheFrameCountAndMarksTheDocument)
{
    ASSERT_TRUE(OpenSteps());
    frame.RunCommand(ID_PLAY_SINGLE_STEP);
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

// The key frame Convert to Key makes holds the in-between's geometry. Its
// fill is drawn as the in-between's is (a curve's edge pixel may take the
// next coverage step: the two flatten curves each their own way); its
// border is stroked on the exact outline where an in-between strokes it on
// whole pixels, so only the pixels along the outline may differ more.
TEST_F(MainFrameTest, ConvertToKeyDrawsTheInBetweenItCameFrom)
{
    for (const bool borders : {false, true}) {
        SCOPED_TRACE(borders ? "with borders" : "without borders");
        ASSERT_TRUE(OpenSteps());
        CZevMovie& movie = doc.CurrentMovie();
        if (!borders)
            for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
                for (ShapeByFrame* record : movie.GetKeyFrame(k)->CurrentShapes())
                    record->SetOutlineThickness(0);
        const int w = static_cast<int>(doc.m_MovieWidth), h = static_cast<int>(doc.m_MovieHeight);
        auto draw = [&](int key, int step) {
            CHeadlessStageView view(w, h);
            DrawTimelineFrame(view, movie, key, step, SetUpRenderView(view, doc, key), 1.0f);
            std::vector<COLORREF> pixels;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    pixels.push_back(view.GetDibSurface().GetPixel(x, y));
            return pixels;
        };
        const std::vector<COLORREF> between = draw(0, 2);
        frame.RunCommand(ID_PLAY_SINGLE_STEP);
        frame.RunCommand(ID_PLAY_STEP_FORWARD);
        frame.RunCommand(ID_PLAY_STEP_FORWARD);
        frame.RunCommand(ID_CONVERT_TO_KEY);
        ASSERT_EQ(movie.GetKeyFrameCount(), 3);
        const std::vector<COLORREF> converted = draw(1, 0);
        auto at = [&](const std::vector<COLORREF>& p, int x, int y) { return p[static_cast<std::size_t>(y * w + x)]; };
        // The in-between's dark border ink within two pixels.
        auto nearOutline = [&](int x, int y) {
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    if (x + dx < 0 || x + dx >= w || y + dy < 0 || y + dy >= h)
                        continue;
                    const COLORREF c = at(between, x + dx, y + dy);
                    if ((c & 0xff) < 100 && ((c >> 8) & 0xff) < 100 && ((c >> 16) & 0xff) < 100)
                        return true;
                }
            return false;
        };
        // More than one of eight coverage steps apart in some channel.
        auto apart = [](COLORREF a, COLORREF b) {
            for (int shift = 0; shift < 24; shift += 8)
                if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > 32)
                    return true;
            return false;
        };
        std::size_t differing = 0, apartOffOutline = 0, painted = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                painted += at(between, x, y) != doc.GetBackgroundColor();
                if (at(between, x, y) == at(converted, x, y))
                    continue;
                ++differing;
                apartOffOutline += apart(at(between, x, y), at(converted, x, y)) && (!borders || !nearOutline(x, y));
            }
        ASSERT_GT(painted, 1000u);
        EXPECT_EQ(apartOffOutline, 0u) << differing << " of " << painted << " painted pixels differ";
        frame.RunCommand(ID_PLAY_ESC_STOP);
    }
}

TEST_F(MainFrameTest, BackgroundColorIsCheckedOnJQueryPagesWhileTheMovieHasABackground)
{
    ASSERT_TRUE(OpenSteps());
    constexpr UINT kBackgroundColor = 1055;
    EXPECT_EQ(State(kBackgroundColor), "E");
    frame.SwitchStyle(kStyleHtml5Pages);
    EXPECT_EQ(State(kBackgroundColor), "C");
    doc.m_NoBackground = 1;
    EXPECT_EQ(State(kBackgroundColor), "E");
    // Choosing a colour gives the movie its background again.
    frame.RunCommand(kBackgroundColor);
    EXPECT_EQ(doc.m_NoBackground, 0);
    frame.CloseColorDialog();
    EXPECT_EQ(State(kBackgroundColor), "C");
}

TEST_F(MainFrameTest, TheSlideShowLevelClosesTheToolPalettes)
{
    ASSERT_TRUE(OpenSteps());
    frame.ShowToolPalette(33095);
    ASSERT_TRUE(frame.IsAnyToolPaletteVisible());
    messages.Answer(platform::IDYES);  // the objects go
    frame.SwitchStyle(ID_STYLE_SLIDESHOW);
    EXPECT_FALSE(frame.IsAnyToolPaletteVisible());
    frame.ShowToolPalette(6268);
    EXPECT_FALSE(frame.IsAnyToolPaletteVisible());
    frame.ShowToolPalette(6196);
    EXPECT_TRUE(frame.IsAnyToolPaletteVisible());
}

// A stored placement brings the window back as it was left: maximised over
// the work area with its normal rectangle kept for a restore, or at that
// rectangle.
TEST_F(MainFrameTest, APlacementShowsTheWindowMaximisedOrNormalAsItWasLeft)
{
    const platform::RECT work{0, 0, 1200, 900};
    platform::SetWorkArea(&work);
    WindowPlacement placement;
    placement.showCmd = kShowMaximized;
    placement.normalPosition = platform::RECT{40, 30, 840, 630};
    frame.SetPlacement(placement);
    platform::RECT r;
    platform::GetWindowRect(frame.m_hWnd, &r);
    EXPECT_TRUE(frame.IsMaximized());
    EXPECT_EQ(r, work);
    WindowPlacement back = frame.GetPlacement();
    EXPECT_EQ(back.showCmd, kShowMaximized);
    EXPECT_EQ(back.normalPosition, placement.normalPosition);
    placement.showCmd = platform::SW_SHOWNORMAL;
    frame.SetPlacement(placement);
    platform::GetWindowRect(frame.m_hWnd, &r);
    EXPECT_FALSE(frame.IsMaximized());
    EXPECT_EQ(r, placement.normalPosition);
    EXPECT_EQ(frame.GetPlacement().showCmd, static_cast<uint32_t>(platform::SW_SHOWNORMAL));
    platform::SetWorkArea(nullptr);
}

// A file that cannot be opened, missing or cut off halfway through its
// records, leaves the open document as it was: its name, its frames, the
// frame shown and its unsaved changes.
// Movie > Movie Width/Height with the change added at the right and bottom:
// Ctrl+Z gives the old size and places back, Ctrl+Y the new ones again, and
// the document saved after the redo opens with them.
TEST_F(MainFrameTest, AMovieSizeChangeIsUndoneAndRedone)
{
    ASSERT_TRUE(OpenSteps());
    const auto place = [this] {
        const ShapeByFrame* record = doc.CurrentMovie().GetKeyFrame(0)->GetShapeAt(0);
        float l = 0, t = 0, r = 0, b = 0;
        record->GetBounds(l, t, r, b, CPoint{}, 1.0f);
        return std::make_pair(l, t);
    };
    ASSERT_NE(doc.CurrentMovie().GetKeyFrame(0)->GetShapeAt(0), nullptr);
    const int width = static_cast<int>(doc.m_MovieWidth), height = static_cast<int>(doc.m_MovieHeight);
    const auto before = place();
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_MOVIE_SIZE, [&](platform::HWND d) {
        platform::SetWindowText(platform::GetDlgItem(d, IDC_MS_WIDTH), std::to_string(width + 100));
        platform::SetWindowText(platform::GetDlgItem(d, IDC_MS_HEIGHT), std::to_string(height + 60));
        platform::SendMessage(platform::GetDlgItem(d, IDC_MS_ADD_RIGHT), platform::BM_SETCHECK, 1, 0);
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    frame.RunCommand(269);
    ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    const auto moved = std::make_pair(before.first - 50, before.second - 30);
    EXPECT_EQ(doc.m_MovieWidth, static_cast<uint32_t>(width + 100));
    EXPECT_EQ(place(), moved);

    EXPECT_EQ(State(ID_EDIT_UNDO), "E");
    frame.RunCommand(ID_EDIT_UNDO);
    EXPECT_EQ(doc.m_MovieWidth, static_cast<uint32_t>(width));
    EXPECT_EQ(doc.m_MovieHeight, static_cast<uint32_t>(height));
    EXPECT_EQ(place(), before);
    EXPECT_EQ(State(ID_EDIT_REDO), "E");
    frame.RunCommand(ID_EDIT_REDO);
    EXPECT_EQ(doc.m_MovieWidth, static_cast<uint32_t>(width + 100));
    EXPECT_EQ(doc.m_MovieHeight, static_cast<uint32_t>(height + 60));
    EXPECT_EQ(place(), moved);
    EXPECT_EQ(State(ID_EDIT_REDO), "-");
    // Undo again after the redo, then redo once more.
    frame.RunCommand(ID_EDIT_UNDO);
    EXPECT_EQ(doc.m_MovieWidth, static_cast<uint32_t>(width));
    frame.RunCommand(ID_EDIT_REDO);

    const std::filesystem::path saved = scratch.Path() / "resized.zev";
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    ASSERT_TRUE(frame.OpenDocumentFile(saved.string()));
    EXPECT_EQ(doc.m_MovieWidth, static_cast<uint32_t>(width + 100));
    EXPECT_EQ(doc.m_MovieHeight, static_cast<uint32_t>(height + 60));
    EXPECT_EQ(place(), moved);
}

// A file refused before anything was read keeps the open document; one whose
// read fails part way has emptied it to one key frame, with no file of its own.
TEST_F(MainFrameTest, AFailedOpenKeepsTheDocumentOrEmptiesItAsFarAsItWent)
{
    const std::filesystem::path steps = std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/window/steps.zev";
    std::ifstream in(steps, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::filesystem::path cut = scratch.Path() / "cut.zev";
    std::ofstream(cut, std::ios::binary) << text.substr(0, text.size() / 2) << "\n$garbage$\n";
    const std::filesystem::path notDocument = scratch.Path() / "text.zev";
    std::ofstream(notDocument, std::ios::binary) << "this is not a document\n";
    for (const std::filesystem::path& bad : {scratch.Path() / "missing.zev", notDocument, cut}) {
        SCOPED_TRACE(bad.string());
        const bool emptied = bad == cut;
        ASSERT_TRUE(OpenSteps());
        frame.RunCommand(ID_PLAY_SINGLE_STEP);
        frame.RunCommand(ID_PLAY_STEP_FORWARD);
        frame.RunCommand(ID_CONVERT_TO_KEY);
        ASSERT_TRUE(doc.IsModified());
        const int keys = doc.CurrentMovie().GetKeyFrameCount();
        const long long shown = frame.GetTimelineFrame();
        messages.shown.clear();
        EXPECT_FALSE(frame.OpenDocumentFile(bad.string()));
        EXPECT_FALSE(messages.shown.empty());
        EXPECT_EQ(frame.TitleText(), emptied ? "Untitled - Pellwick" : "steps.zev - Pellwick");
        EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), emptied ? 1 : keys);
        EXPECT_EQ(frame.GetTimelineFrame(), emptied ? 1 : shown);
        EXPECT_EQ(doc.IsModified() != 0, !emptied);
    }
}

// A document whose twin names were told at its opening is read back after
// a failed open without telling them again.
TEST_F(MainFrameTest, AFailedOpenDoesNotTellTheKeptDocumentsNameTwinsAgain)
{
    ASSERT_TRUE(OpenSteps());
    for (int copy = 0; copy < 2; ++copy) {
        auto* field = new CTextField("txt1");
        doc.CurrentMovie().AddShapeParent(field);
        auto* record = new CTextFieldByFrame;
        record->SetShape(field);
        doc.GetKeyFrame(0)->AddShape(record);
    }
    const std::filesystem::path twins = scratch.Path() / "twins.zev";
    ASSERT_TRUE(doc.OnSaveDocument(twins));
    const std::string told = platform::LoadString(IDS_DUPLICATE_INSTANCE_NAMES);
    const auto tellings = [&] {
        return std::count_if(messages.shown.begin(), messages.shown.end(),
                             [&](const platform::MessageRequest& m) { return m.text == told; });
    };
    messages.shown.clear();
    ASSERT_TRUE(frame.OpenDocumentFile(twins.string()));
    EXPECT_EQ(tellings(), 1);
    messages.shown.clear();
    EXPECT_FALSE(frame.OpenDocumentFile((scratch.Path() / "missing.zev").string()));
    EXPECT_FALSE(messages.shown.empty());
    EXPECT_EQ(tellings(), 0);
    EXPECT_EQ(frame.TitleText(), "twins.zev - Pellwick");
}

// A text field renamed in a tree's label editor or in the Rename dialog
// takes along the set-text actions that write into it; Undo takes them back.
TEST_F(MainFrameTest, ARenamedTextFieldTakesItsSetTextActionsAlong)
{
    ASSERT_TRUE(OpenSteps());
    auto* field = new CTextField("score");
    doc.CurrentMovie().AddShapeParent(field);
    auto* record = new CTextFieldByFrame;
    record->SetShape(field);
    doc.GetKeyFrame(0)->AddShape(record);
    auto* into = new CSetDynamicText;
    into->SetTextObject("score");
    auto* elsewhere = new CSetDynamicText;
    elsewhere->SetTextObject("other");
    doc.GetKeyFrame(0)->AddAction(into);
    doc.GetKeyFrame(0)->AddAction(elsewhere);
    const auto writesInto = [](const CAction* action) {
        std::string name;
        action->GetTextObject(name);
        return name;
    };

    // The field, the action writing into it, and one writing elsewhere.
    const auto namedEverywhere = [&](const std::string& name) {
        EXPECT_EQ(field->Name(), name);
        EXPECT_EQ(writesInto(into), name);
        EXPECT_EQ(writesInto(elsewhere), "other");
    };

    frame.RenameInstanceReferences("score", "points");
    namedEverywhere("points");
    frame.RunCommand(ID_EDIT_UNDO);
    namedEverywhere("score");

    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_RENAME_SHAPE, [](platform::HWND d) {
        platform::SetWindowText(platform::GetDlgItem(d, IDC_RENAME_EDIT), "total");
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    EXPECT_TRUE(frame.RenameDefinition(*field));
    ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    namedEverywhere("total");
    frame.RunCommand(ID_EDIT_UNDO);
    namedEverywhere("score");
}

// The editor menus list the first six editors of each list under their
// commands; a command starts its editor on the media file, given as one
// argument whatever the name holds.
TEST_F(MainFrameTest, TheEditorMenusListSixEditorsAndStartThemOnTheFile)
{
    const std::filesystem::path script =
        scratch.Write("editor.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n");
    ::chmod(script.c_str(), 0755);
    for (int i = 0; i < 8; ++i)
        app.AddImageEditor(std::make_unique<CImageEditor>("Painter " + std::to_string(i), script.string()));
    app.AddAudioEditor(std::make_unique<CAudioEditor>("Recorder", script.string()));
    ui::CMenu images, sounds;
    frame.FillImageEditorMenu(images);
    frame.FillAudioEditorMenu(sounds);
    const std::vector<UINT> imageIds{33040, 644, 645, 646, 647, 648};
    ASSERT_EQ(images.GetMenuItemCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(images.GetItem(i).id, imageIds[static_cast<std::size_t>(i)]);
        EXPECT_EQ(images.GetItem(i).text, "Painter " + std::to_string(i));
    }
    ASSERT_EQ(sounds.GetMenuItemCount(), 1);
    EXPECT_EQ(sounds.GetItem(0).id, 32984u);
    EXPECT_EQ(CMainFrame::ImageEditorOfCommand(646), 3);
    EXPECT_EQ(CMainFrame::AudioEditorOfCommand(646), -1);

    const std::string picture = (scratch.Path() / "my picture; $(touch hacked).png").string();
    ProcessRecord process;
    EXPECT_FALSE(frame.LaunchEditorOfCommand(4242, picture, process));
    ASSERT_TRUE(frame.LaunchEditorOfCommand(645, picture, process));
    EXPECT_EQ(platform::WaitForProcess(process.pid), 0);
    app.EditorEnded();
    EXPECT_EQ(ScratchFolder::Read(scratch.Path() / "args.txt"), picture + "\n");
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "hacked"));
}

}  // namespace
