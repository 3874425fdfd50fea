// The story board's grid: columns and rows for an area, the first frame
// shown, the thumbnail under a point, and the captions.
#include <gtest/gtest.h>

#include <filesystem>

#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "platform/Messages.h"
#include "timeline/StoryBoard.h"
#include "timeline/StoryBoardDlg.h"

namespace {

TEST(StoryBoard, GridForTheAreaAndTheFirstFrameShown)
{
    struct Case {
        int width, height, current, sceneStart, sceneEnd, firstVisible;
        int columns, rows, first, shown;
    };
    // A 300 x 200 movie, 75-pixel rows, 12-pixel captions: thumbnails 67 x 45
    // in 82-pixel cells.
    const Case cases[] = {
        {600, 160, 0, 0, 30, 0, 8, 2, 0, 16},  // a fifth of a cell left over gets a column
        {100, 60, 0, 0, 30, 0, 4, 1, 0, 4},    // narrow and low: still 4 columns and a row
        {600, 75, 9, 0, 10, 0, 8, 1, 2, 8},    // current at the scene's end: the row's last cell
        {600, 75, 3, 0, 10, 5, 8, 1, 2, 8},    // scrolled past the end: the last frames fill the row
        {600, 75, 0, 0, 3, 0, 8, 1, 0, 3},     // fewer frames than cells
        {600, 75, 12, 10, 40, 4, 8, 1, 14, 8}, // a later scene counts from its start
    };
    for (const Case& c : cases) {
        const StoryBoardLayout l =
            LayoutStoryBoard(c.width, c.height, 300, 200, 75, 12, c.current, c.sceneStart, c.sceneEnd, c.firstVisible);
        EXPECT_EQ(l.columns, c.columns) << c.width << "x" << c.height;
        EXPECT_EQ(l.rows, c.rows) << c.width << "x" << c.height;
        EXPECT_EQ(l.first, c.first) << c.current << " of " << c.sceneStart << ".." << c.sceneEnd;
        EXPECT_EQ(l.shown, c.shown) << c.current << " of " << c.sceneStart << ".." << c.sceneEnd;
    }
}

TEST(StoryBoard, TheThumbnailUnderAPoint)
{
    const StoryBoardLayout l = LayoutStoryBoard(600, 160, 300, 200, 75, 12, 0, 0, 30, 0);
    for (int cell : {0, 1, 7, 8, 15}) {
        const platform::RECT r = l.Thumbnail(cell);
        EXPECT_EQ(r.right - r.left, l.thumbWidth);
        EXPECT_EQ(l.FrameAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2}), cell) << cell;
        EXPECT_EQ(l.FrameAt({r.right + 1, r.top}), -1) << "between thumbnails after " << cell;
    }
    EXPECT_EQ(l.Thumbnail(8).top, l.Thumbnail(0).top + l.thumbHeight + l.captionBand);
    EXPECT_EQ(l.FrameAt({5, 2}), -1);
}

TEST(StoryBoard, CaptionsTellTheStartTimeAndTheLabel)
{
    platform::ScopedMessageRecorder messages;
    CScopedMainFrameState state;
    CZevDoc doc;
    SetDocumentHost(&doc);
    doc.m_Defaults.m_ObjectLibrary = 0;
    doc.m_ComponentsLoaded = 1;
    ASSERT_EQ(doc.OnOpenDocument(std::filesystem::path(PELLWICK_TEST_DATA) / "timeline" / "score.zev"), 1);
    CZevMovie& movie = doc.CurrentMovie();
    movie.GetKeyFrame(0)->SetTweensRaw(3);
    movie.GetKeyFrame(1)->SetTweensRaw(7);
    movie.GetKeyFrame(2)->SetName("Finale");
    EXPECT_EQ(StoryBoardCaption(movie, 0, 16), "  0.0 s  frame 1");
    EXPECT_EQ(StoryBoardCaption(movie, 2, 16), "  0.8 s  Finale");
    EXPECT_EQ(StoryBoardCaption(movie, 1, 0), "frame 2");
    SetDocumentHost(nullptr);
}

}  // namespace

namespace {

TEST(StoryBoardDialog, PagesOf24Frames)
{
    StoryBoardPages pages{30, 0};
    EXPECT_EQ(pages.Title(), "Story Board of Frames 1 to 24");
    EXPECT_TRUE(pages.CanNext());
    EXPECT_FALSE(pages.CanPrevious());
    pages.Next();
    EXPECT_EQ(pages.Title(), "Story Board of Frames 25 to 30");
    EXPECT_FALSE(pages.CanNext());
    EXPECT_TRUE(pages.CanPrevious());
    // Cells are squares of a sixth of the width: 60 pixels at 360.
    EXPECT_EQ(pages.FrameAt(360, {70, 10}), 25);
    EXPECT_EQ(pages.FrameAt(360, {10, 70}), -1) << "past the last frame";
    pages.Previous();
    EXPECT_EQ(pages.FrameAt(360, {359, 239}), 23);
    EXPECT_EQ(pages.FrameAt(360, {10, 240}), -1) << "below the fourth row";
    const StoryBoardPages one{1, 0};
    EXPECT_EQ(one.Title(), "Story Board of Frames 1 to 1");
    EXPECT_FALSE(one.CanNext() || one.CanPrevious());
}

}  // namespace
