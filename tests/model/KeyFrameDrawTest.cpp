// Drawing a key frame: which frames are drawn with what fade (onion skin,
// a button's first frame), the origin cross of an edited symbol, and how
// thumbnails fit a stage or a symbol into their window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/FrameGroup.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"

namespace {

struct Drawn {
    std::string frame;
    int fade;
    int before, after;
    float zoom;
};

// A record that notes each draw under its frame's name.
struct NotingRecord : ShapeWVByFrame {
    NotingRecord(std::string frame, std::vector<Drawn>* log) : m_Frame(std::move(frame)), m_Log(log) {}
    void Draw(const ShapeDrawRequest& r) override
    {
        m_Log->push_back({m_Frame, r.fade, r.passThrough1, r.passThrough2, r.zoom});
        m_Origin = r.origin;
    }
    std::string m_Frame;
    std::vector<Drawn>* m_Log;
    IntPoint m_Origin;
};

struct Fixture {
    Fixture() { host.m_CurrentMovie = &movie; }
    ~Fixture() { movie.DeleteContents(); }
    // Key frames named by letters, "-" for a frame group.
    void Frames(const std::string& names)
    {
        for (char name : names) {
            if (name == '-') {
                movie.AddKeyFrame(new CFrameGroup);
                continue;
            }
            CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
            auto* definition = new ShapeWV(std::string(1, name));
            movie.AddShapeParent(definition);
            auto* record = new NotingRecord(std::string(1, name), &log);
            record->SetShape(definition);
            frame->AddShape(record);
            movie.AddKeyFrame(frame);
        }
    }
    CVKeyFrame* Frame(int i) { return movie.m_KeyFrames.GetAt(i); }
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
    std::vector<Drawn> log;
};

TEST(KeyFrameDraw, OnionSkinFadesTowardTheFarthestAndSkipsGroups)
{
    Fixture f;
    f.Frames("ab-cde");  // e is index 5
    CHeadlessStageView view(40, 30);
    view.Settings().onionSkin = 1;
    view.Settings().onionBefore = 3;
    view.Settings().currentFrame = 5;
    f.Frame(5)->DrawPlain(view, nullptr, {0, 0}, 1.0f);
    ASSERT_EQ(f.log.size(), 4u);
    EXPECT_EQ(f.log[0].frame, "d");
    EXPECT_EQ(f.log[0].fade, 128);
    EXPECT_EQ(f.log[0].before, 1);
    EXPECT_EQ(f.log[1].frame, "c");
    EXPECT_EQ(f.log[1].fade, 179);
    EXPECT_EQ(f.log[2].frame, "b");  // past the group
    EXPECT_EQ(f.log[2].fade, 230);
    EXPECT_EQ(f.log[3].frame, "e");
    EXPECT_EQ(f.log[3].fade, 0);

    EXPECT_EQ(CVKeyFrame::OnionFade(1, 1), 230);
    // Editing a symbol shows no onion skin; the plain drawing then shows the
    // first frame faded instead.
    f.log.clear();
    view.Settings().editingSymbol = 1;
    f.Frame(5)->DrawPlain(view, nullptr, {0, 0}, 1.0f);
    ASSERT_EQ(f.log.size(), 2u);
    EXPECT_EQ(f.log[0].frame, "a");
    EXPECT_EQ(f.log[0].fade, 180);
}

TEST(KeyFrameDraw, AButtonsLaterStatesShowItsFirstFrameFaded)
{
    Fixture f;
    f.Frames("abc");
    f.movie.m_ExportsInline = 1;
    f.movie.m_IsMainMovie = 0;
    CHeadlessStageView view(40, 30);
    for (int current : {0, 2}) {
        f.log.clear();
        view.Settings().currentFrame = current;
        f.Frame(current)->Draw(view, nullptr, {0, 0}, 1.0f);
        if (current == 0) {
            ASSERT_EQ(f.log.size(), 1u);
        } else {
            ASSERT_EQ(f.log.size(), 2u);
            EXPECT_EQ(f.log[0].frame, "a");
            EXPECT_EQ(f.log[0].fade, 180);
            EXPECT_EQ(f.log[1].frame, "c");
        }
    }
}

TEST(KeyFrameDraw, AnEditedSymbolsOriginCrossHasAGapAroundTheCentre)
{
    Fixture f;
    f.Frames("a");
    f.movie.m_IsMainMovie = 0;
    CHeadlessStageView view(40, 40);
    view.Settings().stageColor = view.Settings().workAreaColor = 0xFFFFFF;
    view.Settings().symbolOrigin = {20, 20};
    f.Frame(0)->Draw(view, nullptr, {0, 0}, 1.0f);
    const CDibSurface& s = view.GetDibSurface();
    std::string row, column;
    for (int i = 12; i <= 28; ++i) {
        row += s.GetPixel(i, 20) == 0 ? '#' : '.';
        column += s.GetPixel(20, i) == 0 ? '#' : '.';
    }
    // Arms from 6 out to 2 out on each side, the end points excluded.
    EXPECT_EQ(row, "..####.....####..");
    EXPECT_EQ(column, row);
}

TEST(KeyFrameDraw, ACopyGoesToTheTargetAndOpeningPaintsNothing)
{
    Fixture f;
    f.Frames("a");
    CHeadlessStageView view(10, 10);
    view.Settings().stageColor = view.Settings().workAreaColor = 0x123456;
    CDibSurface target;
    f.Frame(0)->DrawPlain(view, &target, {0, 0}, 1.0f);
    EXPECT_EQ(target.GetPixel(3, 3), 0x123456u);
    f.log.clear();
    view.Settings().opening = 1;
    view.Settings().stageColor = view.Settings().workAreaColor = 0;
    f.Frame(0)->Draw(view, &target, {0, 0}, 1.0f);
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(target.GetPixel(3, 3), 0x123456u);
}

TEST(KeyFrameThumbnails, StageAndSymbolPreviewsFitTheirWindow)
{
    Fixture f;
    f.Frames("a");
    CHeadlessStageView stage(110, 100);
    stage.Settings().movieWidth = 550;
    stage.Settings().movieHeight = 400;
    const auto fit = f.Frame(0)->DrawStagePreview(stage);
    EXPECT_FLOAT_EQ(fit.scale, 0.2f);
    EXPECT_EQ(fit.origin.x, -8);
    EXPECT_FLOAT_EQ(f.log.back().zoom, 0.2f);

    CHeadlessStageView symbol(100, 100);
    const auto small = f.Frame(0)->DrawSymbolPreview(symbol, 20, 20);
    EXPECT_FLOAT_EQ(small.scale, 1.0f);
    EXPECT_EQ(small.origin.x, 50);
    EXPECT_EQ(small.origin.y, 50);

    // A zero movie size never gives an infinite scale.
    CHeadlessStageView empty(100, 100);
    empty.Settings().movieWidth = 0;
    empty.Settings().movieHeight = 0;
    const auto none = f.Frame(0)->DrawStagePreview(empty);
    EXPECT_TRUE(std::isfinite(none.scale));
    const auto zero = f.Frame(0)->DrawSymbolPreview(symbol, 0, 0);
    EXPECT_TRUE(std::isfinite(zero.scale));
}

TEST(KeyFrameThumbnails, StoryBoardColumnsShareTheSlack)
{
    Fixture f;
    f.Frames("a");
    CHeadlessStageView wnd(300, 200);
    // Cells of 90 pixels (stage 180 at 0.5), gap 5: (300 - 3 * 94) / 3 = 6
    // pixels of spacing per column, half of it before the first.
    const CRect stageRect{0, 0, 180, 120};
    const auto first = f.Frame(0)->DrawThumbnailCell(wnd, 3, 0, 0, 5, 5, 0.5f, stageRect, {0, 0});
    const auto second = f.Frame(0)->DrawThumbnailCell(wnd, 3, 1, 0, 5, 5, 0.5f, stageRect, {0, 0});
    EXPECT_EQ(first.origin.x, 3);
    EXPECT_EQ(second.origin.x, 90 + 9);
    EXPECT_EQ(first.origin.y, 5);
    // Border black, shadow light grey.
    EXPECT_EQ(wnd.GetDibSurface().GetPixel(3, 5), 0u);
    EXPECT_EQ(wnd.GetDibSurface().GetPixel(3 + 90 + 1, 5 + 10), render::MakeColorRef(204, 204, 204));
}

}  // namespace
