// The line and shape option pages: the thickness entry each width opens
// on, what each entry sets, and the page the Tools palette shows for the
// current tool, whose choice the next shape takes.
#include "ToolTestFrame.h"

#include "editing/dialogs/DrawOptionDlgs.h"
#include "editing/dialogs/SelectionOptions.h"
#include "editing/tools/ComponentTools.h"
#include "editing/tools/ToolPalette.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "shapedialogs.h"
#include "ui/UiHost.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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
    Choose(kToolZoomIn);  // a tool without options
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

// Shift at the press makes the rectangle a square and the ellipse a circle
// with curves, and the shapes button shows the tool that drew.
TEST_F(ToolTest, TheShiftedShapeToolBecomesTheShapesButtonsOwn)
{
    CToolPalette palette(registry, CToolPalette::kLevelHtml5);
    frame.palette = &palette;
    const auto primitive = std::find_if(palette.Buttons().begin(), palette.Buttons().end(),
                                        [](const PaletteButton& b) { return b.name == "primitive"; });
    ASSERT_NE(primitive, palette.Buttons().end());
    const int index = static_cast<int>(primitive - palette.Buttons().begin());
    for (auto [tool, shifted] : {std::pair{kToolEllipse, kToolCircleCurves}, std::pair{kToolRectangle, kToolSquare}}) {
        palette.ChooseFromDrawer(index, tool);
        ASSERT_EQ(primitive->command, tool);
        Choose(tool);
        Drag({140, 90}, {180, 150}, kMkShift);
        EXPECT_EQ(registry.GetCurrentToolId(), shifted);
        EXPECT_EQ(primitive->command, shifted) << tool;
    }
    frame.palette = nullptr;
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

// Each button of the advanced and HTML5 palettes starts on its family's
// first command: the standard shapes on the circle with curves, the
// components on the slide show in every style.
TEST_F(ToolTest, EachPaletteButtonStartsOnItsFirstCommand)
{
    const std::vector<std::pair<std::string, int>> shared{
        {"select", 32882},   {"selectpoint", 32881}, {"primitive", 287},  {"nsided", 32781},   {"freehand", 640},
        {"addtext", 136},    {"addpoint", 32904},    {"delpoint", 32786}, {"component", 33233}, {"addcurve", 32788},
        {"import", 32979},   {"makebutton", 33221},  {"line", 32784},     {"paintbucket", 113}, {"transform", 4147}};
    for (const int level : {CToolPalette::kLevelAdvanced, CToolPalette::kLevelHtml5}) {
        CToolPalette palette(registry, level);
        std::vector<std::pair<std::string, int>> expected = shared;
        expected.emplace_back("effect", level == CToolPalette::kLevelHtml5 ? 33306 : 731);
        if (level == CToolPalette::kLevelAdvanced) {
            expected.emplace_back("makesprite", 33082);
            expected.emplace_back("libraries", 33117);
        }
        for (const auto& [name, command] : expected) {
            const auto found = std::find_if(palette.Buttons().begin(), palette.Buttons().end(),
                                            [&name](const PaletteButton& b) { return b.name == name; });
            ASSERT_NE(found, palette.Buttons().end()) << level << " " << name;
            EXPECT_EQ(found->command, command) << level << " " << name;
        }
    }
    // The bones palette's point button has the drawer of the shape and bones points.
    CToolPalette bones(registry, CToolPalette::kLevelBones);
    const auto point = std::find_if(bones.Buttons().begin(), bones.Buttons().end(),
                                    [](const PaletteButton& b) { return b.name == "selectpoint"; });
    ASSERT_NE(point, bones.Buttons().end());
    EXPECT_EQ(point->drawer, (std::vector<int>{677, 678}));
    EXPECT_EQ(CToolPalette::CommandText(678), "Select/move bones point");
}

// Each palette holds its templates' buttons in their order (the advanced
// and bones eighteen, the HTML5 sixteen), each window under its control id.
TEST_F(ToolTest, ThePalettesHoldTheirTemplatesButtonsInOrder)
{
    const std::vector<int> ac{1449, 1460, 1465, 1461, 1531, 1486, 1487, 1912, 1463,
                              1462, 1471, 1466, 1467, 1472, 1469, 1470, 1468, 1936};
    const std::vector<int> m{1449, 1460, 1465, 1461, 1531, 1912, 1463, 1462,
                             1471, 1466, 1467, 1472, 1469, 1470, 1468, 1936};
    std::vector<int> j = m;
    j[5] = 30182;
    const std::pair<int, const std::vector<int>*> cases[] = {{CToolPalette::kLevelAdvanced, &ac},
                                                             {CToolPalette::kLevelBones, &ac},
                                                             {CToolPalette::kLevelHtml5, &m},
                                                             {CToolPalette::kLevelJQuery, &j}};
    for (const auto& [level, expected] : cases) {
        CToolPalette palette(registry, level);
        ASSERT_TRUE(palette.Create(nullptr, platform::POINT{0, 0}));
        std::vector<int> ids;
        for (std::size_t i = 0; i < palette.Buttons().size(); ++i)
            ids.push_back(platform::GetDlgCtrlID(palette.ButtonControl(static_cast<int>(i))->m_hWnd));
        EXPECT_EQ(ids, *expected) << level;
        // Two columns, filled row by row in that order.
        const platform::RECT second = palette.ButtonRect(1), third = palette.ButtonRect(2);
        EXPECT_GT(second.left, palette.ButtonRect(0).left);
        EXPECT_GT(third.top, second.top);
    }
    EXPECT_EQ(PaletteControlId(CToolPalette::kLevelBasic, "select"), 1506);
}

// Each import, current while it runs, presses the import button alone (the
// make-button button keeps its state); a drawer button takes the import as
// its own, so a plain click runs it again. The basic palette's image button
// shows only the image import.
TEST_F(ToolTest, AnImportPressesTheImportButtonAlone)
{
    struct Case {
        int level, import;
        const char* button;
        bool pressed;
        int command;  // the button's command afterwards
    };
    const Case cases[] = {
        {CToolPalette::kLevelAdvanced, kCmdImportImage, "import", true, kCmdImportImage},
        {CToolPalette::kLevelAdvanced, kCmdImportSwf, "import", true, kCmdImportSwf},
        {CToolPalette::kLevelBones, kCmdImportVector, "import", true, kCmdImportVector},
        {CToolPalette::kLevelHtml5, kCmdImportSwf, "import", true, kCmdImportImage},
        {CToolPalette::kLevelJQuery, kCmdImportVector, "import", true, kCmdImportImage},
        {CToolPalette::kLevelBasic, kCmdImportImage, "image", true, kCmdImportImage},
        {CToolPalette::kLevelBasic, kCmdImportSwf, "image", false, kCmdImportImage},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.level) + " " + std::to_string(c.import);
        CToolPalette palette(registry, c.level);
        ASSERT_TRUE(palette.Create(nullptr, platform::POINT{0, 0})) << what;
        Choose(kToolSelectObjects);
        palette.Refresh();
        int makeButton = -1;
        for (std::size_t i = 0; i < palette.Buttons().size(); ++i)
            if (palette.Buttons()[i].name == "makebutton")
                makeButton = static_cast<int>(i);
        frame.state.m_nCurrentTool = c.import;
        palette.ShowImportToolActive();
        // Idle time keeps what the import showed.
        palette.UpdateControls();
        for (std::size_t i = 0; i < palette.Buttons().size(); ++i) {
            const PaletteButton& b = palette.Buttons()[i];
            const bool selected = palette.ButtonControl(static_cast<int>(i))->GetSelected();
            if (b.name == c.button) {
                EXPECT_EQ(selected, c.pressed) << what;
                EXPECT_EQ(b.command, c.command) << what;
                EXPECT_EQ(palette.ButtonControl(static_cast<int>(i))->m_CommandId, c.command) << what;
            } else if (static_cast<int>(i) != makeButton) {
                EXPECT_FALSE(selected) << what << " " << b.name;
            }
        }
        if (makeButton >= 0) {
            palette.ButtonControl(makeButton)->SetSelected(true);
            palette.ShowImportToolActive();
            EXPECT_TRUE(palette.ButtonControl(makeButton)->GetSelected()) << what;
        }
    }
}

// A component kind chosen from the menu becomes its drawer button's own, as
// a pick in the drawer makes it: a plain click then arms it again.
TEST_F(ToolTest, AComponentChosenFromTheMenuBecomesTheDrawerButtonsOwn)
{
    for (int level : {CToolPalette::kLevelHtml5, CToolPalette::kLevelAdvanced}) {
        CToolPalette palette(registry, level);
        ASSERT_TRUE(palette.Create(nullptr, platform::POINT{0, 0})) << level;
        frame.state.m_nCurrentTool = kToolMediaPlayer;
        palette.UpdateControls();
        const auto& buttons = palette.Buttons();
        const auto it = std::find_if(buttons.begin(), buttons.end(), [](const PaletteButton& b) {
            return b.name == "component";
        });
        ASSERT_NE(it, buttons.end()) << level;
        const int index = static_cast<int>(it - buttons.begin());
        EXPECT_EQ(it->command, kToolMediaPlayer) << level;
        EXPECT_EQ(palette.ButtonControl(index)->m_CommandId, kToolMediaPlayer) << level;
        EXPECT_TRUE(palette.ButtonControl(index)->GetSelected()) << level;
    }
}

// The palette's resolution as the icon size and spacing settings give it.
class PaletteDpiHost : public ui::CUiHost {
public:
    explicit PaletteDpiHost(double dpi) : m_Dpi(dpi), m_pPrevious(ui::SetUiHost(this)) {}
    ~PaletteDpiHost() override { ui::SetUiHost(m_pPrevious); }
    double PaletteDpi() const override { return m_Dpi; }

private:
    double m_Dpi;
    ui::CUiHost* m_pPrevious;
};

// The icon settings choose the form and its template: small icons always in
// two columns, large ones in one or two; the wizards palette stacks its own
// buttons whatever they say. Each template's option page fills its options
// area exactly, below the buttons.
TEST_F(ToolTest, TheIconSettingsChooseThePalettesTemplate)
{
    struct Case {
        int level, iconSize, iconColumns;
        int templateId, cellWidth, columns;
        bool options;
    };
    constexpr int A = CToolPalette::kLevelAdvanced, C = CToolPalette::kLevelBones, M = CToolPalette::kLevelHtml5,
                  J = CToolPalette::kLevelJQuery;
    const Case cases[] = {
        {A, 0, 0, 4319, 18, 2, true},  {A, 0, 1, 4319, 18, 2, true},  {A, 7, 0, 4319, 18, 2, true},
        {A, 1, 1, 4851, 26, 2, true},  {A, 1, 0, 4876, 26, 1, false}, {C, 1, 1, 4851, 26, 2, true},
        {M, 0, 0, 4775, 18, 2, true},  {M, 1, 1, 4861, 26, 2, true},  {M, 1, 0, 4877, 26, 1, false},
        {J, 0, 0, 4824, 18, 2, false}, {J, 1, 1, 4860, 26, 2, false}, {J, 1, 0, 4878, 26, 1, false},
        {CToolPalette::kLevelWizards, 1, 1, 4360, 20, 1, false}, {CToolPalette::kLevelBasic, 0, 0, 4360, 20, 1, false},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.level) + " " + std::to_string(c.iconSize) + "/" +
                                 std::to_string(c.iconColumns);
        PaletteDpiHost host(c.iconSize == 1 ? 160.0 : 130.0);
        CToolPalette palette(registry, c.level, PaletteForm::FromSettings(c.iconSize, c.iconColumns));
        EXPECT_EQ(palette.Template().id, c.templateId) << what;
        EXPECT_EQ(palette.PaletteCellWidth(), c.cellWidth) << what;
        EXPECT_EQ(palette.Columns(), c.columns) << what;
        EXPECT_EQ(palette.HasOptionPages(), c.options) << what;
        ASSERT_TRUE(palette.Create(nullptr, platform::POINT{0, 0})) << what;
        const PaletteGeometry& g = palette.Geometry();
        // Every picture has room in its button; the buttons stand in the
        // client area, side by side or stacked without gaps.
        EXPECT_GE(g.button.cx, c.cellWidth + 4) << what;
        EXPECT_GE(g.button.cy, c.cellWidth + 4) << what;
        const int count = static_cast<int>(palette.Buttons().size());
        const platform::RECT last = palette.ButtonRect(count - 1);
        EXPECT_EQ(palette.ButtonRect(1).left, c.columns == 1 ? palette.ButtonRect(0).left : palette.ButtonRect(0).right)
            << what;
        EXPECT_LE(last.bottom, g.client.cy) << what;
        EXPECT_LE(palette.ButtonRect(c.columns - 1).right, g.client.cx) << what;
        platform::RECT client;
        palette.GetClientRect(&client);
        EXPECT_EQ(client.right - client.left, g.client.cx) << what;
        EXPECT_EQ(client.bottom - client.top, g.client.cy) << what;
        if (!c.options) {
            // No page for any tool; a scope chosen elsewhere changes nothing.
            for (int tool : {kToolRectangle, kToolSelectObjects}) {
                Choose(tool);
                palette.Refresh();
                EXPECT_EQ(palette.OptionPage(), nullptr) << what;
            }
            palette.SetSelectionMode(557);
            EXPECT_EQ(g.client.cy, (count + c.columns - 1) / c.columns * g.button.cy) << what;
            continue;
        }
        // The shape page and the scope page each fill the options area.
        for (int tool : {kToolRectangle, kToolSelectObjects}) {
            Choose(tool);
            palette.Refresh();
            ASSERT_NE(palette.OptionPage(), nullptr) << what;
            platform::RECT page;
            platform::GetWindowRect(palette.OptionPage()->m_hWnd, &page);
            const platform::POINT origin = platform::ClientToScreen(palette.m_hWnd, platform::POINT{0, 0});
            EXPECT_EQ(page.left - origin.x, g.options.left) << what << " " << tool;
            EXPECT_EQ(page.top - origin.y, g.options.top) << what << " " << tool;
            EXPECT_EQ(page.right - origin.x, g.options.right) << what << " " << tool;
            EXPECT_EQ(page.bottom - origin.y, g.options.bottom) << what << " " << tool;
        }
        // The scope list stands inside its page.
        const platform::HWND list = platform::GetDlgItem(palette.OptionPage()->m_hWnd, IDC_SCOPE_LIST);
        ASSERT_NE(list, nullptr) << what;
        platform::RECT listRect;
        platform::GetWindowRect(list, &listRect);
        platform::RECT pageRect;
        platform::GetWindowRect(palette.OptionPage()->m_hWnd, &pageRect);
        EXPECT_TRUE(listRect.left >= pageRect.left && listRect.right <= pageRect.right &&
                    listRect.top >= pageRect.top && listRect.bottom <= pageRect.bottom)
            << what;
        EXPECT_GT(g.options.top, last.bottom) << what;
        EXPECT_LE(g.options.right, g.client.cx) << what;
    }
}

// The spacing setting moves the resolution by ten each way: a compact
// palette is narrower than a normal one, an expanded one wider, and large
// icons wider still, none of them shorter.
TEST_F(ToolTest, TheIconSpacingSizesThePalette)
{
    std::vector<platform::SIZE> sizes;
    for (double dpi : {120.0, 130.0, 140.0, 160.0}) {
        PaletteDpiHost host(dpi);
        CToolPalette palette(registry, CToolPalette::kLevelAdvanced, PaletteForm::FromSettings(dpi > 150 ? 1 : 0, 1));
        ASSERT_TRUE(palette.Create(nullptr, platform::POINT{0, 0}));
        sizes.push_back(palette.Geometry().client);
    }
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        EXPECT_GT(sizes[i].cx, sizes[i - 1].cx) << i;
        EXPECT_GE(sizes[i].cy, sizes[i - 1].cy) << i;
    }
    // The basic palette keeps the screen's resolution.
    PaletteDpiHost compact(120.0);
    CToolPalette a(registry, CToolPalette::kLevelBasic);
    ASSERT_TRUE(a.Create(nullptr, platform::POINT{0, 0}));
    PaletteDpiHost expanded(170.0);
    CToolPalette b(registry, CToolPalette::kLevelBasic);
    ASSERT_TRUE(b.Create(nullptr, platform::POINT{0, 0}));
    EXPECT_EQ(a.Geometry().client.cx, b.Geometry().client.cx);
    EXPECT_EQ(a.Geometry().client.cy, b.Geometry().client.cy);
}

}  // namespace
