// Exported movies held at a frame by Ruffle, against our own drawing of the
// same frame; ImageMagick compares the two pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../../model/clients/CommandSupport.h"
#include "ExportFixture.h"
#include "StageDrawing.h"
#include "FrameHold.h"
#include "ClientOutput.h"
#include "PictureShift.h"
#include "RuffleHarness.h"
#include "export/swf/SwfMovieExport.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/gradient/Gradient.h"
#include "model/movie/StageView.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "render/image/Image.h"
#include "render/surface/DibSurface.h"
#include "render/surface/SurfacePng.h"
#include "../../support/ClientMissing.h"
#include "../../support/FillPicture.h"

namespace fs = std::filesystem;

namespace {

// The test fonts, not the machine's.
const bool kFontsPinned = setenv("FONTCONFIG_FILE", PELLWICK_TEST_DATA "/fonts/fonts.conf", 1) == 0;

fs::path Output(const std::string& name) { return clients::ClientOutput("export_movie", "pictures/" + name); }

// Each character is defined before a placement or a button shows it, and
// every timeline's frame count is its ShowFrame tags.
void ExpectReadableMovie(const fs::path& swf)
{
    clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::set<int> defined;
    std::function<int(const nlohmann::json&)> walk = [&](const nlohmann::json& tags) {
        int frames = 0;
        for (const auto& tag : tags) {
            const std::string type = tag["type"];
            frames += type == "ShowFrame";
            if (type == "PlaceObject" && tag.contains("characterId") && !tag["characterId"].is_null()) {
                EXPECT_TRUE(defined.count(tag["characterId"].get<int>())) << "placed before defined: " << tag;
            }
            if (type == "DefineButton") {
                for (const auto& record : tag["records"])
                    EXPECT_TRUE(defined.count(record["characterId"].get<int>())) << "button state " << record;
            }
            if (type == "DefineSprite") {
                EXPECT_EQ(tag["frameCount"], walk(tag["tags"])) << "sprite " << tag["id"];
            }
            if (type.rfind("Define", 0) == 0 && tag.contains("id")) {
                EXPECT_TRUE(defined.insert(tag["id"].get<int>()).second) << "defined twice: " << tag["id"];
            }
        }
        return frames;
    };
    EXPECT_EQ(parsed.movie["header"]["frameCount"], walk(parsed.movie["tags"]));
}

class MoviePictures : public ExportFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kFontsPinned);
        if (std::string missing = clients::MissingClients(); !missing.empty())
            PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
        if (!Have("compare"))
            PELLWICK_CLIENT_MISSING("compare (imagemagick) is not installed");
    }
    // A frame to hold: key frame, step, SWF frame index, least PSNR. With
    // `nextStep`, the player's picture must also match our drawing of that
    // step of the same key frame worse than its own: a frame off is seen.
    struct Hold {
        int key, step, index;
        double least;
        int nextStep = -1;
    };
    struct Movie {
        std::string name;
        std::vector<Hold> holds;
    };
    // Exports the document, draws each frame held, and queues the player
    // runs for them.
    void Queue(const std::string& name, const std::vector<Hold>& holds)
    {
        const fs::path swf = Output(name + ".swf");
        SwfExportResult result = ExportSwfMovie(m_Doc, swf.string(), {});
        ASSERT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();
        ExpectReadableMovie(swf);
        for (const Hold& h : holds) {
            const std::string tag = name + "-" + std::to_string(h.index + 1);
            ASSERT_TRUE(HoldAtFrame(swf, Output(tag + ".swf"), h.index));
            ASSERT_TRUE(DrawFrame(m_Doc, h.key, h.step, Output(tag + ".png")));
            if (h.nextStep >= 0) {
                ASSERT_TRUE(DrawFrame(m_Doc, h.key, h.nextStep, Output(tag + "-next.png")));
            }
            clients::BatchMovie movie;
            movie.swf = Output(tag + ".swf");
            movie.options.frames = 2;
            movie.options.screenshot = Output(tag + "-ruffle.png");
            m_Batch.push_back(movie);
            m_Expected.push_back({tag, h.least, h.nextStep >= 0});
        }
    }
    void NewDocument()
    {
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
    }
    void Judge()
    {
        const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(m_Batch);
        ASSERT_EQ(results.size(), m_Batch.size());
        for (size_t i = 0; i < m_Batch.size(); ++i) {
            SCOPED_TRACE(m_Expected[i].tag);
            ASSERT_TRUE(results[i].ok) << results[i].report;
            ASSERT_TRUE(fs::exists(m_Batch[i].options.screenshot)) << results[i].report;
            const fs::path& shot = m_Batch[i].options.screenshot;
            const double own = Psnr(shot, Output(m_Expected[i].tag + ".png"));
            EXPECT_GE(own, m_Expected[i].least);
            if (m_Expected[i].againstNext) {
                EXPECT_LT(Psnr(shot, Output(m_Expected[i].tag + "-next.png")), own);
            }
        }
    }
    struct Expected {
        std::string tag;
        double least;
        bool againstNext;
    };

    std::vector<clients::BatchMovie> m_Batch;
    std::vector<Expected> m_Expected;
};

TEST_F(MoviePictures, RuffleShowsOurFramesAsWeDrawThem)
{
    // A holed shape and a gradient, still.
    NewDocument();
    auto* holed = new NSidedByFrame(Definition(Main(), "holed"), 0x804020, 0, 0, 1);
    for (auto [x, y, restart] : {std::tuple{300.0f, 150.0f, 1}, {500.0f, 150.0f, 0}, {500.0f, 350.0f, 0},
                                 {300.0f, 350.0f, 0}, {300.0f, 150.0f, 0}, {360.0f, 210.0f, 1}, {440.0f, 210.0f, 0},
                                 {440.0f, 290.0f, 0}, {360.0f, 290.0f, 0}, {360.0f, 210.0f, 0}})
        holed->AddLineVertex(x, y, restart);
    m_Doc.GetKeyFrame(0)->AddShape(holed);
    NSidedByFrame* shaded = Polygon(Main(), Definition(Main(), "shaded"), 0, 700, 300, 4, 90, 0);
    auto gradient = std::make_unique<CGradient>();
    gradient->m_Linear = 1;
    for (auto [position, colour] : {std::pair{0.0f, 0x0000FFu}, {1.0f, 0xFF8000u}}) {
        auto band = std::make_unique<CGradientBand>();
        band->m_Position = position;
        band->m_Color = colour;
        gradient->AddBand(std::move(band));
    }
    shaded->SetGradient(gradient.release());
    Queue("still", {{0, 0, 0, 25}});

    // A line of static text in DejaVu Sans.
    NewDocument();
    Place<CTextByFrame>(OutlinedText("Pellwick 27", 400, 40), 0, 350, 300);
    Queue("text", {{0, 0, 0, 25}});

    // A ten-sided shape tweened over 9 in-betweens, eased (a morph).
    NewDocument();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(9);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    NSidedShape* moving = Definition(Main(), "moving");
    Polygon(Main(), moving, 0, 200, 200, 10, 60, 0x30A050)->SetEasing(1);
    Polygon(Main(), moving, 1, 520, 320, 10, 90, 0x30A050);
    Queue("morph", {{0, 0, 0, 30}, {0, 5, 5, 30}, {1, 0, 10, 30}});

    // A clip of two shapes moving across the stage over 4 in-betweens.
    NewDocument();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(4);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    CShapeSprite* clip = AddClip(Main(), "Ball", {0});
    Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "disc"), 0, 0, 0, 12, 40, 0xC03030);
    Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "spot"), 0, 10, -10, 6, 12, 0xF0F020);
    Place<CSpriteByFrame>(clip, 0, 450, 300);
    // It ends turned by 30 degrees and half faded.
    CSpriteByFrame* end = Place<CSpriteByFrame>(clip, 1, 650, 450);
    end->SetSymbolScaleX(0.866f);
    end->SetSymbolScaleY(0.866f);
    end->SetSymbolSkew0(0.5f);
    end->SetSymbolSkew1(-0.5f);
    end->SetBodyTransparency(128);
    // Its middle in-between is drawn where the player moved, turned and
    // faded it, not at its start.
    Queue("clip", {{0, 0, 0, 30}, {0, 2, 2, 25, 3}, {1, 0, 5, 25}});

    // A drawn shape made a symbol, moving, turning and fading over 4
    // in-betweens; held at its middle in-between too, where the next step
    // must differ.
    NewDocument();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(4);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    NSidedShape* drawn = Definition(Main(), "Star");
    NSidedByFrame* outline = Polygon(Main(), drawn, 0, 200, 200, 5, 50, 0x2080E0);
    Polygon(Main(), drawn, 1, 200, 200, 5, 50, 0x2080E0);
    {
        platform::ScopedMessageRecorder asked;
        asked.Answer(platform::IDYES);  // every key frame's copy becomes the symbol
        int ask = 1, answer = 0;
        ShapeByFrame* instance = outline->BuildSymbolInstance(ask, answer);
        ASSERT_NE(instance, nullptr);
        CTypedPtrArray<ShapeByFrame>& first = m_Doc.GetKeyFrame(0)->Shapes();
        first.SetAt(first.Find(outline), instance);
        delete outline;
    }
    ShapeByFrame* moved = m_Doc.GetKeyFrame(1)->GetShapeAt(0);
    ASSERT_NE(dynamic_cast<CNonTextByFrame*>(moved), nullptr);
    moved->m_X += 250;
    moved->m_Y += 120;
    moved->SetSymbolScaleX(0.866f);
    moved->SetSymbolScaleY(0.866f);
    moved->SetSymbolSkew0(0.5f);
    moved->SetSymbolSkew1(-0.5f);
    moved->SetBodyTransparency(128);
    // A still copy of the symbol in a colour of its own: the shared drawing
    // is defined once, in the first copy's colour.
    CShapeParent* copy = moved->GetShape()->DuplicateWithName("Star copy");
    Main().AddShapeParent(copy);
    for (int k = 0; k < 2; ++k) {
        ShapeByFrame* record = m_Doc.GetKeyFrame(0)->GetShapeAt(0)->Clone();
        ASSERT_NE(record, nullptr);
        record->SetShape(copy);
        record->m_X = 420;
        record->m_Y = 90;
        record->SetBodyColor(0x30B040);
        m_Doc.GetKeyFrame(k)->AddShape(record);
    }
    Queue("symbol", {{0, 0, 0, 30}, {0, 2, 2, 25, 3}, {1, 0, 5, 25}});

    // A clip of three frames shown by two instances, then gone, then back:
    // its one definition serves all three placements.
    NewDocument();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    for (int k = 0; k < 2; ++k)
        m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    CShapeSprite* blinker = AddClip(Main(), "Blinker", {0, 0, 0});
    NSidedShape* face = Definition(*blinker->GetMovie(), "face");
    for (int k = 0; k < 3; ++k)
        Polygon(*blinker->GetMovie(), face, k, 0, 0, 5, 50, 0x2060C0);
    auto* twin = new CShapeSprite("Blinker2");
    twin->InitMovie(m_Doc, blinker->GetMovie());
    Main().AddShapeParent(twin);
    Place<CSpriteByFrame>(blinker, 0, 250, 250);
    Place<CSpriteByFrame>(twin, 0, 650, 350);
    Place<CSpriteByFrame>(blinker, 2, 450, 450);
    Queue("twice", {{0, 0, 0, 30}, {1, 0, 1, 30}, {2, 0, 2, 30}});
    const fs::path twice = Output("twice.swf");
    clients::ParseResult parsed = clients::ParseSwf(twice);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::map<int, int> spriteFrames;  // by id
    std::vector<int> placedIds;
    for (const auto& tag : parsed.movie["tags"]) {
        if (tag["type"] == "DefineSprite")
            spriteFrames[tag["id"].get<int>()] = tag["frameCount"].get<int>();
        if (tag["type"] == "PlaceObject" && tag.contains("characterId") && !tag["characterId"].is_null())
            placedIds.push_back(tag["characterId"].get<int>());
    }
    // Placed three times by its one id (each id is defined once, as the
    // readable-movie check saw), a clip of three frames.
    ASSERT_EQ(placedIds.size(), 3u);
    EXPECT_EQ(placedIds[0], placedIds[1]);
    EXPECT_EQ(placedIds[0], placedIds[2]);
    EXPECT_EQ(spriteFrames[placedIds[0]], 3);

    // A button whose up state is one shape.
    NewDocument();
    auto* button = new CShapeButton("Go");
    button->InitMovie(m_Doc);
    button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    Main().AddShapeParent(button);
    Polygon(*button->GetMovie(), Definition(*button->GetMovie(), "face"), 0, 0, 0, 4, 60, 0x808000);
    Place<CButtonByFrame>(button, 0, 500, 350);
    Queue("button", {{0, 0, 0, 30}});

    Judge();
}

// Each filled rectangle of the frame held shows the picture where we draw it,
// clearly better than moved by a pixel.
void ExpectFillsInPlace(const render::Image& theirs, const render::Image& ours, const std::string& held,
                        const std::string& smoothed)
{
    const struct {
        const char* name;
        int left, top;
    } corners[] = {{"corner", 20, 20},       {"inside-double", 150, 20}, {"root-two", 280, 20},
                   {"quarter-turn", 410, 20}, {"moving", 20, 150},       {"clip", 150, 150}};
    for (const auto& corner : corners) {
        if (smoothed.find(corner.name) != std::string::npos)
            continue;
        SCOPED_TRACE(held + " " + corner.name);
        // Inside the rectangle, clear of its smoothed edges.
        const clients::Box box{corner.left + 3, corner.top + 3, corner.left + 97, corner.top + 77};
        const clients::Alignment aligned = clients::Align(theirs, ours, box);
        EXPECT_GE(aligned.InPlace(), 25.0) << aligned.report;
        EXPECT_GT(aligned.InPlace(), aligned.BestMoved() + 5.0) << aligned.report;
    }
}

// Rectangles of 100 x 80 pixels filled with the picture, its corner on
// theirs, inside them and scaled, turned, in a clip, and moving over an
// in-between to a place off the pixel grid: in the exported movie each
// pixel of the picture lies where the stage draws it.
TEST_F(MoviePictures, BitmapFillsLieWhereTheStageDrawsThem)
{
    NewDocument();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(4);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    const fs::path png = Output("fill-picture.png");
    ASSERT_TRUE(WriteFillPicture(png, true));
    auto* bitmap = new CDavBitmap(png.string());
    ASSERT_EQ(bitmap->LoadImage(m_Doc, 1, 0, 0), 1) << m_Messages.LastText();
    Main().AddShapeBitmap(bitmap);
    // Places below are the movie's pixels; the stage holds them from here.
    const IntPoint stage = StageTopLeftOf(m_Doc.m_MovieWidth, m_Doc.m_MovieHeight);
    const auto sx = static_cast<float>(stage.x), sy = static_cast<float>(stage.y);
    auto rectangle = [&](CZevMovie& movie, NSidedShape* d, int k, float left, float top) {
        auto* r = new NSidedByFrame(d, 0xC0C0C0, 0, 0, 1);
        for (auto [x, y] : {std::pair{0.0f, 0.0f}, {100.0f, 0.0f}, {100.0f, 80.0f}, {0.0f, 80.0f}})
            r->AddLineVertex(left + x, top + y, 0);
        movie.GetKeyFrame(k)->AddShape(r);
        return r;
    };
    struct Filled {
        const char* name;
        float left, top;          // the rectangle's corner on the stage
        float x, y;               // the fill's origin in key frame 0
        float a, b, c, d;         // its matrix
        float endX, endY;         // its origin in key frame 1
    };
    const Filled filled[] = {
        {"corner", 20, 20, 20, 20, 1, 0, 0, 1, 20, 20},
        {"inside-double", 150, 20, 187, 53, 2, 0, 0, 2, 187, 53},
        {"root-two", 280, 20, 301, 44, 1.4142f, 0, 0, 1.4142f, 301, 44},
        {"quarter-turn", 410, 20, 447, 61, 0, 1, -1, 0, 447, 61},
        // Two fifths of the way at the second in-between: (22.8, 151.2).
        {"moving", 20, 150, 20, 150, 1, 0, 0, 1, 27, 153},
    };
    for (const Filled& f : filled) {
        NSidedShape* d = Definition(Main(), f.name);
        d->SetFillBitmap(bitmap);
        NSidedByFrame* r = rectangle(Main(), d, 0, sx + f.left, sy + f.top);
        r->SetFillBitmapX(sx + f.x);
        r->SetFillBitmapY(sy + f.y);
        r->SetBsx(f.a);
        r->SetBco(f.b);
        r->SetBsi(f.c);
        r->SetBsy(f.d);
        // The same points in key frame 1, the fill moved.
        ShapeByFrame* end = r->Clone();
        ASSERT_NE(end, nullptr);
        end->SetFillBitmapX(sx + f.endX);
        end->SetFillBitmapY(sy + f.endY);
        m_Doc.GetKeyFrame(1)->AddShape(end);
    }
    // A clip holding a filled rectangle, placed at (150, 150); its picture
    // is its timeline's own, as the fill window gives it.
    CShapeSprite* clip = AddClip(Main(), "Framed", {0});
    auto* own = new CDavBitmap(png.string());
    ASSERT_EQ(own->LoadImage(m_Doc, 1, 0, 0), 1) << m_Messages.LastText();
    clip->GetMovie()->AddShapeBitmap(own);
    NSidedShape* inner = Definition(*clip->GetMovie(), "framed");
    inner->SetFillBitmap(own);
    NSidedByFrame* r = rectangle(*clip->GetMovie(), inner, 0, 0, 0);
    r->SetFillBitmapX(13);
    r->SetFillBitmapY(7);
    for (int k = 0; k < 2; ++k)
        Place<CSpriteByFrame>(clip, k, sx + 150, sy + 150);
    // The picture must lie in place whichever player version the movie is
    // written for, in the main timeline and in a clip's. Version 8 on, the
    // player smooths a repeated picture where the stage does not: there only
    // the fills on whole pixels and unscaled are compared.
    const int versions[] = {5, 6, 7, 8};
    for (int version : versions) {
        m_Doc.m_SwfVersion = version;
        const std::string name = "fills-v" + std::to_string(version);
        // Frame 3 holds the in-between beside the key frame's shapes.
        if (version == 6)
            Queue(name, {{0, 0, 0, 20}, {0, 2, 2, 20}});
        else
            Queue(name, {{0, 2, 2, 20}});
        EXPECT_EQ(clients::ParseSwf(Output(name + ".swf")).movie["header"].value("swfVersion", 0), version);
    }
    Judge();

    for (int version : versions)
        for (const char* frame : {"-1", "-3"}) {
            const std::string held = "fills-v" + std::to_string(version) + frame;
            if (version != 6 && frame[1] == '1')
                continue;
            render::Image theirs, ours;
            ASSERT_EQ(render::ReadImageFile(Output(held + "-ruffle.png").string(), theirs), render::kImageOk);
            ASSERT_EQ(render::ReadImageFile(Output(held + ".png").string(), ours), render::kImageOk);
            ExpectFillsInPlace(theirs, ours, held, version < 8 ? "" : "inside-double root-two moving");
        }
}

TEST_F(MoviePictures, TheShapesAfterAMorphReplaceIt)
{
    // A ten-sided shape morphs over 9 eased in-betweens, then moves on in steps
    // (one in-between is too few for a morph) and stops: the morph on the
    // stage must give way to each step and to the last key frame.
    NewDocument();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(9);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(1);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    NSidedShape* moving = Definition(Main(), "moving");
    Polygon(Main(), moving, 0, 200, 200, 10, 60, 0x30A050)->SetEasing(1);
    Polygon(Main(), moving, 1, 520, 320, 10, 90, 0x30A050);
    Polygon(Main(), moving, 2, 240, 420, 10, 50, 0x30A050);
    Queue("after-morph", {{1, 0, 10, 30}, {1, 1, 11, 30}, {2, 0, 12, 30}});
    Judge();
}

}  // namespace
