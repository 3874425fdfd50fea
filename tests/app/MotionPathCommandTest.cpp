// The main window's motion-path command: refused for an object of one key
// frame; the dialog's pick is live on the definition and Cancel or None
// leaves the object without a path.
#include "AppTestSupport.h"

#include <filesystem>

#include "app/MainFrame.h"
#include "app/dialogs/MotionPathDlg.h"
#include "document/ZevDoc.h"
#include "model/motionpath/MotionPath.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "motionpath.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "ui/Paint.h"

namespace {

using platform::ClickButton;
using platform::DialogDriver;
using platform::GetDlgItem;
using platform::GetListItems;
using platform::HWND;
using platform::IDCANCEL;
using platform::IDOK;
using platform::LB_GETCURSEL;
using platform::PumpPostedMessages;
using platform::SelectListItem;
using platform::SendMessage;

class MotionPathCommandTest : public AppTest {
protected:
    MotionPathCommandTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        movie = new CTextField("field");
        movie->m_Visible = 1;
        doc.CurrentMovie().AddShapeParent(movie);
        record = new CTextFieldByFrame;
        record->SetShape(movie);
        doc.GetKeyFrame(frame.State().m_CurrentFrame)->AddShape(record);
        record->Select();
        // As a click on the stage leaves it.
        frame.State().m_bShapesSelected = 1;
    }
    ~MotionPathCommandTest() override
    {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }
    void PlaceInSecondKeyFrame()
    {
        auto* other = new CTextFieldByFrame;
        other->SetShape(movie);
        doc.GetKeyFrame(frame.State().m_CurrentFrame + 1)->AddShape(other);
    }
    // Picks the list entry of that text, then the button.
    static void Pick(HWND d, const std::string& kind, int button)
    {
        HWND list = GetDlgItem(d, IDC_MOTION_PATH_LIST);
        const std::vector<std::string> items = GetListItems(list);
        ASSERT_EQ(items, (std::vector<std::string>{"None", "Linear"}));
        SelectListItem(list, kind == "None" ? 0 : 1);
        PumpPostedMessages();
        ClickButton(GetDlgItem(d, button));
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
    CTextField* movie = nullptr;
    CTextFieldByFrame* record = nullptr;
};

TEST_F(MotionPathCommandTest, OneKeyFrameIsRefused)
{
    DialogDriver driver;
    driver.ExpectMessage("The object must occupy more than a single frame.", IDOK);
    frame.RunCommand(6138);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(movie->GetMotionPath(), nullptr);
}

TEST_F(MotionPathCommandTest, CancelAndNoneLeaveNoPathAndOkKeepsLinear)
{
    PlaceInSecondKeyFrame();
    DialogDriver driver;
    driver.ExpectDialog(IDD_MOTION_PATH, [](HWND d) { Pick(d, "Linear", IDCANCEL); });
    frame.RunCommand(6138);
    EXPECT_EQ(movie->GetMotionPath(), nullptr);

    driver.ExpectDialog(IDD_MOTION_PATH, [](HWND d) { Pick(d, "Linear", IDOK); });
    frame.RunCommand(6138);
    ASSERT_NE(movie->GetMotionPath(), nullptr);
    EXPECT_EQ(movie->GetMotionPath()->m_NameId, CLinearMotionPath::kNameId);

    // Opened on Linear; Cancel after None gives the linear path back.
    driver.ExpectDialog(IDD_MOTION_PATH, [](HWND d) {
        EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_MOTION_PATH_LIST), LB_GETCURSEL, 0, 0), 1);
        Pick(d, "None", IDCANCEL);
    });
    frame.RunCommand(6138);
    ASSERT_NE(movie->GetMotionPath(), nullptr);
    EXPECT_EQ(movie->GetMotionPath()->m_NameId, CLinearMotionPath::kNameId);

    driver.ExpectDialog(IDD_MOTION_PATH, [](HWND d) { Pick(d, "None", IDOK); });
    frame.RunCommand(6138);
    EXPECT_EQ(movie->GetMotionPath(), nullptr);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

// OK with Linear puts the object of a key frame between its first and last
// on the straight line between them, as far along as its frames are; Cancel
// moves nothing.
TEST_F(MotionPathCommandTest, OkPlacesTheKeyFramesBetweenOnThePath)
{
    CZevMovie& timeline = doc.CurrentMovie();
    const int first = timeline.FindKeyFrame(doc.GetKeyFrame(frame.State().m_CurrentFrame));
    ASSERT_GE(first, 0);
    // Three key frames of one frame each: the middle one lies half way.
    for (int k = 0; k < 2; ++k)
        timeline.m_KeyFrames.InsertAt(first + 1, timeline.m_KeyFrames.GetAt(first)->Duplicate());
    for (int k = first; k < first + 3; ++k)
        timeline.m_KeyFrames.GetAt(k)->SetTweens(0);
    ShapeByFrame* middle = timeline.m_KeyFrames.GetAt(first + 1)->FindShapeByDefinition(movie);
    ShapeByFrame* last = timeline.m_KeyFrames.GetAt(first + 2)->FindShapeByDefinition(movie);
    ASSERT_TRUE(middle && last && middle != record && last != record);
    last->MoveBy(100, 40);
    middle->MoveBy(-30, 70);
    auto centre = [](const ShapeByFrame& r) {
        float l = 0, t = 0, rt = 0, b = 0;
        r.GetBounds(l, t, rt, b, CPoint{}, 1.0f);
        return std::pair{(l + rt) / 2, (t + b) / 2};
    };
    const auto [x0, y0] = centre(*record);
    const auto before = centre(*middle);
    DialogDriver driver;
    driver.ExpectDialog(IDD_MOTION_PATH, [](HWND d) { Pick(d, "Linear", IDCANCEL); });
    frame.RunCommand(6138);
    EXPECT_EQ(centre(*middle), before);
    driver.ExpectDialog(IDD_MOTION_PATH, [](HWND d) { Pick(d, "Linear", IDOK); });
    frame.RunCommand(6138);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    const auto [x, y] = centre(*middle);
    EXPECT_NEAR(x, x0 + 50, 0.01);
    EXPECT_NEAR(y, y0 + 20, 0.01);
    EXPECT_TRUE(doc.IsModified());
}

// The canvas is white from its first drawing on, whether or not the dialog
// has a key frame to draw into it.
TEST(MotionPathCanvas, TheFirstDrawingIsWhite)
{
    platform::CreateParams p;
    p.className = "#32770";
    p.style = platform::WS_POPUP | platform::WS_VISIBLE;
    p.rect = platform::RECT{0, 0, 200, 120};
    ui::CWnd parent;
    parent.Attach(platform::CreateWindowEx(p));
    {
        CDisplayMotionPathBtn canvas;
        ASSERT_TRUE(canvas.CreateEx(0, "Button", "", platform::WS_CHILD | platform::WS_VISIBLE | platform::BS_OWNERDRAW,
                                    platform::RECT{10, 10, 130, 100}, &parent, 1000));
        CDibSurface screen;
        ASSERT_TRUE(ui::PaintWindow(parent.m_hWnd, screen));
        EXPECT_EQ(canvas.GetSurface().GetPixel(60, 45), ui::RGB(255, 255, 255));
        EXPECT_EQ(screen.GetPixel(70, 55), ui::RGB(255, 255, 255));
    }
    parent.Detach();
    platform::ResetWindowLayer();
}

}  // namespace
