// The SVG path of a vector shape, checked by programs nobody here wrote:
// xmllint for the markup, rsvg-convert to render it, ImageMagick to compare
// that picture with the shape's own drawing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CommandSupport.h"
#include "ShapeScenes.h"
#include "model/MainFrameState.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "render/surface/SurfacePng.h"

namespace fs = std::filesystem;

namespace {

// The scan converter takes one sample per pixel row, so a horizontal edge on
// a row boundary is half a row off an area renderer's (the picture is moved
// down half a pixel to centre that error): the hole scene's three such edges
// hold it near 28.5 dB, where the curve scene clears 30.
double MinimumPsnr(const std::string& scene)
{
    return scene == "shape-hole" ? 28.0 : 30.0;
}

// The document around the shape's path. The scan converter samples each
// pixel row on its top edge where an SVG renderer integrates the whole
// pixel: moving the picture down half a pixel lines the rows up.
std::string SvgDocument(const std::string& path)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"120\">\n"
           "<rect width=\"120\" height=\"120\" fill=\"#ffffff\"/>\n<g transform=\"translate(0,0.5)\">\n" +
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
    // The fill is compared; borders are stroked by another renderer.
    shape.record->m_BorderThickness = 0;
    std::ostringstream path;
    ASSERT_EQ(shape.record->WriteSvg(path, 1, 0, 0), 1);

    const fs::path folder = platform::TempFolder() / ("pellwick-svg-" + name);
    fs::create_directories(folder);
    const fs::path svg = folder / "shape.svg", theirs = folder / "rsvg.png", ours = folder / "ours.png";
    std::ofstream(svg) << SvgDocument(path.str());

    std::string out;
    if (!Have("xmllint"))
        GTEST_SKIP() << "xmllint is not installed (Debian package libxml2-utils)";
    EXPECT_EQ(RunCommand("xmllint --noout '" + svg.string() + "'", out), 0) << out;
    if (!Have("rsvg-convert") || !Have("compare"))
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) or compare (imagemagick) is not installed";
    ASSERT_EQ(RunCommand("rsvg-convert -b white -o '" + theirs.string() + "' '" + svg.string() + "'", out), 0) << out;

    CDibSurface surface;
    surface.Create(120, 120);
    surface.Clear(255, 255, 255);
    ShapeDrawRequest request;
    request.surface = &surface;
    shape.record->Draw(request);
    ASSERT_TRUE(render::WriteSurfacePng(surface, ours));
    RunCommand("compare -metric PSNR '" + theirs.string() + "' '" + ours.string() + "' null:", out);
    const double psnr = ParsePsnr(out);
    EXPECT_GE(psnr, MinimumPsnr(name)) << name << ": " << out << " (" << folder << ")";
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
