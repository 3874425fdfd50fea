// Effects > Drop Shadow... in the main window: the dialog opens beside the
// stage with the top selected object's shadow; Preview shows its values and
// Cancel takes them back; OK gives them to the selection as one undo step;
// without a selection the command is not offered. The easing change of the
// selection is one step as well.
#include "AppTestSupport.h"

#include <filesystem>

#include "app/MainFrame.h"
#include "app/dialogs/DropShadowDlg.h"
#include "app/dialogs/EaseInOutDlg.h"
#include "document/ZevDoc.h"
#include "editing/dialogs/FillDlg.h"
#include "colordialogs.h"
#include "dropshadow.h"
#include "resource.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Trackbar.h"
#include "platform/ui/UpDown.h"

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
    std::string Text(int id) { return GetWindowText(GetDlgItem(Dialog()->m_hWnd, id)); }
    // A press on the upper (up) or lower arrow of an up-down control.
    void Step(int id, int by)
    {
        const HWND spin = GetDlgItem(Dialog()->m_hWnd, id);
        RECT r{};
        GetClientRect(spin, &r);
        const int y = by > 0 ? 1 : r.Height() - 1;
        SendMessage(spin, WM_LBUTTONDOWN, 0, MAKELPARAM(1, y));
        SendMessage(spin, WM_LBUTTONUP, 0, MAKELPARAM(1, y));
    }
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
    frame.State().m_bShapesSelected = 0;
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
    frame.RunCommand(4147);  // Scale/Resize
    ASSERT_EQ(frame.State().m_nCurrentOverlay, 4147);
    frame.RunCommand(kDropShadow);
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_TRUE(IsWindowVisible(Dialog()->m_hWnd));
    EXPECT_EQ(frame.State().m_nCurrentOverlay, 4147) << "the scale handles stay while the shadow is chosen";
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

TEST_F(DropShadowTest, ALockedObjectOnTopIsPassedOverForTheOneBelow)
{
    const std::vector<ShapeByFrame*> records = doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes();
    ASSERT_GE(records.size(), 2u);
    ShapeByFrame& below = *records[records.size() - 2];
    ShapeByFrame& top = *records.back();
    ASSERT_NE(below.GetShape(), top.GetShape());
    below.GetShape()->SetShadowOffsetX(-5);
    below.GetShape()->SetShadowOffsetY(8);
    top.GetShape()->SetShadowOffsetX(20);
    top.GetShape()->SetShadowOffsetY(30);
    top.GetShape()->m_Locked = 1;
    below.Select();
    top.Select();
    frame.State().UpdateSelectionKind();
    frame.RunCommand(kDropShadow);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Text(IDC_SHADOW_X), "5") << "the dialog starts from the editable object";
    EXPECT_EQ(Text(IDC_SHADOW_Y), "8");
    Click(IDCANCEL);
    Pump();
}

TEST_F(DropShadowTest, TheArrowsStepTheTypedNumberAndTheSliderWritesTheTransparency)
{
    Shape().SetShadow(true);
    Shape().SetShadowOffsetX(3);
    Shape().SetShadowOffsetY(4);
    Shape().SetShadowTransparency(0);
    First().Select();
    frame.State().UpdateSelectionKind();
    frame.RunCommand(kDropShadow);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(SendMessage(GetDlgItem(Dialog()->m_hWnd, IDC_SHADOW_X_SPIN), UDM_GETPOS32, 0, 0), 3)
        << "each arrow starts at its field's value";

    // An arrow adds its step to what the edit holds; the limits hold for both.
    struct Case {
        int edit, spin;
        const char* typed;
        int by;
        const char* shown;
    };
    const Case cases[] = {
        {IDC_SHADOW_X, IDC_SHADOW_X_SPIN, "7", 1, "8"},
        {IDC_SHADOW_X, IDC_SHADOW_X_SPIN, "12", -1, "11"},
        {IDC_SHADOW_X, IDC_SHADOW_X_SPIN, "75", 1, "50"},
        {IDC_SHADOW_Y, IDC_SHADOW_Y_SPIN, "0", -1, "0"},
        {IDC_SHADOW_Y, IDC_SHADOW_Y_SPIN, "49", 1, "50"},
        {IDC_SHADOW_TRANSPARENCY, IDC_SHADOW_TRANSPARENCY_SPIN, "99", 1, "100"},
        {IDC_SHADOW_TRANSPARENCY, IDC_SHADOW_TRANSPARENCY_SPIN, "100", 1, "100"},
    };
    for (const Case& c : cases) {
        Type(c.edit, c.typed);
        Step(c.spin, c.by);
        EXPECT_EQ(Text(c.edit), c.shown) << c.typed << (c.by > 0 ? " up" : " down");
    }

    // The slider writes the edit and its arrows; the edit does not move the slider.
    const HWND slider = GetDlgItem(Dialog()->m_hWnd, IDC_SHADOW_SLIDER);
    EXPECT_EQ(SendMessage(slider, TBM_GETPOS, 0, 0), 0);
    SendMessage(Dialog()->m_hWnd, WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 20), reinterpret_cast<LPARAM>(slider));
    EXPECT_EQ(Text(IDC_SHADOW_TRANSPARENCY), "20") << "dragging shows the thumb's place at once";
    SendMessage(slider, TBM_SETPOS, 1, 30);
    SendMessage(Dialog()->m_hWnd, WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(slider));
    EXPECT_EQ(Text(IDC_SHADOW_TRANSPARENCY), "30");
    Step(IDC_SHADOW_TRANSPARENCY_SPIN, 1);
    EXPECT_EQ(Text(IDC_SHADOW_TRANSPARENCY), "31") << "the arrows go on from the slider's value";
    Type(IDC_SHADOW_TRANSPARENCY, "70");
    EXPECT_EQ(SendMessage(slider, TBM_GETPOS, 0, 0), 30) << "typing leaves the slider where it was";

    // The colour button opens the shadow's own colour window.
    Click(IDC_SHADOW_COLOR);
    Pump();
    HWND chooser = nullptr;
    for (HWND w : GetTopLevelWindows())
        if (IsWindowVisible(w) && GetWindowText(w) == "Drop Shadow Color")
            chooser = w;
    ASSERT_NE(chooser, nullptr) << "the colour button opens Drop Shadow Color";
    // No transparency and no Preview of its own, yet its sliders pop-up
    // keeps the transparency slider.
    auto* fill = dynamic_cast<editing::CFillDlg*>(ui::CWnd::FromHandle(chooser));
    ASSERT_TRUE(fill && fill->m_pColorPage);
    const HWND page = fill->m_pColorPage->m_hWnd;
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_FILL_TRANSPARENCY)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(chooser, IDC_FILL_PREVIEW)));
    SendMessage(page, WM_COMMAND, MAKEWPARAM(IDC_FILL_SLIDERS, BN_CLICKED),
                reinterpret_cast<LPARAM>(GetDlgItem(page, IDC_FILL_SLIDERS)));
    ASSERT_TRUE(fill->m_pSliders && fill->m_pSliders->m_hWnd) << "the sliders button opens the pop-up";
    EXPECT_NE(GetDlgItem(fill->m_pSliders->m_hWnd, IDC_TRANSPARENCY_SLIDER), nullptr);
    SendMessage(chooser, WM_COMMAND, IDC_FILL_CANCEL, 0);
    Pump();

    // OK reads the texts: 8 and 50 down right, 70 %.
    Type(IDC_SHADOW_X, "8");
    Click(IDOK);
    Pump();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Shape().GetShadowOffsetX(), 8);
    EXPECT_EQ(Shape().GetShadowOffsetY(), 50);
    EXPECT_EQ(Shape().GetShadowTransparency(), 179);
}

// An easing given to the selection is listed in the undo history as
// "Easing", one step.
TEST_F(DropShadowTest, AnEasingIsOneUndoStepNamedEasing)
{
    First().Select();
    frame.State().UpdateSelectionKind();
    CVKeyFrame& key = *doc.CurrentMovie().GetKeyFrame(0);
    const int steps = key.GetModifiedFrameCount();
    EXPECT_TRUE(CGlobalEasing(frame, 3).Execute());
    EXPECT_EQ(key.GetModifiedFrameCount(), steps + 1);
    EXPECT_EQ(key.GetCurrentModifiedFrame()->m_Label.str(), "Easing");
}

}  // namespace
