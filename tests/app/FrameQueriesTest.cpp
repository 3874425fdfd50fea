// The main frame's queries of what the shown key frame holds and whether
// objects may be added to it.
#include "AppTestSupport.h"

#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"

namespace {

class FrameQueriesTest : public AppTest {
protected:
    FrameQueriesTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
    }
    ~FrameQueriesTest() override { app.SetMainFrame(nullptr); }

    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(FrameQueriesTest, AnEmptyKeyFrameHoldsNoObjectsAndStillTakesNewOnes)
{
    CZevMovie& movie = doc.CurrentMovie();
    ASSERT_GT(movie.GetKeyFrame(0)->GetShapeCount(), 0);
    frame.State().m_CurrentFrame = 0;
    EXPECT_EQ(frame.CurrentFrameHasObjects(), 1);
    EXPECT_TRUE(frame.CanAddObjects());

    movie.AddKeyFrame(CVKeyFrame::CreateEmpty());
    frame.State().m_CurrentFrame = movie.GetKeyFrameCount() - 1;
    EXPECT_EQ(frame.CurrentFrameHasObjects(), 0);
    EXPECT_TRUE(frame.CanAddObjects());

    // A frame past the end holds nothing and is no crash.
    frame.State().m_CurrentFrame = movie.GetKeyFrameCount() + 3;
    EXPECT_EQ(frame.CurrentFrameHasObjects(), 0);
}

}  // namespace
