// A folder of five pictures made by ImageMagick (JPEG, PNG and GIF) turned
// into a key-frame slide show by the wizard, saved, opened again and
// exported by the program: the Ruffle player and Chromium each show the
// first picture while it is held and the second one at its own time.
#include "../SlideShowWalk.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

#include "../../support/RunProgram.h"
#include "app/dialogs/Html5Galleries.h"
#include "html5galleries.h"
#include "ChromiumPages.h"
#include "ClientOutput.h"
#include "../../render/PngRead.h"
#include "RuffleHarness.h"

namespace slide_show_client_test {

using namespace platform;
using slide_show_walk::SlideShowWizardTest;
namespace fs = std::filesystem;
using json = nlohmann::json;

ProgramRun Pellwick(const std::vector<std::string>& args)
{
    return RunProgram(PELLWICK_PROGRAM, args, {{"PELLWICK_HOME", PELLWICK_BUILD_DIR "/resources"}});
}

struct Colour {
    const char* file;
    std::uint32_t rgb;
};
// Far apart, so a JPEG's small shifts never make one look like another.
constexpr Colour kPictures[] = {{"1 red.jpg", 0xE02020}, {"2 green.png", 0x20C040}, {"3 blue.gif", 0x2040E0},
                                {"4 yellow.png", 0xE0E020}, {"5 purple.jpg", 0xA020C0}};

// The colour at a point of a picture (its middle when none is given), or
// -1 when it cannot be read.
long Middle(const fs::path& png, int x = -1, int y = -1)
{
    rendertest::Picture p;
    std::string error;
    if (!rendertest::ReadPng(png.string(), p, error) || p.pixels.empty())
        return -1;
    x = x < 0 ? p.width / 2 : x;
    y = y < 0 ? p.height / 2 : y;
    if (x >= p.width || y >= p.height)
        return -1;
    return static_cast<long>(p.pixels[static_cast<std::size_t>(y * p.width + x)]);
}

// The picture's colour shows: its strongest channel leads the others by
// far, whatever part of the white stage still shows through a fade.
bool Shows(long got, std::uint32_t want)
{
    if (got < 0)
        return false;
    const auto channel = [](long c, int i) { return static_cast<int>((c >> (8 * i)) & 0xFF); };
    int strongest = 0;
    for (int i = 1; i < 3; ++i)
        if (channel(want, i) > channel(want, strongest))
            strongest = i;
    for (int i = 0; i < 3; ++i)
        if (i != strongest && channel(got, strongest) < channel(got, i) + 64)
            return false;
    return true;
}

// Each picture 160 by 120 of its one colour, made by ImageMagick.
template <std::size_t N>
void MakePictures(const fs::path& folder, const Colour (&pictures)[N])
{
    char hex[8];
    for (const Colour& c : pictures) {
        std::snprintf(hex, sizeof hex, "#%06X", c.rgb);
        const clients::ProcessResult made = clients::RunProcess(
            {"/usr/bin/convert", "-size", "160x120", std::string("xc:") + hex, (folder / c.file).string()}, 60);
        ASSERT_EQ(made.exitCode, 0) << made.err;
    }
}

class SlideShowClient : public SlideShowWizardTest {
protected:
    // A script-based show of the pictures, a second each, made by the
    // wizard in a new document of 12 frames a second.
    template <std::size_t N>
    void MakeScriptShow(const std::string& name, const Colour (&pictures)[N])
    {
        const fs::path folder = scratch.Path() / name;
        fs::create_directories(folder);
        ASSERT_NO_FATAL_FAILURE(MakePictures(folder, pictures));
        doc.DeleteContents();
        ASSERT_EQ(doc.OnNewDocument(), 1);
        doc.m_FrameRate = 12;
        Choices c;
        c.folder = folder;
        c.duration = 0;
        Walk(c);
    }
};

TEST_F(SlideShowClient, AWizardShowPlaysItsPicturesAtTheirTimesInRuffleAndChromium)
{
    if (!fs::exists("/usr/bin/convert"))
        PELLWICK_CLIENT_MISSING("ImageMagick (Debian imagemagick) is not installed");
    const fs::path folder = scratch.Path() / "holiday";
    fs::create_directories(folder);
    ASSERT_NO_FATAL_FAILURE(MakePictures(folder, kPictures));
    doc.DeleteContents();
    ASSERT_EQ(doc.OnNewDocument(), 1);
    doc.m_FrameRate = 12;
    Choices c;
    c.folder = folder;
    c.keyFrames = true;
    c.duration = 0;  // one second per picture
    std::vector<std::string> listed;
    c.listed = &listed;
    Walk(c);
    EXPECT_EQ(listed, (std::vector<std::string>{"3 blue.gif", "1 red.jpg", "5 purple.jpg", "2 green.png", "4 yellow.png"}))
        << "by kind, then by name";
    EXPECT_EQ(doc.m_MovieWidth, 160u);
    EXPECT_EQ(doc.m_MovieHeight, 120u);
    const fs::path zev = clients::ClientOutput("app", "holiday.zev");
    ASSERT_EQ(doc.OnSaveDocument(zev), 1);
    ASSERT_TRUE(frame.OpenDocumentFile(zev.string()));
    EXPECT_GE(doc.CurrentMovie().GetKeyFrameCount(), 25) << "five key frames a picture, opened again";

    // Each picture fades in over two runs of 6 tweens (7 frames each),
    // shows for 12 more (one second at 12 fps) while it starts to fade, and
    // fades out over two more runs: the first is at its fullest at frame 14
    // (1.2 s), the second at frame 55 (4.6 s).
    const std::uint32_t first = 0x2040E0, second = 0xE02020;
    const fs::path swf = clients::ClientOutput("app", "holiday.swf");
    const ProgramRun exported = Pellwick({"export", zev.string(), "--swf", "-o", swf.string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    if (std::string missing = clients::MissingPlayer(); missing.empty()) {
        clients::BatchMovie movie{swf, {}};
        movie.options.milliseconds = 1300;
        movie.options.screenshot = clients::ClientOutput("app", "holiday-1300.png");
        movie.options.laterShots = {{4700, clients::ClientOutput("app", "holiday-4700.png")}};
        const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch({movie});
        ASSERT_EQ(results.size(), 1u);
        ASSERT_TRUE(results[0].ran) << results[0].report;
        EXPECT_TRUE(results[0].errors.empty()) << results[0].report;
        EXPECT_TRUE(Shows(Middle(movie.options.screenshot), first)) << std::hex << Middle(movie.options.screenshot);
        EXPECT_TRUE(Shows(Middle(movie.options.laterShots[0].second), second))
            << std::hex << Middle(movie.options.laterShots[0].second);
    } else {
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    }

    const std::string node = chromium_pages::Node();
    if (node.empty())
        PELLWICK_CLIENT_MISSING("Chromium or playwright-core unavailable");
    const fs::path pages = clients::ClientOutput("app", "html5");
    fs::remove_all(pages);
    fs::create_directories(pages / "holiday");
    const ProgramRun page = Pellwick({"export", zev.string(), "--html5", "-o", (pages / "holiday" / "page.html").string()});
    ASSERT_EQ(page.exitCode, 0) << page.err;
    const fs::path at16 = pages / "frame16.png", at57 = pages / "frame57.png";
    const json list{{"root", pages.string()},
                    {"pages", json::array({{{"page", "holiday/page.html"},
                                            // The pictures load before the movie starts.
                                            {"ready", "window.MC && MC.root() && MC.root().stage && window._preloader && _preloader.loaded"},
                                            {"steps", json::array({{{"frame", 16}, {"screenshot", at16.string()}},
                                                                   {{"frame", 57}, {"screenshot", at57.string()}}})}}})}};
    const chromium_pages::Run run = chromium_pages::RunPages(node, pages, list);
    ASSERT_TRUE(run.Ok()) << run.output;
    const json& report = run.report;
    for (const json& p : report.value("pages", json::array()))
        EXPECT_TRUE(p["errors"].empty()) << p.dump();
    EXPECT_TRUE(Shows(Middle(at16), first)) << std::hex << Middle(at16);
    EXPECT_TRUE(Shows(Middle(at57), second)) << std::hex << Middle(at57);
}

// The script-based form: one slide-show component whose library clip
// plays the pictures by the clock. Two seconds a picture, and the wizard's
// second transition (a slide to the left) over two more: the first picture
// shows until 2 s, the second slides in until 4 s and shows until 6 s.
TEST_F(SlideShowClient, AScriptBasedShowPlaysItsPicturesAtTheirTimesInRuffle)
{
    if (!fs::exists("/usr/bin/convert"))
        PELLWICK_CLIENT_MISSING("ImageMagick (Debian imagemagick) is not installed");
    const fs::path folder = scratch.Path() / "scripted";
    fs::create_directories(folder);
    ASSERT_NO_FATAL_FAILURE(MakePictures(folder, kPictures));
    doc.DeleteContents();
    ASSERT_EQ(doc.OnNewDocument(), 1);
    Choices c;
    c.folder = folder;
    c.duration = 1;
    Walk(c);
    const fs::path zev = clients::ClientOutput("app", "scripted.zev");
    ASSERT_EQ(doc.OnSaveDocument(zev), 1);
    ASSERT_TRUE(frame.OpenDocumentFile(zev.string()));
    CShapeSlideShow* show = SlideShow();
    ASSERT_NE(show, nullptr) << "opened again";
    EXPECT_TRUE(show->IsAttachedAS2Component());
    ASSERT_EQ(show->m_Slides.size(), 5u);

    const fs::path swf = clients::ClientOutput("app", "scripted.swf");
    const ProgramRun exported = Pellwick({"export", zev.string(), "--swf", "-o", swf.string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.err.find("slide"), std::string::npos) << exported.err;
    const std::string missing = clients::MissingPlayer();
    if (!missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    clients::BatchMovie movie{swf, {}};
    movie.options.milliseconds = 1000;
    movie.options.screenshot = clients::ClientOutput("app", "scripted-1000.png");
    movie.options.laterShots = {{3000, clients::ClientOutput("app", "scripted-3000.png")},
                                {5000, clients::ClientOutput("app", "scripted-5000.png")}};
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch({movie});
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].ran) << results[0].report;
    EXPECT_TRUE(results[0].errors.empty()) << results[0].report;
    const std::uint32_t first = 0x2040E0, second = 0xE02020;
    EXPECT_TRUE(Shows(Middle(movie.options.screenshot), first)) << std::hex << Middle(movie.options.screenshot);
    EXPECT_TRUE(Shows(Middle(movie.options.laterShots[1].second), second))
        << std::hex << Middle(movie.options.laterShots[1].second);
    // Half way through the change the second picture has slid in over part
    // of the first, from the right.
    const fs::path& change = movie.options.laterShots[0].second;
    EXPECT_TRUE(Shows(Middle(change, 10, 50), first)) << std::hex << Middle(change, 10, 50);
    EXPECT_TRUE(Shows(Middle(change, 150, 50), second)) << std::hex << Middle(change, 150, 50);
    // The navigation bar takes the bottom 19 pixels.
    const long bar = Middle(movie.options.screenshot, 2, 115);
    EXPECT_TRUE(bar >= 0 && !Shows(bar, first)) << std::hex << bar;
}

// The script-based show of three pictures, saved, opened again and exported
// as an HTML5 page: Chromium shows the first picture, the second once the
// first's second has passed, and the third after a click on the right arrow
// of the program's own player controls.
TEST_F(SlideShowClient, AScriptBasedShowTurnsItsSlidesAndItsRightArrowInChromium)
{
    if (!fs::exists("/usr/bin/convert"))
        PELLWICK_CLIENT_MISSING("ImageMagick (Debian imagemagick) is not installed");
    const std::string node = chromium_pages::Node();
    if (node.empty())
        PELLWICK_CLIENT_MISSING("Chromium or playwright-core unavailable");
    const Colour pictures[] = {{"1 red.png", 0xE02020}, {"2 green.png", 0x20C040}, {"3 blue.png", 0x2040E0}};
    ASSERT_NO_FATAL_FAILURE(MakeScriptShow("three", pictures));
    const fs::path zev = clients::ClientOutput("app", "three-slides.zev");
    ASSERT_EQ(doc.OnSaveDocument(zev), 1);
    ASSERT_TRUE(frame.OpenDocumentFile(zev.string()));
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    ASSERT_NE(SlideShow(), nullptr);
    ASSERT_EQ(SlideShow()->m_Slides.size(), 3u) << "saved and opened again";

    const fs::path pages = clients::ClientOutput("app", "html5-slides");
    fs::remove_all(pages);
    fs::create_directories(pages / "three");
    const ProgramRun page = Pellwick({"export", zev.string(), "--html5", "-o", (pages / "three" / "page.html").string()});
    ASSERT_EQ(page.exitCode, 0) << page.err;
    EXPECT_EQ(page.err.find("not exported"), std::string::npos) << page.err;
    // The show fills the 160 by 120 stage: its right arrow stands 8 pixels
    // in from the right edge, half way down; its middle holds no control.
    const fs::path first = pages / "first.png", second = pages / "second.png", third = pages / "third.png";
    const json list{
        {"root", pages.string()},
        {"pages", json::array({{{"page", "three/page.html"},
                                {"ready", "window.MC && MC.root() && MC.root().stage && window._preloader && _preloader.loaded"},
                                {"steps", json::array({{{"frame", 0}, {"screenshot", first.string()}},
                                                       // One second of frames at 12 a second.
                                                       {{"click", {80, 60}}, {"ticks", 12}},
                                                       {{"frame", 0}, {"screenshot", second.string()}},
                                                       {{"click", {136, 60}}, {"ticks", 0}},
                                                       {{"frame", 0}, {"screenshot", third.string()}}})}}})}};
    const chromium_pages::Run run = chromium_pages::RunPages(node, pages, list);
    ASSERT_TRUE(run.Ok()) << run.output;
    const json& report = run.report;
    for (const json& p : report.value("pages", json::array()))
        EXPECT_TRUE(p["errors"].empty()) << p.dump();
    EXPECT_TRUE(Shows(Middle(first), pictures[0].rgb)) << std::hex << Middle(first);
    EXPECT_TRUE(Shows(Middle(second), pictures[1].rgb)) << std::hex << Middle(second);
    EXPECT_TRUE(Shows(Middle(third), pictures[2].rgb)) << std::hex << Middle(third);
}

// The script-based show of two pictures whose second slide took "Cross
// Fade" in its transition gallery, saved, opened again and exported as an
// HTML5 page: in Chromium the second picture comes in over the first, which
// stays shown until the fade ends; then the second shows alone.
TEST_F(SlideShowClient, ASlidesTransitionFadesItInOverTheLastInChromium)
{
    if (!fs::exists("/usr/bin/convert"))
        PELLWICK_CLIENT_MISSING("ImageMagick (Debian imagemagick) is not installed");
    const std::string node = chromium_pages::Node();
    if (node.empty())
        PELLWICK_CLIENT_MISSING("Chromium or playwright-core unavailable");
    const Colour pictures[] = {{"1 red.png", 0xE02020}, {"2 green.png", 0x20C040}};
    ASSERT_NO_FATAL_FAILURE(MakeScriptShow("two", pictures));
    ASSERT_NE(SlideShow(), nullptr);
    ASSERT_EQ(SlideShow()->m_Slides.size(), 2u);
    {
        CTransitionsHtml5 gallery(*SlideShow()->m_Slides[1], &frame, &frame, doc, &app, &frame);
        driver.ExpectDialog(IDD_HTML5_GALLERY, {[&](HWND d) {
                                                    const std::vector<std::string> rows =
                                                        GetListItems(GetDlgItem(d, IDC_H5G_LIST));
                                                    const auto at = std::find(rows.begin(), rows.end(), "Cross Fade");
                                                    ASSERT_NE(at, rows.end());
                                                    SelectListItem(GetDlgItem(d, IDC_H5G_LIST),
                                                                   static_cast<int>(at - rows.begin()));
                                                },
                                                [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
        gallery.DoModal();
    }
    const fs::path zev = clients::ClientOutput("app", "two-slides.zev");
    ASSERT_EQ(doc.OnSaveDocument(zev), 1);
    ASSERT_TRUE(frame.OpenDocumentFile(zev.string()));
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    ASSERT_NE(SlideShow(), nullptr);
    ASSERT_NE(SlideShow()->m_Slides[1]->GetHtml5Transition(), nullptr) << "saved and opened again";

    const fs::path pages = clients::ClientOutput("app", "html5-transition");
    fs::remove_all(pages);
    fs::create_directories(pages / "two");
    const ProgramRun page = Pellwick({"export", zev.string(), "--html5", "-o", (pages / "two" / "page.html").string()});
    ASSERT_EQ(page.exitCode, 0) << page.err;
    // The show's state: the slide shown, its alpha and whether the one left
    // still shows. The second's turn comes after a second of frames.
    const std::string show =
        "(function find(c) { if (c instanceof sld.SlideShow) return c; for (const k of c.children || []) "
        "{ const f = find(k); if (f) return f; } return null; })(MC.root())";
    const std::string state = "[s.index, s._slides[s.index].alpha, s._slides[0].visible]";
    const fs::path first = pages / "first.png", after = pages / "after.png";
    const json list{
        {"root", pages.string()},
        {"pages",
         json::array({{{"page", "two/page.html"},
                       {"ready", "window.MC && MC.root() && MC.root().stage && window._preloader && _preloader.loaded"},
                       {"steps", json::array({{{"frame", 0}, {"screenshot", first.string()}},
                                              {{"eval", "(() => { const r = MC.root(); for (let i = 0; i < 12; i++) "
                                                        "r.advance(); const s = " + show + "; return " + state +
                                                        "; })()"}},
                                              {{"eval", "new Promise((done) => setTimeout(done, 2000)).then(() => "
                                                        "{ const s = " + show + "; return " + state + "; })"}},
                                              {{"frame", 0}, {"screenshot", after.string()}}})}}})}};
    const chromium_pages::Run run = chromium_pages::RunPages(node, pages, list);
    ASSERT_TRUE(run.Ok()) << run.output;
    const json& report = run.report;
    const json& results = report["pages"][0]["results"];
    EXPECT_TRUE(report["pages"][0]["errors"].empty()) << report.dump();
    ASSERT_EQ(results.size(), 4u) << report.dump();
    // Just turned: the second is coming in, the first still shows under it.
    EXPECT_EQ(results[1][0], 1) << results.dump();
    EXPECT_LT(results[1][1].get<double>(), 0.5) << results.dump();
    EXPECT_EQ(results[1][2], true) << results.dump();
    EXPECT_TRUE(Shows(Middle(first), pictures[0].rgb)) << std::hex << Middle(first);
    // The fade over: the second alone, whole.
    EXPECT_EQ(results[2], json::array({1, 1, false})) << results.dump();
    EXPECT_TRUE(Shows(Middle(after), pictures[1].rgb)) << std::hex << Middle(after);
}

}  // namespace slide_show_client_test
