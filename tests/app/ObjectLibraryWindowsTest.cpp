// What the object library's windows ask of the main window: the selected
// shapes saved as a document and read back, and the saved frames laid over
// the key frames from the current one, never past the movie's end.
#include "AppTestSupport.h"

#include <algorithm>
#include <cstdlib>

#include "model/scene/Scene.h"
#include "model/movie/SelectionDocument.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "app/dialogs/ObjectLibraryDlgs.h"
#include "document/ObjectLibraryStore.h"
#include "objectlibrary.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"

namespace {

using platform::DialogDriver;
using platform::HWND;

// Drives a real main window over a document opened in a scratch folder, with the data home pointed
// there too, so the library under test starts apart from the user's own. Saved shapes travel in
// steps: a selection or a hand-built request is written to a file, LoadIntoOutputFrames stages
// that file in the movie's output frames, and AddOutputFramesToCanvas asks, places the shapes and
// empties the stage. Because messages and dialogs are modal, their answers are queued on the
// driver before the call that raises them. The tests then compare shape counts per key frame, or
// read the dialogs' controls from inside the scripted steps.
class ObjectLibraryWindowsTest : public AppTest {
protected:
    ObjectLibraryWindowsTest()
    {
        // The value is copied into a string, since the pointer from getenv need not survive the
        // setenv below. The separate flag tells a variable set to empty from one not set, which
        // the destructor restores differently.
        const char* old = std::getenv("XDG_DATA_HOME");
        hadDataHome_ = old != nullptr;
        oldDataHome_ = old ? old : "";
        setenv("XDG_DATA_HOME", (scratch.Path() / "data").c_str(), 1);
        SetNumber("bDontAskGuideWizard", 1);
        // The members doc and frame were constructed before this body ran, so only work from here
        // on sees the new data home.
        OpenStepsInMainFrame(doc, frame);
    }
    ~ObjectLibraryWindowsTest() override
    {
        // The member frame is destroyed right after this body, so app must let go of it first.
        app.SetMainFrame(nullptr);
        if (hadDataHome_)
            setenv("XDG_DATA_HOME", oldDataHome_.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    CZevMovie& Movie() { return *doc.GetCurrentMovie(); }
    // There is no range check: keyFrame must be below the movie's key frame count.
    int ShapeCount(int keyFrame) { return static_cast<int>(Movie().GetKeyFrame(keyFrame)->CurrentShapes().size()); }
    std::string Fragment(const std::string& name) { return Stored(scratch.Path()) + "\\" + name; }
    // A saved document of `frames` frames, each the first key frame's shapes;
    // an empty path when it could not be written.
    CSelectionDocument SaveFirstKeyFrame(const std::string& name, int frames)
    {
        // The request holds plain pointers to the shapes of key frame 0 and owns none of them, so
        // it is good only while those shapes live. The tests use just its path afterwards.
        CSelectionDocument request;
        request.path = Fragment(name);
        request.merge = false;
        std::vector<const ShapeByFrame*> records;
        for (const ShapeByFrame* shape : Movie().GetKeyFrame(0)->CurrentShapes())
            records.push_back(shape);
        for (int i = 0; i < frames; ++i)
            request.frames.push_back({nullptr, records});
        // Failure is passed on as an empty path because a gtest ASSERT cannot be used in a
        // function that returns a value; callers assert on the path instead.
        if (doc.WriteSelectionDocument(Movie(), request) != 1)
            request.path.clear();
        return request;
    }

    bool hadDataHome_ = false;
    std::string oldDataHome_;
    // Members are destroyed in reverse order, so doc outlives the frame that shows it.
    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
};

TEST_F(ObjectLibraryWindowsTest, SelectedShapesAreSavedAloneAndPlacedInTheCurrentKeyFrame)
{
    ASSERT_GE(Movie().GetKeyFrameCount(), 2);
    const std::vector<ShapeByFrame*> shapes = Movie().GetKeyFrame(0)->CurrentShapes();
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_FALSE(frame.CurrentKeyFrameHasSelection());
    EXPECT_FALSE(frame.WriteSelectionFragment(Fragment("none.zev")));
    // The first and third of three shapes are picked, leaving a gap, so a count of 2 after loading
    // shows that the one between was not saved.
    shapes[0]->Select();
    shapes[2]->Select();
    EXPECT_TRUE(frame.CurrentKeyFrameHasSelection());
    ASSERT_TRUE(frame.WriteSelectionFragment(Fragment("1.zev")));
    EXPECT_EQ(Movie().GetBufferShapeCount(), 0) << "the edit buffer is left alone";

    ASSERT_EQ(doc.LoadIntoOutputFrames(Fragment("1.zev")), 1);
    ASSERT_EQ(Movie().GetOutputFrameCount(), 1);
    EXPECT_EQ(Movie().GetOutputFrame(0)->CurrentShapes().size(), 2u);
    frame.GoToFrame(1);
    const int before = ShapeCount(1);
    driver.ExpectMessage("Add selected item to current keyframe?", platform::IDYES);
    frame.AddOutputFramesToCanvas();
    EXPECT_EQ(ShapeCount(1), before + 2);
    EXPECT_EQ(ShapeCount(0), 3);
    EXPECT_EQ(Movie().GetOutputFrameCount(), 0);
    EXPECT_TRUE(doc.IsModified());
    // gtest evaluates the streamed text only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(ObjectLibraryWindowsTest, SavedFramesRunFromTheCurrentKeyFrameButNotPastTheEnd)
{
    // A saved document of three frames, each the first key frame's shapes.
    const CSelectionDocument request = SaveFirstKeyFrame("three.zev", 3);
    ASSERT_FALSE(request.path.empty());
    while (Movie().GetKeyFrameCount() < 10)
        Movie().AppendNewKeyFrame();

    // From 7 the three saved frames just fit on 7, 8 and 9. From 8 they would need a key frame 10,
    // and then only the current one gains shapes, not 8 and 9 both.
    const struct {
        int current;
        int answer;
        std::vector<int> grown;  // the key frames that gain the three shapes
    } cases[] = {
        {7, platform::IDYES, {7, 8, 9}},
        {8, platform::IDYES, {8}},
        {9, platform::IDYES, {9}},
        {2, platform::IDNO, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        // Counted afresh for each case, because shapes placed by earlier cases stay: key frame 8
        // has already grown by 3 when its own case begins.
        std::vector<int> before;
        for (int k = 0; k < 10; ++k)
            before.push_back(ShapeCount(k));
        // Each case must load again, as the stage is emptied whether the answer is yes or no.
        ASSERT_EQ(doc.LoadIntoOutputFrames(request.path), 1);
        ASSERT_EQ(Movie().GetOutputFrameCount(), 3);
        frame.State().m_CurrentFrame = c.current;
        driver.ExpectMessage("Add selected item to current keyframe?", c.answer);
        frame.AddOutputFramesToCanvas();
        EXPECT_EQ(Movie().GetKeyFrameCount(), 10);
        EXPECT_EQ(Movie().GetOutputFrameCount(), 0);
        for (int k = 0; k < 10; ++k) {
            const bool grows = std::find(c.grown.begin(), c.grown.end(), k) != c.grown.end();
            EXPECT_EQ(ShapeCount(k), before[static_cast<std::size_t>(k)] + (grows ? 3 : 0)) << "key frame " << k;
        }
    }
    // Nothing staged: said so, nothing asked.
    driver.ExpectMessage("No content in database to add to canvas.", platform::IDOK);
    // The last case answered no and still cleared the stage, so this call finds nothing to add.
    frame.AddOutputFramesToCanvas();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

// In the jQuery Mobile style the saved shapes go into the current page's
// first key frame, the page index kept within the pages there are.
TEST_F(ObjectLibraryWindowsTest, OnPagesTheShapesGoIntoTheCurrentPagesFirstKeyFrame)
{
    const CSelectionDocument request = SaveFirstKeyFrame("page.zev", 1);
    ASSERT_FALSE(request.path.empty());
    while (Movie().GetKeyFrameCount() < 5)
        Movie().AppendNewKeyFrame();
    // Pages of 2 and 3 key frames: the second starts at key frame 2.
    doc.GetScene(0)->SetFrameCount(2);
    auto* second = new CScene("Second");
    second->SetFrameCount(3);
    doc.AddScene(second);
    app.m_Settings.nSkillLevel = ID_STYLE_JQUERY;

    // Page 7 is held to the last page, 1, whose first key frame is 2; page -3 is held to page 0,
    // which starts at key frame 0.
    const struct {
        int page;
        int grown;
    } cases[] = {{1, 2}, {0, 0}, {7, 2}, {-3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        std::vector<int> before;
        for (int k = 0; k < 5; ++k)
            before.push_back(ShapeCount(k));
        ASSERT_EQ(doc.LoadIntoOutputFrames(request.path), 1);
        doc.m_CurrentScene = c.page;
        // Key frame 4 is no case's target, so shapes landing there would show that the current key
        // frame was used instead of the page.
        frame.State().m_CurrentFrame = 4;
        driver.ExpectMessage("Add selected item to current page?", platform::IDYES);
        frame.AddOutputFramesToCanvas();
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(ShapeCount(k), before[static_cast<std::size_t>(k)] + (k == c.grown ? 3 : 0)) << "key frame " << k;
    }
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(ObjectLibraryWindowsTest, AddNeedsACategoryAndTheBrowseWindowDeletes)
{
    const CObjectLibraryStore store = CObjectLibraryStore::ForUser();
    ASSERT_TRUE(store.IsAvailable()) << "the start-up made the database";
    // Nothing selected: the box is off and greyed; an object category
    // still saves, without a fragment.
    CAddToObjectLibrary add(frame.CurrentKeyFrameHasSelection() ? 1 : 0, frame, &frame);
    // Both steps run in one showing of the dialog: the first OK is refused for want of a category,
    // and the second step carries on in the window left open.
    driver.ExpectDialog(IDD_OBJLIB_ADD, std::vector<DialogDriver::Script>{
        [](HWND d) {
            EXPECT_FALSE(platform::IsWindowEnabled(platform::GetDlgItem(d, IDC_OBJLIB_ADD_SELECTED)));
            EXPECT_EQ(platform::GetListItems(platform::GetDlgItem(d, IDC_OBJLIB_PAGES)),
                      (std::vector<std::string>{"Description", "Script", "Comments"}));
            // The quotes and the semicolon must come back unchanged in the browse list below.
            platform::SetWindowText(platform::GetDlgItem(d, IDC_OBJLIB_TITLE), "it's; \"x\"");
            platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
        },
        [&add](HWND d) {
            EXPECT_TRUE(platform::IsWindowVisible(d)) << "stays open without a category";
            add.m_CategoryId = "ID_OBJECTS_SHAPES";
            add.m_pDescriptionPage->SetText("described");
            platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
        }});
    driver.ExpectMessage("Missing category", platform::IDOK);
    driver.ExpectMessage("Record saved.", platform::IDOK);
    EXPECT_EQ(add.DoModal(), platform::IDOK);
    ASSERT_GT(add.m_nSavedRowId, 0);
    // This record having no fragment is also why Preview and Add to Canvas answer with messages
    // later on.
    EXPECT_FALSE(std::filesystem::exists(store.FragmentPath(add.m_nSavedRowId)));

    // The browse window: the record selected, its texts not yet shown; a
    // click shows them; Delete asks and empties the list.
    CObjectLibrary browse(frame, &frame);
    driver.ExpectDialog(IDD_OBJLIB_BROWSE, std::vector<DialogDriver::Script>{
        [&browse](HWND d) {
            const HWND list = platform::GetDlgItem(d, IDC_OBJLIB_RECORDS);
            EXPECT_EQ(platform::GetListItems(list), (std::vector<std::string>{"it's; \"x\""}));
            EXPECT_EQ(platform::SendMessage(list, platform::LB_GETCURSEL, 0, 0), 0);
            EXPECT_EQ(browse.m_pDescriptionPage->GetText(), "");
            EXPECT_TRUE(platform::IsWindowEnabled(platform::GetDlgItem(d, IDC_OBJLIB_PREVIEW)));
            EXPECT_EQ(browse.ToolTips().GetText(platform::GetDlgItem(d, IDC_OBJLIB_HELP)), "Help");
            // A click on the record, selected already, shows its texts.
            const platform::POINT row = platform::ClientToScreen(list, platform::POINT{5, 5});
            platform::InjectMouseDown(row);
            platform::InjectMouseUp(row);
        },
        [&browse](HWND d) {
            EXPECT_EQ(browse.m_pDescriptionPage->GetText(), "described");
            platform::ClickButton(platform::GetDlgItem(d, IDC_OBJLIB_PREVIEW));
            platform::ClickButton(platform::GetDlgItem(d, IDC_OBJLIB_ADD_TO_CANVAS));
        },
        [](HWND d) { platform::ClickButton(platform::GetDlgItem(d, IDC_OBJLIB_DELETE)); },
        [&browse](HWND d) {
            EXPECT_TRUE(platform::GetListItems(platform::GetDlgItem(d, IDC_OBJLIB_RECORDS)).empty());
            EXPECT_TRUE(browse.m_RowIds.empty());
            EXPECT_EQ(browse.m_pDescriptionPage->GetText(), "");
            // Deleting leaves the window open, so the script has to cancel it for DoModal to
            // return.
            platform::SendMessage(d, platform::WM_COMMAND, platform::IDCANCEL, 0);
        }});
    // The messages are queued in the order of the clicks: one for Preview, one for Add to Canvas,
    // then the question and the confirmation from Delete.
    driver.ExpectMessage("Nothing to preview.", platform::IDOK);
    driver.ExpectMessage("Record doesn't contain an object.", platform::IDOK);
    driver.ExpectMessage("Are you sure you want to delete this record?", platform::IDYES);
    driver.ExpectMessage("Record deleted", platform::IDOK);
    browse.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

}  // namespace
