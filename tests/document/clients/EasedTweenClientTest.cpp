// A document's easing reaches the command line's outputs: the in-between
// pictures of `pellwick render` (measured by ImageMagick) against an
// independent package's equations, the morph ratios of the SWF export (read
// by swf-parser) and the frames Ruffle shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../support/RunProgram.h"
#include "../DocumentText.h"
#include "RuffleHarness.h"
#include "platform/Folders.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

// A red 40 x 30 square on white moving 200 pixels right over eight
// in-betweens; its tween eased by equation `easing` (1: quadratic ease in).
// With `stopAt`, the first frame's script shows that frame and stops there.
std::string MovingSquare(int easing, int rate = 12, int stopAt = 0)
{
    std::string square;
    const int xs[4] = {0, 40, 40, 0}, ys[4] = {0, 0, 30, 30};
    for (int i = 0; i < 4; ++i)
        square += Lines({"$pl$", "$p$", std::to_string(i), "$x$", std::to_string(xs[i]), "$y$", std::to_string(ys[i])});
    std::string first = DrawnShapeRecord(4, square), second = first;
    first.replace(first.find("$ea$\n0"), 6, "$ea$\n" + std::to_string(easing));
    second.replace(second.find("$x$\n0"), 5, "$x$\n200");
    return Header(640, 480, rate, 0xFFFFFF) + MovieRecord(1, 2) +
           DrawnShapeDefinition("$np$", std::vector<std::string>(4, "$lv$")) + KeyFrameWith(1) + first +
           (stopAt ? Lines({"$as$", "$bad$", "0", "$cdm$", "gotoAndStop(" + std::to_string(stopAt) + ");", "$cde$"})
                   : std::string()) +
           KeyFrameWith(1) + second + "$end$\n";
}

bool Installed(const std::string& tool)
{
    return RunProgram("/bin/sh", {"-c", "command -v " + tool + " >/dev/null"}).exitCode == 0;
}

fs::path Folder()
{
    const fs::path folder = platform::TempFolder() / "eased-tween";
    fs::create_directories(folder);
    return folder;
}

fs::path WriteDocument(int easing, int rate = 12, int stopAt = 0)
{
    const fs::path file = Folder() / ("square" + std::to_string(easing) + "-" + std::to_string(rate) + "-" +
                                      std::to_string(stopAt) + ".zev");
    std::ofstream(file, std::ios::binary) << MovingSquare(easing, rate, stopAt);
    return file;
}

// The left edge of the red square in a picture, as ImageMagick trims it;
// -1000 when there is none. A near red counts: a player may round the
// colour of a shape between two key frames.
int RedLeftEdge(const fs::path& png)
{
    const ProgramRun trim = RunProgram(
        "/bin/sh",
        {"-c", "convert '" + png.string() +
                   "' -fuzz 8% -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' -trim -format %X info:"});
    EXPECT_EQ(trim.exitCode, 0) << trim.err;
    return trim.out.empty() ? -1000 : std::stoi(trim.out);
}

int RenderedLeftEdge(int easing, int frame)
{
    const fs::path png = Folder() / ("square" + std::to_string(easing) + "-" + std::to_string(frame) + ".png");
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"render", WriteDocument(easing).string(), "--frame",
                                                         std::to_string(frame), "-o", png.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return RedLeftEdge(png);
}

// The independent package's key for an easing id; empty for the elastic
// ones, whose amplitude and period differ from the package's.
std::string ReferenceKey(int id)
{
    static const char* const kFamilies[] = {"Quadratic",   "Cubic",    "Quartic", "Quintic", "Sinusoidal",
                                            "Exponential", "Circular", "Elastic", "Back",    "Bounce"};
    static const char* const kForms[] = {"In", "Out", "InOut"};
    if (id == 0)
        return "Linear.None";
    const std::string family = kFamilies[(id - 1) / 3];
    return family == "Elastic" ? std::string() : family + "." + kForms[(id - 1) % 3];
}

// The package's value at p, between its samples at i / 100.
double ReferenceAt(const nlohmann::json& values, double p)
{
    const int i = std::min(99, static_cast<int>(p * 100));
    const double f = p * 100 - i;
    return values[static_cast<size_t>(i)].get<double>() * (1 - f) +
           values[static_cast<size_t>(i + 1)].get<double>() * f;
}

TEST(EasedTweenClient, EveryEquationPlacesTheInBetweensWhereThePackageDoes)
{
    if (!Installed("convert"))
        PELLWICK_CLIENT_MISSING("ImageMagick is not installed");
    if (const std::string missing = clients::MissingEasing(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    const clients::EasingResult reference = clients::EasingReference();
    ASSERT_TRUE(reference.ok) << reference.error;
    const int start = RenderedLeftEdge(0, 1);
    int compared = 0;
    for (int id = 0; id < 31; ++id) {
        const std::string key = ReferenceKey(id);
        if (key.empty())
            continue;
        SCOPED_TRACE(key);
        ASSERT_TRUE(reference.values.contains(key));
        for (const int frame : {3, 6, 8}) {
            const double p = (frame - 1) / 9.0;
            // An overshoot past the picture's left side is cut there.
            const double expected = std::max(200 * ReferenceAt(reference.values[key], p), -1.0 * start);
            EXPECT_NEAR(RenderedLeftEdge(id, frame) - start, expected, 2.5) << "frame " << frame;
        }
        ++compared;
    }
    EXPECT_EQ(compared, 28);
}

TEST(EasedTweenClient, RuffleShowsTheInBetweensWhereRenderDrawsThem)
{
    if (!Installed("convert"))
        PELLWICK_CLIENT_MISSING("ImageMagick is not installed");
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    // Each movie's first frame goes to one frame and stops there.
    const int easings[] = {0, 1, 5};
    const int frames[] = {1, 4, 8};
    std::vector<clients::BatchMovie> movies;
    for (const int easing : easings)
        for (const int frame : frames) {
            const std::string name = "ruffle" + std::to_string(easing) + "-" + std::to_string(frame);
            const fs::path swf = Folder() / (name + ".swf");
            const ProgramRun run = RunProgram(
                PELLWICK_PROGRAM, {"export", WriteDocument(easing, 12, frame).string(), "--swf", "-o", swf.string()});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            clients::BatchMovie movie;
            movie.swf = swf;
            movie.options.frames = 4;
            movie.options.screenshot = Folder() / (name + ".png");
            movies.push_back(movie);
        }
    const std::vector<clients::RuffleResult> shown = clients::RunRuffleBatch(movies);
    ASSERT_EQ(shown.size(), movies.size());
    for (size_t m = 0; m < std::size(easings); ++m) {
        SCOPED_TRACE(easings[m]);
        const size_t first = m * std::size(frames);
        for (size_t f = 0; f < std::size(frames); ++f)
            ASSERT_TRUE(shown[first + f].ran) << shown[first + f].report;
        const int start = RedLeftEdge(shown[first].screenshot);
        const int rendered = RenderedLeftEdge(easings[m], 1);
        for (size_t f = 1; f < std::size(frames); ++f)
            EXPECT_NEAR(RedLeftEdge(shown[first + f].screenshot) - start,
                        RenderedLeftEdge(easings[m], frames[f]) - rendered, 2.5)
                << "frame " << frames[f];
    }
}

TEST(EasedTweenClient, TheSwfMorphRatiosFollowTheEasing)
{
    if (const std::string missing = clients::MissingParser(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    for (const int easing : {0, 1, 5}) {
        SCOPED_TRACE(easing);
        const fs::path swf = Folder() / ("square" + std::to_string(easing) + ".swf");
        const ProgramRun run =
            RunProgram(PELLWICK_PROGRAM, {"export", WriteDocument(easing).string(), "--swf", "-o", swf.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const clients::ParseResult parsed = clients::ParseSwf(swf);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        std::vector<double> ratios;
        for (const auto& tag : parsed.movie["tags"])
            if (tag["type"] == "PlaceObject" && tag.contains("ratio") && !tag["ratio"].is_null())
                ratios.push_back(tag["ratio"].get<double>() / 65535.0);
        // Without an easing (or a motion path) nothing vouches for a morph's
        // progress: the square is drawn afresh at each step.
        if (easing == 0) {
            EXPECT_TRUE(ratios.empty());
            continue;
        }
        ASSERT_EQ(ratios.size(), 8u);
        for (size_t i = 0; i < ratios.size(); ++i) {
            const double p = (i + 1) / 9.0;
            const double eased = easing == 1 ? p * p : 1 - std::pow(1 - p, 3);
            EXPECT_NEAR(ratios[i], eased, 1e-3) << i;
        }
    }
}

}  // namespace
