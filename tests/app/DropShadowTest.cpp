// Effects > Drop Shadow... in the main window: the dialog opens beside the
// stage with the top selected object's shadow; Preview shows its values and
// Cancel takes them back; OK gives them to the selection as one undo step;
// without a selection the command is not offered.
#include "AppTestSupport.h"

#include <filesystem>

#include "app/MainFrame.h"
#include "app/dialogs/DropShadowDlg.h"
#include "document/ZevDoc.h"
#include "dropshadow.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

constexpr UINT kDropShadow = 32981;

class DropShadowTest : public AppTest {
protected:
    DropShadowTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
    }
    ~DropShadowTest() override
    {
        app.SetMainFrame(nullptr);
        fs::current_path(cwd_);
    }
    ShapeByFrame& First() { return *doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front(); }
    CShapeParent& Shape() { return *First().GetShape(); }
    void Type(int id, const char* text) { SetWindowText(GetDlgItem(Dialog()->m_hWnd, id), text); }
    CDropShadowDlg* Dialog() { return frame.GetDropShadowDialog(); }
    void Click(int id) { ClickButton(GetDlgItem(Dialog()->m_hWnd, id)); }
    static void Pump()
    {
        MSG msg;
        while (PeekMessage(&msg))
            DispatchMessage(msg);
    }

    fs::path cwd_ = fs::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(DropShadowTest, TheDialogShowsPreviewsAndAppliesTheShadowAsOneUndoStep)
{
    // Nothing selected: the command is not offered.
    frame.State().m_ShapesSelected = 0;
    EXPECT_FALSE(frame.QueryCommand(kDropShadow).m_bEnabled);
    frame.RunCommand(kDropShadow);
    EXPECT_EQ(Dialog(), nullptr);

    // Offsets (-5, 8) and 128: direction "down left", 5, 8 and 50 %.
    Shape().SetShadow(false);
    Shape().SetShadowOffsetX(-5);
    Shape().SetShadowOffsetY(8);
    Shape().SetShadowTransparency(128);
    First().Select();
    frame.State().UpdateSelectionKind();
    ASSERT_TRUE(frame.QueryCommand(kDropShadow).m_bEnabled);
    frame.RunCommand(kDropShadow);
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_TRUE(IsWindowVisible(Dialog()->m_hWnd));
    EXPECT_EQ(SendMessage(GetDlgItem(Dialog()->m_hWnd, IDC_SHADOW_DOWN_LEFT), BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(GetWindowText(GetDlgItem(Dialog()->m_hWnd, IDC_SHADOW_X)), "5");
    EXPECT_EQ(GetWindowText(GetDlgItem(Dialog()->m_hWnd, IDC_SHADOW_Y)), "8");
    EXPECT_EQ(GetWindowText(GetDlgItem(Dialog()->m_hWnd, IDC_SHADOW_TRANSPARENCY)), "50");

    // Typed values past the limits are cut back as they are typed.
    Type(IDC_SHADOW_X, "75");
    EXPECT_EQ(GetWindowText(GetDlgItem(Dialog()->m_hWnd, IDC_SHADOW_X)), "50");
    Type(IDC_SHADOW_Y, "-3");
    EXPECT_EQ(GetWindowText(GetDlgItem(Dialog()->m_hWnd, IDC_SHADOW_Y)), "0");

    // Preview shows the values; Cancel takes them back and closes.
    Click(IDC_SHADOW_ON);
    Type(IDC_SHADOW_X, "7");
    Type(IDC_SHADOW_Y, "4");
    Click(IDC_SHADOW_UP_RIGHT);
    Click(IDC_SHADOW_PREVIEW);
    EXPECT_TRUE(First().HasDropShadow());
    EXPECT_EQ(Shape().GetShadowOffsetX(), 7);
    EXPECT_EQ(Shape().GetShadowOffsetY(), -4);
    Click(IDCANCEL);
    Pump();
    EXPECT_EQ(Dialog(), nullptr) << "every way out closes the dialog";
    EXPECT_FALSE(First().HasDropShadow());
    EXPECT_EQ(Shape().GetShadowOffsetX(), -5);
    EXPECT_EQ(Shape().GetShadowOffsetY(), 8);

    // OK: the shadow on, 70 %, one undo step that Undo takes back.
    frame.RunCommand(kDropShadow);
    ASSERT_NE(Dialog(), nullptr);
    Click(IDC_SHADOW_ON);
    Type(IDC_SHADOW_TRANSPARENCY, "70");
    Click(IDC_SHADOW_PREVIEW);
    Click(IDOK);
    Pump();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(First().HasDropShadow());
    EXPECT_EQ(Shape().GetShadowOffsetX(), -5);
    EXPECT_EQ(Shape().GetShadowOffsetY(), 8);
    EXPECT_EQ(Shape().GetShadowTransparency(), 179);
    EXPECT_TRUE(doc.IsModified());
    frame.RunCommand(ID_EDIT_UNDO);
    EXPECT_FALSE(First().HasDropShadow()) << "Undo takes the shadow back";
    EXPECT_EQ(Shape().GetShadowTransparency(), 128);
}

}  // namespace
