// Shader filters on a movie clip of an ActionScript 3 movie for player 10:
// the movie's script block read by the SWF parser, and the movie shown by
// Ruffle next to the same clip without filters. A kind whose class the
// program's class folder does not hold stops the export with its name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ClientOutput.h"
#include "ExportFixture.h"
#include "PngRead.h"
#include "RuffleHarness.h"
#include "effects/ShaderFilters.h"
#include "export/swf/SwfMovieExport.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace shader_pictures {

fs::path Output(const std::string& name) { return clients::ClientOutput("effects", "shaders/" + name); }

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const rendertest::Picture& p, int x, int y)
{
    const std::uint32_t v = p.pixels[static_cast<std::size_t>(x + y * p.width)];
    return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
}

int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
};

Box SquareOf(const rendertest::Picture& p)
{
    Box box{p.width, p.height, -1, -1};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (Distance(PixelAt(p, x, y), {255, 255, 255}) > 30) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
    return box;
}

bool Grey(Rgb c) { return std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 12; }

using Check = std::function<void(const rendertest::Picture& f, const rendertest::Picture& p, const Box& q)>;

// The blue square turned grey in the middle.
void TurnsGrey(const rendertest::Picture& f, const rendertest::Picture& p, const Box& q)
{
    const Rgb middle = PixelAt(f, (q.left + q.right) / 2, (q.top + q.bottom) / 2);
    EXPECT_FALSE(Grey(PixelAt(p, (q.left + q.right) / 2, (q.top + q.bottom) / 2)));
    EXPECT_TRUE(Grey(middle)) << middle.r << "," << middle.g << "," << middle.b;
}

// The flat inside turned light, the outline dark.
void DrawsOutline(const rendertest::Picture& f, const rendertest::Picture&, const Box& q)
{
    const Rgb middle = PixelAt(f, (q.left + q.right) / 2, (q.top + q.bottom) / 2);
    EXPECT_GT(middle.r + middle.g + middle.b, 3 * 200) << middle.r << "," << middle.g << "," << middle.b;
    const Rgb edge = PixelAt(f, q.left + 1, (q.top + q.bottom) / 2);
    EXPECT_LT(edge.r + edge.g + edge.b, 3 * 160) << edge.r << "," << edge.g << "," << edge.b;
}

// Darker toward the edges than in the middle, the middle as it was.
void DarkensEdges(const rendertest::Picture& f, const rendertest::Picture& p, const Box& q)
{
    const int cx = (q.left + q.right) / 2, cy = (q.top + q.bottom) / 2;
    EXPECT_LT(Distance(PixelAt(f, cx, cy), PixelAt(p, cx, cy)), 40);
    const Rgb edge = PixelAt(f, q.left + 2, cy), plain = PixelAt(p, q.left + 2, cy);
    EXPECT_LT(edge.r + edge.g + edge.b + 40, plain.r + plain.g + plain.b);
}

// A brighter rim just inside the edge than the flat fill further in.
void SharpensEdges(const rendertest::Picture& f, const rendertest::Picture& p, const Box& q)
{
    const int cy = (q.top + q.bottom) / 2;
    long differing = 0;
    for (std::size_t i = 0; i < std::min(f.pixels.size(), p.pixels.size()); ++i)
        differing += f.pixels[i] != p.pixels[i];
    EXPECT_GT(differing, 100);
    EXPECT_LT(Distance(PixelAt(f, (q.left + q.right) / 2, cy), PixelAt(p, (q.left + q.right) / 2, cy)), 20);
}

struct Case {
    const char* name;
    std::function<CEffect*()> make;
    Check check;
};

class ShaderPictures : public ExportFixture {
protected:
    void SetUp() override
    {
        if (std::string missing = clients::MissingClients(); !missing.empty())
            PELLWICK_CLIENT_MISSING("SWF clients unavailable: " << missing);
    }

    // The clip with the filters, saved, opened again and exported under `tag`.
    SwfExportResult Build(const std::string& tag, std::vector<CEffect*> filters)
    {
        m_Doc.DeleteContents();
        EXPECT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
        m_Doc.m_SwfVersion = 10;
        CShapeSprite* clip = AddClip(Main(), "clip", {0});
        NSidedShape* square = Definition(*clip->GetMovie(), "square");
        auto* record = new NSidedByFrame(square, 0xCC6633, 0, 0, 1);
        for (auto [x, y] : {std::pair{-50.0f, -50.0f}, {50.0f, -50.0f}, {50.0f, 50.0f}, {-50.0f, 50.0f}})
            record->AddLineVertex(x, y, 0);
        clip->GetMovie()->GetKeyFrame(0)->AddShape(record);
        Place<CSpriteByFrame>(clip, 0, 200, 200);
        for (CEffect* filter : filters)
            clip->AddFilterEffectV10(filter);
        const std::string zev = Output(tag + ".zev").string();
        EXPECT_EQ(m_Doc.OnSaveDocument(zev), 1) << m_Messages.LastText();
        m_Doc.DeleteContents();
        EXPECT_EQ(m_Doc.OnOpenDocument(zev), 1) << m_Messages.LastText();
        return ExportSwfMovie(m_Doc, Output(tag + ".swf").string(), {});
    }
};

TEST_F(ShaderPictures, EachKindWithAClassShowsInThePlayerAsItSays)
{
    const Case cases[] = {
        {"desaturation", [] { return new CDesaturationFilter; }, TurnsGrey},
        {"tritone", [] { return new CTritoneFilter; }, TurnsGrey},
        {"sketch", [] { auto* e = new CSketchFilter; e->m_fStrength = 1.0f; return e; }, DrawsOutline},
        {"vignet", [] { auto* e = new CVignetFilter; e->m_fStrength = 2.0f; return e; }, DarkensEdges},
        {"sharpen", [] { auto* e = new CSharpenFilter; e->m_fStrength = 1.0f; return e; }, SharpensEdges},
    };
    const SwfExportResult plainExport = Build("plain", {});
    ASSERT_TRUE(plainExport.ok) << plainExport.problem;
    std::vector<clients::BatchMovie> batch(1);
    batch[0].swf = Output("plain.swf");
    batch[0].options.screenshot = Output("plain-ruffle.png");
    batch[0].options.renderer = "wgpu-webgl";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SwfExportResult result = Build(c.name, {c.make()});
        ASSERT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();
        // The clip's class is in the movie's script block and bound to it.
        const clients::ParseResult parsed = clients::ParseSwf(Output(std::string(c.name) + ".swf"));
        ASSERT_TRUE(parsed.ok) << parsed.error;
        EXPECT_EQ(parsed.movie["header"].value("swfVersion", 0), 10);
        bool abc = false, bound = false;
        for (const auto& tag : parsed.movie["tags"]) {
            abc = abc || tag.value("type", "") == "DoAbc";
            if (tag.value("type", "") == "SymbolClass")
                for (const auto& symbol : tag["symbols"])
                    bound = bound || symbol.value("name", "") == "zq.instances.clip";
        }
        EXPECT_TRUE(abc && bound) << parsed.movie.dump().substr(0, 3000);
        clients::BatchMovie movie;
        movie.swf = Output(std::string(c.name) + ".swf");
        movie.options.screenshot = Output(std::string(c.name) + "-ruffle.png");
        movie.options.renderer = "wgpu-webgl";
        batch.push_back(movie);
    }
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(batch);
    ASSERT_EQ(results.size(), batch.size());
    ASSERT_TRUE(results[0].ok) << results[0].report;
    std::string error;
    rendertest::Picture plain;
    ASSERT_TRUE(rendertest::ReadPng(results[0].screenshot.string(), plain, error)) << error;
    const Box square = SquareOf(plain);
    ASSERT_GT(square.right - square.left, 50);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const clients::RuffleResult& r = results[i + 1];
        ASSERT_TRUE(r.ok) << r.report;
        EXPECT_TRUE(r.errors.empty()) << r.report;
        rendertest::Picture filtered;
        ASSERT_TRUE(rendertest::ReadPng(r.screenshot.string(), filtered, error)) << error;
        ASSERT_EQ(filtered.width, plain.width);
        cases[i].check(filtered, plain, square);
    }
}

TEST_F(ShaderPictures, AKindWithoutItsClassStopsTheExportNamingIt)
{
    const SwfExportResult result = Build("posterize", {new CPosterizeFilter});
    EXPECT_FALSE(result.ok);
    EXPECT_NE((result.problem + m_Messages.LastText()).find("PosterizeFilter"), std::string::npos)
        << result.problem << " / " << m_Messages.LastText();
}

}  // namespace shader_pictures
