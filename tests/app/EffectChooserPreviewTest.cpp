// The effect choosers' preview in the web view, on the motion-script chooser:
// without "Preview all" the movie holds the chosen object alone, with it the
// whole movie; the switch is remembered for the next chooser, and a movie
// larger than the view is shown from its middle.
#include "AppTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/dialogs/MotionScriptDlg.h"
#include "effects/Preloaders.h"
#include "effectdialogs.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/EmbedCode.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Reads the file byte for byte. A file that can't be opened gives an empty string, so a search in
// it finds nothing and the calling check fails rather than crashes.
std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets an open document in a main frame and one shape stripped of its effects. The tests
// build their own choosers on it, script them through `driver`, run them with DoModal and end with
// Finish.
class EffectChooserPreviewTest : public AppTest {
protected:
    EffectChooserPreviewTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        SetNumber("nSkillLevel", 779);
        OpenStepsInMainFrame(doc, frame);
        // The first shape on the first key frame becomes the chosen object. The pointer is
        // borrowed from the document, so it holds only while the document keeps that shape.
        shape = doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front()->GetShape();
        // Effects that came with the document are removed, so they add nothing to the file sizes
        // and frame counts compared below.
        shape->DeleteMotionScriptEffects();
        shape->DeleteTransitions();
        shape->DeleteSpinRotateEffects();
    }
    // `frame` is destroyed right after this body runs, so the program must let go of its pointer
    // to it here.
    ~EffectChooserPreviewTest() override { app.SetMainFrame(nullptr); }
    // The driver collects its failures while a dialog runs; they become test failures only here,
    // so this has to follow DoModal.
    void Finish()
    {
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
    }
    // The built movie lies in the same folder as the preview page. The error_code overload does
    // not throw: a file that can't be measured gives the largest uintmax_t, not 0.
    uintmax_t MovieSize(const CMotionScriptDlg& dialog) const
    {
        std::error_code error;
        return fs::file_size(fs::path(dialog.m_strPreviewPage).parent_path() / "~player.swf", error);
    }

    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
    CShapeParent* shape = nullptr;
};

TEST_F(EffectChooserPreviewTest, PreviewAllSwitchesFromTheObjectAloneToTheWholeMovieAndIsRemembered)
{
    ASSERT_GT(doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().size(), 1u) << "other objects to leave out";
    doc.m_MovieWidth = 550;
    doc.m_MovieHeight = 400;
    // Set before the dialog opens, so that the first preview holds the object alone and its size
    // can serve as the baseline.
    app.Settings().bPreviewEntireMovie = 0;
    CMotionScriptDlg dialog(IDD_MOTION_SCRIPT, shape, &frame, &frame, &doc, 0, false, &frame);
    uintmax_t alone = 0;
    driver.ExpectDialog(
        IDD_MOTION_SCRIPT,
        std::vector<DialogDriver::Script>{
            // A 400 x 300 view over the 550 x 400 movie, before the first preview.
            [&](HWND d) { MoveWindow(GetDlgItem(d, CEffectChooserFrame::kBrowserId), 0, 0, 400, 300); },
            [&](HWND d) {
                // Inside a lambda an ASSERT leaves only that lambda; the test itself goes on after
                // DoModal.
                ASSERT_EQ(dialog.m_nPreviewBuilds, 1) << "the first preview follows the opening";
                EXPECT_EQ(fs::path(dialog.m_strPreviewPage).filename(), "~test.html");
                EXPECT_EQ(fs::path(dialog.m_strPreviewPage).parent_path().filename(), "preview");
                // Half of what the view can't show: (550 - 400) / 2 = 75 across and (400 - 300) /
                // 2 = 50 down.
                EXPECT_NE(Contents(dialog.m_strPreviewPage).find("window.scrollTo(75, 50)"), std::string::npos)
                    << "the page opens on the movie's middle";
                alone = MovieSize(dialog);
                EXPECT_GT(alone, 0u);
                ClickButton(GetDlgItem(d, IDC_MS_PREVIEW_ALL));
                EXPECT_EQ(app.Settings().bPreviewEntireMovie, 1) << "the next chooser opens with it";
                // Killing the timer does two things: its result shows that the click had set one,
                // and the delayed build can't add to the count. The posted command then builds
                // without the wait, once this step has returned, and the next step sees the
                // result.
                EXPECT_TRUE(dialog.KillPreviewTimer()) << "the switch asks for a new preview";
                PostMessage(d, WM_COMMAND, CEffectChooserFrame::ID_BUILD_PREVIEW, 0);
            },
            [&](HWND d) {
                EXPECT_EQ(dialog.m_nPreviewBuilds, 2);
                // Only the order of the sizes is checked, as the exact number of bytes depends on
                // the document's other shapes.
                EXPECT_GT(MovieSize(dialog), alone) << "the whole movie holds the other objects too";
                EXPECT_NE(Contents(dialog.m_strPreviewPage).find("window.scrollTo(75, 50)"), std::string::npos);
                ClickButton(GetDlgItem(d, IDC_MS_PREVIEW_ALL));
                EXPECT_EQ(app.Settings().bPreviewEntireMovie, 0);
                EXPECT_TRUE(dialog.KillPreviewTimer());
                PostMessage(d, WM_COMMAND, CEffectChooserFrame::ID_BUILD_PREVIEW, 0);
            },
            [&](HWND d) {
                EXPECT_EQ(dialog.m_nPreviewBuilds, 3);
                // Equal, not just smaller: switching back must leave nothing of the whole movie
                // behind.
                EXPECT_EQ(MovieSize(dialog), alone) << "the object alone again";
                ClickButton(GetDlgItem(d, IDCANCEL));
            }});
    // The steps run inside this call and hold `dialog` and `alone` by reference, so both must be
    // declared outside them.
    dialog.DoModal();
    Finish();
}

// Neither preview carries the movie's preloader: the object's effect and the
// movie start at once. The document keeps its preloader.
TEST_F(EffectChooserPreviewTest, ThePreviewsLeaveThePreloaderOut)
{
    doc.m_SwfVersion = 8;
    // The document owns the preloader during all four runs; only m_HasPreloader is switched, so a
    // pair of runs differs in nothing else.
    doc.m_PreloaderEffect = std::make_unique<CTextPreloader>();
    for (const int entire : {0, 1}) {
        app.Settings().bPreviewEntireMovie = entire;
        // Started afresh for each setting, since the object alone and the whole movie may differ
        // in length. Entry 0 is the run without the preloader, entry 1 the run with it.
        std::vector<int> frames;
        for (const int preloader : {0, 1}) {
            doc.m_HasPreloader = preloader;
            CMotionScriptDlg dialog(IDD_MOTION_SCRIPT, shape, &frame, &frame, &doc, 0, false, &frame);
            // The preview is built once the dialog has opened.
            driver.ExpectDialog(IDD_MOTION_SCRIPT, std::vector<DialogDriver::Script>{
                [](HWND) {},
                [&](HWND d) {
                    EXPECT_EQ(dialog.m_nPreviewBuilds, 1);
                    // The count comes from the written SWF file, so it covers what the build
                    // really put there and not what the dialog holds in memory.
                    frames.push_back(publish::ReadSwfFileDetails(
                                         (fs::path(dialog.m_strPreviewPage).parent_path() / "~player.swf").string())
                                         .frameCount);
                    ClickButton(GetDlgItem(d, IDCANCEL));
                }});
            dialog.DoModal();
            // Building must not leave the flag changed: if a preview turns it off for itself, it
            // has to be put back by the time the dialog closes.
            EXPECT_EQ(doc.m_HasPreloader, preloader);
        }
        // Guards the indexing below: a run whose second step was never reached would have added no
        // count.
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_GT(frames[0], 0) << "entire movie " << entire;
        EXPECT_EQ(frames[1], frames[0]) << "entire movie " << entire;
    }
    Finish();
}

TEST_F(EffectChooserPreviewTest, TheScrollOffsetsAreHalfTheMovieBeyondTheViewTruncated)
{
    struct Case {
        uint32_t width, height;
        int x, y;
    };
    // The view is 400 x 300; a smaller movie gives negative offsets, which do not scroll.
    const Case cases[] = {{550, 400, 75, 50}, {551, 301, 75, 0}, {399, 299, 0, 0}, {300, 200, -50, -50}};
    CMotionScriptDlg dialog(IDD_MOTION_SCRIPT, shape, &frame, &frame, &doc, 0, false, &frame);
    driver.ExpectDialog(IDD_MOTION_SCRIPT, [&](HWND d) {
        MoveWindow(GetDlgItem(d, CEffectChooserFrame::kBrowserId), 0, 0, 400, 300);
        for (const Case& c : cases) {
            // The document changes while the dialog is open. The offsets are worked out from its
            // present size at each call, so one dialog serves all cases.
            doc.m_MovieWidth = c.width;
            doc.m_MovieHeight = c.height;
            // No case expects 1, so an offset that the call leaves unset shows up as a failure.
            int x = 1, y = 1;
            dialog.PreviewScrollOffsets(x, y);
            EXPECT_EQ(x, c.x) << c.width;
            EXPECT_EQ(y, c.y) << c.height;
        }
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    dialog.DoModal();
    Finish();
}

// The object chosen is shown: the movie's middle when that holds it, else
// the view is on the object.
TEST_F(EffectChooserPreviewTest, TheViewHoldsTheChosenObject)
{
    doc.m_MovieWidth = 1000;
    doc.m_MovieHeight = 800;
    ShapeByFrame* record = nullptr;
    // The position belongs to the record on the key frame, not to the shape, so the first record
    // that holds the shape is looked up. Empty entries are skipped.
    for (ShapeByFrame* r : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
        if (r && r->GetShape() == shape && !record)
            record = r;
    ASSERT_NE(record, nullptr);
    // Bounds are measured in stage coordinates; this corner turns a place in the movie into a
    // place on the stage.
    const IntPoint stage = StageTopLeftOf(1000, 800);
    // Its top-left at `at` in the movie; its size.
    auto place = [&](float x, float y) {
        // MoveBy takes a distance, so the present edge is subtracted from the wanted one: an
        // object whose left edge is at stage.x + 40, wanted at 10, moves by -30. The bounds are
        // then read again for the size returned.
        float l = 0, t = 0, r = 0, b = 0;
        record->GetBounds(l, t, r, b, CPoint{0, 0}, 1.0f);
        record->MoveBy(static_cast<float>(stage.x) + x - l, static_cast<float>(stage.y) + y - t);
        record->GetBounds(l, t, r, b, CPoint{0, 0}, 1.0f);
        return std::pair<float, float>(r - l, b - t);
    };
    CMotionScriptDlg dialog(IDD_MOTION_SCRIPT, shape, &frame, &frame, &doc, 0, false, &frame);
    driver.ExpectDialog(IDD_MOTION_SCRIPT, [&](HWND d) {
        MoveWindow(GetDlgItem(d, CEffectChooserFrame::kBrowserId), 0, 0, 400, 300);
        int x = 1, y = 1;
        const auto [width, height] = place(10, 10);
        // With its corner at 10, an object under 380 wide and 280 high ends before 390 and 290, so
        // a view of 400 x 300 that is not scrolled can hold all of it.
        ASSERT_LT(width, 380.0f);
        ASSERT_LT(height, 280.0f);
        // The middle view starts at (1000 - 400) / 2 = 300, so an object that ends before 300 lies
        // wholly to its left and the view has to leave the middle.
        ASSERT_LT(10 + width, 300.0f) << "the movie's middle shows nothing of it";
        dialog.PreviewScrollOffsets(x, y);
        // A negative offset does not scroll, so it counts as 0 here. The checks allow any offset
        // that keeps the object in view, not one exact value.
        EXPECT_LE(std::max(0, x), 10) << "near the top left: the page shows its left edge";
        EXPECT_LE(std::max(0, y), 10);
        EXPECT_GE(std::max(0, x) + 400, 10 + width);
        // Centred on 500, 400, the object stays within 310 to 690 across and 260 to 540 down,
        // inside the middle view of 300 to 700 and 250 to 550, so nothing calls for a shift.
        place(500 - width / 2, 400 - height / 2);
        dialog.PreviewScrollOffsets(x, y);
        EXPECT_EQ(x, 300) << "in the middle: the middle, as ever";
        EXPECT_EQ(y, 250);
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    dialog.DoModal();
    Finish();
}

// A choice is previewed after a second; with "Preview all" in an ActionScript 3
// movie, whose whole movie takes longer to build, after a second and a half.
TEST_F(EffectChooserPreviewTest, AWholeActionScript3MovieIsPreviewedLater)
{
    for (const auto& [version, delay] : std::vector<std::pair<int, int>>{{8, 1000}, {9, 1500}}) {
        SCOPED_TRACE(version);
        doc.m_SwfVersion = version;
        // Preview timers run on this clock, so the delays pass without waiting and can be met to
        // the millisecond.
        VirtualClock clock;
        CMotionScriptDlg dialog(IDD_MOTION_SCRIPT, shape, &frame, &frame, &doc, 0, doc.IsAS3(), &frame);
        int builds = -1;
        driver.ExpectDialog(IDD_MOTION_SCRIPT, std::vector<DialogDriver::Script>{
            [&](HWND d) {
                // The switch is remembered, so the second pass may open with it on, and a click
                // would then turn it off.
                if (SendMessage(GetDlgItem(d, IDC_MS_PREVIEW_ALL), BM_GETCHECK, 0, 0) != BST_CHECKED)
                    ClickButton(GetDlgItem(d, IDC_MS_PREVIEW_ALL));
                // As long as the longer of the two delays, so a preview still pending from the
                // opening or the click is built before the next step counts.
                clock.Advance(1500);
            },
            [&](HWND d) {
                ASSERT_TRUE(dialog.m_bPreviewAll);
                // Counted here rather than assumed, because the number of earlier builds depends
                // on whether the switch had to be clicked.
                builds = dialog.m_nPreviewBuilds;
                const std::vector<std::string> rows = GetListItems(GetDlgItem(d, IDC_MS_LIST));
                SelectListItem(GetDlgItem(d, IDC_MS_LIST), rows.size() > 1 ? 1 : 0);
                // The two advances pin the delay from both sides: for version 8 nothing is built
                // at 999 and the preview is due at 1000, for version 9 at 1499 and 1500.
                clock.Advance(delay - 1);
                EXPECT_EQ(dialog.m_nPreviewBuilds, builds) << "not yet";
                clock.Advance(1);
            },
            [&](HWND d) {
                EXPECT_EQ(dialog.m_nPreviewBuilds, builds + 1);
                ClickButton(GetDlgItem(d, IDCANCEL));
            }});
        dialog.DoModal();
        // Called inside the loop so that the driver's failures are reported with the version from
        // the trace.
        Finish();
    }
}

}  // namespace
