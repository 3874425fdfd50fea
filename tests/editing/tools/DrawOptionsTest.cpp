// The line and shape option pages: the thickness entry each width opens
// on, what each entry sets, and the page the Tools palette shows for the
// current tool, whose choice the next shape takes.
#include "ToolTestFrame.h"

#include "editing/dialogs/DrawOptionDlgs.h"
#include "editing/dialogs/SelectionOptions.h"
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
    Choose(kToolMovePoint);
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

// The select tools show the scope page, which shows the scope chosen
// elsewhere without running a command; a symbol's timeline gets the blank
// page and the bones tools keep the page they found.
TEST_F(ToolTest, TheSelectToolsShowTheScopePage)
{
    CToolPalette palette(registry);
    ASSERT_TRUE(palette.Create(nullptr, platform::POINT{0, 0}));
    Choose(kToolSelectObjects);
    palette.Refresh();
    ASSERT_NE(palette.OptionPage(), nullptr);
    ASSERT_EQ(palette.OptionPage()->GetTemplateId(), static_cast<platform::UINT>(IDD_SELECTION_SCOPE_OPTIONS));
    auto* page = static_cast<editing::CSelectionOptions*>(palette.OptionPage());
    const platform::HWND list = platform::GetDlgItem(page->m_hWnd, IDC_SCOPE_LIST);
    EXPECT_EQ(platform::GetListItems(list).size(), 4u);
    EXPECT_EQ(page->ShownCommand(), 554);
    frame.state.m_SelectionScope = 3;
    palette.SetSelectionMode(559);
    EXPECT_EQ(platform::GetListSelection(list), 3);
    palette.SetSelectionMode(42);  // not a scope command
    EXPECT_EQ(page->ShownCommand(), 559);
    EXPECT_TRUE(frame.posted.empty());
    // The point tool of a scope keeps the page.
    Choose(kToolSelectPoints);
    palette.Refresh();
    EXPECT_EQ(palette.OptionPage(), static_cast<ui::CDialog*>(page));
    frame.bonesMode = true;
    Choose(kToolRectangle);
    palette.Refresh();
    Choose(kToolSelectObjects);
    palette.Refresh();
    ASSERT_NE(palette.OptionPage(), nullptr);
    EXPECT_EQ(palette.OptionPage()->GetTemplateId(), static_cast<platform::UINT>(IDD_DRAW_SHAPE_OPTIONS));
}

// While the movie plays no button can be used; in the bones mode only the
// buttons that edit what is there.
TEST_F(ToolTest, ThePaletteButtonsFollowPlaybackAndTheBonesMode)
{
    CToolPalette palette(registry);
    ASSERT_TRUE(palette.Create(nullptr, platform::POINT{0, 0}));
    const auto enabled = [&palette](const std::string& name) {
        for (std::size_t i = 0; i < palette.Buttons().size(); ++i)
            if (palette.Buttons()[i].name == name)
                return platform::IsWindowEnabled(palette.ButtonControl(static_cast<int>(i))->m_hWnd);
        ADD_FAILURE() << name;
        return false;
    };
    palette.UpdateControls();
    EXPECT_TRUE(enabled("select") && enabled("primitive") && enabled("import"));
    frame.state.m_PlaybackState = 1;
    palette.UpdateControls();
    for (std::size_t i = 0; i < palette.Buttons().size(); ++i)
        EXPECT_FALSE(platform::IsWindowEnabled(palette.ButtonControl(static_cast<int>(i))->m_hWnd))
            << palette.Buttons()[i].name;
    frame.state.m_PlaybackState = 0;
    frame.bonesMode = true;
    palette.UpdateControls();
    EXPECT_TRUE(enabled("select") && enabled("transform") && enabled("paintbucket") && enabled("addpoint"));
    EXPECT_FALSE(enabled("primitive") || enabled("import") || enabled("addtext") || enabled("component"));
}

// The icon settings choose the form: small icons always in two columns of
// 28-pixel buttons, large ones in one or two columns of 36; the wizards
// palette stacks its own buttons whatever they say.
TEST_F(ToolTest, TheIconSettingsChooseThePalettesForm)
{
    struct Case {
        int iconSize, iconColumns, cellWidth, columns;
    };
    for (const Case c : {Case{0, 0, 18, 2}, Case{0, 1, 18, 2}, Case{7, 0, 18, 2}, Case{1, 1, 26, 2},
                         Case{1, 0, 26, 1}}) {
        const PaletteForm form = PaletteForm::FromSettings(c.iconSize, c.iconColumns);
        EXPECT_EQ(form.cellWidth, c.cellWidth) << c.iconSize << "/" << c.iconColumns;
        EXPECT_EQ(form.columns, c.columns) << c.iconSize << "/" << c.iconColumns;
    }
    CToolPalette small(registry, CToolPalette::kLevelAdvanced, PaletteForm::FromSettings(0, 0));
    EXPECT_EQ(small.Cell(), 28);
    EXPECT_TRUE(small.HasOptionPages());
    CToolPalette tall(registry, CToolPalette::kLevelHtml5, PaletteForm::FromSettings(1, 0));
    ASSERT_TRUE(tall.Create(nullptr, platform::POINT{0, 0}));
    EXPECT_EQ(tall.Cell(), 36);
    EXPECT_FALSE(tall.HasOptionPages());
    const platform::RECT first = tall.ButtonRect(0), second = tall.ButtonRect(1);
    EXPECT_EQ(second.left, first.left);
    EXPECT_EQ(second.top, first.bottom);
    Choose(kToolRectangle);
    tall.Refresh();
    EXPECT_EQ(tall.OptionPage(), nullptr);
    platform::RECT window;
    platform::GetWindowRect(tall.m_hWnd, &window);
    EXPECT_EQ(window.right - window.left, 36 + 2);
    EXPECT_EQ(window.bottom - window.top, static_cast<int>(tall.Buttons().size()) * 36 + 2);
    CToolPalette wizards(registry, CToolPalette::kLevelWizards, PaletteForm::FromSettings(1, 1));
    EXPECT_EQ(wizards.Columns(), 1);
    EXPECT_EQ(wizards.PaletteCellWidth(), 20);
}

}  // namespace
