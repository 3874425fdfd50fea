// What the object library's windows ask of the main window: the selected
// shapes saved as a document and read back, and the saved frames laid over
// the key frames from the current one, never past the movie's end.
#include "AppTestSupport.h"

#include <algorithm>
#include <cstdlib>

#include "model/movie/SelectionDocument.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/ui/DialogDriver.h"

namespace {

using platform::DialogDriver;

class ObjectLibraryWindowsTest : public AppTest {
protected:
    ObjectLibraryWindowsTest()
    {
        const char* old = std::getenv("XDG_DATA_HOME");
        hadDataHome_ = old != nullptr;
        oldDataHome_ = old ? old : "";
        setenv("XDG_DATA_HOME", (scratch.Path() / "data").c_str(), 1);
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
    }
    ~ObjectLibraryWindowsTest() override
    {
        app.SetMainFrame(nullptr);
        if (hadDataHome_)
            setenv("XDG_DATA_HOME", oldDataHome_.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    CZevMovie& Movie() { return *doc.GetCurrentMovie(); }
    int ShapeCount(int keyFrame) { return static_cast<int>(Movie().GetKeyFrame(keyFrame)->CurrentShapes().size()); }
    std::string Fragment(const std::string& name) { return Stored(scratch.Path()) + "\\" + name; }

    bool hadDataHome_ = false;
    std::string oldDataHome_;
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
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(ObjectLibraryWindowsTest, SavedFramesRunFromTheCurrentKeyFrameButNotPastTheEnd)
{
    // A saved document of three frames, each the first key frame's shapes.
    CSelectionDocument request;
    request.path = Fragment("three.zev");
    request.merge = false;
    std::vector<const ShapeByFrame*> records;
    for (const ShapeByFrame* shape : Movie().GetKeyFrame(0)->CurrentShapes())
        records.push_back(shape);
    for (int i = 0; i < 3; ++i)
        request.frames.push_back({nullptr, records});
    ASSERT_EQ(doc.WriteSelectionDocument(Movie(), request), 1);
    while (Movie().GetKeyFrameCount() < 10)
        Movie().AppendNewKeyFrame();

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
        std::vector<int> before;
        for (int k = 0; k < 10; ++k)
            before.push_back(ShapeCount(k));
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
    frame.AddOutputFramesToCanvas();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

}  // namespace
