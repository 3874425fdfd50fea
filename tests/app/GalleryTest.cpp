// The galleries' items as the grid shows them: a category folder staged in
// the output frames, each item named after its file, drawn inside its own
// cell of the grid and never past it.
#include "AppTestSupport.h"

#include <tuple>

#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"

namespace {

class GalleryTest : public AppTest {
protected:
    GalleryTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
    }
    ~GalleryTest() override { app.SetMainFrame(nullptr); }
    CZevMovie& Movie() { return *doc.GetCurrentMovie(); }

    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(GalleryTest, ItemsAreNamedAfterTheirFilesAndDrawnInsideTheirCells)
{
    const std::filesystem::path resources = std::filesystem::path(PELLWICK_SOURCE_DIR) / "resources";
    // Drawings (their folder repaired after each read) and buttons (read as they are).
    for (const auto& [category, fixUp, count] : {std::tuple{"Clip Art/Nature", 1, 3}, std::tuple{"Clip Art/Shapes", 1, 3},
                                                  std::tuple{"Buttons/Round", 0, 2}}) {
        SCOPED_TRACE(category);
        ASSERT_EQ(doc.LoadGalleryFolder(Stored(resources / category), fixUp), 1);
        ASSERT_EQ(Movie().GetOutputFrameCount(), count);
        if (std::string(category) == "Clip Art/Nature") {
            EXPECT_EQ(Movie().GetOutputFrame(0)->m_Name, "Flower");
            EXPECT_EQ(Movie().GetOutputFrame(1)->m_Name, "GreenTree") << "the name loses its spaces";
        }
        // The grid's size: four cells of 138 pixels a row.
        constexpr int kCell = 138;
        for (int i = 0; i < Movie().GetOutputFrameCount(); ++i) {
            CHeadlessStageView view(4 * kCell, 3 * kCell);
            ASSERT_TRUE(view.GetDibSurface().Create(4 * kCell, 3 * kCell));
            ASSERT_TRUE(view.GetMask().Create(4 * kCell, 3 * kCell));
            view.GetDibSurface().Clear(255, 255, 255);
            const int column = i % 4 + 1, row = 1;
            Movie().GetOutputFrame(i)->DrawContentInCell(view, 4, column, row);
            int inside = 0, outside = 0, left = kCell * 4, right = 0;
            for (int y = 0; y < 3 * kCell; ++y)
                for (int x = 0; x < 4 * kCell; ++x) {
                    if (view.GetDibSurface().GetPixel(x, y) == render::MakeColorRef(255, 255, 255))
                        continue;
                    const bool in = x / kCell == column && y / kCell == row;
                    ++(in ? inside : outside);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            EXPECT_GT(inside, kCell * kCell / 10) << "item " << i << " shows in its cell";
            EXPECT_EQ(outside, 0) << "item " << i << " stays inside its cell";
            // Centred: the margins left and right differ by a pixel or two.
            EXPECT_NEAR(left - column * kCell, (column + 1) * kCell - 1 - right, 3) << "item " << i;
        }
    }
    Movie().DeleteOutputFrames();
}

}  // namespace
