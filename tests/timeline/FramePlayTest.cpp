// Play on the main window, paced by the virtual clock: the frames shown at
// each moment of a 12 frames per second movie, and the end of play once.
#include "../app/AppTestSupport.h"

#include <filesystem>

#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "ui/Paint.h"

namespace {

class FramePlayTest : public AppTest {
protected:
    FramePlayTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        SetNumber("bShowScore", 0);
        app.SetDocument(&doc);
        app.SetMainFrame(&frame);
        EXPECT_TRUE(frame.Create());
        EXPECT_TRUE(app.InitInstance());
    }
    ~FramePlayTest() override
    {
        frame.EndPlayState();
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    // Each tick paints the stage, as on the screen.
    ui::CWindowPainter painter;
    platform::VirtualClock clock;
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(FramePlayTest, PlayOnceShowsEachFrameAtTheMoviesRateThenStops)
{
    ASSERT_TRUE(frame.OpenDocumentFile((std::filesystem::path(PELLWICK_TEST_DATA) / "timeline" / "score.zev").string()));
    doc.m_FrameRate = 12;
    ASSERT_EQ(frame.GetTimelineFrameCount(), 4);
    frame.GoToTimelineFrame(3);
    frame.StartPlaying(true);
    EXPECT_TRUE(frame.IsPlayerRunning());
    EXPECT_EQ(frame.GetTimelineFrame(), 1) << "play once starts at the first frame";
    struct Step {
        int atMs;
        long long frame;
        bool playing;
    };
    // A completed pass leaves the first key frame current.
    int now = 0;
    for (const Step s : {Step{80, 1, true}, Step{90, 2, true}, Step{170, 3, true}, Step{260, 4, true},
                         Step{330, 4, true}, Step{340, 1, false}}) {
        clock.Advance(s.atMs - now);
        now = s.atMs;
        frame.PlayerTick();
        EXPECT_EQ(frame.GetTimelineFrame(), s.frame) << s.atMs << " ms";
        EXPECT_EQ(frame.IsPlayerRunning(), s.playing) << s.atMs << " ms";
    }
}

}  // namespace
