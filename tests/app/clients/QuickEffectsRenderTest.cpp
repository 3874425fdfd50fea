// Quick Fade In on three selected objects, then Modify and Remove, each one
// undo step: `pellwick render` of the saved document draws the objects
// fading in at the middle frame of the fade, sooner whole once shortened,
// and the fade gone once removed.
#include "../AppTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

#include "../../support/RunProgram.h"
#include "document/ZevDoc.h"
#include "effectdialogs.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "render/image/Image.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

constexpr UINT kAddFadeIn = 33026, kModifyFadeIn = 33024, kRemoveFadeIn = 33029;

class QuickEffectsRenderTest : public AppTest {
protected:
    QuickEffectsRenderTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        SetNumber("nSkillLevel", 33096);
        OpenStepsInMainFrame(doc, frame);
    }
    ~QuickEffectsRenderTest() override { app.SetMainFrame(nullptr); }

    std::vector<ShapeByFrame*> Records()
    {
        return doc.CurrentMovie().GetKeyFrame(frame.State().m_CurrentFrame)->CurrentShapes();
    }
    // Runs a quick fade command whose dialog takes `frames` key frames,
    // without adding frames: inserted frames start the undo history afresh.
    void Fade(UINT command, const char* frames)
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_FADE_IN, [frames](HWND d) {
            SetWindowText(GetDlgItem(d, IDC_TRANSITION_FRAMES), frames);
            if (IsWindowVisible(GetDlgItem(d, IDC_TRANSITION_ADD_FRAMES)))
                ClickButton(GetDlgItem(d, IDC_TRANSITION_ADD_FRAMES));
            ClickButton(GetDlgItem(d, IDOK));
        });
        frame.RunCommand(command);
        EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    }
    // `pellwick render` of frame `number` (from 1) of the document saved now.
    std::vector<std::uint32_t> Rendered(const std::string& name, int number)
    {
        const fs::path saved = scratch.Path() / (name + ".zev"), picture = scratch.Path() / (name + ".png");
        EXPECT_TRUE(doc.OnSaveDocument(saved));
        const ProgramRun run = RunProgram(
            PELLWICK_PROGRAM, {"render", saved.string(), "--frame", std::to_string(number), "-o", picture.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        render::Image image;
        EXPECT_EQ(render::ReadImageFile(picture.string(), image), render::kImageOk) << picture;
        return image.pixels;
    }
    static int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
    {
        int count = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            count += (a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF) ? 1 : 0;
        return count + static_cast<int>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
    }

    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(QuickEffectsRenderTest, TheSavedFadeShowsInTheMiddleFrameAndEachStepUndoes)
{
    std::vector<ShapeByFrame*> records = Records();
    ASSERT_EQ(records.size(), 3u);
    for (ShapeByFrame* r : records) {
        r->GetShape()->DeleteTransitions();
        r->Select();
    }
    frame.State().UpdateSelectionKind();
    // The first key frame spans frames 1 to 5: frame 3 is in the middle of the fade.
    const std::vector<std::uint32_t> plainMiddle = Rendered("plain", 3);

    Fade(kAddFadeIn, "2");
    for (ShapeByFrame* r : Records())
        EXPECT_EQ(r->GetShape()->GetTransitionCount(), 1);
    const std::vector<std::uint32_t> fadingMiddle = Rendered("faded", 3);
    EXPECT_GT(Differing(fadingMiddle, plainMiddle), 300) << "the three objects are drawn fading in";

    // A fade over one key frame is further on at the same frame.
    Fade(kModifyFadeIn, "1");
    const std::vector<std::uint32_t> quickerMiddle = Rendered("modified", 3);
    EXPECT_GT(Differing(quickerMiddle, fadingMiddle), 300);

    frame.RunCommand(kRemoveFadeIn);
    EXPECT_EQ(Differing(Rendered("removed", 3), plainMiddle), 0) << "no fade left";

    frame.RunCommand(ID_EDIT_UNDO);
    EXPECT_EQ(Differing(Rendered("undo-remove", 3), quickerMiddle), 0) << "one undo gives back the modified fade";
    frame.RunCommand(ID_EDIT_UNDO);
    EXPECT_EQ(Differing(Rendered("undo-modify", 3), fadingMiddle), 0) << "one more the added one";
    frame.RunCommand(ID_EDIT_UNDO);
    EXPECT_EQ(Differing(Rendered("undo-add", 3), plainMiddle), 0) << "and one more none";
}

// Zoom In at the percentage chosen in its dialog: the saved movie draws the
// objects larger at the zoom's start the larger the percentage.
TEST_F(QuickEffectsRenderTest, TheSavedZoomDrawsThePercentageChosen)
{
    for (ShapeByFrame* r : Records()) {
        r->GetShape()->DeleteTransitions();
        r->Select();
    }
    frame.State().UpdateSelectionKind();
    const std::vector<std::uint32_t> plain = Rendered("unzoomed", 2);
    std::vector<std::vector<std::uint32_t>> zoomed;
    for (const int entry : {0, 23}) {  // "200" and "20000"
        DialogDriver driver;
        driver.ExpectDialog(IDD_ZOOM_EFFECT, [entry](HWND d) {
            SelectListItem(GetDlgItem(d, IDC_ZOOM_PERCENT), entry);
            SetWindowText(GetDlgItem(d, IDC_TRANSITION_FRAMES), "2");
            ClickButton(GetDlgItem(d, IDOK));
        });
        frame.RunCommand(entry == 0 ? 33086 : 33088);  // Zoom In, then Modify initial zoom in
        EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
        zoomed.push_back(Rendered("zoom-" + std::to_string(entry), 2));
        EXPECT_GT(Differing(zoomed.back(), plain), 300) << "the objects are drawn zoomed";
    }
    EXPECT_GT(Differing(zoomed[0], zoomed[1]), 300) << "the two percentages draw differently";
}

}  // namespace
