// The line and shape option pages: the thickness entry each width opens
// on, what each entry sets, and the page the Tools palette shows for the
// current tool, whose choice the next shape takes.
#include "ToolTestFrame.h"

#include "editing/dialogs/DrawOptionDlgs.h"
#include "editing/tools/ToolPalette.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "shapedialogs.h"

namespace {

using namespace tools;
using tools_test::ToolTest;

TEST(DrawOptions, ThicknessEntriesForWidthsAndBack)
{
    struct Case {
        int width;
        float factor;
        int line, shape;
    };
    const Case cases[] = {{3, 1.0f, 4, 5}, {1, 0.25f, 0, 1}, {1, 0.5f, 1, 2}, {0, 1.0f, 2, 0}, {1, 1.0f, 2, 3},
                          {8, 1.0f, 9, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(editing::LineThicknessIndex(c.width, c.factor), c.line) << c.width << " x " << c.factor;
        EXPECT_EQ(editing::ShapeThicknessIndex(c.width, c.factor), c.shape) << c.width << " x " << c.factor;
    }
    int width = -1;
    float factor = 0;
    editing::ShapeThicknessOf(0, width, factor);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(factor, 1.0f);
    editing::ShapeThicknessOf(2, width, factor);
    EXPECT_EQ(width, 1);
    EXPECT_EQ(factor, 0.5f);
    editing::ShapeThicknessOf(6, width, factor);
    EXPECT_EQ(width, 4);
    editing::LineThicknessOf(0, width, factor);
    EXPECT_EQ(width, 1);
    EXPECT_EQ(factor, 0.25f);
    editing::LineThicknessOf(5, width, factor);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(factor, 1.0f);
}

TEST_F(ToolTest, ThePalettesShapePageSetsTheNextShapesBorder)
{
    CToolPalette palette(registry);
    ASSERT_TRUE(palette.Create(nullptr, platform::POINT{0, 0}));
    Choose(kToolSelectObjects);
    palette.Refresh();
    EXPECT_EQ(palette.OptionPage(), nullptr);
    Choose(kToolRectangle);
    palette.Refresh();
    ASSERT_NE(palette.OptionPage(), nullptr);
    EXPECT_EQ(palette.OptionPage()->GetTemplateId(), static_cast<platform::UINT>(IDD_DRAW_SHAPE_OPTIONS));
    const platform::HWND list = platform::GetDlgItem(palette.OptionPage()->m_hWnd, IDC_DRAW_THICKNESS);
    EXPECT_EQ(platform::GetListItems(list).size(), 11u);
    EXPECT_EQ(platform::GetListSelection(list), 3);  // "1"
    platform::SelectListItem(list, 5);               // "3"
    EXPECT_EQ(frame.state.m_nBorderThickDef, 3);
    Drag({140, 90}, {240, 150});
    ASSERT_EQ(ShapeCount(), 1);
    EXPECT_EQ(Shape(0)->m_BorderThickness, 3);
    // The line tools get the line page, which opens on the same width.
    Choose(kToolLine);
    palette.Refresh();
    ASSERT_NE(palette.OptionPage(), nullptr);
    EXPECT_EQ(palette.OptionPage()->GetTemplateId(), static_cast<platform::UINT>(IDD_DRAW_LINE_OPTIONS));
    EXPECT_EQ(platform::GetListSelection(platform::GetDlgItem(palette.OptionPage()->m_hWnd, IDC_DRAW_THICKNESS)), 4);
}

}  // namespace
