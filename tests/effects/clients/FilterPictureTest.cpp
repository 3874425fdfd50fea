// Each bitmap filter kind on a movie clip: the exported movie read by the
// SWF parser and shown by Ruffle, next to the same clip without filters.
// Every kind is also drawn by `pellwick render`, at a key frame and at an
// in-between frame, which must show it where the player does; the kinds the
// player reads but does not draw are judged by what they must look like.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../support/RunProgram.h"
#include "ClientOutput.h"
#include "ExportFixture.h"
#include "PngRead.h"
#include "RuffleHarness.h"
#include "effects/FilterEffects.h"
#include "export/swf/SwfMovieExport.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace filter_pictures {

fs::path Output(const std::string& name) { return clients::ClientOutput("effects", "filters/" + name); }

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const rendertest::Picture& p, int x, int y)
{
    const std::uint32_t v = p.pixels[static_cast<std::size_t>(x + y * p.width)];
    return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
}

int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

long CountDiffering(const rendertest::Picture& a, const rendertest::Picture& b)
{
    long n = 0;
    for (std::size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i)
        n += a.pixels[i] != b.pixels[i];
    return n;
}

// The square's edges in a picture: the first and last columns and rows
// that are not white.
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

// The clip is a blue square on white. What a filter must show, in a picture
// with the filter (`f`) and one without (`p`), the square at `q` in both.
using Check = std::function<void(const rendertest::Picture& f, const rendertest::Picture& p, const Box& q)>;

struct Case {
    const char* name;
    std::function<CEffect*()> make;
    Check check;
    bool rendered;  // pellwick render draws it too
    // For the kinds the player reads but does not draw: the record as it
    // reports it decoded.
    const char* decoded = nullptr;
};

// Blurred edges: just outside the square something shows, just inside it
// is lighter than the solid fill.
void ShowsBlur(const rendertest::Picture& f, const rendertest::Picture& p, const Box& q)
{
    const int y = (q.top + q.bottom) / 2;
    EXPECT_LT(Distance(PixelAt(p, q.right + 4, y), {255, 255, 255}), 10);
    EXPECT_GT(Distance(PixelAt(f, q.right + 4, y), {255, 255, 255}), 30);
    EXPECT_GT(Distance(PixelAt(f, q.right - 3, y), PixelAt(p, q.right - 3, y)), 30);
}

// A dark shadow past the lower right corner, none past the upper left.
void ShowsShadow(const rendertest::Picture& f, const rendertest::Picture& p, const Box& q)
{
    const Rgb shadow = PixelAt(f, q.right + 5, q.bottom + 5), plain = PixelAt(p, q.right + 5, q.bottom + 5);
    EXPECT_LT(Distance(plain, {255, 255, 255}), 10);
    EXPECT_LT(shadow.r + shadow.g + shadow.b, 3 * 255 - 150);
    EXPECT_LT(Distance(PixelAt(f, q.left - 6, q.top - 6), {255, 255, 255}), 10);
}

// A red glow round every side, none of it blue.
void ShowsRedGlow(const rendertest::Picture& f, const rendertest::Picture& p, const Box& q)
{
    const int cx = (q.left + q.right) / 2, cy = (q.top + q.bottom) / 2;
    for (auto [x, y] : {std::pair{q.right + 3, cy}, {q.left - 3, cy}, {cx, q.bottom + 3}, {cx, q.top - 3}}) {
        const Rgb glow = PixelAt(f, x, y);
        EXPECT_LT(Distance(PixelAt(p, x, y), {255, 255, 255}), 10);
        EXPECT_GT(glow.r, 200) << x << "," << y;
        EXPECT_LT(glow.g, 235) << x << "," << y;
        EXPECT_NEAR(glow.g, glow.b, 12) << x << "," << y;
    }
}

int Brightness(Rgb c) { return c.r + c.g + c.b; }

// Lit from the upper left: inside the square its upper and left edges are
// lighter than the plain fill, its lower and right edges darker, its middle
// as it was.
void ShowsBevel(const rendertest::Picture& f, const rendertest::Picture& p, const Box& q)
{
    EXPECT_GT(CountDiffering(f, p), 200);
    const int cx = (q.left + q.right) / 2, cy = (q.top + q.bottom) / 2;
    for (auto [x, y] : {std::pair{q.left + 2, cy}, {cx, q.top + 2}})
        EXPECT_GT(Brightness(PixelAt(f, x, y)), Brightness(PixelAt(p, x, y)) + 60) << x << "," << y;
    for (auto [x, y] : {std::pair{q.right - 2, cy}, {cx, q.bottom - 2}})
        EXPECT_LT(Brightness(PixelAt(f, x, y)), Brightness(PixelAt(p, x, y)) - 60) << x << "," << y;
    EXPECT_LT(Distance(PixelAt(f, cx, cy), PixelAt(p, cx, cy)), 12);
}

void Differs(const rendertest::Picture& f, const rendertest::Picture& p, const Box&)
{
    EXPECT_GT(CountDiffering(f, p), 200);
}

// Colour inside the square changed, the white round it kept.
void RecoloursInside(const rendertest::Picture& f, const rendertest::Picture& p, const Box& q)
{
    const int cx = (q.left + q.right) / 2, cy = (q.top + q.bottom) / 2;
    EXPECT_GT(Distance(PixelAt(f, cx, cy), PixelAt(p, cx, cy)), 40);
    EXPECT_LT(Distance(PixelAt(f, q.left - 20, q.top - 20), {255, 255, 255}), 10);
}

class FilterPictures : public ExportFixture {
protected:
    void SetUp() override
    {
        if (std::string missing = clients::MissingClients(); !missing.empty())
            PELLWICK_CLIENT_MISSING("SWF clients unavailable: " << missing);
    }

    // The clip at its place, with the effect (none for null); saved and
    // exported under `tag`.
    void Build(const std::string& tag, CEffect* filter)
    {
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
        m_Doc.m_SwfVersion = 8;
        CShapeSprite* clip = AddClip(Main(), "clip", {0});
        NSidedShape* square = Definition(*clip->GetMovie(), "square");
        auto* record = new NSidedByFrame(square, 0xCC6633, 0, 0, 1);
        for (auto [x, y] : {std::pair{-50.0f, -50.0f}, {50.0f, -50.0f}, {50.0f, 50.0f}, {-50.0f, 50.0f}})
            record->AddLineVertex(x, y, 0);
        clip->GetMovie()->GetKeyFrame(0)->AddShape(record);
        // Standing still over two key frames, three in-between frames apart.
        m_Doc.AppendNewKeyFrame();
        m_Doc.GetKeyFrame(0)->SetTweensRaw(3);
        Place<CSpriteByFrame>(clip, 0, 200, 200);
        Place<CSpriteByFrame>(clip, 1, 200, 200);
        if (filter)
            clip->AddFilterEffectV8(filter);
        ASSERT_EQ(m_Doc.OnSaveDocument(Output(tag + ".zev")), 1) << m_Messages.LastText();
        SwfExportResult result = ExportSwfMovie(m_Doc, Output(tag + ".swf").string(), {});
        ASSERT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();
    }

    // Key frame 1, and the in-between frame 3 under "-between".
    static void Render(const std::string& tag)
    {
        RenderFrame(tag, 1, "-render.png");
        RenderFrame(tag, 3, "-between.png");
    }
    // With `movie`, as the player shows it: no marks of the stage.
    static void RenderFrame(const std::string& tag, int frame, const std::string& suffix, bool movie = false)
    {
        std::vector<std::string> args = {"render", Output(tag + ".zev").string(), "--frame", std::to_string(frame),
                                         "-o", Output(tag + suffix).string()};
        if (movie)
            args.push_back("--movie");
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, args, {{"PELLWICK_HOME", PELLWICK_BUILD_DIR "/resources"}});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
};

TEST_F(FilterPictures, EachKindShowsInThePlayerAsItSays)
{
    const Case cases[] = {
        {"blur", [] { auto* e = new CBlurFilter; e->m_nBlurX = e->m_nBlurY = 16; e->m_nQuality = 2; return e; },
         ShowsBlur, true},
        {"drop-shadow", [] {
             auto* e = new CDropShadowFilter;
             e->m_nDistance = 10, e->m_nAlpha = 255, e->m_nBlurX = e->m_nBlurY = 4;
             return e;
         }, ShowsShadow, true},
        {"glow", [] {
             auto* e = new CGlowFilter;
             e->m_nAlpha = 255, e->m_nStrength = 300, e->m_nBlurX = e->m_nBlurY = 16;
             return e;
         }, ShowsRedGlow, true},
        {"bevel", [] { auto* e = new CBevelFilter; e->m_nBlurX = e->m_nBlurY = 10; return e; }, ShowsBevel, true},
        {"gradient-glow", [] {
             auto* e = new CGradientGlowFilter;
             e->BuildParameters();
             e->m_nStrength = 300;
             return e;
         }, Differs, true,
         "GradientGlowFilter(GradientFilter { colors: [GradientRecord { ratio: 0, color: Color(0xffffff00) }, "
         "GradientRecord { ratio: 255, color: Color(0x000000ff) }], blur_x: 5.0, blur_y: 5.0"},
        {"adjust-color", [] { auto* e = new CAdjustColorFilter; e->m_nHue = 120; return e; }, RecoloursInside, true},
        {"gradient-bevel", [] {
             auto* e = new CGradientBevelFilter;
             e->BuildParameters();
             e->m_nBlurX = e->m_nBlurY = 10;
             return e;
         }, ShowsBevel, true,
         "GradientBevelFilter(GradientFilter { colors: [GradientRecord { ratio: 0, color: Color(0xffffffff) }, "
         "GradientRecord { ratio: 128, color: Color(0xff000000) }, GradientRecord { ratio: 255, color: "
         "Color(0x000000ff) }], blur_x: 10.0, blur_y: 10.0"},
        {"convolution", [] {
             auto* e = new CConvolutionFilter;
             e->m_fKernel = {0, 0, 0, 0, 0, 0, 0, 0, 0};
             e->m_nBias = 128;
             return e;
         }, RecoloursInside, true,
         "ConvolutionFilter(ConvolutionFilter { num_matrix_rows: 3, num_matrix_cols: 3, matrix: [0.0, 0.0, 0.0, "
         "0.0, 0.0, 0.0, 0.0, 0.0, 0.0], divisor: 1.0, bias: 128.0, default_color: Color(0x00000000), flags: "
         "ConvolutionFilterFlags(PRESERVE_ALPHA) }"},
    };
    Build("plain", nullptr);
    Render("plain");
    std::vector<clients::BatchMovie> batch(1);
    batch[0].swf = Output("plain.swf");
    batch[0].options.screenshot = Output("plain-ruffle.png");
    // The canvas renderer draws no bitmap filters.
    batch[0].options.renderer = "wgpu-webgl";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.name, c.make());
        // The parser reads one filter of the kind's id on the placement.
        const clients::ParseResult parsed = clients::ParseSwf(Output(std::string(c.name) + ".swf"));
        ASSERT_TRUE(parsed.ok) << parsed.error;
        int placedWithFilter = 0;
        for (const auto& tag : parsed.movie["tags"])
            if (tag.value("type", "") == "PlaceObject" && tag.contains("filters") && tag["filters"].size() == 1)
                ++placedWithFilter;
        EXPECT_EQ(placedWithFilter, 1) << parsed.movie.dump().substr(0, 2000);
        if (c.rendered)
            Render(c.name);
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
    rendertest::Picture plain, plainRender;
    ASSERT_TRUE(rendertest::ReadPng(results[0].screenshot.string(), plain, error)) << error;
    ASSERT_TRUE(rendertest::ReadPng(Output("plain-render.png").string(), plainRender, error)) << error;
    rendertest::Picture plainBetween;
    ASSERT_TRUE(rendertest::ReadPng(Output("plain-between.png").string(), plainBetween, error)) << error;
    const Box square = SquareOf(plain), renderedSquare = SquareOf(plainRender);
    EXPECT_EQ(SquareOf(plainBetween).left, renderedSquare.left);
    ASSERT_GT(square.right - square.left, 50);
    ASSERT_GT(renderedSquare.right - renderedSquare.left, 50);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const clients::RuffleResult& r = results[i + 1];
        ASSERT_TRUE(r.ok) << r.report;
        rendertest::Picture filtered;
        ASSERT_TRUE(rendertest::ReadPng(r.screenshot.string(), filtered, error)) << error;
        ASSERT_EQ(filtered.width, plain.width);
        if (cases[i].decoded) {
            // The player reads the record and says it does not draw it.
            bool read = false;
            for (const std::string& line : r.warnings)
                read = read || line.find(std::string("Unsupported filter ") + cases[i].decoded) != std::string::npos;
            EXPECT_TRUE(read) << r.report;
        } else {
            cases[i].check(filtered, plain, square);
        }
        if (cases[i].rendered) {
            SCOPED_TRACE("pellwick render");
            rendertest::Picture rendered;
            ASSERT_TRUE(rendertest::ReadPng(Output(std::string(cases[i].name) + "-render.png").string(), rendered,
                                            error)) << error;
            cases[i].check(rendered, plainRender, renderedSquare);
            SCOPED_TRACE("an in-between frame");
            ASSERT_TRUE(rendertest::ReadPng(Output(std::string(cases[i].name) + "-between.png").string(), rendered,
                                            error)) << error;
            cases[i].check(rendered, plainBetween, renderedSquare);
        }
    }
}

// The edge kinds by their area and knockout, as `pellwick render` draws
// them: what shows inside the square's edges, outside them and in its
// middle. The bevels are lit from the upper left in green and shaded in
// black (the gradient bevel in white and black); the gradient glows fade
// from clear to black and stand on the square, not beside it.
TEST_F(FilterPictures, EdgeKindsCoverTheirAreaAndKnockOutTheObject)
{
    enum Look { Plain, Lit, Light, Shaded, Dark, White };
    struct EdgeCase {
        const char* name;
        std::function<CEffect*()> make;
        // Inside and outside the upper left edge, inside and outside the
        // lower right edge, the middle.
        Look inLit, outLit, inShaded, outShaded, middle;
    };
    auto bevel = [](int type, bool knockout) {
        return [=]() -> CEffect* {
            auto* e = new CBevelFilter;
            e->m_crHighlight = 0x00FF00, e->m_crShadow = 0x000000;
            e->m_nBlurX = e->m_nBlurY = 6, e->m_nDistance = 4, e->m_nStrength = 200;
            e->m_nType = type, e->m_bKnockout = knockout;
            return e;
        };
    };
    auto glow = [](int type, bool knockout) {
        return [=]() -> CEffect* {
            auto* e = new CGradientGlowFilter;
            e->BuildParameters();
            e->m_nDistance = 0, e->m_nBlurX = e->m_nBlurY = 10, e->m_nStrength = 300;
            e->m_nType = type, e->m_bKnockout = knockout;
            return e;
        };
    };
    const EdgeCase cases[] = {
        {"bevel-inner", bevel(0, false), Lit, White, Shaded, White, Plain},
        {"bevel-outer", bevel(1, false), Plain, Lit, Plain, Shaded, Plain},
        {"bevel-full", bevel(2, false), Lit, Lit, Shaded, Shaded, Plain},
        {"bevel-inner-knockout", bevel(0, true), Lit, White, Shaded, White, White},
        {"bevel-outer-knockout", bevel(1, true), White, Lit, White, Shaded, White},
        {"gradient-glow-outer", glow(1, false), Plain, Dark, Plain, Dark, Plain},
        {"gradient-glow-inner-knockout", glow(0, true), Dark, White, Dark, White, White},
        {"gradient-glow-full", glow(2, false), Dark, Dark, Dark, Dark, Dark},
        {"gradient-bevel-inner", [] {
             auto* e = new CGradientBevelFilter;
             e->BuildParameters();
             e->m_nBlurX = e->m_nBlurY = 6, e->m_nDistance = 4, e->m_nStrength = 200, e->m_nType = 0;
             return e;
         }, Light, White, Dark, White, Plain},
    };
    Build("edge-plain", nullptr);
    RenderFrame("edge-plain", 1, "-render.png");
    std::string error;
    rendertest::Picture plain;
    ASSERT_TRUE(rendertest::ReadPng(Output("edge-plain-render.png").string(), plain, error)) << error;
    const Box q = SquareOf(plain);
    ASSERT_GT(q.right - q.left, 50);
    const int cx = (q.left + q.right) / 2, cy = (q.top + q.bottom) / 2;
    const Rgb fill = PixelAt(plain, cx, cy);
    auto is = [&](Look look, Rgb c, Rgb before) {
        switch (look) {
        case Plain: return Distance(c, before) < 24;
        case Lit: return c.g > 140 && c.g > c.r + 60 && c.g > c.b + 40;
        case Shaded: return Brightness(c) < Brightness(fill) - 90 && c.g < 100;
        case Dark: return Brightness(c) < Brightness(before) - 90;
        case White: return Distance(c, {255, 255, 255}) < 24;
        case Light: return Brightness(c) > Brightness(before) + 90;
        }
        return false;
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.name, c.make());
        RenderFrame(c.name, 1, "-render.png");
        rendertest::Picture f;
        ASSERT_TRUE(rendertest::ReadPng(Output(std::string(c.name) + "-render.png").string(), f, error)) << error;
        const struct {
            const char* where;
            Look look;
            std::vector<std::pair<int, int>> points;
        } checks[] = {
            {"inside the lit edges", c.inLit, {{q.left + 2, cy}, {cx, q.top + 2}}},
            {"outside the lit edges", c.outLit, {{q.left - 3, cy}, {cx, q.top - 3}}},
            {"inside the shaded edges", c.inShaded, {{q.right - 2, cy}, {cx, q.bottom - 2}}},
            {"outside the shaded edges", c.outShaded, {{q.right + 3, cy}, {cx, q.bottom + 3}}},
            {"in the middle", c.middle, {{cx, cy}}},
        };
        for (const auto& check : checks)
            for (auto [x, y] : check.points) {
                const Rgb got = PixelAt(f, x, y), before = PixelAt(plain, x, y);
                EXPECT_TRUE(is(check.look, got, before))
                    << check.where << " at " << x << "," << y << ": " << got.r << "," << got.g << "," << got.b
                    << " (plain " << before.r << "," << before.g << "," << before.b << ")";
            }
        // Nothing beyond the filter's reach.
        EXPECT_LT(Distance(PixelAt(f, q.left - 40, q.top - 40), {255, 255, 255}), 10);
    }
}

// The stage marks a clip with effects by a dotted frame; a filter works on
// the clip alone, so the stage's picture differs from the player's only on
// that frame, drawn as it is without filters: no shadow or glow of it.
TEST_F(FilterPictures, TheStagesMarksAreNotFiltered)
{
    const struct {
        const char* name;
        std::function<CEffect*()> make;
    } cases[] = {
        {"marks-shadow", [] {
             auto* e = new CDropShadowFilter;
             e->m_nDistance = 8, e->m_nAlpha = 255, e->m_nBlurX = e->m_nBlurY = 0;
             return static_cast<CEffect*>(e);
         }},
        {"marks-bevel", [] {
             auto* e = new CBevelFilter;
             e->m_nType = 2;
             return static_cast<CEffect*>(e);
         }},
    };
    std::string error;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.name, c.make());
        RenderFrame(c.name, 1, "-stage.png");
        RenderFrame(c.name, 1, "-movie.png", true);
        rendertest::Picture stage, movie;
        ASSERT_TRUE(rendertest::ReadPng(Output(std::string(c.name) + "-stage.png").string(), stage, error)) << error;
        ASSERT_TRUE(rendertest::ReadPng(Output(std::string(c.name) + "-movie.png").string(), movie, error)) << error;
        ASSERT_EQ(stage.pixels.size(), movie.pixels.size());
        // The pixels that differ, and their box: all of them lie on its
        // edges.
        std::vector<std::pair<int, int>> differing;
        Box box{stage.width, stage.height, -1, -1};
        for (int y = 0; y < stage.height; ++y)
            for (int x = 0; x < stage.width; ++x)
                if (stage.pixels[static_cast<std::size_t>(x + y * stage.width)] !=
                    movie.pixels[static_cast<std::size_t>(x + y * stage.width)]) {
                    differing.emplace_back(x, y);
                    box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
                }
        ASSERT_GT(differing.size(), 40u) << "the clip's frame is marked";
        int inside = 0;
        for (auto [x, y] : differing)
            inside += x > box.left + 1 && x < box.right - 1 && y > box.top + 1 && y < box.bottom - 1;
        EXPECT_EQ(inside, 0) << "pixels off the frame's edges differ from the player's picture";
    }
}

}  // namespace filter_pictures
