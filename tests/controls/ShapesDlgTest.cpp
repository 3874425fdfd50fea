// The List of Objects window on a document: the first key frame's records in
// the tree (root "Objects", the topmost record first), and the selection
// carried from the tree to the records and back.
#include <gtest/gtest.h>

#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/tree/RowImages.h"
#include "model/shape/ShapeByFrame.h"
#include "objectlist/ShapeTreeCtrl.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TreeImages.h"
#include "render/surface/DibSurface.h"
#include "ui/Paint.h"
#include "resource.h"

using namespace platform;

namespace {

// Opens a sample document, shows its first key frame in the dialog's tree and checks the rows, the
// selection and the painted pictures. The list object sits between the two sides: it fills the
// tree from the key frame's records, passes tree selections on to them and can show their
// selection in the tree. It needs the tree and the key frame before it is rebuilt. Tests find a
// record's row through the handle kept in the record, and compare painted pixels with the picture
// strip.
class ShapesDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(doc_.OnOpenDocument(std::filesystem::path(PELLWICK_TEST_DATA) / "document" / "components.zev"), 1);
        keyFrame_ = doc_.GetMovie()->GetKeyFrame(0);
        ASSERT_TRUE(keyFrame_);
        // The selection test uses records 0 and 1, so a document with fewer would not do.
        ASSERT_GE(keyFrame_->GetShapeCount(), 2);
        ASSERT_TRUE(dialog_.Create(IDD_SHAPES));
        list_.SetTree(&dialog_.m_Tree);
        list_.SetKeyFrame(keyFrame_);
        list_.m_OnStageChanged = [this] { ++stageChanges_; };
        // The finder is shared by the whole tree class and not tied to one window. It answers for
        // a single id and gives null for others.
        ui::CTreeCtrlEx::SetTreeListFinder([this](int id) -> CTreeList* { return id == 4144 ? &list_ : nullptr; });
        list_.Rebuild(0);
    }
    void TearDown() override {
        // The finder captures this fixture, so it must be cleared before the fixture is destroyed,
        // or a later lookup would reach a dead object.
        ui::CTreeCtrlEx::SetTreeListFinder({});
        dialog_.DestroyWindow();
        ResetWindowLayer();
    }
    ShapeByFrame* Record(int i) const { return keyFrame_->GetShapeAt(i); }
    ui::TreeHandle Row(int i) const { return ui::CTreeCtrlEx::FromRow(Record(i)->GetTreeHandle()); }

    ScopedMessageRecorder messages_;
    CZevDoc doc_;
    // Borrowed from the movie in doc_; nothing here deletes it.
    CVKeyFrame* keyFrame_ = nullptr;
    CMainFrameState mainFrame_;
    ui::CShapesDlg dialog_{nullptr};
    ui::CShapeTreeList list_{&mainFrame_, nullptr};
    int stageChanges_ = 0;
};

}  // namespace

TEST_F(ShapesDlgTest, ShowsTheKeyFramesRecordsTopmostFirstUnderObjects) {
    const HWND tree = dialog_.m_Tree.m_hWnd;
    const auto roots = TreeGetChildren(tree, TVI_ROOT);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(TreeGetItemText(tree, roots[0]), "Objects");
    EXPECT_TRUE(TreeIsExpanded(tree, roots[0]));
    const auto rows = TreeGetChildren(tree, roots[0]);
    ASSERT_EQ(static_cast<int>(rows.size()), keyFrame_->GetShapeCount());
    for (int i = 0; i < keyFrame_->GetShapeCount(); ++i) {
        // Rows run opposite to record indices. With three records, record 0 is in row 2 and record
        // 2 in row 0.
        const std::size_t row = rows.size() - 1 - static_cast<std::size_t>(i);
        std::string name;
        Record(i)->GetName(name);
        EXPECT_EQ(TreeGetItemText(tree, rows[row]), name);
        // The row must carry this very record, as two records could have the same name.
        EXPECT_EQ(dialog_.m_Tree.GetItemObject(rows[row]), Record(i));
    }
}

TEST_F(ShapesDlgTest, SelectionGoesFromTheTreeToTheRecordsAndBack) {
    ui::CTreeCtrlEx& tree = dialog_.m_Tree;
    // No mouse click happens in this test, so the clicked row is set by hand.
    tree.m_hClickedItem = Row(0);
    tree.SelectWithModifiers(Row(0), 0);
    EXPECT_TRUE(Record(0)->IsSelected());
    EXPECT_FALSE(Record(1)->IsSelected());
    EXPECT_GT(stageChanges_, 0);
    // With Control held a row is toggled and the others keep their state: this call adds row 1,
    // and the next one takes row 0 out again.
    tree.SelectWithModifiers(Row(1), MK_CONTROL);
    EXPECT_TRUE(Record(0)->IsSelected());
    EXPECT_TRUE(Record(1)->IsSelected());
    tree.SelectWithModifiers(Row(0), MK_CONTROL);
    EXPECT_FALSE(Record(0)->IsSelected());

    // The stage's selection shown in the tree.
    Record(0)->m_Selected = 1;
    // Writing the fields directly bypasses the tree, which still has the selection from the steps
    // above. Both rows have to change when it is shown anew.
    Record(1)->m_Selected = 0;
    list_.ShowModelSelection();
    EXPECT_TRUE(tree.IsSelected(Row(0)));
    EXPECT_FALSE(tree.IsSelected(Row(1)));
}

// Each row shows its kind's 16 by 15 cell of the row picture strip before
// its text: the root the objects cell, every record a cell of its own kind.
TEST_F(ShapesDlgTest, EachRowShowsItsCellOfThePictureStrip) {
    const HWND tree = dialog_.m_Tree.m_hWnd;
    ui::CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(rowimage::kStrip));
    const CDibSurface* cells = ui::BitmapSurface(strip);
    ASSERT_NE(cells, nullptr);
    CDibSurface screen;
    ASSERT_TRUE(ui::PaintWindow(tree, screen));
    const int height = TreeGetRowHeight(tree);
    const auto rows = TreeVisibleRows(tree);
    // The extra row is the root, which comes first and is the only one to show the objects cell.
    ASSERT_EQ(static_cast<int>(rows.size()), keyFrame_->GetShapeCount() + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int cell = TreeGetItemImage(tree, rows[i].item, false);
        if (i == 0)
            EXPECT_EQ(cell, rowimage::Objects);
        else
            EXPECT_NE(cell, rowimage::Objects) << "row " << i;
        // Inside the tree's one-pixel border.
        const int left = 1 + rows[i].depth * 16 + 16;
        // Rows are stacked below the border and the picture is centred in its row, rounding down.
        // In a row 18 high, a 15 high picture starts (18 - 15) / 2 = 1 pixel down, so row 2 has
        // its top at 1 + 36 + 1 = 38.
        const int top = 1 + static_cast<int>(i) * height + (height - rowimage::kHeight) / 2;
        // Counts the pixels that differ from the strip, where cell n starts at n times the cell
        // width: cell 3 at x = 48. One wrong pixel fails the row, so a shifted picture is noticed
        // as well as a wrong one.
        int differ = 0;
        for (int y = 0; y < rowimage::kHeight; ++y)
            for (int x = 0; x < rowimage::kWidth; ++x)
                differ += screen.GetPixel(left + x, top + y) != cells->GetPixel(cell * rowimage::kWidth + x, y);
        EXPECT_EQ(differ, 0) << "row " << i << ", cell " << cell;
    }
}
