// The SVG path of a vector shape, checked by programs nobody here wrote:
// xmllint for the markup, rsvg-convert to render it, ImageMagick to compare
// that picture with the shape's own drawing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ShapeScenes.h"
#include "model/MainFrameState.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "render/surface/SurfacePng.h"

namespace fs = std::filesystem;

namespace {

// Runs a shell command and gives its exit status and output (both streams).
int Run(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Have(const char* program)
{
    std::string out;
    return Run(std::string("command -v ") + program, out) == 0;
}

// The document around the shape's path; the half-pixel shift puts pixel
// centres where the scan converter samples.
std::string SvgDocument(const std::string& path)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"120\">\n"
           "<rect width=\"120\" height=\"120\" fill=\"#ffffff\"/>\n<g transform=\"translate(-0.5,-0.5)\">\n" +
           path + "</g>\n</svg>\n";
}

class ShapeSvgClient : public testing::TestWithParam<std::string> {};

TEST_P(ShapeSvgClient, RendersLikeTheStage)
{
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    const std::string name = GetParam();
    shapescenes::Shape shape(1);
    shapescenes::Build(name, shape);
    std::ostringstream path;
    ASSERT_EQ(shape.record->WriteSvg(path, 1, 0, 0), 1);

    const fs::path folder = platform::TempFolder() / ("pellwick-svg-" + name);
    fs::create_directories(folder);
    const fs::path svg = folder / "shape.svg", theirs = folder / "rsvg.png", ours = folder / "ours.png";
    std::ofstream(svg) << SvgDocument(path.str());

    std::string out;
    if (!Have("xmllint"))
        GTEST_SKIP() << "xmllint is not installed (Debian package libxml2-utils)";
    EXPECT_EQ(Run("xmllint --noout '" + svg.string() + "'", out), 0) << out;
    if (!Have("rsvg-convert") || !Have("compare"))
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) or compare (imagemagick) is not installed";
    ASSERT_EQ(Run("rsvg-convert -b white -o '" + theirs.string() + "' '" + svg.string() + "'", out), 0) << out;

    CDibSurface surface;
    shapescenes::Draw(name, surface);
    ASSERT_TRUE(render::WriteSurfacePng(surface, ours));
    Run("compare -metric PSNR '" + theirs.string() + "' '" + ours.string() + "' null:", out);
    double psnr = 0;
    if (out.rfind("inf", 0) == 0)
        psnr = 1000;
    else
        psnr = std::stod(out);
    EXPECT_GE(psnr, 30.0) << name << ": " << out << " (" << folder << ")";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShapeSvgClient, testing::ValuesIn(shapescenes::Names()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (c == '-')
                                     c = '_';
                             return n;
                         });

}  // namespace
