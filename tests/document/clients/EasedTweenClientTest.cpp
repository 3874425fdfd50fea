// A document's easing reaches the command line's outputs: the in-between
// pictures of `pellwick render` (measured by ImageMagick) and the morph
// ratios of the SWF export (read by swf-parser).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../support/RunProgram.h"
#include "../DocumentText.h"
#include "RuffleHarness.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

// A red 40 x 30 square on white moving 200 pixels right over eight
// in-betweens; its tween eased by equation `easing` (1: quadratic ease in).
std::string MovingSquare(int easing)
{
    std::string square;
    const int xs[4] = {0, 40, 40, 0}, ys[4] = {0, 0, 30, 30};
    for (int i = 0; i < 4; ++i)
        square += Lines({"$pl$", "$p$", std::to_string(i), "$x$", std::to_string(xs[i]), "$y$", std::to_string(ys[i])});
    std::string first = DrawnShapeRecord(4, square), second = first;
    first.replace(first.find("$ea$\n0"), 6, "$ea$\n" + std::to_string(easing));
    second.replace(second.find("$x$\n0"), 5, "$x$\n200");
    return Header(640, 480, 12, 0xFFFFFF) + MovieRecord(1, 2) +
        DrawnShapeDefinition("$np$", std::vector<std::string>(4, "$lv$")) + KeyFrameWith(1) + first +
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

fs::path WriteDocument(int easing)
{
    const fs::path file = Folder() / ("square" + std::to_string(easing) + ".zev");
    std::ofstream(file, std::ios::binary) << MovingSquare(easing);
    return file;
}

TEST(EasedTweenClient, RenderDrawsTheInBetweensWhereTheEasingPutsThem)
{
    if (!Installed("convert"))
        GTEST_SKIP() << "ImageMagick is not installed";
    // The square's left edge in frame `frame`, as ImageMagick trims it.
    auto leftEdge = [](int easing, int frame) {
        const fs::path png = Folder() / ("square" + std::to_string(easing) + "-" + std::to_string(frame) + ".png");
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM,
            {"render", WriteDocument(easing).string(), "--frame", std::to_string(frame), "-o", png.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const ProgramRun trim = RunProgram("/bin/sh", {"-c", "convert '" + png.string() +
            "' -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' -trim -format %X info:"});
        EXPECT_EQ(trim.exitCode, 0) << trim.err;
        return trim.out.empty() ? -1000 : std::stoi(trim.out);
    };
    const int start = leftEdge(0, 1);
    for (const int frame : {4, 8}) {
        SCOPED_TRACE(frame);
        const double p = (frame - 1) / 9.0;
        EXPECT_NEAR(leftEdge(0, frame) - start, 200 * p, 2.5);
        EXPECT_NEAR(leftEdge(1, frame) - start, 200 * p * p, 2.5);
    }
}

TEST(EasedTweenClient, TheSwfMorphRatiosFollowTheEasing)
{
    if (const std::string missing = clients::MissingParser(); !missing.empty())
        GTEST_SKIP() << missing;
    for (const int easing : {0, 1}) {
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
        ASSERT_EQ(ratios.size(), 8u);
        for (size_t i = 0; i < ratios.size(); ++i) {
            const double p = (i + 1) / 9.0;
            EXPECT_NEAR(ratios[i], easing ? p * p : p, 1e-3) << i;
        }
    }
}

}  // namespace
