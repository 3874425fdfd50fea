// A motion script chosen in the HTML5 gallery for a picture of the user's
// movie: the saved document, opened again and exported to HTML5 by the
// program for either runtime, plays in Chromium with the picture drifting
// (two pictures of the page taken apart in time differ) and without a script
// error.
#include "../AppTestSupport.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "ChromiumPages.h"
#include "ClientOutput.h"
#include "../../render/PngRead.h"
#include "../../support/ClientMissing.h"
#include "../../support/RunProgram.h"
#include "app/dialogs/Html5Galleries.h"
#include "effects/LibrarySets.h"
#include "html5galleries.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"

namespace html5_gallery_client_test {

namespace fs = std::filesystem;
using json = nlohmann::json;
using platform::DialogDriver;
using platform::HWND;

using Html5GalleryClientTest = AppTest;

// Runs the program as a process of its own, with PELLWICK_HOME set to the resources of the build.
// An export made this way works from the file on disk, so a script lost in the save cannot be
// hidden by the document still open in the test.
ProgramRun Pellwick(const std::vector<std::string>& args)
{
    return RunProgram(PELLWICK_PROGRAM, args, {{"PELLWICK_HOME", PELLWICK_BUILD_DIR "/resources"}});
}

TEST_F(Html5GalleryClientTest, AGalleryMotionScriptIsSavedExportedAndMovesThePictureInChromium)
{
    const std::string node = chromium_pages::Node();
    if (node.empty())
        PELLWICK_CLIENT_MISSING("Chromium or playwright-core unavailable");

    SetNumber("bDontAskGuideWizard", 1);
    SetNumber("nSkillLevel", 6196);
    const fs::path folder = clients::ClientOutput("app", "html5-gallery");
    // Output of an earlier run is removed first, since the checks below read pages and pictures by
    // fixed names and would otherwise accept old ones.
    fs::remove_all(folder);
    fs::create_directories(folder / "page");
    fs::create_directories(folder / "own");
    const fs::path data = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document";
    fs::copy_file(data / "picture-fill.zev", folder / "picture.zev");
    fs::copy_file(data / "picture-fill.png", folder / "picture-fill.png");

    CZevDoc doc;
    CMainFrame frame{app};
    OpenStepsInMainFrame(doc, frame);
    ASSERT_TRUE(frame.OpenDocumentFile((folder / "picture.zev").string()));
    // Stays null when no shape of the first key frame has a bitmap fill, and the assertion then
    // stops the test before the dialog is built from *picture. With several such shapes the last
    // one is taken. The pointer is not used again once another document has been opened.
    CShapeParent* picture = nullptr;
    for (ShapeByFrame* r : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
        if (r->GetShape() && r->GetShape()->HasFillBitmap())
            picture = r->GetShape();
    ASSERT_NE(picture, nullptr);
    {
        CMotionScriptsHtml5 dialog(*picture, &frame, &frame, doc, &app, &frame);
        DialogDriver driver;
        // DoModal does not return until the dialog closes, so its answers are queued beforehand.
        // The first script finds the row by its text, wherever the list puts it, and the second
        // presses OK.
        driver.ExpectDialog(IDD_HTML5_GALLERY, std::vector<DialogDriver::Script>{
            [](HWND d) {
                HWND list = platform::GetDlgItem(d, IDC_H5G_LIST);
                const std::vector<std::string> rows = platform::GetListItems(list);
                platform::SelectListItem(list, static_cast<int>(std::find(rows.begin(), rows.end(), "Drift") - rows.begin()));
            },
            [](HWND d) { platform::ClickButton(platform::GetDlgItem(d, platform::IDOK)); }});
        dialog.DoModal();
        ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    const fs::path saved = folder / "drift.zev";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    ASSERT_TRUE(frame.OpenDocumentFile(saved.string()));
    // Only a shape with exactly one motion script is looked at. The dynamic_cast gives null for a
    // script of another kind, which leaves the flag as it was.
    bool reopened = false;
    for (ShapeByFrame* r : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
        if (CShapeParent* p = r->GetShape(); p && p->GetMotionScriptEffectCount() == 1)
            if (const auto* s = dynamic_cast<const CMotionScriptHtml5Parameters*>(p->GetMotionScriptEffectAt(0)))
                reopened = s->GetDefinitionId() == "pw-msh-drift";
    ASSERT_TRUE(reopened) << "the script is kept through the save";

    // The same document on the program's own runtime too.
    doc.m_Html5Export = 1;
    // The variants are saved one after the other from the same open document, so a setting carries
    // over until it is changed. That is why m_Html5Export goes back to 0 before the looping copy,
    // and why drift-once.zev keeps the two key frames and differs from drift-loop.zev in m_Loop.
    const fs::path own = folder / "drift-own.zev";
    ASSERT_EQ(doc.OnSaveDocument(own), 1);
    // A looping movie of two key frames: at its loop point the drift starts
    // again from where the picture was declared.
    doc.m_Html5Export = 0;
    ASSERT_GE(doc.CurrentMovie().InsertDuplicateKeyFrame(0, false), 0);
    doc.CurrentMovie().GetKeyFrame(0)->SetTweens(3);
    doc.m_Loop = 1;
    const fs::path looping = folder / "drift-loop.zev";
    ASSERT_EQ(doc.OnSaveDocument(looping), 1);
    // The same movie played once: nothing to start again.
    doc.m_Loop = 0;
    const fs::path once = folder / "drift-once.zev";
    ASSERT_EQ(doc.OnSaveDocument(once), 1);
    fs::create_directories(folder / "loop");
    fs::create_directories(folder / "once");
    for (const auto& [zev, page] :
         {std::pair{saved, "page"}, {own, "own"}, {looping, "loop"}, {once, "once"}}) {
        const ProgramRun exported =
            Pellwick({"export", zev.string(), "--html5", "-o", (folder / page / "page.html").string()});
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
    }
    // The drift moves the picture over two seconds from the page's start.
    const std::string wait = "new Promise(r => setTimeout(() => { %s; r(1); }, %d))";
    // Builds a script whose promise resolves after `ms` milliseconds, right after a redraw, so the
    // canvas is fresh when the next step runs. after(100, "Core.root().render()") gives "new
    // Promise(r => setTimeout(() => { Core.root().render(); r(1); }, 100))". The redraw text goes
    // in first, so it must not contain "%d" itself.
    const auto after = [&](int ms, const std::string& redraw) {
        std::string text = wait;
        text.replace(text.find("%s"), 2, redraw);
        text.replace(text.find("%d"), 2, std::to_string(ms));
        return text;
    };
    const struct {
        const char* page;
        const char* ready;
        const char* redraw;
        const char* canvas;
    } pages[] = {{"page", "window.MC && MC.root() && MC.root().stage", "MC.root().stage.update()", "#canvas1"},
                 {"own", "window.Core && Core.root()", "Core.root().render()", "canvas"}};
    json list{{"root", folder.string()}, {"pages", json::array()}};
    for (const auto& p : pages) {
        const std::string early = (folder / (std::string(p.page) + "-early.png")).string();
        const std::string late = (folder / (std::string(p.page) + "-late.png")).string();
        // The waits add up: the first picture is taken about 100 ms after the page is ready, the
        // second at least 1200 ms later, when the drift has had time to change the canvas visibly.
        list["pages"].push_back({{"page", std::string(p.page) + "/page.html"},
                                 {"ready", p.ready},
                                 {"steps", json::array({{{"eval", after(100, p.redraw)}},
                                                        {{"screenshot", early}, {"selector", p.canvas}},
                                                        {{"eval", after(1200, p.redraw)}},
                                                        {{"screenshot", late}, {"selector", p.canvas}}})}});
    }
    const auto script = [&](const char* page) {
        std::ifstream in(folder / page / "page.js");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // Both exports come from the same two key frames, so a reset entry found in one and not in the
    // other comes from the loop setting alone.
    EXPECT_NE(script("loop").find(", reset:"), std::string::npos);
    EXPECT_EQ(script("once").find(", reset:"), std::string::npos);
    // The looping page held at its first frame, then played to its loop
    // point and back to frame 0 by the steps (its ticker is paused).
    const std::string hold = "MC.root().gotoAndPlay(0); MC.root().stage.update()";
    const fs::path loopLate = folder / "loop-late.png", loopAgain = folder / "loop-again.png";
    // The first picture is taken after 1300 ms at frame 0, with the drift well under way. The
    // evaluated loop has to be a do-while: the movie already stands at frame 0, and a plain while
    // would end before any step. With four frames it steps through 1, 2, 3 and 0 and returns 3.
    // The count of 100 ends it if frame 0 never comes round.
    list["pages"].push_back(
        {{"page", "loop/page.html"},
         {"ready", pages[0].ready},
         {"steps", json::array({{{"eval", after(1300, hold)}},
                                {{"screenshot", loopLate.string()}, {"selector", "#canvas1"}},
                                {{"eval", "(() => { const m = MC.root(); let n = 0;"
                                          " do { m.advance(); } while (m.currentFrame !== 0 && ++n < 100);"
                                          " m.stage.update(); return n; })()"}},
                                {{"screenshot", loopAgain.string()}, {"selector", "#canvas1"}}})}});
    const chromium_pages::Run run = chromium_pages::RunPages(node, folder, list);
    ASSERT_TRUE(run.Ok()) << run.output;
    const json& report = run.report;
    for (const json& p : report.value("pages", json::array()))
        EXPECT_TRUE(p["errors"].empty()) << p.dump();
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        rendertest::Picture first, second;
        std::string error;
        ASSERT_TRUE(rendertest::ReadPng((folder / (std::string(p.page) + "-early.png")).string(), first, error)) << error;
        ASSERT_TRUE(rendertest::ReadPng((folder / (std::string(p.page) + "-late.png")).string(), second, error)) << error;
        // inner_product walks the second picture for the length of the first, so unequal sizes
        // have to stop the test here.
        ASSERT_EQ(first.pixels.size(), second.pixels.size());
        // Counts the pixels that differ: each pair adds 1 or 0. More than one in 200 must differ,
        // so a canvas of 400 by 300, or 120000 pixels, needs over 600.
        const auto changed =
            std::inner_product(first.pixels.begin(), first.pixels.end(), second.pixels.begin(), std::size_t{0},
                               std::plus<>(), [](auto a, auto b) { return a != b ? 1u : 0u; });
        EXPECT_GT(changed, first.pixels.size() / 200) << "the picture moved between the two pictures";
    }
    // The drift fades the picture: past its loop point it shows again in
    // full, where a drift that went on would have faded it further.
    const auto ink = [](const fs::path& png) {
        // Sums the distance to the corner pixel over all four bytes of every pixel. On a stage of
        // 0xFFFFFFFF a pixel of 0xFFFF0000 adds 255 + 255 = 510, and a pixel of the stage's colour
        // adds nothing. An empty picture gives 0. The read is checked with EXPECT because ASSERT
        // cannot be used in a lambda that returns a value.
        rendertest::Picture p;
        std::string error;
        EXPECT_TRUE(rendertest::ReadPng(png.string(), p, error)) << error;
        // How far the picture lies from the stage's colour, that of a corner.
        std::uint64_t sum = 0;
        const std::uint32_t stage = p.pixels.empty() ? 0 : p.pixels.front();
        for (const std::uint32_t px : p.pixels)
            for (int shift = 0; shift < 32; shift += 8)
                sum += static_cast<std::uint64_t>(std::abs(static_cast<int>((px >> shift) & 0xFF) -
                                                           static_cast<int>((stage >> shift) & 0xFF)));
        return sum;
    };
    const std::uint64_t late = ink(loopLate), again = ink(loopAgain);
    // A faded pixel lies nearer the stage's colour and adds less. With 1000000 for the late
    // picture, the restored one must exceed 2000000; two blank canvases fail too, as 0 is not
    // greater than 0.
    EXPECT_GT(again, late * 2) << "the picture is back in full at the loop point";
}

}  // namespace html5_gallery_client_test
