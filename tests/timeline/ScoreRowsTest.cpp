// The score's selection rows against a document's key frames: one row per
// object, top-most first, a state per key frame; selection marks; a scene
// that is part of the movie; the cell under a point.
#include <gtest/gtest.h>

#include <filesystem>

#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/Messages.h"
#include "timeline/ScoreRows.h"

namespace {

class ScoreRowsTest : public testing::Test {
protected:
    ScoreRowsTest()
    {
        SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        const auto path = std::filesystem::path(PELLWICK_TEST_DATA) / "timeline" / "score.zev";
        EXPECT_EQ(doc.OnOpenDocument(path), 1) << messages.LastText();
    }
    ~ScoreRowsTest() override { SetDocumentHost(nullptr); }

    // Each row as its name and a character per frame: . absent, o present, * selected.
    static std::vector<std::string> Show(const ScoreRows& rows)
    {
        std::vector<std::string> out;
        for (const auto& row : rows) {
            std::string line = row->Name() + " ";
            for (int f = 0; f < row->FrameCount(); ++f)
                line += ".o*"[row->GetPresence(f)];
            out.push_back(line);
        }
        return out;
    }

    platform::ScopedMessageRecorder messages;
    CScopedMainFrameState state;
    CZevDoc doc;
};

TEST_F(ScoreRowsTest, OneRowPerObjectTopMostFirstWithItsKeyFrames)
{
    CZevMovie& movie = doc.CurrentMovie();
    ASSERT_EQ(movie.GetKeyFrameCount(), 4);
    EXPECT_EQ(Show(BuildSelectionRows(movie, 0, 4, {})),
              (std::vector<std::string>{"S3 oo..", "S2 o.oo", "S1 oo.o"}));
    // Part of the movie: frame indices count from the range's start, and an
    // object absent from every frame of it gets no row.
    EXPECT_EQ(Show(BuildSelectionRows(movie, 2, 3, {})), (std::vector<std::string>{"S2 o"}));
    EXPECT_TRUE(BuildSelectionRows(movie, 3, 3, {}).empty());
    EXPECT_TRUE(BuildSelectionRows(movie, 9, 2, {}).empty());
}

TEST_F(ScoreRowsTest, SelectionMarksFollowTheRecordsAndTheAllFramesFlag)
{
    CZevMovie& movie = doc.CurrentMovie();
    ScoreRows rows = BuildSelectionRows(movie, 0, 4, {});
    CVKeyFrame* second = movie.m_KeyFrames.GetAt(1);
    ShapeByFrame* s1 = second->FindShapeByDefinition(rows[2]->GetShape());
    ASSERT_NE(s1, nullptr);
    s1->Select();
    RefreshSelectionMarks(rows, movie, 0);
    EXPECT_EQ(Show(rows)[2], "S1 o*.o");
    rows[1]->GetShape()->m_SelectedInAllFrames = 1;
    RefreshSelectionMarks(rows, movie, 0);
    EXPECT_EQ(Show(rows)[1], "S2 *.**");
    // A fresh build sees the same.
    EXPECT_EQ(Show(BuildSelectionRows(movie, 0, 4, {})), (std::vector<std::string>{"S3 oo..", "S2 *.**", "S1 o*.o"}));
}

TEST(ScoreGeometry, FrameUnderAPointAndItsCentre)
{
    const ScoreGeometry g{100, 2};
    struct Case {
        int x, frame;
    };
    for (const Case c : {Case{95, -1}, Case{96, 2}, Case{100, 2}, Case{103, 2}, Case{104, 3}, Case{108, 3}, Case{180, 12}})
        EXPECT_EQ(g.FrameAt(c.x), c.frame) << c.x;
    EXPECT_EQ(g.CentreX(2), 100);
    EXPECT_EQ(g.CentreX(5), 124);
}

}  // namespace

#include "timeline/MovieOverview.h"

namespace {

// The overview as indented labels, a level per two spaces.
std::vector<std::string> Outline(const std::vector<OverviewRow>& rows)
{
    std::vector<std::string> out;
    for (const OverviewRow& row : rows) {
        int depth = 0;
        for (int p = row.parent; p >= 0; p = rows[static_cast<std::size_t>(p)].parent)
            ++depth;
        out.push_back(std::string(static_cast<std::size_t>(2 * depth), ' ') + row.label);
    }
    return out;
}

TEST_F(ScoreRowsTest, OverviewListsScenesKeyFramesActionsAndObjectsAndFindsByName)
{
    CZevMovie& movie = doc.CurrentMovie();
    movie.m_KeyFrames.GetAt(1)->AddAction(new CStopMovie);
    movie.m_KeyFrames.GetAt(2)->SetName("Finale");
    const auto rows = BuildMovieOverview(doc, "score.zev");
    EXPECT_EQ(Outline(rows), (std::vector<std::string>{
                                 "score.zev", "  Main movie", "    Scene 1",
                                 "      Key frame 1", "        Objects", "          S3", "          S2", "          S1",
                                 "      Key frame 2", "        Actions", "          Stop movie", "        Objects",
                                 "          S3", "          S1",
                                 "      Finale", "        Objects", "          S2",
                                 "      Key frame 4", "        Objects", "          S2", "          S1"}));
    struct Case {
        const char* text;
        bool names, labels;
        int occurrence;
        int keyFrame;  // of the row found; -1 none
    };
    for (const Case c : {Case{"s2", true, true, 1, 0}, Case{"S2", true, true, 2, 2}, Case{"S2", true, true, 3, 3},
                         Case{"S2", true, true, 4, -1}, Case{"fin", true, true, 1, 2}, Case{"fin", true, false, 1, -1},
                         Case{"key frame", true, true, 1, -1}, Case{"S1", false, true, 1, -1}, Case{"", true, true, 1, -1}}) {
        const int row = FindOverviewMatch(rows, c.text, c.names, c.labels, c.occurrence);
        EXPECT_EQ(row < 0 ? -1 : rows[static_cast<std::size_t>(row)].keyFrame, c.keyFrame)
            << c.text << " #" << c.occurrence;
    }
}

}  // namespace
