// Shader filters on a movie clip of an ActionScript 3 movie for player 10:
// the movie's script block read by the SWF parser, and Ruffle making the
// clip's instance with its filters, in order, from stand-in filter classes
// that tell their arguments. Each kind with the program's own filter class,
// exported by the program, shows in Ruffle as its name says. A kind whose
// class the class folders do not hold, or whose class does not compile,
// stops the export with its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "../../support/RunProgram.h"
#include "ClientOutput.h"
#include "ExportFixture.h"
#include "PngRead.h"
#include "RuffleHarness.h"
#include "effects/LibrarySets.h"
#include "effects/ShaderFilters.h"
#include "model/effect/EffectFactory.h"
#include "export/swf/SwfMovieExport.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/StoredFolder.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace shader_pictures {

fs::path Output(const std::string& name) { return clients::ClientOutput("effects", "shaders/" + name); }

class ShaderPictures : public ExportFixture {
protected:
    void SetUp() override
    {
        if (std::string missing = clients::MissingClients(); !missing.empty())
            PELLWICK_CLIENT_MISSING("SWF clients unavailable: " << missing);
        // The reopened document builds the kinds, as the program does.
        effects::RegisterEffectKinds();
    }
    void TearDown() override { SetEffectMaker(nullptr); }
    std::string m_ClassFolder = PELLWICK_BUILD_DIR "/resources/Bin/AS3/Classes";

    // The clip with the filters, saved, opened again and exported under `tag`.
    SwfExportResult Build(const std::string& tag, std::vector<CEffect*> filters,
                          const std::function<void()>& alsoPlace = {})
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
        if (alsoPlace)
            alsoPlace();
        const std::string zev = Output(tag + ".zev").string();
        EXPECT_EQ(m_Doc.OnSaveDocument(zev), 1) << m_Messages.LastText();
        m_Doc.DeleteContents();
        EXPECT_EQ(m_Doc.OnOpenDocument(zev), 1) << m_Messages.LastText();
        SwfExportOptions options;
        options.classSearch.m_BuiltInClassPath = platform::StoredFolderOf(fs::path(m_ClassFolder));
        if (!options.classSearch.m_BuiltInClassPath.empty() && options.classSearch.m_BuiltInClassPath.back() == '\\')
            options.classSearch.m_BuiltInClassPath.pop_back();
        return ExportSwfMovie(m_Doc, Output(tag + ".swf").string(), options);
    }
};

TEST_F(ShaderPictures, TheClipsInstanceIsMadeWithItsFiltersInOrder)
{
    m_ClassFolder = PELLWICK_SOURCE_DIR "/tests/data/shader-classes";
    auto* key = new CKeyFilter;
    key->m_clrKey = 255;
    key->m_bPreBlur = 0;
    key->m_bInvertMask = 1;
    auto* vignet = new CVignetFilter;
    vignet->m_fStrength = 1.5f;
    // An animated GIF's clip has the picture's size before it has loaded it.
    auto placeGif = [this] {
        auto* gif = new CShapeGifSprite("gif", Output("moving.gif").string(), CRect{0, 0, 101, 60});
        gif->InitMovie(m_Doc);
        gif->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
        Main().AddShapeParent(gif);
        Place<CGifSpriteByFrame>(gif, 0, 400, 200);
        auto* sized = new CVignetFilter;
        sized->m_fStrength = 2.0f;
        gif->AddFilterEffectV10(sized);
    };
    const SwfExportResult sized = Build("gif-vignet", {}, placeGif);
    ASSERT_TRUE(sized.ok) << sized.problem << " " << m_Messages.LastText();
    // A text field is given its filters by the main timeline, with the
    // pushes a clip's class gives. A second filter of one kind is made
    // again, from the one class.
    auto* again = new CVignetFilter;
    again->m_fStrength = 2.5f;
    auto placeField = [this] {
        auto* field = new CTextField("caption");
        field->m_Visible = 1;
        Main().AddShapeParent(field);
        auto* record = new CTextFieldByFrame;
        record->SetShape(field);
        record->m_X = 300, record->m_Y = 300;
        record->SetBoxWidth(120), record->SetBoxHeight(30);
        Main().GetKeyFrame(0)->AddShape(record);
        auto* fieldKey = new CKeyFilter;
        fieldKey->m_fLumaTolerance = 0.7f;
        field->AddFilterEffectV10(fieldKey);
    };
    const SwfExportResult field = Build("field-key", {}, placeField);
    ASSERT_TRUE(field.ok) << field.problem << " " << m_Messages.LastText();
    const SwfExportResult result = Build("key-vignet", {key, vignet, again});
    ASSERT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();
    const clients::ParseResult parsed = clients::ParseSwf(Output("key-vignet.swf"));
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.movie["header"].value("swfVersion", 0), 10);
    bool bound = false;
    for (const auto& tag : parsed.movie["tags"])
        if (tag.value("type", "") == "SymbolClass")
            for (const auto& symbol : tag["symbols"])
                bound = bound || symbol.value("name", "") == "zq.instances.clip";
    EXPECT_TRUE(bound) << parsed.movie.dump().substr(0, 3000);
    std::vector<clients::BatchMovie> batch(2);
    // The stand-in shader filter without a shader stops the player: its
    // movie comes last.
    batch[0].swf = Output("gif-vignet.swf");
    batch[1].swf = Output("key-vignet.swf");
    batch[0].options.traces = 3;
    batch[1].options.traces = 5;
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(batch);
    ASSERT_EQ(results.size(), 2u);
    // The constructions and their arguments are what is judged here; the
    // clip's class pushes each real member widened to a double.
    EXPECT_EQ(results[0].traces, (std::vector<std::string>{"VignetFilter 2", "width 101", "height 60"}))
        << results[0].report;
    EXPECT_EQ(results[1].traces,
              (std::vector<std::string>{"KeyFilter 255 0.4000000059604645 1 0 false true", "VignetFilter 1.5", "sized to clip",
                                        "VignetFilter 2.5", "sized to clip"}))
        << results[1].report;
    // Each stand-in stops its player, so the field plays in one of its own.
    std::vector<clients::BatchMovie> alone(1);
    alone[0].swf = Output("field-key.swf");
    alone[0].options.traces = 1;
    const std::vector<clients::RuffleResult> fieldResults = clients::RunRuffleBatch(alone);
    ASSERT_EQ(fieldResults.size(), 1u);
    EXPECT_EQ(fieldResults[0].traces,
              (std::vector<std::string>{"KeyFilter 65280 0.4000000059604645 0.699999988079071 0 true false"}))
        << fieldResults[0].report;
}

TEST_F(ShaderPictures, AKindWithoutItsClassStopsTheExportNamingIt)
{
    m_ClassFolder = PELLWICK_SOURCE_DIR "/tests/data/shader-classes";
    for (const char* tag : {"$def$", "$htf$", "$pzf$", "$rff$", "$slf$", "$shf$", "$skf$", "$trf$", "$zmf$"}) {
        SCOPED_TRACE(tag);
        CEffect* filter = effects::CreateFilterEffectV10(tag);
        ASSERT_TRUE(filter);
        std::string className;
        filter->GetScriptClassName(className);
        fs::remove(Output("missing.swf"));
        const SwfExportResult result = Build("missing", {filter});
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.problem.find("zq.filters." + className + " is not in the class folders"), std::string::npos)
            << result.problem;
        EXPECT_FALSE(fs::exists(Output("missing.swf"))) << "no half-written movie";
    }
}

TEST_F(ShaderPictures, AClassThatDoesNotCompileStopsTheExportWithItsMessage)
{
    const fs::path folder = Output("broken-classes");
    fs::create_directories(folder / "zq" / "filters");
    std::ofstream(folder / "zq" / "filters" / "DesaturationFilter.as")
        << "package zq.filters {\nimport flash.filters.ShaderFilter;\n"
           "public class DesaturationFilter extends ShaderFilter {\n"
           "    public function DesaturationFilter(strength:Number) { super(; }\n}\n}\n";
    m_ClassFolder = folder.string();
    fs::remove(Output("broken.swf"));
    const SwfExportResult result = Build("broken", {new CDesaturationFilter});
    EXPECT_FALSE(result.ok);
    // The file, the line and what was wrong there.
    for (const char* part : {"zq/filters/DesaturationFilter.as", "Line 4", "super(;"})
        EXPECT_NE(result.problem.find(part), std::string::npos) << result.problem;
    EXPECT_FALSE(fs::exists(Output("broken.swf"))) << "no half-written movie";
}

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const rendertest::Picture& p, int x, int y)
{
    const std::uint32_t v = p.pixels[static_cast<std::size_t>(x + y * p.width)];
    return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
}

int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
int Sum(Rgb c) { return c.r + c.g + c.b; }
bool IsGrey(Rgb c) { return std::abs(c.r - c.g) < 10 && std::abs(c.g - c.b) < 10; }
constexpr Rgb kWhite{255, 255, 255};

// The clip: a blue square (51, 102, 204) of 100 pixels with an orange
// square (255, 128, 0) of 20 in its middle, on white. Where it is in the
// unfiltered picture: its edges and its middle.
struct Clip {
    int left = 0, top = 0, right = -1, bottom = -1;
    int cx() const { return (left + right) / 2; }
    int cy() const { return (top + bottom) / 2; }
    // A point of the blue, between the middle and the upper left corner.
    int bx() const { return left + 25; }
    int by() const { return top + 25; }
};

Clip ClipOf(const rendertest::Picture& p)
{
    Clip clip{p.width, p.height, -1, -1};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (Distance(PixelAt(p, x, y), kWhite) > 30) {
                clip.left = std::min(clip.left, x), clip.right = std::max(clip.right, x);
                clip.top = std::min(clip.top, y), clip.bottom = std::max(clip.bottom, y);
            }
    return clip;
}

// What a filter must show, in the picture with it (`f`) and without (`p`).
using Check = std::function<void(const rendertest::Picture& f, const rendertest::Picture& p, const Clip& c)>;

// What carries the filter: the clip, the same squares as a button's face,
// or a dynamic text field of red letters in place of the clip.
enum class Carrier { Clip, Button, Field };

struct Case {
    const char* name;
    std::function<CEffect*()> make;
    Check check;
    Carrier carrier = Carrier::Clip;
};

// The pixels of the picture that are not white, and of them those with a colour.
std::pair<int, int> InkAndColour(const rendertest::Picture& p)
{
    int ink = 0, coloured = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const Rgb v = PixelAt(p, x, y);
            ink += Distance(v, kWhite) > 60;
            coloured += Distance(v, kWhite) > 60 && !IsGrey(v);
        }
    return {ink, coloured};
}

class ProgramShaderPictures : public ShaderPictures {
protected:
    // The clip with `filter` (none for null), saved; the program exports it.
    void Export(const std::string& tag, CEffect* filter, Carrier carrier = Carrier::Clip)
    {
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
        m_Doc.m_SwfVersion = 10;
        if (carrier == Carrier::Field) {
            auto* field = new CTextField("letters");
            field->m_Visible = 1;
            field->m_Border = 0;
            field->SetText("MWM");
            field->SetFontSize(48);
            Main().AddShapeParent(field);
            auto* record = new CTextFieldByFrame;
            record->SetShape(field);
            record->m_X = 120, record->m_Y = 150;
            record->SetBoxWidth(160), record->SetBoxHeight(80);
            record->SetBodyColor(0x0000FF);
            Main().GetKeyFrame(0)->AddShape(record);
            if (filter)
                field->AddFilterEffectV10(filter);
            return SaveAndExport(tag);
        }
        const bool onButton = carrier == Carrier::Button;
        CShapeSprite* clip = nullptr;
        if (onButton) {
            auto* button = new CShapeButton("button");
            button->InitMovie(m_Doc);
            button->m_Visible = 1;
            button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
            Main().AddShapeParent(button);
            clip = button;
        } else {
            clip = AddClip(Main(), "clip", {0});
        }
        for (auto [name, colour, half] : {std::tuple{"square", 0xCC6633, 50.0f}, {"middle", 0x0080FF, 10.0f}}) {
            NSidedShape* square = Definition(*clip->GetMovie(), name);
            auto* record = new NSidedByFrame(square, colour, 0, 0, 1);
            for (auto [x, y] : {std::pair{-half, -half}, {half, -half}, {half, half}, {-half, half}})
                record->AddLineVertex(x, y, 0);
            clip->GetMovie()->GetKeyFrame(0)->AddShape(record);
        }
        if (onButton)
            Place<CButtonByFrame>(static_cast<CShapeButton*>(clip), 0, 200, 200);
        else
            Place<CSpriteByFrame>(clip, 0, 200, 200);
        if (filter)
            clip->AddFilterEffectV10(filter);
        SaveAndExport(tag);
    }
    void SaveAndExport(const std::string& tag)
    {
        const fs::path zev = Output(tag + ".zev"), swf = Output(tag + ".swf");
        ASSERT_EQ(m_Doc.OnSaveDocument(zev.string()), 1) << m_Messages.LastText();
        fs::remove(swf);
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", zev.string(), "--swf", "-o", swf.string()});
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const clients::ParseResult parsed = clients::ParseSwf(swf);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        EXPECT_EQ(parsed.movie["header"].value("swfVersion", 0), 10);
        const std::vector<std::string> types = clients::TagTypes(parsed);
        EXPECT_NE(std::find(types.begin(), types.end(), "DoAbc"), types.end()) << parsed.movie.dump().substr(0, 2000);
    }
};

TEST_F(ProgramShaderPictures, EachKindShowsInThePlayerAsItSays)
{
    const Check greyed = [](auto& f, auto& p, auto& c) {
        EXPECT_FALSE(IsGrey(PixelAt(p, c.bx(), c.by())));
        EXPECT_TRUE(IsGrey(PixelAt(f, c.bx(), c.by())));
        EXPECT_TRUE(IsGrey(PixelAt(f, c.cx(), c.cy())));
        EXPECT_GT(Distance(PixelAt(f, c.bx(), c.by()), kWhite), 200) << "grey, not white";
    };
    const Case cases[] = {
        {"desaturation", [] { return new CDesaturationFilter; }, greyed},
        // A button's instance carries its filters as a clip's does.
        {"desaturation-button", [] { return new CDesaturationFilter; }, greyed, Carrier::Button},
        // A dynamic text field carries them too: its red letters turn grey.
        {"field", [] { return nullptr; },
         [](auto& f, auto&, auto&) {
             const auto [ink, coloured] = InkAndColour(f);
             EXPECT_GT(ink, 200);
             EXPECT_GT(coloured, ink / 2) << "red without a filter";
         },
         Carrier::Field},
        {"desaturation-field", [] { return new CDesaturationFilter; },
         [](auto& f, auto&, auto&) {
             const auto [ink, coloured] = InkAndColour(f);
             EXPECT_GT(ink, 200);
             EXPECT_EQ(coloured, 0);
         },
         Carrier::Field},
        {"halftone", [] { return new CHalftoneFilter; },
         [](auto& f, auto&, auto& c) {
             // Diagonal lines of black and white over the blue.
             int black = 0, white = 0;
             for (int y = c.by() - 6; y < c.by() + 6; ++y)
                 for (int x = c.bx() - 6; x < c.bx() + 6; ++x) {
                     const Rgb v = PixelAt(f, x, y);
                     black += Sum(v) < 60;
                     white += Sum(v) > 3 * 255 - 60;
                 }
             EXPECT_GT(black, 20);
             EXPECT_GT(white, 20);
             EXPECT_EQ(black + white, 144);
         }},
        {"posterize", [] {
             auto* e = new CPosterizeFilter;
             e->m_nRedLevels = e->m_nGreenLevels = e->m_nBlueLevels = 2;
             return e;
         },
         [](auto& f, auto&, auto& c) {
             // Two levels a channel: (51, 102, 204) becomes (0, 0, 255).
             EXPECT_LT(Distance(PixelAt(f, c.bx(), c.by()), {0, 0, 255}), 12);
             EXPECT_LT(Distance(PixelAt(f, c.cx(), c.cy()), {255, 255, 0}), 12);
         }},
        {"reflection", [] {
             auto* e = new CReflectionFilter;
             e->m_nStartLine = 60, e->m_nLines = 40, e->m_fMaxAlpha = 0.6f;
             return e;
         },
         [](auto& f, auto& p, auto& c) {
             // The player keeps a shader filter within its object's bounds
             // (it grows them by no extension), so the mirror is judged inside
             // the clip: below row 60 the rows above it, fading out.
             EXPECT_LT(Distance(PixelAt(f, c.bx(), c.by()), PixelAt(p, c.bx(), c.by())), 8);
             const Rgb near = PixelAt(f, c.cx(), c.top + 65), far = PixelAt(f, c.bx(), c.top + 95);
             EXPECT_GT(PixelAt(p, c.cx(), c.top + 65).b, 150) << "blue there without the filter";
             EXPECT_GT(near.r - near.b, 60) << "the orange row 55 mirrored";
             EXPECT_GT(Distance(near, kWhite), 100);
             EXPECT_LT(Distance(far, kWhite), 60) << "faded out";
         }},
        {"scanlines", [] { return new CScanLinesFilter; },
         [](auto& f, auto& p, auto& c) {
             // Every other row darker, by half.
             const Rgb a = PixelAt(f, c.bx(), c.by()), b = PixelAt(f, c.bx(), c.by() + 1);
             const Rgb plain = PixelAt(p, c.bx(), c.by());
             EXPECT_LT(std::min(Sum(a), Sum(b)), Sum(plain) * 6 / 10);
             EXPECT_GT(std::max(Sum(a), Sum(b)), Sum(plain) * 9 / 10);
             EXPECT_LT(Distance(PixelAt(f, c.bx(), c.by() + 2), std::min(Sum(a), Sum(b)) == Sum(a) ? a : b), 40)
                 << "the same every other row";
         }},
        {"sharpen", [] { auto* e = new CSharpenFilter; e->m_fStrength = 2; return e; },
         [](auto& f, auto& p, auto& c) {
             // The flat blue stays; the blue beside the orange is pushed away from it.
             EXPECT_LT(Distance(PixelAt(f, c.bx(), c.by()), PixelAt(p, c.bx(), c.by())), 8);
             int most = 0;
             for (int x = c.cx() - 16; x < c.cx() - 4; ++x)
                 if (Distance(PixelAt(p, x, c.cy()), {51, 102, 204}) < 8)
                     most = std::max(most, Distance(PixelAt(f, x, c.cy()), PixelAt(p, x, c.cy())));
             EXPECT_GT(most, 60);
         }},
        {"sketch", [] { return new CSketchFilter; },
         [](auto& f, auto&, auto& c) {
             // Grey paper, dark lines at the edges.
             const Rgb paper = PixelAt(f, c.bx(), c.by()), edge = PixelAt(f, c.left + 1, c.by());
             EXPECT_TRUE(IsGrey(paper));
             EXPECT_GT(Sum(paper), 3 * 150);
             EXPECT_LT(Sum(edge), Sum(paper) - 150);
         }},
        {"tritone", [] {
             auto* e = new CTritoneFilter;
             e->m_clrHighlights = 0xFFFF00, e->m_clrMidtones = 0x0000FF, e->m_clrShadows = 0;
             return e;
         },
         [](auto& f, auto&, auto& c) {
             // The blue's grey (0.39) lies between shadows (black) and midtones (blue).
             const Rgb v = PixelAt(f, c.bx(), c.by());
             EXPECT_LT(v.r + v.g, 40);
             EXPECT_GT(v.b, 150);
             EXPECT_LT(v.b, 240);
             // The orange's (0.59) lies between midtones and highlights (yellow).
             const Rgb m = PixelAt(f, c.cx(), c.cy());
             EXPECT_GT(m.r, 30);
             EXPECT_NEAR(m.r, m.g, 8);
         }},
        {"vignet", [] { return new CVignetFilter; },
         [](auto& f, auto& p, auto& c) {
             // Corners dark, the middle as it was.
             for (auto [x, y] : {std::pair{c.left + 3, c.top + 3}, {c.right - 3, c.top + 3},
                                 {c.left + 3, c.bottom - 3}, {c.right - 3, c.bottom - 3}}) {
                 EXPECT_LT(Sum(PixelAt(f, x, y)), Sum(PixelAt(p, x, y)) / 3) << x << "," << y;
             }
             EXPECT_LT(Distance(PixelAt(f, c.cx(), c.cy()), PixelAt(p, c.cx(), c.cy())), 10);
         }},
        {"zoom", [] { return new CZoomFilter; },
         [](auto& f, auto& p, auto& c) {
             // The orange middle, 20 pixels wide, three times as wide.
             const Rgb orange{255, 128, 0};
             EXPECT_GT(Distance(PixelAt(p, c.cx() + 20, c.cy()), orange), 200);
             EXPECT_LT(Distance(PixelAt(f, c.cx() + 20, c.cy()), orange), 20);
             EXPECT_LT(Distance(PixelAt(f, c.cx(), c.cy() - 20), orange), 20);
             EXPECT_GT(Distance(PixelAt(f, c.cx() + 40, c.cy()), orange), 200);
         }},
        {"key", [] {
             auto* e = new CKeyFilter;
             e->m_clrKey = 0x3366CC, e->m_fChromaTolerance = 0.15f;
             return e;
         },
         [](auto& f, auto& p, auto& c) {
             // The blue is keyed out to the white behind; the orange stays.
             EXPECT_LT(Distance(PixelAt(f, c.bx(), c.by()), kWhite), 10);
             EXPECT_LT(Distance(PixelAt(f, c.cx(), c.cy()), PixelAt(p, c.cx(), c.cy())), 10);
         }},
        // Arguments past the first, each where the class takes it.
        {"posterize-green-16", [] {
             auto* e = new CPosterizeFilter;
             e->m_nRedLevels = 2, e->m_nGreenLevels = 16, e->m_nBlueLevels = 2;
             return e;
         },
         [](auto& f, auto&, auto& c) { EXPECT_LT(Distance(PixelAt(f, c.bx(), c.by()), {0, 102, 255}), 12); }},
        {"halftone-threshold", [] { auto* e = new CHalftoneFilter; e->m_nDitherMatrix = 2; return e; },
         [](auto& f, auto&, auto& c) {
             // One threshold of one half: the blue (0.39) black, the orange (0.59) white.
             EXPECT_LT(Sum(PixelAt(f, c.bx(), c.by())), 30);
             EXPECT_LT(Sum(PixelAt(f, c.bx() + 5, c.by() + 3)), 30);
             EXPECT_GT(Sum(PixelAt(f, c.cx(), c.cy())), 3 * 255 - 30);
         }},
        {"scanlines-vertical", [] { auto* e = new CScanLinesFilter; e->m_bVertical = 1; return e; },
         [](auto& f, auto&, auto& c) {
             const int x = c.bx(), y = c.by();
             EXPECT_LT(Distance(PixelAt(f, x, y), PixelAt(f, x, y + 1)), 8) << "rows alike";
             EXPECT_GT(std::abs(Sum(PixelAt(f, x, y)) - Sum(PixelAt(f, x + 1, y))), 100) << "columns not";
         }},
        {"sketch-toned", [] { auto* e = new CSketchFilter; e->m_nToning = 20, e->m_nSharpness = 10; return e; },
         [](auto& f, auto&, auto& c) {
             // All of the grey as paper: the blue's grey (0.39), the orange's lighter.
             const Rgb paper = PixelAt(f, c.bx(), c.by());
             EXPECT_TRUE(IsGrey(paper));
             EXPECT_NEAR(paper.g, 98, 12);
             EXPECT_GT(PixelAt(f, c.cx(), c.cy()).g, paper.g + 30);
         }},
        {"tritone-blended", [] {
             auto* e = new CTritoneFilter;
             e->m_clrMidtones = 0xFF0000, e->m_fMidpoint = 0.3f, e->m_fBlend = 1;
             return e;
         },
         [](auto& f, auto& p, auto& c) {
             EXPECT_LT(Distance(PixelAt(f, c.bx(), c.by()), PixelAt(p, c.bx(), c.by())), 10) << "the picture back";
         }},
        {"key-inverted", [] {
             auto* e = new CKeyFilter;
             e->m_clrKey = 0x3366CC, e->m_fChromaTolerance = 0.15f, e->m_bPreBlur = 0, e->m_bInvertMask = 1;
             return e;
         },
         [](auto& f, auto& p, auto& c) {
             EXPECT_LT(Distance(PixelAt(f, c.bx(), c.by()), PixelAt(p, c.bx(), c.by())), 10);
             EXPECT_LT(Distance(PixelAt(f, c.cx(), c.cy()), kWhite), 10);
         }},
    };
    Export("plain", nullptr);
    std::vector<clients::BatchMovie> batch(1);
    batch[0].swf = Output("plain.swf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Export(c.name, c.make(), c.carrier);
        batch.push_back({Output(std::string(c.name) + ".swf"), {}});
    }
    for (clients::BatchMovie& movie : batch) {
        movie.options.screenshot = fs::path(movie.swf).replace_extension("png");
        // The canvas renderer runs no shaders.
        movie.options.renderer = "wgpu-webgl";
    }
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(batch);
    ASSERT_EQ(results.size(), batch.size());
    std::string error;
    rendertest::Picture plain;
    ASSERT_TRUE(results[0].ok) << results[0].report;
    ASSERT_TRUE(rendertest::ReadPng(results[0].screenshot.string(), plain, error)) << error;
    const Clip clip = ClipOf(plain);
    ASSERT_GT(clip.right - clip.left, 90);
    ASSERT_LT(Distance(PixelAt(plain, clip.bx(), clip.by()), {51, 102, 204}), 8);
    ASSERT_LT(Distance(PixelAt(plain, clip.cx(), clip.cy()), {255, 128, 0}), 8);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const clients::RuffleResult& r = results[i + 1];
        EXPECT_TRUE(r.ok) << r.report;
        rendertest::Picture filtered;
        ASSERT_TRUE(rendertest::ReadPng(r.screenshot.string(), filtered, error)) << error;
        ASSERT_EQ(filtered.width, plain.width);
        cases[i].check(filtered, plain, clip);
    }
}

}  // namespace shader_pictures
