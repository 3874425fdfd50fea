// The score's selection rows against a document's key frames: one row per
// object, top-most first, a state per key frame; selection marks; a scene
// that is part of the movie; the cell under a point.
#include <gtest/gtest.h>

#include <filesystem>

#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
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
