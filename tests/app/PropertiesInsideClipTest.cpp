// The property window's box of a selection is the same inside a movie clip
// as on the main stage.
#include "AppTestSupport.h"

#include <filesystem>

#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "model/movie/VKeyFrame.h"

namespace {

class PropertiesInsideClipTest : public AppTest {
protected:
    PropertiesInsideClipTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
    }
    ~PropertiesInsideClipTest() override
    {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }
    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(PropertiesInsideClipTest, AShapeKeepsItsSizeInsideTheClipItBecame)
{
    CVKeyFrame& shown = *doc.GetKeyFrame(frame.State().m_CurrentFrame);
    shown.DeselectShapes();
    ShapeByFrame* first = shown.CurrentShapes().GetAt(0);
    ASSERT_NE(first, nullptr);
    first->m_Selected = 1;
    const CSelectionValues before = frame.SelectionValues();
    ASSERT_TRUE(before.any);
    frame.RunCommand(33081);  // Convert to Movie Clip
    frame.RunCommand(33192);  // into the clip's timeline
    frame.RunCommand(32823);  // Select All
    const CSelectionValues inside = frame.SelectionValues();
    ASSERT_TRUE(inside.any);
    EXPECT_FLOAT_EQ(inside.width, before.width);
    EXPECT_FLOAT_EQ(inside.height, before.height);
}

}  // namespace
