// Bar buttons clicked as the user clicks them: the zoom button's menu, and
// the pages bar's Add Page and Delete Page in the jQuery Mobile style (a
// page is a scene of the main movie, with a tab of its own).
#include "AppTestSupport.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/TitleBarDlg.h"
#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "colordialogs.h"
#include "document/ZevDoc.h"
#include "editing/dialogs/FillDlg.h"
#include "mainwindows.h"
#include "app/ZevView.h"
#include "editing/tools/ToolRegistry.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "ui/controls/ColorMath.h"
#include "model/scene/Scene.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/TabControl.h"
#include "resource.h"

namespace {

using platform::DialogDriver;
using platform::HWND;

class BarButtonsTest : public AppTest {
protected:
    BarButtonsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        platform::SetSystemMetric(platform::SM_CXFULLSCREEN, 1280);
        app.SetDocument(&doc);
        app.SetMainFrame(&frame);
        EXPECT_TRUE(frame.Create());
        EXPECT_TRUE(app.InitInstance());
        frame.ShowWindow(platform::SW_SHOW);
        EXPECT_TRUE(frame.OpenDocumentFile(
            (std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/window/steps.zev").string()));
    }
    ~BarButtonsTest() override { app.SetMainFrame(nullptr); }

    CPagesBar& Pages() { return *static_cast<CPagesBar*>(frame.GetBars().GetBar(ID_BAR_PAGES)); }
    int Tabs() { return platform::TabGetItemCount(Pages().GetTabStrip()); }
    // A click on a bar's button, as the user gives it.
    void Press(platform::UINT id) { Press(Pages(), id); }
    // `inMenu` runs once the menu the click opens waits for input.
    void Press(CTopToolBar& bar, platform::UINT id, std::function<void()> inMenu = {})
    {
        bool done = false;
        auto previous = platform::SetIdleHandler([&](long) {
            if (done || !inMenu || platform::ModalDepth() == 0)
                return false;
            done = true;
            inMenu();
            return true;
        });
        HWND button = bar.GetItem(id);
        ASSERT_NE(button, nullptr);
        platform::RECT r{};
        platform::GetClientRect(button, &r);
        const platform::POINT p = platform::ClientToScreen(button, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        platform::InjectMouseDown(p);
        platform::InjectMouseUp(p);
        platform::PumpPostedMessages();
        platform::SetIdleHandler(previous);
    }
    static DialogDriver::Script Name(const std::string& name, int end)
    {
        return [name, end](HWND dialog) {
            platform::TypeIntoEdit(platform::GetDlgItem(dialog, IDC_ADD_SCENE_NAME), name);
            platform::ClickButton(platform::GetDlgItem(dialog, end));
        };
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(BarButtonsTest, TheZoomButtonDropsDownTheZoomCommands)
{
    CTopToolBar* bar = frame.GetBars().GetActiveToolBar();
    ASSERT_NE(bar, nullptr);
    // The first entry, Zoom In on Click, chosen by the keyboard: the stage
    // zooms at the next click. The menu hangs to the left of the button,
    // its top right at the button's bottom left.
    platform::RECT menu{};
    Press(*bar, 132, [this, &menu] {
        for (HWND top : platform::GetTopLevelWindows())
            if (platform::IsWindowVisible(top) && platform::GetClassName(top) == "PellwickMenu")
                platform::GetWindowRect(top, &menu);
        for (unsigned key : {platform::VK_DOWN, platform::VK_RETURN})
            platform::PostMessage(frame.GetSafeHwnd(), platform::WM_KEYDOWN, key, 0);
    });
    EXPECT_EQ(frame.State().m_nCurrentTool, static_cast<int>(ID_ZOOM_IN));
    platform::RECT button{};
    platform::GetWindowRect(bar->GetItem(132), &button);
    EXPECT_EQ(menu.right, button.left);
    EXPECT_EQ(menu.top, button.bottom);
    // No Zoom by its letter.
    frame.State().m_Zoom = 2.0f;
    Press(*bar, 132, [this] { platform::PostMessage(frame.GetSafeHwnd(), platform::WM_CHAR, 'n', 0); });
    EXPECT_EQ(frame.State().m_Zoom, 1.0f);
}

// The colour window's collapse button leaves its caption bar at the
// window's top right; the bar's button brings the window back, and closing
// the bar closes the window.
TEST_F(BarButtonsTest, TheColourWindowCollapsesToItsCaptionBar)
{
    frame.RunCommand(1055);  // Background Color
    editing::CFillDlg* dialog = frame.GetColorDialog();
    ASSERT_NE(dialog, nullptr);
    platform::RECT full{};
    platform::GetWindowRect(dialog->m_hWnd, &full);
    platform::ClickButton(platform::GetDlgItem(dialog->m_hWnd, IDC_FILL_COLLAPSE));
    platform::PumpPostedMessages();
    CTitleBarDlg* bar = frame.GetColorBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(platform::IsWindowVisible(dialog->m_hWnd));
    EXPECT_TRUE(platform::IsWindowVisible(bar->m_hWnd));
    EXPECT_EQ(platform::GetWindowText(bar->m_hWnd), "Background Color");
    platform::RECT r{};
    platform::GetWindowRect(bar->m_hWnd, &r);
    EXPECT_EQ(r.right, full.right);
    EXPECT_EQ(r.top, full.top);
    platform::ClickButton(platform::GetDlgItem(bar->m_hWnd, IDC_TITLE_EXPAND));
    platform::PumpPostedMessages();
    EXPECT_TRUE(platform::IsWindowVisible(dialog->m_hWnd));
    EXPECT_FALSE(platform::IsWindowVisible(bar->m_hWnd));
    platform::ClickButton(platform::GetDlgItem(dialog->m_hWnd, IDC_FILL_COLLAPSE));
    platform::SendMessage(bar->m_hWnd, platform::WM_CLOSE, 0, 0);
    platform::PumpPostedMessages();
    EXPECT_EQ(frame.GetColorDialog(), nullptr);
    EXPECT_FALSE(platform::IsWindowVisible(bar->m_hWnd));
}

// The Shape Fill window's eye dropper takes the colour of the shape the
// user then clicks on the stage.
TEST_F(BarButtonsTest, TheFillWindowsEyeDropperTakesTheClickedShapesColour)
{
    CVKeyFrame& keyFrame = *doc.GetKeyFrame(0);
    keyFrame.DeselectAll(0);
    ShapeByFrame* first = keyFrame.GetShapeAt(0);
    ShapeByFrame* top = keyFrame.GetShapeAt(keyFrame.GetShapeCount() - 1);
    ASSERT_TRUE(first && top && first != top);
    ASSERT_NE(first->GetBodyColor(), top->GetBodyColor());
    first->Select();
    frame.RunCommand(113);  // Shape Fill
    editing::CFillDlg* dialog = frame.GetColorDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetColor(), first->GetBodyColor());
    platform::ClickButton(platform::GetDlgItem(dialog->m_hWnd, IDC_FILL_EYEDROPPER));
    EXPECT_EQ(frame.State().m_nCurrentTool, 700);
    // The middle of the topmost shape, in the stage view's pixels.
    const IntPoint origin = frame.GetZevView()->StageOrigin();
    const float zoom = frame.GetZoom();
    float left = 0, topEdge = 0, right = 0, bottom = 0;
    top->GetBounds(left, topEdge, right, bottom, CPoint{0, 0}, 1.0f);
    const IntPoint at{origin.x + static_cast<int>((left + right) * 0.5f * zoom),
                      origin.y + static_cast<int>((topEdge + bottom) * 0.5f * zoom)};
    ASSERT_TRUE(top->ContainsPoint(at, origin, zoom));
    frame.GetTools()->OnStageButtonDown(tools::kMkLButton, at);
    frame.GetTools()->OnStageButtonUp(0, at);
    EXPECT_EQ(dialog->GetColor(), top->GetBodyColor());
    EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(dialog->m_pColorPage->m_hWnd, IDC_FILL_RED)),
              std::to_string(ui::GetRValue(top->GetBodyColor())));
}

TEST_F(BarButtonsTest, AddPageAddsANamedPageWithItsTabAndGoesThere)
{
    frame.SwitchStyle(ID_STYLE_JQUERY);
    ASSERT_EQ(doc.GetSceneCount(), 1);
    EXPECT_FALSE(frame.QueryCommand(6217).m_bEnabled) << "the last page stays";
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_ADD_SCENE, Name("Gallery", platform::IDOK));
        Press(6216);
        EXPECT_TRUE(driver.Failures().empty());
    }
    ASSERT_EQ(doc.GetSceneCount(), 2);
    std::string name;
    doc.GetScene(1)->GetName(name);
    EXPECT_EQ(name, "Gallery");
    EXPECT_EQ(doc.m_CurrentScene, 1);
    EXPECT_EQ(frame.State().m_CurrentFrame, doc.GetSceneStartFrame(1));
    EXPECT_EQ(Tabs(), 2);
    EXPECT_EQ(platform::TabGetCurSel(Pages().GetTabStrip()), 1);
    // Cancel adds nothing; a blank name or one with a space is refused and
    // the dialog stays for another try.
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_ADD_SCENE, Name("More", platform::IDCANCEL));
        Press(6216);
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    }
    for (const auto& [name, refusal] : {std::pair<std::string, std::string>{"", "Name is blank."},
                                        {"Page 3", "A space is not allowed in the name."}}) {
        DialogDriver driver;
        driver.ExpectDialog(IDD_ADD_SCENE, std::vector<DialogDriver::Script>{
                                               Name(name, platform::IDOK),
                                               [](HWND dialog) {
                                                   platform::ClickButton(platform::GetDlgItem(dialog, platform::IDCANCEL));
                                               }});
        driver.ExpectMessage(refusal, platform::IDOK);
        Press(6216);
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{}) << name;
    }
    EXPECT_EQ(doc.GetSceneCount(), 2);
}

TEST_F(BarButtonsTest, DeletePageAsksFirstAndTakesTheCurrentPageAndItsTab)
{
    frame.SwitchStyle(ID_STYLE_JQUERY);
    doc.AddNewScene("Gallery");
    frame.GoToFrame(doc.GetSceneStartFrame(1));
    ASSERT_TRUE(frame.QueryCommand(6217).m_bEnabled);
    const int frames = doc.CurrentMovie().GetKeyFrameCount();
    {
        DialogDriver driver;
        driver.ExpectMessage("Are you sure you want to delete the current page?", platform::IDNO);
        Press(6217);
        EXPECT_TRUE(driver.Failures().empty());
    }
    EXPECT_EQ(doc.GetSceneCount(), 2);
    {
        DialogDriver driver;
        driver.ExpectMessage("Are you sure you want to delete the current page?", platform::IDYES);
        Press(6217);
        EXPECT_TRUE(driver.Failures().empty());
    }
    EXPECT_EQ(doc.GetSceneCount(), 1);
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), frames - 1);
    EXPECT_EQ(doc.m_CurrentScene, 0);
    EXPECT_EQ(Tabs(), 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(frame.QueryCommand(6217).m_bEnabled);
}

}  // namespace
