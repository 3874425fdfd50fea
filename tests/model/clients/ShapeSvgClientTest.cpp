// The SVG path of a vector shape, checked by programs nobody here wrote:
// xmllint for the markup, rsvg-convert to render it, ImageMagick to compare
// that picture with the shape's own drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CommandSupport.h"
#include "ShapeScenes.h"
#include "model/MainFrameState.h"
#include "model/font/ShapeFont.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "render/surface/SurfacePng.h"
#include "../../support/ClientMissing.h"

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

// One SVG document checked by the clients: xmllint for the markup, then
// rsvg-convert renders it. `skip` names a missing client.
struct SvgRun {
    fs::path folder;
    fs::path rendered;
    std::string skip;
};

SvgRun ValidateAndRender(const std::string& name, const std::string& elements)
{
    SvgRun run;
    run.folder = platform::TempFolder() / ("pellwick-svg-" + name);
    fs::create_directories(run.folder);
    const fs::path svg = run.folder / "picture.svg";
    run.rendered = run.folder / "rsvg.png";
    std::ofstream(svg) << SvgDocument(elements);
    std::string out;
    if (!Have("xmllint")) {
        run.skip = "xmllint is not installed (Debian package libxml2-utils)";
        return run;
    }
    EXPECT_EQ(RunCommand("xmllint --noout '" + svg.string() + "'", out), 0) << out << elements;
    if (!Have("rsvg-convert")) {
        run.skip = "rsvg-convert is not installed (Debian package librsvg2-bin)";
        return run;
    }
    EXPECT_EQ(RunCommand("rsvg-convert -b white -o '" + run.rendered.string() + "' '" + svg.string() + "'", out), 0)
        << out;
    return run;
}

// How close the stage's own drawing comes to the rendered SVG, in dB.
template <typename DrawOnStage>
double StagePsnr(const SvgRun& run, DrawOnStage draw)
{
    CDibSurface surface;
    surface.Create(120, 120);
    surface.Clear(255, 255, 255);
    ShapeDrawRequest request;
    request.surface = &surface;
    draw(request);
    const fs::path ours = run.folder / "ours.png";
    EXPECT_TRUE(render::WriteSurfacePng(surface, ours));
    std::string out;
    RunCommand("compare -metric PSNR '" + run.rendered.string() + "' '" + ours.string() + "' null:", out);
    return ParsePsnr(out);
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
    const SvgRun run = ValidateAndRender(name, path.str());
    if (!run.skip.empty())
        PELLWICK_CLIENT_MISSING(run.skip);
    if (!Have("compare"))
        PELLWICK_CLIENT_MISSING("compare is not installed (Debian package imagemagick)");
    EXPECT_GE(StagePsnr(run, [&](ShapeDrawRequest& request) { shape.record->Draw(request); }), MinimumPsnr(name))
        << run.folder;
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShapeSvgClient, testing::ValuesIn(shapescenes::Names()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (c == '-')
                                     c = '_';
                             return n;
                         });


// A symbol turns, scales and shears its drawing; the SVG group must place
// it where the stage draws it.
TEST(SymbolSvgClient, TransformedSymbolRendersLikeTheStage)
{
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    shapescenes::Shape scene(1);
    shapescenes::Build("shape-curve", scene);
    NSidedByFrame* outline = scene.record.release();
    outline->m_BorderThickness = 0;
    CGlyphHolder holder;
    holder.SetCurrentShape(outline);
    CShapeNonText symbol("Turned", &holder);
    symbol.m_Visible = 1;
    CNonTextByFrame state;
    state.SetShape(&symbol);
    state.m_X = 10;
    state.m_Y = 15;
    state.m_BodyColor = outline->m_BodyColor;
    state.m_fSx = 0.7f;
    state.m_fSin = 0.2f;
    state.m_fCos = -0.1f;
    state.m_fSy = 0.8f;
    std::ostringstream svgText;
    ASSERT_EQ(state.WriteSvg(svgText, 1, 0, 0), 1);

    const SvgRun run = ValidateAndRender("symbol", svgText.str());
    if (!run.skip.empty() || !Have("compare")) {
        state.SetShape(nullptr);
        PELLWICK_CLIENT_MISSING((run.skip.empty() ? "compare is not installed (Debian package imagemagick)" : run.skip));
    }
    EXPECT_GE(StagePsnr(run, [&](ShapeDrawRequest& request) { state.Draw(request); }), 28.0) << run.folder;
    state.SetShape(nullptr);
}


// A text's SVG elements, checked as markup and rendered.
TEST(TextSvgClient, EscapedTextIsWellFormedAndRenders)
{
    CScopedMainFrameState main;
    CZevMovie movie;
    auto* font = new CShapeFont("DejaVu Sans", 400, 1, 0, 0);
    movie.AddShapeFont(font);
    auto* text = new CShapeText("a<b", "a<b & \"c\"\r\nline two", font, 20, 0);
    movie.AddShapeParent(text);
    CTextByFrame record;
    record.SetShape(text);
    record.m_X = 10;
    record.m_Y = 40;
    record.m_BodyColor = 0x0000FF;
    record.m_fSin = 0.2f;
    std::ostringstream svgText;
    ASSERT_EQ(record.WriteSvg(svgText, 1, 0, 0), 1);
    record.SetShape(nullptr);
    movie.DeleteContents();

    const SvgRun run = ValidateAndRender("text", svgText.str());
    if (!run.skip.empty())
        PELLWICK_CLIENT_MISSING(run.skip);
    EXPECT_GT(fs::file_size(run.rendered), 0u);
}

// A group inside a group: every child's element in one document, which a
// validator accepts and a renderer draws.
TEST(GroupSvgClient, NestedGroupIsOneValidPicture)
{
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    shapescenes::Shape curve(1), hole(1), square(1);
    shapescenes::Build("shape-curve", curve);
    shapescenes::Build("shape-hole", hole);
    shapescenes::Build("shape-hole", square);
    square.record->m_X = 30;
    CShapeGroupParent outerDefinition("G1"), innerDefinition("G2");
    auto* inner = new CShapeGroup(&innerDefinition);
    inner->AddChild(hole.record.release());
    inner->AddChild(square.record.release());
    CShapeGroup outer(&outerDefinition);
    outer.AddChild(curve.record.release());
    outer.AddChild(inner);
    std::ostringstream elements;
    ASSERT_EQ(outer.WriteSvg(elements, 1, 0, 0), 1);
    // One element per drawn shape, none for the groups themselves.
    size_t paths = 0;
    for (size_t at = elements.str().find("<path"); at != std::string::npos; at = elements.str().find("<path", at + 1))
        ++paths;
    EXPECT_EQ(paths, 3u);

    const SvgRun run = ValidateAndRender("group", elements.str());
    if (!run.skip.empty())
        PELLWICK_CLIENT_MISSING(run.skip);
    EXPECT_GT(fs::file_size(run.rendered), 0u);
}

}  // namespace
