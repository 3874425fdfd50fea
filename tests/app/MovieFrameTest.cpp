// Dragging the movie frame to another place in the stage view: the stage
// and every tool follow it, the document's coordinates stay.
#include "AppTestSupport.h"

#include <filesystem>
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "app/MainFrame.h"
#include "app/ZevView.h"
#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "platform/ui/Controls.h"
#include "document/ZevDoc.h"
#include "editing/commands/PropertyCommands.h"
#include "editing/tools/BonesCommands.h"
#include "editing/tools/BonesToolsDlg.h"
#include "editing/tools/ComponentTools.h"
#include "editing/tools/MovieFrameTool.h"
#include "editing/tools/Overlays.h"
#include "editing/tools/ToolRegistry.h"
#include "model/MainFrameState.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "render/surface/PixelFormat.h"
#include "timeline/FrameThumbnail.h"
#include "timeline/MovieOverviewDlg.h"
#include "ui/dialogs/ContextHelpDlg.h"

namespace {

using namespace platform;

class MovieFrameTest : public AppTest {
protected:
    MovieFrameTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        // New shapes go into the current key frame without asking.
        SetNumber("bAddToMovieMsg", 0);
        OpenStepsInMainFrame(doc, frame);
    }
    ~MovieFrameTest() override
    {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }
    CZevView& View() { return *frame.GetZevView(); }
    // The stage point shown at view point `p`.
    IntPoint StageAt(IntPoint p)
    {
        const IntPoint o = View().StageOrigin();
        const float zoom = frame.GetZoom();
        return IntPoint{static_cast<int>(static_cast<float>(p.x - o.x) / zoom + 0.5f),
                        static_cast<int>(static_cast<float>(p.y - o.y) / zoom + 0.5f)};
    }
    CVKeyFrame& KeyFrame() { return *doc.GetKeyFrame(frame.State().m_CurrentFrame); }
    void Send(UINT message, unsigned flags, IntPoint p)
    {
        SendMessage(View().m_hWnd, message, flags, MAKELPARAM(p.x, p.y));
    }
    void Drag(IntPoint from, IntPoint to)
    {
        Send(WM_LBUTTONDOWN, tools::kMkLButton, from);
        Send(WM_MOUSEMOVE, tools::kMkLButton, IntPoint{(from.x + to.x) / 2, (from.y + to.y) / 2});
        Send(WM_MOUSEMOVE, tools::kMkLButton, to);
        Send(WM_LBUTTONUP, 0, to);
    }
    void Click(IntPoint p)
    {
        Send(WM_LBUTTONDOWN, tools::kMkLButton, p);
        Send(WM_LBUTTONUP, 0, p);
    }
    bool Enabled(UINT id) { return frame.QueryCommand(id).m_bEnabled; }
    // The records of the shown key frame that are selected.
    int SelectedCount()
    {
        int n = 0;
        for (ShapeByFrame* record : KeyFrame().CurrentShapes())
            n += record && record->IsSelected() ? 1 : 0;
        return n;
    }

    // Selects the last shape of the shown key frame that can take bones and
    // makes bones for it; false when there is none.
    bool EnterBonesOnAShape()
    {
        ShapeByFrame* shape = nullptr;
        for (ShapeByFrame* record : KeyFrame().CurrentShapes())
            if (record && record->GetVertexCount() > 2 && record->CanHaveBones())
                shape = record;
        if (!shape)
            return false;
        KeyFrame().DeselectShapes();
        shape->Select();
        frame.RunCommand(tools::kCmdCreateBones);
        return frame.IsBonesMode();
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(MovieFrameTest, DraggingTheFrameMovesTheStageAndAClickStillHitsTheShapeAtItsNewPlace)
{
    // A rectangle of our own, in an empty part of the stage.
    const IntPoint o0 = View().StageOrigin();
    frame.RunCommand(tools::kToolRectangle);
    const IntPoint a{o0.x + 40, o0.y + 30}, b{o0.x + 90, o0.y + 70};
    Drag(a, b);
    ShapeByFrame* rect = KeyFrame().CurrentShapes().back();
    ASSERT_NE(rect, nullptr);
    const float x0 = rect->GetXTranslate(), y0 = rect->GetYTranslate();
    KeyFrame().DeselectShapes();
    doc.SetModifiedFlag(0);

    ASSERT_TRUE(Enabled(tools::kToolMovieFrame));
    frame.RunCommand(tools::kToolMovieFrame);
    EXPECT_EQ(frame.GetTools()->GetCurrentToolId(), tools::kToolMovieFrame);
    EXPECT_EQ(frame.GetTools()->GetStageCursor(), tools::kCursorSizeAll);
    EXPECT_TRUE(doc.IsModified());
    std::string last;
    ASSERT_TRUE(doc.m_AuditTrail.GetAction(doc.m_AuditTrail.GetCount() - 1, last));
    EXPECT_EQ(last, "Drag movie frame");
    const PixelRect movie0 = frame.GetTools()->Frame().GetMovieFrameRect();
    // The press may be anywhere in the view.
    Drag({300, 200}, {337, 221});
    const IntPoint o1 = View().StageOrigin();
    EXPECT_EQ(o1.x - o0.x, 37);
    EXPECT_EQ(o1.y - o0.y, 21);
    const PixelRect movie1 = frame.GetTools()->Frame().GetMovieFrameRect();
    EXPECT_EQ(movie1.left - movie0.left, 37);
    EXPECT_EQ(movie1.top - movie0.top, 21);
    EXPECT_EQ(View().GetMovieFrameOffset().x, 37);
    // One drag, then the select tool.
    EXPECT_EQ(frame.GetTools()->GetCurrentToolId(), tools::kToolSelectObjects);

    // The old place is empty now; the new one holds the rectangle.
    Click({(a.x + b.x) / 2 - 37, (a.y + b.y) / 2 - 21});
    EXPECT_EQ(SelectedCount(), 0);
    Click({(a.x + b.x) / 2 + 37, (a.y + b.y) / 2 + 21});
    EXPECT_TRUE(rect->IsSelected());
    // The document's coordinates did not move.
    EXPECT_EQ(rect->GetXTranslate(), x0);
    EXPECT_EQ(rect->GetYTranslate(), y0);
}

TEST_F(MovieFrameTest, AtZoomTwoTheOffsetTakesHalfThePointersTravelAndTheStageAllOfIt)
{
    frame.SetZoom(2.0f);
    const IntPoint o0 = View().StageOrigin();
    frame.RunCommand(tools::kToolMovieFrame);
    Drag({300, 200}, {330, 190});
    EXPECT_EQ(View().GetMovieFrameOffset().x, 15);
    EXPECT_EQ(View().GetMovieFrameOffset().y, -5);
    EXPECT_EQ(View().StageOrigin().x - o0.x, 30);
    EXPECT_EQ(View().StageOrigin().y - o0.y, -10);
    // A second drag starts from where the first left the frame.
    frame.SetZoom(1.0f);
    frame.RunCommand(tools::kToolMovieFrame);
    Drag({300, 200}, {290, 200});
    EXPECT_EQ(View().GetMovieFrameOffset().x, 5);
}

TEST_F(MovieFrameTest, TheFrameStaysPutWhileButtonStatesOrBonesOwnTheStage)
{
    frame.State().m_EditingButtonState = 1;
    EXPECT_FALSE(Enabled(tools::kToolMovieFrame));
    frame.RunCommand(tools::kToolMovieFrame);
    EXPECT_NE(frame.GetTools()->GetCurrentToolId(), tools::kToolMovieFrame);
    frame.State().m_EditingButtonState = 0;
    EXPECT_TRUE(Enabled(tools::kToolMovieFrame));

    ASSERT_TRUE(EnterBonesOnAShape());
    EXPECT_FALSE(Enabled(tools::kToolMovieFrame));
    frame.RunCommand(tools::kCmdShapeBody);
    ASSERT_FALSE(frame.IsBonesMode());
    EXPECT_TRUE(Enabled(tools::kToolMovieFrame));
}

TEST_F(MovieFrameTest, TheScoreAndTheMovieOverviewStayShutWhileBonesAreEdited)
{
    constexpr UINT kScore = 638, kOverview = 33150;
    frame.HideScore();
    frame.CloseMovieOverview();
    ASSERT_TRUE(EnterBonesOnAShape());
    for (const UINT command : {kScore, kOverview}) {
        EXPECT_FALSE(Enabled(command)) << command;
        frame.RunCommand(command);
    }
    EXPECT_FALSE(frame.IsScoreOpen());
    EXPECT_FALSE(frame.IsMovieOverviewOpen());
    frame.RunCommand(tools::kCmdShapeBody);
    ASSERT_FALSE(frame.IsBonesMode());
    frame.RunCommand(kOverview);
    EXPECT_TRUE(frame.IsMovieOverviewOpen());

    // An overview open before bones are made greys its movie settings.
    CAllObjectsDlg* overview = frame.GetMovieOverview();
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->DocumentMenuEnabled());
    ASSERT_TRUE(EnterBonesOnAShape());
    ASSERT_EQ(frame.GetMovieOverview(), overview);
    EXPECT_FALSE(overview->DocumentMenuEnabled());
    frame.RunCommand(tools::kCmdShapeBody);
    EXPECT_TRUE(overview->DocumentMenuEnabled());
}

// Help > Interactive Tutorial opens and closes the guide, checked while it
// is open; it stays shut while bones are made and while the player runs.
TEST_F(MovieFrameTest, TheTutorialTogglesAndStaysShutWhileBonesAreMadeOrThePlayerRuns)
{
    constexpr UINT kTutorial = 33220;
    ASSERT_TRUE(Enabled(kTutorial));
    frame.RunCommand(kTutorial);
    ASSERT_NE(frame.GetGuide(), nullptr);
    EXPECT_EQ(frame.QueryCommand(kTutorial).m_nCheck, 1);
    frame.RunCommand(kTutorial);
    PumpPostedMessages();
    EXPECT_EQ(frame.GetGuide(), nullptr);
    EXPECT_EQ(frame.QueryCommand(kTutorial).m_nCheck, 0);

    ASSERT_TRUE(EnterBonesOnAShape());
    EXPECT_FALSE(Enabled(kTutorial));
    frame.RunCommand(kTutorial);
    EXPECT_EQ(frame.GetGuide(), nullptr);
    frame.RunCommand(tools::kCmdShapeBody);
    ASSERT_FALSE(frame.IsBonesMode());

    frame.StartPlaying(false);
    ASSERT_TRUE(frame.IsPlaying());
    frame.RunCommand(kTutorial);
    EXPECT_EQ(frame.GetGuide(), nullptr);
    frame.EndPlayState();
}

// A factor picked in the tool bar's zoom list brings the centre of the
// selection to the middle of the stage (as far as the scroll range lets
// it), or keeps the middle without one; 100 % puts the movie home.
TEST_F(MovieFrameTest, TheZoomListZoomsAboutTheSelectionsCentre)
{
    CZevView& view = View();
    CTopToolBar* bar = frame.GetBars().GetActiveToolBar();
    ASSERT_NE(bar, nullptr);
    const HWND combo = bar->GetItem(ID_ZOOM_LIST);
    ASSERT_TRUE(combo);
    auto pick = [&](float factor) {
        ASSERT_GE(bar->FindZoomIndex(factor), 0) << factor;
        platform::SelectListItem(combo, bar->FindZoomIndex(factor));
        platform::PumpPostedMessages();
        ASSERT_FLOAT_EQ(frame.GetZoom(), factor);
    };
    auto stageAt = [this](IntPoint p) { return StageAt(p); };
    const IntPoint middle{view.GetClientWidth() / 2, view.GetClientHeight() / 2};

    KeyFrame().DeselectShapes();
    frame.State().UpdateSelectionKind();
    const IntPoint shown = stageAt(middle);
    pick(2.0f);
    EXPECT_NEAR(stageAt(middle).x, shown.x, 1) << "without a selection the middle stays";
    EXPECT_NEAR(stageAt(middle).y, shown.y, 1);

    // One shape away from the middle: its centre comes there.
    ShapeByFrame* shape = KeyFrame().CurrentShapes().front();
    shape->Select();
    frame.State().UpdateSelectionKind();
    float left = 0, top = 0, right = 0, bottom = 0;
    const IntPoint o = view.StageOrigin();
    ASSERT_TRUE(KeyFrame().GetSelectionBoundsF(left, top, right, bottom, CPoint{o.x, o.y}, frame.GetZoom()));
    const IntPoint under = stageAt({static_cast<int>((left + right) / 2), static_cast<int>((top + bottom) / 2)});
    ASSERT_GT(std::abs(stageAt(middle).x - under.x) + std::abs(stageAt(middle).y - under.y), 10)
        << "the shape starts away from the middle";
    pick(3.0f);
    EXPECT_NEAR(stageAt(middle).x, under.x, 1);
    EXPECT_NEAR(stageAt(middle).y, under.y, 1);

    pick(1.0f);
    EXPECT_EQ(view.GetScroll().x, 0);
    EXPECT_EQ(view.GetScroll().y, 0);
}

// Pan is one drag; chosen again before its drag it stops panning: the
// movie goes home and the select tool is current again.
TEST_F(MovieFrameTest, PanChosenTwiceStopsPanning)
{
    frame.RunCommand(tools::kToolHand);
    ASSERT_EQ(frame.GetTools()->GetCurrentToolId(), tools::kToolHand);
    Drag({300, 200}, {340, 230});
    ASSERT_NE(View().GetScroll().x, 0);
    ASSERT_NE(frame.GetTools()->GetCurrentToolId(), tools::kToolHand);
    frame.RunCommand(tools::kToolHand);
    ASSERT_EQ(frame.GetTools()->GetCurrentToolId(), tools::kToolHand);
    frame.RunCommand(tools::kToolHand);
    EXPECT_EQ(frame.GetTools()->GetCurrentToolId(), tools::kToolSelectObjects);
    EXPECT_EQ(View().GetScroll().x, 0);
    EXPECT_EQ(View().GetScroll().y, 0);
}

// The bones palette's Draw Bones and Delete Joint choose the line and the
// delete-point tools; Draw Bones shows checked with the line tool.
TEST_F(MovieFrameTest, DrawBonesAndDeleteJointChooseTheLineAndDeleteTools)
{
    constexpr UINT kDrawBones = 619, kDeleteJoint = 623;
    KeyFrame().DeselectShapes();
    frame.State().UpdateSelectionKind();
    frame.RunCommand(kDrawBones);
    EXPECT_EQ(frame.GetTools()->GetCurrentToolId(), tools::kToolLine);
    EXPECT_EQ(frame.QueryCommand(tools::kToolLine).m_nCheck, 1);
    EXPECT_EQ(frame.QueryCommand(kDrawBones).m_nCheck, 1);
    frame.RunCommand(kDeleteJoint);
    EXPECT_EQ(frame.GetTools()->GetCurrentToolId(), tools::kToolDeletePoint);
    EXPECT_EQ(frame.QueryCommand(kDrawBones).m_nCheck, 0);
}

// Esc stop (from the menu or another window's keys) completes a shape
// drawn point by point, as a double click does.
TEST_F(MovieFrameTest, EscStopCompletesAPointByPointShape)
{
    constexpr UINT kEscStop = 247, kPointByPoint = 32781;
    const std::size_t before = KeyFrame().CurrentShapes().size();
    frame.RunCommand(kPointByPoint);
    ASSERT_EQ(frame.GetTools()->GetCurrentToolId(), static_cast<int>(kPointByPoint));
    for (const IntPoint p : {IntPoint{150, 150}, IntPoint{250, 150}, IntPoint{200, 230}})
        Click(p);
    EXPECT_EQ(KeyFrame().CurrentShapes().size(), before);
    frame.RunCommand(kEscStop);
    EXPECT_EQ(KeyFrame().CurrentShapes().size(), before + 1);
}

// A point tool chosen on a key frame without objects sets its scope but
// leaves the tool that was current; on a frame with objects it is current.
TEST_F(MovieFrameTest, APointToolOnAnEmptyKeyFrameLeavesTheToolThatWasCurrent)
{
    constexpr int kPointsAllFrames = 32895;
    CZevMovie& movie = doc.CurrentMovie();
    movie.AppendNewKeyFrame();
    frame.GoToFrame(movie.GetKeyFrameCount() - 1);
    ASSERT_EQ(KeyFrame().GetShapeCount(), 0);
    frame.RunCommand(tools::kToolSelectObjects);
    frame.RunCommand(kPointsAllFrames);
    EXPECT_EQ(frame.GetTools()->GetCurrentToolId(), tools::kToolSelectObjects);
    EXPECT_EQ(frame.State().m_SelectionScope, 1);
    frame.GoToFrame(0);
    frame.RunCommand(kPointsAllFrames);
    EXPECT_EQ(frame.GetTools()->GetCurrentToolId(), kPointsAllFrames);
}

TEST(DraggedFrameOffsetTest, TravelInStageUnitsTruncatedTowardZero)
{
    struct Case {
        IntPoint to;
        float zoom;
        IntPoint want;
    } cases[] = {
        {{110, 95}, 1.0f, {13, 2}},  {{111, 95}, 2.0f, {8, 5}},   {{89, 105}, 2.0f, {-2, 9}},
        {{130, 100}, 0.5f, {63, 7}}, {{100, 100}, 0.0f, {3, 7}},
    };
    for (const Case& c : cases) {
        const IntPoint got = tools::DraggedFrameOffset({100, 100}, c.to, c.zoom, {3, 7});
        EXPECT_EQ(got.x, c.want.x) << c.to.x << " at " << c.zoom;
        EXPECT_EQ(got.y, c.want.y) << c.to.y << " at " << c.zoom;
    }
}

}  // namespace

namespace {

TEST_F(MovieFrameTest, AZoomMakesTheActiveOverlayMeasureTheSelectionAgain)
{
    ShapeByFrame* shape = KeyFrame().GetShapeAt(0);
    ASSERT_NE(shape, nullptr);
    shape->Select();
    frame.RunCommand(tools::kOverlayScale);
    tools::COverlay* overlay = frame.GetTools()->CurrentOverlay();
    ASSERT_NE(overlay, nullptr);
    const int width = overlay->m_nRight - overlay->m_nLeft;
    ASSERT_GT(width, 4);
    frame.SetZoom(frame.GetZoom() * 2);
    EXPECT_EQ(frame.GetTools()->CurrentOverlay(), overlay);
    EXPECT_NEAR(overlay->m_nRight - overlay->m_nLeft, 2 * width, 2) << "the handles hold the zoomed selection";
}

// With "nMouseWheel" 1 the wheel zooms in whole steps 0.5, 1, 2, 3 and
// brings the stage point under the pointer to the middle of the view; back
// to 1 the movie is centred again. Set to scroll it leaves the zoom, and in
// the slide show it does nothing.
TEST_F(MovieFrameTest, TheWheelZoomsAtThePointerWhereTheSettingsSaySo)
{
    CZevView& view = View();
    auto wheel = [&](int notches, IntPoint at) {
        const POINT screen = ClientToScreen(view.m_hWnd, POINT{at.x, at.y});
        SendMessage(view.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<unsigned>(notches * WHEEL_DELTA) & 0xFFFF),
                    MAKELPARAM(screen.x, screen.y));
    };
    auto stageAt = [this](IntPoint p) { return StageAt(p); };
    const IntPoint middle{view.GetClientWidth() / 2, view.GetClientHeight() / 2};
    const IntPoint home = view.StageOrigin();
    app.Settings().nMouseWheel = 1;
    const IntPoint pointer{middle.x + 60, middle.y - 40};
    struct Step {
        int notches;
        float zoom;
        bool centred;  // the movie at its home place
    } steps[] = {{1, 2.0f, false}, {1, 3.0f, false}, {-1, 2.0f, false}, {-1, 1.0f, true}, {-1, 0.5f, false},
                 {-1, 0.5f, false}, {1, 1.0f, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.notches) + " to " + std::to_string(step.zoom));
        const IntPoint under = stageAt(pointer);
        wheel(step.notches, pointer);
        EXPECT_FLOAT_EQ(frame.GetZoom(), step.zoom);
        if (step.centred) {
            EXPECT_EQ(view.GetScroll().x, 0);
            EXPECT_EQ(view.GetScroll().y, 0);
            EXPECT_EQ(view.StageOrigin().x, home.x);
        } else if (step.zoom > 1.0f) {
            // The point that was under the pointer is now in the middle.
            const IntPoint now = stageAt(middle);
            EXPECT_NEAR(now.x, under.x, 1);
            EXPECT_NEAR(now.y, under.y, 1);
        }
    }

    // Scrolling, where the view has its vertical bar: the zoom stays and
    // the view moves down.
    app.Settings().nMouseWheel = 0;
    app.Settings().bVerticalScroll = 1;
    view.ResetScrollSizes();
    const IntPoint before = view.StageOrigin();
    wheel(-1, pointer);
    EXPECT_FLOAT_EQ(frame.GetZoom(), 1.0f);
    EXPECT_EQ(before.y - view.StageOrigin().y, 48) << "a notch scrolls three lines of 16";
    wheel(1, pointer);
    EXPECT_EQ(view.StageOrigin().y, before.y);

    // The slide show takes no wheel at all.
    app.Settings().nMouseWheel = 1;
    app.Settings().nSkillLevel = 6268;
    const IntPoint still = view.StageOrigin();
    wheel(1, pointer);
    wheel(-1, pointer);
    EXPECT_FLOAT_EQ(frame.GetZoom(), 1.0f);
    EXPECT_EQ(view.StageOrigin().x, still.x);
    EXPECT_EQ(view.StageOrigin().y, still.y);
}

// A notch scrolls its lines, a turn of several notches at most a page, and
// the page setting (-1 lines) a page a notch.
TEST(WheelScrollStepTest, LinesANotchUpToAPage)
{
    struct Case {
        int delta, lines, expected;
    } cases[] = {{-WHEEL_DELTA, 3, 48},    {WHEEL_DELTA, 3, -48},  {-40, 3, 16},          {-3 * WHEEL_DELTA, 3, 144},
                 {-10 * WHEEL_DELTA, 3, 300}, {8 * WHEEL_DELTA, 3, -300}, {-WHEEL_DELTA, -1, 300}, {WHEEL_DELTA, -1, -300},
                 {-WHEEL_DELTA, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(WheelScrollStep(c.delta, c.lines, 16, 300), c.expected) << c.delta << " at " << c.lines << " lines";
}

// The view shows the bars "bHorizontalScroll" and "bVerticalScroll" ask for
// (none by default, when the wheel zooms), and none while single stepping;
// each change puts the movie back at its home place.
TEST_F(MovieFrameTest, TheScrollBarsAreTheSettingsOnesAndSingleSteppingHasNone)
{
    CZevView& view = View();
    RECT client;
    GetClientRect(view.m_hWnd, &client);
    auto shown = [&](bool vertical) { return IsWindowVisible(view.GetScrollBar(vertical)); };
    struct Case {
        int horizontal, vertical;
    } cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.horizontal) + " " + std::to_string(c.vertical));
        app.Settings().bHorizontalScroll = c.horizontal;
        app.Settings().bVerticalScroll = c.vertical;
        view.ScrollBy(30, 30);
        view.ResetScrollSizes();
        EXPECT_EQ(shown(false), c.horizontal != 0);
        EXPECT_EQ(shown(true), c.vertical != 0);
        EXPECT_EQ(view.GetClientWidth(), client.right - (c.vertical ? GetSystemMetrics(SM_CXVSCROLL) : 0));
        EXPECT_EQ(view.GetClientHeight(), client.bottom - (c.horizontal ? GetSystemMetrics(SM_CYHSCROLL) : 0));
        EXPECT_EQ(view.GetScroll().x, 0);
        EXPECT_EQ(view.GetScroll().y, 0);
    }
    // Without a vertical bar the wheel zooms, whatever "nMouseWheel" says.
    app.Settings().nMouseWheel = 0;
    app.Settings().bVerticalScroll = 0;
    view.ResetScrollSizes();
    const POINT screen = ClientToScreen(view.m_hWnd, POINT{view.GetClientWidth() / 2, view.GetClientHeight() / 2});
    SendMessage(view.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<unsigned>(WHEEL_DELTA)),
                MAKELPARAM(screen.x, screen.y));
    EXPECT_FLOAT_EQ(frame.GetZoom(), 2.0f);
    frame.SetZoom(1.0f);

    // Single stepping drops both bars and puts them back after.
    app.Settings().bHorizontalScroll = 1;
    app.Settings().bVerticalScroll = 1;
    view.ResetScrollSizes();
    view.ScrollBy(0, 40);
    ASSERT_NE(view.GetScroll().y, 0);
    frame.RunCommand(ID_PLAY_SINGLE_STEP);
    ASSERT_TRUE(frame.IsSingleStep());
    EXPECT_FALSE(shown(false));
    EXPECT_FALSE(shown(true));
    EXPECT_EQ(view.GetScroll().y, 0);
    frame.RunCommand(ID_PLAY_SINGLE_STEP);
    ASSERT_FALSE(frame.IsSingleStep());
    EXPECT_TRUE(shown(false));
    EXPECT_TRUE(shown(true));
}

}  // namespace

// The readout's far ends: the mouse clamped to 5000 stage units, nothing
// past 100000 pixels, a symbol's terms without the zero before the point,
// and a corner beyond 90000 units shown as "***" without the size.
TEST_F(MovieFrameTest, TheCursorReadoutClampsTheMouseAndMarksFarCorners)
{
    const PixelRect m = frame.GetTools()->Frame().GetMovieFrameRect();
    frame.UpdateCursorReadout(m.left - 6000, m.top + 40);
    EXPECT_EQ(frame.CursorReadout(), "  Mouse: (-5000, 40)");
    frame.UpdateCursorReadout(200000, 10);
    EXPECT_EQ(frame.CursorReadout(), "");

    auto* movie = new CShapeSwf("movie", "movie.swf", CRect{0, 0, 80, 60});
    doc.CurrentMovie().AddShapeParent(movie);
    auto* record = new CSwfByFrame;
    record->SetShape(movie);
    KeyFrame().AddShape(record);
    KeyFrame().DeselectShapes();
    record->SetScaleX(0.5f);
    record->SetScaleY(-0.25f);
    record->SetSkew0(12.345f);
    record->Select();
    frame.UpdateCursorReadout(m.left + 40, m.top + 40);
    const std::string terms = "  Scale/Rot: Sx=.50 Sy=-.25 Rb=12.35 Rc=.00";
    EXPECT_TRUE(frame.CursorReadout().ends_with(terms)) << frame.CursorReadout();
    EXPECT_NE(frame.CursorReadout().find("  W="), std::string::npos);
    record->SetXTranslate(100000.0f);
    frame.UpdateCursorReadout(m.left + 40, m.top + 40);
    const std::string& far = frame.CursorReadout();
    EXPECT_NE(far.find("  Object: movie  Selection: (***, "), std::string::npos) << far;
    EXPECT_EQ(far.find("W="), std::string::npos) << far;
    EXPECT_TRUE(far.ends_with(terms)) << far;

    frame.SetZoom(2.0f);
    const PixelRect z = frame.GetTools()->Frame().GetMovieFrameRect();
    frame.UpdateCursorReadout(z.right + 13000, z.top + 41);
    EXPECT_TRUE(frame.CursorReadout().starts_with("  Mouse: (5000.0, 20.5)")) << frame.CursorReadout();
}

// A media player placed in an HTML5 style opens the HTML5 video hint unless
// the user asked not to see it again; play closes an open hint, and no hint
// command acts during play.
TEST_F(MovieFrameTest, TheVideoHintHonoursDontShowAgainAndPlayClosesIt)
{
    ASSERT_EQ(frame.State().m_SkillLevel, 6196);
    const IntPoint o = View().StageOrigin();
    // The task hint that choosing the tool earns is off.
    app.m_Settings.bDontAskSuggestions = 1;
    for (const int dontShow : {0, 1}) {
        frame.CloseFloatingHelp();
        app.m_Settings.bDontShowHtml5Video = dontShow;
        frame.RunCommand(tools::kToolMediaPlayer);
        Drag({o.x + 40 + 100 * dontShow, o.y + 30}, {o.x + 120 + 100 * dontShow, o.y + 90});
        PumpPostedMessages();
        EXPECT_EQ(dynamic_cast<CHtml5VideoFloatingHelpDlg*>(frame.GetFloatingHelp()) != nullptr, dontShow == 0)
            << "bDontShowHtml5Video " << dontShow;
    }
    app.m_Settings.bDontShowHtml5Video = 0;
    frame.RunCommand(tools::kToolMediaPlayer);
    Drag({o.x + 240, o.y + 30}, {o.x + 320, o.y + 90});
    PumpPostedMessages();
    ASSERT_NE(frame.GetFloatingHelp(), nullptr);
    frame.RunCommand(ID_PLAY_INTERNAL);
    ASSERT_TRUE(frame.IsPlaying());
    EXPECT_EQ(frame.GetFloatingHelp(), nullptr) << "play closes the open hint";
    frame.RunCommand(6135);
    EXPECT_EQ(frame.GetFloatingHelp(), nullptr) << "a hint command during play";
    frame.RunCommand(ID_PLAY_INTERNAL);
    EXPECT_FALSE(frame.IsPlaying());
    frame.CloseFloatingHelp();
}

// While a button's states are edited the movie-clip hint stays shut, the
// button hint does not.
TEST_F(MovieFrameTest, TheMovieClipHintWaitsUntilAButtonsStatesAreLeft)
{
    constexpr UINT kAddButton = 33221, kButtonHint = 6134, kClipHint = 6135;
    app.m_Settings.bDontAskSuggestions = 1;
    frame.RunCommand(kAddButton);
    ASSERT_TRUE(frame.IsEditingSymbol());
    for (const auto& [hint, opens] : {std::pair{kClipHint, false}, std::pair{kButtonHint, true}}) {
        frame.CloseFloatingHelp();
        frame.RunCommand(hint);
        EXPECT_EQ(frame.GetFloatingHelp() != nullptr, opens) << hint;
    }
    frame.CloseFloatingHelp();
}

// The stage takes two looks from the settings: bones in the preference's
// colour (drawn paler, as a tint), and in the slide show ad style the
// work-area colour over the stage.
TEST_F(MovieFrameTest, TheStageDrawsBonesInThePreferredColourAndTheSlideShowStyleHidesTheStageColour)
{
    auto count = [this](const std::function<bool(COLORREF)>& wanted) {
        View().DrawFrame();
        CDibSurface& s = View().GetDibSurface();
        int n = 0;
        for (int y = 0; y < s.GetHeight(); ++y)
            for (int x = 0; x < s.GetWidth(); ++x)
                n += wanted(s.GetPixel(x, y)) ? 1 : 0;
        return n;
    };
    // A pixel of `c` blended towards white by some amount below nine tenths.
    auto tintOf = [](COLORREF c) {
        return [c](COLORREF p) {
            const int base[3] = {render::RedOf(c), render::GreenOf(c), render::BlueOf(c)};
            const int seen[3] = {render::RedOf(p), render::GreenOf(p), render::BlueOf(p)};
            const int widest = static_cast<int>(std::min_element(base, base + 3) - base);
            const double f = static_cast<double>(seen[widest] - base[widest]) / (255 - base[widest]);
            if (f < 0.0 || f > 0.9)
                return false;
            for (int i = 0; i < 3; ++i)
                if (std::abs(seen[i] - (base[i] + f * (255 - base[i]))) > 3.0)
                    return false;
            return true;
        };
    };
    ASSERT_TRUE(EnterBonesOnAShape());
    // The palette's skeleton button adds a figure of bones.
    ASSERT_NE(frame.GetBonesPalette(), nullptr);
    const HWND skeleton = frame.GetBonesPalette()->ButtonControl(2)->m_hWnd;
    SendMessage(skeleton, WM_LBUTTONDOWN, 1, MAKELPARAM(5, 5));
    SendMessage(skeleton, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    PumpPostedMessages();
    const COLORREF preferred = app.Settings().cBonesColor, green = render::MakeColorRef(0, 160, 0);
    EXPECT_GT(count(tintOf(preferred)), 60);
    app.Settings().cBonesColor = green;
    EXPECT_GT(count(tintOf(green)), 60);
    EXPECT_EQ(count(tintOf(preferred)), 0);
    frame.RunCommand(tools::kCmdShapeBody);
    ASSERT_FALSE(frame.IsBonesMode());

    // The steps document's stage is white; the work area around it is not.
    const COLORREF stage = doc.GetBackgroundColor();
    auto ofStage = [stage](COLORREF p) { return p == stage; };
    const int shown = count(ofStage);
    frame.State().m_SkillLevel = kStyleSlideShow;
    EXPECT_LT(count(ofStage), shown / 4) << "the stage still shows its own colour";
}

// A key frame's preview draws as the stage does: without antialiasing when
// the view's Antialias is off, and as outlines in wire frame.
TEST_F(MovieFrameTest, AKeyFramesPreviewFollowsTheStagesAntialiasingAndWireFrame)
{
    auto drawn = [this] {
        CHeadlessStageView view(220, 160);
        EXPECT_TRUE(DrawKeyFrameStagePreview(view, doc, 0));
        const CDibSurface& s = view.GetDibSurface();
        std::vector<COLORREF> pixels;
        for (int y = 0; y < s.GetHeight(); ++y)
            for (int x = 0; x < s.GetWidth(); ++x)
                pixels.push_back(s.GetPixel(x, y));
        return pixels;
    };
    auto painted = [this](const std::vector<COLORREF>& pixels) {
        return std::count_if(pixels.begin(), pixels.end(), [this](COLORREF c) { return c != doc.GetBackgroundColor(); });
    };
    ASSERT_TRUE(frame.IsAntiAliased());
    const std::vector<COLORREF> smooth = drawn();
    frame.RunCommand(ID_ANTIALIAS);
    ASSERT_FALSE(frame.IsAntiAliased());
    const std::vector<COLORREF> sharp = drawn();
    ASSERT_EQ(sharp.size(), smooth.size());
    int changed = 0;
    for (size_t i = 0; i < sharp.size(); ++i)
        changed += sharp[i] != smooth[i] ? 1 : 0;
    EXPECT_GT(changed, 100) << "the edges stay antialiased";
    frame.RunCommand(editing::kCmdWireFrame);
    ASSERT_TRUE(frame.IsWireFrame());
    EXPECT_LT(painted(drawn()) * 4, painted(smooth)) << "the preview is filled in wire frame";
}
